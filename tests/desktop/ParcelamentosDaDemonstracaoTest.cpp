// The demo town's instalment agreements through the registry window: the previous exercise's
// agreements imported into 2022 once, without their value, the one the year holds already left out.

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "DemonstracaoIniciada.h"
#include "data/TDM.h"
#include "data/Valores.h"
#include "desktop/pension/TFrmCadDParc.h"

namespace {

class ParcelamentosDaDemonstracaoTest : public audesp::teste::DemonstracaoIniciada {};

TEST_F(ParcelamentosDaDemonstracaoTest, ImportaOAnoAnteriorUmaVezSemOValor)
{
    const int antes = conta("SELECT COUNT(*) FROM ADP_CADDPARC WHERE EMPRESA = 1");
    ASSERT_EQ(conta("SELECT COUNT(*) FROM ADP_CADDPARC WHERE CODAUDESP = 101"), 1);
    TFrmCadDParc j;
    j.LEmpresa = 1;
    j.show();
    QTest::mouseClick(j.RzBitBtn1, Qt::LeftButton);
    EXPECT_EQ(dialogos->textos(), std::vector<std::string>{"Importação efetuada com sucesso!!!"});
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ADP_CADDPARC WHERE EMPRESA = 1"), antes + 2);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ADP_CADDPARC WHERE CODAUDESP IN (2019031, 2021012) AND VLRPARC IS NULL"), 2);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ADP_CADDPARC WHERE CODAUDESP = 2019031 AND MESENVIO = '12/2020'"), 1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ADP_CADDPARC WHERE CODAUDESP = 101"), 1);
    EXPECT_EQ(j.DBGrid1->model()->rowCount(), antes + 2);

    QTest::mouseClick(j.RzBitBtn1, Qt::LeftButton);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ADP_CADDPARC WHERE EMPRESA = 1"), antes + 2);
}

}  // namespace
