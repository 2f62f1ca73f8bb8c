/*
 * Checks how TPCASP turns a state, a year and the stored rows into table states, a source filter
 * and a chart flag. Two databases take part: the client one from BancoDeTeste, with CADCLI and the
 * parameters, and the plan one in plano_, with ESTADOS_PCASP. A test writes its rows, builds the
 * object through cria and then reads the getters. The error cases expect the throw while the
 * object is being built.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/ErroConversao.h"
#include "rules/RegrasTestSupport.h"
#include "rules/TPCASP.h"
#include "rules/TPCASPDataKOVA.h"
#include "support/BancoDeTeste.h"

namespace audesp::teste {
namespace {

class TPCASPTest : public BancoDeTeste {
protected:
    std::unique_ptr<TPCASP> cria(const std::string& est, const std::string& ano, int db = -1)
    {
        // Each call makes a new data object that holds the addresses of both fixture connections,
        // so a rule must not outlive its test. The default db of -1 means no selector, which is
        // accepted while CADCLI has one client.
        return std::make_unique<TPCASP>(est, ano, std::make_shared<TPCASPDataKOVA>(&conexao(), &plano_.conexao()), db);
    }
    // The state's row of ESTADOS_PCASP; `flags` are its revenue, expense and chart flags ("SNS").
    void estado(const std::string& uf, const std::string& flags)
    {
        // The row starts at exercise 2014, so the 2013 cases of PB and PE fall before it and the
        // 2014 cases on it. flags needs three characters, one per column: "SNS" stores S, N and S.
        plano_.conexao().execute(
            "INSERT INTO ESTADOS_PCASP (UF, EXERC_INICIAL, UTILIZA_RECEITA_PADRAO, "
            "UTILIZA_DESPESA_PADRAO, UTILIZA_PLANO_PADRAO) VALUES (:UF, '2014', :R, :D, :P)",
            db::Params{{"UF", uf}, {"R", flags.substr(0, 1)}, {"D", flags.substr(1, 1)}, {"P", flags.substr(2, 1)}});
    }
    BancoPlano plano_;
};

struct CasoEstado {
    const char* nome;
    const char* uf;
    const char* ano;
    const char* flags;  // receita, despesa, plano of ESTADOS_PCASP; nullptr: no row for the state
    const char* receita;
    const char* despesa;
    const char* plano;
    bool padrao;
};

class PadroesDoEstado : public TPCASPTest, public testing::WithParamInterface<CasoEstado> {};

TEST_P(PadroesDoEstado, DecidemAsTabelasEOPlano)
{
    const auto& c = GetParam();
    if (c.flags) estado(c.uf, c.flags);
    const auto r = cria(c.uf, c.ano);
    EXPECT_EQ(r->GetUFReceita(), c.receita);
    EXPECT_EQ(r->GetUFDespesa(), c.despesa);
    EXPECT_EQ(r->GetUFPlano(), c.plano);
    EXPECT_EQ(r->GetUtilizaPlanoPadrao(), c.padrao);
}

// The MA and RJ rows carry flags opposite to the result, which shows that the year decides there:
// MA with NNN still uses SP in 2019, and with SSS uses its own tables in 2020. For BA each flag
// decides its own column, so SNS gives SP, BA and SP. Without a row, GO keeps its own tables and
// no standard plan.
INSTANTIATE_TEST_SUITE_P(Casos, PadroesDoEstado,
                         testing::Values(CasoEstado{"SPComPadrao", "SP", "2022", "SSS", "SP", "SP", "SP", true},
                                         CasoEstado{"SPSemPlanoPadrao", "SP", "2022", "NNN", "SP", "SP", "SP", false},
                                         CasoEstado{"MAAte2019", "MA", "2019", "NNN", "SP", "SP", "SP", true},
                                         CasoEstado{"MADesde2020", "MA", "2020", "SSS", "MA", "MA", "MA", false},
                                         CasoEstado{"RJAte2024", "RJ", "2024", "NNN", "SP", "SP", "SP", true},
                                         CasoEstado{"RJDesde2025", "RJ", "2025", "SSS", "RJ", "RJ", "RJ", false},
                                         CasoEstado{"PBAntesDe2014", "PB", "2013", "NNN", "SP", "SP", "SP", true},
                                         CasoEstado{"PBDesde2014", "PB", "2014", "NNN", "PB", "PB", "PB", false},
                                         CasoEstado{"PEAntesDe2014", "PE", "2013", "NSN", "PE", "SP", "SP", true},
                                         CasoEstado{"PEDesde2014", "PE", "2014", "NSN", "PE", "SP", "PE", false},
                                         CasoEstado{"MisturaPorColuna", "BA", "2022", "SNS", "SP", "BA", "SP", true},
                                         CasoEstado{"EstadoSemLinha", "GO", "2022", nullptr, "GO", "GO", "GO", false}),
                         [](const auto& info) { return std::string(info.param.nome); });

struct CasoFiltroMG {
    const char* nome;
    const char* ano;
    const char* cgc;
    const char* esperado;
};

class FiltroFonteMG : public TPCASPTest, public testing::WithParamInterface<CasoFiltroMG> {};

TEST_P(FiltroFonteMG, DependeDoAnoEDaEntidadeExcetuada)
{
    const auto& c = GetParam();
    conexao().execute("UPDATE CADCLI SET CGC = :C", db::Params{{"C", std::string(c.cgc)}});
    parametro(conexao(), "CONTAS", "CNPJ_EXCECAO_MG", "18.715.508/0001-31");
    EXPECT_EQ(cria("MG", c.ano)->FiltroFonte(), c.esperado);
}

// The exempted entity has its own expression in 2017 and shares the general one in 2018. In that
// one foncodigo 5 is padded to 05 and gives 5, vingrupo 110 gives 10, and the joined value is 510;
// nullif makes an empty part null, which makes the whole result null. Blanks at the ends count, as
// the text is compared whole.
INSTANTIATE_TEST_SUITE_P(
    Casos, FiltroFonteMG,
    testing::Values(CasoFiltroMG{"Excetuada2017", "2017", "18.715.508/0001-31",
                                 " CONDIA_TCE.fongrupo || CONDIA_TCE.foncodigo "},
                    CasoFiltroMG{"Excetuada2018", "2018", "18.715.508/0001-31",
                                 "SUBSTRING(LPAD(nullif(CONDIA_TCE.foncodigo, ''), 2, '0') from 2 for 1) || "
                                 "SUBSTRING(LPAD(nullif(CONDIA_TCE.vingrupo, ''), 3, '0') from 2 for 2)"},
                    CasoFiltroMG{"Outra2017", "2017", "11.111.111/0001-11",
                                 "SUBSTRING(LPAD(nullif(CONDIA_TCE.foncodigo, ''), 2, '0') from 2 for 1) || "
                                 "SUBSTRING(LPAD(nullif(CONDIA_TCE.vingrupo, ''), 3, '0') from 2 for 2)"},
                    CasoFiltroMG{"Desde2023", "2023", "18.715.508/0001-31",
                                 " CONDIA_TCE.fonINDUSO||CONDIA_TCE.fonGRUPO||CONDIA_TCE.foncodigo "}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(TPCASPTest, OutroEstadoNaoTemFiltroDeFonteELeOPcaspDoCliente)
{
    conexao().execute("UPDATE CADCLI SET PCASP = 'S'");
    const auto r = cria("SP", "2022");
    EXPECT_EQ(r->FiltroFonte(), "");
    EXPECT_TRUE(r->PCASPAtivo());
    EXPECT_EQ(r->Exercicio(), "2022");
}

TEST_F(TPCASPTest, VariosClientesExigemOSeletorEComEleLeALinhaDoBanco)
{
    doisClientes(conexao(), "2023", "MG");
    // Just client 2 gets the S, so reading the wrong row would turn over one of the two PCASPAtivo
    // answers below.
    conexao().execute("UPDATE CADCLI SET PCASP = 'S' WHERE DB = 2");
    try {
        cria("SP", "2022");
        FAIL() << "two clients and no selector";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Necessário informar o DB no construtor da classe “TPCASP” do Projeto!");
    }
    EXPECT_TRUE(cria("MG", "2023", 2)->PCASPAtivo());
    EXPECT_FALSE(cria("SP", "2022", 1)->PCASPAtivo());
}

TEST_F(TPCASPTest, ExercicioQueNaoEhNumeroDaOErroDeConversao) { EXPECT_THROW(cria("SP", "20xx"), ErroConversao); }

}  // namespace
}  // namespace audesp::teste
