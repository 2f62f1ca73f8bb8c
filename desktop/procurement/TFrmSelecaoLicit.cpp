/*
 * Builds one tab per declaration of Abas() and ties each to a list of the data module
 * _dmSelecaoLicit, which exists only between FormShow and the closing of the window. A list is
 * opened on the first visit to its tab; after that, searches, clicks and menu actions go to the
 * module, and the grid and the status bar are then brought into line with the list's current
 * record. The data passes from the dataset through DatasetModel and ModeloSelecao to the grid, and
 * those models refer to the module's lists, so liberaModulo must take them down before the module.
 * Handlers check listaAberta first, because the widgets live longer than the module does.
 */
#include "desktop/procurement/TFrmSelecaoLicit.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QUrl>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <map>
#include <vector>

#include "common/Texto.h"
#include "data/TDM.h"
#include "dbclient/FieldConvert.h"
#include "desktop/common/AppException.h"
#include "desktop/common/CaptionForm.h"
#include "desktop/common/DatasetModel.h"
#include "desktop/common/TFrmAguarde.h"
#include "desktop/controls/TEvDateEdit.h"
#include "desktop/controls/TEvNumEdit.h"
#include "desktop/procurement/AbasSelecaoLicit.h"
#include "desktop/procurement/TFrmAudespXML.h"
#include "desktop/reports/TdmFuncDBGrid.h"
#include "procurement/selecao/SelecaoVerificacoes.h"
#include "procurement/selecao/TdmSelecaoLicit.h"
#include "settings/ConfiguracaoAudesp.h"
#include "settings/Dialogos.h"
#include "settings/Sessao.h"

using audesp::TipoSelecao;

// The eight arguments of InicializaCds and the eight grid names given to the kit are written out
// by hand, so a change in the number of kinds has to stop the build here until they are adapted.
static_assert(audesp::QuantidadeTiposSelecao == 8, "one tab per kind of record");

namespace {

QString q(const std::string& texto) { return QString::fromStdString(texto); }
QString u(const char* texto) { return QString::fromUtf8(texto); }

using namespace audesp::selecao;

// The three state icons of the legend: not selected, selected for the next file, already generated.
QPixmap IconeEstado(int icone)
{
    // icone must be 0, 1 or 2, as it indexes the colour table unchecked. Icon 0 is an empty white
    // box; 1 and 2 also get a tick, black on yellow and white on green.
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter pintor(&p);
    pintor.setRenderHint(QPainter::Antialiasing);
    const QColor cores[] = {QColor(255, 255, 255), QColor(255, 215, 0), QColor(0, 150, 70)};
    pintor.setPen(QColor(64, 64, 64));
    pintor.setBrush(cores[icone]);
    pintor.drawRoundedRect(1, 1, 13, 13, 2, 2);
    if (icone > 0) {
        pintor.setPen(QPen(icone == 1 ? QColor(0, 0, 0) : QColor(255, 255, 255), 2));
        pintor.drawLine(4, 8, 7, 11);
        pintor.drawLine(7, 11, 12, 4);
    }
    return p;
}

// Accepts a date value or a text that parses as a date. The first day of year 1 counts as no date
// in both forms, and a value of another type, such as a null, gives false.
bool EhDataValida(const audesp::db::Value& valor)
{
    if (const auto* d = std::get_if<audesp::Date>(&valor)) return !(*d == audesp::Date(1, 1, 1)) && !d->isZero();
    if (const auto* t = std::get_if<std::string>(&valor)) {
        audesp::Date d;
        return audesp::Date::tryParse(audesp::Trim(*t), d) && !(d == audesp::Date(1, 1, 1));
    }
    return false;
}

// True for a cell of the list's state column.
constexpr int PapelColunaEstado = Qt::UserRole + 1;

// The rows a list shows at least, whatever room its search panel takes.
constexpr int LinhasVisiveis = 10;

// The height of a grid with room for `linhas` rows under its titles (a row's height for the titles:
// the grid has no columns yet) and its horizontal scroll bar.
int AlturaParaLinhas(const QTableView* grid, int linhas)
{
    // For 10 rows of 30 pixels, a scroll bar of 15 and a frame of 1 this gives 11 * 30 + 15 + 2 =
    // 347.
    return (linhas + 1) * grid->verticalHeader()->defaultSectionSize() +
           grid->horizontalScrollBar()->sizeHint().height() + 2 * grid->frameWidth();
}

// Draws a cell of the state column as its icon alone: its letter stays in the model, where the
// printed list and the kit's search read it.
class DelegadoSelecao : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* opcao, const QModelIndex& indice) const override
    {
        // The base class fills in the text first, so it can be removed only afterwards. Without
        // the HasDisplay flag the style reserves no room for text beside the icon.
        QStyledItemDelegate::initStyleOption(opcao, indice);
        if (!indice.data(PapelColunaEstado).toBool()) return;
        opcao->text.clear();
        opcao->features &= ~QStyleOptionViewItem::HasDisplay;
    }
};

// The columns of a detail panel's grid.
const std::vector<ColunaLista> EmpenhosDoDetalhe{
    {"NEMPG", "Empenho"}, {"ANOEMP", "Ano Empenho"}, {"CREDOR", "Credor"}, {"VADEM", "Valor Empenho"}};
const std::vector<ColunaLista> LiquidacoesDoDetalhe{{"NEMPG", "Empenho"},
                                                    {"NUMSUB", "Liquidação"},
                                                    {"DATAE", "Data Liquidação"},
                                                    {"VENCI", "Venci. Liquidação"},
                                                    {"VADEM", "Valor Liquidação"}};

// The titles are keyed by field name and not by position, so they hold whatever order the dataset
// delivers its fields in.
QHash<QString, QString> Titulos(const std::vector<ColunaLista>& colunas)
{
    QHash<QString, QString> titulos;
    for (const ColunaLista& c : colunas) titulos.insert(q(c.campo), u(c.titulo));
    return titulos;
}

// Lays the grid's columns out as declared: the declared ones in their order, the others hidden.
void ArrumaColunas(QTableView* grid, const audesp::db::Dataset& lista, const std::vector<ColunaLista>& colunas)
{
    // Hiding works on the logical index, which equals the field's index in the dataset, while
    // moveSection wants visual positions. The target is the column's place in the declaration,
    // hidden columns included: the third declared column is sent to position 2.
    QHeaderView* cabecalho = grid->horizontalHeader();
    for (int c = 0; c < lista.fieldCount(); ++c) {
        const std::string& campo = lista.fieldDef(c).name;
        const auto col =
            std::find_if(colunas.begin(), colunas.end(), [&](const ColunaLista& k) { return campo == k.campo; });
        grid->setColumnHidden(c, col == colunas.end() || col->oculta);
        if (col != colunas.end())
            cabecalho->moveSection(cabecalho->visualIndex(c), static_cast<int>(col - colunas.begin()));
    }
}

}  // namespace

