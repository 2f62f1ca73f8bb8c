/*
 * Tests the planning generator window: its captions, how its choices depend on one another,
 * cancelling a run and the PPA and LDO files it writes. The fixture prepares the database and the
 * ini file and starts the application, but each test opens the window itself through abre(), which
 * also redirects the messages to a list. Tests of window behaviour can swap the real generators
 * for doubles with itensComDuplos(); the file tests use the program's own items and read the XML,
 * the memo and the printed PDF.
 */
#include <gtest/gtest.h>

#include <fstream>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include "CidadeTeste.h"
#include "DemoLDO.h"
#include "DemoPlanejamento.h"
#include "EstruturaOrcamentaria.h"
#include "TextoPdf.h"
#include "data/TDM.h"
#include "desktop/app/InicioAudesp.h"
#include "desktop/app/TFrmPrincipalAudesp.h"
#include "desktop/common/TelaQt.h"
#include "desktop/planning/Tfrminicial.h"
#include "run/PonteTela.h"
#include "settings/Sessao.h"
#include "support/DialogosGravados.h"
#include "support/LeituraXml.h"

namespace {

// The closing message of a run that left lines in the error memo.
const char* const ComErros = "Arquivos gerados, verifique os erros encontrados na aba \"Log Erros\"!";

// The planning window on the test town with the demo town's budget structure and plan 2022-2025, and
// the run's messages recorded.
class TfrminicialTest : public testing::Test {
protected:
    audesp::teste::InstalaDialogosGravados dialogos;
    CidadeTeste cidade;
    std::unique_ptr<InicioAudesp> inicio;
    std::unique_ptr<Tfrminicial> janela;
    // Filled by the hook that abre() installs. Tests that run twice clear it in between.
    std::vector<std::string> mensagens;

    void SetUp() override
    {
        auto& c = cidade.banco.connection();
        c.execute("UPDATE TABEMPRESA SET CODAUDESP = 6292 WHERE EMPRESA = 2");
        c.execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP, GERA_AUDESP) VALUES "
                  "(3, 'INSTITUTO DE PREVIDÊNCIA', 8, 6293, 'S')");
        audesp::demo::PreencheEstruturaOrcamentaria(c);
        audesp::demo::PreenchePlanejamento(c, 2022);
        std::filesystem::create_directories(pastaXml());
        // Written before the application starts. The key DIR2022 sends the files of 2022 to
        // pastaXml(), with the closing slash included.
        cidade.escreveAudespIni(std::string("[") + CidadeTeste::Cnpj + "]\r\nDIR2022=" + pastaXml().string() +
                                "/\r\nSIAFI_CODIGO=" + std::string(29, '0') + "6291\r\n");
        inicio = std::make_unique<InicioAudesp>(cidade.linha());
        ASSERT_NE(inicio->inicia(), nullptr);
    }
    void TearDown() override
    {
        // The window is released before the application object whose data module it was given.
        janela.reset();
        inicio.reset();
    }

    std::filesystem::path pastaXml() const { return cidade.pasta() / "xml"; }

    // Opens the window with the given items, by default the program's own. The message hook is set
    // before the window is shown, and it keeps the text alone, not the title or the kind. The
    // returned reference is valid until TearDown or the next call.
    Tfrminicial& abre(std::vector<audesp::ItemPlanejamento> itens = audesp::ItensPlanejamento())
    {
        janela = std::make_unique<Tfrminicial>(*inicio->dm(), std::move(itens));
        janela->tela().mostraMensagem = [this](const std::string& texto, const std::string&, audesp::TipoDialogo) {
            mensagens.push_back(texto);
        };
        janela->show();
        return *janela;
    }

    // The five items, the PPA the program's own and the others test doubles that run `acao`.
    std::vector<audesp::ItemPlanejamento> itensComDuplos(std::function<void(int, audesp::PonteTela&)> acao)
    {
        // A generator that writes no real data: it sets a label, inserts one element and then
        // hands control to the test through acao.
        struct Duplo : audesp::Gerador {
            int indice;
            std::function<void(int, audesp::PonteTela&)> acao;
            void gera(const audesp::ContextoExecucao&, audesp::PonteTela& ponte) override
            {
                ponte.alteraLabel("ITEM" + std::to_string(indice));
                ponte.insere("Descritor");
                // Some tests pass no action, and calling an empty std::function would throw.
                if (acao) acao(indice, ponte);
            }
        };
        // The program's PPA, the other items as doubles (whether or not the program declares them).
        std::vector<audesp::ItemPlanejamento> itens;
        // The real PPA goes in first, followed by 0, 2, 3 and 4. The cancel test checks item(0)
        // and sees index 0 run, so the position in this list does not identify an item.
        for (const audesp::ItemPlanejamento& item : audesp::ItensPlanejamento())
            if (item.indice == 1) itens.push_back(item);
        // Read by item index; the loop below skips 1, so that slot is not used.
        const char* const titulos[] = {"CADASTROS PLANEJAMENTO", "", "LDO", "LOA", "CADASTROS (REENVIO)"};
        for (int indice : {0, 2, 3, 4}) {
            audesp::ItemPlanejamento item;
            item.indice = indice;
            item.titulo = titulos[indice];
            // True for the resend item, index 4, and false for the other doubles.
            item.semPacoteEhInicial = indice == 4;
            // The window calls this after the function has returned, so the index and the action
            // are captured by value. Each call makes a fresh double.
            item.gerador = [indice, acao](audesp::TdmInicial&, audesp::PacotePlanejamento) {
                auto d = std::make_shared<Duplo>();
                d->indice = indice;
                d->acao = acao;
                return d;
            };
            itens.push_back(std::move(item));
        }
        return itens;
    }
};

