#pragma once

#include "run/Gerador.h"

namespace audesp {

class TdmMensais;

namespace previdencia {

// The registry of the instalment agreements of the four-month period (CadastrodeParcelamentoscomRPPS):
// every agreement of ADP_CADDPARC of the run's entity whose sending period MESENVIO is the run's
// month and exercise, with its number, value, dates, count of instalments and remark; its Descritor
// has no month. A period without agreements writes no file (an older one stays) and leaves two memo
// lines; an agreement without value is a memo line and is written with "0.00".
class GeradorCadastroParcelamentos : public Gerador {
public:
    explicit GeradorCadastroParcelamentos(TdmMensais& dm) : dm_(dm) {}
    void gera(const ContextoExecucao& contexto, PonteTela& ponte) override;

private:
    TdmMensais& dm_;
};

}  // namespace previdencia
}  // namespace audesp
