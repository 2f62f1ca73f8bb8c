#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "dbclient/FieldDef.h"
#include "dbclient/Value.h"

namespace audesp::db {

class Dataset;

// One field of a dataset, read and written on the dataset's active record (the current row, or the
// edit buffer while editing or inserting). Owned by its dataset; a reference stays valid for the
// dataset's whole life, also across close and open when a field of the same name comes back.
//
// Reads: a NULL field reads as "", 0, 0.0, zero Decimal, the zero date 30/12/1899 or false.
// Throws DbError (Conversion) when the stored value has no such reading (a text that is not a
// number read as an integer: "'<text>' is not a valid integer value").
// Writes convert to the field's type (texts are cut to the field size) and need the dataset in Edit
// or Insert state (calculated fields: inside onCalcFields); they throw DbError (Usage) otherwise and
// DbError (Conversion) for a value the type cannot take, leaving the field unchanged.
class Field {
public:
    Field(Dataset& conjunto, int indice) : conjunto_(&conjunto), indice_(indice) {}

    const FieldDef& def() const;
    const std::string& name() const { return def().name; }
    FieldType type() const { return def().type; }
    FieldKind kind() const { return def().kind; }
    int index() const { return indice_; }
    Dataset& dataset() const { return *conjunto_; }

    bool isNull() const;
    Value value() const;
    // The value before the pending change of the row (the current value when there is none).
    Value oldValue() const;
    std::string asText() const;
    int asInteger() const;
    std::int64_t asInt64() const;
    double asFloat() const;
    Decimal asDecimal() const;
    Date asDate() const;
    DateTime asDateTime() const;
    Time asTime() const;
    bool asBoolean() const;

    void setValue(const Value& valor);
    void setText(std::string_view texto);
    void setInteger(std::int64_t n) { setValue(n); }
    void setFloat(double d) { setValue(d); }
    void setDecimal(const Decimal& d) { setValue(d); }
    void setDate(Date d) { setValue(d); }
    void setDateTime(DateTime d) { setValue(d); }
    void setBoolean(bool b) { setValue(b); }
    void setNull() { setValue(std::monostate{}); }

    // Display properties for the windows.
    std::string displayLabel;
    std::string displayFormat;
    std::string editMask;
    bool visible = true;

private:
    friend class Dataset;
    Dataset* conjunto_;
    int indice_;
};

}  // namespace audesp::db
