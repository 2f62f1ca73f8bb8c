#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "CidadeTeste.h"
#include "DemoFundos.h"
#include "DemoParcelamentos.h"
#include "data/TDM.h"
#include "data/Valores.h"
#include "desktop/app/InicioAudesp.h"
#include "desktop/common/TelaQt.h"
#include "desktop/monthly/Tfrmmensais.h"
#include "support/DialogosGravados.h"
#include "support/LeituraXml.h"

namespace {

using audesp::DocumentoMensal;
using audesp::DocumentoPrevidencia;
using audesp::teste::LeituraXml;

// The small town set for a monthly run of the program's window for the town hall, with the routine
// entries of the month `ref` logged; a test fills the demo rows it needs, then opens the window.
class TfrmmensaisPrevidenciaTest : public ::testing::Test {
protected:
    void prepara(const char* ref)
    {
        auto& c = cidade.banco.connection();
        c.execute("UPDATE CADCLI SET CONSIDERA_ANOANT = 'N', ENDERE = 'RUA UM, 1'");
        c.execute("UPDATE TABEMPRESA SET CODAUDESP = 6292 WHERE EMPRESA = 2");
        c.execute("INSERT INTO PCASP_LOG (PK_PCASP_LOG, SEQ, REF, TIPO_LANC, VRS_EVENTO, VRS_EXE) VALUES "
                  "(-1, 0, :REF, 'ROTINA', 2500, '1.0.0.0')",
                  audesp::db::Params{{"REF", std::string(ref)}});
        cidade.escreveAudespIniMensal();
    }
    // The program started on the town and its monthly window shown; nullptr when the start failed.
    Tfrmmensais* abre()
    {
        inicio = std::make_unique<InicioAudesp>(cidade.linha());
        if (inicio->inicia() == nullptr) return nullptr;
        janela = std::make_unique<Tfrmmensais>(*inicio->dm());
        janela->tela().mostraMensagem = [this](const std::string& texto, const std::string&, audesp::TipoDialogo) {
            mensagens.push_back(texto);
        };
        janela->show();
        return janela.get();
    }
    audesp::db::Connection& conexao() { return cidade.banco.connection(); }
    // "Gerar Arquivos" for the town hall's month at `indiceDoMes` of the list, with the fund registry
    // and the fund movements ticked.
    void geraOsFundos(Tfrmmensais& janela, int indiceDoMes)
    {
        janela.RzMes->setCurrentIndex(indiceDoMes);
        janela.COMBOTIPO->setCurrentIndex(0);
        janela.item(DocumentoMensal::Previdencia)->setCheckState(Qt::Checked);
        for (DocumentoPrevidencia d : {DocumentoPrevidencia::FundoInvestCad, DocumentoPrevidencia::FundoInvestMov})
            QTest::mouseClick(janela.caixa(d), Qt::LeftButton);
        QTest::mouseClick(janela.btngerar, Qt::LeftButton);
    }

