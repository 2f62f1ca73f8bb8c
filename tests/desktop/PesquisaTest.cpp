#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include "CidadeTeste.h"
#include "EstruturaOrcamentaria.h"
#include "dbclient/Field.h"
#include "desktop/app/InicioAudesp.h"
#include "desktop/lookups/TFrmPesquisaEmpresa.h"
#include "desktop/lookups/TFrmPesquisaVinculo.h"
#include "desktop/lookups/TFrmpesqconta.h"
#include "support/DialogosGravados.h"

namespace {

// Runs `acao` on the lookup once it is shown modally.
void quandoAbrir(TFrmPesquisa& janela, std::function<void()> acao)
{
    QTimer::singleShot(0, &janela, [&janela, acao] {
        if (!janela.isVisible()) {
            quandoAbrir(janela, acao);
            return;
        }
        acao();
    });
}

class PesquisaTest : public testing::Test {
protected:
    audesp::teste::InstalaDialogosGravados dialogos;
    CidadeTeste cidade;
    InicioAudesp inicio{cidade.linha()};
    void SetUp() override { ASSERT_NE(inicio.inicia(), nullptr); }
};

TEST_F(PesquisaTest, DuploCliqueConfirmaEDeixaAEntidadeEscolhidaCorrente)
{
    TFrmPesquisaEmpresa janela;
    EXPECT_EQ(janela.windowTitle(), QStringLiteral("Pesquisa de Entidades"));
    EXPECT_EQ(janela.BtnOk->text(), QStringLiteral("&Confirmar"));
    EXPECT_EQ(janela.BtnCancel->text(), QStringLiteral("Cancela&r"));
    auto& cds = janela.cdsLocEmpresa();
    cds.close();
    cds.setCommandText("SELECT EMPRESA, NOME FROM TABEMPRESA ORDER BY EMPRESA DESC");
    cds.open();
    QStringList titulos;
    quandoAbrir(janela, [&] {
        auto* grid = janela.findChild<QTableView*>(QStringLiteral("DBGrid2"));
        for (int c = 0; c < grid->model()->columnCount(); ++c)
            titulos << grid->model()->headerData(c, Qt::Horizontal).toString();
        const QModelIndex segunda = grid->model()->index(1, 1);
        grid->setCurrentIndex(segunda);
        emit grid->doubleClicked(segunda);
    });
    EXPECT_EQ(janela.exec(), 1);
    EXPECT_EQ(titulos, (QStringList{QStringLiteral("Entidade"), QStringLiteral("Descrição")}));
    EXPECT_EQ(cds.field("EMPRESA").asInteger(), 1);
    EXPECT_EQ(cds.field("NOME").asText(), "PREFEITURA MUNICIPAL DE TESTE");
}

// Regression: with the loader's query the lookup showed the raw columns INCORPORADO, LANC_FINAL and
// INCORPORADO_SIGAPRO; it shows the entity and its description, as titled.
TEST_F(PesquisaTest, ColunasSemTituloDaConsultaDoCarregadorApareciamComONomeCru)
{
    TFrmPesquisaEmpresa janela;
    auto& cds = janela.cdsLocEmpresa();
    cds.close();
    cds.setCommandText(
        "select EMPRESA, NOME, INCORPORADO, (select first 1 datae from condia_tce B where "
        "b.ug=tabempresa.empresa and b.ie>=33) LANC_FINAL , INCORPORADO_SIGAPRO from TABEMPRESA order by NOME");
    cds.open();
    QStringList visiveis;
    quandoAbrir(janela, [&] {
        auto* grid = janela.findChild<QTableView*>(QStringLiteral("DBGrid2"));
        for (int c = 0; c < grid->model()->columnCount(); ++c)
            if (!grid->isColumnHidden(c)) visiveis << grid->model()->headerData(c, Qt::Horizontal).toString();
        QTest::mouseClick(janela.BtnOk, Qt::LeftButton);
    });
    EXPECT_EQ(janela.exec(), QDialog::Accepted);
    EXPECT_EQ(visiveis, (QStringList{QStringLiteral("Entidade"), QStringLiteral("Descrição")}));
}

TEST_F(PesquisaTest, LocalizarEConfirmarOuCancelar)
{
    TFrmPesquisaEmpresa janela;
    quandoAbrir(janela, [&] {
        janela.localiza(QStringLiteral("câmara"));
        QTest::mouseClick(janela.BtnOk, Qt::LeftButton);
    });
    EXPECT_EQ(janela.exec(), QDialog::Accepted);
    EXPECT_EQ(janela.cdsLocEmpresa().field("EMPRESA").asInteger(), 2);

    TFrmPesquisaEmpresa outra;
    quandoAbrir(outra, [&] { QTest::mouseClick(outra.BtnCancel, Qt::LeftButton); });
    EXPECT_NE(outra.exec(), QDialog::Accepted) << "any other result means no choice";
}

}  // namespace

