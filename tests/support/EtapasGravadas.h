#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "monthly/EtapasMensais.h"

namespace audesp::teste {

// Test-double document steps of the monthly run: every step records its call in `chamadas`
// ("cadastros N", "cadastros S", "ContasContabeis", "contasCorrentes", "Conciliacao 31.05.2022",
// "FundoInvestCad 05 2022", ..., "CargaAnoAnterior") and then runs the action a test set for that
// step's name (the name without its arguments), so a step can write memo lines, run queries, press
// "Cancelar" or throw.
class EtapasGravadas {
public:
    EtapasGravadas();

    // Every step of the run, or only those named (by step name).
    EtapasMensais etapas() const;
    EtapasMensais somente(const std::vector<std::string>& nomes) const;

    void aoChamar(const std::string& nome, std::function<void(TdmMensais&)> acao);
    const std::vector<std::string>& chamadas() const { return registro_->chamadas; }

    struct Registro {
        std::vector<std::string> chamadas;
        std::map<std::string, std::function<void(TdmMensais&)>> acoes;
        void chama(const std::string& nome, const std::string& argumentos, TdmMensais& dm);
    };

private:
    std::shared_ptr<Registro> registro_;
};

// The names of the six pension steps, in the order of DocumentoPrevidencia.
const std::vector<std::string>& NomesPrevidencia();

} // namespace audesp::teste
