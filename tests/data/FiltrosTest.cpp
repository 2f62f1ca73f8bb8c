/*
 * Puts the texts made by MontaFiltroOu and MontaFiltroCheckList after a WHERE and lets Firebird
 * run them, so escaping and quoting are judged by the rows found.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/Texto.h"
#include "data/Valores.h"
#include "support/BancoDeTeste.h"

namespace audesp::teste {
namespace {

// The filter texts of the search windows, run by Firebird on the suite's entity table.
class FiltrosTest : public BancoDeTeste {
protected:
    void SetUp() override
    {
        BancoDeTeste::SetUp();
        int codigo = 1;
        // The first four names form two pairs differing only where the wildcard character stands,
        // so a filter that fails to escape it returns both rows of a pair.
        for (const char* nome : {"50% DESCONTO", "50X DESCONTO", "A_B LTDA", "AXB LTDA", "C\\D", "CÂMARA"})
            conexao().execute("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (:E, :N)",
                              db::Params{{"E", std::int64_t{codigo++}}, {"N", std::string(nome)}});
    }
    // Ordering by EMPRESA returns the names by number, whatever the filter's order. A null name
    // comes back as an empty text.
    std::vector<std::string> nomes(const std::string& filtro)
    {
        std::vector<std::string> r;
        for (const auto& linha :
             conexao().query("SELECT NOME FROM TABEMPRESA WHERE " + filtro + " ORDER BY EMPRESA").rows)
            r.push_back(data::textoDe(linha[0]));
        return r;
    }
};

// "%" and "_" typed by a user were wildcards: "50%" found "50X DESCONTO", "A_B" found "AXB LTDA".
TEST_F(FiltrosTest, PercentAndUnderscoreTypedByTheUserMatchThemselves)
{
    EXPECT_EQ(nomes(MontaFiltroOu("NOME", "50%")), (std::vector<std::string>{"50% DESCONTO"}));
    EXPECT_EQ(nomes(MontaFiltroOu("NOME", "a_b")), (std::vector<std::string>{"A_B LTDA"}));
    EXPECT_EQ(nomes(MontaFiltroOu("NOME", "c\\")), (std::vector<std::string>{"C\\D"}));
    // The semicolon separates alternatives, the space after it doesn't count, and lower-case "câm"
    // finds CÂMARA, accent included.
    EXPECT_EQ(nomes(MontaFiltroOu("NOME", "axb; câm")), (std::vector<std::string>{"AXB LTDA", "CÂMARA"}));
}

TEST_F(FiltrosTest, CheckListFilterRunsWithQuotesAndEmptyItems)
{
    conexao().execute("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (9, NULL)");
    conexao().execute("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (10, 'D''ÁVILA')");
    // The empty item stands for the row whose name is null, and the quote inside D'ÁVILA must not
    // end the SQL literal. The rows come back as entities 6, 9 and 10.
    EXPECT_EQ(nomes(MontaFiltroCheckList("NOME", {"D'ÁVILA", "", "CÂMARA"})),
              (std::vector<std::string>{"CÂMARA", "", "D'ÁVILA"}));
}

}  // namespace
}  // namespace audesp::teste
