// Type 11, AnulacaoEmpenho: the annulments of commitments, grouped as the reinforcements of type 10.
// Unlike type 10 it asks "Cancelar?" right after the check of missing details, and what the checks
// find counts for its status.

#include "monthly/contascorrentes/Descritores.h"
#include "monthly/contascorrentes/FamiliaEmpenho.h"

namespace audesp::contascorrentes {

const DescritorContaCorrente& DescritorAnulacaoEmpenho()
{
    static const DescritorEmpenho descritor({
        .tipo = 11,
        .arranjo = ArranjoEmpenho::PorNumero,
        .prefixo = "(11)ANULAÇÃOEMPENHO - ERRO: ",
        .rotuloData = "Data de Emissão",
        .colunaData = "DATAEMISSAOANULACAO",
        .elementoData = "DataEmissaoAnulacao",
        .identificacao = "{ORGAO}, UO: {UO}, UE: {UE}, EMPENHO: {NUMEROEMPENHO}, ANO EMPENHO: {ANOEMPENHO}, DATA: "
                         "{DATAEMISSAOANULACAO}, CONTA CONTABIL: {CONTACONTABIL}, ENTIDADE KOVA: {ENTIDADE_KOVA}",
        .naturezaInvertida = "ANULACAOEMPENHO(11): ANULAÇÃO >= ORGÃO: {D} COM SALDO FINAL DE {SALDOFINAL} INVERTIDO EM "
                             "RELAÇÃO A SUA NATUREZA!",
        .diferenca = "ANULACAOEMPENHO(11): SALDO DO XML ANTERIOR ({SALDO_XML_ANTERIOR}) DIFERENTE DO SALDO DO DIÁRIO "
                     "({SALDOINICIAL}) PARA A ANULAÇÃO >= ORGÃO: {D}!",
        .naoEncontrado = "ANULACAOEMPENHO(11): ANULAÇÃO >= ORGÃO: {D} COM SALDO DE {SALDOINICIAL} E NÃO ENCONTRANDO NO "
                         "XML ANTERIOR!",
        .gravacao = "ANULACAOEMPENHO(11): ERRO AO GRAVAR A TABELA DE ANULAÇÃO DE EMPENHO (ADP_CCR_ANULACAOEMPENHO)!",
        .pergunta = PerguntaCancelar::AposVerificacao,
    });
    return descritor.descritor();
}

}  // namespace audesp::contascorrentes
