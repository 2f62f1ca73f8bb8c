/*
 * Tests the date rules on their own, with plain values in place of a database: counting business
 * days, looking up holidays, choosing the year's UFESP, and PrevisaoEnvio, which combines them
 * into a send-by date or none. The small builder functions fill only the fields that one kind of
 * bid needs, and the parameterized tables run them through the rules.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "procurement/selecao/PrevisaoEnvio.h"

namespace audesp::teste {

namespace {

struct CasoDias {
    const char* nome;
    int quantidade;
    bool contaInicio;
    Date inicio;
    std::vector<Date> feriados;
    Date esperado;
};

class SomaDiasUteisTest : public ::testing::TestWithParam<CasoDias> {};

// The second argument stays true in every case. Holidays are passed as two-digit day and month
// text, the form the FERIADO rows use.
TEST_P(SomaDiasUteisTest, CountsWeekdaysAndMovesOnlyTheLastDayPastHolidays)
{
    const CasoDias& c = GetParam();
    Feriados f;
    for (const Date& d : c.feriados)
        f.adiciona(fmt::format("{:02d}", d.day()), fmt::format("{:02d}", d.month()), std::to_string(d.year()));
    EXPECT_EQ(SomaDiasUteis(c.quantidade, true, c.contaInicio, c.inicio, f), c.esperado);
}

// From Friday 05/04/2019 ten weekdays end on Friday 19/04; if that is a holiday, the result is
// Monday 22/04. A holiday on the way, 15/04, still counts as a day: from Monday 08/04 the answer
// is 22/04 with or without it. Zero days from Saturday 06/04 give Sunday 07/04, not moved to a
// weekday. A negative count returns the start.
INSTANTIATE_TEST_SUITE_P(
    Casos, SomaDiasUteisTest,
    ::testing::Values(CasoDias{"DezDiasDeUmaSexta", 10, false, Date(2019, 4, 5), {}, Date(2019, 4, 19)},
                      CasoDias{"UltimoDiaFeriado", 10, false, Date(2019, 4, 5), {Date(2019, 4, 19)}, Date(2019, 4, 22)},
                      CasoDias{
                          "FeriadoNoMeioConta", 10, false, Date(2019, 4, 8), {Date(2019, 4, 15)}, Date(2019, 4, 22)},
                      CasoDias{"ZeroDiasDaODiaSeguinte", 0, false, Date(2019, 4, 6), {}, Date(2019, 4, 7)},
                      CasoDias{"NegativoDevolveOInicio", -1, false, Date(2019, 4, 6), {}, Date(2019, 4, 6)},
                      CasoDias{"ContaOInicio", 0, true, Date(2019, 4, 8), {}, Date(2019, 4, 8)}),
    [](const auto& info) { return std::string(info.param.nome); });

// "NACI" in place of the year makes the date a holiday in every year; a numeric year limits it to
// that one.
TEST(Feriados, NationalHolidaysHoldEveryYear)
{
    Feriados f;
    f.adiciona("21", "04", "NACI");
    f.adiciona("20", "11", "2024");
    EXPECT_TRUE(f.contem(Date(2019, 4, 21)));
    EXPECT_TRUE(f.contem(Date(2030, 4, 21)));
    EXPECT_TRUE(f.contem(Date(2024, 11, 20)));
    EXPECT_FALSE(f.contem(Date(2023, 11, 20)));
}

struct CasoPrevisao {
    const char* nome;
    DadosPrevisao bid;
    TabelaUfesp ufesp;
    // Empty means that the bid has no send-by date, which is a valid result and not an error.
    std::optional<Date> esperado;
};

DadosPrevisao Homologada(Date adj, Date hom, int valor)
{
    DadosPrevisao b;
    b.DTADJ = adj;
    b.DTHOM = hom;
    b.VALOR1 = Decimal(valor);
    b.SITUACAO = "ENCERRADA";
    return b;
}

// The value is 0, which would rule out a closed bid; a revoked one gets its date regardless.
// Without a publication date the closing date is what remains.
DadosPrevisao Revogada(std::optional<Date> publicacao, Date encerramento)
{
    DadosPrevisao b;
    b.DTENC = encerramento;
    b.DTPUB_ULTIMA_LIC = publicacao;
    b.SITUACAO = "REVOGADA";
    b.VALOR1 = Decimal(0);
    return b;
}

// Adjudication and homologation are set to 01/03/2019, well before the ratification of 15/04, so
// the expected 29/04 can come only from the latter.
DadosPrevisao Dispensa()
{
    DadosPrevisao b = Homologada(Date(2019, 3, 1), Date(2019, 3, 1), 15000);
    b.DESCMODLEI = "DISPENSA";
    b.HOUVEPUBLIC_RATIF_TCE = "S";
    b.DTRATIF_PUBLIC_TCE = Date(2019, 4, 15);
    return b;
}

DadosPrevisao SoEncerramento(Date enc, int valor)
{
    DadosPrevisao b;
    b.DTENC = enc;
    b.VALOR1 = Decimal(valor);
    b.SITUACAO = "ENCERRADA";
    return b;
}

// Makes the 2024 minimum 250 x 35.36 = 8840.
const TabelaUfesp Ufesp2024{{"2024", Decimal::parse("35.36")}};

class PrevisaoEnvioTest : public ::testing::TestWithParam<CasoPrevisao> {};

// Runs with no holidays, so the expected dates are plain weekday counts.
TEST_P(PrevisaoEnvioTest, SendByDate)
{
    const CasoPrevisao& c = GetParam();
    EXPECT_EQ(PrevisaoEnvio(c.bid, c.ufesp, Feriados{}), c.esperado);
}

// AdjudicacaoAntes counts from the adjudication: ten weekdays after Wednesday 09/05/2018 are
// 23/05, one day earlier than from the homologation. RevogadaPublicada gets five weekdays, from
// 05/04 to 12/04/2019. The minimum itself qualifies: 8840 has a date and 8000 has none. With no
// UFESP table a value of 1 is enough, but 0 never is.
INSTANTIATE_TEST_SUITE_P(
    Casos, PrevisaoEnvioTest,
    ::testing::Values(
        // Decided on Friday 05/04/2019, before the UFESP period: the minimum is 10000.
        CasoPrevisao{"PeriodoDe2018", Homologada(Date(2019, 4, 5), Date(2019, 4, 5), 12000), {}, Date(2019, 4, 19)},
        CasoPrevisao{"AbaixoDoMinimo", Homologada(Date(2019, 4, 5), Date(2019, 4, 5), 9000), {}, std::nullopt},
        CasoPrevisao{"AdjudicacaoAntes", Homologada(Date(2018, 5, 9), Date(2018, 5, 10), 25000), {}, Date(2018, 5, 23)},
        CasoPrevisao{"RevogadaPublicada", Revogada(Date(2019, 4, 5), Date(2019, 1, 2)), {}, Date(2019, 4, 12)},
        CasoPrevisao{"RevogadaAntesDe2016", Revogada(std::nullopt, Date(2016, 8, 5)), {}, std::nullopt},
        CasoPrevisao{"ValorZeroNunca", SoEncerramento(Date(2020, 3, 2), 0), {}, std::nullopt},
        CasoPrevisao{"DispensaContaDaRatificacao", Dispensa(), {}, Date(2019, 4, 29)},
        CasoPrevisao{"AntesDoPrimeiroPeriodo", SoEncerramento(Date(2017, 4, 2), 1000000), {}, std::nullopt},
        CasoPrevisao{"SemUfespTodoValorPositivo", SoEncerramento(Date(2024, 3, 1), 1), {}, Date(2024, 3, 15)},
        CasoPrevisao{"UfespAbaixoDoMinimo", SoEncerramento(Date(2024, 3, 1), 8000), Ufesp2024, std::nullopt},
        CasoPrevisao{"UfespNoMinimo", SoEncerramento(Date(2024, 3, 1), 8840), Ufesp2024, Date(2024, 3, 15)}),
    [](const auto& info) { return std::string(info.param.nome); });

// A year without a row takes the first one, so 2024 gets the 34 of 2023. An empty table gives 0,
// which leaves no minimum above zero.
TEST(ValorUfesp, TheYearsRowElseTheFirst)
{
    const TabelaUfesp t{{"2023", Decimal(34)}};
    EXPECT_EQ(ValorUfesp(t, Date(2023, 1, 1)), Decimal(34));
    EXPECT_EQ(ValorUfesp(t, Date(2024, 1, 1)), Decimal(34));
    EXPECT_EQ(ValorUfesp({}, Date(2024, 1, 1)), Decimal(0));
}

}  // namespace

}  // namespace audesp::teste
