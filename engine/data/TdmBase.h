#pragma once

#include <initializer_list>
#include <memory>
#include <string>

#include "data/TDM.h"
#include "data/TSQLQuery.h"
#include "data/TTransacao.h"
#include "data/TdmLog.h"
#include "dbclient/Dataset.h"

namespace audesp {

// The base of the task data modules (TdmMensais, TdmInicial, TdmAuxiliar, TdmSelecaoLicit): its
// update statement runs on the main connection of TDM, it keeps the transaction handle TD of its runs and
// owns a log module of its own (freed with the module).
class TdmBase {
public:
    // Attaches the module's own queries to the main connection and creates its log module.
    // Throws nothing.
    explicit TdmBase(TDM& dm);
    virtual ~TdmBase();
    TdmBase(const TdmBase&) = delete;
    TdmBase& operator=(const TdmBase&) = delete;

    TDM& DM() { return dm_; }
    // The session the start-up handed to the main data module.
    Sessao& sessaoDoModulo() const { return dm_.sessaoDoModulo(); }
    Dialogos& dialogos() const { return dm_.dialogos(); }
    db::Connection& Conexao() { return dm_.Conexao; }
    TdmLog& Log() { return *log_; }

    // The update statement of the module on the main connection: a statement runs inside the
    // transaction active there (TD) or is committed by itself.
    TSQLQuery sqlAtualiza;
    // The transaction the module's run begins and ends itself; rolled back if still open when the
    // module is destroyed.
    TTransacao TD;

protected:
    // Attaches datasets of the derived module to the main connection.
    void AnexaConexao(std::initializer_list<db::Dataset*> conjuntos);

private:
    TDM& dm_;
    std::unique_ptr<TdmLog> log_;
};

}  // namespace audesp
