// Reading documents back and validating them: the program's own schemas of the four monthly
// documents, written from their tables and kept with the tests; every element of each model filled
// by its row, written by the program, valid against its schema and read back through the bindings;
// the errors of a document with their line, column and cause; the cache of compiled schemas.

#include "common/ErroArquivo.h"
#include "support/PastaTemporaria.h"
#include "support/PreenchimentoXml.h"
#include "xml/EscritorXsd.h"
#include "xml/SalvaXmlAudesp.h"
#include "xml/ValidadorXsd.h"
#include "xml/tribunal/AUDESP_CONCILIACOESBANCARIASMENSAIS_2013_A.h"
#include "xml/tribunal/UContasContabeis.h"

#include <gtest/gtest.h>

#include <libxml/parserInternals.h>
#include <libxml/xmlerror.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace audesp {
namespace {

namespace cb = UContasContabeis;
namespace con = AUDESP_CONCILIACOESBANCARIASMENSAIS_2013_A;
using namespace teste::preenchimento;

// Monthly documents are built through their bindings, saved to a temporary folder, then validated
// and loaded from the file on disk, so the writer, the kept schemas and the reader check one
// another. Two parameterised suites repeat this for each monthly unit; the error tests share a
// fixture that holds a compiled schema of the bank reconciliations and feeds it documents broken
// in one known way at a time or in several. Expected places are worked out from the written text
// or fixed by short literals. The last groups check the schema cache, loading by encoding, and
// unit tables that the schema writer must refuse.
const std::filesystem::path PastaDosEsquemas = std::filesystem::path(AUDESP_SOURCE_DIR) / "tests/xml/xsd";

// The file name is the unit's own name plus ".xsd", so a kept schema must bear exactly that name.
// Nothing here checks that it exists; a missing one surfaces when EsquemaXsd opens the path.
std::filesystem::path EsquemaDe(const XmlUnidade& unidade)
{
    return PastaDosEsquemas / (std::string(unidade.nome) + ".xsd");
}

// ---- the schemas kept with the tests ----------------------------------------------------------------

class EsquemaDaUnidade : public ::testing::TestWithParam<CasoUnidade> {};

// A schema that the writer now writes differently fails here; the new text is left beside the test
// run for review, to replace the kept file by hand.
TEST_P(EsquemaDaUnidade, IsTheFileKeptWithTheTests)
{
    // The writer may give more than one file for a unit, and each is compared. A missing kept file
    // stops the test at once, while a differing one only records a failure, so a single run leaves
    // the new text of all the files that changed.
    for (const ArquivoXsd& arquivo : EscreveXsd(*GetParam().unidade)) {
        const auto guardado = PastaDosEsquemas / arquivo.nome;
        ASSERT_TRUE(std::filesystem::exists(guardado)) << "falta o esquema " << guardado;
        if (PastaTemporaria::le(guardado) == arquivo.texto) continue;
        // The folder hangs from the current directory, not from the source tree, so running the
        // tests never alters the kept schemas.
        const auto novo = std::filesystem::current_path() / "xsd-novos" / arquivo.nome;
        std::filesystem::create_directories(novo.parent_path());
        PastaTemporaria::grava(novo, arquivo.texto);
        ADD_FAILURE() << guardado << " difere do que as tabelas dão; o texto novo está em " << novo;
    }
}

class DocumentoDaUnidade : public ::testing::TestWithParam<CasoUnidade> {
protected:
    const AutoriaXml autoria;
    PastaTemporaria pasta;
};

TEST_P(DocumentoDaUnidade, FilledByItsRowsAndWrittenIsValidAndReadsBackThroughTheBindings)
{
    const XmlUnidade& unidade = *GetParam().unidade;
    const auto arquivo = pasta / "DOCUMENTO.XML";
    {
        // The block destroys the written document before anything is checked, so what follows can
        // only see what reached the disk.
        TXMLDocument documento;
        auto raiz = documento.GetDocBinding(unidade);
        // The prefixes are declared on the root before its descendants are filled, because rows
        // with names such as gen:Entidade need a declaration to refer to.
        unidade.DeclaraNamespaces(*raiz);
        PreenchePelasLinhas(*raiz);
        SalvaXmlAudesp(documento, arquivo, "", autoria);
    }

    // The schema compiled is the kept file, not fresh output of EscreveXsd. The suite above ties
    // that file to the tables, and this one ties it to what the program writes.
    const EsquemaXsd esquema(EsquemaDe(unidade));
    const ResultadoValidacao resultado = esquema.Valida(arquivo);
    // Each error becomes a failure of its own and the test goes on, so one run shows every element
    // the schema refuses.
    for (const ErroDeValidacao& erro : resultado.erros) ADD_FAILURE() << erro.Texto();

    TXMLDocument lido;
    lido.LoadFromFile(arquivo);
    EXPECT_EQ(lido.Encoding(), "ISO-8859-1");
    GetParam().confere(lido);
    // The count comes after `confere` has gone through the bindings: an element created merely by
    // reading it would raise the first number. The second is worked out from the tables of the
    // root's type, not from the document that was written.
    EXPECT_EQ(ContaElementos(xmlDocGetRootElement(lido.DocLibXml())), ElementosPreenchidos(*unidade.tipoDaRaiz))
        << "reading back found every element and added none";
}

// The unit's name becomes part of the test's name, so it must be unique among the units and hold
// only letters, digits and underscores, as GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(Unidades, EsquemaDaUnidade, ::testing::ValuesIn(UnidadesMensais()),
                         [](const auto& info) { return std::string(info.param.nome); });
