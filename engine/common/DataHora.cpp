#include "common/DataHora.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <stdexcept>

namespace audesp {

namespace {

// Days from 1970-01-01 to a civil date (proleptic Gregorian), after H. Hinnant's algorithm.
constexpr std::int64_t diasDesdeEpoca(int y, unsigned m, unsigned d)
{
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void civil(std::int64_t z, int& ano, int& mes, int& dia)
{
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    dia = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    mes = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    ano = static_cast<int>(y + (mes <= 2));
}

// A compile-time constant: dates built by namespace-scope constants of other files must not see it unset.
constexpr std::int64_t kEpocaSuite = diasDesdeEpoca(1899, 12, 30);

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

} // namespace

bool anoBissexto(int ano) { return (ano % 4 == 0 && ano % 100 != 0) || ano % 400 == 0; }

int diasNoMes(int mes, int ano)
{
    static constexpr int dias[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (mes < 1 || mes > 12) throw std::invalid_argument("Mês inválido");
    return mes == 2 && anoBissexto(ano) ? 29 : dias[mes - 1];
}

Date PrimeiroDiaDoMes(int mes, int ano) { return Date(ano, mes, 1); }

Date UltimoDiaDoMes(int mes, int ano) { return Date(ano, mes, diasNoMes(mes, ano)); }

Date InicioDoMovimentoDoMes(int mes, int ano) { return Date(ano, mes, mes == 1 ? 2 : 1); }

Date::Date(int ano, int mes, int dia)
{
    if (ano < 1 || ano > 9999 || mes < 1 || mes > 12 || dia < 1 || dia > diasNoMes(mes, ano)) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "Data inválida: %02d/%02d/%04d", dia, mes, ano);
        throw std::invalid_argument(buf);
    }
    serial_ = static_cast<std::int32_t>(diasDesdeEpoca(ano, static_cast<unsigned>(mes), static_cast<unsigned>(dia)) - kEpocaSuite);
}

Date Date::today()
{
    const std::tm tm = horaLocal();
    return Date(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
}

int Date::year() const { int a, m, d; civil(serial_ + kEpocaSuite, a, m, d); return a; }
int Date::month() const { int a, m, d; civil(serial_ + kEpocaSuite, a, m, d); return m; }
int Date::day() const { int a, m, d; civil(serial_ + kEpocaSuite, a, m, d); return d; }

int Date::isoWeekday() const
{
    // 1970-01-01 was a Thursday.
    const std::int64_t z = serial_ + kEpocaSuite;
    const std::int64_t w = ((z % 7) + 7 + 3) % 7; // 0 = Monday
    return static_cast<int>(w) + 1;
}

std::string Date::toDDMMYYYYPontos() const
{
    int a, m, d;
    civil(serial_ + kEpocaSuite, a, m, d);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d.%02d.%04d", d, m, a);
    return buf;
}

std::string Date::toDDMMYYYY() const
{
    int a, m, d;
    civil(serial_ + kEpocaSuite, a, m, d);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", d, m, a);
    return buf;
}

std::string Date::toISO() const
{
    int a, m, d;
    civil(serial_ + kEpocaSuite, a, m, d);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", a, m, d);
    return buf;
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
    const bool iso = (pos - inicio) == 4;
    ++pos;
    int segundo = 0, terceiro = 0;
    if (!leInteiro(t, pos, 2, segundo)) return false;
    if (pos >= t.size() || t[pos] != sep) return false;
    ++pos;
    if (!leInteiro(t, pos, 4, terceiro)) return false;
    if (pos != t.size()) return false;
    if (iso) { a = primeiro; m = segundo; d = terceiro; }
    else { d = primeiro; m = segundo; a = terceiro; }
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
    if (hora < 0 || hora > 23 || minuto < 0 || minuto > 59 || segundo < 0 || segundo > 59 ||
        decimilesimos < 0 || decimilesimos >= UnidadesPorSegundo)
        throw std::invalid_argument("Hora inválida");
    unidades_ = ((static_cast<std::int64_t>(hora) * 60 + minuto) * 60 + segundo) * UnidadesPorSegundo + decimilesimos;
}

Time Time::now()
{
    const std::tm tm = horaLocal();
    return Time(tm.tm_hour, tm.tm_min, tm.tm_sec);
}

std::string Time::toString() const
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", hour(), minute(), second());
    return buf;
}

Time Time::parse(std::string_view t)
{
    size_t pos = 0;
    int h = 0, m = 0, s = 0;
    bool ok = leInteiro(t, pos, 2, h) && pos < t.size() && t[pos++] == ':' && leInteiro(t, pos, 2, m);
    if (ok && pos < t.size()) ok = t[pos++] == ':' && leInteiro(t, pos, 2, s) && pos == t.size();
    if (!ok) throw std::invalid_argument("'" + std::string(t) + "' não é uma hora válida");
    return Time(h, m, s);
}

DateTime DateTime::now()
{
    const std::tm tm = horaLocal();
    return {Date(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday), Time(tm.tm_hour, tm.tm_min, tm.tm_sec)};
}

std::string DateTime::toString() const { return date.toDDMMYYYY() + " " + time.toString(); }

DateTime DateTime::parse(std::string_view t)
{
    const size_t branco = t.find(' ');
    if (branco == std::string_view::npos) return {Date::parse(t), Time()};
    return {Date::parse(t.substr(0, branco)), Time::parse(t.substr(branco + 1))};
}

} // namespace audesp
