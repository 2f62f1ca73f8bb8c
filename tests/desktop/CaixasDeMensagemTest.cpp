// The program's message boxes as a clerk meets them: a short message keeps its whole caption on the
// title bar ("Audesp (Layout 2022)" was cut to "Audesp (L…out 2022)"), and the plain boxes of success
// of the procurement and resend runs carry the information icon (they carried none).

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

#include "DemonstracaoIniciada.h"
#include "desktop/common/DialogosQt.h"
#include "desktop/common/EscolhaEntidade.h"
#include "desktop/common/TelaQt.h"
#include "desktop/procurement/TFrmLicitacao.h"
#include "desktop/tools/reenvio/TFrmReenvioEntidade.h"

namespace {

using audesp::Botao;
using audesp::Botoes;
using audesp::TipoDialogo;

// A message box as it showed.
struct Caixa {
    QString texto;
    QString titulo;
    QMessageBox::Icon icone = QMessageBox::NoIcon;
    int largura = 0;
};

// While it lives, every message box that opens is noted once shown and answered with its escape
// button (OK or No).
class CaixasVistas {
public:
    CaixasVistas()
    {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!caixa || !caixa->isVisible()) return;
            vistas.push_back({caixa->text(), caixa->windowTitle(), caixa->icon(), caixa->width()});
            if (QAbstractButton* saida = caixa->escapeButton())
                saida->click();
            else
                caixa->reject();
        });
        timer_.start();
    }
    std::vector<Caixa> vistas;

private:
    QTimer timer_;
};

// The program's caption, for the tests that show the plain box.
class CaixasDeMensagemTest : public testing::Test {
protected:
    void SetUp() override
    {
        nomeAntes_ = QApplication::applicationName();
        QApplication::setApplicationName(QStringLiteral("Audesp (Layout 2022)"));
    }
    void TearDown() override { QApplication::setApplicationName(nomeAntes_); }

private:
    QString nomeAntes_;
};

TEST_F(CaixasDeMensagemTest, UmaMensagemCurtaMostraOTituloInteiro)
{
    DialogosQt dialogos;
    TelaQt tela{TelaQt::Controles{}};
    struct Caso {
        const char* nome;
        QString titulo;
        std::function<void()> mostra;
    };
    const std::vector<Caso> casos{
        {"the session's plain dialog", QStringLiteral("Audesp (Layout 2022)"),
         [&] { dialogos.MostraMensagem("OK.", TipoDialogo::mtCustom, Botoes::OK()); }},
        {"a warning", QStringLiteral("Atenção"),
         [&] { dialogos.MostraMensagem("OK.", TipoDialogo::mtWarning, Botoes::OK()); }},
        {"a question with its caption", QStringLiteral("Reenvio de Cadastros da Entidade"),
         [&] {
             dialogos.PerguntaComTitulo("Reenvio de Cadastros da Entidade", "Gerar?", TipoDialogo::mtConfirmation,
                                        Botoes::SimNao(), Botao::mbNo);
         }},
        {"buttons of its own", QStringLiteral("Audesp (Layout 2022)"),
         [&] {
             dialogos.PerguntaComRotulos("Audesp (Layout 2022)", "Gerar?", TipoDialogo::mtConfirmation,
                                         {{Botao::mbYes, "Sim"}, {Botao::mbNo, "Não"}}, Botao::mbNo);
         }},
        {"a run's plain message", QStringLiteral("Audesp (Layout 2022)"),
         [&] { tela.mensagem("OK.", "", TipoDialogo::mtInformation); }},
        {"a run's question", QStringLiteral("Atenção"),
         [&] { tela.pergunta("Gerar?", "Atenção", Botoes::SimNao(), Botao::mbNo); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        CaixasVistas caixas;
        c.mostra();
        ASSERT_EQ(caixas.vistas.size(), 1u);
        EXPECT_EQ(caixas.vistas[0].titulo.toStdString(), c.titulo.toStdString());
        EXPECT_GE(caixas.vistas[0].largura, DialogosQt::LarguraDoTitulo(c.titulo));
    }
}

// The run's plain message: the program's name as its caption; the icon of information, the only one
// it keeps.
TEST_F(CaixasDeMensagemTest, AMensagemSimplesDaExecucaoSoGuardaOIconeDeInformacao)
{
    TelaQt tela{TelaQt::Controles{}};
    CaixasVistas caixas;
    tela.mensagem("Arquivo(s) gerado com sucesso!!!", "", TipoDialogo::mtInformation);
    tela.mensagem("Informe o Mês de Referência!!! ", "", TipoDialogo::mtWarning);
    ASSERT_EQ(caixas.vistas.size(), 2u);
    EXPECT_EQ(caixas.vistas[0].icone, QMessageBox::Information);
    EXPECT_EQ(caixas.vistas[1].icone, QMessageBox::NoIcon);
    for (const Caixa& c : caixas.vistas) EXPECT_EQ(c.titulo.toStdString(), "Audesp (Layout 2022)");
}

class CaixasDaDemonstracaoTest : public audesp::teste::DemonstracaoIniciada {};

// The procurement run of every row for the town hall and the resend of entity 9's April, as the
// README walks them: each box that says the files were written carries the information icon, and
// every box its whole caption.
TEST_F(CaixasDaDemonstracaoTest, AsCaixasDeSucessoDaLicitacaoEDoReenvioTemIcone)
{
    CaixasVistas caixas;
    {
        TFrmLicitacao licitacao(*inicio->dm());
        licitacao.hoje = [] { return audesp::Date(2022, 6, 20); };
        licitacao.show();
        licitacao.editempresa->setText(QStringLiteral("1"));
        licitacao.editempresaExit();
        for (int i = 0; i < licitacao.RzCheckList1->count(); ++i)
            if (licitacao.RzCheckList1->item(i)->flags() & Qt::ItemIsUserCheckable)
                licitacao.RzCheckList1->item(i)->setCheckState(Qt::Checked);
        licitacao.btngerar->click();
    }
    {
        TFrmReenvioEntidade reenvio(*inicio->dm());
        reenvio.show();
        reenvio.RzMes->setCurrentIndex(3);
        reenvio.pesquisaEntidade = [] { return std::optional<EscolhaEntidade::Entidade>{{"9", "CONSORCIO"}}; };
        reenvio.PnEntidade->pesquisa();
        reenvio.btngerar->click();
    }
    std::vector<std::string> sucessos;
    for (const Caixa& c : caixas.vistas) {
        SCOPED_TRACE(c.texto.toStdString());
        EXPECT_GE(c.largura, DialogosQt::LarguraDoTitulo(c.titulo));
        if (!c.texto.contains(QStringLiteral("ucesso")) && !c.texto.contains(QStringLiteral("DEVERÁ SER ENVIADO")))
            continue;
        sucessos.push_back(c.texto.toStdString());
        EXPECT_EQ(c.icone, QMessageBox::Information);
    }
    EXPECT_EQ(sucessos, (std::vector<std::string>{
                            "Arquivo(s) gerado com sucesso!!!", "Arquivo(s) gerado com sucesso!!!",
                            "Arquivo(s) gerado com sucesso!!!", "Arquivo(s) Gerado(s) com Sucesso!",
                            "Arquivo Gerado com Sucesso!!!",
                            "O ARQUIVO DEVERÁ SER ENVIADO PELO USUÁRIO AUDESP DA ENTIDADE 9 CONSORCIO!!!"}));
}

}  // namespace
