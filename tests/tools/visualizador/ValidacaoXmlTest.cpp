#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "VisualizadorTestSupport.h"
#include "common/Texto.h"
#include "data/CamposDocumentoXml.h"
#include "dbclient/DataPacket.h"
#include "support/DialogosGravados.h"
#include "support/EntidadesAninhadas.h"
#include "support/OuvinteHttp.h"
#include "support/PastaSomenteLeitura.h"
#include "support/PastaTemporaria.h"
#include "tools/visualizador/ElementosDoTexto.h"
#include "tools/visualizador/LeituraDaRaiz.h"
#include "tools/visualizador/ValidacaoXml.h"
#include "xml/TXMLDocument.h"

namespace audesp::teste {
namespace {

namespace fs = std::filesystem;

constexpr const char* EsquemaTeste = R"(<?xml version="1.0"?>
<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema" targetNamespace="urn:teste" xmlns="urn:teste"
           elementFormDefault="qualified">
  <xs:element name="Raiz">
    <xs:complexType>
      <xs:sequence><xs:element name="Item" type="xs:int" maxOccurs="unbounded"/></xs:sequence>
    </xs:complexType>
  </xs:element>
</xs:schema>
)";

// A document of the test schema naming `localizacao`; with `valido` false its fourth line breaks the
// schema (a text where a number goes).
std::string Documento(const std::string& localizacao, bool valido = true)
{
    std::string texto = "<?xml version=\"1.0\"?>\n<Raiz xmlns=\"urn:teste\" "
                        "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"";
    if (!localizacao.empty()) texto += " xsi:schemaLocation=\"urn:teste " + localizacao + "\"";
    texto += ">\n  <Item>1</Item>\n";
    texto += valido ? "  <Item>2</Item>\n" : "  <Item>dois</Item>\n";
    return texto + "</Raiz>\n";
}

// The viewer's window: scripted answers of its two dialogs, the wait texts it showed.
class TelaGravada : public TelaDeEspera {
public:
    std::string pastaEscolhida;
    std::string arquivoEscolhido;
    int pedidosDePasta = 0;
    int pedidosDeArquivo = 0;
    std::vector<std::string> esperas;
    int esperasAbertas = 0;

    std::optional<fs::path> escolhePasta(const std::string&) override
    {
        ++pedidosDePasta;
        if (pastaEscolhida.empty()) return std::nullopt;
        return fs::path(pastaEscolhida);
    }
    std::optional<fs::path> escolheArquivo(const std::string& filtro) override
    {
        EXPECT_EQ(filtro, "*.XSD");
        ++pedidosDeArquivo;
        if (arquivoEscolhido.empty()) return std::nullopt;
        return fs::path(arquivoEscolhido);
    }
    void mostraAguarde(const std::string& texto, bool) override
    {
        esperas.push_back(texto);
        ++esperasAbertas;
    }
    void legendaAguarde(const std::string&) override {}
    void fechaAguarde() override { --esperasAbertas; }
    void processaEventos() override { ++pausas; }
    bool cancelamentoPedido() const override { return cancelar && pausas > 0; }

    int pausas = 0;
    bool cancelar = false;  // the user's cancel, seen from the first pause on
};

// A town's files: AUDESP.INI naming the XSD folder (laid out as the court's), a documents folder.
class ValidacaoXmlTest : public testing::Test {
protected:
    PastaTemporaria pasta;
    fs::path xsd = pasta / "xsd";
    fs::path documentos = pasta / "xml";
    DialogosGravados dialogos;
    TelaGravada tela;
    CacheDeEsquemas cache;
    NomeSchemaAudesp nomes = CalculaNomeSchema(2022);
    ConfiguracaoAudesp audespIni{pasta / "AUDESP.INI"};

