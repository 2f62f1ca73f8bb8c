/*
 * Drives the fund registry through insert, change, delete and cancel against a database and checks
 * the rows, log entries and messages each operation leaves. Rows are planted with grava or plain
 * SQL, cadastro() or movimento() carries out the operation, and conexao() reads the result back.
 * Refusals by the database come from exceptions and triggers that a test creates before the save
 * or delete. dm().TransacaoGlobal is the shared state to watch: a refused save leaves it open
 * until another save, a cancel or the end of the module, while a refused delete closes it at once.
 * Dialog answers have to be given before the call that asks.
 */
#include <gtest/gtest.h>

#include "FundosTeste.h"
#include "data/Valores.h"

namespace audesp::teste {
namespace {

// Adds to FundosTeste one scenario used by two tests: a fund that passes the registry's own checks
// and is then stopped by the database at one party's row.
class GravacaoFundos : public FundosTeste {
protected:
    // A fund being entered with a broker that the database refuses (by its name, "RECUSADA").
    void incluiComCorretoraRecusada()
    {
        // The exception has to exist before the trigger below, whose body names it.
        conexao().execute("CREATE EXCEPTION E_RECUSA_TESTE 'Corretora recusada'");
        // The condition looks at the name only, so the same pending row is accepted once its
        // NOMECORRETORA is changed, which the second save of a test relies on.
        conexao().execute("CREATE TRIGGER T_RECUSA_TESTE FOR TABFUNDOINVCORRET BEFORE INSERT AS BEGIN "
                          "IF (NEW.NOMECORRETORA = 'RECUSADA') THEN EXCEPTION E_RECUSA_TESTE; END");
        // The record is filled but not saved, so each test can install its own dialogs or read
        // state before calling Salva.
        cadastro().Inclui();
        preencheFundo();
        preencheParte(Parte::Corretora, "RECUSADA", "33.444.555/0001-66");
    }
};

// One save must write the fund and a row in each party table that PartesDoFundo() lists, although
// only the custodian was filled in. The rows must agree on the fund's code and key, and each must
// have its own entry in the log.
TEST_F(GravacaoFundos, NovoFundoComUmaParteGravaSeteLinhasComChavesCodigosELog)
{
    // Leaves the sequence standing at 40, so the first code drawn is 41, the value expected for
    // CODFI below.
    conexao().execute("ALTER SEQUENCE GEN_TABFUNDOINVEST RESTART WITH 40");
    cadastro().Inclui();
    preencheFundo();
    preencheParte(Parte::Custodiante, "BANCO CUSTODIANTE S.A.", "33.444.555/0001-66");
    const auto r = cadastro().Salva();
    ASSERT_TRUE(r.gravado) << ::testing::PrintToString(mensagens());
    EXPECT_EQ(mensagens(), std::vector<std::string>{"Registro Salvo com Sucesso!!!"});

    const auto fundo = conexao().query("SELECT CODFI, PK_TABFUNDOINVEST, DB FROM TABFUNDOINVEST");
    ASSERT_EQ(fundo.rows.size(), 1u);
    const std::int64_t codfi = data::inteiroDe(fundo.rows[0][0]);
    const std::int64_t pk = data::inteiroDe(fundo.rows[0][1]);
    EXPECT_EQ(codfi, 41);
    EXPECT_GT(pk, 0);
    // Walking the descriptors makes the test cover a party added to PartesDoFundo() without being
    // changed, provided a blank one is stored with an empty name.
    for (const DeclaracaoParte& d : PartesDoFundo()) {
        // The checks below read by position: 0 is the fund's code, 1 the fund's key, 2 the party's
        // code, 3 the party's key and 4 its name.
        const auto linhas = conexao().query(std::string("SELECT CODFI, FK_TABFUNDOINVEST, ") + d.codigo + ", " +
                                            d.chave + ", " + d.nome + " FROM " + d.tabela);
        // Stops the test when the row is missing, because the lines below index rows[0].
        ASSERT_EQ(linhas.rows.size(), 1u) << d.tabela;
        EXPECT_EQ(data::inteiroDe(linhas.rows[0][0]), codfi) << d.tabela;
        EXPECT_EQ(data::inteiroDe(linhas.rows[0][1]), pk) << d.tabela;
        EXPECT_GT(data::inteiroDe(linhas.rows[0][2]), 0) << d.tabela;
        EXPECT_GT(data::inteiroDe(linhas.rows[0][3]), 0) << d.tabela;
        EXPECT_EQ(data::textoDe(linhas.rows[0][4]), d.parte == Parte::Custodiante ? "BANCO CUSTODIANTE S.A." : "")
            << d.tabela;
        EXPECT_EQ(linhasDeLog(d.tabela, "INCLUIU"), 1) << d.tabela;
    }
    EXPECT_EQ(linhasDeLog("TABFUNDOINVEST", "INCLUIU"), 1);
    const std::string chave =
        data::textoDe(conexao().scalar("SELECT CHAVE FROM LOG_DB WHERE TABELA = 'TABFUNDOINVCUSTOD'"));
    EXPECT_EQ(chave.find("-1"), std::string::npos) << "the audit names the stored key: " << chave;
    EXPECT_FALSE(dm().TransacaoGlobal.Ativa());
    EXPECT_EQ(cadastro().CdsLista.field("CODFI").asInt64(), codfi) << "the list stands on the saved fund";
    EXPECT_EQ(cadastro().CdsCust.field("NOMECUSTODIANTE").asText(), "BANCO CUSTODIANTE S.A.");
}

// A currency typed for this fund does not block the save. It is dropped on the way: MOEDA goes in
// as "REAL" and is NULL in the table, while CNPJ holds the "1" that was filled in.
TEST_F(GravacaoFundos, ImovelGravaComCodigoUmESemMoeda)
{
    cadastro().Inclui();
    preencheFundo("I", "1");
    cadastro().CdsFundo.field("MOEDA").setText("REAL");
    ASSERT_TRUE(cadastro().Salva().gravado) << ::testing::PrintToString(mensagens());
    const auto f = conexao().query("SELECT CNPJ, MOEDA FROM TABFUNDOINVEST");
    EXPECT_EQ(data::textoDe(f.rows[0][0]), "1");
    EXPECT_TRUE(db::isNull(f.rows[0][1])) << "a currency belongs to framings abroad only";
}

// A fund filled in with "S" may carry a CNPJ value that another row already holds: one row with
// 760199 is planted, the save is accepted and the count becomes 2.
TEST_F(GravacaoFundos, SelicRepetidoGravaCnpjRepetidoNao)
{
    grava({.codfi = 900, .nome = "TÍTULO NTN-B", .cnpj = "760199"});
    cadastro().AbreLista();
    cadastro().Inclui();
    preencheFundo("S", "760199");
    EXPECT_TRUE(cadastro().Salva().gravado) << ::testing::PrintToString(mensagens());
    EXPECT_EQ(conta("SELECT COUNT(*) FROM TABFUNDOINVEST WHERE CNPJ = '760199'"), 2);
}

// Counterpart of the property case: with RENDAFIXA 316 the typed currency is kept as it is, so the
// framing decides whether MOEDA survives the save.
TEST_F(GravacaoFundos, ExteriorGravaComMoeda)
{
    cadastro().Inclui();
    preencheFundo();
    // Set after preencheFundo so that nothing the helper fills in can replace these two values.
    cadastro().CdsFundo.field("RENDAFIXA").setInteger(316);
    cadastro().CdsFundo.field("MOEDA").setText("DÓLAR");
    ASSERT_TRUE(cadastro().Salva().gravado);
    EXPECT_EQ(data::textoDe(conexao().scalar("SELECT MOEDA FROM TABFUNDOINVEST")), "DÓLAR");
}

// A party counts as absent when its name is blank and its CNPJ has no digit. Otherwise an
// untouched masked field would be taken for a half-filled party and would stop the save.
TEST_F(GravacaoFundos, ParteComMascaraVaziaESemNomeEstaAusente)
{
    cadastro().Inclui();
    preencheFundo();
    // The text an empty CNPJ mask leaves behind: separators and spaces, so comparing it with an
    // empty string would not recognise it as blank.
    cadastro().CdsConsult.field("CNPJ").setText("  .   .   /    -  ");
    ASSERT_TRUE(cadastro().Salva().gravado) << ::testing::PrintToString(mensagens());
}

// On an empty registry both operations return false, each with its own message. The vector
// compares the order too, so the change's message comes first.
TEST_F(GravacaoFundos, AlterarSemFundoAvisa)
{
    EXPECT_FALSE(cadastro().Altera());
    EXPECT_FALSE(cadastro().Exclui());
    EXPECT_EQ(mensagens(),
              (std::vector<std::string>{"Não há registros para alterar!!!", "Não há registros para Excluir!!!"}));
}

// Opening an old fund for change already resets its sending data, before anything is typed:
// MESANOENVIO becomes NULL and TIPOENVIO becomes "A". The old framing 205 can still be loaded but
// not saved again.
TEST_F(GravacaoFundos, AlterarFundoDeEnquadramentoAntigoPedeNovoEnvio)
{
    grava({.codfi = 3, .nome = "FUNDO ANTIGO", .rendafixa = 205});
    cadastro().AbreLista();
    ASSERT_TRUE(cadastro().Altera());
    EXPECT_TRUE(cadastro().CdsFundo.field("MESANOENVIO").isNull());
    EXPECT_EQ(cadastro().CdsFundo.field("TIPOENVIO").asText(), "A");
    const auto r = cadastro().Salva();
    // Asserted because falha is dereferenced on the next line. It is filled when the registry's
    // own checks refuse the record.
    ASSERT_TRUE(r.falha);
    EXPECT_EQ(r.falha->mensagem, "Campo \"Enquadramento\" informado é inválido!!!");
}

// A row the database refuses stays pending in the open transaction; the next Confirmar applies it.
TEST_F(GravacaoFundos, LinhaRecusadaFicaPendenteEUmaNovaGravacaoAAplica)
{
    incluiComCorretoraRecusada();
    const auto primeira = cadastro().Salva();
    EXPECT_FALSE(primeira.gravado);
    // The record passed the registry's checks and the refusal came from the database, so gravado
    // is false and falha is empty as well. A caller that looked at falha alone would take this for
    // a success.
    EXPECT_FALSE(primeira.falha);
    EXPECT_TRUE(dm().TransacaoGlobal.Ativa()) << "the transaction waits for the pending row";
    EXPECT_GT(cadastro().CdsCorretora.changeCount(), 0);
    // Kept for the comparison after the second save, which must not draw a new code for a fund
    // that already has one.
    const std::int64_t codfi = cadastro().CdsFundo.field("CODFI").asInt64();

    // The pending row itself is corrected, without a new Inclui, so the second save has only to
    // finish what the first one started.
    cadastro().CdsCorretora.edit();
    cadastro().CdsCorretora.field("NOMECORRETORA").setText("CORRETORA ACEITA");
    cadastro().CdsCorretora.post();
    limpaMensagens();
    ASSERT_TRUE(cadastro().Salva().gravado) << ::testing::PrintToString(mensagens());
    EXPECT_FALSE(dm().TransacaoGlobal.Ativa());
    // The fund's row must not be inserted again by the second save; a repeated insert would give 2
    // here or a key error.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM TABFUNDOINVEST"), 1);
    EXPECT_EQ(data::inteiroDe(conexao().scalar("SELECT CODFI FROM TABFUNDOINVEST")), codfi)
        << "the second save keeps the code of the first";
    EXPECT_EQ(data::textoDe(conexao().scalar("SELECT NOMECORRETORA FROM TABFUNDOINVCORRET")), "CORRETORA ACEITA");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM TABFUNDOINVCUSTOD"), 1);
}

// The box of the refused row went through the program's session, past the module's dialogs.
TEST_F(GravacaoFundos, CaixaDoRegistroRecusadoIaPelaSessaoDoPrograma)
{
    incluiComCorretoraRecusada();
    const InstalaDialogosGravados doPrograma;  // the program's session only, apart from the module's

    EXPECT_FALSE(cadastro().Salva().gravado);

    // The whole text is compared: the user sees the database's own words, once.
    EXPECT_EQ(mensagens(), std::vector<std::string>{"Corretora recusada"});
    // An empty recorder here, together with the single message above, shows that the box went to
    // one place and not to both.
    EXPECT_TRUE(doPrograma.gravador()->chamadas.empty()) << testing::PrintToString(doPrograma.gravador()->textos());
}

TEST_F(GravacaoFundos, CancelarDesfazOQueFicouPendente)
{
    conexao().execute("CREATE EXCEPTION E_RECUSA_TESTE 'Corretora recusada'");
    // This trigger has no condition on the name. No broker is filled in here, and a blank party is
    // stored with an empty name, so a test for 'RECUSADA' would never refuse it.
    conexao().execute("CREATE TRIGGER T_RECUSA_TESTE FOR TABFUNDOINVCORRET BEFORE INSERT AS BEGIN "
                      "EXCEPTION E_RECUSA_TESTE; END");
    cadastro().Inclui();
    preencheFundo();
    EXPECT_FALSE(cadastro().Salva().gravado);
    cadastro().Cancela();
    EXPECT_FALSE(dm().TransacaoGlobal.Ativa());
    EXPECT_EQ(conta("SELECT COUNT(*) FROM TABFUNDOINVEST"), 0) << "the fund applied before the refusal is undone";
}

// A fund with movements cannot be deleted from the registry, even after the user confirms.
TEST_F(GravacaoFundos, ExcluirFundoComMovimentoERecusado)
{
    grava({.codfi = 5, .nome = "FUNDO MOVIMENTADO"});
    movimentoDe(5, "11", 1);
    cadastro().AbreLista();
    // Yes is answered so that the movement is the only thing left that can stop the delete.
    dialogos().responde(ResultadoModal::mrYes);
    EXPECT_FALSE(cadastro().Exclui());
    EXPECT_EQ(mensagens().back(), "Não foi possível excluir este fundo de investimento pois existe movimentação!!!");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM TABFUNDOINVEST"), 1);
}

TEST_F(GravacaoFundos, ExcluirLevaOFundoETodasAsLinhasDeSuasPartes)
{
    grava({.codfi = 5, .nome = "FUNDO A"});
    grava({.codfi = 6, .nome = "FUNDO B", .cnpj = "22.333.444/0001-55"});
    // Three custodians for one fund, where a save writes one: the delete must take every row of
    // the party's table that belongs to the fund, not just the first. :C serves as both code and
    // key.
    for (int i = 1; i <= 3; ++i)
        conexao().execute("INSERT INTO TABFUNDOINVCUSTOD (CODFICUSTOD, CODFI, PK_TABFUNDOINVCUSTOD, DB, "
                          "FK_TABFUNDOINVEST, NOMECUSTODIANTE) VALUES (:C, 5, :C, 1, 50, 'CUSTODIANTE')",
                          db::Params{{"C", std::int64_t{i}}});
    // No FK_TABFUNDOINVEST is given, so this row can be tied to the fund by CODFI only, and it
    // must go all the same.
    conexao().execute(
        "INSERT INTO TABFUNDOINVGESTOR (CODFIGESTOR, CODFI, PK_TABFUNDOINVGESTOR, DB) VALUES (1, 5, 9, 1)");
    conexao().execute(
        "INSERT INTO TABFUNDOINVCUSTOD (CODFICUSTOD, CODFI, PK_TABFUNDOINVCUSTOD, DB) VALUES (9, 6, 99, 1)");
    cadastro().AbreLista();
    // Exclui works on the list's current record, so with two funds stored the position has to be
    // set first.
    ASSERT_TRUE(cadastro().PosicionaFundo(5));
    dialogos().responde(ResultadoModal::mrNo);
    EXPECT_FALSE(cadastro().Exclui()) << "No keeps the fund";
    // No is the default button, so pressing Enter by reflex keeps the fund.
    EXPECT_EQ(dialogos().chamadas.back().padrao, Botao::mbNo);
    dialogos().responde(ResultadoModal::mrYes);
    ASSERT_TRUE(cadastro().Exclui()) << ::testing::PrintToString(mensagens());
    EXPECT_EQ(mensagens().back(), "Registro Excluído com Sucesso!!!");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM TABFUNDOINVEST WHERE CODFI = 5"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM TABFUNDOINVCUSTOD WHERE CODFI = 5"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM TABFUNDOINVGESTOR WHERE CODFI = 5"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM TABFUNDOINVCUSTOD WHERE CODFI = 6"), 1) << "another fund's parties stay";
    // The log gets one entry for each deleted row, here three custodians, not one for the whole
    // delete.
    EXPECT_EQ(linhasDeLog("TABFUNDOINVCUSTOD", "EXCLUIU"), 3);
}

