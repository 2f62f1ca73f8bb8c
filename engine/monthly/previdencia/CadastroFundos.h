#pragma once

#include "run/Gerador.h"

namespace audesp {

class TdmMensais;

namespace previdencia {

// The fund registry of the month (CadastrosFundosInvestimento): every fund of TABFUNDOINVEST whose
// MESANOENVIO is the run's month and exercise, of the run's entity (or, in the group mode, of every
// entity of its AUDESP code), as an inclusion (TIPOENVIO "I") or an alteration ("A"), with the first
// row of each of its six party tables. A gap of the data is a memo line and the element is written
// all the same, or left out where no value can stand (a SELIC code that is no number, a missing
// date); no file when no fund is due.
//
// Before anything, a fund without framing anywhere in the registry refuses the document with a
// warning box and the same text in the memo, so the month is not booked without its registry.
class GeradorCadastroFundos : public Gerador {
public:
    explicit GeradorCadastroFundos(TdmMensais& dm) : dm_(dm) {}
    void gera(const ContextoExecucao& contexto, PonteTela& ponte) override;

private:
    TdmMensais& dm_;
};

}  // namespace previdencia
}  // namespace audesp
