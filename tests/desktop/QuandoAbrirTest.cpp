#include <gtest/gtest.h>

#include <QDialog>
#include <QTimer>

#include "QuandoAbrir.h"

namespace {

// A wait for a window that its step never opened used to stay behind the test: in the next test of the
// same process it acted on that test's window and wrote to the locals of the test that had ended.
TEST(QuandoAbrirTest, EsperaDeUmPassoSemJanelaAgiaNaJanelaDoTesteSeguinte)
{
    bool agiu = false;
    {
        audesp::teste::QuandoAbrir quandoAbrir;
        quandoAbrir.modal<QDialog>([&](QDialog& janela) {
            agiu = true;
            janela.reject();
        });
    }  // the step opened no window and its test is over
    QDialog seguinte;
    QTimer::singleShot(0, &seguinte, [&seguinte] { seguinte.accept(); });
    EXPECT_EQ(seguinte.exec(), QDialog::Accepted);
    EXPECT_FALSE(agiu);
}

}  // namespace
