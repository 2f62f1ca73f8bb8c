#pragma once

// Binding classes of the annual map of court-ordered debts (root "prec:MapaPrecatorios"); the table
// of its types and elements is AUDESP_PRECATORIOS_A.def, the notation in XmlBinding.h.

#include "xml/XmlBinding.h"
#include "xml/tribunal/AUDESP_PRECATORIOS_A.def"

namespace audesp::AUDESP_PRECATORIOS_A {

XML_DECLARA_UNIDADE(XMLPREC)

}  // namespace audesp::AUDESP_PRECATORIOS_A
