/*
 * Lets the user move accounts between two filtered lists, those available and those detailed,
 * while the DetalhamentoBalancete member holds the datasets and carries out each move. A Lista
 * ties each grid to its filters and dataset, so the same code filters, sorts and reads the current
 * row on both sides. Rows reach a grid from the dataset through a DatasetModel and then a
 * colouring proxy. The constructor depends on its order: widgets, the two Lista records, loading,
 * models, and signals last.
 */
#include "desktop/trialbalance/TFrmBalanceteDetalha.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "dbclient/FieldConvert.h"
#include "desktop/common/AppException.h"
#include "desktop/common/DatasetModel.h"

namespace {

// The lists' rows: every other row on a light shade, black text.
class LinhasAlternadas : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    // The row number here is the position on screen, counted from 0, so rows 1, 3, 5 are shaded
    // and the stripes stay regular after a sort or a filter. Even rows fall through to the source
    // model for their background. The proxy maps rows one to one, which lets contaAtual use a grid
    // row directly on the dataset.
    QVariant data(const QModelIndex& indice, int papel) const override
    {
        if (papel == Qt::BackgroundRole && indice.row() % 2 == 1) return QColor(0xF7, 0xF7, 0xEF);
        if (papel == Qt::ForegroundRole) return QColor(Qt::black);
        return QIdentityProxyModel::data(indice, papel);
    }
};

QTableView* criaGrid(const QString& nome, QWidget* pai)
{
    auto* grid = new QTableView(pai);
    grid->setObjectName(nome);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->horizontalHeader()->setSectionsClickable(true);
    QPalette paleta = grid->palette();
    paleta.setColor(QPalette::Highlight, QColor(0xF7, 0xDE, 0x9C));
    paleta.setColor(QPalette::HighlightedText, Qt::black);
    grid->setPalette(paleta);
    return grid;
}

QLineEdit* criaFiltro(const QString& nome, QWidget* pai, bool maiusculas)
{
    auto* edit = new QLineEdit(pai);
    edit->setObjectName(nome);
    // textEdited fires for the user's typing but not for setText(), so the handler does not call
    // itself. setText() sends the caret to the end, hence the saved position: typing "b" between
    // "A" and "C" gives "AbC" with the caret at 2, and it is put back at 2 in "ABC".
    if (maiusculas)
        QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& texto) {
            const int posicao = edit->cursorPosition();
            edit->setText(texto.toUpper());
            edit->setCursorPosition(posicao);
        });
    return edit;
}

QPushButton* criaBotao(const QString& nome, const QString& texto, QWidget* pai)
{
    auto* botao = new QPushButton(texto, pai);
    botao->setObjectName(nome);
    return botao;
}

}  // namespace

