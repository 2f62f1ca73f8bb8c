#pragma once

#include <string>

#include "run/Gerador.h"

namespace audesp {

class ExecucaoAnual;

// The generator of the annual map of court-ordered debts (MapaPrecatorios): one "prec:Precatorio"
// per debt of ORIGEM '3' of the package's entity (in group mode of every entity of its court code),
// with its lawsuit, type, beneficiary and the seven amounts of the exercise computed from the
// instalments' movements. The lawsuit number, the filing date, the court's number, the type, the
// beneficiary and the presentation date are checked: a missing one is written as found (an empty
// text, the zero date 1899-12-30, type 0), its line gets the error state and its message goes to the
// error log. Without any debt the document carries the negative declaration and the error log its
// informative line. The old file is deleted when the document starts.
class GeradorPrecatorios : public Gerador {
public:
    explicit GeradorPrecatorios(ExecucaoAnual& execucao) : execucao_(execucao) {}
    void gera(const ContextoExecucao& contexto, PonteTela& ponte) override;

    // "AUDESP_PRECATORIOS_" + package + "_" + year + ".XML".
    static std::string NomeDoArquivo(const std::string& pacote, const std::string& ano);
    // The step-list description of a TipoPrecatorio code.
    static std::string DescricaoDoTipo(int codigo);

private:
    ExecucaoAnual& execucao_;
};

}  // namespace audesp
