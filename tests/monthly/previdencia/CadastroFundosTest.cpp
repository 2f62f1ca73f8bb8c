// The fund registry of the month (CadastrosFundosInvestimento) in whole monthly runs with the
// program's pension steps: the frame (file, root, namespaces, schema location, Descritor), the
// inclusion and alteration trees, the parties, the identity by kind, the framing, the currency, the
// redemption term, the remark, the group mode, the framing pre-check and the faults of the data.

#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>

#include "common/Charset.h"
#include "monthly/previdencia/PrevidenciaTeste.h"
#include "support/Arquivos.h"

namespace audesp::teste {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

using CadastroFundosTest = PrevidenciaTeste;

// Final messages of a run, compared as whole texts. Sucesso stands for a run that also books the
// month; the cases that expect ComErros and look at the booking find none.
const char* const Sucesso = "Arquivos gerados com sucesso!";
const char* const ComErros = "Arquivos gerados, verifique os erros encontrados na aba \"Log Erros\"!";

// Child element names in document order, prefixes such as gen: included. Comparing the result with
// a full list therefore checks order and absence as well as presence.
std::vector<std::string> filhos(const xmlNode* no) { return LeituraXml::nomesDosFilhos(no); }

// Reads the bytes untranslated. A file that cannot be opened gives an empty string rather than an
// error, so a deleted file fails a comparison with "ANTIGO" instead of throwing.
std::string conteudo(const std::filesystem::path& arquivo)
{
    std::ifstream entrada(arquivo, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(entrada), {});
}

// Creates the file or replaces its whole content. It makes no folders and reports no failure, so
// the parent folder has to exist beforehand. The stream closes on return, which lets the run under
// test delete or rewrite the file.
void grava(const std::filesystem::path& arquivo, const std::string& texto)
{
    std::ofstream saida(arquivo, std::ios::binary | std::ios::trunc);
    saida << texto;
}

// Every party of a fund, with a document.
void todasAsPartes(PrevidenciaTeste& t, int codfi)
{
    t.parte("TABFUNDOINVCUSTOD", codfi, "00.000.000/0001-91", "BANCO CUSTODIANTE");
    t.parte("TABFUNDOINVCORRET", codfi, "11.111.111/0001-11", "CORRETORA UM");
    t.parte("TABFUNDOINVCONSULT", codfi, "22.222.222/0001-22", "CONSULTORIA DOIS");
    // The trailing "02" makes the manager a natural person, so the file names it by CPFGestor with
    // Tipo 02. The other calls leave that argument at its default.
    t.parte("TABFUNDOINVGESTOR", codfi, "123.456.789-09", "GESTOR PESSOA", "02");
    t.parte("TABFUNDOINVADMIN", codfi, "33.333.333/0001-33", "ADMINISTRADORA TRES");
    t.parte("TABFUNDOINVDISTR", codfi, "44.444.444/0001-44", "DISTRIBUIDORA QUATRO");
}

// One inclusion and one alteration in the same file, with no movement posted. The registry itself
// must validate against its schema, yet the run still ends with ComErros, because the missing
// movement leaves a line in the memo.
TEST_F(CadastroFundosTest, InclusaoEAlteracaoComOQuadroDoDocumentoEOMesReservado)
{
    // The first number is the key by which the party rows refer to the fund, the second the code
    // the file carries: todasAsPartes(*this, 1) fills the fund that appears with Codigo 501.
    Fundo inclusao(1, 501);
    inclusao.observacao = "FUNDO DE LONGO PRAZO";
    fundo(inclusao);
    todasAsPartes(*this, 1);
    Fundo alteracao(2, 502);
    alteracao.tipoEnvio = "A";
    // 315 is the lowest framing at which the cases further down expect Moeda, so DOLAR must appear
    // for this fund. The inclusion keeps the fixture's 302 and gets no Moeda.
    alteracao.enquadramento = 315;
    alteracao.moeda = "DOLAR";
    // With "IND" the number plays no part: the 0 is neither written nor reported as out of range,
    // and the element holds a fixed text.
    alteracao.prazoTipo = "IND";
    alteracao.prazo = 0;
    fundo(alteracao);
    executa();

    EXPECT_THAT(memo(), ElementsAre("Não foi informada nenhuma movimentação de Fundo de Investimento"));
    ASSERT_TRUE(std::filesystem::exists(arquivoCadastro()));
    const std::string texto = conteudo(arquivoCadastro());
    // Namespace declarations are checked in the raw text because libxml2 keeps them apart from a
    // node's ordinary attributes, and because their exact spelling and order are wanted here.
    EXPECT_NE(
        texto.find("<CadastrosFundosInvestimento xmlns=\"http://www.tce.sp.gov.br/audesp/xml/fundosinvestimento\" "
                   "xmlns:gen=\"http://www.tce.sp.gov.br/audesp/xml/generico\" "
                   "xmlns:fi=\"http://www.tce.sp.gov.br/audesp/xml/fundosinvestimento\""),
        std::string::npos)
        << texto;
    // The node pointers taken below point into this document's tree, so xml has to stay in scope
    // as long as they are used.
    const auto xml = le(arquivoCadastro());
    const xmlNode* raiz = xml->raiz();
    ASSERT_NE(raiz, nullptr);
    EXPECT_EQ(LeituraXml::nome(raiz), "CadastrosFundosInvestimento");
    EXPECT_EQ(LeituraXml::atributo(raiz, "schemaLocation"),
              "http://www.tce.sp.gov.br/audesp/xml/fundosinvestimento ./fundosinvestimento/"
              "AUDESP_CADASTRO_FUNDOS_INVESTIMENTO_2022_A.XSD");
    // The exact list also proves that each fund gives one element and that the inclusion precedes
    // the alteration.
    EXPECT_EQ(filhos(raiz), (std::vector<std::string>{"Descritor", "CadastroFundoInvestimento",
                                                      "AlteracaoCadastroFundoInvestimento"}));
    EXPECT_EQ(filhos(xml->caminho("Descritor")),
              (std::vector<std::string>{"gen:AnoExercicio", "gen:TipoDocumento", "gen:Entidade", "gen:Municipio",
                                        "gen:DataCriacaoXML", "gen:MesExercicio"}));
    // The expected values are literals, creation date included, so they hold only while the
    // fixture gives the run a fixed day, entity and period. The month comes out as 5 without a
    // leading zero, unlike the "05/2022" form in which a fund stores its sending month.
    EXPECT_EQ(xml->texto("Descritor/gen:AnoExercicio"), "2022");
    EXPECT_EQ(xml->texto("Descritor/gen:TipoDocumento"), "Cadastro de Fundos de Investimento");
    EXPECT_EQ(xml->texto("Descritor/gen:Entidade"), "6291");
    EXPECT_EQ(xml->texto("Descritor/gen:Municipio"), "6291");
    EXPECT_EQ(xml->texto("Descritor/gen:DataCriacaoXML"), "2022-06-10");
    EXPECT_EQ(xml->texto("Descritor/gen:MesExercicio"), "5");

    // The parties come first, then the fund's identity, the figures, the redemption term and the
    // first application, with the remark last. Observacao is there because this fund sets one;
    // Moeda is missing because framing 302 carries no currency.
    EXPECT_EQ(filhos(xml->caminho("CadastroFundoInvestimento")), (std::vector<std::string>{"Codigo",
                                                                                           "Custodiante",
                                                                                           "Corretora",
                                                                                           "Consultoria",
                                                                                           "Gestor",
                                                                                           "Administradora",
                                                                                           "Distribuidor",
                                                                                           "Fundo",
                                                                                           "Enquadramento",
                                                                                           "LimitePercentualCMN",
                                                                                           "PercentualInvestido",
                                                                                           "PercentualAutorizado",
                                                                                           "PatrimonioLiquido",
                                                                                           "QuantidadeCotistas",
                                                                                           "PrazoResgateDias",
                                                                                           "DataAplicacaoInicial",
                                                                                           "ValorAplicacaoInicial",
                                                                                           "QuantidadeInicialCotas",
                                                                                           "ValorInicialUnitarioCota",
                                                                                           "Observacao"}));
    EXPECT_EQ(xml->texto("CadastroFundoInvestimento/Codigo"), "501");
    EXPECT_EQ(filhos(xml->caminho("CadastroFundoInvestimento/Custodiante")),
              (std::vector<std::string>{"CNPJCustodiante", "NomeCustodiante", "TotalPatrimonioCustodiante",
                                        "TempoAtuacaoCustodiante"}));
    // The kind of document shows twice, in the element's name and in its Tipo attribute: CNPJ goes
    // with 01, CPF with 02.
    EXPECT_EQ(LeituraXml::atributo(xml->caminho("CadastroFundoInvestimento/Custodiante/CNPJCustodiante"), "Tipo"),
              "01");
    // The punctuation is dropped and the leading zeros stay: 00.000.000/0001-91 becomes the 14
    // digits 00000000000191. Treating the document as a number would lose the zeros.
    EXPECT_EQ(xml->texto("CadastroFundoInvestimento/Custodiante/CNPJCustodiante/gen:Numero"), "00000000000191");
    EXPECT_EQ(xml->texto("CadastroFundoInvestimento/Custodiante/TotalPatrimonioCustodiante"), "987654.30");
    EXPECT_EQ(xml->texto("CadastroFundoInvestimento/Custodiante/TempoAtuacaoCustodiante"), "24");
    EXPECT_EQ(filhos(xml->caminho("CadastroFundoInvestimento/Gestor")),
              (std::vector<std::string>{"CPFGestor", "NomeGestor", "TotalPatrimonioGestor", "TempoAtuacaoGestor"}));
    EXPECT_EQ(LeituraXml::atributo(xml->caminho("CadastroFundoInvestimento/Gestor/CPFGestor"), "Tipo"), "02");
    EXPECT_EQ(xml->texto("CadastroFundoInvestimento/Gestor/CPFGestor/gen:Numero"), "12345678909");
    EXPECT_EQ(filhos(xml->caminho("CadastroFundoInvestimento/Fundo")),
              (std::vector<std::string>{"CNPJFundo", "NomeFundo"}));
    EXPECT_EQ(xml->texto("CadastroFundoInvestimento/Fundo/CNPJFundo/gen:Numero"), "11222333000181");
    EXPECT_EQ(xml->texto("CadastroFundoInvestimento/Enquadramento"), "302");
    EXPECT_EQ(xml->texto("CadastroFundoInvestimento/PercentualInvestido"), "12.50");
    EXPECT_EQ(xml->texto("CadastroFundoInvestimento/PatrimonioLiquido"), "1500000.25");
    EXPECT_EQ(xml->texto("CadastroFundoInvestimento/DataAplicacaoInicial"), "2022-05-02");
    // Quantities of shares are written with six decimals and money with two, both with a point:
    // 1000.123500 against 50.25. Trailing zeros are kept.
    EXPECT_EQ(xml->texto("CadastroFundoInvestimento/QuantidadeInicialCotas"), "1000.123500");
    EXPECT_EQ(xml->texto("CadastroFundoInvestimento/ValorInicialUnitarioCota"), "50.25");

    // An alteration names the fund by Codigo and a direct NomeFundo, with no Fundo group and no
    // data of the first application. The parties are missing because none was posted for fund 2;
    // the cases of PartesDoFundoTest show that an alteration can carry them.
    EXPECT_EQ(filhos(xml->caminho("AlteracaoCadastroFundoInvestimento")),
              (std::vector<std::string>{"Codigo", "NomeFundo", "Enquadramento", "LimitePercentualCMN",
                                        "PercentualInvestido", "PercentualAutorizado", "PatrimonioLiquido", "Moeda",
                                        "QuantidadeCotistas", "PrazoResgateIndefinido"}));
    EXPECT_EQ(xml->texto("AlteracaoCadastroFundoInvestimento/Moeda"), "DOLAR");
    EXPECT_EQ(xml->texto("AlteracaoCadastroFundoInvestimento/PrazoResgateIndefinido"), "Prazo indefinido");
    // The schema also checks types and value ranges, which the comparisons of names and texts
    // above do not cover.
    EXPECT_THAT(errosDeValidacao(arquivoCadastro(), "CadastrosFundosInvestimento.xsd"), IsEmpty());
    EXPECT_EQ(ultimoDialogo(), ComErros) << "the movements' negative declaration is a memo line";
}

// A clean run needs a movement as well as a fund: without one, the movements' negative declaration
// would fill the memo and change the final message. The two documents together make a single
// booking of the month.
TEST_F(CadastroFundosTest, ExecucaoLimpaReservaOMesEEscreveAsDuasLinhasDaLista)
{
    fundo(Fundo(1, 501));
    movimento(Movimento(1, 1));
    executa();

    EXPECT_THAT(memo(), IsEmpty());
    EXPECT_EQ(ultimoDialogo(), Sucesso);
    EXPECT_EQ(reservasDoMes(), 1);
    // Each row is flattened to one string, so that a failure prints the whole list side by side.
    // The status goes in as its number, 1 for these written documents.
    std::vector<std::string> linhas;
    for (const LinhaArquivo& l : tela.linhas())
        linhas.push_back(l.arquivo + " | " + l.descricao + " | " + std::to_string(static_cast<int>(l.status)));
    EXPECT_EQ(linhas, (std::vector<std::string>{"Cadastro de Fundo de Investimento | Descritor | 1",
                                                "Cadastro de Fundo de Investimento | CadastroFundo | 1",
                                                "Movimento de Fundo de Investimento | Descritor | 1",
                                                "Movimento de Fundo de Investimento | MovimentoFundo | 1"}));
}

// Regression: the pension documents were saved without the wait text the monthly documents show.
TEST_F(CadastroFundosTest, CadaDocumentoMostraOTextoDeEsperaEnquantoEhSalvo)
{
    // Both documents have something to send, so two saves are expected and the wait text must be
    // counted twice among the labels.
    fundo(Fundo(1, 501));
    movimento(Movimento(1, 1));
    executa();

    // The labels are worth counting only if both documents were saved, hence the stop here when
    // the run did not end cleanly.
    ASSERT_EQ(ultimoDialogo(), Sucesso);
    EXPECT_EQ(std::count(tela.labels.begin(), tela.labels.end(), "Salvando Arquivo..."), 2)
        << ::testing::PrintToString(tela.labels);
    EXPECT_EQ(tela.labels.back(), "Movimento de Fundo de Investimento") << "the document's label comes back";
}

// One party row and what the file should show for it. A null grupo ends the test after the absence
// check, so filho, tipo and numero are not read in such a case. The nome becomes part of the
// test's name and must be unique, made of letters and digits.
struct CasoParte {
    const char* nome;
    std::string tabela;
    std::string documento;
    // "I" sends the fund as an inclusion and "A" as an alteration, which decides the element the
    // party is looked up in.
    std::string tipoEnvio;
    std::string codtip;
    const char* grupo;   // nullptr: no group
    const char* filho;   // the identity element
    const char* tipo;    // its attribute
    const char* numero;  // its gen:Numero
};

class PartesDoFundoTest : public PrevidenciaTeste, public ::testing::WithParamInterface<CasoParte> {};

// Posts a fund with a single party, runs the month and looks for the party's group under the
// element of the fund's sending type.
TEST_P(PartesDoFundoTest, GrupoSoComDocumento)
{
    const CasoParte& c = GetParam();
    Fundo f(1, 501);
    f.tipoEnvio = c.tipoEnvio;
    fundo(f);
    parte(c.tabela, 1, c.documento, "PARTE", c.codtip);
    executa();

    const auto xml = le(arquivoCadastro());
    const std::string item = c.tipoEnvio == "I" ? "CadastroFundoInvestimento" : "AlteracaoCadastroFundoInvestimento";
    const std::vector<std::string> elementos = filhos(xml->caminho(item));
    if (c.grupo == nullptr) {
        // Only one party row was posted, so none of the six groups may appear; checking them all
        // also catches a row sent under another party's name.
        for (const char* grupo :
             {"Custodiante", "Corretora", "Consultoria", "Gestor", "Administradora", "Distribuidor"})
            EXPECT_THAT(elementos, Not(Contains(grupo)));
        return;
    }
    // Stops with the list of names when the group is missing, before the deeper path is looked up.
    ASSERT_THAT(elementos, Contains(c.grupo));
    const xmlNode* id = xml->caminho(item + "/" + c.grupo + "/" + c.filho);
    ASSERT_NE(id, nullptr) << c.filho;
    EXPECT_EQ(LeituraXml::atributo(id, "Tipo"), c.tipo);
    EXPECT_EQ(xml->texto(item + "/" + c.grupo + "/" + c.filho + "/gen:Numero"), c.numero);
    // This holds for the alteration's administrator without digits too: its empty gen:Numero is
    // expected to pass the schema.
    EXPECT_THAT(errosDeValidacao(arquivoCadastro(), "CadastrosFundosInvestimento.xsd"), IsEmpty());
}

// A document of mask characters and blanks has no digits. The custodian and an inclusion's
// administrator are then left out, while an alteration's administrator keeps its group with an
// empty number; with an entirely empty document it goes too. For the manager, type 01 gives CNPJ,
// while 02 and an empty type both give CPF.
INSTANTIATE_TEST_SUITE_P(
    Casos, PartesDoFundoTest,
    ::testing::Values(
        CasoParte{"CustodianteComCnpj", "TABFUNDOINVCUSTOD", "00.000.000/0001-91", "I", "", "Custodiante",
                  "CNPJCustodiante", "01", "00000000000191"},
        CasoParte{"CustodianteSemDigitos", "TABFUNDOINVCUSTOD", "  .   .   /    -  ", "I", "", nullptr, "", "", ""},
        CasoParte{"CorretoraSemDocumento", "TABFUNDOINVCORRET", "", "I", "", nullptr, "", "", ""},
        CasoParte{"Consultoria", "TABFUNDOINVCONSULT", "22.222.222/0001-22", "A", "", "Consultoria", "CNPJConsultoria",
                  "01", "22222222000122"},
        CasoParte{"GestorCnpj", "TABFUNDOINVGESTOR", "55.555.555/0001-55", "I", "01", "Gestor", "CNPJGestor", "01",
                  "55555555000155"},
        CasoParte{"GestorCpf", "TABFUNDOINVGESTOR", "123.456.789-09", "I", "02", "Gestor", "CPFGestor", "02",
                  "12345678909"},
        CasoParte{"GestorSemTipoEhCpf", "TABFUNDOINVGESTOR", "123.456.789-09", "A", "", "Gestor", "CPFGestor", "02",
                  "12345678909"},
        CasoParte{"AdministradoraDeInclusaoSemDigitos", "TABFUNDOINVADMIN", "  .   .   /    -  ", "I", "", nullptr, "",
                  "", ""},
        CasoParte{"AdministradoraDeAlteracaoSemDigitos", "TABFUNDOINVADMIN", "  .   .   /    -  ", "A", "",
                  "Administradora", "CNPJAdministradora", "01", ""},
        CasoParte{"AdministradoraDeAlteracaoSemDocumento", "TABFUNDOINVADMIN", "", "A", "", nullptr, "", "", ""},
        CasoParte{"Distribuidor", "TABFUNDOINVDISTR", "44.444.444/0001-44", "I", "", "Distribuidor", "CNPJDistribuidor",
                  "01", "44444444000144"}),
    [](const ::testing::TestParamInfo<CasoParte>& info) { return std::string(info.param.nome); });

// Two custodians for one fund: only the first one posted may reach the file.
TEST_F(CadastroFundosTest, SoOPrimeiroDeVariosCustodiantesEhEnviado)
{
    fundo(Fundo(1, 501));
    parte("TABFUNDOINVCUSTOD", 1, "00.000.000/0001-91", "PRIMEIRO", "", 5);
    parte("TABFUNDOINVCUSTOD", 1, "11.111.111/0001-11", "SEGUNDO", "", 9);
    executa();

    const auto xml = le(arquivoCadastro());
    // Four children are those of one party: identity, name, assets and time in activity. A second
    // custodian merged into the group would raise the number.
    EXPECT_EQ(filhos(xml->caminho("CadastroFundoInvestimento/Custodiante")).size(), 4u);
    EXPECT_EQ(xml->texto("CadastroFundoInvestimento/Custodiante/NomeCustodiante"), "PRIMEIRO");
}

// One kind of fund identity. The cnpj field holds whatever identifies the fund, be it a CNPJ, a
// SELIC code or a property's text, and tipo decides how it is read.
struct CasoIdentidade {
    const char* nome;
    std::string tipo;
    std::string cnpj;
    std::vector<std::string> fundo;  // the children of Fundo; empty: no Fundo
    std::string valor;               // the identity's text
    bool linha;                      // a memo line of the registry
};

class IdentidadeDoFundoTest : public PrevidenciaTeste, public ::testing::WithParamInterface<CasoIdentidade> {};

// Runs a fund of each kind and compares the identity, the memo and the booking. An identity that
// cannot be read costs a memo line and the booking, but neither of the two files.
TEST_P(IdentidadeDoFundoTest, FundoPeloTipo)
{
    const CasoIdentidade& c = GetParam();
    Fundo f(1, 501);
    f.tipo = c.tipo;
    f.cnpj = c.cnpj;
    fundo(f);
    // With a movement posted the memo stays free of the negative declaration, so a line found in
    // it comes from the identity and a clean case can book the month.
    movimento(Movimento(1, 1));
    executa();

    ASSERT_TRUE(std::filesystem::exists(arquivoCadastro()));
    ASSERT_TRUE(std::filesystem::exists(arquivoMovimento())) << "the run goes on after the registry";
    const auto xml = le(arquivoCadastro());
    if (c.fundo.empty()) {
        EXPECT_EQ(xml->caminho("CadastroFundoInvestimento/Fundo"), nullptr);
    } else {
        EXPECT_EQ(filhos(xml->caminho("CadastroFundoInvestimento/Fundo")), c.fundo);
        EXPECT_EQ(xml->texto("CadastroFundoInvestimento/Fundo/NomeFundo"), "FUNDO RENDA FIXA");
        // The first child is the identity, or NomeFundo when the identity was left out. A CNPJ
        // keeps its digits in a nested gen:Numero, whereas SELIC and Imovel hold their text
        // directly, hence the two lookups.
        const std::string primeiro = c.fundo.front();
        if (primeiro == "CNPJFundo") {
            EXPECT_EQ(xml->texto("CadastroFundoInvestimento/Fundo/CNPJFundo/gen:Numero"), c.valor);
        } else if (primeiro != "NomeFundo") {
            EXPECT_EQ(xml->texto("CadastroFundoInvestimento/Fundo/" + primeiro), c.valor);
        }
    }
    if (c.linha) {
        // The line quotes the value as it was typed, "LTN" for instance, and names the fund by
        // 501, the code of the file, not by its key 1.
        EXPECT_THAT(memo(), ElementsAre("Cadastro: Código SELIC \"" + c.cnpj +
                                        "\" não é um número inteiro válido (Código Fundo: 501)"));
        EXPECT_EQ(reservasDoMes(), 0);
    } else {
        EXPECT_THAT(memo(), IsEmpty());
        EXPECT_EQ(reservasDoMes(), 1);
    }
}

// The SELIC code is reduced to its digits, 760199-0 giving 7601990. "LTN" leaves no digits and
// 99999999999 is beyond the 2147483647 of a 32-bit integer, so both lose the SELIC element, keep
// NomeFundo and are reported.
INSTANTIATE_TEST_SUITE_P(
    Casos, IdentidadeDoFundoTest,
    ::testing::Values(
        CasoIdentidade{"Cnpj", "C", "11.222.333/0001-81", {"CNPJFundo", "NomeFundo"}, "11222333000181", false},
        CasoIdentidade{"Selic", "S", "760199-0", {"SELIC", "NomeFundo"}, "7601990", false},
        CasoIdentidade{"SelicSemDigitos", "S", "LTN", {"NomeFundo"}, "", true},
        CasoIdentidade{"SelicMaiorQueUmInteiro", "S", "99999999999", {"NomeFundo"}, "", true},
        CasoIdentidade{"Imovel", "I", "1", {"Imovel", "NomeFundo"}, "1", false},
        CasoIdentidade{"OutroTipo", "X", "1", {}, "", false}),
    [](const ::testing::TestParamInfo<CasoIdentidade>& info) { return std::string(info.param.nome); });

// One framing code with the elements and the memo line it should lead to. The two flags are
// independent: a valid framing does not by itself bring a currency.
struct CasoEnquadramento {
    const char* nome;
    int codigo;
    std::string tipoEnvio;
    bool enquadramento;  // Enquadramento written
    bool moeda;          // Moeda written
    std::string linha;   // the memo line (empty: none)
};

class EnquadramentoDoCadastroTest : public PrevidenciaTeste, public ::testing::WithParamInterface<CasoEnquadramento> {};

// The fund has a currency in every case, so whether Moeda appears depends on the framing code
// alone.
TEST_P(EnquadramentoDoCadastroTest, EnquadramentoEMoeda)
{
    const CasoEnquadramento& c = GetParam();
    Fundo f(1, 501);
    f.enquadramento = c.codigo;
    f.tipoEnvio = c.tipoEnvio;
    f.moeda = "EURO";
    fundo(f);
    // Leaving the movements out of the run keeps their negative declaration out of the memo, which
    // can then be compared with exactly the registry's line or with nothing. Other registry tests
    // below do the same.
    marca(DocumentoPrevidencia::FundoInvestMov, false);
    executa();

    const auto xml = le(arquivoCadastro());
    const std::string item = c.tipoEnvio == "I" ? "CadastroFundoInvestimento" : "AlteracaoCadastroFundoInvestimento";
    // The lookup gives null for a missing element, so the comparison checks presence and absence
    // with one statement.
    EXPECT_EQ(xml->caminho(item + "/Enquadramento") != nullptr, c.enquadramento);
    if (c.enquadramento) {
        EXPECT_EQ(xml->texto(item + "/Enquadramento"), std::to_string(c.codigo));
    }
    EXPECT_EQ(xml->caminho(item + "/Moeda") != nullptr, c.moeda);
    if (c.linha.empty()) {
        EXPECT_THAT(memo(), IsEmpty());
    } else {
        EXPECT_THAT(memo(), ElementsAre(c.linha));
    }
}

// The carriage return belongs to the text: the memo is expected to hold it as one entry, not as
// two lines. The inclusion's wording first sends the user to the fund's registry, the alteration's
// does not.
const std::string AntigaInclusao =
    "Enquadramento informado esta conforme a Resolução 4695/2018!!!\rEntre no cadastro do Fundo e efetue a "
    "alteração para Enquadramento da Resolução 4963/2021. - Código Fundo: 501)";
const std::string AntigaAlteracao =
    "Enquadramento informado esta conforme a Resolução 4695/2018!!!\rEfetue a alteração para Enquadramento da "
    "Resolução 4963/2021. - Código Fundo: 501)";

// The codes sit on both sides of each limit. 300 and 215 count as the old resolution and lose the
// Enquadramento element, while 301 is accepted. For the currency, 314 and 319 lie just outside the
// range and 315 and 318 are its ends.
INSTANTIATE_TEST_SUITE_P(Casos, EnquadramentoDoCadastroTest,
                         ::testing::Values(CasoEnquadramento{"Inclusao300", 300, "I", false, false, AntigaInclusao},
                                           CasoEnquadramento{"Alteracao215", 215, "A", false, false, AntigaAlteracao},
                                           CasoEnquadramento{"Codigo301", 301, "I", true, false, ""},
                                           CasoEnquadramento{"Codigo314SemMoeda", 314, "I", true, false, ""},
                                           CasoEnquadramento{"Codigo315ComMoeda", 315, "I", true, true, ""},
                                           CasoEnquadramento{"Codigo318ComMoeda", 318, "A", true, true, ""},
                                           CasoEnquadramento{"Codigo319SemMoeda", 319, "I", true, false, ""}),
                         [](const ::testing::TestParamInfo<CasoEnquadramento>& info) {
                             return std::string(info.param.nome);
                         });

// One redemption term. An absent prazo or data is an empty field of the fund, not a zero. An
// elemento can go together with a linha: a value beyond its limit is reported and still written.
struct CasoPrazo {
    const char* nome;
    std::string tipo;
    std::optional<int> prazo;
    std::optional<Date> data;
    std::string elemento;  // empty: no term element
    std::string valor;
    std::string linha;  // empty: none
};

class PrazoDeResgateTest : public PrevidenciaTeste, public ::testing::WithParamInterface<CasoPrazo> {};

// Checks that the term's type picks the element, and that a value beyond its limit adds a memo
// line without stopping the file.
TEST_P(PrazoDeResgateTest, PrazoPeloTipoESeusLimites)
{
    const CasoPrazo& c = GetParam();
    Fundo f(1, 501);
    f.prazoTipo = c.tipo;
    f.prazo = c.prazo;
    f.prazoData = c.data;
    fundo(f);
    marca(DocumentoPrevidencia::FundoInvestMov, false);
    executa();

    const auto xml = le(arquivoCadastro());
    // At most one of the four elements may appear. An empty c.elemento matches none of the names,
    // so all four must then be missing.
    for (const char* e : {"PrazoResgateDias", "PrazoResgateAnos", "PrazoResgateData", "PrazoResgateIndefinido"}) {
        const xmlNode* no = xml->caminho(std::string("CadastroFundoInvestimento/") + e);
        EXPECT_EQ(no != nullptr, c.elemento == e) << e;
    }
    if (!c.elemento.empty()) {
        EXPECT_EQ(xml->texto("CadastroFundoInvestimento/" + c.elemento), c.valor);
    }
    if (c.linha.empty()) {
        EXPECT_THAT(memo(), IsEmpty());
    } else {
        EXPECT_THAT(memo(), ElementsAre(c.linha));
    }
    // This day is the zero of the date count used by OLE and Delphi. Finding it in the file would
    // mean that an empty date had been written as if it were a real one.
    EXPECT_THAT(conteudo(arquivoCadastro()), Not(::testing::HasSubstr("1899-12-30")));
}

// Each limit is tested at its last valid value and one step beyond: 100000 and 100001 days, 1000
// and 1001 years, the end of 2099 and the day after. The value beyond the limit is still written.
// A missing date or type leaves no term element at all, just the memo line.
INSTANTIATE_TEST_SUITE_P(
    Casos, PrazoDeResgateTest,
    ::testing::Values(
        CasoPrazo{"Dias100000", "DIA", 100000, std::nullopt, "PrazoResgateDias", "100000", ""},
        CasoPrazo{"Dias100001", "DIA", 100001, std::nullopt, "PrazoResgateDias", "100001",
                  "Cadastro: O prazo de resgate foi definido em \"DIAS\". \rO Valor deve ser maior que 0 e menor ou "
                  "igual a 100000. Valor informado \"100001\"; Código Fundo: 501)"},
        CasoPrazo{"Anos1000", "ANO", 1000, std::nullopt, "PrazoResgateAnos", "1000", ""},
        CasoPrazo{"Anos1001", "ANO", 1001, std::nullopt, "PrazoResgateAnos", "1001",
                  "Cadastro: O prazo de resgate foi definido em \"ANOS\". \rO Valor deve ser maior que 0 e menor ou "
                  "igual a 1000. Valor informado \"1001\"; Código Fundo: 501)"},
        CasoPrazo{"Data2099", "DATA", std::nullopt, Date(2099, 12, 31), "PrazoResgateData", "2099-12-31", ""},
        CasoPrazo{"Data2100", "DATA", std::nullopt, Date(2100, 1, 1), "PrazoResgateData", "2100-01-01",
                  "Cadastro: O prazo de resgate foi definido em \"DATA FIXA\". \rA data limite não pode ultrapassar "
                  "31/12/2099. Valor informado \"01/01/2100\"; Código Fundo: 501)"},
        CasoPrazo{"DataVazia", "DATA", std::nullopt, std::nullopt, "", "",
                  "Cadastro: Campo Data do Prazo de Resgate não informado (Código Fundo: 501)"},
        CasoPrazo{"Indefinido", "IND", 0, std::nullopt, "PrazoResgateIndefinido", "Prazo indefinido", ""},
        CasoPrazo{"SemTipo", "", 30, std::nullopt, "", "",
                  "Cadastro: Campo Tipo de Prazo de Resgate não informado para Fundo: 501"}),
    [](const ::testing::TestParamInfo<CasoPrazo>& info) { return std::string(info.param.nome); });

// An empty date of the first application leaves its element out. The memo line it causes is enough
// to keep the month unbooked.
TEST_F(CadastroFundosTest, DataDaAplicacaoVaziaEhUmaLinhaENaoUmaDataInventada)
{
    Fundo f(1, 501);
    f.aplicacao = std::nullopt;
    fundo(f);
    marca(DocumentoPrevidencia::FundoInvestMov, false);
    executa();

    const auto xml = le(arquivoCadastro());
    EXPECT_EQ(xml->caminho("CadastroFundoInvestimento/DataAplicacaoInicial"), nullptr);
    EXPECT_THAT(memo(), ElementsAre("Cadastro: Campo Data da Aplicação Inicial não informado (Código Fundo: 501)"));
    EXPECT_EQ(reservasDoMes(), 0);
}

TEST_F(CadastroFundosTest, ObservacaoPeloTamanho)
{
    // The text of each remark and whether a memo line is expected. Two characters are too few but
    // are still written, three pass, and blanks count as no remark, which is neither written nor
    // reported.
    const std::pair<std::string, bool> casos[] = {{"AB", true}, {"ABC", false}, {"   ", false}};
    int codfi = 0;
    for (const auto& [observacao, linha] : casos) {
        ++codfi;
        Fundo f(codfi, 500 + codfi);
        f.observacao = observacao;
        fundo(f);
    }
    marca(DocumentoPrevidencia::FundoInvestMov, false);
    executa();

    const auto xml = le(arquivoCadastro());
    const auto fundos = LeituraXml::filhos(xml->raiz());
    // Descritor comes first, so the three funds are at positions 1 to 3 in the order of their
    // keys. Stopping on another size keeps the indexes below within the list.
    ASSERT_EQ(fundos.size(), 4u);
    EXPECT_EQ(LeituraXml::texto(LeituraXml::filho(fundos[1], "Observacao")), "AB");
    EXPECT_EQ(LeituraXml::texto(LeituraXml::filho(fundos[2], "Observacao")), "ABC");
    EXPECT_EQ(LeituraXml::filho(fundos[3], "Observacao"), nullptr) << "blank remark left out";
    EXPECT_THAT(memo(), ElementsAre("Cadastro: Campo Observação deve ter mais de 2 caracteres (Código Fundo: 501)"));
}

// Six funds, of which two may reach the file. The others fail on one point each: the month, the
// year, the entity or the sending type.
TEST_F(CadastroFundosTest, SoOsFundosDoMesDaEntidadeEInclusoesAntesDasAlteracoes)
{
    // The alteration has the lower key and code, 1 and 501, and is posted first, yet it must
    // follow inclusion 502. The order therefore comes from the sending type and not from the key.
    Fundo alteracao(1, 501);
    alteracao.tipoEnvio = "A";
    fundo(alteracao);
    fundo(Fundo(2, 502));
    Fundo outroMes(3, 503);
    outroMes.mesAnoEnvio = "04/2022";
    fundo(outroMes);
    Fundo outroAno(4, 504);
    outroAno.mesAnoEnvio = "05/2021";
    fundo(outroAno);
    Fundo camara(5, 505);
    camara.empresa = 2;
    fundo(camara);
    Fundo semTipo(6, 506);
    // A sending type that is neither "I" nor "A" falls into neither tree, so fund 506 is missing
    // from the file.
    semTipo.tipoEnvio = "X";
    fundo(semTipo);
    marca(DocumentoPrevidencia::FundoInvestMov, false);
    executa();

    const auto xml = le(arquivoCadastro());
    EXPECT_EQ(filhos(xml->raiz()), (std::vector<std::string>{"Descritor", "CadastroFundoInvestimento",
                                                             "AlteracaoCadastroFundoInvestimento"}));
    EXPECT_EQ(xml->texto("CadastroFundoInvestimento/Codigo"), "502");
    EXPECT_EQ(xml->texto("AlteracaoCadastroFundoInvestimento/Codigo"), "501");
}

// In group mode the entities that share the chosen entity's code are sent in one file. Entity 3 is
// created with the same 6291 and joins it; entity 2 stays out with both its fund and its movement.
TEST_F(CadastroFundosTest, ModoDeGrupoLevaOsFundosDasEntidadesDoMesmoCodigo)
{
    conexao().execute("UPDATE CADCLI SET ADP_TIPOBALANC = 'G'");
    conexao().execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP, GERA_AUDESP) VALUES "
                      "(3, 'INSTITUTO DE PREVIDÊNCIA', 3, 6291, 'S')");
    fundo(Fundo(1, 501));
    Fundo instituto(2, 502);
    instituto.empresa = 3;
    fundo(instituto);
    Fundo camara(3, 503);
    camara.empresa = 2;
    fundo(camara);
    movimento(Movimento(1, 1));
    movimento(Movimento(2, 2));
    movimento(Movimento(3, 3));
    executa();

    ASSERT_TRUE(std::filesystem::exists(arquivoCadastro())) << "the file carries the chosen entity";
    const auto cadastro = le(arquivoCadastro());
    const auto fundos = LeituraXml::filhos(cadastro->raiz());
    // Descritor and two funds. The council's fund 503 would make it four.
    ASSERT_EQ(fundos.size(), 3u);
    EXPECT_EQ(LeituraXml::texto(LeituraXml::filho(fundos[1], "Codigo")), "501");
    EXPECT_EQ(LeituraXml::texto(LeituraXml::filho(fundos[2], "Codigo")), "502");
    // From here on the local name hides the fixture's movimento function, so movement rows have to
    // be posted above this line.
    const auto movimento = le(arquivoMovimento());
    EXPECT_EQ(LeituraXml::filhos(movimento->raiz()).size(), 3u) << "Descritor and the two movements of code 6291";
    EXPECT_THAT(memo(), IsEmpty());
    // The booking is made per entity and not per file: the one registry file leaves a row for
    // entity 1 and another for entity 3.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM DESCRITOR WHERE TIPO = 'FUNDOINV' AND ENTIDADE_KOVA IN (1, 3)"), 2);
}

