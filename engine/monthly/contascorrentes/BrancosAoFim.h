#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "dbclient/Connection.h"

namespace audesp::contascorrentes {

// The diary's columns (upper-cased names of CONDIA_TCE) none of whose values, in the database as it
// stands, differs from another in its trailing blanks alone: grouped by such a column, every posting
// of a group holds the same bytes, and no test of lengths is needed for it.
using ColunasSemVariantes = std::set<std::string>;

// The text columns of the diary that the index of values ending in a blank covers, in the order of
// their bits (db/schema/119_indices_pacote_4.sql).
const std::vector<std::string>& TextosDoIndiceDeBrancos();

// The index's expression: the sum of the bits of the columns whose value ends in a blank, NULL for a
// posting with none.
std::string ExpressaoDosBrancosAoFim();

// The columns that are not texts of varying length (numbers, dates, texts padded to their size), and
// the covered texts with no value ending in a blank, asked of the index. When the index is missing,
// inactive or written otherwise, or when the postings show too many combinations of such columns to
// ask one by one, every text of varying length keeps its test.
ColunasSemVariantes LeColunasSemVariantes(db::Connection& conexao);

}  // namespace audesp::contascorrentes
