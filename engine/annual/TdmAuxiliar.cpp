/*
 * Supplies the yearly balances as SQL over the accounting diary and the budget tables, and the
 * lists of entities a run may choose. Each balance method builds a statement from shared text
 * fragments and runs it through abre, which leaves the rows in QrGeral. The amount is then read
 * from there by SaldoDaPrimeiraLinha, SomaDosSaldos or SaldoDoCodigo, whichever fits the shape of
 * the statement, and before the next balance method replaces the result. FiltroAnual restricts the
 * statements to an entity or a court code, and LogImpressao groups printed lines by entity.
 */
#include "annual/TdmAuxiliar.h"

#include <algorithm>
#include <initializer_list>

#include "common/DataHora.h"
#include "common/Formatacao.h"
#include "common/Texto.h"
#include "data/CodigosDoTribunal.h"
#include "data/TDM.h"
#include "data/Valores.h"

namespace audesp {

namespace {

// The diary lines of the entities, with or without their accounts in the chart.
const char* const Diario = " FROM CONDIA_TCE INNER JOIN TABEMPRESA ON TABEMPRESA.EMPRESA = CONDIA_TCE.UG ";
// An inner join, so diary lines whose account is not in the chart drop out of the sums that use
// it.
const char* const NoPlano = " INNER JOIN CONPLA_TCE ON CONPLA_TCE.BALCO = CONDIA_TCE.BALCO ";
// The line's own financial indicator, else its account's.
const char* const Indicador = "COALESCE(CONDIA_TCE.ISF, CONPLA_TCE.IDENTIFICADOR_SUP_FINAN)";

// The accounts that begin with one of `prefixos`, on the column `coluna`.
std::string Contas(const std::string& coluna, std::initializer_list<const char*> prefixos)
{
    // Contas("X", {"6212", "6213"}) gives "(X LIKE '6212%' OR X LIKE '6213%')". The parentheses
    // keep the OR together when callers append AND conditions. The list needs at least one prefix,
    // as an empty one would give "()".
    std::string s = "(";
    for (const char* p : prefixos) s += (s.size() > 1 ? " OR " : "") + coluna + " LIKE '" + p + "%'";
    return s + ")";
}

// This form works on the diary alone; the one for the chart needs NoPlano in the statement.
std::string ContasDoDiario(std::initializer_list<const char*> prefixos) { return Contas("CONDIA_TCE.BALCO", prefixos); }
std::string ContasDoPlano(std::initializer_list<const char*> prefixos) { return Contas("CONPLA_TCE.BALCO", prefixos); }

// "up to 31.12", "from 1 January on" (included or not).
const char* const AteFim = " CONDIA_TCE.DATAE <= :FIM ";
// Includes lines dated 1 January, where the variant below leaves that day out.
const char* const DesdeInicio = " CONDIA_TCE.DATAE >= :INICIO AND CONDIA_TCE.DATAE <= :FIM ";
const char* const AposInicio = " CONDIA_TCE.DATAE > :INICIO AND CONDIA_TCE.DATAE <= :FIM ";

std::string ContasRestos218()
{
    // Reads the chart through both the account prefixes and Indicador, so the statement must
    // contain NoPlano.
    return ContasDoPlano({"21881", "21883", "21884", "21885"}) + " AND " + Indicador + " = 'F'";
}

// The cash balance of the accounts 1111 and 1113 (indicator F) and 114, the chart joined twice (the
// account's N6 must be an account of the chart too), up to `data`.
std::string SaldoDeCaixa(const char* data)
{
    // `data` is the name of a bound parameter, ":INICIO" or ":FIM", not a date. It comes last in
    // the text so that callers can append the filter's AND condition. A line's own indicator wins
    // over that of its account, and 114 accounts are taken whatever their indicator.
    return std::string("SELECT CAST(SUM(COALESCE(CONDIA_TCE.DEBIT, 0)) - SUM(COALESCE(CONDIA_TCE.CREDI, 0)) AS "
                       "NUMERIC(14,2)) AS SALDO") +
           Diario +
           " INNER JOIN CONPLA_TCE A ON A.BALCO = CONDIA_TCE.BALCO INNER JOIN CONPLA_TCE B ON B.BALCO = A.N6 WHERE "
           "(((CONDIA_TCE.BALCO LIKE '1111%' OR CONDIA_TCE.BALCO LIKE '1113%') AND COALESCE(CONDIA_TCE.ISF, "
           "A.IDENTIFICADOR_SUP_FINAN) = 'F') OR CONDIA_TCE.BALCO LIKE '114%') AND CONDIA_TCE.DATAE <= " +
           data;
}

}  // namespace

// Begins with " AND " and names TABEMPRESA without an alias, so it fits only after an existing
// WHERE in a statement that joins that table under its own name.
std::string FiltroAnual::condicao() const
{
    switch (modo) {
    case Modo::Entidade:
        return " AND TABEMPRESA.EMPRESA = :FILTRO_ENTIDADE ";
    case Modo::Codigo:
        return " AND EXISTS (SELECT Z.EMPRESA FROM TABEMPRESA Z WHERE Z.EMPRESA = TABEMPRESA.EMPRESA AND "
               "Z.CODAUDESP = :FILTRO_CODIGO) ";
    case Modo::Todas:
        break;
    }
    return {};
}

// For statements without a WHERE of their own. substr(5) cuts the five characters of " AND ",
// which gives " WHERE TABEMPRESA.EMPRESA = :FILTRO_ENTIDADE "; a change to the start of condicao
// must be followed here. With no condition the result is empty.
std::string FiltroAnual::clausula() const
{
    const std::string c = condicao();
    return c.empty() ? std::string() : " WHERE " + c.substr(5);
}

// Binds just the parameter that condicao names in the same mode, and none for Todas. Without a
// valor an empty value is bound, and an equality with null selects no row.
void FiltroAnual::vincula(db::Params& parametros) const
{
    const db::Value v = valor ? db::Value{std::int64_t{*valor}} : db::Value{};
    if (modo == Modo::Entidade) parametros.set("FILTRO_ENTIDADE", v);
    if (modo == Modo::Codigo) parametros.set("FILTRO_CODIGO", v);
}

// A line containing "Entidade:" opens a group, and later lines are filed under it until another
// opens. Lines containing "Descritor" are dropped.
void LogImpressao::insere(const std::string& descricao)
{
    if (descricao.find("Descritor") != std::string::npos) return;
    const bool abreGrupo = descricao.find("Entidade:") != std::string::npos;
    // Headings equal in their first 30 characters belong to the same group, so the earlier text
    // stays as its key. Without this, a difference further on would split the entity's lines in
    // two.
    if (abreGrupo && descricao.substr(0, 30) != ENTXML_.substr(0, 30)) ENTXML_ = descricao;
    // The heading itself is stored with an empty description.
    linhas_.push_back({ENTXML_, abreGrupo ? std::string() : descricao});
    // Groups are sorted by heading, and the stable sort keeps the lines within a group in the
    // order they came.
    std::stable_sort(linhas_.begin(), linhas_.end(),
                     [](const LinhaImpressao& a, const LinhaImpressao& b) { return a.Entidade < b.Entidade; });
}

TdmAuxiliar::TdmAuxiliar(TDM& dm) : TdmBase(dm) {}

// Both limits of the exercise are bound for each statement, which may use either or both. For 2023
// they are 2023-01-01 and 2023-12-31.
void TdmAuxiliar::abre(const std::string& sql, int ano, const FiltroAnual& filtro)
{
    db::Params parametros{{"INICIO", Date(ano, 1, 1)}, {"FIM", Date(ano, 12, 31)}};
    filtro.vincula(parametros);
    // Cleared first, so that a query that throws does not leave the rows of the previous balance
    // behind.
    QrGeral = {};
    QrGeral = Conexao().query(sql, parametros);
}

// Builds four rows of code and amount, to be read with SaldoDoCodigo: '1' budgeted revenue with
// its changes, '2' revenue received, '3' expense appropriations with their changes, '4'
// commitments. RDB$DATABASE is Firebird's one-row table, so each part gives exactly one row. The
// first sum of '1' has no COALESCE, so without revenue lines the whole amount is null. Part '3'
// uses clausula because its first sum has no WHERE to extend.
void TdmAuxiliar::receita_despesa(const FiltroAnual& FILTRO, int ANO)
{
    const std::string f = FILTRO.condicao();
    const std::string receitas = " FROM RECDIS INNER JOIN TABEMPRESA ON TABEMPRESA.EMPRESA = RECDIS.EMPRESA ";
    const std::string despesas = " FROM DESDIS INNER JOIN TABEMPRESA ON TABEMPRESA.EMPRESA = DESDIS.EMPRESA ";
    abre(
        "SELECT CAST('1' AS CHAR(1)) AS COD, CAST((SELECT SUM(RECDIS.TOTOR)" + receitas + "WHERE RECDIS.EXTRA = 'N'" +
            f +
            ") + COALESCE((SELECT SUM(RECALP.VALOR) FROM RECALP INNER JOIN RECDIS "
            "ON RECDIS.PK_RECDIS = RECALP.FK_RECDIS INNER JOIN TABEMPRESA ON TABEMPRESA.EMPRESA = RECDIS.EMPRESA "
            "WHERE RECDIS.EXTRA = 'N'" +
            f +
            "), 0) AS DOUBLE PRECISION) AS SALDO_FINAL FROM RDB$DATABASE "
            "UNION ALL SELECT '2', (SELECT SUM(RECEIT.VAREC) FROM RECEIT INNER JOIN RECDIS ON RECDIS.PK_RECDIS = "
            "RECEIT.FK_FICHA INNER JOIN TABEMPRESA ON TABEMPRESA.EMPRESA = RECDIS.EMPRESA WHERE RECDIS.EXTRA = 'N'" +
            f +
            ") FROM RDB$DATABASE "
            "UNION ALL SELECT '3', (SELECT COALESCE(SUM(DESDIS.DOTAC), 0)" +
            despesas + FILTRO.clausula() +
            ") + COALESCE((SELECT SUM(DESALD.VALOR) FROM DESALD INNER JOIN DESDIS ON DESDIS.PK_DESDIS = "
            "DESALD.FK_DESDIS INNER JOIN TABEMPRESA ON TABEMPRESA.EMPRESA = DESDIS.EMPRESA WHERE DESALD.DTLAN <= :FIM" +
            f +
            "), 0) FROM RDB$DATABASE "
            "UNION ALL SELECT '4', CAST(COALESCE((SELECT SUM(DESPES.VADEM) FROM DESPES INNER JOIN DESDIS ON "
            "DESDIS.PK_DESDIS = DESPES.FK_DESDIS INNER JOIN TABEMPRESA ON TABEMPRESA.EMPRESA = DESDIS.EMPRESA WHERE "
            "DESPES.DATAE <= :FIM AND DESDIS.EXTRA = 'N'" +
            f + "), 0) AS DOUBLE PRECISION) FROM RDB$DATABASE",
        ANO, FILTRO);
}

// The limit is "up to and including 1 January", so entries dated on that first day count in the
// opening balance.
void TdmAuxiliar::SALDO_ANTERIOR_CONTAS(int ANO, const FiltroAnual& FILTRO)
{
    abre(SaldoDeCaixa(":INICIO") + FILTRO.condicao(), ANO, FILTRO);
}

// The same accounts as the opening balance, taken up to 31 December.
void TdmAuxiliar::SALDO_EXERCICIO_SEGUINTE(int ANO, const FiltroAnual& FILTRO)
{
    abre(SaldoDeCaixa(":FIM") + FILTRO.condicao(), ANO, FILTRO);
}

// Credit less debit. An aggregate without GROUP BY or HAVING returns one row even when nothing
// matches, and its amount is then null.
void TdmAuxiliar::RECEITA_ORCAMENTARIA(int ANO, const FiltroAnual& FILTRO)
{
    abre(std::string("SELECT CAST(SUM(CONDIA_TCE.CREDI) - SUM(CONDIA_TCE.DEBIT) AS NUMERIC(14,2)) AS SALDO") + Diario +
             "WHERE " + ContasDoDiario({"6212", "6213"}) + " AND CONDIA_TCE.IE < 34 AND" + AteFim + FILTRO.condicao(),
         ANO, FILTRO);
}

void TdmAuxiliar::DESPESA_ORCAMENTARIA(int ANO, const FiltroAnual& FILTRO)
{
    // Used in both SELECT and HAVING, so that the amount tested is the amount returned.
    const char* const valor = "SUM(CONDIA_TCE.CREDI) - SUM(CONDIA_TCE.DEBIT)";
    // HAVING removes a zero balance, and a null one too, leaving no row; SaldoDaPrimeiraLinha then
    // yields zero. The left joins keep diary lines that have no commitment.
    abre(std::string("SELECT CAST(") + valor + " AS NUMERIC(14,2)) AS SALDO" + Diario + NoPlano +
             " LEFT JOIN DESPES ON DESPES.PKEMP = CONDIA_TCE.PKEMP LEFT JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA "
             "WHERE " +
             ContasDoPlano({"62213"}) + " AND CONDIA_TCE.IE < 34 AND" + AteFim + FILTRO.condicao() + " HAVING " +
             valor + " <> 0",
         ANO, FILTRO);
}

// Debit less credit, so an asset balance comes out positive. As with the other balances that carry
// a HAVING, a zero total gives no row.
void TdmAuxiliar::ATIVO_FINANCEIRO(int ANO, const FiltroAnual& FILTRO)
{
    abre(std::string("SELECT CAST(SUM(CONDIA_TCE.DEBIT - CONDIA_TCE.CREDI) AS NUMERIC(14,2)) AS SALDO") + Diario +
             NoPlano + "WHERE " + ContasDoPlano({"1"}) + " AND " + Indicador + " = 'F' AND CONDIA_TCE.IE <= 34 AND" +
             AteFim + FILTRO.condicao() + " HAVING SUM(CONDIA_TCE.DEBIT - CONDIA_TCE.CREDI) <> 0",
         ANO, FILTRO);
}

// Differs from ATIVO_FINANCEIRO only in the indicator, 'P' in place of 'F'.
void TdmAuxiliar::ATIVO_PERMANENTE(int ANO, const FiltroAnual& FILTRO)
{
    abre(std::string("SELECT CAST(SUM(CONDIA_TCE.DEBIT - CONDIA_TCE.CREDI) AS NUMERIC(14,2)) AS SALDO") + Diario +
             NoPlano + "WHERE " + ContasDoPlano({"1"}) + " AND " + Indicador + " = 'P' AND CONDIA_TCE.IE <= 34 AND" +
             AteFim + FILTRO.condicao() + " HAVING SUM(CONDIA_TCE.DEBIT - CONDIA_TCE.CREDI) <> 0",
         ANO, FILTRO);
}

// Credit less debit, the reverse of the assets, leaving out the accounts that begin with 23.
// HAVING subtracts the other way round, which makes no difference to a comparison with zero.
void TdmAuxiliar::PASSIVO_PERMANENTE(int ANO, const FiltroAnual& FILTRO)
{
    abre(std::string("SELECT CAST(SUM(CONDIA_TCE.CREDI - CONDIA_TCE.DEBIT) AS NUMERIC(14,2)) AS SALDO") + Diario +
             NoPlano + "WHERE " + ContasDoPlano({"2"}) + " AND CONPLA_TCE.BALCO NOT LIKE '23%' AND " + Indicador +
             " = 'P' AND CONDIA_TCE.IE <= 34 AND" + AteFim + FILTRO.condicao() +
             " HAVING SUM(CONDIA_TCE.DEBIT - CONDIA_TCE.CREDI) <> 0",
         ANO, FILTRO);
}

// Adds two partial balances, for example 100.00 and 25.50 to 125.50. The first part may give no
// row and the second may be null; the outer SUM ignores both cases and still returns a single row.
void TdmAuxiliar::PASSIVO_FINANCEIRO(int ANO, const FiltroAnual& FILTRO)
{
    const std::string f = FILTRO.condicao();
    abre(std::string("SELECT SUM(P.SALDO) AS SALDO FROM (SELECT CAST(SUM(CONDIA_TCE.CREDI - CONDIA_TCE.DEBIT) AS "
                     "NUMERIC(14,2)) AS SALDO") +
             Diario + NoPlano + "WHERE " + ContasDoPlano({"2"}) + " AND " + Indicador +
             " = 'F' AND CONDIA_TCE.IE <= 34 AND" + AteFim + f +
             " HAVING SUM(CONDIA_TCE.DEBIT - CONDIA_TCE.CREDI) <> 0 UNION ALL SELECT SUM(CONDIA_TCE.CREDI - "
             "CONDIA_TCE.DEBIT)" +
             Diario + NoPlano + "WHERE " + ContasDoPlano({"6311", "6317"}) + " AND CONDIA_TCE.IE <= 34 AND" + AteFim +
             f + ") P",
         ANO, FILTRO);
}

// Credit less debit on the accounts that begin with 4. The chart is not joined, as the prefix is
// tested on the diary's own column.
void TdmAuxiliar::VARIACOES_AUMENTATIVAS_ATIVAS(int ANO, const FiltroAnual& FILTRO)
{
    abre(std::string("SELECT CAST(SUM(CONDIA_TCE.CREDI - CONDIA_TCE.DEBIT) AS NUMERIC(14,2)) AS SALDO") + Diario +
             "WHERE " + ContasDoDiario({"4"}) + " AND CONDIA_TCE.IE <= 33 AND" + AteFim + FILTRO.condicao(),
         ANO, FILTRO);
}

// The mirror of the method above: accounts that begin with 3, debit less credit.
void TdmAuxiliar::VARIACOES_AUMENTATIVAS_PASSIVA(int ANO, const FiltroAnual& FILTRO)
{
    abre(std::string("SELECT CAST(SUM(CONDIA_TCE.DEBIT - CONDIA_TCE.CREDI) AS NUMERIC(14,2)) AS SALDO") + Diario +
             "WHERE " + ContasDoDiario({"3"}) + " AND CONDIA_TCE.IE <= 33 AND" + AteFim + FILTRO.condicao(),
         ANO, FILTRO);
}

// Gives three rows that must be added up, which SomaDosSaldos does. UNION ALL is needed because a
// plain UNION would merge two parts with equal amounts. The first part includes 1 January; the
// other two start after it. The last part takes credits alone, while RESTOS_PAGAR_DESPESA takes
// the debits of the same accounts.
void TdmAuxiliar::RESTOS_PAGAR_RECEITA(int ANO, const FiltroAnual& FILTRO)
{
    const std::string f = FILTRO.condicao();
    const std::string de = std::string(Diario) + NoPlano + "WHERE ";
    abre("SELECT CAST(SUM(CONDIA_TCE.DEBIT - CONDIA_TCE.CREDI) AS NUMERIC(14,2)) AS SALDO" + de +
             ContasDoPlano({"5317", "5327"}) + " AND CONDIA_TCE.IE <= 33 AND" + DesdeInicio + f +
             " UNION ALL SELECT CAST(SUM(CONDIA_TCE.CREDI - CONDIA_TCE.DEBIT) AS NUMERIC(14,2))" + de +
             ContasDoPlano({"45112", "451320201", "451320202", "451320205", "451320299"}) +
             " AND CONDIA_TCE.IE <= 33 AND" + AposInicio + f +
             " UNION ALL SELECT CAST(SUM(CONDIA_TCE.CREDI) AS NUMERIC(14,2))" + de + ContasRestos218() +
             " AND CONDIA_TCE.IE < 34 AND" + AposInicio + f,
         ANO, FILTRO);
}

// Also three rows to add up. Here the second part, on the accounts picked by their first seven
// digits, is the one that includes 1 January.
void TdmAuxiliar::RESTOS_PAGAR_DESPESA(int ANO, const FiltroAnual& FILTRO)
{
    const std::string f = FILTRO.condicao();
    const std::string de = std::string(Diario) + NoPlano + "WHERE ";
    abre("SELECT CAST(SUM(CONDIA_TCE.DEBIT - CONDIA_TCE.CREDI) AS NUMERIC(14,2)) AS SALDO" + de +
             ContasDoPlano(
                 {"3511201", "3511202", "3511203", "3511209", "3513201", "351320201", "351320202", "351320299"}) +
             " AND CONDIA_TCE.IE <= 33 AND" + AposInicio + f +
             " UNION ALL SELECT CAST(SUM(CONDIA_TCE.CREDI - CONDIA_TCE.DEBIT) AS NUMERIC(14,2))" + de +
             "SUBSTRING(CONDIA_TCE.BALCO FROM 1 FOR 7) IN ('8962102', '8962203') AND CONDIA_TCE.IE <= 32 AND" +
             DesdeInicio + f + " UNION ALL SELECT CAST(SUM(CONDIA_TCE.DEBIT) AS NUMERIC(14,2))" + de +
             ContasRestos218() + " AND CONDIA_TCE.IE < 34 AND" + AposInicio + f,
         ANO, FILTRO);
}

Decimal TdmAuxiliar::SaldoDaPrimeiraLinha() const
{
    // No row stands for a zero balance, which is what the statements with HAVING rely on.
    return QrGeral.rows.empty() ? Decimal() : data::decimalDe(QrGeral.rows.front().front());
}

Decimal TdmAuxiliar::SomaDosSaldos() const
{
    Decimal soma;
    // Adds the first column of each row, so it suits the results whose only column is the amount;
    // no rows give zero.
    for (const auto& linha : QrGeral.rows) soma = soma + data::decimalDe(linha.front());
    return soma;
}

// Expects the two columns of receita_despesa, code and amount. An unknown code and a null amount
// both give nullopt, so a caller can tell either from a real zero.
std::optional<Decimal> TdmAuxiliar::SaldoDoCodigo(const std::string& cod) const
{
    for (const auto& linha : QrGeral.rows)
        if (Trim(data::textoDe(linha.at(0))) == cod) {
            if (std::holds_alternative<std::monostate>(linha.at(1))) return std::nullopt;
            return data::decimalDe(linha.at(1));
        }
    return std::nullopt;
}

// Looks in the entity list already held by the data module and runs no query here; 0 means that no
// code was found.
int TdmAuxiliar::RETORNA_ENTIDADE(const std::string& E) { return CodigoAudespNaLista(DM().CdsEntidade, E).value_or(0); }

// 13 is the closing period, "ENCERRAMENTO". Outside 1 to 13 the name is empty, and the range test
// also protects the array access.
std::string TdmAuxiliar::RETORNA_NOME_MES(int MES)
{
    static const char* const nomes[] = {"JANEIRO",  "FEVEREIRO", "MARCO",       "ABRIL",    "MAIO",
                                        "JUNHO",    "JULHO",     "AGOSTO",      "SETEMBRO", "OUTUBRO",
                                        "NOVEMBRO", "DEZEMBRO",  "ENCERRAMENTO"};
    return MES >= 1 && MES <= 13 ? nomes[MES - 1] : "";
}

bool TdmAuxiliar::VALIDA_BANCO(std::string& E) { return ValidaBanco(E); }

namespace {

// The SELECT must give number, name and court code in this order. A null court code stays nullopt
// instead of becoming 0.
std::vector<EntidadePacote> Entidades(db::Connection& conexao, const std::string& sql, const db::Params& p = {})
{
    std::vector<EntidadePacote> lista;
    for (const auto& r : conexao.query(sql, p).rows) {
        const db::Value& codigo = r[2];
        lista.push_back({static_cast<int>(data::inteiroDe(r[0])), Trim(data::textoDe(r[1])),
                         std::holds_alternative<std::monostate>(codigo)
                             ? std::nullopt
                             : std::optional<int>(static_cast<int>(data::inteiroDe(codigo)))});
    }
    return lista;
}

// A macro so that the text can be joined to other literals at compile time. The outer parentheses
// hold the OR together, so that an appended AND applies to both alternatives: entities marked 'S'
// and the entity of the first CADCLI row.
#define AUDESP_OFERECIDAS                                                                                              \
    "SELECT EMPRESA, NOME, CODAUDESP FROM TABEMPRESA WHERE (GERA_AUDESP = 'S' OR EMPRESA = (SELECT FIRST 1 "           \
    "CADCLI.EMPRESA FROM CADCLI ORDER BY CADCLI.CODIGO))"
const char* const Oferecidas = AUDESP_OFERECIDAS;

}  // namespace

const char* const TdmAuxiliar::SqlEntidadesAudesp = AUDESP_OFERECIDAS " ORDER BY EMPRESA";
#undef AUDESP_OFERECIDAS

std::vector<EntidadePacote> TdmAuxiliar::EntidadesAudesp() { return Entidades(Conexao(), SqlEntidadesAudesp); }

std::optional<EntidadePacote> TdmAuxiliar::EntidadeAudesp(const std::string& numero)
{
    // A text that is not a number becomes -1 and is refused, like any negative number, without a
    // query.
    const int n = StrToIntDef(Trim(numero), -1);
    if (n < 0) return std::nullopt;
    const auto lista =
        Entidades(Conexao(), std::string(Oferecidas) + " AND EMPRESA = :EMPRESA", {{"EMPRESA", std::int64_t{n}}});
    return lista.empty() ? std::nullopt : std::optional(lista.front());
}

// Takes the entity of the CADCLI row with the lowest CODIGO, whatever its GERA_AUDESP says;
// nullopt when there is no such row or entity.
std::optional<EntidadePacote> TdmAuxiliar::EntidadeDoCliente()
{
    const auto lista = Entidades(Conexao(), "SELECT T.EMPRESA, T.NOME, T.CODAUDESP FROM TABEMPRESA T WHERE T.EMPRESA = "
                                            "(SELECT FIRST 1 C.EMPRESA FROM CADCLI C ORDER BY C.CODIGO)");
    return lista.empty() ? std::nullopt : std::optional(lista.front());
}

}  // namespace audesp
