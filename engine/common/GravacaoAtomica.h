#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

namespace audesp {

// Writes `conteudo` as the whole new content of `arquivo`: the bytes go to a temporary file in the
// same folder, which is flushed to disk and then renamed over the target. A reader sees either the
// previous file or the complete new one, never a part; when anything fails the previous file stays
// as it was and no temporary file is left behind.
//
// A symbolic link is followed: the file it points to (through any chain of links) is replaced and
// the link stays. A replaced file keeps its permission bits; a new file gets 0666 less the umask.
// Hidden temporaries of the same target (".<name>.XXXXXX") that a killed save left behind are
// removed; one that another save is writing right now (it holds a lock on it) is left alone.
//
// Throws ErroArquivo ("Não foi possível gravar o arquivo <path>: <reason>", the reason in Portuguese:
// MotivoDoErro) when the folder is missing or not writable, the disk is full or the target cannot be
// replaced (a folder stands in its place), and ("O arquivo
// <path> está marcado como somente leitura; ...") when the file has no write permission bit at all:
// a read-only file is never replaced, not even by a user who could.
void GravaArquivoAtomico(const std::filesystem::path& arquivo, std::string_view conteudo);

// The same for a content made piece by piece, so that it need not be held whole: `produz` is called
// once and hands each piece, in order, to the function it receives. Whatever `produz` throws leaves
// the previous file as it was and no temporary file behind, and reaches the caller.
using EscreveBytes = std::function<void(std::string_view pedaco)>;
void GravaArquivoAtomico(const std::filesystem::path& arquivo, const std::function<void(const EscreveBytes&)>& produz);

// The same save held open while its content is produced elsewhere: the constructor makes the
// temporary file (throwing the ErroArquivo of the forms above), Escreve appends a piece, Conclui
// replaces the target. An object destroyed before Conclui leaves the previous file as it was and no
// temporary file behind.
class GravacaoAtomica {
public:
    explicit GravacaoAtomica(const std::filesystem::path& arquivo);
    ~GravacaoAtomica();
    GravacaoAtomica(const GravacaoAtomica&) = delete;
    GravacaoAtomica& operator=(const GravacaoAtomica&) = delete;

    void Escreve(std::string_view pedaco);
    void Conclui();

private:
    struct Estado;
    std::unique_ptr<Estado> estado_;
};

}  // namespace audesp
