/*
 * Answers the budget law's questions by matching the budget's sheets with the plan's programs,
 * goals and actions in memory. Sheets, plan programs, suite programs, actions and court codes are
 * read on first use and kept in members that the methods share; the assembled plan depends on a
 * date and is rebuilt when that date changes. Plan actions and sheets meet through the text key
 * made by Chave, so both sides must build it from the same parts in the same order. Sheets with
 * their changes up to an end date are, by contrast, queried on each call.
 */
#include "planning/ConsultasLOA.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

#include "common/Formatacao.h"
#include "common/Texto.h"
#include "data/Valores.h"
#include "dbclient/Cursor.h"
#include "planning/CodigosDoTribunal.h"
#include "planning/LinhasDaLOA.h"
#include "planning/ValoresPlanejamento.h"
#include "planning/VigenciaPpa.h"
#include "run/PonteTela.h"

namespace audesp {

using planejamento::CodigoDe;
using planejamento::CodigosDoTribunal;
using planejamento::EmOrdemDeFicha;
using planejamento::EntradaPpa;
using planejamento::FichaOrcada;
using planejamento::InteiroOuNulo;
using planejamento::LeFichasOrcadas;
using planejamento::LeProgramasDaSuite;
using planejamento::LeProgramasDoPlano;
using planejamento::ProgramaDaSuite;
using planejamento::ProgramaDoPlano;
using planejamento::TextoComparado;
using planejamento::TextoDoCodigo;
using planejamento::TodasZero;
using planejamento::ValorDe;
using planejamento::ValorOuNulo;
using planejamento::VigenciaEm;

namespace {

// Blanks around a code would make two otherwise equal classification keys differ, so the values
// read through query results are trimmed here.
std::string Texto(const db::Value& v) { return Trim(data::textoDe(v)); }

// The classification key of an action: entity, organ and unit court codes, function, subfunction,
// program and action, joined with ".".
std::string Chave(const std::optional<int>& e, const std::optional<int>& o, const std::optional<int>& u,
                  const std::string& funcao, const std::string& subfuncao, const std::string& programa,
                  const std::string& projativ)
{
    // The key is compared as plain text: function "04" and function "4" give different keys, and a
    // missing court code takes part through whatever TextoDoCodigo returns for it.
    return TextoDoCodigo(e) + "." + TextoDoCodigo(o) + "." + TextoDoCodigo(u) + "." + funcao + "." + subfuncao + "." +
           programa + "." + projativ;
}

// The court codes of the entity, organ and unit of a budget sheet of alias D.
constexpr const char* CodigosDaFicha =
    " LEFT JOIN TABEMPRESA E ON E.EMPRESA = D.EMPRESA LEFT JOIN TABORGAO O ON O.PODER = D.PODER AND "
    "O.ORGAO = D.ORGAO LEFT JOIN TABUNIDADE U ON U.PODER = D.PODER AND U.ORGAO = D.ORGAO AND U.UNIDADE = D.UNIDADE";

// MetasIniciais tests this sum to decide whether it must look further; goals of 5 and -5 therefore
// count as none there.
Decimal Soma(const std::array<Decimal, 4>& v)
{
    Decimal s;
    for (const Decimal& d : v) s += d;
    return s;
}

}  // namespace

// The plan's actions not excluded at a date, and the amendments of the plan's actions.
struct AcaoDoPlano {
    int codacao = 0;
    std::string tipo;      // TIPO_LANC
    bool emVigor = false;  // 'NV', or 'IN' whose law applies at the date
    // Not unique: several actions may carry the same classification.
    std::string chave;
    // Indexes 0 to 3 are META1 to META4, the four years of the plan.
    std::array<Decimal, 4> meta{};
};
struct AlteracaoDoPlano {
    int codacao = 0;
    // MetasIniciais counts amendments with 'AL' here; MetaDaAcao doesn't look at this field.
    std::string situacao;
    // Decided for the date of the plan it belongs to, as is emVigor, so these rows can't serve
    // another date.
    bool leiAplica = false;
    std::array<Decimal, 4> meta{};
};
// A snapshot of the plan at one date. The two maps hold positions into the vectors, so the vectors
// must not be sorted, erased from or inserted into once the maps are filled.
struct PlanoDeAcoes {
    std::vector<AcaoDoPlano> acoes;
    std::vector<AlteracaoDoPlano> alteracoes;
    // The positions, in their order, of each classification's actions and of each action's
    // amendments: each look-up reads its own rows, so a document grows with the plan, not its square.
    std::unordered_map<std::string, std::vector<std::size_t>> acoesDaChave;
    std::unordered_map<int, std::vector<std::size_t>> alteracoesDaAcao;

