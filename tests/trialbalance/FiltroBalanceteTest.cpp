/*
 * Checks how retorna_filtro turns the choices of the trial-balance screen into an SQL condition
 * and its parameters. A table of cases compares the generated text and values without running
 * them. Two further tests then use the filter in a real query on a calculated month, with ordinary
 * and hostile input, and check that a unit or group that is not a number is refused.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BalanceteTeste.h"
#include "data/Valores.h"

namespace audesp::teste {
namespace {

using Linhas = std::vector<std::string>;

// One row of the table: the test name, the arguments of retorna_filtro in call order, then the
// expected result. The rows are filled by position, so a new field must be added to each of them.
struct CasoFiltro {
    // Also becomes the suffix of the test name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* nome;
    // With 0 the filter goes by ug; with 1 it takes the entities of the group plus UG 0; with 2 it
    // takes UG 0 alone, unless mostraEntidades adds the group's entities.
    int tipo;
    bool mostraEntidades;
    const char* grupo;
    // Surrounding blanks are dropped, so " 2 " is bound as 2. The cases with tipo 1 and 2 expect
    // it to be ignored.
    const char* ug;
    // Prefixes separated by semicolons; blanks around a piece and empty pieces are dropped.
    const char* conta;
    // The first letter decides: P, V, O and C each select two leading digits of the account, and
    // "Todas" adds no condition.
    const char* natureza;
    const char* isf;
    // Empty means no condition, "S" the synthetic accounts, and other text such as "N" the
    // analytic ones.
    const char* sinteticaAnalitica;
    // Starts with a blank when not empty, so that it can be appended directly to WHERE.
    const char* texto;
    Linhas parametros;  // "NOME=valor", in order
};

// GoogleTest finds this through the namespace of CasoFiltro; without it a failing case would be
// printed as raw bytes.
void PrintTo(const CasoFiltro& caso, std::ostream* os) { *os << caso.nome; }

Linhas parametrosDe(const CondicaoSql& filtro)
{
    Linhas p;
    // Keeps the order of the items, so the comparison also fails when parameters are swapped.
    for (const auto& [nome, valor] : filtro.parametros.items()) p.push_back(nome + "=" + data::textoDe(valor));
    return p;
}

class RetornaFiltroTest : public BalanceteTeste, public testing::WithParamInterface<CasoFiltro> {};

TEST_P(RetornaFiltroTest, MontaAsCondicoesComOsValoresDigitadosComoParametros)
{
    const CasoFiltro& c = GetParam();
    const CondicaoSql filtro = modulo().retorna_filtro(c.tipo, c.mostraEntidades, c.grupo, c.ug, c.conta, c.natureza,
                                                       c.isf, c.sinteticaAnalitica);
    EXPECT_EQ(filtro.texto, c.texto);
    EXPECT_EQ(parametrosDe(filtro), c.parametros);
}

// For example, "1111; 2 ;;" splits into 1111 and 2, giving two LIKE conditions joined by OR and
// bound to "1111%" and "2%". Different criteria are joined by AND in a fixed order: unit, account,
// nature, indicator, type.
INSTANTIATE_TEST_SUITE_P(
    Casos, RetornaFiltroTest,
    testing::Values(
        CasoFiltro{"NadaInformado", 0, false, "", "", "", "", "", "", "", {}},
        CasoFiltro{"UmaUnidade", 0, false, "1", " 2 ", "", "", "", "", " (UG=:FILTRO_UG)", {"FILTRO_UG=2"}},
        CasoFiltro{"GrupoDeEntidades", 1, false, "1", "2", "", "", "", "", " ((UG = 1 OR UG = 3) or UG=0)", {}},
        CasoFiltro{"GrupoSemEntidadesFicaSoComOConsolidado", 1, false, "7", "", "", "", "", "", " (UG=0)", {}},
        CasoFiltro{"ConsolidadoSemEntidades", 2, false, "1", "2", "", "", "", "", " (UG=0)", {}},
        CasoFiltro{
            "ConsolidadoComAsEntidadesDoGrupo", 2, true, "1", "", "", "", "", "", " ((UG = 1 OR UG = 3) or UG=0)", {}},
        CasoFiltro{"ListaDeContas",
                   0,
                   false,
                   "",
                   "",
                   "1111; 2 ;;",
                   "",
                   "",
                   "",
                   " (UPPER(BALCO) LIKE CAST(:FILTRO_CONTA_1 AS VARCHAR(255)) OR UPPER(BALCO) LIKE "
                   "CAST(:FILTRO_CONTA_2 AS VARCHAR(255)))",
                   {"FILTRO_CONTA_1=1111%", "FILTRO_CONTA_2=2%"}},
        CasoFiltro{"NaturezaPatrimonialPelaPrimeiraLetra",
                   0,
                   false,
                   "",
                   "",
                   "",
                   "Patrimonial",
                   "",
                   "",
                   " (BALCO LIKE '1%' OR BALCO LIKE '2%')",
                   {}},
        CasoFiltro{
            "NaturezaDeVariacao", 0, false, "", "", "", "V", "", "", " (BALCO LIKE '3%' OR BALCO LIKE '4%')", {}},
        CasoFiltro{"NaturezaOrcamentaria",
                   0,
                   false,
                   "",
                   "",
                   "",
                   "Orçamentária",
                   "",
                   "",
                   " (BALCO LIKE '5%' OR BALCO LIKE '6%')",
                   {}},
        CasoFiltro{"NaturezaDeControle",
                   0,
                   false,
                   "",
                   "",
                   "",
                   "Controle",
                   "",
                   "",
                   " (BALCO LIKE '7%' OR BALCO LIKE '8%')",
                   {}},
        CasoFiltro{"NaturezaDesconhecidaNaoFiltra", 0, false, "", "", "", "Todas", "", "", "", {}},
        CasoFiltro{"IndicadoresEmMaiusculas",
                   0,
                   false,
                   "",
                   "",
                   "",
                   "",
                   "f;p",
                   "",
                   " (UPPER(ISF) LIKE CAST(:FILTRO_ISF_1 AS VARCHAR(255)) OR UPPER(ISF) LIKE CAST(:FILTRO_ISF_2 AS "
                   "VARCHAR(255)))",
                   {"FILTRO_ISF_1=F%", "FILTRO_ISF_2=P%"}},
        CasoFiltro{"Sinteticas", 0, false, "", "", "", "", "", "S", " (TIPO = 'S')", {}},
        CasoFiltro{"QualquerOutraEscolhaSaoAsAnaliticas", 0, false, "", "", "", "", "", "N", " (TIPO = 'A')", {}},
        CasoFiltro{"TudoNaOrdem",
                   0,
                   false,
                   "",
                   "1",
                   "11",
                   "P",
                   "F",
                   "A",
                   " (UG=:FILTRO_UG) AND (UPPER(BALCO) LIKE CAST(:FILTRO_CONTA_1 AS VARCHAR(255))) AND "
                   "(BALCO LIKE '1%' OR BALCO LIKE '2%') AND (UPPER(ISF) LIKE CAST(:FILTRO_ISF_1 AS VARCHAR(255))) AND "
                   "(TIPO = 'A')",
                   {"FILTRO_UG=1", "FILTRO_CONTA_1=11%", "FILTRO_ISF_1=F%"}}),
    [](const testing::TestParamInfo<CasoFiltro>& info) { return std::string(info.param.nome); });

TEST_F(BalanceteTeste, FiltroComTextoMaliciosoSoFiltraNaoAlteraOBanco)
{
    // Gives the queries below rows to find: month 2 of entity 1.
    ASSERT_TRUE(modulo().CALCULA_BALANCETE(2, 0, "1"));
    // Counts the rows the filter lets through. The inner SELECT is needed because the filter uses
    // bare column names and BALCO exists in both tables. Unit "1" is passed each time, so the text
    // after WHERE is not empty.
    const auto conta = [&](const char* contas, const char* isf = "", const char* sinteticaAnalitica = "") {
        const CondicaoSql filtro = modulo().retorna_filtro(0, false, "", "1", contas, "", isf, sinteticaAnalitica);
        return data::inteiroDe(
            conexao().scalar("SELECT COUNT(*) FROM (SELECT CTM.UG, CTM.BALCO, CTM.ISF, CT.TIPO FROM CONPLA_TCE_MES CTM "
                             "JOIN CONPLA_TCE CT ON CT.BALCO = CTM.BALCO) V WHERE" +
                                 filtro.texto,
                             filtro.parametros));
    };
    EXPECT_EQ(conta("1111"), 5);
    // Adding prefix 2 brings three more rows to the five of 1111.
    EXPECT_EQ(conta("2;1111"), 8);
    EXPECT_EQ(conta("1111", "p"), 2);
    EXPECT_EQ(conta("1111", "", "S"), 2);
    // The quotes stay inside the bound value, so this is just a prefix that matches no account.
    EXPECT_EQ(conta("1' OR '1'='1"), 0);
    // The semicolons split this into separate prefixes, each bound as a value; the DELETE is
    // compared with account codes and not executed.
    EXPECT_EQ(conta("x'); DELETE FROM CONPLA_TCE_MES; --"), 0);
    // The month still has its twelve rows after the queries above.
    EXPECT_EQ(balancete(2, EscopoBalancete::DaEntidade(1)).size(), 12u);
}

TEST_F(BalanceteTeste, FiltroRecusaUnidadeOuGrupoQueNaoSaoNumeros)
{
    EXPECT_THROW(modulo().retorna_filtro(0, false, "", "1 OR 1=1", "", "", "", ""), std::invalid_argument);
    // Uses tipo 1 because the group plays no part in the filter with tipo 0.
    EXPECT_THROW(modulo().retorna_filtro(1, false, "1) OR (1=1", "", "", "", "", ""), std::invalid_argument);
}

}  // namespace
}  // namespace audesp::teste