// A list with its amounts in the Brazilian form ("1.234,56").
class ModeloComValores : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& indice, int papel) const override
    {
        // The raw value is taken from the source under EditRole, since only its type tells an
        // amount from a text. Anything that is not a Decimal falls through to the source's own
        // display text.
        if (papel == Qt::DisplayRole) {
            const QVariant valor = sourceModel()->data(mapToSource(indice), Qt::EditRole);
            if (valor.userType() == qMetaTypeId<audesp::Decimal>())
                return q(audesp::FormataMoeda(valor.value<audesp::Decimal>()));
        }
        return QIdentityProxyModel::data(indice, papel);
    }
};

// A list as its grid shows it: the state column as its icon (its letter only printed), alternate
// row backgrounds, the text colour of the row's sending state (bids: of their situation), amounts in
// the Brazilian form.
class ModeloSelecao : public ModeloComValores {
public:
    // Keeps references to the list and the declaration, not copies; the list belongs to the data
    // module, so this model must be gone before the module is.
    ModeloSelecao(const audesp::db::Dataset& lista, const DeclaracaoAba& aba, QObject* pai)
        : ModeloComValores(pai), lista_(lista), aba_(aba)
    {
    }

    QVariant data(const QModelIndex& indice, int papel) const override
    {
        // A model column is the field's index in the dataset. Moving columns in the header changes
        // only their visual order, so this lookup stays right.
        const std::string& campo = lista_.fieldDef(indice.column()).name;
        const bool estado = campo == aba_.colunaEstado;
        switch (papel) {
        case PapelColunaEstado:
            return estado;
        case Qt::DisplayRole:
            // The letter is still returned for display, because whoever reads the model, such as
            // the printing, needs it; DelegadoSelecao drops it only when the cell is painted.
            if (estado) return q(texto(indice.row(), aba_.colunaEstado));
            break;
        case Qt::DecorationRole:
            if (estado) return icone(indice.row());
            break;
        case Qt::BackgroundRole:
            return indice.row() % 2 == 0 ? QColor(239, 239, 230) : QColor(247, 247, 239);
        case Qt::ForegroundRole:
            return corDaLinha(indice.row());
        case Qt::FontRole:
            for (const ColunaLista& c : aba_.colunas)
                if (c.negrito && campo == c.campo) {
                    QFont f;
                    f.setBold(true);
                    return f;
                }
            break;
        default:
            break;
        }
        return ModeloComValores::data(indice, papel);
    }

    // A field the list does not have gives an empty text instead of an error, so the callers treat
    // it like a blank value.
    std::string texto(int linha, const std::string& campo) const
    {
        const int c = lista_.fieldIndex(campo);
        return c < 0 ? std::string() : audesp::Trim(audesp::db::FieldConvert::toText(lista_.valueAt(linha, c)));
    }

private:
    QVariant icone(int linha) const
    {
        // "S" shows the generated icon, "X" the selected one, and blank or "N" the empty box. Any
        // other letter gets no icon.
        const std::string e = texto(linha, aba_.colunaEstado);
        if (e == "S") return IconeEstado(2);
        if (e.empty() || e == "N") return IconeEstado(0);
        if (e == "X") return IconeEstado(1);
        return {};
    }

    QColor corDaLinha(int linha) const
    {
        // Bids are coloured by COMP: 0, 1 and 2 black, 3 navy, everything else red, a blank
        // included.
        if (aba_.tipo == TipoSelecao::Licitacao) {
            const std::string comp = texto(linha, "COMP");
            if (comp == "0" || comp == "1" || comp == "2") return Qt::black;
            return comp == "3" ? QColor(0, 0, 128) : QColor(255, 0, 0);
        }
        // For the other kinds the mark "S" wins over the forecast: a marked row is black even with
        // a forecast date. An unmarked row is navy when DTPREVISAO_ENVIO holds a valid date, and
        // red when the date is blank or the list has no such field.
        if (texto(linha, aba_.colunaMarca) == "S") return Qt::black;
        const int previsao = lista_.fieldIndex("DTPREVISAO_ENVIO");
        return previsao >= 0 && EhDataValida(lista_.valueAt(linha, previsao)) ? QColor(0, 0, 128) : QColor(255, 0, 0);
    }

    const audesp::db::Dataset& lista_;
    const DeclaracaoAba& aba_;
};

// What one tab needs at run time. The widgets and actions are owned by their Qt parents, so the
// pointers here are plain; the models have no parent and belong to the unique_ptrs. Each proxy is
// declared after its source model, so it is also destroyed before it.
struct TFrmSelecaoLicit::Aba {
    const DeclaracaoAba* d = nullptr;
    QWidget* folha = nullptr;
    QTableView* grid = nullptr;
    QComboBox* estado = nullptr;
    QLabel* painel1 = nullptr;
    QLabel* painel2 = nullptr;
    QPushButton* pesquisar = nullptr;
    QAction* desbloquear = nullptr;
    QAction* marcar = nullptr;
    QAction* visualizar = nullptr;
    QWidget* painelDetalhe = nullptr;
    QLabel* tituloDetalhe = nullptr;
    QTableView* gridDetalhe = nullptr;
    // The search controls by the name of the parameter they feed, which is how pesquisa hands
    // their values to the module.
    std::map<std::string, QWidget*> controles;
    std::unique_ptr<DatasetModel> modelo;
    std::unique_ptr<ModeloSelecao> proxy;
    std::unique_ptr<DatasetModel> modeloDetalhe;
    std::unique_ptr<ModeloComValores> valoresDetalhe;
    QByteArray colunasDoUsuario;  // the grid's columns before the list's last reset
};

