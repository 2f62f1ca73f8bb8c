#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "dbclient/DatasetRecord.h"
#include "dbclient/Value.h"

namespace audesp::db {

// Row filters: typed predicate builders, and the parser of the filter expressions the program writes
// ("TIPO = 1 ", "SALDO > 0 AND SALDO<>NULL", "BALCO LIKE '1%' "). Both give the same predicate form,
// so a value typed by the user goes through a builder and never becomes expression syntax.
//
// A comparison value is converted to the field's type on first use (the text '12' equals the integer
// 12); a value the type cannot take matches nothing. A NULL field matches no comparison; NULL is
// tested with isNull / isNotNull (the expressions "X = NULL" and "X <> NULL").
class Filter {
public:
    using Predicate = std::function<bool(const DatasetRecord&)>;
    enum class Op { Eq, Ne, Lt, Le, Gt, Ge };

    static Predicate compare(std::string campo, Op op, Value valor);
    static Predicate equals(std::string campo, Value valor)
    {
        return compare(std::move(campo), Op::Eq, std::move(valor));
    }
    static Predicate atLeast(std::string campo, Value valor)
    {
        return compare(std::move(campo), Op::Ge, std::move(valor));
    }
    static Predicate atMost(std::string campo, Value valor)
    {
        return compare(std::move(campo), Op::Le, std::move(valor));
    }
    // Both limits inclusive; a NULL limit leaves that side open.
    static Predicate between(std::string campo, Value minimo, Value maximo);
    // Case-sensitive tests on the field's text.
    static Predicate contains(std::string campo, std::string trecho);
    static Predicate beginsWith(std::string campo, std::string prefixo);
    // The field's text in lower case contains the trimmed value in lower case.
    static Predicate containsLower(std::string campo, std::string trecho);
    // SQL LIKE with % and _, case-sensitive.
    static Predicate like(std::string campo, std::string padrao);
    static Predicate isNull(std::string campo);
    static Predicate isNotNull(std::string campo);
    // The field is NULL or equals one of the values.
    static Predicate isNullOr(std::string campo, std::vector<Value> valores);
    static Predicate allOf(std::vector<Predicate> partes);

    // Parses a filter expression: comparisons (= <> != < > <= >=) of a field with a number, a quoted
    // text or NULL, "field LIKE 'pattern'", "field IS [NOT] NULL", joined by AND. The empty text gives
    // no predicate (an empty std::function). The names of the fields used are added to `campos`.
    // Throws DbError (Usage) "Expressão de filtro inválida: ..." for any other text.
    static Predicate parse(std::string_view expressao, std::vector<std::string>* campos = nullptr);
};

}  // namespace audesp::db
