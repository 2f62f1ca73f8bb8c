/*
 * Ties edits to dataset fields, and holds helpers that build the grids, edits and button bars
 * around them. A window registers each pair with texto, numero, data, lista or memo; mostra() then
 * copies the fields into the edits and grava() copies the edits back, both in the order of
 * registration. Neither posts the record, and typing changes no field until grava() runs. The
 * bindings are plain pointers, so edits and datasets must exist for as long as they are used.
 * Blank input is stored as null.
 */
#include "desktop/pension/CamposVinculados.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>

#include "common/Formatacao.h"
#include "common/Texto.h"
#include "dbclient/Dataset.h"
#include "desktop/common/AppException.h"
#include "desktop/common/DatasetModel.h"
#include "desktop/controls/TEvDateEdit.h"
#include "desktop/controls/TEvNumEdit.h"

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// A first record still being inserted may leave the dataset counted as empty, so the Insert state
// is accepted too; without it a new record in an empty table could be neither shown nor written.
bool ComRegistro(const audesp::db::Dataset& ds)
{
    return ds.active() && (!ds.isEmpty() || ds.state() == audesp::db::DatasetState::Insert);
}

// A masked edit where nothing was typed holds only the mask's punctuation.
bool SoMascara(const QString& texto)
{
    // Example: "  /  /    " passes and gives true, while "12/  /    " stops at the 1 and gives
    // false. An empty text also gives true.
    for (QChar c : texto)
        if (!QStringLiteral(" ./-_").contains(c)) return false;
    return true;
}

// 2 decimals give "0.00"; 0 or fewer give "0", with no point. That first case also keeps a
// negative count away from the cast.
std::string MascaraDe(int decimais)
{
    return decimais <= 0 ? "0" : "0." + std::string(static_cast<std::size_t>(decimais), '0');
}

}  // namespace

void CamposVinculados::texto(QLineEdit* edit, audesp::db::Dataset& ds, const char* campo, bool maiusculas)
{
    vinculos_.push_back({Tipo::Texto, edit, &ds, campo, maiusculas});
    if (maiusculas)
        QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& t) {
            // setText puts the cursor at the end, so its place is kept and restored: typing b
            // inside "AC" gives "AbC" with the cursor at 2, then "ABC" with the cursor still at 2.
            // textEdited is not emitted by setText, so the slot does not call itself.
            const int pos = edit->cursorPosition();
            edit->setText(t.toUpper());
            edit->setCursorPosition(pos);
        });
}

void CamposVinculados::numero(TEvNumEdit* edit, audesp::db::Dataset& ds, const char* campo)
{
    vinculos_.push_back({Tipo::Numero, edit, &ds, campo});
}

void CamposVinculados::data(TEvDateEdit* edit, audesp::db::Dataset& ds, const char* campo)
{
    vinculos_.push_back({Tipo::Data, edit, &ds, campo});
}

void CamposVinculados::lista(QComboBox* lista, audesp::db::Dataset& ds, const char* campo)
{
    vinculos_.push_back({Tipo::Lista, lista, &ds, campo});
}

void CamposVinculados::memo(QPlainTextEdit* memo, audesp::db::Dataset& ds, const char* campo)
{
    vinculos_.push_back({Tipo::Memo, memo, &ds, campo});
}

void CamposVinculados::mostra()
{
    for (const Vinculo& v : vinculos_) mostra(v);
}

void CamposVinculados::grava()
{
    for (const Vinculo& v : vinculos_) grava(v);
}

// Datasets are compared by address, so two datasets with a field of the same name stay apart. The
// first registered match wins; nullptr means the field has no edit.
QWidget* CamposVinculados::edit(const audesp::db::Dataset& ds, const std::string& campo) const
{
    for (const Vinculo& v : vinculos_)
        if (v.ds == &ds && audesp::MesmoTextoSemCaixa(v.campo, campo)) return v.edit;
    return nullptr;
}

QString CamposVinculados::textoDoNumero(const TEvNumEdit* edit) { return edit->text().trimmed(); }

// Gives what the user sees, for comparison only: a list yields the text of its item, whereas grava
// stores the item's data.
QString CamposVinculados::textoDoEdit(const Vinculo& v)
{
    switch (v.tipo) {
    case Tipo::Texto:
        return static_cast<QLineEdit*>(v.edit)->text();
    case Tipo::Numero:
        return static_cast<TEvNumEdit*>(v.edit)->text();
    case Tipo::Data:
        return static_cast<TEvDateEdit*>(v.edit)->text();
    case Tipo::Lista:
        return static_cast<QComboBox*>(v.edit)->currentText();
    case Tipo::Memo:
        return static_cast<QPlainTextEdit*>(v.edit)->toPlainText();
    }
    return {};
}

bool CamposVinculados::mudou(const Vinculo& v)
{
    // Finds a change by showing the field again and comparing texts. Example with 2 decimals: the
    // field holds 10 and the user typed "12,5"; mostra puts back "10,00", the texts differ, so
    // "12,5" is restored and the result is true. The comparison is of texts, so "10" against
    // "10,00" also counts as changed.
    const QString digitado = textoDoEdit(v);
    mostra(v);
    const bool diferente = textoDoEdit(v) != digitado;
    if (diferente) restaura(v, digitado);
    return diferente;
}

