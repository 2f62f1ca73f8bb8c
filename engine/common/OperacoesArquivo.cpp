#include "common/OperacoesArquivo.h"

#include <cerrno>
#include <cstdio>
#include <system_error>

#include <unistd.h>

#include "common/ErroArquivo.h"

namespace audesp {

namespace {

std::error_code erroDoSistema() { return std::error_code(errno, std::generic_category()); }

}  // namespace

void ApagaArquivo(const std::filesystem::path& arquivo)
{
    // unlink, not remove: an empty folder of the file's name is refused, never deleted. A path through
    // something that is not a folder holds no file either.
    if (::unlink(arquivo.c_str()) == 0 || errno == ENOENT || errno == ENOTDIR) return;
    throw ErroArquivo::DoSistema("apagar", arquivo, erroDoSistema());
}

void RenomeiaArquivo(const std::filesystem::path& de, const std::filesystem::path& para)
{
    if (std::rename(de.c_str(), para.c_str()) != 0) throw ErroArquivo::AoRenomear(de, para, erroDoSistema());
}

}  // namespace audesp
