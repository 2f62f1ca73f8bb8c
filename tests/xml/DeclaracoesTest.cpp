// The run-time description of the binding tables and the generic access by row: every element of the
// four monthly models filled by its row and read back through the typed accessors, the kind's
// formatting of a written value, the rows' names, prefixes and namespaces, and lists of simple values.

#include "common/ErroConversao.h"
#include "support/LeituraXml.h"
#include "support/PreenchimentoXml.h"
#include "xml/tribunal/AUDESP_CADASTROSCONTABEIS_2014_A.h"
#include "xml/tribunal/AUDESP_CONCILIACOESBANCARIASMENSAIS_2013_A.h"
#include "xml/tribunal/AUDESP_CONTASCORRENTES_2021_A.h"
#include "xml/tribunal/UContasContabeis.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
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
using namespace teste::preenchimento;

// ---- every element of each model, by its row, read back by the typed accessors -------------------

class Modelo : public ::testing::TestWithParam<CasoUnidade> {};

// Generic writing and typed reading have to meet on the same elements. The unit makes the root and
// declares its namespaces, the rows fill the tree, and the case's own confere reads every value
// back. The count at the end matters because a typed accessor can create an element it doesn't
// find: a wrong name would leave an extra one behind.
TEST_P(Modelo, EveryElementFilledByItsRowReadsBackThroughTheTypedAccessors)
{
    TXMLDocument documento;
    auto raiz = documento.GetDocBinding(*GetParam().unidade);
    GetParam().unidade->DeclaraNamespaces(*raiz);
    PreenchePelasLinhas(*raiz);
    GetParam().confere(documento);
    // The typed accessors found the elements the rows made and added none.
    EXPECT_EQ(ContaElementos(LeituraXml(documento.Texto()).raiz()),
              ElementosPreenchidos(*GetParam().unidade->tipoDaRaiz));
}

// One run per monthly unit; each case brings the unit's tables and the function that knows its
// typed accessors.
INSTANTIATE_TEST_SUITE_P(Documentos, Modelo, ::testing::ValuesIn(UnidadesMensais()),
                         [](const auto& info) { return std::string(info.param.nome); });

// The document follows the order of writing and not that of the table, where Entidade comes before
// ContaContabil. Rows that are not touched, such as FonteRecursos, leave no element.
TEST(Modelo, ElementsFilledByRowStandInTheOrderOfFirstAccess)
{
    TXMLDocument documento;
    auto raiz = documento.GetDocBinding<cc::TXMLCCDetalheMovimentoMensal_t>("DetalheMovimentoMensal");
    auto item = raiz->GetContasCorrentes()->Add()->GetDisponibilidadeFinanceira()->Add();
    const XmlTipo& tipo = item->Tipo();
    item->GravaCampo(tipo.IndiceDoCampo("ContaContabil"), std::string_view("111110100"));
    item->GravaCampo(tipo.IndiceDoCampo("Entidade"), std::int64_t{7});
    // A second write to the same row replaces the text in place: no second element, and its
    // position before Entidade stays.
    item->GravaCampo(tipo.IndiceDoCampo("ContaContabil"), std::string_view("222"));  // the same element again
    // A complex row holds no value of its own; its child is fetched, and made if need be, and the
    // value goes into a row of the child's type.
    item->FilhoDoCampo(tipo.IndiceDoCampo("MovimentoContabil"))
        ->GravaCampo(cc::TXMLMovimentoContabil_t::tipo.IndiceDoCampo("SaldoFinal"), Decimal::parse("3.5"));

    const LeituraXml leitura(documento.Texto());
    const xmlNode* lido = leitura.caminho("ContasCorrentes/DisponibilidadeFinanceira");
    ASSERT_NE(lido, nullptr);
    EXPECT_EQ(LeituraXml::nomesDosFilhos(lido),
              (std::vector<std::string>{"ContaContabil", "Entidade", "MovimentoContabil"}));
    EXPECT_EQ(item->GetContaContabil(), "222");
    // The amount was given as 3.5 and reads back with the two decimals of its kind.
    EXPECT_EQ(item->GetMovimentoContabil()->GetSaldoFinal(), "3.50");
}

