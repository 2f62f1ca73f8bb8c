/*
 * Turns a legal basis typed as free text into the group and code the direct-contracting document
 * needs, by looking it up in a fixed table. FundamentoLegal trims the text with branco, then walks
 * the table and lets mesmoTexto compare it with each row, lowering A to Z through minuscula. The
 * group it returns can be handed to GrupoDeInexigibilidade, which tells the two kinds of direct
 * contracting apart. Nothing is allocated or changed: the table is built at compile time, and the
 * results are views of its constants.
 */
#include "procurement/FundamentoLegal.h"

#include <algorithm>
#include <array>

namespace audesp {

namespace {

// One row of the table. The text has to be stored in lower case and without blanks at its ends,
// because the comparison lowers and trims the typed side alone; a row with a capital letter would
// match nothing.
struct LinhaFundamento {
    std::string_view texto;
    // Kept as text and not derived from the inciso: inciso i of article 29 has code 40 and inciso
    // i of article 75 has code 63.
    std::string_view codigo;
    // Usually the article named in the text, but the row for law 11.947/2009 is filed under
    // article 24 of law 8.666.
    std::string_view grupo;
};

// The court's code table of the legal bases of direct contracting. Incisos vi, ix, xix, xxviii and
// xxix of article 24 are not in it; inciso xxx takes code 39, and the head of article 25 is written
// with two blanks after "25.".
constexpr std::array<LinhaFundamento, 71> Tabela = {{
    {"art. 24, i, lei 8666/93", "1", GrupoLei8666Art24},
    {"art. 24, ii, lei 8666/93", "2", GrupoLei8666Art24},
    {"art. 24, iii, lei 8666/93", "3", GrupoLei8666Art24},
    {"art. 24, iv, lei 8666/93", "4", GrupoLei8666Art24},
    {"art. 24, v, lei 8666/93", "5", GrupoLei8666Art24},
    {"art. 24, vii, lei 8666/93", "7", GrupoLei8666Art24},
    {"art. 24, viii, lei 8666/93", "8", GrupoLei8666Art24},
    {"art. 24, x, lei 8666/93", "10", GrupoLei8666Art24},
    {"art. 24, xi, lei 8666/93", "11", GrupoLei8666Art24},
    {"art. 24, xii, lei 8666/93", "12", GrupoLei8666Art24},
    {"art. 24, xiii, lei 8666/93", "13", GrupoLei8666Art24},
    {"art. 24, xiv, lei 8666/93", "14", GrupoLei8666Art24},
    {"art. 24, xv, lei 8666/93", "15", GrupoLei8666Art24},
    {"art. 24, xvi, lei 8666/93", "16", GrupoLei8666Art24},
    {"art. 24, xvii, lei 8666/93", "17", GrupoLei8666Art24},
    {"art. 24, xviii, lei 8666/93", "18", GrupoLei8666Art24},
    {"art. 24, xx, lei 8666/93", "20", GrupoLei8666Art24},
    {"art. 24, xxi, lei 8666/93", "21", GrupoLei8666Art24},
    {"art. 24, xxii, lei 8666/93", "22", GrupoLei8666Art24},
    {"art. 24, xxiii, lei 8666/93", "23", GrupoLei8666Art24},
    {"art. 24, xxiv, lei 8666/93", "24", GrupoLei8666Art24},
    {"art. 24, xxv, lei 8666/93", "25", GrupoLei8666Art24},
    {"art. 24, xxvi, lei 8666/93", "26", GrupoLei8666Art24},
    {"art. 24, xxvii, lei 8666/93", "27", GrupoLei8666Art24},
    {"art. 24, xxx, lei 8666/93", "39", GrupoLei8666Art24},
    {"art. 24, xxxi, lei 8666/93", "31", GrupoLei8666Art24},
    {"art. 24, xxxii, lei 8666/93", "32", GrupoLei8666Art24},
    {"art. 24, xxxiii, lei 8666/93", "33", GrupoLei8666Art24},
    {"art. 29, i, lei 13.303/2016", "40", GrupoLei13303Art29},
    {"art. 29, ii, lei 13.303/2016", "41", GrupoLei13303Art29},
    {"art. 29, iii, lei 13.303/2016", "42", GrupoLei13303Art29},
    {"art. 29, iv, lei 13.303/2016", "43", GrupoLei13303Art29},
    {"art. 29, v, lei 13.303/2016", "44", GrupoLei13303Art29},
    {"art. 29, vi, lei 13.303/2016", "45", GrupoLei13303Art29},
    {"art. 29, vii, lei 13.303/2016", "46", GrupoLei13303Art29},
    {"art. 29, viii, lei 13.303/2016", "47", GrupoLei13303Art29},
    {"art. 29, ix, lei 13.303/2016", "48", GrupoLei13303Art29},
    {"art. 29, x, lei 13.303/2016", "49", GrupoLei13303Art29},
    {"art. 29, xi, lei 13.303/2016", "50", GrupoLei13303Art29},
    {"art. 29, xii, lei 13.303/2016", "51", GrupoLei13303Art29},
    {"art. 29, xiii, lei 13.303/2016", "52", GrupoLei13303Art29},
    {"art. 29, xiv, lei 13.303/2016", "53", GrupoLei13303Art29},
    {"art. 29, xv, lei 13.303/2016", "54", GrupoLei13303Art29},
    {"chamada publica - lei federal 11.947/2009", "38", GrupoLei8666Art24},
    {"art. 75, i, lei 14.133/2021", "63", GrupoLei14133Art75},
    {"art. 75, ii, lei 14.133/2021", "64", GrupoLei14133Art75},
    {"art. 75, iii, lei 14.133/2021", "65", GrupoLei14133Art75},
    {"art. 75, iv, lei 14.133/2021", "66", GrupoLei14133Art75},
    {"art. 75, v, lei 14.133/2021", "67", GrupoLei14133Art75},
    {"art. 75, vi, lei 14.133/2021", "68", GrupoLei14133Art75},
    {"art. 75, vii, lei 14.133/2021", "69", GrupoLei14133Art75},
    {"art. 75, viii, lei 14.133/2021", "70", GrupoLei14133Art75},
    {"art. 75, ix, lei 14.133/2021", "71", GrupoLei14133Art75},
    {"art. 75, x, lei 14.133/2021", "72", GrupoLei14133Art75},
    {"art. 75, xi, lei 14.133/2021", "73", GrupoLei14133Art75},
    {"art. 75, xii, lei 14.133/2021", "74", GrupoLei14133Art75},
    {"art. 75, xiii, lei 14.133/2021", "75", GrupoLei14133Art75},
    {"art. 75, xiv, lei 14.133/2021", "76", GrupoLei14133Art75},
    {"art. 75, xv, lei 14.133/2021", "77", GrupoLei14133Art75},
    {"art. 75, xvi, lei 14.133/2021", "78", GrupoLei14133Art75},
    {"art. 25.  caput", "34", GrupoLei8666Art25},
    {"art. 25, i, lei 8666/93", "35", GrupoLei8666Art25},
    {"art. 25, ii, lei 8666/93", "36", GrupoLei8666Art25},
    {"art. 25, iii, lei 8666/93", "37", GrupoLei8666Art25},
    {"art. 30, i, lei 13.303/2016", "55", GrupoLei13303Art30},
    {"art. 30, ii, lei 13.303/2016", "56", GrupoLei13303Art30},
    {"art. 74, i, lei 14.133/2021", "58", GrupoLei14133Art74},
    {"art. 74, ii, lei 14.133/2021", "59", GrupoLei14133Art74},
    {"art. 74, iii, lei 14.133/2021", "60", GrupoLei14133Art74},
    {"art. 74, iv, lei 14.133/2021", "61", GrupoLei14133Art74},
    {"art. 74, v, lei 14.133/2021", "62", GrupoLei14133Art74},
}};

// The cast matters where char is signed: a byte of an accented letter would be negative there, so
// less than 33, and would be trimmed as if it were a blank.
bool branco(char c) { return static_cast<unsigned char>(c) < 33; }

// Only the letters A to Z are lowered: an accented capital stays as typed (the court's texts have none).
char minuscula(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The two sides are not interchangeable: the first is the typed text, lowered here letter by
// letter, and the second is a table text taken as it stands.
bool mesmoTexto(std::string_view aparado, std::string_view daTabela)
{
    // The sizes are compared first because std::equal with three iterators reads as many
    // characters from the table text as the typed one has, and would run past the end of a shorter
    // row.
    return aparado.size() == daTabela.size() && std::equal(aparado.begin(), aparado.end(), daTabela.begin(),
                                                           [](char a, char b) { return minuscula(a) == b; });
}

}  // namespace

// For example, " Art. 24, II, Lei 8666/93 " loses its outer blanks, matches the second row and
// gives GrupoLei8666Art24 with code "2". The views returned point to constants, not to the
// argument, so they stay valid after the typed text is gone.
Fundamento FundamentoLegal(std::string_view texto) noexcept
{
    while (!texto.empty() && branco(texto.front())) texto.remove_prefix(1);
    while (!texto.empty() && branco(texto.back())) texto.remove_suffix(1);
    // The row texts differ from one another, so at most one can match and the order of the rows
    // does not affect the result.
    for (const LinhaFundamento& linha : Tabela)
        if (mesmoTexto(texto, linha.texto)) return {linha.grupo, linha.codigo};
    // An empty or blank text also ends here, since no row has an empty text. The group alone does
    // not show that the lookup failed; the caller has to look at the empty code.
    return {GrupoLei8666Art24, {}};
}

// A group outside the three compared gives false, and so does the group FundamentoLegal falls back
// on, so an unrecognised basis counts as a waiver.
bool GrupoDeInexigibilidade(std::string_view grupo) noexcept
{
    return grupo == GrupoLei8666Art25 || grupo == GrupoLei13303Art30 || grupo == GrupoLei14133Art74;
}

}  // namespace audesp