TEST_F(TfrminicialTest, ControlesComSeusNomesELegendas)
{
    Tfrminicial& j = abre();
    EXPECT_EQ(j.windowTitle(), QStringLiteral("Peças do Planejamento"));
    EXPECT_EQ(j.findChild<QLabel*>(QStringLiteral("lblTitulo"))->text(),
              QStringLiteral("Gerar Arquivos XML - Planejamento"));
    ASSERT_EQ(j.COMBOTIPO->count(), 2);
    EXPECT_EQ(j.COMBOTIPO->itemText(0), QStringLiteral("INICIAL"));
    EXPECT_EQ(j.COMBOTIPO->itemText(1), QStringLiteral("ATUALIZADO"));
    // Nothing is selected at the start, here or in the period list, so the user has to choose.
    EXPECT_EQ(j.COMBOTIPO->currentIndex(), -1);
    EXPECT_FALSE(j.panel_mes->isVisible());
    EXPECT_EQ(j.panel_mes->title(), QStringLiteral("Referência"));
    ASSERT_EQ(j.RzMes->count(), 3);
    EXPECT_EQ(j.RzMes->itemText(1), QStringLiteral("02 - QUADRIMESTRE"));
    EXPECT_EQ(j.RzMes->currentIndex(), -1);
    EXPECT_FALSE(j.PREENVIO->isVisible());
    // Compared with the program's own list instead of a fixed number, so the check holds when that
    // list grows.
    ASSERT_EQ(j.RzCheckList1->count(), static_cast<int>(audesp::ItensPlanejamento().size()))
        << "only the items the program builds";
    EXPECT_EQ(j.item(1)->text(), QStringLiteral("PPA"));
    EXPECT_EQ(j.item(2)->text(), QStringLiteral("LDO"));
    EXPECT_EQ(j.item(1)->checkState(), Qt::Unchecked);
    EXPECT_EQ(j.lstArqs->headerItem()->text(0), QStringLiteral("Nome"));
    EXPECT_EQ(j.lstArqs->headerItem()->text(1), QStringLiteral("Regs."));
    EXPECT_EQ(j.lstArqs->headerItem()->text(2), QStringLiteral("Descrição"));
    EXPECT_EQ(j.lstArqs->columnWidth(0), 320);
    EXPECT_EQ(j.RzPageControl1->tabText(0), QStringLiteral("Log Arquivos"));
    EXPECT_EQ(j.RzPageControl1->tabText(1), QStringLiteral("Log Erros"));
    EXPECT_TRUE(j.Memo1->isReadOnly());
    EXPECT_EQ(j.BitBtn1->text(), QStringLiteral("Imprimir Erros"));
    EXPECT_EQ(j.btngerar->text(), QStringLiteral("&Gerar Arquivos"));
    EXPECT_FALSE(j.BtnCancelar->isVisible());
    EXPECT_EQ(j.RzBitBtn1->text(), QStringLiteral("&Visualizar Arquivos Planejamento"));
    // These legends are looked up by their text among the window's labels, not through a member or
    // object name.
    QStringList legendas;
    for (const QLabel* l : j.findChildren<QLabel*>()) legendas << l->text();
    for (const char* legenda : {"Dados incorretos no arquivo XML", "Arquivo Gerado com Sucesso",
                                "Arquivo sendo Preenchido", "Problemas ao Recuperar os Dados"})
        EXPECT_TRUE(legendas.contains(QString::fromUtf8(legenda))) << legenda;
}

