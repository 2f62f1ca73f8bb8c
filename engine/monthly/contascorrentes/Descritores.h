#pragma once

#include "monthly/contascorrentes/DescritorContaCorrente.h"

namespace audesp::contascorrentes {

// The descriptor of the builder of a type; nullptr while the type has no builder (the driver
// leaves it out of the document).
const DescritorContaCorrente* DescritorDoTipo(int numero);

// One per built type, each in the file named after its builder.
const DescritorContaCorrente& DescritorDisponibilidadeFinanceira();  // type 1
const DescritorContaCorrente& DescritorDomicilioBancario();           // type 2
const DescritorContaCorrente& DescritorCredorFornecedor();            // type 3
const DescritorContaCorrente& DescritorIdentificadorReceitas();       // type 4
const DescritorContaCorrente& DescritorReceitaArrecadar();            // type 5
const DescritorContaCorrente& DescritorPrevisaoReceitaOrcamentaria(); // type 6
const DescritorContaCorrente& DescritorDotacaoOrcamentaria();         // type 7
const DescritorContaCorrente& DescritorAlteracaoDotacaoOrcamentaria(); // type 8
const DescritorContaCorrente& DescritorEmissaoEmpenho();              // type 9
const DescritorContaCorrente& DescritorOrgaoConcessor();             // type 32

} // namespace audesp::contascorrentes
