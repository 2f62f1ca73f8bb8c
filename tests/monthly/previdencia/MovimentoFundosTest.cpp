// The fund movements of the month (FundosInvestimento) in whole monthly runs with the program's
// pension steps: the frame, one element per movement (the highest CODMOV first), the framing check
// by month, the risk figures by framing, the required counts, the closing months and the negative
// declaration.

#include <gmock/gmock.h>

#include <fstream>

#include "monthly/previdencia/PrevidenciaTeste.h"

namespace audesp::teste {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Clears the box of the fund register after the base set-up, so that document does not add to the
// memo lines and bookings the tests compare exactly.
class MovimentoFundosTest : public PrevidenciaTeste {
protected:
    void SetUp() override
    {
        PrevidenciaTeste::SetUp();
        marca(DocumentoPrevidencia::FundoInvestCad, false);
    }
};

std::vector<std::string> filhos(const xmlNode* no) { return LeituraXml::nomesDosFilhos(no); }

// Reads the raw bytes; binary mode keeps line endings as they are on disk. A file that cannot be
// opened gives an empty string, so a search in it finds nothing.
std::string conteudo(const std::filesystem::path& arquivo)
{
    std::ifstream entrada(arquivo, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(entrada), {});
}

TEST_F(MovimentoFundosTest, UmElementoPorMovimentoComOQuadroDoDocumento)
{
    Fundo f(1, 501);
    f.mesAnoEnvio = "01/2022";
    fundo(f);
    Movimento m(1, 1);
    // Six decimals go in to show the rounding: 1.123456 becomes 1.1235 at four decimals and is
    // then written with six, as 1.123500. Cutting off instead of rounding would give 1.123400.
    m.cotas = 1.123456;
    m.observacao = "SEM OCORRÊNCIAS";
    movimento(m);
    executa();

    EXPECT_THAT(memo(), IsEmpty());
    ASSERT_TRUE(std::filesystem::exists(arquivoMovimento()));
    // The namespace declarations are looked up in the raw text because libxml2 keeps them apart
    // from a node's attributes. The match also fixes their order and spacing.
    EXPECT_NE(conteudo(arquivoMovimento())
                  .find("<FundosInvestimento xmlns=\"http://www.tce.sp.gov.br/audesp/xml/fundosinvestimento\" "
                        "xmlns:gen=\"http://www.tce.sp.gov.br/audesp/xml/generico\" "
                        "xmlns:fi=\"http://www.tce.sp.gov.br/audesp/xml/fundosinvestimento\""),
              std::string::npos);
    const auto xml = le(arquivoMovimento());
    EXPECT_EQ(LeituraXml::nome(xml->raiz()), "FundosInvestimento");
    EXPECT_EQ(LeituraXml::atributo(xml->raiz(), "schemaLocation"),
              "http://www.tce.sp.gov.br/audesp/xml/fundosinvestimento ./fundosinvestimento/"
              "AUDESP_FUNDOS_INVESTIMENTO_2022_A.XSD");
    EXPECT_EQ(filhos(xml->raiz()), (std::vector<std::string>{"Descritor", "FundoInvestimento"}));
    EXPECT_EQ(xml->texto("Descritor/gen:TipoDocumento"), "Fundos de Investimento");
    // The month is written without a leading zero here, although the movement rows and file names
    // use two digits.
    EXPECT_EQ(xml->texto("Descritor/gen:MesExercicio"), "5");
    // Comparing whole vectors checks the order of the elements as well as their presence, so a
    // moved, extra or absent element fails.
    EXPECT_EQ(filhos(xml->caminho("FundoInvestimento")),
              (std::vector<std::string>{"Codigo", "PercentualInvestido", "Resgate", "Reinvestimento",
                                        "RendimentonoPeriodo", "Saldo", "NumeroDocumentoAPR", "ValueatRisk",
                                        "Volatilidade", "FatoRelevante", "Provisionamento", "QuantidadeCotas",
                                        "ValorUnitarioCota", "QuantidadeCotistas", "PatrimonioLiquido", "Observacao"}));
    EXPECT_EQ(xml->texto("FundoInvestimento/Codigo"), "501");
    EXPECT_EQ(xml->texto("FundoInvestimento/PercentualInvestido"), "12.50");
    EXPECT_EQ(xml->texto("FundoInvestimento/Saldo"), "10035.75");
    EXPECT_EQ(xml->texto("FundoInvestimento/NumeroDocumentoAPR"), "APR 12/2022");
    EXPECT_EQ(xml->texto("FundoInvestimento/ValueatRisk"), "1.25");
    EXPECT_EQ(xml->texto("FundoInvestimento/QuantidadeCotas"), "1.123500") << "through four decimals";
    EXPECT_EQ(xml->texto("FundoInvestimento/ValorUnitarioCota"), "955.7");
    EXPECT_EQ(xml->texto("FundoInvestimento/QuantidadeCotistas"), "12");
    EXPECT_EQ(xml->texto("FundoInvestimento/PatrimonioLiquido"), "1000.00");
    EXPECT_EQ(xml->texto("FundoInvestimento/Observacao"), "SEM OCORRÊNCIAS");
    EXPECT_THAT(errosDeValidacao(arquivoMovimento(), "FundosInvestimento.xsd"), IsEmpty());
    // With an empty memo the run books the month once; the tests with a memo line expect 0.
    EXPECT_EQ(reservasDoMes(), 1);
}

// One month and framing code to try; `linha` is true when the run must write the framing line to
// the memo and therefore book nothing.
struct CasoMes {
    const char* nome;
    int mes;
    int enquadramento;
    bool linha;
};

// Joins the fund fixture with GoogleTest's parameter interface, which TEST_P needs for `GetParam`;
// the fixture's set-up still runs before each case.
class EnquadramentoDoMovimentoTest : public MovimentoFundosTest, public ::testing::WithParamInterface<CasoMes> {};

TEST_P(EnquadramentoDoMovimentoTest, EnquadramentoAntigoSoPassaEmJaneiro)
{
    const CasoMes& c = GetParam();
    mes(c.mes);
    Fundo f(1, 501);
    f.enquadramento = c.enquadramento;
    fundo(f);
    Movimento m(1, 1);
    // The movement's month is two-digit text, so 1 becomes "01". It has to match the month of the
    // run, or the movement would be left out and the negative declaration written.
    m.mes = c.mes < 10 ? "0" + std::to_string(c.mes) : std::to_string(c.mes);
    movimento(m);
    executa();

    const std::string linha = "Cadastro: Enquadramento informado para o Fundo 501 não está de acordo com a Resolução "
                              "4963/2021!!! Entre no cadastro do Fundo de Investimento e efetue a alteração.";
    if (c.linha) {
        EXPECT_THAT(memo(), ElementsAre(linha));
    } else {
        EXPECT_THAT(memo(), IsEmpty());
    }
    EXPECT_TRUE(std::filesystem::exists(arquivoMovimento(m.mes))) << "the file stays";
    // The memo line decides the booking but not the file: a refused framing leaves 0 bookings, an
    // accepted one leaves 1, and the XML exists in both cases.
    EXPECT_EQ(reservasDoMes(), c.linha ? 0 : 1);
}

// Code 215 appears in both months to show the change: accepted in January, refused in February.
// Code 200 is refused even in January, and 301 passes in February. The names become part of the
// test names, so they must be unique and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(Casos, EnquadramentoDoMovimentoTest,
                         ::testing::Values(CasoMes{"Janeiro215", 1, 215, false}, CasoMes{"Janeiro200", 1, 200, true},
                                           CasoMes{"Fevereiro215", 2, 215, true},
                                           CasoMes{"Fevereiro301", 2, 301, false}),
                         [](const ::testing::TestParamInfo<CasoMes>& info) { return std::string(info.param.nome); });

