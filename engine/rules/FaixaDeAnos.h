#pragma once

#include <string>

#include "common/Formatacao.h"

namespace audesp {

// The year rule of the rules' data tables: the exercise is within DESDE and ATE (both inclusive; an
// empty field is no limit). Throws ErroConversao for a field that is not an integer.
inline bool AnoNaFaixa(const std::string& desde, const std::string& ate, int ano)
{
    return (desde.empty() || StrToInt(desde) <= ano) && (ate.empty() || ano <= StrToInt(ate));
}

}  // namespace audesp