    // Visits the actions of one classification in ascending CODACAO until `visita` returns false;
    // an unknown key visits nothing. The visitor must return a bool on each path.
    template <class Visita>
    void paraCadaAcao(const std::string& chave, Visita visita) const
    {
        const auto i = acoesDaChave.find(chave);
        if (i == acoesDaChave.end()) return;
        for (std::size_t n : i->second)
            if (!visita(acoes[n])) return;
    }
    // Visits each amendment of the action, with no way to stop early; an action without amendments
    // is simply not visited.
    template <class Visita>
    void paraCadaAlteracao(int codacao, Visita visita) const
    {
        const auto i = alteracoesDaAcao.find(codacao);
        if (i == alteracoesDaAcao.end()) return;
        for (std::size_t n : i->second) visita(alteracoes[n]);
    }
};

namespace {

}  // namespace

// The plan's actions and their amendments as read, for the plan at any date and the LDO's check of
// the budget's sheets; the amendments by action, then by their key.
struct AcaoLida : planejamento::Classificacao {
    // Nothing here depends on a date: the type and the law's code are kept raw, and MontaPlano
    // decides later whether they apply. One read therefore serves plans at several dates.
    std::int64_t codacao = 0;
    TextoComparado tipo;
    db::Value codlei;
    // Empty when the column is NULL; such an action belongs to no program and is left out of both
    // the plan and the LDO check.
    std::optional<std::int64_t> codprog;
    std::array<Decimal, 4> meta{};
};
// Holds the amendment's own key besides the action's, since the sort by both fixes the order in
// which amendments are visited.
struct AlteracaoLida {
    std::int64_t codacao = 0, codacaoalt = 0;
    std::string situacao;
    db::Value codlei;
    std::array<Decimal, 4> meta{};
};
struct AcoesLidas {
    std::vector<AcaoLida> acoes;
    std::vector<AlteracaoLida> alteracoes;
};

namespace {

// Whether a TIPO_LANC column equals `tipo` as the server compares it.
bool TipoE(const TextoComparado& coluna, const char* tipo) { return coluna.chave() && *coluna.chave() == tipo; }

// Reads both tables whole, without joins or filters. The column order is a contract with the
// indexes below: LeClassificacao takes its seven columns from 3 on (EMPRESA to PROJATIV), CODPROG
// is 10 and the goals are 11 to 14.
AcoesLidas LeAcoes(db::Connection& conexao, const CodigosDoTribunal& tribunal)
{
    AcoesLidas lidas;
    db::Cursor c(conexao, "SELECT CODACAO, TIPO_LANC, CODLEI, EMPRESA, PODER, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, "
                          "PROJATIV, CODPROG, META1, META2, META3, META4 FROM PPA_ACOES");
    while (c.next()) {
        AcaoLida& a = lidas.acoes.emplace_back();
        a.codacao = c.asInt64(0);
        a.tipo = TextoComparado(c, 1);
        a.codlei = ValorOuNulo(c, 2);
        planejamento::LeClassificacao(a, tribunal, c, 3);
        a.codprog = InteiroOuNulo(c, 10);
        for (int i = 0; i < 4; ++i) a.meta[static_cast<std::size_t>(i)] = c.asDecimal(11 + i);  // NULL as zero
    }
    db::Cursor x(conexao, "SELECT CODACAO, CODACAOALT, SITUACAO, CODLEI, META1, META2, META3, META4 FROM PPA_ACAOALT");
    while (x.next()) {
        AlteracaoLida& a = lidas.alteracoes.emplace_back();
        a.codacao = x.asInt64(0);
        a.codacaoalt = x.asInt64(1);
        a.situacao = Trim(x.textView(2));
        a.codlei = ValorOuNulo(x, 3);
        for (int i = 0; i < 4; ++i) a.meta[static_cast<std::size_t>(i)] = x.asDecimal(4 + i);
    }
    // The cursor has no ORDER BY, so the server may return the rows in any order; sorting here
    // makes the result repeatable.
    std::sort(lidas.alteracoes.begin(), lidas.alteracoes.end(), [](const AlteracaoLida& a, const AlteracaoLida& b) {
        return a.codacao != b.codacao ? a.codacao < b.codacao : a.codacaoalt < b.codacaoalt;
    });
    return lidas;
}

// Each program of the plan by its key.
std::unordered_map<std::int64_t, const ProgramaDoPlano*> PorCodigo(const std::vector<ProgramaDoPlano>& programas)
{
    // The map points into `programas`, so that vector must outlive the map and stay unchanged. If
    // a key came twice, the first program would be kept.
    std::unordered_map<std::int64_t, const ProgramaDoPlano*> porCodigo;
    for (const ProgramaDoPlano& p : programas) porCodigo.emplace(p.codprog, &p);
    return porCodigo;
}

// Turns the raw rows into the plan at the date of `vigencia` in three steps: filter and complete
// the actions, copy the amendments with their law decided, and index both. The indexing must come
// last because it records positions.
PlanoDeAcoes MontaPlano(const AcoesLidas& lidas, const std::vector<ProgramaDoPlano>& programasDoPlano,
                        const VigenciaEm& vigencia)
{
    PlanoDeAcoes plano;
    // Each action is one row (its key) of a program of the plan (the key of PPA_PROGRAMA): the
    // program's number and the court codes are looked up here, not joined by the server per action.
    const auto programas = PorCodigo(programasDoPlano);
    plano.acoes.reserve(lidas.acoes.size());
    plano.alteracoes.reserve(lidas.alteracoes.size());
    for (const AcaoLida& lida : lidas.acoes) {
        // An excluded action disappears here. Its amendments stay in the list but are never
        // reached, as they are looked up through the actions that remain.
        if (vigencia.excluida(db::Value(lida.codacao))) continue;
        // Works like an inner join: an action without a program, or with one the plan doesn't
        // have, is dropped.
        const auto programa = lida.codprog ? programas.find(*lida.codprog) : programas.end();
        if (programa == programas.end()) continue;
        AcaoDoPlano& a = plano.acoes.emplace_back();
        a.codacao = static_cast<int>(lida.codacao);
        a.tipo = lida.tipo.texto();
        // An 'IN' action whose law doesn't apply yet is kept with false, not dropped, so each
        // reader of the plan must test emVigor itself.
        a.emVigor = TipoE(lida.tipo, "NV") || (TipoE(lida.tipo, "IN") && vigencia.leiAplica(lida.codlei));
        a.chave = Chave(lida.ug, lida.uo, lida.ue, lida.funcao.texto(), lida.subfuncao.texto(),
                        programa->second->programa.texto(), lida.projativ.texto());
        a.meta = lida.meta;
    }
    // Gives "the first action of a classification" a fixed meaning, the lowest CODACAO; the
    // searches that stop at the first match depend on it.
    std::sort(plano.acoes.begin(), plano.acoes.end(),
              [](const AcaoDoPlano& a, const AcaoDoPlano& b) { return a.codacao < b.codacao; });
    // Amendments whose law doesn't apply are kept too, because some rules ask whether an action
    // has any amended goal at all, whatever the date.
    for (const AlteracaoLida& lida : lidas.alteracoes) {
        AlteracaoDoPlano& x = plano.alteracoes.emplace_back();
        x.codacao = static_cast<int>(lida.codacao);
        x.situacao = lida.situacao;
        x.leiAplica = vigencia.leiAplica(lida.codlei);
        x.meta = lida.meta;
    }
    // Filled in ascending position, so each list keeps the order of the sorted vectors.
    for (std::size_t n = 0; n < plano.acoes.size(); ++n) plano.acoesDaChave[plano.acoes[n].chave].push_back(n);
    for (std::size_t n = 0; n < plano.alteracoes.size(); ++n)
        plano.alteracoesDaAcao[plano.alteracoes[n].codacao].push_back(n);
    return plano;
}

// The sums of the goals of action `codacao`'s amendments that meet `conta`.
template <class Condicao>
std::array<Decimal, 4> SomaAlteracoes(const PlanoDeAcoes& plano, int codacao, Condicao conta)
{
    // Stays at four zeros when the action has no amendment or none meets the condition.
    std::array<Decimal, 4> m{};
    plano.paraCadaAlteracao(codacao, [&](const AlteracaoDoPlano& x) {
        if (conta(x))
            for (std::size_t i = 0; i < 4; ++i) m[i] += x.meta[i];
    });
    return m;
}

void Acumula(std::array<Decimal, 4>& m, const std::array<Decimal, 4>& mais)
{
    for (std::size_t i = 0; i < 4; ++i) m[i] += mais[i];
}

// The goals of an initial-budget classification at 1 January by the goal rule `somaMeta`.
std::array<Decimal, 4> MetasIniciais(const PlanoDeAcoes& plano, const std::string& chave, bool somaMeta)
{
    // Two rules. With `somaMeta` the goals of all actions in force are added up; without it a
    // single action is chosen, 'NV' before 'IN', and its amendments are added. With two 'NV'
    // actions of 10 and 5 for a year and an amendment in force of 2 on the first, the sum rule
    // gives 17 and the other 12.
    std::array<Decimal, 4> m{};
    // Both tests are needed: the right situation and a law that already applies at the plan's
    // date.
    const auto alteracaoEmVigor = [](const AlteracaoDoPlano& x) { return x.situacao == "AL" && x.leiAplica; };
    if (somaMeta) {
        plano.paraCadaAcao(chave, [&](const AcaoDoPlano& a) {
            // Returning true goes on to the next action; returning false here would end the whole
            // sum.
            if (!a.emVigor) return true;
            Acumula(m, a.meta);
            Acumula(m, SomaAlteracoes(plano, a.codacao, alteracaoEmVigor));
            return true;
        });
        return m;
    }
    // Finds the lowest CODACAO of the given type that is in force and has some goal other than
    // zero; null when there is none. The pointer leads into the plan and lives as long as it does.
    const auto primeira = [&](const char* tipo) -> const AcaoDoPlano* {
        const AcaoDoPlano* achada = nullptr;
        plano.paraCadaAcao(chave, [&](const AcaoDoPlano& a) {
            if (a.tipo == tipo && a.emVigor && !TodasZero(a.meta)) achada = &a;
            return achada == nullptr;
        });
        return achada;
    };
    // Zero stands for "no action chosen"; the amendments are added at the end if this changes.
    int codigo = 0;
    if (const AcaoDoPlano* nv = primeira("NV")) {
        m = nv->meta;
        codigo = nv->codacao;
    }
    // The included actions are a fallback, consulted when the first plan gave no goals.
    if (Soma(m).isZero())
        if (const AcaoDoPlano* in = primeira("IN")) {
            m = in->meta;
            codigo = in->codacao;
        }
    if (Soma(m).isZero()) {
        // Only the code of the first amended action with goals; its goals stay as they are.
        plano.paraCadaAcao(chave, [&](const AcaoDoPlano& a) {
            if (!a.emVigor) return true;
            bool comMeta = false;
            plano.paraCadaAlteracao(a.codacao,
                                    [&](const AlteracaoDoPlano& x) { comMeta = comMeta || !TodasZero(x.meta); });
            // The code is taken even if no amendment of the action is in force; the sum at the end
            // applies that test, so the result may still be zero.
            if (comMeta) codigo = a.codacao;
            return !comMeta;
        });
    }
    if (codigo != 0) Acumula(m, SomaAlteracoes(plano, codigo, alteracaoEmVigor));
    return m;
}

// One budget sheet of the exercise with its changes up to the date.
struct FichaDoExercicio {
    int ficha = 0;
    std::string programa, tipo, nome, codlo, funcao, subfuncao, projativ;
    std::optional<int> ug, uo, ue;
    // The initial allocation, and the sum of the changes dated up to the limit.
    Decimal dotac, alteracoes;
    // Taken from the number of changes and not from their sum, so a sheet with +100 and -100 still
    // counts as changed.
    bool alterada = false;
    // A sheet with no allocation and no change up to the date is treated as absent by the counts
    // and lists below.
    bool mantida() const { return !dotac.isZero() || alterada; }
    bool comCodigos() const { return ug && uo && ue; }
};

// Reads the sheets with EXTRA 'N', of one program or of all. The order by program, then sheet, is
// part of the contract: PROGRAMA_LDO groups neighbouring rows and takes a program's codes from its
// first sheet.
std::vector<FichaDoExercicio> FichasDoExercicio(db::Connection& c, const Date& dtfim,
                                                const std::optional<std::string>& programa = std::nullopt)
{
    db::Params p{{"DTFIM", dtfim}};
    std::string filtro;
    // The program's number is bound and not joined into the text; the filter names the parameter
    // only when it is set.
    if (programa) {
        filtro = " AND D.PROGRAMA = :PROGRAMA";
        p.set("PROGRAMA", *programa);
    }
    // The left joins keep a sheet whose program or court codes are missing; its codes then come
    // back empty. The changes are summed and counted in subqueries, so several changes don't
    // multiply the sheet's row.
    const auto r =
        c.query("SELECT D.FICHA, D.PROGRAMA, T.TIPO, T.NOME, E.CODAUDESP, O.CODAUDESP, U.CODAUDESP, D.CODLO, D.FUNCAO, "
                "D.SUBFUNCAO, D.PROJATIV, COALESCE(D.DOTAC, 0), (SELECT COALESCE(SUM(A.VALOR), 0) FROM DESALD A WHERE "
                "A.FICHA = D.FICHA AND A.DTLAN <= :DTFIM), (SELECT COUNT(*) FROM DESALD A WHERE A.FICHA = D.FICHA AND "
                "A.DTLAN <= :DTFIM) FROM DESDIS D LEFT JOIN TABPROGRAMA T ON T.PROGRAMA = D.PROGRAMA" +
                    std::string(CodigosDaFicha) + " WHERE D.EXTRA = 'N'" + filtro + " ORDER BY D.PROGRAMA, D.FICHA",
                p);
    std::vector<FichaDoExercicio> fichas;
    for (const auto& l : r.rows) {
        FichaDoExercicio f;
        f.ficha = static_cast<int>(data::inteiroDe(l[0]));
        f.programa = Texto(l[1]);
        f.tipo = Texto(l[2]);
        f.nome = Texto(l[3]);
        f.ug = CodigoDe(l[4]);
        f.uo = CodigoDe(l[5]);
        f.ue = CodigoDe(l[6]);
        f.codlo = Texto(l[7]);
        f.funcao = Texto(l[8]);
        f.subfuncao = Texto(l[9]);
        f.projativ = Texto(l[10]);
        f.dotac = ValorDe(l[11]);
        f.alteracoes = ValorDe(l[12]);
        f.alterada = data::inteiroDe(l[13]) > 0;
        fichas.push_back(std::move(f));
    }
    return fichas;
}

// A change of a sheet for annex 18.
struct AlteracaoAnexo {
    // Empty for a change without a decree; an empty value equals no decree number, so such a
    // change never matches one.
    std::optional<int> decreto;
    // NULL is read as 0, a value that Classifica adds to no column.
    int ie = 0;
    // `valor` belongs to the change, `dotac` to the sheet it alters.
    Decimal valor, dotac;
    std::string credito;
    std::optional<Date> data;
};

// Reads the changes of all dates, including undated ones. The left join keeps a change whose sheet
// is missing, with an allocation of zero.
std::vector<AlteracaoAnexo> AlteracoesDasFichas(db::Connection& c)
{
    std::vector<AlteracaoAnexo> lista;
    for (const auto& r :
         c.query("SELECT A.DECRETO, A.IE, COALESCE(A.VALOR, 0), COALESCE(S.DOTAC, 0), S.CREDITO, A.DTLAN "
                 "FROM DESALD A LEFT JOIN DESDIS S ON S.FICHA = A.FICHA ORDER BY A.NLANC")
             .rows) {
        AlteracaoAnexo a;
        a.decreto = CodigoDe(r[0]);
        a.ie = db::isNull(r[1]) ? 0 : static_cast<int>(data::inteiroDe(r[1]));
        a.valor = ValorDe(r[2]);
        a.dotac = ValorDe(r[3]);
        a.credito = Texto(r[4]);
        a.data = data::dataDe(r[5]);
        lista.push_back(std::move(a));
    }
    return lista;
}

// Zero is neither positive nor negative here, so a change of zero adds to no column.
bool Positivo(const Decimal& v) { return !v.isZero() && !v.isNegative(); }

// Adds one change to the six columns: a supplementary sheet has an allocation or the credit kind
// 'OR', a special sheet none and the kind 'ES' or empty.
void Classifica(ColunasAnexo18& c, const AlteracaoAnexo& a)
{
    // The two kinds exclude each other through the allocation, except that a sheet without one and
    // with 'OR' is supplementary. A sheet without an allocation and with another kind, such as
    // 'EX', is neither and is skipped.
    const bool suplementar = !a.dotac.isZero() || a.credito == "OR";
    const bool especial = a.dotac.isZero() && (a.credito == "ES" || a.credito.empty());
    if (!suplementar && !especial) return;
    const bool positivo = Positivo(a.valor);
    const bool negativo = a.valor.isNegative();
    Decimal anulacao, excesso, superavit;
    // The sign decides the column: IE 2 with 300 adds 300 to the excess, IE 2 with -300 adds 300
    // to the annulment. IE 1 counts when positive; a negative IE 1 adds nothing.
    if (a.ie == 1 && positivo) anulacao += a.valor;
    if ((a.ie == 2 || a.ie == 3) && negativo) anulacao -= a.valor;
    if (a.ie == 2 && positivo) excesso += a.valor;
    if (a.ie == 3 && positivo) superavit += a.valor;
    if (suplementar) {
        c.SUPLANULACAO += anulacao;
        c.SUPLEXCESSO += excesso;
        c.SUPLSUPERAVIT += superavit;
    } else {
        c.ESPANULACAO += anulacao;
        c.ESPEXCESSO += excesso;
        c.ESPSUPERAVIT += superavit;
    }
}

// The limit day itself is included; a change without a date is never within it.
bool AteData(const AlteracaoAnexo& a, const Date& dtfim) { return a.data && !(dtfim < *a.data); }

}  // namespace

namespace {

// The plan's goals and their amendments as read, of one program number or of every program.
struct MetaLida {
    std::int64_t codmeta = 0;
    // Stays empty when the column is NULL, so a goal without a court code can be told from one
    // with the code 0.
    std::optional<int> codtce;
    std::string descricao, unidade;
    TextoComparado tipo;
    db::Value codlei;
    std::array<Decimal, 6> valores{};  // INDICER, INDICEF, ANO1..ANO4; NULL as zero
    std::optional<std::int64_t> codprog;
};
// Has no key of its own: amendments are just added up per goal, so their order doesn't matter.
struct AlteracaoDaMeta {
    std::int64_t codmeta = 0;
    db::Value codlei;
    std::array<Decimal, 6> valores{};
};
struct MetasLidas {
    std::vector<MetaLida> metas;
    std::vector<AlteracaoDaMeta> alteracoes;
};

// Shared by both queries so that index i of `valores` means the same column in a goal and in its
// amendment: 0 and 1 the two indices, 2 to 5 the four years.
constexpr const char* ColunasDaMeta = "INDICER, INDICEF, ANO1, ANO2, ANO3, ANO4";

// `doPrograma` a query of the program keys whose goals are read, or empty for every goal.
MetasLidas LeMetas(db::Connection& conexao, const std::string& doPrograma, const db::Params& p)
{
    // `doPrograma` goes into the SQL as text, so it must be a query written in the code; its
    // values travel in `p`, which both cursors bind.
    MetasLidas lidas;
    const std::string onde = doPrograma.empty() ? std::string() : " WHERE CODPROG IN (" + doPrograma + ")";
    db::Cursor m(conexao,
                 "SELECT CODMETA, CODTCE, DESCRICAO, UNIDADE, TIPO_LANC, CODLEI, CODPROG, " +
                     std::string(ColunasDaMeta) + " FROM PPA_METAS" + onde,
                 p);
    while (m.next()) {
        MetaLida meta;
        meta.codmeta = m.asInt64(0);
        if (const auto codtce = InteiroOuNulo(m, 1)) meta.codtce = static_cast<int>(*codtce);
        meta.descricao = m.asText(2);
        meta.unidade = m.asText(3);
        meta.tipo = TextoComparado(m, 4);
        meta.codlei = ValorOuNulo(m, 5);
        meta.codprog = InteiroOuNulo(m, 6);
        // The shared columns start at 7, after the seven fixed ones; a column added before them
        // shifts this offset.
        for (int i = 0; i < 6; ++i) meta.valores[static_cast<std::size_t>(i)] = m.asDecimal(7 + i);
        lidas.metas.push_back(std::move(meta));
    }
    // Restricted through the goals with the same condition, so the amendments read belong to the
    // goals read above.
    db::Cursor x(
        conexao,
        "SELECT CODMETA, CODLEI, " + std::string(ColunasDaMeta) + " FROM PPA_METAALT" +
            (doPrograma.empty() ? std::string() : " WHERE CODMETA IN (SELECT CODMETA FROM PPA_METAS" + onde + ")"),
        p);
    while (x.next()) {
        AlteracaoDaMeta a;
        a.codmeta = x.asInt64(0);
        a.codlei = ValorOuNulo(x, 1);
        for (int i = 0; i < 6; ++i) a.valores[static_cast<std::size_t>(i)] = x.asDecimal(2 + i);
        lidas.alteracoes.push_back(std::move(a));
    }
    return lidas;
}

// The goals of the plan's programs in force on the vigencia's date, by program number (blanks
// around it aside): the goals 'NV', and 'IN' whose law applies, without an exclusion that applies,
// in the order of the program number (as the server orders it) and the goal's key; each value plus
// its amendments whose law applies.
std::map<std::string, std::vector<MetaPPA>>
MetasEmVigor(const MetasLidas& lidas, const std::vector<ProgramaDoPlano>& programasDoPlano, const VigenciaEm& vigencia)
{
    using Valores = std::array<Decimal, 6>;
    // The amendments are added up per goal first, so each goal later needs one look-up. A goal
    // with several amendments in force gets the total of them all.
    std::unordered_map<std::int64_t, Valores> alteracoes;
    for (const AlteracaoDaMeta& a : lidas.alteracoes) {
        if (!vigencia.leiAplica(a.codlei)) continue;
        Valores& soma = alteracoes[a.codmeta];
        for (std::size_t i = 0; i < soma.size(); ++i) soma[i] += a.valores[i];
    }
    struct Lida {
        const ProgramaDoPlano* programa;
        const MetaLida* meta;
    };
    const auto programas = PorCodigo(programasDoPlano);
    std::vector<Lida> emVigor;
    for (const MetaLida& m : lidas.metas) {
        // A goal whose program is missing from `programasDoPlano` is left out, so that list must
        // cover the programs whose goals were read.
        const auto programa = m.codprog ? programas.find(*m.codprog) : programas.end();
        if (programa == programas.end()) continue;
        const bool vigora = TipoE(m.tipo, "NV") || (TipoE(m.tipo, "IN") && vigencia.leiAplica(m.codlei));
        // The exclusion is asked after the type and law test, so it is looked up just for goals
        // that would otherwise be listed.
        if (vigora && !vigencia.excluida(db::Value(m.codmeta))) emVigor.push_back({programa->second, &m});
    }
    // Pointers are sorted, not the goals themselves. The order survives in each program's vector
    // below, since goals are appended in this sequence.
    std::sort(emVigor.begin(), emVigor.end(), [](const Lida& a, const Lida& b) {
        const int programa = TextoComparado::compara(a.programa->programa, b.programa->programa);
        return programa != 0 ? programa < 0 : a.meta->codmeta < b.meta->codmeta;
    });
    std::map<std::string, std::vector<MetaPPA>> metas;
    for (const Lida& lida : emVigor) {
        const MetaLida& lida_ = *lida.meta;
        const std::string numeroDoPrograma = lida.programa->programa.texto();
        const auto alteracao = alteracoes.find(lida_.codmeta);
        // A value of 50 with amendments in force of 5 and -2 gives 53; without amendments it stays
        // as read.
        const auto valor = [&](std::size_t i) {
            return lida_.valores[i] + (alteracao == alteracoes.end() ? Decimal() : alteracao->second[i]);
        };
        MetaPPA meta;
        // CODPROG receives the program's number here, not the key of PPA_PROGRAMA. The conversion
        // doesn't throw, so a number that isn't numeric doesn't stop the others.
        int numero = 0;
        TryStrToInt(numeroDoPrograma, numero);
        meta.CODPROG = numero;
        meta.codmeta = std::to_string(lida_.codmeta);
        meta.codtce = lida_.codtce;
        meta.INDICADOR = lida_.descricao;
        meta.UNIDADEMEDIDA = lida_.unidade;
        meta.INDICER = valor(0);
        meta.INDICEF = valor(1);
        for (std::size_t i = 0; i < 4; ++i) meta.ANO[i] = valor(2 + i);
        metas[numeroDoPrograma].push_back(std::move(meta));
    }
    return metas;
}

// The first of `fichas` of each program (by sheet number, then as read), by program number as the
// server compares it.
std::unordered_map<std::string, const FichaOrcada*> PrimeirasFichas(const std::vector<FichaOrcada>& fichas)
{
    // The result points into `fichas`, which must outlive it. The first sheet in order wins
    // because try_emplace doesn't replace; sheets without a program are skipped.
    std::vector<const FichaOrcada*> emOrdem = EmOrdemDeFicha(fichas);
    std::unordered_map<std::string, const FichaOrcada*> primeiras;
    for (const FichaOrcada* f : emOrdem)
        if (const std::string* programa = f->programa.chave()) primeiras.try_emplace(*programa, f);
    return primeiras;
}

// The justification of each program number's plan program of lowest key (trailing blanks aside).
std::unordered_map<std::string, std::string> JustificativasDosProgramas(const std::vector<ProgramaDoPlano>& programas)
{
    // The first entry of a number is kept, so the "lowest key" holds as long as `programas` comes
    // in ascending order of its key.
    std::unordered_map<std::string, std::string> justificativas;
    for (const ProgramaDoPlano& p : programas)
        if (const std::string* programa = p.programa.chave()) justificativas.try_emplace(*programa, p.justificativa);
    return justificativas;
}

}  // namespace

void RETORNA_METASLOA(TdmInicial& dm, const std::string& PROGRAMA, const Date& DATA)
{
    // Emptied before the reads, so a database error leaves no goals of a previous program behind.
    dm.CdsMetasPPA.clear();
    const db::Params p{{"PROGRAMA", PROGRAMA}};
    const std::string doPrograma = "SELECT CODPROG FROM PPA_PROGRAMA WHERE PROGRAMA = :PROGRAMA";
    const VigenciaEm vigencia(dm.Conexao(), EntradaPpa::Meta, db::Value(DATA));
    auto metas =
        MetasEmVigor(LeMetas(dm.Conexao(), doPrograma, p), LeProgramasDoPlano(dm.Conexao(), PROGRAMA), vigencia);
    // The map's keys have no blanks around them, hence the trim. A program without goals in force
    // gets a new empty entry, which leaves the list empty.
    dm.CdsMetasPPA = std::move(metas[Trim(PROGRAMA)]);
}

std::map<std::string, std::vector<MetaPPA>> METASLOA(TdmInicial& dm, const Date& DATA)
{
    // The plan's goals in force at a date, whatever the goal rule.
    return ConsultasLOA(dm, ContextoPlanejamento{}).METASLOA(DATA);
}

// The counterpart of METASLOA: that reads every goal once, and this picks one program's goals from
// the result without going to the database. The list is replaced, and becomes empty when the
// program has none.
void METASLOA_DO_PROGRAMA(TdmInicial& dm, const std::map<std::string, std::vector<MetaPPA>>& metas,
                          const std::string& PROGRAMA)
{
    const auto lidas = metas.find(Trim(PROGRAMA));
    dm.CdsMetasPPA = lidas == metas.end() ? std::vector<MetaPPA>() : lidas->second;
}

int AnoDaLDO(TdmInicial& dm)
{
    // Accepts exactly "ANO1" to "ANO4" and returns 0 to 3: "ANO3" gives 2. Callers use the result
    // as an index into four goals, so any other name throws instead of returning a marker.
    const std::string coluna = dm.CAMPO_LDO("CAMPO");
    if (coluna.size() == 4 && coluna.rfind("ANO", 0) == 0 && coluna[3] >= '1' && coluna[3] <= '4')
        return coluna[3] - '1';
    throw std::runtime_error("O exercício da LDO não corresponde a nenhum ano do PPA! Entre no Módulo PPA/LDO e "
                             "informe a Lei do PPA e a da LDO do exercício!");
}

std::map<std::string, std::vector<MetaPPA>> ConsultasLOA::METASLOA(const Date& DATA)
{
    // An empty program query asks LeMetas for all goals; the plan's programs come from the shared
    // member and are not read again.
    const VigenciaEm vigencia(dm_.Conexao(), EntradaPpa::Meta, db::Value(DATA));
    return MetasEmVigor(LeMetas(dm_.Conexao(), std::string(), db::Params{}), programasDoPlano(), vigencia);
}

std::map<std::string, std::string> ConsultasLOA::TiposDosProgramas()
{
    std::map<std::string, std::string> tipos;
    // If two rows have the same number, the later one replaces the earlier.
    for (const ProgramaDaSuite& p : programasDaSuite()) tipos[p.programa.texto()] = p.tipo.texto();
    return tipos;
}

namespace {

// The budget's programs grouped by number (as the server compares it), each with its first sheet as
// read, its row of the suite's table (none when missing) and its summed allocation.
struct ProgramaOrcado {
    // Points into the shared sheets and is never null, as an entry is created from a sheet.
    const FichaOrcada* ficha;
    // Points into the shared suite programs; null when the number has no row there, and readers
    // must test it.
    const ProgramaDaSuite* suite;
    Decimal total;
};

const TextoComparado& TipoDe(const ProgramaOrcado& p)
{
    static const TextoComparado Nulo;
    return p.suite ? p.suite->tipo : Nulo;
}

// Continued first (kind descending, none last), then by number.
bool AntesNaLei(const ProgramaOrcado& a, const ProgramaOrcado& b)
{
    // A NULL kind is settled first, then the kinds in descending order: number "0005" of kind "2"
    // comes before "0001" of kind "1", and both before a program without a kind.
    const TextoComparado& ta = TipoDe(a);
    const TextoComparado& tb = TipoDe(b);
    if (ta.nulo() != tb.nulo()) return tb.nulo();
    if (const int tipo = TextoComparado::compara(ta, tb); tipo != 0) return tipo > 0;
    return TextoComparado::compara(a.ficha->programa, b.ficha->programa) < 0;
}

// A NULL code first, as the server orders it.
int ComparaCodigo(const std::optional<int>& a, const std::optional<int>& b)
{
    // With one side empty this gives -1 when `a` is the empty one and 1 when `b` is; two empty
    // codes are equal, so their sheets fall into the same group.
    if (!a || !b) return (b ? -1 : 0) + (a ? 1 : 0);
    return *a < *b ? -1 : (*a > *b ? 1 : 0);
}

// The classification of a sheet as the initial budget groups it: program, the three court codes,
// function, subfunction and action.
int ComparaClassificacao(const FichaOrcada& a, const FichaOrcada& b)
{
    // Zero means "same classification". RETORNA_DADOSACOESLOA uses it both to sort and to find
    // where a group ends, so a part added to the classification must be compared here as well.
    if (const int c = TextoComparado::compara(a.programa, b.programa)) return c;
    if (const int c = ComparaCodigo(a.ug, b.ug)) return c;
    if (const int c = ComparaCodigo(a.uo, b.uo)) return c;
    if (const int c = ComparaCodigo(a.ue, b.ue)) return c;
    if (const int c = TextoComparado::compara(a.funcao, b.funcao)) return c;
    if (const int c = TextoComparado::compara(a.subfuncao, b.subfuncao)) return c;
    return TextoComparado::compara(a.projativ, b.projativ);
}

}  // namespace

void ConsultasLOA::RETORNA_PROGRAMALOAINICIAL()
{
    // Groups the sheets by program in one pass, sorts the groups in the law's order and only then
    // fills in names, justification and court codes from the prepared look-ups.
    dm_.CdsPrograma.clear();
    const auto primeiras = PrimeirasFichas(fichas());
    const auto justificativas = JustificativasDosProgramas(programasDoPlano());
    std::unordered_map<std::string, const ProgramaDaSuite*> suite;
    for (const ProgramaDaSuite& p : programasDaSuite())
        if (const std::string* numero = p.programa.chave()) suite.try_emplace(*numero, &p);
    std::vector<ProgramaOrcado> orcados;
    // Maps a number to its position in `orcados`. The sort below moves the entries, so it must not
    // be used after that.
    std::unordered_map<std::string, std::size_t> indice;
    for (const FichaOrcada& f : fichas()) {
        const std::string* numero = f.programa.chave();
        // A sheet without a program joins no group and is missing from the total too.
        if (!numero) continue;
        // The current size is the position the new entry is about to take; if the number is known,
        // the existing position is returned and nothing is added.
        const auto [i, novo] = indice.try_emplace(*numero, orcados.size());
        if (novo) {
            const auto daSuite = suite.find(*numero);
            orcados.push_back({&f, daSuite == suite.end() ? nullptr : daSuite->second, Decimal()});
        }
        orcados[i->second].total += f.dotac;
    }
    std::sort(orcados.begin(), orcados.end(), AntesNaLei);
    Decimal total;
    for (const ProgramaOrcado& o : orcados) {
        ProgramaPPA p;
        // Groups are created only from sheets with a number, so the pointer isn't null here.
        const std::string& numero = *o.ficha->programa.chave();
        p.PROGRAMA = o.ficha->programa.texto();
        if (o.suite) {
            p.TIPOPROGRAMA = o.suite->tipo.texto();
            p.NOMEPROGRAMA = o.suite->nome.texto();
            // Cut to at most 255 characters of the string; a shorter text passes whole.
            p.OBJETIVO = o.suite->objetivo.texto().substr(0, 255);
        }
        p.TOTALPROG = o.total;
        if (const auto j = justificativas.find(numero); j != justificativas.end())
            p.JUSTIFICATIVA = j->second.substr(0, 255);
        // The court codes come from the sheet of lowest number, which may differ from `o.ficha`,
        // the first one read.
        if (const auto primeira = primeiras.find(numero); primeira != primeiras.end()) {
            p.UG = primeira->second->ug;
            p.UO = primeira->second->uo;
            p.UE = primeira->second->ue;
        }
        total += p.TOTALPROG;
        dm_.CdsPrograma.push_back(std::move(p));
    }
    dm_.Sumario.QTDPROGRAMAS = static_cast<int>(dm_.CdsPrograma.size());
    dm_.Sumario.TOTALPROGRAMA = total;
}

void ConsultasLOA::RETORNA_DADOSACOESLOA(int ano)
{
    // Merges the sheets of equal classification into one line with their summed allocation, and
    // adds the plan's goal for the year. `ano` is an index from 0 to 3, as AnoDaLDO returns it,
    // and isn't checked here.
    CdsDadosAcao.clear();
    struct Grupo {
        const FichaOrcada* ficha;  // the first of the classification as read
        Decimal total;
    };
    // The sheets in the classifications' order (those of one classification as read), each run of
    // equal classifications one group.
    std::vector<const FichaOrcada*> emOrdem;
    emOrdem.reserve(fichas().size());
    for (const FichaOrcada& f : fichas()) emOrdem.push_back(&f);
    // The sort must be stable: a group's first sheet supplies the line's texts, and it has to be
    // the first one read.
    std::stable_sort(emOrdem.begin(), emOrdem.end(),
                     [](const FichaOrcada* a, const FichaOrcada* b) { return ComparaClassificacao(*a, *b) < 0; });
    std::vector<Grupo> grupos;
    for (const FichaOrcada* f : emOrdem) {
        // Equal classifications are neighbours after the sort, so comparing with the last group is
        // enough. Sheets of 100 and 50 with equal classification become one group of 150.
        if (grupos.empty() || ComparaClassificacao(*grupos.back().ficha, *f) != 0) grupos.push_back({f, Decimal()});
        grupos.back().total += f->dotac;
    }
    // The goals are those of the first day of the exercise, whatever laws start later in it. The
    // reference stays valid in the loop because nothing below asks for a plan at another date.
    const PlanoDeAcoes& plano = PlanoEm(dm_.InicioDoExercicio());
    for (const Grupo& g : grupos) {
        const FichaOrcada& f = *g.ficha;
        DadosAcaoLOA d;
        d.ORGAO = f.ug;
        d.UO = f.uo;
        d.UE = f.ue;
        d.FUNCAO = f.funcao.texto();
        d.SUBFUNCAO = f.subfuncao.texto();
        d.PROGRAMA = f.programa.texto();
        d.PROJATIV = f.projativ.texto();
        d.VALOR1 = g.total;
        // Made by the same function as the plan's keys, and then used as the look-up key for the
        // goal.
        d.FUNCIONAL = Chave(d.ORGAO, d.UO, d.UE, d.FUNCAO, d.SUBFUNCAO, d.PROGRAMA, d.PROJATIV);
        d.META1 = MetasIniciais(plano, d.FUNCIONAL, planejamento_.somaMeta)[static_cast<std::size_t>(ano)];
        dm_.Sumario.TOTALACAO += d.VALOR1;
        CdsDadosAcao.push_back(std::move(d));
    }
    dm_.Sumario.QTDDADOSACAO = static_cast<int>(CdsDadosAcao.size());
}

std::string ConsultasLOA::VALIDA_FUNCAO(const std::string& MODULO, const std::string& FUNCAO, PonteTela& ponte)
{
    // Text for the messages; the accepted range itself is tested further down, so the two must
    // change together.
    static const std::string Validas =
        " (VÁLIDAS: 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, "
        "28, 99)!";
    // Blanks around the code are ignored for the test, while the message and the return value keep
    // the text as given.
    const std::string codigo = Trim(FUNCAO);
    if (codigo.empty()) {
        ponte.alteraStatus(StatusArquivo::Aviso);
        ponte.adicionaLinhaMemo("ERRO: MÓDULO " + MODULO +
                                " - FUNÇÃO NÃO FOI INFORMADA, ENTRE NO MÓDULO E INFORME UMA FUNÇÃO VÁLIDA " + Validas);
        // The function reports and doesn't correct: the value comes back unchanged on each path,
        // and the caller goes on with it.
        return FUNCAO;
    }
    int numero = 0;
    const bool numerico = TryStrToInt(codigo, numero);
    // 1 to 28 and 99 pass without a message; 0, 29 and a text that is no number raise the warning.
    if (!numerico || ((numero < 1 || numero > 28) && numero != 99)) {
        ponte.alteraStatus(StatusArquivo::Aviso);
        ponte.adicionaLinhaMemo("ERRO: MÓDULO " + MODULO + " - FUNÇÃO INVÁLIDA PARA AUDESP ->" + FUNCAO + Validas);
    }
    return FUNCAO;
}

std::vector<std::string> ConsultasLOA::ProgramasForaDaLDO()
{
    // Holds the numbers of the plan programs marked for the LDO. One marked row is enough for a
    // number, even if another row of the same number isn't marked.
    std::unordered_set<std::string> daLdo;
    for (const ProgramaDoPlano& p : programasDoPlano())
        if (p.daLdo && p.programa.chave()) daLdo.insert(*p.programa.chave());
    std::vector<const TextoComparado*> fora;
    std::unordered_set<std::string> vistos;
    for (const FichaOrcada& f : fichas()) {
        const std::string* numero = f.programa.chave();
        // The insertion comes last in the condition, so it runs for programs outside the LDO and
        // makes each of them appear once however many sheets it has.
        if (numero && !daLdo.contains(*numero) && vistos.insert(*numero).second) fora.push_back(&f.programa);
    }
    // The pointers lead into the shared sheets; they are sorted by the server's rule and turned
    // into text afterwards.
    std::sort(fora.begin(), fora.end(),
              [](const TextoComparado* a, const TextoComparado* b) { return TextoComparado::compara(*a, *b) < 0; });
    std::vector<std::string> programas;
    for (const TextoComparado* p : fora) programas.push_back(p->texto());
    return programas;
}

namespace {

// The key of a plan action's or a budget sheet's classification as the LDO check compares it: entity,
// power, organ, unit, action, function, subfunction and program number; none when one is NULL.
std::optional<std::string> ChaveDaLdo(const std::optional<std::int64_t>& empresa,
                                      std::initializer_list<const TextoComparado*> partes)
{
    // A NULL part gives no key, as in SQL, where NULL equals nothing, not even another NULL.
    if (!empresa) return std::nullopt;
    std::string chave = std::to_string(*empresa);
    for (const TextoComparado* t : partes) {
        if (t->nulo()) return std::nullopt;
        // A control character separates the parts, so "1" and "23" don't give the same key as "12"
        // and "3".
        chave += '\x1f';
        chave += *t->chave();
    }
    return chave;
}

}  // namespace

std::vector<std::string> ConsultasLOA::FichasForaDaLDO()
{
    // Collects the classification keys of the actions whose program is marked for the LDO, then
    // reports each sheet whose key isn't among them. No law date is consulted here: the raw
    // actions are used, not the plan at a date.
    std::unordered_set<std::string> daLdo;
    const auto programas = PorCodigo(programasDoPlano());
    for (const AcaoLida& a : acoesLidas().acoes) {
        const auto programa = a.codprog ? programas.find(*a.codprog) : programas.end();
        if (programa == programas.end() || !programa->second->daLdo) continue;
        // Action and sheet must list the parts in the same order; the call for the sheets below
        // repeats it.
        if (const auto chave = ChaveDaLdo(a.empresa, {&a.poder, &a.orgao, &a.unidade, &a.projativ, &a.funcao,
                                                      &a.subfuncao, &programa->second->programa}))
            daLdo.insert(*chave);
    }
    std::vector<std::string> linhas;
    for (const FichaOrcada* f : EmOrdemDeFicha(fichas())) {
        const auto chave = ChaveDaLdo(
            f->empresa, {&f->poder, &f->orgao, &f->unidade, &f->projativ, &f->funcao, &f->subfuncao, &f->programa});
        // A sheet with a NULL part has no key and is therefore reported as well.
        if (chave && daLdo.contains(*chave)) continue;
        // One message per sheet, in sheet order; an empty result means that each sheet was found.
        linhas.push_back("ERRO: Funcional da Ficha: " + f->textoDaFicha + " (Empresa: " + f->textoDaEmpresa + ", " +
                         "CODLO: " + f->codlo + ", CFPRO: " + f->cfpro + ") não consta na LDO do exercício!!! ");
    }
    return linhas;
}

std::vector<LegislacaoLOA> ConsultasLOA::DECLARACAO_NEGATIVA(const Date& dtfim)
{
    std::vector<LegislacaoLOA> leis;
    // Three lists in one: laws named by decrees up to the date, the budget law itself, and the
    // decrees. UNION drops equal rows, so a law named by several decrees appears once. The NOT
    // EXISTS compares number and year, so a law of another year with the budget law's number
    // stays. The order is year, then number.
    const auto r = dm_.Conexao().query(
        "SELECT C.LEI, EXTRACT(YEAR FROM C.DTLEI), CAST('03' AS CHAR(2)) FROM CADDECRETO C WHERE C.DTLAN <= :DTFIM "
        "AND C.LEI IS NOT NULL AND NOT EXISTS (SELECT 1 FROM PARAMORC P WHERE P.LEI = C.LEI AND EXTRACT(YEAR FROM "
        "P.DTLEI) = EXTRACT(YEAR FROM C.DTLEI)) "
        "UNION SELECT P.LEI, EXTRACT(YEAR FROM P.DTLEI), CAST('03' AS CHAR(2)) FROM PARAMORC P "
        "UNION SELECT C.DECRETONUM, EXTRACT(YEAR FROM C.DTLAN), CAST('06' AS CHAR(2)) FROM CADDECRETO C WHERE "
        "C.DTLAN <= :DTFIM ORDER BY 2, 1",
        db::Params{{"DTFIM", dtfim}});
    // A law without a date has no year and gets 0.
    for (const auto& l : r.rows)
        leis.push_back({Texto(l[0]), db::isNull(l[1]) ? 0 : static_cast<int>(data::inteiroDe(l[1])), Texto(l[2])});
    return leis;
}

bool ConsultasLOA::HaDecreto(const Date& dtfim)
{
    // One row answers the question, so the server is asked for no more than that.
    return !dm_.Conexao()
                .query("SELECT FIRST 1 1 FROM CADDECRETO WHERE DTLAN <= :DTFIM", db::Params{{"DTFIM", dtfim}})
                .rows.empty();
}

int ConsultasLOA::QuantidadeProgramas(const Date& dtfim)
{
    // A set, because a program has several sheets; a program counts once it has one sheet with an
    // allocation or a change.
    std::set<std::string> programas;
    for (const FichaDoExercicio& f : FichasDoExercicio(dm_.Conexao(), dtfim))
        if (f.mantida()) programas.insert(f.programa);
    return static_cast<int>(programas.size());
}

Decimal ConsultasLOA::DespesaTotal(const Date& dtfim)
{
    const db::Params p{{"DTFIM", dtfim}};
    // Initial allocation plus changes up to the date: 1000 and changes of 200 and -50 give 1150.
    return ValorDe(dm_.Conexao().scalar("SELECT COALESCE(SUM(DOTAC), 0) FROM DESDIS WHERE EXTRA = 'N'")) +
           ValorDe(dm_.Conexao().scalar("SELECT COALESCE(SUM(VALOR), 0) FROM DESALD WHERE DTLAN <= :DTFIM", p));
}

std::vector<ProgramaLOAAtual> ConsultasLOA::PROGRAMA_LDO(const std::string& tipo, const Date& dtfim)
{
    // Builds one entry per program of the kind asked for by walking the sheets in program order,
    // and drops at the end the programs without any kept sheet.
    std::vector<ProgramaLOAAtual> programas;
    // Runs parallel to `programas`: both grow together, so index i means the same program in each.
    std::vector<bool> mantidos;
    for (const FichaDoExercicio& f : FichasDoExercicio(dm_.Conexao(), dtfim)) {
        if (f.tipo != tipo) continue;
        // Comparing with the last entry is enough because the sheets come ordered by program; in
        // another order a program would be listed twice.
        if (programas.empty() || programas.back().PROGRAMA != f.programa) {
            // The program's codes are those of its first sheet.
            programas.push_back({f.programa, f.nome, f.tipo, f.codlo, f.ug, f.uo, f.ue, Decimal()});
            mantidos.push_back(false);
        }
        ProgramaLOAAtual& p = programas.back();
        if (f.mantida()) {
            p.SALDO += f.dotac;
            mantidos.back() = true;
        }
        // The test looks at the program's codes, those of its first sheet, not at the current
        // sheet's. If one of the three is missing, the changes of all its sheets stay out and the
        // balance holds just the allocations.
        if (p.UG && p.UO && p.UE) p.SALDO += f.alteracoes;
    }
    // A program none of whose sheets has an allocation or a change is not listed.
    std::vector<ProgramaLOAAtual> lista;
    for (std::size_t i = 0; i < programas.size(); ++i)
        if (mantidos[i]) lista.push_back(std::move(programas[i]));
    return lista;
}

std::vector<AcaoLOAAtual> ConsultasLOA::BUSCA_LOA(const std::string& PROGRAMA, const Date& dtfim)
{
    // Merges one program's sheets by classification, in the order in which each classification
    // first occurs with a kept sheet.
    std::vector<AcaoLOAAtual> acoes;
    std::map<std::string, std::size_t> indice;
    for (const FichaDoExercicio& f : FichasDoExercicio(dm_.Conexao(), dtfim, PROGRAMA)) {
        const std::string chave = Chave(f.ug, f.uo, f.ue, f.funcao, f.subfuncao, f.programa, f.projativ);
        auto i = indice.find(chave);
        if (i == indice.end()) {
            // A sheet without allocation or change must not open a line; it would show an action
            // with nothing in it.
            if (!f.mantida()) continue;
            // The position is taken before the line is added, so it is the index the new line will
            // have.
            i = indice.emplace(chave, acoes.size()).first;
            acoes.push_back({f.ug, f.uo, f.ue, f.funcao, f.subfuncao, f.projativ, Decimal()});
        }
        AcaoLOAAtual& a = acoes[i->second];
        if (f.mantida()) a.SALDO += f.dotac;
        a.SALDO += f.alteracoes;
    }
    return acoes;
}

const PlanoDeAcoes& ConsultasLOA::PlanoEm(const Date& data)
{
    // One plan is kept, for the last date asked; switching between two dates rebuilds it each
    // time. The returned reference is valid until a call with another date replaces the plan.
    if (!plano_ || dataDoPlano_ != data) {
        const VigenciaEm vigencia(dm_.Conexao(), EntradaPpa::Acao, db::Value(data));
        // The raw actions and programs are reused, so another date costs the law tests and the
        // assembly but no new read of the actions. If this throws, the old plan and its date still
        // belong together, as the date is stored afterwards.
        plano_ = std::make_shared<const PlanoDeAcoes>(MontaPlano(acoesLidas(), programasDoPlano(), vigencia));
        dataDoPlano_ = data;
    }
    return *plano_;
}

const CodigosDoTribunal& ConsultasLOA::tribunal()
{
    // Read on first use and then kept for the life of the object; a change in the tables after
    // that isn't seen. The other shared reads below work the same way.
    if (!tribunal_) tribunal_ = std::make_shared<const CodigosDoTribunal>(dm_.Conexao());
    return *tribunal_;
}

const std::vector<FichaOrcada>& ConsultasLOA::fichas()
{
    // Other methods keep pointers into this vector while they run, which works because it is const
    // and never replaced once read. It needs the court codes, so the first call may read those
    // too.
    if (!fichas_)
        fichas_ = std::make_shared<const std::vector<FichaOrcada>>(LeFichasOrcadas(dm_.Conexao(), tribunal()));
    return *fichas_;
}

const std::vector<ProgramaDoPlano>& ConsultasLOA::programasDoPlano()
{
    if (!programasDoPlano_)
        programasDoPlano_ = std::make_shared<const std::vector<ProgramaDoPlano>>(LeProgramasDoPlano(dm_.Conexao()));
    return *programasDoPlano_;
}

const std::vector<ProgramaDaSuite>& ConsultasLOA::programasDaSuite()
{
    if (!programasDaSuite_)
        programasDaSuite_ = std::make_shared<const std::vector<ProgramaDaSuite>>(LeProgramasDaSuite(dm_.Conexao()));
    return *programasDaSuite_;
}

const AcoesLidas& ConsultasLOA::acoesLidas()
{
    // Shares the court codes with the sheets, so both sides of the classification key resolve
    // entity, organ and unit from the same data.
    if (!acoesLidas_) acoesLidas_ = std::make_shared<const AcoesLidas>(LeAcoes(dm_.Conexao(), tribunal()));
    return *acoesLidas_;
}

std::optional<Decimal> ConsultasLOA::MetaDaAcao(const std::string& PROGRAMA, const AcaoLOAAtual& acao, int ano,
                                                const Date& dtfim)
{
    // Finds the goal of a budget action for year index `ano`, at the end date rather than at the
    // start of the exercise. The result differs by rule: the sum rule gives zero when no action
    // matches, the other gives none.
    const PlanoDeAcoes& plano = PlanoEm(dtfim);
    const std::string chave = Chave(acao.UG, acao.UO, acao.UE, acao.FUNCAO, acao.SUBFUNCAO, PROGRAMA, acao.PROJATIV);
    const auto n = static_cast<std::size_t>(ano);
    // Here the law alone decides; unlike MetasIniciais, the amendment's situation isn't tested.
    const auto emVigor = [](const AlteracaoDoPlano& x) { return x.leiAplica; };
    Decimal meta;
    if (planejamento_.somaMeta) {
        plano.paraCadaAcao(chave, [&](const AcaoDoPlano& a) {
            if (a.emVigor) meta += a.meta[n] + SomaAlteracoes(plano, a.codacao, emVigor)[n];
            return true;
        });
        return meta;
    }
    std::optional<Decimal> daPrimeira;
    plano.paraCadaAcao(chave, [&](const AcaoDoPlano& a) {
        if (!a.emVigor) return true;
        // The choice of the action counts all its amendments, the value only those in force. An
        // action with goal 0 and an amendment of 8 whose law doesn't apply yet is chosen, and the
        // result is 0, not none.
        const Decimal todas = SomaAlteracoes(plano, a.codacao, [](const AlteracaoDoPlano&) { return true; })[n];
        if (!(a.meta[n] + todas).isZero()) daPrimeira = a.meta[n] + SomaAlteracoes(plano, a.codacao, emVigor)[n];
        // Goes on to the next action until one has been chosen.
        return !daPrimeira;
    });
    return daPrimeira;
}

Decimal ConsultasLOA::RECEITA_PREVISTA(const Date& dtfim)
{
    // The revenue first estimated plus its changes up to the date; COALESCE makes either part zero
    // when there are no rows.
    return ValorDe(dm_.Conexao().scalar("SELECT COALESCE(SUM(TOTOR), 0) FROM RECDIS WHERE EXTRA = 'N'")) +
           ValorDe(dm_.Conexao().scalar("SELECT COALESCE(SUM(VALOR), 0) FROM RECALP WHERE DTLAN <= :DTFIM",
                                        db::Params{{"DTFIM", dtfim}}));
}

std::vector<DecretoAnexo18> ConsultasLOA::PERCENTUAL_AUTORIZADO_SUPLEMENTACAO(const Date& dtfim)
{
    // Read once and then searched for each decree, instead of one query per decree.
    const std::vector<AlteracaoAnexo> alteracoes = AlteracoesDasFichas(dm_.Conexao());
    std::vector<DecretoAnexo18> decretos;
    const auto r =
        dm_.Conexao().query("SELECT DECRETO, DECRETONUM, EXTRACT(YEAR FROM DTLAN), HISTORICO FROM CADDECRETO "
                            "ORDER BY DECRETO");
    for (const auto& l : r.rows) {
        const int decreto = static_cast<int>(data::inteiroDe(l[0]));
        // Decides whether a decree is listed at all: one change dated up to the limit is enough,
        // if its credit isn't 'EX' and its IE is 2 or 3, or 1 with a positive value. An undated
        // change doesn't qualify.
        const bool doAnexo = std::any_of(alteracoes.begin(), alteracoes.end(), [&](const AlteracaoAnexo& a) {
            return a.decreto == decreto && AteData(a, dtfim) && a.credito != "EX" &&
                   ((a.ie == 1 && Positivo(a.valor)) || a.ie == 2 || a.ie == 3);
        });
        if (!doAnexo) continue;
        DecretoAnexo18 d;
        d.NUMERO = Texto(l[1]);
        d.ANONUMERO = db::isNull(l[2]) ? 0 : static_cast<int>(data::inteiroDe(l[2]));
        d.FINALIDADE = Texto(l[3]);
        for (const AlteracaoAnexo& a : alteracoes)
            if (a.decreto == decreto) Classifica(d.valores, a);
        decretos.push_back(std::move(d));
    }
    return decretos;
}

ColunasAnexo18 ConsultasLOA::DEMONSTRATIVO_ALTORC(const Date& dtfim)
{
    ColunasAnexo18 totais;
    // Totals over all changes up to the date, with or without a decree, by the same classification
    // as the list per decree.
    for (const AlteracaoAnexo& a : AlteracoesDasFichas(dm_.Conexao()))
        if (AteData(a, dtfim)) Classifica(totais, a);
    return totais;
}

std::optional<Decimal> ConsultasLOA::PercentualAutorizado()
{
    const auto r = dm_.Conexao().query("SELECT FIRST 1 PERCE FROM PARAMORC");
    // No row and a NULL percentage both give none, which keeps "not informed" apart from an
    // authorised percentage of zero.
    if (r.rows.empty() || db::isNull(r.rows[0][0])) return std::nullopt;
    return ValorDe(r.rows[0][0]);
}

}  // namespace audesp
