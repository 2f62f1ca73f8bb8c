#pragma once

#include <QObject>

class QColor;
class QHeaderView;
class QPalette;

// The columns of every grid of the program, whichever window builds it:
// - A column is never narrower than its title (the title's size hint of its header) when the grid
//   is shown, when its columns are laid out again (a new model, a list read again) once the code that
//   laid them out has finished, and when a column is sorted (the sort mark takes room), so no title is
//   cut.
// - In a table or a list (a tree without branches), a column whose cells in view are cut takes the
//   width they need from the room the grid leaves: the empty width beside its columns (less what a
//   stretched last column needs for its own) and the part of other columns wider than their titles
//   and cells in view. The columns never grow past the grid's width for it: a grid without room
//   keeps its widths. Only the rows in view are measured, through the view's delegate; no row is
//   fetched for it. This is done again when rows come or change and when the grid is resized.
// - A column the user sized with the mouse, or whose width comes from a layout the user saved
//   (ColunasDoUsuario), keeps the user's width against its cells for as long as it has that width
//   (a window that lays its columns out again and gives the user's widths back keeps them too), and
//   until the grid gets another model.
// The titles are drawn by the style in the platform's palette: a grid gives its titles no style sheet
// of their own (one that set their colour lost its background on some styles and left white titles
// on near-white). A disabled grid's titles take the platform's disabled colour, darkened (lightened
// on a dark palette) toward the enabled titles' colour just enough to read at 4.5:1 on their
// background: the platform's own pale grey measured 1.9:1.
//
// Installed once on the application (AplicacaoAudesp), it watches every horizontal header that is
// shown.
class TitulosDasGrades : public QObject {
    Q_OBJECT
public:
    explicit TitulosDasGrades(QObject* pai = nullptr) : QObject(pai) {}

    // Widens each visible column of the header whose title does not fit.
    static void AjustaAosTitulos(QHeaderView* cabecalho);
    // Widens the columns whose cells in view are cut, from the room the grid leaves (above).
    static void AjustaAoConteudo(QHeaderView* cabecalho);
    // How wide the grid's viewport would have to be for every column to show its title and its cells
    // in view whole, the columns' present widths kept where they are larger.
    static int LarguraParaAsColunas(QHeaderView* cabecalho);
    // The present widths of the header's columns are the user's: a layout the user saved, given back.
    static void ColunasDoUsuario(QHeaderView* cabecalho);
    // The colour for the titles of a disabled grid of the palette `paleta`.
    static QColor TituloDesabilitado(const QPalette& paleta);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    static void acompanha(QHeaderView* cabecalho);
};

// The contrast ratio of two colours, 1 to 21 (a text reads at ease from 4.5).
double ContrasteDasCores(const QColor& a, const QColor& b);
inline constexpr double ContrasteLegivel = 4.5;
