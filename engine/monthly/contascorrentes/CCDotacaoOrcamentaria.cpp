// Type 7, DotacaoOrcamentaria: the budget appropriations by budget entity, programme classification,
// economic category, funding source and application code.

#include <array>

#include "monthly/contascorrentes/ConstrutorContaCorrente.h"
#include "monthly/contascorrentes/Descritores.h"
#include "monthly/contascorrentes/DotacaoContaCorrente.h"
#include "monthly/contascorrentes/LeituraSequencial.h"

namespace audesp::contascorrentes {

namespace {

// Builds the sheets of type 7 in code, because their selections and messages depend on switches.
// The constructor starts montaFolhas in the base class TipoDotacao, for which monta supplies the
// selections, keys, conversions and elements of a sheet, and mensagens its texts and month key.
// While rows are converted, converteDaDotacao adds the application code. The sheets live inside
// one static object, from which the public function hands out one.
const std::string PrefixoErro = "(7)DOTAÇÃOORÇAMENTÁRIA - ERRO: ";

// With the link switch off, these accounts get zeros as application code in the balances. The
// array has static lifetime and also goes to the base class.
constexpr std::array<std::string_view, 4> ContasSemVinculo = {"522110100", "622110000", "622120100", "622129900"};

class DotacaoOrcamentaria : public TipoDotacao {
public:
    // montaFolhas is called here and not in the base constructor because monta and mensagens are
    // virtual: while the base is being constructed, the overrides of this class would not be
    // reached.
    DotacaoOrcamentaria() : TipoDotacao(ContasSemVinculo, PrefixoErro) { montaFolhas(); }

private:
    void converteDaDotacao(ConstrutorContaCorrente& b, const Conversao&, const LeituraSequencial& movimento,
                           RegistroContaCorrente& registro) const override
    {
        // The Conversao argument is ignored, so any entry that reaches this method ends in the
        // application code.
        DefineCodigoAplicacao(b, movimento, registro, VinculoOpcional(PrefixoErro));
    }

    void monta(FolhaMontada& folha, bool vinculo, bool conversao) override
    {
        DescritorContaCorrente& d = folha.descritor;
        d.tipo = 7;
        // Texts put together at run time go through folha.guarda, while literals and constants are
        // assigned directly; a new composed text should take the same path.
        d.selecaoVerificacao = folha.guarda(SelecaoVerificacaoDaDespesa(""));
        d.obrigatorias = ObrigatoriasDaDespesa(vinculo ? VinculoVerificado::SoLinhas : VinculoVerificado::Nao, {});
        d.ordemVerificacao = "1";
        d.tagVerificacao = "ERRO TAG: (7)DOTACAOORCAMENTÁRIA";
        d.juncoesVerificacao = JuncoesUnidades;
        d.juncoes = JuncoesEntidadeOrcamentaria;

        const std::string inicio = "{UG} AS UG, " AUDESP_ENTIDADE_ORCAMENTARIA ", " AUDESP_CLASSIFICACAO_FUNCIONAL ", ";
        // In the check of zero balances the category's form follows the application code's switch.
        d.selecaoDetalhamento = folha.guarda(
            inicio +
            (vinculo ? std::string("CONDIA_TCE.CDCATEC AS CATEC, CONDIA_TCE.FONGRUPO, " AUDESP_VINCULO_OU_ZEROS ", ")
                     : std::string("SUBSTRING(CONDIA_TCE.CDCATEC FROM 1 FOR 9) AS CATEC, CONDIA_TCE.FONGRUPO, ")) +
            "CONDIA_TCE.BALCO");
        // UG, three columns of the budget entity, four of the programme classification, CATEC,
        // FONGRUPO and BALCO make 11; the two link columns bring it to 13.
        d.agrupamentoDetalhamento = folha.guarda(Posicoes(vinculo ? 13 : 11));
        d.tagDetalhamento = "ERRO TAG: (7)DOTACAOORCAMENTÁRIA ";
        d.linhaDetalhamento = folha.guarda(
            std::string(
                "CONTA CORRENTE: UG: {UG}; CONTA CONTÁBIL: {BALCO}; ORGAO: {ORGAO}; UO: {UO}; UE: {UE}; FUNÇÃO: "
                "{FUNCAO}; SUBFUNÇÃO: {SUBFUNCAO}; PROGRAMA: {PROGRAMA}; PROJATIV: {PROJATIV}; CATEC: {CATEC}; "
                "FONTE: {FONGRUPO}") +
            (vinculo ? "; VINCULO: {VINGRUPO}.{VINCODIGO}" : "") + " == SALDO: {SALDO}");

        // Without the switch the listed accounts group under "000"/"000", whatever their postings carry.
        const std::string listadas = "CONDIA_TCE.BALCO IN (" + ListaSql(contasSemVinculo_) + ")";
        // With the switch off, account 522110100 with group '110' yields '000', another account
        // with '110' keeps it, and a null group yields '000' for either. Both branches of
        // VINCODIGO are cast alike, which gives the column one type.
        const std::string semVinculo =
            "CASE WHEN " + listadas +
            " THEN '000' ELSE COALESCE(CONDIA_TCE.VINGRUPO, '000') END AS VINGRUPO, CASE WHEN " + listadas +
            " THEN CAST('000' AS VARCHAR(10)) ELSE CAST(COALESCE(CONDIA_TCE.VINCODIGO_DET, '000') AS "
            "VARCHAR(10)) END AS VINCODIGO";
        // Here the form of the category follows conversao, not vinculo. The cut keeps nine
        // characters: '12345678901' becomes '123456789', so categories that differ only after the
        // ninth fall into one row.
        d.selecaoSaldos = folha.guarda(
            inicio +
            (conversao ? "CONDIA_TCE.CDCATEC AS CATEC, " : "SUBSTRING(CONDIA_TCE.CDCATEC FROM 1 FOR 9) AS CATEC, ") +
            "CONDIA_TCE.FONGRUPO, " + (vinculo ? std::string(AUDESP_VINCULO_OU_ZEROS) : semVinculo) +
            ", CONDIA_TCE.BALCO");
        // Always 13, unlike the zero-balance check, because the link columns are selected here
        // even with the switch off.
        d.agrupamentoSaldos = folha.guarda(Posicoes(13));
        d.chaveSaldoAnterior =
            "UG;ORGAO;UO;UE;FUNCAO;SUBFUNCAO;PROGRAMA;PROJATIV;CATEC;FONGRUPO;VINGRUPO;VINCODIGO;BALCO";
        d.prefixoErro = PrefixoErro;
        AcrescentaConversoesOrcamentarias(folha, PrefixoErro, "FUNÇÃO", "SUBFUNÇÃO");
        d.conversoes.insert(d.conversoes.end(), {{"CATEC", "CLASSIFICACAO", Regra::Gancho, "", false},
                                                 {"FONGRUPO", "FONTERECURSOS", Regra::ZerosAEsquerda,
                                                  folha.guarda(LinhaCampoVazio(PrefixoErro, "FONGRUPO")), true},
                                                 {"VINGRUPO", "CODIGOAPLICACAO", Regra::Gancho, "", false}});
        d.mensagemGravacao =
            "DOTACAOORCAMENTARIA(7): ERRO AO GRAVAR A TABELA DE DOTAÇÃO ORÇAMENTÁRIA (ADP_CCR_DOTACAOORC)!";
        d.elementos = ElementosOrcamentarios();
        // Appended after the assignment above, which would otherwise discard these three entries.
        d.elementos.insert(d.elementos.end(), {{"ClassificacaoEconomicaDespesa", "CLASSIFICACAO", FormaElemento::Texto},
                                               {"FonteRecursos", "FONTERECURSOS", FormaElemento::Texto},
                                               {"CodigoAplicacao", "CODIGOAPLICACAO", FormaElemento::TextoSeNaoVazio}});
    }

