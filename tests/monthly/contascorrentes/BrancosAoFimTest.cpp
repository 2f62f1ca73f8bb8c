// Which diary columns need no test for texts apart in their trailing blanks alone, as the index of
// values ending in a blank tells it: every text column of the diary is covered and the index is the
// one the program asks; a column with such a value keeps its test, whatever its bit; without the
// index, with another expression or with too many combinations every text keeps it; columns that
// are not texts of varying length never need it.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "monthly/contascorrentes/BrancosAoFim.h"
#include "support/BancoDeTeste.h"

namespace audesp::teste {
namespace {

using contascorrentes::ColunasSemVariantes;
using contascorrentes::ExpressaoDosBrancosAoFim;
using contascorrentes::LeColunasSemVariantes;
using contascorrentes::TextosDoIndiceDeBrancos;

using Valores = std::vector<std::pair<std::string, std::string>>;

class BrancosAoFimTest : public BancoDeTeste {
protected:
    // Inserts one posting with a valid account unless the caller gives another BALCO, which
    // replaces the default because the map holds one value per column. Column names are joined
    // into the statement, while values go as parameters, so trailing blanks reach the server as
    // written.
    void lanca(const Valores& valores)
    {
        std::map<std::string, std::string> textos{{"BALCO", "111110100"}};
        for (const auto& [coluna, valor] : valores) textos[coluna] = valor;
        std::string colunas = "SEQUENCIA, DATAE, IE, UG, DEBIT, CREDI";
        std::string marcas = ":S, '2022-03-01', 4, 1, 1, 0";
        db::Params p{{"S", std::int64_t{++sequencia_}}};
        for (const auto& [coluna, valor] : textos) {
            // The prefix keeps the parameters of the text columns apart from :S, the sequence
            // number.
            const std::string nome = "V_" + coluna;
            colunas += ", " + coluna;
            marcas += ", :" + nome;
            p.set(nome, valor);
        }
        conexao().execute("INSERT INTO CONDIA_TCE (" + colunas + ") VALUES (" + marcas + ")", p);
    }

    // FIRST 0 fetches no rows but still describes the columns, so a text column added to the diary
    // enters these tests by itself.
    std::set<std::string> textosDoDiario()
    {
        std::set<std::string> textos;
        for (const db::ColumnInfo& c : conexao().query("SELECT FIRST 0 * FROM CONDIA_TCE").columns)
            if (c.type == db::FieldType::Text) textos.insert(c.field);
        return textos;
    }

