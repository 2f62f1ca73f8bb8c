/*
 * Checks the update of the resource tables for clients of PI, from the exchange of an older scheme
 * in 2014 and 2018 to the plain lists of later years. The exchange deletes unused groups, pads the
 * rest to three digits along with the rows that refer to them, and then writes its lists. The
 * tests seed the old rows, run atualiza() and read tables, dialogs and the returned result; a
 * snapshot from retrato() shows whether a second or failed run changed anything. Years from 2021
 * on share one parameterized test that starts on an empty database.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/FontesTestSupport.h"

namespace audesp::teste {
namespace {

using Textos = std::vector<std::string>;

// Compared as a whole with the single dialog of a successful 2014 exchange, so each character
// counts.
const std::string Mensagem2014 =
    "TABELA DE FONTE DE RECURSO E CODIGO DE APLICAÇÃO FORAM ATUALIZADOS PARA A TABELA DO SAGRES 2014!";

class FontesPITest : public FontesTeste {
protected:
    // A database of the older scheme: groups of one and two digits, some used by a budget sheet and
    // the court diary, resource links without standard codes.
    void esquemaAntigo()
    {
        // Groups 1 and 12 are referred to below and must survive as 001 and 012; 5 and 7 are not
        // used by anything. The two references sit in different tables, so the exchange has to
        // look at both DESDIS and CONDIA_TCE.
        for (const char* g : {"1", "5", "12", "7"})
            conexao().execute("INSERT INTO FONGRUPO (FONGRUPO, FONGRUPODESC) VALUES (:G, 'ANTIGO')",
                              db::Params{{"G", std::string(g)}});
        conexao().execute("INSERT INTO DESDIS (PK_DESDIS, FICHA, EMPRESA, FONGRUPO, VINGRUPO, VINCODIGO) VALUES "
                          "(-1, 1, 1, '1', '300', '000')");
        conexao().execute("INSERT INTO DESDIS (PK_DESDIS, FICHA, EMPRESA, FONGRUPO) VALUES (-1, 2, 1, NULL)");
        conexao().execute("INSERT INTO CONDIA_TCE (SEQUENCIA, FONGRUPO) VALUES (-1, '12')");
        conexao().execute("INSERT INTO VINGRUPO (VINGRUPO, VINGRUPONOME) VALUES ('300', 'SAÚDE ANTIGA')");
        conexao().execute("INSERT INTO VINGRUPO (VINGRUPO, VINGRUPONOME) VALUES ('777', 'SEM CÓDIGOS')");
        // PADRAO is left out on purpose of this row: a stored code with PADRAO 'S' makes the 2014
        // exchange do nothing.
        conexao().execute("INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGONOME) VALUES ('300', '000', 'SAÚDE')");
    }
};

TEST_F(FontesPITest, TrocaDe2014ApagaOQueNinguemUsaRenumeraOsGruposESuasReferencias)
{
    cliente("2014", "PI");
    esquemaAntigo();
    const ResultadoAtualizaFontes r = atualiza();
    EXPECT_TRUE(r.semFalhas()) << (r.erros.empty() ? "" : r.erros.front());
    const Textos grupos = coluna("SELECT FONGRUPO FROM FONGRUPO ORDER BY FONGRUPO");
    // The renumbered 1 adds no row of its own, because the list also has 001 and takes it over
    // with its own name. Only 012 stands beside the 22.
    EXPECT_EQ(grupos.size(), 23u) << "the 22 groups of the list and the renumbered 012";
    EXPECT_EQ(conta("SELECT COUNT(*) FROM FONGRUPO WHERE FONGRUPO IN ('5', '005', '7', '007')"), 2)
        << "5 and 7 were unused and deleted (a NULL in DESDIS does not keep them); 005 and 007 come from the list";
    EXPECT_EQ(texto("SELECT FONGRUPODESC FROM FONGRUPO WHERE FONGRUPO = '012'"), "ANTIGO");
    EXPECT_EQ(texto("SELECT FONTIPO || '|' || FONGRUPODESC FROM FONGRUPO WHERE FONGRUPO = '001'"), "1|TESOURO");
    EXPECT_EQ(texto("SELECT FONGRUPO FROM DESDIS WHERE FICHA = 1"), "001") << "the reference follows the renumbering";
    EXPECT_EQ(texto("SELECT FONGRUPO FROM CONDIA_TCE"), "012");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM VINGRUPO WHERE VINGRUPO = '777'"), 0) << "a group without codes is deleted";
    EXPECT_EQ(texto("SELECT VINGRUPONOME FROM VINGRUPO WHERE VINGRUPO = '300'"), "SAÚDE");
    EXPECT_EQ(linhas("VINGRUPO"), 26);
    EXPECT_EQ(avisos(), Textos{Mensagem2014});
    // A successful exchange in 2014 is announced as information, whereas the 2019 run uses a
    // warning.
    EXPECT_EQ(dialogos_->chamadas[0].tipo, TipoDialogo::mtInformation);
}

// Padding 12 gives 012, which is already stored. The short row disappears, the long one keeps its
// name, and the reference moves to it, so no code ends up twice.
TEST_F(FontesPITest, GrupoRenumeradoQueJaExisteComTresDigitosSeJuntaAEle)
{
    cliente("2014", "PI");
    conexao().execute("INSERT INTO FONGRUPO (FONGRUPO, FONGRUPODESC) VALUES ('12', 'CURTO')");
    conexao().execute("INSERT INTO FONGRUPO (FONGRUPO, FONGRUPODESC) VALUES ('012', 'LONGO')");
    conexao().execute("INSERT INTO CONDIA_TCE (SEQUENCIA, FONGRUPO) VALUES (-1, '12')");
    // Each of the two groups needs a reference of its own. Without this one 012 would be purged as
    // unused, and 12 could be renumbered without meeting it.
    conexao().execute("INSERT INTO DESDIS (PK_DESDIS, FICHA, EMPRESA, FONGRUPO) VALUES (-1, 1, 1, '012')");
    EXPECT_TRUE(atualiza().semFalhas());
    EXPECT_EQ(coluna("SELECT FONGRUPO || '=' || FONGRUPODESC FROM FONGRUPO WHERE FONGRUPO IN ('12', '012')"),
              Textos{"012=LONGO"});
    EXPECT_EQ(texto("SELECT FONGRUPO FROM CONDIA_TCE"), "012");
}

// A single code with PADRAO 'S' marks the database as already exchanged. The unused group 5 would
// be purged otherwise, so the equal snapshot shows that the run stopped before deleting, and no
// notice appears.
TEST_F(FontesPITest, TrocaDe2014ComCodigosPadraoNaoFazNada)
{
    cliente("2014", "PI");
    conexao().execute("INSERT INTO FONGRUPO (FONGRUPO, FONGRUPODESC) VALUES ('5', 'SEM USO')");
    conexao().execute("INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, PADRAO) VALUES ('100', '000', 'S')");
    const Textos antes = retrato();
    atualiza();
    EXPECT_EQ(retrato(), antes);
    EXPECT_TRUE(avisos().empty());
}

TEST_F(FontesPITest, GrupoQueNaoEhNumeroDesfazATrocaEMostraAMensagemDoSagres)
{
    cliente("2014", "PI");
    esquemaAntigo();
    conexao().execute("INSERT INTO FONGRUPO (FONGRUPO, FONGRUPODESC) VALUES ('X1', 'LETRA')");
    // The reference protects X1 from the purge, so the exchange reaches it and fails on turning it
    // into a number.
    conexao().execute("INSERT INTO CONDIA_TCE (SEQUENCIA, FONGRUPO) VALUES (-1, 'X1')");
    const Textos antes = retrato();
    const ResultadoAtualizaFontes r = atualiza();
    EXPECT_EQ(retrato(), antes) << "the purge and the renumbering are rolled back";
    // Group 1 would read 001 here if its renumbering had been kept.
    EXPECT_EQ(texto("SELECT FONGRUPO FROM DESDIS WHERE FICHA = 1"), "1");
    const std::string m =
        "Ocorreram problemas na atualização da tabela de FONTE DE RECURSO de acordo com o SAGRES 2014! "
        "\r\rERRO:'X1' is not a valid integer value";
    // The same text goes into the returned errors and to the dialog, once each.
    EXPECT_EQ(r.erros, Textos{m});
    EXPECT_EQ(avisos(), Textos{m});
    // A failed run has to leave its connection closed; the checks above read through conexao() and
    // do not depend on it.
    EXPECT_FALSE(v_->Conexao.isOpen());
}

TEST_F(FontesPITest, TrocaDe2018UmaVezSo)
{
    cliente("2018", "PI");
    esquemaAntigo();
    // Unlike the 2014 exchange, which looks for standard codes, this one looks for group 960, a
    // row of its own list.
    atualiza();
    EXPECT_EQ(conta("SELECT COUNT(*) FROM FONGRUPO WHERE FONGRUPO IN ('001', '012', '960')"), 3);
    EXPECT_EQ(linhas("FONGRUPO"), 35);
    EXPECT_EQ(texto("SELECT FONGRUPODESC FROM FONGRUPO WHERE FONGRUPO = '230'"),
              "Operações de Crédito Vinculadas à Saúde ");
    EXPECT_EQ(texto("SELECT FONTIPO FROM FONGRUPO WHERE FONGRUPO = '110'"), "2");
    EXPECT_EQ(linhas("VINGRUPO"), 22) << "777 is gone, 300 is in the list";
    EXPECT_EQ(texto("SELECT VINGRUPONOME FROM VINGRUPO WHERE VINGRUPO = '300'"), "Saúde");
    const Textos depois = retrato();
    atualiza();
    EXPECT_EQ(retrato(), depois) << "group 960 is there";
    // The second run is silent as well, so the notice belongs to an exchange that really took
    // place.
    EXPECT_EQ(avisos().size(), 1u);
}

// No marker stops the 2019 lists. Both runs write and both show the notice, yet the counts stay at
// the size of the lists because stored codes are updated and not added again.
TEST_F(FontesPITest, Em2019AsListasSaoReescritasEOAvisoApareceACadaVez)
{
    cliente("2019", "PI");
    atualiza();
    atualiza();
    EXPECT_EQ(linhas("FONGRUPO"), 44);
    EXPECT_EQ(linhas("VINGRUPO"), 28);
    EXPECT_EQ(linhas("FONINDUSO"), 2);
    const std::string m =
        "TABELA DE FONTE DE RECURSO E CODIGO DE APLICAÇÃO FORAM ATUALIZADOS PARA A TABELA DO SAGRES 2019!";
    EXPECT_EQ(avisos(), (Textos{m, m}));
    EXPECT_EQ(dialogos_->chamadas[0].tipo, TipoDialogo::mtWarning);
}

TEST_F(FontesPITest, Em2020SobreAsListasDe2019OsCodigosGuardadosNaoSaoRepetidos)
{
    cliente("2019", "PI");
    atualiza();
    cliente("2020", "PI");
    const ResultadoAtualizaFontes r = atualiza();
    // An insert of a code that is already stored must not turn up among the refused ones.
    EXPECT_TRUE(r.recusadas.empty());
    // Three codes from 115 to 117 and six single ones make the nine, so the total is 53.
    EXPECT_EQ(linhas("FONGRUPO"), 44 + 9) << "115-117, 550, 961, 962, 971, 972 and 979 are new in 2020";
    // Without duplicates this query returns no row at all, and conta() gives 0 for that; a
    // repeated code would give its number of copies, 2 or more.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM FONGRUPO GROUP BY FONGRUPO HAVING COUNT(*) > 1"), 0);
    EXPECT_EQ(linhas("FONRO"), 12);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM FONRO WHERE FONRO = '2100'"), 0);
    EXPECT_EQ(
        texto("SELECT DESCRICAO FROM FONRO WHERE FONRO = '9130'"),
        "Recurso oriundos das transferênciasdescorrentes da alínea \"b\" do inciso I do art. 5º da Lei Complementar "
        "nº173/2020");
}

// nome becomes the suffix of the generated test name, so it must be unique and hold only letters,
// digits and underscores. The counts are filled by position, with vingrupo before fonro.
struct CasoPI {
    const char* nome;
    const char* ano;
    std::int64_t foninduso, fongrupo, vingrupo, fonro;
};

// Adds the parameter to the fixture above, so that GetParam() and its helpers are available in one
// test.
class ListasDoPI : public FontesPITest, public testing::WithParamInterface<CasoPI> {};

TEST_P(ListasDoPI, BancoVazioRecebeAsListasDoAnoEASegundaVezNadaMuda)
{
    const CasoPI& c = GetParam();
    cliente(c.ano, "PI");
    EXPECT_TRUE(atualiza().semFalhas());
    EXPECT_EQ(linhas("FONINDUSO"), c.foninduso);
    EXPECT_EQ(linhas("FONGRUPO"), c.fongrupo);
    EXPECT_EQ(linhas("VINGRUPO"), c.vingrupo);
    EXPECT_EQ(linhas("FONRO"), c.fonro);
    const Textos depois = retrato();
    atualiza();
    EXPECT_EQ(retrato(), depois);
}

// Each case is a separate test, so no table has to be cleared between years. 2016 expects nothing
// to be written. 2019 and 2020 have tests of their own above.
INSTANTIATE_TEST_SUITE_P(Casos, ListasDoPI,
                         testing::Values(CasoPI{"Ano2016", "2016", 0, 0, 0, 0},
                                         CasoPI{"Ano2021", "2021", 2, 54, 31, 13},
                                         CasoPI{"Ano2022", "2022", 3, 81, 9, 9},
                                         CasoPI{"Ano2023", "2023", 3, 86, 9, 13},
                                         CasoPI{"Ano2024", "2024", 3, 88, 9, 13}),
                         [](const auto& info) { return std::string(info.param.nome); });

// On an empty database 2024 gives 88 groups against 86 for 2023. Over the rows of 2023 the group
// list is skipped as a whole, so 720 and 721 do not arrive.
TEST_F(FontesPITest, De2024OGrupo704DeListaAnteriorBloqueiaSoOsGrupos)
{
    cliente("2023", "PI");
    atualiza();
    cliente("2024", "PI");
    atualiza();
    EXPECT_EQ(conta("SELECT COUNT(*) FROM FONGRUPO WHERE FONGRUPO IN ('720', '721')"), 0);
    // Both years have 13 rows in FONRO, so moving from one to the other neither adds nor loses
    // any.
    EXPECT_EQ(linhas("FONRO"), 13);
}

}  // namespace
}  // namespace audesp::teste
