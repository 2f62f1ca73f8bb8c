// The one application object of the window tests, the program's own with its error handler, on the
// offscreen platform with one screen of 1600x1200 (a town's workstation display); created before any
// test runs.
#include <gtest/gtest.h>

#include "desktop/app/AplicacaoAudesp.h"
#include <memory>
#include <string>

namespace {

class AmbienteQt : public testing::Environment {
public:
    void SetUp() override
    {
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char nome[] = "test_desktop";
        static char opcao[] = "-platform";
        static std::string plataforma = "offscreen:configfile=" AUDESP_SOURCE_DIR "/tests/desktop/tela-1600x1200.json";
        static char* argv[] = {nome, opcao, plataforma.data(), nullptr};
        if (qgetenv("QT_QPA_PLATFORM") == "offscreen") argc = 3;
        app_ = std::make_unique<AplicacaoAudesp>(argc, argv);
    }
    void TearDown() override { app_.reset(); }

private:
    std::unique_ptr<AplicacaoAudesp> app_;
};

[[maybe_unused]] testing::Environment* const ambiente = testing::AddGlobalTestEnvironment(new AmbienteQt);

}  // namespace
