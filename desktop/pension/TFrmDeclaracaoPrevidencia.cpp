/*
 * Runs the browse and edit cycle of a statement window over the dataset of one declared family.
 * The first show reopens the family's rows, builds the grid and enters browse mode. An accepted
 * insert or alter switches to edit mode; a successful save, an accepted cancel and any delete
 * attempt that returns go back to browse mode. Both modes refresh the bound controls through
 * campos_, and saving first writes those controls back to the dataset. declara() must run before
 * the window is shown, because declaracao_ is read without a test.
 */
#include "desktop/pension/TFrmDeclaracaoPrevidencia.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

#include "common/Texto.h"
#include "data/TDM.h"
#include "desktop/common/AppException.h"
#include "desktop/common/CaptionForm.h"
#include "desktop/common/DatasetModel.h"
#include "desktop/controls/TEvDateEdit.h"
#include "desktop/controls/TEvNumEdit.h"
#include "desktop/pension/TFrmAjudaPadrao.h"

namespace {

// Compared with QString::size(), which counts UTF-16 units, so a character outside the basic plane
// uses two of the 500.
constexpr int TamanhoObservacao = 500;

}  // namespace

// The type of the edit value decides, not the column, so a Decimal gets the currency format
// wherever it appears.
QString FormatoDeValores::texto(const QModelIndex& indice) const
{
    const QVariant valor = indice.data(Qt::EditRole);
    if (valor.metaType() == QMetaType::fromType<audesp::Decimal>())
        return QString::fromStdString(audesp::FormataMoeda(valor.value<audesp::Decimal>()));
    return indice.data(Qt::DisplayRole).toString();
}

// The base call fills opcao, text included, so the replacement has to come after it.
void FormatoDeValores::initStyleOption(QStyleOptionViewItem* opcao, const QModelIndex& indice) const
{
    QStyledItemDelegate::initStyleOption(opcao, indice);
    opcao->text = texto(indice);
}

TFrmDeclaracaoPrevidencia::TFrmDeclaracaoPrevidencia(QWidget* parent)
    : TFormBase(parent), ADMPrevidencia(std::make_unique<audesp::TDMPrevidencia>(audesp::TDM::DM()))
{
    pnlBtnSair->show();
    pnlBtnImprimir->hide();
    pnlBtnLocalizar->hide();
    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setItemDelegate(new FormatoDeValores(DBGrid1));
    // Actions go by position; the last two slots get none.
    ligaBotoes({[this] { BtnIncluirClick(); },
                [this] { BtnAlterarClick(); },
                [this] { BtnExcluirClick(); },
                [this] { BtnOkClick(); },
                [this] { BtnCancelClick(); },
                {},
                {}});
    abreAjuda = [this](const QString& pagina) {
        TFrmAjudaPadrao ajuda(this);
        ajuda.carregaPagina(pagina);
        ajuda.exec();
    };
}

// Deleted here while campos_ and ADMPrevidencia still exist, since Qt deletes child objects later,
// in the base destructor. The pointer is null if the window was never shown, which delete accepts.
TFrmDeclaracaoPrevidencia::~TFrmDeclaracaoPrevidencia() { delete modelo_; }

void TFrmDeclaracaoPrevidencia::declara(Declaracao declaracao, QWidget* focoAoIncluir, QWidget* focoAoAlterar)
{
    // Declaracao has a reference member and cannot be assigned, so it is built in place.
    declaracao_.emplace(std::move(declaracao));
    focoAoIncluir_ = focoAoIncluir;
    focoAoAlterar_ = focoAoAlterar;
}

QToolButton* TFrmDeclaracaoPrevidencia::botaoDeAjuda(const QString& nome, std::function<std::string()> pagina)
{
    auto* b = new QToolButton(this);
    b->setObjectName(nome);
    b->setText(QStringLiteral("?"));
    b->setToolTip(QStringLiteral("Ajuda"));
    // A click on help leaves the focus in the field being edited.
    b->setFocusPolicy(Qt::NoFocus);
    connect(b, &QToolButton::clicked, this,
            guardSlot([this, pagina = std::move(pagina)] { abreAjuda(QString::fromStdString(pagina())); }));
    ajudas_.push_back(b);
    return b;
}

QGridLayout* TFrmDeclaracaoPrevidencia::montaFormulario(std::initializer_list<LinhaDoFormulario> linhas,
                                                        std::function<std::string(const char* chave)> pagina)
{
    auto* grade = new QGridLayout;
    int l = 0;
    for (const LinhaDoFormulario& linha : linhas) {
        grade->addWidget(new QLabel(QString::fromUtf8(linha.rotulo), this), l, 0);
        grade->addWidget(linha.controle, l, 1);
        // The lambda keeps this pointer, not the text, so the key must outlive the button, as a
        // string literal does.
        const char* chave = linha.chave;
        // The row number advances on the third widget, so label, control and button share row 0,
        // the next three row 1, and so on.
        grade->addWidget(botaoDeAjuda(QString::fromLatin1(linha.botao), [pagina, chave] { return pagina(chave); }), l++,
                         2);
    }
    grade->setColumnStretch(1, 1);
    return grade;
}

QPlainTextEdit* TFrmDeclaracaoPrevidencia::criaObservacao()
{
    EdObs = new QPlainTextEdit(this);
    EdObs->setObjectName(QStringLiteral("EdObs"));
    EdObs->setTabChangesFocus(true);
    EdObs->setMaximumHeight(70);
    connect(EdObs, &QPlainTextEdit::textChanged, this, [this] {
        const QString t = EdObs->toPlainText();
        // Ends the recursion: setPlainText() below fires textChanged again. Pasting 620 units cuts
        // the text to 500, and the second pass returns here.
        if (t.size() <= TamanhoObservacao) return;
        EdObs->setPlainText(t.left(TamanhoObservacao));
        EdObs->moveCursor(QTextCursor::End);
    });
    return EdObs;
}