INSTANTIATE_TEST_SUITE_P(Unidades, DocumentoDaUnidade, ::testing::ValuesIn(UnidadesMensais()),
                         [](const auto& info) { return std::string(info.param.nome); });

// ---- errors ---------------------------------------------------------------------------------------

class Validacao : public testing::Test {
protected:
    const AutoriaXml autoria;
    // The line of the written file that holds `trecho` (from 1).
    static int LinhaCom(const std::filesystem::path& arquivo, const std::string& trecho)
    {
        const std::string texto = PastaTemporaria::le(arquivo);
        // Only the first occurrence counts, so `trecho` must not appear earlier in the file. With
        // two line breaks before it the result is 1 + 2 = 3; text that is absent gives -1, which
        // is no line number and makes the comparison fail.
        const auto onde = texto.find(trecho);
        return onde == std::string::npos ? -1
                                         : 1 + static_cast<int>(std::count(texto.begin(), texto.begin() + onde, '\n'));
    }
    PastaTemporaria pasta;
    const EsquemaXsd esquema{EsquemaDe(con::unidade)};
};

// Four faults are planted in one document, from top to bottom: a bad value in Entidade, a bad
// value in SaldoBanco, an unknown child, and an element after its place. Validation must go on
// past each of them to report the next.
TEST_F(Validacao, EachSchemaViolationIsReportedWithItsLineColumnAndCause)
{
    TXMLDocument documento;
    auto raiz = documento.GetDocBinding<con::TXMLConciliacoesBancarias_t>("ConciliacoesBancarias");
    con::unidade.DeclaraNamespaces(*raiz);
    // The text is set on the node itself, because the test needs content the schema refuses;
    // neither this nor SetSaldoBanco below checks its value against the schema.
    raiz->GetDescritor()->ChildNode("gen:Entidade")->SetText("doze");
    auto conciliacao = raiz->GetConciliacao()->Add();
    conciliacao->SetSaldoBanco("10.5");
    conciliacao->AddChild("Intruso");
    // The call comes after the reconciliation was added on purpose: the element lands behind it in
    // the file, and that position is the fourth fault. Moving the call up would remove it.
    raiz->SetDeclaracaoNegativa("depois das contas: fora de ordem");
    const auto arquivo = pasta / "CONCILIACOES.XML";
    SalvaXmlAudesp(documento, arquivo, "", autoria);

    const ResultadoValidacao resultado = esquema.Valida(arquivo);
    // This must stop the test when the count differs, since the loop below indexes the errors by
    // position.
    ASSERT_EQ(resultado.erros.size(), 4u) << (resultado.erros.empty() ? "" : resultado.erros[0].Texto());
    // The first text finds the line in the file and the second must appear in the cause.
    // "<Intruso" has no closing bracket because the element is empty and may be written as a
    // self-closed tag.
    const std::vector<std::pair<std::string, std::string>> esperados = {{"<gen:Entidade>", "Entidade"},
                                                                        {"<SaldoBanco>", "SaldoBanco"},
                                                                        {"<Intruso", "Intruso"},
                                                                        {"<DeclaracaoNegativa>", "DeclaracaoNegativa"}};
    // Errors are expected in document order, so the error at each index belongs to the pair at the
    // same index; reordering the pairs breaks the test.
    for (std::size_t i = 0; i < esperados.size(); ++i) {
        const ErroDeValidacao& erro = resultado.erros[i];
        EXPECT_EQ(erro.linha, LinhaCom(arquivo, esperados[i].first)) << erro.Texto();
        EXPECT_GT(erro.coluna, 0) << erro.Texto();
        EXPECT_NE(erro.causa.find(esperados[i].second), std::string::npos) << erro.Texto();
        EXPECT_TRUE(erro.Texto().starts_with("Linha " + std::to_string(erro.linha) + ", coluna ")) << erro.Texto();
    }
    EXPECT_FALSE(resultado.Valido());
}

