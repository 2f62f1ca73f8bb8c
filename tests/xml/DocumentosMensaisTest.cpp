// The four monthly documents: their Descritor blocks, their trees as the builders fill them, the exact
// text of a small document, and the files the document writer makes of them.

#include "common/ErroConversao.h"
#include "support/LeituraXml.h"
#include "support/PastaTemporaria.h"
#include "xml/SalvaXmlAudesp.h"
#include "xml/tribunal/AUDESP_CADASTROSCONTABEIS_2014_A.h"
#include "xml/tribunal/AUDESP_CONCILIACOESBANCARIASMENSAIS_2013_A.h"
#include "xml/tribunal/AUDESP_CONTASCORRENTES_2021_A.h"
#include "xml/tribunal/UContasContabeis.h"

#include <gtest/gtest.h>

#include <libxml/parser.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace audesp {
namespace {

namespace cc = AUDESP_CONTASCORRENTES_2021_A;
namespace cb = UContasContabeis;
namespace cad = AUDESP_CADASTROSCONTABEIS_2014_A;
namespace con = AUDESP_CONCILIACOESBANCARIASMENSAIS_2013_A;
using teste::LeituraXml;

// Used twice on purpose: the builders declare it for the gen prefix, and the tests compare it with
// the namespace libxml2 resolves for gen elements. A change here moves both sides together, so
// only the byte-for-byte test, which spells the address out, would notice a wrong value.
constexpr const char* NsGenerico = "http://www.tce.sp.gov.br/audesp/xml/generico";
// Default namespace of two of the documents. It is also the first half of the schemaLocation
// value, which pairs a namespace with a schema file, separated by a space.
constexpr const char* NsDadosContabeis = "http://www.tce.sp.gov.br/audesp/xml/dadoscontabeis";

// Each monthly document as its driver starts it: namespaces on the root, Descritor filled in table order.
void MontaContasCorrentes(TXMLDocument& documento)
{
    // Asks for the root by tag and class. The tests call GetDocBinding again with the same tag
    // after the builder has run and get this same root back, with its Descritor already filled.
    auto raiz = documento.GetDocBinding<cc::TXMLCCDetalheMovimentoMensal_t>("DetalheMovimentoMensal");
    // The empty prefix makes this the default namespace, so elements without a prefix, such as
    // Descritor itself, belong to it. The prefixes used further down, like gen, must be declared
    // on the root for the text to parse with namespaces.
    raiz->DeclareNamespace("", NsDadosContabeis);
    raiz->DeclareNamespace("aux", "http://www.tce.sp.gov.br/audesp/xml/auxiliar");
    raiz->DeclareNamespace("cadc", "http://www.tce.sp.gov.br/audesp/xml/cadastroscontabeis");
    raiz->DeclareNamespace("gen", NsGenerico);
    raiz->SetAttributeNS("xsi:schemaLocation", "http://www.w3.org/2001/XMLSchema-instance",
                         std::string(NsDadosContabeis) + " ../dadoscontabeis/AUDESP_CONTASCORRENTES_2024_A.XSD");
    // The order of the setters is the order of the elements in the text, because the binding does
    // not sort them. Moving SetMesExercicio up, for example, would break the comparison with
    // SeisElementos.
    auto descritor = raiz->GetDescritor();
    descritor->SetAnoExercicio("2024");
    descritor->SetTipoDocumento("BALANCETE-ISOLADO-CONTA-CORRENTE");
    descritor->SetEntidade(12345);
    descritor->SetMunicipio("6291");
    descritor->SetDataCriacaoXML("2024-04-10");
    descritor->SetMesExercicio(3);
    // Leaves one empty ContasCorrentes element behind. The ContasCorrentes fixture fetches it with
    // Item(0), so removing this line would leave that fixture without its container.
    raiz->GetContasCorrentes()->Add();
}

// Adds no MovimentoMensal, so the Balancete test can first check how an empty list behaves and
// then count exactly the movements it adds itself.
void MontaBalancete(TXMLDocument& documento)
{
    auto raiz = documento.GetDocBinding<cb::TXMLBalanceteContabilGeral_t>("BalanceteContabilGeral");
    raiz->DeclareNamespace("", NsDadosContabeis);
    raiz->DeclareNamespace("gen", NsGenerico);
    auto descritor = raiz->GetDescritor();
    descritor->SetAnoExercicio("2024");
    descritor->SetTipoDocumento("BALANCETE-ISOLADO-CONTA-CONTABIL");
    descritor->SetEntidade(12345);
    descritor->SetMunicipio("6291");
    descritor->SetDataCriacaoXML("2024-04-10");
    // A month above 12 is accepted and written as it stands: the Descritor test expects the text
    // "14".
    descritor->SetMesExercicio(14);
}

// The one builder that sets no month, which is why its case pairs CincoElementos with a null mes.
void MontaCadastros(TXMLDocument& documento)
{
    auto raiz = documento.GetDocBinding<cad::TXMLCadastrosContabeis_t>("CadastrosContabeis");
    raiz->DeclareNamespace("", "http://www.tce.sp.gov.br/audesp/xml/cadastroscontabeis");
    raiz->DeclareNamespace("aux", "http://www.tce.sp.gov.br/audesp/xml/auxiliar");
    raiz->DeclareNamespace("gen", NsGenerico);
    auto descritor = raiz->GetDescritor();
    // The year is passed as an integer here and as text in the other builders. Both forms must
    // come out as "2024", since the Descritor test has one expectation for the four documents.
    descritor->SetAnoExercicio(2024);
    descritor->SetTipoDocumento("CADASTROS-CONTABEIS");
    descritor->SetEntidade(12345);
    descritor->SetMunicipio("6291");
    descritor->SetDataCriacaoXML("2024-04-10");
}

void MontaConciliacoes(TXMLDocument& documento)
{
    auto raiz = documento.GetDocBinding<con::TXMLConciliacoesBancarias_t>("ConciliacoesBancarias");
    // The trailing space is part of the value and makes this string differ from the one declared
    // for cb. DocumentoPequeno expects the space in the text of the tree, while the conciliation
    // writer test expects the root namespace of the saved file without it.
    raiz->DeclareNamespace("", "http://www.tce.sp.gov.br/audesp/xml/conciliacoes ");
    raiz->DeclareNamespace("cb", "http://www.tce.sp.gov.br/audesp/xml/conciliacoes");
    raiz->DeclareNamespace("gen", NsGenerico);
    auto descritor = raiz->GetDescritor();
    descritor->SetAnoExercicio("2024");
    // This literal must reach the compiler as UTF-8: DocumentoPequeno compares it with explicit
    // bytes, such as C3 A7 for the c with cedilla.
    descritor->SetTipoDocumento("Conciliações Bancárias Mensais");
    descritor->SetEntidade(12345);
    descritor->SetMunicipio("6291");
    descritor->SetDataCriacaoXML("2024-04-10");
    descritor->SetMesExercicio(3);
}

// One row of the Descritor test: a builder to run and what its document must then show. A new
// monthly document needs a Monta function and a row in the instantiation, not a new test.
struct CasoDocumento {
    const char* nome;
    std::function<void(TXMLDocument&)> monta;
    const char* raiz;
    // Name of the class bound to the Descritor node. The tag is the same in the four documents but
    // the class is not, so the text alone could not reveal a wrong binding.
    const char* classeDoDescritor;
    std::vector<std::string> elementosDoDescritor;
    const char* mes;  // text of gen:MesExercicio, null when the document has none
    // GoogleTest finds this through argument-dependent lookup and prints the case name in failure
    // messages. Without it the struct would be shown as raw bytes.
    friend void PrintTo(const CasoDocumento& caso, std::ostream* saida) { *saida << caso.nome; }
};

// Compared as a whole vector, so a missing, extra or misplaced element fails the test just as a
// wrong name does.
const std::vector<std::string> CincoElementos = {"gen:AnoExercicio", "gen:TipoDocumento", "gen:Entidade",
                                                 "gen:Municipio", "gen:DataCriacaoXML"};
// Works on a copy, leaving CincoElementos as it is for the document without a month. The month
// goes last, matching the final setter in the three builders that set it.
std::vector<std::string> SeisElementos()
{
    auto seis = CincoElementos;
    seis.push_back("gen:MesExercicio");
    return seis;
}

class Descritor : public ::testing::TestWithParam<CasoDocumento> {};

// Checks the document from two sides: first the bound tree, for the class behind Descritor, then
// the produced text parsed again, for names, order, namespaces and values.
TEST_P(Descritor, OpensTheDocumentWithItsElementsInTheGenericNamespace)
{
    TXMLDocument documento;
    GetParam().monta(documento);
    EXPECT_EQ(documento.DocumentElement()->ChildNode("Descritor")->Tipo().nome, GetParam().classeDoDescritor);

    const LeituraXml leitura(documento.Texto());
    // Fatal, because the lines below dereference the root. A text that does not parse has to stop
    // the test here.
    ASSERT_NE(leitura.raiz(), nullptr);
    EXPECT_EQ(LeituraXml::nome(leitura.raiz()), GetParam().raiz);
    // Taking the first child is itself a check that Descritor opens the document. front() needs at
    // least one child, which each builder provides by filling the Descritor.
    const xmlNode* descritor = LeituraXml::filhos(leitura.raiz()).front();
    EXPECT_EQ(LeituraXml::nome(descritor), "Descritor");
    EXPECT_EQ(LeituraXml::nomesDosFilhos(descritor), GetParam().elementosDoDescritor);
    // The name comparison above sees only the prefix text. This loop checks the address that
    // prefix resolves to, so a gen prefix bound to another namespace would fail here.
    for (const xmlNode* elemento : LeituraXml::filhos(descritor))
        EXPECT_EQ(LeituraXml::namespaceDe(elemento), NsGenerico);
    EXPECT_EQ(leitura.texto("Descritor/gen:AnoExercicio"), "2024");
    EXPECT_EQ(leitura.texto("Descritor/gen:Entidade"), "12345");
    EXPECT_EQ(leitura.texto("Descritor/gen:DataCriacaoXML"), "2024-04-10");
    // A std::string must not be compared with a null pointer, so the document without a month
    // skips this. That its month element is absent is already proved by the comparison with
    // CincoElementos.
    if (GetParam().mes != nullptr) {
        EXPECT_EQ(leitura.texto("Descritor/gen:MesExercicio"), GetParam().mes);
    }
}

// The final lambda turns nome into the suffix of the test name, so each nome must be unique and
// hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Documentos, Descritor,
                         ::testing::Values(CasoDocumento{"ContasCorrentes", MontaContasCorrentes,
                                                         "DetalheMovimentoMensal", "TXMLCCDescritorContabil_t_gen",
                                                         SeisElementos(), "3"},
                                           CasoDocumento{"Balancete", MontaBalancete, "BalanceteContabilGeral",
                                                         "TXMLDescritorContabil_t", SeisElementos(), "14"},
                                           CasoDocumento{"Cadastros", MontaCadastros, "CadastrosContabeis",
                                                         "TXMLDescritor_t_gen", CincoElementos, nullptr},
                                           CasoDocumento{"Conciliacoes", MontaConciliacoes, "ConciliacoesBancarias",
                                                         "TXMLDescritorContabil_t_gen", SeisElementos(), "3"}),
                         [](const auto& info) { return std::string(info.param.nome); });

