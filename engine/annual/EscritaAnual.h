#pragma once

#include <string>

#include "annual/TdmAuxiliar.h"
#include "dbclient/Connection.h"
#include "run/DocumentoExecucao.h"

namespace audesp {

class ControlesAnual;
class ExecucaoAnual;

// A step line of an annual document: a new row of `documento` in the state given, kept by the
// print log.
void LinhaAnual(DocumentoExecucao& documento, LogImpressao& log, const std::string& texto,
                StatusArquivo status = StatusArquivo::Concluido);

// An amount of an annual document: to four decimals, then two with a decimal point for the file
// and with the decimal comma for the step line.
struct MontanteAnual {
    explicit MontanteAnual(const Decimal& valor);
    std::string arquivo;
    std::string linha;
};

// One run of an annual document's generator on the documents' common frame: its print log emptied,
// the old file deleted, the root with its namespaces and schema location, the annual Descritor
// naming the package's court code (as the run's checks worked it out), the body, the save.
class EscritaAnual {
public:
    // `documento`: the court document written, whose print log takes the step lines.
    EscritaAnual(ExecucaoAnual& execucao, const DocumentoTribunal& documento, const ContextoExecucao& contexto,
                 PonteTela& ponte);

protected:
    // The document of root class Raiz in the file `nomeArquivo`, `titulo` in the step label; `corpo`
    // builds the body on the root. Whether its file was written.
    template <class Raiz, class Corpo>
    bool gera(const std::string& nomeArquivo, const std::string& titulo, const XmlEsquema& esquema,
              const std::string& nomeSchema, const std::string& tipoDocumento, const Corpo& corpo)
    {
        log().limpa();
        DocumentoExecucao documento(contexto_, ponte_, nomeArquivo, autoria(), ArquivoAnterior::ApagadoAoIniciar);
        documento_ = &documento;
        bool gravado = false;
        documento.gera([&] {
            ponte_.alteraLabel(titulo);
            auto raiz = documento.template inicia<Raiz>(esquema, nomeSchema, tipoDocumento, contexto_.exercicio + 1);
            raiz->GetDescritor()->SetAnoReferencia(contexto_.exercicio);
            documento.concluiEtapa();
            corpo(raiz);
            documento.salva();
            gravado = true;
        });
        documento_ = nullptr;
        return gravado;
    }

    // A step line in the state given.
    void linha(const std::string& texto, StatusArquivo status = StatusArquivo::Concluido);
    // The line of a value the document checks: done while `falta` is false; otherwise in the error
    // state, with `erro` in the error log (which makes the run end with its error message).
    void verificada(const std::string& texto, bool falta, const std::string& erro);
    // The condition on the package's entities over the entity table of alias `alias`, its value
    // bound in `p` (CondicaoDaEntidade).
    std::string condicaoDaEntidade(const std::string& alias, db::Params& p) const;

    TdmAuxiliar& dm();
    db::Connection& conexao();
    ControlesAnual* controles();
    // The print log of the document.
    LogImpressao& log();
    const ContextoExecucao& contexto() const { return contexto_; }
    PonteTela& ponte() { return ponte_; }

private:
    AutoriaXml autoria();

    ExecucaoAnual& execucao_;
    const DocumentoTribunal& documentoTribunal_;
    const ContextoExecucao& contexto_;
    PonteTela& ponte_;
    DocumentoExecucao* documento_ = nullptr;
};

}  // namespace audesp
