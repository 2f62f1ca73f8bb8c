#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace audesp {

// A text that does not convert to the number or date it should hold: the one error type of the
// program's value conversions. The message is the one the callers show, built here once:
// "'<text>' is not a valid integer value", "'<text>' is not a valid floating point value".
class ErroConversao : public std::invalid_argument {
public:
    explicit ErroConversao(const std::string& mensagem) : std::invalid_argument(mensagem) {}

    static std::string MensagemInteiro(std::string_view texto)
    {
        return citado(texto) + " is not a valid integer value";
    }
    static std::string MensagemFlutuante(std::string_view texto)
    {
        return citado(texto) + " is not a valid floating point value";
    }
    static ErroConversao Inteiro(std::string_view texto) { return ErroConversao(MensagemInteiro(texto)); }
    static ErroConversao Flutuante(std::string_view texto) { return ErroConversao(MensagemFlutuante(texto)); }

private:
    static std::string citado(std::string_view texto)
    {
        std::string s;
        s.reserve(texto.size() + 2);
        s += '\'';
        s += texto;
        s += '\'';
        return s;
    }
};

}  // namespace audesp
