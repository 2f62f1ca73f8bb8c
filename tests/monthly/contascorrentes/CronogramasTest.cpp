/*
 * Tests two schedules of transfers between bodies, type 33 (financial) and type 34 (pension), from
 * the diary posting to the stored row, the memo and the document item. Each fixture registers its
 * account with debit nature and has a builder that returns a complete posting; a test changes or
 * erases details of it, posts it with lanca() and then calls gera(). The tests centre on which
 * details separate one row from another, and on what is stored and emitted when a detail is
 * missing or unusable. Amounts posted in April form the opening balance of May, and since April is
 * not generated they are reported as not found where the memo is checked.
 */
#include "DetalhesContaCorrenteTeste.h"

#include <algorithm>
#include <optional>
#include <ostream>

namespace audesp::teste {
namespace {

// Works on its own copy and puts the lines in byte order, so a comparison does not depend on the
// order of rows or items. Digits sort before "<", so a row with a code comes ahead of the same row
// with <nulo>.
std::vector<std::string> ordenadas(std::vector<std::string> linhas)
{
    std::sort(linhas.begin(), linhas.end());
    return linhas;
}

// --- type 33, the schedule of financial transfers ---

const char* const TabelaFinanceira = "ADP_CCR_CROTRANFIN";
// The order of these names is the order of the fields between bars in the expected rows, so a
// change here has to be made in every expectation too.
const char* const ColunasFinanceiras = "ORGAOCONCESSOR;ORGAORECEBEDOR;FONTERECURSOS;CODIGOAPLICACAO;MESCROTRANFIN;"
                                       "CONTACONTABIL;SALDOINICIAL;NATINICIAL;MOVIMENTOCREDITO;MOVIMENTODEBITO;"
                                       "SALDOFINAL;NATFINAL";

class CronogramaFinanceiroTest : public DetalhesContaCorrenteTeste {
protected:
    void SetUp() override
    {
        DetalhesContaCorrenteTeste::SetUp();
        parte(7);
        conta("733110100", "D", "(33)");
    }

