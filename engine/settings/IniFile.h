#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace audesp {

// A settings file with the semantics of Windows profile files (TIniFile): sections "[name]", lines
// "key=value", section and key names compared without case, names and values trimmed, a value
// enclosed in matching quotes loses them (and a value written with blanks at either end, or in
// quotes, is written enclosed in quotes, so that it reads back as it was), no escapes and no inline comments (a line
// whose first character is ";" is a comment). When a section or key occurs twice the first one counts.
//
// Every call works on the file as it is on disk at that moment, like the Windows calls: a missing
// file reads as empty, and each write reads the file, changes only the line concerned (other
// sections, keys, comments, blank lines, order and line breaks stay as they are) and replaces the
// file atomically (GravacaoAtomica.h), so a failed write leaves the previous file intact.
//
// On disk the file is Windows-1252 (the suite's); a file that is valid UTF-8 (with or without BOM)
// is read as UTF-8 and written back in UTF-8. In memory every text is UTF-8. A new file is written
// in Windows-1252 with CR LF line breaks.
//
// A file opened with `LidoUmaVez` is read from disk once, when it is opened: its reads answer from
// that content, and each write still starts from the file on disk, changes it and keeps the new
// content as what the reads see. Copies of such an object share the content.
//
// Throws ErroArquivo when the file exists but cannot be read, or cannot be written; writes throw
// std::invalid_argument for a section or key that is empty or holds a line break, "]" in a section
// or "=" in a key, a value with a line break (they could not be read back), or a value with a
// character that a Windows-1252 file cannot hold (it would come back as "?"). A refused write
// writes nothing.
class IniFile {
public:
    explicit IniFile(std::filesystem::path arquivo);
    // Reads the file now and keeps its content (see above). Throws ErroArquivo.
    static IniFile LidoUmaVez(std::filesystem::path arquivo);

    // One key to write.
    struct Entrada {
        std::string secao;
        std::string chave;
        std::string valor;
    };

    const std::filesystem::path& arquivo() const { return arquivo_; }

    std::string ReadString(std::string_view secao, std::string_view chave, std::string_view padrao = {}) const;
    // The value as a decimal integer (or hexadecimal after "0x"); the default when it is missing or
    // not a number.
    int ReadInteger(std::string_view secao, std::string_view chave, int padrao) const;
    // ReadInteger(...) != 0: "1" is true, "0" false, any text that is not a number gives the default.
    bool ReadBool(std::string_view secao, std::string_view chave, bool padrao) const;

    void WriteString(std::string_view secao, std::string_view chave, std::string_view valor);
    // Writes every key in one replacement of the file: all of them, or (after any error) none.
    void WriteStrings(const std::vector<Entrada>& entradas);
    void WriteInteger(std::string_view secao, std::string_view chave, int valor);
    // Writes "1" or "0".
    void WriteBool(std::string_view secao, std::string_view chave, bool valor);

    // Nothing happens (and nothing is written) when the key or the section does not exist.
    void DeleteKey(std::string_view secao, std::string_view chave);
    void EraseSection(std::string_view secao);

    // The key names of a section, in file order, as spelled in the file.
    std::vector<std::string> ReadSection(std::string_view secao) const;
    // The section names, in file order.
    std::vector<std::string> ReadSections() const;
    // The key and value pairs of a section, in file order.
    std::vector<std::pair<std::string, std::string>> ReadSectionValues(std::string_view secao) const;
    bool SectionExists(std::string_view secao) const;
    bool ValueExists(std::string_view secao, std::string_view chave) const;

    struct Conteudo;

private:
    Conteudo carrega() const;
    Conteudo leDoDisco() const;
    void grava(const Conteudo& conteudo) const;

    std::filesystem::path arquivo_;
    std::shared_ptr<Conteudo> retido_;  // set for a file read once
};

}  // namespace audesp
