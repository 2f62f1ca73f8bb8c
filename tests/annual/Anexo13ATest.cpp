/*
 * Checks the rows and totals that Anexo13A works out from the chart accounts and the diary. A test
 * first writes accounts with conta() and lines with lanca(), then builds the annex with anexo(),
 * and reads a row by its N3 code through linha() or a total from the annex itself. The expected
 * figures are sums and differences of the lines the test has just written, so a change to one
 * amount moves the results that rest on it.
 */
#include <gtest/gtest.h>

#include "AnualTeste.h"
#include "annual/Anexo13A.h"

namespace audesp::teste {
namespace {

class Anexo13ATest : public AnualTeste {
protected:
    // Null means that the annex has no row for that N3. The pointer leads into the annex's own
    // rows, so the annex must outlive its use.
    const LinhaAnexo13A* linha(const Anexo13A& anexo, const std::string& n3)
    {
        for (const LinhaAnexo13A& l : anexo.linhas())
            if (l.N3 == n3) return &l;
        return nullptr;
    }
    Anexo13A anexo(int ano = Exercicio, bool porCodigo = false, EntidadeAnexo e = {1, 6291})
    {
        return Anexo13A(conexao(), ano, porCodigo, e);
    }
};

// The accounts 114 by exercise: up to 2014 all but the groups 1141109 to 1141114, up to 2018 those
// whose chart indicator is not F, from 2019 none.
TEST_F(Anexo13ATest, Contas114PorExercicio)
{
    conta("114110900", "P");
    conta("114120000", "F");
    conta("114130000", "P");
    // Traced: 2014 leaves out 114110900 and gives 10 + 1 = 11; 2016 leaves out the F account and
    // gives 100 + 1 = 101; 2020 has no row at all, which is not the same as a row of zero.
    const struct {
        int ano;
        std::optional<const char*> debito;
    } casos[] = {{2014, "11"}, {2016, "101"}, {2020, std::nullopt}};
    for (const auto& caso : casos) {
        const Date dia(caso.ano, 5, 5);
        lanca({.balco = "114110900", .debito = "100", .credito = "0", .data = dia, .ie = 5});
        lanca({.balco = "114120000", .debito = "10", .credito = "0", .data = dia, .ie = 5});
        lanca({.balco = "114130000", .debito = "1", .credito = "0", .data = dia, .ie = 5});
        const Anexo13A a = anexo(caso.ano);
        const LinhaAnexo13A* l = linha(a, "114000000");
        // Once this holds, a row that was found has an expected debit too, so reading the optional
        // below is valid.
        ASSERT_EQ(l != nullptr, caso.debito.has_value()) << caso.ano;
        if (l) {
            EXPECT_EQ(l->DEBIT, Decimal::parse(*caso.debito)) << caso.ano;
        }
        // The next exercise writes the same three accounts again; emptying the diary keeps each
        // case's sum to its own lines.
        conexao().execute("DELETE FROM CONDIA_TCE");
    }
}

// The credit loses the 80 of 531700000 (500 - 80 = 420) and the debit loses the 30 of 896210200 (0
// - 30 = -30). RECEITA is then 420 - (-30) = 450. The 7 of group 2 and the 1000 of 531710000 leave
// the row untouched.
TEST_F(Anexo13ATest, Conta211DescontaOsRestosDoGrupoPorChaveExata)
{
    for (const char* c : {"211110100", "531700000", "531710000", "896210200"}) conta(c, "");
    lanca({.balco = "211110100", .debito = "0", .credito = "500", .ie = 5});
    lanca({.balco = "531700000", .debito = "0", .credito = "80", .ie = 5, .cdcatec = "331900"});
    lanca({.balco = "531710000", .debito = "0", .credito = "1000", .ie = 5, .cdcatec = "331900"});
    lanca({.balco = "896210200", .debito = "0", .credito = "30", .ie = 5, .cdcatec = "331900"});
    lanca({.balco = "531700000", .debito = "0", .credito = "7", .ie = 5, .cdcatec = "332900"});  // group 2
    const Anexo13A a = anexo();
    const LinhaAnexo13A* l = linha(a, "211000000");
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->CALCULADO, 'S');
    EXPECT_EQ(l->CREDI, Decimal(420));
    EXPECT_EQ(l->DEBIT, Decimal(-30));
    EXPECT_EQ(l->RECEITA, Decimal(450));
    EXPECT_EQ(l->DESPESA, Decimal(0));
    EXPECT_EQ(a.saldoFinal("1", "531710000"), Decimal(1000));  // found, but no key the adjustment looks up
}

// Equal debit and credit cancel out, so both result columns are 0, yet the row is still there and
// marked as calculated.
TEST_F(Anexo13ATest, Conta211SemRestosRecalculaDosSeusValores)
{
    conta("211110100", "");
    lanca({.balco = "211110100", .debito = "40", .credito = "40", .ie = 5});
    const Anexo13A a = anexo();
    const LinhaAnexo13A* l = linha(a, "211000000");
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->CALCULADO, 'S');
    EXPECT_EQ(l->RECEITA, Decimal(0));
    EXPECT_EQ(l->DESPESA, Decimal(0));
}

