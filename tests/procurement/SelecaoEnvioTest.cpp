/*
 * Tests the operations that mark a bid, Ajuste or commitment as sent to the TCE and those that
 * take the mark back. Each test seeds rows through the fixture, opens one list with InicializaCds
 * and calls an operation that acts on that list's current row, so where the list holds several
 * rows, posiciona has to come first. Results are read from the database, from MsgErro and, for
 * unblocking, from the recorded dialogs. An unblocking that asks something takes its answers from
 * gravador(), so they must be queued before the call, in the order of the questions.
 */
#include "SelecaoTeste.h"

namespace audesp::teste {

namespace {

// Ending of MsgErro when a statement fails halfway and the work is undone. Refusals decided by a
// rule are compared as whole messages and do not carry it.
const std::string Cancelada = "\n\nOperação Cancelada!";

class SelecaoEnvio : public SelecaoTeste {
protected:
    // The list must already be open. ASSERT_TRUE returns from this helper only: a failed locate is
    // reported, but the calling test goes on with whatever row is current.
    void posiciona(TipoSelecao tipo, const char* chave, std::int64_t valor)
    {
        db::Dataset& lista = selecao().Lista(tipo);
        // The view a list opens with hides sent rows, which are the ones unblocking needs, so the
        // filter is lifted before the search and stays off.
        lista.setFiltered(false);
        ASSERT_TRUE(lista.locate(chave, db::Value{valor})) << chave << " " << valor;
    }
};

// No Ajuste has a lot yet, so the first marking gets lot 1 and the second, made separately, lot 2.
// Ajuste 2 starts as selected ("X"), which makes the counter 1 when the list opens.
TEST_F(SelecaoEnvio, MarkingOpensALotOfOneStartingAtOne)
{
    insere({.nlicitacao = 1, .numlic = 1, .estado = "S"});
    ajusteDeContrato(1, 1, "1/24", "");
    ajusteDeContrato(2, 1, "2/24", "X");
    selecao().InicializaCds(TipoSelecao::Ajuste);
    posiciona(TipoSelecao::Ajuste, "CODAJUSTE", 1);
    EXPECT_TRUE(selecao().BloqueiaAjuste()) << selecao().MsgErro;
    // In SQL a NULL operand makes the whole concatenation NULL, so this one comparison proves that
    // both the mark and the lot were written.
    EXPECT_EQ(texto("SELECT ENVIOU || ' ' || LOTEENVIO_TCE FROM AJUSTE_AUDESP WHERE CODAJUSTE = 1"), "S 1");
    EXPECT_EQ(data::dataDe(conexao().scalar("SELECT DTENVIO FROM AJUSTE_AUDESP WHERE CODAJUSTE = 1")), Date::today());
    posiciona(TipoSelecao::Ajuste, "CODAJUSTE", 2);
    EXPECT_TRUE(selecao().BloqueiaAjuste());
    EXPECT_EQ(texto("SELECT LOTEENVIO_TCE FROM AJUSTE_AUDESP WHERE CODAJUSTE = 2"), "2");
    // The list was read again, its counter kept.
    EXPECT_EQ(selecao().CdsAjuste.field("ENVIOU").asText(), "S");
    // Ajuste 2 was the one selected row and is now "S", so a fresh count would give 0. The value 1
    // shows that marking rereads the rows without recounting.
    EXPECT_EQ(selecao().vContAjuste, 1);
    // Both Ajustes are sent by now, so whichever row is current must be refused.
    EXPECT_FALSE(selecao().BloqueiaAjuste());
    EXPECT_EQ(selecao().MsgErro, "Ajuste de Contrato/Empenho já Enviado ao TCE!!!");
}

TEST_F(SelecaoEnvio, MarkingABidWritesItsLotIntoBothBidTables)
{
    // The highest lot among the bids is 6, so the next marking has to take 6 + 1 = 7.
    insere({.nlicitacao = 1, .numlic = 1, .estado = "S", .lote = 6});
    insere({.nlicitacao = 2, .numlic = 2, .proclic = "000002/24"});
    selecao().InicializaCds(TipoSelecao::Licitacao);
    posiciona(TipoSelecao::Licitacao, "NLICITACAO", 2);
    EXPECT_TRUE(selecao().BloqueiaLicitacao()) << selecao().MsgErro;
    EXPECT_EQ(texto("SELECT ENVIOU_TCE || LOTEENVIO_TCE || CADLIC FROM CADLICITACAO WHERE NLICITACAO = 2"), "S7S");
    EXPECT_EQ(texto("SELECT ENVIOTCE || LOTEENVIO_TCE FROM CADLIC WHERE NUMLIC = 2"), "S7");
    // The row is located again so that the check does not depend on where marking left the cursor
    // or the filter.
    posiciona(TipoSelecao::Licitacao, "NLICITACAO", 2);
    EXPECT_EQ(selecao().CdsLic.field("DTPREVISAO_ENVIO").asText(), "JÁ ENVIADA");
}

// Another part of the program holds a transaction on the main connection: the marking joins it,
// sees what it wrote, and leaves it open.
TEST_F(SelecaoEnvio, LotOfAMarkingIsReadInsideTheTransaction)
{
    insere({.nlicitacao = 1, .numlic = 1, .estado = "S"});
    ajusteDeContrato(1, 1, "1/24", "");
    ajusteDeContrato(2, 1, "2/24", "");
    selecao().InicializaCds(TipoSelecao::Ajuste);
    db::Connection& principal = dm().Conexao;
    principal.startTransaction();
    // This lot is uncommitted. A marking that looked for the last lot outside this transaction
    // would miss the 7 and hand out 1 instead of 8.
    principal.execute("UPDATE AJUSTE_AUDESP SET ENVIOU = 'S', LOTEENVIO_TCE = 7 WHERE CODAJUSTE = 2");
    posiciona(TipoSelecao::Ajuste, "CODAJUSTE", 1);
    EXPECT_TRUE(selecao().BloqueiaAjuste()) << selecao().MsgErro;
    // Read on the same connection, because the new lot is uncommitted too and disappears with the
    // rollback below.
    EXPECT_EQ(data::textoDe(principal.scalar("SELECT LOTEENVIO_TCE FROM AJUSTE_AUDESP WHERE CODAJUSTE = 1")), "8");
    principal.rollback();
}

TEST_F(SelecaoEnvio, OperationsOwnTheirTransactionAndLeaveAnotherPartsOneOpen)
{
    insere({.nlicitacao = 1, .numlic = 1, .estado = "S"});
    ajusteDeContrato(1, 1, "1/24", "");
    selecao().InicializaCds(TipoSelecao::Ajuste);
    db::Connection& principal = dm().Conexao;
    principal.startTransaction();
    const auto serial = principal.transactionSerial();
    EXPECT_TRUE(selecao().BloqueiaAjuste());
    EXPECT_TRUE(principal.inTransaction());
    // An open transaction alone would not be enough: the marking could have committed this one and
    // started another. The unchanged serial rules that out.
    EXPECT_EQ(principal.transactionSerial(), serial);
    principal.rollback();
    // The marking reported success, yet the outer rollback takes it back, so it was written inside
    // the caller's transaction and not committed separately.
    EXPECT_TRUE(texto("SELECT ENVIOU FROM AJUSTE_AUDESP").empty());
}

TEST_F(SelecaoEnvio, RefusedWriteBackInsideMarkingReturnsFalseWithTheReason)
{
    insere({.nlicitacao = 1, .numlic = 1, .estado = "S"});
    ajusteDeContrato(1, 1, "1/24", "");
    recusaAtualizacao("AJUSTE_AUDESP");
    selecao().InicializaCds(TipoSelecao::Ajuste);
    // No posiciona is needed, since the list has one row and opens on it. The refused update must
    // come back as false and not as an exception.
    EXPECT_FALSE(selecao().BloqueiaAjuste());
    // With a start position of 0, rfind can match only at the beginning, so this is a "starts
    // with" test.
    EXPECT_EQ(selecao().MsgErro.rfind("Erro:", 0), 0u);
    EXPECT_NE(selecao().MsgErro.find("gravação recusada"), std::string::npos);
    EXPECT_TRUE(selecao().MsgErro.ends_with(Cancelada));
    EXPECT_TRUE(dialogos().empty());
    EXPECT_TRUE(texto("SELECT ENVIOU FROM AJUSTE_AUDESP").empty());
    // The row in memory must be put back as well as the table; otherwise the list would show as
    // sent an Ajuste that is not.
    EXPECT_TRUE(selecao().CdsAjuste.field("ENVIOU").isNull());
}

TEST_F(SelecaoEnvio, UnblockingRefusesWhileALaterDocumentIsSent)
{
    // The bid is sent under lot 3 and its Ajuste under lot 1. The bid cannot go back while the
    // Ajuste that depends on it is still sent.
    insere({.nlicitacao = 1, .numlic = 1, .estado = "S", .lote = 3});
    ajusteDeContrato(1, 1, "1/24", "S", 1);
    selecao().InicializaCds(TipoSelecao::Licitacao);
    posiciona(TipoSelecao::Licitacao, "NLICITACAO", 1);
    EXPECT_FALSE(selecao().DesbloqueiaLicitacao());
    EXPECT_EQ(selecao().MsgErro, "Desbloqueio não permitido!!!\nExistem Ajustes - Contrato/Empenho enviados ao TCE!!!");
    EXPECT_EQ(texto("SELECT ENVIOU_TCE FROM CADLICITACAO"), "S");

    insere({.nlicitacao = 2, .numlic = 2, .proclic = "000002/24"});
    // Bid 2 was inserted after the list was opened, so the list has to be opened again before
    // posiciona can find it.
    selecao().InicializaCds(TipoSelecao::Licitacao);
    posiciona(TipoSelecao::Licitacao, "NLICITACAO", 2);
    EXPECT_FALSE(selecao().DesbloqueiaLicitacao());
    EXPECT_EQ(selecao().MsgErro, "Licitação não Enviada ao TCE!!!");
}

TEST_F(SelecaoEnvio, LotQuestionsFollowTheAnswers)
{
    for (int n = 1; n <= 3; ++n)
        insere(
            {.nlicitacao = n, .numlic = n, .proclic = "00000" + std::to_string(n) + "/24", .estado = "S", .lote = 5});
    // Puts the mark and the lot on the CADLIC rows too, so that finding NULL there later proves a
    // reset.
    conexao().execute("UPDATE CADLIC SET ENVIOTCE = 'S', LOTEENVIO_TCE = 5");
    selecao().InicializaCds(TipoSelecao::Licitacao);
    posiciona(TipoSelecao::Licitacao, "NLICITACAO", 1);

    const std::string lote = "Deseja desbloquear os \"3\" processos licitatórios do Lote de Geração Número \"5\"?";
    const std::string unico = "Deseja desbloquear apenas o processo licitatório \"000001/24\" selecionado?";
    // The first answer goes to the question about the whole lot and the second to the one about
    // the single bid, which is asked only after a No. Two refusals change nothing, yet the
    // operation returns true: declining is not an error.
    gravador().responde(ResultadoModal::mrNo);
    gravador().responde(ResultadoModal::mrNo);
    EXPECT_TRUE(selecao().DesbloqueiaLicitacao());
    EXPECT_EQ(dialogos(), (std::vector<std::string>{lote, unico}));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM CADLICITACAO WHERE ENVIOU_TCE = 'S'"), 3);

    // No to the lot and Yes to the single bid frees bid 1 and leaves the other two sent.
    gravador().responde(ResultadoModal::mrNo);
    gravador().responde(ResultadoModal::mrYes);
    posiciona(TipoSelecao::Licitacao, "NLICITACAO", 1);
    EXPECT_TRUE(selecao().DesbloqueiaLicitacao()) << selecao().MsgErro;
    // COALESCE turns the cleared mark into "-" and the cleared lot into 0. The final S is the
    // CADLIC column, which unblocking leaves set.
    EXPECT_EQ(texto("SELECT COALESCE(ENVIOU_TCE, '-') || COALESCE(LOTEENVIO_TCE, 0) || CADLIC FROM CADLICITACAO "
                    "WHERE NLICITACAO = 1"),
              "-0S");
    EXPECT_EQ(texto("SELECT COALESCE(ENVIOTCE, '-') FROM CADLIC WHERE NUMLIC = 1"), "-");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM CADLICITACAO WHERE ENVIOU_TCE = 'S'"), 2);

    gravador().responde(ResultadoModal::mrYes);
    posiciona(TipoSelecao::Licitacao, "NLICITACAO", 2);
    EXPECT_TRUE(selecao().DesbloqueiaLicitacao()) << selecao().MsgErro;
    // Bid 1 has left lot 5, so the question now counts 2. It is also the last dialog, which shows
    // that a Yes here skips the question about the single bid.
    EXPECT_EQ(dialogos().back(), "Deseja desbloquear os \"2\" processos licitatórios do Lote de Geração Número \"5\"?");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM CADLICITACAO WHERE ENVIOU_TCE IS NULL AND LOTEENVIO_TCE IS NULL AND "
                    "CADLIC = 'S'"),
              3);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM CADLIC WHERE ENVIOTCE IS NULL AND LOTEENVIO_TCE IS NULL"), 3);
    // Five answers were queued (2 + 2 + 1), and none may be left over: a leftover would mean a
    // question was not asked.
    EXPECT_EQ(gravador().respostasPendentes(), 0u);
}

