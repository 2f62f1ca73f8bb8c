// The demo town's commitments, payables, collection and advances: the current-account document of
// April carries items of types 10 to 21, and the months still close the trial balance.

#include "ContaCorrenteTeste.h"

#include "DemoCC10a21.h"
#include "DemoMensal.h"
#include "EstruturaOrcamentaria.h"
#include "data/Valores.h"
#include "dbclient/FieldConvert.h"
#include "trialbalance/TDmBalanceteAUDESP.h"

namespace audesp::teste {
namespace {

class DemoCC10a21Test : public ContaCorrenteTeste {
protected:
    void SetUp() override
    {
        // The base SetUp goes first, since the calls below work through the fixture's conexao()
        // and plano(). The budget structure goes in before the movement and the entries.
        ContaCorrenteTeste::SetUp();
        demo::PreencheEstruturaOrcamentaria(conexao());
        PreencheMovimentoMensal(conexao(), 2022);
        demo::PreencheContasCorrentes10a21(conexao(), 2022);
        demo::PreenchePlanoContasCorrentes10a21(plano(), 2022);
    }
};

TEST_F(DemoCC10a21Test, DocumentoDeAbrilTemItensDosTiposDezAVinteEUm)
{
    struct Parte {
        int numero;
        std::vector<const char*> listas;
    };
    const Parte partes[] = {
        {3,
         {"ReforcoEmpenho", "AnulacaoEmpenho", "CronogramaDesembolsoMensal", "VencimentoEmpenho",
          "InscricaoRPNaoProcessado"}},
        {4, {"PagamentoEmpenho", "CancelamentoRP", "ArrecadacaoDiaria"}},
        {5, {"ConcessaoAdiantamentos", "UtilizadoAdiantamentos", "DevolucaoAdiantamentos"}},
    };
    mes(4);
    for (const Parte& parte : partes) {
        // All seven marks are set on every pass, so none is left from the pass before: on the
        // second pass part 3 is cleared and part 4 marked.
        for (int p = 1; p <= 7; ++p) marcaParte(p, p == parte.numero);
        executa();
        LeituraXml xml(documento("_Parte" + std::to_string(parte.numero)));
        // Exactly one item is expected, so a duplicated item fails just as a missing one does.
        for (const char* lista : parte.listas) EXPECT_EQ(itens(xml, lista).size(), 1u) << lista;
    }
    EXPECT_EQ(tela.memo(), std::vector<std::string>{}) << tela.textoMemo();
    for (const std::string& linha : lista()) EXPECT_EQ(linha.back(), '1') << linha;
}

TEST_F(DemoCC10a21Test, MesesDaDemonstracaoAindaFechamOBalancete)
{
    TDmBalanceteAUDESP modulo(dm());
    for (int mes = 1; mes <= 4; ++mes) {
        ASSERT_TRUE(modulo.CALCULA_BALANCETE(mes, 0, "1")) << "mês " << mes;
        const auto r = conexao().query(
            "SELECT SUM(M.SALDO_INICIAL), SUM(M.CREDI) - SUM(M.DEBIT), SUM(M.SALDO_FINAL) FROM CONPLA_TCE_MES M JOIN "
            "CONPLA_TCE C ON C.BALCO = M.BALCO WHERE C.TIPO = 'A' AND M.MES = :MES AND M.UG = 1",
            db::Params{{"MES", std::int64_t{mes}}});
        // A SUM without GROUP BY gives one row even when no account matches, so at(0) has a row to
        // read.
        const auto& l = r.rows.at(0);
        // Balances carry a sign, so a closed month adds up to zero: 100.00 on one account is
        // offset by -100.00 on others. Joining the three sums in one string shows them together
        // when one is off.
        EXPECT_EQ(db::FieldConvert::toDecimal(l[0]).toString(2) + "|" + db::FieldConvert::toDecimal(l[1]).toString(2) +
                      "|" + db::FieldConvert::toDecimal(l[2]).toString(2),
                  "0.00|0.00|0.00")
            << "mês " << mes;
    }
    EXPECT_EQ(conta("SELECT COUNT(*) FROM CONPLA_TCE WHERE N1 IS NULL"), 0);
}

}  // namespace
}  // namespace audesp::teste
