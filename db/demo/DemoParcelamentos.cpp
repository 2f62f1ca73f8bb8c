/*
 * Adds two instalment agreements and their April movements to the demo database. Each agreement is
 * inserted first; its movement then finds the generated ID by the agreement's number, and the paid
 * instalments find the movement's ID in the same way. The constant tables are therefore linked by
 * numero, and agreements must be stored before movements.
 */
#include "DemoParcelamentos.h"

#include <cstdint>
#include <string>

#include "common/DataHora.h"
#include "common/Decimal.h"
#include "data/Valores.h"

namespace audesp::demo {

namespace {

using db::Params;
using db::Value;

// An empty observacao is stored as null.
struct Acordo {
    int numero;
    int anoDoAcordo;  // the exercise minus this many years
    const char* valor;
    int parcelas;
    const char* observacao;
};

const Acordo Acordos[] = {
    {101, 3, "0.00", 60, "PARCELAMENTO DE CONTRIBUIÇÕES PATRONAIS EM ATRASO"},
    {102, 0, "250000.00", 48, ""},
};

// The nine amounts of a movement, in the order of the table's columns.
const char* const Colunas[] = {"SLDINICIAL",      "JUR_ATU_MON_ANT", "TOTAPREV", "JUR_ATU_MON_PREV", "TOTRECEB",
                               "JUR_ATU_MON_REC", "JUROS_MULTA_REC", "SLDFINAL", "JUR_ATU_MON_SLD"};

// quantias follows the order of Colunas position by position, so a change to one needs the same
// change to the other.
struct Movimento {
    int numero;
    const char* quantias[9];
    int primeiraParcela;  // 0: none paid
    int parcelasPagas;
};

// The figures agree within a row: for 101, 120000.00 less 8000.00 received leaves 112000.00, and
// 3500.00 less 320.00 leaves 3180.00.
const Movimento Movimentos[] = {
    {101, {"120000.00", "3500.00", "8000.00", "320.00", "8000.00", "320.00", "0.00", "112000.00", "3180.00"}, 37, 4},
    {102, {"250000.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "250000.00", "0.00"}, 0, 0},
};

// The insert passes 0 as ID, so the stored value is read back by entity and number; the number
// must be unique within entity 1.
std::int64_t IdDoAcordo(db::Connection& conexao, int numero)
{
    return data::inteiroDe(conexao.scalar("SELECT ID FROM ADP_CADDPARC WHERE EMPRESA = 1 AND CODAUDESP = :NUMERO",
                                          Params{{"NUMERO", std::int64_t{numero}}}));
}

// Agreement and month alone select the row, which relies on one April movement per agreement.
std::int64_t IdDoMovimento(db::Connection& conexao, std::int64_t acordo)
{
    return data::inteiroDe(conexao.scalar("SELECT ID FROM ADP_MOVDPARC WHERE IDCADPARC = :ACORDO AND MESREF = '04'",
                                          Params{{"ACORDO", acordo}}));
}

void PreencheAcordo(db::Connection& conexao, const Acordo& a, int exercicio)
{
    // With exercise 2025, agreement 101 is dated 2022 and agreement 102 is dated 2025.
    const int ano = exercicio - a.anoDoAcordo;
    conexao.execute(
        "INSERT INTO ADP_CADDPARC (ID, CODAUDESP, EMPRESA, DTPARC, DTPARCVENC, QTDPARC, VLRPARC, MESENVIO, OBS, "
        "PK_ADP_CADDPARC, DB) VALUES (0, :NUMERO, 1, :DTPARC, :DTVENC, :QTD, :VALOR, :ENVIO, :OBS, -1, 0)",
        Params{{"NUMERO", std::int64_t{a.numero}},
               {"DTPARC", Date(ano, 2, 15)},
               {"DTVENC", Date(ano, 5, 10)},
               {"QTD", std::int64_t{a.parcelas}},
               {"VALOR", Decimal::parse(a.valor)},
               {"ENVIO", "04/" + std::to_string(exercicio)},
               {"OBS", *a.observacao ? Value{std::string(a.observacao)} : Value{}}});
}

void PreencheMovimento(db::Connection& conexao, const Movimento& m)
{
    const std::int64_t acordo = IdDoAcordo(conexao, m.numero);
    std::string colunas;
    std::string valores;
    Params p{{"ACORDO", acordo}};
    // Each name serves as both column and parameter: the first round adds ", SLDINICIAL" and ",
    // :SLDINICIAL". The leading commas let the lists follow the fixed columns directly.
    for (std::size_t i = 0; i < std::size(Colunas); ++i) {
        colunas += std::string(", ") + Colunas[i];
        valores += std::string(", :") + Colunas[i];
        p.set(Colunas[i], Decimal::parse(m.quantias[i]));
    }
    conexao.execute("INSERT INTO ADP_MOVDPARC (ID, IDCADPARC, MESREF" + colunas +
                        ", PK_ADP_MOVDPARC, DB) VALUES (0, :ACORDO, '04'" + valores + ", -1, 0)",
                    p);
    const std::int64_t movimento = IdDoMovimento(conexao, acordo);
    // For 101 this writes instalments 37 to 40; with a count of 0 the loop does not run.
    for (int n = m.primeiraParcela; n < m.primeiraParcela + m.parcelasPagas; ++n)
        conexao.execute("INSERT INTO ADP_MOVDPARC_DET (ID, ID_MOVDPARC, NPARC, PK_ADP_MOVDPARC_DET, DB) VALUES "
                        "(0, :MOVIMENTO, :NPARC, -1, 0)",
                        Params{{"MOVIMENTO", movimento}, {"NPARC", std::int64_t{n}}});
}

}  // namespace

void PreencheParcelamentos(db::Connection& conexao, int exercicio)
{
    for (const Acordo& a : Acordos) PreencheAcordo(conexao, a, exercicio);
    for (const Movimento& m : Movimentos) PreencheMovimento(conexao, m);
}

}  // namespace audesp::demo
