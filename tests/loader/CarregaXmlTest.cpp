#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "CargaTeste.h"
#include "DemoCarregador.h"
#include "common/Charset.h"
#include "loader/CarregaXml.h"
#include "support/PastaTemporaria.h"
#include "xml/SalvaXmlAudesp.h"

namespace audesp::teste {
namespace {

using carga::CarregaXml;
using carga::Controle;
using carga::EscolhaDaCarga;
using carga::ModoCarga;

std::string e(const std::string& tag, const std::string& texto) { return "<" + tag + ">" + texto + "</" + tag + ">"; }

std::string disponibilidade(const std::string& fonte = "01", const std::string& saldoInicial = "10.00")
{
    return "<DisponibilidadeFinanceira>" + e("Entidade", "6292") + e("FonteRecursos", fonte) +
           e("CodigoAplicacao", "1100000") + Movimento("111110100", saldoInicial) + "</DisponibilidadeFinanceira>";
}

const std::string LoadQuestion =
    "O dados já incluidos de CONTAS CORRENTES do mês de MAIO pertencente a entidade CÂMARA MUNICIPAL DE TESTE serão "
    "excluídos para a Importação!!!\rDeseja realmente continuar?";

class CarregaXmlTest : public CargaTeste {
protected:
    CarregaXml& carga(ModoCarga modo = ModoCarga::Normal)
    {
        if (!carga_) carga_ = std::make_unique<CarregaXml>(dm(), tela, modo);
        return *carga_;
    }
    EscolhaDaCarga escolha(const std::filesystem::path& arquivo, int tipo = 2, int mes = 4)
    {
        EscolhaDaCarga e;
        e.operacao = 'I';
        e.tipo = tipo;
        e.mes = mes;
        e.entidade = "2";
        e.nomeEntidade = "CÂMARA MUNICIPAL DE TESTE";
        e.arquivo = arquivo;
        return e;
    }
    // A previous load of the chamber's May current accounts, with its DESCRITOR row.
    void cargaAnterior()
    {
        conexao().execute(
            "INSERT INTO ADP_CCR_DISPONIBILIDADE (PK_ADP_CCR_DISPONIBILIDADE, CODIGO, ENTIDADE_KOVA, "
            "ENTIDADE_AUDESP, MES, EXERC, FONTERECURSOS) VALUES (-1, 0, 2, 6292, '05', '2022', 'ANTIGA')");
        conexao().execute("INSERT INTO DESCRITOR (PK_DESCRITOR, ENTIDADE_KOVA, MES, EXERC, TIPO, VANTOREL) VALUES "
                          "(-1, 2, '05', '2022', 'CORRENTE', 'S')");
    }
    std::vector<std::string> fontes()
    {
        return linhas("SELECT FONTERECURSOS FROM ADP_CCR_DISPONIBILIDADE ORDER BY CODIGO");
    }
    std::vector<std::string> descritores()
    {
        return linhas("SELECT ENTIDADE_KOVA, MES, EXERC, TIPO, VANTOREL FROM DESCRITOR");
    }

