/*
 * Marks the records of four registers for resending, removes the marks, lists and searches the
 * records, and maintains the legislation table. The marking functions build their UPDATE from
 * shared parts: Tabela gives the table and the condition, ParametrosDaChave the values for that
 * condition, and Marca or Limpa the assignments, so the placeholder names must agree among them. A
 * mark is REENVIO = 'S', and TIPOREENVIO, where the table has it, holds the status chosen with it.
 * Only fixed names are joined into the SQL; what the caller supplies goes in as parameters.
 * GravaLegislacao and ExcluiLegislacao turn a database error into a return value, while the other
 * functions let it through.
 */
#include "planning/ReenvioCadastros.h"

#include <cctype>

#include "common/Formatacao.h"
#include "common/Texto.h"
#include "data/Valores.h"
#include "dbclient/DbError.h"

namespace audesp {

namespace {

// The table of a register and the condition that names one of its records.
struct TabelaReenvio {
    const char* tabela;
    // Each placeholder in this text needs a value of the same name from ParametrosDaChave.
    const char* chave;
    // Whether the table has TIPOREENVIO, and so whether the SET clause of a mark contains :STATUS.
    bool comTipo;
};

TabelaReenvio Tabela(CadastroReenvio cadastro)
{
    switch (cadastro) {
    case CadastroReenvio::Programas:
        return {"TABPROGRAMA", "PROGRAMA = :CHAVE", true};
    case CadastroReenvio::Acoes:
        return {"TABPROJATIV", "PROJATIV = :CHAVE", true};
    case CadastroReenvio::Legislacao:
        // A law is named by number, year and type together, so the update reaches all rows that
        // share the three.
        return {"LEGIS_AUDESP", "NUMERO = :CHAVE AND ANO = :ANO AND TIPO = :TIPO", true};
    case CadastroReenvio::Indicadores:
        break;
    }
    // Indicadores leaves the switch to end here, and so would a register added to the enum without
    // a case of its own: its marks would go to PPA_METAS.
    return {"PPA_METAS", "CODMETA = :CHAVE", false};
}

db::Params ParametrosDaChave(CadastroReenvio cadastro, const ChaveReenvio& chave)
{
    const std::string c = Trim(chave.chave);
    // CODMETA is bound as an integer, the other keys as text. The year and type of `chave` are
    // read only for Legislacao.
    if (cadastro == CadastroReenvio::Indicadores) return {{"CHAVE", std::int64_t{StrToInt(c)}}};
    if (cadastro == CadastroReenvio::Legislacao)
        return {{"CHAVE", c}, {"ANO", Trim(chave.ano)}, {"TIPO", Trim(chave.tipo)}};
    return {{"CHAVE", c}};
}

std::string Marca(const TabelaReenvio& t)
{
    return t.comTipo ? "REENVIO = 'S', TIPOREENVIO = :STATUS" : "REENVIO = 'S'";
}
std::string Limpa(const TabelaReenvio& t)
{
    // The status is cleared along with the mark, so that no status is left on a record that is not
    // to be resent.
    return t.comTipo ? "REENVIO = NULL, TIPOREENVIO = NULL" : "REENVIO = NULL";
}

// The text as a LIKE pattern that contains it literally (escape character \).
std::string Contendo(const std::string& texto)
{
    // The outer % signs stay wildcards while those typed by the user are escaped: "50%_A" becomes
    // "%50\%\_A%". The backslash is escaped too, or it would act on the character after it. The
    // query must declare the same character in its ESCAPE clause.
    std::string padrao = "%";
    for (char c : texto) {
        if (c == '%' || c == '_' || c == '\\') padrao += '\\';
        padrao += c;
    }
    return padrao + "%";
}

bool QuatroDigitos(const std::string& ano)
{
    if (ano.size() != 4) return false;
    // Taken as unsigned char because std::isdigit is undefined for the negative values that a
    // plain char may have in accented text.
    for (unsigned char c : ano)
        if (!std::isdigit(c)) return false;
    return true;
}

db::Value Data(const std::optional<Date>& d) { return d ? db::Value{*d} : db::Value{}; }

}  // namespace

std::string TituloDoCadastro(CadastroReenvio cadastro)
{
    static const char* const titulos[] = {"CADASTRO DE PROGRAMAS", "CADASTRO DE AÇÕES", "CADASTRO DE LEGISLAÇÃO",
                                          "CADASTRO DE INDICADORES"};
    // The number of the enumerator is the index, so the titles must stand in the enum's order and
    // a new register needs its title at the matching position.
    return titulos[static_cast<int>(cadastro)];
}

db::QueryResult ListaMarcados(TdmInicial& dm, CadastroReenvio cadastro)
{
    db::Connection& conexao = dm.Conexao();
    switch (cadastro) {
    case CadastroReenvio::Programas:
        // EXISTS limits the list to programs that the plan uses, so a marked program outside
        // PPA_PROGRAMA keeps its mark but is not shown. The actions below are limited by PPA_ACOES
        // in the same way.
        return conexao.query("SELECT DISTINCT T.PROGRAMA, T.NOME, T.TIPOREENVIO AS STATUS FROM TABPROGRAMA T WHERE "
                             "T.REENVIO = 'S' AND EXISTS (SELECT 1 FROM PPA_PROGRAMA P WHERE P.PROGRAMA = T.PROGRAMA) "
                             "ORDER BY T.PROGRAMA");
    case CadastroReenvio::Acoes:
        return conexao.query("SELECT DISTINCT T.PROJATIV, T.NOME, T.TIPOREENVIO AS STATUS FROM TABPROJATIV T WHERE "
                             "T.REENVIO = 'S' AND EXISTS (SELECT 1 FROM PPA_ACOES A WHERE A.PROJATIV = T.PROJATIV) "
                             "ORDER BY T.PROJATIV");
    case CadastroReenvio::Legislacao:
        return conexao.query("SELECT NUMERO AS LEGISLACAO, ANO, TIPO, DTPUBL, DTVIGE, TIPOREENVIO AS STATUS FROM "
                             "LEGIS_AUDESP WHERE REENVIO = 'S' ORDER BY ANO, NUMERO");
    case CadastroReenvio::Indicadores:
        break;
    }
    // The result has no STATUS column, since PPA_METAS is marked without one; a caller that shows
    // the status must allow for that.
    return conexao.query("SELECT M.CODMETA, P.PROGRAMA, M.DESCRICAO, M.UNIDADE FROM PPA_METAS M JOIN PPA_PROGRAMA P "
                         "ON P.CODPROG = M.CODPROG WHERE M.REENVIO = 'S' ORDER BY M.CODMETA");
}

std::string TextoDosMarcados(std::size_t quantidade)
{
    if (quantidade == 0) return "Nenhum Registro Selecionado pra Reenvio";
    if (quantidade == 1) return "1 Registro Selecionado para Reenvio";
    return std::to_string(quantidade) + " Registros Selecionados para Reenvio";
}

std::string PerguntaAdicionarTodos(CadastroReenvio cadastro, const std::string& status)
{
    switch (cadastro) {
    case CadastroReenvio::Programas:
        return "Deseja adicionar todo o cadastro de Programas com o status " + status + "?";
    case CadastroReenvio::Acoes:
        return "Deseja adicionar todo o cadastro de Ações com o status " + status + "?";
    case CadastroReenvio::Legislacao:
        return "Deseja adicionar todo o cadastro de Legislação com o status " + status + "?";
    case CadastroReenvio::Indicadores:
        break;
    }
    // `status` is not used here, because indicators carry no kind of resending.
    return "Deseja adicionar todo o cadastro de Indicadores?";
}

void MarcaRegistro(TdmInicial& dm, CadastroReenvio cadastro, const ChaveReenvio& chave, const std::string& tipoReenvio)
{
    db::Connection& conexao = dm.Conexao();
    // A blank key is ignored before anything is built from it; for Indicadores it would otherwise
    // reach StrToInt.
    if (Trim(chave.chave).empty()) return;
    const TabelaReenvio t = Tabela(cadastro);
    db::Params p = ParametrosDaChave(cadastro, chave);
    // Set only when Marca writes :STATUS, so that the parameters match the statement.
    if (t.comTipo) p.set("STATUS", tipoReenvio);
    conexao.execute(std::string("UPDATE ") + t.tabela + " SET " + Marca(t) + " WHERE " + t.chave, p);
}

void MarcaTodos(TdmInicial& dm, CadastroReenvio cadastro, const std::string& tipoReenvio)
{
    db::Connection& conexao = dm.Conexao();
    const TabelaReenvio t = Tabela(cadastro);
    db::Params p;
    if (t.comTipo) p.set("STATUS", tipoReenvio);
    // Without a WHERE the update reaches the whole table: records already marked get the new
    // status, and those that ListaMarcados leaves out are marked too.
    conexao.execute(std::string("UPDATE ") + t.tabela + " SET " + Marca(t), p);
}

void DesmarcaRegistro(TdmInicial& dm, CadastroReenvio cadastro, const ChaveReenvio& chave)
{
    db::Connection& conexao = dm.Conexao();
    if (Trim(chave.chave).empty()) return;
    const TabelaReenvio t = Tabela(cadastro);
    // Limpa has no placeholders, so the parameters of the key are all the statement needs.
    conexao.execute(std::string("UPDATE ") + t.tabela + " SET " + Limpa(t) + " WHERE " + t.chave,
                    ParametrosDaChave(cadastro, chave));
}

void DesmarcaTodos(TdmInicial& dm, CadastroReenvio cadastro)
{
    db::Connection& conexao = dm.Conexao();
    const TabelaReenvio t = Tabela(cadastro);
    conexao.execute(std::string("UPDATE ") + t.tabela + " SET " + Limpa(t));
}

db::QueryResult PesquisaCadastro(TdmInicial& dm, CadastroReenvio cadastro, bool porDescricao, const std::string& texto)
{
    db::Connection& conexao = dm.Conexao();
    const std::string t = Trim(texto);
    std::string sql, codigo, descricao, ordem;
    // Each branch sets the query, the columns to search by code and by description, and the order;
    // the end of the function joins them. The ORDER BY is kept apart because the WHERE has to go
    // before it.
    if (cadastro == CadastroReenvio::Indicadores) {
        sql = "SELECT M.CODMETA, M.CODTCE AS CODAUDESP, P.PROGRAMA, M.DESCRICAO, M.UNIDADE FROM PPA_METAS M JOIN "
              "PPA_PROGRAMA P ON P.CODPROG = M.CODPROG";
        codigo = "P.PROGRAMA";
        descricao = "M.DESCRICAO";
        ordem = " ORDER BY P.PROGRAMA, M.CODMETA";
    } else if (cadastro == CadastroReenvio::Acoes) {
        // The join repeats an action for each of its rows in PPA_ACOES; with DISTINCT an action
        // that has three of them is listed once.
        sql = "SELECT DISTINCT T.PROJATIV, T.NOME FROM TABPROJATIV T JOIN PPA_ACOES A ON A.PROJATIV = T.PROJATIV";
        codigo = "T.PROJATIV";
        descricao = "T.NOME";
        ordem = " ORDER BY T.PROJATIV";
    } else {
        sql = "SELECT DISTINCT T.PROGRAMA, T.NOME FROM TABPROGRAMA T JOIN PPA_PROGRAMA P ON P.PROGRAMA = T.PROGRAMA";
        codigo = "T.PROGRAMA";
        descricao = "T.NOME";
        ordem = " ORDER BY T.PROGRAMA";
    }
    // An empty search lists the whole register instead of looking for an empty code.
    if (t.empty()) return conexao.query(sql + ordem);
    // A description matches when it contains the text, a code only when it equals it. The C++
    // literal '\\' reaches the server as a single backslash, the one Contendo writes.
    if (porDescricao)
        return conexao.query(sql + " WHERE " + descricao + " LIKE :TEXTO ESCAPE '\\'" + ordem,
                             db::Params{{"TEXTO", Contendo(t)}});
    return conexao.query(sql + " WHERE " + codigo + " = :TEXTO" + ordem, db::Params{{"TEXTO", t}});
}

// Returns the message of the first check that fails, or nothing when the record may be saved.
// GravaLegislacao does not repeat these checks, so callers must run them first.
std::optional<std::string> VerificaLegislacao(const RegistroLegislacao& r)
{
    if (Trim(r.TIPO).empty()) return "Tipo da Legislação deve ser informado!!!";
    if (Trim(r.NUMERO).empty()) return "Número da Legislação deve ser informado!!!";
    if (Trim(r.ANO).empty()) return "Ano da Legislação deve ser informado!!!";
    // The year is tested as typed, blanks included: "2024" passes, while "2024 " has five
    // characters and is refused, although GravaLegislacao would trim it.
    if (!QuatroDigitos(r.ANO)) return "Ano da Legislação digitado inválido!!!";
    if (!r.DTPUBL) return "Data de Publicação deve ser informado!!!";
    if (!r.DTVIGE) return "Data de Vigência deve ser informado!!!";
    if (Trim(r.DESCRICAO).empty()) return "Descrição deve ser informado!!!";
    return std::nullopt;
}

db::QueryResult ListaLegislacao(TdmInicial& dm)
{
    db::Connection& conexao = dm.Conexao();
    // CODIGO is the value that GravaLegislacao and ExcluiLegislacao use to find the row; as the
    // last sort column it also fixes the order of laws with the same year and number.
    return conexao.query("SELECT CODIGO, NUMERO, ANO, TIPO, DTPUBL, DTVIGE, DESCRICAO, REENVIO, TIPOREENVIO FROM "
                         "LEGIS_AUDESP ORDER BY ANO, NUMERO, CODIGO");
}

std::optional<int> GravaLegislacao(TdmInicial& dm, const RegistroLegislacao& r)
{
    db::Connection& conexao = dm.Conexao();
    try {
        db::TransactionScope transacao(conexao);
        int codigo = 0;
        db::Params p{{"NUMERO", Trim(r.NUMERO)}, {"ANO", Trim(r.ANO)},       {"TIPO", Trim(r.TIPO)},
                     {"DTPUBL", Data(r.DTPUBL)}, {"DTVIGE", Data(r.DTVIGE)}, {"DESCRICAO", r.DESCRICAO}};
        // With a code the record is updated, without one it is inserted. Neither statement names
        // REENVIO or TIPOREENVIO, so editing a law leaves its mark as it was.
        if (r.CODIGO) {
            codigo = *r.CODIGO;
            p.set("CODIGO", std::int64_t{codigo});
            conexao.execute("UPDATE LEGIS_AUDESP SET NUMERO = :NUMERO, ANO = :ANO, TIPO = :TIPO, DTPUBL = :DTPUBL, "
                            "DTVIGE = :DTVIGE, DESCRICAO = :DESCRICAO WHERE CODIGO = :CODIGO",
                            p);
        } else {
            // The code is drawn before the INSERT so that it can be returned. GEN_ID advances the
            // generator outside transaction control: if the insert fails the number is not given
            // back, which leaves a gap but no repeated code.
            codigo = static_cast<int>(
                data::inteiroDe(conexao.scalar("SELECT GEN_ID(GEN_LEGIS_AUDESP, 1) FROM RDB$DATABASE")));
            p.set("CODIGO", std::int64_t{codigo});
            conexao.execute("INSERT INTO LEGIS_AUDESP (CODIGO, NUMERO, ANO, TIPO, DTPUBL, DTVIGE, DESCRICAO) VALUES "
                            "(:CODIGO, :NUMERO, :ANO, :TIPO, :DTPUBL, :DTVIGE, :DESCRICAO)",
                            p);
        }
        // The last step before returning, so an error in any statement above skips it and the
        // caller gets no code.
        transacao.commit();
        return codigo;
    } catch (const db::DbError&) {
        // Only database errors end here; an exception of another type goes on to the caller.
        return std::nullopt;
    }
}

bool ExcluiLegislacao(TdmInicial& dm, int codigo)
{
    db::Connection& conexao = dm.Conexao();
    try {
        db::TransactionScope transacao(conexao);
        conexao.execute("DELETE FROM LEGIS_AUDESP WHERE CODIGO = :CODIGO",
                        db::Params{{"CODIGO", std::int64_t{codigo}}});
        transacao.commit();
        // Means that the statement ran without error, not that a row was there: a DELETE that
        // matches nothing also succeeds.
        return true;
    } catch (const db::DbError&) {
        return false;
    }
}

}  // namespace audesp
