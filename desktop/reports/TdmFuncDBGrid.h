#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <optional>

#include "common/Decimal.h"
#include "desktop/reports/Relatorio.h"

class QTableView;
class QWidget;
class QAction;

// The shared grid kit: every window with grids attaches it when it is created (`addFuncDBGrid`) and
// saves when it is destroyed (`salvaFuncDBGrid`). Each grid's columns (order, width, shown or not)
// are kept in a file per window beside the suite settings file.
class TdmFuncDBGrid : public QObject {
    Q_OBJECT
public:
    explicit TdmFuncDBGrid(QObject* parent = nullptr);

    // The folder of the layout files (the folder of KOVA.INI).
    void setPastaLayouts(const QString& pasta) { pasta_ = pasta; }
    QString pastaLayouts() const { return pasta_; }
    QString arquivoLayout(const QWidget* form) const;

    // Appends the shared items to the grid's context menu (after a separator when it already holds
    // more than one item) and restores the grid's saved columns.
    void addFuncDBGrid(QWidget* form, QTableView* grid);
    // For a grid attached before its columns existed (a list read on the first visit of its tab):
    // takes the columns as the window has just arranged them as the grid's standard ("Restaurar
    // Padrão") and applies the saved columns over them, as addFuncDBGrid does. Nothing for a grid
    // that was not attached.
    void restauraFuncDBGrid(QWidget* form, QTableView* grid);
    // Saves the grid's columns, or its choice of always using the standard layout. A grid without
    // columns (its list closed or never read) keeps the columns saved before. The layout file is
    // replaced whole or not at all: when it cannot be written (a read-only or full folder) the
    // previous file stays, a warning says so, and the result is false.
    bool salvaFuncDBGrid(QWidget* form, QTableView* grid);

    // What the menu items do, without their dialogs.
    // The row at or after `aPartirDe` whose cell in `coluna` contains the text (case and accents as
    // typed are ignored for case only); -1 when none.
    static int localiza(const QTableView* grid, int coluna, const QString& texto, int aPartirDe);
    // The exact sum of the column (amounts are read from the edit role); nothing when a non-empty cell
    // is not a number.
    static std::optional<audesp::Decimal> soma(const QTableView* grid, int coluna);
    // "1.234.567,89" (FormataMoeda).
    static QString formataValor(const audesp::Decimal& valor);
    void restauraPadrao(QTableView* grid);
    bool sempreUtilizaPadrao(const QTableView* grid) const;

    // The list report of the grid: its visible columns in the order shown, every row of its model.
    static Relatorio RelatorioDoGrid(const QTableView* grid, const QString& titulo, int tamanhoFonte,
                                     const QString& subtitulo);
    // The list report of the grid's visible columns, printed to the screen preview (or the printer
    // when `direto` is false), with the stored default layout of `chaveLayout` unless `semLayout`.
    static void ImprimeListaDBGrid(QTableView* grid, QWidget* dono, const QString& chaveLayout, int tamanhoFonte,
                                   const QString& subtitulo, bool direto, bool semLayout);

private:
    struct EstadoGrid {
        QByteArray padrao;  // the columns as the window designed them
        QString ultimaBusca;
        QPointer<QAction> sempre;
    };

    void criaMenu(QWidget* form, QTableView* grid);
    void aplicaColunasSalvas(QWidget* form, QTableView* grid);
    void localizaComDialogo(QTableView* grid, bool proximo);
    void somaComDialogo(QTableView* grid);
    void escolheColunas(QTableView* grid);
    bool eventFilter(QObject* objeto, QEvent* evento) override;

    QString pasta_;
    QHash<const QTableView*, EstadoGrid> estados_;
};
