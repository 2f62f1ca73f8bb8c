// The document road: the tree written straight into the file with the writer's rules applied on the
// way gives the bytes the writer has always written (one small document per rule), in pieces of whole
// lines; control characters never reach the file; bid documents keep typographic characters readable.

#include "common/ErroArquivo.h"
#include "common/Texto.h"
#include "support/LeituraXml.h"
#include "support/LimiteDeTamanho.h"
#include "support/PastaTemporaria.h"
#include "xml/SalvaXmlAudesp.h"
#include "xml/tribunal/AUDESP_CADASTROSCONTABEIS_2014_A.h"
#include "xml/tribunal/AUDESP_CONCILIACOESBANCARIASMENSAIS_2013_A.h"
#include "xml/tribunal/AUDESP_CONTASCORRENTES_2021_A.h"
#include "xml/tribunal/UContasContabeis.h"

#include <gtest/gtest.h>

#include <libxml/parser.h>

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

// ---- one small document per rule of the writer ----------------------------------------------------

constexpr const char* NsTce = "http://www.tce.sp.gov.br/audesp/xml/";

// Adds the path to the tribunal's prefix exactly as given, so a blank at the end of the argument
// becomes part of the declared namespace; two of the builders below depend on that.
std::string NsDoTribunal(const char* caminho) { return std::string(NsTce) + caminho; }

// The conciliation document with the blank after its namespace, accents and typographic characters
// of Windows-1252, and decimal commas in a text and in an attribute.
void MontaConciliacaoComVirgulas(TXMLDocument& documento)
{
    auto raiz = documento.GetDocBinding<con::TXMLConciliacoesBancarias_t>("ConciliacoesBancarias");
    // The namespace is declared with its final blank, yet the expected start tag ends in
    // conciliacoes with no blank: dropping it is one of the rules under test.
    raiz->DeclareNamespace("", NsDoTribunal("conciliacoes "));
    raiz->DeclareNamespace("gen", NsDoTribunal("generico"));
    auto descritor = raiz->GetDescritor();
    descritor->SetAnoExercicio("2024");
    descritor->SetTipoDocumento("Conciliações Bancárias Mensais");
    descritor->SetEntidade(12345);
    auto conciliacao = raiz->GetConciliacao()->Add();
    // A decimal comma in an attribute becomes a point: "2,5" is expected in the file as
    // Codigo="2.5".
    conciliacao->SetAttribute("Codigo", "2,5");
    conciliacao->GetDomicilioBancario()->SetBanco("001");
    conciliacao->SetSaldoBanco("1234,56");
    auto pendente = conciliacao->GetValoresDebBancoNaoContab()->Add();
    // Only the comma between two digits changes: "1,5%" becomes "1.5%", while the commas in
    // "“DOC”, a, b" are followed by a blank and stay. The curly quotes and the dash take their
    // plain forms, and § stays as the byte A7.
    pendente->SetHistorico("Tarifa de 1,5% – “DOC”, a, b § 2");
    // A Decimal goes out with two decimal places, so 9.9 is expected as 9.90.
    pendente->SetValor(Decimal::parse("9.9"));
}

// Saved with the tag "_13", this document has the suffix added to its root alone:
// BalanceteContabilGeral becomes BalanceteContabilGeral_13, while MovimentoMensal and what lies
// below it keep their names.
void MontaBalanceteDoMes13(TXMLDocument& documento)
{
    auto raiz = documento.GetDocBinding<cb::TXMLBalanceteContabilGeral_t>("BalanceteContabilGeral");
    raiz->DeclareNamespace("", NsDoTribunal("dadoscontabeis"));
    raiz->DeclareNamespace("gen", NsDoTribunal("generico"));
    raiz->GetDescritor()->SetMesExercicio(13);
    auto movimento = raiz->GetMovimentoMensal()->Add();
    movimento->GetCodigoContabil()->SetContaContabil("111110100");
    movimento->GetMovimentoContabil()->SetSaldoFinal(Decimal(10));
}

