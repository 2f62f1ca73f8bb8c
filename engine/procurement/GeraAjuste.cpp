/*
 * Selects the instruments of an entity that are due to be sent, contracts in one document and
 * commitment notes standing in for a contract in the other, and fills the XML of each. A selection
 * returns one row per instrument; the matching fill adds an Ajuste element, writes its bid, then
 * opens the contracts or notes and lets Contrato or NotaDoInstrumento fill one element per row.
 * The fills share the datasets of PreenchimentoLicitacao: one auxiliary dataset holds the outer
 * row while the other serves the inner queries, one at a time. Missing data is mostly reported
 * through Avisa and the fill goes on, so one run can gather several messages.
 */
#include "procurement/GeraAjuste.h"

#include <string>

#include "common/Formatacao.h"
#include "common/Texto.h"
#include "procurement/DocumentosContrato.h"
#include "procurement/GeradorLicitacao.h"
#include "xml/tribunal/AUDESP4_AJUSTE_2021_A.h"

namespace audesp {

namespace {

namespace aju = AUDESP4_AJUSTE_2021_A;

// ---- the messages -------------------------------------------------------------------------------

constexpr std::string_view SolucaoContrato = "Solução: Entre nos Módulos Contas ou Compras altere o contrato e informe";
constexpr std::string_view SolucaoContratoTce =
    "Solução: Entre nos Módulos Contas ou Compras altere o contrato, clique na aba TCE e informe";
constexpr std::string_view SolucaoTermoCiencia = "Solução: Entre nos Módulos Contas ou Compras altere o contrato, "
                                                 "clique no Botão \"Termo de Ciência\" e informe";
constexpr std::string_view SolucaoAssinantesEmpenho =
    "Entre no módulo Contas e altere o Empenho, clique na aba Audesp e em seguida clique no botão \"Termo de "
    "Ciência\"!";

// The texts about the bid end where the process number follows; preencheLicitacao passes PROCLIC
// as that key. The missing code has two wordings, one for each kind of instrument, and the caller
// chooses between them.
const Aviso SemCodigoLicitacao{"Licitação: Número de \"Licitação do Tribunal\" não pode ser vazio para o Processo "
                               "Licitatório: "};
const Aviso SemCodigoLicitacaoEmpenho{
    "Empenho: Número de \"Licitação do Tribunal\" não pode ser vazio para o Processo Licitatório: "};
const Aviso SemMunicipioOrigem{"Licitação: \"Municipio de Origem\" não informado quando o Processo Licitatório "
                               "pertence a outro Orgão. >> Processo: "};
const Aviso SemOrgaoOrigem{"Licitação: \"Orgão de Origem\" não informado quando o Processo Licitatório pertence a "
                           "outro Orgão. >> Processo: "};

// The contract texts receive the contract's CODIGO as their key, through Contrato::avisa. Their
// second part tells the user on which screen the value is entered.
const Aviso SemItens{"Contrato: Não foi informando nenhum item para o Contrato. - Contrato: ", SolucaoContrato, true};
const Aviso SemObjeto{"Contrato: \"Objeto\" do Contrato não informado. - Contrato: ", SolucaoContrato, true};
const Aviso SemElemento{"Contrato: \"Elemento Econômico\" do Contrato não informado. - Contrato: ", SolucaoContratoTce,
                        true};
const Aviso SemEmpenhos{"Contrato: Não foi informado nenhum Empenho para o Contrato "};
const Aviso SemValorGarantia{"Contrato: \"Valor da Garantia\" não informado. - Contrato: ", SolucaoContratoTce, true};
const Aviso SemPercentualGarantia{
    "Contrato: \"Percentual Valor da Garantia com relação ao Contrato\" não informado. - Contrato: ",
    SolucaoContratoTce, true};
const Aviso SemClausulaGarantia{
    "Contrato: \"Clausula de Garantia\" do Contrato não informado. - Contrato: ", SolucaoContratoTce, true};
const Aviso SemClausulasPenais{
    "Contrato: \"Clausulas Penais\" do Contrato não informado. - Contrato: ", SolucaoContratoTce, true};
const Aviso SemCargoGestor{"Contrato: \"Cargo do Gestor\" do Contrato não informado. - Contrato: ", SolucaoContrato,
                           true};
const Aviso SemContratantes{"Contrato: Não foi informado os dados dos Assinantes do Contrato por parte do "
                            "Contratante. - Contrato: ",
                            SolucaoTermoCiencia, true};
const Aviso SemContratados{"Contrato: Não foi informado os dados dos Assinantes do Contrato por parte do Contratado. "
                           "- Contrato: ",
                           SolucaoTermoCiencia, true};

// Chosen when the bid is judged by item. The text allows for items that were entered but found no
// match in the bid, because itensDaNota drops those.
const Aviso SemItensDoEmpenho{"Empenho: Não foi informado Itens para o Empenho, entretato, caso tenha informado não "
                              "pertencem ao Processo Licitatório!. Emp. ",
                              "Solução: Entre no módulo Contas e altere o Empenho e informe os Itens corretamente!",
                              true};
// Chosen when the bid is judged by lot. lotesDaNota keeps unmatched items, so this one is raised
// when the note has no item rows at all.
const Aviso SemLotesDoEmpenho{"Empenho: Não foi informado Itens para o Empenho!. Emp. ",
                              "Solução: Entre no módulo Contas e altere o Empenho e informe os Itens!", true};
const Aviso SemContratanteDoEmpenho{"Empenho: Assinantes do Termo de Ciência do Contratante não Informado!. Emp. ",
                                    SolucaoAssinantesEmpenho, true};
const Aviso SemContratadoDoEmpenho{"Empenho: Assinantes do Termo de Ciência do Contratado não Informado!. Emp. ",
                                   SolucaoAssinantesEmpenho, true};

// ---- the queries --------------------------------------------------------------------------------

// The columns both selections return.
constexpr std::string_view ColunasDaSelecao =
    "SELECT DISTINCT L.NLICITACAO, L.PROCLIC, L.CODTCE, A.CODAJUSTE, A.NUMAJUSTE, C.CARONA,"
    " C.CODSIAFI_CARONA_RP AS MUNI, C.CODUG_CARONA_RP AS CODAUDESP_CARONA,"
    " COALESCE(C.OUTRORGAO_CARONA_RP, 'N') AS LIC_OUTRO_ORGAO,"
    " COALESCE(C.CODTCE_CARONA_RP, L.CODTCE) AS CODTCE_OUTRO_ORGAO"
    " FROM AJUSTE_AUDESP A JOIN CADLICITACAO L ON L.NLICITACAO = A.NLICITACAO"
    " LEFT JOIN CADLIC C ON C.NUMLIC = L.NUMLIC";

// The committed value less what was annulled, a missing annulment counting as zero: 1000.00 with
// 250.00 annulled gives 750.00. The expression needs DESPES under the alias E. It serves both as
// the value sent and as the "> 0" filter, so a fully annulled note is left out.
constexpr std::string_view ValorLiquido = "CAST(E.VADEM - COALESCE(E.ANULA, 0) AS NUMERIC(14,2))";

db::Params comEmpresa(int entidade) { return db::Params{{"EMPRESA", std::int64_t{entidade}}}; }

// The contracts of one instrument, with the contracted party and the manager on the same row. The
// party is an inner join, so a contract whose CODIF has no DESFOR row is not returned; the manager
// is a left join and may be missing.
ConsultaLicitacao contratosDoInstrumento(std::int64_t codajuste)
{
    // The aliases are the names Contrato reads. The party's document is the first one filled of
    // DOC_XML, INSMF and CODIF. The manager is the 'G' responsible with the highest CODIGO, so
    // that several of them do not multiply the contract's row.
    return {"SELECT K.CODIGO AS CONTRATO, SUBSTRING(K.CODIGO FROM 1 FOR 4) AS NUMCONTRATO, K.ANO AS ANOCONTRATO,"
            " K.CONTRATO_XML, K.VALCON AS VALORCONTRATO, K.OBJETO_COMPLETO AS OBJETOCONTRATO,"
            " CASE F.CODTIP WHEN '01' THEN 'CNPJ' WHEN '02' THEN 'CPF' ELSE 'OUTRODOC' END AS TIPODOC,"
            " COALESCE(F.DOC_XML, F.INSMF, CAST(K.CODIF AS VARCHAR(20))) AS DOCUMENTOCONTRATADO,"
            " F.NOME AS NOMECONTRATADO, K.CLAUFINAN AS CLAUSULASFINANCEIRA, K.ELEMENTO AS ELEMENTOECONOMICO,"
            " K.EXIGARANTIA, K.VALGARANTIA AS VALORGARANTIA, K.PERCGARANTIA AS VALORGARANTIAPERC,"
            " K.CLAUGARANTIA AS CLAUSULASGARANTIA, K.EXICLAUPENAL, K.CLAUPENAL AS CLAUSULASPENAIS,"
            " G.INSMF AS GESTORCPF, G.CARGO AS GESTORCARGO, K.VIGENI AS INICIOVIGENCIADT,"
            " K.VIGENF AS FIMVIGENCIADT, K.DTASSI AS ASSINATURADT"
            " FROM CONTRATOS K JOIN DESFOR F ON F.CODIF = K.CODIF"
            " LEFT JOIN DESFOR G ON G.CODIF = (SELECT FIRST 1 R.CODIF FROM CONTRATOS_RESPONSAVEL R"
            " WHERE R.NUMERO = K.CODIGO AND R.TIPO = 'G' ORDER BY R.CODIGO DESC)"
            " WHERE K.AJUSTE_AUDESP = :CODAJUSTE ORDER BY K.CODIGO",
            db::Params{{"CODAJUSTE", codajuste}}};
}

// The bid's item numbers for the lines of a contract. CADPRO is an inner join, so a contract
// without a bid, or with products the bid does not hold, gives no rows.
ConsultaLicitacao itensDoContrato(const std::string& contrato)
{
    // Ends inside the WHERE clause, so that both halves of the union can go on with AND. A null
    // SUBEM is taken as zero and its row is dropped.
    const std::string base = " FROM CONTRATOSITEMLICIT I JOIN CONTRATOS K ON K.CODIGO = I.CONTRATO"
                             " LEFT JOIN CADLICITACAO L ON L.NLICITACAO = K.NUMLIC"
                             " LEFT JOIN CADLIC C ON C.NUMLIC = L.NUMLIC"
                             " JOIN CADPRO P ON P.NUMLIC = L.NUMLIC AND P.CADPRO = I.CADPRO"
                             " WHERE I.CONTRATO = :CONTRATO AND COALESCE(P.SUBEM, 0) > 0";
    const std::string item = "SELECT DISTINCT " + NumeroDoItem("C", "P") + " AS ITEM";
    // A line with a lot is matched by product alone; one without a lot must also agree on the item
    // number. ORDER BY 1 sorts the whole union, not just its second half.
    return {item + base + " AND I.LOTELIC IS NOT NULL UNION ALL " + item + base +
                " AND I.LOTELIC IS NULL AND P.ITEM = I.ITEM ORDER BY 1",
            db::Params{{"CONTRATO", contrato}}};
}

// Counts the contract's lines apart as products and as services. Three products and two services
// give ITENS 3 and SERVICOS 2.
ConsultaLicitacao contagemDosItens(const std::string& contrato)
{
    // Left open at the end for the comparison that follows. A line whose product is not in CADEST,
    // or has no type, becomes '' and is counted among the products instead of being lost.
    const std::string conta = "SELECT COUNT(*) FROM CONTRATOSITEMLICIT I LEFT JOIN CADEST E ON E.CADPRO = I.CADPRO"
                              " WHERE I.CONTRATO = :CONTRATO AND COALESCE(E.TIPOPRO, '') ";
    // RDB$DATABASE is Firebird's one-row table, so the query returns exactly one row even for a
    // contract without lines, and quantidade can read it without testing for the end.
    return {"SELECT (" + conta + "<> 'S') AS ITENS, (" + conta + "= 'S') AS SERVICOS FROM RDB$DATABASE",
            db::Params{{"CONTRATO", contrato}}};
}

// The notes committed against a contract. Those linked to an instrument of their own
// (AJUSTE_AUDESP filled) are excluded, since they belong to the commitment document.
ConsultaLicitacao empenhosDoContrato(const std::string& contrato)
{
    // The COALESCE calls in the filters decide what a null means: GERA_CONTRATO_TCE counts as 'S'
    // and ENVIO_TIPO_TCE as 'C'. Without them the comparison would be unknown in SQL and the note
    // would silently disappear. The source group comes from the note (FRG) and, failing that, from
    // its budget line.
    return {"SELECT E.PKEMP, E.NEMPG, E.DATAE AS NOTAEMPENHODT, " + std::string(ValorLiquido) +
                " AS VALOR, COALESCE(E.FRG, D.FONGRUPO) AS FONGRUPO"
                " FROM DESPES E JOIN CONTRATOS K ON K.CODIGO = E.CONTRATO"
                " JOIN DESDIS D ON D.FICHA = E.FICHA AND D.EMPRESA = K.EMPRESA"
                " JOIN CADLICITACAO L ON L.NLICITACAO = E.NUMLIC JOIN DESFOR F ON F.CODIF = E.CODIF"
                " JOIN AJUSTE_AUDESP A ON A.CODAJUSTE = K.AJUSTE_AUDESP"
                " WHERE E.CONTRATO = :CONTRATO AND (D.EXTRA = 'N' OR D.BALCO STARTING WITH '3211')"
                " AND COALESCE(L.GERA_CONTRATO_TCE, 'S') = 'S' AND " +
                std::string(ValorLiquido) +
                " > 0 AND E.VADEM > 0 AND E.AJUSTE_AUDESP IS NULL AND COALESCE(TRIM(E.TERMO), '') = ''"
                " AND A.ENVIOU = 'X' AND L.ENVIOU_TCE = 'S' AND COALESCE(E.ENVIO_TIPO_TCE, 'C') <> 'A'"
                " ORDER BY E.NEMPG",
            db::Params{{"CONTRATO", contrato}}};
}

// The publications of the contract itself (TIPO 'C'), in the order of their ID.
ConsultaLicitacao publicacoesDoContrato(const std::string& contrato)
{
    return {"SELECT VEICPUB AS VEICULOPUBLICACAO, DTPUB AS PUBLICACAODATA, DESCR AS PUBLICACAODESCRICAO,"
            " PUBVEIOFICIAL AS PUBLICACAOOFICIAL FROM CONTRATOS_PUBLICACOES"
            " WHERE CONTRATO = :CONTRATO AND TIPO = 'C' ORDER BY ID",
            db::Params{{"CONTRATO", contrato}}};
}

// Shared by the signers of contracts and of notes, so that both queries return the same aliases to
// the common fill functions.
constexpr std::string_view ColunasDoAssinante =
    "SELECT CPF, NOME, EMAILPRO AS EMAILPROFISSIONAL, EMAILPES AS EMAILPESSOAL, ASSINATURA AS ASSINOUCONTRATO"
    " FROM CPFCONTRATOS";

// The side is 'E' for the contracting body and 'F' for the contracted party, as the calls in
// Contrato::preenche show.
ConsultaLicitacao assinantesDoContrato(const std::string& contrato, std::string_view lado)
{
    return {std::string(ColunasDoAssinante) +
                " WHERE CONTRATO = :CONTRATO AND TIPO = 'C' AND TIPOASSINATURA = :LADO ORDER BY ID",
            db::Params{{"CONTRATO", contrato}, {"LADO", std::string(lado)}}};
}

// The letter 'E' has two meanings here: in TIPO it marks a signer of a commitment, in
// TIPOASSINATURA the contracting side. The row is found by PKEMP, not by contract.
ConsultaLicitacao assinantesDaNota(std::int64_t pkemp, std::string_view lado)
{
    return {std::string(ColunasDoAssinante) +
                " WHERE PKEMP = :PKEMP AND TIPO = 'E' AND TIPOASSINATURA = :LADO ORDER BY ID",
            db::Params{{"PKEMP", pkemp}, {"LADO", std::string(lado)}}};
}

// The notes of one instrument, with the supplier and the way the bid was judged. The supplier and
// the budget line are inner joins, so a note without either is not returned.
ConsultaLicitacao notasDoInstrumento(std::int64_t codajuste, int entidade)
{
    // TIPOLIC is 'LOTE' when DISCR7 contains GLOBAL and no CADPROLIC row lacks a lot, 'GLOBAL'
    // when at least one does, and 'ITEM' otherwise. A bid without a CADLIC row has a null DISCR7
    // and so becomes 'ITEM'. The order of the branches matters: the second would also catch the
    // lot case.
    return {"SELECT E.PKEMP, A.CODAJUSTE, A.NUMAJUSTE, F.AUDESP_TIPO AS TIPODOCFORNECEDOR,"
            " F.AUDESP_NUMERO AS DOCFORNECEDOR, F.NOME AS NOMEFORNECEDOR, E.NEMPG AS NUMNOTAEMPENHO,"
            " E.DATAE AS NOTAEMPENHODT, COALESCE(E.FRG, D.FONGRUPO) AS FONGRUPO, " +
                std::string(ValorLiquido) +
                " AS NOTAEMPENHOVALOR,"
                " CASE WHEN UPPER(COALESCE(C.DISCR7, '')) CONTAINING 'GLOBAL' AND NOT EXISTS (SELECT 1 FROM"
                " CADPROLIC X WHERE X.NUMLIC = C.NUMLIC AND X.LOTELIC IS NULL) THEN 'LOTE'"
                " WHEN UPPER(COALESCE(C.DISCR7, '')) CONTAINING 'GLOBAL' THEN 'GLOBAL' ELSE 'ITEM' END AS TIPOLIC"
                " FROM AJUSTE_AUDESP A JOIN CADLICITACAO L ON L.NLICITACAO = A.NLICITACAO"
                " JOIN DESPES E ON E.AJUSTE_AUDESP = A.CODAJUSTE"
                " JOIN DESDIS D ON D.FICHA = E.FICHA AND D.EMPRESA = A.EMPRESA"
                " JOIN DESFOR F ON F.CODIF = E.CODIF LEFT JOIN CADLIC C ON C.NUMLIC = L.NUMLIC"
                " WHERE A.CODAJUSTE = :CODAJUSTE AND A.INSTRUMENTO = 'E' AND L.ENVIOU_TCE = 'S' AND " +
                std::string(ValorLiquido) +
                " > 0 AND L.EMPRESA = A.EMPRESA AND L.EMPRESA = :EMPRESA AND A.ENVIOU = 'X' ORDER BY E.NEMPG",
            db::Params{{"CODAJUSTE", codajuste}, {"EMPRESA", std::int64_t{entidade}}}};
}

// The same supplier: the same CODIF, or the first ten characters of both INSMF (never two NULLs).
std::string mesmoFornecedor(std::string_view bid, std::string_view nota)
{
    // Both arguments are table aliases spliced into the SQL text, so they must be fixed names from
    // the code and not data.
    const std::string b(bid);
    const std::string n(nota);
    // The defaults differ on purpose, '0' on one side and '1' on the other: two suppliers without
    // a document then compare as different. With a punctuated CNPJ the ten characters are its
    // root: 12.345.678/0001-90 and 12.345.678/0002-71 both give 12.345.678, so branches of one
    // company match.
    return "(" + b + ".CODIF = " + n +
           ".CODIF OR (SELECT SUBSTRING(COALESCE(X.INSMF, '0') FROM 1 FOR 10) FROM DESFOR X"
           " WHERE X.CODIF = " +
           b +
           ".CODIF) = (SELECT SUBSTRING(COALESCE(Y.INSMF, '1') FROM 1 FOR 10) FROM DESFOR Y"
           " WHERE Y.CODIF = " +
           n + ".CODIF))";
}

// The common FROM clause of the two item queries. It stops before any WHERE, so that each can add
// its own joins, and it fixes the aliases I, E, L and C they rely on.
constexpr std::string_view ItensDaNota = " FROM DESPESITEM I JOIN DESPES E ON E.PKEMP = I.PKEMP"
                                         " LEFT JOIN CADLICITACAO L ON L.NLICITACAO = E.NUMLIC"
                                         " LEFT JOIN CADLIC C ON C.NUMLIC = L.NUMLIC";

// Begins with AND because it extends the ON condition of a join to CADPRO, which must have the
// alias P. A row qualifies by either quantity, null counting as zero.
constexpr std::string_view ItemVendido =
    " AND P.ITEMP IS NOT NULL AND (COALESCE(P.SUBEM, 0) > 0 OR COALESCE(P.SUBEM_ORIGEM, 0) > 0)";

// The bid's item numbers for the lines of a note, found by two routes.
ConsultaLicitacao itensDaNota(std::int64_t pkemp)
{
    const std::string item = "SELECT " + NumeroDoItem("C", "P") + " AS ITEM" + std::string(ItensDaNota);
    // The first half matches product and supplier directly. The second serves bids with
    // FLG_TABELA_REF 'S' and goes through the order line, whose ITEM_LICIT names the bid's item.
    // UNION without ALL removes duplicates, so an item reached by both routes is listed once.
    return {item + " JOIN CADPRO P ON P.NUMLIC = L.NUMLIC AND P.CADPRO = I.CADPRO AND " + mesmoFornecedor("P", "E") +
                std::string(ItemVendido) + " WHERE I.PKEMP = :PKEMP UNION " + item +
                " JOIN ICADPED K ON K.ID_CADPED = E.ID_CADPED AND K.CADPRO = I.CADPRO"
                " JOIN CADPRO P ON P.NUMLIC = L.NUMLIC AND P.ITEM = K.ITEM_LICIT" +
                std::string(ItemVendido) + " WHERE I.PKEMP = :PKEMP AND C.FLG_TABELA_REF = 'S' ORDER BY 1",
            db::Params{{"PKEMP", pkemp}}};
}

// The lot numbers for the lines of a note. The added joins are left joins, so a note with at least
// one line returns at least one row.
ConsultaLicitacao lotesDaNota(std::int64_t pkemp)
{
    // The product to look for in the bid: the one the order line names for the bid, then the order
    // line's own, then the note's.
    const std::string produto = "COALESCE(K.CADPRO_LICIT, K.CADPRO, I.CADPRO)";
    // P1 asks for the note's supplier and P2 does not, so P2 is the fallback when the supplier is
    // not matched; with neither the number is 0. DISTINCT brings the lines of one lot down to one
    // entry.
    return {"SELECT DISTINCT COALESCE(P1.ITEMP, P2.ITEMP, 0) AS ITEM" + std::string(ItensDaNota) +
                " LEFT JOIN ICADPED K ON K.ID_CADPED = E.ID_CADPED AND K.ITEM = I.ITEM AND K.CADPRO = I.CADPRO"
                " LEFT JOIN CADPRO P1 ON P1.NUMLIC = L.NUMLIC AND P1.CADPRO = " +
                produto + " AND " + mesmoFornecedor("P1", "E") +
                " LEFT JOIN CADPRO P2 ON P2.NUMLIC = L.NUMLIC AND P2.CADPRO = " + produto +
                " WHERE I.PKEMP = :PKEMP ORDER BY 1",
            db::Params{{"PKEMP", pkemp}}};
}

// ---- the fill -----------------------------------------------------------------------------------

std::string texto(db::TClientDataSet& d, std::string_view coluna) { return TextoDoCampo(d.field(coluna)); }
bool presente(db::TClientDataSet& d, std::string_view coluna) { return CampoPresente(d.field(coluna)); }
std::int64_t inteiro64(db::TClientDataSet& d, std::string_view coluna) { return StrToInt64(Trim(texto(d, coluna))); }

// The bid of an instrument: the body's own, or another body's it adhered to.
void preencheLicitacao(PreenchimentoLicitacao& r, aju::IXMLArrayAjuste_t item, const Aviso& semCodigo)
{
    // The row of the selection, which has to stay open and in place while the instrument is
    // filled.
    db::TClientDataSet& q = r.principal();
    const std::string processo = texto(q, "PROCLIC");
    // Writes the bid's code from the given column. Without one the element still gets 0 and the
    // warning is raised; the completed step is shown just when there is a code.
    const auto codigo = [&](std::string_view coluna) {
        if (presente(q, coluna)) {
            item->SetCodigoLicitacao(inteiro64(q, coluna));
            r.mostraConcluido();
        } else {
            item->SetCodigoLicitacao(0);
            Avisa(r, semCodigo, processo);
        }
    };
    // Anything but "S" is treated as the body's own bid. The selection already turns a null into
    // 'N', which also covers a bid without a CADLIC row.
    if (Trim(texto(q, "LIC_OUTRO_ORGAO")) != "S") {
        item->SetLicitacaoProprioOrgaoSim("S");
        codigo("CODTCE");
        return;
    }
    // The two warnings do not stop the fill: the other body's branch is still created below and
    // the municipality written, even if empty.
    if (DigitosDe(texto(q, "MUNI")).empty()) Avisa(r, SemMunicipioOrigem, processo);
    if (DigitosDe(texto(q, "CODAUDESP_CARONA")).empty()) Avisa(r, SemOrgaoOrigem, processo);
    auto outro = item->GetLicitacaoProprioOrgaoNao();
    outro->SetMunicipio(DigitosDe(texto(q, "MUNI")));
    // An absent value leaves the element unset instead of passing an empty text to the conversion.
    if (presente(q, "CODAUDESP_CARONA")) outro->SetEntidade(StrToInt(Trim(texto(q, "CODAUDESP_CARONA"))));
    // The selection falls back on L.CODTCE for this column, so the warning for a missing code
    // needs both codes to be absent.
    codigo("CODTCE_OUTRO_ORGAO");
}

// Fills one Contrato element from the current row of aux1. That row is read until the end of
// preenche, so the steps may open only aux2, and each must be done with it before the next one
// opens it.
class Contrato {
public:
    Contrato(PreenchimentoLicitacao& r, aju::IXMLContrato_t e)
        : r_(r), k_(r.aux1()), e_(e), codigo_(texto(k_, "CONTRATO"))
    {
    }

