#include "ContaCorrenteTeste.h"

#include "common/Texto.h"
#include "dbclient/FieldConvert.h"
#include "monthly/contascorrentes/ContasDoPlano.h"

namespace audesp::teste {
namespace {

using contascorrentes::ContasPorMarcador;
using contascorrentes::FaixaDeContas;
using contascorrentes::LeContasPorMarcador;
using contascorrentes::RestringeAsContas;

const char* const Tabela = "ADP_CCR_DISPONIBILIDADE";

// The chart of the current-account town (ContaCorrenteTeste) and, for type 1, what each builder reads
// of it: the accounts of every marker read once, the diary narrowed to them.
class ContasDoPlanoTest : public ContaCorrenteTeste {
protected:
    void SetUp() override
    {
        ContaCorrenteTeste::SetUp();
        for (int parte = 2; parte <= 7; ++parte) marcaParte(parte, false);
        mes(5);
    }

    void conta(const std::string& balco, const std::string& especific, std::int64_t db = 1,
               const std::string& tipo = "A")
    {
        conexao().execute(
            "INSERT INTO CONPLA_TCE (PK_CONPLA_TCE, BALCO, TITCO, D_C, ESPECIFIC, INVERTE_SALDO, TIPO, DB) "
            "VALUES (-1, :BALCO, 'CONTA', 'D', :ESPECIFIC, 'N', :TIPO, :DB)",
            db::Params{{"BALCO", balco}, {"ESPECIFIC", especific}, {"DB", db}, {"TIPO", tipo}});
    }
};

TEST_F(ContasDoPlanoTest, CadaMarcadorTemSuasContasEAsFaixasQueSoUmaContaAnaliticaSemEleInterrompe)
{
    conta("111110400", "(11)");
    conta("111110500", "(21)(1)");
    conta("111110550", "", 1, "S");
    conta("111110600", "(1)");
    conta("111110100", "(1)", 2);  // the same account in a second chart
    const ContasPorMarcador contas = LeContasPorMarcador(conexao());
    EXPECT_EQ(contas.at("(1)").contas,
              (std::vector<std::string>{"111110100", "111110200", "111110300", "111110500", "111110600"}))
        << "\"(11)\" is not \"(1)\"; an account in two charts is listed once";
    EXPECT_EQ(contas.at("(1)").faixas,
              (std::vector<FaixaDeContas>{{"111110100", "111110300"}, {"111110500", "111110600"}}))
        << "the account of \"(11)\" breaks the run; a synthetic account does not";
    EXPECT_EQ(contas.at("(2)").faixas, (std::vector<FaixaDeContas>{{"111110200", "111110200"}}));
    EXPECT_TRUE(contas.at("(36)").contas.empty() && contas.at("(36)").faixas.empty())
        << "every type has its entry, empty when no account carries it";
}

TEST_F(ContasDoPlanoTest, AsContasSaoUmaListaEmPedacosEMuitasContasEmPoucasFaixasLeemOSaldoAnteriorPorElas)
{
    const auto nenhuma = RestringeAsContas({});
    EXPECT_EQ(nenhuma.doPeriodo, " AND 1 = 0 ") << "no account: the join finds no row either";
    EXPECT_EQ(nenhuma.doSaldoAnterior, " AND 1 = 0 ");

    const auto duas = RestringeAsContas({{"111110100", "111110300"}, {{"111110100", "111110300"}}});
    EXPECT_EQ(duas.doPeriodo, " AND (CONDIA_TCE.BALCO IN (:CONTA_1, :CONTA_2)) ");
    EXPECT_EQ(duas.doSaldoAnterior, duas.doPeriodo);
    EXPECT_FALSE(duas.semIndiceDeData);
    ASSERT_NE(duas.parametros.find("CONTA_2"), nullptr);
    EXPECT_EQ(db::FieldConvert::toText(*duas.parametros.find("CONTA_2")), "111110300")
        << "the accounts are bound, never written into the query";

    contascorrentes::ContasDoMarcador muitas;
    for (int n = 100; n < 120; ++n) muitas.contas.push_back("1111" + std::to_string(n));
    muitas.faixas = {{"1111100", "1111119"}};
    const auto vinte = RestringeAsContas(muitas);
    EXPECT_TRUE(vinte.doPeriodo.starts_with(
        " AND ((CONDIA_TCE.BALCO BETWEEN :CONTA_1 AND :CONTA_16 AND CONDIA_TCE.BALCO IN (:CONTA_1, :CONTA_2, "))
        << vinte.doPeriodo;
    EXPECT_NE(vinte.doPeriodo.find(" OR (CONDIA_TCE.BALCO BETWEEN :CONTA_17 AND :CONTA_20 AND CONDIA_TCE.BALCO IN "
                                   "(:CONTA_17, :CONTA_18, :CONTA_19, :CONTA_20))) "),
              std::string::npos);
    EXPECT_FALSE(vinte.semIndiceDeData) << "twenty accounts are no run worth reading without the date index";

    for (int n = 120; n < 200; ++n) muitas.contas.push_back("1111" + std::to_string(n));
    muitas.faixas = {{"1111100", "1111149"}, {"1111151", "1111199"}};
    const auto emFaixas = RestringeAsContas(muitas);
    EXPECT_FALSE(emFaixas.doPeriodo.empty()) << "the month keeps the list";
    EXPECT_EQ(emFaixas.doSaldoAnterior, " AND (CONDIA_TCE.BALCO BETWEEN :CONTA_DE_1 AND :CONTA_ATE_1 OR "
                                        "CONDIA_TCE.BALCO BETWEEN :CONTA_DE_2 AND :CONTA_ATE_2) ");
    EXPECT_TRUE(emFaixas.semIndiceDeData);

    muitas.faixas.assign(5, FaixaDeContas{"1", "2"});
    EXPECT_EQ(RestringeAsContas(muitas).doSaldoAnterior, emFaixas.doPeriodo) << "too many runs: the list";

    muitas.contas.assign(1001, "1111100");
    const auto demais = RestringeAsContas(muitas);
    EXPECT_TRUE(demais.doPeriodo.empty() && demais.doSaldoAnterior.empty() && !demais.semIndiceDeData)
        << "too many accounts in too many runs leave the marker's join alone";
}

// A posting on a synthetic account, or on an account the chart lacks, is left out by the marker's join.
TEST_F(ContasDoPlanoTest, LancamentosEmContasSemOMarcadorFicamDeFora)
{
    conta("111110150", "", 1, "S");
    lanca({.data = Date(2022, 5, 10), .debito = "70.00"});
    lanca({.data = Date(2022, 5, 10), .balco = "111110150", .debito = "3.00"});
    lanca({.data = Date(2022, 5, 10), .balco = "111110250", .debito = "4.00"});
    executa();
    EXPECT_EQ(linhas(Tabela, "05"), std::vector<std::string>{"01|1100000|111110100|0.00|D|0.00|70.00|70.00|D"});
}

TEST_F(ContasDoPlanoTest, UmaContaDeDoisPlanosSoUmMarcadoNaoDobraOMovimento)
{
    conta("111110100", "(2)", 2);  // the account of type 1 in a second chart, marked for type 2 there
    lanca({.data = Date(2022, 5, 10), .debito = "70.00"});
    executa();
    EXPECT_EQ(linhas(Tabela, "05"), std::vector<std::string>{"01|1100000|111110100|0.00|D|0.00|70.00|70.00|D"});
}

// The builders leave the chart's join out of their reading of the period only where it gives each
// posting once: an account marked in two charts keeps the join, and its postings come as the join
// gives them.
TEST_F(ContasDoPlanoTest, UmaContaMarcadaEmDoisPlanosMantemAJuncaoDoPlano)
{
    EXPECT_TRUE(LeContasPorMarcador(conexao()).at("(1)").umaLinhaPorConta);
    conta("111110100", "(1)", 2);
    const ContasPorMarcador contas = LeContasPorMarcador(conexao());
    EXPECT_FALSE(contas.at("(1)").umaLinhaPorConta);
    EXPECT_TRUE(contas.at("(2)").umaLinhaPorConta);

    lanca({.data = Date(2022, 4, 10), .debito = "30.00"});
    lanca({.data = Date(2022, 5, 10), .debito = "70.00"});
    executa();
    EXPECT_EQ(linhas(Tabela, "05"), std::vector<std::string>{"01|1100000|111110100|60.00|D|0.00|140.00|200.00|D"});
}

TEST_F(ContasDoPlanoTest, UmTipoComMilContasLeSeusSaldosAnterioresPelaFaixa)
{
    {
        db::TransactionScope t(conexao());
        db::Statement insere = conexao().prepare(
            "INSERT INTO CONPLA_TCE (PK_CONPLA_TCE, BALCO, TITCO, D_C, ESPECIFIC, INVERTE_SALDO, TIPO) "
            "VALUES (-1, :BALCO, 'CONTA', 'D', '(1)', 'N', 'A')");
        for (int n = 0; n < 1001; ++n)
            insere.execute(db::Params{{"BALCO", "1111120" + PreencheZeros(4, std::to_string(n))}});
        t.commit();
    }
    conta("111112000045", "", 1, "S");
    // Inside the run read for the opening balances: a synthetic account and one the chart lacks.
    lanca({.data = Date(2022, 4, 10), .balco = "111112000045", .debito = "8.00"});
    lanca({.data = Date(2022, 4, 10), .balco = "111112000055", .debito = "9.00"});
    lanca({.data = Date(2022, 5, 10), .balco = "111112000045", .debito = "1.00"});
    lanca({.data = Date(2022, 4, 10), .balco = "11111201000", .debito = "40.00"});
    lanca({.data = Date(2022, 5, 10), .balco = "11111201000", .credito = "15.00"});
    lanca({.data = Date(2022, 5, 11), .debito = "5.00"});
    executa();
    EXPECT_EQ(linhas(Tabela, "05"), (std::vector<std::string>{"01|1100000|111110100|0.00|D|0.00|5.00|5.00|D",
                                                              "01|1100000|11111201000|40.00|D|15.00|0.00|25.00|D"}));
}

// A marker of many accounts reads the month through the date index alone: the marker's join is then
// all that keeps out the month's postings on an account without the marker, on a synthetic account,
// on an account of the chart that another type marks and on one the chart lacks, in the movement and
// in the check of postings without details alike.
TEST_F(ContasDoPlanoTest, MuitasContasNoMesSoOsLancamentosDasContasMarcadas)
{
    for (int n = 0; n < 80; ++n) conta("111113" + PreencheZeros(3, std::to_string(2 * n)), "(1)");
    conta("111113051", "(2)");
    conta("111113053", "", 1, "S");
    const Date maio(2022, 5, 12);
    lanca({.data = maio, .balco = "111113010", .debito = "6.00"});
    lanca({.data = maio, .balco = "111113051", .debito = "2.00", .vingrupo = std::nullopt});
    lanca({.data = maio, .balco = "111113053", .debito = "3.00", .vingrupo = std::nullopt});
    lanca({.data = maio, .balco = "111113055", .debito = "4.00", .vingrupo = std::nullopt});
    executa();
    EXPECT_EQ(linhas(Tabela, "05"), std::vector<std::string>{"01|1100000|111113010|0.00|D|0.00|6.00|6.00|D"});
    for (const std::string& linha : tela.memo()) EXPECT_EQ(linha.find("ERRO TAG: (1)"), std::string::npos) << linha;
}

}  // namespace
}  // namespace audesp::teste
