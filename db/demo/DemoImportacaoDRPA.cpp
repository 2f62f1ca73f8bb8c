/*
 * Loads June revenue data from two constant tables, dating each row 15 June of the exercise. A
 * Receitas row becomes a RECDIS record and then a RECEIT receipt, in that order because the
 * receipt is selected from the record; a Diario row becomes one CONDIA_TCE line.
 */
#include "DemoImportacaoDRPA.h"

#include "common/DataHora.h"
#include "common/Decimal.h"

namespace audesp::demo {
namespace {

using db::Params;

// Revenue records of their own (fichas no other demo row uses) and one receipt each in June.
struct Receita {
    int ficha;
    const char* codre;
    const char* valor;
};

// CPA and PAR are each split over two rows, so a total needs both prefixes: 40000.00 + 8250.00 =
// 48250.00 and 3200.00 + 2000.00 = 5200.00.
constexpr Receita Receitas[] = {
    {7101, "1215.02.1.1.01", "40000.00"},  // CPA
    {7102, "7215.02.1.1.01", "8250.00"},   // CPA, intra-budget
    {7103, "1215.01.1.1.01", "31900.45"},  // CSE
    {7104, "1215.03.1.1.01", "3200.00"},   // PAR
    {7105, "7215.51.1.1.01", "2000.00"},   // PAR
    {7106, "7999.01.1.1.01", "12000.00"},  // AEQ
    {7107, "1999.03.1.1.01", "1830.27"},   // CPR
    {7108, "1321.01.0.1.01", "950.00"},    // investment income: no kind
};

struct Lancamento {
    const char* conta;
    int ie;
    const char* debito;
    const char* credito;
};

// Credits less debits of the first two rows give ACO, 15000.00 - 500.00 = 14500.00; the last two
// must stay out of it.
constexpr Lancamento Diario[] = {
    {"451320101", 1, "0", "15000.00"},
    {"451320101", 1, "500.00", "0"},     // a reversal
    {"451320202", 1, "0", "3000.00"},    // excluded account
    {"451320101", 34, "0", "15000.00"},  // closing entry
};

}  // namespace

void PreencheImportacaoDRPA(db::Connection& c, int exercicio)
{
    const Date dia(exercicio, 6, 15);
    // Raised before each use, so the receipts are numbered 71001 to 71008.
    int nlanc = 71000;
    for (const Receita& r : Receitas) {
        c.execute("INSERT INTO RECDIS (PK_RECDIS, FICHA, EMPRESA, EXTRA, CODRE, DB) VALUES (-1, :F, 1, 'N', :C, 1)",
                  Params{{"F", std::int64_t{r.ficha}}, {"C", std::string(r.codre)}});
        // The record went in with -1 as its key, so the stored PK_RECDIS is read back by sheet and
        // entity. A sheet that matched no record would insert no receipt.
        c.execute("INSERT INTO RECEIT (NLANC, FICHA, FK_FICHA, DTLAN, VAREC, DB) SELECT :N, FICHA, PK_RECDIS, :D, :V, "
                  "1 FROM RECDIS WHERE FICHA = :F AND EMPRESA = 1",
                  Params{{"N", std::int64_t{++nlanc}},
                         {"F", std::int64_t{r.ficha}},
                         {"D", dia},
                         {"V", Decimal::parse(r.valor)}});
    }
    for (const Lancamento& l : Diario)
        c.execute("INSERT INTO CONDIA_TCE (SEQUENCIA, UG, DB, IE, DATAE, BALCO, DEBIT, CREDI, ISF, MES, DISCRI) "
                  "VALUES (0, 1, 1, :IE, :D, :B, :DEB, :CRE, 'F', '06', 'APORTE PARA COBERTURA DO DÉFICIT FINANCEIRO')",
                  Params{{"IE", std::int64_t{l.ie}},
                         {"D", dia},
                         {"B", std::string(l.conta)},
                         {"DEB", Decimal::parse(l.debito)},
                         {"CRE", Decimal::parse(l.credito)}});
}

}  // namespace audesp::demo
