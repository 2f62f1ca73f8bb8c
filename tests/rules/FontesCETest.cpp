/*
 * Checks the update of the funding source tables for a client in state CE, from empty tables, from
 * the lists of an earlier year and with a database number. Each test sets year and state with
 * cliente, runs atualiza and compares row counts, single texts or a full snapshot. Up to 2021 the
 * lists go to FONINDUSO, VINGRUPO, VINCODIGO and FONRO; from 2022 on they go to FONRO and
 * FONGRUPO. A marker row in FONRO decides whether the origins are written again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/FontesTestSupport.h"

namespace audesp::teste {
namespace {

using Textos = std::vector<std::string>;

class FontesCETest : public FontesTeste {};

// Expected row counts after one run on empty tables. FONCODIGO has no field because it must stay
// empty in each of these years.
struct CasoCE {
    const char* nome;
    const char* ano;
    std::int64_t foninduso, vingrupo, vincodigo, fonro, fongrupo;
};

class ListasDoCE : public FontesCETest, public testing::WithParamInterface<CasoCE> {};

TEST_P(ListasDoCE, BancoVazioRecebeAsListasDoAnoEASegundaVezNadaMuda)
{
    const CasoCE& c = GetParam();
    cliente(c.ano, "CE");
    const ResultadoAtualizaFontes r = atualiza();
    EXPECT_TRUE(r.semFalhas()) << (r.erros.empty() ? "" : r.erros.front());
    EXPECT_EQ(linhas("FONINDUSO"), c.foninduso);
    EXPECT_EQ(linhas("VINGRUPO"), c.vingrupo);
    EXPECT_EQ(linhas("VINCODIGO"), c.vincodigo);
    EXPECT_EQ(linhas("FONRO"), c.fonro);
    EXPECT_EQ(linhas("FONGRUPO"), c.fongrupo);
    EXPECT_EQ(linhas("FONCODIGO"), 0);
    // The snapshot catches changed texts as well as added or lost rows, which the counts above
    // would not show on the second run.
    const Textos depois = retrato();
    const ResultadoAtualizaFontes segunda = atualiza();
    EXPECT_TRUE(segunda.semFalhas());
    EXPECT_EQ(retrato(), depois);
}

INSTANTIATE_TEST_SUITE_P(Casos, ListasDoCE,
                         testing::Values(CasoCE{"Ano2019", "2019", 2, 45, 49, 62, 0},
                                         CasoCE{"Ano2018", "2018", 2, 49, 49, 132, 0},
                                         CasoCE{"Ano2021", "2021", 2, 49, 49, 132, 0},
                                         CasoCE{"Ano2022", "2022", 0, 0, 0, 180, 71},
                                         CasoCE{"Ano2024", "2024", 0, 0, 0, 202, 85}),
                         [](const auto& info) { return std::string(info.param.nome); });

// The 2019 list names some groups more than once, and a later entry overwrites the earlier one.
// Group 410 therefore ends with the name of its last entry, and its code 000 carries the same
// text.
TEST_F(FontesCETest, Em2019OsGruposRepetidosFicamComOUltimoNome)
{
    cliente("2019", "CE");
    atualiza();
    EXPECT_EQ(texto("SELECT VINGRUPONOME FROM VINGRUPO WHERE VINGRUPO = '410'"),
              "Recursos vinculados ao RPPS - Plano Previdenciário - Poder Legislativo Municipal");
    EXPECT_EQ(texto("SELECT VINCODIGONOME FROM VINCODIGO WHERE VINGRUPO = '410' AND VINCODIGO = '000'"),
              "Recursos vinculados ao RPPS - Plano Previdenciário - Poder Legislativo Municipal");
    EXPECT_EQ(texto("SELECT VINCODIGONOME FROM VINCODIGO WHERE VINGRUPO = '420' AND VINCODIGO = '131'"),
              "Recursos vinculados ao RPPS - Plano Financeiro - Poder Executivo Estadual");
    EXPECT_EQ(texto("SELECT DESCRICAO FROM FONRO WHERE FONRO = '1990000003'"), "FUNDEF");
    EXPECT_EQ(coluna("SELECT FONINDUSO || '=' || DESCRICAO FROM FONINDUSO ORDER BY 1"),
              (Textos{"1=Recursos do Exercício Corrente", "2=Recursos de Exercícios Anteriores"}));
}

TEST_F(FontesCETest, MarcadorQueAListaNuncaGravaNaoRepeteOsCodigosDeAplicacao)
{
    // 116/040 is never written by the CE lists: the codes of 2019 come again at every call and are
    // left out, not appended a second time.
    cliente("2019", "CE");
    atualiza();
    const ResultadoAtualizaFontes segunda = atualiza();
    EXPECT_EQ(linhas("VINCODIGO"), 49);
    EXPECT_EQ(segunda.mantidas.size(), 4u);
}

TEST_F(FontesCETest, CodigosDeOrigemAcimaDe32BitsSaoGravados)
{
    cliente("2020", "CE");
    const ResultadoAtualizaFontes r = atualiza();
    // 2990000003 is above 2147483647, the largest signed 32-bit value, so it would not survive a
    // conversion to a 32-bit integer. 1971000000 and 2001000000 still fit.
    EXPECT_EQ(texto("SELECT DESCRICAO FROM FONRO WHERE FONRO = '2990000003'"), "FUNDEF-Exerc.Ant.");
    EXPECT_EQ(texto("SELECT DESCRICAO FROM FONRO WHERE FONRO = '1971000000'"),
              "Recursos extraorçamentários vinculados a precatórios");
    EXPECT_EQ(texto("SELECT DESCRICAO FROM FONRO WHERE FONRO = '2001000000'"), "Recursos Ordinários-Exerc.Ant.");
    EXPECT_TRUE(r.erros.empty());
    EXPECT_EQ(v_->VErros, "");
}

// Starts from the 2022 lists: the 180 stored origins are kept and 22 new ones bring FONRO to 202,
// while FONGRUPO grows from 71 to 85. Origins that exist are left alone, but existing groups are
// updated.
TEST_F(FontesCETest, De2023ComAsListasDe2022AcrescentaOsCodigosNovosEAtualizaOsGrupos)
{
    cliente("2022", "CE");
    atualiza();
    cliente("2023", "CE");
    const ResultadoAtualizaFontes r = atualiza();
    EXPECT_EQ(linhas("FONRO"), 202);
    EXPECT_EQ(linhas("FONGRUPO"), 85);
    EXPECT_EQ(r.mantidas.size(), 180u) << "after the probe the stored origins are left as they are";
    EXPECT_EQ(texto("SELECT DESCRICAO FROM FONRO WHERE FONRO = '1502000000'"),
              "Recursos não vinculados da compensação de impostos");
    EXPECT_EQ(texto("SELECT DESCRICAO FROM FONRO WHERE FONRO = '2502000000'"),
              "Recursos não vinculados da compensação de impostos-Exerc. Anter.");
    EXPECT_EQ(texto("SELECT FONGRUPODESC FROM FONGRUPO WHERE FONGRUPO = '704'"),
              "TTransferências da União Referentes a Compensações Financeiras pela Exploração de Recursos Naturais")
        << "the open in full updates the groups in place";
    EXPECT_EQ(conta("SELECT COUNT(*) FROM FONGRUPO WHERE FONTIPO IS NOT NULL"), 0);
}

// The marker code 1500000000 exists only for database 1. A run for database 2 must not take it as
// its own, so it writes all 180 origins and leaves the row of database 1 untouched.
TEST_F(FontesCETest, SondaComNumeroDoBancoSoVeOMarcadorDoBanco)
{
    doisClientes(conexao(), "2022", "CE");
    conexao().execute("INSERT INTO FONRO (FONRO, DESCRICAO, DB) VALUES ('1500000000', 'DO BANCO 1', 1)");
    atualiza(2);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM FONRO WHERE DB = 2"), 180);
    EXPECT_EQ(texto("SELECT DESCRICAO FROM FONRO WHERE DB = 1"), "DO BANCO 1");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM FONGRUPO WHERE DB = 2"), 71);
    EXPECT_EQ(v_->CDSAUX.commandText(), "SELECT * FROM FONGRUPO   where DB = 2 ") << "the last open in full";
}

// The counterpart without a database number: the marker of database 7 is enough, so the single
// seeded row remains the only one in FONRO.
TEST_F(FontesCETest, SondaSemNumeroDoBancoVeOMarcadorDeQualquerBanco)
{
    cliente("2022", "CE");
    conexao().execute("INSERT INTO FONRO (FONRO, DESCRICAO, DB) VALUES ('1500000000', 'DE OUTRO BANCO', 7)");
    atualiza();
    EXPECT_EQ(linhas("FONRO"), 1);
}

TEST_F(FontesCETest, FalhaForaDosAuxiliaresCaiNaGuardaGeralEDesfazOBloco)
{
    cliente("2022", "CE");
    // The origins are written before the groups, so dropping FONGRUPO makes the run fail with
    // FONRO already filled, and the rollback has something to undo.
    conexao().execute("DROP TABLE FONGRUPO");
    const ResultadoAtualizaFontes r = atualiza();
    EXPECT_EQ(linhas("FONRO"), 0) << "the origins written before the failing step are rolled back";
    // ASSERT, because back() on an empty vector is undefined. The rfind at position 0 below works
    // as a starts-with test.
    ASSERT_FALSE(r.erros.empty());
    EXPECT_EQ(r.erros.back().rfind("Atualizando Fontes \rErro: ", 0), 0u) << r.erros.back();
    EXPECT_EQ(avisos(), Textos{r.erros.back()});
    EXPECT_FALSE(v_->Conexao.isOpen());
}

}  // namespace
}  // namespace audesp::teste