class RiscoDoMovimentoTest : public MovimentoFundosTest, public ::testing::WithParamInterface<int> {};

// Neither the memo nor the booking is checked, so a framing line for one of these codes would not
// affect the result; only the two risk elements count.
TEST_P(RiscoDoMovimentoTest, SemValueAtRiskParaTitulosPoupancaEOutrasRendasVariaveis)
{
    mes(1);
    Fundo f(1, 501);
    f.enquadramento = GetParam();
    fundo(f);
    Movimento m(1, 1);
    m.mes = "01";
    movimento(m);
    executa();

    const auto xml = le(arquivoMovimento("01"));
    // These five codes must match the ones the program leaves without risk figures; the remaining
    // codes of the suite must keep them.
    const bool semRisco =
        GetParam() == 301 || GetParam() == 314 || GetParam() == 201 || GetParam() == 211 || GetParam() == 224;
    // Comparing with `semRisco` tests both directions: for 301 the element must be absent, for 302
    // it must be present.
    EXPECT_EQ(xml->caminho("FundoInvestimento/ValueatRisk") == nullptr, semRisco);
    EXPECT_EQ(xml->caminho("FundoInvestimento/Volatilidade") == nullptr, semRisco);
}

// The first five codes expect no risk figures. The last three, 302, 212 and 325, are the
// counter-cases that would catch a rule dropping the figures too widely.
INSTANTIATE_TEST_SUITE_P(Codigos, RiscoDoMovimentoTest, ::testing::Values(301, 314, 201, 211, 224, 302, 212, 325));

