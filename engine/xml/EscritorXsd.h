#pragma once

#include "xml/XmlTipo.h"

#include <string>
#include <string_view>
#include <vector>

namespace audesp {

// One schema document: its file name and its text (UTF-8).
struct ArquivoXsd {
    std::string nome;
    std::string texto;
};

// The program's own XSD of a unit's documents, written from the unit's tables (not the court's
// schema, which the program does not hold): one document for the unit's default namespace, named
// after the unit ("AUDESP_CONTASCORRENTES_2021_A.xsd"), which imports one document per other
// namespace its elements use, named after the unit and the prefix ("..._gen.xsd").
//
// What it says is what the tables say, as the program writes a document: the root element and its
// class; each class a sequence of its elements in table order, each optional (the tables mark nothing
// required), a list repeated without bound; texts as strings, integers as 32-bit integers, amounts
// with two decimals after a point, dates as YYYY-MM-DD; attributes optional. An unprefixed element
// is in its parent's namespace, a prefixed one in the namespace the unit declares for the prefix.
// The file writer's renaming of the closing months is not in it.
//
// Throws ErroXml (EsquemaInvalido) when the tables cannot be described: a prefix the unit does not
// declare, or two elements of one name in a namespace other than the parent's with different
// contents (such an element has one declaration for the whole namespace).
std::vector<ArquivoXsd> EscreveXsd(const XmlUnidade& unidade, std::string_view base = NamespaceBaseAudesp);

}  // namespace audesp
