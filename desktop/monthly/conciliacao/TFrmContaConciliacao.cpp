/*
 * Builds a window with two lists of bank accounts over the datasets of one ContaConciliacao, and
 * turns clicks, searches and row changes into calls on it. Each list runs from dataset to
 * DatasetModel to ModeloConciliacao to grid; seguirGrid carries a row change back to the dataset,
 * and posiciona carries the dataset's record to the grid. The handlers of the buttons, searches
 * and menu first change contas_ and then reach posicionaListas, which brings both grids and both
 * account panels into line. The constructor only lays out and wires: the opener fills ENTIDADE and
 * MES, and showing the window runs FormShow, which prepares contas_ and opens the lists.
 */
#include "desktop/monthly/conciliacao/TFrmContaConciliacao.h"

#include <algorithm>

#include <QAction>
#include <QCheckBox>
#include <QColor>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/Texto.h"
#include "data/TDM.h"
#include "dbclient/FieldConvert.h"
#include "desktop/common/AppException.h"
#include "desktop/common/DatasetModel.h"
#include "desktop/common/TFrmAguarde.h"

// Both members are bare pointers, so they take string literals, which last as long as the program.
// The field name is compared with the dataset's by plain ==, so it must match in case as well.
struct TFrmContaConciliacao::Coluna {
    const char* campo;
    const char* titulo;
};

namespace {

// fromStdString reads the bytes as UTF-8, so the texts handed to it must be in that encoding or
// their accents break.
QString q(const std::string& texto) { return QString::fromStdString(texto); }

using Coluna = TFrmContaConciliacao::Coluna;

// The columns each list shows, in the order of the lists' queries.
const Coluna ColunasConta[] = {{"CONTA", "Conta Reduzida"},
                               {"CONTAC", "Conta Completa"},
                               {"NOME_COMPLETO", "Descrição"},
                               {"BALCO_TCE", "Conta Contábil"},
                               {"CREDI", "Mov. Crédito"},
                               {"DEBIT", "Móv. Débito"},
                               {"SALDO_BANCO", "Sld.conforme Banco"},
                               {"SALDO_CONTABIL", "Sld.conforme Contabilidade"},
                               {"POSSUI_PENDENCIAS", "Possui Lançamentos não Compensados"}};
// An entry's index is its place on the screen: SITUACAO is the fifth entry, index 4, and criaGrid
// moves it to visual position 4. A field of the query left out here is hidden in the grid, yet
// mostraConta can still read it.
const Coluna ColunasSituacao[] = {{"CONTA", "Conta Reduzida"},
                                  {"CONTAC", "Conta Completa"},
                                  {"NOME_COMPLETO", "Descrição"},
                                  {"BALCO_TCE", "Conta Contábil"},
                                  {"SITUACAO", "Situação"}};

// One table serves both grids. CONTA, CONTAC, NOME_COMPLETO and BALCO_TCE occur in both arrays and
// the second insert replaces the first, which changes nothing while the arrays agree on those
// titles. A title meant to differ between the lists would need a table for each.
QHash<QString, QString> titulos()
{
    QHash<QString, QString> t;
    for (const Coluna& c : ColunasConta) t.insert(QString::fromLatin1(c.campo), QString::fromUtf8(c.titulo));
    for (const Coluna& c : ColunasSituacao) t.insert(QString::fromLatin1(c.campo), QString::fromUtf8(c.titulo));
    return t;
}

QLabel* rotulo(const QString& nome, QWidget* pai)
{
    auto* l = new QLabel(pai);
    l->setObjectName(nome);
    return l;
}

}  // namespace

// The lists as the grids show them: amounts as "#,0.00;-#,0.00" in the Brazilian form, right-aligned;
// the pending-items mark centred; in the lower list alternate row colours and the sent rows marked.
class ModeloConciliacao : public QIdentityProxyModel {
public:
    // Keeps a reference to the dataset, not a copy, so the dataset must outlive the proxy.
    // situacao switches on the row colours, which the upper list does without.
    ModeloConciliacao(const audesp::db::Dataset& lista, bool situacao, QObject* pai)
        : QIdentityProxyModel(pai), lista_(lista), situacao_(situacao)
    {
    }

