#include "monthly/contacontabil/PacoteContasContabeis.h"

#include <stdexcept>

#include "common/Formatacao.h"
#include "common/Texto.h"
#include "data/EntidadeOuCodigo.h"
#include "monthly/TdmMensais.h"

namespace audesp {

PacoteContasContabeis PacoteContasContabeis::DaExecucao(const TdmMensais& dm)
{
    PacoteContasContabeis p;
    p.indice = dm.ComboTipoIndex;
    p.geraCodigoAudesp = dm.GERA_CODIGO_AUDESP;
    if (!TryStrToInt64(Trim(dm.ENTIDADE), p.entidade))
        throw std::invalid_argument("Entidade inválida para o balancete: \"" + dm.ENTIDADE + "\"!");
    std::int64_t codigo = 0;
    if (p.geraCodigoAudesp && TryStrToInt64(Trim(dm.CODAUDESP), codigo)) p.codigoAudesp = codigo;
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
