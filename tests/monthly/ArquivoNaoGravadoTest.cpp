/*
 * Runs the monthly generation with generators that write no file, and checks what is left behind:
 * the DESCRITOR bookings, the diary lock in TABEMPRESA, the dialogs and the log. The first fixture
 * can put the program's own generator in place of the recorded step for one kind; its derived
 * fixture starts from a month already booked and stored. Dialog answers are queued before GerarXML
 * and used up in the order the questions come. The last tests hand a system error straight to the
 * bridge and compare the texts shown for it.
 */
#include "MensalTeste.h"

#include <cerrno>
#include <fstream>
#include <system_error>

#include "common/ErroArquivo.h"
#include "common/Texto.h"
#include "monthly/EtapasDoPrograma.h"
#include "monthly/cadastros/CadastrosContabeis.h"
#include "monthly/contascorrentes/ContasCorrentes.h"

namespace audesp::teste {
namespace {

// A run books a kind only when its generator reported its file written: a generator that stops with
// its message writes nothing, so nothing is booked, the lock stays and the success text is not shown.
class ArquivoNaoGravadoTest : public MensalTeste {
protected:
    std::string trava() { return texto("SELECT TRAVADIARIO FROM TABEMPRESA WHERE EMPRESA = 1"); }
    // Compares whole texts and looks through all the dialogs of the run, whereas ultimoDialogo()
    // tells which text closed it.
    bool mostrou(const std::string& texto) const
    {
        const auto textos = dialogos();
        return std::find(textos.begin(), textos.end(), texto) != textos.end();
    }
    bool disseSucesso() const { return mostrou("Arquivos gerados com sucesso!"); }
    // The program's own generator of the kind, then the run of that kind alone.
    void geraComOGeradorDoPrograma(DocumentoMensal documento)
    {
        // The generator has to be replaced before GerarXML, which calls whatever step is set for
        // the marked kind.
        mensais().Etapas.usa(documento, EtapasDoPrograma());
        marca({documento});
        mensais().GerarXML(pedido);
    }
};

TEST_F(ArquivoNaoGravadoTest, DuasPartesMarcadasNaoContamComoContaCorrenteGravada)
{
    conexao().execute("UPDATE TABEMPRESA SET TRAVA = '2022-05-31' WHERE EMPRESA = 1");  // the diary reaches May's end
    // Parts 1 and 2 are marked and 3 to 7 cleared; two marks are the smallest number the generator
    // refuses.
    for (int parte = 1; parte <= 7; ++parte) marcaParte(parte, parte <= 2);
    geraComOGeradorDoPrograma(DocumentoMensal::ContaCorrente);

    EXPECT_TRUE(mostrou("Marcar apenas 1 parte por vez!")) << ::testing::PrintToString(tela.memo());
    EXPECT_EQ(ultimoDialogo(), "Nenhum arquivo foi registrado, pois não foi gerado o arquivo CONTA-CORRENTE!");
    EXPECT_FALSE(disseSucesso());
    EXPECT_EQ(conta("SELECT COUNT(*) FROM DESCRITOR"), 0);
    EXPECT_EQ(trava(), "30/04/2022");
}

TEST_F(ArquivoNaoGravadoTest, SemMesDeReferenciaNaoRegistraOMes00)
{
    // The request carries the month both as a number and as text, so both are emptied.
    pedido.mes = 0;
    pedido.textoMes.clear();
    geraComOGeradorDoPrograma(DocumentoMensal::Cadastros);

    EXPECT_TRUE(mostrou("Informe o mês de referência!"));
    EXPECT_FALSE(disseSucesso());
    EXPECT_EQ(conta("SELECT COUNT(*) FROM DESCRITOR"), 0) << "no row of month 00";
}

TEST_F(ArquivoNaoGravadoTest, EncerramentoSemLancamentosDeEncerramentoNaoRegistraNemMoveATrava)
{
    // The closing month gets its FINAL routine registered but no closing entries, so the text
    // expected below is the one about the missing entries.
    mes(13);
    registraRotina("13", "FINAL", 2600);
    geraComOGeradorDoPrograma(DocumentoMensal::ContaContabil);

    EXPECT_TRUE(mostrou("Não foi encontrado nenhum lançamento de finalização! Portanto não será possível calcular o "
                        "balancete!"));
    EXPECT_EQ(ultimoDialogo(), "Nenhum arquivo foi registrado, pois não foi gerado o arquivo CONTA-CONTABIL!");
    EXPECT_FALSE(disseSucesso());
    EXPECT_EQ(conta("SELECT COUNT(*) FROM DESCRITOR"), 0);
    EXPECT_EQ(trava(), "30/04/2022");
}

// The earlier booking of a month, with the mark that the court already has its files.
class ReexecucaoTest : public ArquivoNaoGravadoTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first: the inserts need its connection, and the marks and the
        // answer need its form.
        ArquivoNaoGravadoTest::SetUp();
        for (const char* tipo : {"CONTABIL", "CORRENTE"})
            conexao().execute("INSERT INTO DESCRITOR (PK_DESCRITOR, ENTIDADE_KOVA, MES, EXERC, TIPO, ARMAZENADO) "
                              "VALUES (-1, 1, '05', '2022', :TIPO, 'S')",
                              db::Params{{"TIPO", std::string(tipo)}});
        marca({DocumentoMensal::ContaContabil, DocumentoMensal::ContaCorrente});
        // This answer is spent on the first question of the run; a test that expects a second
        // question queues its own answer after it.
        tela.responde(ResultadoModal::mrYes);  // "O Mês selecionado esta com o audesp armazenado, deseja continuar?"
    }
    // Counts the May rows that still carry the stored mark, so 2 means that neither booking was
    // deleted or replaced by one without the mark.
    std::int64_t armazenados() { return conta("SELECT COUNT(*) FROM DESCRITOR WHERE MES = '05' AND ARMAZENADO = 'S'"); }
};

