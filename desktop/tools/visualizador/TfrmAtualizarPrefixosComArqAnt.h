#pragma once

#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace audesp {
class Dialogos;
}

// The developer tool "XSD": carries the namespace prefixes of the element names of a previous
// binding declaration (.def) into the regenerated one (AtualizaPrefixos). Modal; reached only in
// design mode.
class TfrmAtualizarPrefixosComArqAnt : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAtualizarPrefixosComArqAnt(audesp::Dialogos& dialogos, QWidget* parent = nullptr);

    QLineEdit* edArqNovo = nullptr;
    QLineEdit* edArqAnt = nullptr;
    QToolButton* sbArqNovo = nullptr;
    QToolButton* sbArqAnt = nullptr;
    QPushButton* btnIniciar = nullptr;
    QLabel* lbLinhas = nullptr;

    // The file dialog (filter of the declarations, starting folder); empty when cancelled. Tests
    // replace it.
    std::function<QString(const QString& filtro, const QString& pasta)> dialogoDeArquivo;

    void btnIniciarClick();

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void escolhe(QLineEdit* edit);
    // The trimmed path of the edit when it names an existing declaration; otherwise the warning,
    // the controls enabled again and the edit's file dialog.
    bool confere(QLineEdit* edit);
    void habilita(bool habilitado);

    audesp::Dialogos& dialogos_;
};
