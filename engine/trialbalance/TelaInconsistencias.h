#pragma once

#include <functional>
#include <string>

namespace audesp {

// A colour of the state caption (red, green, blue).
struct CorRgb {
    int r = 0, g = 0, b = 0;
    friend bool operator==(const CorRgb&, const CorRgb&) = default;
};

// The controls of a trial-balance window that the consistency-rule run writes to: the memo of the
// findings, the state caption (a label), the state picture (an image showing one of the pictures of
// an image list: 0 checking, 1 clean, 2 found) and the page control whose page 1 holds the
// validations. A window attaches what it has; each `Tem...` tells whether that control is
// attached, and an absent control switches off its own output only.
//
// The run works on a thread of its own: it reaches the controls only through `Sincroniza`, which
// runs the call on the window's thread and returns when it has run, so the controls' members are
// only ever called on the window's thread.
class TelaInconsistencias {
public:
    virtual ~TelaInconsistencias() = default;

    // Runs `chamada` on the window's thread and waits for it; exceptions of the call pass to the
    // caller.
    virtual void Sincroniza(const std::function<void()>& chamada) = 0;

    virtual bool TemMemo() const = 0;
    virtual void LimpaMemo() = 0;
    // Appends one line (an empty text, an empty line).
    virtual void EscreveMemo(const std::string& linha) = 0;

    // Whether the label, the image and the image list are all attached.
    virtual bool TemEstado() const = 0;
    // Makes the label and the image visible, sets the caption and its colour, and copies picture
    // `figura` of the image list into the image.
    virtual void MostraEstado(const std::string& legenda, CorRgb cor, int figura) = 0;

    virtual bool TemPaginas() const = 0;
    virtual void MostraPagina(int pagina) = 0;
};

}  // namespace audesp
