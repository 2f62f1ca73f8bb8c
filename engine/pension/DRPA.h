#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "pension/FamiliaPrevidencia.h"
#include "pension/VerificacoesFundo.h"

namespace audesp {

// The revenue statement of the pension scheme (table ADP_DRPA): one row per entity and month
// ("01".."12") with the six revenue kinds expected and collected.
//
// Its checks: the entity, the month, on an insert the month not yet stored for the entity ("já
// informado"), then each of the twelve amounts filled and not below zero (the employer contribution
// expected not zero either after 2020). The list is not reopened after a save.
class FamiliaDRPA : public FamiliaPrevidencia {
public:
    explicit FamiliaDRPA(TDMPrevidencia& modulo);

    // The entry window's own checks, in their order (the exercise 2021 refuses a zero expected
    // employer contribution): the first failure, with the column the focus goes to (none for the
    // entity).
    std::optional<FalhaVerificacao> VerificaJanela();
    // The six collected amounts of the row being entered or changed, from the month `mes` ("01" to
    // "12") of the exercise and the entity AEmpresa: five sums of the budget revenue by code prefix
    // and the diary's credit minus debit of the shortfall accounts; 0 where nothing matches. The
    // expected amounts are left as they are; nothing is stored.
    ResultadoOperacao Importar(std::string_view mes);
    // The help page of `chave` ("IMPORTA", "DRPA_CPA" ... "DRPA_CPR"); its path.
    std::string Ajuda(std::string_view chave);

protected:
    std::optional<std::string> verifica() override;
    bool reabreAposSalvar() const override { return false; }
};

}  // namespace audesp
