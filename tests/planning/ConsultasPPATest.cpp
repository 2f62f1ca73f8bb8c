/*
 * Runs the planning queries of TdmInicial against rows that each test inserts itself, then checks
 * the result sets and the totals kept in Sumario. The helpers lei, programa, acao, meta, receita
 * and the alteracao ones fill the tables first; the test then takes the data module from
 * inicial(), calls one RETORNA_ method and reads the Cds list it filled. Laws come with an
 * application date, and much of the suite turns on whether that date has been reached on the
 * reference date of the mode. Parameterised suites cover the boundary cases, and single tests
 * cover merging, ordering and totals.
 */
#include <gtest/gtest.h>

#include "PlanejamentoTeste.h"

namespace audesp::teste {
namespace {

using Consultas = PlanejamentoTeste;

// --- CAMPO_LDO ------------------------------------------------------------------------------------

struct CasoCampoLdo {
    const char* nome;
    // First exercise of the plan, from which ANO1 to ANO4 are counted; when it is empty the test
    // inserts no PPA law at all.
    std::optional<int> anoPpa;
    // Exercise of the LDO law, independent of anoPpa, so a case can have either law without the
    // other.
    std::optional<int> anoLdo;
    const char* campo;
    // Follows the same position as campo, so the two are filled or empty together except when
    // there is no PPA law: then campo is "0000" and meta is empty.
    const char* meta;
    const char* lei;
};

class CampoLdo : public PlanejamentoTeste, public ::testing::WithParamInterface<CasoCampoLdo> {};

// Each case inserts zero, one or two laws and then asks for the three known names. The answers
// depend on both laws: the PPA fixes where the four years start and the LDO gives the exercise to
// place among them.
TEST_P(CampoLdo, MapeiaOExercicioDaLdoNasColunasDoPpa)
{
    const CasoCampoLdo& c = GetParam();
    if (c.anoPpa) lei(1, "PPA", "NV", "3100", Date(2021, 11, 30), Date(2022, 1, 1), *c.anoPpa);
    // The LDO has code 7 and the PPA code 1, so an expected LEI of "7" cannot be met by returning
    // the wrong law.
    if (c.anoLdo) lei(7, "LDO", "NV", "3300", Date(2023, 6, 30), Date(2024, 1, 1), *c.anoLdo);
    TdmInicial& dm = inicial();
    EXPECT_EQ(dm.CAMPO_LDO("CAMPO"), c.campo);
    EXPECT_EQ(dm.CAMPO_LDO("META"), c.meta);
    EXPECT_EQ(dm.CAMPO_LDO("LEI"), c.lei);
    // A name outside the three known ones gives an empty string in every case, whichever laws
    // exist.
    EXPECT_EQ(dm.CAMPO_LDO("OUTRO"), "");
}

// The position is the LDO exercise minus the PPA's first year plus one: 2024 with 2022 gives 3,
// hence ANO3 and META3. 2026 gives 5 and 2021 gives 0, both outside 1 to 4, so the column names
// are empty while LEI still names law 7. Without a PPA law the LDO is not reported either:
// SemLeiDoPpa has an LDO for 2024 and still expects "0".
INSTANTIATE_TEST_SUITE_P(Casos, CampoLdo,
                         ::testing::Values(CasoCampoLdo{"SemLeiDoPpa", std::nullopt, 2024, "0000", "", "0"},
                                           CasoCampoLdo{"SemNenhumaLei", std::nullopt, std::nullopt, "0000", "", "0"},
                                           CasoCampoLdo{"SemLdo", 2022, std::nullopt, "", "", "0"},
                                           CasoCampoLdo{"PrimeiroAno", 2022, 2022, "ANO1", "META1", "7"},
                                           CasoCampoLdo{"TerceiroAno", 2022, 2024, "ANO3", "META3", "7"},
                                           CasoCampoLdo{"QuartoAno", 2022, 2025, "ANO4", "META4", "7"},
                                           CasoCampoLdo{"ForaDoPlano", 2022, 2026, "", "", "7"},
                                           CasoCampoLdo{"AntesDoPlano", 2022, 2021, "", "", "7"}),
                         [](const auto& info) { return std::string(info.param.nome); });

// --- the in-force model -----------------------------------------------------------------------------

enum class Entrada { Programa, Acao, Meta, CustoDaAcaoIncluida };

struct CasoVigencia {
    const char* nome;
    // Chooses both the row that the amending law touches and the query used to look for it.
    // CustoDaAcaoIncluida looks at an action through its program's total instead of through the
    // action list.
    Entrada entrada;
    ModoPlanejamento modo;
    PecaPlanejamento peca;
    const char* lancamento;  // the entry's TIPO_LANC: NV or IN (by the amending law)
    bool exclusao;           // an EX row of the amending law
    int dias;                // the amending law applies from the reference date plus these days
    // Whether the entry must be in the result; for CustoDaAcaoIncluida, whether the program's
    // total must include the action, since the program itself is listed either way.
    bool presente;
};

class Vigencia : public PlanejamentoTeste, public ::testing::WithParamInterface<CasoVigencia> {};

// The reference date is the period's last day in mode A (second period of 2024: 31.08.2024), and
// 1 January of the exercise in modes I and R.
TEST_P(Vigencia, EntradaEmVigorNaDataDeReferencia)
{
    const CasoVigencia& c = GetParam();
    const Date referencia = c.modo == ModoPlanejamento::A ? Date(2024, 8, 31) : Date(2024, 1, 1);
    lei(1, "PPA", "NV", "3100", Date(2021, 11, 30), Date(2022, 1, 1), 2022);
    lei(2, "ALT", "AL", "3250", Date(2024, 5, 20), referencia.addDays(c.dias));
    // The conversion to std::string matters: comparing the two const char pointers directly would
    // compare addresses, not text.
    const bool incluida = std::string(c.lancamento) == "IN";
    // Only the entry under test is ever an inclusion by law 2. The others stay NV under law 1, so
    // a missing action or goal cannot be caused by its program being out of force.
    const auto lancamento = [&](Entrada e) { return incluida && c.entrada == e ? "IN" : "NV"; };
    const auto leiDe = [&](Entrada e) { return incluida && c.entrada == e ? 2 : 1; };
    programa(10, "0001", lancamento(Entrada::Programa), leiDe(Entrada::Programa));
    // These cases carry "NV" in the table, so incluida is false for them; this flag is what makes
    // the action an inclusion of law 2 while its program stays in the original plan.
    const bool custo = c.entrada == Entrada::CustoDaAcaoIncluida;
    // The first-year value of 100 is the program's whole cost, which the CustoDaAcaoIncluida
    // branch compares with TOTALPROG.
    acao({.codacao = 100,
          .codprog = 10,
          .tipoLanc = custo ? "IN" : lancamento(Entrada::Acao),
          .codlei = custo ? 2 : leiDe(Entrada::Acao),
          .metas = {"1", "1", "1", "1"},
          .anos = {"100", "0", "0", "0"}});
    meta(1, 10, 11, lancamento(Entrada::Meta), leiDe(Entrada::Meta));
    // At most one of these three lines runs, since each asks for a different entry. The excluded
    // row keeps its NV record; the exclusion is a separate EX row tied to law 2, and its effect
    // depends on that law's date.
    if (c.exclusao && c.entrada == Entrada::Programa) alteracaoPrograma(1, 10, 2, "EX");
    if (c.exclusao && c.entrada == Entrada::Acao) alteracaoAcao(1, 100, 10, 2, "EX");
    if (c.exclusao && c.entrada == Entrada::Meta) alteracaoMeta(1, 1, 2, "EX");
    conexao().execute("UPDATE TABPROGRAMA SET REENVIO = 'S'");

    TdmInicial& dm = inicial();
    bool presente = false;
    // Each entry is read back through its own query and list, so presente always refers to the
    // list just filled.
    switch (c.entrada) {
    case Entrada::Programa:
        dm.RETORNA_PROGRAMA(c.peca, c.modo, "08", "2024");
        presente = !dm.CdsPrograma.empty();
        break;
    case Entrada::Acao:
        dm.RETORNA_DADOSACAO(ContextoPlanejamento{}, c.peca, c.modo, "08", "2024");
        presente = !dm.CdsDadosAcao.empty();
        break;
    case Entrada::Meta:
        dm.RETORNA_META_PPA(c.peca, 10, std::nullopt, c.modo, "08", "2024", std::nullopt, std::nullopt, true);
        presente = !dm.CdsMetasPPA.empty();
        break;
    case Entrada::CustoDaAcaoIncluida:
        dm.RETORNA_PROGRAMA(c.peca, c.modo, "08", "2024");
        // The program must be listed even when its action is not in force; otherwise a false
        // presente could come from a missing program instead of a missing cost.
        EXPECT_EQ(dm.CdsPrograma.size(), 1u);
        presente = !dm.CdsPrograma.empty() && dm.CdsPrograma[0].TOTALPROG == Decimal(100);
        break;
    }
    EXPECT_EQ(presente, c.presente);
}

using M = ModoPlanejamento;
using P = PecaPlanejamento;
// The day itself counts for both kinds of change: with dias 0 an exclusion has already removed the
// entry and an inclusion has already added it, while with 1 neither has happened. Two cases depart
// from this because of the document: I_PpaIgnoraAExclusao keeps a program excluded a day earlier,
// and R_PpaCustoSoDasAcoesDoPrimeiroPlano leaves out the cost of an action included a day earlier,
// which the CADASTRO document counts.
INSTANTIATE_TEST_SUITE_P(
    Casos, Vigencia,
    ::testing::Values(
        CasoVigencia{"A_ProgramaExcluidoAntes", Entrada::Programa, M::A, P::PPA, "NV", true, -1, false},
        CasoVigencia{"A_ProgramaExcluidoNoDia", Entrada::Programa, M::A, P::PPA, "NV", true, 0, false},
        CasoVigencia{"A_ProgramaExcluidoDepois", Entrada::Programa, M::A, P::PPA, "NV", true, 1, true},
        CasoVigencia{"A_ProgramaIncluidoAntes", Entrada::Programa, M::A, P::PPA, "IN", false, -1, true},
        CasoVigencia{"A_ProgramaIncluidoNoDia", Entrada::Programa, M::A, P::PPA, "IN", false, 0, true},
        CasoVigencia{"A_ProgramaIncluidoDepois", Entrada::Programa, M::A, P::PPA, "IN", false, 1, false},
        CasoVigencia{"A_AcaoExcluidaAntes", Entrada::Acao, M::A, P::PPA, "NV", true, -1, false},
        CasoVigencia{"A_AcaoExcluidaNoDia", Entrada::Acao, M::A, P::PPA, "NV", true, 0, false},
        CasoVigencia{"A_AcaoExcluidaDepois", Entrada::Acao, M::A, P::PPA, "NV", true, 1, true},
        CasoVigencia{"A_AcaoIncluidaAntes", Entrada::Acao, M::A, P::PPA, "IN", false, -1, true},
        CasoVigencia{"A_AcaoIncluidaNoDia", Entrada::Acao, M::A, P::PPA, "IN", false, 0, true},
        CasoVigencia{"A_AcaoIncluidaDepois", Entrada::Acao, M::A, P::PPA, "IN", false, 1, false},
        CasoVigencia{"A_MetaExcluidaNoDia", Entrada::Meta, M::A, P::PPA, "NV", true, 0, false},
        CasoVigencia{"A_MetaExcluidaDepois", Entrada::Meta, M::A, P::PPA, "NV", true, 1, true},
        CasoVigencia{"A_MetaIncluidaAntes", Entrada::Meta, M::A, P::PPA, "IN", false, -1, true},
        CasoVigencia{"A_MetaIncluidaDepois", Entrada::Meta, M::A, P::PPA, "IN", false, 1, false},
        CasoVigencia{"I_MetaExcluidaAntes", Entrada::Meta, M::I, P::PPA, "NV", true, -1, false},
        CasoVigencia{"I_MetaExcluidaNoDia", Entrada::Meta, M::I, P::PPA, "NV", true, 0, false},
        CasoVigencia{"I_MetaExcluidaDepois", Entrada::Meta, M::I, P::PPA, "NV", true, 1, true},
        CasoVigencia{"I_MetaIncluidaNoDia", Entrada::Meta, M::I, P::PPA, "IN", false, 0, true},
        CasoVigencia{"I_MetaIncluidaDepois", Entrada::Meta, M::I, P::PPA, "IN", false, 1, false},
        CasoVigencia{"I_CadastroProgramaExcluidoNoDia", Entrada::Programa, M::I, P::CADASTRO, "NV", true, 0, false},
        CasoVigencia{"I_CadastroProgramaExcluidoDepois", Entrada::Programa, M::I, P::CADASTRO, "NV", true, 1, true},
        CasoVigencia{"I_CadastroProgramaIncluidoAntes", Entrada::Programa, M::I, P::CADASTRO, "IN", false, -1, true},
        CasoVigencia{"I_CadastroProgramaIncluidoDepois", Entrada::Programa, M::I, P::CADASTRO, "IN", false, 1, false},
        CasoVigencia{"I_PpaIgnoraAExclusao", Entrada::Programa, M::I, P::PPA, "NV", true, -1, true},
        CasoVigencia{"R_CadastroCustoDaAcaoIncluidaAntes", Entrada::CustoDaAcaoIncluida, M::R, P::CADASTRO, "NV", false,
                     -1, true},
        CasoVigencia{"R_CadastroCustoDaAcaoIncluidaNoDia", Entrada::CustoDaAcaoIncluida, M::R, P::CADASTRO, "NV", false,
                     0, true},
        CasoVigencia{"R_CadastroCustoDaAcaoIncluidaDepois", Entrada::CustoDaAcaoIncluida, M::R, P::CADASTRO, "NV",
                     false, 1, false},
        CasoVigencia{"R_PpaCustoSoDasAcoesDoPrimeiroPlano", Entrada::CustoDaAcaoIncluida, M::R, P::PPA, "NV", false, -1,
                     false}),
    [](const auto& info) { return std::string(info.param.nome); });

// --- the action data: merge by FUNCIONAL and SOMAMETA -------------------------------------------------

struct CasoFuncional {
    const char* nome;
    ModoPlanejamento modo;
    // Goes into ContextoPlanejamento: true adds the goals of all actions of the row, false takes
    // those of a single action.
    bool somaMeta;
    // Kept as text and parsed to Decimal, so the expected number is exact and never passes through
    // a floating type.
    const char* meta1;
    const char* valor1;
    // The action whose goals the row carries, or 0 when the goals are a sum and no single action
    // owns them.
    int codAcaoMeta;
};

class Funcional : public PlanejamentoTeste, public ::testing::WithParamInterface<CasoFuncional> {};

// Three actions of one classification (entity 1, organ 02.01, unit 02.01.01, program 0001, project
// 2001): 100 without goals, 101 with 5, 102 with 7; an amendment of 101 in force adds 1 goal and 10.
TEST_P(Funcional, AcoesDaMesmaClassificacaoFormamUmaLinha)
{
    const CasoFuncional& c = GetParam();
    lei(1, "PPA", "NV", "3100", Date(2021, 11, 30), Date(2022, 1, 1), 2022);
    // Applies from 01.06.2024, so it is in force on 31.08.2024, the reference date of mode A. Only
    // the Atualizado cases include its amendment.
    lei(2, "ALT", "AL", "3250", Date(2024, 5, 20), Date(2024, 6, 1));
    programa(10, "0001", "NV", 1);
    // Has the lowest key but no goals, which is why the row without summing must take its goals
    // from action 101: the first action that has goals, not simply the first action.
    acao({.codacao = 100, .codprog = 10, .codlei = 1, .anos = {"100", "1", "0", "0"}});
    acao({.codacao = 101, .codprog = 10, .codlei = 1, .metas = {"5", "5", "5", "5"}, .anos = {"50", "1", "0", "0"}});
    acao({.codacao = 102, .codprog = 10, .codlei = 1, .metas = {"7", "7", "7", "7"}, .anos = {"25", "1", "0", "0"}});
    alteracaoAcao(1, 101, 10, 2, "AL", {"1", "0", "0", "0"}, {"10", "0", "0", "0"});
    TdmInicial& dm = inicial();
    dm.RETORNA_DADOSACAO(ContextoPlanejamento{c.somaMeta}, PecaPlanejamento::PPA, c.modo, "08", "2024");
    ASSERT_EQ(dm.CdsDadosAcao.size(), 1u);
    const DadosAcaoPPA& d = dm.CdsDadosAcao[0];
    // The key is made of the court's codes for entity, organ and unit, followed by program and
    // project: 6291, 2, 20, 0001 and 2001. The local codes such as "02" do not appear in it.
    EXPECT_EQ(d.FUNCIONAL, "6291.2.20.0001.2001");
    EXPECT_EQ(d.ORGAO, 6291);
    EXPECT_EQ(d.UO, 2);
    EXPECT_EQ(d.UE, 20);
    EXPECT_EQ(d.META[0], Decimal::parse(c.meta1));
    EXPECT_EQ(d.VALOR[0], Decimal::parse(c.valor1));
    // One from each of the three actions; the amendment adds 0 to the second year, so the result
    // is the same in both modes.
    EXPECT_EQ(d.VALOR[1], Decimal(3));
    EXPECT_EQ(d.CODACAOMETA, c.codAcaoMeta);
    // Counts merged rows, not the three actions behind them.
    EXPECT_EQ(dm.Sumario.QTDDADOSACAO, 1);
}

// Values always add up over the three actions: 100 + 50 + 25 = 175, plus the amendment's 10 = 185.
// Goals are 5 + 7 = 12 when summed, or 5 from action 101 alone; the amendment of 101 raises either
// by 1, to 13 and 6.
INSTANTIATE_TEST_SUITE_P(
    Casos, Funcional,
    ::testing::Values(CasoFuncional{"Inicial_SomaMetas", ModoPlanejamento::I, true, "12", "175", 0},
                      CasoFuncional{"Inicial_MetasDaPrimeiraAcao", ModoPlanejamento::I, false, "5", "175", 101},
                      CasoFuncional{"Atualizado_SomaMetas", ModoPlanejamento::A, true, "13", "185", 0},
                      CasoFuncional{"Atualizado_MetasDaPrimeiraAcao", ModoPlanejamento::A, false, "6", "185", 101}),
    [](const auto& info) { return std::string(info.param.nome); });

// Two classifications of the updated plan, each with several amendments in force: each row sums the
// values of its own key's amendments; its goals take those of its key (SOMAMETA) or only those of the
// action its goals came from (101 of project 2001, not 100).
TEST_F(Consultas, CadaLinhaDoAtualizadoSomaSoAsAlteracoesDaSuaClassificacao)
{
    lei(1, "PPA", "NV", "3100", Date(2021, 11, 30), Date(2022, 1, 1), 2022);
    lei(2, "ALT", "AL", "3250", Date(2024, 5, 20), Date(2024, 6, 1));
    programa(10, "0001", "NV", 1);
    acao({.codacao = 100, .codprog = 10, .codlei = 1, .anos = {"100", "0", "0", "0"}});
    acao({.codacao = 101, .codprog = 10, .codlei = 1, .metas = {"5", "0", "0", "0"}, .anos = {"50", "0", "0", "0"}});
    // Differs from the other two actions in its project, which alone is enough to give it a key
    // and a row of its own.
    acao({.codacao = 200,
          .codprog = 10,
          .projativ = "2002",
          .codlei = 1,
          .metas = {"3", "0", "0", "0"},
          .anos = {"30", "0", "0", "0"}});
    // The amendments of the two keys are interleaved: 1, 3 and 4 belong to project 2001 and 2 to
    // project 2002. A sum that relied on neighbouring rows having the same key would mix them.
    alteracaoAcao(1, 101, 10, 2, "AL", {"1", "0", "0", "0"}, {"10", "0", "0", "0"});
    alteracaoAcao(2, 200, 10, 2, "AL", {"1", "0", "0", "0"}, {"5", "0", "0", "0"});
    alteracaoAcao(3, 101, 10, 2, "AL", {"2", "0", "0", "0"}, {"20", "0", "0", "0"});
    // Gives goals to an action that has none of its own. These 4 goals are what separates the two
    // cases, because they count for the key but not for action 101.
    alteracaoAcao(4, 100, 10, 2, "AL", {"4", "0", "0", "0"}, {"1", "0", "0", "0"});
    struct Caso {
        bool somaMeta;
        const char* meta2001;
    };
    // For project 2001 the summed goals are 5 + 1 + 2 + 4 = 12, and those of action 101 alone are
    // 5 + 1 + 2 = 8. Project 2002 has a single action, so its 3 + 1 = 4 holds in both cases.
    for (const Caso c : {Caso{true, "12"}, Caso{false, "8"}}) {
        SCOPED_TRACE(c.somaMeta ? "soma as metas" : "metas da primeira ação");
        TdmInicial& dm = inicial();
        dm.RETORNA_DADOSACAO(ContextoPlanejamento{c.somaMeta}, PecaPlanejamento::PPA, ModoPlanejamento::A, "08",
                             "2024");
        // Has to be an ASSERT: the lines below index both rows and must not run on a shorter list.
        ASSERT_EQ(dm.CdsDadosAcao.size(), 2u);
        EXPECT_EQ(dm.CdsDadosAcao[0].PROJATIV, "2001");
        // 100 + 50 from the actions plus 10 + 20 + 1 from amendments 1, 3 and 4. With the 30 + 5
        // of project 2002 this makes the total of 216 checked below.
        EXPECT_EQ(dm.CdsDadosAcao[0].VALOR[0], Decimal(181));
        EXPECT_EQ(dm.CdsDadosAcao[0].META[0], Decimal::parse(c.meta2001));
        EXPECT_EQ(dm.CdsDadosAcao[1].PROJATIV, "2002");
        EXPECT_EQ(dm.CdsDadosAcao[1].VALOR[0], Decimal(35));
        EXPECT_EQ(dm.CdsDadosAcao[1].META[0], Decimal(4));
        EXPECT_EQ(dm.Sumario.TOTALACAO, Decimal(216));
    }
}

// Without court codes for organ and unit, actions of different programs and projects used to share
// one empty key and merge into one row; the key keeps its other parts.
TEST_F(Consultas, AcaoSemCodigoDoTribunalNaoJuntaAcoesDeProgramasDiferentes)
{
    lei(1, "PPA", "NV", "3100", Date(2021, 11, 30), Date(2022, 1, 1), 2022);
    programa(10, "0001", "NV", 1);
    programa(20, "0002", "NV", 1);
    // Organ "03" has no court code here, so neither the organ nor the unit part of the key can be
    // filled.
    acao({.codacao = 200, .codprog = 10, .orgao = "03", .projativ = "2002", .anos = {"10", "0", "0", "0"}});
    acao({.codacao = 300, .codprog = 20, .orgao = "03", .projativ = "2003", .anos = {"20", "0", "0", "0"}});
    TdmInicial& dm = inicial();
    dm.RETORNA_DADOSACAO(ContextoPlanejamento{}, PecaPlanejamento::PPA, ModoPlanejamento::I);
    ASSERT_EQ(dm.CdsDadosAcao.size(), 2u);
    // The empty organ and unit parts keep their separators, which leaves three dots in a row.
    // Program and project still tell the two rows apart.
    EXPECT_EQ(dm.CdsDadosAcao[0].FUNCIONAL, "6291...0001.2002");
    EXPECT_EQ(dm.CdsDadosAcao[1].FUNCIONAL, "6291...0002.2003");
    EXPECT_EQ(dm.CdsDadosAcao[1].PROGRAMA, "0002");
    // A missing code stays an empty optional, so it can be told from a code of 0.
    EXPECT_FALSE(dm.CdsDadosAcao[1].UO.has_value());
    EXPECT_EQ(dm.Sumario.TOTALACAO, Decimal(30));
}

// --- programs ----------------------------------------------------------------------------------------

TEST_F(Consultas, ProgramaSemAcoesNaoTemCodigosNemCusto)
{
    lei(1, "PPA", "NV", "3100", Date(2021, 11, 30), Date(2022, 1, 1), 2022);
    programa(10, "0001", "NV", 1);
    programa(20, "0002", "NV", 1);
    // Inserted before action 100, so taking the codes from the first inserted row would give organ
    // "02" and a wrong UO; the lowest key has to decide.
    acao({.codacao = 101, .codprog = 20, .orgao = "02", .anos = {"10", "20", "30", "40.5"}});
    acao({.codacao = 100, .codprog = 20, .anos = {"1", "0", "0", "0"}});
    TdmInicial& dm = inicial();
    dm.RETORNA_PROGRAMA(PecaPlanejamento::PPA, ModoPlanejamento::I);
    ASSERT_EQ(dm.CdsPrograma.size(), 2u);
    // The optionals are tested for presence, so a code of 0 would fail here just as any other
    // value would.
    EXPECT_FALSE(dm.CdsPrograma[0].UG || dm.CdsPrograma[0].UO || dm.CdsPrograma[0].UE);
    EXPECT_TRUE(dm.CdsPrograma[0].TOTALPROG.isZero());
    EXPECT_EQ(dm.CdsPrograma[1].UO, 2) << "the codes of the action of lowest key";
    EXPECT_EQ(dm.CdsPrograma[1].UE, 20);
    EXPECT_EQ(dm.CdsPrograma[1].UG, 6291);
    // All four years of both actions: 10 + 20 + 30 + 40.5 from action 101 and 1 from action 100.
    EXPECT_EQ(dm.CdsPrograma[1].TOTALPROG, Decimal::parse("101.5"));
    EXPECT_EQ(dm.Sumario.QTDPROGRAMAS, 2);
    EXPECT_EQ(dm.Sumario.TOTALPROGRAMA, Decimal::parse("101.5"));
}

// Each code comes from the program's action of lowest key that has a row of its table, so the
// three may come from different actions; an entity row without a court code still is that row.
TEST_F(Consultas, CadaCodigoDoProgramaVemDaPrimeiraAcaoComLinhaNaSuaTabela)
{
    lei(1, "PPA", "NV", "3100", Date(2021, 11, 30), Date(2022, 1, 1), 2022);
    // CODAUDESP is left out of the insert, so the entity has a row without a court code. That
    // differs from entity 9, which has no row at all.
    conexao().execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (5, 'SEM CODIGO', 1)");
    programa(10, "0001", "NV", 1);
    programa(20, "0002", "NV", 1);
    // The three actions are inserted from highest to lowest key, so the expected order cannot come
    // from insertion. Action 100 matches no entity, organ or unit row, action 101 matches only an
    // organ, and action 102 supplies the other two codes.
    acao({.codacao = 102, .codprog = 10, .empresa = 1, .orgao = "01", .unidade = "01", .projativ = "2003"});
    acao({.codacao = 101, .codprog = 10, .empresa = 9, .orgao = "02", .unidade = "05", .projativ = "2002"});
    acao({.codacao = 100, .codprog = 10, .empresa = 9, .orgao = "03", .unidade = "01"});
    acao({.codacao = 201, .codprog = 20, .empresa = 1});
    acao({.codacao = 200, .codprog = 20, .empresa = 5, .orgao = "03"});
    TdmInicial& dm = inicial();
    dm.RETORNA_PROGRAMA(PecaPlanejamento::PPA, ModoPlanejamento::I);
    ASSERT_EQ(dm.CdsPrograma.size(), 2u);
    const ProgramaPPA& primeiro = dm.CdsPrograma[0];
    EXPECT_EQ(primeiro.UG, 6291) << "action 102, the first with an entity row";
    EXPECT_EQ(primeiro.UO, 3) << "action 101, the first with an organ row";
    EXPECT_EQ(primeiro.UE, 20) << "action 102, the first with a unit row";
    const ProgramaPPA& segundo = dm.CdsPrograma[1];
    // The search stops at the first entity row even though its code is null; it does not go on to
    // action 201, whose entity 1 would give 6291. The organ of action 200 has no row, so UO and UE
    // do come from action 201.
    EXPECT_FALSE(segundo.UG.has_value()) << "action 200's entity row has no court code";
    EXPECT_EQ(segundo.UO, 2);
    EXPECT_EQ(segundo.UE, 20);
}

// Two program records share the code "0001": the original and one included by law 2, in force
// since 01.06.2024. Both must be listed, since the query works by record key and does not join
// them by program code.
TEST_F(Consultas, AtualizadoListaProgramaDuasVezesEMarcaOReenvio)
{
    lei(1, "PPA", "NV", "3100", Date(2021, 11, 30), Date(2022, 1, 1), 2022);
    lei(2, "ALT", "AL", "3250", Date(2024, 5, 20), Date(2024, 6, 1));
    programa(10, "0001", "NV", 1);
    programa(11, "0001", "IN", 2);
    programa(20, "0002", "NV", 1);
    // Program 20 is otherwise an original program like program 10, which gets "A"; its "I"
    // therefore comes from TIPOREENVIO.
    conexao().execute("UPDATE TABPROGRAMA SET REENVIO = 'S', TIPOREENVIO = 'I' WHERE PROGRAMA = '0002'");
    TdmInicial& dm = inicial();
    dm.RETORNA_PROGRAMA(PecaPlanejamento::PPA, ModoPlanejamento::A, "08", "2024");
    ASSERT_EQ(dm.CdsPrograma.size(), 3u);
    EXPECT_EQ(dm.CdsPrograma[0].OPERACAO, "A");
    EXPECT_EQ(dm.CdsPrograma[1].CODPROG, 11);
    EXPECT_EQ(dm.CdsPrograma[1].OPERACAO, "I");
    EXPECT_EQ(dm.CdsPrograma[2].OPERACAO, "I") << "TIPOREENVIO of a program marked for resending";
}

TEST_F(Consultas, MetasSomamAsAlteracoesEmVigor)
{
    lei(1, "PPA", "NV", "3100", Date(2021, 11, 30), Date(2022, 1, 1), 2022);
    lei(2, "ALT", "AL", "3250", Date(2024, 5, 20), Date(2024, 6, 1));
    // Applies from 01.11.2024, after the reference date of 31.08.2024, so its 100 must stay out of
    // the first query.
    lei(3, "ALT", "AL", "3300", Date(2024, 10, 20), Date(2024, 11, 1));
    programa(10, "0001", "NV", 1);
    programa(20, "0002", "NV", 1);
    // Six values in column order: the first is read back as INDICER and the third as ANO[0], the
    // position that both amendments change.
    meta(1, 10, 11, "NV", 1, {"1.5", "2", "3", "4", "5", "6"});
    alteracaoMeta(1, 1, 2, "AL", {"0", "0", "10", "0", "0", "0"});
    alteracaoMeta(2, 1, 3, "AL", {"0", "0", "100", "0", "0", "0"});
    TdmInicial& dm = inicial();
    dm.RETORNA_META_PPA(PecaPlanejamento::PPA, 10, std::nullopt, ModoPlanejamento::A, "08", "2024", std::nullopt,
                        std::nullopt, true);
    ASSERT_EQ(dm.CdsMetasPPA.size(), 1u);
    EXPECT_EQ(dm.CdsMetasPPA[0].codtce, 11);
    EXPECT_EQ(dm.CdsMetasPPA[0].INDICER, Decimal::parse("1.5"));
    // 3 from the goal plus 10 from the amendment of law 2.
    EXPECT_EQ(dm.CdsMetasPPA[0].ANO[0], Decimal(13));
    // With a law given and no period, the start of that law takes the place of the reference date.
    // Law 3 itself counts on its first day, so the result is 3 + 10 + 100 = 113.
    dm.RETORNA_META_PPA(PecaPlanejamento::PPA, 10, 3, ModoPlanejamento::A, "", "", std::nullopt, std::nullopt, false);
    EXPECT_EQ(dm.CdsMetasPPA[0].ANO[0], Decimal(113)) << "up to the start of law 3";
    // Program 20 has no goals. The list still held a row from the previous call, so this also
    // shows that each call replaces the list instead of leaving old rows in it.
    dm.RETORNA_META_PPA(PecaPlanejamento::PPA, 20, std::nullopt, ModoPlanejamento::I, "", "", std::nullopt,
                        std::nullopt, false);
    EXPECT_TRUE(dm.CdsMetasPPA.empty());
}

// --- revenue -----------------------------------------------------------------------------------------

TEST_F(Consultas, ReceitaPorCategoriaDeducaoEAdministracao)
{
    // Rows are grouped by the first two characters of the code, the deduction kind and D or I.
    // Codes 1 and 3 form one row of 100 + 30 = 130, while code 2 stays apart because it is I.
    receita(1, "11125001001", "D", {"100", "1", "0", "0"});
    receita(2, "11125002001", "I", {"50", "0", "0", "0"});
    receita(3, "11130001001", "D", {"30", "0", "0", "0"});
    receita(4, "17180001001", "D", {"200", "0", "0", "0"});
    receita(5, "95100000001", "D", {"-20", "0", "0", "0"});         // a deduction: category 17, kind 2
    receita(6, "99100000001", "D", {"999", "0", "0", "0"});         // "99" left out
    receita(7, "11125001000", "D", {"777", "0", "0", "0"});         // 11th character 0 left out
    receita(8, "97100000000", "D", {"5", "0", "0", "0"});           // starts with 9, 3rd character not 0
    receita(9, "90000000000", "D", {"8", "0", "0", "0"});           // starts with 9, 3rd character 0
    receita(10, "11125009001", "D", {"4000", "0", "0", "0"}, "X");  // not the typed estimate
    TdmInicial& dm = inicial();
    dm.RETORNA_RECEITA();
    // Each row is flattened into one string, so a single comparison checks the rows, their order
    // and both years, and a failure prints the whole list.
    std::vector<std::string> linhas;
    for (const ReceitaPPA& r : dm.CdsReceita)
        linhas.push_back(r.CODIGO + " " + r.RECEITADEDUCAO + " " + r.TIPO + " " + r.ANO[0].toString(2) + " " +
                         r.ANO[1].toString(2));
    EXPECT_EQ(linhas, (std::vector<std::string>{"11000000 1 DIRETA 130.00 1.00", "11000000 1 INDIRETA 50.00 0.00",
                                                "17000000 1 DIRETA 200.00 0.00", "17000000 2 DIRETA -20.00 0.00",
                                                "97000000 1 DIRETA 5.00 0.00"}));
    // The total covers all the years, not just the first: 130 + 1 + 50 + 200 + 5 = 386. The -20 of
    // the deduction row is the only listed amount left out.
    EXPECT_EQ(dm.Sumario.TOTALRECEITA, Decimal(386)) << "deductions stay out of the total";
}

// --- checks ------------------------------------------------------------------------------------------

struct CasoAplicacao {
    const char* nome;
    const char* codigo;
    bool valido;
};

class CodigoAplicacao : public PlanejamentoTeste, public ::testing::WithParamInterface<CasoAplicacao> {};

// The same call both answers and reports: a rejected code adds a memo line that starts with the
// given description and marks the current row as an error, while an accepted one leaves the memo
// empty.
TEST_P(CodigoAplicacao, GrupoDoTribunalOuLinhaNoMemo)
{
    const CasoAplicacao& c = GetParam();
    PonteTela ponte(tela);
    // A row must exist first, because the check reports on the row in progress and the test reads
    // linhas()[0].
    ponte.insere("Acao");
    EXPECT_EQ(inicial().VERIFICA_CODIGO_APLICACAO(c.codigo, "PROGRAMA 0001", ponte, 0), c.valido);
    if (c.valido) {
        EXPECT_TRUE(tela.memo().empty());
        EXPECT_EQ(tela.linhas()[0].status, StatusArquivo::EmAndamento);
    } else {
        EXPECT_EQ(tela.memo(),
                  std::vector<std::string>{std::string("PROGRAMA 0001 GRUPO DO CODIGO DE APLICAÇÃO = ") + c.codigo});
        EXPECT_EQ(tela.linhas()[0].status, StatusArquivo::Erro);
    }
}

// 254 is rejected although it lies between the accepted 252 and 620, so a plain range test would
// not pass. "2A0" cannot be read as a number and must be rejected with a memo line, without
// throwing.
INSTANTIATE_TEST_SUITE_P(
    Casos, CodigoAplicacao,
    ::testing::Values(CasoAplicacao{"Grupo252", "252", true}, CasoAplicacao{"Grupo0", "0", true},
                      CasoAplicacao{"Grupo620", "620", true}, CasoAplicacao{"Grupo254", "254", false},
                      CasoAplicacao{"CodigoDeAplicacaoNaoNumericoRegistraLinhaSemExcecao", "2A0", false}),
    [](const auto& info) { return std::string(info.param.nome); });

// A missing entity is reported in the memo and answered with 0, never by an exception. An unknown
// key and an empty one get different texts, and the successful first call adds no line, so the
// memo holds exactly two.
TEST_F(Consultas, EntidadeSemAtividadeOuSemCodigoDeixaLinha)
{
    PonteTela ponte(tela);
    EXPECT_EQ(inicial().RETORNA_ENTIDADE(1, "MODULO CONTAS:", ponte), 6291);
    EXPECT_EQ(inicial().RETORNA_ENTIDADE(9, "MODULO CONTAS:", ponte), 0);
    EXPECT_EQ(inicial().RETORNA_ENTIDADE(std::nullopt, "MODULO CONTAS:", ponte), 0);
    EXPECT_EQ(tela.memo(),
              (std::vector<std::string>{"MODULO CONTAS:-> ENTIDADE: 9 NÃO ENCONTRADA NAS CONFIGURAÇÕES INICIAIS",
                                        "MODULO CONTAS: SEM ESPECIFICAÇÃO DA ENTIDADE CONTÁBIL"}));
}

}  // namespace
}  // namespace audesp::teste
