/*
 * Checks, for types 3 to 9, the message given at the closing when an account is at zero but its
 * details are not. Each case posts a debit and a credit of the same amount with one detail
 * changed, runs month 13, and reads the memo from the first error tag on. The cases differ in the
 * account, in the part that carries the type and in the client's keys for the link, which decide
 * how some types write their lines.
 */
#include "ContaCorrenteDetalhadaTeste.h"

#include <algorithm>

namespace audesp::teste {
namespace {

using Detalhes = std::vector<std::pair<std::string, db::Value>>;

// The details of an account whose balance is zero: one posting of 5.00 on the debit and one on the
// credit, apart in one detail.
struct CasoDetalhamento {
    // Becomes the end of the test's name, so it must be unique among the cases and have no spaces
    // or punctuation.
    const char* nome;
    // The one part marked for the run: part 1 for types 3 to 8 and part 2 for type 9.
    int parte;
    const char* conta;
    const char* natureza;
    // The type's number in parentheses, given to the account when it is registered; it matches the
    // number in the expected tag.
    const char* marcador;
    const char* vinculo;  // CADCLI.VINC_AUDESP and VINC_PREVRECORC_AUDESP
    Detalhes detalhes;
    // Replaces the value of the same column in the credit. The column must already be in detalhes,
    // because the search result is used directly.
    std::pair<std::string, db::Value> outroNoCredito;
    // Compared with the whole memo line, so the space at the end counts.
    const char* tag;
    // The balance here is debit less credit whatever the nature of the account: 211110900 has
    // nature C, and its debit of 5.00 still reads SALDO: 5.
    const char* linhaDoDebito;
};

class DetalhamentoNoEncerramentoTest : public ContaCorrenteDetalhadaTeste,
                                       public testing::WithParamInterface<CasoDetalhamento> {
protected:
    DetalhamentoNoEncerramentoTest() : ContaCorrenteDetalhadaTeste(1) {}
};

TEST_P(DetalhamentoNoEncerramentoTest, DetalhesNaoZeradosDeContaZeradaPelaLinhaDoTipo)
{
    const CasoDetalhamento& c = GetParam();
    for (int parte = 1; parte <= 7; ++parte) marcaParte(parte, parte == c.parte);
    chavesDoCliente({{"VINC_AUDESP", c.vinculo}, {"VINC_PREVRECORC_AUDESP", c.vinculo}});
    cadastraUnidadeOrcamentaria();
    cadastraConta(c.conta, c.natureza, c.marcador);
    // A copy, so the debit keeps the original details. In the Credor case the debit stays on
    // FORN_IDENT 100 and the credit goes to 200, which leaves 5 on one and -5 on the other while
    // the account itself is at zero.
    Detalhes credito = c.detalhes;
    std::find_if(credito.begin(), credito.end(), [&](const auto& d) {
        return d.first == c.outroNoCredito.first;
    })->second = c.outroNoCredito.second;
    posta({.data = Date(2022, 5, 2), .balco = c.conta, .debito = "5.00", .detalhes = c.detalhes});
    posta({.data = Date(2022, 5, 3), .balco = c.conta, .credito = "5.00", .detalhes = credito});
    // Goes to a different account, so the one under test still nets to zero.
    posta({.data = Date(2022, 12, 31), .balco = "999999999", .credito = "1.00", .ie = 34});
    executaMes(13);
    const std::vector<std::string> memo = memoDesde("ERRO TAG:");
    // Guards the reads below, which go as far as the fifth line.
    ASSERT_GE(memo.size(), 6u) << tela.textoMemo();
    EXPECT_EQ(memo[0], c.tag);
    EXPECT_EQ(memo[1], "OBS: OS DETALHAMENTOS ABAIXO DEVEM SER ZERADOS ");
    // The lines of the debit and of the credit may come in either order, so the expected one is
    // counted among the first five lines instead of being read at a fixed place.
    EXPECT_EQ(std::count(memo.begin(), memo.begin() + 5, std::string(c.linhaDoDebito)), 1) << tela.textoMemo();
}

// The commitment, with the act of a change of its appropriation.
Detalhes empenho()
{
    Detalhes d = detalhesDoEmpenho();
    // The act goes at the end, so the positions of the earlier details do not move; dotacao()
    // relies on this when it writes to d[5].
    d.insert(d.end(), {{"NUMEROATO", std::string("123/2022")}, {"TIPOATO", std::string("1")}});
    return d;
}

Detalhes dotacao()
{
    Detalhes d = empenho();
    d[5].second = std::string("3.3.90.30.01");
    return d;
}

// The debit keeps source 005 and the credit takes 110, so the two fall in separate details in
// every case that uses this pair.
const std::pair<std::string, db::Value> OutraFonte{"FONGRUPO", std::string("110")};
// One set of details serves types 5 and 6. The month appears in the lines of type 6 alone, and
// VINGRUPO and VINCODIGO_DET appear joined, as 220.0001, when the link is S.
const Detalhes Receita = {{"CODRE", std::string("11125001")},
                          {"FONGRUPO", std::string("005")},
                          {"VINGRUPO", std::string("220")},
                          {"VINCODIGO_DET", std::string("0001")},
                          {"MES", std::string("03")}};
const char* const Orcamento =
    "ORGAO: 6291; UO: 10101; UE: 1010101; FUNÇÃO: 10; SUBFUNÇÃO: 301; PROGRAMA: 0010; PROJATIV: 2001; ";

// Types 5, 6 and 7 run with the link at both N and S, since their lines change with it. Type 9
// runs with N and still prints VINCULO.
INSTANTIATE_TEST_SUITE_P(
    Casos, DetalhamentoNoEncerramentoTest,
    testing::Values(
        CasoDetalhamento{
            "Credor",
            1,
            "211110900",
            "C",
            "(3)",
            "N",
            {{"FORN_TIPO", std::string("2")}, {"FORN_IDENT", std::string("100")}},
            {"FORN_IDENT", std::string("200")},
            "ERRO TAG: (3)CREDORFORNECEDOR ",
            "CONTA CORRENTE: UG: 1; CONTA CONTÁBIL: 211110900; DOCUMENTO: 100; TIPO DOCUMENTO: 2 == SALDO: 5"},
        CasoDetalhamento{"Receita",
                         1,
                         "621200000",
                         "C",
                         "(4)",
                         "N",
                         {{"CODRE", std::string("11125001")}},
                         {"CODRE", std::string("17189900")},
                         "ERRO TAG: (4)IDENTIFICADORRECEITAS ",
                         "CONTA CORRENTE: UG: 1; CONTA CONTÁBIL: 621200000; RECEITA: 11125001 == SALDO: 5"},
        CasoDetalhamento{"ArrecadarSemVinculo", 1, "621100000", "C", "(5)", "N", Receita, OutraFonte,
                         "ERRO TAG: (5)RECEITAARRECADAR ",
                         "CONTA CORRENTE: UG: 1; CONTA CONTÁBIL: 621100000; FONTE: 005; RECEITA: 11125001 == SALDO: 5"},
        CasoDetalhamento{"ArrecadarComVinculo", 1, "621100000", "C", "(5)", "S", Receita, OutraFonte,
                         "ERRO TAG: (5)RECEITAARRECADAR ",
                         "CONTA CORRENTE: UG: 1; CONTA CONTÁBIL: 621100000; FONTE: 005; VINCULO: 220.0001; RECEITA: "
                         "11125001 == SALDO: 5"},
        CasoDetalhamento{"PrevisaoSemVinculo", 1, "521110900", "D", "(6)", "N", Receita, OutraFonte,
                         "ERRO TAG: (6)PREVISAORECEITAORCAMENTARIA ",
                         "CONTA CORRENTE: UG: 1; CONTA CONTÁBIL: 521110900; FONTE: 005; MÊS: 03; RECEITA: 11125001 == "
                         "SALDO: 5"},
        CasoDetalhamento{"PrevisaoComVinculo", 1, "521110900", "D", "(6)", "S", Receita, OutraFonte,
                         "ERRO TAG: (6)PREVISAORECEITAORCAMENTARIA ",
                         "CONTA CORRENTE: UG: 1; CONTA CONTÁBIL: 521110900; FONTE: 005; VINCULO: 220.0001; MÊS: 03; "
                         "RECEITA: 11125001 == SALDO: 5"},
        CasoDetalhamento{
            "DotacaoSemVinculo", 1, "522190900", "D", "(7)", "N", dotacao(), OutraFonte,
            "ERRO TAG: (7)DOTACAOORCAMENTÁRIA ",
            "CONTA CORRENTE: UG: 1; CONTA CONTÁBIL: 522190900; ORGAO: 6291; UO: 10101; UE: 1010101; FUNÇÃO: "
            "10; SUBFUNÇÃO: 301; PROGRAMA: 0010; PROJATIV: 2001; CATEC: 3.3.90.30; FONTE: 005 == SALDO: 5"},
        CasoDetalhamento{
            "DotacaoComVinculo", 1, "522190900", "D", "(7)", "S", dotacao(), OutraFonte,
            "ERRO TAG: (7)DOTACAOORCAMENTÁRIA ",
            "CONTA CORRENTE: UG: 1; CONTA CONTÁBIL: 522190900; ORGAO: 6291; UO: 10101; UE: 1010101; FUNÇÃO: "
            "10; SUBFUNÇÃO: 301; PROGRAMA: 0010; PROJATIV: 2001; CATEC: 3.3.90.30.01; FONTE: 005; VINCULO: "
            "220.0001 == SALDO: 5"},
        CasoDetalhamento{
            "AlteracaoComVinculo", 1, "522191900", "D", "(8)", "S", dotacao(), OutraFonte,
            "ERRO TAG: (8)ALTERACAODOTACAOORCAMENTARIA ",
            "CONTA CORRENTE: UG: 1; CONTA CONTÁBIL: 522191900; ORGAO: 6291; UO: 10101; UE: 1010101; FUNÇÃO: "
            "10; SUBFUNÇÃO: 301; PROGRAMA: 0010; PROJATIV: 2001; CATEC: 3.3.90.30; FONTE: 005; VINCULO: "
            "220.0001; NUMERO ATO: 123/2022; DATA: 02/05/2022 == SALDO: 5"},
        CasoDetalhamento{
            "Empenho", 2, "622920101", "C", "(9)", "N", dotacao(), OutraFonte, "ERRO TAG: (9)EMISSAOEMPENHO ",
            "CONTA CORRENTE: UG: 1; CONTA CONTÁBIL: 622920101; EMPENHO: 15; ANO: 2022; TIPO EMP.: 1; LICIT: 1; "
            "NUMLIC: 3/2022; REGIME: 1; TIPO FORNEC: 1; FORNECEDOR: 11111111000191; ORGÃO: 6291; UO: 10101; "
            "UE: 1010101; FUNÇÃO: 10; SUBFUNÇÃO: 301; PROGRAMA: 0010; PROJATIV: 2001; CATEC: 3.3.90.30.01; "
            "TIPO CONVÊNIO: 00; TIPO CONTRATO: 99; FONTE: 005; VINCULO: 220.0001; DATA: 02/05/2022 == "
            "SALDO: 5"}),
    [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
}  // namespace audesp::teste
