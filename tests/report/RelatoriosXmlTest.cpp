/*
 * Prints report layouts from a small in-memory table and compares the resulting page text with the
 * expected labels, rows and totals. The fixture fills relatorios.Qrb with three rows and a client
 * table with one, and imprime binds both to their pipelines and joins the pages that MontaPaginas
 * builds into one string. A test sets the index on Qrb before it prints when the order of the rows
 * matters to what it expects. The parameterised suite then runs the same checks over five layouts,
 * and the last test covers the indexes and the filter that Qrb has to accept.
 */
#include <gtest/gtest.h>

#include <string>

#include "report/Paginador.h"
#include "report/Pipelines.h"
#include "report/RelatoriosXml.h"
#include "support/RelatorioTeste.h"

namespace audesp::teste {
namespace {

using namespace relatorio;

// A fixed instant, so what MontaPaginas receives does not depend on the clock of the machine.
const DateTime Momento{Date(2024, 3, 15), Time(14, 30, 5)};

// The flattened rows of a current-account document: two accounts, two kinds.
class RelatoriosXmlTest : public testing::Test {
protected:
    RelatoriosXml relatorios;
    FonteTabela cliente{{"CLNT1", "CGC", "ENDERE"}};

    void SetUp() override
    {
        // The values follow the order of the field list given to cliente: CLNT1, CGC, ENDERE.
        cliente.adiciona({std::string("PREFEITURA MUNICIPAL DE TESTE"), std::string("46.351.026/0001-85"),
                          std::string("Rua Um, 10")});
        // The three balances add up to 150.00 - 20.10 + 50.00 = 179.90, the grand total that the
        // tests look for. The two rows of account 1111101 are kept apart on purpose by the 2131101
        // row, so grouping depends on the index.
        linha("CC-DOMICILIO", "Banco: 001 Agência: 1234", "BANCO 001", "1111101", "150.00");
        linha("CC-CREDOR", "CNPJ: 46.351.026/0001-85", "FORN 7", "2131101", "-20.10");
        linha("CC-DOMICILIO", "Banco: 104 Agência: 0001", "BANCO 104", "1111101", "50.00");
        relatorios.DefineArquivo("/dados/xml/CONTAS-CORRENTES_01.XML");
    }

    // The balance comes with a decimal point for Decimal::parse, while the reports print it with a
    // comma: 150.00 appears as 150,00.
    void linha(const char* tag, const char* campos, const char* corrente, const char* conta, const char* saldo)
    {
        auto& q = relatorios.Qrb;
        q.append();
        q.field("TAG").setText(tag);
        q.field("CAMPOS").setText(campos);
        q.field("CORRENTE").setText(corrente);
        q.field("CONTA").setText(conta);
        q.field("SALDOATUAL").setDecimal(Decimal::parse(saldo));
        q.post();
    }

