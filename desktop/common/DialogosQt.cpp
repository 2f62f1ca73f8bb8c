/*
 * Builds modal message boxes from the session's requests and turns the button pressed back into
 * the session's answer. Each button carries its answer as a property when it is added, and the
 * asking dialogs read that property after the box closes, so the text on a button never matters to
 * the result. Most dialogs share one factory and then adjust its box; the one with relabelled
 * buttons builds its own. The box measures its caption when it is shown, which lets a caption be
 * replaced after the box is built.
 */
#include "desktop/common/DialogosQt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHash>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <algorithm>

namespace {

using audesp::Botao;
using audesp::TipoDialogo;

// CriaCaixa walks this list to add the buttons, so a kind left out of it would never appear in a
// box, even when asked for.
constexpr Botao TodosOsBotoes[] = {Botao::mbYes,     Botao::mbNo,       Botao::mbOK,     Botao::mbCancel,
                                   Botao::mbAbort,   Botao::mbRetry,    Botao::mbIgnore, Botao::mbAll,
                                   Botao::mbNoToAll, Botao::mbYesToAll, Botao::mbHelp,   Botao::mbClose};

// The role tells Qt where to place a button, and adicionaBotao also uses it to find the Escape
// button: Cancel, Close and Abort reject.
QMessageBox::ButtonRole papel(Botao b)
{
    switch (b) {
    case Botao::mbYes:
    case Botao::mbYesToAll:
    case Botao::mbAll:
        return QMessageBox::YesRole;
    case Botao::mbNo:
    case Botao::mbNoToAll:
        return QMessageBox::NoRole;
    case Botao::mbOK:
        return QMessageBox::AcceptRole;
    case Botao::mbCancel:
    case Botao::mbClose:
    case Botao::mbAbort:
        return QMessageBox::RejectRole;
    case Botao::mbHelp:
        return QMessageBox::HelpRole;
    default:
        return QMessageBox::ActionRole;
    }
}

QMessageBox::Icon icone(TipoDialogo t)
{
    switch (t) {
    case TipoDialogo::mtWarning:
        return QMessageBox::Warning;
    case TipoDialogo::mtError:
        return QMessageBox::Critical;
    case TipoDialogo::mtInformation:
        return QMessageBox::Information;
    case TipoDialogo::mtConfirmation:
        return QMessageBox::Question;
    case TipoDialogo::mtCustom:
        return QMessageBox::NoIcon;
    }
    return QMessageBox::NoIcon;
}

// The line break of the suite's messages is a single carriage return.
QString textoDaMensagem(const std::string& texto)
{
    QString t = QString::fromStdString(texto);
    // Pairs go first: were the single returns replaced before them, "a\r\nb" would become "a\n\nb"
    // and show an empty line.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

QWidget* paiDoDialogo()
{
    // A modal window comes first because it blocks the others, so a box opened from it has to
    // belong to it. With no active window either, the result is null and the box has no parent.
    if (QWidget* ativa = QApplication::activeModalWidget()) return ativa;
    return QApplication::activeWindow();
}

// Shows the question and reads the answer of the pressed button (closed without one: Cancel).
audesp::ResultadoModal respostaDe(QMessageBox& caixa)
{
    caixa.exec();
    const QAbstractButton* clicado = caixa.clickedButton();
    if (!clicado) return audesp::ResultadoModal::mrCancel;
    // The answer is the number adicionaBotao stored. A button added any other way would have no
    // such property and read as 0.
    return static_cast<audesp::ResultadoModal>(clicado->property("resultadoModal").toInt());
}

// Adds the button that answers as `b` with the text given, in the role given; a button whose own
// role rejects is the box's Escape.
QPushButton* adicionaBotao(QMessageBox& caixa, Botao b, const QString& texto, Botao padrao,
                           QMessageBox::ButtonRole comPapel)
{
    QPushButton* botao = caixa.addButton(texto, comPapel);
    botao->setProperty("resultadoModal", static_cast<int>(audesp::ResultadoDoBotao(b)));
    // The name is built from the number of the answer, not from the text, so it stays the same
    // when a button is relabelled.
    botao->setObjectName(QStringLiteral("btn%1").arg(static_cast<int>(audesp::ResultadoDoBotao(b))));
    // A default that is not among the buttons added is never set here, and the choice is left to
    // Qt.
    if (b == padrao) caixa.setDefaultButton(botao);
    // The button's own role is tested, not `comPapel`: a relabelled Cancel is added with the
    // action role and still answers Escape. If several buttons reject, the last one added takes
    // it.
    if (papel(b) == QMessageBox::RejectRole) caixa.setEscapeButton(botao);
    return botao;
}

// The width and cursor of the suite's relabelled buttons.
constexpr int LarguraBotaoRotulado = 80;

// A message box at least as wide as its caption needs on the title bar. Qt widens a box for its
// caption by 50 pixels only, fewer than the title bar's icon and buttons take: a short message cut
// its caption ("Audesp (L…out 2022)").
class CaixaDeMensagem : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* evento) override
    {
        // Measured on each show and before the base class sizes the box, so a caption set after
        // construction still counts.
        reservaOTitulo();
        QMessageBox::showEvent(evento);  // sizes the box from its layout
    }

private:
    void reservaOTitulo()
    {
        auto* grade = qobject_cast<QGridLayout*>(layout());
        // The reserve needs the grid that QMessageBox lays itself out on; with another layout the
        // box keeps Qt's own width.
        if (!grade) return;
        const int largura = DialogosQt::LarguraDoTitulo(windowTitle());
        if (reserva_) {
            reserva_->changeSize(largura, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
            // Changing a spacer's size does not tell its layout, which would go on using the old
            // width without this.
            grade->invalidate();
            return;
        }
        reserva_ = new QSpacerItem(largura, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
        // An extra row of no height across all the columns forces the width without moving the
        // text or the buttons.
        grade->addItem(reserva_, grade->rowCount(), 0, 1, grade->columnCount());
    }

    QSpacerItem* reserva_ = nullptr;  // owned by the layout
};

}  // namespace

int DialogosQt::LarguraDoTitulo(const QString& titulo)
{
    QFont fonte = QApplication::font("QMdiSubWindowTitleBar");
    fonte.setBold(true);
    // A caption 200 pixels wide asks for a window of 200 + 160 = 360.
    return QFontMetrics(fonte).horizontalAdvance(titulo) + ReservaDaBarraDeTitulo;
}

void DialogosQt::AlargaParaOTitulo(QWidget& janela)
{
    const int tela = janela.screen()->availableGeometry().width();
    const int largura = std::min(LarguraDoTitulo(janela.windowTitle()), tela);
    // A window never given a size has only a default width, which says nothing of its contents; it
    // takes its layout's size before the comparison.
    if (!janela.testAttribute(Qt::WA_Resized)) janela.adjustSize();
    // The window only grows: one already wide enough keeps its size, and the height is left alone.
    if (janela.width() < largura) janela.resize(largura, janela.height());
}

QString DialogosQt::Titulo(TipoDialogo tipo)
{
    switch (tipo) {
    case TipoDialogo::mtWarning:
        return QStringLiteral("Atenção");
    case TipoDialogo::mtError:
        return QStringLiteral("Erro");
    case TipoDialogo::mtInformation:
        return QStringLiteral("Informação");
    case TipoDialogo::mtConfirmation:
        return QStringLiteral("Confirmação");
    case TipoDialogo::mtCustom:
        break;
    }
    // A custom dialog has no caption of its own kind and takes the program's name.
    return QApplication::applicationName();
}

// The "&" marks the letter that presses the button together with Alt.
QString DialogosQt::TextoBotao(Botao botao)
{
    switch (botao) {
    case Botao::mbYes:
        return QStringLiteral("&Sim");
    case Botao::mbNo:
        return QStringLiteral("&Não");
    case Botao::mbOK:
        return QStringLiteral("OK");
    case Botao::mbCancel:
        return QStringLiteral("Cancelar");
    case Botao::mbAbort:
        return QStringLiteral("&Abortar");
    case Botao::mbRetry:
        return QStringLiteral("&Repetir");
    case Botao::mbIgnore:
        return QStringLiteral("&Ignorar");
    case Botao::mbAll:
        return QStringLiteral("&Todos");
    case Botao::mbNoToAll:
        return QStringLiteral("N&ão para Todos");
    case Botao::mbYesToAll:
        return QStringLiteral("Sim para &Todos");
    case Botao::mbHelp:
        return QStringLiteral("Aj&uda");
    case Botao::mbClose:
        return QStringLiteral("&Fechar");
    }
    return {};
}

QMessageBox* DialogosQt::CriaCaixa(const std::string& texto, TipoDialogo tipo, audesp::Botoes botoes, Botao padrao,
                                   QWidget* pai)
{
    auto* caixa = new CaixaDeMensagem(icone(tipo), Titulo(tipo), textoDaMensagem(texto), QMessageBox::NoButton, pai);
    caixa->setObjectName(QStringLiteral("MensagemAudesp"));
    // An empty set becomes a lone OK, so the box always has a button that closes it.
    if (botoes.vazio()) botoes = audesp::Botoes::OK();
    for (Botao b : TodosOsBotoes) {
        if (!botoes.contem(b)) continue;
        QPushButton* botao = adicionaBotao(*caixa, b, TextoBotao(b), padrao, papel(b));
        // OK has the accept role, so adicionaBotao does not make it the Escape; when it is the
        // only button, it is set here.
        if (botoes == audesp::Botoes::OK()) caixa->setEscapeButton(botao);
    }
    return caixa;
}

void DialogosQt::MostraMensagem(const std::string& texto, TipoDialogo tipo, audesp::Botoes botoes)
{
    // The box is freed on return even when it has a parent: deleting a child first takes it off
    // its parent, so it is not deleted twice.
    std::unique_ptr<QMessageBox> caixa(CriaCaixa(texto, tipo, botoes, Botao::mbOK, paiDoDialogo()));
    caixa->exec();
}

void DialogosQt::MostraMensagemComDetalhe(const std::string& texto, const std::string& detalhe, TipoDialogo tipo)
{
    std::unique_ptr<QMessageBox> caixa(CriaCaixa(texto, tipo, audesp::Botoes::OK(), Botao::mbOK, paiDoDialogo()));
    // The detail skips textoDaMensagem, so its line breaks stay as given.
    caixa->setDetailedText(QString::fromStdString(detalhe));
    caixa->exec();
}

audesp::ResultadoModal DialogosQt::Pergunta(const std::string& texto, TipoDialogo tipo, audesp::Botoes botoes,
                                            Botao padrao)
{
    std::unique_ptr<QMessageBox> caixa(CriaCaixa(texto, tipo, botoes, padrao, paiDoDialogo()));
    return respostaDe(*caixa);
}

void DialogosQt::MostraAvisoComTitulo(const std::string& titulo, const std::string& texto, TipoDialogo tipo)
{
    std::unique_ptr<QMessageBox> caixa(CriaCaixa(texto, tipo, audesp::Botoes::OK(), Botao::mbOK, paiDoDialogo()));
    // Replaces the caption CriaCaixa chose by kind; the width follows, since it is measured at the
    // show.
    caixa->setWindowTitle(QString::fromStdString(titulo));
    caixa->exec();
}

audesp::ResultadoModal DialogosQt::PerguntaComTitulo(const std::string& titulo, const std::string& texto,
                                                     TipoDialogo tipo, audesp::Botoes botoes, Botao padrao)
{
    std::unique_ptr<QMessageBox> caixa(CriaCaixa(texto, tipo, botoes, padrao, paiDoDialogo()));
    caixa->setWindowTitle(QString::fromStdString(titulo));
    return respostaDe(*caixa);
}

audesp::ResultadoModal DialogosQt::PerguntaComRotulos(const std::string& titulo, const std::string& texto,
                                                      TipoDialogo tipo,
                                                      const std::vector<audesp::BotaoRotulado>& botoes, Botao padrao)
{
    // Built without CriaCaixa, which would add the buttons in its fixed order and with the
    // standard texts.
    auto caixa = std::make_unique<CaixaDeMensagem>(icone(tipo), QString::fromStdString(titulo), textoDaMensagem(texto),
                                                   QMessageBox::NoButton, paiDoDialogo());
    caixa->setObjectName(QStringLiteral("MensagemAudesp"));
    for (const audesp::BotaoRotulado& b : botoes) {
        // One role for all keeps them in the order given.
        QPushButton* botao =
            adicionaBotao(*caixa, b.botao, QString::fromStdString(b.rotulo), padrao, QMessageBox::ActionRole);
        // A minimum only: a longer label still widens its button.
        botao->setMinimumWidth(LarguraBotaoRotulado);
        botao->setCursor(Qt::PointingHandCursor);
    }
    return respostaDe(*caixa);
}
