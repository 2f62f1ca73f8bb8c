/*
 * Finds the newest diary entry of IE 34 by sorting dates downwards and taking one row, with the
 * scope's values bound and the client's own filter added as text.
 */
#include "trialbalance/DataDoEncerramento.h"

#include "data/Valores.h"

namespace audesp {

std::optional<Date> DataDoEncerramento(db::Connection& conexao, const EscopoBalancete& escopo, const TCadCli& cliente)
{
    const CondicaoSql condicao = escopo.noDiario("CT");
    return data::dataDe(conexao.scalar("SELECT FIRST 1 CT.DATAE FROM CONDIA_TCE CT WHERE CT.IE = 34" + condicao.texto +
                                           cliente.FiltraDB("CT", "AND") + " ORDER BY CT.DATAE DESC",
                                       condicao.parametros));
}

}  // namespace audesp