    void preenche()
    {
        // NUMAJUSTE is what the document carries; CODAJUSTE is the internal key used to find the
        // contracts.
        e_->SetCodigoAjuste(inteiro64(r_.principal(), "NUMAJUSTE"));
        itens();
        // The number given for the XML has priority; without it the first four characters of the
        // contract's CODIGO are used.
        e_->SetNumContrato(presente(k_, "CONTRATO_XML") ? texto(k_, "CONTRATO_XML") : texto(k_, "NUMCONTRATO"));
        e_->SetAnoContrato(StrToInt(Trim(texto(k_, "ANOCONTRATO"))));
        e_->SetValorContrato(ValorDoCampo(k_.field("VALORCONTRATO")), RegraDoValor);
        if (presente(k_, "OBJETOCONTRATO")) {
            e_->SetObjetoContrato(ObjetoLimpo(texto(k_, "OBJETOCONTRATO")));
        } else {
            // The empty element is written along with the warning; the same pattern is used for
            // the penalty clauses and the guarantee values.
            e_->SetObjetoContrato("");
            avisa(SemObjeto);
        }
        quantidade();
        contratado();
        // Optional: when the text is absent the element is left out and no warning is raised.
        if (presente(k_, "CLAUSULASFINANCEIRA"))
            e_->SetClausulasFinanceira(TextoLimpo(texto(k_, "CLAUSULASFINANCEIRA")));
        classificacao();
        empenhos();
        garantia();
        // The document offers a choice between two elements. Anything but "S", a blank included,
        // writes the "no" side; a missing text is a problem just on the "yes" side.
        if (Trim(texto(k_, "EXICLAUPENAL")) != "S") {
            e_->SetClausulasPenaisNao("N");
        } else if (presente(k_, "CLAUSULASPENAIS")) {
            e_->SetClausulasPenaisSim(TextoLimpo(texto(k_, "CLAUSULASPENAIS")));
        } else {
            e_->SetClausulasPenaisSim("");
            avisa(SemClausulasPenais);
        }
        gestor();
        // Fetched once, so that both dates of the term go into the same element.
        auto vigencia = e_->GetVigenciaPorData();
        data("INICIOVIGENCIADT", "InicioVigenciaDt", [&](const std::string& d) { vigencia->SetInicioVigenciaDt(d); });
        data("FIMVIGENCIADT", "FimVigenciaDt", [&](const std::string& d) { vigencia->SetFimVigenciaDt(d); });
        data("ASSINATURADT", "AssinaturaDt", [&](const std::string& d) { e_->SetAssinaturaDt(d); });
        publicacoes();
        // The lambda adds a signer to the list of its side, so the shared helper need not know
        // which of the two element types it fills.
        assinantes("E", SemContratantes, [&] { return e_->GetTermoCienciaContratantes()->Add(); });
        assinantes("F", SemContratados, [&] { return e_->GetTermoCienciaContratados()->Add(); });
    }

private:
    void avisa(const Aviso& aviso) { Avisa(r_, aviso, codigo_); }
    // Writes a date through the setter it receives; the element's name serves to build the message
    // for a missing date. A template, so that each call can pass its own lambda.
    template <class Grava>
    void data(std::string_view coluna, std::string_view elemento, Grava grava)
    {
        DataObrigatoria(r_, k_.field(coluna), grava, DataNaoInformada("Contrato", elemento, "Contrato", codigo_));
    }

