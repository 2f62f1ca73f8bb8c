#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "annual/TdmAuxiliar.h"
#include "run/ExecucaoDocumentos.h"
#include "services/TTela.h"

namespace audesp {

class ExecucaoAnual;

// The annual window's own controls that a run drives besides its screen: the generate button and
// "&Imprimir Balanços".
class ControlesAnual : public BotaoGerar {
public:
    virtual void mostraBotaoImprimir(bool mostrar) = 0;
};

// What the annual window asks of a run: the package (ComboTipo: -1 none, 0 "ISOLADO", 1
// "CONJUNTO"), the entity chosen (editempresa; empty when none) and the indices of the ticked
// documents (CkAnual).
struct PedidoAnual {
    int pacote = -1;
    std::string entidade;
    std::vector<int> documentos;
};

// One annual document as the window's check list offers it: its index in the list, its caption,
// its court document, its file-name prefix and its generator (none: not built, not offered).
struct DocumentoAnual {
    int indice = 0;
    std::string titulo;
    const DocumentoTribunal* documento = nullptr;
    std::string prefixoArquivo;
    std::function<std::shared_ptr<Gerador>(ExecucaoAnual&)> gerador;
};

// The four annual documents in the order of the check list.
const std::vector<DocumentoAnual>& DocumentosAnuais();

// The annual run's outcome table: "Arquivos gerados com sucesso!" (information), "Existem Arquivos
// Gerados com Erro!!!" + carriage return + "Verifique o Log de Erros!!!" (error icon, the log's page)
// whenever the error log has a line, "Operação Cancelada!!!" for a cancel (after the error text when
// the error log has a line).
DesfechosExecucao DesfechosAnuais();

// The annual accounts run on the run frame: the checks of the package, the entity, the court codes,
// the settings and the output folder, each stopping the run with its warning before anything is
// written, then the ticked documents in the order of the check list. In group mode (CADCLI
// ADP_TIPOBALANC 'G') an entity of the package without a court code, or a CONJUNTO package without a
// chosen entity's code, stops the run before the first document with a message naming it. The
// checks work out the run's context once: the entity as a number, its court codes, the code the
// documents' Descritor names and the client's switches (ContextoAnual).
class ExecucaoAnual : public FamiliaDocumentos {
public:
    ExecucaoAnual(TdmAuxiliar& dm, PedidoAnual pedido, ControlesAnual* controles = nullptr,
                  std::vector<DocumentoAnual> documentos = DocumentosAnuais());

    // The run: what each document built came to. Nothing passes on: an error outside a document
    // (a lost connection) ends the run with its memo line, its box and the error end.
    std::vector<DocumentoGerado> executa(PonteTela& ponte);

    bool verifica(PonteTela& ponte) override;
    ContextoExecucao contexto() override;
    void depois(const DocumentoGerado& gerado, PonteTela& ponte) override;
    void iniciaControles(PonteTela& ponte) override;
    void restauraControles(PonteTela& ponte) override;

    TdmAuxiliar& dm() { return dm_; }
    ControlesAnual* controles() { return controles_; }
    // The package text of a package index ("ISOLADO", "CONJUNTO"; empty for none).
    static std::string Pacote(int indice);

private:
    bool aviso(PonteTela& ponte, const std::string& texto);
    std::optional<std::string> entidadeSemCodigo();
    void entidadesDoDescritor();

    TdmAuxiliar& dm_;
    PedidoAnual pedido_;
    ControlesAnual* controles_;
    std::vector<DocumentoAnual> documentos_;
    std::vector<TipoDocumento> tabela_;
    std::vector<DocumentoGerado> feitos_;  // the documents of the run so far
    ContextoExecucao contexto_;
};

}  // namespace audesp
