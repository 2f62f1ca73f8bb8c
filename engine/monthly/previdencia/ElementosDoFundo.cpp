/*
 * Turns database columns into the amounts and texts of the fund documents, each helper with its
 * own rule for NULL.
 */
#include "monthly/previdencia/ElementosDoFundo.h"

#include "common/Formatacao.h"

namespace audesp::previdencia {

std::string CampoNegativo(std::string_view rotulo)
{
    return "Campo \"" + std::string(rotulo) + "\" não pode ser negativo";
}

Decimal QuantiaDe(const db::Field& campo)
{
    if (campo.isNull()) return Decimal();
    // 1.23455 becomes 1.2346: a half goes up at the fourth decimal.
    return campo.asDecimal().round(4, Arredondamento::MeioParaCima);
}

std::string CotasDe(const db::Field& campo) { return FormatDecimal("0.000000", QuantiaDe(campo)); }

std::string NumeroDe(const db::Field& campo) { return campo.isNull() ? std::string() : FloatToStr(campo.asFloat()); }

}  // namespace audesp::previdencia
