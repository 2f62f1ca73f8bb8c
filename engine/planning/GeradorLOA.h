#pragma once

#include <cstddef>
#include <string>

#include "planning/ItensPlanejamento.h"
#include "run/DocumentoExecucao.h"
#include "run/Gerador.h"

namespace audesp {

class TdmInicial;

// The generators of the annual budget law documents: LOA_INICIAL writes the LOAInicial document (the
// budget as enacted, with the plan's indicators and goals), LOA_ATUAL the LOAAtualizada document of
// the run's four-month period (the budget up to the period's last day with annex 18 of the changes
// by decree, or the negative declaration when no decree was entered). Each reports its steps as rows,
// writes every gap of the data as a memo line with a placeholder in the document, and saves its file
// even then. An exception (a database error, an LDO exercise on no plan year) ends it without a file:
// the current row gets the error state, the memo "ERRO: " and the message, a warning box "Atenção"
// shows it, and nothing passes on. It writes nothing to the database.
class GeradorLOA : public Gerador {
public:
    // `pedaco`: about how much of the document is gathered before it goes to the file.
    GeradorLOA(TdmInicial& dm, PacotePlanejamento pacote, std::size_t pedaco = DocumentoExecucao::kPedacoDoArquivo)
        : dm_(dm), pacote_(pacote), pedaco_(pedaco)
    {
    }
    void gera(const ContextoExecucao& contexto, PonteTela& ponte) override;

    // "AUDESP_LOA_INICIAL_<ano>_A.XML", or "AUDESP_LOA_ATUALIZADO_<ano>_<nn>QUAD_A.XML" for the period
    // number 1 to 3.
    static std::string NomeDoArquivo(PacotePlanejamento pacote, const std::string& ano, int quadrimestre);

private:
    TdmInicial& dm_;
    PacotePlanejamento pacote_;
    std::size_t pedaco_;
};

}  // namespace audesp
