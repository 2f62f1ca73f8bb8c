#pragma once

#include <span>
#include <string>
#include <string_view>

#include "settings/NomeSchema.h"
#include "xml/DocumentosTribunal.h"

namespace audesp {

// One row of the XML viewer's table of document kinds: the text sought in the upper-cased schema
// location a file names, and the court's document it stands for (whose subfolder of the XSD folder
// and schema base name give the expected XSD).
struct TipoDeDocumentoXml {
    std::string_view procurado;
    const DocumentoTribunal* documento;
};

// The 37 rows in their order: the first row whose text the location contains wins, so the order is
// part of the rule (the closing months' current accounts before the plain ones, "BALANCO" before
// "CONTRATO"...).
std::span<const TipoDeDocumentoXml> TiposDeDocumentoXml();

// The first row whose text the upper-cased location contains; nullptr when none does.
const TipoDeDocumentoXml* TipoDoDocumento(std::string_view localizacao);

// Where the XSD of the kind is expected: the XSD folder, the kind's subfolder and its schema base
// name among the exercise's names, with ".XSD" (an empty folder gives a path that starts with the
// subfolder; a kind without base name in the year, the initial planning pieces before 2007, gives the
// subfolder followed by ".XSD"). The subfolders' backslashes are the system's separators.
std::string XsdEsperado(const TipoDeDocumentoXml& tipo, std::string_view pastaXsd, const NomeSchemaAudesp& nomes);

}  // namespace audesp
