/*
 * Checks the update of the funding source tables for a client in state MA, where each year has its
 * own lists and its own marker. Tests seed FONGRUPO, FONCODIGO, FONRO and the accounts in DESCON
 * and DESCON_DETALHE, run atualiza and compare counts, texts or snapshots. 2018 is the involved
 * year: without its marker, accounts are repaired from their detail lines, unused codes are
 * purged, and groups lose their leading zeros. A failure in that sequence must undo all of it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/FontesTestSupport.h"

namespace audesp::teste {
namespace {

using Textos = std::vector<std::string>;

// The start of the error expected when the MA update fails; the test appends the separator and
// "ERRO:" before comparing.
const std::string MensagemMA =
    "Ocorreram problemas na atualização da tabela de FONTE DE RECURSO de acordo com a tabela do TCE-MA em "
    "conformidade com PORTARIA Nº 1107, DE 05 DE SETEMBRO DE 2018!";

class FontesMATest : public FontesTeste {
protected:
    // Clears the lists between years, so that each year starts without the markers and rows of the
    // one before and the counts are its own.
    void limpa() { apaga({"FONINDUSO", "FONGRUPO", "FONCODIGO", "FONRO"}); }
    // A null pointer becomes an SQL NULL, so an account can be stored without a group, code or
    // origin. The trailing underscore keeps the name apart from the inherited conta, which runs
    // COUNT queries.
    void conta_(const std::string& conta, const char* grupo, const char* codigo, const char* origem)
    {
        conexao().execute("INSERT INTO DESCON (CONTA, EMPRESA, FONGRUPO, FONCODIGO, FONRO) VALUES (:C, 1, :G, :F, :O)",
                          db::Params{{"C", conta},
                                     {"G", grupo ? db::Value(std::string(grupo)) : db::Value()},
                                     {"F", codigo ? db::Value(std::string(codigo)) : db::Value()},
                                     {"O", origem ? db::Value(std::string(origem)) : db::Value()}});
    }
    // Unlike conta_, it needs all three codes: building a std::string from a null pointer is
    // undefined.
    void detalhe(const std::string& conta, const std::string& contad, const char* grupo, const char* codigo,
                 const char* origem)
    {
        conexao().execute(
            "INSERT INTO DESCON_DETALHE (CONTA, CONTAD, FONGRUPO, FONCODIGO, FONRO) VALUES (:C, :D, :G, :F, :O)",
            db::Params{{"C", conta},
                       {"D", contad},
                       {"G", std::string(grupo)},
                       {"F", std::string(codigo)},
                       {"O", std::string(origem)}});
    }
};

struct CasoMA {
    const char* ano;
    std::int64_t usos, grupos, codigos, origens;
};

TEST_F(FontesMATest, CadaAnoGravaSuasListasUmaVez)
{
    const CasoMA casos[] = {
        {"2018", 0, 5, 25, 27}, {"2019", 0, 5, 29, 24}, {"2020", 0, 2, 30, 67}, {"2021", 0, 2, 30, 120},
        {"2022", 3, 79, 0, 0},  {"2023", 3, 86, 0, 0},  {"2024", 3, 88, 0, 0},  {"2025", 3, 88, 0, 0},
    };
    // All years share one test and one database, so limpa must come before each run, and
    // SCOPED_TRACE adds the year to any failure message.
    for (const CasoMA& c : casos) {
        SCOPED_TRACE(c.ano);
        limpa();
        cliente(c.ano, "MA");
        const ResultadoAtualizaFontes r = atualiza();
        EXPECT_TRUE(r.semFalhas()) << (r.erros.empty() ? "" : r.erros.front());
        EXPECT_EQ(linhas("FONINDUSO"), c.usos);
        EXPECT_EQ(linhas("FONGRUPO"), c.grupos);
        EXPECT_EQ(linhas("FONCODIGO"), c.codigos);
        EXPECT_EQ(linhas("FONRO"), c.origens);
        // A name changed after the run stays: the marker is found and nothing is written again.
        conexao().execute("UPDATE FONGRUPO SET FONGRUPODESC = 'MUDADO' WHERE FONGRUPO IN ('2', '501')");
        const Textos antes = retrato();
        EXPECT_TRUE(atualiza().semFalhas());
        EXPECT_EQ(retrato(), antes);
    }
    EXPECT_TRUE(avisos().empty());
}

// For 2021 the marker is code 1118 together with its name. Once the name differs, the marker no
// longer matches and the lists are written again, which restores the text.
TEST_F(FontesMATest, MarcadorDe2021ComOutroNomeReescreveAsListas)
{
    cliente("2021", "MA");
    atualiza();
    EXPECT_EQ(texto("SELECT DESCRICAO FROM FONRO WHERE FONRO = '1118'"),
              "Transferências do FUNDEB 70% – Complementação da União - VAAT");
    EXPECT_EQ(texto("SELECT DESCRICAO FROM FONRO WHERE FONRO = '1992'"),
              "Auxílio Financeiro da União aos Municípios (Saúde e Assistência Social) - inciso I do Art. 5º da LC "
              "nº173/2020");
    conexao().execute("UPDATE FONRO SET DESCRICAO = 'OUTRO' WHERE FONRO = '1118'");
    atualiza();
    EXPECT_EQ(texto("SELECT DESCRICAO FROM FONRO WHERE FONRO = '1118'"),
              "Transferências do FUNDEB 70% – Complementação da União - VAAT");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM FONRO WHERE FONRO IN ('2991', '2992')"), 0);
}

// The codes pass through a number, so leading zeros are lost: a ten-digit 0135000000 is stored as
// 135000000.
TEST_F(FontesMATest, De2020GuardaOsCodigosDeDezDigitosPeloValor)
{
    cliente("2020", "MA");
    atualiza();
    EXPECT_EQ(texto("SELECT DESCRICAO FROM FONRO WHERE FONRO = '135000000'"),
              "Cessão Onerosa do Bônus de Assinatura do Pré-Sal");
    EXPECT_EQ(texto("SELECT FONCODIGODESC || '|' || VINCULADO FROM FONCODIGO WHERE FONCODIGO = '35'"),
              "Cessão Onerosa do Bônus de Assinatura do Pré-Sal|S");
}

TEST_F(FontesMATest, De2018ReparaAsContasApagaOQueNinguemUsaETiraOsZerosDosGrupos)
{
    cliente("2018", "MA");
    // Four old groups with a leading zero. 01 is used by no account and must be purged; the others
    // are used by the accounts below.
    for (const char* g : {"01", "06", "07", "08"})
        conexao().execute("INSERT INTO FONGRUPO (FONGRUPO, FONGRUPODESC) VALUES (:G, 'ANTIGO')",
                          db::Params{{"G", std::string(g)}});
    conexao().execute("INSERT INTO FONCODIGO (FONCODIGO, FONCODIGODESC) VALUES ('77', 'SEM USO')");
    conexao().execute("INSERT INTO FONRO (FONRO, DESCRICAO) VALUES ('555', 'SEM USO')");
    conta_("C1", "07", "12", "10");
    detalhe("C1", "C1A", "07", "12", "10");
    detalhe("C1", "C1B", "08", "13", "15");
    // Group 06, code 77 and origin 555 are replaced by those of the first detail line, 07, 12 and
    // 10. C2B is inserted before C2A on purpose: the expected result comes from C2A, so insertion
    // order does not decide which line is first.
    conta_("C2", "06", "77", "555");
    detalhe("C2", "C2B", "08", "13", "15");
    detalhe("C2", "C2A", "07", "12", "10");
    // Has the same codes as C2 but no detail lines to repair from, so it keeps them. That use is
    // what saves 06, 77 and 555 from the purge.
    conta_("C3", "06", "77", "555");
    const ResultadoAtualizaFontes r = atualiza();
    EXPECT_TRUE(r.semFalhas()) << (r.erros.empty() ? "" : r.erros.front());
    EXPECT_EQ(coluna("SELECT CONTA || '|' || FONGRUPO || '|' || FONCODIGO || '|' || FONRO FROM DESCON ORDER BY CONTA"),
              (Textos{"C1|7|12|10", "C2|7|12|10", "C3|6|77|555"}))
        << "C1 keeps its own, C2 takes its first detail line, C3 without lines is left as it is; groups lose the zero";
    EXPECT_EQ(coluna("SELECT DISTINCT FONGRUPO FROM DESCON_DETALHE ORDER BY 1"), (Textos{"7", "8"}));
    EXPECT_EQ(coluna("SELECT FONGRUPO || '|' || FONTIPO FROM FONGRUPO ORDER BY 1"),
              (Textos{"1|1", "2|2", "3|2", "6|2", "7|1", "8|1", "9|2"}))
        << "01 unused went; 06, 07 and 08 are used; a group off the list gets type 1";
    EXPECT_EQ(conta("SELECT COUNT(*) FROM FONCODIGO WHERE FONCODIGO = '77'"), 1) << "C3 still uses it";
    EXPECT_EQ(conta("SELECT COUNT(*) FROM FONRO WHERE FONRO = '555'"), 1);
    EXPECT_EQ(texto("SELECT DESCRICAO FROM FONRO WHERE FONRO = '13'"),
              "Transferência  para Investimentos na Rede de Serviços de Saúde");
}

TEST_F(FontesMATest, De2018ComOMarcadorNaoReparaNemApaga)
{
    cliente("2018", "MA");
    // Code 90 is the marker of 2018. With it present the whole sequence is skipped, so the unused
    // 01 stays, C2 keeps its codes and 06 keeps its zero.
    conexao().execute("INSERT INTO FONCODIGO (FONCODIGO, FONCODIGODESC) VALUES ('90', 'MARCADOR')");
    conexao().execute("INSERT INTO FONGRUPO (FONGRUPO, FONGRUPODESC) VALUES ('01', 'ANTIGO')");
    conta_("C2", "06", "77", "555");
    detalhe("C2", "C2A", "07", "12", "10");
    const Textos antes = retrato();
    atualiza();
    EXPECT_EQ(retrato(), antes);
    EXPECT_EQ(texto("SELECT FONGRUPO FROM DESCON"), "06");
    // A run for 2017 must leave the same data alone too.
    cliente("2017", "MA");
    atualiza();
    EXPECT_EQ(retrato(), antes);
}

TEST_F(FontesMATest, GrupoQueNaoEhNumeroDesfazO2018)
{
    cliente("2018", "MA");
    conexao().execute("INSERT INTO FONGRUPO (FONGRUPO, FONGRUPODESC) VALUES ('X', 'LETRA')");
    conexao().execute("INSERT INTO FONGRUPO (FONGRUPO, FONGRUPODESC) VALUES ('01', 'ANTIGO')");
    // The account refers to group X, which keeps X out of the purge, so it reaches the step that
    // turns groups into numbers and fails there. By then 01 has been deleted, and the rollback
    // must bring it back.
    conta_("C9", "X", nullptr, nullptr);
    const Textos antes = retrato();
    esperaUmaFalha(atualiza(), MensagemMA + "\r\rERRO:");
    EXPECT_EQ(retrato(), antes) << "the purge of 01 is undone";
}

}  // namespace
}  // namespace audesp::teste
