/*
 * Runs the store of saved report layouts against a test database, checking both what Lista returns
 * and the rows left in RB_RELATORIOS. Layouts belong to a pair of form and report, whose names
 * match regardless of case, and saving a new default takes the mark from the previous one of the
 * same pair. Grava inserts a row, or replaces one when given its key.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "data/Valores.h"
#include "report/LayoutsArmazenados.h"
#include "support/BancoDeTeste.h"

namespace audesp::teste {
namespace {

using relatorio::LayoutsArmazenados;

class LayoutsArmazenadosTest : public BancoDeTeste {
protected:
    // Flattens the table into one string in key order, such as "PPLISTA/Atual=S;", so a single
    // comparison shows which rows exist and which hold the default.
    std::string padroes()
    {
        std::string s;
        for (const auto& linha : conexao()
                                     .query("SELECT RELATORIO, DESCRICAO, PADRAO FROM RB_RELATORIOS "
                                            "ORDER BY PK_RB_RELATORIOS")
                                     .rows)
            s += data::textoDe(linha[0]) + "/" + data::textoDe(linha[1]) + "=" + data::textoDe(linha[2]) + ";";
        return s;
    }
};

TEST_F(LayoutsArmazenadosTest, NovoPadraoTiraOPadraoAnteriorSoDoMesmoRelatorio)
{
    LayoutsArmazenados armazem(conexao());
    armazem.Grava("FrmBalancete", "RELATORIO", "Retrato", true, "A", "Maria");
    armazem.Grava("FrmBalancete", "RELPEANX7", "Anexo", true, "B", "Maria");
    // Differs from the first save only in the case of the names, so it must count as the same
    // report and take the default from "Retrato", leaving RELPEANX7 alone.
    armazem.Grava("frmbalancete", "relatorio", "Paisagem", true, "C", "João");
    EXPECT_EQ(padroes(), "RELATORIO/Retrato=N;RELPEANX7/Anexo=S;RELATORIO/Paisagem=S;");

    const auto lista = armazem.Lista("FRMBALANCETE", "Relatorio");
    ASSERT_EQ(lista.size(), 2u);
    EXPECT_EQ(lista[0].descricao, "Retrato");
    EXPECT_FALSE(lista[0].padrao);
    EXPECT_EQ(lista[1].layout, "C");
    EXPECT_EQ(lista[1].usuario, "João");
    const auto form = conexao().query("SELECT FORM, NOMELAYOUT FROM RB_RELATORIOS WHERE DESCRICAO = 'Paisagem'").rows;
    EXPECT_EQ(data::textoDe(form[0][0]), "FRMBALANCETE");
    EXPECT_EQ(data::textoDe(form[0][1]), "FRMBALANCETE");
}

TEST_F(LayoutsArmazenadosTest, GravarPelaChaveSubstituiEExcluirRemove)
{
    LayoutsArmazenados armazem(conexao());
    const auto chave = armazem.Grava("FrmX", "ppLista", "  Primeiro  ", false, "A", "Maria");
    // Passing the key replaces that row and returns the same key.
    EXPECT_EQ(armazem.Grava("FrmX", "ppLista", "Segundo", true, "B", "Maria", chave), chave);
    auto lista = armazem.Lista("FrmX", "ppLista");
    ASSERT_EQ(lista.size(), 1u);
    EXPECT_EQ(lista[0].descricao, "Segundo");
    EXPECT_TRUE(lista[0].padrao);
    EXPECT_EQ(lista[0].layout, "B");
    armazem.Exclui(chave);
    EXPECT_TRUE(armazem.Lista("FrmX", "ppLista").empty());
}

TEST_F(LayoutsArmazenadosTest, LayoutQueNaoExisteMaisNaoEhGravadoENemTiraOPadraoDosOutros)
{
    LayoutsArmazenados armazem(conexao());
    armazem.Grava("FrmX", "ppLista", "Atual", true, "A", "Maria");
    // No row has key 9999. The save asks to be the default, so the check below shows that failing
    // leaves the mark on "Atual".
    EXPECT_THROW(armazem.Grava("FrmX", "ppLista", "Sumiu", true, "B", "Maria", 9999), std::runtime_error);
    EXPECT_EQ(padroes(), "PPLISTA/Atual=S;");
    EXPECT_THROW(armazem.Grava("FrmX", "ppLista", "   ", true, "B", "Maria"), std::invalid_argument);
    EXPECT_EQ(padroes(), "PPLISTA/Atual=S;");
}

TEST_F(LayoutsArmazenadosTest, NomesComApostrofoSaoParametros)
{
    LayoutsArmazenados armazem(conexao());
    armazem.Grava("Frm'X", "pp'Y", "d'e", true, "L'", "O'Neil");
    const auto lista = armazem.Lista("frm'x", "PP'Y");
    ASSERT_EQ(lista.size(), 1u);
    EXPECT_EQ(lista[0].descricao, "d'e");
    // The whole string is compared as a form name, quotes included, so it matches no row.
    EXPECT_TRUE(armazem.Lista("x' OR '1'='1", "pp'Y").empty());
}

TEST(LayoutsDoProgramaTest, SemModuloDeDadosNaoHaArmazem)
{
    // A plain TEST without the database fixture: DoPrograma then returns an empty optional instead
    // of throwing.
    EXPECT_FALSE(LayoutsArmazenados::DoPrograma().has_value());
}

}  // namespace
}  // namespace audesp::teste
