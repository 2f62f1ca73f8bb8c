#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "AnualTeste.h"
#include "CidadeDemonstracao.h"
#include "common/Charset.h"
#include "support/ArquivosRevisados.h"
#include "support/LeituraXml.h"
#include "xml/ValidadorXsd.h"

namespace audesp::teste {
namespace {

// The annual run on the demo town of 2022: the diary closed on 31 December; of its six entities only
// the town hall has revenue budget rows.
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

    // The values of one budget element of the balance sheets in `nome`, entity by entity.
    std::vector<std::string> orcamentarios(const std::string& nome, const std::string& elemento) const
    {
        const LeituraXml xml(latin1ToUtf8(arquivo(nome)));
        std::vector<std::string> valores;
        for (xmlNode* n : LeituraXml::filhos(xml.raiz()))
            if (LeituraXml::nome(n) == "bal:BalancosEntidade")
                valores.push_back(
                    LeituraXml::texto(LeituraXml::filho(LeituraXml::filho(n, "bal:BalancoOrcamentario"), elemento)));
        return valores;
    }
};

// The town hall's balance sheets alone: its revenue forecast and collection found, the run ends with
// the success message.
TEST_F(ContasAnuaisDemoTest, BalancosDaPrefeituraTerminamComSucesso)
{
    executa({0, "1", {0}});
    EXPECT_EQ(tela.textosDosDialogos(), std::vector<std::string>{"Arquivos gerados com sucesso!"});
    EXPECT_TRUE(tela.memo().empty()) << ::testing::PrintToString(tela.memo());
    EXPECT_EQ(orcamentarios("AUDESP_BALANCO_ISOLADO_2022.XML", "bal:ReceitaPrevistaAtualizada"),
              std::vector<std::string>{"13000000.00"});
    EXPECT_EQ(orcamentarios("AUDESP_BALANCO_ISOLADO_2022.XML", "bal:TotalReceitaArrecadada"),
              std::vector<std::string>{"100130.72"});
}

// The whole town: one element per entity; the five entities without revenue budget rows each log
// their two missing revenue values, so the run ends with the error message.
TEST_F(ContasAnuaisDemoTest, EscreveOsBalancosDasEntidades)
{
    executa({1, {}, {0}});
    const std::string texto = arquivo("AUDESP_BALANCO_CONJUNTO_2022.XML");
    ASSERT_FALSE(texto.empty()) << ::testing::PrintToString(tela.textosDosDialogos());
    std::vector<std::string> semReceita;
    for (int i = 0; i < 5; ++i)
        semReceita.insert(semReceita.end(),
                          {"Receita Prevista não encontrada!!!", "Receita Arrecadada não encontrada!!!"});
    EXPECT_EQ(tela.memo(), semReceita);
    EXPECT_EQ(tela.textosDosDialogos(),
              std::vector<std::string>{"Existem Arquivos Gerados com Erro!!!\rVerifique o Log de Erros!!!"});
    EXPECT_EQ(orcamentarios("AUDESP_BALANCO_CONJUNTO_2022.XML", "bal:ReceitaPrevistaAtualizada"),
              (std::vector<std::string>{"13000000.00", "0.00", "0.00", "0.00", "0.00", "0.00"}));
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

// The town hall's activity report beside its balance sheets: the goals in force on 31 December with
// their realized values (goal 105 waits for its court code, so it is written as 0), the LDO actions
// with their execution (the two entered for one classification give the first), and the two budget
// actions without execution in the error log.
TEST_F(ContasAnuaisDemoTest, EscreveORelatorioDeAtividadesDaPrefeitura)
{
    executa({0, "1", {0, 3}});
    EXPECT_TRUE(std::filesystem::exists(pastaXml() / "AUDESP_BALANCO_ISOLADO_2022.XML"));
    const std::string nome = "AUDESP_RELATORIOATIVIDADES_ISOLADO_2022.XML";
    const std::string texto = arquivo(nome);
    ASSERT_FALSE(texto.empty()) << ::testing::PrintToString(tela.textosDosDialogos());
    std::vector<std::string> semApuracao;
    for (const std::string& l : tela.memo())
        if (l.rfind("Não foi encontrada apuração", 0) == 0) semApuracao.push_back(l);
    EXPECT_EQ(semApuracao,
              (std::vector<std::string>{"Não foi encontrada apuração para a Ação: 6291.2.2.0002.2003.04.122",
                                        "Não foi encontrada apuração para a Ação: 6291.4.5.0003.1001.12.361"}));
    const LeituraXml xml(latin1ToUtf8(texto));
    std::vector<std::string> indicadores, acoes;
    for (xmlNode* item : LeituraXml::filhos(xml.caminho("rel:ListaProgramasAcoes"))) {
        const std::string programa = LeituraXml::texto(LeituraXml::filho(item, "CodigoPrograma"));
        if (LeituraXml::nome(item) == "Acao") {
            acoes.push_back(programa + "." + LeituraXml::texto(LeituraXml::filho(item, "CodigoAcao")) + "=" +
                            LeituraXml::texto(LeituraXml::filho(item, "QuantidadeRealizada")));
            continue;
        }
        for (xmlNode* i : LeituraXml::filhos(item))
            if (LeituraXml::nome(i) == "Indicador")
                indicadores.push_back(programa + "." + LeituraXml::texto(LeituraXml::filho(i, "CodigoIndicador")) +
                                      "=" + LeituraXml::texto(LeituraXml::filho(i, "QuantidadeRealizada")));
    }
    EXPECT_EQ(indicadores,
              (std::vector<std::string>{"0002.102=24.00", "0003.103=93.25", "0005.0=6.00", "0060.160=3.00"}));
    EXPECT_EQ(acoes, (std::vector<std::string>{"0002.2002=1.00", "0002.2003=", "0002.2003=4.00",
                                               "0003.1001=", "0003.2004=2385.50", "0005.2006=6.00", "0060.2002=3.00"}));
    const EsquemaXsd esquema(std::filesystem::path(AUDESP_SOURCE_DIR) / "tests/annual/xsd/RelatorioAtividades.xsd");
    EXPECT_TRUE(esquema.Valida(pastaXml() / nome).erros.empty());
}

// The four documents ticked at once on the town hall: each writes its file, in the check list's order.
TEST_F(ContasAnuaisDemoTest, OsQuatroDocumentosMarcadosEscrevemOsQuatroArquivos)
{
    const std::vector<DocumentoGerado> gerados = executa({0, "1", {0, 1, 2, 3}});
    std::vector<std::string> arquivos;
    for (const DocumentoGerado& d : gerados)
        for (const std::string& a : d.arquivos) arquivos.push_back(std::filesystem::path(a).filename().string());
    EXPECT_EQ(arquivos, (std::vector<std::string>{
                            "AUDESP_BALANCO_ISOLADO_2022.XML", "AUDESP_CONTRATOCONCESSAO_ISOLADO_2022.XML",
                            "AUDESP_PRECATORIOS_ISOLADO_2022.XML", "AUDESP_RELATORIOATIVIDADES_ISOLADO_2022.XML"}))
        << ::testing::PrintToString(tela.textosDosDialogos());
    for (const std::string& a : arquivos) EXPECT_TRUE(std::filesystem::exists(pastaXml() / a)) << a;
}

// The demo town's annual documents, byte for byte: the four documents of the town hall alone and the
// balance sheets of the whole town, written with the clock set, against the reviewed files of
// tests/annual/esperados.
TEST_F(ContasAnuaisDemoTest, CadaDocumentoEhOsMesmosBytesQueSeuArquivoRevisado)
{
    executa({0, "1", {0, 1, 2, 3}});
    executa({1, {}, {0}});
    ComparaComOsRevisados(ArquivosDaPasta(pastaXml()),
                          std::filesystem::path(AUDESP_SOURCE_DIR) / "tests/annual/esperados",
                          PastaDosObtidos("anual"));
}

}  // namespace
}  // namespace audesp::teste
