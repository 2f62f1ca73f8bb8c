/*
 * Checks the column sets of states MT and AM, mostly as tables of cases run by the ColunasDoTipo
 * suite, each giving a state, exercise, type, mode and the expected list, text or Nada. For MT the
 * exercise chooses between two tables, one for 2015 and one for the rest; for AM it changes
 * nothing. Plain tests add what a single case can't show: modes without an answer over a range of
 * types, types that share a set, and answers that stay the same from year to year. In both states
 * key lists and selection texts are separate data and may name different columns.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/ColunasContaCorrente.h"
#include "rules/ColunasTestSupport.h"

namespace audesp::teste {
namespace {

// Has its alias built in, as type 0 uses it in the selection only. The plan's value counts just
// when the account's own ISF is null.
const std::string ISF = "COALESCE(CONDIA_TCE.ISF, CONPLA_TCE.IDENTIFICADOR_SUP_FINAN) AS ISF";
// Joins the category and its subdivision with a dot: '339030' with a null SUBDESDOBRO gives
// '339030.00'. A null CDCATEC is not covered by the COALESCE and leaves the whole result null. The
// alias is left out on purpose here, since type 24 and type 82 use the expression bare while type
// 11 and type 62 add AS CDCATEC themselves.
const std::string Categoria = "CONDIA_TCE.CDCATEC||'.'||COALESCE(CONDIA_TCE.SUBDESDOBRO, '00')";

// The exercise acts as a text compared with exactly "2015": 2014, 2016, " 2015" with a leading
// blank and "dois mil" all get the other table, and none of them fails. Type 28, for one, has no
// answer in 2015 but four keys in the other years. Selections also differ from keys: type 3 of
// 2015 lists FORN_TIPO as a key and doesn't select it. Types 35, 67 and 84 pin the gaps, and
// lower-case modes get Nada. The lambda makes each case's nome part of the test name, so it must
// be unique here and hold no blanks or punctuation.
INSTANTIATE_TEST_SUITE_P(
    MT, ColunasDoTipo,
    testing::Values(
        CasoColunas{"Tipo28De2015Nada", "MT", "2015", 28, "A", Nada},
        CasoColunas{"Tipo28De2016", "MT", "2016", 28, "A", Lista({"UG", "BALCO", "CODDIVIDA_FUNDADA", "PROCESSO"})},
        CasoColunas{"Tipo28De2014", "MT", "2014", 28, "A", Lista({"UG", "BALCO", "CODDIVIDA_FUNDADA", "PROCESSO"})},
        CasoColunas{"AnoQueNaoENumeroUsaAOutraTabela", "MT", "dois mil", 28, "S",
                    Texto("CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CODDIVIDA_FUNDADA, CONDIA_TCE.PROCESSO")},
        CasoColunas{"AnoComBrancoNaoE2015", "MT", " 2015", 28, "A",
                    Lista({"UG", "BALCO", "CODDIVIDA_FUNDADA", "PROCESSO"})},
        CasoColunas{"Tipo0SelecaoDe2015", "MT", "2015", 0, "S", Texto("CONDIA_TCE.UG, CONDIA_TCE.BALCO, " + ISF)},
        CasoColunas{"Tipo0SelecaoDe2020", "MT", "2020", 0, "S", Texto("CONDIA_TCE.UG, CONDIA_TCE.BALCO, " + ISF)},
        CasoColunas{"Tipo3De2015SemTipoDoFornecedor", "MT", "2015", 3, "S",
                    Texto("CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.FORN_IDENT")},
        CasoColunas{"Tipo3De2015ChavesComTipo", "MT", "2015", 3, "A",
                    Lista({"UG", "BALCO", "FORN_TIPO", "FORN_IDENT"})},
        CasoColunas{"Tipo3De2016", "MT", "2016", 3, "S",
                    Texto("CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.FORN_TIPO, CONDIA_TCE.FORN_IDENT")},
        CasoColunas{
            "Tipo12De2015FornecedorInvertido", "MT", "2015", 12, "S",
            Texto("CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.NDOC, CONDIA_TCE.ANO_DOC, CONDIA_TCE.FORN_IDENT, "
                  "CONDIA_TCE.FORN_TIPO")},
        CasoColunas{"Tipo12De2016", "MT", "2016", 12, "A", Lista({"UG", "BALCO", "CODLO", "NDOC", "ANO_DOC"})},
        CasoColunas{
            "Tipo15ComReceita", "MT", "2018", 15, "S",
            Texto("CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CODRE, CONDIA_TCE.GRUPO_PAT, CONDIA_TCE.CHAPA_PAT")},
        CasoColunas{"Tipo21SemReceita", "MT", "2015", 21, "S",
                    Texto("CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.GRUPO_PAT, CONDIA_TCE.CHAPA_PAT")},
        CasoColunas{
            "Tipo11De2015ComCategoria", "MT", "2015", 11, "S",
            Texto("CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CODLO, CONDIA_TCE.CDFUNCAO, CONDIA_TCE.CDSUBFUNCAO, "
                  "CONDIA_TCE.CDPROGRAMA, CONDIA_TCE.CDPROJATIV, " +
                  Categoria + " AS CDCATEC")},
        CasoColunas{
            "Tipo24De2015CategoriaSemAlias", "MT", "2015", 24, "S",
            Texto("CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.NDOC, CONDIA_TCE.ANO_DOC, CONDIA_TCE.CODLO, "
                  "CONDIA_TCE.CDFUNCAO, CONDIA_TCE.CDSUBFUNCAO, CONDIA_TCE.CDPROGRAMA, CONDIA_TCE.CDPROJATIV, " +
                  Categoria + ", CONDIA_TCE.FORN_TIPO, CONDIA_TCE.FORN_IDENT")},
        CasoColunas{
            "Tipo82FonteDepoisDoCodigo", "MT", "2022", 82, "S",
            Texto("CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.NDOC, CONDIA_TCE.ANO_DOC, CONDIA_TCE.CODLO, "
                  "CONDIA_TCE.CDFUNCAO, CONDIA_TCE.CDSUBFUNCAO, CONDIA_TCE.CDPROGRAMA, CONDIA_TCE.CDPROJATIV, " +
                  Categoria +
                  ", CONDIA_TCE.FONINDUSO, CONDIA_TCE.FONGRUPO, CONDIA_TCE.FONCODIGO, "
                  "CONDIA_TCE.FONRO, CONDIA_TCE.FORN_TIPO, CONDIA_TCE.FORN_IDENT")},
        CasoColunas{"Tipo62CategoriaSemSubdesdobro", "MT", "2022", 62, "S",
                    Texto("CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CDFUNCAO, CONDIA_TCE.CDSUBFUNCAO, " + Categoria +
                          " AS CDCATEC, CONDIA_TCE.FONINDUSO, CONDIA_TCE.FONGRUPO, CONDIA_TCE.FONCODIGO, "
                          "CONDIA_TCE.FONRO, CONDIA_TCE.TIPO_MSC")},
        CasoColunas{"Tipo47UsoDaFonteNuloZero", "MT", "2022", 47, "S",
                    Texto("CONDIA_TCE.UG, CONDIA_TCE.BALCO, COALESCE(CONDIA_TCE.FONINDUSO, 0) AS FONINDUSO, "
                          "CONDIA_TCE.FONGRUPO, CONDIA_TCE.FONCODIGO, CONDIA_TCE.FONRO")},
        CasoColunas{"Tipo68SemOZero", "MT", "2022", 68, "S",
                    Texto("CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.FONINDUSO, CONDIA_TCE.FONGRUPO, "
                          "CONDIA_TCE.FONCODIGO, CONDIA_TCE.FONRO")},
        CasoColunas{
            "Tipo6OrgaosSemTabela", "MT", "2022", 69, "S",
            Texto("CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.FONINDUSO, CONDIA_TCE.FONGRUPO, "
                  "CONDIA_TCE.FONCODIGO, CONDIA_TCE.FONRO, ORGAORECEBEDOR, ORGAOCONCESSOR, CONDIA_TCE.FORN_TIPO, "
                  "CONDIA_TCE.FORN_IDENT")},
        CasoColunas{"Tipo81ComContrato", "MT", "2022", 81, "A",
                    Lista({"UG", "BALCO", "NUMCONTRATO", "ANO_CONTRATO", "CONTRATO_TIPO", "CONTRATO_XML",
                           "CONTRATO_ADIT", "CONTRATO_ADIT_ANO", "FORN_TIPO", "FORN_IDENT", "CDFUNCAO", "CDSUBFUNCAO",
                           "CDCATEC", "FONINDUSO", "FONGRUPO", "FONCODIGO", "FONRO", "TIPO_MSC"})},
        CasoColunas{"Tipo37", "MT", "2022", 37, "S", Texto("CONDIA_TCE.UG, CONDIA_TCE.BALCO")},
        CasoColunas{"Tipo35Lacuna", "MT", "2022", 35, "A", Nada},
        CasoColunas{"Tipo67Lacuna", "MT", "2022", 67, "S", Nada},
        CasoColunas{"Tipo84Nada", "MT", "2022", 84, "A", Nada},
        CasoColunas{"ModoEmMinusculas", "MT", "2022", 1, "a", Nada},
        CasoColunas{"SelecaoEmMinusculas", "MT", "2015", 1, "s", Nada}),
    [](const auto& info) { return std::string(info.param.nome); });

// MT defines no grouping, so "G" must give Nada for the whole range, the types that do have keys
// and a selection included.
TEST(ColunasMTTabelas, SemAgrupamento)
{
    // One exercise for each of the two tables. The range runs up to 84, the type that the cases
    // above show without an answer.
    for (const char* ano : {"2015", "2022"})
        for (unsigned tipo = 0; tipo <= 84; ++tipo)
            EXPECT_EQ(MontaCamposContaCorrente(Entrada("MT", ano), tipo, "G"), Nada) << ano << " " << tipo;
}

TEST(ColunasMTTabelas, Tipo40TemVinteChaves)
{
    // Type 40 is checked by its size and its last four keys rather than by the full list.
    const ConjuntoDeColunas c = MontaCamposContaCorrente(Entrada("MT", "2022"), 40, "A");
    // Has to be an ASSERT: with fewer than four keys, end() - 4 below would point before the start
    // of the list, which is undefined behaviour, so the test must stop here.
    ASSERT_EQ(c.lista().size(), 20u);
    // The extra parentheses keep the commas of the braced list from being read as further
    // arguments of the macro.
    EXPECT_EQ(std::vector<std::string>(c.lista().end() - 4, c.lista().end()),
              (std::vector<std::string>{"TIPOATO", "DECRETO_DATA", "TIPO_RECURSO", "TIPO_ALTERACAO_LOA"}));
    // Type 70 has the same keys as type 40 in the same order, so a change to one set has to be
    // made to the other as well.
    EXPECT_EQ(MontaCamposContaCorrente(Entrada("MT", "2022"), 70, "A"), c);
}

}  // namespace
}  // namespace audesp::teste

namespace audesp::teste {
namespace {

// Keys and texts disagree in both directions: type 1 has the key CODLO but doesn't select it, and
// type 2 selects UG without having it as a key. Some groupings hold expressions: in type 19 a
// FICHA_DES of 8000 gives '2' and one of 9000 gives '1', since the upper limit is excluded, and
// SUBSTRING takes just the third character of CDCATEC. Type 1 uses one text for both selection and
// grouping. Type 0 has keys and no grouping, type 34 has nothing, and "TCES", which MG answers, is
// unknown here.
INSTANTIATE_TEST_SUITE_P(
    AM, ColunasDoTipo,
    testing::Values(
        CasoColunas{"Tipo0Chaves", "AM", "2022", 0, "A", Lista({"UG", "BALCO", "CODLO", "ISF"})},
        CasoColunas{"Tipo0SemAgrupamento", "AM", "2022", 0, "G", Nada},
        CasoColunas{"Tipo1ChavesComOrgao", "AM", "2022", 1, "A", Lista({"UG", "CODLO", "FONCODIGO"})},
        CasoColunas{"Tipo1SelecaoSemOrgao", "AM", "2022", 1, "S", Texto(" CONDIA_TCE.UG, CONDIA_TCE.FONCODIGO ")},
        CasoColunas{"Tipo1AgrupamentoIgualASelecao", "AM", "2022", 1, "G",
                    Texto(" CONDIA_TCE.UG, CONDIA_TCE.FONCODIGO ")},
        CasoColunas{"Tipo2ChavesSemUG", "AM", "2022", 2, "A", Lista({"FONCODIGO", "BANCO", "AGENCIA", "CONTA"})},
        CasoColunas{
            "Tipo2SelecaoComUG", "AM", "2022", 2, "S",
            Texto("CONDIA_TCE.UG, CONDIA_TCE.FONCODIGO, CONDIA_TCE.BANCO, CONDIA_TCE.AGENCIA, CONDIA_TCE.CONTA ")},
        CasoColunas{"Tipo5SoAReceita", "AM", "2022", 5, "A", Lista({"CODRE"})},
        CasoColunas{
            "Tipo13Agrupamento", "AM", "2022", 13, "G",
            Texto(" CONDIA_TCE.UG, COALESCE(CONDIA_TCE.CONTRATO, CONDIA_TCE.NUMCONTRATO), CONDIA_TCE.ANO_CONTRATO, "
                  "CONDIA_TCE.CONTRATO_ADIT, CONDIA_TCE.CONTRATO_ADIT_ANO, COALESCE(CONDIA_TCE.FORN_IDENT, "
                  "DF_CONTR.AUDESP_NUMERO), COALESCE(CONDIA_TCE.FORN_TIPO, DF_CONTR.CODTIP), COALESCE(DESFOR.NOME, "
                  "DF_CONTR.NOME) ")},
        CasoColunas{"Tipo15Agrupamento", "AM", "2022", 15, "G",
                    Texto(" CONDIA_TCE.UG, CONDIA_TCE.CODRE, RECTAB.NOMRE ")},
        CasoColunas{"Tipo19Agrupamento", "AM", "2022", 19, "G",
                    Texto(" CONDIA_TCE.UG, CONDIA_TCE.FONCODIGO, CONDIA_TCE.CDFUNCAO, CONDIA_TCE.CDSUBFUNCAO, "
                          "SUBSTRING(CONDIA_TCE.CDCATEC FROM 3 FOR 1), CONDIA_TCE.ANO_DOC, CONDIA_TCE.NDOC, CASE WHEN "
                          "FICHA_DES >= 8000 AND FICHA_DES < 9000 THEN '2' ELSE '1' END ")},
        CasoColunas{
            "Tipo19NoveChaves", "AM", "2022", 19, "A",
            Lista({"UG", "BALCO", "CODLO", "FONCODIGO", "CDFUNCAO", "CDSUBFUNCAO", "CDCATEC", "ANO_DOC", "NDOC"})},
        CasoColunas{"Tipo28SelecaoCurta", "AM", "2022", 28, "S",
                    Texto(" CONDIA_TCE.UG, DESFOR.NOME AS DESFOR_NOME, CONDIA_TCE.ANO_DOC, CONDIA_TCE.NDOC ")},
        CasoColunas{"Tipo28ChavesCompletas", "AM", "2022", 28, "A",
                    Lista({"UG", "BALCO", "FORN_TIPO", "FORN_IDENT", "CODLO", "NDOC"})},
        CasoColunas{
            "Tipo22FornecedorDoConvenio", "AM", "2022", 22, "S",
            Texto(" CONDIA_TCE.UG, CONDIA_TCE.ANO_CONV, CONDIA_TCE.NUMCONV, COALESCE(DESFOR.NOME, DF_CONC.NOME) AS "
                  "DESFOR_NOME ")},
        CasoColunas{"Tipo25ComoTipo20", "AM", "2022", 25, "G",
                    Texto(" CONDIA_TCE.UG, CONDIA_TCE.ANO_CONV, CONDIA_TCE.NUMCONV, DESFOR.NOME ")},
        CasoColunas{"Tipo33", "AM", "2022", 33, "G",
                    Texto(" CONDIA_TCE.UG, CONDIA_TCE.CDPROGRAMA, CONDIA_TCE.CDPROJATIV, CONDIA_TCE.CDACAO ")},
        CasoColunas{"Tipo34Nada", "AM", "2022", 34, "A", Nada},
        CasoColunas{"Tipo34SemSelecao", "AM", "2022", 34, "S", Nada},
        CasoColunas{"AgrupamentoEmMinusculas", "AM", "2022", 15, "g", Nada},
        CasoColunas{"ModoDeOutroEstado", "AM", "2022", 15, "TCES", Nada}),
    [](const auto& info) { return std::string(info.param.nome); });

// The set of 2022 serves as the reference for a much earlier year, a later one and a text that is
// no number. "abc" must give the normal answer and not throw, unlike in MG, where a bad year fails
// for types without an entry too.
TEST(ColunasAMTabela, OMesmoEmTodoExercicio)
{
    // Type 34 is in the range although it has no answer, so that a year can't bring one into being
    // either.
    for (unsigned tipo = 0; tipo <= 34; ++tipo)
        for (const char* modo : {"A", "S", "G"})
            for (const char* ano : {"2014", "2025", "abc"})
                EXPECT_EQ(MontaCamposContaCorrente(Entrada("AM", ano), tipo, modo),
                          MontaCamposContaCorrente(Entrada("AM", "2022"), tipo, modo))
                    << tipo << " " << modo << " " << ano;
}

}  // namespace
}  // namespace audesp::teste
