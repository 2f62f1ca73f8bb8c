#include "pension/ExclusaoDoRegistro.h"

#include <exception>

#include "common/Texto.h"
#include "settings/Dialogos.h"

namespace audesp {

namespace {

const char* const ErroAoExcluir = "Erro ao Excluir o Registro!!!";

}  // namespace

bool ExcluiRegistroAtual(TdmBase& modulo, const db::Dataset& lista, TransacaoDoModulo& transacao,
                         const PassosDaExclusao& passos)
{
    Dialogos& dialogos = modulo.dialogos();
    if (!lista.active() || lista.isEmpty()) {
        dialogos.MostraMensagem("Não há registros para Excluir!!!", TipoDialogo::mtWarning, Botoes::OK());
        return false;
    }
    if (dialogos.PerguntaComTitulo("Atenção", "Deseja realmente excluir o registro?", TipoDialogo::mtConfirmation,
                                   Botoes::SimNao(), Botao::mbNo) != ResultadoModal::mrYes)
        return false;
    try {
        if (const std::optional<std::string> recusa = passos.recusa ? passos.recusa() : std::nullopt) {
            dialogos.MostraMensagem(*recusa, TipoDialogo::mtWarning, Botoes::OK());
            return false;
        }
        TransacaoDoModulo::Operacao operacao(transacao);
        if (passos.exclui() > 0) {
            operacao.desfaz();
            passos.recarrega();
            dialogos.MostraMensagem(ErroAoExcluir, TipoDialogo::mtInformation, Botoes::OK());
            return false;
        }
        operacao.confirma();
        passos.reabreLista();
        dialogos.MostraMensagem("Registro Excluído com Sucesso!!!", TipoDialogo::mtInformation, Botoes::OK());
        return true;
    } catch (const std::exception& e) {
        try {
            passos.recarrega();
        } catch (const std::exception&) {
            // The delete's own error is the one to show.
        }
        dialogos.MostraMensagem(std::string(ErroAoExcluir) + QuebraLinha() + "Erro: " + e.what(), TipoDialogo::mtError,
                                Botoes::OK());
        return false;
    }
}

}  // namespace audesp
