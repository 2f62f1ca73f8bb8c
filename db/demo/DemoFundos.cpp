/*
 * Inserts the funds first, then the parties of two of them, then the movements of May. The fund
 * insert sends CODFI as 0 and the database assigns the real code, so the later steps look it up by
 * court code through CodigoDoFundo. The static tables hold what differs between rows, while
 * figures shared by all rows stand in the SQL text.
 */
#include "DemoFundos.h"

#include <string>

#include "common/DataHora.h"
#include "common/Decimal.h"

namespace audesp::demo {

namespace {

using db::Params;
using db::Value;

// One row of TABFUNDOINVEST. The cnpj field holds whatever identifies the fund, which for the type
// "S" bond is 760199. The enquadramento goes to RENDAFIXA, and an empty moeda is stored as null.
struct Fundo {
    int empresa;
    int codTce;
    const char* tipo;
    const char* cnpj;
    const char* nome;
    int enquadramento;
    const char* moeda;
    const char* prazoTipo;
    int prazo;
    const char* tipoEnvio;
};

// The court codes must stay unique across entities, because the lookup uses nothing else. Fund
// 3001 gets neither parties nor a movement.
const Fundo Fundos[] = {
    {1, 1001, "C", "07.442.078/0001-05", "BB PREVIDENCIÁRIO RENDA FIXA IMA-B TÍTULOS PÚBLICOS", 302, "", "DIA", 1, "I"},
    {1, 1002, "S", "760199", "NOTA DO TESOURO NACIONAL SÉRIE B 2035", 301, "", "IND", 0, "A"},
    {1, 1003, "C", "19.831.126/0001-36", "FUNDO DE AÇÕES GLOBAIS BDR NÍVEL I", 315, "DÓLAR AMERICANO", "ANO", 1500,
     "I"},
    {3, 3001, "C", "10.740.670/0001-06", "CAIXA FI BRASIL IRF-M 1 TÍTULOS PÚBLICOS RENDA FIXA", 302, "", "DIA", 0, "I"},
};

// The parties of fund 1: group table, row code column, name column, document, name.
struct Parte {
    // The first three fields are spliced into the SQL as identifiers, which cannot be bound as
    // parameters, so they must be exact table and column names. The last two are bound as values.
    const char* tabela;
    const char* codigo;
    const char* nome;
    const char* documento;
    const char* texto;
};

const Parte Partes[] = {
    {"TABFUNDOINVCUSTOD", "CODFICUSTOD", "NOMECUSTODIANTE", "00.000.000/0001-91", "BANCO DO BRASIL S.A."},
    {"TABFUNDOINVCORRET", "CODFICORRET", "NOMECORRETORA", "33.775.974/0001-04", "BB CORRETORA DE VALORES S.A."},
    {"TABFUNDOINVCONSULT", "CODFICONSULT", "NOMECONSULTORIA", "12.345.678/0001-95", "CONSULTORIA PREVIDENCIÁRIA LTDA"},
    {"TABFUNDOINVADMIN", "CODFIADMIN", "NOMEADMINISTRADORA", "30.822.936/0001-69", "BB GESTÃO DE RECURSOS DTVM S.A."},
    {"TABFUNDOINVDISTR", "CODFIDISTR", "NOMEDISTRIBUIDOR", "", "DISTRIBUIDORA SEM DOCUMENTO"},
};

// One movement, joined to its fund by court code. The balance stays text until Decimal::parse, so
// it never passes through binary floating point.
struct Movimento {
    int codTce;
    const char* saldo;
    int cotistas;  // 0: not informed
};

// Fund 1003 has 0 quota holders here, which the insert turns into null instead of storing a zero.
const Movimento Movimentos[] = {
    {1001, "1250340.18", 1520},
    {1002, "800000.00", 1},
    {1003, "150000.00", 0},
};

// The fund code the database gave the fund of that court code.
Value CodigoDoFundo(db::Connection& conexao, int codTce)
{
    // Works only once the fund has been inserted, and filters by neither entity nor year.
    return conexao.scalar("SELECT CODFI FROM TABFUNDOINVEST WHERE COD_TCE = :COD_TCE",
                          Params{{"COD_TCE", std::int64_t{codTce}}});
}

}  // namespace

void PreencheFundos(db::Connection& conexao, int exercicio)
{
    const std::string envio = "05/" + std::to_string(exercicio);
    // The fixed figures agree with one another: 350000.5 quotas at 2.857139 come to about
    // 1000000.08, against the 1000000 applied. The submission month is built as "05/2022" for
    // 2022, the same month as the movements below.
    for (const Fundo& f : Fundos)
        conexao.execute(
            "INSERT INTO TABFUNDOINVEST (CODFI, PK_TABFUNDOINVEST, DB, EMPRESA, COD_TCE, FUNDOTIPO, CNPJ, NOMEFUNDO, "
            "RENDAFIXA, LIMITEPERCCMN, PERCINVESTIDO, PERCAUTORIZADO, PATRIMONIOLIQUIDO, MOEDA, PRAZORESGATETIPO, "
            "PRAZORESGATE, DTAPLICINICIAL, VLRAPLICINICIAL, QTDINICIALCOTAS, VLRINICIALUNITCOTA, QTDCOTISTAS, "
            "MESANOENVIO, TIPOENVIO) VALUES (0, -1, 0, :EMPRESA, :COD_TCE, :TIPO, :CNPJ, :NOME, :RENDAFIXA, "
            "100, 25.5, 30, 5400000000.00, :MOEDA, :PRAZOTIPO, :PRAZO, :APLICACAO, 1000000, 350000.5, 2.857139, "
            "1520, :ENVIO, :TIPOENVIO)",
            Params{{"EMPRESA", std::int64_t{f.empresa}},
                   {"COD_TCE", std::int64_t{f.codTce}},
                   {"TIPO", std::string(f.tipo)},
                   {"CNPJ", std::string(f.cnpj)},
                   {"NOME", std::string(f.nome)},
                   {"RENDAFIXA", std::int64_t{f.enquadramento}},
                   {"MOEDA", *f.moeda ? Value{std::string(f.moeda)} : Value{}},
                   {"PRAZOTIPO", std::string(f.prazoTipo)},
                   {"PRAZO", std::int64_t{f.prazo}},
                   {"APLICACAO", Date(exercicio, 5, 2)},
                   {"ENVIO", envio},
                   {"TIPOENVIO", std::string(f.tipoEnvio)}});
    // The key column is named after the table with the prefix PK_, so that name is built from
    // p.tabela. The row code is 1 for TABFUNDOINVCORRET and 0 for the other four. An empty
    // document becomes null.
    for (const Parte& p : Partes)
        conexao.execute(std::string("INSERT INTO ") + p.tabela + " (" + p.codigo + ", CODFI, PK_" + p.tabela +
                            ", DB, CNPJ, " + p.nome +
                            ", TEMPOATUACAO) VALUES (:CODIGO, :CODFI, -1, 0, :DOC, :NOME, 120)",
                        Params{{"CODIGO", std::int64_t{std::string(p.tabela) == "TABFUNDOINVCORRET" ? 1 : 0}},
                               {"CODFI", CodigoDoFundo(conexao, 1001)},
                               {"DOC", *p.documento ? Value{std::string(p.documento)} : Value{}},
                               {"NOME", std::string(p.texto)}});
    // The manager has its own statement because its table also takes CODTIP and a total, and names
    // its document column CPFCNPJ.
    conexao.execute("INSERT INTO TABFUNDOINVGESTOR (CODFIGESTOR, CODFI, PK_TABFUNDOINVGESTOR, DB, CODTIP, CPFCNPJ, "
                    "NOMEGESTOR, TOTPATRIMGESTOR, TEMPOATUACAO) VALUES (0, :CODFI, -1, 0, '01', '30.822.936/0001-69', "
                    "'BB GESTÃO DE RECURSOS DTVM S.A.', 1500000000000, 240)",
                    Params{{"CODFI", CodigoDoFundo(conexao, 1001)}});
    // The bond gets this custodian as its sole party.
    conexao.execute("INSERT INTO TABFUNDOINVCUSTOD (CODFICUSTOD, CODFI, PK_TABFUNDOINVCUSTOD, DB, CNPJ, "
                    "NOMECUSTODIANTE, TEMPOATUACAO) VALUES (0, :CODFI, -1, 0, '00.000.000/0001-91', 'BANCO DO BRASIL "
                    "S.A.', 120)",
                    Params{{"CODFI", CodigoDoFundo(conexao, 1002)}});
    // The document number joins court code and year, so fund 1001 in 2022 gives "APR 1001/2022".
    // Balance, document number and quota holders vary by fund; the other figures are the same for
    // all three.
    for (const Movimento& m : Movimentos)
        conexao.execute(
            "INSERT INTO TABFUNDOINVESTMOV (CODMOV, CODFI, MES, PERCINVESTIDO, RESGATE, REINVESTIMENTO, "
            "RENDIMENTOPERIODO, RENDIMENTOTOTAL, SALDO, NUMERODOCUMENTOAPR, VALUEATRISK, VOLATILIDADE, "
            "PROVISIONAMENTO, QTDCOTAS, VALORUNITCOTA, QTDCOTISTAS, PATRIMONIOLIQUIDO, FATORELEVANTE) VALUES "
            "(0, :CODFI, '05', 25.5, 0, 0, 9870.12, 0, :SALDO, :APR, 1.85, 2.1, 0, 437620.123456, 2.857139, "
            ":COTISTAS, 5400000000.00, 'SEM FATO RELEVANTE')",
            Params{{"CODFI", CodigoDoFundo(conexao, m.codTce)},
                   {"SALDO", Decimal::parse(m.saldo)},
                   {"APR", "APR " + std::to_string(m.codTce) + "/" + std::to_string(exercicio)},
                   {"COTISTAS", m.cotistas ? Value{std::int64_t{m.cotistas}} : Value{}}});
}

}  // namespace audesp::demo
