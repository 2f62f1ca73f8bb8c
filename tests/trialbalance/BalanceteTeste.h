#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/TDM.h"
#include "settings/Sessao.h"
#include "support/BancoDeTeste.h"
#include "support/DialogosGravados.h"
#include "support/TdmDeTeste.h"
#include "trialbalance/EscopoBalancete.h"
#include "trialbalance/TDmBalanceteAUDESP.h"

namespace audesp::teste {

// A town of exercise 2022 (SP, database number 1) with three entities: 1 (the client's own, AUDESP
// code 100), 2 (code 200) and 3 (code 100, like 1), entity group 1 of entities 1 and 3, a small
// court chart and a hand-checked diary:
//
//   chart (levels of the mask 9.9.9.99.99.99; S synthetic, A analytic with its default ISF)
//     100000000 S > 110000000 S > 111000000 S > 111110000 S > 111110100 S > 111110101 A F
//                                                                         > 111110102 A P
//                               > 112000000 A P (its lower levels repeat its own code)
//     200000000 S > 210000000 S > 211000000 A (no default ISF; lower levels NULL)
//     800000000 S > 820000000 S > 821000000 S > 821140000 A
//
//   diary (debit account / credit account, amount, ISF of each side; "" is NULL)
//     UG 1  01.01 IE 1  111110101 "" / 211000000 ""   1000.00
//           02.01 IE 4  111110102 P  / 111110101 F     200.00
//           31.01 IE 4  112000000 "" / 211000000 ""     50.00
//           15.02 IE 4  111110101 P  / 211000000 ""    300.00
//           20.02 IE 4  999999999 "" / 999999998 ""      5.00   (accounts the chart lacks)
//     UG 2  01.01 IE 1  111110101 "" / 211000000 ""    500.00
//           10.02 IE 4  111110101 F  / 211000000 ""     70.00
//     UG 3  10.01 IE 4  112000000 "" / 211000000 ""     30.00
//
// and, with `lancaEncerramento`, the closing of UG 1 on 31.12:
//           31.12 IE 4  111110102 P  / 111110101 F      10.00
//           31.12 IE 33 211000000 "" / 112000000 ""     40.00
//           31.12 IE 34 211000000 "" / 111110102 P      25.00
class BalanceteTeste : public BancoDeTeste {
protected:
    void SetUp() override;
    void TearDown() override;

    // The main data module and the trial-balance module, made on first use (after the rows the
    // test adds to CADCLI).
    TDM& dm();
    TDmBalanceteAUDESP& modulo();

    void lancaEncerramento();
    // One entry: a debit row and a credit row of the same amount.
    void lanca(int ug, Date data, int ie, const std::string& debito, const std::string& isfDebito,
               const std::string& credito, const std::string& isfCredito, const char* valor);
    // Adds an account to the chart with its levels worked out from the code.
    void conta(const std::string& balco, const char* tipo, const char* isf, bool repeteNiveisAbaixo = false);

    // The stored rows of the month for the scope as "UG|BALCO|ISF|SI|CR|DB|SF".
    std::vector<std::string> balancete(int mes, const EscopoBalancete& escopo);
    // Every stored row of CONPLA_TCE_MES, the same way, with the month first.
    std::vector<std::string> todasAsLinhas();

private:
    Sessao sessao_;  // the test's own, handed to the main data module (and served by the recorder)

protected:
    InstalaDialogosGravados dialogos{sessao_};

private:
    std::unique_ptr<TdmDeTeste> dm_;
    std::unique_ptr<TDmBalanceteAUDESP> modulo_;
};

std::string formata(const LinhaBalancete& linha);

}  // namespace audesp::teste
