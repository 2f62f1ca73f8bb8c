#pragma once

#include <filesystem>
#include <functional>

#include "dbclient/Dataset.h"

namespace audesp {

// The flattening of an AUDESP document into the report dataset of the XML viewer (TDM's Qrb): one row
// per record of the document, in document order, with the fields
//   TAG         the record's element name (local name): the registration kind, the current-account
//               type, "MovimentoMensal"...;
//   CAMPOS      the record's values, "Nome: valor" joined by "; ", in document order: every attribute
//               and every element holding text below the record (empty ones left out), named by
//               their local names, except the two that have columns of their own (a text of up to
//               TamanhoCampos characters, so the viewer can order by it);
//   CORRENTE    the record's position in the document (1, 2, ...), so an index on "TAG;CORRENTE" or
//               "TAG;CAMPOS;CORRENTE" keeps the document's order within a group;
//   CONTA       the first ContaContabil of the record (empty when it has none);
//   SALDOATUAL  the first SaldoFinal of the record (NULL when it has none or it is not a number).
// The records are the elements below the document element, except the descriptor (Descritor); the
// children of a list container (ContasCorrentes, ListaCadastros) are records themselves.
//
// The document is read from its file as a stream, one record held at a time, so that a file of any
// size flattens in memory of about its rows (never the network, never a DTD, no entity expanded: a
// reference to one is shown as written).
// The dataset is given the fields above and created anew (the caller closes it before each call); it
// ends on its first row. `continua`, when given, is asked between records; its false stops the
// flattening, the dataset closed, and the answer is false. Throws std::invalid_argument
// "O documento XML não tem elemento raiz!" without a document element, ErroXml (DocumentoInvalido)
// naming the file, the line and the cause for a document that is not well-formed (also one that breaks
// before its root), ErroArquivo when the file cannot be read (the dataset closed in each case);
// db::DbError from the dataset.
bool CamposDocumentoXml(const std::filesystem::path& arquivo, db::Dataset& qrb,
                        const std::function<bool()>& continua = {});

inline constexpr int TamanhoCampos = 4000;

}  // namespace audesp
