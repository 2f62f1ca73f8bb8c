/*
 * Runs ATUALIZA_FONTE_STN and RETORNA_FONTE_STN of TVerificacoesCadastro against a real test
 * database. A test seeds FONTE_STN through the fixture's own connection, sets the year in CADCLI,
 * builds the object and calls it. It then reads the table back as a map keyed by code and compares
 * it with the list of that year. The year decides nearly everything: nothing is written in 2018,
 * short codes are lengthened in 2019, and unreferenced codes are purged from 2023 on. Several
 * tests end by checking that the object closed its connections, after failures as well as
 * successes.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "DemoFontesStn.h"
#include "EstruturaOrcamentaria.h"
#include "common/ErroConversao.h"
#include "data/Valores.h"
#include "dbclient/DbError.h"
#include "rules/ListaFonteStn.h"
#include "rules/RegrasFontesTeste.h"
#include "rules/RegrasTestSupport.h"
#include "rules/TVerificacoesCadastro.h"
#include "support/BancoDeTeste.h"

namespace audesp::teste {
namespace {

struct LinhaStn {
    std::int64_t chave = 0;
    std::string nome;
    std::string funcao;
    bool nomeNulo = false;
};

class FonteStnTest : public BancoDeTeste {
protected:
    // Stores the year before building the object, because Mexer is already filled when the
    // constructor returns. The UPDATE has no WHERE, so every CADCLI row gets the same year. The
    // final -1 stands for no database number; a test that needs one builds the object itself.
    std::unique_ptr<TVerificacoesCadastro> cria(const std::string& mexer)
    {
        conexao().execute("UPDATE CADCLI SET MEXER = :M, EST = 'SP'", db::Params{{"M", mexer}});
        return std::make_unique<TVerificacoesCadastro>("1", parametros(), plano_.parametros(), false, -1);
    }
    // Without a key the row is inserted with -1, so a test that must follow one row through an
    // update passes a number of its own, such as 900042. An omitted name or purpose goes in as
    // empty text, not as NULL.
    void insere(const std::string& codigo, const std::string& nome = "", const std::string& funcao = "",
                std::int64_t chave = -1)
    {
        conexao().execute("INSERT INTO FONTE_STN (PK_FONTE_STN, FONTE_STN, NOME, FUNCAO) VALUES (:K, :C, :N, :F)",
                          db::Params{{"K", chave}, {"C", codigo}, {"N", nome}, {"F", funcao}});
    }
    // Keyed by code, so two rows with the same code collapse into the one read last and size()
    // counts distinct codes, not rows. With comFuncao false the query selects the literal '' in
    // place of the column, which keeps it valid once FUNCAO has been dropped.
    std::map<std::string, LinhaStn> tabela(bool comFuncao = true)
    {
        std::map<std::string, LinhaStn> linhas;
        const std::string funcao = comFuncao ? "FUNCAO" : "''";
        for (const auto& l :
             conexao().query("SELECT FONTE_STN, PK_FONTE_STN, NOME, " + funcao + " FROM FONTE_STN").rows)
            linhas[data::textoDe(l[0])] =
                LinhaStn{data::inteiroDe(l[1]), data::textoDe(l[2]), data::textoDe(l[3]), l[2].index() == 0};
        return linhas;
    }
    // Every code of the year's list is in the table.
    void temAListaDe(int ano)
    {
        // Checks presence only: rows outside the list are accepted, so a table holding the lists
        // of two years passes for both. EXPECT instead of ASSERT lets one run report every missing
        // code.
        const auto t = tabela();
        for (const CodigoFonteStn& c : ListaFonteStn(ano)) EXPECT_TRUE(t.count(c.codigo)) << c.codigo << " " << ano;
    }
    // A fixture member, so it outlives the objects the tests build from its parameters.
    BancoPlano plano_;
};

TEST_F(FonteStnTest, Antes2019NadaEscreveEFechaAsConexoes)
{
    insere("1.001", "Recursos Ordinários");
    const auto v = cria("2018");
    // Puts ConexaoPCASP to use before the call, so that the closing check at the end does not pass
    // merely because nothing was ever opened.
    v->ConexaoPCASP.query("SELECT COUNT(*) FROM ESTADOS_PCASP");
    EXPECT_TRUE(v->ATUALIZA_FONTE_STN().empty());
    EXPECT_EQ(tabela().size(), 1u);
    conexoesFechadas(*v);
}

// The seeded 1.001 must become 1.001.0000 in the same row: it keeps key 900042 while 'nome antigo'
// gives way to the name of the list. The seeded 1.941.0000 must disappear.
TEST_F(FonteStnTest, Em2019CodigosCurtosGanhamODetalheEOCodigoRetiradoSai)
{
    insere("1.001", "nome antigo", "", 900042);  // above the keys the generator gives the list
    insere("1.941.0000");
    const auto v = cria("2019");
    EXPECT_TRUE(v->ATUALIZA_FONTE_STN().empty());
    const auto t = tabela();
    ASSERT_TRUE(t.count("1.001.0000"));
    EXPECT_EQ(t.at("1.001.0000").chave, 900042) << "the short code's row is migrated, not added";
    EXPECT_EQ(t.at("1.001.0000").nome, "Recursos Ordinários - Recursos do Exercício Corrente");
    EXPECT_EQ(t.at("2.001.0000").nome, "Recursos Ordinários - Recursos de Exercícios Anteriores");
    EXPECT_EQ(t.at("1.410.0391").nome, "Recursos vinculados ao RPPS - Plano Previdenciário - Poder Judiciário - "
                                       "Tribunal de Justiça Militar - Recursos do Exercício Corrente");
    EXPECT_FALSE(t.count("1.941.0000"));
    EXPECT_FALSE(t.count("1.001"));
    // The same 186 as from an empty table: the migrated row counts as one of the list and the
    // retired code adds nothing.
    EXPECT_EQ(t.size(), 186u);
    temAListaDe(2019);
    conexoesFechadas(*v);
}

// An empty table has no short code left to migrate, which must not be mistaken for a table that is
// already up to date.
TEST_F(FonteStnTest, Em2019TabelaVaziaNaoContaComoAtualEGanhaALista)
{
    EXPECT_TRUE(cria("2019")->ATUALIZA_FONTE_STN().empty());
    EXPECT_EQ(tabela().size(), 186u);
}

// One year and one sample row of its list. The table starts empty, so linhas is the full size of
// the list for that year.
struct CasoAnoStn {
    const char* mexer;
    std::size_t linhas;
    const char* codigo;  // a row whose name or purpose text the court's list gives
    const char* nome;
    const char* funcao;
};

class AnosStn : public FonteStnTest, public testing::WithParamInterface<CasoAnoStn> {};

// Calls the update twice on the same object: the first call must write the list, the second must
// find its marker and write nothing.
TEST_P(AnosStn, GravaAListaDoAnoUmaVez)
{
    const CasoAnoStn& c = GetParam();
    const auto v = cria(c.mexer);
    EXPECT_TRUE(v->ATUALIZA_FONTE_STN().empty());
    auto t = tabela();
    EXPECT_EQ(t.size(), c.linhas);
    ASSERT_TRUE(t.count(c.codigo));
    EXPECT_EQ(t.at(c.codigo).nome, c.nome);
    EXPECT_EQ(t.at(c.codigo).funcao, c.funcao);
    EXPECT_LE(t.at(c.codigo).chave, 10000) << "a key of the generator";
    conexoesFechadas(*v);

    // Changes every name, so a second write would show. The row count alone could not reveal it,
    // since rewriting existing codes leaves the count as it was.
    conexao().execute("UPDATE FONTE_STN SET NOME = 'alterado'");
    EXPECT_TRUE(v->ATUALIZA_FONTE_STN().empty());
    t = tabela();
    EXPECT_EQ(t.size(), c.linhas) << "the marker is there: nothing is written again";
    EXPECT_EQ(t.at(c.codigo).nome, "alterado");
    conexoesFechadas(*v);
}

// 2022 and 2023 appear twice, once for a row with a name only and once for a row that also has a
// purpose text. The index in the generated name keeps those cases apart, as in 2022_3 and 2022_4,
// because gtest requires unique names. 2027 expects the same 279 rows as 2025.
INSTANTIATE_TEST_SUITE_P(
    Casos, AnosStn,
    testing::Values(
        CasoAnoStn{
            "2019", 186, "2.410.0391",
            "Recursos vinculados ao RPPS - Plano Previdenciário - Poder Judiciário - Tribunal de Justiça Militar - "
            "Recursos de Exercícios Anteriores",
            ""},
        CasoAnoStn{
            "2020", 130, "1.214.2100",
            "Transferências Fundo a Fundo de Recursos do SUS provenientes do Governo Federal - Bloco de Custeio "
            "das Ações e Serviços Públicos de Saúde – Recursos destinados ao enfrentamento da COVID-19 no bojo da "
            "ação 21C0 - Recursos do Exercício Corrente",
            ""},
        CasoAnoStn{"2021", 142, "2.129.0040",
                   "Transferências do FUNDEB – Complementação da União - VAAT - Destinação 30%", ""},
        CasoAnoStn{"2022", 237, "9.715",
                   "Transferências Destinadas ao Setor Cultural - LC nº 195/2022 – Art. 5º - Audiovisual (Recursos "
                   "Condicionados)",
                   ""},
        CasoAnoStn{"2022", 237, "1.501", "Outros Recursos não Vinculados (Exerc.Corrente)",
                   "Outros recursos não vinculados que não se enquadrem na especificação acima"},
        CasoAnoStn{"2023", 258, "9.605",
                   "Assistência financeira da União destinada à complementação ao pagamento dos pisos salariais para "
                   "profissionais daenfermagem (Recursos Condicionados)",
                   ""},
        CasoAnoStn{"2023", 258, "2.501", "Outros Recursos não Vinculados (Exerc.Anterior)",
                   "Outros recursos não vinculados que não se enquadram na especificação acima."},
        CasoAnoStn{"2024", 267, "9.503",
                   "Apoio financeiro da União em decorrência de estado de calamidade pública. (Recursos Condicionados)",
                   ""},
        CasoAnoStn{"2025", 279, "9.545", "Recursos de Precatórios do FUNDEB (2007- 2020) (Recursos Condicionados)", ""},
        CasoAnoStn{"2027", 279, "1.804", "", ""}),
    [](const auto& info) { return std::string(info.param.mexer) + "_" + std::to_string(info.index); });

// The 2021 update adds to the rows of 2020 without removing them, so both lists are complete
// afterwards and 1.214.2100 keeps the name 2020 gave it. No other table refers to a code here, so
// the purge of 2024 leaves exactly its own 267 rows.
TEST_F(FonteStnTest, ListaDeOutroAnoNaoTemOMarcadorEEhAtualizada)
{
    EXPECT_TRUE(cria("2020")->ATUALIZA_FONTE_STN().empty());
    EXPECT_TRUE(cria("2021")->ATUALIZA_FONTE_STN().empty());
    temAListaDe(2020);
    temAListaDe(2021);
    EXPECT_EQ(tabela().at("1.214.2100").nome.find("Transferências Fundo a Fundo"), 0u) << "2021 quotes no name for it";
    EXPECT_TRUE(cria("2024")->ATUALIZA_FONTE_STN().empty());
    const auto t = tabela();
    EXPECT_EQ(t.size(), 267u) << "from 2023 on the codes no table refers to are purged first";
    EXPECT_FALSE(t.count("1.001.0000"));
}

TEST_F(FonteStnTest, PurgaSoOsCodigosQueNenhumaTabelaUsa)
{
    // Each referring table gets a code of its own, so if the purge overlooked one of them, the
    // failure would name the code concerned. The literals fill the other columns; only the code is
    // bound, as :F.
    const std::vector<std::pair<std::string, std::string>> referencias = {
        {"1.001.0000", "INSERT INTO PPA_ACOES (CODACAO, FONTE_STN) VALUES (1, :F)"},
        {"1.090.0000", "INSERT INTO DESCON_DETALHE (CONTA, CONTAD, FONTE_STN) VALUES ('1', '1', :F)"},
        {"1.111.0000", "INSERT INTO DESDIS (PK_DESDIS, FICHA, FONTE_STN) VALUES (1, 1, :F)"},
        {"1.112.0000", "INSERT INTO DESORC (PK_DESORC, FICHA, FONTE_STN) VALUES (1, 1, :F)"},
        {"1.113.0000", "INSERT INTO RECDIS (PK_RECDIS, FICHA, FONTE_STN) VALUES (1, 1, :F)"},
        {"1.114.0000", "INSERT INTO RECORC (FICHA, FONTE_STN) VALUES (1, :F)"},
        {"1.115.0000", "INSERT INTO EXTRA (EXTRA, EMPRESA, FONTE_STN) VALUES (1, 1, :F)"},
        {"1.116.0000",
         "INSERT INTO CADCONV_DETALHE (PK_CADCONV_DETALHE, CONVENIO, FONTE_STN) VALUES (-1, '1/2023', :F)"},
        {"1.117.0000", "INSERT INTO DESPES (PKEMP, FONTE_STN) VALUES (1, :F)"},
    };
    for (const auto& [codigo, sql] : referencias) {
        insere(codigo);
        conexao().execute(sql, db::Params{{"F", codigo}});
    }
    insere("1.120.0000");             // an earlier code used nowhere
    insere("1.500", "", "", 900077);  // a code of the year used nowhere
    // The list has no texts for this code, so the seeded ones must survive. The DESPES row below
    // keeps it out of the purge; otherwise it would be deleted and written again without them, as
    // happens to 1.500.
    insere("2.500", "Recursos não Vinculados de Impostos (Exerc.Anterior)", "Recursos de impostos");
    conexao().execute("INSERT INTO DESPES (PKEMP, FONTE_STN) VALUES (2, '2.500')");

    const auto v = cria("2023");
    EXPECT_TRUE(v->ATUALIZA_FONTE_STN().empty());
    const auto t = tabela();
    for (const auto& [codigo, sql] : referencias) EXPECT_TRUE(t.count(codigo)) << codigo << " is referenced";
    EXPECT_FALSE(t.count("1.120.0000"));
    ASSERT_TRUE(t.count("1.500"));
    EXPECT_NE(t.at("1.500").chave, 900077) << "purged and written again as a new row";
    EXPECT_EQ(t.at("2.500").nome, "Recursos não Vinculados de Impostos (Exerc.Anterior)")
        << "a name the data does not give is never replaced by an empty one";
    EXPECT_EQ(t.at("2.500").funcao, "Recursos de impostos");
    EXPECT_EQ(t.at("1.501").funcao, "Outros recursos não vinculados que não se enquadram na especificação acima.");
    EXPECT_EQ(t.at("1.500").funcao, "");
    // 258 codes of the year plus the nine referenced earlier ones make 267. 1.500 and 2.500 are
    // already among the 258, and 1.120.0000 is gone.
    EXPECT_EQ(t.size(), 258u + referencias.size());
}

TEST_F(FonteStnTest, FalhaDeUmPassoDesfazOAnoInteiro)
{
    insere("1.001");
    insere("1.941.0000");
    // SET TERM changes the statement terminator to ^, so the semicolon inside the trigger body
    // does not end the CREATE TRIGGER early.
    conexao().executeScript("CREATE EXCEPTION E_TESTE_FONTE 'exclusão recusada';\n"
                            "SET TERM ^ ;\n"
                            "CREATE TRIGGER TBD_TESTE_FONTE FOR FONTE_STN ACTIVE BEFORE DELETE POSITION 0 AS "
                            "BEGIN EXCEPTION E_TESTE_FONTE; END^\n"
                            "SET TERM ; ^\n");
    const auto v = cria("2019");
    EXPECT_THROW(v->ATUALIZA_FONTE_STN(), db::DbError);
    conexoesFechadas(*v);
    const auto t = tabela();
    EXPECT_EQ(t.size(), 2u) << "no row of the list stays";
    EXPECT_TRUE(t.count("1.001")) << "the migration of the short codes is rolled back with the year";
}

TEST_F(FonteStnTest, ExercicioQueNaoEhNumeroFalhaSemGravarEFechaAsConexoes)
{
    // Text that merely begins with digits must be rejected as a whole, not read as the year 20.
    const auto v = cria("20x2");
    EXPECT_THROW(v->ATUALIZA_FONTE_STN(), ErroConversao);
    conexoesFechadas(*v);
    EXPECT_TRUE(tabela().empty());
}

TEST_F(FonteStnTest, ErrosDasLinhasFicamTodosNaRespostaEOUltimoEmVErros)
{
    // Without the column FUNCAO every row with a purpose text fails; the others are written.
    conexao().execute("ALTER TABLE FONTE_STN DROP FUNCAO");
    const auto v = cria("2022");
    // A leftover message shows that the field is overwritten by the new errors, not appended to.
    v->VErros = "anterior";
    const std::vector<std::string> erros = v->ATUALIZA_FONTE_STN();
    ASSERT_EQ(erros.size(), 3u) << "1.501, 2.501 and 9.501";
    for (const std::string& e : erros) EXPECT_TRUE(e.starts_with("Erro :")) << e;
    EXPECT_EQ(v->Erros(), erros.back());
    const auto t = tabela(false);
    // 237 codes in the 2022 list less the three that failed. A failed row does not stop the
    // others, unlike the failing delete of 2019, which undoes the whole year.
    EXPECT_EQ(t.size(), 234u);
    EXPECT_FALSE(t.count("1.501"));
    EXPECT_TRUE(t.count("9.715"));
    conexoesFechadas(*v);
}

// In 2019 a short code yields its long form if the table has it and an empty string if not, while
// blank input comes back unchanged. In 2020 the code is returned as given.
TEST_F(FonteStnTest, FormaLongaDoCodigoCurtoSoEm2019)
{
    insere("1.001.0000");
    const auto v = cria("2019");
    EXPECT_EQ(v->RETORNA_FONTE_STN("1.001"), "1.001.0000");
    EXPECT_EQ(v->RETORNA_FONTE_STN("1.002"), "") << "no long form in the table";
    EXPECT_EQ(v->RETORNA_FONTE_STN("  "), "  ");
    EXPECT_TRUE(v->CDSAUX.active()) << "left open for the next call";
    // Changed on the same object to show that the year is looked at on each call, even with CDSAUX
    // still open from 2019.
    v->Mexer = "2020";
    EXPECT_EQ(v->RETORNA_FONTE_STN("1.001"), "1.001");
    EXPECT_EQ(v->RETORNA_FONTE_STN(""), "");
}

TEST_F(FonteStnTest, FormaLongaSoDoNumeroDoBancoDaEntidade)
{
    doisClientes(conexao(), "2019", "SP");
    conexao().execute("INSERT INTO FONTE_STN (PK_FONTE_STN, FONTE_STN, DB) VALUES (-1, '1.001.0000', 1)");
    conexao().execute("INSERT INTO FONTE_STN (PK_FONTE_STN, FONTE_STN, DB) VALUES (-1, '1.090.0000', 2)");
    // Built directly because cria would pass -1. With database number 2 the object must see only
    // the row whose DB is 2.
    const auto v = std::make_unique<TVerificacoesCadastro>("1", parametros(), plano_.parametros(), false, 2);
    EXPECT_EQ(v->RETORNA_FONTE_STN("1.090"), "1.090.0000");
    EXPECT_EQ(v->RETORNA_FONTE_STN("1.001"), "") << "a code of another database number";
}

TEST_F(FonteStnTest, NoBancoDeDemonstracaoGravaALista2022EMantemAsFontesAntigas)
{
    demo::PreencheEstruturaOrcamentaria(conexao());
    demo::PreencheFontesStn(conexao());
    const std::size_t antigas = tabela().size();
    EXPECT_EQ(antigas, 142u);
    // Does not go through cria, which would overwrite the year that the demo data brings.
    const auto v = std::make_unique<TVerificacoesCadastro>("1", parametros(), plano_.parametros(), false, -1);
    ASSERT_EQ(v->Mexer, "2022");
    EXPECT_TRUE(v->ATUALIZA_FONTE_STN().empty());
    const auto t = tabela();
    // 142 + 237 = 379 holds only if no old code is also in the 2022 list and none is purged.
    EXPECT_EQ(t.size(), antigas + 237u);
    temAListaDe(2022);
    // The old codes must still be joinable from the budget rows that use them, two in each table.
    // The loop variable hides the tabela() method inside the loop.
    for (const char* tabela : {"DESORC", "DESDIS"})
        EXPECT_EQ(data::inteiroDe(conexao().scalar(std::string("SELECT COUNT(*) FROM ") + tabela +
                                                   " X JOIN FONTE_STN F ON F.FONTE_STN = X.FONTE_STN")),
                  2)
            << tabela;
    EXPECT_EQ(v->GetIntervaloLatitude(demo::DemoCodigoIbge), "Latitude entre: -22.95 e -22.81");
}

}  // namespace
}  // namespace audesp::teste
