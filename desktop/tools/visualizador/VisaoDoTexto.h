#pragma once

#include <QAbstractScrollArea>
#include <QString>
#include <memory>

namespace audesp {
class TextoDoArquivo;
}

// The viewer's read-only text: the lines of a TextoDoArquivo painted only as they come into view,
// with a caret, a selection of characters (the mouse, or Shift and the keys) that Ctrl+C copies, and
// both scroll bars (in lines and in columns). It keeps nothing per line, so a file of any size shows
// its first screen at once and in memory of about its own size. The font is taken as fixed-pitch.
class VisaoDoTexto : public QAbstractScrollArea {
    Q_OBJECT
public:
    // A place in the text: the 0-based line and the 0-based column, in characters.
    struct Posicao {
        int linha = 0;
        int coluna = 0;
        friend auto operator<=>(const Posicao&, const Posicao&) = default;
    };

    explicit VisaoDoTexto(QWidget* parent = nullptr);
    ~VisaoDoTexto() override;

    // Shows the text (none: nothing), the caret at its start.
    void mostra(std::shared_ptr<const audesp::TextoDoArquivo> texto);
    // More of the text was read: the scroll bars and the screen follow.
    void atualiza();
    const std::shared_ptr<const audesp::TextoDoArquivo>& texto() const { return texto_; }

    int linhas() const;
    QString linha(int linha) const;
    // The whole text, its lines joined by "\n" (for a small text).
    QString toPlainText() const;

    Posicao cursor() const { return cursor_; }
    Posicao ancora() const { return ancora_; }
    // The caret at `cursor` and the selection from `ancora` to it (none when they are the same place),
    // each kept inside the text, the caret brought into view.
    void seleciona(Posicao ancora, Posicao cursor);
    void moveCursor(Posicao posicao) { seleciona(posicao, posicao); }
    QString textoSelecionado() const;

signals:
    // The caret moved (by a key, the mouse or a call).
    void cursorMudou();

protected:
    void paintEvent(QPaintEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void focusInEvent(QFocusEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;

private:
    int alturaDaLinha() const;
    int larguraDoCaractere() const;
    int linhasNaTela() const;
    int colunasNaTela() const;
    int caracteres(int linha) const;
    Posicao dentroDoTexto(Posicao posicao) const;
    Posicao posicaoDoPonto(const QPoint& ponto) const;
    void ajustaBarras();
    void mostraCursor();
    void moveComTecla(Posicao para, bool estende);

    std::shared_ptr<const audesp::TextoDoArquivo> texto_;
    Posicao ancora_;
    Posicao cursor_;
};
