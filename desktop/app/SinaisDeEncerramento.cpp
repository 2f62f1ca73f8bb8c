/*
 * Turns SIGTERM and SIGINT into an ordinary call from the event loop, through a connected socket
 * pair: the handler writes to one end, a notifier watches the other, and atende() runs the
 * callback. The signals stay blocked from program start until the constructor has everything
 * ready, and only its thread unblocks them. The handler finds its object through two file-level
 * variables, so two objects must not overlap in time.
 */
#include "desktop/app/SinaisDeEncerramento.h"

#include <QSocketNotifier>
#include <csignal>
#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

#include "desktop/app/AplicacaoAudesp.h"

namespace {

// The write end of the pipe of the object alive; a signal handler may touch nothing else.
volatile std::sig_atomic_t escritaDoSinal = -1;
volatile std::sig_atomic_t sinalRecebido = 0;

sigset_t sinaisDeEncerramento()
{
    sigset_t sinais;
    sigemptyset(&sinais);
    sigaddset(&sinais, SIGTERM);
    sigaddset(&sinais, SIGINT);
    return sinais;
}

void aoReceberSinal(int)
{
    sinalRecebido = 1;
    const char byte = 1;
    if (escritaDoSinal >= 0) [[maybe_unused]]
        const auto escrito = ::write(escritaDoSinal, &byte, 1);
}

}  // namespace

struct SinaisDeEncerramento::Anteriores {
    struct sigaction termino {};
    struct sigaction interrupcao {};
    sigset_t mascara{};
};

void SinaisDeEncerramento::reservaAoThreadDaInterface()
{
    const sigset_t sinais = sinaisDeEncerramento();
    ::pthread_sigmask(SIG_BLOCK, &sinais, nullptr);
}

SinaisDeEncerramento::SinaisDeEncerramento(std::function<void()> encerra, QObject* parent)
    : QObject(parent), encerra_(std::move(encerra)), anteriores_(std::make_unique<Anteriores>())
{
    // Both ends are made non-blocking: a full buffer must not stall the handler, and the read loop
    // in atende() must stop once empty.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, par_) != 0)
        throw std::runtime_error("Não foi possível preparar o encerramento do programa por sinal.");
    ::fcntl(par_[0], F_SETFL, O_NONBLOCK);
    ::fcntl(par_[1], F_SETFL, O_NONBLOCK);
    // Set before the handlers are installed, so that the first signal already has a descriptor to
    // write to.
    escritaDoSinal = par_[1];
    sinalRecebido = 0;
    aviso_ = std::make_unique<QSocketNotifier>(par_[0], QSocketNotifier::Read);
    connect(aviso_.get(), &QSocketNotifier::activated, this, guardSlot([this] { atende(); }));

    struct sigaction acao {};
    acao.sa_handler = aoReceberSinal;
    sigemptyset(&acao.sa_mask);
    acao.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &acao, &anteriores_->termino);
    ::sigaction(SIGINT, &acao, &anteriores_->interrupcao);
    // Unblocking comes last because a signal left pending since the reservation is delivered at
    // once.
    const sigset_t sinais = sinaisDeEncerramento();
    ::pthread_sigmask(SIG_UNBLOCK, &sinais, &anteriores_->mascara);
}

SinaisDeEncerramento::~SinaisDeEncerramento()
{
    // Blocked again first (when they were), so that none reaches the old handlers in between.
    ::pthread_sigmask(SIG_SETMASK, &anteriores_->mascara, nullptr);
    ::sigaction(SIGTERM, &anteriores_->termino, nullptr);
    ::sigaction(SIGINT, &anteriores_->interrupcao, nullptr);
    escritaDoSinal = -1;
    aviso_.reset();
    ::close(par_[0]);
    ::close(par_[1]);
}

bool SinaisDeEncerramento::recebido() const { return sinalRecebido != 0; }

void SinaisDeEncerramento::atende()
{
    char bytes[16];
    // Three signals served late leave three bytes, drained here for a single callback.
    while (::read(par_[0], bytes, sizeof bytes) > 0) {}
    if (encerra_) encerra_();
}
