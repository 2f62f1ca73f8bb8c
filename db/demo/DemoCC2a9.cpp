#include "DemoCC2a9.h"

#include <string>
#include <utility>
#include <vector>

#include "DemoContaContabil.h"
#include "common/DataHora.h"
#include "common/Decimal.h"

namespace audesp::demo {

namespace {

using db::Connection;
using db::Params;
using db::Value;
using Detalhes = std::vector<std::pair<std::string, Value>>;

struct Conta {
    const char* balco;
    const char* titulo;
    const char* natureza;
    const char* especific;
};

const Conta Contas[] = {
    {"621200000", "RECEITA REALIZADA", "C", "(4)"},
    {"521120100", "PREVISÃO ADICIONAL DA RECEITA", "D", "(6)"},
    {"522120100", "DOTAÇÃO ADICIONAL - CRÉDITO SUPLEMENTAR", "D", "(8)"},
    {"622920101", "EMPENHOS A LIQUIDAR", "C", "(9)"},
};

// One amount from the debited to the credited account, each side with its own details.
struct Partida {
    int dia;
    const char* historico;
    const char* debito;
    Detalhes detalhesDebito;
    const char* credito;
    Detalhes detalhesCredito;
    const char* valor;
};

Value texto(const char* t) { return Value{std::string(t)}; }

Detalhes juntos(Detalhes a, const Detalhes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Detalhes recurso()
{
    return {{"FONGRUPO", texto("001")},
            {"VINGRUPO", texto("110")},
            {"VINCODIGO", texto("000")},
            {"VINCODIGO_DET", texto("0000")}};
}
// The property tax.
Detalhes receita() { return juntos({{"CODRE", texto("11125001")}}, recurso()); }
// Consumables of the finance department.
Detalhes dotacao()
{
    return juntos({{"CODLO", texto("020201")},
                   {"CDFUNCAO", texto("04")},
                   {"CDSUBFUNCAO", texto("123")},
                   {"CDPROGRAMA", texto("0002")},
                   {"CDPROJATIV", texto("2002")},
                   {"CDCATEC", texto("3.3.90.30.00")}},
                  recurso());
}

std::vector<Partida> partidas(int ano)
{
    return {
        {5,
         "DEPÓSITO DE CAUÇÃO DE FORNECEDOR",
         "111110200",
         juntos({{"BANCO", texto("001")},
                 {"AGENCIA", texto("0123")},
                 {"DVAGENCIA", texto("4")},
                 {"CONTA_XML", texto("1001")},
                 {"DVCONTA_XML", texto("7")}},
                recurso()),
         "211110100",
         {{"FORN_TIPO", texto("01")}, {"FORN_IDENT", texto("12345678000195")}},
         "300.00"},
        {12, "ARRECADAÇÃO DO IPTU", "621100000", receita(), "621200000",
         juntos(receita(), {{"DATA_XML", Value{Date(ano, 4, 12)}}}), "1200.00"},
        {8, "PREVISÃO ADICIONAL DO IPTU", "521120100", juntos(receita(), {{"MES", texto("04")}}), "621100000",
         receita(), "5000.00"},
        {8, "CRÉDITO SUPLEMENTAR - DECRETO 15/2022", "522120100",
         juntos(dotacao(),
                {{"NUMEROATO", texto("15/2022")}, {"TIPOATO", texto("1")}, {"DATA_XML", Value{Date(ano, 4, 8)}}}),
         "622110000", dotacao(), "10000.00"},
        {20, "EMPENHO 45/2022 - MATERIAL DE CONSUMO", "622110000", dotacao(), "622920101",
         juntos(dotacao(), {{"NDOC", texto("45")},
                            {"ANO_DOC", Value{std::to_string(ano)}},
                            {"TPEM_NDOC", texto("1")},
                            {"FORN_TIPO", texto("01")},
                            {"FORN_IDENT", texto("12345678000195")},
                            {"REGIMEDESPESA", texto("1")},
                            {"LICIT", texto("5")},
                            {"DATA_XML", Value{Date(ano, 4, 20)}}}),
         "2500.00"},
    };
}

void lanca(Connection& c, int ano, const Partida& p, const char* conta, const Detalhes& detalhes, bool debito)
{
    std::string colunas = "SEQUENCIA, UG, IE, EVENTO, GRUPO, DATAE, BALCO, DEBIT, CREDI, DISCRI";
    std::string valores = "-1, 1, 4, '1.02.01', '1', :DATAE, :BALCO, :DEBIT, :CREDI, :DISCRI";
    const Value valor = Decimal::parse(p.valor);
    Params params{{"DATAE", Date(ano, 4, p.dia)},
                  {"BALCO", std::string(conta)},
                  {"DEBIT", debito ? valor : Value{Decimal()}},
                  {"CREDI", debito ? Value{Decimal()} : valor},
                  {"DISCRI", std::string(p.historico)}};
    for (const auto& [coluna, v] : detalhes) {
        colunas += ", " + coluna;
        valores += ", :" + coluna;
        params.set(coluna, v);
    }
    c.execute("INSERT INTO CONDIA_TCE (" + colunas + ") VALUES (" + valores + ")", params);
}

void codigosDoPlano(Connection& plano, int ano)
{
    const Params p{{"ANO", std::to_string(ano)}};
    plano.execute(
        "INSERT INTO TABRECEITA (CODRE, NOMRE, TIPO, UF, ANO, UTILIZA) SELECT '1112500100', 'IMPOSTO SOBRE A "
        "PROPRIEDADE PREDIAL E TERRITORIAL URBANA', 'A', 'SP', CAST(:ANO AS VARCHAR(4)), 'S' FROM RDB$DATABASE "
        "WHERE NOT EXISTS (SELECT 1 FROM TABRECEITA WHERE UF = 'SP' AND ANO = :ANO AND CODRE = '1112500100')",
        p);
    plano.execute(
        "INSERT INTO TABCATEC (CATEC, NOME, TIPO, PERMITE_RESTOS, UF, ANO) SELECT '33903000', 'MATERIAL DE "
        "CONSUMO', 'A', 'S', 'SP', CAST(:ANO AS VARCHAR(4)) FROM RDB$DATABASE WHERE NOT EXISTS (SELECT 1 FROM "
        "TABCATEC WHERE UF = 'SP' AND ANO = :ANO AND CATEC = '33903000')",
        p);
}

}  // namespace

void PreencheContasCorrentes2a9(const db::ConnectionParams& exercicio, db::Connection& plano, int ano)
{
    codigosDoPlano(plano, ano);
    Connection c(exercicio);
    c.execute("INSERT INTO FONGRUPO (FONGRUPO, FONGRUPODESC) SELECT '001', 'TESOURO' FROM RDB$DATABASE WHERE NOT "
              "EXISTS (SELECT 1 FROM FONGRUPO WHERE FONGRUPO = '001')",
              {});
    for (const Conta& k : Contas)
        c.execute(
            "INSERT INTO CONPLA_TCE (PK_CONPLA_TCE, BALCO, TITCO, D_C, ESPECIFIC, TIPO, INVERTE_SALDO) SELECT -1, "
            "CAST(:BALCO AS VARCHAR(21)), CAST(:TITCO AS VARCHAR(90)), CAST(:DC AS CHAR(1)), CAST(:ESPECIFIC AS "
            "VARCHAR(50)), 'A', 'N' FROM RDB$DATABASE WHERE NOT EXISTS (SELECT 1 FROM CONPLA_TCE WHERE BALCO = "
            ":BALCO)",
            Params{{"BALCO", std::string(k.balco)},
                   {"TITCO", std::string(k.titulo)},
                   {"DC", std::string(k.natureza)},
                   {"ESPECIFIC", std::string(k.especific)}});
    // An account another demo builder made first (the revenue realised of the daily collection) is
    // one of these types too.
    for (const Conta& k : Contas)
        c.execute("UPDATE CONPLA_TCE SET ESPECIFIC = COALESCE(ESPECIFIC, '') || CAST(:ESPECIFIC AS VARCHAR(50)) WHERE "
                  "BALCO = :BALCO AND POSITION(CAST(:ESPECIFIC AS VARCHAR(50)) IN COALESCE(ESPECIFIC, '')) = 0",
                  Params{{"BALCO", std::string(k.balco)}, {"ESPECIFIC", std::string(k.especific)}});
    for (const Partida& p : partidas(ano)) {
        lanca(c, ano, p, p.debito, p.detalhesDebito, true);
        lanca(c, ano, p, p.credito, p.detalhesCredito, false);
    }
    // The revenue module's record of the property tax collected on the 12th, so that the revenue
    // realised of the module and of the diary agree.
    c.execute("INSERT INTO RECDIS (PK_RECDIS, FICHA, EMPRESA, EXTRA, CODRE) VALUES (-1, 902, 1, 'N', '1112500100')");
    c.execute("INSERT INTO RECEIT (NLANC, FICHA, DTLAN, VAREC) VALUES (9021, 902, :DIA, 1200)",
              Params{{"DIA", Date(ano, 4, 12)}});
    // The routine entries reach the end of April for every entity.
    c.execute("UPDATE TABEMPRESA SET TRAVA = :TRAVA WHERE TRAVA IS NULL OR TRAVA < :TRAVA",
              Params{{"TRAVA", Date(ano, 4, 30)}});
    completaPlanoDoBalancete(c);
}

}  // namespace audesp::demo