TEST_F(TfrminicialTest, PainelDoQuadrimestreSoNoAtualizadoEAEscolhaDesmarcaOsItens)
{
    Tfrminicial& j = abre();
    j.COMBOTIPO->setCurrentIndex(1);
    EXPECT_TRUE(j.panel_mes->isVisible());
    // A package is already chosen, so checking the item brings no message. Going back to the
    // initial package then hides the period and clears the mark.
    j.RzCheckList1->item(0)->setCheckState(Qt::Checked);
    j.COMBOTIPO->setCurrentIndex(0);
    EXPECT_FALSE(j.panel_mes->isVisible());
    EXPECT_EQ(j.RzCheckList1->item(0)->checkState(), Qt::Unchecked);
    EXPECT_TRUE(mensagens.empty());
}

TEST_F(TfrminicialTest, MarcarSemTipoDePacotePedeOPacoteEAMarcaFica)
{
    Tfrminicial& j = abre();
    // Checking an item before choosing a package brings the request, but the mark is not undone.
    j.RzCheckList1->item(0)->setCheckState(Qt::Checked);
    EXPECT_EQ(mensagens, std::vector<std::string>{"Especifique primeiramente o tipo de pacote!"});
    EXPECT_EQ(j.RzCheckList1->item(0)->checkState(), Qt::Checked);
    j.COMBOTIPO->hidePopup();
}

TEST_F(TfrminicialTest, PainelDeReenvioSoComOReenvioMarcado)
{
    // The doubles are needed here so that the list has all five items, with the resend in row 4.
    Tfrminicial& j = abre(itensComDuplos({}));
    ASSERT_EQ(j.RzCheckList1->count(), 5);
    EXPECT_EQ(j.RzCheckList1->item(4)->text(), QStringLiteral("CADASTROS (REENVIO)"));
    j.COMBOTIPO->setCurrentIndex(0);
    j.item(4)->setCheckState(Qt::Checked);
    EXPECT_TRUE(j.PREENVIO->isVisible());
    j.item(4)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(j.PREENVIO->isVisible());
}

