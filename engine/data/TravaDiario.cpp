#include "data/TravaDiario.h"

#include <optional>
#include <stdexcept>

#include "common/Formatacao.h"
#include "data/Valores.h"

namespace audesp {

namespace {

std::string colunaDaTrava(std::string_view tipo)
{
    const std::string t = Maiusculas(Trim(tipo));
    if (t == "TDO") return "TRAVADIARIO";
    if (t == "TRA") return "TRAVA";
    throw std::invalid_argument("Tipo de trava desconhecido: \"" + std::string(tipo) + "\" (use TDO ou TRA).");
}

// The WHERE condition of the set of entities and its parameters.
std::string condicaoDasEntidades(bool conjunto)
{
    if (conjunto) return " WHERE GERA_AUDESP = 'S' OR EMPRESA IN (SELECT EMPRESA FROM CADCLI)";
    return " WHERE EMPRESA = :EMPRESA";
}

db::Params parametrosDasEntidades(std::string_view empresa, bool conjunto)
{
    if (conjunto) return {};
    const std::string codigo = Trim(empresa);
    std::int64_t numero = 0;
    try {
        numero = StrToInt64(codigo);
    } catch (const std::invalid_argument&) {
        throw std::invalid_argument("Código de entidade inválido: \"" + std::string(empresa) + "\".");
    }
    return db::Params{{"EMPRESA", numero}};
}

std::optional<Date> travaAtual(db::Connection& conexao, const std::string& coluna, std::string_view empresa,
                               bool conjunto)
{
    const std::string sql = "SELECT MAX(" + coluna + ") FROM TABEMPRESA" + condicaoDasEntidades(conjunto);
    return data::dataDe(conexao.scalar(sql, parametrosDasEntidades(empresa, conjunto)));
}

}  // namespace

void DestravaDiario(db::Connection& conexao, std::string_view tipo, std::string_view empresa, bool conjunto,
                    std::string& trava)
{
    trava.clear();
    const std::string coluna = colunaDaTrava(tipo);
    const std::optional<Date> atual = travaAtual(conexao, coluna, empresa, conjunto);
    if (!atual) return;
    trava = atual->toDDMMYYYY();
    conexao.execute("UPDATE TABEMPRESA SET " + coluna + " = NULL" + condicaoDasEntidades(conjunto),
                    parametrosDasEntidades(empresa, conjunto));
}

void TravaDiario(db::Connection& conexao, std::string_view tipo, std::string_view empresa, std::string_view trava,
                 bool conjunto)
{
    const std::string coluna = colunaDaTrava(tipo);
    const std::string texto = Trim(trava);
    if (texto.empty()) return;
    Date salva;
    if (!Date::tryParse(texto, salva))
        throw std::invalid_argument("Data de trava do diário inválida: \"" + std::string(trava) + "\".");
    const std::optional<Date> atual = travaAtual(conexao, coluna, empresa, conjunto);
    if (atual && salva < *atual) return;
    db::Params params = parametrosDasEntidades(empresa, conjunto);
    params.set("TRAVA", salva);
    conexao.execute("UPDATE TABEMPRESA SET " + coluna + " = :TRAVA" + condicaoDasEntidades(conjunto), params);
}

}  // namespace audesp
