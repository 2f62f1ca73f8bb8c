#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace audesp {

// The compact form in which the data files of rules/dados write their code lists, and its expansion.
//
// A list text holds items separated by ",": a code ("116", "0.1.05.000015"), a range whose two ends
// differ only in the trailing digits of the first ("111-117", "0211-0215", "0.1.14.000008-000014";
// every code between them, written with the width of the first end), or "@NAME", the codes of the
// named list NAME of the table fontes_listas. Blanks around an item do not count.
//
// The table fontes_listas (columns LISTA, INICIAIS, FONTES, DETALHES) declares the named lists; a
// list may take several rows, and each row adds every code made of a leading digit of INICIAIS, a
// source of FONTES and a detail of DETALHES written one after the other (an empty column adds
// nothing to the code), so "1, 2" x "116" x "0000, 0040" gives 11160000, 11160040, 21160000 and
// 21160040.

// The codes of a list text as written, in their order. Throws std::invalid_argument for a malformed
// item or range and for an unknown list name.
std::vector<std::string> ExpandeCodigos(std::string_view lista);

// The values of a list text: every code read as an integer. Throws std::invalid_argument as
// ExpandeCodigos does and for a code that is not an integer.
std::set<std::int64_t> ValoresDaLista(std::string_view lista);

// The same, read once per list text and kept for the program's lifetime.
const std::set<std::int64_t>& ValoresDaListaGuardados(std::string_view lista);

// The codes of the named list NAME (the rows of fontes_listas). Throws std::invalid_argument for a
// name without rows.
std::vector<std::string> CodigosDaListaNomeada(std::string_view nome);

// Whether the year lies in the range of a data row: DESDE and ATE, an empty one meaning "any".
// Throws ErroConversao for a column that is not a year.
bool AnoNoIntervalo(int ano, std::string_view desde, std::string_view ate);

}  // namespace audesp
