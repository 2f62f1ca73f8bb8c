/*
 * Builds the monthly run's steps as doubles that all report to one shared `Registro`. `somente`
 * fills the slots of the named steps, and when the run calls one, `Registro::chama` notes the
 * call, runs the test's action and reports the file. Actions are looked up at the call, so a test
 * may set them before or after it takes the steps.
 */
#include "support/EtapasGravadas.h"

#include "monthly/TdmMensais.h"

#include <algorithm>

namespace audesp::teste {

namespace {

using Registro = EtapasGravadas::Registro;

// A recording generator of the step `nome`; `argumentos` gives the arguments of its record.
GeradorMensal gravado(std::shared_ptr<Registro> r, std::string nome,
                      std::function<std::string(const ContextoExecucao&)> argumentos = {})
{
    // The closure shares ownership of the record, so the steps stay usable after the
    // `EtapasGravadas` that made them is gone.
    return [r = std::move(r), nome = std::move(nome),
            argumentos = std::move(argumentos)](TdmMensais& dm, const ContextoExecucao& contexto) {
        r->chama(nome, argumentos ? argumentos(contexto) : std::string(), dm, contexto);
    };
}

class CargaGravada : public CargaAnoAnterior {
public:
    explicit CargaGravada(std::shared_ptr<Registro> r) : r_(std::move(r)) {}
    // `carrega` gets no run context, so an action set for this step sees a default-constructed
    // one.
    void carrega(TdmMensais& dm) override { r_->chama("CargaAnoAnterior", "", dm, ContextoExecucao{}); }

private:
    std::shared_ptr<Registro> r_;
};

}  // namespace

const std::vector<std::string>& NomesPrevidencia()
{
    static const std::vector<std::string> nomes = {"FundoInvestCad", "FundoInvestMov", "RecFundoInvest",
                                                   "Rentabilidade",  "CadParcRPPS",    "MovParcRPPS"};
    return nomes;
}

void Registro::chama(const std::string& nome, const std::string& argumentos, TdmMensais& dm,
                     const ContextoExecucao& contexto)
{
    // Noted before the action runs: a step that throws still appears in `chamadas`, but its file
    // is never reported.
    chamadas.push_back(argumentos.empty() ? nome : nome + " " + argumentos);
    const auto acao = acoes.find(nome);
    if (acao != acoes.end() && acao->second) acao->second(dm, contexto);
    if (!semArquivo.count(nome)) dm.ArquivoGravado(nome + ".XML");
}

EtapasGravadas::EtapasGravadas() : registro_(std::make_shared<Registro>()) {}

void EtapasGravadas::aoChamar(const std::string& nome, std::function<void(TdmMensais&)> acao)
{
    // A second action for the same name replaces the first.
    registro_->acoes[nome] = [acao = std::move(acao)](TdmMensais& dm, const ContextoExecucao&) {
        // The wrapper itself is never empty, so `chama` can't notice an empty `acao`; calling one
        // would throw `std::bad_function_call`.
        if (acao) acao(dm);
    };
}

void EtapasGravadas::aoChamar(const std::string& nome, std::function<void(TdmMensais&, const ContextoExecucao&)> acao)
{
    registro_->acoes[nome] = std::move(acao);
}

EtapasMensais EtapasGravadas::etapas() const
{
    std::vector<std::string> todas = {"cadastros", "ContasContabeis", "contasCorrentes", "Conciliacao",
                                      "CargaAnoAnterior"};
    todas.insert(todas.end(), NomesPrevidencia().begin(), NomesPrevidencia().end());
    return somente(todas);
}

EtapasMensais EtapasGravadas::somente(const std::vector<std::string>& nomes) const
{
    // A name that matches no step is ignored, and a step not named keeps what a default
    // `EtapasMensais` holds.
    const auto tem = [&](const std::string& n) { return std::find(nomes.begin(), nomes.end(), n) != nomes.end(); };
    EtapasMensais e;
    const auto geradorDe = [&e](DocumentoMensal d) -> GeradorMensal& {
        return e.geradores[static_cast<std::size_t>(d)];
    };
    if (tem("cadastros")) {
        geradorDe(DocumentoMensal::Cadastros) =
            gravado(registro_, "cadastros", [](const ContextoExecucao&) { return "N"; });
        // Both generators share the name "cadastros", hence one action and one `naoGrava` entry;
        // only the recorded argument, N or S, tells them apart.
        e.reenvioCadastros = gravado(registro_, "cadastros", [](const ContextoExecucao&) { return "S"; });
    }
    if (tem("ContasContabeis")) geradorDe(DocumentoMensal::ContaContabil) = gravado(registro_, "ContasContabeis");
    if (tem("contasCorrentes")) geradorDe(DocumentoMensal::ContaCorrente) = gravado(registro_, "contasCorrentes");
    if (tem("Conciliacao"))
        geradorDe(DocumentoMensal::Conciliacao) =
            gravado(registro_, "Conciliacao", [](const ContextoExecucao& c) { return FimDoMes(c).toDDMMYYYYPontos(); });
    if (tem("CargaAnoAnterior")) e.cargaAnoAnterior = std::make_shared<CargaGravada>(registro_);
    // The position in `NomesPrevidencia` is the slot in `previdencia`: "RecFundoInvest", third in
    // the list, goes to slot 2. Reordering the names would record steps under the wrong name.
    for (std::size_t k = 0; k < NomesPrevidencia().size(); ++k)
        if (tem(NomesPrevidencia()[k]))
            e.previdencia[k] = gravado(registro_, NomesPrevidencia()[k],
                                       [](const ContextoExecucao& c) { return MesComDoisDigitos(c) + " " + c.ano(); });
    return e;
}

}  // namespace audesp::teste
