#pragma once

#include <QObject>

class QHeaderView;

// The column titles of every grid of the program, whichever window builds it: a column is never
// narrower than its title (the title's size hint of its header) when the grid is shown, when its
// columns are laid out again (a new model, a list read again) once the code that laid them out has
// finished, and when a column is sorted (the sort mark takes room), so no title is cut; a column the
// user narrows afterwards stays as the user left it. The titles are drawn by the style in the
// platform's palette: a grid gives its titles no style sheet of their own (one that set their colour
// lost its background on some styles and left white titles on near-white).
//
// Installed once on the application (AplicacaoAudesp), it watches every horizontal header that is
// shown.
class TitulosDasGrades : public QObject {
    Q_OBJECT
public:
    explicit TitulosDasGrades(QObject* pai = nullptr) : QObject(pai) {}

    // Widens each visible column of the header whose title does not fit.
    static void AjustaAosTitulos(QHeaderView* cabecalho);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    static void acompanha(QHeaderView* cabecalho);
};
