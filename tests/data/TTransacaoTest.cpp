#include <gtest/gtest.h>

#include "data/TTransacao.h"
#include "data/Valores.h"
#include "support/BancoDeTeste.h"

namespace audesp {
namespace {

class TTransacaoTest : public teste::BancoDeTeste {
protected:
    std::string nomeDoCliente() { return data::textoDe(conexao().scalar("SELECT CLNT1 FROM CADCLI")); }
};

TEST_F(TTransacaoTest, CommitGravaERollbackDesfaz)
{
    TTransacao t;
    EXPECT_FALSE(t.Ativa());
    t.Inicia(conexao());
    EXPECT_TRUE(t.Ativa());
    conexao().execute("UPDATE CADCLI SET CLNT1 = 'A'");
    t.Commit();
    EXPECT_FALSE(t.Ativa());
    EXPECT_FALSE(conexao().inTransaction());

    t.Inicia(conexao());
    conexao().execute("UPDATE CADCLI SET CLNT1 = 'B'");
    t.Rollback();
    EXPECT_EQ(nomeDoCliente(), "A");
    EXPECT_NO_THROW(t.Rollback()) << "a released handle does nothing";
    EXPECT_NO_THROW(t.Commit());
}

TEST_F(TTransacaoTest, HandleDestruidoComTransacaoAbertaDesfaz)
{
    {
        TTransacao t;
        t.Inicia(conexao());
        conexao().execute("UPDATE CADCLI SET CLNT1 = 'PERDIDO'");
    }
    EXPECT_FALSE(conexao().inTransaction());
    EXPECT_EQ(nomeDoCliente(), "");
}

TEST_F(TTransacaoTest, TransacaoJaAtivaEAproveitadaNaoAninhada)
{
    conexao().startTransaction();
    conexao().execute("UPDATE CADCLI SET CLNT1 = 'DE FORA'");
    TTransacao t;
    t.Inicia(conexao());
    conexao().execute("UPDATE CADCLI SET ENDERE = 'DE DENTRO'");
    t.Commit();
    EXPECT_TRUE(conexao().inTransaction()) << "the end is left to whoever began the transaction";
    t.Inicia(conexao());
    EXPECT_TRUE(t.Ativa());
    conexao().execute("UPDATE CADCLI SET CLNT1 = 'DESFEITO'");
    t.Rollback();
    EXPECT_TRUE(conexao().inTransaction()) << "a joined rollback undoes only its own work";
    conexao().commit();
    EXPECT_EQ(nomeDoCliente(), "DE FORA");
    EXPECT_EQ(data::textoDe(conexao().scalar("SELECT ENDERE FROM CADCLI")), "DE DENTRO");
}

}  // namespace
}  // namespace audesp
