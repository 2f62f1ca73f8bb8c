/*
 * Checks a file's text that is read a piece at a time and divided into lines. LeMais brings in the
 * next piece until none is left, Completo tells whether the end was reached, and the lines found
 * so far can be used in between. Caracteres, Trecho and Procura count characters rather than bytes
 * and work with UTF-8 text, whichever encoding the declaration names.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VisualizadorTestSupport.h"
#include "common/ErroArquivo.h"
#include "support/PastaTemporaria.h"
#include "tools/visualizador/TextoDoArquivo.h"

namespace audesp::teste {
namespace {

namespace fs = std::filesystem;

constexpr const char* DeclaracaoLatin1 = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n";

class TextoDoArquivoTest : public testing::Test {
protected:
    PastaTemporaria pasta;

    TextoDoArquivo texto(const std::string& bytes) { return TextoLido(pasta / "doc.xml", bytes); }
    static std::vector<std::string> linhas(const TextoDoArquivo& t)
    {
        std::vector<std::string> r;
        for (std::size_t i = 0; i < t.Linhas(); ++i) r.emplace_back(t.Linha(i));
        return r;
    }
};

// A line ends at LF, CR LF or a CR alone, as the XML parser counts lines.
TEST_F(TextoDoArquivoTest, LinhasTerminamEmLfCrLfOuCr)
{
    struct Caso {
        const char* nome;
        std::string bytes;
        std::vector<std::string> linhas;
    };
    // Each end of line opens another line, so "x\n" has two lines and an empty file has one.
    // "\r\r\n\n" holds three ends, a CR, a CR LF and an LF, which makes four empty lines.
    const Caso casos[] = {
        {"vazio", "", {""}},
        {"sem fim de linha", "<a/>", {"<a/>"}},
        {"LF no fim", "x\n", {"x", ""}},
        {"mistura", "a\nb\r\nc\rd", {"a", "b", "c", "d"}},
        {"CR seguidos", "\r\r\n\n", {"", "", "", ""}},
    };
    for (const Caso& c : casos) {
        const TextoDoArquivo t = texto(c.bytes);
        EXPECT_TRUE(t.Completo()) << c.nome;
        EXPECT_EQ(linhas(t), c.linhas) << c.nome;
    }
}

// A CR LF split between two pieces of the reading is still one end of line.
TEST_F(TextoDoArquivoTest, CrLfEntreDoisPedacos)
{
    // One byte less than a piece, so the CR is the last byte of the first piece and what follows
    // it opens the second. "\r\nb" must then give two lines and not three; "\rb" and "\r" put a
    // lone CR in the same place.
    const std::string primeira(TextoDoArquivo::PedacoDaLeitura - 1, 'a');
    for (const std::string fim : {"\r\nb", "\rb", "\r"}) {
        const TextoDoArquivo t = texto(primeira + fim);
        ASSERT_EQ(t.Linhas(), 2u) << testing::PrintToString(fim);
        EXPECT_EQ(t.Linha(0).size(), primeira.size());
        EXPECT_EQ(t.Linha(1), fim.back() == 'b' ? "b" : "");
        EXPECT_GE(t.MaiorLinha(), primeira.size());
    }
}

// Read a piece at a time: the lines of the first piece are there before the rest is read.
TEST_F(TextoDoArquivoTest, PrimeiroPedacoJaTemSuasLinhas)
{
    std::string bytes;
    // At least three pieces, so a single LeMais cannot reach the end.
    for (int i = 0; bytes.size() < 3 * TextoDoArquivo::PedacoDaLeitura; ++i)
        bytes += "<Item>" + std::to_string(i) + "</Item>\n";
    PastaTemporaria::grava(pasta / "grande.xml", bytes);
    TextoDoArquivo t(pasta / "grande.xml");
    ASSERT_TRUE(t.LeMais());
    EXPECT_FALSE(t.Completo());
    EXPECT_GT(t.Linhas(), 1000u);
    EXPECT_EQ(t.Linha(1), "<Item>1</Item>");
    while (t.LeMais()) {}
    EXPECT_EQ(t.Bytes(), bytes);
    EXPECT_TRUE(t.IgualAoDisco());
    // The file changes while t keeps the text it has read, so the comparison with the disk must
    // now fail.
    PastaTemporaria::grava(pasta / "grande.xml", "<a/>");
    EXPECT_FALSE(t.IgualAoDisco());
}

TEST_F(TextoDoArquivoTest, CodificacaoDaDeclaracao)
{
    // The bytes 93 and 94 are curly quotes in Windows-1252 but control codes in ISO-8859-1, so
    // they show which table is really used.
    const TextoDoArquivo latin1 = texto(std::string(DeclaracaoLatin1) + "<a>Gest\xE3o \x93P\xFA"
                                                                        "blica\x94</a>");
    EXPECT_TRUE(latin1.UmBytePorCaractere());
    EXPECT_EQ(latin1.Caracteres(1), 23u);
    EXPECT_EQ(latin1.Trecho(1, 3, 6), "Gestão") << "one byte a character";
    EXPECT_EQ(latin1.Trecho(1, 10, 9), "“Pública”") << "read as Windows-1252";

    const TextoDoArquivo utf8 = texto("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<a>Gestão Pública</a>");
    EXPECT_FALSE(utf8.UmBytePorCaractere());
    // ã and ú take two bytes each, so the line's 23 bytes make 21 characters.
    EXPECT_EQ(utf8.Caracteres(1), 21u);
    EXPECT_EQ(utf8.Trecho(1, 3, 6), "Gestão");
    EXPECT_EQ(utf8.Trecho(1, 10, 100), "Pública</a>") << "up to the line's end";
    EXPECT_EQ(utf8.Trecho(5, 0, 3), "") << "past the last line";
    EXPECT_FALSE(texto("<a/>").UmBytePorCaractere()) << "no declaration: UTF-8";
}

// The first line from the given one that holds the text, whatever the case of its letters; the
// column counts characters.
TEST_F(TextoDoArquivoTest, ProcuraSemCaixaAPartirDaLinha)
{
    using O = TextoDoArquivo::Ocorrencia;
    // The same body in both encodings must give the same positions, which a column counted in
    // bytes would not.
    for (const bool latin1 : {true, false}) {
        const std::string declaracao = latin1 ? DeclaracaoLatin1 : "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
        const std::string corpo = "<a>\n  <b>ÁGUA e gestão</b>\n  <c>Gestão</c>\n  <d>x</d>\n</a>";
        std::string bytes = declaracao;
        if (latin1) {
            for (std::size_t i = 0; i < corpo.size(); ++i) {
                const auto c = static_cast<unsigned char>(corpo[i]);
                // The accented letters of corpo are C3 and a second byte in UTF-8, and their
                // ISO-8859-1 code is that second byte plus 40 hexadecimal: ã goes from C3 A3 to
                // E3. The ++i consumes the second byte. Letters with another lead byte would need
                // their own conversion.
                if (c == 0xC3)
                    bytes += static_cast<char>(static_cast<unsigned char>(corpo[++i]) + 0x40);
                else
                    bytes += corpo[i];
            }
        } else {
            bytes += corpo;
        }
        const TextoDoArquivo t = texto(bytes);
        const char* nome = latin1 ? "ISO-8859-1" : "UTF-8";
        EXPECT_EQ(t.Procura("GESTÃO", 0), (O{2, 13})) << nome;
        EXPECT_EQ(t.Procura("água", 0), (O{2, 6})) << nome;
        EXPECT_EQ(t.Procura("gestão", 3), (O{3, 6})) << nome << ": from the line given";
        EXPECT_EQ(t.Procura("<D>", 0), (O{4, 3})) << nome;
        EXPECT_FALSE(t.Procura("gestão", 4).has_value()) << nome;
        EXPECT_FALSE(t.Procura("", 0).has_value()) << nome << ": an empty text never matches";
        // This character does not exist in ISO-8859-1, and looking for it must end in no match,
        // not in an error.
        EXPECT_FALSE(t.Procura("✓", 0).has_value()) << nome;
        EXPECT_FALSE(t.Procura("x", 40).has_value()) << nome << ": past the last line";
    }
}

TEST_F(TextoDoArquivoTest, ArquivoQueNaoAbreNomeiaOArquivo)
{
    // Caught by hand because the message is checked too. The constructor itself must throw, before
    // any LeMais; if it does not, FAIL ends the test.
    try {
        TextoDoArquivo t(pasta / "sumiu.xml");
        FAIL();
    } catch (const ErroArquivo& erro) {
        EXPECT_NE(std::string(erro.what()).find("sumiu.xml"), std::string::npos) << erro.what();
    }
}

}  // namespace
}  // namespace audesp::teste
