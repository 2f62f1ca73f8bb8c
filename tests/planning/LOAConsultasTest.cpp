/*
 * Checks that the grouping, joining and ordering done in ConsultasLOA agree with what the database
 * server gives for the same rows. Both sides are turned into lines of text with bars between the
 * columns, with NULL and amounts spelled alike, and the lists are compared in order. Most results
 * are also compared with literal values, so an error common to both sides would still show. The
 * tests share the awkward sheets laid down by SetUp, and a change to one of them alters the
 * expected totals of several tests.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "LOATeste.h"
#include "common/Texto.h"
#include "data/Valores.h"
#include "planning/ConsultasLOA.h"
#include "planning/ValoresPlanejamento.h"
#include "planning/VigenciaPpa.h"

namespace audesp::teste {
namespace {

using planejamento::ValorDe;

// A missing code reads "NULL", the same word the overload for server values uses, so the two sides
// can be compared as text.
std::string Codigo(const std::optional<int>& c) { return c ? std::to_string(*c) : "NULL"; }
// A column of the server's rows as the comparisons write it: amounts with two decimals.
std::string Codigo(const db::Value& v)
{
    if (db::isNull(v)) return "NULL";
    if (const auto* d = std::get_if<Decimal>(&v)) return d->toString(2);
    return data::textoDe(v);
}

// The initial budget's queries group, join and order the sheets themselves; these cases are where a
// rule of their own could part from the server's: program numbers and functions with trailing blanks,
// a sheet without program or with a NULL allocation, a unit the court table lacks, programs missing
// from the suite's table or without kind, numbers whose UTF-8 bytes order otherwise than their
// WIN1252 bytes, and sheets and programs outside the LDO. Each result is compared with the grouped
// query the server runs on the same rows.
class LOAConsultasTest : public LOATeste {
protected:
    void SetUp() override
    {
        LOATeste::SetUp();
        // The two numbers sort differently by encoding. In UTF-8 "é" starts with byte C3 and "€"
        // with E2, so "é1" would come first; in WIN1252 they are E9 and 80, so "€1" comes first,
        // as the expected lists have it.
        programa(30, "é1", "NV", 1, "P");
        programa(40, "€1", "NV", 1, "P");
        programa(50, "0004", "NV", 1, "");  // no kind
        // Program 0004 is in the plan but outside the LDO, while 0003 is not in the plan at all;
        // both must be reported as outside.
        conexao().execute("UPDATE PPA_PROGRAMA SET LDO = 'N' WHERE CODPROG = 50");
        folha(3, "0001 ", "04", "122", "2001", "10");  // the classification of sheet 1
        folha(4, {}, "04", "122", "2001", "5");
        folha(5, "0001", "04", "122", "2001", {}, "99");  // unit 02.01.99 is not in the court table
        folha(6, "0003", "04", "122", "2003", "7");       // not in the suite's table nor in the plan
        folha(7, "é1", "04", "122", "2004", "1");
        folha(8, "€1", "04", "122", "2005", "2");
        folha(9, "0002", "08 ", "244", "2002", "3", "01", "02");  // sheet 2's classification, function "08 "
        folha(10, "0004", "04", "122", "2006", "4");
        folha(11, "0001", "04 ", "122", "2001", "0.25", "01", "01", "A");
    }

    // The unit comes before the organ in the parameters. Programa and dotac are database values so
    // that {} can stand for NULL.
    void folha(int ficha, db::Value programa, const char* funcao, const char* subfuncao, const char* projativ,
               db::Value dotac, const char* unidade = "01", const char* orgao = "01", const char* cfpro = "")
    {
        // An allocation given as text becomes a Decimal, and NULL passes through untouched. The
        // parsed value is complete before the assignment replaces the string it was read from.
        if (const auto* texto = std::get_if<std::string>(&dotac)) dotac = Decimal::parse(*texto);
        conexao().execute(
            "INSERT INTO DESORC (PK_DESORC, FICHA, EMPRESA, PODER, ORGAO, UNIDADE, CODLO, CFPRO, FUNCAO, SUBFUNCAO, "
            "PROGRAMA, PROJATIV, DOTAC) VALUES (-1, :F, 1, '02', :O, :U, '020101', :CFPRO, :FUN, :SUB, :PROG, :PA, "
            ":DOTAC)",
            db::Params{{"F", std::int64_t{ficha}},
                       {"O", std::string(orgao)},
                       {"U", std::string(unidade)},
                       {"CFPRO", std::string(cfpro)},
                       {"FUN", std::string(funcao)},
                       {"SUB", std::string(subfuncao)},
                       {"PROG", std::move(programa)},
                       {"PA", std::string(projativ)},
                       {"DOTAC", std::move(dotac)}});
    }

    std::vector<std::string> linhasDoServidor(const std::string& sql, const db::Params& p = {})
    {
        std::vector<std::string> linhas;
        for (const auto& r : conexao().query(sql, p).rows) {
            std::string linha;
            // Trim drops the blanks around a value, so a program stored as "0001 " compares equal
            // to the trimmed number read by the class.
            for (const db::Value& v : r) linha += (linha.empty() ? "" : "|") + Trim(Codigo(v));
            linhas.push_back(linha);
        }
        return linhas;
    }

    // The text is appended right after "DESORC D", hence the leading blank and the alias D. The
    // joins are LEFT joins so that sheet 5, whose unit is not in the court table, stays in the
    // result with a NULL code.
    static constexpr const char* Codigos =
        " LEFT JOIN TABEMPRESA E ON E.EMPRESA = D.EMPRESA LEFT JOIN TABORGAO O ON O.PODER = D.PODER AND O.ORGAO = "
        "D.ORGAO LEFT JOIN TABUNIDADE U ON U.PODER = D.PODER AND U.ORGAO = D.ORGAO AND U.UNIDADE = D.UNIDADE";
};

TEST_F(LOAConsultasTest, ProgramasComoOServidorAgrupaSomaEOrdena)
{
    ConsultasLOA consultas(inicial(), ContextoPlanejamento{});
    // Fills the program list and the summary read below, so it has to run first.
    consultas.RETORNA_PROGRAMALOAINICIAL();
    std::vector<std::string> lidos;
    for (const ProgramaPPA& p : inicial().CdsPrograma) {
        lidos.push_back(p.PROGRAMA + "|" + (p.TIPOPROGRAMA.empty() ? "NULL" : p.TIPOPROGRAMA) + "|" +
                        (p.NOMEPROGRAMA.empty() ? "NULL" : p.NOMEPROGRAMA) + "|" + p.TOTALPROG.toString(2));
        // The court codes of the program's sheet of lowest number.
        EXPECT_EQ(Codigo(p.UG) + "|" + Codigo(p.UO) + "|" + Codigo(p.UE),
                  linhasDoServidor("SELECT FIRST 1 E.CODAUDESP, O.CODAUDESP, U.CODAUDESP FROM DESORC D" +
                                       std::string(Codigos) + " WHERE D.PROGRAMA = :P ORDER BY D.FICHA",
                                   db::Params{{"P", p.PROGRAMA}})
                      .at(0))
            << p.PROGRAMA;
    }
    // Kind P comes before A because the order is descending, and programs without a kind go last.
    // Sheet 4 has no program and is left out.
    EXPECT_EQ(lidos, linhasDoServidor("SELECT D.PROGRAMA, T.TIPO, T.NOME, SUM(COALESCE(D.DOTAC, 0)) FROM DESORC D "
                                      "LEFT JOIN TABPROGRAMA T ON T.PROGRAMA = D.PROGRAMA WHERE D.PROGRAMA IS NOT "
                                      "NULL GROUP BY D.PROGRAMA, T.TIPO, T.NOME, T.OBJETIVO ORDER BY T.TIPO DESC "
                                      "NULLS LAST, D.PROGRAMA"));
    // For 0001 the sheets 3 and 11 add 10 and 0.25 to sheet 1, and the NULL of sheet 5 counts as
    // zero. For 0002 the sum is 1000 + 3.
    EXPECT_EQ(lidos, (std::vector<std::string>{"0001|P|GESTÃO|1244.75", "€1|P|PROGRAMA €1|2.00",
                                               "é1|P|PROGRAMA é1|1.00", "0002|A|ANUAL|1003.00", "0003|NULL|NULL|7.00",
                                               "0004|NULL|PROGRAMA 0004|4.00"}));
    EXPECT_EQ(inicial().Sumario.QTDPROGRAMAS, 6);
    // The sum of the six lines above; the 5.00 of sheet 4 is not in it.
    EXPECT_EQ(inicial().Sumario.TOTALPROGRAMA.toString(2), "2261.75");
}

TEST_F(LOAConsultasTest, AcoesComoOServidorAgrupaSomaEOrdena)
{
    ConsultasLOA consultas(inicial(), ContextoPlanejamento{});
    consultas.RETORNA_DADOSACOESLOA(2);
    std::vector<std::string> lidas;
    for (const DadosAcaoLOA& d : consultas.CdsDadosAcao)
        lidas.push_back(Codigo(d.ORGAO) + "|" + Codigo(d.UO) + "|" + Codigo(d.UE) + "|" + d.FUNCAO + "|" + d.SUBFUNCAO +
                        "|" + (d.PROGRAMA.empty() ? "NULL" : d.PROGRAMA) + "|" + d.PROJATIV + "|" +
                        d.VALOR1.toString(2));
    // Here a NULL program sorts first, unlike in the program list, because this order has no NULLS
    // LAST.
    EXPECT_EQ(lidas, linhasDoServidor("SELECT E.CODAUDESP, O.CODAUDESP, U.CODAUDESP, D.FUNCAO, D.SUBFUNCAO, "
                                      "D.PROGRAMA, D.PROJATIV, SUM(COALESCE(D.DOTAC, 0)) FROM DESORC D" +
                                      std::string(Codigos) +
                                      " GROUP BY E.CODAUDESP, O.CODAUDESP, U.CODAUDESP, D.FUNCAO, D.SUBFUNCAO, "
                                      "D.PROGRAMA, D.PROJATIV ORDER BY D.PROGRAMA, E.CODAUDESP, O.CODAUDESP, "
                                      "U.CODAUDESP, D.FUNCAO, D.SUBFUNCAO, D.PROJATIV"));
    // Eleven sheets make eight groups: 1, 3 and 11 fall together, as do 2 and 9, and the other six
    // stand alone. The ASSERT guards the indexes used below.
    ASSERT_EQ(lidas.size(), 8u);
    EXPECT_EQ(lidas[0], "6291|2|20|04|122|NULL|2001|5.00") << "the sheet without program first";
    EXPECT_EQ(lidas[1], "6291|2|NULL|04|122|0001|2001|0.00") << "the unknown unit";
    EXPECT_EQ(lidas[2], "6291|2|20|04|122|0001|2001|1244.75") << "function and program with trailing blanks";
    // Index 2 is the group of sheet 1, the third line checked above, so the goal has to follow the
    // same order as the amounts.
    EXPECT_EQ(consultas.CdsDadosAcao[2].META1.toString(2), "3.00");
    EXPECT_EQ(inicial().Sumario.QTDDADOSACAO, 8);
}

TEST_F(LOAConsultasTest, ForaDaLdoComoOServidor)
{
    ConsultasLOA consultas(inicial(), ContextoPlanejamento{});
    // A sheet without program is not reported here, but it does appear in the list of sheets
    // below, since no action can match a NULL program.
    EXPECT_EQ(consultas.ProgramasForaDaLDO(),
              linhasDoServidor("SELECT DISTINCT D.PROGRAMA FROM DESORC D WHERE D.PROGRAMA IS NOT NULL AND NOT EXISTS "
                               "(SELECT 1 FROM PPA_PROGRAMA P WHERE P.PROGRAMA = D.PROGRAMA AND P.LDO = 'S') ORDER BY "
                               "D.PROGRAMA"));
    EXPECT_EQ(consultas.ProgramasForaDaLDO(), (std::vector<std::string>{"0003", "0004"}));
    std::vector<std::string> fichas;
    for (const auto& r :
         conexao()
             .query("SELECT D.FICHA, D.EMPRESA, D.CODLO, D.CFPRO FROM DESORC D WHERE NOT EXISTS (SELECT 1 FROM "
                    "PPA_ACOES A JOIN PPA_PROGRAMA P ON P.CODPROG = A.CODPROG WHERE A.EMPRESA = D.EMPRESA AND "
                    "A.PODER = D.PODER AND A.ORGAO = D.ORGAO AND A.UNIDADE = D.UNIDADE AND A.PROJATIV = "
                    "D.PROJATIV AND A.FUNCAO = D.FUNCAO AND A.SUBFUNCAO = D.SUBFUNCAO AND P.PROGRAMA = "
                    "D.PROGRAMA AND P.LDO = 'S') ORDER BY D.FICHA")
             .rows)
        fichas.push_back("ERRO: Funcional da Ficha: " + data::textoDe(r[0]) + " (Empresa: " + data::textoDe(r[1]) +
                         ", CODLO: " + data::textoDe(r[2]) + ", CFPRO: " + data::textoDe(r[3]) +
                         ") não consta na LDO do exercício!!! ");
    EXPECT_EQ(consultas.FichasForaDaLDO(), fichas);
    // Sheets 1, 3 (program "0001 ") and 11 (function "04 ") carry action 100 of the LDO; 2 and 9 action 200.
    EXPECT_EQ(fichas.size(), 6u);
}

TEST_F(LOAConsultasTest, MetasComoOServidorSomaEOrdena)
{
    // Plan programs " 9" and "9" (one number for the documents, two for the server): the goal of
    // " 9" comes first, its number ordering first, though its key is higher; an amendment of goal 1
    // whose law applies on 1 January and one whose law applies later.
    programa(60, " 9", "NV", 1, "P");
    programa(70, "9", "NV", 1, "P");
    meta(9, 60, 91, "NV", 1, {"1", "1", "1", "1", "1", "1"});
    meta(8, 70, 81, "NV", 1, {"2", "2", "2", "2", "2", "2"});
    // Law 3 is in force from June 2023 and law 4 only from April 2024, so on 1 January 2024 only
    // the first amendment counts. It raises INDICER from 1.5 to 2 and ANO3 from 30 to 32; with the
    // second they would be 102 and 132.
    lei(3, "ALT", "AL", "3400", Date(2023, 5, 1), Date(2023, 6, 1));
    lei(4, "ALT", "AL", "3500", Date(2024, 3, 1), Date(2024, 4, 1));
    alteracaoMeta(1, 1, 3, "AL", {"0.5", "0", "0", "0", "2", "0"});
    alteracaoMeta(2, 1, 4, "AL", {"100", "0", "0", "0", "100", "0"});
    const Date data(2024, 1, 1);
    const auto metas = ConsultasLOA(inicial(), ContextoPlanejamento{}).METASLOA(data);
    std::map<std::string, std::vector<std::string>> lidas;
    for (const auto& [programa, lista] : metas)
        for (const MetaPPA& m : lista) {
            std::string linha =
                m.codmeta + "|" + Codigo(m.codtce) + "|" + m.INDICER.toString() + "|" + m.INDICEF.toString();
            for (const Decimal& ano : m.ANO) linha += "|" + ano.toString();
            lidas[programa].push_back(linha);
        }
    // Builds the six sums from one pattern, in the order of the values in MetaPPA. Both the goal's
    // own value and the sum of its amendments are wrapped in COALESCE, because a goal without
    // amendments gives a NULL sum that would wipe out the whole amount.
    std::string somas;
    for (const char* c : {"INDICER", "INDICEF", "ANO1", "ANO2", "ANO3", "ANO4"})
        somas += std::string(", COALESCE(M.") + c + ", 0) + COALESCE((SELECT SUM(X." + c +
                 ") FROM PPA_METAALT X WHERE X.CODMETA = M.CODMETA AND " + planejamento::LeiEmVigor("X.CODLEI") +
                 "), 0)";
    std::map<std::string, std::vector<std::string>> servidor;
    const auto r = conexao().query("SELECT P.PROGRAMA, M.CODMETA, M.CODTCE" + somas +
                                       " FROM PPA_METAS M JOIN PPA_PROGRAMA P ON P.CODPROG = M.CODPROG WHERE " +
                                       planejamento::EmVigor(planejamento::EntradaPpa::Meta, "M") +
                                       " ORDER BY P.PROGRAMA, M.CODMETA",
                                   db::Params{{"DATA", data}});
    for (const auto& l : r.rows) {
        std::string linha = data::textoDe(l[1]) + "|" + Codigo(l[2]);
        // Columns 0 to 2 are program, goal and court code; the six sums follow as 3 to 8.
        for (std::size_t i = 3; i < 9; ++i) linha += "|" + ValorDe(l[i]).toString();
        // Trimming the key puts " 9" and "9" under one entry, while the goals keep the order in
        // which the server returned them.
        servidor[Trim(data::textoDe(l[0]))].push_back(linha);
    }
    EXPECT_EQ(lidas, servidor);
    // Must come after the comparison of the maps, because operator[] adds an empty entry for a key
    // that is not there.
    EXPECT_EQ(lidas["9"], (std::vector<std::string>{"9|91|1|1|1|1|1|1", "8|81|2|2|2|2|2|2"}));
    EXPECT_EQ(lidas["0001"], (std::vector<std::string>{"1|11|2|2|10|20|32|40"}));
}

}  // namespace
}  // namespace audesp::teste