    QVariant data(const QModelIndex& indice, int papel) const override
    {
        // Read whatever role is asked, because the type of the value, not the name of the column,
        // decides whether a cell is an amount. EditRole is used since the test needs the Decimal
        // itself and not a display text.
        const QVariant valor = sourceModel()->data(mapToSource(indice), Qt::EditRole);
        const bool decimal = valor.userType() == qMetaTypeId<audesp::Decimal>();
        if (papel == Qt::DisplayRole && decimal)
            return QString::fromStdString(audesp::FormataMoeda(valor.value<audesp::Decimal>()));
        // The view's column serves directly as field index: the proxy is an identity one, and
        // moving header sections changes only where a column is drawn, not its number. Cells that
        // are neither amounts nor the mark fall through to the base class.
        if (papel == Qt::TextAlignmentRole) {
            if (decimal) return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
            if (lista_.fieldDef(indice.column()).name == "POSSUI_PENDENCIAS")
                return QVariant::fromValue(Qt::AlignCenter);
        }
        // The row backgrounds are fixed light colours, so the text is fixed too; a palette with
        // light text would be unreadable on them.
        if (situacao_ && papel == Qt::ForegroundRole) return QColor(Qt::black);
        if (situacao_ && papel == Qt::BackgroundRole) return fundo(indice.row());
        return QIdentityProxyModel::data(indice, papel);
    }

private:
    QColor fundo(int linha) const
    {
        // fieldIndex is negative when the dataset has no SITUACAO field, and then the alternate
        // colours apply alone. The value is trimmed so that blanks around it don't defeat the
        // comparison. A sent row takes its blue whether it is odd or even.
        const int situacao = lista_.fieldIndex("SITUACAO");
        if (situacao >= 0 &&
            audesp::Trim(audesp::db::FieldConvert::toText(lista_.valueAt(linha, situacao))) == "ENVIADO")
            return QColor(0xA6, 0xCA, 0xF0);
        // Record numbers count from 1: the first row is an odd one.
        return linha % 2 == 0 ? QColor(0xEF, 0xEF, 0xE6) : QColor(0xF7, 0xF7, 0xEF);
    }

    const audesp::db::Dataset& lista_;
    bool situacao_;
};