    // Lists the bid's item numbers. A contract without any gets a single 0 besides the warning, so
    // the list is not left empty.
    void itens()
    {
        db::TClientDataSet& q = r_.aux2();
        r_.abre(q, itensDoContrato(codigo_));
        for (q.first(); !q.eof(); q.next()) e_->GetNumeroLotes()->Add(q.field("ITEM").asInteger());
        if (q.isEmpty()) {
            e_->GetNumeroLotes()->Add(0);
            avisa(SemItens);
        }
        q.close();
    }

    // ITEM for the products, SERVICO for the services, ITEM/SERVICO for both, CONTRATO for neither
    // (with a quantity of 1).
    void quantidade()
    {
        db::TClientDataSet& q = r_.aux2();
        r_.abre(q, contagemDosItens(codigo_));
        const std::int64_t itens = q.field("ITENS").asInt64();
        const std::int64_t servicos = q.field("SERVICOS").asInt64();
        // The counts are copied out before this, because the dataset's fields are not to be read
        // once it is closed.
        q.close();
        std::string unidade = itens > 0 ? "ITEM" : "";
        // The slash is added just when products were found too. Three products and two services
        // give "5.00" and "ITEM/SERVICO"; two services alone give "2.00" and "SERVICO".
        if (servicos > 0) unidade += unidade.empty() ? "SERVICO" : "/SERVICO";
        if (unidade.empty()) unidade = "CONTRATO";
        const std::int64_t total = itens + servicos;
        e_->SetQuantidade(std::to_string(total == 0 ? 1 : total) + ".00");
        e_->SetUnidadeMedida(unidade);
    }

