/*
 * Builds a form for loading or deleting one XML document and hands the work to the engine in
 * `carga_`. The form is either idle or in an operation: `ociosa` sets the idle state, Inserir and
 * Excluir leave it through `habilitaEscolhas`, and the enabled state of `BtnIncluir` tells the two
 * apart afterwards. Changes of type, month or entity redraw the row of fourteen month glyphs
 * through `StatusXML`. Confirmar gathers the controls into one value with `escolha`, runs the
 * engine inside `executa` and then applies the result to the form. The button handlers return at
 * once while a run is working.
 */
#include "desktop/loader/TFrmCarregaXML.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/Texto.h"
#include "data/TDM.h"
#include "desktop/common/AppException.h"
#include "desktop/common/ConfereNaSaida.h"
#include "desktop/common/DialogosDeArquivo.h"
#include "desktop/common/TForm.h"
#include "desktop/lookups/TFrmPesquisaEmpresa.h"
#include "settings/Dialogos.h"

using audesp::carga::Controle;
using audesp::carga::ModoCarga;

namespace {

QString q(std::string_view texto) { return QString::fromUtf8(texto.data(), static_cast<int>(texto.size())); }

// The pictures of the month glyphs: 0 at start, 1 a month without a load, 2 a loaded month.
QIcon imagem(int indice)
{
    static const QColor cores[] = {QColor(190, 190, 190), QColor(200, 40, 40), QColor(30, 150, 60)};
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter pintor(&p);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setBrush(cores[indice]);
    pintor.setPen(cores[indice].darker());
    pintor.drawEllipse(2, 2, 12, 12);
    return QIcon(p);
}

// The memo shows a long document's beginning: a text widget does not hold hundreds of megabytes.
constexpr int LinhasNoMemo = 200000;

}  // namespace

// The base class is given Cancelamento::Impossivel and the text for closing during a run. `tela_`
// is declared before `carga_` in the class, so it exists when the engine receives it and is
// destroyed after the engine.
TFrmCarregaXML::TFrmCarregaXML(audesp::TDM& dm, ModoCarga modo, QWidget* parent)
    : JanelaDeExecucao(Cancelamento::Impossivel, AguardeACarga, parent), tela_(this),
      carga_(std::make_unique<audesp::carga::CarregaXml>(dm, tela_, modo))
{
    setObjectName(QStringLiteral("FrmCarregaXML"));
    setWindowTitle(QStringLiteral("Carregar XML das Entidades"));
    // Both switches come from the mode and are read in `btnincluirClick`: XMLANTERIOR fixes the
    // document type at index 2 and CADASTRO "S" fixes it at index 0.
    XMLANTERIOR = modo == ModoCarga::AnoAnterior;
    if (modo == ModoCarga::Reenvio) CADASTRO = "S";

    auto* layout = new QVBoxLayout(this);
    PnTitulo = new QLabel(QStringLiteral("   Carregar XML das Entidades (exceto Prefeitura)"), this);
    PnTitulo->setObjectName(QStringLiteral("PnTitulo"));
    QFont titulo = PnTitulo->font();
    titulo.setBold(true);
    titulo.setPointSize(titulo.pointSize() + 2);
    PnTitulo->setFont(titulo);
    layout->addWidget(PnTitulo);
    // The three builders fetch this window's layout and cast it to QVBoxLayout, so it must exist
    // before they run; their order is the order from top to bottom.
    montaEscolhas();
    montaMeses();
    montaBotoes();
    resize(760, 560);

    pesquisaEntidade = [this]() -> std::optional<audesp::carga::EntidadeDaCarga> {
        TFrmPesquisaEmpresa pesquisa(this);
        pesquisa.cdsLocEmpresa().close();
        pesquisa.cdsLocEmpresa().setCommandText(carga_->SqlPesquisaEmpresa());
        pesquisa.cdsLocEmpresa().open();
        if (pesquisa.exec() != QDialog::Accepted) return std::nullopt;
        return audesp::carga::EntidadeDaCarga{pesquisa.cdsLocEmpresa().field("EMPRESA").asText(),
                                              pesquisa.cdsLocEmpresa().field("NOME").asText()};
    };
    escolheArquivoXml = [this] {
        return EscolheArquivoParaAbrir(this, QString(), EdtLocal->text(), QStringLiteral("*.xml"));
    };
    // Comes last because it sets controls made by both `montaEscolhas` and `montaBotoes`, such as
    // MemoXml and BtnOk.
    ociosa();
}

TFrmCarregaXML::~TFrmCarregaXML() = default;

