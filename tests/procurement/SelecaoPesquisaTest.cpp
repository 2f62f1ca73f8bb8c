/*
 * Tests how the search panel of the bids list turns its fields into a filter. A panel built by
 * Painel goes to Pesquisa_licitacao, which narrows the already open list, and Visiveis reads back
 * which bids remain. The valid cases run as one parameterized test over the same five bids; a
 * second fixture covers input that cannot be read, where the filter in force must survive and
 * MsgErro must name the field.
 */
#include "SelecaoTeste.h"

namespace audesp::teste {

namespace {

// Returns the bids in list order under the current filter, so the expected vectors check the order
// too.
std::vector<std::string> Visiveis(db::Dataset& ds)
{
    std::vector<std::string> valores;
    for (ds.first(); !ds.eof(); ds.next()) valores.push_back(ds.field("NLICITACAO").asText());
    return valores;
}

struct CasoPesquisa {
    // Becomes part of the test's name, so it must be unique and limited to letters, digits and
    // underscores, as GoogleTest requires.
    const char* nome;
    PainelPesquisa painel;
    std::vector<std::string> esperado;
    // GoogleTest finds this by argument-dependent lookup and prints the case name; without it a
    // failure would show the raw bytes of the struct.
    friend void PrintTo(const CasoPesquisa& c, std::ostream* os) { *os << c.nome; }
};

// Only the sending choice is required. The fields left out stay empty and add no condition, so
// each case states just what it tests.
PainelPesquisa Painel(std::string envio, std::map<std::string, std::string, std::less<>> textos = {},
                      std::map<std::string, Decimal, std::less<>> valores = {},
                      std::set<std::string, std::less<>> marcados = {})
{
    return {std::move(envio), std::move(textos), std::move(valores), std::move(marcados)};
}

// Four bids of entity 1 (two sent under lot 2 on 10/05/2024, one of them a price registry) and
// one of entity 2.
class SelecaoPesquisa : public SelecaoTeste, public ::testing::WithParamInterface<CasoPesquisa> {
protected:
    // The base SetUp has to run first, because the inserts need what it prepares. The list is
    // opened last: Pesquisa_licitacao filters the rows already loaded, so the updates must be in
    // place by then.
    void SetUp() override
    {
        SelecaoTeste::SetUp();
        insere({.nlicitacao = 1, .numlic = 1, .proclic = "000001/23"});
        insere({.nlicitacao = 2, .numlic = 2, .proclic = "000002/24", .comp = "7", .estado = "S", .lote = 2});
        insere({.nlicitacao = 3, .numlic = 3, .proclic = "000003/24", .estado = "S", .lote = 2});
        insere({.nlicitacao = 4, .numlic = 4, .proclic = "000004/24", .estado = "X"});
        insere({.nlicitacao = 5, .numlic = 5, .empresa = 2, .proclic = "000005/24"});
        auto& c = conexao();
        c.execute("UPDATE CADLICITACAO SET DTENVIO_TCE = '2024-05-10' WHERE ENVIOU_TCE = 'S'");
        // Bid 3 meets the price registry, minimum value and process cases. The leading blank in
        // PROCESSO is deliberate test data: a search typed without it must not match.
        c.execute("UPDATE CADLIC SET REGISTROPRECO = 'S', VALOR1 = 120000.50, PROCESSO = ' 12/2024' WHERE NUMLIC = 3");
        c.execute("UPDATE CADLIC SET DISCR = 'Reforma da escola' WHERE NUMLIC = 4");
        selecao().InicializaCds(TipoSelecao::Licitacao);
    }
};

TEST_P(SelecaoPesquisa, FilledInFieldsNarrowTheList)
{
    // Stops here on failure, since the list would still show the previous filter and the
    // comparison below would mislead.
    ASSERT_TRUE(selecao().Pesquisa_licitacao(GetParam().painel)) << selecao().MsgErro;
    EXPECT_EQ(Visiveis(selecao().CdsLic), GetParam().esperado);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, SelecaoPesquisa,
    ::testing::Values(
        CasoPesquisa{"NaoEnviados", Painel("NÃO ENVIADOS"), {"4", "1"}},
        CasoPesquisa{"Enviados", Painel("ENVIADOS"), {"3", "2"}},
        CasoPesquisa{"Todos", Painel("TODOS"), {"4", "3", "2", "1"}},
        CasoPesquisa{"OutraEscolhaMostraTodasAsEntidades", Painel("QUALQUER"), {"5", "4", "3", "2", "1"}},
        CasoPesquisa{"MinusculasDoAsciiNaEscolha", Painel("todos"), {"4", "3", "2", "1"}},
        CasoPesquisa{"MascaraVaziaNaoFiltra", Painel("TODOS", {{"Licitacao", "      /  "}}), {"4", "3", "2", "1"}},
        CasoPesquisa{"Processo", Painel("TODOS", {{"Licitacao", "000003/24"}}), {"3"}},
        CasoPesquisa{"AnoDigitadoComQuatroDigitos", Painel("TODOS", {{"Ano", "2023"}}), {"1"}},
        CasoPesquisa{"DataVaziaNaoFiltra", Painel("TODOS", {{"DtEnvioDe", "  /  /    "}}), {"4", "3", "2", "1"}},
        CasoPesquisa{
            "DatasDeEnvio", Painel("TODOS", {{"DtEnvioDe", "10/05/2024"}, {"DtEnvioAte", "10/05/2024"}}), {"3", "2"}},
        CasoPesquisa{"DepoisDoEnvio", Painel("TODOS", {{"DtEnvioDe", "11/05/2024"}}), {}},
        CasoPesquisa{"DescricaoSemCaixa", Painel("TODOS", {{"Desc", "  REFORMA "}}), {"4"}},
        CasoPesquisa{"Lote", Painel("TODOS", {{"LoteEnvioTCE", " 2 "}}), {"3", "2"}},
        CasoPesquisa{"ProcessoComoDigitado", Painel("TODOS", {{"ProcAdm", "12/2024"}}), {}},
        CasoPesquisa{"ProcessoComBrancos", Painel("TODOS", {{"ProcAdm", " 12/2024"}}), {"3"}},
        CasoPesquisa{"Situacao", Painel("TODOS", {{"Situacao", "REVOGADA"}}), {"2"}},
        CasoPesquisa{"SituacaoAbertaNuncaNaLista", Painel("TODOS", {{"Situacao", "ABERTA"}}), {}},
        CasoPesquisa{"SituacaoDesconhecida", Painel("TODOS", {{"Situacao", "revogada"}}), {"4", "3", "2", "1"}},
        CasoPesquisa{"ValorMinimo", Painel("TODOS", {}, {{"ValorLicDe", Decimal::parse("120000.50")}}), {"3"}},
        CasoPesquisa{"ValorZeroNaoFiltra", Painel("TODOS", {}, {{"ValorLicAte", Decimal(0)}}), {"4", "3", "2", "1"}},
        CasoPesquisa{"RegistroDePreco", Painel("TODOS", {}, {}, {"CkRegPrecoChecked"}), {"3"}},
        // Ten business days after the closing, five for the revoked bid.
        CasoPesquisa{"FaixaDePrevisao",
                     Painel("TODOS", {{"DtPrevisaoEnvioDe", "15/03/2024"}, {"DtPrevisaoEnvioAte", "15/03/2024"}}),
                     {"4", "3", "1"}},
        CasoPesquisa{"PrevisaoDoCancelamento", Painel("TODOS", {{"DtPrevisaoEnvioAte", "08/03/2024"}}), {"2"}}),
    [](const auto& info) { return std::string(info.param.nome); });

// Takes no parameter and does without the five bids; its test seeds the single one it needs.
class SelecaoPesquisaInvalida : public SelecaoTeste {};

TEST_F(SelecaoPesquisaInvalida, TextInANumericFieldOrAnUnreadableDateLeavesTheFilterWithAMessage)
{
    insere({.nlicitacao = 1, .numlic = 1});
    selecao().InicializaCds(TipoSelecao::Licitacao);
    ASSERT_TRUE(selecao().Pesquisa_licitacao(Painel("TODOS", {{"Licitacao", "999999/99"}})));
    ASSERT_EQ(selecao().CdsLic.recordCount(), 0);
    // Each entry pairs a panel key with unreadable text. "1a" shows that a leading digit is not
    // enough, and "31/02/2024" that the day must exist and not merely fit the mask. The message
    // uses the field's label, not its key.
    const struct {
        const char* campo;
        const char* texto;
        const char* mensagem;
    } casos[] = {
        {"LoteEnvioTCE", "dois", "O campo \"Lote de Geração\" não contém um número válido: \"dois\""},
        {"CodMod", "1a", "O campo \"Código da Modalidade\" não contém um número válido: \"1a\""},
        {"DtEnvioDe", "31/02/2024", "O campo \"Data de Envio inicial\" não contém uma data válida: \"31/02/2024\""},
        {"DtPrevisaoEnvioAte", "ontem", "O campo \"Previsão de Envio final\" não contém uma data válida: \"ontem\""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.campo);
        EXPECT_FALSE(selecao().Pesquisa_licitacao(Painel("TODOS", {{c.campo, c.texto}})));
        EXPECT_EQ(selecao().MsgErro, c.mensagem);
        // Also keeps the cases independent, as each starts from the same empty view.
        EXPECT_EQ(selecao().CdsLic.recordCount(), 0);
    }
}

}  // namespace

}  // namespace audesp::teste
