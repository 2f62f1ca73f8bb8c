#include "data/TdmLog.h"

#include <string>

namespace audesp {

TdmLog::TdmLog(db::ConnectionParams parametros) : conexao_(std::move(parametros)) {}

void TdmLog::GravaLog(std::string_view usuario, std::string_view texto, TAcao acao) {
    conexao_.execute(
        "INSERT INTO LOG_DB (PK_LOG_DB, USUARIO, TEXTO, TIPO_ACAO, ACAO) VALUES (-1, :USUARIO, :TEXTO, :TIPO, :ACAO)",
        db::Params{{"USUARIO", std::string(usuario)},
                   {"TEXTO", std::string(texto)},
                   {"TIPO", static_cast<std::int64_t>(acao)},
                   {"ACAO", std::string(acao == TAcao::acSQL ? "SQL" : "")}});
}

} // namespace audesp
