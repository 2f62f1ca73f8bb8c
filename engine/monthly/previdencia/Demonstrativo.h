#pragma once

// What the two statements of the pension scheme (the revenue statement DRPR and the investment return
// statement DREI) share on the pension frame: the entity's row of the run's month is read first, so
// that a month without one writes nothing and leaves an earlier file of its name where it is; then
// the frame with the root, the body, the cancel point and the save.

#include <string>
#include <string_view>

#include "dbclient/TClientDataSet.h"
#include "monthly/previdencia/QuadroPrevidencia.h"
#include "xml/TXMLNode.h"

namespace audesp {

class TdmMensais;

namespace previdencia {

class Demonstrativo {
public:
    Demonstrativo(TdmMensais& dm, DocumentoPrevidencia documento, const ContextoExecucao& contexto, PonteTela& ponte);

    // The row of `tabela` (ADP_DRPA, ADP_DREI) of the run's entity and month on the module's main
    // query: true when there is one. Otherwise the document refused with `semLinha` (RecusaDocumento),
    // or, when the query failed, the "Descritor" row with its "ERRO: " line and warning box.
    bool le(std::string_view tabela, const std::string& semLinha);

    // The document of root Raiz, its body written by `corpo(raiz, row)`; the file is saved unless the
    // run was cancelled.
    template <class Raiz, class Corpo>
    void gera(Corpo corpo)
    {
        arquivo_.gera([&] {
            XmlRef<Raiz> raiz = arquivo_.inicia<Raiz>();
            if (arquivo_.cancelado()) return;
            corpo(*raiz, linha_);
            termina();
        });
    }

    // A file-list row of a value: `descricao` under the current step label, in `status`.
    void linhaDeValor(const std::string& descricao, StatusArquivo status);
    PonteTela& ponte() { return ponte_; }

private:
    void termina();

    DocumentoPrevidencia documento_;
    db::TClientDataSet& linha_;
    const ContextoExecucao& contexto_;
    PonteTela& ponte_;
    ArquivoPrevidencia arquivo_;
};

// The statement's amount as its element holds it: four decimals first, then "0.00".
std::string TextoDaQuantia(const db::Field& campo);
// OBS as the remark "Observacao" under `pai` when it is not blank, the text as stored.
void GravaObservacao(TXMLNode& pai, const db::Field& observacao);

}  // namespace previdencia
}  // namespace audesp