    // A listed account without VINC_AUDESP is named without its classification and application code.
    void mensagens(FolhaMontada& folha, bool listada) override
    {
        // Starts at the placeholder because the messages below supply the label "ORGÃO: "
        // themselves.
        const std::string descricao =
            std::string("{ORGAO}, UO: {UO}, UE: {UE}, FUNÇÃO: {FUNCAO}, SUBFUNÇÃO: {SUBFUNCAO}, PROGRAMA: {PROGRAMA}, "
                        "AÇÃO: {ACAO}") +
            (listada ? "" : ", CLASSIFICAÇÃO: {CLASSIFICACAO}") + ", FONTE DE RECURSO: {FONTERECURSOS}, " +
            (listada ? "" : "CODIGO DE APLICAÇÃO: {CODIGOAPLICACAO}, ") +
            "CONTA CONTABIL: {CONTACONTABIL}, ENTIDADE KOVA: {ENTIDADE_KOVA}";
        DescritorContaCorrente& d = folha.descritor;
        d.mensagemNaturezaInvertida =
            folha.guarda("DOTACAOORCAMENTARIA(7): DOTAÇÃO >= ORGÃO: " + descricao +
                         " COM SALDO FINAL DE {SALDOFINAL} INVERTIDO EM RELAÇÃO A SUA NATUREZA!");
        d.mensagemDiferenca =
            folha.guarda("DOTACAOORCAMENTARIA(7): SALDO DO XML ANTERIOR ({SALDO_XML_ANTERIOR}) DIFERENTE DO SALDO DO "
                         "DIÁRIO ({SALDOINICIAL}) PARA A DOTAÇÃO >= ORGÃO: " +
                         descricao + "!");
        d.mensagemNaoEncontrado = folha.guarda("DOTACAOORCAMENTARIA(7): DOTAÇÃO >= ORGÃO: " + descricao +
                                               " COM SALDO DE {SALDOINICIAL} E NÃO ENCONTRANDO NO XML ANTERIOR!");
        // A listed account has no distinct application codes to compare, so the key leaves that
        // column out; the classification stays in the key although the messages omit it.
        d.chaveMesAnterior =
            folha.guarda(std::string("EXERC;MES;CONTACONTABIL;ENTIDADE_KOVA;ORGAO;UO;UE;FUNCAO;SUBFUNCAO;PROGRAMA;ACAO;"
                                     "CLASSIFICACAO;FONTERECURSOS") +
                         (listada ? "" : ";CODIGOAPLICACAO"));
    }
};

}  // namespace

const DescritorContaCorrente& DescritorDotacaoOrcamentaria()
{
    // Static, since the reference returned points to a sheet obtained from this object.
    static const DotacaoOrcamentaria tipo;
    return tipo.folha(false, false);
}

}  // namespace audesp::contascorrentes
