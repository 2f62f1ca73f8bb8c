/*
 * Edits the legislation records straight against the database through a grid, and hands the chosen
 * record's key to the caller. carrega fills the grid, and editando_ then holds the row changed
 * last, or -1 when nothing waits to be saved. Navigating, inserting and closing the window all go
 * through posta first, so a record that fails its check or its save stops the action and stays on
 * screen. carregando_ is raised while the code itself writes cells, because those writes raise the
 * same itemChanged signal as the user's typing.
 */
#include "desktop/planning/TFrmCadLegis.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "data/Valores.h"
#include "settings/Dialogos.h"

namespace {

// Blank text and text that does not parse both give nullopt, so a mistyped date reaches
// VerificaLegislacao as a missing one.
std::optional<audesp::Date> DataDoTexto(const QString& texto)
{
    audesp::Date d;
    if (texto.trimmed().isEmpty() || !audesp::Date::tryParse(texto.trimmed().toStdString(), d)) return std::nullopt;
    return d;
}

// A missing date becomes an empty cell, which DataDoTexto reads back as nullopt.
QString TextoDaData(const std::optional<audesp::Date>& d)
{
    return d ? QString::fromStdString(d->toDDMMYYYY()) : QString();
}

void Avisa(const std::string& texto)
{
    audesp::MostraMensagem(texto, audesp::TipoDialogo::mtCustom, audesp::Botoes::OK());
}

}  // namespace

