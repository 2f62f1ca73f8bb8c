#pragma once

// Binding classes of the bank-conciliation document (root "ConciliacoesBancarias"); the table of its types and
// elements is AUDESP_CONCILIACOESBANCARIASMENSAIS_2013_A.def, the notation in XmlBinding.h.

#include "xml/XmlBinding.h"
#include "xml/tribunal/AUDESP_CONCILIACOESBANCARIASMENSAIS_2013_A.def"

namespace audesp::AUDESP_CONCILIACOESBANCARIASMENSAIS_2013_A {

XML_DECLARA_UNIDADE(XMLCON)

}  // namespace audesp::AUDESP_CONCILIACOESBANCARIASMENSAIS_2013_A
