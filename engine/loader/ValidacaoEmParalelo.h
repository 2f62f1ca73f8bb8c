#pragma once

#include <atomic>
#include <exception>
#include <filesystem>
#include <future>
#include <memory>
#include <optional>

#include "xml/ValidadorXsd.h"

namespace audesp::carga {

// The schema validation of a document that runs on a thread of its own while the load walks the
// same document, so that a large file is not read twice one after the other. The result is the one
// EsquemaXsd::Valida gives (the first error kept). The walk asks `recusado()` between records to
// stop early, and waits with `valido()` before it shows or asks anything, so that a document the
// schema refuses only ever gets the validation's messages. When no thread can be started the
// validation runs, whole, at the first wait.
//
// The schema is kept alive by the object; the document must outlive it. The destructor waits for
// the validation to end.
class ValidacaoEmParalelo {
public:
    ValidacaoEmParalelo(std::shared_ptr<const EsquemaXsd> esquema, std::filesystem::path documento);
    ~ValidacaoEmParalelo();
    ValidacaoEmParalelo(const ValidacaoEmParalelo&) = delete;
    ValidacaoEmParalelo& operator=(const ValidacaoEmParalelo&) = delete;

    // Whether an error (or a failure of the validation) is already known; it does not wait.
    bool recusado() const { return recusado_.load(std::memory_order_acquire); }
    // Waits for the end: true when the document is valid.
    bool valido();
    // Waits for the end: the result, or rethrows what the validation threw (ErroArquivo, ErroXml).
    const ResultadoValidacao& resultado();

private:
    void aguarda();

    std::shared_ptr<const EsquemaXsd> esquema_;
    std::filesystem::path documento_;
    std::atomic<bool> recusado_{false};
    std::future<ResultadoValidacao> futuro_;
    std::optional<ResultadoValidacao> resultado_;
    std::exception_ptr falha_;
};

}  // namespace audesp::carga
