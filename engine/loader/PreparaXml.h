#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "settings/NomeSchema.h"

namespace audesp::carga {

// The preparation of another entity's document before it is validated and loaded. Everything works
// on the file's bytes in memory: the chosen file itself is never rewritten (the prepared text goes
// to a temporary file of the load).

// The largest document the loader takes.
inline constexpr std::uintmax_t TamanhoMaximoXml = std::uintmax_t{512} * 1024 * 1024;

// A document as the loader prepared it: its bytes (in the file's own encoding) and whether it is a
// file of this suite (VANTOREL).
struct ArquivoXml {
    std::string texto;
    bool daSuite = false;

    // The text as UTF-8 (by the encoding its declaration names), for the window's memo.
    std::string TextoUtf8() const;
};

// Whether the text carries this suite's banner: its fourth line holds the maker's word VANTOREL.
bool ArquivoDaSuite(std::string_view texto);

// ALTERA_TOPO_XML: the first root start tag of a monthly document (BalanceteContabilGeral,
// DetalheMovimentoMensal, with or without _13 or _14, or CadastrosContabeis) replaced by one that
// declares the court's namespaces and the schema location of its kind and exercise (`exercicio`,
// the exercise of the entity context; month 14 takes the year before), one attribute per line;
// what stood before the tag or after it on its lines is kept. Then every "><" becomes ">", CR LF,
// "<". `base` is the court's namespace base ("http://www.tce.sp.gov.br/audesp/xml/").
std::string ALTERA_TOPO_XML(std::string_view texto, int exercicio, std::string_view base);

// Every "><" replaced by ">", CR LF, "<", so that every tag starts a line.
std::string QuebraTags(std::string_view texto);

// LIMPA_ARQUIVO: every empty default-namespace attribute ( xmlns="") removed and every "&" that
// does not begin a character or entity reference replaced by "E".
std::string LIMPA_ARQUIVO(std::string_view texto);
// LIMPA_ARQUIVO on the text itself (a document without an empty default namespace is not copied).
void LimpaArquivoNoLugar(std::string& texto);

// Throws ErroXml (DocumentoInvalido) with the line, column and cause when the text is not a
// well-formed XML document (external entities and the network are never reached).
void VerificaFormacao(std::string_view texto);

// The line of the DOCTYPE declaration in the prolog of a document (any "<!" there that does not open
// a comment counts); none when its prolog has none. A document of the court never declares one, and
// none is ever read: its entities are how a small file passes the header checks with another
// entity's values or grows to gigabytes in the validator. UTF-16 and UTF-32 texts are looked at
// by their ASCII characters.
std::optional<long> LinhaDoDoctype(std::string_view texto);

// btnlocalClick's preparation of the file at `arquivo`: a file of the suite is taken as it is, any
// other gets its root rewritten (ALTERA_TOPO_XML) and each tag on a line of its own, and must then
// be well formed (unless `verificaFormacao` is off, for a caller that validates the text next).
// Throws ErroArquivo when the file cannot be read or is larger than TamanhoMaximoXml, and ErroXml
// (DocumentoInvalido) when the document declares a DOCTYPE (before anything parses it) or when a
// rewritten document is not well formed.
ArquivoXml PreparaArquivo(const std::filesystem::path& arquivo, int exercicio, std::string_view base,
                          bool verificaFormacao = true);

// The schema file a document names: the second part of its xsi:schemaLocation (or its
// xsi:noNamespaceSchemaLocation); empty when it names none.
std::string ReferenciaDoEsquema(std::string_view texto);

// The schema file of the XSD folder for a document's schema reference, by the first key of the
// table the upper-cased reference contains (the closing-month keys before the plain ones):
// cadcontabeis for the registrations, dadoscontabeis for the trial balance and the current
// accounts (in the previous-year mode with the year before the exercise `exercicio`, but the plain
// trial balance), pecasplanejamento for the planning pieces; the base names are the session's
// (`nomes`). None when no key matches. The reference is never used as a path itself.
std::optional<std::filesystem::path> EsquemaDaTabela(std::string_view referencia, const std::filesystem::path& pasta,
                                                     const NomeSchemaAudesp& nomes, bool anoAnterior, int exercicio);

// The file at `caminho`, or the one of its folder whose name differs only by case; none when
// neither exists.
std::optional<std::filesystem::path> LocalizaArquivo(const std::filesystem::path& caminho);

// The lines of a text (CR LF or LF), without their ends.
std::vector<std::string> LinhasDoTexto(std::string_view texto);
// Line `numero` (from 1) of the text as LinhasDoTexto gives it; empty when the text has no such line.
std::string LinhaDoTexto(std::string_view texto, long numero);

}  // namespace audesp::carga
