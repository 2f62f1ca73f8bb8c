/*
 * Gives table views a shared context menu for searching, summing, choosing columns and printing,
 * and keeps their column layout in an INI file per window. Attaching a grid records its present
 * columns as the standard, builds the menu and then applies the saved layout; the close event of
 * the window saves it again. The state of each attached grid sits in one hash keyed by the grid,
 * and its entry goes when the grid is destroyed. Printing takes a separate path: the grid is
 * copied into a list report, which may receive a stored layout before it goes to preview or
 * printer.
 */
#include "desktop/reports/TdmFuncDBGrid.h"

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QHeaderView>
#include <QInputDialog>
#include <QListWidget>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSettings>
#include <QTableView>
#include <QVBoxLayout>

#include "common/Formatacao.h"
#include "common/Texto.h"
#include "desktop/common/DatasetModel.h"
#include "desktop/common/TitulosDasGrades.h"
#include "desktop/reports/ImprimeRelatorio.h"
#include "desktop/reports/TdmRelatorios.h"
#include "settings/Dialogos.h"

namespace {

// Dynamic property that ties a grid to its window, so that the close event can find the grids to
// save.
const char* const PropriedadeForm = "audespFormDoGrid";

// Section of the grid in its window's file. Grids without an object name all fall into "Grid", so
// a window with several grids must name them or they overwrite each other's columns.
QString chaveGrid(const QTableView* grid)
{
    return grid->objectName().isEmpty() ? QStringLiteral("Grid") : grid->objectName();
}

QString tituloColuna(const QTableView* grid, int coluna)
{
    return grid->model() ? grid->model()->headerData(coluna, Qt::Horizontal).toString() : QString();
}

// The columns of a grid: per column its title, visual position, width and whether it is hidden.
QByteArray estadoColunas(const QTableView* grid) { return grid->horizontalHeader()->saveState(); }

// A cell's number: exact amounts as they are, other numbers through Decimal, texts in the form
// shown to the user ("1.234,56") or in the plain point form ("1234.56").
bool numeroDaCelula(const QVariant& valor, audesp::Decimal& saida)
{
    // The type id of a custom type is only assigned at run time, so it cannot be a case label in
    // the switch below.
    if (valor.typeId() == qMetaTypeId<audesp::Decimal>()) {
        saida = valor.value<audesp::Decimal>();
        return true;
    }
    switch (valor.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        saida = audesp::Decimal(static_cast<std::int64_t>(valor.toLongLong()));
        return true;
    case QMetaType::Double:
    case QMetaType::Float:
        saida = audesp::Decimal::fromDouble(valor.toDouble());
        return true;
    default:
        break;
    }
    const std::string texto = valor.toString().toStdString();
    // The comma decides which form is read: "1.234,56" has one and goes through the Brazilian
    // format, "1234.56" has none and goes through the point format.
    if (texto.find(',') != std::string::npos)
        return audesp::TryTextoParaValor(texto, saida, audesp::FormatoBrasileiro());
    return audesp::TryTextoParaValor(texto, saida, audesp::FormatSettings{'.', '\0'});
}

void mensagem(QWidget*, const QString& texto)
{
    audesp::MostraMensagem(texto.toStdString(), audesp::TipoDialogo::mtInformation, audesp::Botoes::OK());
}

}  // namespace

TdmFuncDBGrid::TdmFuncDBGrid(QObject* parent) : QObject(parent) { setObjectName(QStringLiteral("dmFuncDBGrid")); }

// A window named "FContas" gives "GRID_FCONTAS.INI". Without a folder set the file goes to the
// current directory, so `setPastaLayouts` has to come before the first grid is attached.
QString TdmFuncDBGrid::arquivoLayout(const QWidget* form) const
{
    const QString nome = form && !form->objectName().isEmpty() ? form->objectName() : QStringLiteral("Janela");
    return QDir(pasta_.isEmpty() ? QDir::currentPath() : pasta_)
        .filePath(QStringLiteral("GRID_") + nome.toUpper() + QStringLiteral(".INI"));
}

