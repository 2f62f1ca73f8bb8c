/*
 * Checks the update of the resource tables for clients of MT. Before 2019 the run first deletes
 * what nothing refers to and strips leading zeros from group codes, and it does so only while
 * FONRO is empty; later years write their lists according to marker rows. The tests seed old rows
 * and references to them, call atualiza(), and compare the tables with fixed texts or with a
 * snapshot from retrato(). The failure test expects the whole run to be undone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/FontesTestSupport.h"

namespace audesp::teste {
namespace {

using Textos = std::vector<std::string>;

class FontesMTTest : public FontesTeste {
protected:
    // DESCON is cleared with the list tables because its rows refer to groups and so protect them
    // from the purge.
    void limpa() { apaga({"FONINDUSO", "FONGRUPO", "FONCODIGO", "FONRO", "DESCON"}); }
};

// Filled by position: rows expected in FONINDUSO, FONGRUPO, FONCODIGO and FONRO after one run on
// empty tables.
struct CasoMT {
    const char* ano;
    std::int64_t usos, grupos, codigos, origens;
};

TEST_F(FontesMTTest, CadaAnoGravaSuasListasUmaVez)
{
    // 2021 and 2022 write nothing although the years on both sides have lists. 2026 expects the
    // counts of 2024, so the last list also serves later years.
    const CasoMT casos[] = {
        {"2015", 6, 3, 29, 43}, {"2017", 8, 3, 33, 43}, {"2019", 8, 2, 42, 43},
        {"2020", 8, 2, 46, 49}, {"2021", 0, 0, 0, 0},   {"2022", 0, 0, 0, 0},
        {"2023", 9, 3, 86, 30}, {"2024", 9, 3, 88, 34}, {"2026", 9, 3, 88, 34},
    };
    for (const CasoMT& c : casos) {
        SCOPED_TRACE(c.ano);
        limpa();
        cliente(c.ano, "MT");
        const ResultadoAtualizaFontes r = atualiza();
        EXPECT_TRUE(r.semFalhas()) << (r.erros.empty() ? "" : r.erros.front());
        EXPECT_EQ(linhas("FONINDUSO"), c.usos);
        EXPECT_EQ(linhas("FONGRUPO"), c.grupos);
        EXPECT_EQ(linhas("FONCODIGO"), c.codigos);
        EXPECT_EQ(linhas("FONRO"), c.origens);
        EXPECT_FALSE(v_->CDSAUX.active());
        // Writing the same list twice would leave the same rows and go unnoticed. With the name of
        // group 1 changed, a second write would put the list's name back and break the comparison.
        // In a year without lists the statement finds no row and does no harm.
        conexao().execute("UPDATE FONGRUPO SET FONGRUPODESC = 'MUDADO' WHERE FONGRUPO = '1'");
        const Textos antes = retrato();
        EXPECT_TRUE(atualiza().semFalhas());
        EXPECT_EQ(retrato(), antes) << "the marker is found: nothing is written again";
    }
    EXPECT_TRUE(avisos().empty());
}

// The four seeded groups take different paths. 001 and 07 are used by DESCON and become 1 and 7,
// while 03 and 04 are unused and go. The list then brings 1, 3 and 9, giving 1, 3, 7 and 9; row 1
// takes the list's name and 7 keeps ANTIGO.
TEST_F(FontesMTTest, Antes2019ApagaONaoUsadoENormalizaOsGruposSemDuplicar)
{
    cliente("2018", "MT");
    for (const char* g : {"001", "03", "04", "07"})
        conexao().execute("INSERT INTO FONGRUPO (FONGRUPO, FONGRUPODESC) VALUES (:G, 'ANTIGO')",
                          db::Params{{"G", std::string(g)}});
    conexao().execute("INSERT INTO FONCODIGO (FONCODIGO, FONCODIGODESC) VALUES ('77', 'SEM USO')");
    conexao().execute("INSERT INTO DESCON (CONTA, EMPRESA, FONGRUPO) VALUES ('C1', 1, '001')");
    // This RECORC row is the only reference to use 8, and so the reason why the purge leaves it in
    // place.
    conexao().execute("INSERT INTO RECORC (FICHA, FONINDUSO) VALUES (1, '8')");
    conexao().execute("INSERT INTO DESCON (CONTA, EMPRESA, FONGRUPO) VALUES ('C2', 1, '07')");
    // A NULL reference must not protect the unused groups, as it would in a plain NOT IN over this
    // column.
    conexao().execute("INSERT INTO DESCON (CONTA, EMPRESA, FONGRUPO) VALUES ('C3', 1, NULL)");
    conexao().execute("INSERT INTO FONINDUSO (FONINDUSO, DESCRICAO) VALUES ('8', 'EM USO')");
    const ResultadoAtualizaFontes r = atualiza();
    EXPECT_TRUE(r.semFalhas()) << (r.erros.empty() ? "" : r.erros.front());
    EXPECT_EQ(coluna("SELECT FONGRUPO || '|' || FONTIPO || '|' || FONGRUPODESC FROM FONGRUPO ORDER BY 1"),
              (Textos{"1|1|Recursos do Tesouro - Exercício Corrente",
                      "3|91|Recursos do Tesouro - Exercícios Anteriores", "7|1|ANTIGO", "9|3|Recursos Condicionados"}))
        << "001 became 1 and the list found it: one row per code; 03 and 04 were unused";
    // The references lose their zeros together with the groups. If only FONGRUPO were changed, C1
    // would still point at 001, which no longer exists.
    EXPECT_EQ(coluna("SELECT FONGRUPO FROM DESCON WHERE FONGRUPO IS NOT NULL ORDER BY 1"), (Textos{"1", "7"}));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM FONCODIGO WHERE FONCODIGO = '77'"), 0);
    EXPECT_EQ(texto("SELECT DESCRICAO FROM FONINDUSO WHERE FONINDUSO = '8'"), "EM USO");
    EXPECT_EQ(texto("SELECT DESCRICAO FROM FONRO WHERE FONRO = '999999'"), "Outros");
    EXPECT_EQ(texto("SELECT DESCRICAO FROM FONRO WHERE FONRO = '15000'"), "Vigilância Sanitária");
}

// One row in FONRO, whatever its code, stops the whole run before 2019. Group 001 is unused and
// has leading zeros, so both the purge and the renumbering would have changed it.
TEST_F(FontesMTTest, Antes2019ComFonroPreenchidaNaoMuda)
{
    cliente("2016", "MT");
    conexao().execute("INSERT INTO FONRO (FONRO, DESCRICAO) VALUES ('1', 'QUALQUER')");
    conexao().execute("INSERT INTO FONGRUPO (FONGRUPO, FONGRUPODESC) VALUES ('001', 'ANTIGO')");
    const Textos antes = retrato();
    atualiza();
    EXPECT_EQ(retrato(), antes);
}

TEST_F(FontesMTTest, De2019SobreAListaAnteriorReescreveOsNomes)
{
    // Nothing is cleared between the two years, so the 2019 run works on rows that the 2018 run
    // left.
    cliente("2018", "MT");
    atualiza();
    cliente("2019", "MT");
    atualiza();
    EXPECT_EQ(texto("SELECT DESCRICAO FROM FONRO WHERE FONRO = '21000'"), "Atenção Especializada");
    EXPECT_EQ(texto("SELECT FONCODIGODESC || '|' || TIPO FROM FONCODIGO WHERE FONCODIGO = '94'"),
              "Recursos próprios dos consórcios|P");
    EXPECT_EQ(texto("SELECT DESCRICAO FROM FONRO WHERE FONRO = '70000'"),
              "Transferências obrigatórias da União relativas às emendas individuais (§ 13, art. 166 CF)");
}

// Both 501 and 502 must be stored under the expected names to count as already updated; the code
// alone is not enough. The total of 86 equals the count on an empty table, so the two seeded rows
// were reused and not doubled.
TEST_F(FontesMTTest, De2023SoComOsDoisMarcadores)
{
    cliente("2023", "MT");
    conexao().execute("INSERT INTO FONCODIGO (FONCODIGO, FONCODIGODESC) VALUES ('502', 'Recursos não vinculados')");
    conexao().execute("INSERT INTO FONCODIGO (FONCODIGO, FONCODIGODESC) VALUES ('501', 'OUTRA COISA')");
    atualiza();
    EXPECT_EQ(linhas("FONCODIGO"), 86) << "501 has another name: the lists are written";
    EXPECT_EQ(texto("SELECT FONCODIGODESC FROM FONCODIGO WHERE FONCODIGO = '898'"), "Recursos a Classificar ");
}

TEST_F(FontesMTTest, FalhaMostraAMensagemDoAplicComUmaQuebra)
{
    cliente("2015", "MT");
    conexao().execute("INSERT INTO FONGRUPO (FONGRUPO, FONGRUPODESC) VALUES ('X', 'LETRA')");
    // The reference carries 'X' past the purge to the step that needs a number, where the run
    // fails.
    conexao().execute("INSERT INTO DESCON (CONTA, EMPRESA, FONGRUPO) VALUES ('C1', 1, 'X')");
    // This unused group gives the purge something to delete, and the snapshot demands that it is
    // back after the failure.
    conexao().execute("INSERT INTO FONGRUPO (FONGRUPO, FONGRUPODESC) VALUES ('03', 'SEM USO')");
    const Textos antes = retrato();
    esperaUmaFalha(atualiza(), "Ocorreram problemas na atualização das tabelas de FONTE E DESTINAÇÃO DE RECURSOS "
                               "conforme a tabela do APLIC.\rErro: ");
    EXPECT_EQ(retrato(), antes);
    EXPECT_FALSE(v_->CDSAUX.active());
}

}  // namespace
}  // namespace audesp::teste