    // The kind of document is settled by the query from CODTIP: '01' gives CNPJ, '02' CPF and the
    // rest OUTRODOC.
    void contratado()
    {
        const std::string tipo = Trim(texto(k_, "TIPODOC"));
        // The last argument receives a failure as text and logs it with the contract's code. The
        // element is written afterwards with whatever text came back.
        const std::string documento = DocumentoDaParte(
            tipo == "CNPJ"  ? TipoDocumentoParte::CNPJ
            : tipo == "CPF" ? TipoDocumentoParte::CPF
                            : TipoDocumentoParte::Outro,
            DigitosDe(texto(k_, "DOCUMENTOCONTRATADO")), "do Contratado \"" + texto(k_, "NOMECONTRATADO") + "\"",
            [&](const std::string& falha) { r_.logSemProcesso("Contrato: " + falha + ". - Contrato: " + codigo_); });
        if (tipo == "CNPJ")
            e_->SetCNPJ(documento);
        else if (tipo == "CPF")
            e_->SetCPF(documento);
        else
            e_->SetOutroDoc(documento);
        e_->SetNomeRazaoSocial(texto(k_, "NOMECONTRATADO"));
    }

    // The type is fixed at 2 and the code is reduced to digits. An empty code is still written,
    // followed by the warning.
    void classificacao()
    {
        auto c = e_->GetClassificacaoEconomica();
        c->SetTipoClassificacaoEconomica(2);
        const std::string elemento = DigitosDe(texto(k_, "ELEMENTOECONOMICO"));
        c->SetCodigoClassificacaoEconomica(elemento);
        if (elemento.empty()) avisa(SemElemento);
    }

