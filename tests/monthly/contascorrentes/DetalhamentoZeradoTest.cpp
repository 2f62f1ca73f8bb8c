/*
 * Checks the closing message of types 25 to 29 and 31 as a block of memo lines, from the rule
 * above the tag down to the advice on how to solve it. Each case takes the common details, changes
 * one column between a debit and a credit of 100.00, and posts both to an account whose code is
 * built from the type. After month 13 is generated, both detail lines must be in the memo and the
 * type must be listed with state 0.
 */
#include "DetalhesContaCorrenteTeste.h"

#include <algorithm>
#include <ostream>

namespace audesp::teste {
namespace {

// The closing month's check of the details left on an account whose balance is zero: for a type, two
// postings of opposite amounts on one of its accounts that differ in one detail column, and the
// type's tag and detail line of the first (balance 100) and of the second (-100).
struct Detalhamento {
    const char* nome;
    // Must have two digits, because the account code and its marker are built from it.
    int tipo;
    int parte;
    // The type's text in the list of the screen, used at the end to find its state.
    const char* legenda;
    // It has to be a column that the type keeps apart. Otherwise both postings would fall in one
    // detail, 100 less 100, and nothing would be left to report.
    const char* coluna;  // the detail told apart
    db::Value primeiro;
    db::Value segundo;
    const char* tag;
    // Holds the account code written out, so it must agree with the one the test builds from tipo.
    const char* linhaPrimeiro;
    const char* linhaSegundo;
    // GoogleTest finds this function by the argument's type and prints the case by its name
    // instead of dumping its bytes.
    friend void PrintTo(const Detalhamento& d, std::ostream* saida) { *saida << d.nome; }
};

// Built at run time: a Date of a namespace-scope constant may be made before the date module's own
// constants.
std::map<std::string, db::Value> detalhes()
{
    // One set for all types: each line prints just the columns its type uses, so NUMCONTRATO, for
    // one, shows up in type 25 alone. A case overrides a single entry by its key.
    return {
        {"CODLO", std::string("0101010")},
        {"CDFUNCAO", std::string("04")},
        {"CDSUBFUNCAO", std::string("122")},
        {"CDPROGRAMA", std::string("0001")},
        {"CDPROJATIV", std::string("2001")},
        {"CDCATEC", std::string("3.3.90.39")},
        {"FONGRUPO", std::string("001")},
        {"VINGRUPO", std::string("110")},
        {"VINCODIGO_DET", std::string("0000")},
        {"PROCESSO", std::string("77/2022")},
        {"DATA_XML", Date(2022, 3, 5)},
        {"NDOC", std::string("10")},
        {"ANO_DOC", std::string("2022")},
        {"NUMCONTRATO", std::string("31")},
        {"ANO_CONTRATO", std::string("2020")},
        {"FORN_TIPO", std::string("1")},
        {"FORN_IDENT", std::string("12345678000195")},
        {"CONVENIO_TIPO", std::string("3")},
    };
}

// The case of type 29 gives its dates as text, which keeps Date objects out of this constant; the
// lines still show them as 05/03/2022 and 06/03/2022.
const Detalhamento Casos[] = {
    {"Contratos", 25, 5, "(25)Contratos", "NUMCONTRATO", std::string("31"), std::string("32"),
     "ERRO TAG: (25)CONTRATOS ",
     "CONTA CORRENTE: UG: 1; CONTA CONTÁBIL: 725110100; CONTRATO: 31; ANO: 2020; TIPO FORNEC.: 1; FORNEC.: "
     "12345678000195 == SALDO: 100",
     "CONTA CORRENTE: UG: 1; CONTA CONTÁBIL: 725110100; CONTRATO: 32; ANO: 2020; TIPO FORNEC.: 1; FORNEC.: "
     "12345678000195 == SALDO: -100"},
    {"PreEmpenho", 26, 5, "(26)PreEmpenho", "PROCESSO", std::string("77/2022"), std::string("78/2022"),
     "ERRO TAG: (26)PREEMPENHO ",
     "CONTA CORRENTE: UG: 1; CONTA CONTÁBIL: 726110100; PROCESSO: 77/2022; ORGÃO: 6291; UO: 10101; UE: 1010101; "
     "FUNÇÃO: "
     "04; SUBFUNÇÃO: 122; PROGRAMA: 0001; PROJATIV: 2001; CATEC: 3.3.90.39; FONTE: 001; VINCULO: 110.0000; DATA: "
     "05/03/2022 == SALDO: 100",
     "CONTA CORRENTE: UG: 1; CONTA CONTÁBIL: 726110100; PROCESSO: 78/2022; ORGÃO: 6291; UO: 10101; UE: 1010101; "
     "FUNÇÃO: "
     "04; SUBFUNÇÃO: 122; PROGRAMA: 0001; PROJATIV: 2001; CATEC: 3.3.90.39; FONTE: 001; VINCULO: 110.0000; DATA: "
     "05/03/2022 == SALDO: -100"},
    {"DotacaoUtilizada", 27, 5, "(27)DotacaoUtilizada", "CONVENIO_TIPO", std::string("3"), std::string("4"),
     "ERRO TAG: (27)DOTACAOUTILIZADA ",
     "CONTA CORRENTE: UG: 1; CONTA CONTÁBIL: 727110100; ORGÃO: 6291; UO: 10101; UE: 1010101; FUNÇÃO: 04; SUBFUNÇÃO: "
     "122; PROGRAMA: 0001; PROJATIV: 2001; CATEC: 3.3.90.39; FONTE: 001; VINCULO: 110.0000; TIPO CONVÊNIO: 3 == SALDO: "
     "100",
     "CONTA CORRENTE: UG: 1; CONTA CONTÁBIL: 727110100; ORGÃO: 6291; UO: 10101; UE: 1010101; FUNÇÃO: 04; SUBFUNÇÃO: "
     "122; PROGRAMA: 0001; PROJATIV: 2001; CATEC: 3.3.90.39; FONTE: 001; VINCULO: 110.0000; TIPO CONVÊNIO: 4 == SALDO: "
     "-100"},
    {"EmpenhoEmitido", 28, 6, "(28)EmpenhoEmitido", "NDOC", std::string("10"), std::string("11"),
     "ERRO TAG: (28)EMPENHOEMITIDO ",
     "CONTA CORRENTE: UG: 1; CONTA CONTÁBIL: 728110100; EMPENHO: 10; ANO: 2022; ORGÃO.: 6291; UO: 10101; UE: 1010101 "
     "== "
     "SALDO: 100",
     "CONTA CORRENTE: UG: 1; CONTA CONTÁBIL: 728110100; EMPENHO: 11; ANO: 2022; ORGÃO.: 6291; UO: 10101; UE: 1010101 "
     "== "
     "SALDO: -100"},
    {"LiquidacaoEmpenho", 29, 7, "(29)LiquidacaoEmpenho", "DATA_XML", std::string("2022-03-05"),
     std::string("2022-03-06"), "ERRO TAG: (29)LIQUIDACAOEMPENHO ",
     "CONTA CORRENTE: UG: 1; CONTA CONTÁBIL: 729110100; EMPENHO: 10; ANO: 2022; ORGÃO.: 6291; UO: 10101; UE: 1010101; "
     "DATA: 05/03/2022 == SALDO: 100",
     "CONTA CORRENTE: UG: 1; CONTA CONTÁBIL: 729110100; EMPENHO: 10; ANO: 2022; ORGÃO.: 6291; UO: 10101; UE: 1010101; "
     "DATA: 06/03/2022 == SALDO: -100"},
    {"TransferenciaPrevidenciaria", 31, 7, "(31)TransferenciaPrevidenciaria", "CDPROJATIV", std::string("2001"),
     std::string("2002"), "ERRO TAG: (31)TRANSFERENCIAPREVIDENCIARIA ",
     "CONTA CORRENTE: UG: 1; CONTA CONTÁBIL: 731110100; FUNÇÃO: 04; SUBFUNÇÃO: 122; PROGRAMA: 0001; PROJATIV: 2001; "
     "FONTE: 001; VINCULO: 110.0000 == SALDO: 100",
     "CONTA CORRENTE: UG: 1; CONTA CONTÁBIL: 731110100; FUNÇÃO: 04; SUBFUNÇÃO: 122; PROGRAMA: 0001; PROJATIV: 2002; "
     "FONTE: 001; VINCULO: 110.0000 == SALDO: -100"},
};

class DetalhamentoZeradoTest : public DetalhesContaCorrenteTeste, public ::testing::WithParamInterface<Detalhamento> {};

TEST_P(DetalhamentoZeradoTest, DetalhamentosNaoZeradosDeContaZeradaComASolucaoDoEncerramento)
{
    const Detalhamento& d = GetParam();
    parte(d.parte);
    // The expected lines carry 6291, 10101 and 1010101, which are not among the details; those
    // give just CODLO, so the budget structure has to be in place.
    estruturaOrcamentaria();
    // Type 25 gives 7, 25 and 110100, that is 725110100.
    const std::string balco = "7" + std::to_string(d.tipo) + "110100";
    conta(balco, "D", "(" + std::to_string(d.tipo) + ")");
    // This posting is on another account, so the balance of the one under test stays at zero.
    lanca({.ie = 34, .data = Date(2022, 12, 31), .balco = "111110100", .debito = "1.00"});
    Movimento primeiro{.data = Date(2022, 6, 1), .balco = balco, .debito = "100.00", .detalhes = detalhes()};
    // Replaces the common value for this posting alone, since each call of detalhes() returns a
    // new map. For type 26 the debit stays on process 77/2022 with 100 and the credit goes to
    // 78/2022 with -100.
    primeiro.detalhes[d.coluna] = d.primeiro;
    Movimento segundo{.data = Date(2022, 6, 2), .balco = balco, .credito = "100.00", .detalhes = detalhes()};
    segundo.detalhes[d.coluna] = d.segundo;
    lanca(primeiro);
    lanca(segundo);
    mes(13);
    gera();

    const auto& memo = tela.memo();
    // The memo line must equal the tag in full, trailing space included.
    const auto tag = std::find(memo.begin(), memo.end(), std::string(d.tag));
    ASSERT_NE(tag, memo.end()) << tela.textoMemo();
    // Makes sure the memo goes on far enough for the reads after the tag, the last of them at tag
    // + 6.
    ASSERT_GE(memo.end() - tag, 9);
    EXPECT_EQ(*(tag - 1), std::string(97, '='));
    EXPECT_EQ(*(tag - 2), "");
    EXPECT_EQ(*(tag + 1), "OBS: OS DETALHAMENTOS ABAIXO DEVEM SER ZERADOS ");
    // The end of the range is not included, so this takes the two lines at tag + 3 and tag + 4.
    std::vector<std::string> linhas(tag + 3, tag + 5);
    // Both lists are sorted because the order of the two details is not part of what is checked.
    std::sort(linhas.begin(), linhas.end());
    std::vector<std::string> esperadas{d.linhaPrimeiro, d.linhaSegundo};
    std::sort(esperadas.begin(), esperadas.end());
    EXPECT_EQ(linhas, esperadas);
    // The carriage returns are inside the text: the advice is one memo entry, not three.
    EXPECT_EQ(*(tag + 6),
              "SOLUÇÃO: ENTRE NO MÓDULO DIÁRIO AUDESP, CLIQUE NO MENU \"LANÇAMENTO FINAL\", \rEM SEGUIDA NA "
              "OPÇÃO \"AJUSTE DE DETALHAMENTO NO 13º <TODOS>\" \rE EFETUE OS ACERTOS");
    EXPECT_EQ(estadoNaLista(d.legenda), "0");
}

// The cases are named by nome, so a failure reads as the type's name and not as an index.
INSTANTIATE_TEST_SUITE_P(Tipos, DetalhamentoZeradoTest, ::testing::ValuesIn(Casos),
                         [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
}  // namespace audesp::teste
