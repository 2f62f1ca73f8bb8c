#include "DemoDetalhes.h"

#include <string>

namespace audesp::demo {

namespace {

// One detail of the postings on the accounts of a current-account type: the column and what an empty
// one becomes (a constant, or with `outraColuna` another column of the same posting).
struct Detalhe {
    const char* marcador;
    const char* coluna;
    const char* valor;
    bool outraColuna = false;
};

// The bank account of the town hall's deposit, the supplier of its commitment, the property tax,
// the finance department's consumables, and the bank
// account as the counterpart of the property tax: the values of the demo's own postings of those
// types.
const Detalhe Detalhes[] = {
    {"(2)", "BANCO", "001"},
    {"(2)", "AGENCIA", "0123"},
    {"(2)", "DVAGENCIA", "4"},
    {"(2)", "CONTA_XML", "1001"},
    {"(2)", "DVCONTA_XML", "7"},
    {"(3)", "FORN_TIPO", "01"},
    {"(3)", "FORN_IDENT", "12345678000195"},
    {"(5)", "CODRE", "11125001"},
    {"(7)", "CODLO", "020201"},
    {"(7)", "CDFUNCAO", "04"},
    {"(7)", "CDSUBFUNCAO", "123"},
    {"(7)", "CDPROGRAMA", "0002"},
    {"(7)", "CDPROJATIV", "2002"},
    {"(7)", "CDCATEC", "3.3.90.30.00"},
    {"(36)", "BALCOC", "111110200"},
    {"(36)", "DATA_XML", "DATAE", true},
};

}  // namespace

void CompletaDetalhesDoDiario(db::Connection& c)
{
    for (const Detalhe& d : Detalhes) {
        const std::string coluna(d.coluna);
        const std::string valor = d.outraColuna ? std::string(d.valor) : ":VALOR";
        db::Params p{{"MARCADOR", "%" + std::string(d.marcador) + "%"}};
        if (!d.outraColuna) p.set("VALOR", std::string(d.valor));
        const std::string vazio = d.outraColuna ? coluna + " IS NULL" : "COALESCE(TRIM(" + coluna + "), '') = ''";
        c.execute("UPDATE CONDIA_TCE SET " + coluna + " = " + valor + " WHERE " + vazio +
                      " AND BALCO IN (SELECT BALCO FROM CONPLA_TCE WHERE ESPECIFIC LIKE :MARCADOR)",
                  p);
    }
}

}  // namespace audesp::demo
