#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace audesp {

// The Portuguese message for a known Firebird error text (the server's text, as DbError::serverText
// gives it, any case): foreign and unique key violations, lock and update conflicts, required
// columns, validation and check constraints, string truncation, numeric overflow, division by zero,
// a lost connection, an object in use, a database file that is missing, opened by another program
// or read-only, and the messages of the suite's own exceptions (raised by its triggers and
// procedures: their message is shown as it is); also the known errors of the Excel library and of
// the operating system's files (permission, full disk, read-only disk). Nothing for any other text.
// Never throws.
std::optional<std::string> TraduzErro(std::string_view textoErro);

// Shows the translation of an error text in a warning dialog (the session's dialogs), with the text
// itself as the dialog's detail, and tells whether the text was recognised; an unknown text shows
// nothing and gives false.
// Throws std::logic_error when the session has no dialogs installed and the text was recognised.
bool TrataErro(std::string_view textoErro);

} // namespace audesp
