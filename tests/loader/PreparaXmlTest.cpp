#include <gtest/gtest.h>

#include <optional>

#include "common/ErroArquivo.h"
#include "loader/PreparaXml.h"
#include "settings/NomeSchema.h"
#include "support/PastaTemporaria.h"
#include "xml/ErroXml.h"
#include "xml/SalvaXmlAudesp.h"

namespace audesp::teste {
namespace {

using namespace carga;

constexpr std::string_view Base = "http://www.tce.sp.gov.br/audesp/xml/";

TEST(ArquivoDaSuiteTest, PalavraDoFabricanteNaQuartaLinha)
{
    EXPECT_TRUE(ArquivoDaSuite("<?xml?>\r\n\r\n<!--\r\n   VANTOREL Sistemas\r\n-->\r\n<Raiz/>"));
    EXPECT_FALSE(ArquivoDaSuite("<?xml?>\n\nVANTOREL\n<Raiz/>")) << "the third line";
    EXPECT_FALSE(ArquivoDaSuite("<?xml?>\n\n<Raiz>VANTOREL</Raiz>")) << "fewer than four lines";
    EXPECT_FALSE(ArquivoDaSuite("<?xml?>\n\n\n  vantorel\n")) << "the word is compared with its case";
}

// The suite's own writer marks its files so.
TEST(ArquivoDaSuiteTest, ArquivoDoEscritorDaSuite)
{
    PastaTemporaria pasta;
    SalvaXmlAudespTexto("<?xml version=\"1.0\"?>\n<DetalheMovimentoMensal/>\n", pasta / "suite.xml", "", AutoriaXml{});
    EXPECT_TRUE(ArquivoDaSuite(PastaTemporaria::le(pasta / "suite.xml")));
}

// A foreign document's root start tag: the court's namespaces, the cadc prefix of its kind and the
// schema location of its kind and exercise (month 14 the year before), one attribute per line; the
// rest of the text keeps its content, with every tag on a line of its own.
TEST(AlteraTopoXmlTest, RaizComOsNamespacesDoTribunalEOEsquemaDoTipo)
{
    const std::string texto =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<DetalheMovimentoMensal_14 xmlns=\"urn:outro\"\n"
        "   versao=\"2\">\n<Descritor><gen:Entidade>1</gen:Entidade></Descritor></DetalheMovimentoMensal_14>";
    EXPECT_EQ(ALTERA_TOPO_XML(texto, 2022, Base),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<DetalheMovimentoMensal_14 xmlns=\"http://www.tce.sp.gov.br/audesp/xml/dadoscontabeis\"\r\n"
              "xmlns:aux=\"http://www.tce.sp.gov.br/audesp/xml/auxiliar\"\r\n"
              "xmlns:cadc=\"http://www.tce.sp.gov.br/audesp/xml/cadastroscontabeis\"\r\n"
              "xmlns:gen=\"http://www.tce.sp.gov.br/audesp/xml/generico\"\r\n"
              "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"\r\n"
              "xsi:schemaLocation=\"http://www.tce.sp.gov.br/audesp/xml/dadoscontabeis "
              "../dadoscontabeis/AUDESP_CONTASCORRENTES_14_2021_A.XSD\">\n"
              "<Descritor>\r\n<gen:Entidade>1</gen:Entidade>\r\n</Descritor>\r\n</DetalheMovimentoMensal_14>");
}

TEST(AlteraTopoXmlTest, PrefixoCadcEAnoDeCadaRaiz)
{
    struct Caso {
        const char* raiz;
        const char* cadc;
        const char* esquema;
    };
    const Caso casos[] = {
        {"BalanceteContabilGeral", "cadcontabeis", "../dadoscontabeis/AUDESP_CONTASCONTABEIS_2022_A.XSD"},
        {"BalanceteContabilGeral_13", "cadcontabeis", "../dadoscontabeis/AUDESP_CONTASCONTABEIS_13_2022_A.XSD"},
        {"BalanceteContabilGeral_14", "cadcontabeis", "../dadoscontabeis/AUDESP_CONTASCONTABEIS_14_2021_A.XSD"},
        {"DetalheMovimentoMensal_13", "cadastroscontabeis", "../dadoscontabeis/AUDESP_CONTASCORRENTES_13_2022_A.XSD"},
        {"CadastrosContabeis", nullptr, "../cadcontabeis/AUDESP_CADASTROSCONTABEIS_2022_A.XSD"},
    };
    for (const Caso& c : casos) {
        const std::string novo = ALTERA_TOPO_XML(std::string("<") + c.raiz + "></" + c.raiz + ">", 2022, Base);
        EXPECT_NE(novo.find(std::string(" ") + c.esquema + "\">"), std::string::npos) << novo;
        EXPECT_EQ(novo.find("xmlns:cadc"),
                  c.cadc ? novo.find(std::string("xmlns:cadc=\"") + std::string(Base) + c.cadc) : std::string::npos)
            << novo;
    }
}

// Regression: the header rewrite deleted whole lines, so a document written on one line lost its
// declaration and everything after its root start tag.
TEST(AlteraTopoXmlTest, DocumentoEmUmaLinhaNaoPerdeConteudo)
{
    const std::string novo = ALTERA_TOPO_XML(
        "<?xml version=\"1.0\"?><CadastrosContabeis a=\"x>y\"><Descritor/></CadastrosContabeis>", 2022, Base);
    EXPECT_EQ(novo.rfind("<?xml version=\"1.0\"?>\r\n<CadastrosContabeis xmlns=", 0), 0u) << novo;
    EXPECT_NE(novo.find("_A.XSD\">\r\n<Descritor/>\r\n</CadastrosContabeis>"), std::string::npos) << novo;
    EXPECT_EQ(novo.find("x>y"), std::string::npos) << "the old tag with its quoted '>' is gone whole";
}

TEST(AlteraTopoXmlTest, TextoSemRaizConhecidaSoQuebraAsTags)
{
    EXPECT_EQ(ALTERA_TOPO_XML("<Outro><a/></Outro>", 2022, Base), "<Outro>\r\n<a/>\r\n</Outro>");
}

// Regression: every "&" became "E", so the references of a well-formed file ("&amp;", "&#233;")
// were corrupted; a bare "&", which no parser takes, still becomes "E".
TEST(LimpaArquivoTest, ReferenciasFicamEOEComercialSoltoViraE)
{
    EXPECT_EQ(LIMPA_ARQUIVO("<a xmlns=\"\">A & B &amp; C &#233; &#xE9; &lt;x&gt; &1;</a>"),
              "<a>A E B &amp; C &#233; &#xE9; &lt;x&gt; E1;</a>");
}

TEST(ReferenciaDoEsquemaTest, SegundaParteDaLocalizacaoDoEsquema)
{
    EXPECT_EQ(ReferenciaDoEsquema("<R xsi:schemaLocation=\"urn:x ../dadoscontabeis/A_14.XSD\">"),
              "../dadoscontabeis/A_14.XSD");
    EXPECT_EQ(ReferenciaDoEsquema("<R\nxsi:noNamespaceSchemaLocation='B.xsd'>"), "B.xsd");
    EXPECT_EQ(ReferenciaDoEsquema("<R xmlns=\"urn:x\">"), "");
}

// Regression: a prolog longer than the part of the text looked at hid the root's schema reference,
// and the load asked for "Localize o arquivo " with an empty name.
TEST(ReferenciaDoEsquemaTest, PrologoLongoAntesDaRaizEscondiaAReferencia)
{
    const std::string comentario = "<!-- " + std::string(70 * 1024, '-').replace(0, 1, "x") + " -->";
    const std::string instrucao = "<?outro " + std::string(70 * 1024, 'y') + " ?>";
    const std::string raiz = "<R a=\"1 > 2\" xsi:schemaLocation=\"urn:x ../cadcontabeis/C.XSD\"><x/></R>";
    EXPECT_EQ(ReferenciaDoEsquema("<?xml version=\"1.0\"?>\n" + comentario + "\n" + raiz), "../cadcontabeis/C.XSD");
    EXPECT_EQ(ReferenciaDoEsquema("<?xml version=\"1.0\"?>" + instrucao + raiz), "../cadcontabeis/C.XSD");
    EXPECT_EQ(ReferenciaDoEsquema(comentario + "<R><x xsi:schemaLocation=\"urn:x D.XSD\"/></R>"), "")
        << "past the first 64 KB only the root tag is looked at";
}

// The table picks the schema by the first key the reference contains (the closing months before
// the plain key); the previous-year mode names the year before; the reference is never a path.
TEST(EsquemaDaTabelaTest, PrimeiraChaveContidaNaReferencia)
{
    const NomeSchemaAudesp nomes = CalculaNomeSchema(2022);
    const std::filesystem::path x = "/xsd";
    EXPECT_EQ(EsquemaDaTabela("../dadoscontabeis/AUDESP_CONTASCORRENTES_14_2021_A.XSD", x, nomes, false, 2022),
              x / "dadoscontabeis" / (nomes.CONTASCORRENTES_14 + ".XSD"));
    EXPECT_EQ(EsquemaDaTabela("audesp_contascorrentes_2022_a.xsd", x, nomes, true, 2022),
              x / "dadoscontabeis/AUDESP_CONTASCORRENTES_2021_A.XSD");
    EXPECT_EQ(EsquemaDaTabela("AUDESP_CONTASCONTABEIS_2022_A.XSD", x, nomes, true, 2022),
              x / "dadoscontabeis" / (nomes.CONTASCONTABEIS + ".XSD"));
    EXPECT_EQ(EsquemaDaTabela("../cadcontabeis/AUDESP_CADASTROSCONTABEIS_2022_A.XSD", x, nomes, false, 2022),
              x / "cadcontabeis" / (nomes.CADASTROSCONTABEIS + ".XSD"));
    EXPECT_EQ(EsquemaDaTabela("/etc/outro.xsd", x, nomes, false, 2022), std::nullopt);
}

TEST(LocalizaArquivoTest, NomeQueSoDifereNaCaixa)
{
    PastaTemporaria pasta;
    PastaTemporaria::grava(pasta / "esquema.xsd", "x");
    EXPECT_EQ(LocalizaArquivo(pasta / "ESQUEMA.XSD"), pasta / "esquema.xsd");
    EXPECT_EQ(LocalizaArquivo(pasta / "outro.xsd"), std::nullopt);
}

// Regression: preparing a foreign file rewrote the other entity's file in place; it is prepared in
// memory now and the chosen file stays byte for byte as it was.
TEST(PreparaArquivoTest, ArquivoEscolhidoNaoEhReescrito)
{
    PastaTemporaria pasta;
    const std::string original = "<?xml version=\"1.0\"?><CadastrosContabeis><Descritor/></CadastrosContabeis>";
    PastaTemporaria::grava(pasta / "c.xml", original);
    const ArquivoXml preparado = PreparaArquivo(pasta / "c.xml", 2022, Base);
    EXPECT_FALSE(preparado.daSuite);
    EXPECT_NE(preparado.texto.find("AUDESP_CADASTROSCONTABEIS_2022_A.XSD"), std::string::npos);
    EXPECT_EQ(PastaTemporaria::le(pasta / "c.xml"), original);
}

// A file of the suite is taken as it is; a foreign one that is not well formed after its rewrite,
// or one in another encoding than it declares, is refused with its line and cause; a file too
// large is refused before it is read.
TEST(PreparaArquivoTest, ArquivoDaSuiteMalFormadoEGrandeDemais)
{
    PastaTemporaria pasta;
    const std::string suite = "<?xml version=\"1.0\"?>\n\n<!--\nVANTOREL\n-->\n<Qualquer><x></Qualquer>";
    PastaTemporaria::grava(pasta / "s.xml", suite);
    EXPECT_EQ(PreparaArquivo(pasta / "s.xml", 2022, Base).texto, suite);

    PastaTemporaria::grava(pasta / "m.xml", "<CadastrosContabeis><Descritor></CadastrosContabeis>");
    EXPECT_THROW(PreparaArquivo(pasta / "m.xml", 2022, Base), ErroXml);
    PastaTemporaria::grava(pasta / "u.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><CadastrosContabeis>"
                                            "<Nome>Jo\xE3o</Nome></CadastrosContabeis>");
    try {
        PreparaArquivo(pasta / "u.xml", 2022, Base);
        ADD_FAILURE() << "a Latin-1 byte in a file declared UTF-8 is refused";
    } catch (const ErroXml& e) {
        EXPECT_NE(std::string(e.what()).find("linha "), std::string::npos) << e.what();
    }

    std::filesystem::resize_file(pasta / "m.xml", TamanhoMaximoXml + 1);
    EXPECT_THROW(PreparaArquivo(pasta / "m.xml", 2022, Base), ErroArquivo);
    EXPECT_THROW(PreparaArquivo(pasta / "nenhum.xml", 2022, Base), ErroArquivo);
}

// Regression: a DOCTYPE was accepted, and its entities passed the header checks or grew the
// validator to gigabytes. It is found in the prolog, past the declaration, comments and
// instructions, in any of the encodings a document may come in; one past the root is not a prolog's.
TEST(LinhaDoDoctypeTest, DoctypeAceitoPassavaAsConferencias)
{
    const std::string utf16 = std::string("\xFF\xFE") + std::string("<\0!\0D\0O\0C\0T\0Y\0P\0E\0 \0x\0>\0", 22);
    const struct {
        std::string texto;
        std::optional<long> linha;
    } casos[] = {
        {"<?xml version=\"1.0\"?>\n<!DOCTYPE x [<!ENTITY e \"6291\">]>\n<x>&e;</x>", 2},
        {"\xEF\xBB\xBF<!-- <x> -->\n<?pi ?>\n\n<!DOCTYPE x SYSTEM \"file:///etc/passwd\"><x/>", 4},
        {"<!doctype x><x/>", 1},
        {utf16, 1},
        {"<?xml version=\"1.0\"?>\n<!-- <!DOCTYPE -->\n<x><![CDATA[<!DOCTYPE x>]]></x>", std::nullopt},
        {"<x/><!DOCTYPE x>", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : casos) EXPECT_EQ(LinhaDoDoctype(c.texto), c.linha) << c.texto;
}

// Regression: a file with a DOCTYPE (here one internal entity referenced 20,000 times) went to the
// validator; it is refused by its preparation, a file of the suite as well as a foreign one.
TEST(PreparaArquivoTest, DoctypeComEntidadeRecusadoAntesDeLido)
{
    PastaTemporaria pasta;
    std::string referencias;
    for (int i = 0; i < 20000; ++i) referencias += "&e;";
    const std::string doctype = "<!DOCTYPE CadastrosContabeis [<!ENTITY e \"" + std::string(1000, 'x') + "\">]>\n";
    PastaTemporaria::grava(pasta / "d.xml", "<?xml version=\"1.0\"?>\n" + doctype + "<CadastrosContabeis><Nome>" +
                                                referencias + "</Nome></CadastrosContabeis>");
    PastaTemporaria::grava(pasta / "s.xml",
                           "<?xml version=\"1.0\"?>\n\n<!--\nVANTOREL\n-->\n" + doctype + "<Qualquer/>");
    for (const char* nome : {"d.xml", "s.xml"}) {
        try {
            PreparaArquivo(pasta / nome, 2022, Base, false);
            ADD_FAILURE() << nome << ": a DOCTYPE is refused";
        } catch (const ErroXml& e) {
            EXPECT_EQ(e.categoria(), ErroXml::Categoria::DocumentoInvalido);
            EXPECT_NE(
                std::string(e.what()).find("O arquivo " + std::string(nome) + " traz uma declaração DOCTYPE (linha "),
                std::string::npos)
                << e.what();
        }
    }
}

}  // namespace
}  // namespace audesp::teste
