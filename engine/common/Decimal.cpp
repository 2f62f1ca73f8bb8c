#include "common/Decimal.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace audesp {

namespace {

constexpr __int128 limite()
{
    // 10^32: comfortably inside the 128-bit range, so one addition never wraps.
    __int128 v = 1;
    for (int i = 0; i < 32; ++i) v *= 10;
    return v;
}

[[noreturn]] void foraDaFaixa() { throw std::overflow_error("Valor decimal fora da faixa"); }

void verificaFaixa(__int128 v)
{
    if (v > limite() || v < -limite()) foraDaFaixa();
}

// Products and sums that would wrap the 128-bit integer are range errors, never a wrapped value.
__int128 vezes(__int128 a, __int128 b)
{
    __int128 r;
    if (__builtin_mul_overflow(a, b, &r)) foraDaFaixa();
    return r;
}

__int128 mais(__int128 a, __int128 b)
{
    __int128 r;
    if (__builtin_add_overflow(a, b, &r)) foraDaFaixa();
    return r;
}

// The powers of ten that fit in 128 bits.
constexpr std::array<__int128, 39> PotenciasDeDez = [] {
    std::array<__int128, 39> p{};
    p[0] = 1;
    for (std::size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10;
    return p;
}();

// Writes `m` with `casas` decimals so that the text ends just before `fim`, and returns where it
// begins. Called with a 64-bit `m` whenever it fits: a 128-bit division is a library call per digit.
template <class Inteiro>
char* escreveComCasas(Inteiro m, int casas, char* fim)
{
    char* p = fim;
    for (int i = 0; i < casas; ++i) {
        *--p = static_cast<char>('0' + static_cast<int>(m % 10));
        m /= 10;
    }
    if (casas > 0) *--p = '.';
    do {
        *--p = static_cast<char>('0' + static_cast<int>(m % 10));
        m /= 10;
    } while (m != 0);
    return p;
}

// The text of v with `casas` decimals (0..38): a minus sign when negative, a zero before the point.
std::string textoComCasas(__int128 v, int casas)
{
    const bool negativo = v < 0;
    const unsigned __int128 m = negativo ? -static_cast<unsigned __int128>(v) : static_cast<unsigned __int128>(v);
    char buf[84];  // 39 digits, as many leading zeros as decimals, the point and the sign
    char* const fim = buf + sizeof buf;
    char* p = m <= std::numeric_limits<std::uint64_t>::max()
                  ? escreveComCasas(static_cast<std::uint64_t>(m), casas, fim)
                  : escreveComCasas(m, casas, fim);
    if (negativo) *--p = '-';
    return std::string(p, fim);
}

bool cabeEm64Bits(__int128 n)
{
    return n >= std::numeric_limits<std::int64_t>::min() && n <= std::numeric_limits<std::int64_t>::max();
}

// The units as text without the trailing zeros of the decimals (nor the point of a whole number).
template <class Inteiro>
std::string textoSemZerosFinais(Inteiro unidades)
{
    int casas = Decimal::Casas;
    while (casas > 0 && unidades % 10 == 0) {
        unidades /= 10;
        --casas;
    }
    return textoComCasas(unidades, casas);
}

// n / d rounded with the rule, d a power of ten above 1; done in 64 bits whenever n and d fit.
template <class Inteiro>
Inteiro divideComRegra(Inteiro n, Inteiro d, Arredondamento regra)
{
    Inteiro q = n / d;
    const Inteiro r = n % d;
    if (r == 0 || regra == Arredondamento::Truncar) return q;
    const Inteiro absR = r < 0 ? -r : r;
    // absR against what is left of d, not 2 * absR against d: the double may not fit for k = 38.
    const Inteiro resto = d - absR;
    const int sinal = n < 0 ? -1 : 1;
    bool sobe = false;
    if (absR > resto)
        sobe = true;
    else if (absR == resto)
        sobe = (regra == Arredondamento::MeioParaCima) || (q % 2 != 0);
    if (sobe) q += sinal;
    return q;
}

}  // namespace

__int128 potenciaDeDez(int k)
{
    if (k < 0 || k > 38) throw std::out_of_range("Potência de dez fora da faixa");
    return PotenciasDeDez[static_cast<std::size_t>(k)];
}

__int128 dividePorPotenciaDeDez(__int128 n, int k, Arredondamento regra)
{
    if (k < 0) throw std::out_of_range("Potência de dez fora da faixa");
    if (k == 0) return n;
    // Every 128-bit value is below half of 10^39: a larger divisor rounds it to zero by any rule.
    if (k > 38) return 0;
    if (k <= 18 && cabeEm64Bits(n))
        return divideComRegra<std::int64_t>(static_cast<std::int64_t>(n),
                                            static_cast<std::int64_t>(PotenciasDeDez[static_cast<std::size_t>(k)]),
                                            regra);
    return divideComRegra<__int128>(n, PotenciasDeDez[static_cast<std::size_t>(k)], regra);
}

Decimal Decimal::fromScaled(__int128 mantissa, int escala, Arredondamento regra)
{
    // What the database hands over: a 64-bit mantissa of scale 0..6, whose units fit without a check.
    if (escala >= 0 && escala <= Casas && cabeEm64Bits(mantissa))
        return fromUnits(mantissa * PotenciasDeDez[static_cast<std::size_t>(Casas - escala)]);
    __int128 v;
    if (escala < 0) {
        // A negative scale multiplies (Firebird never uses it, but stay exact).
        if (mantissa == 0) return Decimal();
        if (-escala > 38) foraDaFaixa();
        v = vezes(vezes(mantissa, potenciaDeDez(-escala)), fator());
    } else if (escala <= Casas) {
        v = vezes(mantissa, potenciaDeDez(Casas - escala));
    } else {
        v = dividePorPotenciaDeDez(mantissa, escala - Casas, regra);
    }
    verificaFaixa(v);
    return fromUnits(v);
}

bool Decimal::tryParse(std::string_view t, Decimal& saida)
{
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
    if (t.empty()) return false;
    bool negativo = false;
    if (t.front() == '-' || t.front() == '+') {
        negativo = t.front() == '-';
        t.remove_prefix(1);
    }
    __int128 mantissa = 0;
    int escala = 0;
    bool viuSeparador = false;
    bool viuDigito = false;
    int digitosSignificativos = 0;
    for (char c : t) {
        if (c >= '0' && c <= '9') {
            viuDigito = true;
            if (mantissa != 0 || c != '0') ++digitosSignificativos;
            if (digitosSignificativos > 36) return false;
            mantissa = mantissa * 10 + (c - '0');
            if (viuSeparador) ++escala;
        } else if ((c == '.' || c == ',') && !viuSeparador) {
            viuSeparador = true;
        } else {
            return false;
        }
    }
    if (!viuDigito) return false;
    try {
        saida = fromScaled(negativo ? -mantissa : mantissa, escala);
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

Decimal Decimal::parse(std::string_view texto)
{
    Decimal d;
    if (!tryParse(texto, d)) throw std::invalid_argument("'" + std::string(texto) + "' não é um valor numérico válido");
    return d;
}

Decimal Decimal::fromDouble(double valor, int casas)
{
    if (!std::isfinite(valor)) throw std::invalid_argument("Valor não numérico");
    casas = std::clamp(casas, 0, Casas);
    char buf[400];  // the widest double in fixed notation with six decimals fits
    const auto fim = std::to_chars(buf, buf + sizeof buf, valor, std::chars_format::fixed, casas);
    if (fim.ec != std::errc()) throw std::invalid_argument("Valor não numérico");
    return parse(std::string_view(buf, static_cast<std::size_t>(fim.ptr - buf)));
}

__int128 Decimal::toScaled(int escala, Arredondamento regra) const
{
    if (escala >= Casas) {
        if (unidades_ == 0) return 0;
        if (escala - Casas > 38) foraDaFaixa();
        return vezes(unidades_, potenciaDeDez(escala - Casas));
    }
    return dividePorPotenciaDeDez(unidades_, Casas - escala, regra);
}

double Decimal::toDouble() const
{
    const std::string texto = toString();
    double valor = 0.0;
    std::from_chars(texto.data(), texto.data() + texto.size(), valor);
    return valor;
}

std::int64_t Decimal::toInt64(Arredondamento regra) const
{
    const __int128 v = dividePorPotenciaDeDez(unidades_, Casas, regra);
    if (v > std::numeric_limits<std::int64_t>::max() || v < std::numeric_limits<std::int64_t>::min())
        throw std::overflow_error("Valor decimal fora da faixa de um inteiro");
    return static_cast<std::int64_t>(v);
}

Decimal Decimal::round(int casas, Arredondamento regra) const
{
    if (casas >= Casas) return *this;
    casas = std::max(casas, 0);
    const __int128 v = dividePorPotenciaDeDez(unidades_, Casas - casas, regra);
    return fromUnits(v * potenciaDeDez(Casas - casas));
}

Decimal Decimal::multiply(const Decimal& outro, Arredondamento regra) const
{
    // Split one factor to keep the intermediate product inside 128 bits.
    const __int128 a = unidades_;
    const __int128 b = outro.unidades_;
    const __int128 alto = b / fator();
    const __int128 baixo = b % fator();
    __int128 v = vezes(a, alto);
    verificaFaixa(v);
    v = mais(v, dividePorPotenciaDeDez(vezes(a, baixo), Casas, regra));
    verificaFaixa(v);
    return fromUnits(v);
}

Decimal Decimal::divide(const Decimal& outro, Arredondamento regra) const
{
    if (outro.unidades_ == 0) throw std::domain_error("Divisão por zero");
    const __int128 num = vezes(unidades_, fator());
    const __int128 den = outro.unidades_;
    __int128 q = num / den;
    const __int128 r = num % den;
    if (r != 0 && regra != Arredondamento::Truncar) {
        const __int128 absR = r < 0 ? -r : r;
        const __int128 absD = den < 0 ? -den : den;
        const int sinal = ((num < 0) != (den < 0)) ? -1 : 1;
        const __int128 dobro = absR * 2;
        bool sobe = dobro > absD;
        if (dobro == absD) sobe = regra == Arredondamento::MeioParaCima || q % 2 != 0;
        if (sobe) q += sinal;
    }
    verificaFaixa(q);
    return fromUnits(q);
}

std::string Decimal::toString(int casas) const
{
    casas = std::clamp(casas, 0, 18);
    // Past the six held decimals only zeros follow: no need to scale (and risk the 128-bit range).
    if (casas > Casas) return toString(Casas) + std::string(static_cast<std::size_t>(casas - Casas), '0');
    return textoComCasas(toScaled(casas, Arredondamento::MeioPar), casas);
}

std::string Decimal::toString() const
{
    return cabeEm64Bits(unidades_) ? textoSemZerosFinais<std::int64_t>(static_cast<std::int64_t>(unidades_))
                                   : textoSemZerosFinais<__int128>(unidades_);
}

Decimal& Decimal::operator+=(const Decimal& o)
{
    const __int128 r = mais(unidades_, o.unidades_);
    verificaFaixa(r);
    unidades_ = r;
    return *this;
}

Decimal& Decimal::operator-=(const Decimal& o)
{
    __int128 r;
    if (__builtin_sub_overflow(unidades_, o.unidades_, &r)) foraDaFaixa();
    verificaFaixa(r);
    unidades_ = r;
    return *this;
}

}  // namespace audesp
