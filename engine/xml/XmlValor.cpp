/*
 * Turns a variant value into the text an XML element or attribute holds. TextoDoValor picks a
 * converter by the field's kind, and the converter visits the variant with one overload per
 * alternative. A value the kind cannot take ends in naoE, which throws ErroConversao. Integer
 * texts of both widths are parsed by one template, and integers are written back by
 * TextoDoInteiro, so a text such as "007" leaves as "7".
 */
#include "xml/XmlValor.h"

#include "common/ErroConversao.h"

#include <charconv>
#include <limits>

namespace audesp {

namespace {

// Being [[noreturn]] lets the overloads that refuse a whole alternative, such as a date given for
// an integer, consist of this call alone without returning a string.
[[noreturn]] void naoE(std::string_view texto, const char* oQue)
{
    throw ErroConversao("'" + std::string(texto) + "' is not a valid " + oQue);
}

std::string comoTexto(const XmlValor& valor)
{
    struct Visita {
        std::string operator()(std::monostate) const { return {}; }
        std::string operator()(std::string_view texto) const { return std::string(texto); }
        std::string operator()(std::int64_t inteiro) const { return TextoDoInteiro(inteiro); }
        std::string operator()(const Decimal& quantia) const { return quantia.toString(); }
        std::string operator()(const Date& data) const { return data.toISO(); }
    };
    return std::visit(Visita{}, valor);
}

std::string comoInteiro(const XmlValor& valor)
{
    // The 32-bit bounds are held in 64 bits so the int64_t alternative is compared before any
    // narrowing: 2147483647 passes and 2147483648 is refused instead of wrapping.
    constexpr std::int64_t menor = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t maior = std::numeric_limits<std::int32_t>::max();
    struct Visita {
        std::string operator()(std::monostate) const { return {}; }
        std::string operator()(std::string_view texto) const { return TextoDoInteiro(InteiroDoTexto(texto)); }
        std::string operator()(std::int64_t inteiro) const
        {
            if (inteiro < menor || inteiro > maior) naoE(TextoDoInteiro(inteiro), "integer value");
            return TextoDoInteiro(inteiro);
        }
        std::string operator()(const Decimal& quantia) const
        {
            // Rounding to zero places changes an amount that has a fraction, so 12.00 passes as
            // "12" and 12.50 is refused. The range is tested here, ahead of the conversion to an
            // integer.
            if (quantia != quantia.round(0) || quantia < Decimal(menor) || quantia > Decimal(maior))
                naoE(quantia.toString(), "integer value");
            return TextoDoInteiro(quantia.toInt64());
        }
        std::string operator()(const Date& data) const { naoE(data.toISO(), "integer value"); }
    };
    return std::visit(Visita{}, valor);
}

std::string comoInteiro64(const XmlValor& valor)
{
    struct Visita {
        std::string operator()(std::monostate) const { return {}; }
        std::string operator()(std::string_view texto) const { return TextoDoInteiro(Inteiro64DoTexto(texto)); }
        std::string operator()(std::int64_t inteiro) const { return TextoDoInteiro(inteiro); }
        std::string operator()(const Decimal& quantia) const
        {
            // Only whole amounts are taken; one with a fraction is refused, not truncated.
            if (quantia != quantia.round(0)) naoE(quantia.toString(), "integer value");
            return TextoDoInteiro(quantia.toInt64());
        }
        std::string operator()(const Date& data) const { naoE(data.toISO(), "integer value"); }
    };
    return std::visit(Visita{}, valor);
}

std::string comoQuantia(const XmlValor& valor)
{
    struct Visita {
        std::string operator()(std::monostate) const { return {}; }
        std::string operator()(std::string_view texto) const
        {
            // A text is parsed and handed to the Decimal overload, so it is rounded and padded
            // exactly like an amount: "1234,5" becomes "1234.50".
            Decimal quantia;
            if (!Decimal::tryParse(texto, quantia)) naoE(texto, "floating point value");
            return (*this)(quantia);
        }
        std::string operator()(std::int64_t inteiro) const { return (*this)(Decimal(inteiro)); }
        std::string operator()(const Decimal& quantia) const
        {
            // Rounding comes first and fixes the value, then toString(2) writes both decimals:
            // 2.345 gives "2.35" and 3 gives "3.00".
            return quantia.round(2, Arredondamento::MeioParaCima).toString(2);
        }
        std::string operator()(const Date& data) const { naoE(data.toISO(), "floating point value"); }
    };
    return std::visit(Visita{}, valor);
}

std::string comoData(const XmlValor& valor)
{
    struct Visita {
        std::string operator()(std::monostate) const { return {}; }
        std::string operator()(std::string_view texto) const
        {
            // The text is parsed and written again rather than copied, so every accepted notation
            // leaves in the same form: "31/12/2022" becomes "2022-12-31".
            Date data;
            if (!Date::tryParse(texto, data)) naoE(texto, "date");
            return data.toISO();
        }
        std::string operator()(std::int64_t inteiro) const { naoE(TextoDoInteiro(inteiro), "date"); }
        std::string operator()(const Decimal& quantia) const { naoE(quantia.toString(), "date"); }
        std::string operator()(const Date& data) const { return data.toISO(); }
    };
    return std::visit(Visita{}, valor);
}

}  // namespace

std::string TextoDoValor(XmlEspecie especie, const XmlValor& valor)
{
    switch (especie) {
    case XmlEspecie::Inteiro:
    case XmlEspecie::AtributoInteiro:
    case XmlEspecie::ListaDeInteiros:
        return comoInteiro(valor);
    case XmlEspecie::Inteiro64:
        return comoInteiro64(valor);
    case XmlEspecie::Valor:
        return comoQuantia(valor);
    case XmlEspecie::Data:
        return comoData(valor);
    // Texts, text attributes and lists of texts are meant to land here. Complexo and Lista would
    // too, without an error, which is why the caller must rule them out first.
    default:
        return comoTexto(valor);
    }
}

namespace {

// The type argument sets the accepted range, since std::from_chars reports a value that does not
// fit it as an error.
template <class Inteiro>
Inteiro inteiroDoTexto(std::string_view texto)
{
    Inteiro valor = 0;
    const char* inicio = texto.data();
    const char* fim = texto.data() + texto.size();
    // std::from_chars reads a leading minus but rejects a plus, so the plus is stepped over: "+7"
    // parses as 7.
    if (inicio != fim && *inicio == '+') ++inicio;
    const auto [onde, erro] = std::from_chars(inicio, fim, valor);
    // from_chars stops quietly at the first character it cannot use, so reaching the end must be
    // checked as well: "12a" and "12 " parse 12 but are refused. The message quotes the whole
    // text, plus sign included.
    if (texto.empty() || erro != std::errc() || onde != fim || inicio == fim) naoE(texto, "integer value");
    return valor;
}

}  // namespace

std::int32_t InteiroDoTexto(std::string_view texto) { return inteiroDoTexto<std::int32_t>(texto); }

std::int64_t Inteiro64DoTexto(std::string_view texto) { return inteiroDoTexto<std::int64_t>(texto); }

std::string TextoDoInteiro(std::int64_t valor)
{
    // The longest int64_t, -9223372036854775808, takes 20 characters, so the buffer always
    // suffices and `erro` needs no test. to_chars writes no terminator, hence the explicit length
    // below.
    char texto[24];
    const auto [fim, erro] = std::to_chars(texto, texto + sizeof texto, valor);
    return std::string(texto, static_cast<std::size_t>(fim - texto));
}

}  // namespace audesp
