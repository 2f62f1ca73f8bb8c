// The entity field of a task window in the main window, checked on leaving it: leaving it for the main
// window's way out (Sair, another task, the task window's or the program's close) opens no lookup,
// and the way out goes through; a press on Sair released elsewhere leaves the check to the next
// click into the task window, where it runs once.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QWindow>
#include <functional>
#include <memory>
#include <vector>

#include "CaixasNaTela.h"
#include "CidadeTeste.h"
#include "desktop/annual/TFrmAnual.h"
#include "desktop/app/InicioAudesp.h"
#include "desktop/app/TFrmPrincipalAudesp.h"
#include "desktop/lookups/TFrmPesquisaEmpresa.h"
#include "desktop/monthly/Tfrmmensais.h"
#include "desktop/procurement/TFrmLicitacao.h"

namespace {

using audesp::teste::CaixasNaTela;

// The program on the test town, whose two entities generate AUDESP files (so the monthly and annual
// windows offer the entity field), its main window shown and active.
class TarefasNaJanelaPrincipal : public testing::Test {
protected:
    audesp::teste::InstalaDialogosGravados dialogos;
    CidadeTeste cidade;
    std::unique_ptr<InicioAudesp> inicio;
    TFrmPrincipalAudesp* principal = nullptr;

    void SetUp() override
    {
        auto& c = cidade.banco.connection();
        c.execute("UPDATE CADCLI SET CONSIDERA_ANOANT = 'N'");
        c.execute("UPDATE TABEMPRESA SET CODAUDESP = 6292 WHERE EMPRESA = 2");
        std::filesystem::create_directories(cidade.pasta() / "xml");
        cidade.escreveAudespIni(std::string("[") + CidadeTeste::Cnpj +
                                "]\r\nDIR2022=" + (cidade.pasta() / "xml").string() +
                                "/\r\nSIAFI_CODIGO=" + std::string(29, '0') + "6291\r\n");
        inicio = std::make_unique<InicioAudesp>(cidade.linha());
        principal = inicio->inicia();
        ASSERT_NE(principal, nullptr);
    }
    void TearDown() override { inicio.reset(); }

    // A task window with its entity field ready: the task button that opens it, another task's button,
    // what readies the field (none: the task window is not of the kind) and a list of the window to
    // click into.
    struct Tarefa {
        const char* nome;
        const char* botao;
        const char* outra;
        std::function<QLineEdit*(QWidget*)> entidade;
        std::function<QWidget*(QWidget*)> lista;
    };
    static std::vector<Tarefa> tarefas()
    {
        return {{"monthly", "BTNMOVIMENTOS", "BTNANUAL",
                 [](QWidget* w) -> QLineEdit* {
                     auto* j = qobject_cast<Tfrmmensais*>(w);
                     if (!j) return nullptr;
                     j->RzMes->setCurrentIndex(4);
                     j->COMBOTIPO->setCurrentIndex(0);
                     return j->editempresa;
                 },
                 [](QWidget* w) { return qobject_cast<Tfrmmensais*>(w)->RzCheckList1; }},
                {"procurement", "btnlicit", "BTNMOVIMENTOS",
                 [](QWidget* w) -> QLineEdit* {
                     auto* j = qobject_cast<TFrmLicitacao*>(w);
                     return j ? j->editempresa : nullptr;
                 },
                 [](QWidget* w) { return qobject_cast<TFrmLicitacao*>(w)->RzCheckList1; }},
                {"annual", "BTNANUAL", "btnlicit",
                 [](QWidget* w) -> QLineEdit* {
                     auto* j = qobject_cast<TFrmAnual*>(w);
                     if (!j) return nullptr;
                     j->ComboTipo->setCurrentIndex(0);
                     return j->editempresa;
                 },
                 [](QWidget* w) { return qobject_cast<TFrmAnual*>(w)->CkAnual; }}};
    }

