/*
 * Parses a settings file into a list of text lines, answers reads from that list and writes it
 * back after an edit. Reads go through carrega, which gives the retained content or a fresh parse
 * by leDoDisco; localizaSecao and localizaChave then find the line and parDaLinha splits it.
 * Writes start from leDoDisco, edit the list and end in grava, which encodes the text, replaces
 * the file and then updates the retained content. Because whole lines are kept, comments and lines
 * the parser does not recognise survive a write.
 */
#include "settings/IniFile.h"

#include <optional>
#include <stdexcept>
#include <system_error>
#include <unordered_set>

#include "common/Charset.h"
#include "common/ErroArquivo.h"
#include "common/Formatacao.h"
#include "common/GravacaoAtomica.h"
#include "common/LeituraArquivo.h"
#include "common/Texto.h"

namespace audesp {

// The lines are UTF-8 without their breaks; the other fields remember the form on disk so that
// grava can restore it. The initial values are what a missing file gets: Windows-1252, CR LF and a
// break after the last line.
struct IniFile::Conteudo {
    std::vector<std::string> linhas;
    bool utf8 = false;
    bool bom = false;
    std::string quebra = "\r\n";
    bool quebraNoFim = true;
};

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

// Tells UTF-8 from Windows-1252 by the lead and continuation bytes: "é" as C3 A9 passes, while a
// lone E9 followed by a letter fails because E9 announces two continuation bytes.
bool utf8Valido(std::string_view s)
{
    for (size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        size_t extra = 0;
        // C0 and C1 could only start overlong forms, and bytes above F4 would pass the end of
        // Unicode, so they are refused as lead bytes.
        if (b < 0x80)
            extra = 0;
        else if (b >= 0xC2 && b <= 0xDF)
            extra = 1;
        else if (b >= 0xE0 && b <= 0xEF)
            extra = 2;
        else if (b >= 0xF0 && b <= 0xF4)
            extra = 3;
        else
            return false;
        // A sequence cut off by the end of the text is refused here, which also keeps s[i + k] in
        // range below.
        if (i + extra >= s.size()) return false;
        for (size_t k = 1; k <= extra; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += extra + 1;
    }
    return true;
}

// Pure ASCII reads the same in both encodings, so leDoDisco uses this to leave such a file marked
// as Windows-1252.
bool soAscii(std::string_view s)
{
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

// "[name]" gives the name; any other line gives nothing.
std::optional<std::string> nomeDaSecao(const std::string& linha)
{
    const std::string t = Trim(linha);
    if (t.empty() || t.front() != '[') return std::nullopt;
    const size_t fim = t.find(']');
    // Text after "]" is ignored, and a missing "]" takes the rest of the line: "[GERAL" gives
    // GERAL. "[]" gives an empty name, which still counts as a header and ends the section before
    // it.
    return Trim(std::string_view(t).substr(1, (fim == std::string::npos ? t.size() : fim) - 1));
}

struct Par {
    std::string chave;
    std::string valor;
};

// Splits at the first "=", so "A=b=c" gives the key A and the value b=c. Blank lines, comments,
// headers and lines without a key give nothing.
std::optional<Par> parDaLinha(const std::string& linha)
{
    const std::string t = Trim(linha);
    if (t.empty() || t.front() == ';' || t.front() == '[') return std::nullopt;
    const size_t igual = t.find('=');
    if (igual == std::string::npos) return std::nullopt;
    Par p{Trim(std::string_view(t).substr(0, igual)), Trim(std::string_view(t).substr(igual + 1))};
    if (p.chave.empty()) return std::nullopt;
    // Only one pair of quotes is removed, and the length test leaves a value that is a single
    // quote character alone.
    if (p.valor.size() >= 2 && (p.valor.front() == '"' || p.valor.front() == '\'') && p.valor.back() == p.valor.front())
        p.valor = p.valor.substr(1, p.valor.size() - 2);
    return p;
}

// The lines [inicio, fim) of the first section with that name; inicio is the header line.
struct Faixa {
    size_t inicio = 0;
    size_t fim = 0;
};

std::optional<Faixa> localizaSecao(const std::vector<std::string>& linhas, std::string_view secao)
{
    for (size_t i = 0; i < linhas.size(); ++i) {
        const auto nome = nomeDaSecao(linhas[i]);
        if (!nome || !MesmoTextoSemCaixa(*nome, secao)) continue;
        size_t fim = i + 1;
        while (fim < linhas.size() && !nomeDaSecao(linhas[fim])) ++fim;
        return Faixa{i, fim};
    }
    return std::nullopt;
}

std::optional<size_t> localizaChave(const std::vector<std::string>& linhas, Faixa faixa, std::string_view chave)
{
    for (size_t i = faixa.inicio + 1; i < faixa.fim; ++i) {
        const auto par = parDaLinha(linhas[i]);
        if (par && MesmoTextoSemCaixa(par->chave, chave)) return i;
    }
    return std::nullopt;
}

bool temQuebra(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

// Refuses names that the parser would read back differently or not at all; a key starting with ";"
// or "[" would turn into a comment or a header. Breaks are sought in the untrimmed text, so
// trimming cannot hide one.
void validaNomes(std::string_view secao, std::string_view chave)
{
    const std::string s = Trim(secao);
    const std::string k = Trim(chave);
    if (s.empty() || temQuebra(secao) || secao.find(']') != std::string_view::npos)
        throw std::invalid_argument("Nome de seção inválido no arquivo de configuração: \"" + std::string(secao) +
                                    "\"");
    if (k.empty() || temQuebra(chave) || chave.find('=') != std::string_view::npos || k.front() == ';' ||
        k.front() == '[')
        throw std::invalid_argument("Nome de chave inválido no arquivo de configuração: \"" + std::string(chave) +
                                    "\"");
}

// A value a Windows-1252 file cannot hold would come back different ("?" in place of the
// character): refused before anything is written.
void validaValorNaCodificacao(const IniFile::Conteudo& c, const std::filesystem::path& arquivo, std::string_view chave,
                              std::string_view valor)
{
    // The round trip through Windows-1252 gives the same text only if every character has a place
    // there; a UTF-8 file needs no such test.
    if (c.utf8 || win1252ToUtf8(utf8ToWin1252(valor)) == valor) return;
    throw std::invalid_argument("O valor \"" + std::string(valor) + "\" da chave " + Trim(chave) +
                                " tem caracteres que o arquivo " + arquivo.string() +
                                " (Windows-1252) não pode guardar; nada foi gravado.");
}

// The text to put after "=" so that a read gives the value back: a value the reader would change
// (blanks at either end are trimmed, matching quotes around it removed) is written in quotes.
std::string valorGravavel(std::string_view valor)
{
    if (valor.empty()) return {};
    const bool brancoNaPonta = Trim(valor).size() != valor.size();
    const bool entreAspas =
        valor.size() >= 2 && (valor.front() == '"' || valor.front() == '\'') && valor.back() == valor.front();
    // A value already in quotes gets a second pair, because the reader strips the outer one: "x"
    // is stored as ""x"" and reads back as "x".
    if (!brancoNaPonta && !entreAspas) return std::string(valor);
    return "\"" + std::string(valor) + "\"";
}

// Sets one key in the content: the line of an existing key is changed in place, a new key goes after
// the last non-blank line of its section, a new section at the end of the file.
void aplicaValor(IniFile::Conteudo& c, std::string_view secao, std::string_view chave, std::string_view valor)
{
    const std::string linhaNova = Trim(chave) + "=" + valorGravavel(valor);
    const auto faixa = localizaSecao(c.linhas, secao);
    if (!faixa) {
        c.linhas.push_back("[" + Trim(secao) + "]");
        c.linhas.push_back(linhaNova);
        // The old last line may have had no break; grava puts one between lines anyway, and this
        // adds one after the new last line.
        c.quebraNoFim = true;
        return;
    }
    if (const auto linha = localizaChave(c.linhas, *faixa, chave)) {
        // The key keeps the spelling of the file, but blanks around "=" go: "Nome = a" set to b
        // becomes "Nome=b". The dereference holds because localizaChave returns only lines that
        // parDaLinha accepts.
        c.linhas[*linha] = parDaLinha(c.linhas[*linha])->chave + "=" + valorGravavel(valor);
        return;
    }
    // Blank lines before the next header stay below the new key: with the header on 0, a key on 1,
    // a blank on 2 and the next header on 3, this goes from 3 to 2. It stops just after the
    // header, so an empty section works too.
    size_t depoisDaUltima = faixa->fim;
    while (depoisDaUltima > faixa->inicio + 1 && Trim(c.linhas[depoisDaUltima - 1]).empty()) --depoisDaUltima;
    c.linhas.insert(c.linhas.begin() + static_cast<std::ptrdiff_t>(depoisDaUltima), linhaNova);
    // The list has already grown by one, so equality means that the new line is the last.
    if (depoisDaUltima == c.linhas.size() - 1) c.quebraNoFim = true;
}

}  // namespace

IniFile::IniFile(std::filesystem::path arquivo) : arquivo_(std::move(arquivo)) {}

// The content sits behind a shared pointer, which is why a write through one copy of the object is
// seen by reads through the others.
IniFile IniFile::LidoUmaVez(std::filesystem::path arquivo)
{
    IniFile ini(std::move(arquivo));
    ini.retido_ = std::make_shared<Conteudo>(ini.leDoDisco());
    return ini;
}

IniFile::Conteudo IniFile::carrega() const
{
    // This hands out a copy, so callers cannot alter the retained content; only grava replaces it.
    if (retido_) return *retido_;
    return leDoDisco();
}

IniFile::Conteudo IniFile::leDoDisco() const
{
    Conteudo c;
    std::error_code erro;
    if (!std::filesystem::exists(arquivo_, erro)) return c;
    std::string bytes = LeArquivo(arquivo_);
    if (bytes.starts_with(kBom)) {
        c.bom = true;
        c.utf8 = true;
        // The mark has to go before parsing, or a header on the first line would not begin with
        // "[".
        bytes.erase(0, kBom.size());
    } else if (!soAscii(bytes) && utf8Valido(bytes)) {
        c.utf8 = true;
    }
    const std::string texto = c.utf8 ? bytes : win1252ToUtf8(bytes);
    const size_t primeiraQuebra = texto.find('\n');
    // The first break decides which one grava uses for the whole file.
    if (primeiraQuebra != std::string::npos)
        c.quebra = primeiraQuebra > 0 && texto[primeiraQuebra - 1] == '\r' ? "\r\n" : "\n";
    c.quebraNoFim = texto.empty() || texto.back() == '\n';
    size_t inicio = 0;
    // A final break adds no empty line: "a\nb\n" and "a\nb" both give two lines, and quebraNoFim
    // keeps the difference.
    while (inicio < texto.size()) {
        size_t fim = texto.find('\n', inicio);
        if (fim == std::string::npos) fim = texto.size();
        std::string linha = texto.substr(inicio, fim - inicio);
        if (!linha.empty() && linha.back() == '\r') linha.pop_back();
        c.linhas.push_back(std::move(linha));
        inicio = fim + 1;
    }
    return c;
}

void IniFile::grava(const Conteudo& c) const
{
    std::string texto;
    for (size_t i = 0; i < c.linhas.size(); ++i) {
        texto += c.linhas[i];
        if (i + 1 < c.linhas.size() || c.quebraNoFim) texto += c.quebra;
    }
    std::string bytes = c.utf8 ? texto : utf8ToWin1252(texto);
    if (c.bom) bytes.insert(0, kBom);
    GravaArquivoAtomico(arquivo_, bytes);
    // This comes after the replacement, so if that throws, the reads go on answering from the
    // previous content.
    if (retido_) *retido_ = c;
}

// The default covers a missing section or key only; a line "key=" is found and gives an empty
// text.
std::string IniFile::ReadString(std::string_view secao, std::string_view chave, std::string_view padrao) const
{
    const Conteudo c = carrega();
    const auto faixa = localizaSecao(c.linhas, secao);
    if (!faixa) return std::string(padrao);
    const auto linha = localizaChave(c.linhas, *faixa, chave);
    if (!linha) return std::string(padrao);
    return parDaLinha(c.linhas[*linha])->valor;
}

int IniFile::ReadInteger(std::string_view secao, std::string_view chave, int padrao) const
{
    const std::string valor = ReadString(secao, chave);
    // "0x1F" gives 31. In "0x1G" the conversion stops after one of two characters, so the default
    // is returned; stol throws when there are no digits or the number is out of range, with the
    // same result.
    if (valor.size() > 2 && valor[0] == '0' && (valor[1] == 'x' || valor[1] == 'X')) {
        try {
            size_t usados = 0;
            const long v = std::stol(valor.substr(2), &usados, 16);
            return usados == valor.size() - 2 ? static_cast<int>(v) : padrao;
        } catch (const std::exception&) {
            return padrao;
        }
    }
    return StrToIntDef(valor, padrao);
}

bool IniFile::ReadBool(std::string_view secao, std::string_view chave, bool padrao) const
{
    return ReadInteger(secao, chave, padrao ? 1 : 0) != 0;
}

void IniFile::WriteString(std::string_view secao, std::string_view chave, std::string_view valor)
{
    WriteStrings({{std::string(secao), std::string(chave), std::string(valor)}});
}

void IniFile::WriteStrings(const std::vector<Entrada>& entradas)
{
    // Names and line breaks are checked for the whole batch before the file is read or any line is
    // changed.
    for (const Entrada& e : entradas) {
        validaNomes(e.secao, e.chave);
        if (temQuebra(e.valor))
            throw std::invalid_argument("Valor com quebra de linha não pode ser gravado na chave " + e.chave);
    }
    // A write starts from the file as it is on disk, so keys that another program changed stay.
    Conteudo c = leDoDisco();
    // This check needs the encoding found by leDoDisco, and runs over all entries before the first
    // is applied.
    for (const Entrada& e : entradas) validaValorNaCodificacao(c, arquivo_, e.chave, e.valor);
    // Entries apply in order to the same content, so two keys of a new section share one header,
    // and the last value given for a repeated key stays.
    for (const Entrada& e : entradas) aplicaValor(c, e.secao, e.chave, e.valor);
    grava(c);
}

void IniFile::WriteInteger(std::string_view secao, std::string_view chave, int valor)
{
    WriteString(secao, chave, std::to_string(valor));
}

void IniFile::WriteBool(std::string_view secao, std::string_view chave, bool valor)
{
    WriteString(secao, chave, valor ? "1" : "0");
}

void IniFile::DeleteKey(std::string_view secao, std::string_view chave)
{
    Conteudo c = leDoDisco();
    const auto faixa = localizaSecao(c.linhas, secao);
    if (!faixa) return;
    const auto linha = localizaChave(c.linhas, *faixa, chave);
    if (!linha) return;
    // Only the first line with the key goes; a later duplicate in the section then becomes the one
    // that reads find.
    c.linhas.erase(c.linhas.begin() + static_cast<std::ptrdiff_t>(*linha));
    grava(c);
}

void IniFile::EraseSection(std::string_view secao)
{
    Conteudo c = leDoDisco();
    const auto faixa = localizaSecao(c.linhas, secao);
    if (!faixa) return;
    // Everything from the header up to the next one goes, including comments and blank lines in
    // between.
    c.linhas.erase(c.linhas.begin() + static_cast<std::ptrdiff_t>(faixa->inicio),
                   c.linhas.begin() + static_cast<std::ptrdiff_t>(faixa->fim));
    grava(c);
}

std::vector<std::string> IniFile::ReadSection(std::string_view secao) const
{
    std::vector<std::string> chaves;
    for (auto& [chave, valor] : ReadSectionValues(secao)) chaves.push_back(chave);
    return chaves;
}

std::vector<std::string> IniFile::ReadSections() const
{
    std::vector<std::string> nomes;
    std::unordered_set<std::string> vistas;  // upper case: names compare without case
    // The set decides whether a name is new, while the list keeps the order and the spelling of
    // its first occurrence.
    for (const std::string& linha : carrega().linhas) {
        const auto nome = nomeDaSecao(linha);
        if (nome && vistas.insert(Maiusculas(*nome)).second) nomes.push_back(*nome);
    }
    return nomes;
}

std::vector<std::pair<std::string, std::string>> IniFile::ReadSectionValues(std::string_view secao) const
{
    std::vector<std::pair<std::string, std::string>> pares;
    const Conteudo c = carrega();
    const auto faixa = localizaSecao(c.linhas, secao);
    if (!faixa) return pares;
    std::unordered_set<std::string> vistas;
    for (size_t i = faixa->inicio + 1; i < faixa->fim; ++i) {
        const auto par = parDaLinha(c.linhas[i]);
        // Keeping the first of repeated keys matches localizaChave, so this list and ReadString
        // agree on the value.
        if (par && vistas.insert(Maiusculas(par->chave)).second) pares.emplace_back(par->chave, par->valor);
    }
    return pares;
}

bool IniFile::SectionExists(std::string_view secao) const { return localizaSecao(carrega().linhas, secao).has_value(); }

bool IniFile::ValueExists(std::string_view secao, std::string_view chave) const
{
    const Conteudo c = carrega();
    const auto faixa = localizaSecao(c.linhas, secao);
    // A key with an empty value exists, which ReadString with an empty default cannot tell from a
    // missing one.
    return faixa && localizaChave(c.linhas, *faixa, chave).has_value();
}

}  // namespace audesp
