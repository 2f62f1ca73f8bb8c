#pragma once

#include <csignal>
#include <sys/resource.h>

namespace audesp::teste {

// A full disk for this process, while the object lives: every write that would take a file beyond
// `bytes` fails (RLIMIT_FSIZE, with the signal it raises ignored), so the writer sees the error a
// full disk gives. Works for root too, unlike a read-only folder.
class DiscoCheio {
public:
    explicit DiscoCheio(rlim_t bytes = 0)
    {
        ::getrlimit(RLIMIT_FSIZE, &anterior_);
        sinal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limite = anterior_;
        limite.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limite);
    }
    ~DiscoCheio()
    {
        ::setrlimit(RLIMIT_FSIZE, &anterior_);
        std::signal(SIGXFSZ, sinal_);
    }
    DiscoCheio(const DiscoCheio&) = delete;
    DiscoCheio& operator=(const DiscoCheio&) = delete;

private:
    rlimit anterior_{};
    void (*sinal_)(int) = SIG_DFL;
};

} // namespace audesp::teste
