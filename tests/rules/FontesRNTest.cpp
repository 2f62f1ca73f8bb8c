/*
 * Runs the source update for clients of state RN and checks the row counts, names and kept lines
 * it leaves in the FON and VIN tables. Each test picks year and state with cliente, calls atualiza
 * and reads the result back through linhas and texto. Runs inside one test share a database, so
 * rows from an earlier year or a hand-written INSERT are the starting point of the next run. The
 * parameterized test covers totals on an empty database; the others cover repeated codes, renames,
 * user edits and the row that blocks a year.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/FontesTestSupport.h"

namespace audesp::teste {
namespace {

using Textos = std::vector<std::string>;

class FontesRNTest : public FontesTeste {};

// Expected row counts after one run on an empty database. The cases fill it by position, so
// reordering the five counts silently moves the numbers to other tables.
struct CasoRN {
    const char* nome;
    const char* ano;
    std::int64_t foninduso, vingrupo, vincodigo, fongrupo, foncodigo;
};

class ListasDoRN : public FontesRNTest, public testing::WithParamInterface<CasoRN> {};

TEST_P(ListasDoRN, BancoVazioRecebeAsListasDoAnoEASegundaVezNadaMuda)
{
    const CasoRN& c = GetParam();
    cliente(c.ano, "RN");
    const ResultadoAtualizaFontes r = atualiza();
    // The text is built only when the check fails, and the empty test keeps front from being
    // called on an empty vector.
    EXPECT_TRUE(r.semFalhas()) << (r.erros.empty() ? "" : r.erros.front());
    EXPECT_EQ(linhas("FONINDUSO"), c.foninduso);
    EXPECT_EQ(linhas("VINGRUPO"), c.vingrupo);
    EXPECT_EQ(linhas("VINCODIGO"), c.vincodigo);
    EXPECT_EQ(linhas("FONGRUPO"), c.fongrupo);
    EXPECT_EQ(linhas("FONCODIGO"), c.foncodigo);
    EXPECT_EQ(linhas("FONRO"), 0);
    // Taken after the first run, so a second run that adds, drops or changes a row in the snapshot
    // fails the comparison.
    const Textos depois = retrato();
    EXPECT_TRUE(atualiza().semFalhas());
    EXPECT_EQ(retrato(), depois);
}

// The sums keep the group count apart from the extra codes: 54 + 22 = 76 rows in 2019 and 57 + 6 =
// 63 in 2020. From 2021 on the VIN tables stay empty and FONGRUPO and FONCODIGO are filled
// instead.
INSTANTIATE_TEST_SUITE_P(
    Casos, ListasDoRN,
    testing::Values(CasoRN{"Ano2018", "2018", 0, 0, 0, 0, 0}, CasoRN{"Ano2019", "2019", 2, 54, 54 + 22, 0, 0},
                    CasoRN{"Ano2020", "2020", 2, 57, 57 + 6, 0, 0}, CasoRN{"Ano2021", "2021", 2, 0, 0, 57, 4},
                    CasoRN{"Ano2022", "2022", 3, 0, 0, 79, 20}, CasoRN{"Ano2023", "2023", 3, 0, 0, 84, 21},
                    CasoRN{"Ano2025", "2025", 3, 0, 0, 88, 21}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(FontesRNTest, Em2019OsGruposRepetidosFicamComOUltimoNomeEO117000NaoEhRepetido)
{
    cliente("2019", "RN");
    const ResultadoAtualizaFontes r = atualiza();
    EXPECT_EQ(texto("SELECT VINGRUPONOME FROM VINGRUPO WHERE VINGRUPO = '116'"),
              "Transferências do FUNDEB - Destinação 40%");
    EXPECT_EQ(texto("SELECT VINGRUPONOME FROM VINGRUPO WHERE VINGRUPO = '420'"),
              "Recursos vinculados ao RPPS - Plano Financeiro - Defensoria Pública do Estado");
    EXPECT_EQ(texto("SELECT VINCODIGONOME FROM VINCODIGO WHERE VINGRUPO = '117' AND VINCODIGO = '000'"),
              "Transferências do FUNDEB – Complementação da União - Destinação 40%");
    // Comparing the whole vector also rejects a repeated group that gets reported as kept.
    EXPECT_EQ(r.mantidas, (std::vector<LinhaDeFonte>{{"VINCODIGO", "117/000", ""}}))
        << "the code the group step wrote is not appended again after the probe";
}

// Same key as in 2019, opposite outcome: here the later step replaces the name of 117/000 instead
// of leaving it.
TEST_F(FontesRNTest, Em2020AAberturaCompletaRenomeiaOCodigoQueOPassoDosGruposGravou)
{
    cliente("2020", "RN");
    atualiza();
    EXPECT_EQ(texto("SELECT VINCODIGONOME FROM VINCODIGO WHERE VINGRUPO = '117' AND VINCODIGO = '000'"),
              "Transferências do FUNDEB - Complementação da União -Entrada de Recursos");
    EXPECT_EQ(texto("SELECT VINGRUPONOME FROM VINGRUPO WHERE VINGRUPO = '560'"),
              "Transferências da União – inciso I do art. 5º da Lei Complementar 173/2020. - Recursos de Exercícios "
              "Anteriores");
}

TEST_F(FontesRNTest, Em2021ANomesTrocadosPeloUsuarioVoltamAoNomeDaLista)
{
    cliente("2021", "RN");
    atualiza();
    conexao().execute("UPDATE FONGRUPO SET FONGRUPODESC = 'MEU' WHERE FONGRUPO = '151'");
    conexao().execute("INSERT INTO FONGRUPO (FONGRUPO, FONGRUPODESC) VALUES ('777', 'FORA DA LISTA')");
    atualiza();
    EXPECT_EQ(texto("SELECT FONGRUPODESC FROM FONGRUPO WHERE FONGRUPO = '151'"), "Transferências do Fundeb");
    EXPECT_EQ(texto("SELECT FONGRUPODESC FROM FONGRUPO WHERE FONGRUPO = '777'"), "FORA DA LISTA");
    EXPECT_EQ(texto("SELECT FONGRUPODESC FROM FONGRUPO WHERE FONGRUPO = '152'"), "Transferências do Fundeb");
    // TIPO and VINCULADO are joined in front of the name, so the leading PS means P and S.
    EXPECT_EQ(texto("SELECT TIPO || VINCULADO || FONCODIGODESC FROM FONCODIGO WHERE FONCODIGO = '2100'"),
              "PSRecursos destinados ao enfrentamento da COVID-19 no bojo da ação 21C0");
}

TEST_F(FontesRNTest, De2023OGrupoMarcadorPresenteBloqueiaTudo)
{
    cliente("2023", "RN");
    conexao().execute("INSERT INTO FONGRUPO (FONGRUPO, FONGRUPODESC) VALUES ('605', 'JÁ ESTÁ')");
    atualiza();
    EXPECT_EQ(linhas("FONGRUPO"), 1);
    EXPECT_EQ(linhas("FONINDUSO"), 0) << "not even the use codes";
    // The 605 row that stopped 2023 is still there, yet it does not stop 2024: the list is
    // written, 605 is renamed, and the total is 88 because that row is reused.
    cliente("2024", "RN");
    atualiza();
    EXPECT_EQ(linhas("FONGRUPO"), 88);
    EXPECT_EQ(texto("SELECT FONGRUPODESC FROM FONGRUPO WHERE FONGRUPO = '605'"),
              "Assistência financeira da União destinada à complementação ao pagamento dos pisos salariais para "
              "profissionais da enfermagem");
    EXPECT_EQ(texto("SELECT FONGRUPODESC FROM FONGRUPO WHERE FONGRUPO = '721'"),
              "Transferências da União Referentes a Cessão Onerosa de Petróleo – Lei  nº 13.885/2019");
    EXPECT_EQ(texto("SELECT FONCODIGODESC FROM FONCODIGO WHERE FONCODIGO = '0000'"), "Não se aplica");
}

}  // namespace
}  // namespace audesp::teste
