/*
 * Checks the source and link columns of the revenue and expense lines against each other and
 * against the extra accounts in EXTRA, and returns the findings as text. Detalhe first copies
 * missing values between accounts and lines, then lists what is still empty or different, so the
 * repairs have to come before the lists that depend on them. The same methods serve both kinds of
 * line: a Linha supplies the table name and wording, and a ChecagemDeLista the condition and
 * heading. Checks tied to the state or the year are switched in executa, and the findings collect
 * in linhas_ in the order of the calls.
 */
#include "rules/VerificacoesDetalhe.h"

#include <string_view>

#include "common/Formatacao.h"
#include "common/Texto.h"
#include "data/ParametroKova.h"
#include "data/Valores.h"
#include "rules/TVerificacoesCadastro.h"

namespace audesp {

namespace {

using Linhas = std::vector<std::string>;

const char* const ColunasFonte[] = {"FONINDUSO", "FONGRUPO", "FONCODIGO", "FONRO"};
// The order is the order of the advice in solucao. Each name serves there both as a column and as
// the name of the table that lists its valid values, so an entry needs both to exist.
const char* const Atributos[] = {"VINGRUPO", "VINCODIGO", "FONINDUSO", "FONGRUPO", "FONCODIGO", "FONTE_STN", "FONRO"};
// Breaks lines inside a single finding; separate findings are separate list entries.
const std::string CrLf = "\r\n";

// The query must have selected coluna, because the index found is used as it stands.
std::string campo(const db::QueryResult& r, const std::vector<db::Value>& linha, std::string_view coluna)
{
    return data::textoDe(linha[static_cast<std::size_t>(data::indiceColuna(r, coluna))]);
}

// One emptiness or validity test that lista can run on either table. The condition refers to the
// table as A, and an OR in it has to stay inside parentheses, since lista appends a further AND
// condition behind it.
struct ChecagemDeLista {
    const char* condicao;
    const char* cabecalho;  // the revenue text; "receita" becomes "despesa" for the expense lines
};

const ChecagemDeLista L1{"A.FONINDUSO IS NULL AND (A.EXTRA = 'N' OR A.FICHA >= 9000)",
                         "As seguintes fichas de receita estão com a fonte iduso vazio !!!"};
const ChecagemDeLista L2{"(TRIM(A.FONGRUPO) = '' OR A.FONGRUPO IS NULL) AND (A.EXTRA = 'N' OR A.FICHA >= 9000)",
                         "As seguintes fichas de receita estão com a fonte grupo vazio !!!"};
const ChecagemDeLista L3{"(TRIM(A.FONCODIGO) = '' OR A.FONCODIGO IS NULL) AND (A.EXTRA = 'N' OR A.FICHA >= 9000)",
                         "As seguintes fichas de receita estão com a fonte código vazio !!!"};
const ChecagemDeLista L4{"A.FONRO IS NULL AND (A.EXTRA = 'N' OR A.FICHA >= 9000)",
                         "As seguintes fichas de receita estão com a fonte detalhada vazia !!!"};
const ChecagemDeLista L5{"(TRIM(A.VINGRUPO) = '' OR A.VINGRUPO IS NULL) AND (A.EXTRA = 'N' OR A.FICHA >= 9000)",
                         "As seguintes fichas de receita estão com a vínculo grupo vazio !!!"};
const ChecagemDeLista L6{"(TRIM(A.VINCODIGO) = '' OR A.VINCODIGO IS NULL) AND (A.EXTRA = 'N' OR A.FICHA >= 9000)",
                         "As seguintes fichas de receita estão com a vínculo código vazio !!!"};
// Unlike the conditions before it, this one is not limited to lines with EXTRA 'N' or FICHA from
// 9000 up; it applies to any line with that pair of values.
const ChecagemDeLista L7{"(TRIM(A.VINGRUPO) = '001' AND TRIM(A.VINCODIGO) = '001')",
                         "As seguintes fichas de receita estão com a vínculo 001 001. Este vínculo é inválido para o "
                         "AUDESP !!!"};

// The revenue lines (RECDIS, prefix REC_) or the expense lines (DESDIS, prefix DES_).
struct Linha {
    // The table name goes straight into the SQL text, which works because it comes from the two
    // constants below and not from data.
    const char* tabela;
    // Put before the line's columns in the SELECT, so that REC_FONRO from the line and FONRO from
    // the account can be told apart in one row.
    const char* prefixo;
    const char* tipo;    // "receita" / "despesa"
    const char* rotulo;  // "Ficha Rec. n.º " / "Ficha Desp. n.º "
};
const Linha Receitas{"RECDIS", "REC_", "receita", "Ficha Rec. n.º "};
const Linha Despesas{"DESDIS", "DES_", "despesa", "Ficha Desp. n.º "};

class Detalhe {
public:
    explicit Detalhe(TVerificacoesCadastro& v) : v_(v) {}

