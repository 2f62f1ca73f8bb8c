#include "desktop/common/AppException.h"

#include <cstdio>
#include <optional>

#include "common/Texto.h"
#include "dbclient/DatasetAbort.h"
#include "services/TrataErro.h"
#include "settings/Dialogos.h"

namespace {

std::string comContexto(const std::string& contexto, const std::string& texto)
{
    return contexto.empty() ? texto : contexto + audesp::QuebraLinha() + texto;
}

// A known error in its Portuguese sentence with the technical text as detail, any other as it is.
void mostraErro(const std::string& contexto, const std::string& textoTecnico,
                const std::optional<std::string>& traducao)
{
    try {
        if (traducao)
            audesp::MostraMensagemComDetalhe(comContexto(contexto, *traducao), textoTecnico,
                                             audesp::TipoDialogo::mtError);
        else
            audesp::MostraMensagem(comContexto(contexto, textoTecnico), audesp::TipoDialogo::mtError,
                                   audesp::Botoes::OK());
    } catch (...) {
        std::fprintf(stderr, "%s\n", comContexto(contexto, textoTecnico).c_str());  // no dialogs: the text is not lost
    }
}

// The exception recognised by its codes where it has them (a database error, a system error).
void mostraErro(const std::string& contexto, const std::exception& erro)
{
    mostraErro(contexto, audesp::TextoTecnico(erro), audesp::TraduzErro(erro));
}

}  // namespace

void AppException(std::exception_ptr erro, const std::string& contexto)
{
    try {
        std::rethrow_exception(erro);
    } catch (const audesp::db::DatasetAbort&) {
        // the silent abort
    } catch (const std::exception& e) {
        mostraErro(contexto, e);
    } catch (...) {
        mostraErro(contexto, "Ocorreu um erro inesperado.", std::nullopt);
    }
}
