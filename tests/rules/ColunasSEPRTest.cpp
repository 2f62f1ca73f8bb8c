#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "rules/ColunasContaCorrente.h"
#include "rules/ColunasTestSupport.h"

namespace audesp::teste {
namespace {

const std::string ISF = "COALESCE(CONDIA_TCE.ISF, CONPLA_TCE.IDENTIFICADOR_SUP_FINAN)";
const std::string TipoPelaConta =
    "CASE   WHEN SUBSTRING(CONDIA_TCE.BALCO FROM 1 FOR 9) = '111110100' THEN '0'   ELSE CONDIA_TCE.CONTA_TIPO END";
const std::string ContasSE =
    "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.BANCO, CONDIA_TCE.AGENCIA, CONDIA_TCE.CONTA_XML, "
    "CONDIA_TCE.DVCONTA_XML, CONDIA_TCE.CONTA, ";

INSTANTIATE_TEST_SUITE_P(
    SE, ColunasDoTipo,
    testing::Values(
        CasoColunas{"Tipo0Chaves", "SE", "2022", 0, "A", Lista({"UG", "BALCO"})},
        CasoColunas{"Tipo0Selecao", "SE", "2022", 0, "S", Texto("CONDIA_TCE.UG, CONDIA_TCE.BALCO ")},
        CasoColunas{"Tipo0SemAgrupamento", "SE", "2022", 0, "G", Nada},
        CasoColunas{"Tipo1SelecionaIE", "SE", "2022", 1, "G",
                    Texto("CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.FONRO, " + ISF + ", CONDIA_TCE.IE ")},
        CasoColunas{"Tipo1Chaves", "SE", "2022", 1, "A", Lista({"UG", "BALCO", "FONRO", "ISF"})},
        CasoColunas{"Tipo2TipoDaContaPelaConta", "SE", "2022", 2, "S",
                    Texto(ContasSE + TipoPelaConta + " AS CONTA_TIPO, " + ISF + " AS ISF, CONDIA_TCE.IE ")},
        CasoColunas{"Tipo2AgrupamentoSemAlias", "SE", "2022", 2, "G",
                    Texto(ContasSE + TipoPelaConta + ", " + ISF + ", CONDIA_TCE.IE ")},
        CasoColunas{"Tipo2Chaves", "SE", "2022", 2, "A",
                    Lista({"UG", "BALCO", "BANCO", "AGENCIA", "CONTA_XML", "DVCONTA_XML", "CONTA_TIPO", "ISF"})},
        CasoColunas{"Tipo8", "SE", "2022", 8, "A",
                    Lista({"UG", "IE", "BALCO", "NUMEROATO", "CDCATEC", "CODLO", "CDFUNCAO", "CDSUBFUNCAO",
                           "CDPROGRAMA", "CDPROJATIV", "DECRETO_TIPOALT", "FONRO"})},
        CasoColunas{"Tipo13SelecionaTipoDoDocumento", "SE", "2022", 13, "S",
                    Texto("CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CODLO, CONDIA_TCE.DTREF, CONDIA_TCE.NDOC, "
                          "CONDIA_TCE.ANO_DOC, CONDIA_TCE.NDOC_TIPO ")},
        CasoColunas{"Tipo13Chaves", "SE", "2022", 13, "A", Lista({"UG", "BALCO", "CODLO", "DTREF", "NDOC", "ANO_DOC"})},
        CasoColunas{"Tipo16TipoDoDocumentoAntesDoEmpenho", "SE", "2022", 16, "G",
                    Texto("CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CODLO, CONDIA_TCE.NDOC, CONDIA_TCE.ANO_DOC, "
                          "CONDIA_TCE.DATA_XML, CONDIA_TCE.BANCO, CONDIA_TCE.AGENCIA, CONDIA_TCE.CONTA_XML, "
                          "CONDIA_TCE.DVCONTA_XML, CONDIA_TCE.CONTA_TIPO, CONDIA_TCE.ORDPGSEQ, CONDIA_TCE.CONTA, "
                          "CONDIA_TCE.NDOC_TIPO, CONDIA_TCE.PKEMP, CONDIA_TCE.CDCATEC ")},
        CasoColunas{"Tipo20", "SE", "2022", 20, "S",
                    Texto("CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CODLO, " + ISF + " AS ISF, CONDIA_TCE.NDOC ")},
        CasoColunas{"Tipo22Nada", "SE", "2022", 22, "A", Nada},
        CasoColunas{"ModoEmMinusculas", "SE", "2022", 3, "s", Nada}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(ColunasSETabela, OMesmoEmTodoExercicio)
{
    for (unsigned tipo = 0; tipo <= 22; ++tipo)
        for (const char* modo : {"A", "S", "G"})
            for (const char* ano : {"2010", "2030", "abc"})
                EXPECT_EQ(Monta("SE", ano, tipo, modo), Monta("SE", "2022", tipo, modo))
                    << tipo << " " << modo << " " << ano;
}

TEST(ColunasSETabela, SoOsTipos13A16SelecionamOTipoDoDocumento)
{
    for (unsigned tipo = 0; tipo <= 21; ++tipo) {
        const bool seleciona = Monta("SE", "2022", tipo, "S").texto().find("NDOC_TIPO") != std::string::npos;
        EXPECT_EQ(seleciona, tipo >= 13 && tipo <= 16) << tipo;
        const std::vector<std::string> chaves = Monta("SE", "2022", tipo, "A").lista();
        EXPECT_EQ(std::count(chaves.begin(), chaves.end(), "NDOC_TIPO"), 0) << tipo;
    }
}

}  // namespace
}  // namespace audesp::teste

namespace audesp::teste {
namespace {

INSTANTIATE_TEST_SUITE_P(
    PR, ColunasDoTipo,
    testing::Values(
        CasoColunas{"Tipo0Chaves", "PR", "2022", 0, "A", Lista({"UG", "BALCO", "ISF"})},
        CasoColunas{
            "Tipo0SelecionaOVinculo", "PR", "2022", 0, "S",
            Texto("CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.VINGRUPO, CONDIA_TCE.VINCODIGO, " + ISF + " AS ISF ")},
        CasoColunas{"Tipo0AgrupaPeloVinculo", "PR", "2022", 0, "G",
                    Texto("CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.VINGRUPO, CONDIA_TCE.VINCODIGO, " + ISF + " ")},
        CasoColunas{"Tipo2", "PR", "2022", 2, "A",
                    Lista({"UG", "BALCO", "BANCO", "AGENCIA", "CONTA", "DVAGENCIA", "CONTA_XML", "DVCONTA_XML",
                           "FONGRUPO", "VINGRUPO", "VINCODIGO"})},
        CasoColunas{"Tipo3", "PR", "2022", 3, "A",
                    Lista({"UG", "BALCO", "FORN_TIPO", "FORN_IDENT", "VINGRUPO", "VINCODIGO", "ISF"})},
        CasoColunas{"Tipo3Agrupamento", "PR", "2022", 3, "G",
                    Texto("CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.FORN_TIPO, CONDIA_TCE.FORN_IDENT, "
                          "CONDIA_TCE.VINGRUPO, CONDIA_TCE.VINCODIGO, " +
                          ISF + " ")},
        CasoColunas{"Tipo14", "PR", "2022", 14, "S",
                    Texto("CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.UO, CONDIA_TCE.UE, CONDIA_TCE.DATA_XML, "
                          "CONDIA_TCE.ANO_DOC, CONDIA_TCE.NDOC ")},
        CasoColunas{"Tipo15", "PR", "2022", 15, "A",
                    Lista({"UG", "BALCO", "CODLO", "UO", "UE", "DATA_XML", "ANO_DOC", "NDOC"})},
        CasoColunas{"ModoEmMinusculas", "PR", "2022", 3, "g", Nada}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(ColunasPRTabela, TiposEsparsos)
{
    for (unsigned tipo = 0; tipo <= 16; ++tipo) {
        const bool tem = tipo == 0 || tipo == 2 || tipo == 3 || tipo == 9 || tipo == 14 || tipo == 15;
        const bool agrupa = tipo == 0 || tipo == 3;
        EXPECT_EQ(!Monta("PR", "2022", tipo, "A").nada(), tem) << tipo;
        EXPECT_EQ(!Monta("PR", "2022", tipo, "S").nada(), tem) << tipo;
        EXPECT_EQ(!Monta("PR", "2022", tipo, "G").nada(), agrupa) << tipo;
        for (const char* modo : {"A", "S", "G"})
            EXPECT_EQ(Monta("PR", "x", tipo, modo), Monta("PR", "2022", tipo, modo)) << tipo << " " << modo;
    }
}

}  // namespace
}  // namespace audesp::teste
