/*
 * Runs the marked documents of a family one by one and decides which closing message the run
 * deserves. `executa` wraps `percorre`, which checks the family, takes the window's controls, runs
 * each generator and gathers a DocumentoGerado for each document tried. `julga` then reads those
 * results together with the bridge's memo and cancel flag, and books the run through the family
 * only when no earlier outcome applies. The bridge's lists of written and left-out files are
 * shared state, emptied around each document so that every entry belongs to one document.
 */
#include "run/ExecucaoDocumentos.h"

#include <algorithm>

#include "common/Texto.h"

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
        // An exception leaving a destructor would end the program, so a failure to restore the
        // controls is dropped.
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

// The table sets the order and the marks only select: with a table A, B, C and marks C, A, C the
// result is A, C. Marks absent from the table are ignored. The pointers refer into `tabela`, which
// must outlive them.
std::vector<const TipoDocumento*> FamiliaDocumentos::ordem(std::span<const TipoDocumento> tabela,
                                                           const std::vector<std::string>& marcados)
{
    std::vector<const TipoDocumento*> ordem;
    for (const TipoDocumento& tipo : tabela)
        if (std::find(marcados.begin(), marcados.end(), tipo.tipo) != marcados.end()) ordem.push_back(&tipo);
    return ordem;
}

bool CanceladoEntreDocumentos(PonteTela& ponte)
{
    // Pending window events run first, so that a cancel click waiting in the queue is seen by the
    // test below.
    ponte.processaEventos();
    return ponte.cancela();
}

std::vector<DocumentoGerado> ExecucaoDocumentos::executa(std::span<const TipoDocumento> tabela,
                                                         const std::vector<std::string>& marcados)
{
    try {
        return percorre(tabela, marcados);
    } catch (const std::exception& e) {
        // `percorre` has unwound by now, so the controls were given back before this message
        // appears. Without a text for it, the error passes on unreported.
        const LinhaDesfecho& excecao = familia_.desfechos.excecao;
        if (!excecao.texto.empty()) {
            ponte_.alteraStatus(StatusArquivo::Erro);
            mostra(excecao, QuebraLinha() + MensagemDoErro(e));
        }
        throw;
    }
}

std::vector<DocumentoGerado> ExecucaoDocumentos::percorre(std::span<const TipoDocumento> tabela,
                                                          const std::vector<std::string>& marcados)
{
    // A cancel left over from an earlier run would otherwise stop this one before its first
    // document.
    ponte_.defineCancelamento(false);
    if (!familia_.verifica(ponte_)) return {};
    const ContextoExecucao contexto = familia_.contexto();
    // Lives until the return, so `conclui`, `julga` and their messages run before the controls are
    // given back.
    DevolveControles devolve(familia_, ponte_);

    std::vector<DocumentoGerado> gerados;
    for (const TipoDocumento* tipo : familia_.ordem(tabela, marcados)) {
        if (!tipo->gerador) continue;
        if (CanceladoEntreDocumentos(ponte_)) break;
        DocumentoGerado gerado{tipo, false, {}};
        // Entries still waiting from before would otherwise be credited to this document.
        ponte_.retiraArquivosGravados();
        ponte_.retiraNaoGerados();
        if (const std::optional<DocumentoPulado> pulado = familia_.antes(*tipo, ponte_)) {
            // When `antes` holds the document back because the family was interrupted, it counts
            // neither as skipped nor as executed, and `julga` tells the interruption instead.
            if (!familia_.interrompida()) {
                ponte_.naoGerado(tipo->titulo, *pulado);
                gerado.pulado = true;
            }
        } else {
            gerado.executado = true;
            tipo->gerador->gera(contexto, ponte_);
            gerado.arquivos = ponte_.retiraArquivosGravados();
        }
        gerado.naoGerados = ponte_.retiraNaoGerados();
        familia_.depois(gerado, ponte_);
        gerados.push_back(std::move(gerado));
    }
    // A cancel only breaks the loop, so the family concludes with the documents gathered so far.
    familia_.conclui(gerados, ponte_);
    julga(gerados);
    return gerados;
}

