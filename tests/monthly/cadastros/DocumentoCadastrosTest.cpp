// The registrations document as a whole: its header, the order of its kinds, its modes and file
// names, cancellation and failures.

#include "CadastrosTeste.h"

#include <fstream>

#include "dbclient/Dataset.h"
#include "monthly/cadastros/CadastrosContabeis.h"
#include "support/Arquivos.h"
#include "xml/ValidadorXsd.h"

namespace audesp::teste {
namespace {

using DocumentoCadastrosTest = CadastrosTeste;

// Flattens each list row to "description count status" so that one comparison covers the whole
// list. The status appears as its enum number, so reordering StatusArquivo changes the expected
// strings.
std::vector<std::string> linhasDaLista(const TelaGravada& tela)
{
    std::vector<std::string> linhas;
    for (const auto& l : tela.linhas())
        linhas.push_back(l.descricao + " " + l.registros + " " + std::to_string(static_cast<int>(l.status)));
    return linhas;
}

// The stream is a temporary, closed at the end of the statement, so the text is on disk before the
// caller goes on. A file that cannot be opened raises no error here.
void criaArquivo(const std::filesystem::path& caminho) { std::ofstream(caminho) << "antigo"; }

TEST_F(DocumentoCadastrosTest, DescritorSemMesEOsNoveTiposNaOrdem)
{
    cadastraUmDeCada();
    apurado.carregaXml = true;  // supplier 502, of type 05, becomes a generic registration
    gera();
    const auto doc = le();

    const xmlNode* raiz = doc->raiz();
    ASSERT_NE(raiz, nullptr);
    EXPECT_EQ(LeituraXml::nome(raiz), "CadastrosContabeis");
    EXPECT_EQ(LeituraXml::namespaceDe(raiz), "http://www.tce.sp.gov.br/audesp/xml/cadastroscontabeis");
    EXPECT_EQ(LeituraXml::atributo(raiz, "schemaLocation"),
              "http://www.tce.sp.gov.br/audesp/xml/cadastroscontabeis ../cadcontabeis/"
              "AUDESP_CADASTROSCONTABEIS_2022_A.XSD");
    // The exact list also proves that the header carries no month element.
    EXPECT_EQ(LeituraXml::nomesDosFilhos(doc->caminho("Descritor")),
              (std::vector<std::string>{"gen:AnoExercicio", "gen:TipoDocumento", "gen:Entidade", "gen:Municipio",
                                        "gen:DataCriacaoXML"}));
    EXPECT_EQ(doc->texto("Descritor/gen:AnoExercicio"), "2022");
    EXPECT_EQ(doc->texto("Descritor/gen:TipoDocumento"), "CADASTROS-CONTABEIS");
    EXPECT_EQ(doc->texto("Descritor/gen:Entidade"), "6291");
    EXPECT_EQ(doc->texto("Descritor/gen:Municipio"), "6291");
    EXPECT_EQ(doc->texto("Descritor/gen:DataCriacaoXML"), "2022-06-10");
    // One child for each of the nine kinds, in the order they are written. The order of
    // processing, checked through the list rows below, is different.
    EXPECT_EQ(LeituraXml::nomesDosFilhos(doc->caminho("ListaCadastros")),
              (std::vector<std::string>{"CodigoAplicacao", "DomicilioBancario", "CredorFornecedorDevedor",
                                        "InscricaoGenerica", "HistoricoEmpenho", "ConvenioInicial",
                                        "TermosAditivosConvenio", "ContratoInicial", "TermosAditivosContrato"}))
        << "the order of the document's declaration";
    for (xmlNode* item : LeituraXml::filhos(doc->caminho("ListaCadastros")))
        EXPECT_EQ(em(item, "OperacaoCadastro"), "INCLUSAO") << LeituraXml::nome(item);

    // There is no row for InscricaoGenerica: supplier 502 is counted with the suppliers, hence
    // "CredorFornecedorDevedor 2" for one element of each kind. Here ContratoInicial comes before
    // TermosAditivosConvenio, while in the document it comes after.
    EXPECT_EQ(
        linhasDaLista(tela),
        (std::vector<std::string>{"Descritor 1 1", "CodigoAplicacao 1 1", "DomicilioBancario 1 1",
                                  "CredorFornecedorDevedor 2 1", "HistoricoEmpenho 1 1", "ConvenioInicial 1 1",
                                  "ContratoInicial 1 1", "TermosAditivosConvenio 1 1", "TermosAditivosContrato 1 1"}));
    for (const auto& l : tela.linhas()) EXPECT_EQ(l.arquivo, arquivo().filename().string());
    EXPECT_EQ(tela.memo(), std::vector<std::string>{});
    EXPECT_EQ(arquivo().filename(), "BALANCETE-ISOLADO_2022_05_Maio_Cadastros-Contabeis_A.XML");
}

TEST_F(DocumentoCadastrosTest, DocumentoDeReenvioLeAsMarcasDoMesETemONomeProprio)
{
    insere("VINCODIGO", {{"VINGRUPO", std::string("220")},
                         {"VINCODIGO", std::string("002")},
                         {"VINCODIGONOME", std::string("TRANSPORTE ESCOLAR")},
                         {"DETALHA_AUDESP", std::string("0002")},
                         {"REENVIO", std::string("5")},
                         {"TIPOREENVIO", std::string("ALTERACAO")}});
    // Marked for month 4, so the run for May must leave it out; without this row the test could
    // not tell a filter by month from one that takes any mark.
    insere("VINCODIGO", {{"VINGRUPO", std::string("220")},
                         {"VINCODIGO", std::string("003")},
                         {"VINCODIGONOME", std::string("MERENDA ESCOLAR")},
                         {"DETALHA_AUDESP", std::string("0003")},
                         {"REENVIO", std::string("4")},
                         {"TIPOREENVIO", std::string("INCLUSAO")}});
    // Both modes run on the same data, the normal one first, so the later checks can show that
    // neither file replaces the other.
    gera(false);
    gera(true);

    EXPECT_EQ(arquivo(true).filename(), "BALANCETE-ISOLADO_Reenvio_2022_05_Maio_Cadastros-Contabeis_A.XML");
    ASSERT_TRUE(std::filesystem::exists(arquivo(false))) << "the normal and the resend documents coexist";
    EXPECT_TRUE(itens(*le(false), "CodigoAplicacao").empty()) << "the marks do not enter the normal document";
    const auto reenvio = le(true);
    const xmlNode* item = unico(*reenvio, "CodigoAplicacao");
    EXPECT_EQ(em(item, "CodigoAplicacaoVariavel"), "0002");
    EXPECT_EQ(em(item, "OperacaoCadastro"), "ALTERACAO");
    // Generating does not clear the marks, so running the resend again finds the same rows.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM VINCODIGO WHERE REENVIO IS NOT NULL"), 2) << "the marks stay";
}

TEST_F(DocumentoCadastrosTest, NomesAntigosDoMesEDoModoSaoApagadosAntes)
{
    const auto pasta = pastaXml();
    // Two former names of the normal document, one former name of the resend document and, last, a
    // file under the current name. A normal run must remove the first two, leave the third and
    // overwrite the fourth.
    criaArquivo(pasta / "BALANCETE-ISOLADO_CadastrosContabeis_A_2022_Maio.XML");
    criaArquivo(pasta / "BALANCETE-ISOLADO_2022_Maio_Cadastros-Contabeis_A.XML");
    criaArquivo(pasta / "BALANCETE-ISOLADO_Reenvio_2022_Maio_Cadastros-Contabeis_A.XML");
    criaArquivo(arquivo());
    gera();
    EXPECT_FALSE(std::filesystem::exists(pasta / "BALANCETE-ISOLADO_CadastrosContabeis_A_2022_Maio.XML"));
    EXPECT_FALSE(std::filesystem::exists(pasta / "BALANCETE-ISOLADO_2022_Maio_Cadastros-Contabeis_A.XML"));
    EXPECT_TRUE(std::filesystem::exists(pasta / "BALANCETE-ISOLADO_Reenvio_2022_Maio_Cadastros-Contabeis_A.XML"))
        << "the resend document's old name stays";
    // The old content was the word "antigo", which is not XML, so reading a root element proves
    // that the file was rewritten.
    EXPECT_EQ(LeituraXml::nome(le()->raiz()), "CadastrosContabeis") << "the file of the same name is replaced";
}

TEST_F(DocumentoCadastrosTest, SemRegistrosGravaSoODescritor)
{
    gera();
    const auto doc = le();
    // With nothing to list, the ListaCadastros element itself is left out, not written empty.
    EXPECT_EQ(LeituraXml::nomesDosFilhos(doc->raiz()), std::vector<std::string>{"Descritor"});
    ASSERT_EQ(tela.linhas().size(), 9u);
    // Starts at 1 because row 0 is the Descritor, which counts one record even when the kinds have
    // none.
    for (std::size_t i = 1; i < tela.linhas().size(); ++i) {
        EXPECT_EQ(tela.linhas()[i].registros, "0");
        EXPECT_EQ(tela.linhas()[i].status, StatusArquivo::Concluido);
    }
}

// The written document is listed among the recent files through the recorder the start-up gave the
// main data module, and its banner names the maker of the module's session.
TEST_F(DocumentoCadastrosTest, DocumentoGravadoEntraNosRecentesDoModuloDeDados)
{
    gera();
    ASSERT_TRUE(std::filesystem::exists(arquivo()));
    db::Dataset recentes;
    recentes.loadFromFile(pasta() / "ARQAUDESPRECENTE.XML");
    ASSERT_EQ(recentes.recordCount(), 1);
    EXPECT_EQ(recentes.field("ARQUIVO").asText(), arquivo().string());
    // Binary mode keeps the carriage return, so the expected text can end in \r and check the line
    // ending too.
    std::ifstream entrada(arquivo(), std::ios::binary);
    std::string linha;
    // Each call overwrites linha, so after four reads it holds the fourth line of the file, the
    // banner.
    for (int i = 0; i < 4; ++i) std::getline(entrada, linha);
    EXPECT_EQ(linha,
              "<!-- Gerado por " + sessao().FabricanteAtual.nome + " - " + sessao().FabricanteAtual.site + " -->\r");
}

TEST_F(DocumentoCadastrosTest, SemMesDeReferenciaAvisaENaoGrava)
{
    pedido.textoMes.clear();
    gera();
    ASSERT_EQ(tela.dialogos.size(), 1u);
    EXPECT_EQ(tela.dialogos[0].texto, "Informe o mês de referência!");
    EXPECT_EQ(tela.dialogos[0].titulo, "Atenção");
    // The run stops before its first row and leaves the output folder empty; the dialog is the one
    // trace of it.
    EXPECT_TRUE(tela.linhas().empty());
    EXPECT_TRUE(std::filesystem::is_empty(pastaXml()));
}

// The closings have no month of their own: both read the last day of the exercise, and the
// queries of month 14 no longer fail on a date that does not exist.
TEST_F(DocumentoCadastrosTest, Mes14UsaOUltimoDiaDoExercicioComoOMes13)
{
    insere("VINCODIGO", {{"VINGRUPO", std::string("220")},
                         {"VINCODIGO", std::string("001")},
                         {"VINCODIGONOME", std::string("ENSINO FUNDAMENTAL")},
                         {"DETALHA_AUDESP", std::string("0001")}});
    // Dated on the last day of the exercise, the day both closings read, so this code is expected
    // in each of the two documents.
    lancaNoDiario(Date(2022, 12, 31), {{"VINGRUPO", std::string("220")}, {"VINCODIGO", std::string("001")}});
    insere("CADCONV", {{"CONVENIO", std::string("CV9")}, {"NUMCONV", std::string("9")}, {"EMPRESA", std::int64_t{1}}});
    // This amendment has the same date but is expected in neither document: its month is 12, which
    // matches neither 13 nor 14.
    insere("CADCONVADITAMENTO", {{"CONVENIO", std::string("CV9")},
                                 {"TERMO", std::string("01")},
                                 {"DTLAN", Date(2022, 12, 31)},
                                 {"DESCRICAO", std::string("PRORROGAÇÃO")}});
    for (int mes : {13, 14}) {
        // The loop variable hides the method of the same name, so this-> is needed to call it.
        this->mes(mes);
        // The list is emptied between runs so that the status checks look at the rows of the
        // current month alone.
        tela.limpaLista();
        gera();
        EXPECT_EQ(tela.memo(), std::vector<std::string>{}) << "mês " << mes;
        for (const auto& l : tela.linhas()) EXPECT_EQ(l.status, StatusArquivo::Concluido) << l.descricao;
        const auto doc = le();
        EXPECT_EQ(itens(*doc, "CodigoAplicacao").size(), 1u) << "mês " << mes;
        EXPECT_TRUE(itens(*doc, "TermosAditivosConvenio").empty()) << "no date has the month " << mes;
    }
    // After the loop the month is still 14, so arquivo() gives the name of the last run.
    EXPECT_EQ(arquivo().filename(), "BALANCETE-ISOLADO_2022_14_14º Encerramento Final_Cadastros-Contabeis_A.XML");
}

TEST_F(DocumentoCadastrosTest, CancelarEntreOsTiposSoParaComSim)
{
    cadastraUmDeCada();
    // The request and its answer are both set before the run, which meets them at the cancel point
    // between two kinds.
    tela.pedeCancelamento();
    tela.responde(ResultadoModal::mrYes);
    gera();
    EXPECT_FALSE(std::filesystem::exists(arquivo())) << "a Yes ends the document without saving";
    EXPECT_EQ(tela.textosDosDialogos(), std::vector<std::string>{"Cancelar?"});

    // A second run with its own request and answer. The Yes run left no file behind, so the
    // document read below can only come from this one.
    tela.pedeCancelamento();
    tela.responde(ResultadoModal::mrNo);
    gera();
    EXPECT_EQ(itens(*le(), "CodigoAplicacao").size(), 1u) << "a No goes on with every kind";
}

// The document follows the run context it is given: the request, what the checks worked out and the
// client record (its exercise, the by-code mode) changed after the context was built change nothing.
TEST_F(DocumentoCadastrosTest, DocumentoSegueOContextoDaExecucaoNaoOCadastroDoCliente)
{
    cadastraUmDeCada();
    gera();
    // The first run, made with untouched fields, supplies the text and memo to compare with. The
    // memo is copied because the second run writes to the same screen.
    const std::string esperado = DocumentoGravado(arquivo());
    const std::vector<std::string> memo = tela.memo();
    // Removed so that finding the file again proves the second run wrote it.
    std::filesystem::remove(arquivo());
    // The path is taken before the next step changes the fields, since arquivo() follows the
    // test's current settings and could then name another file.
    const std::filesystem::path destino = arquivo();
    const ContextoExecucao contexto = contextoETrocaOsCampos();
    // Called directly with the saved context instead of through gera(), so the changed fields can
    // matter only if the generator looks past the context it was given.
    CadastrosContabeis().cadastros(mensais(), contexto, false);

    ASSERT_TRUE(std::filesystem::exists(destino)) << tela.textoMemo();
    EXPECT_EQ(DocumentoGravado(destino), esperado);
    EXPECT_EQ(tela.memo(), memo);
}

// The registrations are declared ISO-8859-1: a supplier's name with typographic quotes, a dash, the
// euro sign and a control character reaches the file in ISO-8859-1 bytes only (the plain forms, "?"
// for the euro sign), the writer's notes in the memo, and the file is valid.
TEST_F(DocumentoCadastrosTest, NomeComAspasTipograficasEuroEControleSoEmLatin1)
{
    cadastraUmDeCada();
    // The control character is joined in through ASCII_CHAR(7), between a space and the X. It is
    // removed and not replaced, so the text expected below ends in "? X" with a single space.
    conexao().execute("UPDATE DESFOR SET NOME = 'PAPELARIA “CENTRAL” – € ' || ASCII_CHAR(7) || 'X' WHERE CODIF = 501");
    gera();
    ASSERT_TRUE(std::filesystem::exists(arquivo())) << tela.textoMemo();
    const std::string bytes = ConteudoDoArquivo(arquivo());
    // The "<" ties the match to the end of the element's text, so anything left after the X would
    // fail the test.
    EXPECT_NE(bytes.find("PAPELARIA \"CENTRAL\" - ? X<"), std::string::npos) << DocumentoGravado(arquivo());
    for (const char c : bytes) {
        // Plain char may be signed, which would make bytes from 0x80 up negative and the range
        // check below useless.
        const auto b = static_cast<unsigned char>(c);
        // ISO-8859-1 keeps 0x80 to 0x9F for control codes, while Windows-1252 puts curly quotes,
        // dashes and the euro sign there. A byte in that range would mean the text was written in
        // the wrong encoding.
        EXPECT_FALSE(b >= 0x80 && b < 0xA0) << "C1 byte " << static_cast<int>(b);
    }
    bool controle = false;
    bool semLatin1 = false;
    // The two notes may come in any order and among other lines, so each flag stays set once its
    // note is found.
    for (const std::string& linha : tela.memo()) {
        controle = controle || linha.starts_with("Caractere de controle removido do elemento ");
        semLatin1 =
            semLatin1 || linha.starts_with("Caractere sem representação em ISO-8859-1 gravado como \"?\" no elemento ");
    }
    EXPECT_TRUE(controle && semLatin1) << tela.textoMemo();
    const EsquemaXsd esquema(std::filesystem::path(AUDESP_SOURCE_DIR) /
                             "tests/xml/xsd/AUDESP_CADASTROSCONTABEIS_2014_A.xsd");
    // Each validation error becomes a failure of its own, so one run shows them all.
    for (const ErroDeValidacao& erro : esquema.Valida(arquivo()).erros) ADD_FAILURE() << erro.Texto();
}

// A month the run context cannot hold (15) fails once the Descritor is written, when the month's
// period is worked out.
TEST_F(DocumentoCadastrosTest, FalhaDepoisDoDescritorMarcaALinhaAvisaENaoGrava)
{
    // Just the number changes. The month's text stays filled, so the run gets past the question
    // about a missing month and fails later.
    pedido.mes = 15;
    gera();
    ASSERT_EQ(tela.linhas().size(), 1u);
    // The Descritor row is already on the list when the failure comes, so that row is the one
    // marked. The memo shows the message after "ERRO: " and the dialog shows it bare.
    EXPECT_EQ(tela.linhas()[0].status, StatusArquivo::Erro);
    ASSERT_EQ(tela.memo().size(), 1u);
    EXPECT_EQ(tela.memo()[0], "ERRO: Mês de referência inválido: 15");
    ASSERT_EQ(tela.dialogos.size(), 1u);
    EXPECT_EQ(tela.dialogos[0].texto, "Mês de referência inválido: 15");
    EXPECT_EQ(tela.dialogos[0].titulo, "Atenção");
    EXPECT_FALSE(std::filesystem::exists(arquivo()));
}

TEST_F(DocumentoCadastrosTest, ArquivoQueNaoPodeSerGravadoCulpavaOColetor)
{
    const auto pastaQueEhArquivo = pasta() / "ocupado";
    // An ordinary file stands where the output folder should be, so nothing can be created beneath
    // it.
    criaArquivo(pastaQueEhArquivo);
    apurado.pastaSaida = pastaQueEhArquivo.string();
    gera();
    ASSERT_EQ(tela.dialogos.size(), 1u) << "one box that says which file and why";
    // Just the beginning is compared, which leaves the reason that follows the path free to vary.
    EXPECT_TRUE(tela.dialogos[0].texto.starts_with("Não foi possível gravar o arquivo " + pastaQueEhArquivo.string()))
        << tela.dialogos[0].texto;
    EXPECT_EQ(tela.dialogos[0].titulo, "Atenção");
    ASSERT_EQ(tela.memo().size(), 1u);
    EXPECT_TRUE(tela.memo()[0].starts_with("ERRO: Não foi possível gravar o arquivo ")) << tela.memo()[0];
    EXPECT_EQ(tela.linhas().back().status, StatusArquivo::Erro);
}

// Regression: a file of an earlier version's name that could not be deleted (a folder of that name)
// left the document with the library's English text; it is the document's error, in Portuguese.
TEST_F(DocumentoCadastrosTest, NomeAntigoQueNaoPodeSerApagadoSaiaEmIngles)
{
    const auto antigo = pastaXml() / "BALANCETE-ISOLADO_2022_Maio_Cadastros-Contabeis_A.XML";
    // The inner folder keeps the old name from being an empty directory, which a plain delete
    // could remove. Its survival is checked at the end.
    std::filesystem::create_directories(antigo / "dentro");
    gera();
    ASSERT_EQ(tela.memo().size(), 1u);
    EXPECT_EQ(tela.memo()[0],
              "ERRO: Não foi possível apagar o arquivo " + antigo.string() + ": Há uma pasta com o nome do arquivo!");
    EXPECT_TRUE(tela.linhas().empty()) << "the old names go before the document's first row";
    EXPECT_FALSE(std::filesystem::exists(arquivo()));
    EXPECT_TRUE(std::filesystem::is_directory(antigo / "dentro")) << "a folder is never deleted";
}

// The file name was once appended to the output folder as it stood, so a folder written without
// its final separator received a file beside it.
TEST_F(DocumentoCadastrosTest, PastaDeSaidaSemSeparadorNoFimRecebeOArquivo)
{
    apurado.pastaSaida = pastaXml().string();
    gera();
    EXPECT_TRUE(std::filesystem::exists(arquivo()));
    EXPECT_EQ(tela.memo(), std::vector<std::string>{});
}

TEST_F(DocumentoCadastrosTest, ConsultaQueFalhaEhInformadaEOsOutrosTiposSeguem)
{
    cadastraUmDeCada();
    // It changes the one application code that cadastraUmDeCada() leaves in the table, so this
    // kind's query fails while the data of the others stays good.
    conexao().execute("UPDATE VINCODIGO SET DETALHA_AUDESP = 'X1'");  // the detail cast to a number fails
    gera();
    ASSERT_FALSE(tela.memo().empty());
    // rfind with position 0 can match only at the start, so this tests the prefix and leaves the
    // rest of the message open.
    EXPECT_EQ(tela.memo()[0].rfind("ERRO: ", 0), 0u);
    const auto doc = le();
    EXPECT_TRUE(itens(*doc, "CodigoAplicacao").empty());
    // The failure costs the document one kind: it is still saved, and the kind processed next has
    // its record.
    EXPECT_EQ(itens(*doc, "DomicilioBancario").size(), 1u);
    // The failed kind did not get a row of its own before the error, so the mark falls on row 0,
    // the Descritor.
    EXPECT_EQ(tela.linhas()[0].status, StatusArquivo::Erro) << "the row before the failed step shows the failure";
}

}  // namespace
}  // namespace audesp::teste
