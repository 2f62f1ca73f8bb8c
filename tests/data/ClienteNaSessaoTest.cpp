// The client's values reach the session through its owner, never through the main data module: a
// session of each test's own, so nothing leaks into the program's.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "data/ClienteNaSessao.h"
#include "data/TDM.h"
#include "dbclient/Dataset.h"
#include "settings/Sessao.h"
#include "support/BancoDeTeste.h"
#include "support/TdmDeTeste.h"

namespace audesp {
namespace {

namespace fs = std::filesystem;

// Gives each test the suite's database, a plan database and a data folder, from which bancos()
// builds what a TDM needs. Tests create the TDM before the ClienteNaSessao, so the latter is
// destroyed first, while the module it refers to is still alive.
class ClienteNaSessaoTest : public teste::BancoDeTeste {
protected:
    void SetUp() override
    {
        teste::BancoDeTeste::SetUp();
        plano_ = std::make_unique<teste::BancoPlano>();
        fs::create_directories(pastaDados());
        // Sets the values the tests look for later: the exercise 2013 and the client's
        // registration number.
        conexao().execute("UPDATE CADCLI SET MEXER = '2013', CGC = '46.351.026/0001-85'");
    }
    void TearDown() override
    {
        plano_.reset();
        teste::BancoDeTeste::TearDown();
    }

    fs::path pastaDados() const { return pasta() / "dados"; }
    // Reads plano_, so it can be called only between SetUp and TearDown.
    BancosTDM bancos() const { return teste::BancosDeTeste(parametros(), plano_->parametros(), pastaDados()); }

