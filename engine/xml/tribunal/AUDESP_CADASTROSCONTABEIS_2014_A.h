#pragma once

// Binding classes of the registrations document (root "CadastrosContabeis"); the table of its types and
// elements is AUDESP_CADASTROSCONTABEIS_2014_A.def, the notation in XmlBinding.h.

#include "xml/XmlBinding.h"
#include "xml/tribunal/AUDESP_CADASTROSCONTABEIS_2014_A.def"

namespace audesp::AUDESP_CADASTROSCONTABEIS_2014_A {

XML_DECLARA_UNIDADE(XMLCAD)

}  // namespace audesp::AUDESP_CADASTROSCONTABEIS_2014_A
