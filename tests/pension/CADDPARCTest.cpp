/*
 * Exercises the payment-agreement register against test databases: rows are edited through the
 * module's client dataset, then saved, deleted or imported, and the outcome is read back from the
 * tables, the change log and the recorded dialogs. A table of spoiled records feeds one
 * parameterised test that puts the same row to the window-side check and to the module's save. The
 * remaining tests follow single operations such as key assignment, listing, deletion, import and
 * help. Rows needed up front are written with grava before the module is used, and an edit runs
 * Inserir or Alterar, field changes, then Salvar or Cancelar.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "ParcelamentosDoModuloTeste.h"
#include "common/Decimal.h"
#include "data/Valores.h"
#include "pension/CADDPARC.h"

namespace audesp::teste {
namespace {

using Ajuste = std::function<void(db::Dataset&)>;

const std::string CR = "\r";

// The two messages are kept apart because the sides don't check the same things: a missing entity
// or a number already taken passes the window and is refused only by the module. Text that does
// not apply must be "" and not null, since the test reads the first character of modulo to decide
// which outcome to expect.
struct CasoParcelamento {
    const char* nome;
    Ajuste ajuste;
    const char* janela;  // the window's message; empty: the window lets it pass
    const char* modulo;  // the module's message; empty: saved
    const char* campo;   // the window's focus
};

// Null is only one way of being missing; cases that need blank text, zero or a negative number set
// the field themselves.
void Sem(db::Dataset& p, const char* campo) { p.field(campo).setNull(); }

// Each entry changes the valid record built by preencheParcelamento, so a field not touched here
// keeps an acceptable value. That record carries a zero amount: moving just its date to 31
// December 2020 still saves, while moving it to 1 January 2021 is refused for not being above
// zero. Expected texts are compared whole, including the \r between their lines. The observation
// cases show that length is counted in characters and not bytes ("çã" is 2, though longer in
// UTF-8), that blanks alone count as not informed, and that " a " passes as 3.
const CasoParcelamento CasosDoCadastro[] = {
    {"SemPeriodo", [](db::Dataset& p) { Sem(p, "MESENVIO"); }, "Período de envio deve ser informado!!!",
     "Período de envio deve ser informado!!!", "MESENVIO"},
    {"PeriodoAntesDoNumero",
     [](db::Dataset& p) {
         // Two spaces count as no period. The number is cleared as well, and the period's message
         // is still the one expected, which fixes the period check ahead of the number check.
         p.field("MESENVIO").setText("  ");
         Sem(p, "CODAUDESP");
     },
     "Período de envio deve ser informado!!!", "Período de envio deve ser informado!!!", "MESENVIO"},
    {"SemEntidadeSoNoModulo", [](db::Dataset& p) { Sem(p, "EMPRESA"); }, "", "Entidade deve ser informada!!!", ""},
    {"SemNumero", [](db::Dataset& p) { Sem(p, "CODAUDESP"); }, "\"Número do Parcelamento\" deve ser informado!!!",
     "\"Número do Parcelamento\" deve ser informado!!!", "CODAUDESP"},
    {"NumeroZero", [](db::Dataset& p) { p.field("CODAUDESP").setInteger(0); },
     "\"Número do Parcelamento\" informado é inválido!!!\rNúmero deve ser maior que zero!!!",
     "\"Número do Parcelamento\" informado é inválido!!!\rNúmero deve ser maior que zero!!!", "CODAUDESP"},
    {"NumeroNegativo", [](db::Dataset& p) { p.field("CODAUDESP").setInteger(-4); },
     "\"Número do Parcelamento\" informado é inválido!!!\rNúmero deve ser maior que zero!!!",
     "\"Número do Parcelamento\" informado é inválido!!!\rNúmero deve ser maior que zero!!!", "CODAUDESP"},
    {"NumeroDeOutroParcelamentoSoNoModulo", [](db::Dataset& p) { p.field("CODAUDESP").setInteger(700); }, "",
     "Número de Parcelamento já informado para a Entidade \"1\" !!!", ""},
    {"SemData", [](db::Dataset& p) { Sem(p, "DTPARC"); }, "\"Data do Parcelamento\" deve ser informada!!!",
     "\"Data do Parcelamento\" deve ser informada!!!", "DTPARC"},
    {"SemValor", [](db::Dataset& p) { Sem(p, "VLRPARC"); }, "\"Vlr.Total do Novo Parcelamento\" deve ser informado!!!",
     "\"Vlr.Total do Novo Parcelamento\" deve ser informado!!!", "VLRPARC"},
    {"ValorNegativo", [](db::Dataset& p) { p.field("VLRPARC").setDecimal(Decimal::parse("-0.01")); },
     "\"Vlr.Total do Novo Parcelamento\" informado é inválido!!!\rO Valor deve ser maior ou igual a zero!!!",
     "\"Vlr.Total do Novo Parcelamento\" informado é inválido!!!\rO Valor deve ser maior ou igual a zero!!!",
     "VLRPARC"},
    {"ValorEm31DeDezembroDe2020",
     [](db::Dataset& p) {
         // Last day on which the amount has to be zero; the cases dated one day later demand an
         // amount above zero.
         p.field("DTPARC").setDate(Date(2020, 12, 31));
         // A positive amount gets past the negative-value check, leaving the date rule as the one
         // that refuses it.
         p.field("VLRPARC").setDecimal(Decimal::parse("100.00"));
     },
     "\"Vlr.Total do Novo Parcelamento\" informado é inválido!!!\rO Valor deve ser zero para parcelamentos de "
     "exercício anterior!!!",
     "\"Vlr.Total do Novo Parcelamento\" informado é inválido!!!\rO Valor deve ser zero para parcelamentos de "
     "exercício anterior!!!",
     "VLRPARC"},
    {"ZeroEm31DeDezembroDe2020", [](db::Dataset& p) { p.field("DTPARC").setDate(Date(2020, 12, 31)); }, "", "", ""},
    {"ZeroEm1DeJaneiroDe2021", [](db::Dataset& p) { p.field("DTPARC").setDate(Date(2021, 1, 1)); },
     "\"Vlr.Total do Novo Parcelamento\" informado é inválido!!!\rO Valor deve ser maior que zero para "
     "parcelamentos do exercício!!!",
     "\"Vlr.Total do Novo Parcelamento\" informado é inválido!!!\rO Valor deve ser maior que zero para "
     "parcelamentos do exercício!!!",
     "VLRPARC"},
    {"MeioCentavoArredondaParaZero",
     [](db::Dataset& p) {
         // First day of the range in which a zero amount is refused.
         p.field("DTPARC").setDate(Date(2021, 1, 1));
         // The amount is judged after rounding to cents: 0.004 is positive but becomes 0.00, so it
         // gets the same refusal as a plain zero.
         p.field("VLRPARC").setDecimal(Decimal::parse("0.004"));
     },
     "\"Vlr.Total do Novo Parcelamento\" informado é inválido!!!\rO Valor deve ser maior que zero para "
     "parcelamentos do exercício!!!",
     "\"Vlr.Total do Novo Parcelamento\" informado é inválido!!!\rO Valor deve ser maior que zero para "
     "parcelamentos do exercício!!!",
     "VLRPARC"},
    {"ValorEm1DeJaneiroDe2021",
     [](db::Dataset& p) {
         // Same date as the refused zero and 0.004 cases, so the amount alone makes the
         // difference.
         p.field("DTPARC").setDate(Date(2021, 1, 1));
         // One cent is the smallest amount that survives the rounding, and it saves.
         p.field("VLRPARC").setDecimal(Decimal::parse("0.01"));
     },
     "", "", ""},
    {"SemVencimento", [](db::Dataset& p) { Sem(p, "DTPARCVENC"); },
     "\"Data de Vencimento da 1ª Parcela\" deve ser informada!!!",
     "\"Data de Vencimento da 1ª Parcela\" deve ser informada!!!", "DTPARCVENC"},
    {"SemQuantidade", [](db::Dataset& p) { Sem(p, "QTDPARC"); }, "\"Quantidade de Parcelas\" deve ser informada!!!",
     "\"Quantidade de Parcelas\" deve ser informada!!!", "QTDPARC"},
    {"QuantidadeZero", [](db::Dataset& p) { p.field("QTDPARC").setInteger(0); },
     "\"Quantidade de Parcelas\" informada é inválida!!!\rQuantidade deve ser maior que zero!!!",
     "\"Quantidade de Parcelas\" informada é inválida!!!\rQuantidade deve ser maior que zero!!!", "QTDPARC"},
    {"ObservacaoDeDoisCaracteres", [](db::Dataset& p) { p.field("OBS").setText("ok"); },
     "O campo Observação quando informado deve obter pelo menos 3 caracteres!!!",
     "O campo Observação quando informado deve obter pelo menos 3 caracteres!!!", "OBS"},
    {"ObservacaoAcentuadaDeDoisCaracteres", [](db::Dataset& p) { p.field("OBS").setText("çã"); },
     "O campo Observação quando informado deve obter pelo menos 3 caracteres!!!",
     "O campo Observação quando informado deve obter pelo menos 3 caracteres!!!", "OBS"},
    {"ObservacaoEmBranco", [](db::Dataset& p) { p.field("OBS").setText("     "); }, "", "", ""},
    {"ObservacaoDeTresCaracteresComBrancos", [](db::Dataset& p) { p.field("OBS").setText(" a "); }, "", "", ""},
};

// Combines the database fixture with the case table, so each case starts from its own freshly set
// up fixture.
class VerificacaoDoCadastro : public ParcelamentosDoModuloTeste,
                              public ::testing::WithParamInterface<CasoParcelamento> {};

// A new agreement that would save, one field spoiled: the window's and the module's first failure;
// a refused save stores nothing and keeps the row in insert.
TEST_P(VerificacaoDoCadastro, RecusaNaOrdemComOTextoExato)
{
    // Number 700 is taken for entity 1, which the duplicate-number case then runs into. This row
    // is also the 1 in the row counts below.
    grava(Parcelamento{.codaudesp = 700});
    TDMPrevidencia& m = modulo();
    ASSERT_TRUE(m.CADDPARC_Inserir().ok);
    // 701 is free, so an unspoiled record passes the duplicate check. The case's change has to
    // come after this call, or the filling would overwrite it.
    preencheParcelamento(701);
    GetParam().ajuste(m.CdsCADDParc);

    // Asked before the save, while the row under insert is still exactly as the case left it. The
    // window check only reads the dataset and returns the first failure, or nothing.
    const auto janela = VerificaParcelamento(m.CdsCADDParc, LadoDaVerificacao::Janela);
    // No failure is turned into "", so an empty expected text asserts that the window let the
    // record through.
    EXPECT_EQ(janela ? janela->mensagem : "", GetParam().janela);
    EXPECT_EQ(janela ? janela->campo : "", GetParam().campo);

    const ResultadoOperacao r = m.CADDPARC_Salvar();
    // An empty modulo text starts with the terminating zero, so the condition is false and the
    // case expects a successful save.
    if (*GetParam().modulo) {
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.FMsg, GetParam().modulo);
        EXPECT_EQ(r.FTMsg, TipoDialogo::mtWarning);
        // The row stays in insert after a refusal, so the user can correct it and save again
        // without retyping.
        EXPECT_EQ(m.CdsCADDParc.state(), db::DatasetState::Insert);
        // Only the row with number 700, stored at the start, may be there.
        EXPECT_EQ(conta("SELECT COUNT(*) FROM ADP_CADDPARC"), 1);
    } else {
        EXPECT_TRUE(r.ok) << r.FMsg;
        EXPECT_EQ(r.FMsg, "Registro Saldo com Sucesso!!!");
        // The row stored at the start plus the new one.
        EXPECT_EQ(conta("SELECT COUNT(*) FROM ADP_CADDPARC"), 2);
    }
}

// The case name becomes part of the test name, so it must be unique in the table and made of ASCII
// letters, digits and underscores; GoogleTest rejects anything else, accents included.
INSTANTIATE_TEST_SUITE_P(Parcelamentos, VerificacaoDoCadastro, ::testing::ValuesIn(CasosDoCadastro),
                         [](const auto& info) { return std::string(info.param.nome); });

// ID and PK_ADP_CADDPARC are not filled in by the test; they must be in the dataset after the
// save, with the values the database holds.
TEST_F(ParcelamentosDoModuloTeste, NovoParcelamentoRecebeIdEChaveDoBancoLidosDeVolta)
{
    TDMPrevidencia& m = modulo();
    std::vector<std::pair<std::int64_t, std::int64_t>> salvos;
    for (int numero : {31, 32}) {
        ASSERT_TRUE(m.CADDPARC_Inserir().ok);
        preencheParcelamento(numero);
        ASSERT_TRUE(m.CADDPARC_Salvar().ok);
        // The test does not rely on where the cursor stands after a save, so it finds the row
        // again by its number before reading the keys.
        ASSERT_TRUE(m.CdsCADDParc.locate("CODAUDESP", db::Value{std::int64_t{numero}}));
        salvos.emplace_back(m.CdsCADDParc.field("ID").asInt64(), m.CdsCADDParc.field("PK_ADP_CADDPARC").asInt64());
    }
    for (const auto& [id, chave] : salvos) {
        EXPECT_GT(id, 0);
        EXPECT_GT(chave, 0);
        // Both values are put in one condition: a match proves they belong to the same stored row,
        // and not merely that each exists somewhere in the table.
        EXPECT_EQ(conta("SELECT COUNT(*) FROM ADP_CADDPARC WHERE ID = :ID AND PK_ADP_CADDPARC = :PK",
                        db::Params{{"ID", id}, {"PK", chave}}),
                  1);
    }
    EXPECT_NE(salvos[0].first, salvos[1].first);
    EXPECT_NE(salvos[0].second, salvos[1].second);
    // One log line for each of the two saves.
    EXPECT_EQ(linhasDeLog("ADP_CADDPARC", "INCLUIU"), 2);
}

TEST_F(ParcelamentosDoModuloTeste, NumeroRepetidoSoNaMesmaEntidadeEOProprioRegistroFicaDeFora)
{
    // Number 55 is first taken in entity 2 only, and 56 in entity 1. Uniqueness is per entity, so
    // 55 is still free for entity 1 at this point.
    grava(Parcelamento{.codaudesp = 55, .empresa = 2});
    const int proprio = grava(Parcelamento{.codaudesp = 56});
    TDMPrevidencia& m = modulo();

    ASSERT_TRUE(m.CADDPARC_Inserir().ok);
    preencheParcelamento(55);
    EXPECT_TRUE(m.CADDPARC_Salvar().ok) << "o mesmo número em outra entidade";

    // The save above was of another row, so the cursor is put back on the record to alter.
    ASSERT_TRUE(m.CdsCADDParc.locate("ID", db::Value{std::int64_t{proprio}}));
    ASSERT_TRUE(m.CADDPARC_Alterar().ok);
    EXPECT_EQ(m.AOp, "A");
    // The record still carries 56, which is in the table as its own number. The duplicate check
    // has to leave out the row being edited, or no record could be saved again unchanged.
    EXPECT_TRUE(m.CADDPARC_Salvar().ok) << "regravado sem mudança";

    ASSERT_TRUE(m.CdsCADDParc.locate("ID", db::Value{std::int64_t{proprio}}));
    ASSERT_TRUE(m.CADDPARC_Alterar().ok);
    // 55 now belongs to entity 1 too, through the insert at the top of this test, so changing 56
    // to 55 collides.
    m.CdsCADDParc.field("CODAUDESP").setInteger(55);
    const ResultadoOperacao r = m.CADDPARC_Salvar();
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.FMsg, "Número de Parcelamento já informado para a Entidade \"1\" !!!");
    // The refused change must not have reached the table.
    EXPECT_EQ(conta("SELECT CODAUDESP FROM ADP_CADDPARC WHERE ID = :ID", db::Params{{"ID", std::int64_t{proprio}}}),
              56);
}

TEST_F(ParcelamentosDoModuloTeste, RegistroListadoPeloPeriodoEmTextoComSuaReferencia)
{
    // The rows are stored out of listing order, so the expected sequence can't come from insertion
    // order.
    grava(Parcelamento{.codaudesp = 1, .mesenvio = "08/2022"});
    grava(Parcelamento{.codaudesp = 2, .mesenvio = "12/2020"});
    grava(Parcelamento{.codaudesp = 3, .mesenvio = "04/2022"});
    // Belongs to entity 2 and must not show up in the list, although its period would sort first.
    grava(Parcelamento{.codaudesp = 4, .empresa = 2, .mesenvio = "12/2022"});
    db::Dataset& lista = modulo().CdsCADDParc;
    std::vector<std::string> vistos;
    for (lista.first(); !lista.eof(); lista.next())
        vistos.push_back(lista.field("MESENVIO").asText() + " " + lista.field("REFERENCIA").asText());
    // The period is sorted as text, descending, so the month decides before the year: "12/2020"
    // comes ahead of "08/2022", and that ahead of "04/2022". Turning this into a date sort would
    // change the order.
    EXPECT_EQ(vistos, (std::vector<std::string>{"12/2020 3º QUADRIMESTRE DE 2020", "08/2022 2º QUADRIMESTRE DE 2022",
                                                "04/2022 1º QUADRIMESTRE DE 2022"}));
    // Only months that close a four-month period have a reference (04, 08, 12); May gives an empty
    // text instead of an error.
    EXPECT_EQ(ReferenciaDoEnvio("05/2022"), "");
}

TEST(PeriodosDeEnvio, DoExercicioEDosDoisAnosAnteriores)
{
    const auto periodos = PeriodosDeEnvio(2024);
    // Three periods for each of three years. Years run from newest to oldest and periods run
    // forward within a year, so index 4 is 3 × 1 + 1, the second period of 2023, and the last,
    // index 8, is the third period of 2022.
    ASSERT_EQ(periodos.size(), 9u);
    EXPECT_EQ(periodos.front().rotulo, "1º QUADRIM. 2024");
    EXPECT_EQ(periodos.front().valor, "04/2024");
    EXPECT_EQ(periodos[4].rotulo, "2º QUADRIM. 2023");
    EXPECT_EQ(periodos[4].valor, "08/2023");
    EXPECT_EQ(periodos.back().rotulo, "3º QUADRIM. 2022");
    EXPECT_EQ(periodos.back().valor, "12/2022");
}

TEST_F(ParcelamentosDoModuloTeste, ExclusaoPerguntadaERecusadaComMovimentos)
{
    const int comMovimento = grava(Parcelamento{.codaudesp = 10});
    const int livre = grava(Parcelamento{.codaudesp = 11});
    // Ties a movement to the first agreement through its ID; the second stays free to delete.
    grava(Movimento{.idcadparc = comMovimento, .mesref = "04"});
    TDMPrevidencia& m = modulo();

    ASSERT_TRUE(m.CdsCADDParc.locate("ID", db::Value{std::int64_t{comMovimento}}));
    // Called through the FamiliaPrevidencia reference, so the movement check has to be in force on
    // this path and not only in the module's CADDPARC_Excluir.
    FamiliaPrevidencia& comoAJanelaChama = m.CADDPARC;
    ResultadoOperacao r = comoAJanelaChama.Excluir();
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.FTMsg, TipoDialogo::mtWarning);
    EXPECT_EQ(r.FMsg, "Este parcelamento possui movimentos informados e não pode ser excluído!!!\rExclua antes os "
                      "seus movimentos.");
    EXPECT_TRUE(dialogos().chamadas.empty()) << "recusado antes da pergunta";

    ASSERT_TRUE(m.CdsCADDParc.locate("ID", db::Value{std::int64_t{livre}}));
    // The answer has to be queued before the call, because the question is asked and answered
    // inside Excluir.
    dialogos().responde(ResultadoModal::mrNo);
    r = m.CADDPARC_Excluir();
    // Declining is not a failure: ok stays true and the message is empty, so the caller has
    // nothing to show.
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.FMsg, "");
    ASSERT_EQ(dialogos().chamadas.size(), 1u);
    EXPECT_EQ(dialogos().chamadas[0].texto, "Deseja realmente Excluir o registro selecionado!!!");
    EXPECT_EQ(dialogos().chamadas[0].padrao, Botao::mbYes);

    // Nothing was deleted and the cursor has not moved, so the second attempt acts on the same
    // record without a new locate. It asks again and needs its own answer.
    dialogos().responde(ResultadoModal::mrYes);
    r = m.CADDPARC_Excluir();
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.FMsg, "Registro Excluido com Sucesso!!!");
    EXPECT_EQ(r.FTMsg, TipoDialogo::mtInformation);
    // Of two agreements, the one with a movement remains, along with that movement.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ADP_CADDPARC"), 1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ADP_MOVDPARC"), 1);
    EXPECT_EQ(linhasDeLog("ADP_CADDPARC", "EXCLUIU"), 1);
}

TEST_F(ParcelamentosDoModuloTeste, RegistroVazioNaoAlteraNemExclui)
{
    TDMPrevidencia& m = modulo();
    // With no rows the operation answers with a message and does not go into edit.
    EXPECT_EQ(m.CADDPARC_Alterar().FMsg, "Não há registros para alterar!!!");
    const ResultadoOperacao r = m.CADDPARC_Excluir();
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.FMsg, "Não há registros para Excluir!!!");
    EXPECT_EQ(r.FTMsg, TipoDialogo::mtWarning);
}

TEST_F(ParcelamentosDoModuloTeste, CancelarDescartaAInclusao)
{
    TDMPrevidencia& m = modulo();
    ASSERT_TRUE(m.CADDPARC_Inserir().ok);
    preencheParcelamento(90);
    EXPECT_TRUE(m.CADDPARC_Cancelar().ok);
    EXPECT_EQ(m.CdsCADDParc.state(), db::DatasetState::Browse);
    EXPECT_TRUE(m.CdsCADDParc.isEmpty());
    // No pending change is left over, so a later save can't send the discarded row to the
    // database.
    EXPECT_EQ(m.CdsCADDParc.changeCount(), 0);
}

// Prepares both sides of the import: four agreements in the previous exercise's database and one
// in the current database that clashes with one of them. Two of the four, numbers 20 and 21, are
// left to be copied.
class ImportacaoDoCadastro : public ParcelamentosDoModuloTeste {
protected:
    void SetUp() override
    {
        // The base set-up comes first, since the databases written to below belong to that
        // fixture.
        ParcelamentosDoModuloTeste::SetUp();
        grava(bancoAnterior(), Parcelamento{.codaudesp = 20, .mesenvio = "12/2020", .vlrparc = "0"});
        // Has a real amount and its own date, period and note, so the test can tell which fields
        // are carried over and which are dropped.
        grava(bancoAnterior(), Parcelamento{.codaudesp = 21,
                                            .dtparc = Date(2021, 3, 2),
                                            .mesenvio = "04/2021",
                                            .vlrparc = "48000.00",
                                            .obs = "Reparcelamento da Lei 1.234"});
        // Belongs to another entity, so the import for entity 1 must leave it out.
        grava(bancoAnterior(), Parcelamento{.codaudesp = 22, .empresa = 2});
        grava(bancoAnterior(), Parcelamento{.codaudesp = 23});
        // Ids of the previous exercise the current one has given to other agreements.
        bancoAnterior().execute("UPDATE ADP_CADDPARC SET ID = ID + 100");
        // Number 23 already exists here for entity 1, so the import has to skip it and keep this
        // row's period.
        grava(Parcelamento{.codaudesp = 23, .mesenvio = "08/2022"});
        publicaAnterior();
    }
};

TEST_F(ImportacaoDoCadastro, CopiaUmaVezSemValorEDesconectaAoFim)
{
    TDMPrevidencia& m = modulo();
    ResultadoOperacao r = m.CADDPARC_ImportaAnoAnt();
    // A completed import also returns ok as false. Callers tell success from refusal by the
    // message and by the type, mtInformation here against mtWarning when it is refused.
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.FMsg, "Importação efetuada com sucesso!!!");
    EXPECT_EQ(r.FTMsg, TipoDialogo::mtInformation);
    EXPECT_FALSE(dm().ConexaoAnt.isOpen());
    // Numbers 20 and 21 are copied and 23 was there already; 22 belongs to entity 2.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ADP_CADDPARC WHERE EMPRESA = 1"), 3);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ADP_CADDPARC WHERE EMPRESA = 2"), 0);
    // Both copied rows arrive without an amount, even number 21 with its 48000.00, while the
    // existing 23 keeps its own.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ADP_CADDPARC WHERE VLRPARC IS NULL"), 2);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ADP_CADDPARC WHERE CODAUDESP = 21 AND MESENVIO = '04/2021' AND "
                    "DTPARC = '2021-03-02' AND QTDPARC = 60 AND OBS = 'Reparcelamento da Lei 1.234'"),
              1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ADP_CADDPARC WHERE CODAUDESP = 23 AND MESENVIO = '08/2022'"), 1);
    // The source ids were all moved above 100, so finding none up there shows the copies were
    // given new ids here.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ADP_CADDPARC WHERE ID > 100"), 0) << "ids do exercício atual";
    EXPECT_EQ(conta("SELECT COUNT(DISTINCT ID) FROM ADP_CADDPARC"), 3);
    EXPECT_EQ(m.CdsCADDParc.recordCount(), 3);
    // The list shows the imported rows with nothing left to apply.
    EXPECT_EQ(m.CdsCADDParc.changeCount(), 0);
    EXPECT_EQ(linhasDeLog("ADP_CADDPARC", "INCLUIU"), 2);

    // By the second run 20, 21 and 23 all exist for the entity, so nothing is added, and the
    // message is the same as before.
    r = m.CADDPARC_ImportaAnoAnt();
    EXPECT_EQ(r.FMsg, "Importação efetuada com sucesso!!!");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ADP_CADDPARC"), 3);
    EXPECT_FALSE(dm().ConexaoAnt.isOpen());
}

// Regression: a previous database without a column the copy reads stopped it with the server's own
// text; it is refused in the system's words, naming the column, and nothing is copied.
TEST_F(ParcelamentosDoModuloTeste, BancoAnteriorSemColunaDaCopiaEhRecusadoPeloNome)
{
    grava(bancoAnterior(), Parcelamento{.codaudesp = 20});
    // The index goes first, because the server will not drop a column that an index still uses.
    bancoAnterior().execute("DROP INDEX IDX_ADP_CADDPARC_ENVIO");
    bancoAnterior().execute("ALTER TABLE ADP_CADDPARC DROP MESENVIO");
    publicaAnterior();
    const ResultadoOperacao r = modulo().CADDPARC_ImportaAnoAnt();
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.FMsg, "Banco do exercício anterior não esta atualizado!!!\rFaltam no banco do exercício anterior: "
                      "ADP_CADDPARC.MESENVIO.");
    EXPECT_EQ(r.FTMsg, TipoDialogo::mtWarning);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ADP_CADDPARC"), 0);
    // The connection is closed on refusal too, and not only after a copy.
    EXPECT_FALSE(dm().ConexaoAnt.isOpen());
}

TEST_F(ParcelamentosDoModuloTeste, ImportacaoSemOBancoAnteriorAvisaENaoMexeNoRegistro)
{
    grava(Parcelamento{.codaudesp = 5});
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // anything reads it. Binary mode keeps the \r\n endings exactly as written.
    std::ofstream(pasta() / "KOVA.INI", std::ios::binary)
        << "[KOVA]\r\nUSUARIO=SYSDBA\r\n[CAMINHOS]\r\nBA=" + pasta().string() + "/\r\n";
    // Must be set before the import is called. The test publishes no previous database, so the
    // connection attempt fails.
    sessao_.ArquivoKovaIni = pasta() / "KOVA.INI";
    const ResultadoOperacao r = modulo().CADDPARC_ImportaAnoAnt();
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.FMsg, "Não foi possível conectar com o Banco de Dados do Exercício Anterior!!!");
    EXPECT_EQ(r.FTMsg, TipoDialogo::mtWarning);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ADP_CADDPARC"), 1);
    EXPECT_FALSE(dm().ConexaoAnt.isOpen());
}

TEST_F(ParcelamentosDoModuloTeste, AjudaDeCadaChaveNaMesmaPagina)
{
    TDMPrevidencia& m = modulo();
    const std::string endereco = m.CADDPARC_HELP("CADDPARC_VLRNOVOPARC");
    EXPECT_TRUE(endereco.ends_with("/help_caddparc.html")) << endereco;
    EXPECT_EQ(endereco.find('\\'), std::string::npos);
    // The page is read before HELP is called again, because the second call writes to the same
    // path.
    std::stringstream pagina;
    pagina << std::ifstream(endereco).rdbuf();
    EXPECT_NE(pagina.str().find("Valor Total do Novo Parcelamento"), std::string::npos);

    // An unknown key gives the same path but different contents: the earlier topic's text must be
    // gone, so the page is rewritten on each of these calls and not left stale.
    EXPECT_EQ(m.CADDPARC_HELP("CHAVE_DESCONHECIDA"), endereco);
    std::stringstream vazia;
    vazia << std::ifstream(endereco).rdbuf();
    EXPECT_EQ(vazia.str().find("Valor Total"), std::string::npos);
}

}  // namespace
}  // namespace audesp::teste
