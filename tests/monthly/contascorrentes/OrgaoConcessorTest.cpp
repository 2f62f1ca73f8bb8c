/*
 * Checks the granting-body builder from diary postings to stored rows, screen messages and the
 * emitted XML. A test posts entries with lanca, runs the month with executa and then reads the
 * table, the memo, the file list and the part 7 document. The fixture starts each test in
 * February, so January postings make up the opening balance and February ones the movement. Tests
 * that compare two months or two runs clear the memo or the list in between, so that what they
 * read comes from the last run alone.
 */
#include "ContaCorrenteTeste.h"

#include <algorithm>

namespace audesp::teste {
namespace {

const char* const Tabela = "ADP_CCR_ORGAOCONCESSOR";
const std::string Parte7 = "_Parte7";

class OrgaoConcessorTest : public ContaCorrenteTeste {
protected:
    void SetUp() override
    {
        ContaCorrenteTeste::SetUp();
        // Parts 1 to 6 are switched off, so the runs leave them out and the tests read the part 7
        // document.
        for (int parte = 1; parte <= 6; ++parte) marcaParte(parte, false);
        mes(2);
    }

    // Builds a credit on account 451120100. An orgao of nullopt leaves ORGAOCONCESSOR null in the
    // diary, which is the case the builder reports as an error.
    Lancamento transferencia(const Date& data, const char* credito, std::optional<std::int64_t> orgao, int ie = 4)
    {
        return Lancamento{.ie = ie, .data = data, .balco = "451120100", .credito = credito, .orgao = orgao};
    }

