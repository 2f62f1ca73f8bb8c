// The demo town's planning documents, byte for byte: every item of the initial package and of the
// three periods of the updated one, written on "today" 15/09/2022, compared with the reviewed files
// in tests/planning/esperados/. A file that differs (or has no reference) is left beside the build
// as "obtidos/planejamento/<name>" for review.

#include <filesystem>
#include <memory>
#include <vector>

#include "CidadeDemonstracao.h"
#include "LDOTeste.h"
#include "planning/GeradorLOA.h"
#include "planning/GeradorPPA.h"
#include "planning/ItensPlanejamento.h"
#include "support/ArquivosRevisados.h"
#include "support/EntidadesDaDemonstracao.h"

namespace audesp::teste {
namespace {

namespace fs = std::filesystem;

// The demo town of the exercise 2022, as the demo builder fills it, with the suite's PPA/LDO module.
class DocumentosDoPlanejamentoDaDemonstracaoTest : public LDOTeste {
protected:
    void preencheCidade() override
    {
        InsereEntidadesDaDemonstracao(conexao());
        demo::PreencheCidadeDeDemonstracao(conexao(), parametros(), plano(), exercicio);
    }
    void leisDoPlano() override {}
};

TEST_F(DocumentosDoPlanejamentoDaDemonstracaoTest, CadaDocumentoEhOsMesmosBytesQueSeuArquivoRevisado)
{
    executa({0, -1, {0, 1, 2, 3}});
    for (int quadrimestre = 0; quadrimestre < 3; ++quadrimestre) executa({1, quadrimestre, {0, 1, 2, 3, 4}});

    ComparaComOsRevisados(ArquivosDaPasta(pastaXml()), fs::path(AUDESP_SOURCE_DIR) / "tests/planning/esperados",
                          PastaDosObtidos("planejamento"));
}

// The PPA and the LOA go to their files while their items are produced: with pieces of no size, every
// item already written when the next one comes, the files are still the reviewed bytes.
TEST_F(DocumentosDoPlanejamentoDaDemonstracaoTest, OPpaEALoaGravadosItemAItemSaoOsMesmosBytes)
{
    std::vector<ItemPlanejamento> itens = ItensPlanejamento();
    for (ItemPlanejamento& item : itens) {
        if (item.titulo == "PPA")
            item.gerador = [](TdmInicial& dm, PacotePlanejamento pacote) {
                return std::make_shared<GeradorPPA>(dm, pacote, 0);
            };
        if (item.titulo == "LOA")
            item.gerador = [](TdmInicial& dm, PacotePlanejamento pacote) {
                return std::make_shared<GeradorLOA>(dm, pacote, 0);
            };
    }
    executa({0, -1, {0, 1, 2, 3}}, itens);
    for (int quadrimestre = 0; quadrimestre < 3; ++quadrimestre) executa({1, quadrimestre, {0, 1, 2, 3, 4}}, itens);

    ComparaComOsRevisados(ArquivosDaPasta(pastaXml()), fs::path(AUDESP_SOURCE_DIR) / "tests/planning/esperados",
                          PastaDosObtidos("planejamento-item-a-item"));
}

}  // namespace
}  // namespace audesp::teste
