#pragma once

#include "dbclient/Connection.h"

namespace audesp::demo {

// The demo town's contract-phase records of entity 1, ready for the contract-phase documents: a sent
// bid (NUMLIC 250) with a contract instrument (3001, two contracts with items of both kinds, a
// guarantee, penal clauses, a manager, a publication, signers and their commitments), a
// commitment-note instrument (3002, one note with its item and signers), a sent contract (3003)
// with a commitment of its own, an amendment of the exercise (3004, with its note, publication and
// signers) and a work with its licence, all marked for sending; and the items and signers the
// selection workspace's commitment-note instrument lacks, when it is there. Throws db::DbError.
void PreencheContratos(db::Connection& conexao, int exercicio);

}  // namespace audesp::demo
