/*
 * Runs VERIFICACOES_COM_ERRO against small databases and compares the lines it returns, text and
 * order included. The base fixture writes a consistent exercise of 2022 with the repair of extra
 * commitments marked as done, so that each case adds one inconsistency and sees just the messages
 * of that one. A derived fixture clears the mark and adds a database of 2021, reached through the
 * path written in KOVA.INI, to follow the repair: what it changes, what it leaves in CORR_EXTRA
 * and what is undone on failure. The last test looks for known failures in the demonstration city.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "CidadeDemonstracao.h"
#include "DemoVerificacoes.h"
#include "data/Valores.h"
#include "rules/RegrasTestSupport.h"
#include "rules/TVerificacoesCadastro.h"
#include "settings/ConfiguracaoSuite.h"
#include "support/BancoDeTeste.h"

namespace audesp::teste {
namespace {

using Linhas = std::vector<std::string>;

// Compared as a whole string, so its leading spaces and the number of asterisks count. It frames
// the heading of the negative balances and the whole list of retentions.
const std::string Urgente = "  ********************    URGENTE ***************************";

// The exercise 2022 of an SP entity 1 with a budget line 10 and an extra-budget line 900, and the
// suite settings that name (or not) the database of 2021.
class VerificacoesComErroTest : public BancoDeTeste {
protected:
    // The base SetUp has to run first, since the statements below use its connection. A test that
    // calls SetUp again gets these same rows back.
    void SetUp() override
    {
        BancoDeTeste::SetUp();
        // CORR_EXTRA = 'C' keeps the repair of extra commitments from running. Without it, a test
        // that configures no database of 2021 would also get the message about the missing
        // BANCO2021 key.
        conexao().execute("UPDATE CADCLI SET MEXER = '2022', EST = 'SP', PCASP = 'N', CORR_EXTRA = 'C'");
        conexao().execute("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (1, 'PREFEITURA')");
        ficha(conexao(), 1, 10, "N", nullptr);
        // Extra-budget line tied to extra account 50. The repair tests start from commitments
        // placed on this line.
        ficha(conexao(), 2, 900, "S", "218810101000000", 50);
    }
    static void ficha(db::Connection& c, int pk, int numero, const char* extra, const char* balco, int fichaExtra = 0,
                      int empresa = 1)
    {
        db::Params p{{"PK", pk}, {"F", numero}, {"E", std::string(extra)}, {"EMP", empresa}};
        // A null balco and a fichaExtra of 0 are both stored as null, so a budget line carries
        // neither an account code nor an extra account.
        p.set("B", balco ? db::Value(std::string(balco)) : db::Value());
        p.set("FE", fichaExtra ? db::Value(std::int64_t{fichaExtra}) : db::Value());
        c.execute(
            "INSERT INTO DESDIS (PK_DESDIS, FICHA, EMPRESA, EXTRA, BALCO, FICHA_EXTRA) VALUES (:PK, :F, :EMP, :E, "
            ":B, :FE)",
            p);
    }
    static void empenho(db::Connection& c, int pk, int ficha, const char* nempg, const char* tpem, Date data,
                        const char* vadem, const char* vapag = "0", db::Value pkempe = {})
    {
        c.execute("INSERT INTO DESPES (PKEMP, PK_DESPES, FK_DESDIS, FICHA, NEMPG, TPEM, DATAE, VADEM, VAPAG, ANULA, "
                  "PKEMPE) VALUES (:PK, :PK, (SELECT PK_DESDIS FROM DESDIS WHERE FICHA = :F), :F, :N, :T, :D, :V, :P, "
                  "0, :E)",
                  db::Params{{"PK", pk},
                             {"F", ficha},
                             {"N", std::string(nempg)},
                             {"T", std::string(tpem)},
                             {"D", data},
                             {"V", Decimal::parse(vadem)},
                             {"P", Decimal::parse(vapag)},
                             {"E", pkempe}});
    }
    void corrExtra(const char* valor)
    {
        // Null clears the mark, which lets the repair run; "C" marks it as done.
        db::Params p;
        p.set("V", valor ? db::Value(std::string(valor)) : db::Value());
        conexao().execute("UPDATE CADCLI SET CORR_EXTRA = :V", p);
    }
    ConfiguracaoSuite suite(const std::string& banco2021)
    {
        // Written again on each call, replacing the previous contents, so two calls in one test
        // may name different databases.
        const auto arquivo = pasta() / "KOVA.INI";
        // The stream is a temporary, destroyed at the end of this statement, so the file is
        // flushed and closed before ConfiguracaoSuite reads it. With no path the key BANCO2021 is
        // left out altogether, not written with an empty value.
        std::ofstream(arquivo) << "[CAMINHOS]\n" << (banco2021.empty() ? "" : "BANCO2021=" + banco2021 + "\n");
        return ConfiguracaoSuite(arquivo);
    }
    Linhas verifica(const std::string& empresa = "", const std::string& banco2021 = "")
    {
        // A new object for each run, so a second call in the same test starts from what is in the
        // database and not from what the first run kept in memory.
        TVerificacoesCadastro v(empresa, parametros(), plano_.parametros(), true, -1);
        return v.VERIFICACOES_COM_ERRO(suite(banco2021));
    }
    // For tests that expect a text. Those that expect the mark to be null query the column and use
    // db::isNull, which does not depend on how a null is turned into text.
    std::string corrExtraGravado() { return data::textoDe(conexao().scalar("SELECT CORR_EXTRA FROM CADCLI")); }

    // Built with the fixture and not in SetUp, so the loop over the cases, which repeats TearDown
    // and SetUp, keeps using the same one.
    BancoPlano plano_;
};

// Each row sits just inside a rule: 40.00 paid of 100.00 committed, a revenue on the last day of
// the exercise, and a paid order 101 that SUBORD links to commitment 1. The result has to be an
// empty list, without even the blank lines that follow some messages.
TEST_F(VerificacoesComErroTest, DadosLimposNaoListamNada)
{
    empenho(conexao(), 1, 10, "5", "OR", Date(2022, 3, 1), "100.00", "40.00");
    conexao().execute("INSERT INTO RECEIT (NLANC, FICHA, DTLAN) VALUES (1, 3, '2022-12-31')");
    conexao().execute("INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, COMP, EMPRESA) VALUES (1, 101, 'S', 1)");
    conexao().execute("INSERT INTO SUBORD (PK_SUBORD, ORDPG, PKEMP) VALUES (1, 1, 1)");
    EXPECT_EQ(verifica(), Linhas{});
}

struct Caso {
    const char* nome;
    std::vector<std::string> comandos;
    // The complete result. An additional, missing or reordered line fails the case.
    Linhas esperado;
};

TEST_F(VerificacoesComErroTest, CadaVerificacaoComASuaFalha)
{
    // Three blank lines close the output when negative balances, payments above the commitment, or
    // revenues or commitments outside the exercise are found. The other cases expect no such
    // ending.
    const Linhas tresVazias{"", "", ""};
    // Takes the first list by value and appends to that copy, so tresVazias can be used again by
    // the next case.
    auto mais = [](Linhas a, const Linhas& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const Caso casos[] = {
        {"negative appropriation balance, two decimals in the program's format",
         {"UPDATE DESDIS SET SATUA = -1234.5 WHERE FICHA = 10", "UPDATE DESDIS SET SATUA = -9 WHERE FICHA = 900"},
         mais(
             {Urgente, "  As seguintes fichas de despesa estão com SALDOS DE DOTAÇÃO NEGATIVOS!!!",
              "  Providencie a correção da dotação através de decretos de suplementação ou com anulação de empenhos!!!",
              "  Esse erro só ocorre em casos que o banco de dados esta com problemas estruturais e com triggers de "
              "verificação de saldos desligadas ou com mal funcionamento!!!",
              "  O banco deve ser enviado ao suporte técnico ou Representação para correção e inspeção para verificar "
              "possível correção do problema!!!",
              "  Após corrigir os saldos o script 8943 deve ser executado novamente até que o banco possa ser enviado "
              "para correção !!!",
              Urgente, "Ficha n.º 10 --- Entidade: 1 --SALDO DE DOTAÇÃO -1.234,50"},
             tresVazias)},
        {"paid beyond the committed value",
         {"INSERT INTO DESPES (PKEMP, PK_DESPES, FICHA, NEMPG, TPEM, DATAE, VADEM, VAPAG) VALUES (1, 1, 10, '5', 'OR', "
          "'2022-03-01', 100, 150)"},
         mais({"Inconsistência encontrada com o valor a pagar dos seguintes empenhos! Tire a situação do empenho e "
               "verifique a possível solução!",
               "EMPENHO:5 A PAGAR:-50,00 A PAGAR PROCESSADO:-50,00 A PAGAR NÃO PROCESSADO: 0,00",
               "Inconsistência encontrada com o valor a pagar processado dos seguintes empenhos! Tire a situação do "
               "empenho e verifique a possível solução!",
               "ENTIDADE:1->   EMPENHO:5     VALOR A PAGAR PROCESSADO ESTÁ NEGATIVO:-50,00"},
              tresVazias)},
        {"revenue of the next year, the last day of the exercise kept",
         {"INSERT INTO RECEIT (NLANC, FICHA, DTLAN) VALUES (1, 3, '2022-12-31')",
          "INSERT INTO RECEIT (NLANC, FICHA, DTLAN) VALUES (7, 3, '2023-01-01')"},
         mais({"Receita Numero 7 no dia 01/01/2023! Não podem haver receitas efetuadas fora do exercício! Altere a "
               "data ou zere a receita!"},
              tresVazias)},
        {"commitment of the previous year",
         {"INSERT INTO DESPES (PKEMP, PK_DESPES, FICHA, NEMPG, TPEM, DATAE, VADEM, VAPAG) VALUES (1, 1, 10, '5', 'OR', "
          "'2021-12-31', 1234.5, 0)"},
         mais({"", "ERRO:EXISTEM EMPENHOS COM DATA FORA DO EXERCÍCIO!",
               "SOLUÇÃO: Altere a data dos empenhos abaixo para o data correta ou zere o valor do empenho!",
               "Empenho Numero 5-OR no valor de 1.234,50 !", ""},
              tresVazias)},
        {"extra-budget commitment on a budget line",
         {"INSERT INTO DESPES (PKEMP, PK_DESPES, FICHA, NEMPG, TPEM, DATAE, VADEM) VALUES (1, 1, 10, '8', 'EX', "
          "'2022-03-01', 10)",
          "INSERT INTO DESPES (PKEMP, PK_DESPES, FICHA, NEMPG, TPEM, DATAE, VADEM) VALUES (2, 2, 900, '9', 'EX', "
          "'2022-03-01', 10)"},
         {"Os seguintes empenhos estão classificadas com fichas Orçamentárias e com o Tipo do Empenho "
          "Extra-Orçamentário!!! ",
          "Entre na tela de empenho e efetue a alteração ou reincorpore!!! ", "Empenho n.º 8 - Entidade: 1"}},
        {"paid payment order without commitment",
         {"INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, COMP, EMPRESA) VALUES (1, 101, 'S', 1)",
          "INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, COMP, EMPRESA) VALUES (2, 102, 'N', 1)"},
         {"As seguintes Ordens de Pagamento estão pagas e não constam os empenhos!!! ",
          "Entre na Ordem de Pagamento (tecla F10) e efetue a correção!!! ",
          "Ordem de Pagamento n.º 101 - Entidade: 1"}},
        {"variation control differs, the client on the chart",
         {"UPDATE CADCLI SET PCASP = 'S'", "INSERT INTO RECTAB (PK_RECTAB, CODRE, NOMRE) VALUES (1, '1112', 'IPTU')",
          "INSERT INTO RECDIS (PK_RECDIS, FICHA, EMPRESA, CODRE, CONTR_VARIACAO) VALUES (1, 3, 1, '1112', '1')",
          "INSERT INTO RECORC (FICHA, CODRE, EMPRESA) VALUES (3, '1112', 1)"},
         {"As seguintes Fichas de Receita estão com o Controle de Variação divergente do Orçamento com o Contas!!! ",
          "Ficha n.º 3-1112 --- Entidade: 1"}},
        {"variation control differs, the client off the chart",
         {"INSERT INTO RECTAB (PK_RECTAB, CODRE, NOMRE) VALUES (1, '1112', 'IPTU')",
          "INSERT INTO RECDIS (PK_RECDIS, FICHA, EMPRESA, CODRE, CONTR_VARIACAO) VALUES (1, 3, 1, '1112', '1')",
          "INSERT INTO RECORC (FICHA, CODRE, EMPRESA) VALUES (3, '1112', 1)"},
         {}},
        {"excluded category in SP 2020",
         {"UPDATE CADCLI SET MEXER = '2020'",
          "INSERT INTO TABCATEC (PK_TABCATEC, CATEC, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DESDOBRO, EXCLUIDO) "
          "VALUES "
          "(1, '33903001', '3', '3', '90', '30', '01', 'S')",
          "INSERT INTO DESPES (PKEMP, PK_DESPES, FICHA, NEMPG, TPEM, DATAE, VADEM, CATEGORIA, GRUPO, MODALIDADE, "
          "ELEMENTO, DESDOBRO, CATEC) VALUES (1, 1, 10, '4', 'OR', '2020-03-01', 10, '3', '3', '90', '30', '01', "
          "'33903001')"},
         {"Os Empenhos abaixo estão com Categoria Econômica inválida para o AUDESP!!! ",
          "Empenho n.º 4- Ficha: 10 --- Categoria: 33903001"}},
        {"excluded category in SP 2021: not checked",
         {"UPDATE CADCLI SET MEXER = '2021'",
          "INSERT INTO TABCATEC (PK_TABCATEC, CATEC, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DESDOBRO, EXCLUIDO) "
          "VALUES "
          "(1, '33903001', '3', '3', '90', '30', '01', 'S')",
          "INSERT INTO DESPES (PKEMP, PK_DESPES, FICHA, NEMPG, TPEM, DATAE, VADEM, CATEGORIA, GRUPO, MODALIDADE, "
          "ELEMENTO, DESDOBRO, CATEC) VALUES (1, 1, 10, '4', 'OR', '2021-03-01', 10, '3', '3', '90', '30', '01', "
          "'33903001')"},
         {}},
        {"retention not carried to the instalment",
         {"INSERT INTO DESPES (PKEMP, PK_DESPES, FK_DESDIS, FICHA, NEMPG, TPEM, DATAE, VADEM) VALUES (1, 1, 1, 10, "
          "'5', "
          "'OR', '2022-03-01', 100)",
          "INSERT INTO DESSUB (PK_DESSUB, FK_VIEWLIQ, NUMSUB, DESCO) VALUES (1, 1, 2, 12.5)",
          "INSERT INTO DESSUB (PK_DESSUB, FK_VIEWLIQ, NUMSUB, DESCO) VALUES (2, 1, 3, 4)",
          "INSERT INTO DESCSUB (PK_DESCSUB, FK_DESSUB, VALOR) VALUES (1, 2, 4)"},
         {Urgente, "      As Liquidações e Parcelas listadas abaixo apresentam divergências nas retenções ",
          "  a princípio informadas na liquidação e que NÃO foram transportadas para a Parcela. ",
          "  Favor revisar as mesmas e fazer os ajustes na(s) Parcela(s) incluindo a(s) retenção(ões) ",
          "  necessária(s). Essa divergência afeta a Ordem de Pagamento, Baixa Empenho e Borderô também.",
          "  - Entidade: 1 Liquidação OR 5/1 Parc. 2, valor descontos não encontrados na parcela R$ 12,50 ", Urgente}},
        {"sources differ between the modules in RR",
         {"UPDATE CADCLI SET EST = 'RR'",
          "INSERT INTO RECDIS (PK_RECDIS, FICHA, EMPRESA, FONGRUPO, VINCODIGO) VALUES (1, 3, 1, '01', '100')",
          "INSERT INTO RECORC (FICHA, EMPRESA, FONGRUPO, VINCODIGO) VALUES (3, 1, '02', NULL)",
          "INSERT INTO DESORC (PK_DESORC, FICHA, EMPRESA, VINCODIGO, FONGRUPO) VALUES (1, 10, 1, '200', '01')",
          "UPDATE DESDIS SET VINCODIGO = '201', FONGRUPO = '01' WHERE FICHA = 10"},
         {"As seguintes Fichas da Despesa estão com informações divergentes no módulo contas e no módulo orçamento:",
          "Ficha 10: \"Código\" do Código de Aplicação.", "",
          "As seguintes Fichas da Receita estão com informações divergentes no módulo contas e no módulo orçamento:",
          "Ficha 3: \"Grupo\" da Fonte de Recurso."}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Rebuilds the database for each case, since some change the client itself, such as its
        // state or exercise. The runner has already called SetUp once and will call TearDown once
        // more at the end, so the order must be TearDown and then SetUp for the calls to stay
        // paired.
        TearDown();
        SetUp();
        for (const std::string& sql : caso.comandos) conexao().execute(sql);
        EXPECT_EQ(verifica(), caso.esperado);
    }
}

TEST_F(VerificacoesComErroTest, EmpresaEDatasVinculadasComoParametros)
{
    // A line of entity 2, so that the overpaid commitment below belongs to that entity and must
    // not show up when entity 1 is checked.
    ficha(conexao(), 3, 20, "N", nullptr, 0, 2);
    conexao().execute(
        "INSERT INTO DESPES (PKEMP, PK_DESPES, FICHA, NEMPG, TPEM, DATAE, VADEM, VAPAG) VALUES (1, 1, 20, "
        "'5', 'OR', '2022-03-01', 100, 150)");
    EXPECT_EQ(verifica("1"), Linhas{});
    // The four message lines of an overpaid commitment, as in the case table (100 - 150 = -50,00),
    // plus the three blank ones.
    EXPECT_EQ(verifica("2").size(), 4u + 3u);
    // A code that is no number is refused by the database instead of changing what the query selects.
    EXPECT_THROW(verifica("2 OR 1=1"), db::DbError);
    // The doubled quote is SQL escaping, so the stored exercise is 20'2: four characters long, but
    // not a number. It is refused with std::invalid_argument, whereas the entity above ends in a
    // database error.
    conexao().execute("UPDATE CADCLI SET MEXER = '20''2'");
    EXPECT_THROW(verifica(), std::invalid_argument);
}

// The repair of the carried-over extra commitments: commitment 77 of 2021 was open on line 900 of
// extra account 50; in 2022 account 60 continues 50 on line 910.
class CorrecaoEmpenhosExtrasTest : public VerificacoesComErroTest {
protected:
    void SetUp() override
    {
        // The base leaves the mark at 'C', so it has to be cleared after this call and not before
        // it.
        VerificacoesComErroTest::SetUp();
        corrExtra(nullptr);
        auto& a = anterior_.conexao();
        a.execute("UPDATE CADCLI SET MEXER = '2021', EST = 'SP'");
        ficha(a, 2, 900, "S", "218810101000000", 50);
        a.execute("INSERT INTO EXTRA (EXTRA, EMPRESA) VALUES (50, 1)");
        empenho(a, 77, 900, "77", "EX", Date(2021, 5, 1), "100.00");
        conexao().execute("INSERT INTO EXTRA (EXTRA, EMPRESA, EXTRA_ANT) VALUES (60, 1, 50)");
        ficha(conexao(), 3, 910, "S", "218810101000000", 60);
    }
    // Reads the commitment with key 5, so a test of this fixture has to insert the one it follows
    // under that key.
    std::string fichaDoEmpenho() { return data::textoDe(conexao().scalar("SELECT FICHA FROM DESPES WHERE PKEMP = 5")); }
    Linhas verificaComAnterior() { return verifica("", anterior_.arquivo().string()); }

    BancoDeTesteAvulso anterior_;
};

TEST_F(CorrecaoEmpenhosExtrasTest, BancoAnteriorDaConfiguracaoDoAnoAnterior)
{
    empenho(conexao(), 5, 900, "77", "EX", Date(2022, 1, 2), "100.00", "0", db::Value(std::int64_t{77}));
    EXPECT_EQ(verificaComAnterior(), Linhas{});
    EXPECT_EQ(fichaDoEmpenho(), "910");
    EXPECT_EQ(corrExtraGravado(), "C");
}

TEST_F(CorrecaoEmpenhosExtrasTest, NadaAMudarDevolveAMarcaANulo)
{
    empenho(conexao(), 5, 910, "77", "EX", Date(2022, 1, 2), "100.00", "0", db::Value(std::int64_t{77}));
    EXPECT_EQ(verificaComAnterior(), Linhas{});
    EXPECT_EQ(fichaDoEmpenho(), "910");
    EXPECT_TRUE(db::isNull(conexao().scalar("SELECT CORR_EXTRA FROM CADCLI")));
}

TEST_F(CorrecaoEmpenhosExtrasTest, JaCorrigidoNaoRodaNemGrava)
{
    corrExtra("C");
    empenho(conexao(), 5, 900, "77", "EX", Date(2022, 1, 2), "100.00", "0", db::Value(std::int64_t{77}));
    EXPECT_EQ(verificaComAnterior(), Linhas{});
    EXPECT_EQ(fichaDoEmpenho(), "900");
    EXPECT_EQ(corrExtraGravado(), "C");
}

// The year in the message and in the key name is the exercise less one: 2022 gives 2021 and
// BANCO2021. The mark stays null, so the repair can still run once the key is there.
TEST_F(CorrecaoEmpenhosExtrasTest, SemBancoAnteriorConfiguradoACorrecaoNaoRoda)
{
    empenho(conexao(), 5, 900, "77", "EX", Date(2022, 1, 2), "100.00", "0", db::Value(std::int64_t{77}));
    EXPECT_EQ(verifica(), (Linhas{"*** O banco de dados do exercício 2021 não está configurado (chave BANCO2021 da "
                                  "seção [CAMINHOS]): a conferência dos empenhos extras não foi efetuada ***"}));
    EXPECT_EQ(fichaDoEmpenho(), "900");
    EXPECT_TRUE(db::isNull(conexao().scalar("SELECT CORR_EXTRA FROM CADCLI")));
}

// The key is set but its file does not exist. Unlike a key that is absent, this adds no line to
// the result; the commitment and the mark stay as they were.
TEST_F(CorrecaoEmpenhosExtrasTest, BancoAnteriorQueNaoAbreNaoMudaNada)
{
    empenho(conexao(), 5, 900, "77", "EX", Date(2022, 1, 2), "100.00", "0", db::Value(std::int64_t{77}));
    EXPECT_EQ(verifica("", (pasta() / "NAOEXISTE2021.FDB").string()), Linhas{});
    EXPECT_EQ(fichaDoEmpenho(), "900");
    EXPECT_TRUE(db::isNull(conexao().scalar("SELECT CORR_EXTRA FROM CADCLI")));
}

TEST_F(CorrecaoEmpenhosExtrasTest, CorrecaoComLinhasRecusadasDesfeitaEMarcaRestaurada)
{
    empenho(conexao(), 5, 900, "77", "EX", Date(2022, 1, 2), "100.00", "0", db::Value(std::int64_t{77}));
    // A second commitment with the same links, 78 of 2021 and its continuation with key 6. The
    // repair so has one row that can be updated and one that will be refused.
    empenho(anterior_.conexao(), 78, 900, "78", "EX", Date(2021, 5, 1), "100.00");
    empenho(conexao(), 6, 900, "78", "EX", Date(2022, 1, 2), "100.00", "0", db::Value(std::int64_t{78}));
    // The trigger raises an exception just for PKEMP 6. SET TERM changes the statement terminator
    // to ^ while the trigger is created, because its body contains semicolons that would otherwise
    // end the statement too early.
    conexao().executeScript("CREATE EXCEPTION E_RECUSA 'recusado';\n"
                            "SET TERM ^ ;\n"
                            "CREATE TRIGGER TBU_RECUSA FOR DESPES BEFORE UPDATE AS BEGIN IF (NEW.PKEMP = 6) THEN "
                            "EXCEPTION E_RECUSA; END^\n"
                            "SET TERM ; ^\n");
    // The message counts the refused rows, one here, and not the commitments that were examined.
    EXPECT_EQ(verificaComAnterior(), (Linhas{"*** 1 empenho(s) extra(s) não puderam ser corrigidos: a conferência dos "
                                             "empenhos extras foi desfeita e será repetida ***"}));
    EXPECT_EQ(fichaDoEmpenho(), "900");
    EXPECT_TRUE(db::isNull(conexao().scalar("SELECT CORR_EXTRA FROM CADCLI")));
    // An open transaction would mean that the repair was neither committed nor rolled back, and
    // the statements below would run inside it.
    EXPECT_FALSE(conexao().inTransaction());
    // The next run tries again once the refusal is gone.
    conexao().execute("DROP TRIGGER TBU_RECUSA");
    EXPECT_EQ(verificaComAnterior(), Linhas{});
    EXPECT_EQ(fichaDoEmpenho(), "910");
    EXPECT_EQ(corrExtraGravado(), "C");
}

// Uses its own databases instead of the fixture, because the demonstration data brings its own
// client, entities and budget lines.
TEST(VerificacoesNaCidadeDemonstracaoTest, ListaAsFalhasDaCidade)
{
    BancoDeTesteAvulso banco;
    BancoPlano plano;
    demo::PreencheCidadeDeDemonstracao(banco.conexao(), banco.parametros(), plano.conexao(), 2022);
    demo::PreencheVerificacoes(banco.conexao(), 2022);
    // KOVA.INI below names no database of 2021, so the repair is marked as done to keep it out of
    // this test.
    banco.conexao().execute("UPDATE CADCLI SET CORR_EXTRA = 'C'");
    TVerificacoesCadastro v("", banco.parametros(), plano.parametros(), true, -1);
    const auto arquivo = banco.pasta() / "KOVA.INI";
    std::ofstream(arquivo) << "[CAMINHOS]\n";
    const Linhas linhas = v.VERIFICACOES_COM_ERRO(ConfiguracaoSuite(arquivo));
    // Looks for single lines and not for the whole list, so the demonstration data may grow other
    // failures without breaking the test.
    for (const char* esperada : {"Empenho n.º 190 - Entidade: 1", "Ordem de Pagamento n.º 101 - Entidade: 1"})
        EXPECT_NE(std::find(linhas.begin(), linhas.end(), esperada), linhas.end()) << esperada;
    TVerificacoesCadastro detalhe("", banco.parametros(), plano.parametros(), true, -1);
    const Linhas fontes = detalhe.VERIFICACOES_DESCON_DETALHE();
    // The search for extra 5001 starts at this heading, so a line with the same text above it
    // would not count. The assertion stops the test when the heading is absent, as the second
    // search would then have nothing to go through.
    const auto cabecalho =
        std::find(fontes.begin(), fontes.end(), "As seguintes Fichas Extras estão com a Fonte STN vazia!!! ");
    ASSERT_NE(cabecalho, fontes.end());
    EXPECT_NE(std::find(cabecalho, fontes.end(), "Extra n.º 5001 --- Entidade: 1"), fontes.end());
}

}  // namespace
}  // namespace audesp::teste
