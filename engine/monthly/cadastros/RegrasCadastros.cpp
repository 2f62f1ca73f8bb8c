/*
 * Normalises and classifies the values of suppliers, agreements, contracts and accounts before
 * they reach the registrations document. The functions keep no state between calls. Some rewrite
 * their argument in place, some return the new text, and the rest answer with a code or a yes or
 * no that the caller has to act on.
 */
#include "monthly/cadastros/RegrasCadastros.h"

#include <algorithm>
#include <array>
#include <utility>

#include "common/Formatacao.h"
#include "common/Texto.h"

namespace audesp {

namespace {

constexpr std::array<std::string_view, 27> Estados = {"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO",
                                                      "MA", "MG", "MS", "MT", "PA", "PB", "PE", "PI", "PR",
                                                      "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"};

bool contem(std::string_view texto, std::string_view parte) { return texto.find(parte) != std::string_view::npos; }

}  // namespace

bool VALIDA_UF(std::string& E)
{
    // The argument is rewritten before the check, so the caller gets the trimmed, upper-cased text
    // even when the answer is false: " xx" comes back as "XX".
    E = Maiusculas(Trim(E));
    if (E.empty()) E = "SP";
    for (std::string_view estado : Estados)
        if (E == estado) return true;
    return false;
}

bool Valida_CEP(std::string& CEP)
{
    const std::string digitos = SoNumeros(CEP);
    // The argument is assigned only after this test, which is what leaves a refused code
    // untouched. "12.345-678" holds 8 digits and becomes "12345-678".
    if (digitos.size() != 8) return false;
    CEP = digitos.substr(0, 5) + "-" + digitos.substr(5);
    return true;
}

std::optional<std::string> FormataCpfCnpj(std::string_view documento)
{
    const std::string d = SoNumeros(documento);
    if (d.size() == 11) return d.substr(0, 3) + "." + d.substr(3, 3) + "." + d.substr(6, 3) + "-" + d.substr(9, 2);
    // Digits after the 14th are dropped; counts of 12 and 13 fit neither mask and fall to the
    // empty result.
    if (d.size() >= 14)
        return d.substr(0, 2) + "." + d.substr(2, 3) + "." + d.substr(5, 3) + "/" + d.substr(8, 4) + "-" +
               d.substr(12, 2);
    return std::nullopt;
}

std::string FormataNumeroAno(std::string_view texto, std::string_view ano)
{
    const std::string s = Trim(texto);
    if (SoNumeros(s).empty()) return "0/0000";
    std::string numero;
    // Only the leading run of digits is the number: "45/98" stops at the slash with "45".
    for (char c : s) {
        if (c < '0' || c > '9') break;
        numero += c;
    }
    // A text of one character holds no year of its own: "7" is the number 7 of the exercise.
    const std::string ultimos = s.size() >= 2 ? s.substr(s.size() - 2) : std::string();
    const std::string digitos = SoNumeros(ultimos);
    // 30 is the last value placed in the 2000s: "8/30" gives "8/2030" and "8/31" gives "8/1931".
    if (!digitos.empty()) return numero + (StrToInt(digitos) > 30 ? "/19" : "/20") + ultimos;
    return numero.empty() ? "0/0000" : numero + "/" + std::string(ano);
}

std::string NumeroDoConvenio(std::string_view numero, bool comoGravado)
{
    const std::string digitos = SoNumeros(numero);
    // Joins all the digits, those of a year too: "CV 12/2020" gives "122020", while "S/N" has none
    // and stays as stored.
    return comoGravado || digitos.empty() ? std::string(numero) : digitos;
}

NumeroDeContrato NumeroDoCodigoDeContrato(std::string_view codigo)
{
    const std::size_t barra = codigo.find('/');
    NumeroDeContrato n;
    // Without a slash, barra is npos and substr takes the whole code.
    n.numero = Trim(codigo.substr(0, barra));
    n.naForma = barra != std::string_view::npos && NumeroContratoAceito(n.numero);
    return n;
}

bool NumeroContratoAceito(std::string_view numero)
{
    const auto aceito = [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
    };
    return !numero.empty() && numero.size() <= 12 && std::all_of(numero.begin(), numero.end(), aceito);
}

bool NumeroEspecialAceito(std::string_view numero)
{
    return !numero.empty() && numero.size() <= 20 &&
           std::all_of(numero.begin(), numero.end(), [](char c) { return c >= '0' && c <= '9'; });
}

int CodigoModalidade(std::string_view modalidade)
{
    const std::string m = Maiusculas(modalidade);
    if (Trim(m).empty()) return 9;
    // Scanned in order, and the first fragment found wins: a text with both "PREG" and "BEC" gives
    // 7, not 8. Moving a row can therefore change codes.
    static const std::pair<std::string_view, int> Regras[] = {
        {"DISPENSA ART.", 5}, {"DISPENSA", 5}, {"INEX", 6}, {"OUTRO", 9}, {"CONCUR", 1}, {"CONV", 2},
        {"TOMAD", 3},         {"CONCOR", 4},   {"PREG", 7}, {"BEC", 8},   {"LEIL", 11}};
    for (const auto& [parte, codigo] : Regras)
        if (contem(m, parte)) return codigo;
    return 0;
}

int TipoContaCorrente(std::string_view balco)
{
    // Only the first four characters count: "31140" is read as 3114 and gives 3.
    switch (StrToInt(PrimeirosCaracteres(balco, 4))) {
    case 3111:
        return 4;
    case 3114:
        return 3;
    case 3121:
        return 2;
    default:
        return 1;
    }
}

}  // namespace audesp
