// The demo town as the README's first command builds it, walked through as the README tells: the
// procurement window with every row ticked for the town hall and the planning window with every item
// of both packages. Each run writes the files the README names, each valid against the program's
// schema of its kind, with the boxes the window shows.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ConstroiCidade.h"
#include "desktop/app/InicioAudesp.h"
#include "desktop/common/TelaQt.h"
#include "desktop/planning/Tfrminicial.h"
#include "desktop/procurement/TFrmLicitacao.h"
#include "settings/Sessao.h"
#include "support/DialogosGravados.h"
#include "support/PastaTemporaria.h"
#include "xml/EscritorXsd.h"
#include "xml/ValidadorXsd.h"
#include "xml/tribunal/AUDESP_CADASTRO_PLANEJAMENTO_2021_A.h"

namespace {

namespace fs = std::filesystem;
using audesp::TipoDialogo;

// A box the window showed: its text and its icon.
using Caixa = std::pair<std::string, TipoDialogo>;

class DemonstracaoDoReadmeTest : public testing::Test {
protected:
    audesp::teste::InstalaDialogosGravados dialogos;
    PastaTemporaria pasta;
    std::unique_ptr<InicioAudesp> inicio;
    std::vector<Caixa> caixas;
    std::vector<std::string> perguntas;

    fs::path demo() const { return pasta / "demo"; }
    fs::path xml() const { return demo() / "xml" / "2022"; }

    void SetUp() override
    {
        audesp::demo::ConstroiCidadeDeDemonstracao(
            demo(), {AUDESP_SCHEMA_DIR, fs::path(AUDESP_SOURCE_DIR) / "tests/xml/xsd", audesp::PastaDoExecutavel()});
        audesp::LinhaComando linha;
        linha.arquivoIni = demo() / "KOVA.INI";
        linha.parametros = {"ok"};
        inicio = std::make_unique<InicioAudesp>(linha);
        ASSERT_NE(inicio->inicia(), nullptr);
    }
    // The stand-in of the PPA/LDO module stays beside the test program: every demo town writes the
    // same file there, and the demo tests run at once in other processes that need it.
    void TearDown() override { inicio.reset(); }