// The common schema errors come with a Portuguese explanation naming the element (libxml2's own text
// stays in the cause); the others have none.
TEST_F(Validacao, ErrosComunsDoEsquemaTemExplicacaoEmPortugues)
{
    // A schema of two elements keeps each case down to one fault, which the monthly schemas, with
    // their many elements, would make harder to isolate.
    const auto xsd = pasta / "PEDIDO.XSD";
    PastaTemporaria::grava(
        xsd, "<?xml version=\"1.0\"?>\n"
             "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" elementFormDefault=\"qualified\">\n"
             "  <xs:element name=\"Pedido\"><xs:complexType><xs:sequence>\n"
             "    <xs:element name=\"Numero\" type=\"xs:int\"/>\n"
             "    <xs:element name=\"Valor\"><xs:simpleType><xs:restriction base=\"xs:string\">\n"
             "      <xs:maxLength value=\"3\"/></xs:restriction></xs:simpleType></xs:element>\n"
             "  </xs:sequence></xs:complexType></xs:element>\n"
             "</xs:schema>\n");
    const EsquemaXsd pedido(xsd);
    struct Caso {
        const char* corpo;
        const char* explicacao;
    };
    // Each case breaks a different rule. After Numero only Valor may come, so its absence and an
    // intruder in its place give different texts. "um" is no xs:int and is quoted in the
    // explanation; "abcd" has 4 characters against a maxLength of 3, and its explanation leaves
    // the value out.
    const Caso casos[] = {
        {"<Numero>1</Numero>", "Falta o elemento Valor dentro do elemento Pedido"},
        {"<Numero>1</Numero><Intruso/><Valor>a</Valor>",
         "O elemento Intruso não era esperado nesta posição (esperado: Valor)"},
        {"<Numero>um</Numero><Valor>a</Valor>", "O valor 'um' do elemento Numero não é válido"},
        {"<Numero>1</Numero><Valor>abcd</Valor>", "O valor do elemento Valor não é válido"},
    };
    for (const Caso& c : casos) {
        const auto arquivo = pasta / "PEDIDO.XML";
        PastaTemporaria::grava(arquivo, std::string("<?xml version=\"1.0\"?>\n<Pedido>") + c.corpo + "</Pedido>\n");
        // The limit of 1 keeps only the first error, so further errors raised by the same fault
        // cannot upset the count checked next.
        const ResultadoValidacao resultado = pedido.Valida(arquivo, 1);
        ASSERT_EQ(resultado.erros.size(), 1u) << c.corpo;
        EXPECT_EQ(resultado.erros[0].explicacao, c.explicacao) << resultado.erros[0].causa;
        EXPECT_TRUE(resultado.erros[0].causa.starts_with("Element '")) << resultado.erros[0].causa;
        // Regression: it was reported where the parser had read to, the file's last line.
        EXPECT_EQ(resultado.erros[0].linha, 2) << "the declaration's line";
    }
    // A code without a translation gives an empty explanation, never a guess or a copy of the
    // cause.
    EXPECT_EQ(ExplicaErroDeEsquema(XML_SCHEMAV_CVC_ELT_1, "Element 'x': No matching global declaration"), "");
}

