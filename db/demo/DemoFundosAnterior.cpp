/*
 * Fills the previous year's database with three funds of entity 1, the parties of two of them and
 * the movements of the last quarter. All keys are chosen here and sent explicitly, so nothing is
 * read back: parties and movements refer to a fund by the codfi in the static tables. Funds go in
 * first, since both later loops refer to them.
 */
#include "DemoFundosAnterior.h"

#include <string>

namespace audesp::demo {
namespace {

using db::Params;
using db::Value;

// The codfi serves as the fund's code and, added to 900000, as its primary key: fund 2 has 900002.
struct FundoAnterior {
    int codfi;
    int codTce;
    const char* cnpj;
    const char* nome;
    int enquadramento;
};

constexpr FundoAnterior Fundos[] = {
    {1, 1001, "13.077.418/0001-49", "BB PREVIDENCIÁRIO RENDA FIXA IMA-B FI", 207},
    {2, 2001, "10.740.670/0001-06", "CAIXA BRASIL IRF-M 1 TÍTULOS PÚBLICOS FI RENDA FIXA", 202},
    {3, 2002, "02.097.252/0001-06", "ITAÚ AÇÕES DIVIDENDOS FI", 218},
};

// The first five fields are names of a table and its columns, spliced into the SQL; the rest are
// bound values. So documento and nome name columns, while cnpj and texto hold what is stored in
// them.
struct ParteAnterior {
    const char* tabela;
    const char* codigo;
    const char* documento;
    const char* nome;
    const char* patrimonio;  // the assets column, empty for none
    int codfi;
    int chave;
    const char* cnpj;
    const char* texto;
};

// The codfi must be one from Fundos. Fund 1 has no parties. The keys carry the fund's number, 9201
// to 9203 for fund 2 and 9301 to 9303 for fund 3, and must not repeat within a table.
constexpr ParteAnterior Partes[] = {
    {"TABFUNDOINVCUSTOD", "CODFICUSTOD", "CNPJ", "NOMECUSTODIANTE", "TOTPATRIMCUSTODIANTE", 2, 9201,
     "00.360.305/0001-04", "CAIXA ECONÔMICA FEDERAL"},
    {"TABFUNDOINVADMIN", "CODFIADMIN", "CNPJ", "NOMEADMINISTRADORA", "TOTPATRIMADMIN", 2, 9202, "00.360.305/0001-04",
     "CAIXA ECONÔMICA FEDERAL"},
    {"TABFUNDOINVGESTOR", "CODFIGESTOR", "CPFCNPJ", "NOMEGESTOR", "TOTPATRIMGESTOR", 2, 9203, "00.360.305/0001-04",
     "CAIXA ECONÔMICA FEDERAL"},
    {"TABFUNDOINVCUSTOD", "CODFICUSTOD", "CNPJ", "NOMECUSTODIANTE", "TOTPATRIMCUSTODIANTE", 3, 9301,
     "60.701.190/0001-04", "ITAÚ UNIBANCO S.A."},
    {"TABFUNDOINVGESTOR", "CODFIGESTOR", "CPFCNPJ", "NOMEGESTOR", "TOTPATRIMGESTOR", 3, 9302, "40.430.971/0001-96",
     "ITAÚ UNIBANCO ASSET MANAGEMENT LTDA."},
    {"TABFUNDOINVDISTR", "CODFIDISTR", "CNPJ", "NOMEDISTRIBUIDOR", "", 3, 9303, "61.194.353/0001-64",
     "ITAÚ CORRETORA DE VALORES S.A."},
};

}  // namespace

void PreencheFundosDoAnoAnterior(db::Connection& anterior, int ano)
{
    // The figures fit exactly: 200000 quotas at 2.5 make the 500000 applied. The submission month
    // matches the application date of 15 March, so 2021 gives "03/2021".
    for (const FundoAnterior& f : Fundos)
        anterior.execute(
            "INSERT INTO TABFUNDOINVEST (CODFI, PK_TABFUNDOINVEST, DB, EMPRESA, COD_TCE, FUNDOTIPO, CNPJ, NOMEFUNDO, "
            "RENDAFIXA, LIMITEPERCCMN, PERCINVESTIDO, PERCAUTORIZADO, PATRIMONIOLIQUIDO, PRAZORESGATETIPO, "
            "PRAZORESGATE, DTAPLICINICIAL, VLRAPLICINICIAL, QTDINICIALCOTAS, VLRINICIALUNITCOTA, QTDCOTISTAS, "
            "MESANOENVIO, TIPOENVIO) VALUES (:CODFI, :PK, 0, 1, :COD_TCE, 'C', :CNPJ, :NOME, :RENDAFIXA, 100, 20, "
            "30, 3200000000.00, 'DIA', 1, :APLICACAO, 500000, 200000, 2.5, 980, :ENVIO, 'I')",
            Params{{"CODFI", std::int64_t{f.codfi}},
                   {"PK", std::int64_t{900000 + f.codfi}},
                   {"COD_TCE", std::int64_t{f.codTce}},
                   {"CNPJ", std::string(f.cnpj)},
                   {"NOME", std::string(f.nome)},
                   {"RENDAFIXA", std::int64_t{f.enquadramento}},
                   {"APLICACAO", Date(ano, 3, 15)},
                   {"ENVIO", "03/" + std::to_string(ano)}});
    // Counts across all the tables, not per table, so the six parties get the codes 1 to 6.
    int codigo = 0;
    for (const ParteAnterior& p : Partes) {
        // The fragment brings its own leading comma, so leaving it empty for a table without that
        // column still gives a valid column list.
        const std::string patrimonio = *p.patrimonio ? std::string(", ") + p.patrimonio : std::string();
        // The column list and the value list are extended under the same conditions and in the
        // same order, or values would land in the wrong columns. TABFUNDOINVGESTOR ends in assets,
        // TEMPOATUACAO and CODTIP; TABFUNDOINVDISTR ends in TEMPOATUACAO right after the name. FK
        // repeats the 900000 + codfi of the fund insert and must change with it.
        anterior.execute(std::string("INSERT INTO ") + p.tabela + " (" + p.codigo + ", CODFI, PK_" + p.tabela +
                             ", DB, FK_TABFUNDOINVEST, " + p.documento + ", " + p.nome + patrimonio + ", TEMPOATUACAO" +
                             (std::string(p.tabela) == "TABFUNDOINVGESTOR" ? ", CODTIP" : "") +
                             ") VALUES (:CODIGO, :CODFI, :PK, 0, :FK, :DOC, :NOME" +
                             (*p.patrimonio ? ", 1000000000" : "") + ", 180" +
                             (std::string(p.tabela) == "TABFUNDOINVGESTOR" ? ", '01'" : "") + ")",
                         Params{{"CODIGO", std::int64_t{++codigo}},
                                {"CODFI", std::int64_t{p.codfi}},
                                {"PK", std::int64_t{p.chave}},
                                {"FK", std::int64_t{900000 + p.codfi}},
                                {"DOC", std::string(p.cnpj)},
                                {"NOME", std::string(p.texto)}});
    }
    // Runs on across funds and months, giving 1 to 9: fund 2 gets 4, 5 and 6 for October to
    // December.
    int codmov = 0;
    // The balance is the 500000 applied plus one month's yield of 4150.75, which makes 504150.75.
    // It is the same in all three months, so the yields do not accumulate.
    for (const FundoAnterior& f : Fundos)
        for (const char* mes : {"10", "11", "12"})
            anterior.execute(
                "INSERT INTO TABFUNDOINVESTMOV (CODMOV, CODFI, MES, PERCINVESTIDO, RESGATE, REINVESTIMENTO, "
                "RENDIMENTOPERIODO, RENDIMENTOTOTAL, SALDO, NUMERODOCUMENTOAPR, VALUEATRISK, VOLATILIDADE, "
                "PROVISIONAMENTO, QTDCOTAS, VALORUNITCOTA, QTDCOTISTAS, PATRIMONIOLIQUIDO) VALUES (:CODMOV, "
                ":CODFI, :MES, 20, 0, 0, 4150.75, 0, 504150.75, :APR, 1.2, 1.9, 0, 200000, 2.52, 980, "
                "3200000000.00)",
                Params{{"CODMOV", std::int64_t{++codmov}},
                       {"CODFI", std::int64_t{f.codfi}},
                       {"MES", std::string(mes)},
                       {"APR", "APR " + std::to_string(f.codTce) + "/" + std::to_string(ano)}});
}

}  // namespace audesp::demo
