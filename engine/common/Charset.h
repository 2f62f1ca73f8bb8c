#pragma once

#include <string>
#include <string_view>

namespace audesp {

// Conversions between the program's UTF-8 texts and the single-byte code pages of the suite.
//
// Windows-1252 is the suite's character set (databases, settings files, most documents);
// ISO-8859-1 is the encoding of the bid documents. A character that the target code page lacks
// becomes '?'; invalid UTF-8 input bytes are taken as Windows-1252 bytes, so old texts that were
// never UTF-8 still read.
std::string utf8ToWin1252(std::string_view utf8);
std::string win1252ToUtf8(std::string_view win1252);
// The strict form of utf8ToWin1252, for values that must not change on the way (database
// parameters): false when a character has no Windows-1252 byte, with that character in `semForma`
// (when given); `saida` then holds no meaningful text. Invalid UTF-8 bytes pass as in utf8ToWin1252.
bool tryUtf8ToWin1252(std::string_view utf8, std::string& saida, char32_t* semForma = nullptr);
std::string utf8ToLatin1(std::string_view utf8);
// A Windows-1252 text (element text, no attribute values) as ISO-8859-1: the bytes 0x80 to 0x9F,
// which ISO-8859-1 has no characters for, become the plain forms the bid documents give them (the
// curly quotes ' and ", the dashes and the bullet -, the ellipsis ...), any other of them '?'.
std::string win1252ToLatin1(std::string_view win1252);
std::string latin1ToUtf8(std::string_view latin1);
// The same conversions appended to `out`, for texts written piece by piece.
void appendAsWin1252(std::string& out, std::string_view utf8);
void appendAsLatin1(std::string& out, std::string_view utf8);
// The UTF-8 form of a Windows-1252 text appended to `out`.
void appendAsUtf8(std::string& out, std::string_view win1252);
// The same in two steps, for a destination sized beforehand: the length of the UTF-8 form, then the
// form written at `destino` (exactly that many bytes).
size_t utf8LengthOfWin1252(std::string_view win1252);
void writeWin1252AsUtf8(std::string_view win1252, char* destino);

// Decodes one code point at `pos` and advances it; invalid sequences give the byte itself.
char32_t nextCodePoint(std::string_view utf8, size_t& pos);
void appendUtf8(std::string& out, char32_t cp);

}  // namespace audesp
