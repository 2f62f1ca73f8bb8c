#pragma once

#include <memory>
#include <string>

#include "dbclient/TClientDataSet.h"

namespace audesp {

// A lookup window's dataset: its name and the query it opens when the caller set none.
struct Pesquisa {
    const char* conjunto;
    const char* comandoPadrao;
};

// The entities: EMPRESA and NOME.
inline constexpr Pesquisa PesquisaEmpresa{"cdsLocEmpresa", "SELECT EMPRESA, NOME FROM TABEMPRESA ORDER BY EMPRESA"};
// The resource links: VINGRUPO, VINCODIGO and the link's name VINCODIGONOME.
inline constexpr Pesquisa PesquisaVinculo{
    "cdsLocVinculo", "SELECT VINGRUPO, VINCODIGO, VINCODIGONOME FROM VINCODIGO ORDER BY VINGRUPO, VINCODIGO"};
// The bank and cash accounts: CONTA and its description NOME_COMPLETO (the short name RECUR when
// the account has no full name).
inline constexpr Pesquisa PesquisaConta{
    "cdsLocDescon", "SELECT CONTA, COALESCE(NOME_COMPLETO, RECUR) AS NOME_COMPLETO FROM DESCON ORDER BY CONTA"};

// The dataset of a lookup on the main connection of TDM, with the entity context of the program's
// client datasets. Throws std::logic_error when TDM was not created.
std::unique_ptr<db::TClientDataSet> CriaConjuntoDePesquisa(const Pesquisa& pesquisa);

// Opens the dataset when it is closed, with the lookup's default query when the caller set no
// command text. Throws db::DbError.
void AbreConjuntoDePesquisa(db::TClientDataSet& conjunto, const Pesquisa& pesquisa);

}  // namespace audesp
