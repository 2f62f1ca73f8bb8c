#include "trialbalance/ExecucaoInconsistencias.h"

#include <stdexcept>
#include <utility>

#include "trialbalance/ConferenciasDiario.h"
#include "trialbalance/RegrasBalancete.h"
#include "trialbalance/TDmBalanceteAUDESP.h"

namespace audesp {

ExecucaoInconsistencias::ExecucaoInconsistencias(TDmBalanceteAUDESP& modulo) : modulo_(modulo) {}

ExecucaoInconsistencias::~ExecucaoInconsistencias() { Aguarda(); }

void ExecucaoInconsistencias::Inicia(db::ConnectionParams conexao, ParametrosRegras parametros, ClienteRegras cliente,
                                     TotaisBalancete totais)
{
    std::lock_guard trava(mutex_);
    if (andamento_) throw std::logic_error("A verificação de inconsistências do balancete ainda está em andamento!");
    if (thread_.joinable()) thread_.join();
    andamento_ = true;
    try {
        thread_ = std::thread([this, conexao = std::move(conexao), parametros = std::move(parametros),
                               cliente = std::move(cliente), totais] { corpo(conexao, parametros, cliente, totais); });
    } catch (...) {
        andamento_ = false;
        throw;
    }
}

void ExecucaoInconsistencias::Aguarda()
{
    std::lock_guard trava(mutex_);
    if (thread_.joinable()) thread_.join();
}

void ExecucaoInconsistencias::corpo(const db::ConnectionParams& parametrosDaConexao, const ParametrosRegras& parametros,
                                    const ClienteRegras& cliente, const TotaisBalancete& totais)
{
    std::string estado = TDmBalanceteAUDESP::EstadoErro;
    bool erroRestos = false, inscricaoRestos = false;
    try {
        modulo_.MostraEstadoInconsistencias(TDmBalanceteAUDESP::EstadoVerificando);
        db::Connection conexao(parametrosDaConexao);
        ContextoRegras contexto(conexao, parametros, cliente, totais, *this);
        modulo_.ClearMemo();
        try {
            ExecutaRegrasDoBalancete(contexto);
            estado = contexto.InconsistenciaEncontrada ? TDmBalanceteAUDESP::EstadoEncontradas
                                                       : TDmBalanceteAUDESP::EstadoOK;
        } catch (const ErroConsultaRestos& erro) {
            Mensagem(std::string("O seguinte erro ocorreu:") + erro.what(), TipoDialogo::mtError);
            modulo_.WriteMemo(std::string("ERRO: ") + erro.what());
        } catch (const std::exception& erro) {
            modulo_.WriteMemo(std::string("ERRO: ") + erro.what());
        }
        erroRestos = contexto.ERRO_SALDO_RESTOS;
        inscricaoRestos = contexto.vInscricaoRestosMes12;
    } catch (const std::exception& erro) {
        // The attachment or the window failed before the rules ran: the state tells it.
        try {
            modulo_.WriteMemo(std::string("ERRO: ") + erro.what());
        } catch (const std::exception&) {
            // The memo itself is what failed; the state below still shows the error.
        }
    }
    try {
        // On the window's thread, before the window is released: the values the run leaves in the
        // module, and the end of the run, so the window may start the next one at once.
        modulo_.MostraEstadoInconsistencias(estado, [&] {
            modulo_.ERRO_SALDO_RESTOS = erroRestos;
            modulo_.vInscricaoRestosMes12 = inscricaoRestos;
            andamento_ = false;
        });
    } catch (const std::exception&) {
        // Nothing is left to tell the window; the run ends all the same.
    }
    andamento_ = false;
}

void ExecucaoInconsistencias::WriteMemo(const std::string& linha) { modulo_.WriteMemo(linha); }

void ExecucaoInconsistencias::INSERE_ERRO(const std::string& NERRO, const std::string& LERRO, const std::string& ERRO,
                                          const std::string& TIPO)
{
    modulo_.INSERE_ERRO(NERRO, LERRO, ERRO, TIPO);
}

void ExecucaoInconsistencias::Mensagem(const std::string& texto, TipoDialogo tipo)
{
    modulo_.MensagemDasInconsistencias(texto, tipo);
}

}  // namespace audesp
