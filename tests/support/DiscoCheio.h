#pragma once

#include <csignal>
#include <sys/resource.h>

namespace audesp::teste {

// A full disk for this process while the object lives: no file can be written past `bytes` (the
// write fails with EFBIG, as on a disk without room; the signal the kernel sends for it is ignored
// meanwhile). Firebird's embedded engine writes through the same process: keep the database idle
// while a limit is on.
class DiscoCheio {
public:
    explicit DiscoCheio(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &antes_);
        rlimit limite = antes_;
        limite.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limite);
        sinalAntes_ = std::signal(SIGXFSZ, SIG_IGN);
    }
    ~DiscoCheio()
    {
        setrlimit(RLIMIT_FSIZE, &antes_);
        std::signal(SIGXFSZ, sinalAntes_);
    }
    DiscoCheio(const DiscoCheio&) = delete;
    DiscoCheio& operator=(const DiscoCheio&) = delete;

private:
    rlimit antes_{};
    void (*sinalAntes_)(int) = SIG_DFL;
};

}  // namespace audesp::teste
