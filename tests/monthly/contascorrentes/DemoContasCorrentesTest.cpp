/*
 * Runs April with a monthly module made for this test from the program's steps, then reads the
 * saved document back. It checks the items of two types and the log row that the run leaves.
 */
#include "ContaCorrenteTeste.h"

#include "DemoContasCorrentes.h"
#include "DemoMensal.h"
#include "EstruturaOrcamentaria.h"
#include "monthly/EtapasDoPrograma.h"
#include "monthly/EtapasMensais.h"

namespace audesp::teste {
namespace {

using DemoContasCorrentesTest = MensalTeste;

// The monthly run of the program, on the demo town's rows, writes the current-account document
// with items of both built types.
TEST_F(DemoContasCorrentesTest, ExecucaoMensalDoProgramaGeraOsItensDosDoisTipos)
{
    auto& c = conexao();
    c.execute("UPDATE CADCLI SET CONSIDERA_ANOANT = 'S'");
    demo::PreencheEstruturaOrcamentaria(c);
    PreencheMovimentoMensal(c, 2022);
    PreencheContasCorrentes(c, 2022);

    TdmMensais m(dm(), EtapasDoPrograma());
    // This module is not the fixture's, so it is given the fixture's screen; the failure message
    // below reads its memo.
    m.tela = &tela;
    mes(4);
    marca(DocumentoMensal::ContaCorrente, true);
    for (int parte = 1; parte <= 7; ++parte) marcaParte(parte);
    m.GerarXML(pedido);

    const LeituraXml xml(DocumentoGravado(pastaXml() / "BALANCETE-ISOLADO_2022_04_Abril_CONTAS-CORRENTES_A.XML"));
    ASSERT_NE(xml.raiz(), nullptr) << tela.textoMemo();
    EXPECT_FALSE(itens(xml, "DisponibilidadeFinanceira").empty());
    const auto concessores = itens(xml, "OrgaoConcessor");
    ASSERT_EQ(concessores.size(), 1u);
    // The opening 3600.00 C plus a credit of 1200.00 gives 4800.00 C.
    EXPECT_EQ(valores(concessores[0]), "Entidade=6291 Orgao=6292 ContaContabil=451120100 SaldoInicial=3600.00 "
                                       "NatInicial=C MovimentoCredito=1200.00 MovimentoDebito=0.00 SaldoFinal=4800.00 "
                                       "NatFinal=C");
    // The seven parts go out in one run and are logged once, with the month in two digits.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM PCASP_LOG WHERE TIPO_LANC = 'XML_CORRENTE' AND REF = '04'"), 1);
}

}  // namespace
}  // namespace audesp::teste
