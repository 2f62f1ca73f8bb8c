#pragma once

#include <libxml/xmlerror.h>

#include <cstdarg>
#include <cstdio>

namespace audesp {

// The text a generic error handler of libxml2 is given (a printf format and its arguments), at most
// 511 bytes of it, for the caller to take before its va_end.
struct TextoDoErroGenerico {
    TextoDoErroGenerico(const char* formato, va_list argumentos) noexcept
    {
        std::vsnprintf(texto, sizeof texto, formato, argumentos);
    }
    char texto[512];
};

// What libxml2 reports on this thread without a handler of its own goes to the given ones while the
// guard lives, never to stderr: its errors to `erro` (the parser of a file a schema names has none;
// nor has the reader's: once a schema is plugged into the reader, libxml2 2.9 hands the parser's
// errors to the reader's handler with the wrong context and they are lost; an encoding conversion
// raises its error without a parser) and, when `texto` is given, what it writes as text. The
// handlers before it come back at its end.
class ErrosDaThread {
public:
    ErrosDaThread(void* dados, xmlStructuredErrorFunc erro, xmlGenericErrorFunc texto = nullptr)
        : anterior_(xmlStructuredError), contextoAnterior_(xmlStructuredErrorContext), textoAnterior_(xmlGenericError),
          contextoDoTextoAnterior_(xmlGenericErrorContext), comTexto_(texto != nullptr)
    {
        xmlSetStructuredErrorFunc(dados, erro);
        if (comTexto_) xmlSetGenericErrorFunc(dados, texto);
    }
    ~ErrosDaThread()
    {
        xmlSetStructuredErrorFunc(contextoAnterior_, anterior_);
        if (comTexto_) xmlSetGenericErrorFunc(contextoDoTextoAnterior_, textoAnterior_);
    }
    ErrosDaThread(const ErrosDaThread&) = delete;
    ErrosDaThread& operator=(const ErrosDaThread&) = delete;

private:
    xmlStructuredErrorFunc anterior_;
    void* contextoAnterior_;
    xmlGenericErrorFunc textoAnterior_;
    void* contextoDoTextoAnterior_;
    bool comTexto_;
};

}  // namespace audesp
