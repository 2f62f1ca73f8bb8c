/*
 * Checks how the send lists of a contract depend on each other, from Ajuste through execution,
 * invoice and payment, with amendments and works beside them. The fixture stores one sent chain,
 * and each test adds rows by SQL, loads a list with InicializaCds and then reads, locks (Bloqueia)
 * or unblocks (Desbloqueia) it. Locking writes state "S" and a lot number; unblocking takes a
 * whole lot back after a yes/no question, unless something further down the chain was already
 * sent. A list is a snapshot, so it has to be loaded again after the tables change. Executions and
 * invoices store their lots in the same liquidation column, which several tests guard.
 */
#include "SelecaoTeste.h"

#include <algorithm>

namespace audesp::teste {

namespace {

// Reads one column over all rows in the list's own order. It has side effects: the filter stays
// off and the cursor ends past the last row, so a caller that needs a current row must call
// first() or locate afterwards.
std::vector<std::string> Coluna(db::Dataset& ds, const std::string& campo)
{
    std::vector<std::string> valores;
    ds.setFiltered(false);
    for (ds.first(); !ds.eof(); ds.next()) valores.push_back(ds.field(campo).asText());
    return valores;
}

// A sent bid, its sent contract Ajuste, a sent commitment (10) of the contract and the sent
// execution 1 with the liquidation 10/1 carrying a note and a rent receipt.
class SelecaoContratos : public SelecaoTeste {
protected:
    void SetUp() override
    {
        SelecaoTeste::SetUp();
        insere({.nlicitacao = 1, .numlic = 1, .estado = "S"});
        ajusteDeContrato(1, 1, "1/24", "S", 1);
        empenho(10, "1/24", 1, "S", 1, "C");
        execucao(1, "S", 6);
        liquidacao(10, 1, 1, "S", 6);
        auto& c = conexao();
        // Both documents belong to liquidation 10/1 but live in different tables, so every invoice
        // test covers the two sources at once.
        c.execute(
            "INSERT INTO NOTA (ID, PKEMP, NUMSUB, NOTA, DTLAN, VALOR) VALUES (1, 10, 1, 'NF-1', '2024-04-10', 1000)");
        c.execute("INSERT INTO VIEWLIQ_DOCFISCAL (ID, PKEMP, NUMSUB, NUMDOC, TIPODOC, DESCR, DATADOC, VALORDOC) VALUES "
                  "(1, 10, 1, 'REC-7', '1', 'Aluguel de abril', '2024-04-10', 1000)");
        // Supplies the unit name that the invoice list shows in NOMECODLO.
        c.execute("INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, NOME, CODLO) VALUES "
                  "('02', '01', '00', 'GABINETE', '020100')");
    }
    // An empty state and lot 0 are stored as NULL, which is how an unsent row looks. The execution
    // always belongs to Ajuste 1.
    void execucao(int id, const std::string& enviou, int lote)
    {
        conexao().execute("INSERT INTO AJUSTE_AUDESP_EXECUCAO (ID, CODAJUSTE, SITUACAO, ENVIOU_TCE, LOTEENVIO_TCE) "
                          "VALUES (:ID, 1, '1', :E, :L)",
                          db::Params{{"ID", std::int64_t{id}},
                                     {"E", enviou.empty() ? db::Value{} : db::Value{enviou}},
                                     {"L", lote ? db::Value{std::int64_t{lote}} : db::Value{}}});
    }
    // Ties a liquidation to its execution through AJUSTEEXEC, with the same NULL rule for state
    // and lot. The lot given here is the execution's until an invoice lot replaces it.
    void liquidacao(int pkemp, int numsub, int execucao, const std::string& enviou, int lote)
    {
        conexao().execute("INSERT INTO LIQUIDACAO (PKEMP, NUMSUB, AJUSTEEXEC, DATAE, VADEM, ANULA, ENVIOU_TCE, "
                          "LOTEENVIO_TCE) VALUES (:P, :N, :X, '2024-04-10', 1000, 0, :E, :L)",
                          db::Params{{"P", std::int64_t{pkemp}},
                                     {"N", std::int64_t{numsub}},
                                     {"X", std::int64_t{execucao}},
                                     {"E", enviou.empty() ? db::Value{} : db::Value{enviou}},
                                     {"L", lote ? db::Value{std::int64_t{lote}} : db::Value{}}});
    }
    // NUMSUB 5 is the payment's own number, and NUMLIQ 1 is what points to liquidation 10/1. The
    // order number 77 is reached through SUBORD, matched on 10 and 5, and then ORDPAG.
    void pagamento()
    {
        auto& c = conexao();
        c.execute("INSERT INTO DESSUB (PK_DESSUB, PKEMP, NUMSUB, NUMLIQ, VAPAG, DTPAG) VALUES (1, 10, 5, 1, 500, "
                  "'2024-04-22')");
        c.execute("INSERT INTO SUBORD (PK_SUBORD, ORDPG, PKEMP, NUMSUB) VALUES (1, 1, 10, 5)");
        c.execute("INSERT INTO ORDPAG (ORDPG, ORDPGSEQ) VALUES (1, 77)");
    }
};

TEST_F(SelecaoContratos, InvoicesOfASentExecutionAreListedOncePerDocument)
{
    // Execution 2 is unsent, so its note NF-2 must stay out of the list although the note itself
    // is complete.
    execucao(2, "", 0);
    liquidacao(10, 2, 2, "", 0);
    conexao().execute("INSERT INTO NOTA (ID, PKEMP, NUMSUB, NOTA, DTLAN, VALOR) VALUES (2, 10, 2, 'NF-2', "
                      "'2024-04-11', 10)");
    selecao().InicializaCds(TipoSelecao::DocFiscal);
    db::Dataset& lista = selecao().CdsDocFiscal;
    EXPECT_EQ(Coluna(lista, "DOCUMENTO"), (std::vector<std::string>{"NF-1", "REC-7"}));
    EXPECT_EQ(Coluna(lista, "TIPODOC"), (std::vector<std::string>{"Nota Fiscal", "Recibo de Aluguel"}));
    EXPECT_EQ(Coluna(lista, "NOMECODLO"), (std::vector<std::string>{"GABINETE", "GABINETE"}));
    EXPECT_EQ(Coluna(lista, "ENVIOU_TCE_EXEC"), (std::vector<std::string>{"S", "S"}));
    // Wednesday 10/04/2024 plus ten business days.
    EXPECT_EQ(Coluna(lista, "DTPREVISAO_ENVIO"), (std::vector<std::string>{"24/04/2024", "24/04/2024"}));
    EXPECT_EQ(selecao().vContDoc, 0);
}

TEST_F(SelecaoContratos, PaymentsFollowTheirSentInvoice)
{
    pagamento();
    selecao().InicializaCds(TipoSelecao::Pag);
    // The payment is already stored, but its invoice isn't sent, so the list is empty.
    EXPECT_EQ(selecao().CdsPag.recordCount(), 0);
    selecao().InicializaCds(TipoSelecao::DocFiscal);
    // The lock succeeds without a row being toggled to "X" first. Both documents of the
    // liquidation take lot 7, which replaces the execution's lot 6 in the shared column.
    ASSERT_TRUE(selecao().BloqueiaDoc()) << selecao().MsgErro;
    EXPECT_EQ(texto("SELECT ENVIOU_DOC_TCE || LOTEENVIO_TCE FROM VIEWLIQ WHERE PKEMP = 10 AND NUMSUB = 1"), "S7");
    EXPECT_EQ(texto("SELECT ENVIOU_TCE || LOTEENVIO_TCE FROM NOTA"), "S7");
    EXPECT_EQ(texto("SELECT ENVIOU_TCE || LOTEENVIO_TCE FROM VIEWLIQ_DOCFISCAL"), "S7");
    // The execution's own state stays.
    EXPECT_EQ(texto("SELECT ENVIOU_TCE FROM LIQUIDACAO WHERE NUMSUB = 1"), "S");
    selecao().InicializaCds(TipoSelecao::Pag);
    db::Dataset& lista = selecao().CdsPag;
    // One payment gives two lines, one for each document of the liquidation it pays.
    EXPECT_EQ(Coluna(lista, "DOCUMENTO"), (std::vector<std::string>{"NF-1", "REC-7"}));
    EXPECT_EQ(Coluna(lista, "ORDPGSEQ"), (std::vector<std::string>{"77", "77"}));
    EXPECT_EQ(Coluna(lista, "NUMLIQ"), (std::vector<std::string>{"1", "1"}));
    // Coluna left the cursor past the end, so the fields below need a current row again.
    lista.first();
    EXPECT_EQ(lista.field("VALORPAGO").asDecimal(), Decimal(500));
    // Paid on Monday 22/04: ten weekdays later is Monday 06/05, with 1 May counted like any other
    // weekday.
    EXPECT_EQ(lista.field("DTPREVISAO_ENVIO").asDate(), Date(2024, 5, 6));

    ASSERT_TRUE(selecao().AtualizaStatusPag("ENVIOU_TCE"));
    EXPECT_EQ(texto("SELECT ENVIOU_TCE FROM DESSUB"), "X");
    // Stands for a payment that has gone out. The invoice list is then loaded again so that it
    // sees the current tables.
    conexao().execute("UPDATE DESSUB SET ENVIOU_TCE = 'S'");
    selecao().InicializaCds(TipoSelecao::DocFiscal);
    selecao().CdsDocFiscal.setFiltered(false);
    // Refused before any question is asked: an invoice can't be taken back while a payment made on
    // it is sent.
    EXPECT_FALSE(selecao().DesbloqueiaDocFiscal());
    EXPECT_EQ(selecao().MsgErro,
              "Desbloqueio não permitido!!!\nExistem Pagamentos deste Documento Fiscal enviados ao TCE!!!");
}

// The execution's lot 6 and an invoice lot 6 of another execution's liquidation share VIEWLIQ's
// lot column: unblocking the execution takes back only its own liquidations.
TEST_F(SelecaoContratos, UnblockingAnExecutionLotLeavesTheInvoiceLotOfTheSameNumber)
{
    // Execution 3 went in lot 9, but its liquidation carries 6 as an invoice lot. Execution 4 is
    // really in lot 6 and has no liquidation, which is why the question speaks of 2 executions.
    execucao(3, "S", 9);
    liquidacao(10, 3, 3, "S", 6);
    conexao().execute("UPDATE LIQUIDACAO SET ENVIOU_DOC_TCE = 'S' WHERE NUMSUB = 3");
    execucao(4, "S", 6);
    selecao().InicializaCds(TipoSelecao::Exec);
    selecao().CdsExec.setFiltered(false);
    ASSERT_TRUE(selecao().CdsExec.locate("ID", db::Value{std::int64_t{1}}));
    // The answer has to be queued before the call, because the question is asked inside it.
    gravador().responde(ResultadoModal::mrYes);
    EXPECT_TRUE(selecao().DesbloqueiaExec()) << selecao().MsgErro;
    EXPECT_EQ(dialogos().back(), "Deseja desbloquear os \"2\" execuções do ajuste do Lote de Geração Número \"6\"?");
    // The state becomes "N" and the lot NULL, shown here as 0.
    EXPECT_EQ(texto("SELECT ENVIOU_TCE || COALESCE(LOTEENVIO_TCE, 0) FROM LIQUIDACAO WHERE NUMSUB = 1"), "N0");
    EXPECT_EQ(texto("SELECT ENVIOU_TCE || ENVIOU_DOC_TCE || LOTEENVIO_TCE FROM LIQUIDACAO WHERE NUMSUB = 3"), "SS6");
    // Executions 1 and 4 lost their lot; execution 3 keeps lot 9.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM AJUSTE_AUDESP_EXECUCAO WHERE LOTEENVIO_TCE IS NULL"), 2);
}

// Invoice lot 7 and the execution lot 7 of another liquidation share VIEWLIQ's lot column:
// unblocking the invoices takes back only the liquidations whose documents went in that lot.
TEST_F(SelecaoContratos, UnblockingAnInvoiceLotLeavesTheExecutionLotOfTheSameNumber)
{
    // Liquidation 10/4 has lot 7 from its execution and no sent documents, so only ENVIOU_DOC_TCE
    // tells it apart from 10/1, which the next statements put in invoice lot 7.
    liquidacao(10, 4, 1, "S", 7);
    auto& c = conexao();
    c.execute("UPDATE LIQUIDACAO SET ENVIOU_DOC_TCE = 'S', LOTEENVIO_TCE = 7 WHERE NUMSUB = 1");
    c.execute("UPDATE NOTA SET ENVIOU_TCE = 'S', LOTEENVIO_TCE = 7");
    c.execute("UPDATE VIEWLIQ_DOCFISCAL SET ENVIOU_TCE = 'S', LOTEENVIO_TCE = 7");
    selecao().InicializaCds(TipoSelecao::DocFiscal);
    selecao().CdsDocFiscal.setFiltered(false);
    selecao().CdsDocFiscal.first();
    gravador().responde(ResultadoModal::mrYes);
    EXPECT_TRUE(selecao().DesbloqueiaDocFiscal()) << selecao().MsgErro;
    EXPECT_EQ(dialogos().back(), "Deseja desbloquear os \"2\" documentos fiscais do Lote de Geração Número \"7\"?");
    // "S-0" reads as execution state still "S", document state NULL and lot NULL. Unlike an
    // unblocked execution, unblocked documents go back to NULL and not to "N".
    EXPECT_EQ(texto("SELECT ENVIOU_TCE || COALESCE(ENVIOU_DOC_TCE, '-') || COALESCE(LOTEENVIO_TCE, 0) FROM LIQUIDACAO "
                    "WHERE NUMSUB = 1"),
              "S-0");
    EXPECT_EQ(texto("SELECT ENVIOU_TCE || LOTEENVIO_TCE FROM LIQUIDACAO WHERE NUMSUB = 4"), "S7");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM NOTA WHERE ENVIOU_TCE IS NULL AND LOTEENVIO_TCE IS NULL"), 1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM VIEWLIQ_DOCFISCAL WHERE ENVIOU_TCE IS NULL"), 1);
}

