/*
 * Checks what is read from a document before any schema is used. LeRaiz and LeRaizDoTexto give the
 * root's namespace and schema location, or an error with its line when the text breaks before the
 * root is complete. PrimeiroErroDeFormacaoDoTexto goes through the whole text instead and gives
 * its first fault, if there is one. ParteDaLocalizacao cuts the schema's file out of a location
 * value that starts with the namespace.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/PastaTemporaria.h"
#include "tools/visualizador/LeituraDaRaiz.h"

namespace audesp::teste {
namespace {

// Binds the xsi prefix, without which the xsi: attributes in the cases would use an undeclared
// prefix.
constexpr const char* Xsi = "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"";

// The namespace and the schema location come from the parsed root, whatever declaration comes first
// and however the attributes are written.
TEST(LeituraDaRaiz, NamespaceELocalizacaoDaRaizAnalisada)
{
    struct Caso {
        std::string texto;
        const char* namespaceEsperado;
        const char* localizacaoEsperada;
    };
    // A std::string, since two plain literals cannot be joined with +.
    const std::string x = Xsi;
    // In the second case the root's prefix ns3 selects urn:lic although ns1 is declared first, and
    // the line break, the tab and the trailing blanks around the file's name are cut. The third
    // has no namespace in its location, so the whole trimmed value is the file. In the last one
    // the namespace belongs to the child and must not be taken for the root's.
    const Caso casos[] = {
        {"<?xml version=\"1.0\"?>\n<Raiz xmlns=\"urn:padrao\" " + x +
             " xsi:schemaLocation=\"urn:padrao ../cadcontabeis/A.XSD\"><Item/></Raiz>",
         "urn:padrao", "../cadcontabeis/A.XSD"},
        {"<ns3:Licitacao " + x +
             " xmlns:ns1=\"urn:comum\" xmlns:ns3=\"urn:lic\"\n  xsi:schemaLocation = \"urn:lic\n\t"
             "file:../licitacao1/B.XSD  \"/>",
         "urn:lic", "file:../licitacao1/B.XSD"},
        {"<Raiz " + x + " xsi:noNamespaceSchemaLocation=\" semns.xsd \"/>", "", "semns.xsd"},
        {"<Raiz xmlns=\"urn:uma-linha\"/>", "urn:uma-linha", ""},
        {"<!-- faixa -->\n<Raiz><Filho xmlns=\"urn:filho\"/></Raiz>", "", ""},
    };
    for (const Caso& c : casos) {
        const LeituraDaRaiz lida = LeRaizDoTexto(c.texto);
        ASSERT_TRUE(lida.raiz.has_value()) << c.texto;
        EXPECT_EQ(lida.raiz->namespaceDaRaiz, c.namespaceEsperado) << c.texto;
        EXPECT_EQ(lida.raiz->localizacao, c.localizacaoEsperada) << c.texto;
    }
}

TEST(LeituraDaRaiz, ParteDaLocalizacaoComecaNoPrimeiroBrancoOuControle)
{
    EXPECT_EQ(ParteDaLocalizacao("urn:a ../x/A.XSD"), "../x/A.XSD");
    EXPECT_EQ(ParteDaLocalizacao("urn:a\r\n  A.XSD  "), "A.XSD");
    // Without a blank there is no second part, so the result is empty and not the text itself.
    EXPECT_EQ(ParteDaLocalizacao("somente-um-texto"), "");
    EXPECT_EQ(ParteDaLocalizacao(""), "");
}

TEST(LeituraDaRaiz, ArquivoLidoSoAteARaizEErroAntesDelaComLinha)
{
    PastaTemporaria pasta;
    const auto arquivo = pasta / "doc.xml";
    // Broken far after the root: the root is read all the same, the rest is not.
    std::string longo = "<Raiz xmlns=\"urn:r\">\n";
    // 20000 lines of 15 bytes put the unclosed Item about 300,000 bytes after the root's tag.
    for (int i = 0; i < 20000; ++i) longo += "<Item>1</Item>\n";
    PastaTemporaria::grava(arquivo, longo + "<Item>\n</Raiz>");
    const LeituraDaRaiz lida = LeRaiz(arquivo);
    ASSERT_TRUE(lida.raiz.has_value());
    EXPECT_EQ(lida.raiz->namespaceDaRaiz, "urn:r");

    PastaTemporaria::grava(arquivo, "<?xml version=\"1.0\"?>\n\n<Raiz a=\"1\" a=\"2\"/>");
    const LeituraDaRaiz quebrada = LeRaiz(arquivo);
    EXPECT_FALSE(quebrada.raiz.has_value());
    ASSERT_TRUE(quebrada.erro.has_value());
    EXPECT_EQ(quebrada.erro->linha, 3);
}

TEST(LeituraDaRaiz, PrimeiroErroDeFormacaoComLinhaEColuna)
{
    EXPECT_FALSE(PrimeiroErroDeFormacaoDoTexto("<a>\n  <b>texto</b>\n</a>\n").erro.has_value());
    const auto erro = PrimeiroErroDeFormacaoDoTexto("<a>\n  <b>texto</c>\n</a>\n").erro;
    ASSERT_TRUE(erro.has_value());
    EXPECT_EQ(erro->linha, 2);
    EXPECT_GT(erro->coluna, 0);
    EXPECT_FALSE(erro->causa.empty());
    EXPECT_TRUE(PrimeiroErroDeFormacaoDoTexto("").erro.has_value()) << "an empty text is no document";
}

// The entities a document declares are known without being loaded: a reference to one is well-formed,
// one to an entity it never declares is not.
TEST(LeituraDaRaiz, EntidadesDeclaradasNaoSaoErroDeFormacao)
{
    struct Caso {
        const char* texto;
        bool erro;
    };
    // The first case mixes a declared entity with &amp; and &#65;, which need no declaration. The
    // second refers to an external file that does not have to be found. In the last one the
    // DOCTYPE declares e only, so having a DOCTYPE does not excuse a reference to g.
    const Caso casos[] = {
        {"<!DOCTYPE a [<!ENTITY e \"x\"><!ENTITY % p \"y\">]>\n<a>&e;&amp;&#65;</a>", false},
        {"<!DOCTYPE a [<!ENTITY f SYSTEM \"file:///nao/existe.txt\">]>\n<a>&f;</a>", false},
        {"<a>&g;</a>", true},
        {"<!DOCTYPE a [<!ENTITY e \"x\">]>\n<a>&g;</a>", true},
    };
    for (const Caso& c : casos) EXPECT_EQ(PrimeiroErroDeFormacaoDoTexto(c.texto).erro.has_value(), c.erro) << c.texto;
}

}  // namespace
}  // namespace audesp::teste
