/*
 * Gives a test its own database by copying a ready template file, which is much less work than
 * running the schema scripts each time. The constructor gets the template from modelo, copies it
 * into a new temporary folder and connects; the destructor disconnects and deletes the folder.
 * Templates come from the folder named by AUDESP_TEST_TEMPLATES or, without it, are built once per
 * process and schema subfolder.
 */
#include "TestDatabase.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <vector>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>

#include <sys/types.h>
#include <unistd.h>

#include "dbclient/FbApi.h"
#include "dbclient/FbHandle.h"
#include "dbclient/ScriptsDaPasta.h"
#include "fixture/ServidorDeTeste.h"

namespace audesp::teste {

namespace fs = std::filesystem;

namespace {

// Test databases need no flush to disk after every commit (the suite's scripts commit each DDL
// statement): the template, and so every copy, writes asynchronously.
void escritaAssincrona(const fs::path& arquivo)
{
    using namespace Firebird;
    db::FbStatus st;
    IXpbBuilder* dpb = db::FbApi::util()->getXpbBuilder(st.get(), IXpbBuilder::DPB, nullptr, 0);
    st.check(db::DbError::Category::Connection);
    const db::ConnectionParams p = TestDatabase::paramsFor(arquivo);
    dpb->insertString(st.get(), isc_dpb_user_name, p.user.c_str());
    if (!p.password.empty()) dpb->insertString(st.get(), isc_dpb_password, p.password.c_str());
    // Zero turns forced writes off. The setting is kept in the database file's header, which is
    // why a plain file copy carries it along.
    dpb->insertInt(st.get(), isc_dpb_force_write, 0);
    db::FbRef<IProvider> provider(db::FbApi::master()->getDispatcher());
    db::FbHandle<IAttachment> att(provider->attachDatabase(st.get(), p.database.c_str(), dpb->getBufferLength(st.get()),
                                                           dpb->getBuffer(st.get())));
    // Disposed of before the check, because the check may throw and would then skip it.
    dpb->dispose();
    st.check(db::DbError::Category::Connection);
}

// Folders left behind by test processes that were killed (their destructors never ran): those of
// a process that no longer exists, untouched for a while.
void removePastasAbandonadas()
{
    std::error_code ec;
    const auto agora = fs::file_time_type::clock::now();
    for (const auto& e : fs::directory_iterator(fs::temp_directory_path(), ec)) {
        const std::string nome = e.path().filename().string();
        for (const std::string prefixo : {"audesp-test-", "audesp-template-"}) {
            if (nome.rfind(prefixo, 0) != 0) continue;
            // Reads the number that newTempFolder puts after the prefix: "audesp-test-4321-987"
            // gives 4321, as strtol stops at the hyphen. A name with no number there gives 0 and
            // is left alone.
            const long pid = std::strtol(nome.c_str() + prefixo.size(), nullptr, 10);
            std::error_code ec2;
            const auto idade = agora - fs::last_write_time(e.path(), ec2);
            if (pid <= 0 || ec2 || idade < std::chrono::minutes(10)) continue;
            // Signal 0 delivers nothing and just asks whether the process exists. ESRCH alone
            // counts as gone; a refusal for lack of permission means that it is still running
            // under another user.
            if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
            fs::remove_all(e.path(), ec2);
        }
    }
}

fs::path pastaDoSchema(const std::string& subpasta)
{
    return subpasta.empty() ? fs::path(AUDESP_SCHEMA_DIR) : fs::path(AUDESP_SCHEMA_DIR) / subpasta;
}

// The templates of a test program started without the fixture: each built on first use into a
// folder of the process, removed when the process ends.
class ModelosDoProcesso {
public:
    ModelosDoProcesso()
    {
        removePastasAbandonadas();
        pasta_ = TestDatabase::newTempFolder("audesp-template");
    }
    ~ModelosDoProcesso()
    {
        // The error code keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        fs::remove_all(pasta_, ec);
    }
    ModelosDoProcesso(const ModelosDoProcesso&) = delete;
    ModelosDoProcesso& operator=(const ModelosDoProcesso&) = delete;

