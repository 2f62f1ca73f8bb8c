#pragma once

#include "monthly/contascorrentes/DescritorContaCorrente.h"

namespace audesp::contascorrentes {

// The descriptor of the builder of a type; nullptr while the type has no builder (the driver
// leaves it out of the document).
//
// Adding the builder of a type: its file CC<Name>.cpp defines Descritor<Name>() (the sheet, and its
// GanchosContaCorrente when the type has steps of its own), declared below and listed in the
// registry of Descritores.cpp. The type's line of TiposContaCorrente and its table already exist.
const DescritorContaCorrente* DescritorDoTipo(int numero);

// One per built type, each in the file named after its builder.
const DescritorContaCorrente& DescritorDisponibilidadeFinanceira();                // type 1
const DescritorContaCorrente& DescritorDomicilioBancario();                        // type 2
const DescritorContaCorrente& DescritorCredorFornecedor();                         // type 3
const DescritorContaCorrente& DescritorIdentificadorReceitas();                    // type 4
const DescritorContaCorrente& DescritorReceitaArrecadar();                         // type 5
const DescritorContaCorrente& DescritorPrevisaoReceitaOrcamentaria();              // type 6
const DescritorContaCorrente& DescritorDotacaoOrcamentaria();                      // type 7
const DescritorContaCorrente& DescritorAlteracaoDotacaoOrcamentaria();             // type 8
const DescritorContaCorrente& DescritorEmissaoEmpenho();                           // type 9
const DescritorContaCorrente& DescritorReforcoEmpenho();                           // type 10
const DescritorContaCorrente& DescritorAnulacaoEmpenho();                          // type 11
const DescritorContaCorrente& DescritorCronogramaDesembolsoMensal();               // type 12
const DescritorContaCorrente& DescritorVencimentoEmpenho();                        // type 14
const DescritorContaCorrente& DescritorInscricaoRPNaoProcessado();                 // type 15
const DescritorContaCorrente& DescritorPagamentoEmpenho();                         // type 16
const DescritorContaCorrente& DescritorCancelamentoRP();                           // type 17
const DescritorContaCorrente& DescritorArrecadacaoDiaria();                        // type 18
const DescritorContaCorrente& DescritorConcessaoAdiantamentos();                   // type 19
const DescritorContaCorrente& DescritorUtilizadoAdiantamentos();                   // type 20
const DescritorContaCorrente& DescritorDevolucaoAdiantamentos();                   // type 21
const DescritorContaCorrente& DescritorConcessaoConvenios();                       // type 22
const DescritorContaCorrente& DescritorRecebimentoConvenios();                     // type 23
const DescritorContaCorrente& DescritorQuitacaoConvenios();                        // type 24
const DescritorContaCorrente& DescritorContratos();                                // type 25
const DescritorContaCorrente& DescritorPreEmpenho();                               // type 26
const DescritorContaCorrente& DescritorDotacaoUtilizada();                         // type 27
const DescritorContaCorrente& DescritorEmpenhoEmitido();                           // type 28
const DescritorContaCorrente& DescritorLiquidacaoEmpenho();                        // type 29
const DescritorContaCorrente& DescritorOrgaoRecebedor();                           // type 30
const DescritorContaCorrente& DescritorTransferenciaPrevidenciaria();              // type 31
const DescritorContaCorrente& DescritorOrgaoConcessor();                           // type 32
const DescritorContaCorrente& DescritorCronogramaTransferenciasFinanceiras();      // type 33
const DescritorContaCorrente& DescritorCronogramaTransferenciasPrevidenciarias();  // type 34
const DescritorContaCorrente& DescritorAntecipacaoReceitaOrcamentaria();           // type 35
const DescritorContaCorrente& DescritorContrapartidaVariacoesPatrimoniais();       // type 36

}  // namespace audesp::contascorrentes
