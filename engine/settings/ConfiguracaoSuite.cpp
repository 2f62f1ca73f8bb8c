/*
 * Reads the suite's settings from one IniFile and turns them into folders and database locations.
 * LocalizaIni chooses between the shared folder and the per-user one by TerminalService, and
 * RetornaCaminho resolves path codes, calling itself for the folder that "TD" falls back on.
 * Folders pass through comSeparador, so a file name can be appended directly. Both functions may
 * touch the disk: they can create a folder, and throw ErroArquivo when that fails.
 */
#include "settings/ConfiguracaoSuite.h"

#include <cstdlib>
#include <system_error>

#include "common/ErroArquivo.h"
#include "common/Texto.h"
#include "settings/Sessao.h"

namespace audesp {

namespace {

// An empty text stays empty: adding a separator would turn a missing setting into "/", the root
// folder. A closing backslash also counts as a separator.
std::string comSeparador(std::string pasta)
{
    if (!pasta.empty() && pasta.back() != '/' && pasta.back() != '\\') pasta.push_back('/');
    return pasta;
}

// Goes by the extension alone, in any case, without looking at the disk: "dados/base.fdb" counts
// as a database.
bool ehArquivoDeBanco(const std::string& caminho)
{
    const std::string ext = Maiusculas(std::filesystem::path(caminho).extension().string());
    return ext == ".FDB" || ext == ".GDB";
}

}  // namespace

ConfiguracaoSuite::ConfiguracaoSuite(std::filesystem::path arquivoKovaIni) : ini_(std::move(arquivoKovaIni)) {}
ConfiguracaoSuite::ConfiguracaoSuite(IniFile ini) : ini_(std::move(ini)) {}

std::filesystem::path ConfiguracaoSuite::pasta() const
{
    std::filesystem::path p = arquivo().parent_path();
    // A bare file name such as "KOVA.INI" has no parent path; the current folder stands in, giving
    // "./".
    if (p.empty()) p = ".";
    return comSeparador(p.string());
}

std::string ConfiguracaoSuite::Ano() const { return ini_.ReadString("KOVA", "ANO"); }
std::string ConfiguracaoSuite::ClientLib() const { return ini_.ReadString("KOVA", "CLIENTLIB", "libfbclient.so.2"); }
std::string ConfiguracaoSuite::Servidor() const { return ini_.ReadString("KOVA", "SERVIDOR"); }
std::string ConfiguracaoSuite::Usuario() const
{
    const std::string u = ini_.ReadString("KOVA", "USUARIO");
    // Testing the value read covers a key stored empty as well as a missing one.
    return u.empty() ? "SYSDBA" : u;
}
int ConfiguracaoSuite::EsperaBloqueio() const
{
    constexpr int Padrao = 60;
    const int segundos = ini_.ReadInteger("KOVA", "ESPERA_BLOQUEIO", Padrao);
    // Zero and negative values take the default as well: "-5" gives 60.
    return segundos > 0 ? segundos : Padrao;
}

bool ConfiguracaoSuite::TerminalService() const
{
    return Maiusculas(ini_.ReadString("KOVA", "TERMINAL_SERVICE")) == "S";
}

std::string ConfiguracaoSuite::Caminho(std::string_view codigo) const { return ini_.ReadString("CAMINHOS", codigo); }
std::string ConfiguracaoSuite::BancoDoAno(int ano) const { return Caminho("BANCO" + std::to_string(ano)); }
std::string ConfiguracaoSuite::BancoPcasp() const { return Caminho("PCASP"); }
std::string ConfiguracaoSuite::BancoTce() const { return Caminho("TCE"); }

std::string ConfiguracaoSuite::LocalDoBanco(const std::string& arquivoBanco) const
{
    const std::string servidor = Servidor();
    return servidor.empty() ? arquivoBanco : servidor + ":" + arquivoBanco;
}

std::string ConfiguracaoSuite::Cidade() const { return ini_.ReadString("ESTATISTICA", "CIDADE"); }
std::string ConfiguracaoSuite::Estado() const { return ini_.ReadString("ESTATISTICA", "ESTADO"); }
std::string ConfiguracaoSuite::Pais() const { return ini_.ReadString("ESTATISTICA", "PAIS"); }
std::string ConfiguracaoSuite::PrimeiraAbertura() const { return ini_.ReadString("ESTATISTICA", "PRIMEIRA_ABERTURA"); }
std::string ConfiguracaoSuite::EnderecoEstatistica() const { return ini_.ReadString("ESTATISTICA", "ENDERECO"); }
void ConfiguracaoSuite::GravaPrimeiraAbertura(const std::string& valor)
{
    ini_.WriteString("ESTATISTICA", "PRIMEIRA_ABERTURA", valor);
}

std::filesystem::path PastaConfiguracaoUsuario()
{
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    // A variable that is set but empty counts as unset, here and for HOME below. With neither, the
    // result is "./.config/kova/", relative to the current folder.
    if (xdg && *xdg) return comSeparador((std::filesystem::path(xdg) / "kova").string());
    const char* home = std::getenv("HOME");
    return comSeparador((std::filesystem::path(home && *home ? home : ".") / ".config" / "kova").string());
}

std::string LocalizaIni(const ConfiguracaoSuite& suite, std::string_view arquivo, bool /*flag*/)
{
    // In shared mode the function ends here: the file name is not used and nothing is created or
    // copied.
    if (!suite.TerminalService()) return suite.pasta().string();
    const std::filesystem::path pastaUsuario = PastaConfiguracaoUsuario();
    // The folder must exist before the copy below, because copy_file does not create it.
    if (!VerificaDiretorio(pastaUsuario.string(), true))
        throw ErroArquivo("Não é possível criar o diretório: " + pastaUsuario.string(), pastaUsuario);
    if (!arquivo.empty()) {
        const std::filesystem::path copia = pastaUsuario / std::string(arquivo);
        const std::filesystem::path original = suite.pasta() / std::string(arquivo);
        std::error_code erro;
        // Copies only when the user has no copy yet, so the user's own changes survive; later
        // changes to the shared file do not reach an existing copy.
        if (!std::filesystem::exists(copia, erro) && std::filesystem::is_regular_file(original, erro))
            std::filesystem::copy_file(original, copia, erro);  // a failed copy reads as a missing file
    }
    return pastaUsuario.string();
}

std::string RetornaCaminho(const ConfiguracaoSuite& suite, std::string_view codigo)
{
    // Codes match in any case and with blanks around them: " td " is handled as "TD".
    const std::string codigoMaiusculo = Maiusculas(Trim(codigo));
    if (codigoMaiusculo == "TD") {
        std::string pasta = suite.Caminho("TD");
        if (pasta.empty()) {
            // The inner call asks for "D", which does not enter this branch, so the recursion
            // stops after one level. With "D" stored as "/dados" the result is "/dados/PELTRU/";
            // without "D" it is empty and no folder is created.
            const std::string dados = RetornaCaminho(suite, "D");
            if (dados.empty()) return {};
            pasta = dados + "PELTRU";
        }
        pasta = comSeparador(pasta);
        if (!VerificaDiretorio(pasta, true)) throw ErroArquivo("Não é possível criar o diretório: " + pasta, pasta);
        return pasta;
    }
    const std::string valor = suite.Caminho(codigoMaiusculo);
    // A database path must come back unchanged, since a separator after the file name would make
    // it unusable.
    if (valor.empty() || ehArquivoDeBanco(valor)) return valor;
    return comSeparador(valor);
}

}  // namespace audesp
