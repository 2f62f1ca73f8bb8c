/*
 * Starts a second copy of this program for the current test and turns that copy's fate into a
 * result here. An environment variable holding the test's full name tells the two apart:
 * NoProcessoProprio finds it in the child and lets the test go on, while the parent calls executa
 * and judges the wait status and the collected output. The output is drained before the child is
 * waited for.
 */
#include "support/ProcessoProprio.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace audesp::teste {

namespace {

// Names, in the process started for it, the test it is for.
constexpr const char* MarcaDoProcesso = "AUDESP_TESTE_NO_PROCESSO_PROPRIO";

std::string nomeDoTeste()
{
    const testing::TestInfo* teste = testing::UnitTest::GetInstance()->current_test_info();
    return std::string(teste->test_suite_name()) + "." + teste->name();
}

struct Resultado {
    int estado = 0;
    std::string saida;
};

// Runs this program with the test's filter and the mark, and collects what it wrote.
Resultado executa(const std::string& nome)
{
    // Resolving the link gives the running binary itself, whatever the working directory or the
    // name it was started by.
    const std::string programa = std::filesystem::read_symlink("/proc/self/exe").string();
    std::string filtro = "--gtest_filter=" + nome;
    std::string cor = "--gtest_color=no";
    // The array borrows the strings' buffers, so programa, filtro and cor must outlive the spawn;
    // the null pointer ends the list.
    std::vector<char*> argumentos{const_cast<char*>(programa.c_str()), filtro.data(), cor.data(), nullptr};
    std::string marca = std::string(MarcaDoProcesso) + "=" + nome;
    std::vector<char*> ambiente;
    // An inherited mark is dropped, so the child's getenv finds the one added below.
    for (char** v = environ; *v; ++v)
        if (std::strncmp(*v, MarcaDoProcesso, std::strlen(MarcaDoProcesso)) != 0) ambiente.push_back(*v);
    ambiente.push_back(marca.data());
    ambiente.push_back(nullptr);

    int tubo[2];
    // Both ends close by themselves in the child at exec; the copies made onto stdout and stderr
    // do not carry the flag and stay open. The parent closes its own write end after the spawn, or
    // the read loop would never see end of file.
    if (::pipe2(tubo, O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "pipe2");
    posix_spawn_file_actions_t acoes;
    posix_spawn_file_actions_init(&acoes);
    posix_spawn_file_actions_adddup2(&acoes, tubo[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&acoes, tubo[1], STDERR_FILENO);
    pid_t filho = 0;
    const int falha = ::posix_spawn(&filho, programa.c_str(), &acoes, nullptr, argumentos.data(), ambiente.data());
    posix_spawn_file_actions_destroy(&acoes);
    ::close(tubo[1]);
    Resultado resultado;
    // posix_spawn returns the error number instead of setting errno.
    if (falha != 0) {
        ::close(tubo[0]);
        throw std::system_error(falha, std::generic_category(), "posix_spawn " + programa);
    }
    char bloco[4096];
    // Reading comes before waitpid: a child that fills the pipe would block on its write while the
    // parent waited for it.
    for (;;) {
        const ssize_t lidos = ::read(tubo[0], bloco, sizeof bloco);
        if (lidos > 0)
            resultado.saida.append(bloco, static_cast<std::size_t>(lidos));
        else if (lidos == 0 || errno != EINTR)
            break;
    }
    ::close(tubo[0]);
    while (::waitpid(filho, &resultado.estado, 0) < 0 && errno == EINTR) {}
    return resultado;
}

}  // namespace

bool NoProcessoProprio()
{
    const std::string nome = nomeDoTeste();
    if (const char* marca = std::getenv(MarcaDoProcesso); marca && nome == marca) return true;
    const Resultado r = executa(nome);
    // Exit status 0 is not proof enough, since a skipped test also ends with 0; the last branch
    // therefore looks for gtest's line saying one test passed.
    if (WIFSIGNALED(r.estado))
        ADD_FAILURE() << "the test's own process ended by signal " << WTERMSIG(r.estado) << ":\n" << r.saida;
    else if (!WIFEXITED(r.estado) || WEXITSTATUS(r.estado) != 0)
        ADD_FAILURE() << "the test failed in its own process:\n" << r.saida;
    else if (r.saida.find("[  PASSED  ] 1 test.") == std::string::npos)
        ADD_FAILURE() << "the test did not run in its own process:\n" << r.saida;
    return false;
}

}  // namespace audesp::teste
