#include "desktop/common/AppException.h"

#include <cstdio>
#include <stdexcept>

#include "dbclient/DatasetAbort.h"
#include "services/TrataErro.h"
#include "settings/Dialogos.h"

void MostraErroDescrito(const audesp::ErroDescrito& erro, audesp::TipoDialogo tipo)
{
    try {
        if (!erro.detalhe.empty())
            audesp::MostraMensagemComDetalhe(erro.texto, erro.detalhe, tipo);
        else
            audesp::MostraMensagem(erro.texto, tipo, audesp::Botoes::OK());
    } catch (...) {
        std::fprintf(stderr, "%s\n", erro.texto.c_str());  // no dialogs: the text is not lost
    }
}

namespace {

// A known error in its Portuguese sentence with the technical text as detail, any other as it is.
void mostraErro(const audesp::ErroDescrito& erro) { MostraErroDescrito(erro, audesp::TipoDialogo::mtError); }

}  // namespace

void AppException(std::exception_ptr erro, const std::string& contexto)
{
    try {
        std::rethrow_exception(erro);
    } catch (const audesp::db::DatasetAbort&) {
        // the silent abort
    } catch (const std::exception& e) {
        mostraErro(audesp::DescreveErro(e, contexto));  // recognised by its codes where it has them
    } catch (...) {
        mostraErro(audesp::DescreveErro(std::runtime_error("Ocorreu um erro inesperado."), contexto));
    }
}