// Items of three kinds (one of them not renamed in the final closing month) and an empty container.
void MontaContasCorrentesDoMes14(TXMLDocument& documento)
{
    auto raiz = documento.GetDocBinding<cc::TXMLCCDetalheMovimentoMensal_t>("DetalheMovimentoMensal");
    raiz->DeclareNamespace("", NsDoTribunal("dadoscontabeis"));
    raiz->DeclareNamespace("gen", NsDoTribunal("generico"));
    raiz->GetDescritor()->SetMesExercicio(14);
    // With the tag "_14" the suffix goes beyond the root: this container and the first two kinds
    // of item in it are renamed as well.
    auto contas = raiz->GetContasCorrentes()->Add();
    auto disponivel = contas->GetDisponibilidadeFinanceira()->Add();
    disponivel->SetEntidade(1);
    disponivel->GetMovimentoContabil()->SetNatFinal("D");
    auto empenho = contas->GetEmissaoEmpenho()->Add();
    empenho->GetCredor()->GetCNPJ()->SetNumero("12345678000190");
    empenho->GetNumeroEmpenho()->SetNumero("7");
    // This is the kind that keeps its plain name, so its tags are expected without _14 although
    // its container and its neighbours have it.
    contas->GetContrapartidaVariacoesPatrimoniais()->Add()->SetContrapartidaVP("1");
    // The second container gets no items and must still be written, renamed and closed in one tag:
    // <ContasCorrentes_14/>.
    raiz->GetContasCorrentes()->Add();
}

// An empty default-namespace declaration and the balancos namespace with its blank.
void MontaCadastrosComNamespaceVazio(TXMLDocument& documento)
{
    auto raiz = documento.GetDocBinding<cad::TXMLCadastrosContabeis_t>("CadastrosContabeis");
    raiz->DeclareNamespace("", NsDoTribunal("cadastroscontabeis"));
    raiz->DeclareNamespace("bal", NsDoTribunal("balancos "));
    raiz->DeclareNamespace("gen", NsDoTribunal("generico"));
    auto credor = raiz->GetListaCadastros()->GetCredorFornecedorDevedor()->Add();
    // The empty declaration must vanish from the output: the expected start tag is a bare
    // <CredorFornecedorDevedor> with no xmlns="" in it.
    credor->DeclareNamespace("", "");
    credor->SetNome("José da Silva");
    credor->GetIdentificacao()->GetCPF()->SetNumero("12345678909");
}

// A bid document's elements that take a prefix, one that does not (its start tag has attributes),
// and accents of ISO-8859-1.
void MontaLicitacao(TXMLDocument& documento)
{
    // The same tree serves the cases LicitacaoSim and LicitacaoNao, so a change here must be
    // carried into both expected bodies. They differ in three elements, EditalPublicacao,
    // CPFIntegrante and IndiceEconomicoOutro-Tipo, which take ns1 only under LIC_REG_NAO.
    auto raiz = documento.GetDocBinding<TXMLNode>("Licitacao");
    raiz->DeclareNamespace("ns1", "http://exemplo/ns1");
    raiz->DeclareNamespace("ns3", "http://exemplo/ns3");
    raiz->AddChild("CPF")->SetText("12345678909");
    // The same name as the element before it, but with an attribute: <CPF>123…</CPF> gains ns1 and
    // <CPF Tipo="1"/> stays as it is.
    raiz->AddChild("CPF")->SetAttribute("Tipo", "1");
    // Two rules in one branch: the outer element trades its ns3 for ns1, and the inner one,
    // created without a prefix, gains ns3.
    raiz->AddChild("ns3:LocalizacaoObra")->AddChild("Outros")->SetText("S");
    raiz->AddChild("PublicacaoCredenciamento")->SetText("2024-01-02");
    raiz->AddChild("EditalPublicacao")->SetText("N");
    raiz->AddChild("CPFIntegrante")->SetText("1");
    // The prefix already present is replaced under LIC_REG_NAO, giving ns1, and kept as ns3 under
    // LIC_REG_SIM.
    raiz->AddChild("ns3:IndiceEconomicoOutro-Tipo")->SetText("IPCA");
    // ª and º exist in ISO-8859-1, as the bytes AA and BA, so they must come out as themselves and
    // not as a plain substitute.
    raiz->AddChild("Objeto")->SetText("Aquisição de água ª º");
}

// Only the outer element changes its prefix, from ns3 to ns1; its child Descricao keeps ns3, which
// shows that the rule goes by element name and not by prefix alone.
void MontaTermoAditivo(TXMLDocument& documento)
{
    auto raiz = documento.GetDocBinding<TXMLNode>("TermoAditivo");
    raiz->DeclareNamespace("ns3", "http://exemplo/ns3");
    raiz->AddChild("ns3:TAditivoOutros")->AddChild("ns3:Descricao")->SetText("x");
}