// Regression: the pre-check only showed its box, so a run with the movements ticked booked the
// month's pension package without its registry.
TEST_F(CadastroFundosTest, PreVerificacaoSemEnquadramentoRecusavaSoComACaixaEOMesEraReservado)
{
    Fundo semEnquadramento(1, 501);
    semEnquadramento.enquadramento = std::nullopt;
    // The fund without framing belongs to another month than the one being run and blocks the
    // registry all the same, so the pre-check is not limited to the funds about to be sent. The
    // valid fund 502 does not save the document.
    semEnquadramento.mesAnoEnvio = "02/2022";
    fundo(semEnquadramento);
    fundo(Fundo(2, 502));
    movimento(Movimento(1, 2));
    // A marker content: finding it unchanged after the run proves that the file was neither
    // rewritten nor deleted.
    grava(arquivoCadastro(), "ANTIGO");
    executa();

    ASSERT_FALSE(tela.dialogos.empty());
    EXPECT_EQ(tela.dialogos.front().texto,
              "Existem registros do cadastro de Fundo de Investimento sem informação do Enquadramento!!!\rEntre no "
              "cadastro de Fundo de Investimento e Informe!!!");
    // The box shows one text with a carriage return in it, while the memo gets its two halves as
    // separate entries. The old-resolution lines of the framing cases, by contrast, stay in one
    // entry.
    EXPECT_THAT(memo(), ElementsAre("Existem registros do cadastro de Fundo de Investimento sem informação do "
                                    "Enquadramento!!!",
                                    "Entre no cadastro de Fundo de Investimento e Informe!!!"));
    EXPECT_EQ(conteudo(arquivoCadastro()), "ANTIGO") << "the earlier file of the month is left untouched";
    EXPECT_TRUE(std::filesystem::exists(arquivoMovimento()));
    EXPECT_EQ(reservasDoMes(), 0);
}

