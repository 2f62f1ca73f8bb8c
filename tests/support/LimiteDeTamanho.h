#pragma once

#include <csignal>

#include <sys/resource.h>

namespace audesp::teste {

// Lowers the largest file size the process may write, as a full disk would.
class LimiteDeTamanho {
public:
    explicit LimiteDeTamanho(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &anterior_);
        sinalAnterior_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit novo = anterior_;
        novo.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &novo);
    }
    ~LimiteDeTamanho()
    {
        setrlimit(RLIMIT_FSIZE, &anterior_);
        std::signal(SIGXFSZ, sinalAnterior_);
    }

private:
    rlimit anterior_{};
    void (*sinalAnterior_)(int) = nullptr;
};

}  // namespace audesp::teste