// C38 takes the 40 of 351120100, D39 the 50 of 621200000 and D40 the 20 of 621300000. Class 3
// gives 100 + 40 - 40 = 100 and class 4 gives 200 - 50 - 20 = 130.
TEST_F(Anexo13ATest, Classes3E4DescontamOsTotaisDeReferencia)
{
    for (const char* c : {"311110100", "351120100", "411110100", "621200000", "621300000", "112110100"}) conta(c, "");
    lanca({.balco = "311110100", .debito = "100", .credito = "0", .ie = 5});
    lanca({.balco = "351120100", .debito = "40", .credito = "0", .ie = 5});
    lanca({.balco = "411110100", .debito = "0", .credito = "200", .ie = 5});
    lanca({.balco = "621200000", .debito = "0", .credito = "50", .ie = 5});
    lanca({.balco = "621300000", .debito = "0", .credito = "20", .ie = 5});
    lanca({.balco = "112110100", .debito = "9", .credito = "0", .ie = 5});
    lanca({.balco = "112110100", .debito = "500", .credito = "0", .ie = 1});  // routine kind 1: not in the annex
    const Anexo13A a = anexo();
    EXPECT_EQ(a.referencia("C38"), Decimal(40));
    EXPECT_EQ(a.referencia("D39"), Decimal(50));
    EXPECT_EQ(a.referencia("D40"), Decimal(20));
    const LinhaAnexo13A* despesa = linha(a, "300000000");
    ASSERT_NE(despesa, nullptr);
    EXPECT_EQ(despesa->DEBIT, Decimal(100));
    EXPECT_EQ(despesa->DESPESA, Decimal(100));
    const LinhaAnexo13A* receita = linha(a, "400000000");
    ASSERT_NE(receita, nullptr);
    EXPECT_EQ(receita->CREDI, Decimal(130));
    const LinhaAnexo13A* caixa = linha(a, "112000000");
    ASSERT_NE(caixa, nullptr);
    EXPECT_EQ(caixa->CALCULADO, 'N');
    EXPECT_EQ(caixa->DEBIT, Decimal(9));
    EXPECT_EQ(a.receitas(), Decimal(130));
    // The 100 of class 3 plus the 9 of account 112; the 500 of kind 1 would show up here if it
    // were taken in.
    EXPECT_EQ(a.despesas(), Decimal(109));
}

TEST_F(Anexo13ATest, SemLinhasC38AClasse3FicaComoEsta)
{
    conta("311110100", "");
    lanca({.balco = "311110100", .debito = "100", .credito = "0", .ie = 5});
    const Anexo13A a = anexo();
    // A reference without lines is absent, not zero.
    EXPECT_EQ(a.referencia("C38"), std::nullopt);
    EXPECT_EQ(linha(a, "300000000")->DEBIT, Decimal(100));
}

TEST_F(Anexo13ATest, ModoDeGrupoTomaAsEntidadesDoCodigo)
{
    // Entity 2 starts with code 6292; sharing 6291 is what puts both entities in one group.
    conexao().execute("UPDATE TABEMPRESA SET CODAUDESP = 6291 WHERE EMPRESA = 2");
    conta("112110100", "");
    lanca({.balco = "112110100", .debito = "9", .credito = "0", .ie = 5, .ug = 1});
    lanca({.balco = "112110100", .debito = "1", .credito = "0", .ie = 5, .ug = 2});
    // Group mode adds both entities, 9 + 1 = 10. The temporary annex lives until the end of the
    // whole check, so the row can be read straight from it.
    EXPECT_EQ(linha(anexo(Exercicio, true, {1, 6291}), "112000000")->DEBIT, Decimal(10));
    // Outside group mode the entity number decides, even though the code is shared: only the 1 of
    // entity 2.
    EXPECT_EQ(linha(anexo(Exercicio, false, {2, 6291}), "112000000")->DEBIT, Decimal(1));
}

}  // namespace
}  // namespace audesp::teste
