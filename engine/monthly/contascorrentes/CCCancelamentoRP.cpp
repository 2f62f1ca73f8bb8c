// Type 17, CancelamentoRP: the cancellations of payables carried over, by budget entity, commitment
// and cancellation date; the twin of type 16. Its lines on an empty year or date carry the prefix
// "(17)CANCELAMENTORR" that the court's users know.

#include "monthly/contascorrentes/Descritores.h"
#include "monthly/contascorrentes/FamiliaEmpenho.h"

namespace audesp::contascorrentes {

const DescritorContaCorrente& DescritorCancelamentoRP()
{
    static const DescritorEmpenho descritor({
        .tipo = 17,
        .arranjo = ArranjoEmpenho::PorAno,
        .prefixo = "(17)CANCELAMENTORP - ERRO: ",
        .prefixoAnoEData = "(17)CANCELAMENTORR - ERRO: ",
        .rotuloData = "Data de Cancelamento",
        .colunaData = "DATACANCELAMENTO",
        .elementoData = "DataCancelamento",
        .identificacao = "{NUMEROEMPENHO}/{ANOEMPENHO}, ORGÃO: {ORGAO}, UO: {UO}, UE: {UE}, DATA DE CANCELAMENTO: "
                         "{DATACANCELAMENTO}, CONTA CONTABIL: {CONTACONTABIL}, ENTIDADE KOVA: {ENTIDADE_KOVA}",
        .naturezaInvertida =
            "CANCELAMENTORP(17): EMPENHO >= NUMERO: {D} COM SALDO FINAL DE {SALDOFINAL} INVERTIDO EM RELAÇÃO A SUA "
            "NATUREZA!",
        .diferenca = "CANCELAMENTORP(17): SALDO DO XML ANTERIOR ({SALDO_XML_ANTERIOR}) DIFERENTE DO SALDO DO DIÁRIO "
                     "({SALDOINICIAL}) PARA O EMPENHO >= NUMERO: {D}!",
        .naoEncontrado =
            "CANCELAMENTORP(17): EMPENHO >= NUMERO: {D} COM SALDO DE {SALDOINICIAL} E NÃO ENCONTRANDO NO XML ANTERIOR!",
        .gravacao = "CANCELAMENTORP(17): ERRO AO GRAVAR A TABELA DE CANCELAMENTO DE RESTOS À PAGAR (ADP_CCR_CANCELRP)!",
    });
    return descritor.descritor();
}

}  // namespace audesp::contascorrentes
