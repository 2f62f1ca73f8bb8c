/*
 * Runs the source update for clients of state SP, whose lists combine funding groups with
 * application groups and their codes. The tests start from an empty database, from hand-made rows,
 * from the lists of 2022 and from the demonstration city, then check names, counts and the former
 * name kept in NOME_ANT. Two rules run through them: existing rows are renamed or kept but not
 * deleted, and the three FUNDEB codes of group 260 take three or four digits depending on what the
 * client already has. Most tests go through atualiza, the demonstration one through
 * ATUALIZA_FONTES.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DemoFontes.h"
#include "EstruturaOrcamentaria.h"
#include "rules/FontesTestSupport.h"

namespace audesp::teste {
namespace {

using Textos = std::vector<std::string>;

class FontesSPTest : public FontesTeste {
protected:
    // Ordered by the key, so a position in the result is the order of writing, and with COALESCE,
    // since a NULL type would turn the whole joined text into NULL.
    Textos grupos()
    {
        return coluna("SELECT FONGRUPO || '|' || COALESCE(FONTIPO, '<null>') || '|' || FONGRUPODESC "
                      "FROM FONGRUPO ORDER BY PK_FONGRUPO");
    }
    // Sorted by code and not by key, so the expected lists do not depend on the order in which the
    // rows were written.
    Textos codigosDoGrupo(const std::string& g)
    {
        return coluna("SELECT VINCODIGO FROM VINCODIGO WHERE VINGRUPO = '" + g + "' ORDER BY VINCODIGO");
    }
};

TEST_F(FontesSPTest, De2023EmBancoVazioGravaOsGruposEOsCodigosDeAplicacao)
{
    cliente("2023", "SP");
    const ResultadoAtualizaFontes r = atualiza();
    EXPECT_TRUE(r.semFalhas()) << (r.erros.empty() ? "" : r.erros.front());
    const Textos g = grupos();
    // ASSERT and not EXPECT: the lines below index up to g[10], which would read past the end of a
    // shorter result.
    ASSERT_EQ(g.size(), 17u);
    EXPECT_EQ(g.front(), "01|1|TESOURO");
    EXPECT_EQ(g[7], "08|<null>|EMENDAS PARL. INDIVIDUAIS/LEGIS.MUNIC.");
    EXPECT_EQ(g[8], "19|<null>|RECURSOS EXTRAORÇAMENTÁRIO");
    EXPECT_EQ(g[10], "92|92|TRANSFERÊNCIAS E CONVÊNIOS ESTADUAIS-VINCULADOS–exercícios anteriores");
    EXPECT_EQ(g.back(), "98|<null>|EMENDAS PARLAMENTARES INDIVIDUAIS-exercícios anteriores");

    EXPECT_EQ(linhas("VINGRUPO"), 113);
    // 113 groups with one row each and 8 x 3 = 24 more make 137.
    EXPECT_EQ(linhas("VINCODIGO"), 137) << "a row 000 per group and three FUNDEB rows for eight groups";
    EXPECT_EQ(conta("SELECT COUNT(*) FROM VINCODIGO WHERE PADRAO = 'S'"), 137);
    EXPECT_EQ(codigosDoGrupo("260"), (Textos{"000", "701", "702", "703"})) << "no 7001 to 7003 stored";
    // Group 274 numbers the same three FUNDEB rows 001 to 003, where 260 uses 701 to 703.
    EXPECT_EQ(codigosDoGrupo("274"), (Textos{"000", "001", "002", "003"}));
    EXPECT_EQ(texto("SELECT VINCODIGONOME FROM VINCODIGO WHERE VINGRUPO = '261' AND VINCODIGO = '003'"),
              "FUNDEB-Complem.da União-VAAR-Prof.Educação");
    EXPECT_EQ(texto("SELECT VINGRUPONOME FROM VINGRUPO WHERE VINGRUPO = '273'"),
              "EDUCAÇÃO-FUNDEB-OUTROS\u00a0- CRECHE");
    EXPECT_EQ(texto("SELECT VINCODIGONOME || '|' || DETALHAMENTO FROM VINCODIGO WHERE VINGRUPO = '100'"),
              "GERAL - Convênios/entidades/fundos|GERAL - Convênios/entidades/fundos");
    // Here the two texts differ: the name is a shortened form and DETALHAMENTO holds the long one.
    // For group 100 above both are equal.
    EXPECT_EQ(texto("SELECT VINCODIGONOME || '|' || DETALHAMENTO FROM VINCODIGO WHERE VINGRUPO = '603'"),
              "RECURSOS VINC.RPPS-PLANO PREV.EXEC.MUNIC|RECURSOS VINCULADOS AO RPPS - PLANO PREVIDÊNCIÁRIO  - PODER "
              "EXECUTIVO MUNICIPAL");
    EXPECT_EQ(texto("SELECT VINGRUPONOME FROM VINGRUPO WHERE VINGRUPO = '690'"), "RPPS - TAXA ADMINISTRAÇÃO");
    EXPECT_EQ(texto("SELECT VINGRUPONOME FROM VINGRUPO WHERE VINGRUPO = '110'"), "") << "a name not fixed by the lists";
    EXPECT_TRUE(nulo("SELECT NOME_ANT FROM VINGRUPO WHERE VINGRUPO = '100'")) << "new rows have no former name";
    // The connection object of the checks must be closed again when the run ends.
    EXPECT_FALSE(v_->Conexao.isOpen());

    const Textos depois = retrato();
    EXPECT_TRUE(atualiza().semFalhas());
    EXPECT_EQ(retrato(), depois) << "the markers 690 and 601 are there: a second run writes nothing";
}

// A single stored 7001 decides the form for the whole group: the other two codes are then written
// as 7002 and 7003, and no 701 appears beside them. The old name moves to NOME_ANT.
TEST_F(FontesSPTest, De2023ComOsCodigos7001UsaAFormaDeQuatroDigitos)
{
    cliente("2024", "SP");
    conexao().execute("INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGONOME) VALUES ('260', '7001', 'ANTIGO')");
    atualiza();
    EXPECT_EQ(codigosDoGrupo("260"), (Textos{"000", "7001", "7002", "7003"}));
    EXPECT_EQ(texto("SELECT VINCODIGONOME || '|' || NOME_ANT FROM VINCODIGO WHERE VINCODIGO = '7001'"),
              "FUNDEB-Complementação da União-VAAF|ANTIGO");
}

// The 7001 row belongs to database 1, so client 2 still gets the three-digit form. Counting it for
// both clients would switch client 2 to codes it never had.
TEST_F(FontesSPTest, ContagemDos7001SoOlhaOBancoDoCliente)
{
    doisClientes(conexao(), "2023", "SP");
    conexao().execute("INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGONOME, DB) VALUES ('260', '7001', 'X', 1)");
    EXPECT_TRUE(atualiza(2).semFalhas());
    EXPECT_EQ(coluna("SELECT VINCODIGO FROM VINCODIGO WHERE VINGRUPO = '260' AND DB = 2 ORDER BY 1"),
              (Textos{"000", "701", "702", "703"}));
    // IS DISTINCT FROM also counts rows whose DB is NULL, which a plain <> would pass over. The
    // one row found is the one inserted above.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM VINCODIGO WHERE DB IS DISTINCT FROM 2"), 1) << "database 1 is left alone";
    EXPECT_EQ(conta("SELECT COUNT(*) FROM VINGRUPO WHERE DB = 2"), 113);
}

TEST_F(FontesSPTest, De2023SobreAsListasDe2022RenomeiaEGuardaONomeAnteriorUmaVez)
{
    cliente("2022", "SP");
    ASSERT_TRUE(atualiza().semFalhas());
    EXPECT_EQ(linhas("VINGRUPO"), 117);
    // 16 more codes than groups, which fits two FUNDEB rows for each of eight groups; 2023 adds
    // the third.
    EXPECT_EQ(linhas("VINCODIGO"), 133);
    EXPECT_EQ(texto("SELECT FONGRUPODESC FROM FONGRUPO WHERE FONGRUPO = '08'"), "EMENDAS PARLAMENTARES INDIVIDUAIS");
    // Gives 900 a former name beforehand, so that the 2023 run meets a filled NOME_ANT, while 190
    // and 800 still have none and receive their 2022 names.
    conexao().execute("UPDATE VINGRUPO SET NOME_ANT = 'MAIS ANTIGO' WHERE VINGRUPO = '900'");

    cliente("2023", "SP");
    ASSERT_TRUE(atualiza().semFalhas());
    EXPECT_EQ(texto("SELECT FONGRUPODESC FROM FONGRUPO WHERE FONGRUPO = '08'"),
              "EMENDAS PARL. INDIVIDUAIS/LEGIS.MUNIC.");
    EXPECT_EQ(linhas("FONGRUPO"), 17);
    EXPECT_EQ(texto("SELECT VINGRUPONOME || '|' || NOME_ANT FROM VINGRUPO WHERE VINGRUPO = '190'"),
              "MOVIMENTAÇÕES EXTRAORÇAMENTÁRIAS GERAL|MOVIMENTAÇÕES EXTRAORÇAMENTÁRIA");
    EXPECT_EQ(texto("SELECT VINCODIGONOME || '|' || NOME_ANT FROM VINCODIGO WHERE VINGRUPO = '800'"),
              "TRANSF.UNIÃO DEC. EMENDA PARL.IND-Convênios/entidades/fundos|TRANSF.UNIÃO DECORRENTES EMENDA PARL.IND");
    EXPECT_EQ(texto("SELECT VINGRUPONOME || '|' || NOME_ANT FROM VINGRUPO WHERE VINGRUPO = '900'"),
              "TRANSF.UNIÃO DECORRENTES EMENDA PARL.BANC|MAIS ANTIGO")
        << "a former name once kept is never moved";
    EXPECT_EQ(conta("SELECT COUNT(*) FROM VINGRUPO WHERE VINGRUPO IN ('600', '610', '618', '622')"), 4)
        << "nothing is deleted";
    EXPECT_EQ(codigosDoGrupo("260"), (Textos{"000", "701", "702", "703"}));
    // The 2023 list has 113 groups, 9 of them new, so 104 were already there; the total grows only
    // by the 9, to 126.
    EXPECT_EQ(linhas("VINGRUPO"), 117 + 9) << "112, 250 to 253, 313, 690, 801 and 901 are new; 600, 610-622 stay";
}

// In 2022 a stored funding group wins over the list, in name and in type. The 2023 run is
// different: it renames 08 in the test above. The total of 17 shows that 01 was not added a second
// time.
TEST_F(FontesSPTest, Em2022OsGruposGuardadosFicamComSeuNomeETipo)
{
    cliente("2022", "SP");
    conexao().execute("INSERT INTO FONGRUPO (FONGRUPO, FONTIPO, FONGRUPODESC) VALUES ('01', '9', 'MEU TESOURO')");
    atualiza();
    EXPECT_EQ(texto("SELECT FONTIPO || '|' || FONGRUPODESC FROM FONGRUPO WHERE FONGRUPO = '01'"), "9|MEU TESOURO");
    EXPECT_TRUE(nulo("SELECT FONTIPO FROM FONGRUPO WHERE FONGRUPO = '19'"));
    EXPECT_EQ(linhas("FONGRUPO"), 17);
    EXPECT_EQ(codigosDoGrupo("262"), (Textos{"000", "001", "002"})) << "VAAF and VAAT only";
    EXPECT_EQ(texto("SELECT DETALHAMENTO FROM VINCODIGO WHERE VINGRUPO = '800'"),
              "TRANSFERÊNCIAS DA UNIÃO DECORRENTES DE EMENDAS PARLAMENTARES INDIVIDUAIS - Convênios/Entidades/Fundos");
}

TEST_F(FontesSPTest, AntesDe2021NadaEhGravado)
{
    cliente("2020", "SP");
    EXPECT_TRUE(atualiza().semFalhas());
    // An empty snapshot means that nothing at all was written, which is stricter than checking
    // single tables.
    EXPECT_EQ(retrato(), Textos{});
}

// Uses the fuller data of the demonstration city, where groups, codes and a budget line that
// refers to them already exist before the first run.
TEST_F(FontesSPTest, NaCidadeDeDemonstracaoRenomeiaGuardandoONomeAnteriorEASegundaVezNadaMuda)
{
    demo::PreencheEstruturaOrcamentaria(conexao());
    demo::PreencheFontesDeRecurso(conexao());
    cliente("2022", "SP");
    // Read before the update, so the check near the end looks for the code the budget line used at
    // the start. Group and code are joined with a slash because a code alone repeats across
    // groups.
    const std::string referida = texto("SELECT VINGRUPO || '/' || VINCODIGO FROM DESDIS WHERE VINGRUPO IS NOT NULL");
    ASSERT_TRUE(verificacoes().ATUALIZA_FONTES().semFalhas());
    EXPECT_FALSE(v_->Conexao.isOpen());
    EXPECT_EQ(conta("SELECT COUNT(*) FROM FONTE_STN"), 237) << "the federal STN list of 2022 is written first";
    EXPECT_EQ(texto("SELECT VINGRUPONOME || '|' || NOME_ANT FROM VINGRUPO WHERE VINGRUPO = '220'"),
              "ENSINO FUNDAMENTAL|ENSINO - VINCULADOS");
    EXPECT_EQ(
        texto("SELECT VINCODIGONOME || '|' || NOME_ANT FROM VINCODIGO WHERE VINGRUPO = '260' AND VINCODIGO = '701'"),
        "FUNDEB-Complementação da União-VAAF|FUNDEB - COMPLEMENTAÇÃO DA UNIÃO");
    // A stored name that differs from the TESOURO of the list stays, by the same 2022 rule for
    // funding groups.
    EXPECT_EQ(texto("SELECT FONGRUPODESC FROM FONGRUPO WHERE FONGRUPO = '01'"), "TESOURO MUNICIPAL");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM VINCODIGO WHERE VINGRUPO || '/' || VINCODIGO = '" + referida + "'"), 1)
        << "the code the budget line uses is still there";
    // The second call repeats the federal list as well as the state one, and the snapshot must
    // still match.
    const Textos depois = retrato();
    EXPECT_TRUE(verificacoes().ATUALIZA_FONTES().semFalhas());
    EXPECT_EQ(retrato(), depois);
}

}  // namespace
}  // namespace audesp::teste
