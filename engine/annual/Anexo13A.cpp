/*
 * Computes an annex from the diary table CONDIA_TCE when the object is built. The constructor
 * writes the entity filter, then runs three queries that fill the reference totals, the final
 * balances and the rows. Afterwards ajusta takes the first two off the rows, so it has to run
 * last. The accessors then read the stored lists without going back to the database.
 */
#include "annual/Anexo13A.h"

#include <initializer_list>

#include "common/DataHora.h"
#include "common/Texto.h"
#include "data/Valores.h"

namespace audesp {

namespace {

// Builds a bracketed OR list, so it can stand beside an AND: {"112", "113"} gives
// "(CONPLA_TCE.BALCO LIKE '112%' OR CONPLA_TCE.BALCO LIKE '113%')". The prefixes go into the SQL
// text unquoted, so pass literals, and at least one, since an empty list gives "()", which is not
// valid SQL.
std::string Contas(std::initializer_list<const char*> prefixos)
{
    std::string s = "(";
    for (const char* p : prefixos)
        s += (s.size() > 1 ? " OR " : "") + std::string("CONPLA_TCE.BALCO LIKE '") + p + "%'";
    return s + ")";
}

const char* const Debitos = "SUM(CAST(CONDIA_TCE.DEBIT AS NUMERIC(14,2)))";
const char* const Creditos = "SUM(CAST(CONDIA_TCE.CREDI AS NUMERIC(14,2)))";

// The expense groups whose restos a pagar balances an account row of N3 prefix `conta` gives back.
std::vector<std::string> GruposDaConta(const std::string& conta)
{
    // The groups are the keys under which saldosFinais_ holds its balances; an empty result tells
    // ajusta that the row is not one of these accounts.
    if (conta == "211") return {"1"};
    if (conta == "212") return {"2"};
    if (conta == "213") return {"3", "4", "5", "6"};
    return {};
}

// RECEITA and DESPESA of a row from its credits and debits.
void Resultado(LinhaAnexo13A& l)
{
    // Just one side can be above zero: credits of 100 and debits of 30 give RECEITA 70 and DESPESA
    // 0, and equal amounts give zero on both.
    l.RECEITA = l.CREDI > l.DEBIT ? l.CREDI - l.DEBIT : Decimal();
    l.DESPESA = l.DEBIT > l.CREDI ? l.DEBIT - l.CREDI : Decimal();
}

}  // namespace

// A clause that is not empty ends in " OR ", because leLinhas puts it straight in front of its
// list of accounts.
std::string Anexo13A::Clausula114(int ano)
{
    if (ano <= 2014)
        return "(CONPLA_TCE.BALCO LIKE '114%' and not (SUBSTRING(CONDIA_TCE.BALCO FROM 1 FOR 7) IN "
               "('1141109','1141110','1141111','1141112','1141113','1141114'))) OR ";
    if (ano <= 2018) return "(CONPLA_TCE.BALCO LIKE '114%' and CONPLA_TCE.IDENTIFICADOR_SUP_FINAN<>'F' ) OR ";
    return {};
}

Anexo13A::Anexo13A(db::Connection& conexao, int ano, bool porCodigoAudesp, const EntidadeAnexo& entidade)
{
    // One parameter set serves the three queries, so each of them must use :FIM and the entity
    // restriction.
    db::Params p{{"FIM", Date(ano, 12, 31)}};
    if (porCodigoAudesp) {
        restricao_ = " AND EXISTS (SELECT Z.EMPRESA FROM TABEMPRESA Z WHERE Z.EMPRESA = CONDIA_TCE.UG AND "
                     "Z.CODAUDESP = :CODIGO) ";
        // A missing code is bound as NULL, which equals nothing, so no line is selected.
        p.set("CODIGO", entidade.CODAUDESP ? db::Value{std::int64_t{*entidade.CODAUDESP}} : db::Value{});
    } else {
        restricao_ = " AND CONDIA_TCE.UG = :ENTIDADE ";
        p.set("ENTIDADE", std::int64_t{entidade.EMPRESA});
    }
    leReferencias(conexao, p);
    leSaldosFinais(conexao, p);
    leLinhas(conexao, p, ano);
    ajusta();
}

void Anexo13A::leReferencias(db::Connection& conexao, const db::Params& p)
{
    const std::string base = " FROM CONDIA_TCE INNER JOIN CONPLA_TCE ON CONPLA_TCE.BALCO = CONDIA_TCE.BALCO WHERE "
                             "CONDIA_TCE.IE < 34 AND CONDIA_TCE.DATAE <= :FIM" +
                             restricao_ + " AND ";
    // Without GROUP BY an aggregate returns a row even when no line matched. HAVING drops that
    // row, which lets referencia tell "no lines" from a total of zero.
    const auto parte = [&](const char* campo, const std::string& valor, const std::string& contas) {
        return std::string("SELECT CAST('") + campo + "' AS CHAR(3)) AS CAMPO, " + valor + " AS SALDO" + base + contas +
               " HAVING COUNT(*) > 0";
    };
    const std::string debito = std::string(Debitos) + " - " + Creditos;
    const std::string credito = std::string(Creditos) + " - " + Debitos;
    // C38 comes from two parts that the outer SUM adds up. UNION ALL matters here: with a plain
    // UNION, two parts of 50.00 would merge into one row and give 50.00 instead of 100.00.
    const std::string sql =
        "SELECT R.CAMPO, SUM(R.SALDO) FROM (" +
        parte("C38", debito,
              Contas({"3511201", "3511202", "3511203", "3511209", "3513201", "351320201", "351320202", "351320299"})) +
        " UNION ALL " + parte("C38", credito, Contas({"62213"})) + " UNION ALL " +
        parte("D39", credito, Contas({"45112", "451320201", "451320202", "451320205", "451320299", "6212"})) +
        " UNION ALL " + parte("D40", credito, Contas({"6213"})) + ") R GROUP BY R.CAMPO";
    for (const auto& r : conexao.query(sql, p).rows)
        referencias_.emplace_back(Trim(data::textoDe(r[0])), data::decimalDe(r[1]));
}

void Anexo13A::leSaldosFinais(db::Connection& conexao, const db::Params& p)
{
    // The CASE gives the distance between credits and debits, whichever is larger: credits of 20
    // and debits of 50 give 30. The key is the third character of CDCATEC plus the full account,
    // and the 8962 accounts stop at IE 32 while the 5317 and 5327 ones go up to below 34.
    const std::string sql =
        std::string("SELECT SUBSTRING(CONDIA_TCE.CDCATEC FROM 3 FOR 1), CONDIA_TCE.BALCO, CASE WHEN ") + Creditos +
        " > " + Debitos + " THEN " + Creditos + " - " + Debitos + " ELSE " + Debitos + " - " + Creditos +
        " END FROM CONDIA_TCE WHERE CONDIA_TCE.DATAE <= :FIM" + restricao_ +
        " AND ((CONDIA_TCE.IE < 34 AND (CONDIA_TCE.BALCO LIKE '5317%' OR CONDIA_TCE.BALCO LIKE "
        "'5327%')) OR (CONDIA_TCE.IE <= 32 AND (CONDIA_TCE.BALCO LIKE '8962102%' OR "
        "CONDIA_TCE.BALCO LIKE '8962203%'))) GROUP BY SUBSTRING(CONDIA_TCE.CDCATEC FROM 3 FOR 1), "
        "CONDIA_TCE.BALCO";
    for (const auto& r : conexao.query(sql, p).rows)
        saldosFinais_.push_back({{data::textoDe(r[0]), Trim(data::textoDe(r[1]))}, data::decimalDe(r[2])});
}

void Anexo13A::leLinhas(db::Connection& conexao, const db::Params& p, int ano)
{
    // The levels are nine-digit accounts padded with zeros: 211110101 gives N1 200000000, N2
    // 210000000 and N3 211000000. Accounts under 23 stop at 230000000 in N3, and classes 3 and 4
    // keep their first digit at all three levels, so each of these classes ends up as a single
    // row.
    const char* const classe = "SUBSTRING(CONDIA_TCE.BALCO FROM 1 FOR 1)";
    const std::string n1 = std::string(classe) + " || '00000000'";
    const std::string n2 = std::string("CASE WHEN ") + classe + " IN ('3', '4') THEN " + n1 +
                           " ELSE SUBSTRING(CONDIA_TCE.BALCO FROM 1 FOR 2) || '0000000' END";
    const std::string n3 = std::string("CASE WHEN ") + classe + " IN ('3', '4') THEN " + n1 +
                           " WHEN CONDIA_TCE.BALCO LIKE '23%' THEN SUBSTRING(CONDIA_TCE.BALCO FROM 1 FOR 2) || "
                           "'0000000' ELSE SUBSTRING(CONDIA_TCE.BALCO FROM 1 FOR 3) || '000000' END";
    // The outer brackets hold all the OR branches together; without them a branch would escape the
    // entity and date conditions joined by AND.
    const std::string contas =
        "(" + Clausula114(ano) +
        Contas({"112", "113", "115", "119", "121", "122", "123", "124", "211", "212", "213", "214",
                "217", "221", "222", "223", "224", "227", "228", "229", "23",  "3",   "4"}) +
        " OR (CONPLA_TCE.BALCO LIKE '218%' AND NOT " + Contas({"21881", "21883", "21884", "21885"}) + "))";
    // Unlike the reference totals, the rows leave out lines with IE 1 or below.
    const std::string sql =
        "SELECT L.N1, L.N2, L.N3, SUM(L.CREDI), SUM(L.DEBIT) FROM (SELECT " + n1 + " AS N1, " + n2 + " AS N2, " + n3 +
        " AS N3, CAST(CONDIA_TCE.CREDI AS NUMERIC(14,2)) AS CREDI, CAST(CONDIA_TCE.DEBIT AS NUMERIC(14,2)) AS DEBIT "
        "FROM CONDIA_TCE INNER JOIN CONPLA_TCE ON CONPLA_TCE.BALCO = CONDIA_TCE.BALCO WHERE CONDIA_TCE.IE > 1 AND "
        "CONDIA_TCE.IE < 34 AND CONDIA_TCE.DATAE <= :FIM" +
        restricao_ + " AND " + contas + ") L GROUP BY L.N1, L.N2, L.N3 ORDER BY L.N3";
    for (const auto& r : conexao.query(sql, p).rows) {
        LinhaAnexo13A l;
        l.N1 = Trim(data::textoDe(r[0]));
        l.N2 = Trim(data::textoDe(r[1]));
        l.N3 = Trim(data::textoDe(r[2]));
        l.CREDI = data::decimalDe(r[3]);
        l.DEBIT = data::decimalDe(r[4]);
        Resultado(l);
        linhas_.push_back(std::move(l));
    }
}

std::optional<Decimal> Anexo13A::referencia(const std::string& campo) const
{
    for (const auto& [c, v] : referencias_)
        if (c == campo) return v;
    return std::nullopt;
}

std::optional<Decimal> Anexo13A::saldoFinal(const std::string& grupo, const std::string& balco) const
{
    for (const auto& [chave, v] : saldosFinais_)
        if (chave.first == grupo && chave.second == balco) return v;
    return std::nullopt;
}

void Anexo13A::ajusta()
{
    // A balance that was not found counts as zero, so a missing group or account leaves the amount
    // as it is.
    const auto soma = [this](const std::vector<std::string>& grupos, std::initializer_list<const char*> contas) {
        Decimal total;
        for (const std::string& g : grupos)
            for (const char* c : contas) total = total + saldoFinal(g, c).value_or(Decimal());
        return total;
    };
    for (LinhaAnexo13A& l : linhas_) {
        // The first three digits of N3 decide the adjustment: 213000000 gives "213", whose
        // balances are those of groups 3 to 6 added together.
        const std::string conta = l.N3.substr(0, 3);
        if (const std::vector<std::string> grupos = GruposDaConta(conta); !grupos.empty()) {
            l.DEBIT = l.DEBIT - soma(grupos, {"896210200", "896220300"});
            l.CREDI = l.CREDI - soma(grupos, {"531700000", "532700000"});
        } else if (!l.N3.empty() && l.N3[0] == '3') {
            // Class 3 has one row, so the total is taken off once. The same holds for class 4
            // below.
            l.DEBIT = l.DEBIT - referencia("C38").value_or(Decimal());
        } else if (!l.N3.empty() && l.N3[0] == '4') {
            l.CREDI = l.CREDI - referencia("D39").value_or(Decimal()) - referencia("D40").value_or(Decimal());
        } else {
            // Other rows keep 'N' and the result leLinhas gave them.
            continue;
        }
        l.CALCULADO = 'S';
        // The amounts have changed, so the result is worked out again, and it may change sides:
        // debits of 100 against credits of 80 are an expense of 20, but with 50 off the debits
        // they become a revenue of 30.
        Resultado(l);
    }
}

// Adds up rows that were already netted one by one, so the total differs from all credits less all
// debits when some rows are expenses.
Decimal Anexo13A::receitas() const
{
    Decimal total;
    for (const LinhaAnexo13A& l : linhas_) total = total + l.RECEITA;
    return total;
}

Decimal Anexo13A::despesas() const
{
    Decimal total;
    for (const LinhaAnexo13A& l : linhas_) total = total + l.DESPESA;
    return total;
}

}  // namespace audesp