    void SetUp() override
    {
        fs::create_directories(xsd / "cadcontabeis");
        fs::create_directories(documentos);
        PastaTemporaria::grava(pasta / "AUDESP.INI", "[PATH]\r\nXSDOFICIAL=" + xsd.string() + "\r\n");
        audespIni = ConfiguracaoAudesp(pasta / "AUDESP.INI");
    }
    ValidacaoXml validacao() { return ValidacaoXml(audespIni, nomes, cache, dialogos, tela); }
    fs::path documento(const std::string& texto, const std::string& nome = "doc.xml")
    {
        PastaTemporaria::grava(documentos / nome, texto);
        return documentos / nome;
    }
    // The one message of the verdict, the last dialog shown.
    const DialogosGravados::Registro& veredito() const { return dialogos.chamadas.back(); }
};

TEST_F(ValidacaoXmlTest, EsquemaDaLocalizacao)
{
    PastaTemporaria::grava(documentos / "ao_lado.xsd", EsquemaTeste);
    PastaTemporaria::grava(xsd / "so_na_pasta.xsd", EsquemaTeste);
    const fs::path cadastros = xsd / "cadcontabeis" / "AUDESP_CADASTROSCONTABEIS_2022_A.XSD";
    PastaTemporaria::grava(cadastros, EsquemaTeste);
    using S = EsquemaDoDocumento::Situacao;
    struct Caso {
        std::string localizacao;
        S situacao;
        fs::path arquivo;
        std::string procurado;
    };
    const Caso casos[] = {
        {"", S::SemLocalizacao, {}, {}},
        {"ao_lado.xsd", S::Encontrado, documentos / "ao_lado.xsd", {}},
        {"file:ao_lado.xsd", S::Encontrado, documentos / "ao_lado.xsd", {}},
        {"so_na_pasta.xsd", S::Encontrado, xsd / "so_na_pasta.xsd", {}},
        {(xsd / "so_na_pasta.xsd").string(), S::Encontrado, xsd / "so_na_pasta.xsd", {}},
        {"../cadcontabeis/AUDESP_CADASTROSCONTABEIS_2022_A.XSD", S::Encontrado, cadastros, {}},
        {"http://127.0.0.1:1/cadcontabeis/AUDESP_CADASTROSCONTABEIS_2022_A.XSD", S::Encontrado, cadastros, {}},
        {"../dadoscontabeis/AUDESP_CONTASCORRENTES_2022_A.XSD",
         S::Procurar,
         {},
         xsd.string() + "/dadoscontabeis/AUDESP_CONTASCORRENTES_2022_A.XSD"},
        {"../outra/OUTRO.XSD", S::Procurar, {}, "../outra/OUTRO.XSD"},
    };
    for (const Caso& c : casos) {
        const EsquemaDoDocumento e = EsquemaDaLocalizacao(documentos / "doc.xml", c.localizacao, xsd.string(), nomes);
        EXPECT_EQ(e.situacao, c.situacao) << c.localizacao;
        EXPECT_EQ(e.arquivo, c.arquivo) << c.localizacao;
        EXPECT_EQ(e.procurado, c.procurado) << c.localizacao;
    }
}

TEST_F(ValidacaoXmlTest, MensagemEColunaDoErroSeguemALinhaEAPosicao)
{
    const ErroDeValidacao erro{5, 10, "Element 'Item': 'dois' is not a valid value"};
    EXPECT_EQ(MensagemArquivoInvalido(erro), "Arquivo inválido! \rLINHA:5\rCARACTER NA POSIÇÃO:8\rCAUSA DO ERRO:"
                                             "Element 'Item': 'dois' is not a valid value");
    EXPECT_EQ(ColunaDaSelecao(erro), 7);
    ErroDeValidacao explicado = erro;
    explicado.explicacao = "O valor 'dois' do elemento Item não é válido";
    EXPECT_NE(MensagemArquivoInvalido(explicado).find("CAUSA DO ERRO:O valor 'dois'"), std::string::npos);
    EXPECT_EQ(ColunaDaSelecao({1, 2, "x"}), 1) << "never before the line's start";
    for (const int coluna : {0, 1, 2, 3})
        EXPECT_NE(MensagemArquivoInvalido({1, coluna, "x"}).find("\rCARACTER NA POSIÇÃO:1\r"), std::string::npos)
            << "column " << coluna;
}

// Regression: an empty file showed "CARACTER NA POSIÇÃO:-1", and a DOCTYPE was reported at the
// file's last line. The message names the line the fault is on, and a position of at least 1.
TEST_F(ValidacaoXmlTest, PosicaoNegativaEDoctypeNaUltimaLinha)
{
    PastaTemporaria::grava(documentos / "proprio.xsd", EsquemaTeste);
    std::string comDoctype = Documento("proprio.xsd");
    comDoctype.insert(comDoctype.find("<Raiz"), "<!DOCTYPE Raiz>\n");
    for (int i = 0; i < 200; ++i) comDoctype.insert(comDoctype.find("</Raiz>"), "  <Item>3</Item>\n");
    struct Caso {
        const char* nome;
        std::string texto;
        const char* inicio;
    };
    const Caso casos[] = {
        {"vazio", "", "Arquivo inválido! \rLINHA:1\rCARACTER NA POSIÇÃO:1\r"},
        {"DOCTYPE", comDoctype, "Arquivo inválido! \rLINHA:2\r"},
    };
    for (const Caso& c : casos) {
        const auto r = validacao().Valida(documento(c.texto));
        ASSERT_TRUE(r.erro.has_value()) << c.nome;
        EXPECT_EQ(veredito().texto.rfind(c.inicio, 0), 0u) << c.nome << ": " << veredito().texto;
    }
}

TEST_F(ValidacaoXmlTest, LocalizacaoQueNomeiaUmArquivoValidaContraEle)
{
    PastaTemporaria::grava(documentos / "proprio.xsd", EsquemaTeste);
    auto v = validacao();
    const auto valido = v.Valida(documento(Documento("proprio.xsd")));
    EXPECT_FALSE(valido.erro.has_value());
    EXPECT_EQ(valido.esquema, documentos / "proprio.xsd");
    EXPECT_EQ(veredito().texto, "Arquivo validado!");
    EXPECT_EQ(veredito().tipo, TipoDialogo::mtInformation);

    const auto invalido = v.Valida(documento(Documento("proprio.xsd", false)));
    ASSERT_TRUE(invalido.erro.has_value());
    EXPECT_EQ(invalido.erro->linha, 4);
    EXPECT_EQ(veredito().texto, MensagemArquivoInvalido(*invalido.erro));
    EXPECT_EQ(veredito().tipo, TipoDialogo::mtWarning);
    EXPECT_EQ(tela.pedidosDeArquivo, 0);
    EXPECT_EQ(tela.esperas, (std::vector<std::string>{"Carregando Arquivo...", "Validando...", "Carregando Arquivo...",
                                                      "Validando..."}));
    EXPECT_EQ(tela.esperasAbertas, 0);
}

// A schema that imports another from an address of the network is compiled without it: nothing is
// asked of the network, and libxml2's note of the refused address does not reach stderr.
TEST_F(ValidacaoXmlTest, EsquemaQueImportaDaRedeNaoBuscaNada)
{
    OuvinteHttp ouvinte;
    std::string esquema = EsquemaTeste;
    esquema.insert(esquema.find("  <xs:element"),
                   "  <xs:import namespace=\"urn:outro\" schemaLocation=\"" + ouvinte.url("/outro.xsd") + "\"/>\n");
    PastaTemporaria::grava(documentos / "com_import.xsd", esquema);
    testing::internal::CaptureStderr();
    const auto r = validacao().Valida(documento(Documento("com_import.xsd")));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(r.erro.has_value());
    EXPECT_EQ(r.esquema, documentos / "com_import.xsd");
    EXPECT_TRUE(ouvinte.pedidos().empty());
}

// A document whose DOCTYPE names a DTD of the network, a parameter entity of the network and external
// entities (a local file, an address of the network): every reading of the viewer (the root, the
// form, the validation with and without a schema, the tree, the report) asks nothing of the network
// and shows nothing of the outside text.
TEST_F(ValidacaoXmlTest, DoctypeDaRedeOuEntidadeExternaNaoBuscaNadaNemMostraOQueEstaFora)
{
    OuvinteHttp ouvinte;
    const std::string segredo = "SEGREDO-DE-FORA";
    PastaTemporaria::grava(pasta / "segredo.txt", segredo);
    PastaTemporaria::grava(documentos / "proprio.xsd", EsquemaTeste);
    const auto hostil = [&](const std::string& localizacao) {
        std::string texto = Documento(localizacao);
        texto.insert(texto.find("<Raiz"), "<!DOCTYPE Raiz SYSTEM \"" + ouvinte.url("/audesp.dtd") +
                                              "\" [\n  <!ENTITY % remota SYSTEM \"" + ouvinte.url("/parametro.dtd") +
                                              "\">\n  %remota;\n  <!ENTITY segredo SYSTEM \"file://" +
                                              (pasta / "segredo.txt").string() + "\">\n  <!ENTITY distante SYSTEM \"" +
                                              ouvinte.url("/entidade.xml") + "\">\n]>\n");
        texto.replace(texto.find("<Item>1</Item>"), 14, "<Item>&segredo;</Item><Item>&distante;</Item>");
        return texto;
    };
    const fs::path comEsquema = documento(hostil("proprio.xsd"), "com_esquema.xml");
    const fs::path semEsquema = documento(hostil(""), "sem_esquema.xml");
    std::vector<std::string> vistos;
    ASSERT_TRUE(LeRaiz(comEsquema).raiz.has_value());
    for (const fs::path& arquivo : {comEsquema, semEsquema}) {
        if (const auto erro = PrimeiroErroDeFormacao(arquivo).erro) vistos.push_back(erro->causa);
        validacao().Valida(arquivo);
        db::Dataset qrb("Qrb");
        CamposDocumentoXml(arquivo, qrb);
        for (qrb.first(); !qrb.eof(); qrb.next()) vistos.push_back(qrb.field("CAMPOS").asText());
        const TextoDoArquivo texto = TextoLido(pasta / "lido.xml", PastaTemporaria::le(arquivo));
        const auto raiz = RaizDoTexto(texto);
        ASSERT_TRUE(raiz.has_value());
        for (const ElementoDoTexto& e : FilhosNoTexto(texto, *raiz, raiz->conteudo, 100)) vistos.push_back(e.valor);
    }
    for (const std::string& texto : dialogos.textos()) vistos.push_back(texto);
    EXPECT_TRUE(ouvinte.pedidos().empty()) << testing::PrintToString(ouvinte.pedidos());
    for (const std::string& texto : vistos) EXPECT_EQ(texto.find(segredo), std::string::npos) << texto;
    EXPECT_NE(std::find(vistos.begin(), vistos.end(), "&segredo;"), vistos.end()) << "shown as written";
}

// The message of what `le` throws; empty when it throws nothing.
std::string mensagemDe(const std::function<void()>& le)
{
    try {
        le();
    } catch (const std::exception& e) {
        return e.what();
    }
    return {};
}

std::string textoDe(const std::optional<ErroDeValidacao>& erro) { return erro ? erro->Texto() : "sem erro"; }

// The same text in UTF-16 (little-endian, with its byte order mark), for a text of ASCII alone.
std::string EmUtf16(const std::string& texto)
{
    std::string utf16 = "\xFF\xFE";
    for (const char c : texto) utf16 += {c, '\0'};
    return utf16;
}

// Regression: a document of ten levels of nested entities kept the viewer at "Carregando Arquivo..."
// for hours (libxml2 read an entity's text again at each reference), and the error, when it came, was
// placed at line 1. Every reading of a file from outside answers it within a second at the line of
// its fault: the reference to the entity that nests the others, or the DOCTYPE where the reading
// refuses one; the root's reading ends before the reference, and the tree shows it as written.
TEST_F(ValidacaoXmlTest, EntidadesAninhadasPrendiamOVisualizador)
{
    PastaTemporaria::grava(documentos / "proprio.xsd", EsquemaTeste);
    const std::string raizComEsquema =
        "<Raiz xmlns=\"urn:teste\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
        "xsi:schemaLocation=\"urn:teste proprio.xsd\">";
    const fs::path semEsquema = documento(DocumentoDeEntidadesAninhadas(), "aninhadas.xml");
    const fs::path comEsquema = documento(DocumentoDeEntidadesAninhadas(raizComEsquema), "aninhadas_xsd.xml");
    const fs::path emUtf16 = documento(EmUtf16(DocumentoDeEntidadesAninhadas(raizComEsquema)), "aninhadas_16.xml");
    const std::string linha = std::to_string(LinhaDaReferenciaAninhada);
    const std::string recusa = "entidade que se refere a outra entidade não é aceita: e9";
    const std::string doctype = "declaração DOCTYPE não é aceita";
    struct Caso {
        const char* leitura;
        std::function<std::string()> le;
        std::vector<std::string> esperados;  // in the verdict's text
    };
    const Caso casos[] = {
        {"the form of the file",
         [&] { return textoDe(PrimeiroErroDeFormacao(semEsquema).erro); },
         {"Linha " + linha + ", coluna ", recusa}},
        {"the form of the text read",
         [&] {
             const TextoDoArquivo texto = TextoLido(pasta / "lido.xml", PastaTemporaria::le(semEsquema));
             return textoDe(PrimeiroErroDeFormacaoDoTexto(texto.Bytes()).erro);
         },
         {"Linha " + linha + ", coluna ", recusa}},
        {"the root", [&] { return LeRaiz(comEsquema).raiz.value_or(RaizDoDocumento{}).localizacao; }, {"proprio.xsd"}},
        {"the tree's elements",
         [&] {
             const TextoDoArquivo texto = TextoLido(pasta / "lido.xml", PastaTemporaria::le(semEsquema));
             return RaizDoTexto(texto).value_or(ElementoDoTexto{}).valor;
         },
         {"&e9;"}},
        {"the validation of the form alone",
         [&] {
             validacao().Valida(semEsquema);
             return veredito().texto;
         },
         {"Arquivo inválido! \rLINHA:" + linha + "\r", "CAUSA DO ERRO:" + recusa}},
        {"the validation against the schema",
         [&] {
             validacao().Valida(comEsquema);
             return veredito().texto;
         },
         {"Arquivo inválido! \rLINHA:2\r", doctype}},
        {"the validator",
         [&] { return EsquemaXsd(documentos / "proprio.xsd").Valida(comEsquema).erros.at(0).Texto(); },
         {"Linha 2, ", doctype}},
        {"the validator in UTF-16",
         [&] { return EsquemaXsd(documentos / "proprio.xsd").Valida(emUtf16).erros.at(0).Texto(); },
         {"Linha 2, ", doctype}},
        {"the report",
         [&] {
             db::Dataset qrb("Qrb");
             return mensagemDe([&] { CamposDocumentoXml(semEsquema, qrb); });
         },
         {"não é um documento XML válido: linha " + linha + ": "}},
        {"a document read whole",
         [&] {
             TXMLDocument lido;
             return mensagemDe([&] { lido.LoadFromFile(semEsquema); });
         },
         {"não é um documento XML válido (linha " + linha + ", coluna ", recusa}},
        {"a data packet",
         [&] { return mensagemDe([&] { db::DataPacket::fromXml(PastaTemporaria::le(semEsquema)); }); },
         {doctype + " (linha 2)"}},
    };
    for (const Caso& c : casos) {
        const auto inicio = std::chrono::steady_clock::now();
        const std::string veredito = c.le();
        EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(1)) << c.leitura;
        for (const std::string& esperado : c.esperados)
            EXPECT_NE(veredito.find(esperado), std::string::npos) << c.leitura << ": " << veredito;
    }
}

