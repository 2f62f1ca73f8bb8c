#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;

// The wait window: shown without waiting while a long step runs. It has no behaviour of its own:
// the caller sets its labels and progress bar, repaints it and frees it when the step ends.
class TFrmAguarde : public QDialog {
    Q_OBJECT
public:
    explicit TFrmAguarde(QWidget* parent = nullptr);

    // Shows the window at once and lets it paint before the caller's work goes on.
    void mostra();
    // Repaints after the caller changed a label or the progress bar.
    void atualiza();

    QLabel* Label1;
    QLabel* Label2;
    QLabel* LARQ;
    QLabel* label_detalhe;
    QProgressBar* progresso;
};
