/*
 * Saves report signatures through the definition window and checks that the data module and a
 * second window find them again. Each test starts the program on a test town, and recorded dialogs
 * take the place of the questions a user would answer.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "CidadeTeste.h"
#include "data/TDM.h"
#include "dbclient/Field.h"
#include "desktop/app/InicioAudesp.h"
#include "desktop/reports/TFDefineAssina.h"
#include "support/DialogosGravados.h"

namespace {

class TFDefineAssinaTest : public testing::Test {
protected:
    // Order matters: dialogs are recorded before the program starts, and the town exists before
    // its command line is taken.
    audesp::teste::InstalaDialogosGravados dialogos;
    CidadeTeste cidade;
    InicioAudesp inicio{cidade.linha()};
    void SetUp() override { ASSERT_NE(inicio.inicia(), nullptr); }
};

TEST_F(TFDefineAssinaTest, AssinaturaGravadaEhLidaPelaVerificacaoEReaparece)
{
    auto& dm = *inicio.dm();
    {
        TFDefineAssina janela(dm);
        janela.mostraEntidade(2);
        janela.esquerda.faz->setChecked(true);
        // The blanks around the name must be gone once it is saved.
        janela.esquerda.nome->setText(QStringLiteral("  José da Silva "));
        janela.esquerda.cargo->setText(QStringLiteral("Presidente da Câmara"));
        ASSERT_TRUE(janela.grava());
    }
    EXPECT_TRUE(dm.VerificaAssinatura(2));
    EXPECT_TRUE(dialogos->chamadas.empty()) << "an entity with signatures is not asked about";
    EXPECT_TRUE(dm.CdsAssinatura.field("FAZ_ESQUERDA").asBoolean());
    EXPECT_EQ(dm.CdsAssinatura.field("NOME_ESQUERDA").asText(), "José da Silva");
    EXPECT_FALSE(dm.CdsAssinatura.field("FAZ_DIREITA").asBoolean());

    TFDefineAssina outra(dm);
    outra.mostraEntidade(2);
    EXPECT_EQ(outra.esquerda.cargo->text(), QStringLiteral("Presidente da Câmara"));
    // Going to an entity without signatures must clear what the previous one left in the fields.
    outra.mostraEntidade(1);
    EXPECT_TRUE(outra.esquerda.nome->text().isEmpty());

    // The answer is queued first, as the question comes up inside the next call.
    dialogos->responde(audesp::ResultadoModal::mrYes);
    EXPECT_FALSE(dm.VerificaAssinatura(1)) << "the entity without signatures asks, and Yes means define them now";
}

TEST_F(TFDefineAssinaTest, AssinaturaMarcadaSemNomeNaoEhGravada)
{
    TFDefineAssina janela(*inicio.dm());
    janela.mostraEntidade(1);
    janela.centro.faz->setChecked(true);
    EXPECT_FALSE(janela.grava());
    ASSERT_EQ(dialogos->chamadas.size(), 1u);
    // A refused save must not even create the file.
    EXPECT_FALSE(inicio.dm()->XML_DB_EXISTE("ASSINATURA_RELATORIO.XML"));
}

}  // namespace
