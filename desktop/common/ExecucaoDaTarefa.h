#pragma once

#include <QObject>

class QWidget;

// What a task window that runs documents and the main window say to each other: the task says that
// its run started or ended (the main window then turns the buttons of that kind of run off or on),
// and the main window says that the program is ending by a signal of the system (a run in progress
// then stops without questions). A task window creates one as its child; the main window connects
// to it when it opens the task.
class ExecucaoDaTarefa : public QObject
{
    Q_OBJECT
public:
    explicit ExecucaoDaTarefa(QWidget* janela);

    // The one of a task window, or null for a window that runs nothing.
    static ExecucaoDaTarefa* De(QWidget* janela);

    bool encerramentoPedido() const { return encerramentoPedido_; }
    void pedeEncerramento(bool pedido) { encerramentoPedido_ = pedido; }

signals:
    void execucaoMudou(bool executando);

private:
    bool encerramentoPedido_ = false;
};
