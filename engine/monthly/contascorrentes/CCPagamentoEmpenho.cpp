// Type 16, PagamentoEmpenho: the payments of commitments by budget entity, commitment and payment
// date; the twin of type 15 without its refusal of rows and its check of the commitment's entity.

#include "monthly/contascorrentes/Descritores.h"
#include "monthly/contascorrentes/FamiliaEmpenho.h"

namespace audesp::contascorrentes {

const DescritorContaCorrente& DescritorPagamentoEmpenho()
{
    static const DescritorEmpenho descritor({
        .tipo = 16,
        .arranjo = ArranjoEmpenho::PorAno,
        .prefixo = "(16)PAGAMENTOEMPENHO - ERRO: ",
        .rotuloData = "Data de Pagamento",
        .colunaData = "DATAPAGAMENTO",
        .elementoData = "DataPagamento",
        .identificacao = "{NUMEROEMPENHO}/{ANOEMPENHO}, ORGÃO: {ORGAO}, UO: {UO}, UE: {UE}, DATA DE PAGAMENTO: "
                         "{DATAPAGAMENTO}, CONTA CONTABIL: {CONTACONTABIL}, ENTIDADE KOVA: {ENTIDADE_KOVA}",
        .naturezaInvertida =
            "PAGAMENTOEMPENHO(16): EMPENHO >= NUMERO: {D} COM SALDO FINAL DE {SALDOFINAL} INVERTIDO EM RELAÇÃO A SUA "
            "NATUREZA!",
        .diferenca = "PAGAMENTOEMPENHO(16): SALDO DO XML ANTERIOR ({SALDO_XML_ANTERIOR}) DIFERENTE DO SALDO DO DIÁRIO "
                     "({SALDOINICIAL}) PARA O EMPENHO >= NUMERO: {D}!",
        .naoEncontrado = "PAGAMENTOEMPENHO(16): EMPENHO >= NUMERO: {D} COM SALDO DE {SALDOINICIAL} E NÃO ENCONTRANDO "
                         "NO XML ANTERIOR!",
        .gravacao = "PAGAMENTOEMPENHO(16): ERRO AO GRAVAR A TABELA DE PAGAMENTO DE EMPENHO (ADP_CCR_PAGEMPENHO)!",
    });
    return descritor.descritor();
}

}  // namespace audesp::contascorrentes
