/*
 * Turns a database value into the text a report prints, choosing the conversion by the type the
 * variant holds. Numbers, dates and times go to the common formatter with the Brazilian settings,
 * using the caller's mask or the default of their type; the other types ignore the mask.
 */
#include "report/Formato.h"

#include "common/Formatacao.h"

namespace audesp::relatorio {

namespace {

std::string_view ou(std::string_view mascara, std::string_view padrao) { return mascara.empty() ? padrao : mascara; }

}  // namespace

std::string FormataValor(const db::Value& valor, std::string_view mascara)
{
    const FormatSettings br = FormatoBrasileiro();
    struct Visita {
        std::string_view mascara;
        const FormatSettings& br;
        std::string operator()(std::monostate) const { return {}; }
        std::string operator()(bool b) const { return b ? "S" : "N"; }
        std::string operator()(std::int64_t n) const
        {
            // Goes through Decimal because a double cannot hold every 64-bit integer exactly.
            return mascara.empty() ? std::to_string(n) : FormatDecimal(mascara, Decimal(n), br);
        }
        std::string operator()(double d) const
        {
            return mascara.empty() ? FloatToStr(d, br) : FormatFloat(mascara, d, br);
        }
        std::string operator()(const Decimal& d) const { return FormatDecimal(ou(mascara, "#,0.00"), d, br); }
        std::string operator()(const Date& d) const { return FormatDateTime(ou(mascara, "dd/mm/yyyy"), d, br); }
        std::string operator()(const Time& t) const
        {
            // The formatter takes a whole moment, so the time is paired with the zero date; the
            // default mask prints only the time part.
            return FormatDateTime(ou(mascara, "hh:nn:ss"), DateTime{Date::zero(), t}, br);
        }
        std::string operator()(const DateTime& m) const
        {
            return FormatDateTime(ou(mascara, "dd/mm/yyyy hh:nn:ss"), m, br);
        }
        std::string operator()(const std::string& s) const { return s; }
        std::string operator()(const db::Bytes&) const { return {}; }
    };
    return std::visit(Visita{mascara, br}, valor);
}

}  // namespace audesp::relatorio
