#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <unordered_map>

#include "data/Valores.h"
#include "dbclient/Connection.h"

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

private:
    using Tabela = std::unordered_map<std::string, db::Value>;

    // The key's text, or nothing when a part is NULL (a NULL never joins).
    static std::optional<std::string> chaveDe(const db::Value* partes, std::size_t quantas)
    {
        std::string chave;
        for (std::size_t i = 0; i < quantas; ++i) {
            if (db::isNull(partes[i])) return std::nullopt;
            std::string parte = data::textoDe(partes[i]);
            parte.erase(parte.find_last_not_of(' ') + 1);
            chave += parte;
            chave += '\x1f';
        }
        return chave;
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