    // Adds one NotaEmpenho per note. A contract without notes gets the warning and no element,
    // since the loop then has nothing to visit.
    void empenhos()
    {
        db::TClientDataSet& q = r_.aux2();
        r_.abre(q, empenhosDoContrato(codigo_));
        if (q.isEmpty()) avisa(SemEmpenhos);
        for (q.first(); !q.eof(); q.next()) {
            // The four names are the columns for number, date, value and source group, in that
            // order; they must match the aliases of empenhosDoContrato.
            PreencheNota(r_, e_->GetNotaEmpenho()->Add(), q, {"NEMPG", "NOTAEMPENHODT", "VALOR", "FONGRUPO"},
                         DataNaoInformada("Contrato", "NotaEmpenhoDt", "Empenho", texto(q, "NEMPG")));
            // The key is handed over in the same pass that writes the note, so the keys registered
            // are those of the notes in the document.
            r_.envia(EnvioDespesContrato, texto(q, "PKEMP"));
        }
        q.close();
    }

    // With a guarantee required, its value, percentage and clause are checked independently, so
    // one contract can raise three warnings.
    void garantia()
    {
        if (Trim(texto(k_, "EXIGARANTIA")) != "S") {
            e_->SetExigenciaGarantiaNao("N");
            return;
        }
        auto g = e_->GetExigenciaGarantiaSim();
        if (presente(k_, "VALORGARANTIA")) {
            g->SetValorGarantia(ValorDoCampo(k_.field("VALORGARANTIA")), RegraDoValor);
        } else {
            g->SetValorGarantia("");
            avisa(SemValorGarantia);
        }
        if (presente(k_, "VALORGARANTIAPERC")) {
            g->SetValorGarantiaPercentualContrato(ValorDoCampo(k_.field("VALORGARANTIAPERC")), RegraDoValor);
        } else {
            g->SetValorGarantiaPercentualContrato("");
            avisa(SemPercentualGarantia);
        }
        if (presente(k_, "CLAUSULASGARANTIA")) {
            g->SetClausulasGarantia(TextoLimpo(texto(k_, "CLAUSULASGARANTIA")));
        } else {
            g->SetClausulasGarantia("");
            avisa(SemClausulaGarantia);
        }
    }