// ---- the rows ------------------------------------------------------------------------------------

std::vector<std::string> NomesDasLinhas(const XmlTipo& tipo)
{
    std::vector<std::string> nomes;
    for (const XmlCampo& campo : tipo.campos) nomes.emplace_back(campo.nome);
    return nomes;
}

// The position of a row in the table is its index in the generic access, so a change of order in a
// table shows up here.
TEST(Linhas, DescribeEachElementInTableOrderWithItsKindClassAndOccurrence)
{
    const XmlTipo& item = cc::TXMLCC_DisponibilidadeFinanceira_t::tipo;
    EXPECT_EQ(item.nome, "TXMLCC_DisponibilidadeFinanceira_t");
    EXPECT_EQ(NomesDasLinhas(item), (std::vector<std::string>{"Entidade", "FonteRecursos", "CodigoAplicacao",
                                                              "ContaContabil", "MovimentoContabil"}));
    EXPECT_EQ(item.campos[0].especie, XmlEspecie::Inteiro);
    EXPECT_EQ(item.campos[1].especie, XmlEspecie::Texto);
    EXPECT_EQ(item.campos[4].especie, XmlEspecie::Complexo);
    // Compares addresses: the row points at the very table of the child class, not at an equal
    // copy, and the type likewise points at its unit.
    EXPECT_EQ(item.campos[4].tipo, &cc::TXMLMovimentoContabil_t::tipo);
    EXPECT_EQ(item.unidade, &cc::unidade);

    // Indexes start at 0 and type 13 is skipped, so types 1 to 12 take indexes 0 to 11 and type 14
    // lands on 12.
    const XmlCampo& lista = cc::TXMLCCListaContasCorrentes_t::tipo.campos[12];
    EXPECT_EQ(lista.tag, "VencimentoEmpenho");  // type 14: there is no type 13
    EXPECT_TRUE(lista.repetido());
    EXPECT_EQ(lista.tipo, &cc::TXMLCC_VencimentoEmpenho_t::tipo);
    EXPECT_EQ(cc::TXMLCCListaContasCorrentes_t::tipo.campos.size(), 35u);

    const XmlCampo& tipoDaLei = cad::TXMLLegislacao_t_aux::tipo.campos[0];
    EXPECT_TRUE(tipoDaLei.atributo());
    EXPECT_EQ(tipoDaLei.especie, XmlEspecie::AtributoInteiro);
    // The two units have a class of the same name, but the first row is an integer in one and a
    // text in the other; the unit's namespace decides which table is meant.
    EXPECT_EQ(cad::TXMLDescritor_t_gen::tipo.campos[0].especie, XmlEspecie::Inteiro);  // the registrations' year
    EXPECT_EQ(con::TXMLDescritor_t_gen::tipo.campos[0].especie, XmlEspecie::Texto);
}

// Base rows keep their indexes in the derived class and the new row, MesExercicio, is appended.
// Code that uses an index of the base can thus work on a derived node.
TEST(Linhas, ADerivedClassHasTheRowsOfItsBaseFirst)
{
    EXPECT_EQ(NomesDasLinhas(cc::TXMLCCDescritorContabil_t_gen::tipo),
              (std::vector<std::string>{"AnoExercicio", "TipoDocumento", "Entidade", "Municipio", "DataCriacaoXML",
                                        "MesExercicio"}));
    EXPECT_EQ(NomesDasLinhas(cb::TXMLDescritorContabil_t::tipo),
              NomesDasLinhas(cc::TXMLCCDescritorContabil_t_gen::tipo));
    EXPECT_EQ(NomesDasLinhas(cad::TXMLDescritor_t_gen::tipo).size(), 5u);
}

// One row to look up and what its tag should yield. The pointer refers to a static table, so
// copying a case is cheap and leaves nothing to free.
struct CasoPrefixo {
    const char* nome;
    const XmlTipo* tipo;
    const char* linha;
    const char* prefixo;
    const char* namespaceURI;
    // GoogleTest finds this by argument-dependent lookup and shows the case's name in a failure in
    // place of its raw bytes.
    friend void PrintTo(const CasoPrefixo& caso, std::ostream* saida) { *saida << caso.nome; }
};