// The user's cancel stops a validation, against a schema or of the form alone, with
// "Operação Cancelada!!!" and no verdict; the pauses let the window repaint.
TEST_F(ValidacaoXmlTest, CancelarInterrompeAValidacao)
{
    PastaTemporaria::grava(documentos / "proprio.xsd", EsquemaTeste);
    for (const char* localizacao : {"proprio.xsd", ""}) {
        std::string texto = Documento(localizacao);
        std::string itens;
        for (int i = 0; i < 80000; ++i) itens += "  <Item>" + std::to_string(i) + "</Item>\n";  // past a piece
        texto.insert(texto.find("</Raiz>"), itens);
        tela.pausas = 0;
        tela.cancelar = true;
        const auto r = validacao().Valida(documento(texto));
        EXPECT_TRUE(r.cancelada) << localizacao;
        EXPECT_FALSE(r.erro.has_value()) << localizacao;
        EXPECT_EQ(veredito().texto, "Operação Cancelada!!!") << localizacao;
        EXPECT_GT(tela.pausas, 0) << localizacao;
        EXPECT_EQ(tela.esperasAbertas, 0) << localizacao;

        tela.cancelar = false;
        EXPECT_FALSE(validacao().Valida(documento(texto)).cancelada) << localizacao;
        EXPECT_EQ(veredito().texto, "Arquivo validado!") << localizacao;
    }
}

