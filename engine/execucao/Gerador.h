#pragma once

#include <memory>
#include <string>

#include "common/DataHora.h"
#include "xml/XmlTipo.h"

namespace audesp {

class PonteTela;
class TdmBase;

// What every generator of a run knows of it, worked out once by the run after its checks: the
// exercise, the entity and its court codes, the month or period and the package, the output folder,
// "today" and the base of the court's namespaces. Generators read it instead of the session, so a
// test sets the date and the folder.
struct ContextoExecucao {
    std::string exercicio;       // CADCLI.MEXER
    std::string entidade;        // TABEMPRESA.EMPRESA of the run; empty when the package has none
    std::string entidadeAudesp;  // the entity's court code
    std::string municipio;       // the municipality code of the court (four digits)
    int mes = 0;                 // the month 1..14, or the number of the period; 0 when none
    std::string periodo;         // the month's or the period's text as the window shows it
    int indicePacote = -1;       // the package index of the window (-1 none)
    std::string pacote;          // the package text of the window (also the file names' prefix)
    std::string pastaSaida;      // the output folder, with its trailing separator
    Date hoje;                   // the date of the documents (DataCriacaoXML)
    std::string baseNamespace{NamespaceBaseAudesp};
    // The family's data module (its datasets, lookups and run state); the family's generators cast
    // it to their own module.
    TdmBase* modulo = nullptr;
};

// One generator interface for every document family: a generator builds its document for the run
// context and reports only through the bridge (rows, progress, memo lines, questions, cancel points,
// and `arquivoGravado` once its file is on disk). Inconsistencies of the data are memo lines, never
// exceptions; an exception it does not handle ends the run (the controls are restored, nothing is
// booked) and passes on.
class Gerador {
public:
    virtual ~Gerador() = default;
    virtual void gera(const ContextoExecucao& contexto, PonteTela& ponte) = 0;
};

// Whether a family's document deletes the old file of its name when it starts (so that a cancelled
// or failed document leaves no file of that name), or keeps it until the new one replaces it.
enum class ArquivoAnterior { Mantido, ApagadoAoIniciar };

// A row of a family's table of document kinds: the kind as the window's check list shows it, the
// caption of its messages, the schema unit of its document, the pattern of its file name, the key
// under which the family books it (empty: the family books nothing for it) and its generator (none:
// the kind is not built yet, the window does not offer it), and what its document does with the old
// file of its name.
struct TipoDocumento {
    std::string tipo;
    std::string titulo;
    std::string unidadeSchema;
    std::string padraoArquivo;
    std::string chaveRegistro;
    std::shared_ptr<Gerador> gerador;
    ArquivoAnterior anterior = ArquivoAnterior::Mantido;
};

}  // namespace audesp
