#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace audesp::db {

// A statement text with its named parameters (":NAME") replaced by the positional "?" that Firebird
// takes, and the names in the order of their positions (upper-cased; a repeated name appears at
// each of its positions).
//
// A colon inside a 'string', a "quoted identifier", a -- comment or a /* comment */ is text, and so
// is "::". Statements that define PSQL code (CREATE / ALTER / RECREATE / DROP ..., EXECUTE BLOCK) are
// left untouched, since ":VAR" there is a variable of the procedure body. Never throws beyond
// std::bad_alloc.
struct ParamsSql {
    std::string sql;
    std::vector<std::string> names;

    static ParamsSql parse(std::string_view sql);
};

// The position of the first character from `i` on that is neither a blank nor inside a -- or
// /* */ comment (the text's size when only those remain).
size_t pulaEspacosEComentarios(std::string_view sql, size_t i);

}  // namespace audesp::db
