// The demo town's pension funds through their windows: the previous exercise's registry imported
// into 2022 (the framing moved to the previous code), a movement entered for an imported fund once
// it is framed again, and the month's report in the preview.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "DemonstracaoIniciada.h"
#include "QuandoAbrir.h"
#include "data/TDM.h"
#include "data/Valores.h"
#include "desktop/controls/TEvNumEdit.h"
#include "desktop/pension/TFrmCadFundoInv.h"
#include "desktop/pension/TFrmImpRIRPP.h"
#include "desktop/pension/TFrmRIRPP.h"

namespace {

class FundosDaDemonstracaoTest : public audesp::teste::DemonstracaoIniciada {};

TEST_F(FundosDaDemonstracaoTest, ImportaOAnoAnteriorLancaUmMovimentoEMostraORelatorio)
{
    const int antes = conta("SELECT COUNT(*) FROM TABFUNDOINVEST");
    {
        TFrmCadFundoInv cadastro;
        cadastro.show();
        QTest::mouseClick(cadastro.btnImporta, Qt::LeftButton);
        ASSERT_EQ(dialogos->textos(), std::vector<std::string>{"Importação efetuada com Sucesso!!!"});
        EXPECT_EQ(cadastro.modulo().CdsLista.recordCount(), conta("SELECT COUNT(*) FROM TABFUNDOINVEST"));
        EXPECT_EQ(cadastro.DBGrid1->model()->rowCount(), cadastro.modulo().CdsLista.recordCount());
    }
    const bool fundoDoAnoJaExistia = antes > 0;
    EXPECT_EQ(conta("SELECT COUNT(*) FROM TABFUNDOINVEST") - antes, fundoDoAnoJaExistia ? 2 : 3);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM TABFUNDOINVEST WHERE COD_TCE IN (2001, 2002) AND RENDAFIXA IS NULL AND "
                    "RENDAFIXA_ANT IS NOT NULL"),
              2)
        << "into 2022 the framing waits for the new rules";
    EXPECT_EQ(conta("SELECT COUNT(*) FROM TABFUNDOINVDISTR D JOIN TABFUNDOINVEST F ON F.CODFI = D.CODFI WHERE "
                    "F.COD_TCE = 2002"),
              1);

    // Framed again under Resolution 4963/2021, the fund takes its movement of August.
    banco().execute("UPDATE TABFUNDOINVEST SET RENDAFIXA = 302 WHERE COD_TCE = 2001");
    const int codfi = conta("SELECT CODFI FROM TABFUNDOINVEST WHERE COD_TCE = 2001");
    dialogos->chamadas.clear();
    {
        TFrmRIRPP movimentos;
        movimentos.show();
        QTest::mouseClick(movimentos.BtnIncluir, Qt::LeftButton);
        movimentos.EdCodFI->setText(QString::number(codfi));
        movimentos.EdCodFIExit();
        EXPECT_EQ(movimentos.lbFundo->text(),
                  QStringLiteral("Cód.Audesp :2001-CAIXA BRASIL IRF-M 1 TÍTULOS PÚBLICOS FI RENDA FIXA"));
        movimentos.EdSaldo->setText(QStringLiteral("512.300,10"));
        movimentos.EdNumeroAPR->setText(QStringLiteral("APR 2001/2022"));
        movimentos.EdQtdCotistas->setText(QStringLiteral("975"));
        movimentos.EdPatrimonio->setText(QStringLiteral("3.250.000.000,00"));
        movimentos.EdMes->setCurrentIndex(movimentos.EdMes->findData(QStringLiteral("08")));
        QTest::mouseClick(movimentos.BtnOk, Qt::LeftButton);
        ASSERT_EQ(dialogos->textos(), std::vector<std::string>{"Registro Salvo com Sucesso!!!"});
        EXPECT_EQ(movimentos.modulo().CdsLista.field("MES").asText(), "08") << "the newest movement first";
    }
    TFrmImpRIRPP impressao;
    impressao.show();
    impressao.CbMes->setCurrentIndex(7);
    int linhas = -1;
    QString titulo;
    audesp::teste::QuandoAbrir quandoAbrir;
    quandoAbrir.modal<QPrintPreviewDialog>([&](QPrintPreviewDialog& previa) {
        titulo = previa.windowTitle();
        linhas = impressao.modulo().CDS.recordCount();
        previa.reject();
    });
    QTest::mouseClick(impressao.BtnOk, Qt::LeftButton);
    EXPECT_EQ(titulo, QStringLiteral("Visualização - Movimentações do Fundo de Investimentos"));
    EXPECT_EQ(linhas, 1);
    EXPECT_EQ(impressao.modulo().RELATORIO.elemento("lbMes").texto, "AGOSTO");
}

}  // namespace