// Bid 1 is the only one in lot 5, and bid 2 is seeded as sent with no lot given. Neither case
// leaves a choice between lot and record, so no answer is queued.
TEST_F(SelecaoEnvio, ARecordAloneInItsLotIsUnblockedWithoutAQuestion)
{
    insere({.nlicitacao = 1, .numlic = 1, .estado = "S", .lote = 5});
    insere({.nlicitacao = 2, .numlic = 2, .proclic = "000002/24", .estado = "S"});
    selecao().InicializaCds(TipoSelecao::Licitacao);
    for (std::int64_t n : {1, 2}) {
        posiciona(TipoSelecao::Licitacao, "NLICITACAO", n);
        EXPECT_TRUE(selecao().DesbloqueiaLicitacao()) << selecao().MsgErro;
    }
    EXPECT_TRUE(dialogos().empty());
    EXPECT_EQ(conta("SELECT COUNT(*) FROM CADLICITACAO WHERE ENVIOU_TCE IS NULL"), 2);
}

// The cursor is on bid 1, which has no Ajuste, so the question is reached. After the Yes the other
// bids of the lot are checked too, and bid 2 stops the operation. The message begins with its
// PROCLIC because it is not the selected row, and bid 1 stays sent as well.
TEST_F(SelecaoEnvio, LotCheckNamesTheBidWhoseAjusteIsSent)
{
    insere({.nlicitacao = 1, .numlic = 1, .estado = "S", .lote = 5});
    insere({.nlicitacao = 2, .numlic = 2, .proclic = "000002/24", .estado = "S", .lote = 5});
    ajusteDeContrato(1, 2, "1/24", "S", 1);
    selecao().InicializaCds(TipoSelecao::Licitacao);
    posiciona(TipoSelecao::Licitacao, "NLICITACAO", 1);
    gravador().responde(ResultadoModal::mrYes);
    EXPECT_FALSE(selecao().DesbloqueiaLicitacao());
    EXPECT_EQ(selecao().MsgErro, "Processo Licitatório: 000002/24\nDesbloqueio não permitido!!!\n"
                                 "Existem Ajustes - Contrato/Empenho enviados ao TCE!!!");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM CADLICITACAO WHERE ENVIOU_TCE = 'S'"), 2);
}