TFrmCadLegis::TFrmCadLegis(audesp::TdmInicial& dm, QWidget* parent) : QDialog(parent), dm_(dm)
{
    setObjectName(QStringLiteral("TFrmCadLegis"));
    setWindowTitle(QStringLiteral("Acerto de Legislação"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* layout = new QVBoxLayout(this);
    auto* cabecalho = new QLabel(QStringLiteral("Pesquisa Legislação"), this);
    cabecalho->setObjectName(QStringLiteral("lblTitulo"));
    layout->addWidget(cabecalho);

    auto* navegador = new QHBoxLayout;
    const auto botao = [&](const char* nome, const QString& texto) {
        auto* b = new QPushButton(texto, this);
        b->setObjectName(QString::fromLatin1(nome));
        navegador->addWidget(b);
        return b;
    };
    btnPrimeiro = botao("btnPrimeiro", QStringLiteral("|<"));
    btnAnterior = botao("btnAnterior", QStringLiteral("<"));
    btnProximo = botao("btnProximo", QStringLiteral(">"));
    btnUltimo = botao("btnUltimo", QStringLiteral(">|"));
    btnInserir = botao("btnInserir", QStringLiteral("+"));
    btnExcluir = botao("btnExcluir", QStringLiteral("-"));
    btnGravar = botao("btnGravar", QStringLiteral("✓"));
    navegador->addStretch();
    layout->addLayout(navegador);

    grid = new QTableWidget(0, 6, this);
    grid->setObjectName(QStringLiteral("DBGrid1"));
    grid->setHorizontalHeaderLabels({QStringLiteral("Tipo"), QStringLiteral("Núm.Legis."), QStringLiteral("Ano"),
                                     QStringLiteral("Dt.Publ."), QStringLiteral("Dt.Vigência"),
                                     QStringLiteral("Descrição")});
    const int larguras[] = {110, 60, 32, 71, 74, 290};
    for (int c = 0; c < 6; ++c) grid->setColumnWidth(c, larguras[c]);
    grid->verticalHeader()->hide();
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    layout->addWidget(grid, 1);

    auto* botoes = new QHBoxLayout;
    btnConfirmar = new QPushButton(QStringLiteral("&Confirmar"), this);
    btnConfirmar->setObjectName(QStringLiteral("btnConfirmar"));
    btnCancelar = new QPushButton(QStringLiteral("Cancela&r"), this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    botoes->addStretch();
    botoes->addWidget(btnConfirmar);
    botoes->addWidget(btnCancelar);
    layout->addLayout(botoes);

    connect(btnPrimeiro, &QPushButton::clicked, this, [this] { vai(0); });
    connect(btnAnterior, &QPushButton::clicked, this, [this] { vai(grid->currentRow() - 1); });
    connect(btnProximo, &QPushButton::clicked, this, [this] { vai(grid->currentRow() + 1); });
    connect(btnUltimo, &QPushButton::clicked, this, [this] { vai(grid->rowCount() - 1); });
    connect(btnInserir, &QPushButton::clicked, this, [this] { insere(); });
    connect(btnExcluir, &QPushButton::clicked, this, [this] { exclui(); });
    connect(btnGravar, &QPushButton::clicked, this, [this] { posta(); });
    connect(btnConfirmar, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    // Connected before carrega runs, so the guard is what keeps the initial fill from marking rows
    // as edited.
    connect(grid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (!carregando_) editando_ = item->row();
    });
    connect(grid, &QTableWidget::cellDoubleClicked, this, [this] { btnConfirmar->click(); });
    resize(720, 420);
    carrega();
}

// Rebuilds the grid from the database and drops any pending edit. The values of each row are
// passed by position, so the column order of ListaLegislacao must match the member order of
// RegistroLegislacao.
void TFrmCadLegis::carrega()
{
    carregando_ = true;
    grid->setRowCount(0);
    for (const auto& l : audesp::ListaLegislacao(dm_).rows) {
        using audesp::data::textoDe;
        adicionaLinha({static_cast<int>(audesp::data::inteiroDe(l[0])), textoDe(l[1]), textoDe(l[2]), textoDe(l[3]),
                       audesp::data::dataDe(l[4]), audesp::data::dataDe(l[5]), textoDe(l[6])});
    }
    carregando_ = false;
    editando_ = -1;
    if (grid->rowCount() > 0) grid->setCurrentCell(0, ColNumero);
}

// Appends one row for the record without saving anything. Both callers raise carregando_ around
// it, since each setItem would otherwise mark the new row as edited.
void TFrmCadLegis::adicionaLinha(const audesp::RegistroLegislacao& r)
{
    const int linha = grid->rowCount();
    grid->insertRow(linha);
    auto* tipo = new QComboBox(grid);
    tipo->addItem(QString());
    for (const char* t : audesp::TiposLegislacao) tipo->addItem(QString::fromUtf8(t));
    // findText gives -1 for a type that is not in the list, and max turns that into 0, the blank
    // entry. The index is set before the signal is connected, so filling the row does not count as
    // an edit.
    tipo->setCurrentIndex(std::max(0, tipo->findText(QString::fromStdString(r.TIPO).trimmed())));
    grid->setCellWidget(linha, ColTipo, tipo);
    // The row is looked up by the combo's pointer at the moment of the change. A row number
    // captured here would go stale once exclui removes a row above it.
    connect(tipo, &QComboBox::currentIndexChanged, this, [this, tipo] {
        for (int i = 0; i < grid->rowCount(); ++i)
            if (grid->cellWidget(i, ColTipo) == tipo) editando_ = i;
    });
    // The empty first entry stands for ColTipo, which is shown by the combo, so that textos can be
    // indexed directly by column number.
    const QString textos[] = {QString(),
                              QString::fromStdString(r.NUMERO).trimmed(),
                              QString::fromStdString(r.ANO).trimmed(),
                              TextoDaData(r.DTPUBL),
                              TextoDaData(r.DTVIGE),
                              QString::fromStdString(r.DESCRICAO)};
    for (int c = ColNumero; c <= ColDescricao; ++c) grid->setItem(linha, c, new QTableWidgetItem(textos[c]));
    // The database code travels hidden in the number cell. An invalid QVariant marks a record that
    // has not been saved yet, which registro turns back into an empty CODIGO.
    grid->item(linha, ColNumero)->setData(Qt::UserRole, r.CODIGO ? QVariant(*r.CODIGO) : QVariant());
}

// Builds the record from what the grid shows now, unsaved edits included. Cells without an item
// read as empty text, and all text but the type and the description is trimmed.
audesp::RegistroLegislacao TFrmCadLegis::registro(int linha) const
{
    audesp::RegistroLegislacao r;
    const auto texto = [&](int c) { return grid->item(linha, c) ? grid->item(linha, c)->text() : QString(); };
    const QVariant codigo =
        grid->item(linha, ColNumero) ? grid->item(linha, ColNumero)->data(Qt::UserRole) : QVariant();
    if (codigo.isValid()) r.CODIGO = codigo.toInt();
    if (auto* tipo = qobject_cast<QComboBox*>(grid->cellWidget(linha, ColTipo)))
        r.TIPO = tipo->currentText().toStdString();
    r.NUMERO = texto(ColNumero).trimmed().toStdString();
    r.ANO = texto(ColAno).trimmed().toStdString();
    r.DTPUBL = DataDoTexto(texto(ColPublicacao));
    r.DTVIGE = DataDoTexto(texto(ColVigencia));
    r.DESCRICAO = texto(ColDescricao).toStdString();
    return r;
}

// Gives number, year and type, in that order. The values come from the grid, and after a confirmed
// close they are the saved ones, because done posts before the window closes.
audesp::ChaveReenvio TFrmCadLegis::chave() const
{
    const int linha = grid->currentRow();
    if (linha < 0 || linha >= grid->rowCount()) return {};
    const audesp::RegistroLegislacao r = registro(linha);
    return {r.NUMERO, r.ANO, r.TIPO};
}

// With no pending row there is nothing to save and the answer is true, so callers can run it
// before any move. On failure editando_ keeps its value, and the next attempt checks the same row
// again.
bool TFrmCadLegis::posta()
{
    if (editando_ < 0 || editando_ >= grid->rowCount()) return true;
    const audesp::RegistroLegislacao r = registro(editando_);
    if (const auto erro = audesp::VerificaLegislacao(r)) {
        Avisa(*erro);
        return false;
    }
    const auto codigo = audesp::GravaLegislacao(dm_, r);
    if (!codigo) {
        Avisa("Erro ao Gravar!!!");
        return false;
    }
    // Storing the returned code makes a later save or deletion of this row address the existing
    // record. The flag is needed because setData also raises itemChanged, which would mark the row
    // as edited again.
    carregando_ = true;
    grid->item(editando_, ColNumero)->setData(Qt::UserRole, *codigo);
    carregando_ = false;
    editando_ = -1;
    return true;
}

void TFrmCadLegis::insere()
{
    if (!posta()) return;
    carregando_ = true;
    adicionaLinha({});
    carregando_ = false;
    // Set by hand because the flag silenced the signals. The new row therefore counts as pending
    // even if it is left untouched, and the next move, insert or close will check it.
    editando_ = grid->rowCount() - 1;
    grid->setCurrentCell(editando_, ColNumero);
}

void TFrmCadLegis::exclui()
{
    const int linha = grid->currentRow();
    if (linha < 0 || linha >= grid->rowCount()) return;
    const audesp::RegistroLegislacao r = registro(linha);
    // A row without a code exists only in the grid and skips the database. When the database
    // deletion fails, the row stays.
    if (r.CODIGO && !audesp::ExcluiLegislacao(dm_, *r.CODIGO)) {
        Avisa("Erro ao Gravar!!!");
        return;
    }
    // Keeps editando_ on the same record after the rows move up: with row 4 being edited, deleting
    // row 2 leaves it at 3. If the edited row itself goes, its pending edit goes with it.
    if (editando_ == linha)
        editando_ = -1;
    else if (editando_ > linha)
        --editando_;
    grid->removeRow(linha);
}

void TFrmCadLegis::vai(int linha)
{
    if (grid->rowCount() == 0 || !posta()) return;
    // The buttons may ask for a row just outside the grid: from row 0, prior asks for -1 and gets
    // 0. The empty grid has to be ruled out above, since clamp needs its lower bound not to exceed
    // the upper.
    grid->setCurrentCell(std::clamp(linha, 0, grid->rowCount() - 1), ColNumero);
}

// Accepting and rejecting both end here, so Cancel also saves the pending record, and the window
// stays open while that record fails.
void TFrmCadLegis::done(int resultado)
{
    if (!posta()) return;
    QDialog::done(resultado);
}
