#pragma once

#include <filesystem>
#include <string_view>

namespace audesp {

// Writes `conteudo` as the whole new content of `arquivo`: the bytes go to a temporary file in the
// same folder, which is flushed to disk and then renamed over the target. A reader sees either the
// previous file or the complete new one, never a part; when anything fails the previous file stays
// as it was and no temporary file is left behind. An existing file keeps its permissions.
//
// Throws ErroArquivo ("Não foi possível gravar o arquivo <path>: <reason>") when the folder is
// missing or not writable, the disk is full or the target cannot be replaced.
void GravaArquivoAtomico(const std::filesystem::path& arquivo, std::string_view conteudo);

} // namespace audesp
