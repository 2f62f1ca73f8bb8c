#include "data/ParametroKova.h"

#include "common/Texto.h"
#include "data/Valores.h"

namespace audesp {

std::string ParametroKova(db::Connection& conexao, int db, std::string_view modulo, std::string_view parametro) {
    const std::string sql = "SELECT FIRST 1 VALOR FROM CONFIG_KOVA WHERE MODULO = :MODULO AND PARAMETRO = :PARAMETRO" +
                            FiltroDB(db, "", "AND");
    const db::Value valor =
        conexao.scalar(sql, db::Params{{"MODULO", std::string(modulo)}, {"PARAMETRO", std::string(parametro)}});
    return Trim(data::textoDe(valor));
}

} // namespace audesp
