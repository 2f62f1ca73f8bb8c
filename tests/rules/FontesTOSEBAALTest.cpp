/*
 * Runs the source update for clients of states TO, SE, BA and AL, which fill the same tables in
 * very different ways: SE and AL write only FONRO, while TO and BA also use groups, codes and use
 * codes. The parameterized test checks totals per state and year on an empty database, a second
 * run without effect, and no notices. The remaining tests take one state at a time and look at
 * rows left from an earlier year, names changed by hand, marker rows and a failing run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/FontesTestSupport.h"

namespace audesp::teste {
namespace {

using Textos = std::vector<std::string>;

// Expected row counts after the first run. There is no field for VINGRUPO, since the test expects
// it empty in every case.
struct CasoEstado {
    const char* nome;
    const char* uf;
    const char* ano;
    std::int64_t foninduso, fongrupo, foncodigo, fonro;
};

// TEST_P needs both bases: FontesTeste brings the database helpers and WithParamInterface brings
// GetParam.
class ListasDeTOSEBAAL : public FontesTeste, public testing::WithParamInterface<CasoEstado> {};

TEST_P(ListasDeTOSEBAAL, BancoVazioRecebeAsListasDoAnoEASegundaVezNadaMuda)
{
    const CasoEstado& c = GetParam();
    cliente(c.ano, c.uf);
    const ResultadoAtualizaFontes r = atualiza();
    EXPECT_TRUE(r.semFalhas()) << (r.erros.empty() ? "" : r.erros.front());
    EXPECT_EQ(linhas("FONINDUSO"), c.foninduso);
    EXPECT_EQ(linhas("FONGRUPO"), c.fongrupo);
    EXPECT_EQ(linhas("FONCODIGO"), c.foncodigo);
    EXPECT_EQ(linhas("FONRO"), c.fonro);
    EXPECT_EQ(linhas("VINGRUPO"), 0);
    const Textos depois = retrato();
    EXPECT_TRUE(atualiza().semFalhas());
    EXPECT_EQ(retrato(), depois);
    // Checked after both runs, so a notice raised by either of them fails the case.
    EXPECT_TRUE(avisos().empty());
}

// Each state has a year with all zeros or nearly so as the lower edge: TO and AL in 2021, SE and
// BA in 2019. BA in 2022 writes a single code and gets its groups only in 2023. The function at
// the end gives each case its readable name, which must be unique within the suite.
INSTANTIATE_TEST_SUITE_P(
    Casos, ListasDeTOSEBAAL,
    testing::Values(CasoEstado{"TO2021", "TO", "2021", 0, 0, 0, 0}, CasoEstado{"TO2022", "TO", "2022", 3, 73, 37, 1},
                    CasoEstado{"TO2023", "TO", "2023", 3, 87, 37, 1}, CasoEstado{"SE2019", "SE", "2019", 0, 0, 0, 0},
                    CasoEstado{"SE2021", "SE", "2021", 0, 0, 0, 194}, CasoEstado{"SE2022", "SE", "2022", 0, 0, 0, 297},
                    CasoEstado{"SE2023", "SE", "2023", 0, 0, 0, 333}, CasoEstado{"BA2019", "BA", "2019", 0, 0, 0, 0},
                    CasoEstado{"BA2022", "BA", "2022", 0, 0, 1, 0}, CasoEstado{"BA2023", "BA", "2023", 3, 86, 1, 28},
                    CasoEstado{"BA2024", "BA", "2024", 3, 88, 1, 28}, CasoEstado{"AL2021", "AL", "2021", 0, 0, 0, 0},
                    CasoEstado{"AL2022", "AL", "2022", 0, 0, 0, 200}),
    [](const auto& info) { return std::string(info.param.nome); });

class FontesTOSEBAALTest : public FontesTeste {};

// No clearing between the two years, so the result is the union of both lists: 73 groups in 2022
// and 87 in 2023, with 72 in common, make 88.
TEST_F(FontesTOSEBAALTest, TocantinsDe2023SobreAsListasDe2022)
{
    cliente("2022", "TO");
    atualiza();
    cliente("2023", "TO");
    atualiza();
    EXPECT_EQ(linhas("FONGRUPO"), 88) << "704 of 2022 stays beside the 87 groups";
    EXPECT_EQ(texto("SELECT FONGRUPODESC FROM FONGRUPO WHERE FONGRUPO = '573'"),
              "Royalties e Participação Especial de Petróleo e Gás Natural Vinculados à Educação - Lei nº 12.858/2013");
    EXPECT_EQ(
        texto("SELECT FONGRUPODESC FROM FONGRUPO WHERE FONGRUPO = '604'"),
        "Transferências provenientes do Governo Federal destinadas ao vencimento dos agentes comunitários de saúde e "
        "dos agentes de combate às endemias ");
    // P is the TIPO and N the VINCULADO, joined in that order.
    EXPECT_EQ(texto("SELECT TIPO || VINCULADO FROM FONCODIGO WHERE FONCODIGO = '9020'"), "PN");
    EXPECT_EQ(coluna("SELECT FONRO || '|' || DESCRICAO FROM FONRO"), Textos{"0|"});
}

// Use 9 is on the list, so the run corrects the row it finds. The total of 3 shows that it was not
// inserted again beside the old one.
TEST_F(FontesTOSEBAALTest, TocantinsUsoComOutroNomeEhReescrito)
{
    cliente("2022", "TO");
    conexao().execute("INSERT INTO FONINDUSO (FONINDUSO, DESCRICAO) VALUES ('9', 'OUTRO NOME')");
    atualiza();
    EXPECT_EQ(texto("SELECT DESCRICAO FROM FONINDUSO WHERE FONINDUSO = '9'"), "Recursos Condicionados");
    EXPECT_EQ(linhas("FONINDUSO"), 3);
}

// Dropping the table makes the run fail after the groups, and the failure must come back as one
// error that names the system and the year, not as an exception that ends the test.
TEST_F(FontesTOSEBAALTest, TocantinsQueFalhaMostraAMensagemDoSicapESegue)
{
    cliente("2022", "TO");
    conexao().execute("DROP TABLE FONCODIGO");
    const ResultadoAtualizaFontes r = atualiza();
    ASSERT_EQ(r.erros.size(), 1u);
    // rfind with position 0 can match only at the start, so this checks the beginning and leaves
    // the database's own error text free.
    EXPECT_EQ(r.erros[0].rfind("Ocorreram problemas na atualização da tabela de FONTE DE RECURSO de acordo com o SICAP "
                               "2022! \r\rERRO:",
                               0),
              0u);
    EXPECT_EQ(linhas("FONGRUPO"), 0) << "the block is rolled back";
    // The notice shown and the error returned must be the same single text.
    EXPECT_EQ(avisos(), r.erros);
}

// The first digit picks the opening words: 1 gives Exercício Corrente, 2 gives Exercícios
// Anteriores and 9 gives Recursos Condicionados. Code 25500000 is an exception that carries its
// name without any opening, so the rule cannot be applied blindly to all codes.
TEST_F(FontesTOSEBAALTest, SergipeNomesComOInicioDoPrimeiroDigito)
{
    cliente("2023", "SE");
    atualiza();
    EXPECT_EQ(texto("SELECT DESCRICAO FROM FONRO WHERE FONRO = '15000000'"),
              "Exercício Corrente - Recursos não Vinculados de Impostos");
    EXPECT_EQ(texto("SELECT DESCRICAO FROM FONRO WHERE FONRO = '95000000'"),
              "Recursos Condicionados - Recursos não Vinculados de Impostos");
    EXPECT_EQ(texto("SELECT DESCRICAO FROM FONRO WHERE FONRO = '25500000'"), "Transferência do Salário-Educação");
    EXPECT_EQ(texto("SELECT DESCRICAO FROM FONRO WHERE FONRO = '28981401'"),
              "Exercícios Anteriores - Transferências da União para ações emergenciais destinadas ao setor cultural");
}

TEST_F(FontesTOSEBAALTest, SergipeDe2023SobreALista2022AcrescentaERenomeia)
{
    cliente("2022", "SE");
    atualiza();
    // A changed name that comes back shows that SE rewrites names on a repeated run of the same
    // year, with no marker to stop it.
    conexao().execute("UPDATE FONRO SET DESCRICAO = 'MUDADO' WHERE FONRO = '15000000'");
    atualiza();
    EXPECT_EQ(texto("SELECT DESCRICAO FROM FONRO WHERE FONRO = '15000000'"),
              "Exercício Corrente - Recursos não Vinculados de Impostos");
    cliente("2023", "SE");
    atualiza();
    // The same 333 as on an empty database, so each of the 297 codes of 2022 is also in the 2023
    // list and 36 are new.
    EXPECT_EQ(linhas("FONRO"), 333);
    EXPECT_EQ(texto("SELECT DESCRICAO FROM FONRO WHERE FONRO = '17040000'"),
              "Exercício Corrente - Transferências da União Referentes a Compensações Financeiras pela Exploração de "
              "Recursos Naturais");
}

// The same 605 row has two effects. In 2023 it alone blocks the groups; in 2024 605 and 704 are
// both present but 721 is not, so the list is written and the two stored rows are reused in the
// total of 88.
TEST_F(FontesTOSEBAALTest, BahiaMarcadoresDosGruposPorAno)
{
    cliente("2023", "BA");
    conexao().execute("INSERT INTO FONGRUPO (FONGRUPO, FONGRUPODESC) VALUES ('605', 'JÁ ESTÁ')");
    atualiza();
    EXPECT_EQ(linhas("FONGRUPO"), 1) << "the 2024 markers are not tested in 2023";
    cliente("2024", "BA");
    conexao().execute("INSERT INTO FONGRUPO (FONGRUPO, FONGRUPODESC) VALUES ('704', 'TAMBÉM')");
    atualiza();
    EXPECT_EQ(linhas("FONGRUPO"), 88) << "721 is missing";
    EXPECT_EQ(texto("SELECT FONGRUPODESC FROM FONGRUPO WHERE FONGRUPO = '721'"),
              "Transferências da União Referentes a Cessão Onerosa de Petróleo – Lei  nº 13.885/2019");
    // Matches only the opening of the name, so the rest of the text is left open.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM FONRO WHERE FONRO = '1122' AND DESCRICAO LIKE 'Benefícios Previdenciários%'"),
              1);
}

// The list does not pair the two prefixes for these codes: it has 1707 with the ending 0000 and
// 2707 with 7071. The two counts check both sides, that the expected pair is there and that the
// mirrored pair is not.
TEST_F(FontesTOSEBAALTest, AlagoasTrocaDe17070000E27077071EOutrosCodigosFicam)
{
    cliente("2022", "AL");
    conexao().execute("INSERT INTO FONRO (FONRO, DESCRICAO) VALUES ('99999999', 'FORA DA LISTA')");
    atualiza();
    EXPECT_EQ(conta("SELECT COUNT(*) FROM FONRO WHERE FONRO IN ('17070000', '27077071')"), 2);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM FONRO WHERE FONRO IN ('17077071', '27070000')"), 0);
    EXPECT_EQ(texto("SELECT DESCRICAO FROM FONRO WHERE FONRO = '27077071'"),
              "Transferências da União – inciso I do art. 5º da Lei Complementar 173/2020");
    EXPECT_EQ(texto("SELECT DESCRICAO FROM FONRO WHERE FONRO = '28990000'"),
              "Exercícios Anteriores - Outros Recursos Vinculados");
    EXPECT_EQ(texto("SELECT DESCRICAO FROM FONRO WHERE FONRO = '99999999'"), "FORA DA LISTA");
    // The 200 codes of the 2022 list plus the inserted 99999999, which is off the list and keeps
    // its name.
    EXPECT_EQ(linhas("FONRO"), 201);
}

}  // namespace
}  // namespace audesp::teste
