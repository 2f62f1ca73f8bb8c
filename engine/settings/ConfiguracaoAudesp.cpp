#include "settings/ConfiguracaoAudesp.h"

#include <system_error>

#include "settings/ConfiguracaoSuite.h"
#include "common/Texto.h"

namespace audesp {

ConfiguracaoAudesp::ConfiguracaoAudesp(std::filesystem::path arquivoAudespIni) : ini_(std::move(arquivoAudespIni)) {}

ConfiguracaoAudesp ConfiguracaoAudesp::DaSessao()
{
    return ConfiguracaoAudesp(LocalizaIni("AUDESP.INI", false) + "AUDESP.INI");
}

bool ConfiguracaoAudesp::Existe() const
{
    std::error_code erro;
    return std::filesystem::is_regular_file(arquivo(), erro);
}

std::string ConfiguracaoAudesp::Caminho(std::string_view secao, std::string_view chave) const
{
    return ini_.ReadString(secao, chave);
}

std::string ConfiguracaoAudesp::DiretorioXml(std::string_view cnpj, std::string_view ano) const
{
    return ini_.ReadString(cnpj, "DIR" + std::string(ano));
}

void ConfiguracaoAudesp::GravaDiretorioXml(std::string_view cnpj, std::string_view ano, const std::string& pasta)
{
    ini_.WriteString(cnpj, "DIR" + std::string(ano), pasta);
}

std::string ConfiguracaoAudesp::SiafiCodigo(std::string_view cnpj) const { return ini_.ReadString(cnpj, "SIAFI_CODIGO"); }

std::string ConfiguracaoAudesp::CodigoMunicipio(std::string_view cnpj) const
{
    return CodigoMunicipioDoSiafi(SiafiCodigo(cnpj));
}

std::string ConfiguracaoAudesp::PastaXsd() const { return ini_.ReadString("PATH", "XSDOFICIAL"); }
void ConfiguracaoAudesp::GravaPastaXsd(const std::string& pasta) { ini_.WriteString("PATH", "XSDOFICIAL", pasta); }
std::string ConfiguracaoAudesp::Coletor() const { return Trim(ini_.ReadString("PATH", "COLETOR")); }
void ConfiguracaoAudesp::GravaColetor(const std::string& programa) { ini_.WriteString("PATH", "COLETOR", programa); }
std::string ConfiguracaoAudesp::SiteTce() const { return Trim(ini_.ReadString("PATH", "SITE_TCE")); }
Fabricante ConfiguracaoAudesp::LeFabricante() const { return audesp::LeFabricante(ini_); }

std::string CodigoMunicipioDoSiafi(std::string_view siafiCodigo)
{
    // The code is an ASCII digit text; positions count bytes like the suite's Copy.
    if (siafiCodigo.size() < 30) return {};
    return std::string(siafiCodigo.substr(29, 4));
}

} // namespace audesp
