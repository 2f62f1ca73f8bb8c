/*
 * Collects a new code for each listed fund and saves the codes together. Showing the window opens
 * the module's dataset and copies it into a table widget, where row n stands for record n + 1. A
 * change in the last column, typed or set after F2, fires cellChanged, and codigoDigitado() posts
 * it to that record. preenchendo_ silences this path while the code itself fills or restores
 * cells. Confirming closes the window when the module reports success. The lookup is a separate
 * modal dialog over an in-memory list.
 */
#include "desktop/pension/TFrmFundoInvestTipoNovo.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

#include "data/TDM.h"
#include "desktop/common/AppException.h"
#include "desktop/common/CaptionForm.h"
#include "desktop/common/DatasetModel.h"
#include "desktop/pension/CamposVinculados.h"
#include "pension/Enquadramentos.h"

namespace {

}  // namespace

// The list needs no connection: the fields are defined, then createDataSet() opens it empty. Rows
// wait for the first show, because they depend on FormVindo, which the caller sets after
// construction.
TFrmPesqTipoTodos::TFrmPesqTipoTodos(QWidget* parent) : QDialog(parent), CdsTipo("CdsTipo")
{
    setObjectName(QStringLiteral("FrmPesqTipoTodos"));
    CdsTipo.setFieldDefs(
        {audesp::db::FieldDef::of("Codigo", audesp::db::FieldType::Int32), audesp::db::FieldDef::text("Descr", 255)});
    CdsTipo.createDataSet();
    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBMemo1 = new QPlainTextEdit(this);
    DBMemo1->setObjectName(QStringLiteral("DBMemo1"));
    DBMemo1->setReadOnly(true);
    auto* botoes = BarraDeBotoes(this, {{&BtnOk, {QStringLiteral("BtnOk"), QStringLiteral("&Confirmar")}},
                                        {&BtnCancel, {QStringLiteral("BtnCancel"), QStringLiteral("Cancela&r")}}});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(DBGrid1, 1);
    layout->addWidget(DBMemo1);
    layout->addLayout(botoes);
    resize(600, 420);
    connect(BtnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(DBGrid1, &QTableView::doubleClicked, this, &QDialog::accept);
}

// CdsTipo is destroyed after this body but before Qt deletes the child widgets, so the model over
// it has to go here.
TFrmPesqTipoTodos::~TFrmPesqTipoTodos() { delete modelo_; }

void TFrmPesqTipoTodos::showEvent(QShowEvent* evento)
{
    // The model doubles as the "already filled" mark, so showing the dialog again does not append
    // the codes twice.
    if (!modelo_) {
        // Any other value leaves the list empty, so FormVindo must be set before exec().
        if (FormVindo == QLatin1String("FrmFundoInvestTipoNovo")) {
            setWindowTitle(QStringLiteral("  Enquadramento de Fundos de Investimento"));
            for (const auto& e : audesp::EnquadramentosResolucao4604()) {
                CdsTipo.append();
                CdsTipo.field("Codigo").setInteger(e.codigo);
                CdsTipo.field("Descr").setText(e.texto);
                CdsTipo.post();
            }
            // Appending leaves the last code current; going back to the first matches the row
            // selected below.
            CdsTipo.first();
        }
        modelo_ = MontaGrade(DBGrid1, CdsTipo,
                             {{"CODIGO", QStringLiteral("Código")}, {"DESCR", QStringLiteral("Descrição")}});
        if (CdsTipo.recordCount() > 0) DBGrid1->selectRow(0);
    }
    QDialog::showEvent(evento);
}

TFrmFundoInvestTipoNovo::TFrmFundoInvestTipoNovo(QWidget* parent)
    : QDialog(parent), modulo_(std::make_unique<audesp::Reenquadramento2018>(audesp::TDM::DM()))
{
    setObjectName(QStringLiteral("FrmFundoInvestTipoNovo"));
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    PnTitulo =
        PainelDeTitulo(this, QStringLiteral("   Informe o novo Enquadramento dos Cadastros de Fundo de Investimento "
                                            "conforme Resolução 4.604/2017"));
    DBGrid1 = new QTableWidget(0, 4, this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("Fundo"),
                                        QStringLiteral("Enquadramento Anterior"),
                                        QStringLiteral("Novo Enquadramento (F2)")});
    DBGrid1->verticalHeader()->hide();
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    // The filter sees F2 before the table does, which would otherwise open the cell editor.
    DBGrid1->installEventFilter(this);
    auto* botoes = BarraDeBotoes(this, {{&BtnOk, {QStringLiteral("BtnOk"), QStringLiteral("&Confirmar")}},
                                        {&BtnCancel, {QStringLiteral("BtnCancel"), QStringLiteral("Cancela&r")}}});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PnTitulo);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(botoes);
    resize(900, 460);
    connect(BtnOk, &QPushButton::clicked, this, guardSlot([this] { BtnOkClick(); }));
    connect(BtnCancel, &QPushButton::clicked, this, guardSlot([this] { BtnCancelClick(); }));
    // cellChanged also fires for changes made by code; escolheCodigo() relies on that to have its
    // code posted.
    connect(DBGrid1, &QTableWidget::cellChanged, this,
            guardSlot([this](int linha, int coluna) { codigoDigitado(linha, coluna); }));
    // The dialog is local to the call, so the code is read from its current record before it is
    // destroyed. A cancelled dialog or an empty list gives no value.
    pesquisaCodigo = [this]() -> std::optional<int> {
        TFrmPesqTipoTodos pesquisa(this);
        // Passes this window's object name, the value TFrmPesqTipoTodos tests before filling its
        // list.
        pesquisa.FormVindo = objectName();
        pesquisa.DBMemo1->hide();
        if (pesquisa.exec() != QDialog::Accepted || pesquisa.CdsTipo.isEmpty()) return std::nullopt;
        return pesquisa.CdsTipo.field("Codigo").asInteger();
    };
}

