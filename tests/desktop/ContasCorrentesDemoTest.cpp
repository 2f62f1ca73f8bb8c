/*
 * Drives the monthly window from the bookkeeping to the file on disk. The database and AUDESP.INI
 * are filled first, then the program starts on them and its data module is handed to the window.
 * One document is ticked for one month, the button is clicked, and the XML written is parsed back
 * to count its entries.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "CidadeTeste.h"
#include "DemoContasCorrentes.h"
#include "DemoMensal.h"
#include "EstruturaOrcamentaria.h"
#include "common/Charset.h"
#include "data/TDM.h"
#include "desktop/app/InicioAudesp.h"
#include "desktop/common/TelaQt.h"
#include "desktop/monthly/Tfrmmensais.h"
#include "support/DialogosGravados.h"
#include "support/LeituraXml.h"

namespace {

using audesp::DocumentoMensal;

// The monthly window of the program, on the demo town's bookkeeping, writes the current-account
// document: what a user gets by choosing April, the isolated package and CONTA-CORRENTE and
// pressing "Gerar Arquivos".
TEST(ContasCorrentesDemoTest, JanelaMensalGeraODocumentoDeContasCorrentes)
{
    audesp::teste::InstalaDialogosGravados dialogos;
    CidadeTeste cidade;
    auto& c = cidade.banco.connection();
    c.execute("UPDATE CADCLI SET CONSIDERA_ANOANT = 'S', ENDERE = 'RUA UM, 1'");
    c.execute("UPDATE TABEMPRESA SET CODAUDESP = 6292 WHERE EMPRESA = 2");
    audesp::demo::PreencheEstruturaOrcamentaria(c);
    PreencheMovimentoMensal(c, 2022);
    PreencheContasCorrentes(c, 2022);
    std::filesystem::create_directories(cidade.pasta() / "xml");
    // Replaces the constructor's AUDESP.INI, which has no SIAFI_CODIGO line.
    cidade.escreveAudespIni(std::string("[") + CidadeTeste::Cnpj + "]\r\nDIR2022=" + (cidade.pasta() / "xml").string() +
                            "/\r\nSIAFI_CODIGO=" + std::string(29, '0') + "6291\r\n");
    InicioAudesp inicio{cidade.linha()};
    ASSERT_NE(inicio.inicia(), nullptr);

    Tfrmmensais janela(*inicio.dm());
    std::vector<std::string> mensagens;
    // The window's messages go into a list instead of a box, so the click below is not held up
    // waiting for an answer.
    janela.tela().mostraMensagem = [&](const std::string& texto, const std::string&, audesp::TipoDialogo) {
        mensagens.push_back(texto);
    };
    janela.show();
    // The list of months counts from zero: index 3 is April, hence "_04_Abril_" in the file name
    // below. Package 0 gives its "BALANCETE-ISOLADO".
    janela.RzMes->setCurrentIndex(3);
    janela.COMBOTIPO->setCurrentIndex(0);
    janela.item(DocumentoMensal::ContaCorrente)->setCheckState(Qt::Checked);
    QTest::mouseClick(janela.btngerar, Qt::LeftButton);

    const auto arquivo = cidade.pasta() / "xml" / "BALANCETE-ISOLADO_2022_04_Abril_CONTAS-CORRENTES_A.XML";
    const audesp::teste::LeituraXml xml(audesp::teste::DocumentoGravado(arquivo));
    ASSERT_NE(xml.raiz(), nullptr);
    int disponibilidade = 0;
    int concessor = 0;
    // The entries lie two levels below the root, inside a group, so the groups are walked first.
    // Each comparison adds 0 or 1 to its counter.
    for (xmlNode* contas : audesp::teste::LeituraXml::filhos(xml.raiz()))
        for (xmlNode* item : audesp::teste::LeituraXml::filhos(contas)) {
            disponibilidade += audesp::teste::LeituraXml::nome(item) == "DisponibilidadeFinanceira";
            concessor += audesp::teste::LeituraXml::nome(item) == "OrgaoConcessor";
        }
    EXPECT_GT(disponibilidade, 0);
    EXPECT_EQ(concessor, 1);
    ASSERT_FALSE(mensagens.empty());
    // Only the last message is compared, as others may come before it.
    EXPECT_EQ(mensagens.back(), "Arquivos gerados, verifique os erros encontrados na aba \"Log Erros\"!")
        << "the demo's earlier months were never sent: their balances are not found";
}

}  // namespace
