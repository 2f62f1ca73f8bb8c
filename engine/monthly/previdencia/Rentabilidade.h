#pragma once

#include "run/Gerador.h"

namespace audesp {

class TdmMensais;

namespace previdencia {

// The investment return statement of the quarter (DREI), in the package of the quarter's last month:
// the portfolio's accumulated return, the focal date and the return target of the last actuarial
// valuation and the accumulated inflation of the entity's ADP_DREI row of that month, one row of the
// file list each, and its remark. A month without a row writes no file (an earlier one stays) and
// asks for the quarter's statement in the memo.
class GeradorRentabilidade : public Gerador {
public:
    explicit GeradorRentabilidade(TdmMensais& dm) : dm_(dm) {}
    void gera(const ContextoExecucao& contexto, PonteTela& ponte) override;

private:
    TdmMensais& dm_;
};

}  // namespace previdencia
}  // namespace audesp