// Pins down what the parsing tests cannot see: two-space indentation, the order of the namespace
// declarations, the line breaks and the absence of a newline after the closing tag.
TEST(DocumentoPequeno, IsWrittenByteForByte)
{
    TXMLDocument documento;
    // Changes the declaration only. The text in memory remains UTF-8, as the two-byte accents
    // expected below show; the file tests cover what happens to them on saving.
    documento.SetEncoding("ISO-8859-1");
    MontaConciliacoes(documento);
    documento.GetDocBinding<con::TXMLConciliacoesBancarias_t>("ConciliacoesBancarias")
        ->SetDeclaracaoNegativa("Nenhum dado a declarar");
    // The literal is split after \xB5 because a hex escape takes in every hex digit that follows,
    // and the "e" of "es" is one. The "r" after \xA1 is not, so no split is needed there.
    const std::string esperado = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n"
                                 "<ConciliacoesBancarias xmlns=\"http://www.tce.sp.gov.br/audesp/xml/conciliacoes \" "
                                 "xmlns:cb=\"http://www.tce.sp.gov.br/audesp/xml/conciliacoes\" "
                                 "xmlns:gen=\"http://www.tce.sp.gov.br/audesp/xml/generico\">\n"
                                 "  <Descritor>\n"
                                 "    <gen:AnoExercicio>2024</gen:AnoExercicio>\n"
                                 "    <gen:TipoDocumento>Concilia\xC3\xA7\xC3\xB5"
                                 "es Banc\xC3\xA1rias Mensais</gen:TipoDocumento>\n"
                                 "    <gen:Entidade>12345</gen:Entidade>\n"
                                 "    <gen:Municipio>6291</gen:Municipio>\n"
                                 "    <gen:DataCriacaoXML>2024-04-10</gen:DataCriacaoXML>\n"
                                 "    <gen:MesExercicio>3</gen:MesExercicio>\n"
                                 "  </Descritor>\n"
                                 "  <DeclaracaoNegativa>Nenhum dado a declarar</DeclaracaoNegativa>\n"
                                 "</ConciliacoesBancarias>";
    EXPECT_EQ(documento.Texto(), esperado);
    const auto linhas = documento.Linhas();
    // Twelve lines: the declaration, the root tag, the opening Descritor, its six elements, the
    // closing Descritor, DeclaracaoNegativa and the closing root. Index 4 is therefore
    // TipoDocumento, after the declaration, root, Descritor and AnoExercicio. The check is fatal
    // because that index is read next.
    ASSERT_EQ(linhas.size(), 12u);
    EXPECT_EQ(linhas.front(), "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>");
    EXPECT_EQ(linhas[4], "    <gen:TipoDocumento>Concilia\xC3\xA7\xC3\xB5"
                         "es Banc\xC3\xA1rias Mensais</gen:TipoDocumento>");
    EXPECT_EQ(linhas.back(), "</ConciliacoesBancarias>");
}

