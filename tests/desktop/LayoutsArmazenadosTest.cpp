#include <gtest/gtest.h>

#include "support/TestDatabase.h"
#include "reports/TdmRelatorios.h"

namespace {

using audesp::db::Bytes;
using audesp::db::Params;

class LayoutsArmazenadosTest : public testing::Test
{
protected:
    audesp::test::TestDatabase banco;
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
