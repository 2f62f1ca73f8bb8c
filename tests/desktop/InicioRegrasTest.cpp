#include <gtest/gtest.h>

#include "app/InicioAudesp.h"
#include "app/TFrmPrincipalAudesp.h"
#include "common/TForm.h"
#include "data/TDM.h"
#include "desktop/CidadeTeste.h"
#include "rules/IPCASP.h"
#include "support/DialogosGravados.h"

namespace {

// The start-up creates the chart rules with the data module and hands the window-open event of the
// program's windows to the usage analytics; both go with it.
TEST(InicioRegrasTest, PartidaCriaAsRegrasDoPlanoELigaOEventoDeAberturaDasJanelas)
{
    audesp::teste::InstalaDialogosGravados dialogos;
    CidadeTeste cidade;
    {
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

} // namespace
