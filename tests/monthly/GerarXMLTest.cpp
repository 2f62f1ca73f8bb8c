/*
 * Runs a whole month of file generation through GerarXML on a real database and checks what it
 * leaves behind: the steps called, the screen (dialogs, memo, file rows), the DESCRITOR rows and
 * the lock date in TABEMPRESA. Each test ticks documents in the fixture's request, may hang a hook
 * on a step with etapas.aoChamar, then calls mensais().GerarXML. The hooks run inside GerarXML and
 * play the part of the document builder: they write to the memo, run queries, press cancel or
 * throw. The list of calls and the ticks in the request carry over from one run to the next within
 * a test, so a second run is checked against the calls of both.
 */
#include "MensalTeste.h"

#include <clocale>
#include <locale>
#include <sstream>
#include <stdexcept>

namespace audesp::teste {
namespace {

using GerarXMLTest = MensalTeste;

// The calls expected when every document is ticked for month 5, in the order of the run. The
// suffix is what the step was given: the resend flag for cadastros, the last day of the month for
// Conciliacao, and month and year for the six pension documents, which all come from the single
// Previdencia tick.
const std::vector<std::string> TodasAsEtapas = {"cadastros N",
                                                "ContasContabeis",
                                                "contasCorrentes",
                                                "Conciliacao 31.05.2022",
                                                "FundoInvestCad 05 2022",
                                                "FundoInvestMov 05 2022",
                                                "RecFundoInvest 05 2022",
                                                "Rentabilidade 05 2022",
                                                "CadParcRPPS 05 2022",
                                                "MovParcRPPS 05 2022"};

// The final messages are compared as whole texts. A test appends Deixados(...) to one of them when
// ticked documents were left out, so an expectation without that suffix also proves that none was.
const char* const Sucesso = "Arquivos gerados com sucesso!";
const char* const ComErros = "Arquivos gerados, verifique os erros encontrados na aba \"Log Erros\"!";
// The line after the final message that names the ticked documents the run left out.
std::string Deixados(const std::string& titulos)
{
    // The leading carriage return joins this line to the final message inside one dialog. The
    // titles come in the order of the run, separated by a comma and a space.
    return "\rNenhum arquivo foi registrado, pois não foi gerado o arquivo " + titulos + "!";
}
// The memo line of a document left out because the memo already holds errors.
std::string PuladoPorErros(const std::string& titulo)
{
    return "O arquivo " + titulo + " não foi gerado, pois os erros acima no \"Log Erros\" devem ser corrigidos antes.";
}
// A run that wrote no file never says "Arquivos gerados".
const char* const NadaGeradoComErros =
    "Nenhum arquivo foi gerado, verifique os erros encontrados na aba \"Log Erros\"!";

// Flattens each DESCRITOR row to "TIPO ARMAZENADO ENTIDADE MES EXERC" in key order, so that one
// comparison covers number, order and content of the rows. A null ARMAZENADO shows as "-": a
// balance row reads "CONTABIL N 1 05 2022" and a register row "CADASTRO - 1 05 2022".
std::vector<std::string> tiposDoDescritor(MensalTeste& t)
{
    std::vector<std::string> tipos;
    for (const auto& linha : t.conexao()
                                 .query("SELECT TIPO, COALESCE(ARMAZENADO, '-'), ENTIDADE_KOVA, MES, EXERC FROM "
                                        "DESCRITOR ORDER BY PK_DESCRITOR")
                                 .rows)
        tipos.push_back(data::textoDe(linha[0]) + " " + data::textoDe(linha[1]) + " " + data::textoDe(linha[2]) + " " +
                        data::textoDe(linha[3]) + " " + data::textoDe(linha[4]));
    return tipos;
}

// The full successful run. Both lock columns of CADCLI are filled and a CADASTRO row of the same
// month is stored beforehand, so the test also shows that the run empties those columns and
// replaces the old row instead of adding a second one.
TEST_F(GerarXMLTest, LogVazioGravaUmDescritorPorTipoConstruidoEMoveATravaAoFimDoMes)
{
    conexao().execute("UPDATE CADCLI SET TRAVA = '2022-03-31', TRAVADIARIO = '2022-03-31'");
    conexao().execute("INSERT INTO DESCRITOR (PK_DESCRITOR, ENTIDADE_KOVA, MES, EXERC, TIPO) VALUES (-1, 1, '05', "
                      "'2022', 'CADASTRO')");
    marca({DocumentoMensal::Cadastros, DocumentoMensal::ContaContabil, DocumentoMensal::ContaCorrente,
           DocumentoMensal::Conciliacao, DocumentoMensal::Previdencia});
    mensais().GerarXML(pedido);

    EXPECT_EQ(etapas.chamadas(), TodasAsEtapas);
    EXPECT_EQ(tiposDoDescritor(*this),
              (std::vector<std::string>{"CADASTRO - 1 05 2022", "CONTABIL N 1 05 2022", "CORRENTE N 1 05 2022",
                                        "CONCILIA - 1 05 2022", "FUNDOINV - 1 05 2022"}));
    // Stops the test before the index below: size() is unsigned, so with fewer than two dialogs
    // the subtraction would wrap around to a huge index.
    ASSERT_GE(tela.dialogos.size(), 2u);
    EXPECT_EQ(tela.dialogos[tela.dialogos.size() - 2].texto, Sucesso);
    EXPECT_EQ(tela.dialogos.back().texto,
              "Trava de segurança contra alterações no DIÁRIO-AUDESP foi alterada até \"31/05/2022\"!");
    EXPECT_EQ(tela.dialogos.back().titulo, "SEGURANÇA AUDESP");
    // SetUp stores 2022-04-30 for entity 1, so a run of May moves the date forward by one month,
    // to its last day. The tests of refused or cancelled runs expect the 30/04/2022 of SetUp
    // instead.
    EXPECT_EQ(texto("SELECT TRAVADIARIO FROM TABEMPRESA WHERE EMPRESA = 1"), "31/05/2022");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM CADCLI WHERE TRAVA IS NULL AND TRAVADIARIO IS NULL"), 1);
    EXPECT_FALSE(tela.cronometroAtivo);
    EXPECT_TRUE(tela.botaoGerarVisivel);
    // The total of the bar for this set of ticks is 47. It depends on the documents ticked, so a
    // change to the ticks above changes it too.
    EXPECT_EQ(tela.progresso(BarraProgresso::Total).total, 1 + 9 + 2 + 34 + 1 + 1 - 1);
}

// One memo line written by the first document is enough to keep the four after it from being
// built. The run then books nothing, yet the CADASTRO row stored beforehand is gone, because the
// old row of a document is deleted before its step is built and not when the new one is booked.
TEST_F(GerarXMLTest, LinhaNoLogPulaOsDocumentosSeguintesNaoGravaDescritorENemMoveATrava)
{
    conexao().execute("INSERT INTO DESCRITOR (PK_DESCRITOR, ENTIDADE_KOVA, MES, EXERC, TIPO) VALUES (-1, 1, '05', "
                      "'2022', 'CADASTRO')");
    etapas.aoChamar("cadastros", [](TdmMensais& dm) { dm.adicionaLinhaMemo("FORNECEDOR 12 SEM CNPJ"); });
    marca({DocumentoMensal::Cadastros, DocumentoMensal::ContaContabil, DocumentoMensal::ContaCorrente,
           DocumentoMensal::Conciliacao, DocumentoMensal::Previdencia});
    mensais().GerarXML(pedido);

    EXPECT_EQ(etapas.chamadas(), std::vector<std::string>{"cadastros N"});
    EXPECT_EQ(ultimoDialogo(),
              ComErros + Deixados("CONTA-CONTABIL, CONTA-CORRENTE, CONCILIAÇÃO BANCÁRIA, INSTIT. PREVIDÊNCIA"));
    EXPECT_EQ(tela.memo(),
              (std::vector<std::string>{"FORNECEDOR 12 SEM CNPJ", PuladoPorErros("CONTA-CONTABIL"),
                                        PuladoPorErros("CONTA-CORRENTE"), PuladoPorErros("CONCILIAÇÃO BANCÁRIA"),
                                        PuladoPorErros("INSTIT. PREVIDÊNCIA")}));
    // Joins file, description and the numeric status of each row, so that a mismatch prints
    // readable text. The document that was built does not appear, since its hook only wrote to the
    // memo and set no label.
    std::vector<std::string> linhas;
    for (const LinhaArquivo& l : tela.linhas())
        linhas.push_back(l.arquivo + " | " + l.descricao + " | " + std::to_string(static_cast<int>(l.status)));
    EXPECT_EQ(linhas, (std::vector<std::string>{"CONTA-CONTABIL | Não gerado | 0", "CONTA-CORRENTE | Não gerado | 0",
                                                "CONCILIAÇÃO BANCÁRIA | Não gerado | 0",
                                                "INSTIT. PREVIDÊNCIA | Não gerado | 0"}))
        << "a row in the error state for each document left out";
    EXPECT_EQ(tela.pagina, 1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM DESCRITOR"), 0) << "the rebuilt kind was deleted and is not booked";
    EXPECT_EQ(texto("SELECT TRAVADIARIO FROM TABEMPRESA WHERE EMPRESA = 1"), "30/04/2022");
}

// Lets the booking fail halfway. CADASTRO and CONTABIL come before CONCILIA in the booking order,
// so a count of zero can only mean that their inserts were undone together with the refused one.
TEST_F(GerarXMLTest, DescritorGravadoNumaSoTransacao)
{
    // The trigger refuses just the CONCILIA kind. SET TERM changes the statement terminator while
    // the trigger is defined, because its body holds semicolons that would otherwise end the
    // statement early.
    conexao().executeScript("CREATE EXCEPTION E_TESTE_DESCRITOR 'recusado';\n"
                            "SET TERM ^ ;\n"
                            "CREATE TRIGGER TBI_TESTE_DESCRITOR FOR DESCRITOR ACTIVE BEFORE INSERT POSITION 5 AS\n"
                            "BEGIN IF (NEW.TIPO = 'CONCILIA') THEN EXCEPTION E_TESTE_DESCRITOR; END^\n"
                            "SET TERM ; ^\n");
    marca({DocumentoMensal::Cadastros, DocumentoMensal::ContaContabil, DocumentoMensal::Conciliacao});
    mensais().GerarXML(pedido);

    EXPECT_EQ(ultimoDialogo(), "Erro ao Gravar a Tabela Descritor!");
    EXPECT_EQ(tela.dialogos.back().titulo, "Erro");
    EXPECT_EQ(tela.dialogos.back().tipo, TipoDialogo::mtError);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM DESCRITOR"), 0) << "the rows written before the refused one are rolled back";
    EXPECT_EQ(texto("SELECT TRAVADIARIO FROM TABEMPRESA WHERE EMPRESA = 1"), "30/04/2022");
    EXPECT_TRUE(tela.botaoGerarVisivel);
    // The failure must also close the transaction: one left open on the shared connection would
    // carry over into the next run.
    EXPECT_FALSE(dm().Conexao.inTransaction());
}

// A query that fails inside a step does not throw into the step. It becomes a memo line and a
// warning dialog, and the step goes on to its end, which voltou records. The memo line then has
// the same effect as one written by the step itself: the next document is left out.
TEST_F(GerarXMLTest, ConsultaQueFalhaNaEtapaViraLinhaDeErroENaoInterrompeAExecucao)
{
    bool voltou = false;
    etapas.aoChamar("ContasContabeis", [&](TdmMensais& dm) {
        dm.alteraLabel("BALANCETE_2022_05.XML");
        // This valid query gives the screen a row under the current label. The failing query after
        // the second alteraLabel adds none, so the error state falls on this row and "OUTRA" never
        // shows.
        dm.sql("MovimentoMensal", "SELECT BALCO FROM CONPLA_TCE WHERE BALCO = :B", db::Params{{"B", std::string("1")}});
        dm.alteraLabel("OUTRA");
        dm.sql("Outro", "SELECT * FROM TABELA_QUE_NAO_EXISTE");
        voltou = true;
    });
    marca({DocumentoMensal::ContaContabil, DocumentoMensal::ContaCorrente});
    mensais().GerarXML(pedido);

    EXPECT_TRUE(voltou);
    ASSERT_EQ(tela.linhas().size(), 2u) << "the failing query adds no row; the current accounts left out do";
    EXPECT_EQ(tela.linhas()[0].arquivo, "BALANCETE_2022_05.XML");
    EXPECT_EQ(tela.linhas()[0].status, StatusArquivo::Erro) << "the row of the step before turns to error";
    EXPECT_EQ(tela.linhas()[1].arquivo, "CONTA-CORRENTE");
    ASSERT_EQ(tela.memo().size(), 2u);
    EXPECT_EQ(tela.memo()[1], PuladoPorErros("CONTA-CORRENTE"));
    // rfind with start position 0 can match only at the beginning, so this is a test for the
    // prefix. The prefix has 6 characters, which is why the dialog is compared with substr(6): the
    // memo line is the dialog text with "ERRO: " in front.
    EXPECT_EQ(tela.memo()[0].rfind("ERRO: ", 0), 0u);
    EXPECT_NE(tela.memo()[0].find("TABELA_QUE_NAO_EXISTE"), std::string::npos);
    ASSERT_GE(tela.dialogos.size(), 2u);
    EXPECT_EQ(tela.dialogos[0].texto, tela.memo()[0].substr(6));
    EXPECT_EQ(tela.dialogos[0].titulo, "Atenção");
    EXPECT_EQ(tela.dialogos[0].tipo, TipoDialogo::mtWarning);
    EXPECT_EQ(etapas.chamadas(), std::vector<std::string>{"ContasContabeis"})
        << "the memo line skips the next document";
    EXPECT_EQ(ultimoDialogo(), ComErros + Deixados("CONTA-CORRENTE"));
}

// In month 14 the order of the two accounting documents is reversed, so an error in the current
// accounts keeps the balance from being built. The second half depends on the first run having
// booked both kinds: CORRENTE is deleted for its rebuild and not booked again, while CONTABIL,
// never started, keeps the row of the first run.
TEST_F(GerarXMLTest, Mes14ConstroiAContaCorrenteAntesDoBalanceteEOErroDelaPulaOBalancete)
{
    mes(14);
    // SetUp registers a routine for month 05 only, so the tests of months 13 and 14 register their
    // own.
    registraRotina("14", "FINAL", 2600);
    marca({DocumentoMensal::ContaContabil, DocumentoMensal::ContaCorrente});
    mensais().GerarXML(pedido);
    EXPECT_EQ(etapas.chamadas(), (std::vector<std::string>{"contasCorrentes", "ContasContabeis"}));
    EXPECT_EQ(ultimoDialogo(), Sucesso) << "month 14 leaves the lock alone: no lock message";
    EXPECT_EQ(texto("SELECT TRAVADIARIO FROM TABEMPRESA WHERE EMPRESA = 1"), "30/04/2022");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM DESCRITOR WHERE MES = '14'"), 2);

    etapas.aoChamar("contasCorrentes", [](TdmMensais& dm) { dm.adicionaLinhaMemo("SALDO INVERTIDO"); });
    tela.limpaMemo();
    mensais().GerarXML(pedido);
    // The list holds both runs: the two calls of the first, then the single contasCorrentes of the
    // second.
    EXPECT_EQ(etapas.chamadas(), (std::vector<std::string>{"contasCorrentes", "ContasContabeis", "contasCorrentes"}));
    EXPECT_EQ(tiposDoDescritor(*this), std::vector<std::string>{"CONTABIL N 1 14 2022"})
        << "the rebuilt kind lost its row, the skipped one kept it";
}

// Cancelling in the middle of a step asks for confirmation, unlike cancelling between documents.
// After a yes, CONTINUA tells the step to stop, the documents that follow are not started, nothing
// is booked and the lock stays where it was.
TEST_F(GerarXMLTest, CancelamentoConfirmadoNumaEtapaNaoComecaOutroDocumento)
{
    etapas.aoChamar("ContasContabeis", [this](TdmMensais& dm) {
        tela.aoProcessarEventos = [this] { tela.pedeCancelamento(); };  // the user presses "Cancelar" mid-step
        dm.alteraLabel("BALANCETE");
        dm.Insere("Contas");
        // Removes the handler once the press has happened. Left in place, it would press
        // "Cancelar" again whenever events are processed later in the run.
        tela.aoProcessarEventos = nullptr;
        EXPECT_FALSE(dm.CONTINUA());
    });
    // The answer is given before the run because the question comes up inside GerarXML, where the
    // test has no other chance to reply.
    tela.responde(ResultadoModal::mrYes);
    marca({DocumentoMensal::ContaContabil, DocumentoMensal::ContaCorrente, DocumentoMensal::Conciliacao});
    mensais().GerarXML(pedido);

    EXPECT_EQ(etapas.chamadas(), std::vector<std::string>{"ContasContabeis"});
    const auto textos = dialogos();
    ASSERT_EQ(textos.size(), 2u);
    EXPECT_EQ(textos[0], "Cancelar?");
    EXPECT_EQ(tela.dialogos[0].titulo, "Atenção");
    EXPECT_EQ(textos[1], "Operação cancelada pelo usuário!");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM DESCRITOR"), 0);
    EXPECT_EQ(texto("SELECT TRAVADIARIO FROM TABEMPRESA WHERE EMPRESA = 1"), "30/04/2022");
    EXPECT_TRUE(tela.botaoGerarVisivel);
}

// The hook only installs the handler and processes no events itself, so the press is noticed when
// the run next processes them, after the step has returned. No answer is prepared because no
// question is expected: the run ends with the cancel message alone.
TEST_F(GerarXMLTest, CancelamentoEntreDocumentosNaoComecaOProximo)
{
    etapas.aoChamar("ContasContabeis", [this](TdmMensais&) {
        tela.aoProcessarEventos = [this] { tela.pedeCancelamento(); };  // pressed after the step returned
    });
    marca({DocumentoMensal::ContaContabil, DocumentoMensal::ContaCorrente});
    mensais().GerarXML(pedido);
    EXPECT_EQ(etapas.chamadas(), std::vector<std::string>{"ContasContabeis"});
    EXPECT_EQ(dialogos(), std::vector<std::string>{"Operação cancelada pelo usuário!"})
        << "no question between documents";
    EXPECT_EQ(conta("SELECT COUNT(*) FROM DESCRITOR"), 0);
}

// The check between documents also holds inside the pension group, which is a single tick but six
// documents. The press comes after the second one, so RecFundoInvest and those after it are not
// called.
TEST_F(GerarXMLTest, CancelamentoEntreDocumentosDaPrevidenciaNaoComecaOProximo)
{
    etapas.aoChamar("FundoInvestMov", [this](TdmMensais&) {
        tela.aoProcessarEventos = [this] { tela.pedeCancelamento(); };  // pressed after the document returned
    });
    marca({DocumentoMensal::Previdencia});
    mensais().GerarXML(pedido);
    EXPECT_EQ(etapas.chamadas(), (std::vector<std::string>{"FundoInvestCad 05 2022", "FundoInvestMov 05 2022"}));
    EXPECT_EQ(dialogos(), std::vector<std::string>{"Operação cancelada pelo usuário!"})
        << "no question between documents";
    EXPECT_EQ(conta("SELECT COUNT(*) FROM DESCRITOR"), 0);
}

// A refused cancel has to be forgotten. The first CONTINUA asks and gets a no; the second must
// find no request left, and CANCELA must say the same. Both documents are then built and booked,
// hence the two rows.
TEST_F(GerarXMLTest, CancelamentoRecusadoLimpaOPedidoEAExecucaoSegue)
{
    etapas.aoChamar("ContasContabeis", [this](TdmMensais& dm) {
        tela.pedeCancelamento();
        EXPECT_TRUE(dm.CONTINUA());
        EXPECT_TRUE(dm.CONTINUA()) << "no second question without a second press";
        EXPECT_FALSE(dm.CANCELA());
    });
    tela.responde(ResultadoModal::mrNo);
    marca({DocumentoMensal::ContaContabil, DocumentoMensal::ContaCorrente});
    mensais().GerarXML(pedido);
    EXPECT_EQ(etapas.chamadas(), (std::vector<std::string>{"ContasContabeis", "contasCorrentes"}));
    EXPECT_EQ(dialogos().front(), "Cancelar?");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM DESCRITOR"), 2);
}

// A locale whose decimal separator is the comma, as the suite's users have.
struct VirgulaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

// A stream takes the global locale at the moment it is constructed, so a new one is made on each
// call. With the comma locale in force 1.5 comes out as "1,5", and with the classic one as "1.5".
std::string comLocaleGlobal(double valor)
{
    std::ostringstream s;
    s << valor;
    return s.str();
}

// Installs the comma locale for the life of the object and puts the earlier one back in the
// destructor, also when an ASSERT leaves the test early; otherwise the comma would leak into the
// tests that follow. The locale object owns the facet created with new and deletes it.
class LocalePreservado {
public:
    LocalePreservado() : anterior_(std::locale::global(std::locale(std::locale::classic(), new VirgulaDecimal))) {}
    ~LocalePreservado() { std::locale::global(anterior_); }

private:
    std::locale anterior_;
};

// Inside the run numbers are formatted with a point whatever the global locale says: 1234.5 gives
// "1,234.50" and -7 gives "-7.00". Afterwards both the C++ locale and the C numeric locale must be
// as they were, first after a normal run and then after one that ends in an exception.
TEST_F(GerarXMLTest, SeparadorEhOPontoDuranteAExecucaoENadaMudaDepoisTambemNaFalha)
{
    LocalePreservado locale;
    // A null argument only asks for the current setting. The answer is copied into a string
    // because a later setlocale call may overwrite the buffer it points to. It is read after the
    // comma locale is installed, so the comparisons below measure the run alone.
    const std::string cAntes = std::setlocale(LC_NUMERIC, nullptr);
    ASSERT_EQ(comLocaleGlobal(1.5), "1,5");
    std::string formatado;
    etapas.aoChamar("ContasContabeis", [&](TdmMensais& dm) {
        formatado = dm.FormataValor("#,##0.00", Decimal::parse("1234.5")) + " " + dm.FormataValor("0.00", Decimal(-7));
    });
    marca({DocumentoMensal::ContaContabil});
    mensais().GerarXML(pedido);
    EXPECT_EQ(formatado, "1,234.50 -7.00");
    EXPECT_EQ(comLocaleGlobal(1.5), "1,5");
    EXPECT_EQ(std::setlocale(LC_NUMERIC, nullptr), cAntes);

    // An exception thrown by a step leaves GerarXML, unlike a failed query, which turns into a
    // memo line. It therefore tests the clean-up on the way out: locale, timer and button.
    etapas.aoChamar("contasCorrentes", [](TdmMensais&) { throw std::runtime_error("falha do construtor"); });
    // marca adds to the request, so CONTA-CONTABIL is still ticked from the first run and is built
    // before the step that throws.
    marca({DocumentoMensal::ContaCorrente});
    EXPECT_THROW(mensais().GerarXML(pedido), std::runtime_error);
    EXPECT_EQ(comLocaleGlobal(1.5), "1,5");
    EXPECT_EQ(std::setlocale(LC_NUMERIC, nullptr), cAntes);
    EXPECT_FALSE(tela.cronometroAtivo) << "the controls are restored after the failure";
    EXPECT_TRUE(tela.botaoGerarVisivel);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM DESCRITOR WHERE TIPO = 'CORRENTE'"), 0);
}

// With CONSIDERA_ANOANT set to 'S' the current accounts need the data of the year before, and
// CargaAnoAnterior is called in place of their step. The balance was built without error but is
// not booked either. Once a DESCRITOR row for month 14 of 2021 exists, the same request reaches
// contasCorrentes.
TEST_F(GerarXMLTest, DescritorSemLinhaDaContaCorrenteQuandoOAnoAnteriorNaoFoiCarregado)
{
    conexao().execute("UPDATE CADCLI SET CONSIDERA_ANOANT = 'S'");
    marca({DocumentoMensal::ContaContabil, DocumentoMensal::ContaCorrente});
    mensais().GerarXML(pedido);
    EXPECT_EQ(etapas.chamadas(), (std::vector<std::string>{"ContasContabeis", "CargaAnoAnterior"}));
    EXPECT_EQ(dialogos().front(),
              "Existem XMLs (Conta-Corrente) da Entidade referente ao exercício anterior que não foram carregados!");
    EXPECT_EQ(tela.memo(), std::vector<std::string>{"O arquivo CONTA-CORRENTE não foi gerado: Existem XMLs "
                                                    "(Conta-Corrente) da Entidade referente ao exercício anterior que "
                                                    "não foram carregados!"});
    EXPECT_EQ(ultimoDialogo(), ComErros + Deixados("CONTA-CORRENTE"));
    EXPECT_TRUE(tiposDoDescritor(*this).empty()) << "a run that leaves a ticked document out books nothing";

    conexao().execute("INSERT INTO DESCRITOR (PK_DESCRITOR, ENTIDADE_KOVA, MES, EXERC, TIPO) VALUES (-1, 1, '14', "
                      "'2021', 'CONTABIL')");
    mensais().GerarXML(pedido);
    EXPECT_EQ(etapas.chamadas().back(), "contasCorrentes");
}

// With ADP_TIPOBALANC 'G' the run works by CODAUDESP. Entities 1 and 3 share the code 6291 while
// entity 2 has 6292, so the run for entity 1 also deletes and books the CADASTRO of entity 3 and
// leaves entity 2 alone. CORRENTE differs: its old row is deleted for entity 1 only.
TEST_F(GerarXMLTest, ModoPorCodigoAudespApagaEGravaDescritorDasEntidadesDoCodigo)
{
    conexao().execute("UPDATE CADCLI SET ADP_TIPOBALANC = 'G'");
    conexao().execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP) VALUES (3, 'AUTARQUIA', 3, 6291)");
    conexao().execute("INSERT INTO DESCRITOR (PK_DESCRITOR, ENTIDADE_KOVA, MES, EXERC, TIPO) VALUES (-1, 3, '05', "
                      "'2022', 'CADASTRO')");
    conexao().execute("INSERT INTO DESCRITOR (PK_DESCRITOR, ENTIDADE_KOVA, MES, EXERC, TIPO, ARMAZENADO) VALUES (-1, "
                      "3, '05', '2022', 'CORRENTE', 'N')");
    std::int64_t correnteDa3 = 0;
    bool porCodigo = false;
    // Counts in the middle of the run, after the old rows are deleted and before the new ones are
    // booked. At the end of the run a row that was kept could not be told from one booked again.
    etapas.aoChamar("contasCorrentes", [&](TdmMensais& dm, const ContextoExecucao& contexto) {
        porCodigo = contexto.porCodigoAudesp;
        EXPECT_EQ(contexto.mensal.campoEntidadeAudesp, " TABEMPRESA.CODAUDESP ");
        EXPECT_EQ(contexto.mensal.codigoAudesp, std::optional<std::int64_t>{6291});
        correnteDa3 = data::inteiroDe(
            dm.Conexao().scalar("SELECT COUNT(*) FROM DESCRITOR WHERE ENTIDADE_KOVA = 3 AND TIPO = 'CORRENTE'"));
        EXPECT_EQ(data::inteiroDe(dm.Conexao().scalar("SELECT COUNT(*) FROM DESCRITOR WHERE TIPO = 'CADASTRO'")), 0);
    });
    marca({DocumentoMensal::Cadastros, DocumentoMensal::ContaCorrente});
    mensais().GerarXML(pedido);

    EXPECT_TRUE(porCodigo);
    EXPECT_EQ(correnteDa3, 1) << "CORRENTE is deleted for the chosen entity only";
    EXPECT_EQ(conta("SELECT COUNT(*) FROM DESCRITOR WHERE TIPO = 'CADASTRO'"), 2);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM DESCRITOR WHERE TIPO = 'CORRENTE'"), 2);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM DESCRITOR WHERE ENTIDADE_KOVA = 2"), 0);
}