// The root is created without a prefix and must receive fi in both its start and its end tag,
// while the child Mes stays bare.
void MontaReceitaPrevidenciaria(TXMLDocument& documento)
{
    auto raiz = documento.GetDocBinding<TXMLNode>("DRPR");
    raiz->DeclareNamespace("fi", "http://exemplo/fi");
    raiz->AddChild("Mes")->SetText("3");
}

void MontaPlanejamento(TXMLDocument& documento)
{
    auto raiz = documento.GetDocBinding<TXMLNode>("CadastroPlanejamento");
    // An empty text counts as no content, so the element is expected as the single tag
    // <NaoAtreladoODS/>.
    raiz->AddChild("NaoAtreladoODS")->SetText("");
    raiz->AddChild("Programa")->SetText("1");
}

// One rule of the writer: the builder makes the tree, the tag picks the rules at saving time, and
// the body holds the exact bytes expected. The name also becomes part of the test's name, so it
// must be unique and made of letters, digits or underscores.
struct CasoDeRegra {
    const char* nome;
    const char* tipo;
    void (*monta)(TXMLDocument&);
    const char* corpo;  // the file after its declaration and banner, as the writer has always written it
    // GoogleTest finds this through the argument's type and prints the short name in its messages,
    // instead of a dump of the struct's bytes.
    friend void PrintTo(const CasoDeRegra& caso, std::ostream* saida) { *saida << caso.nome; }
};