// The window takes clicks while a run works: "Cancela&r" stands in place of "&Gerar Arquivos" and
// its click keeps the next item from starting.
TEST_F(TfrminicialTest, CancelarDuranteAExecucaoNaoComecaOProximoItem)
{
    std::vector<int> executados;
    bool botoesTrocados = false;
    // The action needs the window, which does not exist until abre() returns. It captures this
    // pointer by reference and runs only after the start click, when the pointer has been set.
    Tfrminicial* j = nullptr;
    Tfrminicial& janelaAberta = abre(itensComDuplos([&](int indice, audesp::PonteTela& ponte) {
        executados.push_back(indice);
        // Read in the middle of the run, because the buttons are back in their usual places once
        // it ends.
        botoesTrocados = j->BtnCancelar->isVisible() && !j->btngerar->isVisible();
        // The click lands while item 0 is still working. That item finishes, and the request is
        // seen before item 3 starts, so executados holds just 0.
        QTest::mouseClick(j->BtnCancelar, Qt::LeftButton);
        ponte.processaEventos();
    }));
    j = &janelaAberta;
    j->COMBOTIPO->setCurrentIndex(0);
    j->item(0)->setCheckState(Qt::Checked);
    j->item(3)->setCheckState(Qt::Checked);
    QTest::mouseClick(j->btngerar, Qt::LeftButton);
    EXPECT_EQ(executados, std::vector<int>{0});
    EXPECT_TRUE(botoesTrocados);
    // The cancellation message is the only one shown; the usual closing message does not follow
    // it.
    EXPECT_EQ(mensagens, std::vector<std::string>{"Operação Cancelada pelo Usuário!"});
    EXPECT_TRUE(j->btngerar->isVisible());
    EXPECT_FALSE(j->BtnCancelar->isVisible());
}

// On the demo town: both PPA files, the memo line of the program without goals, and the printed log.
TEST_F(TfrminicialTest, GeraOsDoisArquivosDoPpaEImprimeOsErros)
{
    Tfrminicial& j = abre();
    j.COMBOTIPO->setCurrentIndex(0);
    j.item(1)->setCheckState(Qt::Checked);
    QTest::mouseClick(j.btngerar, Qt::LeftButton);
    EXPECT_TRUE(std::filesystem::exists(pastaXml() / "AUDESP_PPA_INICIAL_2022_A.XML"));
    EXPECT_EQ(mensagens, std::vector<std::string>{ComErros});
    // With a line in the memo, the run ends on the second tab, the error log.
    EXPECT_EQ(j.RzPageControl1->currentIndex(), 1);
    EXPECT_EQ(j.lstArqs->topLevelItemCount(), 5);
    EXPECT_EQ(j.lstArqs->topLevelItem(0)->text(0), QStringLiteral("AUDESP_PPA_INICIAL_2022_A.XML"));
    // The whole memo is compared, so program 0004 must be the only one reported.
    EXPECT_EQ(j.Memo1->toPlainText(),
              QStringLiteral("MÓDULO PPA: NÃO EXISTE INDICADOR CADASTRADO PARA O PROGRAMA 0004"));

    QTemporaryDir pasta;
    const QString pdf = pasta.filePath(QStringLiteral("erros.pdf"));
    // Given a path, the log is written there as a PDF. If pdftotext cannot read it, textoDoPdf()
    // returns an empty text and the expected passages are reported as not found.
    j.imprimeErros(pdf);
    esperaContem(textoDoPdf(pdf), {QStringLiteral("RELATÓRIOS DE ERROS BÁSICOS PARA GERAÇÃO DOS ARQUIVOS AUDESP"),
                                   QStringLiteral("NÃO EXISTE INDICADOR CADASTRADO PARA O PROGRAMA 0004")});

    mensagens.clear();
    // Changing the package clears the check marks, so the PPA has to be checked again for the
    // second run.
    j.COMBOTIPO->setCurrentIndex(1);
    j.RzMes->setCurrentIndex(1);
    j.item(1)->setCheckState(Qt::Checked);
    QTest::mouseClick(j.btngerar, Qt::LeftButton);
    const auto atualizado = pastaXml() / "AUDESP_PPA_ATUALIZADO_2022_02QUAD_A.XML";
    ASSERT_TRUE(std::filesystem::exists(atualizado));
    const audesp::teste::LeituraXml xml(audesp::teste::DocumentoGravado(atualizado));
    // Row 1 of the list is the second four-month period, which ends in month 2 x 4 = 8, hence
    // "08".
    EXPECT_EQ(xml.texto("Descritor/gen:MesExercicio"), "08");
    EXPECT_EQ(xml.texto("PPAConteudoAtualizado/SumarioPPA/QuantidadeProgramas"), "5");
    EXPECT_EQ(mensagens, std::vector<std::string>{ComErros});
}

}  // namespace