    Linhas executa()
    {
        // For RO the parameter is not even read, because the first operand already decides. In the
        // other states HABIL_FONRO must be 'S'.
        const bool sincronizaFonro = v_.UF == "RO" || ParametroKova(v_.Conexao, v_.FDB, "CONTAS", "HABIL_FONRO") == "S";
        // The revenue pass comes first and so has precedence: a column it fills is no longer empty
        // when the expense pass runs its own query.
        if (preencheLacunas(Receitas)) preencheLacunas(Despesas);
        for (const Linha& l : {Receitas, Despesas}) {
            for (const ChecagemDeLista* c : {&L1, &L2, &L3}) lista(l, *c);
            // Must run before L4 and divergencias, so that a FONRO that can be copied from the
            // other side is neither listed as empty nor reported as different.
            if (sincronizaFonro) sincronizaFonroDe(l);
            if (v_.UF == "RO") lista(l, L4);
            lista(l, L5);
            lista(l, L6);
            if (v_.UF == "SP") lista(l, L7);
            divergencias(l);
        }
        if (StrToInt(v_.Mexer) >= 2019) fontesStn();
        // Applies from exercise 2023 on in all states but MT and MG.
        if (v_.UF != "MT" && v_.UF != "MG" && StrToInt(v_.Mexer) >= 2023) superavitFinanceiro();
        return std::move(linhas_);
    }

private:
    std::string filtro(std::string_view alias) const { return v_.RetornaFiltroDB(alias, "AND"); }
    db::QueryResult consulta(const std::string& sql, const db::Params& p = {}) { return v_.Conexao.query(sql, p); }
    // Sets one column of the account identified by entity and number. The column name is pasted
    // into the statement, so it must come from the fixed names in this code, while the values are
    // bound.
    void alteraExtra(const char* coluna, const std::string& valor, const std::string& empresa, const std::string& extra)
    {
        v_.Conexao.execute(std::string("UPDATE EXTRA SET ") + coluna + " = :V WHERE EMPRESA = :E AND EXTRA = :X " +
                               filtro(""),
                           db::Params{{"V", valor}, {"E", empresa}, {"X", extra}});
    }

    // Fills every empty source column of an extra account from a linked line; false when no account
    // lacking a source has a linked line that could fill it.
    bool preencheLacunas(const Linha& l)
    {
        std::string sql = "SELECT A.EMPRESA, A.EXTRA";
        for (const char* c : ColunasFonte) sql += std::string(", A.") + c;
        for (const char* c : ColunasFonte) sql += std::string(", B.") + c + " AS " + l.prefixo + c;
        // The conditions on B drop accounts that have no linked line, in spite of the left join.
        // FONRO alone does not select an account; it is filled along with the others when one of
        // the other three is missing.
        sql += std::string(" FROM EXTRA A LEFT JOIN ") + l.tabela +
               " B ON B.EMPRESA = A.EMPRESA AND B.FICHA_EXTRA = A.EXTRA AND A.DB IS NOT DISTINCT FROM B.DB WHERE "
               "((A.FONINDUSO IS NULL) OR (TRIM(A.FONGRUPO) = '' OR A.FONGRUPO IS NULL) OR (TRIM(A.FONCODIGO) = '' OR "
               "A.FONCODIGO IS NULL))  AND ((B.FONINDUSO IS NOT NULL) OR (TRIM(B.FONGRUPO) <> '' AND B.FONGRUPO IS NOT "
               "NULL) OR (TRIM(B.FONCODIGO) <> '' AND B.FONCODIGO IS NOT NULL)) " +
               filtro("A") + " ORDER BY A.EMPRESA, A.EXTRA, B.FICHA";
        const auto r = consulta(sql);
        for (const auto& linha : r.rows)
            for (const char* c : ColunasFonte) {
                const std::string daLinha = campo(r, linha, std::string(l.prefixo) + c);
                if (Trim(campo(r, linha, c)).empty() && !Trim(daLinha).empty())
                    alteraExtra(c, daLinha, campo(r, linha, "EMPRESA"), campo(r, linha, "EXTRA"));
            }
        return !r.rows.empty();
    }