void CamposVinculados::restaura(const Vinculo& v, const QString& texto)
{
    switch (v.tipo) {
    case Tipo::Texto:
        static_cast<QLineEdit*>(v.edit)->setText(texto);
        break;
    case Tipo::Numero:
        static_cast<TEvNumEdit*>(v.edit)->setText(texto);
        break;
    case Tipo::Data:
        static_cast<TEvDateEdit*>(v.edit)->setText(texto);
        break;
    case Tipo::Lista: {
        auto* c = static_cast<QComboBox*>(v.edit);
        c->setCurrentIndex(c->findText(texto));
        break;
    }
    case Tipo::Memo:
        static_cast<QPlainTextEdit*>(v.edit)->setPlainText(texto);
        break;
    }
}

void CamposVinculados::mostra(const Vinculo& v)
{
    const bool tem = ComRegistro(*v.ds);
    // f is null only when there is no record, and nulo is then true, so each use of f below is
    // guarded by testing nulo first.
    const audesp::db::Field* f = tem ? &v.ds->field(v.campo) : nullptr;
    const bool nulo = !f || f->isNull();
    switch (v.tipo) {
    case Tipo::Texto:
        static_cast<QLineEdit*>(v.edit)->setText(nulo ? QString() : Q(f->asText()));
        break;
    case Tipo::Numero: {
        auto* e = static_cast<TEvNumEdit*>(v.edit);
        e->setText(
            nulo ? QString()
                 : Q(audesp::FormatDecimal(MascaraDe(e->Decimals()), f->asDecimal(), audesp::FormatoBrasileiro())));
        break;
    }
    case Tipo::Data: {
        auto* e = static_cast<TEvDateEdit*>(v.edit);
        // A zero date is shown as blank, just like a null one.
        if (nulo || f->asDate().isZero()) {
            e->clear();
        } else {
            const audesp::Date d = f->asDate();
            e->setDate(QDate(d.year(), d.month(), d.day()));
        }
        break;
    }
    case Tipo::Lista: {
        auto* c = static_cast<QComboBox*>(v.edit);
        // The stored code is trimmed and looked up in the items' data, not in their texts. The
        // items must therefore be loaded before mostra; an unknown code gives -1, no selection.
        c->setCurrentIndex(nulo ? -1 : c->findData(Q(audesp::Trim(f->asText()))));
        break;
    }
    case Tipo::Memo:
        static_cast<QPlainTextEdit*>(v.edit)->setPlainText(nulo ? QString() : Q(f->asText()));
        break;
    }
}

void CamposVinculados::grava(const Vinculo& v)
{
    audesp::db::Dataset& ds = *v.ds;
    if (!ComRegistro(ds)) return;
    // A record left pending by a refused save is browsed again: only an edit the user changed
    // since it was shown puts it back in edit.
    if (ds.state() == audesp::db::DatasetState::Browse) {
        // Leaving here keeps an unchanged record out of edit state. Once one changed edit has
        // called ds.edit(), the later bindings of the same dataset skip this test and are written
        // directly.
        if (!mudou(v)) return;
        ds.edit();
    }
    audesp::db::Field& f = ds.field(v.campo);
    switch (v.tipo) {
    case Tipo::Texto: {
        const auto* edit = static_cast<QLineEdit*>(v.edit);
        // Blanks, or a mask with nothing typed in it, become null. Other text is stored untrimmed.
        // Capitals are applied again because text set by code does not pass through the textEdited
        // slot.
        const QString t = edit->text();
        if (t.trimmed().isEmpty() || (!edit->inputMask().isEmpty() && SoMascara(t)))
            f.setNull();
        else
            f.setText((v.maiusculas ? t.toUpper() : t).toStdString());
        break;
    }
    case Tipo::Numero: {
        // Text that does not parse as a number is stored as null, the same as an empty edit.
        const QString t = textoDoNumero(static_cast<TEvNumEdit*>(v.edit));
        audesp::Decimal valor;
        if (t.isEmpty() || !audesp::TryTextoParaValor(t.toStdString(), valor))
            f.setNull();
        else
            f.setDecimal(valor);
        break;
    }
    case Tipo::Data: {
        const QDate d = static_cast<TEvDateEdit*>(v.edit)->date();
        if (d.isValid())
            f.setDate(audesp::Date(d.year(), d.month(), d.day()));
        else
            f.setNull();
        break;
    }
    case Tipo::Lista: {
        // With no selection currentData is an invalid QVariant, and that, like an item whose data
        // is empty, is stored as null.
        const QVariant dado = static_cast<QComboBox*>(v.edit)->currentData();
        if (!dado.isValid() || dado.toString().isEmpty())
            f.setNull();
        else
            f.setText(dado.toString().toStdString());
        break;
    }
    case Tipo::Memo: {
        const QString t = static_cast<QPlainTextEdit*>(v.edit)->toPlainText();
        if (t.trimmed().isEmpty())
            f.setNull();
        else
            f.setText(t.toStdString());
        break;
    }
    }
}

