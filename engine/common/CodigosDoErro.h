#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace audesp {

// The codes that name a failure whatever language the system speaks: the GDS codes of a Firebird
// status and the operating system's error numbers (errno) of a failed file call.
struct CodigosDoErro {
    std::vector<std::int64_t> firebird;
    std::vector<int> sistema;
};

// An exception that carries such codes besides its text (the database layer's errors), so that the
// error translator recognises it without knowing the layer.
class ErroComCodigos {
public:
    virtual ~ErroComCodigos() = default;
    virtual CodigosDoErro codigosDoErro() const = 0;
    // The text the codes came with (a server's own text, without what the program added to it).
    virtual const std::string& textoDoErro() const = 0;

protected:
    ErroComCodigos() = default;
    ErroComCodigos(const ErroComCodigos&) = default;
    ErroComCodigos& operator=(const ErroComCodigos&) = default;
};

}  // namespace audesp