const LinhaDesfecho& DesfechosExecucao::linha(Desfecho desfecho) const
{
    switch (desfecho) {
    case Desfecho::Cancelado:
        return cancelado;
    case Desfecho::ComNotas:
        return comNotas;
    case Desfecho::ComErros:
        return comErros;
    case Desfecho::NadaGeradoComErros:
        return nadaGeradoComErros;
    case Desfecho::Interrompido:
        return interrompido;
    case Desfecho::NaoGerado:
        return naoGerado;
    case Desfecho::NadaGerado:
        return nadaGerado;
    case Desfecho::NaoRegistrado: {
        // Static because the function returns a reference; its empty text makes `mostra` show no
        // message.
        static const LinhaDesfecho nenhuma{};
        return nenhuma;
    }
    case Desfecho::Sucesso:
        break;
    }
    return sucesso;
}

void ExecucaoDocumentos::mostra(const LinhaDesfecho& linha, const std::string& complemento)
{
    if (!linha.texto.empty()) ponte_.mensagem(linha.texto + complemento, linha.titulo, linha.icone);
    if (linha.mostraLog) ponte_.mostraPagina(1);
    if (linha.limpaCancelamento) ponte_.defineCancelamento(false);
}

// The order of the tests is the precedence of the outcomes: cancel, writer's notes, memo lines,
// interruption, failed documents, nothing written, then booking.
Desfecho ExecucaoDocumentos::julga(const std::vector<DocumentoGerado>& gerados)
{
    const DesfechosExecucao& d = familia_.desfechos;
    std::string pulados;
    for (const DocumentoGerado& g : gerados)
        for (const std::string& titulo : g.naoGerados) pulados += (pulados.empty() ? "" : ", ") + titulo;
    // The kinds left out are named after whatever the run ends with.
    const std::string deixados = pulados.empty() ? std::string() : QuebraLinha() + d.pulados + pulados + "!";
    const auto termina = [&](Desfecho desfecho, const std::string& complemento = {}) {
        mostra(d.linha(desfecho), complemento + deixados);
        return desfecho;
    };
    const bool algumGravado =
        std::any_of(gerados.begin(), gerados.end(), [](const DocumentoGerado& g) { return g.gravado(); });
    if (ponte_.cancela()) {
        // A cancelled run can show two messages. This first one goes through `mostra` directly, so
        // the left-out kinds are named only once, by the cancel message.
        if (d.errosAntesDoCancelamento && !ponte_.memoVazio())
            mostra(d.linha(algumGravado ? Desfecho::ComErros : Desfecho::NadaGeradoComErros));
        return termina(Desfecho::Cancelado);
    }
    // Must come before the memo test, since the writer's notes are memo lines too and would be
    // judged as errors there.
    if (familia_.soNotasDoEscritor()) return termina(Desfecho::ComNotas);
    if (!ponte_.memoVazio()) return termina(algumGravado ? Desfecho::ComErros : Desfecho::NadaGeradoComErros);
    if (familia_.interrompida()) return termina(Desfecho::Interrompido);
    std::string falhos;
    for (const DocumentoGerado& g : gerados)
        if (g.executado && !g.gravado()) falhos += (falhos.empty() ? "" : ", ") + g.tipo->titulo;
    // Two failed documents titled X and Y add "X, Y!" to the message. A family without this text
    // goes on, and the files that were written can still be booked.
    if (!falhos.empty() && !d.naoGerado.texto.empty()) return termina(Desfecho::NaoGerado, falhos + "!");
    if (!algumGravado) return termina(Desfecho::NadaGerado);
    // A refused booking ends the run without a message from here and without `aposSucesso`.
    if (!familia_.registra(gerados, ponte_)) return Desfecho::NaoRegistrado;
    termina(Desfecho::Sucesso);
    familia_.aposSucesso(gerados, ponte_);
    return Desfecho::Sucesso;
}

}  // namespace audesp
