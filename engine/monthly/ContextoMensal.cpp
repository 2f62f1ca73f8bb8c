/*
 * Tells which documents a request ticks, builds the run context from request and session, and
 * turns a context into SQL conditions with named parameters. The by-code fields keep their
 * defaults in ContextoDoPedido, so they must be filled in before CondicaoEntidades can take its
 * by-code branch.
 */
#include "monthly/ContextoMensal.h"

#include <algorithm>

#include "data/EntidadeOuCodigo.h"
#include "settings/Sessao.h"

namespace audesp {

bool PedidoMensal::pede(DocumentoMensal documento) const
{
    return std::find(documentos.begin(), documentos.end(), documento) != documentos.end();
}

bool PedidoMensal::pede(DocumentoPrevidencia documento) const
{
    return pede(DocumentoMensal::Previdencia) &&
           std::find(previdencia.begin(), previdencia.end(), documento) != previdencia.end();
}

ContextoExecucao ContextoDoPedido(const PedidoMensal& pedido, const Sessao& sessao)
{
    ContextoExecucao c;
    c.entidade = pedido.entidade;
    c.mes = pedido.mes;
    c.periodo = pedido.textoMes;
    c.indicePacote = pedido.pacote;
    c.pacote = pedido.textoPacote;
    c.conjunto = pedido.pacote == 1;
    c.anoLayout = sessao.AnoLayout;
    c.hoje = sessao.Hoje();
    // Package 0 gives isolado alone, package 1 gives isolado together with conjunto, and -1 gives
    // neither.
    c.mensal.isolado = pedido.pacote == 0 || pedido.pacote == 1;
    c.mensal.gravaTabelas = true;
    c.mensal.partes = pedido.partes;
    c.mensal.esquemas = sessao.NomeSchema;
    return c;
}

std::string CondicaoEntidades(const ContextoExecucao& contexto, std::string_view coluna, db::Params& params,
                              bool todasDoCodigo)
{
    // Only the parameter named in the returned condition is set, so the query must bind this same
    // `params`.
    if (todasDoCodigo && contexto.porCodigoAudesp) {
        params.set("CODAUDESP", CodigoAudespDoContexto(contexto));
        return NasEntidadesDoCodigo(coluna, ":CODAUDESP");
    }
    // Entity 0 is bound as NULL, not as the number 0.
    params.set("ENTIDADE", contexto.entidade != 0 ? db::Value{std::int64_t{contexto.entidade}} : db::Value{});
    return NaEntidade(coluna, ":ENTIDADE");
}

db::Value CodigoAudespDoContexto(const ContextoExecucao& contexto)
{
    const auto& codigo = contexto.mensal.codigoAudesp;
    return codigo ? db::Value{*codigo} : db::Value{};
}

}  // namespace audesp
