#pragma once

#include <string>
#include <string_view>

#include "dbclient/Value.h"

namespace audesp::relatorio {

// The printed text of a value, in the Brazilian convention, through the common formatter:
// - numbers with a mask go through FormatDecimal/FormatFloat ("#,0.00" prints 1.234,56; "00" 07);
//   without one, amounts (Decimal) print as "#,0.00", integers plainly, floats in general format;
// - dates and times with a mask go through FormatDateTime ("dd/mm/yyyy"); without one, dates print
//   "dd/mm/yyyy", times "hh:nn:ss", moments both;
// - texts print as they are; booleans "S" or "N"; NULL and binary values print nothing.
std::string FormataValor(const db::Value& valor, std::string_view mascara = {});

}  // namespace audesp::relatorio
