/*
 * Exercises type (35), revenue advances on account 212510100, by posting diary movements, running
 * the month and comparing what comes out. The fixture prepares part 7 and the account, and its
 * helper builds a posting that tests alter before handing it to lanca. After gera, the
 * expectations read the rows stored in ADP_CCR_ANTECRECEITA, the lines in the screen's memo and
 * the elements of the generated document. Postings have to be in place before gera, and the
 * month-to-month test also relies on April's stored rows when it runs May.
 */
#include "DetalhesContaCorrenteTeste.h"

#include <algorithm>

namespace audesp::teste {
namespace {

const char* const Tabela = "ADP_CCR_ANTECRECEITA";
// The expected rows list their values in this order, separated by "|", so moving or adding a
// column here means rewriting each row compared through it.
const char* const Colunas =
    "NUMEROCONTRATO;ANOCONTRATO;DATA;TIPOCREDOR;NUMEROCREDOR;FONTERECURSOS;CODIGOAPLICACAO;"
    "CONTACONTABIL;SALDOINICIAL;NATINICIAL;MOVIMENTOCREDITO;MOVIMENTODEBITO;SALDOFINAL;NATFINAL";
// Start of most error lines of this type. The line about an empty VINGRUPO or VINCODIGO begins
// with "(35)ANTECRECEITAORC" instead, so that expectation spells it out in full.
const std::string Prefixo = "(35)ANTECRECEITAOR - ERRO: ";

// Sorts its own copy, so the comparisons don't depend on the order in which rows or elements come
// back. The text order decides the expected order: contract 4/2022 dated 2022-03-15 comes before
// the same contract dated 2022-05-16.
std::vector<std::string> ordenadas(std::vector<std::string> linhas)
{
    std::sort(linhas.begin(), linhas.end());
    return linhas;
}

class AntecipacaoReceitaTest : public DetalhesContaCorrenteTeste {
protected:
    void SetUp() override
    {
        // The base fixture is set up first; the part and the account are then chosen on top of it.
        DetalhesContaCorrenteTeste::SetUp();
        parte(7);
        conta("212510100", "C", "(35)");
    }

