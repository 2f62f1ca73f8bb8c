// Type 10, ReforcoEmpenho: the reinforcements of commitments by budget entity, commitment and date.
// What the checks of missing and zero-balance details find is reported but leaves the status to the
// storing: the type clears its error mark after them and asks "Cancelar?" there, once.

#include "monthly/contascorrentes/Descritores.h"
#include "monthly/contascorrentes/FamiliaEmpenho.h"

namespace audesp::contascorrentes {

const DescritorContaCorrente& DescritorReforcoEmpenho()
{
    static const DescritorEmpenho descritor({
        .tipo = 10,
        .arranjo = ArranjoEmpenho::PorNumero,
        .prefixo = "(10)REFORÇOEMPENHO - ERRO: ",
        .rotuloData = "Data de Emissão",
        .colunaData = "DATAEMISSAOREFORCO",
        .elementoData = "DataEmissaoReforco",
        .identificacao = "{ORGAO}, UO: {UO}, UE: {UE}, EMPENHO: {NUMEROEMPENHO}, ANO EMPENHO: {ANOEMPENHO}, DATA: "
                         "{DATAEMISSAOREFORCO}, CONTA CONTABIL: {CONTACONTABIL}, ENTIDADE KOVA: {ENTIDADE_KOVA}",
        .naturezaInvertida = "REFORCOEMPENHO(10): REFORÇO >= ORGÃO: {D} COM SALDO FINAL DE {SALDOFINAL} INVERTIDO EM "
                             "RELAÇÃO A SUA NATUREZA!",
        .diferenca = "REFORCOEMPENHO(10): SALDO DO XML ANTERIOR ({SALDO_XML_ANTERIOR}) DIFERENTE DO SALDO DO DIÁRIO "
                     "({SALDOINICIAL}) PARA O REFORÇO >= ORGÃO: {D}!",
        .naoEncontrado = "REFORCOEMPENHO(10): REFORÇO >= ORGÃO: {D} COM SALDO DE {SALDOINICIAL} E NÃO ENCONTRANDO NO "
                         "XML ANTERIOR!",
        .gravacao = "REFORÇOEMPENHO(10): ERRO AO GRAVAR A TABELA DE REFORÇO DE EMPENHO (ADP_CCR_REFORCOEMPENHO)!",
        .pergunta = PerguntaCancelar::AposDetalhamento,
        .erroSoDaGravacao = true,
    });
    return descritor.descritor();
}

}  // namespace audesp::contascorrentes
