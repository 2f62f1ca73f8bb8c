#include "desktop/lookups/TFrmPesquisa.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "desktop/common/AppException.h"
#include "desktop/common/DatasetModel.h"

TFrmPesquisa::TFrmPesquisa(const audesp::Pesquisa& pesquisa, const QString& nomeGrid,
                           const QHash<QString, QString>& titulos, QWidget* parent)
    : QDialog(parent), pesquisa_(pesquisa), conjunto_(audesp::CriaConjuntoDePesquisa(pesquisa)),
      grid_(new QTableView(this)), titulos_(titulos)
{
    grid_->setObjectName(nomeGrid);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->verticalHeader()->hide();
    grid_->horizontalHeader()->setStretchLastSection(true);

    edtLocalizar = new QLineEdit(this);
    edtLocalizar->setObjectName(QStringLiteral("edtLocalizar"));
    BtnOk = new QPushButton(QStringLiteral("&Confirmar"), this);
    BtnOk->setObjectName(QStringLiteral("BtnOk"));
    BtnOk->setDefault(true);
    BtnCancel = new QPushButton(QStringLiteral("Cancela&r"), this);
    BtnCancel->setObjectName(QStringLiteral("BtnCancel"));

    auto* busca = new QHBoxLayout;
    busca->addWidget(new QLabel(QStringLiteral("Localizar:"), this));
    busca->addWidget(edtLocalizar);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(BtnOk);
    botoes->addWidget(BtnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(busca);
    layout->addWidget(grid_);
    layout->addLayout(botoes);
    resize(560, 420);

    connect(BtnOk, &QPushButton::clicked, this, guardSlot([this] { confirma(); }));
    connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(grid_, &QTableView::doubleClicked, this, guardSlot([this] { confirma(); }));
    connect(edtLocalizar, &QLineEdit::textChanged, this, guardSlot([this](const QString& texto) { localiza(texto); }));
}

// The grid model watches the dataset: it goes first, while the dataset is still there.
TFrmPesquisa::~TFrmPesquisa() { delete modelo_; }

void TFrmPesquisa::showEvent(QShowEvent* evento)
{
    try {
        audesp::AbreConjuntoDePesquisa(*conjunto_, pesquisa_);
    } catch (...) {
        // Shown from here, and the lookup closes without a choice.
        AppException(std::current_exception());
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
        QDialog::showEvent(evento);
        return;
    }
    if (!modelo_) {
        modelo_ = new DatasetModel(*conjunto_, this);
        modelo_->setTitulos(titulos_);
        grid_->setModel(modelo_);
    } else {
        modelo_->recarrega();
    }
    for (int c = 0; c < modelo_->columnCount(); ++c) {
        const QString campo = QString::fromStdString(conjunto_->fieldDef(c).name).toUpper();
        grid_->setColumnHidden(c, soComTitulo_ && !titulos_.contains(campo));
    }
    if (modelo_->rowCount() > 0) grid_->selectRow(0);
    QDialog::showEvent(evento);
}

void TFrmPesquisa::localiza(const QString& texto)
{
    if (!modelo_ || texto.isEmpty()) return;
    for (int l = 0; l < modelo_->rowCount(); ++l)
        for (int c = 0; c < modelo_->columnCount(); ++c)
            if (modelo_->index(l, c).data().toString().contains(texto, Qt::CaseInsensitive)) {
                grid_->selectRow(l);
                grid_->scrollTo(modelo_->index(l, c));
                return;
            }
}

void TFrmPesquisa::confirma()
{
    const QModelIndex atual = grid_->currentIndex();
    if (!modelo_ || !atual.isValid()) return;
    modelo_->posiciona(atual.row());
    accept();
}
