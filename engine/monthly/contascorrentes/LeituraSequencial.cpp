/*
 * Walks a query result held in memory with a cursor, atual_, that is 0 before the first row, 1 to
 * n on a row and n + 1 past the end. The typed reads go through valor, which finds the column and
 * then checks the cursor, so a read needs a proxima that returned true. Filtering with retem has
 * to come before that first move.
 */
#include "monthly/contascorrentes/LeituraSequencial.h"

#include <utility>

#include "common/Texto.h"
#include "dbclient/FieldConvert.h"

namespace audesp::contascorrentes {

LeituraSequencial::LeituraSequencial(db::Connection& conexao, std::string_view sql, const db::Params& parametros)
    : LeituraSequencial(conexao.query(sql, parametros))
{
}

LeituraSequencial::LeituraSequencial(db::QueryResult resultado) : resultado_(std::move(resultado))
{
    // The names are keyed in capitals, and emplace keeps the first index when two columns share a
    // name, so a later duplicate cannot be read by name.
    for (std::size_t i = 0; i < resultado_.columns.size(); ++i)
        colunas_.emplace(Maiusculas(resultado_.columns[i].name), i);
}

bool LeituraSequencial::proxima()
{
    if (atual_ >= resultado_.rows.size()) {
        // With 3 rows the cursor goes 0, 1, 2, 3, 4 and stays at 4, so a read after the end throws
        // instead of repeating the last row.
        atual_ = resultado_.rows.size() + 1;
        return false;
    }
    ++atual_;
    return true;
}

void LeituraSequencial::retem(std::string_view coluna, const std::function<bool(const db::Value&)>& aceita)
{
    if (atual_ != 0) throw db::DbError(db::DbError::Category::Usage, "Filtro depois da primeira leitura");
    // Found before any row is tested, so an unknown column throws even on an empty result.
    const std::size_t i = indice(coluna);
    std::erase_if(resultado_.rows, [&](const auto& linha) { return !aceita(linha[i]); });
}

bool LeituraSequencial::temColuna(std::string_view coluna) const
{
    return colunas_.contains(coluna) || colunas_.contains(Maiusculas(coluna));
}

std::size_t LeituraSequencial::indice(std::string_view coluna) const
{
    auto achou = colunas_.find(coluna);
    if (achou == colunas_.end()) achou = colunas_.find(Maiusculas(coluna));
    if (achou == colunas_.end())
        throw db::DbError(db::DbError::Category::Usage, "Field '" + std::string(coluna) + "' not found");
    return achou->second;
}

const db::Value& LeituraSequencial::valor(std::string_view coluna) const
{
    const std::size_t i = indice(coluna);
    if (atual_ == 0 || atual_ > resultado_.rows.size())
        throw db::DbError(db::DbError::Category::Usage, "Leitura sem linha atual");
    return resultado_.rows[atual_ - 1][i];
}

std::string LeituraSequencial::texto(std::string_view coluna) const { return db::FieldConvert::toText(valor(coluna)); }

Decimal LeituraSequencial::decimal(std::string_view coluna) const
{
    const db::Value& v = valor(coluna);
    return db::isNull(v) ? Decimal() : db::FieldConvert::toDecimal(v);
}

std::optional<std::string> LeituraSequencial::chave(std::string_view coluna) const
{
    const db::Value& v = valor(coluna);
    if (db::isNull(v)) return std::nullopt;
    return db::FieldConvert::toText(v);
}

}  // namespace audesp::contascorrentes
