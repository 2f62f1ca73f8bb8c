#include "pension/Enquadramentos.h"

#include <algorithm>
#include <array>

namespace audesp {
namespace {

constexpr Enquadramento Resolucao4963[] = {
    {301, R"(Renda Fixa: Títulos do Tesouro Nacional registrados no SELIC - Art 7º, I, "a")"},
    {302, R"(Renda Fixa: Fundos de Investimentos 100% Títulos Públicos - Art 7º, I, "b")"},
    {303, R"(Renda Fixa: ETF 100% Títulos Públicos - Art 7º, I, "c")"},
    {304, R"(Renda Fixa: Operações Compromissadas Lastreadas em Títulos do Tesouro Nacional   - Art 7º, II)"},
    {305, R"(Renda Fixa: Fundos de Investimento Renda Fixa cond. Aberto - Art 7º, III "a")"},
    {306, R"(Renda Fixa: ETF Renda Fixa "Referenciado" - Art 7º, III, "b")"},
    {307, R"(Renda Fixa: Ativos financeiros de renda fixa - Art. 7º, IV)"},
    {308, R"(Renda Fixa: Fundos de Investimentos em Direitos Creditórios - Cota Sênior - Art. 7º, V, "a")"},
    {309, R"(Renda Fixa: Fundos de Investimento de Renda Fixa - Crédito Privado - Art 7º , V, "b")"},
    {310,
     R"(Renda Fixa: Fundos de Investimentos - Debêntures - infraestrutura, ou de produção econômica intensiva em pesquisa, desenvolvimento e inovação - Art 7º, V, "c")"},
    {311, R"(Renda Fixa: Outros)"},
    {312, R"(Renda Variável: Fundos de Investimentos de Ações - cond. aberto- Art. 8º, I)"},
    {313, R"(Renda Variável: ETF Índice de Ações - Índices renda variável - Art. 8º, II )"},
    {314, R"(Renda Variável: Outros)"},
    {315, R"(Exterior: Fundos de Investimento Renda Fixa - Dívida Externa - Art. 9º, I)"},
    {316, R"(Exterior: Fundos de Investimento - Investimento no Exterior - Art. 9º, II)"},
    {317, R"(Exterior: Fundos da classe "Ações - BDR Nível I" - Art. 9º, III)"},
    {318, R"(Exterior: Outros)"},
    {319, R"(Investimento Estruturado: FIM e FICFIM - Art 10 , I)"},
    {320, R"(Investimento Estruturado: Fundos de investimentos em participações - Art 10, II)"},
    {321,
     R"(Investimento Estruturado: Fundos de investimentos classificado como "Ações - Mercado de Acesso" - Art 10, III)"},
    {322, R"(Investimento Estruturado: Outros)"},
    {323, R"(Investimento Imobiliário: Fundo de Investimento Imobiliário - Art 11)"},
    {324, R"(Investimento Imobiliário: Outros)"},
    {325, R"(Imóveis: Segmento de Imóveis)"},
    {326, R"(Imóveis: Outros)"},
};

constexpr Enquadramento Resolucao4695[] = {
    {201, R"(Renda Fixa: Títulos do Tesouro Nacional registrados no SELIC - Art 7º , I, "a")"},
    {202, R"(Renda Fixa: Fundos de Investimentos 100% Títulos Públicos - Art 7º , I, "b")"},
    {203, R"(Renda Fixa:  ETF 100% Títulos Públicos - Art 7, I, "c")"},
    {204, R"(Renda Fixa: Operações Compromissadas Lastreadas em Títulos do Tesouro Nacional   - Art 7º , II)"},
    {205, R"(Renda Fixa: Fundos de Investimento Renda Fixa "Referenciados" - Art 7º , III "a")"},
    {206, R"(Renda Fixa: ETF Renda Fixa "Referenciado" - Art 7º, III, "b")"},
    {207, R"(Renda Fixa: Fundos de Investimento Renda Fixa - Art 7º , IV, "a")"},
    {208, R"(Renda Fixa: ETF - Demais indicadores de RF - Art. 7º, IV, "b")"},
    {209, R"(Renda Fixa: Letras Imobiliárias Garantidas   - Art 7º, V, "b")"},
    {210, R"(Renda Fixa: Certificado de Depósito Bancário (CDB) - Art 7º , VI, "a")"},
    {211, R"(Renda Fixa: Poupança - Art 7º , VI, "b")"},
    {212, R"(Renda Fixa: Fundos de Investimentos em Direitos Creditórios - Cota Sênior - Art. 7º, VII, "a")"},
    {213, R"(Renda Fixa: Fundos de Investimento de Renda Fixa - Crédito Privado - Art 7º , VII, "b")"},
    {214,
     R"(Renda Fixa: Fundos de Investimentos - Debêntures - infraestrutura, ou de produção econômica intensiva em pesquisa, desenvolvimento e inovação -  Art 7º, VII, "c")"},
    {215, R"(Renda Fixa: Outros)"},
    {216, R"(Renda Variável: Fundos de Investimentos de Ações - Índices c/ no mínimo 50 ações - Art. 8º, I, "a")"},
    {217, R"(Renda Variável: ETF Índice de Ações - Índices c/ no mínimo 50 ações - Art. 8º, I, "b")"},
    {218, R"(Renda Variável: Fundos de investimentos - Ações - Cond. Aberto - Art 8º , II, "a")"},
    {219, R"(Renda Variável: ETF - Índice de mercado variável - Art. 8º, II, "b")"},
    {222, R"(Renda Variável: Fundo de Investimento Imobiliário  - Art 8º , IV, "b")"},
    {224, R"(Renda Variável: Outros)"},
    {220, R"(Investimento Estruturado: Fundos de investimentos Multimercado  - Cond. Aberto - Art 8º , III)"},
    {221, R"(Investimento Estruturado: Fundos de investimentos em participações  - Art 8º , IV, "a")"},
    {223,
     R"(Investimento Estruturado: Fundos de investimentos classificado como "Ações - Mercado de Acesso"  - Art 8º , IV, "c")"},
    {225, R"(Imóveis: Segmento de Imóveis)"},
    {226, R"(Imóveis: Outros)"},
    {227, R"(Exterior: Fundos de Investimento Renda Fixa - Dívida Externa - Art. 9º-A, I)"},
    {228, R"(Exterior: Fundos de Investimento - Investimento no Exterior - Art. 9º-A, II)"},
    {229, R"(Exterior: Fundos da classe "Ações - BDR Nível I" - Art. 9º-A, III)"},
    {230, R"(Exterior: Outros)"},
};

constexpr Enquadramento Anteriores2018[] = {
    {1, R"(Renda Fixa: Títulos do Tesouro Nacional registrados no SELIC - Art 7º, I, "a")"},
    {2, R"(Renda Fixa: Cotas de Fundos de Investimento - Art 7º ,I, "b")"},
    {3, R"(Renda Fixa: Operações Compromissadas Lastreadas em Títulos do Tesouro Nacional - Art 7º ,II)"},
    {4, R"(Renda Fixa: Fundos de Investimento Renda Fixa/Referenciados-Cond. Aberto (IMA/IDKA) -Art 7º, III "a")"},
    {5, R"(Renda Fixa: Fundos de Índices Renda Fixa - carteiras busquem refletir IMA/IDKA   - Art 7º , III "b")"},
    {6, R"(Renda Fixa: Fundos de Investimento de Renda Fixa/Referenciados - Cond. Aberto (IMA/IDKA)-Art 7º , IV "a")"},
    {7, R"(Renda Fixa: Fundos de Índices carteiras busquem relfetir índice   s de ref. Renda Fixa - Art 7º , IV "b")"},
    {8, R"(Renda Fixa: Poupança    - Art 7º , V "a")"},
    {9, R"(Renda Fixa: Letras Imobiliárias Garantidas   - Art 7º , V "b")"},
    {10,
     R"(Renda Fixa: Cotas de classe sênior de fundos de Investimento de direitos creditórios - Cond. Aberto   - Art 7º , VI)"},
    {11,
     R"(Renda Fixa: Cotas de classe sênior de fundos de Investimento em Direitos Creditórios - Cond. Fechado  - Art 7º , VII, "a")"},
    {12, R"(Renda Fixa: Fundos de Investimento de renda Fixa/Referenciados - Crédito Privado - Art 7º , VII, "b")"},
    {13, R"(Renda Fixa: Outros)"},
    {14, R"(Renda Variável: Fundos de investimentos Referenciados - Cond. Aberto - IBOVESPA/IbrX/IBrX-50)"},
    {15, R"(Renda Variável: Fundos de investimentos Referenciados em Ações - IBOVESPA/IbrX/IBrX-50)"},
    {16, R"(Renda Variável: Fundos de investimentos  em Ações - Cond. Aberto - IBOVESPA/IbrX/IBrX-50)"},
    {17, R"(Renda Variável: Fundos de investimentos  Multimercado)"},
    {18, R"(Renda Variável: Fundos de investimentos  em participações)"},
    {19, R"(Renda Variável: Fundo de Investimento Imobiliário)"},
    {20, R"(Renda Variável: Outros)"},
    {21, R"(Imóveis: Fundo de Investimento Imobiliário)"},
    {22, R"(Imóveis: Outros )"},
};

// The list of 2018 names its codes only: the court's texts of Resolution 4.604/2017 are not kept
// here.
constexpr std::array<Enquadramento, 25> Resolucao4604 = [] {
    std::array<Enquadramento, 25> codigos{};
    for (int i = 0; i < 25; ++i) codigos[static_cast<std::size_t>(i)] = {101 + i, "Resolução 4.604/2017"};
    return codigos;
}();

}  // namespace

std::span<const Enquadramento> EnquadramentosResolucao4963() { return Resolucao4963; }
std::span<const Enquadramento> EnquadramentosResolucao4695() { return Resolucao4695; }
std::span<const Enquadramento> EnquadramentosAnteriores2018() { return Anteriores2018; }
std::span<const Enquadramento> EnquadramentosResolucao4604() { return Resolucao4604; }

std::string TextoDoEnquadramento(std::span<const Enquadramento> tabela, int codigo)
{
    const auto it =
        std::find_if(tabela.begin(), tabela.end(), [codigo](const Enquadramento& e) { return e.codigo == codigo; });
    return it == tabela.end() ? std::string() : std::string(it->texto);
}

bool EnquadramentoNoExterior(int codigo) { return codigo >= 315 && codigo <= 318; }

bool EnquadramentoSemRisco(int codigo)
{
    return codigo == 201 || codigo == 211 || codigo == 224 || codigo == 301 || codigo == 314;
}

bool EnquadramentoDe2018(int codigo) { return codigo >= 101 && codigo <= 125; }

}  // namespace audesp
