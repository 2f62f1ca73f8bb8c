/*
 * Starts the whole program on a test town and questions the rule objects that the start-up leaves
 * in the data module and the session. Each test installs the recorded dialogs first, then builds
 * the town, then hands the town's command line to InicioAudesp and stops if inicia() gives no
 * window. As locals they are destroyed in reverse: the start-up goes before the databases it works
 * on, and the dialogs go last.
 */
#include <gtest/gtest.h>

#include "DemoRegrasPlano.h"
#include "data/IListaDeOpcoes.h"
#include "data/IPCASP.h"
#include "data/TDM.h"
#include "desktop/CidadeTeste.h"
#include "desktop/app/InicioAudesp.h"
#include "desktop/app/TFrmPrincipalAudesp.h"
#include "desktop/common/TForm.h"
#include "rules/TVerificacoesCadastro.h"
#include "support/DialogosGravados.h"

namespace {

// The start-up creates the chart rules with the data module and hands the window-open event of the
// program's windows to the usage analytics; both go with it.
TEST(InicioRegrasTest, PartidaCriaAsRegrasDoPlanoELigaOEventoDeAberturaDasJanelas)
{
    audesp::teste::InstalaDialogosGravados dialogos;
    CidadeTeste cidade;
    {
        // The inner block ends the start-up while the town and the dialogs still live, so the last
        // check reads the session as the start-up's end left it.
        InicioAudesp inicio(cidade.linha());
        ASSERT_NE(inicio.inicia(), nullptr) << (dialogos->textos().empty() ? "" : dialogos->textos().front());
        ASSERT_NE(inicio.dm()->PCASP_OBJ, nullptr);
        EXPECT_EQ(inicio.dm()->PCASP_OBJ->GetUFReceita(), inicio.dm()->CADCLI().Estado());
        EXPECT_TRUE(static_cast<bool>(audesp::sessao().RegistraAberturaTela));
        TForm janela;
        EXPECT_NO_THROW(janela.show());
    }
    EXPECT_FALSE(static_cast<bool>(audesp::sessao().RegistraAberturaTela)) << "no hook outlives the analytics";
}

// On the demo town's rows, the chart rules the start-up created answer the look-ups of the suite's
// entry screens.
TEST(InicioRegrasTest, RegrasDaPartidaRespondemAsConsultasDaCidadeDeDemonstracao)
{
    audesp::teste::InstalaDialogosGravados dialogos;
    CidadeTeste cidade;
    // The rows go in before inicia(), into the main and the chart database, for the exercise 2022.
    audesp::demo::PreencheRegrasPlano(cidade.banco.connection(), cidade.pcasp.connection(), 2022);
    InicioAudesp inicio(cidade.linha());
    ASSERT_NE(inicio.inicia(), nullptr) << (dialogos->textos().empty() ? "" : dialogos->textos().front());
    audesp::IPCASP& regras = *inicio.dm()->PCASP_OBJ;

    const auto despesa = regras.ConsultaDespesa("3.3.90.30");
    EXPECT_EQ(despesa.GetFiltroDebito(), "BALCO LIKE '6221301%' OR BALCO LIKE '6221303%'");
    EXPECT_EQ(despesa.GetContaDebito(), "331110100");
    const auto receita = regras.ConsultaReceita("1.1.1.2.50.0.1.00");
    EXPECT_EQ(receita.GetFILTRO_BALCO_PATRIM_V(), "BALCO LIKE '4112%'");
    EXPECT_EQ(receita.GetCONTA_BALCO_PATRIM_C(), "112110100");
    EXPECT_TRUE(regras.ExisteCatec("3.3.90.30.00", true));
    EXPECT_FALSE(regras.ExisteCatec("3.3.90.00.00", true));
    // The filter keeps the first six digits without their dots, 339030 of 3.3.90.30.01, and the %
    // lets the last pair be anything.
    EXPECT_EQ(regras.MontaFiltroCatec("3.3.90.30.01", ""), " TABCATEC.CATEC LIKE '339030%' ");
    EXPECT_EQ(regras.RetornaContrapartida("212110101"), "218810101");
    EXPECT_FALSE(audesp::db::isNull(regras.RetornaArqAux("ModeloMSC.csv")));
    EXPECT_EQ(regras.GetNroVersaoEvento(), 2469);
    EXPECT_EQ(regras.GetNiveisReceita(), 9);
    EXPECT_TRUE(regras.GetUtilizaFonteSTN());
    EXPECT_TRUE(regras.VerificaMovimentoMes(5, "1"));
    EXPECT_FALSE(regras.VerificaMovimentoMes(11, "1"));
    audesp::ListaDeCodigos codigos;
    // The list is filled through the pointer, so the result and the codes, in their order, are
    // checked apart.
    EXPECT_TRUE(regras.CarregaComplementoFonteReceitaDespesa(&codigos, "1.500.0000", "D", "10.301", "", 1));
    EXPECT_EQ(codigos.codigos, (std::vector<std::string>{"0", "1002"}));
}

// The registration rules the data module creates ask the link-group rules the start-up installed.
TEST(InicioRegrasTest, RegrasDeCadastroPerguntamOsGruposDeVinculoDaPartida)
{
    audesp::teste::InstalaDialogosGravados dialogos;
    CidadeTeste cidade;
    InicioAudesp inicio(cidade.linha());
    ASSERT_NE(inicio.inicia(), nullptr) << (dialogos->textos().empty() ? "" : dialogos->textos().front());
    audesp::TVerificacoesCadastro& verificacoes = inicio.dm()->clVerificacoesCadastro();
    // A three-digit group passes, while the same digits with one more, 2200, and a lone zero are
    // refused.
    EXPECT_TRUE(verificacoes.VALIDA_VINGRUPO("220"));
    EXPECT_FALSE(verificacoes.VALIDA_VINGRUPO("2200"));
    EXPECT_FALSE(verificacoes.VALIDA_VINGRUPO("0"));
    verificacoes.FechaConexoes();
}

}  // namespace