TEST_F(ReexecucaoTest, ReexecucaoCanceladaMantemORegistroAnteriorEATrava)
{
    // The cancel request is made from inside the trial balance step, as if the user pressed the
    // button while it ran. CONTINUA then asks "Cancelar?", gets the second queued mrYes and
    // returns false.
    etapas.aoChamar("ContasContabeis", [this](TdmMensais& dm) {
        tela.pedeCancelamento();
        EXPECT_FALSE(dm.CONTINUA());
    });
    etapas.naoGrava("ContasContabeis");
    tela.responde(ResultadoModal::mrYes);  // "Cancelar?"
    mensais().GerarXML(pedido);

    EXPECT_EQ(ultimoDialogo(), "Operação cancelada pelo usuário!");
    EXPECT_EQ(armazenados(), 2) << "the month stays booked as the court has it";
    EXPECT_EQ(trava(), "30/04/2022");
}

TEST_F(ReexecucaoTest, ReexecucaoNumaPastaQueNaoAceitaOArquivoMantemORegistroAnterior)
{
    // The error is thrown from inside the step and must leave GerarXML unchanged in type, with the
    // earlier bookings intact and the generate button visible again for another try.
    etapas.aoChamar("ContasContabeis",
                    [](TdmMensais&) { throw ErroArquivo("Não foi possível gravar o arquivo.", "/sem/permissao.XML"); });
    EXPECT_THROW(mensais().GerarXML(pedido), ErroArquivo);
    EXPECT_EQ(armazenados(), 2);
    EXPECT_EQ(trava(), "30/04/2022");
    EXPECT_TRUE(tela.botaoGerarVisivel);
}

