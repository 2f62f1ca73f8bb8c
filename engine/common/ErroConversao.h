#pragma once

#include <stdexcept>
#include <string>

namespace audesp {

// A text that does not convert to the number or date it should hold. The message is the one the
// callers show: "'<text>' is not a valid integer value" and the like.
class ErroConversao : public std::invalid_argument {
public:
    explicit ErroConversao(const std::string& mensagem) : std::invalid_argument(mensagem) {}
};

} // namespace audesp