// Regression: the registry refused for a fund without framing got no row in the file list and the
// final message did not name it, unlike every other document the run leaves out.
TEST_F(CadastroFundosTest, RecusaSemEnquadramentoNaoTinhaLinhaNemNomeNaMensagemFinal)
{
    // This fund belongs to the month of the run and is the sole one, so the registry has nothing
    // else it could send.
    Fundo semEnquadramento(1, 501);
    semEnquadramento.enquadramento = std::nullopt;
    fundo(semEnquadramento);
    movimento(Movimento(1, 1));
    executa();

    ASSERT_FALSE(tela.linhas().empty());
    // The refused registry still takes the first row of the list, ahead of the movements, with
    // "Não gerado" in place of its usual parts.
    const LinhaArquivo& recusado = tela.linhas().front();
    EXPECT_EQ(recusado.arquivo, "Cadastro de Fundo de Investimento");
    EXPECT_EQ(recusado.descricao, "Não gerado");
    EXPECT_EQ(recusado.status, StatusArquivo::Erro);
    for (std::size_t i = 1; i < tela.linhas().size(); ++i)
        EXPECT_EQ(tela.linhas()[i].arquivo, "Movimento de Fundo de Investimento") << "the registry has one row";
    // The usual error message stays as the beginning, and the reason why nothing was booked
    // follows it after a carriage return.
    EXPECT_EQ(ultimoDialogo(), std::string(ComErros) +
                                   "\rNenhum arquivo foi registrado, pois não foi gerado o arquivo Cadastro de Fundo "
                                   "de Investimento!");
}

