#pragma once

#include <filesystem>

namespace audesp::db {

class Connection;

// Runs the *.sql files of `pasta` (not those of its subfolders) on `conexao`, in file-name order,
// each as Connection::executeScript runs a script; the DbError of a failing statement names its file.
// This is how a database is made from the folders of db/schema.
void ExecutaScriptsDaPasta(Connection& conexao, const std::filesystem::path& pasta);

}  // namespace audesp::db
