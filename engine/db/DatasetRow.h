#pragma once

#include <cstdint>
#include <vector>

#include "db/Value.h"

namespace audesp::db {

using RowId = std::uint32_t;

// Where a row stands in the change log.
enum class RowStatus { Unmodified, Inserted, Modified, Deleted };

// One stored row of a dataset: a value per field (calculated and lookup slots stay NULL), the values
// it had before its first pending change, and its place in the natural order.
struct DatasetRow {
    std::vector<Value> values;
    std::vector<Value> original;  // filled for Modified and Deleted rows
    std::int64_t ordinal = 0;     // natural order (order of arrival; an insert takes a value between)
    std::int64_t changeSeq = 0;   // order of the first pending change, 0 when none
    RowStatus status = RowStatus::Unmodified;
    bool live = true;             // false once deleted (pending delete or gone)
};

} // namespace audesp::db
