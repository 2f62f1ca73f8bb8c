/*
 * Paints a shared text as a grid of equal character cells, fetching just the lines and columns in
 * view, and lets the user move, select and copy in it. The scroll bars hold the first visible line
 * and column; the anchor and the cursor hold the selection, which is empty when they are equal.
 * Keyboard and mouse turn their input into a position and pass it to seleciona, which keeps it
 * inside the text, scrolls to it and announces it. When the shared text has grown, atualiza has to
 * be called to refit the bars.
 */
#include "desktop/tools/visualizador/VisaoDoTexto.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <climits>

#include "tools/visualizador/TextoDoArquivo.h"

namespace {

constexpr int Margem = 3;

// Qt's scroll bars count in int, so a larger count is capped instead of wrapping to a negative
// one.
int comoInt(std::size_t n) { return static_cast<int>(std::min<std::size_t>(n, INT_MAX)); }

}  // namespace

VisaoDoTexto::VisaoDoTexto(QWidget* parent) : QAbstractScrollArea(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setCursor(Qt::IBeamCursor);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, viewport(), qOverload<>(&QWidget::update));
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, viewport(), qOverload<>(&QWidget::update));
}

VisaoDoTexto::~VisaoDoTexto() = default;

// Null is accepted and shows an empty view. The cursor goes back to the start before the signal,
// so listeners never read a position of the previous text.
void VisaoDoTexto::mostra(std::shared_ptr<const audesp::TextoDoArquivo> texto)
{
    texto_ = std::move(texto);
    ancora_ = cursor_ = {};
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    atualiza();
    emit cursorMudou();
}

void VisaoDoTexto::atualiza()
{
    ajustaBarras();
    viewport()->update();
}

int VisaoDoTexto::linhas() const { return texto_ ? comoInt(texto_->Linhas()) : 0; }

int VisaoDoTexto::caracteres(int linha) const
{
    return texto_ && linha >= 0 ? comoInt(texto_->Caracteres(static_cast<std::size_t>(linha))) : 0;
}

QString VisaoDoTexto::linha(int linha) const
{
    if (!texto_ || linha < 0) return {};
    const auto l = static_cast<std::size_t>(linha);
    return QString::fromStdString(texto_->Trecho(l, 0, texto_->Linha(l).size()));
}

QString VisaoDoTexto::toPlainText() const
{
    // Builds a second copy of the whole text in memory. Line breaks go between lines only, so the
    // last line gets none.
    QString texto;
    for (int l = 0; l < linhas(); ++l) {
        if (l > 0) texto += QLatin1Char('\n');
        texto += linha(l);
    }
    return texto;
}

VisaoDoTexto::Posicao VisaoDoTexto::dentroDoTexto(Posicao posicao) const
{
    if (linhas() == 0) return {};
    // The line is clamped first because the column's limit depends on it. The column may equal the
    // line's length, the place after its last character: column 9 in a line of 5 becomes 5.
    posicao.linha = std::clamp(posicao.linha, 0, linhas() - 1);
    posicao.coluna = std::clamp(posicao.coluna, 0, caracteres(posicao.linha));
    return posicao;
}

void VisaoDoTexto::seleciona(Posicao ancora, Posicao cursor)
{
    // Callers may pass positions outside the text, as the arrow and page keys do.
    ancora_ = dentroDoTexto(ancora);
    cursor_ = dentroDoTexto(cursor);
    mostraCursor();
    viewport()->update();
    emit cursorMudou();
}

QString VisaoDoTexto::textoSelecionado() const
{
    const Posicao de = std::min(ancora_, cursor_), ate = std::max(ancora_, cursor_);
    QString texto;
    for (int l = de.linha; texto_ && l <= ate.linha; ++l) {
        const int inicio = l == de.linha ? de.coluna : 0;
        const int fim = l == ate.linha ? ate.coluna : caracteres(l);
        if (l > de.linha) texto += QLatin1Char('\n');
        texto += QString::fromStdString(texto_->Trecho(static_cast<std::size_t>(l), static_cast<std::size_t>(inicio),
                                                       static_cast<std::size_t>(fim - inicio)));
    }
    return texto;
}

// This and the character width are divisors, hence at least 1.
int VisaoDoTexto::alturaDaLinha() const { return std::max(1, fontMetrics().lineSpacing()); }

