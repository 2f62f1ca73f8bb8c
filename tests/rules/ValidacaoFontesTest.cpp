/*
 * Checks the code and source rules of TVerificacoesCadastro against tables of expected answers. A
 * case names a year, the codes and in places a state; regras gives the rules object for that state
 * and year, and the test calls a rule on it and compares the result and, where there is one, the
 * message. respostaDe wraps a call so that a raised error can stand in a table next to yes and no.
 * The database is shared by a whole suite, so a test that changes a parameter there puts it back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "rules/RegrasFontesTeste.h"

namespace audesp::teste {
namespace {

using R = Resposta;

// --- STN codes ---

struct CasoStn {
    const char* nome;
    const char* mexer;
    const char* codigo;
    Resposta fonte;        // VALIDA_FONTESTN
    Resposta complemento;  // VALIDA_COMPL_FONTESTN
};

// The same code goes to both rules, so a row also shows which of the year's two lists holds it:
// 1.500 in 2022 is a source and no complement, while 1.070 is the reverse.
class CodigosStn : public RegrasFontesTeste, public testing::WithParamInterface<CasoStn> {};

TEST_P(CodigosStn, SeguemAListaDoAno)
{
    const CasoStn& c = GetParam();
    TVerificacoesCadastro& v = regras("SP", c.mexer);
    EXPECT_STREQ(textoDaResposta(respostaDe([&] { return v.VALIDA_FONTESTN(c.codigo); })), textoDaResposta(c.fonte));
    EXPECT_STREQ(textoDaResposta(respostaDe([&] { return v.VALIDA_COMPL_FONTESTN(c.codigo); })),
                 textoDaResposta(c.complemento));
}

// Dots and leading zeros drop out before the comparison, so 1.500, 15.00 and 01.500 are one code.
// In the 2018 cases the text isn't converted: 99999999999 passes there, while in 2022 it exceeds
// 32 bits and raises an error. The long form 1.001.0000 is a source in 2019 and 2021 and is
// refused in 2022, when the list goes over to short codes. An empty code in 2019 is refused as a
// source but passes as a complement.
INSTANTIATE_TEST_SUITE_P(Casos, CodigosStn,
                         testing::Values(CasoStn{"Fonte1500Em2022", "2022", "1.500", R::V, R::F},
                                         CasoStn{"Fonte1500Em2021", "2021", "1.500", R::F, R::F},
                                         CasoStn{"Antes2019TudoValeSemConverter", "2018", "99999999999", R::V, R::V},
                                         CasoStn{"PontosNaoContam", "2022", "15.00", R::V, R::F},
                                         CasoStn{"ZerosAEsquerdaNaoContam", "2022", "01.500", R::V, R::F},
                                         CasoStn{"Longo2019", "2019", "1.001.0000", R::V, R::V},
                                         CasoStn{"Longo2021", "2021", "1.001.0000", R::V, R::F},
                                         CasoStn{"LongoEm2022", "2022", "1.001.0000", R::F, R::F},
                                         CasoStn{"Rpps0391Recusado2019", "2019", "1.410.0391", R::F, R::V},
                                         CasoStn{"Rpps420De0391Aceito2019", "2019", "1.420.0391", R::V, R::V},
                                         CasoStn{"Fonte804Em2025", "2025", "9.804", R::V, R::F},
                                         CasoStn{"Fonte804Em2024", "2024", "2.804", R::F, R::F},
                                         CasoStn{"VazioEm2019", "2019", "", R::F, R::V},
                                         CasoStn{"VazioEm2018", "2018", "", R::V, R::V},
                                         CasoStn{"AlemDe32Bits", "2022", "99999999999", R::Erro, R::Erro},
                                         CasoStn{"Complemento1070Em2022", "2022", "1.070", R::F, R::V},
                                         CasoStn{"Complemento1070Em2021", "2021", "1.070", R::F, R::F},
                                         CasoStn{"Complemento1111Em2020", "2020", "1111", R::F, R::V},
                                         CasoStn{"Complemento5001Em2025", "2025", "5001", R::F, R::V},
                                         CasoStn{"Complemento5001Em2024", "2024", "5001", R::F, R::F},
                                         CasoStn{"Complemento3210Em2023", "2030", "3.2.10", R::F, R::V}),
                         [](const auto& info) { return std::string(info.param.nome); });

struct CasoListaStn {
    const char* mexer;
    std::size_t codigos;
    std::size_t tamanho;
};

class ListaStn : public RegrasFontesTeste, public testing::WithParamInterface<CasoListaStn> {};

TEST_P(ListaStn, TrazCadaCodigoDoAnoUmaVezEntreAspas)
{
    const CasoListaStn& c = GetParam();
    const std::string texto = regras("SP", c.mexer).RETORNA_LISTA_FONTE_STN();
    std::vector<std::string> codigos;
    // i stands on an opening quote and fim on the closing one; moving i to fim makes the next
    // search, from i + 1, land on the following opening quote. In " '1.500', '1.501'" the first
    // round has i = 1 and fim = 7 and takes the five characters from 2. The quotes have to come in
    // pairs for this to work.
    for (std::size_t i = texto.find('\''); i != std::string::npos; i = texto.find('\'', i + 1)) {
        const std::size_t fim = texto.find('\'', i + 1);
        codigos.push_back(texto.substr(i + 1, fim - i - 1));
        i = fim;
    }
    EXPECT_EQ(codigos.size(), c.codigos);
    for (const std::string& codigo : codigos) EXPECT_EQ(codigo.size(), c.tamanho) << codigo;
    // std::unique finds just adjacent repeats, so the codes are sorted first. It returns the end
    // of the range when there was nothing to drop.
    std::sort(codigos.begin(), codigos.end());
    EXPECT_EQ(std::unique(codigos.begin(), codigos.end()), codigos.end()) << "each code once";
}

// The list isn't merely extended from year to year: it shrinks from 184 codes in 2019 to 130 in
// 2020, and 2022 changes the code length from 10 to 5. 2031 expects the same 279 codes as 2025, so
// a later year goes on with the last list.
INSTANTIATE_TEST_SUITE_P(Anos, ListaStn,
                         testing::Values(CasoListaStn{"2019", 184, 10}, CasoListaStn{"2020", 130, 10},
                                         CasoListaStn{"2021", 142, 10}, CasoListaStn{"2022", 237, 5},
                                         CasoListaStn{"2023", 258, 5}, CasoListaStn{"2024", 267, 5},
                                         CasoListaStn{"2025", 279, 5}, CasoListaStn{"2031", 279, 5}),
                         [](const auto& info) { return std::string(info.param.mexer); });

TEST_F(ListaStn, AntesDe2019EhVaziaE2022ComecaPelasFontesDoGrupo1)
{
    EXPECT_EQ(regras("SP", "2018").RETORNA_LISTA_FONTE_STN(), "");
    EXPECT_TRUE(regras("SP", "2022").RETORNA_LISTA_FONTE_STN().starts_with(" '1.500', '1.501', '1.540', '1.541'"));
    EXPECT_THROW(regras("SP", "dois mil").RETORNA_LISTA_FONTE_STN(), ErroConversao);
}

// --- extra and budget sources ---

// A record of a kind with its group and application code, and the answer with its message.
struct CasoFonteExtra {
    const char* nome;
    const char* tipo;
    const char* grupo;
    const char* vingrupo;
    const char* vincodigo;
    bool aceito;
    const char* mensagem;
};

class FonteExtraDoRegistro : public RegrasFontesTeste, public testing::WithParamInterface<CasoFonteExtra> {
public:
    // This hides the base class's function of the same name, which googletest would otherwise run,
    // so it has to call it. The base goes first because parametro needs the suite's database to
    // exist.
    static void SetUpTestSuite()
    {
        RegrasFontesTeste::SetUpTestSuite();
        parametro(conexaoDaSuite(), "CONTAS", "CONTROLE_EXTRA", "S");
    }
};

TEST_P(FonteExtraDoRegistro, ExigeOGrupoEOCodigoExtras)
{
    const CasoFonteExtra& c = GetParam();
    TVerificacoesCadastro& v = regras("SP", "2022");
    // Without GrupoVinculo a nonblank group makes VALIDA_VINGRUPO throw, as the MA tests show.
    // With it empty, these cases also show that Valida_Fonte_Extra answers without asking that
    // function.
    v.GrupoVinculo = nullptr;
    // The old text must not survive: an accepted record has to clear it, and so has a refused one
    // of a kind that has no message.
    std::string msg = "anterior";
    EXPECT_EQ(v.Valida_Fonte_Extra("1", c.grupo, "01", "0", c.vingrupo, c.vincodigo, c.tipo, msg), c.aceito);
    EXPECT_EQ(msg, c.mensagem);
}

TEST_F(FonteExtraDoRegistro, ParametroPreenchidoEhLidoUmaVez)
{
    TVerificacoesCadastro& v = regras("SP", "2023");
    std::string msg;
    EXPECT_FALSE(v.Valida_Fonte_Extra("", "01", "", "", "190", "000", "FICHA", msg));
    conexaoDaSuite().execute("UPDATE CONFIG_KOVA SET VALOR = 'N' WHERE PARAMETRO = 'CONTROLE_EXTRA'");
    EXPECT_FALSE(v.Valida_Fonte_Extra("", "01", "", "", "190", "000", "FICHA", msg)) << "kept from the first read";
    // The other cases of this suite share the database and need S, so the value is put back.
    conexaoDaSuite().execute("UPDATE CONFIG_KOVA SET VALOR = 'S' WHERE PARAMETRO = 'CONTROLE_EXTRA'");
}

constexpr const char* MsgGrupoFicha = "Conforme parametrizado, nas fichas extras deve ser informado o Grupo da Fonte "
                                      "de Recurso Extra!\rF.R.Grupo Extra: 19";

// The group is compared exactly, so "19 " is refused, while the kind is matched in any letter
// case. For PAGAMENTO the group and code of the application are compared joined: 19 with 0000 and
// 1900 with 00 both make 190000 and pass, but 190 with 00 makes 19000 and fails. A kind without a
// wording, such as EMPENHO, is still refused when the group is wrong, but with an empty message,
// so callers can't take an empty message as acceptance.
INSTANTIATE_TEST_SUITE_P(
    Casos, FonteExtraDoRegistro,
    testing::Values(
        CasoFonteExtra{"FontesExtras", "FICHA", "19", "190", "000", true, ""},
        CasoFonteExtra{"GrupoComBrancoFicha", "FICHA", "19 ", "190", "000", false, MsgGrupoFicha},
        CasoFonteExtra{"GrupoEmMinusculas", "ficha", "01", "190", "000", false, MsgGrupoFicha},
        CasoFonteExtra{"GrupoReceita", "RECEITA", "01", "190", "000", false,
                       "Conforme parametrizado, lançamento de receita extra deve ser realizado em conta bancária com o "
                       "Grupo da Fonte de Recurso Extra!\rF.R.Grupo Extra: 19"},
        CasoFonteExtra{"GrupoPagamento", "PAGAMENTO", "01", "190", "000", false,
                       "Conforme parametrizado, pagamento de empenho extra deve ser realizado em conta bancária com o "
                       "Grupo da Fonte de Recurso Extra!\rF.R.Grupo Extra: 19"},
        CasoFonteExtra{"GrupoOutroTipo", "EMPENHO", "01", "190", "000", false, ""},
        CasoFonteExtra{"AplicacaoFicha", "FICHA", "19", "190", "001", false,
                       "Conforme parametrizado, nas fichas extras deve ser informado o Código de Aplicação Extra!\r"
                       "C.A.Grupo Extra: 190 e C.A.Código Extra: 000"},
        CasoFonteExtra{"AplicacaoReceita", "RECEITA", "19", "110", "000", false,
                       "Conforme parametrizado, lançamento de receita extra deve ser realizado em conta bancária com o "
                       "Código de Aplicação Extra!\rC.A.Grupo Extra: 190 e C.A.Código Extra: 000"},
        CasoFonteExtra{"AplicacaoPagamento", "PAGAMENTO", "19", "19", "0000", true, ""},
        CasoFonteExtra{"AplicacaoPagamentoErrada", "PAGAMENTO", "19", "1900", "00", true, ""},
        CasoFonteExtra{"AplicacaoPagamentoCodigo", "PAGAMENTO", "19", "190", "00", false,
                       "Conforme parametrizado, pagamento de empenho extra deve ser realizado em conta bancária com o "
                       "Código de Aplicação Extra!\rC.A.Grupo Extra: 190 e C.A.Código Extra: 000"},
        CasoFonteExtra{"AplicacaoOutroTipo", "", "19", "191", "000", false, ""}),
    [](const auto& info) { return std::string(info.param.nome); });

class FonteOrcamentaria : public RegrasFontesTeste, public testing::WithParamInterface<CasoFonteExtra> {};

TEST_P(FonteOrcamentaria, RecusaAsPartesExtras)
{
    const CasoFonteExtra& c = GetParam();
    std::string msg = "anterior";
    // 19 also stands in the arguments that are not the group; the accepted case shows that it
    // doesn't count there.
    EXPECT_EQ(regras("SP", "2021").Valida_Fonte_Orcam("19", c.grupo, "19", "19", c.vingrupo, c.vincodigo, c.tipo, msg),
              c.aceito);
    EXPECT_EQ(msg, c.mensagem);
}

// The messages have a blank before the carriage return, unlike those of the extra records. The
// group is again compared untrimmed, so " 19" isn't taken as extra and the record passes.
INSTANTIATE_TEST_SUITE_P(
    Casos, FonteOrcamentaria,
    testing::Values(
        CasoFonteExtra{"Orcamentaria", "FICHA", "01", "110", "000", true, ""},
        CasoFonteExtra{"GrupoFicha", "FICHA", "19", "190", "000", false,
                       "Não é permitido cadastrar ficha orçamentária com Grupo da Fonte de Recurso Extra! \r"
                       "F.R.Grupo Extra: 19"},
        CasoFonteExtra{"GrupoReceita", "receita", "19", "110", "000", false,
                       "Não é permitido lançar receita orçamentária em conta bancária com Grupo da Fonte de "
                       "Recurso Extra! \rF.R.Grupo Extra: 19"},
        CasoFonteExtra{"AplicacaoPagamento", "PAGAMENTO", "01", "190", "000", false,
                       "Não é permitido realizar pagamento de empenho orçamentário ou restos em conta bancária "
                       "com Grupo do Código de Aplicação Extra! \rC.A.Grupo Extra: 190"},
        CasoFonteExtra{"GrupoComBrancoNaoEhExtra", "FICHA", " 19", "110", "000", true, ""},
        CasoFonteExtra{"OutroTipoSemMensagem", "LANCAMENTO", "19", "110", "000", false, ""}),
    [](const auto& info) { return std::string(info.param.nome); });

class FonteExtraSemObrigacao : public RegrasFontesTeste {};

TEST_F(FonteExtraSemObrigacao, ForaDeSPOuAntesDe2021TudoPassa)
{
    std::string msg = "x";
    // SP in 2020 fails the year and MG in 2023 the state. Each rule gets the group it refuses
    // elsewhere, 01 as extra and 19 as budget, and both must pass it and empty the message.
    for (const auto& [uf, mexer] : {std::pair{"SP", "2020"}, std::pair{"MG", "2023"}}) {
        EXPECT_TRUE(regras(uf, mexer).Valida_Fonte_Extra("", "01", "", "", "110", "001", "FICHA", msg));
        EXPECT_EQ(msg, "");
        EXPECT_TRUE(regras(uf, mexer).Valida_Fonte_Orcam("", "19", "", "", "190", "000", "FICHA", msg));
        EXPECT_EQ(msg, "");
    }
    // No CONTROLE_EXTRA parameter in this suite's database: the extra source is not mandatory, but the
    // budget record is still refused its group.
    EXPECT_TRUE(regras("SP", "2021").Valida_Fonte_Extra("", "01", "", "", "110", "001", "FICHA", msg));
    EXPECT_FALSE(regras("SP", "2021").Valida_Fonte_Orcam("", "19", "", "", "110", "000", "FICHA", msg));
}

// --- compositions of MA ---

class ComposicoesMA : public RegrasFontesTeste {};

TEST_F(ComposicoesMA, ListaDoAno)
{
    // SP and the year 2017 get an empty list rather than an error; the lists tested here begin
    // with 2018.
    EXPECT_TRUE(regras("MA", "2017").Composicoes("MA").empty());
    EXPECT_TRUE(regras("SP", "2019").Composicoes("SP").empty());
    EXPECT_EQ(regras("SP", "2018").Composicoes("MA").size(), 56u) << "the state is the argument";
    EXPECT_EQ(regras("MA", "2019").Composicoes("MA").size(), 57u);
    const auto de2020 = regras("MA", "2020").Composicoes("MA");
    EXPECT_EQ(de2020.size(), 73u);
    EXPECT_EQ(regras("MA", "2021").Composicoes("MA"), de2020);
    EXPECT_EQ(de2020.front(), "0.1.00.100000000");
    EXPECT_EQ(de2020.back(), "0.2.93.293000000");
    EXPECT_TRUE(std::is_sorted(de2020.begin(), de2020.end()));
}

TEST_F(ComposicoesMA, ValidaPreenchendoAsPartesComZeros)
{
    // The four texts are passed by reference and come back padded with zeros on the left, to 1, 1,
    // 2 and 6 characters in 2019: empty, 1, 5 and 15 turn into 0, 1, 05 and 000015. Joined with
    // dots they form the composition that is looked up, here 0.1.05.000015.
    std::string iduso, grupo = "1", codigo = "5", origem = "15";
    EXPECT_TRUE(regras("MA", "2019").Composicao_valida(iduso, grupo, codigo, origem));
    EXPECT_EQ(iduso + "|" + grupo + "|" + codigo + "|" + origem, "0|1|05|000015");

    // Set again because the call above padded them. In 2020 the last part has 9 characters, so 15
    // becomes 000000015, which isn't accepted; the padding stays even though the answer is no. The
    // other three keep their padded values for the next call, where 105000015 passes.
    iduso = "", grupo = "1", codigo = "5", origem = "15";
    EXPECT_FALSE(regras("MA", "2020").Composicao_valida(iduso, grupo, codigo, origem));
    EXPECT_EQ(origem, "000000015");
    origem = "105000015";
    EXPECT_TRUE(regras("MA", "2020").Composicao_valida(iduso, grupo, codigo, origem));

    // MA still has a list in 2021, yet Composicao_valida leaves that year's records alone: it
    // accepts letters and adds no zeros. SP gets the same treatment in 2019.
    iduso = "x", grupo = "y", codigo = "z", origem = "w";
    EXPECT_TRUE(regras("MA", "2021").Composicao_valida(iduso, grupo, codigo, origem));
    EXPECT_EQ(iduso + grupo + codigo + origem, "xyzw") << "not checked, not touched";
    EXPECT_TRUE(regras("SP", "2019").Composicao_valida(iduso, grupo, codigo, origem));

    iduso = "0", grupo = "1", codigo = "105", origem = "105000015";
    EXPECT_FALSE(regras("MA", "2020").Composicao_valida(iduso, grupo, codigo, origem)) << "never shortened";
    EXPECT_EQ(codigo, "105");
}

TEST_F(ComposicoesMA, TextoQuebraACadaCincoExaminadas)
{
    const std::string todas = regras("MA", "2018").Composicao_valida_string("");
    // 2018 has 56 compositions and a break follows each group of five: 56 / 5 gives 11, and the
    // last composition stands alone behind the final break.
    EXPECT_EQ(std::count(todas.begin(), todas.end(), '\r'), 11);
    EXPECT_TRUE(todas.starts_with("0.1.00.000000  0.1.01.000000  0.1.02.000000  0.1.05.000015  0.1.05.000016  \r"
                                  "0.1.14.000008  "));
    EXPECT_TRUE(todas.ends_with("\r0.2.93.000000  "));
    // Just four compositions match, yet the text opens with a break, so breaks don't go by the
    // number of compositions written.
    EXPECT_EQ(regras("MA", "2018").Composicao_valida_string("0.1.22"),
              "\r0.1.22.000054  0.1.22.000055  0.1.22.000056  0.1.22.000057  ");
    EXPECT_EQ(regras("SP", "2018").Composicao_valida_string(""), "");
}

TEST_F(ComposicoesMA, GrupoDeVinculoEmBrancoNaoPerguntaAsRegrasDoPrograma)
{
    TVerificacoesCadastro& v = regras("MA", "2020");
    EXPECT_THROW(v.VALIDA_VINGRUPO("110"), std::logic_error) << "no link-group rules installed";
    std::vector<std::string> perguntas;
    // The function captures perguntas by reference, so it must not stay in the object after this
    // test; the last line takes it out again. It records each question, which lets the test tell a
    // refusal by the program's rules from one given without asking them.
    v.GrupoVinculo = [&](const std::string& g) {
        perguntas.push_back(g);
        return g == " 110";
    };
    EXPECT_FALSE(v.VALIDA_VINGRUPO(" \t "));
    EXPECT_TRUE(perguntas.empty());
    EXPECT_TRUE(v.VALIDA_VINGRUPO(" 110"));
    EXPECT_FALSE(v.VALIDA_VINGRUPO("999"));
    EXPECT_EQ(perguntas, (std::vector<std::string>{" 110", "999"})) << "asked untrimmed";
    v.GrupoVinculo = nullptr;
}

// --- SAGRES tables of PI ---

struct CasoSagres {
    const char* nome;
    bool grupo;  // VALIDA_VINGRUPO_SAGRES_PI, else VALIDA_COMPL_FONTE_SAGRES_PI
    const char* mexer;
    const char* fonte;
    const char* outro;  // the complement or the application group
    Resposta esperada;
    const char* mensagem;
};

constexpr const char* LeadComplemento =
    "Conforme tabela auxiliar do SAGRES as possíveis combinações corretas para o complemento de fonte ";
constexpr const char* LeadGrupo = "Conforme tabela auxiliar do SAGRES as possíveis combinações corretas para a Fonte ";

std::string msgComplemento(const std::string& complemento, const std::string& texto)
{
    return LeadComplemento + ("\"" + complemento + "\" seriam apenas as Fontes \"" + texto + "\"");
}

std::string msgGrupo(const std::string& fonte, const std::string& texto)
{
    return LeadGrupo + ("\"" + fonte + "\" seriam apenas os grupos de código de aplicação \"" + texto + "\"");
}

class SagresPI : public RegrasFontesTeste, public testing::WithParamInterface<CasoSagres> {};

TEST_P(SagresPI, CombinaAFonteComOComplementoOuOGrupo)
{
    const CasoSagres& c = GetParam();
    // The state given is SP although the tables are PI's, so these rules don't require the client
    // to be in PI.
    const TVerificacoesCadastro& v = regras("SP", c.mexer);
    std::string msg = "anterior";
    EXPECT_STREQ(textoDaResposta(respostaDe([&] {
                     return c.grupo ? v.VALIDA_VINGRUPO_SAGRES_PI(c.fonte, c.outro, msg)
                                    : v.VALIDA_COMPL_FONTE_SAGRES_PI(c.fonte, c.outro, msg);
                 })),
                 textoDaResposta(c.esperada));
    // Also holds for the error cases: they expect an empty text, so the message is cleared before
    // the conversion raises its error.
    EXPECT_EQ(msg, c.mensagem);
}

// The tables keep the c_str() pointers of these strings, so the strings have to be namespace
// constants that live as long as the tests do. The lists are fixed wording with uneven separators,
// such as "410,420" and "800 e 801", and are compared character by character.
const std::string Msg1111 = msgComplemento("1111", "500, 501, 749, 755, 756, 799, 800, 899");
const std::string Msg9999De2021 = msgComplemento("9999", "410,420");
const std::string Msg9999De2022 = msgComplemento("9999", "800 e 801");
const std::string Msg9120De2023 = msgComplemento("9120", "704");
// A complement the year lists nowhere ends the message with nothing after the lead of the list.
const std::string Msg1234 = LeadComplemento + std::string("\"1234\" seriam apenas as Fontes ");
const std::string Msg2100 = LeadComplemento + std::string("\"2100\" seriam apenas as Fontes ");
// The blank before 3111 stays in the message, although the lookup finds the list of 3111.
const std::string Msg3111 = msgComplemento(" 3111", "600, 601, 602, 603, 631 ou 659");

// A blank complement goes with any source, even letters, since the source isn't converted then;
// with 1111 the same letters raise an error in 2022. 9999 works by exclusion: it refuses 410 in
// 2021 and 800 in 2022, and in 2023 takes even xyz. Complement 9120 refuses 705 in 2023 and
// accepts it in 2024. 2019 has no table, so the answer is yes without a look at the source.
INSTANTIATE_TEST_SUITE_P(
    Complementos, SagresPI,
    testing::Values(CasoSagres{"C1111Fonte500", false, "2022", "500", "1111", R::V, ""},
                    CasoSagres{"C1111Fonte600", false, "2022", "600", "1111", R::F, Msg1111.c_str()},
                    CasoSagres{"BrancoQualquerFonte", false, "2022", "abc", "  ", R::V, ""},
                    CasoSagres{"C9999De2021Exceto410", false, "2021", "410", "9999", R::F, Msg9999De2021.c_str()},
                    CasoSagres{"C9999De2021Fonte500", false, "2021", "500", "9999", R::V, ""},
                    CasoSagres{"C9999De2022Exceto800", false, "2022", "800", "9999", R::F, Msg9999De2022.c_str()},
                    CasoSagres{"C9999De2022Fonte410", false, "2022", "410", "9999", R::V, ""},
                    CasoSagres{"C9999De2023QualquerFonte", false, "2023", "xyz", "9999", R::V, ""},
                    CasoSagres{"C9120Fonte705Em2023", false, "2023", "705", "9120", R::F, Msg9120De2023.c_str()},
                    CasoSagres{"C9120Fonte705Em2024", false, "2024", "705", "9120", R::V, ""},
                    CasoSagres{"C9120Fonte899Em2022", false, "2022", "899", "9120", R::V, ""},
                    CasoSagres{"C3120Fonte604Em2022", false, "2022", "604", "3120", R::V, ""},
                    CasoSagres{"C2100So2021SemTextoAposAsFontes", false, "2020", "214", "2100", R::F, Msg2100.c_str()},
                    CasoSagres{"ComplementoNaoListadoSemTextoAposAsFontes", false, "2023", "500", "1234", R::F,
                               Msg1234.c_str()},
                    CasoSagres{"ComplementoComBrancoNaMensagem", false, "2022", "605", " 3111", R::F, Msg3111.c_str()},
                    CasoSagres{"FonteComLetras", false, "2022", "abc", "1111", R::Erro, ""},
                    CasoSagres{"Antes2020SemTabela", false, "2019", "abc", "1111", R::V, ""}),
    [](const auto& info) { return std::string(info.param.nome); });

const std::string Msg500De2022 = msgGrupo("500", "120, 1501, 200, 215, 220, 300, 315,999");
const std::string Msg90De2019 = msgGrupo("090", "100, 110, 115, 120, 135, 140, 150, 160, 170, 210,  310, 400");
// A source that the year's table doesn't have gives an empty pair of quotes as its list of groups,
// unlike an unlisted complement, whose message stops before the quotes.
const std::string Msg804 = msgGrupo("804", "");
const std::string Msg118 = msgGrupo("118", "");
const std::string Msg110De2018 = msgGrupo("110", "230, 240, 270 , 280");

// A blank group is refused before the source is converted, so xx gives the message and no error.
// Groups are compared as whole values: source 500 in 2022 refuses 150 and accepts 1501. The year
// can change the answer for a pair: 804 with 999 passes in 2023 but not in 2024. Sources 860 and
// 898 take groups with letters, so the group isn't converted for them; for source 1 in 2018, abc
// raises an error.
INSTANTIATE_TEST_SUITE_P(
    Grupos, SagresPI,
    testing::Values(CasoSagres{"GrupoEmBranco", true, "2022", " 500", "  ", R::F,
                               "Fonte de recurso \" 500\" inválido para o SAGRES!"},
                    CasoSagres{"GrupoEmBrancoFonteLetras", true, "2018", "xx", "", R::F,
                               "Fonte de recurso \"xx\" inválido para o SAGRES!"},
                    CasoSagres{"Fonte970Grupo000Em2018", true, "2018", "970", "000", R::V, ""},
                    CasoSagres{"Fonte500Grupo150Em2022", true, "2022", "500", "150", R::F, Msg500De2022.c_str()},
                    CasoSagres{"Fonte500Grupo1501Em2022", true, "2022", "500", "1501", R::V, ""},
                    CasoSagres{"Fonte500Grupo150Em2023", true, "2023", "500", "150", R::V, ""},
                    CasoSagres{"Fonte860QualquerGrupo", true, "2022", "860", "ab", R::V, ""},
                    CasoSagres{"Fonte898QualquerGrupo", true, "2024", "898", "zz", R::V, ""},
                    CasoSagres{"Fonte804Em2023", true, "2023", "804", "999", R::V, ""},
                    CasoSagres{"Fonte804NaoListadaEm2024", true, "2024", "804", "999", R::F, Msg804.c_str()},
                    CasoSagres{"Fonte720Em2024", true, "2024", "720", "999", R::V, ""},
                    CasoSagres{"Fonte118So2021", true, "2020", "118", "230", R::F, Msg118.c_str()},
                    CasoSagres{"Fonte118Em2021", true, "2021", "118", "230", R::V, ""},
                    CasoSagres{"Fonte090Em2019", true, "2019", "090", "200", R::F, Msg90De2019.c_str()},
                    CasoSagres{"Fonte110Em2018", true, "2018", "110", "100", R::F, Msg110De2018.c_str()},
                    CasoSagres{"Fonte901Em2017", true, "2017", "901", "131", R::V, ""},
                    CasoSagres{"GrupoComLetras", true, "2018", "1", "abc", R::Erro, ""}),
    [](const auto& info) { return std::string(info.param.nome); });

// --- budget functions and subfunctions ---

struct CasoFuncao {
    const char* nome;
    const char* uf;
    const char* mexer;
    bool planoPadrao;
    const char* codigo;
    const char* ano;  // nullptr: VALIDA_FUNCAO
    Resposta esperada;
};

class FuncoesESubfuncoes : public RegrasFontesTeste, public testing::WithParamInterface<CasoFuncao> {};

TEST_P(FuncoesESubfuncoes, SeguemOEstadoEOExercicio)
{
    const CasoFuncao& c = GetParam();
    TVerificacoesCadastro& v = regras(c.uf, c.mexer, false, c.planoPadrao);
    // ano has three states: nullptr picks the function rule, an empty text makes the subfunction
    // rule use the object's exercise, and a year replaces it. So 245 is refused for an SP object
    // of 2020 but accepted when 2025 is passed.
    const Resposta r =
        respostaDe([&] { return c.ano ? v.VALIDA_SUBFUNCAO(c.codigo, c.ano) : v.VALIDA_FUNCAO(c.codigo); });
    EXPECT_STREQ(textoDaResposta(r), textoDaResposta(c.esperada));
    EXPECT_TRUE(v.VALIDA_FUNCAOSUBFUNCAO(c.codigo, c.codigo));
}

// Just the digits count: 2.8 is read as 28 and 03.1 as 31, while abc leaves nothing and is
// refused. RR can skip the list: in 2013 a function code passes unconverted, even beyond 32 bits,
// and with the standard plan of 2014 so does a subfunction. In 2013 that plan doesn't help, and
// subfunction 0 is refused. State and year decide other codes: 601 passes in ES in 2013 and not in
// 2014.
INSTANTIATE_TEST_SUITE_P(
    Casos, FuncoesESubfuncoes,
    testing::Values(CasoFuncao{"FuncaoVazia", "SP", "2023", false, "", nullptr, R::F},
                    CasoFuncao{"FuncaoSemDigitos", "RR", "2023", true, "abc", nullptr, R::F},
                    CasoFuncao{"FuncaoZero", "SP", "2023", false, "0", nullptr, R::F},
                    CasoFuncao{"FuncaoZeroRRPadrao", "RR", "2023", true, "0", nullptr, R::V},
                    CasoFuncao{"FuncaoRR2013QualquerSemConverter", "RR", "2013", false, "99999999999", nullptr, R::V},
                    CasoFuncao{"FuncaoRR2014", "RR", "2014", false, "77", nullptr, R::F},
                    CasoFuncao{"Funcao77MT", "MT", "2023", false, "77", nullptr, R::V},
                    CasoFuncao{"Funcao77SP", "SP", "2023", false, "77", nullptr, R::F},
                    CasoFuncao{"Funcao28ComPonto", "SP", "2023", false, "2.8", nullptr, R::V},
                    CasoFuncao{"FuncaoAlemDe32Bits", "SP", "2023", false, "99999999999", nullptr, R::Erro},
                    CasoFuncao{"SubfuncaoComPontoEZero", "SP", "2023", false, "03.1", "", R::V},
                    CasoFuncao{"Subfuncao847CE2024", "CE", "2010", false, "847", "2024", R::V},
                    CasoFuncao{"Subfuncao847PE2024", "PE", "2024", false, "847", "2024", R::F},
                    CasoFuncao{"Subfuncao602MS2013", "MS", "2013", false, "602", "2013", R::V},
                    CasoFuncao{"Subfuncao602PI2013", "PI", "2013", false, "602", "2013", R::F},
                    CasoFuncao{"Subfuncao997PA2017", "PA", "2017", false, "997", "2017", R::F},
                    CasoFuncao{"Subfuncao997PA2018", "PA", "2017", false, "997", "2018", R::V},
                    CasoFuncao{"Subfuncao245DoExercicioDoObjeto", "SP", "2020", false, "245", "", R::F},
                    CasoFuncao{"Subfuncao245Ano2025", "SP", "2020", false, "245", "2025", R::V},
                    CasoFuncao{"Subfuncao368MG2020", "MG", "2020", false, "368", "", R::F},
                    CasoFuncao{"Subfuncao779MT", "MT", "2016", false, "779", "", R::V},
                    CasoFuncao{"Subfuncao608MT2015", "MT", "2015", false, "608", "", R::F},
                    CasoFuncao{"Subfuncao601ES2013", "ES", "2013", false, "601", "", R::V},
                    CasoFuncao{"Subfuncao601ES2014", "ES", "2014", false, "601", "", R::F},
                    CasoFuncao{"SubfuncaoRRPadraoQualquer", "RR", "2014", true, "12345678901", "", R::V},
                    CasoFuncao{"SubfuncaoRR2013PadraoUsaLista", "RR", "2013", true, "0", "", R::F},
                    CasoFuncao{"SubfuncaoAnoInvalido", "SP", "2020", false, "31", "20x5", R::Erro}),
    [](const auto& info) { return std::string(info.param.nome); });

// --- MG SICOM lookups and the areas of the children's budget ---

class Consultas : public RegrasFontesTeste {};

TEST_F(Consultas, FonteSicomDeMG)
{
    TVerificacoesCadastro& v = regras("MG", "2022");
    EXPECT_EQ(v.RetornaFongrupo_SICOMMG("00"), "00");
    EXPECT_EQ(v.RetornaFongrupo_SICOMMG("70"), "00");
    EXPECT_EQ(v.RetornaFoniduso_SICOMMG("70"), "0");
    EXPECT_EQ(v.RetornaFongrupo_SICOMMG("52"), "11");
    EXPECT_EQ(v.RetornaFoniduso_SICOMMG("66"), "2");
    EXPECT_EQ(v.RetornaFongrupo_SICOMMG("93"), "40");
    // Numbers without an entry, such as 100, -1 and 9, give an empty text, and so does a blank.
    // Text that is neither blank nor a number raises an error.
    EXPECT_EQ(v.RetornaFongrupo_SICOMMG("100"), "");
    EXPECT_EQ(v.RetornaFongrupo_SICOMMG("-1"), "");
    EXPECT_EQ(v.RetornaFongrupo_SICOMMG("9"), "");
    EXPECT_EQ(v.RetornaFoniduso_SICOMMG("9"), "");
    EXPECT_EQ(v.RetornaFongrupo_SICOMMG(" "), "");
    EXPECT_THROW(v.RetornaFongrupo_SICOMMG("1a"), ErroConversao);
    TVerificacoesCadastro& depois = regras("MG", "2023");
    EXPECT_EQ(depois.RetornaFongrupo_SICOMMG("2"), "");
    EXPECT_EQ(depois.RetornaFoniduso_SICOMMG(""), "");
}

TEST_F(Consultas, AreasDoOrcamentoDaCriancaPorFuncaoESubfuncao)
{
    const TVerificacoesCadastro& v = regras("SP", "2023");
    // V returns the bare codes and D each code with its description. The letter is matched in its
    // case: a lower-case d gives an empty list further down.
    EXPECT_EQ(v.CarregaComboarea_OCA("08", "243", "V", true), (std::vector<std::string>{"3.2", "3.3", "3.4"}));
    EXPECT_EQ(v.CarregaComboarea_OCA("12", "361", "D", false),
              (std::vector<std::string>{"2.2 - Ensino Fundamental", "2.8 - Combate a Evasão Escolar",
                                        "2.9 - Material Didático e Transporte Escolar"}));
    EXPECT_TRUE(v.CarregaComboarea_OCA("4", "122", "D", false).empty()) << "the function is compared as text";
    EXPECT_EQ(v.CarregaComboarea_OCA("04", "122", "D", false),
              (std::vector<std::string>{"1.10 - Atividades Administrativas"}));
    EXPECT_TRUE(v.CarregaComboarea_OCA("04", " ", "D", false).empty());
    EXPECT_TRUE(v.CarregaComboarea_OCA("08", "243", "d", false).empty());
    EXPECT_TRUE(v.CarregaComboSubArea_OCA("1.1", "D", false).empty());
    // The subareas carry the area's code as prefix, 1.4 giving 1.4.1 to 1.4.4. An area without
    // subareas, such as 1.1, or an empty one gives an empty list.
    EXPECT_EQ(v.CarregaComboSubArea_OCA("1.4", "V", false),
              (std::vector<std::string>{"1.4.1", "1.4.2", "1.4.3", "1.4.4"}));
    EXPECT_EQ(v.CarregaComboSubArea_OCA("2.1", "D", false),
              (std::vector<std::string>{"2.1.1 - Creche", "2.1.2 - Educação Pré-Escolar"}));
    EXPECT_TRUE(v.CarregaComboSubArea_OCA("", "V", false).empty());
}

}  // namespace
}  // namespace audesp::teste
