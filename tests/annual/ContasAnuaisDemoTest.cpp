#include <gtest/gtest.h>

#include <algorithm>

#include "AnualTeste.h"
#include "CidadeDemonstracao.h"
#include "common/Charset.h"
#include "support/LeituraXml.h"

namespace audesp::teste {
namespace {

// The annual run on the demo town of 2022: the diary closed on 31 December, the budget of the town
// hall and the chamber.
class ContasAnuaisDemoTest : public AnualTeste {
protected:
    int ano() const override { return 2022; }
    void preencheCidade() override
    {
        for (const auto& [empresa, codigo] : {std::pair{1, 6291}, std::pair{2, 6292}, std::pair{3, 6293}})
            conexao().execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP, GERA_AUDESP) VALUES (:E, "
                              "'ENTIDADE ' || :E, 1, :C, 'S')",
                              db::Params{{"E", std::int64_t{empresa}}, {"C", std::int64_t{codigo}}});
        demo::PreencheCidadeDeDemonstracao(conexao(), parametros(), plano(), ano());
    }
};

TEST_F(ContasAnuaisDemoTest, EscreveOsBalancosDasEntidades)
{
    executa({1, {}, {0}});
    const std::string texto = arquivo("AUDESP_BALANCO_CONJUNTO_2022.XML");
    ASSERT_FALSE(texto.empty()) << ::testing::PrintToString(tela.textosDosDialogos());
    const std::vector<std::string> memo = tela.memo();
    EXPECT_TRUE(std::all_of(memo.begin(), memo.end(), [](const std::string& l) {
        return l == "Receita Prevista não encontrada!!!" || l == "Receita Arrecadada não encontrada!!!";
    })) << ::testing::PrintToString(memo);
    const LeituraXml xml(latin1ToUtf8(texto));
    std::vector<std::string> codigos;
    for (xmlNode* n : LeituraXml::filhos(xml.raiz()))
        if (LeituraXml::nome(n) == "bal:BalancosEntidade")
            codigos.push_back(LeituraXml::texto(LeituraXml::filho(n, "bal:EntidadeCtb")));
    ASSERT_GE(codigos.size(), 2u);
    EXPECT_EQ(codigos[0], "6291");
    EXPECT_EQ(codigos[1], "6292");
    const xmlNode* prefeitura = LeituraXml::filhos(xml.raiz())[1];
    const xmlNode* variacoes = LeituraXml::filho(prefeitura, "bal:DemVariacoesPatrimoniais");
    ASSERT_NE(variacoes, nullptr);
    EXPECT_NE(LeituraXml::texto(LeituraXml::filho(variacoes, "bal:TotalVariacoesAtivas")), "0.00");
    const xmlNode* financeiro = LeituraXml::filho(prefeitura, "bal:BalancoFinanceiro");
    EXPECT_NE(LeituraXml::texto(LeituraXml::filho(financeiro, "bal:TotalDespesaExtraOrcamentaria")), "0.00");
}

// The demo town's court-ordered debts and concession contracts: both files written, the debt without
// a type the only gap the error log names.
TEST_F(ContasAnuaisDemoTest, EscreveOsContratosDeConcessaoEOMapaDePrecatorios)
{
    executa({0, "1", {1, 2}});
    EXPECT_EQ(tela.memo(), std::vector<std::string>{"Tipo de Precatório Audesp não Informado!!! Entre no Módulo Contas "
                                                    "> Cadatros Auxiliares > Dívida e informe"});
    const LeituraXml contratos = xml("AUDESP_CONTRATOCONCESSAO_ISOLADO_2022.XML");
    std::vector<std::string> grupos;
    for (xmlNode* n : LeituraXml::filhos(contratos.raiz()))
        if (LeituraXml::nome(n) == "Contrato") grupos.push_back(LeituraXml::nome(LeituraXml::filhos(n)[2]));
    EXPECT_EQ(grupos, (std::vector<std::string>{"ContratoInicial", "ContratoInicial", "AlteracaoContrato",
                                                "AlteracaoContrato"}));
    EXPECT_EQ(errosDeValidacao("AUDESP_CONTRATOCONCESSAO_ISOLADO_2022.XML", "ContratosConcessao.xsd"),
              std::vector<std::string>{});
    const LeituraXml mapa = xml("AUDESP_PRECATORIOS_ISOLADO_2022.XML");
    std::vector<std::string> tipos;
    for (xmlNode* n : LeituraXml::filhos(mapa.raiz()))
        if (LeituraXml::nome(n) == "prec:Precatorio")
            tipos.push_back(LeituraXml::texto(LeituraXml::filho(n, "prec:TipoPrecatorio")));
    EXPECT_EQ(tipos, (std::vector<std::string>{"4", "0"}));
    EXPECT_EQ(errosDeValidacao("AUDESP_PRECATORIOS_ISOLADO_2022.XML", "MapaPrecatorios.xsd"),
              std::vector<std::string>{});
}

}  // namespace
}  // namespace audesp::teste