// The order of the steps matters: criaGrid and criaPainel come before seguirGrid, which needs the
// selection model that setModel creates and copies the panel's label pointers. The handlers are
// connected last, so setting up the widgets runs none of them.
TFrmContaConciliacao::TFrmContaConciliacao(audesp::TDM& dm, QWidget* parent) : TForm(parent), contas_(dm)
{
    setObjectName(QStringLiteral("FrmContaConciliacao"));
    resize(1079, 588);
    auto* layout = new QVBoxLayout(this);

    auto* titulo = new QHBoxLayout;
    LblMes = rotulo(QStringLiteral("LblMes"), this);
    LblMes->setText(QStringLiteral("Mês de Referência"));
    QFont negrito = LblMes->font();
    negrito.setBold(true);
    LblMes->setFont(negrito);
    ckmovimento = new QCheckBox(QStringLiteral("Mostrar apenas contas com movimento ou pendências"), this);
    ckmovimento->setObjectName(QStringLiteral("ckmovimento"));
    // abre_cds reads this box for the first load, so the window opens with the filter on. The
    // handler hangs on clicked, which setChecked does not emit: code that changes the box must
    // call abre_cds itself.
    ckmovimento->setChecked(true);
    titulo->addWidget(LblMes);
    titulo->addStretch();
    titulo->addWidget(ckmovimento);
    layout->addLayout(titulo);

    QGridLayout* busca = criaBusca({{"Conta Reduzida", "EdConta", &EdConta},
                                    {"Conta Completa", "EdContaCompleta", &EdContaCompleta},
                                    {"Descrição Completa", "EdDescricao", &EdDescricao}});
    // Column 2 is the third box, the description, which takes the spare width. In the lower search
    // row the description comes second, hence column 1 there.
    busca->setColumnStretch(2, 1);
    layout->addLayout(busca);

    gridpesquisa = criaGrid("gridpesquisa", contas_.CdsConta, ColunasConta, modeloConta_, proxyConta_, false);
    layout->addWidget(gridpesquisa, 1);

    auto* botoes = new QHBoxLayout;
    // The first element of each tuple is the address of a member pointer, so the loop fills the
    // SpeedButton members as it creates the buttons. Their order here is their order on the bar.
    const std::tuple<QToolButton**, const char*, const char*, const char*> acoes[] = {
        {&SpeedButton1, "SpeedButton1", ">>", "Adicionar todas as Contas para Geração"},
        {&SpeedButton4, "SpeedButton4", ">", "Adicionar apenas a Conta selecionada para Geração"},
        {&SpeedButton5, "SpeedButton5", "<", "Retirar apenas a Conta selecionada da Geração"},
        {&SpeedButton6, "SpeedButton6", "<<", "Retirar todas as Contas da Geração"}};
    for (const auto& [botao, nome, texto, dica] : acoes) {
        *botao = new QToolButton(this);
        (*botao)->setObjectName(QLatin1String(nome));
        (*botao)->setText(QLatin1String(texto));
        (*botao)->setToolTip(QString::fromUtf8(dica));
        botoes->addWidget(*botao);
    }
    auto* barraConta = new QWidget(this);
    painelConta = criaPainel(barraConta, "Conta");
    botoes->addWidget(barraConta, 1);
    layout->addLayout(botoes);

    QGridLayout* buscaSit = criaBusca({{"Conta Reduzida", "edcontasit", &edcontasit},
                                       {"Descrição Completa", "eddescricaosit", &eddescricaosit},
                                       {"Conta Completa", "edcontacompletasit", &edcontacompletasit}});
    auto* aviso = rotulo(QStringLiteral("LblDesbloqueio"), this);
    aviso->setText(QStringLiteral("Para  gerar  novamente  o envio  de  uma Conta  já  gerada, \n"
                                  "clique com o Botão Direito do Mouse sobre a Conta desejada\n"
                                  "e efetue o desbloqueio"));
    // The search boxes use columns 0 to 2, so the hint goes into column 3 and spans both rows,
    // captions and edits.
    buscaSit->addWidget(aviso, 0, 3, 2, 1);
    buscaSit->setColumnStretch(1, 1);
    layout->addLayout(buscaSit);

    DBGrid1 = criaGrid("DBGrid1", contas_.CdsSit, ColunasSituacao, modeloSit_, proxySit_, true);
    DBGrid1->setStyleSheet(
        QStringLiteral("QTableView { selection-background-color: #F7DE9C; selection-color: black; }"));
    // With this policy Qt builds the right-click menu from the actions added to the grid, in the
    // order of the addAction calls; no menu object is kept.
    DBGrid1->setContextMenuPolicy(Qt::ActionsContextMenu);
    DesbloquearConta1 = new QAction(QStringLiteral("1 - Desbloquear Conta selecionada para Geração do XML"), DBGrid1);
    DesbloquearConta1->setObjectName(QStringLiteral("DesbloquearConta1"));
    DesbloquearTodos1 = new QAction(QStringLiteral("2 - Desbloquear Todas para Geração do XML"), DBGrid1);
    DesbloquearTodos1->setObjectName(QStringLiteral("DesbloquearTodos1"));
    DBGrid1->addAction(DesbloquearConta1);
    DBGrid1->addAction(DesbloquearTodos1);
    layout->addWidget(DBGrid1, 1);

    auto* rodape = new QWidget(this);
    painelSituacao = criaPainel(rodape, "Sit");
    layout->addWidget(rodape);

    seguirGrid(gridpesquisa, modeloConta_.get(), contas_.CdsConta, painelConta);
    seguirGrid(DBGrid1, modeloSit_.get(), contas_.CdsSit, painelSituacao);
    connect(ckmovimento, &QCheckBox::clicked, this, guardSlot([this] { ckmovimentoClick(); }));
    // textChanged comes with each keystroke and also when code sets the text, so the search
    // follows the box at once, without Enter.
    for (QLineEdit* e : {EdConta, EdContaCompleta, EdDescricao})
        connect(e, &QLineEdit::textChanged, this, guardSlot([this] { EdContaChange(); }));
    for (QLineEdit* e : {edcontasit, eddescricaosit, edcontacompletasit})
        connect(e, &QLineEdit::textChanged, this, guardSlot([this] { edcontasitChange(); }));
    connect(SpeedButton1, &QToolButton::clicked, this, guardSlot([this] { SpeedButton1Click(); }));
    connect(SpeedButton4, &QToolButton::clicked, this, guardSlot([this] { SpeedButton4Click(); }));
    connect(SpeedButton5, &QToolButton::clicked, this, guardSlot([this] { SpeedButton5Click(); }));
    connect(SpeedButton6, &QToolButton::clicked, this, guardSlot([this] { SpeedButton6Click(); }));
    connect(gridpesquisa, &QTableView::doubleClicked, this, guardSlot([this] { gridpesquisaDblClick(); }));
    connect(DBGrid1, &QTableView::doubleClicked, this, guardSlot([this] { DBGrid1DblClick(); }));
    connect(DesbloquearConta1, &QAction::triggered, this, guardSlot([this] { DesbloquearConta1Click(); }));
    connect(DesbloquearTodos1, &QAction::triggered, this, guardSlot([this] { DesbloquearTodos1Click(); }));
}

