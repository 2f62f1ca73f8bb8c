// The procurement window's second row on the demo town: the bids of every modality go into one file
// of their own, and the adhesions of the first row stay marked for theirs.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "CidadeTeste.h"
#include "DemoLicitacoes.h"
#include "DemoLicitacoesModalidades.h"
#include "data/TDM.h"
#include "desktop/app/InicioAudesp.h"
#include "desktop/common/TelaQt.h"
#include "desktop/procurement/TFrmLicitacao.h"
#include "support/DialogosGravados.h"

namespace {

class TFrmLicitacaoModalidadesTest : public testing::Test
{
protected:
    audesp::teste::InstalaDialogosGravados dialogos;
    CidadeTeste cidade;
    InicioAudesp inicio{cidade.linha()};
    std::vector<std::string> mensagens;

    std::filesystem::path xml() const { return cidade.pasta() / "xml"; }
    void SetUp() override
    {
        audesp::demo::PreencheLicitacoes(cidade.banco.connection(), 2022);
        audesp::demo::PreencheLicitacoesModalidades(cidade.banco.connection(), 2022);
        std::filesystem::create_directories(xml());
        cidade.escreveAudespIni(std::string("[") + CidadeTeste::Cnpj + "]\r\nDIR2022=" + xml().string() +
                                "/\r\nSIAFI_CODIGO=" + std::string(29, '0') + "6291\r\n");
        ASSERT_NE(inicio.inicia(), nullptr);
    }
    std::int64_t conta(const std::string& sql)
    {
        return std::get<std::int64_t>(cidade.banco.connection().scalar(sql));
    }
};

TEST_F(TFrmLicitacaoModalidadesTest, LinhaDoisGeraAsLicitacoesDeTodasAsModalidadesNumArquivo)
{
    TFrmLicitacao j(*inicio.dm());
    j.hoje = [] { return audesp::Date(2022, 6, 20); };
    j.tela().mostraMensagem = [this](const std::string& texto, const std::string&, audesp::TipoDialogo) {
        mensagens.push_back(texto);
    };
    j.show();
    QTest::keyClicks(j.editempresa, QStringLiteral("1"));
    j.editempresaExit();
    const auto itens = j.RzCheckList1->findItems(
        QStringLiteral("LICITAÇÕES - TODAS AS MODALIDADES (MAIS REGISTRO DE PREÇO E NÃO CARONA / ADESÃO)"),
        Qt::MatchExactly);
    ASSERT_EQ(itens.size(), 1);
    itens.front()->setCheckState(Qt::Checked);
    QTest::mouseClick(j.btngerar, Qt::LeftButton);

    EXPECT_EQ(mensagens, (std::vector<std::string>{"Arquivo(s) gerado com sucesso!!!", "Arquivo(s) Gerado(s) com Sucesso!"}))
        << j.Memo1->toPlainText().toStdString();
    EXPECT_TRUE(std::filesystem::exists(xml() / "AUDESP4_1_LICITACAO_LT1.XML"));
    EXPECT_FALSE(std::filesystem::exists(xml() / "AUDESP4_0_REGISTRO_PRECO_LT1.XML"));
    EXPECT_EQ(j.lblarqatu->text(), QStringLiteral("AUDESP4_1_LICITACAO_LT1.XML"));
    ASSERT_EQ(j.lstArqs->topLevelItemCount(), 1);
    EXPECT_EQ(j.lstArqs->topLevelItem(0)->text(1), QStringLiteral("7"));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM CADLICITACAO WHERE NUMLIC BETWEEN 20 AND 99 AND ENVIOU_TCE = 'S'"), 7);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM CADLICITACAO WHERE NUMLIC < 20 AND ENVIOU_TCE = 'X'"), 3);
}

} // namespace
