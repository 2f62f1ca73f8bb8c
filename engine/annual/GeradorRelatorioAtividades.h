#pragma once

#include <string>

#include "run/Gerador.h"

namespace audesp {

class ExecucaoAnual;

// The generator of the activity report (RelatorioAtividades): for the entities of the run, every
// program of the expense budget lines of the exercise with the value realized of each goal of the
// plan in force on 31 December, then every action of those lines with its realized quantity, each
// with its justification, from the execution tables of the planning module (PPA_METAS_EXEC,
// PPA_ACOES_EXEC). A goal or action without a realized value is written with empty elements, its
// error-log lines and the error state of its step lines; the file is still written.
//
// Without a planning action of an LDO program of the chosen entity (always so in a package without
// an entity) the report is refused: an information box, its text in the error log (so the run ends
// with its error message), no step line, and the earlier file and the print log stay.
class GeradorRelatorioAtividades : public Gerador {
public:
    explicit GeradorRelatorioAtividades(ExecucaoAnual& execucao) : execucao_(execucao) {}
    void gera(const ContextoExecucao& contexto, PonteTela& ponte) override;

    // "AUDESP_RELATORIOATIVIDADES_" + package + "_" + year + ".XML".
    static std::string NomeDoArquivo(const std::string& pacote, const std::string& ano);

private:
    ExecucaoAnual& execucao_;
};

}  // namespace audesp
