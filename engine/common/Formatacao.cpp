#include "common/Formatacao.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

#include "common/ErroConversao.h"
#include "common/Texto.h"

namespace audesp {

namespace {

// A non-negative number as decimal digits: `inteiro` without leading zeros (empty for zero) and
// `fracao` with exactly the requested decimals.
struct Fixo {
    std::string inteiro;
    std::string fracao;
    bool zero() const { return inteiro.empty() && fracao.find_first_not_of('0') == std::string::npos; }
};

// Rounds the digits half away from zero to `casas` decimals.
Fixo arredondaDigitos(std::string inteiro, std::string fracao, int casas)
{
    const auto n = static_cast<size_t>(casas);
    if (fracao.size() <= n) {
        fracao.append(n - fracao.size(), '0');
    } else {
        const bool sobe = fracao[n] >= '5';
        fracao.resize(n);
        if (sobe) {
            std::string todos = inteiro + fracao;
            int i = static_cast<int>(todos.size()) - 1;
            for (; i >= 0 && todos[static_cast<size_t>(i)] == '9'; --i) todos[static_cast<size_t>(i)] = '0';
            if (i < 0)
                todos.insert(todos.begin(), '1');
            else
                ++todos[static_cast<size_t>(i)];
            inteiro = todos.substr(0, todos.size() - n);
            fracao = todos.substr(todos.size() - n);
        }
    }
    const size_t primeiro = inteiro.find_first_not_of('0');
    inteiro = primeiro == std::string::npos ? std::string() : inteiro.substr(primeiro);
    return {inteiro, fracao};
}

// The digits of |valor| with `precisao` significant digits and the place of the point.
void digitosSignificativos(double valor, int precisao, std::string& digitos, int& expoente)
{
    char buf[64];
    const auto res =
        std::to_chars(buf, buf + sizeof buf, std::fabs(valor), std::chars_format::scientific, precisao - 1);
    const std::string_view texto(buf, static_cast<size_t>(res.ptr - buf));
    const size_t e = texto.find('e');
    digitos.clear();
    for (char c : texto.substr(0, e))
        if (c != '.') digitos.push_back(c);
    const char* inicio = texto.data() + e + 1;
    if (*inicio == '+') ++inicio;
    std::from_chars(inicio, texto.data() + texto.size(), expoente);
}

Fixo fixoDeDouble(double valor, int casas)
{
    if (valor == 0.0) return arredondaDigitos("", "", casas);
    std::string digitos;
    int expoente = 0;
    digitosSignificativos(valor, 18, digitos, expoente);
    const int ponto = expoente + 1;
    if (ponto <= 0) return arredondaDigitos("", std::string(static_cast<size_t>(-ponto), '0') + digitos, casas);
    if (ponto >= static_cast<int>(digitos.size()))
        return arredondaDigitos(digitos + std::string(static_cast<size_t>(ponto) - digitos.size(), '0'), "", casas);
    return arredondaDigitos(digitos.substr(0, static_cast<size_t>(ponto)), digitos.substr(static_cast<size_t>(ponto)),
                            casas);
}

Fixo fixoDeDecimal(const Decimal& valor, int casas)
{
    const std::string texto = valor.abs().toString(Decimal::Casas);
    const size_t ponto = texto.find('.');
    return arredondaDigitos(texto.substr(0, ponto), texto.substr(ponto + 1), casas);
}

struct Secao {
    std::string prefixo;
    std::string sufixo;
    int minInteiro = 0;
    bool milhar = false;
    int minDecimais = 0;
    int maxDecimais = 0;
};

std::vector<std::string> divideSecoes(std::string_view formato)
{
    std::vector<std::string> secoes(1);
    char aspa = 0;
    for (char c : formato) {
        if (aspa) {
            if (c == aspa) aspa = 0;
        } else if (c == '\'' || c == '"') {
            aspa = c;
        } else if (c == ';') {
            secoes.emplace_back();
            continue;
        }
        secoes.back().push_back(c);
    }
    return secoes;
}

Secao leSecao(std::string_view texto)
{
    Secao s;
    bool viuDigito = false;
    bool depoisDoPonto = false;
    auto literal = [&](std::string_view l) { (viuDigito ? s.sufixo : s.prefixo).append(l); };
    for (size_t i = 0; i < texto.size(); ++i) {
        const char c = texto[i];
        if (c == '\'' || c == '"') {
            const size_t fim = texto.find(c, i + 1);
            const size_t ate = fim == std::string_view::npos ? texto.size() : fim;
            literal(texto.substr(i + 1, ate - i - 1));
            i = ate;
        } else if (c == '0' || c == '#') {
            viuDigito = true;
            if (!depoisDoPonto) {
                if (c == '0') ++s.minInteiro;
            } else {
                ++s.maxDecimais;
                if (c == '0') s.minDecimais = s.maxDecimais;
            }
        } else if (c == '.' && !depoisDoPonto) {
            depoisDoPonto = true;
            viuDigito = true;
        } else if (c == ',') {
            if (!depoisDoPonto) s.milhar = true;
        } else {
            literal(std::string_view(&texto[i], 1));
        }
    }
    return s;
}

std::string agrupaMilhar(const std::string& inteiro, char separador)
{
    std::string out;
    const size_t n = inteiro.size();
    for (size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out.push_back(separador);
        out.push_back(inteiro[i]);
    }
    return out;
}

std::string escreve(const Secao& s, Fixo f, bool sinal, FormatSettings def)
{
    std::string inteiro = f.inteiro;
    if (static_cast<int>(inteiro.size()) < s.minInteiro)
        inteiro.insert(0, static_cast<size_t>(s.minInteiro) - inteiro.size(), '0');
    if (s.milhar && def.ThousandSeparator) inteiro = agrupaMilhar(inteiro, def.ThousandSeparator);
    std::string fracao = f.fracao;
    while (static_cast<int>(fracao.size()) > s.minDecimais && fracao.back() == '0') fracao.pop_back();
    std::string out = sinal ? "-" : "";
    out += s.prefixo + inteiro;
    if (!fracao.empty()) out += def.DecimalSeparator + fracao;
    return out + s.sufixo;
}

template <typename Digitos>
std::string formata(std::string_view formato, bool negativo, Digitos digitos, FormatSettings def)
{
    const std::vector<std::string> secoes = divideSecoes(formato);
    const Secao primeira = leSecao(secoes[0]);
    const Fixo f = digitos(primeira.maxDecimais);
    if (f.zero()) {
        if (secoes.size() >= 3 && !secoes[2].empty()) {
            const Secao zero = leSecao(secoes[2]);
            return escreve(zero, digitos(zero.maxDecimais), false, def);
        }
        return escreve(primeira, f, false, def);
    }
    if (negativo && secoes.size() >= 2 && !secoes[1].empty()) {
        const Secao neg = leSecao(secoes[1]);
        return escreve(neg, digitos(neg.maxDecimais), false, def);
    }
    return escreve(primeira, f, negativo, def);
}

std::string expoenteTexto(int e) { return "E" + std::string(e < 0 ? "-" : "") + std::to_string(e < 0 ? -e : e); }

// Blanks and control characters around a value do not count.
std::string_view semBrancos(std::string_view t)
{
    while (!t.empty() && static_cast<unsigned char>(t.front()) <= ' ') t.remove_prefix(1);
    while (!t.empty() && static_cast<unsigned char>(t.back()) <= ' ') t.remove_suffix(1);
    return t;
}

bool ehDigito(char c) { return c >= '0' && c <= '9'; }

// Appends the digits of the integer part starting at `i` to `out`. With a thousands separator the
// part may be written in groups ("1.234.567"): the first of one to three digits, each further one of
// exactly three. False when the groups are malformed.
bool parteInteira(std::string_view texto, size_t& i, char milhar, std::string& out, size_t& digitos)
{
    size_t grupo = 0;
    bool agrupado = false;
    for (; i < texto.size(); ++i) {
        const char c = texto[i];
        if (ehDigito(c)) {
            out.push_back(c);
            ++grupo;
            ++digitos;
        } else if (milhar && c == milhar) {
            if (grupo == 0 || (agrupado ? grupo != 3 : grupo > 3)) return false;
            agrupado = true;
            grupo = 0;
        } else {
            break;
        }
    }
    return !agrupado || grupo == 3;
}

// The text in the canonical form "-123.45e6" when it follows the grammar: optional sign, digits
// (in thousands groups when `milhar` is not 0), an optional decimal separator with digits, an
// optional exponent; empty otherwise.
std::string numeroCanonico(std::string_view texto, char separador, char milhar, bool aceitaExpoente)
{
    texto = semBrancos(texto);
    std::string out;
    size_t i = 0;
    if (i < texto.size() && (texto[i] == '+' || texto[i] == '-')) {
        if (texto[i] == '-') out.push_back('-');
        ++i;
    }
    size_t digitos = 0;
    if (!parteInteira(texto, i, milhar == separador ? 0 : milhar, out, digitos)) return {};
    if (i < texto.size() && texto[i] == separador) {
        out.push_back('.');
        for (++i; i < texto.size() && ehDigito(texto[i]); ++i, ++digitos) out.push_back(texto[i]);
    }
    if (digitos == 0) return {};
    if (aceitaExpoente && i < texto.size() && (texto[i] == 'e' || texto[i] == 'E')) {
        out.push_back('e');
        ++i;
        if (i < texto.size() && (texto[i] == '+' || texto[i] == '-')) out.push_back(texto[i++]);
        size_t digitosExpoente = 0;
        for (; i < texto.size() && ehDigito(texto[i]); ++i, ++digitosExpoente) out.push_back(texto[i]);
        if (digitosExpoente == 0) return {};
    }
    return i == texto.size() ? out : std::string();
}

std::string doisDigitos(int v) { return v < 10 ? "0" + std::to_string(v) : std::to_string(v); }

}  // namespace

FormatSettings FormatoBrasileiro() { return FormatSettings{',', '.', '/', ':'}; }

std::string FormatFloat(std::string_view formato, double valor, FormatSettings definicoes)
{
    if (formato.empty() || !std::isfinite(valor)) return FloatToStr(valor, definicoes);
    return formata(
        formato, valor < 0, [valor](int casas) { return fixoDeDouble(valor, casas); }, definicoes);
}

std::string FormatDecimal(std::string_view formato, const Decimal& valor, FormatSettings definicoes)
{
    if (formato.empty()) {
        std::string texto = valor.toString();
        if (const size_t ponto = texto.find('.'); ponto != std::string::npos)
            texto[ponto] = definicoes.DecimalSeparator;
        return texto;
    }
    return formata(
        formato, valor.isNegative(), [&valor](int casas) { return fixoDeDecimal(valor, casas); }, definicoes);
}

std::string FloatToStr(double valor, FormatSettings definicoes)
{
    if (std::isnan(valor)) return "NAN";
    if (std::isinf(valor)) return valor < 0 ? "-INF" : "INF";
    if (valor == 0.0) return "0";
    std::string digitos;
    int expoente = 0;
    digitosSignificativos(valor, 15, digitos, expoente);
    while (digitos.size() > 1 && digitos.back() == '0') digitos.pop_back();
    std::string out = valor < 0 ? "-" : "";
    if (expoente < -4 || expoente >= 15) {
        out += digitos.substr(0, 1);
        if (digitos.size() > 1) out += definicoes.DecimalSeparator + digitos.substr(1);
        return out + expoenteTexto(expoente);
    }
    if (expoente < 0) {
        return out + "0" + definicoes.DecimalSeparator + std::string(static_cast<size_t>(-expoente - 1), '0') + digitos;
    }
    const auto ponto = static_cast<size_t>(expoente) + 1;
    if (digitos.size() <= ponto) return out + digitos + std::string(ponto - digitos.size(), '0');
    return out + digitos.substr(0, ponto) + definicoes.DecimalSeparator + digitos.substr(ponto);
}

std::string FormatDateTime(std::string_view formato, const DateTime& valor, FormatSettings definicoes)
{
    const int ano = valor.date.year();
    const int mes = valor.date.month();
    const int dia = valor.date.day();
    const Time& t = valor.time;
    std::string out;
    bool depoisDaHora = false;
    for (size_t i = 0; i < formato.size();) {
        const char c = formato[i];
        const char minuscula = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
        size_t n = 1;
        while (i + n < formato.size() &&
               (formato[i + n] == minuscula || formato[i + n] == static_cast<char>(minuscula - 32)))
            ++n;
        if (c == '\'' || c == '"') {
            const size_t fim = formato.find(c, i + 1);
            const size_t ate = fim == std::string_view::npos ? formato.size() : fim;
            out.append(formato.substr(i + 1, ate - i - 1));
            i = ate + 1;
            continue;
        }
        switch (minuscula) {
        case 'y':
            out += n <= 2 ? doisDigitos(ano % 100) : PreencheZeros(4, std::to_string(ano));
            depoisDaHora = false;
            break;
        case 'm':
            if (depoisDaHora)
                out += n >= 2 ? doisDigitos(t.minute()) : std::to_string(t.minute());
            else
                out += n >= 2 ? doisDigitos(mes) : std::to_string(mes);
            depoisDaHora = false;
            break;
        case 'd':
            out += n >= 2 ? doisDigitos(dia) : std::to_string(dia);
            depoisDaHora = false;
            break;
        case 'h':
            out += n >= 2 ? doisDigitos(t.hour()) : std::to_string(t.hour());
            depoisDaHora = true;
            break;
        case 'n':
            out += n >= 2 ? doisDigitos(t.minute()) : std::to_string(t.minute());
            depoisDaHora = false;
            break;
        case 's':
            out += n >= 2 ? doisDigitos(t.second()) : std::to_string(t.second());
            depoisDaHora = false;
            break;
        case 'z': {
            const int ms = t.fraction() / 10;
            out += n >= 3 ? PreencheZeros(3, std::to_string(ms)) : std::to_string(ms);
            depoisDaHora = false;
            break;
        }
        case '/':
            out.append(n, definicoes.DateSeparator);
            break;
        case ':':
            out.append(n, definicoes.TimeSeparator);
            break;
        default:
            out.append(formato.substr(i, n));
            break;
        }
        i += n;
    }
    return out;
}

std::string FormatDateTime(std::string_view formato, const Date& valor, FormatSettings definicoes)
{
    return FormatDateTime(formato, DateTime{valor, Time()}, definicoes);
}

bool TryStrToFloat(std::string_view texto, double& saida, FormatSettings definicoes)
{
    const std::string canonico = numeroCanonico(texto, definicoes.DecimalSeparator, 0, true);
    if (canonico.empty()) return false;
    double v = 0.0;
    const auto res = std::from_chars(canonico.data(), canonico.data() + canonico.size(), v);
    if (res.ec != std::errc() || res.ptr != canonico.data() + canonico.size()) return false;
    saida = v;
    return true;
}

bool TryLeDoubleDoC(std::string_view texto, double& saida)
{
    texto = semBrancos(texto);
    if (!texto.empty() && texto.front() == '+') {
        texto.remove_prefix(1);
        if (!texto.empty() && (texto.front() == '+' || texto.front() == '-')) return false;
    }
    double v = 0.0;
    const auto res = std::from_chars(texto.data(), texto.data() + texto.size(), v);
    if (res.ec != std::errc() || res.ptr != texto.data() + texto.size()) return false;
    saida = v;
    return true;
}

double StrToFloat(std::string_view texto, FormatSettings definicoes)
{
    double v = 0.0;
    if (!TryStrToFloat(texto, v, definicoes)) throw ErroConversao::Flutuante(texto);
    return v;
}

Decimal StrToDecimal(std::string_view texto, FormatSettings definicoes)
{
    const std::string canonico = numeroCanonico(texto, definicoes.DecimalSeparator, 0, false);
    Decimal d;
    if (canonico.empty() || !Decimal::tryParse(canonico, d)) throw ErroConversao::Flutuante(texto);
    return d;
}

bool TryTextoParaValor(std::string_view texto, Decimal& saida, FormatSettings definicoes)
{
    const std::string canonico =
        numeroCanonico(texto, definicoes.DecimalSeparator, definicoes.ThousandSeparator, false);
    return !canonico.empty() && Decimal::tryParse(canonico, saida);
}

Decimal TextoParaValor(std::string_view texto, FormatSettings definicoes)
{
    Decimal d;
    if (!TryTextoParaValor(texto, d, definicoes)) throw ErroConversao::Flutuante(texto);
    return d;
}

bool TryStrToInt64(std::string_view texto, std::int64_t& saida)
{
    std::string_view t = semBrancos(texto);
    if (!t.empty() && t.front() == '+') {
        t.remove_prefix(1);
        if (!t.empty() && t.front() == '-') return false;
    }
    if (t.empty()) return false;
    std::int64_t v = 0;
    const auto res = std::from_chars(t.data(), t.data() + t.size(), v);
    if (res.ec != std::errc() || res.ptr != t.data() + t.size()) return false;
    saida = v;
    return true;
}

std::int64_t StrToInt64(std::string_view texto)
{
    std::int64_t v = 0;
    if (!TryStrToInt64(texto, v)) throw ErroConversao::Inteiro(texto);
    return v;
}

bool TryStrToInt(std::string_view texto, int& saida)
{
    std::int64_t v = 0;
    if (!TryStrToInt64(texto, v) || v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        return false;
    saida = static_cast<int>(v);
    return true;
}

int StrToInt(std::string_view texto)
{
    int v = 0;
    if (!TryStrToInt(texto, v)) throw ErroConversao::Inteiro(texto);
    return v;
}

int StrToIntDef(std::string_view texto, int padrao)
{
    int v = 0;
    return TryStrToInt(texto, v) ? v : padrao;
}

}  // namespace audesp