TEST_F(SelecaoContratos, MarkingAnAmendmentSendsItsUnsentCommitments)
{
    // Both commitments belong to the amendment's term 1/24; 11 is unsent and 12 already went in
    // lot 2.
    empenho(11, "1/24", 1, "", 0, "", "1/24");
    empenho(12, "1/24", 1, "S", 2, "", "1/24");
    conexao().execute("INSERT INTO CONTRATOSADITAMENTO (CODIGO, CONTRATO, TERMO, DTLAN) VALUES "
                      "('A1', '1/24', '1/24', '2024-05-01')");
    selecao().InicializaCds(TipoSelecao::Aditivo);
    ASSERT_EQ(selecao().CdsAditivo.recordCount(), 1);
    // The detail list offers only what the lock still has to send, so 12 is missing from it.
    EXPECT_EQ(Coluna(selecao().CdsTermoEmp, "NEMPG"), (std::vector<std::string>{"11"}));
    EXPECT_TRUE(selecao().BloqueiaAdt()) << selecao().MsgErro;
    EXPECT_EQ(texto("SELECT ENVIOU_TCE || LOTEENVIO_TCE FROM CONTRATOSADITAMENTO"), "S1");
    // Commitment 11 takes the amendment's state and lot, while ENVIO_TIPO_TCE stays NULL.
    EXPECT_EQ(texto("SELECT ENVIOU_TCE || LOTEENVIO_TCE || COALESCE(ENVIO_TIPO_TCE, '-') FROM DESPES WHERE PKEMP = 11"),
              "S1-");
    EXPECT_EQ(texto("SELECT ENVIOU_TCE || LOTEENVIO_TCE FROM DESPES WHERE PKEMP = 12"), "S2");
    // The row is now sent, so the filter goes off and the cursor back to it before the second
    // lock, which must be refused.
    selecao().CdsAditivo.setFiltered(false);
    selecao().CdsAditivo.first();
    EXPECT_FALSE(selecao().BloqueiaAdt());
    EXPECT_EQ(selecao().MsgErro, "Aditamento já Enviado ao TCE!!!");
}

