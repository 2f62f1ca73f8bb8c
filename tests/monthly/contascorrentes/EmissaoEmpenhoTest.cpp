/*
 * Checks how postings to account 622920101 become rows of ADP_CCR_EMISSAOEMPENHO, items of the
 * EmissaoEmpenho document and messages in the memo. empenho() gives the details of one commitment,
 * with the columns a test wants changed; posta() stores the posting, and executaMes() builds the
 * month from what was posted. empenhos() then reads the rows back without their budget columns.
 * The tests cover the forms of bidding, opening balances compared with the month before, refused
 * details, totals compared with another module and a cancelled run.
 */
#include "ContaCorrenteDetalhadaTeste.h"

#include <algorithm>

namespace audesp::teste {
namespace {

const char* const Tabela = "ADP_CCR_EMISSAOEMPENHO";
const char* const Conta = "622920101";
// Begins the messages of the storing. Those of the earlier check on missing details begin with
// **Campo instead.
const std::string Prefixo = "(9)EMISSÃOEMPENHO - ERRO: ";

using Detalhes = std::vector<std::pair<std::string, db::Value>>;

class EmissaoEmpenhoTest : public ContaCorrenteDetalhadaTeste {
protected:
    EmissaoEmpenhoTest() : ContaCorrenteDetalhadaTeste(2) {}
    void SetUp() override
    {
        ContaCorrenteDetalhadaTeste::SetUp();
        cadastraConta(Conta, "C", "(9)");
        cadastraUnidadeOrcamentaria();
        // 33903000 has type A and is accepted as a category, while 33900000 has type S and serves
        // the test of a refused one.
        plano().execute(
            "INSERT INTO TABCATEC (CATEC, TIPO, PERMITE_RESTOS, UF, ANO) VALUES ('33903000', 'A', 'N', 'SP', '2022')");
        plano().execute(
            "INSERT INTO TABCATEC (CATEC, TIPO, PERMITE_RESTOS, UF, ANO) VALUES ('33900000', 'S', 'N', 'SP', '2022')");
    }

    // Commitment 15/2022 of kind 1 to a company, with bid 1 number 3/2022, issued on 2 May; `troca`
    // replaces or adds columns.
    static Detalhes empenho(const Detalhes& troca = {})
    {
        Detalhes d = detalhesDoEmpenho();
        // A column already present is replaced where it stands, so it never occurs twice; an
        // unknown one goes to the end. An empty db::Value keeps the column but takes away its
        // value.
        for (const auto& [coluna, valor] : troca) {
            const auto achou = std::find_if(d.begin(), d.end(), [&](const auto& c) { return c.first == coluna; });
            if (achou != d.end())
                achou->second = valor;
            else
                d.emplace_back(coluna, valor);
        }
        return d;
    }

