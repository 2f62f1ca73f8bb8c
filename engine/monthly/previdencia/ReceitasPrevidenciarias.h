#pragma once

#include "run/Gerador.h"

namespace audesp {

class TdmMensais;

namespace previdencia {

// The pension revenue statement of the month (DRPR, written "fi:DRPR"): the expected and the
// collected total of the six revenue kinds of the entity's ADP_DRPA row of the month, each with two
// rows of the file list, and its remark. A month without a row writes no file (an earlier one stays)
// and asks for the statement in the memo. From the exercise 2021 on the employer's expected
// contribution must be above zero: a memo line, and every value row shows the fault; the file is
// written all the same.
class GeradorReceitasPrevidenciarias : public Gerador {
public:
    explicit GeradorReceitasPrevidenciarias(TdmMensais& dm) : dm_(dm) {}
    void gera(const ContextoExecucao& contexto, PonteTela& ponte) override;

private:
    TdmMensais& dm_;
};

}  // namespace previdencia
}  // namespace audesp
