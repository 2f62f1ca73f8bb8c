/*
 * Runs a modal lookup around one dataset: showing the dialog opens the data and binds it to the
 * grid, the search box and navigation buttons move the grid's current row, and confirming carries
 * that row back to the dataset. The model is created only after the first successful open, so
 * methods reachable earlier test modelo_ for null. The grid's current index is the shared state:
 * localiza and moveParaLinha set it, confirma reads it. Subclasses switch on sorting, navigation
 * and key handling through the protected helpers.
 */
#include "desktop/lookups/TFrmPesquisa.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "desktop/common/AppException.h"
#include "desktop/common/DatasetModel.h"
#include "desktop/common/DialogosQt.h"
#include "desktop/common/OrdenaGrid.h"

// Keeps pesquisa by reference and reads it again at each show, so that object must outlive the
// dialog. No data is opened here.
TFrmPesquisa::TFrmPesquisa(const audesp::Pesquisa& pesquisa, const QString& nomeGrid,
                           const QHash<QString, QString>& titulos, QWidget* parent)
    : QDialog(parent), pesquisa_(pesquisa), conjunto_(audesp::CriaConjuntoDePesquisa(pesquisa)),
      grid_(new QTableView(this)), titulos_(titulos), botoes_(new QHBoxLayout)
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
    // Without autoDefault off, a focused navigation button would take Enter over from the default
    // button.
    const auto navegacao = [this](const char* texto, const char* nome) {
        auto* b = new QPushButton(QString::fromUtf8(texto), this);
        b->setObjectName(QLatin1String(nome));
        b->setAutoDefault(false);
        b->hide();
        botoes_->addWidget(b);
        return b;
    };
    btnPrimeiro = navegacao("|<", "btnPrimeiro");
    btnAnterior = navegacao("<", "btnAnterior");
    btnProximo = navegacao(">", "btnProximo");
    btnUltimo = navegacao(">|", "btnUltimo");
    btnPrimeiro->setToolTip(QStringLiteral("Primeiro"));
    btnAnterior->setToolTip(QStringLiteral("Anterior"));
    btnProximo->setToolTip(QStringLiteral("Próximo"));
    btnUltimo->setToolTip(QStringLiteral("Último"));
    botoes_->addStretch();
    botoes_->addWidget(BtnOk);
    botoes_->addWidget(BtnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(busca);
    layout->addWidget(grid_);
    layout->addLayout(botoes_);
    resize(560, 420);

    connect(BtnOk, &QPushButton::clicked, this, guardSlot([this] { confirma(); }));
    connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(grid_, &QTableView::doubleClicked, this, guardSlot([this] { confirma(); }));
    // With no current row this yields 0, so "previous" asks for -1 and "next" for 1; moveParaLinha
    // clamps the result.
    const auto atual = [this] { return grid_->currentIndex().isValid() ? grid_->currentIndex().row() : 0; };
    connect(btnPrimeiro, &QPushButton::clicked, this, [this] { moveParaLinha(0); });
    connect(btnAnterior, &QPushButton::clicked, this, [this, atual] { moveParaLinha(atual() - 1); });
    connect(btnProximo, &QPushButton::clicked, this, [this, atual] { moveParaLinha(atual() + 1); });
    connect(btnUltimo, &QPushButton::clicked, this, [this] { moveParaLinha(modelo_ ? modelo_->rowCount() - 1 : 0); });
    connect(edtLocalizar, &QLineEdit::textChanged, this, guardSlot([this](const QString& texto) { localiza(texto); }));
}

// The grid model watches the dataset: it goes first, while the dataset is still there.
TFrmPesquisa::~TFrmPesquisa() { delete modelo_; }

