/*
 * Fills the planning datasets (programs, goals, actions, revenue) and the totals in Sumario from
 * the PPA tables. For programs, goals and actions the mode first settles a reference date, which
 * decides which laws count as in force. Rows are then filtered by that date and base amounts are
 * joined with the amendments by program, goal or action key. Much of this runs in memory over a
 * PlanoLido, and a caller may pass one PlanoLido to several methods so that they share a single
 * reading of the plan. The methods that fill a dataset clear it first, so a result lasts until the
 * next call of the same method.
 */
#include "planning/TdmInicial.h"

#include <algorithm>
#include <stdexcept>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

#include "common/Formatacao.h"
#include "common/Texto.h"
#include "data/Valores.h"
#include "planning/CodigosDoTribunal.h"
#include "planning/ValoresPlanejamento.h"
#include "planning/VigenciaPpa.h"
#include "run/PonteTela.h"

namespace audesp {

using planejamento::CodigoDe;
using planejamento::CodigosDoTribunal;
using planejamento::EntradaPpa;
using planejamento::LeiEmVigor;
using planejamento::NaoExcluida;
using planejamento::NovaOuIncluida;
using planejamento::TextoDoCodigo;
using planejamento::TodasZero;
using planejamento::ValorDe;
using planejamento::VigenciaEm;

namespace {

std::string TextoDe(const db::Value& v) { return data::textoDe(v); }

// Whatever is not LDO maps to "PPA", CADASTRO included, so a caller that wants no piece filter
// must not come here with CADASTRO.
const char* ColunaDaPeca(PecaPlanejamento peca) { return peca == PecaPlanejamento::LDO ? "LDO" : "PPA"; }

// The columns of a program row: key, number, names and the type (its court codes come from its
// actions, see codigosDosProgramas).
const char* ColunasPrograma = "SELECT P.CODPROG, P.PROGRAMA, T.NOME, T.OBJETIVO, P.JUSTIF, T.TIPO";

// The operation and the condition are spliced in as SQL text, so they must be fixed fragments;
// values go in as named parameters inside the condition. The columns keep fixed positions, 0 to 5
// from ColunasPrograma and 6 for OPERACAO, which the ORDER BY numbers and the reader in
// programasDoCadastro depend on.
std::string SelecaoPrograma(const std::string& distinto, const std::string& operacao, const std::string& condicao)
{
    std::string sql = ColunasPrograma;
    // Replaces just the six letters of "SELECT"; the blank that followed them stays and separates
    // the inserted text from the first column.
    sql.replace(0, 6, "SELECT " + distinto);
    return sql + ", CAST('" + operacao +
           "' AS CHAR(1)) AS OPERACAO FROM PPA_PROGRAMA P JOIN TABPROGRAMA T ON "
           "T.PROGRAMA = P.PROGRAMA WHERE " +
           condicao;
}

// The court codes of a program's entity, organ and unit: each from the program's action of lowest
// key that has a row of that table (each may come from a different action); absent when none has.
struct CodigosDoPrograma {
    // An empty optional means that no action had a row in that table. A row whose code is NULL
    // still fills the optional, so it settles the choice and a later action does not replace it.
    std::optional<db::Value> UG, UO, UE;
};

// The court codes of every program that has actions, by program key, from the actions in key order.
std::unordered_map<int, CodigosDoPrograma> codigosDosProgramas(planejamento::PlanoLido& plano)
{
    std::unordered_map<int, CodigosDoPrograma> codigos;
    for (const planejamento::PlanoLido::Acao& acao : plano.acoes()) {
        // An action without a program would otherwise be gathered under key 0.
        if (db::isNull(acao.codprog)) continue;
        CodigosDoPrograma& c = codigos[static_cast<int>(data::inteiroDe(acao.codprog))];
        // The first row found wins, so the "lowest key" rule rests on the actions arriving in key
        // order. The three codes are settled independently: action 5 may give the entity and
        // action 8 the unit.
        const auto primeiro = [](std::optional<db::Value>& codigo, const db::Value* achado) {
            if (!codigo && achado != nullptr) codigo = *achado;
        };
        primeiro(c.UG, acao.entidade);
        primeiro(c.UO, acao.orgao);
        primeiro(c.UE, acao.unidade);
    }
    return codigos;
}

// Folds two cases into "no code": no action had a row, or the row's value yields no code.
std::optional<int> codigoLido(const std::optional<db::Value>& codigo)
{
    return codigo ? planejamento::CodigoDe(*codigo) : std::nullopt;
}

// The court's application-code groups.
bool GrupoDeAplicacao(int grupo)
{
    static const int grupos[] = {0,   1,   100, 110, 111, 120, 121, 130, 131, 200, 210, 211, 220, 221, 230, 231, 240,
                                 241, 250, 251, 252, 253, 260, 261, 262, 263, 300, 310, 311, 320, 330, 340, 400, 410,
                                 411, 420, 430, 440, 450, 460, 470, 500, 510, 511, 600, 610, 611, 612, 620};
    // The match is exact, not by range: 111 and 120 are groups, 112 is not.
    return std::find(std::begin(grupos), std::end(grupos), grupo) != std::end(grupos);
}

}  // namespace

// One action reduced to what the grouping needs. The same type carries an action's own amounts and
// the summed amendments of an action, so that RETORNA_DADOSACAO can add one to the other.
struct TdmInicial::LinhaAcao {
    int codacao = 0;
    std::optional<int> entidade, uo, ue;
    // `funcional` is the grouping key: the three court codes, the program and the project joined
    // by dots. Lines with the same text end up in one row of CdsDadosAcao.
    std::string programa, projativ, funcional;
    std::array<Decimal, 4> ano{}, meta{};
};

// The end is the last day of the month given, whatever the month; the start is replaced only for
// months that close a four-month period. "8" and "2024" give 1 May to 31 August 2024, while "5"
// gives 31 May and leaves the start as the caller passed it, possibly none. Callers rule out a
// blank month or year before calling.
DatasQuadrimestre DatasDoQuadrimestre(const std::string& MES, const std::string& ANO, std::optional<Date> inicio)
{
    const int mes = StrToInt(Trim(MES));
    const int ano = StrToInt(Trim(ANO));
    DatasQuadrimestre d{inicio, UltimoDiaDoMes(mes, ano)};
    if (mes == 4) d.DTINI = Date(ano, 1, 1);
    if (mes == 8) d.DTINI = Date(ano, 5, 1);
    if (mes == 12) d.DTINI = Date(ano, 9, 1);
    return d;
}

TdmInicial::TdmInicial(TDM& dm) : TdmBase(dm) {}

// The year comes from MEXER in the CADCLI record of lowest CODIGO. This is the reference date of
// the modes other than A.
Date TdmInicial::InicioDoExercicio()
{
    const db::Value mexer = Conexao().scalar("SELECT FIRST 1 MEXER FROM CADCLI ORDER BY CODIGO");
    return Date(static_cast<int>(data::inteiroDe(mexer)), 1, 1);
}

// Finds which of the four PPA years the LDO covers by comparing the first years of the two
// first-plan laws, each the one of lowest CODLEI. With a PPA from 2022 and an LDO from 2024 the
// offset is 2, so "CAMPO" gives "ANO3", "META" gives "META3" and "EXERC" gives "2024". "LEI" gives
// the LDO's law key, and other names give an empty text.
std::string TdmInicial::CAMPO_LDO(const std::string& CAMPO)
{
    const auto primeiraLei = [this](const char* modulo) {
        return Conexao().query("SELECT FIRST 1 ANOINI, CODLEI FROM PPA_CADASTRO WHERE TIPO_LANC = 'NV' AND "
                               "MODULO = :MODULO ORDER BY CODLEI",
                               db::Params{{"MODULO", std::string(modulo)}});
    };
    // Without an LDO law this year stands in, and for a PPA that starts later the offset is
    // negative, which leaves the column, goal and year texts empty.
    int anoLdo = 1900;
    std::int64_t leiLdo = 0;
    const db::QueryResult ldo = primeiraLei("LDO");
    if (!ldo.rows.empty()) {
        anoLdo = static_cast<int>(data::inteiroDe(ldo.rows[0][0]));
        leiLdo = data::inteiroDe(ldo.rows[0][1]);
    }
    std::string coluna, meta, exercicio;
    const db::QueryResult ppa = primeiraLei("PPA");
    if (!ppa.rows.empty()) {
        const int anoPpa = static_cast<int>(data::inteiroDe(ppa.rows[0][0]));
        const int deslocamento = anoLdo - anoPpa;
        // The plan has only the columns ANO1 to ANO4, so an LDO outside those four years gets no
        // column; its law key is still returned.
        if (deslocamento >= 0 && deslocamento <= 3) {
            coluna = "ANO" + std::to_string(deslocamento + 1);
            meta = "META" + std::to_string(deslocamento + 1);
            exercicio = std::to_string(anoPpa + deslocamento);
        }
    } else {
        // Without a PPA law the column is this text and not an empty one, and the LDO's law key is
        // dropped as well.
        coluna = "0000";
        leiLdo = 0;
    }
    if (CAMPO == "CAMPO") return coluna;
    if (CAMPO == "META") return meta;
    if (CAMPO == "EXERC") return exercicio;
    if (CAMPO == "LEI") return std::to_string(leiLdo);
    return {};
}

// Turns the column name into an index from zero, so "ANO3" gives 2. The empty text and "0000" both
// fail the test and raise the error, so a caller never works with an arbitrary year.
std::size_t TdmInicial::anoDaLdo()
{
    const std::string coluna = CAMPO_LDO("CAMPO");
    // The length is tested first, so reading the fourth character is within bounds.
    const int ano = coluna.size() == 4 && coluna.rfind("ANO", 0) == 0 ? coluna[3] - '1' : -1;
    if (ano < 0 || ano > 3) throw std::runtime_error("O exercício da LDO não corresponde a nenhum ano do PPA!");
    return static_cast<std::size_t>(ano);
}

// Only the updated LDO is costed by its single year; the LDO in the other modes is summed over all
// four years, like the PPA. In the single-year case the exception of anoDaLdo can pass through
// here.
std::vector<std::size_t> TdmInicial::anosDoCusto(PecaPlanejamento peca, ModoPlanejamento modo)
{
    if (peca == PecaPlanejamento::LDO && modo == ModoPlanejamento::A) return {anoDaLdo()};
    return {0, 1, 2, 3};
}

// Sums the action amounts per program key. Amendments hold differences, so they are added to the
// action's own amounts: 100.00 with an amendment of -20.00 counts 80.00. A program with nothing to
// sum has no entry, which RETORNA_PROGRAMA reads as zero.
std::map<int, Decimal> TdmInicial::custosDosProgramas(PecaPlanejamento peca, ModoPlanejamento modo, const Date& data,
                                                      planejamento::PlanoLido& plano)
{
    using Acao = planejamento::PlanoLido::Acao;
    const std::vector<std::size_t> anos = anosDoCusto(peca, modo);
    std::map<int, Decimal> custos;
    // Grouped by the program key as the server grouped it (a NULL key counts as 0).
    const auto soma = [&](const db::Value& codprog, const std::array<Decimal, 4>& valores) {
        // The first use of a key creates a zero, so no separate initialisation is needed.
        Decimal& custo = custos[static_cast<int>(data::inteiroDe(codprog))];
        for (const std::size_t ano : anos) custo += valores[ano];
    };
    // For the LDO and the PPA outside mode A the cost is the first plan as it was launched: no
    // amendments, no exclusions, and the date plays no part.
    if (modo != ModoPlanejamento::A && peca != PecaPlanejamento::CADASTRO) {
        for (const Acao& a : plano.acoes())
            if (a.tipoLanc == "NV") soma(a.codprog, a.ano);
        return custos;
    }
    const VigenciaEm& vigencia = plano.vigencia(EntradaPpa::Acao, data);
    const bool atualizado = modo == ModoPlanejamento::A;
    // The updated plan counts only what amending laws included or changed; the registry any law's.
    const auto leiConta = [&](const db::Value& codlei) {
        return vigencia.leiAplica(codlei) && (!atualizado || plano.temLei(codlei, true));
    };
    for (const Acao& a : plano.acoes())
        if (!vigencia.excluida(db::Value{a.codacao}) &&
            (a.tipoLanc == "NV" || (a.tipoLanc == "IN" && leiConta(a.codlei))))
            soma(a.codprog, a.ano);
    for (const planejamento::PlanoLido::Alteracao& x : plano.alteracoes()) {
        // The amendments of an excluded action go with it; otherwise their differences would stay
        // in the program's cost without the base amount they change.
        if (!leiConta(x.codlei) || vigencia.excluida(x.codacao)) continue;
        // The updated plan takes the amendment's own program; the registry the amended action's.
        if (atualizado) {
            soma(x.codprog, x.ano);
        } else if (const Acao* a = plano.acao(x.codacao)) {
            // An amendment whose action is not found in the plan has no program to be charged to
            // and adds nothing.
            soma(a->codprog, x.ano);
        }
    }
    return custos;
}

// Picks the programs of the LDO or the PPA from the plan already read, without a query of its own
// for the rows. Costs and court codes are left for RETORNA_PROGRAMA to fill in.
std::vector<ProgramaPPA> TdmInicial::programasDaPeca(PecaPlanejamento peca, ModoPlanejamento modo, const Date& data,
                                                     planejamento::PlanoLido& plano)
{
    const bool atualizado = modo == ModoPlanejamento::A;
    // The pointer is set exactly when `atualizado` is true, and the loop below follows it only
    // under that same condition.
    const VigenciaEm* vigencia = atualizado ? &plano.vigencia(EntradaPpa::Programa, data) : nullptr;
    std::vector<ProgramaPPA> programas;
    // The updated plan by number and key, the others by key.
    std::vector<const planejamento::PlanoLido::Programa*> lidos;
    if (atualizado)
        lidos = plano.programasPorNumero();
    else
        for (const planejamento::PlanoLido::Programa& p : plano.programas()) lidos.push_back(&p);
    for (const planejamento::PlanoLido::Programa* lido : lidos) {
        const planejamento::PlanoLido::Programa& p = *lido;
        const std::string& daPeca = peca == PecaPlanejamento::LDO ? p.ldo : p.ppa;
        // A program needs both its register entry and the "S" of the piece; a program in both
        // pieces shows up in each.
        if (!p.cadastrado || daPeca != "S") continue;
        const bool doPrimeiroPlano = p.tipoLanc == "NV";
        std::string operacao;
        if (atualizado) {
            // Of the first plan ("A", continued), or included by a law in force ("I"); not excluded.
            if (vigencia->excluida(db::Value{p.codprog})) continue;
            // For a program outside the first plan the launch type only has to be present, and the
            // law in force decides. A program without a launch type is dropped.
            if (doPrimeiroPlano)
                operacao = "A";
            else if (p.tipoLanc && vigencia->leiAplica(p.codlei))
                operacao = "I";
            else
                continue;
        } else if (!doPrimeiroPlano) {
            continue;
        }
        ProgramaPPA programa;
        programa.CODPROG = static_cast<int>(p.codprog);
        programa.PROGRAMA = p.numero;
        programa.NOMEPROGRAMA = p.nome;
        programa.OBJETIVO = p.objetivo;
        programa.JUSTIFICATIVA = p.justificativa;
        // The type and the operation are filled only for the updated plan. In the other modes the
        // type stays equal on every row, so the final sort by type in RETORNA_PROGRAMA keeps their
        // order by key.
        if (atualizado) {
            programa.TIPOPROGRAMA = Trim(p.tipo);
            programa.OPERACAO = operacao;
        }
        programas.push_back(std::move(programa));
    }
    return programas;
}

// The registry has one query per mode: A takes the programs included by laws that start within the
// period, R those marked for resend, and the remaining modes the first plan plus the inclusions in
// force, without the excluded ones.
std::vector<ProgramaPPA> TdmInicial::programasDoCadastro(ModoPlanejamento modo, const Date& data,
                                                         const std::optional<Date>& inicio)
{
    const std::string naoExcluido = NaoExcluida(EntradaPpa::Programa, "P");
    db::Params p{{"DATA", data}};
    std::string sql;
    if (modo == ModoPlanejamento::A) {
        sql = SelecaoPrograma("DISTINCT ", "I",
                              "P.TIPO_LANC = 'IN' AND EXISTS (SELECT 1 FROM PPA_CADASTRO LP WHERE LP.CODLEI = "
                              "P.CODLEI AND LP.DTINIALT BETWEEN :INICIO AND :DATA)") +
              " ORDER BY 2, 1";
        // A missing start is bound as NULL, and BETWEEN is never true with a NULL bound. A month
        // that closes no four-month period, such as "5", therefore lists no program here.
        p.set("INICIO", inicio ? db::Value{*inicio} : db::Value{});
    } else if (modo == ModoPlanejamento::R) {
        sql = SelecaoPrograma("", "", "T.REENVIO = 'S'") + " ORDER BY 1";
    } else {
        // The two halves cannot overlap, because TIPO_LANC is 'NV' in one and 'IN' in the other,
        // so UNION ALL brings no duplicates. The final ORDER BY applies to the whole union.
        sql = SelecaoPrograma("", "", "P.TIPO_LANC = 'NV' AND " + naoExcluido) + " UNION ALL " +
              SelecaoPrograma("", "", "P.TIPO_LANC = 'IN' AND " + LeiEmVigor("P.CODLEI") + " AND " + naoExcluido) +
              " ORDER BY 1";
    }
    std::vector<ProgramaPPA> programas;
    // The columns are read by position, so a change to the select list in ColunasPrograma or
    // SelecaoPrograma must be matched here.
    for (const auto& linha : Conexao().query(sql, p).rows) {
        ProgramaPPA programa;
        programa.CODPROG = static_cast<int>(data::inteiroDe(linha[0]));
        programa.PROGRAMA = Trim(TextoDe(linha[1]));
        programa.NOMEPROGRAMA = TextoDe(linha[2]);
        programa.OBJETIVO = TextoDe(linha[3]);
        programa.JUSTIFICATIVA = TextoDe(linha[4]);
        if (modo == ModoPlanejamento::A) {
            programa.TIPOPROGRAMA = Trim(TextoDe(linha[5]));
            programa.OPERACAO = Trim(TextoDe(linha[6]));
        }
        programas.push_back(std::move(programa));
    }
    return programas;
}

// Reads the plan for this call alone; a caller that goes on to RETORNA_DADOSACAO can pass one
// reading to both through the other overload.
void TdmInicial::RETORNA_PROGRAMA(PecaPlanejamento PPALDO, ModoPlanejamento TIPO, const std::string& MES,
                                  const std::string& ANO)
{
    planejamento::PlanoLido plano(Conexao());
    RETORNA_PROGRAMA(PPALDO, TIPO, MES, ANO, plano);
}

// Gathers the programs, their costs and their court codes separately and then joins them by
// CODPROG. The program list decides the rows: a cost or a code of a program outside it is ignored.
void TdmInicial::RETORNA_PROGRAMA(PecaPlanejamento PPALDO, ModoPlanejamento TIPO, const std::string& MES,
                                  const std::string& ANO, planejamento::PlanoLido& plano)
{
    // Cleared before the arguments are checked, so after an exception the caller finds an empty
    // dataset and zero totals, not the previous result.
    CdsPrograma.clear();
    Sumario.QTDPROGRAMAS = 0;
    Sumario.TOTALPROGRAMA = Decimal();
    Date data;
    std::optional<Date> inicio;
    if (TIPO == ModoPlanejamento::A) {
        if (Trim(MES).empty() || Trim(ANO).empty())
            throw std::invalid_argument("RETORNA_PROGRAMA: o modo A pede o mês e o ano do quadrimestre");
        const DatasQuadrimestre q = DatasDoQuadrimestre(MES, ANO);
        data = q.DTFIM;
        inicio = q.DTINI;
    } else {
        // Outside mode A the month and year passed in are not used.
        data = InicioDoExercicio();
    }
    std::vector<ProgramaPPA> programas = PPALDO == PecaPlanejamento::CADASTRO
                                             ? programasDoCadastro(TIPO, data, inicio)
                                             : programasDaPeca(PPALDO, TIPO, data, plano);
    const std::map<int, Decimal> custos = custosDosProgramas(PPALDO, TIPO, data, plano);
    const std::unordered_map<int, CodigosDoPrograma> codigos = codigosDosProgramas(plano);
    for (ProgramaPPA& programa : programas) {
        // A program without actions has no entry here and keeps its three codes unset.
        if (const auto c = codigos.find(programa.CODPROG); c != codigos.end()) {
            programa.UG = codigoLido(c->second.UG);
            programa.UO = codigoLido(c->second.UO);
            programa.UE = codigoLido(c->second.UE);
        }
        const auto custo = custos.find(programa.CODPROG);
        programa.TOTALPROG = custo == custos.end() ? Decimal() : custo->second;
        // The total must be added before the next line moves the program into the dataset.
        Sumario.TOTALPROGRAMA += programa.TOTALPROG;
        CdsPrograma.push_back(std::move(programa));
    }
    if (TIPO == ModoPlanejamento::A) marcaReenvios();
    // The dataset's own order: by program type, descending (stable: the query's order within a type).
    std::stable_sort(CdsPrograma.begin(), CdsPrograma.end(),
                     [](const ProgramaPPA& a, const ProgramaPPA& b) { return a.TIPOPROGRAMA > b.TIPOPROGRAMA; });
    Sumario.QTDPROGRAMAS = static_cast<int>(CdsPrograma.size());
}

// For a marked program the kind of resend in TIPOREENVIO replaces the operation worked out from
// the laws. It works on CdsPrograma, so it has to run after the rows are in.
void TdmInicial::marcaReenvios()
{
    const db::QueryResult reenvios =
        Conexao().query("SELECT PROGRAMA, TIPOREENVIO FROM TABPROGRAMA WHERE REENVIO = 'S' ORDER BY PROGRAMA");
    for (const auto& linha : reenvios.rows) {
        const std::string numero = Trim(TextoDe(linha[0]));
        // Programs are matched by number, not by key, and only the first row with the number is
        // changed. A marked program that is not in the dataset is passed over; marking does not
        // add rows.
        const auto programa = std::find_if(CdsPrograma.begin(), CdsPrograma.end(),
                                           [&](const ProgramaPPA& p) { return p.PROGRAMA == numero; });
        if (programa != CdsPrograma.end()) programa->OPERACAO = Trim(TextoDe(linha[1]));
    }
}

// Settles the reference date of the goals. Outside mode A it is the start of the financial year;
// in mode A it is the end of the period with ATEMES, else the DTINIALT of the given law. When mode
// A has nothing to go by, the result is a NULL value.
db::Value TdmInicial::dataDasMetas(std::optional<int> LEI, ModoPlanejamento TIPO, const std::string& MES,
                                   const std::string& ANO, std::optional<Date> DTINI, std::optional<Date> DTFIM,
                                   bool ATEMES)
{
    db::Value data;
    if (TIPO != ModoPlanejamento::A) {
        data = InicioDoExercicio();
    } else if (ATEMES) {
        // Month and year take precedence over the DTFIM passed in: "4" and "2024" give 30 April
        // 2024. With either of them blank the caller's DTFIM stands.
        if (!Trim(MES).empty() && !Trim(ANO).empty()) DTFIM = DatasDoQuadrimestre(MES, ANO, DTINI).DTFIM;
        if (DTFIM) data = *DTFIM;
    } else if (LEI) {
        data = Conexao().scalar("SELECT DTINIALT FROM PPA_CADASTRO WHERE CODLEI = :LEI",
                                db::Params{{"LEI", std::int64_t{*LEI}}});
    }
    return data;
}

// The keys serve as a membership test, so that metasEmVigor can leave out goals whose program is
// not in the plan.
std::unordered_set<std::int64_t> TdmInicial::programasDoPlano()
{
    std::unordered_set<std::int64_t> programas;
    for (const auto& linha : Conexao().query("SELECT CODPROG FROM PPA_PROGRAMA").rows)
        programas.insert(data::inteiroDe(linha[0]));
    return programas;
}

// Reads the goals once, drops those not in force, sums the amendments per goal and returns the
// goals by program, in goal key order. A program without goals has no entry. `programa` narrows
// both queries to one program; without it they cover the whole plan.
std::map<int, std::vector<MetaPPA>> TdmInicial::metasEmVigor(std::optional<int> programa, const db::Value& data,
                                                             const std::unordered_set<std::int64_t>& programasDoPlano)
{
    db::Params p;
    std::string doPrograma;
    if (programa) {
        // The fragment ends in AND, which is why the queries close with "1 = 1"; it also leaves a
        // valid WHERE when no program is given. The amendment query reuses the fragment, so its
        // subselect must keep the alias M and the same parameter.
        doPrograma = "M.CODPROG = :CODPROG AND ";
        p.set("CODPROG", std::int64_t{*programa});
    }
    // A goal is one row (its key), of a program of the plan: the goals of the others are left out here
    // rather than by a lookup per goal on the server.
    const VigenciaEm vigencia(Conexao(), EntradaPpa::Meta, data);
    db::QueryResult base = Conexao().query(
        "SELECT M.CODMETA, M.CODTCE, M.DESCRICAO, M.UNIDADE, M.INDICER, M.INDICEF, M.ANO1, M.ANO2, M.ANO3, M.ANO4, "
        "M.CODPROG, " +
            NovaOuIncluida("M") + ", M.CODLEI FROM PPA_METAS M WHERE " + doPrograma + "1 = 1",
        p);
    // Positions in the row: 0 is the goal, 10 the program, 11 the result of NovaOuIncluida and 12
    // the law. Adding a column to the select before these shifts them.
    std::erase_if(base.rows, [&](const std::vector<db::Value>& linha) {
        return db::isNull(linha[10]) || !programasDoPlano.contains(data::inteiroDe(linha[10])) ||
               !vigencia.emVigor(linha[11], linha[12], linha[0]);
    });
    // The query has no ORDER BY, so this sort alone fixes the order of the goals within a program.
    std::sort(base.rows.begin(), base.rows.end(), [](const std::vector<db::Value>& a, const std::vector<db::Value>& b) {
        return std::pair(data::inteiroDe(a[10]), data::inteiroDe(a[0])) <
               std::pair(data::inteiroDe(b[10]), data::inteiroDe(b[0]));
    });
    // The amendments of the goals read (those of a goal not read are never looked up: for the whole plan
    // none needs picking out), the ones in force summed per goal here.
    const std::string dasMetas =
        programa ? " WHERE X.CODMETA IN (SELECT M.CODMETA FROM PPA_METAS M WHERE " + doPrograma + "1 = 1)" : "";
    // The six sums follow the order of the select: INDICER, INDICEF, ANO1 to ANO4. They line up
    // with columns 4 to 9 of the goal rows.
    std::unordered_map<std::int64_t, std::array<Decimal, 6>> alteracoes;
    for (const auto& linha : Conexao()
                                 .query("SELECT X.CODMETA, X.CODLEI, X.INDICER, X.INDICEF, X.ANO1, X.ANO2, X.ANO3, "
                                        "X.ANO4 FROM PPA_METAALT X" +
                                            dasMetas,
                                        p)
                                 .rows) {
        // Amendments pass the same date test as the goals: the law must apply and the goal must
        // not be excluded.
        if (!vigencia.leiAplica(linha[1]) || vigencia.excluida(linha[0])) continue;
        std::array<Decimal, 6>& somas = alteracoes[data::inteiroDe(linha[0])];
        for (std::size_t i = 0; i < somas.size(); ++i) somas[i] += ValorDe(linha[2 + i]);
    }
    std::map<int, std::vector<MetaPPA>> metas;
    for (const auto& linha : base.rows) {
        const auto alteracao = alteracoes.find(data::inteiroDe(linha[0]));
        // Adds the base value and the summed amendments of position i. An INDICEF of 80 with
        // amendments of 5 and -2 comes out as 83; a goal without amendments keeps its base value.
        const auto valor = [&](std::size_t i) {
            return ValorDe(linha[4 + i]) + (alteracao == alteracoes.end() ? Decimal() : alteracao->second[i]);
        };
        MetaPPA meta;
        meta.CODPROG = static_cast<int>(data::inteiroDe(linha[10]));
        meta.codmeta = TextoDe(linha[0]);
        meta.codtce = CodigoDe(linha[1]);
        meta.INDICADOR = TextoDe(linha[2]);
        meta.UNIDADEMEDIDA = TextoDe(linha[3]);
        meta.INDICER = valor(0);
        meta.INDICEF = valor(1);
        for (std::size_t i = 0; i < 4; ++i) meta.ANO[i] = valor(2 + i);
        // The program key selects the list before push_back moves the goal away.
        metas[meta.CODPROG].push_back(std::move(meta));
    }
    return metas;
}

// The piece has no influence on the goals, so that parameter is unnamed.
void TdmInicial::RETORNA_META_PPA(PecaPlanejamento, int PROGRAMA, std::optional<int> LEI, ModoPlanejamento TIPO,
                                  const std::string& MES, const std::string& ANO, std::optional<Date> DTINI,
                                  std::optional<Date> DTFIM, bool ATEMES)
{
    CdsMetasPPA.clear();
    // Indexing the temporary map gives an empty list when the program has no goals in force, so
    // the dataset is then simply empty.
    CdsMetasPPA = std::move(
        metasEmVigor(PROGRAMA, dataDasMetas(LEI, TIPO, MES, ANO, DTINI, DTFIM, ATEMES), programasDoPlano())[PROGRAMA]);
}

// Goals of all programs in one pass, for callers that would otherwise call RETORNA_META_PPA per
// program. CdsMetasPPA is left untouched.
std::map<int, std::vector<MetaPPA>> TdmInicial::METAS_PPA(std::optional<int> LEI, ModoPlanejamento TIPO,
                                                          const std::string& MES, const std::string& ANO,
                                                          std::optional<Date> DTINI, std::optional<Date> DTFIM,
                                                          bool ATEMES)
{
    return metasEmVigor(std::nullopt, dataDasMetas(LEI, TIPO, MES, ANO, DTINI, DTFIM, ATEMES), programasDoPlano());
}

std::map<int, std::vector<MetaPPA>> TdmInicial::METAS_PPA(std::optional<int> LEI, ModoPlanejamento TIPO,
                                                          const std::string& MES, const std::string& ANO,
                                                          std::optional<Date> DTINI, std::optional<Date> DTFIM,
                                                          bool ATEMES, planejamento::PlanoLido& plano)
{
    // The program keys come from the plan already read, which saves the query of programasDoPlano;
    // the goals are still read from the database.
    std::unordered_set<std::int64_t> programas;
    for (const planejamento::PlanoLido::Programa& p : plano.programas()) programas.insert(p.codprog);
    return metasEmVigor(std::nullopt, dataDasMetas(LEI, TIPO, MES, ANO, DTINI, DTFIM, ATEMES), programas);
}

namespace {

// The line of an action with the given amounts, when its program is one of the plan that the piece
// takes (`colunaDaPeca` "S"; nullptr: any program of the plan).
template <class Linha>
std::optional<Linha> LinhaDaAcao(planejamento::PlanoLido& plano, const planejamento::PlanoLido::Acao& acao,
                                 const std::array<Decimal, 4>& anos, const std::array<Decimal, 4>& metas,
                                 const char* colunaDaPeca)
{
    const planejamento::PlanoLido::Programa* programa = plano.programa(acao.codprog);
    // An action whose program is not in the plan yields no line, so it enters neither the rows nor
    // the totals.
    if (programa == nullptr) return std::nullopt;
    if (colunaDaPeca != nullptr && (std::string_view(colunaDaPeca) == "LDO" ? programa->ldo : programa->ppa) != "S")
        return std::nullopt;
    Linha l;
    l.codacao = static_cast<int>(acao.codacao);
    l.entidade = CodigosDoTribunal::Codigo(acao.entidade);
    l.uo = CodigosDoTribunal::Codigo(acao.orgao);
    l.ue = CodigosDoTribunal::Codigo(acao.unidade);
    l.programa = programa->numero;
    // An action without a project gets an empty text, which also leaves the last part of the key
    // empty.
    l.projativ = Trim(acao.projativ.value_or(std::string()));
    l.ano = anos;
    l.meta = metas;
    // A missing court code leaves its part of the key empty; the other parts keep the actions of
    // different programs and projects apart.
    l.funcional = TextoDoCodigo(l.entidade) + "." + TextoDoCodigo(l.uo) + "." + TextoDoCodigo(l.ue) + "." + l.programa +
                  "." + l.projativ;
    return l;
}

}  // namespace

// The lines carry the actions' own amounts, without amendments, and keep the order of
// plano.acoes(). Callers that need another order sort them afterwards.
std::vector<TdmInicial::LinhaAcao> TdmInicial::linhasDeAcoes(planejamento::PlanoLido& plano,
                                                             const CondicaoDaAcao& condicao, const char* colunaDaPeca)
{
    std::vector<LinhaAcao> linhas;
    for (const planejamento::PlanoLido::Acao& acao : plano.acoes())
        if (condicao(acao))
            if (auto linha = LinhaDaAcao<LinhaAcao>(plano, acao, acao.ano, acao.meta, colunaDaPeca))
                linhas.push_back(std::move(*linha));
    return linhas;
}

// Sums the amendments in force into one line per action, with the key of the amended action, so
// RETORNA_DADOSACAO can add them to its rows by key or by action.
std::vector<TdmInicial::LinhaAcao> TdmInicial::alteracoesDasAcoes(planejamento::PlanoLido& plano, const Date& data)
{
    const VigenciaEm& vigencia = plano.vigencia(EntradaPpa::Acao, data);
    struct Somas {
        std::array<Decimal, 4> ano{}, meta{};
    };
    std::map<std::int64_t, Somas> porAcao;
    // Each amount as NUMERIC(18,2), as the sums on the server cast them.
    const auto soma = [](std::array<Decimal, 4>& somas, const std::array<Decimal, 4>& valores) {
        // Each value is rounded before it is added, not the sum afterwards: two values of 0.005
        // give 0.02, where rounding the sum would give 0.01.
        for (std::size_t i = 0; i < somas.size(); ++i) somas[i] += valores[i].round(2, Arredondamento::MeioParaCima);
    };
    for (const planejamento::PlanoLido::Alteracao& x : plano.alteracoes()) {
        if (x.situacao != "AL" || !vigencia.leiAplica(x.codlei) || vigencia.excluida(x.codacao)) continue;
        const planejamento::PlanoLido::Acao* acao = plano.acao(x.codacao);
        // Only actions found in the plan enter the map, which is why the second loop may
        // dereference its lookup of the same key without a test.
        if (acao == nullptr) continue;
        Somas& somas = porAcao[acao->codacao];
        soma(somas.ano, x.ano);
        soma(somas.meta, x.meta);
    }
    std::vector<LinhaAcao> linhas;
    // No piece filter is applied here. RETORNA_DADOSACAO adds these lines only to rows it already
    // has, so a line whose key and action match no row drops out there.
    for (const auto& [codacao, somas] : porAcao)
        if (auto linha = LinhaDaAcao<LinhaAcao>(plano, *plano.acao(db::Value{codacao}), somas.ano, somas.meta, nullptr))
            linhas.push_back(std::move(*linha));
    return linhas;
}

// Reads the plan for this call alone and hands over to the overload that does the work.
void TdmInicial::RETORNA_DADOSACAO(const ContextoPlanejamento& planejamento, PecaPlanejamento PPALDO,
                                   ModoPlanejamento TIPO, const std::string& MES, const std::string& ANO)
{
    planejamento::PlanoLido plano(Conexao());
    RETORNA_DADOSACAO(planejamento, PPALDO, TIPO, MES, ANO, plano);
}

// Builds one row per `funcional` key. The lines of the actions are chosen by mode and grouped,
// then in mode A the amendments are added, and the total is taken last. With `somaMeta` the goals
// of a key are summed like the amounts; without it they come from one representative action.
void TdmInicial::RETORNA_DADOSACAO(const ContextoPlanejamento& planejamento, PecaPlanejamento PPALDO,
                                   ModoPlanejamento TIPO, const std::string& MES, const std::string& ANO,
                                   planejamento::PlanoLido& plano)
{
    const bool somaMeta = planejamento.somaMeta;
    using Acao = planejamento::PlanoLido::Acao;
    // Cleared before the check on month and year, so an exception leaves an empty dataset and zero
    // totals.
    CdsDadosAcao.clear();
    Sumario.QTDDADOSACAO = 0;
    Sumario.TOTALACAO = Decimal();
    // The null pointer means no piece filter; ColunaDaPeca would answer "PPA" for the registry.
    const char* colunaDaPeca = PPALDO == PecaPlanejamento::CADASTRO ? nullptr : ColunaDaPeca(PPALDO);
    const bool atualizado = TIPO == ModoPlanejamento::A;
    Date data;
    std::vector<LinhaAcao> base, outrasMetas;
    if (atualizado) {
        if (Trim(MES).empty() || Trim(ANO).empty())
            throw std::invalid_argument("RETORNA_DADOSACAO: o modo A pede o mês e o ano do quadrimestre");
        data = DatasDoQuadrimestre(MES, ANO).DTFIM;
        const VigenciaEm& vigencia = plano.vigencia(EntradaPpa::Acao, data);
        // Of the first plan (its law on record), or included by a law in force; not excluded.
        base = linhasDeAcoes(
            plano,
            [&](const Acao& a) {
                return ((a.tipoLanc == "NV" && plano.temLei(a.codlei)) ||
                        (a.tipoLanc == "IN" && vigencia.leiAplica(a.codlei))) &&
                       !vigencia.excluida(db::Value{a.codacao});
            },
            colunaDaPeca);
        // Puts the rows in key order. Stability matters: lines with the same key stay in the order
        // of the plan, and both CODACAO and the representative action take the first of them.
        std::stable_sort(base.begin(), base.end(),
                         [](const LinhaAcao& a, const LinhaAcao& b) { return a.funcional < b.funcional; });
    } else {
        base = linhasDeAcoes(
            plano, [&](const Acao& a) { return a.tipoLanc == "NV" && plano.temProjeto(a.projativ); }, colunaDaPeca);
        if (!somaMeta) {
            // A row is created by the first line of its key, so the rows follow the smallest
            // first-year amount of each key. If key X has 50 and 10 and key Y has 20, X comes
            // first.
            std::stable_sort(base.begin(), base.end(),
                             [](const LinhaAcao& a, const LinhaAcao& b) { return a.ano[0] < b.ano[0]; });
            // The goals need a list of their own because `base` is now sorted by amount and no
            // longer by action. This list also takes actions whose project fails the temProjeto
            // test above.
            outrasMetas = linhasDeAcoes(
                plano, [](const Acao& a) { return a.tipoLanc == "NV"; }, colunaDaPeca);
        }
    }
    // The representative action of a key: the lowest key with goals; in mode A, else the lowest key.
    // The updated plan takes its goals from the lines themselves.
    std::unordered_map<std::string, std::vector<const LinhaAcao*>> metasPorFuncional;
    // The map points into `base` or `outrasMetas`, so neither vector may be sorted or changed from
    // here on.
    if (!somaMeta)
        for (const LinhaAcao& m : atualizado ? base : outrasMetas) metasPorFuncional[m.funcional].push_back(&m);
    const auto representante = [&](const std::string& funcional) -> const LinhaAcao* {
        const auto achadas = metasPorFuncional.find(funcional);
        if (achadas == metasPorFuncional.end()) return nullptr;
        for (const LinhaAcao* m : achadas->second)
            if (!TodasZero(m->meta)) return m;
        // If action 5 has only zero goals and action 8 has some, the key takes 8. If both are
        // zero, mode A falls back to 5 and the other modes take none, leaving the row's goals at
        // their defaults.
        return atualizado ? achadas->second.front() : nullptr;
    };
    Decimal totalBase;
    // Positions are kept, not pointers, because push_back may move the rows in memory.
    std::unordered_map<std::string, std::size_t> porFuncional;  // the row of each key in CdsDadosAcao
    for (const LinhaAcao& l : base) {
        // Covers the four years of every line, grouped or not; this sum becomes TOTALACAO outside
        // mode A.
        for (const Decimal& v : l.ano) totalBase += v;
        const auto achada = porFuncional.find(l.funcional);
        if (achada == porFuncional.end()) {
            DadosAcaoPPA d;
            // A missing entity code becomes 0 here, while the organ and the unit stay unset when
            // absent.
            d.ORGAO = l.entidade.value_or(0);
            d.UO = l.uo;
            d.UE = l.ue;
            d.PROGRAMA = l.programa;
            d.PROJATIV = l.projativ;
            d.FUNCIONAL = l.funcional;
            // The row bears the key of the action that opened it, even when further actions are
            // added to it below.
            if (atualizado) d.CODACAO = l.codacao;
            d.VALOR = l.ano;
            if (somaMeta) {
                d.META = l.meta;
            } else if (const LinhaAcao* m = representante(l.funcional)) {
                d.CODACAOMETA = m->codacao;
                d.META = m->meta;
            }
            // The position is noted before push_back, when size() is still the index the row will
            // get and FUNCIONAL has not been moved away.
            porFuncional.emplace(d.FUNCIONAL, CdsDadosAcao.size());
            CdsDadosAcao.push_back(std::move(d));
            continue;
        }
        DadosAcaoPPA& linha = CdsDadosAcao[achada->second];
        for (std::size_t i = 0; i < 4; ++i) {
            linha.VALOR[i] += l.ano[i];
            // Without `somaMeta` further actions add only their amounts; the goals remain those of
            // the representative action.
            if (somaMeta) linha.META[i] += l.meta[i];
        }
    }
    if (atualizado) {
        const std::vector<LinhaAcao> alteracoes = alteracoesDasAcoes(plano, data);
        // Each row takes the amendments of its key and, when its goals are one action's, that action's.
        std::unordered_map<std::string, std::vector<const LinhaAcao*>> porChave;
        std::unordered_map<int, std::vector<const LinhaAcao*>> porAcao;
        for (const LinhaAcao& a : alteracoes) {
            porChave[a.funcional].push_back(&a);
            // Filled only when the goals belong to one action. With `somaMeta` the goal amendments
            // already come in by key, and a second route would count them twice.
            if (!somaMeta) porAcao[a.codacao].push_back(&a);
        }
        // If a row groups actions 5 and 8 and takes its goals from 8, the amendments of both
        // change VALOR but only those of 8 change META.
        for (DadosAcaoPPA& d : CdsDadosAcao) {
            if (const auto daChave = porChave.find(d.FUNCIONAL); daChave != porChave.end())
                for (const LinhaAcao* a : daChave->second)
                    for (std::size_t i = 0; i < 4; ++i) {
                        d.VALOR[i] += a->ano[i];
                        if (somaMeta) d.META[i] += a->meta[i];
                    }
            if (const auto daAcao = porAcao.find(d.CODACAOMETA); daAcao != porAcao.end())
                for (const LinhaAcao* a : daAcao->second)
                    for (std::size_t i = 0; i < 4; ++i) d.META[i] += a->meta[i];
        }
    }
    Sumario.QTDDADOSACAO = static_cast<int>(CdsDadosAcao.size());
    if (!atualizado) {
        // Outside mode A the total covers all four years, for the LDO as well.
        Sumario.TOTALACAO = totalBase;
        return;
    }
    if (PPALDO == PecaPlanejamento::LDO) {
        // The updated LDO counts only its own year of the amended amounts. This is the one path
        // here that needs a matching LDO year, so anoDaLdo may throw at this point.
        const std::size_t ano = anoDaLdo();
        for (const DadosAcaoPPA& d : CdsDadosAcao) Sumario.TOTALACAO += d.VALOR[ano];
        return;
    }
    for (const DadosAcaoPPA& d : CdsDadosAcao)
        for (const Decimal& v : d.VALOR) Sumario.TOTALACAO += v;
}

// Groups the revenue by category, kind of administration and deduction mark, and totals it without
// the deductions. It depends on no mode or date.
void TdmInicial::RETORNA_RECEITA()
{
    CdsReceita.clear();
    Sumario.TOTALRECEITA = Decimal();
    // The category is the first two digits filled up with six zeros, so a code that starts with 17
    // falls under "17000000". Codes starting with 99 are left out, and the tests on the 11th and
    // 3rd characters decide which of the others take part.
    const db::QueryResult grupos = Conexao().query(
        "SELECT SUBSTRING(C.CODRECEITA FROM 1 FOR 2) || '000000' AS CATEGORIA, R.ADM, SUM(COALESCE(R.ANO1, 0)), "
        "SUM(COALESCE(R.ANO2, 0)), SUM(COALESCE(R.ANO3, 0)), SUM(COALESCE(R.ANO4, 0)) FROM PPA_RECEITA R "
        "JOIN PPA_CADREC C ON C.CODIGO = R.CODIGO WHERE R.TIPO = 'C' AND C.CODRECEITA NOT STARTING WITH '99' AND "
        "(SUBSTRING(C.CODRECEITA FROM 11 FOR 1) <> '0' OR (C.CODRECEITA STARTING WITH '9' AND "
        "SUBSTRING(C.CODRECEITA FROM 3 FOR 1) <> '0')) GROUP BY 1, 2 ORDER BY 1, 2");
    for (const auto& g : grupos.rows) {
        ReceitaPPA r;
        r.CODIGO = TextoDe(g[0]);
        // Whatever is not "D" counts as INDIRETA, so several ADM values may end up with the same
        // text.
        r.TIPO = Trim(TextoDe(g[1])) == "D" ? "DIRETA" : "INDIRETA";
        r.RECEITADEDUCAO = "1";
        // Category 95 is shown under 17 with the mark "2", which keeps it in a row apart from the
        // 17 revenue with the mark "1".
        if (r.CODIGO == "95000000") {
            r.CODIGO = "17000000";
            r.RECEITADEDUCAO = "2";
        }
        for (std::size_t i = 0; i < 4; ++i) r.ANO[i] = ValorDe(g[2 + i]);
        // Deductions are neither added nor subtracted: 1000 of revenue with 200 of deductions
        // gives a total of 1000. The sum is taken before the merge below, so each group counts
        // once.
        if (r.RECEITADEDUCAO == "1")
            for (const Decimal& v : r.ANO) Sumario.TOTALRECEITA += v;
        // The server grouped by the raw ADM, so groups that become equal after the translation
        // above are merged here.
        auto igual = std::find_if(CdsReceita.begin(), CdsReceita.end(), [&](const ReceitaPPA& o) {
            return o.CODIGO == r.CODIGO && o.RECEITADEDUCAO == r.RECEITADEDUCAO && o.TIPO == r.TIPO;
        });
        if (igual == CdsReceita.end()) {
            CdsReceita.push_back(std::move(r));
            continue;
        }
        for (std::size_t i = 0; i < 4; ++i) igual->ANO[i] += r.ANO[i];
    }
    // The order of the query no longer holds once 95 has become 17. This sort places a deduction
    // right after the revenue of its category, with DIRETA before INDIRETA.
    std::sort(CdsReceita.begin(), CdsReceita.end(), [](const ReceitaPPA& a, const ReceitaPPA& b) {
        return std::tie(a.CODIGO, a.RECEITADEDUCAO, a.TIPO) < std::tie(b.CODIGO, b.RECEITADEDUCAO, b.TIPO);
    });
}

std::string TdmInicial::VALIDA_ACAO(const std::string&, const std::string& ACAO) const { return ACAO; }

// Accepts a text that, trimmed, is a whole number in the group list. Otherwise it sets the file
// status the caller chose in DADOSERRO, writes the offending text to the memo and returns false;
// it does not throw.
bool TdmInicial::VERIFICA_CODIGO_APLICACAO(const std::string& X, const std::string& ONDE, PonteTela& ponte,
                                           int DADOSERRO)
{
    int grupo = 0;
    if (TryStrToInt(Trim(X), grupo) && GrupoDeAplicacao(grupo)) return true;
    ponte.alteraStatus(static_cast<StatusArquivo>(DADOSERRO));
    ponte.adicionaLinhaMemo(ONDE + " GRUPO DO CODIGO DE APLICAÇÃO = " + X);
    return false;
}

// Translates an internal entity number into its CODAUDESP. Failures are reported through the memo
// and a result of 0, not by an exception, so callers must treat 0 as "no code".
int TdmInicial::RETORNA_ENTIDADE(std::optional<int> E, const std::string& MODULO, PonteTela& ponte)
{
    if (!E) {
        ponte.adicionaLinhaMemo(MODULO + " SEM ESPECIFICAÇÃO DA ENTIDADE CONTÁBIL");
        return 0;
    }
    // Being registered is not enough: the entity must also have a row in at least one of DESORC,
    // DESDIS, DESCON or PPA_ACOES. An entity used in none of them gets the same message as an
    // unknown one.
    const db::QueryResult r = Conexao().query("SELECT CODAUDESP FROM TABEMPRESA T WHERE T.EMPRESA = :EMPRESA AND ("
                                              "EXISTS (SELECT 1 FROM DESORC D WHERE D.EMPRESA = T.EMPRESA) OR "
                                              "EXISTS (SELECT 1 FROM DESDIS D WHERE D.EMPRESA = T.EMPRESA) OR "
                                              "EXISTS (SELECT 1 FROM DESCON D WHERE D.EMPRESA = T.EMPRESA) OR "
                                              "EXISTS (SELECT 1 FROM PPA_ACOES D WHERE D.EMPRESA = T.EMPRESA))",
                                              db::Params{{"EMPRESA", std::int64_t{*E}}});
    if (r.rows.empty()) {
        ponte.adicionaLinhaMemo(MODULO + "-> ENTIDADE: " + std::to_string(*E) +
                                " NÃO ENCONTRADA NAS CONFIGURAÇÕES INICIAIS");
        return 0;
    }
    // An entity that is found but yields no code also gives 0, in this case without a memo line.
    return CodigoDe(r.rows[0][0]).value_or(0);
}

}  // namespace audesp
