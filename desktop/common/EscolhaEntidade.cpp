/*
 * Lets the user type an entity's code or pick one from a lookup, and tells the window through two
 * callbacks. Leaving the edit runs the check, and an unknown code leads from the check into the
 * lookup, which can also be opened by its button. A flag held during the check stops the focus
 * changes it causes from starting another.
 */
#include "desktop/common/EscolhaEntidade.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QScopedValueRollback>
#include <QToolButton>

#include "desktop/common/AppException.h"
#include "desktop/common/ConfereNaSaida.h"

namespace {

QString q(const std::string& texto) { return QString::fromStdString(texto); }

}  // namespace

EscolhaEntidade::EscolhaEntidade(Procura procura, Pesquisa pesquisaDaJanela, QWidget* parent)
    : QFrame(parent), procura_(std::move(procura)), pesquisa_(std::move(pesquisaDaJanela))
{
    auto* linha = new QHBoxLayout(this);
    linha->addWidget(new QLabel(QStringLiteral("Entidade"), this));
    edit_ = new QLineEdit(this);
    edit_->setObjectName(QStringLiteral("editempresa"));
    // The pattern also matches an empty text, so the edit can be cleared.
    edit_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit_));
    edit_->setMaximumWidth(80);
    edit_->installEventFilter(this);
    botao_ = new QToolButton(this);
    botao_->setObjectName(QStringLiteral("btnconsultaPre"));
    botao_->setText(QStringLiteral("..."));
    botao_->setToolTip(QStringLiteral("Consulta tabela de Vinculos"));
    rotulo_ = new QLabel(this);
    rotulo_->setObjectName(QStringLiteral("labelempresa"));
    linha->addWidget(edit_);
    linha->addWidget(botao_);
    linha->addWidget(rotulo_, 1);
    connect(botao_, &QToolButton::clicked, this, guardSlot([this] { pesquisa(); }));
    (new ConfereNaSaida(parent))->ligaAoPerderOFoco(edit_, [this] { confere(); });
}

bool EscolhaEntidade::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == edit_) {
        if (evento->type() == QEvent::KeyPress) {
            const int tecla = static_cast<QKeyEvent*>(evento)->key();
            if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter || tecla == Qt::Key_Down) {
                focusNextChild();
                // The key stops here; moving the focus is what leaves the edit and so starts the
                // check.
                return true;
            }
            if (tecla == Qt::Key_Up) {
                focusPreviousChild();
                return true;
            }
        }
    }
    return QFrame::eventFilter(objeto, evento);
}

void EscolhaEntidade::confere()
{
    // The lookup takes the focus from the edit: that leaving checks nothing.
    if (conferindo_) return;
    // The flag is restored on every way out, including an exception from a callback; left set, it
    // would silence all later checks.
    QScopedValueRollback<bool> guarda(conferindo_, true);
    const std::string codigo = edit_->text().trimmed().toStdString();
    // An empty code never reaches `procura_`, which must be set, since any other code calls it
    // without a test.
    const std::optional<Entidade> entidade = codigo.empty() ? std::nullopt : procura_(codigo);
    rotulo_->setText(entidade ? q(entidade->texto()) : QString());
    if (aoConferir) aoConferir(entidade);
    // With an unknown code the window has already been told of no entity; if the lookup then finds
    // one, it hears that through `aoEscolher`.
    if (entidade || codigo.empty()) return;
    pesquisa();
    edit_->setFocus();
}

void EscolhaEntidade::pesquisa()
{
    // A missing lookup counts as one the user gave up: edit and label stay as they are, and only
    // the focus returns.
    if (const std::optional<Entidade> escolhida = pesquisa_ ? pesquisa_() : std::nullopt) {
        edit_->setText(q(escolhida->codigo));
        rotulo_->setText(q(escolhida->texto()));
        if (aoEscolher) aoEscolher(*escolhida);
    }
    focaEdit();
}

void EscolhaEntidade::focaEdit()
{
    // A disabled or hidden edit is left alone, as it could not take the keyboard.
    if (edit_->isEnabled() && edit_->isVisible()) edit_->setFocus();
}