// The data is ready before the base class handles the event. A later show reuses the model and
// only reloads it.
void TFrmPesquisa::showEvent(QShowEvent* evento)
{
    try {
        audesp::AbreConjuntoDePesquisa(*conjunto_, pesquisa_);
    } catch (...) {
        // Shown from here, and the lookup closes without a choice.
        AppException(std::current_exception());
        // Queued because exec starts its event loop only after the show; a direct reject here
        // would come too early to end that loop.
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
        QDialog::showEvent(evento);
        return;
    }
    if (!modelo_) {
        modelo_ = new DatasetModel(*conjunto_, this);
        modelo_->setTitulos(titulos_);
        modelo_->mostraQuantias();
        grid_->setModel(modelo_);
        // Connected after setModel, so the grid handles the reset first and the hiding is applied
        // last.
        connect(modelo_, &QAbstractItemModel::modelReset, this, &TFrmPesquisa::escondeColunasSemTitulo);
    } else {
        modelo_->recarrega();
    }
    escondeColunasSemTitulo();
    // Gives confirma a current row from the start; with an empty result there is none and OK does
    // nothing.
    if (modelo_->rowCount() > 0) grid_->selectRow(0);
    QDialog::showEvent(evento);
}

void TFrmPesquisa::setVisible(bool visivel)
{
    if (visivel && !isVisible()) DialogosQt::AlargaParaOTitulo(*this);  // before the dialog places itself
    QDialog::setVisible(visivel);
}

// Field names are upper-cased before the lookup, so the keys of titulos_ must be in upper case: a
// field "codigo" matches only "CODIGO". Model column c is taken to be dataset field c.
void TFrmPesquisa::escondeColunasSemTitulo()
{
    if (!conjunto_->active()) return;
    for (int c = 0; c < modelo_->columnCount(); ++c) {
        const QString campo = QString::fromStdString(conjunto_->fieldDef(c).name).toUpper();
        grid_->setColumnHidden(c, soComTitulo_ && !titulos_.contains(campo));
    }
}

// Scans from the top, row by row, at every change of the text, comparing the displayed text
// without regard to case. Hidden columns count too. With no match or an empty text the current row
// stays.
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

// The dataset must be positioned before accept, since the caller reads the chosen row once the
// dialog returns. Without a current row the dialog stays open.
void TFrmPesquisa::confirma()
{
    const QModelIndex atual = grid_->currentIndex();
    if (!modelo_ || !atual.isValid()) return;
    modelo_->posiciona(atual.row());
    accept();
}

void TFrmPesquisa::moveParaLinha(int linha)
{
    // The empty case has to leave before the clamp, whose upper bound would be -1, below the lower
    // one. With 5 rows, 7 becomes 4 and -1 becomes 0.
    if (!modelo_ || !conjunto_->active() || modelo_->rowCount() == 0) return;
    linha = std::clamp(linha, 0, modelo_->rowCount() - 1);
    grid_->selectRow(linha);
    grid_->scrollTo(modelo_->index(linha, 0));
}

// Meant to be called once per window, as each call adds another connection. After sorting, the
// first row of the new order becomes current.
void TFrmPesquisa::ordenaPeloTitulo()
{
    connect(grid_->horizontalHeader(), &QHeaderView::sectionClicked, this, guardSlot([this](int coluna) {
                OrdenaGrid(*conjunto_, grid_, coluna);
                moveParaLinha(0);
            }));
}

void TFrmPesquisa::mostraNavegacao()
{
    for (QPushButton* b : {btnPrimeiro, btnAnterior, btnProximo, btnUltimo}) b->show();
}

void TFrmPesquisa::confirmaComEnter()
{
    aoTeclarEnter(grid_, [this] { confirma(); });
}

void TFrmPesquisa::aoTeclarEnter(QWidget* campo, std::function<void()> acao, bool comSetas)
{
    // Registering the same widget again replaces its earlier action.
    teclas_.insert(campo, Teclas{std::move(acao), comSetas});
    campo->installEventFilter(this);
}

// Returning true consumes the key, so neither the widget nor the dialog sees it. Widgets that are
// not registered, and other keys, take the normal route.
bool TFrmPesquisa::eventFilter(QObject* objeto, QEvent* evento)
{
    const auto t = teclas_.constFind(objeto);
    if (t == teclas_.cend() || evento->type() != QEvent::KeyPress) return QDialog::eventFilter(objeto, evento);
    const int tecla = static_cast<QKeyEvent*>(evento)->key();
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
        guardSlot(t->enter)();
        return true;
    }
    if (t->setas && (tecla == Qt::Key_Down || tecla == Qt::Key_Up)) {
        focusNextPrevChild(tecla == Qt::Key_Down);
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}
