/*
 * Transforms UTF-8 text, builds SQL conditions from it and rounds or formats values for the rest
 * of the program. The character functions decode the text to code points, change those and encode
 * them again, so a multi-byte letter is handled as one character. The SQL builders split, trim or
 * fold their input with the same helpers and pass values through one quote-doubling function
 * before placing them in a literal. Decimal rounding is delegated to the Decimal class, while
 * double rounding works on the number's written digits.
 */
#include "common/Texto.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <stdexcept>
#include <system_error>

#include "common/Charset.h"
#include "common/Formatacao.h"

#ifndef AUDESP_VERSAO
#error "AUDESP_VERSAO comes from the project version (engine/CMakeLists.txt)"
#endif

namespace audesp {

namespace {

// The byte count is an upper bound for the reserve, as a code point takes at least one byte. The
// loop relies on nextCodePoint moving `pos` forward.
std::vector<char32_t> codePoints(std::string_view texto)
{
    std::vector<char32_t> cps;
    cps.reserve(texto.size());
    for (size_t pos = 0; pos < texto.size();) cps.push_back(nextCodePoint(texto, pos));
    return cps;
}

char32_t maiuscula(char32_t c)
{
    if (c >= U'a' && c <= U'z') return c - 32;
    // Latin-1 small letters lie 32 above their capitals. 0xF7 is the division sign, not a letter,
    // and ÿ needs its own line because its capital is outside Latin-1, at 0x178.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
    if (c == 0xFF) return 0x178;
    return c;
}

char32_t minuscula(char32_t c)
{
    if (c >= U'A' && c <= U'Z') return c + 32;
    // The reverse mapping skips 0xD7, the multiplication sign, which would otherwise become the
    // division sign.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
    if (c == 0x178) return 0xFF;
    return c;
}

// The plain letter or the blank that replaces a character; 0 when it stays.
char32_t semAcento(char32_t c)
{
    // One line per letter.
    // clang-format off
    switch (c) {
    case U'À': case U'Á': case U'Â': case U'Ã': case U'Ä': case U'Å': return U'A';
    case U'à': case U'á': case U'â': case U'ã': case U'ä': case U'å': case U'ª': return U'a';
    case U'È': case U'É': case U'Ê': case U'Ë': case U'&': return U'E';
    case U'è': case U'é': case U'ê': case U'ë': return U'e';
    case U'Ì': case U'Í': case U'Î': case U'Ï': return U'I';
    case U'ì': case U'í': case U'î': case U'ï': return U'i';
    case U'Ò': case U'Ó': case U'Ô': case U'Õ': case U'Ö': case U'Ø': return U'O';
    case U'ò': case U'ó': case U'ô': case U'õ': case U'ö': case U'ø': case U'º': case U'°': return U'o';
    case U'Ù': case U'Ú': case U'Û': case U'Ü': return U'U';
    case U'ù': case U'ú': case U'û': case U'ü': return U'u';
    case U'Ç': return U'C';
    case U'ç': return U'c';
    case U'Ñ': return U'N';
    case U'ñ': return U'n';
    case U'Ý': return U'Y';
    case U'ý': case U'ÿ': return U'y';
    case U'*': case U'?': case U'!': case U'#': case U'´': case U'`': case U'^': case U'~': case U'¨':
    case U'"': case U'<': case U'>': case U'\'': case U'\f': case U',': case 31:
        return U' ';
    default:
        return 0;
    }
    // clang-format on
}

bool caractereValido(char32_t c)
{
    if (c == U' ' || (c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z')) return true;
    static constexpr std::u32string_view aceitos = U"àâêôûãõáéíóúçüÀÂÊÔÛÃÕÁÉÍÓÚÇÜº°ª#$%´`¨^~\"',.;:/?]}[{!&*()+-\\|@";
    return aceitos.find(c) != std::u32string_view::npos;
}

std::string deCodePoints(const std::vector<char32_t>& cps)
{
    std::string out;
    out.reserve(cps.size());
    for (char32_t c : cps) appendUtf8(out, c);
    return out;
}

// Inside an SQL literal two single quotes stand for one: D'Avila becomes D''Avila and does not end
// the literal.
std::string aspasDobradas(std::string_view texto) { return SubstituiTodos(texto, "'", "''"); }

}  // namespace

std::string SoNumeros(std::string_view texto)
{
    std::string out;
    for (char c : texto)
        if (c >= '0' && c <= '9') out.push_back(c);
    return out;
}

std::string PreencheZeros(int tamanho, std::string_view texto)
{
    // Counts characters rather than bytes, so an accented letter fills one place. The signed type
    // lets a negative `tamanho` take the early return below instead of wrapping to a huge count.
    const auto atual = static_cast<long>(ContaCaracteres(texto));
    if (atual >= tamanho) return std::string(texto);
    return std::string(static_cast<size_t>(tamanho - atual), '0') + std::string(texto);
}

std::string NumeroComZeros(std::string_view texto, int n)
{
    if (n <= 0) return {};
    std::string digitos = PreencheZeros(n, SoNumeros(texto));
    // Only ASCII digits are left here, so bytes and characters agree and the cut cannot split a
    // letter. With n = 3, "12.345" gives "345" and "7" gives "007".
    return digitos.substr(digitos.size() - static_cast<size_t>(n));
}

std::string UltimoCaractere(std::string_view texto)
{
    const auto cps = codePoints(texto);
    if (cps.empty()) return {};
    std::string out;
    appendUtf8(out, maiuscula(cps.back()));
    return out;
}

std::string RemoveAcentos(std::string_view texto)
{
    auto cps = codePoints(texto);
    for (char32_t& c : cps)
        if (const char32_t novo = semAcento(c)) c = novo;
    return deCodePoints(cps);
}

std::string RemoveCaracteresEspeciais(std::string_view texto)
{
    std::vector<char32_t> mantidos;
    for (char32_t c : codePoints(texto))
        if (caractereValido(c)) mantidos.push_back(c);
    return deCodePoints(mantidos);
}

std::string AtribuiTexto(std::string_view texto) { return std::string(texto); }

std::string QuebraLinha() { return "\r"; }

std::string Maiusculas(std::string_view texto)
{
    auto cps = codePoints(texto);
    for (char32_t& c : cps) c = maiuscula(c);
    return deCodePoints(cps);
}

std::string Minusculas(std::string_view texto)
{
    auto cps = codePoints(texto);
    for (char32_t& c : cps) c = minuscula(c);
    return deCodePoints(cps);
}

// The unsigned cast protects the bytes of accented letters: where char is signed they are negative
// and would count as blanks.
std::string Trim(std::string_view texto)
{
    while (!texto.empty() && static_cast<unsigned char>(texto.front()) <= ' ') texto.remove_prefix(1);
    while (!texto.empty() && static_cast<unsigned char>(texto.back()) <= ' ') texto.remove_suffix(1);
    return std::string(texto);
}

std::string SemBrancosAoFim(std::string_view texto)
{
    while (!texto.empty() && texto.back() == ' ') texto.remove_suffix(1);
    return std::string(texto);
}

bool MesmoTextoSemCaixa(std::string_view a, std::string_view b)
{
    // Identical bytes need no folding; this spares two conversions in the common case.
    if (a.size() == b.size() && a == b) return true;
    return Maiusculas(a) == Maiusculas(b);
}

std::size_t ContaCaracteres(std::string_view texto)
{
    std::size_t n = 0;
    for (size_t pos = 0; pos < texto.size(); ++n) nextCodePoint(texto, pos);
    return n;
}

std::string PrimeirosCaracteres(std::string_view texto, std::size_t n)
{
    // `pos` is a byte offset that stops only between characters: two characters of "ação" end at
    // byte 3, giving "aç".
    size_t pos = 0;
    for (std::size_t i = 0; i < n && pos < texto.size(); ++i) nextCodePoint(texto, pos);
    return std::string(texto.substr(0, pos));
}

std::string SubstituiTodos(std::string_view texto, std::string_view de, std::string_view para)
{
    // An empty pattern is found at every position without advancing, so the loop below would never
    // end.
    if (de.empty()) return std::string(texto);
    std::string out;
    out.reserve(texto.size());
    size_t inicio = 0;
    // The search resumes after the match in the source text, so inserted text is not scanned
    // again. Doubling quotes depends on this, because the replacement contains the pattern.
    for (size_t achado; (achado = texto.find(de, inicio)) != std::string_view::npos; inicio = achado + de.size()) {
        out.append(texto.substr(inicio, achado - inicio));
        out.append(para);
    }
    out.append(texto.substr(inicio));
    return out;
}

std::vector<std::string> Divide(std::string_view texto, char separador)
{
    std::vector<std::string> partes;
    size_t inicio = 0;
    for (size_t achado; (achado = texto.find(separador, inicio)) != std::string_view::npos; inicio = achado + 1)
        partes.emplace_back(texto.substr(inicio, achado - inicio));
    // The rest after the last separator is always added, even when empty: "a;;b" gives three
    // pieces and "a;" gives two.
    partes.emplace_back(texto.substr(inicio));
    return partes;
}

MascaraContaTce CalculaMascaraConta(std::string_view mascara)
{
    MascaraContaTce m;
    m.texto = std::string(mascara);
    int digitos = 0;
    int pontos = 0;
    for (char c : mascara) {
        if (c >= '0' && c <= '9') ++digitos;
        if (c == '.') ++pontos;
    }
    // In "!9.9.9.99.99.99;0;_" there are nine 9s and the 0 of the second section, ten digits in
    // all; taking one away leaves the code length 9. The five points give six levels.
    m.tamanho = digitos - 1;
    m.niveis = pontos + 1;
    return m;
}

const MascaraContaTce& MascaraConta()
{
    static const MascaraContaTce mascara = CalculaMascaraConta("!9.9.9.99.99.99;0;_");
    return mascara;
}

std::string CompletaConta(std::string_view conta)
{
    std::string out(conta);
    const auto tamanho = static_cast<size_t>(MascaraConta().tamanho);
    // Zeros go on the right, unlike in PreencheZeros: "3110" becomes "311000000".
    if (out.size() < tamanho) out.append(tamanho - out.size(), '0');
    return out;
}

namespace {

// The escape character of the LIKE patterns built here; what a user typed is matched literally.
constexpr char EscapeLike = '\\';

std::string literalDeLike(std::string_view valor)
{
    std::string padrao;
    padrao.reserve(valor.size());
    for (char c : valor) {
        // The escape character is escaped as well, otherwise a typed backslash would act on the
        // character after it. 50%_A becomes 50\%\_A.
        if (c == '%' || c == '_' || c == EscapeLike) padrao.push_back(EscapeLike);
        padrao.push_back(c);
    }
    return aspasDobradas(padrao);
}

}  // namespace

std::string MontaFiltroOu(std::string_view campo, std::string_view lista)
{
    std::string condicao;
    for (const std::string& palavra : Divide(lista, ';')) {
        // Folding here matches the UPPER applied to the column; without it a word typed in small
        // letters would not match.
        const std::string valor = Maiusculas(Trim(palavra));
        if (valor.empty()) continue;
        if (!condicao.empty()) condicao += " OR ";
        condicao +=
            "UPPER(" + std::string(campo) + ") LIKE '" + literalDeLike(valor) + "%' ESCAPE '" + EscapeLike + "'";
    }
    // The parentheses keep the OR terms together when the caller joins the result with AND. For
    // the column NOME, "ana; ;rui" gives (UPPER(NOME) LIKE 'ANA%' ESCAPE '\' OR UPPER(NOME) LIKE
    // 'RUI%' ESCAPE '\').
    return condicao.empty() ? std::string() : "(" + condicao + ")";
}

std::string FiltroDB(int db, std::string_view alias, std::string_view conector)
{
    if (db < 0) return {};
    std::string filtro = " ";
    const std::string con = Trim(conector);
    // The connector brings its own blank on each side, so the text begins with two blanks when
    // there is one.
    if (!con.empty()) filtro += " " + con + " ";
    const std::string ali = Trim(alias);
    if (!ali.empty()) filtro += ali + ".";
    filtro += "DB = " + std::to_string(db) + " ";
    return filtro;
}

int UltimoDiaMes(int mes, int ano)
{
    if (mes < 1) throw std::invalid_argument("Mês inválido: " + std::to_string(mes));
    return diasNoMes(mes > 12 ? 12 : mes, ano);
}

// Rounds on decimal digits instead of multiplying by a power of ten, which could add a binary
// error of its own. 1.005 to 2 places is written 1.00499999999999989; the first three digits are
// kept, the next is 4, and the result is 1.0.
double Arredonda(int casas, double valor)
{
    // Infinity and NaN have no digits to parse below, and zero needs no rounding, so all three
    // return unchanged.
    if (!std::isfinite(valor) || valor == 0.0) return valor;
    if (casas < 0) casas = 0;
    // 18 significant digits: one before the point and 17 after it, then the exponent.
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(valor), std::chars_format::scientific, 17);
    const std::string_view cientifico(buf, static_cast<size_t>(res.ptr - buf));
    const size_t e = cientifico.find('e');
    std::string digitos;
    for (char c : cientifico.substr(0, e))
        if (c != '.') digitos.push_back(c);
    int expoente = 0;
    // from_chars accepts a minus sign but not a plus, so a plus in the exponent is stepped over.
    std::from_chars(cientifico.data() + e + 1 + (cientifico[e + 1] == '+' ? 1 : 0),
                    cientifico.data() + cientifico.size(), expoente);
    const int antesDoPonto = expoente + 1;
    // How many leading digits survive. 0.05 to 1 place has exponent -2, so -1 + 1 keeps none, yet
    // its first digit 5 still rounds up to 0.1. A negative count means the value is below a tenth
    // of the last place, and it becomes zero.
    const int mantidos = antesDoPonto + casas;
    // No written digit lies beyond the requested places, so the value itself is returned without a
    // conversion.
    if (mantidos >= static_cast<int>(digitos.size())) return valor;
    std::string inteiro = mantidos > 0 ? digitos.substr(0, static_cast<size_t>(mantidos)) : std::string();
    const bool sobe = mantidos >= 0 && digitos[static_cast<size_t>(mantidos)] >= '5';
    if (sobe) {
        int i = static_cast<int>(inteiro.size()) - 1;
        // Carries through trailing nines: 9.96 to 1 place keeps "99", the next digit 6 turns it
        // into "00", and the 1 put in front makes "100", read as 100e-1 = 10.
        for (; i >= 0 && inteiro[static_cast<size_t>(i)] == '9'; --i) inteiro[static_cast<size_t>(i)] = '0';
        if (i < 0)
            inteiro.insert(inteiro.begin(), '1');
        else
            ++inteiro[static_cast<size_t>(i)];
    }
    // Returns before the sign is restored, so a small negative value gives plain zero and not
    // negative zero.
    if (inteiro.empty()) return 0.0;
    // The kept digits form an integer and the exponent places the point, so one parse picks the
    // nearest double.
    const std::string texto = inteiro + "e" + std::to_string(-casas);
    double resultado = 0.0;
    std::from_chars(texto.data(), texto.data() + texto.size(), resultado);
    return valor < 0 ? -resultado : resultado;
}

Decimal Arredonda(int casas, const Decimal& valor) { return valor.round(casas, Arredondamento::MeioParaCima); }

double Arredonda(double valor, int casas) { return Arredonda(casas, valor); }

Decimal Arredonda(const Decimal& valor, int casas) { return Arredonda(casas, valor); }

std::string FormataMoeda(const Decimal& valor) { return FormatDecimal("#,0.00;-#,0.00", valor, FormatoBrasileiro()); }

std::string FormataMoeda(double valor) { return FormatFloat("#,0.00;-#,0.00", valor, FormatoBrasileiro()); }

namespace {

// What is left of a date edit's mask when nothing was typed: blanks and the separators only ("//",
// "/  /", "  /  /    ", "..").
bool soSeparadores(std::string_view texto)
{
    // Accented bytes must count as content here too, hence the unsigned comparison.
    for (char c : texto)
        if (c != '/' && c != '.' && c != '-' && static_cast<unsigned char>(c) > ' ') return false;
    return true;
}

}  // namespace

bool DataVazia(std::string_view data)
{
    const std::string t = Trim(data);
    if (soSeparadores(t)) return true;
    static constexpr std::string_view nulas[] = {"30.12.1899", "12.30.1899", "30/12/1899", "12/30/1899", "30121899",
                                                 "12301899",   "00/00/0000", "00.00.0000", "00000000"};
    // Compares the whole trimmed text: a null date followed by a time is not taken as empty.
    for (std::string_view v : nulas)
        if (t == v) return true;
    return false;
}

std::string DescricaoTipoRecurso(int tipo)
{
    static constexpr const char* descricoes[] = {
        "Ensino Infantil - Creche (R.Próprios-25%)",
        "Ensino Infantil - Pré-Escola (R.Próprios-25%)",
        "Ensino Fundamental (R.Próprios-25%)",
        "Ensino Vinculado (100%)",
        "Fundeb Prof. Educação Básica - Infantil - Creche",
        "Fundeb Prof. Educação Básica - Infantil - Pré-Escola",
        "Fundeb Prof .Educação Básica - Fundamental",
        "Fundeb Outros - Infantil - Creche",
        "Fundeb Outros - Infantil - Pré-Escola",
        "Fundeb Outros - Fundamental",
        "COVID-19",
        "Saúde (R.Próprios-15%)",
        "Saúde Vínculado(100%)",
        "Recurso não Vinculado",
        "Transf.União Emenda Parlam. individual",
        "Transf.União Emenda Parlam. bancada",
    };
    // The kind is the index into the array, so the order of the captions is part of the rule; the
    // upper bound follows the array's size.
    if (tipo < 0 || tipo >= static_cast<int>(std::size(descricoes))) return {};
    return descricoes[tipo];
}

std::string MontaFiltroCheckList(std::string_view coluna, const std::vector<std::string>& itensMarcados)
{
    // Checked before building, so a list that is too long fails whole instead of giving a
    // shortened filter.
    if (itensMarcados.size() > MaximoItensFiltroCheckList)
        throw std::invalid_argument("Marque no máximo " + std::to_string(MaximoItensFiltroCheckList) +
                                    " itens da lista!!!");
    std::string condicao;
    for (const std::string& item : itensMarcados) {
        if (!condicao.empty()) condicao += " or ";
        condicao += std::string(coluna);
        // A comparison with = never matches NULL in SQL, so an empty item needs IS NULL. Items are
        // not trimmed: one made of blanks is compared as text.
        condicao += item.empty() ? " IS NULL" : " = '" + aspasDobradas(item) + "'";
    }
    return condicao.empty() ? std::string() : "(" + condicao + ")";
}

std::string ConverteTipoConvenio(std::string_view codigo, std::string_view estado, int anoExercicio)
{
    // This path returns the code untrimmed and does not check that it is a number.
    if (Trim(estado) != "SP" || anoExercicio < 2020) return std::string(codigo);
    const std::string aparado = Trim(codigo);
    if (aparado.empty()) return {};
    // Indexed by the suite's type. 7 and 8 both give "09", so the result cannot be mapped back to
    // one type; 9 gives "08" and 10 gives "07".
    static constexpr const char* tabela[] = {"00", "01", "02", "03", "04", "05", "06", "09",
                                             "09", "08", "07", "11", "10", "13", "12"};
    const int tipo = StrToInt(aparado);
    if (tipo < 0 || tipo > 14) return {};
    return tabela[tipo];
}

bool VerificaDiretorio(const std::string& pasta, bool cria)
{
    std::error_code erro;
    if (pasta.empty()) return false;
    if (std::filesystem::is_directory(pasta, erro)) return true;
    if (!cria) return false;
    std::filesystem::create_directories(pasta, erro);
    // Asks again instead of using the result of create_directories, which is also false when the
    // folder already exists, for instance because another process made it in between.
    return std::filesystem::is_directory(pasta, erro);
}

std::string RetornaVersao() { return AUDESP_VERSAO; }

}  // namespace audesp