TFrmSelecaoLicit::TFrmSelecaoLicit(audesp::TDM& dm, TdmFuncDBGrid* kit, QWidget* parent)
    : QDialog(parent), dm_(dm), kit_(kit)
{
    setObjectName(QStringLiteral("FrmSelecaoLicit"));
    resize(1081, 469);
    auto* layout = new QVBoxLayout(this);
    auto* titulo = new QLabel(QStringLiteral("Selecione os Cadastros que deseja enviar:"), this);
    titulo->setObjectName(QStringLiteral("LblTitulo"));
    titulo->setStyleSheet(QStringLiteral("QLabel { color: white; font-weight: bold; font-size: 15px; padding: 4px; "
                                         "background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 rgb(64,128,128), "
                                         "stop:1 black); }"));
    layout->addWidget(titulo);

    PgSeleciona = new QTabWidget(this);
    PgSeleciona->setObjectName(QStringLiteral("PgSeleciona"));
    layout->addWidget(PgSeleciona, 1);
    // Page p is built from the declaration at position p, so the page index and the index in abas_
    // are the same thing throughout the class.
    for (int p = 0; p < audesp::QuantidadeTiposSelecao; ++p) montaAba(p);

    auto* rodape = new QHBoxLayout;
    const char* legendas[] = {"Desmarcado", "Selecionado para Geração do XML", "Já Gerado em Arquivo XML"};
    for (int i = 0; i < 3; ++i) {
        auto* icone = new QLabel(this);
        icone->setPixmap(IconeEstado(i));
        rodape->addWidget(icone);
        rodape->addWidget(new QLabel(u(legendas[i]), this));
    }
    rodape->addStretch();
    btnImprimir = new QPushButton(QStringLiteral("&Imprimir"), this);
    btnImprimir->setObjectName(QStringLiteral("btnImprimir"));
    BitBtn2 = new QPushButton(QStringLiteral("Fechar"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    rodape->addWidget(btnImprimir);
    rodape->addWidget(BitBtn2);
    layout->addLayout(rodape);
    connect(btnImprimir, &QPushButton::clicked, this, guardSlot([this] { btnImprimirClick(); }));
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::close);

    // The purchasing mode keeps only the bids; nothing opens before the data module exists.
    if (audesp::sessao().ModoCompras)
        for (int p = 1; p < audesp::QuantidadeTiposSelecao; ++p) PgSeleciona->setTabVisible(p, false);
    // Connected only after the tabs have been added and hidden, as both can change the current
    // page and would call the handler during construction.
    connect(PgSeleciona, &QTabWidget::currentChanged, this, guardSlot([this](int p) { PgSelecionaPageChange(p); }));

    // The printing, the viewer and the opening of web pages are held in function members, so each
    // can be replaced without touching the handlers that call it.
    VisualizaXML = [this](const QString& tipo, const QString& k1, const QString& k2, const QString& k3) {
        TFrmAudespXML visualizador(dm_, this);
        visualizador.TPARQ = tipo;
        visualizador.CHAVE1 = k1;
        visualizador.CHAVE2 = k2;
        visualizador.CHAVE3 = k3;
        visualizador.exec();
    };
    imprimeLista = [this](QTableView* g, const QString& chave) {
        QWidget rascunho;
        TdmFuncDBGrid::ImprimeListaDBGrid(g, &rascunho, chave, 8, QString(), true, false);
    };
    abrePagina = [](const QString& endereco) { QDesktopServices::openUrl(QUrl(endereco)); };

    // The kit finds the grids by object name, so the names in the declarations must be exactly
    // these eight. The detail grids, DBGrid9 to DBGrid11, are not handed to it.
    if (kit_)
        for (const char* nome :
             {"DBGrid1", "DBGrid2", "DBGrid3", "DBGrid4", "DBGrid5", "DBGrid6", "DBGrid7", "DBGrid8"})
            kit_->addFuncDBGrid(this, findChild<QTableView*>(QLatin1String(nome)));
}

TFrmSelecaoLicit::~TFrmSelecaoLicit()
{
    if (kit_)
        for (const char* nome :
             {"DBGrid1", "DBGrid2", "DBGrid3", "DBGrid4", "DBGrid5", "DBGrid6", "DBGrid7", "DBGrid8"})
            kit_->salvaFuncDBGrid(this, findChild<QTableView*>(QLatin1String(nome)));
    // The window can be destroyed without a close event, so the module is released here too. After
    // a close this second call only meets pointers that are already null.
    liberaModulo();
}

const TFrmSelecaoLicit::Aba& TFrmSelecaoLicit::aba(int pagina) const
{
    // The index is not checked: pagina must lie between 0 and 7, and its tab must already have
    // been built.
    return *abas_[static_cast<std::size_t>(pagina)];
}
QTableView* TFrmSelecaoLicit::grid(int pagina) const { return aba(pagina).grid; }

void TFrmSelecaoLicit::montaAba(int pagina)
{
    auto a = std::make_unique<Aba>();
    a->d = &Abas()[static_cast<std::size_t>(pagina)];
    const DeclaracaoAba& d = *a->d;
    // The page starts without a parent; addTab further down gives it to PgSeleciona, which then
    // owns it and all its children.
    a->folha = new QWidget;
    a->folha->setObjectName(QLatin1String(d.folha));
    auto* layout = new QVBoxLayout(a->folha);
    auto* painel = new QWidget(a->folha);
    painel->setObjectName(QLatin1String(d.folha) + QStringLiteral("Filtros"));
    layout->addWidget(painel);

    auto* corpo = new QHBoxLayout;
    a->grid = new QTableView(a->folha);
    a->grid->setObjectName(QLatin1String(d.grid));
    a->grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    a->grid->setSelectionMode(QAbstractItemView::SingleSelection);
    a->grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    a->grid->setCursor(Qt::PointingHandCursor);
    // The column titles keep the platform's palette (a style sheet of their own lost its background on
    // some styles and left white titles on light grey).
    a->grid->setStyleSheet(QStringLiteral(
        "QTableView { background: white; selection-background-color: rgb(247,222,156); selection-color: black; }"));
    a->grid->horizontalHeader()->setSectionsClickable(true);
    a->grid->setItemDelegate(new DelegadoSelecao(a->grid));
    a->grid->setMinimumHeight(AlturaParaLinhas(a->grid, LinhasVisiveis));
    corpo->addWidget(a->grid, 1);
    layout->addLayout(corpo, 1);

    auto* barra = new QHBoxLayout;
    a->painel1 = new QLabel(a->folha);
    a->painel1->setObjectName(QLatin1String(d.painel1));
    a->painel2 = new QLabel(a->folha);
    a->painel2->setObjectName(QLatin1String(d.painel2));
    a->painel2->setStyleSheet(QStringLiteral("color: red;"));
    a->painel2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    barra->addWidget(a->painel1, 1);
    barra->addWidget(a->painel2, 1);
    layout->addLayout(barra);

    // The tab is stored before its filters, menu and detail panel are built, because those methods
    // reach it through abas_. The local pointer is empty from here on, hence the fresh reference
    // below.
    abas_[static_cast<std::size_t>(pagina)] = std::move(a);
    montaFiltros(pagina, painel);
    montaMenu(pagina);
    montaDetalhe(pagina, abas_[static_cast<std::size_t>(pagina)]->folha);
    Aba& criada = *abas_[static_cast<std::size_t>(pagina)];
    // Only the kinds for which montaDetalhe made a panel have one to place beside the list.
    if (criada.painelDetalhe) corpo->addWidget(criada.painelDetalhe);
    PgSeleciona->addTab(criada.folha, u(d.legenda));

    connect(criada.grid, &QTableView::clicked, this,
            guardSlot([this, pagina](const QModelIndex& i) { CellClick(pagina, i); }));
    connect(criada.grid->horizontalHeader(), &QHeaderView::sectionClicked, this,
            guardSlot([this, pagina](int c) { TitleClick(pagina, c); }));
    // Both objects are watched because keys reach the grid itself, while wheel events reach its
    // viewport.
    criada.grid->installEventFilter(this);
    criada.grid->viewport()->installEventFilter(this);
}

// Lays the declared controls out on a grid, ten to a band, each with its label in the row above
// it. The state combo takes the first place of the first band, so the filters start counting at 1.
void TFrmSelecaoLicit::montaFiltros(int pagina, QWidget* painel)
{
    Aba& a = *abas_[static_cast<std::size_t>(pagina)];
    auto* grade = new QGridLayout(painel);
    grade->setContentsMargins(2, 2, 2, 2);
    a.estado = new QComboBox(painel);
    a.estado->setObjectName(QLatin1String(a.d->combo));
    a.estado->addItems({QStringLiteral("NÃO ENVIADOS"), QStringLiteral("ENVIADOS"), QStringLiteral("TODOS")});
    // With "enter" only the Enter keys move the focus on; the arrows stay with the combo to change
    // its item. "setas" gives Up and Down to the focus as well.
    a.estado->setProperty("moveFoco", QStringLiteral("enter"));
    a.estado->installEventFilter(this);
    grade->addWidget(a.estado, 1, 0);
    // Connected after the items are in, since adding the first one changes the current index and
    // would ask for a search.
    connect(a.estado, &QComboBox::currentIndexChanged, this,
            guardSlot([this, pagina](int) { PesquisaImediata(pagina); }));

    int coluna = 1;
    QLineEdit* numeroInstrumento = nullptr;
    QComboBox* comboInstrumento = nullptr;
    for (const Filtro& f : a.d->filtros) {
        // Each band uses two rows. With coluna = 12, linha is 12 / 10 * 2 = 2 and posicao is 2:
        // the label goes to row 2, the control to row 3, both in column 2.
        const int linha = coluna / 10 * 2, posicao = coluna % 10;
        QWidget* controle = nullptr;
        // teclas is the widget that really receives the keys: for the date and the amount that is
        // the inner line edit, and for a check box it stays null, so no key handling is installed.
        QWidget* teclas = nullptr;
        switch (f.controle) {
        case Controle::Marca: {
            auto* c = new QCheckBox(u(f.rotulo), painel);
            connect(c, &QCheckBox::clicked, this, guardSlot([this, pagina] { PesquisaImediata(pagina); }));
            controle = c;
            break;
        }
        case Controle::Combo:
        case Controle::ComboInstr: {
            auto* c = new QComboBox(painel);
            if (f.controle == Controle::ComboInstr) {
                c->addItems({QString(), QStringLiteral("CONTRATO"), QStringLiteral("EMPENHO")});
                comboInstrumento = c;
            } else {
                for (const char* item : f.itens) c->addItem(u(item));
            }
            // Starts with nothing chosen; currentText is then empty, and the search receives an
            // empty text for this parameter.
            c->setCurrentIndex(-1);
            controle = teclas = c;
            break;
        }
        case Controle::Data: {
            auto* e = new TEvDateEdit(painel);
            controle = e;
            teclas = e->lineEdit();
            break;
        }
        case Controle::Valor: {
            auto* e = new TEvNumEdit(painel);
            controle = e;
            teclas = e->lineEdit();
            break;
        }
        default: {
            auto* e = new QLineEdit(painel);
            if (f.mascara) e->setInputMask(QLatin1String(f.mascara));
            if (f.controle == Controle::Instrumento) {
                e->setInputMask(QLatin1String(Contrato));
                numeroInstrumento = e;
            }
            if (f.controle == Controle::Maiusculas)
                connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
                    // setText puts the cursor at the end, which would disturb typing in the middle
                    // of a word, so the position is restored. There is no endless loop, because
                    // textEdited is emitted for the user's edits and not for setText.
                    const int cursor = e->cursorPosition();
                    e->setText(t.toUpper());
                    e->setCursorPosition(cursor);
                });
            controle = teclas = e;
            break;
        }
        }
        controle->setObjectName(QLatin1String(f.nome));
        if (teclas && !f.semTeclas) {
            // The drop-down lists keep their arrows (the instrument combos of Ajustes and Execução excepted).
            const bool soEnter = f.controle == Controle::Combo || std::string_view(f.nome) == "ComboBox1";
            teclas->setProperty("moveFoco", soEnter ? QStringLiteral("enter") : QStringLiteral("setas"));
            teclas->installEventFilter(this);
        }
        if (f.controle == Controle::Digitos) teclas->setProperty("digitos", true);
        if (f.controle != Controle::Marca) grade->addWidget(new QLabel(u(f.rotulo), painel), linha, posicao);
        grade->addWidget(controle, linha + 1, posicao);
        // The parameter is the key, so it must be unique within a tab: a second filter with the
        // same one would replace the first, and the search would no longer read that control.
        a.controles[f.parametro] = controle;
        ++coluna;
    }
    if (comboInstrumento && numeroInstrumento)
        connect(
            comboInstrumento, &QComboBox::currentTextChanged, numeroInstrumento, [numeroInstrumento](const QString& t) {
                // An input mask forces the shape of a contract number; for any other choice it is
                // removed so that a free number can be typed.
                numeroInstrumento->setInputMask(t == QStringLiteral("CONTRATO") ? QLatin1String(Contrato) : QString());
            });
    if (a.d->tipo == TipoSelecao::Licitacao) {
        // The bids' declaration must contain a filter with this very object name, which
        // EdtlicitacaoExit looks up as well.
        auto* numero = painel->findChild<QLineEdit*>(QStringLiteral("Edtlicitacao"));
        connect(numero, &QLineEdit::editingFinished, this, guardSlot([this] { EdtlicitacaoExit(); }));
    }
    a.pesquisar = new QPushButton(QStringLiteral("&Pesquisar"), painel);
    a.pesquisar->setObjectName(QLatin1String(a.d->botao));
    connect(a.pesquisar, &QPushButton::clicked, this, guardSlot([this, pagina] { Pesquisar(pagina); }));
    auto* link = new QLabel(QStringLiteral("Informações sobre cálculo “Dt. Previsão de Envio Até”"), painel);
    link->setObjectName(QStringLiteral("Label70_") + QString::number(pagina));
    link->setStyleSheet(QStringLiteral("color: navy;"));
    link->setCursor(Qt::PointingHandCursor);
    link->installEventFilter(this);
    // A QLabel has no clicked signal, so the link is marked with a property and eventFilter turns
    // the release of the mouse button into Label70Click.
    link->setProperty("referencias", true);
    // The row below the last band: with coluna = 12 the last band takes rows 2 and 3, and this
    // gives (1 + 1) * 2 = 4.
    const int ultima = (coluna / 10 + 1) * 2;
    grade->addWidget(a.pesquisar, ultima, 0);
    grade->addWidget(link, ultima, 1, 1, 4);
}

