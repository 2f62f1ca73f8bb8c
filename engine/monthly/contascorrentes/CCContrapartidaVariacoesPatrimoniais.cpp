// Type 36, ContrapartidaVariacoesPatrimoniais: the contra-entries of the patrimonial variations, by
// contra-entry account, its nature and the entry date. The database works out the contra-entry
// natures of the month before the rows are grouped, as for type 30.

#include "monthly/contascorrentes/ConstrutorContaCorrente.h"
#include "monthly/contascorrentes/Descritores.h"
#include "monthly/contascorrentes/DetalhesContaCorrente.h"

namespace audesp::contascorrentes {

namespace {

#define CAMPO_VAZIO(campo) "(36)CONTRAPARTIDAVP - ERRO: CAMPO \"" campo "\" DO DIÁRIO RAZÃO NÃO PODE SER VAZIO!!!"

constexpr std::string_view Prefixo = "(36)CONTRAPARTIDAVP - ERRO: ";

const GanchosNaturezaContrapartida Ganchos(Prefixo);

}  // namespace

const DescritorContaCorrente& DescritorContrapartidaVariacoesPatrimoniais()
{
    static const DescritorContaCorrente descritor{
        .tipo = 36,
        .selecaoVerificacao = "CONDIA_TCE.UG, CONDIA_TCE.BALCOC, CONDIA_TCE.DATA_XML, CONDIA_TCE.BALCO",
        .obrigatorias =
            {
                ObrigatoriaConta,
                {"BALCOC", "CONDIA_TCE.BALCOC", "**Campo Contrapartida (BALCOC) não pode ser vazio"},
                {"DATA_XML", "CONDIA_TCE.DATA_XML", "**Campo Data de Referência (DATA_XML) não pode ser vazio"},
                ObrigatoriaUG,
            },
        .ordemVerificacao = "1",
        .tagVerificacao = "ERRO TAG: (36)CONTRAPARTIDAVP",
        .selecaoDetalhamento = "{UG} AS UG, CONDIA_TCE.BALCO, CONDIA_TCE.BALCOC, CONDIA_TCE.DATA_XML",
        .agrupamentoDetalhamento = "1,2,3,4",
        .tagDetalhamento = "ERRO TAG: (36)CONTRAPARTIDA VP ",
        .linhaDetalhamento = "CONTA CORRENTE: UG: {UG}; CONTA CONTÁBIL: {BALCO}; CONTRAPARTIDA: {BALCOC}; DATA "
                             "LANÇAMENTO: {DATA_XML} == SALDO: {SALDO}",
        // The account's nature is grouped (one per account) and not used.
        .selecaoSaldos = "{UG} AS UG, CONPLA_TCE.D_C, CONDIA_TCE.BALCO, CONDIA_TCE.BALCOC, CONDIA_TCE.DATA_XML, "
                         "CONDIA_TCE.NATCONTRAPARTIDA BALCOC_NAT",
        .agrupamentoSaldos = "1,2,3,4,5,6",
        .chaveSaldoAnterior = "UG;BALCOC;BALCOC_NAT;DATA_XML;BALCO",
        .chaveMesAnterior = "EXERC;MES;CONTACONTABIL;ENTIDADE_KOVA;CONTRAPARTIDA;NATCONTRAPARTIDA;DATALANCAMENTO",
        .chavePorLinha = true,
        .pergunta = PerguntaCancelar::EntreAsConsultas,
        .cancelamento = CancelamentoNoLaco::PerguntaPorLinha,
        .prefixoErro = Prefixo,
        .conversoes =
            {
                {"BALCOC", "CONTRAPARTIDA", Regra::Texto, CAMPO_VAZIO("CONTRAPARTIDA"), true},
                {"BALCOC_NAT", "NATCONTRAPARTIDA", Regra::Texto, CAMPO_VAZIO("NATUREZA CONTRAPARTIDA"), true},
            },
        .mensagemNaturezaInvertida =
            "CONTRAPARTIDAVP(36): CONTA CONTRAPARTIDA: {CONTRAPARTIDA}, NATUREZA CONTRAPARTIDA: {NATCONTRAPARTIDA}, "
            "DATA LANÇAMENTO: {DATALANCAMENTO}, CONTA CONTABIL: {CONTACONTABIL}, ENTIDADE KOVA: {ENTIDADE_KOVA} COM "
            "SALDO FINAL DE {SALDOFINAL} INVERTIDO EM RELAÇÃO A SUA NATUREZA!",
        .mensagemDiferenca = "(36)CONTRAPARTIDAVP: SALDO DO XML ANTERIOR ({SALDO_XML_ANTERIOR}) DIFERENTE DO SALDO DO "
                             "DIÁRIO ({SALDOINICIAL}) PARA A CONTA CONTRAPARTIDA: {CONTRAPARTIDA}, NAT CONTRAPARTIDA: "
                             "{NATCONTRAPARTIDA}, DATA LANÇAMENTO: {DATALANCAMENTO}, CONTA CONTABIL: {CONTACONTABIL}, "
                             "ENTIDADE KOVA: {ENTIDADE_KOVA}!",
        .mensagemNaoEncontrado = "(36)CONTRAPARTIDAVP: CONTRAPARTIDA VP >= CONTA CONTABIL: {CONTACONTABIL}, "
                                 "CONTRAPARTIDA: {CONTRAPARTIDA}, NAT CONTRAPARTIDA: {NATCONTRAPARTIDA}, DATA "
                                 "LANÇAMENTO: {DATALANCAMENTO}, ENTIDADE KOVA: {ENTIDADE_KOVA} COM SALDO DE "
                                 "{SALDOINICIAL} E NÃO ENCONTRANDO NO XML ANTERIOR!",
        .mensagemGravacao = "CONTRAPARTIDA VP(36): ERRO AO GRAVAR A TABELA DE CONTRAPARTIDA VP(ADP_CCR_CONTRAPARTIDA)!",
        .elementos =
            {
                {"Entidade", "ENTIDADE_AUDESP", FormaElemento::Inteiro},
                {"ContrapartidaVP", "CONTRAPARTIDA", FormaElemento::Texto},
                {"CodigoTipoLancamento", "NATCONTRAPARTIDA", FormaElemento::Texto},
                {"DataLancamento", "DATALANCAMENTO", FormaElemento::Texto},
            },
        .ganchos = &Ganchos,
    };
    return descritor;
}

#undef CAMPO_VAZIO

}  // namespace audesp::contascorrentes
