#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "common/DataHora.h"
#include "settings/NomeSchema.h"
#include "xml/DocumentosTribunal.h"
#include "xml/XmlTipo.h"

namespace audesp {

class PonteTela;

// What the monthly run adds to its context: from its request the package's modes, the ticked parts
// of the current accounts and the schema names of its documents; from its checks the entity's AUDESP
// code (TABEMPRESA.CODAUDESP) of the by-code mode, the closings' detail check, the client's switches
// (CADCLI.CARREGA_XML, CADCLI.ANULAREPNUM) and the diary's column that names the entity in the
// current accounts' queries.
struct ContextoMensal {
    std::optional<std::int64_t> codigoAudesp;  // none when the checks read none
    bool isolado = false;                      // an isolated or consolidated package was chosen
    bool somenteLeitura = false;               // the read-back-only mode (the loaded rows alone)
    bool gravaTabelas = false;                 // the steps store their grouped rows
    bool verificaDetalhamento = false;         // the closings (months 13 and 14) check their details
    bool carregaXml = false;                   // the client loads the other entities' files
    bool anulacaoRepeteNumero = false;         // an annulment repeats its commitment's number
    std::string campoEntidadeAudesp = " CONDIA_TCE.UG ";
    std::array<bool, 7> partes{true, true, true, true, true, true, true};  // "Parte 1".."Parte 7"
    NomeSchemaAudesp esquemas;                                             // the session's names for the layout year
};

// What the annual run adds to its context, worked out by its checks: in group mode the chosen
// entity's TABEMPRESA.CODAUDESP, the court code the balance sheets' Descritor names, and the
// planning module's switch of the activity report (CADCLI.ADP_SOMAMETA).
struct ContextoAnual {
    std::optional<int> codigoAudesp;  // none when not read or empty
    int entidadeDoBalanco = 0;        // the chosen entity's court code, else the package's (entidadeAudesp)
    bool somaMetas = false;           // ADP_SOMAMETA 'S': the execution rows of an action are summed
};

// What the planning run adds to its context, worked out by its checks: the goal rule of the client
// record (CADCLI.ADP_SOMAMETA), which the queries of the plan's action data and of the budget law read.
struct ContextoPlanejamento {
    // True: the goal quantities of all actions of one key are summed; false ('P'): the goals of one
    // representative action are taken.
    bool somaMeta = true;
};

// What every generator of a run knows of it, worked out once by the run after its checks: the
// exercise, the entity and its court code, the month or period and the package with its flags, the
// output folder, "today" and the base of the court's namespaces. Generators read it instead of the
// session or their family's module, so a test sets the date and the folder.
struct ContextoExecucao {
    int exercicio = 0;             // CADCLI.MEXER
    int entidade = 0;              // TABEMPRESA.EMPRESA of the run; 0 when the package has none
    int entidadeAudesp = 0;        // the entity's court code
    std::string municipio;         // the municipality code of the court (four digits)
    int mes = 0;                   // the month 1..14, or the number of the period; 0 when none
    std::string periodo;           // the month's or the period's text as the window shows it
    int indicePacote = -1;         // the package index of the window (-1 none)
    std::string pacote;            // the package text of the window (also the file names' prefix)
    std::string anoLayout;         // the layout year of the file and schema names
    bool porCodigoAudesp = false;  // the run takes every entity of the entity's court code
    bool conjunto = false;         // the consolidated package (BALANCETE-CONJUNTO)
    std::string pastaSaida;        // the output folder, with its trailing separator
    Date hoje;                     // the date of the documents (DataCriacaoXML)
    std::string baseNamespace{NamespaceBaseAudesp};
    ContextoMensal mensal;              // the monthly run's own; left empty by the other families
    ContextoAnual anual;                // the annual run's own; left empty by the other families
    ContextoPlanejamento planejamento;  // the planning run's own; left as it is by the other families

    // The exercise as the file names and the documents' texts write it.
    std::string ano() const { return std::to_string(exercicio); }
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
// caption of its messages, its document in the list of the court's documents (none: a row that
// stands for several, the pension documents), the pattern of its file name, the key under which the
// family books it (empty: the family books nothing for it) and its generator (none: the kind is not
// built yet, the window does not offer it), and what its document does with the old file of its name.
struct TipoDocumento {
    std::string tipo;
    std::string titulo;
    const DocumentoTribunal* documento = nullptr;
    std::string padraoArquivo;
    std::string chaveRegistro;
    std::shared_ptr<Gerador> gerador;
    ArquivoAnterior anterior = ArquivoAnterior::Mantido;
};

}  // namespace audesp
