#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/TDM.h"
#include "pension/TDMPrevidencia.h"
#include "settings/Sessao.h"
#include "support/BancoDeTeste.h"
#include "support/DialogosGravados.h"
#include "support/TdmDeTeste.h"

namespace audesp::teste {

// The pension data module on a copy of the test database: exercise 2022 (unless a test sets
// `exercicio` before the module is made), the entities 1 (town hall) and 2 (pension institute), the
// login "TESTE", the recorded dialogs, and the module's entity 1.
class DeclaracoesTeste : public BancoDeTeste {
protected:
    void SetUp() override;
    void TearDown() override;

    int exercicio = 2022;
    TDM& dm();
    // The module, made on first use with AEmpresa 1 and its DRPA and DREI lists open.
    TDMPrevidencia& modulo();
    // Destroys the module (as the window's close does).
    void fechaModulo() { modulo_.reset(); }
    DialogosGravados& dialogos() { return **dialogos_; }

    // A DRPA row stored directly: every amount `valor`, the expected employer contribution `cpa`.
    void gravaDRPA(int empresa, const std::string& mes, const std::string& valor = "10.00",
                   const std::string& cpa = "1000.00");
    // A DREI row stored directly.
    void gravaDREI(int empresa, const std::string& mes, const std::string& rentacum = "1.50");
    // Every amount of the DRPA row being entered set to `valor`, the month `mes`.
    void preencheDRPA(const std::string& mes, const std::string& valor = "100.00");
    // Every field of the DREI row being entered, the quarter `mes`.
    void preencheDREI(const std::string& mes);

    int conta(const std::string& sql);
    int linhasDeLog(const std::string& tabela, const std::string& acao);

    Sessao sessao_;

private:
    std::unique_ptr<InstalaDialogosGravados> dialogos_;
    std::unique_ptr<TdmDeTeste> dm_;
    std::unique_ptr<TDMPrevidencia> modulo_;
};

// The twelve DRPA amount columns in table order.
const std::vector<std::string>& ColunasDRPA();

}  // namespace audesp::teste
