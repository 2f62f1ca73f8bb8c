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