// The bodies are bytes in ISO-8859-1, with CR LF line ends and two blanks per level. A literal is
// closed after some hex escapes because an escape takes in as many hex digits as follow: "\xF5"
// joined to "es" would swallow the e. The blanks around LIC_REG_NAO are deliberate: a tag padded
// like this must still select its rules.
const CasoDeRegra CasosDeRegra[] = {
    {"ConciliacaoComVirgulas", "", MontaConciliacaoComVirgulas,
     "<ConciliacoesBancarias xmlns=\"http://www.tce.sp.gov.br/audesp/xml/conciliacoes\" "
     "xmlns:gen=\"http://www.tce.sp.gov.br/audesp/xml/generico\">\r\n"
     "  <Descritor>\r\n"
     "    <gen:AnoExercicio>2024</gen:AnoExercicio>\r\n"
     "    <gen:TipoDocumento>Concilia\xE7"
     "\xF5"
     "es Banc\xE1"
     "rias Mensais</gen:TipoDocumento>\r\n"
     "    <gen:Entidade>12345</gen:Entidade>\r\n"
     "  </Descritor>\r\n"
     "  <Conciliacao Codigo=\"2.5\">\r\n"
     "    <DomicilioBancario>\r\n"
     "      <gen:Banco>001</gen:Banco>\r\n"
     "    </DomicilioBancario>\r\n"
     "    <SaldoBanco>1234.56</SaldoBanco>\r\n"
     "    <ValoresDebBancoNaoContab>\r\n"
     "      <Historico>Tarifa de 1.5% - \"DOC\", a, b \xA7"
     " 2</Historico>\r\n"
     "      <Valor>9.90</Valor>\r\n"
     "    </ValoresDebBancoNaoContab>\r\n"
     "  </Conciliacao>\r\n"
     "</ConciliacoesBancarias>\r\n"},
    {"BalanceteDoMes13", "_13", MontaBalanceteDoMes13,
     "<BalanceteContabilGeral_13 xmlns=\"http://www.tce.sp.gov.br/audesp/xml/dadoscontabeis\" "
     "xmlns:gen=\"http://www.tce.sp.gov.br/audesp/xml/generico\">\r\n"
     "  <Descritor>\r\n"
     "    <gen:MesExercicio>13</gen:MesExercicio>\r\n"
     "  </Descritor>\r\n"
     "  <MovimentoMensal>\r\n"
     "    <CodigoContabil>\r\n"
     "      <ContaContabil>111110100</ContaContabil>\r\n"
     "    </CodigoContabil>\r\n"
     "    <MovimentoContabil>\r\n"
     "      <SaldoFinal>10.00</SaldoFinal>\r\n"
     "    </MovimentoContabil>\r\n"
     "  </MovimentoMensal>\r\n"
     "</BalanceteContabilGeral_13>\r\n"},
    {"ContasCorrentesDoMes14", "_14", MontaContasCorrentesDoMes14,
     "<DetalheMovimentoMensal_14 xmlns=\"http://www.tce.sp.gov.br/audesp/xml/dadoscontabeis\" "
     "xmlns:gen=\"http://www.tce.sp.gov.br/audesp/xml/generico\">\r\n"
     "  <Descritor>\r\n"
     "    <gen:MesExercicio>14</gen:MesExercicio>\r\n"
     "  </Descritor>\r\n"
     "  <ContasCorrentes_14>\r\n"
     "    <DisponibilidadeFinanceira_14>\r\n"
     "      <Entidade>1</Entidade>\r\n"
     "      <MovimentoContabil>\r\n"
     "        <NatFinal>D</NatFinal>\r\n"
     "      </MovimentoContabil>\r\n"
     "    </DisponibilidadeFinanceira_14>\r\n"
     "    <EmissaoEmpenho_14>\r\n"
     "      <Credor>\r\n"
     "        <gen:CNPJ>\r\n"
     "          <gen:Numero>12345678000190</gen:Numero>\r\n"
     "        </gen:CNPJ>\r\n"
     "      </Credor>\r\n"
     "      <NumeroEmpenho>\r\n"
     "        <gen:Numero>7</gen:Numero>\r\n"
     "      </NumeroEmpenho>\r\n"
     "    </EmissaoEmpenho_14>\r\n"
     "    <ContrapartidaVariacoesPatrimoniais>\r\n"
     "      <ContrapartidaVP>1</ContrapartidaVP>\r\n"
     "    </ContrapartidaVariacoesPatrimoniais>\r\n"
     "  </ContasCorrentes_14>\r\n"
     "  <ContasCorrentes_14/>\r\n"
     "</DetalheMovimentoMensal_14>\r\n"},
    {"CadastrosComNamespaceVazio", "", MontaCadastrosComNamespaceVazio,
     "<CadastrosContabeis xmlns=\"http://www.tce.sp.gov.br/audesp/xml/cadastroscontabeis\" "
     "xmlns:bal=\"http://www.tce.sp.gov.br/audesp/xml/balancos\" "
     "xmlns:gen=\"http://www.tce.sp.gov.br/audesp/xml/generico\">\r\n"
     "  <ListaCadastros>\r\n"
     "    <CredorFornecedorDevedor>\r\n"
     "      <Nome>Jos\xE9"
     " da Silva</Nome>\r\n"
     "      <Identificacao>\r\n"
     "        <gen:CPF>\r\n"
     "          <gen:Numero>12345678909</gen:Numero>\r\n"
     "        </gen:CPF>\r\n"
     "      </Identificacao>\r\n"
     "    </CredorFornecedorDevedor>\r\n"
     "  </ListaCadastros>\r\n"
     "</CadastrosContabeis>\r\n"},
    {"LicitacaoSim", "LIC_REG_SIM", MontaLicitacao,
     "<Licitacao xmlns:ns1=\"http://exemplo/ns1\" xmlns:ns3=\"http://exemplo/ns3\">\r\n"
     "  <ns1:CPF>12345678909</ns1:CPF>\r\n"
     "  <CPF Tipo=\"1\"/>\r\n"
     "  <ns1:LocalizacaoObra>\r\n"
     "    <ns3:Outros>S</ns3:Outros>\r\n"
     "  </ns1:LocalizacaoObra>\r\n"
     "  <ns3:PublicacaoCredenciamento>2024-01-02</ns3:PublicacaoCredenciamento>\r\n"
     "  <EditalPublicacao>N</EditalPublicacao>\r\n"
     "  <CPFIntegrante>1</CPFIntegrante>\r\n"
     "  <ns3:IndiceEconomicoOutro-Tipo>IPCA</ns3:IndiceEconomicoOutro-Tipo>\r\n"
     "  <Objeto>Aquisi\xE7"
     "\xE3"
     "o de \xE1"
     "gua \xAA"
     " \xBA"
     "</Objeto>\r\n"
     "</Licitacao>\r\n"},
    {"LicitacaoNao", " LIC_REG_NAO ", MontaLicitacao,
     "<Licitacao xmlns:ns1=\"http://exemplo/ns1\" xmlns:ns3=\"http://exemplo/ns3\">\r\n"
     "  <ns1:CPF>12345678909</ns1:CPF>\r\n"
     "  <CPF Tipo=\"1\"/>\r\n"
     "  <ns1:LocalizacaoObra>\r\n"
     "    <ns3:Outros>S</ns3:Outros>\r\n"
     "  </ns1:LocalizacaoObra>\r\n"
     "  <ns3:PublicacaoCredenciamento>2024-01-02</ns3:PublicacaoCredenciamento>\r\n"
     "  <ns1:EditalPublicacao>N</ns1:EditalPublicacao>\r\n"
     "  <ns1:CPFIntegrante>1</ns1:CPFIntegrante>\r\n"
     "  <ns1:IndiceEconomicoOutro-Tipo>IPCA</ns1:IndiceEconomicoOutro-Tipo>\r\n"
     "  <Objeto>Aquisi\xE7"
     "\xE3"
     "o de \xE1"
     "gua \xAA"
     " \xBA"
     "</Objeto>\r\n"
     "</Licitacao>\r\n"},
    {"TermoAditivo", "TERMOADITIVO", MontaTermoAditivo,
     "<TermoAditivo xmlns:ns3=\"http://exemplo/ns3\">\r\n"
     "  <ns1:TAditivoOutros>\r\n"
     "    <ns3:Descricao>x</ns3:Descricao>\r\n"
     "  </ns1:TAditivoOutros>\r\n"
     "</TermoAditivo>\r\n"},
    {"ReceitaPrevidenciaria", "RECEITA_PREV", MontaReceitaPrevidenciaria,
     "<fi:DRPR xmlns:fi=\"http://exemplo/fi\">\r\n"
     "  <Mes>3</Mes>\r\n"
     "</fi:DRPR>\r\n"},
    {"Planejamento", "CADASTRO_PLANEJAMENTO", MontaPlanejamento,
     "<CadastroPlanejamento>\r\n"
     "  <NaoAtreladoODS/>\r\n"
     "  <Programa>1</Programa>\r\n"
     "</CadastroPlanejamento>\r\n"},
};

