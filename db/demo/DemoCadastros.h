#pragma once

#include <string>

#include "dbclient/Connection.h"

namespace audesp::demo {

// The demo town's registrations of April of the exercise, for the registrations document of the
// town hall (entity 1, after PreencheEstruturaOrcamentaria): resource links, bank accounts,
// suppliers, commitments, agreements and contracts with their amendments, each with its diary
// entries (balanced pairs) or its revenue entry, and a supplier without a name that nothing uses.
// Some carry the faults the document reports (a short name, a code the rules refuse, an invalid
// bank, duplicate accounts, invalid documents (a foreign one with letters, which the court's special
// identification refuses) and state, a short history, a missing contract,
// agreement gaps, a bidding without number, a far end of term, an amendment without description),
// so that the document of April has both items and memo lines. Throws db::DbError.
void PreencheCadastros(db::Connection& conexao, int exercicio);

// Issues in the town hall's diary (the budget's control of commitments issued, as April's ordinary
// commitments are) every positive budget commitment of the cabinet's sheet that the diary does not
// issue yet, on its date and with its value, so that the month's commitments and the diary agree.
// Throws db::DbError.
void EmiteNoDiarioOsEmpenhosQueFaltam(db::Connection& conexao, int exercicio);

// "INSERT INTO <tabela> (<names>) VALUES (<values>)" with the values bound. Throws db::DbError.
void Insere(db::Connection& conexao, const std::string& tabela, const db::Params& valores);

}  // namespace audesp::demo
