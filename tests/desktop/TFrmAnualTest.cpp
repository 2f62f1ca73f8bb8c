/*
 * Exercises the annual accounts window through its own widgets, on a town database and an XML
 * folder that the fixture sets up again for each test. A run is started by choosing the package in
 * ComboTipo, checking documents in CkAnual and clicking btngerar. What it did is then read from
 * the recorded messages, the row list, Memo1, the XML folder and the text of a printed PDF. The
 * assertions come straight after the click, so a run has to finish inside the click handler.
 */
#include <gtest/gtest.h>

#include <fstream>

#include <QAbstractItemModel>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "CidadeTeste.h"
#include "TextoPdf.h"
#include "desktop/annual/TFrmAnual.h"
#include "desktop/app/InicioAudesp.h"
#include "desktop/common/TelaQt.h"
#include "support/DialogosGravados.h"

namespace {

// The annual window on the test town of 2022 with a closed diary: the town hall (6291) and the
// chamber (6292), both generating AUDESP files, and the run's messages recorded.
class TFrmAnualTest : public testing::Test {
protected:
    // Declared first, so it is built before the town and the window and destroyed after them; a
    // dialog raised during their lifetime still finds the recorder installed.
    audesp::teste::InstalaDialogosGravados dialogos;
    CidadeTeste cidade;
    // Held by pointer because both are created in SetUp, after the rows and the ini file they
    // start from have been written.
    std::unique_ptr<InicioAudesp> inicio;
    std::unique_ptr<TFrmAnual> janela;
    // Texts handed to the screen's mostraMensagem, in order of arrival; the caption and the dialog
    // kind are dropped. Tests compare the whole vector, so an extra message fails them too.
    std::vector<std::string> mensagens;

