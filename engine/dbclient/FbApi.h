#pragma once

#include <firebird/Interface.h>

namespace audesp::db {

// The entry points of the Firebird client library. The library owns these interfaces for the whole
// process; nothing here is released by us.
class FbApi {
public:
    static Firebird::IMaster* master();
    static Firebird::IUtil* util();
};

}  // namespace audesp::db
