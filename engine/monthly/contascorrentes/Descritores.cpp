/*
 * Looks up the descriptor of a current-account type by its number. A table of pointers is filled
 * on the first call from one accessor per type, and each later call searches the same table. The
 * search trusts the `tipo` held in each descriptor, so a new type is found only once its accessor
 * is listed here.
 */
#include "monthly/contascorrentes/Descritores.h"

namespace audesp::contascorrentes {

const DescritorContaCorrente* DescritorDoTipo(int numero)
{
    // Only addresses are kept, so each accessor must return a reference to an object that lives as
    // long as the program.
    static const DescritorContaCorrente* const construidos[] = {
        &DescritorDisponibilidadeFinanceira(),
        &DescritorDomicilioBancario(),
        &DescritorCredorFornecedor(),
        &DescritorIdentificadorReceitas(),
        &DescritorReceitaArrecadar(),
        &DescritorPrevisaoReceitaOrcamentaria(),
        &DescritorDotacaoOrcamentaria(),
        &DescritorAlteracaoDotacaoOrcamentaria(),
        &DescritorEmissaoEmpenho(),
        &DescritorReforcoEmpenho(),
        &DescritorAnulacaoEmpenho(),
        &DescritorCronogramaDesembolsoMensal(),
        &DescritorVencimentoEmpenho(),
        &DescritorInscricaoRPNaoProcessado(),
        &DescritorPagamentoEmpenho(),
        &DescritorCancelamentoRP(),
        &DescritorArrecadacaoDiaria(),
        &DescritorConcessaoAdiantamentos(),
        &DescritorUtilizadoAdiantamentos(),
        &DescritorDevolucaoAdiantamentos(),
        &DescritorConcessaoConvenios(),
        &DescritorRecebimentoConvenios(),
        &DescritorQuitacaoConvenios(),
        &DescritorContratos(),
        &DescritorPreEmpenho(),
        &DescritorDotacaoUtilizada(),
        &DescritorEmpenhoEmitido(),
        &DescritorLiquidacaoEmpenho(),
        &DescritorOrgaoRecebedor(),
        &DescritorTransferenciaPrevidenciaria(),
        &DescritorOrgaoConcessor(),
        &DescritorCronogramaTransferenciasFinanceiras(),
        &DescritorCronogramaTransferenciasPrevidenciarias(),
        &DescritorAntecipacaoReceitaOrcamentaria(),
        &DescritorContrapartidaVariacoesPatrimoniais(),
    };
    // The position in the list means nothing to the search, but if two descriptors carried one
    // number the first would win.
    for (const DescritorContaCorrente* d : construidos)
        if (d->tipo == numero) return d;
    // An unlisted number is a normal answer, so callers test the pointer before using it.
    return nullptr;
}

}  // namespace audesp::contascorrentes
