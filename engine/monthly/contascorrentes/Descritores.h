#pragma once

#include "monthly/contascorrentes/DescritorContaCorrente.h"

namespace audesp::contascorrentes {

// The descriptor of the builder of a type; nullptr while the type has no builder (the driver
// leaves it out of the document).
const DescritorContaCorrente* DescritorDoTipo(int numero);

// One per built type, each in the file named after its builder.
const DescritorContaCorrente& DescritorDisponibilidadeFinanceira();  // type 1
const DescritorContaCorrente& DescritorOrgaoConcessor();             // type 32
const DescritorContaCorrente& DescritorConcessaoConvenios();                     // type 22
const DescritorContaCorrente& DescritorRecebimentoConvenios();                   // type 23
const DescritorContaCorrente& DescritorQuitacaoConvenios();                      // type 24
const DescritorContaCorrente& DescritorContratos();                              // type 25
const DescritorContaCorrente& DescritorPreEmpenho();                             // type 26
const DescritorContaCorrente& DescritorDotacaoUtilizada();                       // type 27
const DescritorContaCorrente& DescritorEmpenhoEmitido();                         // type 28
const DescritorContaCorrente& DescritorLiquidacaoEmpenho();                      // type 29
const DescritorContaCorrente& DescritorOrgaoRecebedor();                         // type 30
const DescritorContaCorrente& DescritorTransferenciaPrevidenciaria();            // type 31
const DescritorContaCorrente& DescritorCronogramaTransferenciasFinanceiras();    // type 33
const DescritorContaCorrente& DescritorCronogramaTransferenciasPrevidenciarias(); // type 34
const DescritorContaCorrente& DescritorAntecipacaoReceitaOrcamentaria();         // type 35
const DescritorContaCorrente& DescritorContrapartidaVariacoesPatrimoniais();     // type 36

} // namespace audesp::contascorrentes