void TFrmCarregaXML::montaEscolhas()
{
    auto* grade = new QGridLayout;
    auto* botoes = new QHBoxLayout;
    BtnIncluir = new QPushButton(QStringLiteral("&Inserir"), this);
    BtnIncluir->setObjectName(QStringLiteral("BtnIncluir"));
    BtnExcluir = new QPushButton(QStringLiteral("&Excluir"), this);
    BtnExcluir->setObjectName(QStringLiteral("BtnExcluir"));
    botoes->addWidget(BtnIncluir);
    botoes->addWidget(BtnExcluir);
    botoes->addStretch();
    static_cast<QVBoxLayout*>(layout())->addLayout(botoes);

    ArqRef = new QComboBox(this);
    ArqRef->setObjectName(QStringLiteral("ArqRef"));
    for (std::string_view item : audesp::carga::ItensTipoArquivo()) ArqRef->addItem(q(item));
    MesRef = new QComboBox(this);
    MesRef->setObjectName(QStringLiteral("MesRef"));
    for (std::string_view item : audesp::carga::ItensMesReferencia()) MesRef->addItem(q(item));
    MesRef->setMaxVisibleItems(14);
    grade->addWidget(new QLabel(QStringLiteral("Tipo de Arquivo"), this), 0, 0);
    grade->addWidget(ArqRef, 1, 0);
    grade->addWidget(new QLabel(QStringLiteral("Mês de Referência"), this), 0, 1);
    grade->addWidget(MesRef, 1, 1);

    auto* entidade = new QHBoxLayout;
    EdtEntidade = new QLineEdit(this);
    EdtEntidade->setObjectName(QStringLiteral("EdtEntidade"));
    EdtEntidade->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), EdtEntidade));
    EdtEntidade->setMaximumWidth(90);
    LocEmpresa = new QToolButton(this);
    LocEmpresa->setObjectName(QStringLiteral("LocEmpresa"));
    LocEmpresa->setText(QStringLiteral("..."));
    LblEntidade = new QLabel(this);
    LblEntidade->setObjectName(QStringLiteral("LblEntidade"));
    LblEntidade->setStyleSheet(QStringLiteral("color: blue;"));
    entidade->addWidget(EdtEntidade);
    entidade->addWidget(LocEmpresa);
    entidade->addWidget(LblEntidade, 1);
    grade->addWidget(new QLabel(QStringLiteral("Entidade"), this), 2, 0);
    grade->addLayout(entidade, 3, 0, 1, 2);

    auto* arquivo = new QHBoxLayout;
    EdtLocal = new QLineEdit(this);
    EdtLocal->setObjectName(QStringLiteral("EdtLocal"));
    EdtLocal->setReadOnly(true);
    btnlocal = new QToolButton(this);
    btnlocal->setObjectName(QStringLiteral("btnlocal"));
    btnlocal->setText(QStringLiteral("..."));
    arquivo->addWidget(EdtLocal, 1);
    arquivo->addWidget(btnlocal);
    grade->addWidget(new QLabel(QStringLiteral("Arquivo XML"), this), 4, 0);
    grade->addLayout(arquivo, 5, 0, 1, 2);
    static_cast<QVBoxLayout*>(layout())->addLayout(grade);

    MemoXml = new QPlainTextEdit(this);
    MemoXml->setObjectName(QStringLiteral("MemoXml"));
    MemoXml->setReadOnly(true);
    MemoXml->setLineWrapMode(QPlainTextEdit::NoWrap);
    MemoXml->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MemoXml->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont fixa = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixa.setBold(true);
    MemoXml->setFont(fixa);
    static_cast<QVBoxLayout*>(layout())->addWidget(MemoXml, 1);

    connect(BtnIncluir, &QPushButton::clicked, this, guardSlot([this] { btnincluirClick(); }));
    connect(BtnExcluir, &QPushButton::clicked, this, guardSlot([this] { BtnExcluirClick(); }));
    connect(LocEmpresa, &QToolButton::clicked, this, guardSlot([this] { LocEmpresaClick(); }));
    connect(btnlocal, &QToolButton::clicked, this, guardSlot([this] { btnlocalClick(); }));
    // `activated` comes from a choice by the user and not from setCurrentIndex, so the indexes set
    // in code do not run these handlers.
    connect(ArqRef, &QComboBox::activated, this, guardSlot([this](int) { ArqRefChange(); }));
    connect(MesRef, &QComboBox::activated, this, guardSlot([this](int) { MesRefChange(); }));
}

