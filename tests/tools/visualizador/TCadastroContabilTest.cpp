/*
 * Checks the chained setters of TCadastroContabil, where NewInstance hands out the same object
 * again and the settings are read through the class. Starting a chain sets the resend flag back to
 * adpNao, while a setting the chain does not touch, such as the month, keeps its earlier value.
 */
#include <gtest/gtest.h>

#include "support/PastaTemporaria.h"
#include "tools/visualizador/TCadastroContabil.h"

namespace audesp::teste {
namespace {

TEST(TCadastroContabil, CadeiasCompartilhamAInstanciaEGerarNaoGravaArquivo)
{
    PastaTemporaria pasta;
    const auto atual = std::filesystem::current_path();
    // A file written under a relative name would land in the current folder, so the test moves to
    // the empty temporary one, where it would be counted.
    std::filesystem::current_path(pasta.caminho());
    TCadastroContabil& primeira = TCadastroContabil::NewInstance()
                                      .SetTipoBalancete(TipoBalanceteAudesp::adpConjunto)
                                      .SetEntidade(7)
                                      .SetMesReferencia(MesAudesp::adpEncerra13)
                                      .SetGeraArquivoReenvio(SimNaoAudesp::adpSim);
    EXPECT_TRUE(primeira.GerarArquivo());
    EXPECT_EQ(TCadastroContabil::GeraArquivoReenvio(), SimNaoAudesp::adpSim);

    // A second chain without the resend setter works with adpNao and the same instance.
    TCadastroContabil& segunda =
        TCadastroContabil::NewInstance().SetTipoBalancete(TipoBalanceteAudesp::adpIsolado).SetEntidade(1);
    EXPECT_EQ(&segunda, &primeira);
    EXPECT_EQ(TCadastroContabil::GeraArquivoReenvio(), SimNaoAudesp::adpNao);
    EXPECT_EQ(TCadastroContabil::MesReferencia(), MesAudesp::adpEncerra13) << "the class keeps what was set";
    EXPECT_EQ(TCadastroContabil::Entidade(), 1);
    EXPECT_TRUE(segunda.GerarArquivo());
    // The current folder belongs to the whole process, so it is put back for the tests that
    // follow. A failed EXPECT does not leave the function, so this line is still reached.
    std::filesystem::current_path(atual);
    EXPECT_EQ(pasta.quantidadeDeEntradas(), 0u) << "no file written";
}

}  // namespace
}  // namespace audesp::teste