// Absent counts are written as zeros, which keeps the file valid against the schema, and each one
// adds its own memo line. `ElementsAre` fixes the order of those lines: shareholders first, then
// net worth.
TEST_F(MovimentoFundosTest, CotistasEPatrimonioVaziosSaoZeroEUmaLinhaCada)
{
    fundo(Fundo(1, 501));
    Movimento m(1, 1);
    m.cotistas = std::nullopt;
    m.patrimonio = std::nullopt;
    movimento(m);
    executa();

    const auto xml = le(arquivoMovimento());
    EXPECT_EQ(xml->texto("FundoInvestimento/QuantidadeCotistas"), "0");
    EXPECT_EQ(xml->texto("FundoInvestimento/PatrimonioLiquido"), "0.00");
    EXPECT_THAT(memo(), ElementsAre("Movimento: Campo \"Qtd. Cotistas\" deve ser informado (Código Fundo: 501)",
                                    "Movimento: Campo \"Patrimonio Liquido\" deve ser informado (Código Fundo: 501)"));
    EXPECT_EQ(reservasDoMes(), 0) << "a memo line stops the booking";
    EXPECT_TRUE(std::filesystem::exists(arquivoMovimento())) << "while the file stays";
    EXPECT_THAT(errosDeValidacao(arquivoMovimento(), "FundosInvestimento.xsd"), IsEmpty());
}

TEST_F(MovimentoFundosTest, DoisMovimentosDeUmFundoOMaiorCodigoPrimeiro)
{
    fundo(Fundo(1, 501));
    // The lower code is inserted first, so output in insertion order would fail the test.
    Movimento primeiro(3, 1);
    primeiro.observacao = "PRIMEIRO";
    movimento(primeiro);
    Movimento segundo(7, 1);
    segundo.observacao = "SEGUNDO";
    movimento(segundo);
    // Code 9 would come first if the month were ignored; being an April movement, it must not
    // appear in the May file.
    Movimento outroMes(9, 1);
    outroMes.mes = "04";
    movimento(outroMes);
    executa();

    const auto xml = le(arquivoMovimento());
    const auto itens = LeituraXml::filhos(xml->raiz());
    // The descriptor plus the two May movements make three children, so the movements start at
    // index 1.
    ASSERT_EQ(itens.size(), 3u);
    EXPECT_EQ(LeituraXml::texto(LeituraXml::filho(itens[1], "Observacao")), "SEGUNDO");
    EXPECT_EQ(LeituraXml::texto(LeituraXml::filho(itens[2], "Observacao")), "PRIMEIRO");
    EXPECT_EQ(LeituraXml::texto(LeituraXml::filho(itens[1], "Codigo")), "501");
    EXPECT_EQ(LeituraXml::texto(LeituraXml::filho(itens[2], "Codigo")), "501");
}

TEST_F(MovimentoFundosTest, MesSemMovimentoEscreveADeclaracaoNegativaENaoReserva)
{
    fundo(Fundo(1, 501));
    // A movement does exist for the fund, but in April, so the May run has to filter by month to
    // reach the negative declaration.
    Movimento abril(1, 1);
    abril.mes = "04";
    movimento(abril);
    executa();

    const auto xml = le(arquivoMovimento());
    EXPECT_EQ(filhos(xml->raiz()), (std::vector<std::string>{"Descritor", "DeclaracaoNegativa"}));
    EXPECT_EQ(xml->texto("DeclaracaoNegativa"), "Nenhum dado a declarar");
    // The negative declaration comes with a memo line, which is why the valid file still leads to
    // no booking.
    EXPECT_THAT(memo(), ElementsAre("Não foi informada nenhuma movimentação de Fundo de Investimento"));
    EXPECT_THAT(errosDeValidacao(arquivoMovimento(), "FundosInvestimento.xsd"), IsEmpty());
    EXPECT_EQ(reservasDoMes(), 0);
}

TEST_F(MovimentoFundosTest, EncerramentoLeOsMovimentosDoMes13)
{
    // The closing run uses month 13, which the movement rows and the file name carry as "13".
    mes(13);
    fundo(Fundo(1, 501));
    Movimento encerramento(1, 1);
    encerramento.mes = "13";
    movimento(encerramento);
    // This movement keeps the default month, so the closing run must pass over it even though its
    // code is the higher one.
    movimento(Movimento(2, 1));
    executa();

    ASSERT_TRUE(std::filesystem::exists(arquivoMovimento("13")));
    const auto xml = le(arquivoMovimento("13"));
    EXPECT_EQ(xml->texto("Descritor/gen:MesExercicio"), "13");
    // Two children are the descriptor and a single movement; a third would mean that the ordinary
    // month's movement had slipped in.
    EXPECT_EQ(LeituraXml::filhos(xml->raiz()).size(), 2u);
}

}  // namespace
}  // namespace audesp::teste
