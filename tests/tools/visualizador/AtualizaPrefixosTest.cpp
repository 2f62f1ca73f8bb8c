#include <gtest/gtest.h>

#include <string>

#include "common/ErroArquivo.h"
#include "support/PastaTemporaria.h"
#include "tools/visualizador/AtualizaPrefixos.h"

namespace audesp::teste {
namespace {

// The earlier declaration, corrected by hand: Entidade prefixed in the descriptor only, Valor
// declared twice in the item (first without a prefix), Codigo prefixed.
constexpr const char* Anterior = R"(#define XMLT_NOME "T_2022_A"
#define XMLT_TDescritor(X) \
    X(INTEIRO, Entidade, "gen:Entidade") \
    X(TEXTO, Municipio, "gen:Municipio")

#define XMLT_TItem(X) \
    X(INTEIRO, Entidade, "Entidade") \
    X(VALOR, Valor, "Valor") \
    X(VALOR, Valor2, "aux:Valor") \
    X(TEXTO, Codigo, "aux:Codigo")
)";

// The same schema generated again: every name without prefix, but one written by hand since.
constexpr const char* Novo = R"(#define XMLT_NOME "T_2023_A"
#define XMLT_TDescritor(X) \
    X(INTEIRO, Entidade, "Entidade") \
    X(TEXTO, Municipio, "municipio") \
    X(DATA, DataCriacaoXML, "DataCriacaoXML")

#define XMLT_TItem(X) \
    X(INTEIRO, Entidade, "Entidade") \
    X(VALOR, Valor, "Valor") \
    X(TEXTO, Codigo, "tag:Codigo")
)";

constexpr const char* Esperado = R"(#define XMLT_NOME "T_2023_A"
#define XMLT_TDescritor(X) \
    X(INTEIRO, Entidade, "gen:Entidade") \
    X(TEXTO, Municipio, "gen:municipio") \
    X(DATA, DataCriacaoXML, "DataCriacaoXML")

#define XMLT_TItem(X) \
    X(INTEIRO, Entidade, "Entidade") \
    X(VALOR, Valor, "Valor") \
    X(TEXTO, Codigo, "tag:Codigo")
)";

// Entidade: carried in the descriptor, not into the item (whose previous row has none). Municipio:
// found ignoring case. DataCriacaoXML: not in the previous file. Valor: the first row decides (no
// prefix). Codigo: already prefixed, kept as it is.
TEST(AtualizaPrefixos, PrefixoDaMesmaClasseComAPrimeiraLinhaDecidindo)
{
    PastaTemporaria pasta;
    const auto novo = pasta / "T_2023_A.def";
    const auto anterior = pasta / "T_2022_A.def";
    PastaTemporaria::grava(novo, Novo);
    PastaTemporaria::grava(anterior, Anterior);
    std::size_t ultimaVista = 0;
    std::size_t linhasVistas = 0;
    AtualizaPrefixos(novo, anterior, [&](std::size_t linha, std::size_t ultima) {
        EXPECT_EQ(linha, linhasVistas++);
        ultimaVista = ultima;
    });
    EXPECT_EQ(PastaTemporaria::le(novo), Esperado);
    EXPECT_EQ(PastaTemporaria::le(anterior), Anterior) << "the previous file is only read";
    EXPECT_EQ(linhasVistas, 10u);
    EXPECT_EQ(ultimaVista, 9u);
}

TEST(AtualizaPrefixos, ArquivoQueFaltaNaoMudaONovo)
{
    PastaTemporaria pasta;
    const auto novo = pasta / "T_2023_A.def";
    PastaTemporaria::grava(novo, Novo);
    EXPECT_THROW(AtualizaPrefixos(novo, pasta / "nao_existe.def"), ErroArquivo);
    EXPECT_EQ(PastaTemporaria::le(novo), Novo);
}

}  // namespace
}  // namespace audesp::teste
