#pragma once

#include <QApplication>
#include <exception>

// The program's application object: an exception that no window handles ends in a Portuguese
// dialog and the program goes on (known database messages translated).
class AplicacaoAudesp : public QApplication
{
    Q_OBJECT
public:
    AplicacaoAudesp(int& argc, char** argv);

    bool notify(QObject* receptor, QEvent* evento) override;

    // Shows the exception through the session's dialogs: a database error the translator knows in
    // its Portuguese text, any other error with its message; the silent abort shows nothing.
    // Never throws.
    static void AppException(std::exception_ptr erro);

    // Loads Qt's own Portuguese texts of the standard dialogs and ours where they differ.
    void instalaTraducoes();
};
