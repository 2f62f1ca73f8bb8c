#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "settings/IniFile.h"

namespace audesp {

// The suite settings file KOVA.INI:
//   [KOVA]        ANO, CLIENTLIB, SERVIDOR, USUARIO, TERMINAL_SERVICE ("S": settings files are read
//                 from a per-user copy), ESPERA_BLOQUEIO
//   [CAMINHOS]    the path codes of RetornaCaminho ("D", "AP", "TD", "DA", "BA" ...), BANCO<year>,
//                 PCASP, TCE
//   [ESTATISTICA] CIDADE, ESTADO, PAIS, PRIMEIRA_ABERTURA, ENDERECO (usage analytics)
// The database password is never kept here: the Firebird client takes it from ISC_PASSWORD.
// Reads of a missing file give the defaults; every read goes to the file as it is now, except for
// an object over a file read once (the session's).
// Throws what IniFile throws.
class ConfiguracaoSuite {
public:
    explicit ConfiguracaoSuite(std::filesystem::path arquivoKovaIni);
    // Over a settings file already opened (IniFile::LidoUmaVez for the session's).
    explicit ConfiguracaoSuite(IniFile ini);

    const std::filesystem::path& arquivo() const { return ini_.arquivo(); }
    // The folder of KOVA.INI, ending with a separator.
    std::filesystem::path pasta() const;

    std::string Ano() const;
    std::string ClientLib() const;  // default "libfbclient.so.2"
    std::string Servidor() const;   // empty: the embedded engine on local files
    std::string Usuario() const;    // default "SYSDBA"
    bool TerminalService() const;   // TERMINAL_SERVICE is "S" (any case)
    // ESPERA_BLOQUEIO: the seconds a statement waits for a row another user holds (default 60; a
    // value that is no positive number takes the default).
    int EsperaBloqueio() const;

    // The stored text of a path code of [CAMINHOS], trimmed; empty when missing.
    std::string Caminho(std::string_view codigo) const;
    std::string BancoDoAno(int ano) const;  // BANCO<ano>
    std::string BancoPcasp() const;         // PCASP
    std::string BancoTce() const;           // TCE
    // The Firebird location of a database file: the file alone without a server, else
    // "host:file" or "host/port:file".
    std::string LocalDoBanco(const std::string& arquivoBanco) const;

    std::string Cidade() const;
    std::string Estado() const;
    std::string Pais() const;
    std::string PrimeiraAbertura() const;
    std::string EnderecoEstatistica() const;
    void GravaPrimeiraAbertura(const std::string& valor);

    IniFile& ini() { return ini_; }
    const IniFile& ini() const { return ini_; }

private:
    IniFile ini_;
};

// The per-user folder of the settings copies in terminal-services mode: $XDG_CONFIG_HOME/kova or
// ~/.config/kova, ending with a separator.
std::filesystem::path PastaConfiguracaoUsuario();

// The folder, ending with a separator, that holds the settings file `arquivo` (the caller appends
// the name): the folder of KOVA.INI, or in terminal-services mode the per-user folder, which is
// created when missing and gets a copy of the shared file when it has none yet. The flag is the
// callers' and changes nothing. Throws ErroArquivo when the per-user folder cannot be created.
std::string LocalizaIni(const ConfiguracaoSuite& suite, std::string_view arquivo, bool flag);
// The same with the session's KOVA.INI.
std::string LocalizaIni(std::string_view arquivo, bool flag);

// The folder or database path of a path code of KOVA.INI. A folder ends with a separator (a value
// whose extension is .FDB or .GDB is a database file and comes back as stored); a missing code
// gives an empty text. Code "TD" is the folder of the table-definitions package PELTRU: the stored
// "TD" when present, else the "D" folder + "PELTRU/"; it is created when missing, and when it cannot
// be created ErroArquivo "Não é possível criar o diretório: " + path is thrown.
std::string RetornaCaminho(const ConfiguracaoSuite& suite, std::string_view codigo);
// The same with the session's KOVA.INI.
std::string RetornaCaminho(std::string_view codigo);

}  // namespace audesp
