#pragma once

#include <QString>
#include <functional>

#include "desktop/common/TForm.h"

class QFrame;
class QLabel;
class QPushButton;
class QVBoxLayout;
class QHBoxLayout;
class QKeyEvent;
class QLineEdit;
class ConfereNaSaida;

// The base window of the pension registration windows: the title panel, the toolbar of record
// actions (Inserir, Alterar, Excluir, Localizar, Imprimir, each on a panel of its own so a window can
// hide one), the window's own content, and the confirm, cancel and exit buttons at the bottom.
//
// A window is in browse mode (DesabilitaCampos: data controls disabled, record buttons and the grid
// enabled, Confirmar and Cancelar disabled) or in edit mode (HabilitaCampos: the inverse). Esc
// presses Cancelar while it is enabled (edit mode) and closes the window otherwise; the exit
// button's panel is hidden here and shown by every window built on the base.
class TFormBase : public TForm {
    Q_OBJECT
public:
    explicit TFormBase(QWidget* parent = nullptr);

    QFrame* PnTitulo;
    QLabel* lblTitulo;
    QFrame* PnInc;
    QFrame* pnlBtnIncluir;
    QPushButton* BtnIncluir;
    QFrame* pnlBtnAlterar;
    QPushButton* BtnAlterar;
    QFrame* pnlBtnExcluir;
    QPushButton* BtnExcluir;
    QFrame* pnlBtnLocalizar;
    QPushButton* BtnLocalizar;
    QFrame* pnlBtnImprimir;
    QPushButton* BtnImprimir;
    QFrame* PnConf;
    QFrame* pnButton;
    QFrame* pnlBtnOk;
    QPushButton* BtnOk;
    QFrame* pnlBtnCancel;
    QPushButton* BtnCancel;
    QFrame* pnlBtnSair;
    QPushButton* BtnSair;

    // The title, preceded by blanks as the windows write it.
    void defineTitulo(const QString& titulo);
    // Browse and edit mode over the whole window.
    void DesabilitaCampos();
    void HabilitaCampos();
    bool emEdicao() const;

public slots:
    void BtnSairClick();

protected:
    // The window's handlers of the base buttons (an empty one leaves its button unbound).
    struct Acoes {
        std::function<void()> incluir, alterar, excluir, confirmar, cancelar, localizar, imprimir;
    };
    void ligaBotoes(const Acoes& acoes);
    // The area between the toolbar and the bottom bar, for the window's own controls.
    QVBoxLayout* corpo() const { return corpo_; }
    // Adds a button to the toolbar, after the five of the base.
    QPushButton* adicionaBotao(const QString& nome, const QString& texto);
    // The check of a field on leaving it (ConfereNaSaida): never on the way to Cancelar.
    void confereAoSair(QLineEdit* campo, std::function<void()> confere);
    void keyPressEvent(QKeyEvent* evento) override;
    void reject() override;

private:
    QPushButton* botaoDaBarra(QHBoxLayout* barra, const QString& nome, const QString& texto, QFrame** painel);
    QVBoxLayout* corpo_;
    QHBoxLayout* barra_;
    ConfereNaSaida* saidas_;  // the window's, with BtnCancel
};

// Enter or Down moves the focus to the next control and Up to the previous one, in every control of
// `janela` that is not a grid, a multi-line text or a button; combo boxes listed in `soComEnter`
// move on with Enter only. Installed by the registration windows and the lookups of the family.
void NavegaComEnter(QWidget* janela);