// The delete that the two fund windows share, refused by the database at the record's own row.
struct CasoExclusaoRecusada {
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // or underscores.
    const char* nome;
    const char* tabela;  // whose delete the database refuses
    bool movimento;      // the movements' window, else the registry's
};

// Runs the same checks for both windows, because their deletes must leave the same state after a
// refusal.
class ExclusaoRecusada : public FundosTeste, public ::testing::WithParamInterface<CasoExclusaoRecusada> {};

// Whatever the delete applied before the refusal (the fund's parties go first) is undone with it.
TEST_P(ExclusaoRecusada, NadaDaExclusaoFicaEORegistroERecarregado)
{
    const CasoExclusaoRecusada& c = GetParam();
    grava({.codfi = 5, .nome = "FUNDO A"});
    conexao().execute("INSERT INTO TABFUNDOINVCUSTOD (CODFICUSTOD, CODFI, PK_TABFUNDOINVCUSTOD, DB, FK_TABFUNDOINVEST, "
                      "NOMECUSTODIANTE) VALUES (1, 5, 1, 1, 50, 'CUSTODIANTE')");
    // Planted only for the movements' window. In the registry's case a movement would stop the
    // delete earlier, with another message, and the trigger would never be reached.
    if (c.movimento) movimentoDe(5, "02", 3);
    conexao().execute("CREATE EXCEPTION E_RECUSA_TESTE 'Exclusão recusada'");
    conexao().execute(std::string("CREATE TRIGGER T_RECUSA_TESTE FOR ") + c.tabela +
                      " BEFORE DELETE AS BEGIN EXCEPTION E_RECUSA_TESTE; END");
    dialogos().responde(ResultadoModal::mrYes);
    const bool excluido = c.movimento ? movimento().Exclui() : cadastro().Exclui();

    EXPECT_FALSE(excluido);
    ASSERT_FALSE(mensagens().empty());
    EXPECT_EQ(mensagens().back(), "Erro ao Excluir o Registro!!!");
    EXPECT_FALSE(dm().TransacaoGlobal.Ativa());
    EXPECT_EQ(conta("SELECT COUNT(*) FROM TABFUNDOINVEST"), 1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM TABFUNDOINVCUSTOD"), 1) << "the parties deleted first are back";
    // The registry's case planted no movement, so 0 is its untouched state; in the other case the
    // planted one must still be there.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM TABFUNDOINVESTMOV"), c.movimento ? 1 : 0);
    EXPECT_FALSE(c.movimento ? movimento().CdsMov.isEmpty() : cadastro().CdsCust.isEmpty())
        << "the current record is reloaded";
}

INSTANTIATE_TEST_SUITE_P(Janelas, ExclusaoRecusada,
                         ::testing::Values(CasoExclusaoRecusada{"Cadastro", "TABFUNDOINVEST", false},
                                           CasoExclusaoRecusada{"Movimento", "TABFUNDOINVESTMOV", true}),
                         [](const auto& info) { return std::string(info.param.nome); });

// A module that goes with a row still pending rolls back what it left open in TransacaoGlobal.
TEST_F(GravacaoFundos, ModuloQueSaiDesfazOQueFicouPendente)
{
    grava({.codfi = 5, .nome = "FUNDO A"});
    conexao().execute("CREATE EXCEPTION E_RECUSA_TESTE 'Movimento recusado'");
    conexao().execute("CREATE TRIGGER T_RECUSA_TESTE FOR TABFUNDOINVESTMOV BEFORE INSERT AS BEGIN "
                      "EXCEPTION E_RECUSA_TESTE; END");
    movimento().AbreLista();
    ASSERT_TRUE(movimento().Inclui());
    preencheMovimento(5, "03");
    EXPECT_FALSE(movimento().Salva().gravado) << ::testing::PrintToString(mensagens());
    // Without an open transaction here, the check after descartaModulos would pass without showing
    // any rollback.
    ASSERT_TRUE(dm().TransacaoGlobal.Ativa()) << "the refused row waits in the open transaction";
    // dm() outlives the modules, so what they left open in its transaction would stay there if
    // they did not roll it back as they go.
    descartaModulos();
    EXPECT_FALSE(dm().TransacaoGlobal.Ativa());
    EXPECT_EQ(conta("SELECT COUNT(*) FROM TABFUNDOINVESTMOV"), 0);
}

}  // namespace
}  // namespace audesp::teste
