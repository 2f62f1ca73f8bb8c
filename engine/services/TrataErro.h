#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "common/CodigosDoErro.h"
#include "settings/Dialogos.h"

namespace audesp {

// The Portuguese message for a known Firebird error text (the server's text, as DbError::serverText
// gives it, any case): foreign and unique key violations, lock and update conflicts, required
// columns, validation and check constraints, string truncation, numeric overflow, division by zero,
// a lost connection, an object in use, a database file that is missing, opened by another program
// or read-only, a field a dataset's query lacks (the dataset's own text, naming it), and the
// messages of the suite's own exceptions (raised by its triggers and procedures: their message is
// shown as it is); also the known errors of the Excel library and of the operating system's files
// (permission, full disk, read-only disk). Nothing for any other text.
// Never throws.
std::optional<std::string> TraduzErro(std::string_view textoErro);

// The codes first: a database file that is missing, without permission or on a full or read-only
// disk, empty or cut short, or no database at all, a table or a column the database lacks (named),
// a lock or update conflict, a database opened by another program, an integer overflow, the
// server out of memory, a record erased by the same operation, a refused login, a server that does
// not answer or is not found, no memory, and the causes of a failed file call that MotivoDoSistema
// knows (a full or read-only disk, a file past the size limit, a refused permission, a folder in the
// file's place...). Then the text, as above, for what the codes do not settle (Firebird's own texts
// are always English). Never throws.
std::optional<std::string> TraduzErro(std::string_view textoErro, const CodigosDoErro& codigos);

// An exception with its codes: an ErroComCodigos (the database layer's errors: the server's status
// codes), std::system_error and std::filesystem::filesystem_error, ErroArquivo (their error code),
// std::bad_alloc by its type; any other by its text. A lock or update conflict (a row another user held past the
// connection's wait, or changed meanwhile) names the table of the statement, when the error gives it. Never throws.
std::optional<std::string> TraduzErro(const std::exception& erro);
// The technical text TraduzErro(erro) reads: the text an ErroComCodigos came with (a database error's
// server text, without the lines of context added while it unwound; a file error's system text in the
// system's own words), what() otherwise.
std::string TextoTecnico(const std::exception& erro);

// The text an error is told by: its translation (TraduzErro), or its technical text when none is
// known. Never throws but std::bad_alloc.
std::string TextoDoErro(const std::exception& erro);

// An error as a box tells it: its text, and the detail the box shows beneath it.
struct ErroDescrito {
    std::string texto;
    std::string detalhe;
};
// The context line when one is given, then the error's Portuguese text (TraduzErro) with its
// technical text (TextoTecnico) as the detail; an error the translator does not know is told by its
// technical text after the context line, without detail. Never throws but std::bad_alloc.
ErroDescrito DescreveErro(const std::exception& erro, const std::string& contexto = {});

// Shows the translation of an error text in a warning box of `dialogos` (the calling module's), with
// the text itself as the box's detail, and tells whether the text was recognised; an unknown text
// shows nothing and gives false. A run tells such an error as a line of its own instead
// (PonteTela::registroRecusado). Throws what the dialogs throw.
bool TrataErro(Dialogos& dialogos, std::string_view textoErro);
// The same for an exception, recognised by its codes where it has them.
bool TrataErro(Dialogos& dialogos, const std::exception& erro);

}  // namespace audesp
