#include <gtest/gtest.h>

#include "support/TestDatabase.h"
#include "services/TrataErro.h"
#include "db/DbError.h"

using namespace audesp;

namespace {

// The texts the Firebird server really gives, through the database layer, are recognised.
class TrataErroBanco : public testing::Test {
protected:
    // The translation of the error the statement raises.
    std::string traducaoDe(std::string_view sql)
    {
        try {
            banco.connection().execute(sql);
        } catch (const db::DbError& e) {
            const auto m = TraduzErro(e.serverText());
            EXPECT_TRUE(m.has_value()) << e.serverText();
            return m.value_or("");
        }
        ADD_FAILURE() << "no error: " << sql;
        return {};
    }

    teste::TestDatabase banco;
};

TEST_F(TrataErroBanco, KeyViolations)
{
    banco.connection().execute("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (1, 'Prefeitura')");
    EXPECT_EQ(traducaoDe("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (1, 'Outra')"),
              "Registro já cadastrado! Não é permitido gravar um registro em duplicidade.");
    EXPECT_EQ(traducaoDe("INSERT INTO TABEMPREL (GRUPO, EMPRESA) VALUES (77, 1)"),
              "O registro relacionado informado não existe no cadastro de origem!");
}

TEST_F(TrataErroBanco, RequiredColumnTooLongTextAndOverflow)
{
    EXPECT_EQ(traducaoDe("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (NULL, 'x')"),
              "O campo TABEMPRESA.EMPRESA é de preenchimento obrigatório!");
    EXPECT_EQ(traducaoDe("UPDATE CADCLI SET EST = 'SPX'"), "O texto informado é maior que o tamanho permitido para o campo!");
    EXPECT_EQ(traducaoDe("UPDATE CADCLI SET EMPRESA = 99999999999"), "O valor informado é maior que o permitido para o campo!");
}

TEST_F(TrataErroBanco, TheSuitesOwnExceptionShowsItsMessage)
{
    EXPECT_EQ(traducaoDe("INSERT INTO CADCLI (CODIGO, MEXER) VALUES (2, '2023')"),
              "A tabela CADCLI aceita apenas uma linha por banco (coluna DB).");
}

} // namespace
