#pragma once

#include <cstdint>
#include <string>

#include "dbclient/Connection.h"
#include "run/Gerador.h"

namespace audesp {

class ExecucaoMensal;
class TdmMensais;

// The preparation and the pre-run checks of a monthly run, in their order: the entity and its AUDESP
// identification, the event versions of the month's diary entries, the removal of closing entries
// not dated 31 December (always, inside the diary-lock bracket), the AUDESP codes of entities and
// units, the settings (municipality code, output folder), the package, the December closing, the
// month's entries and detail codes, the storage state of the months and the counterpart natures.
// A failing check shows its message through the run's screen and stops the run before anything is
// built. What the checks work out (the exercise, the entity's court codes and the by-code mode, the
// municipality, the output folder, the client's switches, the closings' detail check) goes into the
// run's context. Database errors pass on.
class VerificacaoMensal {
public:
    VerificacaoMensal(TdmMensais& dm, const ExecucaoMensal& execucao, ContextoExecucao& contexto)
        : dm_(dm), execucao_(execucao), contexto_(contexto)
    {
    }

    // True when the run may build its documents.
    bool executa();

private:
    bool entidade();
    void identificaEntidade();
    bool versoesDosLancamentos();
    void leExercicio();
    void removeEncerramentosForaDeData();
    void preparaBarraTotal();
    bool codigosAudesp();
    bool configuracoes();
    bool pacote();
    bool encerramentoDeDezembro();
    // The month's entries without a detail code and the detail codes against their resource links.
    bool lancamentosDoMes();
    bool armazenamento();
    // The test that narrows the check of variation postings without the counterpart's nature to the
    // accounts that take it, with its parameters.
    std::string contrapartidasDeVP(db::Params& params);

    bool contasContabeisOuCorrentes() const;
    bool para(const std::string& mensagem);
    bool paraInformando(const std::string& mensagem);
    bool confirma(const std::string& pergunta);
    std::int64_t conta(const std::string& sql, const db::Params& params);
    // Whether the query "SELECT ... FROM <deOnde>" has a row; the database stops at the first one.
    bool existe(const std::string& deOnde, const db::Params& params);
    // The diary condition of the entity's UG (with `todasDoCodigo` in the by-code mode every UG of
    // its AUDESP code) plus the rows that carry a resource-link code.
    std::string doEntidade(db::Params& params, bool todasDoCodigo = false);

    TdmMensais& dm_;
    const ExecucaoMensal& execucao_;
    ContextoExecucao& contexto_;
};

}  // namespace audesp
