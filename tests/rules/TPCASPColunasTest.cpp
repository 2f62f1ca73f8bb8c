/*
 * Runs the column-list builders of TPCASP for several states and years and compares the results
 * with expected sizes, texts or Nada. cria() stores the state's switches and then builds a rules
 * object over both databases, so a case is set by a state, a year and three flag letters. A second
 * fixture reuses it to check the number of revenue levels.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "rules/ColunasTestSupport.h"
#include "rules/TPCASP.h"
#include "rules/TPCASPDataKOVA.h"
#include "support/BancoDeTeste.h"

namespace audesp::teste {
namespace {

// The column sets through the rules object: its plan state, exercise, funding-source expression and
// revenue-code levels reach them.
class TPCASPColunas : public BancoDeTeste {
protected:
    std::unique_ptr<TPCASP> cria(const std::string& est, const std::string& ano, const std::string& flags = "NNN")
    {
        // A test may build several objects for one state, as SP in 2019 and 2021 below; matching
        // on UF rewrites the row where a plain insert would add a second one. The flags are read
        // by position, revenue, expense, chart, so "NNS" switches on just the chart.
        plano_.conexao().execute(
            "UPDATE OR INSERT INTO ESTADOS_PCASP (UF, EXERC_INICIAL, UTILIZA_RECEITA_PADRAO, "
            "UTILIZA_DESPESA_PADRAO, UTILIZA_PLANO_PADRAO) VALUES (:UF, '2014', :R, :D, :P) MATCHING (UF)",
            db::Params{{"UF", est}, {"R", flags.substr(0, 1)}, {"D", flags.substr(1, 1)}, {"P", flags.substr(2, 1)}});
        return std::make_unique<TPCASP>(est, ano, std::make_shared<TPCASPDataKOVA>(&conexao(), &plano_.conexao()), -1);
    }
    BancoPlano plano_;
};

TEST_F(TPCASPColunas, PlanoDeGOUsaOsConjuntosDeSP)
{
    const auto go = cria("GO", "2018");
    // GO has its three switches at N and is still expected to get eleven columns here and Nada for
    // type G.
    EXPECT_EQ(go->MontaCamposContaCorrente(2, "A").lista().size(), 11u);
    EXPECT_EQ(go->MontaCamposContaCorrente(2, "G"), Nada);
}

TEST_F(TPCASPColunas, EstadoQueUsaOPlanoPadraoTemOsConjuntosDeSP)
{
    const auto ba = cria("BA", "2017", "NNS");
    // The third flag moves BA's chart to SP; unless that holds, the size below says nothing about
    // SP's sets.
    ASSERT_EQ(ba->GetUFPlano(), "SP");
    EXPECT_EQ(ba->MontaCamposContaCorrente(2, "A").lista().size(), 7u);
}

TEST_F(TPCASPColunas, MGLevaAExpressaoDaFonteDoObjeto)
{
    const auto mg = cria("MG", "2023");
    // An empty expression would let the comparison below pass on the fixed columns alone, without
    // showing that the object's expression is appended last.
    ASSERT_FALSE(mg->FiltroFonte().empty());
    EXPECT_EQ(mg->MontaCamposContaCorrente(18, "TCEG").texto(),
              "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.FONINDUSO, CONDIA_TCE.FONGRUPO, CONDIA_TCE.FONCODIGO, "
              "CONDIA_TCE.VINGRUPO, COALESCE(CONDIA_TCE.FONRO,0), " +
                  mg->FiltroFonte());
}

TEST_F(TPCASPColunas, JuncaoDaReceitaPelosNiveisDoObjeto)
{
    // SP from 2019: 9 levels, the intermediate row F.
    EXPECT_NE(cria("SP", "2019")->MontaCamposMSC(6, "L").texto().find("LEFT JOIN RECTAB F"), std::string::npos);
    // CE in 2017: 7 levels, no revenue join.
    EXPECT_EQ(cria("CE", "2017")->MontaCamposMSC(6, "L").texto().find("CODRENUMERO"), std::string::npos);
    EXPECT_EQ(cria("SP", "2021")->MontaCamposMSCFonro(6, "A"), Nada);
}

struct CasoNiveis {
    const char* nome;
    const char* estado;
    const char* ufReceita;
    const char* ano;
    int niveis;
    const char* flags = "NNN";  // the state's standard revenue, expense and chart switches
};

// The level count the matrix's revenue join is built from, as the rules object answers it.
class NiveisReceita : public TPCASPColunas, public testing::WithParamInterface<CasoNiveis> {};

TEST_P(NiveisReceita, PrimeiraLinhaQueServe)
{
    const CasoNiveis& c = GetParam();
    const auto regras = cria(c.estado, c.ano, c.flags);
    // The count follows the state whose revenue table is used, so that state is confirmed first.
    // It differs from the client's state in the GO cases.
    ASSERT_EQ(regras->GetUFReceita(), c.ufReceita);
    EXPECT_EQ(regras->GetNiveisReceita(), c.niveis);
}

// Neighbouring years show where a count changes: MS goes from 8 in 2020 to 10 in 2021 and CE from
// 7 in 2017 to 9 in 2018, while TO keeps 11 across 2018 and 2019.
INSTANTIATE_TEST_SUITE_P(
    Casos, NiveisReceita,
    testing::Values(CasoNiveis{"TOEm2018EstruturaAntiga", "TO", "TO", "2018", 11},
                    CasoNiveis{"TOEm2019", "TO", "TO", "2019", 11}, CasoNiveis{"MSEm2020", "MS", "MS", "2020", 8},
                    CasoNiveis{"MSEm2021", "MS", "MS", "2021", 10},
                    CasoNiveis{"GOComReceitaDeSPEm2018", "GO", "SP", "2018", 8, "SNN"},
                    CasoNiveis{"GOComReceitaDeSPEm2019", "GO", "SP", "2019", 9, "SNN"},
                    CasoNiveis{"CEEm2017", "CE", "CE", "2017", 7}, CasoNiveis{"CEEm2018", "CE", "CE", "2018", 9},
                    CasoNiveis{"BAEm2018", "BA", "BA", "2018", 10}, CasoNiveis{"RSAntes", "RS", "RS", "2016", 10},
                    CasoNiveis{"PRAntes", "PR", "PR", "2016", 9}, CasoNiveis{"PAAntes", "PA", "PA", "2016", 8},
                    CasoNiveis{"SPAntes", "SP", "SP", "2016", 7}),
    [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
}  // namespace audesp::teste
