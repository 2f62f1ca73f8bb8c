#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "dbclient/Connection.h"

namespace audesp::carga {

// The application code of a loaded current-account record brought to the width of the exercise
// `exercicio` (CADCLI.MEXER): a group of three characters and the code proper, of three digits up
// to 2020 and of four from 2021. An empty or blank code gives an empty text; a code of eight or
// more characters, of six up to 2020 or of seven from 2021 comes back as it is. Throws
// ErroConversao when the code part is not a whole number.
std::string RETORNA_APLICACAO(std::string_view codigo, int exercicio);

// A trial-balance amount as it is stored: in the previous-year mode every "." becomes ",", otherwise
// the text comes back unchanged.
std::string AJUSTA_DECIMAL(std::string_view texto, bool anoAnterior);

// VERIFICA_CATEC: whether an economic category may carry payables over, from the categories of
// the state SP and the exercise of the database in the chart-of-accounts database (TABCATEC),
// read on first use and kept while the object lives. A category that is not there is not
// acceptable; one of TIPO "S" only with PERMITE_RESTOS "S"; any other when EXCLUIDO is "N" or
// blank, or else with PERMITE_RESTOS "S". The chart connection is closed after the read, also when
// it fails (db::DbError passes on then).
class VerificaCatec {
public:
    VerificaCatec(db::Connection& plano, int exercicio) : plano_(plano), exercicio_(exercicio) {}
    bool VERIFICA_CATEC(std::string_view categoria);

private:
    struct Categoria {
        std::string tipo;
        std::string excluido;
        std::string permiteRestos;
    };
    void carrega();

    db::Connection& plano_;
    int exercicio_;
    std::optional<std::map<std::string, Categoria, std::less<>>> categorias_;
};

// The MSC translation tables of the main database (MSC_DEPARA_FONTE, MSC_DEPARA_CATEC): a look-up
// that adds the key with an empty translation when it is missing, so that every key met by a load
// is there afterwards for the user to complete. The statements run inside the transaction active on
// the connection (the load's: a load rolled back leaves no key behind). db::DbError passes on.
class TdmMSCdepara {
public:
    explicit TdmMSCdepara(db::Connection& conexao) : conexao_(conexao) {}

    // FONTE_STN of the resource link, trimmed; empty for a key just added.
    std::string RETORNA_FONTE_STN_DEPARA(std::string_view fongrupo, std::string_view vingrupo,
                                         std::string_view vincodigo);
    // CATEC_STN of the category, trimmed; empty for a key just added.
    std::string RETORNA_CATEC_STN(std::string_view catec);

private:
    db::Connection& conexao_;
};

}  // namespace audesp::carga