// The accent in the family name makes the banner itself go through the encoding: í is expected as
// the byte ED.
const Fabricante FabricanteDeTeste{"VANTOREL Teste", "www.exemplo.com.br", "", "Família Teste"};

// The declaration and banner of FabricanteDeTeste, the same bytes in both encodings.
std::string CabecalhoEsperado()
{
    const std::string moldura = "<!--=============================================================-->\r\n";
    return "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n\r\n" + moldura +
           "<!-- Gerado por VANTOREL Teste - www.exemplo.com.br -->\r\n<!-- Fam\xEDlia Teste -->\r\n<!-- Vers\xE3o: " +
           RetornaVersao() + " -->\r\n" + moldura + "\r\n";
}

// GoogleTest builds a new fixture for each test, so what one test changes in the maker's data or
// leaves in its folder object does not reach the next.
class Estrada : public testing::Test {
protected:
    // Not const, because the test of control characters puts one into the maker's name before
    // saving.
    AutoriaXml autoria{FabricanteDeTeste};
    PastaTemporaria pasta;
};

class EstradaPorRegra : public Estrada, public ::testing::WithParamInterface<CasoDeRegra> {};

// Saves one document by three roads, as a tree, as lines and as a single text, and expects the
// same bytes from each. The later roads read the document after the first save, so a save that
// renamed nodes in the tree itself would show up here, for instance as a suffix added twice.
TEST_P(EstradaPorRegra, TheTreeTheLinesAndTheTextGiveTheBytesTheWriterHasAlwaysWritten)
{
    TXMLDocument documento;
    documento.SetEncoding("ISO-8859-1");
    GetParam().monta(documento);
    const std::string esperado = CabecalhoEsperado() + GetParam().corpo;

    // The empty result also pins that replaced commas, prefixes and typographic characters are
    // changed without a note.
    EXPECT_TRUE(SalvaXmlAudesp(documento, pasta / "arvore.xml", GetParam().tipo, autoria).empty());
    EXPECT_EQ(PastaTemporaria::le(pasta / "arvore.xml"), esperado);
    SalvaXmlAudesp(documento.Linhas(), pasta / "linhas.xml", GetParam().tipo, autoria);
    EXPECT_EQ(PastaTemporaria::le(pasta / "linhas.xml"), esperado);
    SalvaXmlAudespTexto(documento.Texto(), pasta / "texto.xml", GetParam().tipo, autoria);
    EXPECT_EQ(PastaTemporaria::le(pasta / "texto.xml"), esperado);
}

