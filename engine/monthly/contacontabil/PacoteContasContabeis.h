#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "run/Gerador.h"
#include "trialbalance/EscopoBalancete.h"

namespace audesp {

// Which entities' rows a trial-balance document reads, from the run context's choices: the isolated package
// (index 0) reads the run's entity, or in the by-code mode every entity of its AUDESP code; the
// consolidated package (index 1, and the index 2 that no window sets) reads every entity.
struct PacoteContasContabeis {
    int indice = 0;
    int exercicio = 0;              // the run's exercise (CADCLI.MEXER, read by the run's checks)
    bool geraCodigoAudesp = false;  // CADCLI.ADP_TIPOBALANC "G"
    std::int64_t entidade = 0;
    std::optional<std::int64_t> codigoAudesp;  // TABEMPRESA.CODAUDESP of the entity in the by-code mode

    // Throws std::invalid_argument, in Portuguese, when the run names no entity, or when the
    // isolated package in the by-code mode has no AUDESP code of the entity.
    static PacoteContasContabeis DaExecucao(const ContextoExecucao& contexto);

    bool todasAsEntidades() const { return indice != 0; }
    bool porCodigoAudesp() const { return geraCodigoAudesp && indice == 0; }
    // The AUDESP code of the by-code mode; throws std::invalid_argument, in Portuguese, without one.
    std::int64_t codigo() const;
    // The rows the document reads: UG = entity, the entities of the AUDESP code, or every UG but 0.
    EscopoBalancete escopo() const;
    // The same choice on a table whose entity column is `coluna` (ENTIDADE_KOVA of the
    // current-account tables, UG of the trial balance): " AND ..." with bound parameters; empty for
    // every entity.
    CondicaoSql nasEntidades(std::string_view coluna) const;
};

}  // namespace audesp