    void lista(const Linha& l, const ChecagemDeLista& c)
    {
        const auto r = consulta(std::string("SELECT A.EMPRESA, A.FICHA FROM ") + l.tabela + " A WHERE " + c.condicao +
                                " " + filtro("A") + " ORDER BY A.FICHA");
        if (r.rows.empty()) return;
        std::string cabecalho = c.cabecalho;
        // Turns the revenue heading into the one for the line type, 7 being the length of
        // "receita". A heading must contain that word: otherwise find returns npos and replace
        // throws.
        cabecalho.replace(cabecalho.find("receita"), 7, l.tipo);
        linhas_.push_back(cabecalho);
        for (const auto& linha : r.rows)
            linhas_.push_back("Ficha n.º " + campo(r, linha, "FICHA") + " --- Entidade: " + campo(r, linha, "EMPRESA"));
    }

    // Copies FONRO to whichever side lacks it. The query returns pairs where exactly one side is
    // NULL, and its test on B.EXTRA and B.FICHA also removes accounts without a linked line, since
    // all their B columns are NULL.
    void sincronizaFonroDe(const Linha& l)
    {
        const std::string daLinha = std::string(l.prefixo) + "FONRO";
        const auto r = consulta(std::string("SELECT A.EMPRESA, A.EXTRA, A.FONRO, B.FONRO AS ") + daLinha +
                                " FROM EXTRA A LEFT JOIN " + l.tabela +
                                " B ON B.EMPRESA = A.EMPRESA AND B.FICHA_EXTRA = A.EXTRA AND B.DB IS NOT DISTINCT FROM "
                                "A.DB WHERE ((A.FONRO IS NULL AND B.FONRO IS NOT NULL) OR (A.FONRO IS NOT NULL AND "
                                "B.FONRO IS NULL))  AND (B.EXTRA = 'N' OR B.FICHA >= 9000) " +
                                filtro("A"));
        for (const auto& linha : r.rows) {
            const std::string conta = campo(r, linha, "FONRO"), ficha = campo(r, linha, daLinha);
            const std::string empresa = campo(r, linha, "EMPRESA"), extra = campo(r, linha, "EXTRA");
            // NULL and blank text are treated alike here, so a pair of NULL and spaces passes the
            // query but gives no copy in either direction.
            if (Trim(conta).empty() && !Trim(ficha).empty())
                alteraExtra("FONRO", ficha, empresa, extra);
            else if (!Trim(conta).empty() && Trim(ficha).empty())
                v_.Conexao.execute(std::string("UPDATE ") + l.tabela +
                                       " SET FONRO = :V WHERE EMPRESA = :E AND FICHA_EXTRA = :X " + filtro(""),
                                   db::Params{{"V", conta}, {"E", empresa}, {"X", extra}});
        }
    }

    // Lists the lines from FICHA 9000 up whose columns differ from those of their extra account,
    // each with advice from solucao. That method runs one query per attribute, so seven more for
    // each line found.
    void divergencias(const Linha& l)
    {
        std::string diferente;
        for (const char* c : {"VINGRUPO", "VINCODIGO", "FONGRUPO", "FONCODIGO", "FONTE_STN"})
            diferente += std::string(diferente.empty() ? "" : " OR ") + "A." + c + " <> B." + c;
        // For these two columns a NULL on one side only counts as a difference, which a plain
        // comparison would miss: NULL against '0' becomes '-1' against '0' and is reported, while
        // NULL on both sides is equal. The five columns above are compared directly, so a NULL
        // there reports nothing.
        for (const char* c : {"FONINDUSO", "FONRO"})
            diferente += std::string(" OR COALESCE(A.") + c + ", '-1') <> COALESCE(B." + c + ", '-1')";
        const auto r =
            consulta(std::string("SELECT A.EMPRESA, A.FICHA, A.FICHA_EXTRA FROM ") + l.tabela +
                     " A INNER JOIN EXTRA B ON B.EMPRESA = A.EMPRESA AND B.EXTRA = A.FICHA_EXTRA AND B.DB IS "
                     "NOT DISTINCT FROM A.DB WHERE A.FICHA >= 9000 AND (" +
                     diferente + ") " + filtro("A") + " ORDER BY A.FICHA");
        if (r.rows.empty()) return;
        linhas_.push_back(std::string("Existe(m) divergência(s) entre vínculo ou fonte de recurso para as seguintes "
                                      "fichas de ") +
                          l.tipo + " !!!");
        for (const auto& linha : r.rows) {
            const std::string ficha = campo(r, linha, "FICHA"), extra = campo(r, linha, "FICHA_EXTRA");
            linhas_.push_back(l.rotulo + ficha + " --- Ficha Extra: " + extra +
                              " --- Entidade: " + campo(r, linha, "EMPRESA") + "  " + CrLf + solucao(ficha, extra));
        }
    }

