/*
 * Gives typed access to one column of a dataset. A field holds no value of its own, just the
 * dataset pointer and its column index, so each read fetches the value from the dataset afresh and
 * converts it through FieldConvert. Writes hand the index and the new value or text back to the
 * dataset.
 */
#include "dbclient/Field.h"

#include "dbclient/Dataset.h"
#include "dbclient/FieldConvert.h"

namespace audesp::db {

const FieldDef& Field::def() const { return conjunto_->fieldDef(indice_); }
bool Field::isNull() const { return db::isNull(value()); }
Value Field::value() const { return conjunto_->activeValue(indice_); }
Value Field::oldValue() const { return conjunto_->activeOldValue(indice_); }
std::string Field::asText() const
{
    Value v = value();
    if (auto* s = std::get_if<std::string>(&v)) return std::move(*s);
    return FieldConvert::toText(v);
}
int Field::asInteger() const { return static_cast<int>(FieldConvert::toInt64(value())); }
std::int64_t Field::asInt64() const { return FieldConvert::toInt64(value()); }
double Field::asFloat() const { return FieldConvert::toDouble(value()); }
Decimal Field::asDecimal() const { return FieldConvert::toDecimal(value()); }
Date Field::asDate() const { return FieldConvert::toDateTime(value()).date; }
DateTime Field::asDateTime() const { return FieldConvert::toDateTime(value()); }
bool Field::asBoolean() const { return FieldConvert::toBool(value()); }

Time Field::asTime() const
{
    const Value v = value();
    // toDateTime refuses a bare Time, so it has to be returned before that call.
    if (auto t = std::get_if<Time>(&v)) return *t;
    return FieldConvert::toDateTime(v).time;
}

void Field::setValue(const Value& valor) { conjunto_->setActiveValue(indice_, valor); }
void Field::setText(std::string_view texto) { conjunto_->setActiveText(indice_, texto); }

}  // namespace audesp::db
