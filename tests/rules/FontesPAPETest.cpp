/*
 * Checks the FONRO lists for clients of PA and PE, the one table these updates fill. PA has lists
 * for several years, each with its own marker code, while PE has a list for 2021 that is written
 * only into an empty table. The tests set the year with cliente(), call atualiza() and compare
 * FONRO with expected counts and names, or with a snapshot from retrato() when the run should
 * change nothing. Dropping FONRO provokes the failures, whose messages differ between the two
 * states.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/FontesTestSupport.h"

namespace audesp::teste {
namespace {

using Textos = std::vector<std::string>;

class FontesPAPETest : public FontesTeste {};

// linhas is the full size of the year's list. The name of the marker is optional: the test
// compares it only if it has at least one character.
struct CasoPA {
    const char* ano;
    std::int64_t linhas;
    const char* marcador;
    const char* nomeDoMarcador;
};

TEST_F(FontesPAPETest, ParaCadaAnoGravaSuaListaUmaVezAteOMarcador)
{
    // 2030 expects the same as 2023, so the 2023 list also serves later years.
    const CasoPA casos[] = {
        {"2018", 86, "29902017", ""},
        {"2020", 151, "99999999", "Inválido!"},
        {"2021", 185, "29400002", ""},
        {"2022", 189, "28990000", "Outros Recursos Vinculados"},
        {"2023", 216, "25000000", "Recursos não Vinculados de Impostos"},
        {"2030", 216, "25000000", "Recursos não Vinculados de Impostos"},
    };
    for (const CasoPA& c : casos) {
        SCOPED_TRACE(c.ano);
        // Clearing this one table is enough between years, because the run leaves the others
        // empty, as checked further down.
        conexao().execute("DELETE FROM FONRO");
        cliente(c.ano, "PA");
        const ResultadoAtualizaFontes r = atualiza();
        EXPECT_TRUE(r.semFalhas()) << (r.erros.empty() ? "" : r.erros.front());
        EXPECT_EQ(linhas("FONRO"), c.linhas);
        EXPECT_EQ(conta(std::string("SELECT COUNT(*) FROM FONRO WHERE FONRO = '") + c.marcador + "'"), 1);
        if (*c.nomeDoMarcador) {
            EXPECT_EQ(texto(std::string("SELECT DESCRICAO FROM FONRO WHERE FONRO = '") + c.marcador + "'"),
                      c.nomeDoMarcador);
        }
        EXPECT_EQ(linhas("FONGRUPO") + linhas("FONINDUSO") + linhas("VINGRUPO"), 0) << "FONRO only";
        const Textos antes = retrato();
        EXPECT_TRUE(atualiza().semFalhas());
        EXPECT_EQ(retrato(), antes) << "the marker is there: the second run writes nothing";
    }
    // The notices pile up over the whole loop, twelve runs in six years, and still there must be
    // exactly one.
    EXPECT_EQ(avisos(), Textos{"TABELA DE FONTE DE RECURSO FOI ATUALIZADA DE ACORDO COM O ECONTAS!"})
        << "only the 2018 list says so, once";
}

// In the 2018 list a code such as 1001 has a second row, 20012017, with the same name and the
// ending for earlier years. Which codes get such a twin depends on the year.
TEST_F(FontesPAPETest, ParaListasComSeusGemeosDeExerciciosAnteriores)
{
    cliente("2018", "PA");
    atualiza();
    EXPECT_EQ(texto("SELECT DESCRICAO FROM FONRO WHERE FONRO = '1001'"), "Recursos Ordinários");
    EXPECT_EQ(texto("SELECT DESCRICAO FROM FONRO WHERE FONRO = '20012017'"), "Recursos Ordinários - Exerc.Ant.");
    conexao().execute("DELETE FROM FONRO");
    cliente("2022", "PA");
    atualiza();
    // Code 25000000 is also the marker of the 2023 list. As the 2022 list does not write it, a
    // database filled in 2022 can still receive the 2023 rows.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM FONRO WHERE FONRO = '25000000'"), 0) << "15000000 has no twin in 2022";
    cliente("2021", "PA");
    conexao().execute("DELETE FROM FONRO");
    atualiza();
    // Two of the three codes asked for are expected, so exactly one of them is not in the 2021
    // list.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM FONRO WHERE FONRO IN ('20011111', '22152100', '10011111')"), 2);
}

TEST_F(FontesPAPETest, ParaComFonroPreenchidaOuAnoSemListaNaoMuda)
{
    // A row with another DB value counts as content too: the 2018 run treats FONRO as filled.
    conexao().execute("INSERT INTO FONRO (FONRO, DESCRICAO, DB) VALUES ('1001', 'OUTRA BASE', 9)");
    conexao().execute("INSERT INTO FONRO (FONRO, DESCRICAO) VALUES ('15000000', 'ANTIGO')");
    const Textos antes = retrato();
    for (const char* ano : {"2018", "2019", "2017"}) {
        cliente(ano, "PA");
        EXPECT_TRUE(atualiza().semFalhas());
        EXPECT_EQ(retrato(), antes) << ano;
    }
    // The 2023 run does go ahead on a filled table, since its marker 25000000 is not there.
    cliente("2023", "PA");
    atualiza();
    EXPECT_EQ(texto("SELECT DESCRICAO FROM FONRO WHERE FONRO = '15000000'"), "Recursos não vinculados de Impostos")
        << "a stored code gets the list's name";
    EXPECT_EQ(texto("SELECT DESCRICAO FROM FONRO WHERE FONRO = '1001'"), "OUTRA BASE") << "rows off the list stay";
    EXPECT_TRUE(avisos().empty());
}

TEST_F(FontesPAPETest, ParaQueFalhaMostraAMensagemDoEcontasSemOAno)
{
    cliente("2020", "PA");
    conexao().execute("DROP TABLE FONRO");
    esperaUmaFalha(atualiza(), "Ocorreram problemas na atualização da tabela de FONTE DE RECURSO de acordo com o "
                               "ECONTAS ! \r\rERRO:");
}

// PE depends on both the year and an empty table. The first run stores 61 rows, and the second
// finds the table filled and leaves it alone.
TEST_F(FontesPAPETest, PernambucoEnche2021SoComFonroVazia)
{
    cliente("2021", "PE");
    EXPECT_TRUE(atualiza().semFalhas());
    EXPECT_EQ(linhas("FONRO"), 61);
    EXPECT_EQ(texto("SELECT DESCRICAO FROM FONRO WHERE FONRO = '941'"),
              "Recursos oriundos da Lei Complementar n. 173/20 para aplicação em Saúde e Assistência Social");
    EXPECT_EQ(texto("SELECT DESCRICAO FROM FONRO WHERE FONRO = '1'"), "Recursos Ordinários")
        << "the three-digit code is stored by its value";
    const Textos cheia = retrato();
    EXPECT_TRUE(atualiza().semFalhas());
    EXPECT_EQ(retrato(), cheia);
    for (const char* ano : {"2020", "2022"}) {
        // FONRO is emptied first so that the year alone decides; with rows in it the run would
        // stop in any case.
        conexao().execute("DELETE FROM FONRO");
        cliente(ano, "PE");
        atualiza();
        EXPECT_EQ(linhas("FONRO"), 0) << ano;
    }
    EXPECT_TRUE(avisos().empty());
}

TEST_F(FontesPAPETest, PernambucoQueFalhaMostraAMensagemDoSagresSemOAno)
{
    cliente("2021", "PE");
    conexao().execute("DROP TABLE FONRO");
    // Same shape as the PA message, with two carriage returns before ERRO: and no year in the
    // text.
    esperaUmaFalha(atualiza(), "Ocorreram problemas na atualização da tabela de FONTE DE RECURSO de acordo com o "
                               "SAGRES ! \r\rERRO:");
}

}  // namespace
}  // namespace audesp::teste