// The resend mark holds a month number. In the first run the only mark is '4', which does not
// match May, so cadastros is called once. A supplier marked '5' brings up the question in the
// second run, and the yes adds a second call with "S" after the normal one.
TEST_F(GerarXMLTest, ReenvioPerguntadoSoQuandoUmCadastroTemAMarcaDoMes)
{
    conexao().execute("INSERT INTO VINGRUPO (VINGRUPO) VALUES ('110')");
    conexao().execute("INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, REENVIO) VALUES ('110', '000', '4')");
    marca({DocumentoMensal::Cadastros});
    mensais().GerarXML(pedido);
    EXPECT_EQ(etapas.chamadas(), std::vector<std::string>{"cadastros N"});

    conexao().execute(
        "INSERT INTO DESFOR (CODIF, NOME, REENVIO, TIPOREENVIO) VALUES (12, 'FORNECEDOR', '5', 'ALTERACAO')");
    tela.responde(ResultadoModal::mrYes);
    mensais().GerarXML(pedido);
    EXPECT_EQ(etapas.chamadas(), (std::vector<std::string>{"cadastros N", "cadastros N", "cadastros S"}));
    const auto textos = dialogos();  // one copy: both iterators into the same vector
    EXPECT_NE(std::find(textos.begin(), textos.end(),
                        "Deseja Gerar o Arquivo de Reenvio dos Cadastros Contábeis referente ao Mês de Maio?"),
              textos.end());
    EXPECT_EQ(texto("SELECT REENVIO FROM DESFOR"), "5") << "the run never clears the marks";
}

