/*
 * Checks the periodic movements of instalment agreements as TDMPrevidencia handles them: the
 * validation, the opening balance brought from the preceding period, and saving, cancelling and
 * deleting a movement with its instalments. MOVDPARC_Inserir or MOVDPARC_Alterar opens the edit,
 * the fields go into CdsMovDParc, and instalment numbers wait in CdsMovDParc_Det until
 * MOVDPARC_Salvar writes both in one transaction. Tables of cases drive the validation and balance
 * rules, and the expected messages are compared word for word. The remaining tests read the
 * database, the log and the reloaded lists after each operation.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>

#include "ParcelamentosDoModuloTeste.h"
#include "common/Decimal.h"
#include "data/Valores.h"
#include "pension/MOVDPARC.h"

namespace audesp::teste {
namespace {

using Ajuste = std::function<void(db::Dataset&)>;

// NULL is how a field that was not filled in looks to the checks; a zero would count as filled in.
void Sem(db::Dataset& m, const char* campo) { m.field(campo).setNull(); }
// Goes through Decimal::parse and not a floating-point number, so that amounts such as -0.004 or
// 900.554 reach the field exactly and the rounding under test is the module's own.
void Poe(db::Dataset& m, const char* campo, const char* valor) { m.field(campo).setDecimal(Decimal::parse(valor)); }

// One change made to a complete movement, with the text expected from each of the two checks: the
// one made for the window and the one MOVDPARC_Salvar makes itself.
struct CasoMovimento {
    // Used as the end of the test's name, so it takes only letters, digits and underscores and may
    // not repeat.
    const char* nome;
    // Applied after preencheMovimento, so it overrides the valid values and is the only reason for
    // a refusal.
    Ajuste ajuste;
    const char* janela;  // empty: the window lets it pass
    const char* modulo;  // empty: saved
};

// Most cases break one field, and both sides answer alike. They differ in two ways: the module has
// its own wording for JUR_ATU_MON_PREV, and it alone checks that an amount received comes with
// instalments. Amounts are judged after rounding to cents, so -0.004 passes as 0.00 while -1 is
// invalid. The last case shows that SLDFINAL is not compared with the other amounts.
const CasoMovimento CasosDoMovimento[] = {
    {"SemPeriodo", [](db::Dataset& m) { m.field("MESREF").setText(" "); }, "Período de envio deve ser informado!!!",
     "Período de envio deve ser informado!!!"},
    {"SemParcelamento", [](db::Dataset& m) { Sem(m, "IDCADPARC"); }, "\"Número do Parcelamento\" deve ser informado!!!",
     "\"Número do Parcelamento\" deve ser informado!!!"},
    {"SemSaldoAnterior", [](db::Dataset& m) { Sem(m, "SLDINICIAL"); },
     "\"Saldo Anterior (Principal)\" deve ser informado!!!", "\"Saldo Anterior (Principal)\" deve ser informado!!!"},
    {"SaldoAnteriorNegativo", [](db::Dataset& m) { Poe(m, "SLDINICIAL", "-1"); },
     "\"Saldo Anterior (Principal)\" informado é inválido!!!",
     "\"Saldo Anterior (Principal)\" informado é inválido!!!"},
    {"MenosMeioCentavoArredondaParaZero", [](db::Dataset& m) { Poe(m, "SLDINICIAL", "-0.004"); }, "", ""},
    {"SemJurosDoSaldoAnterior", [](db::Dataset& m) { Sem(m, "JUR_ATU_MON_ANT"); },
     "\"Juros e Atualização Monetária relativos ao Saldo Anterior\" deve ser informado!!!",
     "\"Juros e Atualização Monetária relativos ao Saldo Anterior\" deve ser informado!!!"},
    {"SemPrevisto", [](db::Dataset& m) { Sem(m, "TOTAPREV"); },
     "\"Valor Previsto no Quadrimestre (Principal)\" deve ser informado!!!",
     "\"Valor Previsto no Quadrimestre (Principal)\" deve ser informado!!!"},
    {"SemJurosPrevistosComTextoProprioNoModulo", [](db::Dataset& m) { Sem(m, "JUR_ATU_MON_PREV"); },
     "\"Juros e Atualização Monetária Previsto no Quadrimestre\" deve ser informado!!!",
     "\"Juros e Atualização Monetária Previstos para Recebimento no Quadrimestre\" deve ser informado!!!"},
    {"JurosPrevistosNegativos", [](db::Dataset& m) { Poe(m, "JUR_ATU_MON_PREV", "-2.5"); },
     "\"Juros e Atualização Monetária Previsto no Quadrimestre\" informado é inválido!!!",
     "\"Juros e Atualização Monetária Previstos para Recebimento no Quadrimestre\" informado é inválido!!!"},
    {"SemRecebido", [](db::Dataset& m) { Sem(m, "TOTRECEB"); },
     "\"Valor Recebido no Quadrimestre (Principal)\" deve ser informado!!!",
     "\"Valor Recebido no Quadrimestre (Principal)\" deve ser informado!!!"},
    {"RecebidoSemParcelasSoNoModulo", [](db::Dataset& m) { Poe(m, "TOTRECEB", "350.00"); }, "",
     "Não foram informadas parcelas referente ao Recebimento do Parcelamento!!!"},
    {"RecebidoAntesDosJurosRecebidos",
     [](db::Dataset& m) {
         Poe(m, "TOTRECEB", "350.00");
         // Two things are wrong here at once. The window reports the missing interest, but the
         // module reports the missing instalments, which pins their order: the module looks at the
         // instalments before JUR_ATU_MON_REC.
         Sem(m, "JUR_ATU_MON_REC");
     },
     "\"Juros e Atualização Monetária Recebidos no Quadrimestre\" deve ser informado!!!",
     "Não foram informadas parcelas referente ao Recebimento do Parcelamento!!!"},
    {"SemJurosRecebidos", [](db::Dataset& m) { Sem(m, "JUR_ATU_MON_REC"); },
     "\"Juros e Atualização Monetária Recebidos no Quadrimestre\" deve ser informado!!!",
     "\"Juros e Atualização Monetária Recebidos no Quadrimestre\" deve ser informado!!!"},
    {"SemJurosDeMora", [](db::Dataset& m) { Sem(m, "JUROS_MULTA_REC"); },
     "\"Juros e Multa em caso de Mora Recebidos no Quadrimestre\" deve ser informado!!!",
     "\"Juros e Multa em caso de Mora Recebidos no Quadrimestre\" deve ser informado!!!"},
    {"SaldoFinalNegativo", [](db::Dataset& m) { Poe(m, "SLDFINAL", "-10"); },
     "\"Saldo Final do Parcelamento no Quadrimestre (Principal)\" informado é inválido!!!",
     "\"Saldo Final do Parcelamento no Quadrimestre (Principal)\" informado é inválido!!!"},
    {"SemJurosDoSaldoFinal", [](db::Dataset& m) { Sem(m, "JUR_ATU_MON_SLD"); },
     "\"Juros e Atualização Monetária relativos ao Saldo do Parcelamento\" deve ser informado!!!",
     "\"Juros e Atualização Monetária relativos ao Saldo do Parcelamento\" deve ser informado!!!"},
    {"ObservacaoDeDoisCaracteres", [](db::Dataset& m) { m.field("OBS").setText("ab"); },
     "O campo Observação quando informado deve obter pelo menos 3 caracteres!!!",
     "O campo Observação quando informado deve obter pelo menos 3 caracteres!!!"},
    {"ObservacaoEmBranco", [](db::Dataset& m) { m.field("OBS").setText("  "); }, "", ""},
    {"SaldoFinalDigitadoSemRelacaoComOsOutros", [](db::Dataset& m) { Poe(m, "SLDFINAL", "999999.99"); }, "", ""},
};

// Runs each case on a module of its own, with a single agreement and no movement stored, so the
// row counts can be compared with 0 and 1.
class VerificacaoDoMovimento : public ParcelamentosDoModuloTeste,
                               public ::testing::WithParamInterface<CasoMovimento> {};

// Puts the same faulty movement through the window's check and then through the save.
TEST_P(VerificacaoDoMovimento, RecusaNaOrdemComOTextoExato)
{
    const int parcelamento = grava(Parcelamento{.codaudesp = 1});
    TDMPrevidencia& m = modulo();
    ASSERT_TRUE(m.MOVDPARC_Inserir().ok);
    preencheMovimento(parcelamento, "04");
    // Must follow preencheMovimento, which would otherwise fill the altered field again.
    GetParam().ajuste(m.CdsMovDParc);

    const auto janela = VerificaMovimentoParcelamento(m.CdsMovDParc, LadoDaVerificacao::Janela, 0);
    // An absent result means the check found nothing wrong, which the case table writes as an
    // empty text.
    EXPECT_EQ(janela ? janela->mensagem : "", GetParam().janela);

    // The save is tried even when the window's check has refused the movement: the module must
    // stop it without relying on the window.
    const ResultadoOperacao r = m.MOVDPARC_Salvar();
    // Tests the first character, so an empty text selects the branch where the movement must be
    // saved.
    if (*GetParam().modulo) {
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.FMsg, GetParam().modulo);
        EXPECT_EQ(r.FTMsg, TipoDialogo::mtWarning);
        // A refusal by the checks must come before any write to the table.
        EXPECT_EQ(conta("SELECT COUNT(*) FROM ADP_MOVDPARC"), 0);
    } else {
        EXPECT_TRUE(r.ok) << r.FMsg;
        EXPECT_EQ(conta("SELECT COUNT(*) FROM ADP_MOVDPARC"), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Parcelamentos, VerificacaoDoMovimento, ::testing::ValuesIn(CasosDoMovimento),
                         [](const auto& info) { return std::string(info.param.nome); });

// An amount received and a list of instalments, with the message the pair must give.
struct CasoRecebimento {
    const char* nome;
    const char* recebido;
    std::vector<int> parcelas;
    const char* mensagem;  // empty: saved
};

// Covers the link between TOTRECEB and the list of instalments, which takes more than the single
// field change of CasoMovimento.
class RecebimentoEParcelas : public ParcelamentosDoModuloTeste,
                             public ::testing::WithParamInterface<CasoRecebimento> {};

TEST_P(RecebimentoEParcelas, ValorRecebidoExigeAListaEAListaExigeOValor)
{
    const int parcelamento = grava(Parcelamento{.codaudesp = 1});
    TDMPrevidencia& m = modulo();
    ASSERT_TRUE(m.MOVDPARC_Inserir().ok);
    preencheMovimento(parcelamento, "04");
    // Replaces the helper's value, so that the case alone decides whether anything was received.
    Poe(m.CdsMovDParc, "TOTRECEB", GetParam().recebido);
    // The instalments are accepted one by one without looking at the amount; the two are compared
    // only on saving.
    for (int n : GetParam().parcelas) ASSERT_TRUE(m.MOVDPARC_InserirParcela(n).ok);
    const ResultadoOperacao r = m.MOVDPARC_Salvar();
    // On success FMsg holds the confirmation text, so it is replaced by an empty string to match
    // the table.
    EXPECT_EQ(r.ok ? "" : r.FMsg, GetParam().mensagem);
}

// Either both are present or neither is. An amount of 0.004 rounds to 0.00 and counts as nothing
// received, so instalment 34 alongside it is refused. Only presence is compared: 350.00 passes
// with instalments 34 and 35, which carry no amounts here.
const CasoRecebimento CasosDeRecebimento[] = {
    {"RecebidoSemParcelas", "350.00", {}, "Não foram informadas parcelas referente ao Recebimento do Parcelamento!!!"},
    {"ParcelasSemRecebido",
     "0",
     {34},
     "Foram informados parcelas de Recebimento, mais não foi informado o valor do Recebimento!!!"},
    {"MeioCentavoNaoERecebimento",
     "0.004",
     {34},
     "Foram informados parcelas de Recebimento, mais não foi informado o valor do Recebimento!!!"},
    {"NadaRecebidoNemListado", "0", {}, ""},
    {"RecebidoComSuasParcelas", "350.00", {34, 35}, ""},
};

INSTANTIATE_TEST_SUITE_P(Parcelamentos, RecebimentoEParcelas, ::testing::ValuesIn(CasosDeRecebimento),
                         [](const auto& info) { return std::string(info.param.nome); });

// The opening-balance rule: agreement A signed in the exercise (2022), B in 2019 with its first
// period closed at 900.55 / 12.30, C of 2019 with a first period closed at 300.00.
struct CasoSaldo {
    const char* nome;
    // Letter under which preparaParcelamentos keeps the agreement's id.
    char parcelamento;
    // Period of the new movement, named by its last month: "04" is the first four months, then
    // "08" and "12".
    const char* mesref;
    // Argument of MOVDPARC_BuscaValorSaldoInicial: whether it may bring values from the preceding
    // period. The zeroing of a first period happens even when it is false.
    bool altera;
    const char* digitado;  // SLDINICIAL typed before; empty: none
    // Expected return value: true when the user may type the opening balance, false when it is
    // locked.
    bool liberado;
    // Two decimals as text, so that "0.00" (set to zero) and "" (left NULL) stay distinct.
    const char* saldo;  // SLDINICIAL afterwards; empty: NULL
    const char* juros;  // JUR_ATU_MON_ANT afterwards
};

// For an agreement of the exercise, the first period is forced to 0.00 and locked, even over a
// typed 77.00. Otherwise the balance is free and is looked up in the period just before: B in "08"
// takes 900.55 and 12.30 from "04". B in "12" gets nothing, because "08" has no movement and the
// search does not go back to "04". Each field is filled on its own: a typed 500.00 stays while the
// interest still arrives as 12.30.
const CasoSaldo CasosDeSaldo[] = {
    {"DoExercicioNoPrimeiroPeriodoZeraETrava", 'A', "04", false, "", false, "0.00", "0.00"},
    {"DoExercicioNoPrimeiroPeriodoZeraMesmoDigitado", 'A', "04", true, "77.00", false, "0.00", "0.00"},
    {"AnteriorNoPrimeiroPeriodoDigitaSemBuscar", 'B', "04", true, "", true, "", ""},
    {"AnteriorNoSegundoPeriodoBuscaOPrimeiro", 'B', "08", true, "", true, "900.55", "12.30"},
    {"AoAlterarNaoBusca", 'B', "08", false, "", true, "", ""},
    {"ValorDigitadoFica", 'B', "08", true, "500.00", true, "500.00", "12.30"},
    {"SemMovimentoAnteriorNadaMuda", 'B', "12", true, "", true, "", ""},
    {"DoExercicioNoSegundoPeriodoBusca", 'A', "08", true, "", true, "", ""},
};

// Prepares the three agreements of the cases and reads the two opening fields back as text.
class SaldoInicial : public ParcelamentosDoModuloTeste, public ::testing::WithParamInterface<CasoSaldo> {
protected:
    // Filled by preparaParcelamentos, which must run before entra: operator[] would give id 0 for
    // a letter not yet stored.
    std::map<char, int> parcelamentos;
    void preparaParcelamentos()
    {
        // Its date falls in the exercise, which makes A an agreement with no earlier balance to
        // bring.
        parcelamentos['A'] = grava(Parcelamento{.codaudesp = 1, .dtparc = Date(2022, 2, 1), .vlrparc = "5000"});
        parcelamentos['B'] = grava(Parcelamento{.codaudesp = 2});
        parcelamentos['C'] = grava(Parcelamento{.codaudesp = 3});
        // 900.554 has a third decimal on purpose: the balance carried forward must read 900.55.
        grava(Movimento{.idcadparc = parcelamentos['B'], .mesref = "04", .sldfinal = "900.554", .jurosSaldo = "12.30"});
        // C's amounts differ from B's, so a value taken from the wrong agreement would show.
        grava(Movimento{.idcadparc = parcelamentos['C'], .mesref = "04", .sldfinal = "300.00", .jurosSaldo = "3.00"});
    }
    // Starts a new movement with only the period and the agreement, leaving the opening fields as
    // MOVDPARC_Inserir left them. The ASSERT inside ends this helper only, not the test that
    // called it.
    void entra(char parcelamento, const char* mesref)
    {
        db::Dataset& m = modulo().CdsMovDParc;
        ASSERT_TRUE(modulo().MOVDPARC_Inserir().ok);
        m.field("MESREF").setText(mesref);
        m.field("IDCADPARC").setInteger(parcelamentos[parcelamento]);
    }
    // Gives an empty text for NULL and otherwise the amount rounded to cents, in the form the case
    // table uses.
    std::string valor(const char* campo)
    {
        const db::Field& f = modulo().CdsMovDParc.field(campo);
        return f.isNull() ? "" : Arredonda(f.asDecimal(), 2).toString(2);
    }
};

TEST_P(SaldoInicial, RegraDoSaldoAnterior)
{
    preparaParcelamentos();
    entra(GetParam().parcelamento, GetParam().mesref);
    // Typed after entra, because MOVDPARC_Inserir starts a fresh record and has to come first.
    if (*GetParam().digitado) Poe(modulo().CdsMovDParc, "SLDINICIAL", GetParam().digitado);
    // A single call both fills the fields and tells whether they may be typed, so the return value
    // is checked before the contents.
    EXPECT_EQ(modulo().MOVDPARC_BuscaValorSaldoInicial(GetParam().altera), GetParam().liberado);
    EXPECT_EQ(valor("SLDINICIAL"), GetParam().saldo);
    EXPECT_EQ(valor("JUR_ATU_MON_ANT"), GetParam().juros);
}

INSTANTIATE_TEST_SUITE_P(Parcelamentos, SaldoInicial, ::testing::ValuesIn(CasosDeSaldo),
                         [](const auto& info) { return std::string(info.param.nome); });

// A value already in the field is never replaced, whether typed or brought. After the change to C,
// whose balance is 300.00, the amounts taken from B remain.
TEST_F(SaldoInicial, OutroParcelamentoEscolhidoDepoisMantemOValorTrazido)
{
    preparaParcelamentos();
    entra('B', "08");
    ASSERT_TRUE(modulo().MOVDPARC_BuscaValorSaldoInicial(true));
    modulo().CdsMovDParc.field("IDCADPARC").setInteger(parcelamentos['C']);
    EXPECT_TRUE(modulo().MOVDPARC_BuscaValorSaldoInicial(true));
    EXPECT_EQ(valor("SLDINICIAL"), "900.55");
    EXPECT_EQ(valor("JUR_ATU_MON_ANT"), "12.30");
}

// Three states in which there is no balance to look for, each with its own answer: no agreement
// gives false, an agreement without a period gives true, and a record no longer being edited gives
// false.
TEST_F(SaldoInicial, SemPeriodoLiberaSemParcelamentoOuForaDaEdicaoNao)
{
    preparaParcelamentos();
    db::Dataset& m = modulo().CdsMovDParc;
    ASSERT_TRUE(modulo().MOVDPARC_Inserir().ok);
    EXPECT_FALSE(modulo().MOVDPARC_BuscaValorSaldoInicial(true)) << "sem parcelamento";
    // A would be locked in its first period, so the true below shows that the lock needs the
    // period to be known.
    m.field("IDCADPARC").setInteger(parcelamentos['A']);
    EXPECT_TRUE(modulo().MOVDPARC_BuscaValorSaldoInicial(true)) << "sem período";
    ASSERT_TRUE(modulo().MOVDPARC_Cancelar().ok);
    EXPECT_FALSE(modulo().MOVDPARC_BuscaValorSaldoInicial(true)) << "fora da edição";
}

// A repeated instalment is accepted without complaint and adds no second row, while 0 is refused
// with a warning.
TEST_F(ParcelamentosDoModuloTeste, ParcelaRepetidaFicaUmaVezEZeroERecusado)
{
    const int parcelamento = grava(Parcelamento{.codaudesp = 1});
    TDMPrevidencia& m = modulo();
    ASSERT_TRUE(m.MOVDPARC_Inserir().ok);
    preencheMovimento(parcelamento, "04");
    // Inserted as 36, 35, 35 so that the list 35, 36 below proves both the ordering by number and
    // the removal of the repeat.
    EXPECT_TRUE(m.MOVDPARC_InserirParcela(36).ok);
    EXPECT_TRUE(m.MOVDPARC_InserirParcela(35).ok);
    EXPECT_TRUE(m.MOVDPARC_InserirParcela(35).ok);
    const ResultadoOperacao zero = m.MOVDPARC_InserirParcela(0);
    EXPECT_FALSE(zero.ok);
    EXPECT_EQ(zero.FMsg, "Número da Parcela informada é inválido!!!");
    EXPECT_EQ(zero.FTMsg, TipoDialogo::mtWarning);
    db::Dataset& parcelas = m.CdsMovDParc_Det;
    std::vector<int> listadas;
    for (parcelas.first(); !parcelas.eof(); parcelas.next()) listadas.push_back(parcelas.field("NPARC").asInteger());
    EXPECT_EQ(listadas, (std::vector<int>{35, 36}));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ADP_MOVDPARC_DET"), 0) << "pendentes até salvar";
}

// The whole text must be an integer once the surrounding spaces are removed; "3,5" and "35a" are
// not read as far as they go. A negative number is still a number here, so its range is for
// another check to judge.
TEST(InteiroDigitado, SoNumeroInteiro)
{
    EXPECT_EQ(InteiroDigitado(" 35 "), 35);
    EXPECT_EQ(InteiroDigitado("-2"), -2);
    for (const char* texto : {"", "  ", "3,5", "35a", "trinta"}) EXPECT_FALSE(InteiroDigitado(texto)) << texto;
}

// A new movement and its three instalments are saved together, and each instalment must end up
// with the id and the key that its movement received.
TEST_F(ParcelamentosDoModuloTeste, NovoMovimentoComParcelasGravadoNumaTransacaoComIdsEChaves)
{
    const int parcelamento = grava(Parcelamento{.codaudesp = 1});
    // A movement already stored for another period, so the empty list below is not just the result
    // of an empty table.
    grava(Movimento{.idcadparc = parcelamento, .mesref = "08"});
    TDMPrevidencia& m = modulo();
    ASSERT_TRUE(m.MOVDPARC_Inserir().ok);
    EXPECT_TRUE(m.CdsMovDParc_Det.isEmpty()) << "um movimento novo mostra a lista vazia";
    preencheMovimento(parcelamento, "04");
    Poe(m.CdsMovDParc, "TOTRECEB", "1050.00");
    for (int n : {34, 35, 36}) ASSERT_TRUE(m.MOVDPARC_InserirParcela(n).ok);
    const ResultadoOperacao r = m.MOVDPARC_Salvar();
    ASSERT_TRUE(r.ok) << r.FMsg;
    EXPECT_EQ(r.FMsg, "Registro Saldo com Sucesso!!!");

    // Selected by period because the table also holds the planted "08" movement.
    const auto movimento = conexao().query("SELECT ID, PK_ADP_MOVDPARC FROM ADP_MOVDPARC WHERE MESREF = '04'");
    ASSERT_EQ(movimento.rows.size(), 1u);
    const std::int64_t id = data::inteiroDe(movimento.rows[0][0]);
    const std::int64_t chave = data::inteiroDe(movimento.rows[0][1]);
    EXPECT_GT(id, 0);
    EXPECT_GT(chave, 0);
    // Counts only instalments joined to the movement by both ID and key and having positive
    // numbers of their own, so a row saved before its parent's numbers were known would be left
    // out of the 3.
    EXPECT_EQ(
        conta("SELECT COUNT(*) FROM ADP_MOVDPARC_DET WHERE ID_MOVDPARC = :ID AND FK_ADP_MOVDPARC = :PK AND ID > 0 "
              "AND PK_ADP_MOVDPARC_DET > 0",
              db::Params{{"ID", id}, {"PK", chave}}),
        3);
    // Positive keys could still be equal; this shows that each instalment drew its own.
    EXPECT_EQ(conta("SELECT COUNT(DISTINCT PK_ADP_MOVDPARC_DET) FROM ADP_MOVDPARC_DET"), 3);
    EXPECT_EQ(linhasDeLog("ADP_MOVDPARC", "INCLUIU"), 1);
    EXPECT_EQ(linhasDeLog("ADP_MOVDPARC_DET", "INCLUIU"), 3);

    // Looks in the reloaded list, where the agreement's number and the period's label, "04" shown
    // as the first period, now come with the movement.
    ASSERT_TRUE(m.CdsMovDParc.locate("ID", db::Value{id}));
    EXPECT_EQ(m.CdsMovDParc.field("CODAUDESP").asInteger(), 1);
    EXPECT_EQ(m.CdsMovDParc.field("REFERENCIA").asText(), "1º QUADRIMESTRE");
    EXPECT_EQ(m.CdsMovDParc_Det.recordCount(), 3);
}

TEST_F(ParcelamentosDoModuloTeste, ParcelaRecusadaDesfazOMovimentoNaMesmaTransacao)
{
    conexao().execute("CREATE EXCEPTION E_PARCELA_RECUSADA 'parcela recusada'");
    // Refuses instalment 13 only, so that 12 is accepted and the failure comes in the middle of
    // the list.
    conexao().execute("CREATE TRIGGER T_RECUSA_PARCELA FOR ADP_MOVDPARC_DET BEFORE INSERT AS BEGIN "
                      "IF (NEW.NPARC = 13) THEN EXCEPTION E_PARCELA_RECUSADA; END");
    const int parcelamento = grava(Parcelamento{.codaudesp = 1});
    TDMPrevidencia& m = modulo();
    ASSERT_TRUE(m.MOVDPARC_Inserir().ok);
    preencheMovimento(parcelamento, "04");
    Poe(m.CdsMovDParc, "TOTRECEB", "100.00");
    for (int n : {12, 13}) ASSERT_TRUE(m.MOVDPARC_InserirParcela(n).ok);
    const ResultadoOperacao r = m.MOVDPARC_Salvar();
    EXPECT_FALSE(r.ok);
    // A database refusal comes as mtError, whereas the module's own checks answer with mtWarning.
    EXPECT_EQ(r.FTMsg, TipoDialogo::mtError);
    EXPECT_TRUE(r.FMsg.starts_with("Erro ao gravar!")) << r.FMsg;
    // The movement and instalment 12 are undone along with the refused row. Unlike the fund
    // registry's save, this one leaves no transaction open to wait for a correction.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ADP_MOVDPARC"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ADP_MOVDPARC_DET"), 0);
    EXPECT_FALSE(dm().TransacaoGlobal.Ativa());
}

// One save applies an insert and a delete of instalments to a movement that already exists: from 1
// and 2, adding 3 and removing 1 leaves 2 and 3.
TEST_F(ParcelamentosDoModuloTeste, ParcelaNovaDeMovimentoExistenteEExclusaoDaParcela)
{
    const int parcelamento = grava(Parcelamento{.codaudesp = 1});
    const int movimento = grava(Movimento{.idcadparc = parcelamento, .mesref = "04", .parcelas = {1, 2}});
    TDMPrevidencia& m = modulo();
    ASSERT_EQ(m.CdsMovDParc_Det.recordCount(), 2);
    ASSERT_TRUE(m.MOVDPARC_Alterar().ok);
    ASSERT_TRUE(m.MOVDPARC_InserirParcela(3).ok);
    // MOVDPARC_ExcluirParcela removes the current row, so the list has to be placed on instalment
    // 1 after the insert has moved it.
    ASSERT_TRUE(m.CdsMovDParc_Det.locate("NPARC", db::Value{std::int64_t{1}}));
    ASSERT_TRUE(m.MOVDPARC_ExcluirParcela().ok);
    ASSERT_TRUE(m.MOVDPARC_Salvar().ok);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ADP_MOVDPARC_DET WHERE ID_MOVDPARC = :ID AND NPARC IN (2, 3)",
                    db::Params{{"ID", std::int64_t{movimento}}}),
              2);
    // The count above would be 2 even if instalment 1 had stayed; the total shows that it is gone.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ADP_MOVDPARC_DET"), 2);
    EXPECT_EQ(linhasDeLog("ADP_MOVDPARC_DET", "EXCLUIU"), 1);
}

// Cancelling must drop both kinds of pending change, an added instalment and a removed one, and
// show the stored list again.
TEST_F(ParcelamentosDoModuloTeste, CancelarDescartaAsParcelasPendentes)
{
    const int parcelamento = grava(Parcelamento{.codaudesp = 1});
    grava(Movimento{.idcadparc = parcelamento, .mesref = "04", .parcelas = {1}});
    TDMPrevidencia& m = modulo();
    ASSERT_TRUE(m.MOVDPARC_Alterar().ok);
    ASSERT_TRUE(m.MOVDPARC_InserirParcela(2).ok);
    ASSERT_TRUE(m.MOVDPARC_ExcluirParcela().ok);
    // The call goes through FamiliaPrevidencia, the interface shared by the module's families, and
    // must clear the instalments as well as the movement.
    FamiliaPrevidencia& comoAJanelaChama = m.MOVDPARC;
    ASSERT_TRUE(comoAJanelaChama.Cancelar().ok);
    EXPECT_EQ(m.CdsMovDParc_Det.recordCount(), 1);
    EXPECT_EQ(m.CdsMovDParc_Det.field("NPARC").asInteger(), 1);
    // No change may remain in the list, or the next save would write an instalment that the user
    // had given up.
    EXPECT_EQ(m.CdsMovDParc_Det.changeCount(), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ADP_MOVDPARC_DET"), 1);
}

// Deleting a movement takes its instalments with it and leaves those of the other movement alone.
TEST_F(ParcelamentosDoModuloTeste, MovimentoExcluidoLevaSuasParcelas)
{
    const int parcelamento = grava(Parcelamento{.codaudesp = 1});
    grava(Movimento{.idcadparc = parcelamento, .mesref = "04", .parcelas = {1, 2, 3}});
    grava(Movimento{.idcadparc = parcelamento, .mesref = "08", .parcelas = {4}});
    TDMPrevidencia& m = modulo();
    // The delete acts on the current movement, and the list of instalments follows it, which the
    // count of 3 confirms.
    ASSERT_TRUE(m.CdsMovDParc.locate("MESREF", db::Value{std::string("04")}));
    ASSERT_EQ(m.CdsMovDParc_Det.recordCount(), 3);
    dialogos().responde(ResultadoModal::mrNo);
    // Answering No is not an error: nothing is deleted and there is no message to show.
    EXPECT_EQ(m.MOVDPARC_Excluir().FMsg, "");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ADP_MOVDPARC"), 2);
    dialogos().responde(ResultadoModal::mrYes);
    const ResultadoOperacao r = m.MOVDPARC_Excluir();
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.FMsg, "Registro Excluido com Sucesso!!!");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ADP_MOVDPARC"), 1);
    // What remains is instalment 4, of the "08" movement.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ADP_MOVDPARC_DET"), 1);
    EXPECT_EQ(m.CdsMovDParc_Det.recordCount(), 1) << "a lista do movimento que ficou";
    EXPECT_EQ(linhasDeLog("ADP_MOVDPARC", "EXCLUIU"), 1);
}

// The list offers only the current entity's agreements, in order of CODAUDESP, each with a
// ready-made caption.
TEST_F(ParcelamentosDoModuloTeste, ListaDeParcelamentosDaEntidadeComSuaLegenda)
{
    // Planted first although its number is the highest, so the order seen below cannot be the
    // order of insertion. Its 600 characters go past the caption's limit for the observation.
    grava(Parcelamento{.codaudesp = 9, .dtparc = Date(2021, 3, 2), .obs = std::string(600, 'x')});
    grava(Parcelamento{.codaudesp = 4});
    grava(Parcelamento{.codaudesp = 5, .empresa = 2});
    db::Dataset& lista = modulo().CdsLNumParc;
    ASSERT_EQ(lista.recordCount(), 2);
    lista.first();
    // Dates are written day first, and an agreement without an observation keeps the label with
    // nothing after it.
    EXPECT_EQ(lista.field("PARC").asText(), "Nº Parcelamento: 4 - Dt.Parc.: 10/05/2019 - Obs: ");
    lista.next();
    // The observation is cut at 500 characters, so the last 100 do not appear.
    EXPECT_EQ(lista.field("PARC").asText(),
              "Nº Parcelamento: 9 - Dt.Parc.: 02/03/2021 - Obs: " + std::string(500, 'x'));
}

// A topic of the movement and a topic of the agreement lead to the same address, so the page does
// not depend on which of these topics is asked for.
TEST_F(ParcelamentosDoModuloTeste, AjudaDoMovimentoNaPaginaDoCadastro)
{
    const std::string endereco = modulo().MOVDPARC_HELP("MOVDPARC_NUMEROPARCELAS");
    EXPECT_TRUE(endereco.ends_with("/help_caddparc.html")) << endereco;
    EXPECT_EQ(modulo().CADDPARC_HELP("CADDPARC_MES"), endereco);
}

}  // namespace
}  // namespace audesp::teste
