/*
 * Exercises the scan that finds elements directly in a document's text: RaizDoTexto finds the
 * root, and FilhosNoTexto reads up to a given number of an element's children from a byte offset
 * on. Each element carries the offsets that feed the next call, so a test goes down a level by
 * passing an element's conteudo and goes on along a level by passing the last child's fim. The
 * label holds the name and attributes, the value the decoded text, and temFilhos tells whether
 * elements lie below.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VisualizadorTestSupport.h"
#include "support/PastaTemporaria.h"
#include "tools/visualizador/ElementosDoTexto.h"

namespace audesp::teste {
namespace {

// A document's prologue with what may hide a '>' or a '<' (quoted texts, the internal subset, comments),
// and a root of every kind of content.
constexpr const char* Documento = R"(<?xml version="1.0" encoding="UTF-8"?>
<!-- <Falso/> -->
<!DOCTYPE Raiz [
  <!ENTITY e "a > b">
  <!-- ] > -->
]>
<?instrucao <Falso/>?>
<Raiz xmlns="urn:r" xmlns:gen="urn:g" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xsi:schemaLocation="urn:r doc.xsd">
  <Descritor>
    <gen:AnoExercicio>2022</gen:AnoExercicio>
  </Descritor>
  <Vazio a='1'/>
  <Valor t="x &gt; &amp;
 y">  &lt;&#65;&#x42;&e; Gestão  </Valor>
  <!-- <Falso/> -->
  <Dados><![CDATA[<nao & elemento>]]></Dados>
  <Misto>texto<Filho/>mais</Misto>
</Raiz>
)";

// What the tree shows of an element, without its byte offsets, so an expectation needs only these
// three fields. GoogleTest finds PrintTo by its name and uses it to print a readable value when a
// comparison fails.
struct Visto {
    std::string rotulo, valor;
    bool temFilhos;
    friend bool operator==(const Visto&, const Visto&) = default;
    friend void PrintTo(const Visto& v, std::ostream* s) { *s << v.rotulo << " = [" << v.valor << "] " << v.temFilhos; }
};

std::vector<Visto> vistos(const std::vector<ElementoDoTexto>& elementos)
{
    std::vector<Visto> r;
    for (const ElementoDoTexto& e : elementos) r.push_back({e.rotulo, e.valor, e.temFilhos});
    return r;
}

class ElementosDoTextoTest : public testing::Test {
protected:
    PastaTemporaria pasta;
    TextoDoArquivo texto(const std::string& bytes) { return TextoLido(pasta / "doc.xml", bytes); }
};

TEST_F(ElementosDoTextoTest, RaizEFilhosComoAArvoreOsMostra)
{
    const TextoDoArquivo t = texto(Documento);
    const auto raiz = RaizDoTexto(t);
    ASSERT_TRUE(raiz.has_value());
    // The xsi prefix is dropped from the attribute's name as well, while an element keeps its own
    // prefix, as gen:AnoExercicio shows below.
    EXPECT_EQ(raiz->rotulo, "Raiz schemaLocation=\"urn:r doc.xsd\"") << "no namespace declarations";
    EXPECT_TRUE(raiz->temFilhos);
    const auto filhos = FilhosNoTexto(t, *raiz, raiz->conteudo, 100);
    // In Valor, the references &lt;, &#65; and &#x42; become "<AB", the declared entity &e; stays
    // as written, and the blanks at both ends are cut. The line break inside its attribute becomes
    // a space. Misto has an element below it, so its loose text gives no value.
    EXPECT_EQ(vistos(filhos), (std::vector<Visto>{
                                  {"Descritor", "", true},
                                  {"Vazio a=\"1\"", "", false},
                                  {"Valor t=\"x > &  y\"", "<AB&e; Gestão", false},
                                  {"Dados", "<nao & elemento>", false},
                                  {"Misto", "", true},
                              }));
    EXPECT_EQ(vistos(FilhosNoTexto(t, filhos[0], filhos[0].conteudo, 100)),
              (std::vector<Visto>{{"gen:AnoExercicio", "2022", false}}));
    // Only elements count as children: the texts around Filho give no entry.
    EXPECT_EQ(vistos(FilhosNoTexto(t, filhos[4], filhos[4].conteudo, 100)), (std::vector<Visto>{{"Filho", "", false}}));
    // Vazio closes itself, so the scan must not run on and take its siblings for children.
    EXPECT_TRUE(FilhosNoTexto(t, filhos[1], filhos[1].conteudo, 100).empty());
    // fim is the offset just past the closing '>', which is why it can serve as the start of the
    // next batch.
    EXPECT_EQ(t.Bytes().substr(filhos[1].inicio, filhos[1].fim - filhos[1].inicio), "<Vazio a='1'/>");
}

// The children a few at a time, each batch from the end of the last one read.
TEST_F(ElementosDoTextoTest, FilhosAosPoucos)
{
    std::string bytes = "<Lista>";
    for (int i = 0; i < 25; ++i)
        bytes += "<Item n=\"" + std::to_string(i) + "\"><Sub>" + std::to_string(i) + "</Sub></Item>";
    const TextoDoArquivo t = texto(bytes + "</Lista>");
    const auto raiz = RaizDoTexto(t);
    ASSERT_TRUE(raiz.has_value());
    std::vector<std::string> rotulos;
    // The batches hold 10, 10 and 5 items, and the short one ends the loop. Starting again at fim
    // neither repeats nor skips an item. With a total that is a multiple of ten, one more batch,
    // an empty one, would end it.
    for (std::uint64_t de = raiz->conteudo;;) {
        const auto lote = FilhosNoTexto(t, *raiz, de, 10);
        for (const auto& e : lote) rotulos.push_back(e.rotulo);
        if (lote.size() < 10) break;
        de = lote.back().fim;
    }
    ASSERT_EQ(rotulos.size(), 25u);
    EXPECT_EQ(rotulos[24], "Item n=\"24\"");
}

TEST_F(ElementosDoTextoTest, TextoDeUmBytePorCaractere)
{
    // E3 is ã and FA is ú in ISO-8859-1, and the results come out in UTF-8. The literal is split
    // after \xFA because a hexadecimal escape takes every hex digit that follows, and the b of
    // "blica" is one.
    const TextoDoArquivo t = texto("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><A x=\"Gest\xE3o\"><B>P\xFA"
                                   "blica</B></A>");
    const auto raiz = RaizDoTexto(t);
    ASSERT_TRUE(raiz.has_value());
    EXPECT_EQ(raiz->rotulo, "A x=\"Gestão\"");
    EXPECT_EQ(vistos(FilhosNoTexto(t, *raiz, raiz->conteudo, 5)), (std::vector<Visto>{{"B", "Pública", false}}));
}

// A broken or truncated text: the scan ends with what it found.
TEST_F(ElementosDoTextoTest, TextoQuebradoTerminaAVarredura)
{
    // Nothing is asserted about the elements found, only that each scan returns. Some of these
    // texts have no root, and FilhosNoTexto needs one to start from.
    for (const char* quebrado : {"", "<!-- sem fim", "<!DOCTYPE a [", "<a b=\"sem aspas", "<a><b>texto", "<a><b x='1'",
                                 "<a>&#xZZ;&#99999999;&", "<a><![CDATA[x"}) {
        const TextoDoArquivo t = texto(quebrado);
        const auto raiz = RaizDoTexto(t);
        if (!raiz) continue;
        (void)FilhosNoTexto(t, *raiz, raiz->conteudo, 100);
    }
    EXPECT_FALSE(RaizDoTexto(texto("<?xml version=\"1.0\"?>\n<!-- só comentário -->")).has_value());
}

}  // namespace
}  // namespace audesp::teste