    Sessao sessao_;  // this test's own
    std::unique_ptr<teste::BancoPlano> plano_;
};

TEST_F(ClienteNaSessaoTest, ModuloDeDadosAbreSemEscreverNaSessao)
{
    // Both values differ from what the client record would give (exercise 2013 and its own
    // number), so a write by the module's constructor would show in the checks below.
    sessao_.AnoLayout = "2020";
    sessao_.CNPJCliente = "00.000.000/0000-00";
    const std::string schemaAntes = sessao_.NomeSchema.CADASTROSCONTABEIS;
    TDM dm(bancos(), sessao_);
    EXPECT_EQ(dm.CADCLI().Exercicio(), "2013");
    EXPECT_EQ(sessao_.AnoLayout, "2020");
    EXPECT_EQ(sessao_.CNPJCliente, "00.000.000/0000-00");
    EXPECT_EQ(sessao_.NomeSchema.CADASTROSCONTABEIS, schemaAntes);
    EXPECT_FALSE(static_cast<bool>(sessao_.RegistraArquivoRecente));
}

TEST_F(ClienteNaSessaoTest, ExercicioDasConfiguracoesOuDoClienteDefineLayoutESchemas)
{
    struct Caso {
        int anoDasConfiguracoes;  // KOVA.INI's year; 0: none
        const char* mexer;        // CADCLI.MEXER
        const char* layout;
    };
    // With no year in the settings, an exercise of 2013 gives layout 2014 and one of 2023 gives
    // 2023. With 2022 in the settings, the client's 2013 is not used.
    const Caso casos[] = {
        {0, "2013", "2014"},     // the client's exercise, on the 2014 layout
        {0, "2023", "2023"},     // the client's exercise
        {2022, "2013", "2022"},  // the settings' year wins over the client record
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string(caso.mexer) + " / " + std::to_string(caso.anoDasConfiguracoes));
        conexao().execute(std::string("UPDATE CADCLI SET MEXER = '") + caso.mexer + "'");
        // A new session for each case keeps the layout and schema names of the previous one from
        // passing for the result of this one. It is declared before the module and the client, so
        // it outlives both.
        Sessao sessao;
        sessao.AnoExercicio = caso.anoDasConfiguracoes;
        TDM dm(bancos(), sessao);
        ClienteNaSessao cliente(sessao, dm);
        EXPECT_EQ(sessao.AnoLayout, caso.layout);
        // The layout, not the exercise, goes into the schema name: the first case expects
        // AUDESP_CADASTROSCONTABEIS_2014_A although the client says 2013.
        EXPECT_EQ(sessao.NomeSchema.CADASTROSCONTABEIS, std::string("AUDESP_CADASTROSCONTABEIS_") + caso.layout + "_A");
        EXPECT_EQ(sessao.CNPJCliente, "46.351.026/0001-85");
    }
}

TEST_F(ClienteNaSessaoTest, RegistroDeRecentesSaiDaSessaoAntesDoModulo)
{
    TDM dm(bancos(), sessao_);
    const fs::path recentes = pastaDados() / "ARQAUDESPRECENTE.XML";
    {
        // The inner block ends the client's life while dm still exists; the check after the block
        // shows that the destructor takes the recorder out of the session.
        ClienteNaSessao cliente(sessao_, dm);
        ASSERT_TRUE(static_cast<bool>(sessao_.RegistraArquivoRecente));
        sessao_.RegistraArquivoRecente("/saida/A.xml");
        EXPECT_TRUE(fs::exists(recentes)) << "the session records through the module";
    }
    EXPECT_FALSE(static_cast<bool>(sessao_.RegistraArquivoRecente)) << "nothing records through a module that is going";
}

// The module's documents name the session's maker and are listed through the module's recorder; the
// recorder leaves the module with the client's values, the maker stays.
TEST_F(ClienteNaSessaoTest, DocumentosDoModuloLevamOFabricanteDaSessaoERegistramPeloModulo)
{
    TDM dm(bancos(), sessao_);
    EXPECT_EQ(dm.Autoria.fabricante.nome, FabricantePadrao().nome) << "the defaults until the start-up fills it";
    EXPECT_FALSE(static_cast<bool>(dm.Autoria.registraRecente));
    // Set before the ClienteNaSessao is built, because the checks expect the maker in dm.Autoria
    // as soon as the constructor returns.
    sessao_.FabricanteAtual = Fabricante{"VANTOREL Filial", "www.filial.com.br", "", "Família Filial"};
    const fs::path recentes = pastaDados() / "ARQAUDESPRECENTE.XML";
    {
        ClienteNaSessao cliente(sessao_, dm);
        EXPECT_EQ(dm.Autoria.fabricante.nome, "VANTOREL Filial");
        EXPECT_EQ(dm.Autoria.fabricante.familia, "Família Filial");
        dm.Autoria.registra("/saida/A.xml");
        ASSERT_TRUE(fs::exists(recentes));
        // Loading the list into a dataset proves that the file is a readable package with exactly
        // one entry, not merely that something was written.
        db::Dataset lista;
        lista.loadFromFile(recentes);
        ASSERT_EQ(lista.recordCount(), 1);
        EXPECT_EQ(lista.field("ARQUIVO").asText(), "/saida/A.xml");
    }
    EXPECT_FALSE(static_cast<bool>(dm.Autoria.registraRecente)) << "nothing records through a module that is going";
    EXPECT_EQ(dm.Autoria.fabricante.nome, "VANTOREL Filial");
}

TEST_F(ClienteNaSessaoTest, RecenteDanificadoNaoFalhaQuemGravouODocumento)
{
    TDM dm(bancos(), sessao_);
    ClienteNaSessao cliente(sessao_, dm);
    const fs::path recentes = pastaDados() / "ARQAUDESPRECENTE.XML";
    // The stream is a temporary, destroyed at the end of this statement, so the damaged text is on
    // disk and the file closed before the recorder opens it.
    std::ofstream(recentes, std::ios::binary) << "isto não é um pacote";
    EXPECT_NO_THROW(sessao_.RegistraArquivoRecente("/saida/A.xml")) << "the document itself is already saved";
    std::ifstream entrada(recentes, std::ios::binary);
    // The recorder must neither throw nor replace a list it can't read: the bytes have to be the
    // same as before the call.
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(entrada)), std::istreambuf_iterator<char>()),
              "isto não é um pacote");
}

}  // namespace
}  // namespace audesp
