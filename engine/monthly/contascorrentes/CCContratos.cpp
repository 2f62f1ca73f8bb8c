// Type 25, Contratos: the contracts by contract (number and year) and creditor.

#include "common/Texto.h"
#include "monthly/contascorrentes/ConstrutorContaCorrente.h"
#include "monthly/contascorrentes/Descritores.h"
#include "monthly/contascorrentes/DetalhesContaCorrente.h"
#include "monthly/contascorrentes/LeituraSequencial.h"

namespace audesp::contascorrentes {

namespace {

#define CAMPO_VAZIO(campo) "(25)CONTRATOS - ERRO: CAMPO \"" campo "\" DO DIÁRIO RAZÃO NÃO PODE SER VAZIO!!!"

// The creditor of the item; a contract without number is reported once more when it is emitted.
class GanchosContratos : public GanchosCredor {
public:
    void emiteElemento(ConstrutorContaCorrente& b, std::string_view caminho, IXMLNode elemento,
                       const LeituraSequencial& linha) const override
    {
        if (caminho == "Credor") {
            GanchosCredor::emiteElemento(b, caminho, elemento, linha);
            return;
        }
        const std::string numero = linha.texto("NUMEROCONTRATO");
        if (Trim(numero).empty()) {
            b.memo("ERRO: NÚMERO DO CONTRATO NÃO ENCONTRADO NA TABELA DE CONTRATOS DAS ENTIDADES!!!");
            b.memo("");
            b.marcaErro();
        }
        elemento->SetText(numero);
    }
};

const GanchosContratos Ganchos;

}  // namespace

const DescritorContaCorrente& DescritorContratos()
{
    static const DescritorContaCorrente descritor{
        .tipo = 25,
        .selecaoVerificacao = "CONDIA_TCE.UG, CONDIA_TCE.FORN_IDENT, CONDIA_TCE.FORN_TIPO, CONDIA_TCE.NUMCONTRATO, "
                              "CONDIA_TCE.ANO_CONTRATO, CONDIA_TCE.BALCO",
        .obrigatorias =
            {
                {"NUMCONTRATO", "CONDIA_TCE.NUMCONTRATO",
                 "**Campo Número do Contrato (NUMCONTRATO) não pode ser vazio"},
                {"ANO_CONTRATO", "CONDIA_TCE.ANO_CONTRATO",
                 "**Campo Ano do Contrato (ANO_CONTRATO) não pode ser vazio"},
                {"FORN_TIPO", "CONDIA_TCE.FORN_TIPO", "**Campo Tipo do Fornecedor (FORN_TIPO) não pode ser vazio"},
                {"FORN_IDENT", "CONDIA_TCE.FORN_IDENT", "**Campo Número do Fornecedor (FORN_IDENT) não pode ser vazio"},
                ObrigatoriaConta,
                ObrigatoriaUG,
            },
        .ordemVerificacao = "1",
        .tagVerificacao = "ERRO TAG: (25)CONTRATOS",
        .selecaoDetalhamento = "{UG} AS UG, CONDIA_TCE.NUMCONTRATO, CONDIA_TCE.ANO_CONTRATO, CONDIA_TCE.FORN_TIPO, "
                               "CONDIA_TCE.FORN_IDENT, CONDIA_TCE.BALCO",
        .agrupamentoDetalhamento = "1,2,3,4,5,6",
        .tagDetalhamento = "ERRO TAG: (25)CONTRATOS ",
        .linhaDetalhamento = "CONTA CORRENTE: UG: {UG}; CONTA CONTÁBIL: {BALCO}; CONTRATO: {NUMCONTRATO}; ANO: "
                             "{ANO_CONTRATO}; TIPO FORNEC.: {FORN_TIPO}; FORNEC.: {FORN_IDENT} == SALDO: {SALDO}",
        .selecaoSaldos = "{UG} AS UG, CONDIA_TCE.NUMCONTRATO, CONDIA_TCE.ANO_CONTRATO, CONDIA_TCE.FORN_TIPO, "
                         "CONDIA_TCE.FORN_IDENT, CONDIA_TCE.BALCO",
        .agrupamentoSaldos = "1,2,3,4,5,6",
        .chaveSaldoAnterior = "UG;NUMCONTRATO;ANO_CONTRATO;FORN_TIPO;FORN_IDENT;BALCO",
        .chaveMesAnterior = "EXERC;MES;CONTACONTABIL;ENTIDADE_KOVA;NUMEROCONTRATO;ANOCONTRATO;TIPOCREDOR;NUMEROCREDOR",
        .chavePorLinha = true,
        .pergunta = PerguntaCancelar::EntreAsConsultas,
        .cancelamento = CancelamentoNoLaco::NoPedido,
        .prefixoErro = "(25)CONTRATOS - ERRO: ",
        .conversoes =
            {
                {"FORN_IDENT", "NUMEROCREDOR", Regra::Texto, CAMPO_VAZIO("FORN_IDENT"), true},
                {"FORN_TIPO", "TIPOCREDOR", Regra::InteiroDoisDigitos, CAMPO_VAZIO("FORN_TIPO"), true},
                {"NUMCONTRATO", "NUMEROCONTRATO", Regra::Texto, CAMPO_VAZIO("NUMCONTRATO"), true},
                {"ANO_CONTRATO", "ANOCONTRATO", Regra::Texto, CAMPO_VAZIO("ANO_CONTRATO"), true},
            },
        .mensagemNaturezaInvertida = "CONTRATO(25): CONTRATO >= NUMERO: {NUMEROCONTRATO}/{ANOCONTRATO}, TIPO CREDOR: "
                                     "{TIPOCREDOR}, NUMERO CREDOR: {NUMEROCREDOR}, CONTA CONTABIL: {CONTACONTABIL}, "
                                     "ENTIDADE KOVA: {ENTIDADE_KOVA} COM SALDO FINAL DE {SALDOFINAL} INVERTIDO EM "
                                     "RELAÇÃO A SUA NATUREZA!",
        .mensagemDiferenca = "CONTRATOS(25): SALDO DO XML ANTERIOR ({SALDO_XML_ANTERIOR}) DIFERENTE DO SALDO DO DIÁRIO "
                             "({SALDOINICIAL}) PARA O CONTRATO >= NUMERO: {NUMEROCONTRATO}/{ANOCONTRATO}, TIPO CREDOR: "
                             "{TIPOCREDOR}, NUMERO CREDOR: {NUMEROCREDOR}, CONTA CONTABIL: {CONTACONTABIL}, ENTIDADE "
                             "KOVA: {ENTIDADE_KOVA}!",
        .mensagemNaoEncontrado = "CONTRATO(25): CONTRATO >= NUMERO: {NUMEROCONTRATO}/{ANOCONTRATO}, TIPO CREDOR: "
                                 "{TIPOCREDOR}, NUMERO CREDOR: {NUMEROCREDOR}, CONTA CONTABIL: {CONTACONTABIL}, "
                                 "ENTIDADE KOVA: {ENTIDADE_KOVA} COM SALDO DE {SALDOINICIAL} E NÃO ENCONTRANDO NO XML "
                                 "ANTERIOR!",
        .mensagemGravacao = "CONTRATO(25): ERRO AO GRAVAR A TABELA DE CONTRATOS (ADP_CCR_CONTRATOS)!",
        .elementos =
            {
                {"Entidade", "ENTIDADE_AUDESP", FormaElemento::Inteiro},
                {"Credor", "", FormaElemento::Gancho},
                {"NumeroContrato/gen:Numero", "NUMEROCONTRATO", FormaElemento::Gancho},
                {"NumeroContrato/gen:Ano", "ANOCONTRATO", FormaElemento::Texto},
            },
        .solucaoNaturezaInvertida = "SOLUÇÃO: ENTRE NO MÓDULO DIÁRIO RAZÃO, CLIQUE NO MENU \"LANÇAMENTO ROTINA > "
                                    "VERIFICAÇÃO E AJUSTE DE SALDOS <CONTRATOS>\" E EFETUE OS DEVIDOS ACERTOS",
        .solucaoNaturezaInvertidaEncerramento = "SOLUÇÃO: ENTRE NO MÓDULO DIÁRIO RAZÃO, CLIQUE NO MENU \"LANÇAMENTO "
                                                "FINAL > VERIFICAÇÃO E AJUSTE DE SALDOS <CONTRATOS>\" E EFETUE OS "
                                                "DEVIDOS ACERTOS",
        .ganchos = &Ganchos,
    };
    return descritor;
}

#undef CAMPO_VAZIO

}  // namespace audesp::contascorrentes