// The note belongs to liquidation 10/1 of execution 1. One sent document further down the chain is
// enough to refuse the unblocking, and no answer is queued because the question is never reached.
TEST_F(SelecaoContratos, ExecutionWithASentNoteIsNotUnblocked)
{
    conexao().execute("UPDATE NOTA SET ENVIOU_TCE = 'S'");
    selecao().InicializaCds(TipoSelecao::Exec);
    selecao().CdsExec.setFiltered(false);
    EXPECT_FALSE(selecao().DesbloqueiaExec());
    EXPECT_EQ(selecao().MsgErro, "Desbloqueio não permitido!!!\nExistem Notas Fiscais enviadas ao TCE!!!");
}

TEST_F(SelecaoContratos, ExecutionsOfTheEntityWithTheirSendByDate)
{
    auto& c = conexao();
    // Needs no WHERE while execution 1 is the only row. It gets a measurement date as well as its
    // liquidation, to show which of the two wins.
    c.execute("UPDATE AJUSTE_AUDESP_EXECUCAO SET ENVIOU_TCE = NULL, HOUVEMEDICAO = 'S', DATAMEDICAO = '2024-06-03'");
    execucao(2, "", 0);
    c.execute("UPDATE AJUSTE_AUDESP_EXECUCAO SET HOUVEMEDICAO = 'S', DATAMEDICAO = '2024-06-03' WHERE ID = 2");
    execucao(3, "", 0);
    selecao().InicializaCds(TipoSelecao::Exec);
    db::Dataset& lista = selecao().CdsExec;
    // The list has no order of its own.
    auto ids = Coluna(lista, "ID");
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<std::string>{"1", "2", "3"}));
    auto linha = [&](std::int64_t id) { EXPECT_TRUE(lista.locate("ID", db::Value{id})); };
    // With liquidations, the latest liquidation day; with a measurement only, its day; else none.
    linha(1);
    // The liquidation of 10/04 gives 24/04; had the measurement of 03/06 been used, the result
    // would be 17/06, as for execution 2.
    EXPECT_EQ(lista.field("DTPREVISAO_ENVIO").asDate(), Date(2024, 4, 24));
    EXPECT_EQ(lista.field("TOTLIQ").asDecimal(), Decimal(1000));
    EXPECT_EQ(lista.field("SITUACAO").asText(), "01 - Em Execução");
    EXPECT_EQ(lista.field("FORNECEDOR").asText(), "FORNECEDOR UM");
    linha(2);
    EXPECT_EQ(lista.field("DTPREVISAO_ENVIO").asDate(), Date(2024, 6, 17));
    linha(3);
    EXPECT_TRUE(lista.field("DTPREVISAO_ENVIO").isNull());
    // The entity is read when the list loads, so the change needs a new InicializaCds. The
    // reference taken earlier still names the same list, which is now empty.
    selecao()._empresa = "2";
    selecao().InicializaCds(TipoSelecao::Exec);
    EXPECT_TRUE(Coluna(lista, "ID").empty());
}