INSTANTIATE_TEST_SUITE_P(Regras, EstradaPorRegra, ::testing::ValuesIn(CasosDeRegra),
                         [](const auto& info) { return std::string(info.param.nome); });

// Collects the pieces a document's text is handed out in.
class Pedacos : public DestinoDeTexto {
public:
    // Copies the piece, because a string_view does not own its characters and the test reads the
    // pieces after the writing has ended.
    void Recebe(std::string_view pedaco) override { pedacos.emplace_back(pedaco); }
    std::vector<std::string> pedacos;
};

TEST(TextoEmPedacos, IsTheWholeTextInPiecesOfWholeLinesNoLargerThanAskedPlusALine)
{
    TXMLDocument documento;
    MontaContasCorrentesDoMes14(documento);
    Pedacos destino;
    documento.EscreveTexto(destino, 100);
    // Makes sure the text really was cut: with a single piece the loop below would break at once
    // and check nothing about line ends or sizes.
    ASSERT_GT(destino.pedacos.size(), 3u);
    std::string junto;
    for (std::size_t i = 0; i < destino.pedacos.size(); ++i) {
        const std::string& pedaco = destino.pedacos[i];
        junto += pedaco;
        // The last piece is exempt from the line-end check, since the text stops right after the
        // root's closing tag with no newline.
        if (i + 1 == destino.pedacos.size()) break;
        EXPECT_TRUE(pedaco.ends_with('\n')) << i;
        // A piece may pass the 100 bytes asked for by the line that completes it, and 80 is the
        // room given to that line. The root's start tag is longer, about 140 bytes, but it comes
        // right after the short declaration, so even the two together stay under 180.
        EXPECT_LT(pedaco.size(), 100u + 80u) << i;
    }
    // Joined in order, the pieces must equal the whole text, so no cut may lose, repeat or reorder
    // anything.
    EXPECT_EQ(junto, documento.Texto());
    EXPECT_FALSE(junto.ends_with('\n'));
}

TEST(TextoEmPedacos, OfADocumentWithoutRootIsItsDeclaration)
{
    TXMLDocument documento;
    Pedacos destino;
    documento.EscreveTexto(destino);
    // Exactly one piece is expected, with no newline; it names no encoding because the test never
    // sets one.
    EXPECT_EQ(destino.pedacos, std::vector<std::string>{"<?xml version=\"1.0\"?>"});
}

TEST_F(Estrada, ATreeWhoseWritingFailsHalfWayLeavesThePreviousFileAndNoTemporary)
{
    TXMLDocument documento;
    auto lista =
        documento.GetDocBinding<cb::TXMLBalanceteContabilGeral_t>("BalanceteContabilGeral")->GetMovimentoMensal();
    // The codes have nine digits from first to last, so the items are of equal size: about 136
    // bytes each once indented, or some 2.7 MB for 20000 of them.
    for (int i = 0; i < 20000; ++i) lista->Add()->GetCodigoContabil()->SetContaContabil(std::to_string(111110000 + i));
    const auto arquivo = pasta / "BALANCETE.XML";
    PastaTemporaria::grava(arquivo, "documento anterior");
    {
        // 600 * 1024 is 614400 bytes, reached after roughly 4500 of the 20000 items, so the
        // failure falls in the middle of the writing. The block confines the limit to the save;
        // the earlier file is written before it and read back after it.
        teste::LimiteDeTamanho limite(600 * 1024);  // past the first pieces, short of the whole
        EXPECT_THROW(SalvaXmlAudesp(documento, arquivo, "", autoria), ErroArquivo);
    }
    EXPECT_EQ(PastaTemporaria::le(arquivo), "documento anterior");
    // A count of one means that only the earlier file is in the folder, so a leftover temporary
    // would fail here whatever its name.
    EXPECT_EQ(pasta.quantidadeDeEntradas(), 1u);
}

// ---- control characters -----------------------------------------------------------------------------

