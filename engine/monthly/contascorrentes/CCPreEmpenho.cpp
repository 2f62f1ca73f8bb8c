// Type 26, PreEmpenho: the pre-commitments of expense, by process, issue date, budget classification,
// resource link and funding source. Its rows are kept whatever their amounts.

#include "common/Texto.h"
#include "monthly/TdmMensais.h"
#include "monthly/contascorrentes/ConstrutorContaCorrente.h"
#include "monthly/contascorrentes/Descritores.h"
#include "monthly/contascorrentes/DetalhesContaCorrente.h"
#include "monthly/contascorrentes/LeituraSequencial.h"

namespace audesp::contascorrentes {

namespace {

// Handed to each of the conversion steps below and to the descriptor, so that errors found while
// converting a row and those raised by the frame open with the same text.
constexpr std::string_view Prefixo = "(26)PREEMPENHO - ERRO: ";

// Converts a pre-commitment row in code instead of through a conversoes list, because several
// target columns come from groups of source columns: budget entity, functional classification,
// category, and source with link.
class GanchosPreEmpenho : public GanchosContaCorrente {
public:
    // Fills registro step by step from one movement group. No step's result is tested, so a field
    // that fails to convert does not keep the later ones from being handled, and one pass can
    // report several errors for the same row.
    bool converteLinha(ConstrutorContaCorrente& b, const LeituraSequencial& movimento,
                       RegistroContaCorrente& registro) const override
    {
        DefineEntidadeOrcamentaria(b, movimento, registro, Prefixo);
        DefineClassificacaoFuncional(b, movimento, registro, Prefixo);
        // Every category goes to the check, an empty one too (which fails it).
        DefineCategoriaConferida(b, Prefixo, movimento, registro, false, "-EMPENHO->(" + movimento.texto("PROCESSO"));
        DefineFonteEVinculo(b, movimento, registro, Prefixo);
        // The process number goes over as text, under the name that the key, the messages and the
        // XML element use. PROCESSO itself exists only on the ledger side.
        ConverteColuna(b, movimento, registro, {"PROCESSO", "NUMPROCORGAO", Regra::Texto}, Prefixo);
        // The explicit std::string is needed because a string_view and a literal cannot be added
        // with +. The message names DATA_XML, the ledger column the user can correct, and not the
        // target DATAEMISSAO.
        DefineData(b, movimento, registro, "DATAEMISSAO",
                   std::string(Prefixo) + "CAMPO \"DATA_XML\" DO DIÁRIO RAZÃO NÃO PODE SER VAZIO!!!");
        // The row is accepted whatever the steps above found; the method has no path that refuses
        // one.
        return true;
    }
};

// Shared by all rows, which works because converteLinha is const and writes only to the builder
// and record it is given.
const GanchosPreEmpenho Ganchos;

// Fifteen columns: UG, PROCESSO and DATA_XML, three of the budget entity, four of the functional
// classification (FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV), then CATEC, VINGRUPO, VINCODIGO,
// FONGRUPO and BALCO. That makes 3 + 3 + 4 + 5 = 15, the last position in both groupings. The
// aliases matter: the keys and the detail line ask for CATEC and VINCODIGO, not for CDCATEC and
// VINCODIGO_DET.
#define COLUNAS_PREEMPENHO                                                                                             \
    "{UG} AS UG, CONDIA_TCE.PROCESSO AS PROCESSO, CONDIA_TCE.DATA_XML, " AUDESP_ENTIDADE_ORCAMENTARIA                  \
    ", " AUDESP_CLASSIFICACAO_FUNCIONAL ", CONDIA_TCE.CDCATEC AS CATEC, CONDIA_TCE.VINGRUPO, "                         \
    "CONDIA_TCE.VINCODIGO_DET VINCODIGO, CONDIA_TCE.FONGRUPO, CONDIA_TCE.BALCO"
// Names converted columns, so the labels can be filled in only after converteLinha has run: ACAO,
// CLASSIFICACAO and CODIGOAPLICACAO do not exist in the query, which has PROJATIV, CATEC and the
// two link columns instead.
#define ROTULOS_PREEMPENHO                                                                                             \
    "UO: {UO}, UE: {UE}, FUNÇÃO: {FUNCAO}, SUBFUNÇÃO: {SUBFUNCAO}, PROGRAMA: {PROGRAMA}, AÇÃO: {ACAO}, "         \
    "CLASSIFICAÇÃO: {CLASSIFICACAO}, FONTE: {FONTERECURSOS}, CÓDIGO APLICAÇÃO: {CODIGOAPLICACAO}, PROCESSO: "     \
    "{NUMPROCORGAO}, DATA DE EMISSÃO: {DATAEMISSAO}, CONTA CONTABIL: {CONTACONTABIL}, ENTIDADE KOVA: "                \
    "{ENTIDADE_KOVA}"

}  // namespace

const DescritorContaCorrente& DescritorPreEmpenho()
{
    // Detail and balances share one select list, so both group the ledger alike. An entry of
    // obrigatorias pairs the alias with the real column, as in CATEC for CONDIA_TCE.CDCATEC.
    // apagaLinhasZeradas is false, which keeps a pre-commitment whose amounts are all zero.
    // Cancelling is set to NoPedido, where types 29, 30 and 32 ask on each row. CODIGOAPLICACAO is
    // the one element with the form for non-empty text, so an empty code is treated differently
    // from an empty source.
    static const DescritorContaCorrente descritor{
        .tipo = 26,
        .selecaoVerificacao = "CONDIA_TCE.UG, CONDIA_TCE.VINGRUPO, CONDIA_TCE.VINCODIGO_DET VINCODIGO, "
                              "CONDIA_TCE.FONGRUPO, " AUDESP_ENTIDADE_ORCAMENTARIA ", " AUDESP_CLASSIFICACAO_FUNCIONAL
                              ", CONDIA_TCE.CDCATEC AS CATEC, CONDIA_TCE.DATA_XML, "
                              "CONDIA_TCE.PROCESSO, CONDIA_TCE.BALCO",
        .obrigatorias =
            {
                AUDESP_OBRIGATORIAS_FONTE_E_VINCULO,
                AUDESP_OBRIGATORIAS_ENTIDADE_ORCAMENTARIA,
                AUDESP_OBRIGATORIAS_CLASSIFICACAO_FUNCIONAL,
                {"CATEC", "CONDIA_TCE.CDCATEC", "**Campo Categoria Econômica (CDCATEC) não pode ser vazio"},
                {"DATA_XML", "CONDIA_TCE.DATA_XML", "**Campo Data de Emissão (DATA_XML) não pode ser vazio"},
                {"PROCESSO", "CONDIA_TCE.PROCESSO", "**Campo Processo (PROCESSO) não pode ser vazio"},
                ObrigatoriaConta,
                ObrigatoriaUG,
            },
        .ordemVerificacao = "1",
        .tagVerificacao = "ERRO TAG: (26)PREEMPENHO",
        .juncoesVerificacao = JuncoesUnidades,
        .juncoes = JuncoesEntidadeOrcamentaria,
        .selecaoDetalhamento = COLUNAS_PREEMPENHO,
        .agrupamentoDetalhamento = "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15",
        .tagDetalhamento = "ERRO TAG: (26)PREEMPENHO ",
        .linhaDetalhamento =
            "CONTA CORRENTE: UG: {UG}; CONTA CONTÁBIL: {BALCO}; PROCESSO: {PROCESSO}; ORGÃO: {ORGAO}; "
            "UO: {UO}; UE: {UE}; FUNÇÃO: {FUNCAO}; SUBFUNÇÃO: {SUBFUNCAO}; PROGRAMA: {PROGRAMA}; "
            "PROJATIV: {PROJATIV}; CATEC: {CATEC}; FONTE: {FONGRUPO}; VINCULO: {VINGRUPO}.{VINCODIGO}; "
            "DATA: {DATA_XML} == SALDO: {SALDO}",
        .selecaoSaldos = COLUNAS_PREEMPENHO,
        .agrupamentoSaldos = "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15",
        .chaveSaldoAnterior = "UG;PROCESSO;DATA_XML;ORGAO;UO;UE;FUNCAO;SUBFUNCAO;PROGRAMA;PROJATIV;CATEC;VINGRUPO;"
                              "VINCODIGO;FONGRUPO;BALCO",
        .chaveMesAnterior = "EXERC;MES;CONTACONTABIL;ENTIDADE_KOVA;UO;UE;FUNCAO;SUBFUNCAO;PROGRAMA;ACAO;CLASSIFICACAO;"
                            "FONTERECURSOS;CODIGOAPLICACAO;NUMPROCORGAO;DATAEMISSAO",
        .chavePorLinha = true,
        .pergunta = PerguntaCancelar::EntreAsConsultas,
        .cancelamento = CancelamentoNoLaco::NoPedido,
        .prefixoErro = Prefixo,
        .mensagemNaturezaInvertida = "PREEMPENHO(26): PREEMPENHO >= " ROTULOS_PREEMPENHO " COM SALDO FINAL DE "
                                     "{SALDOFINAL} INVERTIDO EM RELAÇÃO A SUA NATUREZA!",
        .mensagemDiferenca =
            "PREEMPENHO(26): SALDO DO XML ANTERIOR ({SALDO_XML_ANTERIOR}) DIFERENTE DO SALDO DO DIÁRIO "
            "({SALDOINICIAL}) PARA O PREEMPENHO >= " ROTULOS_PREEMPENHO "!",
        .mensagemNaoEncontrado = "PREEMPENHO(26): PREEMPENHO >= " ROTULOS_PREEMPENHO " COM SALDO DE {SALDOINICIAL} E "
                                 "NÃO ENCONTRANDO NO XML ANTERIOR!",
        .mensagemGravacao = "PREEMPENHO(26): ERRO AO GRAVAR A TABELA DE PRÉ-EMPENHO (ADP_CCR_PREEMPENHO)!",
        .apagaLinhasZeradas = false,
        .elementos =
            {
                AUDESP_ELEMENTOS_ENTIDADE_ORCAMENTARIA,
                AUDESP_ELEMENTOS_CLASSIFICACAO_FUNCIONAL,
                {"ClassificacaoEconomicaDespesa", "CLASSIFICACAO", FormaElemento::Texto},
                {"FonteRecursos", "FONTERECURSOS", FormaElemento::Texto},
                {"CodigoAplicacao", "CODIGOAPLICACAO", FormaElemento::TextoSeNaoVazio},
                {"NumeroProcessoNoOrgao", "NUMPROCORGAO", FormaElemento::Texto},
                {"DataEmissao", "DATAEMISSAO", FormaElemento::Texto},
            },
        .ganchos = &Ganchos,
    };
    return descritor;
}

#undef COLUNAS_PREEMPENHO
#undef ROTULOS_PREEMPENHO

}  // namespace audesp::contascorrentes
