// Type 3, CredorFornecedor: the accounts of the entity by creditor, the kind of the creditor's
// document and its number.

#include "monthly/contascorrentes/ConstrutorContaCorrente.h"
#include "monthly/contascorrentes/Descritores.h"
#include "monthly/contascorrentes/DetalhesContaCorrente.h"
#include "monthly/contascorrentes/LeituraSequencial.h"

namespace audesp::contascorrentes {

namespace {

// The table names the creditor's kind and number TIPO and NUMERO.
const GanchosCredor Ganchos("TIPO", "NUMERO");

// The creditor as the consistency lines name it.
#define CREDOR "NUMERO: {NUMERO}, TIPO: {TIPO}, CONTA CONTABIL: {CONTACONTABIL}, ENTIDADE KOVA: {ENTIDADE_KOVA}"

const char* const Detalhes = "{UG} AS UG,CONDIA_TCE.BALCO, CONDIA_TCE.FORN_IDENT, CONDIA_TCE.FORN_TIPO";
const char* const Agrupamento = "{UG}, CONDIA_TCE.BALCO, CONDIA_TCE.FORN_IDENT, CONDIA_TCE.FORN_TIPO";

}  // namespace

const DescritorContaCorrente& DescritorCredorFornecedor()
{
    static const DescritorContaCorrente descritor{
        .tipo = 3,
        .selecaoVerificacao = "CONDIA_TCE.UG, CONDIA_TCE.FORN_IDENT, CONDIA_TCE.FORN_TIPO, CONDIA_TCE.BALCO",
        .obrigatorias =
            {
                {"FORN_TIPO", "CONDIA_TCE.FORN_TIPO", "**Campo Tipo do Fornecedor (FORN_TIPO) não pode ser vazio"},
                {"FORN_IDENT", "CONDIA_TCE.FORN_IDENT",
                 "**Campo Documento do Fornecedor (FORN_IDENT) não pode ser vazio"},
                ObrigatoriaConta,
                ObrigatoriaUG,
            },
        .ordemVerificacao = "1",
        .tagVerificacao = "ERRO TAG: (3)CREDORFORNECEDOR ",
        .selecaoDetalhamento = Detalhes,
        .agrupamentoDetalhamento = Agrupamento,
        .tagDetalhamento = "ERRO TAG: (3)CREDORFORNECEDOR ",
        .linhaDetalhamento = "CONTA CORRENTE: UG: {UG}; CONTA CONTÁBIL: {BALCO}; DOCUMENTO: {FORN_IDENT}; TIPO "
                             "DOCUMENTO: {FORN_TIPO} == SALDO: {SALDO}",
        .selecaoSaldos = Detalhes,
        .agrupamentoSaldos = Agrupamento,
        .chaveSaldoAnterior = "BALCO;UG;FORN_TIPO;FORN_IDENT",
        .chaveMesAnterior = "EXERC;MES;CONTACONTABIL;ENTIDADE_KOVA;TIPO;NUMERO",
        .prefixoErro = "(3)CREDORFORNECEDOR - ERRO: ",
        .conversoes =
            {
                {"FORN_TIPO", "TIPO", Regra::InteiroDoisDigitos,
                 "(3)CREDORFORNECEDOR - ERRO: CAMPO \"FORN_TIPO\" DO DIÁRIO NÃO PODE SER VAZIO", false},
                {"FORN_IDENT", "NUMERO", Regra::Texto,
                 "(3)CREDORFORNECEDOR - ERRO: CAMPO \"FORN_IDENT\" DO DIÁRIO NÃO PODE SER VAZIO", false},
            },
        .mensagemNaturezaInvertida = "CREDOR/FORNECEDOR(3): CREDOR/FORNECEDOR >= " CREDOR
                                     " COM SALDO FINAL DE {SALDOFINAL} INVERTIDO EM RELAÇÃO A SUA NATUREZA!",
        .mensagemDiferenca = "CREDOR/FORNECEDOR(3): SALDO DO XML ANTERIOR ({SALDO_XML_ANTERIOR}) DIFERENTE DO SALDO DO "
                             "DIÁRIO ({SALDOINICIAL}) PARA O CREDOR/FORNECEDOR >= " CREDOR "!",
        .mensagemNaoEncontrado = "CREDOR/FORNECEDOR(3): CREDOR/FORNECEDOR >= " CREDOR
                                 " COM SALDO DE {SALDOINICIAL} E NÃO ENCONTRANDO NO XML ANTERIOR!",
        .mensagemGravacao = "CREDOR/FORNECEDOR(3): ERRO AO GRAVAR A TABELA DE CREDOR/FORNECEDOR (ADP_CCR_FORNECEDOR)!",
        .elementos =
            {
                {"Entidade", "ENTIDADE_AUDESP", FormaElemento::Inteiro},
                {"Credor", "TIPO", FormaElemento::Gancho},
            },
        .solucaoNaturezaInvertida = "SOLUÇÃO: ENTRE NO MÓDULO DIÁRIO RAZÃO, CLIQUE NO MENU \"LANÇAMENTO ROTINA > "
                                    "VERIFICAÇÃO E AJUSTE DE SALDOS <CREDOR/FORNECEDOR>\" E EFETUE OS DEVIDOS ACERTOS",
        .solucaoNaturezaInvertidaEncerramento =
            "SOLUÇÃO: ENTRE NO MÓDULO DIÁRIO RAZÃO, CLIQUE NO MENU \"LANÇAMENTO FINAL > "
            "VERIFICAÇÃO E AJUSTE DE SALDOS <CREDOR/FORNECEDOR>\" E EFETUE OS "
            "DEVIDOS ACERTOS",
        .ganchos = &Ganchos,
    };
    return descritor;
}

#undef CREDOR

}  // namespace audesp::contascorrentes
