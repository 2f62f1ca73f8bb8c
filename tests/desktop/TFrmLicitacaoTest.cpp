// The procurement window "Licitações": its check list, the checks of "Gerar Arquivos" with their
// texts, a run of the demo town's price-registry adhesions and the purchasing mode.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include "CidadeTeste.h"
#include "DemoExecucoes.h"
#include "DemoLicitacoes.h"
#include "data/TDM.h"
#include "desktop/app/InicioAudesp.h"
#include "desktop/app/TFrmPrincipalAudesp.h"
#include "desktop/common/TelaQt.h"
#include "desktop/procurement/TFrmLicitacao.h"
#include "procurement/TiposLicitacao.h"
#include "settings/Sessao.h"
#include "support/DialogosGravados.h"

namespace {

using audesp::ResultadoModal;

// Three tests compare this text whole with the recorded dialogs, so a change of wording in the
// window has to be made here too.
const char* const NadaEnviado = "Nenhum Arquivo Gerado, pois não há Registro(s) Selecionado(s) para Envio!";

// The fixture runs the real window against a demo town, with its dialogs replaced by callbacks.
// Messages and questions land in two vectors, questions get a preset answer, and aoMostrar lets a
// test act while a run is still going on. SetUp fills the database, writes the settings file and
// starts the application, and janela() then builds a window on that data module. Tests tick rows,
// click the button and read back the messages, the list, the folder and the database.
class TFrmLicitacaoTest : public testing::Test {
protected:
    // Members are built in the order they are declared: the recorded dialogs are in place before
    // the application object exists, and cidade must come before inicio, which takes its command
    // line from it.
    audesp::teste::InstalaDialogosGravados dialogos;
    CidadeTeste cidade;
    InicioAudesp inicio{cidade.linha()};
    std::vector<std::string> mensagens;
    std::vector<std::string> perguntas;
    // The default answer refuses, so a run that offers to create a missing folder leaves the disk
    // as it was.
    ResultadoModal resposta = ResultadoModal::mrNo;
    // Called inside each message, thus in the middle of a run. Tests store lambdas here that
    // capture their locals by reference, and set it back to nullptr once the click returns.
    std::function<void()> aoMostrar;

