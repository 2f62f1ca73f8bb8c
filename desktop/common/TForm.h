#pragma once

#include <QDialog>

class QShowEvent;

// The program's window class, from which the task and registration windows derive (the suite's
// specialisation of the platform's window under its own name). Each time the window is shown it
// sends the window-open usage event with its object name (through the session's
// RegistraAberturaTela, installed by the start-up with the usage analytics), and, when it has the
// resource-link code edit (a QLineEdit named `NomeEditVinculo`, case ignored), limits that edit to
// 4 characters.
class TForm : public QDialog {
    Q_OBJECT
public:
    static constexpr const char* NomeEditVinculo = "edtVinculo";
    static constexpr int TamanhoCodigoVinculo = 4;

    explicit TForm(QWidget* parent = nullptr);

    // What the window class does each time a window of the suite is shown (the usage event, the
    // resource-link edit), for a window of the suite that is not a dialog.
    static void AoMostrar(QWidget& janela, const QShowEvent& evento);

protected:
    void showEvent(QShowEvent* evento) override;
};
