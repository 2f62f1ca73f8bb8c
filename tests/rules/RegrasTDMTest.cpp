/*
 * Checks how the data module comes to hold the chart rules and the registration checks, and which
 * client data they start from. Each test first writes the client row and the state's switches into
 * its databases, then asks dm() for the module. One test creates the chart rules by the explicit
 * start-up call; the other lets the first read of the registration checks create them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/TDM.h"
#include "rules/RegrasTDM.h"
#include "rules/TPCASP.h"
#include "rules/TVerificacoesCadastro.h"
#include "settings/Sessao.h"
#include "support/BancoDeTeste.h"
#include "support/DialogosGravados.h"
#include "support/TdmDeTeste.h"

namespace audesp::teste {
namespace {

// The main data module on a copy of the test database and a chart-of-accounts database of its own,
// on a session of the test's own.
class RegrasTDMTest : public BancoDeTeste {
protected:
    void TearDown() override
    {
        // The module is built on the parameters of the base class's database, so it is released
        // before the base tears down.
        dm_.reset();
        BancoDeTeste::TearDown();
    }
    TDM& dm()
    {
        // Built on first request, so a test can change CADCLI and ESTADOS_PCASP before the module
        // exists; later calls return the same one.
        if (!dm_) {
            dm_ = std::make_unique<TdmDeTeste>(BancosDeTeste(parametros(), plano_.parametros()), sessao_);
        }
        return *dm_;
    }
    Sessao sessao_;
    InstalaDialogosGravados dialogos_{sessao_};
    BancoPlano plano_;
    std::unique_ptr<TdmDeTeste> dm_;
};

TEST_F(RegrasTDMTest, RegrasDoPlanoSaoDoEstadoEExercicioDoClienteEDaoOEstadoDaReceita)
{
    conexao().execute("UPDATE CADCLI SET MEXER = '2013', EST = 'PE'");
    plano_.conexao().execute("INSERT INTO ESTADOS_PCASP (UF, UTILIZA_RECEITA_PADRAO, UTILIZA_DESPESA_PADRAO, "
                             "UTILIZA_PLANO_PADRAO) VALUES ('PE', 'N', 'S', 'N')");
    // The stored old code has no dots, while the lookup at the end of the test passes it as
    // 1718.01.01.
    plano_.conexao().execute(
        "INSERT INTO CORRELACAO_RECEITA (UF, ANO, CODRE_ANT, CODRE_ATUAL) VALUES ('PE', '2013', '17180101', '171801')");
    TDM& d = dm();
    EXPECT_EQ(d.PCASP_OBJ, nullptr) << "created by the start-up step, not by the module alone";
    CriaPCASP_OBJ(d);
    ASSERT_NE(d.PCASP_OBJ, nullptr);
    // The switches are N, S, N: revenue stays with PE, expense moves to SP, and the chart is
    // expected from SP although its switch is N.
    EXPECT_EQ(d.PCASP_OBJ->GetUFReceita(), "PE");
    EXPECT_EQ(d.PCASP_OBJ->GetUFDespesa(), "SP");
    EXPECT_EQ(d.PCASP_OBJ->GetUFPlano(), "SP");
    EXPECT_TRUE(d.PCASP_OBJ->GetUtilizaPlanoPadrao());
    EXPECT_EQ(d.Retorna_codre_correlacao("1718.01.01", true, false), "171801") << "the revenue state of the rules";
}

TEST_F(RegrasTDMTest, VerificacoesDeCadastroNascemNoPrimeiroUsoComOsDadosDoModulo)
{
    conexao().execute("UPDATE CADCLI SET MEXER = '2023', EST = 'SP', EMPRESA = 4");
    plano_.conexao().execute("INSERT INTO ESTADOS_PCASP (UF, UTILIZA_RECEITA_PADRAO, UTILIZA_DESPESA_PADRAO, "
                             "UTILIZA_PLANO_PADRAO) VALUES ('SP', 'S', 'S', 'S')");
    TDM& d = dm();
    TVerificacoesCadastro& v = d.clVerificacoesCadastro();
    EXPECT_EQ(&d.clVerificacoesCadastro(), &v) << "later reads return the same object";
    ASSERT_NE(d.PCASP_OBJ, nullptr) << "the chart rules it needs were created with it";
    EXPECT_TRUE(v.VUtilizaPlanoPadrao);
    EXPECT_EQ(v.Empresa, "4");
    EXPECT_EQ(v.FDB, d.CADCLI().DB());
    EXPECT_EQ(v.Mexer, "2023");
    EXPECT_TRUE(v.Existe_Fonte_Extra());
    EXPECT_NE(&v.Conexao, &d.Conexao) << "its own connection";
    EXPECT_EQ(v.ConexaoPCASP.params().database, plano_.parametros().database);
}

}  // namespace
}  // namespace audesp::teste