    std::filesystem::path xml() const { return cidade.pasta() / "xml"; }
    // Replaces the settings with one section named after the town's CNPJ. Both keys are written
    // even when a value is empty, so an empty argument gives a line such as "SIAFI_CODIGO=" and
    // not a missing key.
    void escreveIni(const std::string& siafi, const std::string& pasta)
    {
        cidade.escreveAudespIni(std::string("[") + CidadeTeste::Cnpj + "]\r\nDIR2022=" + pasta +
                                "\r\nSIAFI_CODIGO=" + siafi + "\r\n");
    }
    void SetUp() override
    {
        audesp::demo::PreencheLicitacoes(cidade.banco.connection(), 2022);
        std::filesystem::create_directories(xml());
        // Twenty-nine zeros and "6291" make 33 characters, which puts the four digits at positions
        // 30 to 33, where the window looks for the municipality code.
        escreveIni(std::string(29, '0') + "6291", xml().string() + "/");
        // A fatal failure in SetUp keeps the test body from running, so janela() does not
        // dereference the data module of an application that failed to start.
        ASSERT_NE(inicio.inicia(), nullptr);
    }
    // The caller owns the window. It is a local of the test, so it goes away before the fixture
    // members that its callbacks and its data module reference point to.
    std::unique_ptr<TFrmLicitacao> janela()
    {
        auto j = std::make_unique<TFrmLicitacao>(*inicio.dm());
        // The callbacks go in before the window is shown, so a message raised from then on is
        // recorded and does not wait for a user.
        prepara(*j);
        j->show();
        return j;
    }
    // The fixed date and the recorded dialogs, on a window built here or opened by the main window.
    void prepara(TFrmLicitacao& j)
    {
        // The date lies in 2022, the year of the demo records and of the DIR2022 key, so the
        // result does not depend on the day the test runs.
        j.hoje = [] { return audesp::Date(2022, 6, 20); };
        // Title and dialog type are dropped: the tests compare texts alone. The text is stored
        // before the hook runs, so the hook already finds it in the vector.
        j.tela().mostraMensagem = [this](const std::string& texto, const std::string&, audesp::TipoDialogo) {
            mensagens.push_back(texto);
            if (aoMostrar) aoMostrar();
        };
        j.tela().fazPergunta = [this](const std::string& texto, const std::string&, audesp::Botoes, audesp::Botao) {
            perguntas.push_back(texto);
            return resposta;
        };
    }
    // ASSERT_EQ needs a function that returns void. When it fails it leaves this helper, not the
    // test that called it.
    static void marca(TFrmLicitacao& j, const QString& texto)
    {
        const auto itens = j.RzCheckList1->findItems(texto, Qt::MatchExactly);
        ASSERT_EQ(itens.size(), 1);
        itens.front()->setCheckState(Qt::Checked);
    }
    // The window for the town hall with every row ticked, the demo town's contract phase to its
    // payments in the database.
    std::unique_ptr<TFrmLicitacao> janelaDaCidadeComTodasAsLinhas()
    {
        // The execution data builds on the bids SetUp has already loaded, and is added before the
        // window opens.
        audesp::demo::PreencheExecucoes(cidade.banco.connection(), 2022);
        auto j = janela();
        j->editempresa->setText(QStringLiteral("1"));
        j->editempresaExit();
        // Headings are not checkable and are passed over, so the loop ticks file rows alone and
        // needs no list of their titles.
        for (int i = 0; i < j->RzCheckList1->count(); ++i)
            if (j->RzCheckList1->item(i)->flags() & Qt::ItemIsUserCheckable)
                j->RzCheckList1->item(i)->setCheckState(Qt::Checked);
        return j;
    }
};

TEST_F(TFrmLicitacaoTest, ListaComOsCabecalhosEAsLinhasConstruidasNaOrdem)
{
    const auto j = janela();
    // The rows of the kinds table the window offers, the headings of their groups before them.
    const std::vector<audesp::LinhaDaLista> linhas = audesp::LinhasDaLista(false);
    // The sizes are compared first and fatally, because the loop below uses the same index on both
    // lists.
    ASSERT_EQ(j->RzCheckList1->count(), static_cast<int>(linhas.size()));
    for (int i = 0; i < j->RzCheckList1->count(); ++i)
        EXPECT_EQ(j->RzCheckList1->item(i)->text().toStdString(), linhas[static_cast<std::size_t>(i)].tipo->titulo);
    // The checks below read entries 0 to 8 directly, and item() gives a null pointer beyond the
    // end of the list.
    ASSERT_GE(j->RzCheckList1->count(), 9);
    EXPECT_EQ(j->RzCheckList1->item(0)->text(), QStringLiteral("//LICITAÇÃO"));
    EXPECT_FALSE(j->RzCheckList1->item(0)->flags() & Qt::ItemIsUserCheckable);
    EXPECT_EQ(j->RzCheckList1->item(1)->text(), QStringLiteral("REGISTRO DE PREÇO (APENAS CARONA / ADESÃO)"));
    EXPECT_TRUE(j->RzCheckList1->item(1)->flags() & Qt::ItemIsUserCheckable);
    EXPECT_EQ(j->RzCheckList1->item(2)->text(),
              QStringLiteral("LICITAÇÕES - TODAS AS MODALIDADES (MAIS REGISTRO DE PREÇO E NÃO CARONA / ADESÃO)"));
    EXPECT_TRUE(j->RzCheckList1->item(2)->flags() & Qt::ItemIsUserCheckable);
    // The direct contracting closes the bid group; the agreement group follows it.
    EXPECT_EQ(j->RzCheckList1->item(3)->text(), QStringLiteral("DISPENSA/INEXIGIBILIDADE"));
    EXPECT_EQ(j->RzCheckList1->item(4)->text(), QStringLiteral("//AJUSTE"));
    EXPECT_FALSE(j->RzCheckList1->item(4)->flags() & Qt::ItemIsUserCheckable);
    EXPECT_EQ(j->RzCheckList1->item(5)->text(), QStringLiteral("AJUSTE - CONTRATO"));
    EXPECT_EQ(j->RzCheckList1->item(6)->text(), QStringLiteral("AJUSTE - EMPENHO SEM CONTRATO"));
    EXPECT_EQ(j->RzCheckList1->item(7)->text(), QStringLiteral("EMPENHOS COM CONTRATO"));
    EXPECT_EQ(j->RzCheckList1->item(8)->text(), QStringLiteral("TERMOS ADITIVO DO CONTRATO"));
    EXPECT_TRUE(j->RzCheckList1->item(3)->flags() & Qt::ItemIsUserCheckable);
    for (int i = 5; i < 9; ++i) EXPECT_TRUE(j->RzCheckList1->item(i)->flags() & Qt::ItemIsUserCheckable);
    // The list ends with the execution group: the works, the execution, the invoices and the payments.
    const int fim = j->RzCheckList1->count();
    // The group is found by counting back from the end: in a list of 14 entries the heading is at
    // index 9 and its four rows at 10 to 13. Rows added before the group do not disturb these
    // checks.
    EXPECT_EQ(j->RzCheckList1->item(fim - 5)->text(), QStringLiteral("//EXECUÇÃO"));
    EXPECT_FALSE(j->RzCheckList1->item(fim - 5)->flags() & Qt::ItemIsUserCheckable);
    EXPECT_EQ(j->RzCheckList1->item(fim - 4)->text(), QStringLiteral("OBRAS"));
    EXPECT_EQ(j->RzCheckList1->item(fim - 3)->text(), QStringLiteral("EXECUÇÃO DA LICITAÇÃO"));
    EXPECT_EQ(j->RzCheckList1->item(fim - 2)->text(), QStringLiteral("DOCUMENTO FISCAL"));
    EXPECT_EQ(j->RzCheckList1->item(fim - 1)->text(), QStringLiteral("PAGAMENTOS"));
    for (int i = fim - 4; i < fim; ++i) EXPECT_TRUE(j->RzCheckList1->item(i)->flags() & Qt::ItemIsUserCheckable);
    // A new window opens on page 1; a successful run moves it to page 0, as the generation test
    // checks.
    EXPECT_EQ(j->RzPageControl1->currentIndex(), 1);
    EXPECT_EQ(j->lstArqs->headerItem()->text(1), QStringLiteral("Regs."));
}

TEST_F(TFrmLicitacaoTest, VerificacoesAntesDeGerar)
{
    // One set of inputs and the single message it must give. Each case spoils one input and keeps
    // the others good, so the message can be traced to that input.
    struct Caso {
        const char* entidade;
        bool marca;
        std::string siafi;
        std::string pasta;
        std::string mensagem;
    };
    const std::string siafi = std::string(29, '0') + "6291";
    const std::string pasta = xml().string() + "/";
    const std::string inexistente = (cidade.pasta() / "nao-existe").string() + "/";
    const Caso casos[] = {
        {"", true, siafi, pasta, "Informe a Entidade!"},
        {"1", true, "", pasta,
         "O código SIAFI não foi definido! Entre nas configurações iniciais e informe o código SIAFI do município!"},
        {"1", true, "123", pasta,
         "O código do município (caracteres 30 a 33 da chave SIAFI_CODIGO do arquivo AUDESP.INI) deve ter 4 dígitos: "
         "\"123\""},
        {"1", true, siafi, "",
         "O diretório onde serão salvos os arquivos XML não foi especificado! Entre na opção \"Configurações "
         "Iniciais\" e  especifique!"},
        {"1", true, siafi, inexistente,
         "Operação cancelada, devido o diretório onde serão salvos os arquivos xml, não existir!"},
        {"1", false, siafi, pasta, "Selecione um dos arquivos que deseja gerar!"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.mensagem);
        // The settings are rewritten before the window is built, and each pass gets a new window,
        // so ticks and log entries do not carry over from the case before.
        escreveIni(caso.siafi, caso.pasta);
        mensagens.clear();
        perguntas.clear();
        const auto j = janela();
        j->editempresa->setText(QString::fromUtf8(caso.entidade));
        if (caso.marca) marca(*j, QStringLiteral("REGISTRO DE PREÇO (APENAS CARONA / ADESÃO)"));
        QTest::mouseClick(j->btngerar, Qt::LeftButton);
        // One message exactly: the check that fails ends the run, and neither a later check nor
        // the closing message adds to it.
        EXPECT_EQ(mensagens, std::vector<std::string>{caso.mensagem});
        EXPECT_EQ(j->lstArqs->topLevelItemCount(), 0);
        // The missing folder is the case that asks first. The preset answer is no, so the run ends
        // with the cancel message and the folder must still not exist.
        if (caso.pasta == inexistente) {
            EXPECT_EQ(perguntas,
                      std::vector<std::string>{"O diretório " + inexistente +
                                               " onde serão salvos os arquivos XML não existe! Deseja criar?"});
            EXPECT_FALSE(std::filesystem::exists(inexistente));
        }
    }
    // Looked at once after the six cases: none of them may leave a file in the good folder.
    EXPECT_TRUE(std::filesystem::is_empty(xml()));
}

TEST_F(TFrmLicitacaoTest, GeraAsAdesoesDaEntidadeEUmSegundoCliqueNaoComecaOutraExecucao)
{
    const auto j = janela();
    QTest::keyClicks(j->editempresa, QStringLiteral("1"));
    j->editempresaExit();
    EXPECT_TRUE(j->labelempresa->text().startsWith(QStringLiteral("1 PREFEITURA")))
        << j->labelempresa->text().toStdString();
    marca(*j, QStringLiteral("REGISTRO DE PREÇO (APENAS CARONA / ADESÃO)"));
    bool desabilitado = false;
    // The hook fires at each of the two messages and clicks again each time. If such a click
    // started a nested run, its messages would be recorded too and the comparison with exactly two
    // texts would fail.
    aoMostrar = [&] {
        desabilitado = !j->btngerar->isEnabled();
        QTest::mouseClick(j->btngerar, Qt::LeftButton);  // ignored: the run is still going
    };
    QTest::mouseClick(j->btngerar, Qt::LeftButton);
    // The hook is removed before the second run below, which has to be a plain click with no click
    // inside it.
    aoMostrar = nullptr;

    EXPECT_TRUE(desabilitado);
    EXPECT_TRUE(j->btngerar->isEnabled());
    EXPECT_EQ(mensagens,
              (std::vector<std::string>{"Arquivo(s) gerado com sucesso!!!", "Arquivo(s) Gerado(s) com Sucesso!"}))
        << j->Memo1->toPlainText().toStdString();
    EXPECT_TRUE(std::filesystem::exists(xml() / "AUDESP4_0_REGISTRO_PRECO_LT1.XML"));
    ASSERT_EQ(j->lstArqs->topLevelItemCount(), 1);
    // Three adhesions went into the file, shown in the column headed "Regs.".
    EXPECT_EQ(j->lstArqs->topLevelItem(0)->text(1), QStringLiteral("3"));
    EXPECT_EQ(j->lblarqatu->text(), QStringLiteral("AUDESP4_0_REGISTRO_PRECO_LT1.XML"));
    EXPECT_EQ(j->RzPageControl1->currentIndex(), 0);

    // Nothing is left marked for the next file: a second run finds no bid and writes nothing.
    mensagens.clear();
    // The row is still ticked, so what stops this run is the data: the three bids now count as
    // sent. Had any been taken again, the next lot would have been named LT2.
    QTest::mouseClick(j->btngerar, Qt::LeftButton);
    EXPECT_EQ(mensagens, std::vector<std::string>{NadaEnviado});
    EXPECT_FALSE(std::filesystem::exists(xml() / "AUDESP4_0_REGISTRO_PRECO_LT2.XML"));
}

// The main window turns its run buttons off while a procurement run goes on and back on when it
// ends, whether the run wrote its file or stopped at a check.
TEST_F(TFrmLicitacaoTest, AJanelaPrincipalSabeQuandoAExecucaoComecaEAcaba)
{
    // The expected messages also set how many times the hook fires: two for the run that writes,
    // one for the run stopped at the entity check.
    struct Caso {
        const char* entidade;
        std::vector<std::string> mensagens;
    };
    const Caso casos[] = {
        {"1", {"Arquivo(s) gerado com sucesso!!!", "Arquivo(s) Gerado(s) com Sucesso!"}},
        {"", {"Informe a Entidade!"}},
    };
    TFrmPrincipalAudesp* principal = inicio.janela();
    principal->show();
    QTest::mouseClick(principal->botao(QStringLiteral("btnlicit")), Qt::LeftButton);
    // The main window built this one itself, so it is fetched as the current task and gets its
    // callbacks afterwards; a null result would make prepara() unusable.
    auto* j = qobject_cast<TFrmLicitacao*>(principal->tarefaAtual());
    ASSERT_NE(j, nullptr) << "Licitações opens the window";
    prepara(*j);
    QPushButton* movimentos = principal->botao(QStringLiteral("BTNMOVIMENTOS"));
    // The same window serves both cases, so the row is ticked once and stays ticked; only the
    // entity changes.
    marca(*j, QStringLiteral("REGISTRO DE PREÇO (APENAS CARONA / ADESÃO)"));
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.entidade);
        ASSERT_TRUE(movimentos->isEnabled());
        mensagens.clear();
        std::vector<bool> ligadoDuranteAExecucao;
        // The state of the main window's button is sampled at each message, while the run is on.
        // The first case must therefore give {false, false} and the second {false}.
        aoMostrar = [&] { ligadoDuranteAExecucao.push_back(movimentos->isEnabled()); };
        j->editempresa->setText(QString::fromUtf8(caso.entidade));
        QTest::mouseClick(j->btngerar, Qt::LeftButton);
        aoMostrar = nullptr;
        EXPECT_EQ(mensagens, caso.mensagens) << j->Memo1->toPlainText().toStdString();
        EXPECT_EQ(ligadoDuranteAExecucao, std::vector<bool>(caso.mensagens.size(), false));
        EXPECT_TRUE(movimentos->isEnabled()) << "the run ended";
    }
    EXPECT_TRUE(std::filesystem::exists(xml() / "AUDESP4_0_REGISTRO_PRECO_LT1.XML"));
    // With both runs over, the main window must agree to close the task.
    EXPECT_TRUE(principal->fechaTarefa());
}