    std::unique_ptr<CarregaXml> carga_;
};

// A foreign file: prepared with the court's root, cleaned, validated against the program's schema,
// loaded in place of the previous load, booked in DESCRITOR (one row, VANTOREL N); the chosen file
// is left as it was.
TEST_F(CarregaXmlTest, ArquivoDeOutroProdutorCarregaEAnotaODescritor)
{
    cargaAnterior();
    const std::string original = DocumentoContasCorrentes(disponibilidade("01") + disponibilidade("02"));
    const auto arquivo = arquivoXml("CAMARA_MAIO.xml", original);
    dialogos->responde(ResultadoModal::mrYes);
    const auto r = carga().Confirma(escolha(arquivo));
    EXPECT_TRUE(r.concluida);
    EXPECT_TRUE(r.ocultaPainel);
    EXPECT_EQ(dialogos->textos(), (std::vector<std::string>{LoadQuestion, "Registros do XML Gravados com Sucesso!!!"}));
    EXPECT_EQ(fontes(), (std::vector<std::string>{"01", "02"}));
    EXPECT_EQ(descritores(), std::vector<std::string>{"2|05|2022|CORRENTE|N"});
    EXPECT_EQ(PastaTemporaria::le(arquivo), original);
    ASSERT_TRUE(r.textoDoArquivo);
    EXPECT_NE(r.textoDoArquivo->find("xsi:schemaLocation=\"http://www.tce.sp.gov.br/audesp/xml/dadoscontabeis "
                                     "../dadoscontabeis/AUDESP_CONTASCORRENTES_2022_A.XSD\">"),
              std::string::npos);
    EXPECT_EQ(carga().ARQUIVO, (pastaXsd() / "dadoscontabeis/AUDESP_CONTASCORRENTES_2022_A.XSD").string());
    EXPECT_FALSE(tela.aguardeAberto);

    const auto painel = carga().StatusXML(2, 4, "2");
    EXPECT_TRUE(painel.visivel);
    EXPECT_EQ(painel.rotulo, "Meses Carregados (Conta-Corrente)");
    for (int m = 1; m <= 14; ++m) EXPECT_EQ(painel.carregado[static_cast<std::size_t>(m - 1)], m == 5) << m;
}

// Regression: a long prolog before the root (a comment of 70 KB) hid the root's schema reference:
// the load asked "Localize o arquivo " with an empty name. The document now loads as any other, and
// one that names no schema at all says so.
TEST_F(CarregaXmlTest, PrologoLongoPediaOArquivoSemNome)
{
    std::string documento = DocumentoContasCorrentes(disponibilidade("01"));
    documento.insert(documento.find("?>") + 2, "\n<!-- " + std::string(70 * 1024, 'x') + " -->");
    EXPECT_TRUE(carga().Confirma(escolha(arquivoXml("prologo.xml", documento))).concluida);
    EXPECT_EQ(dialogos->textos(), std::vector<std::string>{"Registros do XML Gravados com Sucesso!!!"});
    EXPECT_EQ(fontes(), std::vector<std::string>{"01"});
}

// A file of this suite (its writer's banner) is taken as it is, with its own schema location, and
// booked with VANTOREL S.
TEST_F(CarregaXmlTest, ArquivoDaSuiteCarregaComVantorelS)
{
    std::string texto = win1252ToUtf8(DocumentoContasCorrentes(disponibilidade()));
    texto.replace(
        texto.find("xmlns:gen="), 0,
        "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xsi:schemaLocation=\"http://www.tce.sp.gov.br/"
        "audesp/xml/dadoscontabeis ../dadoscontabeis/AUDESP_CONTASCORRENTES_2022_A.XSD\" ");
    const auto arquivo = pasta() / "suite.xml";
    SalvaXmlAudespTexto(texto, arquivo, "", AutoriaXml{});
    dialogos->responde(ResultadoModal::mrYes);
    EXPECT_TRUE(carga().Confirma(escolha(arquivo)).concluida);
    EXPECT_EQ(carga().VANTOREL, "S");
    EXPECT_EQ(descritores(), std::vector<std::string>{"2|05|2022|CORRENTE|S"});
}

// A document the schema refuses: the line, the column and the cause, then "Operação Cancelada", and
// nothing of the load changes (no transaction was begun).
TEST_F(CarregaXmlTest, ArquivoInvalidoMostraLinhaColunaECausaENaoCarregaNada)
{
    cargaAnterior();
    const auto arquivo = arquivoXml("invalido.xml", DocumentoContasCorrentes(disponibilidade("01", "dez reais")));
    const auto r = carga().Confirma(escolha(arquivo));
    EXPECT_FALSE(r.concluida);
    ASSERT_EQ(dialogos->textos().size(), 2u);
    ASSERT_TRUE(r.textoDoArquivo);
    const auto linhasDoMemo = carga::LinhasDoTexto(*r.textoDoArquivo);
    std::size_t linha = 0;
    while (linha < linhasDoMemo.size() && linhasDoMemo[linha].find("dez reais") == std::string::npos) ++linha;
    const std::string caixa = dialogos->textos()[0];
    EXPECT_EQ(caixa.rfind("Arquivo inválido! \rLINHA:" + std::to_string(linha + 1) + "\rCARACTER NA POSIÇÃO:", 0), 0u)
        << caixa;
    EXPECT_NE(caixa.find("\rCAUSA DO ERRO:"), std::string::npos) << caixa;
    EXPECT_NE(caixa.find("SaldoInicial"), std::string::npos) << caixa;
    EXPECT_NE(caixa.find("<SaldoInicial>dez reais</SaldoInicial>"), std::string::npos) << "the line's text follows";
    EXPECT_EQ(dialogos->textos()[1], "Operação Cancelada!!!\rArquivo com Erros, verifique!!!");
    EXPECT_EQ(fontes(), std::vector<std::string>{"ANTIGA"});
    EXPECT_EQ(descritores(), std::vector<std::string>{"2|05|2022|CORRENTE|S"});
}

// Regression: the schema errors were libxml2's English; the common ones are now said in Portuguese
// with the element, line and column, and libxml2's text goes under the details.
TEST_F(CarregaXmlTest, ErroDoEsquemaEraOInglesDaLibxml2)
{
    struct Caso {
        std::string documento;
        std::string causa;
    };
    std::string foraDeOrdem = disponibilidade();
    foraDeOrdem.replace(foraDeOrdem.find("<Entidade>"), 0, "<Intruso>1</Intruso>");
    const Caso casos[] = {
        {disponibilidade("01", "dez reais"), "O valor 'dez reais' do elemento SaldoInicial não é válido"},
        {foraDeOrdem, "O elemento Intruso não era esperado nesta posição"},
    };
    for (const Caso& c : casos) {
        dialogos->chamadas.clear();
        const auto arquivo = arquivoXml("invalido.xml", DocumentoContasCorrentes(c.documento));
        EXPECT_FALSE(carga().Confirma(escolha(arquivo)).concluida);
        ASSERT_EQ(dialogos->chamadas.size(), 2u);
        const auto& caixa = dialogos->chamadas[0];
        EXPECT_EQ(caixa.texto.rfind("Arquivo inválido! \rLINHA:", 0), 0u) << caixa.texto;
        EXPECT_NE(caixa.texto.find("\rCARACTER NA POSIÇÃO:"), std::string::npos) << caixa.texto;
        EXPECT_NE(caixa.texto.find("\rCAUSA DO ERRO:" + c.causa), std::string::npos) << caixa.texto;
        EXPECT_TRUE(caixa.detalhe.starts_with("Element '")) << caixa.detalhe;
        EXPECT_EQ(caixa.texto.find("Element '"), std::string::npos) << caixa.texto;
    }
}

// The five bytes that Windows-1252 leaves without a character.
class ByteIndefinidoTest : public CarregaXmlTest, public testing::WithParamInterface<unsigned char> {};

// Regression: in a file declared ISO-8859-1 a byte that Windows-1252 leaves undefined passed the
// validation (which reads the file as ISO-8859-1), but the walk's reader refused it and stopped there
// as at the document's end: the earlier load was removed, the month booked and success shown, and
// not one item loaded. The walk decodes the file as the program reads and writes its own documents:
// the byte is the control character of its number, as the validation read it, every item loads, and
// the program writes the loaded text back as the file's byte.
TEST_P(ByteIndefinidoTest, EsvaziavaACargaDadaComoSucesso)
{
    cargaAnterior();
    const char byte = static_cast<char>(GetParam());
    const std::string caractere = win1252ToUtf8(std::string(1, byte));
    ASSERT_EQ(caractere, latin1ToUtf8(std::string(1, byte))) << "ISO-8859-1 reads it as the same character";
    const std::string documento = DocumentoContasCorrentes(
        disponibilidade("01") + disponibilidade("A" + caractere + "B") + disponibilidade("03"));
    ASSERT_NE(documento.find(std::string("A") + byte + "B"), std::string::npos) << "the byte is in the file";
    const auto arquivo = arquivoXml("CAMARA_MAIO.xml", documento);
    // Chosen in the window, the file is taken as well formed and shown with the same character.
    EXPECT_NE(carga().EscolheArquivo(arquivo).TextoUtf8().find("A" + caractere + "B"), std::string::npos);
    dialogos->responde(ResultadoModal::mrYes);
    const auto r = carga().Confirma(escolha(arquivo));
    EXPECT_TRUE(r.concluida);
    EXPECT_EQ(dialogos->textos(), (std::vector<std::string>{LoadQuestion, "Registros do XML Gravados com Sucesso!!!"}));
    EXPECT_EQ(descritores(), std::vector<std::string>{"2|05|2022|CORRENTE|N"});
    ASSERT_EQ(fontes(), (std::vector<std::string>{"01", "A" + caractere + "B", "03"}));

    const auto escrito = pasta() / "escrito.xml";
    SalvaXmlAudespTexto("<?xml version=\"1.0\"?>\n<Raiz><FonteRecursos>" + fontes()[1] + "</FonteRecursos></Raiz>",
                        escrito, "", AutoriaXml{});
    EXPECT_NE(PastaTemporaria::le(escrito).find(std::string("<FonteRecursos>A") + byte + "B</FonteRecursos>"),
              std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Windows1252, ByteIndefinidoTest, testing::Values(0x81, 0x8D, 0x8F, 0x90, 0x9D),
                         [](const testing::TestParamInfo<unsigned char>& i) {
                             static constexpr char Hexa[] = "0123456789ABCDEF";
                             return std::string("Byte") + Hexa[i.param >> 4] + Hexa[i.param & 0xF];
                         });

// A document of another entity passes the schema and is refused by the walk: its one message, asked
// nothing before (the check that refuses the file comes before the question), and the previous
// load and its DESCRITOR row stay.
TEST_F(CarregaXmlTest, RecusaDoPercursoDesfazARemocaoDaCargaAnterior)
{
    cargaAnterior();
    Cabecalho c;
    c.entidade = "6293";
    const auto arquivo = arquivoXml("outra.xml", DocumentoContasCorrentes(disponibilidade(), c));
    const auto r = carga().Confirma(escolha(arquivo));
    EXPECT_FALSE(r.concluida);
    EXPECT_EQ(dialogos->textos(), std::vector<std::string>{"XML selecionado não pertence a Entidade selecionada!!!"});
    EXPECT_EQ(carga().SITUACAO, 99);
    EXPECT_EQ(fontes(), std::vector<std::string>{"ANTIGA"});
    EXPECT_EQ(descritores(), std::vector<std::string>{"2|05|2022|CORRENTE|S"});
    EXPECT_FALSE(tela.aguardeAberto);
}

// Regression: the replacement was asked about even when nothing of that month and kind had been
// loaded; it is asked only when an earlier load is there, and No leaves it as it was.
TEST_F(CarregaXmlTest, PerguntaDaSubstituicaoSoComCargaAnterior)
{
    const auto arquivo = arquivoXml("CAMARA_MAIO.xml", DocumentoContasCorrentes(disponibilidade("01")));
    EXPECT_TRUE(carga().Confirma(escolha(arquivo)).concluida);
    EXPECT_EQ(dialogos->textos(), std::vector<std::string>{"Registros do XML Gravados com Sucesso!!!"});

    dialogos->chamadas.clear();
    conexao().execute("UPDATE ADP_CCR_DISPONIBILIDADE SET FONTERECURSOS = 'ANTIGA'");
    dialogos->responde(ResultadoModal::mrNo);
    EXPECT_FALSE(carga().Confirma(escolha(arquivo)).concluida);
    EXPECT_EQ(dialogos->textos(), std::vector<std::string>{LoadQuestion});
    EXPECT_EQ(fontes(), std::vector<std::string>{"ANTIGA"});
    EXPECT_EQ(descritores(), std::vector<std::string>{"2|05|2022|CORRENTE|N"});
    EXPECT_FALSE(dm().Conexao.inTransaction());
    EXPECT_FALSE(tela.aguardeAberto);
}

// Regression: the trial-balance lines whose opening nature is empty (the program writes it so for a
// zero opening balance) were dropped and the load said success; they load now, and a line the load
// cannot take (an empty nature on a balance that is not zero, a missing element) is reported with
// its account, and nothing is loaded.
TEST_F(CarregaXmlTest, LinhaDoBalanceteComNaturezaVaziaSumiaEACargaDiziaSucesso)
{
    const auto linha = [](const std::string& conta, const std::string& saldo, const std::string& natureza,
                          bool comNatFinal = true) {
        return "<MovimentoMensal><CodigoContabil>" + e("ContaContabil", conta) + e("EntidadeCtb", "6292") +
               "</CodigoContabil><MovimentoContabil>" + e("SaldoInicial", saldo) + e("NatInicial", natureza) +
               e("MovimentoCredito", "0.00") + e("MovimentoDebito", "5.00") + e("SaldoFinal", "5.00") +
               (comNatFinal ? e("NatFinal", "D") : std::string()) + "</MovimentoContabil></MovimentoMensal>";
    };
    const auto balancete = [&](const std::string& linhas) {
        return arquivoXml("balancete.xml", DocumentoBalancete(linha("111110100", "1.00", "D") + linhas));
    };
    EXPECT_TRUE(carga()
                    .Confirma(escolha(balancete(linha("712310000", "0.00", "") + linha("812310000", "0.00", "")), 1))
                    .concluida);
    EXPECT_EQ(linhas("SELECT BALCO, SALDO_INICIAL, SALDO_FINAL FROM CONPLA_TCE_MES WHERE UG = 2 ORDER BY BALCO"),
              (std::vector<std::string>{"111110100|1|5", "712310000|0|5", "812310000|0|5"}));
    EXPECT_EQ(dialogos->textos().back(), "Registros do XML Gravados com Sucesso!!!");

    dialogos->chamadas.clear();
    dialogos->responde(ResultadoModal::mrYes);
    EXPECT_FALSE(
        carga()
            .Confirma(escolha(balancete(linha("712310000", "3.00", "") + linha("812310000", "0.00", "D", false)), 1))
            .concluida);
    ASSERT_EQ(dialogos->chamadas.size(), 2u) << ::testing::PrintToString(dialogos->textos());
    EXPECT_EQ(dialogos->chamadas[1].texto, "Erro ao Gravar os Registros do XML!!!\rLinhas do balancete não carregadas:"
                                           "\rCONTA 712310000: NATUREZA DO SALDO INICIAL (3.00) NÃO INFORMADA"
                                           "\rCONTA 812310000: LINHA INCOMPLETA");
    EXPECT_EQ(dialogos->chamadas[1].tipo, TipoDialogo::mtError);
    EXPECT_EQ(linhas("SELECT BALCO FROM CONPLA_TCE_MES WHERE UG = 2 ORDER BY BALCO"),
              (std::vector<std::string>{"111110100", "712310000", "812310000"}))
        << "the earlier load stays";
}

// A row the database refuses rolls the whole load back: the previous load and DESCRITOR stay, and
// the message carries the database's text as its detail.
TEST_F(CarregaXmlTest, LinhaRecusadaDesfazACargaInteira)
{
    cargaAnterior();
    const auto arquivo = arquivoXml(
        "recusa.xml", DocumentoContasCorrentes(disponibilidade("01") + disponibilidade(std::string(11, '9'))));
    dialogos->responde(ResultadoModal::mrYes);
    const auto r = carga().Confirma(escolha(arquivo));
    EXPECT_FALSE(r.concluida);
    ASSERT_EQ(dialogos->chamadas.size(), 2u);
    EXPECT_EQ(dialogos->chamadas[1].texto, "Erro ao Gravar os Registros do XML!!!");
    EXPECT_EQ(dialogos->chamadas[1].tipo, TipoDialogo::mtError);
    EXPECT_FALSE(dialogos->chamadas[1].detalhe.empty());
    EXPECT_EQ(carga().ERROR, 1);
    EXPECT_EQ(fontes(), std::vector<std::string>{"ANTIGA"});
    EXPECT_EQ(descritores(), std::vector<std::string>{"2|05|2022|CORRENTE|S"});
}

// Regression: an error raised while a record was copied (a programme that is no number) left the load
// transaction open on the shared connection until Cancelar; it is rolled back at once now, and the
// previous load stays.
TEST_F(CarregaXmlTest, ErroAoCopiarUmRegistroDesfazACargaNaHora)
{
    cargaAnterior();
    const std::string dotacao =
        "<DotacaoOrcamentaria><EntidadeOrcamentaria><gen:Orgao>6292</gen:Orgao><gen:UO>1</gen:UO><gen:UE>1</gen:UE>"
        "</EntidadeOrcamentaria>" +
        e("Funcao", "04") + e("SubFuncao", "122") + e("Programa", "12A") + Movimento() + "</DotacaoOrcamentaria>";
    const auto arquivo = arquivoXml("programa.xml", DocumentoContasCorrentes(disponibilidade("03") + dotacao));
    dialogos->responde(ResultadoModal::mrYes);
    const auto r = carga().Confirma(escolha(arquivo));
    EXPECT_FALSE(r.concluida);
    ASSERT_EQ(dialogos->chamadas.size(), 2u);
    EXPECT_EQ(dialogos->chamadas[1].texto, "'12A' is not a valid integer value");
    EXPECT_EQ(dialogos->chamadas[1].tipo, TipoDialogo::mtError);
    EXPECT_FALSE(dm().Conexao.inTransaction());
    EXPECT_EQ(fontes(), std::vector<std::string>{"ANTIGA"});
    EXPECT_EQ(descritores(), std::vector<std::string>{"2|05|2022|CORRENTE|S"});
    EXPECT_FALSE(tela.aguardeAberto);
}

// Many current-account items of the chamber, enough for the walk to write rows while the document
// is still being validated.
std::string muitosItens(int quantos = 3000)
{
    std::string itens;
    for (int i = 0; i < quantos; ++i) itens += disponibilidade(std::to_string(10 + i % 90));
    return itens;
}

// The validation reads the document beside the walk, which writes as it goes: a document the schema
// refuses, wherever its error lies and whatever the walk met on the way (a header of another
// entity, a value it cannot read), gets only the validation's two messages (never the question nor
// the walk's own message), and the previous load and DESCRITOR stay as they were.
TEST_F(CarregaXmlTest, DocumentoRecusadoPeloEsquemaNaoDeixaNadaDoPercurso)
{
    cargaAnterior();
    const std::string errado = disponibilidade("01", "dez reais");
    const std::string itens = muitosItens();
    Cabecalho outraEntidade;
    outraEntidade.entidade = "6293";
    const auto dotacao = [](const std::string& programa, const std::string& saldoInicial) {
        return "<DotacaoOrcamentaria><EntidadeOrcamentaria><gen:Orgao>6292</gen:Orgao><gen:UO>1</gen:UO><gen:UE>1"
               "</gen:UE></EntidadeOrcamentaria>" +
               e("Funcao", "04") + e("SubFuncao", "122") + e("Programa", programa) +
               Movimento("111110100", saldoInicial) + "</DotacaoOrcamentaria>";
    };
    struct Caso {
        const char* nome;
        std::string documento;
    };
    const Caso casos[] = {
        {"erro no fim", DocumentoContasCorrentes(itens + errado)},
        {"erro no início", DocumentoContasCorrentes(errado + itens)},
        {"outra entidade, erro no fim", DocumentoContasCorrentes(itens + errado, outraEntidade)},
        {"valor que o percurso não lê, erro no fim",
         DocumentoContasCorrentes(itens + dotacao("12A", "1.00") + dotacao("12", "dez reais"))},
    };
    for (const Caso& c : casos) {
        dialogos->chamadas.clear();
        if (dialogos->respostasPendentes() == 0) dialogos->responde(ResultadoModal::mrYes);
        const auto r = carga().Confirma(escolha(arquivoXml("CAMARA_MAIO.xml", c.documento)));
        EXPECT_FALSE(r.concluida) << c.nome;
        EXPECT_FALSE(r.ocultaPainel) << c.nome;
        ASSERT_TRUE(r.textoDoArquivo) << c.nome;
        const auto linhasDoMemo = carga::LinhasDoTexto(*r.textoDoArquivo);
        const auto errada = std::find_if(linhasDoMemo.begin(), linhasDoMemo.end(),
                                         [](const std::string& l) { return l.find("dez reais") != std::string::npos; });
        const std::string linha = std::to_string(errada - linhasDoMemo.begin() + 1);
        ASSERT_EQ(dialogos->textos().size(), 2u) << c.nome << ::testing::PrintToString(dialogos->textos());
        EXPECT_TRUE(dialogos->textos()[0].starts_with("Arquivo inválido! \rLINHA:" + linha + "\rCARACTER NA POSIÇÃO:"))
            << c.nome << ": " << dialogos->textos()[0];
        EXPECT_NE(dialogos->textos()[0].find("O valor 'dez reais' do elemento SaldoInicial não é válido"),
                  std::string::npos)
            << c.nome;
        EXPECT_EQ(dialogos->textos()[1], "Operação Cancelada!!!\rArquivo com Erros, verifique!!!") << c.nome;
        EXPECT_EQ(fontes(), std::vector<std::string>{"ANTIGA"}) << c.nome;
        EXPECT_EQ(descritores(), std::vector<std::string>{"2|05|2022|CORRENTE|S"}) << c.nome;
        EXPECT_FALSE(dm().Conexao.inTransaction()) << c.nome;
        EXPECT_FALSE(tela.aguardeAberto) << c.nome;
    }
}

// A document whose reading stops after many items (cut short, or a byte its declared encoding lacks):
// the load is refused with the validation's messages, whatever the walk had written is rolled back,
// the earlier load and its booking stay, and no success is shown.
TEST_F(CarregaXmlTest, LeituraQueParaAntesDoFimNaoApagaNemAnotaNada)
{
    cargaAnterior();
    const std::string completo = DocumentoContasCorrentes(muitosItens() + disponibilidade("@"));
    std::string byteRecusado = completo;
    byteRecusado.replace(byteRecusado.find("ISO-8859-1"), 10, "windows-1252");
    byteRecusado[byteRecusado.find('@')] = '\x81';
    const std::pair<const char*, std::string> casos[] = {
        {"cortado", completo.substr(0, completo.find('@'))},
        {"byte que a codificação declarada não tem", byteRecusado},
    };
    for (const auto& [nome, documento] : casos) {
        dialogos->chamadas.clear();
        if (dialogos->respostasPendentes() == 0) dialogos->responde(ResultadoModal::mrYes);
        const auto r = carga().Confirma(escolha(arquivoXml("CAMARA_MAIO.xml", documento)));
        EXPECT_FALSE(r.concluida) << nome;
        ASSERT_FALSE(dialogos->textos().empty()) << nome;
        EXPECT_TRUE(dialogos->textos().front().starts_with("Arquivo inválido! \rLINHA:")) << nome;
        EXPECT_EQ(dialogos->textos().back(), "Operação Cancelada!!!\rArquivo com Erros, verifique!!!") << nome;
        EXPECT_EQ(fontes(), std::vector<std::string>{"ANTIGA"}) << nome;
        EXPECT_EQ(descritores(), std::vector<std::string>{"2|05|2022|CORRENTE|S"}) << nome;
        EXPECT_FALSE(dm().Conexao.inTransaction()) << nome;
    }
}

// A large valid document: the question comes once, after the validation has ended; No leaves the
// previous load as it was, Yes loads every item in its place.
TEST_F(CarregaXmlTest, CargaGrandeCanceladaNaPerguntaNaoMudaNada)
{
    cargaAnterior();
    const auto arquivo = arquivoXml("CAMARA_MAIO.xml", DocumentoContasCorrentes(muitosItens()));
    dialogos->responde(ResultadoModal::mrNo);
    const auto r = carga().Confirma(escolha(arquivo));
    EXPECT_FALSE(r.concluida);
    EXPECT_EQ(dialogos->textos(), std::vector<std::string>{LoadQuestion});
    EXPECT_EQ(fontes(), std::vector<std::string>{"ANTIGA"});
    EXPECT_EQ(descritores(), std::vector<std::string>{"2|05|2022|CORRENTE|S"});
    EXPECT_FALSE(dm().Conexao.inTransaction());
    EXPECT_FALSE(tela.aguardeAberto);

    dialogos->chamadas.clear();
    dialogos->responde(ResultadoModal::mrYes);
    EXPECT_TRUE(carga().Confirma(escolha(arquivo)).concluida);
    EXPECT_EQ(dialogos->textos(), (std::vector<std::string>{LoadQuestion, "Registros do XML Gravados com Sucesso!!!"}));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ADP_CCR_DISPONIBILIDADE"), 3000);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ADP_CCR_DISPONIBILIDADE WHERE FONTERECURSOS = 'ANTIGA'"), 0);
    EXPECT_EQ(descritores(), std::vector<std::string>{"2|05|2022|CORRENTE|N"});
}

// Excluir removes the entity's month and kind from its tables and DESCRITOR in one transaction;
// answering No changes nothing.
TEST_F(CarregaXmlTest, ExcluirRemoveAMesEOTipoDaEntidadeEmTudo)
{
    cargaAnterior();
    conexao().execute(
        "INSERT INTO ADP_CCR_ORGAOCONCESSOR (PK_ADP_CCR_ORGAOCONCESSOR, CODIGO, ENTIDADE_KOVA, MES, EXERC) "
        "VALUES (-1, 0, 2, '05', '2022')");
    conexao().execute(
        "INSERT INTO ADP_CCR_ORGAOCONCESSOR (PK_ADP_CCR_ORGAOCONCESSOR, CODIGO, ENTIDADE_KOVA, MES, EXERC) "
        "VALUES (-1, 0, 2, '06', '2022')");
    EscolhaDaCarga x = escolha({});
    x.operacao = 'E';
    const std::string pergunta = "Deseja realmente excluir os registros de CONTAS CORRENTES referente ao mês de MAIO "
                                 "pertencente a entidade CÂMARA MUNICIPAL DE TESTE?";
    dialogos->responde(ResultadoModal::mrNo);
    EXPECT_FALSE(carga().Confirma(x).concluida);
    EXPECT_EQ(fontes(), std::vector<std::string>{"ANTIGA"});

    dialogos->responde(ResultadoModal::mrYes);
    const auto r = carga().Confirma(x);
    EXPECT_TRUE(r.concluida);
    EXPECT_EQ(dialogos->textos(),
              (std::vector<std::string>{pergunta, pergunta, "Registros do Excluídos com Sucesso!!!"}));
    EXPECT_TRUE(fontes().empty());
    EXPECT_EQ(linhas("SELECT MES FROM ADP_CCR_ORGAOCONCESSOR"), std::vector<std::string>{"06"});
    EXPECT_TRUE(descritores().empty());
    EXPECT_FALSE(carga().StatusXML(2, 4, "2").carregado[4]);
}

// The checks before anything runs, each with its message and the control to focus.
TEST_F(CarregaXmlTest, ConferenciasAntesDaCarga)
{
    conexao().execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (4, 'SEM CÓDIGO', 2)");
    struct Caso {
        int tipo;
        int mes;
        const char* entidade;
        const char* arquivo;
        const char* mensagem;
        Controle foco;
    };
    const Caso casos[] = {
        {-1, 4, "2", "x.xml", "Informe o Tipo de Arquivo!!!", Controle::ArqRef},
        {2, -1, "2", "x.xml", "Informe o Mês de Referência!!!", Controle::MesRef},
        {2, 4, "  ", "x.xml", "Informe a Entidade do KOVA!!!", Controle::EdtEntidade},
        {2, 4, "4", "x.xml", "Informe o Código do Audesp para a Entidade 4 !!!", Controle::EdtEntidade},
        {2, 4, "99", "x.xml", "Informe o Código do Audesp para a Entidade 99 !!!", Controle::EdtEntidade},
        {2, 4, "2", "", "Informe o Arquivo XML de CONTAS CORRENTES!!!", Controle::EdtLocal},
        {2, 4, "2", "/nao/existe.xml", "Arquivo Xml não Encontrado!", Controle::Nenhum},
    };
    for (const Caso& c : casos) {
        dialogos->chamadas.clear();
        EscolhaDaCarga x = escolha(c.arquivo, c.tipo, c.mes);
        x.entidade = c.entidade;
        const auto r = carga().Confirma(x);
        EXPECT_FALSE(r.concluida);
        EXPECT_EQ(r.foco, c.foco) << c.mensagem;
        ASSERT_FALSE(dialogos->textos().empty()) << c.mensagem;
        EXPECT_EQ(dialogos->textos().front(), c.mensagem);
    }
}

// A registrations file must name its month in its path; the trial-balance and current-account
// files do not (the walk compares their month inside).
TEST_F(CarregaXmlTest, CadastrosPedemOMesNoNomeDoArquivo)
{
    const std::string registros = DocumentoCadastros("<CodigoAplicacao>" + e("CodigoAplicacaoFixo", "110") +
                                                     e("OperacaoCadastro", "INCLUSAO") + "</CodigoAplicacao>");
    dialogos->responde(ResultadoModal::mrYes);
    auto r = carga().Confirma(escolha(arquivoXml("cadastros.xml", registros), 0));
    EXPECT_EQ(r.foco, Controle::MesRef);
    EXPECT_EQ(dialogos->textos().back(), "Arquivo XML não é referente ao Mês Selecionado!!!");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ADP_CAD_APLICACAO"), 0);

    dialogos->responde(ResultadoModal::mrYes);
    r = carga().Confirma(escolha(arquivoXml("CADASTROS_MAIO.xml", registros), 0));
    EXPECT_TRUE(r.concluida);
    EXPECT_TRUE(tela.fontePequena);
    EXPECT_EQ(linhas("SELECT FIXO, MES, EXERC FROM ADP_CAD_APLICACAO"), std::vector<std::string>{"110|05|2022"});
    EXPECT_EQ(descritores(), std::vector<std::string>{"2|05|2022|CADASTRO|N"});
}

// Without XSDOFICIAL the user is asked for the folder, which is stored; a schema the folder lacks is
// asked for by the open dialog, and without one the document is not loaded.
TEST_F(CarregaXmlTest, PastaEEsquemaQueFaltamSaoPedidos)
{
    escreveAudespIni("[46.351.026/0001-85]\r\nDIR2022=" + pasta().string() + "/\r\n");
    const auto arquivo = arquivoXml("cc.xml", DocumentoContasCorrentes(disponibilidade()));
    tela.pastas.push_back(pastaXsd());
    dialogos->responde(ResultadoModal::mrYes);
    EXPECT_TRUE(carga().Confirma(escolha(arquivo)).concluida);
    EXPECT_EQ(dialogos->textos().front(), "Indique a pasta se encontram os XSDs audesp está instalado!");
    EXPECT_EQ(tela.titulosDosSeletores,
              std::vector<std::string>{"Selecione a Pasta onde os arquivos XML serão salvos"});
    EXPECT_EQ(sessao().Audesp().PastaXsd(), pastaXsd().string());

    const auto esquema = pastaXsd() / "dadoscontabeis/AUDESP_CONTASCORRENTES_2022_A.XSD";
    std::filesystem::rename(esquema, pasta() / "AUDESP_CONTASCORRENTES_2022_A.XSD");
    dialogos->chamadas.clear();
    tela.titulosDosSeletores.clear();
    EXPECT_FALSE(carga().Confirma(escolha(arquivo)).concluida);
    EXPECT_EQ(dialogos->textos(),
              (std::vector<std::string>{"Localize o arquivo " + esquema.string(),
                                        "Arquivo não validado: o esquema XSD do documento não foi localizado!!!",
                                        "Operação Cancelada!!!\rArquivo com Erros, verifique!!!"}));
    EXPECT_EQ(tela.titulosDosSeletores, std::vector<std::string>{"*.XSD"});

    const auto outro = pastaXsd() / "dadoscontabeis/outro.XSD";
    std::filesystem::rename(pasta() / "AUDESP_CONTASCORRENTES_2022_A.XSD", outro);
    tela.arquivos.push_back(outro);
    dialogos->responde(ResultadoModal::mrYes);
    EXPECT_TRUE(carga().Confirma(escolha(arquivo)).concluida);
    EXPECT_EQ(carga().ARQUIVO, outro.string());
}

// After a trial balance is committed, the empty financial-surplus indicators of the asset and
// liability rows of every entity are filled from the chart.
TEST_F(CarregaXmlTest, BalanceteAtualizaOIndicadorDeSuperavitDeTodasAsEntidades)
{
    conexao().execute(
        "INSERT INTO CONPLA_TCE (PK_CONPLA_TCE, BALCO, IDENTIFICADOR_SUP_FINAN) VALUES (-1, '111110100', 'F')");
    conexao().execute("INSERT INTO CONPLA_TCE_MES (PK_CONPLA_TCE_MES, UG, MES, BALCO) VALUES (-1, 3, 5, '111110100')");
    const std::string linha = "<MovimentoMensal><CodigoContabil>" + e("ContaContabil", "111110100") +
                              e("EntidadeCtb", "6292") + "</CodigoContabil><MovimentoContabil>" +
                              e("SaldoInicial", "1.00") + e("NatInicial", "D") + e("MovimentoCredito", "0.00") +
                              e("MovimentoDebito", "0.00") + e("SaldoFinal", "1.00") + e("NatFinal", "D") +
                              "</MovimentoContabil></MovimentoMensal>";
    const auto arquivo = arquivoXml("balancete.xml", DocumentoBalancete(linha));
    dialogos->responde(ResultadoModal::mrYes);
    EXPECT_TRUE(carga().Confirma(escolha(arquivo, 1)).concluida);
    EXPECT_EQ(linhas("SELECT UG, ISF FROM CONPLA_TCE_MES ORDER BY UG"), (std::vector<std::string>{"2|F", "3|F"}));
    EXPECT_EQ(descritores(), std::vector<std::string>{"2|05|2022|CONTABIL|N"});
}

// The entity lookups and checks of the two modes.
TEST_F(CarregaXmlTest, EntidadesDeCadaModo)
{
    EXPECT_EQ(carga().LocalizaEntidade("2")->nome, "CÂMARA MUNICIPAL DE TESTE");
    EXPECT_FALSE(carga().LocalizaEntidade("1")) << "the town hall is not offered";
    EXPECT_FALSE(carga().LocalizaEntidade("X"));

    CarregaXml anterior(dm(), tela, ModoCarga::AnoAnterior);
    EXPECT_EQ(anterior.LocalizaEntidade("1")->empresa, "1");
    EXPECT_TRUE(dialogos->textos().empty());
    EXPECT_EQ(anterior.LocalizaEntidade("2")->empresa, "2");
    EXPECT_EQ(dialogos->textos(),
              std::vector<std::string>{
                  "É necessário carregar somente as entidades que prestam contas por esta instituição!"});
    EXPECT_NE(anterior.SqlPesquisaEmpresa().find("GERA_AUDESP = 'S'"), std::string::npos);
    EXPECT_NE(carga().SqlPesquisaEmpresa().find("TIPO <> '1'"), std::string::npos);
}

// The previous-year mode loads the previous exercise's final closing and books it under that
// exercise, which its month panel shows.
TEST_F(CarregaXmlTest, ModoDoAnoAnteriorAnotaOExercicioAnterior)
{
    demo::CopiaEsquemasDoPrograma(std::filesystem::path(AUDESP_SOURCE_DIR) / "tests/xml/xsd", pastaXsd(), 2021);
    Cabecalho c;
    c.ano = "2021";
    c.mes = "14";
    const auto arquivo = arquivoXml("anterior.xml", DocumentoContasCorrentes(disponibilidade(), c));
    CarregaXml& anterior = carga(ModoCarga::AnoAnterior);
    dialogos->responde(ResultadoModal::mrYes);
    EXPECT_TRUE(anterior.Confirma(escolha(arquivo, 2, 13)).concluida) << ::testing::PrintToString(dialogos->textos());
    EXPECT_EQ(descritores(), std::vector<std::string>{"2|14|2021|CORRENTE|N"});
    EXPECT_EQ(linhas("SELECT MES, EXERC FROM ADP_CCR_DISPONIBILIDADE"), std::vector<std::string>{"14|2021"});
    EXPECT_TRUE(anterior.StatusXML(2, 13, "2").carregado[13]);
}

// Regression: a DOCTYPE was accepted, so an entity reference passed the header checks (another
// entity's file loaded as the chamber's May, replacing its load) and values given by a reference
// loaded empty under "Gravados com Sucesso". Any DOCTYPE is refused before the validation, and the
// previous load stays.
TEST_F(CarregaXmlTest, DoctypeComEntidadesPassavaAsConferenciasDoCabecalho)
{
    cargaAnterior();
    std::string texto = DocumentoContasCorrentes(disponibilidade("&fonte;"));
    texto.insert(texto.find("?>") + 2, "\n<!DOCTYPE DetalheMovimentoMensal [<!ENTITY fonte \"01\">]>");
    const auto arquivo = arquivoXml("CAMARA_MAIO.xml", texto);
    const auto r = carga().Confirma(escolha(arquivo));
    EXPECT_FALSE(r.concluida);
    ASSERT_EQ(dialogos->textos().size(), 2u);
    EXPECT_EQ(dialogos->textos()[0],
              "O arquivo CAMARA_MAIO.xml traz uma declaração DOCTYPE (linha 2), que os arquivos da "
              "AUDESP não têm: o arquivo não foi carregado!");
    EXPECT_EQ(dialogos->textos()[1], "Operação Cancelada!!!\rArquivo com Erros, verifique!!!");
    EXPECT_EQ(fontes(), std::vector<std::string>{"ANTIGA"});
    EXPECT_EQ(descritores(), std::vector<std::string>{"2|05|2022|CORRENTE|S"});
}

// Regression: the load's copy of the chosen file (another entity's document) stayed in the
// temporary folder after a kill. The next load removes the copies no live load holds and leaves
// the one another load is using.
TEST_F(CarregaXmlTest, CopiaTemporariaDeCargaMortaFicavaNaPasta)
{
    carga();
    const auto temporaria = pasta() / "tmp";
    std::filesystem::create_directories(temporaria);
    const char* anterior = std::getenv("TMPDIR");
    const std::optional<std::string> tmpdir = anterior ? std::optional<std::string>(anterior) : std::nullopt;
    ::setenv("TMPDIR", temporaria.c_str(), 1);
    struct Restaura {
        const std::optional<std::string>& valor;
        ~Restaura() { valor ? ::setenv("TMPDIR", valor->c_str(), 1) : ::unsetenv("TMPDIR"); }
    } restaura{tmpdir};

    PastaTemporaria::grava(temporaria / "audesp-carga-1.xml", "<documento de outra entidade/>");
    PastaTemporaria::grava(temporaria / "audesp-carga-2.xml", "<documento de uma carga viva/>");
    PastaTemporaria::grava(temporaria / "outro.xml", "<de outro programa/>");
    const int viva = ::open((temporaria / "audesp-carga-2.xml").c_str(), O_RDONLY);
    ASSERT_GE(viva, 0);
    ASSERT_EQ(::flock(viva, LOCK_EX), 0);

    dialogos->responde(ResultadoModal::mrYes);
    EXPECT_TRUE(carga()
                    .Confirma(escolha(arquivoXml("CAMARA_MAIO.xml", DocumentoContasCorrentes(disponibilidade()))))
                    .concluida);
    ::close(viva);
    std::vector<std::string> restantes;
    for (const auto& item : std::filesystem::directory_iterator(temporaria))
        if (item.is_regular_file()) restantes.push_back(item.path().filename().string());
    std::sort(restantes.begin(), restantes.end());
    EXPECT_EQ(restantes, (std::vector<std::string>{"audesp-carga-2.xml", "outro.xml"}));
}

}  // namespace
}  // namespace audesp::teste
