/*
 * Checks the four validators for the parts of a funding-source code, whose answer depends on the
 * state, the exercise and, in places, two flags. Tables of cases feed one parameterised test: it
 * sets up the rules for the row, sends the text through avalia to the validator named and compares
 * the outcome, where an error is an answer of its own. The remaining tests work on the rule data:
 * a year that is no number, the declared size of each list, the cover of states and years, and the
 * compact notation in which the lists are written.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/Formatacao.h"
#include "common/TabelaDeDados.h"
#include "rules/ListasDeCodigos.h"
#include "rules/RegrasFontesTeste.h"

namespace audesp::teste {
namespace {

// One row of the case tables: which validator to call, under which rules, with what text, and the
// outcome expected. It stays a plain aggregate so that the tables can fill it with braces in the
// order of the members; a new member belongs at the end with a default, or the existing rows would
// shift.
struct CasoParte {
    // Becomes the last part of the GoogleTest name, so it may hold only letters, digits and
    // underscores and must be unique within its INSTANTIATE block. That is why PA202317003210 runs
    // state, year and code together without a separator.
    const char* nome;
    const char* metodo;  // FONRO, IDUSO, GRUPO or CODIGO
    // Whether a state has rules is a matter of the method too. SP accepts any origin tried here,
    // even \"abc\", but its GRUPO is checked: 19 passes in 2021 and fails in 2020.
    const char* uf;
    // The exercise, kept as text because that is how the rules take it. It picks the rule within
    // the state: for MA the origin 7 is accepted in 2018 and refused in 2019, and for RS 1010 is
    // refused in 2023 and accepted in 2024.
    const char* mexer;
    // Passed on exactly as written, since blanks matter. Empty and blank texts are separate cases
    // with answers that vary by rule: a single blank as origin is accepted for MG in 2022 and
    // refused in 2023, while for IDUSO in PI an empty text is an error in 2020 and a plain refusal
    // in 2022.
    const char* x;
    // Erro is kept apart from F, because a text that cannot be converted is not the same as a code
    // that is not allowed. For AL in 2022 a letter in the first position (A5001001) gives Erro,
    // but letters in the detail (1500ABCD) give F.
    Resposta esperada;
    // Opens MG in 2017 to free text: with the flag \"abc\" passes as IDUSO, GRUPO and CODIGO, and
    // without it 9, 15 and 3 are refused. The flag has no such effect in 2018, where IDUSO 9 is
    // refused although it is set.
    bool excecaoMG = false;
    // Matters for the GRUPO of RR: with it \"abc\" is accepted in 2014, without it the same text
    // is an error and 12 is refused. A blank is still refused under the flag. Rows that set it
    // must also write excecaoMG before it, as members are filled in order.
    bool planoPadrao = false;
};

// Turns the method name of a case into the call, so that one test body can serve all four
// validators. It catches nothing: a conversion error passes through to the caller, which is what
// lets respostaDe see it.
bool avalia(TVerificacoesCadastro& v, const std::string& metodo, const std::string& x)
{
    if (metodo == "FONRO") return v.VALIDA_FONRO_FR(x);
    if (metodo == "IDUSO") return v.VALIDA_IDUSO_FR(x);
    if (metodo == "GRUPO") return v.VALIDA_GRUPO_FR(x);
    // Takes CODIGO and any other name alike. A further validator therefore needs its own branch
    // above before a row can name it, or its cases would be measured against the CODIGO rules.
    return v.VALIDA_CODIGO_FR(x);
}

// Joins the rules fixture with the case parameter. WithParamInterface is used rather than
// TestWithParam because the fixture already brings testing::Test, and a second copy of that base
// would be ambiguous. GoogleTest builds a new fixture object for each row.
class PartesDaFonte : public RegrasFontesTeste, public testing::WithParamInterface<CasoParte> {};

// Runs once for each row of the INSTANTIATE blocks below, which share this body and differ only in
// their prefix. A new case needs just a new row.
TEST_P(PartesDaFonte, RespondeComoARegraDoEstadoEAno)
{
    const CasoParte& c = GetParam();
    // The flags go in together with state and year, before the validator is called, since all four
    // take part in choosing the rule that answers.
    TVerificacoesCadastro& v = regras(c.uf, c.mexer, c.excecaoMG, c.planoPadrao);
    // The call is wrapped in a lambda so that it runs inside respostaDe; called directly, a
    // conversion error would leave the test before there was an outcome to compare. The outcomes
    // are compared as text, by content and not by pointer, so a failure prints readable words. The
    // quotes around x in the message make blank and empty texts visible.
    EXPECT_STREQ(textoDaResposta(respostaDe([&] { return avalia(v, c.metodo, c.x); })), textoDaResposta(c.esperada))
        << c.metodo << " " << c.uf << " " << c.mexer << " \"" << c.x << "\"";
}

using R = Resposta;

// For PA in 2018 a code starting with 1 passes whatever its year (11112018), but one starting with
// 2 must end in the year before the exercise: 21112017 passes, 21112018 fails. CE separates error
// from refusal for values above the signed 32-bit limit of 2147483647: 3000000000 is an error in
// 2019, while 2899000002 is merely refused in 2022. RS in 2023 ignores leading zeros, so 01001
// passes like 1001, and 0 and 000 both pass while 1 does not. AL in 2022 accepts twelve characters
// whose first eight form a valid code.
INSTANTIATE_TEST_SUITE_P(
    Origem, PartesDaFonte,
    testing::Values(CasoParte{"SemRegrasAceitaLetras", "FONRO", "SP", "2023", "abc", R::V},
                    CasoParte{"SemRegrasAceitaVazio", "FONRO", "SP", "2023", "", R::V},
                    CasoParte{"RO2015RecusaTudo", "FONRO", "RO", "2015", "1", R::F},
                    CasoParte{"RO2015RecusaBranco", "FONRO", "RO", "2015", " ", R::F},
                    CasoParte{"PE2020RecusaTudo", "FONRO", "PE", "2020", "1", R::F},
                    CasoParte{"MA2023AceitaTudo", "FONRO", "MA", "2023", "abc", R::V},
                    CasoParte{"MA2023AceitaVazio", "FONRO", "MA", "2023", "", R::V},
                    CasoParte{"SE2019AceitaLetras", "FONRO", "SE", "2019", "abc", R::V},
                    CasoParte{"SE2019RecusaBranco", "FONRO", "SE", "2019", "  ", R::F},
                    CasoParte{"MA2017AceitaLetras", "FONRO", "MA", "2017", "abc", R::V},
                    CasoParte{"PA2018PrimeiroUmNaoLeOAno", "FONRO", "PA", "2018", "11112018", R::V},
                    CasoParte{"PA2018AnoAnterior", "FONRO", "PA", "2018", "21112017", R::V},
                    CasoParte{"PA2018AnoDoExercicio", "FONRO", "PA", "2018", "21112018", R::F},
                    CasoParte{"PA2018SemAno", "FONRO", "PA", "2018", "2111", R::F},
                    CasoParte{"PA2018ForaDaLista", "FONRO", "PA", "2018", "1002", R::F},
                    CasoParte{"PA2018Excecao1970", "FONRO", "PA", "2018", "1970", R::V},
                    CasoParte{"PA2019TemListaPropria", "FONRO", "PA", "2019", "21112017", R::F},
                    CasoParte{"PA2019Detalhe0391", "FONRO", "PA", "2019", "24100391", R::V},
                    CasoParte{"PA2022Fonte500Digito1", "FONRO", "PA", "2022", "15000000", R::V},
                    CasoParte{"PA2022Fonte500Digito2", "FONRO", "PA", "2022", "25000000", R::F},
                    CasoParte{"PA2023Fonte500Digito2", "FONRO", "PA", "2023", "25000000", R::V},
                    CasoParte{"PA2023Detalhe3210SoDigito1", "FONRO", "PA", "2023", "27003210", R::F},
                    CasoParte{"PA2023Fonte604Digito2", "FONRO", "PA", "2023", "26040000", R::V},
                    CasoParte{"PA2023Fonte604Digito1", "FONRO", "PA", "2023", "16040000", R::F},
                    CasoParte{"PA2019Letras", "FONRO", "PA", "2019", "abc", R::Erro},
                    CasoParte{"CE2022Dez", "FONRO", "CE", "2022", "1500100100", R::V},
                    CasoParte{"CE2022Oito", "FONRO", "CE", "2022", "15001001", R::F},
                    CasoParte{"CE2022AlemDe32Bits", "FONRO", "CE", "2022", "1899000002", R::V},
                    CasoParte{"CE2022Digito2Detalhe2", "FONRO", "CE", "2022", "2899000002", R::F},
                    CasoParte{"CE2019AlemDe32BitsErro", "FONRO", "CE", "2019", "3000000000", R::Erro},
                    CasoParte{"CE2019ForaDaLista", "FONRO", "CE", "2019", "2001000000", R::F},
                    CasoParte{"AL2022Oito", "FONRO", "AL", "2022", "15001001", R::V},
                    CasoParte{"AL2022SemDetalhe", "FONRO", "AL", "2022", "1500", R::F},
                    CasoParte{"AL2022Digito3", "FONRO", "AL", "2022", "35001001", R::F},
                    CasoParte{"AL2022LetraPrimeiro", "FONRO", "AL", "2022", "A5001001", R::Erro},
                    CasoParte{"AL2022DetalheLetras", "FONRO", "AL", "2022", "1500ABCD", R::F},
                    CasoParte{"AL2022DozeCaracteres", "FONRO", "AL", "2022", "150010019999", R::V},
                    CasoParte{"AL2021AceitaTudo", "FONRO", "AL", "2021", "", R::V},
                    CasoParte{"RS2023Vazio", "FONRO", "RS", "2023", "", R::V},
                    CasoParte{"RS2023Zero", "FONRO", "RS", "2023", "0", R::V},
                    CasoParte{"RS2023TresZeros", "FONRO", "RS", "2023", "000", R::V},
                    CasoParte{"RS2023Um", "FONRO", "RS", "2023", "1", R::F},
                    CasoParte{"RS2023Quatro", "FONRO", "RS", "2023", "1001", R::V},
                    CasoParte{"RS2023ZeroAEsquerda", "FONRO", "RS", "2023", "01001", R::V},
                    CasoParte{"RS20231010", "FONRO", "RS", "2023", "1010", R::F},
                    CasoParte{"RS20241010", "FONRO", "RS", "2024", "1010", R::V},
                    CasoParte{"MT2022", "FONRO", "MT", "2022", "3110800", R::V},
                    CasoParte{"MT2024", "FONRO", "MT", "2024", "1001750", R::V},
                    CasoParte{"MT2023SemDetalhe750", "FONRO", "MT", "2023", "1001750", R::F},
                    CasoParte{"MA2020Nove", "FONRO", "MA", "2020", "105000015", R::V},
                    CasoParte{"RO2023ZerosAEsquerdaNaoContam", "FONRO", "RO", "2023", "03210", R::V},
                    CasoParte{"SE2023Digito9", "FONRO", "SE", "2023", "98981401", R::V}),
    [](const auto& info) { return std::string(info.param.nome); });

// One accepted and one refused code, and the blank answer, of each row of the resource-origin rules.
INSTANTIATE_TEST_SUITE_P(OrigemPorLinha, PartesDaFonte,
                         testing::Values(CasoParte{"PA2017Branco", "FONRO", "PA", "2017", " ", R::V},
                                         CasoParte{"PA2017Aceito", "FONRO", "PA", "2017", "x", R::V},
                                         CasoParte{"PA2019Branco", "FONRO", "PA", "2019", " ", R::F},
                                         CasoParte{"PA2019Aceito", "FONRO", "PA", "2019", "10010000", R::V},
                                         CasoParte{"PA2019Recusado", "FONRO", "PA", "2019", "10010040", R::F},
                                         CasoParte{"PA2020Branco", "FONRO", "PA", "2020", " ", R::F},
                                         CasoParte{"PA2020Aceito", "FONRO", "PA", "2020", "11111111", R::V},
                                         CasoParte{"PA2020Recusado", "FONRO", "PA", "2020", "21111111", R::F},
                                         CasoParte{"PA2021Branco", "FONRO", "PA", "2021", " ", R::F},
                                         CasoParte{"PA2021Aceito", "FONRO", "PA", "2021", "10011111", R::V},
                                         CasoParte{"PA2021Recusado", "FONRO", "PA", "2021", "20011111", R::F},
                                         CasoParte{"PA2024Branco", "FONRO", "PA", "2024", " ", R::F},
                                         CasoParte{"PA2024Aceito", "FONRO", "PA", "2024", "17210000", R::V},
                                         CasoParte{"PA2024Recusado", "FONRO", "PA", "2024", "17003210", R::F},
                                         CasoParte{"MA2016Branco", "FONRO", "MA", "2016", " ", R::F},
                                         CasoParte{"MA2016Aceito", "FONRO", "MA", "2016", "x", R::V},
                                         CasoParte{"MA2018Branco", "FONRO", "MA", "2018", " ", R::F},
                                         CasoParte{"MA2018Aceito", "FONRO", "MA", "2018", "7", R::V},
                                         CasoParte{"MA2018Recusado", "FONRO", "MA", "2018", "6", R::F},
                                         CasoParte{"MA2019Branco", "FONRO", "MA", "2019", " ", R::F},
                                         CasoParte{"MA2019Aceito", "FONRO", "MA", "2019", "99", R::V},
                                         CasoParte{"MA2019Recusado", "FONRO", "MA", "2019", "7", R::F},
                                         CasoParte{"MA2020Branco", "FONRO", "MA", "2020", " ", R::F},
                                         CasoParte{"MA2020Aceito", "FONRO", "MA", "2020", "224000054", R::V},
                                         CasoParte{"MA2020Recusado", "FONRO", "MA", "2020", "205000015", R::F},
                                         CasoParte{"MA2021Branco", "FONRO", "MA", "2021", " ", R::F},
                                         CasoParte{"MA2021Aceito", "FONRO", "MA", "2021", "1991", R::V},
                                         CasoParte{"MA2021Recusado", "FONRO", "MA", "2021", "1993", R::F},
                                         CasoParte{"MA2022Branco", "FONRO", "MA", "2022", " ", R::F},
                                         CasoParte{"MA2022Aceito", "FONRO", "MA", "2022", "0", R::V},
                                         CasoParte{"MA2022Recusado", "FONRO", "MA", "2022", "1", R::F},
                                         CasoParte{"RO2016Branco", "FONRO", "RO", "2016", " ", R::F},
                                         CasoParte{"RO2016Aceito", "FONRO", "RO", "2016", "85", R::V},
                                         CasoParte{"RO2016Recusado", "FONRO", "RO", "2016", "86", R::F},
                                         CasoParte{"RO2018Branco", "FONRO", "RO", "2018", " ", R::F},
                                         CasoParte{"RO2018Aceito", "FONRO", "RO", "2018", "97", R::V},
                                         CasoParte{"RO2018Recusado", "FONRO", "RO", "2018", "98", R::F},
                                         CasoParte{"RO2019Branco", "FONRO", "RO", "2019", " ", R::F},
                                         CasoParte{"RO2019Aceito", "FONRO", "RO", "2019", "9999", R::V},
                                         CasoParte{"RO2019Recusado", "FONRO", "RO", "2019", "99", R::F},
                                         CasoParte{"RO2021Branco", "FONRO", "RO", "2021", " ", R::F},
                                         CasoParte{"RO2021Aceito", "FONRO", "RO", "2021", "104", R::V},
                                         CasoParte{"RO2021Recusado", "FONRO", "RO", "2021", "105", R::F},
                                         CasoParte{"RO2022Branco", "FONRO", "RO", "2022", " ", R::F},
                                         CasoParte{"RO2022Aceito", "FONRO", "RO", "2022", "3120", R::V},
                                         CasoParte{"RO2022Recusado", "FONRO", "RO", "2022", "3210", R::F},
                                         CasoParte{"RO2023Branco", "FONRO", "RO", "2023", " ", R::F},
                                         CasoParte{"RO2023Aceito", "FONRO", "RO", "2023", "3210", R::V},
                                         CasoParte{"RO2023Recusado", "FONRO", "RO", "2023", "7001", R::F},
                                         CasoParte{"RO2024Branco", "FONRO", "RO", "2024", " ", R::F},
                                         CasoParte{"RO2024Aceito", "FONRO", "RO", "2024", "7006", R::V},
                                         CasoParte{"RO2024Recusado", "FONRO", "RO", "2024", "7007", R::F},
                                         CasoParte{"CE2019Branco", "FONRO", "CE", "2019", " ", R::F},
                                         CasoParte{"CE2019Aceito", "FONRO", "CE", "2019", "1001000000", R::V},
                                         CasoParte{"CE2021Branco", "FONRO", "CE", "2021", " ", R::F},
                                         CasoParte{"CE2021Aceito", "FONRO", "CE", "2021", "2001000000", R::V},
                                         CasoParte{"CE2021Recusado", "FONRO", "CE", "2021", "1410000000", R::F},
                                         CasoParte{"CE2023Branco", "FONRO", "CE", "2023", " ", R::F},
                                         CasoParte{"CE2023Aceito", "FONRO", "CE", "2023", "1718100100", R::V},
                                         CasoParte{"CE2023Recusado", "FONRO", "CE", "2023", "1711000000", R::F},
                                         CasoParte{"CE2024Branco", "FONRO", "CE", "2024", " ", R::F},
                                         CasoParte{"CE2024Aceito", "FONRO", "CE", "2024", "1720000000", R::V},
                                         CasoParte{"CE2024Recusado", "FONRO", "CE", "2024", "1704000000", R::F},
                                         CasoParte{"MT2016Branco", "FONRO", "MT", "2016", " ", R::F},
                                         CasoParte{"MT2016Aceito", "FONRO", "MT", "2016", "60000", R::V},
                                         CasoParte{"MT2016Recusado", "FONRO", "MT", "2016", "61000", R::F},
                                         CasoParte{"MT2018Branco", "FONRO", "MT", "2018", " ", R::F},
                                         CasoParte{"MT2018Aceito", "FONRO", "MT", "2018", "70000", R::V},
                                         CasoParte{"MT2018Recusado", "FONRO", "MT", "2018", "21000", R::F},
                                         CasoParte{"MT2019Branco", "FONRO", "MT", "2019", " ", R::F},
                                         CasoParte{"MT2019Aceito", "FONRO", "MT", "2019", "21000", R::V},
                                         CasoParte{"MT2019Recusado", "FONRO", "MT", "2019", "71000", R::F},
                                         CasoParte{"MT2020Branco", "FONRO", "MT", "2020", " ", R::F},
                                         CasoParte{"MT2020Aceito", "FONRO", "MT", "2020", "112000", R::V},
                                         CasoParte{"MT2020Recusado", "FONRO", "MT", "2020", "81000", R::F},
                                         CasoParte{"MT2021Branco", "FONRO", "MT", "2021", " ", R::F},
                                         CasoParte{"MT2021Aceito", "FONRO", "MT", "2021", "81000", R::V},
                                         CasoParte{"MT2021Recusado", "FONRO", "MT", "2021", "83000", R::F},
                                         CasoParte{"MT2024Branco", "FONRO", "MT", "2024", " ", R::F},
                                         CasoParte{"MT2024Aceito", "FONRO", "MT", "2024", "699", R::V},
                                         CasoParte{"PE2021Branco", "FONRO", "PE", "2021", " ", R::F},
                                         CasoParte{"PE2021Aceito", "FONRO", "PE", "2021", "11160040", R::V},
                                         CasoParte{"PE2021Recusado", "FONRO", "PE", "2021", "21160040", R::F},
                                         CasoParte{"PE2022Branco", "FONRO", "PE", "2022", " ", R::F},
                                         CasoParte{"PE2022Aceito", "FONRO", "PE", "2022", "97003110", R::V},
                                         CasoParte{"PE2022Recusado", "FONRO", "PE", "2022", "97003210", R::F},
                                         CasoParte{"PE2023Branco", "FONRO", "PE", "2023", " ", R::F},
                                         CasoParte{"PE2023Aceito", "FONRO", "PE", "2023", "97003210", R::V},
                                         CasoParte{"PE2023Recusado", "FONRO", "PE", "2023", "97200000", R::F},
                                         CasoParte{"PE2024Branco", "FONRO", "PE", "2024", " ", R::F},
                                         CasoParte{"PE2024Aceito", "FONRO", "PE", "2024", "97210000", R::V},
                                         CasoParte{"SE2021Branco", "FONRO", "SE", "2021", " ", R::F},
                                         CasoParte{"SE2021Aceito", "FONRO", "SE", "2021", "15503110", R::V},
                                         CasoParte{"SE2021Recusado", "FONRO", "SE", "2021", "15500000", R::F},
                                         CasoParte{"SE2022Branco", "FONRO", "SE", "2022", " ", R::F},
                                         CasoParte{"SE2022Aceito", "FONRO", "SE", "2022", "97077071", R::V},
                                         CasoParte{"SE2022Recusado", "FONRO", "SE", "2022", "96040000", R::F},
                                         CasoParte{"SE2023Branco", "FONRO", "SE", "2023", " ", R::F},
                                         CasoParte{"SE2023Aceito", "FONRO", "SE", "2023", "96040000", R::V},
                                         CasoParte{"SE2023Recusado", "FONRO", "SE", "2023", "18980000", R::F},
                                         CasoParte{"MG2022Branco", "FONRO", "MG", "2022", " ", R::V},
                                         CasoParte{"MG2022Aceito", "FONRO", "MG", "2022", "x", R::V},
                                         CasoParte{"MG2023Branco", "FONRO", "MG", "2023", " ", R::F},
                                         CasoParte{"MG2023Aceito", "FONRO", "MG", "2023", "7003", R::V},
                                         CasoParte{"MG2023Recusado", "FONRO", "MG", "2023", "7004", R::F},
                                         CasoParte{"PI2022Branco", "FONRO", "PI", "2022", " ", R::V},
                                         CasoParte{"PI2022Aceito", "FONRO", "PI", "2022", "x", R::V},
                                         CasoParte{"PI2023Branco", "FONRO", "PI", "2023", " ", R::F},
                                         CasoParte{"PI2023Aceito", "FONRO", "PI", "2023", "9999", R::V},
                                         CasoParte{"PI2023Recusado", "FONRO", "PI", "2023", "0", R::F},
                                         CasoParte{"BA2022Branco", "FONRO", "BA", "2022", " ", R::V},
                                         CasoParte{"BA2022Aceito", "FONRO", "BA", "2022", "x", R::V},
                                         CasoParte{"BA2023Branco", "FONRO", "BA", "2023", " ", R::F},
                                         CasoParte{"BA2023Aceito", "FONRO", "BA", "2023", "2123", R::V},
                                         CasoParte{"BA2023Recusado", "FONRO", "BA", "2023", "2122", R::F},
                                         CasoParte{"MT2023699", "FONRO", "MT", "2023", "699", R::F},
                                         CasoParte{"PA202317003210", "FONRO", "PA", "2023", "17003210", R::V}),
                         [](const auto& info) { return std::string(info.param.nome); });

// Some rules compare text, others value or length. GRUPO for PB in 2019 accepts \"1\" but not
// \"01\" or \" 1\"; CODIGO for RN in 2021 drops outer blanks, so \" 0040 \" passes, yet \"40\"
// does not. CODIGO for MG in 2023 takes 001 but neither 1 nor 0001, and 059 only from the 2024
// case on. IDUSO for RO in 2024 looks at length: \"abcd\" and an empty text pass, five characters
// fail. GRUPO for RN in 2021 accepts 12 and 1234, while three characters depend on the list: 112
// passes, 116 fails.
INSTANTIATE_TEST_SUITE_P(
    UsoGrupoCodigo, PartesDaFonte,
    testing::Values(CasoParte{"GrupoCE2021", "GRUPO", "CE", "2021", "500", R::F},
                    CasoParte{"GrupoCE2022", "GRUPO", "CE", "2022", "500", R::V},
                    CasoParte{"GrupoCE2024", "GRUPO", "CE", "2024", "500", R::V},
                    CasoParte{"GrupoCE2025", "GRUPO", "CE", "2025", "500", R::F},
                    CasoParte{"GrupoBA2022", "GRUPO", "BA", "2022", "500", R::F},
                    CasoParte{"GrupoPB2019Texto", "GRUPO", "PB", "2019", "1", R::V},
                    CasoParte{"GrupoPB2019ZeroAEsquerda", "GRUPO", "PB", "2019", "01", R::F},
                    CasoParte{"GrupoPB2019Branco", "GRUPO", "PB", "2019", " 1", R::F},
                    CasoParte{"GrupoPB2022VazioErro", "GRUPO", "PB", "2022", "", R::Erro},
                    CasoParte{"GrupoPB2022", "GRUPO", "PB", "2022", "500", R::V},
                    CasoParte{"GrupoRS2023Vazio", "GRUPO", "RS", "2023", "", R::V},
                    CasoParte{"GrupoRS2023Branco", "GRUPO", "RS", "2023", "  ", R::V},
                    CasoParte{"GrupoRS2023Nove", "GRUPO", "RS", "2023", "9", R::V},
                    CasoParte{"GrupoRS2023ZeroNove", "GRUPO", "RS", "2023", "09", R::F},
                    CasoParte{"GrupoRRPadraoLetras", "GRUPO", "RR", "2014", "abc", R::V, false, true},
                    CasoParte{"GrupoRRPadraoBranco", "GRUPO", "RR", "2023", " ", R::F, false, true},
                    CasoParte{"GrupoRRSemPadrao", "GRUPO", "RR", "2014", "12", R::F},
                    CasoParte{"GrupoRRSemPadraoLetras", "GRUPO", "RR", "2014", "abc", R::Erro},
                    CasoParte{"GrupoRN2021DoisCaracteres", "GRUPO", "RN", "2021", "12", R::V},
                    CasoParte{"GrupoRN2021QuatroCaracteres", "GRUPO", "RN", "2021", "1234", R::V},
                    CasoParte{"GrupoRN2021Listado", "GRUPO", "RN", "2021", "112", R::V},
                    CasoParte{"GrupoRN2021NaoListado", "GRUPO", "RN", "2021", "116", R::F},
                    CasoParte{"GrupoRN2022DoisCaracteres", "GRUPO", "RN", "2022", "12", R::F},
                    CasoParte{"GrupoRN2022", "GRUPO", "RN", "2022", "500", R::V},
                    CasoParte{"GrupoRN2023Branco", "GRUPO", "RN", "2023", " ", R::V},
                    CasoParte{"GrupoMGExcecao", "GRUPO", "MG", "2017", "abc", R::V, true},
                    CasoParte{"GrupoMGSemExcecao", "GRUPO", "MG", "2017", "15", R::F},
                    CasoParte{"GrupoSP2021Extra", "GRUPO", "SP", "2021", "19", R::V},
                    CasoParte{"GrupoSP2020Extra", "GRUPO", "SP", "2020", "19", R::F},
                    CasoParte{"GrupoALSemRegras", "GRUPO", "AL", "2023", "xyz", R::V},
                    CasoParte{"IdusoPI2018", "IDUSO", "PI", "2018", "1", R::F},
                    CasoParte{"IdusoPI2020VazioErro", "IDUSO", "PI", "2020", "", R::Erro},
                    CasoParte{"IdusoPI2022Vazio", "IDUSO", "PI", "2022", "", R::F},
                    CasoParte{"IdusoRO2024Quatro", "IDUSO", "RO", "2024", "1234", R::V},
                    CasoParte{"IdusoRO2024Vazio", "IDUSO", "RO", "2024", "", R::V},
                    CasoParte{"IdusoRO2024Cinco", "IDUSO", "RO", "2024", "12345", R::F},
                    CasoParte{"IdusoRO2024Letras", "IDUSO", "RO", "2024", "abcd", R::V},
                    CasoParte{"IdusoMGExcecao", "IDUSO", "MG", "2017", "abc", R::V, true},
                    CasoParte{"IdusoMGExcecaoSo2017", "IDUSO", "MG", "2018", "9", R::F, true},
                    CasoParte{"IdusoMGSemExcecao", "IDUSO", "MG", "2017", "9", R::F},
                    CasoParte{"IdusoMGVazio", "IDUSO", "MG", "2017", "", R::V},
                    CasoParte{"IdusoMS2022BrancoFalso", "IDUSO", "MS", "2022", " ", R::F},
                    CasoParte{"IdusoMS2021BrancoVerdadeiro", "IDUSO", "MS", "2021", " ", R::V},
                    CasoParte{"IdusoMA2019Letras", "IDUSO", "MA", "2019", "x", R::V},
                    CasoParte{"IdusoPA2019BrancoErro", "IDUSO", "PA", "2019", " ", R::Erro},
                    CasoParte{"CodigoMGExcecao", "CODIGO", "MG", "2017", "abc", R::V, true},
                    CasoParte{"CodigoMGSemExcecao", "CODIGO", "MG", "2017", "3", R::F},
                    CasoParte{"CodigoMG2023", "CODIGO", "MG", "2023", "001", R::V},
                    CasoParte{"CodigoMG2023051", "CODIGO", "MG", "2023", "051", R::V},
                    CasoParte{"CodigoMG2023UmCaractere", "CODIGO", "MG", "2023", "1", R::F},
                    CasoParte{"CodigoMG2023QuatroCaracteres", "CODIGO", "MG", "2023", "0001", R::F},
                    CasoParte{"CodigoMG2023059", "CODIGO", "MG", "2023", "059", R::F},
                    CasoParte{"CodigoMG2024059", "CODIGO", "MG", "2024", "059", R::V},
                    CasoParte{"CodigoRN2021", "CODIGO", "RN", "2021", "0040", R::V},
                    CasoParte{"CodigoRN2021ComBrancos", "CODIGO", "RN", "2021", " 0040 ", R::V},
                    CasoParte{"CodigoRN2021Valor", "CODIGO", "RN", "2021", "40", R::F},
                    CasoParte{"CodigoRN2022VazioErro", "CODIGO", "RN", "2022", "", R::Erro},
                    CasoParte{"CodigoRS2023", "CODIGO", "RS", "2023", "0500", R::V},
                    CasoParte{"CodigoRS2023TresCaracteres", "CODIGO", "RS", "2023", "500", R::F},
                    CasoParte{"CodigoRS2022Letras", "CODIGO", "RS", "2022", "abc", R::V},
                    CasoParte{"CodigoRS2022Branco", "CODIGO", "RS", "2022", " ", R::F},
                    CasoParte{"CodigoRR2023", "CODIGO", "RR", "2023", "1001", R::V},
                    CasoParte{"CodigoRR2023Cinco", "CODIGO", "RR", "2023", "01001", R::F},
                    CasoParte{"CodigoRR2022Cinco", "CODIGO", "RR", "2022", "01001", R::V},
                    CasoParte{"CodigoMS2023", "CODIGO", "MS", "2023", "7336", R::V},
                    CasoParte{"CodigoMS2023Curto", "CODIGO", "MS", "2023", "0", R::F},
                    CasoParte{"CodigoMS2023QuatroZeros", "CODIGO", "MS", "2023", "0000", R::V},
                    CasoParte{"CodigoRO2015", "CODIGO", "RO", "2015", "1", R::F},
                    CasoParte{"CodigoPB2017Letras", "CODIGO", "PB", "2017", "x", R::V},
                    CasoParte{"CodigoSPSemRegras", "CODIGO", "SP", "2024", "", R::V}),
    [](const auto& info) { return std::string(info.param.nome); });

// A fixture without a case parameter for the TEST_F tests below: those have no row to read, so
// they cannot share PartesDaFonte.
class RegrasDasPartes : public RegrasFontesTeste {};

// The year is converted to a number only when a rule has to be chosen by it. An unreadable year
// must therefore leave a state without rules for the method unaffected and must stop one that has
// them, rather than be taken as some default year.
TEST_F(RegrasDasPartes, ExercicioQueNaoEhNumeroSoPesaNosEstadosComRegras)
{
    // SP has no rules for the origin, so the answer is true although \"20x2\" is no year.
    EXPECT_TRUE(regras("SP", "20x2").VALIDA_FONRO_FR("1"));
    // A try block instead of EXPECT_THROW, because the message is checked as well as the type.
    // Both the building of the rules and the validator call lie inside it, so the error may come
    // from either.
    try {
        regras("PA", "20x2").VALIDA_FONRO_FR("1");
        // Reached only if the call returns normally; without this line a missing error would let
        // the test pass in silence.
        FAIL() << "no error";
    } catch (const ErroConversao& e) {
        // The whole message is compared, including the quoted value. It names the year and not the
        // code \"1\", which proves which of the two texts failed to convert.
        EXPECT_STREQ(e.what(), "'20x2' is not a valid integer value");
    }
}

// Every state with rules has one for every exercise, and every list holds the count of values the
// court's list states: a mistyped range in the data fails here.
TEST_F(RegrasDasPartes, ListasTemAQuantidadeDeclaradaECobremTodoAno)
{
    // The rules are read from the same embedded table by column name, so the order of its columns
    // does not matter here.
    const TabelaDeDados& t = TabelaDeDados::Embutida("fontes_regras");
    for (const auto& l : t.linhas()) {
        const std::string& qtd = l[t.coluna("QTD")];
        // A row without a declared count has nothing to be compared with. Such rows are left out
        // of the size check, but the loop over states and years below can still exercise them.
        if (qtd.empty()) continue;
        const std::string& regra = l[t.coluna("REGRA")];
        // The rule name decides how LISTA is read: rules beginning with TEXTOS hold codes compared
        // as text, where 0211 keeps its zero, and the others go through ValoresDaLista. In both
        // cases the entries are counted after the ranges are expanded, so a TEXTOS list written
        // \"0211-0213, 9\" needs a QTD of 4 and not 2.
        const std::size_t quantos = regra.starts_with("TEXTOS") ? ExpandeCodigos(l[t.coluna("LISTA")]).size()
                                                                : ValoresDaLista(l[t.coluna("LISTA")]).size();
        // EXPECT rather than ASSERT lets the loop go on, so one run reports each list whose size
        // is off. The message gives method, state and years, enough to find the row. The cast
        // avoids comparing a signed number with an unsigned one.
        EXPECT_EQ(quantos, static_cast<std::size_t>(StrToInt(qtd)))
            << l[t.coluna("METODO")] << " " << l[t.coluna("UF")] << " " << l[t.coluna("DESDE")] << "-"
            << l[t.coluna("ATE")];
    }
    // Twenty states by 26 years, both ends included, and four methods make 2080 calls. The span
    // reaches beyond the years of the case tables, 2014 to 2025, so that the first and last rule
    // of a state are tried past their edges too.
    for (const char* uf : {"PA", "MA", "RO", "CE", "MT", "PE", "SE", "AL", "MG", "PI",
                           "BA", "RS", "RN", "ES", "MS", "GO", "RR", "TO", "PB", "SP"})
        for (int ano = 2005; ano <= 2030; ++ano) {
            // The year is turned back into text, the form in which the rules take it.
            TVerificacoesCadastro& v = regras(uf, std::to_string(ano));
            // Any answer will do, since the result is dropped; the test fails only if an exception
            // gets out of respostaDe. \"0\" is used because it reads as a number, which keeps the
            // text itself from being the cause of a conversion error. The message names the
            // combination that failed.
            for (const char* metodo : {"FONRO", "IDUSO", "GRUPO", "CODIGO"})
                EXPECT_NO_THROW(respostaDe([&] { return avalia(v, metodo, "0"); }))
                    << metodo << " " << uf << " " << ano;
        }
}

// Fixes the notation of the lists in the rule data: commas separate the entries, blanks after a
// comma are ignored, a hyphen marks a range with both ends included, and @ refers to a list by
// name. Malformed lists must raise an error, because a list that silently came out shorter would
// refuse valid codes.
TEST_F(RegrasDasPartes, ListasCompactasSeExpandemComALarguraDoPrimeiroExtremo)
{
    // 0211-0213 gives three codes that keep the four digits of the first end, and 9 stands alone.
    // In the last range the second end repeats only the final group: the prefix 0.1.14. is carried
    // over and 000008 to 000010 are counted in six digits. That makes 3 + 1 + 3 = 7 codes, and
    // comparing vectors checks their order as well.
    EXPECT_EQ(
        ExpandeCodigos("0211-0213, 9, 0.1.14.000008-000010"),
        (std::vector<std::string>{"0211", "0212", "0213", "9", "0.1.14.000008", "0.1.14.000009", "0.1.14.000010"}));
    // The @ form is resolved inside ValoresDaLista, so the size is that of the named list after
    // expansion, not the one entry written here.
    EXPECT_EQ(ValoresDaLista("@FONRO_PA_2018").size(), 83u);
    // A range that runs backwards is an error, not an empty range.
    EXPECT_THROW(ExpandeCodigos("5-3"), std::invalid_argument);
    // An empty entry between two commas is refused instead of skipped, so a code lost while
    // editing a list does not go unnoticed.
    EXPECT_THROW(ExpandeCodigos("1,,2"), std::invalid_argument);
    // An unknown list name must not count as an empty list, nor be kept as a code of its own.
    EXPECT_THROW(ExpandeCodigos("@NAO_EXISTE"), std::invalid_argument);
}

}  // namespace
}  // namespace audesp::teste
