#pragma once

#include <span>
#include <string>
#include <vector>

#include "execucao/Gerador.h"
#include "execucao/PonteTela.h"

namespace audesp {

// What one document kind of a run came to: whether its generator ran, and the files it reported
// written (only those count; a generator that stopped with a message wrote nothing).
struct DocumentoGerado {
    const TipoDocumento* tipo = nullptr;
    bool executado = false;
    std::vector<std::string> arquivos;
    bool gravado() const { return !arquivos.empty(); }
};

// The final texts of a family's run (captions "Atenção", warning icon unless the family shows its own).
struct MensagensExecucao {
    std::string sucesso = "Arquivos gerados com sucesso!";
    // The icon of `sucesso` and `nadaGerado`, the texts of a run without memo lines (a family whose
    // final message is then a plain information box changes it).
    TipoDialogo iconeSemErros = TipoDialogo::mtWarning;
    std::string comErros = "Arquivos gerados, verifique os erros encontrados na aba \"Log Erros\"!";
    std::string nadaGeradoComErros = "Nenhum arquivo foi gerado, verifique os erros encontrados na aba \"Log Erros\"!";
    std::string nadaGerado = "Nenhum arquivo foi gerado!";
    std::string cancelado = "Operação cancelada pelo usuário!";
    // Followed by the captions of the ticked kinds whose generator ran and wrote no file, and "!".
    std::string naoGerado = "Nenhum arquivo foi registrado, pois não foi gerado o arquivo ";
    // Whether a kind that ran without a memo line and wrote no file is told with `naoGerado` (false: a
    // family whose kinds write nothing when there is nothing to send).
    bool naoGeradoEhFalha = true;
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
    // Before a kind's generator: false skips the kind in this run (the family said why).
    virtual bool antes(const TipoDocumento&, PonteTela&) { return true; }
    // After a kind's generator returned (whether or not it wrote its file).
    virtual void depois(const DocumentoGerado&, PonteTela&) {}
    // After the last document, before the outcome: the family's final checks (memo lines).
    virtual void conclui(const std::vector<DocumentoGerado>&, PonteTela&) {}
    // Books the kinds written by a clean run (nothing cancelled, an empty memo, every kind that ran
    // wrote its file); false when the booking failed (the family showed why; no success text).
    virtual bool registra(const std::vector<DocumentoGerado>&, PonteTela&) { return true; }
    // After the success text of a booked run (the monthly family moves the diary lock here).
    virtual void aposSucesso(const std::vector<DocumentoGerado>&, PonteTela&) {}
    // The final message of a family that judges its runs itself: true when it showed it, and the
    // skeleton's judging (and booking) is then left out. By default false.
    virtual bool mensagemFinal(const std::vector<DocumentoGerado>&, PonteTela&) { return false; }

    MensagensExecucao mensagens;
};

// The run skeleton every family uses: the family's checks, the ticked kinds of its table in order,
// the cancel flag polled between documents, the files each generator reported, the outcome judged
// on this run alone, the booking of what was written and the controls given back. A family is its
// table plus its hooks; a document is a row plus its generator.
class ExecucaoDocumentos {
public:
    ExecucaoDocumentos(FamiliaDocumentos& familia, PonteTela& ponte) : familia_(familia), ponte_(ponte) {}

    // Runs the kinds `marcados` (by TipoDocumento::tipo) of `tabela`; kinds without a generator are
    // never built. Returns what each built kind came to. The cancel flag is cleared at the start. An
    // exception of a generator or a hook passes on after the controls were given back; nothing is
    // booked then.
    std::vector<DocumentoGerado> executa(std::span<const TipoDocumento> tabela,
                                         const std::vector<std::string>& marcados);

private:
    void julga(const std::vector<DocumentoGerado>& gerados);

    FamiliaDocumentos& familia_;
    PonteTela& ponte_;
};

}  // namespace audesp
