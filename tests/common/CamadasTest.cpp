#include <gtest/gtest.h>

#include <fstream>

#include "support/Camadas.h"
#include "support/PastaTemporaria.h"

namespace audesp::teste {
namespace {

namespace fs = std::filesystem;

std::string descreve(const std::vector<Violacao>& violacoes)
{
    std::string s;
    for (const auto& v : violacoes) s += v.arquivo + ":" + std::to_string(v.linha) + " inclui " + v.include + "\n";
    return s;
}

void escreve(const fs::path& arquivo, const std::string& texto)
{
    fs::create_directories(arquivo.parent_path());
    std::ofstream(arquivo) << texto;
}

TEST(CamadasTest, ProjetoRespeitaAsRegrasDeInclusao)
{
    const auto violacoes = violacoesDeCamada(AUDESP_SOURCE_DIR, regrasDoProjeto());
    EXPECT_TRUE(violacoes.empty()) << descreve(violacoes);
}

// A small tree with one legal include per folder, and each forbidden kind once.
TEST(CamadasTest, InclusaoProibidaEhApontadaComArquivoELinha)
{
    PastaTemporaria pasta;
    const auto raiz = pasta.caminho();
    escreve(raiz / "engine/common/Texto.h", "#pragma once\n#include <string>\n");
    escreve(raiz / "engine/db/Connection.h", "#pragma once\n#include \"common/Texto.h\"\n");
    escreve(raiz / "engine/xml/No.h", "#include \"common/Texto.h\"\n");
    escreve(raiz / "engine/data/TDM.h", "#include \"db/Connection.h\"\n#include \"xml/No.h\"\n");
    escreve(raiz / "engine/monthly/TdmMensais.h", "#include \"data/TDM.h\"\n");
    EXPECT_TRUE(violacoesDeCamada(raiz, regrasDoProjeto()).empty());

    escreve(raiz / "engine/common/Texto.cpp", "#include \"common/Texto.h\"\n#include \"db/Connection.h\"\n");
    escreve(raiz / "engine/xml/No.cpp", "  #  include \"data/TDM.h\"\n");
    escreve(raiz / "engine/monthly/Janela.cpp", "#include <QWidget>\n");
    escreve(raiz / "desktop/monthly/Janela.cpp", "#include \"db/Connection.h\"\n");
    auto regras = regrasDoProjeto();
    regras.proibidosNoDesktop.insert("db/Connection.h");
    auto violacoes = violacoesDeCamada(raiz, regras);
    std::sort(violacoes.begin(), violacoes.end(), [](const auto& a, const auto& b) { return a.arquivo < b.arquivo; });
    ASSERT_EQ(violacoes.size(), 4u) << descreve(violacoes);
    EXPECT_EQ(violacoes[0].arquivo, "desktop/monthly/Janela.cpp");
    EXPECT_EQ(violacoes[1].arquivo, "engine/common/Texto.cpp");
    EXPECT_EQ(violacoes[1].linha, 2);
    EXPECT_EQ(violacoes[1].include, "db/Connection.h");
    EXPECT_EQ(violacoes[2].arquivo, "engine/monthly/Janela.cpp");
    EXPECT_EQ(violacoes[2].include, "QWidget");
    EXPECT_EQ(violacoes[3].arquivo, "engine/xml/No.cpp");
}

TEST(CamadasTest, AWindowThatIncludesTheConnectionOrTheSqlQueryIsPointedOut)
{
    PastaTemporaria pasta;
    const auto raiz = pasta.caminho();
    escreve(raiz / "engine/data/TDM.h", "#pragma once\n");
    escreve(raiz / "desktop/app/Janela.cpp", "#include \"data/TDM.h\"\n#include \"db/Dataset.h\"\n");
    EXPECT_TRUE(violacoesDeCamada(raiz, regrasDoProjeto()).empty()) << "engine modules and datasets are allowed";

    escreve(raiz / "desktop/lookups/Pesquisa.cpp", "#include \"db/Connection.h\"\n");
    escreve(raiz / "desktop/app/Tarefa.cpp", "#include \"data/TSQLQuery.h\"\n#include \"data/TTransacao.h\"\n");
    escreve(raiz / "desktop/reports/Relatorio.cpp", "#include \"db/Connection.h\"\n");
    auto violacoes = violacoesDeCamada(raiz, regrasDoProjeto());
    std::sort(violacoes.begin(), violacoes.end(),
              [](const auto& a, const auto& b) { return a.arquivo + a.include < b.arquivo + b.include; });
    ASSERT_EQ(violacoes.size(), 4u) << descreve(violacoes);
    EXPECT_EQ(violacoes[0].arquivo, "desktop/app/Tarefa.cpp");
    EXPECT_EQ(violacoes[0].include, "data/TSQLQuery.h");
    EXPECT_EQ(violacoes[1].include, "data/TTransacao.h");
    EXPECT_EQ(violacoes[2].arquivo, "desktop/lookups/Pesquisa.cpp");
    EXPECT_EQ(violacoes[3].arquivo, "desktop/reports/Relatorio.cpp");
}

// The run frame sits above the data modules and below the families: a family may use it, it uses no
// family, and nothing below it reaches up to it.
TEST(CamadasTest, RunFrameBetweenTheDataModulesAndTheFamilies)
{
    PastaTemporaria pasta;
    const auto raiz = pasta.caminho();
    escreve(raiz / "engine/data/TdmBase.h", "#pragma once\n");
    escreve(raiz / "engine/monthly/TdmMensais.h", "#pragma once\n");
    escreve(raiz / "engine/execucao/Gerador.h", "#include \"data/TdmBase.h\"\n");
    escreve(raiz / "engine/monthly/ExecucaoMensal.h", "#include \"execucao/Gerador.h\"\n");
    EXPECT_TRUE(violacoesDeCamada(raiz, regrasDoProjeto()).empty());

    escreve(raiz / "engine/execucao/Ponte.h", "#include \"monthly/TdmMensais.h\"\n");
    escreve(raiz / "engine/data/TDM.h", "#include \"execucao/Gerador.h\"\n");
    auto violacoes = violacoesDeCamada(raiz, regrasDoProjeto());
    std::sort(violacoes.begin(), violacoes.end(), [](const auto& a, const auto& b) { return a.arquivo < b.arquivo; });
    ASSERT_EQ(violacoes.size(), 2u) << descreve(violacoes);
    EXPECT_EQ(violacoes[0].arquivo, "engine/data/TDM.h");
    EXPECT_EQ(violacoes[1].arquivo, "engine/execucao/Ponte.h");
}

} // namespace
} // namespace audesp::teste