    // The stored row from the commitment's number to its issue date (the budget classification is the
    // same in every test).
    std::vector<std::string> empenhos(const std::string& mes)
    {
        std::vector<std::string> saida;
        for (const std::string& linha : linhas(Tabela, mes)) {
            const auto partes = Divide(linha, '|');
            std::string texto;
            // Fields 0 to 9 hold the budget classification and are skipped. The rest is joined
            // again with bars, without one in front, and runs on past the issue date to the
            // account and the balances.
            for (std::size_t i = 10; i < partes.size(); ++i) texto += (i > 10 ? "|" : "") + partes[i];
            saida.push_back(texto);
        }
        return saida;
    }
};

// Ends with a space because the tests append the commitment's elements directly to it.
const std::string Classificacao = "EntidadeOrcamentaria/gen:Orgao=6291 EntidadeOrcamentaria/gen:UO=10101 "
                                  "EntidadeOrcamentaria/gen:UE=1010101 Funcao=10 SubFuncao=301 Programa=0010 Acao=2001 "
                                  "ClassificacaoDespesa=33903000 FonteRecursos=005 CodigoAplicacao=2200001 ";

TEST_F(EmissaoEmpenhoTest, ComESemLicitacaoComSaldoDoMesGravadoEItensNaOrdemDoEsquema)
{
    // Gives commitment 15 a balance from April, so that its May row opens with 500.00 and has
    // something to be compared with.
    posta({.data = Date(2022, 4, 20), .balco = Conta, .credito = "500.00", .detalhes = empenho()});
    posta({.data = Date(2022, 5, 2), .balco = Conta, .credito = "120.00", .detalhes = empenho()});
    // Commitment 16 takes the other branch in two places: a bidding code that goes without a
    // number, and a creditor of type 2, identified by CPF rather than CNPJ.
    posta({.data = Date(2022, 5, 3),
           .balco = Conta,
           .credito = "80.00",
           .detalhes = empenho({{"NDOC", std::string("16")},
                                {"LICIT", std::string("5")},
                                {"NUMLIC", db::Value{}},
                                {"FORN_TIPO", std::string("2")},
                                {"FORN_IDENT", std::string("12345678909")}})});
    // April has to be run first: the May run compares its opening balance of 500.00 with the April
    // row stored here, and without that row the memo would not stay empty.
    executaMes(4);
    executaMes(5);
    // rfind with position 0 can match only at the very beginning, so this tests the prefix that
    // empenhos() cuts off.
    EXPECT_EQ(linhas(Tabela, "05")[0].rfind("6291|10101|1010101|10|301|0010|2001|33903000|005|2200001|", 0), 0u);
    // Commitment 15 fills the code and number of the bidding and leaves the third field empty;
    // commitment 16 does the reverse. The date comes from the details, not from the posting: 16
    // was posted on 3 May and still shows 2022-05-02.
    EXPECT_EQ(empenhos("05"),
              (std::vector<std::string>{
                  "15|2022|01|00|99|01|11111111000191|1|1|3/2022||2022-05-02|622920101|500.00|C|120.00|0.00|620.00|C",
                  "16|2022|01|00|99|02|12345678909|1|||5|2022-05-02|622920101|0.00|C|80.00|0.00|80.00|C"}))
        << "an agreement kind missing is 00, a contract kind missing 99";
    EXPECT_EQ(tela.memo(), std::vector<std::string>{}) << "the commitment with bidding matches April";
    // The document puts the contract type before the agreement type, while the table stores them
    // the other way round, 00 and then 99.
    EXPECT_EQ(
        itensDoDocumento("EmissaoEmpenho"),
        (std::vector<std::string>{
            Classificacao +
                "NumeroEmpenho/gen:Numero=15 NumeroEmpenho/gen:Ano=2022 TipoEmpenho=01 TipoContratacao=99 "
                "TipoConvenio=00 Credor/gen:CNPJ@Tipo=01 Credor/gen:CNPJ/gen:Numero=11111111000191 RegimeDespesa=1 "
                "DespesaComLicitacao/aux:CodigoComLicitacao=1 DespesaComLicitacao/aux:NumeroLicitacao=3/2022 "
                "DataEmissao=2022-05-02 ContaContabil=622920101 " +
                movimentoContabil("500.00", "C", "120.00", "0.00", "620.00", "C"),
            Classificacao +
                "NumeroEmpenho/gen:Numero=16 NumeroEmpenho/gen:Ano=2022 TipoEmpenho=01 TipoContratacao=99 "
                "TipoConvenio=00 Credor/gen:CPF@Tipo=02 Credor/gen:CPF/gen:Numero=12345678909 RegimeDespesa=1 "
                "DespesaSemLicitacao=5 DataEmissao=2022-05-02 ContaContabil=622920101 " +
                movimentoContabil("0.00", "C", "80.00", "0.00", "80.00", "C")}));
    EXPECT_EQ(linhaDaLista("(9)EmissãoEmpenho"), "(9)EmissãoEmpenho 1");
}

struct CasoLicitacao {
    const char* nome;
    // Without a value here, the column is posted with an empty db::Value; the same holds for
    // numlic.
    std::optional<std::string> licit;
    std::optional<std::string> numlic;
    // When empty, the test expects no heading and no frame either.
    std::vector<std::string> verificacao;  // the lines of the check of missing details
    std::vector<std::string> gravacao;     // the lines of the storing
    const char* gravado;                   // DESPESACOMLICITACAO|NUMEROLICITACAO|DESPESASEMLICITACAO
    // The exact text expected between RegimeDespesa and DataEmissao in the document item.
    const char* elementos;
};

class LicitacaoDoEmpenhoTest : public EmissaoEmpenhoTest, public testing::WithParamInterface<CasoLicitacao> {};

TEST_P(LicitacaoDoEmpenhoTest, FormaDaLicitacaoPeloCodigo)
{
    const CasoLicitacao& c = GetParam();
    const auto valor = [](const std::optional<std::string>& t) { return t ? db::Value{*t} : db::Value{}; };
    const std::string controle = posta({.data = Date(2022, 5, 2),
                                        .balco = Conta,
                                        .credito = "10.00",
                                        .detalhes = empenho({{"LICIT", valor(c.licit)}, {"NUMLIC", valor(c.numlic)}})});
    executaMes(5);
    std::vector<std::string> memo;
    // The check on missing details writes its heading, the control and the closing line only if it
    // found something, so the whole frame is expected or none of it.
    if (!c.verificacao.empty()) {
        memo = {Iguais,
                "ERRO TAG: (9)EMISSAOEMPENHO",
                "",
                "",
                "TIPO DE LANÇAMENTO: LANÇAMENTO DE ROTINA MENSAL -- EVENTO: 1.02.01 -- GRUPO: 1 -- CONTROLE: " +
                    controle,
                "HISTÓRICO: LANÇAMENTO DE TESTE",
                Hifens};
        memo.insert(memo.end(), c.verificacao.begin(), c.verificacao.end());
        memo.push_back(Iguais);
    }
    // Messages of the storing come after the closed frame, because the details are checked before
    // the rows are stored.
    memo.insert(memo.end(), c.gravacao.begin(), c.gravacao.end());
    EXPECT_EQ(tela.memo(), memo);
    // NULL is written out as a word, which keeps it apart from an empty text: the result
    // NULL|NULL| has an empty third column, not a null one.
    EXPECT_EQ(
        texto("SELECT COALESCE(DESPESACOMLICITACAO, 'NULL') || '|' || COALESCE(NUMEROLICITACAO, 'NULL') || '|' || "
              "COALESCE(DESPESASEMLICITACAO, 'NULL') FROM ADP_CCR_EMISSAOEMPENHO"),
        c.gravado);
    const std::vector<std::string> itensDoTipo = itensDoDocumento("EmissaoEmpenho");
    // Stops the test here if there is no item or more than one, since the next check reads item 0.
    ASSERT_EQ(itensDoTipo.size(), 1u);
    // The neighbours on both sides are part of the search. Without DataEmissao behind it, an
    // expected DespesaSemLicitacao= would also match an item that has a value there.
    EXPECT_NE(itensDoTipo[0].find(std::string(" RegimeDespesa=1 ") + c.elementos + " DataEmissao=2022-05-02 "),
              std::string::npos)
        << itensDoTipo[0];
}

// The code alone decides the form. Code 6 asks for no number; code 1 without a number is reported
// twice and stored with 0/0000; a missing code counts as no bidding, and the posted number 3/2022
// is dropped.
INSTANTIATE_TEST_SUITE_P(
    Casos, LicitacaoDoEmpenhoTest,
    testing::Values(
        CasoLicitacao{"SemLicitacaoNaoPedeNumero", "6", std::nullopt, {}, {}, "NULL|NULL|6", "DespesaSemLicitacao=6"},
        CasoLicitacao{"LicitacaoSemNumeroViraZeroBarraZeros",
                      "1",
                      std::nullopt,
                      {"**Campo Número da Licitação (NUMLIC) não pode ser vazio"},
                      {Prefixo + "CAMPO \"NUMLIC\" DO DIÁRIO RAZÃO NÃO PODE SER VAZIO!!!"},
                      "1|0/0000|NULL",
                      "DespesaComLicitacao/aux:CodigoComLicitacao=1 DespesaComLicitacao/aux:NumeroLicitacao=0/0000"},
        CasoLicitacao{"SemCodigoDeLicitacaoGravaTextoVazio",
                      std::nullopt,
                      std::string("3/2022"),
                      {"**Campo Código da Licitação (LICIT) não pode ser vazio"},
                      {},
                      "NULL|NULL|",
                      "DespesaSemLicitacao="}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(EmissaoEmpenhoTest, TiposDeContratacaoEConvenioSemZerosAEsquerdaMenosConvenioNenhum)
{
    // The table pads both types to two digits, 01 and 05, and the document shows them as 1 and 5.
    posta({.data = Date(2022, 5, 2),
           .balco = Conta,
           .credito = "1.00",
           .detalhes = empenho({{"CONTRATO_TIPO", std::string("1")}, {"CONVENIO_TIPO", std::string("05")}})});
    // Agreement type 0 is stored as 00 and stays 00 in the document: it is the one value that
    // keeps its leading zero there.
    posta({.data = Date(2022, 5, 2),
           .balco = Conta,
           .credito = "2.00",
           .detalhes = empenho({{"NDOC", std::string("17")},
                                {"CONTRATO_TIPO", std::string("12")},
                                {"CONVENIO_TIPO", std::string("0")}})});
    executaMes(5);
    // The inner query sorts by commitment number, so that 15 comes before 17 in the joined text.
    EXPECT_EQ(
        texto("SELECT LIST(TIPOCONTRATO || '/' || TIPOCONVENIO, ' ') FROM (SELECT TIPOCONTRATO, TIPOCONVENIO FROM "
              "ADP_CCR_EMISSAOEMPENHO ORDER BY NUMEROEMPENHO)"),
        "01/05 12/00");
    const auto itensDoTipo = itensDoDocumento("EmissaoEmpenho");
    ASSERT_EQ(itensDoTipo.size(), 2u);
    std::vector<std::string> tipos;
    for (const std::string& item : itensDoTipo) {
        const auto inicio = item.find("TipoContratacao=");
        // Cuts from TipoContratacao up to the creditor, which takes in both types and nothing
        // else.
        tipos.push_back(item.substr(inicio, item.find(" Credor") - inicio));
    }
    std::sort(tipos.begin(), tipos.end());
    EXPECT_EQ(tipos,
              (std::vector<std::string>{"TipoContratacao=1 TipoConvenio=5", "TipoContratacao=12 TipoConvenio=00"}));
}

TEST_F(EmissaoEmpenhoTest, CategoriaRecusadaVinculoVazioEDesdobroAparadoGravadosEAvisados)
{
    // Makes group 002 invalid for this test, so it must be set before the run.
    regras->gruposInvalidos = {"002"};
    // Two faults in one posting: a category of type S and an invalid group. Both are reported, yet
    // the row is stored with code 00205, group 002 followed by the unfolding 05 without its
    // blanks.
    posta({.data = Date(2022, 5, 2),
           .balco = Conta,
           .credito = "1.00",
           .detalhes = empenho({{"CDCATEC", std::string("3.3.90.00.00")},
                                {"VINGRUPO", std::string("002")},
                                {"VINCODIGO_DET", std::string(" 05 ")}})});
    // Group and unfolding are empty texts here, not nulls: the storing reports them and writes a
    // null code, but the check on missing details adds no line. The longer category passes without
    // a message and is stored as 3390300001.
    posta({.data = Date(2022, 5, 2),
           .balco = Conta,
           .credito = "2.00",
           .detalhes = empenho({{"NDOC", std::string("17")},
                                {"CDCATEC", std::string("3.3.90.30.00.01")},
                                {"VINGRUPO", std::string("")},
                                {"VINCODIGO_DET", std::string("")}})});
    executaMes(5);
    // Sorted on both sides, so the order of the three messages is not tested.
    EXPECT_EQ(
        ordenadas(tela.memo()),
        ordenadas({Prefixo + "MÓDULO CONTAS-EMPENHO->(15) CATEGORIA->33900000 INVÁLIDA PARA AUDESP OU NECESSÁRIO O "
                             "DESDOBRO!)",
                   Prefixo + "GRUPO DO VINCULO 002INVÁLIDO PARA O AUDESP",
                   Prefixo + "CAMPO \"VINGRUPO\" E/OU \"VINCODIGO\" DO DIÁRIO RAZÃO NÃO PODE SER VAZIO"}));
    EXPECT_EQ(
        texto("SELECT LIST(NUMEROEMPENHO || ':' || CLASSIFICACAO || ':' || COALESCE(CODIGOAPLICACAO, 'NULL'), ' ') "
              "FROM (SELECT * FROM ADP_CCR_EMISSAOEMPENHO ORDER BY NUMEROEMPENHO)"),
        "15:33900000:00205 17:3390300001:NULL")
        << "the category keeps all its characters; the unfolding is trimmed";
    EXPECT_EQ(linhaDaLista("(9)EmissãoEmpenho"), "(9)EmissãoEmpenho 0");
}

// Regression: commitments without bidding that differ only in NUMLIC (neither stored nor keyed for
// them) were two rows with one detail key, the second without its opening balance and with a false
// "SALDO DO XML ANTERIOR ... DIFERENTE" line; they are one row now, as stored.
TEST_F(EmissaoEmpenhoTest, SemLicitacaoNumerosDeLicitacaoDiferentesGravavamDuasLinhasDeUmaChave)
{
    // Code 5 means no bidding, so the number passed in must not influence which row a posting
    // belongs to. A null pointer leaves the number without a value.
    const auto semLicitacao = [](const char* numero) {
        return empenho(
            {{"LICIT", std::string("5")}, {"NUMLIC", numero ? db::Value{std::string(numero)} : db::Value{}}});
    };
    posta({.data = Date(2022, 4, 2), .balco = Conta, .credito = "100.00", .detalhes = semLicitacao(nullptr)});
    posta({.data = Date(2022, 5, 2), .balco = Conta, .credito = "10.00", .detalhes = semLicitacao(nullptr)});
    // Only this posting has a number. It must still join the one before, so that May has a single
    // credit of 10.00 + 1.00 = 11.00 and closes at 100.00 + 11.00 = 111.00.
    posta({.data = Date(2022, 5, 3), .balco = Conta, .credito = "1.00", .detalhes = semLicitacao("9/2022")});
    executaMes(4);
    executaMes(5);
    EXPECT_EQ(empenhos("05"),
              std::vector<std::string>{
                  "15|2022|01|00|99|01|11111111000191|1|||5|2022-05-02|622920101|100.00|C|11.00|0.00|111.00|C"});
    // The single May row opens with the 100.00 stored for April, so the comparison of the two
    // months finds no difference.
    EXPECT_EQ(tela.memo(), std::vector<std::string>{});
    EXPECT_EQ(itensDoDocumento("EmissaoEmpenho").size(), 1u);
}

TEST_F(EmissaoEmpenhoTest, EmpenhosDoModuloContraODiarioDepoisDeGravar)
{
    auto& c = conexao();
    c.execute("INSERT INTO DESDIS (PK_DESDIS, FICHA, EMPRESA, EXTRA) VALUES (-1, 20, 1, 'N')");
    // The module records 150 for the commitment while the diary receives 100.00 below; this gap is
    // what the message reports.
    c.execute("INSERT INTO DESPES (PKEMP, FICHA, DATAE, VADEM, TPEM) VALUES (1, 20, '2022-05-03', 150, 'OR')");
    cadastraConta("522920101", "D", "");
    posta({.data = Date(2022, 5, 3), .balco = "522920101", .debito = "100.00"});
    posta({.data = Date(2022, 5, 3), .balco = Conta, .credito = "100.00", .detalhes = empenho()});
    executaMes(5);
    // The memo has only the comparison of the two totals. The posting itself is in order and adds
    // no line.
    EXPECT_EQ(tela.memo(),
              (std::vector<std::string>{
                  "Despesas orçamentárias (OR,GL,ES,AD) lançadas no periodo não estão atualizadas no diário Razão. ",
                  "Efetue novamente no diário razão os lançamentos de rotina do periodo ! ", "",
                  "-----------------TOTAL ORÇAMENTÁRIO DE DESPESAS EMPENHADAS-------------",
                  "MODULO CONTAS        =150.00", "MÓDULO DIÁRIO-AUDESP =100.00", std::string(71, '-')}));
    EXPECT_EQ(linhaDaLista("(9)EmissãoEmpenho"), "(9)EmissãoEmpenho 0");
    EXPECT_EQ(itensDoDocumento("EmissaoEmpenho").size(), 1u) << "the document is still written";

    // Makes both totals 100.00. The memo is cleared first, so an empty one proves that the second
    // run had nothing to report, and the list row changes from 0 to 1.
    c.execute("UPDATE DESPES SET VADEM = 100");
    tela.limpaMemo();
    executaMes(5);
    EXPECT_EQ(tela.memo(), std::vector<std::string>{});
    EXPECT_EQ(linhaDaLista("(9)EmissãoEmpenho"), "(9)EmissãoEmpenho 1");
}

TEST_F(EmissaoEmpenhoTest, CancelarNaEntradaDeixaATabelaComoEstava)
{
    posta({.data = Date(2022, 5, 3), .balco = Conta, .credito = "100.00", .detalhes = empenho()});
    executaMes(5);
    const std::vector<std::string> gravadas = linhas(Tabela, "05");
    ASSERT_EQ(gravadas.size(), 1u);
    // Gives the second run something new to store. If it replaced the rows in spite of the
    // cancelling, the credit would show 101.00 instead of 100.00.
    posta({.data = Date(2022, 5, 4), .balco = Conta, .credito = "1.00", .detalhes = empenho()});
    // The request is already pending when the run starts, so the question comes before any row is
    // replaced.
    tela.pedeCancelamento();
    tela.responde(ResultadoModal::mrYes);
    const std::size_t linhasAntes = lista().size();
    executaMes(5);
    EXPECT_EQ(dialogos().back(), "Cancelar?");
    // Compares with the rows read after the first run, which must still be there unchanged.
    EXPECT_EQ(linhas(Tabela, "05"), gravadas);
    EXPECT_EQ(lista().size(), linhasAntes + 1) << "only the Descritor row: the builder ended at its question";

    // Request and answer are both set again for this run, this time with No.
    tela.pedeCancelamento();
    tela.responde(ResultadoModal::mrNo);
    executaMes(5);
    // After No the run finishes and takes in the posting left out before: 100.00 + 1.00 = 101.00
    // in one row, as both postings carry the same details.
    EXPECT_EQ(empenhos("05"), std::vector<std::string>{"15|2022|01|00|99|01|11111111000191|1|1|3/2022||2022-05-02|"
                                                       "622920101|0.00|C|101.00|0.00|101.00|C"})
        << "No goes on";
}

}  // namespace
}  // namespace audesp::teste