QComboBox* TFrmDeclaracaoPrevidencia::criaPeriodo(const std::vector<std::pair<QString, QString>>& itens)
{
    EdMesRef = new QComboBox(this);
    EdMesRef->setObjectName(QStringLiteral("EdMesRef"));
    for (const auto& [texto, valor] : itens) EdMesRef->addItem(texto, valor);
    // A combo box selects its first item by itself; -1 leaves no period chosen.
    EdMesRef->setCurrentIndex(-1);
    return EdMesRef;
}

void TFrmDeclaracaoPrevidencia::foca(QWidget* w)
{
    if (!w) return;
    QWidget* alvo = w;
    // The numeric and date controls wrap a line editor, and that inner editor is what must receive
    // the focus.
    if (auto* n = qobject_cast<TEvNumEdit*>(w)) alvo = n->lineEdit();
    if (auto* d = qobject_cast<TEvDateEdit*>(w)) alvo = d->lineEdit();
    alvo->setFocus();
    // Repeated once control is back in the event loop, so it prevails over focus changes made by
    // the rest of the current event. Using alvo as context drops the call if the widget is
    // destroyed first.
    QTimer::singleShot(0, alvo, [alvo] { alvo->setFocus(); });
}

void TFrmDeclaracaoPrevidencia::mostraMensagem(const audesp::ResultadoOperacao& r)
{
    ADMPrevidencia->dialogos().MostraMensagem(r.FMsg, r.FTMsg, audesp::Botoes::OK());
}

void TFrmDeclaracaoPrevidencia::showEvent(QShowEvent* evento)
{
    TFormBase::showEvent(evento);
    // Spontaneous events come from the window system, such as a restore. A set modelo_ means the
    // setup is done, so LEmpresa is read at the first show and not again.
    if (evento->spontaneous() || modelo_) return;
    CaptionForm(this);
    NavegaComEnter(this);
    audesp::FamiliaPrevidencia& familia = declaracao_->familia;
    try {
        ADMPrevidencia->AEmpresa = LEmpresa;
        familia.Reabre();
    } catch (...) {
        // A failed opening is reported and the window still appears; modoNavegacao() copes with
        // the inactive dataset.
        AppException(std::current_exception());
    }
    modelo_ = MontaGrade(
        DBGrid1, familia.Cds, declaracao_->colunas, [this] { campos_.mostra(); }, [this] { return emEdicao(); });
    modoNavegacao();
}

void TFrmDeclaracaoPrevidencia::modoNavegacao()
{
    DesabilitaCampos();
    // Comes after DesabilitaCampos() so the help buttons end up enabled whatever that call did to
    // them.
    HabilitaBotoesAjuda();
    campos_.mostra();
    const audesp::db::Dataset& ds = declaracao_->familia.Cds;
    // recNo() counts from 1 and grid rows from 0: record 3 selects row 2.
    if (ds.active() && !ds.isEmpty()) DBGrid1->selectRow(ds.recNo() - 1);
}

void TFrmDeclaracaoPrevidencia::modoEdicao()
{
    HabilitaCampos();
    HabilitaBotoesAjuda();
    campos_.mostra();
}

void TFrmDeclaracaoPrevidencia::HabilitaBotoesAjuda()
{
    for (QToolButton* b : ajudas_) b->setEnabled(true);
}

void TFrmDeclaracaoPrevidencia::BtnIncluirClick()
{
    const auto r = declaracao_->familia.Inserir();
    if (!r.ok) {
        mostraMensagem(r);
        return;
    }
    modoEdicao();
    // Runs after modoEdicao(), whose HabilitaCampos() would otherwise override the member's own
    // enabling rules.
    if (declaracao_->aoEditar) declaracao_->aoEditar();
    foca(focoAoIncluir_);
}

// With periodoFixoAoAlterar set, EdMesRef must already have been created by criaPeriodo().
void TFrmDeclaracaoPrevidencia::BtnAlterarClick()
{
    const auto r = declaracao_->familia.Alterar();
    if (!r.ok) {
        mostraMensagem(r);
        return;
    }
    modoEdicao();
    if (declaracao_->periodoFixoAoAlterar) EdMesRef->setEnabled(false);  // the period of a stored row stays
    if (declaracao_->aoEditar) declaracao_->aoEditar();
    foca(focoAoAlterar_);
}

void TFrmDeclaracaoPrevidencia::BtnExcluirClick()
{
    const auto r = declaracao_->familia.Excluir();
    if (!r.FMsg.empty()) mostraMensagem(r);
    modoNavegacao();
}

void TFrmDeclaracaoPrevidencia::BtnCancelClick()
{
    const auto r = declaracao_->familia.Cancelar();
    if (!r.ok) {
        mostraMensagem(r);
        return;
    }
    modoNavegacao();
}

void TFrmDeclaracaoPrevidencia::BtnOkClick()
{
    // The typed values must reach the dataset before the window's checks and Salvar(). A failed
    // check leaves the window in edit mode.
    campos_.grava();
    if (const auto falha = declaracao_->verificaJanela()) {
        ADMPrevidencia->dialogos().MostraMensagem(falha->mensagem, audesp::TipoDialogo::mtWarning,
                                                  audesp::Botoes::OK());
        if (!falha->campo.empty()) foca(campos_.edit(declaracao_->familia.Cds, falha->campo));
        return;
    }
    const auto r = declaracao_->familia.Salvar();
    // A failed save keeps edit mode and the typed values; its message is shown below in either
    // case.
    if (r.ok) {
        modoNavegacao();
        foca(BtnIncluir);
    }
    mostraMensagem(r);
}