// The joint package needs the isolated balance of the other entities first. Entity 4 was closed on
// 2022-03-01, before the month, and entity 5 has its CONTABIL row, so only entity 2 is named. That
// memo line leaves out the one ticked document, no step is called, and the final message says that
// no file was generated.
TEST_F(GerarXMLTest, PacoteConjuntoListaAsEntidadesSemOBalanceteIsoladoDoMes)
{
    conexao().execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP, DATA_EXT) VALUES (4, 'EXTINTA', 2, "
                      "6294, '2022-03-01')");
    conexao().execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP) VALUES (5, 'FUNDAÇÃO', 4, 6295)");
    conexao().execute("INSERT INTO DESCRITOR (PK_DESCRITOR, ENTIDADE_KOVA, MES, EXERC, TIPO) VALUES (-1, 5, '05', "
                      "'2022', 'CONTABIL')");
    pacote(1);
    marca({DocumentoMensal::ContaContabil});
    mensais().GerarXML(pedido);
    EXPECT_EQ(tela.memo(), (std::vector<std::string>{"XML Conta-Contábil Isolado da Entidade 2-CÂMARA MUNICIPAL DE "
                                                     "TESTE não foi gerado para o Mês de Referencia",
                                                     PuladoPorErros("CONTA-CONTABIL")}));
    EXPECT_TRUE(etapas.chamadas().empty());
    EXPECT_EQ(ultimoDialogo(), NadaGeradoComErros + Deixados("CONTA-CONTABIL"));
}