// ---- current-account document ------------------------------------------------------------------

class ContasCorrentes : public ::testing::Test {
protected:
    // Fetches the container that the builder already added rather than adding another, so the
    // tests start from exactly one ContasCorrentes element.
    void SetUp() override
    {
        MontaContasCorrentes(documento);
        contas = documento.GetDocBinding<cc::TXMLCCDetalheMovimentoMensal_t>("DetalheMovimentoMensal")
                     ->GetContasCorrentes()
                     ->Item(0);
    }
    // Declared before contas, so contas, which points into this document, is destroyed first.
    TXMLDocument documento;
    cc::IXMLCCListaContasCorrentes_t contas;
};

// Looks at the raw text as well as the parsed tree, because only the raw text tells the
// self-closed form from an opening and closing pair.
TEST_F(ContasCorrentes, WithoutItemsHoldsTheDescritorAndOneEmptyContainer)
{
    contas->GetEmissaoEmpenho();  // a list got but never added to writes nothing
    const std::string texto = documento.Texto();
    EXPECT_NE(texto.find("  <ContasCorrentes/>\n"), std::string::npos) << texto;
    const LeituraXml leitura(texto);
    EXPECT_EQ(LeituraXml::nomesDosFilhos(leitura.raiz()), (std::vector<std::string>{"Descritor", "ContasCorrentes"}));
    // Looked up by its local name, although the builder sets it with the xsi prefix.
    EXPECT_EQ(LeituraXml::atributo(leitura.raiz(), "schemaLocation"),
              std::string(NsDadosContabeis) + " ../dadoscontabeis/AUDESP_CONTASCORRENTES_2024_A.XSD");
}

