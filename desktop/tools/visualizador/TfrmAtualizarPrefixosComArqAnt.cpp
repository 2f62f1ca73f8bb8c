/*
 * Asks for two declaration paths, checks both and hands them to AtualizaPrefixos, showing its
 * progress in a label. btnIniciarClick drives the run: it disables the controls, lets confere
 * check the new file and then the previous one, and starts the update only when both pass.
 * Whichever way the run ends, the controls must be enabled again: confere does it for a refused
 * path, a local guard for the rest.
 */
#include "desktop/tools/visualizador/TfrmAtualizarPrefixosComArqAnt.h"

#include <QApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "desktop/common/AppException.h"
#include "desktop/common/DialogosDeArquivo.h"
#include "desktop/common/NavegacaoPorTeclas.h"
#include "settings/Dialogos.h"
#include "tools/visualizador/AtualizaPrefixos.h"

namespace {

// Must stay above Filtro, which is built from it: constants of one source file are initialised in
// the order they are written.
const QString Extensao = QString::fromLatin1(audesp::ExtensaoDeclaracao);
const QString Filtro = QStringLiteral("Declarações de vínculo (*%1)").arg(Extensao);

}  // namespace

TfrmAtualizarPrefixosComArqAnt::TfrmAtualizarPrefixosComArqAnt(audesp::Dialogos& dialogos, QWidget* parent)
    : QDialog(parent), dialogos_(dialogos)
{
    setObjectName(QStringLiteral("frmAtualizarPrefixosComArqAnt"));
    setWindowTitle(QStringLiteral("Atualizar Prefixos"));
    setModal(true);
    auto* grade = new QGridLayout(this);
    // Each path takes two grid rows, its title above its edit and button: position 1 fills rows 2
    // and 3, which leaves row 4 for the progress and the start button. The edit and button come in
    // as references to the members, so the members are set here before the connections below use
    // them.
    const auto linha = [this, grade](int posicao, const QString& titulo, QLineEdit*& edit, QToolButton*& botao,
                                     const char* nomeEdit, const char* nomeBotao) {
        grade->addWidget(new QLabel(titulo + QStringLiteral(" (%1)").arg(Extensao), this), posicao * 2, 0, 1, 2);
        edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(nomeEdit));
        edit->installEventFilter(this);
        botao = new QToolButton(this);
        botao->setObjectName(QString::fromLatin1(nomeBotao));
        botao->setText(QStringLiteral("..."));
        grade->addWidget(edit, posicao * 2 + 1, 0);
        grade->addWidget(botao, posicao * 2 + 1, 1);
    };
    linha(0, QStringLiteral("Atualizar Prefixos do Arquivo Novo"), edArqNovo, sbArqNovo, "edArqNovo", "sbArqNovo");
    linha(1, QStringLiteral("Arquivo Anterior com Prefixos Informados"), edArqAnt, sbArqAnt, "edArqAnt", "sbArqAnt");
    btnIniciar = new QPushButton(QStringLiteral("&Iniciar"), this);
    btnIniciar->setObjectName(QStringLiteral("btnIniciar"));
    // Together with keyPressEvent, keeps Enter from starting the update.
    btnIniciar->setAutoDefault(false);
    lbLinhas = new QLabel(this);
    lbLinhas->setObjectName(QStringLiteral("lbLinhas"));
    lbLinhas->hide();
    grade->addWidget(lbLinhas, 4, 0);
    grade->addWidget(btnIniciar, 4, 1);
    resize(600, 160);

    // A default that can be replaced after construction, since escolhe looks it up at each call.
    dialogoDeArquivo = [this](const QString& filtro, const QString& pasta) {
        return EscolheArquivoParaAbrir(this, QString(), pasta, filtro);
    };
    connect(sbArqNovo, &QToolButton::clicked, this, guardSlot([this] { escolhe(edArqNovo); }));
    connect(sbArqAnt, &QToolButton::clicked, this, guardSlot([this] { escolhe(edArqAnt); }));
    connect(btnIniciar, &QPushButton::clicked, this, guardSlot([this] { btnIniciarClick(); }));
}

void TfrmAtualizarPrefixosComArqAnt::escolhe(QLineEdit* edit)
{
    // The dialog starts in the folder of the path already typed: "C:/x/a.def" opens "C:/x".
    // Cancelling leaves the edit as it was.
    const QString escolhido = dialogoDeArquivo(Filtro, QFileInfo(edit->text().trimmed()).path());
    if (!escolhido.isEmpty()) edit->setText(escolhido);
    edit->setFocus();
}

void TfrmAtualizarPrefixosComArqAnt::habilita(bool habilitado)
{
    for (QWidget* w : std::initializer_list<QWidget*>{edArqNovo, edArqAnt, sbArqNovo, sbArqAnt, btnIniciar})
        w->setEnabled(habilitado);
}

bool TfrmAtualizarPrefixosComArqAnt::confere(QLineEdit* edit)
{
    const QString caminho = edit->text().trimmed();
    std::string aviso;
    // Only the path is lowered, so "A.DEF" passes as long as the extension constant itself is in
    // lower case. An empty edit fails here too and gets the first warning.
    if (!caminho.toLower().endsWith(Extensao))
        aviso = "Arquivo \"" + Extensao.toStdString() + "\" não informado!";
    else if (!QFileInfo(caminho).isFile())
        aviso = "Arquivo não encontrado!";
    if (aviso.empty()) return true;
    dialogos_.MostraAvisoComTitulo("Atenção", aviso, audesp::TipoDialogo::mtWarning);
    // The edit must be enabled before escolhe, because a disabled widget cannot take the focus.
    // The path picked there is not checked now: the user has to start again.
    habilita(true);
    escolhe(edit);
    return false;
}

void TfrmAtualizarPrefixosComArqAnt::btnIniciarClick()
{
    habilita(false);
    lbLinhas->setText(QStringLiteral("0 de 0"));
    lbLinhas->show();
    // The short circuit shows one warning at a time. Returning here needs no clean-up of the
    // controls, as confere has already enabled them.
    if (!confere(edArqNovo) || !confere(edArqAnt)) return;
    // Enables the controls on leaving the method, also when AtualizaPrefixos throws; the closing
    // message is then skipped.
    struct Reabilita {
        TfrmAtualizarPrefixosComArqAnt& janela;
        ~Reabilita() { janela.habilita(true); }
    } reabilita{*this};
    audesp::AtualizaPrefixos(edArqNovo->text().trimmed().toStdString(), edArqAnt->text().trimmed().toStdString(),
                             [this](std::size_t linha, std::size_t ultima) {
                                 lbLinhas->setText(QStringLiteral("%1 de %2").arg(linha).arg(ultima));
                             });
    dialogos_.MostraAvisoComTitulo("Atenção", "Arquivo atualizado!", audesp::TipoDialogo::mtWarning);
}

bool TfrmAtualizarPrefixosComArqAnt::eventFilter(QObject* objeto, QEvent* evento)
{
    if ((objeto == edArqNovo || objeto == edArqAnt) && NavegaComTeclas(objeto, evento)) return true;
    return QDialog::eventFilter(objeto, evento);
}

void TfrmAtualizarPrefixosComArqAnt::keyPressEvent(QKeyEvent* evento)
{
    // Swallowed so that QDialog does not click a default button; other keys, such as Escape, keep
    // their usual effect.
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) return;
    QDialog::keyPressEvent(evento);
}