TFrmBalanceteDetalha::TFrmBalanceteDetalha(audesp::TDM& dm, QWidget* parent) : QDialog(parent), detalhamento_(dm)
{
    setObjectName(QStringLiteral("FrmBalanceteDetalha"));
    setWindowTitle(QStringLiteral("Detalhar Conta no balancete"));
    setModal(true);

    GridDisponiveis = criaGrid(QStringLiteral("GridDisponiveis"), this);
    GridDetalhadas = criaGrid(QStringLiteral("GridDetalhadas"), this);
    edtContaDisponiveis = criaFiltro(QStringLiteral("edtContaDisponiveis"), this, false);
    edtNomeDisponiveis = criaFiltro(QStringLiteral("edtNomeDisponiveis"), this, true);
    cbTagDisponiveis = new QComboBox(this);
    cbTagDisponiveis->setObjectName(QStringLiteral("cbTagDisponiveis"));
    edtContaDetalhadas = criaFiltro(QStringLiteral("edtContaDetalhadas"), this, false);
    edtNomeDetalhadas = criaFiltro(QStringLiteral("edtNomeDetalhadas"), this, true);
    cbTagDetalhadas = new QComboBox(this);
    cbTagDetalhadas->setObjectName(QStringLiteral("cbTagDetalhadas"));
    BtnAdicionaTodas = criaBotao(QStringLiteral("BtnAdicionaTodas"), QStringLiteral(">>"), this);
    BtnRetiraTodas = criaBotao(QStringLiteral("BtnRetiraTodas"), QStringLiteral("<<"), this);
    BtnAdiciona = criaBotao(QStringLiteral("BtnAdiciona"), QStringLiteral(">"), this);
    BtnRetira = criaBotao(QStringLiteral("BtnRetira"), QStringLiteral("<"), this);
    BtnFechar = criaBotao(QStringLiteral("BtnFechar"), QStringLiteral("Fecha&r"), this);

    // Builds one side of the window, so both lists get the same arrangement. The returned layout
    // has no parent until addLayout() takes ownership of it; the widgets already belong to the
    // dialog.
    const auto coluna = [this](const QString& titulo, QTableView* grid, QLineEdit* conta, QLineEdit* nome,
                               QComboBox* tag, const QString& rotuloTag) {
        auto* layout = new QVBoxLayout;
        layout->addWidget(new QLabel(titulo, this));
        auto* filtros = new QGridLayout;
        filtros->addWidget(new QLabel(QStringLiteral("Filtrar conta"), this), 0, 0);
        filtros->addWidget(conta, 0, 1);
        filtros->addWidget(new QLabel(QStringLiteral("Filtrar nome"), this), 1, 0);
        filtros->addWidget(nome, 1, 1);
        filtros->addWidget(new QLabel(rotuloTag, this), 2, 0);
        filtros->addWidget(tag, 2, 1);
        layout->addLayout(filtros);
        layout->addWidget(grid);
        return layout;
    };
    auto* botoes = new QVBoxLayout;
    botoes->addStretch();
    for (QPushButton* b : {BtnAdicionaTodas, BtnAdiciona, BtnRetira, BtnRetiraTodas}) botoes->addWidget(b);
    botoes->addStretch();
    auto* listas = new QHBoxLayout;
    listas->addLayout(coluna(QStringLiteral("CONTAS DISPONÍVEIS"), GridDisponiveis, edtContaDisponiveis,
                             edtNomeDisponiveis, cbTagDisponiveis, QStringLiteral("Filtrar TAGs (Disponíveis)")));
    listas->addLayout(botoes);
    listas->addLayout(coluna(QStringLiteral("CONTAS QUE MOSTRARÃO DETALHAMENTO  NO BALANCETE"), GridDetalhadas,
                             edtContaDetalhadas, edtNomeDetalhadas, cbTagDetalhadas,
                             QStringLiteral("Filtrar TAGs (Detalhadas)")));
    auto* rodape = new QHBoxLayout;
    auto* nota = new QLabel(
        QStringLiteral("Contas localizadas do lado direito serão detalhadas na impressão do balancete!"), this);
    nota->setObjectName(QStringLiteral("lblNota"));
    rodape->addWidget(nota);
    rodape->addStretch();
    rodape->addWidget(BtnFechar);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(listas);
    layout->addLayout(rodape);
    resize(980, 560);

    // These records must be filled before preparaLista runs, since its slots read the widgets and
    // the dataset through them.
    disponiveis_ = {GridDisponiveis, edtContaDisponiveis, edtNomeDisponiveis, cbTagDisponiveis,
                    &detalhamento_.Disponiveis};
    detalhadas_ = {GridDetalhadas, edtContaDetalhadas, edtNomeDetalhadas, cbTagDetalhadas, &detalhamento_.Detalhadas};
    // Loading comes before carregaTags, which reads one of the module's datasets. The combos are
    // in turn filled before preparaLista connects them, so adding their items does not set off a
    // filter.
    detalhamento_.Carrega();
    carregaTags();
    modeloDisponiveis_ = std::make_unique<DatasetModel>(detalhamento_.Disponiveis);
    modeloDetalhadas_ = std::make_unique<DatasetModel>(detalhamento_.Detalhadas);
    // Keyed by field name, so each heading follows its field wherever the column stands.
    const QHash<QString, QString> titulos{{QStringLiteral("BALCO"), QStringLiteral("Conta")},
                                          {QStringLiteral("TITCO"), QStringLiteral("Nome")},
                                          {QStringLiteral("ESPECIFIC"), QStringLiteral("TAG")}};
    for (DatasetModel* m : {modeloDisponiveis_.get(), modeloDetalhadas_.get()}) m->setTitulos(titulos);
    // The proxy is a child of its grid, while the source model belongs to the window's unique_ptr;
    // the two therefore have different lifetimes, which the destructor deals with.
    GridDisponiveis->setModel(new LinhasAlternadas(GridDisponiveis));
    static_cast<QIdentityProxyModel*>(GridDisponiveis->model())->setSourceModel(modeloDisponiveis_.get());
    GridDetalhadas->setModel(new LinhasAlternadas(GridDetalhadas));
    static_cast<QIdentityProxyModel*>(GridDetalhadas->model())->setSourceModel(modeloDetalhadas_.get());
    preparaLista(disponiveis_);
    preparaLista(detalhadas_);

    connect(BtnAdiciona, &QPushButton::clicked, this, guardSlot([this] {
                // An empty account means that the grid has no current row, and the click then does
                // nothing.
                const std::string conta = contaAtual(disponiveis_);
                if (!conta.empty()) detalhamento_.Adiciona(conta);
            }));
    connect(BtnRetira, &QPushButton::clicked, this, guardSlot([this] {
                const std::string conta = contaAtual(detalhadas_);
                if (!conta.empty()) detalhamento_.Retira(conta);
            }));
    connect(BtnAdicionaTodas, &QPushButton::clicked, this, guardSlot([this] { detalhamento_.AdicionaTodas(); }));
    connect(BtnRetiraTodas, &QPushButton::clicked, this, guardSlot([this] { detalhamento_.RetiraTodas(); }));
    connect(BtnFechar, &QPushButton::clicked, this, &QDialog::accept);
}

