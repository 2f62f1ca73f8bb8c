/*
 * Runs the source update for clients of states RS and GO, with most weight on the marker codes
 * that decide whether a year's lists are written again. A test changes a name by hand to MUDADO
 * and runs again: if the name survives, the run was blocked, and if the list name is back, the
 * lists were rewritten. Snapshots show that no run adds or drops rows beyond that. The last test
 * breaks a table to check the error text and the rollback.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/FontesTestSupport.h"

namespace audesp::teste {
namespace {

using Textos = std::vector<std::string>;

// Both year loops call limpa at the top of a pass, not at the end, so the rows of the last year
// are still there once the loop is over.
class FontesRSGOTest : public FontesTeste {
protected:
    void limpa() { apaga({"FONGRUPO", "FONCODIGO", "FONRO", "VINCODIGO", "VINGRUPO"}); }
};

struct CasoRS {
    const char* ano;
    std::int64_t codigos;
    std::int64_t origens;
    bool reescreve;  // a marker no list writes: the lists are written again at every call
};

TEST_F(FontesRSGOTest, RioGrandeDoSulPorAnoEOMarcadorQueNenhumaListaGrava)
{
    for (const CasoRS& c :
         {CasoRS{"2023", 86, 28, false}, CasoRS{"2024", 89, 36, true}, CasoRS{"2027", 89, 36, true}}) {
        SCOPED_TRACE(c.ano);
        limpa();
        cliente(c.ano, "RS");
        EXPECT_TRUE(atualiza().semFalhas());
        // Joining NULL with || gives NULL for the whole text, hence COALESCE to show that FONTIPO
        // was left unset.
        EXPECT_EQ(coluna("SELECT FONGRUPO || '|' || COALESCE(FONTIPO, '<null>') FROM FONGRUPO ORDER BY 1"),
                  (Textos{"1|<null>", "2|<null>", "9|<null>"}));
        EXPECT_EQ(linhas("FONCODIGO"), c.codigos);
        EXPECT_EQ(linhas("FONRO"), c.origens);
        EXPECT_EQ(conta("SELECT COUNT(*) FROM FONCODIGO WHERE TIPO <> 'P' OR VINCULADO <> 'N'"), 0);
        conexao().execute("UPDATE FONCODIGO SET FONCODIGODESC = 'MUDADO' WHERE FONCODIGO = '0500'");
        // Taken with MUDADO already in place, so in a blocked year the second run has to match it
        // as it stands.
        const Textos antes = retrato();
        EXPECT_TRUE(atualiza().semFalhas());
        EXPECT_EQ(texto("SELECT FONCODIGODESC FROM FONCODIGO WHERE FONCODIGO = '0500'"),
                  c.reescreve ? "Recursos não Vinculados de Impostos" : "MUDADO");
        // A rewriting year has just restored the list name. Setting MUDADO again removes that one
        // expected difference, and what remains to compare is whether rows were added or lost.
        if (c.reescreve) conexao().execute("UPDATE FONCODIGO SET FONCODIGODESC = 'MUDADO' WHERE FONCODIGO = '0500'");
        EXPECT_EQ(retrato(), antes) << "no row is added by a later run";
        // Row counts cannot be negative, so a sum of 0 means both tables are empty.
        EXPECT_EQ(linhas("VINGRUPO") + linhas("FONINDUSO"), 0);
    }
}

// Two starting rows tell two rules apart: '500' is a different code from '0500' and stays as an
// extra row, while '0502' is on the list and is renamed in place. That gives 86 + 1 = 87.
TEST_F(FontesRSGOTest, RioGrandeDoSulGuardaOsCodigosDeTresDigitosEAntesDe2023NadaMuda)
{
    conexao().execute("INSERT INTO FONCODIGO (FONCODIGO, FONCODIGODESC) VALUES ('500', 'TRES DIGITOS')");
    conexao().execute("INSERT INTO FONCODIGO (FONCODIGO, FONCODIGODESC) VALUES ('0502', 'MARCADOR')");
    cliente("2022", "RS");
    const Textos antes = retrato();
    atualiza();
    EXPECT_EQ(retrato(), antes);
    cliente("2023", "RS");
    atualiza();
    EXPECT_EQ(linhas("FONCODIGO"), 87) << "0502 is there, 0605 is missing: the lists are written beside 500";
    EXPECT_EQ(texto("SELECT FONCODIGODESC FROM FONCODIGO WHERE FONCODIGO = '0502'"),
              "Recursos não vinculados da compensação de impostos");
    // The run must leave this dataset closed when it ends.
    EXPECT_FALSE(v_->CDSAUX.active());
}

// The aplicacoes count is checked twice, against the groups and against their default 000 codes.
struct CasoGO {
    const char* ano;
    std::int64_t codigos;
    std::int64_t aplicacoes;
    const char* nome00;
};

TEST_F(FontesRSGOTest, GoiasPorAnoComSeusMarcadores)
{
    for (const CasoGO& c :
         {CasoGO{"2021", 56, 59, "Recursos Ordinários"}, CasoGO{"2022", 69, 71, "Recursos Não Vinculados de Impostos"},
          CasoGO{"2023", 70, 71, "Recursos Não Vinculados de Impostos"}}) {
        SCOPED_TRACE(c.ano);
        limpa();
        cliente(c.ano, "GO");
        EXPECT_TRUE(atualiza().semFalhas());
        EXPECT_EQ(coluna("SELECT FONGRUPO || '|' || FONTIPO FROM FONGRUPO ORDER BY 1"), (Textos{"1|1", "2|91"}));
        EXPECT_EQ(linhas("FONCODIGO"), c.codigos);
        EXPECT_EQ(linhas("VINGRUPO"), c.aplicacoes);
        EXPECT_EQ(conta("SELECT COUNT(*) FROM VINCODIGO WHERE VINCODIGO = '000' AND PADRAO = 'S'"), c.aplicacoes);
        EXPECT_EQ(texto("SELECT FONCODIGODESC FROM FONCODIGO WHERE FONCODIGO = '00'"), c.nome00);
        const Textos antes = retrato();
        EXPECT_TRUE(atualiza().semFalhas());
        EXPECT_EQ(retrato(), antes);
    }
    // Reads the rows of 2023, the last pass. The double blank here and the blank at the end of the
    // next name are part of the stored text.
    EXPECT_EQ(texto("SELECT FONCODIGODESC FROM FONCODIGO WHERE FONCODIGO = '87'"),
              "Transferências do FUNDEB  - Complementação da União - VAAR");
    EXPECT_EQ(texto("SELECT FONCODIGODESC FROM FONCODIGO WHERE FONCODIGO = '95'"),
              "Piso de Atenção Primária em Saúde ");
}

// Follows one client through the years without clearing: 2022 renames what 2021 wrote, a repeated
// 2022 is blocked, and going back to 2020 touches nothing.
TEST_F(FontesRSGOTest, GoiasCom2021Carregado)
{
    cliente("2021", "GO");
    atualiza();
    cliente("2022", "GO");
    atualiza();
    EXPECT_EQ(texto("SELECT FONCODIGODESC FROM FONCODIGO WHERE FONCODIGO = '00'"),
              "Recursos Não Vinculados de Impostos");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM FONCODIGO WHERE FONCODIGO IN ('14', '89', '94')"), 3)
        << "codes off the list stay";
    conexao().execute("UPDATE FONCODIGO SET FONCODIGODESC = 'MUDADO' WHERE FONCODIGO = '00'");
    atualiza();
    EXPECT_EQ(texto("SELECT FONCODIGODESC FROM FONCODIGO WHERE FONCODIGO = '00'"), "MUDADO") << "95 is there";
    cliente("2020", "GO");
    const Textos antes = retrato();
    atualiza();
    EXPECT_EQ(retrato(), antes);
}

TEST_F(FontesRSGOTest, GoiasQueFalhaVaiParaOGuardaGeral)
{
    cliente("2022", "GO");
    // With the table gone the run fails only after it has reached FONCODIGO, so the empty FONGRUPO
    // below speaks for the rollback.
    conexao().execute("DROP TABLE FONCODIGO");
    const ResultadoAtualizaFontes r = atualiza();
    // ASSERT stops the test here, because the next line reads the first error and needs it to
    // exist.
    ASSERT_EQ(r.erros.size(), 1u);
    EXPECT_EQ(r.erros[0].rfind("Atualizando Fontes \rErro: ", 0), 0u);
    EXPECT_EQ(linhas("FONGRUPO"), 0) << "the block is rolled back";
}

}  // namespace
}  // namespace audesp::teste
