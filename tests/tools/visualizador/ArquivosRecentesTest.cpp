/*
 * Checks the list of recently opened files: RegistraRecente records a path with a time, and
 * ArquivosRecentes gives the paths back newest first, leaving out those whose file is gone. SetUp
 * creates ten files in a fresh temporary folder and records them through the same dataset and list
 * file, so a test may delete or record files again without touching another.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/TDM.h"
#include "support/PastaTemporaria.h"
#include "tools/visualizador/ArquivosRecentes.h"

namespace audesp::teste {
namespace {

namespace fs = std::filesystem;

// Ten files recorded one minute apart (arquivo0 the oldest), as the writer records them.
class ArquivosRecentesTest : public testing::Test {
protected:
    PastaTemporaria pasta;
    fs::path lista = pasta / "ARQAUDESPRECENTE.XML";
    db::Dataset conjunto{"CdsRecente"};

    std::string arquivo(int i) const { return (pasta / ("arquivo" + std::to_string(i) + ".XML")).string(); }
    void SetUp() override
    {
        // Recorded out of order, so only the time of each row can put them in order.
        for (int i : {3, 0, 9, 1, 8, 2, 7, 4, 6, 5}) {
            // The file has to exist on disk, or ArquivosRecentes would skip its row.
            PastaTemporaria::grava(arquivo(i), "<a/>");
            RegistraRecente(conjunto, lista, arquivo(i), DateTime{Date(2022, 5, 9), Time(10, i, 0)});
        }
    }
};

TEST_F(ArquivosRecentesTest, SeisMaisNovosQueExistem)
{
    EXPECT_EQ(ArquivosRecentes(conjunto, lista),
              (std::vector<std::string>{arquivo(9), arquivo(8), arquivo(7), arquivo(6), arquivo(5), arquivo(4)}));
}

TEST_F(ArquivosRecentesTest, ApagadosSaoPuladosENaoContam)
{
    fs::remove(arquivo(9));
    fs::remove(arquivo(6));
    EXPECT_EQ(ArquivosRecentes(conjunto, lista),
              (std::vector<std::string>{arquivo(8), arquivo(7), arquivo(5), arquivo(4), arquivo(3), arquivo(2)}));
}

TEST_F(ArquivosRecentesTest, ArquivoReabertoSobeParaOTopoUmaVezSo)
{
    // 11:00 is later than the 10:09 of arquivo9, so the oldest file becomes the newest; its 10:00
    // entry must not show again.
    RegistraRecente(conjunto, lista, arquivo(0), DateTime{Date(2022, 5, 9), Time(11, 0, 0)});
    const auto recentes = ArquivosRecentes(conjunto, lista, 3);
    EXPECT_EQ(recentes, (std::vector<std::string>{arquivo(0), arquivo(9), arquivo(8)}));
}

TEST_F(ArquivosRecentesTest, SemListaNenhum)
{
    // The ten files stay on disk; losing the list file alone is enough for an empty result.
    fs::remove(lista);
    EXPECT_TRUE(ArquivosRecentes(conjunto, lista).empty());
}

}  // namespace
}  // namespace audesp::teste
