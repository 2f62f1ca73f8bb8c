#pragma once

#include <string>

#include "planning/ItensPlanejamento.h"
#include "planning/TdmInicial.h"
#include "run/Gerador.h"

namespace audesp {

// The planning registry (CADASTRO_PLANEJAMENTO): the CadastroPlanejamento document of the court in
// one of three modes. I, the initial registry: the laws of the budget, the LDO and the PPA, the
// programs and the actions. A, the update of the run's four-month period: its laws and decrees, the
// indicators the amending laws included (the programs and actions too in exercise 2022). R, the
// resend of the records marked in the resend selection: the marked legislation and indicators (the
// programs and actions too in exercise 2022).
//
// First gives the goals without a court code their own code (a short transaction). Gaps of the data
// are memo lines and never stop it; the file is written whatever was logged. The cancel request is
// looked at between its sections: a cancel ends it without a file (the run then stops). Any other
// exception leaves it at once, without a file, and ends the run.
class GeradorCadastroPlanejamento : public Gerador {
public:
    GeradorCadastroPlanejamento(TdmInicial& dm, ModoPlanejamento modo, PacotePlanejamento pacote)
        : dm_(dm), modo_(modo), pacote_(pacote)
    {
    }
    void gera(const ContextoExecucao& contexto, PonteTela& ponte) override;

    // "AUDESP_CADASTRO_PLANEJAMENTO_INICIAL_<ano>.XML", "AUDESP_CADASTRO_PLANEJAMENTO_<nn>QUAD.XML" for
    // the period number 1 to 3, or "AUDESP_CADASTRO_PLANEJAMENTO_REENVIO.XML".
    static std::string NomeDoArquivo(ModoPlanejamento modo, const std::string& ano, int quadrimestre);
    // The budget cycle of a plan that starts in `anoInicio`: "1" for 2006-2009 up to "5" for
    // 2022-2025; empty for another year.
    static std::string CicloOrcamento(int anoInicio);

private:
    TdmInicial& dm_;
    ModoPlanejamento modo_;
    PacotePlanejamento pacote_;
};

}  // namespace audesp
