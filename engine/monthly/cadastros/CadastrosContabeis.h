#pragma once

#include <string>

#include "monthly/EtapasMensais.h"

namespace audesp {

class TdmMensais;

// The registrations document of the monthly run (CADASTROS-CONTABEIS) for the run context's entity
// and month, from the monthly module's data: a Descritor without month, then the nine kinds of registration in their
// fixed order (application codes, bank domiciles, creditors and generic registrations, commitment histories, initial
// agreements, initial contracts, agreement amendments, contract amendments).
//
// In the normal document a registration enters in the month of its first use (the month's date for
// commitments and amendments); in the resend document (`reenvio`) when the resend window marked it
// for the month. In the consolidated package the registrations loaded from the other entities for
// the month follow the entity's own, kind by kind.
//
// Everything is reported through the run's bridge: one file-list row per kind with its record count
// and status, memo lines for the inconsistencies. A refusal at a "Cancelar?" between kinds ends the
// document without saving it. The document is built on the run's document frame (DocumentoExecucao):
// a failure once its label is shown (a database or conversion error, a file that cannot be written)
// gives the current row status 0, the memo line "ERRO: " + the message and a warning box, leaves no
// file, and returns normally. The file replaces one of the same name; older name forms of the same
// month and mode are deleted first.
class CadastrosContabeis final {
public:
    void cadastros(TdmMensais& dm, const ContextoExecucao& contexto, bool reenvio);
};

// The file name of the document: <package>_<layout year>_<MM>_<month caption>_Cadastros-Contabeis_A.XML,
// with "_Reenvio_" after the package for the resend document.
std::string NomeArquivoCadastros(const std::string& pacote, const std::string& anoLayout, int mes,
                                 const std::string& mesTexto, bool reenvio);

}  // namespace audesp
