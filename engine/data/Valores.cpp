#include "data/Valores.h"

#include <cmath>

#include "common/Formatacao.h"
#include "dbclient/FieldConvert.h"

namespace audesp::data {

std::string textoDe(const db::Value& valor) { return db::FieldConvert::toText(valor); }

std::int64_t inteiroDe(const db::Value& valor)
{
    if (db::isNull(valor)) return 0;
    if (const auto* n = std::get_if<std::int64_t>(&valor)) return *n;
    if (const auto* b = std::get_if<bool>(&valor)) return *b ? 1 : 0;
    if (const auto* d = std::get_if<double>(&valor)) return static_cast<std::int64_t>(std::llround(*d));
    if (const auto* s = std::get_if<std::string>(&valor)) return StrToInt64(*s);
    return StrToInt64(textoDe(valor));
}

std::optional<Date> dataDe(const db::Value& valor)
{
    if (const auto* d = std::get_if<Date>(&valor)) return *d;
    if (const auto* dt = std::get_if<DateTime>(&valor)) return dt->date;
    if (const auto* s = std::get_if<std::string>(&valor)) {
        Date d;
        if (Date::tryParse(Trim(*s), d)) return d;
    }
    return std::nullopt;
}

int indiceColuna(const db::QueryResult& resultado, std::string_view nome)
{
    for (std::size_t i = 0; i < resultado.columns.size(); ++i)
        if (MesmoTextoSemCaixa(resultado.columns[i].name, nome)) return static_cast<int>(i);
    return -1;
}

Decimal decimalDe(const db::Value& v)
{
    if (const auto* d = std::get_if<Decimal>(&v)) return *d;
    if (const auto* i = std::get_if<std::int64_t>(&v)) return Decimal(*i);
    if (const auto* f = std::get_if<double>(&v)) return Decimal::fromDouble(*f);
    return Decimal();
}

}  // namespace audesp::data
