/*
 * Checks the typed classes that build the bid document, by writing through them and looking at the
 * XML text that results. The fixture opens a document with its root element, and a test reaches
 * deeper elements through getters and list Add calls that change that same document. The cases
 * cover the namespace prefixes, 64-bit numbers, lists of plain values and what reading an absent
 * element does.
 */
#include <gtest/gtest.h>

#include <limits>

#include "common/ErroConversao.h"
#include "xml/InicioDocumento.h"
#include "xml/tribunal/AUDESP4_LIC_REG_SIM_2017_A.h"

namespace audesp::teste {
namespace {

namespace lic = AUDESP4_LIC_REG_SIM_2017_A;

// documento must stay declared before raiz: members are initialised in declaration order, and the
// initialiser of raiz uses documento. The classes come from the 2017_A schema, but the name handed
// over is 2023_A, and that is the one expected in schemaLocation.
class DocumentoLicitacao : public ::testing::Test {
protected:
    TXMLDocument documento{TXMLDocument::Opcoes{true, false}};
    lic::IXMLLicitacao raiz =
        IniciaDocumento<lic::TXMLLicitacao>(documento, lic::esquema, "AUDESP4_LIC_REG_SIM_2023_A");
    std::string texto() { return documento.Texto(); }
};

TEST_F(DocumentoLicitacao, RaizComAsDeclaracoesNaOrdem)
{
    // The default namespace ends in a blank, which makes it a different name from that of ns3. The
    // search is for exact text, so the blank and the order of the declarations both count.
    EXPECT_NE(texto().find("<ns3:Licitacao xmlns=\"http://www.tce.sp.gov.br/audesp/xml/licitacao0 \" "
                           "xmlns:ns1=\"http://www.tce.sp.gov.br/audesp/xml/tagcomum\" "
                           "xmlns:ns2=\"http://www.tce.sp.gov.br/audesp/xml/generico\" "
                           "xmlns:ns3=\"http://www.tce.sp.gov.br/audesp/xml/licitacao0\" "
                           "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                           "xsi:schemaLocation=\"http://www.tce.sp.gov.br/audesp/xml/licitacao0 "
                           "file:../licitacao0/AUDESP4_LIC_REG_SIM_2023_A.XSD\""),
              std::string::npos)
        << texto();
}

TEST_F(DocumentoLicitacao, FilhoSemPrefixoTomaODoPaiEItemDeListaFicaComoRegistrado)
{
    raiz->GetDescritor()->SetAnoExercicio(2023);
    auto registro = raiz->GetRegistroPrecosSim()->Add();
    auto licitante = registro->GetLicitanteCNPJ()->Add();
    licitante->GetLicitanteSocio()->GetCPF()->Add("12345678909");
    licitante->GetLicitanteLoteItens()->Add()->SetLicitanteNumLote(3);
    const std::string t = texto();
    EXPECT_NE(t.find("<ns3:Descritor><ns2:AnoExercicio>2023</ns2:AnoExercicio></ns3:Descritor>"), std::string::npos)
        << t;
    // LicitanteSocio takes ns3 from its parent, while CPF, added as a list item, stays without a
    // prefix.
    EXPECT_NE(t.find("<ns3:LicitanteSocio><CPF>12345678909</CPF></ns3:LicitanteSocio>"), std::string::npos) << t;
    // The list item has no prefix, yet its child still gets its own, ns1.
    EXPECT_NE(t.find("<LicitanteLoteItens><ns1:LicitanteNumLote>3</ns1:LicitanteNumLote></LicitanteLoteItens>"),
              std::string::npos)
        << t;
    // The items are in no namespace: the writer completes their prefix.
    auto item = licitante->GetLicitanteLoteItens()->Item(0);
    // An item created by the list reports an empty namespace, unlike licitante, which reports that
    // of the bid.
    EXPECT_EQ(item->NamespaceURI(), "");
    EXPECT_EQ(licitante->NamespaceURI(), "http://www.tce.sp.gov.br/audesp/xml/licitacao0");
}

TEST_F(DocumentoLicitacao, InteiroDe64BitsEListasDeValores)
{
    auto registro = raiz->GetRegistroPrecosSim()->Add();
    registro->SetCodigoLicitacao(std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(registro->GetCodigoLicitacao(), std::numeric_limits<std::int64_t>::max());
    auto tipos = registro->GetObrasServicosEngenharia()->GetLote()->Add()->GetTipoObraServicoEng();
    tipos->GetOutros()->Add(14);
    // Insert at 0 pushes the existing value along: 14 alone becomes 7, 14.
    tipos->GetOutros()->Insert(0, 7);
    EXPECT_EQ(tipos->GetOutros()->Items(0), 7);
    EXPECT_EQ(tipos->GetOutros()->Items(1), 14);
    auto socio = registro->GetLicitanteEstrangeiro()->Add()->GetLicitanteSocio();
    socio->GetOutroDoc()->Add("B");
    socio->GetOutroDoc()->Insert(0, "A");
    EXPECT_EQ(socio->GetOutroDoc()->Items(0), "A");
    EXPECT_EQ(socio->GetOutroDoc()->Count(), 2);
    // The generic access writes the 64-bit element too.
    const int campo = registro->Tipo().IndiceDoCampo("CodigoLicitacao");
    // The field is found by name and written as text; 202300012345 does not fit in 32 bits, so a
    // narrower conversion would show up here.
    registro->GravaCampo(campo, std::string_view("202300012345"));
    EXPECT_EQ(registro->LeCampo(campo), "202300012345");
}

TEST_F(DocumentoLicitacao, LeituraCriaOElementoNoFimDoPai)
{
    auto registro = raiz->GetRegistroPrecosSim()->Add();
    registro->SetNomeDetentor("X");
    // This read changes the document: the absent element is created empty, after NomeDetentor
    // because that was the last child. The search below depends on this call coming first.
    EXPECT_EQ(registro->GetNumeroProcessoAdm(), "");
    EXPECT_NE(texto().find("<ns3:NomeDetentor>X</ns3:NomeDetentor><ns3:NumeroProcessoAdm></ns3:NumeroProcessoAdm>"),
              std::string::npos)
        << texto();
    // An unset number has no empty value to return, so the read throws instead of giving 0.
    EXPECT_THROW(registro->GetCodigoLicitacao(), ErroConversao);
}

}  // namespace
}  // namespace audesp::teste
