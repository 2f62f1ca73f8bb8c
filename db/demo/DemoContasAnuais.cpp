/*
 * Posts the December diary rows of a year end for two entities: revenue, expense and payables,
 * then the closing entries of the 31st. Each entity's amounts are applied to one fixed list of
 * postings, and a helper writes every posting as its own CONDIA_TCE row. The next sequence number
 * is read from that table before each insert, so the postings must go in one after another.
 */
#include "DemoContasAnuais.h"

#include <string>

#include "common/DataHora.h"
#include "common/Decimal.h"
#include "data/Valores.h"

namespace audesp::demo {

namespace {

using db::Connection;
using db::Params;

struct Linha {
    const char* balco;
    const char* debito;
    const char* credito;
    int dia;
    int ie;
    // Null leaves CDCATEC NULL in the row; only the 213110000 posting sets it.
    const char* cdcatec = nullptr;
};

void Lanca(Connection& c, int ug, int ano, const Linha& l)
{
    // An empty table gives 0 + 1 = 1.
    const std::int64_t sequencia =
        data::inteiroDe(c.scalar("SELECT CAST(COALESCE(MAX(SEQUENCIA), 0) + 1 AS BIGINT) FROM CONDIA_TCE"));
    c.execute("INSERT INTO CONDIA_TCE (SEQUENCIA, UG, IE, DATAE, BALCO, DEBIT, CREDI, MES, CDCATEC, DISCRI) VALUES "
              "(:S, :UG, :IE, :D, :B, :DEB, :CRE, '12', :CAT, 'ENCERRAMENTO DO EXERCÍCIO')",
              Params{{"S", sequencia},
                     {"UG", std::int64_t{ug}},
                     {"IE", std::int64_t{l.ie}},
                     {"D", Date(ano, 12, l.dia)},
                     {"B", std::string(l.balco)},
                     {"DEB", Decimal::parse(l.debito)},
                     {"CRE", Decimal::parse(l.credito)},
                     {"CAT", l.cdcatec ? db::Value{std::string(l.cdcatec)} : db::Value{}}});
}

}  // namespace

void PreencheContasAnuais(Connection& c, int exercicio)
{
    const struct {
        int ug;
        const char* receita;
        const char* despesa;
        const char* restos;
    } entidades[] = {{1, "185000.00", "142300.50", "12400.00"}, {2, "64000.00", "58750.25", "3100.00"}};
    // The closing swaps the sides of 451000000 and 311000000: for entity 1 the credit of 185000.00
    // on day 20 meets a debit of 185000.00 on day 31, so these postings leave both accounts at
    // zero.
    for (const auto& e : entidades) {
        for (const Linha& l : {Linha{"111110101", e.receita, "0", 20, 5}, Linha{"451000000", "0", e.receita, 20, 5},
                               Linha{"311000000", e.despesa, "0", 22, 5}, Linha{"111110101", "0", e.despesa, 22, 5},
                               Linha{"213110000", "0", e.restos, 28, 5, "3319"}, Linha{"111110101", "0", "0", 28, 5},
                               // The closing of 31 December: the variations into the accumulated results.
                               Linha{"451000000", e.receita, "0", 31, 34}, Linha{"311000000", "0", e.despesa, 31, 34},
                               Linha{"237000000", "0", "0", 31, 34}})
            Lanca(c, e.ug, exercicio, l);
    }
}

}  // namespace audesp::demo
