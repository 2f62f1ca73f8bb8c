#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QProcess>

#include "CidadeTeste.h"
#include "app/InicioAudesp.h"
#include "app/Tfrmpath.h"
#include "settings/ConfiguracaoAudesp.h"
#include "data/TDM.h"
#include "support/DialogosGravados.h"

namespace {

class TfrmpathTest : public testing::Test
{
protected:
    audesp::teste::InstalaDialogosGravados dialogos;
    CidadeTeste cidade;
    InicioAudesp inicio{cidade.linha()};
    void SetUp() override
    {
        cidade.escreveAudespIni(std::string("[") + CidadeTeste::Cnpj + "]\r\nDIR2022=" + (cidade.pasta() / "xml").string() +
                                "/\r\nSIAFI_CODIGO=ABCDEFGHIJKLMNOPQRSTUVWXYZ0121234XYZ\r\n[PATH]\r\nXSDOFICIAL=/xsd/\r\n");
        ASSERT_NE(inicio.inicia(), nullptr);
    }
    QStandardItemModel* entidades(Tfrmpath& j) { return qobject_cast<QStandardItemModel*>(j.gridEntidades->model()); }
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
    EXPECT_EQ(codigo(janela, 1), QString());
}

TEST_F(TfrmpathTest, GravaPastaComSeparadorMunicipioNasPosicoesCertasECodigosDasEntidades)
{
    Tfrmpath janela(*inicio.dm());
    const auto saida = cidade.pasta() / "saida nova";
    janela.edtDiretorio->setText(QString::fromStdString(saida.string()));
    janela.edtMunicipio->setText(QStringLiteral("6291"));
    janela.edtColetor->setText(QStringLiteral("/opt/coletor/coletor.sh"));
    entidades(janela)->item(1, 2)->setText(QStringLiteral("6292"));
    dialogos->responde(audesp::ResultadoModal::mrYes);  // create the missing folder
    ASSERT_TRUE(janela.grava());
    EXPECT_TRUE(std::filesystem::is_directory(saida));

    const audesp::ConfiguracaoAudesp ini(cidade.audespIni());
    EXPECT_EQ(ini.DiretorioXml(CidadeTeste::Cnpj, "2022"), saida.string() + "/");
    EXPECT_EQ(ini.SiafiCodigo(CidadeTeste::Cnpj), "ABCDEFGHIJKLMNOPQRSTUVWXYZ0126291XYZ");
    EXPECT_EQ(ini.CodigoMunicipio(CidadeTeste::Cnpj), "6291");
    EXPECT_EQ(ini.Caminho("PATH", "COLETOR"), "/opt/coletor/coletor.sh");
    const auto cod = cidade.banco.connection().scalar("SELECT CODAUDESP FROM TABEMPRESA WHERE EMPRESA = 2");
    EXPECT_EQ(std::get<std::int64_t>(cod), 6292);
}

TEST_F(TfrmpathTest, CodigoInvalidoNaoGravaNada)
{
    Tfrmpath janela(*inicio.dm());
    janela.edtMunicipio->setText(QStringLiteral("9999"));
    entidades(janela)->item(0, 2)->setText(QStringLiteral("62A1"));
    entidades(janela)->item(1, 2)->setText(QStringLiteral("7000"));
    EXPECT_FALSE(janela.grava());
    ASSERT_EQ(dialogos->chamadas.size(), 1u);
    EXPECT_NE(dialogos->chamadas[0].texto.find("62A1"), std::string::npos);
    const audesp::ConfiguracaoAudesp ini(cidade.audespIni());
    EXPECT_EQ(ini.CodigoMunicipio(CidadeTeste::Cnpj), "1234");
    EXPECT_TRUE(audesp::db::isNull(cidade.banco.connection().scalar("SELECT CODAUDESP FROM TABEMPRESA WHERE EMPRESA = 2")));
}

TEST_F(TfrmpathTest, ExportaAsEntidadesParaExcel)
{
    Tfrmpath janela(*inicio.dm());
    const QString arquivo = QString::fromStdString((cidade.pasta() / "entidades.xlsx").string());
    janela.exportaEntidades(arquivo);
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), arquivo, QStringLiteral("xl/sharedStrings.xml")});
    unzip.waitForFinished();
    const QString textos = QString::fromUtf8(unzip.readAllStandardOutput());
    EXPECT_TRUE(textos.contains(QStringLiteral("CÂMARA MUNICIPAL DE TESTE")));
    EXPECT_TRUE(textos.contains(QStringLiteral("Código AUDESP")));
}

TEST(SiafiTest, MunicipioVaiNosCaracteres30a33)
{
    EXPECT_EQ(SiafiComMunicipio(QString(), QStringLiteral("6291")), QString(29, QLatin1Char(' ')) + QStringLiteral("6291"));
    EXPECT_EQ(SiafiComMunicipio(QStringLiteral("X"), QStringLiteral("12")).mid(29), QStringLiteral("0012"));
}

} // namespace

#include <QAction>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include "app/TFrmPrincipalAudesp.h"
#include "reports/TdmFuncDBGrid.h"

namespace {

TEST_F(TfrmpathTest, GridDasEntidadesTemOKitEGuardaAsColunasAoFechar)
{
    TFrmPrincipalAudesp* janela = inicio.janela();
    QTest::mouseClick(janela->botao(QStringLiteral("BTNCONFIG")), Qt::LeftButton);
    auto* config = qobject_cast<Tfrmpath*>(janela->tarefaAtual());
    ASSERT_NE(config, nullptr);
    ASSERT_NE(config->gridEntidades->findChild<QAction*>(QStringLiteral("miSomar")), nullptr);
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

} // namespace

namespace {

TEST_F(TfrmpathTest, BotaoFecharDaJanelaEncerraATarefa)
{
    TFrmPrincipalAudesp* janela = inicio.janela();
    janela->show();
    QTest::mouseClick(janela->botao(QStringLiteral("BTNCONFIG")), Qt::LeftButton);
    auto* config = qobject_cast<Tfrmpath*>(janela->tarefaAtual());
    ASSERT_NE(config, nullptr);
    QTest::mouseClick(config->BtnFechar, Qt::LeftButton);
    for (int i = 0; i < 3; ++i)  // the window, then its MDI frame
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(janela->tarefaAtual(), nullptr);
    EXPECT_TRUE(janela->areaMdi()->subWindowList().isEmpty());
    EXPECT_EQ(janela->botao(QStringLiteral("BTNSAIR"))->text(), QStringLiteral("Sair"));
}

} // namespace
