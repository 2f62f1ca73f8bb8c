#pragma once

#include <cstdint>

namespace audesp::db {

using RowId = std::uint32_t;

// Where a row stands in the change log.
enum class RowStatus { Unmodified, Inserted, Modified, Deleted };

}  // namespace audesp::db
