// The binding machinery, exercised through the current-account and registrations classes: order of
// first access, lookup and creation, value kinds, prefixes and namespaces, binding by registration.

#include "common/ErroConversao.h"
#include "support/LeituraXml.h"
#include "xml/tribunal/AUDESP_CADASTROSCONTABEIS_2014_A.h"
#include "xml/tribunal/AUDESP_CONTASCORRENTES_2021_A.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>
#include <vector>

namespace audesp {
namespace {

namespace cc = AUDESP_CONTASCORRENTES_2021_A;
namespace cad = AUDESP_CADASTROSCONTABEIS_2014_A;
using teste::LeituraXml;

constexpr const char* NsGenerico = "http://www.tce.sp.gov.br/audesp/xml/generico";
constexpr const char* NsAuxiliar = "http://www.tce.sp.gov.br/audesp/xml/auxiliar";

// A current-account document with the container of every item, and one item of type 1 ready.
class ContaCorrente : public ::testing::Test {
protected:
    void SetUp() override
    {
        raiz = documento.GetDocBinding<cc::TXMLCCDetalheMovimentoMensal_t>("DetalheMovimentoMensal");
        // The empty prefix declares the default namespace. The declarations come before the
        // children because a prefixed child created while its prefix is undeclared reports no
        // namespace.
        raiz->DeclareNamespace("", "http://www.tce.sp.gov.br/audesp/xml/dadoscontabeis");
        raiz->DeclareNamespace("aux", NsAuxiliar);
        raiz->DeclareNamespace("gen", NsGenerico);
        contas = raiz->GetContasCorrentes()->Add();
        item = contas->GetDisponibilidadeFinanceira()->Add();
    }
    // Finds the item in the parsed copy rather than in the live tree. Callers keep leitura as a
    // named local for as long as they use the node.
    xmlNode* itemLido(const LeituraXml& leitura) const
    {
        return leitura.caminho("ContasCorrentes/DisponibilidadeFinanceira");
    }

