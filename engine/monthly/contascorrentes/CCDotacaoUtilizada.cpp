// Type 27, DotacaoUtilizada: the budget appropriation used, by budget classification, resource link,
// funding source and agreement type. A cancel confirmed in its row loop leaves the month as it was.

#include <optional>

#include "common/Formatacao.h"
#include "common/Texto.h"
#include "dbclient/FieldConvert.h"
#include "monthly/TdmMensais.h"
#include "monthly/contascorrentes/ConstrutorContaCorrente.h"
#include "monthly/contascorrentes/Descritores.h"
#include "monthly/contascorrentes/DetalhesContaCorrente.h"
#include "monthly/contascorrentes/LeituraSequencial.h"

namespace audesp::contascorrentes {

namespace {

// A view over a literal, so it stays valid for the whole run. The row hooks and the descriptor's
// prefixoErro both take it, which keeps one prefix on the errors of this type.
constexpr std::string_view Prefixo = "(27)DOTAÇÃOUTILIZADA - ERRO: ";

// Converts a diary row as a whole in converteLinha and writes the one element that needs its own
// form in emiteElemento. The two meet in TIPOCONVENIO, which the first defines in the record and
// the second reads from the row being written out. The class holds no fields, so nothing passes
// from one row to the next except through the builder and its context.
class GanchosDotacaoUtilizada : public GanchosContaCorrente {
public:
    // Fills the record step by step and has a single return, true. A category reported by
    // confereCategoria therefore does not stop the later columns from being converted, and one
    // pass can name several errors of a row.
    bool converteLinha(ConstrutorContaCorrente& b, const LeituraSequencial& movimento,
                       RegistroContaCorrente& registro) const override
    {
        DefineEntidadeOrcamentaria(b, movimento, registro, Prefixo);
        DefineClassificacaoFuncional(b, movimento, registro, Prefixo);
        confereCategoria(b, movimento, registro);
        DefineFonteEVinculo(b, movimento, registro, Prefixo);
        // The query's CONVENIO_TIPO becomes the record's TIPOCONVENIO. The select turns a null
        // type into '00', so a posting without an agreement arrives here as a value and not as a
        // null.
        ConverteColuna(b, movimento, registro, {"CONVENIO_TIPO", "TIPOCONVENIO", Regra::InteiroDoisDigitos}, Prefixo);
        // In January a missing code tells that the opening entry must be made again (a reminder: it
        // does not mark the error).
        const std::optional<db::Value> codigo = registro.valor("CODIGOAPLICACAO");
        // The code comes from the record and not from the row, so this test has to stay after the
        // steps that fill CODIGOAPLICACAO. A default value stands in for an absent one, and the
        // trim makes blanks count as missing.
        if (b.contexto().Execucao.mes == 1 && Trim(db::FieldConvert::toText(codigo.value_or(db::Value{}))).empty())
            b.memo("DOTACAOUTILIZADA(27): CÓDIGO DE APLICAÇÃO NÃO PODE SER VAZIO!!!\rEFETUE NOVAMENTE O LANÇAMENTO "
                   "DE ABERTURA!!!");
        return true;
    }

