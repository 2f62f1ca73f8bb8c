// The creditors, suppliers and generic registrations of the registrations document, the January
// correction of the supplier documents and the clean-up of unnamed suppliers.

#include "CadastrosTeste.h"

namespace audesp::teste {
namespace {

// Suppliers are stored in DESFOR through fornecedor(), most tests then generating the document and
// reading either its items or the register itself, since January's correction and the clean-up
// change the stored rows.
class FornecedoresTest : public CadastrosTeste {
protected:
    // Supplier 700 "FORNECEDOR DE TESTE", first named in the diary on 9 May, with the columns given.
    void fornecedor(const db::Params& colunas, std::int64_t codigo = 700, std::optional<Date> uso = Date(2022, 5, 9),
                    int ug = 1)
    {
        // Only the code and the name have defaults. A supplier added with nothing else has no
        // document number and is therefore identified by its code.
        db::Params p{{"CODIF", codigo}, {"NOME", std::string("FORNECEDOR DE TESTE")}};
        for (const auto& [nome, valor] : colunas.items()) p.set(nome, valor);
        insere("DESFOR", p);
        // The diary line decides whether the supplier enters the month's document, and ug says
        // which entity named it. With std::nullopt the supplier exists only in the register.
        if (uso) lancaNoDiario(*uso, {{"CODIF", codigo}}, ug);
    }
    std::string documento(std::int64_t codigo)
    {
        // COALESCE gives NULL a visible text, so a test can tell a document that was erased to
        // NULL from one stored as an empty string.
        return texto("SELECT COALESCE(INSMF, '(nulo)') FROM DESFOR WHERE CODIF = " + std::to_string(codigo));
    }
};

// A null pointer becomes a database NULL while "" stays an empty text, so the case tables can ask
// for either one.
db::Value opcional(const char* texto) { return texto ? db::Value{std::string(texto)} : db::Value{}; }

// From codtip to carregaXml the fields are input; the rest is expected. item is the element that
// must hold the supplier, identificador the path below it where Tipo and Numero are read, and memo
// the complete log.
struct CasoIdentificacao {
    const char* nome;
    const char* codtip;
    const char* insmf;
    const char* estrangeiro;
    const char* documentoEstrangeiro;
    bool carregaXml;
    const char* item;
    const char* identificador;
    const char* tipo;
    const char* numero;
    std::vector<std::string> memo;
};

class IdentificacaoDoFornecedorTest : public FornecedoresTest, public testing::WithParamInterface<CasoIdentificacao> {};

TEST_P(IdentificacaoDoFornecedorTest, TipoNumeroEMemo)
{
    const CasoIdentificacao& c = GetParam();
    // Must be set before gera(), since it decides whether types such as 05 and 09 leave the
    // creditors for InscricaoGenerica.
    apurado.carregaXml = c.carregaXml;
    // The address is complete and valid in every case, so any memo line can only come from the
    // identification.
    fornecedor({{"CODTIP", opcional(c.codtip)},
                {"INSMF", opcional(c.insmf)},
                {"ESTRANGEIRO", opcional(c.estrangeiro)},
                {"ESTRANGEIRO_DOC", opcional(c.documentoEstrangeiro)},
                {"ENDER", std::string("RUA DAS FLORES")},
                {"NUMERO", std::string("10")},
                {"BAIRRO", std::string("CENTRO")},
                {"CEPCI", std::string("CAMPINAS")},
                {"UF", std::string("SP")},
                {"CEP", std::string("13010-000")}});
    gera();
    const auto doc = le();
    // Looking up the expected element by name also proves the choice between creditor and generic
    // registration: a supplier written under the other name would not be found.
    const xmlNode* item = unico(*doc, c.item);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(em(item, std::string(c.identificador) + "/@Tipo"), c.tipo);
    EXPECT_EQ(em(item, std::string(c.identificador) + "/gen:Numero"), c.numero);
    EXPECT_EQ(em(item, "Nome"), "FORNECEDOR DE TESTE");
    EXPECT_EQ(tela.memo(), c.memo);
    // Suppliers have row 3 of the screen's list, as bank domiciles have row 2.
    EXPECT_EQ(tela.linhas()[3].status, c.memo.empty() ? StatusArquivo::Concluido : StatusArquivo::Erro);
}

const char* const Credor = "CredorFornecedorDevedor";
const char* const Generica = "InscricaoGenerica";

// The number of digits chooses the element, not CODTIP: a foreigner of type 03 with 11 digits
// still gets a CPF. 11 digits are a CPF and 14 a CNPJ. 10 digits are padded to 01234567890 and 13
// stay as they are, both reported as invalid CPF; 15 are reported as invalid CNPJ. Five digits or
// none fall back to the supplier's code with Tipo 03, or to the foreign document with Tipo 10 when
// ESTRANGEIRO is S. Invalid values are written as well as reported, and the message shows the
// stored number, not the padded one.
const CasoIdentificacao CasosIdentificacao[] = {
    {"CpfComPontosETraco",
     "02",
     "123.456.789-09",
     nullptr,
     nullptr,
     false,
     Credor,
     "Identificacao/gen:CPF",
     "02",
     "12345678909",
     {}},
    {"DocumentoDe10DigitosEhCpfInvalidoComZero",
     "02",
     "1234567890",
     nullptr,
     nullptr,
     false,
     Credor,
     "Identificacao/gen:CPF",
     "02",
     "01234567890",
     {"ERRO:CADASTRO FORNECEDOR - CPF INVÁLIDO(1234567890) COD:700 NOME:FORNECEDOR DE TESTE"}},
    {"DocumentoDe13DigitosEhCpfInvalido",
     "02",
     "1234567890123",
     nullptr,
     nullptr,
     false,
     Credor,
     "Identificacao/gen:CPF",
     "02",
     "1234567890123",
     {"ERRO:CADASTRO FORNECEDOR - CPF INVÁLIDO(1234567890123) COD:700 NOME:FORNECEDOR DE TESTE"}},
    {"CnpjDe14Digitos",
     "01",
     "12.345.678/0001-95",
     nullptr,
     nullptr,
     false,
     Credor,
     "Identificacao/gen:CNPJ",
     "01",
     "12345678000195",
     {}},
    {"DocumentoDe15DigitosEhCnpjInvalidoComTodos",
     "01",
     "123456789012345",
     nullptr,
     nullptr,
     false,
     Credor,
     "Identificacao/gen:CNPJ",
     "01",
     "123456789012345",
     {"ERRO:CADASTRO FORNECEDOR - CNPJ INVÁLIDO(123456789012345) COD:700 NOME:FORNECEDOR DE TESTE"}},
    {"SemDocumentoEhIdentificacaoEspecialDoCodigo",
     "02",
     nullptr,
     nullptr,
     nullptr,
     false,
     Credor,
     "Identificacao/gen:IdentificacaoEspecial",
     "03",
     "700",
     {}},
    {"DocumentoCurtoEhIdentificacaoEspecialDoCodigo",
     "02",
     "12345",
     nullptr,
     nullptr,
     false,
     Credor,
     "Identificacao/gen:IdentificacaoEspecial",
     "03",
     "700",
     {}},
    {"EstrangeiroSemDocumentoLevaODocumentoEstrangeiro",
     "03",
     nullptr,
     "S",
     "998877",
     false,
     Credor,
     "Identificacao/gen:IdentificacaoEspecial",
     "10",
     "998877",
     {}},
    {"DocumentoEstrangeiroDe20DigitosOTribunalAceita",
     "03",
     nullptr,
     "S",
     "12345678901234567890",
     false,
     Credor,
     "Identificacao/gen:IdentificacaoEspecial",
     "10",
     "12345678901234567890",
     {}},
    // The court's special identification takes digits only: the clerk corrects the register first.
    {"DocumentoEstrangeiroComLetrasVaiAoLogErros",
     "03",
     nullptr,
     "S",
     "US-778899",
     false,
     Credor,
     "Identificacao/gen:IdentificacaoEspecial",
     "10",
     "US-778899",
     {"ERRO:CADASTRO FORNECEDOR - DOCUMENTO ESTRANGEIRO INVÁLIDO(US-778899) COD:700 NOME:FORNECEDOR DE TESTE - O "
      "TRIBUNAL SÓ ACEITA DE 1 A 20 DÍGITOS"}},
    {"DocumentoEstrangeiroDe21DigitosVaiAoLogErros",
     "03",
     nullptr,
     "S",
     "123456789012345678901",
     false,
     Credor,
     "Identificacao/gen:IdentificacaoEspecial",
     "10",
     "123456789012345678901",
     {"ERRO:CADASTRO FORNECEDOR - DOCUMENTO ESTRANGEIRO INVÁLIDO(123456789012345678901) COD:700 NOME:FORNECEDOR DE "
      "TESTE - O TRIBUNAL SÓ ACEITA DE 1 A 20 DÍGITOS"}},
    {"EstrangeiroSemDocumentoNenhumVaiAoLogErros",
     "03",
     nullptr,
     "S",
     nullptr,
     false,
     Credor,
     "Identificacao/gen:IdentificacaoEspecial",
     "10",
     "",
     {"ERRO:CADASTRO FORNECEDOR - DOCUMENTO ESTRANGEIRO INVÁLIDO() COD:700 NOME:FORNECEDOR DE TESTE - O TRIBUNAL SÓ "
      "ACEITA DE 1 A 20 DÍGITOS"}},
    {"EstrangeiroComCpf",
     "03",
     "529.982.247-25",
     "S",
     "P998877",
     false,
     Credor,
     "Identificacao/gen:CPF",
     "02",
     "52998224725",
     {}},
    {"Tipo05SemArquivosDeEntidadeEhCredor",
     "05",
     nullptr,
     nullptr,
     nullptr,
     false,
     Credor,
     "Identificacao/gen:IdentificacaoEspecial",
     "03",
     "700",
     {}},
    {"Tipo05ComArquivosDeEntidadeEhInscricaoGenerica",
     "05",
     nullptr,
     nullptr,
     nullptr,
     true,
     Generica,
     "InscricaoGenerica",
     "05",
     "700",
     {}},
    {"InscricaoGenericaComDocumento",
     "09",
     "12.345.678/0001-95",
     nullptr,
     nullptr,
     true,
     Generica,
     "InscricaoGenerica",
     "09",
     "12345678000195",
     {}},
    {"Tipo03NaoEstrangeiroComArquivosDeEntidadeEhCredor",
     "03",
     nullptr,
     "N",
     nullptr,
     true,
     Credor,
     "Identificacao/gen:IdentificacaoEspecial",
     "03",
     "700",
     {}},
};

// Each row runs as its own test on a freshly set up fixture, so a row may change carregaXml
// without touching the next.
INSTANTIATE_TEST_SUITE_P(Casos, IdentificacaoDoFornecedorTest, testing::ValuesIn(CasosIdentificacao),
                         [](const testing::TestParamInfo<CasoIdentificacao>& info) {
                             return std::string(info.param.nome);
                         });

// The fields from ender to cep are stored as given, with a null pointer for NULL; endereco and
// memo are the expected result.
struct CasoEndereco {
    const char* nome;
    const char* ender;
    const char* numero;
    const char* bairro;
    const char* cidade;
    const char* uf;
    const char* cep;
    std::vector<std::string> endereco;  // Logradouro, Bairro, Cidade, UF, CEP
    std::vector<std::string> memo;
};

class EnderecoDoFornecedorTest : public FornecedoresTest, public testing::WithParamInterface<CasoEndereco> {};

TEST_P(EnderecoDoFornecedorTest, PadroesEMemo)
{
    const CasoEndereco& c = GetParam();
    // A valid 14-digit document keeps the identification silent, so the memo holds address lines
    // alone.
    fornecedor({{"CODTIP", std::string("01")},
                {"INSMF", std::string("12345678000195")},
                {"ENDER", opcional(c.ender)},
                {"NUMERO", opcional(c.numero)},
                {"BAIRRO", opcional(c.bairro)},
                {"CEPCI", opcional(c.cidade)},
                {"UF", opcional(c.uf)},
                {"CEP", opcional(c.cep)}});
    gera();
    const auto doc = le();
    const xmlNode* item = unico(*doc, Credor);
    ASSERT_NE(item, nullptr);
    std::vector<std::string> endereco;
    // The children of Endereco belong to the gen namespace, so each name needs its prefix to be
    // found.
    for (const char* e : {"gen:Logradouro", "gen:Bairro", "gen:Cidade", "gen:UF", "gen:CEP"})
        endereco.push_back(em(item, std::string("Endereco/") + e));
    EXPECT_EQ(endereco, c.endereco);
    EXPECT_EQ(tela.memo(), c.memo);
}

// Missing parts get defaults without a memo line: "Nao definido" for street, district and city, SP
// for the state, 00000-000 for the postal code. A three-digit postal code is also replaced in
// silence, and 13560000 only gains its dash. A state that is present but invalid is treated
// differently: it is reported and its element left out, so that SP is never put in place of a
// wrong value. Short streets and districts are reported but still written.
const CasoEndereco CasosEndereco[] = {
    {"EnderecoCompletoComUfMinusculaECepSemTraco",
     "Rua São João",
     "12",
     "Centro",
     "São Carlos",
     "sp",
     "13560000",
     {"Rua Sao Joao 12", "Centro", "Sao Carlos", "SP", "13560-000"},
     {}},
    {"UfVaziaViraSP",
     "RUA UM",
     "1",
     "CENTRO",
     "CAMPINAS",
     nullptr,
     "13010-000",
     {"RUA UM 1", "CENTRO", "CAMPINAS", "SP", "13010-000"},
     {}},
    {"SemRuaBairroECidadeNaoDefinidos",
     nullptr,
     nullptr,
     nullptr,
     nullptr,
     "MG",
     nullptr,
     {"Nao definido", "Nao definido", "Nao definido", "MG", "00000-000"},
     {}},
    {"CepDeTresDigitosSemErro",
     "RUA UM",
     "1",
     "CENTRO",
     "CAMPINAS",
     "SP",
     "123",
     {"RUA UM 1", "CENTRO", "CAMPINAS", "SP", "00000-000"},
     {}},
    {"UfDeUmaLetraNaoEhEscrita",
     "RUA UM",
     "1",
     "CENTRO",
     "CAMPINAS",
     "S",
     "13010-000",
     {"RUA UM 1", "CENTRO", "CAMPINAS", "(ausente)", "13010-000"},
     {"ERRO: MÓDULO CONTAS- FORNECEDOR - 700 FORNECEDOR DE TESTE->ERRO: ESTADO INVÁLIDO->S"}},
    {"UfForaDaListaNaoEhEscrita",
     "RUA UM",
     "1",
     "CENTRO",
     "CAMPINAS",
     "XX",
     "13010-000",
     {"RUA UM 1", "CENTRO", "CAMPINAS", "(ausente)", "13010-000"},
     {"ERRO: MÓDULO CONTAS- FORNECEDOR - 700 FORNECEDOR DE TESTE->ERRO: ESTADO INVÁLIDO->XX"}},
    // "P " is a piece of the text "... SP - TO" that the state check once searched.
    {"VALIDA_UF_NaoAceitaPedacoDaLista",
     "RUA UM",
     "1",
     "CENTRO",
     "CAMPINAS",
     "P ",
     "13010-000",
     {"RUA UM 1", "CENTRO", "CAMPINAS", "(ausente)", "13010-000"},
     {"ERRO: MÓDULO CONTAS- FORNECEDOR - 700 FORNECEDOR DE TESTE->ERRO: ESTADO INVÁLIDO->P "}},
    {"LogradouroCurtoEhEscritoEApontado",
     "R",
     "1",
     "CENTRO",
     "CAMPINAS",
     "SP",
     "13010-000",
     {"R 1", "CENTRO", "CAMPINAS", "SP", "13010-000"},
     {"ERRO:CADASTRO FORNECEDOR - LOGRADOURO NÃO PODE TER MENOS DE CINCO CARACTERES - COD:700 - LOGRADOURO:R"}},
    {"BairroCurtoEhEscritoEApontado",
     "RUA UM",
     "1",
     "AB",
     "CAMPINAS",
     "SP",
     "13010-000",
     {"RUA UM 1", "AB", "CAMPINAS", "SP", "13010-000"},
     {"ERRO:CADASTRO FORNECEDOR - BAIRRO NÃO PODE TER MENOS DE TRÊS CARACTERES - COD:700 - BAIRRO:AB"}},
};

INSTANTIATE_TEST_SUITE_P(Casos, EnderecoDoFornecedorTest, testing::ValuesIn(CasosEndereco),
                         [](const testing::TestParamInfo<CasoEndereco>& info) { return std::string(info.param.nome); });

// The same stored name feeds two elements. Nome is put in capitals and Fornecimento keeps its
// case, but both lose their accents.
TEST_F(FornecedoresTest, NomeEmMaiusculasSemAcentosEFornecimentoComoGravado)
{
    fornecedor({{"NOME", std::string("José da Conceição Ltda")}, {"INSMF", std::string("12345678000195")}});
    // Two letters are below the minimum of five, so this supplier is written and also reported.
    fornecedor({{"NOME", std::string("Zé")}, {"INSMF", std::string("52998224725")}}, 701);
    gera();
    const auto doc = le();
    const auto credores = itens(*doc, Credor);
    ASSERT_EQ(credores.size(), 2u);
    // The names are compared as an ordered list, so a change in the order of the children fails
    // here as well as a missing one.
    EXPECT_EQ(LeituraXml::nomesDosFilhos(credores[0]),
              (std::vector<std::string>{"Identificacao", "Nome", "Endereco", "Fornecimento", "OperacaoCadastro"}));
    EXPECT_EQ(em(credores[0], "Nome"), "JOSE DA CONCEICAO LTDA");
    EXPECT_EQ(em(credores[0], "Fornecimento"), "Jose da Conceicao Ltda");
    EXPECT_EQ(em(credores[1], "Nome"), "ZE");
    // The message shows the name after conversion, ZE, and not the stored Zé. Only supplier 701
    // may appear, since the other name is long enough.
    EXPECT_EQ(tela.memo(),
              std::vector<std::string>{
                  "ERRO:CADASTRO FORNECEDOR - NOME NÃO PODE TER MENOS DE CINCO CARACTERES - COD:701 - NOME:ZE"});
}

// Regression: the writer's note about the control character it removed from a supplier's name was
// dropped, so the month was booked with a name other than the one in the database.
TEST_F(FornecedoresTest, CaractereDeControleNoNomeSumiaSemLinhaNoLog)
{
    // The space after \x01 matters: a hexadecimal escape takes every hexadecimal digit that
    // follows, so with the D and E of DE directly behind it the character would be a different
    // one.
    fornecedor({{"NOME", std::string("FORNECEDOR\x01 DE TESTE")}, {"INSMF", std::string("12345678000195")}});
    gera();
    const auto doc = le();
    const auto credores = itens(*doc, Credor);
    ASSERT_EQ(credores.size(), 1u);
    EXPECT_EQ(em(credores[0], "Nome"), "FORNECEDOR DE TESTE");
    ASSERT_EQ(tela.memo().size(), 2u) << "one note for the name, one for the supply text";
    // rfind with position 0 can match only at the start, so this checks the prefix and leaves the
    // element named after it free.
    for (const std::string& linha : tela.memo())
        EXPECT_EQ(linha.rfind("Caractere de controle removido do elemento ", 0), 0u) << linha;
    EXPECT_EQ(conta("SELECT COUNT(*) FROM DESCRITOR"), 0) << "a month with a note in its log is not booked";
}

// The first mention in the diary decides the month, as for bank accounts, but here a mention by
// any entity counts.
TEST_F(FornecedoresTest, SoEntraOFornecedorNomeadoPelaPrimeiraVezNoMesDeQualquerEntidade)
{
    fornecedor({}, 700);
    // First named in April, so the line of 2 May added next must not bring it back into May.
    fornecedor({}, 701, Date(2022, 4, 28));
    lancaNoDiario(Date(2022, 5, 2), {{"CODIF", std::int64_t{701}}});
    fornecedor({}, 702, Date(2022, 5, 3), 2);  // named by the chamber: suppliers are the town's
    // Never named in the diary; its resend mark must keep it out of the ordinary document and put
    // it alone in the resend.
    fornecedor({{"REENVIO", std::string("5")}, {"TIPOREENVIO", std::string("ALTERACAO")}}, 703, std::nullopt);
    gera();
    // The codes are copied out as text because the nodes belong to doc, which ends with the inner
    // block before the resend is generated. None of these suppliers has a document number, so the
    // code is what identifies each one.
    std::vector<std::string> numeros;
    {
        const auto doc = le();
        for (const xmlNode* item : itens(*doc, Credor))
            numeros.push_back(em(item, "Identificacao/gen:IdentificacaoEspecial/gen:Numero"));
    }
    EXPECT_EQ(numeros, (std::vector<std::string>{"700", "702"}));

    gera(true);
    const auto reenvio = le(true);
    const xmlNode* marcado = unico(*reenvio, Credor);
    EXPECT_EQ(em(marcado, "Identificacao/gen:IdentificacaoEspecial/gen:Numero"), "703");
    EXPECT_EQ(em(marcado, "OperacaoCadastro"), "ALTERACAO");
}

// The correction covers the whole register and not just the suppliers of the month: only 801 is
// named in January, yet 802 and 804 are rewritten too.
TEST_F(FornecedoresTest, JaneiroGravaOsDocumentosComMascara)
{
    mes(1);
    fornecedor({{"INSMF", std::string("12345678909")}}, 801, Date(2022, 1, 10));
    fornecedor({{"INSMF", std::string("12345678000195")}}, 802, std::nullopt);
    // Already masked, so it must come out unchanged; running January again therefore does no harm
    // to such a document.
    fornecedor({{"INSMF", std::string("123.456.789-09")}}, 803, std::nullopt);
    // Sixteen digits: the first fourteen, 12345678000195, are kept and masked, and the final 99 is
    // dropped.
    fornecedor({{"INSMF", std::string("1234567800019599")}}, 804, std::nullopt);
    gera();
    EXPECT_EQ(documento(801), "123.456.789-09");
    EXPECT_EQ(documento(802), "12.345.678/0001-95");
    EXPECT_EQ(documento(803), "123.456.789-09");
    EXPECT_EQ(documento(804), "12.345.678/0001-95");
    const auto doc = le();
    // The mask stays in the register. The document is reduced to its digits again, so the
    // correction does not change what is written for the court.
    EXPECT_EQ(em(unico(*doc, Credor), "Identificacao/gen:CPF/gen:Numero"), "12345678909")
        << "the document of the month reads the digits";
}

// The correction once stored NULL for every document with fewer than 11 digits, without asking.
TEST_F(FornecedoresTest, JaneiroNaoApagaDocumentoCurtoNemOsDeDozeETrezeDigitos)
{
    mes(1);
    // Lengths 3, 0, 12 and 13 and a NULL are neither a CPF nor a CNPJ, so each value must survive
    // January exactly as stored, with the empty text still distinct from NULL.
    fornecedor({{"INSMF", std::string("123")}}, 801, std::nullopt);
    fornecedor({{"INSMF", std::string("")}}, 802, std::nullopt);
    fornecedor({{"INSMF", std::string("123456789012")}}, 803, std::nullopt);
    fornecedor({{"INSMF", std::string("1234567890123")}}, 804, std::nullopt);
    fornecedor({}, 805, std::nullopt);
    gera();
    EXPECT_EQ(documento(801), "123");
    EXPECT_EQ(documento(802), "");
    EXPECT_EQ(documento(803), "123456789012");
    EXPECT_EQ(documento(804), "1234567890123");
    EXPECT_EQ(documento(805), "(nulo)");
}

// One supplier passes through both exceptions in turn. Its 11 digits would be masked in an
// ordinary January, so finding them bare after each run shows that the correction was skipped.
TEST_F(FornecedoresTest, CorrecaoDosDocumentosSoEmJaneiroESemArquivosDeEntidade)
{
    fornecedor({{"INSMF", std::string("12345678909")}}, 801, std::nullopt);
    gera();
    EXPECT_EQ(documento(801), "12345678909") << "May";
    mes(1);
    // Set only after the May run, so that the first check depends on the month alone and the
    // second on this flag alone.
    apurado.carregaXml = true;
    gera();
    EXPECT_EQ(documento(801), "12345678909") << "the client loads entity files";
}

// Four suppliers without a name and one with, set up so that each nameless one differs in what
// refers to it. The tests vary only the answer to the question, or remove its cause.
class FornecedoresSemNomeTest : public FornecedoresTest {
protected:
    void SetUp() override
    {
        // The base fixture comes first, because the rows below are inserted through its helpers.
        FornecedoresTest::SetUp();
        // An empty text here and NULL in the next three, since both count as having no name.
        fornecedor({{"NOME", std::string("")}}, 901, std::nullopt);  // used by nothing
        fornecedor({{"NOME", db::Value{}}}, 902, std::nullopt);      // a commitment's
        fornecedor({{"NOME", db::Value{}}}, 903, std::nullopt);      // an asset's
        fornecedor({{"NOME", db::Value{}}}, 904, std::nullopt);      // a quotation's
        fornecedor({{"NOME", std::string("NOMEADO")}}, 905, std::nullopt);
        cadastraFicha();
        // The commitment that refers to supplier 902 and must protect it from deletion.
        insere("DESPES", {{"PKEMP", std::int64_t{1}},
                          {"FICHA", std::int64_t{10}},
                          {"NEMPG", std::string("1")},
                          {"TPEM", std::string("OR")},
                          {"DATAE", Date(2022, 3, 1)},
                          {"VADEM", Decimal(10)},
                          {"CODIF", std::int64_t{902}}});
        // CODIF is left out on purpose and stays NULL. In SQL, a NOT IN over a list holding a NULL
        // is never true, so this row is what makes the clean-up test meaningful.
        insere("DESPES", {{"PKEMP", std::int64_t{2}},
                          {"FICHA", std::int64_t{10}},
                          {"NEMPG", std::string("2")},
                          {"TPEM", std::string("OR")},
                          {"DATAE", Date(2022, 3, 1)},
                          {"VADEM", Decimal(10)}});
        // An asset and a quotation are references outside the commitments; each must be enough to
        // keep its supplier.
        insere("CADPAT", {{"CODIGO", std::int64_t{1}}, {"CODIF", std::int64_t{903}}});
        insere("FCADORC", {{"PK_FCADORC", std::int64_t{1}}, {"CODIF", std::int64_t{904}}});
    }
    std::vector<std::string> restantes()
    {
        std::vector<std::string> codigos;
        // Ordered by code, so the remaining suppliers can be compared as a list.
        for (const auto& l : conexao().query("SELECT CODIF FROM DESFOR ORDER BY CODIF").rows)
            codigos.push_back(data::textoDe(l[0]));
        return codigos;
    }
    // Compared whole with the dialog, including the number in it, which depends on the suppliers
    // added in SetUp.
    const std::string pergunta =
        "Foram encontrados no cadastro de fornecedores 3 fornecedores sem nome. Esses fornecedores não estão sendo "
        "utilizados na contabilidade e podem ocasionar erros na geração do arquivo XML.Deseja que o sistema "
        "elimine-os?";
};

// Refusing the clean-up must not stop the generation: no supplier is deleted and the document is
// still written.
TEST_F(FornecedoresSemNomeTest, NaoDeixaTodos)
{
    tela.responde(ResultadoModal::mrNo);
    gera();
    EXPECT_EQ(tela.textosDosDialogos(), std::vector<std::string>{pergunta});
    EXPECT_EQ(tela.dialogos[0].titulo, "Atenção");
    EXPECT_EQ(restantes(), (std::vector<std::string>{"901", "902", "903", "904", "905"}));
    EXPECT_TRUE(std::filesystem::exists(arquivo()));
}

// A commitment without supplier made the NOT IN of the clean-up unknown for every supplier, so
// nothing was ever deleted.
TEST_F(FornecedoresSemNomeTest, SimApagaSoOsQueNadaUsaMesmoComEmpenhoSemFornecedor)
{
    tela.responde(ResultadoModal::mrYes);
    gera();
    EXPECT_EQ(tela.textosDosDialogos(), std::vector<std::string>{pergunta});
    // Only 901 goes. 902, 903 and 904 remain without a name, because a row elsewhere still refers
    // to each of them.
    EXPECT_EQ(restantes(), (std::vector<std::string>{"902", "903", "904", "905"}));
}

TEST_F(FornecedoresSemNomeTest, SemFornecedorSemNomeNaoPergunta)
{
    // Covers both NULL and the empty text; naming only one kind would leave the question in place.
    conexao().execute("UPDATE DESFOR SET NOME = 'NOMEADO' WHERE NOME IS NULL OR NOME = ''");
    gera();
    // No answer is queued in this test, as no dialog at all is expected.
    EXPECT_TRUE(tela.dialogos.empty());
}

}  // namespace
}  // namespace audesp::teste
