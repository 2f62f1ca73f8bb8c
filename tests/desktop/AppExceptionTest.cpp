/*
 * Checks what the application does with exceptions nobody caught: they become an error dialog and
 * the program goes on. One test throws from a button's slot and so passes through Qt's event
 * delivery; the other hands exceptions straight to AplicacaoAudesp::AppException. Both read the
 * recorded dialogs.
 */
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <stdexcept>

#include "dbclient/DatasetAbort.h"
#include "dbclient/DbError.h"
#include "desktop/app/AplicacaoAudesp.h"
#include "services/TrataErro.h"
#include "support/DialogosGravados.h"

namespace {

using audesp::db::DbError;

TEST(AppExceptionTest, ErroNaoTratadoNumaJanelaViraDialogoEOProgramaContinua)
{
    audesp::teste::InstalaDialogosGravados dialogos;
    QWidget janela;
    auto* botao = new QPushButton(QStringLiteral("Gerar"), &janela);
    int cliques = 0;
    QObject::connect(botao, &QPushButton::clicked, [&] {
        ++cliques;
        throw std::runtime_error("Falha ao gerar o arquivo");
    });
    janela.show();
    QTest::mouseClick(botao, Qt::LeftButton);
    // The second click shows that the first exception left event handling intact: two clicks, two
    // dialogs.
    QTest::mouseClick(botao, Qt::LeftButton);
    EXPECT_EQ(cliques, 2) << "the window stays usable after the error";
    ASSERT_EQ(dialogos->chamadas.size(), 2u);
    EXPECT_EQ(dialogos->chamadas[0].texto, "Falha ao gerar o arquivo");
    EXPECT_EQ(dialogos->chamadas[0].tipo, audesp::TipoDialogo::mtError);
    EXPECT_TRUE(janela.isVisible());
}

TEST(AppExceptionTest, ErroConhecidoDoBancoEhTraduzidoEAbortoSilenciosoNaoMostraNada)
{
    audesp::teste::InstalaDialogosGravados dialogos;
    const std::string textoServidor =
        "violation of PRIMARY or UNIQUE KEY constraint \"PK_TABEMPRESA\" on table \"TABEMPRESA\"";
    const auto traducao = audesp::TraduzErro(textoServidor);
    // Without a translation the dereference below would be undefined, so the test stops here if
    // there is none.
    ASSERT_TRUE(traducao.has_value());

    AplicacaoAudesp::AppException(
        std::make_exception_ptr(DbError(DbError::Category::Statement, textoServidor, 335544665, -803)));
    ASSERT_EQ(dialogos->chamadas.size(), 1u);
    EXPECT_EQ(dialogos->chamadas[0].texto, *traducao);
    EXPECT_EQ(dialogos->chamadas[0].texto.find("violation"), std::string::npos);

    // A text with no known translation is shown as it came.
    AplicacaoAudesp::AppException(
        std::make_exception_ptr(DbError(DbError::Category::Statement, "erro desconhecido XYZ")));
    ASSERT_EQ(dialogos->chamadas.size(), 2u);
    EXPECT_EQ(dialogos->chamadas[1].texto, "erro desconhecido XYZ");

    // DatasetAbort is dropped without a dialog, so the count stays at the 2 reached above.
    AplicacaoAudesp::AppException(std::make_exception_ptr(audesp::db::DatasetAbort{}));
    EXPECT_EQ(dialogos->chamadas.size(), 2u);
}

}  // namespace
