#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "common/ErroConversao.h"
#include "data/ConjuntoDeColunas.h"
#include "rules/ColunasContaCorrente.h"

namespace audesp {

// How a failed comparison shows a column set.
inline void PrintTo(const ConjuntoDeColunas& c, std::ostream* os)
{
    if (c.nada()) {
        *os << "(nada)";
    } else if (c.ehTexto()) {
        *os << "texto \"" << c.texto() << "\"";
    } else {
        *os << "lista [";
        for (std::size_t i = 0; i < c.lista().size(); ++i) *os << (i ? ", " : "") << c.lista()[i];
        *os << "]";
    }
}

}  // namespace audesp

namespace audesp::teste {

// An SQL text with its meaningless blanks taken out: blanks next to punctuation go, runs of blanks
// between two words become one, the ends are trimmed.
inline std::string SemBrancos(std::string_view sql)
{
    const auto palavra = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '\''; };
    std::string saida;
    bool branco = false;
    for (char c : sql) {
        if (std::isspace(static_cast<unsigned char>(c))) {
            branco = true;
            continue;
        }
        if (branco && !saida.empty() && palavra(saida.back()) && palavra(c)) saida += ' ';
        branco = false;
        saida += c;
    }
    return saida;
}

// The column set with its text blank-normalised, so that two answers compare as the database sees them.
inline ConjuntoDeColunas Normalizado(const ConjuntoDeColunas& c)
{
    return c.ehTexto() ? ConjuntoDeColunas::Texto(SemBrancos(c.texto())) : c;
}

inline ConjuntoDeColunas Lista(std::vector<std::string> nomes) { return ConjuntoDeColunas::Lista(std::move(nomes)); }
inline ConjuntoDeColunas Texto(std::string texto) { return ConjuntoDeColunas::Texto(std::move(texto)); }
inline const ConjuntoDeColunas Nada{};

// The rules object's state as the column sets read it.
inline EntradaColunas Entrada(std::string ufPlano, std::string exercicio, std::string filtroFonte = {})
{
    EntradaColunas e;
    e.ufPlano = ufPlano;
    e.estado = ufPlano;
    e.ufReceita = ufPlano;
    e.exercicio = std::move(exercicio);
    e.filtroFonte = std::move(filtroFonte);
    e.niveisReceita = [] { return 8; };
    return e;
}

// The column set of a type and mode in a plan state and exercise, as the dispatcher gives it.
inline ConjuntoDeColunas Monta(const char* uf, const char* exercicio, unsigned tipo, const char* modo)
{
    return MontaCamposContaCorrente(Entrada(uf, exercicio), tipo, modo);
}

// A member that reads the year only for the types `dependem`: an exercise that is no number fails
// there in every mode, and the other types up to `ultimo` answer as in a valid exercise.
inline void AnoLidoSoPelosTipos(const char* uf, const std::set<unsigned>& dependem, unsigned ultimo)
{
    for (unsigned tipo = 0; tipo <= ultimo; ++tipo)
        for (const char* modo : {"A", "S", "G"}) {
            SCOPED_TRACE(std::string(uf) + " tipo " + std::to_string(tipo) + " " + modo);
            if (dependem.count(tipo))
                EXPECT_THROW(Monta(uf, "2o2x", tipo, modo), ErroConversao);
            else
                EXPECT_EQ(Monta(uf, "2o2x", tipo, modo), Monta(uf, "2022", tipo, modo));
        }
}

// One case of a table of column-set answers.
struct CasoColunas {
    const char* nome;
    const char* uf;
    const char* exercicio;
    unsigned tipo;
    const char* modo;
    ConjuntoDeColunas esperado;
};

// The column set of a type in a plan state and exercise, compared blank-normalised; each member's
// test file instantiates it with its table of cases.
class ColunasDoTipo : public testing::TestWithParam<CasoColunas> {};

// The funding-source expressions the rules object gives MG (the excepted entity up to 2017, the
// others up to 2022, everyone from 2023).
inline const char* const FiltrosFonte[] = {
    " CONDIA_TCE.fongrupo || CONDIA_TCE.foncodigo ",
    "SUBSTRING(LPAD(nullif(CONDIA_TCE.foncodigo, ''), 2, '0') from 2 for 1) || "
    "SUBSTRING(LPAD(nullif(CONDIA_TCE.vingrupo, ''), 3, '0') from 2 for 2)",
    " CONDIA_TCE.fonINDUSO||CONDIA_TCE.fonGRUPO||CONDIA_TCE.foncodigo ",
};

}  // namespace audesp::teste