// The grids leave their models before the models leave their datasets.
TFrmContaConciliacao::~TFrmContaConciliacao()
{
    gridpesquisa->setModel(nullptr);
    DBGrid1->setModel(nullptr);
    // The proxies are children of the window, and Qt would delete them only after the members are
    // gone. They refer to modeloConta_, modeloSit_ and the datasets inside contas_, so they are
    // deleted here first. The members then go in reverse order of declaration, the models before
    // contas_.
    delete proxyConta_;
    delete proxySit_;
}

// Hands back the source model and the proxy through the reference parameters: the unique_ptr owns
// the model, while the proxy is a child of the window. The columns are arranged at each reset of
// the model and not here, because the lambda reads the field list from the dataset at that moment.
QTableView* TFrmContaConciliacao::criaGrid(const char* nome, audesp::db::TClientDataSet& lista,
                                           std::span<const Coluna> colunas, std::unique_ptr<DatasetModel>& modelo,
                                           ModeloConciliacao*& proxy, bool situacao)
{
    auto* grid = new QTableView(this);
    grid->setObjectName(QLatin1String(nome));
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->verticalHeader()->hide();
    modelo = std::make_unique<DatasetModel>(lista);
    modelo->setTitulos(titulos());
    proxy = new ModeloConciliacao(lista, situacao, this);
    proxy->setSourceModel(modelo.get());
    grid->setModel(proxy);
    // The lists carry more columns than they show (the rest feed the account panels): the shown ones
    // stand in the window's order, the others are hidden.
    const auto arrumaColunas = [grid, colunas, &lista] {
        // Runs long after criaGrid has returned: colunas is a span copied by value over a static
        // array, and lista is a dataset of contas_, so both are still there.
        QHeaderView* cabecalho = grid->horizontalHeader();
        for (int c = 0; c < lista.fieldCount(); ++c) {
            const std::string& campo = lista.fieldDef(c).name;
            const auto coluna =
                std::find_if(colunas.begin(), colunas.end(), [&](const Coluna& k) { return campo == k.campo; });
            // The entry's index in colunas is the target position. Earlier moves make logical and
            // visual index differ, so visualIndex(c) is asked each time. Example: a field at
            // visual 6 with target 4 goes to 4, and the sections at 4 and 5 shift to 5 and 6.
            // Positions already filled stay put because the targets rise with the query's field
            // order; a query in another order would disturb them.
            grid->setColumnHidden(c, coluna == colunas.end());
            if (coluna != colunas.end())
                cabecalho->moveSection(cabecalho->visualIndex(c), static_cast<int>(coluna - colunas.begin()));
        }
    };
    // Connected after setModel, so the grid has dealt with the reset itself before its columns are
    // hidden and moved.
    connect(proxy, &QAbstractItemModel::modelReset, grid, guardSlot(arrumaColunas));
    return grid;
}

QGridLayout* TFrmContaConciliacao::criaBusca(std::initializer_list<CaixaDeBusca> caixas)
{
    auto* busca = new QGridLayout;
    int coluna = 0;
    for (const CaixaDeBusca& c : caixas) {
        *c.edit = new QLineEdit(this);
        (*c.edit)->setObjectName(QLatin1String(c.nome));
        // Caption in row 0 and edit in row 1 share a column. The counter rises only with the edit,
        // so three boxes take columns 0, 1 and 2 in list order.
        busca->addWidget(new QLabel(QString::fromUtf8(c.legenda), this), 0, coluna);
        busca->addWidget(*c.edit, 1, coluna++);
    }
    return busca;
}

