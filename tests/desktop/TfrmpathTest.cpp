/*
 * Exercises the Tfrmpath settings window against a temporary town made of a folder, an AUDESP.INI
 * and a database, with dialogs recorded instead of shown. A test prepares the INI and the rows,
 * starts InicioAudesp, and then opens the window directly on its dm() or through the main window's
 * buttons. Edits go straight into the line edits and grid models, and grava() or a close carries
 * them on. Results are checked by reading the INI file and the tables again, not by trusting what
 * the window displays. The order matters: the INI must be written before inicia() and the rows
 * must exist before the window is built.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <memory>

#include "CidadeTeste.h"
#include "data/TDM.h"
#include "desktop/app/InicioAudesp.h"
#include "desktop/app/Tfrmpath.h"
#include "settings/ConfiguracaoAudesp.h"
#include "support/DialogosGravados.h"

namespace {

// Fixture for a town that is already configured: the INI has an XML folder for 2022 and a
// SIAFI_CODIGO with town code 1234 in it. The application is started in SetUp, so a test only has
// to build the window.
class TfrmpathTest : public testing::Test {
protected:
    audesp::teste::InstalaDialogosGravados dialogos;
    CidadeTeste cidade;
    // Built from cidade.linha(), so it must stay declared after cidade. Members are destroyed in
    // reverse order, which also ends the application before the town's folder and database go
    // away.
    InicioAudesp inicio{cidade.linha()};
    void SetUp() override
    {
        // SIAFI_CODIGO is positional: 26 letters and "012" make 29 characters, then 1234 fills
        // positions 30 to 33, and XYZ follows. The surrounding characters are distinct so that a
        // save that shifts or cuts the text shows up in a comparison.
        cidade.escreveAudespIni(
            std::string("[") + CidadeTeste::Cnpj + "]\r\nDIR2022=" + (cidade.pasta() / "xml").string() +
            "/\r\nSIAFI_CODIGO=ABCDEFGHIJKLMNOPQRSTUVWXYZ0121234XYZ\r\n[PATH]\r\nXSDOFICIAL=/xsd/\r\n");
        ASSERT_NE(inicio.inicia(), nullptr);
    }
    // Gives null if the grid's model is not a QStandardItemModel, for example if a proxy is put in
    // between; the tests dereference the result without checking.
    QStandardItemModel* entidades(Tfrmpath& j) { return qobject_cast<QStandardItemModel*>(j.gridEntidades->model()); }
    // Column 2 of the entities grid holds the AUDESP code. The row needs an item even when the
    // code is NULL, so assert the row count before calling this.
    QString codigo(Tfrmpath& j, int linha) { return entidades(j)->item(linha, 2)->text(); }
};

TEST_F(TfrmpathTest, MostraOQueOArquivoEOBancoGuardam)
{
    Tfrmpath janela(*inicio.dm());
    EXPECT_EQ(janela.windowTitle(), QStringLiteral("Configurações Iniciais"));
    EXPECT_EQ(janela.edtDiretorio->text(), QString::fromStdString((cidade.pasta() / "xml").string() + "/"));
    EXPECT_EQ(janela.edtMunicipio->text(), QStringLiteral("1234"));
    EXPECT_EQ(janela.edtXsd->text(), QStringLiteral("/xsd/"));
    ASSERT_EQ(entidades(janela)->rowCount(), 2);
    EXPECT_EQ(codigo(janela, 0), QStringLiteral("6291"));
    // The second entity has no code yet; a NULL must come out as an empty cell, not as 0.
    EXPECT_EQ(codigo(janela, 1), QString());
}

// Saves a changed folder, town code, collector path and entity code together, then checks each in
// the place where it is stored.
TEST_F(TfrmpathTest, GravaPastaComSeparadorMunicipioNasPosicoesCertasECodigosDasEntidades)
{
    Tfrmpath janela(*inicio.dm());
    const auto saida = cidade.pasta() / "saida nova";
    // Typed without a trailing separator and not yet existing, so the save has to ask about
    // creating the folder and also append the "/" that is expected below.
    janela.edtDiretorio->setText(QString::fromStdString(saida.string()));
    janela.edtMunicipio->setText(QStringLiteral("6291"));
    janela.edtColetor->setText(QStringLiteral("/opt/coletor/coletor.sh"));
    entidades(janela)->item(1, 2)->setText(QStringLiteral("6292"));
    // The answer must be given before grava(), because the question comes up inside that call.
    dialogos->responde(audesp::ResultadoModal::mrYes);  // create the missing folder
    ASSERT_TRUE(janela.grava());
    EXPECT_TRUE(std::filesystem::is_directory(saida));

    const audesp::ConfiguracaoAudesp ini(cidade.audespIni());
    EXPECT_EQ(ini.DiretorioXml(CidadeTeste::Cnpj, "2022"), saida.string() + "/");
    // Only positions 30 to 33 change, 1234 to 6291; the 29 characters before and the XYZ after are
    // kept.
    EXPECT_EQ(ini.SiafiCodigo(CidadeTeste::Cnpj), "ABCDEFGHIJKLMNOPQRSTUVWXYZ0126291XYZ");
    EXPECT_EQ(ini.CodigoMunicipio(CidadeTeste::Cnpj), "6291");
    EXPECT_EQ(ini.Caminho("PATH", "COLETOR"), "/opt/coletor/coletor.sh");
    const auto cod = cidade.banco.connection().scalar("SELECT CODAUDESP FROM TABEMPRESA WHERE EMPRESA = 2");
    // std::get also checks the stored type: a code left NULL or saved as text would throw
    // std::bad_variant_access here.
    EXPECT_EQ(std::get<std::int64_t>(cod), 6292);
}

// One bad code must stop the whole save. 62A1 contains a letter, while the other row's 7000 and
// the town code 9999 are plain digits, yet neither of those may reach the database or the INI.
TEST_F(TfrmpathTest, CodigoInvalidoNaoGravaNada)
{
    Tfrmpath janela(*inicio.dm());
    janela.edtMunicipio->setText(QStringLiteral("9999"));
    entidades(janela)->item(0, 2)->setText(QStringLiteral("62A1"));
    entidades(janela)->item(1, 2)->setText(QStringLiteral("7000"));
    EXPECT_FALSE(janela.grava());
    // Exactly one message is expected, and it has to quote the rejected text so the user can find
    // the cell.
    ASSERT_EQ(dialogos->chamadas.size(), 1u);
    EXPECT_NE(dialogos->chamadas[0].texto.find("62A1"), std::string::npos);
    const audesp::ConfiguracaoAudesp ini(cidade.audespIni());
    EXPECT_EQ(ini.CodigoMunicipio(CidadeTeste::Cnpj), "1234");
    EXPECT_TRUE(
        audesp::db::isNull(cidade.banco.connection().scalar("SELECT CODAUDESP FROM TABEMPRESA WHERE EMPRESA = 2")));
}

TEST_F(TfrmpathTest, ExportaAsEntidadesParaExcel)
{
    Tfrmpath janela(*inicio.dm());
    const QString arquivo = QString::fromStdString((cidade.pasta() / "entidades.xlsx").string());
    janela.exportaEntidades(arquivo);
    QProcess unzip;
    // An .xlsx is a zip archive whose cell texts are usually gathered in xl/sharedStrings.xml. The
    // unzip program must be on the path; without it the output is empty and both expectations
    // fail.
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), arquivo, QStringLiteral("xl/sharedStrings.xml")});
    unzip.waitForFinished();
    const QString textos = QString::fromUtf8(unzip.readAllStandardOutput());
    EXPECT_TRUE(textos.contains(QStringLiteral("CÂMARA MUNICIPAL DE TESTE")));
    EXPECT_TRUE(textos.contains(QStringLiteral("Código AUDESP")));
}

}  // namespace

#include <QAction>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include "desktop/app/TFrmPrincipalAudesp.h"
#include "desktop/reports/TdmFuncDBGrid.h"

namespace {

// Goes through the main window's buttons because the layout is saved on closing the task and read
// again when a new window opens.
TEST_F(TfrmpathTest, GridDasEntidadesTemOKitEGuardaAsColunasAoFechar)
{
    TFrmPrincipalAudesp* janela = inicio.janela();
    QTest::mouseClick(janela->botao(QStringLiteral("BTNCONFIG")), Qt::LeftButton);
    auto* config = qobject_cast<Tfrmpath*>(janela->tarefaAtual());
    ASSERT_NE(config, nullptr);
    ASSERT_NE(config->gridEntidades->findChild<QAction*>(QStringLiteral("miSomar")), nullptr);
    // Hiding a column is the change that has to survive; the second window is a different object,
    // so it can only know of it from the saved layout.
    config->gridEntidades->setColumnHidden(1, true);
    QTest::mouseClick(janela->botao(QStringLiteral("BTNSAIR")), Qt::LeftButton);  // closes the task window
    ASSERT_EQ(janela->tarefaAtual(), nullptr);
    const auto arquivo = cidade.pasta() / "GRID_FRMPATH.INI";
    EXPECT_TRUE(std::filesystem::exists(arquivo)) << "layouts lie beside KOVA.INI";

    QTest::mouseClick(janela->botao(QStringLiteral("BTNCONFIG")), Qt::LeftButton);
    config = qobject_cast<Tfrmpath*>(janela->tarefaAtual());
    ASSERT_NE(config, nullptr);
    EXPECT_TRUE(config->gridEntidades->isColumnHidden(1));
}

}  // namespace

namespace {

TEST_F(TfrmpathTest, BotaoFecharDaJanelaEncerraATarefa)
{
    TFrmPrincipalAudesp* janela = inicio.janela();
    janela->show();
    QTest::mouseClick(janela->botao(QStringLiteral("BTNCONFIG")), Qt::LeftButton);
    auto* config = qobject_cast<Tfrmpath*>(janela->tarefaAtual());
    ASSERT_NE(config, nullptr);
    QTest::mouseClick(config->BtnFechar, Qt::LeftButton);
    // No event loop runs in the test, so deferred deletions have to be delivered by hand. Deleting
    // one object can post the deletion of another, hence more than one pass.
    for (int i = 0; i < 3; ++i)  // the window, then its MDI frame
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(janela->tarefaAtual(), nullptr);
    EXPECT_TRUE(janela->areaMdi()->subWindowList().isEmpty());
    EXPECT_EQ(janela->botao(QStringLiteral("BTNSAIR"))->text(), QStringLiteral("Sair"));
}

}  // namespace

namespace {

namespace fs = std::filesystem;

// A town whose AUDESP.INI is what the test gives, with organs and units keyed as the suite keys
// them (PODER, ORGAO, UNIDADE: two-character texts).
class TfrmpathNovaInstalacao : public testing::Test {
protected:
    audesp::teste::InstalaDialogosGravados dialogos;
    CidadeTeste cidade;
    // Held by pointer because the application may start only after the test has chosen its INI
    // text, and because one test ends it and starts it again.
    std::unique_ptr<InicioAudesp> inicio;

    // Inserts the rows, writes the INI and starts the application, in that order. One organ has
    // code 11 while the other organ and the unit have none, so both the filled and the empty case
    // are present.
    void inicia(const std::string& audespIni)
    {
        auto& c = cidade.banco.connection();
        c.execute("INSERT INTO TABORGAO (PODER, ORGAO, NOME) VALUES ('01', '02', 'CÂMARA MUNICIPAL')");
        c.execute(
            "INSERT INTO TABORGAO (PODER, ORGAO, NOME, CODAUDESP) VALUES ('02', '01', 'GABINETE DO PREFEITO', 11)");
        c.execute("INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, NOME) VALUES ('02', '01', '01', 'GABINETE')");
        cidade.escreveAudespIni(audespIni);
        inicio = std::make_unique<InicioAudesp>(cidade.linha());
        ASSERT_NE(inicio->inicia(), nullptr);
    }
    std::string dir() const { return (cidade.pasta() / "xml").string() + "/"; }
    // Finds the table by its object name, which must exist in the window since the result is used
    // unchecked. Keys come first in these models: organs have their code in column 3, units, with
    // one key more, in column 4.
    QStandardItemModel* modelo(Tfrmpath& j, const char* grid)
    {
        return qobject_cast<QStandardItemModel*>(j.findChild<QTableView*>(QString::fromLatin1(grid))->model());
    }
};

// Covers two starting files, one without the town's section and one with the section but no
// SIAFI_CODIGO. In both there are no 29 leading characters to keep, yet the saved code must still
// read back as 6291.
TEST_F(TfrmpathNovaInstalacao, MunicipalityCodeOfAFirstInstallWasLostOnReopening)
{
    for (const std::string& inicial : {std::string("[PATH]\r\nXSDOFICIAL=/xsd/\r\n"),
                                       std::string("[") + CidadeTeste::Cnpj + "]\r\nDIR2022=" + dir() + "\r\n"}) {
        dialogos->chamadas.clear();
        inicia(inicial);
        Tfrmpath janela(*inicio->dm());
        EXPECT_EQ(janela.edtMunicipio->text(), QString());
        janela.edtDiretorio->setText(QString::fromStdString(dir()));
        // The folder is made beforehand so that grava() has no reason to ask about it; no answer
        // is prepared here.
        fs::create_directories(cidade.pasta() / "xml");
        janela.edtMunicipio->setText(QStringLiteral("6291"));
        ASSERT_TRUE(janela.grava()) << (dialogos->chamadas.empty() ? "" : dialogos->chamadas[0].texto);
        EXPECT_EQ(audesp::ConfiguracaoAudesp(cidade.audespIni()).CodigoMunicipio(CidadeTeste::Cnpj), "6291")
            << audesp::teste::ConteudoDoArquivo(cidade.audespIni());
        inicio.reset();
        // inicia() inserts the same organs and unit again on the next pass, so they are removed
        // first.
        cidade.banco.connection().execute("DELETE FROM TABUNIDADE");
        cidade.banco.connection().execute("DELETE FROM TABORGAO");
    }
}

TEST_F(TfrmpathNovaInstalacao, DamagedMunicipalityCodeInTheFileIsShownAsAMessage)
{
    // 29 filler characters and "12" give 31 in total, so only two of the four digits at positions
    // 30 to 33 are there.
    inicia(std::string("[") + CidadeTeste::Cnpj + "]\r\nSIAFI_CODIGO=" + std::string(29, 'x') + "12\r\n");
    Tfrmpath janela(*inicio->dm());
    ASSERT_EQ(dialogos->chamadas.size(), 1u);
    EXPECT_NE(dialogos->chamadas[0].texto.find("deve ter 4 dígitos"), std::string::npos) << dialogos->chamadas[0].texto;
    EXPECT_EQ(janela.edtMunicipio->text(), QString());
    // Leaving the field empty because of the damaged value must not count as an edit by the user.
    EXPECT_FALSE(janela.alterado());
}

// The codes go to the database and the town code to the INI, so a failure in the file must undo
// the database part as well.
TEST_F(TfrmpathNovaInstalacao, GravarCommittedTheCodesAndThenFailedOnAReadOnlyAudespIni)
{
    inicia(std::string("[") + CidadeTeste::Cnpj + "]\r\nDIR2022=" + dir() + "\r\n");
    fs::create_directories(cidade.pasta() / "xml");
    Tfrmpath janela(*inicio->dm());
    modelo(janela, "gridEntidades")->item(1, 2)->setText(QStringLiteral("6292"));
    janela.edtMunicipio->setText(QStringLiteral("6291"));
    const std::string antes = audesp::teste::ConteudoDoArquivo(cidade.audespIni());
    // Replaces the permissions after the window has loaded, so reading works and only the save
    // meets the read-only file.
    fs::permissions(cidade.audespIni(), fs::perms::owner_read | fs::perms::group_read, fs::perm_options::replace);

    EXPECT_FALSE(janela.grava());
    ASSERT_EQ(dialogos->chamadas.size(), 1u);
    EXPECT_NE(dialogos->chamadas[0].texto.find("somente leitura"), std::string::npos) << dialogos->chamadas[0].texto;
    EXPECT_TRUE(
        audesp::db::isNull(cidade.banco.connection().scalar("SELECT CODAUDESP FROM TABEMPRESA WHERE EMPRESA = 2")))
        << "the codes were rolled back";
    EXPECT_EQ(audesp::teste::ConteudoDoArquivo(cidade.audespIni()), antes);
    EXPECT_TRUE(janela.alterado()) << "the edits stay on the screen to be saved again";
}

// Keys such as '01' must stay text all the way: turned into the number 1 they would lose the zero
// on screen and might miss their row on saving. Rows come by PODER and then ORGAO, so ('01', '02')
// precedes ('02', '01').
TEST_F(TfrmpathNovaInstalacao, OrgansAndUnitsKeyedByTextCodesAreShownAndSaved)
{
    inicia(std::string("[") + CidadeTeste::Cnpj + "]\r\nDIR2022=" + dir() + "\r\n");
    fs::create_directories(cidade.pasta() / "xml");
    Tfrmpath janela(*inicio->dm());
    auto* orgaos = modelo(janela, "gridOrgaos");
    auto* unidades = modelo(janela, "gridUnidades");
    ASSERT_EQ(orgaos->rowCount(), 2);
    EXPECT_EQ(orgaos->item(0, 0)->text(), QStringLiteral("01"));
    EXPECT_EQ(orgaos->item(0, 2)->text(), QStringLiteral("CÂMARA MUNICIPAL"));
    EXPECT_EQ(orgaos->item(1, 3)->text(), QStringLiteral("11"));
    ASSERT_EQ(unidades->rowCount(), 1);
    EXPECT_EQ(unidades->item(0, 3)->text(), QStringLiteral("GABINETE"));

    orgaos->item(0, 3)->setText(QStringLiteral("12"));
    unidades->item(0, 4)->setText(QStringLiteral("21"));
    ASSERT_TRUE(janela.grava());
    auto& c = cidade.banco.connection();
    EXPECT_EQ(std::get<std::int64_t>(c.scalar("SELECT CODAUDESP FROM TABORGAO WHERE PODER = '01' AND ORGAO = '02'")),
              12);
    EXPECT_EQ(std::get<std::int64_t>(c.scalar("SELECT CODAUDESP FROM TABUNIDADE WHERE UNIDADE = '01'")), 21);
    // The organ that was not edited keeps its 11, which shows that the update was limited to the
    // full key.
    EXPECT_EQ(std::get<std::int64_t>(c.scalar("SELECT CODAUDESP FROM TABORGAO WHERE ORGAO = '01'")), 11);
}

TEST_F(TfrmpathNovaInstalacao, ClosingAsksBeforeDiscardingUnsavedEdits)
{
    inicia(std::string("[") + CidadeTeste::Cnpj + "]\r\nDIR2022=" + dir() + "\r\n");
    auto* janela = new Tfrmpath(*inicio->dm());
    // Closing leads to the window's deletion, after which the raw pointer dangles; QPointer turns
    // null by itself and so can prove the deletion.
    QPointer<Tfrmpath> viva(janela);
    EXPECT_TRUE(janela->close()) << "nothing edited: it closes without asking";
    EXPECT_TRUE(dialogos->chamadas.empty());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    janela = new Tfrmpath(*inicio->dm());
    viva = janela;
    modelo(*janela, "gridOrgaos")->item(0, 3)->setText(QStringLiteral("99"));
    ASSERT_TRUE(janela->alterado());
    // "No" keeps the window open with its edits, so the same window can be closed again below with
    // "Yes", which discards them.
    dialogos->responde(audesp::ResultadoModal::mrNo);
    EXPECT_FALSE(janela->close());
    ASSERT_EQ(dialogos->chamadas.size(), 1u);
    EXPECT_NE(dialogos->chamadas[0].texto.find("não foram gravadas"), std::string::npos);
    dialogos->responde(audesp::ResultadoModal::mrYes);
    EXPECT_TRUE(janela->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(viva.isNull());
    EXPECT_TRUE(
        audesp::db::isNull(cidade.banco.connection().scalar("SELECT CODAUDESP FROM TABORGAO WHERE ORGAO = '02'")));
}

}  // namespace

#include "EstruturaOrcamentaria.h"

namespace {

// The demo rows are added after the application has started but before the window is built, which
// is when the grids are loaded.
TEST_F(TfrmpathTest, ShowsTheDemoTownsOrgansAndUnitsWithTheirCodes)
{
    audesp::demo::PreencheEstruturaOrcamentaria(cidade.banco.connection());
    Tfrmpath janela(*inicio.dm());
    ASSERT_EQ(janela.pgCodigos->count(), 3);
    EXPECT_EQ(janela.pgCodigos->tabText(1), QStringLiteral("Órgãos"));
    auto* orgaos =
        qobject_cast<QStandardItemModel*>(janela.findChild<QTableView*>(QStringLiteral("gridOrgaos"))->model());
    auto* unidades =
        qobject_cast<QStandardItemModel*>(janela.findChild<QTableView*>(QStringLiteral("gridUnidades"))->model());
    ASSERT_EQ(orgaos->rowCount(), 5);
    ASSERT_EQ(unidades->rowCount(), 6);
    EXPECT_EQ(orgaos->item(2, 2)->text(), QStringLiteral("SECRETARIA DE ADMINISTRAÇÃO E FINANÇAS"));
    EXPECT_EQ(orgaos->item(2, 3)->text(), QStringLiteral("3"));
    EXPECT_EQ(unidades->item(3, 3)->text(), QStringLiteral("DEPARTAMENTO DE RECURSOS HUMANOS"));
    EXPECT_EQ(unidades->item(3, 4)->text(), QStringLiteral("4"));
    // Filling the three grids must not mark the window as changed, or closing it untouched would
    // ask about unsaved edits.
    EXPECT_FALSE(janela.alterado());
}

}  // namespace
