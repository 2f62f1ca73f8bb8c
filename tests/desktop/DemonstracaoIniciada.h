#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "ConstroiCidade.h"
#include "data/TDM.h"
#include "data/Valores.h"
#include "desktop/app/InicioAudesp.h"
#include "support/DialogosGravados.h"
#include "support/PastaTemporaria.h"

namespace audesp::teste {

// The demo town built in the folder `demo` and the program's start-up on it, not yet started.
inline std::unique_ptr<InicioAudesp> InicioNaDemonstracao(const std::filesystem::path& demo)
{
    demo::ConstroiCidadeDeDemonstracao(
        demo, {AUDESP_SCHEMA_DIR, std::filesystem::path(AUDESP_SOURCE_DIR) / "tests/xml/xsd", PastaDoExecutavel()});
    LinhaComando linha;
    linha.arquivoIni = demo / "KOVA.INI";
    linha.parametros = {"ok"};
    return std::make_unique<InicioAudesp>(linha);
}

// The demo town built in a temporary folder and the program started on it, as the README's first
// command does, with the dialogs recorded.
class DemonstracaoIniciada : public testing::Test {
protected:
    InstalaDialogosGravados dialogos;
    PastaTemporaria pasta;
    std::unique_ptr<InicioAudesp> inicio;

    std::filesystem::path demo() const { return pasta / "demo"; }
    void SetUp() override
    {
        inicio = InicioNaDemonstracao(demo());
        ASSERT_NE(inicio->inicia(), nullptr);
    }
    // The stand-in of the PPA/LDO module stays beside the test program: every demo town writes the
    // same file there, and the demo tests run at once in other processes that need it.
    void TearDown() override { inicio.reset(); }
    static db::Connection& banco() { return TDM::DM().Conexao; }
    static int conta(const std::string& sql) { return static_cast<int>(data::inteiroDe(banco().scalar(sql))); }
};

}  // namespace audesp::teste