// sufixo keeps the object names of the two panels apart: "Conta" gives LblBancoConta, "Sit" gives
// LblBancoSit. The returned struct holds plain pointers and can be copied freely; the widgets
// belong to pai or to painelTce.
TFrmContaConciliacao::PainelConta TFrmContaConciliacao::criaPainel(QWidget* pai, const char* sufixo)
{
    const QString s = QLatin1String(sufixo);
    auto* linha = new QHBoxLayout(pai);
    linha->setContentsMargins(0, 0, 0, 0);
    PainelConta p{};
    p.banco = rotulo(QStringLiteral("LblBanco") + s, pai);
    p.agencia = rotulo(QStringLiteral("LblAgencia") + s, pai);
    p.contaCompleta = rotulo(QStringLiteral("LblContaCompleta") + s, pai);
    const std::pair<const char*, QLabel*> campos[] = {
        {"Banco: ", p.banco}, {"Agência: ", p.agencia}, {"Conta Completa:", p.contaCompleta}};
    for (const auto& [legenda, valor] : campos) {
        linha->addWidget(new QLabel(QString::fromUtf8(legenda), pai));
        linha->addWidget(valor);
    }
    // The TCE captions and values sit in a frame of their own so that FormShow can show or hide
    // them with one setVisible.
    p.painelTce = new QFrame(pai);
    p.painelTce->setObjectName(QStringLiteral("PnContaTce") + s);
    auto* tce = new QHBoxLayout(p.painelTce);
    tce->setContentsMargins(0, 0, 0, 0);
    p.agenciaTce = rotulo(QStringLiteral("LblAgenciaTce") + s, p.painelTce);
    p.dvAgenciaTce = rotulo(QStringLiteral("LblDvAgenciaTce") + s, p.painelTce);
    p.contaTce = rotulo(QStringLiteral("LblContaTce") + s, p.painelTce);
    p.dvContaTce = rotulo(QStringLiteral("LblDvContaTce") + s, p.painelTce);
    const std::pair<const char*, QLabel*> camposTce[] = {
        {"Agência TCE:", p.agenciaTce}, {"DV:", p.dvAgenciaTce}, {"Conta TCE:", p.contaTce}, {"DV:", p.dvContaTce}};
    for (const auto& [legenda, valor] : camposTce) {
        tce->addWidget(new QLabel(QString::fromUtf8(legenda), p.painelTce));
        tce->addWidget(valor);
    }
    linha->addWidget(p.painelTce);
    linha->addStretch();
    return p;
}

void TFrmContaConciliacao::seguirGrid(QTableView* grid, DatasetModel* modelo, audesp::db::TClientDataSet& lista,
                                      const PainelConta& painel)
{
    // Bound to the grid's present selection model; setModel gives the grid a new one, so after
    // another setModel this must be called again. An invalid index arrives when posiciona clears
    // the current row: the dataset then stays where it is and only the panel is refreshed.
    connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            guardSlot([this, modelo, &lista, painel](const QModelIndex& atual, const QModelIndex&) {
                if (atual.isValid()) modelo->posiciona(atual.row());
                mostraConta(painel, lista);
            }));
}

void TFrmContaConciliacao::mostraConta(const PainelConta& p, audesp::db::TClientDataSet& lista)
{
    // field() is reached only when the list is open and has records; otherwise the labels go
    // blank. Both queries must supply all the fields named below, although CONTAC is the only one
    // of them that the grids show.
    const bool temConta = lista.active() && !lista.isEmpty();
    const auto campo = [&](const char* nome) { return temConta ? q(lista.field(nome).asText()) : QString(); };
    p.banco->setText(campo("BANCO"));
    p.agencia->setText(campo("AGENCIA"));
    p.contaCompleta->setText(campo("CONTAC"));
    p.agenciaTce->setText(campo("AGENCIA_XML"));
    p.dvAgenciaTce->setText(campo("DVAGENCIA_XML"));
    p.contaTce->setText(campo("CONTA_XML"));
    p.dvContaTce->setText(campo("DV_CONTA_XML"));
}

