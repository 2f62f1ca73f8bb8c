#pragma once

// What the six pension documents of the monthly run share on the run frame: one declaration each
// (its court document, the Descritor's kind, the file-name prefix, the step label and whether its
// Descritor carries the month) and the frame of one document over DocumentoExecucao: the file
// "<prefix><year>_<MM>_ENT_<entity>.XML" in the run's folder, its old file deleted first, the root
// with the unit's namespaces and schema location, the "Descritor" row, the cancel point before the
// save and the save with the document's writer tag.

#include <functional>
#include <string>
#include <string_view>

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

class ArquivoPrevidencia {
public:
    ArquivoPrevidencia(DocumentoPrevidencia documento, const ContextoExecucao& contexto, PonteTela& ponte,
                       AutoriaXml autoria);

    // The old file deleted, then the steps guarded as DocumentoExecucao::gera; the step label is the
    // document's.
    void gera(const std::function<void()>& etapas);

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

    DocumentoExecucao& documento() { return documento_; }
    PonteTela& ponte() const { return documento_.ponte(); }

private:
    const DeclaracaoPrevidencia& declaracao_;
    DocumentoExecucao documento_;
};

}  // namespace audesp::previdencia
