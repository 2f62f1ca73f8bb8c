/*
 * Checks the calculations behind the conciliation document, which need no database: bank
 * identifiers, value and type of a pending item, its history text and the month limits. Tables of
 * named cases feed one parameterized test per function, and plain tests cover unknown groups and
 * dates. Amounts are written as text and parsed to Decimal, so the comparisons are exact.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>

#include "monthly/conciliacao/DadosConciliacao.h"

namespace audesp::teste {
namespace {

using namespace audesp::conciliacao;

// conta and agencia are the registered texts from which the identifiers are derived; the four Xml
// fields are the declared values, which take precedence.
struct CasoIdentificadores {
    const char* nome;
    const char* conta;
    const char* agencia;
    const char* contaXml;
    const char* dvContaXml;
    const char* agenciaXml;
    const char* dvAgenciaXml;
    IdentificadoresBancarios esperado;
    friend void PrintTo(const CasoIdentificadores& c, std::ostream* saida) { *saida << c.nome; }
};

class Identificadores : public ::testing::TestWithParam<CasoIdentificadores> {};

// Account and branch are decided separately, each by whether its declared number is blank. A
// declared number brings its own check digit even when that is blank, while a digit declared
// without a number is ignored.
TEST_P(Identificadores, VemDosDeclaradosOuDaContaEDaAgencia)
{
    const CasoIdentificadores& c = GetParam();
    const IdentificadoresBancarios ids =
        IdentificadoresDaConta(c.conta, c.agencia, c.contaXml, c.dvContaXml, c.agenciaXml, c.dvAgenciaXml);
    EXPECT_EQ(ids.contaXml, c.esperado.contaXml);
    EXPECT_EQ(ids.dvContaXml, c.esperado.dvContaXml);
    EXPECT_EQ(ids.agenciaXml, c.esperado.agenciaXml);
    EXPECT_EQ(ids.dvAgenciaXml, c.esperado.dvAgenciaXml);
}

// Without a declared account the last character is the check digit, in upper case: "123x" gives
// 123 and X, "10" gives 1 and 0. A derived branch is padded with zeros to five digits, so "12"
// becomes 00012 with digit 0.
INSTANTIATE_TEST_SUITE_P(
    Conciliacao, Identificadores,
    ::testing::Values(
        CasoIdentificadores{"Declarados", "9", "1", "12345", "6", "00123", "4", {"12345", "6", "00123", "4"}},
        CasoIdentificadores{"DeclaradosSemDigito", "9", "1", "12345", " ", "00123", "\t", {"12345", "", "00123", ""}},
        CasoIdentificadores{
            "ContaDeTresDigitosEUmaLetra", "123x", "1234-5", "", "7", "", "", {"123", "X", "01234", "0"}},
        CasoIdentificadores{"AgenciaComSeisDigitos", "10", "12345-6", " ", "", " ", "9", {"1", "0", "01234", "6"}},
        CasoIdentificadores{"AgenciaCurta", "55-1", "12", "", "", "", "", {"55", "1", "00012", "0"}}),
    [](const auto& info) { return std::string(info.param.nome); });

struct CasoPendencia {
    const char* nome;
    int grupo;
    const char* creditos;
    const char* debitos;
    int tipo;
    const char* valor;
    friend void PrintTo(const CasoPendencia& c, std::ostream* saida) { *saida << c.nome; }
};

class Pendencias : public ::testing::TestWithParam<CasoPendencia> {};

// Groups 1 and 4 take credits minus debits, groups 2 and 3 the reverse. A negative result changes
// to the other type of the same side, 1 with 2 or 3 with 4, and loses its sign: group 1 with 5 and
// 15 gives -10, reported as type 2 with 10. Zero keeps the group's own type.
TEST_P(Pendencias, ValorPeloTipoENegativoNoOutroTipoDoMesmoLado)
{
    const CasoPendencia& c = GetParam();
    const auto v = ValorDaPendencia(c.grupo, Decimal::parse(c.creditos), Decimal::parse(c.debitos));
    ASSERT_TRUE(v.has_value());
    EXPECT_EQ(v->tipoTag, c.tipo);
    EXPECT_EQ(v->valor, Decimal::parse(c.valor));
}

// Group and type numbers cross on the bank side: group 3 gives type 4 and group 4 gives type 3.
INSTANTIATE_TEST_SUITE_P(Conciliacao, Pendencias,
                         ::testing::Values(CasoPendencia{"CreditoContabil", 1, "30", "5", 1, "25"},
                                           CasoPendencia{"CreditoContabilNegativo", 1, "5", "15", 2, "10"},
                                           CasoPendencia{"DebitoContabil", 2, "0", "12.34", 2, "12.34"},
                                           CasoPendencia{"DebitoContabilNegativo", 2, "1", "0", 1, "1"},
                                           CasoPendencia{"DebitoDoBanco", 3, "0", "7", 4, "7"},
                                           CasoPendencia{"DebitoDoBancoNegativo", 3, "7", "0", 3, "7"},
                                           CasoPendencia{"CreditoDoBanco", 4, "4", "0", 3, "4"},
                                           CasoPendencia{"CreditoDoBancoNegativo", 4, "0", "4", 4, "4"},
                                           CasoPendencia{"Zero", 1, "0", "0", 1, "0"}),
                         [](const auto& info) { return std::string(info.param.nome); });

// A non-zero amount is used so that the missing result can only come from the group. An unknown
// tag gives a null pointer, which callers must check before reading elemento.
TEST(PendenciasConciliacao, GruposDeSaldoEDesconhecidosNaoTemTipo)
{
    for (int grupo : {0, 5, 6, -1}) EXPECT_FALSE(ValorDaPendencia(grupo, Decimal(1), Decimal(0)).has_value()) << grupo;
    EXPECT_STREQ(TipoDoTag(3)->elemento, "ValoresCredBancoNaoContab");
    EXPECT_STREQ(TipoDoTag(4)->elemento, "ValoresDebBancoNaoContab");
    EXPECT_EQ(TipoDoTag(5), nullptr);
}

struct CasoHistorico {
    const char* nome;
    DocumentoPendencia documento;
    const char* esperado;
    friend void PrintTo(const CasoHistorico& c, std::ostream* saida) { *saida << c.nome; }
};

// The group name and the two internal accounts are fixed values, there to be recognised when the
// text falls back on them.
DocumentoPendencia documento(std::string numero, std::string nome, std::int64_t ntransf, std::int64_t ordpg)
{
    DocumentoPendencia d;
    d.numero = std::move(numero);
    d.nome = std::move(nome);
    d.nomeGrupo = "NOME DO GRUPO";
    d.ntransf = ntransf;
    d.ordpg = ordpg;
    d.contaOrigem = "100";
    d.contaDestino = "200";
    return d;
}

// Adds the declared accounts, supplier document and order number, so a case with and one without
// them show both forms of the text.
DocumentoPendencia comDeclarados(DocumentoPendencia d)
{
    d.contaXmlOrigem = "11111";
    d.contaXmlDestino = "22222";
    d.documentoFornecedor = "11.222.333/0001-81";
    d.sequenciaOrdem = "45";
    return d;
}

class Historicos : public ::testing::TestWithParam<CasoHistorico> {};

// A transfer number decides first: the case with ntransf 3 and ordpg 8 is still worded as a
// transfer. Next comes the payment order, then the general wording.
TEST_P(Historicos, NomeiaOItemPeloSeuDocumento)
{
    EXPECT_EQ(HistoricoDaPendencia(GetParam().documento), GetParam().esperado);
}

// Blank parts are replaced and not left out: the number by 000000, the name by the group name,
// declared accounts by the internal ones, and a missing supplier document or order by zeros.
INSTANTIATE_TEST_SUITE_P(
    Conciliacao, Historicos,
    ::testing::Values(
        CasoHistorico{"Outro", documento("000123", "TARIFA", 0, 0), "DOC N.º 000123 - TARIFA"},
        CasoHistorico{"OutroSemNumeroNemNome", documento(" ", "", 0, 0), "DOC N.º 000000 - NOME DO GRUPO"},
        CasoHistorico{"Transferencia", comDeclarados(documento("9", "TRANSF", 3, 8)),
                      "DOC N.º 9 - TRANSF - TRANSF DA CONTA 11111 PARA 22222"},
        CasoHistorico{"TransferenciaSemContasDeclaradas", documento("9", "TRANSF", 3, 0),
                      "DOC N.º 9 - TRANSF - TRANSF DA CONTA 100 PARA 200"},
        CasoHistorico{"Pagamento", comDeclarados(documento("77", "FORNECEDOR", 0, 8)),
                      "DOC.FINANC. 77 - FORNECEDOR - DOC.FORNECEDOR 11.222.333/0001-81 - ORDEM PAG. 45"},
        CasoHistorico{"PagamentoSemFornecedorNemOrdem", documento("", "FORNECEDOR", 0, 8),
                      "DOC.FINANC. 000000 - FORNECEDOR - DOC.FORNECEDOR 000000000000000000 - ORDEM PAG. 000000"}),
    [](const auto& info) { return std::string(info.param.nome); });

// Dates are text as dd.mm.yyyy and months keep two digits, so "10" goes back to "09". February
// follows the leap year, ending on 29 in 2024. A month such as "5a" throws instead of being read
// as 5.
TEST(DatasConciliacao, FimInicioEFimDoMesAnterior)
{
    EXPECT_EQ(FimDoMes("02", "2024"), "29.02.2024");
    EXPECT_EQ(FimDoMes("12", "2022"), "31.12.2022");
    EXPECT_EQ(InicioDoMes("05", "2022"), "01.05.2022");
    EXPECT_EQ(FimDoMesAnterior("03", "2022"), "28.02.2022");
    EXPECT_EQ(FimDoMesAnterior("01", "2022"), "01.01.2022") << "January has no month before it";
    EXPECT_EQ(MesAnterior("10"), "09");
    EXPECT_EQ(MesAnterior("01"), "");
    for (const char* mes : {"00", "13", "", "5a"}) EXPECT_THROW(FimDoMes(mes, "2022"), std::invalid_argument) << mes;
}

}  // namespace
}  // namespace audesp::teste
