#pragma once

#include <QTreeView>

class ModeloArvoreXml;

// The viewer's tree on a ModeloArvoreXml of its own. It reads only what it shows: a branch's first
// batch when the branch is unfolded, its next batch when the last element read of it comes into view.
// Its element column is as wide as the widest element read, measured as the elements are read: sizing
// the column to its contents would lay the tree out again, and Qt's layout fetches more.
class VisaoDaArvore : public QTreeView {
    Q_OBJECT
public:
    explicit VisaoDaArvore(QWidget* parent = nullptr);
    ~VisaoDaArvore() override;

    ModeloArvoreXml& modelo() const { return *modelo_; }

protected:
    void verticalScrollbarValueChanged(int valor) override;

private:
    // Column 0 widened, if need be, to the elements `primeira` to `ultima` of `pai`.
    void alargaAosElementos(const QModelIndex& pai, int primeira, int ultima);
    // Column 0 as wide as its title and the root, as a tree just shown.
    void colunaDaRaiz();
    // The next batch of the branch whose last element read is on the screen.
    void leOFimDeRamoNaTela();

    ModeloArvoreXml* modelo_;
};
