#pragma once

#include <QDialog>
#include <QHash>
#include <memory>

#include "data/Pesquisas.h"
#include "dbclient/TClientDataSet.h"

class QTableView;
class QPushButton;
class QLineEdit;
class DatasetModel;

// The common frame of the lookup windows: a client dataset on the main connection, its grid, a
// search box and the buttons "&Confirmar" (modal result OK) and "Cancela&r". A double click on the
// grid confirms; on OK the dataset stands on the chosen row.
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

    QTableView* grid() const { return grid_; }
    QPushButton* BtnOk;
    QPushButton* BtnCancel;
    QLineEdit* edtLocalizar;

    // Moves to the first row whose cells contain the text (any column).
    void localiza(const QString& texto);

protected:
    void showEvent(QShowEvent* evento) override;
    void confirma();
    // Shows only the columns the window gives a title to (the caller's query may return more, which
    // the window reads but the user does not need).
    void mostraSoColunasComTitulo() { soComTitulo_ = true; }

private:
    const audesp::Pesquisa& pesquisa_;
    std::unique_ptr<audesp::db::TClientDataSet> conjunto_;
    QTableView* grid_;
    DatasetModel* modelo_ = nullptr;
    QHash<QString, QString> titulos_;
    bool soComTitulo_ = false;
};
