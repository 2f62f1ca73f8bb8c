/*
 * Serves a tree view from a text by keeping a node for each element read so far, each index
 * carrying a raw pointer to its node. mostra reads the root; fetchMore then appends children in
 * batches, resuming from the text position where the last child ended. The nodes hold positions in
 * texto_, so text and tree are replaced together inside one model reset.
 */
#include "desktop/tools/visualizador/ModeloArvoreXml.h"

#include <QApplication>
#include <QCursor>

ModeloArvoreXml::ModeloArvoreXml(QObject* parent) : QAbstractItemModel(parent) {}

ModeloArvoreXml::~ModeloArvoreXml() = default;

void ModeloArvoreXml::mostra(std::shared_ptr<const audesp::TextoDoArquivo> texto)
{
    // Views must drop their indexes, which point into the nodes that raiz_.reset() frees.
    beginResetModel();
    texto_ = std::move(texto);
    raiz_.reset();
    if (texto_)
        if (auto raiz = audesp::RaizDoTexto(*texto_)) {
            raiz_ = std::make_unique<No>();
            raiz_->elemento = std::move(*raiz);
            raiz_->completo = !raiz_->elemento.temFilhos;
        }
    endResetModel();
}

ModeloArvoreXml::No* ModeloArvoreXml::no(const QModelIndex& indice) const
{
    return indice.isValid() ? static_cast<No*>(indice.internalPointer()) : nullptr;
}

QModelIndex ModeloArvoreXml::index(int linha, int coluna, const QModelIndex& pai) const
{
    if (coluna < 0 || coluna > 1 || linha < 0) return {};
    if (!pai.isValid()) return raiz_ && linha == 0 ? createIndex(0, coluna, raiz_.get()) : QModelIndex();
    const No* p = no(pai);
    if (static_cast<std::size_t>(linha) >= p->filhos.size()) return {};
    // The pointer stays good when filhos grows, as the vector moves the unique_ptrs and not the
    // nodes.
    return createIndex(linha, coluna, p->filhos[static_cast<std::size_t>(linha)].get());
}

QModelIndex ModeloArvoreXml::parent(const QModelIndex& indice) const
{
    const No* n = no(indice);
    if (!n || !n->pai) return {};
    return createIndex(n->pai->linha, 0, n->pai);
}

int ModeloArvoreXml::rowCount(const QModelIndex& pai) const
{
    if (!pai.isValid()) return raiz_ ? 1 : 0;
    // By Qt's custom children hang from column 0, so the value column answers none.
    if (pai.column() != 0) return 0;
    return static_cast<int>(no(pai)->filhos.size());
}

int ModeloArvoreXml::columnCount(const QModelIndex&) const { return 2; }

QVariant ModeloArvoreXml::data(const QModelIndex& indice, int papel) const
{
    const No* n = no(indice);
    if (!n || papel != Qt::DisplayRole) return {};
    return QString::fromStdString(indice.column() == 0 ? n->elemento.rotulo : n->elemento.valor);
}

QVariant ModeloArvoreXml::headerData(int secao, Qt::Orientation orientacao, int papel) const
{
    if (orientacao != Qt::Horizontal || papel != Qt::DisplayRole) return {};
    return secao == 0 ? QStringLiteral("Elemento") : QStringLiteral("Valor");
}

bool ModeloArvoreXml::hasChildren(const QModelIndex& pai) const
{
    if (!pai.isValid()) return raiz_ != nullptr;
    // Answers from the element itself, so a branch shows as expandable before its children are
    // read.
    return pai.column() == 0 && no(pai)->elemento.temFilhos;
}

bool ModeloArvoreXml::faltamFilhos(const QModelIndex& pai) const
{
    const No* n = no(pai);
    return n && pai.column() == 0 && !n->completo;
}

bool ModeloArvoreXml::canFetchMore(const QModelIndex& pai) const
{
    return faltamFilhos(pai) && no(pai)->filhos.empty();
}

void ModeloArvoreXml::fetchMore(const QModelIndex& pai)
{
    No* n = no(pai);
    if (!n || n->completo) return;
    // The first batch starts at the element's content, a later one right after the last child
    // read.
    const std::uint64_t de = n->filhos.empty() ? n->elemento.conteudo : n->filhos.back()->elemento.fim;
    struct CursorDeEspera {
        CursorDeEspera() { QApplication::setOverrideCursor(Qt::WaitCursor); }
        ~CursorDeEspera() { QApplication::restoreOverrideCursor(); }
    };
    auto lidos = [&] {
        const CursorDeEspera espera;  // a branch that holds most of a large file takes a moment
        return audesp::FilhosNoTexto(*texto_, n->elemento, de, Lote);
    }();
    // A short batch means the end: 2500 children come as 1000, 1000 and 500. With exactly 2000 the
    // third read is empty, and completo is set here before the return below.
    n->completo = lidos.size() < Lote;
    // An empty batch would give beginInsertRows a last row before the first.
    if (lidos.empty()) return;
    const int primeira = static_cast<int>(n->filhos.size());
    beginInsertRows(pai, primeira, primeira + static_cast<int>(lidos.size()) - 1);
    for (auto& elemento : lidos) {
        auto filho = std::make_unique<No>();
        filho->elemento = std::move(elemento);
        filho->pai = n;
        filho->linha = static_cast<int>(n->filhos.size());
        filho->completo = !filho->elemento.temFilhos;
        n->filhos.push_back(std::move(filho));
    }
    endInsertRows();
}
