/*
 * Keeps the options of a file request in one shared record that the chained setters fill, then
 * runs a fixed set of tasks in parallel and joins their results. Values outlive a chain: a later
 * one that skips a setter works with the earlier value, except for the resend flag, which
 * NewInstance puts back.
 */
#include "tools/visualizador/TCadastroContabil.h"

#include <array>
#include <future>

namespace audesp {

namespace {

struct EstadoDaClasse {
    TipoBalanceteAudesp tipoBalancete = TipoBalanceteAudesp::adpIsolado;
    std::int32_t entidade = 0;
    MesAudesp mes = MesAudesp::adpIniciao;
    SimNaoAudesp reenvio = SimNaoAudesp::adpNao;
};

EstadoDaClasse& estado()
{
    static EstadoDaClasse e;
    return e;
}

// A loading step, which loads nothing yet.
bool passoSemCarga() { return true; }

constexpr std::size_t QuantidadeDePassos = 9;

}  // namespace

TCadastroContabil& TCadastroContabil::instancia()
{
    static TCadastroContabil unica;
    return unica;
}

TCadastroContabil& TCadastroContabil::NewInstance()
{
    estado().reenvio = SimNaoAudesp::adpNao;
    return instancia();
}

TCadastroContabil& TCadastroContabil::SetTipoBalancete(TipoBalanceteAudesp aTipoBalancete)
{
    estado().tipoBalancete = aTipoBalancete;
    return instancia();
}

TCadastroContabil& TCadastroContabil::SetEntidade(std::int32_t aEntidade)
{
    estado().entidade = aEntidade;
    return instancia();
}

TCadastroContabil& TCadastroContabil::SetMesReferencia(MesAudesp aMes)
{
    estado().mes = aMes;
    return instancia();
}

TCadastroContabil& TCadastroContabil::SetGeraArquivoReenvio(SimNaoAudesp aSimNao)
{
    estado().reenvio = aSimNao;
    return instancia();
}

TipoBalanceteAudesp TCadastroContabil::TipoBalancete() { return estado().tipoBalancete; }
std::int32_t TCadastroContabil::Entidade() { return estado().entidade; }
MesAudesp TCadastroContabil::MesReferencia() { return estado().mes; }
SimNaoAudesp TCadastroContabil::GeraArquivoReenvio() { return estado().reenvio; }

bool TCadastroContabil::GerarArquivo() { return CarregarDados(); }

// Starts all the tasks before waiting for the first, so they can overlap. An exception from a
// launch, or from a task through get(), ends here as false.
bool TCadastroContabil::CarregarDados()
{
    try {
        std::array<std::future<bool>, QuantidadeDePassos> passos;
        for (auto& passo : passos) passo = std::async(std::launch::async, passoSemCarga);
        bool todos = true;
        // get() stands to the left of && so that it is still called on the remaining futures after
        // one gave false.
        for (auto& passo : passos) todos = passo.get() && todos;
        return todos;
    } catch (...) {
        return false;
    }
}

}  // namespace audesp