    // The advice for one line whose sources disagree with its extra account (read from the expense
    // lines, as the suite's screens keep them).
    std::string solucao(const std::string& ficha, const std::string& fichaExtra)
    {
        std::string texto;
        // For each attribute the query puts three values side by side: A from the line, B from the
        // extra account and C from the table of valid values, where NULL means no such entry.
        // VINCODIGO is looked up together with its VINGRUPO, because the code is matched within
        // its group.
        for (const std::string x : Atributos) {
            const bool grupo = x == "VINGRUPO";
            // For VINGRUPO the inner joins return no row when the account or the table entry is
            // missing, and the attribute is then passed over. The other attributes use left joins,
            // so the gap arrives as an empty value that the branches below can name.
            const std::string juncao = grupo ? " INNER JOIN " : " LEFT JOIN ";
            const std::string registro =
                x == "VINCODIGO" ? "V.VINGRUPO = A.VINGRUPO AND V.VINCODIGO = A.VINCODIGO" : "V." + x + " = A." + x;
            const auto r =
                consulta(std::string("SELECT ") + (grupo ? "" : "DISTINCT ") + "A.FICHA, A." + x + " AS A, B." + x +
                             " AS B, V." + x + " AS C FROM DESDIS A" + juncao +
                             "EXTRA B ON B.EMPRESA = A.EMPRESA AND B.EXTRA = A.FICHA_EXTRA AND B.DB IS NOT "
                             "DISTINCT FROM A.DB" +
                             juncao + x + " V ON " + registro +
                             " AND V.DB IS NOT DISTINCT FROM A.DB WHERE (A.FICHA = :F OR B.EXTRA = :X) " + filtro("A"),
                         db::Params{{"F", ficha}, {"X", fichaExtra}});
            if (r.rows.empty()) continue;
            // Added once, with the first attribute that returns a row, even if the values turn out
            // to agree.
            if (texto.empty()) texto = "Solução Ficha Desp. n° " + ficha + " - ";
            const auto& p = r.rows.front();
            const std::string a = data::textoDe(p[1]), b = data::textoDe(p[2]), c = data::textoDe(p[3]);
            // The tests run from the most basic gap to the last, and only the first that applies
            // is written. With 001 on the line, 002 on the account and 001 in the table, the text
            // is the one about disagreement; with an empty account value it would be the advice to
            // fill that in.
            if (a.empty())
                texto += "Informe o " + x +
                         " nos dados da Ficha, em: menu Despesa -> 5 - Fichas de Despesa -> 1 - "
                         "Manutenção de Ficha " +
                         CrLf;
            else if (b.empty())
                texto += "Informe o " + x +
                         " nos dados da Ficha Extra, em: menu Despesa -> 5 - Fichas de Despesa -> "
                         "3 - Ficha Extra - Manutenção" +
                         CrLf;
            else if (c.empty())
                texto += "O " + x +
                         " informado nas Ficha não existe em: menu Cadastros Auxiliares -> 6 - Vínculos "
                         "(Código de Aplicação)" +
                         CrLf;
            else if (a != b)
                texto += "Verrifique, os dados do " + x + " da Ficha e da Ficha Extra, os mesmo estão em desacordo. " +
                         x + " Ficha: " + a + ", Ficha Extra: " + b + CrLf;
        }
        return texto;
    }

    // Same pattern as lista, for queries that bring their own SQL and heading. The query must
    // select EMPRESA and the column named in coluna, since both are read for every row.
    void listaSimples(const std::string& sql, std::initializer_list<const char*> cabecalho, const char* rotulo,
                      const char* coluna)
    {
        const auto r = consulta(sql);
        if (r.rows.empty()) return;
        for (const char* c : cabecalho) linhas_.emplace_back(c);
        for (const auto& linha : r.rows)
            linhas_.push_back(rotulo + campo(r, linha, coluna) + " --- Entidade: " + campo(r, linha, "EMPRESA"));
    }

