/*
 * Runs the update of the resource tables for clients of MG and checks what each year leaves in the
 * database. A test picks year and state with cliente(), seeds rows through conexao(), runs
 * atualiza() and reads the tables back with SQL. Years up to 2022 replace an older scheme,
 * deleting and renumbering rows as well as writing lists, while 2023 and 2024 delete nothing.
 * Comparing retrato() before and after a run shows that a repeated or failed run changed nothing,
 * so the first snapshot has to come after the last seeded row.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/FontesTestSupport.h"

namespace audesp::teste {
namespace {

using Textos = std::vector<std::string>;

// The blank after the exclamation mark belongs to the text, because the failure test joins this
// string directly to the two carriage returns and ERRO:.
const std::string MensagemSicom =
    "Ocorreram problemas na atualização da tabela de FONTE DE RECURSO e CODIGO DE APLICAÇÃO de acordo com o SICOM! ";

class FontesMGTest : public FontesTeste {
protected:
    // The loop tests call this at the start of each round, so that the counts they expect are
    // those of one year and not a sum over the years before. DESDIS is in the list because a row
    // there that points at a group or code protects it from the purge.
    void limpa() { apaga({"FONINDUSO", "FONGRUPO", "FONCODIGO", "FONRO", "VINCODIGO", "VINGRUPO", "DESDIS"}); }
    // A database of the older scheme: groups of one and three digits, one of them used by a budget
    // sheet, an unused use and code, application codes with and without use.
    void esquemaAntigo()
    {
        // Only 5 is referred to by a DESDIS row below, so a reset keeps it as 05 and deletes 7 and
        // 012.
        for (const char* g : {"5", "7", "012"})
            conexao().execute("INSERT INTO FONGRUPO (FONGRUPO, FONGRUPODESC) VALUES (:G, 'ANTIGO')",
                              db::Params{{"G", std::string(g)}});
        conexao().execute("INSERT INTO FONINDUSO (FONINDUSO, DESCRICAO) VALUES ('9', 'SEM USO')");
        conexao().execute("INSERT INTO FONCODIGO (FONCODIGO, FONCODIGODESC) VALUES ('77', 'SEM USO')");
        conexao().execute("INSERT INTO FONCODIGO (FONCODIGO, FONCODIGODESC) VALUES ('78', 'EM USO')");
        conexao().execute("INSERT INTO DESDIS (PK_DESDIS, FICHA, EMPRESA, FONGRUPO, FONCODIGO, VINGRUPO, VINCODIGO) "
                          "VALUES (-1, 1, 1, '5', '78', '500', '001')");
        // A NULL among the references matters in SQL: x NOT IN a set that contains NULL is never
        // true, so a purge written that way would delete nothing. With this row present the unused
        // rows must still go.
        conexao().execute("INSERT INTO DESDIS (PK_DESDIS, FICHA, EMPRESA, FONGRUPO) VALUES (-1, 2, 1, NULL)");
        conexao().execute("INSERT INTO VINGRUPO (VINGRUPO, VINGRUPONOME) VALUES ('500', 'USADO')");
        conexao().execute("INSERT INTO VINGRUPO (VINGRUPO, VINGRUPONOME) VALUES ('501', 'SEM USO')");
        conexao().execute(
            "INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGONOME, PADRAO) VALUES ('500', '001', 'USADO', 'S')");
        // Group 501 gets one code with PADRAO 'S' and one with 'N', neither used by DESDIS. That
        // pair tells apart the two purge rules that the reset tests check.
        conexao().execute(
            "INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGONOME, PADRAO) VALUES ('501', '000', 'PADRAO', 'S')");
        conexao().execute(
            "INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGONOME, PADRAO) VALUES ('501', '002', 'PROPRIO', 'N')");
    }
};

TEST_F(FontesMGTest, ResetAte2019ApagaRenumeraComAsReferenciasEGravaAsListas)
{
    cliente("2019", "MG");
    esquemaAntigo();
    const ResultadoAtualizaFontes r = atualiza();
    EXPECT_TRUE(r.semFalhas()) << (r.erros.empty() ? "" : r.erros.front());
    EXPECT_EQ(coluna("SELECT FONINDUSO FROM FONINDUSO ORDER BY 1"), (Textos{"0", "1", "2", "3", "4"}));
    EXPECT_EQ(linhas("FONGRUPO"), 17) << "the 16 of the list and the used 5, now 05";
    EXPECT_EQ(texto("SELECT FONGRUPODESC FROM FONGRUPO WHERE FONGRUPO = '05'"), "ANTIGO");
    EXPECT_EQ(texto("SELECT FONGRUPO FROM DESDIS WHERE FICHA = 1"), "05") << "the reference follows the renumbering";
    // Neither the listed groups nor the renumbered old one carry a FONTIPO here.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM FONGRUPO WHERE FONTIPO IS NOT NULL"), 0);
    EXPECT_EQ(coluna("SELECT FONCODIGO FROM FONCODIGO ORDER BY 1"), (Textos{"01", "02", "78"}));
    // 500/001 has PADRAO 'S' but FICHA 1 uses it, so it stays. 501/000 is 'S' and unused, so it
    // goes. 501/002 is just as unused but has 'N', so it stays and keeps its group alive.
    EXPECT_EQ(coluna("SELECT VINGRUPO || '/' || VINCODIGO FROM VINCODIGO WHERE VINGRUPO IN ('500', '501') ORDER BY 1"),
              (Textos{"500/001", "501/002"}))
        << "no code of group 088: only the unused standard codes go";
    EXPECT_EQ(linhas("VINGRUPO"), 40) << "37 of the list, 060, and 500 and 501 that keep codes";
    EXPECT_EQ(texto("SELECT VINCODIGONOME || '|' || DETALHAMENTO || '|' || PADRAO FROM VINCODIGO "
                    "WHERE VINGRUPO = '060' AND VINCODIGO = '000'"),
              "TRANSF.UNIÃO-BÔNUS ASS.CONTR. PART.PROD.|TRANSF.UNIÃO-BÔNUS ASS.CONTR. PART.PROD.|S");
    EXPECT_EQ(texto("SELECT VINGRUPONOME FROM VINGRUPO WHERE VINGRUPO = '018'"), "FUNDEB 60%");
    const Textos antes = retrato();
    EXPECT_TRUE(atualiza().semFalhas());
    EXPECT_EQ(retrato(), antes) << "group 23 is there: only 060 is written again, as it was";
}

// One code in group 088 widens the purge from unused codes with PADRAO 'S' to all unused codes. So
// 501/002 now goes too, and so does the seeded 088/001, while 088/000 is written by the run and
// 500/001 is held by its DESDIS row.
TEST_F(FontesMGTest, ResetComCodigosNoGrupo088ApagaTodoCodigoSemUso)
{
    cliente("2017", "MG");
    esquemaAntigo();
    conexao().execute(
        "INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGONOME, PADRAO) VALUES ('088', '001', 'X', 'N')");
    atualiza();
    EXPECT_EQ(
        coluna("SELECT VINGRUPO || '/' || VINCODIGO FROM VINCODIGO WHERE VINGRUPO IN ('500', '501', '088') ORDER BY 1"),
        (Textos{"088/000", "500/001"}));
    // Both codes of 501 are gone, which leaves the group empty, and an empty group is deleted.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM VINGRUPO WHERE VINGRUPO = '501'"), 0);
}

// marcador is the VINGRUPO code whose presence stops a second run, and aplicacoes is the full
// VINGRUPO count after the first run on empty tables.
struct CasoMG {
    const char* ano;
    std::int64_t aplicacoes;
    const char* marcador;
    const char* nome000;
};

TEST_F(FontesMGTest, ResetDeCadaAnoAte2022AteOMarcador)
{
    const CasoMG casos[] = {
        {"2020", 40, "062", "RECURSOS ORDINÁRIOS"},
        {"2021", 47, "030", "RECURSOS ORDINÁRIOS"},
        {"2022", 75, "034", "RECURSOS NÃO VINCULADOS DE IMPOSTOS"},
    };
    for (const CasoMG& c : casos) {
        SCOPED_TRACE(c.ano);
        limpa();
        cliente(c.ano, "MG");
        EXPECT_TRUE(atualiza().semFalhas());
        EXPECT_EQ(linhas("VINGRUPO"), c.aplicacoes);
        EXPECT_EQ(conta(std::string("SELECT COUNT(*) FROM VINGRUPO WHERE VINGRUPO = '") + c.marcador + "'"), 1);
        EXPECT_EQ(texto("SELECT VINGRUPONOME FROM VINGRUPO WHERE VINGRUPO = '000'"), c.nome000);
        EXPECT_EQ(linhas("FONGRUPO"), 16);
        // This short, unused group is what a reset would delete, as it does with 7 in the 2019
        // test. It is added after the first run, so its survival shows that the reset was skipped
        // and not just repeated with the same outcome.
        conexao().execute("INSERT INTO FONGRUPO (FONGRUPO, FONGRUPODESC) VALUES ('5', 'DEPOIS')");
        const Textos antes = retrato();
        EXPECT_TRUE(atualiza().semFalhas());
        EXPECT_EQ(retrato(), antes) << "the marker is there: nothing is deleted, renumbered or written";
    }
}

// grupos counts the list alone, without the row the test seeds. From 2023 to 2024 group 704 leaves
// and 503, 720 and 721 arrive: 79 - 1 + 3 = 81.
struct CasoMG2023 {
    const char* ano;
    std::int64_t grupos;
    bool tem704;
};

TEST_F(FontesMGTest, De2023SemApagarNadaE503So2024)
{
    for (const CasoMG2023& c : {CasoMG2023{"2023", 79, true}, CasoMG2023{"2024", 81, false}}) {
        SCOPED_TRACE(c.ano);
        limpa();
        conexao().execute("INSERT INTO FONGRUPO (FONGRUPO, FONGRUPODESC) VALUES ('5', 'FICA')");
        cliente(c.ano, "MG");
        EXPECT_TRUE(atualiza().semFalhas());
        // The extra one is the seeded group 5, which a reset would have deleted as unused. For
        // 2023 the table therefore holds 80 rows, for 2024 it holds 82.
        EXPECT_EQ(linhas("FONGRUPO"), c.grupos + 1);
        EXPECT_EQ(conta("SELECT COUNT(*) FROM FONGRUPO WHERE FONGRUPO = '704'"), c.tem704 ? 1 : 0);
        EXPECT_EQ(conta("SELECT COUNT(*) FROM FONGRUPO WHERE FONGRUPO IN ('503', '720', '721')"), c.tem704 ? 0 : 3);
        EXPECT_EQ(linhas("FONCODIGO"), 56);
        EXPECT_EQ(texto("SELECT TIPO || VINCULADO FROM FONCODIGO WHERE FONCODIGO = '000'"), "SN");
        EXPECT_EQ(texto("SELECT TIPO || VINCULADO FROM FONCODIGO WHERE FONCODIGO = '012'"), "PS");
        EXPECT_EQ(linhas("FONRO"), 24);
        EXPECT_EQ(texto("SELECT DESCRICAO FROM FONRO WHERE FONRO = '7002'"),
                  "Identificação das Transferências da União decorrentes de emendas parlamentares não impositivas  - "
                  "calamidade pública");
        EXPECT_EQ(texto("SELECT VINCODIGONOME || '|' || DETALHAMENTO FROM VINCODIGO WHERE VINGRUPO = '999' AND "
                        "VINCODIGO = '999'"),
                  "A definir|A definir");
        EXPECT_EQ(coluna("SELECT FONINDUSO FROM FONINDUSO ORDER BY 1"), (Textos{"1", "2"}));
        const Textos antes = retrato();
        EXPECT_TRUE(atualiza().semFalhas());
        EXPECT_EQ(retrato(), antes) << "2023 writes again (503 missing) the same rows; 2024 finds every marker";
    }
}

TEST_F(FontesMGTest, GrupoQueNaoEhNumeroDesfazOResetEMostraAMensagemDoSicom)
{
    cliente("2021", "MG");
    esquemaAntigo();
    conexao().execute("INSERT INTO FONGRUPO (FONGRUPO, FONGRUPODESC) VALUES ('A', 'LETRA')");
    // This reference keeps 'A' from being purged as unused. Without it the group would be gone
    // before the renumbering tried to read it as a number, and nothing would fail.
    conexao().execute("INSERT INTO DESDIS (PK_DESDIS, FICHA, EMPRESA, FONGRUPO) VALUES (-1, 3, 1, 'A')");
    const Textos antes = retrato();
    esperaUmaFalha(atualiza(), MensagemSicom + "\r\rERRO:");
    EXPECT_EQ(retrato(), antes) << "the deletes and the uses written before the failure are undone";
    // A renumbering that outlived the failure would show 05 here.
    EXPECT_EQ(texto("SELECT FONGRUPO FROM DESDIS WHERE FICHA = 1"), "5");
}

}  // namespace
}  // namespace audesp::teste
