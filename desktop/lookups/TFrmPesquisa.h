#pragma once

#include <QDialog>
#include <QHash>
#include <functional>
#include <memory>

#include "data/Pesquisas.h"
#include "dbclient/TClientDataSet.h"

class QTableView;
class QPushButton;
class QLineEdit;
class QHBoxLayout;
class DatasetModel;

// The common frame of the lookup windows: a client dataset on the main connection, its grid, a
// search box and the buttons "&Confirmar" (modal result OK) and "Cancela&r". A double click on the
// grid confirms; on OK the dataset stands on the chosen row. The grid shows the amounts in the money
// form of the totals ("1.500,00"), and a lookup opens at least as wide as its caption needs.
class TFrmPesquisa : public QDialog {
    Q_OBJECT
public:
    // The lookup (its dataset and default query), the grid and the column titles by field name.
    TFrmPesquisa(const audesp::Pesquisa& pesquisa, const QString& nomeGrid, const QHash<QString, QString>& titulos,
                 QWidget* parent);
    ~TFrmPesquisa() override;

    // The lookup's dataset. A caller may close it, set its command text and open it before
    // `exec`; a closed dataset is opened with the window's default command text when shown.
    audesp::db::TClientDataSet& conjunto() { return *conjunto_; }
    const audesp::db::TClientDataSet& conjunto() const { return *conjunto_; }

    QTableView* grid() const { return grid_; }
    QPushButton* BtnOk;
    QPushButton* BtnCancel;
    QLineEdit* edtLocalizar;

    // Moves to the first row whose cells contain the text (any column).
    void localiza(const QString& texto);
    // Makes the row (0-based, kept inside the rows) the grid's current one.
    void moveParaLinha(int linha);

    // The navigation buttons (shown by the lookups that offer them).
    QPushButton* btnPrimeiro;
    QPushButton* btnAnterior;
    QPushButton* btnProximo;
    QPushButton* btnUltimo;

    void setVisible(bool visivel) override;

protected:
    void showEvent(QShowEvent* evento) override;
    void confirma();
    // Shows only the columns the window gives a title to (the caller's query may return more, which
    // the window reads but the user does not need).
    void mostraSoColunasComTitulo() { soComTitulo_ = true; }
    // A click on a column title orders the rows by that column and marks it (OrdenaGrid).
    void ordenaPeloTitulo();
    // Shows the buttons first, previous, next and last beside OK.
    void mostraNavegacao();
    // Enter in the grid presses OK.
    void confirmaComEnter();
    // Enter in `campo` runs `acao` and nothing else (the dialog's default button stays unpressed);
    // with `comSetas`, Down and Up move the focus to the next and the previous control.
    void aoTeclarEnter(QWidget* campo, std::function<void()> acao, bool comSetas = false);
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    // The row of OK and Cancel.
    QHBoxLayout* linhaDeBotoes() const { return botoes_; }

private:
    // Hides the columns without a title (mostraSoColunasComTitulo); the grid shows every column again
    // whenever its rows are read anew.
    void escondeColunasSemTitulo();

    const audesp::Pesquisa& pesquisa_;
    std::unique_ptr<audesp::db::TClientDataSet> conjunto_;
    QTableView* grid_;
    DatasetModel* modelo_ = nullptr;
    QHash<QString, QString> titulos_;
    bool soComTitulo_ = false;
    QHBoxLayout* botoes_;
    struct Teclas {
        std::function<void()> enter;
        bool setas = false;
    };
    QHash<QObject*, Teclas> teclas_;
};
