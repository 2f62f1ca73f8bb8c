// Type 28, EmpenhoEmitido: the commitments issued, by commitment (number and year) and budget entity.

#include "monthly/contascorrentes/ConstrutorContaCorrente.h"
#include "monthly/contascorrentes/Descritores.h"
#include "monthly/contascorrentes/DetalhesContaCorrente.h"

namespace audesp::contascorrentes {

namespace {

// The commitment's lines have two blanks before the dash.
const GanchosEmpenho Ganchos("(28)EMPENHOEMITIDO - ERRO: ", "(28)EMPENHOEMITIDO  - ERRO: ");

// Seven columns once the entity macro gives its three: UG, NDOC, ANO_DOC, ORGAO, UO, UE and BALCO.
// The groupings 1 to 7 below depend on that count. NDOC and ANO_DOC must stay together, since the
// key tells commitments apart by both: number 15 of 2023 and number 15 of 2024 are two rows.
#define COLUNAS_EMPENHOEMITIDO                                                                                         \
    "{UG} AS UG, CONDIA_TCE.NDOC, CONDIA_TCE.ANO_DOC, " AUDESP_ENTIDADE_ORCAMENTARIA ", CONDIA_TCE.BALCO"
// Filled from the record's columns, so number 15 of 2024 reads "NUMERO: 15/2024". The line of the
// details uses the query's names, NDOC and ANO_DOC, instead.
#define ROTULOS_EMPENHOEMITIDO                                                                                         \
    "NUMERO: {NUMEROEMPENHO}/{ANOEMPENHO}, ORGÃO: {ORGAO}, UO: {UO}, UE: {UE}, CONTA CONTABIL: {CONTACONTABIL}, "     \
    "ENTIDADE KOVA: {ENTIDADE_KOVA}"

}  // namespace

const DescritorContaCorrente& DescritorEmpenhoEmitido()
{
    // Built at the first call and kept to the end of the program; Ganchos, at namespace scope,
    // lives as long, so the pointer to it holds. Details and balances share one column list and
    // one grouping, and chaveSaldoAnterior names the same seven columns. DATA_XML is selected for
    // the verification only: grouping the balances by it would split a commitment whose postings
    // have different dates. chaveMesAnterior uses the record's names, NUMEROEMPENHO and
    // ANOEMPENHO, with year, month and account.
    static const DescritorContaCorrente descritor{
        .tipo = 28,
        .selecaoVerificacao = "CONDIA_TCE.UG, " AUDESP_ENTIDADE_ORCAMENTARIA ", CONDIA_TCE.DATA_XML, "
                              "CONDIA_TCE.NDOC, CONDIA_TCE.ANO_DOC, CONDIA_TCE.BALCO",
        .obrigatorias =
            {
                AUDESP_OBRIGATORIAS_ENTIDADE_ORCAMENTARIA,
                {"NDOC", "CONDIA_TCE.NDOC", "**Campo Número do Empenho (NDOC) não pode ser vazio"},
                {"ANO_DOC", "CONDIA_TCE.ANO_DOC", "**Campo Ano do Empenho (ANO_DOC) não pode ser vazio"},
                ObrigatoriaConta,
                ObrigatoriaUG,
            },
        .ordemVerificacao = "1",
        .tagVerificacao = "ERRO TAG: (28)EMPENHOEMITIDO",
        .juncoesVerificacao = JuncoesUnidades,
        .juncoes = JuncoesEntidadeOrcamentaria,
        .selecaoDetalhamento = COLUNAS_EMPENHOEMITIDO,
        .agrupamentoDetalhamento = "1,2,3,4,5,6,7",
        .tagDetalhamento = "ERRO TAG: (28)EMPENHOEMITIDO ",
        .linhaDetalhamento = "CONTA CORRENTE: UG: {UG}; CONTA CONTÁBIL: {BALCO}; EMPENHO: {NDOC}; ANO: {ANO_DOC}; "
                             "ORGÃO.: {ORGAO}; UO: {UO}; UE: {UE} == SALDO: {SALDO}",
        .selecaoSaldos = COLUNAS_EMPENHOEMITIDO,
        .agrupamentoSaldos = "1,2,3,4,5,6,7",
        .chaveSaldoAnterior = "UG;NDOC;ANO_DOC;ORGAO;UO;UE;BALCO",
        .chaveMesAnterior = "EXERC;MES;CONTACONTABIL;ENTIDADE_KOVA;ORGAO;UO;UE;NUMEROEMPENHO;ANOEMPENHO",
        .chavePorLinha = true,
        .pergunta = PerguntaCancelar::EntreAsConsultas,
        .cancelamento = CancelamentoNoLaco::PerguntaPorLinha,
        .prefixoErro = "(28)EMPENHOEMITIDO - ERRO: ",
        .mensagemNaturezaInvertida = "EMPENHOEMITIDO(28): EMPENHO >= " ROTULOS_EMPENHOEMITIDO " COM SALDO FINAL DE "
                                     "{SALDOFINAL} INVERTIDO EM RELAÇÃO A SUA NATUREZA!",
        .mensagemDiferenca = "EMPENHOEMITIDO(28): SALDO DO XML ANTERIOR ({SALDO_XML_ANTERIOR}) DIFERENTE DO SALDO DO "
                             "DIÁRIO ({SALDOINICIAL}) PARA O EMPENHO >= " ROTULOS_EMPENHOEMITIDO "!",
        .mensagemNaoEncontrado = "EMPENHOEMITIDO(28): EMPENHO >= " ROTULOS_EMPENHOEMITIDO " COM SALDO DE "
                                 "{SALDOINICIAL} E NÃO ENCONTRANDO NO XML ANTERIOR!",
        .mensagemGravacao = "EMPENHOEMITIDO(28): ERRO AO GRAVAR A TABELA DE EMPENHO EMITIDO (ADP_CCR_EMPENHOEMITIDO)!",
        .elementos =
            {
                AUDESP_ELEMENTOS_ENTIDADE_ORCAMENTARIA,
                {"NumeroEmpenho/gen:Numero", "NUMEROEMPENHO", FormaElemento::Texto},
                {"NumeroEmpenho/gen:Ano", "ANOEMPENHO", FormaElemento::Texto},
            },
        .ganchos = &Ganchos,
    };
    // Callers get a reference to the one shared, constant descriptor, not a copy.
    return descritor;
}

#undef COLUNAS_EMPENHOEMITIDO
#undef ROTULOS_EMPENHOEMITIDO

}  // namespace audesp::contascorrentes
