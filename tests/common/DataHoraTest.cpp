/*
 * Pins the date type to the standard calendar: the serial number, conversions both ways, text
 * forms, weekdays and refusal of impossible days.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>

#include "common/DataHora.h"

namespace audesp::teste {
namespace {

using namespace std::chrono;

TEST(DataHora, TheSuitesSerialIsTheStandardCalendarsDaysSinceItsZeroDate)
{
    EXPECT_EQ(Date(1899, 12, 30).serial(), 0);
    EXPECT_EQ(Date(1970, 1, 1).serial(), 25569);
    // sys_days{} is 1970-01-01, so the two calendars differ by a constant 25569 days.
    EXPECT_EQ(Date(1970, 1, 1).toSysDays(), sys_days{});
    EXPECT_EQ(Date::fromSysDays(sys_days{2022y / May / 31}), Date(2022, 5, 31));
    EXPECT_EQ(Date(2022, 5, 31).calendario(), 2022y / May / 31);
    EXPECT_EQ(Date(2022, 5, 1).isoWeekday(), 7) << "a Sunday";
    EXPECT_EQ(Date(2022, 5, 2).isoWeekday(), 1) << "a Monday";
    EXPECT_EQ(Date(1, 1, 1).toISO(), "0001-01-01");
    EXPECT_EQ(Date(9999, 12, 31).toDDMMYYYY(), "31/12/9999");
}

TEST(DataHora, DaysThatDoNotExistAreRefused)
{
    struct Caso {
        int ano, mes, dia;
    };
    // 257 is tried as day and month because it becomes 1 when cut to eight bits, which would pass
    // for a valid date.
    for (const Caso c : {Caso{2022, 2, 29}, Caso{1900, 2, 29}, Caso{2022, 4, 31}, Caso{2022, 13, 1}, Caso{2022, 0, 1},
                         Caso{2022, 1, 0}, Caso{2022, 1, 257}, Caso{2022, 257, 1}, Caso{0, 1, 1}, Caso{10000, 1, 1},
                         Caso{2022, -1, 1}, Caso{2022, 1, -1}})
        EXPECT_THROW(Date(c.ano, c.mes, c.dia), std::invalid_argument) << c.dia << "/" << c.mes << "/" << c.ano;
    EXPECT_NO_THROW(Date(2024, 2, 29));
    // 2000 is a leap year and 1900 is not: a century year needs to divide by 400.
    EXPECT_NO_THROW(Date(2000, 2, 29));
    EXPECT_EQ(diasNoMes(2, 2024), 29);
    EXPECT_EQ(diasNoMes(2, 1900), 28);
    EXPECT_THROW(diasNoMes(13, 2022), std::invalid_argument);
}

}  // namespace
}  // namespace audesp::teste