// Having no fund to send is no error: no memo line is written. The earlier file goes, since it
// would pass for this month's, and nothing is booked. A refusal by the pre-check, in contrast,
// keeps the earlier file.
TEST_F(CadastroFundosTest, MesSemFundosNaoEscreveArquivoEApagaODeUmaExecucaoAnterior)
{
    grava(arquivoCadastro(), "ANTIGO");
    marca(DocumentoPrevidencia::FundoInvestMov, false);
    executa();

    EXPECT_FALSE(std::filesystem::exists(arquivoCadastro()));
    EXPECT_THAT(memo(), IsEmpty());
    EXPECT_EQ(reservasDoMes(), 0);
}

// Regression: the rows of a registry with no fund to send showed the done state of a written file,
// and so did those of the movements' negative declaration.
TEST_F(CadastroFundosTest, SemNadaAEnviarAsLinhasMostravamArquivoGravado)
{
    // The fund exists but is sent in another month, so the registry has no rows to write and the
    // movements have nothing to declare.
    Fundo outroMes(1, 501);
    outroMes.mesAnoEnvio = "04/2022";
    fundo(outroMes);
    executa();

    ASSERT_FALSE(std::filesystem::exists(arquivoCadastro()));
    ASSERT_TRUE(std::filesystem::exists(arquivoMovimento())) << "the negative declaration is written";
    std::vector<std::string> linhas;
    for (const LinhaArquivo& l : tela.linhas())
        linhas.push_back(l.arquivo + " | " + l.descricao + " | " + std::to_string(static_cast<int>(l.status)));
    // 4 takes the place of the 1 that written data shows. The movements' rows get it too, although
    // their file exists, because that file holds just the negative declaration.
    EXPECT_EQ(linhas, (std::vector<std::string>{"Cadastro de Fundo de Investimento | Descritor | 4",
                                                "Cadastro de Fundo de Investimento | CadastroFundo | 4",
                                                "Movimento de Fundo de Investimento | Descritor | 4",
                                                "Movimento de Fundo de Investimento | MovimentoFundo | 4"}));
}

