#pragma once

#include <optional>
#include <string>

#include "dbclient/TClientDataSet.h"

namespace audesp {

// The court's codes as every family of runs checks them, in one home.

// Whether E is one of the court's three-digit bank codes (a whole code: "01" or "1 - 0" is none);
// an empty E becomes "001" first.
bool ValidaBanco(std::string& E);

// The court code (TABEMPRESA.CODAUDESP) of the entity number E in the entity list `entidades`
// (opened when closed; its rows have EMPRESA and CODAUDESP): 0 for an empty E, "0" or a text that is
// no whole number, 0 for a row without a code, nullopt for a number the list does not hold.
std::optional<int> CodigoAudespNaLista(db::TClientDataSet& entidades, const std::string& E);

}  // namespace audesp
