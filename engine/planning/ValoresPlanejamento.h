#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "common/Decimal.h"
#include "common/Texto.h"
#include "data/Valores.h"
#include "dbclient/Value.h"

namespace audesp::planejamento {

// An amount read from the database or a data packet, exact: NUMERIC as it is, integers and floats
// converted, a text parsed; NULL (a sum without rows) and a blank text are zero. Throws what
// Decimal::parse throws for a text that is no number.
inline Decimal ValorDe(const db::Value& v)
{
    if (const auto* d = std::get_if<Decimal>(&v)) return *d;
    if (const auto* i = std::get_if<std::int64_t>(&v)) return Decimal(*i);
    if (const auto* f = std::get_if<double>(&v)) return Decimal::fromDouble(*f);
    if (const auto* t = std::get_if<std::string>(&v)) return Trim(*t).empty() ? Decimal() : Decimal::parse(Trim(*t));
    return Decimal();
}

// A code column: NULL stays absent.
inline std::optional<int> CodigoDe(const db::Value& v)
{
    if (db::isNull(v)) return std::nullopt;
    return static_cast<int>(data::inteiroDe(v));
}

inline std::string TextoDoCodigo(const std::optional<int>& codigo)
{
    return codigo ? std::to_string(*codigo) : std::string();
}

// Whether the four yearly amounts are all zero.
inline bool TodasZero(const std::array<Decimal, 4>& valores)
{
    return std::all_of(valores.begin(), valores.end(), [](const Decimal& d) { return d.isZero(); });
}

// At most `tamanho` characters, counted in UTF-8 code points.
inline std::string Limita(const std::string& texto, std::size_t tamanho)
{
    std::size_t pontos = 0;
    for (std::size_t i = 0; i < texto.size(); ++i)
        if ((static_cast<unsigned char>(texto[i]) & 0xC0) != 0x80 && ++pontos > tamanho) return texto.substr(0, i);
    return texto;
}

// The rows of a list by their PROGRAMA, each program's in the list's order: a document that writes
// each program's rows looks them up instead of reading the whole list per program. The rows are
// pointed to: the list must outlive the index, unchanged.
template <class Linha>
std::unordered_map<std::string, std::vector<const Linha*>> PorPrograma(const std::vector<Linha>& linhas)
{
    std::unordered_map<std::string, std::vector<const Linha*>> porPrograma;
    for (const Linha& linha : linhas) porPrograma[linha.PROGRAMA].push_back(&linha);
    return porPrograma;
}

// The rows of program `programa` in an index of PorPrograma (none when it has no row).
template <class Linha>
const std::vector<const Linha*>& DoPrograma(const std::unordered_map<std::string, std::vector<const Linha*>>& indice,
                                            const std::string& programa)
{
    static const std::vector<const Linha*> nenhuma;
    const auto i = indice.find(programa);
    return i == indice.end() ? nenhuma : i->second;
}

}  // namespace audesp::planejamento
