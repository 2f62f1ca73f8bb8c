/*
 * Exercises the clicks that mark executions and fiscal documents for sending, and the completion
 * of a typed bid number. A click helper refills the list, moves to one demo record and calls the
 * toggle, which acts on the current record. The tests then compare the returned result with its
 * traces: the state column in the database, the dialogs shown and the module's counter. The state
 * goes from NULL to 'X' when marked and to 'N' when unmarked. Tests prepare their case by SQL
 * before the click, since the list is read at that moment.
 */
#include "procurement/selecao/SelecaoVerificacoes.h"
#include "DemoSelecaoLicit.h"
#include "SelecaoTeste.h"

namespace audesp::teste {

namespace {

// The demo town's executions and fiscal documents: execution 101 not sent, without liquidations;
// the note of liquidation 9100/1 not sent, complete and equal to its liquidation (3000,00).
class SelecaoVerificacoes : public SelecaoTeste {
protected:
    // The demo rows need both connections that the base SetUp opens, so it runs first. The
    // selection module isn't created yet, which leaves each test free to change rows before the
    // first click.
    void SetUp() override
    {
        SelecaoTeste::SetUp();
        demo::PreencheSelecaoLicit(conexao(), plano(), 2024);
    }

    // Filling the list again picks up what the test changed by SQL and starts the counter afresh.
    // To toggle the same record again without that, the tests call AlternaExecucao directly.
    ResultadoAlternancia clicaExecucao(const std::string& coluna = "ENVIOU_TCE")
    {
        selecao().InicializaCds(TipoSelecao::Exec);
        EXPECT_TRUE(selecao().CdsExec.locate("ID", db::Value{std::int64_t{101}}));
        return AlternaExecucao(selecao(), coluna);
    }
    // NULL is shown as "-", so a record never touched differs from one unmarked, which holds 'N'.
    std::string estadoExecucao()
    {
        return texto("SELECT COALESCE(ENVIOU_TCE, '-') FROM AJUSTE_AUDESP_EXECUCAO WHERE ID = 101");
    }