// The grid's current row follows the list's current record.
void TFrmContaConciliacao::posiciona(QTableView* grid, audesp::db::TClientDataSet& lista)
{
    if (!lista.active() || lista.isEmpty()) {
        grid->selectionModel()->clearCurrentIndex();
        return;
    }
    // Records count from 1 and rows from 0, so recNo 3 selects row 2. If the row changes, the slot
    // of seguirGrid answers by positioning the dataset on the record it already has, and the
    // exchange ends there.
    const int linha = lista.recNo() - 1;
    grid->selectionModel()->setCurrentIndex(grid->model()->index(linha, 0),
                                            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// The panels are filled explicitly because currentRowChanged stays silent when the row number is
// the same as before, even if another record now stands on it.
void TFrmContaConciliacao::posicionaListas()
{
    posiciona(gridpesquisa, contas_.CdsConta);
    posiciona(DBGrid1, contas_.CdsSit);
    mostraConta(painelConta, contas_.CdsConta);
    mostraConta(painelSituacao, contas_.CdsSit);
}

// aguarde is a local, so the wait window goes when f returns and also when it throws. f runs right
// here on the calling thread; the callers reposition the lists after the wait window is gone.
template <class F>
void TFrmContaConciliacao::comEspera(F&& f)
{
    TFrmAguarde aguarde(this);
    aguarde.Label1->setText(QStringLiteral("Aguarde..."));
    aguarde.mostra();
    f();
}

void TFrmContaConciliacao::showEvent(QShowEvent* evento)
{
    TForm::showEvent(evento);
    // A spontaneous show comes from the window system, as when a minimised window is restored, and
    // must not load the lists again. A show by code does load them, so a window shown again picks
    // up new values of ENTIDADE and MES.
    if (!evento->spontaneous()) guardSlot([this] { FormShow(); })();
}

void TFrmContaConciliacao::FormShow()
{
    setWindowTitle(QStringLiteral("Gerador XML Audesp (Versão ") + q(audesp::RetornaVersao()) + QStringLiteral(")"));
    LblMes->setText(q(audesp::ContaConciliacao::TituloDoMes(MES)));
    // contas_ gets the entity and month before Prepara, MostraContaTce is asked once that is done,
    // and the lists open last, when the panels have their final form.
    contas_.ENTIDADE = ENTIDADE;
    contas_.MES = MES;
    contas_.Prepara();
    painelConta.painelTce->setVisible(contas_.MostraContaTce());
    painelSituacao.painelTce->setVisible(contas_.MostraContaTce());
    abre_cds();
}

void TFrmContaConciliacao::abre_cds()
{
    // Copied at each opening, so the engine's filter agrees with the box whenever the lists are
    // loaded again.
    contas_.apenasComMovimento = ckmovimento->isChecked();
    contas_.abre_cds();
    posicionaListas();
}

void TFrmContaConciliacao::ckmovimentoClick() { abre_cds(); }

void TFrmContaConciliacao::EdContaChange()
{
    contas_.PesquisaConta(
        {EdConta->text().toStdString(), EdContaCompleta->text().toStdString(), EdDescricao->text().toStdString()});
    posicionaListas();
}

void TFrmContaConciliacao::edcontasitChange()
{
    // The arguments go as reduced account, full account, description, as in EdContaChange. On the
    // screen the description stands in the middle, so the order of the widgets must not be copied
    // here.
    contas_.PesquisaSituacao({edcontasit->text().toStdString(), edcontacompletasit->text().toStdString(),
                              eddescricaosit->text().toStdString()});
    posicionaListas();
}

void TFrmContaConciliacao::SpeedButton1Click()
{
    comEspera([this] { contas_.AdicionaTodas(); });
    posicionaListas();
}

void TFrmContaConciliacao::SpeedButton4Click()
{
    // No account is passed: the current record of CdsConta, which seguirGrid keeps on the selected
    // row, tells which one is meant.
    contas_.AdicionaConta();
    posicionaListas();
}

void TFrmContaConciliacao::SpeedButton5Click()
{
    contas_.RetiraConta();
    posicionaListas();
}

void TFrmContaConciliacao::SpeedButton6Click()
{
    contas_.RetiraTodas();
    posicionaListas();
}

// Takes the month and account from the caller instead of the selected row. Unlike the menu
// handlers it shows no wait window and does not reposition the lists; the caller gets just the
// engine's result.
bool TFrmContaConciliacao::DESBLOQUEIA_CONTA(const std::string& mes, const std::string& conta)
{
    return contas_.DESBLOQUEIA_CONTA(mes, conta);
}

void TFrmContaConciliacao::DesbloquearConta1Click()
{
    comEspera([this] { contas_.DesbloqueiaConta(); });
    posicionaListas();
}

void TFrmContaConciliacao::DesbloquearTodos1Click()
{
    comEspera([this] { contas_.DesbloqueiaTodas(); });
    posicionaListas();
}

// The first press of a double click has already made the row current and moved the dataset, so the
// button's handler can be used as it is.
void TFrmContaConciliacao::gridpesquisaDblClick() { SpeedButton4Click(); }

void TFrmContaConciliacao::DBGrid1DblClick() { SpeedButton5Click(); }
