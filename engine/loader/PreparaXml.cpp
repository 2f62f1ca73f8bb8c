/*
 * Reads an XML document whole into memory and readies it for loading. PreparaArquivo refuses a
 * file that is too large or carries a DOCTYPE; a document without the suite's mark then gets a
 * rebuilt root tag, line breaks between adjacent tags and, on request, a parse that proves it well
 * formed. The rewriting works inside the one buffer, and the functions returning a string are
 * copies around it. ReferenciaDoEsquema pulls the schema path out of a root tag, EsquemaDaTabela
 * turns such a reference into a file under a folder, and LocalizaArquivo finds a file whatever the
 * letter case of its name.
 */
#include "loader/PreparaXml.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>

#include "common/Charset.h"
#include "common/ErroArquivo.h"
#include "common/Texto.h"
#include "loader/LeitorXml.h"
#include "xml/CodificacaoXml.h"
#include "xml/ErroXml.h"

namespace audesp::carga {

namespace {

// One root the header rewrite recognises: the start of its tag, its namespace name, the namespace
// name of the prefix cadc (none for the registrations) and its schema path with the year.
struct RaizConhecida {
    // Matched as a bare prefix with no check of the character after it, so a shorter marker also
    // matches the longer names that begin with it.
    std::string_view marcador;
    std::string_view namespaceDaRaiz;
    std::string_view namespaceCadc;
    std::string_view esquema;  // relative path; the year follows
    // When set, the schema year is the exercise minus one: with exercise 2024 the "_14_" path ends
    // in "2023_A.XSD".
    bool anoAnterior;          // the year before the exercise
};

// The order matters: the first entry found on a line wins, and "<BalanceteContabilGeral" is also
// the start of "<BalanceteContabilGeral_14". The "_14" and "_13" entries must therefore stay above
// the plain one of their family.
constexpr RaizConhecida Raizes[] = {
    {"<BalanceteContabilGeral_14", "dadoscontabeis", "cadcontabeis", "../dadoscontabeis/AUDESP_CONTASCONTABEIS_14_",
     true},
    {"<BalanceteContabilGeral_13", "dadoscontabeis", "cadcontabeis", "../dadoscontabeis/AUDESP_CONTASCONTABEIS_13_",
     false},
    {"<BalanceteContabilGeral", "dadoscontabeis", "cadcontabeis", "../dadoscontabeis/AUDESP_CONTASCONTABEIS_", false},
    {"<DetalheMovimentoMensal_14", "dadoscontabeis", "cadastroscontabeis",
     "../dadoscontabeis/AUDESP_CONTASCORRENTES_14_", true},
    {"<DetalheMovimentoMensal_13", "dadoscontabeis", "cadastroscontabeis",
     "../dadoscontabeis/AUDESP_CONTASCORRENTES_13_", false},
    {"<DetalheMovimentoMensal", "dadoscontabeis", "cadastroscontabeis", "../dadoscontabeis/AUDESP_CONTASCORRENTES_",
     false},
    {"<CadastrosContabeis", "cadastroscontabeis", {}, "../cadcontabeis/AUDESP_CADASTROSCONTABEIS_", false},
};

constexpr std::string_view NamespaceInstancia = "http://www.w3.org/2001/XMLSchema-instance";

// Builds the whole start tag afresh, so nothing of the document's own root attributes survives.
// `base` is joined to the namespace names without a separator and must bring its own final one.
// `vazia` keeps a self-closed root self-closed; with ">" instead, the element would never end.
std::string inicioDaRaiz(const RaizConhecida& r, int exercicio, std::string_view base, bool vazia)
{
    const auto aspas = [](std::string_view s) { return "\"" + std::string(s) + "\""; };
    const std::string b(base);
    std::string t = std::string(r.marcador) + " xmlns=" + aspas(b + std::string(r.namespaceDaRaiz)) + "\r\n";
    t += "xmlns:aux=" + aspas(b + "auxiliar") + "\r\n";
    if (!r.namespaceCadc.empty()) t += "xmlns:cadc=" + aspas(b + std::string(r.namespaceCadc)) + "\r\n";
    t += "xmlns:gen=" + aspas(b + "generico") + "\r\n";
    t += "xmlns:xsi=" + aspas(NamespaceInstancia) + "\r\n";
    // A schemaLocation value is a pair, namespace then schema path, parted by a blank.
    // ReferenciaDoEsquema relies on that when it takes the second word.
    t += "xsi:schemaLocation=\"" + b + std::string(r.namespaceDaRaiz) + " " + std::string(r.esquema) +
         std::to_string(r.anoAnterior ? exercicio - 1 : exercicio) + "_A.XSD\"" + (vazia ? "/>" : ">");
    return t;
}

// The position of the ">" that closes the start tag beginning at `de`, quotes respected; npos when
// the text ends first.
std::size_t fimDaTag(std::string_view texto, std::size_t de)
{
    // Holds the quote character that opened the current attribute value, or 0 outside one. Only
    // the same character closes it, so in a="x'>y" neither the apostrophe nor the ">" ends
    // anything.
    char aspa = 0;
    for (std::size_t i = de; i < texto.size(); ++i) {
        const char c = texto[i];
        if (aspa != 0) {
            if (c == aspa) aspa = 0;
        } else if (c == '"' || c == '\'') {
            aspa = c;
        } else if (c == '>') {
            return i;
        }
    }
    return std::string_view::npos;
}

// Empty text counts as a line boundary in both helpers, so a root at the very start or end of the
// document gets no extra line break.
bool terminaLinha(std::string_view s) { return s.empty() || s.back() == '\n'; }
bool comecaLinha(std::string_view s) { return s.empty() || s.front() == '\r' || s.front() == '\n'; }

// Whether "&" at `i` begins a character or entity reference ("&amp;", "&#233;", "&#xE9;").
bool referencia(std::string_view t, std::size_t i)
{
    // Only the form is checked, not whether an entity of that name exists. "&amp;" passes; "& "
    // fails because no name follows, and "&#x;" fails because no digit does.
    std::size_t j = i + 1;
    if (j < t.size() && t[j] == '#') {
        ++j;
        const bool hexa = j < t.size() && (t[j] == 'x' || t[j] == 'X');
        if (hexa) ++j;
        const std::size_t inicio = j;
        while (j < t.size() && (std::isdigit(static_cast<unsigned char>(t[j])) ||
                                (hexa && std::isxdigit(static_cast<unsigned char>(t[j])))))
            ++j;
        return j > inicio && j < t.size() && t[j] == ';';
    }
    const std::size_t inicio = j;
    while (j < t.size() &&
           (std::isalnum(static_cast<unsigned char>(t[j])) || t[j] == '_' || t[j] == '.' || t[j] == '-'))
        ++j;
    // The name must start with a letter, so "&1a;" is no reference although all its characters are
    // accepted by the loop above.
    return j > inicio && std::isalpha(static_cast<unsigned char>(t[inicio])) && j < t.size() && t[j] == ';';
}

// The prolog's characters one by one, the NUL bytes of a wide encoding and a byte order mark
// skipped.
class Prolog {
public:
    explicit Prolog(std::string_view texto) : texto_(texto) {}
    // Not a pure test: it first steps over NUL bytes, so that `i_` rests on a real character or
    // the end. It has to run before each read of texto_[i_]; in UTF-16 text the bytes "<", NUL,
    // "?", NUL then match "<?".
    bool fim()
    {
        pulaNulos();
        return i_ >= texto_.size();
    }
    // Whether the characters from here are `s` (consumed when they are).
    bool consome(std::string_view s)
    {
        // Position and line are both put back on a mismatch, so that the caller can try another
        // string from the same place and a line break passed in a partial match is not counted
        // twice.
        const std::size_t inicio = i_;
        const long linha = linha_;
        for (const char c : s) {
            if (fim() || texto_[i_] != c) {
                i_ = inicio;
                linha_ = linha;
                return false;
            }
            avanca();
        }
        return true;
    }
    // Everything up to and including `s`; false when the text ends first.
    bool ate(std::string_view s)
    {
        while (!fim()) {
            if (consome(s)) return true;
            avanca();
        }
        return false;
    }
    void pulaBrancos()
    {
        while (!fim() && (texto_[i_] == ' ' || texto_[i_] == '\t' || texto_[i_] == '\r' || texto_[i_] == '\n'))
            avanca();
    }
    // Sets the position outright instead of advancing it, so it belongs before any other call.
    // Without it the mark's bytes would hide the first "<" from the comparisons.
    void pulaMarca()
    {
        for (const std::string_view marca :
             {std::string_view("\xEF\xBB\xBF"), std::string_view("\xFF\xFE"), std::string_view("\xFE\xFF")})
            if (texto_.substr(0, marca.size()) == marca) {
                i_ = marca.size();
                return;
            }
    }
    long linha() const { return linha_; }

private:
    void pulaNulos()
    {
        while (i_ < texto_.size() && texto_[i_] == '\0') ++i_;
    }
    void avanca()
    {
        if (texto_[i_] == '\n') ++linha_;
        ++i_;
    }