    // TipoConvenio: the agreement type as a plain number, "00" for none.
    void emiteElemento(ConstrutorContaCorrente&, std::string_view, IXMLNode elemento,
                       const LeituraSequencial& linha) const override
    {
        std::int64_t tipo = 0;
        // Text that is no number fails here and, like zero, ends as "00": "05" gives "5", "12"
        // stays "12", and "00", blanks or letters give "00".
        const bool numero = TryStrToInt64(Trim(linha.texto("TIPOCONVENIO")), tipo);
        elemento->SetText(numero && tipo != 0 ? std::to_string(tipo) : "00");
    }

private:
    // A category left without digits is reported without a check; a refused one names the category
    // as the diary holds it.
    static void confereCategoria(ConstrutorContaCorrente& b, const LeituraSequencial& movimento,
                                 RegistroContaCorrente& registro)
    {
        const std::string categoria = movimento.texto("CATEC");
        if (Trim(SubstituiTodos(categoria, ".", "")).empty()) {
            // This path returns before DefineCategoriaConferida, so the context gets the code from
            // this line; without it the context would keep whatever it held before.
            b.contexto().CodigoVerificado = SubstituiTodos(categoria, ".", "");
            b.descarta(std::string(Prefixo) + "MÓDULO CONTAS->CATEGORIA NÃO PODE SER VAZIO");
            return;
        }
        DefineCategoriaConferida(b, Prefixo, movimento, registro, true, "->(" + categoria);
    }
};

// The descriptor keeps this object's address, so the object must live as long as the descriptor is
// used; at namespace scope it does.
const GanchosDotacaoUtilizada Ganchos;

// Fourteen columns once the macros are expanded: UG, three of the budget entity, four of the
// functional classification, then CATEC, VINGRUPO, VINCODIGO, FONGRUPO, CONVENIO_TIPO and BALCO.
// The groupings 1 to 14 count on this number, so a column added or removed here changes both of
// them and chaveSaldoAnterior. COALESCE puts null and '00' agreement types into one group.
#define COLUNAS_DOTACAOUTILIZADA                                                                                       \
    "{UG} AS UG, " AUDESP_ENTIDADE_ORCAMENTARIA ", " AUDESP_CLASSIFICACAO_FUNCIONAL                                    \
    ", CONDIA_TCE.CDCATEC AS CATEC, CONDIA_TCE.VINGRUPO, CONDIA_TCE.VINCODIGO_DET VINCODIGO, "                         \
    "CONDIA_TCE.FONGRUPO, COALESCE(CONDIA_TCE.CONVENIO_TIPO,'00') CONVENIO_TIPO, CONDIA_TCE.BALCO"
// The placeholders are columns of the record (CLASSIFICACAO, FONTERECURSOS), while
// linhaDetalhamento uses those of the query (CATEC, FONGRUPO).
#define ROTULOS_DOTACAOUTILIZADA                                                                                       \
    "ORGAO: {ORGAO}, UO: {UO}, UE: {UE}, FUNÇÃO: {FUNCAO}, SUBFUNÇÃO: {SUBFUNCAO}, PROGRAMA: {PROGRAMA}, "         \
    "AÇÃO: {ACAO}, CLASSIFICAÇÃO: {CLASSIFICACAO}, FONTE DE RECURSO: {FONTERECURSOS}, CODIGO APLICAÇÃO: "        \
    "{CODIGOAPLICACAO}, TIPO CONVÊNIO: {TIPOCONVENIO}, CONTA CONTABIL: {CONTACONTABIL}, ENTIDADE KOVA: "              \
    "{ENTIDADE_KOVA}"

}  // namespace

const DescritorContaCorrente& DescritorDotacaoUtilizada()
{
    // Built once, at the first call, and shared by later callers. The designated initializers must
    // keep the order in which the descriptor declares its members. An entry of obrigatorias starts
    // with the name of a selected column, as CATEC, the alias of CDCATEC.
    static const DescritorContaCorrente descritor{
        .tipo = 27,
        .selecaoVerificacao = "CONDIA_TCE.UG, CONDIA_TCE.VINGRUPO, CONDIA_TCE.VINCODIGO_DET VINCODIGO, "
                              "CONDIA_TCE.FONGRUPO, " AUDESP_ENTIDADE_ORCAMENTARIA ", " AUDESP_CLASSIFICACAO_FUNCIONAL
                              ", CONDIA_TCE.CDCATEC AS CATEC, CONDIA_TCE.BALCO",
        .obrigatorias =
            {
                AUDESP_OBRIGATORIAS_FONTE_E_VINCULO,
                AUDESP_OBRIGATORIAS_ENTIDADE_ORCAMENTARIA,
                AUDESP_OBRIGATORIAS_CLASSIFICACAO_FUNCIONAL,
                {"CATEC", "CONDIA_TCE.CDCATEC", "**Campo Categoria Econômica (CDCATEC) não pode ser vazio"},
                ObrigatoriaConta,
                ObrigatoriaUG,
            },
        .ordemVerificacao = "1",
        .tagVerificacao = "ERRO TAG: (27)DOTACAOUTILIZADA",
        .juncoesVerificacao = JuncoesUnidades,
        .juncoes = JuncoesEntidadeOrcamentaria,
        .selecaoDetalhamento = COLUNAS_DOTACAOUTILIZADA,
        .agrupamentoDetalhamento = "1,2,3,4,5,6,7,8,9,10,11,12,13,14",
        .tagDetalhamento = "ERRO TAG: (27)DOTACAOUTILIZADA ",
        .linhaDetalhamento = "CONTA CORRENTE: UG: {UG}; CONTA CONTÁBIL: {BALCO}; ORGÃO: {ORGAO}; UO: {UO}; UE: {UE}; "
                             "FUNÇÃO: {FUNCAO}; SUBFUNÇÃO: {SUBFUNCAO}; PROGRAMA: {PROGRAMA}; PROJATIV: {PROJATIV}; "
                             "CATEC: {CATEC}; FONTE: {FONGRUPO}; VINCULO: {VINGRUPO}.{VINCODIGO}; TIPO CONVÊNIO: "
                             "{CONVENIO_TIPO} == SALDO: {SALDO}",
        .selecaoSaldos = COLUNAS_DOTACAOUTILIZADA,
        .agrupamentoSaldos = "1,2,3,4,5,6,7,8,9,10,11,12,13,14",
        .chaveSaldoAnterior =
            "UG;ORGAO;UO;UE;FUNCAO;SUBFUNCAO;PROGRAMA;PROJATIV;CATEC;VINGRUPO;VINCODIGO;FONGRUPO;CONVENIO_TIPO;BALCO",
        .chaveMesAnterior = "EXERC;MES;CONTACONTABIL;ENTIDADE_KOVA;ORGAO;UO;UE;FUNCAO;SUBFUNCAO;PROGRAMA;ACAO;"
                            "CLASSIFICACAO;FONTERECURSOS;CODIGOAPLICACAO;TIPOCONVENIO",
        .chavePorLinha = true,
        .pergunta = PerguntaCancelar::EntreAsConsultas,
        .cancelamento = CancelamentoNoLaco::PerguntaPorLinhaTudoOuNada,
        .prefixoErro = Prefixo,
        .mensagemNaturezaInvertida = "DOTACAOUTILIZADA(27): DOTAÇÃO >= " ROTULOS_DOTACAOUTILIZADA " COM SALDO FINAL DE "
                                     "{SALDOFINAL} INVERTIDO EM RELAÇÃO A SUA NATUREZA!",
        .mensagemDiferenca = "DOTACAOUTILIZADA(27): SALDO DO XML ANTERIOR ({SALDO_XML_ANTERIOR}) DIFERENTE DO SALDO DO "
                             "DIÁRIO ({SALDOINICIAL}) PARA A DOTAÇÃO >= " ROTULOS_DOTACAOUTILIZADA "!",
        .mensagemNaoEncontrado = "DOTACAOUTILIZADA(27): DOTAÇÃO >= " ROTULOS_DOTACAOUTILIZADA " COM SALDO DE "
                                 "{SALDOINICIAL} E NÃO ENCONTRANDO NO XML ANTERIOR!",
        .comparaSoSaldoInicialNaoZero = true,
        .mensagemGravacao =
            "DOTACAOUTILIZADA(27): ERRO AO GRAVAR A TABELA DE DOTAÇÃO UTILIZADA (ADP_CCR_DOTACAOUTILIZADA)!",
        .elementos =
            {
                AUDESP_ELEMENTOS_ENTIDADE_ORCAMENTARIA,
                AUDESP_ELEMENTOS_CLASSIFICACAO_FUNCIONAL,
                {"ClassificacaoDespesa", "CLASSIFICACAO", FormaElemento::Texto},
                {"FonteRecursos", "FONTERECURSOS", FormaElemento::Texto},
                {"CodigoAplicacao", "CODIGOAPLICACAO", FormaElemento::TextoSeNaoVazio},
                {"TipoConvenio", "TIPOCONVENIO", FormaElemento::Gancho},
            },
        .ganchos = &Ganchos,
    };
    return descritor;
}

#undef COLUNAS_DOTACAOUTILIZADA
#undef ROTULOS_DOTACAOUTILIZADA

}  // namespace audesp::contascorrentes
