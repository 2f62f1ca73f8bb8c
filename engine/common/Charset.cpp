/*
 * Converts text between UTF-8, Windows-1252 and ISO-8859-1. UTF-8 input goes through one decoder,
 * which reads a malformed byte as the character it has in Windows-1252, while runs of ASCII are
 * copied without decoding. The replacing and the strict conversion to Windows-1252 share one
 * routine and differ in whether an unmappable character becomes '?' or ends the work. Towards
 * UTF-8, a table built at compile time supplies both the length and the bytes, so the destination
 * is sized once. Nothing is kept between calls.
 */
#include "common/Charset.h"

#include <array>
#include <cstring>

namespace audesp {

namespace {

// Code points of the bytes 0x80..0x9F in Windows-1252 (0 where the byte is undefined).
constexpr std::array<char32_t, 32> kCp1252Alto = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                  0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                                  0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                  0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The plain forms of the typographic bytes 0x80..0x9F of Windows-1252 (empty: none, '?').
constexpr std::array<std::string_view, 32> kFormaSimplesAlto = {
    "", "",  "'", "",   "\"", "...", "",  "",  "", "", "", "'", "", "", "", "",
    "", "'", "'", "\"", "\"", "-",   "-", "-", "", "", "", "'", "", "", "", ""};

// An undefined byte such as 0x81 gives the control character of the same number, so every byte has
// a code point and can be converted back.
constexpr char32_t win1252CodePoint(unsigned char b)
{
    if (b >= 0x80 && b <= 0x9F) {
        const char32_t cp = kCp1252Alto[b - 0x80];
        return cp ? cp : b;
    }
    return b;
}

// The UTF-8 form of each Windows-1252 byte, so a text converts with one look-up per byte.
struct FormaUtf8 {
    unsigned char tamanho = 0;
    char bytes[3] = {};
};

// Three bytes per entry suffice because no Windows-1252 character lies above U+FFFF. Byte 0x80,
// for example, is U+20AC and is stored as E2 82 AC.
constexpr std::array<FormaUtf8, 256> kUtf8DoByte = [] {
    std::array<FormaUtf8, 256> t{};
    for (unsigned b = 0; b < 256; ++b) {
        const char32_t cp = win1252CodePoint(static_cast<unsigned char>(b));
        FormaUtf8& f = t[b];
        if (cp < 0x80) {
            f.tamanho = 1;
            f.bytes[0] = static_cast<char>(cp);
        } else if (cp < 0x800) {
            f.tamanho = 2;
            f.bytes[0] = static_cast<char>(0xC0 | (cp >> 6));
            f.bytes[1] = static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            f.tamanho = 3;
            f.bytes[0] = static_cast<char>(0xE0 | (cp >> 12));
            f.bytes[1] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            f.bytes[2] = static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return t;
}();

// Gives -1 when there is no byte. The zeros that mark undefined bytes in the table cannot match
// here, since code point 0 has already returned as ASCII.
int win1252Byte(char32_t cp)
{
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
    for (size_t i = 0; i < kCp1252Alto.size(); ++i)
        if (kCp1252Alto[i] == cp) return static_cast<int>(0x80 + i);
    // Must follow the table search. U+0081 returns to its undefined byte, but U+0080 yields 0x80,
    // which reads back as U+20AC; the strict conversion checks for that.
    if (cp >= 0x80 && cp <= 0x9F) return static_cast<int>(cp);
    return -1;
}

// Converts into `out` (pre-sized to the input's length, which the result never exceeds). A
// character without a byte becomes '?', or, when `recusado` is given, stops the conversion: the
// character goes there and the result is false. Only characters that read back unchanged pass then.
bool converteParaWin1252(std::string& out, std::string_view utf8, char32_t* recusado)
{
    const size_t inicio = out.size();
    // The input's length is enough because each decoded character consumes at least one byte and
    // writes exactly one.
    out.resize(inicio + utf8.size());
    char* p = out.data() + inicio;
    for (size_t pos = 0; pos < utf8.size();) {
        const size_t ascii = pos;
        while (pos < utf8.size() && static_cast<unsigned char>(utf8[pos]) < 0x80) ++pos;
        std::memcpy(p, utf8.data() + ascii, pos - ascii);
        p += pos - ascii;
        if (pos == utf8.size()) break;
        const char32_t cp = nextCodePoint(utf8, pos);
        const int b = win1252Byte(cp);
        // The read-back test applies only in strict mode: U+0080 is refused there, while the
        // replacing mode writes it as byte 0x80.
        const bool semForma = b < 0 || (recusado && win1252CodePoint(static_cast<unsigned char>(b)) != cp);
        if (semForma && recusado) {
            *recusado = cp;
            // Cuts off the partial result, leaving the text that `out` held before the call.
            out.resize(inicio);
            return false;
        }
        *p++ = semForma ? '?' : static_cast<char>(b);
    }
    out.resize(static_cast<size_t>(p - out.data()));
    return true;
}

}  // namespace

// Needs `pos` below the length of `s`. A malformed sequence advances by one byte only, so the
// bytes after its lead byte are decoded afresh and none is lost.
char32_t nextCodePoint(std::string_view s, size_t& pos)
{
    const auto b0 = static_cast<unsigned char>(s[pos]);
    if (b0 < 0x80) {
        ++pos;
        return b0;
    }
    int extra = 0;
    char32_t cp = 0;
    if ((b0 & 0xE0) == 0xC0) {
        extra = 1;
        cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2;
        cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3;
        cp = b0 & 0x07;
    } else {
        ++pos;
        return win1252CodePoint(b0);
    }
    // The sequence's last byte would be at `pos + extra`, so it must lie inside the text. A lone
    // E9 at the end therefore reads as U+00E9.
    if (pos + static_cast<size_t>(extra) >= s.size()) {
        ++pos;
        return win1252CodePoint(b0);
    }
    for (int i = 1; i <= extra; ++i) {
        const auto b = static_cast<unsigned char>(s[pos + static_cast<size_t>(i)]);
        if ((b & 0xC0) != 0x80) {
            ++pos;
            return win1252CodePoint(b0);
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    // Refuses a code point written with more bytes than it needs: C0 80 would decode to 0, so C0
    // is taken as a single byte instead.
    const bool curta = (extra == 1 && cp < 0x80) || (extra == 2 && cp < 0x800) || (extra == 3 && cp < 0x10000);
    if (curta || cp > 0x10FFFF) {
        ++pos;
        return win1252CodePoint(b0);
    }
    pos += static_cast<size_t>(extra) + 1;
    return cp;
}

// The lead byte carries the length mark and the high bits, each following byte six more: U+00E7
// becomes C3 A7.
void appendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

void appendAsWin1252(std::string& out, std::string_view utf8) { converteParaWin1252(out, utf8, nullptr); }

std::string utf8ToWin1252(std::string_view utf8)
{
    std::string out;
    converteParaWin1252(out, utf8, nullptr);
    return out;
}

bool tryUtf8ToWin1252(std::string_view utf8, std::string& saida, char32_t* semForma)
{
    // `saida` is emptied before the input is read, so `utf8` must not be a view of it.
    saida.clear();
    char32_t recusado = 0;
    const bool ok = converteParaWin1252(saida, utf8, &recusado);
    if (!ok && semForma) *semForma = recusado;
    return ok;
}

size_t utf8LengthOfWin1252(std::string_view win1252)
{
    size_t tamanho = 0;
    for (const char c : win1252) tamanho += kUtf8DoByte[static_cast<unsigned char>(c)].tamanho;
    return tamanho;
}

// Writes no terminating zero. The length function reads the same table, so a destination sized by
// it is filled exactly.
void writeWin1252AsUtf8(std::string_view win1252, char* destino)
{
    for (const char c : win1252) {
        const FormaUtf8& f = kUtf8DoByte[static_cast<unsigned char>(c)];
        destino[0] = f.bytes[0];
        if (f.tamanho > 1) {
            destino[1] = f.bytes[1];
            if (f.tamanho > 2) destino[2] = f.bytes[2];
        }
        destino += f.tamanho;
    }
}

void appendAsUtf8(std::string& out, std::string_view win1252)
{
    const size_t inicio = out.size();
    out.resize(inicio + utf8LengthOfWin1252(win1252));
    writeWin1252AsUtf8(win1252, out.data() + inicio);
}

std::string win1252ToUtf8(std::string_view win1252)
{
    std::string out;
    appendAsUtf8(out, win1252);
    return out;
}

void appendAsLatin1(std::string& out, std::string_view utf8)
{
    for (size_t pos = 0; pos < utf8.size();) {
        const size_t ascii = pos;
        while (pos < utf8.size() && static_cast<unsigned char>(utf8[pos]) < 0x80) ++pos;
        out.append(utf8, ascii, pos - ascii);
        if (pos == utf8.size()) break;
        const char32_t cp = nextCodePoint(utf8, pos);
        // Code points up to 0xFF equal their ISO-8859-1 bytes. A curly quote becomes '?' here,
        // unlike in win1252ToLatin1, which has plain forms for it.
        out.push_back(cp <= 0xFF ? static_cast<char>(cp) : '?');
    }
}

std::string utf8ToLatin1(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    appendAsLatin1(out, utf8);
    return out;
}

std::string latin1ToUtf8(std::string_view latin1)
{
    std::string out;
    out.reserve(latin1.size() + latin1.size() / 8);
    // Going through unsigned char keeps bytes from 0x80 up from turning into huge code points
    // where char is signed.
    for (char c : latin1) appendUtf8(out, static_cast<unsigned char>(c));
    return out;
}

std::string win1252ToLatin1(std::string_view win1252)
{
    std::string out;
    // Only a starting size: the result can outgrow the input, as byte 0x85 becomes three dots.
    out.reserve(win1252.size());
    for (const char c : win1252) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80 || b > 0x9F) {
            out.push_back(c);
            continue;
        }
        const std::string_view forma = kFormaSimplesAlto[b - 0x80];
        if (forma.empty())
            out.push_back('?');
        else
            out.append(forma);
    }
    return out;
}

}  // namespace audesp