// To be called once per grid, since another call would append the menu items again. A null grid is
// ignored; a null window is accepted, but then no close event saves the columns.
void TdmFuncDBGrid::addFuncDBGrid(QWidget* form, QTableView* grid)
{
    if (!grid) return;
    auto& estado = estados_[grid];
    // Taken before the saved columns are applied, otherwise "Restaurar Padrão" would bring back
    // the user's layout instead of the window's.
    estado.padrao = estadoColunas(grid);
    grid->setProperty(PropriedadeForm, QVariant::fromValue(static_cast<QObject*>(form)));
    // The pointer serves only as a key here, because the table view part of the object is already
    // gone when `destroyed` is emitted.
    connect(grid, &QObject::destroyed, this, [this, grid] { estados_.remove(grid); });
    // The menu must exist before the saved columns are applied: `aplicaColunasSalvas` ticks the
    // action that `criaMenu` creates.
    criaMenu(form, grid);
    aplicaColunasSalvas(form, grid);
    // Qt keeps a single registration when the same filter is installed again, so a window with
    // several grids still gets one saving pass per close event.
    if (form) form->installEventFilter(this);
}

void TdmFuncDBGrid::restauraFuncDBGrid(QWidget* form, QTableView* grid)
{
    const auto it = estados_.find(grid);
    if (it == estados_.end()) return;
    // Whatever the header shows now becomes the standard, so the window must have arranged its
    // columns before this call.
    it->padrao = estadoColunas(grid);
    aplicaColunasSalvas(form, grid);
}

void TdmFuncDBGrid::aplicaColunasSalvas(QWidget* form, QTableView* grid)
{
    QSettings arquivo(arquivoLayout(form), QSettings::IniFormat);
    arquivo.beginGroup(chaveGrid(grid));
    const bool sempre = arquivo.value(QStringLiteral("SempreUtilizarPadrao"), false).toBool();
    estados_[grid].sempre->setChecked(sempre);
    const QByteArray salvo = QByteArray::fromBase64(arquivo.value(QStringLiteral("Colunas")).toByteArray());
    // The default of -1 matches no column count, so a layout stored without its count is never
    // applied.
    const int colunasSalvas = arquivo.value(QStringLiteral("QuantidadeColunas"), -1).toInt();
    arquivo.endGroup();
    // A layout saved for another set of columns (the window changed) is not applied.
    if (!sempre && !salvo.isEmpty() && grid->model() && colunasSalvas == grid->model()->columnCount() &&
        grid->horizontalHeader()->restoreState(salvo))
        TitulosDasGrades::ColunasDoUsuario(grid->horizontalHeader());
}

bool TdmFuncDBGrid::salvaFuncDBGrid(QWidget* form, QTableView* grid)
{
    // A grid that was never attached counts as success, since there is nothing to save.
    if (!grid || !estados_.contains(grid)) return true;
    const QString caminho = arquivoLayout(form);
    QSettings arquivo(caminho, QSettings::IniFormat);
    // With atomic sync QSettings writes a new file and swaps it in, and reports an error when it
    // cannot, rather than writing over the existing file.
    arquivo.setAtomicSyncRequired(true);
    arquivo.beginGroup(chaveGrid(grid));
    const bool sempre = sempreUtilizaPadrao(grid);
    arquivo.setValue(QStringLiteral("SempreUtilizarPadrao"), sempre);
    const bool semColunas = !grid->model() || grid->model()->columnCount() == 0;
    // Choosing the standard erases the saved columns, so clearing the option later starts from the
    // window's layout and not from an old one. The option itself is written in either case, even
    // for a grid without columns.
    if (sempre) {
        arquivo.remove(QStringLiteral("Colunas"));
        arquivo.remove(QStringLiteral("QuantidadeColunas"));
    } else if (!semColunas) {
        arquivo.setValue(QStringLiteral("Colunas"), estadoColunas(grid).toBase64());
        arquivo.setValue(QStringLiteral("QuantidadeColunas"), grid->model() ? grid->model()->columnCount() : 0);
    }
    arquivo.endGroup();
    // `setValue` only changes memory; the write happens here, so the status means something only
    // after this call.
    arquivo.sync();
    if (arquivo.status() == QSettings::NoError) return true;
    audesp::MostraMensagem("Não foi possível gravar as colunas do grid no arquivo " + caminho.toStdString() + " !!!" +
                               audesp::QuebraLinha() +
                               "Verifique se a pasta permite gravação e se há espaço em disco; o arquivo anterior "
                               "foi mantido.",
                           audesp::TipoDialogo::mtWarning, audesp::Botoes::OK());
    return false;
}

