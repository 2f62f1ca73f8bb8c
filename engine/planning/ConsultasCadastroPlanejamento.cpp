/*
 * Reads laws, indicators, actions, programs and ODS relations for the planning documents and hands
 * them over as plain structures. Each function runs its own query on the connection of `dm` and
 * maps the columns by position, so a SELECT list and the code that reads it must change together.
 * Most functions only read, but one fills missing goal codes in the database and another stores a
 * count in the shared summary. The number and year of the budget law, joined as one text, serve to
 * keep that law out of the list of period legislation.
 */
#include "planning/ConsultasCadastroPlanejamento.h"

#include <algorithm>

#include "common/Texto.h"
#include "data/Valores.h"
#include "dbclient/Connection.h"

namespace audesp {

namespace {

std::string Texto(const db::Value& v) { return data::textoDe(v); }

// NULL stays absent and does not become 0, so callers can tell a missing code from a code of zero.
std::optional<int> Inteiro(const db::Value& v)
{
    if (db::isNull(v)) return std::nullopt;
    return static_cast<int>(data::inteiroDe(v));
}

// An absent date goes to the query as NULL. A BETWEEN with a NULL limit is never true, so a
// missing period finds no rows instead of all of them.
db::Value Data(const std::optional<Date>& d) { return d ? db::Value{*d} : db::Value{}; }

std::string Ano(const std::optional<Date>& d) { return d ? std::to_string(d->year()) : std::string(); }

// Expects number, law date, publication and start of effect in this order, whatever the columns
// are called in the table.
LeiDaPeca LeiDaLinha(const std::vector<db::Value>& linha)
{
    LeiDaPeca lei;
    lei.LEI = Trim(Texto(linha[0]));
    lei.DTLEI = data::dataDe(linha[1]);
    lei.DTPUBL = data::dataDe(linha[2]);
    lei.VIGINI = data::dataDe(linha[3]);
    // Only the PPA_CADASTRO query brings a fifth column; a budget law from PARAMORC leaves ANOINI
    // unset.
    if (linha.size() > 4) lei.ANOINI = Inteiro(linha[4]);
    return lei;
}

std::optional<LeiDaPeca> PrimeiraLei(const db::QueryResult& r)
{
    if (r.rows.empty()) return std::nullopt;
    return LeiDaLinha(r.rows.front());
}

}  // namespace

// Law 1234 dated in 2019 gives "1234/2019"; without a date the slash stays, "1234/".
// PREPARA_LEGISLACAO builds the same form by hand to compare with it, so both must change
// together.
std::string LeiDaPeca::numeroComAno() const { return LEI + "/" + Ano(DTLEI); }

std::optional<LeiDaPeca> LeiOrcamento(TdmInicial& dm)
{
    return PrimeiraLei(dm.Conexao().query("SELECT FIRST 1 LEI, DTLEI, DTPUBLICACAO, DTVIGENCIA FROM PARAMORC"));
}

std::optional<LeiDaPeca> LeiDaPecaPlanejamento(TdmInicial& dm, const std::string& modulo)
{
    // Of several 'NV' records of the module the one with the lowest CODLEI is taken.
    return PrimeiraLei(dm.Conexao().query("SELECT FIRST 1 LEI, DTLEI, DTPUBL, VIGINI, ANOINI FROM PPA_CADASTRO "
                                          "WHERE MODULO = :MODULO AND TIPO_LANC = 'NV' ORDER BY CODLEI",
                                          db::Params{{"MODULO", modulo}}));
}

// Empty when there is no budget law. That text equals no law in PREPARA_LEGISLACAO, whose keys
// always contain a slash, so nothing is left out of the list then.
std::string LEIORCAMENTO(TdmInicial& dm)
{
    const auto lei = LeiOrcamento(dm);
    return lei ? lei->numeroComAno() : std::string();
}

std::string LEILDO(TdmInicial& dm)
{
    const auto lei = LeiDaPecaPlanejamento(dm, "LDO");
    return lei ? lei->numeroComAno() : std::string();
}

std::string LEIPPA(TdmInicial& dm)
{
    const auto lei = LeiDaPecaPlanejamento(dm, "PPA");
    return lei ? lei->numeroComAno() : std::string();
}

void VERIFICA_CODTCE(TdmInicial& dm)
{
    db::Connection& c = dm.Conexao();
    // Checked first, so that the usual case, with no code missing, opens no transaction. The
    // update has the same condition, so codes already given are kept.
    if (c.query("SELECT FIRST 1 1 FROM PPA_METAS WHERE CODTCE IS NULL").rows.empty()) return;
    db::TransactionScope transacao(c);
    c.execute("UPDATE PPA_METAS SET CODTCE = CODMETA WHERE CODTCE IS NULL");
    transacao.commit();
}

// Joins three sources in one list: laws behind decrees ("03", "CON"), the decrees themselves
// ("06", "CON") and amending laws of the plan ("03", "PPA"). A law and its decree are separate
// entries.
std::vector<LegislacaoPeriodo> PREPARA_LEGISLACAO(TdmInicial& dm, const Date& dtini, const Date& dtfim)
{
    db::Connection& c = dm.Conexao();
    const db::Params periodo{{"INICIO", dtini}, {"FIM", dtfim}};
    const std::string orcamento = LEIORCAMENTO(dm);
    std::vector<LegislacaoPeriodo> lista;

    // Each supplementary-credit law once, through its first decree; not the plan's own laws.
    const db::QueryResult leis = c.query(
        "SELECT D.LEI, D.DTLEI, D.DTLAN, D.HISTORICO FROM CADDECRETO D WHERE D.DTLAN BETWEEN :INICIO AND :FIM "
        "AND NOT EXISTS (SELECT 1 FROM PPA_CADASTRO C WHERE SUBSTRING(C.LEI FROM 1 FOR 12) = D.LEI AND "
        "EXTRACT(YEAR FROM C.DTLEI) = EXTRACT(YEAR FROM D.DTLEI)) AND NOT EXISTS (SELECT 1 FROM CADDECRETO E "
        "WHERE E.LEI = D.LEI AND EXTRACT(YEAR FROM E.DTLEI) = EXTRACT(YEAR FROM D.DTLEI) AND E.DTLAN <= D.DTLAN "
        "AND E.DECRETO < D.DECRETO) ORDER BY D.DECRETO",
        periodo);
    // The first decree of a law is sought in the whole table, not only in the period. If decrees
    // 10 and 12 share a law and 10 has the earlier date, 12 brings no entry, even when 10 falls
    // before the period, so a law is not listed again later.
    for (const auto& l : leis.rows) {
        const auto dtlei = data::dataDe(l[1]);
        const std::string lei = Trim(Texto(l[0]));
        // The budget law is dropped here and again among the amending laws, since either source
        // may hold it.
        if (lei + "/" + Ano(dtlei) == orcamento) continue;
        const auto dtlan = data::dataDe(l[2]);
        // The first decree's DTLAN fills both dates of the law, while a decree entry below takes
        // its own DATAPUB for the first.
        lista.push_back({lei, Ano(dtlei), "03", dtlan, dtlan, Texto(l[3]), "CON"});
    }
    // Every decree of the period.
    const db::QueryResult decretos =
        c.query("SELECT DECRETONUM, DTLAN, DATAPUB, HISTORICO FROM CADDECRETO WHERE DTLAN BETWEEN :INICIO AND :FIM "
                "ORDER BY DECRETO",
                periodo);
    for (const auto& d : decretos.rows) {
        // A decree's year comes from DTLAN, not from the date of the law it rests on.
        const auto dtlan = data::dataDe(d[1]);
        lista.push_back({Trim(Texto(d[0])), Ano(dtlan), "06", data::dataDe(d[2]), dtlan, Texto(d[3]), "CON"});
    }
    // The plan's amending laws that start in the period: a law of which a record started before the
    // period (or has no start) was listed in its own period.
    const db::QueryResult alteracoes = c.query(
        "SELECT C.LEI, C.DTLEI, C.DTPUBL, COALESCE(C.DTINIALT, C.DTPUBL) FROM PPA_CADASTRO C WHERE C.MODULO = 'ALT' "
        "AND C.CODLEI = (SELECT MIN(F.CODLEI) FROM PPA_CADASTRO F WHERE F.LEI = C.LEI AND F.DTLEI = C.DTLEI) "
        "AND EXISTS (SELECT 1 FROM PPA_CADASTRO P WHERE P.LEI = C.LEI AND P.DTLEI = C.DTLEI AND P.MODULO = 'ALT' "
        "AND P.DTINIALT BETWEEN :INICIO AND :FIM) AND NOT EXISTS (SELECT 1 FROM PPA_CADASTRO A WHERE A.LEI = C.LEI "
        "AND EXTRACT(YEAR FROM A.DTLEI) = EXTRACT(YEAR FROM C.DTLEI) AND (A.DTINIALT IS NULL OR A.DTINIALT < "
        ":INICIO)) ORDER BY C.CODLEI",
        periodo);
    for (const auto& a : alteracoes.rows) {
        const auto dtlei = data::dataDe(a[1]);
        const std::string lei = Trim(Texto(a[0]));
        if (lei + "/" + Ano(dtlei) == orcamento) continue;
        // For a law kept in several records, the one with the lowest CODLEI supplies the dates,
        // although another record of it may be the one that starts in the period.
        lista.push_back({lei, Ano(dtlei), "03", data::dataDe(a[2]), data::dataDe(a[3]), "Alteração PPA", "PPA"});
    }
    // Year and number compare as text, so "1000" comes before "999". Entries equal in both keep
    // the order they were added in: laws of decrees, decrees, amending laws.
    std::stable_sort(lista.begin(), lista.end(), [](const LegislacaoPeriodo& a, const LegislacaoPeriodo& b) {
        return std::tie(a.ANOLEI, a.LEI) < std::tie(b.ANOLEI, b.LEI);
    });
    return lista;
}

std::vector<LegislacaoPeriodo> LegislacaoMarcada(TdmInicial& dm)
{
    std::vector<LegislacaoPeriodo> lista;
    const db::QueryResult r = dm.Conexao().query("SELECT NUMERO, ANO, TIPO, DTPUBL, DTVIGE, DESCRICAO FROM "
                                                 "LEGIS_AUDESP WHERE REENVIO = 'S' ORDER BY ANO, NUMERO");
    // The type is cut to its first two characters, the length of the "03" and "06" used for the
    // period list. The last field, which holds "CON" or "PPA" there, stays empty here.
    for (const auto& l : r.rows)
        lista.push_back({Trim(Texto(l[0])), Trim(Texto(l[1])), Trim(Texto(l[2])).substr(0, 2), data::dataDe(l[3]),
                         data::dataDe(l[4]), Texto(l[5]), ""});
    return lista;
}

// Mode R takes the goals marked for resending and ignores the dates and `programasDoArquivo`. The
// other modes take goals included by laws starting in the period, except those a law has excluded
// up to the start of the financial year.
CadastroIndicadores RETORNA_CAD_INDICADOR(TdmInicial& dm, ModoPlanejamento TIPO, std::optional<Date> DATAI,
                                          std::optional<Date> DATAF, const std::vector<std::string>& programasDoArquivo)
{
    const std::string base =
        "SELECT M.CODMETA, M.CODTCE, P.PROGRAMA, M.DESCRICAO, M.UNIDADE FROM PPA_METAS M JOIN PPA_PROGRAMA P ON "
        "P.CODPROG = M.CODPROG JOIN PPA_CADASTRO L ON L.CODLEI = M.CODLEI WHERE ";
    db::QueryResult r;
    if (TIPO == ModoPlanejamento::R) {
        r = dm.Conexao().query(base + "M.REENVIO = 'S' ORDER BY M.CODMETA");
    } else {
        r = dm.Conexao().query(
            base + "M.TIPO_LANC = 'IN' AND L.DTINIALT BETWEEN :INICIO AND :FIM AND NOT EXISTS (SELECT 1 FROM "
                   "PPA_METAALT X JOIN PPA_CADASTRO E ON E.CODLEI = X.CODLEI WHERE X.CODMETA = M.CODMETA AND "
                   "X.SITUACAO = 'EX' AND E.DTINIALT <= :EXERCICIO) ORDER BY M.CODMETA",
            db::Params{{"INICIO", Data(DATAI)}, {"FIM", Data(DATAF)}, {"EXERCICIO", dm.InicioDoExercicio()}});
    }
    CadastroIndicadores cadastro;
    for (const auto& l : r.rows) {
        const std::string programa = Trim(Texto(l[2]));
        // Only mode A leaves out programs the file already has, and their indicators go with them.
        if (TIPO == ModoPlanejamento::A &&
            std::find(programasDoArquivo.begin(), programasDoArquivo.end(), programa) != programasDoArquivo.end())
            continue;
        // Each program is listed once, in the order it first appears, while every row adds an
        // indicator: goals of programs 5, 5 and 7 give two programs and three indicators.
        if (std::find(cadastro.programas.begin(), cadastro.programas.end(), programa) == cadastro.programas.end())
            cadastro.programas.push_back(programa);
        cadastro.indicadores.push_back({Inteiro(l[1]), programa, Texto(l[3]), Texto(l[4])});
    }
    return cadastro;
}

std::vector<AcaoCadastro> RETORNA_ACAO(TdmInicial& dm, ModoPlanejamento TIPO, const std::string& MES,
                                       const std::string& ANO)
{
    const std::string colunas =
        "SELECT A.PROJATIV, T.TIPO, T.NOME, T.INDICADOR, T.UNIDADE FROM PPA_ACOES A JOIN TABPROJATIV T ON "
        "T.PROJATIV = A.PROJATIV JOIN PPA_PROGRAMA P ON P.CODPROG = A.CODPROG WHERE ";
    db::Params p;
    std::string condicao;
    if (TIPO == ModoPlanejamento::I) {
        condicao = "(A.TIPO_LANC = 'NV' OR (A.TIPO_LANC = 'IN' AND EXISTS (SELECT 1 FROM PPA_CADASTRO L WHERE "
                   "L.CODLEI = A.CODLEI AND L.DTINIALT <= :EXERCICIO))) AND NOT EXISTS (SELECT 1 FROM PPA_ACAOALT X "
                   "JOIN PPA_CADASTRO L ON L.CODLEI = X.CODLEI WHERE X.CODACAO = A.CODACAO AND X.SITUACAO = 'EX' AND "
                   "L.DTINIALT <= :EXERCICIO)";
        p.set("EXERCICIO", dm.InicioDoExercicio());
    } else if (TIPO == ModoPlanejamento::R) {
        condicao = "A.TIPO_LANC IN ('IN', 'NV') AND T.REENVIO = 'S'";
    } else {
        const DatasQuadrimestre q = DatasDoQuadrimestre(MES, ANO);
        // Mode A wants actions that first appear in the four-month period. A PROJATIV that also
        // has an 'NV' action, or was included by a law starting earlier, is not new and stays out.
        condicao = "A.TIPO_LANC = 'IN' AND EXISTS (SELECT 1 FROM PPA_CADASTRO L WHERE L.CODLEI = A.CODLEI AND "
                   "L.DTINIALT BETWEEN :INICIO AND :FIM) AND NOT EXISTS (SELECT 1 FROM PPA_ACOES B WHERE B.PROJATIV = "
                   "A.PROJATIV AND B.TIPO_LANC = 'NV') AND NOT EXISTS (SELECT 1 FROM PPA_ACOES B JOIN PPA_CADASTRO L "
                   "ON L.CODLEI = B.CODLEI WHERE B.PROJATIV = A.PROJATIV AND B.TIPO_LANC = 'IN' AND L.DTINIALT < "
                   ":INICIO)";
        p.set("INICIO", Data(q.DTINI));
        p.set("FIM", q.DTFIM);
    }
    const db::QueryResult r = dm.Conexao().query(colunas + condicao + " ORDER BY A.PROJATIV, A.CODACAO", p);
    std::vector<AcaoCadastro> acoes;
    for (const auto& l : r.rows) {
        const std::string projativ = Trim(Texto(l[0]));
        // A PROJATIV can have several PPA_ACOES rows, for instance under different programs, but
        // goes out once. The ORDER BY makes the row with the lowest CODACAO the one kept.
        if (std::any_of(acoes.begin(), acoes.end(), [&](const AcaoCadastro& a) { return a.PROJATIV == projativ; }))
            continue;
        // Name and type change places here: the query returns TIPO before NOME, the structure
        // takes the name first.
        acoes.push_back({projativ, Texto(l[2]), Trim(Texto(l[1])), Texto(l[3]), Texto(l[4]),
                         TIPO == ModoPlanejamento::A ? "I" : ""});
    }
    // The summary counts the actions after duplicates are dropped. Mode A leaves the number as it
    // was, so an earlier count is not overwritten.
    if (TIPO != ModoPlanejamento::A) dm.Sumario.QTDACAO = static_cast<int>(acoes.size());
    return acoes;
}

std::vector<OdsDoPrograma> OdsDoProgramaCadastro(TdmInicial& dm, const std::string& programa)
{
    std::vector<OdsDoPrograma> ods;
    // DISTINCT is needed because the program is matched by its text: several PPA_PROGRAMA rows
    // with that text may be tied to the same goal and target.
    const db::QueryResult r = dm.Conexao().query(
        "SELECT DISTINCT O.CODODS, O.CODMETAODS FROM PPA_PROGODS O JOIN PPA_PROGRAMA P ON P.CODPROG = O.CODPROG "
        "WHERE P.PROGRAMA = :PROGRAMA ORDER BY O.CODODS, O.CODMETAODS",
        db::Params{{"PROGRAMA", programa}});
    for (const auto& l : r.rows)
        ods.push_back({static_cast<int>(data::inteiroDe(l[0])), static_cast<int>(data::inteiroDe(l[1]))});
    return ods;
}

std::optional<ProgramaCadastrado> ProgramaDaTabela(TdmInicial& dm, const std::string& programa)
{
    const db::QueryResult r = dm.Conexao().query("SELECT TIPO, CLASSIF FROM TABPROGRAMA WHERE PROGRAMA = :PROGRAMA",
                                                 db::Params{{"PROGRAMA", programa}});
    // No row and a row with blank columns differ: the first gives nothing, the second a structure
    // with empty texts.
    if (r.rows.empty()) return std::nullopt;
    return ProgramaCadastrado{Trim(Texto(r.rows[0][0])), Trim(Texto(r.rows[0][1]))};
}

}  // namespace audesp