// One width serves for every character, so painting and clicking agree only with a fixed-pitch
// font.
int VisaoDoTexto::larguraDoCaractere() const { return std::max(1, fontMetrics().horizontalAdvance(QLatin1Char('M'))); }

int VisaoDoTexto::linhasNaTela() const { return std::max(1, viewport()->height() / alturaDaLinha()); }

int VisaoDoTexto::colunasNaTela() const { return std::max(1, (viewport()->width() - Margem) / larguraDoCaractere()); }

void VisaoDoTexto::ajustaBarras()
{
    // The last page ends at the last line: 100 lines with 30 on the screen scroll up to 70.
    verticalScrollBar()->setRange(0, std::max(0, linhas() - linhasNaTela()));
    verticalScrollBar()->setPageStep(linhasNaTela());
    const int maior = texto_ ? comoInt(texto_->MaiorLinha()) : 0;
    // The extra column leaves room for the cursor after the longest line: 120 characters with 80
    // in view scroll up to 41, showing columns 41 to 120.
    horizontalScrollBar()->setRange(0, std::max(0, maior + 1 - colunasNaTela()));
    horizontalScrollBar()->setPageStep(colunasNaTela());
}

void VisaoDoTexto::mostraCursor()
{
    QScrollBar* vertical = verticalScrollBar();
    if (cursor_.linha < vertical->value())
        vertical->setValue(cursor_.linha);
    else if (cursor_.linha >= vertical->value() + linhasNaTela())
        vertical->setValue(cursor_.linha - linhasNaTela() + 1);
    QScrollBar* horizontal = horizontalScrollBar();
    if (cursor_.coluna < horizontal->value())
        horizontal->setValue(cursor_.coluna);
    else if (cursor_.coluna >= horizontal->value() + colunasNaTela())
        horizontal->setValue(cursor_.coluna - colunasNaTela() + 1);
}

void VisaoDoTexto::resizeEvent(QResizeEvent* evento)
{
    QAbstractScrollArea::resizeEvent(evento);
    // The ranges depend on how many lines and columns fit, which has just changed.
    ajustaBarras();
}

void VisaoDoTexto::paintEvent(QPaintEvent*)
{
    QPainter pintor(viewport());
    const QPalette& cores = palette();
    pintor.fillRect(viewport()->rect(), cores.base());
    if (!texto_) return;
    pintor.setFont(font());
    const int altura = alturaDaLinha(), largura = larguraDoCaractere(), subida = fontMetrics().ascent();
    const int primeira = verticalScrollBar()->value(), coluna0 = horizontalScrollBar()->value();
    // The screen counts are rounded down, so extra columns here, and one extra line in the loop
    // below, fill the partly visible edges.
    const int colunas = colunasNaTela() + 2;
    const Posicao de = std::min(ancora_, cursor_), ate = std::max(ancora_, cursor_);
    const auto x = [&](int coluna) { return Margem + (coluna - coluna0) * largura; };
    for (int r = 0; r <= linhasNaTela() && primeira + r < linhas(); ++r) {
        const int l = primeira + r, y = r * altura;
        const QString trecho = QString::fromStdString(texto_->Trecho(
            static_cast<std::size_t>(l), static_cast<std::size_t>(coluna0), static_cast<std::size_t>(colunas)));
        pintor.setPen(cores.color(QPalette::Text));
        pintor.drawText(x(coluna0), y + subida, trecho);
        if (de == ate || l < de.linha || l > ate.linha) continue;
        // The selected part over the text, in the selection's colours.
        const int inicio = std::max(l == de.linha ? de.coluna : 0, coluna0);
        // A line whose end is inside the selection gets one cell more, standing for its line
        // break; an empty line within the selection thus still shows.
        const int fim = std::min(l == ate.linha ? ate.coluna : caracteres(l) + 1, coluna0 + colunas);
        if (fim <= inicio) continue;
        const QRect faixa(x(inicio), y, (fim - inicio) * largura, altura);
        pintor.fillRect(faixa, cores.highlight());
        pintor.setPen(cores.color(QPalette::HighlightedText));
        // The text fetched starts at the first visible column, so the selection's start is taken
        // relative to it.
        pintor.drawText(x(inicio), y + subida, trecho.mid(inicio - coluna0, fim - inicio));
    }
    if (hasFocus() && cursor_.linha >= primeira && cursor_.linha <= primeira + linhasNaTela()) {
        const int y = (cursor_.linha - primeira) * altura;
        pintor.fillRect(QRect(x(cursor_.coluna), y, 2, altura), cores.color(QPalette::Text));
    }
}