    void fontesStn()
    {
        // Shared by the four queries, so the table that holds FONTE_STN must be called A in each
        // of them.
        const std::string vazia = "(TRIM(A.FONTE_STN) = '' OR A.FONTE_STN IS NULL)";
        listaSimples("SELECT A.EMPRESA, A.EXTRA FROM EXTRA A WHERE " + vazia +
                         " AND (SUBSTRING(A.BALCO FROM 1 FOR 4) NOT IN ('3211')) " + filtro("A") + " ORDER BY A.EXTRA",
                     {"As seguintes Fichas Extras estão com a Fonte STN vazia!!! "}, "Extra n.º ", "EXTRA");
        listaSimples("SELECT A.EMPRESA, A.FICHA FROM RECDIS A WHERE " + vazia + " " + filtro("A") + " ORDER BY A.FICHA",
                     {"As seguintes Fichas Extras de Receitas estão com a Fonte STN vazia!!! "}, "Ficha n.º ", "FICHA");
        listaSimples("SELECT A.EMPRESA, A.FICHA FROM DESDIS A WHERE " + vazia +
                         " AND (A.EXTRA = 'S' AND SUBSTRING(A.BALCO FROM 1 FOR 4) NOT IN ('3211')) " + filtro("A") +
                         " ORDER BY A.FICHA",
                     {"As seguintes Fichas Extras de Despesas estão com a Fonte STN vazia!!! "}, "Ficha n.º ", "FICHA");
        // An account can have several details without a source; DISTINCT reduces them to one line
        // per entity and account.
        listaSimples(
            "SELECT DISTINCT B.EMPRESA, A.CONTA FROM DESCON_DETALHE A INNER JOIN DESCON B ON B.PK_DESCON = "
            "A.FK_DESCON WHERE " +
                vazia + " ORDER BY 1, 2",
            {"Detalhamentos de Contas Bancárias estão com a Fonte STN vazia!!! ",
             "Solução: Informe a Fonte STN para o Detalhamento da Conta através do cadastro de Conta Bancária."},
            "Conta n.º ", "CONTA");
    }

    // Either the detail itself or its CONPLA_TCE account having 'P' is enough to be listed. The
    // inner join on that account means a detail whose BALCO_TCE has no entry there is left out,
    // whatever its own ISF says.
    void superavitFinanceiro()
    {
        const auto r =
            consulta("SELECT DD.CONTA, DD.CONTADNUM FROM DESCON_DETALHE DD INNER JOIN DESCON D ON "
                     "D.PK_DESCON = DD.FK_DESCON INNER JOIN CONPLA_TCE CT ON CT.BALCO = DD.BALCO_TCE AND CT.DB "
                     "IS NOT DISTINCT FROM DD.DB WHERE (DD.ISF = 'P' OR CT.IDENTIFICADOR_SUP_FINAN = 'P') AND "
                     "DD.BALCO_KOVA LIKE '3114%' ORDER BY DD.CONTA, DD.CONTADNUM");
        if (r.rows.empty()) return;
        linhas_.emplace_back("ERRO: Existe Detalhamento de Aplicação Financeira (Conta Bancária) ou sua Conta Contábil "
                             "com \"Identificador Superávit Financeiro\" igual a \"P\" ");
        linhas_.emplace_back("A partir de 2023 não é mais permitido!");
        for (const auto& linha : r.rows)
            linhas_.push_back("Conta Bancária n.º " + campo(r, linha, "CONTA") +
                              " --- Detalhamento Número: " + campo(r, linha, "CONTADNUM"));
    }

    TVerificacoesCadastro& v_;
    Linhas linhas_;
};

}  // namespace

std::vector<std::string> VerificacoesDesconDetalhe(TVerificacoesCadastro& v)
{
    // Closes the connections when the function is left, by return or by exception. It is declared
    // before the Detalhe is created, so the checks are over and their result is built when it
    // runs.
    struct Fecha {
        TVerificacoesCadastro& v;
        ~Fecha() { v.FechaConexoes(); }
    } fecha{v};
    return Detalhe(v).executa();
}

// Because the call ends by closing the instance's connections, a caller that goes on using the
// instance must not count on them being open.
std::vector<std::string> TVerificacoesCadastro::VERIFICACOES_DESCON_DETALHE()
{
    return VerificacoesDesconDetalhe(*this);
}

}  // namespace audesp
