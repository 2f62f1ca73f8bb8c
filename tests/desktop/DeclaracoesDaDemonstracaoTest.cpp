// The demo town's revenue statement through its window: a new row of June for the town hall, the
// month's collected amounts imported from its revenue and diary, then stored.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <filesystem>

#include "ConstroiCidade.h"
#include "data/TDM.h"
#include "data/Valores.h"
#include "desktop/app/InicioAudesp.h"
#include "desktop/controls/TEvNumEdit.h"
#include "desktop/pension/TFrmCadDRPA.h"
#include "support/DialogosGravados.h"
#include "support/PastaTemporaria.h"

namespace {

namespace fs = std::filesystem;

TEST(DeclaracoesDaDemonstracaoTest, ImportacaoDeJunhoPreencheOsSeisArrecadadosDaPrefeitura)
{
    audesp::teste::InstalaDialogosGravados dialogos;
    PastaTemporaria pasta;
    audesp::demo::ConstroiCidadeDeDemonstracao(
        pasta / "demo",
        {AUDESP_SCHEMA_DIR, fs::path(AUDESP_SOURCE_DIR) / "tests/xml/xsd", audesp::PastaDoExecutavel()});
    audesp::LinhaComando linha;
    linha.arquivoIni = pasta / "demo" / "KOVA.INI";
    linha.parametros = {"ok"};
    InicioAudesp inicio(linha);
    ASSERT_NE(inicio.inicia(), nullptr);
    audesp::db::Connection& banco = audesp::TDM::DM().Conexao;
    // June must have no row yet; otherwise the amount read at the end could come from the demo
    // data instead of this window.
    const auto antes =
        audesp::data::inteiroDe(banco.scalar("SELECT COUNT(*) FROM ADP_DRPA WHERE EMPRESA = 1 AND MESREF = '06'"));
    ASSERT_EQ(antes, 0) << "June of the town hall is left for the import";

    TFrmCadDRPA j;
    // The entity is set before the window is shown; 1 is the town hall, the same EMPRESA as in the
    // queries.
    j.LEmpresa = 1;
    j.show();
    QTest::mouseClick(j.BtnIncluir, Qt::LeftButton);
    // The month is looked up by its stored code "06", not by its position or label.
    j.EdMesRef->setCurrentIndex(j.EdMesRef->findData(QStringLiteral("06")));
    // Every amount starts at 1.000,00, which is none of the expected values, so a field the import
    // skipped would fail the comparison.
    for (TEvNumEdit* e : j.EdValores) e->setText(QStringLiteral("1.000,00"));
    // The answer is set before the click, so that it is ready for a question raised while the
    // click is handled.
    dialogos->responde(audesp::ResultadoModal::mrYes);
    QTest::mouseClick(j.RzBitBtn1, Qt::LeftButton);
    const std::pair<const char*, const char*> esperados[] = {
        {"CPA_RECEBIDO", "48250,00"}, {"CSE_RECEBIDO", "31900,45"}, {"PAR_RECEBIDO", "5200,00"},
        {"AEQ_RECEBIDO", "12000,00"}, {"ACO_RECEBIDO", "14500,00"}, {"CPR_RECEBIDO", "1830,27"},
    };
    for (const auto& [coluna, valor] : esperados) EXPECT_EQ(j.edit(coluna)->text(), QString::fromUtf8(valor)) << coluna;
    QTest::mouseClick(j.BtnOk, Qt::LeftButton);
    EXPECT_EQ(dialogos->textos().back(), "Registro Saldo com Sucesso!!!");
    // Reads one amount back from the table, which shows that OK stored the imported 14500,00 and
    // not only that the window displayed it.
    EXPECT_EQ(
        audesp::data::decimalDe(banco.scalar("SELECT ACO_RECEBIDO FROM ADP_DRPA WHERE EMPRESA = 1 AND MESREF = '06'")),
        audesp::Decimal(14500));
}

}  // namespace
