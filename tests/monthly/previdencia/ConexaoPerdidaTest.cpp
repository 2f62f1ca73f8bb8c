// A monthly run with the pension documents whose attachment to the database is lost in the middle.

#include "monthly/previdencia/PrevidenciaTeste.h"

#include <algorithm>
#include <filesystem>
#include <functional>

#include "data/Valores.h"

namespace audesp::teste {
namespace {

const char* const ConexaoPerdida = "A conexão com o banco de dados foi perdida! Feche o sistema e entre novamente.";

class ConexaoPerdidaTest : public PrevidenciaTeste {
protected:
    // Ends the module's attachment from the test's own, as the server does when it drops a client,
    // the first time the run processes its events once `chegou` holds.
    void derrubaAConexaoQuando(std::function<bool()> chegou)
    {
        const std::int64_t id = data::inteiroDe(dm().Conexao.scalar("SELECT CURRENT_CONNECTION FROM RDB$DATABASE"));
        tela.aoProcessarEventos = [this, chegou = std::move(chegou), id, derrubada = false]() mutable {
            if (derrubada || !chegou()) return;
            derrubada = true;
            conexao().execute("DELETE FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID = :ID", db::Params{{"ID", id}});
        };
    }
    void derrubaAConexaoEm(const std::string& rotulo)
    {
        derrubaAConexaoQuando([this, rotulo] { return tela.label() == rotulo; });
    }
    static bool emIngles(const std::string& texto) { return texto.find("connection shutdown") != std::string::npos; }

    // A run ended by the lost connection as a failed run ends: told in Portuguese, the window's
    // controls given back, nothing booked, the diary lock where it was and no temporary file left.
    void confereFimSemNadaRegistrado()
    {
        for (const std::string& linha : tela.memo()) EXPECT_FALSE(emIngles(linha)) << linha;
        for (const std::string& texto : dialogos()) EXPECT_FALSE(emIngles(texto)) << texto;
        EXPECT_EQ(std::count(tela.memo().begin(), tela.memo().end(), std::string("ERRO: ") + ConexaoPerdida), 1)
            << "told once: " << ::testing::PrintToString(tela.memo());
        const auto textos = dialogos();
        EXPECT_EQ(std::count(textos.begin(), textos.end(), ConexaoPerdida), 1)
            << "one box: " << ::testing::PrintToString(textos);
        EXPECT_TRUE(tela.botaoGerarVisivel);
        EXPECT_FALSE(tela.cronometroAtivo);
        EXPECT_EQ(conta("SELECT COUNT(*) FROM DESCRITOR"), 0) << "nothing booked";
        EXPECT_EQ(texto("SELECT TRAVADIARIO FROM TABEMPRESA WHERE EMPRESA = 1"), "30/04/2022");
        for (const auto& f : std::filesystem::directory_iterator(pastaXml()))
            EXPECT_EQ(f.path().extension(), ".XML") << "no temporary file is left: " << f.path();
    }
};

// Regression: the lost connection's exception left GerarXML, and the user saw the engine's English
// "connection shutdown" (also in the memo of each pension document).
TEST_F(ConexaoPerdidaTest, ConexaoPerdidaNaPrevidenciaSaiaDoGerarXMLEmIngles)
{
    fundo(Fundo(1, 501));
    movimento(Movimento(1, 1));
    derrubaAConexaoEm("Cadastro de Fundo de Investimento");

    ASSERT_NO_THROW(executa());

    confereFimSemNadaRegistrado();
    const std::string fim = ultimoDialogo();
    EXPECT_TRUE(fim == "Nenhum arquivo foi gerado, verifique os erros encontrados na aba \"Log Erros\"!" ||
                fim == "Arquivos gerados, verifique os erros encontrados na aba \"Log Erros\"!")
        << "the outcome table's end: " << fim;
    EXPECT_FALSE(std::filesystem::exists(arquivoCadastro())) << "the document in progress leaves no file";
}

// Once a document's file is on disk, the module's next call on the lost connection (the booking of
// what was written) fails outside any document: the run still ends as a failed run, judged on what
// it did, and never lets the error out to its caller.
TEST_F(ConexaoPerdidaTest, ConexaoPerdidaDepoisDoPrimeiroArquivoTerminaComoExecucaoComErros)
{
    fundo(Fundo(1, 501));
    movimento(Movimento(1, 1));
    derrubaAConexaoQuando([this] { return std::filesystem::exists(arquivoCadastro()); });

    ASSERT_NO_THROW(executa());

    confereFimSemNadaRegistrado();
    EXPECT_EQ(ultimoDialogo(), "Arquivos gerados, verifique os erros encontrados na aba \"Log Erros\"!");
    EXPECT_TRUE(std::filesystem::exists(arquivoCadastro())) << "the file written before the loss stays, unbooked";
    EXPECT_NE(le(arquivoCadastro())->raiz(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(arquivoMovimento())) << "the document in progress leaves no file";
}

}  // namespace
}  // namespace audesp::teste
