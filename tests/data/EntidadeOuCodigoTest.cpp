/*
 * Has Firebird run the SQL conditions built by NaEntidadeOuNoCodigo and NasEntidadesDoCodigo on
 * three rows of TABEMPRESA, and compares the entities found rather than the text of the
 * conditions.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/EntidadeOuCodigo.h"
#include "data/Valores.h"
#include "support/BancoDeTeste.h"

namespace audesp::teste {
namespace {

// The town hall and its fund share the court code 6291; the chamber has its own.
class EntidadeOuCodigoTest : public BancoDeTeste {
protected:
    void SetUp() override
    {
        BancoDeTeste::SetUp();
        for (const char* linha : {"1, 'PREFEITURA', 6291", "2, 'CÂMARA', 6292", "3, 'FUNDO', 6291"})
            conexao().execute(std::string("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP) VALUES (") + linha + ")");
    }
    // The query names the table T, so a condition must refer to its column as T.EMPRESA. The
    // ordering makes the lists comparable.
    std::vector<std::string> entidades(const std::string& condicao, const db::Params& p)
    {
        std::vector<std::string> r;
        for (const auto& l :
             conexao().query("SELECT T.EMPRESA FROM TABEMPRESA T WHERE " + condicao + " ORDER BY T.EMPRESA", p).rows)
            r.push_back(data::textoDe(l[0]));
        return r;
    }
};

TEST_F(EntidadeOuCodigoTest, AEntidadeOuTodasAsEntidadesDoSeuCodigo)
{
    // Both calls bind the same entity 3 and code 6291; only the flag differs. False keeps to
    // entity 3, and true takes in entity 1, which has the same code.
    EXPECT_EQ(entidades(NaEntidadeOuNoCodigo(false, "T.EMPRESA", ":ENTIDADE", ":CODIGO"),
                        db::Params{{"ENTIDADE", std::int64_t{3}}, {"CODIGO", std::int64_t{6291}}}),
              std::vector<std::string>{"3"});
    EXPECT_EQ(entidades(NaEntidadeOuNoCodigo(true, "T.EMPRESA", ":ENTIDADE", ":CODIGO"),
                        db::Params{{"ENTIDADE", std::int64_t{3}}, {"CODIGO", std::int64_t{6291}}}),
              (std::vector<std::string>{"1", "3"}));
    // Entity 2 leads to code 6292 through the subquery, and no other row has it. The inner table
    // uses the alias R so that it doesn't clash with the outer T.
    EXPECT_EQ(
        entidades(NasEntidadesDoCodigo("T.EMPRESA", "(SELECT R.CODAUDESP FROM TABEMPRESA R WHERE R.EMPRESA = :E)"),
                  db::Params{{"E", std::int64_t{2}}}),
        std::vector<std::string>{"2"})
        << "the code may be a subquery";
}

}  // namespace
}  // namespace audesp::teste
