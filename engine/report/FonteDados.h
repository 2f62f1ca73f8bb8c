#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dbclient/Value.h"

namespace audesp::db {
class Dataset;
}

namespace audesp::relatorio {

struct Banda;

// The rows a report reads (a pipeline): read by position, never moving anybody's cursor.
class FonteDados {
public:
    virtual ~FonteDados() = default;
    virtual int linhas() const = 0;
    virtual bool temCampo(std::string_view campo) const = 0;
    // NULL outside the rows. Throws std::out_of_range naming the column when the source has none of
    // that name.
    virtual db::Value valor(int linha, std::string_view campo) const = 0;
};

// The visible rows of a dataset, in its current order and filter (the dataset outlives the source).
class FonteDataset final : public FonteDados {
public:
    explicit FonteDataset(const db::Dataset& conjunto) : conjunto_(conjunto) {}
    int linhas() const override;
    bool temCampo(std::string_view campo) const override;
    db::Value valor(int linha, std::string_view campo) const override;

private:
    const db::Dataset& conjunto_;
};

// Rows held by the source itself (a list printed from a grid, a memo's lines).
class FonteTabela final : public FonteDados {
public:
    explicit FonteTabela(std::vector<std::string> colunas) : colunas_(std::move(colunas)) {}
    void adiciona(std::vector<db::Value> linha) { linhas_.push_back(std::move(linha)); }
    int linhas() const override { return static_cast<int>(linhas_.size()); }
    bool temCampo(std::string_view campo) const override;
    db::Value valor(int linha, std::string_view campo) const override;

private:
    int indice(std::string_view campo) const;
    std::vector<std::string> colunas_;
    std::vector<std::vector<db::Value>> linhas_;
};

// What a band about to print sees of its row: the report calls the hook of its data
// (Dados::antesDeImprimir) with a copy of the band, which the hook may change for this one print
// (shading every other row, a bold title for synthetic accounts).
struct LinhaImpressa {
    std::string_view banda;  // the band's name
    int linha = -1;          // the row of the band's source (-1 for bands without one)
    const FonteDados* fonte = nullptr;
    db::Value valor(std::string_view campo) const;
};

// The data sources of one print, by the names the report's fields give (the pipelines), and the
// report's event.
class Dados {
public:
    // A source the caller keeps alive for the whole print.
    void define(std::string nome, const FonteDados& fonte);
    void define(std::string nome, std::shared_ptr<const FonteDados> fonte);
    // The visible rows of a dataset the caller keeps alive.
    void define(std::string nome, const db::Dataset& conjunto);
    // Null when no source of that name was defined.
    const FonteDados* fonte(std::string_view nome) const;

    std::function<void(Banda& banda, const LinhaImpressa& linha)> antesDeImprimir;

private:
    std::map<std::string, std::shared_ptr<const FonteDados>, std::less<>> fontes_;
};

}  // namespace audesp::relatorio
