#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

#include "data/Valores.h"
#include "dbclient/Connection.h"
#include "planning/ValoresPlanejamento.h"

namespace audesp::planejamento {

// The court codes of the entities, organs and units, each small table read whole once and looked up
// by its key as the queries' LEFT JOINs did (one lookup per action row on the server cost more than
// the rest of the reading): a key with no row finds none, a found row answers its CODAUDESP (NULL
// when the row has none). The keys compare as the server compares them, trailing blanks aside.
class CodigosDoTribunal {
public:
    explicit CodigosDoTribunal(db::Connection& conexao)
    {
        le(conexao, "SELECT EMPRESA, CODAUDESP FROM TABEMPRESA", 1, entidades_);
        le(conexao, "SELECT PODER, ORGAO, CODAUDESP FROM TABORGAO", 2, orgaos_);
        le(conexao, "SELECT PODER, ORGAO, UNIDADE, CODAUDESP FROM TABUNIDADE", 3, unidades_);
    }

    // The code of the row whose key is the first 1, 2 or 3 values of `chave` (entity; power and organ;
    // power, organ and unit); nullptr when there is none.
    const db::Value* entidade(const db::Value* chave) const { return procura(entidades_, chave, 1); }
    const db::Value* orgao(const db::Value* chave) const { return procura(orgaos_, chave, 2); }
    const db::Value* unidade(const db::Value* chave) const { return procura(unidades_, chave, 3); }

    // A code found by the lookups as a number: absent when there is no row or the row has none.
    static std::optional<int> Codigo(const db::Value* achado) { return achado ? CodigoDe(*achado) : std::nullopt; }

private:
    using Tabela = std::unordered_map<std::string, db::Value>;

    // The key's text, or nothing when a part is NULL (a NULL never joins).
    static std::optional<std::string> chaveDe(const db::Value* partes, std::size_t quantas)
    {
        std::string chave;
        for (std::size_t i = 0; i < quantas; ++i) {
            if (db::isNull(partes[i])) return std::nullopt;
            // A text (what the keys almost always are) goes in as it is, without a copy of its own.
            if (const auto* texto = std::get_if<std::string>(&partes[i]))
                acrescenta(chave, *texto);
            else
                acrescenta(chave, data::textoDe(partes[i]));
        }
        return chave;
    }
    static void acrescenta(std::string& chave, std::string_view parte)
    {
        chave += parte.substr(0, parte.find_last_not_of(' ') + 1);
        chave += '\x1f';
    }
    static void le(db::Connection& conexao, const char* sql, std::size_t partes, Tabela& tabela)
    {
        for (auto& linha : conexao.query(sql).rows)
            if (const auto chave = chaveDe(linha.data(), partes)) tabela.emplace(*chave, std::move(linha[partes]));
    }
    static const db::Value* procura(const Tabela& tabela, const db::Value* partes, std::size_t quantas)
    {
        const auto chave = chaveDe(partes, quantas);
        if (!chave) return nullptr;
        const auto achada = tabela.find(*chave);
        return achada == tabela.end() ? nullptr : &achada->second;
    }

    Tabela entidades_, orgaos_, unidades_;
};

}  // namespace audesp::planejamento