// The calls below follow the expected element order, and asking for a child such as Credor is what
// places it. Credor stands between Entidade and ContaContabil because GetCredor is called between
// those two setters.
TEST_F(ContasCorrentes, ACreditorItemFilledInTableOrderIsWrittenInTableOrder)
{
    auto item = contas->GetCredorFornecedor()->Add();
    // Zero is a value like others and must be written as "0", not left out as if it were unset.
    item->SetEntidade(0);
    auto cnpj = item->GetCredor()->GetCNPJ();
    cnpj->SetTipo("02");
    cnpj->SetNumero("12345678000190");
    item->SetContaContabil("218810199");
    auto movimento = item->GetMovimentoContabil();
    // Amounts can be given as ready text or as a Decimal. The Decimal form is written with two
    // places, so 1500.5 becomes "1500.50".
    movimento->SetSaldoInicial("0.00");
    movimento->SetNatInicial("C");
    movimento->SetMovimentoCredito(Decimal::parse("1500.5"));
    movimento->SetMovimentoDebito("0.00");
    movimento->SetSaldoFinal(Decimal::parse("1500.5"));
    movimento->SetNatFinal("C");

    const LeituraXml leitura(documento.Texto());
    const xmlNode* lido = leitura.caminho("ContasCorrentes/CredorFornecedor");
    ASSERT_NE(lido, nullptr);
    EXPECT_EQ(LeituraXml::nomesDosFilhos(lido),
              (std::vector<std::string>{"Entidade", "Credor", "ContaContabil", "MovimentoContabil"}));
    EXPECT_EQ(leitura.texto("ContasCorrentes/CredorFornecedor/Entidade"), "0");
    // Tipo was set on this CNPJ too, but it is an attribute, so Numero is the only child element.
    EXPECT_EQ(LeituraXml::nomesDosFilhos(leitura.caminho("ContasCorrentes/CredorFornecedor/Credor/gen:CNPJ")),
              (std::vector<std::string>{"gen:Numero"}));
    EXPECT_EQ(LeituraXml::nomesDosFilhos(leitura.caminho("ContasCorrentes/CredorFornecedor/MovimentoContabil")),
              (std::vector<std::string>{"SaldoInicial", "NatInicial", "MovimentoCredito", "MovimentoDebito",
                                        "SaldoFinal", "NatFinal"}));
    EXPECT_EQ(leitura.texto("ContasCorrentes/CredorFornecedor/MovimentoContabil/MovimentoCredito"), "1500.50");
}

