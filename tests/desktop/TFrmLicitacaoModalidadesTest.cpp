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

#include "DemoLicitacoes.h"
#include "DemoLicitacoesModalidades.h"
#include "LicitacaoNaCidadeTeste.h"

namespace {

// Both fillers write to the same bid table before the window starts, so the test can tell a row
// that filters its records from one that sends whatever is marked.
class TFrmLicitacaoModalidadesTest : public LicitacaoNaCidadeTeste {
protected:
    void SetUp() override
    {
        audesp::demo::PreencheLicitacoes(cidade.banco.connection(), 2022);
        audesp::demo::PreencheLicitacoesModalidades(cidade.banco.connection(), 2022);
        inicia();
    }
};

TEST_F(TFrmLicitacaoModalidadesTest, LinhaDoisGeraAsLicitacoesDeTodasAsModalidadesNumArquivo)
{
    const auto janelaAberta = janela();
    TFrmLicitacao& j = *janelaAberta;
    QTest::keyClicks(j.editempresa, QStringLiteral("1"));
    j.editempresaExit();
    // The title must match the row's text exactly, accents included; the size check below stops
    // the test before front() could be called on an empty list.
    const auto itens = j.RzCheckList1->findItems(
        QStringLiteral("LICITAÇÕES - TODAS AS MODALIDADES (MAIS REGISTRO DE PREÇO E NÃO CARONA / ADESÃO)"),
        Qt::MatchExactly);
    ASSERT_EQ(itens.size(), 1);
    itens.front()->setCheckState(Qt::Checked);
    QTest::mouseClick(j.btngerar, Qt::LeftButton);

    EXPECT_EQ(mensagens,
              (std::vector<std::string>{"Arquivo(s) gerado com sucesso!!!", "Arquivo(s) Gerado(s) com Sucesso!"}))
        << j.Memo1->toPlainText().toStdString();
    EXPECT_TRUE(std::filesystem::exists(xml() / "AUDESP4_1_LICITACAO_LT1.XML"));
    // Only the second row is ticked, so the adhesion file of the first row must not appear.
    EXPECT_FALSE(std::filesystem::exists(xml() / "AUDESP4_0_REGISTRO_PRECO_LT1.XML"));
    EXPECT_EQ(j.lblarqatu->text(), QStringLiteral("AUDESP4_1_LICITACAO_LT1.XML"));
    ASSERT_EQ(j.lstArqs->topLevelItemCount(), 1);
    // Column 1 holds the number of records in the file, here the seven bids that the next query
    // finds marked as sent.
    EXPECT_EQ(j.lstArqs->topLevelItem(0)->text(1), QStringLiteral("7"));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM CADLICITACAO WHERE NUMLIC BETWEEN 20 AND 99 AND ENVIOU_TCE = 'S'"), 7);
    // The three adhesions keep their 'X' and so remain available for a later run of the first row.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM CADLICITACAO WHERE NUMLIC < 20 AND ENVIOU_TCE = 'X'"), 3);
}

}  // namespace