    // Order matters: database rows, XML folder and ini file first, then the startup, then the
    // window built on the startup's data module. If the startup yields null, ASSERT_NE leaves
    // SetUp with janela still empty; gtest then skips the test body but still runs TearDown.
    void SetUp() override
    {
        auto& c = cidade.banco.connection();
        c.execute("UPDATE TABEMPRESA SET CODAUDESP = 6292 WHERE EMPRESA = 2");
        // Registers the same BALCO that the first diary row uses. The 250 credited in that row is
        // the amount the printed balance sheets are expected to show as 250,00.
        c.execute("INSERT INTO CONPLA_TCE (PK_CONPLA_TCE, BALCO, N6) VALUES (-1, '411110100', '411110100')");
        c.execute("INSERT INTO CONDIA_TCE (SEQUENCIA, UG, IE, DATAE, BALCO, DEBIT, CREDI) VALUES (1, 1, 5, "
                  "'2022-06-30', '411110100', 0, 250)");
        // Debit and credit are both zero, so this row adds nothing to a total; it contributes its
        // IE 34 and the date of the last day of the year.
        c.execute("INSERT INTO CONDIA_TCE (SEQUENCIA, UG, IE, DATAE, BALCO, DEBIT, CREDI) VALUES (2, 1, 34, "
                  "'2022-12-31', '999999999', 0, 0)");
        // The folder must exist even for runs that write nothing: std::filesystem::is_empty throws
        // on a missing path, and several tests call it to show that no file appeared.
        std::filesystem::create_directories(pastaXml());
        // The section is named by the town's CNPJ and DIR2022 points to the XML folder with a
        // closing slash. SIAFI_CODIGO is 29 zeros followed by 6291, 33 characters in total.
        cidade.escreveAudespIni(std::string("[") + CidadeTeste::Cnpj + "]\r\nDIR2022=" + pastaXml().string() +
                                "/\r\nSIAFI_CODIGO=" + std::string(29, '0') + "6291\r\n");
        inicio = std::make_unique<InicioAudesp>(cidade.linha());
        ASSERT_NE(inicio->inicia(), nullptr);
        janela = std::make_unique<TFrmAnual>(*inicio->dm());
        // Replaces the window's message callback before the window is shown. It captures the
        // fixture, which outlives the window because TearDown destroys the window first.
        janela->tela().mostraMensagem = [this](const std::string& texto, const std::string&, audesp::TipoDialogo) {
            mensagens.push_back(texto);
        };
        janela->show();
    }
    void TearDown() override
    {
        // The window was built on the data module that inicio provides, so it has to go before
        // inicio.
        janela.reset();
        inicio.reset();
    }
    std::filesystem::path pastaXml() const { return cidade.pasta() / "xml"; }
    // Works by position: item 0 must stay BALANÇOS, which the first test checks.
    void marcaBalancos() { janela->CkAnual->item(0)->setCheckState(Qt::Checked); }
    // The text of what "&Imprimir Balanços" prints.
    QString imprimeBalancos()
    {
        // The folder and the PDF vanish when this function returns, so the text is extracted
        // before that and returned by value.
        QTemporaryDir pasta;
        const QString pdf = pasta.filePath(QStringLiteral("balancos.pdf"));
        // The handler is called with a path instead of clicking BtnImp, so the output lands in a
        // known file.
        janela->BtnImpClick(pdf);
        return textoDoPdf(pdf);
    }
};

// Fixes the order of the documents, on which the item numbers used by the other tests depend.
// BtnImp starts hidden and appears after a run that built the balance sheets.
TEST_F(TFrmAnualTest, OfereceSoOsDocumentosConstruidos)
{
    // Fatal on purpose of the lines below: item(n) returns null past the end of the list, and they
    // dereference it.
    ASSERT_EQ(janela->CkAnual->count(), 4);
    EXPECT_EQ(janela->CkAnual->item(0)->text(), QStringLiteral("BALANÇOS"));
    EXPECT_EQ(janela->CkAnual->item(1)->text(), QStringLiteral("CONTRATOS DE CONCESSÃO"));
    EXPECT_EQ(janela->CkAnual->item(2)->text(), QStringLiteral("MAPA DE PRECATORIOS"));
    EXPECT_EQ(janela->CkAnual->item(3)->text(), QStringLiteral("RELATÓRIO DE ATIVIDADES"));
    EXPECT_EQ(janela->windowTitle(), QStringLiteral("Contas Anuais"));
    EXPECT_FALSE(janela->BtnImp->isVisible());
}

// Follows the entity through both packages: index 0 is the isolated one, which needs an entity,
// and index 1 the joint one, which has none.
TEST_F(TFrmAnualTest, EscolhaDaEntidade)
{
    TFrmAnual& j = *janela;
    EXPECT_FALSE(j.PnEntidade->isVisible());
    j.ComboTipo->setCurrentIndex(0);
    // Two entities generate files: the edit is offered with the client's own entity.
    EXPECT_TRUE(j.PnEntidade->isVisible());
    EXPECT_EQ(j.editempresa->text(), QStringLiteral("1"));
    EXPECT_EQ(j.entidade(), "1");

    j.editempresa->clear();
    // Sent as key events so that the edit's own input filtering applies: of the three characters
    // only the digit 2 stays.
    QTest::keyClicks(j.editempresa, QStringLiteral("2x;"));
    EXPECT_EQ(j.editempresa->text(), QStringLiteral("2"));
    // The insert would turn "2" into "20 OR 1=1". The text is refused as a whole, so not even its
    // leading 0 is kept.
    j.editempresa->insert(QStringLiteral("0 OR 1=1"));  // pasted text that is no number
    EXPECT_EQ(j.editempresa->text(), QStringLiteral("2"));
    // Calls the handler for leaving the field directly. The entity's name and its panel are
    // checked after this step, not while typing.
    j.editempresaExit();
    EXPECT_EQ(j.entidade(), "2");
    EXPECT_EQ(j.NENTIDADE->text(), QStringLiteral("2 CÂMARA MUNICIPAL DE TESTE"));
    EXPECT_TRUE(j.pnlNENTIDADE->isVisible());

    j.editempresa->clear();
    j.editempresaExit();
    EXPECT_EQ(j.entidade(), "");
    EXPECT_FALSE(j.pnlNENTIDADE->isVisible());

    // Entity 2 is set again first, so the empty result below comes from switching to the joint
    // package and not from the earlier clearing.
    j.editempresa->setText(QStringLiteral("2"));
    j.editempresaExit();
    j.ComboTipo->setCurrentIndex(1);
    EXPECT_EQ(j.entidade(), "");
    EXPECT_FALSE(j.pnlNENTIDADE->isVisible());
    EXPECT_TRUE(j.PnEntidade->isVisible());
}

// Regression: the entity's edit had no label.
TEST_F(TFrmAnualTest, CampoDaEntidadeNaoTinhaRotulo)
{
    janela->ComboTipo->setCurrentIndex(0);
    ASSERT_TRUE(janela->editempresa->isVisible());
    const QLabel* rotulo = nullptr;
    // Finds the label through its buddy link, so a label that merely stands near the edit does not
    // count.
    for (const QLabel* l : janela->findChildren<QLabel*>())
        if (l->buddy() == janela->editempresa) rotulo = l;
    ASSERT_NE(rotulo, nullptr);
    EXPECT_EQ(rotulo->text(), QStringLiteral("Entidade"));
    EXPECT_TRUE(rotulo->isVisible());
}

// Two refusals in sequence: without a package the run stops at the first check, and with the
// isolated package but no entity it stops at the second. Neither may leave a file behind.
TEST_F(TFrmAnualTest, VerificacoesComOsSeusTextos)
{
    marcaBalancos();
    QTest::mouseClick(janela->btngerar, Qt::LeftButton);
    EXPECT_EQ(mensagens, std::vector<std::string>{"Selecione o tipo de pacote a ser gerado!!!"});
    mensagens.clear();
    janela->ComboTipo->setCurrentIndex(0);
    janela->editempresa->clear();
    janela->editempresaExit();
    QTest::mouseClick(janela->btngerar, Qt::LeftButton);
    EXPECT_EQ(mensagens, std::vector<std::string>{"Selecione a Entidade para Gerar o Movimento Isolado!!!"});
    EXPECT_TRUE(std::filesystem::is_empty(pastaXml()));
}

// The joint package covers both entities in one file, while the printed log keeps a section for
// each.
TEST_F(TFrmAnualTest, GeraOsBalancosEImprimeOLogPorEntidade)
{
    janela->ComboTipo->setCurrentIndex(1);
    marcaBalancos();
    QTest::mouseClick(janela->btngerar, Qt::LeftButton);
    // The town has no revenue budget: the file is written, the missing values end the run in error.
    EXPECT_EQ(mensagens, std::vector<std::string>{"Existem Arquivos Gerados com Erro!!!\rVerifique o Log de Erros!!!"});
    EXPECT_TRUE(janela->Memo1->toPlainText().startsWith(QStringLiteral("Receita Prevista não encontrada!!!")));
    EXPECT_EQ(janela->RzPageControl1->currentIndex(), 1);
    EXPECT_TRUE(std::filesystem::exists(pastaXml() / "AUDESP_BALANCO_CONJUNTO_2022.XML"));
    EXPECT_TRUE(janela->BtnImp->isVisible());
    EXPECT_TRUE(janela->btngerar->isVisible());

    const QString texto = imprimeBalancos();
    esperaContem(texto,
                 {QStringLiteral("Entidade: CÂMARA MUNICIPAL DE TESTE"),
                  QStringLiteral("Entidade: PREFEITURA MUNICIPAL DE TESTE"), QStringLiteral("BALANÇO FINANCEIRO"),
                  QStringLiteral("Total das Variações Ativas..........: 250,00")});
    // The chamber comes before the town hall. A missing name would give indexOf -1 and could
    // satisfy this comparison, which is why the presence of both is checked just above.
    EXPECT_LT(texto.indexOf(QStringLiteral("CÂMARA")), texto.indexOf(QStringLiteral("PREFEITURA")));
}

// Regression: after a run of the four documents "&Imprimir Balanços" printed the lines of the last
// document built; it prints the balance sheets'.
TEST_F(TFrmAnualTest, ImprimirBalancosDepoisDosQuatroDocumentosMostravaOUltimoDocumento)
{
    janela->ComboTipo->setCurrentIndex(0);
    for (int i = 0; i < janela->CkAnual->count(); ++i) janela->CkAnual->item(i)->setCheckState(Qt::Checked);
    QTest::mouseClick(janela->btngerar, Qt::LeftButton);
    // Shows that the run went past the balance sheets, without which the check of the printout
    // would prove nothing. The recorded messages are printed if the file is missing.
    ASSERT_TRUE(std::filesystem::exists(pastaXml() / "AUDESP_PRECATORIOS_ISOLADO_2022.XML"))
        << testing::PrintToString(mensagens);
    ASSERT_TRUE(janela->BtnImp->isVisible());

    const QString texto = imprimeBalancos();
    esperaContem(texto,
                 {QStringLiteral("Entidade: PREFEITURA MUNICIPAL DE TESTE"), QStringLiteral("BALANÇO FINANCEIRO"),
                  QStringLiteral("Total das Variações Ativas..........: 250,00")});
    // Texts belonging to the other documents; -1 means that they are absent from the printout.
    for (const QString& outro : {QStringLiteral("Contratos Inicial"), QStringLiteral("Declaração Negativa")})
        EXPECT_EQ(texto.indexOf(outro), -1) << outro.toStdString();
}

TEST_F(TFrmAnualTest, CancelarAntesDoDocumentoNaoEscreveArquivo)
{
    janela->ComboTipo->setCurrentIndex(0);
    marcaBalancos();
    // A zero timer cannot fire until events are processed. It is started before the click, so the
    // request arrives when the run itself first lets events through.
    QTimer::singleShot(0, janela.get(), [this] { janela->tela().pedeCancelamento(); });
    QTest::mouseClick(janela->btngerar, Qt::LeftButton);
    EXPECT_EQ(mensagens, std::vector<std::string>{"Operação Cancelada!!!"});
    EXPECT_TRUE(std::filesystem::is_empty(pastaXml()));
    EXPECT_TRUE(janela->btngerar->isVisible());
}

// Regression: a cancel in the middle of the balance sheets deleted their file and wrote none, yet every
// "Dados de Balanço" row kept the done state of a written file. The rows of the cancelled document show
// that it failed.
TEST_F(TFrmAnualTest, CancelarNosBalancosDeixavaAsLinhasComoArquivoGravado)
{
    janela->ComboTipo->setCurrentIndex(0);
    marcaBalancos();
    const auto arquivo = pastaXml() / "AUDESP_BALANCO_ISOLADO_2022.XML";
    // The temporary stream is closed at the end of this statement, so the old file is complete and
    // released before the run starts.
    std::ofstream(arquivo) << "antigo";
    constexpr int LinhasAntesDoCancelar = 10;  // into the financial balance
    // rowsInserted is emitted once the row is in the list, so the count already includes it. The
    // equality asks for the cancel at the tenth row and not again at the eleventh.
    QObject::connect(janela->lstArqs->model(), &QAbstractItemModel::rowsInserted, janela.get(), [this] {
        if (janela->lstArqs->topLevelItemCount() == LinhasAntesDoCancelar) janela->tela().pedeCancelamento();
    });
    QTest::mouseClick(janela->btngerar, Qt::LeftButton);

    ASSERT_FALSE(mensagens.empty());
    // Only the last message is compared, since the steps before the cancel may have reported
    // something of their own.
    EXPECT_EQ(mensagens.back(), "Operação Cancelada!!!");
    EXPECT_FALSE(std::filesystem::exists(arquivo));
    const audesp::TTela& tela = janela->tela();
    // Guards the loop below, which would pass without checking anything on an empty list.
    ASSERT_GE(tela.quantidadeLinhas(), LinhasAntesDoCancelar);
    for (int i = 0; i < tela.quantidadeLinhas(); ++i)
        EXPECT_EQ(tela.linha(i).status, audesp::StatusArquivo::Erro) << tela.linha(i).descricao;
}

// The joint package has no entity: the activity report is refused with its box and the run ends in
// error, its text in the error log, no file.
TEST_F(TFrmAnualTest, RelatorioDeAtividadesSemEntidadeRecusadoComErro)
{
    janela->ComboTipo->setCurrentIndex(1);
    janela->CkAnual->item(3)->setCheckState(Qt::Checked);
    QTest::mouseClick(janela->btngerar, Qt::LeftButton);
    const std::string recusa =
        "O arquivo de Relatório de Atividades esta disponível apenas para quem possui PPA/LDO cadastrado!!!";
    ASSERT_EQ(mensagens.size(), 2u);
    // Compares just the beginning, so the box may carry more text after it. A shorter message
    // makes substr return less and the comparison fail.
    EXPECT_EQ(mensagens[0].substr(0, recusa.size()), recusa);
    EXPECT_EQ(mensagens[1], "Existem Arquivos Gerados com Erro!!!\rVerifique o Log de Erros!!!");
    EXPECT_TRUE(janela->Memo1->toPlainText().startsWith(QString::fromStdString(recusa)));
    EXPECT_TRUE(std::filesystem::is_empty(pastaXml()));
    EXPECT_TRUE(janela->btngerar->isVisible());
}

}  // namespace
