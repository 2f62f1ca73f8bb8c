/*
 * Settles once, from the run context, whose rows a document reads, and then gives that choice as a
 * trial-balance scope or as an SQL condition. Both forms test the consolidated package first, then
 * the AUDESP code, then the single entity, and a change in one has to be made in the other.
 */
#include "monthly/contacontabil/PacoteContasContabeis.h"

#include <stdexcept>

#include "common/Formatacao.h"
#include "common/Texto.h"
#include "data/EntidadeOuCodigo.h"

namespace audesp {

PacoteContasContabeis PacoteContasContabeis::DaExecucao(const ContextoExecucao& contexto)
{
    PacoteContasContabeis p;
    p.indice = contexto.indicePacote;
    p.exercicio = contexto.exercicio;
    p.geraCodigoAudesp = contexto.porCodigoAudesp;
    // Entity 0 is refused for the consolidated package too, although its filters never use the
    // entity.
    if (contexto.entidade == 0)
        throw std::invalid_argument("Entidade inválida para o balancete: \"" + std::to_string(contexto.entidade) +
                                    "\"!");
    p.entidade = contexto.entidade;
    if (p.geraCodigoAudesp) p.codigoAudesp = contexto.mensal.codigoAudesp;
    // The result is dropped on purpose: the call makes a missing code fail here and not when a
    // filter is first built.
    if (p.porCodigoAudesp()) p.codigo();
    return p;
}

std::int64_t PacoteContasContabeis::codigo() const
{
    if (!codigoAudesp)
        throw std::invalid_argument("A entidade " + std::to_string(entidade) +
                                    " não tem o código AUDESP informado! Entre na opção \"Configurações Iniciais\" e "
                                    "informe o codigo Audesp da entidade!");
    return *codigoAudesp;
}

EscopoBalancete PacoteContasContabeis::escopo() const
{
    if (todasAsEntidades()) return EscopoBalancete::DeTodas();
    if (porCodigoAudesp()) return EscopoBalancete::DoCodigoAudesp(codigo());
    return EscopoBalancete::DaEntidade(entidade);
}

CondicaoSql PacoteContasContabeis::nasEntidades(std::string_view coluna) const
{
    if (todasAsEntidades()) return {};
    if (porCodigoAudesp())
        return {" AND " + NasEntidadesDoCodigo(coluna, ":PACOTE_CODAUDESP"),
                db::Params{{"PACOTE_CODAUDESP", codigo()}}};
    return {" AND " + NaEntidade(coluna, ":PACOTE_ENTIDADE"), db::Params{{"PACOTE_ENTIDADE", entidade}}};
}

}  // namespace audesp
