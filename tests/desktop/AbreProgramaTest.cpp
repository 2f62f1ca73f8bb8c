/*
 * Checks that AbrePrograma starts a file from the session's program folder, warns in a dialog when
 * the file is missing or can't run, and brings forward a matching window that already exists. The
 * fixture points the session at a temporary folder and records the dialogs for the tests to read.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include <filesystem>
#include <fstream>

#include "desktop/common/AbrePrograma.h"
#include "settings/Sessao.h"
#include "support/DialogosGravados.h"
#include "support/PastaTemporaria.h"

namespace {

// The program's folder of the session, for one test.
class AbreProgramaTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The session outlives the test, so its folder is kept here and put back in TearDown.
        antes_ = audesp::sessao().PastaPrograma;
        audesp::sessao().PastaPrograma = pasta_.caminho();
    }
    void TearDown() override { audesp::sessao().PastaPrograma = antes_; }

    audesp::teste::InstalaDialogosGravados dialogos_;
    PastaTemporaria pasta_;
    std::filesystem::path antes_;
};

TEST_F(AbreProgramaTest, ProgramaDaPastaEhIniciadoComOParametroOk)
{
    const auto marca = pasta_ / "argumentos";
    const auto script = pasta_ / "Analisador.sh";
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before it is started.
    std::ofstream(script) << "#!/bin/sh\necho \"$@\" > '" << marca.string() << "'\n";
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);

    EXPECT_TRUE(AbrePrograma(QStringLiteral("Analisador.sh"), QStringLiteral("TFrmAnalisador")));
    // The script may still be running when AbrePrograma returns, so its output is polled for about
    // 5 seconds at most (100 waits of 50 ms).
    for (int i = 0; i < 100 && PastaTemporaria::le(marca).empty(); ++i) QTest::qWait(50);
    EXPECT_EQ(PastaTemporaria::le(marca), "ok\n");
    EXPECT_TRUE(dialogos_->chamadas.empty());
}

TEST_F(AbreProgramaTest, ArquivoAusenteOuQueNaoExecutaAvisa)
{
    EXPECT_FALSE(AbrePrograma(QStringLiteral("Comparar.exe"), QStringLiteral("TFrmComparar")));
    ASSERT_EQ(dialogos_->chamadas.size(), 1u);
    EXPECT_EQ(dialogos_->chamadas[0].texto, "O arquivo " + (pasta_ / "Comparar.exe").string() + " não foi encontrado!");

    PastaTemporaria::grava(pasta_ / "SemPermissao.sh", "#!/bin/sh\n");
    std::filesystem::permissions(pasta_ / "SemPermissao.sh", std::filesystem::perms::owner_read);
    EXPECT_FALSE(AbrePrograma(QStringLiteral("SemPermissao.sh"), QString()));
    ASSERT_EQ(dialogos_->chamadas.size(), 2u);
    EXPECT_EQ(dialogos_->chamadas[1].texto,
              "Não foi possível executar o programa " + (pasta_ / "SemPermissao.sh").string() + "!!!");
}

TEST_F(AbreProgramaTest, JanelaDaClasseJaAbertaVemParaAFrenteMaximizada)
{
    QWidget ferramenta;
    ferramenta.setObjectName(QStringLiteral("TFrmAnalisador"));
    // The file doesn't exist, so the true result can only come from the window, matched by its
    // object name.
    EXPECT_TRUE(AbrePrograma(QStringLiteral("nao-existe.sh"), QStringLiteral("TFrmAnalisador")));
    EXPECT_TRUE(ferramenta.isVisible());
    EXPECT_TRUE(ferramenta.isMaximized());
    EXPECT_TRUE(dialogos_->chamadas.empty()) << "nothing started, nothing missing";
}

}  // namespace
