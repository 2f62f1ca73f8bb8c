#pragma once

#include <filesystem>
#include <stdexcept>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace audesp::teste {

// A folder into which nothing can be written, nor anything deleted from, while the object lives, as a
// town's read-only output folder: its permission bits lose every write bit and, for a test run as
// root (whom the bits do not stop), the calling thread sets aside its right to pass over them
// (CAP_DAC_OVERRIDE; the other threads, the database engine's, keep theirs). The bits and the right
// come back when it goes. Throws std::runtime_error when the thread's rights cannot be changed.
class PastaSomenteLeitura {
public:
    explicit PastaSomenteLeitura(std::filesystem::path pasta) : pasta_(std::move(pasta))
    {
        bits_ = std::filesystem::status(pasta_).permissions();
        if (syscall(SYS_capget, &cabecalho_, antes_) != 0) throw std::runtime_error("capget falhou");
        __user_cap_data_struct sem[2] = {antes_[0], antes_[1]};
        sem[0].effective &= ~(1u << CAP_DAC_OVERRIDE);
        if (syscall(SYS_capset, &cabecalho_, sem) != 0) throw std::runtime_error("capset falhou");
        std::filesystem::permissions(pasta_,
                                     std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                                         std::filesystem::perms::others_write,
                                     std::filesystem::perm_options::remove);
    }
    ~PastaSomenteLeitura()
    {
        std::error_code erro;
        std::filesystem::permissions(pasta_, bits_, erro);
        syscall(SYS_capset, &cabecalho_, antes_);
    }
    PastaSomenteLeitura(const PastaSomenteLeitura&) = delete;
    PastaSomenteLeitura& operator=(const PastaSomenteLeitura&) = delete;

private:
    std::filesystem::path pasta_;
    std::filesystem::perms bits_{};
    __user_cap_header_struct cabecalho_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct antes_[2]{};
};

}  // namespace audesp::teste
