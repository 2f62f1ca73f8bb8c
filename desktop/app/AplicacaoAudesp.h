#pragma once

#include <QApplication>
#include <concepts>
#include <exception>
#include <utility>

// The program's application object. The windows catch their exceptions where Qt calls them (see
// guardSlot); one that escapes an event handler all the same ends here, in a Portuguese dialog,
// and the program goes on (known database messages translated).
class AplicacaoAudesp : public QApplication
{
    Q_OBJECT
public:
    AplicacaoAudesp(int& argc, char** argv);

    bool notify(QObject* receptor, QEvent* evento) override;
    // How many exceptions reached notify, unwinding through Qt's event dispatch (none should).
    int excecoesNoDespacho() const { return excecoesNoDespacho_; }

    // Shows the exception through the session's dialogs, after the context line when one is given:
    // an error the translator knows (database, files, the Excel library) in its Portuguese text
    // with the technical text as the dialog's detail, any other error with its message; the silent
    // abort shows nothing. Never throws.
    static void AppException(std::exception_ptr erro, const std::string& contexto = {});

    // Loads Qt's own Portuguese texts of the standard dialogs and ours where they differ.
    void instalaTraducoes();

private:
    int excecoesNoDespacho_ = 0;
};

// The slot `f` with its exceptions caught at its own boundary and shown from there
// (AplicacaoAudesp::AppException), so that none unwinds through Qt's signal and event dispatch.
// It takes the arguments of the signal that `f` takes, so it connects like `f` itself.
template <class F>
auto guardSlot(F f)
{
    return [f = std::move(f)]<class... A>(A&&... argumentos) mutable requires std::invocable<F&, A...> {
        try {
            f(std::forward<A>(argumentos)...);
        } catch (...) {
            AplicacaoAudesp::AppException(std::current_exception());
        }
    };
}
