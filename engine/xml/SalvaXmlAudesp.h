#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "settings/Fabricante.h"
#include "xml/AutoriaXml.h"
#include "xml/TXMLDocument.h"

namespace audesp {

// The one writer of the court's document files.
//
// The document is a tree (the usual road: its text goes straight from the tree into the file, so
// nothing but the tree and a piece of about 256 KB is held), or its UTF-8 text, one line per item
// (an item holding line breaks is split), or the whole text. The written file is:
//   line 1   <?xml version="1.0" encoding="ISO-8859-1"?> (whatever declaration the text had; one is
//            added when it had none; anything after the declaration on its line moves below the banner)
//   2 to 8   the banner: an empty line, a frame line, the maker line (line 4: the loader recognises
//            the program's own files by it), the product-family line, the version line, a frame
//            line, an empty line; the maker is `autoria.fabricante`
//   then     the other lines.
// In every line: each empty default-namespace declaration ( xmlns="") is removed, the blank before
// the closing quote of the conciliacoes and balancos namespaces is removed, and each comma directly
// followed by a digit becomes a point. Fixes by kind tag T:
//   - T not empty: "BalanceteContabilGeral" and "DetalheMovimentoMensal" get T appended;
//   - T "_14": "_14" also goes before the ">" of "ContasCorrentes>" and of the 34 current-account
//     names, and before the "/>" of "ContasCorrentes/>";
//   - T containing "CADASTRO_PLANEJAMENTO" or "PLANEJAMENTO_ODS": an empty NaoAtreladoODS pair
//     becomes "<NaoAtreladoODS/>";
//   - T containing "TERMOADITIVO": ns3:TAditivoOutros becomes ns1:TAditivoOutros;
//   - T the kind tag of a document of the court's list (DocumentosTribunal) with a root prefix: its
//     root gets that prefix ("RECEITA_PREV", "CADASTRO_PARCELAMENTOS_RPPS", "MOV_PARCELAMENTOS_RPPS":
//     DRPR, CadastrodeParcelamentoscomRPPS or ParcelamentoscomRPPS gets "fi:");
//   - T whose trimmed text begins "LIC_": the namespace-prefix completions of the bid documents (and
//     for "LIC_REG_NAO" a few more).
// Every file is written in ISO-8859-1, the encoding its declaration names.
// The prefix completions rewrite plain start tags and their end tags; a start tag with attributes
// or an empty-element tag stays, and so does the end tag that closes such a start tag.
//
// Characters the file cannot hold:
//   - The C0 control characters other than tab, line feed and carriage return, which no XML 1.0
//     document may carry, are dropped wherever they stand (element text, attribute values, the banner
//     from the maker's settings); the writer answers one note per element (or banner, or line) that
//     lost some, for the run's error memo, e.g. `Caractere de controle removido do elemento "Nome" ao
//     gravar o arquivo`. No note: nothing was dropped.
//   - The typographic characters ISO-8859-1 lacks become their plain forms: curly single and double
//     quotes ' and ", dashes and the minus sign -, the ellipsis ..., the bullet -, the typographic
//     blanks a blank, the zero-width ones nothing (a double or single quote inside an attribute value
//     quoted with it becomes &quot; or &apos;). Any other character the encoding lacks (the euro
//     sign, say) becomes "?", with one note per element (or banner, or line) that holds some, e.g.
//     `Caractere sem representação em ISO-8859-1 gravado como "?" no elemento "Nome" ao gravar o
//     arquivo`.
//
// Lines end with CR LF. The file goes to a temporary file in the same folder that replaces the
// target only when complete, so a failed write neither leaves a half-written document nor destroys
// the previous one. Afterwards the path is passed to `autoria`'s recorder of recent files (nothing
// happens when it has none).
//
// Throws ErroArquivo (naming the path) when the file cannot be written, std::invalid_argument when
// the text has no lines (or a single blank one), and whatever the recorder throws (the file is then
// already written).
std::vector<std::string> SalvaXmlAudesp(const TXMLDocument& documento, const std::filesystem::path& arquivo,
                                        std::string_view tipo, const AutoriaXml& autoria);
std::vector<std::string> SalvaXmlAudesp(std::vector<std::string> linhas, const std::filesystem::path& arquivo,
                                        std::string_view tipo, const AutoriaXml& autoria);
std::vector<std::string> SalvaXmlAudespTexto(std::string_view texto, const std::filesystem::path& arquivo,
                                             std::string_view tipo, const AutoriaXml& autoria);
// The same as SalvaXmlAudesp of a tree, without recording the file among the recent ones: a file
// written under a temporary name that its caller renames (and records) once it is kept.
std::vector<std::string> GravaXmlAudesp(const TXMLDocument& documento, const std::filesystem::path& arquivo,
                                        std::string_view tipo, const AutoriaXml& autoria);

// The streamed road of the same writer, for the documents of many items: from this call on, the
// document's text goes to `arquivo` through the same rules while its items are produced under
// `dono` (TXMLDocument::EscreveAoProduzir), so that the memory held does not grow with them; the
// banner is the one of `autoria`'s maker at this call. SalvaXmlAudesp (or GravaXmlAudesp) of the
// document, with the same file and kind tag, then writes the rest and replaces the target, reporting
// any failure to write as on the tree road, records the file through the recorder it is given, and
// answers the notes; the bytes are the same as the
// tree road's. Until then the target stays as it was: a document destroyed before (a cancelled run)
// leaves it so, and no temporary file behind.
// Throws std::invalid_argument when `dono` is not in the document's tree and std::logic_error when the
// document already takes this road; SalvaXmlAudesp of it throws std::logic_error for another file or
// kind tag.
// `limite`: about how much text is gathered before a piece goes to the file.
void SalvaXmlAudespAoProduzir(TXMLDocument& documento, XmlRef<TXMLNode> dono, const std::filesystem::path& arquivo,
                              std::string_view tipo, const AutoriaXml& autoria,
                              std::size_t limite = PedacoDoArquivoXml);

// The lines the writer puts into the file (UTF-8, before the encoding), for the banner of
// `fabricante` and the version `versao`, with the notes in `avisos` when given. Throws
// std::invalid_argument when there are no lines.
std::vector<std::string> PreparaXmlAudesp(std::vector<std::string> linhas, std::string_view tipo,
                                          const Fabricante& fabricante, const std::string& versao,
                                          std::vector<std::string>* avisos = nullptr);

// The seven banner lines.
std::vector<std::string> BannerXmlAudesp(const Fabricante& fabricante, const std::string& versao);

// Whether the kind tag selects ISO-8859-1 (its trimmed text begins "LIC_").
bool TipoLicitacao(std::string_view tipo);

}  // namespace audesp
