/*
 * Exercises the toggle that moves one row of a send list between free, chosen ("X") and released
 * ("N"). InicializaCds loads a list and its counter, a row is made current, and the AtualizaStatus
 * calls act on that row only if the clicked column is the state column. The tests compare three
 * places after each call: the table, the list in memory and the counter, which must agree on
 * success and on failure. The bid cases add the mirrors in CADLIC and in the other entity rows,
 * and make the database refuse an update to see what is undone.
 */
#include "SelecaoTeste.h"

namespace audesp::teste {

namespace {

// Commitments of a sent contract Ajuste of a sent bid, and an amendment of that contract.
class SelecaoAlternancia : public SelecaoTeste {
protected:
    // Leaves bid 1 and contract 1/24 as sent, so the commitments and amendments that each test
    // adds hang on a parent that has already gone out.
    void SetUp() override
    {
        SelecaoTeste::SetUp();
        insere({.nlicitacao = 1, .numlic = 1, .estado = "S"});
        ajusteDeContrato(1, 1, "1/24", "S", 1);
    }

    // The toggle works on the list's current row, hence the locate first. A row that isn't found
    // is only recorded as a failure and the toggle still runs, because ASSERT macros can't be used
    // in a function that returns a value. The result is false when the limit refuses the row.
    bool alterna(TipoSelecao tipo, const char* chave, std::int64_t valor, const std::string& campo)
    {
        db::Dataset& lista = selecao().Lista(tipo);
        EXPECT_TRUE(lista.locate(chave, db::Value{valor})) << chave << " " << valor;
        return selecao().AtualizaStatus(tipo, campo);
    }
};

TEST_F(SelecaoAlternancia, FiftyFirstCommitmentIsRefusedWhileAnAmendmentIsStillFree)
{
    // These rows are stored as chosen before the list is loaded, so the counter starts at 50 from
    // the data and not from toggles.
    for (int pk = 1; pk <= 50; ++pk) empenho(pk, "1/24", 1, "X");
    empenho(51, "1/24", 1);
    conexao().execute("INSERT INTO CONTRATOSADITAMENTO (CODIGO, CONTRATO, TERMO, DTLAN) VALUES "
                      "('A1', '1/24', '1/24', '2024-05-01')");
    selecao().InicializaCds(TipoSelecao::Empenho);
    selecao().InicializaCds(TipoSelecao::Aditivo);
    ASSERT_EQ(selecao().vContEmp, 50);

    // The refusal happens before any write: the column is still NULL, which COALESCE shows as "-",
    // and the counter stays at 50.
    EXPECT_FALSE(alterna(TipoSelecao::Empenho, "PKEMP", 51, "ENVIOU_TCE"));
    EXPECT_EQ(texto("SELECT COALESCE(ENVIOU_TCE, '-') FROM DESPES WHERE PKEMP = 51"), "-");
    EXPECT_EQ(selecao().vContEmp, 50);

    // The amendment goes through while commitments are full, since each list has its own counter:
    // vContAdt goes to 1 with vContEmp still at 50.
    ASSERT_TRUE(selecao().CdsAditivo.locate("CODIGO", db::Value{std::string("A1")}));
    EXPECT_TRUE(selecao().AtualizaStatusAditivo("ENVIOU_TCE"));
    EXPECT_EQ(texto("SELECT ENVIOU_TCE FROM CONTRATOSADITAMENTO WHERE CODIGO = 'A1'"), "X");
    EXPECT_EQ(selecao().vContAdt, 1);

    // Unselecting writes "N", and lets the next one through.
    EXPECT_TRUE(alterna(TipoSelecao::Empenho, "PKEMP", 7, "ENVIOU_TCE"));
    EXPECT_EQ(texto("SELECT ENVIOU_TCE FROM DESPES WHERE PKEMP = 7"), "N");
    EXPECT_EQ(selecao().vContEmp, 49);
    EXPECT_TRUE(alterna(TipoSelecao::Empenho, "PKEMP", 51, "ENVIOU_TCE"));
    EXPECT_EQ(texto("SELECT ENVIOU_TCE FROM DESPES WHERE PKEMP = 51"), "X");
    EXPECT_EQ(selecao().vContEmp, 50);
    // One audit entry per row written.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM LOG_DB WHERE TABELA = 'DESPES'"), 2);
}

// A true result means "not refused", not "changed": all three clicks return true and write
// nothing.
TEST_F(SelecaoAlternancia, ClickOnAnotherColumnOrOnASentRowChangesNothing)
{
    empenho(1, "1/24", 1);
    empenho(2, "1/24", 1, "S", 4);
    selecao().InicializaCds(TipoSelecao::Empenho);
    // Row 2 is already sent, and it has to be reachable by locate whatever the list's filter lets
    // through.
    selecao().CdsEmpenho.setFiltered(false);
    EXPECT_TRUE(alterna(TipoSelecao::Empenho, "PKEMP", 1, "NEMPG"));
    // The column name is compared with its case, so the lower-case spelling counts as another
    // column.
    EXPECT_TRUE(alterna(TipoSelecao::Empenho, "PKEMP", 1, "enviou_tce"));
    EXPECT_TRUE(alterna(TipoSelecao::Empenho, "PKEMP", 2, "ENVIOU_TCE"));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM DESPES WHERE ENVIOU_TCE = 'X'"), 0);
    EXPECT_EQ(texto("SELECT ENVIOU_TCE FROM DESPES WHERE PKEMP = 2"), "S");
    EXPECT_EQ(selecao().vContEmp, 0);
}

TEST_F(SelecaoAlternancia, ExecutionAndInvoiceTogglesOnlyTestTheLimit)
{
    conexao().execute("INSERT INTO AJUSTE_AUDESP_EXECUCAO (ID, CODAJUSTE) VALUES (1, 1)");
    selecao().InicializaCds(TipoSelecao::Exec);
    ASSERT_EQ(selecao().CdsExec.recordCount(), 1);
    // True here only says there is room: unlike the commitment toggle, this one leaves the table's
    // column NULL.
    EXPECT_TRUE(selecao().AtualizaStatusExec("ENVIOU_TCE"));
    EXPECT_EQ(texto("SELECT COALESCE(ENVIOU_TCE, '-') FROM AJUSTE_AUDESP_EXECUCAO"), "-");
    // Setting the counter by hand reaches the limit without fifty rows, and shows that the check
    // reads the counter and not the table.
    selecao().vContExec = 50;
    EXPECT_FALSE(selecao().AtualizaStatusExec("ENVIOU_TCE"));
    // The workspace writes the state itself through the list.
    selecao().vContExec = 0;
    selecao().CdsExec.edit();
    selecao().CdsExec.field("ENVIOU_TCE").setText("X");
    selecao().CdsExec.post();
    EXPECT_TRUE(selecao().GravaLista(TipoSelecao::Exec));
    EXPECT_EQ(texto("SELECT ENVIOU_TCE FROM AJUSTE_AUDESP_EXECUCAO"), "X");
}

class SelecaoAlternanciaLicitacao : public SelecaoTeste {};

// One toggle on entity row 1 carries to row 2, which shares numlic 1, and to the CADLIC record,
// whose state column is spelled ENVIOTCE. The counter moves by one for the bid, not by two for its
// rows.
TEST_F(SelecaoAlternanciaLicitacao, BidToggleChangesCadlicAndEveryRowOfItsNumlic)
{
    insere({.nlicitacao = 1, .numlic = 1});
    insere({.nlicitacao = 2, .numlic = 1, .empresa = 2});
    selecao().InicializaCds(TipoSelecao::Licitacao);
    // The list shows the bid's entity rows under the bid record's entity.
    ASSERT_EQ(selecao().CdsLic.recordCount(), 2);
    ASSERT_TRUE(selecao().CdsLic.locate("NLICITACAO", db::Value{std::int64_t{1}}));
    EXPECT_TRUE(selecao().AtualizaStatusLicitacao("ENVIOU_TCE"));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM CADLICITACAO WHERE ENVIOU_TCE = 'X' AND CADLIC = 'S'"), 2);
    EXPECT_EQ(texto("SELECT ENVIOTCE FROM CADLIC WHERE NUMLIC = 1"), "X");
    EXPECT_EQ(selecao().vContLic, 1);
    // The row in memory must follow the table too, without the list being loaded again.
    EXPECT_EQ(selecao().CdsLic.field("CADLIC").asText(), "S");
    EXPECT_TRUE(selecao().AtualizaStatusLicitacao("ENVIOU_TCE"));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM CADLICITACAO WHERE ENVIOU_TCE = 'N'"), 2);
    EXPECT_EQ(texto("SELECT ENVIOTCE FROM CADLIC WHERE NUMLIC = 1"), "N");
    EXPECT_EQ(selecao().vContLic, 0);
}

// The row, the entity rows of the bid and the bid record are one transaction: a mirror that fails
// leaves all three as they were, and the counter with them.
TEST_F(SelecaoAlternanciaLicitacao, ToggleWritesRowAndMirrorsInOneTransactionAndMovesTheCounterAfterIt)
{
    insere({.nlicitacao = 1, .numlic = 1});
    insere({.nlicitacao = 2, .numlic = 1, .empresa = 2});
    // Makes the last of the three writes, the one to the bid record, fail, so the test can tell a
    // rollback from writes that never started.
    recusaAtualizacao("CADLIC", "SEM_ESPELHO", "espelho recusado");
    selecao().InicializaCds(TipoSelecao::Licitacao);
    // A failing mirror reaches the caller as an exception, unlike a refused CADLICITACAO row,
    // which the next two tests see handled inside the call.
    EXPECT_THROW(selecao().AtualizaStatusLicitacao("ENVIOU_TCE"), db::DbError);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM CADLICITACAO WHERE ENVIOU_TCE IS NOT NULL OR CADLIC IS NOT NULL"), 0);
    EXPECT_EQ(selecao().vContLic, 0);
    ASSERT_TRUE(selecao().CdsLic.locate("NLICITACAO", db::Value{std::int64_t{1}}));
    EXPECT_TRUE(selecao().CdsLic.field("ENVIOU_TCE").isNull());
    EXPECT_FALSE(dm().Conexao.inTransaction());
}

// The refusal is recognised by the name CADLICITACAO_CADLIC in the error. The call still returns
// true, but the edit is dropped: no pending change stays in the list, the counter doesn't move and
// the CADLIC mirror isn't written.
TEST_F(SelecaoAlternanciaLicitacao, ErrorNamingCadlicitacaoCadlicIsNotShownAndTheRowKeepsTheDatabasesState)
{
    insere({.nlicitacao = 1, .numlic = 1});
    recusaAtualizacao("CADLICITACAO", "CADLICITACAO_CADLIC", "CADLIC recusado");
    selecao().InicializaCds(TipoSelecao::Licitacao);
    EXPECT_TRUE(selecao().AtualizaStatusLicitacao("ENVIOU_TCE"));
    EXPECT_TRUE(dialogos().empty());
    EXPECT_TRUE(selecao().CdsLic.field("ENVIOU_TCE").isNull());
    EXPECT_TRUE(selecao().CdsLic.field("CADLIC").isNull());
    EXPECT_EQ(selecao().CdsLic.changeCount(), 0);
    EXPECT_EQ(selecao().vContLic, 0);
    EXPECT_TRUE(texto("SELECT ENVIOTCE FROM CADLIC").empty());
}

// With any other name in the error the user gets one dialog carrying the database's message. The
// row and counter are left as before and the call still returns true, so callers can't detect the
// refusal from the result.
TEST_F(SelecaoAlternanciaLicitacao, AnotherRefusedRowIsShownAndSkipped)
{
    insere({.nlicitacao = 1, .numlic = 1});
    recusaAtualizacao("CADLICITACAO", "OUTRA_RECUSA", "linha recusada");
    selecao().InicializaCds(TipoSelecao::Licitacao);
    EXPECT_TRUE(selecao().AtualizaStatusLicitacao("ENVIOU_TCE"));
    ASSERT_EQ(dialogos().size(), 1u);
    // rfind from position 0 can only match at the start, so this checks the prefix of the message.
    EXPECT_EQ(dialogos()[0].rfind("Atencao: O seguinte erro ocorreu: \n\n", 0), 0u);
    EXPECT_NE(dialogos()[0].find("linha recusada"), std::string::npos);
    EXPECT_TRUE(dialogos()[0].ends_with("\n\nOperacao Cancelada !!!"));
    EXPECT_TRUE(selecao().CdsLic.field("ENVIOU_TCE").isNull());
    EXPECT_EQ(selecao().vContLic, 0);
}

}  // namespace

}  // namespace audesp::teste