TEST_F(SelecaoEnvio, FailingStatementUndoesEverything)
{
    insere({.nlicitacao = 1, .numlic = 1, .estado = "S", .lote = 5});
    insere({.nlicitacao = 2, .numlic = 2, .proclic = "000002/24", .estado = "S", .lote = 5});
    conexao().execute("UPDATE CADLIC SET ENVIOTCE = 'S', LOTEENVIO_TCE = 5");
    // Must come after the UPDATE above, which would otherwise be refused itself.
    recusaAtualizacao("CADLIC");
    selecao().InicializaCds(TipoSelecao::Licitacao);
    posiciona(TipoSelecao::Licitacao, "NLICITACAO", 1);
    gravador().responde(ResultadoModal::mrYes);
    EXPECT_FALSE(selecao().DesbloqueiaLicitacao());
    EXPECT_TRUE(selecao().MsgErro.ends_with(Cancelada));
    // Only updates of CADLIC are refused, yet both CADLICITACAO rows must keep their mark and lot:
    // the two tables change together or not at all.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM CADLICITACAO WHERE ENVIOU_TCE = 'S' AND LOTEENVIO_TCE = 5"), 2);
    EXPECT_FALSE(dm().Conexao.inTransaction());
}

// A commitment sent under lot 4 inside an Ajuste and two sent under lot 4 of the commitment kind:
// unblocking the commitment lot takes back only the latter.
TEST_F(SelecaoEnvio, UnblockingALotLeavesRecordsAnotherDocumentSentUnderTheSameNumber)
{
    insere({.nlicitacao = 1, .numlic = 1, .estado = "S"});
    ajusteDeContrato(1, 1, "1/24", "S", 4);
    empenho(10, "1/24", 1, "S", 4);
    empenho(11, "1/24", 1, "S", 4, "C");
    empenho(12, "1/24", 1, "S", 4);
    selecao().InicializaCds(TipoSelecao::Empenho);
    posiciona(TipoSelecao::Empenho, "PKEMP", 10);
    gravador().responde(ResultadoModal::mrYes);
    EXPECT_TRUE(selecao().DesbloqueiaEmpenho()) << selecao().MsgErro;
    // Three commitments carry lot 4, but 11 has type "C" from its Ajuste, so the count offered is
    // 2 (10 and 12).
    EXPECT_EQ(dialogos().back(), "Deseja desbloquear os \"2\" empenhos do Lote de Geração Número \"4\"?");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM DESPES WHERE PKEMP IN (10, 12) AND ENVIOU_TCE IS NULL"), 2);
    EXPECT_EQ(texto("SELECT ENVIOU_TCE || LOTEENVIO_TCE || ENVIO_TIPO_TCE FROM DESPES WHERE PKEMP = 11"), "S4C");
}