TEST_F(ReexecucaoTest, SoOTipoGravadoSubstituiSeuRegistroAnterior)
{
    // The trial balance step counts as written and the current accounts step does not. The
    // CONTABIL rows therefore go from 1 to 0, the old booking removed and no new one made, while
    // the CORRENTE row keeps its 'S'.
    etapas.naoGrava("contasCorrentes");
    mensais().GerarXML(pedido);

    EXPECT_EQ(ultimoDialogo(), "Nenhum arquivo foi registrado, pois não foi gerado o arquivo CONTA-CORRENTE!");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM DESCRITOR WHERE TIPO = 'CONTABIL'"), 0)
        << "the new trial balance is on disk: its earlier booking no longer describes it";
    EXPECT_EQ(texto("SELECT ARMAZENADO FROM DESCRITOR WHERE TIPO = 'CORRENTE'"), "S")
        << "the current accounts were not rewritten: their booking stays";
    EXPECT_EQ(trava(), "30/04/2022");
}

TEST_F(ArquivoNaoGravadoTest, CodigoDoMunicipioQueNaoTemQuatroDigitosParaAExecucaoComSuaMensagem)
{
    // The value is 29 zeros followed by 62A1, so its last four characters hold a letter. The run
    // must report this in one dialog before it calls any generator.
    escreveAudespIni(std::string("[") + Cnpj + "]\r\nDIR2022=" + pastaXml().string() +
                     "/\r\nSIAFI_CODIGO=" + std::string(29, '0') + "62A1\r\n");
    marca({DocumentoMensal::ContaContabil});
    EXPECT_NO_THROW(mensais().GerarXML(pedido));

    EXPECT_TRUE(etapas.chamadas().empty());
    ASSERT_EQ(tela.dialogos.size(), 1u);
    EXPECT_NE(tela.dialogos[0].texto.find("SIAFI_CODIGO"), std::string::npos) << tela.dialogos[0].texto;
    EXPECT_EQ(tela.dialogos[0].titulo, "Atenção");
    EXPECT_TRUE(tela.botaoGerarVisivel);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM DESCRITOR"), 0);
}

// Two tests share this text: it must be absent when a folder blocks the file, and it is the reason
// expected for EBUSY.
constexpr const char* TextoDoColetor =
    "Verifique se o coletor audesp esteja sendo executado! Feche-o e tente novamente!";

TEST_F(ArquivoNaoGravadoTest, ArquivoQueNaoPodeSerGravadoCulpavaOColetorEDiziaArquivosGerados)
{
    // A folder holds the file's name: the program's file cannot take its place.
    const auto alvo = pastaXml() / NomeArquivoCadastros(pedido.textoPacote, "2022", 5, pedido.textoMes, false);
    // The entry inside makes the blocking folder non-empty, and its survival at the end shows that
    // the folder was not cleared to make room. create_directories makes both levels.
    const auto ocupado = alvo / "ocupado";
    std::filesystem::create_directories(ocupado);
    geraComOGeradorDoPrograma(DocumentoMensal::Cadastros);

    const auto caixa = std::find_if(tela.dialogos.begin(), tela.dialogos.end(), [](const auto& d) {
        return d.texto.starts_with("Não foi possível gravar o arquivo ");
    });
    ASSERT_NE(caixa, tela.dialogos.end()) << ::testing::PrintToString(dialogos());
    EXPECT_NE(caixa->texto.find(alvo.string()), std::string::npos) << caixa->texto;
    EXPECT_EQ(caixa->titulo, "Atenção");
    // The expected text is asked of the C++ library and not written out, because the system's
    // wording depends on the platform and may follow the locale.
    EXPECT_NE(caixa->detalhe.find(std::generic_category().message(EISDIR)), std::string::npos)
        << "the system's own text under the details: " << caixa->detalhe;
    EXPECT_FALSE(mostrou(TextoDoColetor));
    // Questions are left out of the count, so an added second box about the same failure would
    // make it 3.
    EXPECT_EQ(std::count_if(tela.dialogos.begin(), tela.dialogos.end(), [](const auto& d) { return !d.pergunta; }), 2)
        << "one box for the file, then the run's final text: " << ::testing::PrintToString(dialogos());
    EXPECT_EQ(ultimoDialogo(), "Nenhum arquivo foi gerado, verifique os erros encontrados na aba \"Log Erros\"!");
    ASSERT_FALSE(tela.memo().empty());
    // rfind with position 0 tests for a prefix: the log line must begin with the kind of error and
    // the full path, and the reason after it is left open.
    EXPECT_EQ(tela.memo().back().rfind("ERRO: Não foi possível gravar o arquivo " + alvo.string(), 0), 0u)
        << tela.memo().back();
    ASSERT_FALSE(tela.linhas().empty());
    EXPECT_EQ(tela.linhas().back().status, StatusArquivo::Erro);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM DESCRITOR"), 0);
    EXPECT_TRUE(std::filesystem::is_directory(ocupado));
}