    // The presence of the document number decides: a contract without a manager, or whose manager
    // has no number, takes the "no" side without a warning. A missing post is reported but still
    // written.
    void gestor()
    {
        if (!presente(k_, "GESTORCPF")) {
            e_->SetGestorDoContratoNao("N");
            return;
        }
        auto g = e_->GetGestorDoContratoSim();
        g->SetGestorCPF(DigitosDe(texto(k_, "GESTORCPF")));
        if (!presente(k_, "GESTORCARGO")) avisa(SemCargoGestor);
        g->SetGestorCargo(texto(k_, "GESTORCARGO"));
    }

    void publicacoes()
    {
        db::TClientDataSet& q = r_.aux2();
        r_.abre(q, publicacoesDoContrato(codigo_));
        // Having no publication is a valid answer, not an error: the "no" element is written and
        // the loop below does not run.
        if (q.isEmpty()) e_->SetPublicacaoExtratoContratoNao("N");
        for (q.first(); !q.eof(); q.next())
            PreenchePublicacao(r_, e_->GetPublicacaoExtratoContrato()->Add(), q,
                               DataNaoInformada("Contrato", "PublicacaoData", "Contrato", codigo_));
        q.close();
    }

    // Passes aux2 on, so no step may still be using it when this is called.
    template <class Novo>
    void assinantes(std::string_view lado, const Aviso& semNenhum, Novo novo)
    {
        PreencheAssinantes(r_, r_.aux2(), assinantesDoContrato(codigo_, lado), novo, semNenhum, codigo_);
    }

