#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace audesp {

// How a value is brought to fewer decimals.
enum class Arredondamento {
    MeioPar,       // half to even (banker's rounding)
    MeioParaCima,  // half away from zero
    Truncar,       // toward zero
};

// Exact fixed-point amount with six decimals, held in a 128-bit integer.
//
// Money never passes through binary floating point: Firebird NUMERIC/DECIMAL values of scale up to 6
// convert exactly; a value of larger scale is rounded half to even on the way in.
// Addition, subtraction and comparison are exact. Multiplication and division round at the call,
// with the rule the caller names.
//
// Throws std::invalid_argument for a text that is not a number and std::overflow_error when a result
// leaves the range of +-10^26 (no step ever wraps the 128-bit integer into a wrong value); a failed
// operation leaves its operands unchanged. There is no constructor from double and no implicit
// conversion to it; `fromDouble` and `toDouble` say so at the call.
class Decimal {
public:
    static constexpr int Casas = 6;

    constexpr Decimal() = default;
    constexpr Decimal(int inteiro) : unidades_(static_cast<__int128>(inteiro) * fator()) {}
    constexpr Decimal(std::int64_t inteiro) : unidades_(static_cast<__int128>(inteiro) * fator()) {}

    // The value mantissa * 10^-escala, as Firebird stores a scaled integer. Throws std::overflow_error
    // when the value is out of range.
    static Decimal fromScaled(__int128 mantissa, int escala, Arredondamento regra = Arredondamento::MeioPar);
    // Plain decimal text: optional sign, digits, optional point or comma and decimals.
    static Decimal parse(std::string_view texto);
    // True and the value in `saida` when the text is a number in range; false otherwise (`saida` unchanged).
    static bool tryParse(std::string_view texto, Decimal& saida);
    static Decimal fromDouble(double valor, int casas = Casas);

    // The mantissa at the given scale (0..18), rounded with the rule. Throws std::overflow_error when
    // it does not fit in 128 bits.
    __int128 toScaled(int escala, Arredondamento regra = Arredondamento::MeioPar) const;
    double toDouble() const;
    std::int64_t toInt64(Arredondamento regra = Arredondamento::Truncar) const;

    Decimal round(int casas, Arredondamento regra = Arredondamento::MeioPar) const;
    Decimal abs() const { return unidades_ < 0 ? negate() : *this; }
    Decimal negate() const { return fromUnits(-unidades_); }
    bool isZero() const { return unidades_ == 0; }
    bool isNegative() const { return unidades_ < 0; }
    int sign() const { return unidades_ > 0 ? 1 : (unidades_ < 0 ? -1 : 0); }

    Decimal multiply(const Decimal& outro, Arredondamento regra = Arredondamento::MeioPar) const;
    Decimal divide(const Decimal& outro, Arredondamento regra = Arredondamento::MeioPar) const;

    // Point as the decimal separator, no thousands separator; exactly `casas` decimals.
    std::string toString(int casas) const;
    // Shortest exact text: no trailing zeros in the decimals, no point for a whole number.
    std::string toString() const;

    Decimal operator-() const { return negate(); }
    Decimal& operator+=(const Decimal& o);
    Decimal& operator-=(const Decimal& o);
    friend Decimal operator+(Decimal a, const Decimal& b) { return a += b; }
    friend Decimal operator-(Decimal a, const Decimal& b) { return a -= b; }
    friend bool operator==(const Decimal&, const Decimal&) = default;
    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) { return a.unidades_ <=> b.unidades_; }

    __int128 units() const { return unidades_; }
    static Decimal fromUnits(__int128 unidades)
    {
        Decimal d;
        d.unidades_ = unidades;
        return d;
    }

private:
    static constexpr __int128 fator() { return 1000000; }
    __int128 unidades_ = 0;
};

// Divides n by 10^k with the rounding rule; any k from 0 (a k past 38 gives 0).
__int128 dividePorPotenciaDeDez(__int128 n, int k, Arredondamento regra);
__int128 potenciaDeDez(int k);

}  // namespace audesp