TEST_F(ValidacaoXmlTest, XsdQueFaltaEPedidoEOEscolhidoValida)
{
    PastaTemporaria::grava(pasta / "escolhido.xsd", EsquemaTeste);
    tela.arquivoEscolhido = (pasta / "escolhido.xsd").string();
    const auto r =
        validacao().Valida(documento(Documento("../cadcontabeis/AUDESP_CADASTROSCONTABEIS_2022_A.XSD", false)));
    ASSERT_GE(dialogos.chamadas.size(), 2u);
    EXPECT_EQ(dialogos.chamadas[0].texto,
              "Localize o arquivo " + xsd.string() + "/cadcontabeis/AUDESP_CADASTROSCONTABEIS_2022_A.XSD");
    EXPECT_EQ(tela.pedidosDeArquivo, 1);
    ASSERT_TRUE(r.erro.has_value()) << "validated against the chosen schema";
    EXPECT_EQ(r.esquema, pasta / "escolhido.xsd");
}

// Regression: a cancelled schema dialog ended in "Arquivo validado!" although only the form was
// checked; the verdict says so, and a file that breaks is still invalid.
TEST_F(ValidacaoXmlTest, CancelarOXsdDiziaArquivoValidado)
{
    auto v = validacao();
    const auto r = v.Valida(documento(Documento("../nenhum/NENHUM.XSD", false)));
    EXPECT_EQ(dialogos.chamadas.front().texto, "Localize o arquivo ../nenhum/NENHUM.XSD");
    EXPECT_FALSE(r.erro.has_value()) << "well formed: nothing more to find without a schema";
    EXPECT_TRUE(r.esquema.empty());
    EXPECT_TRUE(r.esquemaRecusado);
    EXPECT_EQ(veredito().texto, "Arquivo bem formado! O esquema (XSD) não foi verificado.");
    EXPECT_EQ(veredito().tipo, TipoDialogo::mtWarning);

    std::string quebrado = Documento("../nenhum/NENHUM.XSD");
    quebrado.replace(quebrado.find("</Item>"), 7, "</Itm>");
    const auto q = v.Valida(documento(quebrado));
    ASSERT_TRUE(q.erro.has_value());
    EXPECT_EQ(veredito().texto.rfind("Arquivo inválido! \rLINHA:3\r", 0), 0u) << veredito().texto;
}