// A read of a fund document that fails, by the table case's statement that breaks it.
struct CasoLeitura {
    const char* nome;
    // Statements run in this order after the rows are in place. They damage the tables themselves,
    // so that the run's own query fails.
    std::vector<std::string> quebra;
    bool cadastro;  // the registry's read fails, else the movements'
};

class LeituraQueFalhaTest : public PrevidenciaTeste, public ::testing::WithParamInterface<CasoLeitura> {};

// Regression: a failed read of the movements wrote "Nenhum dado a declarar" over the month's earlier
// file, and a failed read of the registry deleted its earlier file.
TEST_P(LeituraQueFalhaTest, LeituraQueFalhaNaoDeclaraNadaEGuardaOArquivoAnterior)
{
    // Breaks the read of one document while the other keeps valid data, which shows that the
    // failure stays with the document it hit.
    const CasoLeitura& c = GetParam();
    fundo(Fundo(1, 501));
    movimento(Movimento(1, 1));
    // The marker file is written before the run, and grava would fail without a word if the folder
    // were missing.
    std::filesystem::create_directories(pastaXml());
    const std::filesystem::path anterior = c.cadastro ? arquivoCadastro() : arquivoMovimento();
    grava(anterior, "ANTIGO");
    // This comes after the rows were posted, because the inserts need the table and column that
    // are dropped here.
    for (const std::string& sql : c.quebra) conexao().execute(sql);
    executa();

    ASSERT_FALSE(memo().empty());
    EXPECT_THAT(memo().front(), ::testing::StartsWith("ERRO: "));
    // A failed read must not be taken for an empty one. Otherwise the movements would be declared
    // as none although one is posted.
    for (const std::string& linha : memo())
        EXPECT_EQ(linha.find("Não foi informada nenhuma movimentação"), std::string::npos) << linha;
    EXPECT_EQ(conteudo(anterior), "ANTIGO") << "the earlier file stays as it was";
    const std::string documento =
        c.cadastro ? "Cadastro de Fundo de Investimento" : "Movimento de Fundo de Investimento";
    std::vector<std::string> linhas;
    for (const LinhaArquivo& l : tela.linhas())
        if (l.arquivo == documento) linhas.push_back(l.descricao + " | " + std::to_string(static_cast<int>(l.status)));
    // The document stops at its first row with status 0, so no row for its data follows.
    EXPECT_THAT(linhas, ElementsAre("Descritor | 0"));
    EXPECT_TRUE(std::filesystem::exists(c.cadastro ? arquivoMovimento() : arquivoCadastro()))
        << "the other document is written";
    EXPECT_EQ(ultimoDialogo(), ComErros);
    EXPECT_EQ(reservasDoMes(), 0);
}

