/*
 * Fills the test database with the demo bookkeeping of 2022, runs the trial-balance calculation
 * over it and reads the stored monthly balances back with plain SQL. The calculating module is
 * built on first use and kept for the rest of the test. The second test skips the calculation and
 * looks at what the demo filling does to the chart of accounts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "DemoBalancete.h"
#include "data/TDM.h"
#include "data/Valores.h"
#include "dbclient/FieldConvert.h"
#include "settings/Sessao.h"
#include "support/BancoDeTeste.h"
#include "support/DialogosGravados.h"
#include "support/TdmDeTeste.h"
#include "trialbalance/TDmBalanceteAUDESP.h"

namespace audesp::teste {
namespace {

using db::Params;

class DemoBalanceteTest : public BancoDeTeste {
protected:
    void TearDown() override
    {
        // The module was built on *dm_, so it has to go before the data module, and both before
        // the base class tears down.
        modulo_.reset();
        dm_.reset();
        BancoDeTeste::TearDown();
    }
    TDmBalanceteAUDESP& modulo()
    {
        if (!modulo_) {
            dm_ = std::make_unique<TdmDeTeste>(BancosDeTeste(parametros(), parametros(), pasta()), sessao_);
            modulo_ = std::make_unique<TDmBalanceteAUDESP>(*dm_);
        }
        return *modulo_;
    }
    // The sums of the analytic accounts of the month: opening, credits, debits, final.
    std::string totais(int mes)
    {
        const db::QueryResult r =
            conexao().query("SELECT SUM(M.SALDO_INICIAL), SUM(M.CREDI), SUM(M.DEBIT), SUM(M.SALDO_FINAL), COUNT(*) "
                            "FROM CONPLA_TCE_MES M "
                            "JOIN CONPLA_TCE C ON C.BALCO = M.BALCO WHERE C.TIPO = 'A' AND M.MES = :MES AND M.UG = 4",
                            Params{{"MES", std::int64_t{mes}}});
        // An aggregate without GROUP BY yields one row even when nothing matches, so at(0) holds;
        // the count then tells an empty month from a balanced one.
        const auto& l = r.rows.at(0);
        using db::FieldConvert;
        // Credits and debits are shown as their difference: 150.00 against 150.00 gives "0.00".
        return FieldConvert::toDecimal(l[0]).toString(2) + "|" +
               (FieldConvert::toDecimal(l[1]) - FieldConvert::toDecimal(l[2])).toString(2) + "|" +
               FieldConvert::toDecimal(l[3]).toString(2) + "|" + (data::inteiroDe(l[4]) > 0 ? "com linhas" : "vazio");
    }

private:
    Sessao sessao_;  // the test's own, handed to the main data module (and served by the recorder)

protected:
    InstalaDialogosGravados dialogos{sessao_};

private:
    std::unique_ptr<TdmDeTeste> dm_;
    std::unique_ptr<TDmBalanceteAUDESP> modulo_;
};

TEST_F(DemoBalanceteTest, DiarioDaDemonstracaoFechaOBalanceteDeTodosOsMeses)
{
    demo::preencheBalancete(conexao(), 2022);
    for (int mes = 0; mes <= 14; ++mes) {
        ASSERT_TRUE(modulo().CALCULA_BALANCETE(mes, 0, "4")) << "mês " << mes;
        EXPECT_EQ(totais(mes), "0.00|0.00|0.00|com linhas") << "mês " << mes;
    }
    EXPECT_TRUE(dialogos->chamadas.empty());
    // December ends with the year's transfers less the payroll in the bank account of tied funds.
    const db::Value saldo =
        conexao().scalar("SELECT SALDO_FINAL FROM CONPLA_TCE_MES WHERE MES = 12 AND UG = 4 AND BALCO = '111110102'");
    // Zero totals would also come out if both sides of an entry were wrong by the same amount;
    // this fixed figure pins one account.
    EXPECT_EQ(db::FieldConvert::toDecimal(saldo).toString(2), "84333.68");
}

TEST_F(DemoBalanceteTest, ContaQueOPlanoJaTemFicaComoEstava)
{
    conexao().execute("INSERT INTO CONPLA_TCE (PK_CONPLA_TCE, BALCO, TITCO, TIPO, N1, N2, N3, N4, N5, N6) VALUES "
                      "(-1, '111110101', 'CONTA DO PLANO EXISTENTE', 'A', '100000000', '110000000', '111000000', "
                      "'111110000', '111110100', '111110101')");
    demo::preencheBalancete(conexao(), 2022);
    // LIST joins the titles of all matching rows, so a duplicate account would show up here as
    // well as a changed title.
    EXPECT_EQ(data::textoDe(conexao().scalar("SELECT LIST(TITCO) FROM CONPLA_TCE WHERE BALCO = '111110101'")),
              "CONTA DO PLANO EXISTENTE");
    // The count includes the account inserted above.
    EXPECT_EQ(data::inteiroDe(conexao().scalar("SELECT COUNT(*) FROM CONPLA_TCE")), 17);
}

}  // namespace
}  // namespace audesp::teste