    // Members are initialised in the order of declaration, and codigo_ is read through k_, so k_
    // has to stay declared before it.
    PreenchimentoLicitacao& r_;
    db::TClientDataSet& k_;
    aju::IXMLContrato_t e_;
    std::string codigo_;
};

// Adds an Ajuste to the document's array. The root must be a TXMLAjuste for the cast to hold, and
// each fill calls this once.
aju::IXMLArrayAjuste_t novoInstrumento(PreenchimentoLicitacao& r)
{
    return r.raiz()->As<aju::TXMLAjuste>()->GetArrayAjuste()->Add();
}

// Fills one note that takes the place of a contract, from the current row of aux2. The datasets
// swap roles compared with Contrato: here aux2 holds the outer row and aux1 serves the inner
// queries.
class NotaDoInstrumento {
public:
    NotaDoInstrumento(PreenchimentoLicitacao& r, aju::IXMLNotaEmpenhoDocSimilar_t e)
        : r_(r), n_(r.aux2()), e_(e), numero_(texto(n_, "NUMNOTAEMPENHO")), pkemp_(n_.field("PKEMP").asInt64())
    {
    }

    void preenche()
    {
        e_->SetCodigoAjuste(inteiro64(n_, "NUMAJUSTE"));
        itens();
        // Here the kind is a number kept with the supplier: 1 is CNPJ, 2 is CPF, and anything else
        // is handled as another document. The same test picks the setter below, and the two must
        // agree.
        const auto tipo = InteiroDosDigitos(texto(n_, "TIPODOCFORNECEDOR"));
        const std::string documento = DocumentoDaParte(
            tipo == 1   ? TipoDocumentoParte::CNPJ
            : tipo == 2 ? TipoDocumentoParte::CPF
                        : TipoDocumentoParte::Outro,
            texto(n_, "DOCFORNECEDOR"), "do Fornecedor \"" + texto(n_, "NOMEFORNECEDOR") + "\"",
            [&](const std::string& falha) { r_.logSemProcesso("Empenho: " + falha + ". Emp. " + numero_); });
        if (tipo == 1)
            e_->SetCNPJ(documento);
        else if (tipo == 2)
            e_->SetCPF(documento);
        else
            e_->SetOutroDoc(documento);
        e_->SetNomeRazaoSocial(texto(n_, "NOMEFORNECEDOR"));
        PreencheNota(r_, e_->GetNotaEmpenho(), n_, {"NUMNOTAEMPENHO", "NOTAEMPENHODT", "NOTAEMPENHOVALOR", "FONGRUPO"},
                     DataNaoInformada("Empenho", "NotaEmpenhoDt", "Empenho", numero_));
        primeiroAssinante("E", SemContratanteDoEmpenho, [&] { return e_->GetTermoCienciaContratantes()->Add(); });
        primeiroAssinante("F", SemContratadoDoEmpenho, [&] { return e_->GetTermoCienciaContratados()->Add(); });
        const std::string pkemp = std::to_string(pkemp_);
        const std::string codajuste = texto(n_, "CODAJUSTE");
        // Done after the elements are filled. The note's key differs from row to row, while
        // CODAJUSTE repeats for the notes of one instrument.
        r_.envia(EnvioDespesEmpenho, pkemp);
        r_.envia(EnvioAjuste, codajuste);
        r_.arquiva({codajuste});
    }

private:
    // The way the bid was judged decides what is listed: lot 1 without a query for GLOBAL, item
    // numbers for ITEM, lot numbers for LOTE.
    void itens()
    {
        const std::string tipo = Trim(texto(n_, "TIPOLIC"));
        if (tipo == "GLOBAL") {
            e_->GetNumeroDosLotes()->Add(1);
            return;
        }
        const bool porItem = tipo == "ITEM";
        db::TClientDataSet& q = r_.aux1();
        r_.abre(q, porItem ? itensDaNota(pkemp_) : lotesDaNota(pkemp_));
        for (q.first(); !q.eof(); q.next()) e_->GetNumeroDosLotes()->Add(q.field("ITEM").asInteger());
        // The list stays empty in this case, whereas Contrato::itens would add a 0.
        if (q.isEmpty()) Avisa(r_, porItem ? SemItensDoEmpenho : SemLotesDoEmpenho, numero_);
        q.close();
    }

