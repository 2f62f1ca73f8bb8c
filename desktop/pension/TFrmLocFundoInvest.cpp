/*
 * Finds funds or fund movements by filters shown above a result grid. The base builds the common
 * filters, the grid and the buttons; a derived constructor adds its own filter, runs its query and
 * then builds the grid columns. Showing the window and pressing the search button both go through
 * Pesquisa(), which calls the derived query and selects the first row. Confirming or
 * double-clicking the grid accepts the dialog.
 */
#include "desktop/pension/TFrmLocFundoInvest.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "data/TDM.h"
#include "desktop/common/AppException.h"
#include "desktop/common/CaptionForm.h"
#include "desktop/common/ConfereNaSaida.h"
#include "desktop/common/DatasetModel.h"
#include "desktop/lookups/TFrmPesquisaEmpresa.h"
#include "desktop/pension/CamposVinculados.h"
#include "desktop/pension/TFormBase.h"
#include "pension/PesquisasFundos.h"
#include "pension/VerificacoesFundo.h"

// Runs no query: pesquisa() belongs to the derived window, whose own filter does not exist while
// this constructor runs.
TFrmLocFundoBase::TFrmLocFundoBase(const QString& nome, const QString& titulo, QWidget* parent)
    : QDialog(parent), CdsLista("CdsLista", audesp::TDM::DM().ContextoDataSet())
{
    setObjectName(nome);
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    CdsLista.setConnection(&audesp::TDM::DM().Conexao);
    PnTitulo = PainelDeTitulo(this, titulo);
    EdEntidade = new QLineEdit(this);
    EdEntidade->setObjectName(QStringLiteral("EdEntidade"));
    EdEntidade->setValidator(new QIntValidator(0, 999999, EdEntidade));
    btnEntidade = new QToolButton(this);
    btnEntidade->setObjectName(QStringLiteral("btnEntidade"));
    btnEntidade->setText(QStringLiteral("..."));
    btnEntidade->setToolTip(QStringLiteral("Consulta Tabela de Entidades"));
    EdNome = new QLineEdit(this);
    EdNome->setObjectName(QStringLiteral("EdNome"));
    BtnPesquisar = new QPushButton(QStringLiteral("&Pesquisar"), this);
    BtnPesquisar->setObjectName(QStringLiteral("BtnPesquisar"));
    // Keeps Enter in a filter from pressing the search button as the dialog's automatic default.
    BtnPesquisar->setAutoDefault(false);
    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));

    auto* entidade = new QHBoxLayout;
    entidade->addWidget(EdEntidade);
    entidade->addWidget(btnEntidade);
    entidade->addStretch();
    // Kept as a member so that derived constructors can add their filter row below the common
    // ones.
    filtros_ = new QFormLayout;
    filtros_->addRow(QStringLiteral("Entidade"), entidade);
    filtros_->addRow(QStringLiteral("Nome do Fundo"), EdNome);
    auto* botoes = BarraDeBotoes(this, {{&BtnOk, {QStringLiteral("BtnOk"), QStringLiteral("&Confirmar")}},
                                        {&BtnCancel, {QStringLiteral("BtnCancel"), QStringLiteral("Cancela&r")}}});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PnTitulo);
    layout->addLayout(filtros_);
    layout->addWidget(BtnPesquisar, 0, Qt::AlignRight);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(botoes);
    resize(640, 460);

    connect(BtnPesquisar, &QPushButton::clicked, this, guardSlot([this] { Pesquisa(); }));
    connect(btnEntidade, &QToolButton::clicked, this, guardSlot([this] { btnEntidadeClick(); }));
    auto* saidas = new ConfereNaSaida(this, BtnCancel);  // the window owns it
    saidas->liga(EdEntidade, [this] { saiDaEntidade(); });
    connect(BtnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(DBGrid1, &QTableView::doubleClicked, this, &QDialog::accept);
}

// The grid model watches the dataset: it goes first.
TFrmLocFundoBase::~TFrmLocFundoBase() { delete modelo_; }

// Call it once per window: modelo_ holds a single model, and the destructor deletes that one.
void TFrmLocFundoBase::montaGrade(const std::vector<std::pair<const char*, QString>>& colunas)
{
    modelo_ = MontaGrade(DBGrid1, CdsLista, colunas);
}

// Searches again at each show with the filters as they stand. An error is reported and the window
// still opens.
void TFrmLocFundoBase::showEvent(QShowEvent* evento)
{
    CaptionForm(this);
    NavegaComEnter(this);
    try {
        Pesquisa();
    } catch (...) {
        AppException(std::current_exception());
    }
    QDialog::showEvent(evento);
}