// The grid models watch the datasets of the engine's module: they go first.
TFrmBalanceteDetalha::~TFrmBalanceteDetalha()
{
    // The proxies are children of the grids and are deleted only with the window's widgets, after
    // the members. Detaching them here keeps the views from asking for rows once the source models
    // are gone. Those models are declared after `detalhamento_`, so they are destroyed before the
    // datasets they watch.
    GridDisponiveis->setModel(nullptr);
    GridDetalhadas->setModel(nullptr);
}

// Fills both combos with the same kinds, taken from the first field of each record. The item added
// ahead of the loop becomes the current one, so neither list starts on a particular kind. Clearing
// first keeps a repeated call from doubling the items.
void TFrmBalanceteDetalha::carregaTags()
{
    audesp::db::Dataset& tags = detalhamento_.Especificacoes;
    for (QComboBox* combo : {cbTagDisponiveis, cbTagDetalhadas}) {
        combo->clear();
        combo->addItem(QString());
        for (int i = 0; i < tags.recordCount(); ++i)
            combo->addItem(QString::fromStdString(audesp::db::FieldConvert::toText(tags.valueAt(i, 0))));
    }
}

void TFrmBalanceteDetalha::preparaLista(Lista& lista)
{
    // The slots keep a reference to `lista`, not a copy, so it must be one of the window's own
    // members; a local record would be left dangling once this method returned.
    const auto filtro = guardSlot([this, &lista] { filtra(lista); });
    connect(lista.conta, &QLineEdit::textChanged, this, filtro);
    connect(lista.nome, &QLineEdit::textChanged, this, filtro);
    connect(lista.tag, &QComboBox::currentTextChanged, this, filtro);
    // The header reports the logical section, which is used as the field's index in the dataset.
    // This relies on the model showing the fields in dataset order, one column each.
    connect(lista.grid->horizontalHeader(), &QHeaderView::sectionClicked, this, guardSlot([this, &lista](int secao) {
                audesp::DetalhamentoBalancete::Ordena(*lista.conjunto, lista.conjunto->fieldAt(secao).name());
            }));
}

// Reads all three filters whichever of them changed, so narrowing by name keeps the account and
// kind already entered.
void TFrmBalanceteDetalha::filtra(const Lista& lista)
{
    audesp::DetalhamentoBalancete::Filtra(*lista.conjunto, lista.conta->text().toStdString(),
                                          lista.nome->text().toStdString(), lista.tag->currentText().toStdString());
}

// Takes the grid's row as the record's position in the dataset, so a model that reordered or hid
// rows between them would make ">" and "<" move the wrong account. The field is looked up by name,
// so the clicked column does not matter.
std::string TFrmBalanceteDetalha::contaAtual(const Lista& lista) const
{
    const QModelIndex atual = lista.grid->currentIndex();
    if (!atual.isValid()) return {};
    const int coluna = lista.conjunto->fieldIndex("BALCO");
    return audesp::db::FieldConvert::toText(lista.conjunto->valueAt(atual.row(), coluna));
}
