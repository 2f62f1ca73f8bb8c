/*
 * Checks the table that ties each kind of document to a text looked for in its schema location.
 * TipoDoDocumento gives the first row whose text occurs there, whatever the case of its letters,
 * or null when none does, so the order of the rows is part of the behaviour. XsdEsperado goes the
 * other way and builds the path of the schema file from a row, the XSD folder and the names
 * CalculaNomeSchema gives for a year.
 */
#include <gtest/gtest.h>

#include <string>

#include "tools/visualizador/TiposDeDocumentoXml.h"

namespace audesp::teste {
namespace {

// The schema location as the generators write it: the namespace, a blank, a relative folder and the
// schema file.
std::string LocalizacaoGerada(const DocumentoTribunal& documento, const NomeSchemaAudesp& nomes)
{
    return "http://www.tce.sp.gov.br/audesp/xml/x ../pasta/" + documento.NomeSchema(nomes) + ".XSD";
}

// Every row is reached by the schema its own document names: no earlier row shadows it.
TEST(TiposDeDocumentoXml, CadaLinhaEEscolhidaPeloEsquemaDoSeuDocumento)
{
    const NomeSchemaAudesp nomes = CalculaNomeSchema(2022);
    const auto tipos = TiposDeDocumentoXml();
    // A row added to the table has to be counted here as well.
    ASSERT_EQ(tipos.size(), 37u);
    for (const TipoDeDocumentoXml& tipo : tipos) {
        const std::string localizacao = LocalizacaoGerada(*tipo.documento, nomes);
        // Addresses are compared, so tipos must refer to the table's own rows; a container of
        // copies would fail for every row.
        EXPECT_EQ(TipoDoDocumento(localizacao), &tipo) << localizacao;
        // find tells upper from lower case, so procurado must be spelled exactly as in the
        // generated name, which is stricter than the search of TipoDoDocumento.
        EXPECT_NE(localizacao.find(tipo.procurado), std::string::npos) << localizacao;
    }
}

TEST(TiposDeDocumentoXml, PrimeiraLinhaQueCasaDecide)
{
    struct Caso {
        const char* localizacao;
        const DocumentoTribunal* esperado;
    };
    using namespace documentos;
    // The name with _13 also contains CONTASCORRENTES, yet must not end in the general row; the
    // same goes for _14 and for the name with incluir_ods. CONTRATO_E_BALANCO gives Balancos
    // although CONTRATO comes first in the text, so the position inside the location does not
    // decide.
    const Caso casos[] = {
        {"ns ../dadoscontabeis/AUDESP_CONTASCORRENTES_13_2022_A.XSD", &ContasCorrentes13},
        {"ns ../dadoscontabeis/AUDESP_CONTASCORRENTES_14_2022_A.XSD", &ContasCorrentes14},
        {"ns ../dadoscontabeis/AUDESP_CONTASCORRENTES_2022_A.XSD", &ContasCorrentes},
        {"ns ../dadoscontabeis/AUDESP_CONTASCONTABEIS_13_2022_A.XSD", &ContasContabeis13},
        {"ns ../conciliacoes/AUDESP_CONCILIACOESBANCARIASMENSAIS_2022_A.XSD", &ConciliacoesBancarias},
        {"ns ../x/CONTRATO_E_BALANCO.XSD", &Balancos},
        {"ns ../pecasplanejamento/audesp_cadastro_planejamento_incluir_ods_2019_a.xsd", &CadastroPlanejamentoOds},
        {"ns ../pecasplanejamento/AUDESP_CADASTRO_PLANEJAMENTO_2022_A.XSD", &CadastroPlanejamento},
        {"ns ../licitacao2/audesp4_lic_reg_nao2_2023_a.xsd", &LicitacaoNao2},
    };
    for (const Caso& c : casos) {
        const TipoDeDocumentoXml* tipo = TipoDoDocumento(c.localizacao);
        ASSERT_NE(tipo, nullptr) << c.localizacao;
        EXPECT_EQ(tipo->documento, c.esperado) << c.localizacao;
    }
    EXPECT_EQ(TipoDoDocumento("urn:outro ../outro/OUTRO_2022_A.XSD"), nullptr);
    EXPECT_EQ(TipoDoDocumento(""), nullptr);
}

TEST(TiposDeDocumentoXml, XsdEsperadoNaPastaNaSubpastaEComONomeDoAno)
{
    using namespace documentos;
    struct Caso {
        const char* procurado;
        int exercicio;
        const char* pasta;
        const char* esperado;
    };
    // The year in a file's name need not be the one asked for: 2022 gives 2023 for BALANCO and
    // 2019 for the ODS schema, and 2010 gives 2014 for CONTASCORRENTES_13. For 2006 the
    // PPA_INICIAL name is empty and the path ends in "/.XSD", while 2007 has a name. An empty
    // folder still leaves the leading slash.
    const Caso casos[] = {
        {"CADASTROSCONTABEIS", 2022, "/xsd", "/xsd/cadcontabeis/AUDESP_CADASTROSCONTABEIS_2022_A.XSD"},
        {"CADASTROSCONTABEIS", 2022, "", "/cadcontabeis/AUDESP_CADASTROSCONTABEIS_2022_A.XSD"},
        {"CONTASCORRENTES_13", 2010, "/xsd", "/xsd/dadoscontabeis/AUDESP_CONTASCORRENTES_13_2014_A.XSD"},
        {"BALANCO", 2022, "/xsd", "/xsd/balancos/AUDESP_BALANCOS_2023_A.XSD"},
        {"AUDESP4_EMPENHO", 2022, "/xsd", "/xsd/empenho/AUDESP4_EMPENHO_2023_A.XSD"},
        {"CADASTRO_PLANEJAMENTO_INCLUIR_ODS", 2022, "/xsd",
         "/xsd/pecasplanejamento/AUDESP_CADASTRO_PLANEJAMENTO_INCLUIR_ODS_2019_A.XSD"},
        {"PPA_INICIAL", 2006, "/xsd", "/xsd/pecasplanejamento/.XSD"},
        {"PPA_INICIAL", 2007, "/xsd", "/xsd/pecasplanejamento/AUDESP_PPA_INICIAL_2014_A.XSD"},
    };
    for (const Caso& c : casos) {
        // The row's own search text serves as the location here, which is enough to find the row.
        const TipoDeDocumentoXml* tipo = TipoDoDocumento(c.procurado);
        ASSERT_NE(tipo, nullptr) << c.procurado;
        EXPECT_EQ(XsdEsperado(*tipo, c.pasta, CalculaNomeSchema(c.exercicio)), c.esperado)
            << c.procurado << " " << c.exercicio;
    }
}

}  // namespace
}  // namespace audesp::teste
