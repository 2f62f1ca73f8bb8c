#pragma once

#include <filesystem>

namespace audesp {

// Deletes the file `arquivo`; nothing happens when there is none (its folder missing, or not a folder).
// A folder of that name is no file and stays. Throws ErroArquivo ("Não foi possível apagar o arquivo <path>: <cause>")
// when the file cannot be deleted (a read-only folder, a folder in its place...).
void ApagaArquivo(const std::filesystem::path& arquivo);

// Gives the file `de` the name `para`, replacing a file of that name. Throws ErroArquivo ("Não foi
// possível renomear o arquivo <de> para <para>: <cause>") when it cannot; `de` then stays as it was.
void RenomeiaArquivo(const std::filesystem::path& de, const std::filesystem::path& para);

}  // namespace audesp
