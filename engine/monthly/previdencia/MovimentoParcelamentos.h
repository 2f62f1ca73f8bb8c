#pragma once

#include "run/Gerador.h"

namespace audesp {

class TdmMensais;

namespace previdencia {

// The movement of the instalment agreements in the four-month period (ParcelamentoscomRPPS): one
// element per row of ADP_MOVDPARC of the run's period (MESREF) whose agreement belongs to the run's
// entity, with its nine amounts and the numbers of the instalments it paid, ascending, or the
// declaration that none was paid. A period without movements writes the negative declaration after
// an information box, with no memo line; a blank amount is a memo line and is written with "0.00".
class GeradorMovimentoParcelamentos : public Gerador {
public:
    explicit GeradorMovimentoParcelamentos(TdmMensais& dm) : dm_(dm) {}
    void gera(const ContextoExecucao& contexto, PonteTela& ponte) override;

private:
    TdmMensais& dm_;
};

}  // namespace previdencia
}  // namespace audesp
