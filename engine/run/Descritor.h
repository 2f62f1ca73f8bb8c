#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/Formatacao.h"
#include "common/Texto.h"
#include "run/Gerador.h"
#include "xml/TXMLNode.h"
#include "xml/XmlValor.h"

namespace audesp {

// Fills the Descritor of a court document, in its element order, from the run context: the exercise
// year as the document's schema types it (`anoExercicio`), the kind of document, the entity's court
// code, the municipality code and the creation date, which is the context's "today". The documents
// that carry more (the month) set it after.
template <class Descritor, class Ano>
void PreencheDescritor(const Descritor& descritor, const Ano& anoExercicio, const std::string& tipoDocumento,
                       const ContextoExecucao& contexto)
{
    descritor->SetAnoExercicio(anoExercicio);
    descritor->SetTipoDocumento(tipoDocumento);
    descritor->SetEntidade(contexto.entidadeAudesp);
    descritor->SetMunicipio(contexto.municipio);
    descritor->SetDataCriacaoXML(contexto.hoje);
}

// The same for a document built on the untyped nodes of its unit's declaration (the procurement
// documents): the Descritor child of `raiz`, its five generic children in their order.
inline void PreencheDescritorDoNo(TXMLNode& raiz, const XmlValor& anoExercicio, std::string_view tipoDocumento,
                                  const ContextoExecucao& contexto)
{
    XmlRef<TXMLNode> descritor = raiz.FilhoDoCampo(raiz.Tipo().IndiceDoCampo("Descritor"));
    const auto grava = [&](std::string_view campo, const XmlValor& valor) {
        descritor->GravaCampo(descritor->Tipo().IndiceDoCampo(campo), valor);
    };
    grava("AnoExercicio", anoExercicio);
    grava("TipoDocumento", tipoDocumento);
    grava("Entidade", static_cast<std::int64_t>(contexto.entidadeAudesp));
    grava("Municipio", std::string_view(contexto.municipio));
    grava("DataCriacaoXML", contexto.hoje);
}

}  // namespace audesp
