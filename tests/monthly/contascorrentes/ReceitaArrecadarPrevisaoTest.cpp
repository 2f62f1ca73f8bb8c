/*
 * Posts diary entries on one collection account and one forecast account, runs the monthly
 * processing and compares three results: the stored table rows, the items of the generated
 * document and the messages in the memo. A shared fixture registers the accounts and one revenue
 * code, and builds the detail columns of the entries. Tests set the application-code switches
 * before the run, because those switches change both the grouping and the output. Where an opening
 * balance is expected to agree with the month before, April is run ahead of May, since May is
 * checked against what April stored.
 */
#include "ContaCorrenteDetalhadaTeste.h"

#include <algorithm>

namespace audesp::teste {
namespace {

// SetUp registers this account with credit nature and the mark (5), and the next one with debit
// nature and the mark (6). The account of an entry is therefore what sends it to one type or the
// other.
const char* const Arrecadar = "621100000";
const char* const Previsao = "521110900";

// Types 5 (ReceitaArrecadar) and 6 (PrevisaoReceitaOrcamentaria), each with its switch of application
// codes: VINC_AUDESP and VINC_PREVRECORC_AUDESP.
class ReceitaTest : public ContaCorrenteDetalhadaTeste {
protected:
    ReceitaTest() : ContaCorrenteDetalhadaTeste(1) {}
    // The natures given here decide which side counts as normal: a credit of 10.00 on the
    // collection account ends as 10.00 C, a debit of 100.00 on the forecast account as 100.00 D.
    // Only revenue code 1112500100 is inserted, for 2022. The entries give its first eight digits,
    // 11125001, and a code such as 17189900 is reported as invalid.
    void SetUp() override
    {
        ContaCorrenteDetalhadaTeste::SetUp();
        cadastraConta(Arrecadar, "C", "(5)");
        cadastraConta(Previsao, "D", "(6)");
        plano().execute(
            "INSERT INTO TABRECEITA (CODRE, TIPO, UF, ANO, UTILIZA) VALUES ('1112500100', 'A', 'SP', '2022', 'S')");
    }

    // Takes both switches together, so a test that turns one on also has to say what the other is.
    // Call it before executaMes, as the run reads the switches.
    void chaves(const char* vincAudesp, const char* vincPrevisao)
    {
        chavesDoCliente({{"VINC_AUDESP", vincAudesp}, {"VINC_PREVRECORC_AUDESP", vincPrevisao}});
    }

    // Builds the detail columns of one entry. A null pointer becomes an empty db::Value and not an
    // empty string, which is how the tests post a missing field. The month is last and optional
    // because only the forecast uses it; a forecast entry that leaves it out is the missing-month
    // case.
    static std::vector<std::pair<std::string, db::Value>>
    receita(const char* codre, const char* fonte, const char* grupo, const char* desdobro, const char* mes = nullptr)
    {
        const auto texto = [](const char* t) { return t ? db::Value{std::string(t)} : db::Value{}; };
        return {{"CODRE", texto(codre)},
                {"FONGRUPO", texto(fonte)},
                {"VINGRUPO", texto(grupo)},
                {"VINCODIGO_DET", texto(desdobro)},
                {"MES", texto(mes)}};
    }

