#pragma once

#include <QApplication>
#include <exception>
#include <string>

#include "desktop/common/AppException.h"

// The program's application object. The windows catch their exceptions where Qt calls them (see
// guardSlot); one that escapes an event handler all the same ends here, in a Portuguese dialog,
// and the program goes on (known database messages translated). Every grid's column titles fit their
// columns (TitulosDasGrades).
class AplicacaoAudesp : public QApplication {
    Q_OBJECT
public:
    AplicacaoAudesp(int& argc, char** argv);

    bool notify(QObject* receptor, QEvent* evento) override;
    // How many exceptions reached notify, unwinding through Qt's event dispatch (none should).
    int excecoesNoDespacho() const { return excecoesNoDespacho_; }

    // The windows' last resort (common/AppException.h). Never throws.
    static void AppException(std::exception_ptr erro, const std::string& contexto = {});

    // Loads Qt's own Portuguese texts of the standard dialogs and ours where they differ.
    void instalaTraducoes();

private:
    int excecoesNoDespacho_ = 0;
};