// Elements stay in the order in which the code first reaches them. Whoever fills an item is
// responsible for the order the schema wants, since nothing rearranges it later.
TEST_F(ContasCorrentes, TheBindingDoesNotRestoreTableOrder)
{
    auto empenho = contas->GetEmissaoEmpenho()->Add();
    empenho->GetEntidadeOrcamentaria()->SetOrgao(1);
    empenho->SetDataEmissao("2024-03-01");
    empenho->GetCredor()->GetCPF()->SetNumero("12345678909");
    // Calling the getter of a single child is enough to create it, and the last assertion finds
    // the element present and empty. A list getter differs: it writes nothing until Add is called.
    empenho->GetMovimentoContabil();

    const LeituraXml leitura(documento.Texto());
    EXPECT_EQ(LeituraXml::nomesDosFilhos(leitura.caminho("ContasCorrentes/EmissaoEmpenho")),
              (std::vector<std::string>{"EntidadeOrcamentaria", "DataEmissao", "Credor", "MovimentoContabil"}));
    EXPECT_TRUE(LeituraXml::filhos(leitura.caminho("ContasCorrentes/EmissaoEmpenho/MovimentoContabil")).empty());
}

// ---- trial-balance document ----------------------------------------------------------------------

TEST(Balancete, MovementsFollowTheDescritorEachWithItsAccountBeforeItsBalances)
{
    TXMLDocument documento;
    MontaBalancete(documento);
    auto raiz = documento.GetDocBinding<cb::TXMLBalanceteContabilGeral_t>("BalanceteContabilGeral");
    // Reading past the end of a list throws and does not create the item. The count of four root
    // children below confirms that nothing was left behind by this call.
    EXPECT_THROW(raiz->GetMovimentoMensal()->Item(0), ErroXml);
    // Three different accounts, so that reading Item(1) afterwards proves the index picks the
    // second one and starts from zero.
    for (const char* conta : {"111110100", "111110200", "211110100"}) {
        auto movimento = raiz->GetMovimentoMensal()->Add();
        // The driver adds the two children by name; their registrations bind them to their classes.
        auto codigo = movimento->AddChild("CodigoContabil").get()->As<cb::TXMLCodigoContabil_t>();
        codigo->SetContaContabil(conta);
        codigo->SetEntidadeCtb(0);
        // Has to come after CodigoContabil is added, because AddChild appends and the test expects
        // the account before its balances.
        auto saldos = movimento->AddChild("MovimentoContabil").get()->As<cb::TXMLMovimentoContabil_t>();
        // NatFinal is set before SaldoFinal and is expected in that order in the text, one more
        // place where call order decides element order.
        saldos->SetNatFinal("D");
        saldos->SetSaldoFinal(Decimal(10));
        EXPECT_EQ(movimento->GetCodigoContabil(), codigo) << "the getter finds the child added by name";
    }
    EXPECT_EQ(raiz->GetMovimentoMensal()->Item(1)->GetCodigoContabil()->GetContaContabil(), "111110200");

    const LeituraXml leitura(documento.Texto());
    const auto filhos = LeituraXml::filhos(leitura.raiz());
    // One Descritor and three movements. Fatal because the lines below index into the list; the
    // loop then starts at 1 to pass over the Descritor.
    ASSERT_EQ(filhos.size(), 4u);
    EXPECT_EQ(LeituraXml::nome(filhos[0]), "Descritor");
    for (std::size_t i = 1; i < filhos.size(); ++i) {
        EXPECT_EQ(LeituraXml::nome(filhos[i]), "MovimentoMensal");
        EXPECT_EQ(LeituraXml::nomesDosFilhos(filhos[i]),
                  (std::vector<std::string>{"CodigoContabil", "MovimentoContabil"}));
        EXPECT_EQ(LeituraXml::texto(LeituraXml::filho(LeituraXml::filho(filhos[i], "CodigoContabil"), "EntidadeCtb")),
                  "0");
        EXPECT_EQ(LeituraXml::nomesDosFilhos(LeituraXml::filho(filhos[i], "MovimentoContabil")),
                  (std::vector<std::string>{"NatFinal", "SaldoFinal"}));
    }
}

// ---- registrations document -----------------------------------------------------------------------

class Cadastros : public ::testing::Test {
protected:
    // Keeps the ListaCadastros element at hand. The lists of the different kinds are all taken
    // from this one parent, so their items are written as siblings.
    void SetUp() override
    {
        MontaCadastros(documento);
        lista = documento.GetDocBinding<cad::TXMLCadastrosContabeis_t>("CadastrosContabeis")->GetListaCadastros();
    }
    TXMLDocument documento;
    cad::IXMLListaCadastros_t lista;
};

