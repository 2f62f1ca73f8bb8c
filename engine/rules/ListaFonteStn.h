#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace audesp {

// The federal funding-source lists of the exercise years (data files fonte_stn, fonte_stn_grupos
// and fonte_stn_complementos of rules/dados).

// One code of a year's list: "g.bbb.dddd" (2019 to 2021) or "g.bbb" (2022 on), its name (the base
// name with the group's suffix; empty when the data has no base name) and its purpose text (empty
// when the data has none). `validado` is false for the codes written to the table but refused by
// the validation of STN codes.
struct CodigoFonteStn {
    std::string codigo;
    std::string nome;
    std::string funcao;
    bool validado = true;
};

// The list of the year, group by group (1, 2, 9), each group in the ascending order of its base
// codes; empty before 2019. Throws std::invalid_argument for malformed data.
std::vector<CodigoFonteStn> ListaFonteStn(int ano);

// The codes of the year's list that the validation accepts, without their points (1.001.0000 is
// 10010000), read once per year. Empty before 2019.
const std::set<std::int64_t>& CodigosStnValidados(int ano);

// The complement codes accepted in the year: every code whose first year is the year or earlier.
const std::set<std::int64_t>& ComplementosStn(int ano);

}  // namespace audesp