TEST_F(TFrmLicitacaoTest, ErrosDosDadosVaoParaOLogDeErros)
{
    // One of the three adhesions loses its number. The empty folder checked below shows that a
    // single faulty bid holds back the whole file, with no partial file for the good ones.
    cidade.banco.connection().execute("UPDATE CADLIC SET NUMPRO = NULL WHERE NUMLIC = 2");
    const auto j = janela();
    j->editempresa->setText(QStringLiteral("1"));
    marca(*j, QStringLiteral("REGISTRO DE PREÇO (APENAS CARONA / ADESÃO)"));
    QTest::mouseClick(j->btngerar, Qt::LeftButton);
    EXPECT_EQ(mensagens,
              (std::vector<std::string>{"Erro ao Gerar o(s) Arquivo(s)!!!", "Existem Arquivo(s) Gerado(s) com Erro!"}));
    // The log is compared whole, so one fault must give one entry and the other bids none.
    EXPECT_EQ(j->Memo1->toPlainText(), QStringLiteral("Licitação: O \"Número da Modalidade\" não pode ser vazio para o "
                                                      "Processo Licitatório: 0002/2022"));
    // The window stays on page 1 after an error, where a successful run would have moved to page
    // 0.
    EXPECT_EQ(j->RzPageControl1->currentIndex(), 1);
    EXPECT_TRUE(std::filesystem::is_empty(xml()));

    // "Imprimir Erros" prints the log through the report service.
    const auto pdf = cidade.pasta() / "erros.pdf";
    // The path makes the report go to a file, and its first four bytes show that it really is a
    // PDF and not just a file of that name.
    j->imprimeErros(QString::fromStdString(pdf.string()));
    ASSERT_TRUE(std::filesystem::exists(pdf));
    EXPECT_EQ(audesp::teste::ConteudoDoArquivo(pdf).substr(0, 4), "%PDF");
}

