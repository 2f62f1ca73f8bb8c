/*
 * Writes initial contracts into the registrations list, from the suite's own tables or from loaded
 * rows. consulta selects the contracts of the month or those marked for resending, and escreve
 * turns each record into one item, leaving the contractor and the modality to local helpers.
 * Problems go to the memo and set the error flag of the context, but the item is in the list
 * before the checks and stays there.
 */
#include "monthly/cadastros/ContratosIniciais.h"

#include "common/Formatacao.h"
#include "common/Texto.h"
#include "dbclient/Dataset.h"
#include "monthly/TdmMensais.h"
#include "monthly/cadastros/ContextoCadastros.h"
#include "monthly/cadastros/Identificacoes.h"
#include "monthly/cadastros/RegrasCadastros.h"

namespace audesp {

namespace {

namespace cad = AUDESP_CADASTROSCONTABEIS_2014_A;

// A contractor without INSMF gets the contract's CODIF as document number, and a NULL amount
// becomes 0. The text ends after the alias A, so that consulta can add its joins straight after
// it.
const char* const Colunas =
    "SELECT DISTINCT A.CONTRATO_XML, A.CODIGO, B.CODTIP, B.DOC_XML, "
    "B.ESTRANGEIRO, B.ESTRANGEIRO_DOC, A.ANO ANOCONTRATO, A.TIPOCO TIPOCONTRATACAO, B.CODTIP TIPODOCUMENTO, "
    "COALESCE(B.INSMF, CAST(A.CODIF AS VARCHAR(20))) NUMERODOCUMENTO, SUBSTRING(A.CODIGO FROM 1 FOR 4) || '/' || "
    "EXTRACT(YEAR FROM A.DTASSI) PROCESSO, A.OBJETO, A.DTASSI DATAASSINATURA, A.VIGENF VIGENCIA, "
    "COALESCE(A.VALCON, 0) VALCON, A.FUNDLEGAL, A.MODALI, A.PROCLIC, A.TIPOREENVIO FROM CONTRATOS A ";

const char* const Erro = "ERRO:CADASTRO DE CONTRATOS - COD:";

// Counts in characters, then uses the byte size of the leading part as the offset, so a multi-byte
// character is not split. For "12/2020" and n = 4 the leading part is "12/" and the result "2020";
// a text of n characters or fewer comes back whole.
std::string ultimos(const std::string& texto, std::size_t n)
{
    const std::size_t tamanho = ContaCaracteres(texto);
    if (tamanho <= n) return texto;
    const std::string inicio = PrimeirosCaracteres(texto, tamanho - n);
    return texto.substr(inicio.size());
}

// A foreign contractor of type 03 is identified by the foreign document under the special code 10,
// which escreve tests again to check the number. Other contractors go by NUMERODOCUMENTO, whose
// digits alone are the last argument.
Identificacao contratado(const ContextoCadastros& ctx, const db::Dataset& registro)
{
    if (campo::aparado(registro, "CODTIP") == "03" && campo::aparado(registro, "ESTRANGEIRO") == "S")
        return {Identificacao::Tipo::Especial, "10", campo::texto(registro, "ESTRANGEIRO_DOC")};
    const std::string documento = campo::texto(registro, "NUMERODOCUMENTO");
    const std::string xml = campo::texto(registro, "DOC_XML");
    return IdentificaPorDocumento(documento, campo::texto(registro, "CODTIP"), ctx.execucao.mensal.carregaXml, xml, xml,
                                  SoNumeros(documento));
}

void modalidade(ContextoCadastros& ctx, const db::Dataset& registro, cad::IXMLContratoInicial_t item,
                const std::string& contrato)
{
    const int codigo = CodigoModalidade(campo::texto(registro, "MODALI"));
    if (codigo == 5 || codigo == 6 || codigo == 9) {
        item->SetDespesaSemLicitacao(std::to_string(codigo));
        return;
    }
    const std::string licitacao = campo::aparado(registro, "PROCLIC");
    // The number is checked before the bidding element is asked for, so without it the item has
    // neither form of expense. Modalities 5, 6 and 9 returned above and need no number.
    if (licitacao.empty()) {
        ctx.erroNoMemo(Erro + contrato + " SEM INFORMAÇÃO DO NÚMERO DE LICITAÇÃO");
        return;
    }
    cad::IXMLDespesaComLicitacao_t_aux comLicitacao = item->GetDespesaComLicitacao();
    comLicitacao->SetCodigoComLicitacao(std::to_string(codigo));
    comLicitacao->SetNumeroLicitacao(FormataNumeroAno(campo::texto(registro, "PROCLIC"), std::to_string(ctx.ano)));
}

}  // namespace

bool ContratosPeloNumeroXml(const ContextoCadastros& ctx) { return ctx.execucao.mensal.carregaXml || ctx.ano > 2021; }

std::string NumeroDoContrato(ContextoCadastros& ctx, const db::Dataset& registro, const std::string& erro)
{
    const std::string xml = campo::texto(registro, "CONTRATO_XML");
    // A number made only of blanks counts as missing and falls through to the suite's code.
    if (ContratosPeloNumeroXml(ctx) && !Trim(xml).empty()) return xml;
    const NumeroDeContrato doCodigo = NumeroDoCodigoDeContrato(campo::texto(registro, "CODIGO"));
    if (!doCodigo.naForma) ctx.erroNoMemo(erro + ForaDaFormaDoContrato);
    return doCodigo.numero;
}

// The two modes join DESFOR differently: a resent contract is kept even when its CODIF has no
// match, a contract of the month is not. MIN covers the whole diary before the period is applied,
// so a contract with entries on 10 January and 5 March enters the January document and not the
// March one. Grouping by UG keeps equal codes of different entities apart.
std::string ContratosIniciais::consulta(ContextoCadastros& ctx, db::Params& params)
{
    const std::string entidade = ctx.filtroEntidade("A.EMPRESA", params);
    if (ctx.reenvio) {
        ctx.parametroReenvio(params);
        return std::string(Colunas) + "LEFT JOIN DESFOR B ON B.CODIF = A.CODIF WHERE TRIM(A.REENVIO) = :REENVIO" +
               entidade + " ORDER BY A.CODIGO";
    }
    ctx.parametrosDoPeriodo(params);
    params.set("ANO", std::to_string(ctx.ano));
    // The first entry of the contract accounts of each contract and UG, from one pass over the diary.
    return std::string(Colunas) +
           "INNER JOIN DESFOR B ON B.CODIF = A.CODIF INNER JOIN (SELECT CONDIA_TCE.CONTRATO, CONDIA_TCE.UG, "
           "MIN(CONDIA_TCE.DATAE) PRIMEIRO FROM CONDIA_TCE WHERE CONDIA_TCE.CONTRATO IS NOT NULL AND CONDIA_TCE.BALCO "
           "STARTING WITH '81' GROUP BY CONDIA_TCE.CONTRATO, CONDIA_TCE.UG) USO ON USO.CONTRATO = A.CODIGO AND USO.UG "
           "= "
           "A.EMPRESA WHERE A.ANO = :ANO AND USO.PRIMEIRO BETWEEN :INICIO AND :FIM" +
           entidade + " ORDER BY A.CODIGO";
}

void ContratosIniciais::escreve(ContextoCadastros& ctx, db::Dataset& registro)
{
    const std::string codigo = campo::texto(registro, "CODIGO");
    // This number comes from the suite's code in both numberings and serves the messages and the
    // process number; the number written in the item may be the one of the entity files.
    const std::string numeroContrato = NumeroDoCodigoDeContrato(codigo).numero;
    const std::string anoContrato = campo::texto(registro, "ANOCONTRATO");
    const std::string contrato = numeroContrato + "/" + anoContrato;
    cad::IXMLContratoInicial_t item = ctx.lista()->GetContratoInicial()->Add();

    cad::IXMLNumeroContrato_t_gen numero = item->GetNumero();
    numero->SetNumero(NumeroDoContrato(ctx, registro, Erro + codigo));
    const int ano = campo::inteiro(registro, "ANOCONTRATO");
    numero->SetAno(ano);
    if (ano < 1970) ctx.erroNoMemo(Erro + contrato + " COM O ANO DO CONTRATO INVÁLIDO");
    item->SetTipoContratacao(campo::inteiro(registro, "TIPOCONTRATACAO"));
    const Identificacao identificacao = contratado(ctx, registro);
    EscreveIdentificacao(item->GetIdentificacaoContratado(), identificacao);
    if (identificacao.codigo == "10" && !NumeroEspecialAceito(identificacao.numero))
        ctx.erroNoMemo(Erro + contrato + " COM O DOCUMENTO ESTRANGEIRO DO CONTRATADO INVÁLIDO(" + identificacao.numero +
                       ")" + SoDigitosNoDocumentoEstrangeiro);
    item->SetNumeroProcessoNoOrgao(
        numeroContrato + "/" +
        (ContratosPeloNumeroXml(ctx)
             ? anoContrato
             : ultimos(FormataNumeroAno(campo::aparado(registro, "CODIGO"), std::to_string(ctx.ano)), 4)));
    item->SetObjeto(SemAcentos(campo::texto(registro, "OBJETO")));

    // A missing date is reported rather than written as the zero date.
    if (const auto assinatura = campo::data(registro, "DATAASSINATURA"))
        item->SetDataAssinatura(*assinatura);
    else
        ctx.erroNoMemo(Erro + contrato + " SEM A DATA DE ASSINATURA");
    // An end date after 2050 is written and also reported: 31/12/2050 passes, 01/01/2051 is an
    // error.
    if (const auto vigencia = campo::data(registro, "VIGENCIA")) {
        item->SetDataTermino(*vigencia);
        if (vigencia->year() > 2050)
            ctx.erroNoMemo(Erro + contrato + " COM A DATA DE VIGÊNCIA FINAL \"" + vigencia->toDDMMYYYY() +
                           "\" INVÁLIDA");
    } else {
        ctx.erroNoMemo(Erro + contrato + " SEM A DATA DE VIGÊNCIA FINAL");
    }
    item->SetValorContratoInicial(ContextoCadastros::valor(campo::quantia(registro, "VALCON")));
    modalidade(ctx, registro, item, contrato);
    item->SetOperacaoCadastro(ctx.operacao(registro));
}

// Loaded rows are copied as they stand, with dates as text and their own OPERACAO, and without
// memo checks. The year and the kind of contracting must still read as integers, or campo::inteiro
// throws.
void ContratosIniciais::escreveCarregado(ContextoCadastros& ctx, db::Dataset& linha)
{
    cad::IXMLContratoInicial_t item = ctx.lista()->GetContratoInicial()->Add();
    cad::IXMLNumeroContrato_t_gen numero = item->GetNumero();
    numero->SetNumero(campo::texto(linha, "NUMEROCONTRATO"));
    numero->SetAno(campo::inteiro(linha, "ANOCONTRATO"));
    item->SetTipoContratacao(campo::inteiro(linha, "TIPOCONTRATACAO"));
    EscreveIdentificacao(
        item->GetIdentificacaoContratado(),
        IdentificacaoCarregada(campo::texto(linha, "TIPODOCUMENTO"), campo::texto(linha, "NUMERODOCUMENTO")));
    item->SetNumeroProcessoNoOrgao(campo::texto(linha, "NUMEROPROCESSOORGAO"));
    item->SetObjeto(campo::texto(linha, "OBJETO"));
    item->SetDataAssinatura(campo::texto(linha, "DATAASSINATURA"));
    item->SetDataTermino(campo::texto(linha, "DATATERMINO"));
    item->SetValorContratoInicial(ContextoCadastros::valor(campo::quantia(linha, "VALCON")));
    item->SetOperacaoCadastro(campo::texto(linha, "OPERACAO"));
}

}  // namespace audesp