// Wraps the derived pesquisa(), which differs from it by the small initial. An empty result leaves
// no row to select.
void TFrmLocFundoBase::Pesquisa()
{
    pesquisa();
    if (CdsLista.recordCount() > 0) DBGrid1->selectRow(0);
}

void TFrmLocFundoBase::btnEntidadeClick()
{
    // Leaving the lookup without a choice keeps the text already typed.
    if (const auto escolhida = TFrmPesquisaEmpresa::Escolhe(this, audesp::PesquisaEmpresa.comandoPadrao))
        EdEntidade->setText(QString::fromStdString(escolhida->codigo));
    if (EdEntidade->isEnabled()) EdEntidade->setFocus();
}

void TFrmLocFundoBase::saiDaEntidade()
{
    const QString texto = EdEntidade->text().trimmed();
    // A blank entity is accepted without a check.
    if (texto.isEmpty()) return;
    // An unknown code opens the lookup at once. If nothing is chosen there, the unknown code stays
    // in the field. The validator's limit of 999999 keeps the number well within range.
    if (!audesp::EntidadeExiste(audesp::TDM::DM().Conexao, texto.toLongLong())) btnEntidadeClick();
}

TFrmLocFundoInvest::TFrmLocFundoInvest(QWidget* parent)
    : TFrmLocFundoBase(QStringLiteral("FrmLocFundoInvest"), QStringLiteral("   PESQUISA DE FUNDOS DE INVESTIMENTOS"),
                       parent)
{
    EdCNPJ = new QLineEdit(this);
    EdCNPJ->setObjectName(QStringLiteral("EdCNPJ"));
    filtros()->addRow(QStringLiteral("CNPJ/SELIC/IMÓVEL"), EdCNPJ);
    // EdCNPJ must exist by now, because pesquisa() reads it. The query comes before montaGrade()
    // so that the grid is built over its result.
    pesquisa();
    montaGrade({{"CODFI", QStringLiteral("ID")},
                {"COD_TCE", QStringLiteral("Cód.Audesp")},
                {"EMPRESA", QStringLiteral("Ent.")},
                {"CNPJ", QStringLiteral("CNPJ/SELIC/IMÓVEL")},
                {"NOMEFUNDO", QStringLiteral("Nome Fundo")}});
}

void TFrmLocFundoInvest::pesquisa()
{
    // The filters go by position as text, entity, name and then EdCNPJ; a field left blank is
    // passed as an empty string.
    audesp::PesquisaFundos(
        CdsLista, {EdEntidade->text().toStdString(), EdNome->text().toStdString(), EdCNPJ->text().toStdString()});
}

void PreencheMeses(QComboBox* lista)
{
    for (int m = 1; m <= 12; ++m) {
        // Pads the number to two digits, so 3 becomes "03". That text is stored as the item's
        // data, while the month name is what the list shows.
        const QString valor = QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'));
        lista->addItem(QString::fromStdString(audesp::NomeDoMes(valor.toStdString())), valor);
    }
}

TFrmLocFundoInvestMov::TFrmLocFundoInvestMov(QWidget* parent)
    : TFrmLocFundoBase(QStringLiteral("FrmLocFundoInvestMov"),
                       QStringLiteral("   PESQUISA MOVIMENTO DOS FUNDOS DE INVESTIMENTO"), parent)
{
    EdMes = new QComboBox(this);
    EdMes->setObjectName(QStringLiteral("EdMes"));
    // The blank item goes in first, so the window opens with no month chosen and each item's index
    // equals its month number.
    EdMes->addItem(QString(), QString());
    PreencheMeses(EdMes);
    filtros()->addRow(QStringLiteral("Mês de Envio"), EdMes);
    // Reads EdMes, so it must follow the filling of the list.
    pesquisa();
    montaGrade({{"CODMOV", QStringLiteral("Cód.Mov.")},
                {"MES", QStringLiteral("Mês Ref.")},
                {"EMPRESA", QStringLiteral("Entidade")},
                {"NOMEFUNDO", QStringLiteral("Fundo")}});
}

void TFrmLocFundoInvestMov::pesquisa()
{
    audesp::PesquisaMovimentos(CdsLista, {EdEntidade->text().toStdString(), EdNome->text().toStdString(),
                                          EdMes->currentData().toString().toStdString()});
}
