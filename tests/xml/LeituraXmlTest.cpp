// The tests' own reading of a document back: an element the document lacks fails the test that
// asked for it, never the whole test program.

#include "support/LeituraXml.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace audesp::teste {
namespace {

// Regression: the children, name or namespace of an absent element were read through a null node,
// so a document missing one element ended the test program with a segmentation fault.
TEST(LeituraXml, ElementoAusenteEncerravaOProgramaDeTestes)
{
    const LeituraXml xml("<Raiz><A>1</A></Raiz>");
    const xmlNode* ausente = LeituraXml::filho(xml.raiz(), "B");
    ASSERT_EQ(ausente, nullptr) << "an absent child is no failure by itself";
    EXPECT_NONFATAL_FAILURE(EXPECT_TRUE(LeituraXml::filhos(ausente).empty()), "elemento ausente");
    EXPECT_NONFATAL_FAILURE(EXPECT_TRUE(LeituraXml::nomesDosFilhos(ausente).empty()), "elemento ausente");
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(LeituraXml::filho(ausente, "C"), nullptr), "elemento ausente");
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(LeituraXml::nome(ausente), ""), "elemento ausente");
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(LeituraXml::namespaceDe(ausente), ""), "elemento ausente");
    EXPECT_EQ(LeituraXml::texto(ausente), "") << "an absent child reads as an empty text";
    EXPECT_EQ(LeituraXml::texto(LeituraXml::filho(xml.raiz(), "A")), "1");
}

}  // namespace
}  // namespace audesp::teste
