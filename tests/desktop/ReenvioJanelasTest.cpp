/*
 * Drives the windows for resending registrations, the pick and search windows they use and the
 * monthly window that opens them, on a test town with a few rows of its own. Most tests click the
 * real buttons and then read the marks back from the database, where REENVIO holds the month of a
 * marked row. Lookups are replaced by the windows' callback members where the test is about the
 * caller, and handled by CaixasNaTela or QuandoAbrir where a real modal window may open. SetUp()
 * writes rows and settings first, because the application is started on them.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>
#include <QWindow>

#include "CaixasNaTela.h"
#include "CidadeTeste.h"
#include "QuandoAbrir.h"
#include "data/TDM.h"
#include "data/Valores.h"
#include "desktop/app/InicioAudesp.h"
#include "desktop/common/CoresDaGrade.h"
#include "desktop/common/TelaQt.h"
#include "desktop/controls/TEvDateEdit.h"
#include "desktop/lookups/PesquisasDeReenvio.h"
#include "desktop/lookups/TFrmPesquisaEmpresa.h"
#include "desktop/lookups/TFrmPesquisaVinculo.h"
#include "desktop/monthly/Tfrmmensais.h"
#include "desktop/tools/reenvio/TFrmReenvioEntidade.h"
#include "desktop/tools/reenvio/TFrmRelacionaReenvio.h"
#include "desktop/tools/reenvio/TfrmReenvio.h"
#include "support/DialogosGravados.h"

namespace {

using audesp::db::Value;
using audesp::teste::CaixasNaTela;

// The test town with two suppliers and two contracts, the council (entity 5, without the court flag,
// so it is offered) and its loaded suppliers of March.
class ReenvioJanelasTest : public testing::Test {
protected:
    audesp::teste::InstalaDialogosGravados dialogos;
    CidadeTeste cidade;
    // A pointer, unlike in the simpler fixtures, because the application must be built after
    // SetUp() has inserted the rows and written the settings.
    std::unique_ptr<InicioAudesp> inicio;

    void SetUp() override
    {
        auto& c = conexao();
        c.execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP) VALUES (5, 'CAMARA', 2, 7005)");
        c.execute("INSERT INTO DESFOR (CODIF, INSMF, NOME) VALUES (12, '11222333000181', 'SILVA & FILHOS')");
        c.execute("INSERT INTO DESFOR (CODIF, INSMF, NOME) VALUES (13, '12345678909', 'JOSE O''HARA')");
        c.execute("INSERT INTO CONTRATOS (CODIGO, OBJETO) VALUES ('0001/22', 'LIMPEZA')");
        c.execute("INSERT INTO CONTRATOS (CODIGO, OBJETO) VALUES ('0002/22', 'OBRAS')");
        // Both loaded suppliers belong to March and start without a REENVIO mark; the tests set
        // the marks they need.
        for (int codigo : {1, 2})
            c.execute("INSERT INTO ADP_CAD_FORNECEDOR (CODIGO, ENTIDADE_KOVA, EXERC, MES, TIPO, NUMERO, NOME, "
                      "OPERACAO) VALUES (:C, 5, '2022', '03', '01', '1', :N, 'INCLUSAO')",
                      audesp::db::Params{{"C", std::int64_t{codigo}}, {"N", "FORNECEDOR " + std::to_string(codigo)}});
        // The settings written next name this folder as the output directory for 2022, and the
        // resend test looks for its XML there.
        std::filesystem::create_directories(cidade.pasta() / "xml");
        cidade.escreveAudespIni(std::string("[") + CidadeTeste::Cnpj +
                                "]\r\nDIR2022=" + (cidade.pasta() / "xml").string() +
                                "/\r\nSIAFI_CODIGO=" + std::string(29, '0') + "6291\r\n");
        inicio = std::make_unique<InicioAudesp>(cidade.linha());
        ASSERT_NE(inicio->inicia(), nullptr);
    }
    // Ends the application while the town's database and folder still exist.
    void TearDown() override { inicio.reset(); }
    audesp::TDM& dm() { return *inicio->dm(); }
    audesp::db::Connection& conexao() { return cidade.banco.connection(); }
    // Turns a result into one comparable text: each value followed by a space, "-" for null, and
    // "|" after each row. Supplier 12 unmarked and 13 marked for April as a change give "12 - -
    // |13 4 ALTERACAO |". The queries need an ORDER BY, or the text would depend on the order the
    // rows come back in.
    std::string marcas(const std::string& sql)
    {
        std::string t;
        for (const auto& l : conexao().query(sql).rows) {
            for (const auto& v : l) t += (audesp::db::isNull(v) ? std::string("-") : audesp::data::textoDe(v)) + " ";
            t += "|";
        }
        return t;
    }
    std::string fornecedores() { return marcas("SELECT CODIF, REENVIO, TIPOREENVIO FROM DESFOR ORDER BY CODIF"); }
    // The entity resend window shown, its messages recorded in `mensagens`, with the council's loaded
    // supplier 1 marked for April.
    std::unique_ptr<TFrmReenvioEntidade> reenvioDeAbril(std::vector<std::string>& mensagens)
    {
        // The mark is set before the window is built, so it is there whenever the window reads it.
        conexao().execute("UPDATE ADP_CAD_FORNECEDOR SET REENVIO = '04' WHERE CODIGO = 1");
        auto j = std::make_unique<TFrmReenvioEntidade>(dm());
        // The callback keeps a reference to the caller's vector, so the vector has to outlive the
        // window; the tests declare it first for that reason.
        j->tela().mostraMensagem = [&mensagens](const std::string& texto, const std::string&, audesp::TipoDialogo) {
            mensagens.push_back(texto);
        };
        j->show();
        return j;
    }
};

TEST_F(ReenvioJanelasTest, MarcasFaltandoEscolhasAvisamENaoGravam)
{
    TfrmReenvio j(dm());
    EXPECT_EQ(j.windowTitle(), QStringLiteral("..:: Acerta Cadastros para Reenvio ::.."));
    EXPECT_EQ(j.COMBOTIPO->count(), 8);
    EXPECT_EQ(j.COMBOTIPO->itemText(4), QStringLiteral("DOMÍCILIO BANCÁRIO"));
    // -1 means nothing chosen. The warnings below depend on the lists starting that way and not on
    // their first item.
    for (QComboBox* lista : {j.RzMes, j.COMBOTIPO, j.cbTipo}) EXPECT_EQ(lista->currentIndex(), -1);
    int lookups = 0;
    // Counts the calls and answers as if cancelled; the count must stay 0, since each click has to
    // stop at a missing choice before any lookup.
    j.escolheRegistro = [&](const audesp::TipoReenvio&) {
        ++lookups;
        return std::optional<std::vector<Value>>{};
    };
    // Each click gets one check further. Removing asks for the type; adding asks for the month,
    // then, with April chosen, for the type, and with the type chosen, for the status.
    j.RzBitBtn1->click();
    j.RzBitBtn3->click();
    j.RzMes->setCurrentIndex(3);
    j.RzBitBtn3->click();
    j.COMBOTIPO->setCurrentIndex(0);
    j.RzBitBtn3->click();
    EXPECT_EQ(dialogos->textos(),
              (std::vector<std::string>{"Selecione um Tipo de Cadastro Antes de Adicionar um Registro!",
                                        "Selecione um Mês de Referência antes de adicionar um registro!",
                                        "Selecione um Tipo de Cadastro antes de adicionar um registro!",
                                        "Selecione o Status do Reenvio antes de adicionar um registro!"}));
    EXPECT_EQ(lookups, 0);
    EXPECT_EQ(fornecedores(), "12 - - |13 - - |");
}

TEST_F(ReenvioJanelasTest, MarcaPelaPesquisaCancelarNaoMarcaERemoveSelecaoOuTodos)
{
    TfrmReenvio j(dm());
    // Held by reference in the callback, so the test changes the lookup's answer by assigning
    // here. Empty, as it starts, stands for a cancelled lookup.
    std::optional<std::vector<Value>> escolha;
    j.escolheRegistro = [&](const audesp::TipoReenvio& t) {
        EXPECT_EQ(t.pesquisa, audesp::PesquisaReenvio::Fornecedor);
        return escolha;
    };
    // A type before the month: empty grid and status bar; the month then lists.
    j.COMBOTIPO->setCurrentIndex(0);
    EXPECT_EQ(j.grade().linhas(), 0);
    EXPECT_TRUE(j.StatusBar1->currentMessage().isEmpty());
    j.RzMes->setCurrentIndex(3);
    EXPECT_EQ(j.StatusBar1->currentMessage(), QStringLiteral("Nenhum Registro Selecionado pra Reenvio"));
    // Position 1 is the status ALTERACAO and position 0, used further down, INCLUSAO.
    j.cbTipo->setCurrentIndex(1);
    j.RzBitBtn3->click();  // the lookup cancelled
    EXPECT_EQ(fornecedores(), "12 - - |13 - - |");
    escolha = std::vector<Value>{std::int64_t{13}};
    j.RzBitBtn3->click();
    // The list position 3 is stored as month 4, and the status goes into TIPOREENVIO beside it.
    EXPECT_EQ(fornecedores(), "12 - - |13 4 ALTERACAO |");
    EXPECT_EQ(j.StatusBar1->currentMessage(), QStringLiteral("1 Registro Selecionado para Reenvio"));
    // "Add all", answered No then Yes.
    j.CkAdiciona->setChecked(true);
    j.cbTipo->setCurrentIndex(0);
    dialogos->responde(audesp::ResultadoModal::mrNo);
    j.RzBitBtn3->click();
    EXPECT_EQ(dialogos->textos().back(), "Deseja adicionar todo o cadastro de Fornecedor com o status INCLUSÃO?");
    // After No, the row marked before keeps its old status and no other row is marked.
    EXPECT_EQ(fornecedores(), "12 - - |13 4 ALTERACAO |");
    dialogos->responde(audesp::ResultadoModal::mrYes);
    j.RzBitBtn3->click();
    // Adding all also overwrites rows already marked: supplier 13 goes from ALTERACAO to INCLUSAO.
    EXPECT_EQ(fornecedores(), "12 4 INCLUSAO |13 4 INCLUSAO |");
    EXPECT_EQ(j.StatusBar1->currentMessage(), QStringLiteral("2 Registros Selecionados para Reenvio"));

    // Moves one mark to July behind the window's back. The window cannot know of it, so its list
    // is reloaded by calling the type's change handler; April then lists supplier 12 alone.
    conexao().execute("UPDATE DESFOR SET REENVIO = '7' WHERE CODIF = 13");
    j.COMBOTIPOChange();
    j.escolheRemocao = [] { return TfrmReenvio::Remocao::Cancelar; };
    j.RzBitBtn1->click();
    EXPECT_EQ(fornecedores(), "12 4 INCLUSAO |13 7 INCLUSAO |");
    // Removing the selection takes the grid's selected row, here supplier 12, and clears the month
    // and the status together.
    j.escolheRemocao = [] { return TfrmReenvio::Remocao::Selecao; };
    j.grade().grade()->selectRow(0);
    j.RzBitBtn1->click();
    EXPECT_EQ(fornecedores(), "12 - - |13 7 INCLUSAO |");
    // "Remover Todos" on an empty grid removes nothing; with a row, the marks of every month.
    j.escolheRemocao = [] { return TfrmReenvio::Remocao::Todos; };
    j.RzBitBtn1->click();
    EXPECT_EQ(fornecedores(), "12 - - |13 7 INCLUSAO |");
    // July, where supplier 13 is listed. With a row in the grid the removal goes ahead; the same
    // click on the empty April list just above changed nothing.
    j.RzMes->setCurrentIndex(6);
    j.RzBitBtn1->click();
    EXPECT_EQ(fornecedores(), "12 - - |13 - - |");
}

TEST_F(ReenvioJanelasTest, DialogoDeRemocaoComTresBotoesEAvisoDeTodosOsMeses)
{
    TfrmReenvio j(dm());
    // Set before the type and month are chosen, so the list loaded by those choices already holds
    // both suppliers.
    conexao().execute("UPDATE DESFOR SET REENVIO = '4', TIPOREENVIO = 'INCLUSAO'");
    j.COMBOTIPO->setCurrentIndex(0);
    j.RzMes->setCurrentIndex(3);
    // The removal callback is left alone here, so the window's own question appears and takes this
    // queued answer.
    dialogos->responde(audesp::ResultadoModal::mrCancel);
    j.RzBitBtn1->click();
    ASSERT_EQ(dialogos->chamadas.size(), 1u);
    const auto& pergunta = dialogos->chamadas[0];
    EXPECT_EQ(pergunta.titulo, "Atenção");
    EXPECT_NE(pergunta.texto.find("todos os meses"), std::string::npos);
    // The buttons answer mrAll, mrYes and mrCancel in this order, as the three clicks of this test
    // show.
    EXPECT_EQ(pergunta.rotulos, (std::vector<std::string>{"Remover Todos", "Remover &Seleção", "&Cancelar"}));
    EXPECT_EQ(fornecedores(), "12 4 INCLUSAO |13 4 INCLUSAO |");
    // Yes removes the selection. No row was picked by hand, and the first one, supplier 12, is
    // taken.
    dialogos->responde(audesp::ResultadoModal::mrYes);
    j.RzBitBtn1->click();
    EXPECT_EQ(fornecedores(), "12 - - |13 4 INCLUSAO |");
    dialogos->responde(audesp::ResultadoModal::mrAll);
    j.RzBitBtn1->click();
    EXPECT_EQ(fornecedores(), "12 - - |13 - - |");
}

TEST_F(ReenvioJanelasTest, GradePintaLinhasAlternadasESelecionada)
{
    // The background depends on whether the row is even or odd, and the colour of the selected row
    // replaces that alternation.
    EXPECT_EQ(CoresDaGrade::fundo(0, false), QColor(239, 239, 230));
    EXPECT_EQ(CoresDaGrade::fundo(1, false), QColor(247, 247, 239));
    EXPECT_EQ(CoresDaGrade::fundo(1, true), QColor(247, 222, 156));
}

TEST_F(ReenvioJanelasTest, MarcasDosCarregadosPorMesESoComAsDuasEscolhas)
{
    TFrmRelacionaReenvio j(dm());
    EXPECT_EQ(j.COMBOTIPO->itemText(1), QStringLiteral("CADASTRO DE INSCRIÇÃO GENÉRICA"));
    EXPECT_EQ(j.RzMes->itemText(12), QStringLiteral("Encerramento"));
    // The pick's answer, changed by the test as it goes; empty stands for closing the pick window
    // without a choice.
    std::optional<std::int64_t> escolha;
    j.escolheRegistro = [&](const audesp::TipoCarregado& t) {
        EXPECT_STREQ(t.tabela, "ADP_CAD_FORNECEDOR");
        return escolha;
    };
    // With nothing chosen the month is asked for first; once it is set, the second click asks for
    // the type.
    j.RzBitBtn3->click();
    j.RzMes->setCurrentIndex(12);
    j.RzBitBtn3->click();
    EXPECT_EQ(dialogos->textos(),
              (std::vector<std::string>{"Selecione um Mês de Referência Antes de Adicionar um Registro!",
                                        "Selecione um Tipo de Cadastro Antes de Adicionar um Registro!"}));
    j.COMBOTIPO->setCurrentIndex(0);
    EXPECT_EQ(j.grade().linhas(), 0);
    j.RzBitBtn3->click();  // "Fechar" in the pick window
    escolha = 2;
    j.RzBitBtn3->click();
    // Position 12, the year's closing, is stored as 13, so a position is turned into a stored
    // month by adding one. Supplier 1 was not picked and stays unmarked.
    EXPECT_EQ(marcas("SELECT CODIGO, REENVIO FROM ADP_CAD_FORNECEDOR ORDER BY CODIGO"), "1 - |2 13 |");
    EXPECT_EQ(j.grade().linhas(), 1);
    // Clears the mark of the listed row without asking for a status, and the list is empty again.
    j.RzBitBtn1->click();
    EXPECT_EQ(marcas("SELECT CODIGO, REENVIO FROM ADP_CAD_FORNECEDOR ORDER BY CODIGO"), "1 - |2 - |");
    EXPECT_EQ(j.grade().linhas(), 0);
    j.RzBitBtn1->click();  // an empty list: nothing
}

TEST_F(ReenvioJanelasTest, JanelaDeEscolhaFiltraPelaColunaEDaOCodigo)
{
    // The first type of the list is the supplier one, so the grid starts with the two suppliers of
    // SetUp().
    TFrmAdpCad j(dm(), *audesp::TiposCarregadosDaLista()[0]);
    EXPECT_EQ(j.RzCampo->itemText(0), QString());
    // The mark itself is not offered as a column to filter by.
    EXPECT_EQ(j.RzCampo->findText(QStringLiteral("REENVIO")), -1);
    EXPECT_EQ(j.grade().linhas(), 2);
    j.RzCampo->setCurrentText(QStringLiteral("NOME"));
    // The filter matches inside the name: "DOR 2" ends FORNECEDOR 2 and does not occur in
    // FORNECEDOR 1.
    j.Edit1->setText(QStringLiteral("DOR 2"));
    j.RzBitBtn3->click();
    ASSERT_EQ(j.grade().linhas(), 1);
    EXPECT_EQ(j.codigo(), std::optional<std::int64_t>{2});
    j.Edit1->setText(QStringLiteral("NINGUEM"));
    j.RzBitBtn3->click();
    // With no row left there is no code to give, and the caller gets an empty optional instead of
    // the earlier 2.
    EXPECT_EQ(j.codigo(), std::nullopt);
}

TEST_F(ReenvioJanelasTest, PesquisaDeFornecedorSoListaDepoisDaPesquisa)
{
    TFrmPesqFornecedor j;
    j.show();
    // The list of options once showed "&2- Razão Social" with its ampersand.
    QStringList opcoes;
    for (int i = 0; i < j.rgOpcoes->count(); ++i) opcoes << j.rgOpcoes->itemText(i);
    EXPECT_EQ(opcoes, (QStringList{QStringLiteral("1- Código"), QStringLiteral("2- Razão Social"),
                                   QStringLiteral("3- Nome Fantasia"), QStringLiteral("4- CNPJ/CPF")}));
    // Opening the window runs no search; the rows come with the first pesquisa().
    EXPECT_EQ(j.conjunto().recordCount(), 0);
    j.rgOpcoes->setCurrentIndex(0);
    // A code is not searched by part of it, so "contains" is switched off for that option. The
    // company name, chosen below, allows it.
    EXPECT_FALSE(j.rbContem->isEnabled());
    j.edtPesquisa->setText(QStringLiteral("12"));
    j.pesquisa();
    ASSERT_EQ(j.conjunto().recordCount(), 1);
    EXPECT_EQ(j.conjunto().field("CODIGO").asText(), "12");
    j.rgOpcoes->setCurrentIndex(1);
    j.rbContem->setChecked(true);
    // Lower case and with an apostrophe: the search must ignore case, and the apostrophe must
    // reach the database as text and not end the SQL string.
    j.edtPesquisa->setText(QStringLiteral("o'hara"));
    j.pesquisa();
    ASSERT_EQ(j.conjunto().recordCount(), 1);
    EXPECT_EQ(j.conjunto().field("CODIGO").asText(), "13");
}

// Three commitments: 1 on a budget sheet, 2 reinforced on a payables-carried-over line, 3 a reversal
// on another extra-budgetary line.
void PreencheEmpenhos(audesp::db::Connection& c)
{
    // The first digits of BALCO and the EXTRA flag tell the lines apart: an ordinary budget line,
    // one starting with 3211 and another extra-budgetary one. The row colours checked later rest
    // on this.
    c.execute("INSERT INTO DESDIS (PK_DESDIS, FICHA, EMPRESA, EXTRA, BALCO) VALUES (1, 1, 1, 'N', '333903900')");
    c.execute("INSERT INTO DESDIS (PK_DESDIS, FICHA, EMPRESA, EXTRA, BALCO) VALUES (2, 2, 1, 'S', '321110100')");
    c.execute("INSERT INTO DESDIS (PK_DESDIS, FICHA, EMPRESA, EXTRA, BALCO) VALUES (3, 3, 1, 'S', '218810100')");
    // Puts group 110 on record, so that typing it into the link's group field is accepted without
    // a lookup.
    c.execute("INSERT INTO VINGRUPO (PK_VINGRUPO, VINGRUPO, VINGRUPONOME) VALUES (1, '110', 'GERAL')");
    // Commitments 1 and 2 share the order number 00012/22 and differ in type, supplier and line,
    // so one search by order number finds two different rows.
    for (const char* e : {"(1, '1', 1, 12, '00012/22', 'PE', 'OR', 100, 100, NULL, 'MATERIAL DE LIMPEZA')",
                          "(2, '2', 2, 13, '00012/22', 'DJ', 'OR', 50, 0, 'S', 'SERVICOS DE LIMPEZA')",
                          "(3, '3', 3, 13, '00013/22', 'PE', 'RD', 70, 0, NULL, 'ANULACAO')"})
        c.execute(std::string("INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, NUMPED, TIPO, TPEM, VADEM, VAPAG, "
                              "REFORCO, PRODU) VALUES ") +
                  e);
}

TEST_F(ReenvioJanelasTest, PesquisaDeEmpenhoFiltraPintaNavegaEMostraOHistorico)
{
    PreencheEmpenhos(conexao());
    TfrmlocalizaEmpenho j;
    // Three commitments but two types, so each type is listed once, in alphabetical order: DJ,
    // then PE.
    ASSERT_EQ(j.LISTAEMP->count(), 2);
    EXPECT_EQ(j.LISTAEMP->item(0)->text(), QStringLiteral("DJ"));
    j.show();
    EXPECT_EQ(j.conjunto().recordCount(), 0);

    // Enter in a filter edit searches and the lookup stays open; the order number is completed.
    j.edtPedido->setFocus();
    j.edtPedido->setText(QStringLiteral("12"));
    QTest::keyClick(j.edtPedido, Qt::Key_Return);
    EXPECT_TRUE(j.isVisible());
    // The typed 12 is padded to five digits and given the exercise's year, which is the form
    // stored in NUMPED; the bare 12 would not equal any of them.
    EXPECT_EQ(j.edtPedido->text(), QStringLiteral("00012/22"));
    ASSERT_EQ(j.conjunto().recordCount(), 2);
    EXPECT_EQ(j.lblEncontrados->text(), QStringLiteral("Encontrados: 2"));
    // 100 + 50, the two commitments with that order number.
    EXPECT_EQ(j.lblEmpenhado->text(), QStringLiteral("Valor Empenhado: 150,00"));
    EXPECT_EQ(j.memHistorico->toPlainText(), QStringLiteral("MATERIAL DE LIMPEZA"));

    // Navigation moves the current row and the history follows it.
    j.btnUltimo->click();
    EXPECT_EQ(j.grid()->currentIndex().row(), 1);
    EXPECT_EQ(j.memHistorico->toPlainText(), QStringLiteral("SERVICOS DE LIMPEZA"));
    // Already on the last row: the button leaves the current row where it is and does not wrap to
    // the first.
    j.btnProximo->click();
    EXPECT_EQ(j.grid()->currentIndex().row(), 1);
    j.btnPrimeiro->click();
    EXPECT_EQ(j.grid()->currentIndex().row(), 0);

    // The ticked type filters the rows, not the totals.
    j.edtPedido->clear();
    j.LISTAEMP->item(1)->setCheckState(Qt::Checked);  // PE
    j.btnProcurar->click();
    // Ticking PE leaves commitments 1 and 3 in the grid, while the label goes on counting all
    // three that the search found.
    EXPECT_EQ(j.conjunto().recordCount(), 2);
    EXPECT_EQ(j.lblEncontrados->text(), QStringLiteral("Encontrados: 3"));
    // Back to all three rows, because the colours below are checked by row number, one row for
    // each kind of commitment.
    j.LISTAEMP->item(1)->setCheckState(Qt::Unchecked);
    j.btnProcurar->click();
    ASSERT_EQ(j.conjunto().recordCount(), 3);

    // Row colours: black on the budget line, navy and bold on 3211 reinforced, purple for the reversal.
    const auto* cores = qobject_cast<CoresDaGrade*>(j.grid()->itemDelegate());
    // The cast gives null if the grid uses another delegate, and the test then stops before using
    // it.
    ASSERT_NE(cores, nullptr);
    EXPECT_EQ(cores->estilo(0).texto, QColor(Qt::black));
    EXPECT_EQ(cores->estilo(1).texto, QColor(0, 0, 128));
    EXPECT_TRUE(cores->estilo(1).negrito);
    EXPECT_EQ(cores->estilo(2).texto, QColor(128, 0, 128));
    EXPECT_FALSE(cores->estilo(2).negrito);

    // A title click orders by the column and marks it.
    const int nempg = j.conjunto().fieldIndex("NEMPG");
    j.grid()->horizontalHeader()->sectionClicked(nempg);
    // The second click on the same title reverses the order, so commitment 3 comes first. A single
    // ascending sort would leave the rows as they were and prove little.
    j.grid()->horizontalHeader()->sectionClicked(nempg);
    EXPECT_EQ(j.conjunto().valueAt(0, nempg), Value{std::string("3")});
    EXPECT_TRUE(j.grid()->horizontalHeader()->isSortIndicatorShown());
    EXPECT_EQ(j.grid()->horizontalHeader()->sortIndicatorSection(), nempg);
    // After sorting, the current row is the top one again.
    EXPECT_EQ(j.grid()->currentIndex().row(), 0);
}

TEST_F(ReenvioJanelasTest, PesquisaDeEmpenhoConfereVinculoEntidadeEData)
{
    PreencheEmpenhos(conexao());
    TfrmlocalizaEmpenho j;
    int vinculos = 0;
    int entidades = 0;
    // Stands in for the link lookup, counts how often it is asked for and answers with group and
    // code as a pair.
    j.escolheVinculo = [&]() -> std::optional<std::pair<QString, QString>> {
        ++vinculos;
        return std::pair{QStringLiteral("110"), QStringLiteral("000")};
    };
    j.escolheEntidade = [&]() -> std::optional<QString> {
        ++entidades;
        return std::nullopt;
    };
    j.show();
    j.edtGrupoVinculo->setText(QStringLiteral("110"));
    // The signal is raised by hand, so the check on leaving the field runs without moving the
    // focus. Group 110 is on record and no lookup is needed.
    j.edtGrupoVinculo->editingFinished();
    EXPECT_EQ(vinculos, 0);
    // Not on record, and with an apostrophe that the check has to treat as plain text. The
    // lookup's answer then fills both fields, the code as well as the group.
    j.edtGrupoVinculo->setText(QStringLiteral("9'"));
    j.edtGrupoVinculo->editingFinished();
    EXPECT_EQ(vinculos, 1);
    EXPECT_EQ(j.edtGrupoVinculo->text(), QStringLiteral("110"));
    EXPECT_EQ(j.edtCodigoVinculo->text(), QStringLiteral("000"));
    // Entity 1 exists in the town, so its code passes; 77 does not, and asks for the lookup.
    j.edtEntidade->setText(QStringLiteral("1"));
    j.edtEntidade->editingFinished();
    EXPECT_EQ(entidades, 0);
    j.edtEntidade->setText(QStringLiteral("77"));
    j.edtEntidade->editingFinished();
    EXPECT_EQ(entidades, 1);
    // A cancelled lookup leaves the typed code as it was: the field is neither cleared nor
    // corrected.
    EXPECT_EQ(j.edtEntidade->text(), QStringLiteral("77"));

    // A date that does not exist is refused with a message; nothing is searched.
    j.edtEntidade->clear();
    // February has no 31st day. The message quotes the typed date, so the user can see which value
    // was refused.
    j.edtData->setText(QStringLiteral("31/02/2022"));
    j.btnProcurar->click();
    EXPECT_EQ(j.conjunto().recordCount(), 0);
    ASSERT_EQ(dialogos->textos().size(), 1u);
    EXPECT_NE(dialogos->textos()[0].find("31/02/2022"), std::string::npos);
}

// A companion field of the commitment lookup (the link's group or code, the entity) left with a value
// not on record, for Cancelar or with Esc: no lookup opens and the window is given up. Left for another
// field, it still opens its lookup, once.
TEST_F(ReenvioJanelasTest, CancelarDaPesquisaDeEmpenhoNaoAbreAsPesquisasDosCampos)
{
    // The edit is held as a pointer to member, because the loop builds a new window for each case
    // and the table exists before any of them.
    struct Campo {
        const char* nome;
        QLineEdit* TfrmlocalizaEmpenho::*edit;
        const char* valor;
    };
    const Campo campos[] = {{"the link's group", &TfrmlocalizaEmpenho::edtGrupoVinculo, "9"},
                            {"the link's code", &TfrmlocalizaEmpenho::edtCodigoVinculo, "9"},
                            {"the entity", &TfrmlocalizaEmpenho::edtEntidade, "77"}};
    enum class Saida { Cancelar, Esc, OutroCampo };
    // Three fields by three ways out make nine cases, each with its own window and its own box
    // counter, so nothing carries over between them.
    for (const Campo& campo : campos)
        for (const Saida saida : {Saida::Cancelar, Saida::Esc, Saida::OutroCampo}) {
            SCOPED_TRACE(std::string(campo.nome) + ", " + std::to_string(static_cast<int>(saida)));
            CaixasNaTela caixas;
            caixas.desisteDasPesquisas<TFrmPesquisaVinculo>();
            caixas.desisteDasPesquisas<TFrmPesquisaEmpresa>();
            TfrmlocalizaEmpenho j;
            j.show();
            j.activateWindow();
            // Keyboard focus needs an active window; without this wait the keys could be sent
            // before the edit really has the focus.
            ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &j; }));
            QLineEdit* edit = j.*campo.edit;
            edit->setFocus();
            // Real key presses and clicks are used, because the question is what happens when the
            // focus leaves the field, which setText() and a signal raised by hand would skip.
            QTest::keyClicks(edit, QString::fromLatin1(campo.valor));
            if (saida == Saida::Cancelar)
                caixas.clica(j.BtnCancel);
            else if (saida == Saida::Esc)
                QTest::keyClick(edit, Qt::Key_Escape);
            else
                caixas.clica(j.edtFicha);
            // Moving to another field is the one way out that expects a lookup, exactly one, and a
            // window still open. Cancelar and Esc expect none and a closed window.
            const bool deixado = saida == Saida::OutroCampo;
            EXPECT_EQ(caixas.pesquisas(), deixado ? 1 : 0);
            EXPECT_EQ(j.isVisible(), deixado);
            if (!deixado) {
                EXPECT_EQ(j.result(), QDialog::Rejected);
            }
            // No message box may appear either, whichever way the field is left.
            EXPECT_TRUE(caixas.textos().empty());
        }
}

TEST_F(ReenvioJanelasTest, PesquisaDeFornecedorLembraAUltimaOpcao)
{
    {
        TFrmPesqFornecedor j;
        j.show();
        // Option 1, the company name, is the one chosen when nothing has been remembered yet.
        EXPECT_EQ(j.rgOpcoes->currentIndex(), 1);
        j.rgOpcoes->setCurrentIndex(3);
        // The option is remembered even though the window is left by Cancel. The inner block then
        // destroys it, so the second window has to get the option from what was saved.
        j.BtnCancel->click();
    }
    TFrmPesqFornecedor j;
    j.show();
    EXPECT_EQ(j.rgOpcoes->currentIndex(), 3);
    // The memory is a file in the town's own folder, so it lasts from one window to the next and
    // stays apart from other towns.
    EXPECT_TRUE(std::filesystem::exists(cidade.pasta() / "COMPRAS.INI"));
    // Enter in the search text searches; it does not also press the default button.
    j.edtPesquisa->setText(QStringLiteral("123"));
    QTest::keyClick(j.edtPesquisa, Qt::Key_Return);
    EXPECT_TRUE(j.isVisible());
    // A dialog that has not finished has result 0, but so has a rejected one; together with the
    // visibility check above, this shows that Enter closed nothing.
    EXPECT_EQ(j.result(), 0);
    ASSERT_EQ(j.conjunto().recordCount(), 1);
    EXPECT_EQ(j.conjunto().field("CODIGO").asText(), "13");
}

// Each move in the supplier lookup's grid tells the row's place among the rows found.
TEST_F(ReenvioJanelasTest, PesquisaDeFornecedorMostraARegistroAtualNaBarra)
{
    TFrmPesqFornecedor j;
    j.show();
    EXPECT_TRUE(j.StatusBar1->currentMessage().isEmpty());
    j.pesquisa();  // a blank text lists every supplier
    const int linhas = j.conjunto().recordCount();
    // At least two rows are needed for the move to the previous row to show a different number.
    ASSERT_GT(linhas, 1);
    EXPECT_EQ(j.StatusBar1->currentMessage(), QStringLiteral(" Registro 1 de %1").arg(linhas));
    j.btnUltimo->click();
    // arg() replaces both %1 marks at once, so two rows give " Registro 2 de 2".
    EXPECT_EQ(j.StatusBar1->currentMessage(), QStringLiteral(" Registro %1 de %1").arg(linhas));
    j.btnAnterior->click();
    EXPECT_EQ(j.StatusBar1->currentMessage(), QStringLiteral(" Registro %1 de %2").arg(linhas - 1).arg(linhas));
}

TEST_F(ReenvioJanelasTest, PesquisaDeContratosPassaOPadraoAoOkQuandoAcha)
{
    TfrmPesqContratos j;
    j.show();
    EXPECT_TRUE(j.btnProcurar->isDefault());
    j.btnProcurar->click();
    EXPECT_EQ(j.lblCount->text(), QStringLiteral("Registros Encontrados: 2"));
    // Once rows are found Enter should confirm, so the default passes from the search button to
    // OK; the check after it makes sure that one button alone has it.
    EXPECT_TRUE(j.BtnOk->isDefault());
    EXPECT_FALSE(j.btnProcurar->isDefault());
    // The application's signal is emitted directly, so the handler runs without the window having
    // to be active on the screen.
    emit qApp->focusChanged(j.grid(), j.edtObjeto);  // the user goes back to the filter
    EXPECT_TRUE(j.btnProcurar->isDefault());
}

TEST_F(ReenvioJanelasTest, ReenvioDaEntidadeVerificaEGeraOArquivo)
{
    std::vector<std::string> mensagens;
    const auto janela = reenvioDeAbril(mensagens);
    TFrmReenvioEntidade& j = *janela;
    // The month is asked for before the entity: this click gives the first message and, with April
    // chosen, the next one gives the second.
    j.btngerar->click();
    j.RzMes->setCurrentIndex(3);
    j.btngerar->click();
    int pesquisas = 0;
    j.pesquisaEntidade = [&] {
        ++pesquisas;
        return std::optional<EscolhaEntidade::Entidade>{};
    };
    j.PnEntidade->edit()->setText(QStringLiteral("1"));
    j.PnEntidade->confere();  // the town hall is not offered: the lookup opens
    EXPECT_EQ(pesquisas, 1);
    EXPECT_TRUE(j.PnEntidade->rotulo()->text().isEmpty());
    j.pesquisaEntidade = [] { return std::optional<EscolhaEntidade::Entidade>{{"5", "CAMARA"}}; };
    j.PnEntidade->pesquisa();
    EXPECT_EQ(j.PnEntidade->rotulo()->text(), QStringLiteral("5 CAMARA"));
    j.btngerar->click();
    // Other messages may come before the closing one, so the count is a minimum and the closing
    // message is taken from the end.
    ASSERT_GE(mensagens.size(), 3u);
    EXPECT_EQ(mensagens[0], "Informe o Mês de Referência!!! ");
    EXPECT_EQ(mensagens[1], "Informe a Entidade a ser Gerada!!!");
    EXPECT_EQ(mensagens.back(), "O ARQUIVO DEVERÁ SER ENVIADO PELO USUÁRIO AUDESP DA ENTIDADE 5 CAMARA!!!");
    // The file name carries the entity, the year and the month's name, all from the choices made
    // above.
    const auto arquivo = cidade.pasta() / "xml" / "CadastrosContabeis_A_Reenvio_entidade_kova_5_2022_Abril.XML";
    ASSERT_TRUE(std::filesystem::exists(arquivo));
    // Only supplier 1 was marked for April. Supplier 2 is loaded for the same entity but has no
    // mark, so it must stay out of the document.
    EXPECT_NE(audesp::teste::DocumentoGravado(arquivo).find("FORNECEDOR 1"), std::string::npos);
    EXPECT_EQ(audesp::teste::DocumentoGravado(arquivo).find("FORNECEDOR 2"), std::string::npos);
    EXPECT_EQ(j.lstArqs->topLevelItemCount(), 10);
}

// Closing the entity resend window with a code of an entity it does not offer typed (the town hall)
// opens no lookup.
TEST_F(ReenvioJanelasTest, FecharOReenvioDaEntidadeNaoAbreAPesquisa)
{
    CaixasNaTela caixas;
    caixas.desisteDasPesquisas<TFrmPesquisaEmpresa>();
    std::vector<std::string> mensagens;
    const auto janela = reenvioDeAbril(mensagens);
    janela->activateWindow();
    // Typing needs the focus, and the focus needs an active window.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == janela.get(); }));
    QLineEdit* edit = janela->PnEntidade->edit();
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("1"));
    // Closes through the native window, the way its title bar does, while the edit still has the
    // focus and an unchecked code. The handle exists because the window has been shown.
    janela->windowHandle()->close();
    EXPECT_FALSE(janela->isVisible());
    EXPECT_EQ(caixas.pesquisas(), 0);
    EXPECT_TRUE(caixas.textos().empty());
    // The check of the typed code is not replaced by a message either.
    EXPECT_TRUE(mensagens.empty());
}

// Regression: the overall bar counted eleven parts for the ten rows of the document (the Descritor and
// nine sections), so a finished resend stood at 90%.
TEST_F(ReenvioJanelasTest, BarraDoReenvioDaEntidadeTerminavaEm90PorCento)
{
    std::vector<std::string> mensagens;
    const auto janela = reenvioDeAbril(mensagens);
    TFrmReenvioEntidade& j = *janela;
    j.RzMes->setCurrentIndex(3);
    // The lookup is replaced by the council as its fixed answer, so the run needs no user.
    j.pesquisaEntidade = [] { return std::optional<EscolhaEntidade::Entidade>{{"5", "CAMARA"}}; };
    j.PnEntidade->pesquisa();
    j.btngerar->click();

    ASSERT_FALSE(mensagens.empty());
    EXPECT_EQ(mensagens.back(), "O ARQUIVO DEVERÁ SER ENVIADO PELO USUÁRIO AUDESP DA ENTIDADE 5 CAMARA!!!");
    // The closing message and the file show that the run really finished, so the bar is judged at
    // its end.
    ASSERT_TRUE(std::filesystem::exists(cidade.pasta() / "xml" /
                                        "CadastrosContabeis_A_Reenvio_entidade_kova_5_2022_Abril.XML"));
    // With eleven as the maximum, ten finished parts would give 10/11, shown as 90%. Value and
    // maximum are compared, so the test does not depend on how many parts there are.
    EXPECT_EQ(j.Progtotal->value(), j.Progtotal->maximum());
    EXPECT_EQ(j.Progtotal->text(), QStringLiteral("100%"));
}

TEST_F(ReenvioJanelasTest, BotaoDoMensalAbreAJanelaDoPacote)
{
    Tfrmmensais mensal(dm());
    mensal.show();
    EXPECT_EQ(mensal.RzBitBtn3->text(), QStringLiteral("Reenvio de Cadastros"));
    EXPECT_TRUE(mensal.RzBitBtn3->isEnabled());
    // Gives the name of the window that the button opens. The wait is armed before the click,
    // because the click does not return until the modal window closes, and the action closes it.
    // `nome` is declared before the waiter and so outlives it.
    const auto aberta = [&] {
        QString nome;
        audesp::teste::QuandoAbrir quandoAbrir;
        quandoAbrir.modal<QWidget>([&](QWidget& w) {
            nome = w.objectName();
            w.close();
        });
        mensal.RzBitBtn3->click();
        return nome;
    };
    EXPECT_EQ(aberta(), QStringLiteral("frmReenvio"));
    mensal.COMBOTIPO->setCurrentIndex(1);
    EXPECT_EQ(aberta(), QStringLiteral("FrmReenvioEntidade"));
    // Going back to the first type shows that the choice is read at each click and not kept from
    // the last one.
    mensal.COMBOTIPO->setCurrentIndex(0);
    EXPECT_EQ(aberta(), QStringLiteral("frmReenvio"));
}

// The entity resend once opened at the top left of the screen, over the main window's buttons, with
// no month chosen: it opens over the monthly window with the monthly window's month.
TEST_F(ReenvioJanelasTest, ReenvioDaEntidadeAbreSobreOMensalComOMesDele)
{
    Tfrmmensais mensal(dm());
    // Well away from the screen's top left corner, so that a window opened there could not pass
    // for one centred over this one.
    mensal.setGeometry(500, 300, 900, 700);
    mensal.show();
    mensal.COMBOTIPO->setCurrentIndex(1);
    QCoreApplication::processEvents();
    struct Caso {
        int mesDoMensal;  // position in the monthly window's list
        int mesDoReenvio;
    };
    // April and the closing have the same position in both lists. Position 13 of the monthly list
    // has no counterpart in the resend window, which then opens with no month chosen.
    for (const Caso caso : {Caso{3, 3}, Caso{12, 12}, Caso{13, -1}}) {
        SCOPED_TRACE(caso.mesDoMensal);
        mensal.RzMes->setCurrentIndex(caso.mesDoMensal);
        QCoreApplication::processEvents();  // the monthly window's layout for the month
        // Differs from every expected value, the -1 for no month included, so a window that never
        // opened fails the comparison.
        int mes = -2;
        QRect onde, sobre;
        audesp::teste::QuandoAbrir quandoAbrir;
        quandoAbrir.modal<TFrmReenvioEntidade>([&](TFrmReenvioEntidade& w) {
            mes = w.RzMes->currentIndex();
            onde = w.frameGeometry();
            // The monthly window's area in screen coordinates, the same system as the frame
            // geometry it is compared with. Both are taken while the resend window is still open,
            // because it is closed right after.
            sobre = QRect(mensal.mapToGlobal(QPoint(0, 0)), mensal.size());
            w.close();
        });
        mensal.RzBitBtn3->click();
        EXPECT_EQ(mes, caso.mesDoReenvio);
        // The frame the system adds once the window shows moves its middle by a few pixels.
        EXPECT_LE((onde.center() - sobre.center()).manhattanLength(), 8)
            << onde.x() << "," << onde.y() << " " << onde.width() << "x" << onde.height() << " over " << sobre.x()
            << "," << sobre.y() << " " << sobre.width() << "x" << sobre.height();
    }
}

}  // namespace
