#pragma once

#include <filesystem>

#include "dbclient/Connection.h"

namespace audesp::demo {

// The exercise of the demo town and the file name of the stand-in for the suite's PPA/LDO module
// that the demo's AUDESP.INI names ([PATH] MODULO_PPALDO).
inline constexpr int ExercicioDaCidade = 2022;
inline constexpr const char* ModuloPpaLdoDaCidade = "PPALDO_DEMONSTRACAO.EXE";

// What the demo builder takes from outside the town.
struct OrigemDaCidade {
    std::filesystem::path esquemas;         // the database scripts (db/schema)
    std::filesystem::path xsd;              // the program's own XSD files, copied for the loader
    std::filesystem::path pastaDoPrograma;  // the program's folder, where the module's stand-in goes
};

// The demo town's procurement after its bids, in the builder's order: the selection workspace's
// records, the executions, what only the program's demonstration adds and the contract phase, with
// the issue of their commitments in the diary (EmiteNoDiarioOsEmpenhosQueFaltam); then
// the records whose documents the run refuses (the bid 000101 without its data, the execution 102
// without its receipt) are left unchosen, so that every record chosen for sending writes its file.
// Throws db::DbError.
void PreencheComprasDaCidade(db::Connection& exercicio, db::Connection& plano, int ano);

// Builds the demo town in `pasta` as `audesp_demo <pasta>` does: the exercise, the previous exercise
// (its funds, for the fund import), chart-of-accounts and TCE databases, KOVA.INI and AUDESP.INI pointing at them, the
// output folder of the exercise, the loader's files and the stand-in of the suite's PPA/LDO module in the program's
// folder (a marker file: the planning run only looks for it). Refuses a folder that already holds a town
// (std::runtime_error); on any failure removes the databases and settings it created.
void ConstroiCidadeDeDemonstracao(const std::filesystem::path& pasta, const OrigemDaCidade& origem);

}  // namespace audesp::demo