// Runs before the window handles its own close event, and passes the event on whatever the saves
// return: a failed save warns but does not keep the window open.
bool TdmFuncDBGrid::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::Close) {
        auto* form = qobject_cast<QWidget*>(objeto);
        // `salvaFuncDBGrid` only looks entries up in `estados_`. An insertion during this loop
        // could rehash the table and invalidate the iterator.
        for (auto it = estados_.cbegin(); it != estados_.cend(); ++it) {
            auto* grid = const_cast<QTableView*>(it.key());
            if (grid->property(PropriedadeForm).value<QObject*>() == form) salvaFuncDBGrid(form, grid);
        }
    }
    return QObject::eventFilter(objeto, evento);
}

// False for a grid that was not attached or whose action does not exist. The tick is read when the
// columns are saved; changing it does not rearrange the grid at once.
bool TdmFuncDBGrid::sempreUtilizaPadrao(const QTableView* grid) const
{
    const auto it = estados_.constFind(grid);
    return it != estados_.cend() && it->sempre && it->sempre->isChecked();
}

void TdmFuncDBGrid::restauraPadrao(QTableView* grid)
{
    const auto it = estados_.constFind(grid);
    if (it != estados_.cend()) grid->horizontalHeader()->restoreState(it->padrao);
}

// With `ActionsContextMenu` Qt shows the grid's own actions in the order they were added, so the
// order of the calls below is the order of the menu. The grid is the parent of the actions and
// they are deleted with it.
void TdmFuncDBGrid::criaMenu(QWidget* form, QTableView* grid)
{
    grid->setContextMenuPolicy(Qt::ActionsContextMenu);
    if (grid->actions().size() > 1) {
        auto* separador = new QAction(grid);
        separador->setSeparator(true);
        grid->addAction(separador);
    }
    auto acao = [grid](const QString& texto, const char* nome) {
        auto* a = new QAction(texto, grid);
        a->setObjectName(QString::fromLatin1(nome));
        grid->addAction(a);
        return a;
    };
    connect(acao(QStringLiteral("Localizar"), "miLocalizar"), &QAction::triggered, this,
            [this, grid] { localizaComDialogo(grid, false); });
    connect(acao(QStringLiteral("Localizar Próximo"), "miLocalizarProximo"), &QAction::triggered, this,
            [this, grid] { localizaComDialogo(grid, true); });
    connect(acao(QStringLiteral("Somar"), "miSomar"), &QAction::triggered, this,
            [this, grid] { somaComDialogo(grid); });
    connect(acao(QStringLiteral("Adicionar / Remover Colunas"), "miColunas"), &QAction::triggered, this,
            [this, grid] { escolheColunas(grid); });
    auto* sempre = acao(QStringLiteral("Sempre Utilizar Padrão"), "miSempreUtilizarPadrao");
    sempre->setCheckable(true);
    estados_[grid].sempre = sempre;
    connect(acao(QStringLiteral("Restaurar Padrão"), "miRestaurarPadrao"), &QAction::triggered, this,
            [this, grid] { restauraPadrao(grid); });
    auto* separador = new QAction(grid);
    separador->setSeparator(true);
    grid->addAction(separador);
    // The layout key joins both names: "FContas" and "grdLista" give "FContasgrdLista". The window
    // pointer is kept in the lambda, so the window must live as long as the grid's menu.
    connect(acao(QStringLiteral("Imprimir"), "miImprimir"), &QAction::triggered, this, [grid, form] {
        ImprimeListaDBGrid(grid, form, (form ? form->objectName() : QString()) + grid->objectName(), 8, QString(), true,
                           false);
    });
}

