// The monthly window with the program's own steps writes the registrations document of the demo
// town's April.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "CidadeTeste.h"
#include "DemoCadastros.h"
#include "DemoMensal.h"
#include "EstruturaOrcamentaria.h"
#include "data/TDM.h"
#include "data/Valores.h"
#include "desktop/app/InicioAudesp.h"
#include "desktop/common/TelaQt.h"
#include "desktop/monthly/Tfrmmensais.h"
#include "support/DialogosGravados.h"

namespace {

using audesp::DocumentoMensal;
using audesp::ResultadoModal;

// The order of the members matters: inicio is built from cidade.linha(), so cidade has to be
// declared, and thus constructed, before it.
class CadastrosNaJanelaTest : public testing::Test {
protected:
    audesp::teste::InstalaDialogosGravados dialogos;
    CidadeTeste cidade;
    InicioAudesp inicio{cidade.linha()};
    std::vector<std::string> mensagens;
    std::vector<std::string> perguntas;

    void SetUp() override
    {
        auto& c = cidade.banco.connection();
        c.execute("UPDATE CADCLI SET CONSIDERA_ANOANT = 'N'");
        c.execute("UPDATE TABEMPRESA SET CODAUDESP = 6292 WHERE EMPRESA = 2");
        audesp::demo::PreencheEstruturaOrcamentaria(c);
        PreencheMovimentoMensal(c, 2022);
        audesp::demo::PreencheCadastros(c, 2022);
        std::filesystem::create_directories(cidade.pasta() / "xml");
        // The section is named after the town's Cnpj, and DIR2022 sends the year's files to the
        // xml folder created just above. The path is written with a closing slash.
        cidade.escreveAudespIni(std::string("[") + CidadeTeste::Cnpj +
                                "]\r\nDIR2022=" + (cidade.pasta() / "xml").string() +
                                "/\r\nSIAFI_CODIGO=" + std::string(29, '0') + "6291\r\n");
        // The start comes last, when the rows and the ini file are in place. A fatal failure in
        // SetUp keeps the test body from running, so the body can rely on inicio.dm().
        ASSERT_NE(inicio.inicia(), nullptr);
    }
};

TEST_F(CadastrosNaJanelaTest, GerarCadastrosDeAbrilGravaOArquivoEMostraOsErrosDoCadastro)
{
    Tfrmmensais janela(*inicio.dm());
    // Both callbacks stand in for modal boxes, which would otherwise wait for a click. Messages
    // are only noted; questions are noted and answered Yes, so the run goes on to the end.
    janela.tela().mostraMensagem = [this](const std::string& texto, const std::string&, audesp::TipoDialogo) {
        mensagens.push_back(texto);
    };
    janela.tela().fazPergunta = [this](const std::string& texto, const std::string&, audesp::Botoes, audesp::Botao) {
        perguntas.push_back(texto);
        return ResultadoModal::mrYes;
    };
    janela.show();
    // Months are indexed from 0, so 3 is April and the file name below carries 2022_04.
    janela.RzMes->setCurrentIndex(3);
    janela.COMBOTIPO->setCurrentIndex(0);
    ASSERT_NE(janela.item(DocumentoMensal::Cadastros), nullptr);
    janela.item(DocumentoMensal::Cadastros)->setCheckState(Qt::Checked);
    QTest::mouseClick(janela.btngerar, Qt::LeftButton);

    const auto arquivo = cidade.pasta() / "xml" / "BALANCETE-ISOLADO_2022_04_Abril_Cadastros-Contabeis_A.XML";
    // If the file is missing, the failure shows the last message the window gave, or nothing if it
    // gave none.
    ASSERT_TRUE(std::filesystem::exists(arquivo)) << (mensagens.empty() ? "" : mensagens.back());
    const std::string conteudo = audesp::teste::ConteudoDoArquivo(arquivo);
    EXPECT_NE(conteudo.find("<gen:TipoDocumento>CADASTROS-CONTABEIS</gen:TipoDocumento>"), std::string::npos);
    EXPECT_NE(conteudo.find("<CodigoAplicacaoFixoFUNDEB>264</CodigoAplicacaoFixoFUNDEB>"), std::string::npos);
    EXPECT_NE(conteudo.find("<gen:Numero>102DV2</gen:Numero>"), std::string::npos);
    EXPECT_EQ(perguntas.size(), 1u) << "the unnamed supplier";
    EXPECT_EQ(janela.lstArqs->topLevelItemCount(), 9);
    // Errors in the registrations don't stop the run: they are listed in Memo1 while the file is
    // still written, and the closing message points the user to them.
    EXPECT_TRUE(
        janela.Memo1->toPlainText().contains(QStringLiteral("ERRO:CONTA BANCARIA DUPLICADA - CONTA:23456 DV:7")));
    EXPECT_TRUE(janela.Memo1->toPlainText().contains(
        QStringLiteral("ERRO:CADASTRO FORNECEDOR - DOCUMENTO ESTRANGEIRO INVÁLIDO(US-778899) COD:7005")))
        << "the foreign supplier's document, which the court's special identification refuses";
    // Calling back() on an empty vector is undefined, so the test must stop here if no message
    // came.
    ASSERT_FALSE(mensagens.empty());
    EXPECT_EQ(mensagens.back(), "Arquivos gerados, verifique os erros encontrados na aba \"Log Erros\"!");
    // The run must leave no rows behind in DESCRITOR.
    EXPECT_EQ(audesp::data::inteiroDe(cidade.banco.connection().scalar("SELECT COUNT(*) FROM DESCRITOR")), 0);
}

}  // namespace