    // The transfer from body 6291 to 6292 of source 001 scheduled for `mes`, with the link given.
    Movimento transferencia(const Date& data, const char* debito, const char* mesRef,
                            std::optional<std::string> grupo = std::string("001"),
                            std::optional<std::string> desdobro = std::string("0000"))
    {
        // The link is added afterwards so that std::nullopt leaves its keys out of the posting
        // altogether. The date and the schedule month are independent: a posting of April may be
        // scheduled for May.
        Movimento m{.data = data,
                    .balco = "733110100",
                    .debito = debito,
                    .detalhes = {{"ORGAOCONCESSOR", std::int64_t{6291}},
                                 {"ORGAORECEBEDOR", std::int64_t{6292}},
                                 {"FONGRUPO", std::string("001")},
                                 {"MES", std::string(mesRef)}}};
        if (grupo) m.detalhes["VINGRUPO"] = *grupo;
        // The diary column is VINCODIGO_DET, although the memo's line calls the field VINCODIGO.
        if (desdobro) m.detalhes["VINCODIGO_DET"] = *desdobro;
        return m;
    }
};

TEST_F(CronogramaFinanceiroTest, GravaEEmiteCadaMesProgramadoSemConferirOsVinculosNulos)
{
    regras->gruposInvalidos = {"000", "999"};  // a check of those codes would write its line
    // Opening balance of the row without a link: 70.00 from April + 100.00 from May closes at
    // 170.00.
    lanca(transferencia(Date(2022, 4, 20), "70.00", "05", std::nullopt, std::nullopt));
    lanca(transferencia(Date(2022, 5, 20), "100.00", "05", std::nullopt, std::nullopt));
    // Code 999.999 is stored as null, like a missing link, but stays a group apart: its 50.00 is
    // not added to the 170.00 row, so two rows show equal details.
    lanca(transferencia(Date(2022, 5, 21), "50.00", "05", std::string("999"), std::string("999")));
    // The default link 001.0000 is stored as 1100000. This row and the next differ just in the
    // schedule month, which is enough to separate them.
    lanca(transferencia(Date(2022, 5, 22), "30.00", "06"));
    lanca(transferencia(Date(2022, 5, 23), "20.00", "07"));
    gera();

    EXPECT_EQ(ordenadas(gravadas(TabelaFinanceira, ColunasFinanceiras)),
              (std::vector<std::string>{"6291|6292|01|1100000|6|733110100|0.00|D|0.00|30.00|30.00|D",
                                        "6291|6292|01|1100000|7|733110100|0.00|D|0.00|20.00|20.00|D",
                                        "6291|6292|01|<nulo>|5|733110100|0.00|D|0.00|50.00|50.00|D",
                                        "6291|6292|01|<nulo>|5|733110100|70.00|D|0.00|100.00|170.00|D"}))
        << "a missing link is grouped as 000.000; 999.999 is no link either";
    // One line in all: the 70.00 is the one amount brought into May, and neither 000 nor 999 was
    // checked although both are declared invalid. The code is left blank in the text when there is
    // no link.
    EXPECT_EQ(tela.memo(),
              std::vector<std::string>{
                  "CRONOGRAMATRANSFERENCIASFINANCEIRAS(33): CRONOGRAMA TRANSF. FINANC. >= ORGÃO CONCESSOR: "
                  "6291, ORGÃO RECEBEDOR: 6292, CÓDIGO DE APLICAÇÃO: , FONTE DE RECURSO: 01, MÊS REF.: 5, "
                  "CONTA CONTABIL: 733110100, ENTIDADE KOVA: 1 COM SALDO DE 70.00 E NÃO ENCONTRANDO NO XML "
                  "ANTERIOR!"});
    const auto itens = ordenadas(itensDoDocumento("CronogramaTransferenciasFinanceiras"));
    // The indexes below rely on there being four items, so the test stops if the count differs.
    ASSERT_EQ(itens.size(), 4u);
    EXPECT_EQ(itens[0], "CronogramaTransferenciasFinanceiras[Entidade=6291 OrgaoConcessor=6291 OrgaoRecebedor=6292 "
                        "FonteRecursos=01 CodigoAplicacao=1100000 Mes=6 ContaContabil=733110100 "
                        "MovimentoContabil[SaldoInicial=0.00 NatInicial=D MovimentoCredito=0.00 MovimentoDebito=30.00 "
                        "SaldoFinal=30.00 NatFinal=D]]");
    // Index 2 follows from the sorting: the items with CodigoAplicacao come before those that go
    // straight on to Mes, and of the latter an opening balance of 0.00 comes before 70.00.
    EXPECT_EQ(itens[2],
              "CronogramaTransferenciasFinanceiras[Entidade=6291 OrgaoConcessor=6291 OrgaoRecebedor=6292 "
              "FonteRecursos=01 Mes=5 ContaContabil=733110100 MovimentoContabil[SaldoInicial=0.00 NatInicial=D "
              "MovimentoCredito=0.00 MovimentoDebito=50.00 SaldoFinal=50.00 NatFinal=D]]")
        << "no CodigoAplicacao without a link";
}

// The link is not required: its lines come only with a posting listed for another column.
TEST_F(CronogramaFinanceiroTest, SemOrgaosNemMesProgramado)
{
    const std::string p = "(33)CRONOGRAMATRANSFERENCIAFINANCEIRAS - ERRO: ";
    Movimento vazio = transferencia(Date(2022, 5, 20), "15.00", "05", std::nullopt, std::nullopt);
    // Erasing the keys leaves the posting with no value at all for both bodies and the month,
    // which makes it the one to be listed.
    vazio.detalhes.erase("ORGAOCONCESSOR");
    vazio.detalhes.erase("ORGAORECEBEDOR");
    vazio.detalhes.erase("MES");
    lanca(vazio);
    // Lacks nothing but the link, so it must not appear in the memo; the block below names the
    // first control alone.
    lanca(transferencia(Date(2022, 5, 21), "1.00", "05", std::nullopt, std::nullopt));
    gera();
    // The two lines about the link do appear here, because the posting was already listed for its
    // bodies and month. The errors after the block cover the three required fields and leave the
    // link out.
    EXPECT_EQ(tela.memo(),
              (std::vector<std::string>{
                  std::string(97, '='), "ERRO TAG: (33)CRONOGRAMATRANSFERENCIASFINANCEIRAS", "", "",
                  "TIPO DE LANÇAMENTO: LANÇAMENTO DE ROTINA MENSAL -- EVENTO: 1.01.01 -- GRUPO: 1 -- CONTROLE: " +
                      controles().at(0),
                  "HISTÓRICO: LANÇAMENTO DE TESTE", std::string(97, '-'),
                  "**Campo Orgão Concessor (ORGAOCONCESSOR) não pode ser vazio",
                  "**Campo Orgão Recebedor (ORGAORECEBEDOR) não pode ser vazio",
                  "**Campo Grupo do Código de Aplicação (VINGRUPO) não pode ser vazio",
                  "**Campo Desdobro do Código de Aplicação (VINCODIGO) não pode ser vazio",
                  "**Campo Mês de Referência (MES) não pode ser vazio", std::string(97, '='),
                  p + "CAMPO \"ORGAOCONCESSOR\" DO DIÁRIO RAZÃO NÃO PODE SER VAZIO!!!",
                  p + "CAMPO \"ORGAORECEBEDOR\" DO DIÁRIO RAZÃO NÃO PODE SER VAZIO!!!",
                  p + "CAMPO \"MES\" DO DIÁRIO RAZÃO NÃO PODE SER VAZIO"}));
    // The incomplete posting is stored with nulls instead of being dropped.
    EXPECT_EQ(ordenadas(gravadas(TabelaFinanceira, "ORGAOCONCESSOR;ORGAORECEBEDOR;MESCROTRANFIN")),
              (std::vector<std::string>{"6291|6292|5", "<nulo>|<nulo>|<nulo>"}));
    const auto itens = ordenadas(itensDoDocumento("CronogramaTransferenciasFinanceiras"));
    ASSERT_EQ(itens.size(), 2u);
    // Nulls in the table go out as 0 in the document, which also sorts this item first. The text
    // is cut before ContaContabil so that the amounts play no part.
    EXPECT_EQ(
        itens[0].substr(0, itens[0].find(" ContaContabil")),
        "CronogramaTransferenciasFinanceiras[Entidade=6291 OrgaoConcessor=0 OrgaoRecebedor=0 FonteRecursos=01 Mes=0");
}

TEST_F(CronogramaFinanceiroTest, DetalhamentoNaoZeradoDeContaZeradaNoEncerramento)
{
    lanca({.ie = 34, .data = Date(2022, 12, 31), .balco = "111110100", .debito = "1.00"});
    // This debit and the credit below cancel out in the account, 40.00 - 40.00 = 0, but they
    // belong to different schedule months, so each detail keeps a balance.
    lanca(transferencia(Date(2022, 6, 1), "40.00", "06", std::nullopt, std::nullopt));
    // The builder fills in a debit, so it is given as 0 and the credit is set afterwards.
    Movimento outro = transferencia(Date(2022, 6, 2), "0", "07", std::nullopt, std::nullopt);
    outro.credito = "40.00";
    lanca(outro);
    mes(13);
    gera();
    // Balances are shown as debit minus credit: 40 for month 06 and -40 for month 07. The absent
    // link is printed as 000.000.
    EXPECT_EQ(
        ordenadas(linhasDoMemo("CONTA CORRENTE: ")),
        (std::vector<std::string>{"CONTA CORRENTE: UG: 1; CONTA CONTÁBIL: 733110100; ORGÃO CONCESSOR: 6291; ORGÃO "
                                  "RECEBEDOR: 6292; MÊS: 06; FONTE: 001; VINCULO: 000.000 == SALDO: 40",
                                  "CONTA CORRENTE: UG: 1; CONTA CONTÁBIL: 733110100; ORGÃO CONCESSOR: 6291; ORGÃO "
                                  "RECEBEDOR: 6292; MÊS: 07; FONTE: 001; VINCULO: 000.000 == SALDO: -40"}));
    EXPECT_EQ(linhasDoMemo("ERRO TAG: "),
              std::vector<std::string>{"ERRO TAG: (33)CRONOGRAMATRANSFERENCIASFINANCEIRAS "});
}

// --- type 34, the schedule of pension transfers ---

const char* const TabelaPrevidenciaria = "ADP_CCR_CROTRANPREV";
const char* const ColunasPrevidenciarias =
    "ORGAOCONCESSOR;ORGAORECEBEDOR;FONTERECURSOS;CODIGOAPLICACAO;MESCROTRANPREV;CODIGOCONTRIBUICAO;"
    "EXERCICIOCOMPETENCIA;CONTACONTABIL;SALDOINICIAL;NATINICIAL;MOVIMENTOCREDITO;MOVIMENTODEBITO;SALDOFINAL;NATFINAL";

class CronogramaPrevidenciarioTest : public DetalhesContaCorrenteTeste {
protected:
    void SetUp() override
    {
        DetalhesContaCorrenteTeste::SetUp();
        parte(7);
        conta("734110100", "D", "(34)");
    }

