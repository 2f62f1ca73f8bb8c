// Types 19 to 21, the advances: the creditor of the item by its kind, the application period that only
// the advances granted keep, and diary values that do not convert.

#include "EmpenhoTeste.h"

#include <algorithm>
#include <set>

namespace audesp::teste {
namespace {

// Every test of the advances works on part 5 of the document, chosen after the base fixture is
// ready.
class AdiantamentosTest : public EmpenhoTeste {
protected:
    void SetUp() override
    {
        EmpenhoTeste::SetUp();
        parte(5);
    }

    // Posts one diary detail on the account of the given type. A missing creditor kind is passed
    // as nullopt, which is not the same as an empty text. The fields not listed here keep the
    // defaults of LancamentoDetalhado, so two calls differ only in their arguments.
    void adiantamento(int tipo, std::optional<std::string> fornTipo, const char* fornIdent, const char* periodo,
                      const char* valor = "10.00")
    {
        lanca(LancamentoDetalhado{.balco = contaDoTipo(tipo),
                                  .debito = valor,
                                  .fornTipo = std::move(fornTipo),
                                  .fornIdent = std::string(fornIdent),
                                  .adPeriodo = std::string(periodo)});
    }
};

// The kind of creditor selects the element: 1 gives CNPJ, 2 gives CPF, 3 and 10 give
// IdentificacaoEspecial, and 4 or a missing kind gives InscricaoGenerica. Kinds of one digit are
// padded to two, so 1 becomes 01 and 10 stays as it is.
TEST_F(AdiantamentosTest, CredorDoItemConformeOTipoDoCredor)
{
    adiantamento(19, std::string("1"), "111", "30");
    adiantamento(19, std::string("2"), "222", "30");
    adiantamento(19, std::string("3"), "333", "30");
    adiantamento(19, std::string("10"), "1010", "30");
    adiantamento(19, std::string("4"), "444", "30");
    adiantamento(19, std::nullopt, "555", "30");
    executaMes(5);

    LeituraXml xml(documentoDaParte());
    // A set makes the comparison independent of the order of the items in the document.
    std::set<std::string> credores;
    for (const xmlNode* item : itens(xml, "ConcessaoAdiantamentos")) credores.insert(credor(item));
    EXPECT_EQ(credores, (std::set<std::string>{"gen:CNPJ Tipo=01 gen:Numero=111", "gen:CPF Tipo=02 gen:Numero=222",
                                               "gen:IdentificacaoEspecial Tipo=03 gen:Numero=333",
                                               "gen:IdentificacaoEspecial Tipo=10 gen:Numero=1010",
                                               "gen:InscricaoGenerica Tipo=04 gen:Numero=444",
                                               "gen:InscricaoGenerica Tipo= gen:Numero=555"}));
    // Only the missing kind is reported, and its item is still written, with an empty Tipo, as the
    // set above shows.
    EXPECT_EQ(linhasQueComecam("(19)"),
              std::vector<std::string>{"(19)CONCESSÃOADIANTAMENTO - ERRO: CAMPO \"FORN_TIPO\" "
                                       "DO DIÁRIO RAZÃO NÃO PODE SER VAZIO!!!"});
    const auto gravadas19 = gravadas("ADP_CCR_CONCADIANTAMENTO", "05");
    // The last six columns are the opening 0.00 D, the credits 0.00, the debits 10.00 and the
    // closing 10.00 D.
    EXPECT_NE(std::find(gravadas19.begin(), gravadas19.end(),
                        "6291|7|71|123|2022|30|2022-05-10|111|01|113110100|0.00|D|0.00|10.00|10.00|D"),
              gravadas19.end())
        << "the creditor's kind 1 is stored as 01";
}

// A type of advance, the table it is stored in, and the rows expected from two advances that
// differ only in their period.
struct Periodo {
    const char* nome;
    int tipo;
    const char* tabela;
    std::size_t linhas;
};

void PrintTo(const Periodo& p, std::ostream* saida) { *saida << p.nome; }

class PeriodoDoAdiantamentoTest : public AdiantamentosTest, public testing::WithParamInterface<Periodo> {};

// Both advances have the same creditor and amount, with periods 30 and 60. Type 19 keeps the
// period in its key and stores two rows; types 20 and 21 leave it out, so both amounts fall into
// one row. An empty memo shows that neither case raises an error.
TEST_P(PeriodoDoAdiantamentoTest, SoAConcessaoSeparaOsAdiantamentosPeloPeriodo)
{
    adiantamento(GetParam().tipo, std::string("1"), "111", "30");
    adiantamento(GetParam().tipo, std::string("1"), "111", "60");
    executaMes(5);
    EXPECT_EQ(gravadas(GetParam().tabela, "05").size(), GetParam().linhas);
    EXPECT_EQ(tela.memo(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Tipos, PeriodoDoAdiantamentoTest,
                         testing::Values(Periodo{"Concessao", 19, "ADP_CCR_CONCADIANTAMENTO", 2},
                                         Periodo{"Utilizado", 20, "ADP_CCR_UTILADIANTAMENTO", 1},
                                         Periodo{"Devolucao", 21, "ADP_CCR_DEVOLADIANTAMENTO", 1}),
                         [](const auto& info) { return std::string(info.param.nome); });

// A diary value that is not a number is a line and an empty column of its row; the document is still
// written.
struct ValorInvalido {
    const char* nome;
    // Kind and period are both texts here, so a case can spoil one and keep the other valid.
    const char* fornTipo;
    const char* periodo;
    const char* linha;
    // The whole stored row, with the column that did not convert left empty between its bars.
    const char* gravada;
};

void PrintTo(const ValorInvalido& v, std::ostream* saida) { *saida << v.nome; }

class ValorInvalidoDoAdiantamentoTest : public AdiantamentosTest, public testing::WithParamInterface<ValorInvalido> {};

// "30 DIAS" leaves the period empty, between 2022 and the date, and "PJ" leaves the creditor's
// kind empty, after 111. The amounts of the row are untouched in both cases.
TEST_P(ValorInvalidoDoAdiantamentoTest, ValorQueNaoEhNumeroNaoInterrompeODocumento)
{
    adiantamento(19, std::string(GetParam().fornTipo), "111", GetParam().periodo);
    executaMes(5);
    // Equality with a one-element list also proves that the bad value is reported once and raises
    // no second message.
    EXPECT_EQ(tela.memo(), std::vector<std::string>{GetParam().linha});
    EXPECT_EQ(gravadas("ADP_CCR_CONCADIANTAMENTO", "05"), std::vector<std::string>{GetParam().gravada});
    const auto linhas = lista();
    EXPECT_NE(std::find(linhas.begin(), linhas.end(), "(19)ConcessaoAdiantamento 0"), linhas.end());
    EXPECT_NE(std::find(linhas.begin(), linhas.end(), "(21)DevolucaoAdiantamentos 1"), linhas.end())
        << "the builders after it still run";
    LeituraXml xml(documentoDaParte());
    // The advance with the bad value stays in the document and is not skipped.
    EXPECT_EQ(itens(xml, "ConcessaoAdiantamentos").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ValorInvalidoDoAdiantamentoTest,
    testing::Values(
        ValorInvalido{"Periodo", "1", "30 DIAS",
                      "(19)CONCESSÃOADIANTAMENTO - ERRO: CAMPO \"AD_PERIODO\" DO DIÁRIO COM VALOR INVÁLIDO (30 "
                      "DIAS)",
                      "6291|7|71|123|2022||2022-05-10|111|01|113110100|0.00|D|0.00|10.00|10.00|D"},
        ValorInvalido{"TipoDoCredor", "PJ", "30",
                      "(19)CONCESSÃOADIANTAMENTO - ERRO: CAMPO \"FORN_TIPO\" DO DIÁRIO COM VALOR INVÁLIDO (PJ)",
                      "6291|7|71|123|2022|30|2022-05-10|111||113110100|0.00|D|0.00|10.00|10.00|D"}),
    [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
}  // namespace audesp::teste
