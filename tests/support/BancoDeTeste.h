#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "dbclient/Connection.h"
#include "support/TestDatabase.h"

namespace audesp::teste {

// A copy of the test database of the main schema for one test.
class BancoDeTesteAvulso {
public:
    BancoDeTesteAvulso() : banco_(std::make_unique<teste::TestDatabase>()) {}
    db::Connection& conexao() { return banco_->connection(); }
    db::ConnectionParams parametros() const { return banco_->params(); }
    std::filesystem::path pasta() const { return banco_->folder(); }
    const std::filesystem::path& arquivo() const { return banco_->path(); }

private:
    std::unique_ptr<teste::TestDatabase> banco_;
};

// The same as a GoogleTest fixture.
class BancoDeTeste : public ::testing::Test {
protected:
    void SetUp() override { banco_ = std::make_unique<BancoDeTesteAvulso>(); }
    void TearDown() override { banco_.reset(); }
    db::Connection& conexao() { return banco_->conexao(); }
    db::ConnectionParams parametros() const { return banco_->parametros(); }
    std::filesystem::path pasta() const { return banco_->pasta(); }
    const std::filesystem::path& arquivo() const { return banco_->arquivo(); }

private:
    std::unique_ptr<BancoDeTesteAvulso> banco_;
};

// A copy of the chart-of-accounts database (scripts of db/schema/pcasp) for one test.
class BancoPlano {
public:
    BancoPlano() : banco_("pcasp") {}
    db::Connection& conexao() { return banco_.connection(); }
    db::ConnectionParams parametros() const { return banco_.params(); }

private:
    teste::TestDatabase banco_;
};

}  // namespace audesp::teste
