#pragma once

#include <functional>
#include <optional>
#include <string>

#include "data/TdmBase.h"
#include "dbclient/Dataset.h"
#include "pension/TransacaoDoModulo.h"

namespace audesp {

// What deleting the current record of a fund window takes from its module.
struct PassosDaExclusao {
    // The module's own refusal, shown as a warning; none lets the delete go on.
    std::function<std::optional<std::string>()> recusa;
    // Marks the record's rows deleted and applies them; how many the database refused.
    std::function<int()> exclui;
    // Reloads the current record after a failed delete.
    std::function<void()> recarrega;
    // Reopens the list after the delete.
    std::function<void()> reabreLista;
};

// Excluir of the fund windows: "Não há registros para Excluir!!!" on an empty `lista`; the question
// "Deseja realmente excluir o registro?" (caption "Atenção", No preselected); the module's refusal;
// then the rows deleted in the module's part of TransacaoGlobal: committed, the list reopened and
// "Registro Excluído com Sucesso!!!"; a refused row rolls everything back, reloads the record and
// shows "Erro ao Excluir o Registro!!!"; an exception does the same with "Erro: " and its text. True
// when the record was deleted.
bool ExcluiRegistroAtual(TdmBase& modulo, const db::Dataset& lista, TransacaoDoModulo& transacao,
                         const PassosDaExclusao& passos);

}  // namespace audesp
