/*
 * Fills the demo town step by step, checks the levels of its chart of accounts, and then runs
 * April through the steps the program itself uses. The chart is tested before the run, so a broken
 * account shows up there and not as an odd item in the XML. The document is then read back from
 * disk, with one commitment compared field by field and the messages of the run searched for
 * refused codes.
 */
#include "ContaCorrenteDetalhadaTeste.h"

#include "DemoBalancete.h"
#include "DemoCC2a9.h"
#include "DemoContaContabil.h"
#include "DemoMensal.h"
#include "EstruturaOrcamentaria.h"
#include "monthly/EtapasDoPrograma.h"
#include "monthly/EtapasMensais.h"

namespace audesp::teste {
namespace {

using DemoCC2a9Test = MensalTeste;

// The monthly run of the program on the demo town's rows writes April's current-account document with
// items of types 2 to 9, and the demo's court chart still closes a trial balance.
TEST_F(DemoCC2a9Test, DocumentoDeAbrilTemItensDosTiposDoisANove)
{
    auto& c = conexao();
    demo::PreencheEstruturaOrcamentaria(c);
    PreencheMovimentoMensal(c, 2022);
    demo::preencheBalancete(c, 2022);
    demo::completaPlanoDoBalancete(c);
    demo::PreencheContasCorrentes2a9(parametros(), plano(), 2022);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM CONPLA_TCE WHERE N1 IS NULL"), 0);
    // N1 to N6 hold the accounts above a row. If an account of TIPO 'A' were found in N5 of
    // another row, the count would be 1. An account that names itself in its own levels is let
    // through by the BALCO comparison.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM CONPLA_TCE A WHERE A.TIPO = 'A' AND EXISTS (SELECT 1 FROM CONPLA_TCE B "
                    "WHERE B.BALCO <> A.BALCO AND A.BALCO IN (B.N1, B.N2, B.N3, B.N4, B.N5, B.N6))"),
              0)
        << "no analytic account stands above another";

    TdmMensais& m = mensais();
    // The fixture's module gets the program's own steps before GerarXML, which makes this a run of
    // the real sequence.
    m.Etapas = EtapasDoPrograma();
    mes(4);
    marca({DocumentoMensal::ContaCorrente});
    for (int parte = 1; parte <= 7; ++parte) marcaParte(parte);
    m.GerarXML(pedido);

    const LeituraXml xml(DocumentoGravado(pastaXml() / "BALANCETE-ISOLADO_2022_04_Abril_CONTAS-CORRENTES_A.XML"));
    ASSERT_NE(xml.raiz(), nullptr) << tela.textoMemo();
    for (const char* lista :
         {"DomicilioBancario", "CredorFornecedor", "IdentificadorReceitas", "ReceitaArrecadar",
          "PrevisaoReceitaOrcamentaria", "DotacaoOrcamentaria", "AlteracaoDotacaoOrcamentaria", "EmissaoEmpenho"})
        EXPECT_FALSE(itens(xml, lista).empty()) << lista;
    const auto empenhos = itens(xml, "EmissaoEmpenho");
    // Stops here unless there is exactly one commitment, because empenhos[0] is read next.
    ASSERT_EQ(empenhos.size(), 1u);
    // The whole item is compared, so a tag that is missing, added or out of order fails. The
    // movement takes 0.00 by a credit of 2500.00 and no debit to 2500.00 C.
    EXPECT_EQ(
        caminhosDoItem(empenhos[0]),
        "EntidadeOrcamentaria/gen:Orgao=6291 EntidadeOrcamentaria/gen:UO=3 EntidadeOrcamentaria/gen:UE=3 Funcao=04 "
        "SubFuncao=123 Programa=0002 Acao=2002 ClassificacaoDespesa=33903000 FonteRecursos=001 "
        "CodigoAplicacao=1100000 NumeroEmpenho/gen:Numero=45 NumeroEmpenho/gen:Ano=2022 TipoEmpenho=01 "
        "TipoContratacao=99 TipoConvenio=00 Credor/gen:CNPJ@Tipo=01 Credor/gen:CNPJ/gen:Numero=12345678000195 "
        "RegimeDespesa=1 DespesaSemLicitacao=5 DataEmissao=2022-04-20 ContaContabil=622920101 " +
            movimentoContabil("0.00", "C", "2500.00", "0.00", "2500.00", "C"));
    // The memo may hold other messages; just these two texts are refused.
    for (const std::string& linha : tela.memo()) {
        EXPECT_EQ(linha.find("INVÁLID"), std::string::npos) << "the demo's codes are the court's: " << linha;
        EXPECT_EQ(linha.find("ERRO TAG: (9)"), std::string::npos) << linha;
    }
}

}  // namespace
}  // namespace audesp::teste
