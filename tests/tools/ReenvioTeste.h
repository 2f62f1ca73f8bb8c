#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/TDM.h"
#include "run/PonteTela.h"
#include "settings/Sessao.h"
#include "support/BancoDeTeste.h"
#include "support/TdmDeTeste.h"
#include "support/TelaGravada.h"

namespace audesp::teste {

// The resend on a copy of the test database: the town hall (entity 1, court code 6291, the client's
// own) and two other entities, 5 (court code 7005, with a budget sheet, so the entity list knows its
// code) and 8 (without rows, so without a court code), of the exercise 2024; AUDESP.INI with the
// output folder and the municipality code 6291; "today" 15/09/2024.
class ReenvioTeste : public BancoDeTeste {
public:
    static constexpr const char* Cnpj = "46.351.026/0001-85";

    void SetUp() override;
    void TearDown() override;

    // The exercise of the client record, of AUDESP.INI's output folder and of "today" (15 September).
    int exercicio = 2024;
    // The town's entities (the three above unless a test fills another town).
    virtual void preencheCidade();
    db::Connection& plano() { return plano_->conexao(); }

    using BancoDeTeste::conexao;
    using BancoDeTeste::pasta;

    TDM& dm();
    std::filesystem::path pastaXml() const { return pasta() / "xml"; }
    void escreveAudespIni(const std::string& conteudo);

    // The cells of a query's rows, trimmed, NULL as "-", each row's cells joined by " ", rows by "|".
    std::string linhas(const std::string& sql);

    TelaGravada tela;

private:
    Sessao sessao_;
    std::unique_ptr<BancoPlano> plano_;
    std::unique_ptr<TdmDeTeste> dm_;
};

}  // namespace audesp::teste
