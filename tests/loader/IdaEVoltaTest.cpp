#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "CargaTeste.h"
#include "CidadeDemonstracao.h"
#include "DemoContasCorrentes.h"
#include "DemoMensal.h"
#include "EstruturaOrcamentaria.h"
#include "common/Charset.h"
#include "loader/CarregaXml.h"
#include "loader/MapasDeCarga.h"
#include "monthly/EtapasDoPrograma.h"
#include "monthly/EtapasMensais.h"
#include "monthly/TdmMensais.h"
#include "monthly/cadastros/VerificacoesCadastroPadrao.h"
#include "support/Arquivos.h"
#include "support/LeituraXml.h"
#include "support/TelaGravada.h"
#include "xml/ValidadorXsd.h"

namespace audesp::teste {
namespace {

// Every current-account item of a document as "Item: name=value ..." of its leaf elements in
// document order; with `entidade`, only the items of that court code.
std::vector<std::string> itensDoDocumento(const std::filesystem::path& arquivo, const std::string& entidade = {})
{
    const LeituraXml xml(DocumentoGravado(arquivo));
    std::vector<std::string> itens;
    if (xml.raiz() == nullptr) return itens;
    for (xmlNode* secao : LeituraXml::filhos(xml.raiz())) {
        if (LeituraXml::nome(secao).rfind("ContasCorrentes", 0) != 0) continue;
        for (xmlNode* item : LeituraXml::filhos(secao)) {
            const xmlNode* codigo = LeituraXml::filho(item, "Entidade");
            if (!entidade.empty() && (codigo == nullptr || LeituraXml::texto(codigo) != entidade)) continue;
            std::string s = LeituraXml::nome(item) + ":";
            const std::function<void(const xmlNode*)> folhas = [&](const xmlNode* no) {
                const auto filhos = LeituraXml::filhos(no);
                if (filhos.empty()) s += " " + LeituraXml::nome(no) + "=" + LeituraXml::texto(no);
                for (const xmlNode* f : filhos) folhas(f);
            };
            for (const xmlNode* f : LeituraXml::filhos(item)) folhas(f);
            itens.push_back(s);
        }
    }
    return itens;
}

// The request of the monthly run of April for the entity and package (isolated or consolidated), its
// documents left to the caller to tick; the module runs it with the program's registration rules.
PedidoMensal abrilDaEntidade(TdmMensais& m, TelaGravada& tela, int entidade, bool conjunto)
{
    m.tela = &tela;
    m.Verificacoes = std::make_shared<VerificacoesCadastroPadrao>();
    PedidoMensal pedido;
    pedido.entidade = entidade;
    pedido.mes = 4;
    pedido.textoMes = "Abril";
    pedido.pacote = conjunto ? 1 : 0;
    pedido.textoPacote = conjunto ? "BALANCETE-CONJUNTO" : "BALANCETE-ISOLADO";
    return pedido;
}

class IdaEVoltaTest : public CargaTeste {
protected:
    void SetUp() override
    {
        CargaTeste::SetUp();
        auto& c = conexao();
        c.execute("DELETE FROM TABEMPRESA WHERE EMPRESA = 3");
        demo::PreencheEstruturaOrcamentaria(c);
        PreencheMovimentoMensal(c, 2022);
        PreencheContasCorrentes(c, 2022);
        // The loader stores the court's two-digit funding sources; the chamber's diary already uses them,
        // so that its bank domicile (which keeps a longer code as it stands) goes and comes back alike.
        c.execute("INSERT INTO FONGRUPO (FONGRUPO, FONGRUPODESC) VALUES ('01', 'TESOURO')");
        c.execute("UPDATE CONDIA_TCE SET FONGRUPO = '01' WHERE UG = 2 AND FONGRUPO = '001'");
        escreveAudespIni("[46.351.026/0001-85]\r\nDIR2022=" + pasta().string() + "/\r\nSIAFI_CODIGO=" +
                         std::string(29, '0') + "6291\r\n[PATH]\r\nXSDOFICIAL=" + pastaXsd().string() + "\r\n");
    }

