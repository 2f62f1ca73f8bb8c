#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace audesp::db {

// Splits a script of SQL statements the way isql reads it.
//
// Statements end with the terminator, ";" until a "SET TERM <new> <old>" changes it. A terminator
// inside a 'string', a "quoted identifier", a -- comment or a /* comment */ does not end a
// statement. "COMMIT" / "COMMIT WORK" lines and the isql settings "SET SQL DIALECT", "SET NAMES" and
// "SET AUTODDL" are reported as such (the runner commits each statement by itself anyway). A last
// statement without terminator still counts. Never throws beyond std::bad_alloc.
class SqlScript {
public:
    enum class Kind { Statement, Commit, Setting };
    struct Command {
        Kind kind = Kind::Statement;
        std::string sql;  // without its terminator
        int line = 1;     // where the statement starts
    };

    static std::vector<Command> split(std::string_view script);
};

}  // namespace audesp::db
