/*
 * Drives ExecucaoDocumentos with a fake family, fake generators and a recorded screen, and checks
 * which kinds run, what the user is told and what gets registered. The fixture's executa() puts a
 * fresh PonteTela over the shared screen and runs a table of three kinds; the generators report
 * their files through that bridge, and the family's registra receives the documents once the run
 * allows it. Calls, screen and family live as long as the fixture, so a test that runs twice sees
 * what the first run left unless it clears it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>

#include "run/ExecucaoDocumentos.h"
#include "support/TelaGravada.h"

namespace audesp::teste {
namespace {

// A generator of the fake family: it records its call, adds its step row and runs what the test
// asked of it; by default it reports its file written.
class GeradorDeTeste : public Gerador {
public:
    // Both generators hold a reference to the same list, which is what shows the order of calls
    // across kinds; the list must outlive them.
    GeradorDeTeste(std::string nome, std::vector<std::string>& chamadas) : nome_(std::move(nome)), chamadas_(chamadas)
    {
    }
    void gera(const ContextoExecucao& contexto, PonteTela& ponte) override
    {
        // Recorded before the action runs, so a generator that throws or is cancelled still counts
        // as called.
        chamadas_.push_back(nome_ + " " + contexto.ano() + " " + contexto.periodo);
        // The label is set before the row is inserted because the row takes it as its file
        // caption, "A.XML" for A.
        ponte.alteraLabel(nome_ + ".XML");
        ponte.atualizaProgresso(BarraProgresso::Etapa, -1, 1, false, false);
        ponte.insere("Descritor");
        if (acao) acao(ponte);
        // Comes after the action, so an action that throws leaves no file reported. With grava
        // false the row still ends as done, which lets a test show that a finished row alone does
        // not count as a written file.
        if (grava) ponte.arquivoGravado(contexto.pastaSaida + nome_ + ".XML");
        ponte.alteraStatus(StatusArquivo::Concluido);
    }
    std::function<void(PonteTela&)> acao;
    bool grava = true;

private:
    std::string nome_;
    std::vector<std::string>& chamadas_;
};

// A family of two kinds that books into a list and records its hooks.
class FamiliaDeTeste : public FamiliaDocumentos {
public:
    // The family shows its own reason for refusing, and the run is expected to add no message to
    // it.
    bool verifica(PonteTela& ponte) override
    {
        if (recusa.empty()) return true;
        ponte.mensagem(recusa, "Atenção", TipoDialogo::mtWarning);
        return false;
    }
    ContextoExecucao contexto() override
    {
        ContextoExecucao c;
        c.exercicio = 2022;
        c.periodo = "Maio";
        // Ends in a slash because the generator joins the file name straight onto it, giving
        // "/saida/A.XML".
        c.pastaSaida = "/saida/";
        return c;
    }
    void iniciaControles(PonteTela&) override { controlesTomados = true; }
    void restauraControles(PonteTela&) override
    {
        controlesTomados = false;
        // Counted as well as flagged: the flag is also false when the controls were never taken,
        // and the count tells the two cases apart and shows a second return.
        ++devolucoes;
    }
    // nullopt lets the kind run; a kind found in the map, by a key such as "DOC-A", is left out
    // with the text and status stored there.
    std::optional<DocumentoPulado> antes(const TipoDocumento& tipo, PonteTela&) override
    {
        const auto pulo = pulados.find(tipo.tipo);
        if (pulo == pulados.end()) return std::nullopt;
        return pulo->second;
    }
    bool registra(const std::vector<DocumentoGerado>& gerados, PonteTela&) override
    {
        for (const DocumentoGerado& g : gerados)
            registrados.push_back(g.tipo->chaveRegistro + " " + g.arquivos.front());
        return true;
    }

    std::string recusa;
    std::map<std::string, DocumentoPulado> pulados;  // the kinds the family leaves out, by kind
    bool controlesTomados = false;
    int devolucoes = 0;
    std::vector<std::string> registrados;
};

class ExecucaoDocumentosTest : public ::testing::Test {
protected:
    // DOC-C has no generator: it can be marked, yet nothing can build it.
    ExecucaoDocumentosTest()
        : a_(std::make_shared<GeradorDeTeste>("A", chamadas)), b_(std::make_shared<GeradorDeTeste>("B", chamadas)),
          tabela{{"DOC-A", "DOCUMENTO A", nullptr, "A_%s.XML", "TIPOA", a_},
                 {"DOC-B", "DOCUMENTO B", nullptr, "B_%s.XML", "TIPOB", b_},
                 {"DOC-C", "DOCUMENTO C", nullptr, "C_%s.XML", "TIPOC", nullptr}}
    {
    }

    // The default marks are deliberately out of table order, so the expected calls A then B prove
    // that the table decides the order.
    std::vector<DocumentoGerado> executa(const std::vector<std::string>& marcados = {"DOC-B", "DOC-A", "DOC-C"})
    {
        PonteTela ponte(tela);
        return ExecucaoDocumentos(familia, ponte).executa(tabela, marcados);
    }
    GeradorDeTeste& a() { return *a_; }
    GeradorDeTeste& b() { return *b_; }

    std::vector<std::string> chamadas;
    TelaGravada tela;
    FamiliaDeTeste familia;

private:
    std::shared_ptr<GeradorDeTeste> a_, b_;

protected:
    // Must stay declared after a_ and b_: members are initialized in declaration order, and the
    // rows copy those two pointers.
    std::vector<TipoDocumento> tabela;
};

// Regression: a kind the family left out of the run (its check before the kind) went without a trace:
// no row, no memo line, and the final message named the documents written alone.
TEST_F(ExecucaoDocumentosTest, TipoDeixadoDeForaPelaFamiliaSumiaSemLinhaSemMotivoESemNomeNaMensagem)
{
    // DOC-A gives no status and so shows the default, which the row below expects to be Erro;
    // DOC-B sets Aviso itself.
    familia.pulados["DOC-A"] = DocumentoPulado{"DOCUMENTO A não foi gerado: falta o cadastro."};
    familia.pulados["DOC-B"] = DocumentoPulado{"DOCUMENTO B ficou para depois.", StatusArquivo::Aviso};
    const auto gerados = executa();

    EXPECT_TRUE(chamadas.empty()) << "neither generator runs";
    // Two entries for three marked kinds: the skipped ones are returned, while the kind without a
    // generator leaves none.
    ASSERT_EQ(gerados.size(), 2u);
    EXPECT_TRUE(gerados[0].pulado && !gerados[0].executado && !gerados[0].gravado());
    ASSERT_EQ(tela.linhas().size(), 2u);
    // No generator ran to set a label, so the row carries the kind's title from the table instead
    // of a file name.
    EXPECT_EQ(tela.linhas()[0].arquivo, "DOCUMENTO A");
    EXPECT_EQ(tela.linhas()[0].descricao, "Não gerado");
    EXPECT_EQ(tela.linhas()[0].registros, "0");
    EXPECT_EQ(tela.linhas()[0].status, StatusArquivo::Erro);
    EXPECT_EQ(tela.linhas()[1].status, StatusArquivo::Aviso);
    EXPECT_EQ(tela.memo(), (std::vector<std::string>{"DOCUMENTO A não foi gerado: falta o cadastro.",
                                                     "DOCUMENTO B ficou para depois."}));
    ASSERT_EQ(tela.dialogos.size(), 1u);
    // Both sentences share one box, split by a carriage return, and the missing titles are joined
    // with a comma.
    EXPECT_EQ(tela.dialogos[0].texto, "Nenhum arquivo foi gerado, verifique os erros encontrados na aba \"Log "
                                      "Erros\"!\rNenhum arquivo foi registrado, pois não foi gerado o arquivo "
                                      "DOCUMENTO A, DOCUMENTO B!");
    EXPECT_TRUE(familia.registrados.empty());
}

TEST_F(ExecucaoDocumentosTest, TiposMarcadosNaOrdemDaTabelaComSuasLinhasERegistroDoQueFoiGravado)
{
    const auto gerados = executa();
    EXPECT_EQ(chamadas, (std::vector<std::string>{"A 2022 Maio", "B 2022 Maio"}))
        << "the table's order; C has no generator";
    ASSERT_EQ(tela.linhas().size(), 2u);
    EXPECT_EQ(tela.linhas()[0].arquivo, "A.XML");
    EXPECT_EQ(tela.linhas()[0].registros, "1");
    EXPECT_EQ(tela.linhas()[1].status, StatusArquivo::Concluido);
    // Each entry is the row's registration key and the path its generator reported, not the kind's
    // code.
    EXPECT_EQ(familia.registrados, (std::vector<std::string>{"TIPOA /saida/A.XML", "TIPOB /saida/B.XML"}));
    EXPECT_EQ(tela.textosDosDialogos(), std::vector<std::string>{"Arquivos gerados com sucesso!"});
    EXPECT_EQ(familia.devolucoes, 1);
    EXPECT_FALSE(familia.controlesTomados);
    ASSERT_EQ(gerados.size(), 2u);
    EXPECT_TRUE(gerados[0].gravado());
}

TEST_F(ExecucaoDocumentosTest, CancelamentoEntreDocumentosNaoComecaOProximoENadaRegistra)
{
    // The action only arms a hook, so the request comes up when the screen next processes events
    // and not inside A's own work. A still reports its file, yet B does not start and A goes
    // unregistered.
    a().acao = [this](PonteTela&) { tela.aoProcessarEventos = [this] { tela.pedeCancelamento(); }; };
    executa();
    EXPECT_EQ(chamadas, std::vector<std::string>{"A 2022 Maio"});
    EXPECT_EQ(tela.textosDosDialogos(), std::vector<std::string>{"Operação cancelada pelo usuário!"});
    EXPECT_TRUE(familia.registrados.empty());
    EXPECT_EQ(familia.devolucoes, 1);
}

TEST_F(ExecucaoDocumentosTest, CancelamentoConfirmadoNoGeradorPerguntaUmaVez)
{
    a().acao = [this](PonteTela& ponte) {
        tela.pedeCancelamento();
        // continua() is what asks "Cancelar?" and takes the queued yes. The run must remember that
        // answer: asking again before B would put a second question among the dialogs.
        EXPECT_FALSE(ponte.continua());
    };
    tela.responde(ResultadoModal::mrYes);
    executa();
    EXPECT_EQ(chamadas, std::vector<std::string>{"A 2022 Maio"});
    EXPECT_EQ(tela.textosDosDialogos(), (std::vector<std::string>{"Cancelar?", "Operação cancelada pelo usuário!"}));
    EXPECT_TRUE(familia.registrados.empty());
}

TEST_F(ExecucaoDocumentosTest, TipoQueParouSemArquivoNaoEhRegistradoENemOOutro)
{
    b().acao = [](PonteTela& ponte) {
        ponte.mensagem("Marcar apenas 1 parte por vez!", "Atenção", TipoDialogo::mtWarning);
    };
    b().grava = false;
    const auto gerados = executa();
    EXPECT_EQ(chamadas.size(), 2u);
    // A was written but is held back too: one marked kind that ran without producing its file
    // stops the registration of the whole run.
    EXPECT_TRUE(familia.registrados.empty());
    EXPECT_EQ(tela.textosDosDialogos(),
              (std::vector<std::string>{"Marcar apenas 1 parte por vez!",
                                        "Nenhum arquivo foi registrado, pois não foi gerado o arquivo DOCUMENTO B!"}));
    ASSERT_EQ(gerados.size(), 2u);
    EXPECT_TRUE(gerados[0].gravado());
    EXPECT_FALSE(gerados[1].gravado());
}

TEST_F(ExecucaoDocumentosTest, LinhaNoMemoNaoRegistraEOTextoDizSeAlgumArquivoFoiGravado)
{
    // Both files are written here; the single memo line is enough to block registration and change
    // the final text.
    a().acao = [](PonteTela& ponte) { ponte.adicionaLinhaMemo("FORNECEDOR SEM CNPJ"); };
    executa();
    EXPECT_TRUE(familia.registrados.empty());
    EXPECT_EQ(tela.textosDosDialogos(),
              std::vector<std::string>{"Arquivos gerados, verifique os erros encontrados na aba \"Log Erros\"!"});
    EXPECT_EQ(tela.pagina, 1);

    // The screen is shared by both runs, so the first run's memo and boxes are cleared. The action
    // on A stays set and adds its line again, which is why the second text still points to the
    // log.
    tela.limpaMemo();
    tela.dialogos.clear();
    a().grava = b().grava = false;
    executa();
    EXPECT_EQ(
        tela.textosDosDialogos(),
        std::vector<std::string>{"Nenhum arquivo foi gerado, verifique os erros encontrados na aba \"Log Erros\"!"});
}

TEST_F(ExecucaoDocumentosTest, ExecucaoSemArquivoNuncaDizArquivosGerados)
{
    executa({"DOC-C"});
    EXPECT_TRUE(chamadas.empty());
    // With nothing in the memo the text leaves out the log, unlike the one for a run that failed
    // with errors.
    EXPECT_EQ(tela.textosDosDialogos(), std::vector<std::string>{"Nenhum arquivo foi gerado!"});
    EXPECT_TRUE(familia.registrados.empty());
}

TEST_F(ExecucaoDocumentosTest, VerificacaoRecusadaNaoConstroiNemTocaOsControles)
{
    familia.recusa = "O código SIAFI não foi definido!";
    executa();
    EXPECT_TRUE(chamadas.empty());
    EXPECT_EQ(tela.textosDosDialogos(), std::vector<std::string>{"O código SIAFI não foi definido!"});
    // Zero returns show that the check comes before the controls are taken, so there is nothing to
    // give back.
    EXPECT_EQ(familia.devolucoes, 0);
}

TEST_F(ExecucaoDocumentosTest, ExcecaoDoGeradorDevolveOsControlesENadaRegistra)
{
    b().acao = [](PonteTela&) { throw std::runtime_error("disco cheio"); };
    // This generator has no DocumentoExecucao around its work to turn the error into a memo line,
    // so the exception leaves the run. The controls must be returned on that path as well, and A,
    // already written, stays unregistered with no final message.
    EXPECT_THROW(executa(), std::runtime_error);
    EXPECT_EQ(familia.devolucoes, 1);
    EXPECT_FALSE(familia.controlesTomados);
    EXPECT_TRUE(familia.registrados.empty());
    EXPECT_TRUE(tela.dialogos.empty());
}

TEST_F(ExecucaoDocumentosTest, PedidoDeCancelamentoDeAntesDaExecucaoNaoContaNela)
{
    // A request made before the run is dropped at its start; were it kept, A would not be called
    // and nothing would be registered.
    tela.pedeCancelamento();
    executa();
    EXPECT_EQ(chamadas.size(), 2u);
    EXPECT_EQ(familia.registrados.size(), 2u);
}

}  // namespace
}  // namespace audesp::teste
