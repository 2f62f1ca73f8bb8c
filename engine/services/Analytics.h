#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

namespace audesp {

// What every usage hit carries. `endereco` is the address of the analytics service (KOVA.INI,
// section ESTATISTICA, key ENDERECO); an empty address sends nothing.
struct DadosAnalytics {
    std::string endereco;
    std::string aplicacao;
    std::string versao;
    std::string login;
    std::string cidade;
    std::string estado;
    std::string pais;
    std::string resolucao;  // "1920x1080"
};

// The usage-analytics client: each hit is one HTTP GET sent on a thread of its own.
//
// Guarantees: `enviaEvento` returns at once and never throws; a hit that cannot reach the address
// (the machine is offline, the address does not answer or answers with an error) is dropped in
// silence after at most `limite`; nothing is sent for the user MASTER or without an address. The
// destructor makes the hits still running give up and waits for them, so it returns promptly too.
class Analytics {
public:
    explicit Analytics(DadosAnalytics dados, std::chrono::milliseconds limite = std::chrono::milliseconds(10000));
    ~Analytics();
    Analytics(const Analytics&) = delete;
    Analytics& operator=(const Analytics&) = delete;

    // Whether hits are sent at all.
    bool ativo() const;
    // Sends a hit for the event (for example "abertura" or "tela") and, for a window, its name.
    void enviaEvento(std::string_view evento, std::string_view tela = {});
    // The address of one hit, with its parameters escaped.
    std::string montaUrl(std::string_view evento, std::string_view tela) const;
    // Waits until every hit sent so far has ended (tests and an orderly shut-down).
    void aguardaEnvios();

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace audesp
