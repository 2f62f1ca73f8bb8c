/*
 * Exercises TelaQt on plain widgets and the stored-month dialog TFrmArmazenado on a test database.
 * In the first part, Widgets creates the controls and hands their pointers to TelaQt; the tests
 * call TelaQt and then compare what it reports with what the widgets show. In the second part, the
 * fixture records two months in DESCRITOR before the application starts, and the tests answer the
 * dialog and read the table back.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>

#include "CidadeTeste.h"
#include "QuandoAbrir.h"
#include "data/Valores.h"
#include "desktop/app/InicioAudesp.h"
#include "desktop/common/TelaQt.h"
#include "desktop/controls/TEvTimeEdit.h"
#include "desktop/monthly/TFrmArmazenado.h"
#include "support/DialogosGravados.h"

namespace {

using audesp::BarraProgresso;
using audesp::StatusArquivo;

// The widgets of a run's screen, as a task window holds them.
struct Widgets {
    // Parent of the other widgets, which Qt deletes along with it. It must stay the first member,
    // because the initialisers below already use its address.
    QWidget janela;
    QLabel* label = new QLabel(&janela);
    QTreeWidget* lista = new QTreeWidget(&janela);
    QProgressBar* etapa = new QProgressBar(&janela);
    QProgressBar* total = new QProgressBar(&janela);
    QPlainTextEdit* memo = new QPlainTextEdit(&janela);
    QTabWidget* paginas = new QTabWidget(&janela);
    QPushButton* gerar = new QPushButton(&janela);
    QPushButton* cancelar = new QPushButton(&janela);
    TEvTimeEdit* inicio = new TEvTimeEdit(&janela);
    QTimer* timer = new QTimer(&janela);
    // The pointers are null until the constructor creates the check boxes.
    std::array<QCheckBox*, 7> partes{};

    Widgets()
    {
        lista->setColumnCount(3);
        paginas->addTab(new QWidget, QStringLiteral("Log Arquivos"));
        paginas->addTab(new QWidget, QStringLiteral("Log Erros"));
        for (auto& p : partes) p = new QCheckBox(&janela);
        // A child widget counts as visible only while its window is shown, and the button checks
        // depend on that.
        janela.show();
    }
    // Hands over the pointers, not the widgets, so the Widgets object has to outlive the TelaQt
    // built from it. Each test declares it first, so it is destroyed last.
    TelaQt::Controles controles()
    {
        TelaQt::Controles c;
        c.lblarqatu = label;
        c.lstArqs = lista;
        c.Progresso = etapa;
        c.Progtotal = total;
        c.Memo1 = memo;
        c.page = paginas;
        c.btnGerar = gerar;
        c.btnCancelar = cancelar;
        c.EditTempo = inicio;
        c.partes = partes;
        c.Timer1 = timer;
        return c;
    }
};

TEST(TelaQtTest, ListaDeArquivosGuardaTextosEEstadoDeCadaLinha)
{
    Widgets w;
    TelaQt tela(w.controles());
    tela.alteraLabel("CADASTROS_2022_05.XML");
    EXPECT_EQ(tela.label(), "CADASTROS_2022_05.XML");
    // The result is the zero-based position of the new row, the same number that alteraStatus()
    // and linha() take.
    EXPECT_EQ(tela.adicionaLinha({"A.XML", "12", "Fornecedores", StatusArquivo::EmAndamento}), 0);
    EXPECT_EQ(tela.adicionaLinha({"B.XML", "0", "Bancos", StatusArquivo::EmAndamento}), 1);
    tela.alteraStatus(0, StatusArquivo::Erro);
    tela.alteraStatus(7, StatusArquivo::Concluido);  // outside the list: nothing
    EXPECT_EQ(tela.quantidadeLinhas(), 2);
    // The texts come back as they were added, but the status is Erro, set after the row was
    // created.
    const audesp::LinhaArquivo a = tela.linha(0);
    EXPECT_EQ(a.arquivo, "A.XML");
    EXPECT_EQ(a.registros, "12");
    EXPECT_EQ(a.descricao, "Fornecedores");
    EXPECT_EQ(a.status, StatusArquivo::Erro);
    EXPECT_EQ(w.lista->topLevelItem(1)->text(2), QStringLiteral("Bancos"));
    // In the widget the status appears as an icon in the first column.
    EXPECT_FALSE(w.lista->topLevelItem(0)->icon(0).isNull());
    tela.limpaLista();
    EXPECT_EQ(tela.quantidadeLinhas(), 0);
}

TEST(TelaQtTest, BarrasGuardamOValorMesmoForaDoQueMostram)
{
    Widgets w;
    TelaQt tela(w.controles());
    // A total of zero is accepted and leaves the bar at 0.
    tela.defineProgresso(BarraProgresso::Etapa, {0, 0});
    EXPECT_EQ(w.etapa->value(), 0);
    // QProgressBar ignores a value above its maximum, so 5 of 3 has to be limited for the bar to
    // look full. TelaQt still reports the 5 it was given.
    tela.defineProgresso(BarraProgresso::Total, {5, 3});
    EXPECT_EQ(tela.progresso(BarraProgresso::Total).posicao, 5);
    EXPECT_EQ(w.total->value(), w.total->maximum()) << "past its total the bar is full";
    // An ordinary value after the zero total must set both the position and the new maximum, 2 of
    // 8.
    tela.defineProgresso(BarraProgresso::Etapa, {2, 8});
    EXPECT_EQ(w.etapa->value(), 2);
    EXPECT_EQ(w.etapa->maximum(), 8);
}

TEST(TelaQtTest, MemoPaginasPartesEBotoes)
{
    Widgets w;
    TelaQt tela(w.controles());
    tela.adicionaLinhaMemo("primeira");
    // An empty line is a line of its own, which gives the two consecutive breaks in the expected
    // text.
    tela.adicionaLinhaMemo("");
    tela.adicionaLinhaMemo("terceira");
    EXPECT_EQ(tela.textoMemo(), "primeira\n\nterceira");
    EXPECT_EQ(w.memo->toPlainText(), QStringLiteral("primeira\n\nterceira"));
    tela.limpaMemo();
    EXPECT_EQ(tela.textoMemo(), "");

    tela.mostraPagina(1);
    EXPECT_EQ(w.paginas->currentIndex(), 1);
    // Parts are numbered from 1, so the box at index 2 is part 3. Part 8 is beyond the seven boxes
    // and must answer false rather than read past the array.
    w.partes[2]->setChecked(true);
    EXPECT_TRUE(tela.parteMarcada(3));
    EXPECT_FALSE(tela.parteMarcada(4));
    EXPECT_FALSE(tela.parteMarcada(8));

    // The spy is connected before the run starts, so it catches the first change too.
    QSignalSpy execucao(&tela, &TelaQt::execucaoMudou);
    // Starting the timer also fills in the start time.
    tela.ativaCronometro(true);
    EXPECT_TRUE(w.timer->isActive());
    EXPECT_TRUE(w.inicio->TimeValue().isValid());
    // The two buttons swap places: hiding the generate button shows the cancel button.
    tela.mostraBotaoGerar(false);
    EXPECT_FALSE(w.gerar->isVisible());
    EXPECT_TRUE(w.cancelar->isVisible());
    EXPECT_TRUE(tela.executando());
    tela.pedeCancelamento();
    EXPECT_TRUE(tela.cancelamentoPedido());
    tela.mostraBotaoGerar(true);
    EXPECT_FALSE(tela.cancelamentoPedido()) << "showing the generate button clears the request";
    EXPECT_TRUE(w.gerar->isVisible());
    EXPECT_FALSE(w.cancelar->isVisible());
    tela.ativaCronometro(false);
    EXPECT_FALSE(w.timer->isActive());
    // The five calls above produce two signals, true at the start and false at the end; the
    // cancellation request adds none. The count is asserted because the next lines index into the
    // list.
    ASSERT_EQ(execucao.count(), 2);
    EXPECT_TRUE(execucao[0][0].toBool());
    EXPECT_FALSE(execucao[1][0].toBool());
}

TEST(TelaQtTest, MensagemSemTituloEhACaixaSimplesComOK)
{
    Widgets w;
    TelaQt tela(w.controles());
    QString titulo;
    // Starts as true, so the check below can pass only if the handler saw the box.
    bool temIcone = true;
    audesp::teste::QuandoAbrir quandoAbrir;
    // Registered in advance because the message call does not return until the box is closed,
    // which accept() does here.
    quandoAbrir.modal<QMessageBox>([&](QMessageBox& caixa) {
        titulo = caixa.windowTitle();
        temIcone = caixa.icon() != QMessageBox::NoIcon;
        caixa.accept();
    });
    tela.mensagem("Texto", "", audesp::TipoDialogo::mtError);
    EXPECT_FALSE(temIcone) << "the kind is ignored without a caption";
    EXPECT_NE(titulo, QStringLiteral("Erro"));

    quandoAbrir.modal<QMessageBox>([&](QMessageBox& caixa) {
        titulo = caixa.windowTitle();
        // The button is found by its object name, and clicking it returns mrYes although mbNo is
        // the last argument of the call.
        caixa.findChild<QPushButton*>(QStringLiteral("btn6"))->click();
    });
    EXPECT_EQ(tela.pergunta("Cancelar?", "Atenção", audesp::Botoes::SimNao(), audesp::Botao::mbNo),
              audesp::ResultadoModal::mrYes);
    EXPECT_EQ(titulo, QStringLiteral("Atenção"));
}

// The stored-month dialog on the test town: entity 1 (code 6291) has the trial balance of March
// and April recorded, March already stored.
class TFrmArmazenadoTest : public testing::Test {
protected:
    audesp::teste::InstalaDialogosGravados dialogos;
    CidadeTeste cidade;
    // Uses cidade in its initialiser, so it must be declared after it.
    InicioAudesp inicio{cidade.linha()};

    void SetUp() override
    {
        auto& c = cidade.banco.connection();
        c.execute("INSERT INTO DESCRITOR (PK_DESCRITOR, ENTIDADE_KOVA, MES, EXERC, TIPO, ARMAZENADO) VALUES (-1, 1, "
                  "'03', '2022', 'CONTABIL', 'S')");
        c.execute("INSERT INTO DESCRITOR (PK_DESCRITOR, ENTIDADE_KOVA, MES, EXERC, TIPO, ARMAZENADO) VALUES (-1, 1, "
                  "'04', '2022', 'CONTABIL', NULL)");
        ASSERT_NE(inicio.inicia(), nullptr);
    }
};

TEST_F(TFrmArmazenadoTest, CliqueNasColunasMarcaEConfirmarSoFechaComTodosMarcados)
{
    // Asking for month 05 lists the recorded months 03 and 04. Column 1 is the "Sim" answer and
    // column 2 the "Não": March, stored with 'S', starts with column 1 checked, and April, stored
    // as NULL, starts with neither.
    TFrmArmazenado dialogo(*inicio.dm(), "05", "6291", false);
    dialogo.show();
    ASSERT_EQ(dialogo.DBGrid3->rowCount(), 2);
    EXPECT_EQ(dialogo.DBGrid3->item(0, 0)->text(), QStringLiteral("03 - Março"));
    EXPECT_EQ(dialogo.DBGrid3->item(0, 1)->checkState(), Qt::Checked);
    EXPECT_EQ(dialogo.DBGrid3->item(1, 1)->checkState(), Qt::Unchecked);
    EXPECT_EQ(dialogo.DBGrid3->item(1, 2)->checkState(), Qt::Unchecked);

    dialogo.BtnOkClick();
    // Rejected is also the initial result of a QDialog, so the visibility check is what shows that
    // confirming did not close it.
    EXPECT_EQ(dialogo.result(), QDialog::Rejected);
    EXPECT_TRUE(dialogo.isVisible()) << "April is unanswered";
    EXPECT_EQ(dialogos->chamadas.back().texto, "Marque \"Sim\" ou \"Não\" para os meses já gerados.!!!");
    dialogo.reject();
    EXPECT_TRUE(dialogo.isVisible()) << "no way out but Confirmar";

    // The two answer columns exclude each other: marking one clears the other. The test ends on
    // column 1, so the value to be stored is 'S'.
    dialogo.DBGrid3CellClick(1, 1);
    EXPECT_EQ(dialogo.DBGrid3->item(1, 1)->checkState(), Qt::Checked);
    dialogo.DBGrid3CellClick(1, 2);
    EXPECT_EQ(dialogo.DBGrid3->item(1, 1)->checkState(), Qt::Unchecked);
    EXPECT_EQ(dialogo.DBGrid3->item(1, 2)->checkState(), Qt::Checked);
    dialogo.DBGrid3CellClick(1, 1);
    dialogo.BtnOkClick();
    EXPECT_EQ(dialogo.result(), QDialog::Accepted);
    // Confirming writes the answer to the table, where April's NULL becomes 'S'.
    EXPECT_EQ(
        audesp::data::textoDe(cidade.banco.connection().scalar("SELECT ARMAZENADO FROM DESCRITOR WHERE MES = '04'")),
        "S");
}

TEST_F(TFrmArmazenadoTest, SemMesesFechaSemPerguntar)
{
    TFrmArmazenado dialogo(*inicio.dm(), "02", "6291", false);
    dialogo.show();
    EXPECT_EQ(dialogo.DBGrid3->rowCount(), 0);
    // No recorded month comes before 02, so there is nothing to answer and reject() closes the
    // dialog, which it refuses to do in the test above.
    dialogo.reject();
    EXPECT_FALSE(dialogo.isVisible());
}

}  // namespace
