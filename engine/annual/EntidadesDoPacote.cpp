/*
 * Chooses the entities of an annual package and the court code that goes with them, reading
 * TABEMPRESA. The package kind and the group mode select the SQL, while the values travel as bound
 * parameters. A missing entity or code is bound as NULL, which matches no row, instead of widening
 * the selection.
 */
#include "annual/EntidadesDoPacote.h"

#include "common/Formatacao.h"
#include "common/Texto.h"
#include "data/Valores.h"

namespace audesp {

namespace {

// A bracketed scalar subquery, ready to be placed inside a comparison; it is NULL when CADCLI has
// no row.
const char* const EmpresaDoCliente = "(SELECT FIRST 1 CADCLI.EMPRESA FROM CADCLI ORDER BY CADCLI.CODIGO)";

// Keeps a NULL code apart from a code of 0.
std::optional<int> Codigo(const db::Value& v)
{
    if (std::holds_alternative<std::monostate>(v)) return std::nullopt;
    return static_cast<int>(data::inteiroDe(v));
}

db::Value Opcional(std::optional<int> v) { return v ? db::Value{std::int64_t{*v}} : db::Value{}; }

// The chosen entity as a statement binds it: NULL, which matches no entity, when none was chosen.
db::Value Escolhida(int entidade) { return Opcional(entidade == 0 ? std::nullopt : std::optional<int>(entidade)); }

}  // namespace

std::vector<EntidadePacote> EntidadesDoPacote(db::Connection& conexao, bool conjunto, bool porCodigo, int entidade,
                                              std::optional<int> codigo)
{
    const std::string colunas = "SELECT A.EMPRESA, A.NOME, A.CODAUDESP FROM TABEMPRESA A ";
    std::string sql;
    db::Params p;
    if (conjunto && porCodigo) {
        // If the client's entity is 1, entity 5 with code 1 is left out and entity 5 with code 7
        // stays. The client's own entity stays whatever its code. Neither `entidade` nor `codigo`
        // is read for CONJUNTO.
        sql = colunas + "WHERE A.EMPRESA NOT IN (SELECT H.EMPRESA FROM TABEMPRESA H WHERE H.EMPRESA <> " +
              EmpresaDoCliente +
              " AND H.CODAUDESP IN (SELECT Z.EMPRESA FROM TABEMPRESA Z WHERE Z.EMPRESA = " + EmpresaDoCliente + "))";
    } else if (conjunto) {
        sql = colunas;
    } else if (porCodigo) {
        sql = colunas + "WHERE A.CODAUDESP = :CODIGO";
        p.set("CODIGO", Opcional(codigo));
    } else {
        sql = colunas + "WHERE A.EMPRESA = :EMPRESA";
        p.set("EMPRESA", Escolhida(entidade));
    }
    std::vector<EntidadePacote> entidades;
    for (const auto& r : conexao.query(sql + " ORDER BY A.EMPRESA", p).rows)
        entidades.push_back({static_cast<int>(data::inteiroDe(r[0])), Trim(data::textoDe(r[1])), Codigo(r[2])});
    return entidades;
}

std::optional<int> CodigoDoConjunto(db::Connection& conexao)
{
    const db::QueryResult r = conexao.query(
        std::string("SELECT TABEMPRESA.CODAUDESP FROM TABEMPRESA WHERE (TABEMPRESA.EMPRESA = ") + EmpresaDoCliente +
        " OR (TABEMPRESA.TIPO = 1) OR (TABEMPRESA.GERA_AUDESP = 'S')) ORDER BY TABEMPRESA.EMPRESA");
    // The first row decides alone: if entity 1 has no code and entity 2 has code 30, the result is
    // none, not 30.
    return r.rows.empty() ? std::nullopt : Codigo(r.rows[0][0]);
}

int CodigoDoDescritor(db::Connection& conexao, bool conjunto, bool porCodigo, int entidade, std::optional<int> codigo)
{
    // Group mode is tested first, so it wins for CONJUNTO packages too.
    if (porCodigo) return codigo.value_or(0);
    if (conjunto) return CodigoDoConjunto(conexao).value_or(0);
    const auto escolhida = EntidadesDoPacote(conexao, false, false, entidade, {});
    return escolhida.empty() ? 0 : escolhida.front().CODAUDESP.value_or(0);
}

std::string CondicaoDaEntidade(const std::string& alias, bool porCodigo, int entidade, std::optional<int> codigo,
                               db::Params& p)
{
    // The text starts with AND, so the statement must already have a WHERE condition. Just the
    // parameter named in the returned text is added to `p`.
    if (porCodigo) {
        p.set("CODAUDESP", Opcional(codigo));
        return " AND " + alias + ".CODAUDESP = :CODAUDESP ";
    }
    p.set("EMPRESA", Escolhida(entidade));
    return " AND " + alias + ".EMPRESA = :EMPRESA ";
}

}  // namespace audesp
