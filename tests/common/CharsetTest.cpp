#include <gtest/gtest.h>

#include "common/Charset.h"

using namespace audesp;

TEST(Charset, Win1252RoundTripsPortugueseAndPunctuation)
{
    const std::string texto = "Ação – “Município” São Paulo € ç";
    const std::string bytes = utf8ToWin1252(texto);
    EXPECT_EQ(bytes, std::string("A\xE7\xE3o \x96 \x93Munic\xEDpio\x94 S\xE3o Paulo \x80 \xE7"));
    EXPECT_EQ(win1252ToUtf8(bytes), texto);
}

TEST(Charset, UnmappableBecomesQuestionMarkAndInvalidUtf8ReadsAsWin1252)
{
    EXPECT_EQ(utf8ToWin1252("a\xE2\x82\xAC\xE4\xB8\xAD"), "a\x80?");
    EXPECT_EQ(utf8ToLatin1("\xE2\x82\xAC\xC3\xA9"), "?\xE9");
    // A lone Latin-1 byte inside a UTF-8 text (an old, never converted text).
    EXPECT_EQ(utf8ToWin1252("S\xE3o"), "S\xE3o");
    EXPECT_EQ(utf8ToWin1252("fim\xC3"), "fim\xC3");
}

TEST(Charset, EveryWin1252ByteConvertsToUtf8AndBack)
{
    std::string todos;
    for (int b = 1; b < 256; ++b) todos.push_back(static_cast<char>(b));
    const std::string utf8 = win1252ToUtf8(todos);
    EXPECT_NE(utf8.find("\u20AC\u0081\u201A\u0192"), std::string::npos) << "0x80 to 0x83, the undefined 0x81 as itself";
    std::string volta;
    ASSERT_TRUE(tryUtf8ToWin1252(utf8, volta));
    EXPECT_EQ(volta, todos);
    EXPECT_EQ(utf8ToWin1252(utf8), todos);
    std::string junto = "já: ";
    appendAsUtf8(junto, "\x93\xE7\x94");
    EXPECT_EQ(junto, "já: “ç”");
}

TEST(Charset, StrictConversionRefusesWhatWouldNotReadBackAndNamesIt)
{
    std::string saida;
    char32_t recusado = 0;
    EXPECT_FALSE(tryUtf8ToWin1252("a\u2603b", saida, &recusado));
    EXPECT_EQ(recusado, U'\u2603');
    // U+0080 would be stored as the byte 0x80, which reads back as the euro sign.
    EXPECT_FALSE(tryUtf8ToWin1252("\u0080", saida, &recusado));
    EXPECT_EQ(recusado, U'\u0080');
    EXPECT_TRUE(tryUtf8ToWin1252("S\xE3o \u20AC", saida));
    EXPECT_EQ(saida, "S\xE3o \x80");
    EXPECT_EQ(utf8ToWin1252("a\u2603b"), "a?b") << "the lossy form stays for who wants it";
}
