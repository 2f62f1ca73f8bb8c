#pragma once

#include "MensalTeste.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "monthly/EtapasMensais.h"

namespace audesp::teste {

// The monthly test town filled with the demo town's exercise 2022 (previous year considered), today
// fixed at 09/05/2022 10:00, run with the program's own steps and registration checks.
class DemoMensalTeste : public MensalTeste {
protected:
    void SetUp() override;

    // One run of `documento` for the month `numeroDoMes` with all seven parts, on its own so that the
    // findings of one (the demo carries some on purpose) do not stop the next one. `reenvio` answers
    // the offer of the registrations' resend document (the demo marks some for April); a question
    // without an answer fails the test.
    void gera(DocumentoMensal documento, int numeroDoMes, std::optional<ResultadoModal> reenvio = std::nullopt);
    // The files in the output folder by their path relative to it.
    std::map<std::string, std::string> documentosGerados() const;
};

}  // namespace audesp::teste