// A list is a view of the children with one tag, not a block of its own in the text. Adding h1,
// then code 110, then h2 leaves the code between the two histories instead of grouping them.
TEST_F(Cadastros, KindsStandInTheOrderAddedAndKindsWithoutItemsLeaveNothing)
{
    lista->GetHistoricoEmpenho()->Add()->SetHistorico("h1");
    lista->GetCodigoAplicacao()->Add()->SetCodigoAplicacaoFixo("110");
    lista->GetHistoricoEmpenho()->Add()->SetHistorico("h2");
    // Asked for and left empty, to show that fetching a list leaves no element behind.
    lista->GetTermosAditivosContrato();
    const LeituraXml leitura(documento.Texto());
    EXPECT_EQ(LeituraXml::nomesDosFilhos(leitura.caminho("ListaCadastros")),
              (std::vector<std::string>{"HistoricoEmpenho", "CodigoAplicacao", "HistoricoEmpenho"}));
}

// InscricaoGenerica and ContaCorrente each hold a child with their own tag name. Count must look
// only at direct children: a search through all descendants would find two InscricaoGenerica and
// four ContaCorrente elements where one and two are expected.
TEST_F(Cadastros, AnItemHoldingAChildOfItsOwnTagIsCountedOnce)
{
    auto inscricao = lista->GetInscricaoGenerica()->Add();
    inscricao->GetInscricaoGenerica()->SetTipo("01");
    inscricao->GetInscricaoGenerica()->SetNumero("999");
    inscricao->SetNome("Fulano");
    auto credor = lista->GetCredorFornecedorDevedor()->Add();
    // GetContaCorrente means two things here: on the creditor it is the list of accounts, and on
    // one of its items it is the text of the inner element.
    auto conta = credor->GetContaCorrente()->Add();
    conta->SetBanco("001");
    conta->SetContaCorrente("12345");
    credor->GetContaCorrente()->Add()->SetContaCorrente("678");

    EXPECT_EQ(lista->GetInscricaoGenerica()->Count(), 1);
    EXPECT_EQ(credor->GetContaCorrente()->Count(), 2);
    EXPECT_EQ(credor->GetContaCorrente()->Item(0)->GetContaCorrente(), "12345");
    const LeituraXml leitura(documento.Texto());
    EXPECT_EQ(leitura.texto("ListaCadastros/InscricaoGenerica/InscricaoGenerica/gen:Numero"), "999");
    EXPECT_EQ(LeituraXml::atributo(leitura.caminho("ListaCadastros/InscricaoGenerica/InscricaoGenerica"), "Tipo"),
              "01");
    // The path leads to the first of the two accounts. The second has no Banco, so the expected
    // pair of children could not come from it.
    EXPECT_EQ(LeituraXml::nomesDosFilhos(leitura.caminho("ListaCadastros/CredorFornecedorDevedor/ContaCorrente")),
              (std::vector<std::string>{"Banco", "ContaCorrente"}));
}

// Contrasts two kinds of Tipo: on Legislacao an integer, on CNPJ a text whose leading zero in "02"
// must survive. The law number "1.234" is text as well, so its dot is kept.
TEST_F(Cadastros, TheLawTypeIsAnIntegerAttributeAndIdentifierTypesKeepTheirText)
{
    auto convenio = lista->GetConvenioInicial()->Add();
    convenio->GetNumero()->SetNumero("12");
    convenio->GetNumero()->SetAno(2024);
    convenio->GetIdentificacaoFavorecido()->GetCNPJ()->SetTipo("02");
    auto legislacao = convenio->GetLegislacao();
    legislacao->SetTipo(7);
    legislacao->SetNumero("1.234");
    EXPECT_EQ(legislacao->GetTipo(), 7);
    // As checks the class the node is bound to and throws on a mismatch, rather than handing back
    // a binding of the wrong type.
    EXPECT_THROW(convenio->GetIdentificacaoFavorecido()->GetCPF()->As<cad::TXMLLegislacao_t_aux>(), ErroXml);

    const LeituraXml leitura(documento.Texto());
    const xmlNode* lei = leitura.caminho("ListaCadastros/ConvenioInicial/Legislacao");
    ASSERT_NE(lei, nullptr);
    EXPECT_EQ(LeituraXml::atributo(lei, "Tipo"), "7");
    // Both parents have a number, yet the prefix depends on the class of the parent: aux under
    // Legislacao, gen under Numero.
    EXPECT_EQ(leitura.texto("ListaCadastros/ConvenioInicial/Legislacao/aux:Numero"), "1.234");
    EXPECT_EQ(leitura.texto("ListaCadastros/ConvenioInicial/Numero/gen:Ano"), "2024");
    EXPECT_EQ(LeituraXml::atributo(leitura.caminho("ListaCadastros/ConvenioInicial/IdentificacaoFavorecido/gen:CNPJ"),
                                   "Tipo"),
              "02");
}

