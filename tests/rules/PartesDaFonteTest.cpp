#include <gtest/gtest.h>

#include <string>

#include "common/Formatacao.h"
#include "common/TabelaDeDados.h"
#include "rules/ListasDeCodigos.h"
#include "rules/RegrasFontesTeste.h"

namespace audesp::teste {
namespace {

struct CasoParte {
    const char* nome;
    const char* metodo;  // FONRO, IDUSO, GRUPO or CODIGO
    const char* uf;
    const char* mexer;
    const char* x;
    Resposta esperada;
    bool excecaoMG = false;
    bool planoPadrao = false;
};

bool avalia(TVerificacoesCadastro& v, const std::string& metodo, const std::string& x)
{
    if (metodo == "FONRO") return v.VALIDA_FONRO_FR(x);
    if (metodo == "IDUSO") return v.VALIDA_IDUSO_FR(x);
    if (metodo == "GRUPO") return v.VALIDA_GRUPO_FR(x);
    return v.VALIDA_CODIGO_FR(x);
}

class PartesDaFonte : public RegrasFontesTeste, public testing::WithParamInterface<CasoParte> {};

TEST_P(PartesDaFonte, RespondeComoARegraDoEstadoEAno)
{
    const CasoParte& c = GetParam();
    TVerificacoesCadastro& v = regras(c.uf, c.mexer, c.excecaoMG, c.planoPadrao);
    EXPECT_STREQ(textoDaResposta(respostaDe([&] { return avalia(v, c.metodo, c.x); })), textoDaResposta(c.esperada))
        << c.metodo << " " << c.uf << " " << c.mexer << " \"" << c.x << "\"";
}

using R = Resposta;

INSTANTIATE_TEST_SUITE_P(
    Origem, PartesDaFonte,
    testing::Values(
        CasoParte{"SemRegrasAceitaLetras", "FONRO", "SP", "2023", "abc", R::V},
        CasoParte{"SemRegrasAceitaVazio", "FONRO", "SP", "2023", "", R::V},
        CasoParte{"RO2015RecusaTudo", "FONRO", "RO", "2015", "1", R::F},
        CasoParte{"RO2015RecusaBranco", "FONRO", "RO", "2015", " ", R::F},
        CasoParte{"PE2020RecusaTudo", "FONRO", "PE", "2020", "1", R::F},
        CasoParte{"MA2023AceitaTudo", "FONRO", "MA", "2023", "abc", R::V},
        CasoParte{"MA2023AceitaVazio", "FONRO", "MA", "2023", "", R::V},
        CasoParte{"SE2019AceitaLetras", "FONRO", "SE", "2019", "abc", R::V},
        CasoParte{"SE2019RecusaBranco", "FONRO", "SE", "2019", "  ", R::F},
        CasoParte{"MA2017AceitaLetras", "FONRO", "MA", "2017", "abc", R::V},
        CasoParte{"PA2018PrimeiroUmNaoLeOAno", "FONRO", "PA", "2018", "11112018", R::V},
        CasoParte{"PA2018AnoAnterior", "FONRO", "PA", "2018", "21112017", R::V},
        CasoParte{"PA2018AnoDoExercicio", "FONRO", "PA", "2018", "21112018", R::F},
        CasoParte{"PA2018SemAno", "FONRO", "PA", "2018", "2111", R::F},
        CasoParte{"PA2018ForaDaLista", "FONRO", "PA", "2018", "1002", R::F},
        CasoParte{"PA2018Excecao1970", "FONRO", "PA", "2018", "1970", R::V},
        CasoParte{"PA2019TemListaPropria", "FONRO", "PA", "2019", "21112017", R::F},
        CasoParte{"PA2019Detalhe0391", "FONRO", "PA", "2019", "24100391", R::V},
        CasoParte{"PA2022Fonte500Digito1", "FONRO", "PA", "2022", "15000000", R::V},
        CasoParte{"PA2022Fonte500Digito2", "FONRO", "PA", "2022", "25000000", R::F},
        CasoParte{"PA2023Fonte500Digito2", "FONRO", "PA", "2023", "25000000", R::V},
        CasoParte{"PA2023Detalhe3210SoDigito1", "FONRO", "PA", "2023", "27003210", R::F},
        CasoParte{"PA2023Fonte604Digito2", "FONRO", "PA", "2023", "26040000", R::V},
        CasoParte{"PA2023Fonte604Digito1", "FONRO", "PA", "2023", "16040000", R::F},
        CasoParte{"PA2019Letras", "FONRO", "PA", "2019", "abc", R::Erro},
        CasoParte{"CE2022Dez", "FONRO", "CE", "2022", "1500100100", R::V},
        CasoParte{"CE2022Oito", "FONRO", "CE", "2022", "15001001", R::F},
        CasoParte{"CE2022AlemDe32Bits", "FONRO", "CE", "2022", "1899000002", R::V},
        CasoParte{"CE2022Digito2Detalhe2", "FONRO", "CE", "2022", "2899000002", R::F},
        CasoParte{"CE2019AlemDe32BitsErro", "FONRO", "CE", "2019", "3000000000", R::Erro},
        CasoParte{"CE2019ForaDaLista", "FONRO", "CE", "2019", "2001000000", R::F},
        CasoParte{"AL2022Oito", "FONRO", "AL", "2022", "15001001", R::V},
        CasoParte{"AL2022SemDetalhe", "FONRO", "AL", "2022", "1500", R::F},
        CasoParte{"AL2022Digito3", "FONRO", "AL", "2022", "35001001", R::F},
        CasoParte{"AL2022LetraPrimeiro", "FONRO", "AL", "2022", "A5001001", R::Erro},
        CasoParte{"AL2022DetalheLetras", "FONRO", "AL", "2022", "1500ABCD", R::F},
        CasoParte{"AL2022DozeCaracteres", "FONRO", "AL", "2022", "150010019999", R::V},
        CasoParte{"AL2021AceitaTudo", "FONRO", "AL", "2021", "", R::V},
        CasoParte{"RS2023Vazio", "FONRO", "RS", "2023", "", R::V},
        CasoParte{"RS2023Zero", "FONRO", "RS", "2023", "0", R::V},
        CasoParte{"RS2023TresZeros", "FONRO", "RS", "2023", "000", R::V},
        CasoParte{"RS2023Um", "FONRO", "RS", "2023", "1", R::F},
        CasoParte{"RS2023Quatro", "FONRO", "RS", "2023", "1001", R::V},
        CasoParte{"RS2023ZeroAEsquerda", "FONRO", "RS", "2023", "01001", R::V},
        CasoParte{"RS20231010", "FONRO", "RS", "2023", "1010", R::F},
        CasoParte{"RS20241010", "FONRO", "RS", "2024", "1010", R::V},
        CasoParte{"MT2022", "FONRO", "MT", "2022", "3110800", R::V},
        CasoParte{"MT2024", "FONRO", "MT", "2024", "1001750", R::V},
        CasoParte{"MT2023SemDetalhe750", "FONRO", "MT", "2023", "1001750", R::F},
        CasoParte{"MA2020Nove", "FONRO", "MA", "2020", "105000015", R::V},
        CasoParte{"RO2023ZerosAEsquerdaNaoContam", "FONRO", "RO", "2023", "03210", R::V},
        CasoParte{"SE2023Digito9", "FONRO", "SE", "2023", "98981401", R::V}),
    [](const auto& info) { return std::string(info.param.nome); });

INSTANTIATE_TEST_SUITE_P(
    UsoGrupoCodigo, PartesDaFonte,
    testing::Values(
        CasoParte{"GrupoCE2021", "GRUPO", "CE", "2021", "500", R::F},
        CasoParte{"GrupoCE2022", "GRUPO", "CE", "2022", "500", R::V},
        CasoParte{"GrupoCE2024", "GRUPO", "CE", "2024", "500", R::V},
        CasoParte{"GrupoCE2025", "GRUPO", "CE", "2025", "500", R::F},
        CasoParte{"GrupoBA2022", "GRUPO", "BA", "2022", "500", R::F},
        CasoParte{"GrupoPB2019Texto", "GRUPO", "PB", "2019", "1", R::V},
        CasoParte{"GrupoPB2019ZeroAEsquerda", "GRUPO", "PB", "2019", "01", R::F},
        CasoParte{"GrupoPB2019Branco", "GRUPO", "PB", "2019", " 1", R::F},
        CasoParte{"GrupoPB2022VazioErro", "GRUPO", "PB", "2022", "", R::Erro},
        CasoParte{"GrupoPB2022", "GRUPO", "PB", "2022", "500", R::V},
        CasoParte{"GrupoRS2023Vazio", "GRUPO", "RS", "2023", "", R::V},
        CasoParte{"GrupoRS2023Branco", "GRUPO", "RS", "2023", "  ", R::V},
        CasoParte{"GrupoRS2023Nove", "GRUPO", "RS", "2023", "9", R::V},
        CasoParte{"GrupoRS2023ZeroNove", "GRUPO", "RS", "2023", "09", R::F},
        CasoParte{"GrupoRRPadraoLetras", "GRUPO", "RR", "2014", "abc", R::V, false, true},
        CasoParte{"GrupoRRPadraoBranco", "GRUPO", "RR", "2023", " ", R::F, false, true},
        CasoParte{"GrupoRRSemPadrao", "GRUPO", "RR", "2014", "12", R::F},
        CasoParte{"GrupoRRSemPadraoLetras", "GRUPO", "RR", "2014", "abc", R::Erro},
        CasoParte{"GrupoRN2021DoisCaracteres", "GRUPO", "RN", "2021", "12", R::V},
        CasoParte{"GrupoRN2021QuatroCaracteres", "GRUPO", "RN", "2021", "1234", R::V},
        CasoParte{"GrupoRN2021Listado", "GRUPO", "RN", "2021", "112", R::V},
        CasoParte{"GrupoRN2021NaoListado", "GRUPO", "RN", "2021", "116", R::F},
        CasoParte{"GrupoRN2022DoisCaracteres", "GRUPO", "RN", "2022", "12", R::F},
        CasoParte{"GrupoRN2022", "GRUPO", "RN", "2022", "500", R::V},
        CasoParte{"GrupoRN2023Branco", "GRUPO", "RN", "2023", " ", R::V},
        CasoParte{"GrupoMGExcecao", "GRUPO", "MG", "2017", "abc", R::V, true},
        CasoParte{"GrupoMGSemExcecao", "GRUPO", "MG", "2017", "15", R::F},
        CasoParte{"GrupoSP2021Extra", "GRUPO", "SP", "2021", "19", R::V},
        CasoParte{"GrupoSP2020Extra", "GRUPO", "SP", "2020", "19", R::F},
        CasoParte{"GrupoALSemRegras", "GRUPO", "AL", "2023", "xyz", R::V},
        CasoParte{"IdusoPI2018", "IDUSO", "PI", "2018", "1", R::F},
        CasoParte{"IdusoPI2020VazioErro", "IDUSO", "PI", "2020", "", R::Erro},
        CasoParte{"IdusoPI2022Vazio", "IDUSO", "PI", "2022", "", R::F},
        CasoParte{"IdusoRO2024Quatro", "IDUSO", "RO", "2024", "1234", R::V},
        CasoParte{"IdusoRO2024Vazio", "IDUSO", "RO", "2024", "", R::V},
        CasoParte{"IdusoRO2024Cinco", "IDUSO", "RO", "2024", "12345", R::F},
        CasoParte{"IdusoRO2024Letras", "IDUSO", "RO", "2024", "abcd", R::V},
        CasoParte{"IdusoMGExcecao", "IDUSO", "MG", "2017", "abc", R::V, true},
        CasoParte{"IdusoMGExcecaoSo2017", "IDUSO", "MG", "2018", "9", R::F, true},
        CasoParte{"IdusoMGSemExcecao", "IDUSO", "MG", "2017", "9", R::F},
        CasoParte{"IdusoMGVazio", "IDUSO", "MG", "2017", "", R::V},
        CasoParte{"IdusoMS2022BrancoFalso", "IDUSO", "MS", "2022", " ", R::F},
        CasoParte{"IdusoMS2021BrancoVerdadeiro", "IDUSO", "MS", "2021", " ", R::V},
        CasoParte{"IdusoMA2019Letras", "IDUSO", "MA", "2019", "x", R::V},
        CasoParte{"IdusoPA2019BrancoErro", "IDUSO", "PA", "2019", " ", R::Erro},
        CasoParte{"CodigoMGExcecao", "CODIGO", "MG", "2017", "abc", R::V, true},
        CasoParte{"CodigoMGSemExcecao", "CODIGO", "MG", "2017", "3", R::F},
        CasoParte{"CodigoMG2023", "CODIGO", "MG", "2023", "001", R::V},
        CasoParte{"CodigoMG2023051", "CODIGO", "MG", "2023", "051", R::V},
        CasoParte{"CodigoMG2023UmCaractere", "CODIGO", "MG", "2023", "1", R::F},
        CasoParte{"CodigoMG2023QuatroCaracteres", "CODIGO", "MG", "2023", "0001", R::F},
        CasoParte{"CodigoMG2023059", "CODIGO", "MG", "2023", "059", R::F},
        CasoParte{"CodigoMG2024059", "CODIGO", "MG", "2024", "059", R::V},
        CasoParte{"CodigoRN2021", "CODIGO", "RN", "2021", "0040", R::V},
        CasoParte{"CodigoRN2021ComBrancos", "CODIGO", "RN", "2021", " 0040 ", R::V},
        CasoParte{"CodigoRN2021Valor", "CODIGO", "RN", "2021", "40", R::F},
        CasoParte{"CodigoRN2022VazioErro", "CODIGO", "RN", "2022", "", R::Erro},
        CasoParte{"CodigoRS2023", "CODIGO", "RS", "2023", "0500", R::V},
        CasoParte{"CodigoRS2023TresCaracteres", "CODIGO", "RS", "2023", "500", R::F},
        CasoParte{"CodigoRS2022Letras", "CODIGO", "RS", "2022", "abc", R::V},
        CasoParte{"CodigoRS2022Branco", "CODIGO", "RS", "2022", " ", R::F},
        CasoParte{"CodigoRR2023", "CODIGO", "RR", "2023", "1001", R::V},
        CasoParte{"CodigoRR2023Cinco", "CODIGO", "RR", "2023", "01001", R::F},
        CasoParte{"CodigoRR2022Cinco", "CODIGO", "RR", "2022", "01001", R::V},
        CasoParte{"CodigoMS2023", "CODIGO", "MS", "2023", "7336", R::V},
        CasoParte{"CodigoMS2023Curto", "CODIGO", "MS", "2023", "0", R::F},
        CasoParte{"CodigoMS2023QuatroZeros", "CODIGO", "MS", "2023", "0000", R::V},
        CasoParte{"CodigoRO2015", "CODIGO", "RO", "2015", "1", R::F},
        CasoParte{"CodigoPB2017Letras", "CODIGO", "PB", "2017", "x", R::V},
        CasoParte{"CodigoSPSemRegras", "CODIGO", "SP", "2024", "", R::V}),
    [](const auto& info) { return std::string(info.param.nome); });

class RegrasDasPartes : public RegrasFontesTeste {};

TEST_F(RegrasDasPartes, ExercicioQueNaoEhNumeroSoPesaNosEstadosComRegras)
{
    EXPECT_TRUE(regras("SP", "20x2").VALIDA_FONRO_FR("1"));
    try {
        regras("PA", "20x2").VALIDA_FONRO_FR("1");
        FAIL() << "no error";
    } catch (const ErroConversao& e) {
        EXPECT_STREQ(e.what(), "'20x2' is not a valid integer value");
    }
}

// Every state with rules has one for every exercise, and every list holds the count of values its
// specification states: a mistyped range in the data fails here.
TEST_F(RegrasDasPartes, ListasTemAQuantidadeDeclaradaECobremTodoAno)
{
    const TabelaDeDados& t = TabelaDeDados::Embutida("fontes_regras");
    for (const auto& l : t.linhas()) {
        const std::string& qtd = l[t.coluna("QTD")];
        if (qtd.empty()) continue;
        const std::string& regra = l[t.coluna("REGRA")];
        const std::size_t quantos = regra.starts_with("TEXTOS") ? ExpandeCodigos(l[t.coluna("LISTA")]).size()
                                                                : ValoresDaLista(l[t.coluna("LISTA")]).size();
        EXPECT_EQ(quantos, static_cast<std::size_t>(StrToInt(qtd)))
            << l[t.coluna("METODO")] << " " << l[t.coluna("UF")] << " " << l[t.coluna("DESDE")] << "-" << l[t.coluna("ATE")];
    }
    for (const char* uf : {"PA", "MA", "RO", "CE", "MT", "PE", "SE", "AL", "MG", "PI", "BA", "RS", "RN", "ES", "MS",
                           "GO", "RR", "TO", "PB", "SP"})
        for (int ano = 2005; ano <= 2030; ++ano) {
            TVerificacoesCadastro& v = regras(uf, std::to_string(ano));
            for (const char* metodo : {"FONRO", "IDUSO", "GRUPO", "CODIGO"})
                EXPECT_NO_THROW(respostaDe([&] { return avalia(v, metodo, "0"); })) << metodo << " " << uf << " " << ano;
        }
}

TEST_F(RegrasDasPartes, ListasCompactasSeExpandemComALarguraDoPrimeiroExtremo)
{
    EXPECT_EQ(ExpandeCodigos("0211-0213, 9, 0.1.14.000008-000010"),
              (std::vector<std::string>{"0211", "0212", "0213", "9", "0.1.14.000008", "0.1.14.000009", "0.1.14.000010"}));
    EXPECT_EQ(ValoresDaLista("@FONRO_PA_2018").size(), 83u);
    EXPECT_THROW(ExpandeCodigos("5-3"), std::invalid_argument);
    EXPECT_THROW(ExpandeCodigos("1,,2"), std::invalid_argument);
    EXPECT_THROW(ExpandeCodigos("@NAO_EXISTE"), std::invalid_argument);
}

} // namespace
} // namespace audesp::teste
