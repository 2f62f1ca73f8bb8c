/*
 * Derives the budget of the exercise from the plan rows in PPA_ACOES. PreencheLOA runs straight
 * down and its order matters: action 60 and the functions must be in the plan before the sheets
 * are selected from it into DESORC, and DESORC must be complete before it is copied into DESDIS.
 * Decrees, budget changes and revenue follow, tied to their sheets by number. The constant tables
 * supply the functions and the changes.
 */
#include "DemoLOA.h"

#include <cstdint>
#include <string>

#include "common/DataHora.h"
#include "common/Decimal.h"

namespace audesp::demo {

namespace {

using db::Params;
using db::Value;

Value inteiro(int v) { return Value{std::int64_t{v}}; }
// A null pointer becomes an empty Value instead of being read as text.
Value texto(const char* v) { return v ? Value{std::string(v)} : Value{}; }
// Amounts are parsed from decimal text, so cents never pass through a double.
Value valor(const char* v) { return Value{Decimal::parse(v)}; }

// The function and subfunction of each action of the plan.
struct Funcional {
    int codacao;
    const char* funcao;
    const char* subfuncao;
};

// Action 60 is created by PreencheLOA itself; the other codes must already be in the plan, because
// an UPDATE that matches no row changes nothing.
constexpr Funcional kFuncionais[] = {
    {1, "01", "031"}, {2, "04", "122"}, {3, "04", "123"}, {4, "04", "123"},  {5, "12", "361"},
    {6, "12", "361"}, {7, "09", "272"}, {8, "24", "126"}, {60, "04", "122"},
};

// The budget changes of the exercise: sheet, day and month, amount, funding kind, decree (0 none).
struct Alteracao {
    int ficha;
    int dia, mes;
    const char* valor;
    int ie;
    int decreto;
};

// Action 2 has sheet 7002 and action 60 sheet 7060. The extra sheet takes 7099, so an action with
// code 99 would collide with it.
constexpr int PrimeiraFicha = 7000;  // the sheet of action n is PrimeiraFicha + n

// The two rows of March move 50000.00 from sheet 7003 to sheet 7002 and add up to zero. The decree
// codes refer to the calls of decreto in PreencheLOA, whose dates repeat the days and months given
// here.
constexpr Alteracao kAlteracoes[] = {
    {PrimeiraFicha + 2, 15, 3, "50000.00", 1, 1}, {PrimeiraFicha + 3, 15, 3, "-50000.00", 1, 1},
    {PrimeiraFicha + 8, 20, 6, "90000.00", 2, 2}, {PrimeiraFicha + 5, 10, 7, "120000.00", 3, 3},
    {PrimeiraFicha + 1, 2, 2, "1000.00", 1, 0},
};

}  // namespace

void PreencheLOA(db::Connection& c, int ano)
{
    // The law is written only when the table is empty; a row already there is kept as it is.
    if (c.query("SELECT FIRST 1 1 FROM PARAMORC").rows.empty())
        c.execute("INSERT INTO PARAMORC (LEI, DTLEI, DTPUBLICACAO, DTVIGENCIA, PERCE) VALUES ('2.300', :D, :D, :V, 15)",
                  Params{{"D", Date(ano - 1, 12, 15)}, {"V", Date(ano, 1, 1)}});
    // An annual program, carried into the LDO but not into the plan's documents.
    c.execute("INSERT INTO TABPROGRAMA (PROGRAMA, NOME, OBJETIVO, TIPO) VALUES ('0060', 'AÇÕES ANUAIS DE GOVERNO', "
              "'Executar as ações anuais do governo', 'A')");
    c.execute("INSERT INTO PPA_PROGRAMA (CODPROG, PROGRAMA, JUSTIF, TIPO_LANC, CODLEI, PPA, LDO) VALUES (60, '0060', "
              "'Ações do exercício', 'NV', 1, 'N', 'S')");
    // ANO1 is what the sheets take as allocation: action 60 ends up as sheet 7060 with 45000.00.
    c.execute(
        "INSERT INTO PPA_ACOES (CODACAO, CODPROG, EMPRESA, PODER, ORGAO, UNIDADE, PROJATIV, TIPO_LANC, CODLEI, "
        "META1, META2, META3, META4, ANO1, ANO2, ANO3, ANO4) VALUES (60, 60, 1, '02', '01', '01', '2002', 'NV', 1, "
        "3, 3, 3, 3, 45000.00, 0, 0, 0)");
    c.execute(
        "INSERT INTO PPA_METAS (CODMETA, CODTCE, CODPROG, CODLEI, DESCRICAO, UNIDADE, TIPO_LANC, INDICER, INDICEF, "
        "ANO1, ANO2, ANO3, ANO4) VALUES (60, 160, 60, 1, 'Eventos realizados', 'EVENTOS', 'NV', 2, 3, 3, 3, 3, 3)");
    // This has to run before the sheets are selected: CFPRO joins function, subfunction, program
    // and activity with ||, which yields NULL as soon as one part is NULL. Action 60 gives
    // '04.122.0060.2002'.
    for (const Funcional& f : kFuncionais)
        c.execute("UPDATE PPA_ACOES SET FUNCAO = :F, SUBFUNCAO = :S WHERE CODACAO = :C",
                  Params{{"F", texto(f.funcao)}, {"S", texto(f.subfuncao)}, {"C", inteiro(f.codacao)}});
    // The initial budget: one sheet per action of the first plan, its first year as allocation.
    const std::string fichas =
        "SELECT -1, :PRIMEIRA + A.CODACAO, A.EMPRESA, A.PODER, A.ORGAO, A.UNIDADE, U.CODLO, A.FUNCAO || '.' || "
        "A.SUBFUNCAO || '.' || P.PROGRAMA || '.' || A.PROJATIV, A.FUNCAO, A.SUBFUNCAO, P.PROGRAMA, A.PROJATIV, A.ANO1 "
        "FROM PPA_ACOES A JOIN PPA_PROGRAMA P ON P.CODPROG = A.CODPROG LEFT JOIN TABUNIDADE U ON U.PODER = A.PODER AND "
        "U.ORGAO = A.ORGAO AND U.UNIDADE = A.UNIDADE WHERE A.TIPO_LANC = 'NV'";
    // One parameter with two uses: the offset added to CODACAO, and the lower bound of the copy
    // into DESDIS, which therefore takes sheet 7099 along with the others.
    const Params primeira{{"PRIMEIRA", inteiro(PrimeiraFicha)}};
    c.execute("INSERT INTO DESORC (PK_DESORC, FICHA, EMPRESA, PODER, ORGAO, UNIDADE, CODLO, CFPRO, FUNCAO, SUBFUNCAO, "
              "PROGRAMA, PROJATIV, DOTAC) " +
                  fichas,
              primeira);
    // A sheet of a classification the LDO does not carry.
    c.execute("INSERT INTO DESORC (PK_DESORC, FICHA, EMPRESA, PODER, ORGAO, UNIDADE, CODLO, CFPRO, FUNCAO, SUBFUNCAO, "
              "PROGRAMA, PROJATIV, DOTAC) SELECT -1, :F, 1, PODER, ORGAO, UNIDADE, CODLO, '04.122.0002.2003', '04', "
              "'122', '0002', '2003', 15000.00 FROM DESORC WHERE FICHA = :DE",
              Params{{"F", inteiro(PrimeiraFicha + 99)}, {"DE", inteiro(PrimeiraFicha + 2)}});
    // The budget of the exercise: the same sheets, and the special sheet of the included program.
    c.execute(
        "INSERT INTO DESDIS (PK_DESDIS, FICHA, EMPRESA, PODER, ORGAO, UNIDADE, CODLO, CFPRO, FUNCAO, SUBFUNCAO, "
        "PROGRAMA, PROJATIV, DOTAC, EXTRA, CREDITO) SELECT -1, FICHA, EMPRESA, PODER, ORGAO, UNIDADE, CODLO, CFPRO, "
        "FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, DOTAC, 'N', 'OR' FROM DESORC WHERE FICHA > :PRIMEIRA",
        primeira);
    // Sheet 7008 starts with no allocation and receives its 90000.00 from the change of 20 June.
    // Its CFPRO is written out, so a new function or subfunction for action 8 in kFuncionais has
    // to be repeated here.
    c.execute(
        "INSERT INTO DESDIS (PK_DESDIS, FICHA, EMPRESA, PODER, ORGAO, UNIDADE, CODLO, CFPRO, FUNCAO, SUBFUNCAO, "
        "PROGRAMA, PROJATIV, DOTAC, EXTRA, CREDITO) SELECT -1, :PRIMEIRA + A.CODACAO, A.EMPRESA, A.PODER, "
        "A.ORGAO, A.UNIDADE, U.CODLO, '24.126.0005.2006', A.FUNCAO, A.SUBFUNCAO, '0005', A.PROJATIV, 0, 'N', 'ES' "
        "FROM PPA_ACOES A LEFT JOIN TABUNIDADE U ON U.PODER = A.PODER AND U.ORGAO = A.ORGAO AND U.UNIDADE = "
        "A.UNIDADE WHERE A.CODACAO = 8",
        primeira);
    // The decree's date also serves as its publication date.
    const auto decreto = [&](int codigo, const char* numero, const Date& data, const char* lei, const Date& dtlei,
                             const char* historico) {
        c.execute("INSERT INTO CADDECRETO (DECRETO, DECRETONUM, DTLAN, LEI, DTLEI, DATAPUB, HISTORICO) VALUES (:C, :N, "
                  ":D, :L, :DL, :D, :H)",
                  Params{{"C", inteiro(codigo)},
                         {"N", texto(numero)},
                         {"D", data},
                         {"L", texto(lei)},
                         {"DL", dtlei},
                         {"H", texto(historico)}});
    };
    decreto(1, "101", Date(ano, 3, 15), "2.300", Date(ano - 1, 12, 15), "Crédito suplementar por anulação de dotação");
    // This decree rests on the law of May of the exercise itself, the other two on the budget law
    // of the December before.
    decreto(2, "102", Date(ano, 6, 20), "2.233", Date(ano, 5, 30), "Crédito especial para a inclusão digital");
    decreto(3, "103", Date(ano, 7, 10), "2.300", Date(ano - 1, 12, 15), "Crédito suplementar por superávit financeiro");
    // Numbering goes on after the highest entry; an empty table counts as 0, so the five changes
    // would get 1 to 5. The cast makes the result the 64-bit integer that std::get asks for.
    std::int64_t nlanc = std::get<std::int64_t>(c.scalar("SELECT CAST(COALESCE(MAX(NLANC), 0) AS BIGINT) FROM DESALD"));
    // Decree 0 is stored as NULL, so the change of 2 February points to no decree.
    for (const Alteracao& a : kAlteracoes)
        c.execute("INSERT INTO DESALD (NLANC, FICHA, DTLAN, VALOR, IE, DECRETO) VALUES (:N, :F, :D, :V, :IE, :DEC)",
                  Params{{"N", Value{++nlanc}},
                         {"F", inteiro(a.ficha)},
                         {"D", Date(ano, a.mes, a.dia)},
                         {"V", valor(a.valor)},
                         {"IE", inteiro(a.ie)},
                         {"DEC", a.decreto ? inteiro(a.decreto) : Value{}}});
    // The budget revenue and its change of May.
    c.execute("INSERT INTO RECDIS (PK_RECDIS, FICHA, EMPRESA, EXTRA, CODRE, TOTOR) VALUES (-1, 7501, 1, 'N', "
              "'1112500100', 13000000.00)");
    // RECALP has a numbering of its own, continued in the same way for its single row.
    std::int64_t recalp =
        std::get<std::int64_t>(c.scalar("SELECT CAST(COALESCE(MAX(NLANC), 0) AS BIGINT) FROM RECALP"));
    c.execute("INSERT INTO RECALP (NLANC, FICHA, DTLAN, VALOR) VALUES (:N, 7501, :D, 90000.00)",
              Params{{"N", Value{recalp + 1}}, {"D", Date(ano, 5, 5)}});
}

}  // namespace audesp::demo
