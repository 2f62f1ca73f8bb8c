/*
 * Runs the window that copies field prefixes from an earlier .def file into a new one, on small
 * files in a temporary folder. inicia() fills in both paths and clicks the start button; the tests
 * then read the message recorded in dialogos and the new file's contents. The file chooser is
 * replaced by one that notes its filter and picks nothing, so an error that asks for a path does
 * not block.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "desktop/tools/visualizador/TfrmAtualizarPrefixosComArqAnt.h"
#include "support/DialogosGravados.h"
#include "support/PastaTemporaria.h"

namespace {

using audesp::teste::DialogosGravados;

class TfrmAtualizarPrefixosComArqAntTest : public testing::Test {
protected:
    PastaTemporaria pasta;
    // Declared before janela, which receives it in its initialiser.
    DialogosGravados dialogos;
    TfrmAtualizarPrefixosComArqAnt janela{dialogos};
    QStringList dialogosAbertos;

    void SetUp() override
    {
        // Both files describe the same field of the same TRaiz table. They differ in the macro
        // prefix, U_ against V_, and in the tag text, which has "gen:" only in the earlier file.
        PastaTemporaria::grava(pasta / "novo.def", "#define U_TRaiz(X) \\\n    X(INTEIRO, Entidade, \"Entidade\")\n");
        PastaTemporaria::grava(pasta / "anterior.def",
                               "#define V_TRaiz(X) \\\n    X(INTEIRO, Entidade, \"gen:Entidade\")\n");
        janela.dialogoDeArquivo = [this](const QString& filtro, const QString&) {
            dialogosAbertos << filtro;
            return QString();
        };
        janela.show();
    }
    void inicia(const std::filesystem::path& novo, const std::filesystem::path& anterior)
    {
        janela.edArqNovo->setText(QString::fromStdString(novo.string()));
        janela.edArqAnt->setText(QString::fromStdString(anterior.string()));
        QTest::mouseClick(janela.btnIniciar, Qt::LeftButton);
    }
};

TEST_F(TfrmAtualizarPrefixosComArqAntTest, AtualizaONovoComOsPrefixosDoAnterior)
{
    inicia(pasta / "novo.def", pasta / "anterior.def");
    ASSERT_EQ(dialogos.chamadas.size(), 1u);
    EXPECT_EQ(dialogos.chamadas[0].texto, "Arquivo atualizado!");
    EXPECT_EQ(dialogos.chamadas[0].titulo, "Atenção");
    // Only the tag text changes, from "Entidade" to "gen:Entidade"; the macro keeps its own name
    // U_TRaiz.
    EXPECT_EQ(PastaTemporaria::le(pasta / "novo.def"),
              "#define U_TRaiz(X) \\\n    X(INTEIRO, Entidade, \"gen:Entidade\")\n");
    EXPECT_EQ(janela.lbLinhas->text(), QStringLiteral("1 de 1"));
    EXPECT_TRUE(janela.btnIniciar->isEnabled());
}

TEST_F(TfrmAtualizarPrefixosComArqAntTest, ExtensaoErradaOuArquivoQueFaltaNaoGravaNada)
{
    // The file exists, so its extension alone is what can be refused.
    PastaTemporaria::grava(pasta / "novo.pas", "x");
    struct Caso {
        std::filesystem::path novo, anterior;
        const char* aviso;
    };
    // Each case has one bad path: a wrong extension for the new file, then an earlier file that
    // does not exist. One warning and one chooser are expected for each.
    for (const Caso& c : {Caso{pasta / "novo.pas", pasta / "anterior.def", "Arquivo \".def\" não informado!"},
                          Caso{pasta / "novo.def", pasta / "sumiu.def", "Arquivo não encontrado!"}}) {
        dialogos.chamadas.clear();
        dialogosAbertos.clear();
        inicia(c.novo, c.anterior);
        ASSERT_EQ(dialogos.chamadas.size(), 1u) << c.aviso;
        EXPECT_EQ(dialogos.chamadas[0].texto, c.aviso);
        EXPECT_EQ(dialogos.chamadas[0].tipo, audesp::TipoDialogo::mtWarning);
        EXPECT_EQ(dialogosAbertos.size(), 1) << "the file dialog of the path concerned";
        EXPECT_TRUE(janela.btnIniciar->isEnabled());
    }
    // Neither failed attempt may have touched the new file.
    EXPECT_EQ(PastaTemporaria::le(pasta / "novo.def"),
              "#define U_TRaiz(X) \\\n    X(INTEIRO, Entidade, \"Entidade\")\n");
}

TEST_F(TfrmAtualizarPrefixosComArqAntTest, EnterEBaixoVaoAoProximoCampoCimaAoAnterior)
{
    janela.activateWindow();
    janela.edArqNovo->setFocus();
    // Return moves from the first field to the button beside it, and Up from the second field
    // comes back to that same button. The focus order is therefore edArqNovo, sbArqNovo, edArqAnt.
    QTest::keyClick(janela.edArqNovo, Qt::Key_Return);
    EXPECT_EQ(janela.focusWidget(), janela.sbArqNovo);
    janela.edArqAnt->setFocus();
    QTest::keyClick(janela.edArqAnt, Qt::Key_Up);
    EXPECT_EQ(janela.focusWidget(), janela.sbArqNovo);
    EXPECT_TRUE(dialogos.chamadas.empty()) << "Enter starts nothing";
}

}  // namespace
