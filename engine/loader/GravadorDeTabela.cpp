/*
 * Loads rows into one table whose shape is learnt from the Firebird catalogue at run time. The
 * constructor reads the insertable columns, prepares one INSERT from them and indexes them by
 * name. Each row sizes its values from the same list, is filled by name and is then bound by
 * position. The column order is therefore the contract shared by the catalogue query, the INSERT,
 * the index and the row.
 */
#include "loader/GravadorDeTabela.h"

#include "data/Valores.h"
#include "loader/ErroCarga.h"

namespace audesp::carga {

namespace {

// The name is compared with the catalogue as it stands, and Firebird keeps unquoted names in upper
// case, so a lower-case name finds nothing and throws. Computed columns are left out because
// Firebird refuses to insert into them.
std::vector<std::string> colunasDaTabela(db::Connection& conexao, const std::string& tabela)
{
    const db::QueryResult r = conexao.query(
        "SELECT TRIM(RF.RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = "
        "RF.RDB$FIELD_SOURCE WHERE RF.RDB$RELATION_NAME = :TABELA AND F.RDB$COMPUTED_BLR IS NULL ORDER BY "
        "RF.RDB$FIELD_POSITION",
        db::Params{{"TABELA", tabela}});
    std::vector<std::string> colunas;
    for (const auto& linha : r.rows) colunas.push_back(data::textoDe(linha[0]));
    if (colunas.empty()) throw ErroCarga("A tabela " + tabela + " não existe no banco de dados!");
    return colunas;
}

// Columns A and B of table T give INSERT INTO T ("A", "B") VALUES (:A, :B).
std::string textoDoInsert(const std::string& tabela, const std::vector<std::string>& colunas)
{
    std::string nomes;
    std::string valores;
    for (const std::string& c : colunas) {
        if (!nomes.empty()) {
            nomes += ", ";
            valores += ", ";
        }
        nomes += '"' + c + '"';
        valores += ':' + c;
    }
    return "INSERT INTO " + tabela + " (" + nomes + ") VALUES (" + valores + ")";
}

// valor returns a reference, so the NULL it gives for an unknown name must outlive the call.
const db::Value Nulo{};

}  // namespace

// The row keeps a pointer to the writer and views of the field names, so both must outlive it.
LinhaCarga::LinhaCarga(const GravadorDeTabela& gravador, std::span<const std::string_view> camposDeTrabalho)
    : gravador_(&gravador), valores_(gravador.colunas().size()), campos_(camposDeTrabalho.size())
{
    for (std::size_t i = 0; i < camposDeTrabalho.size(); ++i) campos_[i].first = camposDeTrabalho[i];
}

void LinhaCarga::define(std::string_view coluna, db::Value valor)
{
    // Working fields are searched first: one that shares a column's name hides that column.
    for (auto& [nome, v] : campos_) {
        if (nome == coluna) {
            v = std::move(valor);
            return;
        }
    }
    const int i = gravador_->indice(coluna);
    if (i < 0) throw ErroCarga("O Campo " + std::string(coluna) + " não existe na tabela " + gravador_->tabela() + "!");
    valores_[static_cast<std::size_t>(i)] = std::move(valor);
}

const db::Value& LinhaCarga::valor(std::string_view coluna) const
{
    for (const auto& [nome, v] : campos_)
        if (nome == coluna) return v;
    const int i = gravador_->indice(coluna);
    return i < 0 ? Nulo : valores_[static_cast<std::size_t>(i)];
}

std::string LinhaCarga::texto(std::string_view coluna) const { return data::textoDe(valor(coluna)); }

// Members are initialised in declaration order, and the INSERT needs the column list to be read
// before it.
GravadorDeTabela::GravadorDeTabela(db::Connection& conexao, std::string tabela)
    : conexao_(conexao), tabela_(std::move(tabela)), colunas_(colunasDaTabela(conexao_, tabela_)),
      insert_(conexao_.prepare(textoDoInsert(tabela_, colunas_)))
{
    for (std::size_t i = 0; i < colunas_.size(); ++i) indices_.emplace(colunas_[i], static_cast<int>(i));
}

int GravadorDeTabela::indice(std::string_view coluna) const
{
    const auto achado = indices_.find(coluna);
    return achado == indices_.end() ? -1 : achado->second;
}

void GravadorDeTabela::grava(const LinhaCarga& linha)
{
    // The INSERT names its parameters in the order of the columns: the row's values bind by position.
    insert_.executeUncounted(std::span<const db::Value>(linha.valores()));
}

}  // namespace audesp::carga