TFrmFundoInvestTipoNovo::~TFrmFundoInvestTipoNovo() = default;

// Opens the data and refills the table at each show. A failure is reported and the window still
// appears.
void TFrmFundoInvestTipoNovo::showEvent(QShowEvent* evento)
{
    CaptionForm(this);
    try {
        modulo_->Abre();
        preenche();
    } catch (...) {
        AppException(std::current_exception());
    }
    QDialog::showEvent(evento);
}

void TFrmFundoInvestTipoNovo::preenche()
{
    // setItem() fires cellChanged; without the flag, loading the rows would post each code back to
    // the dataset.
    preenchendo_ = true;
    auto& ds = modulo_->CdsTp;
    DBGrid1->setRowCount(ds.recordCount());
    int linha = 0;
    for (ds.first(); !ds.eof(); ds.next(), ++linha) {
        const QString valores[] = {QString::fromStdString(ds.field("COD_TCE").asText()),
                                   QString::fromStdString(ds.field("NOMEFUNDO").asText()),
                                   QString::fromStdString(ds.field("RENDAFIXA_ANT").asText()),
                                   QString::fromStdString(ds.field("RENDAFIXA").asText())};
        for (int c = 0; c < 4; ++c) {
            auto* item = new QTableWidgetItem(valores[c]);
            // The first three columns are read-only, which leaves the new code as the one editable
            // cell of a row.
            if (c < 3) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            DBGrid1->setItem(linha, c, item);
        }
    }
    ds.first();
    // Puts the user on the first fund's new code, ready for typing or F2.
    if (linha > 0) DBGrid1->setCurrentCell(0, 3);
    preenchendo_ = false;
}

// A code typed in the grid is posted on its row; a refused one is taken back.
void TFrmFundoInvestTipoNovo::codigoDigitado(int linha, int coluna)
{
    // Ignores cells written by preenche() or by the restore below, and columns that hold no new
    // code.
    if (preenchendo_ || coluna != 3) return;
    auto& ds = modulo_->CdsTp;
    // Table row 0 is record 1. This holds as long as the dataset keeps the order in which
    // preenche() read it.
    ds.setRecNo(linha + 1);
    const QString texto = DBGrid1->item(linha, 3)->text().trimmed();
    if (ds.state() == audesp::db::DatasetState::Browse) ds.edit();
    // A blank cell clears the code to null. Text that is not an integer is set as 0, the value
    // toInt() returns on failure.
    if (texto.isEmpty())
        ds.field("RENDAFIXA").setNull();
    else
        ds.field("RENDAFIXA").setInteger(texto.toInt());
    ds.post();
    // A dataset still in Edit after post() means the row was refused. Cancelling brings back the
    // stored value, which is copied to the cell with the flag up so it is not posted again: if the
    // row held 105 and 300 is refused, the cell shows 105.
    if (ds.state() == audesp::db::DatasetState::Edit) {
        ds.cancel();
        preenchendo_ = true;
        DBGrid1->item(linha, 3)->setText(QString::fromStdString(ds.field("RENDAFIXA").asText()));
        preenchendo_ = false;
    }
}

void TFrmFundoInvestTipoNovo::escolheCodigo()
{
    const int linha = DBGrid1->currentRow();
    // An empty table has no current row and returns -1.
    if (linha < 0) return;
    const auto codigo = pesquisaCodigo();
    if (!codigo) return;
    // Changing the text fires cellChanged, so a chosen code takes the same posting and refusal
    // path as a typed one.
    DBGrid1->item(linha, 3)->setText(QString::number(*codigo));
}

void TFrmFundoInvestTipoNovo::BtnOkClick()
{
    // If Confirma() returns false the window stays open with the codes as they are.
    if (modulo_->Confirma()) accept();
}

void TFrmFundoInvestTipoNovo::BtnCancelClick()
{
    modulo_->Cancela();
    reject();
}

void TFrmFundoInvestTipoNovo::closeEvent(QCloseEvent* evento)
{
    // Closing from the title bar does not pass through BtnCancelClick(), so the pending changes
    // are dropped here as well.
    modulo_->Cancela();
    QDialog::closeEvent(evento);
}

bool TFrmFundoInvestTipoNovo::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == DBGrid1 && evento->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(evento)->key() == Qt::Key_F2) {
        // Exceptions are caught here because Qt does not support letting them escape from an event
        // handler.
        try {
            escolheCodigo();
        } catch (...) {
            AppException(std::current_exception());
        }
        // Consumes the key even when no code was chosen, so the table does not start editing.
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}