TEST_F(Validacao, AMalformedDocumentEndsAtItsFirstErrorWithItsPlace)
{
    const auto arquivo = pasta / "QUEBRADO.XML";
    PastaTemporaria::grava(arquivo,
                           "<?xml version=\"1.0\"?>\n"
                           "<ConciliacoesBancarias xmlns=\"http://www.tce.sp.gov.br/audesp/xml/conciliacoes\">\n"
                           "  <Descritor>\n  </Outro>\n  <Intruso/>\n</ConciliacoesBancarias>\n");
    const ResultadoValidacao resultado = esquema.Valida(arquivo);
    ASSERT_EQ(resultado.erros.size(), 1u) << (resultado.erros.empty() ? "" : resultado.erros.back().Texto());
    EXPECT_EQ(resultado.erros[0].linha, 4);
    EXPECT_GT(resultado.erros[0].coluna, 0);
    EXPECT_NE(resultado.erros[0].causa.find("Outro"), std::string::npos) << resultado.erros[0].Texto();
}

// Regression: one internal entity referenced 20,000 times ran the validator for minutes at 1.7 GB.
// A document that declares a DOCTYPE ends there with one error; its entities are never expanded.
TEST_F(Validacao, EntidadeReferidaMilharesDeVezesCresciaOValidador)
{
    // Expanded, these references to a value of 100,000 characters would come to 20,000 x 100,000 =
    // 2,000,000,000 characters.
    std::string referencias;
    for (int i = 0; i < 20000; ++i) referencias += "&e;";
    const auto arquivo = pasta / "ENTIDADES.XML";
    PastaTemporaria::grava(
        arquivo, "<?xml version=\"1.0\"?>\n<!DOCTYPE ConciliacoesBancarias [<!ENTITY e \"" + std::string(100000, 'x') +
                     "\">]>\n"
                     "<ConciliacoesBancarias xmlns=\"http://www.tce.sp.gov.br/audesp/xml/conciliacoes\">"
                     "<DeclaracaoNegativa>" +
                     referencias + "</DeclaracaoNegativa></ConciliacoesBancarias>\n");
    const ResultadoValidacao resultado = esquema.Valida(arquivo);
    ASSERT_EQ(resultado.erros.size(), 1u);
    EXPECT_EQ(resultado.erros[0].causa, "declaração DOCTYPE não é aceita");
    // Regression: it was reported where the parser had read to, the file's last line.
    EXPECT_EQ(resultado.erros[0].linha, 2) << "the declaration's line";
}

TEST_F(Validacao, ErrorsPastTheLimitAreCountedNotKept)
{
    TXMLDocument documento;
    auto raiz = documento.GetDocBinding<con::TXMLConciliacoesBancarias_t>("ConciliacoesBancarias");
    con::unidade.DeclaraNamespaces(*raiz);
    // Each of the 50 reconciliations carries one bad value and so gives one error: with a limit of
    // 10, the first 10 are kept and the other 40 only counted.
    for (int i = 0; i < 50; ++i) raiz->GetConciliacao()->Add()->SetSaldoBanco("sem valor");
    const auto arquivo = pasta / "MUITOS.XML";
    SalvaXmlAudesp(documento, arquivo, "", autoria);
    const ResultadoValidacao resultado = esquema.Valida(arquivo, 10);
    EXPECT_EQ(resultado.erros.size(), 10u);
    EXPECT_EQ(resultado.errosNaoGuardados, 40u);
    // The kept errors are in file order; a later one does not push out an earlier one.
    EXPECT_LT(resultado.erros[0].linha, resultado.erros[9].linha);
}

// The bank reconciliations with every element filled, written to `arquivo` (valid against its schema).
std::filesystem::path ConciliacoesValidas(const std::filesystem::path& arquivo)
{
    TXMLDocument documento;
    auto raiz = documento.GetDocBinding(con::unidade);
    con::unidade.DeclaraNamespaces(*raiz);
    PreenchePelasLinhas(*raiz);
    SalvaXmlAudesp(documento, arquivo, "", AutoriaXml{});
    return arquivo;
}

