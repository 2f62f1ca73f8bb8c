// The demo town as the README's first command builds it, generated month by month from January with
// CONTA-CONTABIL and CONTA-CORRENTE ticked in "Mov. Contabeis", as the README walks it: January to
// March without a log line and booked, the diary lock left at March's end, April with the
// registrations' resource link alone.

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "DemonstracaoIniciada.h"
#include "desktop/common/EscolhaEntidade.h"
#include "desktop/common/TelaQt.h"
#include "desktop/monthly/TFrmArmazenado.h"
#include "desktop/monthly/Tfrmmensais.h"

namespace audesp::teste {
namespace {

using DemonstracaoMesAMesTest = DemonstracaoIniciada;

// The commitments of the procurement's bids and contracts (March and April) once had no entry in the
// diary, so that March logged "Despesas orçamentárias ... não estão atualizadas no diário Razão".
TEST_F(DemonstracaoMesAMesTest, EmpenhosDasComprasEstaoNoDiarioEJaneiroAMarcoSaemSemLinhaNoLog)
{
    Tfrmmensais janela(TDM::DM());
    std::vector<std::string> mensagens;
    janela.tela().mostraMensagem = [&](const std::string& texto, const std::string&, TipoDialogo) {
        mensagens.push_back(texto);
    };
    janela.tela().fazPergunta = [](const std::string&, const std::string&, Botoes, Botao) {
        return ResultadoModal::mrYes;
    };
    // The stored-month dialog of each month after January is confirmed as it opens.
    QTimer confirma;
    QObject::connect(&confirma, &QTimer::timeout, [] {
        if (auto* dialogo = qobject_cast<TFrmArmazenado*>(QApplication::activeModalWidget())) dialogo->BtnOkClick();
    });
    confirma.start(10);
    janela.show();
    janela.COMBOTIPO->setCurrentIndex(0);
    janela.PnEntidade->edit()->setText(QStringLiteral("1"));
    janela.PnEntidade->confere();
    for (int mes = 1; mes <= 4; ++mes) {
        SCOPED_TRACE("mês " + std::to_string(mes));
        janela.RzMes->setCurrentIndex(mes - 1);
        for (int d = 0; d < QuantidadeDocumentosMensais; ++d)
            if (QListWidgetItem* item = janela.item(static_cast<DocumentoMensal>(d)))
                item->setCheckState(Qt::Unchecked);
        janela.item(DocumentoMensal::ContaContabil)->setCheckState(Qt::Checked);
        janela.item(DocumentoMensal::ContaCorrente)->setCheckState(Qt::Checked);
        mensagens.clear();
        QTest::mouseClick(janela.btngerar, Qt::LeftButton);
        const QStringList log = janela.Memo1->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        const std::string mm = (mes < 10 ? "0" : "") + std::to_string(mes);
        const int livros =
            conta("SELECT COUNT(*) FROM DESCRITOR WHERE ENTIDADE_KOVA = 1 AND EXERC = '2022' AND MES = '" + mm + "'");
        ASSERT_FALSE(mensagens.empty());
        // The town hall's diary is locked up to March: booking January to March leaves the lock where it
        // is, and no box says it was changed (one once did for March, whose end it already was).
        for (const std::string& m : mensagens) EXPECT_EQ(m.find("foi alterada"), std::string::npos) << m;
        EXPECT_EQ(data::textoDe(banco().scalar("SELECT TRAVADIARIO FROM TABEMPRESA WHERE EMPRESA = 1")), "31/03/2022");
        if (mes < 4) {
            EXPECT_TRUE(log.isEmpty()) << janela.Memo1->toPlainText().toStdString();
            EXPECT_EQ(mensagens.front(), "Arquivos gerados com sucesso!");
            EXPECT_EQ(livros, 2);
        } else {
            ASSERT_EQ(log.size(), 2);
            for (const QString& linha : log)
                EXPECT_TRUE(linha.contains(QStringLiteral("ERRO: VINCULO 110 0005 NÃO PODE POSSUIR DESDOBRO")))
                    << linha.toStdString();
            EXPECT_EQ(livros, 0);
        }
    }
}

}  // namespace
}  // namespace audesp::teste