TEST_F(ValidacaoXmlTest, SemLocalizacaoSoAFormacaoSemPedirXsd)
{
    auto v = validacao();
    const auto semLocalizacao = v.Valida(documento(Documento("")));
    EXPECT_FALSE(semLocalizacao.erro.has_value());
    EXPECT_FALSE(semLocalizacao.esquemaRecusado);
    EXPECT_EQ(dialogos.textos(), std::vector<std::string>{"Arquivo validado!"});

    const auto quebrado = v.Valida(documento("<?xml version=\"1.0\"?>\n<Raiz>\n  <Item>1</Itm>\n</Raiz>\n"));
    ASSERT_TRUE(quebrado.erro.has_value());
    EXPECT_EQ(quebrado.erro->linha, 3);
    EXPECT_EQ(veredito().texto.rfind("Arquivo inválido! \rLINHA:3\r", 0), 0u) << veredito().texto;
    EXPECT_EQ(tela.pedidosDeArquivo, 0);
}

TEST_F(ValidacaoXmlTest, PastaXsd)
{
    EXPECT_EQ(validacao().PastaXsd(), xsd.string());
    EXPECT_TRUE(dialogos.chamadas.empty());

    // A folder that does not exist is asked for; the choice is stored.
    audespIni.GravaPastaXsd((pasta / "sumiu").string());
    tela.pastaEscolhida = xsd.string();
    EXPECT_EQ(validacao().PastaXsd(), xsd.string());
    EXPECT_EQ(dialogos.textos(),
              std::vector<std::string>{"Indique a pasta se encontram os XSDs audesp está instalado!"});
    EXPECT_EQ(ConfiguracaoAudesp(pasta / "AUDESP.INI").PastaXsd(), xsd.string());

    // Cancelled: empty, nothing stored.
    audespIni.GravaPastaXsd("");
    tela.pastaEscolhida.clear();
    EXPECT_EQ(validacao().PastaXsd(), "");
    EXPECT_EQ(ConfiguracaoAudesp(pasta / "AUDESP.INI").PastaXsd(), "");
    EXPECT_EQ(tela.pedidosDePasta, 2);
}

