/*
 * Builds the queries that break the detailed accounts down by current account: a list, opening
 * balances, movement and closing balances. TiposDeDetalhe describes each kind of current account
 * for a state and year as a description expression, a join and a condition. Each kind becomes one
 * SELECT over the diary, their union becomes the derived table T, and the four queries read T with
 * different date limits. State rules therefore stay in the kinds, and the queries on top are the
 * same for every state.
 */
#include "trialbalance/DetalheCredor.h"

#include "settings/EstadoCliente.h"
#include "trialbalance/ContextoRegras.h"

namespace audesp {

namespace {

// A left join, so that an entry whose supplier is not registered keeps its amounts in the sums.
constexpr const char* JuncaoFornecedor =
    "LEFT JOIN DESFOR ON DESFOR.AUDESP_TIPO=CONDIA_TCE.FORN_TIPO AND DESFOR.AUDESP_NUMERO=CONDIA_TCE.FORN_IDENT ";

// The tag is a ready list such as "6,11" placed inside IN (...). In each form the code, type and
// number of the entry itself come before those of the supplier's record.
TipoDetalhe fornecedor(std::string_view uf, int ano, const std::string& tag)
{
    const std::string condicao = "CONDIA_TCE.TAG IN (" + tag + ")";
    // The supplier code is padded to six digits by taking the right end of zeros plus code: 123
    // becomes 000123.
    if (EstadoBA(uf, ano))
        return {
            "CAST(CONDIA_TCE.BALCO||RIGHT('000000'||COALESCE(CONDIA_TCE.CODIF,DESFOR.CODIF),6)||'  '||DESFOR.NOME||' "
            "TP:'||COALESCE(CONDIA_TCE.FORN_TIPO,DESFOR.AUDESP_TIPO)||' '||COALESCE(CONDIA_TCE.FORN_IDENT,"
            "DESFOR.AUDESP_NUMERO) AS VARCHAR(500))",
            JuncaoFornecedor, condicao};
    // Grouping DESFOR by type and number leaves one row for each pair, so the join cannot repeat a
    // diary entry and count its amount twice.
    if (EstadoRJ(uf, ano))
        return {" CAST(X.NOME||' COD:'||COALESCE(CONDIA_TCE.CODIF,X.CODIF)||' TP:'||COALESCE(CONDIA_TCE.FORN_TIPO,"
                "X.AUDESP_TIPO)||' '||COALESCE(CONDIA_TCE.FORN_IDENT,X.AUDESP_NUMERO) AS VARCHAR(500)) ",
                " LEFT JOIN (SELECT AUDESP_TIPO, AUDESP_NUMERO, MIN(NOME) NOME, MIN(CODIF) CODIF FROM DESFOR GROUP BY "
                "1,2) X ON X.AUDESP_TIPO=CONDIA_TCE.FORN_TIPO AND X.AUDESP_NUMERO=CONDIA_TCE.FORN_IDENT ",
                condicao};
    return {"CAST(DESFOR.NOME||' COD:'||COALESCE(CONDIA_TCE.CODIF,DESFOR.CODIF)||' TP:'||COALESCE(CONDIA_TCE.FORN_TIPO,"
            "DESFOR.AUDESP_TIPO)||' '||COALESCE(CONDIA_TCE.FORN_IDENT,DESFOR.AUDESP_NUMERO) AS VARCHAR(500))",
            JuncaoFornecedor, condicao};
}

TipoDetalhe contaBancaria(std::string_view uf, int ano, const std::string& tag)
{
    // In these states and years an entry with a NULL CONTA can still reach DESCON, through
    // CONTA_XML followed by its digit. Elsewhere only CONTA is compared.
    const bool pelaContaXml = (Verifica_SAGRES_PI(uf, ano) && ano >= 2017) || (EstadoRJ(uf, ano) && ano >= 2023);
    const std::string juncao =
        pelaContaXml
            ? " LEFT JOIN DESCON on DESCON.CONTA = COALESCE(CONDIA_TCE.CONTA, "
              "CONDIA_TCE.CONTA_XML||CONDIA_TCE.dvconta_xml, CONDIA_TCE.CONTA_XML||'-'||CONDIA_TCE.dvconta_xml, "
              "CONDIA_TCE.CONTA_XML||'.'||CONDIA_TCE.dvconta_xml) "
            : " LEFT JOIN DESCON ON DESCON.CONTA = CONDIA_TCE.CONTA ";
    std::string condicao = "CONDIA_TCE.TAG IN (" + tag + ")";
    // The same extra RJ accounts that DetalhamentoBalancete offers, so their entries are found
    // whatever their TAG. The type comes from CONPLA_TCE, which linhasDoTipo joins.
    if (EstadoRJ(uf, ano) && ano >= 2022)
        condicao += " OR ((CONDIA_TCE.BALCO LIKE '11441%' or CONDIA_TCE.BALCO LIKE '1149%') AND CONPLA_TCE.TIPO = 'A')";
    // The six digits are the right end of zeros, unit and sequence number: unit 5 with sequence 12
    // gives 000000512, cut to 000512.
    if (EstadoBA(uf, ano))
        return {"  CAST(CONDIA_TCE.BALCO||RIGHT('000000'||CAST(CONDIA_TCE.UG AS VARCHAR(3))||CAST(COALESCE("
                "DESCON.SEQUENCIAL,0) AS VARCHAR(4)),6)||'  '||DESCON.NOME_COMPLETO||' BANCO:' || DESCON.BANCO || ' "
                "AG:' || DESCON.AGENCIA ||' CONTA:' || DESCON.CONTAC AS VARCHAR(500)) ",
                juncao, condicao};
    // These take bank, branch and account from the diary entry and only the REDUZ number from
    // DESCON. PI belongs here in 2016 alone; from 2017 it uses the last form.
    if (Verifica_AUDESP(uf, ano) || Verifica_SAGRES_PE(uf, ano) || Verifica_SAGRES_RR(uf, ano) ||
        Verifica_SAGRES_PB(uf, ano) || (Verifica_SAGRES_PI(uf, ano) && ano == 2016))
        return {"  CAST('BANCO:' || CONDIA_TCE.BANCO || ' AG:' || CONDIA_TCE.AGENCIA || '-' || "
                "COALESCE(CONDIA_TCE.DVAGENCIA, '') || ' CONTA:' || CONDIA_TCE.CONTA_XML || '-' || "
                "COALESCE(CONDIA_TCE.DVCONTA_XML, '') || ' REDUZ:' || DESCON.CONTA || '' AS VARCHAR(500)) ",
                juncao, condicao};
    return {"    CAST('BANCO:' || COALESCE(DESCON.BANCO,'') || ' AG:' || COALESCE(DESCON.AGENCIA,'') || ' CONTA:' || "
            "COALESCE(DESCON.CONTAC,'') || ' (' || COALESCE(DESCON.NOME_COMPLETO,DESCON.RECUR) ||')' AS VARCHAR(500)) ",
            juncao, condicao};
}

// Joining text with NULL gives NULL in SQL, so each part is wrapped in COALESCE. In the general
// form, group 1 and code 2 without a VINGRUPO give "FONTE:1..2" instead of losing the whole
// description.
TipoDetalhe fonteDeRecurso(std::string_view uf, int ano)
{
    const std::string condicao = "CONDIA_TCE.TAG IN (1)";
    const std::string juncaoGrupo = "LEFT JOIN FONGRUPO ON FONGRUPO.FONGRUPO=CONDIA_TCE.FONGRUPO ";
    if (Verifica_SAGRES_PI(uf, ano))
        return {
            "CAST('FONTE:' || COALESCE(CONDIA_TCE.FONINDUSO,'') || '.' || COALESCE(CONDIA_TCE.FONGRUPO,'') || '.' || "
            "COALESCE(CONDIA_TCE.FONRO,'') || ' ' || COALESCE(FONGRUPO.FONGRUPODESC,'') AS VARCHAR(500))",
            juncaoGrupo, condicao};
    if (Verifica_SAGRES_RR(uf, ano))
        return {
            "CAST('FONTE:' || COALESCE(CONDIA_TCE.FONINDUSO,'') || '.' || COALESCE(CONDIA_TCE.FONGRUPO,'') || '.' || "
            "COALESCE(CONDIA_TCE.FONCODIGO,'') || '.' || COALESCE(CONDIA_TCE.FONRO,'') || ' ' || "
            "COALESCE(FONGRUPO.FONGRUPODESC,'') AS VARCHAR(500))",
            juncaoGrupo, condicao};
    if (Verifica_SAGRES_SE(uf, ano))
        return {"CAST('FONTE:' || COALESCE(CONDIA_TCE.FONRO,'')|| ' ' || COALESCE(FONRO.DESCRICAO,'') AS VARCHAR(500))",
                "LEFT JOIN FONRO ON FONRO.FONRO=CONDIA_TCE.FONRO ", condicao};
    return {
        "CAST('FONTE:' || COALESCE(CONDIA_TCE.FONGRUPO,'') || '.' || COALESCE(CONDIA_TCE.VINGRUPO,'') || '.' || "
        "COALESCE(CONDIA_TCE.VINCODIGO,'') || ' ' || COALESCE(VINCODIGO.VINCODIGONOME,'') AS VARCHAR(500))",
        "LEFT JOIN VINCODIGO ON VINCODIGO.VINGRUPO=CONDIA_TCE.VINGRUPO AND VINCODIGO.VINCODIGO=CONDIA_TCE.VINCODIGO ",
        condicao};
}

// The current-account kinds (TAG) of each kind of detail in the client's state.
struct TagsDoEstado {
    // These values hold for the states that tagsDoEstado leaves alone. They are text because one
    // kind may cover several tags, as in "22,23".
    std::string fornecedor = "3", conta = "2", convenio = "22,23", contrato = "25", receita = "4", extra = "99";
};

// Starts from the defaults and replaces only what differs. The year matters for some: BA before
// 2016 keeps supplier tag 3, and MT adds tag 80 to the bank accounts from 2022.
TagsDoEstado tagsDoEstado(std::string_view uf, int ano)
{
    TagsDoEstado t;
    if (EstadoBA(uf, ano) && ano >= 2016) t.fornecedor = "6";
    if (EstadoRO(uf, ano)) {
        t.fornecedor = "6";
        t.conta = "5";
        t.receita = "1";
    }
    if (EstadoAM(uf, ano) && ano >= 2016) {
        t.fornecedor = "6,11";
        t.conta = "2,3";
        t.contrato = "13";
    }
    if (EstadoMT(uf, ano)) {
        t.fornecedor = "03";
        t.conta = ano >= 2022 ? "55,80" : "55";
        t.contrato = "16";
        t.receita = "43";
    }
    return t;
}

// The diary rows of one kind of detail: the account, the unit, the indicator and the description of
// the current account, with the amounts and the date of each entry, over the accounts listed in
// BALANCETE_DETALHA.
CondicaoSql linhasDoTipo(const TipoDetalhe& tipo, const EscopoDetalhe& escopo, const PeriodoDetalhe& periodo,
                         const CondicaoSql& prefixo)
{
    // The parentheses around the kind's condition are needed because it may contain OR; without
    // them the period, entity and prefix would limit only its last alternative. A missing
    // indicator becomes '-', an ordinary value to group by. Missing amounts become 0, since a
    // debit of 100 minus a NULL credit would be NULL and drop out of the sum.
    return Sql("SELECT CONDIA_TCE.BALCO, ") + escopo.colunaUG +
           (" UG, COALESCE(CONDIA_TCE.ISF, CONPLA_TCE.IDENTIFICADOR_SUP_FINAN, '-') ISF, " + tipo.descricao +
            " CORRENTE, COALESCE(CONDIA_TCE.DEBIT, 0) DEBIT, COALESCE(CONDIA_TCE.CREDI, 0) CREDI, CONDIA_TCE.DATAE "
            "FROM CONDIA_TCE INNER JOIN CONPLA_TCE ON CONPLA_TCE.BALCO = CONDIA_TCE.BALCO INNER JOIN "
            "BALANCETE_DETALHA ON BALANCETE_DETALHA.BALCO = CONDIA_TCE.BALCO " +
            tipo.juncao + " WHERE (" + tipo.condicao + ")" + periodo.lancamentos) +
           escopo.entidade + prefixo;
}

// The rows of every kind, as the derived table T of the four queries.
CondicaoSql linhasDosTipos(const std::vector<TipoDetalhe>& tipos, const EscopoDetalhe& escopo,
                           const PeriodoDetalhe& periodo, const CondicaoSql& prefixo)
{
    // The text ends in an open WHERE, so the caller must add a condition on T.
    CondicaoSql sql = Sql(" FROM (");
    // UNION ALL keeps equal rows: two entries with the same account, date and amount both count,
    // where UNION would merge them. The branches repeat the same parameter names with the same
    // values, so joining them changes none.
    for (std::size_t i = 0; i < tipos.size(); ++i)
        sql = sql + (i ? " UNION ALL " : "") + linhasDoTipo(tipos[i], escopo, periodo, prefixo);
    return sql + ") T WHERE ";
}

}  // namespace

// The descriptions are all cast to VARCHAR(500), so the branches of the union agree in type. A new
// kind must do the same.
std::vector<TipoDetalhe> TiposDeDetalhe(std::string_view estado, int ano)
{
    const TagsDoEstado tags = tagsDoEstado(estado, ano);
    // The unit is matched as well as the number, so an entry does not pick up a record of another
    // entity.
    const std::string juncaoExtra =
        "LEFT JOIN EXTRA ON EXTRA.EMPRESA=CONDIA_TCE.UG AND EXTRA.EXTRA=CONDIA_TCE.FICHA_DES ";
    // The revenue kind needs no join: its subquery takes one name, so several matching RECTAB rows
    // cannot multiply an entry. Dots are removed and eight digits compared, so 1.1.1.2.50.01.00
    // matches 11125001. A contract without NUMCONTRATO shows the first four characters of
    // CONTRATO.
    return {
        fornecedor(estado, ano, tags.fornecedor),
        contaBancaria(estado, ano, tags.conta),
        {"CAST('CONVENIO:'||CONDIA_TCE.NUMCONV||' '||CONDIA_TCE.ANO_CONV||' DATA:'||CONDIA_TCE.DATA_XML||' "
         "CREDOR/FORNEC:'||CONDIA_TCE.FORN_TIPO||' '||CONDIA_TCE.FORN_IDENT||' '||DESFOR.NOME AS VARCHAR(500))",
         JuncaoFornecedor, "CONDIA_TCE.TAG IN (" + tags.convenio + ")"},
        {"CAST('CONTRATO:'||COALESCE(CONDIA_TCE.NUMCONTRATO, SUBSTRING(CONDIA_TCE.CONTRATO FROM 1 FOR 4))||' "
         "'||CONDIA_TCE.ANO_CONTRATO||' CREDOR/FORNEC:'||CONDIA_TCE.FORN_TIPO||' '||CONDIA_TCE.FORN_IDENT||' "
         "'||DESFOR.NOME AS VARCHAR(500))",
         JuncaoFornecedor, "CONDIA_TCE.TAG IN (" + tags.contrato + ")"},
        {"CAST(CONDIA_TCE.CODRE||'  '||(SELECT FIRST 1 NOMRE FROM RECTAB WHERE substring(replace(rectab.codre,'.','') "
         "from 1 for 8)=CONDIA_TCE.codre) AS VARCHAR(500))",
         "", "CONDIA_TCE.TAG IN (" + tags.receita + ")"},
        {EstadoBA(estado, ano)
             ? "CAST(EXTRA.BALCO_TCE||RIGHT('000000'||CAST(EXTRA.EMPRESA AS "
               "VARCHAR(5))||CAST(EXTRA.EXTRA AS VARCHAR(5)) ,6)||'  '||EXTRA.DESCRICAO AS VARCHAR(500))"
             : "CAST(EXTRA.EXTRA||' '||EXTRA.DESCRICAO AS VARCHAR(500))",
         juncaoExtra, "CONDIA_TCE.TAG IN (" + tags.extra + ")"},
        fonteDeRecurso(estado, ano),
    };
}

ConsultasDetalhe MontaConsultasDetalhe(std::string_view estado, int ano, const EscopoDetalhe& escopo,
                                       const PeriodoDetalhe& periodo, std::string_view prefixoConta)
{
    // Prefix "111" is bound as "111%", and an empty prefix adds no condition. The cast gives the
    // parameter a length of its own, with room for the % after a 21-character code.
    const CondicaoSql prefixo = prefixoConta.empty()
                                    ? CondicaoSql{}
                                    : Sql(" AND CONDIA_TCE.BALCO LIKE CAST(:PREFIXO_CONTA AS VARCHAR(25)) ",
                                          db::Params{{"PREFIXO_CONTA", std::string(prefixoConta) + "%"}});
    // Built once and used by the four queries, so they read the same entries and differ only in
    // dates and sums.
    const CondicaoSql linhas = linhasDosTipos(TiposDeDetalhe(estado, ano), escopo, periodo, prefixo);
    const CondicaoSql ateOFim = Sql("T.DATAE <= :FIM_DETALHE", db::Params{{"FIM_DETALHE", periodo.fim}});
    // Strictly before the start, while the movement includes both ends, so no entry falls in both.
    // With the start not after the end, an opening 300, debits of 100 and credits of 40 give a
    // closing 360.
    const CondicaoSql antesDoInicio = Sql("T.DATAE < :INICIO_DETALHE", db::Params{{"INICIO_DETALHE", periodo.inicio}});
    const CondicaoSql noPeriodo = Sql("T.DATAE BETWEEN :INICIO_DETALHE AND :FIM_DETALHE",
                                      db::Params{{"INICIO_DETALHE", periodo.inicio}, {"FIM_DETALHE", periodo.fim}});
    // These four columns identify a line across the four results. DESCRIPTION and grouping both
    // use them, so a change here changes how the results match up.
    const std::string chave = "T.BALCO, T.UG, T.ISF, T.CORRENTE";
    const std::string agrupamento = " GROUP BY " + chave;
    ConsultasDetalhe c;
    // Takes in every line with an entry up to the end, even when its balance is zero. A line whose
    // entries all fall inside the period is listed here but has no row in the opening balances.
    c.lista = Sql("SELECT DISTINCT " + chave) + linhas + ateOFim;
    c.saldoInicial =
        Sql("SELECT " + chave + ", SUM(T.DEBIT - T.CREDI) SALDO_INICIAL") + linhas + antesDoInicio + agrupamento;
    c.movimento =
        Sql("SELECT " + chave + ", SUM(T.CREDI) CREDI, SUM(T.DEBIT) DEBIT") + linhas + noPeriodo + agrupamento;
    c.saldoFinal = Sql("SELECT " + chave + ", SUM(T.DEBIT - T.CREDI) SALDO_FINAL") + linhas + ateOFim + agrupamento;
    return c;
}

// Gives the same column names as MontaConsultasDetalhe but no rows, so a reader finds its columns
// when there is nothing to detail. The two must change together.
ConsultasDetalhe ConsultasDetalheVazias()
{
    const std::string chave = "SELECT CAST(NULL AS VARCHAR(21)) BALCO, CAST(NULL AS INTEGER) UG, CAST(NULL AS CHAR(1)) "
                              "ISF, CAST(NULL AS VARCHAR(500)) CORRENTE";
    // RDB$DATABASE is Firebird's one-row system table; the false condition removes even that row.
    const std::string de = " FROM RDB$DATABASE WHERE 1 = 0";
    return {Sql(chave + de), Sql(chave + ", CAST(NULL AS NUMERIC(18,2)) SALDO_INICIAL" + de),
            Sql(chave + ", CAST(NULL AS NUMERIC(18,2)) CREDI, CAST(NULL AS NUMERIC(18,2)) DEBIT" + de),
            Sql(chave + ", CAST(NULL AS NUMERIC(18,2)) SALDO_FINAL" + de)};
}

}  // namespace audesp