// `codigo` is an errno value and `motivo` the sentence the user must read for it; `nome` becomes
// part of the test's name, so it may hold only letters, digits and underscores.
struct FalhaDoSistema {
    const char* nome;
    int codigo;
    const char* motivo;
};

// EACCES and EPERM must give the same sentence, and of these five codes EBUSY alone points to
// another program holding the file.
const FalhaDoSistema FalhasDoSistema[] = {
    {"PastaSomenteLeitura", EROFS, "O disco ou a pasta de destino é somente leitura!"},
    {"DiscoCheio", ENOSPC, "Não há espaço livre no disco para gravar o arquivo!"},
    {"SemPermissao", EACCES, "O sistema não tem permissão para gravar ou ler o arquivo ou a pasta!"},
    {"OperacaoNaoPermitida", EPERM, "O sistema não tem permissão para gravar ou ler o arquivo ou a pasta!"},
    {"ArquivoAbertoPorOutroPrograma", EBUSY, TextoDoColetor},
};

class FalhaDoSistemaTest : public MensalTeste, public testing::WithParamInterface<FalhaDoSistema> {};

TEST_P(FalhaDoSistemaTest, ArquivoNaoGravadoDizQualArquivoEPorQueEmPortugues)
{
    const FalhaDoSistema& f = GetParam();
    // The label and the inserted line give the failure a line in the grid to mark; without them
    // linhas().back() would have nothing to refer to.
    mensais().alteraLabel("CONTAS.XML");
    mensais().Insere("Descritor");
    const std::string tecnico =
        "Não foi possível gravar o arquivo /saida/CONTAS.XML: " + std::generic_category().message(f.codigo);
    // The error is built by hand, so a full or read-only disk is tested without needing one.
    mensais().ponte().arquivoNaoGravado(
        ErroArquivo(tecnico, "/saida/CONTAS.XML", std::error_code(f.codigo, std::generic_category())));

    ASSERT_EQ(tela.dialogos.size(), 1u);
    // The two texts differ in form: the dialog ends the path with "!" and puts the reason after an
    // empty line, while the log keeps path and reason on one line, joined by a colon. The system's
    // own wording goes to the detail alone.
    EXPECT_EQ(tela.dialogos[0].texto,
              "Não foi possível gravar o arquivo /saida/CONTAS.XML!" + QuebraLinha() + QuebraLinha() + f.motivo);
    EXPECT_EQ(tela.dialogos[0].detalhe, tecnico);
    EXPECT_EQ(tela.memo(), std::vector<std::string>{
                               std::string("ERRO: Não foi possível gravar o arquivo /saida/CONTAS.XML: ") + f.motivo});
    EXPECT_EQ(tela.linhas().back().status, StatusArquivo::Erro);
    // A file that failed must not be listed among the written ones.
    EXPECT_TRUE(mensais().ponte().retiraArquivosGravados().empty());
}

INSTANTIATE_TEST_SUITE_P(Casos, FalhaDoSistemaTest, testing::ValuesIn(FalhasDoSistema),
                         [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
}  // namespace audesp::teste
