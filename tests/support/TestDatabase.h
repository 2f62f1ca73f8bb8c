#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "db/Connection.h"

namespace audesp::teste {

// A fresh embedded database for one test.
//
// The first use in a test process builds a template database from every db/schema/*.sql script, in
// file-name order (an empty folder gives an empty database); each TestDatabase then copies that file
// into a temporary folder of its own and opens a Connection on the copy. The destructor closes the
// connection and removes the folder. Throws audesp::db::DbError when the template cannot be built
// (the failing script is named).
class TestDatabase {
public:
    // The suite's main database (db/schema/*.sql).
    TestDatabase();
    // Another database of db/schema, from the scripts of its subfolder ("pcasp", "tce").
    explicit TestDatabase(const std::string& subpasta);
    ~TestDatabase();
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    // The database file of this test.
    const std::filesystem::path& path() const { return arquivo_; }
    // Parameters that attach to the file (embedded engine).
    db::ConnectionParams params() const;
    // The connection open on the file (it reopens itself after `close`).
    db::Connection& connection() { return *conexao_; }
    // The test's own temporary folder, removed at the end (a place for other files of the test).
    std::filesystem::path folder() const { return pasta_; }

    // Parameters for a database file at `arquivo`, as the tests attach.
    static db::ConnectionParams paramsFor(const std::filesystem::path& arquivo);
    // A new empty folder under the system's temporary folder.
    static std::filesystem::path newTempFolder(const char* prefixo = "audesp-test");

private:
    std::filesystem::path pasta_;
    std::filesystem::path arquivo_;
    std::unique_ptr<db::Connection> conexao_;
};

} // namespace audesp::teste
