#pragma once

// Binding classes of the annual activity report (root "rel:RelatorioAtividades"); the table of its
// types and elements is AUDESP_RELATORIO_ATIVIDADES_A.def, the notation in XmlBinding.h.

#include "xml/XmlBinding.h"
#include "xml/tribunal/AUDESP_RELATORIO_ATIVIDADES_A.def"

namespace audesp::AUDESP_RELATORIO_ATIVIDADES_A {

XML_DECLARA_UNIDADE(XMLREL)

}  // namespace audesp::AUDESP_RELATORIO_ATIVIDADES_A
