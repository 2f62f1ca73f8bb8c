#pragma once

#include <string>

namespace audesp::db {

// A named index: ";"-lists of the fields and of those among them sorted in descending order.
struct IndexDef {
    std::string name;
    std::string fields;
    std::string descFields;
};

}  // namespace audesp::db
