/*
 * Turns a group code into its description and a ready OR condition, with one query for the group
 * and one for its members.
 */
#include "data/FiltroGrupoEmpresas.h"

#include <stdexcept>

#include "common/Formatacao.h"
#include "data/Valores.h"

namespace audesp {

FiltroGrupoEmpresas MontaFiltroGrupoEmpresas(db::Connection& conexao, std::string_view campo, std::string_view grupo)
{
    std::int64_t codigo = 0;
    try {
        // Parsed before any query runs; the error is thrown again with the offending text in it.
        codigo = StrToInt64(grupo);
    } catch (const std::invalid_argument&) {
        throw std::invalid_argument("Código de grupo de entidades inválido: \"" + std::string(grupo) + "\".");
    }
    FiltroGrupoEmpresas filtro;
    filtro.descricao = data::textoDe(
        conexao.scalar("SELECT DESCRICAO FROM TABEMPGRUPO WHERE GRUPO = :GRUPO", db::Params{{"GRUPO", codigo}}));
    const db::QueryResult membros = conexao.query("SELECT EMPRESA FROM TABEMPREL WHERE GRUPO = :GRUPO ORDER BY EMPRESA",
                                                  db::Params{{"GRUPO", codigo}});
    for (const auto& linha : membros.rows) {
        // The still empty text marks the first member, which opens the parenthesis.
        filtro.condicao += filtro.condicao.empty() ? "(" : " OR ";
        filtro.condicao += std::string(campo) + " = " + std::to_string(data::inteiroDe(linha[0]));
    }
    // Without members nothing was opened, so the condition stays empty; callers must tell that
    // apart from having no filter.
    if (!filtro.condicao.empty()) filtro.condicao += ")";
    return filtro;
}

}  // namespace audesp
