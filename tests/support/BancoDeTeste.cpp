/*
 * Creates a chart-of-accounts database in a temporary folder, fills it by running the .sql scripts
 * of the pcasp schema folder, and deletes the folder when the object goes.
 */
#include "support/BancoDeTeste.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <vector>

namespace audesp::teste {

namespace {

std::string leArquivo(const std::filesystem::path& caminho) {
    std::ifstream entrada(caminho, std::ios::binary);
    std::ostringstream conteudo;
    conteudo << entrada.rdbuf();
    return conteudo.str();
}

} // namespace

BancoPlano::BancoPlano()
    : pasta_(teste::TestDatabase::newTempFolder("audesp-pcasp")), arquivo_(pasta_ / "TCE_PCASP.FDB") {
    conexao_ = std::make_unique<db::Connection>(db::Connection::createDatabase(teste::TestDatabase::paramsFor(arquivo_)));
    std::vector<std::filesystem::path> scripts;
    for (const auto& item : std::filesystem::directory_iterator(std::filesystem::path(AUDESP_SCHEMA_DIR) / "pcasp"))
        if (item.path().extension() == ".sql") scripts.push_back(item.path());
    // Directory iteration has no fixed order; sorting makes the scripts run by file name.
    std::sort(scripts.begin(), scripts.end());
    for (const auto& script : scripts) conexao_->executeScript(leArquivo(script));
}

BancoPlano::~BancoPlano() {
    // The connection lets go of the database file before its folder is removed.
    conexao_.reset();
    std::error_code erro;
    std::filesystem::remove_all(pasta_, erro);
}

} // namespace audesp::teste
