#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "dbclient/Connection.h"

namespace audesp::teste {

// A fresh embedded database for one test.
//
// Each schema folder has a template database, built from every script of the folder in file-name
// order (an empty folder gives an empty database). Under CTest the fixture test
// TestDatabase.BuildTemplates builds the templates once per run into the folder that the environment
// variable AUDESP_TEST_TEMPLATES names; a test program started by hand, without that variable, builds
// its own on first use. Each TestDatabase copies the template into a temporary folder of its own and
// opens a Connection on the copy; the destructor closes the connection and removes the folder.
// Throws audesp::db::DbError when a template cannot be built (the failing script is named) and
// std::runtime_error when the fixture's template is missing.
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

    // The schema folders that have a template: "" (db/schema itself) and each subfolder of db/schema.
    static std::vector<std::string> schemaFolders();
    // The template file of a schema folder inside a folder of templates.
    static std::filesystem::path templateFile(const std::filesystem::path& pasta, const std::string& subpasta);
    // Builds the template of a schema folder at `arquivo`, which must not exist, with forced writes
    // off (test databases need no flush to disk after every commit). A failed build leaves no file.
    static void buildTemplate(const std::string& subpasta, const std::filesystem::path& arquivo);

private:
    std::filesystem::path pasta_;
    std::filesystem::path arquivo_;
    std::unique_ptr<db::Connection> conexao_;
};

}  // namespace audesp::teste
