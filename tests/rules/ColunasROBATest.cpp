/*
 * Checks the columns expected for the states RO and BA by exercise year, type number and mode.
 * Case tables feed the parameterised suite ColunasDoTipo with key lists, texts or Nada, placed
 * around the years in which the tables change. Loop tests then call Monta directly over ranges of
 * types to pin which types have an entry in a period, where grouping exists and that an unreadable
 * year fails before type or mode matters. Some comparisons pass both sides through Normalizado
 * instead of comparing raw texts. The shared constants are not modified, so the tests do not
 * depend on their order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ErroConversao.h"
#include "rules/ColunasContaCorrente.h"
#include "rules/ColunasTestSupport.h"

namespace audesp::teste {
namespace {

// The alias is already part of this constant, so the cases insert it as it is. The unnamed
// namespace gives it internal linkage, which keeps it apart from the ISF without alias in the PI
// and RR tests.
const std::string ISF = "COALESCE(CONDIA_TCE.ISF, CONPLA_TCE.IDENTIFICADOR_SUP_FINAN) AS ISF";
// Expected selection of type 1 in 2016, type 3 in 2017 and type 13 in 2020, so an edit here moves
// three cases at once. Null FONCODIGO becomes the text '00' and null FONRO the number 0, while
// FONGRUPO and the VIN columns stay as stored.
const std::string ListaDeFontes =
    "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.FONGRUPO, COALESCE(CONDIA_TCE.FONCODIGO,'00')AS "
    "FONCODIGO,COALESCE(CONDIA_TCE.FONRO,0)AS FONRO, CONDIA_TCE.VINGRUPO, CONDIA_TCE.VINCODIGO, "
    "COALESCE(CONDIA_TCE.ISF,CONPLA_TCE.IDENTIFICADOR_SUP_FINAN) AS ISF ";
// The eight names in the order in which ListaDeFontes selects them, with each computed column
// listed under its alias.
const std::vector<std::string> ChavesDeFontes = {"UG",    "BALCO",    "FONGRUPO",  "FONCODIGO",
                                                 "FONRO", "VINGRUPO", "VINCODIGO", "ISF"};
// Holds plain columns without aliases, so the same text serves as selection and as grouping. The
// cases use it for 2024 and for 2030, which shows that the last period also covers later years.
const std::string Tipo19De2024 =
    "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.NDOC, CONDIA_TCE.ANO_DOC, CONDIA_TCE.NUMLIQ, "
    "CONDIA_TCE.EXERC_COMPET, CONDIA_TCE.DTREF, CONDIA_TCE.VENCIMENTO, CONDIA_TCE.DATA_XML";

// Cases sit at the edges of four periods: up to 2016, 2017 to 2020, 2021 to 2023, and from 2024.
// Type 4 shows three of the changes in its keys: CODRE and ISF in 2020, DESALD in 2021, CODRE
// alone in 2024. Selection may hold more than the keys: type 1 of 2021 selects ISF, and type 14
// selects two aliased years, none of them a key. Type 41 expects FORN_IDENT before FORN_TIPO, the
// reverse of types 6 and 14. Modes "g" and "TCES" give Nada rather than an error, so mode letters
// are case-sensitive.
INSTANTIATE_TEST_SUITE_P(
    RO, ColunasDoTipo,
    testing::Values(
        CasoColunas{"Tipo5De2016ForaDoPrimeiroPeriodo", "RO", "2016", 5, "A", Nada},
        CasoColunas{"Tipo5De2017SemEntrada", "RO", "2017", 5, "S", Nada},
        CasoColunas{"Tipo5De2021BancoEFontes", "RO", "2021", 5, "A",
                    Lista({"UG", "BALCO", "BANCO", "AGENCIA", "CONTA", "FONINDUSO", "FONGRUPO", "FONCODIGO", "FONRO"})},
        CasoColunas{"Tipo4De2020", "RO", "2020", 4, "A", Lista({"UG", "BALCO", "CODRE", "ISF"})},
        CasoColunas{"Tipo4De2021", "RO", "2021", 4, "A", Lista({"UG", "BALCO", "DESALD"})},
        CasoColunas{"Tipo4De2023", "RO", "2023", 4, "S", Texto("CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.DESALD")},
        CasoColunas{"Tipo4De2024", "RO", "2024", 4, "A", Lista({"UG", "BALCO", "CODRE"})},
        CasoColunas{"Tipo4De2024Selecao", "RO", "2024", 4, "S",
                    Texto("  CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CODRE")},
        CasoColunas{"Tipo4De2024Agrupamento", "RO", "2024", 4, "G",
                    Texto("  CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CODRE")},
        CasoColunas{"Tipo1De2016ListaDeFontes", "RO", "2016", 1, "S", Texto(ListaDeFontes)},
        CasoColunas{"Tipo1De2016ChavesDeFontes", "RO", "2016", 1, "A", Lista(ChavesDeFontes)},
        CasoColunas{"Tipo1De2017SoAConta", "RO", "2017", 1, "A", Lista({"UG", "BALCO", "ISF"})},
        CasoColunas{"Tipo13De2020ListaDeFontes", "RO", "2020", 13, "S", Texto(ListaDeFontes)},
        CasoColunas{"Tipo3De2016Fornecedor", "RO", "2016", 3, "S",
                    Texto("CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.FORN_TIPO, CONDIA_TCE.FORN_IDENT, "
                          "COALESCE(CONDIA_TCE.ISF,CONPLA_TCE.IDENTIFICADOR_SUP_FINAN) AS ISF ")},
        CasoColunas{"Tipo3De2017ListaDeFontes", "RO", "2017", 3, "S", Texto(ListaDeFontes)},
        CasoColunas{"Tipo6De2017", "RO", "2017", 6, "A", Lista({"UG", "BALCO", "FORN_TIPO", "FORN_IDENT", "ISF"})},
        CasoColunas{"Tipo12De2020SemEntrada", "RO", "2020", 12, "A", Nada},
        CasoColunas{"Tipo14De2020ForaDoSegundoPeriodo", "RO", "2020", 14, "A", Nada},
        CasoColunas{"Tipo1De2021SelecionaISFForaDasChaves", "RO", "2021", 1, "S",
                    Texto(" CONDIA_TCE.UG,CONDIA_TCE.BALCO, " + ISF +
                          ",  CONDIA_TCE.FONINDUSO, CONDIA_TCE.FONGRUPO, "
                          "CONDIA_TCE.FONCODIGO, CONDIA_TCE.FONRO,  CONDIA_TCE.CODRE")},
        CasoColunas{"Tipo1De2021Chaves", "RO", "2021", 1, "A",
                    Lista({"UG", "BALCO", "FONINDUSO", "FONGRUPO", "FONCODIGO", "FONRO", "CODRE"})},
        CasoColunas{"Tipo2De2022", "RO", "2022", 2, "S",
                    Texto(" CONDIA_TCE.UG,CONDIA_TCE.BALCO, " + ISF +
                          ",  CONDIA_TCE.FONINDUSO, CONDIA_TCE.FONGRUPO, "
                          "CONDIA_TCE.FONCODIGO, CONDIA_TCE.FONRO ")},
        CasoColunas{"Tipo3De2023", "RO", "2023", 3, "S",
                    Texto(" CONDIA_TCE.UG,CONDIA_TCE.BALCO, CONDIA_TCE.CODLO, " + ISF +
                          ",  CONDIA_TCE.CDCATEC, "
                          "CONDIA_TCE.CDPROJATIV,  CONDIA_TCE.FONINDUSO, CONDIA_TCE.FONGRUPO, CONDIA_TCE.FONCODIGO, "
                          "CONDIA_TCE.FONRO ")},
        CasoColunas{"Tipo8De2021", "RO", "2021", 8, "S",
                    Texto(" CONDIA_TCE.UG,CONDIA_TCE.BALCO, " + ISF +
                          ",  CONDIA_TCE.FONINDUSO, CONDIA_TCE.FONGRUPO, "
                          "CONDIA_TCE.FONCODIGO, CONDIA_TCE.FONRO,  CONDIA_TCE.TIPO_MOV ")},
        CasoColunas{"Tipo14De2021AnosComAlias", "RO", "2021", 14, "S",
                    Texto(" CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CONTRATO, CONDIA_TCE.ANO_CONTRATO AS "
                          "ANO_CONTRATO_TCE,  CONDIA_TCE.CONVENIO, CONDIA_TCE.ANO_CONV AS ANO_CONVENIO_TCE, "
                          "CONDIA_TCE.FORN_TIPO, CONDIA_TCE.FORN_IDENT ")},
        CasoColunas{"Tipo14De2021Chaves", "RO", "2021", 14, "A",
                    Lista({"UG", "BALCO", "CONTRATO", "CONVENIO", "FORN_TIPO", "FORN_IDENT"})},
        CasoColunas{"Tipo17De2023", "RO", "2023", 17, "A", Lista({"UG", "BALCO", "CDPROJATIV"})},
        CasoColunas{"Tipo18De2023ForaDoTerceiroPeriodo", "RO", "2023", 18, "A", Nada},
        CasoColunas{"Tipo19De2024Selecao", "RO", "2024", 19, "S", Texto(Tipo19De2024)},
        CasoColunas{"Tipo19De2024Agrupamento", "RO", "2030", 19, "G", Texto(Tipo19De2024)},
        CasoColunas{"Tipo8De2024VinteEDuasChaves", "RO", "2024", 8, "A",
                    Lista({"UG",         "BALCO",    "CODLO",     "CDFUNCAO",    "CDSUBFUNCAO", "CDPROGRAMA",
                           "CDPROJATIV", "CDCATEC",  "FONGRUPO",  "FONCODIGO",   "FONINDUSO",   "FONRO",
                           "TIPOATO",    "TIPO_MOV", "NUMEROATO", "DATA_XML",    "DECRETO",     "DTREF",
                           "TIPO",       "ATO_DATA", "NDOC",      "DECRETO_DATA"})},
        CasoColunas{"Tipo41De2024FornecedorInvertido", "RO", "2024", 41, "A",
                    Lista({"UG", "BALCO", "TIPO_MOV", "FORN_IDENT", "FORN_TIPO", "FONGRUPO", "FONCODIGO", "FONINDUSO",
                           "FONRO", "DIVIDACONSOLIDADA"})},
        CasoColunas{
            "Tipo43De2024", "RO", "2024", 43, "G",
            Texto("CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.EXERC_COMPET, CONDIA_TCE.MES, CONDIA_TCE.ESTORNO, "
                  "CONDIA_TCE.TIPO_MOV, CONDIA_TCE.CODRE, CONDIA_TCE.FONGRUPO, CONDIA_TCE.FONCODIGO, "
                  "CONDIA_TCE.FONINDUSO, CONDIA_TCE.FONRO")},
        CasoColunas{"AgrupamentoEmMinusculas", "RO", "2024", 4, "g", Nada},
        CasoColunas{"ModoDeOutroEstado", "RO", "2024", 4, "TCES", Nada}),
    [](const auto& info) { return std::string(info.param.nome); });

// Type 0 is the exception to the grouping rule of 2024: it keeps a selection in each period but
// has no grouping even then, which is why the next test compares from type 1.
TEST(ColunasROTabelas, Tipo0DaAContaEmTodoPeriodoESemAgrupamento)
{
    // Two years for each period: 2010 and 2016, 2017 and 2020, 2021 and 2023, 2024 and 2040. The
    // outer ones show that the first and last periods are open-ended.
    for (const char* ano : {"2010", "2016", "2017", "2020", "2021", "2023", "2024", "2040"}) {
        SCOPED_TRACE(ano);
        EXPECT_EQ(Monta("RO", ano, 0, "A"), Lista({"UG", "BALCO", "ISF"}));
        // Both sides go through Normalizado, so the raw spelling of the text is not pinned for
        // each period here.
        EXPECT_EQ(Normalizado(Monta("RO", ano, 0, "S")), Normalizado(Texto("CONDIA_TCE.UG, CONDIA_TCE.BALCO, " + ISF)));
        EXPECT_EQ(Monta("RO", ano, 0, "G"), Nada);
    }
}

// Before 2024 grouping must be absent for types 0 to 44; from 2024 it must equal the selection for
// types 1 to 43.
TEST(ColunasROTabelas, AgrupamentoSoDesde2024)
{
    for (const char* ano : {"2016", "2020", "2023"})
        for (unsigned tipo = 0; tipo <= 44; ++tipo) EXPECT_EQ(Monta("RO", ano, tipo, "G"), Nada) << ano << " " << tipo;
    // Types without an entry, such as 10 or 16, also pass because both sides are Nada. The next
    // test is what pins those gaps, so the two belong together.
    for (unsigned tipo = 1; tipo <= 43; ++tipo) {
        const ConjuntoDeColunas s = Monta("RO", "2024", tipo, "S");
        EXPECT_EQ(Monta("RO", "2024", tipo, "G"), s) << tipo;
    }
}

// Lists the gaps inside the numbering of 2024 as well as 44 and 99, which lie beyond its last
// type. A type that gains an entry has to leave this list.
TEST(ColunasROTabelas, TiposSemEntradaDesde2024)
{
    for (unsigned tipo : {10u, 16u, 21u, 22u, 23u, 25u, 28u, 31u, 33u, 37u, 44u, 99u})
        for (const char* modo : {"A", "S", "G"})
            EXPECT_EQ(Monta("RO", "2024", tipo, modo), Nada) << tipo << " " << modo;
    // Types 9 and 11 surround the gap at 10. Requiring keys for both catches a table whose entries
    // have slipped by one number.
    EXPECT_NE(Monta("RO", "2024", 9, "A"), Nada);
    EXPECT_NE(Monta("RO", "2024", 11, "A"), Nada);
}

// The exercise is converted before anything else: a text that is no number fails every call.
TEST(ColunasROTabelas, AnoQueNaoENumeroFalhaEmTodaChamada)
{
    // Mixes types with an entry (0 and 4), types without one in 2024 (44 and 999) and the unknown
    // mode "x". With a readable year some of these give Nada, so the exception shows that
    // conversion comes before the lookup. "20x4" starts with digits, so accepting a valid prefix
    // such as 20 would also fail the test.
    for (unsigned tipo : {0u, 4u, 44u, 999u})
        for (const char* modo : {"A", "S", "G", "x"}) EXPECT_THROW(Monta("RO", "20x4", tipo, modo), ErroConversao);
}

}  // namespace
}  // namespace audesp::teste

namespace audesp::teste {
namespace {

// The 14 keys of type 8 in 2013, and the base from which the list for 2014 and 2015 is built. A
// change here therefore affects the cases of three years.
const std::vector<std::string> Alteracao2013 = {"UG",       "BALCO",    "CDCATEC",     "CODLO",      "UO",
                                                "UE",       "CDFUNCAO", "CDSUBFUNCAO", "CDPROGRAMA", "CDPROJATIV",
                                                "FONGRUPO", "VINGRUPO", "VINCODIGO",   "DATA_XML"};
// Gives the 16 keys of type 8 in 2014 and 2015: the 14 of 2013 followed by the two columns of the
// act. They go at the end because the selection text of 2014 has them there too.
std::vector<std::string> alteracao2014()
{
    // auto makes a copy, so the insertion leaves Alteracao2013 as the 2013 case needs it.
    auto v = Alteracao2013;
    v.insert(v.end(), {"NUMEROATO", "TIPOATO"});
    return v;
}
// Shared by the type 2 cases of 2015 and 2016, whose selection stays the same across the change of
// period.
const std::string DomicilioBA = "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.BANCO, CONDIA_TCE.AGENCIA, "
                                "CONDIA_TCE.DVAGENCIA, CONDIA_TCE.CONTA_XML, CONDIA_TCE.DVCONTA_XML ";

// Two boundaries matter for BA. Type 8 gains the act columns in 2014 and gets a different, shorter
// key list in 2016. The general change comes between 2015 and 2016: type 0 exists only before it,
// type 9 only after it, and type 3 swaps supplier columns for FONGRUPO and the VIN columns. Type 9
// reads CONDIA_TCE.ISF directly, so a null stays null, unlike type 0, which falls back to
// CONPLA_TCE. Type 99 has an entry in both periods, while 100 has none.
INSTANTIATE_TEST_SUITE_P(
    BA, ColunasDoTipo,
    testing::Values(
        CasoColunas{"Tipo8De2013", "BA", "2013", 8, "A", Lista(Alteracao2013)},
        CasoColunas{"Tipo8De2014ComOAto", "BA", "2014", 8, "A", Lista(alteracao2014())},
        CasoColunas{"Tipo8De2015ComOAto", "BA", "2015", 8, "A", Lista(alteracao2014())},
        CasoColunas{"Tipo8De2016", "BA", "2016", 8, "A",
                    Lista({"UG", "BALCO", "CODLO", "UO", "UE", "NDOC", "ANO_DOC"})},
        CasoColunas{"Tipo8De2014Selecao", "BA", "2014", 8, "S",
                    Texto("CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CDCATEC, CONDIA_TCE.CODLO, CONDIA_TCE.UO, "
                          "CONDIA_TCE.UE, CONDIA_TCE.CDFUNCAO, CONDIA_TCE.CDSUBFUNCAO, CONDIA_TCE.CDPROGRAMA, "
                          "CONDIA_TCE.CDPROJATIV, CONDIA_TCE.FONGRUPO, CONDIA_TCE.VINGRUPO, CONDIA_TCE.VINCODIGO, "
                          "CONDIA_TCE.DATA_XML, CONDIA_TCE.NUMEROATO, CONDIA_TCE.TIPOATO ")},
        CasoColunas{"Tipo0De2015", "BA", "2015", 0, "A", Lista({"UG", "BALCO", "ISF"})},
        CasoColunas{
            "Tipo0De2015Selecao", "BA", "2015", 0, "S",
            Texto("CONDIA_TCE.UG,CONDIA_TCE.BALCO, COALESCE(CONDIA_TCE.ISF, CONPLA_TCE.IDENTIFICADOR_SUP_FINAN) AS "
                  "ISF ")},
        CasoColunas{"Tipo0De2016Nada", "BA", "2016", 0, "A", Nada},
        CasoColunas{"Tipo2De2015", "BA", "2015", 2, "S", Texto(DomicilioBA)},
        CasoColunas{"Tipo2De2016", "BA", "2016", 2, "S", Texto(DomicilioBA)},
        CasoColunas{"Tipo3De2015Fornecedor", "BA", "2015", 3, "A", Lista({"UG", "BALCO", "FORN_TIPO", "FORN_IDENT"})},
        CasoColunas{"Tipo3De2016Vinculo", "BA", "2016", 3, "A",
                    Lista({"UG", "BALCO", "FONGRUPO", "VINGRUPO", "VINCODIGO"})},
        CasoColunas{"Tipo9De2016ISFDaLinha", "BA", "2016", 9, "S",
                    Texto("CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.FONGRUPO, CONDIA_TCE.ISF")},
        CasoColunas{"Tipo9De2016Chaves", "BA", "2016", 9, "A", Lista({"UG", "BALCO", "FONGRUPO", "ISF"})},
        CasoColunas{"Tipo9De2015Nada", "BA", "2015", 9, "A", Nada},
        CasoColunas{"Tipo99De2015", "BA", "2015", 99, "A", Lista({"UG", "BALCO", "FICHA_DES"})},
        CasoColunas{"Tipo99De2016", "BA", "2016", 99, "S",
                    Texto("CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.FICHA_DES")},
        CasoColunas{"Tipo100Nada", "BA", "2015", 100, "A", Nada},
        CasoColunas{"Tipo34De2015", "BA", "2015", 34, "A",
                    Lista({"UG", "BALCO", "FONGRUPO", "VINGRUPO", "VINCODIGO", "ORGAOCONCESSOR", "ORGAORECEBEDOR",
                           "MES", "ANO_DOC", "CODCONTRIBUICAO"})},
        CasoColunas{"Tipo14De2016", "BA", "2016", 14, "S",
                    Texto("CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CDFUNCAO, CONDIA_TCE.CDSUBFUNCAO, "
                          "CONDIA_TCE.CDPROGRAMA, CONDIA_TCE.CDPROJATIV, CONDIA_TCE.EXERC_COMPET")},
        CasoColunas{"SelecaoEmMinusculas", "BA", "2016", 2, "s", Nada}),
    [](const auto& info) { return std::string(info.param.nome); });

// Covers the types present on both sides of 2016. Type 8 is left to the case table, where its two
// key lists are written out.
TEST(ColunasBATabelas, TiposQueMudamDe2015Para2016)
{
    for (unsigned tipo : {1u, 3u, 4u, 6u, 7u}) {
        // Both sides must have an entry before they are compared. Otherwise an entry lost in one
        // year would still count as different and the inequality below would pass.
        EXPECT_NE(Monta("BA", "2015", tipo, "A"), Nada) << tipo;
        EXPECT_NE(Monta("BA", "2016", tipo, "A"), Nada) << tipo;
        EXPECT_NE(Monta("BA", "2015", tipo, "A"), Monta("BA", "2016", tipo, "A")) << tipo;
    }
    // These types keep their columns in both periods. Normalizado is applied to both sides, so the
    // raw texts of the two periods are not required to be identical.
    for (unsigned tipo : {2u, 5u, 99u})
        for (const char* modo : {"A", "S"})
            EXPECT_EQ(Normalizado(Monta("BA", "2015", tipo, modo)), Normalizado(Monta("BA", "2016", tipo, modo)))
                << tipo;
}

// Maps which types have an entry before and after the change of 2016, checking type numbers 0 to
// 100 so that gaps are covered as well as entries.
TEST(ColunasBATabelas, TiposComEntradaEmCadaPeriodo)
{
    // Judges presence by the key list alone; a type counts as absent when mode A gives nothing.
    const auto tem = [](const char* ano, unsigned tipo) { return !Monta("BA", ano, tipo, "A").nada(); };
    for (unsigned tipo = 0; tipo <= 100; ++tipo) {
        // 26 types: 0 to 8, 19 to 25, 27 to 35, and 99. Type 26 is a gap between two ranges, so
        // joining them into 19 to 35 would make the test fail.
        const bool primeiro = tipo <= 8 || (tipo >= 19 && tipo <= 25) || (tipo >= 27 && tipo <= 35) || tipo == 99;
        // 15 types: 1 to 11, 14, 17, 18 and 99. Type 9 is thus false above and true here, while
        // type 12 is false in both.
        const bool segundo = (tipo >= 1 && tipo <= 11) || tipo == 14 || tipo == 17 || tipo == 18 || tipo == 99;
        // Equality with the flag works both ways: a missing entry fails, and so does an unexpected
        // one.
        EXPECT_EQ(tem("2015", tipo), primeiro) << tipo;
        EXPECT_EQ(tem("2016", tipo), segundo) << tipo;
    }
}

// BA has no grouping in any of the four years, even for types that have keys and a selection. The
// years include both sides of the changes of 2014 and 2016.
TEST(ColunasBATabelas, SemAgrupamento)
{
    for (const char* ano : {"2013", "2014", "2015", "2016"})
        for (unsigned tipo = 0; tipo <= 100; ++tipo) EXPECT_EQ(Monta("BA", ano, tipo, "G"), Nada) << ano << " " << tipo;
}

// The types cover an entry in the first period only (0), in both periods (8) and in neither (12
// and 999). Mode G must throw as well, although it gives Nada for a readable year, so the year has
// to be converted before type and mode are looked up.
TEST(ColunasBATabelas, AnoQueNaoENumeroFalhaEmTodaChamada)
{
    for (unsigned tipo : {0u, 8u, 12u, 999u})
        for (const char* modo : {"A", "S", "G"}) EXPECT_THROW(Monta("BA", "", tipo, modo), ErroConversao);
}

}  // namespace
}  // namespace audesp::teste
