#pragma once

#include <optional>
#include <string>
#include <utility>

#include "common/DataHora.h"
#include "planning/TdmInicial.h"
#include "run/Gerador.h"

namespace audesp {

// The period of the amending laws whose programs the ODS registry lists, by the window's package
// (-1 none, 0 "INICIAL", 1 "ATUALIZADO") and period index (0 to 2, -1 none), both limits inclusive:
// "INICIAL" 01.01 to 02.01; otherwise 02.01 to 30.04, 01.04 to 31.08 and 01.05 to 31.12 of `ano`;
// none (every amending law) without a period. The periods overlap and differ from the
// four-month periods; the table stays as it is until a window offers this document.
std::optional<std::pair<Date, Date>> PeriodoDoCadastroOds(int indicePacote, int quadrimestre, int ano);

// The ODS registry (CADASTRO_PLANEJAMENTO_ODS): the CadastroPlanejamento document of the ODS schema
// with one Programa per program included by an amending law of the period, with its goals and their
// targets, or the empty NaoAtreladoODS. Without any ODS at all it asks whether to go on: No writes no
// file and leaves "Arquivo não Gerado" in the memo. First gives the goals without a court code their
// own code. A cancel at its checks ends it without a file; any other exception passes on, without a
// file. No window offers it yet.
class GeradorCadastroOds : public Gerador {
public:
    explicit GeradorCadastroOds(TdmInicial& dm) : dm_(dm) {}
    void gera(const ContextoExecucao& contexto, PonteTela& ponte) override;

    // "AUDESP_CADASTRO_PLANEJAMENTO_ODS_<ano>.XML".
    static std::string NomeDoArquivo(const std::string& ano);

private:
    TdmInicial& dm_;
};

}  // namespace audesp