    // The text columns that keep their test.
    std::set<std::string> testadas()
    {
        const ColunasSemVariantes sem = LeColunasSemVariantes(conexao());
        // Checked on each call, so columns of other types must be reported as needing no test in
        // every situation tried here, even without the index.
        for (const char* outra : {"DATAE", "IE", "UG", "DEBIT", "CREDI", "ISF", "SEQUENCIA"})
            EXPECT_TRUE(sem.count(outra)) << outra << " is not a text of varying length";
        std::set<std::string> saida;
        for (const std::string& t : textosDoDiario())
            if (!sem.count(t)) saida.insert(t);
        return saida;
    }

private:
    // Incremented before use, so a test's first posting is number 1. Deleting postings does not
    // set it back; a new test starts again from 0.
    std::int64_t sequencia_ = 0;
};

TEST_F(BrancosAoFimTest, OIndiceCobreCadaTextoDoDiarioEEhOQueOProgramaPergunta)
{
    const auto& cobertas = TextosDoIndiceDeBrancos();
    // Equality in both directions: a diary column missing from the index fails, and so does an
    // indexed name that the diary does not have.
    EXPECT_EQ(std::set<std::string>(cobertas.begin(), cobertas.end()), textosDoDiario());
    EXPECT_LE(cobertas.size(), 62u) << "the bits fit a BIGINT";
    // A blank in the middle of a value does not count, only one at its end.
    lanca({{"NDOC", "10"}, {"FORN_IDENT", "A B"}});
    EXPECT_EQ(testadas(), std::set<std::string>{}) << "the index answers for every text column";
}

TEST_F(BrancosAoFimTest, SoAsColunasComValorTerminadoEmBrancoGuardamOTeste)
{
    struct Caso {
        const char* descricao;
        std::vector<Valores> lancamentos;
        std::set<std::string> testadas;
    };
    const std::vector<Caso> casos = {
        {"one blank after the value", {{{"FORN_IDENT", "12 "}}}, {"FORN_IDENT"}},
        {"blanks alone", {{{"VINCODIGO_DET", "   "}}}, {"VINCODIGO_DET"}},
        // The server drops the blanks beyond a column's size: what it stores ends in none.
        {"blanks beyond the size", {{{"BANCO", "001 "}}}, {}},
        {"the first and the last bit",
         {{{"EVENTO", "E "}}, {{"CODCONTRIBUICAO", "1 "}}},
         {"EVENTO", "CODCONTRIBUICAO"}},
        {"two columns of one posting and one of another",
         {{{"BANCO", "01 "}, {"AGENCIA", "12 "}}, {{"PROCESSO", "P "}, {"NDOC", "X"}}},
         {"BANCO", "AGENCIA", "PROCESSO"}},
        {"the same combination twice", {{{"BANCO", "1 "}}, {{"BANCO", "2 "}}}, {"BANCO"}},
        {"the account itself", {{{"BALCO", "111110100 "}}}, {"BALCO"}},
        {"a blank inside or before, an empty text", {{{"NDOC", "A B"}, {"FORN_IDENT", " 12"}, {"CODRE", ""}}}, {}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.descricao);
        // The cases share one test database, so earlier postings have to go or their blanks would
        // show in the next case.
        conexao().execute("DELETE FROM CONDIA_TCE");
        for (const Valores& l : caso.lancamentos) lanca(l);
        EXPECT_EQ(testadas(), caso.testadas);
    }
}

TEST_F(BrancosAoFimTest, DemasiadasCombinacoesGuardamOTesteDeCadaTexto)
{
    const std::vector<std::string> colunas{"EVENTO", "GRUPO", "DISCRI", "BALCOC", "VINGRUPO", "VINCODIGO", "FONRO"};
    // Each number is a distinct combination, its bits choosing the columns that get a value ending
    // in a blank: 5 is binary 101, giving EVENTO and DISCRI. Seven columns allow 127 combinations,
    // enough for the 65 needed.
    for (int combinacao = 1; combinacao <= 65; ++combinacao) {
        Valores valores;
        for (std::size_t i = 0; i < colunas.size(); ++i)
            if (combinacao & (1 << i)) valores.emplace_back(colunas[i], "X ");
        lanca(valores);
    }
    // With 65 combinations the answer is given up for the texts: even columns with no trailing
    // blank keep their test.
    EXPECT_EQ(testadas(), textosDoDiario());

    // Sequence numbers equal the combination numbers here, so this removes only the 65th. The
    // remaining 64 still touch all seven columns, FONRO through number 64 alone.
    conexao().execute("DELETE FROM CONDIA_TCE WHERE SEQUENCIA > 64");
    const std::set<std::string> aoMaximo = testadas();
    EXPECT_EQ(aoMaximo, std::set<std::string>(colunas.begin(), colunas.end())) << "64 combinations are asked";
}

TEST_F(BrancosAoFimTest, SemOIndiceOuComOutraExpressaoCadaTextoGuardaOTeste)
{
    // No value ends in a blank, so any column that keeps its test below does so because of the
    // index and not of the data.
    lanca({{"NDOC", "10"}});
    conexao().execute("DROP INDEX IDX_CONDIA_TCE_BRANCO_AO_FIM");
    EXPECT_EQ(testadas(), textosDoDiario());

    // The name is right but the expression looks at NDOC alone, so its values say nothing about
    // the other columns. The index must be recognised by its expression as well as by its name.
    conexao().execute(
        "CREATE INDEX IDX_CONDIA_TCE_BRANCO_AO_FIM ON CONDIA_TCE COMPUTED BY (IIF(NDOC LIKE '% ', 1, 0))");
    EXPECT_EQ(testadas(), textosDoDiario());

    conexao().execute("DROP INDEX IDX_CONDIA_TCE_BRANCO_AO_FIM");
    conexao().execute("CREATE INDEX IDX_CONDIA_TCE_BRANCO_AO_FIM ON CONDIA_TCE COMPUTED BY (" +
                      ExpressaoDosBrancosAoFim() + ")");
    EXPECT_EQ(testadas(), std::set<std::string>{}) << "the same expression, however written";
    // An inactive index still exists with the right name and expression, yet it has to count as
    // absent.
    conexao().execute("ALTER INDEX IDX_CONDIA_TCE_BRANCO_AO_FIM INACTIVE");
    EXPECT_EQ(testadas(), textosDoDiario());
}

}  // namespace
}  // namespace audesp::teste