// Extending keeps the anchor where it is; otherwise both ends meet at the new position and the
// selection is dropped.
void VisaoDoTexto::moveComTecla(Posicao para, bool estende) { seleciona(estende ? ancora_ : para, para); }

void VisaoDoTexto::keyPressEvent(QKeyEvent* evento)
{
    if (evento->matches(QKeySequence::Copy)) {
        // An empty selection leaves the clipboard untouched.
        if (ancora_ != cursor_) QGuiApplication::clipboard()->setText(textoSelecionado());
        return;
    }
    const bool estende = evento->modifiers() & Qt::ShiftModifier;
    const bool ctrl = evento->modifiers() & Qt::ControlModifier;
    Posicao p = cursor_;
    switch (evento->key()) {
    case Qt::Key_Left:
        if (p.coluna > 0)
            --p.coluna;
        else if (p.linha > 0)
            p = {p.linha - 1, caracteres(p.linha - 1)};
        break;
    case Qt::Key_Right:
        if (p.coluna < caracteres(p.linha))
            ++p.coluna;
        else if (p.linha + 1 < linhas())
            p = {p.linha + 1, 0};
        break;
    case Qt::Key_Up:
        // May give line -1; seleciona clamps it, as it does the column when the new line is
        // shorter.
        --p.linha;
        break;
    case Qt::Key_Down:
        ++p.linha;
        break;
    case Qt::Key_PageUp:
        p.linha -= linhasNaTela();
        break;
    case Qt::Key_PageDown:
        p.linha += linhasNaTela();
        break;
    case Qt::Key_Home:
        p = ctrl ? Posicao{} : Posicao{p.linha, 0};
        break;
    case Qt::Key_End:
        // In an empty text this asks for line -1, which caracteres answers with 0 and seleciona
        // turns into the start.
        p = ctrl ? Posicao{linhas() - 1, caracteres(linhas() - 1)} : Posicao{p.linha, caracteres(p.linha)};
        break;
    default:
        QAbstractScrollArea::keyPressEvent(evento);
        // Returning keeps the selection: Shift pressed alone arrives here, and moving to the same
        // place would drop it.
        return;
    }
    moveComTecla(p, estende);
}

VisaoDoTexto::Posicao VisaoDoTexto::posicaoDoPonto(const QPoint& ponto) const
{
    const int largura = larguraDoCaractere();
    // Half a cell is added so that a click goes to the nearer gap between characters. With cells 8
    // wide, 5 pixels into the first one gives (5 + 4) / 8 = 1, and 3 pixels gives 0. Points above
    // or left of the view count as its edge.
    return dentroDoTexto({verticalScrollBar()->value() + std::max(0, ponto.y()) / alturaDaLinha(),
                          horizontalScrollBar()->value() + std::max(0, ponto.x() - Margem + largura / 2) / largura});
}

void VisaoDoTexto::mousePressEvent(QMouseEvent* evento)
{
    if (evento->button() != Qt::LeftButton) return;
    const Posicao p = posicaoDoPonto(evento->position().toPoint());
    seleciona(evento->modifiers() & Qt::ShiftModifier ? ancora_ : p, p);
}

void VisaoDoTexto::mouseMoveEvent(QMouseEvent* evento)
{
    // The anchor set by the press stays. Dragging below the last visible line gives a line further
    // down, so the view scrolls along.
    if (evento->buttons() & Qt::LeftButton) seleciona(ancora_, posicaoDoPonto(evento->position().toPoint()));
}

void VisaoDoTexto::focusInEvent(QFocusEvent* evento)
{
    QAbstractScrollArea::focusInEvent(evento);
    // The cursor is painted only while the view has the focus, so gaining or losing it needs a
    // repaint.
    viewport()->update();
}

void VisaoDoTexto::focusOutEvent(QFocusEvent* evento)
{
    QAbstractScrollArea::focusOutEvent(evento);
    viewport()->update();
}
