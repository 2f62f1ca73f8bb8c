#pragma once

#include <QString>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "desktop/pension/CamposVinculados.h"
#include "desktop/pension/TFormBase.h"
#include "pension/TDMPrevidencia.h"

#include <QStyledItemDelegate>

class QComboBox;
class QGridLayout;
class QPlainTextEdit;
class QTableView;
class QToolButton;

// The statement grids' cells: amounts as "#,0.00" ("1.234,56"), the rest as the dataset shows them.
class FormatoDeValores : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QString texto(const QModelIndex& indice) const;

protected:
    void initStyleOption(QStyleOptionViewItem* opcao, const QModelIndex& indice) const override;
};

// The base of the pension statement windows (DRPA, DREI): the window's own pension data module,
// the entity `LEmpresa` the opener gives, the list of the family's rows, the record buttons bound to
// the family's operations with their messages, the period list locked while a stored row is changed,
// and the help buttons, enabled in both modes, each opening the help window on its page.
//
// A member window builds its controls, binds them through `campos()`, and declares its family, its
// grid columns, its period list, the first control of an insert and of an alter, and its own checks.
class TFrmDeclaracaoPrevidencia : public TFormBase {
    Q_OBJECT
public:
    ~TFrmDeclaracaoPrevidencia() override;

    // The entity whose rows the window shows; set by the opener before showing it.
    int LEmpresa = 0;
    audesp::TDMPrevidencia& modulo() { return *ADMPrevidencia; }

    QComboBox* EdMesRef = nullptr;
    QPlainTextEdit* EdObs = nullptr;
    QTableView* DBGrid1 = nullptr;

    void BtnIncluirClick();
    void BtnAlterarClick();
    void BtnExcluirClick();
    void BtnOkClick();
    void BtnCancelClick();
    // Enables every help button (help stays available in browse mode).
    void HabilitaBotoesAjuda();
    const std::vector<QToolButton*>& botoesDeAjuda() const { return ajudas_; }

    // Shows the help window on the page, replaceable by tests.
    std::function<void(const QString& pagina)> abreAjuda;

protected:
    struct Declaracao {
        audesp::FamiliaPrevidencia& familia;
        std::vector<std::pair<const char*, QString>> colunas;  // the grid's columns and titles
        std::function<std::optional<audesp::FalhaVerificacao>()> verificaJanela;
        // Whether Alterar locks the period list (a stored statement keeps its period).
        bool periodoFixoAoAlterar = true;
        // The member's own enabling rules, once an insert or an alter has put the window in edit mode.
        std::function<void()> aoEditar = {};
    };
    explicit TFrmDeclaracaoPrevidencia(QWidget* parent = nullptr);
    // Called by the member's constructor once its controls exist.
    void declara(Declaracao declaracao, QWidget* focoAoIncluir, QWidget* focoAoAlterar);

    CamposVinculados& campos() { return campos_; }
    // A help button named `nome` whose page `pagina` gives.
    QToolButton* botaoDeAjuda(const QString& nome, std::function<std::string()> pagina);
    // One row of a form: the label, the control and the help button named `botao` for the key `chave`.
    struct LinhaDoFormulario {
        const char* rotulo;
        QWidget* controle;
        const char* botao;
        const char* chave;
    };
    // The rows in a grid of label, control and help button; `pagina` writes the page of a key.
    QGridLayout* montaFormulario(std::initializer_list<LinhaDoFormulario> linhas,
                                 std::function<std::string(const char* chave)> pagina);
    // The observation memo (at most 500 characters) bound to OBS of the family's dataset.
    QPlainTextEdit* criaObservacao();
    // The period list bound to MESREF, its items shown as the texts and stored as the values given.
    QComboBox* criaPeriodo(const std::vector<std::pair<QString, QString>>& itens);
    void mostraMensagem(const audesp::ResultadoOperacao& r);
    static void foca(QWidget* w);
    void showEvent(QShowEvent* evento) override;

private:
    void modoNavegacao();
    void modoEdicao();

    std::unique_ptr<audesp::TDMPrevidencia> ADMPrevidencia;
    std::optional<Declaracao> declaracao_;
    QWidget* focoAoIncluir_ = nullptr;
    QWidget* focoAoAlterar_ = nullptr;
    DatasetModel* modelo_ = nullptr;
    CamposVinculados campos_;
    std::vector<QToolButton*> ajudas_;
};