    // The current-account document of April for the entity and package, by the program's monthly run.
    void geraContasCorrentes(int entidade, bool conjunto)
    {
        TdmMensais m(dm(), EtapasDoPrograma());
        PedidoMensal pedido = abrilDaEntidade(m, telaMensal, entidade, conjunto);
        pedido.documentos = {DocumentoMensal::ContaCorrente};
        m.GerarXML(pedido);
    }

    TelaGravada telaMensal;
};

// The chamber's April current accounts written by the monthly run, loaded back through the loader
// as the chamber's file (after the rows its own run stored are gone), and the town hall's
// consolidated package then emits the chamber's items exactly as the chamber's document had them.
TEST_F(IdaEVoltaTest, DocumentoDaCamaraCarregadoVoltaIgualNoPacoteConjunto)
{
    geraContasCorrentes(2, false);
    const auto daCamara = pasta() / "camara_abril.xml";
    std::filesystem::rename(pasta() / "BALANCETE-ISOLADO_2022_04_Abril_CONTAS-CORRENTES_A.XML", daCamara);
    const std::vector<std::string> itens = itensDoDocumento(daCamara);
    ASSERT_FALSE(itens.empty()) << telaMensal.textoMemo();
    std::set<std::string> tipos;
    for (const std::string& i : itens) tipos.insert(i.substr(0, i.find(':')));
    EXPECT_EQ(tipos, (std::set<std::string>{"CredorFornecedor", "DisponibilidadeFinanceira", "DomicilioBancario",
                                            "OrgaoConcessor"}));

    for (const carga::MapaDeRegistro& m : carga::MapasDeContasCorrentes())
        conexao().execute("DELETE FROM " + std::string(m.tabela) + " WHERE ENTIDADE_KOVA = 2");

    carga::CarregaXml carga(dm(), tela);
    carga::EscolhaDaCarga escolha;
    escolha.tipo = 2;
    escolha.mes = 3;
    escolha.entidade = "2";
    escolha.nomeEntidade = "CÂMARA MUNICIPAL DE TESTE";
    escolha.arquivo = daCamara;
    dialogos->responde(ResultadoModal::mrYes);
    ASSERT_TRUE(carga.Confirma(escolha).concluida) << ::testing::PrintToString(dialogos->textos());
    EXPECT_EQ(carga.VANTOREL, "S");

    geraContasCorrentes(1, true);
    const auto conjunto = pasta() / "BALANCETE-CONJUNTO_2022_04_Abril_CONTAS-CORRENTES_A.XML";
    ASSERT_TRUE(std::filesystem::exists(conjunto)) << telaMensal.textoMemo();
    EXPECT_EQ(itensDoDocumento(conjunto, "6292"), itens);
    EXPECT_FALSE(itensDoDocumento(conjunto, "6291").empty()) << "the town hall's own items are there too";
}

// The whole demo town, as audesp_demo fills it, on the loader's test town.
class DemoIdaEVoltaTest : public CargaTeste {
protected:
    void SetUp() override
    {
        CargaTeste::SetUp();
        auto& c = conexao();
        c.execute("UPDATE CADCLI SET CONSIDERA_ANOANT = 'S', CONVERSAO_DIARIO = 'N'");
        demo::PreencheCidadeDeDemonstracao(c, parametros(), plano(), 2022);
        escreveAudespIni("[46.351.026/0001-85]\r\nDIR2022=" + pasta().string() + "/\r\nSIAFI_CODIGO=" +
                         std::string(29, '0') + "6291\r\n[PATH]\r\nXSDOFICIAL=" + pastaXsd().string() + "\r\n");
    }

