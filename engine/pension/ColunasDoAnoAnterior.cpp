/*
 * Compares the columns a copy will read with the catalogue of the database it reads from, and
 * words the refusal from the resulting list.
 */
#include "pension/ColunasDoAnoAnterior.h"

#include <algorithm>

#include "common/Texto.h"
#include "data/Valores.h"

namespace audesp {

std::vector<std::string> ColunasQueFaltam(db::Connection& banco, std::span<const ColunasLidas> lidas)
{
    std::vector<std::string> faltam;
    for (const ColunasLidas& t : lidas) {
        std::vector<std::string> existentes;
        // The catalogue pads names with blanks, so without TRIM the exact comparison below would
        // match nothing.
        for (const auto& linha :
             banco
                 .query("SELECT TRIM(RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = :TABELA",
                        db::Params{{"TABELA", std::string(t.tabela)}})
                 .rows)
            existentes.push_back(data::textoDe(linha[0]));
        // A table with no catalogue rows does not exist, so it is reported once by its name, not
        // once for each of its columns.
        if (existentes.empty()) {
            faltam.emplace_back(t.tabela);
            continue;
        }
        for (const std::string& coluna : t.colunas)
            if (std::find(existentes.begin(), existentes.end(), coluna) == existentes.end())
                faltam.push_back(std::string(t.tabela) + "." + coluna);
    }
    return faltam;
}

std::string BancoAnteriorDesatualizado(const std::vector<std::string>& faltam)
{
    std::string lista;
    // The separator precedes each entry but the first: "T.A, T.B".
    for (const std::string& f : faltam) lista += (lista.empty() ? "" : ", ") + f;
    return "Banco do exercício anterior não esta atualizado!!!" + QuebraLinha() +
           "Faltam no banco do exercício anterior: " + lista + ".";
}

}  // namespace audesp
