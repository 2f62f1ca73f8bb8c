/*
 * Runs the monthly window for March on a seeded town and checks what the run leaves behind: two
 * XML files, an empty memo and one row in DESCRITOR. The rows and the ini file are written first,
 * then InicioAudesp starts on them, and the window is built last on the data module that start
 * provides. Messages go to a callback, so no box waits for a click.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "CidadeTeste.h"
#include "DemoDeclaracoesPrevidencia.h"
#include "data/TDM.h"
#include "data/Valores.h"
#include "desktop/app/InicioAudesp.h"
#include "desktop/common/TelaQt.h"
#include "desktop/monthly/Tfrmmensais.h"
#include "support/DialogosGravados.h"
#include "support/LeituraXml.h"

namespace {

using audesp::DocumentoMensal;
using audesp::DocumentoPrevidencia;
using audesp::teste::LeituraXml;

// The monthly window of the program on the demo town's pension statements: the two boxes under
// "INSTIT. PREVIDÊNCIA", and a run of March for the town hall that writes both statements.
TEST(TfrmmensaisDemonstrativosTest, CaixasDosDemonstrativosEArquivosDeMarco)
{
    // Declared first and so destroyed last: the recorded dialogs outlast the town, the session and
    // the window.
    audesp::teste::InstalaDialogosGravados dialogos;
    CidadeTeste cidade;
    auto& c = cidade.banco.connection();
    c.execute("UPDATE CADCLI SET CONSIDERA_ANOANT = 'N', ENDERE = 'RUA UM, 1'");
    c.execute("INSERT INTO PCASP_LOG (PK_PCASP_LOG, SEQ, REF, TIPO_LANC, VRS_EVENTO, VRS_EXE) VALUES "
              "(-1, 0, '03', 'ROTINA', 2500, '1.0.0.0')");
    audesp::demo::PreencheDeclaracoesPrevidencia(c);
    std::filesystem::create_directories(cidade.pasta() / "xml");
    cidade.escreveAudespIni(std::string("[") + CidadeTeste::Cnpj + "]\r\nDIR2022=" + (cidade.pasta() / "xml").string() +
                            "/\r\nSIAFI_CODIGO=" + std::string(29, '0') + "6291\r\n");
    InicioAudesp inicio{cidade.linha()};
    ASSERT_NE(inicio.inicia(), nullptr);

    Tfrmmensais janela(*inicio.dm());
    std::vector<std::string> mensagens;
    janela.tela().mostraMensagem = [&](const std::string& texto, const std::string&, audesp::TipoDialogo) {
        mensagens.push_back(texto);
    };
    janela.show();
    // The list counts from zero, so index 2 is March, the '03' of the log row and of the file
    // names.
    janela.RzMes->setCurrentIndex(2);
    janela.COMBOTIPO->setCurrentIndex(0);
    QCheckBox* receitas = janela.caixa(DocumentoPrevidencia::RecFundoInvest);
    QCheckBox* rentabilidade = janela.caixa(DocumentoPrevidencia::Rentabilidade);
    ASSERT_NE(receitas, nullptr);
    ASSERT_NE(rentabilidade, nullptr);
    EXPECT_EQ(receitas->text(), QStringLiteral("Receita Previdênciaria (DRPA)"));
    EXPECT_EQ(rentabilidade->text(), QStringLiteral("Rentabilidade Investimentos (DREI)"));
    // Ticked before the clicks because this item is what makes the two boxes visible.
    janela.item(DocumentoMensal::Previdencia)->setCheckState(Qt::Checked);
    ASSERT_TRUE(receitas->isVisible());
    ASSERT_TRUE(rentabilidade->isVisible());
    QTest::mouseClick(receitas, Qt::LeftButton);
    QTest::mouseClick(rentabilidade, Qt::LeftButton);
    ASSERT_TRUE(receitas->isChecked());
    ASSERT_TRUE(rentabilidade->isChecked());
    QTest::mouseClick(janela.btngerar, Qt::LeftButton);

    const auto pasta = cidade.pasta() / "xml";
    // The file name says DRPA while the root element is fi:DRPR, so the two spellings are both
    // expected.
    const LeituraXml drpr(audesp::teste::DocumentoGravado(pasta / "DEMONSTRATIVO_DRPA_2022_03_ENT_1.XML"));
    ASSERT_NE(drpr.raiz(), nullptr);
    EXPECT_EQ(LeituraXml::nome(drpr.raiz()), "fi:DRPR");
    const LeituraXml drei(audesp::teste::DocumentoGravado(pasta / "DEMONSTRATIVO_DREI_2022_03_ENT_1.XML"));
    ASSERT_NE(drei.raiz(), nullptr);
    EXPECT_EQ(LeituraXml::nome(drei.raiz()), "DREI");
    EXPECT_EQ(janela.tela().textoMemo(), "");
    ASSERT_FALSE(mensagens.empty());
    // Two files, one booking: both statements belong to the same FUNDOINV package of the month.
    EXPECT_EQ(audesp::data::inteiroDe(c.scalar("SELECT COUNT(*) FROM DESCRITOR WHERE TIPO = 'FUNDOINV'")), 1);
}

}  // namespace
