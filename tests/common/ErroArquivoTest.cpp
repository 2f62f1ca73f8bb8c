#include <gtest/gtest.h>

#include <cerrno>
#include <future>
#include <ostream>
#include <string>
#include <system_error>

#include "common/ErroArquivo.h"

namespace audesp::teste {
namespace {

const char* const SomenteLeitura = "O disco ou a pasta de destino é somente leitura!";
const char* const SemPermissao = "O sistema não tem permissão para gravar ou ler o arquivo ou a pasta!";

// A failed file call's error as the file operations receive it, and the reason the user reads.
struct CasoMotivo {
    const char* nome;
    std::error_code codigo;
    std::string motivo;
};

void PrintTo(const CasoMotivo& caso, std::ostream* saida) { *saida << caso.nome; }

class MotivoDoErroTest : public testing::TestWithParam<CasoMotivo> {};

// A read-only disk and a folder without permission are different causes with different remedies:
// each errno keeps its own reason, whichever category the call reported it in.
TEST_P(MotivoDoErroTest, CadaErroDoSistemaTemSeuProprioMotivo)
{
    const CasoMotivo& caso = GetParam();
    EXPECT_EQ(MotivoDoErro(caso.codigo), caso.motivo);

    const ErroArquivo erro = ErroArquivo::DoSistema("gravar", "/saida/CONTAS.XML", caso.codigo);
    EXPECT_EQ(std::string(erro.what()), "Não foi possível gravar o arquivo /saida/CONTAS.XML: " + caso.motivo);
    EXPECT_EQ(erro.falha(), "Não foi possível gravar o arquivo /saida/CONTAS.XML");
    EXPECT_EQ(erro.textoDoErro(), "Não foi possível gravar o arquivo /saida/CONTAS.XML: " + caso.codigo.message())
        << "the system's own words stay in the technical text";
}

INSTANTIATE_TEST_SUITE_P(
    Casos, MotivoDoErroTest,
    testing::Values(
        CasoMotivo{"DiscoSomenteLeitura", std::error_code(EROFS, std::generic_category()), SomenteLeitura},
        CasoMotivo{"DiscoSomenteLeituraDoSistema", std::error_code(EROFS, std::system_category()), SomenteLeitura},
        CasoMotivo{"DiscoSomenteLeituraDoFilesystem", std::make_error_code(std::errc::read_only_file_system),
                   SomenteLeitura},
        CasoMotivo{"SemPermissao", std::error_code(EACCES, std::generic_category()), SemPermissao},
        CasoMotivo{"OperacaoNaoPermitida", std::error_code(EPERM, std::system_category()), SemPermissao},
        CasoMotivo{"DiscoCheio", std::error_code(ENOSPC, std::generic_category()),
                   "Não há espaço livre no disco para gravar o arquivo!"},
        CasoMotivo{"NumeroForaDaTabela", std::error_code(EXDEV, std::generic_category()),
                   "O sistema operacional recusou a operação (erro " + std::to_string(EXDEV) + ")!"},
        // The number of another category is no errno (this one equals EPERM's): the table of the
        // system's causes is not read.
        CasoMotivo{"OutraCategoria", std::make_error_code(std::future_errc::future_already_retrieved),
                   "O sistema operacional recusou a operação (erro " +
                       std::to_string(static_cast<int>(std::future_errc::future_already_retrieved)) + ")!"}),
    [](const testing::TestParamInfo<CasoMotivo>& info) { return std::string(info.param.nome); });

}  // namespace
}  // namespace audesp::teste