TEST_F(TFrmLicitacaoTest, ModoComprasDeixaAsLicitacoes)
{
    // The mode is global to the process, so it is on only while the window is built and is put
    // back at once for later tests. The window must therefore take it into account during
    // construction.
    audesp::sessao().ModoCompras = true;
    const auto j = janela();
    audesp::sessao().ModoCompras = false;
    // The bid rows stay enabled; the contract-phase rows the window offers are disabled.
    for (int i = 0; i < j->RzCheckList1->count(); ++i) {
        const QListWidgetItem* item = j->RzCheckList1->item(i);
        if (item->text().startsWith(QStringLiteral("//"))) continue;
        // Entry i of the window is matched with entry i of the table built for the purchasing
        // mode, so both must keep the same order, headings included.
        const audesp::TipoLicitacao* tipo = audesp::LinhasDaLista(true)[static_cast<std::size_t>(i)].tipo;
        EXPECT_EQ(static_cast<bool>(item->flags() & Qt::ItemIsEnabled), !tipo->desabilitadoCompras)
            << item->text().toStdString();
        // The titles are spelled out here as a second source: the first check would still pass if
        // the table itself marked the wrong row, this one would not.
        const bool fase =
            item->text() == QStringLiteral("EXECUÇÃO DA LICITAÇÃO") ||
            item->text() == QStringLiteral("DOCUMENTO FISCAL") || item->text() == QStringLiteral("PAGAMENTOS") ||
            item->text().startsWith(QStringLiteral("AJUSTE")) ||
            item->text() == QStringLiteral("EMPENHOS COM CONTRATO") ||
            item->text() == QStringLiteral("TERMOS ADITIVO DO CONTRATO") || item->text() == QStringLiteral("OBRAS");
        EXPECT_EQ(static_cast<bool>(item->flags() & Qt::ItemIsEnabled), !fase) << item->text().toStdString();
    }
    // The contract-phase rows are the ones the purchasing mode disables.
    for (const audesp::TipoLicitacao& tipo : audesp::TiposLicitacao())
        EXPECT_EQ(tipo.desabilitadoCompras, tipo.linha >= 5 && tipo.linha != 9) << tipo.linha;
}

