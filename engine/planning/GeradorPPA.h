#pragma once

#include <cstddef>
#include <string>

#include "planning/ItensPlanejamento.h"
#include "run/DocumentoExecucao.h"
#include "run/Gerador.h"

namespace audesp {

class TdmInicial;

// The generators of the multi-year plan documents: PPA_INICIAL writes the PPAInicial document (the
// plan as enacted), PPA_ATUAL the PPAAtualizado document of the run's period (the plan as amended up
// to the period's last day). Each reports its steps as rows (Descritor, Legislacao, Sumario,
// ProgramaPPA, EstimativaReceitaPPA), writes every gap of the data as a memo line with a placeholder
// in the document, and saves its file even then. An exception of its queries, its binding or its
// writer ends it without a file: the current row gets the error state, the memo "ERRO: " and the
// message, a warning box "Atenção" shows it, and nothing passes on (the run goes on with its next
// item). It does not look at the cancel request and writes nothing to the database.
class GeradorPPA : public Gerador {
public:
    // `pedaco`: about how much of the document is gathered before it goes to the file.
    GeradorPPA(TdmInicial& dm, PacotePlanejamento pacote, std::size_t pedaco = DocumentoExecucao::kPedacoDoArquivo)
        : dm_(dm), pacote_(pacote), pedaco_(pedaco)
    {
    }
    void gera(const ContextoExecucao& contexto, PonteTela& ponte) override;

    // "AUDESP_PPA_INICIAL_<ano>_A.XML", or "AUDESP_PPA_ATUALIZADO_<ano>_<nn>QUAD_A.XML" for the period
    // number 1 to 3.
    static std::string NomeDoArquivo(PacotePlanejamento pacote, const std::string& ano, int quadrimestre);

private:
    TdmInicial& dm_;
    PacotePlanejamento pacote_;
    std::size_t pedaco_;
};

}  // namespace audesp
