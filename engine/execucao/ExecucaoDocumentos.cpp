/*
 * Runs the ticked document kinds of a family one after another and closes the run with one
 * verdict. executa takes the checks, the context and the controls in that order, then pairs each
 * generator with the files the bridge collected for it; julga reads that list, the cancel flag and
 * the memo to choose the closing message. Booking comes late in julga, so a return before it
 * leaves the run unbooked.
 */
#include "execucao/ExecucaoDocumentos.h"

#include <algorithm>

namespace audesp {

namespace {

// Gives the window's controls back when the run ends, however it ends.
class DevolveControles {
public:
    DevolveControles(FamiliaDocumentos& familia, PonteTela& ponte) : familia_(familia), ponte_(ponte)
    {
        familia_.iniciaControles(ponte_);
    }
    ~DevolveControles()
    {
        // Destructors are noexcept by default, so an exception leaving this one would end the
        // program, also while another is unwinding.
        try {
            familia_.restauraControles(ponte_);
        } catch (...) {
        }
    }
    DevolveControles(const DevolveControles&) = delete;
    DevolveControles& operator=(const DevolveControles&) = delete;

private:
    FamiliaDocumentos& familia_;
    PonteTela& ponte_;
};

}  // namespace

std::vector<const TipoDocumento*> FamiliaDocumentos::ordem(std::span<const TipoDocumento> tabela,
                                                           const std::vector<std::string>& marcados)
{
    std::vector<const TipoDocumento*> ordem;
    for (const TipoDocumento& tipo : tabela)
        if (std::find(marcados.begin(), marcados.end(), tipo.tipo) != marcados.end()) ordem.push_back(&tipo);
    return ordem;
}

std::vector<DocumentoGerado> ExecucaoDocumentos::executa(std::span<const TipoDocumento> tabela,
                                                         const std::vector<std::string>& marcados)
{
    ponte_.defineCancelamento(false);
    if (!familia_.verifica(ponte_)) return {};
    const ContextoExecucao contexto = familia_.contexto();
    // Placed after the checks and the context, so a refused check or a failing context leaves the
    // controls untouched.
    DevolveControles devolve(familia_, ponte_);

    std::vector<DocumentoGerado> gerados;
    for (const TipoDocumento* tipo : familia_.ordem(tabela, marcados)) {
        if (!tipo->gerador) continue;
        ponte_.processaEventos();  // a press of "Cancelar" between two documents counts before the next one
        if (ponte_.cancela()) break;
        DocumentoGerado gerado{tipo, false, {}};
        // Drops paths still held from before this kind, which would otherwise make gravado() true
        // for files of another document.
        ponte_.retiraArquivosGravados();
        if (familia_.antes(*tipo, ponte_)) {
            gerado.executado = true;
            tipo->gerador->gera(contexto, ponte_);
            gerado.arquivos = ponte_.retiraArquivosGravados();
        }
        // Also reached when antes refused the kind; executado is then false and arquivos empty.
        familia_.depois(gerado, ponte_);
        gerados.push_back(std::move(gerado));
    }
    familia_.conclui(gerados, ponte_);
    julga(gerados);
    return gerados;
}

void ExecucaoDocumentos::julga(const std::vector<DocumentoGerado>& gerados)
{
    if (familia_.mensagemFinal(gerados, ponte_)) return;
    const MensagensExecucao& m = familia_.mensagens;
    const auto aviso = [this](const std::string& texto) { ponte_.mensagem(texto, "Atenção", TipoDialogo::mtWarning); };
    const bool algumGravado =
        std::any_of(gerados.begin(), gerados.end(), [](const DocumentoGerado& g) { return g.gravado(); });
    // The order decides between outcomes: a cancelled run with memo lines gets the cancel text,
    // and memo lines outrank a missing file.
    if (ponte_.cancela()) {
        aviso(m.cancelado);
        return;
    }
    if (!ponte_.memoVazio()) {
        aviso(algumGravado ? m.comErros : m.nadaGeradoComErros);
        ponte_.mostraPagina(1);
        return;
    }
    std::string falhos;
    for (const DocumentoGerado& g : gerados)
        if (g.executado && !g.gravado()) falhos += (falhos.empty() ? "" : ", ") + g.tipo->titulo;
    if (!falhos.empty() && m.naoGeradoEhFalha) {
        aviso(m.naoGerado + falhos + "!");
        return;
    }
    if (!algumGravado) {
        ponte_.mensagem(m.nadaGerado, "Atenção", m.iconeSemErros);
        return;
    }
    if (!familia_.registra(gerados, ponte_)) return;
    ponte_.mensagem(m.sucesso, "Atenção", m.iconeSemErros);
    familia_.aposSucesso(gerados, ponte_);
}

}  // namespace audesp
