/*
 * Writes contract or agreement amendments as items of the registrations document, from the kind's
 * own query or from loaded rows. Both paths fill a Termo, and preenche copies it into the XML
 * item, so the two sources and the two item types share one writing step. The member de_ picks the
 * tables, messages and item type throughout. For agreements, inicia has to run before escreve,
 * because it sets how the agreement number is written.
 */
#include "monthly/cadastros/TermosAditivos.h"

#include <optional>
#include <type_traits>

#include "common/Texto.h"
#include "dbclient/Dataset.h"
#include "monthly/TdmMensais.h"
#include "monthly/cadastros/ContextoCadastros.h"
#include "monthly/cadastros/ContratosIniciais.h"
#include "monthly/cadastros/ConveniosIniciais.h"
#include "monthly/cadastros/RegrasCadastros.h"

namespace audesp {

namespace {

namespace cad = AUDESP_CADASTROSCONTABEIS_2014_A;

// A new amendment of an agreement. The document declares the agreements' amendments before the
// initial contracts, which are written first: the amendment goes before the first of them.
cad::IXMLTermosAditivosConvenio_t novoTermoDeConvenio(ContextoCadastros& ctx)
{
    // posicao advances on each child node, not only on elements, so it is the index of the first
    // ContratoInicial among all the children. If that is the third child, the amendment is
    // inserted at 2 and the contract moves down. With no ContratoInicial the amendment is simply
    // added at the end.
    const auto lista = ctx.lista();
    int posicao = 0;
    for (const xmlNode* no = lista->NoLibXml()->children; no != nullptr; no = no->next, ++posicao)
        if (no->type == XML_ELEMENT_NODE && xmlStrcmp(no->name, BAD_CAST "ContratoInicial") == 0)
            return lista->GetTermosAditivosConvenio()->Insert(posicao);
    return lista->GetTermosAditivosConvenio()->Add();
}

// Ends in a comma because consulta continues the list with the columns of the amended record. ANO
// is the year of the amendment's own date; the year of the agreement or contract comes from B
// under another name.
const char* const ColunasDoTermo =
    "SELECT SUBSTRING(A.TERMO FROM 1 FOR 5) TERMO, EXTRACT(YEAR FROM A.DTLAN) ANO, A.DTLAN DATAASSINATURA, "
    "SUBSTRING(A.DESCRICAO FROM 1 FOR 255) DESCRICAO, COALESCE(A.VALOR, 0) VALOR, A.TIPOREENVIO, ";

// One amendment as the document writes it.
struct Termo {
    std::string numeroTermo;
    int anoEmissao = 0;
    std::string numero;  // of the amended agreement or contract
    int ano = 0;
    std::string descricao;
    // Empty when the record has no date; preenche then leaves the date element unset.
    std::optional<std::string> data;
    // Already formatted as text by ContextoCadastros::valor, in both paths.
    std::string valor;
    std::string operacao;
};

// One template serves both item types, whose setters for the amended number and the amount have
// different names. The branches have to be "if constexpr": an ordinary "if" would compile both for
// each type and fail on the setter that type lacks.
template <class Item>
void preenche(Item item, const Termo& t)
{
    constexpr bool convenio = std::is_same_v<Item, cad::IXMLTermosAditivosConvenio_t>;
    item->SetNumeroTermo(t.numeroTermo);
    item->SetAnoEmissao(t.anoEmissao);
    // A lambda lets amparo take its type from the branch that is compiled, so the two getters may
    // return different types.
    auto amparo = [&] {
        if constexpr (convenio)
            return item->GetNumeroConvenio();
        else
            return item->GetNumeroContrato();
    }();
    amparo->SetNumero(t.numero);
    amparo->SetAno(t.ano);
    item->SetDescricaoAlteracao(t.descricao);
    if (t.data) item->SetDataAssinatura(*t.data);
    if constexpr (convenio)
        item->SetValorTermoAditivoConvenio(t.valor);
    else
        item->SetValorTermoAditivoContrato(t.valor);
    item->SetOperacaoCadastro(t.operacao);
}

}  // namespace

std::string TermosAditivos::nome() const
{
    return de_ == De::Convenios ? "TermosAditivosConvenio" : "TermosAditivosContrato";
}

std::string TermosAditivos::tabelaCarregada() const
{
    return de_ == De::Convenios ? "ADP_CAD_ADCONVENIO" : "ADP_CAD_ADCONTRATO";
}

void TermosAditivos::inicia(ContextoCadastros& ctx)
{
    // Read once here rather than per record. Contracts keep the default false, as their number
    // does not go through NumeroDoConvenio.
    if (de_ == De::Convenios) numeroComoGravado_ = NumeroConvenioComoGravado(ctx);
}

std::string TermosAditivos::consulta(ContextoCadastros& ctx, db::Params& params)
{
    const bool convenios = de_ == De::Convenios;
    const std::string sql =
        std::string(ColunasDoTermo) +
        (convenios ? "B.NUMCONV NUMEROCONVENIO, B.ANO ANOCONVENIO FROM CADCONVADITAMENTO A INNER JOIN CADCONV B ON "
                     "B.CONVENIO = A.CONVENIO WHERE "
                   : "A.CONTRATO, B.CONTRATO_XML, B.ANO "
                     "ANOCONTRATO, B.CODIGO FROM CONTRATOSADITAMENTO A INNER JOIN CONTRATOS B ON B.CODIGO = "
                     "A.CONTRATO WHERE ");
    // The returned text is placed straight after a condition in both modes, so it has to bring its
    // own AND when it is not empty.
    const std::string entidade = ctx.filtroEntidade("B.EMPRESA", params);
    const std::string ordem = convenios ? " ORDER BY A.CONVENIO, A.TERMO" : " ORDER BY A.CONTRATO, A.TERMO";
    // A resend selects by the REENVIO mark alone: the month and year are neither tested nor set as
    // parameters, so amendments of other months can be included.
    if (ctx.reenvio) {
        ctx.parametroReenvio(params);
        return sql + "TRIM(A.REENVIO) = :REENVIO" + entidade + ordem;
    }
    params.set("MES", std::int64_t{ctx.mes});
    params.set("ANO", std::int64_t{ctx.ano});
    return sql + "EXTRACT(MONTH FROM A.DTLAN) = :MES AND EXTRACT(YEAR FROM A.DTLAN) = :ANO" + entidade + ordem;
}

void TermosAditivos::escreve(ContextoCadastros& ctx, db::Dataset& registro)
{
    const bool convenios = de_ == De::Convenios;
    const std::string alvo = convenios ? "CONVENIO." : "CONTRATO.";
    const std::string erro = convenios ? "ERRO:CADASTRO DE CONVÊNIOS - COD:" + campo::texto(registro, "NUMEROCONVENIO")
                                       : "ERRO:CADASTRO DE CONTRATOS - COD:" + campo::texto(registro, "CONTRATO");
    Termo t;
    t.numeroTermo = campo::texto(registro, "TERMO");
    // Reported without stopping: the item is still written, with the number as it was read. The
    // missing description and date below are handled in the same way, each with its own line in
    // the log.
    if (Trim(t.numeroTermo).empty()) ctx.erroNoMemo(erro + " SEM O NÚMERO DO TERMO ADITIVO DO " + alvo);
    t.anoEmissao = campo::inteiroOuZero(registro, "ANO");
    if (convenios) {
        t.numero = NumeroDoConvenio(campo::texto(registro, "NUMEROCONVENIO"), numeroComoGravado_);
        t.ano = campo::inteiroOuZero(registro, "ANOCONVENIO");
    } else {
        // The amendment number is added to the log prefix, so a message about the contract number
        // also tells which amendment it came from.
        t.numero = NumeroDoContrato(ctx, registro, erro + " NO TERMO ADITIVO " + Trim(t.numeroTermo));
        t.ano = campo::inteiroOuZero(registro, "ANOCONTRATO");
    }
    const std::string descricao = campo::texto(registro, "DESCRICAO");
    if (Trim(descricao).empty()) {
        ctx.erroNoMemo(erro + " SEM DESCRIÇÃO DO TERMO ADITIVO DO " + alvo);
        t.descricao = "NÃO INFORMADO";
    } else {
        t.descricao = SemAcentos(descricao);
    }
    // A missing date is reported rather than written as the zero date.
    if (const auto data = campo::data(registro, "DATAASSINATURA"))
        t.data = data->toISO();
    else
        ctx.erroNoMemo(erro + " SEM A DATA DE ASSINATURA DO TERMO ADITIVO DO " + alvo);
    t.valor = ContextoCadastros::valor(campo::quantia(registro, "VALOR"));
    t.operacao = ctx.operacao(registro);
    // Agreements need the search for a position; contract amendments are just added to their own
    // list.
    if (convenios)
        preenche(novoTermoDeConvenio(ctx), t);
    else
        preenche(ctx.lista()->GetTermosAditivosContrato()->Add(), t);
}

void TermosAditivos::escreveCarregado(ContextoCadastros& ctx, db::Dataset& linha)
{
    Termo t;
    t.numeroTermo = campo::texto(linha, "NUMEROTERMO");
    t.anoEmissao = campo::inteiro(linha, "ANOEMISSAO");
    // Both loaded tables are read through the same column names, so for a contract this is the
    // contract's number in spite of the name.
    t.numero = campo::texto(linha, "NUMEROCONVENIO");
    t.ano = campo::inteiro(linha, "ANOCONVENIO");
    t.descricao = campo::texto(linha, "DESCRICAOALTERACAO");
    t.data = campo::texto(linha, "DATAASSINATURA");
    t.valor = ContextoCadastros::valor(campo::quantia(linha, "VALOR"));
    t.operacao = campo::texto(linha, "OPERACAO");
    if (de_ == De::Convenios) {
        // The number is reduced to its digits here whatever numeroComoGravado_ says: that setting
        // affects only the records of the kind's own query.
        t.numero = NumeroDoConvenio(t.numero, false);
        preenche(novoTermoDeConvenio(ctx), t);
    } else {
        preenche(ctx.lista()->GetTermosAditivosContrato()->Add(), t);
    }
}

}  // namespace audesp
