/*
 * Exercises the typed XML model of direct contracting without a database. The fixture prepares a
 * document, its root and one empty record; the tests fill that record through getters and setters,
 * save it with the real writer and compare the text between the record's tags. Asking for a nested
 * section is enough to create it, so the order of the calls shapes the file. One test looks only
 * at the tags that the types declare.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "RegistroEscritoTeste.h"
#include "common/Charset.h"
#include "common/ErroConversao.h"
#include "common/LeituraArquivo.h"
#include "support/PastaTemporaria.h"
#include "xml/InicioDocumento.h"
#include "xml/SalvaXmlAudesp.h"
#include "xml/tribunal/AUDESP4_LIC_REG_NAO3_2018_A.h"

namespace audesp::teste {
namespace {

namespace lic = AUDESP4_LIC_REG_NAO3_2018_A;

// The members are initialised in the order they are declared, and each needs the one before: the
// root is made on the document, and the record is made on the root. Moving a declaration would use
// an object that does not exist yet.
class DispInexModelo : public ::testing::Test {
protected:
    TXMLDocument documento{TXMLDocument::Opcoes{true, false}};
    // The types come from the 2018_A model, while the schema name given to the document is the
    // 2023_A one.
    lic::IXMLLicitacao raiz =
        IniciaDocumento<lic::TXMLLicitacao>(documento, lic::esquema, "AUDESP4_LIC_REG_NAO3_2023_A");
    // The comma runs GetDescritor first for its effect alone: elements are placed in the order
    // they are touched, so the descriptor comes before the first record. The value kept is the
    // record that Add returns.
    lic::IXMLRegistroPrecosNao3_t registro = (raiz->GetDescritor(), raiz->GetRegistroPrecosNao3()->Add());
    PastaTemporaria pasta;

    // The file as the writer saves it for the direct-contracting kind tag.
    std::string arquivo() { return TextoGravado(documento, pasta.caminho() / "disp.xml", "LIC_DISP_INEX"); }
    // The record's content in the written file.
    std::string gravado() { return ConteudoDoElemento(arquivo(), "ns3:RegistroPrecosNao3"); }
    static std::vector<std::string> tags(const XmlTipo& tipo) { return TagsDoTipo(tipo); }
};

// Compares the declared tags of each type as whole lists, so a tag that is missing, extra or out
// of place fails. The lists do not depend on what a record contains.
TEST_F(DispInexModelo, OrdemDoRegistroEDosObjetos)
{
    // Alternatives stand side by side in the list, such as PublicacaoAtoRatificacaoNao and
    // PublicacaoAtoRatificacaoDt: the type declares both and leaves the choice to the code that
    // fills the record.
    EXPECT_EQ(tags(registro->Tipo()),
              (std::vector<std::string>{
                  "ns3:ComprasServicosTI", "ns3:ComprasServicos", "ns3:ObrasServicosEngenharia",
                  "ns3:PublicacaoAtoRatificacaoNao", "ns3:PublicacaoAtoRatificacaoDt", "ns3:ExistenciaRecursosSim",
                  "ns3:ExistenciaRecursosNao", "ns3:Artigo16", "ns3:Artigo17", "ns3:NaoSeEnquadra",
                  "ns3:ExisteParecerTecnicoJuridico", "ns3:AudienciaPublicaProcLicNao", "ns3:AudienciaPublicaProcLicDt",
                  "ns3:ContratacaoDiretaDispensaLicitacao", "ns3:ContratacaoDiretaInexigibilidadeLicitacao",
                  "ns3:ExisteJustificativaContratacaoDireta", "ns3:TrataContratacaoFundArt3Resolucao07-2014",
                  "ns3:Autorizacao"}));
    EXPECT_EQ(tags(registro->GetComprasServicosTI()->Tipo()),
              (std::vector<std::string>{"ns3:ObjetoLicitacaoTI", "ns3:DadosLicitacao", "ns3:FinalidadeEquipamento",
                                        "ns3:CompatibilidadeCompuitadoresSistemas",
                                        "ns3:PedidoSubstituicaoEquipamentoAntigos", "ns3:PedidoNomesMarcas",
                                        "ns3:DescricaoTecnica", "ns3:SoftwareProprietario", "ns3:ManuaisEmPortugues",
                                        "ns3:CertificadoANATEL", "ns3:Lote", "ns3:AmostraNao", "ns3:Amostra"}));
    // Works share the bid data and the lots with the purchases, but have a technical visit in
    // place of the samples.
    EXPECT_EQ(
        tags(registro->GetObrasServicosEngenharia()->Tipo()),
        (std::vector<std::string>{"ns3:ObjetoLicitacaoEN", "ns3:DadosLicitacao", "ns3:Lote", "ns3:VistaTecnica"}));
    EXPECT_EQ(tags(registro->GetComprasServicos()->GetDadosLicitacao()->Tipo()),
              (std::vector<std::string>{"ns3:CodigoLicitacao", "ns3:NumeroProcessoAdm", "ns3:AnoProcessoAdm",
                                        "ns3:QuantidadeLotes", "ns3:DescricaoObj", "ns3:JustificativaObj",
                                        "ns3:VlTotalLicitacao", "ns3:Credenciamento", "ns3:CredenciamentoNao",
                                        "ns3:Subcontratacao"}));
    // Waiver and unenforceability share only ModalidadeLicitacao; the legal grounds that follow
    // are different tags in each, so the two types cannot stand in for each other.
    EXPECT_EQ(tags(registro->GetContratacaoDiretaDispensaLicitacao()->Tipo()),
              (std::vector<std::string>{"ns3:ModalidadeLicitacao", "ns3:FundamentoLei8666Art24",
                                        "ns3:FundamentoLei13303Art29", "ns3:FundamentoLei14133Art75",
                                        "ns3:FundamentoLei14133Art76", "ns3:FundamentoLei8666Art17",
                                        "ns3:FundamentoLei14124Art2"}));
    EXPECT_EQ(tags(registro->GetContratacaoDiretaInexigibilidadeLicitacao()->Tipo()),
              (std::vector<std::string>{"ns3:ModalidadeLicitacao", "ns3:FundamentoLei8666Art25",
                                        "ns3:FundamentoLei13303Art30", "ns3:FundamentoLei14133Art74"}));
}

// The elements are written in the order they are first touched, each set once at its first place.
TEST_F(DispInexModelo, ElementoLidoAntesDeExistirFicaAposOsQueJaExistem)
{
    // Artigo16 is touched first and therefore stays first. Setting it again below replaces the
    // value where it stands, so the file shows a single element with N and no trace of the S.
    registro->GetArtigo16()->SetArtigo16("S");
    // Reading a text that was never set gives an empty string and does not throw, unlike the
    // integer getters.
    EXPECT_EQ(registro->GetExistenciaRecursosNao(), "");
    registro->SetExistenciaRecursosNao("N");
    registro->GetArtigo16()->SetArtigo16("N");
    // The method's name leaves out the hyphen that the written tag has in 07-2014.
    registro->SetTrataContratacaoFundArt3Resolucao072014("S");
    EXPECT_EQ(gravado(),
              "<ns3:Artigo16><ns1:Artigo16>N</ns1:Artigo16></ns3:Artigo16>"
              "<ns3:ExistenciaRecursosNao>N</ns3:ExistenciaRecursosNao>"
              "<ns3:TrataContratacaoFundArt3Resolucao07-2014>S</ns3:TrataContratacaoFundArt3Resolucao07-2014>");
}

// A goods lot and a works lot differ in the kind of their execution; the code of the process goes beyond
// 32 bits; the bare tags of classifications, quotations, accreditation and works leave the writer in
// their written namespaces, the other kind of classification from its own getter.
TEST_F(DispInexModelo, LotesDeComprasEDeObrasComAsFormasDoArquivo)
{
    auto compras = registro->GetComprasServicos();
    auto dados = compras->GetDadosLicitacao();
    dados->SetCodigoLicitacao(202300000000123);
    EXPECT_EQ(dados->GetCodigoLicitacao(), 202300000000123);
    // Repeatable elements are lists, where each Add makes a new element; single ones such as
    // GetCredenciamento give back the same element on each call.
    auto publicacao = dados->GetCredenciamento()->GetPublicacaoCredenciamento()->Add();
    publicacao->SetVeiculoPublicacao(7);
    publicacao->SetPublicacaoData("2023-02-01");
    auto lote = compras->GetLote()->Add();
    // The goods lot takes its kind of execution as text, the works lot further down as a number.
    lote->SetTipoExecucao("1");
    auto classificacao = lote->GetClassificacaoEconomica();
    classificacao->SetTipoClassificacaoEconomica(2);
    auto outros = classificacao->GetClassificacaoEconomicaOutros();
    outros->SetCodigoClassificacaoEconomicaOutros("88888888");
    // Asked again by its local name, the classification is the same element.
    EXPECT_EQ(
        lote->GetClassificacaoEconomica()->GetClassificacaoEconomicaOutros()->GetCodigoClassificacaoEconomicaOutros(),
        "88888888");
    auto cotacao = lote->GetOrcamentoLoteSim()->Add();
    cotacao->SetCNPJ("12345678000199");
    // The item has a classification of its own, separate from the lot's. It carries the code
    // directly, where the lot above uses the Outros element.
    lote->GetLoteCompostoItensSim()->Add()->GetClassificacaoEconomica()->SetCodigoClassificacaoEconomica("33903016");

    // Adds a second object section to the same record. The model does not force a choice between
    // them, and both are expected in the file.
    auto obra = registro->GetObrasServicosEngenharia()->GetLote()->Add();
    obra->SetTipoExecucao(3);
    EXPECT_EQ(obra->GetTipoExecucao(), 3);
    // A list of plain values: Add takes the value itself, and there is no element object to fill
    // afterwards.
    obra->GetTipoObraServicoEng()->GetAssessoriasConsultoriasTecnicas()->Add(7);
    obra->GetLocalizacaoObra()->Add()->SetLatitude("23.5505000");

    // Only what was touched appears: the other declared tags, such as QuantidadeLotes, are not
    // written as empty elements. The containers directly under the record are in ns3, while a
    // lot's content is in ns1.
    EXPECT_EQ(gravado(),
              "<ns3:ComprasServicos><ns3:DadosLicitacao><ns3:CodigoLicitacao>202300000000123</ns3:CodigoLicitacao>"
              "<ns3:Credenciamento><ns3:PublicacaoCredenciamento><ns1:VeiculoPublicacao>7</ns1:VeiculoPublicacao>"
              "<ns1:PublicacaoData>2023-02-01</ns1:PublicacaoData></ns3:PublicacaoCredenciamento></ns3:Credenciamento>"
              "</ns3:DadosLicitacao><ns3:Lote><ns1:TipoExecucao>1</ns1:TipoExecucao><ns1:ClassificacaoEconomica>"
              "<ns1:TipoClassificacaoEconomica>2</ns1:TipoClassificacaoEconomica><ns1:ClassificacaoEconomicaOutros>"
              "<ns1:CodigoClassificacaoEconomicaOutros>88888888</ns1:CodigoClassificacaoEconomicaOutros>"
              "</ns1:ClassificacaoEconomicaOutros></ns1:ClassificacaoEconomica><ns1:OrcamentoLoteSim>"
              "<ns1:CNPJ>12345678000199</ns1:CNPJ></ns1:OrcamentoLoteSim><ns1:LoteCompostoItensSim>"
              "<ns1:ClassificacaoEconomica><ns1:CodigoClassificacaoEconomica>33903016"
              "</ns1:CodigoClassificacaoEconomica></ns1:ClassificacaoEconomica></ns1:LoteCompostoItensSim></ns3:Lote>"
              "</ns3:ComprasServicos><ns3:ObrasServicosEngenharia><ns3:Lote><ns1:TipoExecucao>3</ns1:TipoExecucao>"
              "<ns1:TipoObraServicoEng><ns1:AssessoriasConsultoriasTecnicas>7</ns1:AssessoriasConsultoriasTecnicas>"
              "</ns1:TipoObraServicoEng><ns1:LocalizacaoObra><ns1:Latitude>23.5505000</ns1:Latitude>"
              "</ns1:LocalizacaoObra></ns3:Lote></ns3:ObrasServicosEngenharia>");
}

// An integer getter converts the element's text, so reading one that was never set throws
// ErroConversao instead of giving 0. Code that reads such a field has to know that it was filled.
TEST_F(DispInexModelo, InteiroQueNaoEInteiroFalhaNaLeitura)
{
    auto dispensa = registro->GetContratacaoDiretaDispensaLicitacao();
    dispensa->SetModalidadeLicitacao(10);
    EXPECT_EQ(dispensa->GetModalidadeLicitacao(), 10);
    EXPECT_THROW(dispensa->GetFundamentoLei8666Art24(), ErroConversao);
    auto publicacao =
        registro->GetComprasServicos()->GetDadosLicitacao()->GetCredenciamento()->GetPublicacaoCredenciamento()->Add();
    // Filling one field of the publication does not help its neighbour: the date is there, yet the
    // integer beside it still cannot be read.
    publicacao->SetPublicacaoData("2023-02-01");
    EXPECT_THROW(publicacao->GetVeiculoPublicacao(), ErroConversao);
}

}  // namespace
}  // namespace audesp::teste
