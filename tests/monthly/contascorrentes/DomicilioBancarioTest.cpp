/*
 * Posts journal entries with bank details on one ledger account, runs a month and compares what
 * comes out in up to four places: the rows of ADP_CCR_BANCARIO, the DomicilioBancario items of the
 * document, the memo and the builder's row in the list. Order matters in each test: the account is
 * registered in SetUp, postings go in before the run that must see them, and a month's opening
 * balances are checked against the rows already stored for the month before. The cases go from a
 * clean two-month run, through invalid or missing details, to the closing month 13.
 */
#include "ContaCorrenteDetalhadaTeste.h"

namespace audesp::teste {
namespace {

const char* const Tabela = "ADP_CCR_BANCARIO";
const char* const Conta = "111110900";

// The base SetUp has to run before the account is registered. The "(2)" given there is the same
// tag that prefixes the memo messages and the builder's row in the list.
class DomicilioBancarioTest : public ContaCorrenteDetalhadaTeste {
protected:
    DomicilioBancarioTest() : ContaCorrenteDetalhadaTeste(1) {}
    void SetUp() override
    {
        ContaCorrenteDetalhadaTeste::SetUp();
        cadastraConta(Conta, "D", "(2)");
    }

    // A bank account of the entity: bank, agency, account, their check digits, source and link.
    static std::vector<std::pair<std::string, db::Value>> domicilio(const char* banco, const char* agencia,
                                                                    const char* dvAgencia, const char* conta,
                                                                    const char* dvConta, const char* fonte = "005")
    {
        // A null pointer becomes an empty db::Value, while "" stays a string of length zero. The
        // two must stay apart: check digits are left out with nullptr, and the empty bank case
        // posts "". Building std::string from a null pointer would be undefined behaviour.
        const auto texto = [](const char* t) { return t ? db::Value{std::string(t)} : db::Value{}; };
        return {{"BANCO", texto(banco)},     {"AGENCIA", texto(agencia)},     {"DVAGENCIA", texto(dvAgencia)},
                {"CONTA_XML", texto(conta)}, {"DVCONTA_XML", texto(dvConta)}, {"FONGRUPO", texto(fonte)},
                {"VINGRUPO", texto("110")},  {"VINCODIGO_DET", texto("0000")}};
    }
};

// Both months are posted before the first run, so the April rows also prove that May's postings
// stay out of April. The bank 341 account is posted first yet expected second, so the output order
// does not follow the posting order.
TEST_F(DomicilioBancarioTest, DoisMesesComSaldoAnteriorDoMesGravadoEItensNaOrdemDoEsquema)
{
    const auto itau = domicilio("341", "0123", "5", "45678", "X");
    const auto brasil = domicilio("001", "9", nullptr, "777", nullptr, "110");
    posta({.data = Date(2022, 4, 5), .balco = Conta, .debito = "1000.00", .detalhes = itau});
    posta({.data = Date(2022, 4, 6), .balco = Conta, .debito = "10.00", .detalhes = brasil});
    posta({.data = Date(2022, 5, 10), .balco = Conta, .debito = "200.00", .detalhes = itau});
    posta({.data = Date(2022, 5, 20), .balco = Conta, .credito = "50.25", .detalhes = itau});
    posta({.data = Date(2022, 5, 12), .balco = Conta, .debito = "30.00", .detalhes = brasil});

    executaMes(4);
    // The fields after the ledger account are opening balance and nature, credits, debits, then
    // final balance and nature; credits come before debits. The application code joins the link
    // group and its code: "110" and "0000" give 1100000.
    EXPECT_EQ(linhas(Tabela, "04"),
              (std::vector<std::string>{"001|9||777||110|1100000|111110900|0.00|D|0.00|10.00|10.00|D",
                                        "341|0123|5|45678|X|005|1100000|111110900|0.00|D|0.00|1000.00|1000.00|D"}));
    executaMes(5);
    // April's final balance is May's opening one. For bank 341 that is 1000.00 + 200.00 - 50.25 =
    // 1149.75, and for bank 001 it is 10.00 + 30.00 = 40.00.
    EXPECT_EQ(linhas(Tabela, "05"),
              (std::vector<std::string>{"001|9||777||110|1100000|111110900|10.00|D|0.00|30.00|40.00|D",
                                        "341|0123|5|45678|X|005|1100000|111110900|1000.00|D|50.25|200.00|1149.75|D"}));
    EXPECT_EQ(tela.memo(), std::vector<std::string>{})
        << "the opening balances agree with April, the empty check digits matching empty ones";
    EXPECT_EQ(itensDoDocumento("DomicilioBancario"),
              (std::vector<std::string>{
                  "Entidade=6291 Banco=001 Agencia=9 ContaCorrente=777 FonteRecursos=110 CodigoAplicacao=1100000 "
                  "ContaContabil=111110900 " +
                      movimentoContabil("10.00", "D", "0.00", "30.00", "40.00", "D"),
                  "Entidade=6291 Banco=341 Agencia=0123 DVAgencia=5 ContaCorrente=45678 DVContaCorrente=X "
                  "FonteRecursos=005 CodigoAplicacao=1100000 ContaContabil=111110900 " +
                      movimentoContabil("1000.00", "D", "50.25", "200.00", "1149.75", "D")}))
        << "a row without check digits has no DVAgencia or DVContaCorrente element";
}

// One posted bank code and its expected outcome. An empty gravado means NULL in the table and an
// empty Banco in the document; an empty memo means that no message at all is expected.
struct CasoBanco {
    const char* nome;
    const char* banco;
    const char* gravado;
    const char* memo;
};

// Deriving from the fixture gives each case its own SetUp, so one case's posting cannot reach the
// next.
class CodigoDoBancoTest : public DomicilioBancarioTest, public testing::WithParamInterface<CasoBanco> {};

TEST_P(CodigoDoBancoTest, GravadoEmitidoEAvisado)
{
    const CasoBanco& c = GetParam();
    posta({.data = Date(2022, 5, 3),
           .balco = Conta,
           .debito = "7.00",
           .detalhes = domicilio(c.banco, "0123", "5", "45678", "X")});
    executaMes(5);
    // COALESCE is needed because joining a NULL with || gives NULL, which would hide the agency
    // and the balance too. The text 'NULL' also tells a missing bank from an empty string.
    EXPECT_EQ(texto("SELECT COALESCE(CODIGOBANCO, 'NULL') || '|' || CODIGOAGENCIA || '|' || SALDOFINAL FROM "
                    "ADP_CCR_BANCARIO WHERE MES = '05'"),
              std::string(*c.gravado ? c.gravado : "NULL") + "|0123|7.00");
    EXPECT_EQ(
        itensDoDocumento("DomicilioBancario"),
        std::vector<std::string>{"Entidade=6291 Banco=" + std::string(c.gravado) +
                                 " Agencia=0123 DVAgencia=5 ContaCorrente=45678 DVContaCorrente=X FonteRecursos=005 "
                                 "CodigoAplicacao=1100000 ContaContabil=111110900 " +
                                 movimentoContabil("0.00", "D", "0.00", "7.00", "7.00", "D")});
    // An empty memo must map to an empty vector; a vector holding one empty string would stand for
    // one blank line and fail.
    EXPECT_EQ(tela.memo(), *c.memo ? std::vector<std::string>{c.memo} : std::vector<std::string>{});
    EXPECT_EQ(linhaDaLista("(2)DomicilioBancario"), "(2)DomicilioBancario 1")
        << "an invalid bank does not mark the builder's row";
}

// The code "0" is a fragment of "001", so it would pass if the bank were looked up by substring
// instead of by whole code. An empty code is different from an unknown one: it is stored as 001
// without a message. The lambda's names become test names, so they must be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Casos, CodigoDoBancoTest,
    testing::Values(CasoBanco{"VazioViraBancoDoBrasil", "", "001", ""}, CasoBanco{"BancoDaLista", "237", "237", ""},
                    CasoBanco{
                        "ForaDaListaFicaSemBanco", "999", "",
                        "(2)DOMICILIOBANCARIO - ERRO: MÓDULO CONTAS - CONTA CORRENTE - 45678 BANCO INVÁLIDO->999"},
                    CasoBanco{"PedacoDaListaNaoEhBanco", "0", "",
                              "(2)DOMICILIOBANCARIO - ERRO: MÓDULO CONTAS - CONTA CORRENTE - 45678 BANCO INVÁLIDO->0"}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(DomicilioBancarioTest, LancamentoSemAgenciaContaFonteEVinculoListadoGravadoComOQueTem)
{
    conexao().execute("DELETE FROM FONGRUPO WHERE FONGRUPO = '001'");  // no source to stand for a missing one
    // Only the bank is given, so the other details are absent from the posting. The control number
    // returned by posta is kept because the memo quotes it.
    const std::string controle = posta(
        {.data = Date(2022, 5, 3), .balco = Conta, .debito = "10.00", .detalhes = {{"BANCO", std::string("341")}}});
    executaMes(5);
    EXPECT_EQ(
        tela.memo(),
        (std::vector<std::string>{
            Iguais, "ERRO TAG: (2)DOMICILIOBANCARIO ", "", "",
            "TIPO DE LANÇAMENTO: LANÇAMENTO DE ROTINA MENSAL -- EVENTO: 1.02.01 -- GRUPO: 1 -- CONTROLE: " + controle,
            "HISTÓRICO: LANÇAMENTO DE TESTE", Hifens, "**Campo Código da Agência (AGENCIA) não pode ser vazio",
            "**Campo Conta Corrente (CONTA_XML) não pode ser vazio", Iguais,
            "(2)DOMICILIOBANCARIO - ERRO: CAMPO \"AGENCIA\" DO DIÁRIO NÃO PODE SER VAZIO",
            "(2)DOMICILIOBANCARIO - ERRO: CAMPO \"CONTA_XML\" DO DIÁRIO NÃO PODE SER VAZIO",
            "(2)DOMICILIOBANCARIO - ERRO: CAMPO \"FONTE GRUPO\" DO DIÁRIO NÃO PODE SER VAZIO",
            "(2)DOMICILIOBANCARIO - ERRO: CAMPO \"VINGRUPO\" E/OU \"VINCODIGO\" DO DIÁRIO RAZÃO NÃO PODE SER VAZIO"}));
    // The errors do not stop the posting from being stored: its 10.00 still reaches the row and
    // the document, with the missing fields left empty.
    EXPECT_EQ(linhas(Tabela, "05"), std::vector<std::string>{"341|||||||111110900|0.00|D|0.00|10.00|10.00|D"});
    EXPECT_EQ(
        itensDoDocumento("DomicilioBancario"),
        std::vector<std::string>{
            "Entidade=6291 Banco=341 Agencia= ContaCorrente= FonteRecursos= CodigoAplicacao= ContaContabil=111110900 " +
            movimentoContabil("0.00", "D", "0.00", "10.00", "10.00", "D")})
        << "CodigoAplicacao is written even empty";
    // The count is 0 here, against 1 for the invalid bank, although an item was written in both
    // cases.
    EXPECT_EQ(linhaDaLista("(2)DomicilioBancario"), "(2)DomicilioBancario 0");
}

// Three accounts give one finding each. The postings of the first have no April balance to
// compare, so it can only be reported for its inverted nature: 80.00 of credit on an account
// registered as "D".
TEST_F(DomicilioBancarioTest, NaturezaInvertidaSaldoDoMesGravadoDiferenteENaoEncontradoComSolucaoDoMes)
{
    posta({.data = Date(2022, 5, 8),
           .balco = Conta,
           .credito = "80.00",
           .detalhes = domicilio("001", "1", nullptr, "11", nullptr)});
    // April is never run in this test, so this 15.00 exists in the journal but has no stored row,
    // which gives the "not found" message.
    posta({.data = Date(2022, 4, 4),
           .balco = Conta,
           .debito = "15.00",
           .detalhes = domicilio("104", "2", nullptr, "22", nullptr)});
    posta({.data = Date(2022, 5, 9),
           .balco = Conta,
           .debito = "5.00",
           .detalhes = domicilio("104", "2", nullptr, "22", nullptr)});
    posta({.data = Date(2022, 4, 4),
           .balco = Conta,
           .debito = "20.00",
           .detalhes = domicilio("341", "3", nullptr, "33", nullptr)});
    posta({.data = Date(2022, 5, 9),
           .balco = Conta,
           .debito = "1.00",
           .detalhes = domicilio("341", "3", nullptr, "33", nullptr)});
    // Stands in for a row that an April run would have stored. Its key fields match the third
    // account, but its final balance of 99 disagrees with the 20.00 posted in April, which gives
    // the "different" message.
    conexao().execute(
        "INSERT INTO ADP_CCR_BANCARIO (CODIGO, PK_ADP_CCR_BANCARIO, ENTIDADE_KOVA, ENTIDADE_AUDESP, MES, EXERC, "
        "CODIGOBANCO, CODIGOAGENCIA, CONTACORRENTE, FONTERECURSOS, CODIGOAPLICACAO, CONTACONTABIL, "
        "SALDOINICIAL, NATINICIAL, MOVIMENTOCREDITO, MOVIMENTODEBITO, SALDOFINAL, NATFINAL) VALUES (0, -1, 1, "
        "6291, '04', '2022', '341', '3', '33', '005', '1100000', '111110900', 0, 'D', 0, 99, 99, 'D')");
    executaMes(5);
    // From here on this string hides the fixture's function of the same name, so further postings
    // built with domicilio(...) must go above it.
    const std::string domicilio =
        ", FONTE GRUPO: 005, CÓDIGO DE APLICAÇÃO: 1100000, CONTA CONTABIL: 111110900, ENTIDADE KOVA: 1";
    EXPECT_EQ(
        tela.memo(),
        (std::vector<std::string>{
            "DOMICILIOBANCARIO(2): DOMICILIO BANCÁRIO >= BANCO: 001, AGENCIA: 1, CONTA CORRENTE: 11" + domicilio +
                " COM SALDO FINAL DE 80.00 INVERTIDO EM RELAÇÃO A SUA NATUREZA!",
            "DOMICILIOBANCARIO(2): DOMICILIO BANCÁRIO >= BANCO: 104, AGENCIA: 2, CONTA CORRENTE: 22" + domicilio +
                " COM SALDO DE 15.00 E NÃO ENCONTRANDO NO XML ANTERIOR!",
            "DOMICILIOBANCARIO(2): SALDO DO XML ANTERIOR (99.00) DIFERENTE DO SALDO DO DIÁRIO (20.00) PARA O DOMICILIO "
            "BANCÁRIO >= BANCO: 341, AGENCIA: 3, CONTA CORRENTE: 33" +
                domicilio + "!",
            "SOLUÇÃO: ENTRE NO MÓDULO DIÁRIO RAZÃO, CLIQUE NO MENU \"LANÇAMENTO ROTINA > VERIFICAÇÃO E AJUSTE DE "
            "SALDOS "
            "<DOMICILIO BANCARIO>\" E EFETUE OS DEVIDOS ACERTOS",
            std::string(101, '*'), "", ""}));
    EXPECT_EQ(linhaDaLista("(2)DomicilioBancario"), "(2)DomicilioBancario 0");
}

// The ledger account closes at zero while its details do not: 60.00 of debit on bank 001 against
// 50.00 + 10.00 of credit on bank 104.
TEST_F(DomicilioBancarioTest, EncerramentoComDetalhesNaoZeradosEmContaZeradaESolucaoDoEncerramento)
{
    posta({.data = Date(2022, 5, 8),
           .balco = Conta,
           .debito = "60.00",
           .detalhes = domicilio("001", "1", nullptr, "11", nullptr)});
    posta({.data = Date(2022, 5, 8),
           .balco = Conta,
           .credito = "50.00",
           .detalhes = domicilio("104", "2", nullptr, "22", nullptr)});
    posta({.data = Date(2022, 12, 31),
           .balco = Conta,
           .credito = "10.00",
           .detalhes = domicilio("104", "2", nullptr, "22", nullptr),
           .ie = 33});
    // This posting is on another ledger account and shows up in none of the rows or messages
    // expected below.
    posta({.data = Date(2022, 12, 31), .balco = "999999999", .credito = "1.00", .ie = 34});
    executaMes(13);
    // Bank 001 has no closing posting and gets no row. Bank 104 opens with the 50.00 credit from
    // May, moves 10.00 and ends at 60.00 credit.
    EXPECT_EQ(linhas(Tabela, "13"),
              std::vector<std::string>{"104|2||22||005|1100000|111110900|50.00|C|10.00|0.00|60.00|C"})
        << "the closing postings alone are the movement";
    const std::string detalhe = "; FONTE GRUPO: 005; VINCULO GRUPO: 110; VINCULO CODIGO: 0000 == SALDO: ";
    const std::string domicilio =
        ", FONTE GRUPO: 005, CÓDIGO DE APLICAÇÃO: 1100000, CONTA CONTABIL: 111110900, ENTIDADE KOVA: 1";
    // The block of details shows signed balances, debit positive, hence 60 and -60. No earlier
    // month was run, so the opening 50.00 is also reported as not found, and the solution text
    // points to the closing menu instead of the monthly one.
    EXPECT_EQ(
        tela.memo(),
        (std::vector<std::string>{
            "", Iguais, "ERRO TAG: (2)DOMICILIOBANCARIO ", "OBS: OS DETALHAMENTOS ABAIXO DEVEM SER ZERADOS ", "",
            "CONTA CORRENTE: UG: 1; CONTA CONTÁBIL: 111110900; BANCO: 001; AGENCIA: 1; DIG. AGENCIA: ; CONTA: 11; "
            "DIG. CONTA: " +
                detalhe + "60",
            "CONTA CORRENTE: UG: 1; CONTA CONTÁBIL: 111110900; BANCO: 104; AGENCIA: 2; DIG. AGENCIA: ; CONTA: 22; "
            "DIG. CONTA: " +
                detalhe + "-60",
            "",
            "SOLUÇÃO: ENTRE NO MÓDULO DIÁRIO AUDESP, CLIQUE NO MENU \"LANÇAMENTO FINAL\", \rEM SEGUIDA NA OPÇÃO "
            "\"AJUSTE DE DETALHAMENTO NO 13º <TODOS>\" \rE EFETUE OS ACERTOS",
            Iguais, "",
            "DOMICILIOBANCARIO(2): DOMICILIO BANCÁRIO >= BANCO: 104, AGENCIA: 2, CONTA CORRENTE: 22" + domicilio +
                " COM SALDO FINAL DE 60.00 INVERTIDO EM RELAÇÃO A SUA NATUREZA!",
            "DOMICILIOBANCARIO(2): DOMICILIO BANCÁRIO >= BANCO: 104, AGENCIA: 2, CONTA CORRENTE: 22" + domicilio +
                " COM SALDO DE 50.00 E NÃO ENCONTRANDO NO XML ANTERIOR!",
            "SOLUÇÃO: ENTRE NO MÓDULO DIÁRIO RAZÃO, CLIQUE NO MENU \"LANÇAMENTO FINAL > VERIFICAÇÃO E AJUSTE DE SALDOS "
            "<DOMICILIO BANCARIO>\" E EFETUE OS DEVIDOS ACERTOS",
            std::string(101, '*'), "", ""}));
}

TEST_F(DomicilioBancarioTest, FonteDeUmCaractereGanhaZeroAEsquerda)
{
    // The one-character source is registered first, so that the posting names a source that
    // exists.
    conexao().execute("INSERT INTO FONGRUPO (FONGRUPO, FONGRUPODESC) VALUES ('1', 'TESOURO')");
    posta({.data = Date(2022, 5, 3),
           .balco = Conta,
           .debito = "7.00",
           .detalhes = domicilio("001", "1", nullptr, "11", nullptr, "1")});
    executaMes(5);
    // The source is padded to two characters, not three: "1" is stored as "01".
    EXPECT_EQ(texto("SELECT FONTERECURSOS FROM ADP_CCR_BANCARIO"), "01");
}

}  // namespace
}  // namespace audesp::teste
