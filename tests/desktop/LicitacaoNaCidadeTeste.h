#pragma once

// The procurement window opened on the test town: the demo rows each test fills, an output folder
// named by AUDESP.INI for entity 1's municipality, the day fixed and the window's messages kept.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "CidadeTeste.h"
#include "desktop/app/InicioAudesp.h"
#include "desktop/common/TelaQt.h"
#include "desktop/procurement/TFrmLicitacao.h"
#include "support/DialogosGravados.h"

class LicitacaoNaCidadeTeste : public testing::Test {
protected:
    audesp::teste::InstalaDialogosGravados dialogos;
    CidadeTeste cidade;
    InicioAudesp inicio{cidade.linha()};
    std::vector<std::string> mensagens;

    std::filesystem::path xml() const { return cidade.pasta() / "xml"; }

    // Called by SetUp once the test's rows are in: the folder, AUDESP.INI and the program's start.
    void inicia()
    {
        std::filesystem::create_directories(xml());
        cidade.escreveAudespIni(std::string("[") + CidadeTeste::Cnpj + "]\r\nDIR2022=" + xml().string() +
                                "/\r\nSIAFI_CODIGO=" + std::string(29, '0') + "6291\r\n");
        ASSERT_NE(inicio.inicia(), nullptr);
    }
    std::unique_ptr<TFrmLicitacao> janela()
    {
        auto j = std::make_unique<TFrmLicitacao>(*inicio.dm());
        j->hoje = [] { return audesp::Date(2022, 6, 20); };
        j->tela().mostraMensagem = [this](const std::string& texto, const std::string&, audesp::TipoDialogo) {
            mensagens.push_back(texto);
        };
        j->show();
        return j;
    }
    std::int64_t conta(const std::string& sql) { return std::get<std::int64_t>(cidade.banco.connection().scalar(sql)); }
};
