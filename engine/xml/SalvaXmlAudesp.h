#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "settings/Fabricante.h"

namespace audesp {

// The one writer of the court's document files.
//
// `linhas` is the document's UTF-8 text, one line per item (an item holding line breaks is split).
// The written file is:
//   line 1   <?xml version="1.0" encoding="ISO-8859-1"?> (whatever declaration the text had; one is
//            added when it had none; anything after the declaration on its line moves below the banner)
//   2 to 8   the banner: an empty line, a frame line, the maker line (line 4: the loader recognises
//            the program's own files by it), the product-family line, the version line, a frame
//            line, an empty line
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
//   - T "RECEITA_PREV", "CADASTRO_PARCELAMENTOS_RPPS", "MOV_PARCELAMENTOS_RPPS": the root DRPR,
//     CadastrodeParcelamentoscomRPPS or ParcelamentoscomRPPS gets the prefix "fi:";
//   - T whose trimmed text begins "LIC_": the namespace-prefix completions of the bid documents (and
//     for "LIC_REG_NAO" a few more), and the file is written in ISO-8859-1; every other document is
//     written in Windows-1252. A character the encoding lacks becomes "?".
// The prefix completions rewrite plain start tags and their end tags; a start tag with attributes
// or an empty-element tag stays, and so does the end tag that closes such a start tag.
// Lines end with CR LF. The file goes to a temporary file in the same folder that replaces the
// target only when complete, so a failed write neither leaves a half-written document nor destroys
// the previous one. Afterwards the path is passed to the session's RegistraArquivoRecente (nothing
// happens when none is installed).
//
// Throws ErroArquivo (naming the path) when the file cannot be written, std::invalid_argument when
// there are no lines, and whatever RegistraArquivoRecente throws (the file is then already written).
void SalvaXmlAudesp(std::vector<std::string> linhas, const std::filesystem::path& arquivo,
                    std::string_view tipo);
// The same for a whole text (split at its line breaks).
void SalvaXmlAudespTexto(std::string_view texto, const std::filesystem::path& arquivo, std::string_view tipo);

// The lines the writer puts into the file (UTF-8, before the encoding), for the banner of
// `fabricante` and the version `versao`. Throws std::invalid_argument when there are no lines.
std::vector<std::string> PreparaXmlAudesp(std::vector<std::string> linhas, std::string_view tipo,
                                          const Fabricante& fabricante, const std::string& versao);

// The seven banner lines.
std::vector<std::string> BannerXmlAudesp(const Fabricante& fabricante, const std::string& versao);

// Whether the kind tag selects ISO-8859-1 (its trimmed text begins "LIC_").
bool TipoLicitacao(std::string_view tipo);

} // namespace audesp
