/*
 * Gives the report one way to read rows by position and column name, whether they come from a
 * dataset or from a table held in memory. Both sources look the column up first and throw when it
 * is missing, and only then check the row. Dados keeps the sources by name behind shared pointers,
 * whether or not it owns them.
 */
#include "report/FonteDados.h"

#include <stdexcept>

#include "dbclient/Dataset.h"

namespace audesp::relatorio {

namespace {

[[noreturn]] void semCampo(std::string_view campo)
{
    throw std::out_of_range("A fonte de dados do relatório não tem o campo " + std::string(campo));
}

}  // namespace

// A closed dataset counts as empty, so every row is out of range and `valor` does not reach
// valueAt.
int FonteDataset::linhas() const { return conjunto_.active() ? conjunto_.recordCount() : 0; }

bool FonteDataset::temCampo(std::string_view campo) const { return conjunto_.fieldIndex(campo) >= 0; }

db::Value FonteDataset::valor(int linha, std::string_view campo) const
{
    const int indice = conjunto_.fieldIndex(campo);
    if (indice < 0) semCampo(campo);
    if (linha < 0 || linha >= linhas()) return {};
    return conjunto_.valueAt(linha, indice);
}

int FonteTabela::indice(std::string_view campo) const
{
    for (std::size_t i = 0; i < colunas_.size(); ++i)
        if (colunas_[i] == campo) return static_cast<int>(i);
    return -1;
}

bool FonteTabela::temCampo(std::string_view campo) const { return indice(campo) >= 0; }

db::Value FonteTabela::valor(int linha, std::string_view campo) const
{
    const int i = indice(campo);
    if (i < 0) semCampo(campo);
    if (linha < 0 || linha >= linhas()) return {};
    const auto& valores = linhas_[static_cast<std::size_t>(linha)];
    // A row may hold fewer values than there are columns: with two values under three columns, the
    // third reads as NULL.
    return static_cast<std::size_t>(i) < valores.size() ? valores[static_cast<std::size_t>(i)] : db::Value{};
}

db::Value LinhaImpressa::valor(std::string_view campo) const
{
    return fonte ? fonte->valor(linha, campo) : db::Value{};
}

void Dados::define(std::string nome, const FonteDados& fonte)
{
    // The empty deleter makes the pointer non-owning, so dropping or redefining the entry leaves
    // the caller's object alone.
    fontes_[std::move(nome)] = std::shared_ptr<const FonteDados>(&fonte, [](const FonteDados*) {});
}

void Dados::define(std::string nome, std::shared_ptr<const FonteDados> fonte)
{
    fontes_[std::move(nome)] = std::move(fonte);
}

void Dados::define(std::string nome, const db::Dataset& conjunto)
{
    fontes_[std::move(nome)] = std::make_shared<FonteDataset>(conjunto);
}

const FonteDados* Dados::fonte(std::string_view nome) const
{
    const auto it = fontes_.find(nome);
    return it == fontes_.end() ? nullptr : it->second.get();
}

}  // namespace audesp::relatorio
