#pragma once

#include <atomic>
#include <mutex>
#include <thread>

#include "dbclient/Connection.h"
#include "trialbalance/ContextoRegras.h"

namespace audesp {

class TDmBalanceteAUDESP;

// The background task of the consistency rules of one trial-balance module: one run at a time, on a
// thread of its own with an attachment of its own to the exercise database (opened with the main
// connection's parameters) and queries of its own, so that nothing it reads is shared with the
// window's thread. It reaches the window only through the module's synchronized operations
// (WriteMemo, ClearMemo, AtualizaInconsistencias, the messages) and writes the error rows through
// INSERE_ERRO.
//
// The run always ends with a final state: "E" when a rule found an inconsistency, "OK" when none
// did, "ERRO" when a rule failed (its text is the last line of the memo), so a failed check never
// shows as a clean trial balance.
class ExecucaoInconsistencias : private SaidaRegras {
public:
    explicit ExecucaoInconsistencias(TDmBalanceteAUDESP& modulo);
    // Waits for the run in progress.
    ~ExecucaoInconsistencias() override;
    ExecucaoInconsistencias(const ExecucaoInconsistencias&) = delete;
    ExecucaoInconsistencias& operator=(const ExecucaoInconsistencias&) = delete;

    // Starts a run and returns at once. Throws std::logic_error while a run is in progress and
    // std::system_error when no thread can be started.
    void Inicia(db::ConnectionParams conexao, ParametrosRegras parametros, ClienteRegras cliente,
                TotaisBalancete totais);
    // From the start until the final state has been shown.
    bool EmAndamento() const { return andamento_; }
    // Waits for the thread of the last run to end.
    void Aguarda();

private:
    void corpo(const db::ConnectionParams& conexao, const ParametrosRegras& parametros, const ClienteRegras& cliente,
               const TotaisBalancete& totais);
    void WriteMemo(const std::string& linha) override;
    void INSERE_ERRO(const std::string& NERRO, const std::string& LERRO, const std::string& ERRO,
                     const std::string& TIPO) override;
    void Mensagem(const std::string& texto, TipoDialogo tipo) override;

    TDmBalanceteAUDESP& modulo_;
    std::mutex mutex_;
    std::thread thread_;
    std::atomic<bool> andamento_{false};
};

}  // namespace audesp
