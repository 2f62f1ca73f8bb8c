#pragma once

#include <gtest/gtest.h>

#include "settings/Sessao.h"

// Keeps the session as it was before the test and puts it back afterwards.
class SessaoPreservada : public testing::Test {
protected:
    void SetUp() override { copia_ = audesp::sessao(); }
    void TearDown() override { audesp::sessao() = copia_; }

private:
    audesp::Sessao copia_;
};