TEST_F(TFrmLicitacaoTest, EntidadeNaoPermitidaAbreAPesquisa)
{
    // Entity 2 exists but is not allowed to generate files, which is what sends the window to the
    // search.
    cidade.banco.connection().execute("UPDATE TABEMPRESA SET GERA_AUDESP = 'N' WHERE EMPRESA = 2");
    const auto j = janela();
    int pesquisas = 0;
    // Stands in for the search window. An empty result means that the user chose nothing, and the
    // label must then stay empty.
    j->pesquisaEntidade = [&]() -> std::optional<audesp::EntidadeLicitacao> {
        ++pesquisas;
        return std::nullopt;
    };
    j->editempresa->setText(QStringLiteral("2"));
    j->editempresaExit();
    EXPECT_EQ(pesquisas, 1);
    EXPECT_TRUE(j->labelempresa->text().isEmpty());
    j->pesquisaEntidade = [&]() -> std::optional<audesp::EntidadeLicitacao> {
        return audesp::EntidadeLicitacao{"1", "PREFEITURA"};
    };
    // The search button goes through the same callback. The chosen entity fills the field with its
    // code and the label with code, space and name: "1" and "PREFEITURA" give "1 PREFEITURA".
    j->btnconsultaPreClick();
    EXPECT_EQ(j->editempresa->text(), QStringLiteral("1"));
    EXPECT_EQ(j->labelempresa->text(), QStringLiteral("1 PREFEITURA"));
}

