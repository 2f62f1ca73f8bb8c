#include "settings/Sessao.h"

#include <stdexcept>
#include <system_error>

#include "common/Formatacao.h"
#include "common/Texto.h"
#include "settings/ConfiguracaoAudesp.h"
#include "settings/ConfiguracaoSuite.h"

namespace audesp {

namespace {

std::filesystem::path comSeparador(std::filesystem::path pasta)
{
    std::string texto = pasta.string();
    if (!texto.empty() && texto.back() != '/') texto.push_back('/');
    return texto;
}

}  // namespace

LinhaComando LeLinhaComando(int argc, const char* const* argv)
{
    LinhaComando linha;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i] ? argv[i] : "";
        if (arg == "--ini" && i + 1 < argc) {
            linha.arquivoIni = argv[++i];
        } else if (arg.starts_with("--ini=")) {
            linha.arquivoIni = arg.substr(6);
        } else {
            linha.parametros.push_back(arg);
        }
    }
    return linha;
}

void Sessao::DefineExercicio(int anoExercicio)
{
    AnoLayout = CalculaAnoLayout(anoExercicio);
    AnoLayoutLicitacao = AnoLayoutLicitacaoFixo;
    NomeSchema = CalculaNomeSchema(anoExercicio);
}

void Sessao::AplicaLinhaComando(const LinhaComando& linha)
{
    if (PastaPrograma.empty()) PastaPrograma = PastaDoExecutavel();
    ArquivoKovaIni = linha.arquivoIni ? *linha.arquivoIni : PastaPrograma / "KOVA.INI";
    suite_.reset();
    audesp_.reset();
    const auto& p = linha.parametros;
    ModoDesign = p.size() >= 2 && Maiusculas(p[1]) == "DESIGN";
    ModoCompras = p.size() >= 3 && p[2] == "COMPRAS";
}

void Sessao::CarregaConfiguracoes()
{
    suite_.reset();
    audesp_.reset();
    AnoExercicioIni = Suite().Ano();
    int ano = 0;
    AnoExercicio = TryStrToInt(AnoExercicioIni, ano) && ano > 0 ? ano : 0;
    if (AnoExercicio > 0) DefineExercicio(AnoExercicio);
    FabricanteAtual = Audesp().LeFabricante();
}

ConfiguracaoSuite& Sessao::Suite()
{
    if (!suite_ || suite_->arquivo() != ArquivoKovaIni) {
        audesp_.reset();
        suite_.emplace(IniFile::LidoUmaVez(ArquivoKovaIni));
    }
    return *suite_;
}

ConfiguracaoAudesp& Sessao::Audesp()
{
    const std::filesystem::path arquivo = LocalizaIni(Suite(), "AUDESP.INI", false) + "AUDESP.INI";
    if (!audesp_ || audesp_->arquivo() != arquivo) audesp_.emplace(IniFile::LidoUmaVez(arquivo));
    return *audesp_;
}

DateTime Sessao::Agora() const { return Relogio ? Relogio() : DateTime::now(); }

Date Sessao::Hoje() const { return Agora().date; }

Dialogos& Sessao::DialogosEmUso() const
{
    if (!dialogos) throw std::logic_error("Nenhuma interface de diálogos foi instalada na sessão");
    return *dialogos;
}

Sessao& sessao()
{
    static Sessao instancia;
    return instancia;
}

std::filesystem::path PastaDoExecutavel()
{
    std::error_code erro;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", erro);
    if (erro) return comSeparador(std::filesystem::current_path(erro));
    return comSeparador(exe.parent_path());
}

// The session's own services, for the code that has no session of its own to hand.

Dialogos& DialogosDaSessao() { return sessao().DialogosEmUso(); }

std::string LocalizaIni(std::string_view arquivo, bool flag) { return LocalizaIni(sessao().Suite(), arquivo, flag); }

std::string RetornaCaminho(std::string_view codigo) { return RetornaCaminho(sessao().Suite(), codigo); }

ConfiguracaoAudesp ConfiguracaoAudesp::DaSessao() { return sessao().Audesp(); }

}  // namespace audesp
