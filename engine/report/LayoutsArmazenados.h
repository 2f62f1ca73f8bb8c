#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace audesp::db {
class Connection;
}

namespace audesp::relatorio {

// One report layout stored in table RB_RELATORIOS; `layout` is its stored form (FormatoLayout.h).
struct LayoutArmazenado {
    std::int64_t chave = 0;
    std::string descricao;
    bool padrao = false;
    std::string layout;
    std::string usuario;
};

// The stored report layouts of table RB_RELATORIOS, keyed by the layout name (the window) and the
// report's component name, both compared upper-cased. Every value is a bound parameter. Each call
// throws db::DbError when the table cannot be read or written.
class LayoutsArmazenados {
public:
    // The store on the program's main connection, looked up at each call: none while the main data
    // module (TDM) does not exist, so nothing outlives the connection it writes to.
    static std::optional<LayoutsArmazenados> DoPrograma();

    explicit LayoutsArmazenados(db::Connection& conexao) : conexao_(&conexao) {}

    // The layouts of (layout name, report), oldest first.
    std::vector<LayoutArmazenado> Lista(std::string_view nomeLayout, std::string_view relatorio) const;
    // Stores a new layout (chave 0) or replaces the one of that key, in one transaction; a default
    // layout takes the mark from the others of the same pair. FORM and NOMELAYOUT both get the
    // window's name upper-cased, RELATORIO the report's. Returns the key. Throws
    // std::invalid_argument for an empty description and std::runtime_error when the layout of that
    // key no longer exists (nothing is written then).
    std::int64_t Grava(std::string_view nomeForm, std::string_view relatorio, std::string_view descricao, bool padrao,
                       std::string_view layout, std::string_view usuario, std::int64_t chave = 0);
    void Exclui(std::int64_t chave);

private:
    db::Connection* conexao_;
};

}  // namespace audesp::relatorio
