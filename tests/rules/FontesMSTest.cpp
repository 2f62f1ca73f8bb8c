/*
 * Checks the update of the resource tables for clients of MS, year by year, first on empty tables
 * and then on tables that already hold some of the rows. Each list has marker rows that decide
 * whether it is written, and the tests seed part of these markers to see which list still runs.
 * The run is started with atualiza() after cliente() has set the year; its result is read back
 * with SQL, and retrato() shows whether a further run changed anything.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/FontesTestSupport.h"

namespace audesp::teste {
namespace {

using Textos = std::vector<std::string>;

class FontesMSTest : public FontesTeste {
protected:
    void limpa() { apaga({"FONINDUSO", "FONGRUPO", "FONCODIGO", "VINCODIGO", "VINGRUPO"}); }
};

// The four counts share one type and are filled by position, so two swapped numbers still compile;
// keep the order uses, groups, codes, applications.
struct CasoMS {
    const char* ano;
    std::int64_t usos, grupos, codigos, aplicacoes;
};

TEST_F(FontesMSTest, CadaAnoGravaSuasListasUmaVez)
{
    // 2018 stands for a year without lists, where all tables stay empty. The lists from 2023 on
    // fill FONINDUSO but leave VINGRUPO empty, the reverse of 2019 to 2022.
    const CasoMS casos[] = {
        {"2018", 0, 0, 0, 0},   {"2019", 0, 2, 56, 46}, {"2020", 0, 2, 61, 67}, {"2021", 0, 2, 58, 65},
        {"2022", 0, 2, 61, 65}, {"2023", 2, 86, 17, 0}, {"2024", 2, 88, 16, 0},
    };
    for (const CasoMS& c : casos) {
        SCOPED_TRACE(c.ano);
        limpa();
        cliente(c.ano, "MS");
        const ResultadoAtualizaFontes r = atualiza();
        EXPECT_TRUE(r.semFalhas()) << (r.erros.empty() ? "" : r.erros.front());
        EXPECT_EQ(linhas("FONINDUSO"), c.usos);
        EXPECT_EQ(linhas("FONGRUPO"), c.grupos);
        EXPECT_EQ(linhas("FONCODIGO"), c.codigos);
        EXPECT_EQ(linhas("VINGRUPO"), c.aplicacoes);
        // The run has to leave the CDSAUX dataset closed, here after success and in the last test
        // after a failure.
        EXPECT_FALSE(v_->CDSAUX.active());
        const Textos antes = retrato();
        EXPECT_TRUE(atualiza().semFalhas());
        EXPECT_EQ(retrato(), antes) << "every marker is written by its list";
    }
    // Asked once after the loop, this covers both runs of each year: no year shows a dialog.
    EXPECT_TRUE(avisos().empty());
}

TEST_F(FontesMSTest, ListasDe2020SobrepoemAsAnterioresNosCodigosComuns)
{
    cliente("2020", "MS");
    atualiza();
    EXPECT_EQ(texto("SELECT FONCODIGODESC FROM FONCODIGO WHERE FONCODIGO = '88'"),
              "Outras Transferências de recursos do Estado");
    EXPECT_EQ(texto("SELECT VINGRUPONOME FROM VINGRUPO WHERE VINGRUPO = '002'"),
              "Programa de Apoio aos Sistemas de Ensino para Atendimento à Educação de Jovens e Adultos -PEJA");
    // The blank at the start of the name is stored as it stands in the list, so trimming it would
    // fail this comparison.
    EXPECT_EQ(texto("SELECT VINGRUPONOME FROM VINGRUPO WHERE VINGRUPO = '339'"),
              " Recursos para aplicação em ações emergenciais destinadas ao setor cultural (Lei nº 14.017/2020)");
    EXPECT_EQ(
        texto("SELECT VINCODIGONOME || '|' || PADRAO FROM VINCODIGO WHERE VINGRUPO = '515' AND VINCODIGO = '000'"),
        "DRM - Desvinculação das Receitas dos Municípios (Recursos ordinários)|S");
}

// The two lists read their markers differently. Codes 07 and 65 do not stop the code list as long
// as 68 is absent, and the run then overwrites the seeded name of 07. For the groups a single
// stored row, 2, is enough to stop the list.
TEST_F(FontesMSTest, MarcadoresDeVariasLinhasPedemTodas)
{
    cliente("2020", "MS");
    conexao().execute("INSERT INTO FONCODIGO (FONCODIGO, FONCODIGODESC) VALUES ('07', 'JA')");
    conexao().execute("INSERT INTO FONCODIGO (FONCODIGO, FONCODIGODESC) VALUES ('65', 'JA')");
    conexao().execute("INSERT INTO FONGRUPO (FONGRUPO, FONGRUPODESC) VALUES ('2', 'JA')");
    atualiza();
    EXPECT_EQ(texto("SELECT FONCODIGODESC FROM FONCODIGO WHERE FONCODIGO = '07'"), "Precatórios do Fundef")
        << "68 was missing: the 2020 codes are written";
    EXPECT_EQ(coluna("SELECT FONGRUPO || '|' || FONGRUPODESC FROM FONGRUPO ORDER BY 1"), Textos{"2|JA"})
        << "one of the groups is there: no group is written";
}

// Group 605 has a different weight in the two years. In 2024 it does not stop the group list, so
// 720 and 721 arrive; in 2023 it does, and the run changes nothing.
TEST_F(FontesMSTest, De2024Com605E7350AntigoGravaAsListasDe2024)
{
    cliente("2024", "MS");
    conexao().execute("INSERT INTO FONGRUPO (FONGRUPO, FONGRUPODESC) VALUES ('605', 'JA')");
    conexao().execute("INSERT INTO FONCODIGO (FONCODIGO, FONCODIGODESC) VALUES ('7350', 'ANTIGO')");
    atualiza();
    EXPECT_EQ(conta("SELECT COUNT(*) FROM FONGRUPO WHERE FONGRUPO IN ('720', '721')"), 2);
    EXPECT_EQ(texto("SELECT FONCODIGODESC FROM FONCODIGO WHERE FONCODIGO = '7350'"), "ANTIGO");
    cliente("2023", "MS");
    // Emptying the groups and putting back only 605 isolates that marker, since the 2024 run has
    // just filled the table with its own rows.
    conexao().execute("DELETE FROM FONGRUPO");
    conexao().execute("INSERT INTO FONGRUPO (FONGRUPO, FONGRUPODESC) VALUES ('605', 'JA')");
    const Textos antes = retrato();
    atualiza();
    EXPECT_EQ(retrato(), antes);
}

TEST_F(FontesMSTest, FalhaMostraAMensagemDoSicomComUmaQuebra)
{
    cliente("2023", "MS");
    // Removing a table that the 2023 lists write to forces an error inside the run.
    conexao().execute("DROP TABLE FONINDUSO");
    esperaUmaFalha(atualiza(),
                   "Ocorreram problemas na atualização das tabelas de FONTE/DESTINAÇÃO DE RECURSOS de acordo "
                   "com a tabela disponibilizada pelo SICOM.\rErro: ");
    EXPECT_FALSE(v_->CDSAUX.active());
}

}  // namespace
}  // namespace audesp::teste