// Compares the displayed text, so an amount is found as the user sees it. The search runs down to
// the last row and does not wrap to the top; a negative start counts as row 0.
int TdmFuncDBGrid::localiza(const QTableView* grid, int coluna, const QString& texto, int aPartirDe)
{
    const auto* modelo = grid->model();
    if (!modelo || texto.isEmpty() || coluna < 0 || coluna >= modelo->columnCount()) return -1;
    for (int linha = std::max(0, aPartirDe); linha < modelo->rowCount(); ++linha)
        if (modelo->index(linha, coluna).data().toString().contains(texto, Qt::CaseInsensitive)) return linha;
    return -1;
}

std::optional<audesp::Decimal> TdmFuncDBGrid::soma(const QTableView* grid, int coluna)
{
    const auto* modelo = grid->model();
    if (!modelo || coluna < 0 || coluna >= modelo->columnCount()) return std::nullopt;
    audesp::Decimal total;
    for (int linha = 0; linha < modelo->rowCount(); ++linha) {
        const QVariant valor = modelo->index(linha, coluna).data(Qt::EditRole);
        // Blank cells are skipped and not taken as errors, so a column with nothing but blanks
        // still returns a total. One filled cell that is not a number discards the whole sum.
        if (!valor.isValid() || valor.isNull() ||
            (valor.typeId() == QMetaType::QString && valor.toString().trimmed().isEmpty()))
            continue;
        audesp::Decimal v;
        if (!numeroDaCelula(valor, v)) return std::nullopt;
        total += v;
    }
    return total;
}

QString TdmFuncDBGrid::formataValor(const audesp::Decimal& valor)
{
    return QString::fromStdString(audesp::FormataMoeda(valor));
}

void TdmFuncDBGrid::localizaComDialogo(QTableView* grid, bool proximo)
{
    auto& estado = estados_[grid];
    const int coluna = grid->currentIndex().isValid() ? grid->currentIndex().column() : 0;
    // "Localizar Próximo" asks for a text only when none has been searched in this grid yet.
    // Cancelling or leaving the text empty keeps the previous one.
    if (!proximo || estado.ultimaBusca.isEmpty()) {
        bool ok = false;
        const QString texto = QInputDialog::getText(
            grid, QStringLiteral("Localizar"), QStringLiteral("Localizar em \"%1\":").arg(tituloColuna(grid, coluna)),
            QLineEdit::Normal, estado.ultimaBusca, &ok);
        if (!ok || texto.isEmpty()) return;
        estado.ultimaBusca = texto;
    }
    // With the current cell on row 4, the next search starts at row 5 and a new one at row 0. The
    // column is that of the current cell, so moving to another column moves the search there too.
    const int inicio = proximo && grid->currentIndex().isValid() ? grid->currentIndex().row() + 1 : 0;
    const int linha = localiza(grid, coluna, estado.ultimaBusca, inicio);
    if (linha < 0) {
        mensagem(grid, QStringLiteral("Registro não encontrado!!!"));
        return;
    }
    // The match becomes the current cell, which is what makes the next search go on from there.
    grid->setCurrentIndex(grid->model()->index(linha, coluna));
    grid->scrollTo(grid->currentIndex());
}

void TdmFuncDBGrid::somaComDialogo(QTableView* grid)
{
    const int coluna = grid->currentIndex().isValid() ? grid->currentIndex().column() : 0;
    const auto total = soma(grid, coluna);
    if (!total) {
        mensagem(grid, QStringLiteral("A coluna \"%1\" não é numérica!!!").arg(tituloColuna(grid, coluna)));
        return;
    }
    // Passing both texts to one `arg` call replaces the markers in a single pass, so a column
    // title that itself contains "%2" is left as it is.
    mensagem(grid, QStringLiteral("Soma da coluna \"%1\": %2").arg(tituloColuna(grid, coluna), formataValor(*total)));
}

