#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "settings/Fabricante.h"
#include "settings/IniFile.h"

namespace audesp {

// The module settings file AUDESP.INI, in the folder that LocalizaIni gives:
//   [<client's CNPJ>] DIR<year> (the output folder of that exercise, stored with its trailing
//                     separator), SIAFI_CODIGO (characters 30 to 33: the municipality code, four
//                     digits; a value that begins with blanks is stored in quotes so that the
//                     blanks survive reading)
//   [PATH]            XSDOFICIAL (the folder of the court's XSD files), COLETOR (the court's
//                     collector program), SITE_TCE (the court's site), PAGINA_PREVISAO1 to
//                     PAGINA_PREVISAO4 (the court's four pages on the send-by deadlines of the
//                     procurement records)
//   [FABRICANTE]      NOME, SITE, SITE_DOWNLOAD, FAMILIA (Fabricante.h)
// A missing file reads as empty. Throws what IniFile throws.
class ConfiguracaoAudesp {
public:
    explicit ConfiguracaoAudesp(std::filesystem::path arquivoAudespIni);
    // Over a settings file already opened (IniFile::LidoUmaVez for the session's).
    explicit ConfiguracaoAudesp(IniFile ini);
    // AUDESP.INI of the session (Sessao::Audesp): copies share what the session read.
    static ConfiguracaoAudesp DaSessao();

    const std::filesystem::path& arquivo() const { return ini_.arquivo(); }
    bool Existe() const;

    // The value of a key; empty when the file or the key is missing.
    std::string Caminho(std::string_view secao, std::string_view chave) const;

    std::string DiretorioXml(std::string_view cnpj, std::string_view ano) const;
    void GravaDiretorioXml(std::string_view cnpj, std::string_view ano, const std::string& pasta);
    std::string SiafiCodigo(std::string_view cnpj) const;
    // Characters 30 to 33 of SIAFI_CODIGO; empty when the key is missing or blank. Throws
    // ErroConfiguracao when the stored text holds no four digits there.
    std::string CodigoMunicipio(std::string_view cnpj) const;
    // Puts the code in characters 30 to 33 of SIAFI_CODIGO (see SiafiComMunicipio).
    void GravaCodigoMunicipio(std::string_view cnpj, std::string_view codigo);
    std::string PastaXsd() const;
    void GravaPastaXsd(const std::string& pasta);
    std::string Coletor() const;
    void GravaColetor(const std::string& programa);
    std::string SiteTce() const;
    // The addresses of the court's pages on the send-by deadlines that are filled in, in key order.
    std::vector<std::string> PaginasPrevisaoEnvio() const;
    Fabricante LeFabricante() const;

    IniFile& ini() { return ini_; }
    const IniFile& ini() const { return ini_; }

private:
    IniFile ini_;
};

// A value of the settings that the program cannot use; the message is Portuguese, ready to be shown.
class ErroConfiguracao : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Whether the text is a municipality code: exactly four ASCII digits.
bool CodigoMunicipioValido(std::string_view codigo);

// Characters 30 to 33 (counting from 1) of a SIAFI_CODIGO text; empty for a blank text. Throws
// ErroConfiguracao "O código do município (caracteres 30 a 33 da chave SIAFI_CODIGO) deve ter 4
// dígitos: ..." when they are not four digits (a shorter text included).
std::string CodigoMunicipioDoSiafi(std::string_view siafiCodigo);

// The SIAFI_CODIGO text with the code in characters 30 to 33 and the rest of the present text kept
// (filled with blanks up to 33 characters when shorter). Throws ErroConfiguracao "O código do
// município deve ter 4 dígitos!!!" for a code that is not four digits.
std::string SiafiComMunicipio(std::string_view siafiAtual, std::string_view codigo);

}  // namespace audesp
