/*
 * Checks the step that gives funds from the 2018 exercise their new framing code: which funds are
 * listed, which codes a row accepts, and that confirming writes all of them or none. Codes are
 * typed into CdsTp through DefineCodigo and reach the fund table through Confirma. The list is
 * loaded once in SetUp, after the funds are stored.
 */
#include <gtest/gtest.h>

#include "FundosTeste.h"
#include "data/Valores.h"
#include "pension/Reenquadramento2018.h"

namespace audesp::teste {
namespace {

class Reenquadramento : public FundosTeste {
protected:
    void SetUp() override
    {
        FundosTeste::SetUp();
        exercicio = 2018;
        // Funds 1 and 2 lack a new code, while fund 3 already has 110 and must stay off the list.
        // Court codes run opposite to the keys (fund 2 has 1, fund 1 has 2), so ordering by one
        // cannot pass for ordering by the other.
        grava({.codfi = 1, .nome = "FUNDO UM", .rendafixa = std::nullopt, .codTce = 2, .rendafixaAnt = 4});
        grava({.codfi = 2,
               .nome = "FUNDO DOIS",
               .rendafixa = std::nullopt,
               .codTce = 1,
               .cnpj = "22.333.444/0001-55",
               .rendafixaAnt = 99});
        grava({.codfi = 3,
               .nome = "FUNDO JÁ REENQUADRADO",
               .rendafixa = 110,
               .codTce = 3,
               .cnpj = "33.444.555/0001-66",
               .rendafixaAnt = 4});
        tp_ = std::make_unique<Reenquadramento2018>(dm());
        tp_->Abre();
    }
    void TearDown() override
    {
        // Built on dm(), so it is released before the base teardown.
        tp_.reset();
        FundosTeste::TearDown();
    }
    Reenquadramento2018& tp() { return *tp_; }

private:
    std::unique_ptr<Reenquadramento2018> tp_;
};

TEST_F(Reenquadramento, ListaOsFundosSemNovoCodigoComOTextoDoAntigo)
{
    ASSERT_EQ(tp().CdsTp.recordCount(), 2);
    tp().CdsTp.first();
    EXPECT_EQ(tp().CdsTp.field("NOMEFUNDO").asText(), "FUNDO DOIS") << "ordered by the court code";
    EXPECT_EQ(tp().CdsTp.field("RENDAFIXA_ANT").asText(), "") << "an old code outside the table";
    tp().CdsTp.next();
    EXPECT_EQ(tp().CdsTp.field("RENDAFIXA_ANT").asText(),
              "Renda Fixa: Fundos de Investimento Renda Fixa/Referenciados-Cond. Aberto (IMA/IDKA) -Art 7º, III \"a\"");
}

TEST_F(Reenquadramento, SoAceitaCodigosDe101A125)
{
    // The nearest values outside the range. A refused post leaves the row in Edit, so it is
    // cancelled before the next code.
    for (int codigo : {100, 126}) {
        tp().DefineCodigo(codigo);
        tp().CdsTp.post();
        EXPECT_EQ(tp().CdsTp.state(), db::DatasetState::Edit) << codigo << " is refused at the row";
        tp().CdsTp.cancel();
    }
    EXPECT_EQ(mensagens(), (std::vector<std::string>{"Enquadramento inválido para o Audesp!!!",
                                                     "Enquadramento inválido para o Audesp!!!"}));
    for (int codigo : {101, 125}) {
        tp().DefineCodigo(codigo);
        tp().CdsTp.post();
        EXPECT_EQ(tp().CdsTp.state(), db::DatasetState::Browse) << codigo;
    }
    // The list is fixed: neither append nor remove may change its two rows.
    tp().CdsTp.append();
    EXPECT_EQ(tp().CdsTp.recordCount(), 2) << "no new row";
    tp().CdsTp.remove();
    EXPECT_EQ(tp().CdsTp.recordCount(), 2) << "no deletion";
}

TEST_F(Reenquadramento, GravaTudoOuNada)
{
    // The first row is fund 2, by court code, so 105 goes to it while fund 1 remains empty and
    // blocks the confirmation.
    tp().CdsTp.first();
    tp().DefineCodigo(105);
    EXPECT_FALSE(tp().Confirma());
    EXPECT_EQ(mensagens().back(), "Existem registros sem a informação do novo Enquadramento!!!");
    // Still two nulls: the code already typed for fund 2 must not be written alone.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM TABFUNDOINVEST WHERE RENDAFIXA IS NULL"), 2) << "nothing saved";

    // Only fund 1 is filled now; the 105 typed earlier has to survive the refused confirmation.
    tp().CdsTp.last();
    tp().DefineCodigo(120);
    ASSERT_TRUE(tp().Confirma()) << ::testing::PrintToString(mensagens());
    EXPECT_EQ(mensagens().back(), "Alteração efetuada com sucesso!!!");
    EXPECT_EQ(data::textoDe(conexao().scalar("SELECT RENDAFIXA FROM TABFUNDOINVEST WHERE CODFI = 2")), "105");
    EXPECT_EQ(data::textoDe(conexao().scalar("SELECT RENDAFIXA FROM TABFUNDOINVEST WHERE CODFI = 1")), "120");
    EXPECT_EQ(data::textoDe(conexao().scalar("SELECT RENDAFIXA_ANT FROM TABFUNDOINVEST WHERE CODFI = 1")), "4")
        << "only the new code is written";
    // One log entry for each fund changed; fund 3 is not touched.
    EXPECT_EQ(linhasDeLog("TABFUNDOINVEST", "ALTEROU"), 2);
    EXPECT_FALSE(tp().CdsTp.active());
    EXPECT_FALSE(movimento().PrecisaReenquadrar()) << "the movement window opens without offering it again";
}

}  // namespace
}  // namespace audesp::teste
