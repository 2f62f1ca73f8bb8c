/*
 * Completes a plan and budget that already exist, first by filling foreign keys and then by adding
 * the realized values. The keys are found by matching the business codes that both tables carry,
 * such as PODER, ORGAO and UNIDADE. The execution rows come from two constant tables, one for
 * goals and one for actions, which share a single struct. The plan, register and budget rows must
 * be in place beforehand, because the updates change existing rows and the action inserts select
 * from them.
 */
#include "DemoRelatorioAtividades.h"

#include <cstdint>
#include <string>

namespace audesp::demo {

namespace {

using db::Params;
using db::Value;

// The realized value of a goal (CODMETA) or an action (CODACAO) and its justification.
struct Execucao {
    int codigo;
    // A double, so that realized values with a fraction fit, such as 93.25 or 0.5.
    double indicedez;
    const char* justificativa;
};

constexpr Execucao kMetas[] = {
    {1, 46, "Duas sessões ordinárias adiadas para o exercício seguinte"},
    {2, 24, "Prazo reduzido com o pagamento eletrônico"},
    {3, 93.25, "Aprovação acima da meta do período"},
    {5, 6, "Um ponto de acesso aguarda a instalação da rede"},
    {60, 3, "Eventos realizados conforme o calendário"},
};

// These codes are looked up in PPA_ACOES when inserted, unlike those of the goals, which are
// stored as they stand.
constexpr Execucao kAcoes[] = {
    {1, 12, "Manutenção mensal da Câmara"},
    {2, 1, "Gabinete mantido no exercício"},
    {3, 4, "Rotinas financeiras mantidas"},
    {4, 0.5, "Sistema de contabilidade em implantação"},
    {5, 2385.5, "Alunos matriculados na rede municipal"},
    {7, 1, "Instituto mantido no exercício"},
    {8, 6, "Pontos de acesso instalados"},
    {60, 3, "Eventos do exercício"},
};

}  // namespace

void PreencheRelatorioAtividades(db::Connection& c)
{
    // The subquery runs for every unit. A unit without a matching organ gets NULL, even if it held
    // a key before, and two matching organs would make the statement fail, so PODER and ORGAO must
    // identify one organ.
    c.execute("UPDATE TABUNIDADE U SET FK_TABORGAO = (SELECT O.PK_TABORGAO FROM TABORGAO O WHERE O.PODER = U.PODER "
              "AND O.ORGAO = U.ORGAO)");
    c.execute("UPDATE PPA_PROGRAMA P SET FK_TABPROGRAMA = (SELECT T.PK_TABPROGRAMA FROM TABPROGRAMA T WHERE "
              "T.PROGRAMA = P.PROGRAMA)");
    // The program is matched by its code alone, the unit by all three of its levels, since a unit
    // number may repeat under another organ.
    c.execute("UPDATE PPA_ACOES A SET FK_PPA_PROGRAMA = (SELECT P.PK_PPA_PROGRAMA FROM PPA_PROGRAMA P WHERE P.CODPROG "
              "= A.CODPROG), FK_TABUNIDADE = (SELECT U.PK_TABUNIDADE FROM TABUNIDADE U WHERE U.PODER = A.PODER AND "
              "U.ORGAO = A.ORGAO AND U.UNIDADE = A.UNIDADE)");
    // The sheets of the budget's programs; the bookkeeping sheets without a program stay outside.
    c.execute("UPDATE DESDIS D SET FK_TABUNIDADE = (SELECT U.PK_TABUNIDADE FROM TABUNIDADE U WHERE U.PODER = D.PODER "
              "AND U.ORGAO = D.ORGAO AND U.UNIDADE = D.UNIDADE), FK_TABPROGRAMA = (SELECT T.PK_TABPROGRAMA FROM "
              "TABPROGRAMA T WHERE T.PROGRAMA = D.PROGRAMA) WHERE D.PROGRAMA IS NOT NULL");
    // CODMETA is written directly, so nothing here checks that the goal exists.
    for (const Execucao& m : kMetas)
        c.execute("INSERT INTO PPA_METAS_EXEC (PK_PPA_METAS_EXEC, CODMETA, INDICEDEZ, JUSTIF) VALUES (-1, :C, :I, :J)",
                  Params{{"C", Value{std::int64_t{m.codigo}}},
                         {"I", Value{m.indicedez}},
                         {"J", Value{std::string(m.justificativa)}}});
    // INSERT from SELECT translates the action's code into its key. A code absent from PPA_ACOES
    // adds no row and raises no error; a code found twice would add two.
    for (const Execucao& a : kAcoes)
        c.execute("INSERT INTO PPA_ACOES_EXEC (PK_PPA_ACOES_EXEC, FK_PPA_ACOES, INDICEDEZ, JUSTIF) SELECT -1, "
                  "PK_PPA_ACOES, :I, :J FROM PPA_ACOES WHERE CODACAO = :C",
                  Params{{"C", Value{std::int64_t{a.codigo}}},
                         {"I", Value{a.indicedez}},
                         {"J", Value{std::string(a.justificativa)}}});
}

}  // namespace audesp::demo