void TFrmSelecaoLicit::montaMenu(int pagina)
{
    Aba& a = *abas_[static_cast<std::size_t>(pagina)];
    const Menu& m = a.d->menu;
    // Under this policy the grid shows its own actions as the context menu, in the order in which
    // they are added.
    a.grid->setContextMenuPolicy(Qt::ActionsContextMenu);
    const auto acao = [&](const char* nome, const char* texto) {
        auto* acao = new QAction(u(texto), a.grid);
        acao->setObjectName(QLatin1String(nome));
        a.grid->addAction(acao);
        return acao;
    };
    a.desbloquear = acao(m.desbloquear, "Desbloquear Envio");
    a.marcar = acao(m.marcar, "Marcar com Enviada");
    a.visualizar = acao(m.visualizar, "Visualizar XMLs Gerados");
    auto* separador = new QAction(a.grid);
    separador->setSeparator(true);
    a.grid->addAction(separador);
    connect(a.desbloquear, &QAction::triggered, this, guardSlot([this, pagina] { Desbloquear(pagina); }));
    connect(a.marcar, &QAction::triggered, this, guardSlot([this, pagina] { Marcar(pagina); }));
    connect(a.visualizar, &QAction::triggered, this, guardSlot([this, pagina] { VisualizarXMLs(pagina); }));
}

