#include "loader/ValidacaoEmParalelo.h"

#include <chrono>
#include <utility>

namespace audesp::carga {

ValidacaoEmParalelo::ValidacaoEmParalelo(std::shared_ptr<const EsquemaXsd> esquema, std::filesystem::path documento)
    : esquema_(std::move(esquema)), documento_(std::move(documento))
{
    // Only the first error is shown, so only one is kept.
    futuro_ = std::async(std::launch::async | std::launch::deferred, [this] {
        try {
            return esquema_->Valida(documento_, 1, &recusado_);
        } catch (...) {
            recusado_.store(true, std::memory_order_release);
            throw;
        }
    });
}

ValidacaoEmParalelo::~ValidacaoEmParalelo()
{
    // A validation left to run at the first wait is not run for nothing here.
    if (futuro_.valid() && futuro_.wait_for(std::chrono::seconds(0)) != std::future_status::deferred) futuro_.wait();
}

void ValidacaoEmParalelo::aguarda()
{
    if (!futuro_.valid()) return;
    try {
        resultado_ = futuro_.get();
    } catch (...) {
        falha_ = std::current_exception();
    }
}

bool ValidacaoEmParalelo::valido()
{
    aguarda();
    return !falha_ && resultado_ && resultado_->Valido();
}

const ResultadoValidacao& ValidacaoEmParalelo::resultado()
{
    aguarda();
    if (falha_) std::rethrow_exception(falha_);
    return *resultado_;
}

}  // namespace audesp::carga
