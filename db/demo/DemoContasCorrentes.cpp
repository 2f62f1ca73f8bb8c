/*
 * Adds January to April postings with funding source and granting body to the diary. It first
 * makes sure that the funding sources and the transfers account exist, then writes three balanced
 * debit and credit pairs a month. Last it sets the lock date and the previous year's closing
 * record of each entity in TABEMPRESA, so that table must be filled before. The sources and the
 * account are inserted only when absent, but the postings are added at each call.
 */
#include "DemoContasCorrentes.h"

#include <string>

#include "common/DataHora.h"
#include "common/Decimal.h"

using audesp::Date;
using audesp::Decimal;
using audesp::db::Connection;
using audesp::db::Params;
using audesp::db::Value;

namespace {

struct Fonte {
    const char* codigo;
    const char* descricao;
};

// One posting of the diary with its funding source, resource link and granting body.
struct Lancamento {
    int mes;
    int dia;
    const char* conta;
    // True puts valor in DEBIT and zero in CREDI, false the reverse.
    bool debito;
    const char* valor;
    int ug;
    std::int64_t orgaoConcessor;  // 0: none
    const char* historico;
};

const Fonte Fontes[] = {
    {"001", "TESOURO"},
    {"002", "TRANSFERÊNCIAS E CONVÊNIOS ESTADUAIS - VINCULADOS"},
    {"005", "TRANSFERÊNCIAS E CONVÊNIOS FEDERAIS - VINCULADOS"},
};

constexpr const char* Caixa = "111110100";
constexpr const char* Bancos = "111110200";
// Must keep its leading 4, which lancamentos tests to fill NATCONTRAPARTIDA.
constexpr const char* TransferenciasRecebidas = "451120100";

void lancamentos(Connection& c, int exercicio)
{
    // The last month matches the TRAVA date of 30 April set in PreencheContasCorrentes; change
    // both together.
    for (int mes = 1; mes <= 4; ++mes) {
        // Both rows of a pair share day, entity and amount, and only the transfers row names a
        // granting body: 6291 in the books of entity 2, 6292 in those of entity 1.
        const Lancamento doMes[] = {
            {mes, 10, Bancos, true, "15000.00", 2, 0, "DUODÉCIMO RECEBIDO DA PREFEITURA"},
            {mes, 10, TransferenciasRecebidas, false, "15000.00", 2, 6291, "DUODÉCIMO RECEBIDO DA PREFEITURA"},
            {mes, 28, Bancos, true, "1200.00", 1, 0, "DEVOLUÇÃO DE DUODÉCIMO PELA CÂMARA"},
            {mes, 28, TransferenciasRecebidas, false, "1200.00", 1, 6292, "DEVOLUÇÃO DE DUODÉCIMO PELA CÂMARA"},
            {mes, 5, Caixa, true, "500.00", 1, 0, "SUPRIMENTO DO FUNDO DE CAIXA"},
            {mes, 5, Bancos, false, "500.00", 1, 0, "SUPRIMENTO DO FUNDO DE CAIXA"},
        };
        for (const Lancamento& l : doMes) {
            const Value valor = Decimal::parse(l.valor);
            // Accounts of class 4 get NATCONTRAPARTIDA D, the others NULL: 451120100 has it,
            // 111110200 does not.
            const bool resultado = l.conta[0] == '4';
            c.execute(
                "INSERT INTO CONDIA_TCE (SEQUENCIA, UG, IE, EVENTO, GRUPO, DATAE, BALCO, DEBIT, CREDI, VINGRUPO, "
                "VINCODIGO, VINCODIGO_DET, FONGRUPO, ORGAOCONCESSOR, NATCONTRAPARTIDA, MES, DISCRI) VALUES (-1, :UG, "
                "5, '1.2.01', '1', :DATAE, :BALCO, :DEBIT, :CREDI, '110', '000', '0000', '001', :ORGAO, :NAT, "
                ":MES, :DISCRI)",
                Params{{"UG", std::int64_t{l.ug}},
                       {"DATAE", Date(exercicio, l.mes, l.dia)},
                       {"BALCO", std::string(l.conta)},
                       {"DEBIT", l.debito ? valor : Value{Decimal()}},
                       {"CREDI", l.debito ? Value{Decimal()} : valor},
                       {"ORGAO", l.orgaoConcessor ? Value{l.orgaoConcessor} : Value{}},
                       {"NAT", resultado ? Value{std::string("D")} : Value{}},
                       {"MES", (l.mes < 10 ? "0" : "") + std::to_string(l.mes)},
                       {"DISCRI", std::string(l.historico)}});
        }
    }
}

}  // namespace

void PreencheContasCorrentes(Connection& c, int exercicio)
{
    // Firebird cannot infer the type of a bare parameter in a select list, hence the casts;
    // RDB$DATABASE has one row, so each statement inserts one row or none.
    for (const Fonte& f : Fontes)
        c.execute(
            "INSERT INTO FONGRUPO (FONGRUPO, FONGRUPODESC) SELECT CAST(:F AS VARCHAR(3)), CAST(:D AS VARCHAR(150)) "
            "FROM RDB$DATABASE WHERE NOT EXISTS (SELECT 1 FROM FONGRUPO WHERE FONGRUPO = :F)",
            Params{{"F", std::string(f.codigo)}, {"D", std::string(f.descricao)}});
    c.execute("INSERT INTO CONPLA_TCE (PK_CONPLA_TCE, BALCO, TITCO, D_C, ESPECIFIC, TIPO, INVERTE_SALDO) SELECT -1, "
              "CAST(:BALCO AS VARCHAR(21)), 'TRANSFERÊNCIAS FINANCEIRAS RECEBIDAS - INTRA OFSS', 'C', '(32)', 'A', 'N' "
              "FROM RDB$DATABASE WHERE NOT EXISTS (SELECT 1 FROM CONPLA_TCE WHERE BALCO = :BALCO)",
              Params{{"BALCO", std::string(TransferenciasRecebidas)}});
    lancamentos(c, exercicio);
    // The routine entries reach the end of April for every entity.
    c.execute("UPDATE TABEMPRESA SET TRAVA = :TRAVA", Params{{"TRAVA", Date(exercicio, 4, 30)}});
    // The previous exercise's final closing of each entity was loaded into the current accounts.
    c.execute("INSERT INTO DESCRITOR (PK_DESCRITOR, ENTIDADE_KOVA, MES, EXERC, TIPO, ARMAZENADO) SELECT -1, EMPRESA, "
              "'14', :ANTERIOR, 'CORRENTE', 'S' FROM TABEMPRESA",
              Params{{"ANTERIOR", std::to_string(exercicio - 1)}});
}
