// The demo town's instalment agreements in the program's monthly runs of the first and second
// four-month periods: April writes both documents from the demo rows, August (no movement, no
// agreement sent) only the movement's negative declaration.

#include <gmock/gmock.h>

#include "monthly/DemoMensalTeste.h"
#include "monthly/previdencia/PrevidenciaTeste.h"
#include "support/Arquivos.h"
#include "support/LeituraXml.h"

namespace audesp::teste {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace fs = std::filesystem;

// Inserts no rows of its own: the numbers, dates and amounts expected below are those of the demo
// data and must change together with it.
class ParcelamentosDaDemonstracaoTest : public DemoMensalTeste {
protected:
    // The memo lines of the instalment documents.
    std::vector<std::string> linhasDosParcelamentos() const
    {
        std::vector<std::string> linhas;
        // The memo belongs to the whole pension run, so lines about other documents are filtered
        // out and cannot fail these tests.
        for (const std::string& l : tela.memo())
            if (l.find("Parcelamento") != std::string::npos) linhas.push_back(l);
        return linhas;
    }
};

// Collects the same child's text from each node and keeps the nodes' order, so one ElementsAre
// checks the count, the order and the values of a field across the document.
std::vector<std::string> textosDe(const std::vector<xmlNode*>& nos, const std::string& filho)
{
    std::vector<std::string> textos;
    for (const xmlNode* no : nos) textos.push_back(LeituraXml::texto(LeituraXml::filho(no, filho)));
    return textos;
}

TEST_F(ParcelamentosDaDemonstracaoTest, AbrilEscreveOCadastroEOMovimento)
{
    gera(DocumentoMensal::Previdencia, 4);

    EXPECT_THAT(linhasDosParcelamentos(), IsEmpty());
    const fs::path cadastro = pastaXml() / "CADASTRO_PARCELAMENTO_RPPS_2022_04_ENT_1.XML";
    const fs::path movimento = pastaXml() / "MOV_PARCELAMENTO_RPPS_2022_04_ENT_1.XML";
    ASSERT_TRUE(fs::exists(cadastro));
    ASSERT_TRUE(fs::exists(movimento));

    const LeituraXml acordos(DocumentoGravado(cadastro));
    auto itens = LeituraXml::filhos(acordos.raiz());
    // The first child is the Descritor, which is no agreement. Once it is removed, itens[0] is
    // agreement 101.
    itens.erase(itens.begin());
    EXPECT_THAT(textosDe(itens, "NumerodoParcelamento"), ElementsAre("101", "102"));
    // Agreement 101 must carry the element with 0.00; it is not left out.
    EXPECT_THAT(textosDe(itens, "ValorTotaldoNovoParcelamento"), ElementsAre("0.00", "250000.00"));
    EXPECT_THAT(textosDe(itens, "DatadoParcelamento"), ElementsAre("2019-02-15", "2022-02-15"));
    EXPECT_THAT(ErrosDeValidacaoPrevidencia(cadastro, "CadastrodeParcelamentoscomRPPS.xsd"), IsEmpty());

    const LeituraXml movimentos(DocumentoGravado(movimento));
    auto linhas = LeituraXml::filhos(movimentos.raiz());
    linhas.erase(linhas.begin());
    // The size is asserted because linhas[0] and linhas[1] are read below.
    ASSERT_EQ(linhas.size(), 2u);
    EXPECT_THAT(textosDe(linhas, "NumerodoParcelamento"), ElementsAre("101", "102"));
    std::vector<std::string> pagas;
    // Agreement 101 has the paid instalments 37 to 40 in this period, while 102 has none and must
    // carry the declaration in place of the list.
    for (const xmlNode* p : LeituraXml::filhos(LeituraXml::filho(linhas[0], "NumerodasParcelasPagasnoQuadrimestre")))
        pagas.push_back(LeituraXml::texto(p));
    EXPECT_THAT(pagas, ElementsAre("37", "38", "39", "40"));
    EXPECT_EQ(LeituraXml::texto(LeituraXml::filho(linhas[1], "DeclaracaoNaoHouveParcelasPagas")),
              "Não houve parcelas pagas.");
    EXPECT_THAT(ErrosDeValidacaoPrevidencia(movimento, "ParcelamentoscomRPPS.xsd"), IsEmpty());
}

TEST_F(ParcelamentosDaDemonstracaoTest, AgostoSoADeclaracaoNegativaDoMovimento)
{
    gera(DocumentoMensal::Previdencia, 8);

    // With no agreement to send there is no registry file at all, whereas the movement document is
    // still written, as a declaration.
    EXPECT_FALSE(fs::exists(pastaXml() / "CADASTRO_PARCELAMENTO_RPPS_2022_08_ENT_1.XML"));
    const fs::path movimento = pastaXml() / "MOV_PARCELAMENTO_RPPS_2022_08_ENT_1.XML";
    ASSERT_TRUE(fs::exists(movimento));
    const LeituraXml negativa(DocumentoGravado(movimento));
    // Comparing the whole list also proves that no ParcelamentocomRPPS element, such as one from
    // April, has slipped in.
    EXPECT_EQ(LeituraXml::nomesDosFilhos(negativa.raiz()), (std::vector<std::string>{"Descritor", "Declaracao"}));
    EXPECT_THAT(ErrosDeValidacaoPrevidencia(movimento, "ParcelamentoscomRPPS.xsd"), IsEmpty());
}

}  // namespace
}  // namespace audesp::teste