// For the registry, the index goes before the column that holds the sending month, which the
// selection of funds depends on. For the movements the whole table goes.
INSTANTIATE_TEST_SUITE_P(Casos, LeituraQueFalhaTest,
                         ::testing::Values(CasoLeitura{"Cadastro",
                                                       {"DROP INDEX IDX_TABFUNDOINVEST_ENVIO",
                                                        "ALTER TABLE TABFUNDOINVEST DROP MESANOENVIO"},
                                                       true},
                                           CasoLeitura{"Movimento", {"DROP TABLE TABFUNDOINVESTMOV"}, false}),
                         [](const ::testing::TestParamInfo<CasoLeitura>& info) {
                             return std::string(info.param.nome);
                         });

// A code or count whose court type has no sign, made negative by the case's statement.
struct CasoNegativo {
    const char* nome;
    const char* sql;
    std::vector<std::string> linhas;
    bool cadastro;  // the registry's file holds the value, else the movements'
};

class ContagemNegativaTest : public PrevidenciaTeste, public ::testing::WithParamInterface<CasoNegativo> {};

// Regression: a negative count was written and the run ended "com sucesso", a file the court refuses.
TEST_P(ContagemNegativaTest, ContagemNegativaEraEscritaEAExecucaoTerminavaComSucesso)
{
    const CasoNegativo& c = GetParam();
    fundo(Fundo(1, 501));
    parte("TABFUNDOINVCUSTOD", 1, "00.000.000/0001-91", "BANCO CUSTODIANTE");
    movimento(Movimento(1, 1));
    // The value is changed in the table after the rows were posted, so the fixture's defaults stay
    // valid for the other fields.
    conexao().execute(c.sql);
    executa();

    EXPECT_EQ(memo(), c.linhas);
    EXPECT_EQ(ultimoDialogo(), ComErros);
    EXPECT_EQ(reservasDoMes(), 0);
    const auto arquivo = c.cadastro ? arquivoCadastro() : arquivoMovimento();
    EXPECT_TRUE(std::filesystem::exists(arquivo)) << "the file is written all the same";
    // The schema has to refuse the file here. If it passed, the memo line would be warning about a
    // value the court accepts.
    EXPECT_THAT(errosDeValidacao(arquivo, c.cadastro ? "CadastrosFundosInvestimento.xsd" : "FundosInvestimento.xsd"),
                Not(IsEmpty()))
        << "the value the line names is the one the court's type refuses";
}

