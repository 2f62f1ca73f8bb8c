/*
 * Tests the quarterly DREI declaration, which is identified by entity and quarter, from validation
 * through saving and listing to deletion. One test runs a table of changed records through both
 * the window's check and the module's save and expects the same answer from each. The others save,
 * alter or delete rows and then compare the table, the reopened list and the change log. Rows of a
 * second entity are stored alongside to show that operations stay within one entity.
 */
#include <gtest/gtest.h>

#include <functional>

#include "DeclaracoesTeste.h"
#include "common/Decimal.h"
#include "data/Valores.h"

namespace audesp::teste {
namespace {

using DeclaracaoDREI = DeclaracoesTeste;

TEST_F(DeclaracaoDREI, SeisVerificacoesIguaisNaJanelaENoModuloEmOrdem)
{
    // A single message and focus serve for both sides, because here the window and the module must
    // agree, the missing entity included.
    struct Caso {
        const char* nome;
        int exercicio;
        std::function<void(db::Dataset&)> altera;
        std::string mensagem;  // empty: saved
        std::string foco;
    };
    // Builds the change that empties one field. The pointer is captured by value, which is enough
    // because the names passed are string literals and outlive the lambda.
    auto vazio = [](const char* c) { return [c](db::Dataset& d) { d.field(c).setNull(); }; };
    // A negative return or inflation is a valid value, so only missing fields are refused. The
    // date 30 December 1899, the zero of the system's date type, counts as missing. A missing
    // entity has a message but no field to focus.
    const Caso casos[] = {
        {"completo, rentabilidade negativa", 2022, [](db::Dataset&) {}, "", ""},
        {"inflação negativa em 2020", 2020,
         [](db::Dataset& d) { d.field("INFLACUM").setDecimal(Decimal::parse("-0.30")); }, "", ""},
        {"sem entidade", 2021, vazio("EMPRESA"), "Entidade deve ser informada!!!", ""},
        {"sem período antes dos valores", 2022,
         [](db::Dataset& d) {
             // A blank quarter is refused as missing, and ahead of the empty return.
             d.field("MESREF").setText(" ");
             d.field("RENTACUM").setNull();
         },
         "Período de referência deve ser informado!!!", "MESREF"},
        {"sem rentabilidade", 2022, vazio("RENTACUM"), "\"Rentabilidade Acumulada\" deve ser informada!!!", "RENTACUM"},
        {"sem data", 2022, vazio("DTAVALIACAO"), "\"Data de Avaliação Atuarial\" deve ser informada!!!", "DTAVALIACAO"},
        {"data nula do sistema", 2022, [](db::Dataset& d) { d.field("DTAVALIACAO").setDate(Date(1899, 12, 30)); },
         "\"Data de Avaliação Atuarial\" deve ser informada!!!", "DTAVALIACAO"},
        {"sem meta", 2022, vazio("RENTMETA"), "\"Meta de Rentabilidade\" deve ser informada!!!", "RENTMETA"},
        {"sem inflação", 2022, vazio("INFLACUM"), "\"Inflação Acumulada\" deve ser informada!!!", "INFLACUM"},
        {"meta e inflação vazias: a meta primeiro", 2022,
         [](db::Dataset& d) {
             // Both are empty and the target is reported, so its check comes before the one for
             // inflation.
             d.field("RENTMETA").setNull();
             d.field("INFLACUM").setNull();
         },
         "\"Meta de Rentabilidade\" deve ser informada!!!", "RENTMETA"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The framework has already run SetUp for the first case and will run TearDown after the
        // last, so the fixture is rebuilt only in between. Comparing addresses works because c is
        // a reference into the array. Without the rebuild, a saved row would upset the next case's
        // row count.
        if (&c != casos) {
            TearDown();
            SetUp();
        }
        // Set after the rebuild and before the case first asks for the module, so that the module
        // works with this case's year.
        exercicio = c.exercicio;
        ASSERT_TRUE(modulo().DREI_Inserir().ok);
        preencheDREI("06");
        c.altera(modulo().CdsDREI);

        // Called before the save, on the same row still under insert.
        const auto janela = modulo().DREI.VerificaJanela();
        EXPECT_EQ(janela ? janela->mensagem : "", c.mensagem);
        EXPECT_EQ(janela ? janela->campo : "", c.foco);
        const auto r = modulo().DREI_Salvar();
        EXPECT_EQ(r.ok, c.mensagem.empty());
        // A successful save has a message of its own, so the text is compared only when the save
        // was refused.
        EXPECT_EQ(r.ok ? "" : r.FMsg, c.mensagem);
        EXPECT_EQ(r.FTMsg, c.mensagem.empty() ? TipoDialogo::mtInformation : TipoDialogo::mtWarning);
        EXPECT_EQ(conta("SELECT COUNT(*) FROM ADP_DREI"), c.mensagem.empty() ? 1 : 0);
    }
}

TEST_F(DeclaracaoDREI, GravadoComChaveDoBancoEListaReabertaComOTrimestre)
{
    ASSERT_TRUE(modulo().DREI_Inserir().ok);
    // The entity comes already filled in on a new row.
    EXPECT_EQ(modulo().CdsDREI.field("EMPRESA").asInteger(), 1);
    preencheDREI("09");
    const auto r = modulo().DREI_Salvar();
    ASSERT_TRUE(r.ok) << r.FMsg;
    EXPECT_EQ(r.FMsg, "Registro Saldo com Sucesso!!!");
    const auto linha = conexao().query("SELECT PK_ADP_DREI, RENTACUM FROM ADP_DREI");
    ASSERT_EQ(linha.rows.size(), 1u);
    EXPECT_GT(data::inteiroDe(linha.rows[0][0]), 0);
    EXPECT_EQ(data::decimalDe(linha.rows[0][1]), Decimal::parse("-1.25")) << "a quarter with losses is stored";
    EXPECT_EQ(modulo().CdsDREI.field("REFERENCIA").asText(), "3º TRIMESTRE") << "the list was reopened";
    // The key in the list equals the one in the table, so it was read back after the save.
    EXPECT_EQ(modulo().CdsDREI.field("PK_ADP_DREI").asInt64(), data::inteiroDe(linha.rows[0][0]));
    EXPECT_EQ(linhasDeLog("ADP_DREI", "INCLUIU"), 1);
}

TEST_F(DeclaracaoDREI, TrimestreRepetidoRecusadoSoNaInclusaoEAlteracaoPelaEntidadeETrimestre)
{
    gravaDREI(1, "03");
    gravaDREI(2, "06");
    ASSERT_TRUE(modulo().DREI_Inserir().ok);
    // Entity 1 already has quarter "03", so this insert repeats an existing pair.
    preencheDREI("03");
    const auto repetido = modulo().DREI_Salvar();
    EXPECT_FALSE(repetido.ok);
    EXPECT_EQ(repetido.FMsg, "Período de referência já informado para a Entidade \"1\" !!!");
    EXPECT_EQ(repetido.FTMsg, TipoDialogo::mtWarning);
    // The refused row is still under insert, so correcting the quarter and saving again is enough,
    // with no new Inserir.
    modulo().CdsDREI.field("MESREF").setText("06");  // stored for entity 2 only
    ASSERT_TRUE(modulo().DREI_Salvar().ok);

    ASSERT_TRUE(modulo().CdsDREI.locate("MESREF", db::Value{std::string("03")}));
    // The altered row's own quarter is in the table, yet the save must pass: the repeat check
    // applies to inserts only.
    ASSERT_TRUE(modulo().DREI_Alterar().ok);
    modulo().CdsDREI.field("RENTACUM").setDecimal(Decimal::parse("2.75"));
    const auto alterado = modulo().DREI_Salvar();
    ASSERT_TRUE(alterado.ok) << alterado.FMsg;
    EXPECT_EQ(data::decimalDe(conexao().scalar("SELECT RENTACUM FROM ADP_DREI WHERE EMPRESA = 1 AND MESREF = '03'")),
              Decimal::parse("2.75"));
    EXPECT_EQ(data::decimalDe(conexao().scalar("SELECT RENTACUM FROM ADP_DREI WHERE EMPRESA = 2")),
              Decimal::parse("1.50"))
        << "the other entity's row is untouched";
    EXPECT_EQ(linhasDeLog("ADP_DREI", "ALTEROU"), 1);
}

TEST_F(DeclaracaoDREI, ReferenciaDoTrimestreEVaziaParaOutroMes)
{
    gravaDREI(1, "03");
    gravaDREI(1, "12");
    gravaDREI(1, "05");  // only from outside the window
    // The module is first asked for after the rows are stored, so they are already there when its
    // list is read.
    modulo();
    std::vector<std::pair<std::string, std::string>> lista;
    for (modulo().CdsDREI.first(); !modulo().CdsDREI.eof(); modulo().CdsDREI.next())
        lista.emplace_back(modulo().CdsDREI.field("MESREF").asText(), modulo().CdsDREI.field("REFERENCIA").asText());
    // Sorted by month text, descending. The reference exists only for months that close a quarter:
    // "12" gives the 4th, "03" the 1st, and "05" stays in the list with an empty reference.
    EXPECT_EQ(lista, (std::vector<std::pair<std::string, std::string>>{
                         {"12", "4º TRIMESTRE"}, {"05", ""}, {"03", "1º TRIMESTRE"}}));
}

TEST_F(DeclaracaoDREI, ExcluirApagaPelaEntidadeETrimestre)
{
    gravaDREI(1, "03");
    gravaDREI(2, "03");
    // Queued before the call, because Excluir asks its question before deleting.
    dialogos().responde(ResultadoModal::mrYes);
    const auto r = modulo().DREI_Excluir();
    EXPECT_TRUE(r.ok) << r.FMsg;
    EXPECT_EQ(r.FMsg, "Registro Excluido com Sucesso!!!");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ADP_DREI WHERE EMPRESA = 1"), 0);
    // Both entities have quarter "03". Deleting by quarter alone would have removed this row as
    // well.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ADP_DREI WHERE EMPRESA = 2"), 1);
}

}  // namespace
}  // namespace audesp::teste
