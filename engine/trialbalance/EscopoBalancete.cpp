/*
 * Turns the choice of units into SQL conditions and uses them to look up stored trial-balance rows
 * in CONPLA_TCE_MES. The table alias is spliced into the text while the entity or code travels as
 * a bound parameter, so the text and parameters of a condition must stay together. Both queries
 * add MES to the parameters they receive before running.
 */
#include "trialbalance/EscopoBalancete.h"

#include "common/Texto.h"
#include "data/EntidadeOuCodigo.h"
#include "data/Valores.h"
#include "dbclient/FieldConvert.h"

namespace audesp {

namespace {

std::string unidade(std::string_view alias) { return std::string(alias) + ".UG"; }

}  // namespace

CondicaoSql EscopoBalancete::noDiario(std::string_view alias) const
{
    switch (tipo) {
    case Tipo::Entidade:
        return {" AND " + NaEntidade(unidade(alias), ":ESCOPO_UG"), db::Params{{"ESCOPO_UG", entidade}}};
    case Tipo::MesmoCodigo:
        return {" AND " + NasEntidadesDoCodigo(unidade(alias), ":ESCOPO_CODAUDESP"),
                db::Params{{"ESCOPO_CODAUDESP", codigoAudesp}}};
    case Tipo::Todas:
    case Tipo::Consolidado:
        break;
    }
    return {};
}

CondicaoSql EscopoBalancete::noBalancete(std::string_view alias) const
{
    switch (tipo) {
    case Tipo::Todas:
        // UG 0 holds the consolidated rows, so excluding it keeps the sum from standing beside its
        // own units; alias CTM gives " AND CTM.UG <> 0".
        return {" AND " + std::string(alias) + ".UG <> 0", {}};
    case Tipo::Consolidado:
        return {" AND " + std::string(alias) + ".UG = 0", {}};
    case Tipo::Entidade:
    case Tipo::MesmoCodigo:
        break;
    }
    return noDiario(alias);
}

bool ExisteBalancete(db::Connection& conexao, int mes, const EscopoBalancete& escopo)
{
    CondicaoSql condicao = escopo.noBalancete("CTM");
    condicao.parametros.set("MES", std::int64_t{mes});
    // A month without rows is recognised by a null scalar, so the one column selected has to be
    // non-null in stored rows.
    return !db::isNull(conexao.scalar(
        "SELECT FIRST 1 CTM.PK_CONPLA_TCE_MES FROM CONPLA_TCE_MES CTM WHERE CTM.MES = :MES" + condicao.texto,
        condicao.parametros));
}

std::vector<LinhaBalancete> LeBalancete(db::Connection& conexao, int mes, const EscopoBalancete& escopo)
{
    CondicaoSql condicao = escopo.noBalancete("CTM");
    condicao.parametros.set("MES", std::int64_t{mes});
    const db::QueryResult resultado =
        conexao.query("SELECT CTM.UG, CTM.BALCO, CTM.ISF, CTM.SALDO_INICIAL, CTM.CREDI, CTM.DEBIT, CTM.SALDO_FINAL "
                      "FROM CONPLA_TCE_MES CTM WHERE CTM.MES = :MES" +
                          condicao.texto + " ORDER BY CTM.BALCO, CTM.UG, CTM.ISF",
                      condicao.parametros);
    std::vector<LinhaBalancete> linhas;
    linhas.reserve(resultado.rows.size());
    using db::FieldConvert;
    // Columns are read by position, so this order must follow the SELECT list, where CREDI comes
    // before DEBIT. Only ISF is trimmed.
    for (const auto& r : resultado.rows)
        linhas.push_back({data::inteiroDe(r[0]), data::textoDe(r[1]), Trim(data::textoDe(r[2])),
                          FieldConvert::toDecimal(r[3]), FieldConvert::toDecimal(r[4]), FieldConvert::toDecimal(r[5]),
                          FieldConvert::toDecimal(r[6])});
    return linhas;
}

}  // namespace audesp