    // Records the boxes and questions of a window's screen.
    void grava(TelaQt& tela)
    {
        tela.mostraMensagem = [this](const std::string& texto, const std::string&, TipoDialogo tipo) {
            caixas.emplace_back(texto, tipo);
        };
        tela.fazPergunta = [this](const std::string& texto, const std::string&, audesp::Botoes, audesp::Botao) {
            perguntas.push_back(texto);
            return audesp::ResultadoModal::mrNo;
        };
    }
    std::set<std::string> arquivos() const
    {
        std::set<std::string> nomes;
        for (const auto& f : fs::directory_iterator(xml())) nomes.insert(f.path().filename().string());
        return nomes;
    }
    // The bid documents' default namespace keeps the trailing blank the suite has always written
    // (the README says so): the validator names it first, and nothing else may follow.
    static void valida(const fs::path& arquivo, const fs::path& esquema)
    {
        SCOPED_TRACE(arquivo.filename().string());
        const audesp::ResultadoValidacao r = audesp::EsquemaXsd(esquema).Valida(arquivo);
        const bool espacoNoNamespace =
            !r.erros.empty() && r.erros.front().causa.find(" ' is not a valid URI") != std::string::npos;
        for (std::size_t i = espacoNoNamespace ? 1 : 0; i < r.erros.size(); ++i) ADD_FAILURE() << r.erros[i].Texto();
    }
};

// "Licitações", entity 1, every row ticked: one file per row with demo data, the lots numbered on
// from the lot the demo already holds; the three bid documents' boxes and the run's own, none a warning.
TEST_F(DemonstracaoDoReadmeTest, LicitacoesEscreveCadaArquivoDoReadmeValidoNumCliqueComAsCaixasDoProcesso)
{
    auto j = std::make_unique<TFrmLicitacao>(*inicio->dm());
    j->hoje = [] { return audesp::Date(2022, 6, 20); };
    grava(j->tela());
    j->show();
    j->editempresa->setText(QStringLiteral("1"));
    j->editempresaExit();
    for (int i = 0; i < j->RzCheckList1->count(); ++i)
        if (j->RzCheckList1->item(i)->flags() & Qt::ItemIsUserCheckable)
            j->RzCheckList1->item(i)->setCheckState(Qt::Checked);
    const std::set<std::string> antes = arquivos();
    QTest::mouseClick(j->btngerar, Qt::LeftButton);

    EXPECT_EQ(j->Memo1->toPlainText().toStdString(), "");
    EXPECT_TRUE(perguntas.empty()) << testing::PrintToString(perguntas);
    const Caixa documento{"Arquivo(s) gerado com sucesso!!!", TipoDialogo::mtInformation};
    EXPECT_EQ(caixas,
              (std::vector<Caixa>{
                  documento, documento, documento, {"Arquivo(s) Gerado(s) com Sucesso!", TipoDialogo::mtInformation}}));
    const std::map<std::string, std::string> esperados{
        {"AUDESP4_0_REGISTRO_PRECO_LT2.XML", "AUDESP4_LIC_REG_SIM_2023_A.xsd"},
        {"AUDESP4_1_LICITACAO_LT3.XML", "AUDESP4_LIC_REG_NAO1_2023_A.xsd"},
        {"AUDESP4_3_DISPENSA_INEXIGIBILIDADE_LT4.XML", "AUDESP4_LIC_REG_NAO3_2023_A.xsd"},
        {"AUDESP4_0_AJUSTE_CONTRATO_LT2.XML", "AUDESP4_AJUSTE_2023_A.xsd"},
        {"AUDESP4_0_AJUSTE_EMPENHO_LT3.XML", "AUDESP4_AJUSTE_2023_A.xsd"},
        {"AUDESP4_EMPENHO_LT4.XML", "AUDESP4_EMPENHO_2023_A.xsd"},
        {"AUDESP4_TERMOADITIVO_LT2.XML", "AUDESP4_TERMOADITIVO_2023_A.xsd"},
        {"AUDESP4_EXIGENCIAOBRA_LT2.XML", "AUDESP4_EXIGENCIASOBRAS_2023_A.xsd"},
        {"AUDESP4_EXECUCAO_LT2.XML", "AUDESP4_EXECUCAO_2021_A.xsd"},
        {"AUDESP4_DOCUMENTOFISCAL_LT3.XML", "AUDESP4_DOCUMENTOFISCAL_2021_A.xsd"},
        {"AUDESP4_PAGAMENTO_LT4.XML", "AUDESP4_PAGAMENTO_2021_A.xsd"},
    };
    std::set<std::string> novos;
    for (const std::string& nome : arquivos())
        if (!antes.count(nome)) novos.insert(nome);
    std::set<std::string> nomes;
    for (const auto& [nome, esquema] : esperados) nomes.insert(nome);
    EXPECT_EQ(novos, nomes);
    for (const auto& [nome, esquema] : esperados)
        if (novos.count(nome)) valida(xml() / nome, fs::path(AUDESP_SOURCE_DIR) / "tests/procurement/xsd" / esquema);
}

// "Planejamento": INICIAL with every item, the first period's registry, then the second period with
// every item: each file under the README's name, valid against the program's schema of its kind, and
// the LDO and the LOA run through the demo's stand-in of the suite's PPA/LDO module.
TEST_F(DemonstracaoDoReadmeTest, PlanejamentoEscreveCadaItemDoReadmeValidoNosDoisPacotes)
{
    auto j = std::make_unique<Tfrminicial>(*inicio->dm());
    grava(j->tela());
    j->show();
    const auto gera = [&](int pacote, int quadrimestre, std::vector<int> itens) {
        j->COMBOTIPO->setCurrentIndex(pacote);
        if (quadrimestre >= 0) j->RzMes->setCurrentIndex(quadrimestre);
        for (int item : itens) j->item(item)->setCheckState(Qt::Checked);
        QTest::mouseClick(j->btngerar, Qt::LeftButton);
        // The demo's own faults are lines of "Log Erros"; the missing module would be one too.
        EXPECT_EQ(j->Memo1->toPlainText().indexOf(QStringLiteral("Módulo PPA/LDO (")), -1)
            << j->Memo1->toPlainText().toStdString();
    };
    const std::set<std::string> antes = arquivos();
    gera(0, -1, {0, 1, 2, 3, 4});
    gera(1, 0, {0});
    gera(1, 1, {0, 1, 2, 3});
    EXPECT_TRUE(perguntas.empty()) << testing::PrintToString(perguntas);
    // The LDO's note, then each run's one final message: the demo's faults in "Log Erros" but for the
    // first period's registry.
    const Caixa comErros{"Arquivos gerados, verifique os erros encontrados na aba \"Log Erros\"!",
                         TipoDialogo::mtWarning};
    EXPECT_EQ(caixas, (std::vector<Caixa>{{"Efetue a conferencia das Metas Fiscais no Módulo PPA/LDO > Menu LDO > "
                                           "Digitação da LDO > Metas Fiscais, pois, após o armazenamento da LDO "
                                           "Inicial o mesmo não poderá ser alterado!",
                                           TipoDialogo::mtInformation},
                                          comErros,
                                          {"Arquivos gerados com sucesso!", TipoDialogo::mtInformation},
                                          comErros}));

    PastaTemporaria esquemas;
    const audesp::XmlUnidade& cadastro = audesp::AUDESP_CADASTRO_PLANEJAMENTO_2021_A::unidade;
    for (const audesp::ArquivoXsd& xsd : audesp::EscreveXsd(cadastro))
        PastaTemporaria::grava(esquemas / xsd.nome, xsd.texto);
    const fs::path registro = esquemas / (std::string(cadastro.nome) + ".xsd");
    const fs::path planejamento = fs::path(AUDESP_SOURCE_DIR) / "tests/planning/xsd";
    const std::map<std::string, fs::path> esperados{
        {"AUDESP_CADASTRO_PLANEJAMENTO_INICIAL_2022.XML", registro},
        {"AUDESP_CADASTRO_PLANEJAMENTO_REENVIO.XML", registro},
        {"AUDESP_CADASTRO_PLANEJAMENTO_01QUAD.XML", registro},
        {"AUDESP_CADASTRO_PLANEJAMENTO_02QUAD.XML", registro},
        {"AUDESP_PPA_INICIAL_2022_A.XML", planejamento / "PPAInicial.xsd"},
        {"AUDESP_PPA_ATUALIZADO_2022_02QUAD_A.XML", planejamento / "PPAAtualizado.xsd"},
        {"AUDESP_LDO_INICIAL_2022_A.XML", planejamento / "LDOInicial.xsd"},
        {"AUDESP_LDO_ATUALIZADO_2022_02QUAD_A.XML", planejamento / "LDOAtualizada.xsd"},
        {"AUDESP_LOA_INICIAL_2022_A.XML", planejamento / "LOAInicial.xsd"},
        {"AUDESP_LOA_ATUALIZADO_2022_02QUAD_A.XML", planejamento / "LOAAtualizada.xsd"},
    };
    std::set<std::string> novos;
    for (const std::string& nome : arquivos())
        if (!antes.count(nome)) novos.insert(nome);
    std::set<std::string> nomes;
    for (const auto& [nome, esquema] : esperados) nomes.insert(nome);
    EXPECT_EQ(novos, nomes);
    for (const auto& [nome, esquema] : esperados)
        if (novos.count(nome)) valida(xml() / nome, esquema);
}

}  // namespace
