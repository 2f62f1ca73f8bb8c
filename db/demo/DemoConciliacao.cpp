/*
 * Fills the bank tables from two constant tables, one of accounts and one of movements.
 * PreencheConciliacao inserts the accounts, then a supplier, a payment order and a transfer, and
 * last the movements, which refer to these by number. A movement yields one book entry in ORDCAI
 * and one statement line in EXTRATO_BANCARIO, each carrying the other's date, so a pair with dates
 * in different months is pending at the end of the earlier month.
 */
#include "DemoConciliacao.h"

#include <string>

#include "common/DataHora.h"
#include "common/Decimal.h"

namespace audesp::demo {

namespace {

using db::Params;
using db::Value;

struct ContaBancaria {
    const char* conta;
    const char* contac;
    const char* nome;
    const char* banco;
    const char* agencia;
    const char* agenciaXml;
    const char* dvAgenciaXml;
    const char* contaXml;
    const char* dvContaXml;
};

// A book movement and its bank statement line: the bank cleared the entry on the statement's day, and
// the statement line was booked on the entry's day. Days count from 1 January (32 is 1 February).
struct Movimento {
    const char* conta;
    int dia;         // the day of the book entry
    int diaExtrato;  // the day of the statement line
    // Both sides are given in each row, with "0" for the side that does not move.
    const char* credito;
    const char* debito;
    const char* extratoCredito;  // the statement's amount, when it differs from the book's
    const char* extratoDebito;
    const char* nome;
    const char* cheque;
    // Zero is stored as NULL; any other number must match the ORDPAG or TRANSFERENCIA row inserted
    // before the movements.
    int ordpg;
    int ntransf;
};

const ContaBancaria Contas[] = {
    {"2001", "1.1.1.1.1.02.001", "BANCO DO BRASIL S.A. - CONTA MOVIMENTO", "001", "0123-4", "00123", "4", "12345", "6"},
    {"2002", "1.1.1.1.1.02.002", "CAIXA ECONÔMICA FEDERAL - FUNDEB", "104", "4567-8", "04567", "8", "987654", "3"},
};

const Movimento Movimentos[] = {
    {"2001", 3, 3, "150000.00", "0", nullptr, nullptr, "SALDO TRANSFERIDO DO EXERCÍCIO ANTERIOR", "000001", 0, 0},
    {"2001", 20, 33, "0", "9800.00", nullptr, nullptr, "PAGAMENTO DE PESSOAL", "000123", 1, 0},
    {"2001", 31, 31, "0", "1000.00", nullptr, nullptr, "TRANSFERÊNCIA PARA A CONTA FUNDEB", nullptr, 0, 1},
    {"2001", 34, 31, "0", "25.50", nullptr, nullptr, "TARIFA BANCÁRIA", nullptr, 0, 0},
    {"2001", 46, 46, "5000.00", "0", nullptr, nullptr, "ARRECADAÇÃO DE IPTU", nullptr, 0, 0},
    {"2001", 59, 59, "0", "12.34", "0", "12.35", "TARIFA BANCÁRIA", nullptr, 0, 0},
    {"2002", 31, 32, "1000.00", "0", nullptr, nullptr, "TRANSFERÊNCIA RECEBIDA DA CONTA MOVIMENTO", nullptr, 0, 1},
    {"2002", 32, 31, "3.20", "0", nullptr, nullptr, "RENDIMENTO DE APLICAÇÃO", nullptr, 0, 0},
};

Value texto(const char* t) { return t ? Value{std::string(t)} : Value{}; }
Value inteiro(int n) { return n ? Value{std::int64_t{n}} : Value{}; }
Value valor(const char* v) { return Value{Decimal::parse(v)}; }

// RDB$DATABASE has a single row, so the SELECT gives one row to insert, or none when the key is
// already there. The texts become part of the SQL as they stand; p alone is bound.
void insereSeFaltar(db::Connection& c, const std::string& tabela, const std::string& colunas,
                    const std::string& valores, const std::string& chave, const Params& p)
{
    c.execute("INSERT INTO " + tabela + " (" + colunas + ") SELECT " + valores +
                  " FROM RDB$DATABASE WHERE NOT EXISTS (SELECT 1 FROM " + tabela + " WHERE " + chave + ")",
              p);
}

}  // namespace

void PreencheConciliacao(db::Connection& c, int exercicio)
{
    const Date inicio(exercicio, 1, 1);
    // Day 1 is 1 January itself, hence n - 1: day 34 is 3 February.
    const auto dia = [&](int n) { return inicio.addDays(n - 1); };

    // The accounts open with zero credit and debit; the balance brought forward comes in as the
    // first movement of 2001.
    for (const ContaBancaria& k : Contas)
        c.execute(
            "INSERT INTO DESCON (CONTA, CONTAC, NOME_COMPLETO, BANCO, AGENCIA, AGENCIA_XML, DVAGENCIA_XML, CONTA_XML, "
            "DV_CONTA_XML, BALCO, BALCO_TCE, DTLAN, EMPRESA, CREDI, DEBIT) VALUES (:CONTA, :CONTAC, :NOME, :BANCO, "
            ":AGENCIA, :AGENCIA_XML, :DVAGENCIA_XML, :CONTA_XML, :DV_CONTA_XML, '111110200', '111110200', :DTLAN, "
            "1, 0, 0)",
            Params{{"CONTA", texto(k.conta)},
                   {"CONTAC", texto(k.contac)},
                   {"NOME", texto(k.nome)},
                   {"BANCO", texto(k.banco)},
                   {"AGENCIA", texto(k.agencia)},
                   {"AGENCIA_XML", texto(k.agenciaXml)},
                   {"DVAGENCIA_XML", texto(k.dvAgenciaXml)},
                   {"CONTA_XML", texto(k.contaXml)},
                   {"DV_CONTA_XML", texto(k.dvContaXml)},
                   {"DTLAN", inicio}});

    // The supplier may already exist, and its row is then kept unchanged. It comes before the
    // payment order that names it.
    insereSeFaltar(c, "DESFOR", "CODIF, NOME, INSMF", "9101, 'SERVIDORES MUNICIPAIS - FOLHA', '12.345.678/0001-95'",
                   "CODIF = 9101", {});
    c.execute("INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, CODIF) VALUES (1, 101, 9101)");
    // Both halves of the 1000.00 transfer, the debit in 2001 and the credit in 2002, carry this
    // number.
    c.execute("INSERT INTO TRANSFERENCIA (NTRANSF, CONTAORIGEM, CONTADESTINO) VALUES (1, '2001', '2002')");

    for (const Movimento& m : Movimentos) {
        // The payroll payment is booked here on 20 January with 2 February as its clearing date;
        // its statement line below has the same two dates the other way round.
        c.execute("INSERT INTO ORDCAI (PK_ORDCAI, CONTA, DTLAN, CREDI, DEBIT, CHEQN, NOME, ORDPG, NTRANSF, DTCOMPENSA) "
                  "VALUES (-1, :CONTA, :DTLAN, :CREDI, :DEBIT, :CHEQN, :NOME, :ORDPG, :NTRANSF, :DTCOMPENSA)",
                  Params{{"CONTA", texto(m.conta)},
                         {"DTLAN", dia(m.dia)},
                         {"CREDI", valor(m.credito)},
                         {"DEBIT", valor(m.debito)},
                         {"CHEQN", texto(m.cheque)},
                         {"NOME", texto(m.nome)},
                         {"ORDPG", inteiro(m.ordpg)},
                         {"NTRANSF", inteiro(m.ntransf)},
                         {"DTCOMPENSA", dia(m.diaExtrato)}});
        // An override is recognised by not being nullptr, so "0" counts as a given amount: the
        // last fee of 2001 keeps a zero credit and takes 12.35 as its debit.
        c.execute(
            "INSERT INTO EXTRATO_BANCARIO (PK_EXTRATO_BANCARIO, CONTA, DTLAN, DOCUMENTO, HISTORICO, CREDI, DEBIT, "
            "DTCONTABIL) VALUES (-1, :CONTA, :DTLAN, :DOCUMENTO, :HISTORICO, :CREDI, :DEBIT, :DTCONTABIL)",
            Params{{"CONTA", texto(m.conta)},
                   {"DTLAN", dia(m.diaExtrato)},
                   {"DOCUMENTO", texto(m.cheque)},
                   {"HISTORICO", texto(m.nome)},
                   {"CREDI", valor(m.extratoCredito ? m.extratoCredito : m.credito)},
                   {"DEBIT", valor(m.extratoDebito ? m.extratoDebito : m.debito)},
                   {"DTCONTABIL", dia(m.dia)}});
    }
}

}  // namespace audesp::demo
