/*
 * Fills the demo database through plain SQL in three steps: budget structure, court chart of
 * accounts, then diary. Constant tables hold the data, and each step loops over its table and
 * turns a row into one or more inserts. Shared reference rows go through insereSeFaltar, which
 * leaves an existing key alone, while budget, diary and log rows are inserted directly. The steps
 * share no state but the connection; the diary refers by code to the accounts and the resource
 * link that the earlier steps add.
 */
#include "DemoMensal.h"

#include <string>

#include "common/DataHora.h"

using audesp::Date;
using audesp::db::Connection;
using audesp::db::Params;
using audesp::db::Value;

namespace {

// The pair poder and orgao is the key that decides whether the row is already there.
struct Orgao {
    const char* poder;
    const char* orgao;
    const char* nome;
    int codAudesp;
};

// codlo joins poder, orgao and the unit in three digits: 01, 02 and 01 give 0102001. The court
// code extends that of the organ, so 10102 becomes 1010201.
struct Unidade {
    const char* poder;
    const char* orgao;
    const char* unidade;
    const char* codlo;
    const char* nome;
    int codAudesp;
};

// balco alone is the key; natureza goes to the column D_C as D or C.
struct Conta {
    const char* balco;
    const char* titulo;
    const char* natureza;
    const char* especific;
    const char* tipo;
};

// One diary entry pair: the debited and the credited account of an amount.
struct Lancamento {
    // Values 1 and 2 mark opening entries and select their description in lanca.
    int ie;
    int mes;
    int dia;
    const char* debito;
    const char* credito;
    // Kept as text so that Decimal parses the exact cents, with no binary floating point in
    // between.
    const char* valor;
    int ug;
};

const Orgao Orgaos[] = {
    {"01", "01", "GABINETE DO PREFEITO", 10101},
    {"01", "02", "SECRETARIA MUNICIPAL DE SAÚDE", 10102},
    {"02", "01", "CÂMARA MUNICIPAL", 10201},
};

// Unit 00 stands for the organ itself: it repeats the organ's name, has court code 0 and gets no
// budget line.
const Unidade Unidades[] = {
    {"01", "01", "00", "0101000", "GABINETE DO PREFEITO", 0},
    {"01", "01", "01", "0101001", "GABINETE - ADMINISTRAÇÃO", 1010101},
    {"01", "02", "00", "0102000", "SECRETARIA MUNICIPAL DE SAÚDE", 0},
    {"01", "02", "01", "0102001", "FUNDO MUNICIPAL DE SAÚDE", 1010201},
    {"02", "01", "00", "0201000", "CÂMARA MUNICIPAL", 0},
    {"02", "01", "01", "0201001", "SECRETARIA DA CÂMARA", 1020101},
};

// Each account that Lancamentos debits or credits is listed here; a new entry with another account
// needs its row too, as lanca does not check it.
const Conta Contas[] = {
    {"111110100", "CAIXA", "D", "(1)", "A"},
    {"111110200", "BANCOS CONTA MOVIMENTO", "D", "(1)(2)", "A"},
    {"211110100", "PESSOAL A PAGAR", "C", "(3)", "A"},
    {"311110100", "VENCIMENTOS E VANTAGENS FIXAS", "D", "", "A"},
    {"411120100", "IMPOSTOS SOBRE O PATRIMÔNIO", "C", "(36)", "A"},
    {"521110100", "PREVISÃO INICIAL DA RECEITA", "D", "(5)", "A"},
    {"522110100", "DOTAÇÃO INICIAL", "D", "(7)", "A"},
    {"621100000", "RECEITA A REALIZAR", "C", "(5)", "A"},
    {"622110000", "CRÉDITO DISPONÍVEL", "C", "(7)", "A"},
    {"237110100", "SUPERÁVITS OU DÉFICITS ACUMULADOS", "C", "", "A"},
};

// January opens the exercise (IE 1 the balances, IE 2 the budget); every month pays the staff and
// collects the property tax.
const Lancamento Lancamentos[] = {
    {1, 1, 2, "111110200", "237110100", "150000.00", 1}, {2, 1, 2, "521110100", "621100000", "900000.00", 1},
    {2, 1, 2, "522110100", "622110000", "900000.00", 1}, {1, 1, 2, "111110200", "237110100", "20000.00", 2},
    {5, 1, 20, "311110100", "211110100", "48250.35", 1}, {5, 1, 25, "111110200", "411120100", "61320.10", 1},
    {5, 2, 20, "311110100", "211110100", "48250.35", 1}, {5, 2, 25, "111110200", "411120100", "35877.42", 1},
    {5, 3, 20, "311110100", "211110100", "49010.00", 1}, {5, 3, 25, "111110200", "411120100", "22410.95", 1},
    {5, 4, 20, "311110100", "211110100", "49010.00", 1}, {5, 4, 25, "111110200", "411120100", "18705.60", 1},
    {5, 1, 20, "311110100", "211110100", "9800.00", 2},  {5, 2, 20, "311110100", "211110100", "9800.00", 2},
    {5, 3, 20, "311110100", "211110100", "9800.00", 2},  {5, 4, 20, "311110100", "211110100", "9800.00", 2},
};

// Inserts one row unless chave already matches one; a row that is found keeps its old values, even
// if they differ. The four text arguments are joined into the statement as they are, so they must
// be fixed SQL, and data goes through p.
void insereSeFaltar(Connection& c, const std::string& tabela, const std::string& colunas, const std::string& valores,
                    const std::string& chave, const Params& p)
{
    // RDB$DATABASE is Firebird's system table with exactly one row, so the SELECT yields one row
    // or none. Parameters in a select list have no column to take a type from, which is why the
    // callers wrap them in CAST.
    c.execute("INSERT INTO " + tabela + " (" + colunas + ") SELECT " + valores +
                  " FROM RDB$DATABASE WHERE NOT EXISTS "
                  "(SELECT 1 FROM " +
                  tabela + " WHERE " + chave + ")",
              p);
}

void estrutura(Connection& c)
{
    for (const Orgao& o : Orgaos)
        insereSeFaltar(c, "TABORGAO", "PODER, ORGAO, NOME, CODAUDESP",
                       "CAST(:PODER AS CHAR(2)), CAST(:ORGAO AS CHAR(2)), "
                       "CAST(:NOME AS VARCHAR(150)), CAST(:COD AS INTEGER)",
                       "PODER = :PODER AND ORGAO = :ORGAO",
                       Params{{"PODER", std::string(o.poder)},
                              {"ORGAO", std::string(o.orgao)},
                              {"NOME", std::string(o.nome)},
                              {"COD", std::int64_t{o.codAudesp}}});
    for (const Unidade& u : Unidades)
        insereSeFaltar(c, "TABUNIDADE", "PK_TABUNIDADE, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP",
                       "-1, CAST(:PODER AS CHAR(2)), CAST(:ORGAO AS CHAR(2)), CAST(:UNIDADE AS CHAR(2)), "
                       "CAST(:CODLO AS VARCHAR(7)), CAST(:NOME AS VARCHAR(150)), CAST(:COD AS INTEGER)",
                       "PODER = :PODER AND ORGAO = :ORGAO AND UNIDADE = :UNIDADE",
                       Params{{"PODER", std::string(u.poder)},
                              {"ORGAO", std::string(u.orgao)},
                              {"UNIDADE", std::string(u.unidade)},
                              {"CODLO", std::string(u.codlo)},
                              {"NOME", std::string(u.nome)},
                              {"COD", std::int64_t{u.codAudesp}}});
    // The budget of the town hall (health and cabinet) and of the chamber.
    int ficha = 9001;
    // Numbers go only to units that pass the test below: 9001 for the cabinet, 9002 for health and
    // 9003 for the chamber. Reordering Unidades would change them.
    for (const Unidade& u : Unidades) {
        if (std::string(u.unidade) == "00") continue;
        // Power 02, the chamber, is entity 2; the other units belong to the town hall, entity 1.
        const int empresa = std::string(u.poder) == "02" ? 2 : 1;
        // No existence test here, unlike the reference rows: every call issues these inserts
        // again.
        c.execute("INSERT INTO DESORC (PK_DESORC, FICHA, EMPRESA, PODER, ORGAO, UNIDADE, CODLO, DOTAC, VALOR) VALUES "
                  "(-1, :FICHA, :EMPRESA, :PODER, :ORGAO, :UNIDADE, :CODLO, 300000, 300000)",
                  Params{{"FICHA", std::int64_t{ficha++}},
                         {"EMPRESA", std::int64_t{empresa}},
                         {"PODER", std::string(u.poder)},
                         {"ORGAO", std::string(u.orgao)},
                         {"UNIDADE", std::string(u.unidade)},
                         {"CODLO", std::string(u.codlo)}});
    }
    // Group 110 with code 000 is the link that lanca writes as a constant in every diary row.
    insereSeFaltar(c, "VINGRUPO", "VINGRUPO, VINGRUPONOME", "'110', 'GERAL'", "VINGRUPO = '110'", {});
    insereSeFaltar(c, "VINCODIGO", "VINGRUPO, VINCODIGO, VINCODIGONOME, DETALHA_AUDESP",
                   "'110', '000', 'TESOURO - RECURSOS GERAIS', '0000'", "VINGRUPO = '110' AND VINCODIGO = '000'", {});
}

void plano(Connection& c)
{
    for (const Conta& k : Contas)
        insereSeFaltar(c, "CONPLA_TCE", "PK_CONPLA_TCE, BALCO, TITCO, D_C, ESPECIFIC, TIPO, INVERTE_SALDO",
                       "-1, CAST(:BALCO AS VARCHAR(21)), CAST(:TITCO AS VARCHAR(90)), CAST(:DC AS CHAR(1)), "
                       "CAST(:ESPECIFIC AS VARCHAR(50)), CAST(:TIPO AS CHAR(1)), 'N'",
                       "BALCO = :BALCO",
                       Params{{"BALCO", std::string(k.balco)},
                              {"TITCO", std::string(k.titulo)},
                              {"DC", std::string(k.natureza)},
                              {"ESPECIFIC", std::string(k.especific)},
                              {"TIPO", std::string(k.tipo)}});
}

// Writes one side of an entry, so a complete entry takes two calls with opposite debito. For the
// 48250.35 of January 20, account 311110100 gets the amount in DEBIT and nature C, then 211110100
// gets it in CREDI and a null nature. The first digit of conta is read unchecked, so conta must
// not be empty.
void lanca(Connection& c, const Lancamento& l, const std::string& conta, bool debito, int exercicio)
{
    // The accounts of results carry the nature of their counterpart.
    const bool resultado = conta[0] == '3' || conta[0] == '4';
    const Value valor = audesp::Decimal::parse(l.valor);
    // The side that is not used receives a default Decimal instead of null. MES is text with two
    // digits, so month 1 is stored as 01, and must agree with the month in DATAE.
    c.execute("INSERT INTO CONDIA_TCE (SEQUENCIA, UG, IE, DATAE, BALCO, DEBIT, CREDI, VINGRUPO, VINCODIGO, "
              "VINCODIGO_DET, FONGRUPO, NATCONTRAPARTIDA, MES, DISCRI) VALUES (-1, :UG, :IE, :DATAE, :BALCO, :DEBIT, "
              ":CREDI, '110', '000', '0000', '001', :NAT, :MES, :DISCRI)",
              Params{{"UG", std::int64_t{l.ug}},
                     {"IE", std::int64_t{l.ie}},
                     {"DATAE", Date(exercicio, l.mes, l.dia)},
                     {"BALCO", conta},
                     {"DEBIT", debito ? valor : Value{audesp::Decimal()}},
                     {"CREDI", debito ? Value{audesp::Decimal()} : valor},
                     {"NAT", resultado ? Value{std::string(debito ? "C" : "D")} : Value{}},
                     {"MES", (l.mes < 10 ? "0" : "") + std::to_string(l.mes)},
                     {"DISCRI", std::string(l.ie <= 2 ? "ABERTURA DO EXERCÍCIO" : "LANÇAMENTO DE ROTINA DO MÊS")}});
}

void diario(Connection& c, int exercicio)
{
    // Both sides take the same amount, date and unit from one table row, which keeps debits equal
    // to credits; the 16 entries become 32 rows.
    for (const Lancamento& l : Lancamentos) {
        lanca(c, l, l.debito, true, exercicio);
        lanca(c, l, l.credito, false, exercicio);
    }
    // The range matches the months used in Lancamentos; entries for a fifth month would need the
    // loop extended to get their log row.
    for (int mes = 1; mes <= 4; ++mes)
        c.execute("INSERT INTO PCASP_LOG (PK_PCASP_LOG, SEQ, REF, TIPO_LANC, VRS_EVENTO, VRS_EXE, USUARIO) VALUES "
                  "(-1, 0, :REF, 'ROTINA', 2600, '9.25.1600.1', 'DEMO')",
                  Params{{"REF", (mes < 10 ? "0" : "") + std::to_string(mes)}});
    // The date falls between the last March entry and the first of April, leaving April open. An
    // UPDATE creates nothing, so the row of entity 1 must exist beforehand.
    c.execute("UPDATE TABEMPRESA SET TRAVADIARIO = :TRAVA WHERE EMPRESA = 1",
              Params{{"TRAVA", Date(exercicio, 3, 31)}});
}

}  // namespace

// Runs the steps in order and issues no commit of its own. An exception from one step leaves the
// following ones undone.
void PreencheMovimentoMensal(Connection& conexao, int exercicio)
{
    estrutura(conexao);
    plano(conexao);
    diario(conexao, exercicio);
}
