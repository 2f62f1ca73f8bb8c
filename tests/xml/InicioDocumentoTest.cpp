/*
 * Checks the root element that IniciaDocumento writes into a TXMLDocument, by comparing the
 * written text rather than a tree. A table of cases drives one parameterized test: a row supplies
 * a schema unit and a schema name, the document is started from them, and raizEscrita cuts out the
 * root for the comparisons. The expected list of namespaces is also rebuilt from the unit's own
 * data, so table and unit have to agree. A separate test passes its own base address for the
 * namespaces.
 */
#include <gtest/gtest.h>

#include "xml/InicioDocumento.h"
#include "xml/tribunal/AUDESP_CADASTROSCONTABEIS_2014_A.h"
#include "xml/tribunal/AUDESP_CONCILIACOESBANCARIASMENSAIS_2013_A.h"
#include "xml/tribunal/AUDESP_CONTASCORRENTES_2021_A.h"
#include "xml/tribunal/UContasContabeis.h"

namespace audesp::teste {
namespace {

// The root of each monthly generator's document, as the court's schemas expect it: exactly the
// unit's namespaces, in order, and the schema's location.
struct InicioEsperado {
    const char* nome;
    const XmlEsquema* esquema;
    // Bare schema name: the test expects the unit's folder before it and ".XSD" after it.
    const char* schema;
    const char* raiz;
};

// The expected root is compared as a prefix. Two rows run to the closing "/>" and so fix the whole
// root; ContasContabeis stops after the default namespace and Conciliacao after the element's
// name.
const InicioEsperado Inicios[] = {
    {"CadastrosContabeis", &AUDESP_CADASTROSCONTABEIS_2014_A::esquema, "AUDESP_CADASTROSCONTABEIS_2022_A",
     "<CadastrosContabeis xmlns=\"http://www.tce.sp.gov.br/audesp/xml/cadastroscontabeis\" "
     "xmlns:aux=\"http://www.tce.sp.gov.br/audesp/xml/auxiliar\" "
     "xmlns:gen=\"http://www.tce.sp.gov.br/audesp/xml/generico\" "
     "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
     "xsi:schemaLocation=\"http://www.tce.sp.gov.br/audesp/xml/cadastroscontabeis "
     "../cadcontabeis/AUDESP_CADASTROSCONTABEIS_2022_A.XSD\"/>"},
    {"ContasContabeis", &UContasContabeis::esquema, "AUDESP_CONTASCONTABEIS_2022_A",
     "<BalanceteContabilGeral xmlns=\"http://www.tce.sp.gov.br/audesp/xml/dadoscontabeis\" "},
    {"ContasCorrentes", &AUDESP_CONTASCORRENTES_2021_A::esquema, "AUDESP_CONTASCORRENTES_2022_A",
     "<DetalheMovimentoMensal xmlns=\"http://www.tce.sp.gov.br/audesp/xml/dadoscontabeis\" "
     "xmlns:aux=\"http://www.tce.sp.gov.br/audesp/xml/auxiliar\" "
     "xmlns:cadc=\"http://www.tce.sp.gov.br/audesp/xml/cadastroscontabeis\" "
     "xmlns:gen=\"http://www.tce.sp.gov.br/audesp/xml/generico\" "
     "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
     "xsi:schemaLocation=\"http://www.tce.sp.gov.br/audesp/xml/dadoscontabeis "
     "../dadoscontabeis/AUDESP_CONTASCORRENTES_2022_A.XSD\"/>"},
    {"Conciliacao", &AUDESP_CONCILIACOESBANCARIASMENSAIS_2013_A::esquema, "AUDESP_CONCILIACOESBANCARIASMENSAIS_2022_A",
     "<ConciliacoesBancarias "},
};

class InicioDocumentoTest : public ::testing::TestWithParam<InicioEsperado> {};

// The root element's text: the written document after its declaration line.
std::string raizEscrita(const TXMLDocument& documento)
{
    const std::string texto = documento.Texto();
    const auto inicio = texto.find("?>");
    // The +2 steps over "?>" itself; a text without a declaration is kept from its first
    // character.
    std::string raiz = texto.substr(inicio == std::string::npos ? 0 : inicio + 2);
    while (!raiz.empty() && (raiz.front() == '\r' || raiz.front() == '\n')) raiz.erase(0, 1);
    while (!raiz.empty() && (raiz.back() == '\r' || raiz.back() == '\n')) raiz.pop_back();
    return raiz;
}

TEST_P(InicioDocumentoTest, RaizDeclaraExatamenteOsNamespacesDaSuaUnidade)
{
    const InicioEsperado& caso = GetParam();
    TXMLDocument documento;
    IniciaDocumento(documento, *caso.esquema, caso.schema);
    const std::string raiz = raizEscrita(documento);
    // With 0 as its start, rfind can match at the first character only, which makes this a prefix
    // test.
    EXPECT_EQ(raiz.rfind(caso.raiz, 0), 0u) << raiz;
    // Every namespace of the unit once, in its order, then the xsi namespace, and nothing else.
    std::string declarados;
    // Takes each name up to its '='; for xmlns="a" xmlns:aux="b" the list reads "xmlns xmlns:aux
    // ". Order and repeats therefore count in the comparison.
    for (std::size_t p = raiz.find("xmlns"); p != std::string::npos; p = raiz.find("xmlns", p + 1))
        declarados += raiz.substr(p, raiz.find('=', p) - p) + " ";
    std::string esperados;
    // An empty prefix stands for the default namespace, written as xmlns with no colon.
    for (const XmlNamespace& ns : caso.esquema->unidade->namespaces)
        esperados += ns.prefixo.empty() ? std::string("xmlns ") : "xmlns:" + std::string(ns.prefixo) + " ";
    EXPECT_EQ(declarados, esperados + "xmlns:xsi ");
    EXPECT_NE(raiz.find(" ../" + std::string(caso.esquema->pasta) + "/" + caso.schema + ".XSD\""), std::string::npos);
    EXPECT_NE(documento.Texto().find("encoding=\"ISO-8859-1\""), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Geradores, InicioDocumentoTest, ::testing::ValuesIn(Inicios),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST(InicioDocumento, BaseDosNamespacesVemDoChamador)
{
    TXMLDocument documento;
    // The fourth argument replaces the base in both the declarations and the schemaLocation, while
    // the folder still comes from the unit.
    IniciaDocumento(documento, AUDESP_CADASTROSCONTABEIS_2014_A::esquema, "X", "http://teste/");
    EXPECT_NE(documento.Texto().find("xmlns:gen=\"http://teste/generico\""), std::string::npos);
    EXPECT_NE(documento.Texto().find("xsi:schemaLocation=\"http://teste/cadastroscontabeis ../cadcontabeis/X.XSD\""),
              std::string::npos);
}

}  // namespace
}  // namespace audesp::teste
