/*
 * Checks the path from a document's lines to the bytes on disk: PreparaXmlAudesp sets the
 * declaration, adds the maker's banner and corrects tags by kind, and SalvaXmlAudesp writes the
 * result in ISO-8859-1 and returns notes on characters it had to replace or remove. Most tests
 * save into a temporary folder and compare the whole file byte for byte. Failed writes must leave
 * the earlier file, no extra entry in the folder and no record in the recent files. Parameterized
 * tables cover the corrections by kind, the markup state carried from one line to the next, and
 * the agreement of two ways of writing the same document. A last group parses the saved file with
 * libxml2.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>

#include "common/ErroArquivo.h"
#include "common/Texto.h"
#include "support/LimiteDeTamanho.h"
#include "support/PastaSomenteLeitura.h"
#include "support/PastaTemporaria.h"
#include "xml/SalvaXmlAudesp.h"

using namespace audesp;

namespace {

// The expected banner below is spelled out from these values, so a change here has to be repeated
// in bannerEsperado.
const Fabricante kFabricanteTeste{"VANTOREL Teste", "www.exemplo.com.br", "", "Família Teste"};

// The banner of kFabricanteTeste in the bytes of both encodings (its characters are the same in
// ISO-8859-1 and Windows-1252).
std::string bannerEsperado()
{
    // Accented letters are given as single ISO-8859-1 bytes, such as \xED for í, because the same
    // letter typed in this source would be two UTF-8 bytes. The banner is seven lines, counting
    // the empty ones at both ends; with the declaration before it, the body starts at index 8,
    // which the tests on PreparaXmlAudesp rely on.
    const std::string moldura = "<!--=============================================================-->\r\n";
    return "\r\n" + moldura + "<!-- Gerado por VANTOREL Teste - www.exemplo.com.br -->\r\n" +
           "<!-- Fam\xEDlia Teste -->\r\n" + "<!-- Vers\xE3o: " + RetornaVersao() + " -->\r\n" + moldura + "\r\n";
}

const std::string kDeclaracao = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n";

class SalvaXmlAudespTest : public testing::Test {
protected:
    // The hook captures this and uses recentes, which is declared later. That works because the
    // hook runs during a save, when the whole fixture has been built.
    AutoriaXml autoria{kFabricanteTeste, [this](const std::string& a) { recentes.push_back(a); }};
    PastaTemporaria pasta;
    // Built from pasta, so it has to stay declared after it: members are initialized in
    // declaration order.
    std::filesystem::path arquivo = pasta / "CONCILIACOES_2024_03.XML";
    std::vector<std::string> recentes;
};

// Regression: every document but the bid ones was written in Windows-1252 under its ISO-8859-1
// declaration, so “ ” – € reached the court as the C1 control characters 0x93 0x94 0x96 0x80. Every
// file now holds ISO-8859-1 only: the plain forms, and "?" with a note for what has none.
TEST_F(SalvaXmlAudespTest, MonthlyDocumentWasWrittenInWindows1252UnderItsLatin1Declaration)
{
    // Several rules meet in one document: the blank at the end of the default namespace goes, the
    // empty xmlns="" on gen:Nome goes, and 1234,56 becomes 1234.56. In "a, 1 e 2,5" only the
    // second comma changes, since a blank follows the first. The two euro signs of Texto give one
    // note with a count of 2, while the single one in gen:Nome gives the singular wording.
    const auto avisos =
        SalvaXmlAudesp({"<?xml version=\"1.0\"?>",
                        "<ConciliacoesBancarias xmlns=\"http://www.tce.sp.gov.br/audesp/xml/conciliacoes \" "
                        "xmlns:gen=\"http://www.tce.sp.gov.br/audesp/xml/generico\">",
                        "  <gen:Nome xmlns=\"\">São João – “ação” €</gen:Nome>", "  <Valor>1234,56</Valor>",
                        "  <Texto>a, 1 e 2,5 € e €</Texto>", "</ConciliacoesBancarias>"},
                       arquivo, "", autoria);
    const std::string esperado = kDeclaracao + bannerEsperado() +
                                 "<ConciliacoesBancarias xmlns=\"http://www.tce.sp.gov.br/audesp/xml/conciliacoes\" "
                                 "xmlns:gen=\"http://www.tce.sp.gov.br/audesp/xml/generico\">\r\n"
                                 "  <gen:Nome>S\xE3o Jo\xE3o - \"a\xE7\xE3o\" ?</gen:Nome>\r\n"
                                 "  <Valor>1234.56</Valor>\r\n"
                                 "  <Texto>a, 1 e 2.5 ? e ?</Texto>\r\n"
                                 "</ConciliacoesBancarias>\r\n";
    EXPECT_EQ(PastaTemporaria::le(arquivo), esperado);
    EXPECT_EQ(avisos, (std::vector<std::string>{
                          "Caractere sem representação em ISO-8859-1 gravado como \"?\" no elemento \"gen:Nome\" ao "
                          "gravar o arquivo",
                          "2 caracteres sem representação em ISO-8859-1 gravados como \"?\" no elemento \"Texto\" ao "
                          "gravar o arquivo"}));
    // One save makes one record, with the full path of the file.
    EXPECT_EQ(recentes, std::vector<std::string>{arquivo.string()});
}

// The maker's name from the settings with a character ISO-8859-1 lacks: the banner's note.
TEST_F(SalvaXmlAudespTest, CaractereSemLatin1NoCabecalhoTemSuaNota)
{
    // The body is plain ASCII, so the one note expected can come from the banner alone; it names
    // the header where other notes name an element.
    autoria.fabricante = Fabricante{"VANTOREL € Sistemas", "www.x.com", "", "Família"};
    const auto avisos = SalvaXmlAudesp({"<?xml version=\"1.0\"?>", "<Raiz>ok</Raiz>"}, arquivo, "", autoria);
    EXPECT_EQ(avisos,
              std::vector<std::string>{
                  "Caractere sem representação em ISO-8859-1 gravado como \"?\" no cabeçalho ao gravar o arquivo"});
    EXPECT_NE(PastaTemporaria::le(arquivo).find("VANTOREL ? Sistemas"), std::string::npos);
}

TEST_F(SalvaXmlAudespTest, BidDocumentBytesInIso88591)
{
    // The incoming declaration says UTF-8 and still comes out as ISO-8859-1. The bid kind gives
    // CPF its ns1 prefix, while Objeto, which no rule names, keeps its bare tag and only has its
    // dash and quotes replaced.
    SalvaXmlAudesp({"<?xml version=\"1.0\" encoding=\"UTF-8\"?>", "<ns1:Licitacao xmlns:ns1=\"a\">",
                    "<CPF>123</CPF><Objeto>Aquisição – “itens”</Objeto>", "</ns1:Licitacao>"},
                   arquivo, "LIC_REG_SIM", autoria);
    const std::string esperado = kDeclaracao + bannerEsperado() +
                                 "<ns1:Licitacao xmlns:ns1=\"a\">\r\n"
                                 "<ns1:CPF>123</ns1:CPF><Objeto>Aquisi\xE7\xE3o - \"itens\"</Objeto>\r\n"
                                 "</ns1:Licitacao>\r\n";
    EXPECT_EQ(PastaTemporaria::le(arquivo), esperado);
}

TEST_F(SalvaXmlAudespTest, TheFourthLineIsTheMakerLineTheLoaderLooksFor)
{
    autoria.fabricante = FabricantePadrao();
    // This entry takes the document as one text and splits it at its line ends; the final '\n'
    // adds no empty line to the file.
    SalvaXmlAudespTexto("<?xml version=\"1.0\"?>\n<Raiz/>\n", arquivo, "", autoria);
    const auto linhas = Divide(PastaTemporaria::le(arquivo), '\n');
    // Splitting at '\n' leaves the '\r' on each line and an empty tenth item after the last line
    // end. The nine lines are the declaration, seven of banner and the root.
    ASSERT_EQ(linhas.size(), 10u);  // 9 lines, each ended by CR LF
    EXPECT_NE(linhas[3].find("VANTOREL"), std::string::npos) << linhas[3];
    EXPECT_EQ(linhas[8], "<Raiz/>\r");
    EXPECT_EQ(linhas[9], "");
}

TEST_F(SalvaXmlAudespTest, ReplacesAnExistingFile)
{
    // The old content is much longer than the new document, so bytes left over from it would show
    // in the comparison. The count of one entry shows that no second file stays beside the result.
    PastaTemporaria::grava(arquivo, std::string(5000, 'x'));
    SalvaXmlAudesp({"<?xml version=\"1.0\"?>", "<Raiz/>"}, arquivo, "", autoria);
    EXPECT_EQ(PastaTemporaria::le(arquivo), kDeclaracao + bannerEsperado() + "<Raiz/>\r\n");
    EXPECT_EQ(pasta.quantidadeDeEntradas(), 1u);
}

TEST_F(SalvaXmlAudespTest, AFileThatCannotBeWrittenRaisesNamingThePathAndRecordsNothing)
{
    // The parent folder does not exist, and the save is expected to fail rather than create it.
    const auto semPasta = pasta / "nao_existe" / "A.XML";
    try {
        SalvaXmlAudesp({"<?xml version=\"1.0\"?>", "<Raiz/>"}, semPasta, "", autoria);
        FAIL() << "no exception";
    } catch (const ErroArquivo& e) {
        EXPECT_NE(std::string(e.what()).find(semPasta.string()), std::string::npos) << e.what();
        EXPECT_TRUE(std::string(e.what()).starts_with("Não foi possível gravar o arquivo")) << e.what();
    }
    EXPECT_TRUE(recentes.empty());
}

// Regression: the cause of a file that could not be written was the system's English text
// ("Permission denied", "Is a directory"). It is Portuguese, after the file's name, for a read-only
// output folder and for a folder that stands where the file should be; the old file stays.
TEST_F(SalvaXmlAudespTest, TheCauseOfAFailedWriteWasTheSystemsEnglishText)
{
    struct Caso {
        const char* nome;
        // Also decides what is checked afterwards: the folder is still a folder, or the old
        // document still has its text.
        bool pastaNoLugar;  // a folder of the file's name; otherwise the folder is read-only
        const char* motivo;
    };
    for (const Caso& caso :
         {Caso{"pasta somente leitura", false, "O sistema não tem permissão para gravar ou ler o arquivo ou a pasta!"},
          Caso{"pasta no lugar do arquivo", true, "Há uma pasta com o nome do arquivo!"}}) {
        SCOPED_TRACE(caso.nome);
        // A fresh folder for each case, so the count of entries at the end includes nothing from
        // the case before.
        PastaTemporaria saida;
        const auto alvo = saida / "CONCILIACOES_2024_03.XML";
        if (caso.pastaNoLugar)
            std::filesystem::create_directory(alvo);
        else
            PastaTemporaria::grava(alvo, "documento anterior");
        // Optional because only one of the cases needs the guard. It is set after the old document
        // has been written, since a read-only folder would refuse that new file too.
        std::optional<teste::PastaSomenteLeitura> somenteLeitura;
        if (!caso.pastaNoLugar) somenteLeitura.emplace(saida.caminho());
        try {
            SalvaXmlAudesp({"<?xml version=\"1.0\"?>", "<Raiz/>"}, alvo, "", autoria);
            FAIL() << "no exception";
        } catch (const ErroArquivo& e) {
            // The full message is falha() followed by ": " and the cause, so a caller can show the
            // failure with or without its reason.
            EXPECT_EQ(std::string(e.what()), "Não foi possível gravar o arquivo " + alvo.string() + ": " + caso.motivo);
            EXPECT_EQ(e.falha(), "Não foi possível gravar o arquivo " + alvo.string());
        }
        // Ends the guard before the folder is inspected and before saida is destroyed.
        somenteLeitura.reset();
        if (caso.pastaNoLugar)
            EXPECT_TRUE(std::filesystem::is_directory(alvo));
        else
            EXPECT_EQ(PastaTemporaria::le(alvo), "documento anterior");
        EXPECT_EQ(saida.quantidadeDeEntradas(), 1u) << "no temporary file is left";
    }
    EXPECT_TRUE(recentes.empty());
}

TEST_F(SalvaXmlAudespTest, AWriteThatFailsHalfWayKeepsThePreviousDocument)
{
    PastaTemporaria::grava(arquivo, "documento anterior");
    std::vector<std::string> grande{"<?xml version=\"1.0\"?>", "<Raiz>"};
    // The 500 items alone come to more than 9,000 bytes, far past the limit of 2048 set below, so
    // the write starts and then fails part of the way through.
    for (int i = 0; i < 500; ++i) grande.push_back("  <Item>" + std::to_string(i) + "</Item>");
    grande.push_back("</Raiz>");
    {
        // The inner block ends the limit before the checks that follow, so it covers nothing but
        // the save.
        audesp::teste::LimiteDeTamanho limite(2048);
        EXPECT_THROW(SalvaXmlAudesp(grande, arquivo, "", autoria), ErroArquivo);
    }
    EXPECT_EQ(PastaTemporaria::le(arquivo), "documento anterior");
    EXPECT_EQ(pasta.quantidadeDeEntradas(), 1u);
    EXPECT_TRUE(recentes.empty());
}

TEST_F(SalvaXmlAudespTest, WithoutARecentFilesHookTheFileIsStillWritten)
{
    // Without a hook the save has to skip the record instead of calling it; the later fixtures
    // that build AutoriaXml from a maker alone depend on this as well.
    autoria.registraRecente = nullptr;
    SalvaXmlAudesp({"<?xml version=\"1.0\"?>", "<Raiz/>"}, arquivo, "", autoria);
    EXPECT_TRUE(std::filesystem::exists(arquivo));
}

TEST_F(SalvaXmlAudespTest, AnEmptyDocumentIsRefusedAndWritesNothing)
{
    // Empty input is reported as std::invalid_argument and not as ErroArquivo: the fault lies in
    // the call, not in the file. Nothing is created, not even a file with just the declaration and
    // banner.
    EXPECT_THROW(SalvaXmlAudesp(std::vector<std::string>{}, arquivo, "", autoria), std::invalid_argument);
    EXPECT_THROW(SalvaXmlAudespTexto("", arquivo, "", autoria), std::invalid_argument);
    EXPECT_FALSE(std::filesystem::exists(arquivo));
    EXPECT_TRUE(recentes.empty());
}

TEST(PreparaXmlAudesp, TheDeclarationIsAlwaysTheSuitesOne)
{
    const std::string decl = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>";
    // The fixed version argument keeps the banner independent of RetornaVersao. With no
    // declaration given, one is added: eight lines of heading plus the two given make 10.
    const auto semDeclaracao = PreparaXmlAudesp({"<Raiz>", "</Raiz>"}, "", kFabricanteTeste, "1.2.3.4");
    ASSERT_EQ(semDeclaracao.size(), 10u);
    EXPECT_EQ(semDeclaracao[0], decl);
    EXPECT_EQ(semDeclaracao[8], "<Raiz>");

    // A root on the declaration's own line is moved to a line of its own, which gives 8 + 1 = 9
    // lines. The lines returned are still UTF-8, as the accent in "Versão" shows; the conversion
    // comes with the save.
    const auto naMesmaLinha = PreparaXmlAudesp({"<?xml version=\"1.0\"?><Raiz/>"}, "", kFabricanteTeste, "1.2.3.4");
    ASSERT_EQ(naMesmaLinha.size(), 9u);
    EXPECT_EQ(naMesmaLinha[0], decl);
    EXPECT_EQ(naMesmaLinha[5], "<!-- Versão: 1.2.3.4 -->");
    EXPECT_EQ(naMesmaLinha[8], "<Raiz/>");

    // A declaration that is already right is not doubled, so the count stays at 9.
    const auto jaCerta = PreparaXmlAudesp({decl, "<Raiz/>"}, "", kFabricanteTeste, "1");
    EXPECT_EQ(jaCerta[0], decl);
    EXPECT_EQ(jaCerta.size(), 9u);
}

TEST(PreparaXmlAudesp, AMakerSettingCannotBreakTheBannerComment)
{
    // XML allows no "--" inside a comment, and a comment may not end in "--->". A double hyphen is
    // therefore parted by a blank, and a hyphen at the end of the text gets a further blank after
    // it. The empty site also drops the " - " that would come before it.
    const Fabricante f{"VANTOREL -- X", "", "", "Fim-"};
    const auto banner = BannerXmlAudesp(f, "1");
    EXPECT_EQ(banner[2], "<!-- Gerado por VANTOREL - - X -->");
    EXPECT_EQ(banner[3], "<!-- Fim-  -->");
}

// One line of a document, the kind tag it is saved under and the line expected back. Rows where
// both lines are equal matter as much as the others: they fix where a rule must not reach.
struct CasoTipo {
    // Becomes part of the test's name, so it has to be unique in the table and made of letters and
    // digits.
    const char* nome;
    const char* tipo;
    const char* linha;
    const char* esperado;
};

class CorrecaoPorTipo : public testing::TestWithParam<CasoTipo> {};

TEST_P(CorrecaoPorTipo, OfOneLine)
{
    // Index 8 is the first line after the declaration and banner, and the size of 9 also shows
    // that the correction neither splits the line nor adds one.
    const auto saida =
        PreparaXmlAudesp({"<?xml version=\"1.0\"?>", GetParam().linha}, GetParam().tipo, kFabricanteTeste, "1");
    ASSERT_EQ(saida.size(), 9u);
    EXPECT_EQ(saida[8], GetParam().esperado);
}

// "_13" marks the root and detail elements but not the lists; "_14" marks the lists too, and of
// the empty elements tried only ContasCorrentes takes the suffix. Names match whole: DRPR gains
// "fi:" while DRPRX stays. Bid rules change bare and ns3 tags, leave ns2 and empty ones alone, and
// send PublicacaoCredenciamento to ns3 instead of ns1. Rows with an empty kind show the rules for
// all documents: 1,5 becomes 1.5, but "2,a" and "3, 4" keep their commas, having no digit right
// after them.
INSTANTIATE_TEST_SUITE_P(
    Casos, CorrecaoPorTipo,
    testing::Values(
        CasoTipo{"Mes13Raiz", "_13", "<BalanceteContabilGeral xmlns=\"x\">", "<BalanceteContabilGeral_13 xmlns=\"x\">"},
        CasoTipo{"Mes13Detalhe", "_13", "</DetalheMovimentoMensal>", "</DetalheMovimentoMensal_13>"},
        CasoTipo{"Mes13NaoMudaListas", "_13", "<EmissaoEmpenho>", "<EmissaoEmpenho>"},
        CasoTipo{"Mes14Raiz", "_14", "<BalanceteContabilGeral>", "<BalanceteContabilGeral_14>"},
        CasoTipo{"Mes14ContasCorrentes", "_14", "<ContasCorrentes></ContasCorrentes>",
                 "<ContasCorrentes_14></ContasCorrentes_14>"},
        CasoTipo{"Mes14ContasCorrentesVazio", "_14", "<ContasCorrentes/>", "<ContasCorrentes_14/>"},
        CasoTipo{"Mes14Lista", "_14", "<EmissaoEmpenho><a/></EmissaoEmpenho>",
                 "<EmissaoEmpenho_14><a/></EmissaoEmpenho_14>"},
        CasoTipo{"Mes14ElementoInterno", "_14", "<IdentificacaoCredorFornecedor>",
                 "<IdentificacaoCredorFornecedor_14>"},
        CasoTipo{"Mes14SemSufixoDuplo", "_14", "<AlteracaoDotacaoOrcamentaria>", "<AlteracaoDotacaoOrcamentaria_14>"},
        CasoTipo{"Mes14UltimoNome", "_14", "</AntecipacaoReceitaOrcamentaria>", "</AntecipacaoReceitaOrcamentaria_14>"},
        CasoTipo{"Mes14ForaDaLista", "_14", "<ContrapartidaVariacoesPatrimoniais>",
                 "<ContrapartidaVariacoesPatrimoniais>"},
        CasoTipo{"Mes14ComPrefixo", "_14", "<cc:EmissaoEmpenho>1</cc:EmissaoEmpenho>",
                 "<cc:EmissaoEmpenho_14>1</cc:EmissaoEmpenho_14>"},
        CasoTipo{"Mes14VazioSoContasCorrentes", "_14", "<EmissaoEmpenho/><Contratos>",
                 "<EmissaoEmpenho/><Contratos_14>"},
        CasoTipo{"SemTipoNadaMuda", "", "<BalanceteContabilGeral><ContasCorrentes>",
                 "<BalanceteContabilGeral><ContasCorrentes>"},
        CasoTipo{"Planejamento", "CADASTRO_PLANEJAMENTO", "<NaoAtreladoODS></NaoAtreladoODS>", "<NaoAtreladoODS/>"},
        CasoTipo{"PlanejamentoOds", "PLANEJAMENTO_ODS", "<NaoAtreladoODS></NaoAtreladoODS>", "<NaoAtreladoODS/>"},
        CasoTipo{"OdsSoNoPlanejamento", "", "<NaoAtreladoODS></NaoAtreladoODS>", "<NaoAtreladoODS></NaoAtreladoODS>"},
        CasoTipo{"TermoAditivo", "TERMOADITIVO", "<ns3:TAditivoOutros><ns1:X>14</ns1:X></ns3:TAditivoOutros>",
                 "<ns1:TAditivoOutros><ns1:X>14</ns1:X></ns1:TAditivoOutros>"},
        CasoTipo{"ReceitaPrevRaiz", "RECEITA_PREV", "<DRPR xmlns=\"a\" xmlns:fi=\"a\">",
                 "<fi:DRPR xmlns=\"a\" xmlns:fi=\"a\">"},
        CasoTipo{"ReceitaPrevFim", "RECEITA_PREV", "</DRPR>", "</fi:DRPR>"},
        CasoTipo{"ReceitaPrevOutroNome", "RECEITA_PREV", "<DRPRX>", "<DRPRX>"},
        CasoTipo{"ReceitaPrevOutraRaiz", "RECEITA_PREV", "<ParcelamentoscomRPPS>", "<ParcelamentoscomRPPS>"},
        CasoTipo{"CadastroParcelamentos", "CADASTRO_PARCELAMENTOS_RPPS", "<CadastrodeParcelamentoscomRPPS xmlns=\"a\">",
                 "<fi:CadastrodeParcelamentoscomRPPS xmlns=\"a\">"},
        CasoTipo{"MovParcelamentos", "MOV_PARCELAMENTOS_RPPS", "</ParcelamentoscomRPPS>", "</fi:ParcelamentoscomRPPS>"},
        CasoTipo{"RentPrevNadaMuda", "RENT_PREV", "<DREI xmlns=\"a\">", "<DREI xmlns=\"a\">"},
        CasoTipo{"LicCpf", "LIC_REG_SIM", "<CPF>1</CPF>", "<ns1:CPF>1</ns1:CPF>"},
        CasoTipo{"LicVazioNaoMuda", "LIC_REG_SIM", "<CPF/>", "<CPF/>"},
        CasoTipo{"LicOutroPrefixoNaoMuda", "LIC_REG_SIM", "<ns2:CPF>1</ns2:CPF>", "<ns2:CPF>1</ns2:CPF>"},
        CasoTipo{"LicNs3ParaNs1", "LIC_REG_SIM", "<ns3:LocalizacaoObra>x</ns3:LocalizacaoObra>",
                 "<ns1:LocalizacaoObra>x</ns1:LocalizacaoObra>"},
        CasoTipo{"LicClassificacao", "LIC_REG_SIM", "<ns3:ClassificacaoEconomica>", "<ns1:ClassificacaoEconomica>"},
        CasoTipo{"LicClassificacaoOutros", "LIC_REG_SIM", "<ClassificacaoEconomicaOutros>",
                 "<ns1:ClassificacaoEconomicaOutros>"},
        CasoTipo{"LicCredenciamentoVaiParaNs3", "LIC_REG_SIM", "<PublicacaoCredenciamento>",
                 "<ns3:PublicacaoCredenciamento>"},
        CasoTipo{"LicSocio", "LIC_REG_SIM", "</ns3:LicitanteSocio>", "</ns1:LicitanteSocio>"},
        CasoTipo{"LicObras", "LIC_REG_SIM", "<Outros>S</Outros>", "<ns1:Outros>S</ns1:Outros>"},
        CasoTipo{"LicSimNaoTocaIntegrantes", "LIC_REG_SIM", "<EditalPublicacao>", "<EditalPublicacao>"},
        CasoTipo{"LicNaoIntegrantes", "LIC_REG_NAO", "<EditalPublicacao><CPFIntegrante>",
                 "<ns1:EditalPublicacao><ns1:CPFIntegrante>"},
        CasoTipo{"LicNaoTipoAparado", " LIC_REG_NAO ", "<AnoAtoDesignacao>", "<ns1:AnoAtoDesignacao>"},
        CasoTipo{"LicNaoIndice", "LIC_REG_NAO", "<ns3:IndiceEconomicoOutro-Tipo>", "<ns1:IndiceEconomicoOutro-Tipo>"},
        CasoTipo{"ContratoNaoELicitacao", "AJUSTE", "<CPF>1</CPF>", "<CPF>1</CPF>"},
        CasoTipo{"BalancosSemBrancoNoNamespace", "", "<B xmlns=\"http://h/audesp/xml/balancos \">",
                 "<B xmlns=\"http://h/audesp/xml/balancos\">"},
        CasoTipo{"OutrosNamespacesMantemOBranco", "", "<E xmlns=\"http://h/audesp/xml/empenho \">",
                 "<E xmlns=\"http://h/audesp/xml/empenho \">"},
        CasoTipo{"VirgulaAntesDeDigito", "", "<V>1,5;2,a;3, 4</V>", "<V>1.5;2,a;3, 4</V>"}),
    [](const auto& info) { return std::string(info.param.nome); });

// Blanks around the tag are ignored and further characters may follow, so "  LIC_REG_NAO3" counts
// as a bid. Case matters, and an empty tag is no bid.
TEST(TipoLicitacao, IsTheTrimmedPrefix)
{
    EXPECT_TRUE(TipoLicitacao("LIC_REG_SIM"));
    EXPECT_TRUE(TipoLicitacao("  LIC_REG_NAO3"));
    EXPECT_FALSE(TipoLicitacao("lic_reg_sim"));
    EXPECT_FALSE(TipoLicitacao("TERMOADITIVO"));
    EXPECT_FALSE(TipoLicitacao(""));
}

}  // namespace

#include <libxml/parser.h>
#include <libxml/tree.h>

namespace {

// The written file is a well-formed document whose text reads back as it was given.
std::string textoDaRaizRelido(const std::filesystem::path& arquivo)
{
    // The options keep the parser off the network and silence its messages; a malformed file then
    // shows only as a null document.
    xmlDocPtr doc = xmlReadFile(arquivo.c_str(), nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    // A text that no test expects, so an unreadable file fails the comparison with a clear
    // message.
    if (!doc) return "<não foi possível ler>";
    // Returns the text of all descendants joined, in UTF-8 whatever the file's encoding, as a copy
    // the caller must release with xmlFree. It can be null, and a std::string may not be built
    // from a null pointer, hence the test on the next line.
    xmlChar* conteudo = xmlNodeGetContent(xmlDocGetRootElement(doc));
    std::string texto = conteudo ? reinterpret_cast<const char*>(conteudo) : "";
    xmlFree(conteudo);
    xmlFreeDoc(doc);
    return texto;
}

TEST_F(SalvaXmlAudespTest, TheWrittenDocumentParsesBackWithItsAccents)
{
    // The double hyphen in the maker's name would make the parser reject the banner if it reached
    // the file unchanged.
    autoria.fabricante = Fabricante{"VANTOREL -- Sistemas", "www.x.com", "", "Família"};
    SalvaXmlAudesp({"<?xml version=\"1.0\"?>", "<Raiz xmlns=\"\"><Nome>São João, 1,5 Ação</Nome></Raiz>"}, arquivo, "",
                   autoria);
    // The comma after João is followed by a blank and stays; the one in 1,5 becomes a point.
    EXPECT_EQ(textoDaRaizRelido(arquivo), "São João, 1.5 Ação");
    // The rules for bids write ns1:CPF although this root declares no ns1. libxml2 treats that as
    // a namespace error and still returns the document, so the text can be compared.
    SalvaXmlAudesp({"<?xml version=\"1.0\"?>", "<Raiz><CPF>Licitação ª º</CPF></Raiz>"}, arquivo, "LIC_REG_SIM",
                   autoria);
    EXPECT_EQ(textoDaRaizRelido(arquivo), "Licitação ª º");
}

}  // namespace

namespace {

// Regression: the end tag of a start tag with attributes was rewritten alone, which broke the
// document ("<CPF a="1">1</ns1:CPF>").
TEST(PreparaXmlAudesp, AnEndTagFollowsItsStartTagSoTheDocumentStaysWellFormed)
{
    // An end tag is changed only if its own start tag was, so open tags have to be paired across
    // lines and by depth. The outer CPF is renamed at index 9; the inner one has an attribute and
    // keeps both its tags at index 10; the end tag at index 11 belongs to the outer one and is
    // renamed with it.
    const auto saida = PreparaXmlAudesp(
        {"<?xml version=\"1.0\"?>", "<R>", "<CPF>", "<CPF a=\"1\">1</CPF>", "</CPF>", "<CPF/>", "<CPF>2</CPF>", "</R>"},
        "LIC_REG_SIM", kFabricanteTeste, "1");
    ASSERT_EQ(saida.size(), 15u);
    EXPECT_EQ(saida[8], "<R>");
    EXPECT_EQ(saida[9], "<ns1:CPF>");
    EXPECT_EQ(saida[10], "<CPF a=\"1\">1</CPF>");
    EXPECT_EQ(saida[11], "</ns1:CPF>");
    EXPECT_EQ(saida[12], "<CPF/>");
    EXPECT_EQ(saida[13], "<ns1:CPF>2</ns1:CPF>");
}

}  // namespace

namespace {

// Where a line ends in the markup decides how a typographic quote of the next line is written: as
// &quot; inside a quoted attribute value, as a plain quote elsewhere. A line of plain ASCII is
// copied whole, so only its last '<' and '>' say where it ends.
struct CasoDeMarcacao {
    const char* nome;
    std::vector<std::string> linhas;
    // Holds ISO-8859-1 bytes with CR LF after each line, ready to be appended to the expected
    // heading.
    std::string corpo;  // the bytes after the banner
    // GoogleTest finds this by argument lookup and prints the case's name instead of the struct's
    // raw bytes when a test fails.
    friend void PrintTo(const CasoDeMarcacao& caso, std::ostream* saida) { *saida << caso.nome; }
};

class MarcacaoEntreLinhas : public testing::TestWithParam<CasoDeMarcacao> {
protected:
    AutoriaXml autoria{kFabricanteTeste};
    PastaTemporaria pasta;
};

TEST_P(MarcacaoEntreLinhas, TheNextLineIsEncodedWhereThePreviousOneEnded)
{
    const auto arquivo = pasta / "M.XML";
    std::vector<std::string> linhas{"<?xml version=\"1.0\"?>"};
    // The case's lines follow the declaration one by one, so each line break in the table is also
    // a break between two items of the vector.
    linhas.insert(linhas.end(), GetParam().linhas.begin(), GetParam().linhas.end());
    SalvaXmlAudesp(linhas, arquivo, "", autoria);
    EXPECT_EQ(PastaTemporaria::le(arquivo), kDeclaracao + bannerEsperado() + GetParam().corpo);
}

// In AStartTagLeftOpen the tag opened on the first line makes “a” a part of a quoted value,
// written as &quot;, while “b” after the '>' is text and gets plain quotes. In
// AQuotedValueAcrossLines the '>' and '<' of "2>3<4" stand inside the value and change nothing. In
// ACommentAcrossLines "<b>" opens no tag, so the quote after "-->" is plain. Single quotes follow
// the same rule with &apos;.
INSTANTIATE_TEST_SUITE_P(
    Casos, MarcacaoEntreLinhas,
    ::testing::Values(CasoDeMarcacao{"AStartTagLeftOpen",
                                     {"<Raiz", "  Descricao=\"o “a”\"", ">", "<T>“b”</T>", "</Raiz>"},
                                     "<Raiz\r\n  Descricao=\"o &quot;a&quot;\"\r\n>\r\n<T>\"b\"</T>\r\n</Raiz>\r\n"},
                      CasoDeMarcacao{"ATagClosedThenAnotherOpened",
                                     {"<Raiz", "x>texto <B", "c=\"“\"/></Raiz>"},
                                     "<Raiz\r\nx>texto <B\r\nc=\"&quot;\"/></Raiz>\r\n"},
                      CasoDeMarcacao{"ATagOpenedThenClosed",
                                     {"<Raiz>", "<A>1</A>", "x=\"“\"", "</Raiz>"},
                                     "<Raiz>\r\n<A>1</A>\r\nx=\"\"\"\r\n</Raiz>\r\n"},
                      CasoDeMarcacao{"ALineWithoutMarkupKeepsTheState",
                                     {"<Raiz", "a", "b=\"“\">", "</Raiz>"},
                                     "<Raiz\r\na\r\nb=\"&quot;\">\r\n</Raiz>\r\n"},
                      CasoDeMarcacao{"AQuotedValueAcrossLines",
                                     {"<Raiz a=\"1", "2>3<4", "“\">“</Raiz>"},
                                     "<Raiz a=\"1\r\n2>3<4\r\n&quot;\">\"</Raiz>\r\n"},
                      CasoDeMarcacao{"ACommentAcrossLines",
                                     {"<Raiz><!-- a", "<b>", "-->x=\"“\"</Raiz>"},
                                     "<Raiz><!-- a\r\n<b>\r\n-->x=\"\"\"</Raiz>\r\n"},
                      // A line of plain ASCII but for one apostrophe, '!' or '?' among its first eight bytes.
                      CasoDeMarcacao{"AnApostropheOpensAQuotedValue",
                                     {"<R a='12345678", "‘2’'>", "</R>"},
                                     "<R a='12345678\r\n&apos;2&apos;'>\r\n</R>\r\n"},
                      CasoDeMarcacao{"ACommentOpenedOnAnAsciiLine",
                                     {"<Raiz><!-- b", "x=\"“\" -->", "</Raiz>"},
                                     "<Raiz><!-- b\r\nx=\"\"\" -->\r\n</Raiz>\r\n"},
                      CasoDeMarcacao{"AnInstructionOpenedOnAnAsciiLine",
                                     {"<Raiz><?pi a", "x=\"“\" ?>", "</Raiz>"},
                                     "<Raiz><?pi a\r\nx=\"\"\" ?>\r\n</Raiz>\r\n"}),
    [](const auto& info) { return std::string(info.param.nome); });

}  // namespace

namespace {

// Without a kind tag, the lines that no rule changes go to the file a stretch at a time; with a kind
// tag that brings no rule of its own ("X") every line goes through the rules one by one. Both roads
// write the same bytes and the same notes, wherever the lines that need a rule stand: first or last
// in a piece, at the end of a word of eight bytes, after a run of plain lines, or inside a quoted
// value that plain lines continue.
struct CasoDeTrechos {
    const char* nome;
    // A piece may hold several lines, or none. Its end also ends a line, even without a '\n'.
    std::vector<std::string> pedacos;  // after the declaration's piece
    friend void PrintTo(const CasoDeTrechos& caso, std::ostream* saida) { *saida << caso.nome; }
};

// Lines that need no correction. The numbers grow from one digit to four over 40 lines (0, 37, 74
// up to 1443), so the lines differ in length and what follows them does not fall at one fixed
// offset.
std::string LinhasSimples(int quantas)
{
    std::string linhas;
    for (int i = 0; i < quantas; ++i) linhas += "  <Item>" + std::to_string(i * 37) + "</Item>\n";
    return linhas;
}

class TrechosSemTipo : public testing::TestWithParam<CasoDeTrechos> {
protected:
    AutoriaXml autoria{kFabricanteTeste};
    PastaTemporaria pasta;
};

TEST_P(TrechosSemTipo, AreWrittenAsTheLineByLineRoadWritesThem)
{
    std::vector<std::string> pedacos{"<?xml version=\"1.0\"?>\n"};
    pedacos.insert(pedacos.end(), GetParam().pedacos.begin(), GetParam().pedacos.end());
    const auto emTrechos = pasta / "A.XML";
    const auto porLinha = pasta / "B.XML";
    // Both saves get the same pieces; the empty tag takes the road by stretches and "X" the road
    // line by line. Equality alone would not notice an error common to both, so the bytes
    // themselves are fixed by TrechosSemTipoBytes.
    const auto avisosEmTrechos = SalvaXmlAudesp(pedacos, emTrechos, "", autoria);
    const auto avisosPorLinha = SalvaXmlAudesp(pedacos, porLinha, "X", autoria);
    EXPECT_EQ(PastaTemporaria::le(emTrechos), PastaTemporaria::le(porLinha));
    EXPECT_EQ(avisosEmTrechos, avisosPorLinha);
}

// In ARuleInTheTailShorterThanAWord the comma is the ninth byte of its line, just past a full word
// of eight. AQuotedValueContinuedByPlainLines opens a value, runs plain lines through it and
// closes it, so the state has to survive lines that are copied whole. In ATagLeftOpenAcrossPieces
// "<B" ends its piece without a line end, and the quoted value in the next piece still belongs to
// that tag.
INSTANTIATE_TEST_SUITE_P(
    Casos, TrechosSemTipo,
    ::testing::Values(
        CasoDeTrechos{"OnlyPlainLines", {"<Raiz>\n" + LinhasSimples(40), "</Raiz>"}},
        CasoDeTrechos{"EveryRuleAmongPlainLines",
                      {"<Raiz>\n" + LinhasSimples(9) + "  <V>1,5</V>\n" + LinhasSimples(3) + "  <N>São João</N>\n" +
                           "  <T>a\tb</T>\r\n" + LinhasSimples(2) + "  <C>x\x01y</C>\n  <A a=\"1\"/>\n" +
                           "  <!-- nota -->\n  <?pi x?>\n  <P>d'água</P>\n" + LinhasSimples(5),
                       "</Raiz>\n"}},
        CasoDeTrechos{"RulesFirstAndLastInThePiece", {"<R a=\"“\">\n" + LinhasSimples(4) + "<Z>1,2</Z>", "</R>"}},
        CasoDeTrechos{"ARuleInTheTailShorterThanAWord", {"<Raiz>\n12345678,1\n", "</Raiz>"}},
        CasoDeTrechos{"EmptyLinesAndEmptyPieces", {"<Raiz>\n\n\n", "", "\n" + LinhasSimples(2) + "\n", "</Raiz>"}},
        CasoDeTrechos{"AQuotedValueContinuedByPlainLines", {"<Raiz a=\"“\n" + LinhasSimples(3) + "fim\">“</Raiz>\n"}},
        CasoDeTrechos{"AControlCharacterOutsideAnyElementIsNotedByItsLine",
                      {"<Raiz>\n" + LinhasSimples(12) + "\x02solto\n" + LinhasSimples(6) + "\x03outro", "</Raiz>"}},
        CasoDeTrechos{"ATagLeftOpenAcrossPieces", {"<Raiz>\n" + LinhasSimples(3) + "<B", "c=\"“\"/>\n</Raiz>"}}),
    [](const auto& info) { return std::string(info.param.nome); });

// The bytes of a stretch of plain lines and of the lines among them that a rule changes.
TEST(TrechosSemTipoBytes, PlainLinesGoWholeAndTheOthersByTheirRules)
{
    PastaTemporaria pasta;
    const auto arquivo = pasta / "T.XML";
    // The whole document comes as one item. LF and CR LF both end as a single CR LF, the empty
    // line is kept, and the last line gains the end it lacked. The control character is removed,
    // not replaced by "?", which leaves C empty.
    const auto avisos = SalvaXmlAudesp(
        {"<?xml version=\"1.0\"?>\n<Raiz>\n  <A>1</A>\n  <B>2,5</B>\r\n  <C>\x01</C>\n\n  <D>é</D>\n</Raiz>"}, arquivo,
        "", AutoriaXml{kFabricanteTeste});
    EXPECT_EQ(PastaTemporaria::le(arquivo), kDeclaracao + bannerEsperado() +
                                                "<Raiz>\r\n  <A>1</A>\r\n  <B>2.5</B>\r\n  <C></C>\r\n\r\n"
                                                "  <D>\xE9</D>\r\n</Raiz>\r\n");
    // Changing 2,5 to 2.5 and encoding é lose nothing and so give no note; the removed character
    // does.
    EXPECT_EQ(avisos, std::vector<std::string>{"Caractere de controle removido do elemento \"C\" ao gravar o arquivo"});
}

}  // namespace
