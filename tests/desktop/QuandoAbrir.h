#pragma once

// What a window test does to the window that its next step opens, from inside the event loop that the
// step itself turns (a modal window's exec(), mostly).

#include <QApplication>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <utility>

namespace audesp::teste {

// A timer looks for the window at each turn of the event loop, a bounded number of turns, and acts on
// it once found. Every timer belongs to this object, which the test keeps (on its stack after the locals
// that the action refers to, or in its fixture): a step that opened no window leaves nothing behind to
// fire in a later test of the same process, where it would write to locals that are gone or act on
// that test's windows.
class QuandoAbrir {
public:
    // `acao(Janela&)` on the application's modal window once it is a `Janela` (named `nome`, if given).
    template <class Janela, class Acao>
    void modal(Acao acao, const QString& nome = {})
    {
        janela(
            [nome] {
                auto* aberta = qobject_cast<Janela*>(QApplication::activeModalWidget());
                return aberta && (nome.isEmpty() || aberta->objectName() == nome) ? aberta : nullptr;
            },
            std::move(acao));
    }

    // `acao(*procura())` once `procura()` finds the window (is not null).
    template <class Procura, class Acao>
    void janela(Procura procura, Acao acao)
    {
        espera(
            [procura = std::move(procura), acao = std::move(acao)]() mutable {
                auto* aberta = procura();
                if (aberta) acao(*aberta);
                return aberta != nullptr;
            },
            voltas);
    }

private:
    // Enough for a step that turns the event loop a few times before its window shows; a window that
    // never opens does not keep the loop spinning for the rest of the test.
    static constexpr int voltas = 200;

    void espera(std::function<bool()> achou, int restantes)
    {
        QTimer::singleShot(0, &dono_, [this, achou = std::move(achou), restantes]() mutable {
            if (!achou() && restantes > 0) espera(std::move(achou), restantes - 1);
        });
    }

    QObject dono_;
};

}  // namespace audesp::teste