void TdmFuncDBGrid::escolheColunas(QTableView* grid)
{
    if (!grid->model()) return;
    QDialog janela(grid);
    janela.setObjectName(QStringLiteral("FrmColunasGrid"));
    janela.setWindowTitle(QStringLiteral("Adicionar / Remover Colunas"));
    auto* lista = new QListWidget(&janela);
    lista->setObjectName(QStringLiteral("lstColunas"));
    // Items are created in the model's column order, not the visual one, so item `c` is column `c`
    // when the choice is applied.
    for (int c = 0; c < grid->model()->columnCount(); ++c) {
        auto* item = new QListWidgetItem(tituloColuna(grid, c), lista);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(grid->isColumnHidden(c) ? Qt::Unchecked : Qt::Checked);
    }
    auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &janela);
    botoes->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&Confirmar"));
    botoes->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancela&r"));
    connect(botoes, &QDialogButtonBox::accepted, &janela, &QDialog::accept);
    connect(botoes, &QDialogButtonBox::rejected, &janela, &QDialog::reject);
    auto* layout = new QVBoxLayout(&janela);
    layout->addWidget(lista);
    layout->addWidget(botoes);
    // Until the dialog is confirmed only the list changes. The new visibility is part of the
    // header state, so it is saved with the columns, and hidden columns are also left out of the
    // printed list.
    if (janela.exec() != QDialog::Accepted) return;
    for (int c = 0; c < lista->count(); ++c) grid->setColumnHidden(c, lista->item(c)->checkState() == Qt::Unchecked);
}

Relatorio TdmFuncDBGrid::RelatorioDoGrid(const QTableView* grid, const QString& titulo, int tamanhoFonte,
                                         const QString& subtitulo)
{
    Relatorio relatorio;
    relatorio.nome = QStringLiteral("ppListaGrid");
    relatorio.titulo = titulo;
    if (!subtitulo.isEmpty()) relatorio.cabecalho << subtitulo;
    // Zero or a negative size means the default of 8 points.
    relatorio.layout.tamanhoFonte = tamanhoFonte > 0 ? tamanhoFonte : 8;
    if (!grid || !grid->model()) return relatorio;
    const auto* modelo = grid->model();
    const auto* cabecalho = grid->horizontalHeader();
    QList<int> colunas;
    // Walks the header by visual position and keeps the logical index. With A, B, C dragged to C,
    // A, B and A hidden, the result is 2, 1, and headings and cells both follow it.
    for (int visual = 0; visual < cabecalho->count(); ++visual) {
        const int logica = cabecalho->logicalIndex(visual);
        if (!grid->isColumnHidden(logica)) colunas << logica;
    }
    for (int c : colunas) {
        const auto alinhamento = modelo->headerData(c, Qt::Horizontal, Qt::TextAlignmentRole);
        relatorio.colunas << ColunaRelatorio{
            tituloColuna(grid, c), alinhamento.isValid() ? Qt::Alignment(alinhamento.toInt()) : Qt::AlignLeft};
    }
    for (int linha = 0; linha < modelo->rowCount(); ++linha) {
        QStringList valores;
        // Takes the display text, so the list prints values formatted as on the screen.
        for (int c : colunas) valores << modelo->index(linha, c).data().toString();
        relatorio.linhas << valores;
    }
    return relatorio;
}

void TdmFuncDBGrid::ImprimeListaDBGrid(QTableView* grid, QWidget* dono, const QString& chaveLayout, int tamanhoFonte,
                                       const QString& subtitulo, bool direto, bool semLayout)
{
    if (!grid || !grid->model()) return;
    Relatorio relatorio = RelatorioDoGrid(grid, dono ? dono->windowTitle() : QString(), tamanhoFonte, subtitulo);
    // Has to precede both branches, as each prints this same `relatorio` object.
    if (!semLayout)
        TdmRelatorios::instancia()->CarregarLayoutPadrao(dono ? dono->objectName() : QString(), chaveLayout, relatorio);
    if (direto) {
        ImprimeRelatorio(relatorio);
        return;
    }
    // Reached when `direto` is false: the user picks the printer, and cancelling the dialog prints
    // nothing.
    QPrinter impressora(QPrinter::HighResolution);
    QPrintDialog dialogo(&impressora, dono);
    if (dialogo.exec() != QDialog::Accepted) return;
    ImprimeNaImpressora(relatorio, impressora);
}
