#include "data/TCadCli.h"

#include <stdexcept>

#include "data/Valores.h"

namespace audesp {

using data::apara;
using data::indiceColuna;
using data::textoDe;

TCadCli::TCadCli(db::Connection& conexao) : conexao_(conexao) { Carrega(); }

void TCadCli::Carrega() {
    const db::QueryResult r = conexao_.query("SELECT * FROM CADCLI ORDER BY CODIGO");
    if (r.rows.empty()) throw std::runtime_error("O registro do cliente (CADCLI) não foi encontrado!");
    const auto& linha = r.rows.front();
    const auto coluna = [&](std::string_view nome) -> db::Value {
        const int i = indiceColuna(r, nome);
        return i < 0 ? db::Value{} : linha[static_cast<std::size_t>(i)];
    };
    exercicio_ = apara(textoDe(coluna("MEXER")));
    estado_ = data::maiusculas(apara(textoDe(coluna("EST"))));
    empresa_ = apara(textoDe(coluna("EMPRESA")));
    cgc_ = textoDe(coluna("CGC"));
    const db::Value numeroDb = coluna("DB");
    db_ = db::isNull(numeroDb) ? -1 : static_cast<int>(data::inteiroDe(numeroDb));
}

std::string TCadCli::FiltraDB(std::string_view alias, std::string_view conector) const {
    if (db_ < 0) return {};
    std::string filtro = " ";
    const std::string con = apara(conector);
    if (!con.empty()) filtro += " " + con + " ";
    const std::string ali = apara(alias);
    if (!ali.empty()) filtro += ali + ".";
    filtro += "DB = " + std::to_string(db_) + " ";
    return filtro;
}

std::string TCadCli::Parametro(std::string_view modulo, std::string_view parametro) const {
    const std::string sql = "SELECT FIRST 1 VALOR FROM CONFIG_KOVA WHERE MODULO = :MODULO AND PARAMETRO = :PARAMETRO" +
                            FiltraDB("", "AND");
    const db::Value valor = conexao_.scalar(
        sql, db::Params{{"MODULO", std::string(modulo)}, {"PARAMETRO", std::string(parametro)}});
    return apara(textoDe(valor));
}

} // namespace audesp