    std::vector<std::string> linhasOrdenadas()
    {
        auto l = linhas(Tabela, MesComDoisDigitos(contexto()));
        // Sorted so that the checks do not depend on the order of the rows. The bar sorts after
        // the digits, so a row whose granting body is null comes last.
        std::sort(l.begin(), l.end());
        return l;
    }
};

TEST_F(OrgaoConcessorTest, OrgaosConcessoresDaContaComSaldosItensELinhasDoLog)
{
    // The January credit of 1000.00 is the opening balance of 6291 and the 500.00 of February its
    // movement, giving 1500.00 C. Bodies 9000 and null have no earlier posting and open at 0.00.
    lanca(transferencia(Date(2022, 1, 1), "1000.00", 6291, 1));
    lanca(transferencia(Date(2022, 2, 5), "500.00", 6291));
    lanca(transferencia(Date(2022, 2, 6), "200.00", 9000));
    lanca(transferencia(Date(2022, 2, 7), "50.00", std::nullopt));
    executa();

    EXPECT_EQ(linhasOrdenadas(), (std::vector<std::string>{"6291|451120100|1000.00|C|500.00|0.00|1500.00|C",
                                                           "9000|451120100|0.00|C|200.00|0.00|200.00|C",
                                                           "|451120100|0.00|C|50.00|0.00|50.00|C"}));
    // The control number is read back from the diary instead of being written into the expected
    // text. Just one posting here has no granting body, so the query finds a single row.
    const std::string controle = texto("SELECT SEQUENCIA FROM CONDIA_TCE WHERE ORGAOCONCESSOR IS NULL");
    const std::vector<std::string>& memo = tela.memo();
    // Must stop the test when it fails: the ranges below run to memo.begin() + 9, which a shorter
    // memo does not have.
    ASSERT_GE(memo.size(), 9u) << tela.textoMemo();
    EXPECT_EQ(std::vector<std::string>(memo.begin(), memo.begin() + 9),
              (std::vector<std::string>{
                  std::string(97, '='), "ERRO TAG: (32)ORGAOCONCESSOR", "", "",
                  "TIPO DE LANÇAMENTO: LANÇAMENTO DE ROTINA MENSAL -- EVENTO: 1.01.01 -- GRUPO: 1 "
                  "-- CONTROLE: " +
                      controle,
                  "HISTÓRICO: LANÇAMENTO DE TESTE", std::string(97, '-'),
                  "**Campo Orgão Concessor (ORGAOCONCESSOR) não pode ser vazio", std::string(97, '=')}));
    // The first nine lines form one error block whose order matters. The messages after it are
    // compared sorted, so their relative order is not part of the check.
    std::vector<std::string> resto(memo.begin() + 9, memo.end());
    std::sort(resto.begin(), resto.end());
    EXPECT_EQ(resto,
              (std::vector<std::string>{
                  "(32)ORGÃOCONCESSOR - ERRO: CAMPO \"ORGAOCONCESSOR\" DO DIÁRIO RAZÃO NÃO PODE SER VAZIO!!!",
                  "ORGAOCONCESSOR(32): ORGÃO CONCESSOR >= ORGÃO: 6291, CONTA CONTABIL: 451120100, ENTIDADE KOVA: 1 "
                  "COM SALDO DE 1000.00 E NÃO ENCONTRANDO NO XML ANTERIOR!"}));
    const std::vector<std::string> linhasDaLista = lista();
    ASSERT_FALSE(linhasDaLista.empty());
    EXPECT_EQ(linhasDaLista.front(), "Descritor 1");
    // The digit after the description is the state of the row: 1 for the finished descriptor, 0
    // for a type that ended with errors. The rows are still stored and emitted despite the error.
    EXPECT_NE(std::find(linhasDaLista.begin(), linhasDaLista.end(), "(32)OrgaoConcessor 0"), linhasDaLista.end())
        << "the type ends in error among the other types of its part";

    // The items below are bare xmlNode pointers into the parsed libxml2 document, so it must stay
    // alive while they are read.
    LeituraXml xml(documento(Parte7));
    const auto itensDoTipo = itens(xml, "OrgaoConcessor");
    ASSERT_EQ(itensDoTipo.size(), 3u);
    std::vector<std::string> conteudo;
    for (const xmlNode* item : itensDoTipo) {
        EXPECT_EQ(estrutura(item),
                  (std::vector<std::string>{"Entidade", "Orgao", "ContaContabil",
                                            "MovimentoContabil[SaldoInicial NatInicial MovimentoCredito "
                                            "MovimentoDebito SaldoFinal NatFinal]"}));
        conteudo.push_back(valores(item));
    }
    std::sort(conteudo.begin(), conteudo.end());
    // The null body is stored as null but written as 0, and "Orgao=0" sorts ahead of "Orgao=6291"
    // and "Orgao=9000", which puts it in front.
    EXPECT_EQ(conteudo.front(), "Entidade=6291 Orgao=0 ContaContabil=451120100 SaldoInicial=0.00 NatInicial=C "
                                "MovimentoCredito=50.00 MovimentoDebito=0.00 SaldoFinal=50.00 NatFinal=C")
        << "a granting body left empty is emitted as 0";
}

// The key columns of consecutive rows used to be joined into one text: granting body 1 on account
// 2451120100 and body 12 on account 451120100 both gave "112451120100", and the second row lost its
// opening balance.
TEST_F(OrgaoConcessorTest, ChavesDeLinhasSeguidasQueFormavamOMesmoTextoNaoSeConfundem)
{
    conexao().execute("INSERT INTO CONPLA_TCE (PK_CONPLA_TCE, BALCO, D_C, ESPECIFIC, INVERTE_SALDO) VALUES "
                      "(-1, '2451120100', 'C', '(32)', 'N')");
    lanca({.ie = 1, .data = Date(2022, 1, 1), .balco = "2451120100", .credito = "100.00", .orgao = 1});
    lanca({.ie = 1, .data = Date(2022, 1, 1), .balco = "451120100", .credito = "300.00", .orgao = 12});
    lanca({.data = Date(2022, 2, 3), .balco = "2451120100", .credito = "10.00", .orgao = 1});
    lanca({.data = Date(2022, 2, 3), .balco = "451120100", .credito = "10.00", .orgao = 12});
    executa();
    // Each row must keep its own opening balance: 100.00 + 10.00 = 110.00 for body 1 and 300.00 +
    // 10.00 = 310.00 for body 12. The rows are not sorted here, so their order is checked as well.
    EXPECT_EQ(linhas(Tabela, "02"), (std::vector<std::string>{"1|2451120100|100.00|C|10.00|0.00|110.00|C",
                                                              "12|451120100|300.00|C|10.00|0.00|310.00|C"}));
}

TEST_F(OrgaoConcessorTest, SaldoDoMesArmazenadoDiferenteDoDiario)
{
    lanca(transferencia(Date(2022, 1, 10), "1000.00", 6291));
    lanca(transferencia(Date(2022, 2, 5), "500.00", 6291));
    // January has to run first so that its closing balance of 1000.00 is stored. The update then
    // changes that row to 900, while the diary still adds up to 1000.00, and the February run must
    // report both figures.
    mes(1);
    executa();
    conexao().execute("UPDATE ADP_CCR_ORGAOCONCESSOR SET SALDOFINAL = 900 WHERE MES = '01'");
    // Drops the messages of the January run, so the comparison below sees those of February alone.
    tela.limpaMemo();
    mes(2);
    executa();
    EXPECT_EQ(tela.memo(),
              std::vector<std::string>{"ORGAOCONCESSOR(32): SALDO DO XML ANTERIOR (900.00) DIFERENTE DO SALDO "
                                       "DO DIÁRIO (1000.00) PARA O ORGÃO CONCESSOR >= ORGÃO: 6291, CONTA "
                                       "CONTABIL: 451120100, ENTIDADE KOVA: 1!"});
}

// The month's rows go in the transaction of the new ones: answering Yes to "Cancelar?" before the
// opening balances leaves them as they were.
TEST_F(OrgaoConcessorTest, CancelarNaPerguntaMantemAsLinhasDoMesESemArquivo)
{
    lanca(transferencia(Date(2022, 2, 5), "500.00", 6291));
    executa();
    ASSERT_EQ(linhas(Tabela, "02").size(), 1u);
    // With the first run's file gone, a file found at the end could only come from the cancelled
    // run.
    std::filesystem::remove(arquivo(Parte7));
    const auto antes = linhas(Tabela, "02");

    // This posting would add a second row if the cancelled run were committed, so equal rows
    // before and after prove the rollback.
    lanca(transferencia(Date(2022, 2, 6), "70.00", 9000));
    // Asks for the cancel while "Descritor" is the last row of the list, before the type adds its
    // own. The empty() test must come first, because back() on an empty list is undefined.
    tela.aoProcessarEventos = [this] {
        if (!tela.linhas().empty() && tela.linhas().back().descricao == "Descritor") tela.pedeCancelamento();
    };
    // The answer is set before the run, since the question comes up inside executa.
    tela.responde(ResultadoModal::mrYes);
    tela.limpaLista();
    executa();
    EXPECT_EQ(linhas(Tabela, "02"), antes);
    EXPECT_EQ(dialogos(), std::vector<std::string>{"Cancelar?"});
    EXPECT_EQ(lista(), std::vector<std::string>{"Descritor 0"})
        << "the builder ends before its file-list row, and the cancelled document shows no done row";
    EXPECT_FALSE(std::filesystem::exists(arquivo(Parte7)));
}

TEST_F(OrgaoConcessorTest, NaoNaPerguntaDeCadaLinhaSegueAteOFim)
{
    lanca(transferencia(Date(2022, 2, 5), "500.00", 6291));
    lanca(transferencia(Date(2022, 2, 6), "70.00", 9000));
    int eventos = 0;
    tela.aoProcessarEventos = [this, &eventos] {
        // The counter stands last in the condition, so it advances only while the type's own row
        // is the last one. It equals 2 just once, so the cancel is requested a single time and one
        // dialog is expected.
        if (!tela.linhas().empty() && tela.linhas().back().descricao == "(32)OrgaoConcessor" && ++eventos == 2)
            tela.pedeCancelamento();
    };
    tela.responde(ResultadoModal::mrNo);
    executa();
    EXPECT_EQ(dialogos(), std::vector<std::string>{"Cancelar?"});
    // Both bodies are stored, so the run went on after the No instead of stopping at the row where
    // it was asked.
    EXPECT_EQ(linhas(Tabela, "02").size(), 2u);
    EXPECT_TRUE(std::filesystem::exists(arquivo(Parte7)));
    EXPECT_FALSE(mensais().CANCELA()) << "the No cleared the cancel flag";
}

}  // namespace
}  // namespace audesp::teste