namespace {

TEST_F(TfrminicialTest, BotaoPlanejamentoAbreAJanela)
{
    TFrmPrincipalAudesp* principal = inicio->janela();
    principal->show();
    QTest::mouseClick(principal->botao(QStringLiteral("BTNPLANEJAMENTO")), Qt::LeftButton);
    // This local window is the one the main window opened; the fixture's own janela stays null in
    // this test. It is therefore closed through fechaTarefa().
    auto* janela = qobject_cast<Tfrminicial*>(principal->tarefaAtual());
    ASSERT_NE(janela, nullptr);
    EXPECT_EQ(janela->windowTitle(), QStringLiteral("Peças do Planejamento"));
    EXPECT_TRUE(principal->fechaTarefa());
}

}  // namespace

namespace {

// On the demo town with its LDO and the suite's PPA/LDO module beside the program: both LDO files
// and the memo lines of the floating debt projected at zero.
TEST_F(TfrminicialTest, GeraOsDoisArquivosDaLdo)
{
    // The LDO data is added on top of what SetUp stored, before the window is opened.
    audesp::demo::PreencheLDO(cidade.banco.connection(), 2022);
    const auto modulo = audesp::PastaDoExecutavel() / "PPALDO.EXE";
    // Remembers whether the test had to create the module file, so that one already there is
    // neither overwritten nor deleted at the end.
    const bool criado = !std::filesystem::exists(modulo);
    if (criado) std::ofstream(modulo) << "modulo";
    Tfrminicial& j = abre();
    j.COMBOTIPO->setCurrentIndex(0);
    j.item(2)->setCheckState(Qt::Checked);
    QTest::mouseClick(j.btngerar, Qt::LeftButton);
    EXPECT_TRUE(std::filesystem::exists(pastaXml() / "AUDESP_LDO_INICIAL_2022_A.XML"));
    // The initial LDO brings an extra message before the closing one, while the updated LDO
    // further down brings the closing message alone.
    ASSERT_EQ(mensagens.size(), 2u);
    EXPECT_EQ(mensagens[1], ComErros);
    // Only the end of the memo is compared, so other lines may come before it. The blank at the
    // end of the expected text is part of the comparison.
    EXPECT_TRUE(j.Memo1->toPlainText().endsWith(
        QStringLiteral("ERRO INDICATIVO: VALOR PROJETADO DA DIVIDA FLUTUANTE PARA O EXERCICIO ESTA ZERADO\n"
                       "PARA CORRIGIR ENTRE NO MÓDULO PPA/LDO > MENU LDO > 6 - DIGITAÇÃO DA LDO, OPÇÃO AUDESP ")))
        << j.Memo1->toPlainText().toStdString();

    mensagens.clear();
    j.COMBOTIPO->setCurrentIndex(1);
    // The period is chosen after the package, and row 1 gives the 02QUAD in the file name.
    j.RzMes->setCurrentIndex(1);
    j.item(2)->setCheckState(Qt::Checked);
    QTest::mouseClick(j.btngerar, Qt::LeftButton);
    const auto atualizado = pastaXml() / "AUDESP_LDO_ATUALIZADO_2022_02QUAD_A.XML";
    EXPECT_TRUE(std::filesystem::exists(atualizado));
    EXPECT_EQ(mensagens, std::vector<std::string>{ComErros});
    if (criado) std::filesystem::remove(modulo);
}

}  // namespace