namespace {

// The rows of the fund windows' grids: odd records RGB(239,239,230), even RGB(247,247,239), the
// selection RGB(247,222,156), black text.
class ModeloListrado : public DatasetModel {
public:
    using DatasetModel::DatasetModel;
    QVariant data(const QModelIndex& indice, int papel) const override
    {
        // Rows count from 0, so row 0 is record 1, an odd one. The selection colour comes from the
        // style sheet set in MontaGrade.
        if (papel == Qt::BackgroundRole) return indice.row() % 2 == 0 ? QColor(239, 239, 230) : QColor(247, 247, 239);
        if (papel == Qt::ForegroundRole) return QColor(Qt::black);
        return DatasetModel::data(indice, papel);
    }
};

}  // namespace

// The model is a child of the grid and goes with it, while ds must outlive both. Field names in
// colunas must be in capitals, because the dataset's names are raised to capitals before the
// lookup. Columns keep the dataset's order; colunas decides only titles and visibility.
DatasetModel* MontaGrade(QTableView* grade, audesp::db::Dataset& ds,
                         const std::vector<std::pair<const char*, QString>>& colunas, std::function<void()> aoMover,
                         std::function<bool()> parado)
{
    auto* modelo = new ModeloListrado(ds, grade);
    QHash<QString, QString> titulos;
    for (const auto& [campo, titulo] : colunas) titulos.insert(QString::fromLatin1(campo), titulo);
    modelo->setTitulos(titulos);
    grade->setModel(modelo);
    grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade->setSelectionMode(QAbstractItemView::SingleSelection);
    grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grade->verticalHeader()->hide();
    grade->horizontalHeader()->setStretchLastSection(true);
    grade->setStyleSheet(
        QStringLiteral("QTableView::item:selected { background-color: rgb(247,222,156); color: black; }"));
    // A closed dataset is left alone until the reset that follows its opening. Run once for a
    // dataset already open, then at each reset, since a new query may bring other fields.
    auto ajustaColunas = [grade, modelo, &ds, titulos] {
        if (!ds.active()) return;
        for (int c = 0; c < modelo->columnCount(); ++c)
            grade->setColumnHidden(c, !titulos.contains(QString::fromStdString(ds.fieldDef(c).name).toUpper()));
    };
    ajustaColunas();
    QObject::connect(modelo, &QAbstractItemModel::modelReset, grade, ajustaColunas);
    QObject::connect(grade->selectionModel(), &QItemSelectionModel::currentRowChanged, grade,
                     guardSlot([modelo, aoMover, parado](const QModelIndex& atual) {
                         // While parado returns true, a row change leaves the dataset where it is.
                         // Both functions may be empty, and are tested because calling an empty
                         // std::function throws. The dataset moves before aoMover, so the callback
                         // sees the new record.
                         if (!atual.isValid() || (parado && parado())) return;
                         modelo->posiciona(atual.row());
                         if (aoMover) aoMover();
                     }));
    return modelo;
}

// The decimals set here also decide how mostra formats the field, through MascaraDe.
TEvNumEdit* CriaNumero(QWidget* pai, const QString& nome, int decimais)
{
    auto* e = new TEvNumEdit(pai);
    e->setObjectName(nome);
    e->setDecimals(decimais);
    return e;
}

QLineEdit* CriaLinha(QWidget* pai, const QString& nome, int tamanho)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(nome);
    e->setMaxLength(tamanho);
    return e;
}

// Comes without items: the caller must add them with the field's code as data, which is what
// mostra and grava work with.
QComboBox* CriaLista(QWidget* pai, const QString& nome)
{
    auto* c = new QComboBox(pai);
    c->setObjectName(nome);
    return c;
}

QLabel* PainelDeTitulo(QWidget* pai, const QString& titulo)
{
    auto* t = new QLabel(titulo, pai);
    t->setObjectName(QStringLiteral("PnTitulo"));
    t->setStyleSheet(QStringLiteral(
        "background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 rgb(64,128,128), stop:1 rgb(83,166,167)); "
        "color: white; font-weight: bold;"));
    t->setFixedHeight(29);
    return t;
}

QHBoxLayout* BarraDeBotoes(QWidget* pai,
                           std::initializer_list<std::pair<QPushButton**, std::pair<QString, QString>>> botoes)
{
    auto* barra = new QHBoxLayout;
    barra->addStretch();
    // Creates the buttons through the caller's pointers; the inner pair is object name, then
    // caption. Auto-default is turned off so that Enter in an edit of a dialog does not press one
    // of them.
    for (const auto& [botao, nomeETexto] : botoes) {
        *botao = new QPushButton(nomeETexto.second, pai);
        (*botao)->setObjectName(nomeETexto.first);
        (*botao)->setAutoDefault(false);
        barra->addWidget(*botao);
    }
    // The layout has no parent yet; the caller must put it into one. The leading stretch keeps the
    // buttons at the right.
    return barra;
}