// Month 13 reports an account whose balance is zero while its detail is not. Account 111110100 has
// a debit of 100 and a credit of 100, so 0.00 against a detail of 50.00 is reported. Account
// 111110200 keeps a balance of 100 and passes with its detail of 10.00. The report stands in the
// memo between two rulers, and its lines are enough to stop the booking.
TEST_F(GerarXMLTest, EncerramentoParcialApontaContaZeradaComDetalheComSaldo)
{
    mes(13);
    registraRotina("13", "FINAL", 2600);
    lanca(5, Date(2022, 3, 1), "111110100");
    conexao().execute("INSERT INTO CONDIA_TCE (SEQUENCIA, UG, IE, DATAE, BALCO, DEBIT, CREDI) VALUES (-1, 1, 10, "
                      "'2022-06-01', '111110100', 0, 100)");
    lanca(5, Date(2022, 3, 1), "111110200");  // balance 100: not reported
    for (const char* linha : {"'111110100', '50.00'", "'111110200', '10.00'"})
        conexao().execute(std::string("INSERT INTO ADP_CCR_DISPONIBILIDADE (ENTIDADE_KOVA, MES, EXERC, CONTACONTABIL, "
                                      "SALDOFINAL) VALUES (1, '13', '2022', ") +
                          linha + ")");
    marca({DocumentoMensal::ContaContabil});
    mensais().GerarXML(pedido);
    const std::string regua(126, '=');
    EXPECT_EQ(tela.memo(), (std::vector<std::string>{regua,
                                                     "CONTA CONTÁBIL 111110100 COM SALDO 0.00 POSSUI DETALHAMENTO COM "
                                                     "SALDO QUE DEVE SER ZERADA ANTES DE ENVIAR O ENCERRAMENTO 13. ",
                                                     regua}));
    EXPECT_EQ(ultimoDialogo(), ComErros);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM DESCRITOR"), 0);
}

