/*
 * Holds the list from DocumentosTribunal() against the code that uses it: the start tag a new
 * document gets, the prefix the writer gives a root, the schema name for a year and the tables of
 * the document families. Two parameterized suites take pointers to the entries, one for the whole
 * list and one for what Construidos() keeps, and both name their cases through NomeDoCaso. The
 * plain tests then look for repeated entries, follow the family rows back to the list and collect
 * the prefixed roots.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "annual/ExecucaoAnual.h"
#include "monthly/EtapasMensais.h"
#include "planning/ItensPlanejamento.h"
#include "procurement/TiposLicitacao.h"
#include "settings/NomeSchema.h"
#include "xml/DocumentosTribunal.h"
#include "xml/InicioDocumento.h"
#include "xml/SalvaXmlAudesp.h"
#include "xml/TXMLDocument.h"

namespace audesp::teste {
namespace {

// The search compares addresses, so a row must point at the listed object itself; an equal copy is
// not found.
bool NaLista(const DocumentoTribunal* documento)
{
    const auto lista = DocumentosTribunal();
    return std::find(lista.begin(), lista.end(), documento) != lista.end();
}

// The root element's start tag as the document's text has it.
std::string TagDaRaiz(const TXMLDocument& documento)
{
    // Searching from the end of the XML declaration keeps the declaration's own opening bracket
    // from being taken for the root's. The result stops before the tag's closing bracket. With no
    // declaration both searches give npos and substr throws, which fails the test.
    const std::string texto = documento.Texto();
    const auto inicio = texto.find('<', texto.find("?>"));
    return texto.substr(inicio, texto.find('>', inicio) - inicio);
}

// The namespace declarations of a start tag, in order: "xmlns" for the default one, "xmlns:p" for p.
std::string Declaracoes(const std::string& tag)
{
    // Cuts each name at its equals sign and adds a space, so a tag declaring a default namespace
    // and then gen gives "xmlns xmlns:gen ".
    std::string declarados;
    for (auto p = tag.find("xmlns"); p != std::string::npos; p = tag.find("xmlns", p + 1))
        declarados += tag.substr(p, tag.find('=', p) - p) + " ";
    return declarados;
}

std::vector<const DocumentoTribunal*> Construidos()
{
    std::vector<const DocumentoTribunal*> construidos;
    for (const DocumentoTribunal* d : DocumentosTribunal())
        if (d->construido()) construidos.push_back(d);
    return construidos;
}

// A case's name: its place in the list and its root's local name.
std::string NomeDoCaso(const ::testing::TestParamInfo<const DocumentoTribunal*>& info)
{
    // GoogleTest needs unique case names, and the place keeps them so when two roots share a local
    // name. It is the place in the whole list even for the suite of built documents, so one
    // document has the same name in both suites.
    const auto lista = DocumentosTribunal();
    const auto lugar = std::find(lista.begin(), lista.end(), info.param) - lista.begin();
    return "N" + std::to_string(lugar) + "_" + std::string(NomeLocal(info.param->raiz));
}

class DocumentoDaListaTest : public ::testing::TestWithParam<const DocumentoTribunal*> {};
class DocumentoConstruidoTest : public ::testing::TestWithParam<const DocumentoTribunal*> {};

TEST_P(DocumentoConstruidoTest, IniciadoDeclaraExatamenteOsNamespacesDaSuaUnidade)
{
    const DocumentoTribunal& d = *GetParam();
    // The entry and its schema unit both hold the root's name, and the two must agree.
    EXPECT_EQ(d.raiz, d.esquema->unidade->raiz);
    EXPECT_EQ(d.subpasta, "\\" + std::string(d.esquema->pasta) + "\\");
    const std::string schema = d.NomeSchema(CalculaNomeSchema(2022));
    ASSERT_FALSE(schema.empty());

    TXMLDocument documento;
    IniciaDocumento(documento, *d.esquema, schema);
    const std::string tag = TagDaRaiz(documento);
    // rfind at position 0 tests for a prefix; the space after the name rejects a longer root name
    // that merely begins the same way.
    EXPECT_EQ(tag.rfind("<" + std::string(d.raiz) + " ", 0), 0u) << tag;
    std::string esperados;
    for (const XmlNamespace& ns : d.namespaces())
        esperados += ns.prefixo.empty() ? std::string("xmlns ") : "xmlns:" + std::string(ns.prefixo) + " ";
    // One string comparison catches a missing, an extra and a misplaced declaration alike; xsi has
    // to come after the entry's own namespaces.
    EXPECT_EQ(Declaracoes(tag), esperados + "xmlns:xsi ") << tag;
    EXPECT_NE(tag.find("/" + std::string(d.esquema->pasta) + "/" + schema + ".XSD\""), std::string::npos) << tag;
}

TEST_P(DocumentoDaListaTest, EscritorPrefixaARaizSoDeQuemDeclaraPrefixo)
{
    const DocumentoTribunal& d = *GetParam();
    const std::string raiz(d.raiz);
    // The smallest input that shows the prefix: a declaration and an empty root, handed to the
    // writer with the entry's own tag.
    const std::vector<std::string> linhas = PreparaXmlAudesp(
        {"<?xml version=\"1.0\"?>", "<" + raiz + ">", "</" + raiz + ">"}, d.tagEscritor, Fabricante{}, "1.0");
    const auto temLinha = [&linhas](const std::string& inicio) {
        return std::any_of(linhas.begin(), linhas.end(), [&](const std::string& l) { return l.starts_with(inicio); });
    };
    // prefixoRaiz brings its own colon, so "fi:" and DRPR are simply joined to make the expected
    // start of the line.
    if (d.prefixoRaiz.empty())
        EXPECT_FALSE(temLinha("<fi:")) << raiz << " with the tag \"" << d.tagEscritor << "\"";
    else
        EXPECT_TRUE(temLinha("<" + std::string(d.prefixoRaiz) + raiz + ">")) << raiz;
}

INSTANTIATE_TEST_SUITE_P(Lista, DocumentoConstruidoTest, ::testing::ValuesIn(Construidos()), NomeDoCaso);
INSTANTIATE_TEST_SUITE_P(Lista, DocumentoDaListaTest,
                         ::testing::ValuesIn(DocumentosTribunal().begin(), DocumentosTribunal().end()), NomeDoCaso);

TEST(DocumentosTribunal, CadaDocumentoUmaVezEComNomeDeSchema)
{
    std::set<const DocumentoTribunal*> vistos;
    for (const DocumentoTribunal* d : DocumentosTribunal()) {
        // insert reports false for an address already in the set, so a document listed twice fails
        // on its second turn.
        EXPECT_TRUE(vistos.insert(d).second) << d->raiz;
        EXPECT_FALSE(d->NomeSchema(CalculaNomeSchema(2022)).empty()) << d->raiz;
        EXPECT_FALSE(d->subpasta.empty()) << d->raiz;
    }
}

// Every kind row of every family names a document of the list, and a row that builds its document
// names a built one.
TEST(DocumentosTribunal, LinhasDasFamiliasNomeiamDocumentosDaLista)
{
    for (const TipoDocumento& t : TiposMensais()) {
        if (t.tipo == "INSTIT. PREVIDÊNCIA") {
            EXPECT_EQ(t.documento, nullptr) << "the row stands for the six pension documents";
            continue;
        }
        EXPECT_TRUE(NaLista(t.documento)) << t.tipo;
        // The null test comes first so that a row without a document fails here instead of being
        // dereferenced.
        EXPECT_TRUE(t.documento && t.documento->construido()) << t.tipo;
    }
    // Goes through the enum by number, which relies on its values running from 0 to
    // QuantidadeDocumentosPrevidencia - 1 without gaps.
    for (int p = 0; p < QuantidadeDocumentosPrevidencia; ++p)
        EXPECT_TRUE(NaLista(&DocumentoDaPrevidencia(static_cast<DocumentoPrevidencia>(p)))) << p;
    for (const ItemPlanejamento& item : ItensPlanejamento()) {
        EXPECT_TRUE(NaLista(item.documentoInicial)) << item.titulo;
        EXPECT_TRUE(NaLista(item.documentoAtualizado)) << item.titulo;
        EXPECT_TRUE(item.documentoInicial->construido() && item.documentoAtualizado->construido()) << item.titulo;
    }
    for (const struct TipoLicitacao& t : TiposLicitacao()) {
        // Heading rows and rows without a filler produce no document, so they need not name one.
        if (t.cabecalho || !t.preenche) continue;
        EXPECT_TRUE(NaLista(t.documento)) << t.titulo;
    }
    for (const DocumentoAnual& d : DocumentosAnuais()) {
        EXPECT_TRUE(NaLista(d.documento)) << d.titulo;
        // An implication: a row with a generator needs a built document, while a row without one
        // may name a document not built yet.
        EXPECT_TRUE(!d.gerador || d.documento->construido()) << d.titulo;
    }
}

// The writer's prefix of a root comes from the list alone: the three pension documents whose root is
// written "fi:" and no other.
TEST(DocumentosTribunal, RaizesComPrefixoSaoAsTresDaPrevidencia)
{
    std::set<std::string> prefixadas;
    for (const DocumentoTribunal* d : DocumentosTribunal())
        if (!d->prefixoRaiz.empty()) prefixadas.insert(std::string(d->prefixoRaiz) + std::string(d->raiz));
    // Comparing whole sets fails both when one of the three loses its prefix and when a fourth
    // root gains one.
    EXPECT_EQ(prefixadas,
              (std::set<std::string>{"fi:CadastrodeParcelamentoscomRPPS", "fi:DRPR", "fi:ParcelamentoscomRPPS"}));
}

}  // namespace
}  // namespace audesp::teste