class PrefixoDaLinha : public ::testing::TestWithParam<CasoPrefixo> {};

TEST_P(PrefixoDaLinha, IsTheTagsAndItsNamespaceTheUnits)
{
    const XmlTipo& tipo = *GetParam().tipo;
    // An unknown row name makes IndiceDoCampo throw, so a misspelt case fails with an error and
    // doesn't index outside the table. The cast turns its int into the vector's index type.
    const XmlCampo& campo = tipo.campos[static_cast<std::size_t>(tipo.IndiceDoCampo(GetParam().linha))];
    // Both are empty for a tag without prefix; the element then takes the namespace of its parent.
    EXPECT_EQ(campo.prefixo(), GetParam().prefixo);
    EXPECT_EQ(tipo.NamespaceDoCampo(campo), GetParam().namespaceURI);
}

// The same class name occurs in several units with different tags: Numero of TXMLCNPJ_t_gen has a
// prefix in the registrations and none in the current accounts, and Banco differs likewise between
// registrations and conciliations. PelaTag looks a row up by its full tag, prefix included. An
// attribute without prefix has no namespace.
INSTANTIATE_TEST_SUITE_P(
    Linhas, PrefixoDaLinha,
    ::testing::Values(CasoPrefixo{"Generico", &cc::TXMLCCDescritor_t_gen::tipo, "Entidade", "gen",
                                  "http://www.tce.sp.gov.br/audesp/xml/generico"},
                      CasoPrefixo{"Auxiliar", &cad::TXMLLegislacao_t_aux::tipo, "Numero", "aux",
                                  "http://www.tce.sp.gov.br/audesp/xml/auxiliar"},
                      CasoPrefixo{"SemPrefixoTomaODoPai", &cc::TXMLCNPJ_t_gen::tipo, "Numero", "", ""},
                      CasoPrefixo{"PelaTag", &cad::TXMLCNPJ_t_gen::tipo, "gen:Numero", "gen",
                                  "http://www.tce.sp.gov.br/audesp/xml/generico"},
                      CasoPrefixo{"Atributo", &cad::TXMLCNPJ_t_gen::tipo, "Tipo", "", ""},
                      CasoPrefixo{"ContaDosCadastrosSemPrefixo", &cad::TXMLContaCorrenteBancaria_t_gen::tipo, "Banco",
                                  "", ""},
                      CasoPrefixo{"ContaDasConciliacoesComPrefixo", &con::TXMLContaCorrenteBancaria_t_gen::tipo,
                                  "Banco", "gen", "http://www.tce.sp.gov.br/audesp/xml/generico"}),
    [](const auto& info) { return std::string(info.param.nome); });

// What a unit should put on its root element. The order of the declarations is part of the
// expectation.
struct CasoNamespaces {
    const char* nome;
    const XmlUnidade* unidade;
    const char* raiz;
    std::vector<std::string> declaracoes;  // "prefix=URI" in order, "=URI" for the default namespace
    friend void PrintTo(const CasoNamespaces& caso, std::ostream* saida) { *saida << caso.nome; }
};

class NamespacesDaUnidade : public ::testing::TestWithParam<CasoNamespaces> {};

TEST_P(NamespacesDaUnidade, AreDeclaredOnTheRootInOrder)
{
    TXMLDocument documento;
    auto raiz = documento.GetDocBinding(*GetParam().unidade);
    EXPECT_EQ(raiz->NodeName(), GetParam().raiz);
    GetParam().unidade->DeclaraNamespaces(*raiz);
    std::vector<std::string> declaracoes;
    // libxml2 keeps the declarations of an element as a linked list, and the default namespace has
    // a null prefix. It is turned into an empty string here, as building a std::string from a null
    // pointer is undefined.
    for (const xmlNs* ns = raiz->NoLibXml()->nsDef; ns != nullptr; ns = ns->next)
        declaracoes.push_back(std::string(ns->prefix ? reinterpret_cast<const char*>(ns->prefix) : "") + "=" +
                              reinterpret_cast<const char*>(ns->href));
    EXPECT_EQ(declaracoes, GetParam().declaracoes);
}