// The messages name the fund by its code, so the case that makes the code itself negative shows
// -501 where the others show 501. That case also expects the same line twice. The last case looks
// at the movements' file and schema instead of the registry's.
INSTANTIATE_TEST_SUITE_P(
    Casos, ContagemNegativaTest,
    ::testing::Values(
        CasoNegativo{"CotistasDoCadastro",
                     "UPDATE TABFUNDOINVEST SET QTDCOTISTAS = -3",
                     {"Cadastro: Campo \"Qtd. Cotistas\" não pode ser negativo (Código Fundo: 501)"},
                     true},
        CasoNegativo{"TempoDeAtuacao",
                     "UPDATE TABFUNDOINVCUSTOD SET TEMPOATUACAO = -1",
                     {"Cadastro (Custodiante): Campo \"Tempo Atuação (Meses)\" não pode ser negativo (Código Fundo: "
                      "501)"},
                     true},
        CasoNegativo{"CodigoDoFundo",
                     "UPDATE TABFUNDOINVEST SET COD_TCE = -501",
                     {"Cadastro: Campo \"Cód.Audesp\" não pode ser negativo (Código Fundo: -501)",
                      "Cadastro: Campo \"Cód.Audesp\" não pode ser negativo (Código Fundo: -501)"},
                     true},
        CasoNegativo{"CotistasDoMovimento",
                     "UPDATE TABFUNDOINVESTMOV SET QTDCOTISTAS = -2",
                     {"Movimento: Campo \"Qtd. Cotistas\" não pode ser negativo (Código Fundo: 501)"},
                     false}),
    [](const ::testing::TestParamInfo<CasoNegativo>& info) { return std::string(info.param.nome); });