    fs::path arquivo(const std::string& subpasta)
    {
        const fs::path arquivo = TestDatabase::templateFile(pasta_, subpasta);
        // The insertion succeeds on the first request for a subfolder, and later ones go straight
        // to the finished file. A failed build takes the name out again, so the next request tries
        // anew instead of returning a file that is not there.
        if (prontos_.insert(subpasta).second) {
            try {
                TestDatabase::buildTemplate(subpasta, arquivo);
            } catch (...) {
                prontos_.erase(subpasta);
                throw;
            }
        }
        return arquivo;
    }

private:
    fs::path pasta_;
    std::set<std::string> prontos_;
};

fs::path modelo(const std::string& subpasta)
{
    if (!subpasta.empty() && !fs::is_directory(pastaDoSchema(subpasta)))
        throw std::invalid_argument("Pasta de scripts inexistente: " + pastaDoSchema(subpasta).string());
    // With the variable set and not empty, templates are expected to be there already: a missing
    // one is an error and is not built here.
    if (const char* pasta = std::getenv("AUDESP_TEST_TEMPLATES"); pasta && *pasta) {
        const fs::path arquivo = TestDatabase::templateFile(pasta, subpasta);
        if (!fs::is_regular_file(arquivo))
            throw std::runtime_error("O banco modelo " + arquivo.string() +
                                     " não existe: o teste TestDatabase.BuildTemplates não rodou ou falhou");
        return arquivo;
    }
    // Created on the first call that gets this far, so a run with prepared templates neither makes
    // this folder nor sweeps old ones.
    static ModelosDoProcesso modelos;
    return modelos.arquivo(subpasta);
}

}  // namespace

fs::path TestDatabase::newTempFolder(const char* prefixo)
{
    static std::mt19937_64 aleatorio{std::random_device{}()};
    for (;;) {
        const std::string nome =
            std::string(prefixo) + "-" + std::to_string(::getpid()) + "-" + std::to_string(aleatorio() % 1000000000);
        const fs::path p = fs::temp_directory_path() / nome;
        // create_directory returns false when the folder already exists, and the loop then draws
        // another name; a real failure throws and ends it.
        if (fs::create_directory(p)) {
            AbreAoServidorDeTeste(p);
            return p;
        }
    }
}

db::ConnectionParams TestDatabase::paramsFor(const fs::path& arquivo)
{
    db::ConnectionParams p;
    p.database = LocalDoBancoDeTeste(arquivo);
    p.password = SenhaDoServidorDeTeste();
    // The variable counts only when ServidorDeTeste() holds too; otherwise the default user of
    // ConnectionParams stays.
    if (const char* usuario = std::getenv("ISC_USER"); usuario && *usuario && ServidorDeTeste()) p.user = usuario;
    return p;
}

std::vector<std::string> TestDatabase::schemaFolders()
{
    // The empty name stands for the schema folder itself and sorts first; sorting is needed
    // because directory order is unspecified.
    std::vector<std::string> r{""};
    for (const auto& e : fs::directory_iterator(AUDESP_SCHEMA_DIR))
        if (e.is_directory()) r.push_back(e.path().filename().string());
    std::sort(r.begin(), r.end());
    return r;
}

fs::path TestDatabase::templateFile(const fs::path& pasta, const std::string& subpasta)
{
    // An empty subfolder gives MODELO.FDB, and "X" gives MODELO-X.FDB.
    return pasta / (subpasta.empty() ? std::string("MODELO.FDB") : "MODELO-" + subpasta + ".FDB");
}

void TestDatabase::buildTemplate(const std::string& subpasta, const fs::path& arquivo)
{
    try {
        // Three connections in turn: create the file, switch off forced writes, then run the
        // scripts, whose many commits already profit from the switch.
        db::Connection::createDatabase(paramsFor(arquivo)).close();
        escritaAssincrona(arquivo);
        db::Connection c(paramsFor(arquivo));
        db::ExecutaScriptsDaPasta(c, pastaDoSchema(subpasta));
        c.close();
    } catch (...) {
        // A half-built file must not remain, since modelo accepts any regular file of that name as
        // a finished template.
        std::error_code ec;
        fs::remove(arquivo, ec);
        throw;
    }
}

TestDatabase::TestDatabase() : TestDatabase(std::string()) {}

TestDatabase::TestDatabase(const std::string& subpasta)
{
    // Fetched before the folder is made, so a failure here leaves nothing to clean up.
    const fs::path origem = modelo(subpasta);
    pasta_ = newTempFolder();
    arquivo_ = pasta_ / "TESTE.FDB";
    try {
        fs::copy_file(origem, arquivo_);
        AbreAoServidorDeTeste(arquivo_);
        conexao_ = std::make_unique<db::Connection>(params());
        conexao_->open();
    } catch (...) {
        // A constructor that throws gets no destructor call, so the same clean-up is done here,
        // connection first and folder second.
        conexao_.reset();
        std::error_code ec;
        fs::remove_all(pasta_, ec);
        throw;
    }
}

TestDatabase::~TestDatabase()
{
    // Disconnects before the file under the connection is deleted.
    conexao_.reset();
    std::error_code ec;
    fs::remove_all(pasta_, ec);
}

db::ConnectionParams TestDatabase::params() const { return paramsFor(arquivo_); }

}  // namespace audesp::teste
