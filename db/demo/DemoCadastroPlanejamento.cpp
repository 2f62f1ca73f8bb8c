#include "DemoCadastroPlanejamento.h"

#include <cstdint>
#include <string>

#include "common/DataHora.h"

namespace audesp::demo {

namespace {

using db::Params;
using db::Value;

Value texto(const char* v) { return v ? Value{std::string(v)} : Value{}; }
Value inteiro(int v) { return Value{std::int64_t{v}}; }

struct Decreto {
    int codigo;
    const char* numero;
    int mes, dia;  // the day of the decree in the exercise; published the next day
};

// Keys and numbers of their own: the budget-change decrees of the LOA demo take 1 to 3 and 101 to 103.
constexpr Decreto kDecretos[] = {{11, "201", 3, 10}, {12, "202", 4, 5}};

struct Projeto {
    const char* projativ;
    const char* tipo;
    const char* indicador;
    const char* unidade;
};

constexpr Projeto kProjetos[] = {
    {"1001", "1", "Escola construída", "UNIDADE"}, {"2001", "2", "Sessões realizadas", "SESSÃO"},
    {"2002", "2", "Atos publicados", "ATO"},       {"2003", "2", "Pagamentos efetuados", "PAGAMENTO"},
    {"2004", "2", "Alunos atendidos", "ALUNO"},    {"2005", "2", "KM", "KM"},
    {"2006", "2", "Pontos instalados", "UNIDADE"},
};

// Program, ODS goal and its target.
constexpr int kOds[][3] = {{1, 16, 6}, {3, 4, 1}, {3, 4, 2}};

}  // namespace

void PreencheCadastroPlanejamento(db::Connection& c, int ano)
{
    if (c.query("SELECT FIRST 1 1 FROM PARAMORC").rows.empty())
        c.execute("INSERT INTO PARAMORC (LEI, DTLEI, DTPUBLICACAO, DTVIGENCIA, PERCE) VALUES ('2.300', :DTLEI, :PUBL, "
                  ":VIGE, 20)",
                  Params{{"DTLEI", Date(ano - 1, 12, 15)}, {"PUBL", Date(ano - 1, 12, 16)}, {"VIGE", Date(ano, 1, 1)}});
    for (const Decreto& d : kDecretos)
        c.execute("INSERT INTO CADDECRETO (DECRETO, DECRETONUM, DTLAN, LEI, DTLEI, DATAPUB, HISTORICO) VALUES (:C, "
                  ":N, :DTLAN, '2.210', :DTLEI, :PUBL, 'ABERTURA DE CRÉDITO SUPLEMENTAR')",
                  Params{{"C", inteiro(d.codigo)},
                         {"N", texto(d.numero)},
                         {"DTLAN", Date(ano, d.mes, d.dia)},
                         {"DTLEI", Date(ano, 3, 1)},
                         {"PUBL", Date(ano, d.mes, d.dia + 1)}});
    c.execute("UPDATE TABPROGRAMA SET CLASSIF = '1' WHERE PROGRAMA <> '0004'");
    for (const Projeto& p : kProjetos)
        c.execute(
            "UPDATE TABPROJATIV SET TIPO = :T, INDICADOR = :I, UNIDADE = :U WHERE PROJATIV = :P",
            Params{{"T", texto(p.tipo)}, {"I", texto(p.indicador)}, {"U", texto(p.unidade)}, {"P", texto(p.projativ)}});
    for (const auto& [codprog, ods, meta] : kOds)
        c.execute("INSERT INTO PPA_PROGODS (CODPROG, CODODS, CODMETAODS) VALUES (:P, :O, :M)",
                  Params{{"P", inteiro(codprog)}, {"O", inteiro(ods)}, {"M", inteiro(meta)}});
    c.execute("UPDATE PPA_METAS SET CODTCE = NULL, REENVIO = 'S' WHERE CODMETA = 5");
    c.execute("UPDATE TABPROJATIV SET REENVIO = 'S', TIPOREENVIO = 'I' WHERE PROJATIV = '2006'");
    c.execute("INSERT INTO LEGIS_AUDESP (NUMERO, ANO, TIPO, DTPUBL, DTVIGE, DESCRICAO, REENVIO, TIPOREENVIO) VALUES "
              "('2.210', :ANO, '03 - LEI', :PUBL, :VIGE, 'ABERTURA DE CRÉDITO SUPLEMENTAR', 'S', 'I')",
              Params{{"ANO", std::to_string(ano)}, {"PUBL", Date(ano, 3, 2)}, {"VIGE", Date(ano, 3, 2)}});
}

}  // namespace audesp::demo
