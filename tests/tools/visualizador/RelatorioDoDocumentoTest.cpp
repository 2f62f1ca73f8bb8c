/*
 * Checks two choices made from text alone, without opening a file: EscolheRelatorio picks the
 * report from the schema location a document names, and TituloDoPlanejamento picks the planning
 * caption from the file's path. Both ignore the case of letters, and each has its own answer when
 * nothing matches, NaoEsperado for the report and nullopt for the caption.
 */
#include <gtest/gtest.h>

#include "tools/visualizador/RelatorioDoDocumento.h"

namespace audesp::teste {
namespace {

TEST(RelatorioDoDocumento, EscolhidoPelaLocalizacaoDoEsquema)
{
    struct Caso {
        const char* localizacao;
        RelatorioDoDocumento esperado;
    };
    using R = RelatorioDoDocumento;
    // The folder does not decide: in pecasplanejamento the INICIAL schemas give Planejamento,
    // while ATUALIZADO and ATUALIZADA give NaoEsperado.
    const Caso casos[] = {
        {"ns ../cadcontabeis/AUDESP_CADASTROSCONTABEIS_2022_A.XSD", R::Cadastros},
        {"ns ../dadoscontabeis/audesp_contascorrentes_2022_a.xsd", R::ContasCorrentes},
        {"ns ../dadoscontabeis/AUDESP_CONTASCORRENTES_13_2022_A.XSD", R::ContasCorrentes},
        {"ns ../dadoscontabeis/AUDESP_CONTASCONTABEIS_2022_A.XSD", R::ContasContabeis},
        {"ns ../pecasplanejamento/AUDESP_PPA_INICIAL_2022_A.XSD", R::Planejamento},
        {"ns ../pecasplanejamento/AUDESP_LDO_INICIAL_2022_A.XSD", R::Planejamento},
        {"ns ../pecasplanejamento/AUDESP_LOA_INICIAL_2022_A.XSD", R::Planejamento},
        {"ns ../pecasplanejamento/AUDESP_PPA_ATUALIZADO_2022_A.XSD", R::NaoEsperado},
        {"ns ../pecasplanejamento/AUDESP_LOA_ATUALIZADA_2022_A.XSD", R::NaoEsperado},
        {"ns ../conciliacoes/AUDESP_CONCILIACOESBANCARIASMENSAIS_2022_A.XSD", R::NaoEsperado},
        {"", R::NaoEsperado},
    };
    for (const Caso& c : casos) EXPECT_EQ(EscolheRelatorio(c.localizacao), c.esperado) << c.localizacao;
}

// The caption comes from the file's path, the last piece found deciding.
TEST(RelatorioDoDocumento, TituloDoPlanejamentoPeloCaminho)
{
    struct Caso {
        const char* caminho;
        std::optional<std::string> esperado;
    };
    // The third path holds LDO_MES in its folder and PPA_INICIAL in its file name, yet gives LDO
    // ATUAL. So the piece that decides is not the one that stands last in the path.
    const Caso casos[] = {
        {"/xml/2022/AUDESP_PPA_INICIAL_2022_A.XML", "PPA INICIAL"},
        {"/xml/2022/audesp_loa_inicial_2022_a.xml", "LOA INICIAL"},
        {"/xml/LDO_MES/AUDESP_PPA_INICIAL_2022_A.XML", "LDO ATUAL"},
        {"/xml/2022/PLANO.XML", std::nullopt},
    };
    for (const Caso& c : casos) EXPECT_EQ(TituloDoPlanejamento(c.caminho), c.esperado) << c.caminho;
}

}  // namespace
}  // namespace audesp::teste
