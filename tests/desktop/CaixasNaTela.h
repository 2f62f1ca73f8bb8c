#pragma once

// The window's messages as the program shows them, in modal boxes, and clicks as a clerk makes them,
// for the window tests whose fault shows only so (a recorded dialog opens no window to take a click).

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <memory>
#include <string>
#include <utility>

#include "QuandoAbrir.h"
#include "desktop/common/DialogosQt.h"
#include "settings/Sessao.h"
#include "support/DialogosGravados.h"

namespace audesp::teste {

// A click whose press opens a modal window (a message, a lookup, at once or from the event loop's
// next turn) has its release taken by that window, which blocks the one clicked; a box is then
// answered with its OK, after which its window is active again (as a window manager makes it). While
// it lives the session shows its messages so; they are recorded as the recorder records them.
class CaixasNaTela : public DialogosGravados {
public:
    CaixasNaTela() : anteriores_(sessao().dialogos)
    {
        sessao().dialogos = std::shared_ptr<Dialogos>(this, [](Dialogos*) {});
    }
    ~CaixasNaTela() override { sessao().dialogos = anteriores_; }
    CaixasNaTela(const CaixasNaTela&) = delete;
    CaixasNaTela& operator=(const CaixasNaTela&) = delete;

    void MostraMensagem(const std::string& texto, TipoDialogo tipo, Botoes botoes) override
    {
        DialogosGravados::MostraMensagem(texto, tipo, botoes);
        QWidget* janela = QApplication::activeWindow();
        std::unique_ptr<QMessageBox> caixa(DialogosQt::CriaCaixa(texto, tipo, botoes, Botao::mbOK, janela));
        QTimer::singleShot(0, caixa.get(), [this, c = caixa.get()] {
            soltaOBotao();
            if (QAbstractButton* ok = c->defaultButton())
                ok->click();
            else
                c->accept();
        });
        caixa->exec();
        if (janela) janela->activateWindow();
    }

    // A click on `w` through the window system, as the mouse gives it: what the press left for the
    // event loop runs before the release comes.
    void clica(QWidget* w)
    {
        janela_ = w->window()->windowHandle();
        ponto_ = w->mapTo(w->window(), w->rect().center());
        QTest::mousePress(janela_, Qt::LeftButton, {}, ponto_);
        QCoreApplication::processEvents();
        soltaOBotao();
    }
    // The release of the click under way (a modal window a test answers calls it first).
    void soltaOBotao()
    {
        if (!janela_) return;
        QTest::mouseRelease(std::exchange(janela_, nullptr), Qt::LeftButton, {}, ponto_);
    }

    // Gives up each lookup of kind `Pesquisa` that opens from now on, once the release of the click
    // under way has come (the lookup takes it), the window under it active again; `pesquisas` counts
    // them.
    template <class Pesquisa>
    void desisteDasPesquisas()
    {
        quandoAbrir_.modal<Pesquisa>([this](Pesquisa& pesquisa) {
            ++pesquisas_;
            soltaOBotao();
            pesquisa.reject();
            if (QWidget* sob = pesquisa.parentWidget()) sob->window()->activateWindow();
            desisteDasPesquisas<Pesquisa>();
        });
    }
    int pesquisas() const { return pesquisas_; }

private:
    std::shared_ptr<Dialogos> anteriores_;
    QWindow* janela_ = nullptr;
    QPoint ponto_;
    int pesquisas_ = 0;
    QuandoAbrir quandoAbrir_;
};

}  // namespace audesp::teste
