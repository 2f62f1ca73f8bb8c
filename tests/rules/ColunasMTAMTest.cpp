#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/ColunasContaCorrente.h"
#include "rules/ColunasTestSupport.h"

namespace audesp::teste {
namespace {

const std::string ISF = "COALESCE(CONDIA_TCE.ISF, CONPLA_TCE.IDENTIFICADOR_SUP_FINAN) AS ISF";
const std::string Categoria = "CONDIA_TCE.CDCATEC||'.'||COALESCE(CONDIA_TCE.SUBDESDOBRO, '00')";

class ColunasMT : public testing::TestWithParam<CasoColunas> {};

TEST_P(ColunasMT, DaOConjuntoDoTipo) {
    const CasoColunas& c = GetParam();
    EXPECT_EQ(Normalizado(MontaCamposContaCorrente(Entrada(c.uf, c.exercicio), c.tipo, c.modo)),
              Normalizado(c.esperado));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ColunasMT,
    testing::Values(
        CasoColunas{"Tipo28De2015Nada", "MT", "2015", 28, "A", Nada},
        CasoColunas{"Tipo28De2016", "MT", "2016", 28, "A", Lista({"UG", "BALCO", "CODDIVIDA_FUNDADA", "PROCESSO"})},
        CasoColunas{"Tipo28De2014", "MT", "2014", 28, "A", Lista({"UG", "BALCO", "CODDIVIDA_FUNDADA", "PROCESSO"})},
        CasoColunas{"AnoQueNaoENumeroUsaAOutraTabela", "MT", "dois mil", 28, "S",
                    Texto("CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CODDIVIDA_FUNDADA, CONDIA_TCE.PROCESSO")},
        CasoColunas{"AnoComBrancoNaoE2015", "MT", " 2015", 28, "A",
                    Lista({"UG", "BALCO", "CODDIVIDA_FUNDADA", "PROCESSO"})},
        CasoColunas{"Tipo0SelecaoDe2015", "MT", "2015", 0, "S", Texto("CONDIA_TCE.UG, CONDIA_TCE.BALCO, " + ISF)},
        CasoColunas{"Tipo0SelecaoDe2020", "MT", "2020", 0, "S", Texto("CONDIA_TCE.UG, CONDIA_TCE.BALCO, " + ISF)},
        CasoColunas{"Tipo3De2015SemTipoDoFornecedor", "MT", "2015", 3, "S",
                    Texto("CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.FORN_IDENT")},
        CasoColunas{"Tipo3De2015ChavesComTipo", "MT", "2015", 3, "A", Lista({"UG", "BALCO", "FORN_TIPO", "FORN_IDENT"})},
        CasoColunas{"Tipo3De2016", "MT", "2016", 3, "S",
                    Texto("CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.FORN_TIPO, CONDIA_TCE.FORN_IDENT")},
        CasoColunas{"Tipo12De2015FornecedorInvertido", "MT", "2015", 12, "S",
                    Texto("CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.NDOC, CONDIA_TCE.ANO_DOC, CONDIA_TCE.FORN_IDENT, "
                          "CONDIA_TCE.FORN_TIPO")},
        CasoColunas{"Tipo12De2016", "MT", "2016", 12, "A", Lista({"UG", "BALCO", "CODLO", "NDOC", "ANO_DOC"})},
        CasoColunas{"Tipo15ComReceita", "MT", "2018", 15, "S",
                    Texto("CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CODRE, CONDIA_TCE.GRUPO_PAT, CONDIA_TCE.CHAPA_PAT")},
        CasoColunas{"Tipo21SemReceita", "MT", "2015", 21, "S",
                    Texto("CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.GRUPO_PAT, CONDIA_TCE.CHAPA_PAT")},
        CasoColunas{"Tipo11De2015ComCategoria", "MT", "2015", 11, "S",
                    Texto("CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CODLO, CONDIA_TCE.CDFUNCAO, CONDIA_TCE.CDSUBFUNCAO, "
                          "CONDIA_TCE.CDPROGRAMA, CONDIA_TCE.CDPROJATIV, " + Categoria + " AS CDCATEC")},
        CasoColunas{"Tipo24De2015CategoriaSemAlias", "MT", "2015", 24, "S",
                    Texto("CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.NDOC, CONDIA_TCE.ANO_DOC, CONDIA_TCE.CODLO, "
                          "CONDIA_TCE.CDFUNCAO, CONDIA_TCE.CDSUBFUNCAO, CONDIA_TCE.CDPROGRAMA, CONDIA_TCE.CDPROJATIV, " +
                          Categoria + ", CONDIA_TCE.FORN_TIPO, CONDIA_TCE.FORN_IDENT")},
        CasoColunas{"Tipo82FonteDepoisDoCodigo", "MT", "2022", 82, "S",
                    Texto("CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.NDOC, CONDIA_TCE.ANO_DOC, CONDIA_TCE.CODLO, "
                          "CONDIA_TCE.CDFUNCAO, CONDIA_TCE.CDSUBFUNCAO, CONDIA_TCE.CDPROGRAMA, CONDIA_TCE.CDPROJATIV, " +
                          Categoria + ", CONDIA_TCE.FONINDUSO, CONDIA_TCE.FONGRUPO, CONDIA_TCE.FONCODIGO, "
                                      "CONDIA_TCE.FONRO, CONDIA_TCE.FORN_TIPO, CONDIA_TCE.FORN_IDENT")},
        CasoColunas{"Tipo62CategoriaSemSubdesdobro", "MT", "2022", 62, "S",
                    Texto("CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CDFUNCAO, CONDIA_TCE.CDSUBFUNCAO, " + Categoria +
                          " AS CDCATEC, CONDIA_TCE.FONINDUSO, CONDIA_TCE.FONGRUPO, CONDIA_TCE.FONCODIGO, "
                          "CONDIA_TCE.FONRO, CONDIA_TCE.TIPO_MSC")},
        CasoColunas{"Tipo47UsoDaFonteNuloZero", "MT", "2022", 47, "S",
                    Texto("CONDIA_TCE.UG, CONDIA_TCE.BALCO, COALESCE(CONDIA_TCE.FONINDUSO, 0) AS FONINDUSO, "
                          "CONDIA_TCE.FONGRUPO, CONDIA_TCE.FONCODIGO, CONDIA_TCE.FONRO")},
        CasoColunas{"Tipo68SemOZero", "MT", "2022", 68, "S",
                    Texto("CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.FONINDUSO, CONDIA_TCE.FONGRUPO, "
                          "CONDIA_TCE.FONCODIGO, CONDIA_TCE.FONRO")},
        CasoColunas{"Tipo6OrgaosSemTabela", "MT", "2022", 69, "S",
                    Texto("CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.FONINDUSO, CONDIA_TCE.FONGRUPO, "
                          "CONDIA_TCE.FONCODIGO, CONDIA_TCE.FONRO, ORGAORECEBEDOR, ORGAOCONCESSOR, CONDIA_TCE.FORN_TIPO, "
                          "CONDIA_TCE.FORN_IDENT")},
        CasoColunas{"Tipo81ComContrato", "MT", "2022", 81, "A",
                    Lista({"UG", "BALCO", "NUMCONTRATO", "ANO_CONTRATO", "CONTRATO_TIPO", "CONTRATO_XML", "CONTRATO_ADIT",
                           "CONTRATO_ADIT_ANO", "FORN_TIPO", "FORN_IDENT", "CDFUNCAO", "CDSUBFUNCAO", "CDCATEC",
                           "FONINDUSO", "FONGRUPO", "FONCODIGO", "FONRO", "TIPO_MSC"})},
        CasoColunas{"Tipo37", "MT", "2022", 37, "S", Texto("CONDIA_TCE.UG, CONDIA_TCE.BALCO")},
        CasoColunas{"Tipo35Lacuna", "MT", "2022", 35, "A", Nada},
        CasoColunas{"Tipo67Lacuna", "MT", "2022", 67, "S", Nada},
        CasoColunas{"Tipo84Nada", "MT", "2022", 84, "A", Nada},
        CasoColunas{"ModoEmMinusculas", "MT", "2022", 1, "a", Nada},
        CasoColunas{"SelecaoEmMinusculas", "MT", "2015", 1, "s", Nada}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(ColunasMTTabelas, SemAgrupamento) {
    for (const char* ano : {"2015", "2022"})
        for (unsigned tipo = 0; tipo <= 84; ++tipo)
            EXPECT_EQ(MontaCamposContaCorrente(Entrada("MT", ano), tipo, "G"), Nada) << ano << " " << tipo;
}

TEST(ColunasMTTabelas, Tipo40TemVinteChaves) {
    const ConjuntoDeColunas c = MontaCamposContaCorrente(Entrada("MT", "2022"), 40, "A");
    ASSERT_EQ(c.lista().size(), 20u);
    EXPECT_EQ(std::vector<std::string>(c.lista().end() - 4, c.lista().end()),
              (std::vector<std::string>{"TIPOATO", "DECRETO_DATA", "TIPO_RECURSO", "TIPO_ALTERACAO_LOA"}));
    EXPECT_EQ(MontaCamposContaCorrente(Entrada("MT", "2022"), 70, "A"), c);
}

} // namespace
} // namespace audesp::teste
