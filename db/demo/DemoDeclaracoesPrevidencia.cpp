/*
 * Writes five monthly pension revenue statements and one investment return statement for entity 1.
 * The month table holds amounts by position only, and the column list gives each position its
 * name; the insert text is built once from that list and then run for each month with new values.
 * Changing the order or number of either list therefore means changing both.
 */
#include "DemoDeclaracoesPrevidencia.h"

#include <string>

#include "common/DataHora.h"
#include "common/Decimal.h"

namespace audesp::demo {

namespace {

using db::Params;
using db::Value;

// A month's revenue statement: the six kinds, expected and collected, and the remark.
struct Receitas {
    const char* mes;
    // Each row must give all twelve, since missing ones would be null pointers handed to
    // Decimal::parse.
    const char* valores[12];  // CPA, CSE, PAR, AEQ, ACO, CPR; each expected, then collected
    const char* obs;
};

const char* const Colunas[] = {"CPA_PREVISTO", "CPA_RECEBIDO", "CSE_PREVISTO", "CSE_RECEBIDO",
                               "PAR_PREVISTO", "PAR_RECEBIDO", "AEQ_PREVISTO", "AEQ_RECEBIDO",
                               "ACO_PREVISTO", "ACO_RECEBIDO", "CPR_PREVISTO", "CPR_RECEBIDO"};

// March also collects what February missed: PAR 36500.00 is 2 x 18250.00 and CPR 24800.00 is 2 x
// 12400.00.
const Receitas Meses[] = {
    {"01",
     {"412500.00", "412500.00", "275000.00", "274318.55", "18250.00", "18250.00", "95000.00", "95000.00", "0", "0",
      "12400.00", "11873.20"},
     ""},
    {"02",
     {"0", "0", "276100.00", "276100.00", "18250.00", "0", "95000.00", "95000.00", "0", "0", "12400.00", "0"},
     ""},
    {"03",
     {"415230.40", "415230.40", "276850.00", "276850.00", "18250.00", "36500.00", "95000.00", "95000.00", "0", "0",
      "12400.00", "24800.00"},
     "Parcela do acordo de fevereiro recebida em março."},
    {"04",
     {"415230.40", "398112.07", "276850.00", "276850.00", "18250.00", "18250.00", "95000.00", "95000.00", "5000.00",
      "5000.00", "12400.00", "12400.00"},
     ""},
    {"05",
     {"418900.00", "418900.00", "279300.00", "279300.00", "18250.00", "18250.00", "95000.00", "95000.00", "0", "0",
      "12400.00", "12055.90"},
     ""},
};

// Tests the first character, so the pointer must not be null; an empty remark is stored as NULL.
Value Texto(const char* texto) { return *texto ? Value{std::string(texto)} : Value{}; }

}  // namespace

void PreencheDeclaracoesPrevidencia(db::Connection& conexao)
{
    // Column names cannot be bound as parameters, so they are joined into the text, and each one
    // also names its own parameter: CPA_PREVISTO takes its value from :CPA_PREVISTO.
    std::string colunas, valores;
    for (const char* c : Colunas) {
        colunas += std::string(", ") + c;
        valores += std::string(", :") + c;
    }
    for (const Receitas& m : Meses) {
        Params p{{"MES", std::string(m.mes)}, {"OBS", Texto(m.obs)}};
        for (std::size_t i = 0; i < std::size(Colunas); ++i) p.set(Colunas[i], Decimal::parse(m.valores[i]));
        conexao.execute("INSERT INTO ADP_DRPA (PK_ADP_DRPA, DB, EMPRESA, MESREF, OBS" + colunas +
                            ") VALUES (-1, 0, 1, :MES, :OBS" + valores + ")",
                        p);
    }
    conexao.execute(
        "INSERT INTO ADP_DREI (PK_ADP_DREI, DB, EMPRESA, MESREF, RENTACUM, DTAVALIACAO, RENTMETA, INFLACUM, "
        "OBS) VALUES (-1, 0, 1, '03', 2.37, :AVALIACAO, 4.86, 1.95, NULL)",
        Params{{"AVALIACAO", Date(2021, 12, 31)}});
}

}  // namespace audesp::demo
