/*
 * Checks the lookup that turns the written legal basis of a direct purchase into the court's code
 * and the name of its XML group, and the test that tells which groups are cases of
 * inexigibilidade. TabelaDoTribunal is the shared reference: one test looks up each of its texts,
 * another classifies each of its groups. A separate list covers normalisation and texts that must
 * not match. The functions are called directly, without a database or fixture, so the tests can
 * run in any order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "procurement/FundamentoLegal.h"

namespace audesp::teste {
namespace {

// One expectation: the text as typed, then the code and group that must come back. It sits in the
// unnamed namespace, so another test source can have a type of the same name.
struct Caso {
    std::string texto;
    // Kept as text; an empty string means that the basis is not in the table.
    std::string codigo;
    // Never empty in these cases: a text that is not found still expects the article 24 group of
    // law 8666.
    std::string grupo;
};

// The court's code table, as the court publishes it.
const std::vector<Caso> TabelaDoTribunal = {
    {"art. 24, i, lei 8666/93", "1", "FundamentoLei8666_Art24"},
    {"art. 24, ii, lei 8666/93", "2", "FundamentoLei8666_Art24"},
    {"art. 24, iii, lei 8666/93", "3", "FundamentoLei8666_Art24"},
    {"art. 24, iv, lei 8666/93", "4", "FundamentoLei8666_Art24"},
    {"art. 24, v, lei 8666/93", "5", "FundamentoLei8666_Art24"},
    {"art. 24, vii, lei 8666/93", "7", "FundamentoLei8666_Art24"},
    {"art. 24, viii, lei 8666/93", "8", "FundamentoLei8666_Art24"},
    {"art. 24, x, lei 8666/93", "10", "FundamentoLei8666_Art24"},
    {"art. 24, xi, lei 8666/93", "11", "FundamentoLei8666_Art24"},
    {"art. 24, xii, lei 8666/93", "12", "FundamentoLei8666_Art24"},
    {"art. 24, xiii, lei 8666/93", "13", "FundamentoLei8666_Art24"},
    {"art. 24, xiv, lei 8666/93", "14", "FundamentoLei8666_Art24"},
    {"art. 24, xv, lei 8666/93", "15", "FundamentoLei8666_Art24"},
    {"art. 24, xvi, lei 8666/93", "16", "FundamentoLei8666_Art24"},
    {"art. 24, xvii, lei 8666/93", "17", "FundamentoLei8666_Art24"},
    {"art. 24, xviii, lei 8666/93", "18", "FundamentoLei8666_Art24"},
    {"art. 24, xx, lei 8666/93", "20", "FundamentoLei8666_Art24"},
    {"art. 24, xxi, lei 8666/93", "21", "FundamentoLei8666_Art24"},
    {"art. 24, xxii, lei 8666/93", "22", "FundamentoLei8666_Art24"},
    {"art. 24, xxiii, lei 8666/93", "23", "FundamentoLei8666_Art24"},
    {"art. 24, xxiv, lei 8666/93", "24", "FundamentoLei8666_Art24"},
    {"art. 24, xxv, lei 8666/93", "25", "FundamentoLei8666_Art24"},
    {"art. 24, xxvi, lei 8666/93", "26", "FundamentoLei8666_Art24"},
    {"art. 24, xxvii, lei 8666/93", "27", "FundamentoLei8666_Art24"},
    {"art. 24, xxx, lei 8666/93", "39", "FundamentoLei8666_Art24"},
    {"art. 24, xxxi, lei 8666/93", "31", "FundamentoLei8666_Art24"},
    {"art. 24, xxxii, lei 8666/93", "32", "FundamentoLei8666_Art24"},
    {"art. 24, xxxiii, lei 8666/93", "33", "FundamentoLei8666_Art24"},
    {"art. 29, i, lei 13.303/2016", "40", "FundamentoLei13303_Art29"},
    {"art. 29, ii, lei 13.303/2016", "41", "FundamentoLei13303_Art29"},
    {"art. 29, iii, lei 13.303/2016", "42", "FundamentoLei13303_Art29"},
    {"art. 29, iv, lei 13.303/2016", "43", "FundamentoLei13303_Art29"},
    {"art. 29, v, lei 13.303/2016", "44", "FundamentoLei13303_Art29"},
    {"art. 29, vi, lei 13.303/2016", "45", "FundamentoLei13303_Art29"},
    {"art. 29, vii, lei 13.303/2016", "46", "FundamentoLei13303_Art29"},
    {"art. 29, viii, lei 13.303/2016", "47", "FundamentoLei13303_Art29"},
    {"art. 29, ix, lei 13.303/2016", "48", "FundamentoLei13303_Art29"},
    {"art. 29, x, lei 13.303/2016", "49", "FundamentoLei13303_Art29"},
    {"art. 29, xi, lei 13.303/2016", "50", "FundamentoLei13303_Art29"},
    {"art. 29, xii, lei 13.303/2016", "51", "FundamentoLei13303_Art29"},
    {"art. 29, xiii, lei 13.303/2016", "52", "FundamentoLei13303_Art29"},
    {"art. 29, xiv, lei 13.303/2016", "53", "FundamentoLei13303_Art29"},
    {"art. 29, xv, lei 13.303/2016", "54", "FundamentoLei13303_Art29"},
    {"chamada publica - lei federal 11.947/2009", "38", "FundamentoLei8666_Art24"},
    {"art. 75, i, lei 14.133/2021", "63", "FundamentoLei14133_Art75"},
    {"art. 75, ii, lei 14.133/2021", "64", "FundamentoLei14133_Art75"},
    {"art. 75, iii, lei 14.133/2021", "65", "FundamentoLei14133_Art75"},
    {"art. 75, iv, lei 14.133/2021", "66", "FundamentoLei14133_Art75"},
    {"art. 75, v, lei 14.133/2021", "67", "FundamentoLei14133_Art75"},
    {"art. 75, vi, lei 14.133/2021", "68", "FundamentoLei14133_Art75"},
    {"art. 75, vii, lei 14.133/2021", "69", "FundamentoLei14133_Art75"},
    {"art. 75, viii, lei 14.133/2021", "70", "FundamentoLei14133_Art75"},
    {"art. 75, ix, lei 14.133/2021", "71", "FundamentoLei14133_Art75"},
    {"art. 75, x, lei 14.133/2021", "72", "FundamentoLei14133_Art75"},
    {"art. 75, xi, lei 14.133/2021", "73", "FundamentoLei14133_Art75"},
    {"art. 75, xii, lei 14.133/2021", "74", "FundamentoLei14133_Art75"},
    {"art. 75, xiii, lei 14.133/2021", "75", "FundamentoLei14133_Art75"},
    {"art. 75, xiv, lei 14.133/2021", "76", "FundamentoLei14133_Art75"},
    {"art. 75, xv, lei 14.133/2021", "77", "FundamentoLei14133_Art75"},
    {"art. 75, xvi, lei 14.133/2021", "78", "FundamentoLei14133_Art75"},
    {"art. 25.  caput", "34", "FundamentoLei8666_Art25"},
    {"art. 25, i, lei 8666/93", "35", "FundamentoLei8666_Art25"},
    {"art. 25, ii, lei 8666/93", "36", "FundamentoLei8666_Art25"},
    {"art. 25, iii, lei 8666/93", "37", "FundamentoLei8666_Art25"},
    {"art. 30, i, lei 13.303/2016", "55", "FundamentoLei13303_Art30"},
    {"art. 30, ii, lei 13.303/2016", "56", "FundamentoLei13303_Art30"},
    {"art. 74, i, lei 14.133/2021", "58", "FundamentoLei14133_Art74"},
    {"art. 74, ii, lei 14.133/2021", "59", "FundamentoLei14133_Art74"},
    {"art. 74, iii, lei 14.133/2021", "60", "FundamentoLei14133_Art74"},
    {"art. 74, iv, lei 14.133/2021", "61", "FundamentoLei14133_Art74"},
    {"art. 74, v, lei 14.133/2021", "62", "FundamentoLei14133_Art74"},
};

// The code cannot be worked out from the number of the inciso: under article 24, xxx gives 39
// while xxxi gives 31, and under article 75, i gives 63. The group cannot always be read from the
// text either, since the public call under law 11.947 belongs to the article 24 group. Replacing
// the table with arithmetic would break such rows.
TEST(FundamentoLegal, CadaLinhaDaTabelaDoTribunalDaSeuCodigoESeuGrupo)
{
    // EXPECT rather than ASSERT lets the loop go on after a mismatch, so one run lists each wrong
    // row together with its text.
    for (const Caso& c : TabelaDoTribunal) {
        const Fundamento f = FundamentoLegal(c.texto);
        EXPECT_EQ(f.codigo, c.codigo) << c.texto;
        EXPECT_EQ(f.grupo, c.grupo) << c.texto;
    }
}

TEST(FundamentoLegal, NormalizacaoECasosForaDaTabela)
{
    // Doubles as the fallback group for a text that is not found, so the group alone does not
    // prove a match. "art. 76, i, lei 14.133/2021" comes back with this group although it cites
    // another law; only an empty code tells the two apart.
    const std::string art24 = "FundamentoLei8666_Art24";
    // Normalisation touches the ends and the case, nothing inside. "  ART. 24, II, LEI 8666/93 \t"
    // becomes "art. 24, ii, lei 8666/93" and gives 2, while a second blank after the comma, or
    // 8.666 written with its dot, finds nothing. Collapsing inner blanks would also lose "art. 25.
    // caput", which the table holds with two.
    const std::vector<Caso> casos = {
        // capitals and outer blanks and control characters are dropped
        {"  ART. 24, II, LEI 8666/93 \t", "2", art24},
        {"\r\nArt. 74, I, Lei 14.133/2021", "58", "FundamentoLei14133_Art74"},
        {"CHAMADA PUBLICA - LEI FEDERAL 11.947/2009", "38", art24},
        // the head of article 25 is written with two blanks; one blank is no basis of the table
        {"art. 25.  caput", "34", "FundamentoLei8666_Art25"},
        {"art. 25. caput", "", art24},
        // blanks inside and the law's writing count
        {"art.24, ii, lei 8666/93", "", art24},
        {"art. 24, ii, lei 8.666/93", "", art24},
        {"art. 24,  ii, lei 8666/93", "", art24},
        // incisos and articles the court does not code
        {"art. 24, vi, lei 8666/93", "", art24},
        {"art. 24, xix, lei 8666/93", "", art24},
        {"art. 76, i, lei 14.133/2021", "", art24},
        {"", "", art24},
        {"   ", "", art24},
    };
    for (const Caso& c : casos) {
        const Fundamento f = FundamentoLegal(c.texto);
        // The quotes in the failure text make outer blanks and the empty string visible.
        EXPECT_EQ(f.codigo, c.codigo) << '"' << c.texto << '"';
        EXPECT_EQ(f.grupo, c.grupo) << '"' << c.texto << '"';
    }
}

// Classifies by group name and not by code, so a new group in the table needs a decision here. The
// groups of articles 24, 29 and 75 must answer false.
TEST(FundamentoLegal, GruposDeInexigibilidadeSaoOsArtigos25_30e74)
{
    for (const Caso& c : TabelaDoTribunal) {
        // The three names are spelled out instead of being taken from the function under test, so
        // the expectation stays independent of it.
        const bool inexigibilidade = c.grupo == "FundamentoLei8666_Art25" || c.grupo == "FundamentoLei13303_Art30" ||
                                     c.grupo == "FundamentoLei14133_Art74";
        EXPECT_EQ(GrupoDeInexigibilidade(c.grupo), inexigibilidade) << c.grupo;
    }
    // The empty name is not in the table, so the loop cannot reach it; it has to answer false.
    EXPECT_FALSE(GrupoDeInexigibilidade(""));
}

}  // namespace
}  // namespace audesp::teste
