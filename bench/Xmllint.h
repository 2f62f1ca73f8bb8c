#pragma once

// `xmllint --stream --noout --schema` on a document, its messages thrown away: the baseline of the
// validation benchmarks. Returns xmllint's exit status, -1 when it could not run.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

extern char** environ;

namespace audesp::bench {

inline int RodaXmllint(const std::filesystem::path& esquema, const std::filesystem::path& documento)
{
    posix_spawn_file_actions_t acoes;
    posix_spawn_file_actions_init(&acoes);
    posix_spawn_file_actions_addopen(&acoes, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&acoes, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const std::string esquemaTexto = esquema.string();
    const std::string documentoTexto = documento.string();
    char* argumentos[] = {const_cast<char*>("xmllint"),
                          const_cast<char*>("--stream"),
                          const_cast<char*>("--noout"),
                          const_cast<char*>("--schema"),
                          const_cast<char*>(esquemaTexto.c_str()),
                          const_cast<char*>(documentoTexto.c_str()),
                          nullptr};
    pid_t filho = 0;
    const int erro = posix_spawnp(&filho, "xmllint", &acoes, nullptr, argumentos, environ);
    posix_spawn_file_actions_destroy(&acoes);
    if (erro != 0) return -1;
    int status = 0;
    waitpid(filho, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace audesp::bench
