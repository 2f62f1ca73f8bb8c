#pragma once

#include <string>
#include <vector>

#include "dbclient/Connection.h"

namespace audesp {

class ContextoCadastros;
namespace db {
class Dataset;
}

// One kind of registration of the registrations document. Every kind is written by the same
// pattern (CadastrosContabeis): in the consolidated package the loaded rows of its table are read
// for the month; its own query runs as a step of the file list; each record becomes an item; the
// loaded rows follow as more items; the step ends in error when the kind found one. A kind declares
// what differs: its step name, its loaded table, its query for each mode, how a record and a loaded
// row are written, and how it lets the user cancel.
class TipoCadastro {
public:
    // Between records: ask "Cancelar?" when the user pressed Cancelar; stop without asking when the
    // cancel flag is up; or never look.
    enum class Parada { Pergunta, SemPergunta, Nenhuma };

    virtual ~TipoCadastro() = default;

    // The step name of the file list (the item tag of the kind).
    virtual std::string nome() const = 0;
    // The table of the kind's registrations loaded from the other entities (ADP_CAD_*).
    virtual std::string tabelaCarregada() const = 0;
    virtual Parada parada() const { return Parada::Pergunta; }

    // Before the query (the kind may read the client record or prepare working tables).
    virtual void inicia(ContextoCadastros&) {}
    // The kind's query for the context's mode; its values go into `params`.
    virtual std::string consulta(ContextoCadastros& ctx, db::Params& params) = 0;
    // One record of the query: appends its item (or, when a blocking check fails, nothing).
    virtual void escreve(ContextoCadastros& ctx, db::Dataset& registro) = 0;
    // After the last record of the query, before the loaded rows.
    virtual void conclui(ContextoCadastros&) {}
    // One loaded row: appends its item, values copied as loaded.
    virtual void escreveCarregado(ContextoCadastros& ctx, db::Dataset& linha) = 0;
    // A kind whose loaded registrations also lie in other tables names them here; their rows follow
    // those of tabelaCarregada, table by table, each written by escreveOutroCarregado.
    virtual std::vector<std::string> outrasTabelasCarregadas() const { return {}; }
    virtual void escreveOutroCarregado(ContextoCadastros&, const std::string& /*tabela*/, db::Dataset& /*linha*/) {}
};

}  // namespace audesp