// Only adjustments, amendments and executions have a detail list. For the other kinds the method
// returns early and painelDetalhe and gridDetalhe stay null, which is what the callers test.
void TFrmSelecaoLicit::montaDetalhe(int pagina, QWidget* folha)
{
    Aba& a = *abas_[static_cast<std::size_t>(pagina)];
    const char* painel = nullptr;
    const char* titulo = nullptr;
    const char* texto = nullptr;
    const char* grid = nullptr;
    switch (a.d->tipo) {
    case TipoSelecao::Ajuste:
        painel = "PnEmpenhoContrato", titulo = "PnTituloAjuste", texto = "   EMPENHOS  ENVIADOS JUNTO COM O CONTRATO",
        grid = "DBGrid9";
        break;
    case TipoSelecao::Aditivo:
        painel = "pnemptermo", titulo = "pntitulotermo", texto = "   EMPENHOS  ENVIADOS JUNTO COM O TERMO",
        grid = "DBGrid10";
        break;
    case TipoSelecao::Exec:
        painel = "pnLiqExec", titulo = "pnTituloLiqExec", texto = "   LIQUIDAÇÕES DA EXECUÇÃO", grid = "DBGrid11";
        break;
    default:
        return;
    }
    a.painelDetalhe = new QWidget(folha);
    a.painelDetalhe->setObjectName(QLatin1String(painel));
    a.painelDetalhe->setMinimumWidth(330);
    auto* v = new QVBoxLayout(a.painelDetalhe);
    v->setContentsMargins(0, 0, 0, 0);
    a.tituloDetalhe = new QLabel(u(texto), a.painelDetalhe);
    a.tituloDetalhe->setObjectName(QLatin1String(titulo));
    a.tituloDetalhe->setStyleSheet(QStringLiteral("color: white; background: rgb(64,128,128); font-weight: bold;"));
    a.gridDetalhe = new QTableView(a.painelDetalhe);
    a.gridDetalhe->setObjectName(QLatin1String(grid));
    a.gridDetalhe->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->addWidget(a.tituloDetalhe);
    v->addWidget(a.gridDetalhe, 1);
    // The adjustments' panel concerns contracts only, so it stays hidden until regraPaineis finds
    // one in the current record. The other two panels are visible from the start.
    if (a.d->tipo == TipoSelecao::Ajuste) a.painelDetalhe->hide();
}

// False before FormShow, after the close, and for a tab that has not been visited yet. It also
// stops the searches that a change in a filter would otherwise start on a list that is not open.
bool TFrmSelecaoLicit::listaAberta(int pagina) const
{
    if (!_dmSelecaoLicit) return false;
    return _dmSelecaoLicit->Lista(aba(pagina).d->tipo).active();
}

void TFrmSelecaoLicit::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    // Runs once per opening: a window system show or a repeated show finds the module in place.
    // After a close the module is gone, so showing the window again starts from the beginning.
    if (!evento->spontaneous() && !_dmSelecaoLicit) guardSlot([this] { FormShow(); })();
}

void TFrmSelecaoLicit::FormShow()
{
    const audesp::Sessao& s = audesp::sessao();
    // Looking at the generated XML is offered only to a login that begins with "@" or in design
    // mode. The test for an empty login must come first, as front() on an empty string is
    // undefined.
    const bool mostraXml = (!s.KOVA_Login.empty() && s.KOVA_Login.front() == '@') || s.ModoDesign;
    for (const auto& a : abas_) a->visualizar->setVisible(mostraXml);
    _dmSelecaoLicit = std::make_unique<audesp::TdmSelecaoLicit>(dm_);
    _dmSelecaoLicit->_empresa = _empresa;
    CaptionForm(this);
    // The grids are tied to the lists while these are still closed, so the models are already
    // listening when the first page is opened and its columns appear.
    for (int p = 0; p < audesp::QuantidadeTiposSelecao; ++p) {
        _dmSelecaoLicit->Contador(aba(p).d->tipo) = 0;
        ligaGrid(p);
    }
    // The tab widget signals only a real change of page. If page 0 is already current, setting it
    // again emits nothing, so the handler is called directly.
    if (PgSeleciona->currentIndex() != 0)
        PgSeleciona->setCurrentIndex(0);  // runs the first opening
    else
        PgSelecionaPageChange(0);
}

void TFrmSelecaoLicit::ligaGrid(int pagina)
{
    // The lambdas below capture this reference. It stays valid because the tab sits behind a
    // unique_ptr in abas_, which is not replaced once the window is built.
    Aba& a = *abas_[static_cast<std::size_t>(pagina)];
    audesp::db::TClientDataSet& lista = _dmSelecaoLicit->Lista(a.d->tipo);
    a.modelo = std::make_unique<DatasetModel>(lista);
    a.modelo->setTitulos(Titulos(a.d->colunas));
    a.proxy = std::make_unique<ModeloSelecao>(lista, *a.d, nullptr);
    a.proxy->setSourceModel(a.modelo.get());
    a.grid->setModel(a.proxy.get());
    QTableView* g = a.grid;
    // Forgets the layout of an earlier opening, so the first reading starts again from the
    // declared columns.
    a.colunasDoUsuario.clear();
    // The list's first reading lays the columns out as designed and the grid kit puts the saved
    // layout over them; every later reset (a search, an order, the list read again) gives back the
    // columns as the user left them.
    connect(a.proxy.get(), &QAbstractItemModel::modelAboutToBeReset, g, [&a, g] {
        // Taken before the reset, while the header still has its sections. A header without
        // columns is skipped, so that it does not overwrite a layout kept earlier.
        if (g->horizontalHeader()->count() > 0) a.colunasDoUsuario = g->horizontalHeader()->saveState();
    });
    connect(a.proxy.get(), &QAbstractItemModel::modelReset, g, [this, &a, g] {
        // A closed list has no columns to arrange. Otherwise the user's layout comes first; if
        // there is none yet, or it no longer fits the header, the declared layout is applied and
        // then the kit's saved one.
        if (g->model()->columnCount() == 0) return;
        if (!a.colunasDoUsuario.isEmpty() && g->horizontalHeader()->restoreState(a.colunasDoUsuario)) return;
        ArrumaColunas(g, _dmSelecaoLicit->Lista(a.d->tipo), a.d->colunas);
        if (kit_) kit_->restauraFuncDBGrid(this, g);
    });
    DatasetModel* modelo = a.modelo.get();
    // Must follow setModel, which replaces the selection model. It carries the grid's row over to
    // the dataset's cursor, so that the keyboard moves the current record too.
    connect(g->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            guardSlot([modelo](const QModelIndex& atual, const QModelIndex&) {
                if (atual.isValid()) modelo->posiciona(atual.row());
            }));
    if (a.gridDetalhe) {
        audesp::db::TClientDataSet& detalhe = a.d->tipo == TipoSelecao::Ajuste    ? _dmSelecaoLicit->CdsAjusteEmp
                                              : a.d->tipo == TipoSelecao::Aditivo ? _dmSelecaoLicit->CdsTermoEmp
                                                                                  : _dmSelecaoLicit->CdsExecLiq;
        // Both alternatives are constants of namespace scope, so the reset handler below can keep
        // a reference to the chosen one.
        const std::vector<ColunaLista>& colunas =
            a.d->tipo == TipoSelecao::Exec ? LiquidacoesDoDetalhe : EmpenhosDoDetalhe;
        a.modeloDetalhe = std::make_unique<DatasetModel>(detalhe);
        a.modeloDetalhe->setTitulos(Titulos(colunas));
        a.valoresDetalhe = std::make_unique<ModeloComValores>();
        a.valoresDetalhe->setSourceModel(a.modeloDetalhe.get());
        a.gridDetalhe->setModel(a.valoresDetalhe.get());
        // The detail list is read again for every row of the list.
        QTableView* gd = a.gridDetalhe;
        // The handler keeps a reference to a list owned by the module. The connection ends with
        // valoresDetalhe, which liberaModulo destroys before the module.
        connect(a.valoresDetalhe.get(), &QAbstractItemModel::modelReset, gd,
                [gd, &detalhe, &colunas] { ArrumaColunas(gd, detalhe, colunas); });
        ArrumaColunas(gd, detalhe, colunas);
    }
}

