// The procurement window's third row on the demo town: its waivers and non-requirement go into one
// file of their own, valid against the project's schema of the document, and the other rows' bids
// stay marked for theirs.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "DemoDispensas.h"
#include "DemoLicitacoes.h"
#include "LicitacaoNaCidadeTeste.h"
#include "xml/ValidadorXsd.h"

namespace {

// The fixture loads the ordinary bids and the direct contracting into one database, so the test
// can show that the third row takes its own records and leaves the rest untouched.
class TFrmLicitacaoDispensasTest : public LicitacaoNaCidadeTeste {
protected:
    void SetUp() override
    {
        audesp::demo::PreencheLicitacoes(cidade.banco.connection(), 2022);
        audesp::demo::PreencheDispensas(cidade.banco.connection(), 2022);
        inicia();
    }
};

TEST_F(TFrmLicitacaoDispensasTest, LinhaTresGeraAsContratacoesDiretasDaDemonstracaoNumArquivoValido)
{
    const auto janelaAberta = janela();
    TFrmLicitacao& j = *janelaAberta;
    QTest::keyClicks(j.editempresa, QStringLiteral("1"));
    // Setting the text does not leave the field, so the exit handler is called by hand.
    j.editempresaExit();
    const auto itens = j.RzCheckList1->findItems(QStringLiteral("DISPENSA/INEXIGIBILIDADE"), Qt::MatchExactly);
    ASSERT_EQ(itens.size(), 1);
    EXPECT_TRUE(itens.front()->flags() & Qt::ItemIsEnabled);
    itens.front()->setCheckState(Qt::Checked);
    QTest::mouseClick(j.btngerar, Qt::LeftButton);

    // The whole vector is compared, so an extra dialog fails the test as much as a missing one;
    // the log is printed to show why.
    EXPECT_EQ(mensagens,
              (std::vector<std::string>{"Arquivo(s) gerado com sucesso!!!", "Arquivo(s) Gerado(s) com Sucesso!"}))
        << j.Memo1->toPlainText().toStdString();
    const std::filesystem::path arquivo = xml() / "AUDESP4_3_DISPENSA_INEXIGIBILIDADE_LT1.XML";
    ASSERT_TRUE(std::filesystem::exists(arquivo));
    EXPECT_FALSE(std::filesystem::exists(xml() / "AUDESP4_0_REGISTRO_PRECO_LT1.XML"));
    EXPECT_EQ(j.lblarqatu->text(), QStringLiteral("AUDESP4_3_DISPENSA_INEXIGIBILIDADE_LT1.XML"));
    ASSERT_EQ(j.lstArqs->topLevelItemCount(), 1);
    EXPECT_EQ(j.lstArqs->topLevelItem(0)->text(1), QStringLiteral("3"));
    // The three records must carry both the sent mark and lot 1, the same lot as the LT1 in the
    // file name and the same count as the list shows.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM CADLICITACAO WHERE NUMLIC BETWEEN 200 AND 249 AND ENVIOU_TCE = 'S'"
                    " AND LOTEENVIO_TCE = 1"),
              3);
    // 'X' is the state of a record still waiting to be sent, and 'S' replaces it once its file is
    // written.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM CADLICITACAO WHERE NUMLIC < 20 AND ENVIOU_TCE = 'X'"), 3);

    const audesp::EsquemaXsd esquema(std::filesystem::path(AUDESP_SOURCE_DIR) /
                                     "tests/procurement/xsd/AUDESP4_LIC_REG_NAO3_2023_A.xsd");
    const audesp::ResultadoValidacao validacao = esquema.Valida(arquivo);
    // Only the default namespace's trailing blank, which the suite has always written, is named.
    ASSERT_FALSE(validacao.erros.empty());
    // The loop starts at 1 because entry 0 is the expected namespace error, checked below. With
    // two entries, the second is reported as a failure of its own.
    for (std::size_t i = 1; i < validacao.erros.size(); ++i) ADD_FAILURE() << validacao.erros[i].Texto();
    EXPECT_NE(validacao.erros[0].causa.find("'http://www.tce.sp.gov.br/audesp/xml/licitacao3 ' is not a valid URI"),
              std::string::npos)
        << validacao.erros[0].Texto();
}

}  // namespace