// Cancels between the reading and the saving of the registry. What remains is neither the earlier
// file nor a partly written one, and the movements are not started.
TEST_F(CadastroFundosTest, CancelarAntesDeSalvarNaoDeixaArquivo)
{
    fundo(Fundo(1, 501));
    fundo(Fundo(2, 502));
    movimento(Movimento(1, 1));
    grava(arquivoCadastro(), "ANTIGO");
    // The run calls this hook while it handles events. Two rows in the list are the registry's
    // Descritor and CadastroFundo, so the request arrives once the document has started but before
    // it is saved.
    tela.aoProcessarEventos = [this] {
        if (tela.linhas().size() == 2) tela.pedeCancelamento();
    };
    executa();

    EXPECT_FALSE(std::filesystem::exists(arquivoCadastro())) << "the old file went when the document started";
    EXPECT_FALSE(std::filesystem::exists(arquivoMovimento())) << "the run stops before the next document";
    EXPECT_EQ(reservasDoMes(), 0);
}

// Makes the save fail for real, by taking away the output folder in the middle of the run, and
// checks that both the advice to the user and the writer's own error reach the memo.
TEST_F(CadastroFundosTest, FalhaAoSalvarMostraOColetorEOErroDoEscritor)
{
    fundo(Fundo(1, 501));
    marca(DocumentoPrevidencia::FundoInvestMov, false);
    // Once the registry's query ran, the output folder gives way to a plain file: the save cannot
    // create its file.
    const std::filesystem::path guardada = pasta() / "xml-guardada";
    // The hook fires repeatedly during a run; this flag limits the swap to one time, as a second
    // rename would move the plain file over the saved folder's name.
    bool trocada = false;
    // The captures are references to locals of this test, so the hook may fire only while the test
    // body is running.
    tela.aoProcessarEventos = [&] {
        if (trocada || tela.linhas().size() != 2) return;
        trocada = true;
        std::filesystem::rename(pastaXml(), guardada);
        grava(pastaXml(), "NÃO É UMA PASTA");
    };
    executa();
    // The folder is put back before the first assertion, because a failing ASSERT leaves the test
    // at once. The later check for the registry file also has to look into the real folder.
    std::filesystem::remove(pastaXml());
    std::filesystem::rename(guardada, pastaXml());

    // Without the swap the save would have had no reason to fail, and the checks below would say
    // nothing about this path.
    ASSERT_TRUE(trocada);
    ASSERT_FALSE(memo().empty());
    EXPECT_THAT(memo().front(), ::testing::StartsWith("ERRO: Verifique se o coletor audesp esteja sendo executado! "
                                                      "Feche-o e tente novamente! "));
    EXPECT_THAT(memo().front(), ::testing::HasSubstr(arquivoCadastro().filename().string()))
        << "the writer's own error names the file";
    ASSERT_FALSE(tela.dialogos.empty());
    EXPECT_THAT(tela.dialogos.front().texto,
                ::testing::StartsWith("Verifique se o coletor audesp esteja sendo executado!"));
    EXPECT_FALSE(std::filesystem::exists(arquivoCadastro()));
    EXPECT_EQ(reservasDoMes(), 0);
}

}  // namespace
}  // namespace audesp::teste
