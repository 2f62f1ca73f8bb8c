/*
 * Turns a report design into an editable form and table, and back into a design. mostra keeps a
 * copy of the design and adds one row for each region and component; definicao starts from that
 * copy and writes the widgets' values over it. Nothing in a row refers to its component: the two
 * passes match by row number alone. Both therefore walk the design through paraCadaLinha, and the
 * table must keep the row order and count that mostra gave it.
 */
#include "desktop/reports/EditorLayout.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

using namespace audesp::relatorio;

QString qt(const std::string& s) { return QString::fromStdString(s); }

// Leaving out Qt::ItemIsEditable makes the cell read-only while it can still be selected.
QTableWidgetItem* fixo(const QString& texto)
{
    auto* item = new QTableWidgetItem(texto);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return item;
}

// The user can toggle the box but not type beside it, because the item is checkable without being
// editable.
QTableWidgetItem* marca(bool marcado)
{
    auto* item = new QTableWidgetItem;
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    item->setCheckState(marcado ? Qt::Checked : Qt::Unchecked);
    return item;
}

// The value is stored as a double, not as text, so Qt opens a numeric editor and definicao reads
// the number back without parsing a string.
QTableWidgetItem* numero(double valor)
{
    auto* item = new QTableWidgetItem;
    item->setData(Qt::EditRole, valor);
    return item;
}

// Used both to lock the caption cell and to decide whether it is read back, so the two passes
// agree on which captions can change.
bool temTexto(const Elemento& e)
{
    return e.tipo == TipoElemento::Texto || e.tipo == TipoElemento::Memo || e.tipo == TipoElemento::Variavel;
}

// Visits the regions and components of the report in the order of the table's rows.
template <typename F>
void paraCadaLinha(Definicao& d, F&& visita)
{
    // Exactly one of the two pointers is set on each call. Regions come before elements within a
    // band: with 2 regions and 3 elements, the regions take rows 0 and 1 and the elements rows 2
    // to 4.
    d.paraCadaBanda([&](audesp::relatorio::Banda& b) {
        for (auto& r : b.regioes) visita(b, &r, nullptr);
        for (auto& e : b.elementos) visita(b, nullptr, &e);
    });
}

}  // namespace

EditorLayout::EditorLayout(QWidget* pai) : QWidget(pai)
{
    orientacao_ = new QComboBox(this);
    orientacao_->setObjectName(QStringLiteral("cbOrientacao"));
    orientacao_->addItems({QStringLiteral("Retrato"), QStringLiteral("Paisagem")});
    margem_ = new QDoubleSpinBox(this);
    margem_->setObjectName(QStringLiteral("spMargem"));
    margem_->setRange(0, 60);
    margem_->setDecimals(2);
    margem_->setSuffix(QStringLiteral(" mm"));
    componentes_ = new QTableWidget(0, 9, this);
    componentes_->setObjectName(QStringLiteral("tblComponentes"));
    componentes_->setHorizontalHeaderLabels(
        {QStringLiteral("Banda"), QStringLiteral("Componente"), QStringLiteral("Texto"), QStringLiteral("Visível"),
         QStringLiteral("Fonte"), QStringLiteral("Negrito"), QStringLiteral("X (mm)"), QStringLiteral("Y (mm)"),
         QStringLiteral("Largura (mm)")});
    componentes_->horizontalHeader()->setSectionResizeMode(Texto, QHeaderView::Stretch);
    auto* pagina = new QFormLayout;
    pagina->addRow(QStringLiteral("Orientação:"), orientacao_);
    pagina->addRow(QStringLiteral("Margens:"), margem_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(pagina);
    layout->addWidget(componentes_);
}

void EditorLayout::mostra(const Definicao& relatorio)
{
    // Copied first because the rows below are built from base_, the same object definicao later
    // copies and walks.
    base_ = relatorio;
    orientacao_->setCurrentIndex(relatorio.pagina.paisagem ? 1 : 0);
    // One box stands for the four margins: it shows the left one, and definicao writes its value
    // to all four.
    margem_->setValue(relatorio.pagina.margemEsquerda);
    // Rows of an earlier design are dropped, so that row 0 is again the first region or component.
    componentes_->setRowCount(0);
    paraCadaLinha(base_, [this](const audesp::relatorio::Banda& b, const Regiao* r, const Elemento* e) {
        const int linha = componentes_->rowCount();
        componentes_->insertRow(linha);
        componentes_->setItem(linha, Banda, fixo(qt(b.nome)));
        componentes_->setItem(linha, Componente, fixo(qt(r ? r->nome : e->nome)));
        componentes_->setItem(linha, Visivel, marca(r ? r->visivel : e->visivel));
        if (r) {
            // A region has just its visibility to edit. The other cells get read-only items
            // because Qt lets the user type into a cell that has no item.
            for (int c : {Texto, Tamanho, Negrito, X, Y, Largura}) componentes_->setItem(linha, c, fixo(QString()));
            return;
        }
        auto* texto = new QTableWidgetItem(qt(e->texto));
        if (!temTexto(*e)) texto->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        componentes_->setItem(linha, Texto, texto);
        componentes_->setItem(linha, Tamanho, numero(e->fonte.tamanho));
        componentes_->setItem(linha, Negrito, marca(e->fonte.negrito));
        componentes_->setItem(linha, X, numero(e->x));
        componentes_->setItem(linha, Y, numero(e->y));
        componentes_->setItem(linha, Largura, numero(e->largura));
    });
}

Definicao EditorLayout::definicao() const
{
    // Whatever has no widget keeps its value from the copy. base_ itself is not touched, so the
    // method can be called repeatedly.
    Definicao d = base_;
    d.pagina.paisagem = orientacao_->currentIndex() == 1;
    d.pagina.margemSuperior = d.pagina.margemInferior = d.pagina.margemEsquerda = d.pagina.margemDireita =
        margem_->value();
    int linha = 0;
    paraCadaLinha(d, [&](audesp::relatorio::Banda&, Regiao* r, Elemento* e) {
        // The items are used without a null check: mostra puts one in each column of each row.
        const bool visivel = componentes_->item(linha, Visivel)->checkState() == Qt::Checked;
        if (r) {
            r->visivel = visivel;
        } else {
            e->visivel = visivel;
            if (temTexto(*e)) e->texto = componentes_->item(linha, Texto)->text().toStdString();
            const double tamanho = componentes_->item(linha, Tamanho)->data(Qt::EditRole).toDouble();
            // A size outside the range is ignored and the earlier one stays: 0 or 250 changes
            // nothing, 10.5 is taken.
            if (tamanho > 0 && tamanho <= 200) e->fonte.tamanho = tamanho;
            e->fonte.negrito = componentes_->item(linha, Negrito)->checkState() == Qt::Checked;
            e->x = componentes_->item(linha, X)->data(Qt::EditRole).toDouble();
            e->y = componentes_->item(linha, Y)->data(Qt::EditRole).toDouble();
            e->largura = componentes_->item(linha, Largura)->data(Qt::EditRole).toDouble();
        }
        // Advances for regions and elements alike; skipping either would shift the rows read for
        // what follows.
        ++linha;
    });
    return d;
}