void TFrmCarregaXML::montaMeses()
{
    PMeses = new QFrame(this);
    PMeses->setObjectName(QStringLiteral("PMeses"));
    auto* linha = new QHBoxLayout(PMeses);
    LBL = new QLabel(PMeses);
    LBL->setObjectName(QStringLiteral("LBL"));
    linha->addWidget(LBL);
    // Month m is kept at position m - 1: for m = 3 the button is named "Mes03", shows "03" and
    // goes to Mes[2]. It must be in the array before `mostraImagem` sets its icon there.
    for (int m = 1; m <= 14; ++m) {
        auto* glifo = new QToolButton(PMeses);
        glifo->setObjectName(QStringLiteral("Mes%1").arg(m, 2, 10, QLatin1Char('0')));
        glifo->setText(QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')));
        glifo->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        glifo->setAutoRaise(true);
        glifo->setFocusPolicy(Qt::NoFocus);
        linha->addWidget(glifo);
        Mes[static_cast<std::size_t>(m - 1)] = glifo;
        mostraImagem(m, 0);
    }
    linha->addStretch();
    PMeses->hide();
    static_cast<QVBoxLayout*>(layout())->addWidget(PMeses);
}

void TFrmCarregaXML::montaBotoes()
{
    auto* botoes = new QHBoxLayout;
    BtnOk = new QPushButton(QStringLiteral("&Confirmar"), this);
    BtnOk->setObjectName(QStringLiteral("BtnOk"));
    BtnCancel = new QPushButton(QStringLiteral("Fecha&r"), this);
    BtnCancel->setObjectName(QStringLiteral("BtnCancel"));
    BtnOk->setAutoDefault(false);
    BtnCancel->setAutoDefault(false);
    botoes->addStretch();
    botoes->addWidget(BtnOk);
    botoes->addWidget(BtnCancel);
    static_cast<QVBoxLayout*>(layout())->addLayout(botoes);
    connect(BtnOk, &QPushButton::clicked, this, guardSlot([this] { BtnOkClick(); }));
    connect(BtnCancel, &QPushButton::clicked, this, guardSlot([this] { BtnCancelClick(); }));
    auto* saidas = new ConfereNaSaida(this, BtnCancel);  // the window owns it
    // Leaving the entity edit checks the code, which may open the lookup window. The test of
    // `executando()` keeps that from happening when the focus goes away during a run.
    saidas->ligaAoPerderOFoco(EdtEntidade, [this] {
        if (!executando()) EdtEntidadeExit();
    });
}

void TFrmCarregaXML::mostraImagem(int mes, int indice)
{
    imagens_[static_cast<std::size_t>(mes - 1)] = indice;
    Mes[static_cast<std::size_t>(mes - 1)]->setIcon(imagem(indice));
}

void TFrmCarregaXML::showEvent(QShowEvent* evento)
{
    FormShow();
    JanelaDeExecucao::showEvent(evento);
    TForm::AoMostrar(*this, *evento);
}

void TFrmCarregaXML::FormShow()
{
    if (!carga_->anoAnterior()) return;
    PnTitulo->setText(QStringLiteral("   Carregar XML do exercício anterior"));
    BtnExcluir->hide();
}

void TFrmCarregaXML::keyPressEvent(QKeyEvent* evento)
{
    // Escape answers Cancelar, as the button's key.
    if (evento->key() == Qt::Key_Escape) {
        // During a run Escape is swallowed: returning here keeps it from the base class, which
        // could otherwise treat it as a request to close.
        if (!executando()) BtnCancelClick();
        return;
    }
    JanelaDeExecucao::keyPressEvent(evento);
}

// Starts an operation. Disabling BtnIncluir is also the mark `BtnCancelClick` reads to decide
// between dropping the operation and closing the window. A deletion needs no document, so the file
// controls stay off when `incluir` is false.
void TFrmCarregaXML::habilitaEscolhas(bool incluir)
{
    for (QWidget* w : {static_cast<QWidget*>(ArqRef), static_cast<QWidget*>(MesRef), static_cast<QWidget*>(EdtEntidade),
                       static_cast<QWidget*>(LocEmpresa)})
        w->setEnabled(true);
    EdtLocal->setEnabled(incluir);
    btnlocal->setEnabled(incluir);
    BtnIncluir->setEnabled(false);
    BtnExcluir->setEnabled(false);
    BtnOk->setEnabled(true);
    BtnCancel->setText(QStringLiteral("Cancela&r"));
}

// Returns to the state without an operation and empties what the last one left. The month panel is
// not touched here; callers hide it themselves when it should go.
void TFrmCarregaXML::ociosa()
{
    for (QWidget* w :
         {static_cast<QWidget*>(ArqRef), static_cast<QWidget*>(MesRef), static_cast<QWidget*>(EdtEntidade),
          static_cast<QWidget*>(LocEmpresa), static_cast<QWidget*>(EdtLocal), static_cast<QWidget*>(btnlocal)})
        w->setEnabled(false);
    {
        // Index -1 means no choice. The blockers live for this block alone, so the reset sends no
        // signals and the combos work normally after it.
        const QSignalBlocker a(ArqRef);
        const QSignalBlocker m(MesRef);
        ArqRef->setCurrentIndex(-1);
        MesRef->setCurrentIndex(-1);
    }
    EdtEntidade->clear();
    LblEntidade->clear();
    EdtLocal->clear();
    BtnIncluir->setEnabled(true);
    BtnExcluir->setEnabled(true);
    BtnOk->setEnabled(false);
    BtnCancel->setText(QStringLiteral("Fecha&r"));
    MemoXml->clear();
    OPERACAO.clear();
}

void TFrmCarregaXML::btnincluirClick()
{
    if (executando()) return;
    OPERACAO = "I";
    // Enables the choices first, since the fixed modes below switch some of them off again; the
    // other way round the locks would be lost.
    habilitaEscolhas(true);
    const QSignalBlocker a(ArqRef);
    const QSignalBlocker m(MesRef);
    if (XMLANTERIOR) {
        ArqRef->setCurrentIndex(2);
        ArqRef->setEnabled(false);
    }
    // Comes after the previous-year case, so if both switches are set the type ends at index 0.
    if (CADASTRO == "S") {
        ArqRef->setEnabled(false);
        ArqRef->setCurrentIndex(0);
    }
    // Combo indexes start at 0, so 13 is the fourteenth entry. From exercise 2010 on the month is
    // fixed here; for an earlier one, such as 2009, the month stays open until `ArqRefChange` sets
    // it.
    if (carga_->anoAnterior() && carga_->Exercicio() >= 2010) {
        MesRef->setCurrentIndex(13);
        MesRef->setEnabled(false);
    }
}

void TFrmCarregaXML::BtnExcluirClick()
{
    if (executando()) return;
    OPERACAO = "E";
    habilitaEscolhas(false);
}

void TFrmCarregaXML::LocEmpresaClick()
{
    if (executando()) return;
    // Text set here from the "..." button reaches the month panel later: the focus goes back to
    // the edit, and leaving it runs `EdtEntidadeExit`, which asks for the status.
    if (const auto entidade = pesquisaEntidade()) {
        EdtEntidade->setText(q(entidade->empresa));
        LblEntidade->setText(q(entidade->nome));
    }
    if (EdtEntidade->isEnabled()) EdtEntidade->setFocus();
}

void TFrmCarregaXML::EdtEntidadeExit()
{
    const std::string codigo = audesp::Trim(EdtEntidade->text().toStdString());
    if (codigo.empty()) return;
    if (const auto entidade = carga_->LocalizaEntidade(codigo)) {
        LblEntidade->setText(q(entidade->nome));
    } else {
        LblEntidade->clear();
        LocEmpresaClick();
    }
    // The edit is read again because the lookup may have replaced the code that failed to match.
    if (!audesp::Trim(EdtEntidade->text().toStdString()).empty()) StatusXML(EdtEntidade->text().toStdString());
}

void TFrmCarregaXML::MesRefChange()
{
    if (!audesp::Trim(EdtEntidade->text().toStdString()).empty()) StatusXML(EdtEntidade->text().toStdString());
}

void TFrmCarregaXML::ArqRefChange()
{
    if (!audesp::Trim(EdtEntidade->text().toStdString()).empty()) StatusXML(EdtEntidade->text().toStdString());
    if (!carga_->anoAnterior()) return;
    // The corrections run in sequence: with exercise 2009, choosing index 0 gives the first
    // message and moves the type to index 1, which then meets the second test, so the second
    // message follows and month index 12 (month 13) is fixed along with the entity from
    // `EmpresaDoCliente`.
    if (ArqRef->currentIndex() == 0) {
        audesp::MostraMensagem("O cadastros não precisa ser carregado!", audesp::TipoDialogo::mtWarning,
                               audesp::Botoes::OK());
        const QSignalBlocker a(ArqRef);
        ArqRef->setCurrentIndex(1);
    }
    if (carga_->Exercicio() < 2010 && ArqRef->currentIndex() == 1) {
        audesp::MostraMensagem("Só é necessário carregar o mês 13!", audesp::TipoDialogo::mtWarning,
                               audesp::Botoes::OK());
        const QSignalBlocker m(MesRef);
        MesRef->setCurrentIndex(12);
        MesRef->setEnabled(false);
        EdtEntidade->setText(q(carga_->EmpresaDoCliente()));
    }
}

void TFrmCarregaXML::StatusXML(const std::string& Entidade)
{
    const audesp::carga::PainelDeMeses painel =
        carga_->StatusXML(ArqRef->currentIndex(), MesRef->currentIndex(), Entidade);
    PMeses->setVisible(painel.visivel);
    if (!painel.visivel) return;
    LBL->setText(q(painel.rotulo));
    for (int m = 1; m <= 14; ++m) mostraImagem(m, painel.carregado[static_cast<std::size_t>(m - 1)] ? 2 : 1);
}

void TFrmCarregaXML::mostraTexto(const std::string& texto)
{
    QString t = QString::fromStdString(texto);
    int linhas = 0;
    // Counts line feeds and cuts at the 200000th, dropping that line feed and what follows, so
    // 200000 lines remain. The counter advances only on a line feed because && skips its right
    // side otherwise.
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (t[i] == QLatin1Char('\n') && ++linhas == LinhasNoMemo) {
            t.truncate(i);
            break;
        }
    }
    t.remove(QLatin1Char('\r'));
    MemoXml->setPlainText(t);
}

