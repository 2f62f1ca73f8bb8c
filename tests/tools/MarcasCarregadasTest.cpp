/*
 * Runs the marking, unmarking, listing and searching of loaded register rows against a database
 * with three supplier rows. A test changes marks through the functions of MarcasCarregadas.h, then
 * reads them back in two ways: `marcas` queries the table itself, and `codigos` flattens the
 * result that a listing or search returned. The month texts and the order of the list of kinds are
 * checked without a database, and the fixture relies on that order to pick the supplier kind.
 */
#include <gtest/gtest.h>

#include "ReenvioTeste.h"
#include "data/Valores.h"
#include "tools/reenvio/MarcasCarregadas.h"

namespace audesp::teste {
namespace {

// Loaded suppliers of entities 5 and 8 in February, March and April, one named with a quote.
class MarcasCarregadasTest : public ReenvioTeste {
protected:
    void SetUp() override
    {
        ReenvioTeste::SetUp();
        // Codes run against the months (code 3 is February, 2 March, 1 April), so a result ordered
        // by month reads "3 2 1" and cannot be mistaken for code order.
        fornecedor(1, 5, "04", "SILVA & FILHOS");
        fornecedor(2, 8, "03", "JOSE D'AVILA");
        fornecedor(3, 5, "02", "MARIA 100%");
    }
    // The exercise is fixed at 2024 for every row, which leaves the month to decide the order by
    // exercise and month.
    void fornecedor(int codigo, int entidade, const char* mes, const char* nome)
    {
        conexao().execute("INSERT INTO ADP_CAD_FORNECEDOR (CODIGO, ENTIDADE_KOVA, EXERC, MES, TIPO, NUMERO, NOME) "
                          "VALUES (:C, :E, '2024', :M, '01', '1', :N)",
                          db::Params{{"C", std::int64_t{codigo}},
                                     {"E", std::int64_t{entidade}},
                                     {"M", std::string(mes)},
                                     {"N", std::string(nome)}});
    }
    // Depends on the supplier register being the first entry of the list, which
    // TiposMesesEOrdemDaLista pins.
    static const TipoCarregado& fornecedores() { return *TiposCarregadosDaLista()[0]; }
    std::string marcas() { return linhas("SELECT CODIGO, REENVIO FROM ADP_CAD_FORNECEDOR ORDER BY CODIGO"); }
    // Joins the CODIGO values in row order, so one comparison checks both the rows and their
    // order. A missing column is reported with ADD_FAILURE, since the ASSERT macros cannot be used
    // in a function that returns a value.
    static std::string codigos(const db::QueryResult& r)
    {
        std::string t;
        const int i = data::indiceColuna(r, "CODIGO");
        if (i < 0) {
            ADD_FAILURE() << "no column "
                          << "CODIGO";
            return t;
        }
        for (const auto& l : r.rows) t += (t.empty() ? "" : " ") + Trim(data::textoDe(l[static_cast<std::size_t>(i)]));
        return t;
    }
};

TEST_F(MarcasCarregadasTest, UmaMarcaPorLinhaListadaPorMesDeTodasAsEntidades)
{
    // Month positions count from zero: 3 gives "04".
    MarcaCarregado(conexao(), fornecedores(), 1, MesDaMarca(3));
    MarcaCarregado(conexao(), fornecedores(), 2, MesDaMarca(3));
    // Marking the same row again leaves a single mark, and the row is still listed once.
    MarcaCarregado(conexao(), fornecedores(), 1, MesDaMarca(3));
    EXPECT_EQ(marcas(), "1 04|2 04|3 -");
    // Listed by loaded exercise and month: March's row first.
    EXPECT_EQ(codigos(ListaCarregadosMarcados(conexao(), fornecedores(), "04")), "2 1");
    // A row holds one mark, so position 12 ("13") replaces "04" and takes row 1 out of that
    // listing.
    MarcaCarregado(conexao(), fornecedores(), 1, MesDaMarca(12));
    EXPECT_EQ(marcas(), "1 13|2 04|3 -");
    EXPECT_EQ(codigos(ListaCarregadosMarcados(conexao(), fornecedores(), "04")), "2");
    DesmarcaCarregado(conexao(), fornecedores(), 2);
    EXPECT_TRUE(ListaCarregadosMarcados(conexao(), fornecedores(), "04").rows.empty());
}

TEST(MarcasCarregadas, TiposMesesEOrdemDaLista)
{
    EXPECT_EQ(MesDaMarca(0), "01");
    EXPECT_EQ(MesDaMarca(12), "13");
    const auto lista = TiposCarregadosDaLista();
    ASSERT_EQ(lista.size(), 9u);
    const std::pair<const char*, const char*> esperados[] = {
        {"CADASTRO DE FORNECEDORES", "ADP_CAD_FORNECEDOR"},   {"CADASTRO DE INSCRIÇÃO GENÉRICA", "ADP_CAD_GENERICA"},
        {"CADASTRO DE CONTRATOS", "ADP_CAD_CONTRATOINICIAL"}, {"CADASTRO DE CONVÊNIOS", "ADP_CAD_CONVENIOINICIAL"},
        {"CÓDIGOS DE APLICAÇÃO", "ADP_CAD_APLICACAO"},        {"DOMÍCILIO BANCÁRIO", "ADP_CAD_BANCARIO"},
        {"HISTÓRICO DE EMPENHOS", "ADP_CAD_HISTORICO"},       {"ADITAMENTOS DE CONTRATO", "ADP_CAD_ADCONTRATO"},
        {"ADITAMENTOS DE CONVÊNIO", "ADP_CAD_ADCONVENIO"}};
    // The size assertion above keeps this index inside `esperados`, which has nine pairs.
    for (std::size_t i = 0; i < lista.size(); ++i) {
        EXPECT_STREQ(lista[i]->titulo, esperados[i].first);
        EXPECT_STREQ(lista[i]->tabela, esperados[i].second);
    }
}

TEST_F(MarcasCarregadasTest, ColunasDoFiltroDeixamDeForaAsDeControle)
{
    const auto colunas = ColunasDoFiltro(conexao(), fornecedores());
    for (const char* fora : {"REENVIO", "MES", "EXERC", "ENTIDADE_AUDESP", "OPERACAO"})
        EXPECT_EQ(std::find(colunas.begin(), colunas.end(), fora), colunas.end()) << fora;
    EXPECT_NE(std::find(colunas.begin(), colunas.end(), "NOME"), colunas.end());
    EXPECT_TRUE(std::is_sorted(colunas.begin(), colunas.end()));
}

// A search by column and typed text, with the codes expected in result order.
struct CasoFiltro {
    const char* coluna;
    const char* texto;
    const char* codigos;
};

TEST_F(MarcasCarregadasTest, FiltroComESemColunaETextoComAspas)
{
    const CasoFiltro casos[] = {
        {"", "SILVA", "3 2 1"},        // no column: every row, by exercise and month
        {"NOME", "  ", "3 2 1"},       // a blank text: every row
        {"NOME", "SILVA", "1"},        // contains
        {"NOME", "D'AVILA", "2"},      // a quote as typed
        {"NOME", "100%", "3"},         // the percent sign stays in the pattern
        {"CODIGO", "3", "3"},          // an integer column
        {"MES;--", "SILVA", "3 2 1"},  // a column the table lacks filters nothing
    };
    for (const CasoFiltro& caso : casos) {
        SCOPED_TRACE(std::string(caso.coluna) + " / " + caso.texto);
        EXPECT_EQ(codigos(PesquisaCarregados(conexao(), fornecedores(), caso.coluna, caso.texto)), caso.codigos);
    }
}

}  // namespace
}  // namespace audesp::teste
