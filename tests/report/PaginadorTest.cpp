/*
 * Lays out reports into pages in memory and compares the printed texts and positions with expected
 * ones. MontaPaginas combines a design, named data sources, a text measurer and an instant; the
 * fixture supplies a sample trial balance, which a test alters before calling monta(). Further
 * tests cover the error report, whose memo runs over several pages, the signature regions and the
 * line breaking. Measures are in millimetres and use a fixed character width, so the results do
 * not depend on installed fonts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/Valores.h"
#include "dbclient/Dataset.h"
#include "report/Componentes.h"
#include "report/Paginador.h"
#include "report/Pipelines.h"
#include "report/RelatorioErros.h"
#include "support/RelatorioTeste.h"

namespace audesp::teste {
namespace {

using namespace relatorio;

// A fixed instant keeps the clock out of the results.
const DateTime Momento{Date(2024, 3, 15), Time(14, 30, 5)};

// The sample trial balance of the support, laid out with a fixed pitch.
class PaginadorTest : public testing::Test, protected BalanceteDeTeste {
protected:
    MedidorFixo medidor;
    // Reads relatorio and dados at the time of the call, so changes to the design or the data sets
    // must come first.
    DocumentoImpresso monta() { return MontaPaginas(relatorio, dados, medidor, Momento); }
};

TEST_F(PaginadorTest, GruposSubtotaisESubRelatoriosSaemNaOrdemDoRelatorio)
{
    const auto documento = monta();
    ASSERT_EQ(documento.paginas.size(), 1u);
    // The subtotal adds account balances only: 100,50 + 1.000,00 = 1.100,50. The 600,00 and 400,00
    // of the subreport feed its own total of 1.000,00 and are not counted again. The grand total
    // is 1.100,50 + 250,25 = 1.350,75. Account 111 has no linked rows, so nothing prints between
    // it and 112.
    EXPECT_EQ(juntaTextos(documento),
              "BALANCETE|1 ATIVO|111|Caixa|100,50|112|Bancos|1.000,00|BANCO 001|600,00|BANCO 104|400,00|1.000,00|"
              "Subtotal|1.100,50|2 PASSIVO|211|Fornecedores|250,25|FORNECEDOR X|250,25|250,25|Subtotal|250,25|"
              "Total Geral|1.350,75|Página 1 de 1");
}

TEST_F(PaginadorTest, GrupoDeForaFechaOsDeDentroECadaSubtotalSomaSoOSeu)
{
    // Two levels: the kind, then the first digit of the account's second level.
    contas.emptyDataSet();
    conta("1 ATIVO", "1", "A", "1");
    conta("1 ATIVO", "1", "B", "2");
    conta("1 ATIVO", "2", "C", "4");
    conta("2 PASSIVO", "2", "D", "8");
    // From here on this name hides the fixture's conta(), so the rows have to be added before it.
    Grupo conta{"ppGrupoBalco", "BALCO", {}, {}};
    conta.rodape.adiciona(SomaDe("ppSubtotalConta", 150, 0, 40, "SALDO"));
    // Order in grupos is nesting: appended last, this group lies inside the fixture's one.
    relatorio.grupos.push_back(conta);
    relatorio.detalhe.subrelatorios.clear();
    relatorio.detalhe.elementos.resize(2);  // BALCO and TITULO only
    relatorio.cabecalhoPagina.visivel = relatorio.rodapePagina.visivel = false;
    relatorio.sumario.visivel = false;
    // Between C and D the inner value stays "2" while the outer one changes, and the inner group
    // must close all the same: 4,00 for it, then 1 + 2 + 4 = 7,00 for the outer. Both sums
    // restart, giving 8,00 twice at the end.
    EXPECT_EQ(juntaTextos(monta()), "1 ATIVO|1|A|1|B|3,00|2|C|4,00|Subtotal|7,00|2 PASSIVO|2|D|8,00|Subtotal|8,00");
}

TEST_F(PaginadorTest, SubRelatorioSemLinhasLigadasNaoImprimeNemOSumario)
{
    correntes.emptyDataSet();
    const auto textos = todosOsTextos(monta());
    // The summary of the subreport would print the same figure as account 112, so a second match
    // would mean that it ran without rows.
    EXPECT_EQ(std::count(textos.begin(), textos.end(), "1.000,00"), 1) << "only the account's own balance";
    EXPECT_EQ(std::count(textos.begin(), textos.end(), "250,25"), 2) << "the balance and the subtotal, no subreport";
}

TEST_F(PaginadorTest, SubRelatorioOcultoNaoImprime)
{
    relatorio.subrelatorio("PPSUBDETALHE").visivel = false;
    EXPECT_EQ(juntaTextos(monta()).find("BANCO"), std::string::npos);
}

TEST_F(PaginadorTest, PaginasRepetemCabecalhoERodapeECadaLinhaSaiUmaVez)
{
    contas.emptyDataSet();
    relatorio.grupos.clear();
    relatorio.detalhe.subrelatorios.clear();
    // At 54 rows a page, 130 rows take pages of 54, 54 and 22, with room for the summary on the
    // third.
    for (int i = 1; i <= 130; ++i) conta("1", std::to_string(1000 + i), "Conta", "1");
    const auto documento = monta();
    // 297 - 2 * 6.35 of paper, 8 of header and 6 of footer: 270.3 mm, 54 rows of 5 mm a page.
    ASSERT_EQ(documento.paginas.size(), 3u);
    std::vector<std::string> balcos;
    for (std::size_t p = 0; p < documento.paginas.size(); ++p) {
        const auto textos = documento.textos(p);
        EXPECT_EQ(textos.front(), "BALANCETE") << "page " << p + 1;
        EXPECT_EQ(textos.back(), "Página " + std::to_string(p + 1) + " de 3");
        for (const auto& item : documento.paginas[p].itens) {
            if (item.nome == "ppbalco") balcos.push_back(item.texto);
            // The lower edge of the paper less its margin; the 0.01 absorbs floating point error
            // from adding up row heights.
            EXPECT_LE(item.y + item.altura, 297 - 6.35 + 0.01) << item.nome << " off the paper";
        }
    }
    ASSERT_EQ(balcos.size(), 130u);
    // Comparing each position, not just the count, catches a row lost or repeated at a page break.
    for (int i = 0; i < 130; ++i) EXPECT_EQ(balcos[static_cast<std::size_t>(i)], std::to_string(1001 + i));
    // The last text of a page is its footer, so the total is the one before it.
    EXPECT_EQ(documento.textos(2)[documento.textos(2).size() - 2], "130,00") << "the total on the last page";
}

TEST_F(PaginadorTest, AntesDeImprimirMudaSoALinhaDaVez)
{
    dados.antesDeImprimir = [](Banda& banda, const LinhaImpressa& linha) {
        // The callback also runs for other bands. Testing the name first keeps front() below away
        // from a band without subreports, where it would be undefined.
        if (banda.nome == "ppDetalhe" && data::textoDe(linha.valor("BALCO")) == "112") {
            for (auto& e : banda.elementos) e.fonte.negrito = true;
            // Both changes must last for this row only. If they stuck to the design, account 211
            // would print bold and lose its FORNECEDOR X.
            banda.subrelatorios.front().visivel = false;
        }
    };
    const auto documento = monta();
    int negritos = 0;
    for (const auto& item : documento.paginas[0].itens)
        if (item.fonte.negrito && (item.nome == "pptit" || item.nome == "ppbalco")) {
            EXPECT_TRUE(item.texto == "112" || item.texto == "Bancos") << item.texto;
            ++negritos;
        }
    // The code and the title of account 112, one item each.
    EXPECT_EQ(negritos, 2);
    EXPECT_EQ(juntaTextos(documento).find("BANCO 001"), std::string::npos);
    EXPECT_NE(juntaTextos(documento).find("FORNECEDOR X"), std::string::npos);
}

// A stretching shape (a row's band of colour) covers its band as the wrapped text made it grow; a
// plain one keeps its height.
TEST_F(PaginadorTest, FormaQueEsticaCobreABandaQueCresceu)
{
    auto& detalhe = relatorio.detalhe;
    detalhe.subrelatorios.clear();
    for (auto& e : detalhe.elementos)
        if (e.nome == "pptit") {
            e.largura = 10;  // five characters a line: Caixa, Ban|cos, Forne|cedor|es
            e.estica = true;
        }
    Elemento faixa = Componente(TipoElemento::Retangulo, "ppFaixa", 0, 0, 190, 5);
    faixa.preenchido = true;
    faixa.estica = true;
    const Elemento fixa = Componente(TipoElemento::Retangulo, "ppFixa", 0, 0, 190, 5);
    // Inserted at the front, after the loop above has changed pptit; the two shapes differ only in
    // name and estica.
    detalhe.elementos.insert(detalhe.elementos.begin(), {faixa, fixa});
    const auto documento = monta();
    std::vector<double> faixas, fixas;
    for (const auto& item : documento.paginas[0].itens) {
        if (item.nome == "ppFaixa") faixas.push_back(item.altura);
        if (item.nome == "ppFixa") fixas.push_back(item.altura);
    }
    // A text line takes 4.5 mm: one line fits in the band's 5, two need 9 and three need 13.5. The
    // shape's height can therefore be settled only after the text of its band has been measured.
    EXPECT_EQ(faixas, (std::vector<double>{5, 9, 13.5})) << "the band's own height, then two and three lines";
    EXPECT_EQ(fixas, (std::vector<double>{5, 5, 5}));
}

TEST_F(PaginadorTest, RelatorioSemLinhasImprimeSoCabecalhoSumarioERodape)
{
    contas.emptyDataSet();
    // Without rows no group opens, so neither a group header nor a subtotal appears, and no 0,00
    // follows the total's label.
    EXPECT_EQ(juntaTextos(monta()), "BALANCETE|Total Geral|Página 1 de 1");
}

TEST_F(PaginadorTest, FonteOuCampoQueFaltaFalhaComONome)
{
    // Lacks the source that the subreport reads; the error must name it.
    Dados semCorrentes;
    semCorrentes.define("contas", contas);
    try {
        MontaPaginas(relatorio, semCorrentes, medidor, Momento);
        FAIL() << "no error for a missing source";
    } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find("correntes"), std::string::npos) << e.what();
    }
    // monta() uses the complete dados again, so the error can now come only from this column.
    relatorio.detalhe.elementos[0].campo = "NAO_EXISTE";
    try {
        monta();
        FAIL() << "no error for a missing column";
    } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find("NAO_EXISTE"), std::string::npos) << e.what();
    }
}

TEST(RelatorioErrosTest, MemoLongoContinuaNasPaginasSeguintesSemPerderLinhas)
{
    std::vector<std::string> linhas;
    // Each tenth line is empty, to show that blank lines survive page breaks. The texts must stay
    // short enough for the memo's width: a wrapped line would print as two items and spoil the
    // comparison at the end.
    for (int i = 1; i <= 150; ++i)
        linhas.push_back(i % 10 == 0 ? std::string() : "Erro " + std::to_string(i) + ": credor sem CNPJ (ação nº 3)");
    Definicao r = RelatorioErros(linhas, "Janeiro/2022");
    db::Dataset cliente;
    cliente.setFieldDefs(
        {db::FieldDef::text("CLNT1", 60), db::FieldDef::text("CGC", 20), db::FieldDef::text("ENDERE", 60)});
    // The columns must be defined before createDataSet, and the row counts only once it is posted.
    cliente.createDataSet();
    cliente.append();
    cliente.field("CLNT1").setText("PREFEITURA MUNICIPAL DE TESTE");
    cliente.post();
    Dados dados;
    dados.define(PipelineCliente, cliente);
    const auto documento = MontaPaginas(r, dados, MedidorFixo(), Momento);
    // Stops the test here if the memo did not spill over, since the checks below would then prove
    // nothing about continuation.
    ASSERT_GE(documento.paginas.size(), 3u);
    std::vector<std::string> impressas;
    for (std::size_t p = 0; p < documento.paginas.size(); ++p) {
        const auto textos = documento.textos(p);
        EXPECT_EQ(textos.front(), "PREFEITURA MUNICIPAL DE TESTE") << "page " << p + 1;
        EXPECT_NE(std::find(textos.begin(), textos.end(), "Janeiro/2022"), textos.end());
        EXPECT_EQ(textos.back(), "Página " + std::to_string(p + 1) + " de " + std::to_string(documento.paginas.size()));
        for (const auto& item : documento.paginas[p].itens)
            if (item.nome == "ppMemo1") impressas.push_back(item.texto);
    }
    EXPECT_EQ(impressas, linhas) << "every line once, in order, the empty ones kept";
}

TEST(RelatorioErrosTest, SemMesDeReferenciaOCabecalhoNaoMostraOMes)
{
    Definicao r = RelatorioErros({"x"});
    Dados dados;
    // Has the client columns but no row, so the header's client fields leave no text and the title
    // comes first.
    FonteTabela cliente({"CLNT1", "CGC", "ENDERE"});
    dados.define(PipelineCliente, cliente);
    EXPECT_EQ(juntaTextos(MontaPaginas(r, dados, MedidorFixo(), Momento)),
              "RELATÓRIOS DE ERROS BÁSICOS PARA GERAÇÃO DOS ARQUIVOS AUDESP|x|Página 1 de 1");
}

struct CasoAssinatura {
    const char* nome;
    std::vector<bool> faz;  // empty: no definition
    // In printing order, which runs across the page: the three names first, then the three posts,
    // not name and post of each person.
    std::vector<std::string> impressas;
};

class AssinaturasTest : public testing::TestWithParam<CasoAssinatura> {};

TEST_P(AssinaturasTest, CadaRegiaoSaiComoADefinicaoDiz)
{
    const auto& caso = GetParam();
    Definicao r;
    r.nome = "RELATORIO";
    AdicionaAssinaturas(r.sumario, 0, r.pagina.larguraUtil());
    FonteTabela assinaturas({"FAZ_ESQUERDA", "NOME_ESQUERDA", "CARGO_ESQUERDA", "FAZ_CENTRO", "NOME_CENTRO",
                             "CARGO_CENTRO", "FAZ_DIREITA", "NOME_DIREITA", "CARGO_DIREITA"});
    // An empty faz leaves the table without rows, and the guard also avoids indexing an empty
    // vector. Names and posts are filled in even for regions turned off, so a region that wrongly
    // printed would be noticed.
    if (!caso.faz.empty())
        assinaturas.adiciona({bool(caso.faz[0]), std::string("Ana"), std::string("Prefeita"), bool(caso.faz[1]),
                              std::string("Bruno"), std::string("Contador"), bool(caso.faz[2]), std::string("Carla"),
                              std::string("Controladora")});
    // Sets up the regions in r from the table, so it has to run before the pages are laid out.
    MostraAssinaturas(r, &assinaturas);
    Dados dados;
    dados.define(PipelineAssinatura, assinaturas);
    std::vector<std::string> impressas;
    for (const auto& t : todosOsTextos(MontaPaginas(r, dados, MedidorFixo(), Momento)))
        if (!t.empty()) impressas.push_back(t);
    EXPECT_EQ(impressas, caso.impressas);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, AssinaturasTest,
    testing::Values(CasoAssinatura{"TresAssinaturas",
                                   {true, true, true},
                                   {"Ana", "Bruno", "Carla", "Prefeita", "Contador", "Controladora"}},
                    CasoAssinatura{"SoADaDireita", {false, false, true}, {"Carla", "Controladora"}},
                    CasoAssinatura{"SemDefinicao", {}, {}}),
    [](const testing::TestParamInfo<CasoAssinatura>& info) { return std::string(info.param.nome); });

struct CasoQuebra {
    const char* nome;
    std::string texto;
    double largura;  // mm; a 9 pt character is 1.8 mm
    std::vector<std::string> linhas;
};

class QuebraLinhasTest : public testing::TestWithParam<CasoQuebra> {};

TEST_P(QuebraLinhasTest, QuebraNoBrancoENaoPerdeNada)
{
    const auto& caso = GetParam();
    EXPECT_EQ(QuebraLinhas(caso.texto, caso.largura, Fonte{}, MedidorFixo()), caso.linhas);
}

// At 1.8 mm a character, 20 mm holds 11: "conta caixa" takes 19.8 and fits, and adding " geral"
// breaks at the blank, which is dropped. A word longer than the line is cut: 9 mm holds exactly
// five characters, so a text as wide as the line must still fit. A final line break yields one
// more empty line, and the carriage return is removed. Width counts characters, not bytes: "ação"
// has six bytes in UTF-8 but splits into two and two.
INSTANTIATE_TEST_SUITE_P(
    Casos, QuebraLinhasTest,
    testing::Values(CasoQuebra{"Cabe", "conta caixa", 20, {"conta caixa"}},
                    CasoQuebra{"QuebraNoBranco", "conta caixa geral", 20, {"conta caixa", "geral"}},
                    CasoQuebra{"PalavraMaiorQueALinha", "12345678901234", 9, {"12345", "67890", "1234"}},
                    CasoQuebra{"LinhasVaziasFicam", "a\n\nb\r\n", 20, {"a", "", "b", ""}},
                    CasoQuebra{"AcentoNaoSeParte", "ação", 3.6, {"aç", "ão"}}),
    [](const testing::TestParamInfo<CasoQuebra>& info) { return std::string(info.param.nome); });

}  // namespace
}  // namespace audesp::teste