void TFrmSelecaoLicit::liberaModulo()
{
    // The order matters: first the views let go of the models, then each proxy goes before its
    // source, and the module goes last because the models refer to its lists. Calling it again is
    // harmless, as everything is null by then.
    for (auto& a : abas_) {
        a->grid->setModel(nullptr);
        if (a->gridDetalhe) a->gridDetalhe->setModel(nullptr);
        a->proxy.reset();
        a->modelo.reset();
        a->valoresDetalhe.reset();
        a->modeloDetalhe.reset();
    }
    _dmSelecaoLicit.reset();
}

void TFrmSelecaoLicit::closeEvent(QCloseEvent* evento)
{
    liberaModulo();
    QDialog::closeEvent(evento);
}

void TFrmSelecaoLicit::PgSelecionaPageChange(int pagina)
{
    // Each list is opened once: coming back to a tab finds it open and leaves its search, order
    // and position alone. The index is negative when no tab is current.
    if (!_dmSelecaoLicit || pagina < 0 || listaAberta(pagina)) return;
    TFrmAguarde aguarde(this);
    aguarde.Label1->setText(QStringLiteral("Aguarde..."));
    aguarde.mostra();
    bool visivel[audesp::QuantidadeTiposSelecao] = {};
    // The flags are indexed by kind and not by page. Only the flag of the page being visited can
    // become true, so the other lists are not opened by this call; a hidden tab passes false even
    // for itself.
    visivel[static_cast<int>(aba(pagina).d->tipo)] = PgSeleciona->isTabVisible(pagina);
    using T = TipoSelecao;
    const auto v = [&](T t) { return visivel[static_cast<int>(t)]; };
    _dmSelecaoLicit->InicializaCds(v(T::Licitacao), v(T::Ajuste), v(T::Empenho), v(T::RegObra), v(T::Aditivo),
                                   v(T::Exec), v(T::DocFiscal), v(T::Pag));
    posicionaGrid(pagina);
    AtualizaRodape(pagina);
}

