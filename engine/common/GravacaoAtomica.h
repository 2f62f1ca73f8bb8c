#pragma once

#include <filesystem>
#include <functional>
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

// The same for a content made piece by piece, so that it need not be held whole: `produz` is called
// once and hands each piece, in order, to the function it receives. Whatever `produz` throws leaves
// the previous file as it was and no temporary file behind, and reaches the caller.
using EscreveBytes = std::function<void(std::string_view pedaco)>;
void GravaArquivoAtomico(const std::filesystem::path& arquivo, const std::function<void(const EscreveBytes&)>& produz);

} // namespace audesp
