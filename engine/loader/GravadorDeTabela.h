#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "dbclient/Connection.h"

namespace audesp::carga {

class GravadorDeTabela;

// Hashing of column names that a string_view can look up without a copy.
struct HashDeNome {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// The row being loaded into a table: one value per column of the table (NULL until written), and
// the working fields its map declares (values the walk reads that are no column).
class LinhaCarga {
public:
    LinhaCarga(const GravadorDeTabela& gravador, std::span<const std::string_view> camposDeTrabalho = {});

    // Writes a column or a working field. Throws ErroCarga naming the table when it has no such
    // column (the row is unchanged).
    void define(std::string_view coluna, db::Value valor);
    // The value of a column or working field; NULL for one never written or not there.
    const db::Value& valor(std::string_view coluna) const;
    // The value as text ("" for NULL).
    std::string texto(std::string_view coluna) const;

    const GravadorDeTabela& gravador() const { return *gravador_; }
    const std::vector<db::Value>& valores() const { return valores_; }

private:
    const GravadorDeTabela* gravador_;
    std::vector<db::Value> valores_;
    std::vector<std::pair<std::string_view, db::Value>> campos_;
};

// One prepared INSERT of every (non-computed) column of a table, executed once per loaded row
// inside the transaction active on the connection. The table name is the program's own; the values
// are bound.
class GravadorDeTabela {
public:
    // Reads the table's columns from the database's catalogue. Throws ErroCarga when the database
    // has no such table, db::DbError when the catalogue cannot be read.
    GravadorDeTabela(db::Connection& conexao, std::string tabela);

    const std::string& tabela() const { return tabela_; }
    const std::vector<std::string>& colunas() const { return colunas_; }
    // The index of a column, or -1.
    int indice(std::string_view coluna) const;

    // Inserts the row. Throws db::DbError when the database refuses it.
    void grava(const LinhaCarga& linha);

private:
    db::Connection& conexao_;
    std::string tabela_;
    std::vector<std::string> colunas_;
    std::unordered_map<std::string, int, HashDeNome, std::equal_to<>> indices_;
    db::Statement insert_;
};

}  // namespace audesp::carga