    audesp::teste::InstalaDialogosGravados dialogos;
    CidadeTeste cidade;
    std::unique_ptr<InicioAudesp> inicio;
    std::unique_ptr<Tfrmmensais> janela;
    std::vector<std::string> mensagens;
};

// The monthly window of the program on the demo town's pension funds: the two fund boxes under
// "INSTIT. PREVIDÊNCIA", and a run of May for the town hall that writes both fund documents.
TEST_F(TfrmmensaisPrevidenciaTest, CaixasDosFundosEArquivosDoMesDeDemonstracao)
{
    prepara("05");
    auto& c = conexao();
    audesp::demo::PreencheFundos(c, 2022);
    ASSERT_NE(abre(), nullptr);
    Tfrmmensais& janela = *this->janela;
    janela.RzMes->setCurrentIndex(4);
    janela.COMBOTIPO->setCurrentIndex(0);
    QCheckBox* cadastro = janela.caixa(DocumentoPrevidencia::FundoInvestCad);
    QCheckBox* movimento = janela.caixa(DocumentoPrevidencia::FundoInvestMov);
    ASSERT_NE(cadastro, nullptr);
    ASSERT_NE(movimento, nullptr);
    EXPECT_EQ(cadastro->text(), QStringLiteral("Cadastro dos Fundos de Invest."));
    EXPECT_EQ(movimento->text(), QStringLiteral("Movimento dos Fundos de Invest."));
    EXPECT_FALSE(cadastro->isVisible()) << "shown only with the pension item";
    janela.item(DocumentoMensal::Previdencia)->setCheckState(Qt::Checked);
    ASSERT_TRUE(cadastro->isVisible());
    ASSERT_TRUE(movimento->isVisible());
    QTest::mouseClick(cadastro, Qt::LeftButton);
    QTest::mouseClick(movimento, Qt::LeftButton);
    ASSERT_TRUE(cadastro->isChecked());
    ASSERT_TRUE(movimento->isChecked());
    QTest::mouseClick(janela.btngerar, Qt::LeftButton);

    const auto pasta = cidade.pasta() / "xml";
    const LeituraXml registro(audesp::teste::DocumentoGravado(pasta / "FUNDO_INVESTIMENTO_CADASTRO_2022_05_ENT_1.XML"));
    ASSERT_NE(registro.raiz(), nullptr);
    EXPECT_EQ(LeituraXml::nomesDosFilhos(registro.raiz()),
              (std::vector<std::string>{"Descritor", "CadastroFundoInvestimento", "CadastroFundoInvestimento",
                                        "AlteracaoCadastroFundoInvestimento"}));
    const LeituraXml movimentos(
        audesp::teste::DocumentoGravado(pasta / "FUNDO_INVESTIMENTO_MOVIMENTO_2022_05_ENT_1.XML"));
    ASSERT_NE(movimentos.raiz(), nullptr);
    EXPECT_EQ(LeituraXml::filhos(movimentos.raiz()).size(), 4u) << "the Descritor and three movements";

    const std::string memo = janela.tela().textoMemo();
    EXPECT_NE(memo.find("O prazo de resgate foi definido em \"ANOS\""), std::string::npos) << memo;
    EXPECT_NE(memo.find("Movimento: Campo \"Qtd. Cotistas\" deve ser informado (Código Fundo: 1003)"),
              std::string::npos)
        << memo;
    ASSERT_FALSE(mensagens.empty());
    EXPECT_EQ(mensagens.back(), "Arquivos gerados, verifique os erros encontrados na aba \"Log Erros\"!");
    EXPECT_EQ(audesp::data::inteiroDe(c.scalar("SELECT COUNT(*) FROM DESCRITOR WHERE TIPO = 'FUNDOINV'")), 0);
}

// Regression: in March of the demo no fund is due and no movement is entered, yet the fund rows of
// the file list showed the done state of a written file. The registry writes nothing and the
// movements only the negative declaration: their rows have the state of their own.
TEST_F(TfrmmensaisPrevidenciaTest, MarcoSemFundosNaoMostraArquivoGravado)
{
    prepara("03");
    audesp::demo::PreencheFundos(conexao(), 2022);
    ASSERT_NE(abre(), nullptr);
    Tfrmmensais& janela = *this->janela;
    geraOsFundos(janela, 2);

    const auto pasta = cidade.pasta() / "xml";
    EXPECT_FALSE(std::filesystem::exists(pasta / "FUNDO_INVESTIMENTO_CADASTRO_2022_03_ENT_1.XML"));
    EXPECT_TRUE(std::filesystem::exists(pasta / "FUNDO_INVESTIMENTO_MOVIMENTO_2022_03_ENT_1.XML"));
    const audesp::TTela& tela = janela.tela();
    int linhasDosFundos = 0;
    for (int i = 0; i < tela.quantidadeLinhas(); ++i) {
        const audesp::LinhaArquivo linha = tela.linha(i);
        if (linha.arquivo.find("Fundo de Investimento") == std::string::npos) continue;
        ++linhasDosFundos;
        EXPECT_EQ(linha.status, audesp::StatusArquivo::NadaADeclarar) << linha.arquivo << " | " << linha.descricao;
    }
    EXPECT_EQ(linhasDosFundos, 4);
}

// Regression: with a fund without its framing the registry was refused with its box alone: no row in
// the file list, and the final message named no document left out.
TEST_F(TfrmmensaisPrevidenciaTest, CadastroRecusadoSemEnquadramentoTemLinhaENomeNaMensagemFinal)
{
    prepara("05");
    audesp::demo::PreencheFundos(conexao(), 2022);
    conexao().execute(
        "UPDATE TABFUNDOINVEST SET RENDAFIXA = NULL WHERE CODFI = (SELECT MIN(CODFI) FROM TABFUNDOINVEST)");
    ASSERT_NE(abre(), nullptr);
    Tfrmmensais& janela = *this->janela;
    geraOsFundos(janela, 4);

    EXPECT_FALSE(std::filesystem::exists(cidade.pasta() / "xml" / "FUNDO_INVESTIMENTO_CADASTRO_2022_05_ENT_1.XML"));
    const audesp::TTela& tela = janela.tela();
    std::vector<std::string> linhasDoCadastro;
    for (int i = 0; i < tela.quantidadeLinhas(); ++i) {
        const audesp::LinhaArquivo linha = tela.linha(i);
        if (linha.arquivo == "Cadastro de Fundo de Investimento")
            linhasDoCadastro.push_back(linha.descricao + " " + std::to_string(static_cast<int>(linha.status)));
    }
    EXPECT_EQ(linhasDoCadastro, std::vector<std::string>{"Não gerado 0"});
    ASSERT_GE(mensagens.size(), 2u);
    EXPECT_EQ(mensagens.front(),
              "Existem registros do cadastro de Fundo de Investimento sem informação do Enquadramento!!!\rEntre no "
              "cadastro de Fundo de Investimento e Informe!!!");
    EXPECT_EQ(mensagens.back(),
              "Arquivos gerados, verifique os erros encontrados na aba \"Log Erros\"!\rNenhum arquivo foi "
              "registrado, pois não foi gerado o arquivo Cadastro de Fundo de Investimento!");
}

// The monthly window of the program on the demo town's instalment agreements: the two instalment
// boxes under "INSTIT. PREVIDÊNCIA", refused outside the periods' closing months, and an April run
// for the town hall that writes both documents and books the pension package.
TEST_F(TfrmmensaisPrevidenciaTest, CaixasDosParcelamentosEArquivosDeAbril)
{
    prepara("04");
    auto& c = conexao();
    audesp::demo::PreencheParcelamentos(c, 2022);
    ASSERT_NE(abre(), nullptr);
    Tfrmmensais& janela = *this->janela;
    janela.RzMes->setCurrentIndex(4);
    janela.COMBOTIPO->setCurrentIndex(0);
    QCheckBox* cadastro = janela.caixa(DocumentoPrevidencia::CadParcRPPS);
    QCheckBox* movimento = janela.caixa(DocumentoPrevidencia::MovParcRPPS);
    ASSERT_NE(cadastro, nullptr) << "the program builds the registry";
    ASSERT_NE(movimento, nullptr) << "the program builds the movement";
    EXPECT_EQ(cadastro->text(), QStringLiteral("Cadastro Parcelamento com RPPS"));
    EXPECT_EQ(movimento->text(), QStringLiteral("Movimento Parcelamento com RPPS"));
    janela.item(DocumentoMensal::Previdencia)->setCheckState(Qt::Checked);
    ASSERT_TRUE(cadastro->isVisible());
    QTest::mouseClick(cadastro, Qt::LeftButton);
    EXPECT_FALSE(cadastro->isChecked()) << "May closes no four-month period";

    janela.RzMes->setCurrentIndex(3);
    janela.item(DocumentoMensal::Previdencia)->setCheckState(Qt::Checked);
    QTest::mouseClick(cadastro, Qt::LeftButton);
    QTest::mouseClick(movimento, Qt::LeftButton);
    ASSERT_TRUE(cadastro->isChecked());
    ASSERT_TRUE(movimento->isChecked());
    QTest::mouseClick(janela.btngerar, Qt::LeftButton);

    const auto pasta = cidade.pasta() / "xml";
    const LeituraXml registro(audesp::teste::DocumentoGravado(pasta / "CADASTRO_PARCELAMENTO_RPPS_2022_04_ENT_1.XML"));
    ASSERT_NE(registro.raiz(), nullptr);
    EXPECT_EQ(
        LeituraXml::nomesDosFilhos(registro.raiz()),
        (std::vector<std::string>{"Descritor", "CadastrodeParcelamentocomRPPS", "CadastrodeParcelamentocomRPPS"}));
    const LeituraXml movimentos(audesp::teste::DocumentoGravado(pasta / "MOV_PARCELAMENTO_RPPS_2022_04_ENT_1.XML"));
    ASSERT_NE(movimentos.raiz(), nullptr);
    EXPECT_EQ(LeituraXml::nomesDosFilhos(movimentos.raiz()),
              (std::vector<std::string>{"Descritor", "ParcelamentocomRPPS", "ParcelamentocomRPPS"}));
    EXPECT_EQ(janela.tela().textoMemo(), "");
    EXPECT_EQ(audesp::data::inteiroDe(c.scalar("SELECT COUNT(*) FROM DESCRITOR WHERE TIPO = 'FUNDOINV'")), 1);
}

}  // namespace
