#pragma once

#include <gtest/gtest.h>

#include "settings/Sessao.h"

// Keeps the program's session as it was before the test and puts it back afterwards: only for the
// tests of what reads the program's session itself (its services for code without a session to hand:
// the dialogs, ConfiguracaoAudesp::DaSessao, LocalizaIni and RetornaCaminho of the session's KOVA.INI;
// and the desktop, whose windows read it). Code that takes a session gets one of the test's own.
class SessaoPreservada : public testing::Test {
protected:
    void SetUp() override { copia_ = audesp::sessao(); }
    void TearDown() override { audesp::sessao() = copia_; }

private:
    audesp::Sessao copia_;
};
