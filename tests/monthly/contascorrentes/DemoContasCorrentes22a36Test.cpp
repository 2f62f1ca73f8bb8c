/*
 * Rebuilds the demo town with the entries of types 22 to 36 for each test, in place of the chart
 * that the base fixture leaves. One test generates April's document and looks in every listed type
 * for an item with the same known movement. The other calculates January to April and checks that
 * the sums over the analytic accounts stay at zero. Both depend on the order of SetUp, where the
 * chart is completed before the new entries go in.
 */
#include "DetalhesContaCorrenteTeste.h"

#include <algorithm>

#include "DemoBalancete.h"
#include "DemoCC22a36.h"
#include "DemoContaContabil.h"
#include "DemoMensal.h"
#include "EstruturaOrcamentaria.h"
#include "dbclient/FieldConvert.h"
#include "trialbalance/TDmBalanceteAUDESP.h"

namespace audesp::teste {
namespace {

// The demo town as its builder makes it, on the town of the monthly tests: the current-account
// document of April, all seven parts.
class DemoContasCorrentes22a36Test : public DetalhesContaCorrenteTeste {
protected:
    void SetUp() override
    {
        DetalhesContaCorrenteTeste::SetUp();
        // Empties the chart first, so that the accounts in it are those put in by the calls below.
        conexao().execute("DELETE FROM CONPLA_TCE");
        demo::PreencheEstruturaOrcamentaria(conexao());
        PreencheMovimentoMensal(conexao(), 2022);
        demo::preencheBalancete(conexao(), 2022);
        demo::completaPlanoDoBalancete(conexao());
        demo::PreencheContasCorrentes22a36(conexao(), 2022);
    }
};

TEST_F(DemoContasCorrentes22a36Test, DocumentoDeAbrilTemItensDeCadaTipo)
{
    // completaPlanoDoBalancete() ran before the new accounts were added, so this also proves that
    // their own filler gave them their levels.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM CONPLA_TCE WHERE N1 IS NULL"), 0)
        << "the chart completed for the new accounts";
    mes(4);
    gera();
    const char* const listas[] = {"ConcessaoConvenios",
                                  "RecebimentoConvenios",
                                  "QuitacaoConvenios",
                                  "Contratos",
                                  "PreEmpenho",
                                  "DotacaoUtilizada",
                                  "EmpenhoEmitido",
                                  "LiquidacaoEmpenho",
                                  "OrgaoRecebedor",
                                  "TransferenciaPrevidenciaria",
                                  "CronogramaTransferenciasFinanceiras",
                                  "CronogramaTransferenciasPrevidenciarias",
                                  "AntecipacaoReceitaOrcamentaria",
                                  "ContrapartidaVariacoesPatrimoniais"};
    for (const char* lista : listas) {
        const auto itens = itensDoDocumento(lista);
        // One matching item is enough, as a list may hold others. An empty list makes any_of
        // false, and the message then reports 0 itens.
        const bool comMovimento = std::any_of(itens.begin(), itens.end(), [](const std::string& item) {
            // The balance adds up as 1000.00 D plus a debit of 250.00 gives 1250.00 D. Searching
            // for this piece of text leaves the fields particular to each type out of the
            // comparison.
            return item.find("SaldoInicial=1000.00 NatInicial=D MovimentoCredito=0.00 MovimentoDebito=250.00 "
                             "SaldoFinal=1250.00 NatFinal=D") != std::string::npos;
        });
        EXPECT_TRUE(comMovimento) << lista << ": " << itens.size() << " itens";
    }
}

// The new accounts and their entries keep every month of the demo's trial balance closed.
TEST_F(DemoContasCorrentes22a36Test, BalanceteDaPrefeituraContinuaFechando)
{
    TDmBalanceteAUDESP modulo(dm());
    for (int numero = 1; numero <= 4; ++numero) {
        // A month that fails to calculate ends the test, since the sums below would not be its
        // result.
        ASSERT_TRUE(modulo.CALCULA_BALANCETE(numero, 0, "1")) << "mês " << numero;
        const auto r =
            conexao().query("SELECT SUM(M.SALDO_INICIAL), SUM(M.CREDI) - SUM(M.DEBIT), SUM(M.SALDO_FINAL) "
                            "FROM CONPLA_TCE_MES M JOIN CONPLA_TCE C ON C.BALCO = M.BALCO WHERE C.TIPO = 'A' "
                            "AND M.MES = :MES AND M.UG = 1",
                            db::Params{{"MES", std::int64_t{numero}}});
        const auto& l = r.rows.at(0);
        EXPECT_EQ(db::FieldConvert::toDecimal(l[0]).toString(2) + "|" + db::FieldConvert::toDecimal(l[1]).toString(2) +
                      "|" + db::FieldConvert::toDecimal(l[2]).toString(2),
                  "0.00|0.00|0.00")
            << "mês " << numero;
    }
    // Sums of zero could also come from a calculation that left this account out, so its single
    // row for April is looked for by code.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM CONPLA_TCE_MES WHERE MES = 4 AND UG = 1 AND BALCO = '712210100'"), 1);
}

}  // namespace
}  // namespace audesp::teste
