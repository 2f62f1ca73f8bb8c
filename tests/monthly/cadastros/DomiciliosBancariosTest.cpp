// The bank domiciles of the registrations document, in the suite's own form and in the court's
// form, with the duplicate accounts.

#include "CadastrosTeste.h"

namespace audesp::teste {
namespace {

// Accounts go into DESCON through conta(), and the document is then generated and read back. The
// diary line that conta() adds matters as much as the account row, because the month's document
// takes an account by the date of its first use.
class DomiciliosBancariosTest : public CadastrosTeste {
protected:
    // A bank account of entity 1 first used on 9 May, with its agency.
    void conta(const std::string& conta, db::Params outros = {}, std::optional<Date> uso = Date(2022, 5, 9))
    {
        // With these defaults an account gets through without a memo line, so a test names only
        // the columns it is about.
        db::Params p{{"CONTA", conta},
                     {"BANCO", std::string("001")},
                     {"AGENCIA", std::string("1234-5")},
                     {"BALCO", std::string("1112")},
                     {"RECUR", std::string("MOV SAÚDE")},
                     {"EMPRESA", std::int64_t{1}}};
        // Applied after the defaults, so a column given by the test, such as BANCO 104, takes the
        // place of the default 001.
        for (const auto& [nome, valor] : outros.items()) p.set(nome, valor);
        insere("DESCON", p);
        // With std::nullopt the account never reaches the diary, which the resend test needs to
        // show that the resend mark alone selects it.
        if (uso) lancaNoDiario(*uso, {{"CONTA", conta}});
    }
    void SetUp() override
    {
        CadastrosTeste::SetUp();
        // The default AGENCIA of conta() points at this row, and the court form takes its
        // NomeAgencia from here.
        insere("AGENCIA", {{"AGENCIA", std::string("1234-5")},
                           {"NOMEAGENCIA", std::string("AGÊNCIA CENTRO")},
                           {"DVAGENCIA", std::string("5")}});
    }
};

// The first five fields are the case name and the stored codes; the last two are what must come
// out. An empty memo also means that the file must end as concluded.
struct CasoDomicilio {
    const char* nome;
    const char* conta;
    const char* banco;
    const char* agencia;
    const char* balco;
    // CodigoBanco, CodigoAgencia, DVCodigoAgencia, ContaCorrente, DVContaCorrente, TipoContaCorrente
    std::vector<std::string> valores;
    std::vector<std::string> memo;
};

class FormaPropriaTest : public DomiciliosBancariosTest, public testing::WithParamInterface<CasoDomicilio> {};

TEST_P(FormaPropriaTest, AgenciaContaEDigitosTiradosDosCodigosDaSuite)
{
    const CasoDomicilio& caso = GetParam();
    conta(caso.conta, {{"BANCO", std::string(caso.banco)},
                       {"AGENCIA", std::string(caso.agencia)},
                       {"BALCO", std::string(caso.balco)}});
    gera();
    const auto doc = le();
    const xmlNode* item = unico(*doc, "DomicilioBancario");
    ASSERT_NE(item, nullptr);
    // The six values are compared as one list, so a failure shows the whole split of agency and
    // account at once. A missing element reads as "(ausente)", which keeps it apart from an
    // element written empty.
    std::vector<std::string> valores;
    for (const char* e :
         {"CodigoBanco", "CodigoAgencia", "DVCodigoAgencia", "ContaCorrente", "DVContaCorrente", "TipoContaCorrente"})
        valores.push_back(em(item, e));
    EXPECT_EQ(valores, caso.valores);
    // The document loses the accent of the stored "MOV SAÚDE", while the memo lines of the cases
    // below keep it.
    EXPECT_EQ(em(item, "NomeContaCorrente"), "MOV SAUDE");
    EXPECT_EQ(tela.memo(), caso.memo);
    // Row 2 of the screen's list carries the status of the bank domiciles; a single memo line is
    // enough to turn it to Erro.
    EXPECT_EQ(tela.linhas()[2].status, caso.memo.empty() ? StatusArquivo::Concluido : StatusArquivo::Erro);
}

// Agency "1234-5" has five digits and gives 01234 with digit 0, while "123456" gives the same
// 01234 with its sixth digit, 6. The account's last character is its digit, so "777-X" gives 777
// and X, and a lone "X" leaves the number empty. The account type follows BALCO: 1112 and 3115
// give 1, 3121 gives 2, 3114 gives 3.
const CasoDomicilio CasosFormaPropria[] = {
    {"AgenciaDeCincoDigitosNaoTemSextoDigito",
     "12345-6",
     "001",
     "1234-5",
     "1112",
     {"001", "01234", "0", "12345", "6", "1"},
     {}},
    {"SextoDigitoDaAgenciaEhOSeuDigito", "777-X", "104", "123456", "3114", {"104", "01234", "6", "777", "X", "3"}, {}},
    {"ContaDeAplicacao", "9001-1", "237", "0001", "3121", {"237", "00001", "0", "9001", "1", "2"}, {}},
    {"BancoVazioViraBancoDoBrasil", "55-1", "", "0001", "3115", {"001", "00001", "0", "55", "1", "1"}, {}},
    {"BancoForaDaListaNaoEhEscrito",
     "66-2",
     "999",
     "0001",
     "1112",
     {"(ausente)", "00001", "0", "66", "2", "1"},
     {"ERRO: MÓDULO CONTAS - CONTA CORRENTE - 66-2 MOV SAÚDE BANCO INVÁLIDO->999"}},
    {"ContaSoDeLetrasFicaVazia",
     "X",
     "001",
     "0001",
     "1112",
     {"001", "00001", "0", "", "X", "1"},
     {"ERRO:CONTA BANCARIA FICARÁ VAZIA POR TER APENAS UM NÚMERO E NÃO POSSUIR DÍGITO OU POR TER SOMENTE LETRAS-> "
      "CONTA:X",
      "     Solução:ENTRE NO MÓDULO CONTAS \"CONTA CORRENTE\" E ALTERE A CONTA INFORMANDO MAIS DE 1 DIGITO PARA O "
      "NÚMERO DA CONTA OU NÚMEROS AO INVÉS DE LETRAS!"}},
};

// The case name becomes part of the test name, so it must be unique and hold only ASCII letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Casos, FormaPropriaTest, testing::ValuesIn(CasosFormaPropria),
                         [](const testing::TestParamInfo<CasoDomicilio>& info) {
                             return std::string(info.param.nome);
                         });

// 555-1, 555.1 and 555/1 differ as stored but all split into 555 and 1, so they count as one
// repeated account. 556-1 shares only the digit and must not be reported.
TEST_F(DomiciliosBancariosTest, ContaComMesmoNumeroEDigitoEhApontadaUmaVez)
{
    conta("555-1");
    conta("555.1");
    conta("555/1");
    conta("556-1");
    gera();
    EXPECT_EQ(itens(*le(), "DomicilioBancario").size(), 4u) << "the duplicated domiciles stay written";
    // Three equal accounts give one error with its solution line, not one pair for each
    // repetition.
    EXPECT_EQ(tela.memo(), (std::vector<std::string>{
                               "ERRO:CONTA BANCARIA DUPLICADA - CONTA:555 DV:1",
                               "     Solução:ENTRE NO MÓDULO CONTAS \"CONTA CORRENTE\" E ALTERE A CONTA :555"}));
    EXPECT_EQ(tela.linhas()[2].status, StatusArquivo::Erro);
}

TEST_F(DomiciliosBancariosTest, FormaDoTribunalUsaAsContasComoOTribunalConhece)
{
    // This client setting switches the document to the court form, so it has to be stored before
    // gera().
    conexao().execute("UPDATE CADCLI SET CONTATCE = 'S'");
    // The suite's own code would split into 100 and 1; the values below prove that the _XML
    // columns win over it.
    conta("1001", {{"AGENCIA_XML", std::string("0123456")},
                   {"DVAGENCIA_XML", std::string("7")},
                   {"CONTA_XML", std::string("000123456")},
                   {"DV_CONTA_XML", std::string("X")}});
    conta("1002", {{"AGENCIA", std::string("88")}, {"DVAGENCIA_XML", std::string(" ")}});  // no court form stored
    conta("1003", {{"EMPRESA", std::int64_t{2}}});  // the court form lists entity 1 alone
    gera();
    const auto doc = le();
    const auto lista = itens(*doc, "DomicilioBancario");
    ASSERT_EQ(lista.size(), 2u);
    EXPECT_EQ(
        LeituraXml::nomesDosFilhos(lista[0]),
        (std::vector<std::string>{"CodigoBanco", "CodigoAgencia", "DVCodigoAgencia", "NomeAgencia", "ContaCorrente",
                                  "DVContaCorrente", "TipoContaCorrente", "NomeContaCorrente", "OperacaoCadastro"}));
    // The seven stored digits 0123456 are cut to the first five, and the digit comes from its own
    // column instead of being taken from the code.
    EXPECT_EQ(em(lista[0], "CodigoAgencia"), "01234");
    EXPECT_EQ(em(lista[0], "DVCodigoAgencia"), "7");
    EXPECT_EQ(em(lista[0], "ContaCorrente"), "000123456");
    EXPECT_EQ(em(lista[0], "DVContaCorrente"), "X");
    EXPECT_EQ(em(lista[0], "NomeAgencia"), "AGENCIA CENTRO");
    EXPECT_EQ(em(lista[1], "CodigoAgencia"), "00088") << "the suite's agency when the court's is missing";
    // Without a stored court account the suite's code is written whole: it is not split into 100
    // and 2 as the suite's own form would do.
    EXPECT_EQ(em(lista[1], "ContaCorrente"), "1002");
    // A blank DVAGENCIA_XML counts as missing, so the element is left out instead of being written
    // with a space.
    EXPECT_EQ(em(lista[1], "DVCodigoAgencia"), "(ausente)");
    EXPECT_EQ(em(lista[1], "DVContaCorrente"), "(ausente)");
    EXPECT_EQ(tela.memo(), std::vector<std::string>{});
}

TEST_F(DomiciliosBancariosTest, SoEntraAContaUsadaPelaPrimeiraVezNoMesESemAClasse3111)
{
    conta("1001");
    // Its first use is in April, so the May line added next must not bring it into May's document.
    conta("1002", {}, Date(2022, 4, 1));
    lancaNoDiario(Date(2022, 5, 2), {{"CONTA", std::string("1002")}});
    conta("1003", {{"BALCO", std::string("3111")}});
    conta("1004", {{"EMPRESA", std::int64_t{2}}});
    // Marked for resend in month 5 and absent from the diary: the ordinary document must leave it
    // out and the resend must take it, although its class is 3111.
    conta("1005",
          {{"REENVIO", std::string("5")}, {"TIPOREENVIO", std::string("INCLUSAO")}, {"BALCO", std::string("3111")}},
          std::nullopt);
    gera();
    const auto doc = le();
    const auto lista = itens(*doc, "DomicilioBancario");
    ASSERT_EQ(lista.size(), 1u);
    // The code 1001 has no separator, so the last character alone is split off as the digit.
    EXPECT_EQ(em(lista[0], "ContaCorrente"), "100");
    EXPECT_EQ(em(lista[0], "DVContaCorrente"), "1");

    // The resend is a separate document holding only the marked account. Class 3111, which kept
    // 1003 out of the ordinary one, is accepted here and gives account type 4.
    gera(true);
    const auto reenvio = le(true);
    const xmlNode* marcada = unico(*reenvio, "DomicilioBancario");
    EXPECT_EQ(em(marcada, "ContaCorrente"), "100");
    EXPECT_EQ(em(marcada, "DVContaCorrente"), "5");
    EXPECT_EQ(em(marcada, "TipoContaCorrente"), "4");
}

}  // namespace
}  // namespace audesp::teste
