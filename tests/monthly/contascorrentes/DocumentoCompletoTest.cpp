// The current-account document of the whole demo town: every kind of current account, in its place.

#include "ContaCorrenteTeste.h"

#include <algorithm>

#include "CidadeDemonstracao.h"
#include "monthly/EtapasDoPrograma.h"
#include "monthly/EtapasMensais.h"
#include "monthly/cadastros/VerificacoesCadastroPadrao.h"

namespace audesp::teste {
namespace {

// The kinds of current account in the order the court's document lists them (types 1 to 36, there
// is no type 13).
const std::vector<std::string> Kinds = {"DisponibilidadeFinanceira",
                                        "DomicilioBancario",
                                        "CredorFornecedor",
                                        "IdentificadorReceitas",
                                        "ReceitaArrecadar",
                                        "PrevisaoReceitaOrcamentaria",
                                        "DotacaoOrcamentaria",
                                        "AlteracaoDotacaoOrcamentaria",
                                        "EmissaoEmpenho",
                                        "ReforcoEmpenho",
                                        "AnulacaoEmpenho",
                                        "CronogramaDesembolsoMensal",
                                        "VencimentoEmpenho",
                                        "InscricaoRPNaoProcessado",
                                        "PagamentoEmpenho",
                                        "CancelamentoRP",
                                        "ArrecadacaoDiaria",
                                        "ConcessaoAdiantamentos",
                                        "UtilizadoAdiantamentos",
                                        "DevolucaoAdiantamentos",
                                        "ConcessaoConvenios",
                                        "RecebimentoConvenios",
                                        "QuitacaoConvenios",
                                        "Contratos",
                                        "PreEmpenho",
                                        "DotacaoUtilizada",
                                        "EmpenhoEmitido",
                                        "LiquidacaoEmpenho",
                                        "OrgaoRecebedor",
                                        "TransferenciaPrevidenciaria",
                                        "OrgaoConcessor",
                                        "CronogramaTransferenciasFinanceiras",
                                        "CronogramaTransferenciasPrevidenciarias",
                                        "AntecipacaoReceitaOrcamentaria",
                                        "ContrapartidaVariacoesPatrimoniais"};

// The demo town as audesp_demo fills its exercise and chart-of-accounts databases, on the town of
// the monthly tests.
class DocumentoCompletoTest : public MensalTeste {
protected:
    void SetUp() override
    {
        MensalTeste::SetUp();
        auto& c = conexao();
        c.execute("UPDATE CADCLI SET CONSIDERA_ANOANT = 'S'");
        demo::PreencheCidadeDeDemonstracao(c, parametros(), plano(), 2022);
    }

    // The memo of one month's run of the trial balance and the current accounts (all seven parts),
    // with the resource-link rules the monthly window installs.
    std::vector<std::string> logDoMes(int numero)
    {
        TdmMensais& m = mensais();
        m.Etapas = EtapasDoPrograma();
        m.Verificacoes = std::make_shared<VerificacoesCadastroPadrao>();
        mes(numero);
        marca({DocumentoMensal::ContaContabil, DocumentoMensal::ContaCorrente});
        for (int parte = 1; parte <= 7; ++parte) marcaParte(parte);
        tela.limpaMemo();
        m.GerarXML(pedido);
        return tela.memo();
    }

    // April's document of the monthly run with all seven parts ticked.
    LeituraXml documentoDeAbril()
    {
        TdmMensais& m = mensais();
        m.Etapas = EtapasDoPrograma();
        mes(4);
        marca({DocumentoMensal::ContaCorrente});
        for (int parte = 1; parte <= 7; ++parte) marcaParte(parte);
        m.GerarXML(pedido);
        return LeituraXml(DocumentoGravado(pastaXml() / "BALANCETE-ISOLADO_2022_04_Abril_CONTAS-CORRENTES_A.XML"));
    }
};

// The names of the children of ContasCorrentes, each run of one name written once.
std::vector<std::string> listasEmOrdem(const LeituraXml& xml)
{
    std::vector<std::string> listas;
    for (const xmlNode* contas : LeituraXml::filhos(xml.raiz())) {
        if (LeituraXml::nome(contas) != "ContasCorrentes") continue;
        for (const xmlNode* item : LeituraXml::filhos(contas))
            if (listas.empty() || listas.back() != LeituraXml::nome(item)) listas.push_back(LeituraXml::nome(item));
    }
    return listas;
}

TEST_F(DocumentoCompletoTest, UmDocumentoComItensDeCadaTipoNaOrdemFixa)
{
    const LeituraXml xml = documentoDeAbril();
    ASSERT_NE(xml.raiz(), nullptr) << tela.textoMemo();
    std::size_t listasContasCorrentes = 0;
    for (const xmlNode* filho : LeituraXml::filhos(xml.raiz()))
        if (LeituraXml::nome(filho) == "ContasCorrentes") ++listasContasCorrentes;
    EXPECT_EQ(listasContasCorrentes, 1u) << "one ContasCorrentes list for the seven parts";
    EXPECT_EQ(listasEmOrdem(xml), Kinds) << "every kind has items, each kind's items together, in the court's order";
}

// The demo town's months run in order, as an accountant closes them: January to March find
// nothing and are booked; April finds only the resource link 110/005 that the registrations demo
// carries on purpose (its unfolding is refused), on the bank postings that name it.
TEST_F(DocumentoCompletoTest, MesesDaDemonstracaoEmOrdemSoApontamOVinculoRecusadoDeProposito)
{
    for (int numero = 1; numero <= 3; ++numero) {
        EXPECT_EQ(logDoMes(numero), std::vector<std::string>{}) << "month " << numero;
        EXPECT_EQ(conta("SELECT COUNT(*) FROM DESCRITOR WHERE EXERC = '2022' AND TIPO IN ('CONTABIL', 'CORRENTE') AND "
                        "MES = '0" +
                        std::to_string(numero) + "'"),
                  2)
            << "month " << numero << " booked for its trial balance and current accounts";
    }
    const std::vector<std::string> abril = logDoMes(4);
    ASSERT_FALSE(abril.empty());
    for (const std::string& linha : abril)
        EXPECT_NE(linha.find("ERRO: VINCULO 110 0005 NÃO PODE POSSUIR DESDOBRO DIFERENTE DE 000."), std::string::npos)
            << linha;
}

}  // namespace
}  // namespace audesp::teste
