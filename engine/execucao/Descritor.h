#pragma once

#include <string>

#include "common/Formatacao.h"
#include "common/Texto.h"
#include "execucao/Gerador.h"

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

}  // namespace audesp
