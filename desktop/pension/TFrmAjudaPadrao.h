#pragma once

#include <QDialog>
#include <QString>

class QFrame;
class QPushButton;
class QTextBrowser;

// The help window of the pension registration windows: one local HTML page in a view that shows it
// without taking input, and the exit button "Sair (Esc)". The caller creates it, loads the page
// into `Crm`, shows it modally and frees it; a missing page leaves the view empty.
class TFrmAjudaPadrao : public QDialog {
    Q_OBJECT
public:
    explicit TFrmAjudaPadrao(QWidget* parent = nullptr);

    QTextBrowser* Crm;
    QFrame* PnConf;
    QFrame* pnButton;
    QPushButton* BtnSair;

    // Loads the local HTML file into the view.
    void carregaPagina(const QString& arquivo);

protected:
    void showEvent(QShowEvent* evento) override;
};
