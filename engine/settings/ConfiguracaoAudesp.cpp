/*
 * Keeps the module's settings in one IniFile held by value and works on the municipality code
 * stored inside a longer text. Most getters and setters go straight to a section and key of ini_,
 * some trimming what they read. The code takes a longer path: CodigoMunicipio reads SIAFI_CODIGO
 * and cuts the piece out with CodigoMunicipioDoSiafi, while GravaCodigoMunicipio reads the present
 * text, puts the code in with SiafiComMunicipio and writes the whole back. Both directions check
 * with CodigoMunicipioValido.
 */
#include "settings/ConfiguracaoAudesp.h"

#include <system_error>

#include "common/Texto.h"
#include "settings/ConfiguracaoSuite.h"
#include "settings/Sessao.h"

namespace audesp {

ConfiguracaoAudesp::ConfiguracaoAudesp(std::filesystem::path arquivoAudespIni) : ini_(std::move(arquivoAudespIni)) {}

ConfiguracaoAudesp::ConfiguracaoAudesp(IniFile ini) : ini_(std::move(ini)) {}

bool ConfiguracaoAudesp::Existe() const
{
    // The error_code overload gives false instead of throwing when the path cannot be examined; a
    // folder of that name is false too.
    std::error_code erro;
    return std::filesystem::is_regular_file(arquivo(), erro);
}

std::string ConfiguracaoAudesp::Caminho(std::string_view secao, std::string_view chave) const
{
    return ini_.ReadString(secao, chave);
}

std::string ConfiguracaoAudesp::DiretorioXml(std::string_view cnpj, std::string_view ano) const
{
    // The year is part of the key: "2024" reads DIR2024 in the section named by the CNPJ.
    return ini_.ReadString(cnpj, "DIR" + std::string(ano));
}

void ConfiguracaoAudesp::GravaDiretorioXml(std::string_view cnpj, std::string_view ano, const std::string& pasta)
{
    ini_.WriteString(cnpj, "DIR" + std::string(ano), pasta);
}

std::string ConfiguracaoAudesp::SiafiCodigo(std::string_view cnpj) const
{
    return ini_.ReadString(cnpj, "SIAFI_CODIGO");
}

std::string ConfiguracaoAudesp::CodigoMunicipio(std::string_view cnpj) const
{
    return CodigoMunicipioDoSiafi(SiafiCodigo(cnpj));
}

void ConfiguracaoAudesp::GravaCodigoMunicipio(std::string_view cnpj, std::string_view codigo)
{
    // The new text is built before WriteString is entered, so a refused code throws with the
    // stored value untouched.
    ini_.WriteString(cnpj, "SIAFI_CODIGO", SiafiComMunicipio(SiafiCodigo(cnpj), codigo));
}

std::string ConfiguracaoAudesp::PastaXsd() const { return ini_.ReadString("PATH", "XSDOFICIAL"); }
void ConfiguracaoAudesp::GravaPastaXsd(const std::string& pasta) { ini_.WriteString("PATH", "XSDOFICIAL", pasta); }
std::string ConfiguracaoAudesp::Coletor() const { return Trim(ini_.ReadString("PATH", "COLETOR")); }
void ConfiguracaoAudesp::GravaColetor(const std::string& programa) { ini_.WriteString("PATH", "COLETOR", programa); }
std::string ConfiguracaoAudesp::SiteTce() const { return Trim(ini_.ReadString("PATH", "SITE_TCE")); }

std::vector<std::string> ConfiguracaoAudesp::PaginasPrevisaoEnvio() const
{
    std::vector<std::string> paginas;
    // Blank pages are skipped, so a position in the result is not the key's number: with keys 1
    // and 3 filled in, key 3 is at index 1.
    for (int i = 1; i <= 4; ++i)
        if (std::string pagina = Trim(ini_.ReadString("PATH", "PAGINA_PREVISAO" + std::to_string(i))); !pagina.empty())
            paginas.push_back(std::move(pagina));
    return paginas;
}
// The qualification is needed: inside the class the plain name finds this member, which takes no
// argument.
Fabricante ConfiguracaoAudesp::LeFabricante() const { return audesp::LeFabricante(ini_); }

namespace {

constexpr std::size_t kInicioMunicipio = 29;  // character 30, counting from 1
constexpr std::size_t kTamanhoMunicipio = 4;

}  // namespace

bool CodigoMunicipioValido(std::string_view codigo)
{
    // Nothing is trimmed first: "123 " has the right size but fails the digits test.
    return codigo.size() == kTamanhoMunicipio && SoNumeros(codigo) == codigo;
}

std::string CodigoMunicipioDoSiafi(std::string_view siafiCodigo)
{
    if (Trim(siafiCodigo).empty()) return {};
    // Positions count bytes like the suite's Copy: the code is ASCII.
    const std::string codigo(siafiCodigo.substr(std::min(kInicioMunicipio, siafiCodigo.size()), kTamanhoMunicipio));
    // The std::min above keeps the start inside the text, since substr throws std::out_of_range
    // beyond the end. A text of 31 characters yields 2 and an even shorter one yields none, so
    // both are refused here.
    if (!CodigoMunicipioValido(codigo))
        throw ErroConfiguracao("O código do município (caracteres 30 a 33 da chave SIAFI_CODIGO do arquivo AUDESP.INI) "
                               "deve ter 4 dígitos: \"" +
                               std::string(siafiCodigo) + "\"");
    return codigo;
}

std::string SiafiComMunicipio(std::string_view siafiAtual, std::string_view codigo)
{
    if (!CodigoMunicipioValido(codigo)) throw ErroConfiguracao("O código do município deve ter 4 dígitos!!!");
    std::string siafi(siafiAtual);
    // Resizes only to grow, as a longer text would lose its tail. An empty text with code "1234"
    // becomes 29 blanks and then "1234".
    if (siafi.size() < kInicioMunicipio + kTamanhoMunicipio) siafi.resize(kInicioMunicipio + kTamanhoMunicipio, ' ');
    // Four characters replace four, so what follows character 33 stays in its position.
    siafi.replace(kInicioMunicipio, kTamanhoMunicipio, codigo);
    return siafi;
}

}  // namespace audesp
