/*
 * Seeds two databases for one exercise year, with `plano` taking the chart-of-accounts rows and
 * `principal` the revenue rows. A constant table drives the classification inserts, and the single
 * statements that follow add the account and filter rows, the posting pair and the stored file.
 * The two sides meet in the revenue code 1112500100, which gets its accounts and filters in
 * `plano` and its sheet 1901 in `principal`. Statements run one after another, so one that throws
 * keeps those after it from running.
 */
#include "DemoRegrasPlano.h"

#include <string>

#include "common/DataHora.h"

namespace audesp::demo {

namespace {

using db::Params;

// One classification row, its code already split into the five levels that are stored both joined
// and apart. The levels are text because their leading and trailing zeros count: as numbers, "00"
// would shrink to one digit and the joined code would lose its eight positions.
struct Classificacao {
    const char* c;
    const char* g;
    const char* m;
    const char* e;
    const char* d;
    // S marks a grouping row and A a row at element level. The reserve row is S too, although none
    // of its levels is zero, so the type cannot be derived from the zeros.
    const char* tipo;
    const char* descricao;
};

// The part of the national classification the demo town's budget uses.
constexpr Classificacao Nacional[] = {
    {"3", "0", "00", "00", "00", "S", "DESPESAS CORRENTES"},
    {"3", "1", "00", "00", "00", "S", "PESSOAL E ENCARGOS SOCIAIS"},
    {"3", "1", "90", "00", "00", "S", "APLICAÇÕES DIRETAS"},
    {"3", "1", "90", "11", "00", "A", "VENCIMENTOS E VANTAGENS FIXAS - PESSOAL CIVIL"},
    {"3", "1", "90", "13", "00", "A", "OBRIGAÇÕES PATRONAIS"},
    {"3", "3", "00", "00", "00", "S", "OUTRAS DESPESAS CORRENTES"},
    {"3", "3", "50", "00", "00", "S", "TRANSFERÊNCIAS A INSTITUIÇÕES PRIVADAS SEM FINS LUCRATIVOS"},
    {"3", "3", "50", "43", "00", "A", "SUBVENÇÕES SOCIAIS"},
    {"3", "3", "90", "00", "00", "S", "APLICAÇÕES DIRETAS"},
    {"3", "3", "90", "30", "00", "A", "MATERIAL DE CONSUMO"},
    {"3", "3", "90", "36", "00", "A", "OUTROS SERVIÇOS DE TERCEIROS - PESSOA FÍSICA"},
    {"3", "3", "90", "39", "00", "A", "OUTROS SERVIÇOS DE TERCEIROS - PESSOA JURÍDICA"},
    {"3", "3", "90", "93", "00", "A", "INDENIZAÇÕES E RESTITUIÇÕES"},
    {"4", "0", "00", "00", "00", "S", "DESPESAS DE CAPITAL"},
    {"4", "4", "00", "00", "00", "S", "INVESTIMENTOS"},
    {"4", "4", "90", "00", "00", "S", "APLICAÇÕES DIRETAS"},
    {"4", "4", "90", "51", "00", "A", "OBRAS E INSTALAÇÕES"},
    {"4", "4", "90", "52", "00", "A", "EQUIPAMENTOS E MATERIAL PERMANENTE"},
    {"9", "9", "99", "99", "99", "S", "RESERVA DO RPPS"},
};

}  // namespace

// The last insert takes its number from the table itself: COALESCE turns the missing maximum of an
// empty RECALP into 0, so the first entry gets 1. An aggregate without GROUP BY returns one row
// even then, so the entry is written in either case.
void PreencheRegrasPlano(db::Connection& principal, db::Connection& plano, int exercicio)
{
    const std::string ano = std::to_string(exercicio);
    // CATEC is the five levels run together: "3", "3", "90", "30" and "00" give 33903000. The
    // description fills both NOME and DESCRICAO through one named parameter.
    for (const Classificacao& n : Nacional)
        plano.execute("INSERT INTO TABCATEC (CATEC, NOME, DESCRICAO, TIPO, UF, ANO, CATEGORIA, GRUPO, MODALIDADE, "
                      "ELEMENTO, DESDOBRO) VALUES (:CATEC, :NOME, :NOME, :TIPO, 'ZZ', :ANO, :C, :G, :M, :E, :D)",
                      Params{{"CATEC", std::string(n.c) + n.g + n.m + n.e + n.d},
                             {"NOME", std::string(n.descricao)},
                             {"TIPO", std::string(n.tipo)},
                             {"ANO", ano},
                             {"C", std::string(n.c)},
                             {"G", std::string(n.g)},
                             {"M", std::string(n.m)},
                             {"E", std::string(n.e)},
                             {"D", std::string(n.d)}});

    // UF is part of the match, so this SP row stands beside the ZZ row of the same code and year
    // written by the loop. If an SP row exists, just the listed columns change. The filters go in
    // as parameters, so the quotes inside them need no escaping.
    plano.execute("UPDATE OR INSERT INTO TABCATEC (CATEC, UF, ANO, EMPENHO_DEBITO, EMPENHO_CREDITO, CONTA_VARIACAO, "
                  "CONTA_COMPETEN) VALUES ('33903000', 'SP', :ANO, :DEBITO, :CREDITO, '331110100', '213110101') "
                  "MATCHING (UF, ANO, CATEC)",
                  Params{{"ANO", ano},
                         {"DEBITO", std::string("/*CONTA*/ LIKE '6221301%' OR /*CONTA*/ LIKE '6221303%'")},
                         {"CREDITO", std::string("/*CONTA*/ LIKE '6221304%'")}});
    // Same scheme for the revenue side, matched on CODRE. The code must stay equal to the one on
    // sheet 1901 below, or the sheet would have no accounts or filters from here.
    plano.execute("UPDATE OR INSERT INTO TABRECEITA (CODRE, UF, ANO, FILTRO_VARIACAO, FILTRO_COMPETEN, CONTA_VARIACAO, "
                  "CONTA_COMPETEN) VALUES ('1112500100', 'SP', :ANO, :VARIACAO, :COMPETEN, '411210100', '112110100') "
                  "MATCHING (UF, ANO, CODRE)",
                  Params{{"ANO", ano},
                         {"VARIACAO", std::string("/*CONTA*/ LIKE '4112%'")},
                         {"COMPETEN", std::string("/*CONTA*/ LIKE '1121%'")}});

    // Event 8.13-22 of the previous exercise: the payable debited and its counterpart credited.
    const std::string anterior = std::to_string(exercicio - 1);
    // Both halves of the pair carry the same event, year and UF, which is what ties them, since
    // their GRUPO numbers differ. For exercise 2022 they are stored under 2021.
    plano.execute(
        "INSERT INTO GRUPO (GRUPO, CONTA, D_C, EVENTO, ANO, UF) VALUES (1, '212110101', 'D', '8.13-22', :ANO, 'SP')",
        Params{{"ANO", anterior}});
    // The credit half; without it the event would have a debit and no counterpart.
    plano.execute(
        "INSERT INTO GRUPO (GRUPO, CONTA, D_C, EVENTO, ANO, UF) VALUES (2, '218810101', 'C', '8.13-22', :ANO, 'SP')",
        Params{{"ANO", anterior}});

    // The content is bound as bytes and holds a header line ended by CR LF, with no data lines.
    plano.execute("INSERT INTO ARQ_AUX (CODIGO, DADOS, NOMEARQ) VALUES (1, :DADOS, 'MODELOMSC.CSV')",
                  Params{{"DADOS", db::Bytes{"CONTA;IC1;TIPO1;VALOR\r\n"}}});

    // A revenue sheet of its own for the property tax of the prefecture, whose forecast grows in May.
    principal.execute(
        "INSERT INTO RECDIS (PK_RECDIS, FICHA, EMPRESA, EXTRA, CODRE) VALUES (-1, 1901, 1, 'N', '1112500100')");
    // Numbered after what the town already holds: the budget's own entries come first in the demo.
    principal.execute("INSERT INTO RECALP (NLANC, FICHA, DTLAN, VALOR) "
                      "SELECT COALESCE(MAX(NLANC), 0) + 1, 1901, :DIA, 1500 FROM RECALP",
                      Params{{"DIA", Date(exercicio, 5, 16)}});
}

}  // namespace audesp::demo
