#pragma once

#include <concepts>
#include <exception>
#include <string>
#include <utility>

namespace audesp {
struct ErroDescrito;
enum class TipoDialogo;
}  // namespace audesp

// A described error (DescreveErro) through the session's dialogs: its text, with its detail under
// "Mostrar detalhes" when it has one. Never throws: without dialogs the text goes to stderr.
void MostraErroDescrito(const audesp::ErroDescrito& erro, audesp::TipoDialogo tipo);

// Shows the exception through the session's dialogs, after the context line when one is given: an
// error the translator knows (database, files, the Excel library) in its Portuguese text with the
// technical text as the dialog's detail, any other error with its message; the silent abort shows
// nothing. Never throws. The windows' last resort, and that of the application object.
void AppException(std::exception_ptr erro, const std::string& contexto = {});

// The slot `f` with its exceptions caught at its own boundary and shown from there (AppException),
// so that none unwinds through Qt's signal and event dispatch. It takes the arguments of the signal
// that `f` takes, so it connects like `f` itself.
template <class F>
auto guardSlot(F f)
{
    return [f = std::move(f)]<class... A>(A && ... argumentos) mutable requires std::invocable<F&, A...>
    {
        try {
            f(std::forward<A>(argumentos)...);
        } catch (...) {
            AppException(std::current_exception());
        }
    };
}