// The signal a caller on another thread watches: given for an error of schema, of form or a DOCTYPE,
// never for a valid document.
TEST_F(Validacao, OSinalDeErroSoEDadoQuandoHaUmErro)
{
    const std::string raiz = "<ConciliacoesBancarias xmlns=\"http://www.tce.sp.gov.br/audesp/xml/conciliacoes\">";
    const auto valido = ConciliacoesValidas(pasta / "VALIDO.XML");
    struct Caso {
        const char* nome;
        std::string texto;
        bool erro;
    };
    const Caso casos[] = {
        {"válido", PastaTemporaria::le(valido), false},
        {"de esquema", "<?xml version=\"1.0\"?>\n" + raiz + "<Intruso/></ConciliacoesBancarias>\n", true},
        {"de forma", "<?xml version=\"1.0\"?>\n" + raiz + "</Outro>\n", true},
        {"DOCTYPE", "<?xml version=\"1.0\"?>\n<!DOCTYPE ConciliacoesBancarias>\n" + raiz + "</ConciliacoesBancarias>\n",
         true},
    };
    for (const Caso& c : casos) {
        const auto arquivo = pasta / "SINAL.XML";
        PastaTemporaria::grava(arquivo, c.texto);
        // The signal is new for each case: one left set by an earlier case would hide a validation
        // that failed to set it. It is read after Valida returns, so the test shows that it was
        // given, not how early.
        std::atomic<bool> sinal{false};
        const ResultadoValidacao resultado = esquema.Valida(arquivo, 1, &sinal);
        EXPECT_EQ(sinal.load(), c.erro) << c.nome;
        EXPECT_EQ(resultado.Valido(), !c.erro) << c.nome << (resultado.Valido() ? "" : resultado.erros[0].Texto());
    }
}

// The parser's errors go to the validation of the thread that meets them: two validations at once,
// one of a broken document and one of a valid one, keep each its own result.
TEST_F(Validacao, ValidacoesSimultaneasGuardamCadaUmaSeusErros)
{
    const auto valido = ConciliacoesValidas(pasta / "VALIDO.XML");
    const auto quebrado = pasta / "QUEBRADO.XML";
    std::string texto = "<?xml version=\"1.0\"?>\n<ConciliacoesBancarias "
                        "xmlns=\"http://www.tce.sp.gov.br/audesp/xml/conciliacoes\">\n";
    for (int i = 0; i < 2000; ++i) texto += "  <Descritor>\n  </Outro>\n";
    PastaTemporaria::grava(quebrado, texto);
    // How the two threads interleave changes from run to run, so the pair is repeated to give a
    // mix-up of errors more chances to show.
    for (int vez = 0; vez < 20; ++vez) {
        ResultadoValidacao doQuebrado;
        // Both threads use the same compiled schema, so Valida must keep all the state of a
        // validation outside what the calls share.
        std::thread outra([&] { doQuebrado = esquema.Valida(quebrado); });
        const ResultadoValidacao doValido = esquema.Valida(valido);
        // The join must come before the checks: it makes doQuebrado readable here, and an ASSERT
        // that returned with the thread still joinable would end the program.
        outra.join();
        EXPECT_TRUE(doValido.Valido()) << doValido.erros[0].Texto();
        ASSERT_EQ(doQuebrado.erros.size(), 1u) << vez;
        EXPECT_EQ(doQuebrado.erros[0].linha, 4);
    }
}

TEST_F(Validacao, AMissingDocumentOrSchemaRaisesAFileErrorNamingIt)
{
    const auto ausente = pasta / "AUSENTE.XML";
    try {
        esquema.Valida(ausente);
        FAIL() << "no error";
    } catch (const ErroArquivo& erro) {
        EXPECT_NE(std::string(erro.what()).find(ausente.string()), std::string::npos) << erro.what();
    }
    // The constructor itself reads and compiles the file, so a missing schema fails there and not
    // at the first validation.
    EXPECT_THROW(EsquemaXsd(pasta / "AUSENTE.XSD"), ErroArquivo);
}

TEST_F(Validacao, AnXsdThatDoesNotCompileIsRefusedWithItsLine)
{
    const auto arquivo = pasta / "RUIM.XSD";
    PastaTemporaria::grava(arquivo,
                           "<?xml version=\"1.0\"?>\n<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\">\n"
                           "  <xs:element name=\"A\" type=\"xs:naoExiste\"/>\n</xs:schema>\n");
    try {
        EsquemaXsd ruim(arquivo);
        FAIL() << "no error";
    } catch (const ErroXml& erro) {
        EXPECT_EQ(erro.categoria(), ErroXml::Categoria::EsquemaInvalido);
        EXPECT_NE(std::string(erro.what()).find("linha 3"), std::string::npos) << erro.what();
        EXPECT_NE(std::string(erro.what()).find(arquivo.string()), std::string::npos) << erro.what();
    }
}