    void detalhaPorVinculo(bool sim)
    {
        // Changes every row of CADCLI and has to come before gera(). Tests that do not call it get
        // the form without the link, as their <nulo> codes show.
        conexao().execute("UPDATE CADCLI SET VINC_AUDESP = :V", db::Params{{"V", std::string(sim ? "S" : "N")}});
        dm().QrCliente.close();  // read afresh by the run
    }

    // The pension transfer from body 6291 to the fund 6293 of source 001 for May, with the document's year.
    Movimento repasse(const Date& data, const char* debito, std::optional<std::string> anoDoc = std::string("2022"))
    {
        Movimento m{.data = data,
                    .balco = "734110100",
                    .debito = debito,
                    .detalhes = {{"ORGAOCONCESSOR", std::int64_t{6291}},
                                 {"ORGAORECEBEDOR", std::int64_t{6293}},
                                 {"FONGRUPO", std::string("001")},
                                 {"MES", std::string("05")},
                                 {"VINGRUPO", std::string("001")},
                                 {"VINCODIGO_DET", std::string("0000")}}};
        // Without a value the key is left out, so the posting has no document year.
        if (anoDoc) m.detalhes["ANO_DOC"] = *anoDoc;
        return m;
    }
};

TEST_F(CronogramaPrevidenciarioTest, ComVinculoContribuicaoECompetenciaDoExercicio)
{
    detalhaPorVinculo(true);
    lanca(repasse(Date(2022, 4, 10), "300.00"));
    // Same details as the April posting, so both share a row: 300.00 opening + 100.00 debit =
    // 400.00.
    lanca(repasse(Date(2022, 5, 10), "100.00"));
    // Differs from the first two in its year, its contribution code and its missing link, so it
    // forms the second row.
    Movimento anterior = repasse(Date(2022, 5, 11), "40.00", std::string("2021"));
    anterior.detalhes["CODCONTRIBUICAO"] = std::string("12");
    anterior.detalhes.erase("VINGRUPO");
    anterior.detalhes.erase("VINCODIGO_DET");
    lanca(anterior);
    gera();

    // Competence 00 stands for a document of the exercise itself, here 2022, and 01 for the
    // document of 2021.
    EXPECT_EQ(ordenadas(gravadas(TabelaPrevidenciaria, ColunasPrevidenciarias)),
              (std::vector<std::string>{"6291|6293|01|1100000|5|04|00|734110100|300.00|D|0.00|100.00|400.00|D",
                                        "6291|6293|01|<nulo>|5|12|01|734110100|0.00|D|0.00|40.00|40.00|D"}))
        << "no contribution code is 04; another year's document is of competence 01";
    EXPECT_EQ(tela.memo(),
              std::vector<std::string>{
                  "CRONOGRAMATRANSFERENCIASPREVIDENCIARIAS(34): CRONOGRAMA TRANSF. PREV. >= ORGÃO CONCESSOR: "
                  "6291, ORGÃO RECEBEDOR: 6293, CÓDIGO DE APLICAÇÃO: 1100000, FONTE DE RECURSO: 01, MÊS REF.: "
                  "5, EXERCICIO COMPETENCIA : 00, CONTA CONTABIL: 734110100, ENTIDADE KOVA: 1 COM SALDO DE "
                  "300.00 E NÃO ENCONTRANDO NO XML ANTERIOR!"});
    // The contribution code goes out as a number, so the stored 04 becomes 4, while the competence
    // stays text and keeps its 00.
    EXPECT_EQ(ordenadas(itensDoDocumento("CronogramaTransferenciasPrevidenciarias")),
              (std::vector<std::string>{
                  "CronogramaTransferenciasPrevidenciarias[Entidade=6291 OrgaoConcessor=6291 OrgaoRecebedor=6293 "
                  "FonteRecursos=01 CodigoAplicacao=1100000 CodigoContribuicao=4 ExercicioCompetencia=00 Mes=5 "
                  "ContaContabil=734110100 MovimentoContabil[SaldoInicial=300.00 NatInicial=D MovimentoCredito=0.00 "
                  "MovimentoDebito=100.00 SaldoFinal=400.00 NatFinal=D]]",
                  "CronogramaTransferenciasPrevidenciarias[Entidade=6291 OrgaoConcessor=6291 OrgaoRecebedor=6293 "
                  "FonteRecursos=01 CodigoContribuicao=12 ExercicioCompetencia=01 Mes=5 ContaContabil=734110100 "
                  "MovimentoContabil[SaldoInicial=0.00 NatInicial=D MovimentoCredito=0.00 MovimentoDebito=40.00 "
                  "SaldoFinal=40.00 NatFinal=D]]"}));
}

TEST_F(CronogramaPrevidenciarioTest, SemVinculoOsGruposIgnoramOVinculo)
{
    detalhaPorVinculo(false);
    lanca(repasse(Date(2022, 4, 10), "300.00"));
    // The link 110.0005 differs from the 001.0000 of April. With the switch off this must not
    // split the row, so 300.00 and 100.00 still meet in one closing balance of 400.00.
    Movimento outroVinculo = repasse(Date(2022, 5, 10), "100.00");
    outroVinculo.detalhes["VINGRUPO"] = std::string("110");
    outroVinculo.detalhes["VINCODIGO_DET"] = std::string("0005");
    lanca(outroVinculo);
    gera();
    // The code is stored as null although both postings have a link.
    EXPECT_EQ(gravadas(TabelaPrevidenciaria, ColunasPrevidenciarias),
              std::vector<std::string>{"6291|6293|01|<nulo>|5|04|00|734110100|300.00|D|0.00|100.00|400.00|D"});
    EXPECT_EQ(tela.memo(),
              std::vector<std::string>{
                  "CRONOGRAMATRANSFERENCIASPREVIDENCIARIAS(34): CRONOGRAMA TRANSF. PREV. >= ORGÃO CONCESSOR: "
                  "6291, ORGÃO RECEBEDOR: 6293, FONTE DE RECURSO: 01, MÊS REF.: 5, EXERCICIO COMPETENCIA : "
                  "00, CONTA CONTABIL: 734110100, ENTIDADE KOVA: 1 COM SALDO DE 300.00 E NÃO ENCONTRANDO NO "
                  "XML ANTERIOR!"});
    const auto itens = itensDoDocumento("CronogramaTransferenciasPrevidenciarias");
    ASSERT_EQ(itens.size(), 1u);
    // The element must be absent and not just empty, so the search is for its name.
    EXPECT_EQ(itens[0].find("CodigoAplicacao"), std::string::npos) << itens[0];
}

// A form of the client's switch and the field lines that the check must list under it. The friend
// PrintTo gives failures a readable parameter.
struct Variante {
    bool vinculo;
    std::vector<std::string> linhas;
    friend void PrintTo(const Variante& v, std::ostream* saida) { *saida << (v.vinculo ? "com" : "sem") << " vínculo"; }
};

class VerificacaoPrevidenciariaTest : public CronogramaPrevidenciarioTest,
                                      public ::testing::WithParamInterface<Variante> {};

TEST_P(VerificacaoPrevidenciariaTest, LancamentoSemAnoDoDocumentoNemVinculo)
{
    detalhaPorVinculo(GetParam().vinculo);
    // The missing year is what gets the posting listed; the missing link adds its two lines with
    // the switch on and none with it off.
    Movimento m = repasse(Date(2022, 5, 10), "10.00", std::nullopt);
    m.detalhes.erase("VINGRUPO");
    m.detalhes.erase("VINCODIGO_DET");
    lanca(m);
    gera();
    const auto& memo = tela.memo();
    // Guards memo[1] and the iterator begin() + 7 below, which would be out of range on a shorter
    // memo.
    ASSERT_GT(memo.size(), 7u) << tela.textoMemo();
    EXPECT_EQ(memo[1], "ERRO TAG: (34)CRONOGRAMATRANSFERENCIAPREVIDENCIARIA");
    std::vector<std::string> esperado = GetParam().linhas;
    esperado.push_back(std::string(97, '='));
    // The first seven lines are the block's heading; the field lines start at index 7. Comparing
    // up to the end also proves that no error line follows the closing rule.
    EXPECT_EQ(std::vector<std::string>(memo.begin() + 7, memo.end()), esperado);
    // A missing year is taken as the current exercise and so gives 00, the same as 2022.
    EXPECT_EQ(gravadas(TabelaPrevidenciaria, "EXERCICIOCOMPETENCIA"), std::vector<std::string>{"00"})
        << "a document without year is of this exercise";
}

INSTANTIATE_TEST_SUITE_P(
    Variantes, VerificacaoPrevidenciariaTest,
    ::testing::Values(Variante{true,
                               {"**Campo Grupo do Código de Aplicação (VINGRUPO) não pode ser vazio",
                                "**Campo Desdobro do Código de Aplicação (VINCODIGO) não pode ser vazio",
                                "**Campo Ano de Referência (ANO_DOC) não pode ser vazio"}},
                      Variante{false, {"**Campo Ano de Referência (ANO_DOC) não pode ser vazio"}}),
    [](const auto& info) { return std::string(info.param.vinculo ? "ComVinculo" : "SemVinculo"); });

// The rows used to be grouped by the document's year as well, though only its competence is stored:
// two years of one competence gave two rows of equal detail, and the second lost its opening balance.
TEST_F(CronogramaPrevidenciarioTest, DoisAnosDeDocumentoNaMesmaCompetenciaViravamDuasLinhas)
{
    // 2020 and 2021 both fall under competence 01, so the four postings must make one row: 100.00
    // + 60.00 = 160.00 opening, 10.00 + 5.00 = 15.00 debit, 175.00 closing.
    lanca(repasse(Date(2022, 4, 10), "100.00", std::string("2020")));
    lanca(repasse(Date(2022, 4, 11), "60.00", std::string("2021")));
    lanca(repasse(Date(2022, 5, 10), "10.00", std::string("2021")));
    lanca(repasse(Date(2022, 5, 11), "5.00", std::string("2020")));
    gera();
    EXPECT_EQ(gravadas(TabelaPrevidenciaria, ColunasPrevidenciarias),
              std::vector<std::string>{"6291|6293|01|<nulo>|5|04|01|734110100|160.00|D|0.00|15.00|175.00|D"});
    EXPECT_EQ(itensDoDocumento("CronogramaTransferenciasPrevidenciarias").size(), 1u);
}

// Regression: the exercise was taken by a cross join with CADCLI, which holds a row per database: a
// second database's client row doubled every amount and added a row of the other competence.
TEST_F(CronogramaPrevidenciarioTest, ClienteDeOutroBancoDobravaOsValores)
{
    // The second client has exercise 2021, against which a document of 2022 would be of competence
    // 01. If this row were read as well, the result would show it as a second row or a doubled
    // amount.
    conexao().execute("INSERT INTO CADCLI (CODIGO, MEXER, EST, DB) VALUES (2, '2021', 'SP', 2)");
    lanca(repasse(Date(2022, 5, 10), "10.00"));
    gera();
    // One row, with the 10.00 posted and competence 00, taken from the client with exercise 2022.
    EXPECT_EQ(gravadas(TabelaPrevidenciaria, ColunasPrevidenciarias),
              std::vector<std::string>{"6291|6293|01|<nulo>|5|04|00|734110100|0.00|D|0.00|10.00|10.00|D"});
}

// A contribution code that is no number is reported and left out; it used to stop the whole
// document when its item was written.
TEST_F(CronogramaPrevidenciarioTest, CodigoDeContribuicaoQueNaoEhNumeroNaoInterrompeODocumento)
{
    Movimento m = repasse(Date(2022, 5, 10), "10.00");
    // Present but not numeric. This differs from a missing code, which is stored as 04 without a
    // message.
    m.detalhes["CODCONTRIBUICAO"] = std::string("AB");
    lanca(m);
    gera();
    EXPECT_EQ(tela.memo(), std::vector<std::string>{"(34)CRONOGRAMATRANSFPREV  - ERRO: CAMPO \"CODCONTRIBUICAO\" DO "
                                                    "DIÁRIO COM VALOR INVÁLIDO (AB)"});
    // The invalid code is stored as null and does not fall back to 04, so the two cases remain
    // distinct in the table.
    EXPECT_EQ(gravadas(TabelaPrevidenciaria, "CODIGOCONTRIBUICAO"), std::vector<std::string>{"<nulo>"});
    const auto itens = itensDoDocumento("CronogramaTransferenciasPrevidenciarias");
    ASSERT_EQ(itens.size(), 1u);
    // The null goes out as 0. The blank at the end of the searched text keeps a longer value that
    // begins with 0 from matching.
    EXPECT_NE(itens[0].find("CodigoContribuicao=0 "), std::string::npos) << itens[0];
}

TEST_F(CronogramaPrevidenciarioTest, NenhumaVerificacaoDeDetalhamentoNoEncerramento)
{
    lanca({.ie = 34, .data = Date(2022, 12, 31), .balco = "111110100", .debito = "1.00"});
    lanca(repasse(Date(2022, 6, 1), "40.00"));
    // The other year puts this credit under competence 01 and the debit under 00. The account nets
    // to zero while its details hold 40.00 and -40.00, the situation that type 33 reports at the
    // closing.
    Movimento outro = repasse(Date(2022, 6, 2), "0", std::string("2021"));
    outro.credito = "40.00";
    lanca(outro);
    for (int numero : {13, 14}) {
        // Cleared in each round, so that the result for 14 is not judged by lines left from 13.
        tela.limpaMemo();
        mes(numero);
        gera();
        // Looks just for the heading of a check block, so other memo lines do not fail the test;
        // the whole memo is printed if one is found.
        EXPECT_TRUE(linhasDoMemo("ERRO TAG: ").empty()) << tela.textoMemo();
    }
}

}  // namespace
}  // namespace audesp::teste