// Regression: a folder chosen while AUDESP.INI could not be written aborted the validation. It
// validates with the folder chosen, and says that the folder was not kept, naming the file and why.
TEST_F(ValidacaoXmlTest, PastaEscolhidaComAudespIniSomenteLeituraAbortavaAValidacao)
{
    PastaTemporaria::grava(xsd / "so_na_pasta.xsd", EsquemaTeste);
    const fs::path arquivo = documento(Documento("so_na_pasta.xsd", false));
    const std::string sumiu = (pasta / "sumiu").string();
    audespIni.GravaPastaXsd(sumiu);
    tela.pastaEscolhida = xsd.string();
    ValidacaoXml::Veredito r;
    {
        const PastaSomenteLeitura somenteLeitura(pasta.caminho());
        r = validacao().Valida(arquivo);
    }
    ASSERT_TRUE(r.erro.has_value());
    EXPECT_EQ(r.erro->linha, 4) << "validated against the schema of the folder chosen";
    EXPECT_EQ(r.esquema, xsd / "so_na_pasta.xsd");
    ASSERT_EQ(dialogos.chamadas.size(), 3u) << testing::PrintToString(dialogos.textos());
    EXPECT_EQ(dialogos.chamadas[0].texto, "Indique a pasta se encontram os XSDs audesp está instalado!");
    const auto& aviso = dialogos.chamadas[1];
    EXPECT_EQ(aviso.texto, std::string(PastaXsdNaoGuardada) + QuebraLinha() + QuebraLinha() +
                               "Não foi possível gravar o arquivo " + (pasta / "AUDESP.INI").string() +
                               ": O sistema não tem permissão para gravar ou ler o arquivo ou a pasta!");
    EXPECT_EQ(aviso.tipo, TipoDialogo::mtWarning);
    EXPECT_FALSE(aviso.detalhe.empty()) << "the system's own text, on demand";
    EXPECT_EQ(veredito().texto, MensagemArquivoInvalido(*r.erro));
    EXPECT_EQ(ConfiguracaoAudesp(pasta / "AUDESP.INI").PastaXsd(), sumiu) << "nothing written";
}

TEST_F(ValidacaoXmlTest, SemAudespIniNadaEPerguntado)
{
    fs::remove(pasta / "AUDESP.INI");
    ConfiguracaoAudesp semArquivo(pasta / "AUDESP.INI");
    ValidacaoXml v(semArquivo, nomes, cache, dialogos, tela);
    EXPECT_EQ(v.PastaXsd(), "");
    EXPECT_TRUE(dialogos.chamadas.empty());
    EXPECT_EQ(tela.pedidosDePasta, 0);
}

}  // namespace
}  // namespace audesp::teste
