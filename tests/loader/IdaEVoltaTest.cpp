#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "CargaTeste.h"
#include "support/Arquivos.h"
#include "DemoContasCorrentes.h"
#include "DemoMensal.h"
#include "EstruturaOrcamentaria.h"
#include "common/Charset.h"
#include "loader/CarregaXml.h"
#include "loader/MapasDeCarga.h"
#include "monthly/EtapasMensais.h"
#include "monthly/TdmMensais.h"
#include "support/LeituraXml.h"
#include "support/TelaGravada.h"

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
        for (int parte = 1; parte <= 7; ++parte) telaMensal.marcaParte(parte);
    }

    // The current-account document of April for the entity and package, by the program's monthly run.
    void geraContasCorrentes(const std::string& entidade, bool conjunto)
    {
        TdmMensais m(dm(), EtapasDoPrograma());
        m.tela = &telaMensal;
        m.ENTIDADE = entidade;
        m.CNPJ_CLI = "46.351.026/0001-85";
        m.ComboMesIndex = 3;
        m.ComboMesText = "Abril";
        m.ComboTipoIndex = conjunto ? 1 : 0;
        m.ComboTipoText = conjunto ? "BALANCETE-CONJUNTO" : "BALANCETE-ISOLADO";
        m.ANOSCHEMA = "2022";
        m.CONJUNTO = conjunto;
        m.GERA_ISOLADO = m.gravatabela = true;
        m.Marca(DocumentoMensal::ContaCorrente);
        m.GerarXML();
    }

    TelaGravada telaMensal;
};

// The chamber's April current accounts written by the monthly run, loaded back through the loader
// as the chamber's file (after the rows its own run stored are gone), and the town hall's
// consolidated package then emits the chamber's items exactly as the chamber's document had them.
TEST_F(IdaEVoltaTest, DocumentoDaCamaraCarregadoVoltaIgualNoPacoteConjunto)
{
    geraContasCorrentes("2", false);
    const auto daCamara = pasta() / "camara_abril.xml";
    std::filesystem::rename(pasta() / "BALANCETE-ISOLADO_2022_04_Abril_CONTAS-CORRENTES_A.XML", daCamara);
    const std::vector<std::string> itens = itensDoDocumento(daCamara);
    ASSERT_FALSE(itens.empty()) << telaMensal.textoMemo();
    std::set<std::string> tipos;
    for (const std::string& i : itens) tipos.insert(i.substr(0, i.find(':')));
    EXPECT_EQ(tipos, (std::set<std::string>{"CredorFornecedor", "DisponibilidadeFinanceira", "DomicilioBancario", "OrgaoConcessor"}));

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

    geraContasCorrentes("1", true);
    const auto conjunto = pasta() / "BALANCETE-CONJUNTO_2022_04_Abril_CONTAS-CORRENTES_A.XML";
    ASSERT_TRUE(std::filesystem::exists(conjunto)) << telaMensal.textoMemo();
    EXPECT_EQ(itensDoDocumento(conjunto, "6292"), itens);
    EXPECT_FALSE(itensDoDocumento(conjunto, "6291").empty()) << "the town hall's own items are there too";
}

} // namespace
} // namespace audesp::teste
