// Type 32, OrgaoConcessor: the accounts of transfers received, by granting body. The type has no
// step of its own beyond the frame.

#include "monthly/contascorrentes/Descritores.h"
#include "monthly/contascorrentes/DetalhesContaCorrente.h"

namespace audesp::contascorrentes {

// The sheet of this type is complete in itself: it names no hooks and no joins, so a row is made
// from its single conversion and what the frame supplies. The reference returned is the same on
// each call.
const DescritorContaCorrente& DescritorOrgaoConcessor()
{
    // A balance is identified by three columns, UG, ORGAOCONCESSOR and BALCO, which is why both
    // groupings are "1,2,3". The conversion turns ORGAOCONCESSOR into the integer column ORGAO,
    // and from then on the row is known by that name: chaveSaldoAnterior, applied to the ledger,
    // says ORGAOCONCESSOR, while chaveMesAnterior, the messages and the Orgao element say ORGAO.
    // Swapping the two names would point a key at a column that its data does not have. The
    // question about cancelling is set to come before the previous balance, unlike in types 26, 29
    // and 30, which ask between the queries.
    static const DescritorContaCorrente descritor{
        .tipo = 32,
        .selecaoVerificacao = "CONDIA_TCE.UG, CONDIA_TCE.ORGAOCONCESSOR, CONDIA_TCE.BALCO",
        .obrigatorias =
            {
                {"ORGAOCONCESSOR", "CONDIA_TCE.ORGAOCONCESSOR",
                 "**Campo Orgão Concessor (ORGAOCONCESSOR) não pode ser vazio"},
                ObrigatoriaConta,
                ObrigatoriaUG,
            },
        .ordemVerificacao = "1",
        .tagVerificacao = "ERRO TAG: (32)ORGAOCONCESSOR",
        .selecaoDetalhamento = "{UG} AS UG, CONDIA_TCE.ORGAOCONCESSOR, CONDIA_TCE.BALCO",
        .agrupamentoDetalhamento = "1,2,3",
        .tagDetalhamento = "ERRO TAG: (32)ORGAOCONCESSOR ",
        .linhaDetalhamento =
            "CONTA CORRENTE: UG: {UG}; CONTA CONTÁBIL: {BALCO}; ORGÃO CONCESSOR: {ORGAOCONCESSOR} == SALDO: {SALDO}",
        .selecaoSaldos = "{UG} AS UG, CONDIA_TCE.ORGAOCONCESSOR, CONDIA_TCE.BALCO",
        .agrupamentoSaldos = "1,2,3",
        .chaveSaldoAnterior = "UG;ORGAOCONCESSOR;BALCO",
        .chaveMesAnterior = "EXERC;MES;CONTACONTABIL;ENTIDADE_KOVA;ORGAO",
        .chavePorLinha = true,
        .pergunta = PerguntaCancelar::AntesDoSaldoAnterior,
        .cancelamento = CancelamentoNoLaco::PerguntaPorLinha,
        .prefixoErro = "(32)ORGÃOCONCESSOR - ERRO: ",
        .conversoes =
            {
                {"ORGAOCONCESSOR", "ORGAO", Regra::Inteiro,
                 "(32)ORGÃOCONCESSOR - ERRO: CAMPO \"ORGAOCONCESSOR\" DO DIÁRIO RAZÃO NÃO PODE SER VAZIO!!!", true},
            },
        .mensagemNaturezaInvertida = "ORGAOCONCESSOR(32): ORGÃO CONCESSOR >= ORGÃO: {ORGAO}, CONTA CONTABIL: "
                                     "{CONTACONTABIL}, ENTIDADE KOVA: {ENTIDADE_KOVA} COM SALDO FINAL DE {SALDOFINAL} "
                                     "INVERTIDO EM RELAÇÃO A SUA NATUREZA!",
        .mensagemDiferenca = "ORGAOCONCESSOR(32): SALDO DO XML ANTERIOR ({SALDO_XML_ANTERIOR}) DIFERENTE DO SALDO DO "
                             "DIÁRIO ({SALDOINICIAL}) PARA O ORGÃO CONCESSOR >= ORGÃO: {ORGAO}, CONTA CONTABIL: "
                             "{CONTACONTABIL}, ENTIDADE KOVA: {ENTIDADE_KOVA}!",
        .mensagemNaoEncontrado = "ORGAOCONCESSOR(32): ORGÃO CONCESSOR >= ORGÃO: {ORGAO}, CONTA CONTABIL: "
                                 "{CONTACONTABIL}, ENTIDADE KOVA: {ENTIDADE_KOVA} COM SALDO DE {SALDOINICIAL} E NÃO "
                                 "ENCONTRANDO NO XML ANTERIOR!",
        .mensagemGravacao = "ORGAOCONCESSOR(32): ERRO AO GRAVAR A TABELA DE ORGÃO CONCESSOR (ADP_CCR_ORGAOCONCESSOR)!",
        .elementos =
            {
                {"Entidade", "ENTIDADE_AUDESP", FormaElemento::Inteiro},
                {"Orgao", "ORGAO", FormaElemento::Inteiro},
            },
    };
    // The static keeps the object alive after the return, so callers may hold the reference for as
    // long as the program runs, but cannot change the sheet through it.
    return descritor;
}

}  // namespace audesp::contascorrentes
