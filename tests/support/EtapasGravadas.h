#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "monthly/EtapasMensais.h"

namespace audesp::teste {

// Test-double generators of the monthly run: every generator records its call in `chamadas`
// ("cadastros N", "cadastros S", "ContasContabeis", "contasCorrentes", "Conciliacao 31.05.2022",
// "FundoInvestCad 05 2022", ..., "CargaAnoAnterior"), runs the action a test set for that step's
// name (the name without its arguments), so a step can write memo lines, run queries, press
// "Cancelar" or throw, and then reports its file written, unless the test said it writes none.
class EtapasGravadas {
public:
    EtapasGravadas();

    // Every step of the run, or only those named (by step name).
    EtapasMensais etapas() const;
    EtapasMensais somente(const std::vector<std::string>& nomes) const;

    void aoChamar(const std::string& nome, std::function<void(TdmMensais&)> acao);
    // The same with the run context the step receives.
    void aoChamar(const std::string& nome, std::function<void(TdmMensais&, const ContextoExecucao&)> acao);
    // The step of that name stops without writing its file.
    void naoGrava(const std::string& nome) { registro_->semArquivo.insert(nome); }
    const std::vector<std::string>& chamadas() const { return registro_->chamadas; }

    struct Registro {
        std::vector<std::string> chamadas;
        std::map<std::string, std::function<void(TdmMensais&, const ContextoExecucao&)>> acoes;
        std::set<std::string> semArquivo;
        void chama(const std::string& nome, const std::string& argumentos, TdmMensais& dm,
                   const ContextoExecucao& contexto);
    };

private:
    std::shared_ptr<Registro> registro_;
};

// The names of the six pension steps, in the order of DocumentoPrevidencia.
const std::vector<std::string>& NomesPrevidencia();

}  // namespace audesp::teste
