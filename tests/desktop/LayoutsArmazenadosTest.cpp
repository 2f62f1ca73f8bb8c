#include <gtest/gtest.h>

#include "support/TestDatabase.h"
#include "reports/TdmRelatorios.h"

namespace {

using audesp::db::Bytes;
using audesp::db::Params;

class LayoutsArmazenadosTest : public testing::Test
{
protected:
    audesp::teste::TestDatabase banco;
    TdmRelatorios relatorios;
    Relatorio balancete;

    void SetUp() override
    {
        relatorios.setConexao(&banco.connection());
        relatorios.setUsuario(QStringLiteral("Maria da Silva"));
        balancete.nome = QStringLiteral("ppBalancete");
        balancete.titulo = QStringLiteral("Balancete");
    }

    void insere(const char* descricao, const char* padrao, int fonte)
    {
        LayoutRelatorio l;
        l.tamanhoFonte = fonte;
        banco.connection().execute(
            "INSERT INTO RB_RELATORIOS (PK_RB_RELATORIOS, FORM, NOMELAYOUT, RELATORIO, DESCRICAO, PADRAO, LAYOUT) "
            "VALUES (-1, 'FRMBALANCETE', 'FrmBalancete', 'PPBALANCETE', :D, :P, :L)",
            Params{{"D", std::string(descricao)}, {"P", std::string(padrao)}, {"L", Bytes{l.serializa().toStdString()}}});
    }
};

TEST_F(LayoutsArmazenadosTest, SemLayoutArmazenadoORelatorioFicaComOSeu)
{
    balancete.layout.tamanhoFonte = 7;
    insere("Não padrão", "N", 14);
    EXPECT_FALSE(relatorios.CarregarLayoutPadrao(QStringLiteral("FrmBalancete"), QStringLiteral("FrmBalancete"), balancete));
    EXPECT_EQ(balancete.layout.tamanhoFonte, 7);
}

TEST_F(LayoutsArmazenadosTest, LayoutSalvoComoPadraoEhCarregadoSemDiferencaDeMaiusculas)
{
    LayoutRelatorio l;
    l.paisagem = true;
    l.titulo = QStringLiteral("Balancete da Câmara");
    relatorios.salvaLayout(QStringLiteral("FrmBalancete"), QStringLiteral("ppBalancete"), QStringLiteral("Câmara"), true, l);
    ASSERT_TRUE(relatorios.CarregarLayoutPadrao(QStringLiteral("x"), QStringLiteral("frmbalancete"), balancete));
    EXPECT_EQ(balancete.layout, l);
    const auto usuario = banco.connection().scalar("SELECT USUARIO FROM RB_RELATORIOS");
    EXPECT_EQ(std::get<std::string>(usuario), "Maria da Silva");
}

TEST_F(LayoutsArmazenadosTest, NovoPadraoTiraOPadraoAnterior)
{
    LayoutRelatorio a, b;
    a.tamanhoFonte = 8;
    b.tamanhoFonte = 12;
    relatorios.salvaLayout(QStringLiteral("FrmBalancete"), QStringLiteral("ppBalancete"), QStringLiteral("A"), true, a);
    relatorios.salvaLayout(QStringLiteral("FrmBalancete"), QStringLiteral("ppBalancete"), QStringLiteral("B"), true, b);
    int perguntas = 0;
    relatorios.escolheLayout = [&](const QStringList&) { ++perguntas; return 0; };
    ASSERT_TRUE(relatorios.CarregarLayoutPadrao({}, QStringLiteral("FrmBalancete"), balancete));
    EXPECT_EQ(balancete.layout.tamanhoFonte, 12);
    EXPECT_EQ(perguntas, 0);
}

TEST_F(LayoutsArmazenadosTest, VariosPadroesPedemEscolhaECancelarMantemOLayout)
{
    insere("Retrato", "S", 9);
    insere("Grande", "S", 16);
    QStringList oferecidos;
    relatorios.escolheLayout = [&](const QStringList& d) { oferecidos = d; return 1; };
    ASSERT_TRUE(relatorios.CarregarLayoutPadrao({}, QStringLiteral("FrmBalancete"), balancete));
    EXPECT_EQ(oferecidos, (QStringList{QStringLiteral("Retrato"), QStringLiteral("Grande")}));
    EXPECT_EQ(balancete.layout.tamanhoFonte, 16);

    Relatorio outro = balancete;
    outro.layout = LayoutRelatorio();
    relatorios.escolheLayout = [](const QStringList&) { return -1; };
    EXPECT_FALSE(relatorios.CarregarLayoutPadrao({}, QStringLiteral("FrmBalancete"), outro));
    EXPECT_EQ(outro.layout, LayoutRelatorio());
}

TEST_F(LayoutsArmazenadosTest, NomeComApostrofoEhParametroENaoTexto)
{
    LayoutRelatorio l;
    l.tamanhoFonte = 10;
    relatorios.salvaLayout(QStringLiteral("Frm'X"), QStringLiteral("pp'Y"), QStringLiteral("d'e"), true, l);
    Relatorio r;
    r.nome = QStringLiteral("pp'Y");
    EXPECT_TRUE(relatorios.CarregarLayoutPadrao({}, QStringLiteral("frm'x"), r));
    EXPECT_EQ(r.layout.tamanhoFonte, 10);
}

} // namespace

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

namespace {

void quandoGerenciadorAbrir(std::function<void(QDialog&)> acao)
{
    QTimer::singleShot(0, [acao] {
        auto* janela = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!janela || janela->objectName() != QLatin1String("FrmGerenciadorLayout")) {
            quandoGerenciadorAbrir(acao);
            return;
        }
        acao(*janela);
    });
}

TEST_F(LayoutsArmazenadosTest, GerenciadorGravaOLayoutDesenhadoEOAplicaAoRelatorio)
{
    quandoGerenciadorAbrir([](QDialog& janela) {
        janela.findChild<QLineEdit*>(QStringLiteral("edtDescricao"))->setText(QStringLiteral("Grande"));
        janela.findChild<QCheckBox*>(QStringLiteral("ckPadrao"))->setChecked(true);
        janela.findChild<QSpinBox*>(QStringLiteral("spFonte"))->setValue(14);
        janela.findChild<QPushButton*>(QStringLiteral("btnSalvar"))->click();
        EXPECT_EQ(janela.findChild<QListWidget*>(QStringLiteral("lstLayouts"))->count(), 1);
        janela.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    relatorios.AbrirGerenciadorLayout(QStringLiteral("FrmBalancete"), QStringLiteral("balancete.rtm"), balancete, balancete);
    EXPECT_EQ(balancete.layout.tamanhoFonte, 14);
    EXPECT_FALSE(QFile::exists(QDir(QDir::tempPath()).filePath(QStringLiteral("RELTMP_balancete.rtm"))));
    const auto linha = banco.connection().query("SELECT FORM, NOMELAYOUT, RELATORIO, DESCRICAO, PADRAO FROM RB_RELATORIOS");
    ASSERT_EQ(linha.rows.size(), 1u);
    EXPECT_EQ(std::get<std::string>(linha.rows[0][0]), "FRMBALANCETE");
    EXPECT_EQ(std::get<std::string>(linha.rows[0][2]), "PPBALANCETE");
    EXPECT_EQ(std::get<std::string>(linha.rows[0][3]), "Grande");

    Relatorio outro;
    outro.nome = QStringLiteral("ppBalancete");
    ASSERT_TRUE(relatorios.CarregarLayoutPadrao({}, QStringLiteral("FrmBalancete"), outro));
    EXPECT_EQ(outro.layout.tamanhoFonte, 14);
}

} // namespace
