#pragma once

#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

#include "services/TelaDeEspera.h"

class QWidget;
class TFrmAguarde;

// What a long task shows and asks besides its message boxes, over its window: the wait
// window TFrmAguarde (Label1 carries the caption), the processing of pending events (user input
// excluded, so nothing re-enters the load), the folder dialog and the open dialog.
class TelaDeEsperaQt : public audesp::TelaDeEspera {
public:
    explicit TelaDeEsperaQt(QWidget* janela);
    ~TelaDeEsperaQt() override;

    void mostraAguarde(const std::string& legenda, bool fontePequena) override;
    void legendaAguarde(const std::string& legenda) override;
    void fechaAguarde() override;
    void processaEventos() override;
    std::optional<std::filesystem::path> escolhePasta(const std::string& titulo) override;
    std::optional<std::filesystem::path> escolheArquivo(const std::string& filtro) override;

    // The wait window shown now; null when none is.
    TFrmAguarde* aguarde() const { return aguarde_.get(); }

    // How the choosers are shown: the file dialogs; tests replace them.
    std::function<QString(const QString& titulo)> dialogoDePasta;
    std::function<QString(const QString& filtro)> dialogoDeArquivo;

private:
    QWidget* janela_;
    std::unique_ptr<TFrmAguarde> aguarde_;
};