    // Only the first signer of each side.
    template <class Novo>
    void primeiroAssinante(std::string_view lado, const Aviso& semNenhum, Novo novo)
    {
        // The element is created just when a signer was found, so a side without signers leaves no
        // empty entry. The query orders by ID, which makes the first row the one with the lowest
        // ID.
        db::TClientDataSet& q = r_.aux1();
        r_.abre(q, assinantesDaNota(pkemp_, lado));
        if (q.isEmpty())
            Avisa(r_, semNenhum, numero_);
        else
            PreencheAssinante(novo(), q);
        q.close();
    }

    // The order matters here too: numero_ and pkemp_ are read through n_ during construction.
    PreenchimentoLicitacao& r_;
    db::TClientDataSet& n_;
    aju::IXMLNotaEmpenhoDocSimilar_t e_;
    std::string numero_;
    std::int64_t pkemp_;
};

}  // namespace

// The instruments of kind 'C' marked 'X' whose bid was already sent ('S'). The join with CONTRATOS
// requires at least one contract of the same entity, and DISTINCT returns an instrument with
// several contracts just once.
ConsultaLicitacao SelecaoAjusteContrato(int entidade)
{
    return {std::string(ColunasDaSelecao) +
                " JOIN CONTRATOS K ON K.AJUSTE_AUDESP = A.CODAJUSTE"
                " WHERE A.INSTRUMENTO = 'C' AND L.ENVIOU_TCE = 'S' AND K.EMPRESA = L.EMPRESA AND K.EMPRESA = A.EMPRESA"
                " AND A.EMPRESA = :EMPRESA AND A.ENVIOU = 'X' ORDER BY A.CODAJUSTE",
            comEmpresa(entidade)};
}

// The counterpart for kind 'E': at least one linked note must have a net value above zero, so an
// instrument whose notes were all annulled is not selected.
ConsultaLicitacao SelecaoAjusteEmpenho(int entidade)
{
    return {std::string(ColunasDaSelecao) +
                " JOIN DESPES E ON E.AJUSTE_AUDESP = A.CODAJUSTE JOIN DESFOR F ON F.CODIF = E.CODIF"
                " JOIN DESDIS D ON D.FICHA = E.FICHA"
                " WHERE A.INSTRUMENTO = 'E' AND L.ENVIOU_TCE = 'S' AND D.EMPRESA = L.EMPRESA AND D.EMPRESA = A.EMPRESA"
                " AND " +
                std::string(ValorLiquido) + " > 0 AND A.EMPRESA = :EMPRESA AND A.ENVIOU = 'X' ORDER BY A.CODAJUSTE",
            comEmpresa(entidade)};
}

// Fills the document for the selection's current row. The contracts stay open in aux1 for the
// whole loop, and each row gets a Contrato object of its own.
void PreencheAjusteContrato(PreenchimentoLicitacao& registro)
{
    auto instrumento = novoInstrumento(registro);
    preencheLicitacao(registro, instrumento, SemCodigoLicitacao);
    db::TClientDataSet& contratos = registro.aux1();
    registro.abre(contratos, contratosDoInstrumento(registro.principal().field("CODAJUSTE").asInt64()));
    for (contratos.first(); !contratos.eof(); contratos.next())
        Contrato(registro, instrumento->GetContrato()->Add()).preenche();
    contratos.close();
}

// Fills the document for the selection's current row. The notes are held in aux2, as
// NotaDoInstrumento expects, and the entity goes to the query to confine it to the notes of the
// run's own entity.
void PreencheAjusteEmpenho(PreenchimentoLicitacao& registro)
{
    auto instrumento = novoInstrumento(registro);
    preencheLicitacao(registro, instrumento, SemCodigoLicitacaoEmpenho);
    db::TClientDataSet& notas = registro.aux2();
    registro.abre(notas,
                  notasDoInstrumento(registro.principal().field("CODAJUSTE").asInt64(), registro.contexto().entidade));
    for (notas.first(); !notas.eof(); notas.next())
        NotaDoInstrumento(registro, instrumento->GetNotaEmpenhoDocSimilar()->Add()).preenche();
    notas.close();
}

}  // namespace audesp
