/*
 * Runs the monthly closing against a test database and checks how revenue codes in the diary are
 * shortened, validated, stored and reported. A test posts entries through the fixture's helpers,
 * keeps the returned sequence numbers, runs a month with executaMes and then reads the outcome
 * back from the diary, the stored balances, the document items or the on-screen memo. Postings
 * have to exist before the run that should see them, and runs of successive months build on one
 * another's saved balances. The parameterised part repeats one scenario with different codes and
 * months.
 */
#include "ContaCorrenteDetalhadaTeste.h"

#include <algorithm>

namespace audesp::teste {
namespace {

const char* const Tabela = "ADP_CCR_IDENTRECEITA";
const char* const Conta = "621200000";

class IdentificadorReceitasTest : public ContaCorrenteDetalhadaTeste {
protected:
    IdentificadorReceitasTest() : ContaCorrenteDetalhadaTeste(1) {}
    void SetUp() override
    {
        ContaCorrenteDetalhadaTeste::SetUp();
        cadastraConta(Conta, "C", "(4)");
        // Two registered codes of different TIPO, ten digits long, while the run works with eight:
        // 1112500100 is met as 11125001 and raises no warning, whereas 1112000000, of TIPO 'S', is
        // met as 11120000 and is reported as invalid.
        plano().execute(
            "INSERT INTO TABRECEITA (CODRE, TIPO, UF, ANO, UTILIZA) VALUES ('1112500100', 'A', 'SP', '2022', 'S')");
        plano().execute(
            "INSERT INTO TABRECEITA (CODRE, TIPO, UF, ANO, UTILIZA) VALUES ('1112000000', 'S', 'SP', '2022', 'S')");
    }

    // Posts one credit carrying a revenue code and returns its sequence number as text, ready to
    // be joined into SQL by codigoDe. The unit defaults to 1.
    std::string receita(const std::string& balco, const Date& data, const char* credito, const char* codre, int ug = 1)
    {
        return posta(
            {.data = data, .balco = balco, .credito = credito, .detalhes = {{"CODRE", std::string(codre)}}, .ug = ug});
    }

