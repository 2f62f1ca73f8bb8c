// The entities of a document read from outside, through both readings that watch them: libxml2's
// parser without a tree (AnaliseSax) and a document read whole (TXMLDocument).

#include "xml/VigiaDeEntidades.h"
#include "support/EntidadesAninhadas.h"
#include "support/PastaTemporaria.h"
#include "xml/AnaliseSax.h"
#include "xml/ErroXml.h"
#include "xml/TXMLDocument.h"

#include <libxml/SAX2.h>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

namespace audesp::teste {
namespace {

// The first error of form, "linha L, coluna C: cause" as a document read whole names it; the reading
// stops there.
void notaPrimeiroErro(void* contexto, xmlErrorPtr erro) noexcept
{
    auto* primeiro = static_cast<std::string*>(AnaliseSax::Dados(contexto));
    if (erro == nullptr || erro->level < XML_ERR_ERROR || !primeiro->empty()) return;
    *primeiro = "linha " + std::to_string(erro->line) + ", coluna " + std::to_string(erro->int2) +
                "): " + (erro->message != nullptr ? erro->message : "");
    xmlStopParser(static_cast<xmlParserCtxtPtr>(contexto));
}

std::string semTree(const std::string& texto)
{
    xmlSAXHandler sax{};
    sax.serror = notaPrimeiroErro;
    std::string primeiro;
    AnaliseSax(sax, &primeiro).AnalisaTexto(texto);
    return primeiro;
}

class VigiaDeEntidadesTest : public testing::Test {
protected:
    PastaTemporaria pasta;

    std::string inteiro(const std::string& texto)
    {
        PastaTemporaria::grava(pasta / "documento.xml", texto);
        try {
            TXMLDocument documento;
            documento.LoadFromFile(pasta / "documento.xml");
        } catch (const ErroXml& erro) {
            return erro.what();
        }
        return {};
    }

    // Each reading's first error (empty for none), within a second.
    void confere(const char* caso, const std::string& texto, int linha, const std::string& causa)
    {
        const std::function<std::string()> leituras[] = {[&] { return semTree(texto); },
                                                         [&] { return inteiro(texto); }};
        const char* nomes[] = {"without a tree", "read whole"};
        for (int i = 0; i < 2; ++i) {
            const auto inicio = std::chrono::steady_clock::now();
            const std::string erro = leituras[i]();
            EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(1)) << caso << ", " << nomes[i];
            if (linha == 0) {
                EXPECT_EQ(erro, "") << caso << ", " << nomes[i];
                continue;
            }
            EXPECT_NE(erro.find("linha " + std::to_string(linha) + ", coluna "), std::string::npos)
                << caso << ", " << nomes[i] << ": " << erro;
            EXPECT_NE(erro.find(causa), std::string::npos) << caso << ", " << nomes[i] << ": " << erro;
        }
    }
};

const std::string Aninhada = "entidade que se refere a outra entidade não é aceita: ";

// Entities that nest are refused at the reference that would read them, however they nest; those
// that do not, and a nesting one never referred to, are no fault.
TEST_F(VigiaDeEntidadesTest, ReferenciaAEntidadeQueAninhaOutrasERecusada)
{
    const std::string subset = "<?xml version=\"1.0\"?>\n<!DOCTYPE a [\n<!ENTITY e1 \"um\">\n"
                               "<!ENTITY e2 \"&e1;&e1;\">\n<!ENTITY e3 \"&#38;e1;\">\n"
                               "<!ENTITY simples \"x &amp; &#38;#38; &lt;y&gt;\">\n]>\n";
    struct Caso {
        const char* nome;
        std::string corpo;  // from line 8
        int linha;
        std::string causa;
    };
    const Caso casos[] = {
        {"no nesting", "<a>&e1;&simples;<b c=\"&e1;&simples;\"/></a>", 0, ""},
        {"a nesting one never referred to", "<a>&e1;</a>", 0, ""},
        {"in the text", "<a>\n&e1;&e2;</a>", 9, Aninhada + "e2"},
        {"in an attribute", "<a>\n\n<b c=\"&e2;\"/></a>", 10, Aninhada + "e2"},
        {"through a character reference", "<a>&e3;</a>", 8, Aninhada + "e3"},
    };
    for (const Caso& c : casos) confere(c.nome, subset + c.corpo + "\n", c.linha, c.causa);
    confere("ten levels of ten", DocumentoDeEntidadesAninhadas(), LinhaDaReferenciaAninhada, Aninhada + "e9");
}

// Regression: one entity of 100 KB referred to 20,000 times read 2 GB of entity text. The references
// may stand for TextoDeEntidadesPermitido in all: the one past it is refused.
TEST_F(VigiaDeEntidadesTest, ReferenciasDemaisAUmaEntidadeSaoRecusadas)
{
    const std::size_t tamanho = 100000;
    const std::size_t cabem = TextoDeEntidadesPermitido / tamanho;
    std::string referencias;
    for (std::size_t i = 0; i < cabem; ++i) referencias += "&e;";
    const std::string inicio =
        "<?xml version=\"1.0\"?>\n<!DOCTYPE a [<!ENTITY e \"" + std::string(tamanho, 'x') + "\">]>\n<a>" + referencias;
    confere("up to the limit", inicio + "</a>\n", 0, "");
    confere("past the limit", inicio + "\n\n&e;</a>\n", 5,
            "as entidades referidas no documento passam de 10 MB de texto: e");
    std::string muitas;
    for (int i = 0; i < 20000; ++i) muitas += "&e;";
    confere("20,000 references",
            "<?xml version=\"1.0\"?>\n<!DOCTYPE a [<!ENTITY e \"" + std::string(tamanho, 'x') + "\">]>\n<a>" + muitas +
                "</a>\n",
            3, "passam de 10 MB");
}

// Regression: an error inside an entity's text was placed in that text (line 1); it is at the
// reference.
TEST_F(VigiaDeEntidadesTest, ErroNoTextoDaEntidadeFicaNaReferencia)
{
    confere("an element not closed", "<?xml version=\"1.0\"?>\n<!DOCTYPE a [<!ENTITY e \"<b>\">]>\n<a>\n\n&e;</a>\n", 5,
            "");
}

}  // namespace
}  // namespace audesp::teste
