#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "pension/FamiliaPrevidencia.h"
#include "pension/VerificacoesFundo.h"

namespace audesp {

// The investment return statement of the pension scheme (table ADP_DREI): one row per entity and
// quarter, stored as the quarter's last month ("03", "06", "09", "12"), with the derived caption
// REFERENCIA ("1º TRIMESTRE"...; empty for another month) and the rows found by MESREF and EMPRESA.
//
// Its checks: the entity, the quarter and the four figures filled (a null date is missing), then on
// an insert the quarter not yet stored for the entity ("já informado"); no range or sign is checked.
// The list is reopened after a save.
class FamiliaDREI : public FamiliaPrevidencia {
public:
    explicit FamiliaDREI(TDMPrevidencia& modulo);

    // The entry window's own checks (the same six as the module's); the first failure with the column
    // the focus goes to (none for the entity).
    std::optional<FalhaVerificacao> VerificaJanela();
    // The help page of `chave` ("DREI_REF", "DREI_RENT", "DREI_DATA", "DREI_RENTMETA", "DREI_INFLA");
    // its path.
    std::string Ajuda(std::string_view chave);

protected:
    std::optional<std::string> verifica() override;
};

}  // namespace audesp
