// Type 31, TransferenciaPrevidenciaria: the transfers to the pension regime, by functional
// classification, funding source and resource link.

#include "monthly/contascorrentes/ConstrutorContaCorrente.h"
#include "monthly/contascorrentes/Descritores.h"
#include "monthly/contascorrentes/DetalhesContaCorrente.h"

namespace audesp::contascorrentes {

namespace {

// Shared by the two conversion helpers and by prefixoErro, so that what they report about a row
// carries the same type number.
constexpr std::string_view Prefixo = "(31)TRANSFERENCIAPREVIDENCIARIA - ERRO: ";

// The descriptor below has no conversion list, so the builder's loop over conversions does nothing
// for this type and the details of the row are filled here, after the account, month and entity
// have been set.
class GanchosTransferenciaPrevidenciaria : public GanchosContaCorrente {
public:
    // Returning true keeps the row whatever the two helpers found in it: it is still computed,
    // checked and handed to the storing. Returning false would leave it out of the table.
    bool converteLinha(ConstrutorContaCorrente& b, const LeituraSequencial& movimento,
                       RegistroContaCorrente& registro) const override
    {
        DefineClassificacaoFuncional(b, movimento, registro, Prefixo);
        DefineFonteEVinculo(b, movimento, registro, Prefixo);
        return true;
    }
};

// The descriptor holds the address of this object, so it must live as long as the descriptor's own
// static.
const GanchosTransferenciaPrevidenciaria Ganchos;

// One list serves both the zero-balance check and the balances, and both group by the positions 1
// to 9. A column added or removed here therefore changes those positions and chaveSaldoAnterior
// too. CONDIA_TCE.BALCO stays a plain column under its own name, since planoDaLeitura looks for
// just that to know that the groups keep the account.
#define COLUNAS_TRANSFERENCIA                                                                                          \
    "{UG} AS UG, " AUDESP_CLASSIFICACAO_FUNCIONAL ", CONDIA_TCE.VINGRUPO, CONDIA_TCE.VINCODIGO_DET VINCODIGO, "        \
    "CONDIA_TCE.FONGRUPO, CONDIA_TCE.BALCO"
// Pasted into the three balance messages, which are filled from the stored record: the action is
// {ACAO} here, whereas linhaDetalhamento, filled from the diary query, calls it {PROJATIV}.
#define ROTULOS_TRANSFERENCIA                                                                                          \
    "FUNÇÃO: {FUNCAO}, SUBFUNÇÃO: {SUBFUNCAO}, PROGRAMA: {PROGRAMA}, AÇÃO: {ACAO}, CÓDIGO DE APLICAÇÃO: "     \
    "{CODIGOAPLICACAO},FONTE DE RECURSO: {FONTERECURSOS}, CONTA CONTABIL: {CONTACONTABIL}, ENTIDADE KOVA: "            \
    "{ENTIDADE_KOVA}"

}  // namespace

// Built on the first call; the builder reads its queries, keys, questions and messages from the
// one object returned.
const DescritorContaCorrente& DescritorTransferenciaPrevidenciaria()
{
    // With chavePorLinha the opening balance is looked up when the key differs from that of the
    // row before. EntreAsConsultas asks before the rows are built, and a refusal there abandons
    // the storing with the month's old rows still in place. PerguntaPorLinha asks again at each
    // row, where a refusal ends the loop but the rows gathered so far are stored.
    static const DescritorContaCorrente descritor{
        .tipo = 31,
        .selecaoVerificacao = "CONDIA_TCE.UG, CONDIA_TCE.VINGRUPO, CONDIA_TCE.VINCODIGO_DET VINCODIGO, "
                              "CONDIA_TCE.FONGRUPO, " AUDESP_CLASSIFICACAO_FUNCIONAL ", CONDIA_TCE.BALCO",
        .obrigatorias =
            {
                AUDESP_OBRIGATORIAS_FONTE_E_VINCULO,
                AUDESP_OBRIGATORIAS_CLASSIFICACAO_FUNCIONAL,
                ObrigatoriaConta,
                ObrigatoriaUG,
            },
        .ordemVerificacao = "1",
        .tagVerificacao = "ERRO TAG: (31)TRANSFERENCIAPREVIDENCIARIA",
        .selecaoDetalhamento = COLUNAS_TRANSFERENCIA,
        .agrupamentoDetalhamento = "1,2,3,4,5,6,7,8,9",
        .tagDetalhamento = "ERRO TAG: (31)TRANSFERENCIAPREVIDENCIARIA ",
        .linhaDetalhamento = "CONTA CORRENTE: UG: {UG}; CONTA CONTÁBIL: {BALCO}; FUNÇÃO: {FUNCAO}; SUBFUNÇÃO: "
                             "{SUBFUNCAO}; PROGRAMA: {PROGRAMA}; PROJATIV: {PROJATIV}; FONTE: {FONGRUPO}; VINCULO: "
                             "{VINGRUPO}.{VINCODIGO} == SALDO: {SALDO}",
        .selecaoSaldos = COLUNAS_TRANSFERENCIA,
        .agrupamentoSaldos = "1,2,3,4,5,6,7,8,9",
        .chaveSaldoAnterior = "UG;FUNCAO;SUBFUNCAO;PROGRAMA;PROJATIV;VINGRUPO;VINCODIGO;FONGRUPO;BALCO",
        .chaveMesAnterior =
            "EXERC;MES;CONTACONTABIL;ENTIDADE_KOVA;FUNCAO;SUBFUNCAO;PROGRAMA;ACAO;FONTERECURSOS;CODIGOAPLICACAO",
        .chavePorLinha = true,
        .pergunta = PerguntaCancelar::EntreAsConsultas,
        .cancelamento = CancelamentoNoLaco::PerguntaPorLinha,
        .prefixoErro = Prefixo,
        .mensagemNaturezaInvertida = "TRANSFERENCIAPREVIDENCIARIA(31): TRANSF. PREVIDÊNCIARIA >= " ROTULOS_TRANSFERENCIA
                                     " COM SALDO FINAL DE {SALDOFINAL} INVERTIDO EM RELAÇÃO A SUA NATUREZA!",
        .mensagemDiferenca =
            "TRANSFERENCIAPREVIDENCIARIA(31): SALDO DO XML ANTERIOR ({SALDO_XML_ANTERIOR}) DIFERENTE "
            "DO SALDO DO DIÁRIO ({SALDOINICIAL}) PARA A TRANSF. PREVIDÊNCIARIA >= " ROTULOS_TRANSFERENCIA "!",
        .mensagemNaoEncontrado = "TRANSFERENCIAPREVIDENCIARIA(31): TRANSF. PREVIDÊNCIARIA >= " ROTULOS_TRANSFERENCIA
                                 " COM SALDO DE {SALDOINICIAL} E NÃO ENCONTRANDO NO XML ANTERIOR!",
        .mensagemGravacao = "TRANSFERENCIAPREVIDENCIARIA(31): ERRO AO GRAVAR A TABELA DE TRANSF. PREVIDÊNCIARIA "
                            "(ADP_CCR_TRANSFPREVIDENC)!",
        .elementos =
            {
                {"Entidade", "ENTIDADE_AUDESP", FormaElemento::Inteiro},
                AUDESP_ELEMENTOS_CLASSIFICACAO_FUNCIONAL,
                {"FonteRecursos", "FONTERECURSOS", FormaElemento::Texto},
                {"CodigoAplicacao", "CODIGOAPLICACAO", FormaElemento::TextoSeNaoVazio},
            },
        .ganchos = &Ganchos,
    };
    return descritor;
}

#undef COLUNAS_TRANSFERENCIA
#undef ROTULOS_TRANSFERENCIA

}  // namespace audesp::contascorrentes