    std::string imprime(const Definicao& r)
    {
        Dados dados;
        dados.define(PipelineQrb, relatorios.Qrb);
        dados.define(PipelineCliente, cliente);
        return juntaTextos(MontaPaginas(r, dados, MedidorFixo(), Momento));
    }
};

TEST_F(RelatoriosXmlTest, PorContaAgrupaAsContasCorrentesComOSubtotalDeCada)
{
    // Sorting by account brings the two 1111101 rows together, which gives one group with the
    // subtotal 150,00 + 50,00 = 200,00.
    relatorios.Qrb.setIndexFieldNames("CONTA");
    EXPECT_EQ(imprime(relatorios.RELATORIO_CONTA),
              "PREFEITURA MUNICIPAL DE TESTE|46.351.026/0001-85|Rua Um, 10|"
              "RELATÓRIO DO ARQUIVO XML - CONTAS CORRENTES POR CONTA|Arquivo:|/dados/xml/CONTAS-CORRENTES_01.XML|"
              "Tipo|Conta Corrente|Informações|Saldo Atual|"
              "1111101|CC-DOMICILIO|BANCO 001|Banco: 001 Agência: 1234|150,00|"
              "CC-DOMICILIO|BANCO 104|Banco: 104 Agência: 0001|50,00|Total|200,00|"
              "2131101|CC-CREDOR|FORN 7|CNPJ: 46.351.026/0001-85|-20,10|Total|-20,10|"
              "Total Geral|179,90|Página 1 de 1");
}

TEST_F(RelatoriosXmlTest, PorTipoAgrupaPeloTipoDeContaCorrente)
{
    // With TAG first in the index, CC-CREDOR prints before CC-DOMICILIO although it was inserted
    // second.
    relatorios.Qrb.setIndexFieldNames("TAG;CAMPOS;CORRENTE");
    const std::string texto = imprime(relatorios.RELATORIO_TAG);
    EXPECT_NE(texto.find("CC-CREDOR|2131101|FORN 7|CNPJ: 46.351.026/0001-85|-20,10|Total|-20,10|CC-DOMICILIO|"),
              std::string::npos)
        << texto;
    EXPECT_NE(texto.find("|Total|200,00|Total Geral|179,90|"), std::string::npos) << texto;
}

struct CasoLayout {
    const char* nome;
    // A pointer to member, because the cases are built apart from any fixture; the test applies it
    // to its own relatorios object.
    Definicao RelatoriosXml::*relatorio;
    const char* rotulo;
    const char* titulo;
};

// Takes WithParamInterface rather than TestWithParam, since the fixture already derives from
// testing::Test and a second copy of that base would be ambiguous.
class CincoLayoutsTest : public RelatoriosXmlTest, public testing::WithParamInterface<CasoLayout> {};

TEST_P(CincoLayoutsTest, CadaLayoutMostraOArquivoOTituloETodasAsLinhas)
{
    const auto& caso = GetParam();
    relatorios.DefineTipo("PPA INICIAL");
    const Definicao& r = relatorios.*caso.relatorio;
    EXPECT_EQ(r.nome, caso.nome);
    // The cast is well defined because r refers to a member of the fixture's relatorios, which is
    // not const.
    EXPECT_EQ(const_cast<Definicao&>(r).elemento(caso.rotulo).texto, "/dados/xml/CONTAS-CORRENTES_01.XML");
    const std::string texto = imprime(r);
    EXPECT_NE(texto.find(caso.titulo), std::string::npos) << texto;
    for (const char* campos : {"Banco: 001 Agência: 1234", "CNPJ: 46.351.026/0001-85", "Banco: 104 Agência: 0001"})
        EXPECT_NE(texto.find(campos), std::string::npos) << campos;
    // Compares two booleans, so it checks both directions: the type text must appear in
    // PLANEJAMENTO and must be absent from the other layouts.
    EXPECT_EQ(texto.find("PPA INICIAL") != std::string::npos, std::string(caso.nome) == "PLANEJAMENTO");
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, CincoLayoutsTest,
    testing::Values(CasoLayout{"CADASTROS", &RelatoriosXml::CADASTROS, "PPXML1", "CADASTROS CONTÁBEIS"},
                    CasoLayout{"RELATORIO_CONTA", &RelatoriosXml::RELATORIO_CONTA, "PPXML2", "POR CONTA"},
                    CasoLayout{"RELATORIO_TAG", &RelatoriosXml::RELATORIO_TAG, "PPXML3", "POR TIPO"},
                    CasoLayout{"CONTA_CONTABIL", &RelatoriosXml::CONTA_CONTABIL, "PPXML4", "SALDOS DAS CONTAS"},
                    CasoLayout{"PLANEJAMENTO", &RelatoriosXml::PLANEJAMENTO, "PPXML5", "PLANEJAMENTO"}),
    [](const testing::TestParamInfo<CasoLayout>& info) { return std::string(info.param.nome); });

TEST_F(RelatoriosXmlTest, QrbTemOsCamposQueOVisualizadorIndexaEFiltra)
{
    auto& q = relatorios.Qrb;
    for (const char* indice : {"TAG;CAMPOS;CORRENTE", "CONTA", "TAG;CORRENTE"})
        EXPECT_NO_THROW(q.setIndexFieldNames(indice)) << indice;
    // None of the three balances is zero or null, so the filter must let every row through.
    q.setFilterText("SALDOATUAL <>0 AND SALDOATUAL<>NULL");
    q.setFiltered(true);
    EXPECT_EQ(q.recordCount(), 3);
    EXPECT_EQ(q.field("SALDOATUAL").type(), db::FieldType::Decimal);
}

}  // namespace
}  // namespace audesp::teste
