#pragma once

#include <string_view>

namespace audesp {

// The legal-basis groups of the direct-contracting document: the law and article a basis belongs to.
// Each group is of one of the two kinds of direct contracting.
inline constexpr std::string_view GrupoLei8666Art24 = "FundamentoLei8666_Art24";
inline constexpr std::string_view GrupoLei8666Art25 = "FundamentoLei8666_Art25";
inline constexpr std::string_view GrupoLei13303Art29 = "FundamentoLei13303_Art29";
inline constexpr std::string_view GrupoLei13303Art30 = "FundamentoLei13303_Art30";
inline constexpr std::string_view GrupoLei14133Art74 = "FundamentoLei14133_Art74";
inline constexpr std::string_view GrupoLei14133Art75 = "FundamentoLei14133_Art75";

// A legal basis as the court codes it: its group and its code (digits; empty for a basis the court's
// table does not hold).
struct Fundamento {
    std::string_view grupo;
    std::string_view codigo;
};

// The group and code of a legal basis written as free text ("art. 24, ii, lei 8666/93"): the text's
// letters A to Z lowered and its blanks and control characters dropped at both ends, then compared with
// the table's texts exactly (blanks inside count). A text of no row gives the group of article 24 of
// law 8.666 and an empty code. Pure; throws nothing.
Fundamento FundamentoLegal(std::string_view texto) noexcept;

// Whether the group is one of the non-requirement (inexigibilidade) articles 25, 30 and 74; the others
// are waivers (dispensa).
bool GrupoDeInexigibilidade(std::string_view grupo) noexcept;

}  // namespace audesp
