#pragma once

// Binding classes of the current-account detail document (root "DetalheMovimentoMensal"); the table
// of its types and elements is AUDESP_CONTASCORRENTES_2021_A.def, the notation in XmlBinding.h.
//
// Use: TXMLDocument documento; auto raiz = documento.GetDocBinding<TXMLCCDetalheMovimentoMensal_t>(
// "DetalheMovimentoMensal"); raiz->GetDescritor()->SetEntidade(...); auto contas =
// raiz->GetContasCorrentes()->Add(); auto item = contas->GetDisponibilidadeFinanceira()->Add(); ...

#include "xml/XmlBinding.h"
#include "xml/tribunal/AUDESP_CONTASCORRENTES_2021_A.def"

namespace audesp::AUDESP_CONTASCORRENTES_2021_A {

XML_DECLARA_UNIDADE(XMLCC)

}  // namespace audesp::AUDESP_CONTASCORRENTES_2021_A
