#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "DemoBalancete.h"
#include "DemoContaContabil.h"
#include "DemoMensal.h"
#include "common/Formatacao.h"
#include "common/Texto.h"
#include "data/Valores.h"
#include "dbclient/FieldConvert.h"
#include "monthly/contacontabil/ContaContabilTeste.h"
#include "trialbalance/TDmBalanceteAUDESP.h"

namespace audesp::teste {
namespace {

// The demo town's rows as its builder writes them (the town hall and the chamber from January to
// April, the health fund's year), on the town of the monthly tests.
class DemoContaContabilTest : public ContaContabilTeste {
protected:
    void SetUp() override
    {
        ContaContabilTeste::SetUp();
        conexao().execute("DELETE FROM CONPLA_TCE");
        PreencheMovimentoMensal(conexao(), 2022);
        demo::preencheBalancete(conexao(), 2022);
        demo::completaPlanoDoBalancete(conexao());
    }
    // The totals of the analytic accounts of a calculated month: opening, movement, closing.
    std::string totais(int mes, int ug)
    {
        const auto r = conexao().query(
            "SELECT SUM(M.SALDO_INICIAL), SUM(M.CREDI) - SUM(M.DEBIT), SUM(M.SALDO_FINAL), COUNT(*) FROM "
            "CONPLA_TCE_MES M JOIN CONPLA_TCE C ON C.BALCO = M.BALCO WHERE C.TIPO = 'A' AND M.MES = :MES AND M.UG = "
            ":UG",
            db::Params{{"MES", std::int64_t{mes}}, {"UG", std::int64_t{ug}}});
        const auto& l = r.rows.at(0);
        using db::FieldConvert;
        return FieldConvert::toDecimal(l[0]).toString(2) + "|" + FieldConvert::toDecimal(l[1]).toString(2) + "|" +
               FieldConvert::toDecimal(l[2]).toString(2) + "|" + (data::inteiroDe(l[3]) > 0 ? "com linhas" : "vazio");
    }
};

TEST_F(DemoContaContabilTest, TodoMesDasEntidadesDaDemonstracaoFechaOBalancete)
{
    EXPECT_EQ(conta("SELECT COUNT(*) FROM CONPLA_TCE WHERE N1 IS NULL"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM CONPLA_TCE A WHERE A.TIPO = 'A' AND EXISTS (SELECT 1 FROM CONPLA_TCE B "
                    "WHERE B.BALCO <> A.BALCO AND A.BALCO IN (B.N1, B.N2, B.N3, B.N4, B.N5, B.N6))"),
              0)
        << "no analytic account stands above another";
    TDmBalanceteAUDESP modulo(dm());
    for (int ug : {1, 2, 4})
        for (int mes = 1; mes <= 12; ++mes) {
            ASSERT_TRUE(modulo.CALCULA_BALANCETE(mes, 0, std::to_string(ug))) << "entidade " << ug << " mês " << mes;
            EXPECT_EQ(totais(mes, ug), "0.00|0.00|0.00|com linhas") << "entidade " << ug << " mês " << mes;
        }
    EXPECT_TRUE(sessaoDialogos->chamadas.empty()) << sessaoDialogos->chamadas.front().texto;
}

struct CasoDemo {
    const char* entidade;
    int mes;
    const char* item;  // one item of the document
    friend void PrintTo(const CasoDemo& c, std::ostream* saida)
    {
        *saida << "entidade" << c.entidade << "mes" << c.mes;
    }
};

class DocumentoDaDemoTest : public DemoContaContabilTest, public ::testing::WithParamInterface<CasoDemo> {};

TEST_P(DocumentoDaDemoTest, MesDaDemonstracaoGeraOBalanceteSemErros)
{
    pedido.entidade = std::stoi(GetParam().entidade);
    mes(GetParam().mes);
    gera();

    ASSERT_TRUE(gerado()) << arquivo();
    EXPECT_TRUE(tela.memo().empty()) << tela.memo().front();
    EXPECT_TRUE(dialogosComTitulo("BALANCETE COM ERROS!!!").empty());
    ASSERT_NE(linha("ContaContabil"), nullptr);
    EXPECT_EQ(linha("ContaContabil")->status, StatusArquivo::Concluido);
    EXPECT_THAT(itens(), ::testing::Contains(GetParam().item));
    EXPECT_THAT(dialogos(), ::testing::Contains("Arquivos gerados com sucesso!"));
}

// Regression: postings without an amount, an account, a date or a kind of entry gave only the box
// "BALANCETE COM ERROS!!!" and no memo line, so the month was booked; a posting on an account the
// chart does not know dropped out of the trial balance with no line at all. Each is now a memo line
// naming it: the document is written as the calculation gives it, and the month is not booked.
TEST_F(DemoContaContabilTest, LancamentoNuloOuDeContaDesconhecidaNaoImpediaORegistro)
{
    const struct {
        std::int64_t sequencia;
        const char* valores;
        const char* falha;
    } casos[] = {
        {900001, "2, 4, '2022-01-10', '311110100', NULL, 0",
         "(entidade 2, conta 311110100, data 10/01/2022) sem valor de débito ou de crédito"},
        {900002, "2, 4, '2022-01-11', NULL, 10, 0", "(entidade 2, conta , data 11/01/2022) sem conta contábil"},
        {900003, "2, 4, NULL, '311110100', 10, 0", "(entidade 2, conta 311110100, data ) sem data"},
        {900004, "2, NULL, '2022-01-12', '311110100', 10, 0",
         "(entidade 2, conta 311110100, data 12/01/2022) sem o tipo de lançamento (IE)"},
        {900005, "2, 4, '2022-01-13', '999999999', 0, 10",
         "(entidade 2, conta 999999999, data 13/01/2022) em conta contábil que não existe no plano de contas"},
    };
    for (const auto& c : casos)
        conexao().execute("INSERT INTO CONDIA_TCE (SEQUENCIA, UG, IE, DATAE, BALCO, DEBIT, CREDI) VALUES (" +
                          std::to_string(c.sequencia) + ", " + c.valores + ")");
    conexao().execute("INSERT INTO CONDIA_TCE (SEQUENCIA, UG, IE, DATAE, BALCO, DEBIT, CREDI) VALUES "
                      "(900006, 1, 4, '2022-01-13', '999999999', 0, 10)");
    pedido.entidade = 2;
    mes(1);
    gera();

    EXPECT_TRUE(gerado()) << "the document is built as the calculation gives it";
    std::vector<std::string> esperadas;
    for (const auto& c : casos)
        esperadas.push_back("Lançamento " + std::to_string(c.sequencia) + " do diário " + c.falha +
                            ": corrija o lançamento e gere o arquivo novamente.");
    EXPECT_EQ(tela.memo(), esperadas) << "the town hall's posting is not the chamber's";
    EXPECT_EQ(conta("SELECT COUNT(*) FROM DESCRITOR WHERE TIPO = 'CONTABIL'"), 0);
    EXPECT_THAT(dialogos(), ::testing::Not(::testing::Contains("Arquivos gerados com sucesso!")));
}

// The postings with a fault as the plain form of the check finds them, testing the chart once per
// posting: the chamber's (entity 2) up to the end of January, by key, the first 101.
class LancamentosComFalhaTest : public DemoContaContabilTest, public ::testing::WithParamInterface<bool> {
protected:
    std::vector<std::string> linhasDaFormaSimples()
    {
        const auto r = conexao().query(
            "SELECT FIRST 101 CT.SEQUENCIA, CT.UG, CT.BALCO, CT.DATAE, CASE WHEN CT.DEBIT IS NULL OR CT.CREDI IS NULL "
            "THEN 0 WHEN CT.BALCO IS NULL OR TRIM(CT.BALCO) = '' THEN 1 WHEN CT.DATAE IS NULL THEN 2 WHEN CT.IE IS "
            "NULL THEN 3 ELSE 4 END FROM CONDIA_TCE CT WHERE (CT.DATAE IS NULL OR CT.DATAE <= '2022-01-31') AND "
            "CT.UG = 2 AND (CT.DEBIT IS NULL OR CT.CREDI IS NULL OR CT.BALCO IS NULL OR TRIM(CT.BALCO) = '' OR "
            "CT.DATAE IS NULL OR CT.IE IS NULL OR NOT EXISTS (SELECT 1 FROM CONPLA_TCE P WHERE P.BALCO = CT.BALCO)) "
            "ORDER BY CT.SEQUENCIA");
        static const char* const Falhas[] = {"sem valor de débito ou de crédito", "sem conta contábil", "sem data",
                                             "sem o tipo de lançamento (IE)",
                                             "em conta contábil que não existe no plano de contas"};
        std::vector<std::string> linhas;
        for (const auto& l : r.rows) {
            if (linhas.size() == 100) {
                linhas.push_back("... e outros lançamentos do diário com falhas.");
                break;
            }
            const auto data = data::dataDe(l[3]);
            linhas.push_back("Lançamento " + data::textoDe(l[0]) + " do diário (entidade " + data::textoDe(l[1]) +
                             ", conta " + Trim(data::textoDe(l[2])) + ", data " +
                             (data ? FormatDateTime("dd/mm/yyyy", *data) : std::string()) + ") " +
                             Falhas[data::inteiroDe(l[4])] + ": corrija o lançamento e gere o arquivo novamente.");
        }
        return linhas;
    }
    // The suite's database without the diary's index of its incomplete postings: the same query by a scan.
    void semOIndiceQuandoPedido()
    {
        if (!GetParam()) conexao().execute("ALTER INDEX IDX_CONDIA_TCE_INCOMPLETO INACTIVE");
    }
};

// The check probes the diary's account index in the gaps of the chart: an unknown account below
// the chart's first account, between two of them and above its last one is each found, an account
// the chart holds with a trailing blank is not, and an incomplete posting gives its own fault, with
// the diary's index of its incomplete postings or without it.
TEST_P(LancamentosComFalhaTest, ContaForaDoPlanoEmQualquerPontoDaSuaOrdem)
{
    semOIndiceQuandoPedido();
    ASSERT_EQ(conta("SELECT COUNT(*) FROM CONPLA_TCE WHERE BALCO IN ('000000001', '311110150', 'ZZZ')"), 0);
    ASSERT_EQ(conta("SELECT COUNT(*) FROM CONPLA_TCE WHERE BALCO = '311110100'"), 1);
    const struct {
        std::int64_t sequencia;
        const char* valores;  // UG, IE, DATAE, BALCO, DEBIT, CREDI
        const char* falha;    // empty: not listed
    } casos[] = {
        {900101, "2, 4, '2022-01-05', '000000001', 10, 0",
         "(entidade 2, conta 000000001, data 05/01/2022) em conta contábil que não existe no plano de contas"},
        {900102, "2, 4, '2022-01-06', '311110150', 0, 10",
         "(entidade 2, conta 311110150, data 06/01/2022) em conta contábil que não existe no plano de contas"},
        {900103, "2, 4, '2022-01-07', 'ZZZ', 10, 0",
         "(entidade 2, conta ZZZ, data 07/01/2022) em conta contábil que não existe no plano de contas"},
        {900104, "2, 4, '2022-01-08', '311110100 ', 10, 0", ""},
        {900105, "2, 4, '2022-01-09', '', 10, 0", "(entidade 2, conta , data 09/01/2022) sem conta contábil"},
        {900106, "2, 4, '2022-01-10', '000000001', NULL, 10",
         "(entidade 2, conta 000000001, data 10/01/2022) sem valor de débito ou de crédito"},
        {900107, "1, 4, '2022-01-10', '000000001', 10, 0", ""},
        {900108, "2, 4, '2022-02-01', '000000001', 10, 0", ""},
        {900109, "2, 4, NULL, 'ZZZ', 10, 0", "(entidade 2, conta ZZZ, data ) sem data"},
        {900110, "2, NULL, '2022-01-11', 'ZZZ', 10, 0",
         "(entidade 2, conta ZZZ, data 11/01/2022) sem o tipo de lançamento (IE)"},
    };
    std::vector<std::string> esperadas;
    for (const auto& c : casos) {
        conexao().execute("INSERT INTO CONDIA_TCE (SEQUENCIA, UG, IE, DATAE, BALCO, DEBIT, CREDI) VALUES (" +
                          std::to_string(c.sequencia) + ", " + c.valores + ")");
        if (*c.falha != '\0')
            esperadas.push_back("Lançamento " + std::to_string(c.sequencia) + " do diário " + c.falha +
                                ": corrija o lançamento e gere o arquivo novamente.");
    }
    ASSERT_EQ(linhasDaFormaSimples(), esperadas);
    pedido.entidade = 2;
    mes(1);
    gera();

    EXPECT_EQ(tela.memo(), esperadas);
}

// With an empty chart every posting is on an unknown account: the first hundred by key are listed
// and a line says there are more, as the plain form of the check gives them.
TEST_P(LancamentosComFalhaTest, PlanoVazioListaOsPrimeirosCemLancamentos)
{
    semOIndiceQuandoPedido();
    for (int i = 0; i < 120; ++i)
        conexao().execute("INSERT INTO CONDIA_TCE (SEQUENCIA, UG, IE, DATAE, BALCO, DEBIT, CREDI) VALUES (" +
                          std::to_string(900200 + i) + ", 2, 4, '2022-01-05', " +
                          (i % 7 == 0 ? std::string("NULL") : "'311110100'") + ", 10, 0)");
    conexao().execute("DELETE FROM CONPLA_TCE");
    const std::vector<std::string> esperadas = linhasDaFormaSimples();
    ASSERT_EQ(esperadas.size(), 101u);
    pedido.entidade = 2;
    mes(1);
    gera();

    EXPECT_EQ(tela.memo(), esperadas);
}

INSTANTIATE_TEST_SUITE_P(IndiceDosIncompletos, LancamentosComFalhaTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "ComOIndice" : "SemOIndice"; });

INSTANTIATE_TEST_SUITE_P(Entidades, DocumentoDaDemoTest,
                         ::testing::Values(CasoDemo{"1", 4, "111110200|6291|269608.47|D|0.00|18705.60|288314.07|D"},
                                           CasoDemo{"2", 1, "311110100|6292|0.00|D|0.00|9800.00|9800.00|D"},
                                           CasoDemo{"4", 3, "311990000|6294|50203.67|D|0.00|25203.67|75407.34|D"}),
                         [](const auto& info) {
                             return "Entidade" + std::string(info.param.entidade) + "Mes" +
                                    std::to_string(info.param.mes);
                         });

}  // namespace
}  // namespace audesp::teste
