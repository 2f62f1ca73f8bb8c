#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace audesp {

// What a long task outside a run's panel (the loader, the XML viewer's opening and validation) shows
// and asks besides its message boxes: the wait window with its caption, the processing of pending
// window messages while it works, whether the user asked it to stop, and the folder and file
// choosers. The desktop implements it over the task's window; tests with a recorder and scripted
// answers.
class TelaDeEspera {
public:
    virtual ~TelaDeEspera() = default;

    // Shows the wait window with the caption (the window is created when none is shown), without
    // waiting. `fontePequena`: the caption in a small font.
    virtual void mostraAguarde(const std::string& legenda, bool fontePequena = false) = 0;
    // Changes the caption of the wait window that is shown; nothing when none is.
    virtual void legendaAguarde(const std::string& legenda) = 0;
    // Frees the wait window; nothing when none is shown.
    virtual void fechaAguarde() = 0;
    // Lets the windows repaint while the task goes on.
    virtual void processaEventos() = 0;
    // Whether the user asked the task to stop (a wait window that offers a cancel); never, unless the
    // window offers it.
    virtual bool cancelamentoPedido() const { return false; }

    // The folder dialog with its title; the chosen folder, or none when the user cancelled.
    virtual std::optional<std::filesystem::path> escolhePasta(const std::string& titulo) = 0;
    // The open dialog with its filter ("*.XSD"); the chosen file, or none when the user cancelled.
    virtual std::optional<std::filesystem::path> escolheArquivo(const std::string& filtro) = 0;
};

// The pauses of a long task: asked between its steps, it lets the windows repaint (the first time at
// once, then every few hundredths of a second, so that asking often costs nothing) and answers false
// once the user asked to cancel.
class PausaDaTarefa {
public:
    explicit PausaDaTarefa(TelaDeEspera& tela) : tela_(tela) {}

    bool continua()
    {
        const auto agora = std::chrono::steady_clock::now();
        if (primeira_ || agora - ultima_ >= Intervalo) {
            primeira_ = false;
            ultima_ = agora;
            tela_.processaEventos();
        }
        return !tela_.cancelamentoPedido();
    }

private:
    static constexpr std::chrono::milliseconds Intervalo{40};
    TelaDeEspera& tela_;
    bool primeira_ = true;
    std::chrono::steady_clock::time_point ultima_;
};

}  // namespace audesp
