/*
 * Builds the demo town, calculates one month for the entity of the consistency rules and compares
 * the text the rules write to the screen. February must leave the memo empty, while March must
 * produce an exact report of several broken rules. Both tests go through verifica(), which
 * calculates, displays and waits before it hands back the lines. The status fields of the module
 * are checked afterwards, because they are results of that same run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DemoBalancete.h"
#include "DemoMensal.h"
#include "DemoRegrasBalancete.h"
#include "EstruturaOrcamentaria.h"
#include "RegrasTeste.h"

namespace audesp::teste {
namespace {

using Linhas = std::vector<std::string>;

// The demo town as the demo builder makes it (entities 1 and 2 come with the fixture): its
// entities, budget structure, monthly bookkeeping, the trial-balance entity and the entity of the
// consistency rules, on the chart rules of the demo (not the national standard chart).
class DemoRegrasBalanceteTest : public RegrasTeste {
protected:
    void SetUp() override
    {
        // The base class comes first, since banco() is used right after it. The builders that take
        // a year and cliente() all receive 2022; change them together.
        RegrasTeste::SetUp();
        db::Connection& c = banco();
        c.execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP, GERA_AUDESP) VALUES "
                  "(3, 'INSTITUTO DE PREVIDÊNCIA DE VILA DEMONSTRAÇÃO', 8, 6293, 'S')");
        demo::PreencheEstruturaOrcamentaria(c);
        PreencheMovimentoMensal(c, 2022);
        demo::preencheBalancete(c, 2022);
        demo::preencheRegrasBalancete(c, 2022);
        cliente("SP", 2022, false);
    }
    // Calculates and shows the month of the entity; the memo of the rules.
    Linhas verifica(int mes)
    {
        const std::string entidade = std::to_string(demo::EntidadeRegrasBalancete);
        // EXPECT rather than ASSERT, because ASSERT macros return without a value and do not
        // compile in a function that returns one. A failed calculation is therefore reported and
        // the display still runs.
        EXPECT_TRUE(modulo().CALCULA_BALANCETE(mes, 0, entidade));
        modulo().VISUALIZAR(entidade, mes, 0, false, "", true, false);
        // The lines are read after this wait; reading them earlier could return an unfinished
        // memo.
        modulo().AguardaInconsistencias();
        return tela.linhas;
    }
};

TEST_F(DemoRegrasBalanceteTest, FevereiroPassaEmTodasAsRegras)
{
    // The message is evaluated when the comparison fails, after verifica() has run, so it shows
    // the lines of this run.
    EXPECT_EQ(verifica(2), Linhas{}) << Juntas(tela.linhas);
    EXPECT_EQ(modulo().LInconsistencias, "OK");
    // Stops the test here if no state was recorded, as back() on an empty container is undefined.
    ASSERT_FALSE(tela.estados.empty());
    EXPECT_EQ(tela.estados.back().legenda, "Balancete sem inconsistências");
}

// A receipt without its control and cash-book entries and a payment beyond the liquidated.
TEST_F(DemoRegrasBalanceteTest, MarcoQuebraAsRegrasDoPassivoDoSuperavitEDoCaixa)
{
    // Parentheses matter: with braces, {72, '*'} would be a list of two characters, "H*", instead
    // of 72 asterisks.
    const std::string a72(72, '*'), a77(77, '*'), t74(74, '-');
    // The whole memo in order, where "" and " " are different lines. Neighbouring literals without
    // a comma form a single line, so a lost comma shifts the rest. Each difference is the second
    // figure less the first, except in the last block, where it is the first less the second:
    // 88.800,00 - 90.800,00 = -2.000,00, but 88.800,00 - 90.300,00 = -1.500,00. The 2.000,00
    // equals the 500,00 and the 1.500,00 of the other blocks added up.
    const Linhas esperado = {
        "",
        "",
        "************ VALIDAÇÃO: 47.4.1 (INDICATIVO) ****************************",
        "->AS CONTAS LISTADAS A SEGUIR POSSUEM SALDOS FINAIS INVERTIDOS EM RELAÇÃO A SUA NATUREZA! ",
        a72,
        "->CONTA \"211200101-FORNECEDORES DE MATERIAL DO SERVIÇO DE ÁGUA\" NATUREZA ->C SALDO FINAL:500,00",
        t74,
        "SOLUÇÃO: IMPRIMA O RAZÃO DE CADA UMA DAS CONTAS E VERIFIQUE SE A CONTA POSSUÍ SALDO INICIAL E SE OS SEUS "
        "LANÇAMENTOS ESTÃO CORRETOS!",
        " ",
        "",
        "",
        "****************************** (ERRO: REGRA PCASP DE CONFERENCIA DE SALDOS(LIQUIDAÇÃO X OBRIGAÇÃO ) "
        "****************************",
        "->OS SALDOS DAS CONTAS DO PASSIVO(GRUPO 2XXXXX) COM \"INDICADOR DE SUP. FINANCEIRO\"=\"F\" DEVEM POSSUIR SEUS "
        "SALDOS IGUAIS AS CONTAS(6221302+6221303+6221306+6221307+6312000+63130+63210+2188XXX(\"F\"))! ",
        "SALDO DO MÊS",
        "2XXX(\"F\") deduzido os pagamentos de precatório ao TJ(1135xxx) =  500,00",
        "6221302+6221303+6312000+63130+63150+63210+2188XXX(\"F\") =0,00",
        "DIFERENÇA = -500,00",
        a72,
        " ",
        "****************************** (ERRO: REGRA PCASP DE CONFERENCIA DE OBRIGAÇÃO NA LIQUIDAÇÃO) "
        "****************************",
        "OS EMPENHOS ABAIXO LISTADOS ESTÃO LIQUIDADOS OU EM LIQUIDAÇÃO E NÃO ESTÃO GERANDO A OBRIGAÇÃO FINANCEIRA NAS "
        "CONTAS DO PASSIVO GRUPO 2XXXX ",
        "->CONTAS DO PASSIVO(GRUPO 2XXXXX) COM \"INDICADOR DE SUP. FINANCEIRO\"=\"F\" DEDUZIDOS OS DEPÓSITOS AO "
        "TJ(1135xxxx) DEVEM POSSUIR SEUS SALDOS IGUAIS AS CONTAS(6221302+6221303+6312000+63130+63150+63210+"
        "2188XXX(\"F\"))! ",
        "UG:5 EMPENHO:000103/2022 DATA:20/03/2022 DIFERENÇA:9.150,00",
        a72,
        "",
        "",
        "****************************** (ERRO: REGRA PCASP DE CONFERENCIA DE SALDOS) ****************************",
        "->OS SALDOS DAS CONTAS DO ATIVO(1XXX \"F\" ) MENOS (PASSIVO(GRUPO 2XXXXX \"F\") E 6221301 E 63110000 E "
        "63170000) DEVEM POSSUIR SEUS SALDOS IGUAIS AS CONTAS(821110000)! ",
        "SALDO FINAL",
        "ATIVO(1XXX \"F\" ) MENOS (PASSIVO(GRUPO 2XXXXX \"F\") E 6221301 E 63110000  =  90.800,00",
        "821110000 - Disponibilidade por destinação de recurso =88.800,00",
        "DIFERENÇA = -2.000,00",
        a72,
        " ",
        "",
        "",
        "************ ALERTA DO KOVA *************************************************",
        "A CONTA 111000000 + 114000000 \"CAIXA E EQUIVALENTES DE CAIXA\" E \"APLICAÇÕES\"  ESTÃO COM DIFERENÇA!*",
        a77,
        "        AS CONTAS 111000000 + 114000000 \"CAIXA E EQUIVALENTES DE CAIXA\" E \"APLICAÇÕES\" DEVERIAM ESTAR COM "
        "SEU "
        "SALDO ",
        "        IGUAL A DISPONIBILIDADE DO MÓDULO CONTAS!",
        "        DISPONIVEL NO CONTAS=88.800,00",
        "        DISPONIVEL NO DIÁRIO=90.300,00",
        "        DIFERENÇA = -1.500,00",
        "SOLUÇÃO: ENTRE NO MÓDULO CONTAS, MENU - CONTA CORRENTE - DISPONIBILIDADE FINANCEIRA -> ",
        "         E COMPARE COM O SALDO DAS CONTAS 111000000 E 114000000 DO BALANCETE DE CONFERERENCIA!",
    };
    EXPECT_EQ(verifica(3), esperado) << Juntas(tela.linhas);
    EXPECT_EQ(modulo().LInconsistencias, "E");
    // The record count below means something only while the dataset is open, hence the ASSERT.
    ASSERT_TRUE(modulo().CDSERROS.active());
    // One record, just as the expected memo lists one commitment, 000103/2022.
    EXPECT_EQ(modulo().CDSERROS.recordCount(), 1);
}

}  // namespace
}  // namespace audesp::teste