// An Ajuste lot holding a contract Ajuste and a commitment's own Ajuste: each commitment goes back
// by its own Ajuste's instrument; a commitment of the commitment kind under the same number stays.
TEST_F(SelecaoEnvio, AjusteLotResetsEachCommitmentByItsOwnInstrument)
{
    insere({.nlicitacao = 1, .numlic = 1, .estado = "S"});
    ajusteDeContrato(1, 1, "1/24", "S", 3);
    conexao().execute("INSERT INTO AJUSTE_AUDESP (CODAJUSTE, NUMAJUSTE, NLICITACAO, EMPRESA, INSTRUMENTO, ENVIOU, "
                      "LOTEENVIO_TCE) VALUES (2, 2024000000002, 1, 1, 'E', 'S', 3)");
    empenho(20, "1/24", 1, "S", 3, "C");
    empenho(21, "", 1, "S", 3, "E");
    // Commitment 21 now has no contract and can be reached only through its own Ajuste 2, the one
    // with instrument 'E'.
    conexao().execute("UPDATE DESPES SET CONTRATO = NULL, AJUSTE_AUDESP = 2 WHERE PKEMP = 21");
    ajusteDeContrato(5, 1, "2/24", "S", 9);
    // Commitment 22 carries lot 3 with no type, and its contract's Ajuste 5 is in lot 9.
    // Unblocking Ajuste lot 3 must not touch it, although the number is the same.
    empenho(22, "2/24", 1, "S", 3);
    selecao().InicializaCds(TipoSelecao::Ajuste);
    posiciona(TipoSelecao::Ajuste, "CODAJUSTE", 1);
    gravador().responde(ResultadoModal::mrYes);
    EXPECT_TRUE(selecao().DesbloqueiaAjuste()) << selecao().MsgErro;
    // An unblocked Ajuste is set to 'N', whereas an unblocked bid goes back to NULL; queries for
    // unsent rows have to allow for both.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM AJUSTE_AUDESP WHERE ENVIOU = 'N' AND LOTEENVIO_TCE IS NULL"), 2);
    // The commitments keep their lot numbers.
    EXPECT_EQ(texto("SELECT ENVIOU_TCE || LOTEENVIO_TCE || COALESCE(ENVIO_TIPO_TCE, '-') FROM DESPES WHERE PKEMP = 20"),
              "N3-");
    // "N3-" reads as mark N, lot 3, type NULL. Because the lot number survives, a lot alone does
    // not tell that a commitment is sent.
    EXPECT_EQ(texto("SELECT ENVIOU_TCE || LOTEENVIO_TCE || COALESCE(ENVIO_TIPO_TCE, '-') FROM DESPES WHERE PKEMP = 21"),
              "N3-");
    EXPECT_EQ(texto("SELECT ENVIOU_TCE || LOTEENVIO_TCE FROM DESPES WHERE PKEMP = 22"), "S3");
}

// The amendment is tied to the Ajuste through contract 1/24. It blocks the Ajuste as a sent Ajuste
// blocks its bid, and no question is asked first.
TEST_F(SelecaoEnvio, AjusteWithASentAmendmentIsNotUnblocked)
{
    insere({.nlicitacao = 1, .numlic = 1, .estado = "S"});
    ajusteDeContrato(1, 1, "1/24", "S", 3);
    conexao().execute("INSERT INTO CONTRATOSADITAMENTO (CODIGO, CONTRATO, TERMO, DTLAN, ENVIOU_TCE) VALUES "
                      "('A1', '1/24', '1/24', '2024-05-01', 'S')");
    selecao().InicializaCds(TipoSelecao::Ajuste);
    posiciona(TipoSelecao::Ajuste, "CODAJUSTE", 1);
    EXPECT_FALSE(selecao().DesbloqueiaAjuste());
    EXPECT_EQ(selecao().MsgErro, "Desbloqueio não permitido!!!\nExistem Aditamentos enviados ao TCE!!!");
}

}  // namespace

}  // namespace audesp::teste
