// Type 33, CronogramaTransferenciasFinanceiras: the schedule of financial transfers, by granting and
// receiving body, funding source, resource link and scheduled month.

#include "monthly/contascorrentes/ConstrutorContaCorrente.h"
#include "monthly/contascorrentes/Descritores.h"
#include "monthly/contascorrentes/DetalhesContaCorrente.h"

namespace audesp::contascorrentes {

namespace {

constexpr std::string_view Prefixo = "(33)CRONOGRAMATRANSFERENCIAFINANCEIRAS - ERRO: ";

#define CAMPO_VAZIO(campo)                                                                                             \
    "(33)CRONOGRAMATRANSFERENCIAFINANCEIRAS - ERRO: CAMPO \"" campo "\" DO DIÁRIO RAZÃO NÃO PODE SER VAZIO!!!"

class GanchosCronogramaFinanceiro : public GanchosContaCorrente {
public:
    bool converteLinha(ConstrutorContaCorrente& b, const LeituraSequencial& movimento,
                       RegistroContaCorrente& registro) const override
    {
        DefineCodigoAplicacao(b, movimento, registro, VinculoOpcional(Prefixo));
        ConverteColuna(b, movimento, registro, {"MES", "MESCROTRANFIN", Regra::Inteiro}, Prefixo, "");
        return true;
    }
};

const GanchosCronogramaFinanceiro Ganchos;

// A row without resource link is grouped under the group and unfolding "000".
#define COLUNAS_CRONOGRAMA                                                                                             \
    "{UG} AS UG, COALESCE(CONDIA_TCE.VINGRUPO, '000') AS VINGRUPO, COALESCE(CONDIA_TCE.VINCODIGO_DET, '000') AS "      \
    "VINCODIGO, CONDIA_TCE.FONGRUPO, CONDIA_TCE.ORGAOCONCESSOR, CONDIA_TCE.ORGAORECEBEDOR, CONDIA_TCE.MES, "           \
    "CONDIA_TCE.BALCO"
#define ROTULOS_CRONOGRAMA                                                                                                \
    "ORGÃO CONCESSOR: {ORGAOCONCESSOR}, ORGÃO RECEBEDOR: {ORGAORECEBEDOR}, CÓDIGO DE APLICAÇÃO: {CODIGOAPLICACAO}, " \
    "FONTE DE RECURSO: {FONTERECURSOS}, MÊS REF.: {MESCROTRANFIN}, CONTA CONTABIL: {CONTACONTABIL}, ENTIDADE KOVA: "     \
    "{ENTIDADE_KOVA}"

}  // namespace

const DescritorContaCorrente& DescritorCronogramaTransferenciasFinanceiras()
{
    static const DescritorContaCorrente descritor{
        .tipo = 33,
        .selecaoVerificacao = "CONDIA_TCE.UG, CONDIA_TCE.ORGAOCONCESSOR, CONDIA_TCE.ORGAORECEBEDOR, "
                              "CONDIA_TCE.VINGRUPO, CONDIA_TCE.VINCODIGO_DET VINCODIGO, CONDIA_TCE.FONGRUPO, "
                              "CONDIA_TCE.MES, CONDIA_TCE.BALCO",
        .obrigatorias =
            {
                AUDESP_OBRIGATORIAS_ORGAOS_E_VINCULO_NAO_EXIGIDO,
                {"FONGRUPO", "CONDIA_TCE.FONGRUPO", "**Campo Fonte de Recurso (FONGRUPO) não pode ser vazio"},
                {"MES", "CONDIA_TCE.MES", "**Campo Mês de Referência (MES) não pode ser vazio"},
                ObrigatoriaConta,
                ObrigatoriaUG,
            },
        .ordemVerificacao = "1",
        .tagVerificacao = "ERRO TAG: (33)CRONOGRAMATRANSFERENCIASFINANCEIRAS",
        .selecaoDetalhamento = COLUNAS_CRONOGRAMA,
        .agrupamentoDetalhamento = "1,2,3,4,5,6,7,8",
        .tagDetalhamento = "ERRO TAG: (33)CRONOGRAMATRANSFERENCIASFINANCEIRAS ",
        .linhaDetalhamento = "CONTA CORRENTE: UG: {UG}; CONTA CONTÁBIL: {BALCO}; ORGÃO CONCESSOR: {ORGAOCONCESSOR}; "
                             "ORGÃO RECEBEDOR: {ORGAORECEBEDOR}; MÊS: {MES}; FONTE: {FONGRUPO}; VINCULO: "
                             "{VINGRUPO}.{VINCODIGO} == SALDO: {SALDO}",
        .selecaoSaldos = COLUNAS_CRONOGRAMA,
        .agrupamentoSaldos = "1,2,3,4,5,6,7,8",
        .chaveSaldoAnterior = "UG;VINGRUPO;VINCODIGO;FONGRUPO;ORGAOCONCESSOR;ORGAORECEBEDOR;MES;BALCO",
        .chaveMesAnterior = "EXERC;MES;CONTACONTABIL;ENTIDADE_KOVA;ORGAOCONCESSOR;ORGAORECEBEDOR;FONTERECURSOS;"
                            "CODIGOAPLICACAO;MESCROTRANFIN",
        .chavePorLinha = true,
        .pergunta = PerguntaCancelar::EntreAsConsultas,
        .cancelamento = CancelamentoNoLaco::PerguntaPorLinha,
        .prefixoErro = Prefixo,
        .conversoes =
            {
                {"ORGAOCONCESSOR", "ORGAOCONCESSOR", Regra::Inteiro, CAMPO_VAZIO("ORGAOCONCESSOR"), true},
                {"ORGAORECEBEDOR", "ORGAORECEBEDOR", Regra::Inteiro, CAMPO_VAZIO("ORGAORECEBEDOR"), true},
                {"FONGRUPO", "FONTERECURSOS", Regra::InteiroDoisDigitos, CAMPO_VAZIO("FONGRUPO"), true},
            },
        .mensagemNaturezaInvertida =
            "CRONOGRAMATRANSFERENCIASFINANCEIRAS(33): CRONOGRAMA TRANSF. FINANC. >= " ROTULOS_CRONOGRAMA
            " COM SALDO FINAL DE {SALDOFINAL} INVERTIDO EM RELAÇÃO A SUA "
            "NATUREZA!",
        .mensagemDiferenca =
            "CRONOGRAMATRANSFERENCIASFINANCEIRAS(33): SALDO DO XML ANTERIOR ({SALDO_XML_ANTERIOR}) "
            "DIFERENTE DO SALDO DO DIÁRIO ({SALDOINICIAL}) PARA O CRONOGRAMA TRANSF. FINANC. >= " ROTULOS_CRONOGRAMA
            "!",
        .mensagemNaoEncontrado =
            "CRONOGRAMATRANSFERENCIASFINANCEIRAS(33): CRONOGRAMA TRANSF. FINANC. >= " ROTULOS_CRONOGRAMA
            " COM SALDO DE {SALDOINICIAL} E NÃO ENCONTRANDO NO XML ANTERIOR!",
        .mensagemGravacao = "CRONOGRAMATRANSFERENCIASFINANCEIRAS(33): ERRO AO GRAVAR A TABELA DE CRONOGRAMA DE TRANSF. "
                            "FINANCEIRA (ADP_CCR_CROTRANFIN)!",
        .elementos =
            {
                {"Entidade", "ENTIDADE_AUDESP", FormaElemento::Inteiro},
                {"OrgaoConcessor", "ORGAOCONCESSOR", FormaElemento::Inteiro},
                {"OrgaoRecebedor", "ORGAORECEBEDOR", FormaElemento::Inteiro},
                {"FonteRecursos", "FONTERECURSOS", FormaElemento::Texto},
                {"CodigoAplicacao", "CODIGOAPLICACAO", FormaElemento::TextoSeNaoVazio},
                {"Mes", "MESCROTRANFIN", FormaElemento::Inteiro},
            },
        .ganchos = &Ganchos,
    };
    return descritor;
}

#undef CAMPO_VAZIO
#undef COLUNAS_CRONOGRAMA
#undef ROTULOS_CRONOGRAMA

}  // namespace audesp::contascorrentes
