/*
 * Reports program usage by building a URL from fixed data plus an event and fetching it on a
 * separate thread per hit. The threads share one Impl: its mutex guards the count of running hits,
 * its condition variable announces each end, and its atomic flag tells transfers to give up.
 * Callers never learn whether a hit arrived, since failures are swallowed both when the thread is
 * started and when the transfer runs.
 */
#include "services/Analytics.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>
#include <utility>

namespace audesp {
namespace {

// Runs the global set-up of libcurl once per process, however many clients are created. The
// constructor calls it, so it is done before a sending thread of this class exists.
void iniciaCurl()
{
    static std::once_flag inicio;
    std::call_once(inicio, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Trims spaces and tabs only, then upper-cases, so " master\t" (first letter at 1, last at 6,
// length 6) becomes "MASTER". A text of blanks gives an empty result.
std::string maiusculasAparadas(std::string_view texto)
{
    const auto inicio = texto.find_first_not_of(" \t");
    const auto fim = texto.find_last_not_of(" \t");
    std::string resultado;
    if (inicio != std::string_view::npos) resultado = std::string(texto.substr(inicio, fim - inicio + 1));
    std::transform(resultado.begin(), resultado.end(), resultado.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return resultado;
}

std::string escapa(CURL* curl, std::string_view texto)
{
    if (texto.empty()) return {};  // curl_easy_escape takes a length of 0 as "measure the text"
    char* escapado = curl_easy_escape(curl, texto.data(), static_cast<int>(texto.size()));
    if (!escapado) return {};
    std::string resultado(escapado);
    curl_free(escapado);
    return resultado;
}

// Reports every byte as taken: a smaller number would make curl abort the transfer, and without a
// callback curl would write the response to standard output.
size_t descartaResposta(char*, size_t tamanho, size_t quantidade, void*) { return tamanho * quantidade; }

// A non-zero answer makes curl abort the transfer, which is how a running hit notices the
// destructor's request.
int verificaParada(void* parada, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return static_cast<std::atomic<bool>*>(parada)->load() ? 1 : 0;
}

struct CurlDeleter {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
using CurlPtr = std::unique_ptr<CURL, CurlDeleter>;

}  // namespace

struct Analytics::Impl {
    DadosAnalytics dados;
    std::chrono::milliseconds limite;
    std::atomic<bool> parar{false};
    std::mutex mutex;
    std::condition_variable terminou;
    // Counts hits from before their thread starts until `envia` is done; read and changed under
    // `mutex`.
    int emAndamento = 0;
    std::list<std::thread> envios;

    void envia(const std::string& url)
    {
        CurlPtr curl(curl_easy_init());
        if (curl) {
            curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
            curl_easy_setopt(curl.get(), CURLOPT_HTTPGET, 1L);
            // Keeps curl from using signals for its timeouts, since they act on the whole process
            // and these transfers run on several threads.
            curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
            curl_easy_setopt(curl.get(), CURLOPT_FOLLOWLOCATION, 1L);
            curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT_MS, static_cast<long>(limite.count()));
            curl_easy_setopt(curl.get(), CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limite.count()));
            curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, descartaResposta);
            // Progress reporting is off by default, and without this line curl would never call
            // `verificaParada`.
            curl_easy_setopt(curl.get(), CURLOPT_NOPROGRESS, 0L);
            curl_easy_setopt(curl.get(), CURLOPT_XFERINFOFUNCTION, verificaParada);
            curl_easy_setopt(curl.get(), CURLOPT_XFERINFODATA, &parar);
            curl_easy_perform(curl.get());  // a failed hit is dropped: analytics never fail the program
        }
        // Reached even when no curl handle could be created; otherwise the count would never
        // return to zero and `aguardaEnvios` would wait forever.
        std::lock_guard trava(mutex);
        --emAndamento;
        terminou.notify_all();
    }
};

Analytics::Analytics(DadosAnalytics dados, std::chrono::milliseconds limite) : impl_(std::make_unique<Impl>())
{
    impl_->dados = std::move(dados);
    impl_->limite = limite;
    iniciaCurl();
}

Analytics::~Analytics()
{
    // The flag is raised before the joins so that running transfers stop early. The joins must
    // finish before `impl_` is released, because each thread works through a plain pointer to it.
    impl_->parar = true;
    for (auto& t : impl_->envios)
        if (t.joinable()) t.join();
}

bool Analytics::ativo() const
{
    return !impl_->dados.endereco.empty() && maiusculasAparadas(impl_->dados.login) != "MASTER";
}

std::string Analytics::montaUrl(std::string_view evento, std::string_view tela) const
{
    CurlPtr curl(curl_easy_init());
    const auto& d = impl_->dados;
    const std::pair<const char*, std::string_view> campos[] = {
        {"aplicacao", d.aplicacao}, {"versao", d.versao}, {"login", d.login},
        {"cidade", d.cidade},       {"estado", d.estado}, {"pais", d.pais},
        {"resolucao", d.resolucao}, {"evento", evento},   {"tela", tela},
    };
    std::string url = d.endereco;
    // An address that already has a query, such as "hit?id=1", continues with '&' and gives
    // "hit?id=1&aplicacao=..."; a plain "hit" gives "hit?aplicacao=...". After the first field the
    // separator is '&'.
    char separador = url.find('?') == std::string::npos ? '?' : '&';
    for (const auto& [nome, valor] : campos) {
        url += separador;
        url += nome;
        url += '=';
        url += escapa(curl.get(), valor);
        separador = '&';
    }
    return url;
}

void Analytics::enviaEvento(std::string_view evento, std::string_view tela)
{
    if (!ativo()) return;
    try {
        std::string url = montaUrl(evento, tela);
        std::lock_guard trava(impl_->mutex);
        // Threads of hits that ended are joined here, so the list does not grow with the run.
        for (auto it = impl_->envios.begin(); it != impl_->envios.end();) {
            // Joining with the mutex held works only at a count of zero: every thread has then
            // finished its locked section in `envia`. A thread still waiting for the mutex would
            // block this join forever.
            if (impl_->emAndamento == 0 && it->joinable()) {
                it->join();
                it = impl_->envios.erase(it);
            } else {
                ++it;
            }
        }
        // Counted before the thread exists, so that a wait begun right after this call sees the
        // hit; the catch below takes it back if the thread cannot start.
        ++impl_->emAndamento;
        try {
            impl_->envios.emplace_back([impl = impl_.get(), url = std::move(url)] { impl->envia(url); });
        } catch (...) {
            --impl_->emAndamento;
            throw;
        }
    } catch (...) {
        // No thread could be started or no memory: the hit is dropped.
    }
}

void Analytics::aguardaEnvios()
{
    // The wait releases the mutex while it sleeps, which lets ending hits lower the count.
    std::unique_lock trava(impl_->mutex);
    impl_->terminou.wait(trava, [&] { return impl_->emAndamento == 0; });
}

}  // namespace audesp
