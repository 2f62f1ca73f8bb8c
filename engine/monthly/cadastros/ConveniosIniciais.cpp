/*
 * Writes initial agreements into the registrations list, from the suite's own records or from
 * loaded rows. inicia must run before escreve, because it reads from the client record the
 * numbering choice and the state that escreve needs. consulta selects the agreements, and escreve
 * points out the gaps of each record before it adds the item, so a record with gaps is reported
 * and still written. Gaps set the warning flag of the context; an agreement type that cannot be
 * converted sets the error flag.
 */
#include "monthly/cadastros/ConveniosIniciais.h"

#include "common/Formatacao.h"
#include "common/Texto.h"
#include "data/TDM.h"
#include "dbclient/Dataset.h"
#include "monthly/TdmMensais.h"
#include "monthly/cadastros/ContextoCadastros.h"
#include "monthly/cadastros/Identificacoes.h"
#include "monthly/cadastros/RegrasCadastros.h"

namespace audesp {

namespace {

namespace cad = AUDESP_CADASTROSCONTABEIS_2014_A;

// The columns of the joined parties carry aliases because CADCONV.* may bring a column of the same
// name, as it does with CODIF. The text stops at the table name, so that consulta can put another
// join before Partes.
const char* const Colunas =
    "SELECT CADCONV.*, A.CODIF CODIF_FAVORECIDO, A.CODTIP, A.NOME NOME_FAVORECIDO, A.INSMF INSMF_FAVORECIDO, "
    "A.DOC_XML XML_FAVORECIDO, B.CODIF CODIF_CONCEDIDO, B.NOME NOME_CONCEDIDO, B.INSMF INSMF_CONCEDIDO, "
    "CADCONV.ANO ANOCONVENIO FROM CADCONV";

// The left joins keep an agreement whose beneficiary or grantor is not found; CODIF_FAVORECIDO or
// CODIF_CONCEDIDO then reads as empty and becomes a gap in the memo. A condition must follow the
// closing WHERE.
const char* const Partes =
    " LEFT JOIN DESFOR A ON A.CODIF = CADCONV.CODIF LEFT JOIN DESFOR B ON B.CODIF = CADCONV.CODIF_CONC WHERE ";

// The gaps of an agreement that the memo points out, each with its way out.
struct Lacuna {
    const char* coluna;  // the gap is a column without a digit
    const char* problema;
    const char* solucao;
};

// The notices reach the memo in this order, and each solution ends where aponta appends the
// agreement code.
const Lacuna Lacunas[] = {
    {"NUMCONV", " SEM NÚMERO DO CONVÊNIO.",
     "ENTRE NO CADASTRO DE CONVÊNIO E INFORME O NÚMERO DO CONVENIO P/ O CONVENIO DE COD:"},
    {"DATA", " SEM DATA DO CONVÊNIO.",
     "ENTRE NO CADASTRO DE CONVÊNIO E INFORME A DATA DO CONVENIO P/ O CONVENIO DE COD:"},
    {"DTVENC", " SEM DATA DE VENCIMENTO.",
     "ENTRE NO CADASTRO DE CONVÊNIO E INFORME A DATA DE VENCIMENTO P/ O CONVENIO DE COD:"},
    {"VINGRUPO", " SEM GRUPO DE APLICAÇÃO.",
     "ENTRE NO CADASTRO DE CONVÊNIO E INFORME O GRUPO DE APLICAÇÃO P/ O CONVENIO DE COD:"},
    {"CODIF_FAVORECIDO", " SEM INFORMAÇÃO DO FAVORECIDO.",
     "ENTRE NO CADASTRO DE CONVÊNIO E INFORME O ORGÃO FAVORECIDO P/ O CONVENIO DE COD:"},
    {"CODIF_CONCEDIDO", " SEM INFORMAÇÃO DO ORGÃO CONCESSOR.",
     "ENTRE NO CADASTRO DE CONVÊNIO E INFORME O ORGÃO CONCESSOR P/ O CONVENIO DE COD:"},
    {"LEGISLACAOTIPO", " SEM INFORMAÇÃO DO TIPO DE LEGISLAÇÃO.",
     "ENTRE NO CADASTRO DE CONVÊNIO E INFORME O TIPO DE LEGISLAÇÃO P/ O CONVENIO DE COD:"},
};

const char* const Erro = "ERRO:CADASTRO DE CONVÊNIOS - COD:";
const char* const Solucao = "     Solução:";

// The first line starts with "ERRO", but both go through avisoNoMemo, so the pair raises the
// warning flag and leaves the error flag alone.
void aponta(ContextoCadastros& ctx, const std::string& convenio, const std::string& problema,
            const std::string& solucao)
{
    ctx.avisoNoMemo(Erro + convenio + problema);
    ctx.avisoNoMemo(Solucao + solucao + convenio);
}

void apontaLacunas(ContextoCadastros& ctx, const db::Dataset& registro, const std::string& objeto)
{
    const std::string convenio = campo::texto(registro, "CONVENIO");
    // Only digits count as content: a number such as "S/N" is a gap, while "0" is not.
    for (const Lacuna& l : Lacunas)
        if (SoNumeros(campo::texto(registro, l.coluna)).empty()) aponta(ctx, convenio, l.problema, l.solucao);
    // The caller has already cut the object and removed its accents, so the length tested is that
    // of the text written: 5 characters give a notice, 6 do not, and an empty text gives only the
    // first notice.
    if (objeto.empty())
        aponta(ctx, convenio, " SEM DESCRIÇÃO DO CONVENIO.",
               "ENTRE NO CADASTRO DE CONVÊNIO E INFORME A DESCRIÇÃO P/ O CONVENIO DE COD:");
    else if (ContaCaracteres(objeto) <= 5)
        aponta(ctx, convenio, " DESCRIÇÃO DO CONVENIO DEVE POSSUIR MAIS DE 5 CARACTERES.",
               "ENTRE NO CADASTRO DE CONVÊNIO E ALTERE A DESCRIÇÃO DETALHANDO UM POUCO MAIS SOBRE CONVENIO DE COD:");
}

}  // namespace

// Closing before opening forces a new read. The dataset stays open afterwards, and inicia relies
// on that to read EST.
bool NumeroConvenioComoGravado(ContextoCadastros& ctx)
{
    db::TClientDataSet& cliente = ctx.dm.DM().QrCliente;
    cliente.close();
    cliente.open();
    return cliente.field("CARREGA_XML").asText() == "S" || cliente.field("ADP_CONV").asText() == "S";
}

void ConveniosIniciais::inicia(ContextoCadastros& ctx)
{
    numeroComoGravado_ = NumeroConvenioComoGravado(ctx);
    estado_ = ctx.dm.DM().QrCliente.field("EST").asText();
}

// The first use is the earliest of commitments and revenue entries together: with a commitment on
// 10 March and a revenue entry on 5 February, the agreement belongs to the February document.
// UNION ALL is enough, since repeated dates cannot change a MIN. In the resend mode the mark
// selects the agreement, whatever its dates of use.
std::string ConveniosIniciais::consulta(ContextoCadastros& ctx, db::Params& params)
{
    const std::string entidade = ctx.filtroEntidade("CADCONV.EMPRESA", params);
    if (ctx.reenvio) {
        ctx.parametroReenvio(params);
        return std::string(Colunas) + Partes + "TRIM(CADCONV.REENVIO) = :REENVIO" + entidade +
               " ORDER BY CADCONV.CONVENIO";
    }
    ctx.parametrosDoPeriodo(params);
    // The first commitment or revenue entry of each agreement, from one pass over both.
    return std::string(Colunas) +
           " INNER JOIN (SELECT M.CONVENIO, MIN(M.DATA) PRIMEIRO FROM (SELECT DESPES.CONVENIO, DESPES.DATAE DATA FROM "
           "DESPES WHERE DESPES.CONVENIO IS NOT NULL UNION ALL SELECT RECEIT.CONVENIO, RECEIT.DTLAN FROM RECEIT WHERE "
           "RECEIT.CONVENIO IS NOT NULL) M GROUP BY M.CONVENIO) USO ON USO.CONVENIO = CADCONV.CONVENIO" +
           Partes + "USO.PRIMEIRO BETWEEN :INICIO AND :FIM" + entidade + " ORDER BY CADCONV.CONVENIO";
}

void ConveniosIniciais::escreve(ContextoCadastros& ctx, db::Dataset& registro)
{
    const std::string convenio = campo::texto(registro, "CONVENIO");
    const std::string objeto = SemAcentos(campo::texto(registro, "ESPECIF"), 100);
    apontaLacunas(ctx, registro, objeto);

    cad::IXMLConvenioInicial_t item = ctx.lista()->GetConvenioInicial()->Add();
    cad::IXMLNumeroConvenio_t_gen numero = item->GetNumero();
    numero->SetNumero(NumeroDoConvenio(campo::texto(registro, "NUMCONV"), numeroComoGravado_));
    numero->SetAno(campo::inteiroOuZero(registro, "ANOCONVENIO"));

    // An empty result means that the type is not valid: the element is written empty and the kind
    // gets an error. A valid type passes through an integer to lose leading zeros, so "05" is
    // written as "5".
    const std::string tipo = ConverteTipoConvenio(campo::texto(registro, "TIPO"), estado_, ctx.ano);
    if (tipo.empty()) {
        ctx.erroNoMemo(Erro + convenio + " TIPO DE CONVÊNIO INFORMADO É INVÁLIDO.");
        item->SetTipoConvenio(tipo);
    } else {
        item->SetTipoConvenio(std::to_string(StrToInt(tipo)));
    }
    item->SetOrgaoConcedente(SemAcentos(campo::texto(registro, "NOME_CONCEDIDO"), 100));

    const std::string xml = campo::texto(registro, "XML_FAVORECIDO");
    const std::string codigo = campo::texto(registro, "CODIF");
    // When XML_FAVORECIDO is blank, the agreement's CODIF takes its place in the fifth argument;
    // the digits of CODIF go in as the last one in both cases.
    EscreveIdentificacao(item->GetIdentificacaoFavorecido(),
                         IdentificaPorDocumento(campo::texto(registro, "INSMF_FAVORECIDO"),
                                                campo::texto(registro, "CODTIP"), ctx.execucao.mensal.carregaXml, xml,
                                                Trim(xml).empty() ? codigo : xml, SoNumeros(codigo)));

    cad::IXMLLegislacao_t_aux lei = item->GetLegislacao();
    lei->SetTipo(campo::inteiroOuZero(registro, "LEGISLACAOTIPO"));
    lei->SetNumero(FormataNumeroAno(campo::texto(registro, "LEGISLACAONUM"), std::to_string(ctx.ano)));
    item->SetNumeroProcessoNoOrgao(FormataNumeroAno(campo::texto(registro, "PROCESSO"), std::to_string(ctx.ano)));
    // A missing date is pointed out above and written as no date at all.
    if (const auto assinatura = campo::data(registro, "DATA")) item->SetDataAssinatura(*assinatura);
    if (const auto termino = campo::data(registro, "DTVENC")) item->SetDataTermino(*termino);
    item->SetObjeto(objeto);
    item->SetValorConvenioInicial(ContextoCadastros::valor(campo::quantia(registro, "VALOR")));
    item->SetOperacaoCadastro(ctx.operacao(registro));
}

// The year and the type of law must be filled here, since campo::inteiro throws on an empty text
// where escreve writes 0. The agreement type, the numbers and the dates are copied as text without
// conversion.
void ConveniosIniciais::escreveCarregado(ContextoCadastros& ctx, db::Dataset& linha)
{
    cad::IXMLConvenioInicial_t item = ctx.lista()->GetConvenioInicial()->Add();
    cad::IXMLNumeroConvenio_t_gen numero = item->GetNumero();
    numero->SetNumero(campo::texto(linha, "NUMEROCONVENIO"));
    numero->SetAno(campo::inteiro(linha, "ANOCONVENIO"));
    item->SetTipoConvenio(campo::texto(linha, "TIPOCONVENIO"));
    item->SetOrgaoConcedente(campo::texto(linha, "ORGAOCONCEDENTE"));
    EscreveIdentificacao(
        item->GetIdentificacaoFavorecido(),
        IdentificacaoCarregada(campo::texto(linha, "TIPODOCUMENTO"), campo::texto(linha, "NUMERODOCUMENTO")));
    cad::IXMLLegislacao_t_aux lei = item->GetLegislacao();
    lei->SetTipo(campo::inteiro(linha, "TIPOLEGISLACAO"));
    lei->SetNumero(campo::texto(linha, "NUMEROLEGISLACAO"));
    item->SetNumeroProcessoNoOrgao(campo::texto(linha, "NUMEROPROCESSOORGAO"));
    item->SetDataAssinatura(campo::texto(linha, "DATAASSINATURA"));
    item->SetDataTermino(campo::texto(linha, "DATATERMINO"));
    item->SetObjeto(campo::texto(linha, "OBJETO"));
    item->SetValorConvenioInicial(ContextoCadastros::valor(campo::quantia(linha, "VALOR")));
    item->SetOperacaoCadastro(campo::texto(linha, "OPERACAO"));
}

}  // namespace audesp
