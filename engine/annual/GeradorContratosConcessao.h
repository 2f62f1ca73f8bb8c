#pragma once

#include <string>

#include "run/Gerador.h"

namespace audesp {

class ExecucaoAnual;

// The generator of the annual concession and permission contracts (ContratosConcessao): the
// contracts of kind 11 (concession) and 12 (permission) of the package's entity (in group mode of
// every entity of its court code), first those signed in the exercise (ContratoInicial), then the
// earlier ones annulled, amended or apostilled in it (AlteracaoContrato). A contract's value adds its
// amendments and apostilles launched up to the exercise; its end of validity is the new end of the
// amendment of the highest term up to the exercise, else of such an apostille, else its own. A
// missing CNPJ (also one without any digit), object or validity date is written empty, its line
// gets the error state and the error log names the contract. Without any contract the document
// carries the negative declaration. The old file is deleted when the document starts.
class GeradorContratosConcessao : public Gerador {
public:
    explicit GeradorContratosConcessao(ExecucaoAnual& execucao) : execucao_(execucao) {}
    void gera(const ContextoExecucao& contexto, PonteTela& ponte) override;

    // "AUDESP_CONTRATOCONCESSAO_" + package + "_" + year + ".XML".
    static std::string NomeDoArquivo(const std::string& pacote, const std::string& ano);

private:
    ExecucaoAnual& execucao_;
};

}  // namespace audesp
