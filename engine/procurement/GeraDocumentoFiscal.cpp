/*
 * Selects the liquidations whose fiscal document is marked for sending and turns the current row
 * into one document element. The selection text is assembled from a select template that is
 * applied to each pairing of document source and contract path supplied by the shared helpers,
 * then ordered once at the end. Filling reads only the principal dataset and opens no query of its
 * own.
 */
#include "procurement/GeraDocumentoFiscal.h"

#include <string>

#include "common/Formatacao.h"
#include "common/Texto.h"
#include "procurement/CamposContrato.h"
#include "procurement/GeradorLicitacao.h"
#include "xml/tribunal/AUDESP4_DOCUMENTOFISCAL_2021_A.h"

namespace audesp {

namespace {

namespace df = AUDESP4_DOCUMENTOFISCAL_2021_A;

// Handed to SelecoesDocumentoFiscal as the builder of a single select. The source supplies the
// table and the column expressions, and the casts give these the same type and length whichever
// table they come from.
std::string selecao(const FonteDocumentoFiscal& n, const CaminhoContrato& e)
{
    // The left join keeps a liquidation that has no execution row; its NUMEROMEDICAO is then null.
    return "SELECT A.PKEMP, E.CODAJUSTE, E.NUMAJUSTE, H.CODTCE AS CODLICITACAO, G.EMPRESA, B.NEMPG, A.NUMSUB,"
           " B.DATAE AS DTEMPENHO, F.NUMEROMEDICAO, CAST(" +
           std::string(n.documento) + " AS VARCHAR(20)) AS DOCUMENTO, CAST(" + std::string(n.tipo) +
           " AS VARCHAR(30)) AS TIPODOC, CAST(" + std::string(n.descricao) + " AS VARCHAR(100)) AS DESCRICAO, CAST(" +
           std::string(n.data) + " AS DATE) AS DTDOC, CAST(" + std::string(n.valor) +
           " AS NUMERIC(14,2)) AS VALORDOC, CAST(A.VADEM AS NUMERIC(14,2)) AS VALORLIQ, N.UF_ORIGEM, N.ENVIOU_TCE,"
           " N.DTENVIO_TCE, A.ENVIOU_DOC_TCE, A.DTENVIO_DOC_TCE"
           " FROM " +
           std::string(n.tabela) + " N JOIN VIEWLIQ A ON A.PKEMP = N.PKEMP AND A.NUMSUB = N.NUMSUB" +
           JuncoesDaLiquidacao(e) +
           " JOIN CADLICITACAO H ON H.NLICITACAO = B.NUMLIC"
           " LEFT JOIN AJUSTE_AUDESP_EXECUCAO F ON F.CODAJUSTE = E.CODAJUSTE AND F.ID = A.AJUSTEEXEC"
           " WHERE " +
           CondicoesDaLiquidacao(e) + " AND A.ENVIOU_DOC_TCE = 'X'";
}

}  // namespace

ConsultaLicitacao ConsultaDocumentoFiscal(int entidade)
{
    // The order goes by column position: 3 is NUMAJUSTE, 1 is PKEMP and 7 is NUMSUB. Inserting a
    // column before these in selecao changes the sort without any error.
    return {SelecoesDocumentoFiscal(&selecao) + " ORDER BY 3, 1, 7", db::Params{{"EMPRESA", std::int64_t{entidade}}}};
}

void PreencheDocumentoFiscal(PreenchimentoLicitacao& r)
{
    db::TClientDataSet& linha = r.principal();
    const auto c = [&](std::string_view nome) -> const db::Field& { return linha.field(nome); };
    // Names the liquidation and its commitment in the memo line of either missing date.
    const std::string quem = "a Liquidação " + TextoContrato(c("NUMSUB")) + " do Empenho: " + TextoContrato(c("NEMPG"));
    auto item = r.raiz()->As<df::TXMLDocumentoFiscal>()->GetArrayDocumentoFiscal()->Add();
    item->SetCodigoAjuste(StrToInt64(Trim(TextoContrato(c("NUMAJUSTE")))));
    auto doc = item->GetDocFiscal();
    doc->SetMedicaoNumero(InteiroContrato(c("NUMEROMEDICAO")));
    doc->SetNotaEmpenhoNumero(TextoContrato(c("NEMPG")));
    DataExigida(r, c("DTEMPENHO"), "Documento Fiscal", "NotaEmpenhoDataEmissao", quem,
                [&](const Date& d) { doc->SetNotaEmpenhoDataEmissao(d); });
    doc->SetDocumentoFiscalNumero(TextoContrato(c("DOCUMENTO")));
    doc->SetDocumentoFiscalUF(TextoContrato(c("UF_ORIGEM")));
    doc->SetDocumentoFiscalValor(ValorContrato(c("VALORDOC")), ArredondamentoContrato);
    DataExigida(r, c("DTDOC"), "Documento Fiscal", "DocumentoFiscalDataEmissao", quem,
                [&](const Date& d) { doc->SetDocumentoFiscalDataEmissao(d); });
}

}  // namespace audesp
