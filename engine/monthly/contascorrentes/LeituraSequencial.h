#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "common/Decimal.h"
#include "dbclient/Connection.h"

namespace audesp::contascorrentes {

// The rows of one query, read once from the first to the last: the grouped sums of the diary, the
// check lists and the stored rows of the current-account builders. The rows are fetched when the
// query opens (so their count is known before the first one is read). Columns are found by name
// (case-insensitive, the alias as the query gives it). A NULL reads as an empty text, a zero amount
// or no key value.
//
// Throws db::DbError when the query fails (with the server's text and the SQL), and db::DbError
// (Usage) for a column the result does not have or a read with no current row.
class LeituraSequencial {
public:
    LeituraSequencial(db::Connection& conexao, std::string_view sql, const db::Params& parametros);
    // The rows of a result at hand.
    explicit LeituraSequencial(db::QueryResult resultado);

    std::size_t quantidade() const { return resultado_.rows.size(); }
    // Moves to the next row (the first call gives the first row); false once the rows are over.
    bool proxima();
    // Back before the first row.
    void reinicia() { atual_ = 0; }
    // The number of the current row, from 1.
    std::size_t numero() const { return atual_; }
    bool temColuna(std::string_view coluna) const;
    // The name of the result's column `i` (from 0) as the query gives it; the number of columns.
    const std::string& nomeDaColuna(std::size_t i) const { return resultado_.columns.at(i).name; }
    std::size_t colunas() const { return resultado_.columns.size(); }
    // Keeps only the rows whose `coluna` `aceita`, in their order; before the first read only.
    void retem(std::string_view coluna, const std::function<bool(const db::Value&)>& aceita);

    const db::Value& valor(std::string_view coluna) const;
    bool nulo(std::string_view coluna) const { return db::isNull(valor(coluna)); }
    std::string texto(std::string_view coluna) const;
    Decimal decimal(std::string_view coluna) const;
    // The column as a key value: its text, or none for NULL.
    std::optional<std::string> chave(std::string_view coluna) const;

private:
    std::size_t indice(std::string_view coluna) const;

    // Looked up by the name as given first (the builders name columns in capitals, as the results
    // give them), so that a read makes no copy of the name.
    struct HashDoNome {
        using is_transparent = void;
        std::size_t operator()(std::string_view nome) const { return std::hash<std::string_view>{}(nome); }
    };
    db::QueryResult resultado_;
    std::unordered_map<std::string, std::size_t, HashDoNome, std::equal_to<>> colunas_;
    std::size_t atual_ = 0;
};

}  // namespace audesp::contascorrentes
