/*
 * Drives the planning resend selection, the programme search and the legislation window through
 * their real widgets against a seeded test database. A fixture fills the demo data, clears the
 * resend marks and builds the data modules, and each test then opens a window on them. Clicks
 * change the database, and the tests compare three views of the result: SQL values, grid and
 * status bar contents, and the recorded dialog texts. Callbacks such as escolheRegistro and
 * escolheRemocao, and answers set in advance on the dialog recorder, supply the user's choices.
 * They must therefore be in place before the click that uses them.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QTest>

#include "CidadeTeste.h"
#include "DemoCadastroPlanejamento.h"
#include "DemoPlanejamento.h"
#include "EstruturaOrcamentaria.h"
#include "data/TDM.h"
#include "data/Valores.h"
#include "desktop/planning/TFrmCadLegis.h"
#include "desktop/planning/TFrmCadPlanej.h"
#include "desktop/planning/TFrmPesqPrograma.h"
#include "planning/TdmInicial.h"
#include "settings/Sessao.h"
#include "support/DialogosGravados.h"
#include "support/TdmDeTeste.h"

namespace {

using audesp::CadastroReenvio;

// The resend selection over the demo town's plan 2022-2025 and its registry rows, without marks.
class TFrmCadPlanejTest : public testing::Test {
protected:
    audesp::Sessao sessao;  // the test's own, handed to the main data module (and served by the recorder)
    // Built from sessao, so it must stay declared after it: members are initialised in declaration
    // order.
    audesp::teste::InstalaDialogosGravados dialogos{sessao};
    CidadeTeste cidade;

    void SetUp() override
    {
        auto& c = conexao();
        audesp::demo::PreencheEstruturaOrcamentaria(c);
        audesp::demo::PreenchePlanejamento(c, 2022);
        audesp::demo::PreencheCadastroPlanejamento(c, 2022);
        // Starts every test from zero marks, since the tests count marked rows and expect exact
        // totals. In PPA_METAS only REENVIO is cleared.
        for (const char* tabela : {"TABPROGRAMA", "TABPROJATIV", "LEGIS_AUDESP"})
            c.execute(std::string("UPDATE ") + tabela + " SET REENVIO = NULL, TIPOREENVIO = NULL");
        c.execute("UPDATE PPA_METAS SET REENVIO = NULL");
        tdm = std::make_unique<audesp::teste::TdmDeTeste>(
            audesp::teste::BancosDeTeste(cidade.banco.params(), cidade.pcasp.params(), cidade.pasta(),
                                         cidade.tce.params()),
            sessao);
        modulo = std::make_unique<audesp::TdmInicial>(*tdm);
    }
    void TearDown() override
    {
        // modulo was built on *tdm, so it goes first; the reverse order would leave it referring
        // to a destroyed module.
        modulo.reset();
        tdm.reset();
    }
    std::unique_ptr<audesp::teste::TdmDeTeste> tdm;
    std::unique_ptr<audesp::TdmInicial> modulo;
    // Usable only between SetUp and TearDown, as modulo is empty outside that span.
    audesp::TdmInicial& dm() { return *modulo; }
    audesp::db::Connection& conexao() { return cidade.banco.connection(); }
    // Brings a single SQL value to text, which is why counts are compared with strings such as
    // "0".
    std::string valor(const std::string& sql) { return audesp::data::textoDe(conexao().scalar(sql)); }
    static QString status(const TFrmCadPlanej& j) { return j.StatusBar1->currentMessage(); }
};

TEST_F(TFrmCadPlanejTest, JanelaComSeusTextos)
{
    TFrmCadPlanej j(dm());
    EXPECT_EQ(j.windowTitle(), QStringLiteral("Acerto do Cadastro de Planejamento"));
    ASSERT_EQ(j.COMBOTIPO->count(), 4);
    EXPECT_EQ(j.COMBOTIPO->itemText(1), QStringLiteral("CADASTRO DE AÇÕES"));
    EXPECT_EQ(j.COMBOTIPO->currentIndex(), -1);
    EXPECT_TRUE(j.cbTipo->isHidden());
    EXPECT_EQ(j.chkTodos->text(), QStringLiteral("Adicionar todos os Registros do Tipo de Cadastro"));
    // No type is chosen yet (index -1), so each button only warns. The two messages differ in
    // capitalisation and are compared exactly, in click order.
    j.btnAdicionar->click();
    j.btnRemover->click();
    EXPECT_EQ(dialogos->textos(),
              (std::vector<std::string>{"Selecione um Tipo de Cadastro antes de adicionar um registro!",
                                        "Selecione um Tipo de Cadastro Antes de Adicionar um Registro!"}));
}

TEST_F(TFrmCadPlanejTest, MarcaUmProgramaComSIEStatusDeUmETresRegistros)
{
    TFrmCadPlanej j(dm());
    j.escolheRegistro = [](CadastroReenvio) { return audesp::ChaveReenvio{"0003"}; };
    j.COMBOTIPO->setCurrentIndex(0);
    EXPECT_EQ(status(j), QStringLiteral("Nenhum Registro Selecionado pra Reenvio"));
    j.btnAdicionar->click();
    // In SQL, joining with NULL gives NULL, so "SI" proves that both columns were written: 'S' in
    // REENVIO and 'I' in TIPOREENVIO.
    EXPECT_EQ(valor("SELECT REENVIO || TIPOREENVIO FROM TABPROGRAMA WHERE PROGRAMA = '0003'"), "SI");
    // Must stop the test on failure: item(0, 0) is null in an empty grid and the next line
    // dereferences it.
    ASSERT_EQ(j.DBGrid1->rowCount(), 1);
    EXPECT_EQ(j.DBGrid1->item(0, 0)->text(), QStringLiteral("0003"));
    EXPECT_EQ(j.DBGrid1->item(0, 2)->text(), QStringLiteral("I"));
    EXPECT_EQ(status(j), QStringLiteral("1 Registro Selecionado para Reenvio"));
    for (const char* p : {"0001", "0002"}) {
        j.escolheRegistro = [p](CadastroReenvio) { return audesp::ChaveReenvio{p}; };
        j.btnAdicionar->click();
    }
    EXPECT_EQ(status(j), QStringLiteral("3 Registros Selecionados para Reenvio"));
    // Answer 0 removes just the current row, 1 removes all the listed rows and 2 cancels.
    j.escolheRemocao = [] { return 0; };
    j.btnRemover->click();  // the first row, 0001
    // COALESCE makes each NULL visible; "nulonulo" shows that removal cleared both columns, not
    // just the flag.
    EXPECT_EQ(valor("SELECT COALESCE(REENVIO, 'nulo') || COALESCE(TIPOREENVIO, 'nulo') FROM TABPROGRAMA WHERE "
                    "PROGRAMA = '0001'"),
              "nulonulo");
    EXPECT_EQ(j.DBGrid1->rowCount(), 2);
    j.escolheRemocao = [] { return 2; };
    j.btnRemover->click();
    EXPECT_EQ(j.DBGrid1->rowCount(), 2) << "Cancelar removes nothing";
    j.escolheRemocao = [] { return 1; };
    j.btnRemover->click();
    // The OR also catches a row left half cleared, with one column still set.
    EXPECT_EQ(valor("SELECT COUNT(*) FROM TABPROGRAMA WHERE REENVIO IS NOT NULL OR TIPOREENVIO IS NOT NULL"), "0");
    EXPECT_EQ(status(j), QStringLiteral("Nenhum Registro Selecionado pra Reenvio"));
}

TEST_F(TFrmCadPlanejTest, AdicionarTodosOsIndicadoresNoSimENadaNoNao)
{
    TFrmCadPlanej j(dm());
    j.COMBOTIPO->setCurrentIndex(3);
    j.chkTodos->setChecked(true);
    // Set before the click because the question is asked, and answered, while the click is being
    // handled.
    dialogos->responde(audesp::ResultadoModal::mrNo);
    j.btnAdicionar->click();
    EXPECT_EQ(valor("SELECT COUNT(*) FROM PPA_METAS WHERE REENVIO = 'S'"), "0");
    dialogos->responde(audesp::ResultadoModal::mrYes);
    j.btnAdicionar->click();
    EXPECT_EQ(dialogos->textos(), (std::vector<std::string>{"Deseja adicionar todo o cadastro de Indicadores?",
                                                            "Deseja adicionar todo o cadastro de Indicadores?"}));
    // IS DISTINCT FROM counts NULL as different from 'S', so zero means every indicator is marked.
    // A plain <> would skip the unmarked NULL rows and pass wrongly.
    EXPECT_EQ(valor("SELECT COUNT(*) FROM PPA_METAS WHERE REENVIO IS DISTINCT FROM 'S'"), "0");
    EXPECT_EQ(j.DBGrid1->rowCount(), 5);
    EXPECT_EQ(j.DBGrid1->columnCount(), 4);
    EXPECT_EQ(j.DBGrid1->horizontalHeaderItem(1)->text(), QStringLiteral("PROGRAMA"));
    EXPECT_EQ(status(j), QStringLiteral("5 Registros Selecionados para Reenvio"));
}

TEST_F(TFrmCadPlanejTest, RemoverTodosComListaVaziaNaoRemoveNada)
{
    conexao().execute("UPDATE TABPROJATIV SET REENVIO = 'S', TIPOREENVIO = 'I' WHERE PROJATIV = '2009'");  // none
    TFrmCadPlanej j(dm());
    j.COMBOTIPO->setCurrentIndex(1);
    // Answer 1, remove all, is given here with nothing listed, and the grid has to stay empty.
    j.escolheRemocao = [] { return 1; };
    j.btnRemover->click();
    EXPECT_EQ(j.DBGrid1->rowCount(), 0);
}

TEST_F(TFrmCadPlanejTest, PesquisaDeProgramaInexistenteNaoTemChave)
{
    TFrmPesqPrograma p(dm());
    EXPECT_EQ(p.windowTitle(), QStringLiteral("Programas"));
    EXPECT_EQ(p.grid->rowCount(), 5);
    p.edtPesquisa->setText(QStringLiteral("9999"));
    p.btnLocalizar->click();
    EXPECT_EQ(p.grid->rowCount(), 0);
    // With no row left after the search, the key is empty rather than that of an earlier result.
    EXPECT_TRUE(p.chave().isEmpty());
    // Index 1 switches the search from the programme code to its text, so "DIGITAL" finds
    // programme 0005.
    p.rgPesquisa->setCurrentIndex(1);
    p.edtPesquisa->setText(QStringLiteral("DIGITAL"));
    p.btnLocalizar->click();
    ASSERT_EQ(p.grid->rowCount(), 1);
    EXPECT_EQ(p.chave(), QStringLiteral("0005"));
}

// --- the legislation window ---------------------------------------------------------------------------

class TFrmCadLegisTest : public TFrmCadPlanejTest {
protected:
    // Writes to the current row, so one must be current and its cell must already hold an item.
    // The type column is set through its combo box instead.
    static void escreve(TFrmCadLegis& j, int coluna, const QString& texto)
    {
        j.grid->item(j.grid->currentRow(), coluna)->setText(texto);
    }
};

TEST_F(TFrmCadLegisTest, MensagensNaOrdemAntesDeGravar)
{
    TFrmCadLegis j(dm());
    ASSERT_EQ(j.grid->rowCount(), 1) << "the demo's law 2.210";
    j.btnInserir->click();
    // Looks the combo box up on each call, so it follows the current row instead of keeping a
    // pointer to an older cell widget.
    const auto tipo = [&] { return qobject_cast<QComboBox*>(j.grid->cellWidget(j.grid->currentRow(), 0)); };
    // Saving stops at the first field that fails, so each of the eight clicks before the
    // description is filled in adds exactly one message.
    j.btnGravar->click();
    tipo()->setCurrentIndex(1);
    j.btnGravar->click();
    escreve(j, TFrmCadLegis::ColNumero, QStringLiteral("77"));
    j.btnGravar->click();
    escreve(j, TFrmCadLegis::ColAno, QStringLiteral("24"));
    j.btnGravar->click();
    // Has the letter O in place of a zero: four characters long like a real year, so a length
    // check alone would accept it.
    escreve(j, TFrmCadLegis::ColAno, QStringLiteral("2O24"));
    j.btnGravar->click();
    escreve(j, TFrmCadLegis::ColAno, QStringLiteral("2022"));
    j.btnGravar->click();
    escreve(j, TFrmCadLegis::ColPublicacao, QStringLiteral("02/03/2022"));
    j.btnGravar->click();
    escreve(j, TFrmCadLegis::ColVigencia, QStringLiteral("03/03/2022"));
    j.btnGravar->click();
    EXPECT_EQ(dialogos->textos(),
              (std::vector<std::string>{
                  "Tipo da Legislação deve ser informado!!!", "Número da Legislação deve ser informado!!!",
                  "Ano da Legislação deve ser informado!!!", "Ano da Legislação digitado inválido!!!",
                  "Ano da Legislação digitado inválido!!!", "Data de Publicação deve ser informado!!!",
                  "Data de Vigência deve ser informado!!!", "Descrição deve ser informado!!!"}));
    // Only the demo's law is stored, so none of the refused saves wrote the new row.
    EXPECT_EQ(valor("SELECT COUNT(*) FROM LEGIS_AUDESP"), "1");
    escreve(j, TFrmCadLegis::ColDescricao, QStringLiteral("LEI NOVA"));
    j.btnGravar->click();
    // Number 77, year 2022 and type "03 - LEI" joined together; the type is the text of combo
    // index 1 chosen earlier.
    EXPECT_EQ(valor("SELECT NUMERO || ANO || TIPO FROM LEGIS_AUDESP WHERE NUMERO = '77'"), "77202203 - LEI");
    EXPECT_EQ(j.chave().tipo, "03 - LEI");
}

TEST_F(TFrmCadLegisTest, ExcluirEFecharChegaAoBanco)
{
    {
        // The inner block destroys the window before the count, so the result comes from the
        // database after closing.
        TFrmCadLegis j(dm());
        j.btnExcluir->click();
        j.btnConfirmar->click();
    }
    EXPECT_EQ(valor("SELECT COUNT(*) FROM LEGIS_AUDESP"), "0");
}

TEST_F(TFrmCadLegisTest, FalhaAoGravarMostraErroEFicaNaGrade)
{
    TFrmCadLegis j(dm());
    // Forty digits bring up the general save error instead of one of the field messages.
    escreve(j, TFrmCadLegis::ColNumero, QString(40, QLatin1Char('9')));
    j.btnGravar->click();
    EXPECT_EQ(dialogos->textos(), std::vector<std::string>{"Erro ao Gravar!!!"});
    // After the failure the typed text stays in the grid for correction, while the stored number
    // is unchanged.
    EXPECT_EQ(j.grid->item(0, TFrmCadLegis::ColNumero)->text(), QString(40, QLatin1Char('9')));
    EXPECT_EQ(valor("SELECT NUMERO FROM LEGIS_AUDESP"), "2.210");
    // A failed save must not leave its transaction open on the module's connection, or later work
    // would run inside it.
    EXPECT_FALSE(dm().Conexao().inTransaction());
}

}  // namespace
