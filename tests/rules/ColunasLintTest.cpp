// Every row of the column-set and matrix files, checked as the database sees it: the years of a key
// never overlap for a mode, every key column is a diary column (or a balances column), every named
// item is declared, and every text is prepared by Firebird inside the query it is meant for.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common/TabelaDeDados.h"
#include "common/Texto.h"
#include "data/Valores.h"
#include "rules/CamposMSC.h"
#include "rules/ColunasContaCorrente.h"
#include "rules/ColunasTestSupport.h"
#include "support/BancoDeTeste.h"

namespace audesp::teste {
namespace {

// Asks Firebird's own catalogue. Field names are stored there padded with blanks, hence the TRIM,
// and unquoted names are stored in capitals, so both arguments have to come in capitals. An
// unknown table gives false, the same as an unknown column.
bool temColuna(db::Connection& c, const std::string& tabela, const std::string& coluna)
{
    return !c.query("SELECT 1 FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = :T AND TRIM(RDB$FIELD_NAME) = :C",
                    db::Params{{"T", tabela}, {"C", coluna}})
                .rows.empty();
}

// Adds a column the schema may come to hold itself: a column that exists is left as it is.
void garanteColuna(db::Connection& c, const std::string& tabela, const std::string& definicao)
{
    // The name is the text up to the first blank: "CA_COMPLETO VARCHAR(20)" gives CA_COMPLETO.
    const std::string nome = definicao.substr(0, definicao.find(' '));
    // Adding a column that exists is an error in Firebird, so the catalogue is asked first. Table
    // and column names cannot be bound as parameters, which is why the statement is joined from
    // text.
    if (!temColuna(c, tabela, nome)) c.execute("ALTER TABLE " + tabela + " ADD " + definicao);
}

// The test database with the diary and chart columns that the column sets name and db/schema lacks,
// the tables that the members and the matrix pieces name, and a balances table for the alias A.
void preparaTabelasNomeadas(db::Connection& c)
{
    // Each entry is a name, one blank and the rest of the definition, the form garanteColuna cuts
    // apart. The tests of this fixture prepare statements and insert no diary rows, so the name
    // and a type that suits the expressions matter more than the exact width.
    const char* const colunasDoDiario[] = {"CA_COMPLETO VARCHAR(20)",
                                           "CONTR_GESTAO VARCHAR(20)",
                                           "ANO_CONTR_GESTAO VARCHAR(4)",
                                           "CDACAO VARCHAR(4)",
                                           "TIPO_MOV VARCHAR(10)",
                                           "TIPO_RECURSO VARCHAR(10)",
                                           "DIVIDACONSOLIDADA VARCHAR(10)",
                                           "COMPFR_STN VARCHAR(4)",
                                           "CONTA_TIPO VARCHAR(2)",
                                           "EXERC_COMPET VARCHAR(4)",
                                           "SUBDESDOBRO VARCHAR(2)",
                                           "GRUPO_PAT VARCHAR(10)",
                                           "CHAPA_PAT VARCHAR(20)",
                                           "CONTRATO_ADIT VARCHAR(20)",
                                           "CONTRATO_ADIT_ANO VARCHAR(4)",
                                           "CONVENIO_ADIT VARCHAR(20)",
                                           "CONVENIO_ADIT_ANO VARCHAR(4)",
                                           "DOC_FIN VARCHAR(20)",
                                           "DOC_FIN_TIPO VARCHAR(2)",
                                           "ORDPGSEQ INTEGER",
                                           "OBRA_NUMERO VARCHAR(20)",
                                           "OBRA_ANO VARCHAR(4)",
                                           "CONTRATO_XML VARCHAR(20)",
                                           "CODDIVIDA_FUNDADA VARCHAR(20)",
                                           "DECRETO VARCHAR(20)",
                                           "DECRETO_TIPOALT VARCHAR(2)",
                                           "DECRETO_DATA DATE",
                                           "TIPO_ALTERACAO_LOA VARCHAR(2)",
                                           "NDOC_TIPO VARCHAR(2)",
                                           "TIPO_MSC VARCHAR(2)",
                                           "EVTCE VARCHAR(10)",
                                           "HISTOTCE VARCHAR(10)",
                                           "DESALD VARCHAR(20)",
                                           "DTREF DATE",
                                           "TIPO VARCHAR(10)",
                                           "ATO_DATA DATE",
                                           "DIVIDA VARCHAR(20)",
                                           "CONVENIO VARCHAR(20)",
                                           "NUMLIQ VARCHAR(12)",
                                           "VENCIMENTO DATE",
                                           "ESTORNO VARCHAR(1)",
                                           "NDOCA VARCHAR(12)",
                                           "PKEMP BIGINT"};
    for (const char* coluna : colunasDoDiario) garanteColuna(c, "CONDIA_TCE", coluna);
    garanteColuna(c, "FONGRUPO", "FONGRUPOTCE VARCHAR(10)");
    garanteColuna(c, "VINCODIGO", "VINCODIGO_TCE VARCHAR(10)");
    garanteColuna(c, "RECDIS", "COD_TCE VARCHAR(20)");
    garanteColuna(c, "TABCATEC", "CONTA_MATRIZ VARCHAR(30)");
    // Unlike the calls above, these statements do not ask whether the column or table exists: one
    // that db/schema already holds makes the script fail. SET TERM changes the terminator so that
    // the semicolons inside the procedure do not cut it short, and SUSPEND lets PEGA_NUMERO be
    // read like a table. Its body returns the code it gets, which is enough for preparing. The
    // columns of SALDOS_MSC are also the list against which the matrix keys are checked, so a
    // column added here widens what that test accepts.
    c.executeScript(R"(
ALTER TABLE CONPLA_TCE ADD CONTA_MATRIZ VARCHAR(30);
ALTER TABLE TABUNIDADE ADD CODTCE VARCHAR(10);
ALTER TABLE RECTAB ADD CODRENUMERO VARCHAR(20);
ALTER TABLE RECTAB ADD CODRE_ORIGEM VARCHAR(20);
ALTER TABLE RECTAB ADD VALIDO CHAR(1);
ALTER TABLE RECTAB ADD CONTA_MATRIZ VARCHAR(30);
CREATE TABLE DF_CONTR (AUDESP_NUMERO VARCHAR(20), CODTIP VARCHAR(2), NOME VARCHAR(150));
CREATE TABLE DF_CONC (NOME VARCHAR(150));
CREATE TABLE TABFUNCAOSUBFUNCAO (FUNCAO VARCHAR(2), SUBFUNCAO VARCHAR(3), CONTA_MATRIZ VARCHAR(30));
CREATE TABLE RECORC_DEDUCOES (CODRE VARCHAR(30), COD_TCE VARCHAR(20));
CREATE TABLE STN_SQL (ANEXO VARCHAR(10), ITEM INTEGER, BALCO VARCHAR(21), EXERCICIO VARCHAR(4));
CREATE TABLE SALDOS_MSC (UG INTEGER, BALCO VARCHAR(21), ISF CHAR(1), CODRE VARCHAR(20), FONTE_STN VARCHAR(10),
    COMPFR_STN VARCHAR(4), CDCATEC VARCHAR(20), CDCATEC_STN VARCHAR(20), CDFUNCAO VARCHAR(2), CDSUBFUNCAO VARCHAR(3),
    TIPO_MSC VARCHAR(2), ANO_DOC VARCHAR(4), FONRO VARCHAR(10), NDOC VARCHAR(12));
SET TERM ^ ;
CREATE PROCEDURE PEGA_NUMERO (CODIGO VARCHAR(30)) RETURNS (NUMERO VARCHAR(30))
AS
BEGIN
    NUMERO = CODIGO;
    SUSPEND;
END^
SET TERM ; ^
)");
}

// Reads the column names once into a set, so that the tests can look names up without a query for
// each. A table that does not exist gives an empty set, and each lookup in it then fails.
std::set<std::string> colunasDe(db::Connection& c, const std::string& tabela)
{
    std::set<std::string> nomes;
    for (const auto& l : c.query("SELECT TRIM(RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = :T",
                                 db::Params{{"T", tabela}})
                             .rows)
        nomes.insert(data::textoDe(l[0]));
    return nomes;
}

// Whether a text has a comma outside parentheses: a list of grouping columns, not one expression.
bool listaDeColunas(const std::string& texto)
{
    // Counts open parentheses, and a comma matters just at depth 0. "UG||COALESCE(ISF, X)" has its
    // comma at depth 1 and gives false; "UG, COALESCE(ISF, X)" meets one at depth 0 and gives
    // true.
    int profundidade = 0;
    for (char ch : texto) {
        if (ch == '(') ++profundidade;
        if (ch == ')') --profundidade;
        if (ch == ',' && profundidade == 0) return true;
    }
    return false;
}

// Raising the text to capitals finds the keyword in whatever case it is written. The blank belongs
// to the search, so a name that merely starts with SELECT does not count.
bool temSubconsulta(const std::string& texto) { return Maiusculas(texto).find("SELECT ") != std::string::npos; }

// Two rows clash only when they share a key, a mode and a year at once; differing in one of the
// three is enough to keep them apart.
bool seSobrepoem(const LinhaDeColunas& a, const LinhaDeColunas& b)
{
    // A row without keys serves any key, so it shares one with whatever row it is compared to.
    const bool chave = a.chaves.empty() || b.chaves.empty() ||
                       std::any_of(a.chaves.begin(), a.chaves.end(), [&](unsigned k) { return b.serveChave(k); });
    const bool modo = std::any_of(a.modos.begin(), a.modos.end(), [&](const std::string& m) { return b.serveModo(m); });
    // Both bounds are inclusive and a missing one leaves that side open. A row until 2017 and one
    // from 2018 do not meet, because 2018 <= 2017 is false; with 2018 on both sides they share
    // that year.
    const bool anos = (!a.ate || !b.desde || *b.desde <= *a.ate) && (!b.ate || !a.desde || *a.desde <= *b.ate);
    return chave && modo && anos;
}

// Starting j at i + 1 compares each pair once and no row with itself: 4 rows make 6 pairs. EXPECT
// lets the loop go on, so one run reports each clash, with the row numbers to look up in the data.
void semSobreposicao(const TabelaDeColunas& t)
{
    const auto& l = t.linhas();
    for (std::size_t i = 0; i < l.size(); ++i)
        for (std::size_t j = i + 1; j < l.size(); ++j)
            EXPECT_FALSE(seSobrepoem(l[i], l[j]))
                << t.arquivo() << ": as linhas de dados " << l[i].numero << " e " << l[j].numero << " se sobrepõem";
}

// Every year a row of the table can be asked for: its bounds and the years on either side.
std::vector<std::string> anosDe(const TabelaDeColunas& t)
{
    // The two fixed years give a table without bounds something to run with, and reach well before
    // and after the usual ones. A bound of 2018 adds 2017, 2018 and 2019, which makes 2010, 2017,
    // 2018, 2019 and 2030. The set drops the repeats that arise when one row ends in the year
    // before the next begins.
    std::set<int> anos = {2010, 2030};
    for (const LinhaDeColunas& l : t.linhas())
        for (const std::optional<int>& limite : {l.desde, l.ate})
            if (limite) anos.insert({*limite - 1, *limite, *limite + 1});
    std::vector<std::string> saida;
    for (int ano : anos) saida.push_back(std::to_string(ano));
    return saida;
}

// Holds the prepared test database and the column names of the diary and of the balances table,
// together with the helpers that build a query around a piece of text and have the server check
// it.
class LintColunas : public BancoDeTeste {
protected:
    void SetUp() override
    {
        BancoDeTeste::SetUp();
        preparaTabelasNomeadas(conexao());
        // Read after the missing columns have been added; taken earlier, the sets would lack them
        // and correct names would be reported as unknown.
        diario_ = colunasDe(conexao(), "CONDIA_TCE");
        saldos_ = colunasDe(conexao(), "SALDOS_MSC");
    }
    // Preparing makes Firebird check syntax, names and types without running the statement, so
    // empty tables are enough. The error becomes a test failure with the place, the SQL and the
    // server's message, and the loops carry on with the next text.
    void preparado(const std::string& sql, const std::string& onde)
    {
        try {
            conexao().prepare(sql);
        } catch (const std::exception& e) {
            ADD_FAILURE() << onde << "\n" << sql << "\n" << e.what();
        }
    }
    // Joins the tables a member names on a condition that is never true. Their columns can then be
    // resolved in the statement, while no real join condition has to be known here.
    static std::string origem(const MembroColunas& m)
    {
        std::string s = " FROM CONDIA_TCE INNER JOIN CONPLA_TCE ON CONPLA_TCE.BALCO = CONDIA_TCE.BALCO";
        for (const std::string& t : m.tabelas) s += " LEFT JOIN " + t + " ON 1 = 0";
        return s;
    }
    // Puts the text in the kind of query its mode is meant for. A plain select text is prepared
    // alone; a grouping text is prepared both as a selected value and in GROUP BY.
    void textoPreparado(const MembroColunas& m, const std::string& modo, const std::string& texto,
                        const std::string& onde)
    {
        if (FormaDoModo(modo) == FormaDoItem::Agrupamento && temSubconsulta(texto)) {
            // Firebird does not match a subquery of the select list with the same one in GROUP BY:
            // the code is prepared as a selected value and as a grouping apart.
            preparado("SELECT " + texto + origem(m), onde);
            // COUNT(*) alone in the select list makes this a valid grouped query without repeating
            // the subquery there.
            preparado("SELECT COUNT(*)" + origem(m) + " GROUP BY " + texto, onde);
        } else if (FormaDoModo(modo) == FormaDoItem::Agrupamento)
            preparado("SELECT " + texto + ", COUNT(*)" + origem(m) + " GROUP BY " + texto, onde);
        else
            preparado("SELECT " + texto + origem(m), onde);
    }
    std::set<std::string> diario_;
    std::set<std::string> saldos_;
};

TEST_F(LintColunas, MembrosDeclaradosTemArquivoECadaArquivoUmMembro)
{
    // Checked in both directions: a member without a data file would fail when its table is read,
    // and a file that is not declared would never be used.
    const std::vector<MembroColunas> membros = MembrosColunas();
    const std::vector<std::string_view> nomes = NomesDosDadosEmbutidos();
    for (const MembroColunas& m : membros)
        EXPECT_NE(std::find(nomes.begin(), nomes.end(), m.arquivo()), nomes.end()) << m.arquivo();
    for (std::string_view nome : nomes) {
        // The prefix has 11 characters, the length passed to substr. colunas_cc_membros is the
        // list of the members, not one of them, so it is left out.
        if (nome.substr(0, 11) != "colunas_cc_" || nome == "colunas_cc_membros") continue;
        EXPECT_TRUE(
            std::any_of(membros.begin(), membros.end(), [&](const MembroColunas& m) { return m.arquivo() == nome; }))
            << nome << " não é membro de colunas_cc_membros";
    }
    // States without a member need the one with an empty state; a second one would leave the
    // choice between them open.
    EXPECT_EQ(std::count_if(membros.begin(), membros.end(), [](const MembroColunas& m) { return m.uf.empty(); }), 1);
}

TEST_F(LintColunas, LinhasDosMembros)
{
    for (const MembroColunas& m : MembrosColunas()) {
        const TabelaDeColunas t = m.tabela();
        semSobreposicao(t);
        for (const LinhaDeColunas& l : t.linhas()) {
            // Year bounds in a row of such a member could not be honoured, since the year is not
            // looked at when the row is chosen.
            if (m.leitura == LeituraDoAno::Nunca) {
                EXPECT_FALSE(l.dependeDoAno())
                    << t.arquivo() << ", linha de dados " << l.numero << ": o membro nunca lê o ano";
            }
            for (const std::string& modo : l.modos) {
                const std::string onde =
                    t.arquivo() + ", linha de dados " + std::to_string(l.numero) + ", modo " + modo;
                // Rows given as a whole text have no item names to look up; their text is checked
                // further down by preparing it.
                if (!l.texto)
                    for (const std::string& nome : l.itens) {
                        // Catalogue names are in capitals, so the item is raised for this lookup,
                        // while itemDeclarado gets it as the row writes it. An empty name is
                        // accepted only in the modes whose form is Nome.
                        const bool coluna = diario_.count(Maiusculas(nome)) > 0;
                        if (nome.empty())
                            EXPECT_EQ(FormaDoModo(modo), FormaDoItem::Nome) << onde << ": nome vazio fora das chaves";
                        else if (FormaDoModo(modo) == FormaDoItem::Nome)
                            EXPECT_TRUE(coluna || t.itemDeclarado(nome))
                                << onde << ": " << nome << " não é coluna de CONDIA_TCE nem item declarado";
                        else
                            EXPECT_TRUE(coluna || t.itemDeclarado(nome)) << onde << ": " << nome;
                    }
                // The filter becomes part of the SQL, so a text may prepare with one and not with
                // another; each is tried.
                for (const char* filtro : FiltrosFonte) {
                    // The callback supplies the value for a marker in the text. FILTRO_FONTE is
                    // the one name expected, so a mistyped marker in the data shows up here.
                    const ConjuntoDeColunas v = t.Valor(l, modo, [&](std::string_view marcador) {
                        EXPECT_EQ(marcador, "FILTRO_FONTE") << onde;
                        return std::string(filtro);
                    });
                    // Lists of names are not SQL and were checked above. A blank text would leave
                    // SELECT with nothing to select and fail for no useful reason.
                    if (v.ehTexto() && !Trim(v.texto()).empty()) textoPreparado(m, modo, v.texto(), onde);
                }
            }
        }
    }
}

// A select list with its grouping text as GROUP BY, for every type and year of the member.
TEST_F(LintColunas, SelecaoComSeuAgrupamento)
{
    // Each select mode stands with the grouping mode that belongs to it.
    const std::pair<const char*, const char*> pares[] = {{"S", "G"}, {"TCES", "TCEG"}};
    for (const MembroColunas& m : MembrosColunas()) {
        const TabelaDeColunas t = m.tabela();
        // Rows without keys add no type to the set, so they are reached through 0 and 999, which
        // are tried even if no row names them.
        std::set<unsigned> tipos = {0, 999};
        for (const LinhaDeColunas& l : t.linhas()) tipos.insert(l.chaves.begin(), l.chaves.end());
        for (const std::string& ano : anosDe(t))
            for (unsigned tipo : tipos)
                for (const auto& [selecao, agrupamento] : pares) {
                    // The default member has no state of its own, so MA stands in for it;
                    // ColunasContaCorrenteTest pins MA to the member "padrao".
                    EntradaColunas e = Entrada(m.uf.empty() ? "MA" : m.uf, ano, FiltrosFonte[2]);
                    const ConjuntoDeColunas s = MontaCamposContaCorrente(e, tipo, selecao);
                    const ConjuntoDeColunas g = MontaCamposContaCorrente(e, tipo, agrupamento);
                    // A grouping made of one joined expression cannot serve as GROUP BY for a list
                    // of separate columns. The default set is such a case:
                    // UG||BALCO||COALESCE(...) has its one comma inside the parentheses, so the
                    // pair is skipped.
                    if (!s.ehTexto() || !g.ehTexto() || !listaDeColunas(g.texto())) continue;
                    preparado("SELECT " + s.texto() + origem(m) + " GROUP BY " + g.texto(),
                              m.arquivo() + " " + ano + " tipo " + std::to_string(tipo) + " " + selecao);
                }
    }
}

TEST_F(LintColunas, PecasDaMatriz)
{
    for (const char* funcao : {"MSC", "MSCFONRO"}) {
        const TabelaDeColunas t = TabelaMSC(funcao);
        semSobreposicao(t);
        for (const LinhaDeColunas& l : t.linhas())
            for (const std::string& modo : l.modos)
                for (const std::string& nome : l.itens) {
                    const std::string onde = t.arquivo() + ", linha de dados " + std::to_string(l.numero);
                    // Mode A names columns of the balances table directly, and without raising
                    // them to capitals, so the data must hold them in capitals. The other modes
                    // name items that the table itself has to declare.
                    if (modo == "A")
                        EXPECT_TRUE(saldos_.count(nome) > 0) << onde << ": " << nome;
                    else
                        EXPECT_TRUE(t.itemDeclarado(nome)) << onde << ": " << nome;
                }
    }
    // Revenue state and client state are separate inputs, set one by one on the entry below; the
    // pairs tried here have both equal.
    struct Estados {
        const char* receita;
        const char* cliente;
    };
    const Estados estados[] = {{"SP", "SP"}, {"PB", "PB"}, {"PA", "PA"}, {"MS", "MS"}};
    // Runs 8 years, 4 level counts, 4 states, 11 sets and both functions: 8 x 4 x 4 x 11 x 2 =
    // 2816 combinations, less those skipped for having no select piece.
    for (const char* ano : {"2016", "2017", "2018", "2019", "2020", "2021", "2022", "2025"})
        for (int niveis = 8; niveis <= 11; ++niveis)
            for (const Estados& uf : estados)
                for (unsigned conjunto = 0; conjunto <= 10; ++conjunto)
                    for (const bool fonro : {false, true}) {
                        // The plan state stays SP throughout; what varies is the year, the revenue
                        // and client states and the number of levels.
                        EntradaColunas e = Entrada("SP", ano);
                        e.ufReceita = uf.receita;
                        e.estado = uf.cliente;
                        // The level count is given as a function, which holds its own copy of the
                        // number.
                        e.niveisReceita = [niveis] { return niveis; };
                        const auto peca = [&](const char* modo) {
                            return fonro ? MontaCamposMSCFonro(e, conjunto, modo) : MontaCamposMSC(e, conjunto, modo);
                        };
                        const ConjuntoDeColunas s = peca("S"), l = peca("L"), g = peca("G");
                        // Without a select piece there is no query to put together, so the join
                        // and grouping pieces are not examined either.
                        if (s.nada()) continue;
                        // Shows how the pieces have to fit. The S text is followed directly by
                        // COUNT(*), so unless blank it must end in a comma; the G text follows
                        // A.BALCO and must begin with one; the L text brings its own joins. The
                        // aliases A, X and B are the ones the pieces may refer to.
                        preparado("SELECT A.UG, A.BALCO," + s.texto() +
                                      " COUNT(*) FROM SALDOS_MSC A LEFT JOIN CONPLA_TCE X "
                                      "ON X.BALCO = A.BALCO LEFT JOIN CONPLA_TCE B ON B.BALCO = A.BALCO" +
                                      l.texto() + " GROUP BY A.UG, A.BALCO" + g.texto(),
                                  std::string(fonro ? "MSCFONRO " : "MSC ") + ano + " conjunto " +
                                      std::to_string(conjunto) + " níveis " + std::to_string(niveis) + " " +
                                      uf.cliente);
                    }
}

}  // namespace
}  // namespace audesp::teste
