#pragma once

#include "run/Gerador.h"

namespace audesp {

class TdmMensais;

namespace previdencia {

// The fund movements of the month (FundosInvestimento): one element per row of TABFUNDOINVESTMOV of
// the run's month (MES; the closings read "13" and "14") for the funds of the run's entity (or, in
// the group mode, of every entity of its AUDESP code), the highest CODMOV first. The risk figures
// are left out for the framings of public bonds, savings and other variable income. A month without
// movements writes the negative declaration and a memo line; every gap of the data is a memo line,
// the file is written all the same.
class GeradorMovimentoFundos : public Gerador {
public:
    explicit GeradorMovimentoFundos(TdmMensais& dm) : dm_(dm) {}
    void gera(const ContextoExecucao& contexto, PonteTela& ponte) override;

private:
    TdmMensais& dm_;
};

}  // namespace previdencia
}  // namespace audesp