// An absent attribute is a conversion error, not zero, so calling code must set Tipo before
// reading it back.
TEST_F(Cadastros, AnIntegerAttributeThatWasNeverSetFailsToRead)
{
    auto legislacao = lista->GetConvenioInicial()->Add()->GetLegislacao();
    EXPECT_THROW(legislacao->GetTipo(), ErroConversao);
}

// ---- bank-conciliation document --------------------------------------------------------------------

TEST(Conciliacoes, AnAccountHoldsOnlyTheElementsItsBuilderReached)
{
    TXMLDocument documento;
    MontaConciliacoes(documento);
    auto raiz = documento.GetDocBinding<con::TXMLConciliacoesBancarias_t>("ConciliacoesBancarias");
    auto conciliacao = raiz->GetConciliacao()->Add();
    // The element itself has no prefix, but its three children are written in the gen namespace,
    // as the assertions below show.
    auto domicilio = conciliacao->GetDomicilioBancario();
    domicilio->SetBanco("001");
    domicilio->SetAgencia("1234");
    domicilio->SetContaCorrente("99999");
    conciliacao->SetSaldoBanco(Decimal::parse("100"));
    conciliacao->SetSaldoContabil(Decimal::parse("90.1"));
    // Only this list of pending values receives an item. The comparison of the children of
    // Conciliacao then proves that no other list or element appears unasked.
    auto pendente = conciliacao->GetValoresDebBancoNaoContab()->Add();
    pendente->SetHistorico("Tarifa");
    // Dates are parsed as day, month, year and written as year, month, day: 31/03/2024 becomes
    // 2024-03-31.
    pendente->SetData(Date::parse("31/03/2024"));
    pendente->SetValor(Decimal::parse("9.9"));

    const LeituraXml leitura(documento.Texto());
    EXPECT_EQ(LeituraXml::nomesDosFilhos(leitura.raiz()), (std::vector<std::string>{"Descritor", "Conciliacao"}));
    EXPECT_EQ(LeituraXml::nomesDosFilhos(leitura.caminho("Conciliacao/DomicilioBancario")),
              (std::vector<std::string>{"gen:Banco", "gen:Agencia", "gen:ContaCorrente"}));
    EXPECT_EQ(
        LeituraXml::nomesDosFilhos(leitura.caminho("Conciliacao")),
        (std::vector<std::string>{"DomicilioBancario", "SaldoBanco", "SaldoContabil", "ValoresDebBancoNaoContab"}));
    EXPECT_EQ(leitura.texto("Conciliacao/SaldoContabil"), "90.10");
    EXPECT_EQ(leitura.texto("Conciliacao/ValoresDebBancoNaoContab/Data"), "2024-03-31");
    EXPECT_EQ(leitura.texto("Conciliacao/ValoresDebBancoNaoContab/Valor"), "9.90");
}

// ---- through the document writer -------------------------------------------------------------------

// Each test writes into a folder of its own, removed with everything in it.
class ArquivoGravado : public ::testing::Test {
protected:
    // The written file read back by libxml2 with the encoding its declaration names.
    static XmlDocPtr Le(const std::filesystem::path& arquivo)
    {
        // Gives a null pointer when the file cannot be read or parsed, so callers assert on it
        // before using the tree. NONET keeps libxml2 from fetching anything over the network.
        // Passing c_str() directly needs a platform whose paths use char.
        return XmlDocPtr(xmlReadFile(arquivo.c_str(), nullptr, XML_PARSE_NONET));
    }
    ::PastaTemporaria temporaria;
    // Initialised from temporaria, so it must stay declared after it: members are initialised in
    // declaration order.
    const std::filesystem::path& pasta = temporaria.caminho();
};

// nome serves as both test suffix and file name, so it must be valid for both. tipo is the suffix
// handed to the writer, and raizGravada is the root tag expected once that suffix has been
// applied.
struct CasoGravacao {
    const char* nome;
    std::function<void(TXMLDocument&)> monta;
    const char* tipo;
    const char* raizGravada;
    friend void PrintTo(const CasoGravacao& caso, std::ostream* saida) { *saida << caso.nome; }
};

// ArquivoGravado already derives from testing::Test, so only the parameter interface is added.
// Using TestWithParam here would bring in a second Test base.
class Gravacao : public ArquivoGravado, public ::testing::WithParamInterface<CasoGravacao> {};

