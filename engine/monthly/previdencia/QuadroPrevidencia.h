#pragma once

// What the six pension documents of the monthly run share on the run frame: one declaration each
// (its court document, the Descritor's kind, the file-name prefix, the step label and whether its
// Descritor carries the month) and the frame of one document over DocumentoExecucao: the file
// "<prefix><year>_<MM>_ENT_<entity>.XML" in the run's folder, its old file deleted first, the root
// with the unit's namespaces and schema location, the "Descritor" row, the cancel point before the
// save and the save with the document's writer tag.
//
// A read that fails is never taken for a month with nothing to declare: the document stops at the
// run's "ERRO: " line, declares nothing and leaves the earlier file of its name as it was.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "monthly/EtapasMensais.h"
#include "run/DocumentoExecucao.h"
#include "settings/NomeSchema.h"
#include "xml/AutoriaXml.h"

namespace audesp::previdencia {

struct DeclaracaoPrevidencia {
    const DocumentoTribunal* documento;
    std::string_view tipoDocumento;   // gen:TipoDocumento
    std::string_view prefixoArquivo;  // "FUNDO_INVESTIMENTO_CADASTRO_"
    std::string_view rotulo;          // the step label
    bool descritorComMes = true;
};

// The declaration of a pension document.
const DeclaracaoPrevidencia& Declaracao(DocumentoPrevidencia documento);

// The file name of the document for the run: prefix, exercise, "_", month with two digits, "_ENT_",
// the run's entity, ".XML".
std::string NomeDoArquivo(const DeclaracaoPrevidencia& declaracao, const ContextoExecucao& contexto);

// The message of a failed save, which the writer's own error follows.
inline constexpr std::string_view AvisoDoColetor =
    "Verifique se o coletor audesp esteja sendo executado! Feche-o e tente novamente!";

// The step label of a document and its "Descritor" row, for a document that stops before its file
// starts.
void LinhaDoDescritor(DocumentoPrevidencia documento, PonteTela& ponte);

// A document the run does not build because a check refused it (no data of its period, a registry
// the court would refuse): its row "Não gerado" in the error state, `linhas` in the memo (the first
// says why) and its caption among the documents the run's final message names (PonteTela::naoGerado).
// Nothing of its file is touched.
void RecusaDocumento(DocumentoPrevidencia documento, PonteTela& ponte, const std::vector<std::string>& linhas);

// A read that comes before the document starts: `leitura` run, true when it did not throw. When it
// throws (a missing column, a lost connection): the document's "Descritor" row, the "ERRO: " line
// with the database's text and false, so that the document writes nothing.
bool LeAntesDoDocumento(DocumentoPrevidencia documento, PonteTela& ponte, const std::function<void()>& leitura);

// Where a document reads its rows: before it starts (LeAntesDoDocumento; the old file goes when the
// document starts), or in its steps after the Descritor (the old file goes only once `lido` says the
// rows were read).
enum class Leitura { AntesDoDocumento, NasEtapas };

class ArquivoPrevidencia {
public:
    ArquivoPrevidencia(DocumentoPrevidencia documento, const ContextoExecucao& contexto, PonteTela& ponte,
                       AutoriaXml autoria, Leitura leitura = Leitura::AntesDoDocumento);

    // The steps guarded as DocumentoExecucao::gera, the old file deleted first when the rows were
    // read before; the step label is the document's.
    void gera(const std::function<void()>& etapas);
    // The rows were read in the steps: the old file is deleted now.
    void lido();

    // The root of class Raiz and the "Descritor" row: the five generic children, and the month when
    // the document's Descritor carries it (its class has no month element otherwise).
    template <class Raiz>
    XmlRef<Raiz> inicia()
    {
        const ContextoExecucao& c = documento_.contexto();
        XmlRef<Raiz> raiz = documento_.inicia<Raiz>(*declaracao_.documento->esquema,
                                                    declaracao_.documento->NomeSchema(c.mensal.esquemas),
                                                    std::string(declaracao_.tipoDocumento));
        if constexpr (requires { raiz->GetDescritor()->SetMesExercicio(c.mes); })
            if (declaracao_.descritorComMes) raiz->GetDescritor()->SetMesExercicio(c.mes);
        documento_.concluiEtapa();
        return raiz;
    }

    // The cancel point: pending events processed, true when the run's cancel flag is up.
    bool cancelado();
    // The document written with its writer tag (a failed save names the collector and the error).
    void salva();
    // The negative declaration written, or nothing to send: the document's rows say so.
    void nadaADeclarar() { documento_.nadaADeclarar(); }

    DocumentoExecucao& documento() { return documento_; }
    PonteTela& ponte() const { return documento_.ponte(); }

private:
    const DeclaracaoPrevidencia& declaracao_;
    Leitura leitura_;
    DocumentoExecucao documento_;
};

}  // namespace audesp::previdencia
