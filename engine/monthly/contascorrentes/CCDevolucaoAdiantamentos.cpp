// Type 21, DevolucaoAdiantamentos: the advances returned, grouped as the advances used of type 20
// with the date of the return; its zero-balance line names the creditor.

#include "monthly/contascorrentes/Descritores.h"
#include "monthly/contascorrentes/FamiliaEmpenho.h"

namespace audesp::contascorrentes {

// Provides the descriptor of type 21 by filling a DescritorEmpenho with what is particular to this
// type: the arrangement Adiantamento, the column, label and element of the return date, and the
// message texts. No selection, key or hook is given here.
const DescritorContaCorrente& DescritorDevolucaoAdiantamentos()
{
    // Static because the reference returned below is obtained from this object and must outlive
    // the call. The date column is named in colunaData and again as {DATADEVOLUCAO} in the
    // identification, so the two have to change together.
    static const DescritorEmpenho descritor({
        .tipo = 21,
        .arranjo = ArranjoEmpenho::Adiantamento,
        .credorNoDetalhamento = true,
        .prefixo = "(21)DEVOLUÇÃOADIANTAMENTOS - ERRO: ",
        .rotuloData = "Data da Devolução",
        .colunaData = "DATADEVOLUCAO",
        .elementoData = "DataDevolucao",
        .identificacao =
            "{NUMEROEMPENHO}/{ANOEMPENHO}, ORGÃO: {ORGAO}, UO: {UO}, UE: {UE}, DATA DA DEVOLUÇÃO: "
            "{DATADEVOLUCAO}, TIPO DE CREDOR: {TIPOCREDOR}, NUMERO CREDOR: {NUMEROCREDOR}, CONTA CONTABIL: "
            "{CONTACONTABIL}, ENTIDADE KOVA: {ENTIDADE_KOVA}",
        .naturezaInvertida = "DEVOLUCAOADIANTAMENTOS(21): AGRUPAMENTO (NÚMERO DO EMPENHO : {D} COM SALDO FINAL DE "
                             "{SALDOFINAL} INVERTIDO EM RELAÇÃO A SUA NATUREZA!",
        .diferenca = "DEVOLUCAOADIANTAMENTOS(21): SALDO DO XML ANTERIOR ({SALDO_XML_ANTERIOR}) DIFERENTE DO SALDO DO "
                     "DIÁRIO ({SALDOINICIAL}) PARA O EMPENHO >= NUMERO: {D}!",
        .naoEncontrado = "DEVOLUCAOADIANTAMENTOS(21): EMPENHO >= NUMERO: {D}",
        .gravacao = "DEVOLUCAOADIANTAMENTOS(21): ERRO AO GRAVAR A TABELA DE DEVOLUÇÃO DE ADIANTAMENTOS "
                    "(ADP_CCR_DEVOLADIANTAMENTO)!",
    });
    return descritor.descritor();
}

}  // namespace audesp::contascorrentes
