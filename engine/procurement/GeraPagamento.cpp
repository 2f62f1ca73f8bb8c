/*
 * Selects the payments due for sending and writes each row as one payment element of the
 * tribunal's document. ConsultaPagamento hands selecao to SelecoesDocumentoFiscal for the sources
 * of fiscal documents and orders the result. PreenchePagamento then reads the current row of the
 * main data set, so the column names of the SELECT and of the filler must agree. One more query
 * per row decides the answer on social-security retention.
 */
#include "procurement/GeraPagamento.h"

#include <string>

#include "common/Formatacao.h"
#include "common/Texto.h"
#include "procurement/CamposContrato.h"
#include "procurement/GeradorLicitacao.h"
#include "xml/tribunal/AUDESP4_PAGAMENTO_2021_A.h"

namespace audesp {

namespace {

namespace pg = AUDESP4_PAGAMENTO_2021_A;

// The account of the social-security retentions.
constexpr std::string_view ContaPrevidencia = "218830102";

// The path goes from the payment V to its DESSUB row P, through P.NUMLIQ to the liquidation A and
// on to the document N, so a payment whose liquidation has two notes gives two rows. B, C, E and G
// are joined by JuncoesDaLiquidacao, which must stand before the join of F because that one uses
// E. F is a LEFT JOIN: a payment without an execution row stays, with NUMEROMEDICAO null.
std::string selecao(const FonteDocumentoFiscal& n, const CaminhoContrato& e)
{
    return "SELECT O.ORDPGSEQ, V.PKEMP, G.EMPRESA, B.NEMPG, B.DATAE AS DATAEMP, A.NUMSUB AS NUMLIQ, V.NUMSUB,"
           " B.PROCLIC, B.CONTRATO, E.CODAJUSTE, E.NUMAJUSTE, C.CODTCE AS CODLICITACAO, F.NUMEROMEDICAO, CAST(" +
           std::string(n.documento) + " AS VARCHAR(20)) AS DOCUMENTO, CAST(" + std::string(n.data) +
           " AS DATE) AS DTDOCUMENTO, CAST(" + std::string(n.tipo) +
           " AS VARCHAR(30)) AS TIPODOC, CAST(V.DTPAG AS DATE) AS DTPAGO, CAST(V.VAPAG AS NUMERIC(14,2)) AS VALORPAGO,"
           " N.UF_ORIGEM, P.ENVIOU_TCE, P.DTENVIO_TCE"
           " FROM VIEWVAPAG V"
           " JOIN DESSUB P ON P.PKEMP = V.PKEMP AND P.NUMSUB = V.NUMSUB"
           " JOIN VIEWLIQ A ON A.PKEMP = P.PKEMP AND A.NUMSUB = P.NUMLIQ"
           " JOIN " +
           std::string(n.tabela) + " N ON N.PKEMP = A.PKEMP AND N.NUMSUB = A.NUMSUB" + JuncoesDaLiquidacao(e) +
           " JOIN SUBORD S ON S.PKEMP = V.PKEMP AND S.NUMSUB = V.NUMSUB"
           " JOIN ORDPAG O ON O.ORDPG = S.ORDPG"
           " LEFT JOIN AJUSTE_AUDESP_EXECUCAO F ON F.CODAJUSTE = E.CODAJUSTE AND F.ID = A.AJUSTEEXEC"
           " WHERE " +
           CondicoesDaLiquidacao(e) + " AND A.ENVIOU_DOC_TCE = 'S' AND V.VAPAG > 0 AND P.ENVIOU_TCE = 'X'";
}

// Only the existence of a row matters, so a constant is read from at most one.
const char* const Retencao = "SELECT FIRST 1 1 FROM DESCSUB A JOIN RECDIS B ON B.FICHA = A.FICHA"
                             " JOIN EXTRA C ON C.EXTRA = B.FICHA_EXTRA AND B.EMPRESA = C.EMPRESA"
                             " WHERE A.COMP = 'S' AND C.BALCO_TCE = :CONTA AND A.PKEMP = :PKEMP AND A.NUMSUB = :NUMSUB";

}  // namespace

ConsultaLicitacao ConsultaPagamento(int entidade)
{
    // The order counts the columns of selecao: 2 is PKEMP and 7 is the payment's NUMSUB. A column
    // inserted before either one changes the order without any error.
    return {SelecoesDocumentoFiscal(&selecao) + " ORDER BY 2, 7", db::Params{{"EMPRESA", std::int64_t{entidade}}}};
}

void PreenchePagamento(PreenchimentoLicitacao& r)
{
    db::TClientDataSet& linha = r.principal();
    const auto c = [&](std::string_view nome) -> const db::Field& { return linha.field(nome); };
    const std::string quem = "o Pagamento " + TextoContrato(c("NUMSUB")) + " do Empenho: " + TextoContrato(c("NEMPG"));
    const auto data = [&](std::string_view coluna, std::string_view elemento, auto grava) {
        DataExigida(r, c(coluna), "Pagamento", elemento, quem, grava);
    };
    auto item = r.raiz()->As<pg::TXMLPagamento>()->GetArrayPagamento()->Add();
    item->SetCodigoAjuste(StrToInt64(Trim(TextoContrato(c("NUMAJUSTE")))));
    auto pagto = item->GetPagto();
    pagto->SetMedicaoNumero(InteiroContrato(c("NUMEROMEDICAO")));
    pagto->SetNotaEmpenhoNumero(TextoContrato(c("NEMPG")));
    data("DATAEMP", "NotaEmpenhoDataEmissao", [&](const Date& d) { pagto->SetNotaEmpenhoDataEmissao(d); });
    pagto->SetDocumentoFiscalNumero(TextoContrato(c("DOCUMENTO")));
    data("DTDOCUMENTO", "DocumentoFiscalDataEmissao", [&](const Date& d) { pagto->SetDocumentoFiscalDataEmissao(d); });
    pagto->SetDocumentoFiscalUF(TextoContrato(c("UF_ORIGEM")));
    pagto->SetNotaFiscalValorPago(ValorContrato(c("VALORPAGO")), ArredondamentoContrato);
    data("DTPAGO", "NotaFiscalPagtoDt", [&](const Date& d) { pagto->SetNotaFiscalPagtoDt(d); });

    // NUMSUB is the payment's number, not NUMLIQ: DESCSUB is searched by the payment, and the two
    // numbers can differ.
    const auto retido =
        r.dados().conexao().query(Retencao, db::Params{{"CONTA", std::string(ContaPrevidencia)},
                                                       {"PKEMP", static_cast<std::int64_t>(c("PKEMP").asInteger())},
                                                       {"NUMSUB", static_cast<std::int64_t>(c("NUMSUB").asInteger())}});
    pagto->SetRecolhidoEncargosPrevidenciario(retido.rows.empty() ? "N" : "S");
}

}  // namespace audesp
