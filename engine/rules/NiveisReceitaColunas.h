#pragma once

#include <string_view>

namespace audesp {

// The number of levels of the revenue code (7 to 11) for the client's state, the revenue state and
// the exercise, from colunas_niveis_receita: what the balances-matrix pieces need of the revenue
// code's structure. Throws ErroConversao when the exercise is no integer.
int NiveisReceitaColunas(std::string_view estado, std::string_view ufReceita, std::string_view exercicio);

} // namespace audesp