// Stands above its use: objects of one source file are initialised in the order of their
// definition.
const std::string Tce = "http://www.tce.sp.gov.br/audesp/xml/";

// The URIs are compared character by character. The default one of the conciliations ends in a
// space and the one of prefix cb does not, which makes them two different namespaces. The prefix
// cadc also leads to different URIs in the first two units.
INSTANTIATE_TEST_SUITE_P(
    Unidades, NamespacesDaUnidade,
    ::testing::Values(CasoNamespaces{"ContasCorrentes",
                                     &cc::unidade,
                                     "DetalheMovimentoMensal",
                                     {"=" + Tce + "dadoscontabeis", "aux=" + Tce + "auxiliar",
                                      "cadc=" + Tce + "cadastroscontabeis", "gen=" + Tce + "generico"}},
                      CasoNamespaces{"Balancete",
                                     &cb::unidade,
                                     "BalanceteContabilGeral",
                                     {"=" + Tce + "dadoscontabeis", "aux=" + Tce + "auxiliar",
                                      "cadc=" + Tce + "cadcontabeis", "gen=" + Tce + "generico"}},
                      CasoNamespaces{
                          "Cadastros",
                          &cad::unidade,
                          "CadastrosContabeis",
                          {"=" + Tce + "cadastroscontabeis", "aux=" + Tce + "auxiliar", "gen=" + Tce + "generico"}},
                      CasoNamespaces{"Conciliacoes",
                                     &con::unidade,
                                     "ConciliacoesBancarias",
                                     {"=" + Tce + "conciliacoes ", "cb=" + Tce + "conciliacoes",
                                      "gen=" + Tce + "generico", "xs=http://www.w3.org/2001/XMLSchema"}}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(NamespacesDaUnidade, TakeTheCourtsBaseAsAParameter)
{
    EXPECT_EQ(cad::unidade.NamespaceDoPrefixo("gen", "http://teste/xml/"), "http://teste/xml/generico");
    EXPECT_EQ(con::unidade.NamespaceDoPrefixo("xs", "http://teste/xml/"), "http://www.w3.org/2001/XMLSchema");
    EXPECT_EQ(cad::unidade.NamespaceDoPrefixo("cadc"), "");
}

// ---- the kind's formatting of a value written by its row ----------------------------------------

struct CasoFormato {
    const char* nome;
    // The name also picks the node in the test below, so it should occur in just one of these
    // types.
    const char*
        linha;  // a row of TXMLConciliacao_t / TXMLEventoAjuste_t / TXMLDescritorContabil_t_gen / TXMLLegislacao_t_aux
    // The C++ type held here matters as much as the value: the same row accepts some types and
    // refuses others.
    XmlValor valor;
    // An empty string is an expected result, that of a null value, so failure needs the separate
    // state of an empty optional.
    std::optional<std::string> escrito;  // none: ErroConversao
    friend void PrintTo(const CasoFormato& caso, std::ostream* saida) { *saida << caso.nome; }
};

class Formato : public ::testing::TestWithParam<CasoFormato> {};

// One node per kind: an amount and a date (conciliation item), an integer (header), a text and an
// integer attribute (the registrations' law).
TEST_P(Formato, OfAValueWrittenByRowIsTheKindsOrAConversionError)
{
    TXMLDocument documento;
    auto raiz = documento.GetDocBinding<con::TXMLConciliacoesBancarias_t>("ConciliacoesBancarias");
    // The law belongs to another unit and therefore needs a document and a root of its own.
    TXMLDocument cadastros;
    auto lei = cadastros.GetDocBinding<cad::TXMLCadastrosContabeis_t>("CadastrosContabeis")
                   ->GetListaCadastros()
                   ->GetConvenioInicial()
                   ->Add()
                   ->GetLegislacao();
    // The handles returned along these chains end with the statement, so the test relies on the
    // documents, which live to its end, to keep the nodes behind the raw pointers.
    const std::vector<TXMLNode*> nos = {raiz->GetConciliacao()->Add()->GetValoresCredBancoNaoContab()->Add().get(),
                                        raiz->GetDescritor().get(), lei.get()};
    TXMLNode* no = nullptr;
    // Looks for the node whose table has the row. The loop does not stop at the first hit, so with
    // a name found in two nodes the later one would be used.
    for (TXMLNode* candidato : nos) {
        for (const XmlCampo& campo : candidato->Tipo().campos)
            if (campo.nome == GetParam().linha) no = candidato;
    }
    ASSERT_NE(no, nullptr);
    const int campo = no->Tipo().IndiceDoCampo(GetParam().linha);
    // For a refused value the exception is the whole expectation, and there is nothing to read
    // back.
    if (!GetParam().escrito) {
        EXPECT_THROW(no->GravaCampo(campo, GetParam().valor), ErroConversao);
        return;
    }
    no->GravaCampo(campo, GetParam().valor);
    EXPECT_EQ(no->LeCampo(campo), *GetParam().escrito);
}

// Amounts round half away from zero, so 0.125 gives 0.13 and -0.005 gives -0.01. Integers are
// limited to 32 bits: 2147483648 is one above the largest. A decimal of 12.000 passes as an
// integer since its fraction is zero, whereas the text 1.0 is refused. A date has to exist in the
// calendar, so 31/02/2024 fails. Text is kept with its outer spaces, and a null writes an empty
// element.
INSTANTIATE_TEST_SUITE_P(
    Valores, Formato,
    ::testing::Values(CasoFormato{"QuantiaComDuasCasas", "Valor", Decimal::parse("1234.5"), "1234.50"},
                      CasoFormato{"QuantiaArredondadaMeioParaCima", "Valor", Decimal::parse("0.125"), "0.13"},
                      CasoFormato{"QuantiaNegativa", "Valor", Decimal::parse("-0.005"), "-0.01"},
                      CasoFormato{"QuantiaDeInteiro", "Valor", std::int64_t{7}, "7.00"},
                      CasoFormato{"QuantiaDeTextoComVirgula", "Valor", std::string_view("12,3"), "12.30"},
                      CasoFormato{"QuantiaDeTextoInvalido", "Valor", std::string_view("12,3a"), std::nullopt},
                      CasoFormato{"QuantiaDeData", "Valor", Date(2024, 3, 31), std::nullopt},
                      CasoFormato{"DataIso", "Data", Date(2024, 3, 31), "2024-03-31"},
                      CasoFormato{"DataDeTextoBrasileiro", "Data", std::string_view("05/03/2024"), "2024-03-05"},
                      CasoFormato{"DataDeTextoInvalido", "Data", std::string_view("31/02/2024"), std::nullopt},
                      CasoFormato{"DataDeInteiro", "Data", std::int64_t{20240331}, std::nullopt},
                      CasoFormato{"InteiroSemZerosNemSeparadores", "MesExercicio", std::string_view("007"), "7"},
                      CasoFormato{"InteiroNegativo", "MesExercicio", std::int64_t{-5}, "-5"},
                      CasoFormato{"InteiroDeQuantiaInteira", "MesExercicio", Decimal::parse("12.000"), "12"},
                      CasoFormato{"InteiroDeQuantiaFracionaria", "MesExercicio", Decimal::parse("12.5"), std::nullopt},
                      CasoFormato{"InteiroForaDe32Bits", "MesExercicio", std::int64_t{2147483648}, std::nullopt},
                      CasoFormato{"InteiroDeTextoInvalido", "MesExercicio", std::string_view("1.0"), std::nullopt},
                      CasoFormato{"TextoInalterado", "Historico", std::string_view(" Tarifa, 1,5 "), " Tarifa, 1,5 "},
                      CasoFormato{"TextoDeQuantiaSemZerosAMais", "Historico", Decimal::parse("10.50"), "10.5"},
                      CasoFormato{"TextoDeData", "Historico", Date(2024, 1, 2), "2024-01-02"},
                      CasoFormato{"NuloDeixaOElementoVazio", "Valor", std::monostate{}, ""},
                      CasoFormato{"AtributoInteiro", "Tipo", std::string_view("+12"), "12"},
                      CasoFormato{"AtributoInteiroInvalido", "Tipo", std::string_view("x"), std::nullopt}),
    [](const auto& info) { return std::string(info.param.nome); });

// The conversion has to come before the element is made; in the other order a refused value would
// leave an empty element in the document.
TEST(Formato, AValueThatFailsToConvertWritesNothing)
{
    TXMLDocument documento;
    auto evento = documento.GetDocBinding<con::TXMLConciliacoesBancarias_t>("ConciliacoesBancarias")
                      ->GetConciliacao()
                      ->Add()
                      ->GetValoresCredBancoNaoContab()
                      ->Add();
    EXPECT_THROW(evento->GravaCampo(evento->Tipo().IndiceDoCampo("Valor"), std::string_view("dez")), ErroConversao);
    // The item was just added and has had no other access, so any child here would come from the
    // failed write.
    EXPECT_TRUE(LeituraXml::filhos(evento->NoLibXml()).empty());
}

// ---- generic access that does not suit the row -----------------------------------------------------

TEST(AcessoGenerico, ARowOfAnotherKindOrUnknownFailsNamingIt)
{
    TXMLDocument documento;
    auto conciliacao =
        documento.GetDocBinding<con::TXMLConciliacoesBancarias_t>("ConciliacoesBancarias")->GetConciliacao()->Add();
    const XmlTipo& tipo = conciliacao->Tipo();
    // Runs a call and gives back the category and message of its ErroXml, or an empty optional if
    // nothing was thrown. Any other exception passes through and fails the test.
    const auto categoria = [](const std::function<void()>& chamada) {
        try {
            chamada();
        } catch (const ErroXml& erro) {
            return std::optional(std::make_pair(erro.categoria(), std::string(erro.what())));
        }
        // Spelt out in full because both returns of the lambda have to deduce the same type.
        return std::optional<std::pair<ErroXml::Categoria, std::string>>();
    };
    // One row of each shape: a single complex element, a simple value and a list of complex
    // elements. Each is then used through calls meant for another shape.
    const int domicilio = tipo.IndiceDoCampo("DomicilioBancario");
    const int saldo = tipo.IndiceDoCampo("SaldoBanco");
    const int pendentes = tipo.IndiceDoCampo("ValoresDebBancoNaoContab");

    // The message has to name both the missing row and the type searched, which is what a
    // maintainer needs to find a wrong name.
    auto erro = categoria([&] { tipo.IndiceDoCampo("SaldoDoBanco"); });
    ASSERT_TRUE(erro);
    EXPECT_EQ(erro->first, ErroXml::Categoria::CampoInexistente);
    EXPECT_NE(erro->second.find("SaldoDoBanco"), std::string::npos) << erro->second;
    EXPECT_NE(erro->second.find("TXMLConciliacao_t"), std::string::npos) << erro->second;

    erro = categoria([&] { conciliacao->GravaCampo(domicilio, std::string_view("001")); });
    ASSERT_TRUE(erro);
    EXPECT_EQ(erro->first, ErroXml::Categoria::CampoDeOutraEspecie);
    EXPECT_NE(erro->second.find("DomicilioBancario"), std::string::npos) << erro->second;
    // In turn: a list read as a value, a simple value asked for a child, a single element asked
    // for a list, a simple value asked for a new item, and a list of complex elements given a
    // simple value as its item.
    for (const auto& chamada : std::vector<std::function<void()>>{
             [&] { conciliacao->LeCampo(pendentes); }, [&] { conciliacao->FilhoDoCampo(saldo); },
             [&] { conciliacao->ListaDoCampo(domicilio); }, [&] { conciliacao->NovoItemDoCampo(saldo); },
             [&] { conciliacao->NovoItemDoCampo(pendentes, std::string_view("um valor")); }}) {
        erro = categoria(chamada);
        ASSERT_TRUE(erro);
        EXPECT_EQ(erro->first, ErroXml::Categoria::CampoDeOutraEspecie) << erro->second;
    }
    // The number of rows is the first index past the end; it is reported as a missing row and not
    // as one of another kind.
    erro = categoria([&] { conciliacao->LeCampo(static_cast<int>(tipo.campos.size())); });
    ASSERT_TRUE(erro);
    EXPECT_EQ(erro->first, ErroXml::Categoria::CampoInexistente);
    // All the calls above went to this one node, so a single look at its children covers every
    // refusal.
    EXPECT_TRUE(LeituraXml::filhos(conciliacao->NoLibXml()).empty()) << "a refused call adds nothing";
}

// The generic and the typed access share one list object, so an item added through either is seen
// by the other at once.
TEST(AcessoGenerico, ListsByRowAreTheTypedLists)
{
    TXMLDocument documento;
    auto conciliacao =
        documento.GetDocBinding<con::TXMLConciliacoesBancarias_t>("ConciliacoesBancarias")->GetConciliacao()->Add();
    const int debitos = conciliacao->Tipo().IndiceDoCampo("ValoresDebBancoNaoContab");
    auto item = conciliacao->NovoItemDoCampo(debitos);
    EXPECT_EQ(item->Tipo().nome, "TXMLEventoAjuste_t");
    // Compares addresses and not contents: two separate lists over the same elements would fail
    // here.
    EXPECT_EQ(&conciliacao->ListaDoCampo(debitos), conciliacao->GetValoresDebBancoNaoContab().get());
    EXPECT_EQ(conciliacao->GetValoresDebBancoNaoContab()->Item(0), item);
}

// ---- lists of simple values ------------------------------------------------------------------------

// A small unit of this test with the two kinds of lists of simple values: a commission whose members
// are one item in each list.
#define XMLTESTE_ESQUEMA(E) E("", "teste")
// The macros share the prefix XMLTESTE, the one name handed to the declaring and defining macros
// further down, so they have to be renamed together.
#define XMLTESTE_NOME "UnidadeDeTeste"
#define XMLTESTE_RAIZ(R) R("Comissao", TXMLComissao_t)
// The second prefix is there for the last row of the table, whose tag is written with ns1.
#define XMLTESTE_NAMESPACES(N, U) N("", "teste") N("ns1", "teste1")
#define XMLTESTE_TIPOS(T, D) T(XMLTESTE, TXMLComissao_t, IXMLComissao_t)
// The order of the rows sets their indexes: AtribuicaoIntegrante is third and is read below as
// campos[2]. Two rows use the same list class for different tags, which lets a test check that the
// lists are kept apart by tag and not by class.
#define XMLTESTE_TXMLComissao_t(X)                                                                                     \
    X(LISTA_TEXTO, CPFIntegrante, "CPFIntegrante", TXMLCPF4_tList, IXMLCPF4_tList)                                     \
    X(LISTA_TEXTO, NomeIntegrante, "NomeIntegrante", TXMLStringAte100_tList, IXMLStringAte100_tList)                   \
    X(LISTA_INTEIRO, AtribuicaoIntegrante, "AtribuicaoIntegrante", TXMLAtribuicaoIntegrante_tList,                     \
      IXMLAtribuicaoIntegrante_tList)                                                                                  \
    X(LISTA_TEXTO, CargoOcupadoIntegrante, "CargoOcupadoIntegrante", TXMLStringAte100_tList, IXMLStringAte100_tList)   \
    X(INTEIRO, TipoComissaoLicitacao, "ns1:TipoComissaoLicitacao")

namespace unidade_de_teste {
// The tables are declared before they are defined, and the namespace keeps the generated names
// away from those of the real units.
XML_DECLARA_UNIDADE(XMLTESTE)
XML_DEFINE_UNIDADE(XMLTESTE)
}  // namespace unidade_de_teste

// The lists interleave in the document: the elements stand in the order of the calls, while each
// list counts just those with its own tag.
TEST(ListaDeValores, MembersAddedInTurnStandTogetherAndReadBackByIndex)
{
    TXMLDocument documento;
    auto comissao = documento.GetDocBinding<unidade_de_teste::TXMLComissao_t>("Comissao");
    // Four calls per member keep a person's data side by side; filling one list after the other
    // would group the elements by tag.
    for (const auto& [cpf, nome, atribuicao, cargo] :
         {std::tuple{"11111111111", "Ana", 1, "Diretora"}, std::tuple{"22222222222", "Rui", 2, "Auxiliar"}}) {
        comissao->GetCPFIntegrante()->Add(cpf);
        comissao->GetNomeIntegrante()->Add(nome);
        comissao->GetAtribuicaoIntegrante()->Add(atribuicao);
        comissao->GetCargoOcupadoIntegrante()->Add(cargo);
    }
    // Insertion at 0 puts the element before everything in the parent, not directly before Ana.
    // The names are now Primeira, Ana, Rui, and the document has 8 + 1 = 9 elements.
    comissao->GetNomeIntegrante()->Insert(0, "Primeira");

    const LeituraXml leitura(documento.Texto());
    EXPECT_EQ(LeituraXml::nomesDosFilhos(leitura.raiz()),
              (std::vector<std::string>{"NomeIntegrante", "CPFIntegrante", "NomeIntegrante", "AtribuicaoIntegrante",
                                        "CargoOcupadoIntegrante", "CPFIntegrante", "NomeIntegrante",
                                        "AtribuicaoIntegrante", "CargoOcupadoIntegrante"}));
    EXPECT_EQ(comissao->GetCPFIntegrante()->Count(), 2);
    EXPECT_EQ(comissao->GetNomeIntegrante()->Count(), 3);
    // Ana was added first and moves from index 0 to 1 through the insertion.
    EXPECT_EQ(comissao->GetNomeIntegrante()->Items(1), "Ana");
    EXPECT_EQ(comissao->GetAtribuicaoIntegrante()->Items(1), 2);
    EXPECT_EQ(comissao->GetCargoOcupadoIntegrante()->Items(0), "Diretora") << "two lists of one class, one per tag";
    // The fourth element in the document is the first member's AtribuicaoIntegrante, after
    // Primeira, the CPF and Ana.
    EXPECT_EQ(LeituraXml::texto(LeituraXml::filhos(leitura.raiz())[3]), "1");
}

TEST(ListaDeValores, AnIntegerItemThatIsNoIntegerFailsToReadAndAWrongIndexFails)
{
    TXMLDocument documento;
    auto comissao = documento.GetDocBinding<unidade_de_teste::TXMLComissao_t>("Comissao");
    // SetText puts text in without the list's integer conversion, so the document holds a value
    // that no typed call would write and the failure comes at reading.
    comissao->GetAtribuicaoIntegrante()->Add(3)->SetText("três");
    EXPECT_THROW(comissao->GetAtribuicaoIntegrante()->Items(0), ErroConversao);
    // The list of names is empty, so index 0 is already out of range; it raises ErroXml and not a
    // conversion error.
    EXPECT_THROW(comissao->GetNomeIntegrante()->Items(0), ErroXml);
}

TEST(ListaDeValores, ByRowTheValueTakesTheListsKind)
{
    TXMLDocument documento;
    // The root is made from the unit's description alone, without naming its class.
    auto comissao = documento.GetDocBinding(unidade_de_teste::unidade);
    const XmlTipo& tipo = comissao->Tipo();
    EXPECT_EQ(tipo.campos[2].especie, XmlEspecie::ListaDeInteiros);
    // The conversion follows the list and not the argument: the text 04 becomes the integer 4 in
    // one list, and the integer 4 becomes the text 4 in the other.
    comissao->NovoItemDoCampo(tipo.IndiceDoCampo("AtribuicaoIntegrante"), std::string_view("04"));
    comissao->NovoItemDoCampo(tipo.IndiceDoCampo("NomeIntegrante"), std::int64_t{4});
    EXPECT_THROW(comissao->NovoItemDoCampo(tipo.IndiceDoCampo("AtribuicaoIntegrante"), std::string_view("4a")),
                 ErroConversao);
    // The typed handle is taken from the same node, so it shows what the generic calls left there.
    auto tipada = comissao.get()->As<unidade_de_teste::TXMLComissao_t>();
    EXPECT_EQ(tipada->GetAtribuicaoIntegrante()->Count(), 1) << "a refused value adds no item";
    EXPECT_EQ(tipada->GetAtribuicaoIntegrante()->Items(0), 4);
    EXPECT_EQ(tipada->GetNomeIntegrante()->Items(0), "4");
}

}  // namespace
}  // namespace audesp
