/*
 * Derives the planning cycle from the exercise year and writes it to the client table only when
 * the stored number differs.
 */
#include "data/CicloPpa.h"

#include <algorithm>
#include <stdexcept>

#include "data/Valores.h"

namespace audesp {

int CicloPpaDoExercicio(int ano)
{
    // Integer division truncates toward zero, so without this return 2003 would give -3 / 4 + 1 =
    // 1.
    if (ano < 2006) return 0;
    // 2021 gives 15 / 4 + 1 = 4; 2026 gives 6, capped to 5.
    return std::min(5, (ano - 2006) / 4 + 1);
}

bool AtualizaCicloPpa(db::Connection& conexao)
{
    const db::QueryResult r = conexao.query("SELECT MEXER, CICLO_PPA FROM CADCLI");
    if (r.rows.empty()) return false;
    int ano = 0;
    try {
        ano = static_cast<int>(data::inteiroDe(r.rows.front()[0]));
    } catch (const std::invalid_argument&) {
        return false;
    }
    const int ciclo = CicloPpaDoExercicio(ano);
    if (ciclo == 0) return false;
    const db::Value& atual = r.rows.front()[1];
    if (!db::isNull(atual) && data::inteiroDe(atual) == ciclo) return false;
    conexao.execute("UPDATE CADCLI SET CICLO_PPA = :CICLO", db::Params{{"CICLO", static_cast<std::int64_t>(ciclo)}});
    return true;
}

}  // namespace audesp
