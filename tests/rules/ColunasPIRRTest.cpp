/*
 * Checks the columns expected for the states PI and RR, chosen by exercise year, type number and
 * mode. In the expected values, mode A gives a list of bare column names, S a select text with
 * aliases and G a grouping text without them, while Nada stands for no columns. Tables of cases
 * feed the parameterised suite ColunasDoTipo, some placed on both sides of a year in which a type
 * changes. Loop tests then call Monta over wider ranges to pin which RR types change in 2019 and
 * which types read the year. The shared constants are read-only, so the tests can run in any
 * order.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "common/ErroConversao.h"
#include "rules/ColunasContaCorrente.h"
#include "rules/ColunasTestSupport.h"

namespace audesp::teste {
namespace {

// Takes the row's own ISF and falls back to the one in CONPLA_TCE when it is null. The alias is
// left out so that one constant serves both modes: selection cases append " AS ISF", grouping
// cases use the bare expression, because a GROUP BY item cannot carry an alias.
const std::string ISF = "COALESCE(CONDIA_TCE.ISF, CONPLA_TCE.IDENTIFICADOR_SUP_FINAN)";
// Null becomes 0 before the cast, so a row without a group still yields an integer. Types 1 and 2
// of PI expect this expression, while types 7 and 16 expect the plain column.
const std::string GrupoInteiro = "CAST(COALESCE(CONDIA_TCE.FONGRUPO,0) AS INTEGER)";
// Expected for type 2 in 2022, where the account decides first: a BALCO that starts with 111110100
// gives '0' whatever its CONTA_TIPO, and another account keeps its own CONTA_TIPO.
const std::string TipoPelaConta =
    "CASE   WHEN SUBSTRING(CONDIA_TCE.BALCO FROM 1 FOR 9) = '111110100' THEN '0'   ELSE CONDIA_TCE.CONTA_TIPO END";
// Expected for type 2 in 2023, where the account prefix plays no part: '5' becomes '1', '6'
// becomes '2', and a value such as '3' passes through unchanged. A null CONTA_TIPO matches neither
// WHEN and stays null.
const std::string Tipo5E6 =
    "CASE     WHEN CONDIA_TCE.CONTA_TIPO = '5' THEN '1'     WHEN CONDIA_TCE.CONTA_TIPO = '6' THEN "
    "'2'     ELSE CONDIA_TCE.CONTA_TIPO   END";
// NULLIF turns an empty text into null so that COALESCE can skip it. With FONGRUPOTCE '' and
// FONGRUPO '15' the result is 15; with both empty or null it is 0. FONGRUPO before the dot is a
// table qualifier here, not the column of CONDIA_TCE, and the 2019 sweep below relies on that
// difference.
const std::string GrupoDoTribunal =
    "CAST(COALESCE(NULLIF(FONGRUPO.FONGRUPOTCE, ''), NULLIF(FONGRUPO.FONGRUPO, ''), 0) AS INTEGER)";

// Builds the 15 columns that type 2 of PI selects or groups by. The year is reflected only in
// tipoDaConta, the expression passed in for CONTA_TIPO, so 2022 and 2023 share the rest of the
// text. The key list of the same type has 13 names, since CONTA and IE are selected without being
// keys.
std::string contasPI(const std::string& tipoDaConta, bool alias)
{
    // Adds " AS nome" to the three computed expressions when alias is true; plain columns already
    // carry their name. With alias false the bare expression remains, as grouping needs.
    const auto como = [&](const std::string& e, const char* nome) { return alias ? e + " AS " + nome : e; };
    return "CONDIA_TCE.UG, CONDIA_TCE.FONINDUSO, CONDIA_TCE.BALCO, CONDIA_TCE.BANCO, CONDIA_TCE.AGENCIA, "
           "CONDIA_TCE.DVAGENCIA, CONDIA_TCE.CONTA_XML, CONDIA_TCE.DVCONTA_XML, CONDIA_TCE.CONTA, " +
           como(tipoDaConta, "CONTA_TIPO") + ", " + como(ISF, "ISF") + ", CONDIA_TCE.FONRO, " +
           como(GrupoInteiro, "FONGRUPO") + ", CONDIA_TCE.TIPO_MOV, CONDIA_TCE.IE ";
}

// Pairs of neighbouring years fix where a type changes: type 2 at 2023, types 15 and 16 at 2016,
// type 20 at 2022. Keys and selected text are separate expectations and need not match: type 9 has
// ANO_DOC as a key but does not select it, and type 1 selects IE without having it as a key. Type
// 20 of 2022 also orders FORN_IDENT and IE differently in S and G. The last argument builds the
// test name from nome, which must therefore be unique in this table and hold only letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(
    PI, ColunasDoTipo,
    testing::Values(
        CasoColunas{"Tipo0Chaves", "PI", "2022", 0, "A", Lista({"UG", "BALCO"})},
        CasoColunas{"Tipo0SemAgrupamento", "PI", "2022", 0, "G", Nada},
        CasoColunas{"Tipo1SelecionaIE", "PI", "2022", 1, "S",
                    Texto("CONDIA_TCE.UG, CONDIA_TCE.FONINDUSO, CONDIA_TCE.BALCO, CONDIA_TCE.FONRO, " + GrupoInteiro +
                          " AS FONGRUPO, " + ISF + " AS ISF, CONDIA_TCE.IE ")},
        CasoColunas{"Tipo1ChavesSemIE", "PI", "2022", 1, "A",
                    Lista({"UG", "FONINDUSO", "BALCO", "FONRO", "FONGRUPO", "ISF"})},
        CasoColunas{"Tipo2De2022TipoPelaConta", "PI", "2022", 2, "S", Texto(contasPI(TipoPelaConta, true))},
        CasoColunas{"Tipo2De2022AgrupamentoSemAlias", "PI", "2022", 2, "G", Texto(contasPI(TipoPelaConta, false))},
        CasoColunas{"Tipo2De2023Tipos5E6", "PI", "2023", 2, "S", Texto(contasPI(Tipo5E6, true))},
        CasoColunas{"Tipo2De2023AgrupamentoSemAlias", "PI", "2023", 2, "G", Texto(contasPI(Tipo5E6, false))},
        CasoColunas{"Tipo2ChavesEmTodoAno", "PI", "2010", 2, "A",
                    Lista({"UG", "FONINDUSO", "BALCO", "BANCO", "AGENCIA", "DVAGENCIA", "CONTA_XML", "DVCONTA_XML",
                           "CONTA_TIPO", "ISF", "FONRO", "FONGRUPO", "TIPO_MOV"})},
        CasoColunas{"Tipo7GrupoSemCast", "PI", "2022", 7, "G",
                    Texto("CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CDCATEC, CONDIA_TCE.CODLO, CONDIA_TCE.UO, "
                          "CONDIA_TCE.CDFUNCAO, CONDIA_TCE.CDSUBFUNCAO, CONDIA_TCE.CDPROGRAMA, CONDIA_TCE.CDPROJATIV, "
                          "CONDIA_TCE.FONRO, CONDIA_TCE.FONGRUPO, CONDIA_TCE.FONINDUSO ")},
        CasoColunas{"Tipo9ChavesComAnoDoDocumento", "PI", "2022", 9, "A",
                    Lista({"UG", "BALCO", "CODLO", "UO", "NDOC", "ANO_DOC"})},
        CasoColunas{"Tipo9SelecaoSemAnoDoDocumento", "PI", "2022", 9, "S",
                    Texto("CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CODLO, CONDIA_TCE.UO, CONDIA_TCE.NDOC ")},
        CasoColunas{"Tipo15De2015", "PI", "2015", 15, "A",
                    Lista({"UG", "BALCO", "CODLO", "UO", "DATA_XML", "ANO_DOC", "NDOC", "NUMLIQ"})},
        CasoColunas{"Tipo15De2015Selecao", "PI", "2015", 15, "S",
                    Texto("CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CODLO, CONDIA_TCE.UO, CONDIA_TCE.DATA_XML, "
                          "CONDIA_TCE.NDOC, CONDIA_TCE.ANO_DOC ")},
        CasoColunas{"Tipo15De2016", "PI", "2016", 15, "A",
                    Lista({"UG", "BALCO", "CODLO", "UO", "DATA_XML", "ANO_DOC", "NDOC", "NDOC_TIPO", "NUMLIQ"})},
        CasoColunas{"Tipo16De2015", "PI", "2015", 16, "G",
                    Texto("CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CODLO, CONDIA_TCE.UO, CONDIA_TCE.NDOC, "
                          "CONDIA_TCE.ANO_DOC, CONDIA_TCE.DATA_XML, CONDIA_TCE.BANCO, CONDIA_TCE.AGENCIA, "
                          "CONDIA_TCE.DVAGENCIA, CONDIA_TCE.CONTA_XML, CONDIA_TCE.DVCONTA_XML, CONDIA_TCE.CONTA_TIPO, "
                          "CONDIA_TCE.ORDPGSEQ ")},
        CasoColunas{"Tipo16De2016", "PI", "2016", 16, "S",
                    Texto("CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CODLO, CONDIA_TCE.UO, CONDIA_TCE.NDOC, "
                          "CONDIA_TCE.ANO_DOC, CONDIA_TCE.DATA_XML, CONDIA_TCE.BANCO, CONDIA_TCE.AGENCIA, "
                          "CONDIA_TCE.DVAGENCIA, CONDIA_TCE.NUMLIQ, CONDIA_TCE.FONRO, CONDIA_TCE.FONGRUPO, "
                          "CONDIA_TCE.ATO_DATA, CONDIA_TCE.CONTA_XML, CONDIA_TCE.DVCONTA_XML, CONDIA_TCE.CONTA_TIPO, "
                          "CONDIA_TCE.ORDPGSEQ, CONDIA_TCE.NDOC_TIPO, CONDIA_TCE.FORN_IDENT, CONDIA_TCE.CONTA, "
                          "CONDIA_TCE.FONINDUSO ")},
        CasoColunas{"Tipo16De2016Chaves", "PI", "2016", 16, "A",
                    Lista({"UG",        "BALCO",       "CODLO",      "UO",        "NDOC",   "NDOC_TIPO", "ANO_DOC",
                           "DATA_XML",  "BANCO",       "AGENCIA",    "DVAGENCIA", "NUMLIQ", "FONRO",     "FONGRUPO",
                           "CONTA_XML", "DVCONTA_XML", "CONTA_TIPO", "ORDPGSEQ",  "CONTA",  "FONINDUSO"})},
        CasoColunas{
            "Tipo20De2021", "PI", "2021", 20, "S",
            Texto("CONDIA_TCE.UG, CONDIA_TCE.BALCO, " + ISF +
                  " AS ISF, CONDIA_TCE.NDOC, CONDIA_TCE.ANO_DOC, "
                  "CONDIA_TCE.CODLO, CONDIA_TCE.ANO_DOC, CONDIA_TCE.DATA_XML, CONDIA_TCE.NUMLIQ, CONDIA_TCE.IE ")},
        CasoColunas{"Tipo20De2021Chaves", "PI", "2021", 20, "A",
                    Lista({"UG", "BALCO", "ISF", "ANO_DOC", "DATA_XML", "NUMLIQ"})},
        CasoColunas{"Tipo20De2022", "PI", "2022", 20, "S",
                    Texto("CONDIA_TCE.UG, CONDIA_TCE.BALCO, " + ISF +
                          " AS ISF, CONDIA_TCE.NDOC, CONDIA_TCE.ANO_DOC, "
                          "CONDIA_TCE.CODLO, CONDIA_TCE.ANO_DOC, CONDIA_TCE.DATA_XML, CONDIA_TCE.NUMLIQ, "
                          "CONDIA_TCE.FORN_IDENT, CONDIA_TCE.IE, CONDIA_TCE.TIPO_RECURSO ")},
        CasoColunas{
            "Tipo20De2022AgrupamentoEmOutraOrdem", "PI", "2022", 20, "G",
            Texto("CONDIA_TCE.UG, CONDIA_TCE.BALCO, " + ISF +
                  ", CONDIA_TCE.NDOC, CONDIA_TCE.ANO_DOC, "
                  "CONDIA_TCE.CODLO, CONDIA_TCE.ANO_DOC, CONDIA_TCE.DATA_XML, CONDIA_TCE.NUMLIQ, CONDIA_TCE.IE, "
                  "CONDIA_TCE.FORN_IDENT, CONDIA_TCE.TIPO_RECURSO ")},
        CasoColunas{"Tipo20De2022Chaves", "PI", "2022", 20, "A",
                    Lista({"UG", "BALCO", "ISF", "ANO_DOC", "DATA_XML", "NUMLIQ", "TIPO_RECURSO", "FORN_IDENT"})},
        CasoColunas{"Tipo21", "PI", "2022", 21, "G", Texto("CONDIA_TCE.UG, CONDIA_TCE.BALCO, " + ISF + " ")},
        CasoColunas{"Tipo22Nada", "PI", "2022", 22, "A", Nada},
        CasoColunas{"ModoEmMinusculas", "PI", "2022", 1, "a", Nada}),
    [](const auto& info) { return std::string(info.param.nome); });

// The year is read only by the types whose rows change with it.
TEST(ColunasPITabela, AnoQueNaoENumeroSoFalhaNosTiposQueDependemDoAno)
{
    // These four types are the ones whose cases above differ between years: 2 at 2023, 15 and 16
    // at 2016, 20 at 2022. A type that starts to depend on the year has to join the list, and one
    // that stops has to leave it.
    AnoLidoSoPelosTipos("PI", {2, 15, 16, 20}, 22);
}

}  // namespace
}  // namespace audesp::teste

namespace audesp::teste {
namespace {

// Type 5 shows the change of 2019: in 2018 the group is computed from the FONGRUPO table, in 2019
// the source columns come straight from CONDIA_TCE. Types 10 and 17 expect ANO_DOC twice in their
// key lists, in positions 6 and 8 and in positions 6 and 10, so removing duplicates would break
// them. Type 12 of 2019 has 22 keys but selects 21 columns, leaving out ANO_DOC. In type 15
// FONINDUSO follows FONCODIGO when grouping but precedes FONGRUPO when selecting.
INSTANTIATE_TEST_SUITE_P(
    RR, ColunasDoTipo,
    testing::Values(
        CasoColunas{"Tipo5De2018GrupoDoTribunal", "RR", "2018", 5, "S",
                    Texto("CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CODRE, " + GrupoDoTribunal + " AS FONGRUPO ")},
        CasoColunas{"Tipo5De2018AgrupamentoSemAlias", "RR", "2018", 5, "G",
                    Texto("CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CODRE, " + GrupoDoTribunal + " ")},
        CasoColunas{"Tipo5De2018Chaves", "RR", "2018", 5, "A", Lista({"UG", "BALCO", "CODRE", "FONGRUPO"})},
        CasoColunas{
            "Tipo5De2019FontesDoDiario", "RR", "2019", 5, "S",
            Texto("CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CODRE, CONDIA_TCE.FONINDUSO, CONDIA_TCE.FONGRUPO, "
                  "CONDIA_TCE.FONCODIGO, CONDIA_TCE.FONRO ")},
        CasoColunas{"Tipo1De2018", "RR", "2018", 1, "A", Lista({"UG", "BALCO", "FONGRUPO", "ISF"})},
        CasoColunas{"Tipo1De2019", "RR", "2019", 1, "A",
                    Lista({"UG", "BALCO", "FONINDUSO", "FONGRUPO", "FONCODIGO", "FONRO", "ISF"})},
        CasoColunas{"Tipo12De2019ComLiquidacaoEFornecedor", "RR", "2019", 12, "A",
                    Lista({"UG",          "BALCO",      "CODLO",    "UO",        "NDOC",      "ANO_DOC",
                           "ORDPGSEQ",    "FONINDUSO",  "FONGRUPO", "FONCODIGO", "FONRO",     "VINGRUPO",
                           "VINCODIGO",   "DATA_XML",   "BANCO",    "AGENCIA",   "DVAGENCIA", "CONTA_XML",
                           "DVCONTA_XML", "CONTA_TIPO", "NUMLIQ",   "FORN_IDENT"})},
        CasoColunas{"Tipo12De2019SelecaoSemAnoDoDocumento", "RR", "2019", 12, "S",
                    Texto("CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CODLO, CONDIA_TCE.UO, CONDIA_TCE.NDOC, "
                          "CONDIA_TCE.ORDPGSEQ, CONDIA_TCE.FONINDUSO, CONDIA_TCE.FONGRUPO, CONDIA_TCE.FONCODIGO, "
                          "CONDIA_TCE.FONRO, CONDIA_TCE.VINGRUPO, CONDIA_TCE.VINCODIGO, CONDIA_TCE.DATA_XML, "
                          "CONDIA_TCE.BANCO, CONDIA_TCE.AGENCIA, CONDIA_TCE.DVAGENCIA, CONDIA_TCE.CONTA_XML, "
                          "CONDIA_TCE.DVCONTA_XML, CONDIA_TCE.CONTA_TIPO, CONDIA_TCE.NUMLIQ, CONDIA_TCE.FORN_IDENT ")},
        CasoColunas{"Tipo10OitoNomesAnoDocDuasVezes", "RR", "2022", 10, "A",
                    Lista({"UG", "BALCO", "CODLO", "UO", "DATA_XML", "ANO_DOC", "NDOC", "ANO_DOC"})},
        CasoColunas{
            "Tipo17DezNomesAnoDocDuasVezes", "RR", "2022", 17, "A",
            Lista({"UG", "BALCO", "CODLO", "UO", "DATA_XML", "ANO_DOC", "NDOC", "FORN_TIPO", "FORN_IDENT", "ANO_DOC"})},
        CasoColunas{"Tipo15AgrupamentoEmOutraOrdem", "RR", "2022", 15, "G",
                    Texto("CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CODLO, CONDIA_TCE.UO, CONDIA_TCE.NDOC, "
                          "CONDIA_TCE.ANO_DOC, CONDIA_TCE.DATA_XML, CONDIA_TCE.BANCO, CONDIA_TCE.AGENCIA, "
                          "CONDIA_TCE.DVAGENCIA, CONDIA_TCE.FORN_IDENT, CONDIA_TCE.FONGRUPO, CONDIA_TCE.FONCODIGO, "
                          "CONDIA_TCE.FONINDUSO, CONDIA_TCE.CONTA_XML, CONDIA_TCE.DVCONTA_XML, CONDIA_TCE.CONTA_TIPO, "
                          "CONDIA_TCE.ORDPGSEQ, CONDIA_TCE.NDOC_TIPO ")},
        CasoColunas{"Tipo15SelecaoNaOrdemDasChaves", "RR", "2022", 15, "S",
                    Texto("CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CODLO, CONDIA_TCE.UO, CONDIA_TCE.NDOC, "
                          "CONDIA_TCE.ANO_DOC, CONDIA_TCE.DATA_XML, CONDIA_TCE.BANCO, CONDIA_TCE.AGENCIA, "
                          "CONDIA_TCE.DVAGENCIA, CONDIA_TCE.FORN_IDENT, CONDIA_TCE.FONINDUSO, CONDIA_TCE.FONGRUPO, "
                          "CONDIA_TCE.FONCODIGO, CONDIA_TCE.CONTA_XML, CONDIA_TCE.DVCONTA_XML, CONDIA_TCE.CONTA_TIPO, "
                          "CONDIA_TCE.ORDPGSEQ, CONDIA_TCE.NDOC_TIPO ")},
        CasoColunas{
            "Tipo20Selecao", "RR", "2022", 20, "S",
            Texto("CONDIA_TCE.UG, CONDIA_TCE.BALCO, COALESCE(CONDIA_TCE.ISF, CONPLA_TCE.IDENTIFICADOR_SUP_FINAN) AS "
                  "ISF ")},
        CasoColunas{"Tipo20Chaves", "RR", "2022", 20, "A", Lista({"UG", "BALCO", "ISF"})},
        CasoColunas{"Tipo0SemAgrupamento", "RR", "2022", 0, "G", Nada},
        CasoColunas{"Tipo22Nada", "RR", "2022", 22, "S", Nada},
        CasoColunas{"ModoEmMinusculas", "RR", "2022", 3, "a", Nada}),
    [](const auto& info) { return std::string(info.param.nome); });

// Compares 2018 with 2019 for types 0 to 22 in the three modes, 69 combinations, so a change that
// reaches a type outside the set is caught even where the table above has no case for it.
TEST(ColunasRRTabela, SoOsTiposDoGrupoMudamEm2019)
{
    // The RR types whose columns depend on the year. The same set drives three expectations: a
    // difference between 2018 and 2019, use of the FONGRUPO table in 2018, and failure on an
    // unreadable year.
    const std::set<unsigned> mudam = {1, 4, 5, 6, 7, 8, 12};
    for (unsigned tipo = 0; tipo <= 22; ++tipo)
        for (const char* modo : {"A", "S", "G"}) {
            // Names the combination in failure messages, since the assertions below do not print
            // type or mode themselves.
            SCOPED_TRACE("tipo " + std::to_string(tipo) + " " + modo);
            const ConjuntoDeColunas ate2018 = Monta("RR", "2018", tipo, modo),
                                    desde2019 = Monta("RR", "2019", tipo, modo);
            // Checks both directions: a type in the set must change in each mode, keys included,
            // and a type outside it must stay equal.
            EXPECT_EQ(ate2018 != desde2019, mudam.count(tipo) > 0);
            // ehTexto() is tested first, so texto() is read only from a result that holds text and
            // not from a key list or an empty result.
            const bool grupoDoTribunal =
                ate2018.ehTexto() && ate2018.texto().find("FONGRUPO.FONGRUPOTCE") != std::string::npos;
            // Comparing the first character is enough because the three modes are single letters.
            // Type 5 in S must name the table, type 5 in A must not because keys are bare names,
            // and type 3 must not in either.
            EXPECT_EQ(grupoDoTribunal, mudam.count(tipo) > 0 && *modo != 'A');
            if (desde2019.ehTexto()) {
                // The dot matters: it matches the table qualifier, while the column in
                // "CONDIA_TCE.FONGRUPO, " is followed by a comma and does not match.
                EXPECT_EQ(desde2019.texto().find("FONGRUPO."), std::string::npos);
            }
            // "2o19" has a letter o in place of the zero. Types in the set must convert the year
            // and so throw, in mode A too; for the others the result must equal that of 2019,
            // which shows that the year text is not converted for them.
            if (mudam.count(tipo))
                EXPECT_THROW(Monta("RR", "2o19", tipo, modo), ErroConversao);
            else
                EXPECT_EQ(Monta("RR", "2o19", tipo, modo), desde2019);
        }
}

// The repeated ANO_DOC belongs to the expected text, once after NDOC and once after CODLO,
// although the key list names it once. This guards it against a tidy-up that drops the repeat.
TEST(ColunasPIRR, SelecaoEAgrupamentoDoPI20NomeiamAnoDocDuasVezes)
{
    // The two years lie on either side of the change in type 20, so the repeat must survive the
    // added columns in both modes.
    for (const char* ano : {"2021", "2022"})
        for (const char* modo : {"S", "G"}) {
            const std::string t = Monta("PI", ano, 20, modo).texto();
            const std::size_t primeiro = t.find("CONDIA_TCE.ANO_DOC");
            // ASSERT ends the test here because the next search starts at primeiro + 1: npos + 1
            // wraps to 0 and would quietly search from the beginning again.
            ASSERT_NE(primeiro, std::string::npos) << ano << " " << modo;
            const std::size_t segundo = t.find("CONDIA_TCE.ANO_DOC", primeiro + 1);
            // Needed for the same wrap: with segundo at npos, the third search would find the
            // first occurrence and report a misleading failure.
            ASSERT_NE(segundo, std::string::npos) << ano << " " << modo;
            // With two occurrences found, no third may follow, so the count is exactly two.
            EXPECT_EQ(t.find("CONDIA_TCE.ANO_DOC", segundo + 1), std::string::npos) << ano << " " << modo;
        }
}

}  // namespace
}  // namespace audesp::teste