// The demo town from bid to payment: one click with every row ticked writes each row's file, the
// invoices after the executions and the payments after the invoices, and a second click finds
// nothing left to send.
TEST_F(TFrmLicitacaoTest, DaLicitacaoAoPagamentoNumCliqueEOSegundoNadaEnvia)
{
    const auto j = janelaDaCidadeComTodasAsLinhas();
    QTest::mouseClick(j->btngerar, Qt::LeftButton);
    EXPECT_EQ(j->Memo1->toPlainText().toStdString(), "");
    ASSERT_FALSE(mensagens.empty());
    // Rows may add messages of their own, so only the last one, which closes the run, is compared.
    EXPECT_EQ(mensagens.back(), "Arquivo(s) Gerado(s) com Sucesso!");
    // The invoice lot follows the largest of VIEWLIQ, where the execution wrote its own lot 1.
    for (const char* arquivo : {"AUDESP4_0_REGISTRO_PRECO_LT1.XML", "AUDESP4_EXECUCAO_LT1.XML",
                                "AUDESP4_DOCUMENTOFISCAL_LT2.XML", "AUDESP4_PAGAMENTO_LT1.XML"})
        EXPECT_TRUE(std::filesystem::exists(xml() / arquivo)) << arquivo;
    // The scalar comes back as a variant and std::get throws if it holds another type, so this
    // helper is for queries with an integer result such as COUNT.
    const auto marcados = [&](const char* sql) {
        return std::get<std::int64_t>(cidade.banco.connection().scalar(sql));
    };
    EXPECT_EQ(
        marcados("SELECT COUNT(*) FROM AJUSTE_AUDESP_EXECUCAO WHERE ENVIOU_TCE = 'S' AND ID BETWEEN 4200 AND 4202"), 3);
    // Both marks must be on the same row: a settlement sent with the execution but left out of the
    // invoice file would not be counted.
    EXPECT_EQ(marcados("SELECT COUNT(*) FROM LIQUIDACAO WHERE ENVIOU_TCE = 'S' AND ENVIOU_DOC_TCE = 'S'"), 4);
    EXPECT_EQ(marcados("SELECT COUNT(*) FROM DESSUB WHERE ENVIOU_TCE = 'S'"), 2);
    const std::string pagamentos = audesp::teste::ConteudoDoArquivo(xml() / "AUDESP4_PAGAMENTO_LT1.XML");
    // The "<" after the letter begins the closing tag, so the value is exactly S. Finding both S
    // and N shows that the field follows each payment's data and is not fixed.
    EXPECT_NE(pagamentos.find("<ns1:RecolhidoEncargosPrevidenciario>S<"), std::string::npos);
    EXPECT_NE(pagamentos.find("<ns1:RecolhidoEncargosPrevidenciario>N<"), std::string::npos);

    mensagens.clear();
    // Counting the entries catches a new file under any name, which a test for one expected name
    // would miss.
    const auto antes = std::distance(std::filesystem::directory_iterator(xml()), std::filesystem::directory_iterator());
    QTest::mouseClick(j->btngerar, Qt::LeftButton);
    EXPECT_EQ(mensagens, std::vector<std::string>{NadaEnviado}) << j->Memo1->toPlainText().toStdString();
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(xml()), std::filesystem::directory_iterator()), antes);
}

