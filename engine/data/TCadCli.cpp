/*
 * Loads the client record into plain fields and uses its database number to narrow later queries.
 * Parameters, unlike those fields, are queried again at each call.
 */
#include "data/TCadCli.h"

#include <stdexcept>

#include "data/ParametroKova.h"
#include "data/Valores.h"

namespace audesp {

using data::apara;
using data::indiceColuna;
using data::textoDe;

TCadCli::TCadCli(db::Connection& conexao) : conexao_(conexao) { Carrega(); }

void TCadCli::Carrega()
{
    const db::QueryResult r = conexao_.query("SELECT * FROM CADCLI ORDER BY CODIGO");
    // Throws before a field is assigned, so a failed reload over an empty table keeps the earlier
    // values.
    if (r.rows.empty()) throw std::runtime_error("O registro do cliente (CADCLI) não foi encontrado!");
    const auto& linha = r.rows.front();
    const auto coluna = [&](std::string_view nome) -> db::Value {
        const int i = indiceColuna(r, nome);
        // A column the table does not have reads as null, which is how a database without the DB
        // column ends up with -1 below.
        return i < 0 ? db::Value{} : linha[static_cast<std::size_t>(i)];
    };
    exercicio_ = apara(textoDe(coluna("MEXER")));
    estado_ = data::maiusculas(apara(textoDe(coluna("EST"))));
    empresa_ = apara(textoDe(coluna("EMPRESA")));
    cgc_ = textoDe(coluna("CGC"));
    const db::Value numeroDb = coluna("DB");
    db_ = db::isNull(numeroDb) ? -1 : static_cast<int>(data::inteiroDe(numeroDb));
}

std::string TCadCli::FiltraDB(std::string_view alias, std::string_view conector) const
{
    return FiltroDB(db_, alias, conector);
}

std::string TCadCli::Parametro(std::string_view modulo, std::string_view parametro) const
{
    return ParametroKova(conexao_, db_, modulo, parametro);
}

}  // namespace audesp