    // The revenue to collect of April and May with links 220/0001, 110/0000, none and 999/999.
    void arrecadacoes()
    {
        // The one April entry. Seen from May it is no movement but the opening balance: it gives
        // the 30.00 that starts the May row of source 005.
        posta({.data = Date(2022, 4, 20),
               .balco = Arrecadar,
               .credito = "30.00",
               .detalhes = receita("11125001", "005", "220", "0001")});
        posta({.data = Date(2022, 5, 10),
               .balco = Arrecadar,
               .credito = "100.00",
               .detalhes = receita("11125001", "005", "220", "0001")});
        // Link 110/0000 gives application code 1100000, the same code as the 001/0099 entry below,
        // so the two together show whether rows are grouped by the link or by the code made from
        // it.
        posta({.data = Date(2022, 5, 11),
               .balco = Arrecadar,
               .credito = "50.00",
               .detalhes = receita("11125001", "005", "110", "0000")});
        // Source 110 keeps this entry in a row of its own even when no application code is used.
        posta({.data = Date(2022, 5, 12),
               .balco = Arrecadar,
               .credito = "7.00",
               .detalhes = receita("11125001", "110", "999", "999")});
        posta({.data = Date(2022, 5, 13),
               .balco = Arrecadar,
               .credito = "2.00",
               .detalhes = receita("11125001", "005", nullptr, nullptr)});
        posta({.data = Date(2022, 5, 14),
               .balco = Arrecadar,
               .credito = "4.00",
               .detalhes = receita("11125001", "005", "001", "0099")});
    }
};

// With no switch set by the test, the link takes no part in the grouping. The May credits of
// source 005 fall into one row, 100.00 + 50.00 + 2.00 + 4.00 = 156.00, and with April's 30.00 the
// final balance is 186.00.
TEST_F(ReceitaTest, ArrecadarSemVinculoAgrupaPorReceitaEFonteSemCodigoDeAplicacao)
{
    arrecadacoes();
    // April must be run first, because the opening balance of May is looked up among the rows
    // stored for the month before. Without this run the 30.00 would be reported in the memo as not
    // found there.
    executaMes(4);
    executaMes(5);
    // A row reads revenue code, source, application code, account, opening balance and its letter,
    // credits, debits, final balance and its letter. The empty third field is the application code
    // that is not in use.
    EXPECT_EQ(linhas("ADP_CCR_ARRECRECEITA", "05"),
              (std::vector<std::string>{"11125001|005||621100000|30.00|C|156.00|0.00|186.00|C",
                                        "11125001|110||621100000|0.00|C|7.00|0.00|7.00|C"}));
    EXPECT_EQ(tela.memo(), std::vector<std::string>{}) << "April's row matches without application code";
    // An unused application code leaves its attribute out of the item; it is not written with an
    // empty value.
    EXPECT_EQ(itensDoDocumento("ReceitaArrecadar"),
              (std::vector<std::string>{
                  "Entidade=6291 ClassificacaoEconomicaReceita=11125001 FonteRecursos=005 ContaContabil=621100000 " +
                      movimentoContabil("30.00", "C", "156.00", "0.00", "186.00", "C"),
                  "Entidade=6291 ClassificacaoEconomicaReceita=11125001 FonteRecursos=110 ContaContabil=621100000 " +
                      movimentoContabil("0.00", "C", "7.00", "0.00", "7.00", "C")}));
}

// With the switch on, the five May rows keep the links apart. Opening 30.00 now belongs to
// 220/0001 alone, so that row ends at 130.00, while 999/999 and the missing link both give an
// empty code.
TEST_F(ReceitaTest, ArrecadarComVinculoAgrupaPeloCodigoDeAplicacaoMenosNovesEZeros)
{
    chaves("S", "N");
    regras->gruposInvalidos = {"999", "000"};  // a check of these pairs would be reported
    arrecadacoes();
    executaMes(4);
    executaMes(5);
    // Two rows share code 1100000 and are not added up: 4.00 comes from link 001/0099 and 50.00
    // from 110/0000. Sorting frees the comparison from the order in which rows are read. The
    // separator sorts after the digits, which puts the row with no code behind the coded rows of
    // the same source.
    EXPECT_EQ(ordenadas(linhas("ADP_CCR_ARRECRECEITA", "05")),
              (std::vector<std::string>{"11125001|005|1100000|621100000|0.00|C|4.00|0.00|4.00|C",
                                        "11125001|005|1100000|621100000|0.00|C|50.00|0.00|50.00|C",
                                        "11125001|005|2200001|621100000|30.00|C|100.00|0.00|130.00|C",
                                        "11125001|005||621100000|0.00|C|2.00|0.00|2.00|C",
                                        "11125001|110||621100000|0.00|C|7.00|0.00|7.00|C"}))
        << "group 001 gives 1100000 whatever its unfolding; no link counts as 000/000";
    EXPECT_EQ(tela.memo(), std::vector<std::string>{});
    EXPECT_EQ(ordenadas(itensDoDocumento("ReceitaArrecadar")),
              (std::vector<std::string>{
                  "Entidade=6291 ClassificacaoEconomicaReceita=11125001 FonteRecursos=005 CodigoAplicacao=1100000 "
                  "ContaContabil=621100000 " +
                      movimentoContabil("0.00", "C", "4.00", "0.00", "4.00", "C"),
                  "Entidade=6291 ClassificacaoEconomicaReceita=11125001 FonteRecursos=005 CodigoAplicacao=1100000 "
                  "ContaContabil=621100000 " +
                      movimentoContabil("0.00", "C", "50.00", "0.00", "50.00", "C"),
                  "Entidade=6291 ClassificacaoEconomicaReceita=11125001 FonteRecursos=005 CodigoAplicacao=2200001 "
                  "ContaContabil=621100000 " +
                      movimentoContabil("30.00", "C", "100.00", "0.00", "130.00", "C"),
                  "Entidade=6291 ClassificacaoEconomicaReceita=11125001 FonteRecursos=005 ContaContabil=621100000 " +
                      movimentoContabil("0.00", "C", "2.00", "0.00", "2.00", "C"),
                  "Entidade=6291 ClassificacaoEconomicaReceita=11125001 FonteRecursos=110 ContaContabil=621100000 " +
                      movimentoContabil("0.00", "C", "7.00", "0.00", "7.00", "C")}));
}

// An entry without revenue code, source or link group is reported field by field, yet it is still
// emitted with what it has, and the type's status is what records the failure.
TEST_F(ReceitaTest, ArrecadarSemReceitaNemFonteListadoGravadoEEmitidoComOQueTem)
{
    chaves("S", "N");
    conexao().execute("DELETE FROM FONGRUPO WHERE FONGRUPO = '001'");  // no source to stand for a missing one
    regras->gruposInvalidos = {"000"};
    // The control number returned by posta is kept because the memo names the faulty entry by it.
    const std::string controle = posta({.data = Date(2022, 5, 3),
                                        .balco = Arrecadar,
                                        .credito = "9.00",
                                        .detalhes = receita(nullptr, nullptr, nullptr, "0001")});
    executaMes(5);
    // The block between the rulers lists the empty fields of the entry, and the lines after it
    // come from the checks of the type itself. VINCODIGO_DET is not listed since it holds 0001.
    // The missing group is checked as 000, which the rules above declare invalid, and the missing
    // revenue code leaves two blanks in its message.
    EXPECT_EQ(
        tela.memo(),
        (std::vector<std::string>{
            Iguais, "ERRO TAG: (5)RECEITAARRECADAR ", "", "",
            "TIPO DE LANÇAMENTO: LANÇAMENTO DE ROTINA MENSAL -- EVENTO: 1.02.01 -- GRUPO: 1 -- CONTROLE: " + controle,
            "HISTÓRICO: LANÇAMENTO DE TESTE", Hifens, "**Campo Código da Receita (CODRE) não pode ser vazio",
            "**Campo Fonte de Recurso (FONGRUPO) não pode ser vazio",
            "**Campo Grupo do Código de Aplicação (VINGRUPO) não pode ser vazio", Iguais,
            "(5)RECEITAARRECADAR - ERRO: FICHA DA RECEITA - CODIGO DE RECEITA  INVÁLIDO PARA AUDESP",
            "(5)RECEITAARRECADAR - ERRO: CAMPO \"FONGRUPO\" DO DIÁRIO RAZÃO NÃO PODE SER VAZIO",
            "(5)RECEITAARRECADAR - ERRO: GRUPO DO VINCULO 000INVÁLIDO PARA O AUDESP"}));
    // The code is 000 followed by 0001, so 0000001. The empty revenue and source stay in the item
    // as attributes without a value, unlike an empty application code, whose attribute disappears.
    EXPECT_EQ(
        itensDoDocumento("ReceitaArrecadar"),
        std::vector<std::string>{"Entidade=6291 ClassificacaoEconomicaReceita= FonteRecursos= CodigoAplicacao=0000001 "
                                 "ContaContabil=621100000 " +
                                 movimentoContabil("0.00", "C", "9.00", "0.00", "9.00", "C")})
        << "a missing link with an unfolding is the group 000 with it";
    // The number after the caption is the status: 0 here although an item was produced, because
    // errors were reported.
    EXPECT_EQ(linhaDaLista("(5)ReceitaArrecadar"), "(5)ReceitaArrecadar 0");
}

// One setting of the two switches with the application code expected for each type. An empty
// expected code means that the type must store none.
struct CasoChaves {
    const char* nome;
    const char* vincAudesp;
    const char* vincPrevisao;
    const char* codigoArrecadar;
    const char* codigoPrevisao;
};

class ChavesDasReceitasTest : public ReceitaTest, public testing::WithParamInterface<CasoChaves> {};

// Posts the same link 220/0001 to both types, so a difference between their codes can come only
// from the switches.
TEST_P(ChavesDasReceitasTest, CadaTipoSegueASuaChave)
{
    const CasoChaves& c = GetParam();
    chaves(c.vincAudesp, c.vincPrevisao);
    posta({.data = Date(2022, 5, 2),
           .balco = Arrecadar,
           .credito = "10.00",
           .detalhes = receita("11125001", "005", "220", "0001")});
    // The forecast month is taken from the detail column and not from the posting date: both
    // forecast entries are dated May, but they are rows for months 3 and 4. The text 03 comes out
    // as the number 3.
    posta({.data = Date(2022, 5, 2),
           .balco = Previsao,
           .debito = "100.00",
           .detalhes = receita("11125001", "005", "220", "0001", "03")});
    posta({.data = Date(2022, 5, 3),
           .balco = Previsao,
           .debito = "40.00",
           .detalhes = receita("11125001", "005", "220", "0001", "04")});
    executaMes(5);
    const std::string arrecadar = c.codigoArrecadar;
    const std::string previsao = c.codigoPrevisao;
    EXPECT_EQ(linhas("ADP_CCR_ARRECRECEITA", "05"),
              std::vector<std::string>{"11125001|005|" + arrecadar + "|621100000|0.00|C|10.00|0.00|10.00|C"});
    EXPECT_EQ(linhas("ADP_CCR_PREVRECORC", "05"),
              (std::vector<std::string>{"11125001|005|" + previsao + "|3|521110900|0.00|D|0.00|100.00|100.00|D",
                                        "11125001|005|" + previsao + "|4|521110900|0.00|D|0.00|40.00|40.00|D"}))
        << "two forecast months are two rows";
    // The leading blank belongs to the optional attribute, so that leaving the code out does not
    // leave a double blank in the expected item.
    const std::string codigo = previsao.empty() ? "" : " CodigoAplicacao=" + previsao;
    EXPECT_EQ(itensDoDocumento("PrevisaoReceitaOrcamentaria"),
              (std::vector<std::string>{"Entidade=6291 ClassificacaoEconomicaReceita=11125001 FonteRecursos=005" +
                                            codigo + " Mes=3 ContaContabil=521110900 " +
                                            movimentoContabil("0.00", "D", "0.00", "100.00", "100.00", "D"),
                                        "Entidade=6291 ClassificacaoEconomicaReceita=11125001 FonteRecursos=005" +
                                            codigo + " Mes=4 ContaContabil=521110900 " +
                                            movimentoContabil("0.00", "D", "0.00", "40.00", "40.00", "D")}));
    EXPECT_EQ(tela.memo(), std::vector<std::string>{});
}

// The first two cases mirror each other, so a type that read the other type's switch would fail in
// both. The third would not notice such a mix-up, but shows that the switches do not exclude one
// another.
INSTANTIATE_TEST_SUITE_P(Casos, ChavesDasReceitasTest,
                         testing::Values(CasoChaves{"SoDaArrecadacao", "S", "N", "2200001", ""},
                                         CasoChaves{"SoDaPrevisao", "N", "S", "", "2200001"},
                                         CasoChaves{"DasDuas", "S", "S", "2200001", "2200001"}),
                         [](const auto& info) { return std::string(info.param.nome); });

// A forecast entry without month is stored with an empty month field and emitted without the Mes
// attribute. Turning the null into 0 would put a month into the document that nobody informed.
TEST_F(ReceitaTest, MesDaPrevisaoNuloNaoViraMesZeroNoDocumento)
{
    const std::string controle = posta({.data = Date(2022, 5, 2),
                                        .balco = Previsao,
                                        .debito = "100.00",
                                        .detalhes = receita("11125001", "005", "220", "0001")});
    // This entry has its month but an unregistered revenue code. It shows that the two faults are
    // reported separately and that neither keeps its row or item from being produced.
    posta({.data = Date(2022, 5, 3),
           .balco = Previsao,
           .debito = "1.00",
           .detalhes = receita("17189900", "005", "220", "0001", "05")});
    executaMes(5);
    // The order of the lines follows the steps of the run: first the block on the entry's empty
    // field, then the errors of the type's checks, and last the notice given when the item is
    // generated without its month.
    EXPECT_EQ(
        tela.memo(),
        (std::vector<std::string>{
            Iguais, "ERRO TAG: (6)PREVISAORECEITAORCAMENTARIA ", "", "",
            "TIPO DE LANÇAMENTO: LANÇAMENTO DE ROTINA MENSAL -- EVENTO: 1.02.01 -- GRUPO: 1 -- CONTROLE: " + controle,
            "HISTÓRICO: LANÇAMENTO DE TESTE", Hifens, "**Campo Mês da Previsão de Receita (MES) não pode ser vazio",
            Iguais, "(6)PREVISAORECEITAORCAMENTARIA - ERRO: CAMPO \"MES\" DO DIÁRIO RAZÃO NÃO PODE SER VAZIO",
            "(6)PREVISAORECEITAORCAMENTARIA - ERRO: FICHA DA RECEITA- CODIGO DE RECEITA 17189900 INVÁLIDO PARA AUDESP",
            "PREVISÃORECEITAORÇAMENTÁRIA(6): MÊS DA PREVISÃO NÃO INFORMADO PARA A RECEITA >= CLASSIFICAÇÃO: "
            "11125001, FONTE DE RECURSO: 005, CONTA CONTABIL: 521110900, ENTIDADE KOVA: 1: ITEM GERADO SEM O MÊS!"}));
    EXPECT_EQ(linhas("ADP_CCR_PREVRECORC", "05"),
              (std::vector<std::string>{"11125001|005|||521110900|0.00|D|0.00|100.00|100.00|D",
                                        "17189900|005||5|521110900|0.00|D|0.00|1.00|1.00|D"}));
    EXPECT_EQ(
        itensDoDocumento("PrevisaoReceitaOrcamentaria"),
        (std::vector<std::string>{
            "Entidade=6291 ClassificacaoEconomicaReceita=11125001 FonteRecursos=005 ContaContabil=521110900 " +
                movimentoContabil("0.00", "D", "0.00", "100.00", "100.00", "D"),
            "Entidade=6291 ClassificacaoEconomicaReceita=17189900 FonteRecursos=005 Mes=5 ContaContabil=521110900 " +
                movimentoContabil("0.00", "D", "0.00", "1.00", "1.00", "D")}));
    EXPECT_EQ(linhaDaLista("(6)PrevisãoReceitaOrçamentária"), "(6)PrevisãoReceitaOrçamentária 0");
}

// Provokes the balance warnings in both types: a final balance on the wrong side, and an opening
// balance that the month before does not have.
TEST_F(ReceitaTest, LinhasDeConsistenciaComEsemCodigoDeAplicacao)
{
    chaves("S", "N");
    // A debit on the credit account gives a final balance of 8.00 D, which is the inverted case
    // for type 5.
    posta({.data = Date(2022, 5, 2),
           .balco = Arrecadar,
           .debito = "8.00",
           .detalhes = receita("11125001", "005", "220", "0001")});
    // April is never run in this test, so this 3.00 becomes an opening balance with no stored row
    // behind it. The May credit of 1.00 on the same key leaves 4.00 C, which is on the normal side
    // and adds no inversion warning.
    posta({.data = Date(2022, 4, 2),
           .balco = Arrecadar,
           .credito = "3.00",
           .detalhes = receita("11125001", "110", "220", "0001")});
    posta({.data = Date(2022, 5, 2),
           .balco = Arrecadar,
           .credito = "1.00",
           .detalhes = receita("11125001", "110", "220", "0001")});
    // A credit on the debit account is the inverted case for type 6. Its link is filled in as
    // well, so the missing code in the message below is due to the switch and not to missing data.
    posta({.data = Date(2022, 5, 2),
           .balco = Previsao,
           .credito = "6.00",
           .detalhes = receita("11125001", "005", "220", "0001", "07")});
    executaMes(5);
    EXPECT_EQ(
        tela.memo(),
        (std::vector<std::string>{
            "RECEITAARRECADAR(5): RECEITA >=  CLASSIFICAÇÃO: 11125001, FONTE DE RECURSO: 005, CODIGO DE APLICAÇÃO: "
            "2200001, CONTA CONTABIL: 621100000, ENTIDADE KOVA: 1 COM SALDO FINAL DE 8.00 INVERTIDO EM RELAÇÃO A SUA "
            "NATUREZA!",
            "RECEITAARRECADAR(5): RECEITA >=  CLASSIFICAÇÃO: 11125001, FONTE DE RECURSO: 110, CODIGO DE APLICAÇÃO: "
            "2200001, CONTA CONTABIL: 621100000, ENTIDADE KOVA: 1 COM SALDO DE 3.00 E NÃO ENCONTRANDO NO XML ANTERIOR!",
            std::string(101, '*'), "", "",
            "PREVISÃORECEITAORÇAMENTÁRIA(6): RECEITA >= CLASSIFICAÇÃO: 11125001, FONTE DE RECURSO: 005, CONTA "
            "CONTABIL: 521110900, ENTIDADE KOVA: 1 COM SALDO FINAL DE 6.00 INVERTIDO EM RELAÇÃO A SUA NATUREZA!",
            std::string(101, '*'), "", ""}))
        << "the application code is named only under the type's own switch";
}

}  // namespace
}  // namespace audesp::teste
