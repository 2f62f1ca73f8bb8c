/*
 * Checks how the rules decide whether an entity has movement in a month, against rows that SetUp
 * puts into the test database. A table of cases runs through one parameterised test, which
 * compares both the answer and the number of statements sent, so the order of the search is fixed
 * along with its result. Two further tests cover months outside the range and an entity text that
 * is no number.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "rules/PlanoTestSupport.h"

namespace audesp::teste {
namespace {

// Entity 11 has in 2022: a journal entry on 1 January and one in February, a commitment (and so its
// liquidation) in March, a change of appropriation in April, a change of the revenue forecast in May;
// in June only a commitment of an extra-budgetary sheet and in July one of no value. Entity 12 was
// extinct in 2021, entity 13 keeps its diary closed.
class MovimentoMesTest : public RegrasPlanoTest {
protected:
    void SetUp() override
    {
        RegrasPlanoTest::SetUp();
        auto& c = conexao();
        c.execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, DATA_INICIO) VALUES (11, 'ABERTA', '2020-01-01')");
        c.execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, DATA_EXT) VALUES (12, 'EXTINTA', '2021-06-30')");
        c.execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, ABERTURA_DIARIO) VALUES (13, 'FECHADA', 'N')");
        // The journal rows below name an account and no entity; this row ties account C11 to
        // entity 11.
        c.execute("INSERT INTO DESCON (CONTA, EMPRESA) VALUES ('C11', 11)");
        c.execute("INSERT INTO DESCON_DETALHE (CONTA, CONTAD) VALUES ('C11', '1')");
        c.execute(
            "INSERT INTO ORDCAI (PK_ORDCAI, CONTA, CONTAD, DTLAN, DEBIT) VALUES (1, 'C11', '1', '2022-01-01', 100)");
        c.execute(
            "INSERT INTO ORDCAI (PK_ORDCAI, CONTA, CONTAD, DTLAN, CREDI) VALUES (2, 'C11', '1', '2022-02-10', 50)");
        c.execute("INSERT INTO DESDIS (PK_DESDIS, FICHA, EMPRESA, EXTRA) VALUES (901, 901, 11, 'N')");
        // Apart from its number this sheet differs from 901 only in EXTRA, so the false answer for
        // June comes down to that flag.
        c.execute("INSERT INTO DESDIS (PK_DESDIS, FICHA, EMPRESA, EXTRA) VALUES (902, 902, 11, 'S')");
        c.execute("INSERT INTO DESPES (PKEMP, PK_DESPES, FICHA, DATAE, VADEM) VALUES (1, 1, 901, '2022-03-15', 10)");
        c.execute("INSERT INTO DESPES (PKEMP, PK_DESPES, FICHA, DATAE, VADEM) VALUES (2, 2, 902, '2022-06-10', 10)");
        c.execute("INSERT INTO DESPES (PKEMP, PK_DESPES, FICHA, DATAE, VADEM) VALUES (3, 3, 901, '2022-07-01', 0)");
        c.execute("INSERT INTO DESALD (NLANC, FICHA, DTLAN, VALOR) VALUES (1, 901, '2022-04-05', 5)");
        c.execute("INSERT INTO RECDIS (PK_RECDIS, FICHA, EMPRESA, EXTRA) VALUES (903, 903, 11, 'N')");
        c.execute("INSERT INTO RECALP (NLANC, FICHA, DTLAN, VALOR) VALUES (1, 903, '2022-05-20', 7)");
    }
};

struct CasoMes {
    const char* nome;
    int mes;
    const char* empresa;
    bool movimento;
    int consultas;  // statements sent to the main database by the check
};

class MovimentoPorMes : public MovimentoMesTest, public testing::WithParamInterface<CasoMes> {};

TEST_P(MovimentoPorMes, PelaOrdemDasConsultas)
{
    const auto& c = GetParam();
    const auto regras = cria("SP", "2022");
    // Read after cria, so that statements sent while the rules are being built stay out of the
    // difference.
    const int antes = acesso().consultasPrincipal;
    EXPECT_EQ(regras->VerificaMovimentoMes(c.mes, c.empresa), c.movimento);
    EXPECT_EQ(acesso().consultasPrincipal - antes, c.consultas);
}

// The count shows where the search stops: the February journal entry answers at the first
// statement, the March commitment at the second, the April change at the fourth and the May change
// at the fifth. A month from 1 to 12 without movement costs all five. Month 0 takes one statement
// whatever the answer, and months 13 and 14 are false without any.
INSTANTIATE_TEST_SUITE_P(Casos, MovimentoPorMes,
                         testing::Values(CasoMes{"AberturaDoExercicio", 0, "11", true, 1},
                                         CasoMes{"EntidadeExtintaNaoAbre", 0, "12", false, 1},
                                         CasoMes{"DiarioFechadoNaoAbre", 0, "13", false, 1},
                                         CasoMes{"PrimeiroDiaDoExercicioNaoConta", 1, "11", false, 5},
                                         CasoMes{"LancamentoDoCaixa", 2, "11", true, 1},
                                         CasoMes{"Empenho", 3, "11", true, 2},
                                         CasoMes{"AlteracaoDaDotacao", 4, "11", true, 4},
                                         CasoMes{"AlteracaoDaReceita", 5, "11", true, 5},
                                         CasoMes{"FichaExtraorcamentariaNaoConta", 6, "11", false, 5},
                                         CasoMes{"ValorZeroNaoConta", 7, "11", false, 5},
                                         CasoMes{"OutraEntidadeSemMovimento", 3, "12", false, 5},
                                         CasoMes{"BrancosSaoTodasAsEntidades", 5, "   ", true, 5},
                                         CasoMes{"Mes13", 13, "11", false, 0}, CasoMes{"Mes14", 14, "", false, 0}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(MovimentoMesTest, MesAcimaDe14RecusadoAntesDeQualquerConsulta)
{
    const auto regras = cria("SP", "2022");
    const int antes = acesso().consultasPrincipal;
    // The table above accepts 0 and 14, so 15 and -1 are the first values outside each end.
    EXPECT_THROW(regras->VerificaMovimentoMes(15, "11"), std::invalid_argument);
    EXPECT_THROW(regras->VerificaMovimentoMes(-1, "11"), std::invalid_argument);
    EXPECT_EQ(acesso().consultasPrincipal, antes);
}

TEST_F(MovimentoMesTest, EntidadeComAspasEhSoComparada)
{
    // The text has to reach the database as one value to compare; read as part of the statement,
    // its OR could hold for every row and no error would show.
    EXPECT_THROW(cria("SP", "2022")->VerificaMovimentoMes(3, "11' OR '1'='1"), db::DbError)
        << "not a number for the entity column: the database refuses it";
}

}  // namespace
}  // namespace audesp::teste
