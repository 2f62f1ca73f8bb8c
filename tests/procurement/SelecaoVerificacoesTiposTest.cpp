// The viewer's kinds and the procurement window's table of kinds (kept apart from the selection
// module's headers, whose sending values share a name with the frame's).
#include <gtest/gtest.h>

#include "procurement/ArquivosArmazenados.h"
#include "procurement/TiposLicitacao.h"

namespace audesp {

namespace {

TEST(ArquivosArmazenadosTipos, KindsAgreeWithTheTablesTheGeneratorsArchiveUnder)
{
    for (const TipoArquivoArmazenado& t : TiposArquivoArmazenado()) {
        const auto tipos = TiposLicitacao();
        ASSERT_LT(t.linhaTipos, static_cast<int>(tipos.size()));
        const TipoLicitacao& linha = tipos[static_cast<std::size_t>(t.linhaTipos)];
        EXPECT_FALSE(linha.cabecalho) << t.tipo;
        if (!linha.tabelaArquivo.empty()) {
            EXPECT_EQ(linha.tabelaArquivo, t.tabela) << t.tipo;
        }
    }
}

}  // namespace

}  // namespace audesp
