#include <gtest/gtest.h>

#include "data/UsuarioSessao.h"
#include "settings/Sessao.h"
#include "support/BancoDeTeste.h"

namespace audesp::teste {
namespace {

class UsuarioSessaoTest : public BancoDeTeste {
protected:
    void SetUp() override
    {
        BancoDeTeste::SetUp();
        conexao().execute("INSERT INTO SENHA (LOGIN, NOME, CPF) VALUES ('ana', 'ANA SOUZA', '529.982.247-25')");
        conexao().execute("INSERT INTO SENHA (LOGIN, NOME, ATIVO) VALUES ('BETO', NULL, 'S')");
        conexao().execute("INSERT INTO SENHA (LOGIN, NOME, ATIVO) VALUES ('CAIO', 'CAIO', 'N')");
    }
    // The test's own session: the user is set on the session it is handed.
    Sessao& sessao() { return sessao_; }

private:
    Sessao sessao_;
};

TEST_F(UsuarioSessaoTest, ActiveLoginsAndTheUserOfALoginInAnyCase)
{
    EXPECT_EQ(LoginsAtivos(conexao()), (std::vector<std::string>{"BETO", "ana"}));
    ASSERT_TRUE(DefineUsuarioDaSessao(sessao(), conexao(), "ANA"));
    EXPECT_EQ(sessao().KOVA_Login, "ana");
    EXPECT_EQ(sessao().KOVA_Usuario, "ANA SOUZA");
    EXPECT_EQ(sessao().KOVA_CPF, "529.982.247-25");
    ASSERT_TRUE(DefineUsuarioDaSessao(sessao(), conexao(), "beto"));
    EXPECT_EQ(sessao().KOVA_Usuario, "BETO") << "no name: the login stands for it";
}

TEST_F(UsuarioSessaoTest, MasterIsTheSuitesUserAndAnUnknownLoginChangesNothing)
{
    ASSERT_TRUE(DefineUsuarioDaSessao(sessao(), conexao(), "master"));
    EXPECT_EQ(sessao().KOVA_Login, "MASTER");
    EXPECT_EQ(sessao().KOVA_CPF, "");
    EXPECT_FALSE(DefineUsuarioDaSessao(sessao(), conexao(), "ZECA"));
    EXPECT_EQ(sessao().KOVA_Login, "MASTER");
}

}  // namespace
}  // namespace audesp::teste