    // April's registrations, trial balance and current accounts of the entity, isolated, by the
    // program's monthly run.
    void geraAbril(int entidade)
    {
        TdmMensais m(dm(), EtapasDoPrograma());
        PedidoMensal pedido = abrilDaEntidade(m, telaMensal, entidade, false);
        pedido.documentos = {DocumentoMensal::ContaContabil, DocumentoMensal::ContaCorrente};
        m.GerarXML(pedido);
        TdmMensais cadastros(dm(), EtapasDoPrograma());
        pedido = abrilDaEntidade(cadastros, telaMensal, entidade, false);
        pedido.documentos = {DocumentoMensal::Cadastros};
        if (entidade == 1) telaMensal.responde(ResultadoModal::mrYes);  // the supplier without a name is deleted
        telaMensal.responde(ResultadoModal::mrNo);  // not the resend of the demo's marked registrations
        cadastros.GerarXML(pedido);
    }

    std::filesystem::path arquivo(const std::string& documento) const
    {
        return pasta() / ("BALANCETE-ISOLADO_2022_04_Abril_" + documento + "_A.XML");
    }

    // The loader's load of the file as the entity's April; true when it said success.
    bool carrega(const std::filesystem::path& caminho, int tipo, const std::string& entidade)
    {
        carga::CarregaXml carga(dm(), tela);
        carga::EscolhaDaCarga escolha;
        escolha.operacao = 'I';
        escolha.tipo = tipo;
        escolha.mes = 3;
        escolha.entidade = entidade;
        escolha.nomeEntidade = "ENTIDADE " + entidade;
        escolha.arquivo = caminho;
        dialogos->chamadas.clear();
        dialogos->responde(ResultadoModal::mrYes);
        return carga.Confirma(escolha).concluida && !dialogos->textos().empty() &&
               dialogos->textos().back() == "Registros do XML Gravados com Sucesso!!!";
    }

    // The current-account rows of the entity's April in every table, as "table|account|amounts...".
    std::vector<std::string> contasCorrentes(const std::string& entidade)
    {
        std::vector<std::string> todas;
        for (const carga::MapaDeRegistro& m : carga::MapasDeContasCorrentes())
            for (const std::string& l : linhas("SELECT '" + std::string(m.tabela) +
                                                   "', ENTIDADE_AUDESP, CONTACONTABIL, SALDOINICIAL, "
                                                   "COALESCE(NATINICIAL, ''), MOVIMENTOCREDITO, MOVIMENTODEBITO, "
                                                   "SALDOFINAL, COALESCE(NATFINAL, '') "
                                                   "FROM " +
                                                   std::string(m.tabela) + " WHERE ENTIDADE_KOVA = :E AND MES = '04'",
                                               db::Params{{"E", std::stoll(entidade)}}))
                todas.push_back(l);
        std::sort(todas.begin(), todas.end());
        return todas;
    }