// Regression: compiling a schema that names a file that is no schema printed that file's first line
// on stderr (libxml2's own report of the parse). Nothing of libxml2 reaches stderr while a schema
// compiles: the refusal names the schema and the cause.
TEST_F(Validacao, EsquemaQueNomeiaUmArquivoQueNaoEEsquemaEscreviaNoStderr)
{
    PastaTemporaria::grava(pasta / "texto.txt", "PRIMEIRA-LINHA do texto\nsegunda linha\n");
    const std::string inicio = "<?xml version=\"1.0\"?>\n<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" "
                               "targetNamespace=\"urn:a\">\n";
    struct Caso {
        const char* nome;
        std::string arquivo;
        std::string texto;  // empty: the text file itself is the schema
    };
    // The first case writes no file and compiles texto.txt directly; the others reach it through a
    // relative schemaLocation, resolved against the folder of the schema. The import names urn:b
    // because a schema may not import its own target namespace, urn:a.
    const Caso casos[] = {
        {"the schema itself", "texto.txt", ""},
        {"an include", "INCLUI.XSD", inicio + "  <xs:include schemaLocation=\"texto.txt\"/>\n</xs:schema>\n"},
        {"an import", "IMPORTA.XSD",
         inicio + "  <xs:import namespace=\"urn:b\" schemaLocation=\"texto.txt\"/>\n</xs:schema>\n"},
        {"a redefine", "REDEFINE.XSD", inicio + "  <xs:redefine schemaLocation=\"texto.txt\"/>\n</xs:schema>\n"},
    };
    for (const Caso& c : casos) {
        const auto arquivo = pasta / c.arquivo;
        if (!c.texto.empty()) PastaTemporaria::grava(arquivo, c.texto);
        testing::internal::CaptureStderr();
        // It stays empty if the schema compiles without an error, and then the check of the
        // message's beginning fails, so no separate "no error" branch is needed.
        std::string mensagem;
        try {
            const EsquemaXsd compilado(arquivo);
        } catch (const ErroXml& erro) {
            EXPECT_EQ(erro.categoria(), ErroXml::Categoria::EsquemaInvalido) << c.nome;
            mensagem = erro.what();
        }
        const std::string saida = testing::internal::GetCapturedStderr();
        EXPECT_EQ(saida, "") << c.nome;
        // rfind with position 0 matches only at the start. The message must begin with the path of
        // the schema asked for, even when the unreadable file is the one it names.
        EXPECT_EQ(mensagem.rfind("O esquema " + arquivo.string() + " não pôde ser lido (", 0), 0u)
            << c.nome << ": " << mensagem;
        EXPECT_EQ(mensagem.find("PRIMEIRA-LINHA"), std::string::npos) << c.nome << ": " << mensagem;
    }
}

