#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace audesp {

// A calendar date held as the count of days since 30/12/1899, the suite's zero date, on the
// standard calendar (std::chrono::sys_days and year_month_day; the proleptic Gregorian calendar).
// The zero date is a real value: the suite stores it where a date means "none".
class Date {
public:
    constexpr Date() = default;
    // Throws std::invalid_argument for a day that does not exist.
    Date(int ano, int mes, int dia);
    static Date fromSerial(std::int32_t dias)
    {
        Date d;
        d.serial_ = dias;
        return d;
    }
    static Date zero() { return Date(); }
    static Date fromSysDays(std::chrono::sys_days dias);
    // Today's date on this machine's clock.
    static Date today();

    std::int32_t serial() const { return serial_; }
    std::chrono::sys_days toSysDays() const;
    std::chrono::year_month_day calendario() const;
    int year() const;
    int month() const;
    int day() const;
    // 1 = Monday ... 7 = Sunday.
    int isoWeekday() const;
    bool isZero() const { return serial_ == 0; }
    Date addDays(int n) const { return fromSerial(serial_ + n); }

    // "DD.MM.YYYY", the form Firebird reads in SQL texts.
    std::string toDDMMYYYYPontos() const;
    // "DD/MM/YYYY", the form shown to the user.
    std::string toDDMMYYYY() const;
    // "YYYY-MM-DD", the form of the AUDESP documents.
    std::string toISO() const;

    // Reads "DD/MM/YYYY", "DD.MM.YYYY", "DD-MM-YYYY" or "YYYY-MM-DD"; throws std::invalid_argument.
    static Date parse(std::string_view texto);
    static bool tryParse(std::string_view texto, Date& saida);

    friend auto operator<=>(const Date&, const Date&) = default;

private:
    std::int32_t serial_ = 0;
};

bool anoBissexto(int ano);
int diasNoMes(int mes, int ano);

// The first and the last day of month `mes` (1 to 12) of `ano`. Throws std::invalid_argument for
// another month.
Date PrimeiroDiaDoMes(int mes, int ano);
Date UltimoDiaDoMes(int mes, int ano);
// The first day of a month's movement: the 1st, but 2 January, whose 1st holds the opening entries
// of the exercise. Throws std::invalid_argument for a month outside 1 to 12.
Date InicioDoMovimentoDoMes(int mes, int ano);

// A time of day in units of 1/10000 second, Firebird's own resolution.
class Time {
public:
    static constexpr std::int64_t UnidadesPorSegundo = 10000;
    constexpr Time() = default;
    // Throws std::invalid_argument outside 00:00:00 to 23:59:59.9999.
    Time(int hora, int minuto, int segundo, int decimilesimos = 0);
    static Time fromUnits(std::int64_t u)
    {
        Time t;
        t.unidades_ = u;
        return t;
    }
    static Time now();

    std::int64_t units() const { return unidades_; }
    int hour() const { return static_cast<int>(unidades_ / (3600 * UnidadesPorSegundo)); }
    int minute() const { return static_cast<int>(unidades_ / (60 * UnidadesPorSegundo) % 60); }
    int second() const { return static_cast<int>(unidades_ / UnidadesPorSegundo % 60); }
    int fraction() const { return static_cast<int>(unidades_ % UnidadesPorSegundo); }

    // "HH:MM:SS".
    std::string toString() const;
    // Reads "HH:MM" or "HH:MM:SS"; throws std::invalid_argument.
    static Time parse(std::string_view texto);

    friend auto operator<=>(const Time&, const Time&) = default;

private:
    std::int64_t unidades_ = 0;
};

// A date and a time of day.
struct DateTime {
    Date date;
    Time time;

    static DateTime now();
    // "DD/MM/YYYY HH:MM:SS".
    std::string toString() const;
    // A date, optionally followed by a blank and a time.
    static DateTime parse(std::string_view texto);

    friend auto operator<=>(const DateTime&, const DateTime&) = default;
};

}  // namespace audesp
