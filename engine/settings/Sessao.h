#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/DataHora.h"
#include "settings/ConfiguracaoAudesp.h"
#include "settings/ConfiguracaoSuite.h"
#include "settings/Dialogos.h"
#include "settings/Fabricante.h"
#include "settings/NomeSchema.h"

namespace audesp {

// What the program was started with: `--ini <path>` (or `--ini=<path>`) names KOVA.INI; the other
// arguments are the suite's positional parameters (the first is the caller's "ok", the second
// "design" switches on the developer aids, the third "COMPRAS" the purchasing mode).
struct LinhaComando {
    std::optional<std::filesystem::path> arquivoIni;
    std::vector<std::string> parametros;
};
LinhaComando LeLinhaComando(int argc, const char* const* argv);

// The one session of the program: the globals of the suite, held together, and the two settings
// files, read once at start-up (CarregaConfiguracoes) and written through Suite() and Audesp().
// Nothing here touches a database; the start-up gives it the client's values once the main data
// module is open (ClienteNaSessao).
struct Sessao {
    // The exercise year of the suite settings (KOVA.INI [KOVA] ANO), as text, and as a number
    // (0 when the text is not a year).
    std::string AnoExercicioIni;
    int AnoExercicio = 0;
    // The layout years (CalculaAnoLayout) and the schema base names, set by DefineExercicio.
    std::string AnoLayout;
    std::string AnoLayoutLicitacao = AnoLayoutLicitacaoFixo;
    NomeSchemaAudesp NomeSchema;
    // The client's CNPJ as stored (CADCLI.CGC): the client's section of AUDESP.INI.
    std::string CNPJCliente;
    // The user of the session, set once at start-up.
    std::string KOVA_Login;
    std::string KOVA_Usuario;
    std::string KOVA_CPF;
    // Command-line modes.
    bool ModoCompras = false;  // third parameter "COMPRAS": only the bid documents
    bool ModoDesign = false;   // second parameter "design" (any case): developer aids
    // The suite settings file and the program's folder (ending with a separator).
    std::filesystem::path ArquivoKovaIni;
    std::filesystem::path PastaPrograma;
    // The maker as the document banner names it (FabricantePadrao unless AUDESP.INI overrides it).
    Fabricante FabricanteAtual = FabricantePadrao();
    // The dialogs in use: the desktop installs its message boxes, tests a recorder.
    std::shared_ptr<Dialogos> dialogos;
    // The dialogs in use. Throws std::logic_error when none are installed, so that no message is
    // lost in silence.
    Dialogos& DialogosEmUso() const;
    // Records a saved document among the recent files; installed with the client's values
    // (ClienteNaSessao), which also hand it with the maker to the main data module's documents.
    // Empty: nothing is recorded.
    std::function<void(const std::string& arquivo)> RegistraArquivoRecente;
    // The clock of the services that stamp "today" or "now"; empty: the system's. Tests set it.
    std::function<DateTime()> Relogio;

    DateTime Agora() const;
    Date Hoje() const;

    // KOVA.INI of the session (ArquivoKovaIni) and AUDESP.INI beside it (LocalizaIni), as read by
    // CarregaConfiguracoes; opened on first use when that did not run, and again when the path
    // changed. Writes go through these objects. Throw what IniFile throws.
    ConfiguracaoSuite& Suite();
    ConfiguracaoAudesp& Audesp();
    // Sends the window-open usage event of a window (its name); installed by the start-up with the
    // usage analytics. Empty: nothing is sent.
    std::function<void(const std::string& tela)> RegistraAberturaTela;

    // Sets AnoLayout and every NomeSchema member for the exercise year.
    void DefineExercicio(int anoExercicio);
    // Applies the command line: the KOVA.INI path (default: KOVA.INI in PastaPrograma) and the modes.
    void AplicaLinhaComando(const LinhaComando& linha);
    // Reads the settings files once: KOVA.INI and AUDESP.INI into Suite() and Audesp(),
    // AnoExercicioIni and AnoExercicio from KOVA.INI [KOVA] ANO (and, when it is a year,
    // DefineExercicio with it) and FabricanteAtual from AUDESP.INI. Missing files leave the defaults.
    // Throws what IniFile throws.
    void CarregaConfiguracoes();

private:
    std::optional<ConfiguracaoSuite> suite_;
    std::optional<ConfiguracaoAudesp> audesp_;
};

// The session of the program. Only the start-up and this unit call it: the start-up hands the
// session to the main data module, and the modules and runs read it from there.
Sessao& sessao();

// The program session's dialogs (Sessao::DialogosEmUso), for the code that has no module of its own
// to ask: the engine's folders that have a module ask it (TDM::dialogos), never this.
Dialogos& DialogosDaSessao();

// The folder of the running executable, ending with a separator.
std::filesystem::path PastaDoExecutavel();

}  // namespace audesp
