#pragma once

#include <string>

#include "run/Gerador.h"

namespace audesp {

class ExecucaoAnual;

// The generator of the balance-sheet document (Balancos): refuses before the year's diary is closed
// (an entry of kind above 32 dated 31 December: the message, a line of the error log, no file
// touched), then, for each accounting entity of the package, the four budget values, the financial
// balance (with the annex 13A), the patrimonial balance and the patrimonial variations, each a step
// line that the print log keeps. A missing budget value writes "0.00", its error-log line and the
// error state of the block, for that entity and every later one. The old file is deleted when the
// document starts; a cancel seen after any value ends the run without the file.
class GeradorBalancos : public Gerador {
public:
    explicit GeradorBalancos(ExecucaoAnual& execucao) : execucao_(execucao) {}
    void gera(const ContextoExecucao& contexto, PonteTela& ponte) override;

    // "AUDESP_BALANCO_" + package + "_" + year + ".XML".
    static std::string NomeDoArquivo(const std::string& pacote, const std::string& ano);

private:
    ExecucaoAnual& execucao_;
};

}  // namespace audesp
