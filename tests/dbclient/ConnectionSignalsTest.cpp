// SIGINT and SIGTERM across the attaches of the connection layer: the Firebird client installs a
// handler of its own in front of them at the first attach of a process, which shuts its engine down
// on a signal. Each case is the first attach of a process of its own.

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>

#include <pthread.h>
#include <signal.h>

#include "dbclient/Connection.h"
#include "support/ErroEsperado.h"
#include "support/ProcessoProprio.h"
#include "support/TestDatabase.h"

using namespace audesp::db;
using audesp::teste::TestDatabase;

namespace {

// `volatile sig_atomic_t` is the type a signal handler may portably write. The test expects
// exactly 1 in each counter, which holds because they start at zero in a process of their own.
volatile std::sig_atomic_t terminos = 0;
volatile std::sig_atomic_t interrupcoes = 0;

void aoTermino(int) { terminos = terminos + 1; }
void aoInterromper(int) { interrupcoes = interrupcoes + 1; }

// The program's handlers, in place from before the first attach.
void instalaOsDoPrograma()
{
    // The zeroed struct leaves `sa_flags` at 0, so the system reads `sa_handler` and not
    // `sa_sigaction`.
    struct sigaction acao {};
    sigemptyset(&acao.sa_mask);
    acao.sa_handler = aoTermino;
    ASSERT_EQ(::sigaction(SIGTERM, &acao, nullptr), 0);
    acao.sa_handler = aoInterromper;
    ASSERT_EQ(::sigaction(SIGINT, &acao, nullptr), 0);
}

using Tratador = void (*)(int);
Tratador tratadorDe(int sinal)
{
    // A null new action makes `sigaction` report the current handler without changing it.
    struct sigaction atual {};
    ::sigaction(sinal, nullptr, &atual);
    return atual.sa_handler;
}

bool bloqueado(int sinal)
{
    // With a null new set the first argument of `pthread_sigmask` is ignored and the mask is just
    // read. It is the mask of the calling thread, the one that made the attach.
    sigset_t mascara;
    ::pthread_sigmask(SIG_SETMASK, nullptr, &mascara);
    return sigismember(&mascara, sinal) == 1;
}

// What the first attach leaves open.
struct Aberta {
    std::unique_ptr<TestDatabase> banco;
    std::optional<Connection> conexao;
    // Gives the connection of whichever member the case filled, or null when the attach failed and
    // left both empty.
    Connection* ativa() { return banco ? &banco->connection() : conexao ? &*conexao : nullptr; }
};

struct PrimeiraConexao {
    const char* nome;
    // Attaches for the first time in the process, in `pasta`.
    std::function<void(const std::filesystem::path& pasta, Aberta& aberta)> conecta;
};

// Lets googletest name the case in its output, as `std::function` has no readable form.
void PrintTo(const PrimeiraConexao& caso, std::ostream* saida) { *saida << caso.nome; }

class ConnectionSignalsTest : public testing::TestWithParam<PrimeiraConexao> {};

TEST_P(ConnectionSignalsTest, TheProgramsHandlersStayAfterTheFirstAttach)
{
    // A false result ends the test here, before this process has changed its handlers or attached.
    if (!audesp::teste::NoProcessoProprio()) return;
    instalaOsDoPrograma();
    const std::filesystem::path pasta = TestDatabase::newTempFolder();
    {
        // The block destroys the connections before `remove_all` deletes the folder they may have
        // files in.
        Aberta aberta;
        GetParam().conecta(pasta, aberta);

        EXPECT_EQ(tratadorDe(SIGTERM), &aoTermino);
        EXPECT_EQ(tratadorDe(SIGINT), &aoInterromper);
        EXPECT_FALSE(bloqueado(SIGTERM)) << "the signals wait during the attach only";
        EXPECT_FALSE(bloqueado(SIGINT));

        // `raise` returns after the handler has run in this thread, so the counters can be read
        // right away. If the client's handler were in front, the query below would meet an engine
        // already shut down.
        std::raise(SIGTERM);
        std::raise(SIGINT);
        EXPECT_EQ(terminos, 1);
        EXPECT_EQ(interrupcoes, 1);
        // Null in the failing case, where there is no database to ask.
        if (Connection* conexao = aberta.ativa()) {
            EXPECT_EQ(std::get<std::int64_t>(conexao->scalar("SELECT COUNT(*) FROM RDB$DATABASE")), 1)
                << "the database still answers after the signals";
            Connection outra(conexao->params());
            EXPECT_NO_THROW(outra.open()) << "and takes new attachments";
        }
    }
    std::filesystem::remove_all(pasta);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ConnectionSignalsTest,
    testing::Values(PrimeiraConexao{"OpensADatabase",
                                    [](const std::filesystem::path&, Aberta& aberta) {
                                        aberta.banco = std::make_unique<TestDatabase>();
                                        // Opened explicitly so that the attach surely happens
                                        // inside `conecta`, before the handlers are examined.
                                        aberta.banco->connection().open();
                                    }},
                    PrimeiraConexao{"CreatesADatabase",
                                    [](const std::filesystem::path& pasta, Aberta& aberta) {
                                        aberta.conexao.emplace(
                                            Connection::createDatabase(TestDatabase::paramsFor(pasta / "NOVO.FDB")));
                                    }},
                    PrimeiraConexao{"FailsOnAMissingFile",
                                    [](const std::filesystem::path& pasta, Aberta&) {
                                        // The folder `nao-existe` is not created, so the attach
                                        // fails. `aberta` stays empty, yet the handler, mask and
                                        // counter checks still run after this failed first attach.
                                        Connection c(TestDatabase::paramsFor(pasta / "nao-existe" / "BANCO.FDB"));
                                        EXPECT_EQ(audesp::teste::erroDe([&] { c.open(); }).category(),
                                                  DbError::Category::Connection);
                                    }}),
    [](const testing::TestParamInfo<PrimeiraConexao>& info) { return std::string(info.param.nome); });

}  // namespace
