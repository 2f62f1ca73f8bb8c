#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include "CidadeTeste.h"
#include "app/InicioAudesp.h"
#include "db/Field.h"
#include "lookups/TFrmPesquisaEmpresa.h"
#include "support/DialogosGravados.h"

namespace {

// Runs `acao` on the lookup once it is shown modally.
void quandoAbrir(TFrmPesquisaEmpresa& janela, std::function<void()> acao)
{
    QTimer::singleShot(0, &janela, [&janela, acao] {
        if (!janela.isVisible()) {
            quandoAbrir(janela, acao);
            return;
        }
        acao();
    });
}

class PesquisaTest : public testing::Test
{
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

} // namespace
