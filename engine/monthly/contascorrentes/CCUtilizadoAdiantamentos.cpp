// Type 20, UtilizadoAdiantamentos: the advances used, by budget entity, commitment, creditor and date
// of the rendering of accounts; the twin of type 19 without the application period.

#include "monthly/contascorrentes/Descritores.h"
#include "monthly/contascorrentes/FamiliaEmpenho.h"

namespace audesp::contascorrentes {

// Hands out the sheet that the DescritorEmpenho derives from the few settings that tell this type
// apart. Both stay alive until the program ends, so callers may keep the reference.
const DescritorContaCorrente& DescritorUtilizadoAdiantamentos()
{
    // The names in braces are plain text to the compiler: a column unknown to the record makes
    // expande throw a logic_error when the message is first needed. DATAPRESTACAOCONTAS therefore
    // has to be spelt alike in colunaData and in identificacao. No cancel question, hooks or
    // solution text are set here, so those settings keep their defaults.
    static const DescritorEmpenho descritor({
        .tipo = 20,
        .arranjo = ArranjoEmpenho::Adiantamento,
        .prefixo = "(20)ADIANTAMENTOUTILIZADO - ERRO: ",
        .prefixoUnidades = "(20)ADIANTAMENTOUTILIZADO  - ERRO: ",
        .rotuloData = "Data da Prestação",
        .colunaData = "DATAPRESTACAOCONTAS",
        .elementoData = "DataPrestacaoContas",
        .identificacao = "{NUMEROEMPENHO}/{ANOEMPENHO}, ORGÃO: {ORGAO}, UO: {UO}, UE: {UE}, DATA DA PRESTAÇÃO: "
                         "{DATAPRESTACAOCONTAS}, TIPO DE CREDOR: {TIPOCREDOR}, NUMERO CREDOR: {NUMEROCREDOR}, CONTA "
                         "CONTABIL: {CONTACONTABIL}, ENTIDADE KOVA: {ENTIDADE_KOVA}",
        .naturezaInvertida = "ADIANTAMENTOUTILIZADO(20): EMPENHO >= NUMERO: {D} COM SALDO FINAL DE {SALDOFINAL} "
                             "INVERTIDO EM RELAÇÃO A SUA NATUREZA!",
        .diferenca = "ADIANTAMENTOUTILIZADO(20): SALDO DO XML ANTERIOR ({SALDO_XML_ANTERIOR}) DIFERENTE DO SALDO DO "
                     "DIÁRIO ({SALDOINICIAL}) PARA O EMPENHO >= NUMERO: {D}!",
        .naoEncontrado = "ADIANTAMENTOUTILIZADO(20): EMPENHO >= NUMERO: {D} COM SALDO DE {SALDOINICIAL} E NÃO "
                         "ENCONTRANDO NO XML ANTERIOR!",
        .gravacao = "ADIANTAMENTOUTILIZADO(20): ERRO AO GRAVAR A TABELA DE ADIANTAMENTO UTILIZADO "
                    "(ADP_CCR_UTILADIANTAMENTO)!",
    });
    return descritor.descritor();
}

}  // namespace audesp::contascorrentes