// Regression: a row showed the done state without a file on disk (eleven green ticks and the success
// message for a run with nothing left to send), and a written row kept the base name of its file
// (AUDESP4_0_REGISTRO_PRECO.XML) while the file on disk carried its lot. A row names its file as
// written, and shows done only for it; nothing to send has the state of its own.
TEST_F(TFrmLicitacaoTest, LinhasSemArquivoMostravamSucessoEONomeSemOLote)
{
    const auto j = janelaDaCidadeComTodasAsLinhas();
    const audesp::TTela& tela = j->tela();

    QTest::mouseClick(j->btngerar, Qt::LeftButton);
    ASSERT_EQ(mensagens.back(), "Arquivo(s) Gerado(s) com Sucesso!") << j->Memo1->toPlainText().toStdString();
    // Eleven is one line for each ticked row, headings left out; rows with nothing to send keep
    // their line.
    ASSERT_EQ(tela.quantidadeLinhas(), 11);
    int escritas = 0;
    for (int i = 0; i < tela.quantidadeLinhas(); ++i) {
        const audesp::LinhaArquivo linha = tela.linha(i);
        SCOPED_TRACE(linha.arquivo + " | " + linha.descricao);
        // A row that is not done must have nothing to declare, so an error or an unfinished state
        // fails here.
        if (linha.status != audesp::StatusArquivo::Concluido) {
            EXPECT_EQ(linha.status, audesp::StatusArquivo::NadaADeclarar);
            continue;
        }
        ++escritas;
        EXPECT_NE(linha.arquivo.find("_LT"), std::string::npos);
        EXPECT_TRUE(std::filesystem::exists(xml() / linha.arquivo));
    }
    // Together with the existence check in the loop, equal counts rule out a file with no done
    // row, as well as two done rows that name the same file.
    EXPECT_EQ(escritas, static_cast<int>(std::distance(std::filesystem::directory_iterator(xml()),
                                                       std::filesystem::directory_iterator())))
        << "one done row per file written";

    mensagens.clear();
    QTest::mouseClick(j->btngerar, Qt::LeftButton);
    EXPECT_EQ(mensagens, std::vector<std::string>{NadaEnviado});
    // The second run must start its lines afresh: if it added to those of the first there would be
    // 22.
    ASSERT_EQ(tela.quantidadeLinhas(), 11);
    for (int i = 0; i < tela.quantidadeLinhas(); ++i) {
        const audesp::LinhaArquivo linha = tela.linha(i);
        EXPECT_EQ(linha.status, audesp::StatusArquivo::NadaADeclarar) << linha.arquivo << " | " << linha.descricao;
        // The record count is text, and a row with nothing to send shows "0" and not the count
        // left by the first run.
        EXPECT_EQ(linha.registros, "0") << linha.arquivo;
    }
}

}  // namespace