    std::string_view texto_;
    std::size_t i_ = 0;
    long linha_ = 1;
};

}  // namespace

// Walks over declarations, processing instructions, comments and blanks until something else
// comes. Gives the 1-based line of a "<!" found there, or nothing when the root element, other
// text, the end or an unclosed construct comes first.
std::optional<long> LinhaDoDoctype(std::string_view texto)
{
    Prolog p(texto);
    p.pulaMarca();
    for (;;) {
        p.pulaBrancos();
        if (p.consome("<?")) {
            if (!p.ate("?>")) return std::nullopt;
        } else if (p.consome("<!--")) {
            // Comments have to be tried before the bare "<!" below, which would otherwise take
            // "<!--" for a DOCTYPE.
            if (!p.ate("-->")) return std::nullopt;
        } else {
            const long linha = p.linha();
            if (p.consome("<!")) return linha;
            return std::nullopt;
        }
    }
}

// Converts only when the declaration names one of the one-byte encodings listed; any other text,
// including one with no declaration, is returned as it stands. ISO-8859-1 goes through the
// Windows-1252 conversion too, as the two agree on all printable characters of ISO-8859-1.
std::string ArquivoXml::TextoUtf8() const
{
    const std::string d = Maiusculas(CodificacaoDeclarada(texto));
    const bool umByte = d.find("8859-1") != std::string::npos || d.find("LATIN1") != std::string::npos ||
                        d.find("1252") != std::string::npos;
    return umByte ? win1252ToUtf8(texto) : texto;
}

// Splits at "\n" and drops one "\r" before it. A final line break opens no further line:
// "a\r\nb\n" gives "a" and "b", and empty text gives no lines.
std::vector<std::string> LinhasDoTexto(std::string_view texto)
{
    std::vector<std::string> linhas;
    while (!texto.empty()) {
        const auto fim = texto.find('\n');
        std::string_view linha = texto.substr(0, fim);
        if (!linha.empty() && linha.back() == '\r') linha.remove_suffix(1);
        linhas.emplace_back(linha);
        if (fim == std::string_view::npos) break;
        texto.remove_prefix(fim + 1);
    }
    return linhas;
}

// Counts lines from 1. A number below 1 or past the end gives an empty string, which the caller
// cannot tell from a blank line.
std::string LinhaDoTexto(std::string_view texto, long numero)
{
    if (numero < 1) return {};
    for (long n = 1; n < numero; ++n) {
        const auto fim = texto.find('\n');
        if (fim == std::string_view::npos) return {};
        texto.remove_prefix(fim + 1);
    }
    std::string_view linha = texto.substr(0, texto.find('\n'));
    if (!linha.empty() && linha.back() == '\r') linha.remove_suffix(1);
    return std::string(linha);
}

// Looks for the mark on the fourth line alone: the loop drops three lines, and a text with fewer
// than three line breaks has no fourth and is not the suite's.
bool ArquivoDaSuite(std::string_view texto)
{
    for (int linha = 0; linha < 3; ++linha) {
        const auto fim = texto.find('\n');
        if (fim == std::string_view::npos) return false;
        texto.remove_prefix(fim + 1);
    }
    return texto.substr(0, texto.find('\n')).find("VANTOREL") != std::string_view::npos;
}

namespace {

// Whether `padrao` occurs in `texto`: glibc's search, much faster than a search by the first
// character when that character is everywhere (a '>' or a blank in a document).
bool contem(std::string_view texto, std::string_view padrao)
{
    return ::memmem(texto.data(), texto.size(), padrao.data(), padrao.size()) != nullptr;
}

// SubstituiTodos, with the usual case of a document without any `de` passed over in one search.
std::string substituiSeHouver(std::string_view texto, std::string_view de, std::string_view para)
{
    return contem(texto, de) ? SubstituiTodos(texto, de, para) : std::string(texto);
}

}  // namespace

// For example "<a><b/></a>" becomes three lines. An element written "<a></a>" also gets a line
// break between its tags, and so white space as content.
std::string QuebraTags(std::string_view texto) { return substituiSeHouver(texto, "><", ">\r\n<"); }

namespace {

// QuebraTags on the text itself: a document without any "><" is not copied.
void quebraTagsNoLugar(std::string& texto)
{
    if (contem(texto, "><")) texto = SubstituiTodos(texto, "><", ">\r\n<");
}

// ALTERA_TOPO_XML on the text itself: the root tag replaced where it stands, so that a large
// document is not copied for a header.
void alteraTopoNoLugar(std::string& texto, int exercicio, std::string_view base)
{
    const std::string_view t = texto;
    std::size_t inicioDaLinha = 0;
    while (inicioDaLinha < t.size()) {
        const auto fimDaLinha = t.find('\n', inicioDaLinha);
        const std::string_view linha = t.substr(
            inicioDaLinha, fimDaLinha == std::string_view::npos ? std::string_view::npos : fimDaLinha - inicioDaLinha);
        // Lines are the outer loop and the table the inner one, so the first line holding any
        // known root decides, and only one tag is ever replaced.
        for (const RaizConhecida& r : Raizes) {
            const auto achado = linha.find(r.marcador);
            if (achado == std::string_view::npos) continue;
            const std::size_t inicio = inicioDaLinha + achado;
            // Searches the whole text, not just `linha`, since a start tag may run over several
            // lines.
            const std::size_t fim = fimDaTag(t, inicio + r.marcador.size());
            // A start tag that is never closed stays as it is, and only the line breaks between
            // tags are added.
            if (fim != std::string_view::npos) {
                std::string raiz;
                if (!terminaLinha(t.substr(0, inicio))) raiz += "\r\n";
                raiz += inicioDaRaiz(r, exercicio, base, t[fim - 1] == '/');
                if (!comecaLinha(t.substr(fim + 1))) raiz += "\r\n";
                // `t` and `linha` view the buffer changed here, so they must not be read
                // afterwards. Everything taken from them is already in `raiz`, and the function
                // returns without going round the loop again.
                texto.replace(inicio, fim + 1 - inicio, raiz);
            }
            quebraTagsNoLugar(texto);
            return;
        }
        if (fimDaLinha == std::string_view::npos) break;
        inicioDaLinha = fimDaLinha + 1;
    }
    quebraTagsNoLugar(texto);
}

}  // namespace

std::string ALTERA_TOPO_XML(std::string_view texto, int exercicio, std::string_view base)
{
    std::string alterado(texto);
    alteraTopoNoLugar(alterado, exercicio, base);
    return alterado;
}

std::string LIMPA_ARQUIVO(std::string_view texto)
{
    std::string limpo(texto);
    LimpaArquivoNoLugar(limpo);
    return limpo;
}

// Removes the empty default namespace declarations, then turns each "&" that starts no reference
// into the letter E: "R&D" becomes "RED" while "R&amp;D" is kept. One byte replaces one byte, so
// the scan's positions stay valid.
void LimpaArquivoNoLugar(std::string& texto)
{
    if (contem(texto, " xmlns=\"\"")) texto = SubstituiTodos(texto, " xmlns=\"\"", "");
    // In place: a reference is recognised by what follows its "&", which no earlier change touches.
    for (std::size_t i = texto.find('&'); i != std::string::npos; i = texto.find('&', i + 1))
        if (!referencia(texto, i)) texto[i] = 'E';
}

// Reads the document to its end node by node, keeping nothing. xmlTextReaderRead gives 1 for a
// node, 0 at the end and a negative value on failure; the reader's recorded error is tested as
// well, so an end reached with an error on record is refused too.
void VerificaFormacao(std::string_view texto)
{
    const LeitorXml leitor = LeitorXml::DaMemoria(texto);
    int lido = 1;
    while (lido == 1) lido = xmlTextReaderRead(leitor.get());
    if (lido < 0 || leitor.erro().houve)
        throw ErroXml(ErroXml::Categoria::DocumentoInvalido,
                      "O arquivo não é um documento XML válido " + leitor.DescricaoDoErro());
}

ArquivoXml PreparaArquivo(const std::filesystem::path& arquivo, int exercicio, std::string_view base,
                          bool verificaFormacao)
{
    std::error_code erro;
    const auto tamanho = std::filesystem::file_size(arquivo, erro);
    std::ifstream entrada(arquivo, std::ios::binary);
    // Has to come before the size test: when file_size fails it returns the largest possible
    // value, which would be reported as a file over the limit.
    if (erro || !entrada) throw ErroArquivo("Não foi possível ler o arquivo " + arquivo.string() + "!", arquivo);
    if (tamanho > TamanhoMaximoXml)
        throw ErroArquivo("O arquivo " + arquivo.string() + " tem " + std::to_string(tamanho / (1024 * 1024)) +
                              " MB e não pode ser carregado (o limite é de " +
                              std::to_string(TamanhoMaximoXml / (1024 * 1024)) + " MB)!",
                          arquivo);
    ArquivoXml preparado;
    // Room for the rewritten root tag, which then goes in without a copy of the document.
    preparado.texto.reserve(static_cast<std::size_t>(tamanho) + 4096);
    preparado.texto.resize(static_cast<std::size_t>(tamanho));
    entrada.read(preparado.texto.data(), static_cast<std::streamsize>(tamanho));
    // Cuts the buffer to the bytes really read, in case the file became shorter after its size was
    // taken; the zero bytes of the resize would otherwise stay at the end.
    preparado.texto.resize(static_cast<std::size_t>(entrada.gcount()));
    // Done on the raw text, before the rewrite, so the line in the message is that of the user's
    // file, and a document with a DOCTYPE does not get as far as the parse below.
    if (const auto linha = LinhaDoDoctype(preparado.texto))
        throw ErroXml(ErroXml::Categoria::DocumentoInvalido,
                      "O arquivo " + arquivo.filename().string() + " traz uma declaração DOCTYPE (linha " +
                          std::to_string(*linha) +
                          "), que os arquivos da AUDESP não têm: o arquivo não foi carregado!");
    preparado.daSuite = ArquivoDaSuite(preparado.texto);
    // A document with the suite's mark is kept byte for byte and is not parsed here, even when
    // `verificaFormacao` is set. For the others the parse comes after the rewrite, so it judges
    // the text that is handed on.
    if (!preparado.daSuite) {
        alteraTopoNoLugar(preparado.texto, exercicio, base);
        if (verificaFormacao) VerificaFormacao(preparado.texto);
    }
    return preparado;
}

namespace {

// Where the root element's start tag ends: past the prolog (declaration, comments, processing
// instructions, blanks) of any length, the first ">" outside quotes; npos when there is none.
std::size_t FimDaTagRaiz(std::string_view texto)
{
    std::size_t i = 0;
    for (;;) {
        i = texto.find('<', i);
        if (i == std::string_view::npos) return i;
        const std::string_view resto = texto.substr(i);
        if (resto.starts_with("<?") || resto.starts_with("<!--")) {
            const std::size_t fim = texto.find(resto.starts_with("<?") ? "?>" : "-->", i);
            if (fim == std::string_view::npos) return fim;
            // Lands just past "?>" or on the last character of "-->"; either will do, because the
            // next search looks for "<".
            i = fim + 2;
            continue;
        }
        const std::size_t fim = fimDaTag(texto, i);
        return fim == std::string_view::npos ? fim : fim + 1;
    }
}

}  // namespace

std::string ReferenciaDoEsquema(std::string_view texto)
{
    // The first 64 KB as ever, and the whole root tag however long the prolog before it.
    const std::size_t raiz = FimDaTagRaiz(texto);
    texto = texto.substr(0, std::max(std::size_t{64} * 1024, raiz == std::string_view::npos ? 0 : raiz));
    for (const std::string_view atributo :
         {std::string_view("schemaLocation="), std::string_view("noNamespaceSchemaLocation=")}) {
        auto achado = texto.find(atributo);
        // Accepts the name only at the start of the text or after a colon or blank, so
        // "xsi:schemaLocation=" counts and a longer name that merely ends the same way is passed
        // over.
        while (achado != std::string_view::npos && achado > 0 && texto[achado - 1] != ':' && texto[achado - 1] != ' ' &&
               texto[achado - 1] != '\n' && texto[achado - 1] != '\t')
            achado = texto.find(atributo, achado + 1);
        if (achado == std::string_view::npos) continue;
        const std::size_t abre = achado + atributo.size();
        if (abre >= texto.size() || (texto[abre] != '"' && texto[abre] != '\'')) continue;
        const auto fecha = texto.find(texto[abre], abre + 1);
        if (fecha == std::string_view::npos) continue;
        std::istringstream partes{std::string(texto.substr(abre + 1, fecha - abre - 1))};
        std::vector<std::string> palavras;
        for (std::string p; partes >> p;) palavras.push_back(p);
        if (palavras.empty()) continue;
        // schemaLocation holds "namespace path", so the path is the second word;
        // noNamespaceSchemaLocation holds the path alone, so it is the first. Further pairs are
        // ignored.
        return palavras.size() >= 2 ? palavras[1] : palavras[0];
    }
    return {};
}

// The reference only selects the kind of schema; any year in it is ignored, and the file name
// comes from `nomes` or is built from the exercise. No known kind gives nothing, and the file's
// existence is not checked.
std::optional<std::filesystem::path> EsquemaDaTabela(std::string_view referencia, const std::filesystem::path& pasta,
                                                     const NomeSchemaAudesp& nomes, bool anoAnterior, int exercicio)
{
    const std::string ref = Maiusculas(referencia);
    const std::string anterior = std::to_string(exercicio - 1);
    // With `anoAnterior` the configured name gives way to a built one: key CONTASCORRENTES_13 and
    // exercise 2024 give AUDESP_CONTASCORRENTES_13_2023_A.XSD.
    const auto dados = [&](std::string_view chave, const std::string& normal) {
        return pasta / "dadoscontabeis" /
               ((anoAnterior ? "AUDESP_" + std::string(chave) + "_" + anterior + "_A" : normal) + ".XSD");
    };
    const auto planejamento = [&](const std::string& nome) { return pasta / "pecasplanejamento" / (nome + ".XSD"); };
    if (ref.find("CADASTROSCONTABEIS") != std::string::npos)
        return pasta / "cadcontabeis" / (nomes.CADASTROSCONTABEIS + ".XSD");
    // The "_13" and "_14" names must be tried before the plain ones, here and for CONTASCONTABEIS
    // below, because the plain name is contained in both.
    if (ref.find("CONTASCORRENTES_13") != std::string::npos)
        return dados("CONTASCORRENTES_13", nomes.CONTASCORRENTES_13);
    if (ref.find("CONTASCORRENTES_14") != std::string::npos)
        return dados("CONTASCORRENTES_14", nomes.CONTASCORRENTES_14);
    if (ref.find("CONTASCORRENTES") != std::string::npos) return dados("CONTASCORRENTES", nomes.CONTASCORRENTES);
    if (ref.find("CONTASCONTABEIS_13") != std::string::npos)
        return dados("CONTASCONTABEIS_13", nomes.CONTASCONTABEIS_13);
    if (ref.find("CONTASCONTABEIS_14") != std::string::npos)
        return dados("CONTASCONTABEIS_14", nomes.CONTASCONTABEIS_14);
    if (ref.find("CONTASCONTABEIS") != std::string::npos)
        return pasta / "dadoscontabeis" / (nomes.CONTASCONTABEIS + ".XSD");
    if (ref.find("LOA_INICIAL") != std::string::npos) return planejamento(nomes.LOA_INICIAL);
    if (ref.find("LDO_INICIAL") != std::string::npos) return planejamento(nomes.LDO_INICIAL);
    if (ref.find("PPA_INICIAL") != std::string::npos) return planejamento(nomes.PPA_INICIAL);
    if (ref.find("PPA_ATUALIZACAO") != std::string::npos) return planejamento(nomes.PPA_ATUALIZADO);
    if (ref.find("LDO_ATUALIZACAO") != std::string::npos) return planejamento(nomes.LDO_ATUALIZADA);
    if (ref.find("LOA_ATUALIZACAO") != std::string::npos) return planejamento(nomes.LOA_ATUALIZADA);
    return std::nullopt;
}

// Tries the exact path first, then compares names in upper case within the same folder, for file
// systems that tell "a.xsd" from "A.XSD". The folder part must match exactly, and among several
// names differing only in case the one the directory lists first is taken.
std::optional<std::filesystem::path> LocalizaArquivo(const std::filesystem::path& caminho)
{
    std::error_code erro;
    if (std::filesystem::is_regular_file(caminho, erro)) return caminho;
    const auto pasta = caminho.parent_path();
    if (!std::filesystem::is_directory(pasta, erro)) return std::nullopt;
    const std::string nome = Maiusculas(caminho.filename().string());
    for (const auto& item : std::filesystem::directory_iterator(pasta, erro))
        if (item.is_regular_file(erro) && Maiusculas(item.path().filename().string()) == nome) return item.path();
    return std::nullopt;
}

}  // namespace audesp::carga
