/*
 * Checks how values become printed text and how a report design survives storage as text.
 * GravaLayout writes a Definicao, LeLayout reads it back or throws ErroLayout, and AplicaLayout
 * lays a stored design over the one the program builds. The round trip, the merge and the missing
 * component test share completo(), which returns a fresh design on each call, so a test can alter
 * its own copy freely. Damaged input is table driven: a case pairs a text with a fragment of the
 * message it must produce.
 */
#include <gtest/gtest.h>

#include <string>

#include "report/Componentes.h"
#include "report/Formato.h"
#include "report/FormatoLayout.h"

namespace audesp::teste {
namespace {

using namespace relatorio;

struct CasoValor {
    // Becomes the suffix of the test's name, so within a suite it must be unique and hold just
    // letters, digits or underscores.
    const char* nome;
    db::Value valor;
    // Empty means no mask; the kind of value held in valor then decides the format.
    const char* mascara;
    const char* texto;
};

class FormataValorTest : public testing::TestWithParam<CasoValor> {};

TEST_P(FormataValorTest, ImprimeNoFormatoBrasileiro)
{
    EXPECT_EQ(FormataValor(GetParam().valor, GetParam().mascara), GetParam().texto);
}

// Masks use a point for decimals and a comma for thousands, while the output swaps them:
// -1234567.891 under "#,0.00" gives -1.234.567,89, cut to the two decimals of the mask. Without a
// mask a Decimal gets thousands and two decimals, but an integer gets neither, so 2022 stays
// "2022" and can serve as a year. Text ignores a numeric mask, and null prints as nothing rather
// than as zero.
INSTANTIATE_TEST_SUITE_P(
    Casos, FormataValorTest,
    testing::Values(CasoValor{"ValorSemMascara", Decimal::parse("1234.5"), "", "1.234,50"},
                    CasoValor{"ValorNegativo", Decimal::parse("-1234567.891"), "#,0.00", "-1.234.567,89"},
                    CasoValor{"ValorComMascaraPropria", Decimal::parse("0.5"), "0.000", "0,500"},
                    CasoValor{"InteiroSemMascara", std::int64_t{2022}, "", "2022"},
                    CasoValor{"InteiroComZeros", std::int64_t{7}, "00", "07"},
                    CasoValor{"DataSemMascara", Date(2024, 12, 31), "", "31/12/2024"},
                    CasoValor{"DataComMascara", Date(2024, 3, 1), "mm/yyyy", "03/2024"},
                    CasoValor{"Momento", DateTime{Date(2024, 3, 1), Time(9, 5, 7)}, "", "01/03/2024 09:05:07"},
                    CasoValor{"TextoComoEsta", std::string("Câmara \"Municipal\""), "0.00", "Câmara \"Municipal\""},
                    CasoValor{"Nulo", std::monostate{}, "#,0.00", ""}, CasoValor{"Logico", true, "", "S"}),
    [](const testing::TestParamInfo<CasoValor>& info) { return std::string(info.param.nome); });

// A design that uses every part of the stored form.
Definicao completo()
{
    // Fields are set away from their defaults on purpose: a value the writer dropped would come
    // back as the default, and the round trip could not tell the difference if the design held the
    // default too.
    Definicao r;
    r.nome = "RELATORIO";
    // The quotes and the backslash also have a meaning in the stored text, so they come back only
    // if writer and reader agree on escaping.
    r.titulo = "DEMONSTRATIVO \"ANALÍTICO\"\\mensal";
    r.fonteDados = "qryBalancete";
    r.pagina.paisagem = true;
    r.pagina.margemEsquerda = 12.7;
    r.cabecalhoPagina.nome = "ppHeaderBand1";
    r.cabecalhoPagina.altura = 30.5;
    r.cabecalhoPagina.regioes.push_back({"ppRegionPI", false});
    // The tab and the line break sit inside one attribute, while the stored form is read line by
    // line; they must not end the element's line early.
    Elemento titulo = Rotulo("Tit2", 10, 2, 120, "Balancete\tda Câmara\nlinha 2", Negrito(12), Alinhamento::Centro);
    // An element points to its region by name, so this must match the entry pushed into regioes
    // above.
    titulo.regiao = "ppRegionPI";
    titulo.fonte.italico = titulo.fonte.fixa = true;
    r.cabecalhoPagina.adiciona(titulo);
    r.grupos.push_back(Grupo{"ppGroup1", "TAG", {}, {}});
    r.grupos[0].cabecalho.nome = "ppGroupHeader";
    r.grupos[0].rodape.adiciona(SomaDe("ppSoma", 150, 0, 40, "SALDO"));
    Elemento contagem = CampoDe("ppContagem", 0, 0, 10, "BALCO");
    contagem.agregado = Agregado::Contagem;
    r.grupos[0].rodape.adiciona(contagem);
    Elemento faixa;
    faixa.tipo = TipoElemento::Retangulo;
    faixa.nome = "ppShape1";
    faixa.largura = 197;
    faixa.preenchido = true;
    r.detalhe.adiciona(faixa);
    // Holds a carriage return as well as a line feed; both must return intact, although CRLF at
    // the end of a stored line is accepted as a plain line end.
    Elemento memo = Rotulo("ppMemo1", 0, 0, 197, "a\r\nb", Tamanho(8));
    memo.tipo = TipoElemento::Memo;
    memo.estica = true;
    memo.visivel = false;
    r.detalhe.adiciona(memo);
    SubRelatorio sub;
    sub.nome = "PPSUBDETALHE";
    sub.fonteDados = "cdsCredor";
    sub.ligacao = {{"BALCO", "BALCO"}, {"UG", "UG"}};
    sub.detalhe.adiciona(CampoDe("ppcc", 30, 0, 80, "CORRENTE", {}, Alinhamento::Esquerda, Fonte{}, "cdsCredor"));
    // A subreport within a subreport makes the reader match two nested ends and return to the
    // right parent after each.
    SubRelatorio neto;
    neto.nome = "ppNeto";
    neto.fonteDados = "cdsNeto";
    neto.visivel = false;
    neto.sumario.adiciona(Regua("ppLinhaNeto", 1, 50));
    // push_back stores a copy, so neto has to be complete here, and sub likewise before it goes
    // into r.
    sub.detalhe.subrelatorios.push_back(neto);
    r.detalhe.subrelatorios.push_back(sub);
    r.sumario.adiciona(VariavelDe("ppData", 0, 0, 50, Variavel::DataImpressao, "Impresso em ", Alinhamento::Esquerda));
    r.rodapePagina = RodapeDePaginas(197);
    return r;
}

TEST(FormatoLayoutTest, LayoutGravadoVoltaIgual)
{
    const Definicao r = completo();
    const std::string texto = GravaLayout(r);
    // rfind with position 0 can match only at the start, which makes this a "starts with" check.
    EXPECT_EQ(texto.rfind("AUDESP-RELATORIO 1\n", 0), 0u) << texto;
    EXPECT_EQ(LeLayout(texto), r);
}

TEST(FormatoLayoutTest, AtributosELinhasDesconhecidosSaoIgnorados)
{
    // Mixes CRLF and LF line ends, a blank line, an unknown kind of line (marca) and unknown
    // attributes (cor, sombra). Since sombra stands before texto, the reader must skip it and
    // still go on to the rest of the line.
    const Definicao r = LeLayout("AUDESP-RELATORIO 1\r\n"
                                 "relatorio nome=\"X\" cor=azul\r\n"
                                 "\r\n"
                                 "marca d'agua=\"sim\"\n"
                                 "banda parte=detalhe nome=\"ppDetalhe\" altura=5\n"
                                 "elemento tipo=texto nome=\"ppA\" sombra=S texto=\"A B\"\n");
    EXPECT_EQ(r.nome, "X");
    ASSERT_EQ(r.detalhe.elementos.size(), 1u);
    EXPECT_EQ(r.detalhe.elementos[0].texto, "A B");
    EXPECT_EQ(r.detalhe.elementos[0].fonte, Fonte{}) << "missing attributes keep their defaults";
}

struct CasoDanificado {
    const char* nome;
    const char* texto;
    const char* mensagem;  // part of the message
};

class LayoutDanificadoTest : public testing::TestWithParam<CasoDanificado> {};

TEST_P(LayoutDanificadoTest, RecusaComMensagem)
{
    // Written out instead of EXPECT_THROW because the message matters too. An exception of another
    // type is not caught here and fails the test.
    try {
        LeLayout(GetParam().texto);
        FAIL() << "accepted";
    } catch (const ErroLayout& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().mensagem), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, LayoutDanificadoTest,
    testing::Values(
        CasoDanificado{"Vazio", "\n \n", "vazio"},
        CasoDanificado{"OutroConteudo", "layout=1\npaisagem=S\n", "não é um layout de relatório deste programa"},
        CasoDanificado{"VersaoMaisNova", "AUDESP-RELATORIO 2\n", "versão mais nova do programa (2)"},
        CasoDanificado{"SemVersao", "AUDESP-RELATORIO\n", "versão válida"},
        CasoDanificado{"AspasAbertas", "AUDESP-RELATORIO 1\nrelatorio nome=\"RELAT\n", "(linha 2): texto sem aspas"},
        CasoDanificado{"NumeroInvalido", "AUDESP-RELATORIO 1\nbanda parte=detalhe altura=1,5\n", "\"1,5\" de altura"},
        CasoDanificado{"PalavraDesconhecida", "AUDESP-RELATORIO 1\nbanda parte=detalhe\nelemento tipo=grafico\n",
                       "(linha 3): o valor \"grafico\" de tipo"},
        CasoDanificado{"ElementoForaDeBanda", "AUDESP-RELATORIO 1\nelemento tipo=texto\n", "fora de uma banda"},
        CasoDanificado{"FimSemSubRelatorio", "AUDESP-RELATORIO 1\nfim\n", "fim sem sub-relatório"},
        CasoDanificado{"SubRelatorioSemFim", "AUDESP-RELATORIO 1\nbanda parte=detalhe\nsubrelatorio nome=\"PPSUB\"\n",
                       "sub-relatório PPSUB"},
        CasoDanificado{"MargemImpossivel", "AUDESP-RELATORIO 1\npagina esquerda=-3\n", "margem"}),
    [](const testing::TestParamInfo<CasoDanificado>& info) { return std::string(info.param.nome); });

TEST(AplicaLayoutTest, LayoutArmazenadoMudaOQueTemEMantemOQueOProgramaGanhou)
{
    Definicao programa = completo();
    // Stands for a field the program gained after the layout was stored; the stored design does
    // not know it.
    programa.detalhe.adiciona(CampoDe("ppNovoCampo", 0, 0, 20, "NOVO"));

    Definicao armazenado = completo();
    armazenado.pagina.paisagem = false;
    armazenado.titulo.clear();
    armazenado.cabecalhoPagina.altura = 40;
    armazenado.cabecalhoPagina.regioes[0].visivel = true;
    armazenado.elemento("Tit2").x = 50;
    armazenado.elemento("Tit2").texto = "Título do usuário";
    armazenado.elemento("ppSoma").visivel = false;
    // completo() adds ppShape1 to the detail band first, so begin() is that element.
    armazenado.detalhe.elementos.erase(armazenado.detalhe.elementos.begin());  // no ppShape1
    armazenado.sumario.adiciona(Rotulo("ppRotuloDoUsuario", 0, 6, 50, "Conferido por:"));
    armazenado.subrelatorio("PPSUBDETALHE").visivel = false;

    // Changes programa in place, matching components by name. What the stored design has wins,
    // what it lacks stays as the program built it, and elements known only to the stored design
    // are added.
    AplicaLayout(programa, armazenado);
    EXPECT_FALSE(programa.pagina.paisagem);
    EXPECT_EQ(programa.titulo, completo().titulo) << "an empty stored title keeps the report's";
    EXPECT_EQ(programa.cabecalhoPagina.altura, 40);
    EXPECT_TRUE(programa.regiao("ppRegionPI").visivel);
    EXPECT_EQ(programa.elemento("Tit2").x, 50);
    EXPECT_EQ(programa.elemento("Tit2").texto, "Título do usuário");
    EXPECT_FALSE(programa.elemento("ppSoma").visivel);
    // elemento() throws for an unknown name, so not throwing proves that the element is still
    // there.
    EXPECT_NO_THROW(programa.elemento("ppShape1"));
    EXPECT_NO_THROW(programa.elemento("ppNovoCampo"));
    EXPECT_EQ(programa.elemento("ppRotuloDoUsuario").texto, "Conferido por:");
    EXPECT_FALSE(programa.subrelatorio("PPSUBDETALHE").visivel);
    // The stored subreport was merged into the one of the same name, not appended beside it.
    EXPECT_EQ(programa.detalhe.subrelatorios.size(), 1u);
}

TEST(AplicaLayoutTest, ComponenteQueFaltaEhErroDoProgramaComONome)
{
    Definicao r = completo();
    try {
        r.defineTexto("PPNAOEXISTE", "x");
        FAIL() << "no error";
    } catch (const std::out_of_range& e) {
        // The whole message is compared, so rewording it, or changing the report's name in
        // completo(), breaks this test.
        EXPECT_EQ(std::string(e.what()), "O relatório RELATORIO não tem o componente PPNAOEXISTE");
    }
}

}  // namespace
}  // namespace audesp::teste
