#include "DemoLDO.h"

#include <cstdint>
#include <string>

#include "common/Decimal.h"

namespace audesp::demo {

namespace {

struct MetaFiscal {
    const char* codigo;
    const char* descricao;
    const char* valor;
};

// The goal table of the suite's LDO module: revenue (1), expense (9), primary (16) and nominal (19)
// results among the lines of the fiscal-goals annex.
const MetaFiscal kMetas[] = {
    {"1", "RECEITA TOTAL", "48750000.00"},
    {"2", "RECEITAS PRIMÁRIAS CORRENTES", "46120000.00"},
    {"3", "RECEITAS PRIMÁRIAS DE CAPITAL", "1230000.00"},
    {"5", "RECEITAS FINANCEIRAS", "1400000.00"},
    {"6", "RECEITAS DE OPERAÇÕES DE CRÉDITO", "0.00"},
    {"9", "DESPESA TOTAL", "48320000.00"},
    {"10", "DESPESAS PRIMÁRIAS CORRENTES", "43900000.00"},
    {"12", "DESPESAS PRIMÁRIAS DE CAPITAL", "3620000.00"},
    {"16", "RESULTADO PRIMÁRIO", "-170000.00"},
    {"17", "JUROS NOMINAIS", "260000.00"},
    {"19", "RESULTADO NOMINAL", "-430000.00"},
    {"20", "DÍVIDA CONSOLIDADA LÍQUIDA", "5180000.00"},
};

}  // namespace

void PreencheLDO(db::Connection& c, int)
{
    for (const MetaFiscal& m : kMetas)
        c.execute("INSERT INTO LDO_META (COD, DESCRICAO, VCRRA) VALUES (:COD, :DESCRICAO, :VCRRA)",
                  db::Params{{"COD", std::string(m.codigo)},
                             {"DESCRICAO", std::string(m.descricao)},
                             {"VCRRA", Decimal::parse(m.valor)}});
    // Code 1 the consolidated debt, code 2 the floating one (projected at zero: a fault on purpose).
    c.execute("INSERT INTO LDO_AUDESP (CODIGO, VALOR) VALUES (1, :FUNDADA)",
              db::Params{{"FUNDADA", Decimal::parse("6250000.00")}});
    c.execute("INSERT INTO LDO_AUDESP (CODIGO, VALOR) VALUES (2, 0)");
}

}  // namespace audesp::demo