    ResultadoAlternancia clicaNota(const std::string& coluna = "ENVIOU_DOC_TCE")
    {
        selecao().InicializaCds(TipoSelecao::DocFiscal);
        db::Dataset& lista = selecao().CdsDocFiscal;
        // With the filter off, the walk also reaches rows that the list would hide.
        lista.setFiltered(false);
        // The loop stops with the cursor on the row the toggle will use. Only NUMSUB is compared,
        // so the first row with 1 must be the one of commitment 9100, which estadoNota reads.
        for (lista.first(); !lista.eof(); lista.next())
            if (lista.field("NUMSUB").asInteger() == 1) break;
        EXPECT_FALSE(lista.eof());
        return AlternaDocumentoFiscal(selecao(), coluna);
    }
    std::string estadoNota()
    {
        return texto("SELECT COALESCE(ENVIOU_DOC_TCE, '-') FROM VIEWLIQ WHERE PKEMP = 9100 AND NUMSUB = 1");
    }
};

// For situations 1 and 3, an execution without liquidation asks a question and is marked only on
// Yes; one with liquidation but without measurement is refused with a message; one with both is
// marked silently. Situation 2 is marked at once, with neither.
TEST_F(SelecaoVerificacoes, ExecutionCasesWithTheirAnswers)
{
    // respostas are the answers queued for the dialogs in the order they appear, and dialogos is
    // the exact list of texts expected, empty when the click must ask nothing.
    struct Caso {
        const char* nome;
        const char* situacao;
        bool liquidada;
        const char* medicao;
        std::vector<ResultadoModal> respostas;
        ResultadoAlternancia resultado;
        const char* estado;
        std::vector<std::string> dialogos;
    };
    const Caso casos[] = {
        {"01 sem liquidação, Sim",
         "1",
         false,
         "S",
         {ResultadoModal::mrYes},
         ResultadoAlternancia::Alterado,
         "X",
         {PerguntaExecucaoSemLiquidacao}},
        {"03 sem liquidação, Não",
         "3",
         false,
         "S",
         {ResultadoModal::mrNo},
         ResultadoAlternancia::Inalterado,
         "-",
         {PerguntaExecucaoSemLiquidacao}},
        {"01 liquidada sem medição",
         "1",
         true,
         "N",
         {},
         ResultadoAlternancia::Inalterado,
         "-",
         {MensagemExecucaoSemMedicao}},
        {"03 liquidada com medição", "3", true, "S", {}, ResultadoAlternancia::Alterado, "X", {}},
        {"02 de imediato", "2", false, "N", {}, ResultadoAlternancia::Alterado, "X", {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The recorder accumulates calls, and the comparison below is with the whole list, so the
        // previous case must be cleared.
        gravador().chamadas.clear();
        // All cases use execution 101, so the mark left by the one before is removed along with
        // setting the new situation.
        conexao().execute("UPDATE AJUSTE_AUDESP_EXECUCAO SET ENVIOU_TCE = NULL, SITUACAO = :S, HOUVEMEDICAO = :M "
                          "WHERE ID = 101",
                          db::Params{{"S", std::string(c.situacao)}, {"M", std::string(c.medicao)}});
        // The liquidation is moved rather than created: pointing it at 101 makes that execution
        // liquidated, and pointing it at 100 leaves 101 without one.
        conexao().execute("UPDATE LIQUIDACAO SET AJUSTEEXEC = :E WHERE PKEMP = 9100 AND NUMSUB = 1",
                          db::Params{{"E", std::int64_t{c.liquidada ? 101 : 100}}});
        for (ResultadoModal r : c.respostas) gravador().responde(r);
        EXPECT_EQ(clicaExecucao(), c.resultado);
        EXPECT_EQ(estadoExecucao(), c.estado);
        EXPECT_EQ(dialogos(), c.dialogos);
        for (const auto& chamada : gravador().chamadas) EXPECT_EQ(chamada.titulo, "Atenção") << chamada.texto;
        // The counter follows the mark. A case expecting 0 right after a marked one also shows
        // that the refill doesn't carry the old count over.
        EXPECT_EQ(selecao().vContExec, std::string(c.estado) == "X" ? 1 : 0);
    }
}

TEST_F(SelecaoVerificacoes, ExecutionUnselectsAndIgnoresOtherColumnsAndTheLimit)
{
    // Situation 2 asks nothing, so the toggles below need no scripted answers.
    conexao().execute("UPDATE AJUSTE_AUDESP_EXECUCAO SET SITUACAO = '2' WHERE ID = 101");
    // A click on another column changes nothing, but it leaves the list filled and placed on 101
    // for the direct calls that follow.
    EXPECT_EQ(clicaExecucao("NUMEROMEDICAO"), ResultadoAlternancia::Inalterado);
    EXPECT_EQ(estadoExecucao(), "-");
    EXPECT_EQ(AlternaExecucao(selecao(), "ENVIOU_TCE"), ResultadoAlternancia::Alterado);
    EXPECT_EQ(selecao().vContExec, 1);
    // The second toggle takes 'X' to 'N', not back to NULL, and the counter from 1 to 0.
    EXPECT_EQ(AlternaExecucao(selecao(), "ENVIOU_TCE"), ResultadoAlternancia::Alterado);
    EXPECT_EQ(estadoExecucao(), "N");
    EXPECT_EQ(selecao().vContExec, 0);

    // The limit is simulated by setting the counter by hand. This works only because the list
    // isn't refilled afterwards. The record is at 'N', so the toggle would mark it, and must
    // instead leave both state and counter as they are.
    selecao().vContExec = LimiteSelecionados;
    EXPECT_EQ(AlternaExecucao(selecao(), "ENVIOU_TCE"), ResultadoAlternancia::Limite);
    EXPECT_EQ(estadoExecucao(), "N");
    EXPECT_EQ(selecao().vContExec, LimiteSelecionados);
}

TEST_F(SelecaoVerificacoes, CounterStaysWhenTheWriteBackIsRefused)
{
    // This must come before the trigger, which refuses every update of the table, including this
    // one. Situation 2 leaves the write as the only step that can stop the click.
    conexao().execute("UPDATE AJUSTE_AUDESP_EXECUCAO SET SITUACAO = '2' WHERE ID = 101");
    recusaAtualizacao("AJUSTE_AUDESP_EXECUCAO");
    EXPECT_EQ(clicaExecucao(), ResultadoAlternancia::Recusado);
    EXPECT_EQ(selecao().vContExec, 0);
    EXPECT_EQ(estadoExecucao(), "-");
    // The list's own copy must also go back to blank; otherwise the screen would show a mark that
    // the database doesn't have.
    EXPECT_EQ(Trim(selecao().CdsExec.field("ENVIOU_TCE").asText()), "");
}

TEST_F(SelecaoVerificacoes, FiscalDocumentChecksRefuseWithTheirMessages)
{
    const std::string contas =
        "Entre no módulo Contas, altere a Liquidação e informe na opção de Nota/Documento Fiscal!!!";
    const std::string notas = "Entre no módulo Contas, altere a Liquidação e verifique as Notas Fiscais!!!";
    // Each case breaks one thing with sql and repairs it with desfaz, so the next case meets a
    // note whose only defect is its own.
    struct Caso {
        const char* nome;
        const char* sql;
        std::string mensagem;
        const char* desfaz;
    };
    // A text of spaces counts as missing, and 0.00 as no value. The second document has the same
    // value, 3000, so only the number of documents is wrong. In the last case 2999.99 against
    // 3000.00 shows that the comparison has no tolerance.
    const Caso casos[] = {
        {"sem número", "UPDATE NOTA SET NOTA = '  ' WHERE ID = 100",
         "Número da Nota/Documento Fiscal não Informado!!!\n" + contas, "UPDATE NOTA SET NOTA = '4512' WHERE ID = 100"},
        {"valor zero com decimais", "UPDATE NOTA SET VALOR = 0.00 WHERE ID = 100",
         "Valor da Nota/Documento Fiscal não Informado!!!\n" + contas, "UPDATE NOTA SET VALOR = 3000 WHERE ID = 100"},
        {"sem medição", "UPDATE AJUSTE_AUDESP_EXECUCAO SET NUMEROMEDICAO = NULL WHERE ID = 100",
         "Número de Medição não Informado!!!\nEntre no módulo Contas, altere a Liquidação, clique na aba audesp, e "
         "verifique se a execução do Ajuste esta devidamente informada!!!",
         "UPDATE AJUSTE_AUDESP_EXECUCAO SET NUMEROMEDICAO = 1 WHERE ID = 100"},
        {"sem estado de origem", "UPDATE NOTA SET UF_ORIGEM = ' ' WHERE ID = 100",
         "Estado de Origem da Nota/Documento Fiscal não Informado!!!\n" + contas,
         "UPDATE NOTA SET UF_ORIGEM = 'SP' WHERE ID = 100"},
        {"dois documentos",
         "INSERT INTO VIEWLIQ_DOCFISCAL (ID, PKEMP, NUMSUB, NUMDOC, TIPODOC, VALORDOC, UF_ORIGEM) "
         "VALUES (101, 9100, 1, 'R-1', '1', 3000, 'SP')",
         "É permitido apenas uma Nota/Documento Fiscal por Liquidação!!!\n" + notas,
         "DELETE FROM VIEWLIQ_DOCFISCAL WHERE ID = 101"},
        {"um centavo a menos", "UPDATE NOTA SET VALOR = 2999.99 WHERE ID = 100",
         "Valor da Nota/Documento Fiscal não pode ser diferente do Valor Liquidado!!!\n" + notas,
         "UPDATE NOTA SET VALOR = 3000 WHERE ID = 100"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        gravador().chamadas.clear();
        conexao().execute(c.sql);
        // A failed check gives Negado, whereas an execution stopped by a question or message gives
        // Inalterado.
        EXPECT_EQ(clicaNota(), ResultadoAlternancia::Negado);
        EXPECT_EQ(dialogos(), std::vector<std::string>{c.mensagem});
        EXPECT_EQ(estadoNota(), "-");
        EXPECT_EQ(selecao().vContDoc, 0);
        conexao().execute(c.desfaz);
    }
}

TEST_F(SelecaoVerificacoes, FiscalDocumentEqualToTheCentIsSelectedAndUnselectedWithoutChecks)
{
    // The note counts as one document, which is what the limit of one per liquidation allows.
    EXPECT_EQ(DocumentosDaLiquidacao(conexao(), db::Value{std::int64_t{9100}}, db::Value{std::int64_t{1}}), 1);
    EXPECT_EQ(clicaNota(), ResultadoAlternancia::Alterado);
    EXPECT_TRUE(dialogos().empty());
    EXPECT_EQ(estadoNota(), "X");
    EXPECT_EQ(selecao().vContDoc, 1);

    // Unselecting skips every check, even one that would now fail.
    conexao().execute("UPDATE NOTA SET NOTA = NULL WHERE ID = 100");
    // Called directly, because clicaNota would refill the list; the record is still current and
    // marked from the click above.
    EXPECT_EQ(AlternaDocumentoFiscal(selecao(), "ENVIOU_DOC_TCE"), ResultadoAlternancia::Alterado);
    EXPECT_EQ(estadoNota(), "N");
    EXPECT_EQ(selecao().vContDoc, 0);
    EXPECT_TRUE(dialogos().empty());
}

TEST(NormalizaNumeroLicitacao, CompletesNumberAndYear)
{
    // Digits are gathered and padded to six, and the year to two: "12    /3 " gives "000012/03",
    // and "1 2   /  " gives "000012/24", the blank year coming from the exercise 2024. An entirely
    // blank number stays blank.
    const std::pair<std::string, std::string> esperado[] = {
        {"12    /  ", "000012/24"}, {"12    /3 ", "000012/03"}, {"000123/23", "000123/23"},
        {"1 2   /  ", "000012/24"}, {"      /  ", "      /  "},
    };
    for (const auto& [digitado, normalizado] : esperado)
        EXPECT_EQ(NormalizaNumeroLicitacao(digitado, "2024"), normalizado) << digitado;
}

TEST(NormalizaNumeroLicitacao, NumberPartWithoutDigitsStaysAsTyped)
{
    // Without digits in the number part the year isn't completed either: "--    /  " doesn't
    // receive the 24.
    for (const char* digitado : {"ab    /23", "      /23", "--    /  "})
        EXPECT_EQ(NormalizaNumeroLicitacao(digitado, "2024"), digitado);
}

}  // namespace

}  // namespace audesp::teste
