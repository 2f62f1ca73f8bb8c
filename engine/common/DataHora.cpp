/*
 * Converts calendar dates to day counts and times of day to counts of 1/10000 second, and reads
 * and writes both as text. Building a Date from year, month and day validates it, then keeps just
 * the serial; the calendar parts are worked out again from that serial on request. Date and time
 * parsing share one digit reader that moves a cursor through the text, and leave the range checks
 * to the constructors. The current date and time come from a single local-clock helper.
 */
#include "common/DataHora.h"

#include <ctime>
#include <stdexcept>

#include <fmt/format.h>

namespace audesp {

namespace {

namespace chr = std::chrono;

// The suite's zero date; a compile-time constant, so that dates built by namespace-scope constants
// of other files never see it unset.
constexpr chr::sys_days EpocaSuite{chr::year{1899} / 12 / 30};

// Leaves pos on the first character not taken, so a surplus digit meets the caller's separator or
// end test and fails there. With no digit at all, pos and saida keep their values.
bool leInteiro(std::string_view t, size_t& pos, size_t maxDigitos, int& saida)
{
    size_t n = 0;
    int v = 0;
    while (pos < t.size() && n < maxDigitos && t[pos] >= '0' && t[pos] <= '9') {
        v = v * 10 + (t[pos] - '0');
        ++pos;
        ++n;
    }
    if (n == 0) return false;
    saida = v;
    return true;
}

std::tm horaLocal()
{
    const std::time_t agora = std::time(nullptr);
    std::tm tm{};
    localtime_r(&agora, &tm);
    return tm;
}

}  // namespace

bool anoBissexto(int ano) { return chr::year{ano}.is_leap(); }

int diasNoMes(int mes, int ano)
{
    if (mes < 1 || mes > 12) throw std::invalid_argument("Mês inválido");
    return static_cast<int>(
        static_cast<unsigned>((chr::year{ano} / chr::month{static_cast<unsigned>(mes)} / chr::last).day()));
}

Date PrimeiroDiaDoMes(int mes, int ano) { return Date(ano, mes, 1); }

Date UltimoDiaDoMes(int mes, int ano) { return Date(ano, mes, diasNoMes(mes, ano)); }

Date InicioDoMovimentoDoMes(int mes, int ano) { return Date(ano, mes, mes == 1 ? 2 : 1); }

Date::Date(int ano, int mes, int dia)
{
    const chr::year_month_day data{chr::year{ano}, chr::month{static_cast<unsigned>(mes)},
                                   chr::day{static_cast<unsigned>(dia)}};
    // The int ranges are tested besides ok() because the chrono types hold narrower values: a dia
    // of 257 could be stored as 1 and look valid. ok() refuses days the month lacks, such as 31/04
    // or 29/02/2023.
    if (ano < 1 || ano > 9999 || mes < 1 || mes > 12 || dia < 1 || dia > 31 || !data.ok())
        throw std::invalid_argument(fmt::format("Data inválida: {:02}/{:02}/{:04}", dia, mes, ano));
    *this = fromSysDays(chr::sys_days{data});
}

Date Date::fromSysDays(chr::sys_days dias)
{
    // 31/12/1899 gives 1, 01/01/1900 gives 2, and days before the zero date give negative serials.
    return fromSerial(static_cast<std::int32_t>((dias - EpocaSuite).count()));
}

chr::sys_days Date::toSysDays() const { return EpocaSuite + chr::days{serial_}; }

chr::year_month_day Date::calendario() const { return chr::year_month_day{toSysDays()}; }

Date Date::today()
{
    const std::tm tm = horaLocal();
    return Date(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
}

int Date::year() const { return static_cast<int>(calendario().year()); }
int Date::month() const { return static_cast<int>(static_cast<unsigned>(calendario().month())); }
int Date::day() const { return static_cast<int>(static_cast<unsigned>(calendario().day())); }

int Date::isoWeekday() const { return static_cast<int>(chr::weekday{toSysDays()}.iso_encoding()); }

std::string Date::toDDMMYYYYPontos() const
{
    const auto c = calendario();
    return fmt::format("{:02}.{:02}.{:04}", unsigned{c.day()}, unsigned{c.month()}, int{c.year()});
}

std::string Date::toDDMMYYYY() const
{
    const auto c = calendario();
    return fmt::format("{:02}/{:02}/{:04}", unsigned{c.day()}, unsigned{c.month()}, int{c.year()});
}

std::string Date::toISO() const
{
    const auto c = calendario();
    return fmt::format("{:04}-{:02}-{:02}", int{c.year()}, unsigned{c.month()}, unsigned{c.day()});
}

bool Date::tryParse(std::string_view t, Date& saida)
{
    while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
    size_t pos = 0;
    int a = 0, m = 0, d = 0;
    int primeiro = 0;
    const size_t inicio = pos;
    if (!leInteiro(t, pos, 4, primeiro)) return false;
    if (pos >= t.size()) return false;
    const char sep = t[pos];
    if (sep != '/' && sep != '.' && sep != '-') return false;
    // Four leading digits mean year first, whatever the separator: 2024-03-05 stops at pos 4,
    // while 5/3/2024 stops at pos 1 and is read day first.
    const bool iso = (pos - inicio) == 4;
    ++pos;
    int segundo = 0, terceiro = 0;
    if (!leInteiro(t, pos, 2, segundo)) return false;
    if (pos >= t.size() || t[pos] != sep) return false;
    ++pos;
    if (!leInteiro(t, pos, 4, terceiro)) return false;
    if (pos != t.size()) return false;
    if (iso) {
        a = primeiro;
        m = segundo;
        d = terceiro;
    } else {
        d = primeiro;
        m = segundo;
        a = terceiro;
    }
    // The constructor throws before the assignment happens, so saida keeps its old value for an
    // impossible date too.
    try {
        saida = Date(a, m, d);
    } catch (const std::invalid_argument&) {
        return false;
    }
    return true;
}

Date Date::parse(std::string_view texto)
{
    Date d;
    if (!tryParse(texto, d)) throw std::invalid_argument("'" + std::string(texto) + "' não é uma data válida");
    return d;
}

Time::Time(int hora, int minuto, int segundo, int decimilesimos)
{
    if (hora < 0 || hora > 23 || minuto < 0 || minuto > 59 || segundo < 0 || segundo > 59 || decimilesimos < 0 ||
        decimilesimos >= UnidadesPorSegundo)
        throw std::invalid_argument("Hora inválida");
    // 01:02:03 is 3723 seconds, stored as 37230000 units.
    unidades_ = ((static_cast<std::int64_t>(hora) * 60 + minuto) * 60 + segundo) * UnidadesPorSegundo + decimilesimos;
}

Time Time::now()
{
    const std::tm tm = horaLocal();
    return Time(tm.tm_hour, tm.tm_min, tm.tm_sec);
}

std::string Time::toString() const { return fmt::format("{:02}:{:02}:{:02}", hour(), minute(), second()); }

Time Time::parse(std::string_view t)
{
    size_t pos = 0;
    int h = 0, m = 0, s = 0;
    // The bounds test must precede t[pos++], which also consumes the colon.
    bool ok = leInteiro(t, pos, 2, h) && pos < t.size() && t[pos++] == ':' && leInteiro(t, pos, 2, m);
    // For HH:MM the text has ended here and s stays 0; anything left must be a colon and seconds
    // that reach the end.
    if (ok && pos < t.size()) ok = t[pos++] == ':' && leInteiro(t, pos, 2, s) && pos == t.size();
    if (!ok) throw std::invalid_argument("'" + std::string(t) + "' não é uma hora válida");
    return Time(h, m, s);
}

DateTime DateTime::now()
{
    // One clock reading feeds both halves; separate readings around midnight could join the old
    // date to the new day's time.
    const std::tm tm = horaLocal();
    return {Date(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday), Time(tm.tm_hour, tm.tm_min, tm.tm_sec)};
}

std::string DateTime::toString() const { return date.toDDMMYYYY() + " " + time.toString(); }

DateTime DateTime::parse(std::string_view t)
{
    const size_t branco = t.find(' ');
    if (branco == std::string_view::npos) return {Date::parse(t), Time()};
    // Just one blank may separate the parts, since Time::parse does not trim.
    return {Date::parse(t.substr(0, branco)), Time::parse(t.substr(branco + 1))};
}

}  // namespace audesp