// Work 1 is linked twice, by CONTRATOS_OBRA and by CODOBRA of commitment 10; joining both paths
// without removing duplicates would list it twice.
TEST_F(SelecaoContratos, WorksReachedThroughContractAndCommitmentAreListedOnce)
{
    auto& c = conexao();
    c.execute("INSERT INTO CADOBRA (SEQUENCIAL, EMPRESA, ANO, DESCRICAO, DTEMISSOS, DATAINI) VALUES "
              "(1, 1, 2024, 'PONTE', '2024-02-01', '2024-02-05')");
    c.execute("INSERT INTO CONTRATOS_OBRA (CONTRATO, CODOBRA) VALUES ('1/24', 1)");
    c.execute("UPDATE DESPES SET AJUSTE_AUDESP = 1, CODOBRA = 1 WHERE PKEMP = 10");
    selecao().InicializaCds(TipoSelecao::RegObra);
    db::Dataset& lista = selecao().CdsRegObra;
    EXPECT_EQ(Coluna(lista, "SEQUENCIAL"), (std::vector<std::string>{"1"}));
    lista.first();
    EXPECT_EQ(lista.field("NOMEINSTR").asText(), "CONTRATO");
    EXPECT_EQ(lista.field("NUMINSTRUMENTO").asText(), "1/24");
    // Counted from DATAINI, Monday 05/02, plus ten weekdays. DTEMISSOS, 01/02, would have given
    // 15/02.
    EXPECT_EQ(lista.field("DTPREVISAO_ENVIO").asDate(), Date(2024, 2, 19));
    ASSERT_TRUE(selecao().AtualizaStatusRegObra("ENVIOU_TCE_CADOBRA"));
    // The work's state sits on the Ajuste row in a column of its own, so choosing the work must
    // not disturb the "S" of the Ajuste.
    EXPECT_EQ(texto("SELECT ENVIOU_TCE_CADOBRA || COALESCE(ENVIOU, '-') FROM AJUSTE_AUDESP WHERE CODAJUSTE = 1"), "XS");
    ASSERT_TRUE(selecao().BloqueiaObra());
    // "S11" is state "S", work lot 1 and the Ajuste's own lot 1 side by side, not a lot 11.
    EXPECT_EQ(texto("SELECT ENVIOU_TCE_CADOBRA || LOTEENVIO_TCE_CADOBRA || LOTEENVIO_TCE FROM AJUSTE_AUDESP "
                    "WHERE CODAJUSTE = 1"),
              "S11");
}

TEST_F(SelecaoContratos, DetailListsFollowTheCurrentRow)
{
    selecao().InicializaCds(TipoSelecao::Ajuste);
    selecao().CdsAjuste.setFiltered(false);
    selecao().CdsAjuste.first();
    // Detail lists are read for the master's current row, so the master is placed on its first row
    // before each of them is checked.
    ASSERT_TRUE(selecao().CdsAjusteEmp.active());
    EXPECT_EQ(Coluna(selecao().CdsAjusteEmp, "NEMPG"), (std::vector<std::string>{"10"}));
    selecao().InicializaCds(TipoSelecao::Exec);
    selecao().CdsExec.setFiltered(false);
    selecao().CdsExec.first();
    EXPECT_EQ(Coluna(selecao().CdsExecLiq, "NUMSUB"), (std::vector<std::string>{"1"}));
}

}  // namespace

}  // namespace audesp::teste
