#pragma once

#include <cstdint>
#include <string>

namespace audesp::db {
class Connection;
class Dataset;
}  // namespace audesp::db

namespace audesp {

// The filter fields of the fund lookup, as typed (blank: no condition).
struct FiltroFundos {
    std::string entidade;
    std::string nome;  // contained in NOMEFUNDO, case as typed
    std::string cnpj;  // equal to CNPJ; only the mask's punctuation adds no condition
};

// The filter fields of the movement lookup.
struct FiltroMovimentos {
    std::string entidade;
    std::string nome;
    std::string mes;  // "01" to "12"
};

// Opens the lookup's dataset (on the main connection it is attached to) with the conditions of the
// filled fields, every typed value a bound parameter: the funds (CODFI, EMPRESA, CNPJ, NOMEFUNDO,
// COD_TCE) by name; the movements (CODMOV, MES, EMPRESA, CODFI, NOMEFUNDO) by fund name, then month
// descending. Throws db::DbError.
void PesquisaFundos(db::Dataset& ds, const FiltroFundos& filtro);
void PesquisaMovimentos(db::Dataset& ds, const FiltroMovimentos& filtro);
// Whether TABEMPRESA holds the entity. Throws db::DbError.
bool EntidadeExiste(db::Connection& conexao, std::int64_t empresa);

}  // namespace audesp