void TFrmCarregaXML::btnlocalClick()
{
    if (executando()) return;
    const QString escolhido = escolheArquivoXml();
    // Cancelling the dialog gives an empty name and keeps the earlier path; if there is one, that
    // file is prepared and shown again.
    if (!escolhido.isEmpty()) EdtLocal->setText(escolhido);
    if (audesp::Trim(EdtLocal->text().toStdString()).empty()) return;
    const audesp::carga::ArquivoXml preparado = carga_->EscolheArquivo(EdtLocal->text().toStdString());
    mostraTexto(preparado.TextoUtf8());
}

audesp::carga::EscolhaDaCarga TFrmCarregaXML::escolha() const
{
    audesp::carga::EscolhaDaCarga e;
    // Whatever is not "E" counts as an insertion, an empty OPERACAO too. The combo indexes go as
    // they are, -1 when nothing is chosen.
    e.operacao = OPERACAO == "E" ? 'E' : 'I';
    e.tipo = ArqRef->currentIndex();
    e.mes = MesRef->currentIndex();
    e.entidade = EdtEntidade->text().toStdString();
    e.nomeEntidade = LblEntidade->text().toStdString();
    e.arquivo = EdtLocal->text().toStdString();
    return e;
}

void TFrmCarregaXML::focaControle(Controle controle)
{
    switch (controle) {
    case Controle::ArqRef:
        ArqRef->setFocus();
        break;
    case Controle::MesRef:
        MesRef->setFocus();
        break;
    case Controle::EdtEntidade:
        EdtEntidade->setFocus();
        break;
    case Controle::EdtLocal:
        EdtLocal->setFocus();
        break;
    case Controle::Nenhum:
        break;
    }
}

void TFrmCarregaXML::BtnOkClick()
{
    if (executando() || !BtnOk->isEnabled()) return;
    audesp::carga::ResultadoDaConfirmacao r;
    // `r` lives outside the lambda so the result can be applied after the run. When Confirma
    // throws, the wait screen is closed first and the exception then goes on to `executa`, so no
    // wait screen stays over the error.
    executa([&] {
        try {
            r = carga_->Confirma(escolha());
        } catch (...) {
            tela_.fechaAguarde();
            throw;
        }
    });
    if (r.textoDoArquivo) mostraTexto(*r.textoDoArquivo);
    // `ociosa` empties the memo, so the document's text remains in view when the operation was not
    // concluded. The focus goes last, as a control that `ociosa` disabled would not take it.
    if (r.concluida) ociosa();
    if (r.ocultaPainel) PMeses->hide();
    focaControle(r.foco);
}

void TFrmCarregaXML::BtnCancelClick()
{
    if (executando()) return;
    // BtnIncluir enabled means no operation is open, so the button closes the window; otherwise
    // the first press abandons the operation and a second one closes.
    if (BtnIncluir->isEnabled()) {
        PMeses->hide();
        close();
        return;
    }
    ociosa();
    PMeses->hide();
}
