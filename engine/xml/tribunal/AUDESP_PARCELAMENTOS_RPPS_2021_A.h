#pragma once

// Binding classes of the instalment agreements' four-monthly movement (root "ParcelamentoscomRPPS");
// the table of its types and elements is AUDESP_PARCELAMENTOS_RPPS_2021_A.def, the notation in
// XmlBinding.h.

#include "xml/XmlBinding.h"
#include "xml/tribunal/AUDESP_PARCELAMENTOS_RPPS_2021_A.def"

namespace audesp::AUDESP_PARCELAMENTOS_RPPS_2021_A {

XML_DECLARA_UNIDADE(XMLPAR)

}  // namespace audesp::AUDESP_PARCELAMENTOS_RPPS_2021_A
