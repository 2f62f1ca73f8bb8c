#pragma once

#include <clocale>
#include <string>

namespace audesp::teste {

// The locale of a Brazilian desktop, built with `localedef -i pt_BR -f UTF-8 pt_BR.UTF-8`.
inline constexpr const char* LocaleBrasileiro = "pt_BR.UTF-8";

// Sets the C library's locale of the whole process (what Qt does from the environment at start-up)
// while the object lives; the one in force before comes back on destruction. `ativo` is false when
// the system does not have the locale (nothing changed then).
class LocaleDoProcesso {
public:
    explicit LocaleDoProcesso(const char* nome) : anterior_(std::setlocale(LC_ALL, nullptr))
    {
        ativo_ = std::setlocale(LC_ALL, nome) != nullptr;
    }
    ~LocaleDoProcesso() { std::setlocale(LC_ALL, anterior_.c_str()); }
    LocaleDoProcesso(const LocaleDoProcesso&) = delete;
    LocaleDoProcesso& operator=(const LocaleDoProcesso&) = delete;

    bool ativo() const { return ativo_; }

private:
    std::string anterior_;
    bool ativo_ = false;
};

}  // namespace audesp::teste