    // The advance of 15 March on contract 4/2022 with the bank 60701190000104 (kind 1), source 001,
    // link 110.0000.
    Movimento antecipacao(const Date& data, const char* credito, const char* debito = "0")
    {
        // Only the posting date and the amounts vary. DATA_XML stays at 15 March whatever data is,
        // so a debit posted in May still belongs to the advance credited in March.
        return {.data = data,
                .balco = "212510100",
                .debito = debito,
                .credito = credito,
                .detalhes = {{"NUMCONTRATO", std::string("4")},
                             {"ANO_CONTRATO", std::string("2022")},
                             {"FORN_TIPO", std::string("1")},
                             {"FORN_IDENT", std::string("60701190000104")},
                             {"DATA_XML", Date(2022, 3, 15)},
                             {"FONGRUPO", std::string("001")},
                             {"VINGRUPO", std::string("110")},
                             {"VINCODIGO_DET", std::string("0000")}}};
    }
};

TEST_F(AntecipacaoReceitaTest, GravaEEmiteCadaAntecipacaoPorContratoCredorEData)
{
    lanca(antecipacao(Date(2022, 3, 15), "5000.00"));
    // The May debit meets the March credit under one key: opening balance 5000.00 C, debit
    // 1000.00, final balance 4000.00 C.
    lanca(antecipacao(Date(2022, 5, 15), "0", "1000.00"));
    Movimento outroCredor = antecipacao(Date(2022, 5, 16), "200.00");
    // Same contract 4/2022, but another creditor and another date, which must give a row of its
    // own rather than add to the first. It has no earlier postings, so it opens at 0.00 and ends
    // at 200.00 C.
    outroCredor.detalhes["FORN_TIPO"] = std::string("99");
    outroCredor.detalhes["FORN_IDENT"] = std::string("ABC");
    outroCredor.detalhes["DATA_XML"] = Date(2022, 5, 16);
    lanca(outroCredor);
    gera();

    // The stored codes are not the posted ones: creditor kind 1 becomes 01, source 001 becomes 01,
    // and group 110 with 0000 becomes 1100000. DATA comes from DATA_XML, not from the posting
    // date.
    EXPECT_EQ(ordenadas(gravadas(Tabela, Colunas)),
              (std::vector<std::string>{
                  "4|2022|2022-03-15|01|60701190000104|01|1100000|212510100|5000.00|C|0.00|1000.00|4000.00|C",
                  "4|2022|2022-05-16|99|ABC|01|1100000|212510100|0.00|C|200.00|0.00|200.00|C"}));
    // April was never run, so the opening 5000.00 has no stored row to be compared with and is
    // reported. The second advance opens at zero and brings no line.
    EXPECT_EQ(tela.memo(),
              std::vector<std::string>{
                  "ANTECIPACAORECEITAORCAMENTARIA(35): ANTECIPAÇÃO RECEITA >= CONTRATO: 4/2022, FONTE DE "
                  "RECURSO: 01, CÓDIGO DE APLICAÇÃO: 1100000, DATA: 2022-03-15, TIPO CREDOR: 01, NUMERO "
                  "CREDOR: 60701190000104, CONTA CONTABIL: 212510100, ENTIDADE KOVA: 1 COM SALDO DE 5000.00 E "
                  "NÃO ENCONTRANDO NO XML ANTERIOR!"});
    // The creditor's kind chooses the element: 01 is written as gen:CNPJ, while 99 goes to
    // gen:InscricaoGenerica with the identifier ABC as posted.
    EXPECT_EQ(ordenadas(itensDoDocumento("AntecipacaoReceitaOrcamentaria")),
              (std::vector<std::string>{
                  "AntecipacaoReceitaOrcamentaria[Entidade=6291 Credor[gen:CNPJ{Tipo=01}[gen:Numero=60701190000104]] "
                  "FonteRecursos=01 CodigoAplicacao=1100000 NumeroContrato[gen:Numero=4 gen:Ano=2022] Data=2022-03-15 "
                  "ContaContabil=212510100 MovimentoContabil[SaldoInicial=5000.00 NatInicial=C MovimentoCredito=0.00 "
                  "MovimentoDebito=1000.00 SaldoFinal=4000.00 NatFinal=C]]",
                  "AntecipacaoReceitaOrcamentaria[Entidade=6291 Credor[gen:InscricaoGenerica{Tipo=99}[gen:Numero=ABC]] "
                  "FonteRecursos=01 CodigoAplicacao=1100000 NumeroContrato[gen:Numero=4 gen:Ano=2022] Data=2022-05-16 "
                  "ContaContabil=212510100 MovimentoContabil[SaldoInicial=0.00 NatInicial=C MovimentoCredito=200.00 "
                  "MovimentoDebito=0.00 SaldoFinal=200.00 NatFinal=C]]"}));
    EXPECT_EQ(estadoNaLista("(35)AntecipaçãoReceitaOrçamentária"), "0");
}

// Unlike the schedule of pension transfers, the codes 000000 and 999999 are checked like any other,
// and the client's switch of details by resource link has no effect.
TEST_F(AntecipacaoReceitaTest, VinculoZeradoEhConferidoComoQualquerOutro)
{
    conexao().execute("UPDATE CADCLI SET VINC_AUDESP = 'N'");
    dm().QrCliente.close();  // read afresh by the run
    // The rejected code is written with a slash between group and unfolding, while the memo shows
    // the two apart by a blank and the table holds them joined as 000000.
    regras->aplicacoesInvalidas = {"000/000"};
    Movimento m = antecipacao(Date(2022, 5, 15), "10.00");
    m.detalhes["VINGRUPO"] = std::string("000");
    m.detalhes["VINCODIGO_DET"] = std::string("000");
    lanca(m);
    gera();
    // An assertion that stops the test, since the next line reads the first memo entry and would
    // run past an empty memo.
    ASSERT_EQ(tela.memo().size(), 1u) << tela.textoMemo();
    // Compares only the text before " NÃO PODE", leaving the rest of the wording free. If that
    // phrase were absent, find would give npos, the whole line would be compared and the test
    // would fail.
    EXPECT_EQ(tela.memo()[0].substr(0, tela.memo()[0].find(" NÃO PODE")), Prefixo + "VINCULO 000 000");
    // The rejected code is reported but the row is stored all the same.
    EXPECT_EQ(gravadas(Tabela, "CODIGOAPLICACAO"), std::vector<std::string>{"000000"});
}

TEST_F(AntecipacaoReceitaTest, AntecipacaoSemDetalhes)
{
    // Built by hand because antecipacao fills in all the details; here the source is the only one
    // given.
    lanca({.data = Date(2022, 5, 15),
           .balco = "212510100",
           .credito = "30.00",
           .detalhes = {{"FONGRUPO", std::string("001")}}});
    gera();
    // The memo is compared whole, in two stages: first the verification block, which lists seven
    // empty fields of the posting, then six error lines. The second stage has its own order,
    // creditor before contract, and one line covers both halves of the application code.
    EXPECT_EQ(
        tela.memo(),
        (std::vector<std::string>{
            std::string(97, '='),
            "ERRO TAG: (35)ANTECIPACAORECEITAORCAMENTARIA",
            "",
            "",
            "TIPO DE LANÇAMENTO: LANÇAMENTO DE ROTINA MENSAL -- EVENTO: 1.01.01 -- GRUPO: 1 -- CONTROLE: " +
                controles().at(0),
            "HISTÓRICO: LANÇAMENTO DE TESTE",
            std::string(97, '-'),
            "**Campo Número do Contrato (NUMCONTRATO) não pode ser vazio",
            "**Campo Ano do contrato (ANO_CONTRATO) não pode ser vazio",
            "**Campo Grupo do Código de Aplicação (VINGRUPO) não pode ser vazio",
            "**Campo Desdobro do Código de Aplicação (VINCODIGO) não pode ser vazio",
            "**Campo Tipo do Fornecedor (FORN_TIPO) não pode ser vazio",
            "**Campo Número do Fornecedor (FORN_IDENT) não pode ser vazio",
            "**Campo Data da Antecipação (DATA_XML) não pode ser vazio",
            std::string(97, '='),
            Prefixo + "CAMPO \"FORN_IDENT\" DO DIÁRIO RAZÃO NÃO PODE SER VAZIO!!!",
            Prefixo + "CAMPO \"FORN_TIPO\" DO DIÁRIO RAZÃO NÃO PODE SER VAZIO!!!",
            "(35)ANTECRECEITAORC - ERRO: CAMPO \"VINGRUPO\" E/OU \"VINCODIGO\" DO DIÁRIO RAZÃO NÃO PODE SER VAZIO",
            Prefixo + "CAMPO \"NUMCONTRATO\" DO DIÁRIO RAZÃO NÃO PODE SER VAZIO!!!",
            Prefixo + "CAMPO \"ANO_CONTRATO\" DO DIÁRIO RAZÃO NÃO PODE SER VAZIO!!!",
            Prefixo + "CAMPO \"DATA_XML\" DO DIÁRIO RAZÃO NÃO PODE SER VAZIO!!!"}));
    // Missing details are stored as nulls and the amounts are kept: 0.00 plus a credit of 30.00
    // ends at 30.00 C.
    EXPECT_EQ(gravadas(Tabela, Colunas),
              std::vector<std::string>{"<nulo>|<nulo>|<nulo>|<nulo>|<nulo>|01|<nulo>|212510100|"
                                       "0.00|C|30.00|0.00|30.00|C"});
    // Without a creditor kind the document falls back to gen:InscricaoGenerica with an empty Tipo.
    // Contract, year and date are written as empty elements, whereas CodigoAplicacao is left out
    // altogether.
    EXPECT_EQ(
        itensDoDocumento("AntecipacaoReceitaOrcamentaria"),
        std::vector<std::string>{"AntecipacaoReceitaOrcamentaria[Entidade=6291 Credor[gen:InscricaoGenerica{Tipo=}"
                                 "[gen:Numero=]] FonteRecursos=01 NumeroContrato[gen:Numero= gen:Ano=] Data= "
                                 "ContaContabil=212510100 MovimentoContabil[SaldoInicial=0.00 NatInicial=C "
                                 "MovimentoCredito=30.00 MovimentoDebito=0.00 SaldoFinal=30.00 NatFinal=C]]"});
}

TEST_F(AntecipacaoReceitaTest, MesAnteriorDiferenteESemVerificacaoDeDetalhamentoNoEncerramento)
{
    lanca(antecipacao(Date(2022, 4, 15), "700.00"));
    lanca(antecipacao(Date(2022, 5, 15), "1.00"));
    mes(4);
    gera();
    // April's run stored 700.00. Changing the stored row to 690 while the diary stays as it was
    // gives May two different figures for the same opening balance.
    conexao().execute("UPDATE ADP_CCR_ANTECRECEITA SET SALDOFINAL = 690 WHERE MES = '04'");
    // Emptied between the runs so that the comparison below sees May's lines alone.
    tela.limpaMemo();
    mes(5);
    gera();
    EXPECT_EQ(tela.memo(),
              std::vector<std::string>{
                  "ANTECIPACAORECEITAORCAMENTARIA(35): SALDO DO XML ANTERIOR (690.00) DIFERENTE DO SALDO DO "
                  "DIÁRIO (700.00) PARA A ANTECIPAÇÃO RECEITA >= CONTRATO: 4/2022, FONTE DE RECURSO: 01, "
                  "CÓDIGO DE APLICAÇÃO: 1100000, DATA: 2022-03-15, TIPO CREDOR: 01, NUMERO CREDOR: "
                  "60701190000104, CONTA CONTABIL: 212510100, ENTIDADE KOVA: 1!"});

    lanca({.ie = 34, .data = Date(2022, 12, 31), .balco = "111110100", .debito = "1.00"});
    Movimento zera = antecipacao(Date(2022, 6, 1), "0", "699.00");  // the account's balance is zero
    zera.detalhes["NUMCONTRATO"] = std::string("5");
    lanca(zera);
    tela.limpaMemo();
    // Month 13 is the closing run; no verification block may be opened in it, which the absence of
    // its "ERRO TAG: " heading shows.
    mes(13);
    gera();
    EXPECT_TRUE(linhasDoMemo("ERRO TAG: ").empty()) << tela.textoMemo();
}

}  // namespace
}  // namespace audesp::teste
