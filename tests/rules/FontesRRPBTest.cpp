/*
 * Runs the source update for clients of states RR and PB, which are tested together because from
 * 2022 on both fill the same set of tables. The parameterized test checks the totals per state and
 * year on an empty database and that a second run changes nothing. The other tests look at what
 * totals hide: the past years RR derives from the client's year, the 605 row that blocks a run,
 * the split by database number, and PB rows left from an earlier year.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/FontesTestSupport.h"

namespace audesp::teste {
namespace {

using Textos = std::vector<std::string>;

// Expected row counts after the first run. The last one serves two tables, as each VINGRUPO row is
// expected to come with one VINCODIGO row.
struct CasoEstado {
    const char* nome;
    const char* uf;
    const char* ano;
    std::int64_t foninduso, fongrupo, foncodigo, fonro, vingrupo;
};

class ListasDeRoraimaEParaiba : public FontesTeste, public testing::WithParamInterface<CasoEstado> {};

TEST_P(ListasDeRoraimaEParaiba, BancoVazioRecebeAsListasDoAnoEASegundaVezNadaMuda)
{
    const CasoEstado& c = GetParam();
    cliente(c.ano, c.uf);
    const ResultadoAtualizaFontes r = atualiza();
    EXPECT_TRUE(r.semFalhas()) << (r.erros.empty() ? "" : r.erros.front());
    EXPECT_EQ(linhas("FONINDUSO"), c.foninduso);
    EXPECT_EQ(linhas("FONGRUPO"), c.fongrupo);
    EXPECT_EQ(linhas("FONCODIGO"), c.foncodigo);
    EXPECT_EQ(linhas("FONRO"), c.fonro);
    EXPECT_EQ(linhas("VINGRUPO"), c.vingrupo);
    EXPECT_EQ(linhas("VINCODIGO"), c.vingrupo);
    const Textos depois = retrato();
    EXPECT_TRUE(atualiza().semFalhas());
    EXPECT_EQ(retrato(), depois);
}

// RR has lists from 2018 and PB from 2019; the year 2017 stands for the untouched case of both.
// The states differ in 2022, with 78 and 83 groups, and match in 2023 with 86.
INSTANTIATE_TEST_SUITE_P(
    Casos, ListasDeRoraimaEParaiba,
    testing::Values(
        CasoEstado{"RR2017", "RR", "2017", 0, 0, 0, 0, 0}, CasoEstado{"RR2018", "RR", "2018", 0, 43, 0, 0, 0},
        CasoEstado{"RR2019", "RR", "2019", 2, 52, 0, 6, 0}, CasoEstado{"RR2021", "RR", "2021", 2, 54, 0, 6, 0},
        CasoEstado{"RR2022", "RR", "2022", 3, 78, 26, 1, 42}, CasoEstado{"RR2023", "RR", "2023", 3, 86, 28, 1, 42},
        CasoEstado{"RR2024", "RR", "2024", 3, 88, 28, 1, 42}, CasoEstado{"PB2017", "PB", "2017", 0, 0, 0, 0, 0},
        CasoEstado{"PB2019", "PB", "2019", 0, 2, 37, 0, 0}, CasoEstado{"PB2021", "PB", "2021", 0, 2, 58, 0, 0},
        CasoEstado{"PB2022", "PB", "2022", 3, 83, 26, 1, 42}, CasoEstado{"PB2023", "PB", "2023", 3, 86, 28, 1, 42},
        CasoEstado{"PB2025", "PB", "2025", 3, 88, 28, 1, 42}),
    [](const auto& info) { return std::string(info.param.nome); });

class FontesRRPBTest : public FontesTeste {};

TEST_F(FontesRRPBTest, RoraimaEm2021GravaOsCincoAnosAnteriores)
{
    cliente("2021", "RR");
    atualiza();
    // Sorting by the key shows the order of writing: 0 first, then 2021 - 1 = 2020 down to 2021 -
    // 5 = 2016. These are the 6 FONRO rows of the RR2021 case.
    EXPECT_EQ(coluna("SELECT FONRO FROM FONRO ORDER BY PK_FONRO"),
              (Textos{"0", "2020", "2019", "2018", "2017", "2016"}));
    EXPECT_EQ(texto("SELECT DESCRICAO FROM FONRO WHERE FONRO = '2016'"), "Recursos de 2016 Não Comprometidos (Livres)");
    EXPECT_EQ(texto("SELECT FONGRUPODESC FROM FONGRUPO WHERE FONGRUPO = '118'"),
              "Transferências do FUNDEB 70% – Complementação da União - VAAT");
}

// One group row is enough to stop the whole run, including the VIN lists that have nothing to do
// with FONGRUPO.
TEST_F(FontesRRPBTest, RoraimaDe2023ComOMarcadorPresenteNaoGravaNada)
{
    cliente("2024", "RR");
    conexao().execute("INSERT INTO FONGRUPO (FONGRUPO, FONGRUPODESC) VALUES ('605', 'JÁ ESTÁ')");
    atualiza();
    EXPECT_EQ(linhas("FONGRUPO"), 1);
    EXPECT_EQ(linhas("VINGRUPO"), 0);
}

// Two clients share the tables and DB tells their rows apart. The 605 row belongs to database 1,
// so the run for client 2 must not see it as its marker, and must not rename it either.
TEST_F(FontesRRPBTest, RoraimaComNumeroDoBancoSoOMarcadorDoBancoBloqueia)
{
    doisClientes(conexao(), "2023", "RR");
    conexao().execute("INSERT INTO FONGRUPO (FONGRUPO, FONGRUPODESC, DB) VALUES ('605', 'DO BANCO 1', 1)");
    atualiza(2);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM FONGRUPO WHERE DB = 2"), 86);
    EXPECT_EQ(texto("SELECT FONGRUPODESC FROM FONGRUPO WHERE DB = 1"), "DO BANCO 1");
    // The name starts with a no-break space that is part of the list, so trimming it or typing a
    // plain space breaks the match.
    EXPECT_EQ(texto("SELECT FONGRUPODESC FROM FONGRUPO WHERE DB = 2 AND FONGRUPO = '753'"),
              "\u00a0Recursos Provenientes de Taxas, Contribuições e Preços Públicos");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM VINCODIGO WHERE DB = 2 AND PADRAO = 'S'"), 42);
}

TEST_F(FontesRRPBTest, ParaibaAte2021UsaOsDoisGruposDeUsoComSeusTipos)
{
    cliente("2019", "PB");
    atualiza();
    // The closing bar makes the blank at the end of the first description visible; without it a
    // lost blank would be hard to spot in a failure.
    EXPECT_EQ(coluna("SELECT FONGRUPO || '|' || FONTIPO || '|' || FONGRUPODESC || '|' FROM FONGRUPO ORDER BY 1"),
              (Textos{"1|1|Recursos do Exercício Corrente |", "2|91|Recursos de Exercícios Anteriores|"}));
    EXPECT_EQ(texto("SELECT TIPO || VINCULADO FROM FONCODIGO WHERE FONCODIGO = '130'"), "SS");
    cliente("2021", "PB");
    atualiza();
    // The 2019 list has 37 codes and 36 of them are also among the 58 of 2021, so 37 + 58 - 36 =
    // 59.
    EXPECT_EQ(linhas("FONCODIGO"), 59) << "970 of the older list stays; the shared codes keep one row";
}

TEST_F(FontesRRPBTest, ParaibaUsaAsListasDeRoraima)
{
    cliente("2023", "PB");
    atualiza();
    EXPECT_EQ(texto("SELECT FONCODIGODESC FROM FONCODIGO WHERE FONCODIGO = '0000'"), "Não se Aplica");
    EXPECT_EQ(texto("SELECT FONCODIGODESC FROM FONCODIGO WHERE FONCODIGO = '3220'"),
              "Identificação das Transferências dos Estados decorrentes de emendas parlamentares de bancada");
    EXPECT_EQ(texto("SELECT VINGRUPONOME FROM VINGRUPO WHERE VINGRUPO = '560'"), "RPPS - Plano Financeiro");
    // Steps back a year over the 2023 rows, so this also covers a client whose year is older than
    // the lists already loaded.
    cliente("2022", "PB");
    atualiza();
    EXPECT_EQ(texto("SELECT FONCODIGODESC FROM FONCODIGO WHERE FONCODIGO = '1111'"),
              "Benefícios Previdenciários - Poder Executivo - Fundo em Capitalização (Plano Previdenciário)");
}

}  // namespace
}  // namespace audesp::teste
