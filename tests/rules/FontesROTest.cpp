/*
 * Runs the source update for clients of state RO, where a run first removes codes that no other
 * table uses and then writes the uses, groups, codes and FONRO lists of the year. The tests fill
 * the tables with old codes, run atualiza and check which of them survive, what the lists add, and
 * that a failure halfway leaves the earlier state. Snapshots from retrato before and after a run
 * show whether anything changed. Years before 2022 must leave everything alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/FontesTestSupport.h"

namespace audesp::teste {
namespace {

using Textos = std::vector<std::string>;

// A std::string, not a literal, so that the failure test can append the rest of the expected text
// with +. The trailing space belongs to the message.
const std::string MensagemSigap =
    "Ocorreram problemas na atualização da tabela de FONTE DE RECURSO e CODIGO DE APLICAÇÃO de acordo com o SIGAP! ";

class FontesROTest : public FontesTeste {
protected:
    // Called between years so that the counts of the next year start from empty tables and not
    // from leftovers of the last one.
    void limpa() { apaga({"FONINDUSO", "FONGRUPO", "FONCODIGO", "FONRO", "DESDIS", "RECORC"}); }
    // Codes of an older list: some used by a budget sheet or a revenue line, one used only by a
    // table the purge must find in the catalog, the others unused.
    void listasAntigas()
    {
        for (const char* u : {"3", "8"})
            conexao().execute("INSERT INTO FONINDUSO (FONINDUSO, DESCRICAO) VALUES (:U, 'ANTIGO')",
                              db::Params{{"U", std::string(u)}});
        // 650 is held only by the agreement detail row inserted below; 590 and 651 have no user.
        for (const char* c : {"590", "650", "651"})
            conexao().execute("INSERT INTO FONCODIGO (FONCODIGO, FONCODIGODESC) VALUES (:C, 'ANTIGO')",
                              db::Params{{"C", std::string(c)}});
        for (const char* o : {"9999", "8888"})
            conexao().execute("INSERT INTO FONRO (FONRO, DESCRICAO) VALUES (:O, 'ANTIGO')",
                              db::Params{{"O", std::string(o)}});
        conexao().execute("INSERT INTO RECORC (FICHA, FONINDUSO, FONRO) VALUES (1, '8', '9999')");
        // In SQL, NOT IN over a set that contains NULL is never true, so a purge written that way
        // would delete nothing once this line exists.
        conexao().execute("INSERT INTO RECORC (FICHA, FONINDUSO, FONCODIGO) VALUES (2, NULL, NULL)");
        conexao().execute(
            "INSERT INTO CADCONV_DETALHE (PK_CADCONV_DETALHE, CONVENIO, FONCODIGO) VALUES (1, '1', '650')");
    }
};

struct CasoRO {
    const char* ano;
    std::int64_t usos, codigos, origens;
    const char* nome704;
};

// Goes from the newest year to the oldest in one database, with each year run twice. The name of
// 704 tells the lists apart, since 2022 words it differently from 2023 and 2024.
TEST_F(FontesROTest, CadaAnoApagaOQueNinguemUsaEReescreveAsQuatroListas)
{
    const CasoRO casos[] = {
        {"2024", 5, 88, 34,
         "Transferências da União Referentes a Compensações Financeiras pela Exploração de Recursos Naturais"},
        {"2023", 7, 86, 28,
         "Transferências da União Referentes a Compensações Financeiras pela Exploração de Recursos Naturais"},
        {"2022", 7, 79, 26, "Transferência da União Referente a Royalties do Petróleo e Gás Natural"},
    };
    for (const CasoRO& c : casos) {
        SCOPED_TRACE(c.ano);
        cliente(c.ano, "RO");
        atualiza();
        EXPECT_EQ(linhas("FONINDUSO"), c.usos);
        EXPECT_EQ(coluna("SELECT FONGRUPO FROM FONGRUPO ORDER BY 1"), (Textos{"1", "2", "9"}));
        EXPECT_EQ(linhas("FONCODIGO"), c.codigos);
        EXPECT_EQ(linhas("FONRO"), c.origens);
        EXPECT_EQ(texto("SELECT FONCODIGODESC FROM FONCODIGO WHERE FONCODIGO = '704'"), c.nome704);
        const Textos antes = retrato();
        const ResultadoAtualizaFontes r = atualiza();
        EXPECT_TRUE(r.semFalhas()) << (r.erros.empty() ? "" : r.erros.front());
        EXPECT_EQ(retrato(), antes) << "a second run keeps every row and key, also where the marker is in no list";
        // Stops at the first year that fails, so the tables stay as they were and later years add
        // no follow-on errors.
        if (HasFailure()) break;
        limpa();
    }
    EXPECT_TRUE(avisos().empty());
}

TEST_F(FontesROTest, OQueOutraTabelaUsaFicaMesmoForaDaLista)
{
    listasAntigas();
    cliente("2022", "RO");
    const ResultadoAtualizaFontes r = atualiza();
    EXPECT_TRUE(r.semFalhas()) << (r.erros.empty() ? "" : r.erros.front());
    EXPECT_EQ(coluna("SELECT FONINDUSO FROM FONINDUSO WHERE DESCRICAO = 'ANTIGO'"), Textos{"8"})
        << "the NULL of the second revenue line disables nothing";
    EXPECT_EQ(coluna("SELECT FONCODIGO FROM FONCODIGO WHERE FONCODIGODESC = 'ANTIGO'"), Textos{"650"})
        << "the agreements' detail table holds 650 in 2022 too";
    EXPECT_EQ(coluna("SELECT FONRO FROM FONRO WHERE DESCRICAO = 'ANTIGO'"), Textos{"9999"});
    // The 2022 list brings 7 uses and the old 8 stays beside them, 7 + 1 = 8; the old 3 is gone.
    EXPECT_EQ(linhas("FONINDUSO"), 8);
}

TEST_F(FontesROTest, FalhaDepoisDaLimpezaDeixaAsTabelasComoEstavam)
{
    listasAntigas();
    cliente("2023", "RO");
    // An INTEGER column named FONRO makes this table one more place where the purge looks for
    // users. Comparing it with the text code 'X' inserted below cannot convert, so the run breaks
    // at FONRO, after the other three lists were purged.
    conexao().execute("CREATE TABLE TRAVA_FONRO (FONRO INTEGER)");
    conexao().execute("INSERT INTO TRAVA_FONRO (FONRO) VALUES (1)");
    conexao().execute("INSERT INTO FONRO (FONRO, DESCRICAO) VALUES ('X', 'NAO CONVERTE')");
    const Textos antes = retrato();
    esperaUmaFalha(atualiza(), MensagemSigap + "\r\rERRO:");
    EXPECT_EQ(retrato(), antes) << "the uses, groups and codes deleted before the failure are back";
}

// The old codes without a user are there on purpose: an unchanged snapshot shows that the purge is
// skipped too, not just the lists.
TEST_F(FontesROTest, AntesDe2022NadaMuda)
{
    listasAntigas();
    cliente("2021", "RO");
    const Textos antes = retrato();
    atualiza();
    EXPECT_EQ(retrato(), antes);
}

}  // namespace
}  // namespace audesp::teste
