#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "run/Gerador.h"
#include "run/PonteTela.h"

namespace audesp {

// What one document kind of a run came to: whether its generator ran, the files it reported written
// (only those count; a generator that stopped with a message wrote nothing), whether the family left
// it out of this run (DocumentoPulado), and the captions of its documents the run did not build (the
// kind's own when the family left it out; PonteTela::naoGerado), which the final message names.
struct DocumentoGerado {
    const TipoDocumento* tipo = nullptr;
    bool executado = false;
    std::vector<std::string> arquivos;
    bool pulado = false;
    std::vector<std::string> naoGerados{};
    bool gravado() const { return !arquivos.empty(); }
};

// The outcomes of a run, judged on this run alone in this order: cancelled; files written whose only
// memo lines are the writer's notes (characters the file cannot hold), for a family that tells them
// apart; a memo line, with or without a file written; a check of a document that ended the run with its own warning; a
// ticked kind that ran without a memo line and wrote no file; nothing written; written, but the family's booking failed
// (it said why; no row of the table); written and booked.
enum class Desfecho {
    Cancelado,
    ComNotas,
    ComErros,
    NadaGeradoComErros,
    Interrompido,
    NaoGerado,
    NadaGerado,
    NaoRegistrado,
    Sucesso
};

// A row of the outcome table: the final message (none when the text is empty), its caption and icon,
// whether the error log's page comes to front and whether the run's cancel flag is cleared after it.
struct LinhaDesfecho {
    std::string texto;
    std::string titulo = "Atenção";
    TipoDialogo icone = TipoDialogo::mtWarning;
    bool mostraLog = false;
    bool limpaCancelamento = false;
};

// The outcome table a family fills (its defaults are the monthly family's texts). The "NaoGerado"
// text is followed by the captions of the kinds that wrote no file and "!"; an empty one makes such a
// kind no failure (a family whose kinds write nothing when there is nothing to send), and the run is
// then judged as if it had not run. The "excecao" row is the end of a run that an exception of a
// check, a hook or a generator ended: its text is followed by a line break and the error's own text
// (MensagemDoErro), and the current row gets the error state; an empty one shows nothing (the family or
// its window tells it). The "pulados" text, followed by the captions of the documents the run did not
// build (the kinds the family left out, the documents a check refused) and "!", is a line after the
// final message of a run that left any out.
struct DesfechosExecucao {
    LinhaDesfecho sucesso{"Arquivos gerados com sucesso!"};
    LinhaDesfecho comErros{"Arquivos gerados, verifique os erros encontrados na aba \"Log Erros\"!", "Atenção",
                           TipoDialogo::mtWarning, true};
    LinhaDesfecho nadaGeradoComErros{"Nenhum arquivo foi gerado, verifique os erros encontrados na aba \"Log Erros\"!",
                                     "Atenção", TipoDialogo::mtWarning, true};
    LinhaDesfecho comNotas = comErros;
    LinhaDesfecho interrompido{};
    LinhaDesfecho naoGerado{"Nenhum arquivo foi registrado, pois não foi gerado o arquivo "};
    LinhaDesfecho nadaGerado{"Nenhum arquivo foi gerado!"};
    LinhaDesfecho cancelado{"Operação cancelada pelo usuário!"};
    LinhaDesfecho excecao{};
    // Whether a cancelled run that logged errors shows its error end first (comErros, or
    // nadaGeradoComErros when nothing was written), so that the user learns of both.
    bool errosAntesDoCancelamento = false;
    std::string pulados = naoGerado.texto;

    // The row of `desfecho`; NaoRegistrado has an empty one.
    const LinhaDesfecho& linha(Desfecho desfecho) const;
};

// The hooks through which a family plugs into the run skeleton. Only `verifica` and `contexto` are
// required; the others do nothing by default.
class FamiliaDocumentos {
public:
    virtual ~FamiliaDocumentos() = default;

    // The checks before anything is built, in their order; false stops the run (the check showed its
    // message). An exception of a check passes on, nothing built.
    virtual bool verifica(PonteTela& ponte) = 0;
    // The run context, worked out after the checks passed.
    virtual ContextoExecucao contexto() = 0;
    // The kinds to build, in the order they are built: by default the ticked ones in the table's order.
    virtual std::vector<const TipoDocumento*> ordem(std::span<const TipoDocumento> tabela,
                                                    const std::vector<std::string>& marcados);
    // The controls of a running window: taken before the first document, given back at the end,
    // however the run ends.
    virtual void iniciaControles(PonteTela&) {}
    virtual void restauraControles(PonteTela&) {}
    // Before a kind's generator: nothing builds it; a DocumentoPulado leaves it out of this run, and
    // the skeleton tells it as any document not built (PonteTela::naoGerado), unless the check ended
    // the whole run with its own warning (`interrompida`).
    virtual std::optional<DocumentoPulado> antes(const TipoDocumento&, PonteTela&) { return std::nullopt; }
    // After a kind's generator returned (whether or not it wrote its file).
    virtual void depois(const DocumentoGerado&, PonteTela&) {}
    // After the last document, before the outcome: the family's final checks (memo lines).
    virtual void conclui(const std::vector<DocumentoGerado>&, PonteTela&) {}
    // Books the kinds written by a clean run (nothing cancelled, an empty memo, every kind that ran
    // wrote its file); false when the booking failed (the family showed why; no success text).
    virtual bool registra(const std::vector<DocumentoGerado>&, PonteTela&) { return true; }
    // After the success text of a booked run (the monthly family moves the diary lock here).
    virtual void aposSucesso(const std::vector<DocumentoGerado>&, PonteTela&) {}
    // Whether a check of a document (`antes`) ended the whole run after showing its own warning.
    virtual bool interrompida() const { return false; }
    // Whether the run wrote its files and its only memo lines are the writer's notes.
    virtual bool soNotasDoEscritor() const { return false; }

    DesfechosExecucao desfechos;
};

// The cancel point between two documents of a run, and between the documents one kind writes: a
// press of "Cancelar" counts before the next one starts, without a question. True: stop.
bool CanceladoEntreDocumentos(PonteTela& ponte);

// The run skeleton every family uses: the family's checks, the ticked kinds of its table in order,
// the cancel flag polled between documents, the files each generator reported, the outcome judged
// on this run alone, the booking of what was written and the controls given back. A family is its
// table plus its hooks; a document is a row plus its generator.
class ExecucaoDocumentos {
public:
    ExecucaoDocumentos(FamiliaDocumentos& familia, PonteTela& ponte) : familia_(familia), ponte_(ponte) {}

    // Runs the kinds `marcados` (by TipoDocumento::tipo) of `tabela`; kinds without a generator are
    // never built. Returns what each built kind came to. The cancel flag is cleared at the start. An
    // exception of a check, a generator or a hook passes on after the controls were given back and the
    // family's "excecao" row was shown; nothing is booked then.
    std::vector<DocumentoGerado> executa(std::span<const TipoDocumento> tabela,
                                         const std::vector<std::string>& marcados);

    // The outcome of `gerados` as the run judges it (the booking of a clean run included), and its
    // row of the family's table shown. A family whose run ended by an exception of its own calls it
    // with what was done.
    Desfecho julga(const std::vector<DocumentoGerado>& gerados);

private:
    std::vector<DocumentoGerado> percorre(std::span<const TipoDocumento> tabela,
                                          const std::vector<std::string>& marcados);
    void mostra(const LinhaDesfecho& linha, const std::string& complemento = {});

    FamiliaDocumentos& familia_;
    PonteTela& ponte_;
};

}  // namespace audesp