// Regression: C0 control characters in element text, attribute values or the banner were written raw,
// so a document reported as written was not well-formed XML.
TEST_F(Estrada, ControlCharactersMadeTheWrittenDocumentMalformed)
{
    autoria.fabricante.nome = "VANTOREL\x07 Teste";
    TXMLDocument documento;
    auto raiz = documento.GetDocBinding<cad::TXMLCadastrosContabeis_t>("CadastrosContabeis");
    raiz->DeclareNamespace("gen", "http://www.tce.sp.gov.br/audesp/xml/generico");
    auto credor = raiz->GetListaCadastros()->GetCredorFornecedorDevedor()->Add();
    // Three characters must go (01, 1F and 0B) and the tab must stay, since XML 1.0 allows it. The
    // pair C3 A9 is é in UTF-8 and is expected as the single byte E9.
    credor->SetNome("Jos\x01\xC3\xA9\x1F da\tSilva\x0B");
    // The literal is split so that the escape ends at 02; written together, the following 2 would
    // be read as a further digit of it.
    credor->GetIdentificacao()->GetCNPJ()->SetTipo("0\x02"
                                                   "2");
    credor->SetFornecimento("linha 1\nlinha\x1B 2");
    const auto arquivo = pasta / "CADASTROS.XML";

    const auto avisos = SalvaXmlAudesp(documento, arquivo, "", autoria);

    const std::string bytes = PastaTemporaria::le(arquivo);
    for (const char c : bytes) {
        // Where char is signed, a byte such as E9 is negative and would pass for a control
        // character in the comparison below; the cast keeps it at 233.
        const auto u = static_cast<unsigned char>(c);
        EXPECT_FALSE(u < 0x20 && u != '\t' && u != '\n' && u != '\r') << "byte " << int(u);
    }
    // No recovery option is given, so libxml2 returns null for a document that is not well-formed
    // and the assertion below catches it. The flags keep the parser off the network and its
    // messages out of the test output.
    const XmlDocPtr lido(
        xmlReadFile(arquivo.c_str(), nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
    ASSERT_TRUE(lido) << "the written file is not well-formed";
    EXPECT_NE(bytes.find("<Nome>Jos\xE9 da\tSilva</Nome>"), std::string::npos);
    EXPECT_NE(bytes.find("Tipo=\"02\""), std::string::npos);
    EXPECT_NE(bytes.find("<!-- Gerado por VANTOREL Teste"), std::string::npos);
    // The notes come in the order of the file, banner first, with one note per place and not per
    // character: the three in the name share one plural note. A character removed from an
    // attribute is reported under the element that carries it, here with its prefix.
    EXPECT_EQ(avisos, (std::vector<std::string>{
                          "Caractere de controle removido do cabeçalho ao gravar o arquivo",
                          "3 caracteres de controle removidos do elemento \"Nome\" ao gravar o arquivo",
                          "Caractere de controle removido do elemento \"gen:CNPJ\" ao gravar o arquivo",
                          "Caractere de controle removido da linha 17 do arquivo ao gravar o arquivo",
                      }));
    // The lines road drops them the same way.
    EXPECT_EQ(SalvaXmlAudesp(documento.Linhas(), pasta / "LINHAS.XML", "", autoria), avisos);
    // Equal notes alone would not show that the content matches, so the bytes of both roads are
    // compared too.
    EXPECT_EQ(PastaTemporaria::le(pasta / "LINHAS.XML"), bytes);
}

TEST_F(Estrada, ADocumentWithoutControlCharactersHasNoNotes)
{
    TXMLDocument documento;
    MontaConciliacaoComVirgulas(documento);
    // This document does have commas, accents and typographic characters that the writer converts,
    // so the empty result shows that only removals of control characters are reported.
    EXPECT_TRUE(SalvaXmlAudesp(documento, pasta / "A.XML", "", autoria).empty());
}

// ---- typographic characters of the bid documents ---------------------------------------------------

struct CasoTipografico {
    const char* nome;
    // Given in UTF-8, as the program's other texts, and set as the content of a single element.
    const char* texto;
    const char* bytes;  // the element's text as written in ISO-8859-1
    friend void PrintTo(const CasoTipografico& caso, std::ostream* saida) { *saida << caso.nome; }
};

class Tipografia : public Estrada, public ::testing::WithParamInterface<CasoTipografico> {};

// Regression: in a bid document, typographic quotes, dashes and the ellipsis became "?".
TEST_P(Tipografia, BidDocumentTypographicCharactersBecameQuestionMarks)
{
    TXMLDocument documento;
    documento.GetDocBinding<TXMLNode>("Licitacao")->AddChild("Objeto")->SetText(GetParam().texto);
    SalvaXmlAudesp(documento, pasta / "LIC.XML", "LIC_REG_SIM", autoria);
    // The search includes both tags, so the element must hold exactly the expected bytes and
    // nothing before or after them.
    EXPECT_NE(PastaTemporaria::le(pasta / "LIC.XML").find("<Objeto>" + std::string(GetParam().bytes) + "</Objeto>"),
              std::string::npos)
        << PastaTemporaria::le(pasta / "LIC.XML");
}

// The cases separate four outcomes: a plain form, possibly longer (… becomes three points);
// removal, for the blank of zero width; the character's own byte when ISO-8859-1 has it, as with
// the no-break space A0; and a question mark when there is neither, as with € and ☺.
INSTANTIATE_TEST_SUITE_P(Caracteres, Tipografia,
                         ::testing::Values(CasoTipografico{"AspasSimples", "‘a’ ‚b‛", "'a' 'b'"},
                                           CasoTipografico{"AspasDuplas", "“a” „b‟", "\"a\" \"b\""},
                                           CasoTipografico{"Tracos", "a–b—c‐d−e", "a-b-c-d-e"},
                                           CasoTipografico{"Reticencias", "fim…", "fim..."},
                                           CasoTipografico{"EspacosTipograficos", "10\u202F000\u2009kg", "10 000 kg"},
                                           CasoTipografico{"EspacoDeLarguraZero", "a\u200Bb", "ab"},
                                           CasoTipografico{"LatinoFicaComoE", "Ação ª nº\u00A0½",
                                                           "A\xE7\xE3o \xAA n\xBA\xA0\xBD"},
                                           CasoTipografico{"SemFormaSimplesViraInterrogacao", "€ 5 ☺", "? 5 ?"}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(Estrada, ATypographicQuoteInsideAnAttributeValueStaysInsideIt)
{
    TXMLDocument documento;
    auto raiz = documento.GetDocBinding<TXMLNode>("Licitacao");
    raiz->SetAttribute("Descricao", "o “melhor” preço e ‘outro’");
    const auto arquivo = pasta / "LIC.XML";
    SalvaXmlAudesp(documento, arquivo, "LIC_REG_SIM", autoria);
    const std::string bytes = PastaTemporaria::le(arquivo);
    // The double quotes must be escaped after becoming plain ones, because a bare one would end
    // the attribute's value early. The single quotes can stay as they are, since the value is
    // delimited by double quotes.
    EXPECT_NE(bytes.find("Descricao=\"o &quot;melhor&quot; pre\xE7o e 'outro'\""), std::string::npos) << bytes;
    const XmlDocPtr lido(
        xmlReadFile(arquivo.c_str(), nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
    ASSERT_TRUE(lido);
    // Read back by the parser, the value has plain quotes again and is complete to its last word,
    // which a search in the bytes could not prove.
    EXPECT_EQ(LeituraXml::atributo(xmlDocGetRootElement(lido.get()), "Descricao"), "o \"melhor\" preço e 'outro'");
}

// Regression: a monthly document kept the typographic characters as Windows-1252 bytes, which its
// ISO-8859-1 declaration reads as control characters; it gets the plain forms of the bid documents.
TEST_F(Estrada, AMonthlyDocumentKeptTheTypographicCharactersOfWindows1252)
{
    TXMLDocument documento;
    documento.GetDocBinding<TXMLNode>("Raiz")->AddChild("Texto")->SetText("“a” – b…");
    EXPECT_TRUE(SalvaXmlAudesp(documento, pasta / "M.XML", "", autoria).empty());
    const std::string bytes = PastaTemporaria::le(pasta / "M.XML");
    EXPECT_NE(bytes.find("<Texto>\"a\" - b...</Texto>"), std::string::npos) << bytes;
    // Lists the 32 bytes from 80 to 9F. The accented letters of ISO-8859-1 start above that range,
    // so a match would mean either a Windows-1252 character or a piece of UTF-8 left unconverted,
    // such as the E2 80 9C of an opening quote.
    EXPECT_EQ(bytes.find_first_of(std::string("\x80\x81\x82\x83\x84\x85\x86\x87\x88\x89\x8A\x8B\x8C\x8D\x8E\x8F"
                                              "\x90\x91\x92\x93\x94\x95\x96\x97\x98\x99\x9A\x9B\x9C\x9D\x9E\x9F")),
              std::string::npos)
        << "no byte of the C1 range";
}

}  // namespace
}  // namespace audesp
