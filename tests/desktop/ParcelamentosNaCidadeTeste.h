/*
 * Starts the application on the test town before each test and gives the tests its database, a
 * count query and window activation.
 */
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <string>

#include "CidadeTeste.h"
#include "data/TDM.h"
#include "data/Valores.h"
#include "desktop/app/InicioAudesp.h"
#include "support/DialogosGravados.h"

// The instalment windows on the test town (exercise 2022, entities 1 and 2), its dialogs recorded.
class ParcelamentosNaCidadeTeste : public testing::Test {
protected:
    audesp::teste::InstalaDialogosGravados dialogos;
    CidadeTeste cidade;
    // Built from the town's command line, so it stays declared after `cidade`; destruction runs
    // the other way round.
    InicioAudesp inicio{cidade.linha()};
    void SetUp() override { ASSERT_NE(inicio.inicia(), nullptr); }

    static audesp::db::Connection& banco() { return audesp::TDM::DM().Conexao; }
    static int conta(const std::string& sql) { return static_cast<int>(audesp::data::inteiroDe(banco().scalar(sql))); }
    static void ativa(QWidget& janela)
    {
        janela.show();
        janela.activateWindow();
        // A failed wait ends this helper but not the calling test.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    }
    static QWidget* foco() { return QApplication::focusWidget(); }
};