namespace {

QStringList titulosDe(QTableView* grid)
{
    QStringList titulos;
    for (int c = 0; c < grid->model()->columnCount(); ++c)
        titulos << grid->model()->headerData(c, Qt::Horizontal).toString();
    return titulos;
}

// On the demo town's budget structure: the links and accounts have no DESCRICAO column.
class PesquisaNaCidadeDemo : public PesquisaTest {
protected:
    void SetUp() override
    {
        audesp::demo::PreencheEstruturaOrcamentaria(cidade.banco.connection());
        PesquisaTest::SetUp();
    }
};

TEST_F(PesquisaNaCidadeDemo, ResourceLinkLookupSelectedAColumnThatVincodigoDoesNotHave)
{
    TFrmPesquisaVinculo janela;
    QStringList titulos;
    QString nome;
    quandoAbrir(janela, [&] {
        auto* grid = janela.findChild<QTableView*>(QStringLiteral("DBGrid1"));
        titulos = titulosDe(grid);
        janela.localiza(QStringLiteral("fundeb"));
        nome = grid->model()->index(grid->currentIndex().row(), 2).data().toString();
        QTest::mouseClick(janela.BtnOk, Qt::LeftButton);
    });
    ASSERT_EQ(janela.exec(), QDialog::Accepted) << (dialogos->chamadas.empty() ? "" : dialogos->chamadas[0].texto);
    EXPECT_EQ(titulos, (QStringList{QStringLiteral("Grupo"), QStringLiteral("Código"), QStringLiteral("Descrição")}));
    EXPECT_EQ(nome, QStringLiteral("FUNDEB - MAGISTÉRIO"));
    EXPECT_EQ(janela.cdsLocVinculo().field("VINGRUPO").asText(), "220");
    EXPECT_EQ(janela.cdsLocVinculo().field("VINCODIGO").asText(), "001");
}

TEST_F(PesquisaNaCidadeDemo, AccountLookupSelectedAColumnThatDesconDoesNotHave)
{
    TFrmpesqconta janela;
    QStringList titulos, descricoes;
    quandoAbrir(janela, [&] {
        auto* grid = janela.findChild<QTableView*>(QStringLiteral("DBGrid1"));
        titulos = titulosDe(grid);
        for (int l = 0; l < grid->model()->rowCount(); ++l) descricoes << grid->model()->index(l, 1).data().toString();
        janela.localiza(QStringLiteral("CAMARA"));  // known by its short name only
        QTest::mouseClick(janela.BtnOk, Qt::LeftButton);
    });
    ASSERT_EQ(janela.exec(), QDialog::Accepted) << (dialogos->chamadas.empty() ? "" : dialogos->chamadas[0].texto);
    EXPECT_EQ(titulos, (QStringList{QStringLiteral("Conta"), QStringLiteral("Descrição")}));
    ASSERT_EQ(descricoes.size(), 4);
    EXPECT_EQ(descricoes[0], QStringLiteral("BANCO DO BRASIL - MOVIMENTO GERAL"));
    EXPECT_EQ(descricoes[2], QStringLiteral("CAMARA"));
    EXPECT_EQ(janela.cdsLocDescon().field("CONTA").asText(), "1003");
}

}  // namespace