    // Reads the code as it now stands in the diary, so a call after executaMes shows whether the
    // run rewrote that row.
    std::string codigoDe(const std::string& sequencia)
    {
        return texto("SELECT CODRE FROM CONDIA_TCE WHERE SEQUENCIA = " + sequencia);
    }
};

TEST_F(IdentificadorReceitasTest, CodigosDoDiarioCortadosAOitoDigitosEmTodasAsEntidadesDasContasDeReceita)
{
    // Accounts of types (4) and (5) have their codes corrected; the type (1) account is the
    // counterexample, and its 9.9.9 must keep its points.
    cadastraConta("521100000", "D", "(5)");
    cadastraConta("111110900", "D", "(1)");
    const std::string comPontos = receita(Conta, Date(2022, 5, 2), "1.00", "9.1.7.1.01.02");
    // Dated before the processed month and posted to unit 2: neither keeps it from being corrected
    // in the May run. Its eleven digits become the first eight, 11125001.
    const std::string longoDeOutraEntidade = receita("521100000", Date(2022, 3, 2), "1.00", "11125001990", 2);
    const std::string noveDigitos = receita(Conta, Date(2022, 5, 3), "1.00", "111250019");
    const std::string outraConta = receita("111110900", Date(2022, 5, 3), "1.00", "9.9.9");
    // One day past the end of May, so the same code that is corrected in the first posting has to
    // stay untouched here.
    const std::string depoisDoPeriodo = receita(Conta, Date(2022, 6, 1), "1.00", "9.1.7.1.01.02");
    // Taken before the run, because the check at the end compares against whatever value the lock
    // had, not against a fixed one.
    const std::string travaAntes = texto("SELECT TRAVADIARIO FROM TABEMPRESA WHERE EMPRESA = 1");
    executaMes(5);
    EXPECT_EQ(codigoDe(comPontos), "91710102");
    EXPECT_EQ(codigoDe(longoDeOutraEntidade), "11125001") << "every entity of the diary";
    EXPECT_EQ(codigoDe(noveDigitos), "111250019");
    EXPECT_EQ(codigoDe(outraConta), "9.9.9") << "an account of no revenue type";
    EXPECT_EQ(codigoDe(depoisDoPeriodo), "9.1.7.1.01.02");
    EXPECT_EQ(texto("SELECT TRAVADIARIO FROM TABEMPRESA WHERE EMPRESA = 1"), travaAntes)
        << "the diary lock is put back";
}

// December's correction reads up to the exercise's last day without the date index: the postings of
// the last day and of earlier months are corrected as in any month.
TEST_F(IdentificadorReceitasTest, EmDezembroCorrigeAteOUltimoDiaDoExercicio)
{
    const std::string deMarco = receita(Conta, Date(2022, 3, 2), "1.00", "9.1.7.1.01.02");
    const std::string doUltimoDia = receita(Conta, Date(2022, 12, 31), "1.00", "11125001990");
    const std::string doAnoSeguinte = receita(Conta, Date(2023, 1, 2), "1.00", "9.1.7.1.01.02");
    executaMes(12);
    EXPECT_EQ(codigoDe(deMarco), "91710102");
    EXPECT_EQ(codigoDe(doUltimoDia), "11125001");
    EXPECT_EQ(codigoDe(doAnoSeguinte), "9.1.7.1.01.02");
}

// Which codes are cut: a point anywhere or a tenth character that is not blank (the database
// compares it as it compares texts, a trailing blank being no character); an empty or missing code
// stays as it is.
TEST_F(IdentificadorReceitasTest, CodigosCortadosPorPontoOuDecimoCaractere)
{
    struct Caso {
        const char* codigo;
        const char* depois;
    };
    // Points are removed before the length matters, so 9.1 gives 91. In "12345678 9" the ninth
    // character is blank but the tenth is not, so it is cut to eight; "123456789 " has only a
    // blank in tenth place and keeps all its characters.
    const std::vector<Caso> casos = {
        {"9.1", "91"},
        {"1234567890", "12345678"},
        {"123456789", "123456789"},
        {"123456789 ", "123456789 "},
        {"12345678 9", "12345678"},
        {"", ""},
    };
    // Filled in the order of casos, as the loop after the run pairs the two by index.
    std::vector<std::string> sequencias;
    for (const Caso& c : casos) sequencias.push_back(receita(Conta, Date(2022, 5, 2), "1.00", c.codigo));
    const std::string semCodigo = posta({.data = Date(2022, 5, 2), .balco = Conta, .credito = "1.00", .ug = 1});
    executaMes(5);
    for (std::size_t i = 0; i < casos.size(); ++i)
        EXPECT_EQ(codigoDe(sequencias[i]), casos[i].depois) << "\"" << casos[i].codigo << "\"";
    // COALESCE turns a NULL code into '-', which tells a code still missing from one rewritten as
    // an empty text.
    EXPECT_EQ(texto("SELECT COALESCE(CODRE, '-') FROM CONDIA_TCE WHERE SEQUENCIA = " + semCodigo), "-");
}

TEST_F(IdentificadorReceitasTest, CodigoRecusadoPeloBancoNaCorrecaoEhAvisadoEOsOutrosSaoCorrigidos)
{
    // Posted before the trigger is created, since its sequence number is written into the
    // trigger's text.
    const std::string recusado = receita(Conta, Date(2022, 5, 2), "1.00", "9.1.7.1.01.03");
    const std::string aceito = receita(Conta, Date(2022, 5, 2), "1.00", "9.1.7.1.01.02");
    // The trigger refuses only a change of CODRE on that single row, so other updates of it still
    // pass. SET TERM is needed because the trigger body itself contains semicolons.
    conexao().executeScript(
        "CREATE EXCEPTION E_CODIGO_BLOQUEADO 'CÓDIGO BLOQUEADO';\n"
        "SET TERM ^ ;\n"
        "CREATE TRIGGER TBU_CODIGO_BLOQUEADO FOR CONDIA_TCE ACTIVE BEFORE UPDATE POSITION 9 AS BEGIN "
        "IF (NEW.SEQUENCIA = " +
        recusado +
        " AND NEW.CODRE IS DISTINCT FROM OLD.CODRE) THEN "
        "EXCEPTION E_CODIGO_BLOQUEADO; END^\n"
        "SET TERM ; ^\n");
    executaMes(5);
    EXPECT_EQ(codigoDe(recusado), "9.1.7.1.01.03");
    EXPECT_EQ(codigoDe(aceito), "91710102") << "one refused row does not undo the others";
    const auto memo = memoDesde("(4)IDENTIFICADORRECEITAS - ERRO: O CÓDIGO");
    ASSERT_FALSE(memo.empty()) << tela.textoMemo();
    // rfind with position 0 tests for a prefix: the rest of the line is the database's own
    // message, which is searched separately for the exception text.
    EXPECT_EQ(
        memo[0].rfind("(4)IDENTIFICADORRECEITAS - ERRO: O CÓDIGO DE RECEITA 9.1.7.1.01.03 DO LANÇAMENTO (CONTROLE: " +
                          recusado + ") NÃO PÔDE SER CORRIGIDO NO DIÁRIO: ",
                      0),
        0u)
        << memo[0];
    EXPECT_NE(memo[0].find("CÓDIGO BLOQUEADO"), std::string::npos) << "the database's reason";
}

TEST_F(IdentificadorReceitasTest, DoisMesesComSaldoDoMesGravadoEItens)
{
    receita(Conta, Date(2022, 4, 2), "100.00", "1112500100");
    receita(Conta, Date(2022, 5, 2), "50.00", "1112500100");
    receita("621200000", Date(2022, 5, 3), "7.00", "17189900");
    // April has to run first: its closing 100.00 is the opening balance of May, which with the
    // 50.00 credit closes at 150.00.
    executaMes(4);
    executaMes(5);
    // Sorted before comparing, so the test does not depend on the order in which rows come back.
    // The columns after the account are opening balance and its nature, credits, debits, closing
    // balance and its nature.
    EXPECT_EQ(ordenadas(linhas(Tabela, "05")),
              (std::vector<std::string>{"11125001|621200000|100.00|C|50.00|0.00|150.00|C",
                                        "17189900|621200000|0.00|C|7.00|0.00|7.00|C"}));
    EXPECT_EQ(
        ordenadas(itensDoDocumento("IdentificadorReceitas")),
        (std::vector<std::string>{"Entidade=6291 ClassificacaoEconomicaReceita=11125001 ContaContabil=621200000 " +
                                      movimentoContabil("100.00", "C", "50.00", "0.00", "150.00", "C"),
                                  "Entidade=6291 ClassificacaoEconomicaReceita=17189900 ContaContabil=621200000 " +
                                      movimentoContabil("0.00", "C", "7.00", "0.00", "7.00", "C")}));
    EXPECT_EQ(tela.memo(),
              std::vector<std::string>{
                  "(4)IDENTIFICADORRECEITAS - ERRO: FICHA DA RECEITA - CODIGO DE RECEITA 17189900 INVÁLIDO PARA "
                  "AUDESP"})
        << "an invalid code is stored and emitted as it is";
    EXPECT_EQ(linhaDaLista("(4)IdentificadorReceitas"), "(4)IdentificadorReceitas 0");
}

// nome becomes part of the generated test's name, so it must be unique and made of ASCII letters
// and digits only.
struct CasoCodigo {
    const char* nome;
    int mes;
    const char* codigo;
    bool avisado;
};

class CodigoDeReceitaTest : public IdentificadorReceitasTest, public testing::WithParamInterface<CasoCodigo> {};

TEST_P(CodigoDeReceitaTest, InvalidoAvisadoSalvoNoEncerramentoFinalEEm19909900)
{
    const CasoCodigo& c = GetParam();
    receita(Conta, Date(2022, 5, 3), "5.00", c.codigo);
    // Closing entries on the last day of the year give months 13 and 14 postings with the code;
    // they fall after the period of the May cases.
    for (const int ie : {33, 34})
        posta({.data = Date(2022, 12, 31),
               .balco = Conta,
               .credito = "1.00",
               .detalhes = {{"CODRE", std::string(c.codigo)}},
               .ie = ie});
    executaMes(c.mes);
    const std::string linha = std::string("(4)IDENTIFICADORRECEITAS - ERRO: FICHA DA RECEITA - CODIGO DE RECEITA ") +
                              c.codigo + " INVÁLIDO PARA AUDESP";
    // An exact count: the warning appears once even though several postings carry the same code.
    EXPECT_EQ(std::count(tela.memo().begin(), tela.memo().end(), linha), c.avisado ? 1 : 0) << tela.textoMemo();
    if (c.mes == 5) {  // the closing months also report the opening balance no earlier month holds
        EXPECT_EQ(linhaDaLista("(4)IdentificadorReceitas"),
                  std::string("(4)IdentificadorReceitas ") + (c.avisado ? "0" : "1"));
    }
}

// 17189900 and 19909900 are both absent from the table, yet only the first is warned about; and
// the first is no longer warned about in month 14.
INSTANTIATE_TEST_SUITE_P(Casos, CodigoDeReceitaTest,
                         testing::Values(CasoCodigo{"ForaDaTabela", 5, "17189900", true},
                                         CasoCodigo{"Sintetico", 5, "11120000", true},
                                         CasoCodigo{"Codigo19909900", 5, "19909900", false},
                                         CasoCodigo{"ForaDaTabelaNoEncerramentoParcial", 13, "17189900", true},
                                         CasoCodigo{"ForaDaTabelaNoEncerramentoFinal", 14, "17189900", false}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(IdentificadorReceitasTest, NaturezaInvertidaENaoEncontradoNomeiamAClassificacao)
{
    posta({.data = Date(2022, 5, 2),
           .balco = Conta,
           .debito = "8.00",
           .detalhes = {{"CODRE", std::string("1112500100")}}});
    // Already eight digits long, it joins the May posting's shortened code in one group: 3.00
    // credit less 8.00 debit leaves 5.00 on the debit side of a credit account. April is never
    // run, so the opening 3.00 has no earlier balance to match.
    posta({.data = Date(2022, 4, 2),
           .balco = "621200000",
           .credito = "3.00",
           .detalhes = {{"CODRE", std::string("11125001")}},
           .ug = 1});
    executaMes(5);
    // The whole memo is compared, so the order of the two messages and the closing asterisk and
    // empty lines count too.
    EXPECT_EQ(tela.memo(), (std::vector<std::string>{
                               "IDENTIFICADORRECEITAS(4): RECEITA >=  CLASSIFICAÇÃO: 11125001, CONTA CONTABIL: "
                               "621200000, ENTIDADE KOVA: 1 COM SALDO FINAL INVERTIDO DE 5.00 EM RELAÇÃO A SUA "
                               "NATUREZA!",
                               "IDENTIFICADORRECEITAS(4): RECEITA >=  CLASSIFICAÇÃO: 11125001, CONTA CONTABIL: "
                               "621200000, ENTIDADE KOVA: 1 COM SALDO DE 3.00 E NÃO ENCONTRANDO NO XML ANTERIOR!",
                               std::string(101, '*'), "", ""}))
        << "no solution line";
}

}  // namespace
}  // namespace audesp::teste
