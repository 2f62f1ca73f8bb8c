/*
 * Drives the LDO item from the request to the written XML and checks the file, the step rows on
 * screen, the memo lines and the dialogs, for the initial and the updated package. A test inserts
 * programs, goals, debts or laws with the fixture's helpers, calls executa() with package, period
 * and items, then reads the file back and validates it against the schema in the main cases. The
 * two parameterized suites cover where goals and debts come from: table, side file or neither. The
 * remaining tests cover missing laws, broken input, failures before the file is written and the
 * locale.
 */
#include "LDOTeste.h"

#include <clocale>
#include <locale>

#include "planning/GeradorLDO.h"

namespace audesp::teste {
namespace {

const std::string Base(NamespaceBaseAudesp);
// The blank at the end of this text and of the next one is part of the expected memo line;
// trimming it breaks the comparisons.
const std::string CorrijaAudesp =
    "PARA CORRIGIR ENTRE NO MÓDULO PPA/LDO > MENU LDO > 6 - DIGITAÇÃO DA LDO, OPÇÃO AUDESP ";
const std::string CorrijaMetas =
    "PARA CORRIGIR ENTRE NO MÓDULO PPA/LDO > MENU LDO > 6 - DIGITAÇÃO DA LDO, OPÇÃO DE METAS FISCAIS ";
// Shown in a dialog of its own by a run of the initial package, before the final message; a run of
// the updated package does not show it.
const std::string NotaInicial =
    "Efetue a conferencia das Metas Fiscais no Módulo PPA/LDO > Menu LDO > Digitação da LDO > "
    "Metas Fiscais, pois, após o armazenamento da LDO Inicial o mesmo não poderá ser alterado!";
const std::string ComErros = "Arquivos gerados, verifique os erros encontrados na aba \"Log Erros\"!";
const std::string NadaGeradoComErros =
    "Nenhum arquivo foi gerado, verifique os erros encontrados na aba \"Log Erros\"!";

// Takes the four-month period counted from 1, while the requests given to executa() count it from
// 0: {1, 1, {2}} writes Segundo(2).
std::string Segundo(int quadrimestre)
{
    return GeradorLDO::NomeDoArquivo(PacotePlanejamento::Atualizado, "2022", quadrimestre);
}

// Joins lists in the order given, so that expected rows or memo lines can be put together from
// shared blocks.
std::vector<std::string> Junta(std::vector<std::vector<std::string>> partes)
{
    std::vector<std::string> t;
    for (const auto& p : partes) t.insert(t.end(), p.begin(), p.end());
    return t;
}

// The step rows from "MetasFiscais" on of a run with 12 goals, both debts and the two programs.
const std::vector<std::string> PassosDasMetasEProgramas{
    "MetasFiscais | 4 | C",
    "MetasFiscais - Metas Receitas Anuais........: 1000.25 | 1 | C",
    "MetasFiscais - Metas Despesas Anuais.......: 9002.25 | 1 | C",
    "MetasFiscais - Resultado Primário.............: 16004.00 | 1 | C",
    "MetasFiscais - Resultado Nominal.............: 19004.75 | 1 | C",
    "MetasFiscais - Montante da Divida Flutuante.: 1200.10 | 1 | C",
    "MetasFiscais - Montante da Divida Fundada.: 7500.40 | 1 | C",
    "ListaProgramaPriorizados | 2 | C",
    "        Programa: 0001 GESTÃO ADMINISTRATIVA | 1 | C",
    "        Programa: 0002 ZELADORIA | 1 | C",
};

// The LDO programs 0001 (with an action of 1000.50 in the LDO's year) and 0002, and the debts.
class LDOGeradorTest : public LDOTeste {
protected:
    // The action is there to give one program an amount; the files checked here carry the number
    // of programs and their codes.
    void comProgramas()
    {
        programa(10, "0001", "NV", 1, "P", "GESTÃO ADMINISTRATIVA");
        programa(20, "0002", "NV", 1, "P", "ZELADORIA");
        acao({.codacao = 100, .codprog = 10, .codlei = 1, .anos = {"1000.50", "0", "0", "0"}});
    }
    // Code 1 is the consolidated debt (MontanteDaDividaFundada) and code 2 the floating one
    // (MontanteDaDividaFlutuante). Tests about something else call this to keep the zero-debt
    // lines out of the memo.
    void comDividas()
    {
        divida(1, "7500.40");
        divida(2, "1200.10");
    }
    // The real items with a double of item 3 that records its calls.
    static std::vector<ItemPlanejamento> comLoaFalsa(std::vector<std::string>& chamadas)
    {
        // Writes no file and only leaves a mark, so a test can tell whether the run got as far as
        // the LOA. It keeps a reference, so the caller's vector must outlive the items and the
        // run.
        struct Falso : Gerador {
            std::vector<std::string>& chamadas;
            explicit Falso(std::vector<std::string>& c) : chamadas(c) {}
            void gera(const ContextoExecucao&, PonteTela&) override { chamadas.push_back("LOA"); }
        };
        std::vector<ItemPlanejamento> itens = ItensPlanejamento();
        itens.push_back({3, "LOA", false, nullptr, nullptr, {}, [&chamadas](TdmInicial&, PacotePlanejamento) {
                             return std::make_shared<Falso>(chamadas);
                         }});
        return itens;
    }
    std::vector<std::string> filhosDe(LeituraXml& x, const std::string& caminho)
    {
        return LeituraXml::nomesDosFilhos(x.caminho(caminho));
    }
};

// The complete case: with programs, goals and both debts present, the run must leave an empty
// memo, completed rows and the plain success message.
TEST_F(LDOGeradorTest, LdoInicialComOQuadroEOsPassosDaTabela)
{
    comProgramas();
    comDividas();
    // Twelve rows are enough to select the second set of goal codes; with eleven the amounts below
    // would be others, as the table of ConjuntosDeMetas shows.
    metas(12);
    const auto gerados = executa({0, -1, {2}});
    ASSERT_EQ(gerados.size(), 1u);
    ASSERT_EQ(gerados[0].arquivos, std::vector<std::string>{xml(Inicial).string()});
    // The schema location and the missing element are looked for in the raw text, the rest through
    // the XML reader.
    const std::string bruto = ConteudoDoArquivo(xml(Inicial));
    EXPECT_NE(bruto.find("xsi:schemaLocation=\"" + Base +
                         "planejamento ../pecasplanejamento/AUDESP_LDO_INICIAL_2022_A.XSD\""),
              std::string::npos);
    EXPECT_EQ(bruto.find("DeclaracaoNegativa"), std::string::npos);
    LeituraXml x(utf8(Inicial));
    EXPECT_EQ(LeituraXml::nome(x.raiz()), "LDOInicial");
    EXPECT_EQ(LeituraXml::namespaceDe(x.raiz()), Base + "planejamento");
    EXPECT_EQ(LeituraXml::nomesDosFilhos(x.raiz()), (std::vector<std::string>{"Descritor", "LDOConteudo"}));
    EXPECT_EQ(x.texto("Descritor/gen:TipoDocumento"), "PLAN-LDO-INICIAL");
    // A fixed day: the creation date has to come from the fixture, not from the clock of the
    // machine.
    EXPECT_EQ(x.texto("Descritor/gen:DataCriacaoXML"), "2022-09-15");
    EXPECT_EQ(filhosDe(x, "LDOConteudo"),
              (std::vector<std::string>{"Legislacao", "SumarioLDO", "MetasFiscais", "ListaProgramasPriorizados"}));
    EXPECT_EQ(LeituraXml::atributo(x.caminho("LDOConteudo/Legislacao"), "Tipo"), "03");
    // The initial file keeps the thousands point in the law's number; the lists that
    // numerosDasLeis gives for the updated file show the same law as 12345/2021.
    EXPECT_EQ(x.texto("LDOConteudo/Legislacao/aux:Numero"), "12.345/2021");
    EXPECT_EQ(x.texto("LDOConteudo/SumarioLDO/QuantidadeProgramas"), "2");
    EXPECT_EQ(x.texto("LDOConteudo/MetasFiscais/MetasReceitasAnuais"), "1000.25");
    EXPECT_EQ(x.texto("LDOConteudo/MetasFiscais/MetasDespesasAnuais"), "9002.25");
    EXPECT_EQ(x.texto("LDOConteudo/MetasFiscais/ResultadoPrimario"), "16004.00");
    EXPECT_EQ(x.texto("LDOConteudo/MetasFiscais/ResultadoNominal"), "19004.75");
    EXPECT_EQ(x.texto("LDOConteudo/MetasFiscais/MontanteDaDividaFlutuante"), "1200.10");
    EXPECT_EQ(x.texto("LDOConteudo/MetasFiscais/MontanteDaDividaFundada"), "7500.40");
    EXPECT_EQ(filhosDe(x, "LDOConteudo/ListaProgramasPriorizados"),
              (std::vector<std::string>{"CodigoPrograma", "CodigoPrograma"}));
    valida(Inicial, "LDOInicial.xsd");

    // A row reads as description, quantity and a status letter: C for completed, A for a warning,
    // E for an error. The order counts too, since whole lists are compared.
    EXPECT_EQ(etapas(), Junta({{"Descritor | 1 | C", "Lei: 12.345/2021 | 1 | C", "Quantidade de Programas: 2 | 1 | C"},
                               PassosDasMetasEProgramas}));
    EXPECT_TRUE(tela.memo().empty()) << tela.memo().front();
    EXPECT_EQ(dialogos(), (std::vector<std::string>{NotaInicial, "Arquivos gerados com sucesso!"}));
}

// The goal code set is chosen from the table's count before any side file.
struct CasoMetas {
    const char* nome;
    int linhas;                        // rows of LDO_META
    bool arquivo;                      // "LDOMETAS.XML" in the data folder
    std::vector<std::string> valores;  // the four goal elements
    bool erros;                        // the goal rows with the error icon and the all-zero lines
};

class ConjuntosDeMetas : public LDOGeradorTest, public ::testing::WithParamInterface<CasoMetas> {};

// Checks one source of goals at a time, in the file, in the row of the screen and in the memo,
// which must agree on the same four amounts.
TEST_P(ConjuntosDeMetas, ProcuraOsCodigosDoConjuntoDaContagem)
{
    const CasoMetas& c = GetParam();
    // Both debts are present, so the memo can hold nothing but the lines about goals and the rows
    // keep their fixed positions.
    comDividas();
    metas(c.linhas);
    // The file has values for codes 9 and 16 as bait: with an empty table the first set (1, 3, 5,
    // 6) applies, and 90.00 or 160.00 in the output would mean the wrong set was used.
    if (c.arquivo)
        arquivoLateral("LDOMETAS.XML", "COD", "VCRRA", true,
                       {{"1", "10.5"}, {"3", "30"}, {"5", "-50.25"}, {"6", "60"}, {"9", "90"}, {"16", "160"}});
    executa({0, -1, {2}});
    ASSERT_TRUE(std::filesystem::exists(xml(Inicial)));
    LeituraXml x(utf8(Inicial));
    const std::vector<std::string> elementos{"MetasReceitasAnuais", "MetasDespesasAnuais", "ResultadoPrimario",
                                             "ResultadoNominal"};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(x.texto("LDOConteudo/MetasFiscais/" + elementos[i]), c.valores[i]) << elementos[i];
        // Rows 0 to 3 are the descriptor, the law, the number of programs and the MetasFiscais
        // heading, so the four goals take rows 4 to 7, in the order of elementos.
        const LinhaArquivo& linha = tela.linhas()[4 + i];
        EXPECT_EQ(linha.descricao.substr(linha.descricao.size() - c.valores[i].size()), c.valores[i]);
        EXPECT_EQ(linha.status, c.erros ? StatusArquivo::Aviso : StatusArquivo::Concluido) << linha.descricao;
    }
    const std::vector<std::string> zeradas{
        "MODULO LDO: METAS FISCAIS NÃO ENCONTRADA! \rO ARQUIVO SERÁ GERADO COM OS VALORES DAS METAS FISCAIS ZERADOS!",
        CorrijaMetas};
    // In the error case the memo must be exactly these two lines; in the other cases it must not
    // be.
    EXPECT_EQ(tela.memo() == zeradas, c.erros);
    // Row 8 is the floating debt and row 9 the consolidated one. The debt itself is present in
    // every case, yet its row turns to a warning when the goals are missing.
    EXPECT_EQ(tela.linhas()[9].status, c.erros ? StatusArquivo::Aviso : StatusArquivo::Concluido)
        << "the consolidated-debt row takes the block flag";
    valida(Inicial, "LDOInicial.xsd");
}

// Eleven and twelve rows stand on the two sides of the switch. The table's amounts are multiples
// of 1000.25: times 1, 3, 5 and 6 with eleven rows (3 gives 3000.75), times 1, 9, 16 and 19 with
// twelve (9 gives 9002.25).
INSTANTIATE_TEST_SUITE_P(
    Casos, ConjuntosDeMetas,
    ::testing::Values(CasoMetas{"OnzeLinhas", 11, false, {"1000.25", "3000.75", "5001.25", "6001.50"}, false},
                      CasoMetas{"DozeLinhas", 12, false, {"1000.25", "9002.25", "16004.00", "19004.75"}, false},
                      CasoMetas{"TabelaVaziaComArquivo", 0, true, {"10.50", "30.00", "-50.25", "60.00"}, false},
                      CasoMetas{"TabelaVaziaSemArquivo", 0, false, {"0.00", "0.00", "0.00", "0.00"}, true}),
    [](const auto& info) { return std::string(info.param.nome); });

// One state of the debt table and what it must produce. The expected elements are written for the
// initial package; the test works out those of the updated one, while row status and memo are the
// same for both.
struct CasoDividas {
    const char* nome;
    std::vector<std::pair<int, const char*>> linhas;  // rows of LDO_AUDESP
    bool arquivo;                                     // "LDOAUDESP.XML" with 2 = 300, 1 = 400
    const char* flutuante;                            // the element in LDOInicial (nullptr: none)
    const char* fundada;
    StatusArquivo linhaFlutuante;
    std::vector<std::string> memo;
};

// The parameter pairs a debt case with a package, so both packages go through the same cases.
class Dividas : public LDOGeradorTest,
                public ::testing::WithParamInterface<std::tuple<CasoDividas, PacotePlanejamento>> {};

// The packages differ on a debt that is zero or missing: the initial file leaves the element out,
// the updated file writes it as 0.00. Both must pass their schema that way.
TEST_P(Dividas, ElementosLinhasEMemoDasDividas)
{
    const auto& [c, pacote] = GetParam();
    const bool atualizado = pacote == PacotePlanejamento::Atualizado;
    metas(12);
    for (const auto& [codigo, valor] : c.linhas) divida(codigo, valor);
    if (c.arquivo) arquivoLateral("LDOAUDESP.XML", "CODIGO", "VALOR", false, {{"2", "300"}, {"1", "400"}});
    // The initial package has no period and takes -1; the updated one runs with period 0, whose
    // file is Segundo(1).
    executa({atualizado ? 1 : 0, atualizado ? 0 : -1, {2}});
    const std::string nome = atualizado ? Segundo(1) : Inicial;
    ASSERT_TRUE(std::filesystem::exists(xml(nome)));
    LeituraXml x(utf8(nome));
    const std::string metasFiscais = atualizado ? "LDOConteudoAtualizado/MetasFiscais" : "LDOConteudo/MetasFiscais";
    // A null expectation becomes 0.00 for the updated package. For the initial one there is no
    // element to read, and the checks below skip the text.
    const auto esperado = [&](const char* valor) { return valor ? std::string(valor) : atualizado ? "0.00" : ""; };
    EXPECT_EQ(LeituraXml::filho(x.caminho(metasFiscais), "MontanteDaDividaFlutuante") != nullptr,
              c.flutuante != nullptr || atualizado);
    EXPECT_EQ(LeituraXml::filho(x.caminho(metasFiscais), "MontanteDaDividaFundada") != nullptr,
              c.fundada != nullptr || atualizado);
    if (c.flutuante || atualizado) {
        EXPECT_EQ(x.texto(metasFiscais + "/MontanteDaDividaFlutuante"), esperado(c.flutuante));
    }
    if (c.fundada || atualizado) {
        EXPECT_EQ(x.texto(metasFiscais + "/MontanteDaDividaFundada"), esperado(c.fundada));
    }
    // Counted from the end: without programs the last three rows are the floating debt, the
    // consolidated debt and the empty program list. This holds for both packages, whatever comes
    // before.
    const std::size_t flutuante = tela.linhas().size() - 3;
    EXPECT_EQ(tela.linhas()[flutuante].descricao.rfind("MetasFiscais - Montante da Divida Flutuante.: ", 0), 0u);
    // A zero amount alone leaves this row completed, although the memo complains; it becomes a
    // warning when neither table nor side file has any debt.
    EXPECT_EQ(tela.linhas()[flutuante].status, c.linhaFlutuante);
    EXPECT_EQ(tela.memo(), c.memo);
    valida(nome, atualizado ? "LDOAtualizada.xsd" : "LDOInicial.xsd");
}

// The memo puts an empty line before the message, so the empty string is one of the three expected
// lines.
const std::vector<std::string> FlutuanteZerada{
    "", "ERRO INDICATIVO: VALOR PROJETADO DA DIVIDA FLUTUANTE PARA O EXERCICIO ESTA ZERADO", CorrijaAudesp};
const std::vector<std::string> FundadaZerada{
    "", "ERRO INDICATIVO: VALOR PROJETADO DA DIVIDA FUNDADA PARA O EXERCICIO ESTA ZERADO", CorrijaAudesp};
// Five debt cases with two packages make ten tests. In the last case the general message comes
// first and the two zero-debt messages follow it, so the memo has 4 + 3 + 3 = 10 lines.
INSTANTIATE_TEST_SUITE_P(
    Casos, Dividas,
    ::testing::Combine(
        ::testing::Values(
            CasoDividas{
                "AsDuas", {{1, "7500.40"}, {2, "1200.10"}}, false, "1200.10", "7500.40", StatusArquivo::Concluido, {}},
            CasoDividas{"FlutuanteZero",
                        {{1, "7500.40"}, {2, "0"}},
                        false,
                        nullptr,
                        "7500.40",
                        StatusArquivo::Concluido,
                        FlutuanteZerada},
            CasoDividas{"SemOCodigoDaFundada",
                        {{2, "1200.10"}},
                        false,
                        "1200.10",
                        nullptr,
                        StatusArquivo::Concluido,
                        FundadaZerada},
            CasoDividas{"TabelaVaziaComArquivo", {}, true, "300.00", "400.00", StatusArquivo::Concluido, {}},
            CasoDividas{
                "TabelaVaziaSemArquivo",
                {},
                false,
                nullptr,
                nullptr,
                StatusArquivo::Aviso,
                Junta({{"", "",
                        "ERRO INDICATIVO: MODULO LDO: INFORMAÇÕES DA DIVIDA FLUTUANTE E FUNDADA NÃO ENCONTRADO! "
                        "\rO ARQUIVO SERÁ GERADO COM OS VALORES DAS DIVIDAS ZERADOS!",
                        CorrijaAudesp},
                       FlutuanteZerada,
                       FundadaZerada})}),
        ::testing::Values(PacotePlanejamento::Inicial, PacotePlanejamento::Atualizado)),
    [](const auto& info) {
        // The package goes into the name because test names within a suite must be unique, and
        // each debt case appears twice.
        return std::string(std::get<0>(info.param).nome) +
               (std::get<1>(info.param) == PacotePlanejamento::Inicial ? "Inicial" : "Atualizada");
    });

// Missing goals are reported with a different text in the updated package: one that calls the
// error blocking and starts with an empty line. The file is written all the same, with the month
// that closes the third period.
TEST_F(LDOGeradorTest, LdoAtualizadaSemMetasDizErroImpeditivo)
{
    comDividas();
    executa({1, 2, {2}});
    EXPECT_EQ(tela.memo(),
              (std::vector<std::string>{"",
                                        "ERRO IMPEDITIVO: METAS FISCAIS NÃO ENCONTRADA! \rO ARQUIVO SERÁ GERADO COM OS "
                                        "VALORES DAS METAS FISCAIS ZERADOS!",
                                        CorrijaMetas}));
    LeituraXml x(utf8(Segundo(3)));
    EXPECT_EQ(x.texto("Descritor/gen:MesExercicio"), "12");
}

// For the initial package a missing LDO law is reported and the file goes out without its
// Legislacao element, which the schema accepts. The updated package stops instead, as the tests
// further down show.
TEST_F(LDOGeradorTest, LdoInicialSemLeiGravaOArquivoSemLegislacao)
{
    conexao().execute("DELETE FROM PPA_CADASTRO WHERE MODULO = 'LDO'");
    comDividas();
    metas(12);
    executa({0, -1, {2}});
    ASSERT_TRUE(std::filesystem::exists(xml(Inicial)));
    LeituraXml x(utf8(Inicial));
    // ListaProgramasPriorizados is missing for another reason: this test inserts no program.
    EXPECT_EQ(LeituraXml::nomesDosFilhos(x.caminho("LDOConteudo")),
              (std::vector<std::string>{"SumarioLDO", "MetasFiscais"}));
    EXPECT_EQ(etapas()[1], "Leis/Decretos | 1 | A") << "the file is written: a warning";
    EXPECT_EQ(tela.memo(), std::vector<std::string>{"ERRO: Lei da LDO não cadastrada!"});
    valida(Inicial, "LDOInicial.xsd");
}

// Four laws test both ends of the period, and it is their second date that decides. 30 April is
// out, 1 May and 31 August are in, 1 September is out; law 501, dated 25 April, gets in through
// its second date.
TEST_F(LDOGeradorTest, SegundoQuadrimestreLeDeUmDeMaioATrintaEUmDeAgosto)
{
    comProgramas();
    comDividas();
    metas(12);
    leiDeAlteracao(3, "500", Date(2022, 4, 20), Date(2022, 4, 30));
    leiDeAlteracao(4, "501", Date(2022, 4, 25), Date(2022, 5, 1));
    leiDeAlteracao(5, "502", Date(2022, 8, 20), Date(2022, 8, 31));
    leiDeAlteracao(6, "503", Date(2022, 8, 30), Date(2022, 9, 1));
    const auto gerados = executa({1, 1, {2}});
    ASSERT_EQ(gerados.size(), 1u);
    ASSERT_EQ(gerados[0].arquivos, std::vector<std::string>{xml(Segundo(2)).string()});
    EXPECT_EQ(Segundo(2), "AUDESP_LDO_ATUALIZADO_2022_02QUAD_A.XML");
    const std::string bruto = ConteudoDoArquivo(xml(Segundo(2)));
    // The schema's name says ATUALIZADA while the file's own name says ATUALIZADO; the two
    // spellings are both expected.
    EXPECT_NE(bruto.find("../pecasplanejamento/AUDESP_LDO_ATUALIZADA_2022_A.XSD\""), std::string::npos);
    LeituraXml x(utf8(Segundo(2)));
    EXPECT_EQ(LeituraXml::nome(x.raiz()), "LDOAtualizada");
    EXPECT_EQ(LeituraXml::nomesDosFilhos(x.raiz()), (std::vector<std::string>{"Descritor", "LDOConteudoAtualizado"}));
    EXPECT_EQ(x.texto("Descritor/gen:TipoDocumento"), "PLAN-LDO-ATUALIZADA");
    EXPECT_EQ(LeituraXml::nomesDosFilhos(x.caminho("Descritor")).back(), "gen:MesExercicio");
    // The month is the last one of the period: second period, 2 x 4 = 8, written with two digits.
    EXPECT_EQ(x.texto("Descritor/gen:MesExercicio"), "08");
    const std::vector<std::string> numeros = numerosDasLeis(x);
    // The LDO's own law opens the list although its year is 2021; the period filters the amending
    // laws after it.
    EXPECT_EQ(numeros, (std::vector<std::string>{"12345/2021", "501/2022", "502/2022"}));
    valida(Segundo(2), "LDOAtualizada.xsd");
    EXPECT_EQ(etapas(), Junta({{"Descritor | 1 | C", "Legislacao | 3 | C", "SumarioLDOAtualizado | 3 | C"},
                               PassosDasMetasEProgramas}));
}

// When the LDO law has no VIGINI, the first period falls back to 1 January: the amendment of 31
// December stays out and the one of 1 January gets in. The LDO law is still listed.
TEST_F(LDOGeradorTest, PrimeiroQuadrimestreSemViginiComecaEmPrimeiroDeJaneiro)
{
    conexao().execute("UPDATE PPA_CADASTRO SET VIGINI = NULL WHERE MODULO = 'LDO'");
    leiDeAlteracao(3, "600", Date(2021, 12, 20), Date(2021, 12, 31));
    leiDeAlteracao(4, "601", Date(2022, 1, 1), Date(2022, 1, 1));
    comDividas();
    metas(12);
    executa({1, 0, {2}});
    ASSERT_TRUE(std::filesystem::exists(xml(Segundo(1))));
    LeituraXml x(utf8(Segundo(1)));
    const std::vector<std::string> numeros = numerosDasLeis(x);
    EXPECT_EQ(numeros, (std::vector<std::string>{"12345/2021", "601/2022"}));
}

TEST_F(LDOGeradorTest, LeiDaLdoDeMenorCodigoEAQueConta)
{
    // The run looks at the row with the lowest key and does not go on to the numbered law behind
    // it, so this one row is enough to stop the updated file.
    leiLdo(0, "", Date(2021, 11, 1), Date(2022, 1, 1));  // a row without number, lowest key
    executa({1, 0, {2}});
    EXPECT_FALSE(std::filesystem::exists(xml(Segundo(1))));
    EXPECT_EQ(tela.memo(), std::vector<std::string>{"Lei da LDO não informada..."});
}

// A missing number ends the whole run, not just the LDO: the LOA asked for in the same request
// must not start, and the form must be given back with its button visible.
TEST_F(LDOGeradorTest, SemNumeroDaLeiDaLdoNadaMaisRoda)
{
    conexao().execute("UPDATE PPA_CADASTRO SET LEI = NULL WHERE MODULO = 'LDO'");
    std::vector<std::string> chamadas;
    const std::vector<ItemPlanejamento> itens = comLoaFalsa(chamadas);
    executa({1, 0, {2, 3}}, itens);
    EXPECT_FALSE(std::filesystem::exists(xml(Segundo(1))));
    EXPECT_TRUE(chamadas.empty()) << "no LOA after it";
    EXPECT_EQ(tela.memo(), std::vector<std::string>{"Lei da LDO não informada..."});
    // The check comes before the first step row, so the list on the screen stays empty.
    EXPECT_TRUE(tela.linhas().empty());
    EXPECT_EQ(dialogos(), std::vector<std::string>{NadaGeradoComErros}) << "no box of its own";
    EXPECT_TRUE(controles.botaoGerarVisivel);
}

// An amending law without a number does not stop the file. It is written as 0 with its year, the
// memo says which register entry to complete, and the law still counts in the row's quantity of 2.
TEST_F(LDOGeradorTest, LeiDeAlteracaoSemNumeroEscreveZeroBarraAno)
{
    metas(12);
    comDividas();
    leiDeAlteracao(3, "", Date(2022, 5, 20), Date(2022, 6, 1));
    executa({1, 1, {2}});
    LeituraXml x(utf8(Segundo(2)));
    const std::vector<std::string> numeros = numerosDasLeis(x);
    EXPECT_EQ(numeros, (std::vector<std::string>{"12345/2021", "0/2022"}));
    EXPECT_EQ(tela.memo(),
              std::vector<std::string>{
                  "ERRO: O Numero da Lei de Alteração do cadastro com o código 30 não foi informada! Entre no "
                  "módulo PPA/LDO no menu Alteração > 01 - Alterações clique no botão \"Cad.Leis\" e informe!"});
    EXPECT_EQ(etapas()[1], "Legislacao | 2 | A") << "the file is written: a warning";
}

// With no program the XML leaves the list element out, but the count is written as 0 and the
// screen still shows the list's row with quantity 0. Both packages must agree on this.
TEST_F(LDOGeradorTest, SemProgramaContagemZeroESemLista)
{
    metas(12);
    comDividas();
    for (const PedidoPlanejamento& pedido : {PedidoPlanejamento{0, -1, {2}}, PedidoPlanejamento{1, 2, {2}}}) {
        executa(pedido);
        // The second request asks for period 2 counted from 0, whose file carries 03QUAD.
        const std::string nome = pedido.pacote == 0 ? Inicial : Segundo(3);
        const std::string conteudo = pedido.pacote == 0 ? "LDOConteudo" : "LDOConteudoAtualizado";
        LeituraXml x(utf8(nome));
        EXPECT_EQ(x.texto(conteudo + "/SumarioLDO/QuantidadeProgramas"), "0");
        EXPECT_EQ(LeituraXml::filho(x.caminho(conteudo), "ListaProgramasPriorizados"), nullptr);
        EXPECT_EQ(etapas().back(), "ListaProgramaPriorizados | 0 | C");
    }
}

// A failure while the LDO is being generated costs that file alone: the item ends in error and the
// run goes on to the LOA, unlike the missing law number above.
TEST_F(LDOGeradorTest, ArquivoLateralQuebradoDaErroSemArquivoEORestoRoda)
{
    // No metas() here: the goal table has to be empty for the side file to be used.
    comDividas();
    // The temporary stream is closed at the end of this statement, so the broken text is on disk
    // before the run opens it.
    std::ofstream(pastaDados() / "LDOMETAS.XML") << "<DATAPACKET><quebrado";
    std::vector<std::string> chamadas;
    const std::vector<ItemPlanejamento> itens = comLoaFalsa(chamadas);
    executa({0, -1, {2, 3}}, itens);
    EXPECT_FALSE(std::filesystem::exists(xml(Inicial)));
    EXPECT_EQ(chamadas, std::vector<std::string>{"LOA"});
    ASSERT_EQ(tela.memo().size(), 1u);
    EXPECT_EQ(tela.memo()[0].rfind("ERRO: ", 0), 0u);
    EXPECT_EQ(etapas().back(), "MetasFiscais | 4 | E");
    // The second dialog is the error and the third the final message. The error's text is the memo
    // line without its "ERRO: " prefix.
    ASSERT_EQ(tela.dialogos.size(), 3u);
    EXPECT_EQ(tela.dialogos[1].titulo, "Atenção");
    EXPECT_EQ("ERRO: " + tela.dialogos[1].texto, tela.memo()[0]);
    EXPECT_EQ(tela.dialogos[2].texto, NadaGeradoComErros);
}

// A failure before the guard never ends in the success text.
TEST_F(LDOGeradorTest, FalhaAntesDaGuardaNaoDizSucesso)
{
    // Without the table the run throws, and the exception reaches the caller. Even so, the memo
    // must have received its line and the final dialog must say that nothing was generated.
    conexao().execute("DROP TABLE LDO_META");
    EXPECT_ANY_THROW(executa({1, 0, {2}}));
    ASSERT_EQ(tela.memo().size(), 1u);
    EXPECT_NE(tela.memo()[0].find("LDO_META"), std::string::npos) << tela.memo()[0];
    EXPECT_EQ(dialogos(), std::vector<std::string>{NadaGeradoComErros});
    EXPECT_FALSE(std::filesystem::exists(xml(Segundo(1))));
}

TEST_F(LDOGeradorTest, VerificacoesDoItemParamComSeusTextos)
{
    // One row in PPAPROG is enough for the run to be refused with the request to convert the data.
    // That dialog is the only one: no final message follows it.
    conexao().execute("INSERT INTO PPAPROG (CODIGO, PROGRAMA) VALUES (1, '0001')");
    executa({0, -1, {2}});
    EXPECT_EQ(dialogos(),
              std::vector<std::string>{"Geração do Arquivo XML não Permitida!!!\rEntre no Módulo PPA\\LDO e "
                                       "efetue a Conversão dos Dados!!!"});
    EXPECT_FALSE(std::filesystem::exists(xml(Inicial)));
}

// Without the suite's PPA/LDO module the warning comes once, the LDO and the LOA the run then leaves
// out each get a line naming the module, and the final message points to those lines (a ticked LOA
// used to go without a word, and the run without its final message).
TEST_F(LDOGeradorTest, SemOModuloCadaItemDeixadoDeForaTemSuaLinhaEAMensagemFinal)
{
    std::vector<std::string> chamadas;
    // Done before the run, which looks for the module when it starts; the fixture has put it in
    // place for the other tests.
    std::filesystem::remove(modulo_);
    executa({1, 0, {2, 3}}, comLoaFalsa(chamadas));
    // Built from the real file name and program folder, so the expected text holds wherever the
    // tests run.
    const std::string falta = ": arquivo não gerado, o Módulo PPA/LDO (" + modulo_.filename().string() +
                              ") não foi encontrado na pasta do programa (" + PastaDoExecutavel().string() + ")";
    EXPECT_EQ(tela.memo(), (std::vector<std::string>{"LDO" + falta, "LOA" + falta}));
    // The general warning appears once for the two items, and the final message after it; the
    // details of each item are in the memo.
    EXPECT_EQ(dialogos(), (std::vector<std::string>{"Geração do Arquivo XML não Permitida!!!\rEfetue a Atualização do "
                                                    "Módulo PPA/LDO!!!",
                                                    NadaGeradoComErros}));
    EXPECT_TRUE(chamadas.empty());
    EXPECT_FALSE(std::filesystem::exists(xml(Segundo(1))));
}

// Amounts are written with a point whatever the locale of the process (a Brazilian desktop uses a comma).
TEST_F(LDOGeradorTest, ValoresSempreComPontoNoLocaleBrasileiro)
{
    // Systems spell the same locale differently, so the names are tried in turn.
    const char* const nomes[] = {"pt_BR.UTF-8", "pt_BR.utf8", "pt_BR"};
    // Copied into a string because later calls to setlocale may overwrite the text behind the
    // returned pointer.
    const std::string antes = std::setlocale(LC_ALL, nullptr);
    const char* brasileiro = nullptr;
    // setlocale returns null for an unknown name and changes nothing, so the first name that works
    // is also the one left active.
    for (const char* nome : nomes)
        if (std::setlocale(LC_ALL, nome)) {
            brasileiro = nome;
            break;
        }
    // Nothing has to be restored on this way out, since no call changed the locale.
    if (!brasileiro) GTEST_SKIP() << "no pt_BR locale on this machine";
    // Sets the C++ side as well: streams created from here on take the comma of this locale unless
    // they are given another.
    const std::locale global = std::locale::global(std::locale(brasileiro));
    metas(12);
    comDividas();
    executa({1, 0, {2}});
    // Put back before the checks, so they run under the usual locale. The C locale comes last
    // because setting a named global C++ locale changes the C one too.
    std::locale::global(global);
    std::setlocale(LC_ALL, antes.c_str());
    LeituraXml x(utf8(Segundo(1)));
    EXPECT_EQ(x.texto("LDOConteudoAtualizado/MetasFiscais/MetasReceitasAnuais"), "1000.25");
    EXPECT_EQ(x.texto("LDOConteudoAtualizado/MetasFiscais/MontanteDaDividaFundada"), "7500.40");
    // The row on the screen follows the same rule as the file. Row 4 is the first goal here too,
    // after the descriptor, the laws, the summary and the heading.
    EXPECT_EQ(etapas()[4], "MetasFiscais - Metas Receitas Anuais........: 1000.25 | 1 | C");
}

TEST_F(LDOGeradorTest, NomesDosArquivos)
{
    // The period is not part of the initial package's name, so the 0 passed here leaves no trace
    // in it.
    EXPECT_EQ(GeradorLDO::NomeDoArquivo(PacotePlanejamento::Inicial, "2022", 0), "AUDESP_LDO_INICIAL_2022_A.XML");
    EXPECT_EQ(Segundo(3), "AUDESP_LDO_ATUALIZADO_2022_03QUAD_A.XML");
}

}  // namespace
}  // namespace audesp::teste
