#include "DemoCC10a21.h"

#include <cstdint>
#include <string>

#include "DemoContaContabil.h"
#include "common/DataHora.h"
#include "common/Decimal.h"

namespace audesp::demo {

namespace {

using db::Params;
using db::Value;

struct Conta {
    const char* balco;
    const char* titulo;
    const char* natureza;
    const char* especific;  // empty: an account of no current-account type
};

const Conta Contas[] = {
    {"622130110", "CRÉDITO EMPENHADO A LIQUIDAR - REFORÇOS", "C", "(10)"},
    {"622130120", "CRÉDITO EMPENHADO A LIQUIDAR - ANULAÇÕES", "C", "(11)"},
    // Not 821110100: that is the trial-balance demo's resources available by destination.
    {"821210100", "CRONOGRAMA DE DESEMBOLSO A EXECUTAR", "C", "(12)"},
    {"631100000", "RP NÃO PROCESSADOS A LIQUIDAR - VENCIMENTOS", "C", "(14)"},
    {"531100000", "RP NÃO PROCESSADOS INSCRITOS", "D", "(15)"},
    {"632200000", "RP PROCESSADOS PAGOS", "C", "(16)"},
    {"631900000", "RP NÃO PROCESSADOS CANCELADOS", "C", "(17)"},
    {"621200000", "RECEITA REALIZADA", "C", "(18)"},
    {"113110100", "ADIANTAMENTOS CONCEDIDOS A SERVIDORES", "D", "(19)"},
    {"113110200", "ADIANTAMENTOS UTILIZADOS POR SERVIDORES", "D", "(20)"},
    {"113110300", "ADIANTAMENTOS DEVOLVIDOS POR SERVIDORES", "D", "(21)"},
    {"522990100", "CONTROLE DA EXECUÇÃO DA DESPESA - CONTRAPARTIDA", "D", ""},
    {"521990100", "CONTROLE DA EXECUÇÃO DA RECEITA - CONTRAPARTIDA", "D", ""},
    {"631990100", "RP NÃO PROCESSADOS A EXECUTAR - CONTRAPARTIDA", "C", ""},
    {"721990100", "CONTROLE DA PROGRAMAÇÃO FINANCEIRA - CONTRAPARTIDA", "D", ""},
    {"218910100", "VALORES RESTITUÍVEIS - ADIANTAMENTOS", "C", ""},
};

// One entry of a month: the debited and the credited account of an amount; the amount grows by ten
// each month so that the months differ.
struct Lancamento {
    int dia;
    const char* debito;
    const char* credito;
    const char* valor;
    const char* empenho;
    const char* historico;
};

const Lancamento Lancamentos[] = {
    {4, "522990100", "622130110", "1500.00", "101", "REFORÇO DO EMPENHO DE MATERIAL DE CONSUMO"},
    {6, "522990100", "622130120", "300.00", "102", "ANULAÇÃO PARCIAL DO EMPENHO DE SERVIÇOS"},
    {8, "721990100", "821210100", "42000.00", "103", "CRONOGRAMA DE DESEMBOLSO DO MÊS"},
    {10, "522990100", "631100000", "820.00", "104", "VENCIMENTO DE RESTOS A PAGAR NÃO PROCESSADOS"},
    {12, "531100000", "631990100", "2400.00", "105", "INSCRIÇÃO DE RESTOS A PAGAR NÃO PROCESSADOS"},
    {14, "522990100", "632200000", "1100.00", "106", "PAGAMENTO DE RESTOS A PAGAR PROCESSADOS"},
    {16, "522990100", "631900000", "150.00", "107", "CANCELAMENTO DE RESTOS A PAGAR NÃO PROCESSADOS"},
    {18, "521990100", "621200000", "3250.00", "108", "ARRECADAÇÃO DO IPTU DO DIA"},
    {20, "113110100", "218910100", "600.00", "109", "ADIANTAMENTO CONCEDIDO A SERVIDOR"},
    {24, "113110200", "218910100", "540.00", "109", "PRESTAÇÃO DE CONTAS DO ADIANTAMENTO"},
    {27, "113110300", "218910100", "60.00", "109", "DEVOLUÇÃO DO SALDO DO ADIANTAMENTO"},
};

constexpr const char* Receita = "1112500100";
constexpr const char* ContaDaArrecadacao = "621200000";

Decimal valorDoMes(const Lancamento& l, int mes) { return Decimal::parse(l.valor) + Decimal((mes - 1) * 10); }

void plano(db::Connection& c)
{
    for (const Conta& k : Contas)
        c.execute(
            "INSERT INTO CONPLA_TCE (PK_CONPLA_TCE, BALCO, TITCO, D_C, ESPECIFIC, TIPO, INVERTE_SALDO) SELECT -1, "
            "CAST(:BALCO AS VARCHAR(21)), CAST(:TITCO AS VARCHAR(90)), CAST(:DC AS CHAR(1)), "
            "CAST(:ESPECIFIC AS VARCHAR(50)), 'A', 'N' FROM RDB$DATABASE WHERE NOT EXISTS "
            "(SELECT 1 FROM CONPLA_TCE WHERE BALCO = :BALCO)",
            Params{{"BALCO", std::string(k.balco)},
                   {"TITCO", std::string(k.titulo)},
                   {"DC", std::string(k.natureza)},
                   {"ESPECIFIC", std::string(k.especific)}});
    c.execute(
        "INSERT INTO FONGRUPO (FONGRUPO, FONGRUPODESC) SELECT '001', 'TESOURO' FROM RDB$DATABASE WHERE NOT EXISTS "
        "(SELECT 1 FROM FONGRUPO WHERE FONGRUPO = '001')");
}

// Both sides of an entry carry the details: the commitment of the town hall's cabinet (location
// 020101), the employee who takes the advance, the schedule's expense group and month, the revenue
// code and the resource link.
void lanca(db::Connection& c, const Lancamento& l, int mes, int exercicio)
{
    const Date dia(exercicio, mes, l.dia);
    const std::string mm = (mes < 10 ? "0" : "") + std::to_string(mes);
    const Value valor = valorDoMes(l, mes);
    for (const bool debito : {true, false})
        c.execute(
            "INSERT INTO CONDIA_TCE (SEQUENCIA, UG, IE, EVENTO, GRUPO, DISCRI, DATAE, BALCO, DEBIT, CREDI, NDOC, "
            "ANO_DOC, DATA_XML, CODLO, FORN_TIPO, FORN_IDENT, AD_PERIODO, FONGRUPO, VINGRUPO, VINCODIGO, "
            "VINCODIGO_DET, GRUPO_DES, MES, CODRE) VALUES (-1, 1, 4, '1.3.01', '1', :DISCRI, :DIA, :BALCO, "
            ":DEBIT, :CREDI, :NDOC, :ANO, :DIA, '020101', '02', '52998224725', '30', '001', '110', '000', '0000', "
            "'3', :MES, :CODRE)",
            Params{{"DISCRI", std::string(l.historico)},
                   {"DIA", dia},
                   {"BALCO", std::string(debito ? l.debito : l.credito)},
                   {"DEBIT", debito ? valor : Value{Decimal()}},
                   {"CREDI", debito ? Value{Decimal()} : valor},
                   {"NDOC", std::string(l.empenho)},
                   {"ANO", std::to_string(exercicio)},
                   {"MES", mm},
                   {"CODRE", std::string(Receita)}});
}

// The revenue module's collections of the property tax, the same amounts as the diary's.
void arrecadacoes(db::Connection& c, const Lancamento& l, int exercicio)
{
    c.execute("INSERT INTO RECDIS (PK_RECDIS, FICHA, EMPRESA, EXTRA, CODRE) VALUES (-1, 1801, 1, 'N', :CODRE)",
              Params{{"CODRE", std::string(Receita)}});
    for (int mes = 1; mes <= 4; ++mes)
        c.execute("INSERT INTO RECEIT (NLANC, FICHA, DTLAN, VAREC) VALUES (:NLANC, 1801, :DIA, :VALOR)",
                  Params{{"NLANC", std::int64_t{18000 + mes}},
                         {"DIA", Date(exercicio, mes, l.dia)},
                         {"VALOR", valorDoMes(l, mes)}});
}

}  // namespace

void PreencheContasCorrentes10a21(db::Connection& conexao, int exercicio)
{
    plano(conexao);
    for (int mes = 1; mes <= 4; ++mes)
        for (const Lancamento& l : Lancamentos) lanca(conexao, l, mes, exercicio);
    for (const Lancamento& l : Lancamentos)
        if (std::string(l.credito) == ContaDaArrecadacao) arrecadacoes(conexao, l, exercicio);
    conexao.execute("UPDATE TABEMPRESA SET TRAVA = :TRAVA WHERE EMPRESA = 1 AND (TRAVA IS NULL OR TRAVA < :TRAVA)",
                    Params{{"TRAVA", Date(exercicio, 4, 30)}});
    completaPlanoDoBalancete(conexao);
}

void PreenchePlanoContasCorrentes10a21(db::Connection& plano, int exercicio)
{
    plano.execute("INSERT INTO TABRECEITA (CODRE, NOMRE, TIPO, UF, ANO, UTILIZA) VALUES (:CODRE, "
                  "'IMPOSTO SOBRE A PROPRIEDADE PREDIAL E TERRITORIAL URBANA - PRINCIPAL', 'A', 'SP', :ANO, 'S')",
                  Params{{"CODRE", std::string(Receita)}, {"ANO", std::to_string(exercicio)}});
}

}  // namespace audesp::demo
