#include "monthly/contascorrentes/ContasDoPlano.h"

#include <algorithm>

#include "data/Valores.h"
#include "monthly/contascorrentes/TiposContaCorrente.h"

namespace audesp::contascorrentes {

namespace {

// Beyond this many accounts a list costs more to bind than the index saves, and the server's limit
// of values in one IN list is near.
constexpr std::size_t MaximoDeContasNaLista = 1000;

} // namespace

ContasPorMarcador LeContasPorMarcador(db::Connection& conexao)
{
    ContasPorMarcador contas;
    for (const TipoContaCorrente& tipo : TiposContaCorrente()) contas[tipo.marcador()];
    const db::QueryResult plano =
        conexao.query("SELECT DISTINCT BALCO, ESPECIFIC FROM CONPLA_TCE WHERE ESPECIFIC LIKE '%(%' ORDER BY BALCO");
    for (const auto& linha : plano.rows) {
        const std::string balco = data::textoDe(linha[0]);
        const std::string especific = data::textoDe(linha[1]);
        for (auto& [marcador, lista] : contas)
            if (especific.find(marcador) != std::string::npos && (lista.empty() || lista.back() != balco))
                lista.push_back(balco);
    }
    return contas;
}

RestricaoDeContas RestringeAsContas(const std::vector<std::string>& contas)
{
    if (contas.empty()) return {" AND 1 = 0 ", {}};
    if (contas.size() > MaximoDeContasNaLista) return {};
    RestricaoDeContas r;
    r.condicao = " AND CONDIA_TCE.BALCO IN (";
    for (std::size_t i = 0; i < contas.size(); ++i) {
        const std::string nome = "CONTA_MARCADA_" + std::to_string(i + 1);
        r.condicao += (i == 0 ? ":" : ", :") + nome;
        r.parametros.set(nome, contas[i]);
    }
    r.condicao += ") ";
    return r;
}

} // namespace audesp::contascorrentes
