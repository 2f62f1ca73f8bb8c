/*
 * Exercises the main data module on test databases: stored packages, the archive queue,
 * signatures, recent files, account correlations and publication on the portal. The fixture builds
 * the module at the first call of dm(), so a test prepares the rows that the module reads at
 * opening before that call. Results are mostly checked through the fixture's own connection, which
 * sees what the module has committed. Dialogs are recorded instead of shown, and a test queues the
 * answer before the call that asks. One module may exist at a time, and teardown destroys it
 * before its databases.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "common/Charset.h"
#include "common/Texto.h"
#include "data/TDM.h"
#include "data/TdmBase.h"
#include "data/Valores.h"
#include "settings/ConfiguracaoSuite.h"
#include "settings/Sessao.h"
#include "support/BancoDeTeste.h"
#include "support/DialogosGravados.h"
#include "support/TdmDeTeste.h"

namespace audesp {
namespace {

namespace fs = std::filesystem;
using data::inteiroDe;
using data::textoDe;

// Binary mode keeps line ends and zero bytes exactly as given. The text is not converted, so the
// caller supplies it in the encoding that the file should have.
void escreveBytes(const fs::path& caminho, const std::string& bytes)
{
    std::ofstream saida(caminho, std::ios::binary | std::ios::trunc);
    saida << bytes;
}

// A main data module on a copy of the test database and a chart-of-accounts database of its own,
// with the session's dialogs recorded, and a session of the test's own: `sessao()` below is this
// fixture's, handed to the module, never the program's.
class TDMTest : public teste::BancoDeTeste {
protected:
    void SetUp() override
    {
        // The base fixture goes first because pastaDados() lies inside the folder it provides.
        teste::BancoDeTeste::SetUp();
        plano_ = std::make_unique<teste::BancoPlano>();
        fs::create_directories(pastaDados());
    }
    void TearDown() override
    {
        // The module goes first, since it works on both databases; the chart database follows, and
        // the base fixture cleans up last.
        dm_.reset();
        plano_.reset();
        teste::BancoDeTeste::TearDown();
    }

    Sessao& sessao() { return sessao_; }

    fs::path pastaDados() const { return pasta() / "dados"; }

    // Built on first use, so that a test can still change CADCLI or fill the chart before the
    // module reads them. Later calls return the same module, until a test resets dm_ itself.
    TDM& dm()
    {
        if (!dm_) {
            dm_ = std::make_unique<teste::TdmDeTeste>(
                teste::BancosDeTeste(parametros(), plano_->parametros(), pastaDados()), sessao());
        }
        return *dm_;
    }

    // Queues one row of the archive of sent files, as a generator does.
    void enfileira(const char* tabela, const char* chave)
    {
        // Calling this for a queue that is already open keeps its rows, so two calls of this
        // helper leave two rows waiting.
        dm().AbreArqAudesp();
        auto& fila = dm().CdsArqAudesp;
        fila.append();
        fila.field("TABELA").setText(tabela);
        fila.field("CHAVE").setText(chave);
        fila.field("USUARIO").setText("MARIA");
        // The row now waits in the dataset. It reaches the table when AUDESP4_CARREGA_ARQ runs,
        // and is lost if the queue is discarded first.
        fila.post();
    }

    // The database refuses every archive row of TABELA 'RECUSA'.
    void recusaOArquivoDaTabelaRecusa()
    {
        // SET TERM changes the statement terminator while the trigger is defined, so that the
        // semicolons inside its body do not cut it short. Refusing by table name lets a test
        // choose which queued row fails.
        conexao().executeScript("CREATE EXCEPTION E_RECUSA 'linha recusada';\n"
                                "SET TERM ^ ;\n"
                                "CREATE TRIGGER TBI_RECUSA FOR AUDESP4_ARQUIVOS ACTIVE BEFORE INSERT POSITION 10 AS\n"
                                "BEGIN IF (NEW.TABELA = 'RECUSA') THEN EXCEPTION E_RECUSA; END^\n"
                                "SET TERM ; ^\n");
    }

    // Members are destroyed in reverse order: the session is declared first because the dialog
    // recorder and the module both refer to it.
    Sessao sessao_;
    teste::InstalaDialogosGravados dialogos_{sessao_};
    std::unique_ptr<teste::BancoPlano> plano_;
    std::unique_ptr<teste::TdmDeTeste> dm_;
};

TEST_F(TDMTest, AbreLendoOClienteEDefineOExercicioDaSessao)
{
    conexao().execute("UPDATE CADCLI SET MEXER = '2013', EST = 'SP'");
    TDM& d = dm();
    EXPECT_TRUE(TDM::Existe());
    EXPECT_EQ(&TDM::DM(), &d);
    EXPECT_TRUE(d.QrCliente.active());
    EXPECT_EQ(d.QrCliente.field("MEXER").asText(), "2013");
    EXPECT_EQ(d.CADCLI().Exercicio(), "2013");
    EXPECT_EQ(sessao().AnoLayout, "2014") << "exercises up to 2014 use the 2014 layout";

    BancosTDM outro;
    outro.atual = parametros();
    // The settings are valid, so the refusal comes from the module that is still alive. Once that
    // one is destroyed, DM() throws instead of returning a reference to a dead object.
    EXPECT_THROW(TDM segundo(outro, sessao()), std::logic_error);
    dm_.reset();
    EXPECT_FALSE(TDM::Existe());
    EXPECT_THROW(TDM::DM(), std::logic_error);
}

TEST_F(TDMTest, BancoInacessivelFalhaNaCriacao)
{
    BancosTDM b;
    b.atual = parametros();
    b.atual.database = (pasta() / "NAO_EXISTE.FDB").string();
    EXPECT_THROW(TDM d(b, sessao()), db::DbError);
    // A constructor that fails must leave no instance registered, or no later module could be
    // created.
    EXPECT_FALSE(TDM::Existe());
}

TEST_F(TDMTest, CdsClienteGravaATravaNoRegistroDoCliente)
{
    TDM& d = dm();
    d.CdsCliente.open();
    d.CdsCliente.edit();
    d.CdsCliente.field("TRAVA").setDate(Date(2022, 3, 31));
    d.CdsCliente.post();
    // post() keeps the change in the dataset; applyUpdates sends it to the database, and 0 is the
    // expected count of failures. The stored value is then read through the other connection.
    EXPECT_EQ(d.CdsCliente.applyUpdates(0), 0);
    EXPECT_EQ(textoDe(conexao().scalar("SELECT TRAVA FROM CADCLI")), "31/03/2022");
}

TEST_F(TDMTest, RetornaParametroAparadoOuVazio)
{
    conexao().execute("INSERT INTO CONFIG_KOVA (PK_CONFIG_KOVA, MODULO, PARAMETRO, VALOR) "
                      "VALUES (-1, 'CONTAS', 'RPPS_G_P', ' G ')");
    EXPECT_EQ(dm().RETORNA_PARAMETRO("CONTAS", "RPPS_G_P"), "G");
    EXPECT_EQ(dm().RETORNA_PARAMETRO("CONTAS", "OUTRO"), "");
    // The parameter exists under CONTAS, so this shows that the module name takes part in the
    // search as well.
    EXPECT_EQ(dm().RETORNA_PARAMETRO("OUTRO", "RPPS_G_P"), "");
}

TEST_F(TDMTest, PacoteGravadoNoBancoVoltaIgual)
{
    db::Dataset original("BG");
    original.setFieldDefs({db::FieldDef::text("CONTA", 21), db::FieldDef::of("UG", db::FieldType::Int32),
                           db::FieldDef::decimal("SALDO", 18, 2), db::FieldDef::of("DATA", db::FieldType::Date),
                           db::FieldDef::text("TITULO", 90)});
    original.createDataSet();
    original.append();
    original.field("CONTA").setText("111110100");
    original.field("UG").setInteger(2);
    original.field("SALDO").setDecimal(Decimal::parse("-1234.56"));
    original.field("DATA").setDate(Date(2022, 12, 31));
    // The en dash does not exist in ISO-8859-1, so an equal text after loading shows that the
    // package is not limited to that character set.
    original.field("TITULO").setText("Caixa – Conciliação");
    original.post();
    original.append();
    // The other fields stay unset on purpose: the reload must bring UG back as NULL, not as zero.
    original.field("CONTA").setText("218810000");
    original.post();

    EXPECT_FALSE(dm().XML_DB_EXISTE("BG_XML_35.XML"));
    dm().SAVE_XML_DB(original, "BG_XML_35.XML");
    EXPECT_TRUE(dm().XML_DB_EXISTE("BG_XML_35.XML"));
    EXPECT_FALSE(dm().XML_DB_EXISTE("bg_xml_35.xml")) << "names are exact";

    db::Dataset lido("LIDO");
    // The target has no field definitions, so its structure has to come from the package along
    // with the rows.
    dm().LOAD_XML_DB(lido, "BG_XML_35.XML");
    ASSERT_EQ(lido.recordCount(), 2);
    lido.first();
    EXPECT_EQ(lido.field("CONTA").asText(), "111110100");
    EXPECT_EQ(lido.field("UG").asInteger(), 2);
    EXPECT_EQ(lido.field("SALDO").asDecimal(), Decimal::parse("-1234.56"));
    EXPECT_EQ(lido.field("DATA").asDate(), Date(2022, 12, 31));
    EXPECT_EQ(lido.field("TITULO").asText(), "Caixa – Conciliação");
    lido.next();
    EXPECT_TRUE(lido.field("UG").isNull());

    original.first();
    original.remove();
    dm().SAVE_XML_DB(original, "BG_XML_35.XML");
    EXPECT_EQ(inteiroDe(conexao().scalar("SELECT COUNT(*) FROM XMLFORFILES")), 1) << "a second save replaces";
    // Loading into a dataset that is already open replaces its rows: two before, one now.
    dm().LOAD_XML_DB(lido, "BG_XML_35.XML");
    EXPECT_EQ(lido.recordCount(), 1);
}

TEST_F(TDMTest, CarregarPacoteInexistenteEhUmErroClaro)
{
    db::Dataset lido;
    try {
        dm().LOAD_XML_DB(lido, "NAO_EXISTE.XML");
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "O arquivo NAO_EXISTE.XML não está gravado no banco de dados!");
    }
    // A failed load must not leave the dataset open, as a caller could take it for an empty
    // package.
    EXPECT_FALSE(lido.active());
}

TEST_F(TDMTest, CarregaArqGravaOArquivoEmCadaLinhaDaFila)
{
    const fs::path arquivo = pasta() / "LIC.xml";
    const std::string texto =
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<Licitacao>Aquisição de café</Licitacao>\n";
    // The file holds the ISO-8859-1 bytes that its header declares, while the text read back is
    // compared in UTF-8. The archive step therefore has to convert: "ç" is one byte in the file
    // and two in the expected text.
    escreveBytes(arquivo, utf8ToLatin1(texto));
    enfileira("CADLIC", "2");
    enfileira("CADLIC", "1");

    dm().AUDESP4_CARREGA_ARQ(arquivo, Date(2023, 5, 4), Time(10, 30, 15));

    EXPECT_TRUE(dialogos_->chamadas.empty()) << testing::PrintToString(dialogos_->textos());
    EXPECT_FALSE(dm().CdsArqAudesp.active()) << "the queue is closed at the end";
    EXPECT_FALSE(conexao().inTransaction());
    const db::QueryResult r = conexao().query(
        "SELECT CODIGO, TABELA, CHAVE, USUARIO, DATA, HORA, ARQUIVO FROM AUDESP4_ARQUIVOS ORDER BY CODIGO");
    ASSERT_EQ(r.rows.size(), 2u);
    // The keys were queued as 2 and then 1. Reading "21" in CODIGO order shows that the rows are
    // stored in queue order and that neither is lost nor repeated.
    EXPECT_EQ(textoDe(r.rows[0][2]) + textoDe(r.rows[1][2]), "21") << "every queued row, once";
    EXPECT_GT(inteiroDe(r.rows[0][0]), 0) << "the database gives CODIGO";
    EXPECT_NE(inteiroDe(r.rows[0][0]), inteiroDe(r.rows[1][0]));
    for (const auto& linha : r.rows) {
        EXPECT_EQ(textoDe(linha[1]), "CADLIC");
        EXPECT_EQ(textoDe(linha[3]), "MARIA");
        EXPECT_EQ(textoDe(linha[4]), "04/05/2023");
        EXPECT_EQ(textoDe(linha[5]), "10:30:15");
        EXPECT_EQ(textoDe(linha[6]), texto);
    }
}

TEST_F(TDMTest, CarregaArqComAFilaFechadaNaoFazNada)
{
    // The path does not exist, so an attempt to read it would have produced an error dialog. With
    // the queue closed, the call returns before it gets that far.
    dm().AUDESP4_CARREGA_ARQ(pasta() / "NAO_EXISTE.xml", Date(2023, 5, 4), Time(10, 0, 0));
    EXPECT_TRUE(dialogos_->chamadas.empty());
    EXPECT_EQ(inteiroDe(conexao().scalar("SELECT COUNT(*) FROM AUDESP4_ARQUIVOS")), 0);
}

TEST_F(TDMTest, FilaDescartadaNaoRecebeOArquivoSeguinte)
{
    enfileira("CADLIC", "1");
    // Without this step the CADLIC row would still be queued, and the next file would be stored
    // under its key as well.
    dm().DescartaArqAudesp();
    const fs::path arquivo = pasta() / "OUTRO.xml";
    escreveBytes(arquivo, "<Outro/>");
    enfileira("AJUSTE_AUDESP", "7");
    dm().AUDESP4_CARREGA_ARQ(arquivo, Date(2023, 5, 4), Time(10, 0, 0));
    const db::QueryResult r = conexao().query("SELECT TABELA, CHAVE FROM AUDESP4_ARQUIVOS");
    ASSERT_EQ(r.rows.size(), 1u);
    EXPECT_EQ(textoDe(r.rows[0][0]), "AJUSTE_AUDESP");
}

TEST_F(TDMTest, CarregaArqComAFilaVaziaNaoLeOArquivo)
{
    dm().AbreArqAudesp();
    // An open queue without rows also skips the file, but unlike the closed one it has to be
    // closed on the way out.
    dm().AUDESP4_CARREGA_ARQ(pasta() / "NAO_EXISTE.xml", Date(2023, 5, 4), Time(10, 0, 0));
    EXPECT_TRUE(dialogos_->chamadas.empty());
    EXPECT_FALSE(dm().CdsArqAudesp.active());
}

TEST_F(TDMTest, CarregaArqDesfazTudoQuandoUmaLinhaERecusada)
{
    recusaOArquivoDaTabelaRecusa();
    const fs::path arquivo = pasta() / "AJUSTE.xml";
    escreveBytes(arquivo, "<Ajuste/>");
    // The order matters: the first row is accepted and the second refused, so an empty table
    // proves that the accepted one was undone.
    enfileira("AJUSTE_AUDESP", "1");
    enfileira("RECUSA", "2");

    dm().AUDESP4_CARREGA_ARQ(arquivo, Date(2023, 5, 4), Time(10, 0, 0));

    EXPECT_EQ(inteiroDe(conexao().scalar("SELECT COUNT(*) FROM AUDESP4_ARQUIVOS")), 0)
        << "the row applied before the refused one is rolled back";
    EXPECT_FALSE(conexao().inTransaction());
    EXPECT_FALSE(dm().CdsArqAudesp.active());
    ASSERT_EQ(dialogos_->chamadas.size(), 1u) << "a refused archive is not reported as success";
    // rfind with position 0 tests for a prefix. What follows the carriage return is the error's
    // own text, which this test leaves open.
    EXPECT_EQ(dialogos_->chamadas[0].texto.rfind("Erro ao Gravar Log dos Arquivos !!!\r", 0), 0u);
}

// The archive joined the transaction the caller held in TransacaoGlobal and then ended it: a stored
// queue committed the caller's work, a refused one rolled it back.
TEST_F(TDMTest, CarregaArqTerminavaATransacaoDoChamador)
{
    recusaOArquivoDaTabelaRecusa();
    const fs::path arquivo = pasta() / "AJUSTE.xml";
    escreveBytes(arquivo, "<Ajuste/>");
    // The two passes cover a queue that is stored and one that is refused; both must leave the
    // caller's transaction open with its change intact.
    for (const char* tabela : {"AJUSTE_AUDESP", "RECUSA"}) {
        SCOPED_TRACE(tabela);
        dm().TransacaoGlobal.Inicia(dm().Conexao);
        dm().Conexao.execute("UPDATE CADCLI SET EST = 'RJ'");
        enfileira(tabela, "1");

        dm().AUDESP4_CARREGA_ARQ(arquivo, Date(2023, 5, 4), Time(10, 0, 0));

        ASSERT_TRUE(dm().TransacaoGlobal.Ativa()) << "the caller's transaction is the caller's to end";
        // This read uses the module's connection, which sees its own uncommitted RJ. After the
        // rollback the fixture's connection must find SP.
        EXPECT_EQ(textoDe(dm().Conexao.scalar("SELECT EST FROM CADCLI")), "RJ") << "the caller's work is kept";
        dm().TransacaoGlobal.Rollback();
        EXPECT_EQ(textoDe(conexao().scalar("SELECT EST FROM CADCLI")), "SP");
        // After the accepted queue, the missing row shows that the archive was written inside the
        // caller's transaction: undoing the caller's work undoes the archive too.
        EXPECT_EQ(inteiroDe(conexao().scalar("SELECT COUNT(*) FROM AUDESP4_ARQUIVOS")), 0);
    }
    EXPECT_EQ(dialogos_->textos().size(), 1u) << "only the refused queue is told";
}

TEST_F(TDMTest, CarregaArqComArquivoIlegivelMostraOErroEFechaAFila)
{
    enfileira("CADLIC", "1");
    const fs::path ausente = pasta() / "NAO_EXISTE.xml";
    // The failure is told in a dialog and does not leave the method, so a caller that has to know
    // the outcome cannot learn it from an exception.
    EXPECT_NO_THROW(dm().AUDESP4_CARREGA_ARQ(ausente, Date(2023, 5, 4), Time(10, 0, 0)));
    ASSERT_EQ(dialogos_->chamadas.size(), 1u);
    EXPECT_EQ(dialogos_->chamadas[0].texto,
              "Erro ao Gravar Log dos Arquivos !!!\rNão foi possível ler o arquivo " + ausente.string());
    EXPECT_FALSE(dm().CdsArqAudesp.active());
    EXPECT_EQ(inteiroDe(conexao().scalar("SELECT COUNT(*) FROM AUDESP4_ARQUIVOS")), 0);

    enfileira("CADLIC", "3");
    EXPECT_EQ(dm().CdsArqAudesp.recordCount(), 1) << "the next queue starts empty";
}

TEST_F(TDMTest, VerificaAssinaturaSemDefinicaoPergunta)
{
    dialogos_->responde(ResultadoModal::mrYes);
    // The result says whether the caller may go on, so it runs against the answer: Yes stops the
    // report to open the definition, and No continues.
    EXPECT_FALSE(dm().VerificaAssinatura(1)) << "Yes: the caller opens the definition";
    ASSERT_EQ(dialogos_->chamadas.size(), 1u);
    EXPECT_EQ(dialogos_->chamadas[0].chamada, teste::DialogosGravados::Chamada::Pergunta);
    EXPECT_TRUE(dm().XML_DB_EXISTE("ASSINATURA_RELATORIO.XML")) << "created empty when missing";

    dialogos_->responde(ResultadoModal::mrNo);
    EXPECT_TRUE(dm().VerificaAssinatura(1)) << "No: go on without signatures";
}

TEST_F(TDMTest, VerificaAssinaturaComDefinicaoDaEntidade)
{
    db::Dataset defs;
    // Taking the fields from this function keeps the hand-made package in the structure that the
    // module expects to load.
    DefineCamposAssinatura(defs);
    defs.createDataSet();
    defs.append();
    defs.field("ENTIDADE").setInteger(2);
    defs.field("FAZ_CENTRO").setBoolean(true);
    defs.post();
    dm().SAVE_XML_DB(defs, "ASSINATURA_RELATORIO.XML");

    EXPECT_TRUE(dm().VerificaAssinatura(2));
    EXPECT_TRUE(dialogos_->chamadas.empty());
    // The module's own dataset is left holding the definition, where the caller can read it after
    // a true result.
    EXPECT_EQ(dm().CdsAssinatura.recordCount(), 1);
    EXPECT_TRUE(dm().CdsAssinatura.field("FAZ_CENTRO").asBoolean());

    dialogos_->responde(ResultadoModal::mrNo);
    // The package now exists but has a row for entity 2 alone, so entity 1 is asked about just as
    // if there were no package.
    EXPECT_TRUE(dm().VerificaAssinatura(1));
    EXPECT_EQ(dialogos_->chamadas.size(), 1u) << "another entity has no definition";
}

TEST_F(TDMTest, RecentesGuardaCadaArquivoUmaVezOMaisNovoPorUltimo)
{
    // Called for its effect: building the module installs the RegistraArquivoRecente hook in the
    // session, which the test calls below.
    dm();
    const fs::path recentes = pastaDados() / "ARQAUDESPRECENTE.XML";
    EXPECT_FALSE(fs::exists(recentes));
    sessao().RegistraArquivoRecente("/saida/A.xml");
    ASSERT_TRUE(fs::exists(recentes)) << "the session's hook records through the data module";
    dm().XML_RECENTES("/saida/B.xml");
    // A is recorded again after B, so its old entry must go and the new one must close the list:
    // A, B, A ends as B, A.
    dm().XML_RECENTES("/saida/A.xml");

    db::Dataset lista;
    lista.loadFromFile(recentes);
    ASSERT_EQ(lista.recordCount(), 2);
    lista.first();
    EXPECT_EQ(lista.field("ARQUIVO").asText(), "/saida/B.xml");
    const DateTime antes = lista.field("DATAHORA").asDateTime();
    lista.next();
    EXPECT_EQ(lista.field("ARQUIVO").asText(), "/saida/A.xml");
    // Not strictly greater, because both entries can fall within the same tick of the clock.
    EXPECT_GE(lista.field("DATAHORA").asDateTime(), antes);

    dm_.reset();
    // The hook works through the module, so leaving it in the session would let a later call reach
    // a destroyed object.
    EXPECT_FALSE(static_cast<bool>(sessao().RegistraArquivoRecente)) << "the hook goes with the module";
}

TEST_F(TDMTest, RecentesNaoApagaUmArquivoDanificado)
{
    dm();
    const fs::path recentes = pastaDados() / "ARQAUDESPRECENTE.XML";
    escreveBytes(recentes, "isto não é um pacote");
    // The list is read before it is rewritten, so a file that cannot be loaded stops the call with
    // its bytes untouched.
    EXPECT_ANY_THROW(dm().XML_RECENTES("/saida/A.xml"));
    std::ifstream entrada(recentes, std::ios::binary);
    // The parentheses around the first iterator stop the line from being parsed as a function
    // declaration.
    std::string conteudo((std::istreambuf_iterator<char>(entrada)), std::istreambuf_iterator<char>());
    EXPECT_EQ(conteudo, "isto não é um pacote");
}

TEST_F(TDMTest, VersaoELogDoPlanoPelaSessao)
{
    EXPECT_FALSE(dm().VerificaVersao());
    // The chart log takes its user from KOVA_Login, whereas the portal tests below set
    // KOVA_Usuario; the two are separate session fields.
    sessao().KOVA_Login = "ANA";
    dm().GravaLogPcasp("02", "XML_CONTABIL");
    const db::QueryResult r = conexao().query("SELECT REF, TIPO_LANC, VRS_EVENTO, VRS_EXE, USUARIO FROM PCASP_LOG");
    ASSERT_EQ(r.rows.size(), 1u);
    EXPECT_EQ(textoDe(r.rows[0][0]), "02");
    EXPECT_EQ(inteiroDe(r.rows[0][2]), 2469);
    EXPECT_EQ(textoDe(r.rows[0][3]), RetornaVersao());
    EXPECT_EQ(textoDe(r.rows[0][4]), "ANA");
}

TEST_F(TDMTest, CorrelacaoDeContasDoEstadoEAno)
{
    auto& p = plano_->conexao();
    p.execute("INSERT INTO CORRELACAO (UF, ANO, CONTAANTERIOR, CONTAATUAL, INVERTE_ORIGEM) "
              "VALUES ('SP', '2013', '111110100', '111111100', 'S')");
    p.execute("INSERT INTO CORRELACAO (UF, ANO, CONTAANTERIOR, CONTAATUAL, INVERTE_ORIGEM) "
              "VALUES ('SP', '2013', '211110100', '211111100', NULL)");
    p.execute("INSERT INTO CORRELACAO (UF, ANO, CONTAANTERIOR, CONTAATUAL, INVERTE_ORIGEM) "
              "VALUES ('SP', '2014', '111110100', '999999999', 'N')");
    TDM& d = dm();
    EXPECT_EQ(d.RetornaInverteOrigem("111110100", "SP", "2013", "N"), "S");
    // The stored flag is NULL here and counts as "N".
    EXPECT_EQ(d.RetornaInverteOrigem("211110100", "SP", "2013", "N"), "N");
    // Empty text is kept for an account missing from a correlation that has rows. A blank account,
    // a final argument of "S" and a state without rows all give "N" instead.
    EXPECT_EQ(d.RetornaInverteOrigem("311110100", "SP", "2013", "N"), "") << "not in the correlation";
    EXPECT_EQ(d.RetornaInverteOrigem("  ", "SP", "2013", "N"), "N");
    EXPECT_EQ(d.RetornaInverteOrigem("111110100", "SP", "2013", "S"), "N");
    EXPECT_EQ(d.RetornaInverteOrigem("111110100", "MG", "2013", "N"), "N") << "a correlation without rows";

    EXPECT_EQ(d.RetornaContaCorrelacao("111110100", "SP", "2013", "N"), "111111100");
    EXPECT_EQ(d.RetornaContaCorrelacao("111110100", "SP", "2014", "N"), "999999999")
        << "another year opens its own correlation";
    // An account without a counterpart gives this marker, spelled as it stands, for 2013, but
    // comes back unchanged for 2014. A caller therefore has to treat the marker as a possible
    // result.
    EXPECT_EQ(d.RetornaContaCorrelacao("311110100", "SP", "2013", "N"), "NAO_ECONTRADO");
    EXPECT_EQ(d.RetornaContaCorrelacao("311110100", "SP", "2014", "N"), "311110100");
    // With "S" as the final argument the account comes back as given, although the table holds
    // 111111100 for it.
    EXPECT_EQ(d.RetornaContaCorrelacao("111110100", "SP", "2013", "S"), "111110100");
    EXPECT_EQ(d.RetornaContaCorrelacao("1' OR '1'='1", "S'", "2014", "N"), "1' OR '1'='1")
        << "state and year are bound values";
}

TEST_F(TDMTest, CdsEntidadeTrazAsEntidadesComMovimentoEmOrdem)
{
    auto& c = conexao();
    // Inserted with 4 first, so that finding entity 1 at the start of the list shows a sort and
    // not the order of insertion.
    for (int e : {4, 1, 2, 3})
        c.execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP) VALUES (:E, 'X', :C)",
                  db::Params{{"E", std::int64_t{e}}, {"C", std::int64_t{100 + e}}});
    c.execute("INSERT INTO DESCON (CONTA, EMPRESA) VALUES ('1', 4)");
    // Entity 1 has activity in two tables and must still appear once, which the count of two below
    // confirms.
    c.execute("INSERT INTO PPA_ACOES (CODACAO, EMPRESA) VALUES (1, 1)");
    c.execute("INSERT INTO DESORC (FICHA, EMPRESA) VALUES (1, 1)");

    TDM& d = dm();
    d.CdsEntidade.open();
    ASSERT_EQ(d.CdsEntidade.recordCount(), 2) << "entities 2 and 3 have no activity";
    d.CdsEntidade.first();
    EXPECT_EQ(d.CdsEntidade.field("EMPRESA").asInteger(), 1);
    ASSERT_TRUE(d.CdsEntidade.locate("EMPRESA", db::Value{std::int64_t{4}}));
    EXPECT_EQ(d.CdsEntidade.field("CODAUDESP").asInteger(), 104);

    d.CdsEntidade.edit();
    d.CdsEntidade.field("CODAUDESP").setInteger(6294);
    d.CdsEntidade.post();
    EXPECT_EQ(d.CdsEntidade.applyUpdates(0), 0);
    // The list depends on activity in other tables, yet an edit must reach TABEMPRESA itself, in
    // the row of entity 4.
    EXPECT_EQ(inteiroDe(c.scalar("SELECT CODAUDESP FROM TABEMPRESA WHERE EMPRESA = 4")), 6294);
}

TEST_F(TDMTest, CorrelacaoDeReceitaDoExercicioComCacheRecarregavel)
{
    conexao().execute("UPDATE CADCLI SET EST = 'SP', MEXER = '2022'");
    auto& p = plano_->conexao();
    p.execute("INSERT INTO CORRELACAO_RECEITA (UF, ANO, CODRE_ANT, CODRE_ATUAL) VALUES ('SP', '2022', '11125001', "
              "'1112500100')");
    // This row and the next have the right code but the wrong year or state. Their texts would
    // show up in a result if either condition were missing.
    p.execute("INSERT INTO CORRELACAO_RECEITA (UF, ANO, CODRE_ANT, CODRE_ATUAL) VALUES ('SP', '2021', '17180101', 'ANO "
              "ERRADO')");
    p.execute("INSERT INTO CORRELACAO_RECEITA (UF, ANO, CODRE_ANT, CODRE_ATUAL) VALUES ('MG', '2022', '17180101', 'UF "
              "ERRADA')");
    TDM& d = dm();
    // The first flag asks for a reload and the second for a fallback. Dots are removed before the
    // search, so 1.1.1.2.50.01 is looked up as 11125001.
    EXPECT_EQ(d.Retorna_codre_correlacao("1.1.1.2.50.01", true, false), "1112500100") << "the digits are looked up";
    EXPECT_FALSE(d.ConexaoPCASP.isOpen()) << "the chart connection is closed after the load";
    EXPECT_EQ(d.Retorna_codre_correlacao("1718.01.01", false, false), "");
    // With the fallback on, a code that is not found comes back as its digits, not as it was
    // typed; with it off the result is empty.
    EXPECT_EQ(d.Retorna_codre_correlacao("1718.01.01", false, true), "17180101");

    p.execute("INSERT INTO CORRELACAO_RECEITA (UF, ANO, CODRE_ANT, CODRE_ATUAL) VALUES ('SP', '2022', '17180101', "
              "'1718010100')");
    EXPECT_EQ(d.Retorna_codre_correlacao("17180101", false, true), "17180101") << "the cache is kept";
    EXPECT_EQ(d.Retorna_codre_correlacao("17180101", true, true), "1718010100") << "reloaded on request";

    // The callback replaces the client's state. The call needs the reload flag, because the cache
    // still holds the rows loaded for SP.
    d.UFReceita = [] { return std::string("MG"); };
    EXPECT_EQ(d.Retorna_codre_correlacao("17180101", true, false), "UF ERRADA") << "the revenue state of the rules";
}

// Adds nothing of its own, so what the test observes is the behaviour of TdmBase.
class TdmTeste : public TdmBase {
public:
    using TdmBase::TdmBase;
};

TEST_F(TDMTest, TdmBaseTrabalhaNaConexaoPrincipalComSuaTransacao)
{
    {
        TdmTeste modulo(dm());
        modulo.TD.Inicia(modulo.Conexao());
        modulo.sqlAtualiza.setCommandText("UPDATE CADCLI SET CLNT1 = :NOME");
        modulo.sqlAtualiza.params().set("NOME", std::string("NAO FICA"));
        EXPECT_EQ(modulo.sqlAtualiza.ExecSQL(), 1);
        // Written while the module's transaction is open, this entry must outlive the rollback
        // that ends the block.
        modulo.Log().GravaLog("ANA", "UPDATE CADCLI", TAcao::acSQL);
        EXPECT_TRUE(modulo.TD.Ativa());
        // Destroyed with the transaction open: it is rolled back.
    }
    EXPECT_FALSE(conexao().inTransaction());
    EXPECT_EQ(textoDe(conexao().scalar("SELECT CLNT1 FROM CADCLI")), "");
    EXPECT_EQ(inteiroDe(conexao().scalar("SELECT COUNT(*) FROM LOG_DB")), 1) << "the log has its own connection";

    // The same steps with a Commit: the value now remains, which shows that the empty CLNT1 above
    // came from the rollback and not from an update that never worked.
    TdmTeste modulo(dm());
    modulo.TD.Inicia(modulo.Conexao());
    modulo.sqlAtualiza.setCommandText("UPDATE CADCLI SET CLNT1 = 'FICA'");
    modulo.sqlAtualiza.ExecSQL();
    modulo.TD.Commit();
    EXPECT_FALSE(modulo.TD.Ativa());
    EXPECT_EQ(textoDe(conexao().scalar("SELECT CLNT1 FROM CADCLI")), "FICA");
}

TEST(TSQLQuerySemConexao, ExecutarSemConexaoEhErroDeUso)
{
    TSQLQuery q("q");
    q.setCommandText("DELETE FROM CADCLI");
    try {
        q.ExecSQL();
        FAIL();
    } catch (const db::DbError& e) {
        // The category separates a query used without a connection from an error reported by the
        // server, so no database is needed here.
        EXPECT_EQ(e.category(), db::DbError::Category::Usage);
    }
}

TEST(BancosDaConfiguracao, LeOsBancosDoKovaIni)
{
    const fs::path pasta = teste::TestDatabase::newTempFolder("audesp-kova");
    escreveBytes(pasta / "KOVA.INI",
                 "[KOVA]\r\nANO=2022\r\nUSUARIO=SYSDBA\r\nSERVIDOR=\r\n[CAMINHOS]\r\nD=" + (pasta / "dados/").string() +
                     "\r\nBANCO2022=/b/KOVA2022.FDB\r\nBANCO2021=/b/KOVA2021.FDB\r\nPCASP=/b/TCE_PCASP.FDB\r\nTCE=/b/"
                     "TCE.FDB\r\n");
    const ConfiguracaoSuite suite(pasta / "KOVA.INI");
    // The year picks the keys: 2022 reads BANCO2022 as the current database and BANCO2021 as the
    // previous one.
    const BancosTDM b = BancosTDM::DaConfiguracao(suite, 2022);
    EXPECT_EQ(b.atual.database, "/b/KOVA2022.FDB");
    EXPECT_EQ(b.anterior.database, "/b/KOVA2021.FDB");
    EXPECT_EQ(b.pcasp.database, "/b/TCE_PCASP.FDB");
    EXPECT_EQ(b.tce.database, "/b/TCE.FDB");
    EXPECT_EQ(b.atual.user, "SYSDBA");
    EXPECT_EQ(b.pastaDados, pasta / "dados/");

    try {
        BancosTDM::DaConfiguracao(suite, 2023);
        FAIL();
    } catch (const std::runtime_error& e) {
        // For 2023 the previous year's key does exist, so the error must name the key of the
        // current database, which is the one missing.
        EXPECT_NE(std::string(e.what()).find("BANCO2023"), std::string::npos) << e.what();
    }
    fs::remove_all(pasta);
}

}  // namespace
}  // namespace audesp

namespace audesp {
namespace {

TEST(TestaConexao, AbreOBancoDaPastaDoCodigo)
{
    teste::BancoDeTesteAvulso banco;
    const std::filesystem::path pasta = banco.pasta();
    const std::string nome = banco.arquivo().filename().string();
    // The paths end in a slash and the file name is passed separately, so the code DA supplies the
    // folder and the call supplies the file.
    escreveBytes(pasta / "KOVA.INI",
                 "[KOVA]\r\nUSUARIO=SYSDBA\r\n[CAMINHOS]\r\nDA=" + banco.arquivo().parent_path().string() +
                     "/\r\nBA=" + (pasta / "vazia").string() + "/\r\n");
    const ConfiguracaoSuite suite(pasta / "KOVA.INI");
    EXPECT_TRUE(TestaConexao(suite, nome, "DA"));
    // A missing file, a folder without the file and an unknown path code all give false; none of
    // them reaches the caller as an exception.
    EXPECT_FALSE(TestaConexao(suite, "NAO_EXISTE.FDB", "DA"));
    EXPECT_FALSE(TestaConexao(suite, nome, "BA")) << "another folder";
    EXPECT_FALSE(TestaConexao(suite, nome, "XX")) << "a path code that is not configured";
}

}  // namespace
}  // namespace audesp

namespace audesp {
namespace {

class PortalTest : public TDMTest {
protected:
    void TearDown() override
    {
        // The user is put back before the base teardown, while the session and the module are
        // still in place.
        sessao().KOVA_Usuario = usuarioAntes_;
        TDMTest::TearDown();
    }
    // This initializer runs after the base part is constructed, so sessao() is already usable
    // here.
    std::string usuarioAntes_ = sessao().KOVA_Usuario;
    std::vector<std::vector<db::Value>> publicados()
    {
        // The tests address the columns by position, from 0 for ENTIDADE to 8 for USUARIO, so the
        // order of this list must not change.
        return conexao()
            .query("SELECT ENTIDADE, GRUPO, SIGLA, SUBGRUPO, TITULO, PERIODO, NOMEARQUIVO, ARQUIVO, USUARIO "
                   "FROM PORTAL_ARQUIVOS ORDER BY CODIGO")
            .rows;
    }
};

TEST_F(PortalTest, RelatorioPublicadoGuardaOPdfComSuaIdentificacao)
{
    sessao().KOVA_Usuario = "MARIA";
    dialogos_->responde(ResultadoModal::mrYes);
    // The explicit length is needed because the text contains a zero byte. Without it the string
    // would end after the line break, at 9 of its 15 bytes.
    const std::string pdf = std::string("%PDF-1.4\n\x00\xFF fim", 15);
    fs::path gerado;
    EXPECT_TRUE(dm().SALVA_WEB(7, "BAL_VERIFIC", "RELPRESTACAO", "AUDESP-BALANCETE CONTA CONTABIL ISOLADO", "03-MARÇO",
                               [&](const fs::path& arquivo) {
                                   // The module chooses the path and hands it to the callback;
                                   // keeping a copy lets the test check later that the file is
                                   // gone.
                                   gerado = arquivo;
                                   escreveBytes(arquivo, pdf);
                               }));
    const auto linhas = publicados();
    ASSERT_EQ(linhas.size(), 1u);
    EXPECT_EQ(inteiroDe(linhas[0][0]), 7);
    // A report published for an entity fills ENTIDADE and leaves GRUPO null; an annex filed with
    // SALVA_WEB_TCE does the reverse.
    EXPECT_TRUE(db::isNull(linhas[0][1]));
    EXPECT_EQ(textoDe(linhas[0][2]), "BAL_VERIFIC");
    EXPECT_EQ(textoDe(linhas[0][3]), "RELPRESTACAO");
    EXPECT_EQ(textoDe(linhas[0][5]), "03-MARÇO");
    EXPECT_EQ(std::get<db::Bytes>(linhas[0][7]).data, pdf) << "the PDF is stored byte for byte";
    EXPECT_EQ(textoDe(linhas[0][8]), "MARIA");
    EXPECT_FALSE(fs::exists(gerado)) << "the temporary PDF is removed";
}

TEST_F(PortalTest, SemConfirmacaoNadaEhImpressoNemGravado)
{
    dialogos_->responde(ResultadoModal::mrNo);
    bool imprimiu = false;
    EXPECT_FALSE(dm().SALVA_WEB(std::nullopt, "BAL_VERIFIC_CONJ", "RELPRESTACAO", "T", "01-JANEIRO",
                                [&](const fs::path&) { imprimiu = true; }));
    // The question comes before the callback, so refusing it also saves the work of printing.
    EXPECT_FALSE(imprimiu);
    EXPECT_TRUE(publicados().empty());
}

TEST_F(PortalTest, FalhaDaImpressaoViraMensagemENaoGravaNada)
{
    dialogos_->responde(ResultadoModal::mrYes);
    EXPECT_FALSE(dm().SALVA_WEB(1, "BAL_VERIFIC", "RELPRESTACAO", "T", "01-JANEIRO",
                                [](const fs::path&) { throw std::runtime_error("impressora indisponível"); }));
    // The first record is the confirmation question and the second the error message. The
    // exception from the callback ends there and the call returns false.
    ASSERT_EQ(dialogos_->chamadas.size(), 2u);
    EXPECT_EQ(dialogos_->chamadas[1].texto,
              "Erro ao publicar o relatório no Portal da Transparência !!!\rimpressora indisponível");
    EXPECT_TRUE(publicados().empty());
}

TEST_F(PortalTest, AnexoExportadoEhArquivadoNoGrupoDoTribunal)
{
    dialogos_->responde(ResultadoModal::mrYes);
    const fs::path anexo = pasta() / "TCEPI_ANX16_03.PDF";
    escreveBytes(anexo, "%PDF anexo");
    EXPECT_TRUE(
        dm().SALVA_WEB_TCE("RELPRESTACAO", "ANX16", "TCE - Anexo 16 - Demonstrativo Analítico", "03 - MARÇO", anexo));
    const auto linhas = publicados();
    ASSERT_EQ(linhas.size(), 1u);
    EXPECT_TRUE(db::isNull(linhas[0][0]));
    EXPECT_EQ(textoDe(linhas[0][1]), "RELPRESTACAO");
    // The stored name is the file name without its folder.
    EXPECT_EQ(textoDe(linhas[0][6]), "TCEPI_ANX16_03.PDF");
    EXPECT_TRUE(fs::exists(anexo)) << "the exported file stays where it was";

    dialogos_->responde(ResultadoModal::mrYes);
    // The answer was Yes, so the false result comes from the missing file, and the count shows
    // that the earlier record stays alone.
    EXPECT_FALSE(dm().SALVA_WEB_TCE("RELPRESTACAO", "ANX16", "T", "P", pasta() / "nao_existe.pdf"));
    EXPECT_EQ(publicados().size(), 1u);
}

}  // namespace
}  // namespace audesp
