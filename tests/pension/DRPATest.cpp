/*
 * Drives the DRPA statement of the pension module through the fixture's in-memory row and checks
 * the result in the dataset and in table ADP_DRPA. One table of cases feeds the same row first to
 * the window's check and then to the module's save, because the two refuse different things. The
 * other tests cover the repeated month, the order and entity filter of the list, and the import
 * that sums revenue and diary entries into the received columns. Rows stored directly must exist
 * before the first call of modulo(), which opens the lists.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "DeclaracoesTeste.h"
#include "common/Decimal.h"
#include "data/Valores.h"

namespace audesp::teste {
namespace {

using DeclaracaoDRPA = DeclaracoesTeste;

// The messages of the twelve amounts in table order: empty, then invalid.
const std::map<std::string, std::pair<std::string, std::string>>& Mensagens()
{
    // Keyed by column name so that a case can look up its texts with at(), which throws if a
    // column from ColunasDRPA() has no entry here. The tests compare whole strings, so accents,
    // gender endings and the number of exclamation marks all count.
    static const std::map<std::string, std::pair<std::string, std::string>> m{
        {"CPA_PREVISTO",
         {"\"Contribuição Patronal Prevista\" deve ser informado!!!",
          "Valor de \"Contribuição Patronal Prevista\" informado é inválido!!!"}},
        {"CPA_RECEBIDO",
         {"\"Contribuição Patronal Arrecadada\" deve ser informado!!!",
          "Valor de \"Contribuição Patronal Arrecadada\" informado é inválido!!!"}},
        {"CSE_PREVISTO",
         {"\"Contribuição de Servidores Prevista\" deve ser informado!!!",
          "Valor de \"Contribuição de Servidores Prevista\" informado é inválido!!!"}},
        {"CSE_RECEBIDO",
         {"\"Contribuição de Servidores Arrecadada\" deve ser informado!!!",
          "Valor de \"Contribuição de Servidores Arrecadada\" informado é inválido!!!"}},
        {"PAR_PREVISTO",
         {"\"Parcelamento Previsto\" deve ser informado!!!",
          "Valor de \"Parcelamento Previsto\" informado é inválido!!!"}},
        {"PAR_RECEBIDO",
         {"\"Parcelamento Arrecadado\" deve ser informado!!!!!!",
          "Valor de \"Parcelamento Arrecadado\" informado é inválido!!!"}},
        {"AEQ_PREVISTO",
         {"\"Aporte para Equacionamento do Déficit Atuarial Previsto\" deve ser informado!!!",
          "Valor de \"Aporte para Equacionamento do Déficit Atuarial Previsto\" informado é inválido!!!"}},
        {"AEQ_RECEBIDO",
         {"\"Aporte para Equacionamento do Déficit Atuarial Arrecadado\" deve ser informado!!!",
          "Valor de \"Aporte para Equacionamento do Déficit Atuarial Arrecadado\" informado é inválido!!!"}},
        {"ACO_PREVISTO",
         {"\"Aporte para Cobertura de Insuficiência Financeira Previsto\" deve ser informado!!!",
          "Valor de \"Aporte para Cobertura de Insuficiência Financeira Previsto\" informado é inválido!!!"}},
        {"ACO_RECEBIDO",
         {"\"Aporte para Cobertura de Insuficiência Financeira Arrecadado\" deve ser informado!!!",
          "Valor de \"Aporte para Cobertura de Insuficiência Financeira Arrecadado\" informado é inválido!!!"}},
        {"CPR_PREVISTO",
         {"\"Compensação Previdênciaria Prevista\" deve ser informado!!!",
          "Valor de \"Compensação Previdênciaria Prevista\" informado é inválido!!!"}},
        {"CPR_RECEBIDO",
         {"\"Compensação Previdênciaria Arrecadada\" deve ser informado!!!",
          "Valor de \"Compensação Previdênciaria Arrecadado\" informado é inválido!!!"}},
    };
    return m;
}

// One row of the table-driven test. The window and the module have separate expectations because a
// row may pass the first and still be refused by the second.
struct Caso {
    std::string nome;
    int exercicio;
    std::function<void(db::Dataset&)> altera;  // applied to a complete new row of March
    std::string janela;                        // the window's first failure; empty: passes
    std::string foco;                          // the column the window focuses
    std::string modulo;                        // the module's first failure; empty: saved
};

std::vector<Caso> Casos()
{
    // Both helpers capture their strings by value, since the returned function runs long after the
    // helper's arguments are gone.
    auto vazio = [](std::string c) { return [c](db::Dataset& d) { d.field(c).setNull(); }; };
    auto valor = [](std::string c, std::string v) {
        return [c, v](db::Dataset& d) { d.field(c).setDecimal(Decimal::parse(v)); };
    };
    // The expected employer contribution depends on the year. Zero passes both checks in 2020,
    // while in 2021 the window refuses it with a shorter text than the module's. In 2022 the
    // window lets it pass and only the module refuses. Amounts are judged after rounding to cents:
    // 0.004 counts as zero and is refused for CPA_PREVISTO, and -0.004 counts as zero and is
    // accepted for AEQ_RECEBIDO.
    std::vector<Caso> casos{
        {"completo", 2022, [](db::Dataset&) {}, "", "", ""},
        {"sem entidade", 2022, vazio("EMPRESA"), "Entidade deve ser informada!!!", "",
         "Entidade deve ser informada!!!"},
        {"sem mês antes dos valores", 2022,
         [](db::Dataset& d) {
             // Blanks alone count as a missing month. The null amount set next proves the order,
             // as the month must be reported before it.
             d.field("MESREF").setText("  ");
             d.field("CPA_RECEBIDO").setNull();
         },
         "Mês de referência deve ser informado!!!", "MESREF", "Mês de referência deve ser informado!!!"},
        {"patronal zero em 2020", 2020, valor("CPA_PREVISTO", "0"), "", "", ""},
        {"patronal zero em 2021", 2021, valor("CPA_PREVISTO", "0"),
         "\"Contribuição Patronal Prevista\" informado é inválido!!!", "CPA_PREVISTO",
         Mensagens().at("CPA_PREVISTO").second},
        {"patronal zero em 2022", 2022, valor("CPA_PREVISTO", "0.004"), "", "", Mensagens().at("CPA_PREVISTO").second},
        {"patronal negativa em 2020", 2020, valor("CPA_PREVISTO", "-1"), "", "", Mensagens().at("CPA_PREVISTO").second},
        {"patronal negativa em 2021 refused by the window first", 2021, valor("CPA_PREVISTO", "-1"),
         "\"Contribuição Patronal Prevista\" informado é inválido!!!", "CPA_PREVISTO",
         Mensagens().at("CPA_PREVISTO").second},
        {"meio centavo negativo arredonda para zero", 2022, valor("AEQ_RECEBIDO", "-0.004"), "", "", ""},
        {"primeiro vazio vence o negativo seguinte", 2022,
         [](db::Dataset& d) {
             // CSE_PREVISTO comes before CSE_RECEBIDO in table order, so its missing value is the
             // one reported, not the -5 after it.
             d.field("CSE_PREVISTO").setNull();
             d.field("CSE_RECEBIDO").setDecimal(Decimal(-5));
         },
         Mensagens().at("CSE_PREVISTO").first, "CSE_PREVISTO", Mensagens().at("CSE_PREVISTO").first},
    };
    // Adds two cases for each of the twelve columns, 24 in all. An empty amount stops at the
    // window, which focuses the column, and the module gives the same text. A negative one, even a
    // single cent, passes the window in 2022 and is refused by the module.
    for (const auto& coluna : ColunasDRPA()) {
        const auto& [semValor, invalido] = Mensagens().at(coluna);
        casos.push_back({coluna + " vazio", 2022, vazio(coluna), semValor, coluna, semValor});
        casos.push_back({coluna + " negativo", 2022, valor(coluna, "-0.01"), "", "", invalido});
    }
    return casos;
}

TEST_F(DeclaracaoDRPA, VerificacoesDaJanelaEDoModuloEmOrdemComOsTextosExatos)
{
    bool primeiro = true;
    for (const Caso& c : Casos()) {
        SCOPED_TRACE(c.nome + " (" + std::to_string(c.exercicio) + ")");
        // The framework runs SetUp and TearDown once around the whole test, so the cases in
        // between renew the database and the module by hand. The first case skips this because its
        // SetUp has already run, and the last TearDown is left to the framework.
        if (!primeiro) {
            TearDown();
            SetUp();
        }
        primeiro = false;
        // Must precede the first modulo() of the case: the year is written to the database only
        // when the data module is made.
        exercicio = c.exercicio;
        ASSERT_TRUE(modulo().DRPA_Inserir().ok);
        // Fills the month and the amounts but not EMPRESA, which the insertion itself has to
        // supply for the complete case to pass.
        preencheDRPA("03");
        c.altera(modulo().CdsDrpa);

        // An empty result means the window accepts the row, hence the empty strings expected for
        // text and focus.
        const auto janela = modulo().DRPA.VerificaJanela();
        EXPECT_EQ(janela ? janela->mensagem : "", c.janela);
        EXPECT_EQ(janela ? janela->campo : "", c.foco);

        // Runs even when the window has refused, so that the module's own verdict on the same row
        // is seen as well.
        const auto r = modulo().DRPA_Salvar();
        EXPECT_EQ(r.ok, c.modulo.empty());
        EXPECT_EQ(r.ok ? "" : r.FMsg, c.modulo);
        EXPECT_EQ(r.FTMsg, c.modulo.empty() ? TipoDialogo::mtInformation : TipoDialogo::mtWarning);
        // The count is exact because each case starts from a renewed database: one row if saved,
        // none if refused.
        EXPECT_EQ(conta("SELECT COUNT(*) FROM ADP_DRPA"), c.modulo.empty() ? 1 : 0);
        if (!c.modulo.empty()) {
            EXPECT_EQ(modulo().CdsDrpa.state(), db::DatasetState::Insert) << "the row stays as the user left it";
        }
    }
}

TEST_F(DeclaracaoDRPA, MesRepetidoRecusadoSoNaInclusao)
{
    // Both rows are stored before the module is made. The second gives month 04 to entity 2, so
    // that it can later be shown to be free for entity 1.
    gravaDRPA(1, "03");
    gravaDRPA(2, "04");
    ASSERT_TRUE(modulo().DRPA_Inserir().ok);
    preencheDRPA("03");
    const auto repetido = modulo().DRPA_Salvar();
    EXPECT_FALSE(repetido.ok);
    EXPECT_EQ(repetido.FMsg, "Mês de referência já informado para a Entidade \"1\" !!!");
    EXPECT_EQ(repetido.FTMsg, TipoDialogo::mtWarning);

    // The refused row is still being entered, so changing the month is enough to save it without a
    // new insertion.
    modulo().CdsDrpa.field("MESREF").setText("04");  // stored for entity 2 only
    EXPECT_TRUE(modulo().DRPA_Salvar().ok);

    // Returns to the first stored row, since the save just above concerned month 04.
    ASSERT_TRUE(modulo().CdsDrpa.locate("MESREF", db::Value{std::string("03")}));
    ASSERT_TRUE(modulo().DRPA_Alterar().ok);
    // Month 03 stays as it is and is already stored, by this very row. A month check during
    // alteration would find it and refuse the save.
    modulo().CdsDrpa.field("CSE_PREVISTO").setDecimal(Decimal(77));
    const auto alterado = modulo().DRPA_Salvar();
    EXPECT_TRUE(alterado.ok) << "altering never runs the month check: " << alterado.FMsg;
    // Months 03 and 04 of entity 1. A third row would mean that the alteration had inserted
    // instead of updated.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ADP_DRPA WHERE EMPRESA = 1"), 2);
    EXPECT_EQ(conta("SELECT CAST(CSE_PREVISTO AS INTEGER) FROM ADP_DRPA WHERE EMPRESA = 1 AND MESREF = '03'"), 77);
}

TEST_F(DeclaracaoDRPA, ListaSoDaEntidadeDoModuloDoMesMaisRecente)
{
    // Stored in ascending order, so that the expected descending list cannot come from the order
    // of insertion.
    gravaDRPA(1, "01");
    gravaDRPA(1, "02");
    gravaDRPA(2, "03");
    // Makes the module now, after the rows are stored, so that its list opens with them.
    modulo();
    std::vector<std::string> meses;
    for (modulo().CdsDrpa.first(); !modulo().CdsDrpa.eof(); modulo().CdsDrpa.next())
        meses.push_back(modulo().CdsDrpa.field("MESREF").asText());
    EXPECT_EQ(meses, (std::vector<std::string>{"02", "01"}));
}

// The import's sources: revenue entries of each prefix and the diary of the shortfall accounts, in
// March 2022 for entity 1, with entries of another month, year, entity and code beside them.
class ImportacaoDRPA : public DeclaracoesTeste {
protected:
    void receita(int ficha, int empresa, const std::string& codre)
    {
        conexao().execute("INSERT INTO RECDIS (PK_RECDIS, FICHA, EMPRESA, CODRE) VALUES (0, :F, :E, :C)",
                          db::Params{{"F", std::int64_t{ficha}}, {"E", std::int64_t{empresa}}, {"C", codre}});
    }
    // The entry has no entity or code of its own; it gets both through FICHA, so the matching
    // receita() must use the same number.
    void lancamento(int ficha, Date data, const std::string& valor)
    {
        conexao().execute(
            "INSERT INTO RECEIT (NLANC, FICHA, DTLAN, VAREC) VALUES (:N, :F, :D, :V)",
            db::Params{
                {"N", std::int64_t{++nlanc_}}, {"F", std::int64_t{ficha}}, {"D", data}, {"V", Decimal::parse(valor)}});
    }
    // An absent side is stored as null and "0" as a real zero, so the tests can tell how the sum
    // treats each.
    void diario(int ug, const std::string& conta, int ie, Date data, std::optional<std::string> debito,
                std::optional<std::string> credito)
    {
        auto valor = [](const std::optional<std::string>& v) {
            return v ? db::Value{Decimal::parse(*v)} : db::Value{};
        };
        conexao().execute("INSERT INTO CONDIA_TCE (SEQUENCIA, UG, IE, DATAE, BALCO, DEBIT, CREDI) VALUES (0, :UG, "
                          ":IE, :D, :B, :DEB, :CRE)",
                          db::Params{{"UG", std::int64_t{ug}},
                                     {"IE", std::int64_t{ie}},
                                     {"D", data},
                                     {"B", conta},
                                     {"DEB", valor(debito)},
                                     {"CRE", valor(credito)}});
    }
    void preparaFontes()
    {
        // A day in mid-month for the ordinary entries; the first and last days of March are used
        // for the diary below.
        const Date marco(2022, 3, 15);
        const std::pair<const char*, const char*> porCodigo[] = {
            {"1215.02.1.1", "100.10"}, {"7215.02.0.1", "50.05"},  // CPA
            {"1215.01.1.1", "200.00"},                            // CSE
            {"1215.03.0.0", "10.00"},  {"1215.51.0.0", "20.00"},
            {"7215.03.0.0", "30.00"},  {"7215.51.0.0", "40.00"},  // PAR
            {"7999.01.0.0", "300.00"},                            // AEQ
            {"1999.03.0.0", "5.50"},   {"7999.03.0.0", "4.50"},   // CPR
            {"1215.04.0.0", "999.00"}, {"12150201", "999.00"},    // no prefix of any kind
        };
        // Numbers run from 1 to 12 in the order of the list, so 1 is the CPA code 1215.02.1.1, and
        // 50 further down cannot collide with them.
        int ficha = 0;
        for (const auto& [codre, valor] : porCodigo) {
            receita(++ficha, 1, codre);
            lancamento(ficha, marco, valor);
        }
        // Attached to entry 1, so a faulty date filter would show in CPA_RECEBIDO: 150.15 would
        // become 1038.15 with one of the 888.00 amounts.
        lancamento(1, Date(2022, 2, 28), "888.00");  // another month
        lancamento(1, Date(2022, 4, 1), "888.00");
        lancamento(1, Date(2021, 3, 15), "666.00");  // the same month of another year
        receita(50, 2, "1215.02.1.1");               // another entity
        // Unwanted for entity 1, but the exact CPA sum expected for entity 2 in the last test.
        lancamento(50, marco, "777.00");

        // The counted diary entries cover both ends of the month and IE values up to 29. Their
        // result is credit minus debit: 1000.00 - 200.00 + 0.50 = 800.50. A null side has to count
        // as zero; dropping the entry without credit would give 1000.50.
        diario(1, "451320101", 1, Date(2022, 3, 1), "0", "1000.00");
        diario(1, "451320300", 5, Date(2022, 3, 31), "200.00", std::nullopt);  // a debit without credit
        diario(1, "451320101", 29, marco, std::nullopt, "0.50");
        diario(1, "451320202", 1, marco, "0", "5000.00");  // the two excluded accounts
        diario(1, "451320205", 1, marco, "0", "6000.00");
        diario(1, "451320101", 30, marco, "0", "7000.00");  // closing entries from IE 30 on
        diario(1, "451320101", 34, marco, "0", "7000.00");
        diario(1, "451310101", 1, marco, "0", "100.00");  // another account
        diario(1, "451320101", 1, Date(2022, 2, 28), "0", "8000.00");
        // Left out for entity 1 and the whole ACO sum for entity 2, as the last test expects.
        diario(2, "451320101", 1, marco, "0", "9000.00");
    }

private:
    // Gives each entry its own NLANC. It restarts at zero in every test, because the framework
    // makes a new fixture object for each.
    std::int64_t nlanc_ = 0;
};

TEST_F(ImportacaoDRPA, CadaTipoSomaOMesDaEntidadeComSeusFiltros)
{
    preparaFontes();
    ASSERT_TRUE(modulo().DRPA_Inserir().ok);
    // Puts 1.11 in all twelve amounts, so that the received ones are seen to be replaced and the
    // expected ones to be kept.
    preencheDRPA("03", "1.11");
    const auto r = modulo().DRPA_Importar("03");
    ASSERT_TRUE(r.ok) << r.FMsg;
    EXPECT_EQ(r.FMsg, "");

    // CPA is 100.10 + 50.05, PAR is 10 + 20 + 30 + 40 and CPR is 5.50 + 4.50; CSE and AEQ have one
    // entry each, and ACO comes from the diary.
    const std::pair<const char*, const char*> esperados[] = {
        {"CPA_RECEBIDO", "150.15"}, {"CSE_RECEBIDO", "200"},   {"PAR_RECEBIDO", "100"},
        {"AEQ_RECEBIDO", "300"},    {"ACO_RECEBIDO", "800.5"}, {"CPR_RECEBIDO", "10"},
    };
    for (const auto& [coluna, valor] : esperados)
        EXPECT_EQ(modulo().CdsDrpa.field(coluna).asDecimal(), Decimal::parse(valor)) << coluna;
    for (const char* previsto :
         {"CPA_PREVISTO", "CSE_PREVISTO", "PAR_PREVISTO", "AEQ_PREVISTO", "ACO_PREVISTO", "CPR_PREVISTO"})
        EXPECT_EQ(modulo().CdsDrpa.field(previsto).asDecimal(), Decimal::parse("1.11")) << previsto << " untouched";
    // The import changes only the row being entered; the table stays empty until DRPA_Salvar.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ADP_DRPA"), 0) << "nothing stored before Confirmar";

    // Again: the same values, the hand-typed one overwritten.
    modulo().CdsDrpa.field("CSE_RECEBIDO").setDecimal(Decimal(5));
    ASSERT_TRUE(modulo().DRPA_Importar("03").ok);
    EXPECT_EQ(modulo().CdsDrpa.field("CSE_RECEBIDO").asDecimal(), Decimal(200));
    // Still 150.15 and not 300.30: a repeated import replaces the amounts instead of adding to
    // them.
    EXPECT_EQ(modulo().CdsDrpa.field("CPA_RECEBIDO").asDecimal(), Decimal::parse("150.15"));

    ASSERT_TRUE(modulo().DRPA_Salvar().ok);
    EXPECT_EQ(data::decimalDe(conexao().scalar("SELECT ACO_RECEBIDO FROM ADP_DRPA")), Decimal::parse("800.50"));
}

TEST_F(ImportacaoDRPA, MesSemLancamentosDaZerosEOutraEntidadeSoOsSeus)
{
    preparaFontes();
    ASSERT_TRUE(modulo().DRPA_Inserir().ok);
    // July has no entries. Starting from 3.00 shows that the import writes zeros rather than
    // leaving the amounts alone.
    preencheDRPA("07", "3.00");
    ASSERT_TRUE(modulo().DRPA_Importar("07").ok);
    for (const char* coluna :
         {"CPA_RECEBIDO", "CSE_RECEBIDO", "PAR_RECEBIDO", "AEQ_RECEBIDO", "ACO_RECEBIDO", "CPR_RECEBIDO"}) {
        // Null is checked apart from the value, because an empty amount would be refused on saving
        // while zero is a valid one here.
        EXPECT_FALSE(modulo().CdsDrpa.field(coluna).isNull()) << coluna;
        EXPECT_EQ(modulo().CdsDrpa.field(coluna).asDecimal(), Decimal(0)) << coluna;
    }
    EXPECT_EQ(modulo().CdsDrpa.field("CPA_PREVISTO").asDecimal(), Decimal(3));
    // Ends the insertion before the list is reopened for another entity.
    ASSERT_TRUE(modulo().DRPA_Cancelar().ok);

    // modulo() sets the entity and opens the lists only when it makes the module, so a later
    // change of entity needs its own Reabre().
    modulo().AEmpresa = 2;
    modulo().DRPA.Reabre();
    ASSERT_TRUE(modulo().DRPA_Inserir().ok);
    EXPECT_EQ(modulo().CdsDrpa.field("EMPRESA").asInteger(), 2);
    ASSERT_TRUE(modulo().DRPA_Importar("03").ok);
    EXPECT_EQ(modulo().CdsDrpa.field("CPA_RECEBIDO").asDecimal(), Decimal(777));
    EXPECT_EQ(modulo().CdsDrpa.field("ACO_RECEBIDO").asDecimal(), Decimal(9000));
    // Entity 2 has no CSE entry, so the 200.00 of entity 1 must not appear.
    EXPECT_EQ(modulo().CdsDrpa.field("CSE_RECEBIDO").asDecimal(), Decimal(0));
}

}  // namespace
}  // namespace audesp::teste
