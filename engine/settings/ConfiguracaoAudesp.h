#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "settings/Fabricante.h"
#include "settings/IniFile.h"

namespace audesp {

// The module settings file AUDESP.INI, in the folder that LocalizaIni gives:
//   [<client's CNPJ>] DIR<year> (the output folder of that exercise, stored with its trailing
//                     separator), SIAFI_CODIGO (characters 30 to 33: the municipality code)
//   [PATH]            XSDOFICIAL (the folder of the court's XSD files), COLETOR (the court's
//                     collector program), SITE_TCE (the court's site)
//   [FABRICANTE]      NOME, SITE, SITE_DOWNLOAD, FAMILIA (Fabricante.h)
// A missing file reads as empty. Throws what IniFile throws.
class ConfiguracaoAudesp {
public:
    explicit ConfiguracaoAudesp(std::filesystem::path arquivoAudespIni);
    // AUDESP.INI of the session: LocalizaIni("AUDESP.INI", false) + "AUDESP.INI".
    static ConfiguracaoAudesp DaSessao();

    const std::filesystem::path& arquivo() const { return ini_.arquivo(); }
    bool Existe() const;

    // The value of a key; empty when the file or the key is missing.
    std::string Caminho(std::string_view secao, std::string_view chave) const;

    std::string DiretorioXml(std::string_view cnpj, std::string_view ano) const;
    void GravaDiretorioXml(std::string_view cnpj, std::string_view ano, const std::string& pasta);
    std::string SiafiCodigo(std::string_view cnpj) const;
    // Characters 30 to 33 of SIAFI_CODIGO (fewer, or empty, when the text is shorter).
    std::string CodigoMunicipio(std::string_view cnpj) const;
    std::string PastaXsd() const;
    void GravaPastaXsd(const std::string& pasta);
    std::string Coletor() const;
    void GravaColetor(const std::string& programa);
    std::string SiteTce() const;
    Fabricante LeFabricante() const;

    IniFile& ini() { return ini_; }
    const IniFile& ini() const { return ini_; }

private:
    IniFile ini_;
};

// Characters 30 to 33 (counting from 1) of a SIAFI_CODIGO text.
std::string CodigoMunicipioDoSiafi(std::string_view siafiCodigo);

} // namespace audesp
