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

namespace {

// UTF-8 of one code point, written out here so that the check does not lean on the converter.
std::string utf8De(char32_t cp)
{
    std::string s;
    if (cp < 0x80) {
        s.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        s.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        s.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        s.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        s.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        s.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
    return s;
}

}  // namespace

// Every defined byte of 0x80..0x9F against the code page's own table: two entries swapped in the
// converter's table still convert every byte and back, so only fixed code points catch them.
TEST(Charset, Win1252HighControlRangeHasTheCodePagesCodePoints)
{
    const std::pair<unsigned char, char32_t> tabela[] = {
        {0x80, U'\u20AC'}, {0x82, U'\u201A'}, {0x83, U'\u0192'}, {0x84, U'\u201E'}, {0x85, U'\u2026'},
        {0x86, U'\u2020'}, {0x87, U'\u2021'}, {0x88, U'\u02C6'}, {0x89, U'\u2030'}, {0x8A, U'\u0160'},
        {0x8B, U'\u2039'}, {0x8C, U'\u0152'}, {0x8E, U'\u017D'}, {0x91, U'\u2018'}, {0x92, U'\u2019'},
        {0x93, U'\u201C'}, {0x94, U'\u201D'}, {0x95, U'\u2022'}, {0x96, U'\u2013'}, {0x97, U'\u2014'},
        {0x98, U'\u02DC'}, {0x99, U'\u2122'}, {0x9A, U'\u0161'}, {0x9B, U'\u203A'}, {0x9C, U'\u0153'},
        {0x9E, U'\u017E'}, {0x9F, U'\u0178'},
    };
    for (const auto& [byte, cp] : tabela) {
        const std::string b(1, static_cast<char>(byte));
        EXPECT_EQ(win1252ToUtf8(b), utf8De(cp)) << std::hex << "byte 0x" << int(byte);
        std::string volta;
        EXPECT_TRUE(tryUtf8ToWin1252(utf8De(cp), volta)) << std::hex << "U+" << static_cast<unsigned>(cp);
        EXPECT_EQ(volta, b) << std::hex << "U+" << static_cast<unsigned>(cp);
    }
    // The five undefined bytes read as the control characters of the same number.
    for (const unsigned char indefinido : {0x81, 0x8D, 0x8F, 0x90, 0x9D})
        EXPECT_EQ(win1252ToUtf8(std::string(1, static_cast<char>(indefinido))), utf8De(indefinido))
            << std::hex << "byte 0x" << int(indefinido);
}