// What libxml2 writes as text while a schema compiles (here the loader of the file the schema names)
// goes to the program's handler too, never to stderr.
TEST_F(Validacao, TextoDaLibXmlNaCompilacaoNaoVaiAoStderr)
{
    PastaTemporaria::grava(pasta / "INCLUI.XSD",
                           "<?xml version=\"1.0\"?>\n<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\">\n"
                           "  <xs:include schemaLocation=\"outro.xsd\"/>\n</xs:schema>\n");
    // libxml2's entity loader is global to the process. The destructor puts the earlier one back
    // however the test ends; otherwise later tests would go on loading through the one below.
    struct CarregadorRestaurado {
        xmlExternalEntityLoader anterior = xmlGetExternalEntityLoader();
        ~CarregadorRestaurado() { xmlSetExternalEntityLoader(anterior); }
    } restaurado;
    // The lambda captures nothing, so it converts to the C function pointer libxml2 takes. It
    // writes through the generic error channel, whose default output is stderr, and returns null
    // to say that the file could not be loaded.
    xmlSetExternalEntityLoader([](const char*, const char*, xmlParserCtxtPtr) -> xmlParserInputPtr {
        xmlGenericError(xmlGenericErrorContext, "TEXTO-DA-LIBXML\n");
        return nullptr;
    });
    testing::internal::CaptureStderr();
    try {
        const EsquemaXsd compilado(pasta / "INCLUI.XSD");
    } catch (const ErroXml&) {
        // the include is missing: refused or compiled without it, as libxml2 decides
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(CacheDeEsquemas, CompilesASchemaOnceAndRetriesOneThatFailed)
{
    PastaTemporaria pasta;
    CacheDeEsquemas cache;
    const auto primeiro = cache.Esquema(EsquemaDe(cb::unidade));
    EXPECT_EQ(cache.Esquema(EsquemaDe(cb::unidade)), primeiro);
    // The same file spelled with an extra "." must give the same compiled schema, so the cache
    // cannot key on the path's text as it was given.
    EXPECT_EQ(cache.Esquema(PastaDosEsquemas / "." / (std::string(cb::unidade.nome) + ".xsd")), primeiro);
    EXPECT_NE(cache.Esquema(EsquemaDe(con::unidade)), primeiro);

    const auto depois = pasta / "DEPOIS.XSD";
    // A failure must not be remembered: the same path is asked for while absent, then written, and
    // the second request has to compile it. A schema element with no content is enough for that.
    EXPECT_THROW(cache.Esquema(depois), ErroArquivo);
    PastaTemporaria::grava(depois, "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\"/>");
    EXPECT_TRUE(cache.Esquema(depois));
}

// ---- reading a file ----------------------------------------------------------------------------------

TEST(LeituraDeArquivo, AMalformedFileIsRefusedNamingItsPlaceAndTheDocumentStaysNew)
{
    PastaTemporaria pasta;
    const auto arquivo = pasta / "QUEBRADO.XML";
    PastaTemporaria::grava(arquivo, "<?xml version=\"1.0\"?>\n<Raiz>\n  <A>1</B>\n</Raiz>\n");
    TXMLDocument documento;
    try {
        documento.LoadFromFile(arquivo);
        FAIL() << "no error";
    } catch (const ErroXml& erro) {
        EXPECT_EQ(erro.categoria(), ErroXml::Categoria::DocumentoInvalido);
        const std::string mensagem = erro.what();
        EXPECT_TRUE(
            mensagem.starts_with("O arquivo " + arquivo.string() + " não é um documento XML válido (linha 3, coluna "))
            << mensagem;
    }
    // A failed load leaves no root behind, so the same object can load again. After a successful
    // load it cannot: a second LoadFromFile raises logic_error instead of replacing the content.
    EXPECT_FALSE(documento.DocumentElement());
    PastaTemporaria::grava(arquivo, "<Raiz/>");
    documento.LoadFromFile(arquivo);
    EXPECT_EQ(documento.DocumentElement()->NodeName(), "Raiz");
    EXPECT_THROW(documento.LoadFromFile(arquivo), std::logic_error);
    EXPECT_THROW(TXMLDocument().LoadFromFile(pasta / "AUSENTE.XML"), ErroArquivo);
}

struct CasoCodificacao {
    const char* nome;
    std::string bytes;
    const char* texto;      // the text of <T>, UTF-8
    const char* declarada;  // Encoding() after reading
    // GoogleTest finds this function by the argument's type and uses it to show the parameter;
    // without it a failure would print the raw bytes of the struct.
    friend void PrintTo(const CasoCodificacao& caso, std::ostream* saida) { *saida << caso.nome; }
};

class CodificacaoDoArquivo : public ::testing::TestWithParam<CasoCodificacao> {};

TEST_P(CodificacaoDoArquivo, IsTheOneItsDeclarationNames)
{
    PastaTemporaria pasta;
    PastaTemporaria::grava(pasta / "A.XML", GetParam().bytes);
    TXMLDocument documento;
    documento.LoadFromFile(pasta / "A.XML");
    // Text comes out in UTF-8 whatever the file's encoding, while Encoding() gives the declared
    // name, even where the bytes were decoded by another table.
    EXPECT_EQ(documento.DocumentElement()->ChildNode("T")->Text(), GetParam().texto);
    EXPECT_EQ(documento.Encoding(), GetParam().declarada);
}

// In ISO-8859-1 the bytes 93, 94 and 96 are control codes, but in windows-1252 they are the curly
// quotes and the dash expected here; E7 is ç in both. The literal is split before "a" because a
// hex escape takes every hex digit that follows, and "\x93a" would be one escape.
INSTANTIATE_TEST_SUITE_P(
    Arquivos, CodificacaoDoArquivo,
    ::testing::Values(CasoCodificacao{"Utf8SemDeclaracao", "<R><T>a\xC3\xA7\xC3\xA3o</T></R>", "ação", ""},
                      CasoCodificacao{"Utf8ComMarca",
                                      "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?><R><T>\xC3\xA9</T></R>",
                                      "é", "UTF-8"},
                      CasoCodificacao{"Latin1LidoComoWindows1252",
                                      "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<R><T>\x93"
                                      "a\x94 \x96 \xE7</T></R>",
                                      "“a” – ç", "ISO-8859-1"},
                      CasoCodificacao{"Windows1252", "<?xml version='1.0' encoding='windows-1252'?><R><T>\x80</T></R>",
                                      "€", "windows-1252"}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(LeituraDeArquivo, ARootOfAnotherDocumentIsNotBoundToTheClass)
{
    PastaTemporaria pasta;
    PastaTemporaria::grava(pasta / "A.XML", "<BalanceteContabilGeral_14/>");
    TXMLDocument documento;
    // Loading succeeds, since the file is well formed; the root is compared with the unit only
    // when a binding is asked for.
    documento.LoadFromFile(pasta / "A.XML");
    try {
        documento.GetDocBinding(cb::unidade);
        FAIL() << "no error";
    } catch (const ErroXml& erro) {
        EXPECT_EQ(erro.categoria(), ErroXml::Categoria::InterfaceIncompativel);
    }
}

// ---- tables no schema can describe -------------------------------------------------------------------

#define XMLRUIM_ESQUEMA(E) E("", "teste")
#define XMLRUIM_NOME "UnidadeSemPrefixo"
#define XMLRUIM_RAIZ(R) R("Raiz", TXMLRaiz_t)
#define XMLRUIM_NAMESPACES(N, U) N("", "teste") N("gen", "generico")
#define XMLRUIM_TIPOS(T, D) T(XMLRUIM, TXMLA_t, IXMLA_t) T(XMLRUIM, TXMLRaiz_t, IXMLRaiz_t)
// The prefix "zz" is not among the namespaces of this unit, which declares only the empty one and
// "gen", so the element has no namespace a schema could put it in.
#define XMLRUIM_TXMLA_t(X) X(TEXTO, Codigo, "zz:Codigo")
#define XMLRUIM_TXMLRaiz_t(X) X(COMPLEXO, A, "A", TXMLA_t) X(INTEIRO, Codigo, "gen:Codigo") X(TEXTO, Outro, "gen:Outro")

#define XMLCONFLITO_ESQUEMA(E) E("", "teste")
#define XMLCONFLITO_NOME "UnidadeEmConflito"
#define XMLCONFLITO_RAIZ(R) R("Raiz", TXMLRaiz_t)
#define XMLCONFLITO_NAMESPACES(N, U) N("", "teste") N("gen", "generico")
#define XMLCONFLITO_TIPOS(T, D) T(XMLCONFLITO, TXMLA_t, IXMLA_t) T(XMLCONFLITO, TXMLRaiz_t, IXMLRaiz_t)
#define XMLCONFLITO_TXMLA_t(X) X(TEXTO, Codigo, "gen:Codigo")
// gen:Codigo is an integer here and text inside TXMLA_t. Both uses mean the same element of the
// same namespace, and a schema can declare a global element with only one type.
#define XMLCONFLITO_TXMLRaiz_t(X) X(COMPLEXO, A, "A", TXMLA_t) X(INTEIRO, Codigo, "gen:Codigo")

namespace sem_prefixo {
// Each unit gets a namespace of its own because both sets of tables define TXMLA_t, TXMLRaiz_t and
// `unidade`.
XML_DECLARA_UNIDADE(XMLRUIM)
XML_DEFINE_UNIDADE(XMLRUIM)
}  // namespace sem_prefixo
namespace em_conflito {
XML_DECLARA_UNIDADE(XMLCONFLITO)
XML_DEFINE_UNIDADE(XMLCONFLITO)
}  // namespace em_conflito

TEST(EscritorXsd, RefusesTablesNoSchemaCanDescribe)
{
    // Each unit is paired with the text its refusal must contain: the undeclared prefix in quotes,
    // or the name declared with two types. A unit that is accepted records a failure without
    // leaving the loop, so the other is still tried.
    for (const auto& [unidade, trecho] :
         {std::pair{&sem_prefixo::unidade, "\"zz\""}, std::pair{&em_conflito::unidade, "gen:Codigo"}}) {
        try {
            EscreveXsd(*unidade);
            ADD_FAILURE() << unidade->nome << ": no error";
        } catch (const ErroXml& erro) {
            EXPECT_EQ(erro.categoria(), ErroXml::Categoria::EsquemaInvalido);
            EXPECT_NE(std::string(erro.what()).find(trecho), std::string::npos) << erro.what();
        }
    }
}

}  // namespace
}  // namespace audesp
