/*
 * Composes the Firebird queries that read a bid and its related records, handing back the text
 * with its named parameters and running nothing itself. The public methods assemble SQL fragments
 * from the helpers, and those fragments rely on fixed table aliases that the surrounding query has
 * to provide. Result columns are renamed to the field names the section writers read, so an alias
 * is a contract with them. The judging kind worked out by sql_tipoLic selects one of three lot
 * shapes, which the lot query and the item query share so that their ITEMP values agree. Numbers
 * arriving at run time are bound as parameters, while coded texts are translated inside the SQL by
 * CASE expressions.
 */
#include "procurement/TAUDESP_LicSQL.h"

#include <charconv>
#include <stdexcept>
#include <utility>
#include <vector>

#include "common/Texto.h"

namespace audesp {

namespace {

using Pares = std::vector<std::pair<std::string_view, std::string_view>>;

// The text is not escaped, so it has to be a fixed literal without an apostrophe; values known
// only at run time belong in db::Params.
std::string aspas(std::string_view texto) { return "'" + std::string(texto) + "'"; }

// A CASE over the value of `expressao`: each pair maps a literal to a literal; `senao` (a SQL
// expression) for any other value, none when empty (NULL).
std::string mapa(const std::string& expressao, const Pares& pares, std::string_view senao = {})
{
    // This is the simple CASE form, which compares by equality, so a NULL expression matches no
    // WHEN and ends in the ELSE, or in NULL without one. With SituacoesComp, a COMP of '3' gives
    // 'ENCERRADA'.
    std::string sql = "CASE " + expressao;
    for (const auto& [de, para] : pares) sql += " WHEN " + aspas(de) + " THEN " + aspas(para);
    // The fallback goes in as raw SQL and must bring its own quotes: "'3'" yields the text 3, "''"
    // yields an empty SQL string, and an empty argument leaves the ELSE out.
    if (!senao.empty()) sql += " ELSE " + std::string(senao);
    return sql + " END";
}

// The trimmed, lower-cased value of a coded column, NULL read as `padrao`.
std::string minusculo(std::string_view coluna, std::string_view padrao = {})
{
    // Keys compared with this value have to be lower case and trimmed or they can never match. The
    // default replaces NULL only: a DISCR7 of NULL is read as 'menor preco unitario' and maps to
    // 1, while a blank one stays '' and matches no key.
    return "LOWER(TRIM(COALESCE(" + std::string(coluna) + ", " + aspas(padrao) + ")))";
}

// The counterpart for lists written in capitals: Modalidades and ModalidadesDiretas are both
// compared with this form. NULL becomes '', which keeps a NOT IN test true instead of unknown.
std::string maiusculo(std::string_view coluna) { return "UPPER(TRIM(COALESCE(" + std::string(coluna) + ", '')))"; }

std::string ultimaSessao(std::string_view numlic)
{
    // The argument is a column of the enclosing query, such as L.NUMLIC, not a number. It must not
    // use the alias CS, which this subquery takes for itself. A bid without sessions gives NULL,
    // and an equality with NULL rejects the row.
    return "(SELECT MAX(CS.SESSAO) FROM CADLIC_SESSAO CS WHERE CS.NUMLIC = " + std::string(numlic) + ")";
}

// Judged globally: DISCR7 speaks of GLOBAL.
std::string global(std::string_view cadlic)
{
    // CONTAINING ignores case, so 'Menor Preco Global' counts. The COALESCE makes a NULL plainly
    // false rather than unknown, which the item shape needs because it uses this test under NOT.
    return "COALESCE(" + std::string(cadlic) + ".DISCR7, '') CONTAINING 'GLOBAL'";
}

std::string semItemSemLote(std::string_view numlic)
{
    // One item without a lot is enough to make this false. It is true as well for a bid that has
    // no items at all, since there is then nothing to find.
    return "NOT EXISTS (SELECT 1 FROM CADPROLIC IL WHERE IL.NUMLIC = " + std::string(numlic) +
           " AND IL.LOTELIC IS NULL)";
}

ConsultaLicitacao comNumlic(std::string sql, int numlic)
{
    // A single entry is supplied even where the text names :NUMLIC more than once, as the
    // covenant, financing and commission queries do.
    return {std::move(sql), db::Params{{"NUMLIC", static_cast<std::int64_t>(numlic)}}};
}

// The same codes stand as bare literals in situacao and condicaoDoTipo, where '3' opens the
// homologation and adjudication rules and '0', '1' and '2' keep a bid out of the documents. A
// change of codes has to be made in all three places.
const Pares SituacoesComp = {{"0", "INICIADA"}, {"1", "ABERTA"},  {"2", "CLASSIFICADA"}, {"3", "ENCERRADA"},
                             {"4", "ANULADA"},  {"5", "DESERTA"}, {"6", "FRACASSADA"},   {"7", "REVOGADA"}};

// Keys are in the form minusculo gives, and spelled without accents. The global and unitary
// variants of a criterion share one code, for example 'melhor tecnica' and 'melhor tecnica global'
// both give 3. A criterion not listed gives NULL, since sql_lic passes no fallback.
const Pares TiposDeJulgamento = {
    {"menor preco unitario", "1"},   {"menor preco global", "1"},    {"melhor tecnica", "3"},
    {"melhor tecnica global", "3"},  {"tecnica e preco", "2"},       {"tecnica e preco global", "2"},
    {"maior desconto", "5"},         {"maior desconto global", "5"}, {"menor acrescimo", "1"},
    {"menor acrescimo global", "1"}, {"maior preco unitario", "6"},  {"maior preco global", "6"},
    {"maior acrescimo", "6"},        {"maior acrescimo global", "6"}};

// Several descriptions fold into one value: both spellings of DISPENSA give DISPENSA, while LEILÃO
// and CONCURSO give OUTRAS. The match includes accents, and a description not listed leaves
// MODLICITACAO NULL.
const Pares Modalidades = {{"DISPENSA", "DISPENSA"},
                           {"DISPENSA ELETRÔNICA", "DISPENSA"},
                           {"CONVITE", "CONVITE"},
                           {"TOMADA DE PREÇOS", "TOMADA"},
                           {"CONCORRÊNCIA", "CONCORRENCIA"},
                           {"INEXIGIBILIDADE", "INEX"},
                           {"LEILÃO", "OUTRAS"},
                           {"CONCURSO", "OUTRAS"},
                           {"PREGÃO PRESENCIAL", "PREGAOPRESENCIAL"},
                           {"PREGÃO ELETRÔNICO", "PREGAOELETRONICO"}};

// These are the descriptions before Modalidades maps them, because condicaoDoTipo tests the column
// itself. A further direct modality has to be added both here and in that map, otherwise its bids
// are selected under one rule and labelled under another.
const char* const ModalidadesDiretas = "('DISPENSA', 'DISPENSA ELETRÔNICA', 'INEXIGIBILIDADE')";

// The situation of the bid, first matching rule: its code and its description.
std::string situacao(bool descricao)
{
    // An unanswered HOUVE_HOM counts as yes here, whereas the adjudicated rule below asks for an
    // explicit 'N'. A bid with COMP '3' and a NULL HOUVE_HOM is therefore homologated, not
    // adjudicated.
    const std::string hom = "COALESCE(L.HOUVE_HOM, 'S') = 'S' AND L.COMP = '3'";
    // True when at least one status row of the last session lacks a final row that is classified
    // and ranked first. With three lots of which two have such a row, the third makes the
    // homologation partial. A NULL STATUS in the final row is read as 'C'.
    const std::string parcial =
        "EXISTS (SELECT 1 FROM CADPRO_STATUS SP WHERE SP.NUMLIC = L.NUMLIC AND SP.SESSAO = " +
        ultimaSessao("L.NUMLIC") +
        " AND NOT EXISTS (SELECT 1 FROM CADPRO_FINAL FP WHERE FP.NUMLIC = SP.NUMLIC AND FP.ULT_SESSAO = SP.SESSAO"
        " AND FP.ITEMP = SP.ITEMP AND COALESCE(FP.STATUS, 'C') = 'C' AND FP.SUBEM = 1))";
    // The order decides the result. A price registration is 10 even when some lots have no winner,
    // because its rule precedes the partial one; the plain homologated rule has to follow the
    // partial one, or 7 could never be reached.
    const std::vector<std::pair<std::string, std::pair<const char*, const char*>>> regras = {
        {hom + " AND L.REGISTROPRECO = 'S'", {"10", "Homologada - Registro de Preco"}},
        {hom + " AND " + parcial, {"7", "Homologacao Parcial"}},
        {hom, {"11", "Homologada"}},
        {"COALESCE(L.HOUVE_ADJ, 'S') = 'S' AND COALESCE(L.HOUVE_HOM, 'S') = 'N' AND L.COMP = '3'", {"3", "Adjudicada"}},
        {"L.COMP = '4'", {"6", "Anulada"}},
        {"L.COMP = '5'", {"2", "Deserta"}},
        {"L.COMP = '6'", {"1", "Fracassada"}},
        {"L.COMP = '7'", {"4", "Revogada"}}};
    // Code and description are built from the same rules in two calls, so the two columns of a bid
    // come from the same match. COMP values without a rule fall to the ELSE and take the
    // homologated pair.
    std::string sql = "CASE";
    for (const auto& [condicao, valor] : regras)
        sql += " WHEN " + condicao + " THEN " + aspas(descricao ? valor.second : valor.first);
    return sql + " ELSE " + aspas(descricao ? "Homologada" : "11") + " END";
}

std::string condicaoDoTipo(std::string_view tipo)
{
    // A NULL or blank COMP is excluded together with '0', '1' and '2', so a bid enters these two
    // documents only once it has gone beyond those stages.
    const std::string compAberta = "TRIM(COALESCE(L.COMP, '')) NOT IN ('', '0', '1', '2')";
    const std::string modalidade = maiusculo("MODLIC.DESCMODLEI");
    if (tipo == TipoDocRegistroPrecoSim) return "COALESCE(L.COMP, '') = '3' AND COALESCE(L.CARONA, 'N') = 'S'";
    // The last condition keeps this document apart from the previous one: a bid with CARONA 'S'
    // and COMP '3' belongs there, while the same bid with COMP '4' can still come here. A bid with
    // no modality description is read as '' and passes the NOT IN, so it lands here too.
    if (tipo == TipoDocRegistroPrecoNao)
        return compAberta + " AND " + modalidade + " NOT IN " + ModalidadesDiretas +
               " AND (COALESCE(L.CARONA, 'N') <> 'S' OR L.COMP <> '3')";
    // CARONA 'S' shuts a bid out at whatever stage it is, unlike the rule above, which shuts it
    // out only when COMP is '3'.
    if (tipo == TipoDocContratacaoDireta)
        return compAberta + " AND " + modalidade + " IN " + ModalidadesDiretas + " AND COALESCE(L.CARONA, 'N') <> 'S'";
    // The join of sql_lic on NUMLIC never lets a NULL through, so an unknown document type gives a
    // valid query with its usual columns and no rows.
    return "L.NUMLIC IS NULL";
}

}  // namespace

ConsultaLicitacao TAUDESP_LicSQL::sql_maxLoteEnvioTCE()
{
    // The COALESCE sits inside MAX, so rows whose number is NULL count as 0. An empty table still
    // gives one row, and its value is NULL, which the reader has to allow for.
    return {"SELECT MAX(COALESCE(LOTEENVIO_TCE, 0)) AS LOTEENVIO_TCE FROM CADLICITACAO", {}};
}

ConsultaLicitacao TAUDESP_LicSQL::sql_lic(std::string_view vTipoDocumento, int vEMPRESA)
{
    const std::string tipo = Trim(vTipoDocumento);
    // The three branches follow the judging kinds of sql_tipoLic. Judged globally with every item
    // in a lot, it counts the lots that hold an item, so three lots of which one is empty give 2;
    // judged globally with a loose item it is 1; otherwise it counts items, so twelve items give
    // 12.
    const std::string quantidadeLotes =
        "CASE WHEN " + global("L") + " AND " + semItemSemLote("L.NUMLIC") +
        " THEN (SELECT COUNT(*) FROM CADLOTELIC LT WHERE LT.NUMLIC = L.NUMLIC AND EXISTS (SELECT 1 FROM CADPROLIC IT"
        " WHERE IT.NUMLIC = LT.NUMLIC AND IT.LOTELIC = LT.LOTELIC)) WHEN " +
        global("L") + " THEN 1 ELSE (SELECT COUNT(*) FROM CADPROLIC IT WHERE IT.NUMLIC = L.NUMLIC) END";
    // Some source columns appear under several aliases: DATAE is selected as itself, as EditalDt
    // and as DatasAberturaLicitacaoDt, and DTENV feeds three different dates. Dropping or renaming
    // one alias breaks just the section that reads it, and that shows only when the field is
    // looked up at run time.
    std::string sql =
        "SELECT L.NUMLIC, L.PROCLIC, L.COMP, " + mapa("L.COMP", SituacoesComp, "''") +
        " AS SITUACAO,"
        " L.FOLHAS_MODLIC_TCE AS ModalidadeLicitacaoFls, L.CODTCE AS CodigoLicitacao,"
        " L.PROCESSO AS NumeroProcessoAdm, L.PROCESSO_ANO AS AnoProcessoAdm, L.CONTROLE_ATA_RP AS NumAtaRegPreco,"
        " L.DTHOM AS DtAtaRegPreco, COALESCE(L.CARONA, 'N') AS CARONA, TE.NOME AS NOME_EMPRESA, L.DATAE,"
        " L.NOME_ORGAO_CARONA_RP AS NomeDetentor, L.NUMPRO AS NumeroLicitacao, L.NUMERO AS EditalNumero,"
        " COALESCE(L.ANOMOD, L.ANO) AS AnoLicitacao, COALESCE(L.LEI_INVERTFASESTCE, 'N') AS Lei13121,"
        " L.DTAUTORIZA_CARONA_RP AS DtAutorizacao, L.DATAE_FOLHAS_TCE AS EditalFls, L.DATAE AS EditalDt,";
    // This column exists in the result for one document type only, so code shared by the document
    // types must not read DISCR10 unconditionally.
    if (tipo == TipoDocRegistroPrecoSim) sql += " L.DISCR10,";
    // The joins are arranged to give one row per bid. RECURSOLIC may hold several rows for a bid,
    // so only the one with the lowest CODRECURSO is joined. The modality and resource joins are
    // LEFT joins, so a bid lacking either is still reported, with NULL columns. For the opinion's
    // pages the latest session with a non-blank value wins. A MICROEMPRESA of NULL is read as '2'
    // and gives '3', whereas COMPRA, LRF and AutoSecretEstDL4116596 have no fallback and give NULL
    // for an unlisted text.
    sql +=
        " " + quantidadeLotes +
        " AS QuantidadeLotes,"
        " L.DISCR AS DescricaoObjeto, L.JUSTIFCONTRATACAOTCE AS JustificativaContratacao,"
        " L.FOLHAS_JUSTIFCONTRATACAO_TCE AS JustificativaContratacaoFls, L.VALOR AS TotalPrevistoLicValor,"
        " L.VALOR1 AS TotalLicitacaoValor, L.DTENC AS DtSituacaoLicitacao, " +
        situacao(false) + " AS SituacaoLicitacao, " + situacao(true) + " AS DescricaoSituacaoLicitacao, " +
        mapa(minusculo("L.DISCR7", "menor preco unitario"), TiposDeJulgamento) +
        " AS TipoLicitacao,"
        " COALESCE(L.PERMITE_SUBCONTRATACAOTCE, 'N') AS Subcontratacao, " +
        mapa("TRIM(COALESCE(L.MICROEMPRESA, '2'))", {{"0", "1"}, {"1", "2"}, {"2", "3"}}, "'3'") +
        " AS BeneficioLei1232006, " +
        mapa(minusculo("L.TIPOOBJETOTCE"), {{"compras e serviços", "COMPRASERVICOS"},
                                            {"compras e serviços de ti", "COMPRASERVICOSTI"},
                                            {"obras e serviços de engenharia", "OBRA"}}) +
        " AS COMPRA,"
        " R.TESOURO AS recurso_tesouro, R.RECURSOPROP_ADM AS recurso_adm_indireta,"
        " R.TRANSFCONV_EST AS recurso_estadual, R.TRANSFCONV_FED AS recurso_federal,"
        " R.OPERACAOCRED AS recurso_operacao_credito, R.OUTRASFONTE_REC AS outras_fontes,"
        " R.RECURSOPROP_FUN AS recurso_fundo_especial, R.DTDECLARACAO AS ExistenciaRecursosDt,"
        " R.FOLHAS AS ExistenciaRecursosFls, R.VALOR AS ExistenciaRecursosValor,"
        " R.DESCROUTROS AS OutrasFontesDescricao, R.EMENDAPARLAMENT_IND, " +
        mapa(minusculo("L.LRF_ESPECIE_TCE"),
             {{"art. 16", "16"}, {"art. 17", "17"}, {"não se enquadra nas anteriores", "NE"}}) +
        " AS LRF,"
        " L.LRF_FOLHAS_TCE AS LRF_Fls, L.LRF_ESTIMATIVA_TCE AS EstimativaTrienal,"
        " L.LRF_ESTIMATIVAFOLHAS_TCE AS EstimativaTrienalFls, L.LRF_ADEQUACAO_TCE AS AdequacaoPlano,"
        " L.LRF_ADEQUACAOFOLHAS_TCE AS AdequacaoPlanoFls, L.LRF_METAS_TCE AS MetasResultado,"
        " L.LRF_METASFOLHAS_TCE AS MetasResultadoFls, L.LRF_MEDIDAS_TCE AS MedidasCompensacao,"
        " L.LRF_MEDIDASFOLHAS_TCE AS MedidasCompensacaoFls, L.LRF_PPALDO_TCE AS PrevisaoPpaLdo,"
        " L.LRF_PPALDOFOLHAS_TCE AS PrevisaoPpaLdoFls, L.PARECER AS ParecerTecnicoJuridico,"
        " (SELECT FIRST 1 PL.FOLHAS FROM PARECERLIC PL WHERE PL.NUMLIC = L.NUMLIC AND TRIM(COALESCE(PL.FOLHAS, ''))"
        " <> '' ORDER BY PL.SESSAO DESC, PL.CODPARECER DESC) AS ParecerTecnicoJuridicoFls,"
        " L.AUDIENCIAPUBLIC_TCE AS AudienciaPublica, L.DTAUDIENCIAPUBLIC_TCE AS AudienciaPublicaDt,"
        " L.AUDIENCIAPUBLICFOLHAS_TCE AS AudienciaPublicaFls, L.OBJETOLICTCE AS ObjetoLicitacao,"
        " L.GARANTIA_TCE AS GarantiaEdital, L.GARANTIA_TOPICOITEM_TCE AS GarantiaEditalItem,"
        " L.GARANTIA_PERC_VALOR_TCE AS GarantiaEditalPercente, L.GARANTIA_VALOR_TCE AS GarantiaEditalValor,"
        " L.GARANTIA_COMP_FOLHAS_TCE AS GarantiaEditalFls, L.AMOSTRAS_TCE AS POSSUI_AMOSTRA,"
        " L.AMOSTRAS_TOPICOITEM_TCE AS AmostrasItem, L.AMOSTRAS_FOLHAS_TCE AS AmostrasFls,"
        " L.COMPTI_FINALIDADE_TCE AS FinalidadeEquipamento, L.COMPTI_COMPATIBLIDADE_TCE AS CompatCompuSistemas,"
        " L.COMPTI_SUBSTITUICAO_TCE AS PedSubEquipAntigos, L.COMPTI_MARCAS_TCE AS PedidoNomesMarcas,"
        " L.COMPTI_DESCTECNICA_TCE AS DescricaoTecnica, L.COMPTI_SOFTWARE_TCE AS SoftwareProprietario,"
        " L.COMPTI_MANUAIS_TCE AS ManuaisEmPortugues, L.COMPTI_HOMOLOGACAO_TCE AS CertificadoANATEL,"
        " L.VISITATEC_TCE AS VISTATECNICA, L.VISITATEC_QTDEMP_TCE AS VTecQtidadeEmpresas,"
        " L.VISITATEC_TOPICOITEM_TCE AS VTecItemEdital, L.VISITATEC_FOLHAS_TCE AS VTecFls,"
        " L.VISITATEC_PRAZO_TCE AS VTecPrazoEmDias, L.VISITATEC_CURRICULO_TCE AS VTecExigeCurriculoProfissional,"
        " L.VISITATEC_CREA_TCE AS VTecExigeCREA_SP, " +
        mapa(maiusculo("MODLIC.DESCMODLEI"), Modalidades) +
        " AS MODLICITACAO,"
        " L.NATUREZATCE AS NaturezaLicitacao, L.DTENV AS DatasEntregaPropostaDt,"
        " L.DTENV_FOLHAS_TCE AS DatasEntregaPropostaFls, L.DATAE AS DatasAberturaLicitacaoDt,"
        " L.DATAE_FOLHAS_TCE AS DatasAberturaLicitacaoFls, L.DTREAL AS DatasJulgamentoDt,"
        " L.DTREAL_FOLHAS_TCE AS DatasJulgamentoFls,"
        " COALESCE(L.TRIBUTOS_FEDERAL_TCE, 'N') AS TributosFederais,"
        " COALESCE(L.TRIBUTOS_ESTADUAL_TCE, 'N') AS TributosEstaduais,"
        " COALESCE(L.TRIBUTOS_MUNICIPAL_TCE, 'N') AS TributosMunicipais,"
        " COALESCE(L.JULGAMENTO_DOC_TCE, 'N') AS JulgRecursosAtaJulgHab,"
        " L.JULGAMENTO_DTDOC_TCE AS JulgRecursosAtaJulgHabDt, L.JULGAMENTO_DOCFOLHAS_TCE AS JulgRecursosAtaJulgHabFls,"
        " L.DTENV AS JulgRecursosAtaAberturaPropDt, L.DTENV_FOLHAS_TCE AS JulgRecursosAtaAberturaPropFls,"
        " L.COMPARA_PROPOSTAS_TCE AS QuadroCompAberturaProp, L.DTENV AS QuadroCompAberturaPropDt,"
        " L.COMPARA_PROPOSTASFOLHAS_TCE AS QuadroCompAberturaPropFls,"
        " L.COMPARA_PROPOSTASFOLHAS_TCE AS QuadroCompPrecosPropostaFls,"
        " L.SESSAO_PUBLICA_TCE AS SessaoPublica, L.SESSAO_PUBLICAFOLHAS_TCE AS SessaoPublicaFls,"
        " L.HOUVEPUBLIC_RATIF_TCE AS PublicacaoAtoRatificacao, L.DTRATIF_PUBLIC_TCE AS PublicacaoAtoRatificacaoDt,"
        " L.DTENC AS DataFinalizacaoProcesso, L.DATAE_FOLHAS_TCE AS PublicacaoAtoRatificacaoFls, " +
        minusculo("L.ARTIGO_INCISO") +
        " AS FundamentoLeiArtigo, L.ARTIGO_INCISO,"
        " L.JUSTIFCONTRATACAOTCE AS JustificativaContratacaoDireta,"
        " L.FOLHAS_JUSTIFCONTRATACAO_TCE AS JustifContratacaoDiretaFls,"
        " COALESCE(L.TCONTRATFUNDART3_TCE, 'N') AS Art3Resolucao072014Comprovacao,"
        " L.DECLARA_DOCFOLHAS_TCE AS Art3Resolucao072014CompFls, L.HOUVEPUBLIC_HOM_TCE,"
        " L.DTHOMPUBLIC_TCE AS HomologacaoPublicacaoDt, L.DTHOM_FOLHAS_TCE AS HomologacaoPublicacaoFls,"
        " L.HOUVEPUBLIC_ADJ_TCE, L.DTADJPUBLIC_TCE AS AdjudicacaoDt, L.DTADJ_FOLHAS_TCE AS AdjudicacaoFls, " +
        mapa(minusculo("L.AUTORIZACAO_TCE"),
             {{"não se aplica", "NA"}, {"licitação exclusiva", "S"}, {"tratamento diferenciado / simplificado", "N"}}) +
        " AS AutoSecretEstDL4116596,"
        " L.AUTORIZACAO_FOLHAS_TCE AS AutoSecretEstDL4116596Fls, L.DECLARA_DOC_TCE AS AutorizacaoResolucao7_2014,"
        " L.DECLARA_DOCFOLHAS_TCE AS AutorizacaoResolucao7_2014_Fls,"
        " COALESCE(L.POSSUI_PARTICIPANTES_TCE, 'N') AS LicitacaoPossuiParticipantes,"
        " COALESCE(L.REGISTROPRECO, 'N') AS REGISTROPRECO"
        " FROM CADLIC L"
        " JOIN CADLICITACAO LA ON LA.NUMLIC = L.NUMLIC"
        " JOIN TABEMPRESA TE ON TE.EMPRESA = LA.EMPRESA"
        " LEFT JOIN MODLICANO MA ON MA.CODMOD = L.CODMOD AND MA.EMPRESA = L.EMPRESA AND MA.ANOMOD = L.ANOMOD"
        " LEFT JOIN MODLIC ON MODLIC.CODMOD = MA.CODMOD"
        " LEFT JOIN RECURSOLIC R ON R.NUMLIC = L.NUMLIC AND R.CODRECURSO ="
        " (SELECT MIN(R2.CODRECURSO) FROM RECURSOLIC R2 WHERE R2.NUMLIC = L.NUMLIC)"
        " WHERE " +
        condicaoDoTipo(tipo) +
        " AND LA.EMPRESA = :EMPRESA AND LA.ENVIOU_TCE = 'X'"
        " ORDER BY L.EMPRESA, L.ANO, L.NUMLIC";
    // The company is the single bound value. The document type never enters the text: it merely
    // chooses among the constant conditions and decides on the extra column.
    return {std::move(sql), db::Params{{"EMPRESA", std::int64_t{vEMPRESA}}}};
}

namespace {

// This tail opens with AND and closes with ORDER BY, so it has to be the last piece after a WHERE
// clause, over a table aliased X. It picks the same resource row that sql_lic joins, which keeps
// covenants and financing in step with the resource columns of the bid. Without a resource row MIN
// is NULL and nothing is returned.
const char* const PrimeiroRecurso =
    " AND X.CODRECURSO = (SELECT MIN(R.CODRECURSO) FROM RECURSOLIC R WHERE R.NUMLIC = :NUMLIC) ORDER BY X.ID";

std::string convenios(std::string_view tipo, std::string_view sufixo, std::string_view contrapartida)
{
    // The suffix forms the aliases, so "Estadual" gives ConvenioEstadualNum, ConvenioEstadualAno
    // and RepasseConvenioEstadualValor. The counterpart's alias is passed whole because it is
    // abbreviated to Est or Fed and cannot be derived from the suffix.
    const std::string s(sufixo);
    return "SELECT X.CONVENIO, X.NUMCONV AS Convenio" + s + "Num, X.ANOCONV AS Convenio" + s +
           "Ano, X.VALORREPASSE AS RepasseConvenio" + s + "Valor, X.VALORCONTRAP AS " + std::string(contrapartida) +
           " FROM RECURSOCONVLIC X WHERE X.NUMLIC = :NUMLIC AND X.TIPOCONV = " + aspas(tipo) + PrimeiroRecurso;
}

// The kind of a party with persons (CODTIP '02') before companies ('01') and both before the others.
std::string ordemDoTipo(std::string_view codtip)
{
    // The two codes are swapped for sorting only: '02' becomes '01' and comes first, '01' becomes
    // '02', and a '03' keeps its own place after them.
    const std::string c(codtip);
    return "CASE " + c + " WHEN '01' THEN '02' WHEN '02' THEN '01' ELSE " + c + " END";
}

// F has to be DESFOR wherever this list is used. In motivo and habilitacao the same alias stands
// for PROLICS, so these fragments cannot share one query level.
const char* const ColunasDoFornecedor =
    "F.NOMEFOR, F.CODTIP, F.INSMF, F.AUDESP_TIPO, F.AUDESP_NUMERO, F.ESTRANGEIRO, F.ESTRANGEIRO_DOC";

// The reason a bidder was disqualified in a lot: its proposal's reasons or the session's remark; else
// the reasons on the lot or item its reserved-quota lot is tied to, or the quota's text.
std::string motivo(std::string_view sessao, std::string_view itemp)
{
    // Expects P to be the bidder's CADPRO_PROPOSTA row and F its PROLICS row in the enclosing
    // query. Both arguments are column expressions for the session and the lot.
    const std::string s(sessao), i(itemp);
    // NULLIF over TRIM turns a blank reason into NULL, so that COALESCE moves on to the next
    // source instead of stopping at an empty text.
    const std::string proprio =
        "COALESCE(NULLIF(TRIM(P.MOTIVO), ''), NULLIF(TRIM(P.MOTIVOFOR), ''), NULLIF(TRIM(F.OBS), ''))";
    // From the lot's status row SQ this goes to an item carrying ITEM_LC147, then to the status
    // row ST it points to, and there reads the same bidder's proposal and remark. The last three
    // joins are LEFT joins so that the fixed quota text is still reached when no reason was
    // recorded. Several items can match, and FIRST 1 keeps the subquery to the single value an
    // expression allows.
    const std::string atado =
        "(SELECT FIRST 1 COALESCE(NULLIF(TRIM(PQ.MOTIVO), ''), NULLIF(TRIM(PQ.MOTIVOFOR), ''), NULLIF(TRIM(FQ.OBS), "
        "''),"
        " 'Desclassificado (LC 147/14)') FROM CADPRO_STATUS SQ JOIN CADLIC LQ ON LQ.NUMLIC = SQ.NUMLIC"
        " JOIN CADPROLIC IQ ON IQ.NUMLIC = SQ.NUMLIC"
        " AND IQ.ITEM_LC147 IS NOT NULL AND ((" +
        global("LQ") + " AND IQ.LOTELIC = SQ.LOTELIC) OR (NOT " + global("LQ") +
        " AND IQ.ITEM = SQ.ITEM))"
        " LEFT JOIN CADPRO_STATUS ST ON ST.NUMLIC = SQ.NUMLIC AND ST.SESSAO = SQ.SESSAO AND ((" +
        global("LQ") + " AND ST.LOTELIC = IQ.LOTELIC) OR (NOT " + global("LQ") +
        " AND ST.ITEM = IQ.ITEM_LC147))"
        " LEFT JOIN CADPRO_PROPOSTA PQ ON PQ.NUMLIC = ST.NUMLIC AND PQ.SESSAO = ST.SESSAO AND PQ.CODIF = F.CODIF"
        " AND PQ.ITEMP = ST.ITEMP"
        " LEFT JOIN PROLICS FQ ON FQ.NUMLIC = ST.NUMLIC AND FQ.SESSAO = ST.SESSAO AND FQ.CODIF = F.CODIF"
        " WHERE SQ.NUMLIC = F.NUMLIC AND SQ.SESSAO = " +
        s + " AND SQ.ITEMP = " + i + ")";
    // The outcome is not tested here: a remark on a qualified bidder is returned as well, so a
    // filled reason does not by itself mean disqualification. Without a reason or a tied item the
    // result is '' rather than NULL.
    return "COALESCE(" + proprio + ", " + atado + ", '')";
}

std::string habilitacao(bool final)
{
    // The first match wins, so STATUS 'N' gives 4 even if other marks would give 3. One
    // unfavourable mark among STATUS, HABILITADO, INABILITADO and STATUSFOR is enough for 3, while
    // a NULL in any of them is read as the favourable value.
    std::string sql =
        "CASE WHEN TRIM(COALESCE(F.STATUS, 'A')) = 'N' THEN '4'"
        " WHEN TRIM(COALESCE(F.STATUS, 'A')) = 'I' OR TRIM(COALESCE(F.HABILITADO, 'S')) <> 'S'"
        " OR TRIM(COALESCE(F.INABILITADO, 'N')) <> 'N' OR TRIM(COALESCE(F.STATUSFOR, 'H')) <> 'H' THEN '3'";
    // The final form reads the alias LF, so it fits only a query over CADPRO_FINAL. For a
    // classified row that passed the tests above, a SUBEM of 1 gives '2', 3 gives '6', and NULL or
    // 0 gives '1'.
    if (final)
        sql += " WHEN TRIM(COALESCE(LF.STATUS, 'C')) <> 'C' THEN '1' WHEN COALESCE(LF.SUBEM, 0) <= 0 THEN '1'"
               " WHEN COALESCE(LF.SUBEM, 0) > 1 THEN '6' ELSE '2' END";
    else
        sql += " ELSE '1' END";
    return sql;
}

// Needs the CADPRO_STATUS row under the alias S. The standard source text is filled in only when
// the price counts as compatible and the source is NULL; an empty source stays empty, and an
// incompatible price keeps its NULL.
const char* const CompativelMercado =
    "CASE WHEN COALESCE(S.COMPATIVEL_MERCADO, 'S') = 'S' THEN 'S' ELSE 'N' END AS CompativelMercadoValor,"
    " CASE WHEN COALESCE(S.COMPATIVEL_MERCADO, 'S') = 'S' AND S.FONTE_MERCADO IS NULL"
    " THEN 'Fonte pesquisa de preços de mercado / cotação de preços.' ELSE S.FONTE_MERCADO END"
    " AS CompativelMercadoFonte";

// The match includes accents, so the 'concessao publica' entry applies only to text stored without
// them. Both lot queries fall back to '' for other texts, which LotesDeCompra then writes as "0"
// with a memo line.
const Pares TiposDeExecucao = {{"execução direta", "1"},
                               {"empreitada por preço global", "2"},
                               {"empreitada por preço unitário", "3"},
                               {"tarefa", "4"},
                               {"empreitada integral", "5"},
                               {"contratação integrada (rdc)", "6"},
                               {"concessao publica com obra de engenharia", "7"},
                               {"não se aplica", "8"}};

// The pieces of SQL that vary with the judging kind, written against the aliases I, L, S, P and LT
// of JuncoesDoLote. The lot query uses all of them; the item query takes the lot's number,
// description and row condition, and reads quantity and unit from the item itself.
struct FormaDoTipo {
    std::string_view tipo;
    std::string bids;  // the bids and status rows taken
    std::string numeroLote;
    std::string descricao;
    // A lot or a whole bid counts as one unit; when judged by item it is the item's own quantity,
    // with NULL read as 1.
    std::string quantidade;
    std::string unidade;
    std::string temCotacao;  // the quotation prices counted over
    // Holds the raw text, which the lot query normalises and maps. A lot has no execution kind of
    // its own, so the two global shapes take that of their first item in ITEM order.
    std::string tipoExecucao;
};

std::string precoCotado(std::string_view filtroItens)
{
    // The price is rounded to five decimals before the comparison, so 0.000001 becomes 0.00000 and
    // is not counted. The filter "1 = 1" counts over the bid's items as a whole, and
    // "D.ITEM_CADPROLIC = I.ITEM" over one item. The writers treat a count above zero as quoted.
    return "(SELECT COUNT(*) FROM CADPROLIC_DETALHE D JOIN VCADORC V ON V.ID_CADORC = D.ID_CADORC"
           " AND V.ITEM = D.ITEMORC WHERE D.NUMLIC = I.NUMLIC AND " +
           std::string(filtroItens) + " AND CAST(V.VLRUNI AS NUMERIC(18,5)) > 0)";
}

// The three shapes of a bid's lots: judged globally without lots, globally by lots, or by item.
const FormaDoTipo* formaDoTipo(std::string_view tipoLic)
{
    // The table is static, so the pointer returned stays valid for the rest of the program. The
    // row conditions exclude one another: a status row without a lot serves the whole bid, one
    // with a lot pairs with the items of that lot, and under item judging it pairs with its own
    // item. The reported number follows suit: LOTELIC or 1, LOTELIC, or ITEMP.
    static const FormaDoTipo formas[] = {
        {"GLOBAL", global("L") + " AND S.LOTELIC IS NULL", "CAST(COALESCE(I.LOTELIC, 1) AS VARCHAR(10))",
         "COALESCE(LT.DESCR, 'Proposta para todos os itens')", "1", "'LOTE'", precoCotado("1 = 1"),
         "(SELECT FIRST 1 IE.TIPOEXECUCAO FROM CADPROLIC IE WHERE IE.NUMLIC = I.NUMLIC ORDER BY IE.ITEM)"},
        {"LOTE", global("L") + " AND S.LOTELIC IS NOT NULL AND S.LOTELIC = I.LOTELIC", "CAST(I.LOTELIC AS VARCHAR(10))",
         "LT.DESCR", "1", "'LOTE'", precoCotado("1 = 1"),
         "(SELECT FIRST 1 IE.TIPOEXECUCAO FROM CADPROLIC IE WHERE IE.NUMLIC = I.NUMLIC AND IE.LOTELIC = I.LOTELIC"
         " ORDER BY IE.ITEM)"},
        {"ITEM", "NOT " + global("L") + " AND S.ITEM IS NOT NULL AND S.ITEM = I.ITEM", "CAST(S.ITEMP AS VARCHAR(10))",
         "COALESCE(LT.DESCR, TRIM(COALESCE(P.DISC1, '') || ' ' || COALESCE(P.UNID1, '')))", "COALESCE(I.QUAN1, 1)",
         "COALESCE(P.UNID1, 'UN')", precoCotado("D.ITEM_CADPROLIC = I.ITEM"), "I.TIPOEXECUCAO"}};
    // The comparison is exact, so callers trim first. A null result means an unknown kind, and
    // they have to answer it with semLinhas before using the shape.
    for (const FormaDoTipo& forma : formas)
        if (forma.tipo == tipoLic) return &forma;
    return nullptr;
}

// The budget line of an item: its own element, sub-element and line (ficha), as one text.
const char* const ElementoDesdobroFicha =
    "(COALESCE(I.ELEMENTO, '') || COALESCE(I.DESDOBRO, '') || COALESCE(CAST(I.FICHA AS VARCHAR(10)), ''))";

// S is joined by bid and session alone, so at this point every item meets every status row. The
// shape's row condition in the WHERE clause is what pairs them, and a query that leaves it out
// multiplies its rows. A bid without a session or status rows gives nothing, while a missing
// product or lot record only leaves NULLs.
const char* const JuncoesDoLote = " FROM CADPROLIC I JOIN CADLIC L ON L.NUMLIC = I.NUMLIC"
                                  " JOIN CADLIC_SESSAO CS ON CS.NUMLIC = L.NUMLIC AND CS.SESSAO ="
                                  " (SELECT MAX(C2.SESSAO) FROM CADLIC_SESSAO C2 WHERE C2.NUMLIC = L.NUMLIC)"
                                  " JOIN CADPRO_STATUS S ON S.NUMLIC = L.NUMLIC AND S.SESSAO = CS.SESSAO"
                                  " LEFT JOIN CADEST P ON P.CADPRO = I.CADPRO"
                                  " LEFT JOIN CADLOTELIC LT ON LT.NUMLIC = I.NUMLIC AND LT.LOTELIC = I.LOTELIC";

// The classification columns the outer query adds to a lot or item row.
const char* const Classificacao =
    " LEFT JOIN DESDIS FI ON FI.FICHA = CAST(NULLIF(TRIM(SUBSTRING(X.ELEMENTO_DESDOBRO_FICHA FROM 5 FOR 10)), '') AS "
    "INTEGER)"
    " LEFT JOIN TABCATEC TC ON TC.CATEGORIA = FI.CATEGORIA AND TC.GRUPO = FI.GRUPO AND TC.MODALIDADE = FI.MODALIDADE"
    " AND TC.ELEMENTO = SUBSTRING(X.ELEMENTO_DESDOBRO_FICHA FROM 1 FOR 2)"
    " AND TC.DESDOBRO = SUBSTRING(X.ELEMENTO_DESDOBRO_FICHA FROM 3 FOR 2)"
    " LEFT JOIN EXTRA FE ON FE.EMPRESA = FI.EMPRESA AND FE.EXTRA = FI.FICHA_EXTRA";

const char* const ElementoEconomico =
    "COALESCE(FI.CATEGORIA, '') || COALESCE(FI.GRUPO, '') || COALESCE(FI.MODALIDADE, '') ||"
    " COALESCE(TC.ELEMENTO, SUBSTRING(X.ELEMENTO_DESDOBRO_FICHA FROM 1 FOR 2)) || '00'";

ConsultaLicitacao semLinhas(const char* colunas)
{
    // RDB$DATABASE is Firebird's one-row system table, and the false condition removes that row.
    // An unknown judging kind thus opens as an ordinary empty result, which AbreLotes reports with
    // its memo line, instead of failing as invalid SQL.
    return {std::string("SELECT ") + colunas + " FROM RDB$DATABASE WHERE 1 = 0", {}};
}

}  // namespace

namespace {

// The members of the bid's commissions: every member of a commission linked without one, else the
// member linked.
std::string membrosDasComissoes(const std::string& colunas)
{
    // The text ends inside the ON clause of the last join, which lets the second half of the union
    // add its member condition directly after it.
    const std::string de = " FROM LICITCOMISS LC JOIN COMISSAO C ON C.CODCOMISS = LC.CODCOMISS JOIN MEMBROS M"
                           " ON M.CODCOMISS = C.CODCOMISS";
    // UNION, unlike UNION ALL, drops repeated rows, so a member reached both through the whole
    // commission and through a link of its own appears once. The column list is used in both
    // halves because they must agree in number and order.
    return "SELECT " + colunas + de + " WHERE LC.NUMLIC = :NUMLIC AND LC.CODIGO IS NULL UNION SELECT " + colunas + de +
           " AND M.CODIGO = LC.CODIGO WHERE LC.NUMLIC = :NUMLIC AND LC.CODIGO IS NOT NULL";
}

}  // namespace

ConsultaLicitacao TAUDESP_LicSQL::sql_publicacaoLic(int vNUMLIC)
{
    // A NULL kind is read as 'outros' and an unknown one falls to the same code, so
    // VeiculoPublicacao always holds a number. The rows serve both the notice and the
    // accreditation, since Publicacoes runs this query for either.
    return comNumlic(
        "SELECT P.NUMLIC, P.CODPUBL, P.NROPUBL, P.DTPUB AS PublicacaoData, P.HORPUB, P.TIPOPUBL, " +
            mapa(minusculo("P.TIPOPUBL", "outros"),
                 {{"diário oficial da união", "1"},
                  {"diário oficial do estado", "5"},
                  {"diário oficial do município", "7"},
                  {"jornal de grande circulação", "2"},
                  {"jornal regional", "4"},
                  {"quadro de aviso", "8"},
                  {"outros", "3"}},
                 "'3'") +
            " AS VeiculoPublicacao, P.NOMPUBL AS PublicacaoDescr, P.USUARIO, P.DTAINSERE, P.USUALT, P.DTAALT, P.CODIF,"
            " P.SITUACAOTCE, P.EDITAL, P.FOLHAS AS PublicacaoFls, COALESCE(P.TIPOPUBL_ATO_OFICIAL, 'N') AS "
            "PublicacaoOficial"
            " FROM PUBLICLIC P WHERE P.NUMLIC = :NUMLIC ORDER BY P.NUMLIC, P.CODPUBL",
        vNUMLIC);
}

ConsultaLicitacao TAUDESP_LicSQL::sql_portariaComissaoLic(int vNUMLIC)
{
    // Only columns of the commission are selected, so the union folds its members together: a
    // commission of five people gives one row.
    return comNumlic(
        "SELECT X.CODCOMISS, X.NumAtoDesignacao, X.AnoAtoDesignacao FROM (" +
            membrosDasComissoes("C.CODCOMISS, C.PORTARIA AS NumAtoDesignacao, C.DATA AS AnoAtoDesignacao") +
            ") X ORDER BY X.NumAtoDesignacao, X.CODCOMISS",
        vNUMLIC);
}

ConsultaLicitacao TAUDESP_LicSQL::sql_membrosComissaoLic(int vNUMLIC)
{
    // Unlisted and missing texts take a fallback instead of NULL: '2' for the member's role, '6'
    // for the nature of the post and '2' for the kind of commission. Some entries, such as
    // 'técnico', repeat the fallback code, so they would still give '2' if removed.
    const std::string colunas =
        "LC.NUMLIC, C.CODCOMISS, C.PORTARIA AS NumAtoDesignacao, C.DATA AS AnoAtoDesignacao,"
        " C.PUBLIC_ATODESIG AS AtoDesignacaoCommissao, C.DTPUBLIC_ATODESIG AS AtoDesignacaoCommissaoDt,"
        " C.FOLHASPUBLIC_ATODESIG AS AtoDesignacaoCommissaoFls, M.CPF AS CPFIntegrante, M.NOME AS NomeIntegrante, " +
        mapa(minusculo("M.CARGO"),
             {{"leiloeiro", "6"},
              {"membro", "2"},
              {"presidente", "1"},
              {"secretario", "7"},
              {"servidor designado", "5"},
              {"pregoeiro", "3"},
              {"equipe de apoio", "4"},
              {"técnico", "2"},
              {"autoridade competente", "2"}},
             "'2'") +
        " AS AtribuicaoIntegrante, " +
        mapa(minusculo("M.CARGOTP"),
             {{"servidor efetivo", "1"},
              {"emprego temporário", "4"},
              {"cargo comissão", "2"},
              {"agente político", "3"},
              {"outra", "6"}},
             "'6'") +
        " AS NaturezaCargoOcupado, M.CARGO_ENTIDADE AS CargoOcupadoIntegrante, " +
        mapa(minusculo("C.TIPO"), {{"p", "1"}, {"e", "2"}, {"s", "3"}, {"l", "2"}, {"g", "2"}}, "'2'") +
        " AS TipoComissaoLicitacao, C.DT_INI_PI, C.DT_FIM_PI";
    // The union is wrapped as X so that the ordering can use column names over the combined rows.
    return comNumlic("SELECT X.* FROM (" + membrosDasComissoes(colunas) + ") X ORDER BY X.NUMLIC, X.CODCOMISS",
                     vNUMLIC);
}

ConsultaLicitacao TAUDESP_LicSQL::sql_atestadoDesempenhoLic(int vNUMLIC)
{
    // The LEFT joins keep a certificate whose lot has no status row, product or lot record, with
    // NULLs in those columns. When the status row stands for a lot or the whole bid and has no
    // ITEM, the product columns are NULL too. The constant DISC_GLOBAL is exactly 28 characters
    // long, so a longer wording needs a wider VARCHAR or the CAST fails.
    return comNumlic(
        "SELECT A.NUMLIC, A.SESSAO, A.ITEMP AS NumeroLote, A.ITEMP, A.ID, A.DESCRICAO AS AtestadoDescricao,"
        " A.TOPICOITEM AS AtestadoEditalItem, A.FOLHAS AS AtestadoFls, A.PERC_OBJ AS AtestadoPercentual,"
        " A.QTD AS AtestadoQuantidade, A.USUARIO, A.DTAINSERE, A.USUALT, A.DTAALT, S.ITEM, I.CADPRO, P.DISC1, P.UNID1,"
        " I.QUAN1, S.LOTELIC, LT.DESCR AS NLOTELIC, CAST('Proposta para todos os itens' AS VARCHAR(28)) AS DISC_GLOBAL"
        " FROM CADPRO_ATESTADODESEMP A"
        " LEFT JOIN CADPRO_STATUS S ON S.NUMLIC = A.NUMLIC AND S.SESSAO = A.SESSAO AND S.ITEMP = A.ITEMP"
        " LEFT JOIN CADPROLIC I ON I.NUMLIC = S.NUMLIC AND I.ITEM = S.ITEM"
        " LEFT JOIN CADEST P ON P.CADPRO = I.CADPRO"
        " LEFT JOIN CADLOTELIC LT ON LT.NUMLIC = S.NUMLIC AND LT.LOTELIC = S.LOTELIC"
        " WHERE A.NUMLIC = :NUMLIC AND A.SESSAO = " +
            ultimaSessao("A.NUMLIC") + " ORDER BY A.NUMLIC, A.SESSAO, A.ITEMP, A.ID",
        vNUMLIC);
}

ConsultaLicitacao TAUDESP_LicSQL::sql_indicesEconomicosLic(int vNUMLIC)
{
    // A blank or unknown index type becomes '8', the code of 'outro'. The original TPINDICE and
    // DESCROUTROS are selected beside it, so the stored wording remains available.
    return comNumlic(
        "SELECT I.NUMLIC, I.CODINDICE, I.TOPICOITEM AS IndiceEconomicoItemEdital, I.FOLHAS AS IndiceEconomicoFls,"
        " I.TPINDICE, " +
            mapa(minusculo("I.TPINDICE"),
                 {{"capital social mínimo", "7"},
                  {"endividamento a curto prazo", "5"},
                  {"endividamento total", "6"},
                  {"liquidez corrente", "2"},
                  {"liquidez geral", "4"},
                  {"liquidez imediata", "1"},
                  {"liquidez seca", "3"},
                  {"outro", "8"}},
                 "'8'") +
            " AS IndiceEconomicoTipo, I.DESCROUTROS, I.VALOR AS IndiceEconomicoValor, I.USUARIO, I.DTAINSERE,"
            " I.USUALT, I.DTAALT FROM INDICESLIC I WHERE I.NUMLIC = :NUMLIC ORDER BY I.NUMLIC, I.CODINDICE",
        vNUMLIC);
}

ConsultaLicitacao TAUDESP_LicSQL::sql_recursosLic(int vNUMLIC)
{
    // An appeal is kept even if its supplier is not in DESFOR, with NULL identification columns.
    // Appeals of sessions before the last are left out. An unknown or missing result gives '', not
    // one of the four codes.
    return comNumlic(
        "SELECT R.NUMLIC, R.SESSAO, R.COD_RECURSO, R.CODIF, R.DT_RECURSO AS RecursoDtImpetracao, R.HR_RECURSO,"
        " R.DESC_RECURSO, R.FOLHAS_RECURSO AS RecursoFls, R.PRAZO_RESPEITADO AS RecursoPrazoLegal, R.RESULTADO, " +
            mapa(minusculo("R.RESULTADO"),
                 {{"provido", "1"}, {"desprovido", "2"}, {"provido parcialmente", "3"}, {"não julgado", "4"}}, "''") +
            " AS RecursoResultado, R.DESC_RESULTADO, R.FOLHAS_RESULTADO AS RecursoDecisaoFls, R.USUARIO, R.DTAINSERE,"
            " R.USUALT, R.DTAALT, " +
            ColunasDoFornecedor +
            " FROM RECURSO_INTERPOSICAO_LIC R LEFT JOIN DESFOR F ON F.CODIF = R.CODIF"
            " WHERE R.NUMLIC = :NUMLIC AND R.SESSAO = " +
            ultimaSessao("R.NUMLIC") + " ORDER BY R.NUMLIC, R.SESSAO, R.COD_RECURSO",
        vNUMLIC);
}

ConsultaLicitacao TAUDESP_LicSQL::sql_convenioEstadualLic(int vNUMLIC)
{
    return comNumlic(convenios("E", "Estadual", "ContrapartidaConvenioEstValor"), vNUMLIC);
}

ConsultaLicitacao TAUDESP_LicSQL::sql_convenioFederalLic(int vNUMLIC)
{
    return comNumlic(convenios("F", "Federal", "ContrapartidaConvenioFedValor"), vNUMLIC);
}

ConsultaLicitacao TAUDESP_LicSQL::sql_financiamentoLic(int vNUMLIC)
{
    // The explicit std::string is needed because two C string pointers cannot be joined with +.
    // Unlike the covenants there is no kind to filter by, so every financing of the chosen
    // resource row is returned.
    return comNumlic(
        std::string("SELECT X.NOME_AGENTE AS AgenteFinanceiro, X.NUMCONTRATO AS ContratoFinanciamentoNum,"
                    " X.ANOCONTRATO AS ContratoFinanciamentoAno, X.VALORREPASSE AS RepasseContratoFinancValor"
                    " FROM RECURSOFINANLIC X WHERE X.NUMLIC = :NUMLIC") +
            PrimeiroRecurso,
        vNUMLIC);
}

// ORDER BY 1 refers to the position of CODTIP_ORDEM, so that column has to stay first in the list.
// Bidders come from the last session only, persons before companies and then by code.
ConsultaLicitacao TAUDESP_LicSQL::sql_forLic(int vNUMLIC)
{
    // The administrator's number is that of the person (CODTIP '02') with the lowest code. The
    // small-company mark needs both a type of mei, me or epp and a preference that is 'S' or NULL,
    // so an 'me' that declined the preference gives 'N'. CODIF_SOCIOS_ADM is filled only for a
    // bidder classified first in some final row of that session, and is NULL for the others.
    return comNumlic(
        "SELECT " + ordemDoTipo("F.CODTIP") +
            " AS CODTIP_ORDEM, LF.NUMLIC, LF.CODIF, F.CODTIP, F.NOMEFOR AS LicitanteNome,"
            " F.INSMF, F.AUDESP_TIPO, F.AUDESP_NUMERO, F.ESTRANGEIRO, F.ESTRANGEIRO_DOC, LF.FOLHAS_DOCUM AS "
            "LicitanteFls,"
            " (SELECT FIRST 1 FA.AUDESP_NUMERO FROM DESFOR_ADMIN DA JOIN DESFOR FA ON FA.CODIF = DA.CODIF_ADMIN"
            " WHERE DA.CODIF = LF.CODIF AND FA.CODTIP = '02' ORDER BY DA.CODIF_ADMIN) AS AUDESP_NUMERO_ADMIN,"
            " CASE WHEN " +
            minusculo("LF.TIPO_EMPRESA") +
            " IN ('mei', 'me', 'epp') AND TRIM(COALESCE(LF.USA_PREFERENCIA, 'S'))"
            " = 'S' THEN 'S' ELSE 'N' END AS MicroEmpresaPequenoPorte, " +
            mapa(minusculo("LF.IDENTIFIC"),
                 {{"convidado e não participante", "1"},
                  {"convidado e participante", "2"},
                  {"não convidado e participante", "3"}},
                 "''") +
            " AS IdentificacaoLicitante,"
            " CASE WHEN EXISTS (SELECT 1 FROM CADPRO_FINAL FF WHERE FF.NUMLIC = LF.NUMLIC AND FF.ULT_SESSAO = LF.SESSAO"
            " AND FF.CODIF = LF.CODIF AND TRIM(COALESCE(FF.STATUS, 'C')) = 'C' AND COALESCE(FF.SUBEM, 0) = 1)"
            " THEN LF.CODIF END AS CODIF_SOCIOS_ADM"
            " FROM PROLICS LF JOIN DESFOR F ON F.CODIF = LF.CODIF"
            " WHERE LF.NUMLIC = :NUMLIC AND LF.SESSAO = " +
            ultimaSessao("LF.NUMLIC") + " ORDER BY 1, LF.CODIF",
        vNUMLIC);
}

ConsultaLicitacao TAUDESP_LicSQL::sql_forSociosAdministradoresLic(int vNUMLIC, int vCODIF)
{
    // The 3 in ORDER BY is the position of CODTIP_ORDEM, so a column added before it would change
    // the sorting. :CODIF is the bidder, while the identification columns describe the partner; a
    // bidder without partners gives no rows.
    return {
        "SELECT LF.CODIF, FS.CODIF_SOCIO, " + ordemDoTipo("F.CODTIP") + " AS CODTIP_ORDEM, " + ColunasDoFornecedor +
            " FROM PROLICS LF JOIN DESFOR_SOCIOS FS ON FS.CODIF = LF.CODIF JOIN DESFOR F ON F.CODIF = FS.CODIF_SOCIO"
            " WHERE LF.NUMLIC = :NUMLIC AND LF.CODIF = :CODIF AND LF.SESSAO = " +
            ultimaSessao("LF.NUMLIC") + " ORDER BY LF.CODIF, 3, FS.CODIF_SOCIO",
        db::Params{{"NUMLIC", static_cast<std::int64_t>(vNUMLIC)}, {"CODIF", static_cast<std::int64_t>(vCODIF)}}};
}

namespace {

ConsultaLicitacao obrasDoLote(const std::string& colunas, const std::string& tabela, const std::string& ligacao,
                              const std::string& ordem, int numlic, int itemp)
{
    // The table passed in has to carry the alias X, and the link condition ties it to the item I.
    // Several items may point to the same work record, and DISTINCT folds them into one row.
    // Because of DISTINCT, the column given for ordering also has to be among those selected. A
    // lot that is not in the last session gives no rows.
    return {"SELECT DISTINCT I.NUMLIC, S.SESSAO, S.ITEMP, " + colunas + " FROM " + tabela +
                " JOIN CADPROLIC I ON I.NUMLIC = X.NUMLIC AND " + ligacao +
                " JOIN CADPRO_STATUS S ON S.NUMLIC = I.NUMLIC AND S.SESSAO = " + ultimaSessao("I.NUMLIC") +
                " AND S.ITEMP = :ITEMP WHERE I.NUMLIC = :NUMLIC ORDER BY I.NUMLIC, S.SESSAO, S.ITEMP, " + ordem,
            db::Params{{"NUMLIC", static_cast<std::int64_t>(numlic)}, {"ITEMP", static_cast<std::int64_t>(itemp)}}};
}

}  // namespace

ConsultaLicitacao TAUDESP_LicSQL::sql_infoObrasLic(int vNUMLIC, int vITEMP)
{
    // Items without a COD_INFOBRAS join nothing, because NULL never equals a code; a bid with no
    // coded item therefore gives an empty result.
    return obrasDoLote("X.COD_INFOBRAS_TP, X.DESCTOPICO_INFOBRAS_TP, X.DESC_INFOBRAS_TP, X.COD_INFOBRAS_TP_TCE",
                       "INFOBRAS_TP_LIC X", "I.COD_INFOBRAS = X.COD_INFOBRAS", "X.COD_INFOBRAS_TP", vNUMLIC, vITEMP);
}

ConsultaLicitacao TAUDESP_LicSQL::sql_localizacaoObrasLic(int vNUMLIC, int vITEMP)
{
    return obrasDoLote("X.COD_LATLNG, X.DESC_LATLNG AS LocalObraServico, X.LATITUDE_LATLNG AS Latitude,"
                       " X.LONGITUDE_LATLNG AS Longitude",
                       "INFOBRAS_LATLNG_LIC X", "I.COD_LATLNG = X.COD_LATLNG", "X.COD_LATLNG", vNUMLIC, vITEMP);
}

ConsultaLicitacao TAUDESP_LicSQL::sql_tipoLic(int vNUMLIC)
{
    // The stricter test has to come first, since a bid judged by lots also satisfies the plain
    // global one. Judged globally with all items in lots it is LOTE, with one loose item it
    // becomes GLOBAL, and the rest is ITEM. These three words are the keys formaDoTipo looks up,
    // so they must be spelled alike in both places.
    return comNumlic("SELECT L.NUMLIC, CASE WHEN " + global("L") + " AND " + semItemSemLote("L.NUMLIC") +
                         " THEN 'LOTE' WHEN " + global("L") +
                         " THEN 'GLOBAL' ELSE 'ITEM' END AS TIPOLIC"
                         " FROM CADLIC L WHERE L.NUMLIC = :NUMLIC",
                     vNUMLIC);
}

ConsultaLicitacao TAUDESP_LicSQL::sql_loteItemFicha(std::string_view vTipoLic, int vNUMLIC)
{
    const FormaDoTipo* forma = formaDoTipo(Trim(vTipoLic));
    if (forma == nullptr)
        return semLinhas(
            "CAST(NULL AS VARCHAR(10)) AS TIPO, CAST(NULL AS INTEGER) AS NUMLIC, CAST(NULL AS INTEGER) AS ITEMP");
    // The joins give a row per item, and DISTINCT reduces them to one per lot and budget line.
    // Adding an item-level column such as I.ITEM here would undo that and repeat the lots.
    const std::string interna =
        "SELECT DISTINCT " + aspas(forma->tipo) + " AS TIPO, L.NUMLIC, S.SESSAO, L.EMPRESA, L.PROCLIC, S.ITEMP, " +
        forma->numeroLote + " AS NumeroLote, " + forma->descricao + " AS DescricaoLote, " + forma->quantidade +
        " AS Quantidade, " + forma->unidade + " AS UnidadeMedida, COALESCE(" + forma->temCotacao +
        ", 0) AS TEM_COTACAO, " + mapa(minusculo(forma->tipoExecucao), TiposDeExecucao, "''") + " AS TipoExecucao, " +
        ElementoDesdobroFicha + " AS ELEMENTO_DESDOBRO_FICHA" + JuncoesDoLote + " WHERE L.NUMLIC = :NUMLIC AND " +
        forma->bids;
    // The budget line text is cut up in this outer level, once the inner query has given it a
    // name. NumeroLote is text, so the ordering is alphabetical and '10' comes before '2'.
    return comNumlic("SELECT X.*, " + std::string(ElementoEconomico) +
                         " AS ElementoEconomico, FI.EXTRA, FI.FICHA_EXTRA, FE.DESCRICAO AS DESCRICAO_EXTRA FROM (" +
                         interna + ") X" + Classificacao + " ORDER BY X.NUMLIC, X.SESSAO, X.NumeroLote, X.ITEMP",
                     vNUMLIC);
}

ConsultaLicitacao TAUDESP_LicSQL::sql_loteItemFichaCotacao(std::string_view _TEMORCAMENTO, std::string_view vTipoLic,
                                                           int vNUMLIC, int vITEMP)
{
    const std::string tipo = Trim(vTipoLic);
    const FormaDoTipo* forma = formaDoTipo(tipo);
    if (forma == nullptr)
        return semLinhas(
            "CAST(NULL AS VARCHAR(10)) AS TIPO, CAST(NULL AS INTEGER) AS NUMLIC, CAST(NULL AS INTEGER) AS ITEM");
    // Only item judging drops the rows without a price. In a global bid or a lot, an unpriced item
    // still belongs to the content that must be listed, so it stays and its VLRUNI is 0.
    const bool soCotados = tipo == "ITEM" && Trim(_TEMORCAMENTO) == "S";
    // Gives one row per item and quoted price, so an item with three quotations appears three
    // times. Items without a CADPROLIC_DETALHE row do not appear. When no positive price is found,
    // the supplier is the lowest code on the quotation's forms. The date is the one on that
    // supplier's form, or the quotation's own date when the form has none.
    const std::string interna =
        "SELECT " + aspas(forma->tipo) + " AS TIPO, L.NUMLIC, S.SESSAO, L.EMPRESA, L.PROCLIC, S.ITEMP, " +
        forma->numeroLote + " AS NumeroLote, " + forma->descricao +
        " AS DescricaoLote, I.ITEM, I.CADPRO, P.DISC1, COALESCE(P.UNID1, 'UN') AS UnidadeMedida,"
        " TRIM(COALESCE(P.DISC1, '') || ' ' || COALESCE(P.UNID1, '')) AS Produto, I.QUAN1 AS Quantidade,"
        " FQ.CODIF, FQ.CODTIP, FQ.AUDESP_NUMERO, FQ.ESTRANGEIRO, FQ.ESTRANGEIRO_DOC, COALESCE(V.VLRUNI, 0) AS VLRUNI,"
        " COALESCE((SELECT FC.DATA_PREENCHIMENTO FROM FCADORC FC WHERE FC.ID_CADORC = D.ID_CADORC AND FC.CODIF = "
        "FQ.CODIF),"
        " (SELECT CO.DTORC FROM CADORC CO WHERE CO.ID_CADORC = D.ID_CADORC)) AS DTORC, " +
        mapa(minusculo("I.TIPOEXECUCAO"), TiposDeExecucao, "''") + " AS TipoExecucao, " + ElementoDesdobroFicha +
        " AS ELEMENTO_DESDOBRO_FICHA" + JuncoesDoLote +
        " JOIN CADPROLIC_DETALHE D ON D.NUMLIC = I.NUMLIC AND D.ITEM_CADPROLIC = I.ITEM"
        " LEFT JOIN VCADORC V ON V.ID_CADORC = D.ID_CADORC AND V.ITEM = D.ITEMORC AND CAST(V.VLRUNI AS NUMERIC(18,5)) "
        "> 0"
        " LEFT JOIN DESFOR FQ ON FQ.CODIF = COALESCE(V.CODIF, (SELECT FIRST 1 F1.CODIF FROM FCADORC F1"
        " WHERE F1.ID_CADORC = D.ID_CADORC ORDER BY F1.CODIF))"
        " WHERE L.NUMLIC = :NUMLIC AND S.ITEMP = :ITEMP AND " +
        forma->bids + (soCotados ? " AND V.VLRUNI IS NOT NULL" : "");
    // The ordering by ITEM is required by ItensDoLote, which starts a new element whenever the
    // number changes: rows of one item that were not adjacent would be written as separate items.
    // Element and sub-element come from the table when it has them, otherwise from the cut text.
    return {"SELECT X.TIPO, X.NUMLIC, X.SESSAO, X.EMPRESA, X.PROCLIC, X.ITEMP, X.NumeroLote, X.DescricaoLote, X.ITEM,"
            " X.CADPRO, X.DISC1, X.UnidadeMedida, X.Produto, X.Quantidade, X.CODIF, X.CODTIP, X.AUDESP_NUMERO,"
            " X.ESTRANGEIRO, X.ESTRANGEIRO_DOC, X.VLRUNI, X.DTORC, X.TipoExecucao, X.ELEMENTO_DESDOBRO_FICHA, FI.FICHA,"
            " FI.CATEGORIA, FI.GRUPO, FI.MODALIDADE,"
            " COALESCE(TC.ELEMENTO, SUBSTRING(X.ELEMENTO_DESDOBRO_FICHA FROM 1 FOR 2)) AS ELEMENTO,"
            " COALESCE(TC.DESDOBRO, SUBSTRING(X.ELEMENTO_DESDOBRO_FICHA FROM 3 FOR 2)) AS DESDOBRO, " +
                std::string(ElementoEconomico) +
                " AS ElementoEconomico, FI.EXTRA, FI.FICHA_EXTRA, FE.DESCRICAO AS DESCRICAO_EXTRA FROM (" + interna +
                ") X" + Classificacao + " ORDER BY X.NUMLIC, X.SESSAO, X.NumeroLote, X.ITEMP, X.ITEM, X.CODIF",
            db::Params{{"NUMLIC", static_cast<std::int64_t>(vNUMLIC)}, {"ITEMP", static_cast<std::int64_t>(vITEMP)}}};
}

ConsultaLicitacao TAUDESP_LicSQL::sql_classFinalFor(int vNUMLIC, int vCODIF)
{
    // Each lot is tied to its own ULT_SESSAO, not to the latest session of the bid, so lots
    // settled in different sessions come back together. A missing proposal only leaves its reasons
    // NULL, but a final row without a matching status row or bidder record is dropped.
    return {
        "SELECT LF.NUMLIC, LF.ULT_SESSAO, LF.CODIF, LF.ITEMP AS LicitanteNumLote, LF.VAUNF AS ValorProposta,"
        " LF.VATOF, LF.STATUS, LF.SUBEM, LF.PERCF, " +
            std::string(CompativelMercado) +
            ", F.STATUS AS STATUS_FOR, F.STATUSFOR, F.HABILITADO, F.INABILITADO, P.MOTIVO, P.MOTIVOFOR, F.OBS, " +
            motivo("LF.ULT_SESSAO", "LF.ITEMP") + " AS MotivoDesab_Desclass, " + habilitacao(true) +
            " AS ResultadoHabilitacao"
            " FROM CADPRO_FINAL LF"
            " JOIN CADPRO_STATUS S ON S.NUMLIC = LF.NUMLIC AND S.SESSAO = LF.ULT_SESSAO AND S.ITEMP = LF.ITEMP"
            " JOIN PROLICS F ON F.NUMLIC = LF.NUMLIC AND F.SESSAO = LF.ULT_SESSAO AND F.CODIF = LF.CODIF"
            " LEFT JOIN CADPRO_PROPOSTA P ON P.NUMLIC = LF.NUMLIC AND P.SESSAO = LF.ULT_SESSAO AND P.CODIF = LF.CODIF"
            " AND P.ITEMP = LF.ITEMP"
            " WHERE LF.NUMLIC = :NUMLIC AND LF.CODIF = :CODIF ORDER BY LF.NUMLIC, LF.ULT_SESSAO, LF.CODIF, LF.ITEMP",
        db::Params{{"NUMLIC", static_cast<std::int64_t>(vNUMLIC)}, {"CODIF", static_cast<std::int64_t>(vCODIF)}}};
}

ConsultaLicitacao TAUDESP_LicSQL::sql_classPropostaFor(int vNUMLIC, int vCODIF)
{
    // Takes the bid of the highest round that is still valid. With 95 in round 1 and 90 in round 2
    // it gives 90, or 95 if round 2 has LVALIDO 'N'. A NULL LVALIDO counts as valid, but a NULL
    // STATUS is read as 'C', which is not in the list, so that bid is passed over.
    const std::string lance =
        "(SELECT FIRST 1 CL.VAUNL FROM CADPRO_LANCE CL WHERE CL.NUMLIC = S.NUMLIC AND CL.SESSAO = S.SESSAO"
        " AND CL.CODIF = F.CODIF AND CL.ITEMP = S.ITEMP AND COALESCE(CL.STATUS, 'C') IN ('L', 'N', 'F', 'E')"
        " AND COALESCE(CL.LVALIDO, 'S') = 'S' ORDER BY CL.RODADA DESC)";
    // Without a valid round the written proposal VAUN1 is the value. The rows are built from
    // status rows and bidders, so a lot the bidder made no offer for still appears, with a NULL
    // value. No session filter is applied: a bidder present in two sessions gets the lots of both.
    // The non-final outcome is used because the query has no LF alias.
    return {"SELECT S.NUMLIC, S.SESSAO, F.CODIF, S.ITEMP AS LicitanteNumLote, COALESCE(" + lance +
                ", P.VAUN1) AS ValorProposta, P.VATO1, P.STATUS, P.SUBEM, P.PERC, " + CompativelMercado +
                ", F.STATUS AS STATUS_FOR, F.STATUSFOR, F.HABILITADO, F.INABILITADO, P.MOTIVO, P.MOTIVOFOR, F.OBS, " +
                motivo("S.SESSAO", "S.ITEMP") + " AS MotivoDesab_Desclass, " + habilitacao(false) +
                " AS ResultadoHabilitacao"
                " FROM CADPRO_STATUS S JOIN PROLICS F ON F.NUMLIC = S.NUMLIC AND F.SESSAO = S.SESSAO"
                " LEFT JOIN CADPRO_PROPOSTA P ON P.NUMLIC = S.NUMLIC AND P.SESSAO = S.SESSAO AND P.CODIF = F.CODIF"
                " AND P.ITEMP = S.ITEMP"
                " WHERE S.NUMLIC = :NUMLIC AND F.CODIF = :CODIF ORDER BY S.NUMLIC, S.SESSAO, F.CODIF, S.ITEMP",
            db::Params{{"NUMLIC", static_cast<std::int64_t>(vNUMLIC)}, {"CODIF", static_cast<std::int64_t>(vCODIF)}}};
}

}  // namespace audesp
