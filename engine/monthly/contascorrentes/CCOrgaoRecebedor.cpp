// Type 30, OrgaoRecebedor: the transfers by receiving body, contra-entry account, its nature and the
// entry date. The database works out the contra-entry natures of the month before the rows are grouped.

#include "monthly/contascorrentes/ConstrutorContaCorrente.h"
#include "monthly/contascorrentes/Descritores.h"
#include "monthly/contascorrentes/DetalhesContaCorrente.h"

namespace audesp::contascorrentes {

namespace {

// Builds a whole message at compile time, so campo must be a string literal and not a variable.
// The prefix is written out again because Prefixo, a string_view, cannot be joined to literals in
// this way; a change to one has to be made in the other. The macro is undefined at the end because
// the type 24 code defines the same name with another text.
#define CAMPO_VAZIO(campo) "(30)ORGÃRECEBEDOR - ERRO: CAMPO \"" campo "\" DO DIÁRIO RAZÃO NÃO PODE SER VAZIO!!!"

constexpr std::string_view Prefixo = "(30)ORGÃRECEBEDOR - ERRO: ";

// These hooks receive only the error prefix. The descriptor below keeps their address, hence the
// namespace scope: a local object would be gone by the time a row is built.
const GanchosNaturezaContrapartida Ganchos(Prefixo);

}  // namespace

// Returns the shared sheet of the type, which ties the contra-entry hooks to the queries,
// conversions and messages that use the nature they deal with.
const DescritorContaCorrente& DescritorOrgaoRecebedor()
{
    // The detail query groups by five columns and the balance query by seven, since the latter
    // adds the account's nature and that of the contra entry. Two entries alike in all but
    // NATCONTRAPARTIDA thus give one detail line but two balances. chaveSaldoAnterior therefore
    // includes BALCOC_NAT; it has six names, as D_C stays out. The nature is read under the alias
    // BALCOC_NAT and converted back to NATCONTRAPARTIDA, the name used by chaveMesAnterior, the
    // messages and the XML. The keys go by name, so BALCO may stand last in one and fourth in the
    // select, whereas the groupings go by position and must follow any change of the select list.
    static const DescritorContaCorrente descritor{
        .tipo = 30,
        .selecaoVerificacao = "CONDIA_TCE.UG, CONDIA_TCE.ORGAORECEBEDOR, CONDIA_TCE.BALCOC, CONDIA_TCE.DATA_XML, "
                              "CONDIA_TCE.BALCO",
        .obrigatorias =
            {
                {"ORGAORECEBEDOR", "CONDIA_TCE.ORGAORECEBEDOR",
                 "**Campo Orgão Recebedor (ORGAORECEBEDOR) não pode ser vazio"},
                ObrigatoriaConta,
                {"BALCOC", "CONDIA_TCE.BALCOC", "**Campo Contrapartida (BALCOC) não pode ser vazio"},
                {"DATA_XML", "CONDIA_TCE.DATA_XML", "**Campo Data de Referência (DATA_XML) não pode ser vazio"},
                ObrigatoriaUG,
            },
        .ordemVerificacao = "1",
        .tagVerificacao = "ERRO TAG: (30)ORGAORECEBEDOR",
        .selecaoDetalhamento =
            "{UG} AS UG, CONDIA_TCE.ORGAORECEBEDOR, CONDIA_TCE.BALCO, CONDIA_TCE.BALCOC, CONDIA_TCE.DATA_XML",
        .agrupamentoDetalhamento = "1,2,3,4,5",
        .tagDetalhamento = "ERRO TAG: (30)ORGAORECEBEDOR ",
        .linhaDetalhamento = "CONTA CORRENTE: UG: {UG}; CONTA CONTÁBIL: {BALCO}; ORGÃO RECEBEDOR: {ORGAORECEBEDOR}; "
                             "CONTRAPARTIDA: {BALCOC}; DATA LANÇAMENTO: {DATA_XML} == SALDO: {SALDO}",
        // The account's nature is grouped (one per account) and not used.
        .selecaoSaldos = "{UG} AS UG, CONPLA_TCE.D_C, CONDIA_TCE.ORGAORECEBEDOR, CONDIA_TCE.BALCO, CONDIA_TCE.BALCOC, "
                         "CONDIA_TCE.DATA_XML, CONDIA_TCE.NATCONTRAPARTIDA BALCOC_NAT",
        .agrupamentoSaldos = "1,2,3,4,5,6,7",
        .chaveSaldoAnterior = "UG;ORGAORECEBEDOR;BALCOC;BALCOC_NAT;DATA_XML;BALCO",
        .chaveMesAnterior = "EXERC;MES;CONTACONTABIL;ENTIDADE_KOVA;ORGAO;CONTRAPARTIDA;NATCONTRAPARTIDA;DATALANCAMENTO",
        .chavePorLinha = true,
        .pergunta = PerguntaCancelar::EntreAsConsultas,
        .cancelamento = CancelamentoNoLaco::PerguntaPorLinha,
        .prefixoErro = Prefixo,
        .conversoes =
            {
                {"ORGAORECEBEDOR", "ORGAO", Regra::Inteiro, CAMPO_VAZIO("ORGAORECEBEDOR"), true},
                {"BALCOC", "CONTRAPARTIDA", Regra::Texto, CAMPO_VAZIO("CONTRAPARTIDA"), true},
                {"BALCOC_NAT", "NATCONTRAPARTIDA", Regra::Texto, CAMPO_VAZIO("NATUREZA CONTRAPARTIDA"), true},
            },
        .mensagemNaturezaInvertida =
            "ORGAORECEBEDOR(30): ORGÃO RECEBEDOR >= ORGÃO AUDESP: {ORGAO}, CONTA CONTRAPARTIDA: {CONTRAPARTIDA}, "
            "NATUREZA CONTRAPARTIDA: {NATCONTRAPARTIDA}, DATA LANÇAMENTO: {DATALANCAMENTO}, CONTA CONTABIL: "
            "{CONTACONTABIL}, ENTIDADE KOVA: {ENTIDADE_KOVA} COM SALDO FINAL DE {SALDOFINAL} INVERTIDO EM RELAÇÃO A "
            "SUA NATUREZA!",
        .mensagemDiferenca =
            "ORGAORECEBEDOR(30): SALDO DO XML ANTERIOR ({SALDO_XML_ANTERIOR}) DIFERENTE DO SALDO DO DIÁRIO "
            "({SALDOINICIAL}) PARA O ORGÃO RECEBEDOR >= ORGÃO AUDESP: {ORGAO}, CONTA CONTRAPARTIDA: {CONTRAPARTIDA}, "
            "NAT CONTRAPARTIDA: {NATCONTRAPARTIDA}, DATA LANÇAMENTO: {DATALANCAMENTO}, CONTA CONTABIL: "
            "{CONTACONTABIL}, ENTIDADE KOVA: {ENTIDADE_KOVA}!",
        .mensagemNaoEncontrado =
            "ORGAORECEBEDOR(30): ORGÃO RECEBEDOR >= ORGÃO AUDESP: {ORGAO}, CONTA CONTABIL: {CONTACONTABIL}, "
            "CONTRAPARTIDA: {CONTRAPARTIDA}, NAT CONTRAPARTIDA: {NATCONTRAPARTIDA}, DATA LANÇAMENTO: "
            "{DATALANCAMENTO}, ENTIDADE KOVA: {ENTIDADE_KOVA} COM SALDO DE {SALDOINICIAL} E NÃO ENCONTRANDO NO XML "
            "ANTERIOR!",
        .mensagemGravacao = "ORGAORECEBEDOR(30): ERRO AO GRAVAR A TABELA DE ORGÃO RECEBEDOR (ADP_CCR_ORGAORECEBEDOR)!",
        .elementos =
            {
                {"Entidade", "ENTIDADE_AUDESP", FormaElemento::Inteiro},
                {"Orgao", "ORGAO", FormaElemento::Inteiro},
                {"ContrapartidaVP", "CONTRAPARTIDA", FormaElemento::Texto},
                {"CodigoTipoLancamento", "NATCONTRAPARTIDA", FormaElemento::Texto},
                {"DataLancamento", "DATALANCAMENTO", FormaElemento::Texto},
            },
        .ganchos = &Ganchos,
    };
    // The same object is returned to each caller. Its ganchos field points at the object above, so
    // neither may be given a shorter life than the other.
    return descritor;
}

#undef CAMPO_VAZIO

}  // namespace audesp::contascorrentes