    // With the main window shown and active and the entity lookups given up (counted by `caixas`),
    // opens the task window with a code no entity has typed into its entity field, which keeps the
    // focus; none when the window did not open.
    QWidget* abreComCodigoDesconhecido(const Tarefa& t, CaixasNaTela& caixas)
    {
        principal->show();
        principal->activateWindow();
        if (!QTest::qWaitFor([this] { return QApplication::activeWindow() == principal; })) return nullptr;
        caixas.desisteDasPesquisas<TFrmPesquisaEmpresa>();
        caixas.clica(principal->botao(QString::fromLatin1(t.botao)));
        QWidget* tarefa = principal->tarefaAtual();
        QLineEdit* edit = t.entidade(tarefa);
        if (!edit) return nullptr;
        EXPECT_TRUE(edit->isVisible());
        edit->setFocus();
        edit->clear();
        QTest::keyClicks(edit, QStringLiteral("77"));
        EXPECT_EQ(QApplication::focusWidget(), edit);
        return tarefa;
    }
};

TEST_F(TarefasNaJanelaPrincipal, SaidaDaJanelaPrincipalNaoAbreAPesquisaDaEntidade)
{
    struct Saida {
        const char* caso;
        std::function<void(TFrmPrincipalAudesp&, const Tarefa&, CaixasNaTela&)> sai;
        bool programaContinua;  // the main window still shown
    };
    const std::vector<Saida> saidas{
        {"Sair",
         [](TFrmPrincipalAudesp& p, const Tarefa&, CaixasNaTela& c) { c.clica(p.botao(QStringLiteral("BTNSAIR"))); },
         false},
        {"another task's button",
         [](TFrmPrincipalAudesp& p, const Tarefa& t, CaixasNaTela& c) {
             c.clica(p.botao(QString::fromLatin1(t.outra)));
         },
         true},
        {"the task window's close (Ctrl+F4)",
         [](TFrmPrincipalAudesp&, const Tarefa&, CaixasNaTela&) {
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4, Qt::ControlModifier);
         },
         true},
        {"the main window's close",
         [](TFrmPrincipalAudesp& p, const Tarefa&, CaixasNaTela&) { p.windowHandle()->close(); }, false}};
    for (const Saida& s : saidas)
        for (const Tarefa& t : tarefas()) {
            SCOPED_TRACE(std::string(s.caso) + ", " + t.nome);
            CaixasNaTela caixas;
            QPointer<QWidget> tarefa = abreComCodigoDesconhecido(t, caixas);
            ASSERT_TRUE(tarefa);
            s.sai(*principal, t, caixas);
            EXPECT_TRUE(QTest::qWaitFor([&] { return tarefa.isNull(); })) << "the task window is closed and freed";
            EXPECT_EQ(principal->isVisible(), s.programaContinua);
            EXPECT_EQ(caixas.pesquisas(), 0) << "no lookup on the way out";
            EXPECT_TRUE(caixas.textos().empty());
        }
}

// A press on Sair released elsewhere is no click: the program goes on, and the check of the field
// left for it runs at the next click into the task window, once: on a list of the window, or on the
// field itself (whose lookup, taking the focus from it, checks nothing again).
TEST_F(TarefasNaJanelaPrincipal, CampoDeixadoParaOSairSemCliqueEConferidoNaVolta)
{
    const struct {
        const char* caso;
        bool noCampo;
    } voltas[] = {{"back on a list", false}, {"back on the field", true}};
    for (const auto& volta : voltas)
        for (const Tarefa& t : tarefas()) {
            SCOPED_TRACE(std::string(volta.caso) + ", " + t.nome);
            CaixasNaTela caixas;
            QWidget* tarefa = abreComCodigoDesconhecido(t, caixas);
            ASSERT_TRUE(tarefa);
            QWidget* campo = QApplication::focusWidget();
            QWindow* tela = principal->windowHandle();
            auto centro = [this](QWidget* w) { return w->mapTo(principal, w->rect().center()); };
            QTest::mousePress(tela, Qt::LeftButton, {}, centro(principal->botao(QStringLiteral("BTNSAIR"))));
            QCoreApplication::processEvents();
            QTest::mouseRelease(tela, Qt::LeftButton, {}, centro(principal->statusBar()));
            EXPECT_TRUE(principal->isVisible()) << "no click, no end";
            EXPECT_EQ(principal->tarefaAtual(), tarefa);
            EXPECT_EQ(caixas.pesquisas(), 0);

            caixas.clica(volta.noCampo ? campo : t.lista(tarefa));
            EXPECT_EQ(caixas.pesquisas(), 1) << "the check runs once, back in the window";
            for (int turno = 0; turno < 10; ++turno) QCoreApplication::processEvents();
            EXPECT_EQ(caixas.pesquisas(), 1);
            EXPECT_TRUE(caixas.textos().empty());
        }
}

}  // namespace