// The grid's current row follows the list's current record.
void TFrmSelecaoLicit::posicionaGrid(int pagina)
{
    QTableView* g = grid(pagina);
    // There is nothing to point at while the grid has no model or the list is closed or empty; the
    // current cell is then left as it is.
    if (!g->model()) return;
    audesp::db::TClientDataSet& lista = _dmSelecaoLicit->Lista(aba(pagina).d->tipo);
    if (!lista.active() || lista.isEmpty()) return;
    // The cell keeps its column, or takes the first one shown: on a hidden column the arrow keys
    // would not move.
    int coluna = g->currentIndex().isValid() ? g->currentIndex().column() : -1;
    const QHeaderView* cabecalho = g->horizontalHeader();
    for (int v = 0; (coluna < 0 || g->isColumnHidden(coluna)) && v < cabecalho->count(); ++v)
        coluna = cabecalho->logicalIndex(v);
    // recNo counts from 1 and the model's rows from 0, so record 3 is row 2. Making the row
    // current also runs the currentRowChanged handler, which puts the cursor on the same record
    // again.
    g->selectionModel()->setCurrentIndex(g->model()->index(lista.recNo() - 1, std::max(coluna, 0)),
                                         QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// Collects the panel's values by parameter name, each control type in its own way, and lets the
// module run the search. Returns false when the module refuses it, after showing MsgErro; the grid
// is positioned in both cases.
bool TFrmSelecaoLicit::pesquisa(int pagina)
{
    const Aba& a = aba(pagina);
    audesp::PainelPesquisa painel;
    painel.envio = a.estado->currentText().toStdString();
    for (const auto& [parametro, controle] : a.controles) {
        if (auto* c = qobject_cast<QCheckBox*>(controle)) {
            // A check box contributes only when it is ticked; an absent name means unticked.
            if (c->isChecked()) painel.marcados.insert(parametro);
        } else if (auto* n = qobject_cast<TEvNumEdit*>(controle)) {
            // The edit's floating-point value becomes a decimal with two places, so 1234.5 is
            // passed as 1234.50. It is passed even when it is zero.
            painel.valores[parametro] = audesp::Decimal::fromDouble(n->Value(), 2);
        } else if (auto* d = qobject_cast<TEvDateEdit*>(controle)) {
            // An empty date edit shows "00/00/0000"; the module reads an empty text as no date.
            painel.textos[parametro] = d->isEmpty() ? std::string() : d->text().toStdString();
        } else if (auto* cb = qobject_cast<QComboBox*>(controle)) {
            painel.textos[parametro] = cb->currentText().toStdString();
        } else if (auto* e = qobject_cast<QLineEdit*>(controle)) {
            // displayText keeps the blanks of an input mask, which text() would strip: an empty
            // "9999/99" box gives four spaces, the slash and two spaces.
            painel.textos[parametro] = e->displayText().toStdString();
        }
    }
    const bool feito = _dmSelecaoLicit->Pesquisa(a.d->tipo, painel);
    if (!feito) audesp::MostraAviso(_dmSelecaoLicit->MsgErro, audesp::TipoDialogo::mtWarning);
    posicionaGrid(pagina);
    return feito;
}

void TFrmSelecaoLicit::Pesquisar(int pagina)
{
    if (!listaAberta(pagina)) return;
    TFrmAguarde aguarde(this);
    aguarde.Label1->setText(QStringLiteral("Aguarde..."));
    aguarde.mostra();
    // The result is not needed here: a refusal has already been shown, and the status bar has to
    // match the list either way.
    pesquisa(pagina);
    AtualizaRodape(pagina);
}

// The search started by the state combo and the check boxes, without the wait window that the
// button shows.
void TFrmSelecaoLicit::PesquisaImediata(int pagina)
{
    if (!listaAberta(pagina)) return;
    pesquisa(pagina);
    if (aba(pagina).d->tipo == TipoSelecao::Licitacao) AtualizaRodape(pagina);
}

void TFrmSelecaoLicit::AtualizaRodape(int pagina)
{
    const Aba& a = aba(pagina);
    // An empty or closed list resets only the record counter; the count of selected records in
    // painel2 keeps its last text.
    if (!listaAberta(pagina) || _dmSelecaoLicit->Lista(a.d->tipo).isEmpty()) {
        a.painel1->setText(QStringLiteral(" Registro 0 de 0"));
        return;
    }
    const audesp::db::TClientDataSet& lista = _dmSelecaoLicit->Lista(a.d->tipo);
    a.painel1->setText(QStringLiteral(" Registro %1 de %2").arg(lista.recNo()).arg(lista.recordCount()));
    // The 50 here is only part of the text; the refusal at the limit comes from the module's
    // toggling functions, called in CellClick.
    a.painel2->setText(QStringLiteral(" Registros selecionados: %1. Número máximo de registros que podem ser "
                                      "selecionados: 50      ")
                           .arg(_dmSelecaoLicit->Contador(a.d->tipo)));
}

// Changes only the label, not the current record: at record 5 of 20, a turn downwards shows 6 of
// 20 and a turn upwards 4 of 20. At the first or the last record the text stays as it is.
void TFrmSelecaoLicit::movePeloWheel(int pagina, bool desce)
{
    const Aba& a = aba(pagina);
    if (!listaAberta(pagina) || _dmSelecaoLicit->Lista(a.d->tipo).isEmpty()) {
        a.painel1->setText(QStringLiteral(" Registro 0 de 0"));
        return;
    }
    const audesp::db::TClientDataSet& lista = _dmSelecaoLicit->Lista(a.d->tipo);
    const int atual = lista.recNo(), total = lista.recordCount();
    if (desce ? atual < total : atual > 1)
        a.painel1->setText(QStringLiteral(" Registro %1 de %2").arg(desce ? atual + 1 : atual - 1).arg(total));
}

// Fits the detail panel to the current record. An adjustment shows it only if its instrument is
// "CONTRATO" in any letter case, so an empty list hides it; an amendment keeps its panel and
// changes only the title. The sent flag is ENVIOU in one list and ENVIOU_TCE in the other.
void TFrmSelecaoLicit::regraPaineis(int pagina)
{
    const Aba& a = aba(pagina);
    if (!listaAberta(pagina)) return;
    audesp::db::TClientDataSet& lista = _dmSelecaoLicit->Lista(a.d->tipo);
    const bool vazia = lista.isEmpty();
    if (a.d->tipo == TipoSelecao::Ajuste) {
        const bool contrato = !vazia && audesp::Maiusculas(lista.field("NOMEINSTR").asText()) == "CONTRATO";
        a.painelDetalhe->setVisible(contrato);
        if (contrato)
            a.tituloDetalhe->setText(audesp::Trim(lista.field("ENVIOU").asText()) == "S"
                                         ? QStringLiteral("   EMPENHOS ENVIADOS JUNTO COM O CONTRATO")
                                         : QStringLiteral("   EMPENHOS QUE SERÃO ENVIADOS JUNTO COM O CONTRATO "));
    } else if (a.d->tipo == TipoSelecao::Aditivo && !vazia) {
        a.tituloDetalhe->setText(audesp::Trim(lista.field("ENVIOU_TCE").asText()) == "S"
                                     ? QStringLiteral("   EMPENHOS ENVIADOS JUNTO COM O TERMO")
                                     : QStringLiteral("   EMPENHOS QUE SERÃO ENVIADOS JUNTO COM O TERMO "));
    }
}

void TFrmSelecaoLicit::CellClick(int pagina, const QModelIndex& celula)
{
    if (!listaAberta(pagina) || !celula.isValid()) return;
    const Aba& a = aba(pagina);
    // The cursor must be on the clicked record before the toggling functions run, since they are
    // given the module and the column's name but no row.
    a.modelo->posiciona(celula.row());
    audesp::db::TClientDataSet& lista = _dmSelecaoLicit->Lista(a.d->tipo);
    // The cell's column is the logical index, equal to the field's index, so the name is right
    // even after the user has moved columns.
    const std::string coluna = lista.fieldDef(celula.column()).name;
    using R = audesp::ResultadoAlternancia;
    // Executions and fiscal documents have toggling functions of their own with several outcomes;
    // for the other kinds AtualizaStatus answers with a plain yes or no.
    if (a.d->tipo == TipoSelecao::Exec || a.d->tipo == TipoSelecao::DocFiscal) {
        const R r = a.d->tipo == TipoSelecao::Exec ? audesp::AlternaExecucao(*_dmSelecaoLicit, coluna)
                                                   : audesp::AlternaDocumentoFiscal(*_dmSelecaoLicit, coluna);
        if (r == R::Limite) audesp::MostraAviso(audesp::MensagemLimiteSelecao, audesp::TipoDialogo::mtInformation);
        // The limit and a refused fiscal document leave the status bar as it was.
        if (r == R::Limite || r == R::Negado) return;
    } else {
        // Unlike the two kinds above, a refusal here does not end the method: the panel, the grid
        // and the status bar are refreshed all the same.
        if (!_dmSelecaoLicit->AtualizaStatus(a.d->tipo, coluna))
            audesp::MostraAviso(audesp::MensagemLimiteSelecao, audesp::TipoDialogo::mtInformation);
        regraPaineis(pagina);
    }
    posicionaGrid(pagina);
    AtualizaRodape(pagina);
}

void TFrmSelecaoLicit::Marcar(int pagina)
{
    if (!listaAberta(pagina)) return;
    // A refusal comes back as false with its reason in MsgErro. The grid is then positioned again,
    // so that its row agrees with the list's current record whatever the outcome.
    if (!_dmSelecaoLicit->Bloqueia(aba(pagina).d->tipo))
        audesp::MostraAviso(_dmSelecaoLicit->MsgErro, audesp::TipoDialogo::mtInformation);
    posicionaGrid(pagina);
    AtualizaRodape(pagina);
}

void TFrmSelecaoLicit::Desbloquear(int pagina)
{
    if (!listaAberta(pagina)) return;
    // Works as in Marcar, with the reason of a refusal in MsgErro, and must likewise end with the
    // grid on the list's current record.
    if (!_dmSelecaoLicit->Desbloqueia(aba(pagina).d->tipo))
        audesp::MostraAviso(_dmSelecaoLicit->MsgErro, audesp::TipoDialogo::mtInformation);
    posicionaGrid(pagina);
    if (aba(pagina).d->tipo == TipoSelecao::Licitacao) AtualizaRodape(pagina);
}

void TFrmSelecaoLicit::VisualizarXMLs(int pagina)
{
    if (!listaAberta(pagina)) return;
    const Aba& a = aba(pagina);
    audesp::db::TClientDataSet& lista = _dmSelecaoLicit->Lista(a.d->tipo);
    QString chaves[3];
    for (int i = 0; i < 3; ++i)
        if (const char* coluna = a.d->menu.chaves[static_cast<std::size_t>(i)]; coluna && !lista.isEmpty()) {
            const audesp::db::Field& campo = lista.field(coluna);
            // The field's type decides, not its name. A null date takes the asText branch, so
            // asDate is not asked for a value that is not there.
            const bool data =
                campo.type() == audesp::db::FieldType::Date || campo.type() == audesp::db::FieldType::DateTime;
            // A date goes as the user reads it, day/month/year.
            chaves[i] = q(data && !campo.isNull() ? campo.asDate().toDDMMYYYY() : campo.asText());
        }
    VisualizaXML(QLatin1String(a.d->menu.tipoXml), chaves[0], chaves[1], chaves[2]);
}

void TFrmSelecaoLicit::TitleClick(int pagina, int coluna)
{
    if (!listaAberta(pagina)) return;
    audesp::db::TClientDataSet& lista = _dmSelecaoLicit->Lista(aba(pagina).d->tipo);
    const audesp::db::FieldDef& def = lista.fieldDef(coluna);
    // The bids' list is ordered only by stored columns that are neither memo nor blob; a click on
    // another title leaves the order as it is. The other kinds accept every column.
    if (aba(pagina).d->tipo == TipoSelecao::Licitacao &&
        (def.kind != audesp::db::FieldKind::Data || def.type == audesp::db::FieldType::Memo ||
         def.type == audesp::db::FieldType::Blob))
        return;
    lista.setIndexFieldNames(def.name);
    // After the new order the list starts again at its first record, and the grid has to be
    // brought there as well.
    lista.first();
    posicionaGrid(pagina);
}

void TFrmSelecaoLicit::btnImprimirClick()
{
    const int pagina = PgSeleciona->currentIndex();
    if (pagina < 0) return;
    // The key joins the window's and the grid's names, for example "FrmSelecaoLicitDBGrid1", so
    // each tab's list has its own.
    imprimeLista(grid(pagina), QStringLiteral("FrmSelecaoLicit") + QLatin1String(aba(pagina).d->grid));
}

void TFrmSelecaoLicit::EdtlicitacaoExit()
{
    auto* numero = findChild<QLineEdit*>(QStringLiteral("Edtlicitacao"));
    const std::string digitado = numero->displayText().toStdString();
    const std::string normalizado = audesp::NormalizaNumeroLicitacao(digitado, dm_.CADCLI().Exercicio());
    // The text is set only if normalising changed it, so a number already in its final form is
    // left untouched in the box.
    if (normalizado != digitado) numero->setText(q(normalizado));
}

void TFrmSelecaoLicit::Label70Click()
{
    const std::vector<std::string> paginas = audesp::ConfiguracaoAudesp::DaSessao().PaginasPrevisaoEnvio();
    if (paginas.empty()) {
        audesp::MostraAviso("Os endereços das páginas do TCE sobre o cálculo da Dt. Previsão de Envio não estão "
                            "informados no AUDESP.INI (seção [PATH], chaves PAGINA_PREVISAO1 a PAGINA_PREVISAO4)!!!",
                            audesp::TipoDialogo::mtInformation);
        return;
    }
    // Every configured page is opened, one after the other, in the order in which the settings
    // return them.
    for (const std::string& p : paginas) abrePagina(q(p));
}

// Serves three groups of objects: the link label, recognised by its property; the search controls,
// by the properties set in montaFiltros; and the grids, by pointer. Returning true swallows the
// event, so the widget does not see it; what happens on the grids is only observed and goes on to
// them.
bool TFrmSelecaoLicit::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::MouseButtonRelease && objeto->property("referencias").toBool()) {
        guardSlot([this] { Label70Click(); })();
        return true;
    }
    if (evento->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        // In a digits-only box "7" passes and "a" is swallowed. Keys without text, such as the
        // arrows, and unprintable ones, such as Tab or Ctrl+C, are let through so that editing
        // keeps working.
        if (objeto->property("digitos").toBool() && !tecla->text().isEmpty() && tecla->key() != Qt::Key_Backspace &&
            !(tecla->text().at(0) >= QLatin1Char('0') && tecla->text().at(0) <= QLatin1Char('9')) &&
            tecla->text().at(0).isPrint())
            return true;
        const QString modo = objeto->property("moveFoco").toString();
        auto* w = qobject_cast<QWidget*>(objeto);
        const bool enter = tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter;
        if (w && !modo.isEmpty()) {
            if (enter || (modo == QStringLiteral("setas") && tecla->key() == Qt::Key_Down)) {
                focusNextChild();
                return true;
            }
            if (modo == QStringLiteral("setas") && tecla->key() == Qt::Key_Up) {
                focusPreviousChild();
                return true;
            }
        }
    }
    for (int p = 0; p < audesp::QuantidadeTiposSelecao; ++p) {
        // The filter is already installed on the controls of the first tabs while the later ones
        // do not exist, so events can arrive with part of abas_ still null.
        if (!abas_[static_cast<std::size_t>(p)]) break;  // still being built
        const Aba& a = aba(p);
        if (objeto != a.grid && objeto != a.grid->viewport()) continue;
        // The filter sees the key before the grid has moved to the new row. The rule is therefore
        // queued and runs once the key has been handled, with the new record current.
        if ((evento->type() == QEvent::KeyPress || evento->type() == QEvent::KeyRelease) &&
            (a.d->tipo == TipoSelecao::Ajuste || a.d->tipo == TipoSelecao::Aditivo))
            QMetaObject::invokeMethod(
                this, [this, p] { guardSlot([this, p] { regraPaineis(p); })(); }, Qt::QueuedConnection);
        // Only the viewport is considered, so that one turn of the wheel is not counted for the
        // grid as well. A negative vertical delta means downwards. The call is made at once
        // because the event pointer is valid only during the filter.
        if (evento->type() == QEvent::Wheel && a.d->tipo == TipoSelecao::Licitacao && objeto == a.grid->viewport())
            guardSlot(
                [this, p, evento] { movePeloWheel(p, static_cast<QWheelEvent*>(evento)->angleDelta().y() < 0); })();
    }
    return QDialog::eventFilter(objeto, evento);
}
