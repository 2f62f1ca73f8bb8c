/*
 * Runs a search dialog whose title, columns and registry come from a declaration, so one window
 * serves several lookups. localiza() queries the registry and refills the grid, the caller reads
 * chave() after OK, and an event filter gives the Enter key its meaning in the grid and in the
 * search box.
 */
#include "desktop/planning/PesquisaReenvio.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

TFrmPesquisaReenvio::TFrmPesquisaReenvio(audesp::TdmInicial& dm, DeclaracaoPesquisaReenvio declaracao, QWidget* parent)
    : QDialog(parent), dm_(dm), declaracao_(std::move(declaracao))
{
    // The parameter has been moved from, so the body reads the member.
    setWindowTitle(declaracao_.titulo);
    auto* layout = new QVBoxLayout(this);
    auto* cabecalho = new QLabel(declaracao_.cabecalho, this);
    cabecalho->setObjectName(QStringLiteral("lblTitulo"));
    layout->addWidget(cabecalho);

    auto* busca = new QHBoxLayout;
    rgPesquisa = new QComboBox(this);
    rgPesquisa->setObjectName(QStringLiteral("rgPesquisa"));
    rgPesquisa->addItems({declaracao_.buscaPorCodigo, QStringLiteral("Descrição")});
    rgPesquisa->setCurrentIndex(0);
    edtPesquisa = new QLineEdit(this);
    edtPesquisa->setObjectName(QStringLiteral("edtPesquisa"));
    // setText() does not emit textEdited, so this does not call itself. It does move the cursor to
    // the end, hence the restore.
    connect(edtPesquisa, &QLineEdit::textEdited, this, [this](const QString& texto) {
        const int cursor = edtPesquisa->cursorPosition();
        edtPesquisa->setText(texto.toUpper());
        edtPesquisa->setCursorPosition(cursor);
    });
    btnLocalizar = new QPushButton(QStringLiteral("&Localizar"), this);
    btnLocalizar->setObjectName(QStringLiteral("btnLocalizar"));
    busca->addWidget(rgPesquisa);
    busca->addWidget(edtPesquisa, 1);
    busca->addWidget(btnLocalizar);
    layout->addLayout(busca);

    grid = new QTableWidget(this);
    grid->setObjectName(QStringLiteral("DBGrid1"));
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->verticalHeader()->hide();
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

    connect(btnLocalizar, &QPushButton::clicked, this, [this] { localiza(); });
    connect(btnConfirmar, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(grid, &QTableWidget::cellDoubleClicked, this, [this] { btnConfirmar->click(); });
    grid->installEventFilter(this);
    edtPesquisa->installEventFilter(this);
    resize(560, 420);
    // Searches once with blank text, so the dialog opens with its grid already queried.
    localiza();
}

void TFrmPesquisaReenvio::localiza()
{
    // Item 1 of the chooser searches by description, item 0 by code.
    PreencheGrade(grid,
                  audesp::PesquisaCadastro(dm_, declaracao_.cadastro, rgPesquisa->currentIndex() == 1,
                                           edtPesquisa->text().toStdString()),
                  declaracao_.colunas);
}

// The declaration must therefore put the key in its first column, hidden or not. The result is
// empty when the search found nothing.
QString TFrmPesquisaReenvio::chave() const { return TextoDaLinhaAtual(grid, 0); }

bool TFrmPesquisaReenvio::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        const bool enter = tecla == Qt::Key_Return || tecla == Qt::Key_Enter;
        if (enter && objeto == grid) {
            btnConfirmar->click();
            // Returning true keeps the key from the dialog, which would otherwise handle Enter
            // itself.
            return true;
        }
        // With enterPesquisa off, Enter in the search box goes on to the dialog's usual handling.
        if (enter && objeto == edtPesquisa && declaracao_.enterPesquisa) {
            localiza();
            // With the focus in the grid, a second Enter confirms the current row.
            grid->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}
