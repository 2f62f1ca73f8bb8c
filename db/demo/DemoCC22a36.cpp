#include "DemoCC22a36.h"

#include <map>
#include <string>

#include "DemoContaContabil.h"
#include "common/DataHora.h"

namespace audesp::demo {

namespace {

using db::Params;
using db::Value;

struct TipoDemo {
    int tipo;
    const char* titulo;
};

const TipoDemo Tipos[] = {
    {22, "CONVÊNIOS CONCEDIDOS"},
    {23, "CONVÊNIOS RECEBIDOS"},
    {24, "CONVÊNIOS QUITADOS"},
    {25, "CONTRATOS DE SERVIÇOS"},
    {26, "PRÉ-EMPENHOS"},
    {27, "DOTAÇÃO UTILIZADA"},
    {28, "EMPENHOS EMITIDOS"},
    {29, "EMPENHOS LIQUIDADOS"},
    {30, "TRANSFERÊNCIAS CONCEDIDAS"},
    {31, "TRANSFERÊNCIAS AO RPPS"},
    {33, "CRONOGRAMA DE REPASSES"},
    {34, "CRONOGRAMA DE REPASSES AO RPPS"},
    {35, "ANTECIPAÇÃO DE RECEITA"},
    {36, "CONTRAPARTIDAS DE VARIAÇÕES"},
};

// The account of a type (nature D) and its counterpart (nature C). Type 23 takes the second account
// of its level: the first is the registers demo's account of the contracts.
std::string contaDoNivel(const char* classe, int tipo)
{
    return classe + std::to_string(tipo) + (tipo == 23 ? "20100" : "10100");
}
std::string contaDoTipo(int tipo) { return contaDoNivel("71", tipo); }
std::string contrapartidaDoTipo(int tipo) { return contaDoNivel("81", tipo); }

// The details of a type's posting as the diary keeps them.
std::map<std::string, Value> detalhes(int tipo, int exercicio)
{
    const Value ano = std::to_string(exercicio);
    const Value fonte = std::string("001");
    const Value data = Date(exercicio, 3, 10);
    const std::map<std::string, Value> convenio = {{"NUMCONV", std::to_string(tipo)},
                                                   {"ANO_CONV", ano},
                                                   {"FORN_TIPO", std::string("1")},
                                                   {"FORN_IDENT", std::string("46351026000185")},
                                                   {"FONGRUPO", fonte},
                                                   {"VINGRUPO", std::string("110")},
                                                   {"VINCODIGO_DET", std::string("0000")},
                                                   {"DATA_XML", data}};
    const std::map<std::string, Value> dotacao = {{"CODLO", std::string("020201")},
                                                  {"CDFUNCAO", std::string("04")},
                                                  {"CDSUBFUNCAO", std::string("122")},
                                                  {"CDPROGRAMA", std::string("0001")},
                                                  {"CDPROJATIV", std::string("2001")},
                                                  {"CDCATEC", std::string("3.3.90.30.00")},
                                                  {"FONGRUPO", fonte},
                                                  {"VINGRUPO", std::string("110")},
                                                  {"VINCODIGO_DET", std::string("0000")}};
    switch (tipo) {
    case 22:
    case 23:
    case 24:
        return convenio;
    case 25:
        return {{"NUMCONTRATO", std::string("12")},
                {"ANO_CONTRATO", std::string("2021")},
                {"FORN_TIPO", std::string("1")},
                {"FORN_IDENT", std::string("46351026000185")}};
    case 26: {
        auto d = dotacao;
        d["PROCESSO"] = std::string("15/2022");
        d["DATA_XML"] = data;
        return d;
    }
    case 27:
        return dotacao;
    case 28:
    case 29:
        return {{"CODLO", std::string("020201")}, {"NDOC", std::string("101")}, {"ANO_DOC", ano}, {"DATA_XML", data}};
    case 30:
        return {{"ORGAORECEBEDOR", std::int64_t{6293}},
                {"BALCOC", contrapartidaDoTipo(tipo)},
                {"DATA_XML", data},
                {"NATCONTRAPARTIDA", std::string("C")}};
    case 31:
        return {{"CDFUNCAO", std::string("09")},
                {"CDSUBFUNCAO", std::string("272")},
                {"CDPROGRAMA", std::string("0010")},
                {"CDPROJATIV", std::string("2010")},
                {"FONGRUPO", fonte},
                {"VINGRUPO", std::string("110")},
                {"VINCODIGO_DET", std::string("0000")}};
    case 33:
        return {
            {"ORGAOCONCESSOR", std::int64_t{6291}}, {"ORGAORECEBEDOR", std::int64_t{6293}}, {"FONGRUPO", fonte},
            {"VINGRUPO", std::string("110")},       {"VINCODIGO_DET", std::string("0000")}, {"MES", std::string("04")}};
    case 34:
        return {{"ORGAOCONCESSOR", std::int64_t{6291}},
                {"ORGAORECEBEDOR", std::int64_t{6293}},
                {"FONGRUPO", fonte},
                {"MES", std::string("04")},
                {"ANO_DOC", ano},
                {"CODCONTRIBUICAO", std::string("01")}};
    case 35:
        return {{"NUMCONTRATO", std::string("3")},
                {"ANO_CONTRATO", ano},
                {"FORN_TIPO", std::string("1")},
                {"FORN_IDENT", std::string("00360305000104")},
                {"DATA_XML", data},
                {"FONGRUPO", fonte},
                {"VINGRUPO", std::string("110")},
                {"VINCODIGO_DET", std::string("0000")}};
    default:
        return {{"BALCOC", contrapartidaDoTipo(tipo)}, {"DATA_XML", data}, {"NATCONTRAPARTIDA", std::string("C")}};
    }
}

void conta(db::Connection& c, const std::string& balco, const std::string& titulo, const char* natureza,
           const std::string& especific)
{
    c.execute("INSERT INTO CONPLA_TCE (PK_CONPLA_TCE, BALCO, TITCO, D_C, ESPECIFIC, TIPO, INVERTE_SALDO) "
              "SELECT -1, CAST(:BALCO AS VARCHAR(21)), CAST(:TITCO AS VARCHAR(90)), CAST(:DC AS CHAR(1)), "
              "CAST(:ESPECIFIC AS VARCHAR(50)), 'A', 'N' FROM RDB$DATABASE WHERE NOT EXISTS "
              "(SELECT 1 FROM CONPLA_TCE WHERE BALCO = :BALCO)",
              Params{{"BALCO", balco}, {"TITCO", titulo}, {"DC", std::string(natureza)}, {"ESPECIFIC", especific}});
}

void lanca(db::Connection& c, const Date& data, const std::string& balco, const Value& debito, const Value& credito,
           const std::map<std::string, Value>& detalhe)
{
    std::string colunas = "SEQUENCIA, UG, IE, EVENTO, GRUPO, DATAE, BALCO, DEBIT, CREDI, DISCRI";
    std::string valores = "-1, 1, 4, '1.01.01', '1', :DATAE, :BALCO, :DEBIT, :CREDI, :DISCRI";
    Params p{{"DATAE", data},
             {"BALCO", balco},
             {"DEBIT", debito},
             {"CREDI", credito},
             {"DISCRI", std::string("LANÇAMENTO DE ROTINA DO MÊS")}};
    for (const auto& [coluna, valor] : detalhe) {
        colunas += ", " + coluna;
        valores += ", :" + coluna;
        p.set(coluna, valor);
    }
    c.execute("INSERT INTO CONDIA_TCE (" + colunas + ") VALUES (" + valores + ")", p);
}

}  // namespace

void PreencheContasCorrentes22a36(db::Connection& conexao, int exercicio)
{
    {
        db::TransactionScope transacao(conexao);
        for (const TipoDemo& t : Tipos) {
            const std::string marcador = "(" + std::to_string(t.tipo) + ")";
            conta(conexao, contaDoTipo(t.tipo), t.titulo, "D", marcador);
            conta(conexao, contrapartidaDoTipo(t.tipo), std::string("EXECUÇÃO DE ") + t.titulo, "C", "");
            for (const auto& [mes, valor] : {std::pair{3, "1000.00"}, std::pair{4, "250.00"}}) {
                const Date data(exercicio, mes, mes == 3 ? 10 : 12);
                const Value quantia = Decimal::parse(valor);
                lanca(conexao, data, contaDoTipo(t.tipo), quantia, Decimal(), detalhes(t.tipo, exercicio));
                lanca(conexao, data, contrapartidaDoTipo(t.tipo), Decimal(), quantia, {});
            }
        }
        conexao.execute("UPDATE TABEMPRESA SET TRAVA = :TRAVA WHERE EMPRESA = 1 AND TRAVA IS NULL",
                        Params{{"TRAVA", Date(exercicio, 4, 30)}});
        transacao.commit();
    }
    completaPlanoDoBalancete(conexao);
}

}  // namespace audesp::demo
