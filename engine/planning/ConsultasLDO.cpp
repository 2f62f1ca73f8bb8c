/*
 * Builds the LDO's programs, goals, actions and action lines from the plan's tables as they stand
 * on the first day of the exercise. The helpers compose SQL text from two disjoint conditions,
 * entries of the first plan ('NV') and entries included by a law ('IN'); the methods join both
 * halves with a union and bind that day as DATA. The rows then become result lists, with counts
 * and totals in the data module's Sumario, while the goals are delegated to the data module.
 * Yearly totals depend on colunaDoAno and stay zero when it finds no column.
 */
#include "planning/ConsultasLDO.h"

#include <algorithm>

#include "common/Formatacao.h"
#include "common/Texto.h"
#include "data/Valores.h"
#include "planning/TdmInicial.h"
#include "planning/ValoresPlanejamento.h"
#include "planning/VigenciaPpa.h"

namespace audesp {

using planejamento::EntradaPpa;
using planejamento::LeiEmVigor;
using planejamento::Limita;
using planejamento::NaoExcluida;
using planejamento::ValorDe;

namespace {

// Used for codes such as the program number; names, objectives and justifications are read without
// trimming.
std::string Texto(const db::Value& v) { return Trim(data::textoDe(v)); }

// The two halves of every LDO query: the entries of the first plan not excluded, and those included
// by a law in force and not excluded.
std::string NovasNaoExcluidas(EntradaPpa entrada, const std::string& alias)
{
    return alias + ".TIPO_LANC = 'NV' AND " + NaoExcluida(entrada, alias);
}

// A row has a single TIPO_LANC, so it can meet this condition or the 'NV' one but not both; the
// callers can add the two halves without counting an entry twice.
std::string IncluidasNaoExcluidas(EntradaPpa entrada, const std::string& alias)
{
    return alias + ".TIPO_LANC = 'IN' AND " + LeiEmVigor(alias + ".CODLEI") + " AND " + NaoExcluida(entrada, alias);
}

// The columns are read by position and the caller sorts by number: ORDER BY 2 DESC, 3 means
// T.TIPO, then P.PROGRAMA. The inner join leaves out a program without a TABPROGRAMA row.
std::string SelecaoProgramas(const std::string& condicao)
{
    return "SELECT P.CODPROG, T.TIPO, P.PROGRAMA, T.NOME, T.OBJETIVO, P.JUSTIF "
           "FROM PPA_PROGRAMA P JOIN TABPROGRAMA T ON T.PROGRAMA = P.PROGRAMA WHERE P.LDO = 'S' AND " +
           condicao;
}

// PPA_PROGRAMA is joined just for its LDO mark. CODACAO comes first in the list, so the union
// keeps one row per action and a PROJATIV used by several actions comes back several times.
std::string SelecaoAcoes(const std::string& condicao)
{
    return "SELECT A.CODACAO, A.PROJATIV, T.TIPO, T.NOME, T.INDICADOR, T.UNIDADE FROM PPA_ACOES A "
           "JOIN PPA_PROGRAMA P ON P.CODPROG = A.CODPROG JOIN TABPROJATIV T ON T.PROJATIV = A.PROJATIV "
           "WHERE P.LDO = 'S' AND " +
           condicao;
}

// The text starts with a comma, so it must follow a column already in the list: alias "A" and
// "META" give ", COALESCE(SUM(A.META1), 0)" up to META4. COALESCE turns a sum over no rows into
// zero.
std::string SomasDasColunas(const std::string& alias, const char* coluna)
{
    std::string somas;
    for (int i = 1; i <= 4; ++i) somas += ", COALESCE(SUM(" + alias + "." + coluna + std::to_string(i) + "), 0)";
    return somas;
}

// Positions matter to the reader of the rows: 0 is CODACAO, 7 is FUNCIONAL, 8 to 11 are the goals
// and 12 to 15 the values of the four years. SQL counts from 1, hence the caller's ORDER BY 8 for
// FUNCIONAL.
std::string SelecaoDadosAcoes(const std::string& condicao)
{
    const std::string local = "A.PODER || A.ORGAO || A.UNIDADE";
    return "SELECT A.CODACAO, A.EMPRESA, " + local +
           " AS LOCAL, A.FUNCAO, A.SUBFUNCAO, P.PROGRAMA, A.PROJATIV, "
           "A.EMPRESA || '.' || SUBSTRING(" +
           local +
           " FROM 1 FOR 6) || '.' || A.FUNCAO || '.' || A.SUBFUNCAO || "
           "'.' || P.PROGRAMA || '.' || A.PROJATIV AS FUNCIONAL" +
           SomasDasColunas("A", "META") + SomasDasColunas("A", "ANO") +
           " FROM PPA_ACOES A JOIN TABPROJATIV T ON T.PROJATIV = A.PROJATIV JOIN PPA_PROGRAMA P ON "
           "P.CODPROG = A.CODPROG WHERE P.LDO = 'S' AND " +
           condicao +
           " GROUP BY A.CODACAO, A.EMPRESA, A.PODER, A.ORGAO, A.UNIDADE, A.FUNCAO, A.SUBFUNCAO, P.PROGRAMA, "
           "A.PROJATIV";
}

}  // namespace

int ConsultasLDO::colunaDoAno()
{
    // The name is matched against four literals, so what the callers later splice into SQL is
    // "ANO1" to "ANO4" and nothing else; "0000" or another text gives -1.
    const std::string coluna = dm_.CAMPO_LDO("CAMPO");
    static const char* const colunas[] = {"ANO1", "ANO2", "ANO3", "ANO4"};
    for (int i = 0; i < 4; ++i)
        if (coluna == colunas[i]) return i;
    return -1;
}

void ConsultasLDO::RETORNA_LDOINICIAL()
{
    const int ano = colunaDoAno();
    dm_.CdsPrograma.clear();
    const db::Params inicio{{"DATA", dm_.InicioDoExercicio()}};
    const db::QueryResult programas = dm_.Conexao().query(
        SelecaoProgramas(NovasNaoExcluidas(EntradaPpa::Programa, "P")) + " UNION ALL " +
            SelecaoProgramas(IncluidasNaoExcluidas(EntradaPpa::Programa, "P")) + " ORDER BY 2 DESC, 3",
        inicio);
    Decimal total;
    for (const auto& linha : programas.rows) {
        ProgramaPPA programa;
        programa.CODPROG = static_cast<int>(data::inteiroDe(linha[0]));
        programa.PROGRAMA = Texto(linha[2]);
        programa.NOMEPROGRAMA = data::textoDe(linha[3]);
        programa.OBJETIVO = Limita(data::textoDe(linha[4]), 256);
        programa.JUSTIFICATIVA = Limita(data::textoDe(linha[5]), 256);
        // The cost is the sum of three parts: actions of the first plan, actions included by a
        // law, and amendments in force of either. With 100, 50 and -10 TOTALPROG is 140.
        if (ano >= 0) {
            const std::string coluna = "ANO" + std::to_string(ano + 1);
            // A copy, so that DATA stays bound next to the program's key.
            db::Params p = inicio;
            p.set("CODPROG", std::int64_t{programa.CODPROG});
            const std::string acoes = "SELECT SUM(A." + coluna + ") FROM PPA_ACOES A WHERE A.CODPROG = :CODPROG AND ";
            programa.TOTALPROG =
                ValorDe(dm_.Conexao().scalar(acoes + NovasNaoExcluidas(EntradaPpa::Acao, "A"), p)) +
                ValorDe(dm_.Conexao().scalar(acoes + IncluidasNaoExcluidas(EntradaPpa::Acao, "A"), p)) +
                ValorDe(dm_.Conexao().scalar("SELECT SUM(X." + coluna +
                                                 ") FROM PPA_ACAOALT X JOIN PPA_ACOES A ON "
                                                 "A.CODACAO = X.CODACAO WHERE A.CODPROG = :CODPROG AND " +
                                                 NaoExcluida(EntradaPpa::Acao, "A") + " AND " + LeiEmVigor("X.CODLEI"),
                                             p));
        }
        total += programa.TOTALPROG;
        dm_.CdsPrograma.push_back(std::move(programa));
    }
    dm_.Sumario.TOTALPROGRAMA = total;
    dm_.Sumario.QTDPROGRAMAS = static_cast<int>(dm_.CdsPrograma.size());
}

void ConsultasLDO::RETORNA_METASLDOINICIAL(const std::string& PROGRAMA)
{
    // The key is converted before the data module is called, so a text that is no number throws
    // with CdsMetasPPA still untouched.
    dm_.RETORNA_META_PPA(PecaPlanejamento::LDO, StrToInt(Trim(PROGRAMA)), std::nullopt, ModoPlanejamento::I, "", "",
                         std::nullopt, std::nullopt, false);
}

void ConsultasLDO::RETORNA_ACOESLDOINICIAL()
{
    CdsAcao.clear();
    const db::QueryResult acoes =
        dm_.Conexao().query(SelecaoAcoes(NovasNaoExcluidas(EntradaPpa::Acao, "A")) + " UNION " +
                                SelecaoAcoes(IncluidasNaoExcluidas(EntradaPpa::Acao, "A")) + " ORDER BY 2",
                            db::Params{{"DATA", dm_.InicioDoExercicio()}});
    for (const auto& linha : acoes.rows) {
        const std::string projativ = data::textoDe(linha[1]);
        // Repeats come from different actions with the same PROJATIV; the first row is kept.
        if (std::any_of(CdsAcao.begin(), CdsAcao.end(), [&](const AcaoLDO& a) { return a.PROJATIV == projativ; }))
            continue;
        CdsAcao.push_back({projativ, data::textoDe(linha[3]), data::textoDe(linha[2]), data::textoDe(linha[4]),
                           data::textoDe(linha[5])});
    }
    dm_.Sumario.QTDACAO = static_cast<int>(CdsAcao.size());
}

void ConsultasLDO::RETORNA_DADOSACOESLDOINICIAL()
{
    const int ano = colunaDoAno();
    CdsDadosAcao.clear();
    const db::Params inicio{{"DATA", dm_.InicioDoExercicio()}};
    const db::QueryResult linhas =
        dm_.Conexao().query(SelecaoDadosAcoes(NovasNaoExcluidas(EntradaPpa::Acao, "A")) + " UNION " +
                                SelecaoDadosAcoes(IncluidasNaoExcluidas(EntradaPpa::Acao, "A")) + " ORDER BY 8",
                            inicio);
    Decimal total;
    for (const auto& linha : linhas.rows) {
        db::Params p = inicio;
        p.set("CODACAO", linha[0]);
        // An aggregate without GROUP BY returns exactly one row even when nothing matches, so
        // rows[0] exists. The leading 0 gives the sums' comma something to follow and shifts the
        // goals to 1..4 and the values to 5..8.
        const db::QueryResult alteracao =
            dm_.Conexao().query("SELECT 0" + SomasDasColunas("X", "META") + SomasDasColunas("X", "ANO") +
                                    " FROM PPA_ACAOALT X WHERE X.CODACAO = :CODACAO AND " +
                                    NaoExcluida(EntradaPpa::Acao, "X") + " AND " + LeiEmVigor("X.CODLEI"),
                                p);
        const auto& somas = alteracao.rows[0];
        const std::string funcional = data::textoDe(linha[7]);
        // Several actions can share one classification; their amounts are merged into the first
        // line created for it.
        auto dados = std::find_if(CdsDadosAcao.begin(), CdsDadosAcao.end(),
                                  [&](const DadosAcaoLDO& d) { return d.FUNCIONAL == funcional; });
        if (dados == CdsDadosAcao.end()) {
            DadosAcaoLDO novo;
            novo.EMPRESA = static_cast<int>(data::inteiroDe(linha[1]));
            novo.UNIDORC = Texto(linha[2]);
            novo.FUNCAO = Texto(linha[3]);
            novo.SUBFUNCAO = Texto(linha[4]);
            novo.PROGRAMA = Texto(linha[5]);
            novo.PROJATIV = Texto(linha[6]);
            novo.FUNCIONAL = funcional;
            CdsDadosAcao.push_back(std::move(novo));
            // push_back may move the elements, so the iterator is taken again.
            dados = std::prev(CdsDadosAcao.end());
        }
        for (std::size_t i = 0; i < 4; ++i) {
            dados->META[i] += ValorDe(linha[8 + i]) + ValorDe(somas[1 + i]);
            dados->VALOR[i] += ValorDe(linha[12 + i]) + ValorDe(somas[5 + i]);
        }
        // Added per row read, not per merged line, so each action enters the year's total once.
        if (ano >= 0)
            total +=
                ValorDe(linha[12 + static_cast<std::size_t>(ano)]) + ValorDe(somas[5 + static_cast<std::size_t>(ano)]);
    }
    dm_.Sumario.QTDDADOSACAO = static_cast<int>(CdsDadosAcao.size());
    dm_.Sumario.TOTALACAO = total;
}

}  // namespace audesp
