#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/ComplementoFonte.h"
#include "rules/PlanoTestSupport.h"

namespace audesp::teste {
namespace {

using Codigos = std::vector<std::string>;

const Codigos Previdenciarios{"1111", "1121", "1122", "1123", "1124", "1125", "1131", "1132", "1141", "1151"};
const Codigos Financeiros{"2111", "2121", "2122", "2123", "2124", "2125", "2131", "2132", "2141", "2151"};

Codigos junta(std::initializer_list<Codigos> partes)
{
    Codigos s;
    for (const auto& p : partes) s.insert(s.end(), p.begin(), p.end());
    return s;
}

struct CasoComplemento {
    const char* nome;
    bool porEntidade;  // the loader by funding source and entity type
    const char* ano;
    const char* fonte;
    const char* tipo;
    const char* funcao;
    const char* codigo;
    int entidade;
    Codigos esperado;
    bool resultado;
};

class Complementos : public RegrasPlanoTest, public testing::WithParamInterface<CasoComplemento> {};

TEST_P(Complementos, CodigosPermitidosEmOrdem)
{
    const auto& c = GetParam();
    const auto regras = cria("SP", c.ano);
    ListaDeCodigos lista;
    lista.codigos = {"antigo"};
    const bool r = c.porEntidade ? regras->CarregaComplementoFonte(&lista, c.fonte, c.entidade)
                                 : regras->CarregaComplementoFonteReceitaDespesa(&lista, c.fonte, c.tipo, c.funcao,
                                                                                 c.codigo, c.entidade);
    EXPECT_EQ(lista.codigos, c.esperado);
    EXPECT_EQ(r, c.resultado);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Complementos,
    testing::Values(
        CasoComplemento{"FonteEntidadePrevidencia2023", true, "2023", "1.500.0000", "", "", "", 8,
                        junta({{"0", "1001", "1002"}, Previdenciarios, Financeiros}), true},
        CasoComplemento{
            "FonteEntidadeComum2023", true, "2023", "1.500.0000", "", "", "", 1, {"0", "1001", "1002"}, true},
        CasoComplemento{"FonteForaDasExclusoes2023",
                        true,
                        "2023",
                        "1.999.0000",
                        "",
                        "",
                        "",
                        1,
                        {"0", "3110", "3111", "3120", "3121", "3210", "3211", "3220", "3221"},
                        true},
        CasoComplemento{"FonteForaDasExclusoes2022",
                        true,
                        "2022",
                        "1.999.0000",
                        "",
                        "",
                        "",
                        1,
                        {"0", "3110", "3111", "3120", "3121"},
                        true},
        CasoComplemento{"FonteAntesDe2022EsvaziaALista", true, "2021", "1.500.0000", "", "", "", 8, {}, false},
        CasoComplemento{"FonteMilitares2025", true, "2025", "1.800.0000", "", "", "", 1,
                        junta({{"0", "2211"}, Previdenciarios}), true},
        CasoComplemento{"FonteCalamidade2024",
                        true,
                        "2024",
                        "1.749.0000",
                        "",
                        "",
                        "",
                        1,
                        {"0", "3101", "3201", "3202", "3110", "3111", "3120", "3121", "3210", "3211", "3220", "3221"},
                        true},
        CasoComplemento{
            "ListaAntigaPrevidencia", false, "2021", "1.410.0000", "D", "", "", 1, {"1111", "1121", "1123", "0"}, true},
        CasoComplemento{"ListaAntigaFonte550", false, "2021", "1.550.0000", "R", "", "", 1, {"3110"}, true},
        CasoComplemento{"ListaAntigaFonte97", false, "2021", "1.970.0000", "R", "", "", 1, {}, false},
        CasoComplemento{
            "ListaAntigaOutraFonte", false, "2020", "1.100.0000", "X", "", "", 1, {"0", "3110", "3120"}, true},
        CasoComplemento{
            "DespesaEnsino2024", false, "2024", "1.500.0000", "D", "12.361", "", 1, {"0", "1001", "1010"}, true},
        CasoComplemento{"DespesaSaude2023",
                        false,
                        "2023",
                        "1.502.0000",
                        "D",
                        "10.301",
                        "",
                        8,
                        {"0", "1002", "1111", "1121", "2111", "2121"},
                        true},
        CasoComplemento{"OutroTipoSoNaoSeAplica", false, "2023", "1.500.0000", "X", "", "", 1, {"0"}, false},
        CasoComplemento{
            "ReceitaImpostos2023", false, "2023", "1.500.0000", "R", "", "1.1.1.2.50", 1, {"0", "1001", "1002"}, true},
        CasoComplemento{"ReceitaTransferencia2024",
                        false,
                        "2024",
                        "1.706.0000",
                        "R",
                        "",
                        "1.3.2.1.01.0",
                        1,
                        {"0", "3101", "3110", "3111", "3120", "3121", "3210", "3211", "3220", "3221"},
                        true},
        CasoComplemento{"ReceitaSemRegraNaoSeAplica", false, "2023", "1.500.0000", "R", "", "9.9", 1, {"0"}, false}),
    [](const auto& info) { return std::string(info.param.nome); });

// An option list that records the texts and the values.
class ListaDeTextos : public IListaDeOpcoes {
public:
    void Limpa() override { textos.clear(); }
    void Adiciona(std::string_view texto, std::string_view) override { textos.emplace_back(texto); }
    std::vector<std::string> textos;
};

TEST_F(RegrasPlanoTest, ComplementosComOsTextosDeCadaLista)
{
    ListaDeTextos antiga;
    cria("SP", "2021")->CarregaComplementoFonteReceitaDespesa(&antiga, "1.420.0000", "R", "", "", 1);
    EXPECT_EQ(antiga.textos, (std::vector<std::string>{
                                 "2111-Plano Financeiro - Poder Executivo", "2121-Plano Financeiro - Poder Legislativo",
                                 "2123-Plano Financeiro - Tribunal de Contas dos Municípios", "0000-Não se Aplica"}));
    ListaDeTextos receita, despesa;
    const auto regras = cria("SP", "2023");
    regras->CarregaComplementoFonteReceitaDespesa(&receita, "1.999.0000", "R", "", "1.7.2.1", 1);
    regras->CarregaComplementoFonteReceitaDespesa(&despesa, "1.999.0000", "D", "04", "", 1);
    ASSERT_EQ(receita.textos.size(), 5u);
    EXPECT_EQ(receita.textos[2], "3211-Transf.Estados Emenda Parlam. individual - Calamidade Pública");
    EXPECT_EQ(despesa.textos[6], "3211-Transf.Estados Emenda Parlam. individual-Calamidade Pública");
    EXPECT_EQ(despesa.textos[1], "3110-Transf.União Emenda Parlam. individual");
}

TEST_F(RegrasPlanoTest, ComplementosComExercicioQueNaoEhNumeroNaoMexemNaLista)
{
    const auto regras = cria("SP", "2023");
    LancamentoComplemento l{"1.500.0000", "D", "12", "", 1};
    ListaDeCodigos lista;
    lista.codigos = {"x"};
    EXPECT_FALSE(CarregaComplementos(CargaComplemento::Fonte, &lista, l, "20x3"));
    EXPECT_FALSE(CarregaComplementos(CargaComplemento::ReceitaDespesa, &lista, l, ""));
    EXPECT_EQ(lista.codigos, (std::vector<std::string>{"x"}));
    EXPECT_FALSE(regras->CarregaComplementoFonte(&lista, "...", 1)) << "a source of dots only";
    EXPECT_FALSE(regras->CarregaComplementoFonteReceitaDespesa(&lista, " . ", "D", "12", "", 1));
    EXPECT_EQ(lista.codigos, (std::vector<std::string>{"x"}));
    EXPECT_TRUE(regras->CarregaComplementoFonte(nullptr, "1.500.0000", 1)) << "no list: only the answer";
}

}  // namespace
}  // namespace audesp::teste
