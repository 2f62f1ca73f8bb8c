/*
 * Builds the LIC_REG_NAO1 document straight through its model classes, with no database, and
 * checks the tag tables and the saved text. The fixture gives each test a fresh document, its root
 * and one record already added; a test fills that record through getters and setters. Getters
 * create the element they return when it is missing, and elements are written in the order in
 * which they were created, so the order of the calls is part of what is tested. Most tests compare
 * the text of the record after a real save to a temporary folder, and the last one validates a
 * saved file against the schema.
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
#include "xml/ValidadorXsd.h"
#include "xml/tribunal/AUDESP4_LIC_REG_NAO1_2023_A.h"

namespace audesp::teste {
namespace {

namespace lic = AUDESP4_LIC_REG_NAO1_2023_A;

class LicRegNao1Modelo : public ::testing::Test {
protected:
    // Declared before raiz and registro because members are initialised in declaration order and
    // both are built from this document. Moving it below them would hand IniciaDocumento an object
    // that does not exist yet.
    TXMLDocument documento{TXMLDocument::Opcoes{true, false}};
    // The root must exist before registro, whose initialiser uses it twice. There the comma
    // operator calls GetDescritor() first and drops its result: the call matters for the element
    // it creates, which then stands before the record in the file.
    lic::IXMLLicitacao raiz =
        IniciaDocumento<lic::TXMLLicitacao>(documento, lic::esquema, "AUDESP4_LIC_REG_NAO1_2023_A");
    // The descriptor first, as the run writes it.
    lic::IXMLRegistroPrecosNao1_t registro = (raiz->GetDescritor(), raiz->GetRegistroPrecosNao1()->Add());
    PastaTemporaria pasta;

    // The record as the writer puts it into the file (its ns1 forms completed).
    std::string gravado()
    {
        // Saves the document as lic.xml in the temporary folder and cuts out what stands inside
        // the record element. The root, the descriptor and the record's own tag are therefore
        // absent from the expected strings. Each call saves again, so it reflects the state of the
        // tree at that moment.
        return ConteudoDoElemento(TextoGravado(documento, pasta.caminho() / "lic.xml", "LIC_REG_NAO"),
                                  "ns3:RegistroPrecosNao1");
    }
    static std::vector<std::string> tags(const XmlTipo& tipo) { return TagsDoTipo(tipo); }
};

// Compares the tables literally, so a missing, extra, renamed or moved tag fails. Some entries
// carry no prefix, such as JulgamentoSemInversao; these are the ones the writer completes when
// saving, as the tests below show.
TEST_F(LicRegNao1Modelo, OrdemDosElementosDoRegistroEDosBlocosDoJulgamento)
{
    // Both judgement blocks are listed without a prefix between ns3 neighbours. The spelling
    // counts too: Data-EntregaPropostaNao and Datas-EntregaPropostaDt differ in their first word,
    // and a table entry must match the string here letter by letter.
    EXPECT_EQ(tags(registro->Tipo()), (std::vector<std::string>{"ns3:LicitacaoPossuiParticipantes",
                                                                "ns3:CodigoLicitacao",
                                                                "ns3:NumeroProcessoAdm",
                                                                "ns3:AnoProcessoAdm",
                                                                "ns3:NumeroLicitacao",
                                                                "ns3:AnoLicitacao",
                                                                "ns3:Lei13121",
                                                                "ns3:DescricaoObjeto",
                                                                "ns3:JustificativaContratacao",
                                                                "ns3:TotalLicitacaoValor",
                                                                "ns3:TipoLicitacao",
                                                                "ns3:Subcontratacao",
                                                                "ns3:BeneficioLei1232006",
                                                                "ns3:ExistenciaRecursosSim",
                                                                "ns3:ExistenciaRecursosNao",
                                                                "ns3:QuantidadeLotes",
                                                                "ns3:ComprasServicosTI",
                                                                "ns3:ComprasServicos",
                                                                "ns3:ObrasServicosEngenharia",
                                                                "ns3:Concorrencia",
                                                                "ns3:TomadaPrecos",
                                                                "ns3:Convite",
                                                                "ns3:PregaoEletronico",
                                                                "ns3:PregaoPresencial",
                                                                "ns3:ContrratacaoRDC",
                                                                "ns3:Outras",
                                                                "ns3:LRFArtigo16",
                                                                "ns3:LRFArtigo17",
                                                                "ns3:LRFNaoSeEnquadra",
                                                                "ns3:ParecerTecnicoJuridico",
                                                                "ns3:AudienciaPublicaDt",
                                                                "ns3:Data-EntregaPropostaNao",
                                                                "ns3:Datas-EntregaPropostaDt",
                                                                "ns3:Datas-AberturaLicitacaoDt",
                                                                "ns3:Datas-JulgamentoDt",
                                                                "ns3:ComissaoLicitacao",
                                                                "ns3:AtestadoDesempenho",
                                                                "ns3:IndiceEconomico",
                                                                "ns3:TributosFederais",
                                                                "ns3:TributosEstaduais",
                                                                "ns3:TributosMunicipais",
                                                                "JulgamentoSemInversao",
                                                                "JulgamentoComInversao",
                                                                "ns3:Recurso",
                                                                "ns3:SessaoPublica",
                                                                "ns3:Homologacao-PublicacaoNao",
                                                                "ns3:Homologacao-PublicacaoDt",
                                                                "ns3:AdjudicacaoNao",
                                                                "ns3:Adjudicacao-Dt",
                                                                "ns3:Autorizacao",
                                                                "ns3:SituacaoLicitacao",
                                                                "ns3:DtSituacaoLicitacao",
                                                                "ns3:DescricaoSituacaoLicitacao"}));
    // The committee mixes plain tags with ns1 ones. The five that repeat for each member are
    // plain, as are the number and year of the act, while the committee type and the three dates
    // already carry ns1.
    EXPECT_EQ(tags(registro->GetComissaoLicitacao()->Tipo()),
              (std::vector<std::string>{"CPFIntegrante", "NomeIntegrante", "AtribuicaoIntegrante",
                                        "CargoOcupadoIntegrante", "NaturezaCargoOcupado", "ns1:TipoComissaoLicitacao",
                                        "NumAtoDesignacao", "AnoAtoDesignacao", "ns1:AtoDesignacaoComissaoDt",
                                        "ns1:AtoDesignacaoComissaoInicio", "ns1:AtoDesignacaoComissaoFim"}));
    // The three kinds of minutes come as pairs, the Nao tag before the Existe tag, with the
    // comparative table last. Calling the getter adds the block to the record, which does no harm
    // here because this test saves nothing.
    EXPECT_EQ(tags(registro->GetJulgamentoComInversao()->Tipo()),
              (std::vector<std::string>{
                  "ns1:NaoExisteAtaAberturaJulgamentoPropostas", "ns1:ExisteAtaAberturaJulgamentoPropostas",
                  "ns1:NaoExisteAtaJulgamentoPropostas", "ns1:ExisteAtaJulgamentoPropostas",
                  "ns1:NaoExisteAtaAberturaJulgamentoDocumentosHabilitacao",
                  "ns1:ExisteAtaAberturaJulgamentoDocumentosHabilitacao", "ns1:QuadroComparativoAberturaProposta"}));
    EXPECT_EQ(tags(registro->GetOutras()->Tipo()),
              (std::vector<std::string>{"ns3:ModalidadeLicitacao", "ns3:ModalidadeLicitacaoOutros",
                                        "ns3:NaturezaLicitacao", "ns3:PreQualificacaoSim", "ns3:Licitante"}));
}

// Two members with five values each give the ten items. The five lists share one parent, so adding
// member by member interleaves them: the five elements of ANA, then the five of RUI. Filling one
// list completely before the next would write all the CPFs first and break the expected text.
TEST_F(LicRegNao1Modelo, DezItensDaComissaoComOPrefixoDoEscritor)
{
    auto comissao = registro->GetComissaoLicitacao();
    for (const auto& [cpf, nome] : {std::pair{"11111111111", "ANA"}, std::pair{"22222222222", "RUI"}}) {
        comissao->GetCPFIntegrante()->Add(cpf);
        comissao->GetNomeIntegrante()->Add(nome);
        comissao->GetAtribuicaoIntegrante()->Add(1);
        comissao->GetCargoOcupadoIntegrante()->Add("Diretor");
        comissao->GetNaturezaCargoOcupado()->Add(2);
    }
    // Each list sees just the elements with its own tag: the parent holds ten children, yet the
    // CPF list counts 2. Positions start at zero, so Items(1) is the name of the second member.
    EXPECT_EQ(comissao->GetCPFIntegrante()->Count(), 2);
    EXPECT_EQ(comissao->GetNomeIntegrante()->Items(1), "RUI");
    EXPECT_EQ(comissao->GetNaturezaCargoOcupado()->Items(0), 2);
    // The lambda is called on the spot to build the expected text of the first member. Its plain
    // table tags come out with ns1, although the committee element around them is ns3.
    const std::string membro = [](const char* cpf, const char* nome) {
        return std::string("<ns1:CPFIntegrante>") + cpf + "</ns1:CPFIntegrante><ns1:NomeIntegrante>" + nome +
               "</ns1:NomeIntegrante><ns1:AtribuicaoIntegrante>1</ns1:AtribuicaoIntegrante>"
               "<ns1:CargoOcupadoIntegrante>Diretor</ns1:CargoOcupadoIntegrante>"
               "<ns1:NaturezaCargoOcupado>2</ns1:NaturezaCargoOcupado>";
    }("11111111111", "ANA");
    // Turns a copy of the first member into the second by replacing 11 characters of CPF here and
    // the 3 letters of ANA below. Each searched text occurs once in the string, so the first match
    // found is the right one.
    const std::string segundo = std::string(membro).replace(membro.find("11111111111"), 11, "22222222222");
    EXPECT_EQ(gravado(), "<ns3:ComissaoLicitacao>" + membro +
                             std::string(segundo).replace(segundo.find("ANA"), 3, "RUI") + "</ns3:ComissaoLicitacao>");
}

// The block has no prefix in its table and is written as ns3 inside the record, while its children
// are ns1. A prefix completed as ns1 everywhere would fail here.
TEST_F(LicRegNao1Modelo, JulgamentoSemPrefixoTomaOns3DoRegistro)
{
    auto julgamento = registro->GetJulgamentoSemInversao();
    julgamento->SetNaoExisteAtaAberturaDocumentosHabilitacao("N");
    auto ata = julgamento->GetExisteAtaJulgamentoPropostas();
    ata->SetExisteData("S");
    ata->SetData("2023-04-10");
    // Fetches the block again instead of using the variable. The expected text holds a single
    // JulgamentoSemInversao with this value after the minutes, so the second call must return the
    // existing element rather than add another.
    registro->GetJulgamentoSemInversao()->SetQuadroComparativoAberturaProposta("S");
    EXPECT_EQ(
        gravado(),
        "<ns3:JulgamentoSemInversao><ns1:NaoExisteAtaAberturaDocumentosHabilitacao>N"
        "</ns1:NaoExisteAtaAberturaDocumentosHabilitacao><ns1:ExisteAtaJulgamentoPropostas>"
        "<ns1:ExisteData>S</ns1:ExisteData><ns1:Data>2023-04-10</ns1:Data></ns1:ExisteAtaJulgamentoPropostas>"
        "<ns1:QuadroComparativoAberturaProposta>S</ns1:QuadroComparativoAberturaProposta></ns3:JulgamentoSemInversao>");
}

// Covers repeated groups that hold nested groups, and a tag whose hyphen is lost in the method
// name: GetIndiceEconomicoOutroTipo() writes ns1:IndiceEconomicoOutro-Tipo.
TEST_F(LicRegNao1Modelo, ConveniosEIndiceDeOutroTipoNoNs1DoArquivo)
{
    auto recursos = registro->GetExistenciaRecursosSim();
    for (const char* numero : {"45", "46"}) {
        // Add() puts each agreement directly under ExistenciaRecursosSim as a sibling of the
        // previous one. There is no list element around the two, as the expected text shows.
        auto convenio = recursos->GetTransferenciasConveniosEstaduais()->Add();
        convenio->GetConvenioEstadualNum()->SetNumero(numero);
        convenio->SetRepasseConvenioEstadualValor("1.00");
    }
    registro->GetIndiceEconomico()->Add()->GetIndiceEconomicoOutroTipo()->SetOutro(8);
    const std::string convenio = "<ns1:TransferenciasConveniosEstaduais><ns1:ConvenioEstadualNum><ns1:Numero>45"
                                 "</ns1:Numero></ns1:ConvenioEstadualNum><ns1:RepasseConvenioEstadualValor>1.00"
                                 "</ns1:RepasseConvenioEstadualValor></ns1:TransferenciasConveniosEstaduais>";
    // The second agreement differs from the first in its number alone, so the expected text is
    // reused with 45 changed to 46. The index block follows because it was created after the funds
    // block.
    EXPECT_EQ(gravado(), "<ns3:ExistenciaRecursosSim>" + convenio +
                             std::string(convenio).replace(convenio.find("45"), 2, "46") +
                             "</ns3:ExistenciaRecursosSim><ns3:IndiceEconomico><ns1:IndiceEconomicoOutro-Tipo>"
                             "<ns1:Outro>8</ns1:Outro></ns1:IndiceEconomicoOutro-Tipo></ns3:IndiceEconomico>");
}

// The invited bidder has the same fields as a bidder of the base type plus one of its own, which
// must come last in the table and in the file.
TEST_F(LicRegNao1Modelo, ConvidadoAcrescentaSuaIdentificacaoDepoisDaBase)
{
    // Each getter in the chain creates its level when it is missing, so this one line produces the
    // Convite, Licitante and LicitanteConviteCNPJ elements seen in the saved text.
    auto convidado = registro->GetConvite()->GetLicitante()->GetLicitanteConviteCNPJ()->Add();
    convidado->SetCNPJ("12345678000199");
    convidado->GetLicitanteSocio()->GetCPF()->Add("11111111111");
    convidado->SetIdentificacaoLicitante(3);
    EXPECT_EQ(tags(convidado->Tipo()),
              (std::vector<std::string>{"ns1:CNPJ", "ns1:RazaoSocial", "LicitanteSocio", "ns1:LicitanteAdministrador",
                                        "ns1:LicitanteDeclaracaoMicroEmpresa-PequenoPorte", "LicitanteLoteItens",
                                        "ns1:IdentificacaoLicitante"}));
    // The partner block is plain in the table and comes out as ns1 although its parent element is
    // ns3. The completed prefix is thus not simply copied from the enclosing tag, since the
    // judgement block of the record gets ns3.
    EXPECT_EQ(gravado(), "<ns3:Convite><ns3:Licitante><ns3:LicitanteConviteCNPJ><ns1:CNPJ>12345678000199</ns1:CNPJ>"
                         "<ns1:LicitanteSocio><ns1:CPF>11111111111</ns1:CPF></ns1:LicitanteSocio>"
                         "<ns1:IdentificacaoLicitante>3</ns1:IdentificacaoLicitante></ns3:LicitanteConviteCNPJ>"
                         "</ns3:Licitante></ns3:Convite>");
}

TEST_F(LicRegNao1Modelo, ListasSimplesEInteiroVazio)
{
    auto tipos = registro->GetObrasServicosEngenharia()->GetLote()->Add()->GetTipoObraServicoEng();
    tipos->GetOutros()->Add(14);
    // Inserting at position 0 pushes the existing 14 to position 1, so the list reads 7, 14.
    tipos->GetOutros()->Insert(0, 7);
    EXPECT_EQ(tipos->GetOutros()->Count(), 2);
    EXPECT_EQ(tipos->GetOutros()->Items(0), 7);
    EXPECT_EQ(tipos->GetOutros()->Items(1), 14);
    auto publicacoes = registro->GetConcorrencia()->GetPreQualificacaoSim()->GetPublicacaoOficialPre();
    publicacoes->Add()->SetVeiculoPublicacao(1);
    // The same rule for a list of groups: Insert(0) returns the new element, which receives 2 and
    // now stands before the one that holds 1.
    publicacoes->Insert(0)->SetVeiculoPublicacao(2);
    EXPECT_EQ(publicacoes->Items(0)->GetVeiculoPublicacao(), 2);
    EXPECT_EQ(publicacoes->Count(), 2);
    // Add returns the new element, and its text is then emptied. An empty integer must raise
    // ErroConversao when read; it does not count as zero.
    registro->GetComissaoLicitacao()->GetAnoAtoDesignacao()->Add(2021)->SetText("");
    EXPECT_THROW(registro->GetComissaoLicitacao()->GetAnoAtoDesignacao()->Items(0), ErroConversao);
    // The status was not set anywhere in this test. Reading it first creates the element and then
    // fails on its empty text, so a getter of a required number changes the tree even when it
    // throws.
    EXPECT_THROW(registro->GetSituacaoLicitacao(), ErroConversao);
    // The failed read leaves the element, empty, at the end of the record.
    const std::string g = gravado();
    EXPECT_TRUE(g.ends_with("<ns3:SituacaoLicitacao></ns3:SituacaoLicitacao>")) << g;
}

// Every section of the model, built in its order and saved by the writer, fits the project's schema:
// the tables, the writer's ns1 forms and the schema agree.
TEST_F(LicRegNao1Modelo, SecoesDoModeloGravadasValidamNoEsquema)
{
    // The descriptor fields are set in the order in which they must appear. The setters append new
    // elements, so rearranging these calls can make the file invalid.
    raiz->GetDescritor()->SetAnoExercicio(2023);
    raiz->GetDescritor()->SetTipoDocumento("LICITACAO-REGISTRO-PRECOS-NAO-TODAS-MODALIDADES-MENOS-INTERNACIONAL");
    raiz->GetDescritor()->SetEntidade(1);
    raiz->GetDescritor()->SetMunicipio("1234");
    raiz->GetDescritor()->SetDataCriacaoXML("2023-06-20");
    // The bid code has twelve digits and does not fit in 32 bits, so the setter has to take a
    // wider integer.
    registro->SetCodigoLicitacao(202300000020);
    // The first record takes the goods and services branch and the Concorrencia modality. It fills
    // the Sim alternatives for budgets, composed items and pre-qualification, so the nested groups
    // behind them reach the validator.
    auto compras = registro->GetComprasServicos();
    compras->SetObjetoLicitacao(1);
    auto lote = compras->GetLote()->Add();
    lote->SetNumeroLote(1);
    lote->SetDescricaoLote("Papel");
    auto classe = lote->GetClassificacaoEconomica();
    classe->SetTipoClassificacaoEconomica(1);
    classe->SetCodigoClassificacaoEconomica("33903016");
    auto orcamento = lote->GetOrcamentoLoteSim()->Add();
    orcamento->SetCNPJ("12345678000199");
    orcamento->SetValorUnitario("1.00");
    orcamento->SetDtOrcamento("2023-01-10");
    auto item = lote->GetLoteCompostoItensSim()->Add();
    item->SetProduto("Papel A4");
    item->GetClassificacaoEconomica()->SetTipoClassificacaoEconomica(1);
    item->GetOrcamentoItemSim()->Add()->SetCPF("11111111111");
    auto edital = compras->GetEdital();
    edital->SetEditalNumero("1/2023");
    edital->GetEditalPublicacao()->Add()->SetVeiculoPublicacao(1);
    compras->SetAmostraNao("N");
    auto concorrencia = registro->GetConcorrencia();
    concorrencia->SetModalidadeLicitacao("CONCORRENCIA");
    concorrencia->SetNaturezaLicitacao(1);
    auto pre = concorrencia->GetPreQualificacaoSim();
    pre->SetItemEditalPre("3.1");
    pre->GetPublicacaoOficialPre()->Add()->SetPublicacaoData("2023-02-01");
    pre->GetIndiceEconomicoPre()->Add()->SetIndiceEconomicoTipo(1);
    pre->GetParticipanteQualificado()->Add()->SetNomeRazaoSocial("ACME");
    pre->GetRecurso()->Add()->SetCNPJ("12345678000199");
    pre->GetExisteComprovacaoPublicacaoHomologacaoPreQualificacaoSim()->GetHomologacaoPreDt()->Add("2023-02-10");
    concorrencia->GetLicitante()->GetLicitanteCPF()->Add()->SetCPF("22222222222");
    auto empresa = concorrencia->GetLicitante()->GetLicitanteCNPJ()->Add();
    empresa->SetCNPJ("12345678000199");
    empresa->SetRazaoSocial("ACME");
    empresa->GetLicitanteSocio()->GetCPF()->Add("11111111111");
    empresa->GetLicitanteLoteItens()->Add()->SetLicitanteNumLote(1);

    // A second record in the same list covers what the first leaves out: engineering works and an
    // invitation with a foreign bidder.
    auto obra = raiz->GetRegistroPrecosNao1()->Add();
    auto engenharia = obra->GetObrasServicosEngenharia();
    engenharia->SetObjetoLicitacaoEN(2);
    auto loteObra = engenharia->GetLote()->Add();
    loteObra->SetNumeroLote(1);
    loteObra->SetTipoExecucao(3);
    loteObra->GetClassificacaoEconomica()->SetCodigoClassificacaoEconomica("44905191");
    loteObra->GetTipoObraServicoEng()->GetOutros()->Add(14);
    auto local = loteObra->GetLocalizacaoObra()->Add();
    local->SetLatitude("22.9064000");
    local->SetLongitude("47.0616000");
    // The opposite choice to the first record, where GetOrcamentoLoteSim() adds a full budget
    // group. Here the answer is a plain element.
    loteObra->SetOrcamentoLoteNao("N");
    engenharia->GetEdital()->SetEditalDt("2023-01-05");
    engenharia->GetVistaTecnica()->SetVTecQtidadeEmpresas(3);
    auto convidado = obra->GetConvite()->GetLicitante()->GetLicitanteConviteEstrangeiro()->Add();
    convidado->SetOutroDoc("P-77");
    convidado->SetIdentificacaoLicitante(1);

    const std::filesystem::path arquivo = pasta.caminho() / "secoes.xml";
    // The file has to be written before Valida, which gets its path and not the tree. What is
    // validated is therefore the writer's output, completed prefixes included.
    SalvaXmlAudesp(documento, arquivo, "LIC_REG_NAO", AutoriaXml{});
    // The schema is taken from the source folder named by AUDESP_SOURCE_DIR, so that folder must
    // be present when the test runs.
    const EsquemaXsd esquema(std::filesystem::path(AUDESP_SOURCE_DIR) /
                             "tests/procurement/xsd/AUDESP4_LIC_REG_NAO1_2023_A.xsd");
    const ResultadoValidacao validacao = esquema.Valida(arquivo);
    // An assertion that stops the test, because erros[0] is read below and would not exist in an
    // empty list.
    ASSERT_FALSE(validacao.erros.empty());
    // Starts at 1 because the first entry is the one expected complaint, checked below. Each
    // further entry is reported as its own failure, so one run shows all the places that do not
    // fit the schema.
    for (std::size_t i = 1; i < validacao.erros.size(); ++i) ADD_FAILURE() << validacao.erros[i].Texto();
    // The accepted complaint is about a URI ending in licitacao1 and a blank, and the blank before
    // the quote is part of the searched text. If another error came first, this check would fail.
    EXPECT_NE(validacao.erros[0].causa.find("licitacao1 ' is not a valid URI"), std::string::npos)
        << validacao.erros[0].Texto();
}

}  // namespace
}  // namespace audesp::teste
