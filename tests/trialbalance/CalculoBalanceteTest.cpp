/*
 * Runs CALCULA_BALANCETE on the hand-checked diary and compares the rows it leaves in
 * CONPLA_TCE_MES with amounts worked out by hand. A table of cases covers the kinds of month and
 * scope through one parameterised test, and single tests cover recalculation, NULL amounts, empty
 * periods, the audit log and the progress events. Another group first stores balances for several
 * months and units, then makes a calculation refuse or fail and checks that the whole table is as
 * it was. Dialog answers are queued before the call that asks for them, because the questions come
 * up while it runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BalanceteTeste.h"
#include "data/Valores.h"
#include "dbclient/Connection.h"
#include "dbclient/DbError.h"

namespace audesp::teste {
namespace {

using db::Params;
using Linhas = std::vector<std::string>;

// One calculation of the hand-checked diary and the rows it must leave in CONPLA_TCE_MES.
struct CasoCalculo {
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits or underscores.
    const char* nome;
    // 0 is the opening day, 1 January; 1 and 2 are calendar months, with January starting on the
    // 2nd; 13 is the closing, 14 the finalisation and 15 the accumulated balance.
    int mes;
    // 0 calculates the unit in `entidade`, or the units sharing its AUDESP code when grouping is
    // on; 1 calculates all units, each under its own UG; 2 adds them up under UG 0.
    int tipo;
    // A unit number as text for type 0; the cases of types 1 and 2 leave it empty.
    const char* entidade;
    bool comEncerramento;  // the closing entries of UG 1 on 31.12
    bool agrupaPorCodigo;  // CADCLI.ADP_TIPOBALANC "G" and the monthly run's tag
    // One answer for each question the run asks, in the order asked. The consolidated run and
    // month 15 ask one each, the other cases none.
    std::vector<ResultadoModal> respostas;
    EscopoBalancete leitura;  // the rows read back
    // Sorted by account, then unit, then ISF, as the rows are compared in order. In each row final
    // = opening - credit + debit, so a credit balance is negative: -1050.00 - 300.00 + 0.00 =
    // -1350.00.
    Linhas esperado;
};

// GoogleTest finds this function by argument-dependent lookup and uses it in failure messages;
// without it the struct would be printed as raw bytes.
void PrintTo(const CasoCalculo& caso, std::ostream* os) { *os << caso.nome; }

const Linhas FevereiroUg1 = {
    "1|100000000|-|1050.00|0.00|300.00|1350.00",   "1|110000000|-|1050.00|0.00|300.00|1350.00",
    "1|111000000|-|1000.00|0.00|300.00|1300.00",   "1|111110000|-|1000.00|0.00|300.00|1300.00",
    "1|111110100|-|1000.00|0.00|300.00|1300.00",   "1|111110101|F|800.00|0.00|0.00|800.00",
    "1|111110101|P|0.00|0.00|300.00|300.00",       "1|111110102|P|200.00|0.00|0.00|200.00",
    "1|112000000|P|50.00|0.00|0.00|50.00",         "1|200000000|-|-1050.00|300.00|0.00|-1350.00",
    "1|210000000|-|-1050.00|300.00|0.00|-1350.00", "1|211000000|-|-1050.00|300.00|0.00|-1350.00",
};

// How the less obvious amounts arise. Consolidated, 111110101 F opens at 800.00 of unit 1 plus
// 500.00 of unit 2. In month 13, the IE 33 credit takes 112000000 from 50.00 to 10.00, where month
// 14 opens. Month 15 opens with the balance of 1 January: with Yes, 111000000 ends at 1000.00 -
// 235.00 + 510.00 = 1275.00; with No, the 25.00 of IE 34 stays out and it ends at 1300.00. Unit 2
// has no closing entries and nothing on 82114, so its month 13 runs without movement.
const std::vector<CasoCalculo> Casos = {
    {"DiaDeAberturaTemOsLancamentosDePrimeiroDeJaneiroComoMovimento",
     0,
     0,
     "1",
     false,
     false,
     {},
     EscopoBalancete::DaEntidade(1),
     {
         "1|100000000|-|0.00|0.00|1000.00|1000.00",
         "1|110000000|-|0.00|0.00|1000.00|1000.00",
         "1|111000000|-|0.00|0.00|1000.00|1000.00",
         "1|111110000|-|0.00|0.00|1000.00|1000.00",
         "1|111110100|-|0.00|0.00|1000.00|1000.00",
         "1|111110101|F|0.00|0.00|1000.00|1000.00",
         "1|200000000|-|0.00|1000.00|0.00|-1000.00",
         "1|210000000|-|0.00|1000.00|0.00|-1000.00",
         "1|211000000|-|0.00|1000.00|0.00|-1000.00",
     }},
    {"JaneiroComecaEmDoisDeJaneiro",
     1,
     0,
     "1",
     false,
     false,
     {},
     EscopoBalancete::DaEntidade(1),
     {
         "1|100000000|-|1000.00|200.00|250.00|1050.00",
         "1|110000000|-|1000.00|200.00|250.00|1050.00",
         "1|111000000|-|1000.00|200.00|200.00|1000.00",
         "1|111110000|-|1000.00|200.00|200.00|1000.00",
         "1|111110100|-|1000.00|200.00|200.00|1000.00",
         "1|111110101|F|1000.00|200.00|0.00|800.00",
         "1|111110102|P|0.00|0.00|200.00|200.00",
         "1|112000000|P|0.00|0.00|50.00|50.00",
         "1|200000000|-|-1000.00|50.00|0.00|-1050.00",
         "1|210000000|-|-1000.00|50.00|0.00|-1050.00",
         "1|211000000|-|-1000.00|50.00|0.00|-1050.00",
     }},
    {"FevereiroSeparaOsIndicadoresDaContaAnaliticaESomaOsSinteticos",
     2,
     0,
     "1",
     false,
     false,
     {},
     EscopoBalancete::DaEntidade(1),
     FevereiroUg1},
    {"TodasAsUnidadesCadaUmaComSuaUg",
     2,
     1,
     "",
     false,
     false,
     {},
     EscopoBalancete::DeTodas(),
     {
         "1|100000000|-|1050.00|0.00|300.00|1350.00",   "2|100000000|-|500.00|0.00|70.00|570.00",
         "3|100000000|-|30.00|0.00|0.00|30.00",         "1|110000000|-|1050.00|0.00|300.00|1350.00",
         "2|110000000|-|500.00|0.00|70.00|570.00",      "3|110000000|-|30.00|0.00|0.00|30.00",
         "1|111000000|-|1000.00|0.00|300.00|1300.00",   "2|111000000|-|500.00|0.00|70.00|570.00",
         "1|111110000|-|1000.00|0.00|300.00|1300.00",   "2|111110000|-|500.00|0.00|70.00|570.00",
         "1|111110100|-|1000.00|0.00|300.00|1300.00",   "2|111110100|-|500.00|0.00|70.00|570.00",
         "1|111110101|F|800.00|0.00|0.00|800.00",       "1|111110101|P|0.00|0.00|300.00|300.00",
         "2|111110101|F|500.00|0.00|70.00|570.00",      "1|111110102|P|200.00|0.00|0.00|200.00",
         "1|112000000|P|50.00|0.00|0.00|50.00",         "3|112000000|P|30.00|0.00|0.00|30.00",
         "1|200000000|-|-1050.00|300.00|0.00|-1350.00", "2|200000000|-|-500.00|70.00|0.00|-570.00",
         "3|200000000|-|-30.00|0.00|0.00|-30.00",       "1|210000000|-|-1050.00|300.00|0.00|-1350.00",
         "2|210000000|-|-500.00|70.00|0.00|-570.00",    "3|210000000|-|-30.00|0.00|0.00|-30.00",
         "1|211000000|-|-1050.00|300.00|0.00|-1350.00", "2|211000000|-|-500.00|70.00|0.00|-570.00",
         "3|211000000|-|-30.00|0.00|0.00|-30.00",
     }},
    {"ConsolidadoSomaAsUnidadesNaUgZeroNumaLinhaPorContaEIndicador",
     2,
     2,
     "",
     false,
     false,
     {ResultadoModal::mrYes},
     EscopoBalancete::Consolidado(),
     {
         "0|100000000|-|1580.00|0.00|370.00|1950.00",
         "0|110000000|-|1580.00|0.00|370.00|1950.00",
         "0|111000000|-|1500.00|0.00|370.00|1870.00",
         "0|111110000|-|1500.00|0.00|370.00|1870.00",
         "0|111110100|-|1500.00|0.00|370.00|1870.00",
         "0|111110101|F|1300.00|0.00|70.00|1370.00",
         "0|111110101|P|0.00|0.00|300.00|300.00",
         "0|111110102|P|200.00|0.00|0.00|200.00",
         "0|112000000|P|80.00|0.00|0.00|80.00",
         "0|200000000|-|-1580.00|370.00|0.00|-1950.00",
         "0|210000000|-|-1580.00|370.00|0.00|-1950.00",
         "0|211000000|-|-1580.00|370.00|0.00|-1950.00",
     }},
    {"MesmoCodigoAudespCalculaAsEntidadesDoCodigoCadaUmaComSuaUg",
     2,
     0,
     "1",
     false,
     true,
     {},
     EscopoBalancete::DoCodigoAudesp(100),
     {
         "1|100000000|-|1050.00|0.00|300.00|1350.00",
         "3|100000000|-|30.00|0.00|0.00|30.00",
         "1|110000000|-|1050.00|0.00|300.00|1350.00",
         "3|110000000|-|30.00|0.00|0.00|30.00",
         "1|111000000|-|1000.00|0.00|300.00|1300.00",
         "1|111110000|-|1000.00|0.00|300.00|1300.00",
         "1|111110100|-|1000.00|0.00|300.00|1300.00",
         "1|111110101|F|800.00|0.00|0.00|800.00",
         "1|111110101|P|0.00|0.00|300.00|300.00",
         "1|111110102|P|200.00|0.00|0.00|200.00",
         "1|112000000|P|50.00|0.00|0.00|50.00",
         "3|112000000|P|30.00|0.00|0.00|30.00",
         "1|200000000|-|-1050.00|300.00|0.00|-1350.00",
         "3|200000000|-|-30.00|0.00|0.00|-30.00",
         "1|210000000|-|-1050.00|300.00|0.00|-1350.00",
         "3|210000000|-|-30.00|0.00|0.00|-30.00",
         "1|211000000|-|-1050.00|300.00|0.00|-1350.00",
         "3|211000000|-|-30.00|0.00|0.00|-30.00",
     }},
    {"EncerramentoTemARotinaDoAnoComoAberturaEOsLancamentos32E33ComoMovimento",
     13,
     0,
     "1",
     true,
     false,
     {},
     EscopoBalancete::DaEntidade(1),
     {
         "1|100000000|-|1350.00|40.00|0.00|1310.00",
         "1|110000000|-|1350.00|40.00|0.00|1310.00",
         "1|111000000|-|1300.00|0.00|0.00|1300.00",
         "1|111110000|-|1300.00|0.00|0.00|1300.00",
         "1|111110100|-|1300.00|0.00|0.00|1300.00",
         "1|111110101|F|790.00|0.00|0.00|790.00",
         "1|111110101|P|300.00|0.00|0.00|300.00",
         "1|111110102|P|210.00|0.00|0.00|210.00",
         "1|112000000|P|50.00|40.00|0.00|10.00",
         "1|200000000|-|-1350.00|0.00|40.00|-1310.00",
         "1|210000000|-|-1350.00|0.00|40.00|-1310.00",
         "1|211000000|-|-1350.00|0.00|40.00|-1310.00",
     }},
    {"FinalizacaoTemAteOEncerramentoComoAberturaEOLancamento34ComoMovimento",
     14,
     0,
     "1",
     true,
     false,
     {},
     EscopoBalancete::DaEntidade(1),
     {
         "1|100000000|-|1310.00|25.00|0.00|1285.00",
         "1|110000000|-|1310.00|25.00|0.00|1285.00",
         "1|111000000|-|1300.00|25.00|0.00|1275.00",
         "1|111110000|-|1300.00|25.00|0.00|1275.00",
         "1|111110100|-|1300.00|25.00|0.00|1275.00",
         "1|111110101|F|790.00|0.00|0.00|790.00",
         "1|111110101|P|300.00|0.00|0.00|300.00",
         "1|111110102|P|210.00|25.00|0.00|185.00",
         "1|112000000|P|10.00|0.00|0.00|10.00",
         "1|200000000|-|-1310.00|0.00|25.00|-1285.00",
         "1|210000000|-|-1310.00|0.00|25.00|-1285.00",
         "1|211000000|-|-1310.00|0.00|25.00|-1285.00",
     }},
    {"AcumuladoComEncerramentoVaiDeDoisDeJaneiroAteAFinalizacao",
     15,
     0,
     "1",
     true,
     false,
     {ResultadoModal::mrYes},
     EscopoBalancete::DaEntidade(1),
     {
         "1|100000000|-|1000.00|275.00|560.00|1285.00",
         "1|110000000|-|1000.00|275.00|560.00|1285.00",
         "1|111000000|-|1000.00|235.00|510.00|1275.00",
         "1|111110000|-|1000.00|235.00|510.00|1275.00",
         "1|111110100|-|1000.00|235.00|510.00|1275.00",
         "1|111110101|F|1000.00|210.00|0.00|790.00",
         "1|111110101|P|0.00|0.00|300.00|300.00",
         "1|111110102|P|0.00|25.00|210.00|185.00",
         "1|112000000|P|0.00|40.00|50.00|10.00",
         "1|200000000|-|-1000.00|350.00|65.00|-1285.00",
         "1|210000000|-|-1000.00|350.00|65.00|-1285.00",
         "1|211000000|-|-1000.00|350.00|65.00|-1285.00",
     }},
    {"AcumuladoSemEncerramentoDeixaForaOsLancamentos33E34",
     15,
     0,
     "1",
     true,
     false,
     {ResultadoModal::mrNo},
     EscopoBalancete::DaEntidade(1),
     {
         "1|100000000|-|1000.00|210.00|560.00|1350.00",
         "1|110000000|-|1000.00|210.00|560.00|1350.00",
         "1|111000000|-|1000.00|210.00|510.00|1300.00",
         "1|111110000|-|1000.00|210.00|510.00|1300.00",
         "1|111110100|-|1000.00|210.00|510.00|1300.00",
         "1|111110101|F|1000.00|210.00|0.00|790.00",
         "1|111110101|P|0.00|0.00|300.00|300.00",
         "1|111110102|P|0.00|0.00|210.00|210.00",
         "1|112000000|P|0.00|0.00|50.00|50.00",
         "1|200000000|-|-1000.00|350.00|0.00|-1350.00",
         "1|210000000|-|-1000.00|350.00|0.00|-1350.00",
         "1|211000000|-|-1000.00|350.00|0.00|-1350.00",
     }},
    {"EncerramentoSemFinalizacaoDaUnidadeComAno82114FechadoUsaTrintaEUmDeDezembro",
     13,
     0,
     "2",
     true,
     false,
     {},
     EscopoBalancete::DaEntidade(2),
     {
         "2|100000000|-|570.00|0.00|0.00|570.00",
         "2|110000000|-|570.00|0.00|0.00|570.00",
         "2|111000000|-|570.00|0.00|0.00|570.00",
         "2|111110000|-|570.00|0.00|0.00|570.00",
         "2|111110100|-|570.00|0.00|0.00|570.00",
         "2|111110101|F|570.00|0.00|0.00|570.00",
         "2|200000000|-|-570.00|0.00|0.00|-570.00",
         "2|210000000|-|-570.00|0.00|0.00|-570.00",
         "2|211000000|-|-570.00|0.00|0.00|-570.00",
     }},
};

// Joins the seeded fixture with the case as parameter; SetUp and TearDown run around each case, so
// each one calculates with its own modules.
class CalculoBalanceteTest : public BalanceteTeste, public testing::WithParamInterface<CasoCalculo> {};

TEST_P(CalculoBalanceteTest, GravaAsLinhasConferidasAMao)
{
    const CasoCalculo& caso = GetParam();
    // The closing has to be in the diary before the run, which reads the postings from the
    // database.
    if (caso.comEncerramento) lancaEncerramento();
    if (caso.agrupaPorCodigo) {
        // Done before the first call of `modulo()`, which builds the data modules, so they already
        // find 'G' in CADCLI.
        conexao().execute("UPDATE CADCLI SET ADP_TIPOBALANC = 'G'");
        modulo().Tag = TDmBalanceteAUDESP::TagDoMensal;
    }
    for (ResultadoModal r : caso.respostas) dialogos->responde(r);

    // When the run refuses, the recorded dialog texts are printed with the failure, since they
    // tell why.
    EXPECT_TRUE(modulo().CALCULA_BALANCETE(caso.mes, caso.tipo, caso.entidade))
        << testing::PrintToString(dialogos->textos());
    EXPECT_EQ(balancete(caso.mes, caso.leitura), caso.esperado);
    // An answer left in the queue means that a question the case expects was not asked.
    EXPECT_EQ(dialogos->respostasPendentes(), 0u);
    // Every written row holds the module's month and the database number of the entity context.
    EXPECT_EQ(
        data::inteiroDe(conexao().scalar(
            "SELECT COUNT(*) FROM CONPLA_TCE_MES WHERE MES <> :MES OR DB IS DISTINCT FROM 1 OR PK_CONPLA_TCE_MES <= 0",
            Params{{"MES", std::int64_t{caso.mes}}})),
        0);
}

// Names each instance after its case instead of its index, so a failure or a test filter points at
// the case itself.
INSTANTIATE_TEST_SUITE_P(Casos, CalculoBalanceteTest, testing::ValuesIn(Casos),
                         [](const testing::TestParamInfo<CasoCalculo>& info) { return std::string(info.param.nome); });

// Runs month 15 twice with opposite answers. The configuration table must end with a single row
// holding the value of the second answer, so the second run replaces the first one's row instead
// of adding another.
TEST_F(BalanceteTeste, AcumuladoGuardaARespostaComoMes15DaEntidade)
{
    lancaEncerramento();
    dialogos->responde(ResultadoModal::mrYes);
    ASSERT_TRUE(modulo().CALCULA_BALANCETE(15, 0, "1"));
    dialogos->responde(ResultadoModal::mrNo);
    ASSERT_TRUE(modulo().CALCULA_BALANCETE(15, 0, "1"));

    const db::QueryResult r = conexao().query("SELECT UG, MES, PARAMETRO, VALOR FROM CONPLA_TCE_MES_CONFIG");
    // Fatal on purpose: the next check reads rows[0], which must exist.
    ASSERT_EQ(r.rows.size(), 1u);
    EXPECT_EQ(data::textoDe(r.rows[0][0]) + "|" + data::textoDe(r.rows[0][1]) + "|" + data::textoDe(r.rows[0][2]) +
                  "|" + data::textoDe(r.rows[0][3]),
              "1|15|MES15|32");
    // The question appears twice, so the stored answer does not stand in for asking again.
    EXPECT_EQ(dialogos->textos(), (Linhas{"Considerar os lançamentos de encerramento no relatório?",
                                          "Considerar os lançamentos de encerramento no relatório?"}));
}

// Stores February of unit 2 and January of unit 1, then calculates February for AUDESP code 100
// twice. Unit 2 has code 200 and January is another month, so neither may change.
TEST_F(BalanceteTeste, RecalculoSubstituiSoAsLinhasDoMesEDoEscopo)
{
    ASSERT_TRUE(modulo().CALCULA_BALANCETE(2, 0, "2"));
    ASSERT_TRUE(modulo().CALCULA_BALANCETE(1, 0, "1"));
    const Linhas ug2 = balancete(2, EscopoBalancete::DaEntidade(2));
    const Linhas janeiro = balancete(1, EscopoBalancete::DaEntidade(1));
    // Without this, two empty lists would compare equal further down and prove nothing about unit
    // 2.
    ASSERT_FALSE(ug2.empty());

    conexao().execute("UPDATE CADCLI SET ADP_TIPOBALANC = 'G'");
    modulo().Tag = TDmBalanceteAUDESP::TagDoMensal;
    ASSERT_TRUE(modulo().CALCULA_BALANCETE(2, 0, "1"));
    // The second run meets the rows of the first. If it did not delete them before writing, each
    // line of unit 1 would come back twice and differ from `FevereiroUg1`.
    ASSERT_TRUE(modulo().CALCULA_BALANCETE(2, 0, "1"));

    EXPECT_EQ(balancete(2, EscopoBalancete::DaEntidade(2)), ug2);
    EXPECT_EQ(balancete(1, EscopoBalancete::DaEntidade(1)), janeiro);
    EXPECT_EQ(balancete(2, EscopoBalancete::DaEntidade(1)), FevereiroUg1);
}

// Two postings of unit 4 on 10 January, each with the amount of one side only and the other NULL.
void lancamentosDeUmLadoSo(db::Connection& c)
{
    // Written directly because `lanca` puts Decimal() on the empty side, not NULL. Unit 4 has no
    // other postings, so its balance shows these two rows alone. ISF is left out and so is NULL,
    // which gives 112000000 its default P and 211000000 the "-".
    c.execute("INSERT INTO CONDIA_TCE (SEQUENCIA, UG, DB, IE, DATAE, BALCO, DEBIT, CREDI) "
              "VALUES (-1, 4, 1, 4, '2022-01-10', '211000000', NULL, 12.34)");
    c.execute("INSERT INTO CONDIA_TCE (SEQUENCIA, UG, DB, IE, DATAE, BALCO, DEBIT, CREDI) "
              "VALUES (-1, 4, 1, 4, '2022-01-10', '112000000', 12.34, NULL)");
}

// Calculated for February, the postings of 10 January fall in the opening balance. In SQL a sum or
// difference with a NULL operand is NULL, so debit minus credit has to treat the missing side as
// zero: 0 - 12.34 gives the -12.34 of 211000000.
TEST_F(BalanceteTeste, ValorNuloDoOutroLadoNaoApagaOLancamento)
{
    lancamentosDeUmLadoSo(conexao());
    ASSERT_TRUE(modulo().CALCULA_BALANCETE(2, 0, "4"));
    EXPECT_EQ(balancete(2, EscopoBalancete::DaEntidade(4)), (Linhas{
                                                                "4|100000000|-|12.34|0.00|0.00|12.34",
                                                                "4|110000000|-|12.34|0.00|0.00|12.34",
                                                                "4|112000000|P|12.34|0.00|0.00|12.34",
                                                                "4|200000000|-|-12.34|0.00|0.00|-12.34",
                                                                "4|210000000|-|-12.34|0.00|0.00|-12.34",
                                                                "4|211000000|-|-12.34|0.00|0.00|-12.34",
                                                            }));
}

// The same postings as movement: the side without an amount counts as zero in the month's credits
// and debits too, and a key with no opening rows has an opening balance of zero, not none.
TEST_F(BalanceteTeste, ValorNuloDoOutroLadoNoMovimentoContaComoZero)
{
    lancamentosDeUmLadoSo(conexao());
    // January runs from the 2nd, so the same postings are now the month's movement and the opening
    // is 0.00.
    ASSERT_TRUE(modulo().CALCULA_BALANCETE(1, 0, "4"));
    EXPECT_EQ(balancete(1, EscopoBalancete::DaEntidade(4)), (Linhas{
                                                                "4|100000000|-|0.00|0.00|12.34|12.34",
                                                                "4|110000000|-|0.00|0.00|12.34|12.34",
                                                                "4|112000000|P|0.00|0.00|12.34|12.34",
                                                                "4|200000000|-|0.00|12.34|0.00|-12.34",
                                                                "4|210000000|-|0.00|12.34|0.00|-12.34",
                                                                "4|211000000|-|0.00|12.34|0.00|-12.34",
                                                            }));
}

TEST_F(BalanceteTeste, PeriodoSemLancamentosApagaAsLinhasDoEscopoERetornaVerdadeiro)
{
    // A leftover row of March for a unit that has no postings; the calculation has nothing to put
    // in its place.
    conexao().execute("INSERT INTO CONPLA_TCE_MES (PK_CONPLA_TCE_MES, MES, UG, BALCO, ISF, DB) "
                      "VALUES (-1, 3, 4, '100000000', '-', 1)");
    EXPECT_TRUE(modulo().CALCULA_BALANCETE(3, 0, "4"));
    // Looks at the whole table and not just the scope: the leftover was its only row, and the run
    // must add none.
    EXPECT_TRUE(todasAsLinhas().empty());
}

// A balance that exists before a calculation that does not finish.
class RecalculoInterrompidoTest : public BalanceteTeste {
protected:
    // Stores rows for unit 2 in five periods, the February consolidation and January of unit 1, so
    // a later run that deletes too much, in its own scope or in another, shows up against the
    // snapshot.
    void SetUp() override
    {
        BalanceteTeste::SetUp();
        lancaEncerramento();
        // Two answers for two questions: the first is used up by month 15 in the loop, the second
        // by the consolidated run after it.
        dialogos->responde(ResultadoModal::mrYes);
        dialogos->responde(ResultadoModal::mrYes);
        // Months 13 to 15 succeed for unit 2 although it has no closing entries, because its
        // accounts 82114 have no balance yet. A fatal failure here also keeps the test body from
        // running.
        for (int mes : {1, 2, 13, 14, 15}) ASSERT_TRUE(modulo().CALCULA_BALANCETE(mes, 0, "2"));
        ASSERT_TRUE(modulo().CALCULA_BALANCETE(2, 2, ""));
        ASSERT_TRUE(modulo().CALCULA_BALANCETE(1, 0, "1"));
        antes_ = todasAsLinhas();
        ASSERT_FALSE(antes_.empty());
        // Forgets the dialogs of the preparation, so that the tests see just the ones their own
        // call raises.
        dialogos->chamadas.clear();
    }
    // The whole table as SetUp left it, with the month in front of each row.
    Linhas antes_;
};

// One account without its first level is enough to refuse the run, even though no posting uses
// 821140000. January of unit 1 is already stored, so a deletion made before the check would show.
TEST_F(RecalculoInterrompidoTest, PlanoSemNiveisRecusaSemApagarNada)
{
    conexao().execute("UPDATE CONPLA_TCE SET N1 = NULL WHERE BALCO = '821140000'");
    EXPECT_FALSE(modulo().CALCULA_BALANCETE(1, 0, "1"));
    EXPECT_EQ(dialogos->textos(),
              Linhas{"É necessário atualizar o plano de contas! Entre no módulo de prestação de contas Audesp, no menu "
                     "plano de contas, opção atualizar plano, e efetue a atualização!"});
    EXPECT_EQ(todasAsLinhas(), antes_);
}

// The snapshot holds the February rows of UG 0 that this run would replace. Answering No returns
// false with no further message, hence exactly one dialog.
TEST_F(RecalculoInterrompidoTest, ConsolidadoRecusadoPeloUsuarioNaoApagaNada)
{
    dialogos->responde(ResultadoModal::mrNo);
    EXPECT_FALSE(modulo().CALCULA_BALANCETE(2, 2, ""));
    EXPECT_EQ(dialogos->chamadas.size(), 1u);
    EXPECT_EQ(todasAsLinhas(), antes_);
}

// A closing month and the full text of the dialog that must refuse it; the wording differs between
// 14 and 15.
struct CasoSemEncerramento {
    int mes;
    const char* mensagem;
};

void PrintTo(const CasoSemEncerramento& caso, std::ostream* os) { *os << "mês " << caso.mes; }

// Takes the stored balances from one base and the month with its message from the other, so each
// refusal is checked against the same full table.
class RecusaSemEncerramentoTest : public RecalculoInterrompidoTest,
                                  public testing::WithParamInterface<CasoSemEncerramento> {};

// The unit has no finalisation entry of its own (another unit's does not count) and its year is
// not closed (accounts 82114 hold a balance): the closing months refuse and keep the stored rows.
TEST_P(RecusaSemEncerramentoTest, AnoNaoEncerradoRecusaSemApagarNada)
{
    // Leaves 15.00 on the credit side of 821140000 for unit 2. It is posted here and not in SetUp,
    // where it would make the runs of months 13 to 15 refuse and leave no balance to protect.
    lanca(2, Date(2022, 11, 30), 4, "111110101", "F", "821140000", "", "15.00");
    EXPECT_FALSE(modulo().CALCULA_BALANCETE(GetParam().mes, 0, "2"));
    // The refusal is the only dialog: month 15 does not get as far as asking about the closing
    // entries, so no answer is queued.
    EXPECT_EQ(dialogos->textos(), Linhas{GetParam().mensagem});
    EXPECT_EQ(todasAsLinhas(), antes_);
}

INSTANTIATE_TEST_SUITE_P(
    Meses, RecusaSemEncerramentoTest,
    testing::Values(
        CasoSemEncerramento{13, "Não foi encontrado nenhum lançamento de encerramento! Portanto não será possível "
                                "calcular o balancete!"},
        CasoSemEncerramento{14, "Não foi encontrado nenhum lançamento de finalização! Portanto não será possível "
                                "calcular o balancete!"},
        CasoSemEncerramento{15, "Não foi encontrado nenhum lançamento de finalização! Portanto não será possível "
                                "calcular o balancete acumulado! Finalize o diário na data que deseja tirar o "
                                "relatório acumulado até a data informada!"}),
    [](const testing::TestParamInfo<CasoSemEncerramento>& info) { return "Mes" + std::to_string(info.param.mes); });

// Makes the write itself fail, after the amounts have been worked out. The run has to undo the
// deletion of the old rows together with its inserts, or the table would be left partly empty.
TEST_F(RecalculoInterrompidoTest, ErroNaGravacaoDeixaOBalanceteAnterior)
{
    // Changes the result of January, so new rows cannot be mistaken for the old ones: the debits
    // of 111110102 P would go from 200.00 to 207.00.
    lanca(1, Date(2022, 1, 20), 4, "111110102", "P", "211000000", "", "7.00");
    // Firebird does not test the rows already stored when a CHECK is added, so the old rows of
    // 211000000 stay; inserting that account again is what raises the error.
    conexao().executeScript(
        "ALTER TABLE CONPLA_TCE_MES ADD CONSTRAINT CK_TESTE_GRAVACAO CHECK (BALCO <> '211000000');");
    EXPECT_THROW(modulo().CALCULA_BALANCETE(1, 0, "1"), db::DbError);
    EXPECT_EQ(todasAsLinhas(), antes_);
}

// Bad arguments throw, unlike the refusals above, which show a dialog and return false. Month 16
// and type 3 lie just past the last valid values.
TEST_F(RecalculoInterrompidoTest, ArgumentosInvalidosNaoTocamNoBalancete)
{
    EXPECT_THROW(modulo().CALCULA_BALANCETE(16, 0, "1"), std::invalid_argument);
    EXPECT_THROW(modulo().CALCULA_BALANCETE(1, 3, "1"), std::invalid_argument);
    // Type 0 needs a plain unit number, so digits followed by other text throw, and so does an
    // empty text, which types 1 and 2 accept.
    EXPECT_THROW(modulo().CALCULA_BALANCETE(1, 0, "1 OR 1=1"), std::invalid_argument);
    EXPECT_THROW(modulo().CALCULA_BALANCETE(1, 0, ""), std::invalid_argument);
    EXPECT_EQ(todasAsLinhas(), antes_);
}

TEST_F(BalanceteTeste, SubstituicaoNaoGravaLinhasDoBalanceteNoLogDeAuditoria)
{
    // The body of the trigger contains semicolons, so the script changes the terminator to ^ while
    // it is created. The trigger fires on insert and on delete, the two halves of a replacement.
    conexao().executeScript(
        "SET TERM ^ ;\n"
        "CREATE TRIGGER TAI_TESTE_LOG FOR CONPLA_TCE_MES ACTIVE AFTER INSERT OR DELETE POSITION 0 AS\n"
        "BEGIN\n"
        "  EXECUTE PROCEDURE ADDLOG('TESTE', 'CONPLA_TCE_MES', 'GRAVACAO', NULL, NULL);\n"
        "END^\n"
        "SET TERM ; ^\n");
    // The log trigger records rows written by any other session.
    conexao().execute(
        "INSERT INTO CONPLA_TCE_MES (PK_CONPLA_TCE_MES, MES, UG, BALCO, ISF, DB) VALUES (-1, 1, 1, 'X', '-', 1)");
    // Shows that the trigger does log; without this, an unchanged count after the calculation
    // would prove nothing.
    ASSERT_EQ(data::inteiroDe(conexao().scalar("SELECT COUNT(*) FROM LOG_DB")), 1);

    // The run deletes the 'X' row, which is in its month and unit, and inserts the new ones.
    // Either would add to the log if it were recorded, yet the count must stay at 1.
    ASSERT_TRUE(modulo().CALCULA_BALANCETE(1, 0, "1"));
    EXPECT_EQ(data::inteiroDe(conexao().scalar("SELECT COUNT(*) FROM LOG_DB")), 1);
    // Read through the module's own connection, because USER_SESSION variables belong to one
    // connection. COALESCE makes an unset variable equal to an empty one; either way no exception
    // may outlive the calculation.
    EXPECT_EQ(data::textoDe(modulo().DmFD().FDCnx.scalar(
                  "SELECT COALESCE(RDB$GET_CONTEXT('USER_SESSION', 'SESSION_EXCEPT_TABLES'), '') FROM RDB$DATABASE")),
              "");
}

TEST_F(BalanceteTeste, BloqueiaAJanelaEMostraAsEtapasDoCalculo)
{
    std::vector<std::string> eventos;
    // Both callbacks write to one list, so the order between locking and progress texts can be
    // checked. They hold a reference to this local list and are valid only while the test body
    // runs.
    modulo()._BloquearFunc = [&](bool livre) { eventos.push_back(livre ? "libera" : "bloqueia"); };
    modulo().Andamento.etapa = [&](const std::string& texto) { eventos.push_back(texto); };
    ASSERT_TRUE(modulo().CALCULA_BALANCETE(1, 0, "1"));
    // Guards the indexes used below from both ends of the list. The number of percentage steps in
    // between is left open.
    ASSERT_GE(eventos.size(), 6u);
    EXPECT_EQ(eventos[0], "Iniciando cálculos");
    EXPECT_EQ(eventos[1], "bloqueia");
    EXPECT_EQ(eventos[2], "Buscando saldo");
    EXPECT_EQ(eventos[3], "Calculando saldo");
    // Progress reaches 100% before saving starts, and the window is freed only after that.
    EXPECT_EQ(eventos[eventos.size() - 3], "Calculando saldo: 100%");
    EXPECT_EQ(eventos[eventos.size() - 2], "Salvando...");
    EXPECT_EQ(eventos.back(), "libera");

    eventos.clear();
    conexao().execute("UPDATE CONPLA_TCE SET N1 = NULL WHERE BALCO = '821140000'");
    EXPECT_FALSE(modulo().CALCULA_BALANCETE(1, 0, "1"));
    // A refused run must free the window too, and it stops before the balance is searched for, so
    // no further stage appears.
    EXPECT_EQ(eventos, (Linhas{"Iniciando cálculos", "bloqueia", "libera"}));
}

}  // namespace
}  // namespace audesp::teste