// Uses a request built by hand, as the window would send it, and checks that the context given to
// the step comes from that request and not from the fixture's own. The second run, with the
// fixture's request, shows that parts and package do not linger from the first.
TEST_F(GerarXMLTest, PedidoDaJanelaDefineMesPacoteEntidadeTiposEPartesDaExecucao)
{
    PedidoMensal daJanela;
    daJanela.mes = 5;
    daJanela.textoMes = "Maio";
    daJanela.pacote = 1;
    daJanela.textoPacote = "BALANCETE-CONJUNTO";
    daJanela.entidade = 1;
    daJanela.documentos = {DocumentoMensal::ContaContabil};
    // Only the third part is on, at index 2; a pattern that is not uniform shows that each flag
    // reaches its own position.
    daJanela.partes = {false, false, true, false, false, false, false};
    std::vector<ContextoExecucao> vistos;
    etapas.aoChamar("ContasContabeis",
                    [&vistos](TdmMensais&, const ContextoExecucao& contexto) { vistos.push_back(contexto); });
    // Entity 2 needs its isolated balance booked, or the joint package would stop before the step,
    // as in the test of the joint package above.
    conexao().execute("INSERT INTO DESCRITOR (PK_DESCRITOR, ENTIDADE_KOVA, MES, EXERC, TIPO) VALUES (-1, 2, '05', "
                      "'2022', 'CONTABIL')");
    mensais().GerarXML(daJanela);

    ASSERT_EQ(vistos.size(), 1u);
    const ContextoExecucao& c = vistos[0];
    EXPECT_EQ(MesComDoisDigitos(c), "05");
    EXPECT_EQ(c.periodo, "Maio");
    EXPECT_EQ(c.entidade, 1);
    EXPECT_TRUE(c.conjunto);
    EXPECT_TRUE(c.mensal.isolado);
    EXPECT_EQ(c.pacote, "BALANCETE-CONJUNTO");
    EXPECT_TRUE(c.mensal.partes[2]);
    EXPECT_FALSE(c.mensal.partes[0]);
    EXPECT_EQ(c.pastaSaida, pastaXml().string() + "/") << "the folder of the client's CNPJ in AUDESP.INI";
    EXPECT_EQ(etapas.chamadas(), std::vector<std::string>{"ContasContabeis"}) << "only the requested kind";
    EXPECT_EQ(ultimoDialogo(),
              "Trava de segurança contra alterações no DIÁRIO-AUDESP foi alterada até \"31/05/2022\"!");

    marca({DocumentoMensal::ContaContabil});
    mensais().GerarXML(pedido);
    ASSERT_EQ(vistos.size(), 2u);
    EXPECT_EQ(vistos[1].mensal.partes, (std::array<bool, 7>{true, true, true, true, true, true, true}))
        << "the next request's parts, nothing of the one before";
    EXPECT_FALSE(vistos[1].conjunto);
}

}  // namespace
}  // namespace audesp::teste
