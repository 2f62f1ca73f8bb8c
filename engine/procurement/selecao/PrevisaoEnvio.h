#pragma once

#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "common/DataHora.h"
#include "common/Decimal.h"

namespace audesp {

namespace db {
class Connection;
}

// The holidays of table FERIADO: a row is a holiday on its day and month of every year when its
// ANO is "NACI", and of the year ANO otherwise.
class Feriados {
public:
    void adiciona(std::string dia, std::string mes, std::string ano);
    bool contem(const Date& dia) const;
    // Every row of FERIADO. Throws db::DbError.
    static Feriados DoBanco(db::Connection& conexao);

private:
    std::set<std::tuple<std::string, std::string, std::string>> dias_;
};

// The date `Quantidade` business days after `Inicio`: with `PulaFimDeSemana` Saturdays and Sundays
// do not count; with `ContaInicio` the start day itself may be the first one counted. A holiday is
// looked up only for the last day, which then moves on to the next day that counts; a holiday in
// between counts as a business day. A negative count gives `Inicio`. Throws nothing.
Date SomaDiasUteis(int Quantidade, bool PulaFimDeSemana, bool ContaInicio, const Date& Inicio,
                   const Feriados& feriados);

// The UFESP values loaded for the forecast: (year as text, value), at most the latest year.
using TabelaUfesp = std::vector<std::pair<std::string, Decimal>>;

// The value of UFESP for the year of `referencia`: that year's row, else the first row, else 0.
Decimal ValorUfesp(const TabelaUfesp& ufesp, const Date& referencia);

// The least bid value that gets a send-by date, chosen by the period of the reference date; none
// before 03/04/2017 (no forecast at any value).
std::optional<Decimal> ValorMinimoPrevisao(const Date& referencia, const TabelaUfesp& ufesp);

// What the forecast reads of a bid (a row of the bids list).
struct DadosPrevisao {
    std::optional<Date> DTENC, DTADJ, DTHOM;
    std::string SITUACAO;
    Decimal VALOR1;
    std::string DESCMODLEI;
    std::string HOUVEPUBLIC_RATIF_TCE;
    std::optional<Date> DTRATIF_PUBLIC_TCE;
    std::optional<Date> DTPUB_ULTIMA_LIC;
};

// The date by which the bid must reach the court, or none: 5 business days after the latest
// publication for a bid annulled, deserted, failed or revoked since 08/08/2016; otherwise 10
// business days after the earlier of adjudication and homologation (else closing), or after the
// published ratification of a waiver or non-requirement, for a value that reaches the minimum of
// the period. Throws nothing.
std::optional<Date> PrevisaoEnvio(const DadosPrevisao& bid, const TabelaUfesp& ufesp, const Feriados& feriados);

}  // namespace audesp
