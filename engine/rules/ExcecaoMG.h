#pragma once

#include <string_view>

namespace audesp {

// The setting CnpjExcecaoMG: the CNPJ, as stored in CADCLI.CGC (punctuation included), of the one MG
// entity that keeps its own funding-source rules up to the exercise 2017. It is a suite parameter of
// the installation's database (table CONFIG_KOVA, module "CONTAS", parameter "CNPJ_EXCECAO_MG");
// no row, or an empty value, means no entity is excepted.
inline constexpr std::string_view ModuloCnpjExcecaoMG = "CONTAS";
inline constexpr std::string_view ParametroCnpjExcecaoMG = "CNPJ_EXCECAO_MG";

// Whether the client's CNPJ `cgc` is the excepted entity in the exercise `ano`: exactly the setting
// (which is not empty) and the exercise 2017 or earlier.
inline bool EntidadeExcecaoMG(std::string_view cgc, std::string_view cnpjExcecao, int ano)
{
    return !cnpjExcecao.empty() && cgc == cnpjExcecao && ano <= 2017;
}

}  // namespace audesp
