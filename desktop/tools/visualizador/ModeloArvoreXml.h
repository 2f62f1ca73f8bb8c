#pragma once

#include <QAbstractItemModel>
#include <memory>
#include <vector>

#include "tools/visualizador/ElementosDoTexto.h"

// The viewer's tree of a document's elements (column 0 the element with its attributes, column 1 its
// text when it holds only text), read from the text as its branches are unfolded: a branch's children
// come ModeloArvoreXml::Lote at a time, the next ones when the branch's end comes into view
// (VisaoDaArvore), so a document of any size shows only what was opened.
class ModeloArvoreXml : public QAbstractItemModel {
    Q_OBJECT
public:
    static constexpr std::size_t Lote = 1000;

    explicit ModeloArvoreXml(QObject* parent = nullptr);
    ~ModeloArvoreXml() override;

    // The tree of the text (none: empty), only its root read.
    void mostra(std::shared_ptr<const audesp::TextoDoArquivo> texto);

    QModelIndex index(int linha, int coluna, const QModelIndex& pai = {}) const override;
    QModelIndex parent(const QModelIndex& indice) const override;
    int rowCount(const QModelIndex& pai = {}) const override;
    int columnCount(const QModelIndex& pai = {}) const override;
    QVariant data(const QModelIndex& indice, int papel = Qt::DisplayRole) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel = Qt::DisplayRole) const override;
    bool hasChildren(const QModelIndex& pai = {}) const override;
    // Whether the view may read the branch's children by itself: only while none is read. Qt's tree
    // asks every open branch that can fetch more at each of its layouts, and an unfold asks twice, so a
    // branch begun reads its next batch only when fetchMore is called for it (VisaoDaArvore does, at
    // the branch's end).
    bool canFetchMore(const QModelIndex& pai) const override;
    // Reads the branch's next batch of children.
    void fetchMore(const QModelIndex& pai) override;
    // Whether the branch has children still to read.
    bool faltamFilhos(const QModelIndex& pai) const;

private:
    struct No {
        audesp::ElementoDoTexto elemento;
        No* pai = nullptr;
        int linha = 0;
        std::vector<std::unique_ptr<No>> filhos;
        bool completo = false;  // every child read
    };
    No* no(const QModelIndex& indice) const;

    std::shared_ptr<const audesp::TextoDoArquivo> texto_;
    std::unique_ptr<No> raiz_;
};
