#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "common/DataHora.h"
#include "common/Decimal.h"
#include "dbclient/Connection.h"
#include "planning/CodigosDoTribunal.h"
#include "planning/VigenciaPpa.h"

namespace audesp::planejamento {

// The plan's tables as one document reads them: each read whole by one query on its first use and
// held for the document's length, so that the programs, their costs and court codes and the action
// lines are worked out here from the same rows instead of by a query each. What a document never
// asks for is never read. Texts keep what the server compares: the keys and kinds without their
// trailing blanks (the server ignores them), NULLs as NULLs.
class PlanoLido {
public:
    // A program of PPA_PROGRAMA with its TABPROGRAMA row (when it has one).
    struct Programa {
        std::int64_t codprog = 0;
        std::string numero;                   // PROGRAMA without blanks around
        std::optional<std::string> tipoLanc;  // TIPO_LANC (a NULL differs from every kind)
        db::Value codlei;
        std::string ppa, ldo;     // the pieces' flags
        bool cadastrado = false;  // has a TABPROGRAMA row
        std::string nome, objetivo, justificativa, tipo;
    };
    // An action of PPA_ACOES.
    struct Acao {
        std::int64_t codacao = 0;
        db::Value codprog;
        // The court codes of its entity, organ and unit rows (CodigosDoTribunal): nullptr without a row.
        const db::Value *entidade = nullptr, *orgao = nullptr, *unidade = nullptr;
        std::optional<std::string> projativ;
        std::string tipoLanc;
        db::Value codlei;
        std::array<Decimal, 4> ano{}, meta{};
    };
    // An amendment of an action (PPA_ACAOALT).
    struct Alteracao {
        db::Value codacao, codprog, codlei;
        std::string situacao;
        std::array<Decimal, 4> ano{}, meta{};
    };

    explicit PlanoLido(db::Connection& conexao) : conexao_(conexao) {}
    PlanoLido(const PlanoLido&) = delete;
    PlanoLido& operator=(const PlanoLido&) = delete;

    // Every program, by key.
    const std::vector<Programa>& programas();
    // Every program by number and then key, in the server's order of the numbers.
    std::vector<const Programa*> programasPorNumero();
    // The program of key `codprog`; nullptr when there is none (or the key is NULL).
    const Programa* programa(const db::Value& codprog);
    // Every action, by key, with its court codes.
    const std::vector<Acao>& acoes();
    // The action of key `codacao`; nullptr when there is none.
    const Acao* acao(const db::Value& codacao);
    // Every amendment of an action.
    const std::vector<Alteracao>& alteracoes();
    // Whether TABPROJATIV has the project (never for NULL).
    bool temProjeto(const std::optional<std::string>& projativ);
    // Whether PPA_CADASTRO has the law (at any date); with `soAlteracao`, and it is an amending law
    // (TIPO_LANC 'AL'). Never for NULL.
    bool temLei(const db::Value& codlei, bool soAlteracao = false);
    // The law-in-force and exclusion model of one kind of entry at `data`, read once per kind and date.
    const VigenciaEm& vigencia(EntradaPpa entrada, const Date& data);
    // The court codes of the entities, organs and units.
    const CodigosDoTribunal& tribunal();

private:
    db::Connection& conexao_;
    std::optional<std::vector<Programa>> programas_;
    std::unordered_map<std::int64_t, std::size_t> programaPorChave_;
    std::optional<std::vector<Acao>> acoes_;
    std::unordered_map<std::int64_t, std::size_t> acaoPorChave_;
    std::optional<std::vector<Alteracao>> alteracoes_;
    std::optional<std::unordered_set<std::string>> projetos_;
    std::optional<std::unordered_map<std::int64_t, bool>> leis_;  // key -> amending law
    std::map<std::pair<EntradaPpa, Date>, VigenciaEm> vigencias_;
    std::optional<CodigosDoTribunal> tribunal_;
};

}  // namespace audesp::planejamento
