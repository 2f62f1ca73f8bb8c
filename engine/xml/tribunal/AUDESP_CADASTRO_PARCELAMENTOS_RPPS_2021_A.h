#pragma once

// Binding classes of the instalment agreements' registry (root "CadastrodeParcelamentoscomRPPS");
// the table of its types and elements is AUDESP_CADASTRO_PARCELAMENTOS_RPPS_2021_A.def, the notation
// in XmlBinding.h.

#include "xml/XmlBinding.h"
#include "xml/tribunal/AUDESP_CADASTRO_PARCELAMENTOS_RPPS_2021_A.def"

namespace audesp::AUDESP_CADASTRO_PARCELAMENTOS_RPPS_2021_A {

XML_DECLARA_UNIDADE(XMLCPR)

}  // namespace audesp::AUDESP_CADASTRO_PARCELAMENTOS_RPPS_2021_A