    TelaGravada telaMensal;
};

std::size_t contaElementos(const xmlNode* no, const std::string& nome)
{
    std::size_t n = LeituraXml::nome(no) == nome ? 1 : 0;
    for (const xmlNode* f : LeituraXml::filhos(no)) n += contaElementos(f, nome);
    return n;
}

// Every document the demo town writes for April validates against the schema written from its
// declaration (the registrations wrote TermosAditivosConvenio after ContratoInicial and failed it),
// and the chamber's April loads back line for line: the trial-balance lines with an empty opening
// nature used to be dropped while the load said success.
TEST_F(DemoIdaEVoltaTest, AbrilDaCamaraValidaNoEsquemaEVoltaLinhaPorLinha)
{
    for (const int entidade : {1, 2}) {
        geraAbril(entidade);
        const std::filesystem::path esquemas = std::filesystem::path(AUDESP_SOURCE_DIR) / "tests/xml/xsd";
        for (const auto& [documento, esquema] :
             {std::pair{"Cadastros-Contabeis", "AUDESP_CADASTROSCONTABEIS_2014_A.xsd"},
              std::pair{"CONTA-CONTABIL", "UContasContabeis.xsd"},
              std::pair{"CONTAS-CORRENTES", "AUDESP_CONTASCORRENTES_2021_A.xsd"}}) {
            ASSERT_TRUE(std::filesystem::exists(arquivo(documento))) << documento << telaMensal.textoMemo();
            const ResultadoValidacao r = EsquemaXsd(esquemas / esquema).Valida(arquivo(documento), 3);
            EXPECT_TRUE(r.Valido()) << "entity " << entidade << " " << documento << ": "
                                    << (r.erros.empty() ? "" : r.erros.front().Texto());
        }
    }

    // The chamber's files, as they were written (entity 2 was the last run).
    const std::vector<std::string> correntes = contasCorrentes("2");
    const auto balancete = linhas("SELECT BALCO, SALDO_INICIAL, CREDI, DEBIT, SALDO_FINAL FROM CONPLA_TCE_MES WHERE "
                                  "UG = 2 AND MES = 4 ORDER BY BALCO");
    const LeituraXml documentoDoBalancete(DocumentoGravado(arquivo("CONTA-CONTABIL")));
    const std::size_t linhasDoBalancete = contaElementos(documentoDoBalancete.raiz(), "MovimentoMensal");
    ASSERT_GT(linhasDoBalancete, 0u);
    const LeituraXml documentoDosCadastros(DocumentoGravado(arquivo("Cadastros-Contabeis")));
    const xmlNode* listaDeCadastros = LeituraXml::filho(documentoDosCadastros.raiz(), "ListaCadastros");
    ASSERT_NE(listaDeCadastros, nullptr);

    ASSERT_TRUE(carrega(arquivo("CONTA-CONTABIL"), 1, "2")) << ::testing::PrintToString(dialogos->textos());
    const auto carregado = linhas("SELECT BALCO, SALDO_INICIAL, CREDI, DEBIT, SALDO_FINAL FROM CONPLA_TCE_MES WHERE "
                                  "UG = 2 AND MES = 4 ORDER BY BALCO");
    EXPECT_EQ(carregado.size(), linhasDoBalancete);
    EXPECT_EQ(carregado, balancete);

    ASSERT_TRUE(carrega(arquivo("CONTAS-CORRENTES"), 2, "2")) << ::testing::PrintToString(dialogos->textos());
    EXPECT_EQ(contasCorrentes("2"), correntes);

    ASSERT_TRUE(carrega(arquivo("Cadastros-Contabeis"), 0, "2")) << ::testing::PrintToString(dialogos->textos());
    std::int64_t cadastros = 0;
    for (const carga::MapaDeRegistro& m : carga::MapasDeCadastros())
        cadastros += conta("SELECT COUNT(*) FROM " + std::string(m.tabela) + " WHERE ENTIDADE_KOVA = 2 AND MES = '04'");
    EXPECT_EQ(static_cast<std::size_t>(cadastros), LeituraXml::filhos(listaDeCadastros).size());
}

// The demo town's January conciliation of the town hall's two accounts validates against the schema
// written from its declaration.
TEST_F(DemoIdaEVoltaTest, ConciliacaoDeJaneiroValidaNoEsquema)
{
    for (const char* conta : {"2001", "2002"})
        conexao().execute("INSERT INTO DESCON_CONCILIA (CONTA, MES, SIT) VALUES (:CONTA, '01', 'S')",
                          db::Params{{"CONTA", std::string(conta)}});
    TdmMensais m(dm(), EtapasDoPrograma());
    PedidoMensal pedido = abrilDaEntidade(m, telaMensal, 1, false);
    pedido.mes = 1;
    pedido.textoMes = "Janeiro";
    pedido.documentos = {DocumentoMensal::Conciliacao};
    m.GerarXML(pedido);
    const auto arquivo = pasta() / "AUDESP_CONCILIACAO_2022_01_ENT_1.XML";
    ASSERT_TRUE(std::filesystem::exists(arquivo)) << telaMensal.textoMemo();
    const ResultadoValidacao r = EsquemaXsd(std::filesystem::path(AUDESP_SOURCE_DIR) /
                                            "tests/xml/xsd/AUDESP_CONCILIACOESBANCARIASMENSAIS_2013_A.xsd")
                                     .Valida(arquivo, 3);
    EXPECT_TRUE(r.Valido()) << (r.erros.empty() ? "" : r.erros.front().Texto());
}

}  // namespace
}  // namespace audesp::teste