    // Comes before the handles so that, with members destroyed in reverse order, it outlives them.
    TXMLDocument documento;
    cc::IXMLCCDetalheMovimentoMensal_t raiz;
    cc::IXMLCCListaContasCorrentes_t contas;
    cc::IXMLCC_DisponibilidadeFinanceira_t item;
};

TEST_F(ContaCorrente, ElementsStandInTheOrderOfFirstAccessNotInTableOrder)
{
    // The first access fixes an element's place. MovimentoContabil is placed by the getter call,
    // before any of its own children is set, and the second call to that getter reaches the same
    // element.
    item->SetFonteRecursos("01");
    item->SetEntidade(7);
    item->SetFonteRecursos("02");  // second write: same element, new value
    item->GetMovimentoContabil()->SetNatFinal("C");
    item->GetMovimentoContabil()->SetSaldoFinal("1.00");
    item->SetContaContabil("111110100");

    const LeituraXml leitura(documento.Texto());
    const xmlNode* lido = itemLido(leitura);
    // Stops the test when the path is not found, since the checks below read from this node.
    ASSERT_NE(lido, nullptr);
    EXPECT_EQ(LeituraXml::nomesDosFilhos(lido),
              (std::vector<std::string>{"FonteRecursos", "Entidade", "MovimentoContabil", "ContaContabil"}));
    EXPECT_EQ(LeituraXml::texto(LeituraXml::filho(lido, "FonteRecursos")), "02");
    EXPECT_EQ(LeituraXml::nomesDosFilhos(LeituraXml::filho(lido, "MovimentoContabil")),
              (std::vector<std::string>{"NatFinal", "SaldoFinal"}));
}

TEST_F(ContaCorrente, ReadingAnUnsetElementAppendsItEmpty)
{
    item->SetEntidade(1);
    // The getter creates the missing element and returns its empty text, so a read changes the
    // document. The position is taken here, before MovimentoContabil, although no value is ever
    // written.
    EXPECT_EQ(item->GetCodigoAplicacao(), "");
    auto movimento = item->GetMovimentoContabil();  // a complex child, reached and left empty
    EXPECT_EQ(item->GetCodigoAplicacao(), "");      // the same element, not a second one

    const LeituraXml leitura(documento.Texto());
    const xmlNode* lido = itemLido(leitura);
    EXPECT_EQ(LeituraXml::nomesDosFilhos(lido),
              (std::vector<std::string>{"Entidade", "CodigoAplicacao", "MovimentoContabil"}));
    // A complex child that was only reached is still written, as an element without children.
    EXPECT_TRUE(LeituraXml::filhos(LeituraXml::filho(lido, "MovimentoContabil")).empty());
    EXPECT_EQ(movimento, item->GetMovimentoContabil()) << "one node object per element";
}

TEST_F(ContaCorrente, TextIsWrittenUnchangedAndEscapedOnlyAsXmlNeeds)
{
    item->SetFonteRecursos("1234.56");
    // Setting an empty string still produces the element. The caminho check below proves its
    // presence, which comparing its text with an empty string would not do by itself.
    item->SetCodigoAplicacao("");
    item->SetContaContabil("A & B <Ação>");
    const LeituraXml leitura(documento.Texto());
    EXPECT_EQ(leitura.texto("ContasCorrentes/DisponibilidadeFinanceira/FonteRecursos"), "1234.56");
    EXPECT_EQ(leitura.texto("ContasCorrentes/DisponibilidadeFinanceira/CodigoAplicacao"), "");
    EXPECT_NE(leitura.caminho("ContasCorrentes/DisponibilidadeFinanceira/CodigoAplicacao"), nullptr);
    // The parser undoes the escaping, so equality here means the markup characters were escaped
    // exactly once. The getter on the next line reads the live tree and must give the same text.
    EXPECT_EQ(leitura.texto("ContasCorrentes/DisponibilidadeFinanceira/ContaContabil"), "A & B <Ação>");
    EXPECT_EQ(item->GetContaContabil(), "A & B <Ação>");
}

// valor goes in through the setter and texto is the exact content expected in the written
// document.
struct CasoInteiro {
    const char* nome;
    std::int32_t valor;
    const char* texto;
    friend void PrintTo(const CasoInteiro& caso, std::ostream* saida) { *saida << caso.nome; }
};

// Reuses the fixture's SetUp for each parameter, so every case starts from a new document with one
// empty item.
class InteiroEscrito : public ContaCorrente, public ::testing::WithParamInterface<CasoInteiro> {};

TEST_P(InteiroEscrito, AsPlainDecimalDigitsAndReadsBack)
{
    item->SetEntidade(GetParam().valor);
    // The read through the binding and the check on the written text are separate: a matching pair
    // of wrong conversions would pass the first but not the second.
    EXPECT_EQ(item->GetEntidade(), GetParam().valor);
    const LeituraXml leitura(documento.Texto());
    EXPECT_EQ(leitura.texto("ContasCorrentes/DisponibilidadeFinanceira/Entidade"), GetParam().texto);
}

// INT_MAX and INT_MIN are the bounds of the 32-bit type; 1234567 shows that no digit grouping is
// inserted.
INSTANTIATE_TEST_SUITE_P(Valores, InteiroEscrito,
                         ::testing::Values(CasoInteiro{"Zero", 0, "0"}, CasoInteiro{"Negativo", -5, "-5"},
                                           CasoInteiro{"Grande", 1234567, "1234567"},
                                           CasoInteiro{"Maximo", INT_MAX, "2147483647"},
                                           CasoInteiro{"Minimo", INT_MIN, "-2147483648"}),
                         [](const auto& info) { return std::string(info.param.nome); });

// The text <nada> is a marker for the test body, meaning that Entidade is not written at all; the
// other texts are stored as they stand.
struct CasoTextoNaoInteiro {
    const char* nome;
    const char* texto;
    friend void PrintTo(const CasoTextoNaoInteiro& caso, std::ostream* saida) { *saida << caso.nome; }
};

class InteiroLido : public ContaCorrente, public ::testing::WithParamInterface<CasoTextoNaoInteiro> {};

TEST_P(InteiroLido, FromATextThatIsNoIntegerFailsWithConversionError)
{
    // Created first so that Entidade must come second, whether ChildNode creates it or, in the
    // <nada> case, GetEntidade does.
    item->GetMovimentoContabil();  // some later child, to see the tree left alone
    if (std::string(GetParam().texto) != "<nada>") item->ChildNode("Entidade")->SetText(GetParam().texto);
    // In the <nada> case the getter appends an empty Entidade and then fails to convert its text,
    // so the element remains in the tree after the exception. The expected children are thus the
    // same for every case.
    EXPECT_THROW(item->GetEntidade(), ErroConversao);
    const LeituraXml leitura(documento.Texto());
    EXPECT_EQ(LeituraXml::nomesDosFilhos(itemLido(leitura)),
              (std::vector<std::string>{"MovimentoContabil", "Entidade"}));
}

// The whole text must be a number: neither the leading blank in " 7" nor the trailing letter in
// "12a" is skipped. 2147483648 is one more than the largest 32-bit integer and must fail rather
// than wrap.
INSTANTIATE_TEST_SUITE_P(Textos, InteiroLido,
                         ::testing::Values(CasoTextoNaoInteiro{"ElementoNuncaGravado", "<nada>"},
                                           CasoTextoNaoInteiro{"Vazio", ""}, CasoTextoNaoInteiro{"Decimal", "1.5"},
                                           CasoTextoNaoInteiro{"LetraNoFim", "12a"},
                                           CasoTextoNaoInteiro{"BrancoAntes", " 7"},
                                           CasoTextoNaoInteiro{"ForaDos32Bits", "2147483648"}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(ContaCorrente, IntegerReadMessageNamesTheText)
{
    // The text is stored through the plain node because the typed setter accepts only integers.
    item->ChildNode("Entidade")->SetText("x9");
    try {
        item->GetEntidade();
        FAIL() << "no error";
    } catch (const ErroConversao& erro) {
        EXPECT_STREQ(erro.what(), "'x9' is not a valid integer value");
    }
}

// valor is parsed into a Decimal before being set; texto is what the getter must return
// afterwards.
struct CasoValor {
    const char* nome;
    const char* valor;
    const char* texto;
    friend void PrintTo(const CasoValor& caso, std::ostream* saida) { *saida << caso.nome; }
};

class ValorEscrito : public ContaCorrente, public ::testing::WithParamInterface<CasoValor> {};

TEST_P(ValorEscrito, WithTwoDecimalsAndAPoint)
{
    item->GetMovimentoContabil()->SetSaldoInicial(Decimal::parse(GetParam().valor));
    // The getter returns the stored text, not a Decimal, so the number of decimals and the sign
    // can be compared exactly.
    EXPECT_EQ(item->GetMovimentoContabil()->GetSaldoInicial(), GetParam().texto);
}

// Halves round away from zero: 2.345 becomes 2.35 and -0.005 becomes -0.01. A negative value that
// rounds to zero loses its sign, so -0.004 gives 0.00 and not -0.00.
INSTANTIATE_TEST_SUITE_P(Valores, ValorEscrito,
                         ::testing::Values(CasoValor{"Zero", "0", "0.00"}, CasoValor{"UmaCasa", "1234.5", "1234.50"},
                                           CasoValor{"MeioParaCima", "2.345", "2.35"},
                                           CasoValor{"NegativoMeioParaCima", "-0.005", "-0.01"},
                                           CasoValor{"QuaseZeroNegativo", "-0.004", "0.00"},
                                           CasoValor{"Milhoes", "1000000", "1000000.00"}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(ContaCorrente, DateKindWritesIsoDate)
{
    auto descritor = raiz->GetDescritor();
    // The input is read day first, so this is 5 March; 2024-05-03 would mean that day and month
    // were swapped.
    descritor->SetDataCriacaoXML(Date::parse("05/03/2024"));
    EXPECT_EQ(descritor->GetDataCriacaoXML(), "2024-03-05");
}

TEST_F(ContaCorrente, PrefixedNamesTakeTheDeclaredNamespaceAndUnprefixedOnesTheParentsPrefix)
{
    auto credor = contas->GetCredorFornecedor()->Add();
    credor->SetEntidade(3);
    // One getter call per step: Credor is created without a prefix and CNPJ beneath it as
    // gen:CNPJ. The handle is kept because its name and namespace are checked on the live node
    // too.
    auto cnpj = credor->GetCredor()->GetCNPJ();
    cnpj->SetTipo("02");
    cnpj->SetNumero("12345678000190");
    auto alteracao = contas->GetAlteracaoDotacaoOrcamentaria()->Add();
    alteracao->GetAto()->SetNumero("12");

    EXPECT_EQ(cnpj->NodeName(), "gen:CNPJ");
    EXPECT_EQ(cnpj->NamespaceURI(), NsGenerico);
    const LeituraXml leitura(documento.Texto());
    // Numero was set on gen:CNPJ and is found as gen:Numero, whereas Ato below has no prefix and
    // its Numero is found as aux:Numero.
    const xmlNode* numero = leitura.caminho("ContasCorrentes/CredorFornecedor/Credor/gen:CNPJ/gen:Numero");
    ASSERT_NE(numero, nullptr);
    EXPECT_EQ(LeituraXml::namespaceDe(numero), NsGenerico);
    EXPECT_EQ(LeituraXml::texto(numero), "12345678000190");
    // Tipo is written as an attribute of gen:CNPJ, not as a child element, so it is read from the
    // parent of Numero.
    EXPECT_EQ(LeituraXml::atributo(numero->parent, "Tipo"), "02");
    const xmlNode* ato = leitura.caminho("ContasCorrentes/AlteracaoDotacaoOrcamentaria/Ato/aux:Numero");
    ASSERT_NE(ato, nullptr);
    EXPECT_EQ(LeituraXml::namespaceDe(ato), NsAuxiliar);
    // Unprefixed elements under unprefixed parents are in the root's default namespace once written.
    EXPECT_EQ(LeituraXml::namespaceDe(leitura.caminho("ContasCorrentes/CredorFornecedor/Credor")),
              "http://www.tce.sp.gov.br/audesp/xml/dadoscontabeis");
}

TEST(Prefixos, AnUndeclaredPrefixIsKeptInTheNameWithoutNamespace)
{
    TXMLDocument documento;
    auto raiz = documento.GetDocBinding<cc::TXMLCCDetalheMovimentoMensal_t>("DetalheMovimentoMensal");
    raiz->GetDescritor()->SetEntidade(4);
    // Descritor already has an Entidade, but the prefixed name does not match it, so a second
    // element is created. With gen undeclared, the prefix survives in the name and the namespace
    // stays empty.
    auto entidade = raiz->GetDescritor()->ChildNode("gen:Entidade");
    EXPECT_EQ(entidade->NodeName(), "gen:Entidade");
    EXPECT_EQ(entidade->LocalName(), "Entidade");
    EXPECT_EQ(entidade->Prefix(), "gen");
    EXPECT_EQ(entidade->NamespaceURI(), "");
    // The getter still finds the unprefixed element. Reading the new one instead would throw,
    // because its text is empty.
    EXPECT_EQ(raiz->GetDescritor()->GetEntidade(), 4);
}

TEST(Prefixos, AnUnprefixedNameUnderAnUnprefixedParentStaysUnprefixed)
{
    TXMLDocument documento;
    auto raiz = documento.GetDocBinding<cad::TXMLCadastrosContabeis_t>("CadastrosContabeis");
    // Declaring gen must not affect names that carry no prefix: Telefone and Numero stay plain,
    // while CEP, also under a plain parent, is written as gen:CEP.
    raiz->DeclareNamespace("gen", NsGenerico);
    auto credor = raiz->GetListaCadastros()->GetCredorFornecedorDevedor()->Add();
    credor->GetTelefone()->SetNumero("5555");
    credor->GetEndereco()->SetCEP("01000000");
    const LeituraXml leitura(documento.Texto());
    EXPECT_NE(leitura.caminho("ListaCadastros/CredorFornecedorDevedor/Telefone/Numero"), nullptr);
    EXPECT_NE(leitura.caminho("ListaCadastros/CredorFornecedorDevedor/Endereco/gen:CEP"), nullptr);
}

TEST(Ligacao, ChildrenRegisteredUnderTheirLocalNameBindToTheirClasses)
{
    TXMLDocument documento;
    auto raiz = documento.GetDocBinding<cad::TXMLCadastrosContabeis_t>("CadastrosContabeis");
    raiz->DeclareNamespace("gen", NsGenerico);
    auto lista = raiz->GetListaCadastros();
    auto favorecido = lista->GetConvenioInicial()->Add()->GetIdentificacaoFavorecido();
    // The four identification children are reached through typed getters and given a value each,
    // so each one must exist and accept its class's own setter.
    favorecido->GetCNPJ()->SetNumero("1");
    favorecido->GetCPF()->SetNumero("2");
    favorecido->GetIdentificacaoEspecial()->SetNumero("3");
    favorecido->GetInscricaoGenerica()->SetNumero("4");
    auto contratado = lista->GetContratoInicial()->Add()->GetIdentificacaoContratado();
    // Tipo().nome reports the class that the node was bound to. CPF is checked under a different
    // parent from the one used above, so the binding is exercised for both owners.
    EXPECT_EQ(contratado->GetCPF()->Tipo().nome, "TXMLCPF_t_gen");
    EXPECT_EQ(favorecido->GetInscricaoGenerica()->Tipo().nome, "TXMLIdentificacaoInscricaoGenerica_t_gen");
    // Added by name rather than through the getter: the registration binds it all the same.
    auto adicionado = contratado->AddChild("gen:CNPJ");
    EXPECT_EQ(adicionado->Tipo().nome, "TXMLCNPJ_t_gen");
}

TEST_F(ContaCorrente, AChildBoundToAnotherClassFailsWithAnInterfaceError)
{
    // ChildNode returns the general node interface, but the object behind it already has the class
    // registered for Descritor. As can therefore reach that class and its base, and refuses an
    // unrelated one.
    auto descritor = raiz->ChildNode("Descritor");
    EXPECT_EQ(descritor->Tipo().nome, "TXMLCCDescritorContabil_t_gen");
    EXPECT_NO_THROW(descritor->As<cc::TXMLCCDescritor_t_gen>());  // its base interface
    try {
        descritor->As<cc::TXMLCCListaContasCorrentes_t>();
        FAIL() << "no error";
    } catch (const ErroXml& erro) {
        EXPECT_EQ(erro.categoria(), ErroXml::Categoria::InterfaceIncompativel);
    }
    // A name without a registration is bound to plain TXMLNode, so a request for a specific class
    // fails even though the element itself was added.
    auto semRegistro = item->AddChild("Qualquer");
    EXPECT_EQ(semRegistro->Tipo().nome, "TXMLNode");
    EXPECT_THROW(semRegistro->As<cc::TXMLMovimentoContabil_t>(), ErroXml);
}

TEST_F(ContaCorrente, TextOfAnElementHoldingElementsFailsNamingIt)
{
    // Gives a text element a child element, after which its content cannot be returned as a
    // string. The getter must raise an error rather than return an empty or partial text.
    item->ChildNode("ContaContabil")->AddChild("Intruso");
    try {
        item->GetContaContabil();
        FAIL() << "no error";
    } catch (const ErroXml& erro) {
        EXPECT_EQ(erro.categoria(), ErroXml::Categoria::ConteudoNaoTexto);
        EXPECT_NE(std::string(erro.what()).find("ContaContabil"), std::string::npos);
    }
    item->SetContaContabil("1");  // a setter replaces whatever the element held
    EXPECT_EQ(item->GetContaContabil(), "1");
}

TEST(SemCriacaoAutomatica, AMissingElementFailsNamingItAndNothingIsAdded)
{
    // Automatic creation is off, so getters may no longer append what they do not find.
    // Indentation is off so that the whole text can be compared literally at the end.
    TXMLDocument documento(TXMLDocument::Opcoes{.criacaoAutomatica = false, .indentacao = false});
    auto raiz = documento.GetDocBinding<cc::TXMLCCDetalheMovimentoMensal_t>("DetalheMovimentoMensal");
    try {
        // The root exists, since GetDocBinding creates it even with this option, but Descritor
        // does not, so the getter throws instead of appending it.
        raiz->GetDescritor();
        FAIL() << "no error";
    } catch (const ErroXml& erro) {
        EXPECT_EQ(erro.categoria(), ErroXml::Categoria::ElementoAusente);
        EXPECT_NE(std::string(erro.what()).find("Descritor"), std::string::npos);
    }
    // AddChild still works because it asks for creation explicitly. The setter on the next line
    // needs a child of Descritor that is missing, so it fails as the getter did.
    auto descritor = raiz->AddChild("Descritor").get()->As<cc::TXMLCCDescritorContabil_t_gen>();
    EXPECT_THROW(descritor->SetMesExercicio(1), ErroXml);
    // The empty Descritor shows that neither failed call left a partial element behind.
    EXPECT_EQ(documento.Texto(),
              "<?xml version=\"1.0\"?>\n<DetalheMovimentoMensal><Descritor/></DetalheMovimentoMensal>");
}

TEST(Raiz, GetDocBindingReturnsTheExistingRootAndRejectsAnotherClass)
{
    TXMLDocument documento;
    auto raiz = documento.GetDocBinding<cc::TXMLCCDetalheMovimentoMensal_t>("DetalheMovimentoMensal");
    EXPECT_EQ(raiz->NodeName(), "DetalheMovimentoMensal");
    EXPECT_EQ(raiz->NamespaceURI(), "");
    // A repeated call with the same class and name returns the same root object and creates
    // nothing.
    EXPECT_EQ(documento.GetDocBinding<cc::TXMLCCDetalheMovimentoMensal_t>("DetalheMovimentoMensal"), raiz);
    EXPECT_EQ(documento.DocumentElement(), raiz);
    // A document has a single root, so asking for another class under another name is an error and
    // does not replace the existing one.
    EXPECT_THROW(documento.GetDocBinding<cad::TXMLCadastrosContabeis_t>("CadastrosContabeis"), ErroXml);
}

TEST(Raiz, AnEmptyDocumentHasNoRootElement)
{
    TXMLDocument documento;
    // With no root yet, the call yields a handle that tests false instead of throwing or creating
    // an element.
    EXPECT_FALSE(documento.DocumentElement());
}

}  // namespace
}  // namespace audesp
