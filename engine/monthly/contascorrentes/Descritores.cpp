#include "monthly/contascorrentes/Descritores.h"

namespace audesp::contascorrentes {

const DescritorContaCorrente* DescritorDoTipo(int numero)
{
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
        &DescritorOrgaoConcessor(),
    };
    for (const DescritorContaCorrente* d : construidos)
        if (d->tipo == numero) return d;
    return nullptr;
}

} // namespace audesp::contascorrentes
