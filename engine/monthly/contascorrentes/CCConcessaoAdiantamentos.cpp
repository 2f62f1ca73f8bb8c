// Type 19, ConcessaoAdiantamentos: the advances granted, by budget entity, commitment, creditor,
// payment date and application period.

#include "monthly/contascorrentes/Descritores.h"
#include "monthly/contascorrentes/FamiliaEmpenho.h"

namespace audesp::contascorrentes {

// Passes only what is particular to type 19 to DescritorEmpenho, which supplies the finished
// descriptor. The arrangement AdiantamentoPeriodo goes with the application period and the
// creditor that appear in identificacao.
const DescritorContaCorrente& DescritorConcessaoAdiantamentos()
{
    // The date is named in three places that must agree: colunaData, the placeholder
    // {DATAPAGAMENTO} in identificacao, and elementoData for the XML. pergunta is not set, so it
    // keeps its default, where type 11 chooses AposVerificacao.
    static const DescritorEmpenho descritor({
        .tipo = 19,
        .arranjo = ArranjoEmpenho::AdiantamentoPeriodo,
        .credorNoDetalhamento = true,
        .prefixo = "(19)CONCESSÃOADIANTAMENTO - ERRO: ",
        .rotuloData = "Data da Concessão",
        .colunaData = "DATAPAGAMENTO",
        .elementoData = "DataPagamento",
        .identificacao =
            "{NUMEROEMPENHO}/{ANOEMPENHO}, ORGÃO: {ORGAO}, UO: {UO}, UE: {UE}, DATA DE PAGAMENTO: "
            "{DATAPAGAMENTO}, PERÍODO DE APLICAÇÃO: {PERIODOAPLICACAO}, TIPO DE CREDOR: {TIPOCREDOR}, "
            "NUMERO CREDOR: {NUMEROCREDOR}, CONTA CONTABIL: {CONTACONTABIL}, ENTIDADE KOVA: {ENTIDADE_KOVA}",
        .naturezaInvertida = "CONCESSAOADIANTAMENTO(19): EMPENHO >= NUMERO: {D} COM SALDO FINAL DE {SALDOFINAL} "
                             "INVERTIDO EM RELAÇÃO A SUA NATUREZA!",
        .diferenca = "CONCESSAOADIANTAMENTO(19): SALDO DO XML ANTERIOR ({SALDO_XML_ANTERIOR}) DIFERENTE DO SALDO DO "
                     "DIÁRIO ({SALDOINICIAL}) PARA O EMPENHO >= NUMERO: {D}!",
        .naoEncontrado = "CONCESSAOADIANTAMENTO(19): EMPENHO >= NUMERO: {D} COM SALDO DE {SALDOINICIAL} E NÃO "
                         "ENCONTRANDO NO XML ANTERIOR!",
        .gravacao = "CONCESSAOADIANTAMENTO(19): ERRO AO GRAVAR A TABELA DE CONCESSÃO DE ADIANTAMENTO "
                    "(ADP_CCR_CONCADIANTAMENTO)!",
    });
    // The wrapper is static so that the descriptor it hands out stays valid after the return and
    // is built once.
    return descritor.descritor();
}

}  // namespace audesp::contascorrentes
