// Type 29, LiquidacaoEmpenho: the commitments liquidated, by commitment, budget entity and liquidation
// date.

#include "monthly/contascorrentes/ConstrutorContaCorrente.h"
#include "monthly/contascorrentes/Descritores.h"
#include "monthly/contascorrentes/DetalhesContaCorrente.h"

namespace audesp::contascorrentes {

namespace {

// A view of a literal, which lives for the whole program, so the hooks and the descriptor can hold
// it without a copy. The text has its accents here, while the tags and the balance messages below
// spell the type without them; a search of the logs has to allow for both.
constexpr std::string_view Prefixo = "(29)LIQUIDAÇÃOEMPENHO - ERRO: ";

// DATALIQUIDACAO is the date column handed to the hooks. The same name stands in chaveMesAnterior,
// in the message labels and in the DataLiquidacao element, so it can be changed only in all of
// these places together.
const GanchosEmpenho Ganchos(Prefixo, Prefixo, "DATALIQUIDACAO");

// The macro gives eight columns: UG, NDOC, ANO_DOC, the three of the budget entity (ORGAO, UO,
// UE), DATA_XML and BALCO. The groupings "1,2,3,4,5,6,7,8" refer to them by position, so a column
// added here needs a ninth position in both groupings. It is a macro because literals side by side
// are joined at compile time, which a constant could not do.
#define COLUNAS_LIQUIDACAOEMPENHO                                                                                      \
    "{UG} AS UG, CONDIA_TCE.NDOC, CONDIA_TCE.ANO_DOC, " AUDESP_ENTIDADE_ORCAMENTARIA ", CONDIA_TCE.DATA_XML, "         \
    "CONDIA_TCE.BALCO"
// The label part shared by the three balance messages, so that they identify a commitment in the
// same way. The names in braces are columns of the converted row, not of the ledger: NUMEROEMPENHO
// and not NDOC.
#define ROTULOS_LIQUIDACAOEMPENHO                                                                                      \
    "NUMERO: {NUMEROEMPENHO}/{ANOEMPENHO}, ORGÃO: {ORGAO}, UO: {UO}, UE: {UE}, DATA LIQUIDAÇÃO: {DATALIQUIDACAO}, " \
    "CONTA CONTABIL: {CONTACONTABIL}, ENTIDADE KOVA: {ENTIDADE_KOVA}"

}  // namespace

// Hands out the one sheet of this type. Nothing is computed per call; the work described by the
// sheet is done by whoever reads it.
const DescritorContaCorrente& DescritorLiquidacaoEmpenho()
{
    // Two sets of names meet in this sheet. chaveSaldoAnterior uses the columns of the ledger
    // query, such as NDOC and DATA_XML, while chaveMesAnterior and elementos use those of the
    // stored row, such as NUMEROEMPENHO and DATALIQUIDACAO. Both describe the same commitment, so
    // a field added to one key belongs in the other as well. Inverted balances have two solution
    // texts because the correction is found under a different menu for the closing entries than
    // for the routine ones.
    static const DescritorContaCorrente descritor{
        .tipo = 29,
        .selecaoVerificacao = "CONDIA_TCE.UG, " AUDESP_ENTIDADE_ORCAMENTARIA ", CONDIA_TCE.DATA_XML, "
                              "CONDIA_TCE.NDOC, CONDIA_TCE.ANO_DOC, CONDIA_TCE.BALCO",
        .obrigatorias =
            {
                AUDESP_OBRIGATORIAS_ENTIDADE_ORCAMENTARIA,
                {"DATA_XML", "CONDIA_TCE.DATA_XML", "**Campo Data de Liquidação (DATA_XML) não pode ser vazio"},
                {"NDOC", "CONDIA_TCE.NDOC", "**Campo Número do Empenho (NDOC) não pode ser vazio"},
                {"ANO_DOC", "CONDIA_TCE.ANO_DOC", "**Campo Ano do Empenho (ANO_DOC) não pode ser vazio"},
                ObrigatoriaConta,
                ObrigatoriaUG,
            },
        .ordemVerificacao = "1",
        .tagVerificacao = "ERRO TAG: (29)LIQUIDACAOEMPENHO",
        .juncoesVerificacao = JuncoesUnidades,
        .juncoes = JuncoesEntidadeOrcamentaria,
        .selecaoDetalhamento = COLUNAS_LIQUIDACAOEMPENHO,
        .agrupamentoDetalhamento = "1,2,3,4,5,6,7,8",
        .tagDetalhamento = "ERRO TAG: (29)LIQUIDACAOEMPENHO ",
        .linhaDetalhamento = "CONTA CORRENTE: UG: {UG}; CONTA CONTÁBIL: {BALCO}; EMPENHO: {NDOC}; ANO: {ANO_DOC}; "
                             "ORGÃO.: {ORGAO}; UO: {UO}; UE: {UE}; DATA: {DATA_XML} == SALDO: {SALDO}",
        .selecaoSaldos = COLUNAS_LIQUIDACAOEMPENHO,
        .agrupamentoSaldos = "1,2,3,4,5,6,7,8",
        .chaveSaldoAnterior = "UG;NDOC;ANO_DOC;ORGAO;UO;UE;DATA_XML;BALCO",
        .chaveMesAnterior = "EXERC;MES;CONTACONTABIL;ENTIDADE_KOVA;ORGAO;UO;UE;NUMEROEMPENHO;ANOEMPENHO;DATALIQUIDACAO",
        .chavePorLinha = true,
        .pergunta = PerguntaCancelar::EntreAsConsultas,
        .cancelamento = CancelamentoNoLaco::PerguntaPorLinha,
        .prefixoErro = Prefixo,
        .mensagemNaturezaInvertida = "LIQUIDACAOEMPENHO(29): EMPENHO >= " ROTULOS_LIQUIDACAOEMPENHO " COM SALDO FINAL "
                                     "DE {SALDOFINAL} INVERTIDO EM RELAÇÃO A SUA NATUREZA!",
        .mensagemDiferenca = "LIQUIDACAOEMPENHO(29): SALDO DO XML ANTERIOR ({SALDO_XML_ANTERIOR}) DIFERENTE DO SALDO "
                             "DO DIÁRIO ({SALDOINICIAL}) PARA O EMPENHO >= " ROTULOS_LIQUIDACAOEMPENHO "!",
        .mensagemNaoEncontrado = "LIQUIDACAOEMPENHO(29): EMPENHO >= " ROTULOS_LIQUIDACAOEMPENHO " COM SALDO DE "
                                 "{SALDOINICIAL} E NÃO ENCONTRANDO NO XML ANTERIOR!",
        .mensagemGravacao =
            "LIQUIDACAOEMPENHO(29): ERRO AO GRAVAR A TABELA DE LIQUIDAÇÃO DE EMPENHO (ADP_CCR_LIQUIDACAOEMPENHO)!",
        .elementos =
            {
                AUDESP_ELEMENTOS_ENTIDADE_ORCAMENTARIA,
                {"NumeroEmpenho/gen:Numero", "NUMEROEMPENHO", FormaElemento::Texto},
                {"NumeroEmpenho/gen:Ano", "ANOEMPENHO", FormaElemento::Texto},
                {"DataLiquidacao", "DATALIQUIDACAO", FormaElemento::Texto},
            },
        .solucaoNaturezaInvertida = "SOLUÇÃO: ENTRE NO MÓDULO DIÁRIO RAZÃO, CLIQUE NO MENU \"LANÇAMENTO ROTINA > "
                                    "VERIFICAÇÃO E AJUSTE DE SALDOS <VENCIMENTO DE EMPENHO>\" E EFETUE OS DEVIDOS "
                                    "ACERTOS",
        .solucaoNaturezaInvertidaEncerramento = "SOLUÇÃO: ENTRE NO MÓDULO DIÁRIO RAZÃO, CLIQUE NO MENU \"LANÇAMENTO "
                                                "FINAL > VERIFICAÇÃO E AJUSTE DE SALDOS <VENCIMENTO DE EMPENHO>\" E "
                                                "EFETUE OS DEVIDOS ACERTOS",
        .ganchos = &Ganchos,
    };
    return descritor;
}

#undef COLUNAS_LIQUIDACAOEMPENHO
#undef ROTULOS_LIQUIDACAOEMPENHO

}  // namespace audesp::contascorrentes
