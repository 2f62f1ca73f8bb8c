#include <gtest/gtest.h>

#include "xml/CodificacaoXml.h"

namespace audesp::teste {
namespace {

struct CasoDeclaracao {
    const char* nome;
    const char* inicio;
    const char* declarada;
    bool lidoComoWindows1252;
};

void PrintTo(const CasoDeclaracao& c, std::ostream* os) { *os << c.nome; }

class CodificacaoXmlTest : public ::testing::TestWithParam<CasoDeclaracao> {};

// The monthly files say ISO-8859-1 and are Windows-1252: every reader of documents (the document
// model, the loader and its file preparation) takes the encoding from this one rule.
TEST_P(CodificacaoXmlTest, EncodingDeclaredAndWhetherItIsReadAsWindows1252)
{
    const CasoDeclaracao& c = GetParam();
    EXPECT_EQ(CodificacaoDeclarada(c.inicio), c.declarada);
    EXPECT_EQ(EhLatin1(CodificacaoDeclarada(c.inicio)), c.lidoComoWindows1252);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, CodificacaoXmlTest,
    ::testing::Values(
        CasoDeclaracao{"DoPrograma", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><R/>", "ISO-8859-1", true},
        CasoDeclaracao{"AspasSimplesEMinusculas", "<?xml version='1.0' encoding='latin1'?>", "latin1", true},
        CasoDeclaracao{"ComMarcaDeOrdem", "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>", "UTF-8", false},
        CasoDeclaracao{"OutroLatin", "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>", "ISO-8859-15", false},
        CasoDeclaracao{"SemEncoding", "<?xml version=\"1.0\"?><R encoding=\"ISO-8859-1\"/>", "", false},
        CasoDeclaracao{"SemDeclaracao", "<R/>", "", false},
        CasoDeclaracao{"DeclaracaoCortada", "<?xml version=\"1.0\" encoding=\"ISO-88", "", false}),
    [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
}  // namespace audesp::teste
