/*
 * Declares, as data, how eight kinds of procurement record are listed, searched, marked as sent
 * and released again. Helper functions compose the longer SQL texts from shared pieces, and Monta
 * puts them into one DeclaracaoSelecao per kind together with the checks, commands, messages and
 * search fields. DeclaracoesSelecao builds the array on first use and Declaracao picks an entry by
 * its enum value. Nothing is executed here: parameters such as :LOTE, :HOJE and :EXERCICIO stay in
 * the texts, to be bound by whoever runs them. The kinds form a chain, and most release checks
 * look for a later link already sent.
 */
#include "procurement/selecao/SelecaoTipos.h"

#include <stdexcept>

namespace audesp {

namespace {

using R = RegraCampo;
using C = Comparacao;
using V = ValorEnvio;

// Opening of the release refusals below. It ends in a line break, so the reason added to it starts
// on a line of its own.
const std::string Recusa = "Desbloqueio não permitido!!!\n";

// "... plus 10 business days" of the lists.
std::string MaisDezDiasUteis(const std::string& data)
{
    // The argument is SQL text and goes in as it stands, so callers can pass a column, a subselect
    // or a whole CASE. The cast drops a time of day, and the outer parentheses let the procedure's
    // result be used as a single value in a column list.
    return "(SELECT P_.DATA FROM INCREMENTA_DIAS_UTEIS(CAST(" + data + " AS DATE), 10) P_)";
}

// An INSTRUMENTO other than C or E gives NULL, as the CASE has no ELSE. TRIM takes off the blanks
// that a CASE over texts of unequal length can add, so that EMPENHO compares equal in the search.
std::string NomeInstrumento(const std::string& alias)
{
    return "TRIM(CASE " + alias + ".INSTRUMENTO WHEN 'C' THEN 'CONTRATO' WHEN 'E' THEN 'EMPENHO' END)";
}

// The columns of the fiscal document n of the invoice and payment lists, a note or another one.
struct DocumentoFiscal {
    // Apart from tabela these are SQL expressions, not plain column names, and they go unchecked
    // into the select list. They refer to the alias N, which both selections give to tabela.
    std::string tabela, documento, tipo, descricao, data, valor;
};
// A note has no type or description column in use here, so both are the same fixed text; the inner
// quotes belong to the SQL.
const DocumentoFiscal Nota{"NOTA", "N.NOTA", "'Nota Fiscal'", "'Nota Fiscal'", "N.DTLAN", "N.VALOR"};
// TIPODOC codes other than 1, 2, 3, 4 and 99 give a NULL type, because the CASE has no ELSE.
const DocumentoFiscal OutroDocumento{
    "VIEWLIQ_DOCFISCAL",
    "N.NUMDOC",
    "TRIM(CASE N.TIPODOC WHEN '1' THEN 'Recibo de Aluguel' WHEN '2' THEN 'Fatura Telefônica' WHEN '3' THEN "
    "'Fatura de Energia Elétrica' WHEN '4' THEN 'Fatura de Água' WHEN '99' THEN 'Outros' END)",
    "N.DESCR",
    "N.DATADOC",
    "N.VALORDOC"};

// How the Ajuste E of an invoice or a payment is reached: through the commitment's contract, or as
// the commitment's own Ajuste.
struct CaminhoAjuste {
    // The field ajuste is the expression for the first column, and juncao is the join text that
    // makes it valid. Each juncao starts with a blank, as it is glued to the join before it, and
    // must define the alias E, on which the select list, the conditions and the join to the
    // execution rely.
    std::string ajuste, juncao;
};
// The joins are inner ones, so a commitment without a contract, or whose contract has no Ajuste,
// yields no row by this way. The CASE uses the contract's Ajuste for instrument C and the
// commitment's own otherwise.
const CaminhoAjuste PeloContrato{
    "CASE WHEN E.INSTRUMENTO = 'C' THEN D.AJUSTE_AUDESP ELSE B.AJUSTE_AUDESP END",
    " JOIN CONTRATOS D ON D.CODIGO = B.CONTRATO JOIN AJUSTE_AUDESP E ON E.CODAJUSTE = D.AJUSTE_AUDESP"};
// No contract is joined here, so the alias D does not exist and conditions meant for this way must
// not use it.
const CaminhoAjuste PeloEmpenho{"B.AJUSTE_AUDESP", " JOIN AJUSTE_AUDESP E ON E.CODAJUSTE = B.AJUSTE_AUDESP"};

// The conditions of the invoice list beyond its joins.
std::string CondicoesDocFiscal(const std::string& geraContrato)
{
    // An invoice is listed only when everything before it was sent: the commitment, the bid, the
    // Ajuste and the execution. The execution comes from a left join, and the COALESCE turns a
    // missing one into 'N', which drops the row. The last condition removes liquidations annulled
    // in full: 1,000.00 less 1,000.00 leaves 0.
    return geraContrato + " AND B.ENVIOU_TCE = 'S' AND C.ENVIOU_TCE = 'S' AND E.ENVIOU = 'S'"
                          " AND COALESCE(F.ENVIOU_TCE, 'N') = 'S' AND EXTRACT(YEAR FROM A.DATAE) = :EXERCICIO"
                          " AND G.EMPRESA = E.EMPRESA AND A.VADEM > 0"
                          " AND CAST(A.VADEM - COALESCE(A.ANULA, 0) AS NUMERIC(14,2)) > 0";
}

// Selects one row per document of a liquidation, for one document table and one way to the Ajuste.
// The pieces are joined as text, so condicoes can use any alias of the FROM clause.
std::string SelecaoDocFiscal(const DocumentoFiscal& n, const CaminhoAjuste& e, const std::string& condicoes)
{
    // The casts give every selection the same column types, which the union of the four needs; a
    // column added here reaches all of them at once. Two sent states are returned: N.ENVIOU_TCE
    // belongs to the document and A.ENVIOU_DOC_TCE to its liquidation. Unit and supplier names
    // come through left joins, so a missing name leaves the row in the list.
    return "SELECT " + e.ajuste +
           " AS AJUSTE_AUDESP, E.NUMAJUSTE, N.LOTEENVIO_TCE, A.AJUSTEEXEC, A.PKEMP, "
           "COALESCE(B.CODLO_ANT, G.CODLO) AS CODLO, H.NOME AS NOMECODLO, G.EMPRESA, B.NEMPG, A.NUMSUB, B.PROCLIC, "
           "B.CONTRATO, F.NUMEROMEDICAO, CAST(" +
           n.documento + " AS VARCHAR(20)) AS DOCUMENTO, CAST(" + n.tipo + " AS VARCHAR(30)) AS TIPODOC, CAST(" +
           n.descricao + " AS VARCHAR(100)) AS DESCRICAO, CAST(" + n.data +
           " AS DATE) AS DTDOC, I.NOME AS NOMECREDOR, CAST(" + n.valor +
           " AS NUMERIC(14,2)) AS VALORDOC, "
           "CAST(A.VADEM AS NUMERIC(14,2)) AS VALORLIQ, N.UF_ORIGEM, N.ENVIOU_TCE, N.DTENVIO_TCE, A.ENVIOU_DOC_TCE, "
           "A.DTENVIO_DOC_TCE, CAST(COALESCE(A.ENVIOU_TCE, 'N') AS CHAR(1)) AS ENVIOU_TCE_EXEC, " +
           MaisDezDiasUteis("A.DATAE") +
           " AS DTPREVISAO_ENVIO"
           " FROM " +
           n.tabela +
           " N"
           " JOIN VIEWLIQ A ON A.PKEMP = N.PKEMP AND A.NUMSUB = N.NUMSUB"
           " JOIN DESPES B ON B.PKEMP = A.PKEMP"
           " JOIN CADLICITACAO C ON C.NLICITACAO = B.NUMLIC" +
           e.juncao +
           " JOIN DESDIS G ON G.FICHA = B.FICHA"
           " LEFT JOIN AJUSTE_AUDESP_EXECUCAO F ON F.CODAJUSTE = E.CODAJUSTE AND F.ID = A.AJUSTEEXEC"
           " LEFT JOIN TABUNIDADE H ON H.CODLO = COALESCE(B.CODLO_ANT, G.CODLO)"
           " LEFT JOIN DESFOR I ON I.CODIF = B.CODIF"
           " WHERE " +
           condicoes;
}

// The four selections of the invoice list (notes and other documents, through the contract or the
// commitment's own Ajuste), each with its conditions.
std::string SelecoesDocFiscal(const std::string& peloContrato, const std::string& peloEmpenho)
{
    // UNION ALL keeps rows that are equal in every column, so two alike notes stay two lines and
    // are counted as two when doc.contaLote wraps this text.
    return SelecaoDocFiscal(Nota, PeloContrato, peloContrato) + " UNION ALL " +
           SelecaoDocFiscal(OutroDocumento, PeloContrato, peloContrato) + " UNION ALL " +
           SelecaoDocFiscal(Nota, PeloEmpenho, peloEmpenho) + " UNION ALL " +
           SelecaoDocFiscal(OutroDocumento, PeloEmpenho, peloEmpenho);
}

// Selects payments together with the document they pay. A payment reaches its liquidation through
// P.NUMLIQ, not through its own NUMSUB: payment 3 of liquidation 1 joins on NUMLIQ 1. The result
// therefore carries both numbers, NUMLIQ for the liquidation and NUMSUB for the payment.
std::string SelecaoPagamento(const DocumentoFiscal& n, const CaminhoAjuste& e, const std::string& geraContrato)
{
    // A liquidation with a note and another document returns the same payment twice, once with
    // each. SUBORD and ORDPAG are inner joins, so a payment without a payment order is not listed.
    // The condition on A.ENVIOU_DOC_TCE keeps a payment out until the fiscal document of its
    // liquidation has been sent.
    return "SELECT " + e.ajuste +
           " AS AJUSTE_AUDESP, E.NUMAJUSTE, P.LOTEENVIO_TCE, A.AJUSTEEXEC, O.ORDPGSEQ, "
           "V.PKEMP, G.EMPRESA, B.NEMPG, A.NUMSUB AS NUMLIQ, V.NUMSUB, B.PROCLIC, B.CONTRATO, E.CODAJUSTE, "
           "C.CODTCE AS CODLICITACAO, F.NUMEROMEDICAO, CAST(" +
           n.documento + " AS VARCHAR(20)) AS DOCUMENTO, CAST(" + n.tipo +
           " AS VARCHAR(30)) AS TIPODOC, CAST(V.DTPAG AS DATE) AS DTPAGO, "
           "CAST(V.VAPAG AS NUMERIC(14,2)) AS VALORPAGO, P.ENVIOU_TCE, P.DTENVIO_TCE, FO.NOMEFOR, " +
           MaisDezDiasUteis("V.DTPAG") +
           " AS DTPREVISAO_ENVIO"
           " FROM VIEWVAPAG V"
           " JOIN DESSUB P ON P.PKEMP = V.PKEMP AND P.NUMSUB = V.NUMSUB"
           " JOIN VIEWLIQ A ON A.PKEMP = P.PKEMP AND A.NUMSUB = P.NUMLIQ"
           " JOIN " +
           n.tabela +
           " N ON N.PKEMP = A.PKEMP AND N.NUMSUB = A.NUMSUB"
           " JOIN DESPES B ON B.PKEMP = A.PKEMP"
           " JOIN CADLICITACAO C ON C.NLICITACAO = B.NUMLIC" +
           e.juncao +
           " JOIN DESDIS G ON G.FICHA = B.FICHA"
           " JOIN SUBORD S ON S.PKEMP = V.PKEMP AND S.NUMSUB = V.NUMSUB"
           " JOIN ORDPAG O ON O.ORDPG = S.ORDPG"
           " LEFT JOIN AJUSTE_AUDESP_EXECUCAO F ON F.CODAJUSTE = E.CODAJUSTE AND F.ID = A.AJUSTEEXEC"
           " LEFT JOIN DESFOR FO ON FO.CODIF = V.CODIF"
           " WHERE " +
           geraContrato +
           " AND B.ENVIOU_TCE = 'S' AND C.ENVIOU_TCE = 'S' AND E.ENVIOU = 'S'"
           " AND A.ENVIOU_DOC_TCE = 'S' AND V.VAPAG > 0 AND G.EMPRESA = E.EMPRESA";
}

// The two halves of the works list: through the contract, or through a commitment.
std::string SelecaoObra(const std::string& primeira, const std::string& juncoes)
{
    // The caller's juncoes must define the alias O for the works table, as well as whatever
    // primeira refers to. PROCLIC is cut by position: 000123/24 gives 000123 as the number and 24
    // as the year, leaving out the seventh character. The parentheses around the four year tests
    // matter, since AND binds tighter than OR and without them the sent conditions would apply to
    // the first test only.
    return "SELECT " + primeira +
           " AS AJUSTE_AUDESP, F.NUMAJUSTE, SUBSTRING(L.PROCLIC FROM 8 FOR 2) AS ANOLIC, "
           "SUBSTRING(L.PROCLIC FROM 1 FOR 6) AS NUMEROLIC, F.CODAJUSTE, F.NLICITACAO, F.INSTRUMENTO, F.NEMPG_ANT, "
           "F.ANO_EMPENHO_ANT, F.CONTRATO_ANT, F.ENVIOU_TCE_CADOBRA, F.DTENVIO_TCE_CADOBRA, L.PROCLIC, O.EMPRESA, "
           "O.ANO, O.SEQUENCIAL, O.DESCRICAO, CAST(" +
           NomeInstrumento("F") +
           " AS VARCHAR(8)) AS NOMEINSTR, "
           "CAST(CASE F.INSTRUMENTO WHEN 'C' THEN (SELECT FIRST 1 K.CODIGO FROM CONTRATOS K WHERE K.AJUSTE_AUDESP = "
           "F.CODAJUSTE) WHEN 'E' THEN (SELECT FIRST 1 X.NEMPG FROM DESPES X WHERE X.AJUSTE_AUDESP = F.CODAJUSTE) END "
           "AS VARCHAR(20)) AS NUMINSTRUMENTO, F.LOTEENVIO_TCE_CADOBRA, "
           "CASE WHEN O.DATAINI IS NOT NULL THEN " +
           MaisDezDiasUteis("O.DATAINI") +
           " END AS DTPREVISAO_ENVIO"
           " FROM AJUSTE_AUDESP F JOIN CADLICITACAO L ON L.NLICITACAO = F.NLICITACAO" +
           juncoes +
           " WHERE L.ENVIOU_TCE = 'S' AND O.EMPRESA = F.EMPRESA AND F.ENVIOU = 'S'"
           " AND (CAST(F.NUMAJUSTE AS VARCHAR(20)) STARTING WITH :ANO OR EXTRACT(YEAR FROM O.DTEMISSOS) = :EXERCICIO"
           " OR EXTRACT(YEAR FROM O.DTLICENCA) = :EXERCICIO OR CAST(F.NUMAJUSTE AS VARCHAR(20)) STARTING WITH "
           ":ANOLAYOUT)";
}

// Lists the bids whose COMP is neither blank nor 0, 1 or 2, so the first three state names of the
// CASE do not occur in the result. The names ANULADA, DESERTA, FRACASSADA and REVOGADA are the
// ones PrevisaoEnvio compares with; the query returns what that forecast reads but no forecast
// date. The sort is by position, 4 being ANO and 5 NUMERO, so a column inserted before them
// changes the order of the list.
const std::string ConsultaLicitacao =
    "SELECT A.NLICITACAO, A.ENVIOU_TCE, A.DTENVIO_TCE, SUBSTRING(L.PROCLIC FROM 8 FOR 2) AS ANO, "
    "SUBSTRING(L.PROCLIC FROM 1 FOR 6) AS NUMERO, L.NUMLIC, L.PROCESSO, L.PROCESSO_ANO, L.EMPRESA, L.PROCLIC, "
    "L.LICIT, L.NUMPRO, L.DISCR, L.DTREAL, L.HORREAL, L.DATAE, L.HORABE, L.DTADJ, L.DTHOM, L.DTENC, L.HORENC, "
    "L.COMP, L.HOUVEPUBLIC_RATIF_TCE, L.DTRATIF_PUBLIC_TCE, L.CONTROLE_ATA_RP, L.ARTIGO_INCISO, L.CODTCE, "
    "A.LOTEENVIO_TCE, (SELECT FIRST 1 R.DTPRAZO FROM REGPRECO R WHERE R.NUMLIC = L.NUMLIC AND R.ULTIMA = 'S') "
    "AS DTPRAZO, CAST(TRIM(CASE L.COMP WHEN '0' THEN 'INICIADA' WHEN '1' THEN 'ABERTA' WHEN '2' THEN 'CLASSIFICADA' "
    "WHEN '3' THEN 'ENCERRADA' WHEN '4' THEN 'ANULADA' WHEN '5' THEN 'DESERTA' WHEN '6' THEN 'FRACASSADA' "
    "WHEN '7' THEN 'REVOGADA' ELSE '' END) AS VARCHAR(12)) AS SITUACAO, "
    "CAST(CASE WHEN L.REGISTROPRECO = 'S' THEN 'Sim' ELSE 'Não' END AS VARCHAR(3)) AS REGPRECO, "
    "CAST(CASE WHEN L.CHAMADAPUB = 'S' THEN 'Sim' ELSE 'Não' END AS VARCHAR(3)) AS DESC_CHAMADAPUB, "
    "CAST(CASE WHEN L.CARONA = 'S' THEN 'Sim' ELSE 'Não' END AS VARCHAR(3)) AS DESC_CARONA, "
    "L.NOME_ORGAO_CARONA_RP, L.DTAUTORIZA_CARONA_RP, L.LIBERACOMPRA, "
    "CAST(TRIM(CASE WHEN UPPER(L.DISCR7) CONTAINING 'GLOBAL' AND NOT EXISTS (SELECT 1 FROM CADPROLIC I WHERE "
    "I.NUMLIC = L.NUMLIC AND I.LOTELIC IS NULL) THEN 'LOTE' WHEN UPPER(L.DISCR7) CONTAINING 'GLOBAL' THEN 'GLOBAL' "
    "ELSE 'ITEM' END) AS VARCHAR(6)) AS TIPOLIC, A.CADLIC, COALESCE(L.VALOR, 0) AS VALORCOT, "
    "COALESCE(L.VALOR1, 0) AS VALORLIC, L.REGISTROPRECO, L.CHAMADAPUB, L.CARONA, L.MODLIC, A.CODMOD, A.ANOMOD, "
    "A.MASCMOD, M.DESCMODLEI, M.DESCMOD, M.SIGLAMOD, M.MASCMOD AS MASCMODLIC, L.VALOR, L.VALOR1, "
    "L.GERA_CONTRATO_TCE, (SELECT MIN(K.DTASSI) FROM CONTRATOS K WHERE K.NUMLIC = A.NLICITACAO) AS "
    "DTASSI_PRIMEIRO_CONTRATO, (SELECT MIN(E.DATAE) FROM DESPES E WHERE E.NUMLIC = A.NLICITACAO) AS "
    "DTASSI_PRIMEIRO_EMPENHO, (SELECT MAX(P.DTPUB) FROM PUBLICLIC P WHERE P.NUMLIC = L.NUMLIC) AS DTPUB_ULTIMA_LIC"
    " FROM CADLICITACAO A"
    " JOIN CADLIC L ON L.NUMLIC = A.NUMLIC"
    " LEFT JOIN MODLICANO MA ON MA.CODMOD = A.CODMOD AND MA.EMPRESA = A.EMPRESA AND MA.ANOMOD = A.ANOMOD"
    " LEFT JOIN MODLIC M ON M.CODMOD = MA.CODMOD"
    " WHERE TRIM(COALESCE(L.COMP, '')) NOT IN ('', '0', '1', '2') AND L.CODTCE IS NOT NULL"
    " AND A.CODTCE IS NOT NULL AND COALESCE(L.ALIENACAO_BENS, 'N') = 'N'"
    " ORDER BY 4 DESC, 5 DESC";

// Lists contract and commitment Ajustes together and looks up number, value and start date by
// INSTRUMENTO. A commitment 123 of 2024 without ANO_RESTO shows as 123/2024; an ANO_RESTO takes
// the place of the year. The EXISTS tests leave out an Ajuste that no contract and no commitment
// refers to. The year is tested as a prefix of NUMAJUSTE, either :ANO or :ANOLAYOUT.
const std::string ConsultaAjuste =
    "SELECT A.CODAJUSTE, A.NUMAJUSTE, A.LOTEENVIO_TCE, (SELECT FIRST 1 C.PROCLIC FROM CADLICITACAO C WHERE "
    "C.NLICITACAO = A.NLICITACAO) AS PROCLIC, A.EMPRESA, CAST(" +
    NomeInstrumento("A") +
    " AS VARCHAR(8)) AS NOMEINSTR, "
    "CAST(CASE A.INSTRUMENTO WHEN 'C' THEN (SELECT FIRST 1 K.CODIGO FROM CONTRATOS K WHERE K.AJUSTE_AUDESP = "
    "A.CODAJUSTE) WHEN 'E' THEN (SELECT FIRST 1 TRIM(E.NEMPG) || '/' || COALESCE(E.ANO_RESTO, "
    "CAST(EXTRACT(YEAR FROM E.DATAE) AS VARCHAR(4))) FROM DESPES E WHERE E.AJUSTE_AUDESP = A.CODAJUSTE) END "
    "AS VARCHAR(20)) AS NUMINSTRUMENTO, A.DTENVIO, A.ENVIOU, "
    "CAST(CASE A.INSTRUMENTO WHEN 'C' THEN (SELECT FIRST 1 K.VALCON FROM CONTRATOS K WHERE K.AJUSTE_AUDESP = "
    "A.CODAJUSTE) WHEN 'E' THEN (SELECT FIRST 1 E.VADEM FROM DESPES E WHERE E.AJUSTE_AUDESP = A.CODAJUSTE) END "
    "AS NUMERIC(14,2)) AS VALOR, "
    "CASE A.INSTRUMENTO WHEN 'C' THEN " +
    MaisDezDiasUteis("(SELECT FIRST 1 K.DTASSI FROM CONTRATOS K WHERE K.AJUSTE_AUDESP = A.CODAJUSTE)") +
    " WHEN 'E' THEN " + MaisDezDiasUteis("(SELECT FIRST 1 E.DATAE FROM DESPES E WHERE E.AJUSTE_AUDESP = A.CODAJUSTE)") +
    " END AS DTPREVISAO_ENVIO"
    " FROM AJUSTE_AUDESP A"
    " WHERE (EXISTS (SELECT 1 FROM CONTRATOS K WHERE K.AJUSTE_AUDESP = A.CODAJUSTE)"
    " OR EXISTS (SELECT 1 FROM DESPES E WHERE E.AJUSTE_AUDESP = A.CODAJUSTE))"
    " AND (CAST(A.NUMAJUSTE AS VARCHAR(20)) STARTING WITH :ANO"
    " OR CAST(A.NUMAJUSTE AS VARCHAR(20)) STARTING WITH :ANOLAYOUT)"
    " ORDER BY A.CODAJUSTE DESC";

// Lists the commitments that are sent on their own: under a contract whose Ajuste was sent, with
// no Ajuste of their own and not already sent inside an Ajuste (C) or an amendment (A). The
// COALESCE to 'X' is needed because NULL NOT IN (...) is not true and would drop commitments
// without a type. One that belongs to an amendment, shown by a filled TERMO, waits until that
// amendment has been sent.
const std::string ConsultaEmpenho =
    "SELECT CASE WHEN F.INSTRUMENTO = 'C' THEN E.AJUSTE_AUDESP ELSE A.AJUSTE_AUDESP END AS AJUSTE_AUDESP, "
    "F.NUMAJUSTE, A.LOTEENVIO_TCE, A.PKEMP, A.NEMPG, B.EMPRESA, A.PROCLIC, A.CONTRATO, F.CODAJUSTE, "
    "D.NOME AS NOMEFOR, A.ENVIO_TIPO_TCE, A.DTENVIO_TCE, A.ENVIOU_TCE, CAST(A.VADEM AS NUMERIC(14,2)) AS VALOR, " +
    MaisDezDiasUteis("A.DATAE") +
    " AS DTPREVISAO_ENVIO"
    " FROM DESPES A"
    " JOIN DESDIS B ON B.FICHA = A.FICHA"
    " JOIN CADLICITACAO C ON C.NLICITACAO = A.NUMLIC"
    " JOIN DESFOR D ON D.CODIF = A.CODIF"
    " JOIN CONTRATOS E ON E.CODIGO = A.CONTRATO"
    " JOIN AJUSTE_AUDESP F ON F.CODAJUSTE = E.AJUSTE_AUDESP"
    " JOIN CADLIC G ON G.NUMLIC = C.NUMLIC"
    " WHERE B.EXTRA = 'N' AND COALESCE(C.GERA_CONTRATO_TCE, 'S') <> 'N' AND A.VADEM > 0 AND F.EMPRESA = B.EMPRESA"
    " AND CAST(A.VADEM - COALESCE(A.ANULA, 0) AS NUMERIC(14,2)) > 0 AND COALESCE(A.REFORCO, 'N') <> 'S'"
    " AND A.AJUSTE_AUDESP IS NULL AND F.ENVIOU = 'S' AND C.ENVIOU_TCE = 'S'"
    " AND COALESCE(A.ENVIO_TIPO_TCE, 'X') NOT IN ('C', 'A')"
    " AND (COALESCE(TRIM(A.TERMO), '') = '' OR EXISTS (SELECT 1 FROM CONTRATOSADITAMENTO T WHERE"
    " T.CONTRATO = A.CONTRATO AND T.TERMO = A.TERMO AND T.ENVIOU_TCE = 'S'))"
    " ORDER BY A.NEMPG";

// An amendment appears once its bid and its Ajuste were sent, and only in the year of its DTLAN.
// The Ajuste is joined by its code and by the bid, so one that belongs to another bid than the
// contract's does not match. The query sets no order.
const std::string ConsultaAditivo =
    "SELECT A.CODIGO, A.CONTRATO, A.TERMO, B.EMPRESA, C.PROCLIC, C.NUMLIC, B.AJUSTE_AUDESP, D.NUMAJUSTE, "
    "A.LOTEENVIO_TCE, A.ENVIOU_TCE, A.DTENVIO_TCE, A.DTLAN, CAST(A.DTLAN AS DATE) AS DTAJUSTE, " +
    MaisDezDiasUteis("A.DTLAN") +
    " AS DTPREVISAO_ENVIO"
    " FROM CONTRATOSADITAMENTO A"
    " JOIN CONTRATOS B ON B.CODIGO = A.CONTRATO"
    " JOIN CADLICITACAO C ON C.NLICITACAO = B.NUMLIC"
    " JOIN AJUSTE_AUDESP D ON D.CODAJUSTE = B.AJUSTE_AUDESP AND D.NLICITACAO = B.NUMLIC"
    " JOIN CADLIC G ON G.NUMLIC = C.NUMLIC"
    " WHERE C.ENVIOU_TCE = 'S' AND B.EMPRESA = D.EMPRESA AND EXTRACT(YEAR FROM A.DTLAN) = :EXERCICIO"
    " AND D.ENVIOU = 'S'";

// UNION without ALL merges equal rows: two commitments of one Ajuste that point to the same works
// show as one line. The sort goes by position, where 3 is ANOLIC, 12 DTENVIO_TCE_CADOBRA, 13
// PROCLIC and 14 EMPRESA, so a change to the columns of SelecaoObra has to be followed here.
const std::string ConsultaObra =
    SelecaoObra("C.AJUSTE_AUDESP", " JOIN CONTRATOS C ON C.AJUSTE_AUDESP = F.CODAJUSTE JOIN CONTRATOS_OBRA D ON "
                                   "D.CONTRATO = C.CODIGO JOIN CADOBRA O ON O.SEQUENCIAL = D.CODOBRA") +
    " UNION " +
    SelecaoObra("E.AJUSTE_AUDESP", " JOIN DESPES E ON E.AJUSTE_AUDESP = F.CODAJUSTE JOIN CADOBRA O ON "
                                   "O.SEQUENCIAL = E.CODOBRA") +
    " ORDER BY 1 DESC, 2 DESC, 3, 12, 13, 14";

const std::string ConsultaExec =
    "SELECT DISTINCT CASE WHEN B.INSTRUMENTO = 'C' THEN D.AJUSTE_AUDESP ELSE E.AJUSTE_AUDESP END AS AJUSTE_AUDESP, "
    "B.NUMAJUSTE, A.LOTEENVIO_TCE, A.ID, B.NLICITACAO, C.PROCLIC, C.EMPRESA, "
    "CAST(TRIM(CASE WHEN B.INSTRUMENTO = 'C' THEN 'CONTRATO' ELSE 'EMPENHO' END) AS VARCHAR(10)) AS INSTRUMENTO, "
    "CAST(TRIM(CASE A.SITUACAO WHEN '1' THEN '01 - Em Execução' WHEN '2' THEN '02 - Suspenso (Paralisado)' "
    "WHEN '3' THEN '03 - Encerrado - Cumprimento Integral' WHEN '4' THEN '04 - Encerrado - Rescisão com imposição "
    "de sanção' WHEN '5' THEN '05 - Encerrado - Rescisão sem imposição de sanção' WHEN '6' THEN "
    "'06 - Encerrado - Anulado' END) AS VARCHAR(50)) AS SITUACAO, A.NUMEROMEDICAO, "
    "UPPER(CASE WHEN B.INSTRUMENTO = 'E' THEN (SELECT FIRST 1 R.NOME FROM DESPES X JOIN DESFOR R ON R.CODIF = "
    "X.CODIF WHERE X.AJUSTE_AUDESP = A.CODAJUSTE) ELSE (SELECT FIRST 1 R.NOME FROM CONTRATOS X JOIN DESFOR R ON "
    "R.CODIF = X.CODIF WHERE X.AJUSTE_AUDESP = A.CODAJUSTE) END) AS FORNECEDOR, A.HOUVEMEDICAO, "
    "CAST(CASE WHEN B.INSTRUMENTO = 'E' THEN COALESCE(B.NEMPG_ANT, E.NEMPG) ELSE COALESCE(B.CONTRATO_ANT, D.CODIGO) "
    "END AS VARCHAR(20)) AS NUMINSTRUMENTO, "
    "CAST(CASE WHEN B.INSTRUMENTO = 'E' THEN COALESCE(B.ANO_EMPENHO_ANT, E.ANO_RESTO, "
    "CAST(EXTRACT(YEAR FROM E.DATAE) AS VARCHAR(4))) ELSE D.ANO END AS VARCHAR(4)) AS ANOINSTRUMENTO, "
    "CAST(COALESCE((SELECT SUM(V.VADEM - COALESCE(V.ANULA, 0)) FROM VIEWLIQ V JOIN DESPES X ON X.PKEMP = V.PKEMP "
    "WHERE V.AJUSTEEXEC = A.ID AND X.ENVIOU_TCE = 'S' AND CAST(V.VADEM AS NUMERIC(14,2)) > 0), 0) "
    "AS NUMERIC(14,2)) AS TOTLIQ, A.ENVIOU_TCE, A.DTENVIO_TCE, "
    "CASE WHEN COALESCE(A.ENVIOU_TCE, 'N') <> 'S' THEN " +
    MaisDezDiasUteis("CASE WHEN A.INEXECUCAOCONTRATO IN ('S', 'P') THEN A.ABERTPROCADM "
                     "WHEN A.HOUVEMEDICAO = 'S' AND EXISTS (SELECT 1 FROM VIEWLIQ V WHERE V.AJUSTEEXEC = A.ID) "
                     "THEN (SELECT MAX(V.DATAE) FROM VIEWLIQ V WHERE V.AJUSTEEXEC = A.ID) "
                     "WHEN A.HOUVEMEDICAO = 'S' THEN A.DATAMEDICAO END") +
    " END AS DTPREVISAO_ENVIO"
    " FROM AJUSTE_AUDESP_EXECUCAO A"
    " JOIN AJUSTE_AUDESP B ON B.CODAJUSTE = A.CODAJUSTE"
    " JOIN CADLICITACAO C ON C.NLICITACAO = B.NLICITACAO"
    " LEFT JOIN CONTRATOS D ON D.AJUSTE_AUDESP = B.CODAJUSTE"
    " LEFT JOIN DESPES E ON E.AJUSTE_AUDESP = B.CODAJUSTE"
    " JOIN CADLIC G ON G.NUMLIC = C.NUMLIC"
    " WHERE C.ENVIOU_TCE = 'S' AND B.ENVIOU = 'S' AND A.ID_ANT IS NULL AND C.EMPRESA = B.EMPRESA"
    " AND C.EMPRESA = :EMPRESA";

// A bid without the flag counts as 'S'. This condition and the next are exact opposites, so a bid
// satisfies one of them and never both.
const std::string GeraContratoSim = "COALESCE(C.GERA_CONTRATO_TCE, 'S') <> 'N'";
const std::string GeraContratoNao = "COALESCE(C.GERA_CONTRATO_TCE, 'S') = 'N'";

// The contract condition goes with the way through the contract and the other with the
// commitment's own Ajuste, so an invoice of the list comes by one way only. These file-level texts
// are built from top to bottom, so this one must stay below the pieces it uses.
const std::string ConsultaDocFiscal =
    SelecoesDocFiscal(CondicoesDocFiscal(GeraContratoSim), CondicoesDocFiscal(GeraContratoNao));

// Payments are split by a test for 'S', invoices by a test for 'N'. Both give the same split for
// S, N and an empty flag, and differ only if the column holds something else.
const std::string PagaContrato = "COALESCE(C.GERA_CONTRATO_TCE, 'S') = 'S'";
const std::string PagaEmpenho = "COALESCE(C.GERA_CONTRATO_TCE, 'S') <> 'S'";

// Combines the same four cases as the invoice list: notes and other documents, by either way.
// UNION ALL again keeps each line.
const std::string ConsultaPag = SelecaoPagamento(Nota, PeloContrato, PagaContrato) + " UNION ALL " +
                                SelecaoPagamento(OutroDocumento, PeloContrato, PagaContrato) + " UNION ALL " +
                                SelecaoPagamento(Nota, PeloEmpenho, PagaEmpenho) + " UNION ALL " +
                                SelecaoPagamento(OutroDocumento, PeloEmpenho, PagaEmpenho);

// The commitments the commitment list selects: neither with an Ajuste of their own nor sent inside
// an Ajuste or an amendment.
const std::string EmpenhoDaLista = "D.AJUSTE_AUDESP IS NULL AND COALESCE(D.ENVIO_TIPO_TCE, 'X') NOT IN ('C', 'A')";

// The liquidations that carried an invoice of the lot.
const std::string LiquidacaoDoLote =
    "V.LOTEENVIO_TCE = :LOTE AND (EXISTS (SELECT 1 FROM NOTA N WHERE N.PKEMP = V.PKEMP AND N.NUMSUB = V.NUMSUB AND "
    "N.LOTEENVIO_TCE = :LOTE) OR EXISTS (SELECT 1 FROM VIEWLIQ_DOCFISCAL N WHERE N.PKEMP = V.PKEMP AND "
    "N.NUMSUB = V.NUMSUB AND N.LOTEENVIO_TCE = :LOTE))";

// The sending-choice field of every panel and the fields most kinds share.
std::vector<CampoPesquisa> Campos(std::initializer_list<CampoPesquisa> campos) { return campos; }
// Lower end of a date range, with DataAte as the upper end. The parameter is the name of the
// panel's field and the column is one of the list. The default caption suits a sending date; the
// payment panel passes its own to use the pair for DTPAGO.
CampoPesquisa DataDe(std::string parametro, std::string coluna, std::string rotulo = "Data de Envio inicial")
{
    return {std::move(parametro), std::move(rotulo), R::Data, C::NoMinimo, std::move(coluna)};
}
CampoPesquisa DataAte(std::string parametro, std::string coluna, std::string rotulo = "Data de Envio final")
{
    return {std::move(parametro), std::move(rotulo), R::Data, C::NoMaximo, std::move(coluna)};
}
// The lot is compared as a whole number, not as text. The works panel passes
// LOTEENVIO_TCE_CADOBRA; the other panels take the default column.
CampoPesquisa Lote(std::string parametro, std::string coluna = "LOTEENVIO_TCE")
{
    return {std::move(parametro), "Lote de Geração", R::Simples, C::Inteiro, std::move(coluna)};
}
// The parameter name is fixed here and in PrevisaoAte, so a panel can hold one such pair. The rule
// is R::Previsao where the sending dates have R::Data.
CampoPesquisa PrevisaoDe(std::string coluna = "DTPREVISAO_ENVIO")
{
    return {"DtPrevisaoEnvioDe", "Previsão de Envio inicial", R::Previsao, C::NoMinimo, std::move(coluna)};
}
CampoPesquisa PrevisaoAte(std::string coluna = "DTPREVISAO_ENVIO")
{
    return {"DtPrevisaoEnvioAte", "Previsão de Envio final", R::Previsao, C::NoMaximo, std::move(coluna)};
}

// Fills the entries by index, and the index must equal the numeric value of the entry's
// TipoSelecao, because Declaracao looks entries up by that value. A new kind therefore needs its
// enum value, the array size and its block here changed together. A field that a block does not
// set keeps what DeclaracaoSelecao gives it.
std::array<DeclaracaoSelecao, QuantidadeTiposSelecao> Monta()
{
    std::array<DeclaracaoSelecao, QuantidadeTiposSelecao> d;

    // A bid keeps its sending state twice, in CADLICITACAO and in CADLIC. The declared table is
    // the first, so each operation below brings an extra command that carries the same change to
    // the second.
    DeclaracaoSelecao& lic = d[0];
    lic.tipo = TipoSelecao::Licitacao;
    lic.lista = "CdsLic";
    lic.tabela = "CADLICITACAO";
    lic.colunaEstado = "ENVIOU_TCE";
    lic.colunaData = "DTENVIO_TCE";
    lic.colunaLote = "LOTEENVIO_TCE";
    lic.chave = {"NLICITACAO"};
    // Covers the columns that marcacao and desbloqueio write, CADLIC included. The other kinds
    // keep the same rule, so a column added to one of those lists belongs here too.
    lic.gravaveis = {"ENVIOU_TCE", "DTENVIO_TCE", "LOTEENVIO_TCE", "CADLIC"};
    // Both commands take the new state from :ESTADO and work by NUMLIC, whereas the row's key is
    // NLICITACAO. The first thus reaches every CADLICITACAO row of that NUMLIC, and the second
    // keeps CADLIC in step with it.
    lic.aposAlternar = {
        {"UPDATE CADLICITACAO SET CADLIC = 'S', ENVIOU_TCE = :ESTADO WHERE NUMLIC = :NUMLIC", {"NUMLIC"}},
        {"UPDATE CADLIC SET ENVIOTCE = :ESTADO WHERE NUMLIC = :NUMLIC", {"NUMLIC"}}};
    lic.consulta = ConsultaLicitacao;
    lic.mensagemJaEnviado = "Licitação já Enviada ao TCE!!!";
    lic.colunaJaEnviado = "ENVIOU_TCE";
    // MAX gives NULL while no row has a lot yet, so the first lot of a table starts from NULL
    // rather than from 0. The other kinds read their highest lot in the same way.
    lic.maiorLote = "SELECT MAX(LOTEENVIO_TCE) FROM CADLICITACAO";
    // Writes state, date and lot to CADLIC, which marcacao does not touch. Both must receive the
    // same lot, since the release of a lot looks for its number in each table separately.
    lic.antesDeMarcar = {{"UPDATE CADLIC SET ENVIOTCE = 'S', DTENVIO_TCE = :HOJE, LOTEENVIO_TCE = :LOTE "
                          "WHERE NUMLIC = :NUMLIC",
                          {"NUMLIC"}}};
    // CADLIC takes 'S' when a bid is marked and again when it is released, so it must not be read
    // as the sent state; ENVIOU_TCE holds that.
    lic.marcacao = {{"ENVIOU_TCE", V::Enviado},
                    {"DTENVIO_TCE", V::Hoje},
                    {"LOTEENVIO_TCE", V::Lote},
                    {"CADLIC", V::Enviado, "NUMLIC"}};
    lic.mensagemNaoEnviado = "Licitação não Enviada ao TCE!!!";
    // The query returns a row only when something stands in the way, here a sent Ajuste of the
    // bid, and the text beside it is the refusal. The Ajustes have to be released before their
    // bid.
    lic.verificacoes = {{"SELECT FIRST 1 1 FROM AJUSTE_AUDESP J WHERE J.NLICITACAO = :NLICITACAO AND J.ENVIOU = 'S'",
                         Recusa + "Existem Ajustes - Contrato/Empenho enviados ao TCE!!!"}};
    lic.contaLote = "SELECT COUNT(*) FROM CADLICITACAO WHERE LOTEENVIO_TCE = :LOTE";
    // The same check for a whole lot. It selects PROCLIC instead of the constant 1, so that the
    // refusal can tell which process holds the lot back.
    lic.verificacoesLote = {{"SELECT FIRST 1 C.PROCLIC FROM CADLICITACAO C JOIN AJUSTE_AUDESP J ON "
                             "J.NLICITACAO = C.NLICITACAO WHERE C.LOTEENVIO_TCE = :LOTE AND J.ENVIOU = 'S'",
                             Recusa + "Existem Ajustes - Contrato/Empenho enviados ao TCE!!!",
                             DetalheVerificacao::ProcessoLicitatorio}};
    // Each table is cleared by its own lot column, so neither update depends on the other.
    // CADLICITACAO keeps CADLIC at 'S', as in the release of a single bid.
    lic.comandosLote = {{"UPDATE CADLICITACAO SET CADLIC = 'S', ENVIOU_TCE = NULL, DTENVIO_TCE = NULL, "
                         "LOTEENVIO_TCE = NULL WHERE LOTEENVIO_TCE = :LOTE"},
                        {"UPDATE CADLIC SET ENVIOTCE = NULL, DTENVIO_TCE = NULL, LOTEENVIO_TCE = NULL "
                         "WHERE LOTEENVIO_TCE = :LOTE"}};
    lic.desbloqueio = {{"ENVIOU_TCE", V::Nulo},
                       {"DTENVIO_TCE", V::Nulo},
                       {"LOTEENVIO_TCE", V::Nulo},
                       {"CADLIC", V::Enviado, "NUMLIC"}};
    // Releases the CADLIC side of one bid. It names NUMLIC because that column is not part of the
    // key; the comandosUnicos of the other kinds name no column and use only those of their chave.
    lic.comandosUnicos = {{"UPDATE CADLIC SET ENVIOTCE = NULL, DTENVIO_TCE = NULL, LOTEENVIO_TCE = NULL "
                           "WHERE NUMLIC = :NUMLIC",
                           {"NUMLIC"}}};
    lic.meioPerguntaLote = " processos licitatórios do Lote de Geração Número ";
    lic.aberturaPerguntaUnica = "Deseja desbloquear apenas o processo licitatório ";
    lic.identificacao = {"PROCLIC"};
    // The three tick boxes test the raw columns REGISTROPRECO, CHAMADAPUB and CARONA, which hold
    // S, and not the Sim or Não texts that the query also returns. In the same way the state is
    // searched through COMP and not through its name. The forecast fields use DTPREVISAO_AUX,
    // where the other kinds use DTPREVISAO_ENVIO from their query.
    lic.pesquisa = Campos({
        {"CkRegPrecoChecked", "Registro de Preço", R::Marca, C::MarcadoS, "REGISTROPRECO"},
        {"CkChamamentoChecked", "Chamamento Público", R::Marca, C::MarcadoS, "CHAMADAPUB"},
        {"CkCaronaChecked", "Carona", R::Marca, C::MarcadoS, "CARONA"},
        {"CodTCE", "Código TCE", R::Simples, C::IgualAparado, "CODTCE"},
        DataDe("DtEnvioDe", "DTENVIO_TCE"),
        DataAte("DtEnvioAte", "DTENVIO_TCE"),
        PrevisaoDe("DTPREVISAO_AUX"),
        PrevisaoAte("DTPREVISAO_AUX"),
        {"Licitacao", "Processo Licitatório", R::Mascara, C::Igual, "PROCLIC"},
        {"Ano", "Ano", R::Simples, C::AnoDoProcesso, "ANO"},
        {"AnoMod", "Ano da Modalidade", R::Simples, C::IgualAparado, "ANOMOD"},
        {"CodMod", "Código da Modalidade", R::Simples, C::IgualAparado, "CODMOD"},
        {"DescModalidade", "Modalidade", R::Simples, C::ContemMinusculas, "DESCMOD"},
        {"NroModalidade", "Número da Modalidade", R::Simples, C::IgualAparado, "NUMPRO"},
        {"MascMod", "Máscara da Modalidade", R::Simples, C::ContemMinusculas, "MASCMOD"},
        {"NumRP", "Número da Ata de Registro de Preço", R::Simples, C::Igual, "CONTROLE_ATA_RP"},
        {"ValorCotDe", "Valor Cotado inicial", R::Valor, C::NoMinimo, "VALORCOT"},
        {"ValorCotAte", "Valor Cotado final", R::Valor, C::NoMaximo, "VALORCOT"},
        {"ValorLicDe", "Valor Licitado inicial", R::Valor, C::NoMinimo, "VALORLIC"},
        {"ValorLicAte", "Valor Licitado final", R::Valor, C::NoMaximo, "VALORLIC"},
        {"ProcAdm", "Processo Administrativo", R::Simples, C::Igual, "PROCESSO"},
        {"ProcAno", "Ano do Processo Administrativo", R::Simples, C::IgualAparado, "PROCESSO_ANO"},
        {"Desc", "Descrição", R::Simples, C::ContemMinusculas, "DISCR"},
        Lote("LoteEnvioTCE"),
        {"Situacao", "Situação", R::Simples, C::Situacao, "COMP"},
    });

    // One kind covers both instruments, contract and commitment. The state and date columns are
    // called ENVIOU and DTENVIO in this table, without the suffix used by most of the others.
    DeclaracaoSelecao& aj = d[1];
    aj.tipo = TipoSelecao::Ajuste;
    aj.lista = "CdsAjuste";
    aj.tabela = "AJUSTE_AUDESP";
    aj.colunaEstado = "ENVIOU";
    aj.colunaData = "DTENVIO";
    aj.colunaLote = "LOTEENVIO_TCE";
    aj.chave = {"CODAJUSTE"};
    aj.gravaveis = {"ENVIOU", "DTENVIO", "LOTEENVIO_TCE"};
    aj.consulta = ConsultaAjuste;
    aj.mensagemJaEnviado = "Ajuste de Contrato/Empenho já Enviado ao TCE!!!";
    aj.colunaJaEnviado = "ENVIOU";
    aj.maiorLote = "SELECT MAX(LOTEENVIO_TCE) FROM AJUSTE_AUDESP";
    aj.marcacao = {{"ENVIOU", V::Enviado}, {"DTENVIO", V::Hoje}, {"LOTEENVIO_TCE", V::Lote}};
    aj.mensagemNaoEnviado = "Ajuste não Enviado ao TCE!!!";
    // First half of a query that finds the sent liquidations of an Ajuste. It is not complete by
    // itself: the filter below uses the alias J, so each use has to put a join that defines J
    // between the two halves.
    const std::string liquidacoesEnviadas =
        "SELECT D.NEMPG, V.NUMSUB FROM VIEWLIQ V JOIN DESPES D ON D.PKEMP = V.PKEMP JOIN DESDIS S ON "
        "S.FICHA = D.FICHA JOIN CADLICITACAO C ON C.NLICITACAO = D.NUMLIC JOIN AJUSTE_AUDESP_EXECUCAO X ON "
        "X.ID = V.AJUSTEEXEC";
    // A liquidation counts only when its commitment, bid, Ajuste and execution were sent too. The
    // order by commitment and number fixes the order in which they are read for the message.
    const std::string liquidacoesFiltro =
        " WHERE V.ENVIOU_TCE = 'S' AND D.ENVIOU_TCE = 'S' AND J.CODAJUSTE = :CODAJUSTE AND J.ENVIOU = 'S' AND "
        "C.ENVIOU_TCE = 'S' AND X.ENVIOU_TCE = 'S' ORDER BY D.NEMPG, V.NUMSUB";
    // Ends in a line break because the liquidations found are told after it.
    const std::string liquidacoes = Recusa + "Existem Liquidações enviadas ao TCE!!!\n";
    // Four things hold an Ajuste back: a sent amendment, sent liquidations reached through the
    // contract or through the commitment's own Ajuste, and a commitment sent on its own. The last
    // test lets type C pass, since those commitments went out inside the Ajuste and are released
    // with it. A sent commitment without a type is read as 'A' and does block.
    aj.verificacoes = {
        {"SELECT FIRST 1 1 FROM CONTRATOSADITAMENTO T JOIN CONTRATOS K ON K.CODIGO = T.CONTRATO WHERE "
         "K.AJUSTE_AUDESP = :CODAJUSTE AND K.EMPRESA = :EMPRESA AND T.ENVIOU_TCE = 'S'",
         Recusa + "Existem Aditamentos enviados ao TCE!!!"},
        {liquidacoesEnviadas +
             " JOIN CONTRATOS K ON K.CODIGO = D.CONTRATO JOIN AJUSTE_AUDESP J ON "
             "J.CODAJUSTE = K.AJUSTE_AUDESP" +
             liquidacoesFiltro,
         liquidacoes, DetalheVerificacao::Liquidacoes},
        {liquidacoesEnviadas + " JOIN AJUSTE_AUDESP J ON J.CODAJUSTE = D.AJUSTE_AUDESP" + liquidacoesFiltro,
         liquidacoes, DetalheVerificacao::Liquidacoes},
        {"SELECT FIRST 1 1 FROM DESPES D JOIN DESDIS S ON S.FICHA = D.FICHA JOIN CONTRATOS K ON "
         "K.CODIGO = D.CONTRATO WHERE K.AJUSTE_AUDESP = :CODAJUSTE AND D.ENVIOU_TCE = 'S' AND "
         "COALESCE(D.ENVIO_TIPO_TCE, 'A') <> 'C' AND S.EMPRESA = :EMPRESA",
         Recusa + "Existem Empenhos enviados ao TCE!!!"}};
    aj.contaLote = "SELECT COUNT(*) FROM AJUSTE_AUDESP WHERE LOTEENVIO_TCE = :LOTE";
    // Each commitment of the lot goes back by the instrument of its own Ajuste, before the lot of the
    // Ajustes is cleared.
    aj.comandosLote = {
        {"UPDATE DESPES D SET ENVIOU_TCE = 'N', DTENVIO_TCE = NULL, ENVIO_TIPO_TCE = NULL WHERE D.ENVIOU_TCE = 'S' "
         "AND D.LOTEENVIO_TCE = :LOTE AND ((D.ENVIO_TIPO_TCE = 'C' AND EXISTS (SELECT 1 FROM CONTRATOS K JOIN "
         "AJUSTE_AUDESP J ON J.CODAJUSTE = K.AJUSTE_AUDESP WHERE K.CODIGO = D.CONTRATO AND J.LOTEENVIO_TCE = :LOTE "
         "AND J.INSTRUMENTO = 'C')) OR (D.ENVIO_TIPO_TCE = 'E' AND EXISTS (SELECT 1 FROM AJUSTE_AUDESP J WHERE "
         "J.CODAJUSTE = D.AJUSTE_AUDESP AND J.LOTEENVIO_TCE = :LOTE AND J.INSTRUMENTO = 'E')))"},
        {"UPDATE AJUSTE_AUDESP SET ENVIOU = 'N', DTENVIO = NULL, LOTEENVIO_TCE = NULL WHERE LOTEENVIO_TCE = :LOTE"}};
    // The table's own columns go back to 'N' and NULL. The same values are written by the lot
    // command above, so an Ajuste looks alike whichever way it was released.
    aj.desbloqueio = {{"ENVIOU", V::NaoEnviado}, {"DTENVIO", V::Nulo}, {"LOTEENVIO_TCE", V::Nulo}};
    // Takes back the commitments that were sent inside this Ajuste: type C through its contract,
    // type E through their own AJUSTE_AUDESP. Commitments of another type are left as they are.
    // Without this step they would stay marked as sent although their Ajuste is not.
    aj.comandosUnicos = {
        {"UPDATE DESPES SET ENVIOU_TCE = 'N', DTENVIO_TCE = NULL, ENVIO_TIPO_TCE = NULL WHERE CONTRATO IN "
         "(SELECT K.CODIGO FROM CONTRATOS K WHERE K.AJUSTE_AUDESP = :CODAJUSTE) AND ENVIOU_TCE = 'S' AND "
         "ENVIO_TIPO_TCE = 'C'"},
        {"UPDATE DESPES SET ENVIOU_TCE = 'N', DTENVIO_TCE = NULL, ENVIO_TIPO_TCE = NULL WHERE AJUSTE_AUDESP = "
         ":CODAJUSTE AND ENVIOU_TCE = 'S' AND ENVIO_TIPO_TCE = 'E'"}};
    aj.meioPerguntaLote = " ajuste - contrato/empenho do Lote de Geração Número ";
    aj.aberturaPerguntaUnica = "Deseja desbloquear apenas o ajuste - contrato/empenho ";
    aj.identificacao = {"CODAJUSTE"};
    aj.pesquisa = Campos({
        {"Instrumento", "Instrumento", R::Simples, C::Igual, "NOMEINSTR"},
        {"ProcLic", "Processo Licitatório", R::Mascara, C::Igual, "PROCLIC"},
        {"Instrum", "Número do Instrumento", R::Mascara, C::Igual, "NUMINSTRUMENTO"},
        DataDe("dtEnvioDe", "DTENVIO"),
        DataAte("dtEnvioAte", "DTENVIO"),
        {"edCodAjuste", "Código do Ajuste", R::Simples, C::Igual, "NUMAJUSTE"},
        Lote("LoteEnvioAjuste"),
        PrevisaoDe(),
        PrevisaoAte(),
    });

    DeclaracaoSelecao& adt = d[2];
    adt.tipo = TipoSelecao::Aditivo;
    adt.lista = "CdsAditivo";
    adt.tabela = "CONTRATOSADITAMENTO";
    adt.colunaEstado = "ENVIOU_TCE";
    adt.colunaData = "DTENVIO_TCE";
    adt.colunaLote = "LOTEENVIO_TCE";
    // An amendment is identified by three columns. CONTRATO and TERMO are also what links it to
    // its commitments in the commands below.
    adt.chave = {"CODIGO", "CONTRATO", "TERMO"};
    adt.gravaveis = {"ENVIOU_TCE", "DTENVIO_TCE", "LOTEENVIO_TCE"};
    adt.consulta = ConsultaAditivo;
    adt.mensagemJaEnviado = "Aditamento já Enviado ao TCE!!!";
    adt.colunaJaEnviado = "ENVIOU_TCE";
    adt.maiorLote = "SELECT MAX(LOTEENVIO_TCE) FROM CONTRATOSADITAMENTO";
    // Marks the commitments of the amendment together with it. This has to run before the
    // amendment itself is marked, because one condition asks that it is still not sent; afterwards
    // the update would find nothing. Commitments already sent, annulled in full, or whose bid was
    // not sent are left alone.
    adt.antesDeMarcar = {
        {"UPDATE DESPES D SET ENVIOU_TCE = 'S', DTENVIO_TCE = :HOJE, LOTEENVIO_TCE = :LOTE WHERE "
         "D.CONTRATO = :CONTRATO AND D.TERMO = :TERMO AND COALESCE(D.ENVIOU_TCE, 'N') = 'N' AND EXISTS (SELECT 1 "
         "FROM CADLICITACAO C WHERE C.NLICITACAO = D.NUMLIC AND C.ENVIOU_TCE = 'S') AND EXISTS (SELECT 1 FROM "
         "CONTRATOSADITAMENTO T WHERE T.CONTRATO = D.CONTRATO AND T.TERMO = D.TERMO AND "
         "COALESCE(T.ENVIOU_TCE, 'N') = 'N') AND CAST(D.VADEM - COALESCE(D.ANULA, 0) AS NUMERIC(14,2)) > 0 AND "
         "EXISTS (SELECT 1 FROM DESDIS S WHERE S.FICHA = D.FICHA) AND EXISTS (SELECT 1 FROM CONTRATOS K JOIN "
         "AJUSTE_AUDESP J ON J.CODAJUSTE = K.AJUSTE_AUDESP WHERE K.CODIGO = D.CONTRATO)",
         {"CONTRATO", "TERMO"}}};
    adt.marcacao = {{"ENVIOU_TCE", V::Enviado}, {"DTENVIO_TCE", V::Hoje}, {"LOTEENVIO_TCE", V::Lote}};
    adt.mensagemNaoEnviado = "Termo Aditivo não Enviado ao TCE!!!";
    // Counts only amendments whose contract, bid and Ajuste all exist and agree on the bid, the
    // same joins that the list makes.
    adt.contaLote = "SELECT COUNT(*) FROM CONTRATOSADITAMENTO T JOIN CONTRATOS K ON K.CODIGO = T.CONTRATO JOIN "
                    "CADLICITACAO C ON C.NLICITACAO = K.NUMLIC JOIN AJUSTE_AUDESP J ON J.CODAJUSTE = "
                    "K.AJUSTE_AUDESP AND J.NLICITACAO = K.NUMLIC WHERE T.LOTEENVIO_TCE = :LOTE";
    // The commitments go first, because they are found through the lot of their amendment. Once
    // the second update has cleared that lot, the first would match nothing and its commitments
    // would stay marked as sent.
    adt.comandosLote = {
        {"UPDATE DESPES D SET ENVIOU_TCE = NULL, DTENVIO_TCE = NULL, LOTEENVIO_TCE = NULL WHERE "
         "D.LOTEENVIO_TCE = :LOTE AND D.ENVIO_TIPO_TCE = 'A' AND EXISTS (SELECT 1 FROM CONTRATOSADITAMENTO T "
         "WHERE T.CONTRATO = D.CONTRATO AND T.TERMO = D.TERMO AND T.LOTEENVIO_TCE = :LOTE)"},
        {"UPDATE CONTRATOSADITAMENTO SET ENVIOU_TCE = NULL, DTENVIO_TCE = NULL, LOTEENVIO_TCE = NULL WHERE "
         "LOTEENVIO_TCE = :LOTE"}};
    // A single release writes 'N' where the lot command writes NULL. The commitment update in
    // antesDeMarcar reads both as not sent, through its COALESCE.
    adt.desbloqueio = {{"ENVIOU_TCE", V::NaoEnviado}, {"DTENVIO_TCE", V::Nulo}, {"LOTEENVIO_TCE", V::Nulo}};
    adt.comandosUnicos = {{"UPDATE DESPES SET ENVIOU_TCE = 'N', DTENVIO_TCE = NULL, ENVIO_TIPO_TCE = NULL, "
                           "LOTEENVIO_TCE = NULL WHERE CONTRATO = :CONTRATO AND TERMO = :TERMO AND "
                           "ENVIOU_TCE = 'S' AND ENVIO_TIPO_TCE = 'A'"}};
    adt.meioPerguntaLote = " aditamentos do Lote de Geração Número ";
    adt.aberturaPerguntaUnica = "Deseja desbloquear apenas o aditamento ";
    adt.identificacao = {"TERMO"};
    adt.pesquisa = Campos({
        {"ContratoAdt", "Contrato", R::Mascara, C::Igual, "CONTRATO"},
        {"ProcLicAdt", "Processo Licitatório", R::Mascara, C::Igual, "PROCLIC"},
        {"TermoAdt", "Termo", R::Mascara, C::Igual, "TERMO"},
        DataDe("dtEnvioDe", "DTENVIO_TCE"),
        DataAte("dtEnvioAte", "DTENVIO_TCE"),
        {"edCodAjusteAdt", "Código do Ajuste", R::Simples, C::Igual, "NUMAJUSTE"},
        Lote("LoteEnvioAdt"),
        PrevisaoDe(),
        PrevisaoAte(),
    });

    // Covers the commitments sent on their own. DESPES is also written when Ajustes and amendments
    // are released and when amendments are marked, so a condition on this table has to tell whose
    // commitments it means.
    DeclaracaoSelecao& emp = d[3];
    emp.tipo = TipoSelecao::Empenho;
    emp.lista = "CdsEmpenho";
    emp.tabela = "DESPES";
    emp.colunaEstado = "ENVIOU_TCE";
    emp.colunaData = "DTENVIO_TCE";
    emp.colunaLote = "LOTEENVIO_TCE";
    emp.chave = {"PKEMP"};
    emp.gravaveis = {"ENVIOU_TCE", "DTENVIO_TCE", "ENVIO_TIPO_TCE", "LOTEENVIO_TCE"};
    emp.consulta = ConsultaEmpenho;
    emp.mensagemJaEnviado = "Empenho já Enviado ao TCE!!!";
    emp.colunaJaEnviado = "ENVIOU_TCE";
    emp.maiorLote = "SELECT MAX(LOTEENVIO_TCE) FROM DESPES";
    emp.marcacao = {{"ENVIOU_TCE", V::Enviado}, {"DTENVIO_TCE", V::Hoje}, {"LOTEENVIO_TCE", V::Lote}};
    emp.mensagemNaoEnviado = "Empenho não Enviado ao TCE!!!";
    // A commitment cannot be released while one of its liquidations has been sent with an
    // execution.
    emp.verificacoes = {{"SELECT FIRST 1 1 FROM VIEWLIQ V JOIN DESPES D ON D.PKEMP = V.PKEMP JOIN DESDIS S ON "
                         "S.FICHA = D.FICHA WHERE V.PKEMP = :PKEMP AND V.ENVIOU_TCE = 'S'",
                         Recusa + "Existem Liquidações enviadas ao TCE!!!"}};
    // The lot number alone is not enough here. Marking an amendment writes the amendment's lot
    // into DESPES, and those lots are numbered from another table, so lot 7 can mean both.
    // EmpenhoDaLista leaves out types C and A and those with an Ajuste of their own; it expects
    // the alias D for DESPES.
    emp.contaLote = "SELECT COUNT(*) FROM DESPES D WHERE D.LOTEENVIO_TCE = :LOTE AND " + EmpenhoDaLista;
    emp.verificacoesLote = {{"SELECT FIRST 1 1 FROM VIEWLIQ V JOIN DESPES D ON D.PKEMP = V.PKEMP JOIN DESDIS S ON "
                             "S.FICHA = D.FICHA WHERE D.LOTEENVIO_TCE = :LOTE AND " +
                                 EmpenhoDaLista + " AND V.ENVIOU_TCE = 'S'",
                             Recusa + "Existem Liquidações enviadas ao TCE!!!"}};
    // Uses the same restriction as the count, so that the number of commitments announced for a
    // lot and the rows released agree. Dropping it would also release commitments that went out
    // with an amendment of the same lot number.
    emp.comandosLote = {{"UPDATE DESPES D SET ENVIOU_TCE = NULL, DTENVIO_TCE = NULL, LOTEENVIO_TCE = NULL WHERE "
                         "D.LOTEENVIO_TCE = :LOTE AND " +
                         EmpenhoDaLista}};
    // Also clears ENVIO_TIPO_TCE, so that the commitment keeps no trace of the way it was sent.
    emp.desbloqueio = {{"ENVIOU_TCE", V::NaoEnviado},
                       {"DTENVIO_TCE", V::Nulo},
                       {"ENVIO_TIPO_TCE", V::Nulo},
                       {"LOTEENVIO_TCE", V::Nulo}};
    emp.meioPerguntaLote = " empenhos do Lote de Geração Número ";
    emp.aberturaPerguntaUnica = "Deseja desbloquear apenas o empenho ";
    emp.identificacao = {"NEMPG"};
    emp.pesquisa = Campos({
        {"ContratoEmp", "Contrato", R::Mascara, C::Igual, "CONTRATO"},
        {"LicitEmp", "Processo Licitatório", R::Mascara, C::Igual, "PROCLIC"},
        DataDe("dtEnvioDe", "DTENVIO_TCE"),
        DataAte("dtEnvioAte", "DTENVIO_TCE"),
        {"edCodAjusteEmp", "Código do Ajuste", R::Simples, C::Igual, "NUMAJUSTE"},
        Lote("LoteEnvioEmp"),
        PrevisaoDe(),
        PrevisaoAte(),
    });

    // Works share the table and the key of the Ajustes but use the CADOBRA columns, so marking or
    // releasing them leaves the sending state of the Ajuste alone. The list has a line for each
    // works record while the state is kept per Ajuste: if one Ajuste has works 4 and 9, both lines
    // show the same state and change together.
    DeclaracaoSelecao& obra = d[4];
    obra.tipo = TipoSelecao::RegObra;
    obra.lista = "CdsRegObra";
    obra.tabela = "AJUSTE_AUDESP";
    obra.colunaEstado = "ENVIOU_TCE_CADOBRA";
    obra.colunaData = "DTENVIO_TCE_CADOBRA";
    obra.colunaLote = "LOTEENVIO_TCE_CADOBRA";
    obra.chave = {"CODAJUSTE"};
    obra.gravaveis = {"ENVIOU_TCE_CADOBRA", "DTENVIO_TCE_CADOBRA", "LOTEENVIO_TCE_CADOBRA"};
    obra.consulta = ConsultaObra;
    obra.mensagemJaEnviado = "Obra já Enviada ao TCE!!!";
    obra.colunaJaEnviado = "ENVIOU_TCE_CADOBRA";
    obra.maiorLote = "SELECT MAX(LOTEENVIO_TCE_CADOBRA) FROM AJUSTE_AUDESP";
    obra.marcacao = {
        {"ENVIOU_TCE_CADOBRA", V::Enviado}, {"DTENVIO_TCE_CADOBRA", V::Hoje}, {"LOTEENVIO_TCE_CADOBRA", V::Lote}};
    obra.mensagemNaoEnviado = "Registro de Obra não Enviado ao TCE!!!";
    // Counts Ajustes and not works: an Ajuste with two works in the lot counts as one.
    obra.contaLote = "SELECT COUNT(*) FROM AJUSTE_AUDESP WHERE LOTEENVIO_TCE_CADOBRA = :LOTE";
    obra.comandosLote = {{"UPDATE AJUSTE_AUDESP SET ENVIOU_TCE_CADOBRA = NULL, DTENVIO_TCE_CADOBRA = NULL, "
                          "LOTEENVIO_TCE_CADOBRA = NULL WHERE LOTEENVIO_TCE_CADOBRA = :LOTE"}};
    // Releases back to NULL, as the lot command does, and not to 'N'.
    obra.desbloqueio = {
        {"ENVIOU_TCE_CADOBRA", V::Nulo}, {"DTENVIO_TCE_CADOBRA", V::Nulo}, {"LOTEENVIO_TCE_CADOBRA", V::Nulo}};
    obra.meioPerguntaLote = " registros de obras do Lote de Geração Número ";
    obra.aberturaPerguntaUnica = "Deseja desbloquear apenas a obra ";
    obra.identificacao = {"SEQUENCIAL"};
    obra.pesquisa = Campos({
        {"NomeInstr", "Instrumento", R::Simples, C::Igual, "NOMEINSTR"},
        {"Proclic", "Processo Licitatório", R::Mascara, C::Igual, "PROCLIC"},
        {"NumInstrumento", "Número do Instrumento", R::Mascara, C::Igual, "NUMINSTRUMENTO"},
        DataDe("dtEnvioDe", "DTENVIO_TCE_CADOBRA"),
        DataAte("dtEnvioAte", "DTENVIO_TCE_CADOBRA"),
        {"edCodAjusteObra", "Código do Ajuste", R::Simples, C::Igual, "NUMAJUSTE"},
        Lote("LoteEnvioObra", "LOTEENVIO_TCE_CADOBRA"),
        PrevisaoDe(),
        PrevisaoAte(),
    });

    // An execution carries its liquidations with it: they point to it through AJUSTEEXEC and hold
    // a sent state of their own, which the release commands below reset.
    DeclaracaoSelecao& ex = d[5];
    ex.tipo = TipoSelecao::Exec;
    ex.lista = "CdsExec";
    ex.tabela = "AJUSTE_AUDESP_EXECUCAO";
    ex.colunaEstado = "ENVIOU_TCE";
    ex.colunaData = "DTENVIO_TCE";
    ex.colunaLote = "LOTEENVIO_TCE";
    ex.chave = {"ID"};
    // Besides the sending state, the measurement flag and number may also be written for this
    // kind.
    ex.gravaveis = {"ENVIOU_TCE", "DTENVIO_TCE", "LOTEENVIO_TCE", "HOUVEMEDICAO", "NUMEROMEDICAO"};
    // Switched off only here and for the fiscal documents; the other kinds do not set it.
    ex.alternaGrava = false;
    ex.consulta = ConsultaExec;
    ex.mensagemJaEnviado = "Execução já Enviada ao TCE!!!";
    ex.colunaJaEnviado = "ENVIOU_TCE";
    ex.maiorLote = "SELECT MAX(LOTEENVIO_TCE) FROM AJUSTE_AUDESP_EXECUCAO";
    ex.marcacao = {{"ENVIOU_TCE", V::Enviado}, {"DTENVIO_TCE", V::Hoje}, {"LOTEENVIO_TCE", V::Lote}};
    ex.mensagemNaoEnviado = "Execução do Ajuste não Enviado ao TCE!!!";
    // A sent note on any liquidation of the execution holds it back, so the fiscal documents have
    // to be released first.
    ex.verificacoes = {{"SELECT FIRST 1 1 FROM NOTA N JOIN VIEWLIQ V ON V.PKEMP = N.PKEMP AND V.NUMSUB = N.NUMSUB "
                        "JOIN DESPES D ON D.PKEMP = V.PKEMP JOIN DESDIS S ON S.FICHA = D.FICHA WHERE "
                        "V.AJUSTEEXEC = :ID AND N.ENVIOU_TCE = 'S'",
                        Recusa + "Existem Notas Fiscais enviadas ao TCE!!!"}};
    ex.contaLote = "SELECT COUNT(*) FROM AJUSTE_AUDESP_EXECUCAO WHERE LOTEENVIO_TCE = :LOTE";
    // For a lot the notes are reached through the execution's LOTEENVIO_TCE instead of its ID. One
    // sent note in any execution refuses the whole lot.
    ex.verificacoesLote = {{"SELECT FIRST 1 1 FROM NOTA N JOIN VIEWLIQ V ON V.PKEMP = N.PKEMP AND V.NUMSUB = "
                            "N.NUMSUB JOIN AJUSTE_AUDESP_EXECUCAO X ON X.ID = V.AJUSTEEXEC WHERE "
                            "X.LOTEENVIO_TCE = :LOTE AND N.ENVIOU_TCE = 'S'",
                            Recusa + "Existem Notas Fiscais enviadas ao TCE!!!"}};
    // The liquidations go back through their execution's lot, before it is cleared.
    ex.comandosLote = {{"UPDATE VIEWLIQ SET ENVIOU_TCE = 'N', DTENVIO_TCE = NULL, LOTEENVIO_TCE = NULL WHERE "
                        "AJUSTEEXEC IN (SELECT X.ID FROM AJUSTE_AUDESP_EXECUCAO X WHERE X.LOTEENVIO_TCE = :LOTE)"},
                       {"UPDATE AJUSTE_AUDESP_EXECUCAO SET ENVIOU_TCE = NULL, DTENVIO_TCE = NULL, "
                        "LOTEENVIO_TCE = NULL WHERE LOTEENVIO_TCE = :LOTE"}};
    ex.desbloqueio = {{"ENVIOU_TCE", V::NaoEnviado}, {"DTENVIO_TCE", V::Nulo}, {"LOTEENVIO_TCE", V::Nulo}};
    // Resets the liquidations of this execution by its ID. It touches ENVIOU_TCE, the state sent
    // with the execution, and not ENVIOU_DOC_TCE, which belongs to the fiscal document.
    ex.comandosUnicos = {{"UPDATE VIEWLIQ SET ENVIOU_TCE = 'N', DTENVIO_TCE = NULL, LOTEENVIO_TCE = NULL "
                          "WHERE AJUSTEEXEC = :ID"}};
    ex.meioPerguntaLote = " execuções do ajuste do Lote de Geração Número ";
    ex.aberturaPerguntaUnica = "Deseja desbloquear apenas a execução do ajuste ";
    ex.identificacao = {"ID"};
    ex.pesquisa = Campos({
        {"InstrExec", "Instrumento", R::Simples, C::Contem, "INSTRUMENTO"},
        {"ProcLicExec", "Processo Licitatório", R::Mascara, C::Igual, "PROCLIC"},
        {"NumInstrExec", "Número do Instrumento", R::Mascara, C::Igual, "NUMINSTRUMENTO"},
        {"fornec", "Fornecedor", R::Simples, C::Contem, "FORNECEDOR"},
        {"medicao", "Medição", R::Simples, C::Igual, "NUMEROMEDICAO"},
        DataDe("dtEnvioDe", "DTENVIO_TCE"),
        DataAte("dtEnvioAte", "DTENVIO_TCE"),
        {"edCodAjusteExec", "Código do Ajuste", R::Simples, C::IgualAparado, "NUMAJUSTE"},
        {"edCodExec", "Código da Execução", R::Simples, C::IgualAparado, "ID"},
        Lote("LoteEnvioExec"),
        PrevisaoDe(),
        PrevisaoAte(),
    });

    // The key is a liquidation, while the list shows its documents one by one. Two documents of
    // one liquidation are therefore two lines with the same key, and are marked and released
    // together.
    DeclaracaoSelecao& doc = d[6];
    doc.tipo = TipoSelecao::DocFiscal;
    doc.lista = "CdsDocFiscal";
    doc.tabela = "VIEWLIQ";
    doc.colunaEstado = "ENVIOU_DOC_TCE";
    doc.colunaData = "DTENVIO_DOC_TCE";
    doc.colunaLote = "LOTEENVIO_TCE";
    doc.chave = {"PKEMP", "NUMSUB"};
    doc.gravaveis = {"ENVIOU_DOC_TCE", "DTENVIO_DOC_TCE", "LOTEENVIO_TCE"};
    // As with the executions, this kind turns the switch off.
    doc.alternaGrava = false;
    doc.consulta = ConsultaDocFiscal;
    doc.mensagemJaEnviado = "Documento Fiscal já Enviado ao TCE!!!";
    // The already-sent test looks at ENVIOU_TCE, which the query takes from the document, while
    // colunaEstado is the state of the liquidation.
    doc.colunaJaEnviado = "ENVIOU_TCE";
    doc.maiorLote = "SELECT MAX(LOTEENVIO_TCE) FROM VIEWLIQ";
    // Marks the notes, the other documents and the liquidation itself. As the third command
    // already writes the state, date and lot of VIEWLIQ, this kind declares no marcacao. An update
    // for a table in which the liquidation has no document simply changes no row.
    doc.antesDeMarcar = {
        {"UPDATE NOTA SET ENVIOU_TCE = 'S', DTENVIO_TCE = :HOJE, LOTEENVIO_TCE = :LOTE WHERE PKEMP = :PKEMP AND "
         "NUMSUB = :NUMSUB",
         {"PKEMP", "NUMSUB"}},
        {"UPDATE VIEWLIQ_DOCFISCAL SET ENVIOU_TCE = 'S', DTENVIO_TCE = :HOJE, LOTEENVIO_TCE = :LOTE WHERE "
         "PKEMP = :PKEMP AND NUMSUB = :NUMSUB",
         {"PKEMP", "NUMSUB"}},
        {"UPDATE VIEWLIQ SET ENVIOU_DOC_TCE = 'S', DTENVIO_DOC_TCE = :HOJE, LOTEENVIO_TCE = :LOTE WHERE "
         "PKEMP = :PKEMP AND NUMSUB = :NUMSUB",
         {"PKEMP", "NUMSUB"}}};
    doc.mensagemNaoEnviado = "Documento Fiscal não Enviado ao TCE!!!";
    // The payment is tied to the liquidation by NUMLIQ, so the liquidation's NUMSUB is compared
    // with that column. Comparing it with the payment's own NUMSUB would check another payment.
    doc.verificacoes = {{"SELECT FIRST 1 1 FROM DESSUB P WHERE P.PKEMP = :PKEMP AND P.NUMLIQ = :NUMSUB AND "
                         "P.ENVIOU_TCE = 'S'",
                         Recusa + "Existem Pagamentos deste Documento Fiscal enviados ao TCE!!!"}};
    // Counts documents, not liquidations, by reusing the four selections of the list. Their
    // conditions are replaced by the document's lot alone, so a document of the lot still counts
    // when its bid or commitment would no longer pass the conditions of the list.
    doc.contaLote =
        "SELECT COUNT(*) FROM (" + SelecoesDocFiscal("N.LOTEENVIO_TCE = :LOTE", "N.LOTEENVIO_TCE = :LOTE") + ")";
    // One sent payment of any note or other document of the lot refuses the release. Both document
    // tables are tested, since a liquidation may have its documents in either.
    doc.verificacoesLote = {{"SELECT FIRST 1 1 FROM DESSUB P WHERE P.ENVIOU_TCE = 'S' AND (EXISTS (SELECT 1 FROM "
                             "NOTA N WHERE N.PKEMP = P.PKEMP AND N.NUMSUB = P.NUMLIQ AND N.LOTEENVIO_TCE = :LOTE) OR "
                             "EXISTS (SELECT 1 FROM VIEWLIQ_DOCFISCAL N WHERE N.PKEMP = P.PKEMP AND N.NUMSUB = "
                             "P.NUMLIQ AND N.LOTEENVIO_TCE = :LOTE))",
                             Recusa + "Existem Pagamentos deste Documento Fiscal enviados ao TCE!!!"}};
    // The liquidations go back only where an invoice of the lot carried them, before the notes' lot
    // is cleared.
    doc.comandosLote = {
        {"UPDATE VIEWLIQ V SET ENVIOU_DOC_TCE = NULL, DTENVIO_DOC_TCE = NULL, LOTEENVIO_TCE = NULL WHERE " +
         LiquidacaoDoLote},
        {"UPDATE NOTA SET ENVIOU_TCE = NULL, DTENVIO_TCE = NULL, LOTEENVIO_TCE = NULL WHERE LOTEENVIO_TCE = :LOTE"},
        {"UPDATE VIEWLIQ_DOCFISCAL SET ENVIOU_TCE = NULL, DTENVIO_TCE = NULL, LOTEENVIO_TCE = NULL WHERE "
         "LOTEENVIO_TCE = :LOTE"}};
    doc.desbloqueio = {{"ENVIOU_DOC_TCE", V::NaoEnviado}, {"DTENVIO_DOC_TCE", V::Nulo}, {"LOTEENVIO_TCE", V::Nulo}};
    // Releases the documents of one liquidation, while desbloqueio handles the columns of VIEWLIQ.
    // Both tables are updated, whichever of them the chosen line came from.
    doc.comandosUnicos = {
        {"UPDATE NOTA SET ENVIOU_TCE = 'N', DTENVIO_TCE = NULL, LOTEENVIO_TCE = NULL WHERE PKEMP = :PKEMP AND "
         "NUMSUB = :NUMSUB"},
        {"UPDATE VIEWLIQ_DOCFISCAL SET ENVIOU_TCE = 'N', DTENVIO_TCE = NULL, LOTEENVIO_TCE = NULL WHERE "
         "PKEMP = :PKEMP AND NUMSUB = :NUMSUB"}};
    doc.meioPerguntaLote = " documentos fiscais do Lote de Geração Número ";
    doc.aberturaPerguntaUnica = "Deseja desbloquear apenas o dfocumento ";
    doc.identificacao = {"DOCUMENTO"};
    // The sending dates are searched on DTENVIO_DOC_TCE, the date of the liquidation, not on the
    // document's DTENVIO_TCE. The tick box relies on ENVIOU_TCE_EXEC, which the query fills with
    // 'N' when the state is empty.
    doc.pesquisa = Campos({
        {"ckEnviou_tce_execChecked", "Enviado na Execução", R::Marca, C::MarcadoS, "ENVIOU_TCE_EXEC"},
        {"LicDoc", "Processo Licitatório", R::Mascara, C::Igual, "PROCLIC"},
        {"EmpDoc", "Empenho", R::Simples, C::Igual, "NEMPG"},
        {"ContratoDoc", "Contrato", R::Mascara, C::Igual, "CONTRATO"},
        {"codlo", "Unidade", R::Simples, C::ComecaCom, "CODLO"},
        DataDe("dtEnvioDe", "DTENVIO_DOC_TCE"),
        DataAte("dtEnvioAte", "DTENVIO_DOC_TCE"),
        {"medicao", "Medição", R::Simples, C::Inteiro, "NUMEROMEDICAO"},
        {"nroDoc", "Número do Documento", R::Simples, C::ContemComoDigitado, "DOCUMENTO"},
        {"edCodAjusteDoc", "Código do Ajuste", R::Simples, C::Igual, "NUMAJUSTE"},
        {"edCodAjusteExecDoc", "Código da Execução", R::Simples, C::IgualAparado, "AJUSTEEXEC"},
        Lote("LoteEnvioDoc"),
        PrevisaoDe(),
        PrevisaoAte(),
    });

    // Payments are the last link of the chain: no kind declared here is sent on top of them, so
    // there are no release checks. Their state lives in DESSUB alone, which is also why no extra
    // commands accompany the marking or the single release.
    DeclaracaoSelecao& pag = d[7];
    pag.tipo = TipoSelecao::Pag;
    pag.lista = "CdsPag";
    pag.tabela = "DESSUB";
    pag.colunaEstado = "ENVIOU_TCE";
    pag.colunaData = "DTENVIO_TCE";
    pag.colunaLote = "LOTEENVIO_TCE";
    // NUMSUB is the number of the payment within the commitment; the liquidation it pays is in
    // NUMLIQ.
    pag.chave = {"PKEMP", "NUMSUB"};
    pag.gravaveis = {"ENVIOU_TCE", "DTENVIO_TCE", "LOTEENVIO_TCE"};
    pag.consulta = ConsultaPag;
    pag.mensagemJaEnviado = "Pagamento já Enviado ao TCE!!!";
    pag.colunaJaEnviado = "ENVIOU_TCE";
    pag.maiorLote = "SELECT MAX(LOTEENVIO_TCE) FROM DESSUB";
    pag.marcacao = {{"ENVIOU_TCE", V::Enviado}, {"DTENVIO_TCE", V::Hoje}, {"LOTEENVIO_TCE", V::Lote}};
    pag.mensagemNaoEnviado = "Pagamento não Enviado ao TCE!!!";
    // Counts payments in DESSUB directly, so a payment that the list shows twice, once for each
    // document, counts once.
    pag.contaLote = "SELECT COUNT(*) FROM DESSUB WHERE LOTEENVIO_TCE = :LOTE";
    pag.comandosLote = {{"UPDATE DESSUB SET ENVIOU_TCE = NULL, DTENVIO_TCE = NULL, LOTEENVIO_TCE = NULL WHERE "
                         "LOTEENVIO_TCE = :LOTE"}};
    pag.desbloqueio = {{"ENVIOU_TCE", V::NaoEnviado}, {"DTENVIO_TCE", V::Nulo}, {"LOTEENVIO_TCE", V::Nulo}};
    pag.meioPerguntaLote = " pagamentos do Lote de Geração Número ";
    pag.aberturaPerguntaUnica = "Deseja desbloquear apenas o pagamento do empenho: ";
    // The only kind named by two values, which is why juncao is set just below. For commitment 120
    // and payment 2 the pieces read "Deseja desbloquear apenas o pagamento do empenho: 120,
    // parcela: 2".
    pag.identificacao = {"NEMPG", "NUMSUB"};
    pag.juncao = ", parcela: ";
    // Holds two date ranges, told apart by parameter names and captions: depag and atepag search
    // the payment date, the other two the sending date.
    pag.pesquisa = Campos({
        {"ProcPag", "Processo Licitatório", R::Mascara, C::Igual, "PROCLIC"},
        {"EmpPag", "Empenho", R::Simples, C::Igual, "NEMPG"},
        {"ContratoPag", "Contrato", R::Mascara, C::Igual, "CONTRATO"},
        DataDe("depag", "DTPAGO", "Data de Pagamento inicial"),
        DataAte("atepag", "DTPAGO", "Data de Pagamento final"),
        DataDe("dtEnvioDe", "DTENVIO_TCE"),
        DataAte("dtEnvioAte", "DTENVIO_TCE"),
        {"edCodAjustePag", "Código do Ajuste", R::Simples, C::Igual, "NUMAJUSTE"},
        {"edCodAjusteExecPag", "Código da Execução", R::Simples, C::IgualAparado, "AJUSTEEXEC"},
        Lote("LoteEnvioPag"),
        PrevisaoDe(),
        PrevisaoAte(),
    });
    return d;
}

}  // namespace

// The reference stays valid for the life of the program, and so do references to single entries.
const std::array<DeclaracaoSelecao, QuantidadeTiposSelecao>& DeclaracoesSelecao()
{
    // Built on the first call, once even with several threads. Monta copies SQL texts that are
    // file-level constants, so a static initialiser of another unit must not call this: they might
    // not have been built yet.
    static const std::array<DeclaracaoSelecao, QuantidadeTiposSelecao> declaracoes = Monta();
    return declaracoes;
}

// The enum value is used as the index without a range check, so it must be one of the kinds that
// Monta fills.
const DeclaracaoSelecao& Declaracao(TipoSelecao tipo) { return DeclaracoesSelecao()[static_cast<std::size_t>(tipo)]; }

}  // namespace audesp
