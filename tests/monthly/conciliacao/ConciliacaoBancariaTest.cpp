/*
 * Runs the monthly bank reconciliation against a test database and checks its XML file, staging
 * tables, account marks, dialogs and memo. A test registers accounts, adds book entries and
 * statement lines, selects accounts and calls executa(). The staging in ADP_CONCILIA and
 * ADP_CONCILIAMOV is committed before the file is written, and accounts are marked sent only after
 * a file without errors. The state that links the steps is the mark in DESCON_CONCILIA: S for
 * selected, E for sent. Parameterised classes cover negative values, empty months, cancelling and
 * the entity mode.
 */
#include "monthly/conciliacao/ConciliacaoTeste.h"

#include <fstream>

#include "common/ErroArquivo.h"
#include "monthly/conciliacao/ConciliacaoBancaria.h"
#include "xml/ValidadorXsd.h"

namespace audesp::teste {
namespace {

using ConciliacaoBancariaTest = ConciliacaoTeste;

// Tests compare the last dialog with these texts in full, so a change of wording in the program
// has to be made here too.
const char* const Sucesso = "Arquivos gerados com sucesso!";
const char* const ComErros = "Arquivos gerados, verifique os erros encontrados na aba \"Log Erros\"!";
// A run that wrote no file never says "Arquivos gerados".
const char* const NadaGeradoComErros =
    "Nenhum arquivo foi gerado, verifique os erros encontrados na aba \"Log Erros\"!";
const char* const Cancelada = "Operação cancelada pelo usuário!";
// Days of May 2022 (functions: a Date made during static initialisation may precede the date
// library's own constants).
Date maio(int dia) { return Date(2022, 5, dia); }

// Names come in document order and keep their prefix, as in "gen:Banco", so comparisons check
// order and namespace prefix as well.
std::vector<std::string> filhos(const xmlNode* no) { return LeituraXml::nomesDosFilhos(no); }

// The status goes in as its numeric value, so reordering StatusArquivo would change the expected
// texts.
std::vector<std::string> descricoesDaLista(const TelaGravada& tela)
{
    std::vector<std::string> linhas;
    for (const LinhaArquivo& l : tela.linhas())
        linhas.push_back(l.arquivo + " | " + l.descricao + " | " + std::to_string(static_cast<int>(l.status)));
    return linhas;
}

// Replaces the content in binary mode, so the bytes on disk are the ones given and can be compared
// later. It does not create the folder, which must exist.
void grava(const std::filesystem::path& arquivo, const std::string& texto)
{
    std::ofstream saida(arquivo, std::ios::binary | std::ios::trunc);
    saida << texto;
}

// A file that is missing or cannot be opened gives an empty text and no error, so the test that
// compares two runs first asserts that the file exists.
std::string conteudo(const std::filesystem::path& arquivo)
{
    std::ifstream entrada(arquivo, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(entrada), {});
}

// The document follows the run context it is given: the request, what the checks worked out and the
// client record (its exercise, the by-code mode of CADCLI.ADP_TIPOBALANC) changed after the context
// was built change nothing.
TEST_F(ConciliacaoBancariaTest, DocumentoSegueOContextoDaExecucaoNaoOCadastroDoCliente)
{
    contaBancaria("100");
    // An account of entity 2 with its own number, 22222: if the second run took it in, the
    // document would gain a second Conciliacao and differ.
    ConciliacaoTeste::Conta camara{"200"};
    camara.empresa = 2;
    camara.contaXml = "22222";
    contaBancaria(camara);
    // Gives entity 2 the court code of entity 1. Only then could a switch to the by-code mode pull
    // account 200 in.
    conexao().execute("UPDATE TABEMPRESA SET CODAUDESP = 6291 WHERE EMPRESA = 2");
    for (const char* c : {"100", "200"}) {
        movimentoConciliado(c, maio(2), "100.00", "0");
        escolhe(c);
    }
    executa();
    ASSERT_EQ(ultimoDialogo(), Sucesso) << tela.textoMemo();
    // The first run serves as the reference; the second must produce the same bytes.
    const std::string esperado = conteudo(arquivoMensal());
    // Without this the existence check further down would pass on the file of the first run.
    std::filesystem::remove(arquivoMensal());
    // The first run marked account 100 as sent, and a sent account would turn the next run into a
    // complement, so the marks go back to S and the locks are cleared.
    conexao().execute("UPDATE DESCON_CONCILIA SET SIT = 'S'");
    conexao().execute("UPDATE DESCON SET TRAVA_CONCILIA = NULL");
    const ContextoExecucao contexto = contextoETrocaOsCampos();
    // Called directly, not through executa(), so that the step gets the context built before the
    // fields were changed.
    ConciliacaoBancaria().Conciliacao(mensais(), contexto);

    ASSERT_TRUE(std::filesystem::exists(arquivoMensal())) << tela.textoMemo();
    EXPECT_EQ(conteudo(arquivoMensal()), esperado) << "the town hall's account alone, of May 2022";
    EXPECT_TRUE(tela.memo().empty()) << tela.memo().front();
}

TEST_F(ConciliacaoBancariaTest, MesQueConfereEscreveODocumentoMarcaAContaEnviadaETravaAteOFimDoMes)
{
    contaBancaria("100");
    // Present both in the books and on the statement, so it adds 100.00 to both balances and
    // leaves nothing pending.
    movimentoConciliado("100", maio(2), "100.00", "0");
    // A book debit with no clearing date: it lowers only the book balance, to 90.00, and becomes
    // the single pending item. The account agrees because 100.00 - 10.00 = 90.00.
    movimento("100", maio(20), "0", "10.00", std::nullopt, "PAGAMENTO DE FORNECEDOR", 0, 0, "000777");
    escolhe("100");
    // An older file stands in the way, so the run has to replace it and not just create one.
    grava(arquivoMensal(), "ANTIGO");
    executa();

    ASSERT_TRUE(std::filesystem::exists(arquivoMensal()));
    const auto xml = le(arquivoMensal());
    const xmlNode* raiz = xml->raiz();
    ASSERT_NE(raiz, nullptr);
    EXPECT_EQ(LeituraXml::nome(raiz), "ConciliacoesBancarias");
    EXPECT_EQ(LeituraXml::namespaceDe(raiz), "http://www.tce.sp.gov.br/audesp/xml/conciliacoes");
    EXPECT_EQ(LeituraXml::atributo(raiz, "schemaLocation"),
              "http://www.tce.sp.gov.br/audesp/xml/conciliacoes ../conciliacoes/"
              "AUDESP_CONCILIACOESBANCARIASMENSAIS_2022_A.XSD");
    EXPECT_EQ(filhos(raiz), (std::vector<std::string>{"Descritor", "Conciliacao"}));
    EXPECT_EQ(xml->texto("Descritor/gen:AnoExercicio"), "2022");
    EXPECT_EQ(xml->texto("Descritor/gen:TipoDocumento"), "Conciliações Bancárias Mensais");
    EXPECT_EQ(xml->texto("Descritor/gen:Entidade"), "6291");
    EXPECT_EQ(xml->texto("Descritor/gen:Municipio"), "6291");
    // A fixed date can be expected because it comes from the run's set-up and not from the
    // machine's clock.
    EXPECT_EQ(xml->texto("Descritor/gen:DataCriacaoXML"), "2022-06-10");
    EXPECT_EQ(xml->texto("Descritor/gen:MesExercicio"), "5");

    const xmlNode* conciliacao = xml->caminho("Conciliacao");
    // A list without items has no element at all: of the four possible lists only the one with the
    // debit appears.
    EXPECT_EQ(filhos(conciliacao), (std::vector<std::string>{"DomicilioBancario", "SaldoBanco", "SaldoContabil",
                                                             "ValoresDebContabNaoBanco"}));
    EXPECT_EQ(filhos(xml->caminho("Conciliacao/DomicilioBancario")),
              (std::vector<std::string>{"gen:Banco", "gen:Agencia", "gen:DVAgencia", "gen:ContaCorrente",
                                        "gen:DVContaCorrente"}));
    EXPECT_EQ(xml->texto("Conciliacao/DomicilioBancario/gen:Banco"), "001");
    // The branch number is padded with zeros to five digits.
    EXPECT_EQ(xml->texto("Conciliacao/DomicilioBancario/gen:Agencia"), "01234");
    EXPECT_EQ(xml->texto("Conciliacao/DomicilioBancario/gen:DVAgencia"), "5");
    EXPECT_EQ(xml->texto("Conciliacao/DomicilioBancario/gen:ContaCorrente"), "12345");
    EXPECT_EQ(xml->texto("Conciliacao/DomicilioBancario/gen:DVContaCorrente"), "6");
    EXPECT_EQ(xml->texto("Conciliacao/SaldoBanco"), "100.00");
    EXPECT_EQ(xml->texto("Conciliacao/SaldoContabil"), "90.00");
    EXPECT_EQ(xml->texto("Conciliacao/ValoresDebContabNaoBanco/Historico"), "DOC N.º 000777 - PAGAMENTO DE FORNECEDOR");
    EXPECT_EQ(xml->texto("Conciliacao/ValoresDebContabNaoBanco/Data"), "2022-05-20");
    EXPECT_EQ(xml->texto("Conciliacao/ValoresDebContabNaoBanco/Valor"), "10.00");

    const EsquemaXsd esquema(std::filesystem::path(AUDESP_SOURCE_DIR) /
                             "tests/xml/xsd/AUDESP_CONCILIACOESBANCARIASMENSAIS_2013_A.xsd");
    // Turns each schema error into a failure with its own text, so one run shows them all.
    for (const ErroDeValidacao& erro : esquema.Valida(arquivoMensal()).erros) ADD_FAILURE() << erro.Texto();

    // A successful run changes the mark from S to E and locks the account up to the last day of
    // the month.
    EXPECT_EQ(situacao("100"), "E");
    EXPECT_EQ(trava("100"), "31/05/2022");
    EXPECT_TRUE(tela.memo().empty());
    EXPECT_EQ(descricoesDaLista(tela),
              (std::vector<std::string>{"Conciliações Bancárias Mensais | Descritor | 1",
                                        "Conciliações Bancárias Mensais | DomicilioBancario | 1"}));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM DESCRITOR WHERE TIPO = 'CONCILIA' AND MES = '05' AND ENTIDADE_KOVA = 1"), 1);
    EXPECT_EQ(ultimoDialogo(), Sucesso);
    // Number and check digit are stored apart and joined by the query: 12345 and 6 read as 123456.
    EXPECT_EQ(
        texto("SELECT BANCO || ' ' || CONTA_XML || DV_CONTA_XML || ' ' || AGENCIA_XML || DV_AGENCIA_XML || ' ' || "
              "SALDO_BANCO || ' ' || SALDO_CONTABIL FROM ADP_CONCILIA WHERE CONTA_KOVA = '100' AND EXERC = '2022' "
              "AND MES = '05'"),
        "001 123456 012345 100.00 90.00");
    // Type 2 is a debit in the books that the bank has not made.
    EXPECT_EQ(texto("SELECT TIPO_TAG || ' ' || VALOR || ' ' || CODMOV FROM ADP_CONCILIAMOV WHERE CONTA_KOVA = '100'"),
              "2 10.00 0");
    // A transaction left open by the run would show here.
    EXPECT_FALSE(dm().Conexao.inTransaction());
}

TEST_F(ConciliacaoBancariaTest, DiferencaDeUmCentavoEscreveALinhaDoLogENaoMarcaNada)
{
    contaBancaria("100");
    // Book entry and statement line are both cleared on 2 May, so neither is pending and no item
    // can explain the cent between 99.99 and 100.00.
    movimento("100", maio(2), "99.99", "0", maio(2));
    extrato("100", maio(2), "100.00", "0", maio(2));
    escolhe("100");
    executa();

    EXPECT_EQ(tela.memo(),
              std::vector<std::string>{"Erro: Existe uma diferença de 0.01 na Conciliação Bancária da Conta: 100."});
    // The difference stops everything that would treat the month as sent: the mark stays S, no
    // lock is set and no DESCRITOR row is written.
    EXPECT_EQ(situacao("100"), "S");
    EXPECT_EQ(trava("100"), "");
    ASSERT_TRUE(std::filesystem::exists(arquivoMensal())) << "the file is written with the errors";
    EXPECT_EQ(le(arquivoMensal())->texto("Conciliacao/SaldoBanco"), "100.00");
    EXPECT_EQ(tela.linhas().back().status, StatusArquivo::Erro);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM DESCRITOR"), 0);
    EXPECT_EQ(ultimoDialogo(), ComErros);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ADP_CONCILIA"), 1) << "the staging stays";
}

TEST_F(ConciliacaoBancariaTest, CadaTipoDePendenciaVaiParaSuaListaEOsSaldosAjustadosConferem)
{
    contaBancaria("100");
    movimentoConciliado("100", maio(2), "1000.00", "0");
    movimento("100", maio(20), "50.00", "0", std::nullopt, "DEPÓSITO NÃO CREDITADO");
    // Cleared on 2 June, after the month's end, so in May it is still pending, just like an entry
    // with no clearing date. The statement line of 1 June below follows the same rule.
    movimento("100", maio(20), "0", "30.00", Date(2022, 6, 2), "CHEQUE NÃO COMPENSADO");
    extrato("100", maio(20), "0", "7.00", std::nullopt, "TARIFA");
    extrato("100", maio(20), "4.00", "0", Date(2022, 6, 1), "RENDIMENTO");
    escolhe("100");
    executa();

    const auto xml = le(arquivoMensal());
    EXPECT_EQ(filhos(xml->caminho("Conciliacao")),
              (std::vector<std::string>{"DomicilioBancario", "SaldoBanco", "SaldoContabil", "ValoresCredContabNaoBanco",
                                        "ValoresDebContabNaoBanco", "ValoresCredBancoNaoContab",
                                        "ValoresDebBancoNaoContab"}));
    // The bank has 1000 - 7 + 4 = 997 and the books 1000 + 50 - 30 = 1020. With the pending items
    // of the other side each balance comes to 1017, which is why the account agrees.
    EXPECT_EQ(xml->texto("Conciliacao/SaldoBanco"), "997.00");
    EXPECT_EQ(xml->texto("Conciliacao/SaldoContabil"), "1020.00");
    EXPECT_EQ(xml->texto("Conciliacao/ValoresCredContabNaoBanco/Valor"), "50.00");
    EXPECT_EQ(xml->texto("Conciliacao/ValoresDebContabNaoBanco/Valor"), "30.00");
    EXPECT_EQ(xml->texto("Conciliacao/ValoresCredBancoNaoContab/Valor"), "4.00");
    EXPECT_EQ(xml->texto("Conciliacao/ValoresDebBancoNaoContab/Valor"), "7.00");
    // A line without a document number gets six zeros in its text.
    EXPECT_EQ(xml->texto("Conciliacao/ValoresDebBancoNaoContab/Historico"), "DOC N.º 000000 - TARIFA");
    EXPECT_TRUE(tela.memo().empty());
    EXPECT_EQ(situacao("100"), "E") << "997 + 50 - 30 = 1020 + 4 - 7";
}

// A negative value goes, as its absolute value, to the other type of the same side.
struct CasoNegativo {
    const char* nome;
    bool doBanco;  // a bank statement line not booked, else a book entry not cleared
    const char* credito;
    const char* debito;
    const char* elemento;
    // The TIPO_TAG expected in the staging: 1 and 2 are book credits and debits the bank lacks, 3
    // and 4 bank credits and debits the books lack.
    int tipo;
    // GoogleTest finds this friend through the argument's type and prints the name instead of the
    // raw bytes of the struct.
    friend void PrintTo(const CasoNegativo& c, std::ostream* saida) { *saida << c.nome; }
};

class ValorNegativo : public ConciliacaoTeste, public ::testing::WithParamInterface<CasoNegativo> {};

TEST_P(ValorNegativo, VaiComoValorAbsolutoParaOOutroTipoDoMesmoLado)
{
    const CasoNegativo& caso = GetParam();
    contaBancaria("100");
    movimentoConciliado("100", maio(2), "100.00", "0");
    // Neither branch gives a clearing date, which leaves the value pending and so sends it to a
    // list.
    if (caso.doBanco)
        extrato("100", maio(20), caso.credito, caso.debito, std::nullopt);
    else
        movimento("100", maio(20), caso.credito, caso.debito, std::nullopt);
    escolhe("100");
    executa();

    const auto xml = le(arquivoMensal());
    EXPECT_EQ(xml->texto(std::string("Conciliacao/") + caso.elemento + "/Valor"), "10.00");
    EXPECT_EQ(conta("SELECT TIPO_TAG FROM ADP_CONCILIAMOV"), caso.tipo);
    // Joining with an empty text makes the database return the value as text, so the sign and both
    // decimals are compared.
    EXPECT_EQ(texto("SELECT VALOR || '' FROM ADP_CONCILIAMOV"), "10.00");
    // The move keeps the sum right. A book credit of -10.00 brings the books to 90.00, and as a
    // debit of 10.00 it still gives 100.00 - 10.00 = 90.00.
    EXPECT_EQ(situacao("100"), "E");
}

INSTANTIATE_TEST_SUITE_P(
    Conciliacao, ValorNegativo,
    ::testing::Values(CasoNegativo{"CreditoContabilNegativo", false, "-10.00", "0", "ValoresDebContabNaoBanco", 2},
                      CasoNegativo{"DebitoContabilNegativo", false, "0", "-10.00", "ValoresCredContabNaoBanco", 1},
                      CasoNegativo{"DebitoDoBancoNegativo", true, "0", "-10.00", "ValoresCredBancoNaoContab", 3},
                      CasoNegativo{"CreditoDoBancoNegativo", true, "-10.00", "0", "ValoresDebBancoNaoContab", 4}),
    [](const auto& info) { return std::string(info.param.nome); });

// Nothing of the month to declare: the Descritor and the negative declaration only.
struct CasoSemDados {
    const char* nome;
    // A function and not ready data, because the cases are built at start-up, before a fixture
    // exists; the test calls it with itself.
    std::function<void(ConciliacaoTeste&)> prepara;
    friend void PrintTo(const CasoSemDados& c, std::ostream* saida) { *saida << c.nome; }
};

class SemDados : public ConciliacaoTeste, public ::testing::WithParamInterface<CasoSemDados> {};

TEST_P(SemDados, DocumentoTemSoODescritorEADeclaracaoNegativa)
{
    GetParam().prepara(*this);
    executa();

    const auto xml = le(arquivoMensal());
    EXPECT_EQ(filhos(xml->raiz()), (std::vector<std::string>{"Descritor", "DeclaracaoNegativa"}));
    EXPECT_EQ(xml->texto("DeclaracaoNegativa"), "Nenhum dado a declarar");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ADP_CONCILIA"), 0);
    // A month with nothing to declare still counts as a document produced: it is registered and
    // ends with the success message.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM DESCRITOR WHERE TIPO = 'CONCILIA'"), 1);
    EXPECT_EQ(ultimoDialogo(), Sucesso);
}

INSTANTIATE_TEST_SUITE_P(Conciliacao, SemDados,
                         ::testing::Values(CasoSemDados{"NenhumaContaEscolhida",
                                                        [](ConciliacaoTeste& t) {
                                                            // Has a movement but is never selected.
                                                            t.contaBancaria("100");
                                                            t.movimentoConciliado("100", maio(2), "100.00", "0");
                                                        }},
                                           CasoSemDados{"ContaEscolhidaSemMovimento",
                                                        [](ConciliacaoTeste& t) {
                                                            // Selected, but with no movement there is nothing to
                                                            // reconcile.
                                                            t.contaBancaria("100");
                                                            t.escolhe("100");
                                                        }},
                                           CasoSemDados{"ContaDoPlano3111",
                                                        [](ConciliacaoTeste& t) {
                                                            ConciliacaoTeste::Conta c{"100"};
                                                            // The plan account alone keeps this one out; apart
                                                            // from it the account is like those that are
                                                            // reconciled.
                                                            c.balco = "311110100";
                                                            t.contaBancaria(c);
                                                            t.movimentoConciliado("100", maio(2), "100.00", "0");
                                                            t.escolhe("100");
                                                        }},
                                           CasoSemDados{"ContaDeOutraEntidade",
                                                        [](ConciliacaoTeste& t) {
                                                            ConciliacaoTeste::Conta c{"100"};
                                                            // Selected and with a movement, but the run is for
                                                            // entity 1.
                                                            c.empresa = 2;
                                                            t.contaBancaria(c);
                                                            t.movimentoConciliado("100", maio(2), "100.00", "0");
                                                            t.escolhe("100");
                                                        }},
                                           CasoSemDados{"ContaJaEnviada",
                                                        [](ConciliacaoTeste& t) {
                                                            t.contaBancaria("100");
                                                            t.movimentoConciliado("100", maio(2), "100.00", "0");
                                                            t.escolhe("100", "05", "E");
                                                            // A mark E of the month would make the run write the
                                                            // complement; with the mark deleted the monthly file
                                                            // is written.
                                                            t.conexao().execute("DELETE FROM DESCON_CONCILIA");
                                                        }}),
                         [](const auto& info) { return std::string(info.param.nome); });

// The staging of a selected account from an earlier run, when the procedures no longer return it.
void stagingAntigo(ConciliacaoTeste& t, const std::string& conta, const char* dataItem)
{
    // The balances 50 and 40 agree only together with the item inserted next: type 1 adds its
    // value to the bank side, and 50 - 10 = 40.
    t.conexao().execute(
        "INSERT INTO ADP_CONCILIA (PK_ADP_CONCILIA, CONTA_KOVA, EXERC, MES, BANCO, CONTA_XML, DV_CONTA_XML, "
        "AGENCIA_XML, DV_AGENCIA_XML, SALDO_BANCO, SALDO_CONTABIL, DB) VALUES (-1, :CONTA, '2022', '05', "
        "'001', '12345', '6', '01234', '5', 50, 40, 0)",
        db::Params{{"CONTA", conta}});
    t.conexao().execute("INSERT INTO ADP_CONCILIAMOV (PK_ADP_CONCILIAMOV, CODMOV, CONTA_KOVA, EXERC, MES, TIPO_TAG, "
                        "HISTORICO, DATA, VALOR, DB) VALUES (-1, 0, :CONTA, '2022', '05', 1, 'DOC N.º 1 - ANTIGO', "
                        ":DATA, -10, 0)",
                        db::Params{{"CONTA", conta}, {"DATA", Date::parse(dataItem)}});
}

TEST_F(ConciliacaoBancariaTest, DeclaracaoNegativaSoQuandoNenhumItemEEscrito)
{
    contaBancaria("100");
    escolhe("100");
    // The account has no movement, so whatever appears in the document can come only from this
    // earlier staging.
    stagingAntigo(*this, "100", "2022-05-10");
    executa();

    const auto xml = le(arquivoMensal());
    EXPECT_EQ(filhos(xml->raiz()), (std::vector<std::string>{"Descritor", "Conciliacao"}));
    EXPECT_EQ(xml->texto("Conciliacao/SaldoBanco"), "50.00");
    EXPECT_EQ(situacao("100"), "E") << "50 - 10 = 40";
}

TEST_F(ConciliacaoBancariaTest, ItemDeAnoPosteriorAoExercicioEscreveALinhaEOItem)
{
    contaBancaria("100");
    escolhe("100");
    // The balances still agree, 50 - 10 = 40, so the date beyond 2022 is the only thing that can
    // hold back the mark.
    stagingAntigo(*this, "100", "2023-01-10");
    executa();

    EXPECT_EQ(tela.memo(),
              std::vector<std::string>{"Erro: A data de lançamento não pode ser superior ao exercício (Conta: 12345)"});
    // The late item is reported and written all the same, with its date unchanged.
    EXPECT_EQ(le(arquivoMensal())->texto("Conciliacao/ValoresCredContabNaoBanco/Data"), "2023-01-10");
    EXPECT_EQ(situacao("100"), "S");
}

TEST_F(ConciliacaoBancariaTest, ComUmaContaJaEnviadaNoMesODocumentoEOComplementoDasEscolhidasDepois)
{
    contaBancaria("100");
    ConciliacaoTeste::Conta outra{"200"};
    outra.contaXml = "22222";
    contaBancaria(outra);
    for (const char* c : {"100", "200"}) movimentoConciliado(c, maio(2), "100.00", "0");
    // One account already sent in month 05 is enough to switch the whole run to the complement,
    // with its own file and document type.
    escolhe("100", "05", "E");
    escolhe("200");
    executa();

    EXPECT_EQ(tela.labels.back(), "Complemento de Conciliação Bancária");
    EXPECT_FALSE(std::filesystem::exists(arquivoMensal()));
    ASSERT_TRUE(std::filesystem::exists(arquivoComplemento()));
    const auto xml = le(arquivoComplemento());
    EXPECT_EQ(xml->texto("Descritor/gen:TipoDocumento"), "Complemento de Conciliações Bancárias");
    // One Conciliacao only: account 100 is not sent a second time.
    EXPECT_EQ(filhos(xml->raiz()), (std::vector<std::string>{"Descritor", "Conciliacao"}));
    EXPECT_EQ(xml->texto("Conciliacao/DomicilioBancario/gen:ContaCorrente"), "22222");
    EXPECT_EQ(situacao("200"), "E");
}

TEST_F(ConciliacaoBancariaTest, ContasComOsMesmosIdentificadoresSaoUmaConciliacaoComOsSaldosSomados)
{
    contaBancaria("100");
    // Both accounts keep the default bank, branch and number, and this equality is what joins
    // them.
    contaBancaria("101");
    movimentoConciliado("100", maio(2), "60.00", "0");
    movimentoConciliado("101", maio(2), "40.00", "0");
    // A pending debit in one account of the group: the bank side is 60 + 40 = 100, the books 100 -
    // 5 = 95, and the item closes the gap for both.
    movimento("101", maio(20), "0", "5.00", std::nullopt);
    escolhe("100");
    escolhe("101");
    executa();

    const auto xml = le(arquivoMensal());
    EXPECT_EQ(filhos(xml->raiz()), (std::vector<std::string>{"Descritor", "Conciliacao"}));
    EXPECT_EQ(xml->texto("Conciliacao/SaldoBanco"), "100.00");
    EXPECT_EQ(xml->texto("Conciliacao/SaldoContabil"), "95.00");
    EXPECT_EQ(xml->texto("Conciliacao/ValoresDebContabNaoBanco/Valor"), "5.00");
    EXPECT_EQ(situacao("100"), "E");
    EXPECT_EQ(situacao("101"), "E");
}

// An account of another entity (or one already sent) with the same bank identifiers and a staging
// of the month once added its items to the group and was marked sent with it.
TEST_F(ConciliacaoBancariaTest, ContaForaDasEscolhidasComOsMesmosIdentificadoresNaoEntraNoGrupoNemEMarcada)
{
    contaBancaria("100");
    ConciliacaoTeste::Conta camara("500");
    // Only the entity differs, so account 500 has the same bank identifiers as account 100.
    camara.empresa = 2;
    contaBancaria(camara);
    movimentoConciliado("100", maio(2), "100.00", "0");
    escolhe("100");
    // Selecting it as well shows that the mark S alone does not admit an account of another
    // entity.
    escolhe("500");
    stagingAntigo(*this, "500", "2022-05-10");
    executa();

    const auto xml = le(arquivoMensal());
    // The item of -10 staged for account 500 would add a list here, and its 50 would make the bank
    // balance 150.00.
    EXPECT_EQ(filhos(xml->caminho("Conciliacao")),
              (std::vector<std::string>{"DomicilioBancario", "SaldoBanco", "SaldoContabil"}));
    EXPECT_EQ(xml->texto("Conciliacao/SaldoBanco"), "100.00");
    EXPECT_EQ(situacao("100"), "E");
    EXPECT_EQ(situacao("500"), "S");
}

TEST_F(ConciliacaoBancariaTest, GrupoComDiferencaNaoMarcaNenhumaDeSuasContas)
{
    contaBancaria("100");
    contaBancaria("101");
    movimentoConciliado("100", maio(2), "60.00", "0");
    // Booked as cleared in May but with no statement line, so it is not pending and the bank side
    // lacks it: 60 - 100 = -40.
    movimento("101", maio(2), "40.00", "0", maio(2));
    escolhe("100");
    escolhe("101");
    executa();

    // The group is judged as a whole: account 100 agrees on its own, yet it gets its line with the
    // group's difference and stays unmarked.
    EXPECT_EQ(tela.memo(),
              (std::vector<std::string>{"Erro: Existe uma diferença de -40 na Conciliação Bancária da Conta: 100.",
                                        "Erro: Existe uma diferença de -40 na Conciliação Bancária da Conta: 101."}));
    EXPECT_EQ(situacao("100"), "S");
    EXPECT_EQ(situacao("101"), "S");
}

TEST_F(ConciliacaoBancariaTest, IdentificadoresEmBrancoVemDaContaEDaAgencia)
{
    // The empty fields force the fall-back: 123X splits into number 123 and digit X, and 1234-5
    // gives the branch 01234 with the digit 0.
    ConciliacaoTeste::Conta c{"123X"};
    c.contaXml = "";
    c.dvContaXml = "";
    c.agenciaXml = "";
    c.dvAgenciaXml = "";
    c.agencia = "1234-5";
    contaBancaria(c);
    movimentoConciliado("123X", maio(2), "100.00", "0");
    escolhe("123X");
    executa();

    const auto xml = le(arquivoMensal());
    EXPECT_EQ(xml->texto("Conciliacao/DomicilioBancario/gen:ContaCorrente"), "123");
    EXPECT_EQ(xml->texto("Conciliacao/DomicilioBancario/gen:DVContaCorrente"), "X");
    EXPECT_EQ(xml->texto("Conciliacao/DomicilioBancario/gen:Agencia"), "01234");
    EXPECT_EQ(xml->texto("Conciliacao/DomicilioBancario/gen:DVAgencia"), "0");
    EXPECT_EQ(situacao("123X"), "E");
}

TEST_F(ConciliacaoBancariaTest, DigitoDaContaEmBrancoNaoTemElementoEOsItensAindaEntram)
{
    ConciliacaoTeste::Conta c{"100"};
    // One blank, not an empty text: here the digit is not taken from the account code, and its
    // element is left out.
    c.dvContaXml = " ";
    contaBancaria(c);
    movimentoConciliado("100", maio(2), "100.00", "0");
    movimento("100", maio(20), "0", "10.00", std::nullopt);
    escolhe("100");
    executa();

    const auto xml = le(arquivoMensal());
    EXPECT_EQ(filhos(xml->caminho("Conciliacao/DomicilioBancario")),
              (std::vector<std::string>{"gen:Banco", "gen:Agencia", "gen:DVAgencia", "gen:ContaCorrente"}));
    EXPECT_EQ(xml->texto("Conciliacao/ValoresDebContabNaoBanco/Valor"), "10.00");
    EXPECT_EQ(situacao("100"), "E");
}

TEST_F(ConciliacaoBancariaTest, BancoInvalidoVai999ComALinhaDoLogENadaEMarcado)
{
    ConciliacaoTeste::Conta c{"100"};
    // For 998 the document carries 999, while the memo line names the code as registered.
    c.banco = "998";
    contaBancaria(c);
    movimentoConciliado("100", maio(2), "100.00", "0");
    escolhe("100");
    executa();

    EXPECT_EQ(tela.memo(), std::vector<std::string>{"ERRO: MÓDULO CONTAS - CONTA CORRENTE - 100 BANCO INVÁLIDO->998"});
    EXPECT_EQ(le(arquivoMensal())->texto("Conciliacao/DomicilioBancario/gen:Banco"), "999");
    // The balances agree, so it is the bank's memo line that keeps the account from being marked.
    EXPECT_EQ(situacao("100"), "S");
    EXPECT_EQ(tela.linhas().back().status, StatusArquivo::Erro);
}

TEST_F(ConciliacaoBancariaTest, TextosDosItensNomeiamTransferenciaEPagamento)
{
    contaBancaria("100");
    ConciliacaoTeste::Conta destino{"200"};
    // Without a number of its own the destination is named by its account code: the text says
    // 12345 for the origin but 200 here.
    destino.contaXml = "";
    contaBancaria(destino);
    conexao().execute("INSERT INTO DESFOR (CODIF, NOME, INSMF) VALUES (7, 'FORNECEDOR', '11.222.333/0001-81')");
    conexao().execute("INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, CODIF) VALUES (1, 45, 7)");
    // An order without sequence or supplier, whose two places in the text are filled with zeros,
    // 18 of them for the supplier's document.
    conexao().execute("INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, CODIF) VALUES (2, NULL, NULL)");
    conexao().execute("INSERT INTO TRANSFERENCIA (NTRANSF, CONTAORIGEM, CONTADESTINO) VALUES (9, '100', '200')");
    movimentoConciliado("100", maio(2), "1000.00", "0");
    // The last arguments are the payment order, the transfer and the document number. An order
    // gives the DOC.FINANC. form with supplier and order, a transfer gives the two accounts, and
    // an empty history is replaced by a standard text for its type.
    movimento("100", maio(20), "0", "10.00", std::nullopt, "PAGAMENTO", 1, 0, "000321");
    movimento("100", maio(20), "0", "20.00", std::nullopt, "", 2);
    movimento("100", maio(20), "0", "30.00", std::nullopt, "TRANSFERÊNCIA", 0, 9);
    escolhe("100");
    executa();

    // The amounts 10, 20 and 30 rise in the order of insertion, so sorting by VALOR gives the
    // three texts in that order.
    EXPECT_EQ(texto("SELECT LIST(HISTORICO, '|') FROM (SELECT HISTORICO FROM ADP_CONCILIAMOV ORDER BY VALOR)"),
              "DOC.FINANC. 000321 - PAGAMENTO - DOC.FORNECEDOR 11.222.333/0001-81 - ORDEM PAG. 45|"
              "DOC.FINANC. 000000 - DÉBITOS CONTABILIZADOS NÃO DEBITADOS PELO BANCO - DOC.FORNECEDOR "
              "000000000000000000 - ORDEM PAG. 000000|"
              "DOC N.º 000000 - TRANSFERÊNCIA - TRANSF DA CONTA 12345 PARA 200");
}

// Cancel points of the step: before the staging, in the middle of it, after it was committed.
struct CasoCancelamento {
    const char* nome;
    // Asked at each event once the list has two lines; the number counts those events from 1.
    // Returning true requests the cancel, so it may query the database but must not change it.
    std::function<bool(ConciliacaoTeste&, int eventosDesdeALinha)> cancelaAgora;
    std::int64_t stagingDepois;  // ADP_CONCILIA rows after the run (the earlier staging is one)
    friend void PrintTo(const CasoCancelamento& c, std::ostream* saida) { *saida << c.nome; }
};

class Cancelamento : public ConciliacaoTeste, public ::testing::WithParamInterface<CasoCancelamento> {};

TEST_P(Cancelamento, NaoDeixaArquivoNemMarcaNemTransacaoAberta)
{
    contaBancaria("100");
    contaBancaria("200");
    for (const char* c : {"100", "200"}) {
        movimentoConciliado(c, maio(2), "100.00", "0");
        movimento(c, maio(20), "0", "10.00", std::nullopt);
        escolhe(c);
    }
    // Stands for the staging of an earlier run. Whether it survives shows if the new staging was
    // rolled back.
    conexao().execute("INSERT INTO ADP_CONCILIA (PK_ADP_CONCILIA, CONTA_KOVA, EXERC, MES, SALDO_BANCO, DB) VALUES "
                      "(-1, '100', '2022', '05', 1, 0)");
    grava(arquivoMensal(), "ANTIGO");
    int eventos = 0;
    bool cancelou = false;
    tela.aoProcessarEventos = [&] {
        // Ignores the events before the list has its second line and those after the request, so
        // the cancel is asked for exactly once.
        if (cancelou || tela.linhas().size() < 2) return;
        if (GetParam().cancelaAgora(*this, ++eventos)) {
            tela.pedeCancelamento();
            cancelou = true;
        }
    };
    executa();

    // Without this the checks below could judge a run that was never interrupted.
    ASSERT_TRUE(cancelou);
    EXPECT_EQ(ultimoDialogo(), Cancelada);
    EXPECT_EQ(conteudo(arquivoMensal()), "ANTIGO") << "the previous file stays";
    EXPECT_EQ(situacao("100"), "S");
    EXPECT_EQ(trava("100"), "");
    // One row means that the earlier staging is back; two mean that the new one, with a row for
    // each account, was committed before the cancel.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ADP_CONCILIA"), GetParam().stagingDepois);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM DESCRITOR"), 0);
    EXPECT_FALSE(dm().Conexao.inTransaction());
}

INSTANTIATE_TEST_SUITE_P(
    Conciliacao, Cancelamento,
    ::testing::Values(
        CasoCancelamento{"AntesDoStaging", [](ConciliacaoTeste&, int n) { return n == 1; }, 1},
        // The run's own transaction no longer sees the earlier staging: it was deleted for the new one.
        CasoCancelamento{"DuranteOStaging",
                         [](ConciliacaoTeste& t, int) {
                             // Looks through the run's own connection, as other connections would
                             // not see an uncommitted delete.
                             return data::inteiroDe(t.dm().Conexao.scalar("SELECT COUNT(*) FROM ADP_CONCILIA")) == 0;
                         },
                         1},
        CasoCancelamento{"DepoisDoStaging",
                         [](ConciliacaoTeste& t, int) { return t.conta("SELECT COUNT(*) FROM ADP_CONCILIAMOV") > 0; },
                         2}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(ConciliacaoBancariaTest, StagingRecusadoPeloBancoNaoGeraArquivoNemRegistraODocumento)
{
    // The trigger makes each insert of an item fail. SET TERM changes the terminator so that the
    // semicolon inside the trigger body does not end the statement.
    conexao().executeScript(
        "CREATE EXCEPTION E_TESTE_CONCILIA 'recusado';\n"
        "SET TERM ^ ;\n"
        "CREATE TRIGGER TBI_TESTE_CONCILIAMOV FOR ADP_CONCILIAMOV ACTIVE BEFORE INSERT POSITION 5 AS\n"
        "BEGIN EXCEPTION E_TESTE_CONCILIA; END^\n"
        "SET TERM ; ^\n");
    contaBancaria("100");
    movimentoConciliado("100", maio(2), "100.00", "0");
    // The pending debit is essential: without an item nothing is inserted into ADP_CONCILIAMOV and
    // the trigger never fires.
    movimento("100", maio(20), "0", "10.00", std::nullopt);
    escolhe("100");
    executa();

    // Guards the index size() - 2 below, which would wrap around with fewer than two dialogs.
    ASSERT_GE(tela.dialogos.size(), 2u);
    EXPECT_EQ(tela.dialogos[tela.dialogos.size() - 2].texto, "Erro ao Gerar o XML!!!!");
    EXPECT_EQ(tela.dialogos[tela.dialogos.size() - 2].titulo, "");
    EXPECT_EQ(ultimoDialogo(), NadaGeradoComErros);
    EXPECT_FALSE(std::filesystem::exists(arquivoMensal()));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ADP_CONCILIA"), 0) << "the staging is committed as a whole or not at all";
    EXPECT_EQ(conta("SELECT COUNT(*) FROM DESCRITOR"), 0);
    EXPECT_EQ(situacao("100"), "S");
}

TEST_F(ConciliacaoBancariaTest, ArquivoQueNaoPodeSerGravadoCulpavaOColetorENaoMarcaAConta)
{
    contaBancaria("100");
    movimentoConciliado("100", maio(2), "100.00", "0");
    escolhe("100");
    // A folder with something inside it occupies the file's path, so the file can be neither
    // opened nor put in its place by a rename.
    std::filesystem::create_directories(arquivoMensal() / "ocupado");
    // The failure has to end in dialogs and not in an exception that leaves the step.
    EXPECT_NO_THROW(executa());

    const auto textos = dialogos();
    // Only the start of the message is compared, up to the path, and it may be anywhere among the
    // dialogs.
    EXPECT_NE(std::find_if(textos.begin(), textos.end(),
                           [&](const std::string& t) {
                               return t.starts_with("Não foi possível gravar o arquivo " + arquivoMensal().string() +
                                                    "!");
                           }),
              textos.end())
        << ::testing::PrintToString(textos);
    EXPECT_EQ(ultimoDialogo(), NadaGeradoComErros);
    EXPECT_EQ(situacao("100"), "S") << "an account is never marked sent without its document";
    EXPECT_EQ(trava("100"), "");
    EXPECT_FALSE(dm().Conexao.inTransaction());
}

struct CasoModo {
    const char* nome;
    // Written to CADCLI.ADP_TIPOBALANC before the run.
    const char* tipoBalancete;
    std::vector<std::string> contas;  // the accounts of the document, by their court numbers
    friend void PrintTo(const CasoModo& c, std::ostream* saida) { *saida << c.nome; }
};

class ModoDaEntidade : public ConciliacaoTeste, public ::testing::WithParamInterface<CasoModo> {};

TEST_P(ModoDaEntidade, TomaAsContasDaEntidadeOuDeTodasAsDoMesmoCodigo)
{
    conexao().execute("UPDATE CADCLI SET ADP_TIPOBALANC = :TIPO",
                      db::Params{{"TIPO", std::string(GetParam().tipoBalancete)}});
    // Both entities share the code 6291, so the mode alone decides whether account 200 enters.
    conexao().execute("UPDATE TABEMPRESA SET CODAUDESP = 6291 WHERE EMPRESA = 2");
    contaBancaria("100");
    ConciliacaoTeste::Conta camara{"200"};
    camara.empresa = 2;
    camara.contaXml = "22222";
    contaBancaria(camara);
    for (const char* c : {"100", "200"}) {
        movimentoConciliado(c, maio(2), "100.00", "0");
        escolhe(c);
    }
    executa();

    const auto xml = le(arquivoMensal());
    std::vector<std::string> contas;
    // Walks the children of the root because the document may hold several Conciliacao, one for
    // each group of identifiers.
    for (const xmlNode* c : LeituraXml::filhos(xml->raiz()))
        if (LeituraXml::nome(c) == "Conciliacao")
            contas.push_back(
                LeituraXml::texto(LeituraXml::filho(LeituraXml::filho(c, "DomicilioBancario"), "gen:ContaCorrente")));
    EXPECT_EQ(contas, GetParam().contas);
}

// With N the run for entity 1 takes its own account, 12345; with G it also takes 22222 of entity
// 2, which has the same court code.
INSTANTIATE_TEST_SUITE_P(Conciliacao, ModoDaEntidade,
                         ::testing::Values(CasoModo{"Entidade", "N", {"12345"}},
                                           CasoModo{"PorCodigoAudesp", "G", {"12345", "22222"}}),
                         [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
}  // namespace audesp::teste
