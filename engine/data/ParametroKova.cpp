/*
 * Keeps the building of the parameter query apart from running it, so every reader can share the
 * same SQL text and bound values.
 */
#include "data/ParametroKova.h"

#include "common/Texto.h"
#include "data/Valores.h"

namespace audesp {

ConsultaParametro ConsultaParametroKova(int db, std::string_view modulo, std::string_view parametro)
{
    return {"SELECT FIRST 1 VALOR FROM CONFIG_KOVA WHERE MODULO = :MODULO AND PARAMETRO = :PARAMETRO" +
                FiltroDB(db, "", "AND"),
            db::Params{{"MODULO", std::string(modulo)}, {"PARAMETRO", std::string(parametro)}}};
}

std::string ParametroKova(db::Connection& conexao, int db, std::string_view modulo, std::string_view parametro)
{
    const ConsultaParametro consulta = ConsultaParametroKova(db, modulo, parametro);
    // A VALOR made of blanks comes back empty, just like a missing parameter.
    return Trim(data::textoDe(conexao.scalar(consulta.sql, consulta.params)));
}

}  // namespace audesp