// Takes the whole path: builder, tree, lines, file, then libxml2 reading the file back.
TEST_P(Gravacao, TheWrittenFileParsesBackWithItsTreeAndTexts)
{
    TXMLDocument documento;
    documento.SetEncoding("ISO-8859-1");
    GetParam().monta(documento);
    const auto arquivo = pasta / (std::string(GetParam().nome) + ".XML");
    SalvaXmlAudesp(documento.Linhas(), arquivo, GetParam().tipo, AutoriaXml{});

    const auto lido = Le(arquivo);
    ASSERT_TRUE(lido) << "the written file does not parse";
    // The node belongs to the document held by lido and is valid only while lido lives.
    const xmlNode* raiz = xmlDocGetRootElement(lido.get());
    EXPECT_EQ(LeituraXml::nome(raiz), GetParam().raizGravada);
    const xmlNode* descritor = LeituraXml::filhos(raiz).front();
    // Descritor keeps its plain name even in the cases where the root gains a suffix.
    EXPECT_EQ(LeituraXml::nome(descritor), "Descritor");
    EXPECT_EQ(LeituraXml::texto(LeituraXml::filho(descritor, "gen:Entidade")), "12345");
    EXPECT_EQ(LeituraXml::namespaceDe(LeituraXml::filho(descritor, "gen:Entidade")), NsGenerico);
}

// The two ContasCorrentes cases share one builder, with month 3 in the tree. The root changes to
// DetalheMovimentoMensal_13 only in the second, so the renaming follows the tipo argument and not
// the month element.
INSTANTIATE_TEST_SUITE_P(
    Documentos, Gravacao,
    ::testing::Values(CasoGravacao{"ContasCorrentes", MontaContasCorrentes, "", "DetalheMovimentoMensal"},
                      CasoGravacao{"ContasCorrentes13", MontaContasCorrentes, "_13", "DetalheMovimentoMensal_13"},
                      CasoGravacao{"Balancete14", MontaBalancete, "_14", "BalanceteContabilGeral_14"},
                      CasoGravacao{"Cadastros", MontaCadastros, "", "CadastrosContabeis"},
                      CasoGravacao{"Conciliacoes", MontaConciliacoes, "", "ConciliacoesBancarias"}),
    [](const auto& info) { return std::string(info.param.nome); });

// Uses the writer that takes the whole text instead of lines. libxml2 decodes the file by its
// ISO-8859-1 declaration, so if UTF-8 bytes were saved unchanged under it, each accent would read
// back as two characters and the comparison would fail.
TEST_F(ArquivoGravado, AccentsOfTheConciliationTypeSurviveTheWriter)
{
    TXMLDocument documento;
    documento.SetEncoding("ISO-8859-1");
    MontaConciliacoes(documento);
    const auto arquivo = pasta / "CONCILIACAO.XML";
    SalvaXmlAudespTexto(documento.Texto(), arquivo, "", AutoriaXml{});
    const auto lido = Le(arquivo);
    ASSERT_TRUE(lido);
    const xmlNode* raiz = xmlDocGetRootElement(lido.get());
    EXPECT_EQ(LeituraXml::namespaceDe(raiz), "http://www.tce.sp.gov.br/audesp/xml/conciliacoes");
    EXPECT_EQ(LeituraXml::texto(LeituraXml::filho(LeituraXml::filhos(raiz).front(), "gen:TipoDocumento")),
              "Conciliações Bancárias Mensais");
}

TEST_F(ArquivoGravado, TheClosingMonthWriterRenamesTheEmptyContainerAndTheItems)
{
    TXMLDocument documento;
    documento.SetEncoding("ISO-8859-1");
    MontaContasCorrentes(documento);
    auto raiz = documento.GetDocBinding<cc::TXMLCCDetalheMovimentoMensal_t>("DetalheMovimentoMensal");
    // The builder already added one empty container, so this makes a second one with an item in
    // it. The document then offers the writer both a self-closed container and a filled one.
    raiz->GetContasCorrentes()->Add()->GetDisponibilidadeFinanceira()->Add()->SetEntidade(1);
    const auto arquivo = pasta / "CONTAS_14.XML";
    SalvaXmlAudesp(documento.Linhas(), arquivo, "_14", AutoriaXml{});

    const auto lido = Le(arquivo);
    ASSERT_TRUE(lido);
    const xmlNode* lidoRaiz = xmlDocGetRootElement(lido.get());
    // Both containers gain the suffix while Descritor does not. The filled container is at index
    // 2, after Descritor and the empty one, and the item inside it is renamed too.
    EXPECT_EQ(LeituraXml::nomesDosFilhos(lidoRaiz),
              (std::vector<std::string>{"Descritor", "ContasCorrentes_14", "ContasCorrentes_14"}));
    EXPECT_EQ(LeituraXml::nomesDosFilhos(LeituraXml::filhos(lidoRaiz)[2]),
              (std::vector<std::string>{"DisponibilidadeFinanceira_14"}));
}

}  // namespace
}  // namespace audesp
