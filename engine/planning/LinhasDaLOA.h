#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "common/Decimal.h"
#include "dbclient/Connection.h"
#include "dbclient/Cursor.h"
#include "planning/CodigosDoTribunal.h"

namespace audesp::planejamento {

// A text column of a row read once and grouped, joined and ordered here as the server would: NULL
// apart from every text, equal texts trailing blanks aside, ordered by the bytes of the database's
// character set (WIN1252) as if the shorter were padded with blanks, NULL first.
class TextoComparado {
public:
    TextoComparado() = default;  // NULL
    explicit TextoComparado(const db::Value& valor);
    // A column of the cursor's current row.
    TextoComparado(const db::Cursor& cursor, int coluna);

    bool nulo() const { return nulo_; }
    // The text as the documents write it: blanks around it removed, empty for NULL.
    std::string texto() const;
    // The text without its trailing blanks, equal where the server's texts are equal; nullptr for
    // NULL.
    const std::string* chave() const { return nulo_ ? nullptr : &semBrancosNoFim_; }

    // The order of ORDER BY on the column: negative, zero or positive.
    static int compara(const TextoComparado& a, const TextoComparado& b);
    friend bool operator==(const TextoComparado& a, const TextoComparado& b)
    {
        return a.nulo_ == b.nulo_ && a.semBrancosNoFim_ == b.semBrancosNoFim_;
    }

private:
    void guarda(std::string_view texto);

    bool nulo_ = true;
    bool ascii_ = true;
    std::string semBrancosNoFim_;  // UTF-8
};

// A column of the cursor's current row, NULL kept.
std::optional<std::int64_t> InteiroOuNulo(const db::Cursor& c, int coluna);
db::Value ValorOuNulo(const db::Cursor& c, int coluna);

// The classification of a budget sheet or a plan action: entity, power, organ, unit, function,
// subfunction and action, and the court codes of the entity, organ and unit (none where the lookup
// finds no row or the row has no code).
struct Classificacao {
    std::optional<std::int64_t> empresa;
    TextoComparado poder, orgao, unidade, funcao, subfuncao, projativ;
    std::optional<int> ug, uo, ue;
};
// From the cursor's columns `empresa` to `empresa` + 6: EMPRESA, PODER, ORGAO, UNIDADE, FUNCAO,
// SUBFUNCAO, PROJATIV.
void LeClassificacao(Classificacao& destino, const CodigosDoTribunal& tribunal, const db::Cursor& c, int empresa);

// One sheet of the initial budget (DESORC).
struct FichaOrcada : Classificacao {
    std::int64_t ficha = 0;
    // As the memo line of a sheet writes them.
    std::string textoDaFicha, textoDaEmpresa, codlo, cfpro;
    TextoComparado programa;
    Decimal dotac;  // NULL as zero
};

// The budget's sheets in the order they were read.
std::vector<FichaOrcada> LeFichasOrcadas(db::Connection& conexao, const CodigosDoTribunal& tribunal);
// The sheets by number, those of one number as read.
std::vector<const FichaOrcada*> EmOrdemDeFicha(const std::vector<FichaOrcada>& fichas);

// One program of the suite's table (TABPROGRAMA).
struct ProgramaDaSuite {
    TextoComparado programa, tipo, nome, objetivo;
};
std::vector<ProgramaDaSuite> LeProgramasDaSuite(db::Connection& conexao);

// One program of the plan (PPA_PROGRAMA).
struct ProgramaDoPlano {
    std::int64_t codprog = 0;
    TextoComparado programa;
    std::string justificativa;
    bool daLdo = false;  // LDO = 'S'
};
// In the order of their key; with `programa`, only those of that number.
std::vector<ProgramaDoPlano> LeProgramasDoPlano(db::Connection& conexao,
                                                const std::optional<std::string>& programa = std::nullopt);

}  // namespace audesp::planejamento
