/*
 * Reads the chart of accounts once and turns it into SQL conditions that limit diary queries to
 * the accounts of one marker. The chart rows are first folded into one entry per account, in the
 * server's order; from those entries each type's marker gets its account list, its runs and a flag
 * for unique rows. RestringeAsContas then picks, by the sizes of list and runs, which condition
 * texts to build and binds their values. The server's order must survive throughout, because
 * chunks and runs become BETWEEN bounds.
 */
#include "monthly/contascorrentes/ContasDoPlano.h"

#include <algorithm>
#include <optional>
#include <set>

#include "common/Texto.h"
#include "data/Valores.h"
#include "monthly/contascorrentes/LeituraDoPeriodo.h"
#include "monthly/contascorrentes/TiposContaCorrente.h"

namespace audesp::contascorrentes {

namespace {

// The server tests a list item after item on every posting it reads, so a long list goes in chunks
// of consecutive accounts, each behind the test of its first and last account. Beyond this many
// accounts the list costs more than the index saves.
constexpr std::size_t MaximoDeContasNaLista = 1000;
constexpr std::size_t ContasPorPedaco = 16;
// A marker of many accounts in this few runs reads its opening balances by the runs.
constexpr std::size_t MinimoDeContasParaFaixas = 64;
constexpr std::size_t MaximoDeFaixas = 4;

// One account of the chart with what its rows say.
struct ContaDoPlano {
    std::string balco;
    std::string especificacoes;  // the ESPECIFIC of its rows, joined
    // Starts true and is cleared by the first row whose TIPO is not "S".
    bool sintetica = true;       // every row has TIPO "S"
    std::vector<std::string> especificacoesDasLinhas;
};

// Counts matching rows one by one, which the joined text could not tell apart. An account with two
// marked rows gives false, and so do "123" and "123 " when both are marked; accounts without the
// marker are ignored.
bool umaLinhaPorConta(const std::vector<ContaDoPlano>& contas, const std::string& marcador)
{
    std::set<std::string> vistas;
    for (const ContaDoPlano& conta : contas) {
        const auto linhas = std::count_if(conta.especificacoesDasLinhas.begin(), conta.especificacoesDasLinhas.end(),
                                          [&](const std::string& e) { return e.find(marcador) != std::string::npos; });
        if (linhas == 0) continue;
        if (linhas > 1 || !vistas.insert(SemBrancosAoFim(conta.balco)).second) return false;
    }
    return true;
}

std::vector<ContaDoPlano> contasDoPlano(db::Connection& conexao)
{
    std::vector<ContaDoPlano> contas;
    const db::QueryResult plano = conexao.query("SELECT BALCO, ESPECIFIC, TIPO FROM CONPLA_TCE ORDER BY BALCO");
    for (const auto& linha : plano.rows) {
        const std::string balco = data::textoDe(linha[0]);
        // Comparing with the last entry alone is enough because ORDER BY brings equal BALCO values
        // together.
        if (contas.empty() || contas.back().balco != balco) contas.push_back({balco, {}, true});
        // The line break keeps a marker from matching across two rows, as "(1" followed by ")"
        // otherwise would.
        contas.back().especificacoes += data::textoDe(linha[1]) + "\n";
        contas.back().especificacoesDasLinhas.push_back(data::textoDe(linha[1]));
        if (Trim(data::textoDe(linha[2])) != "S") contas.back().sintetica = false;
    }
    return contas;
}

// With A marked, B synthetic and unmarked, C marked, D analytic and unmarked, E marked, the runs
// are A to C and E to E: B leaves the run open, D closes it.
std::vector<FaixaDeContas> faixasDoMarcador(const std::vector<ContaDoPlano>& contas, const std::string& marcador)
{
    std::vector<FaixaDeContas> faixas;
    bool aberta = false;
    for (const ContaDoPlano& conta : contas) {
        if (conta.especificacoes.find(marcador) != std::string::npos) {
            if (aberta)
                faixas.back().ultima = conta.balco;
            else
                faixas.push_back({conta.balco, conta.balco});
            aberta = true;
        } else if (!conta.sintetica) {
            aberta = false;
        }
    }
    return faixas;
}

}  // namespace

ContasPorMarcador LeContasPorMarcador(db::Connection& conexao)
{
    const std::vector<ContaDoPlano> contas = contasDoPlano(conexao);
    ContasPorMarcador porMarcador;
    for (const TipoContaCorrente& tipo : TiposContaCorrente()) {
        // Indexing creates the entry even when no account matches, so every type's marker is found
        // in the map.
        ContasDoMarcador& doMarcador = porMarcador[tipo.marcador()];
        for (const ContaDoPlano& conta : contas)
            if (conta.especificacoes.find(tipo.marcador()) != std::string::npos)
                doMarcador.contas.push_back(conta.balco);
        doMarcador.faixas = faixasDoMarcador(contas, tipo.marcador());
        doMarcador.umaLinhaPorConta = umaLinhaPorConta(contas, tipo.marcador());
    }
    return porMarcador;
}

namespace {

// " AND (CONDIA_TCE.BALCO IN (:CONTA_1, ...)) ", chunk by chunk.
std::string listaEmPedacos(const std::vector<std::string>& contas, db::Params& parametros)
{
    std::string teste;
    for (std::size_t inicio = 0; inicio < contas.size(); inicio += ContasPorPedaco) {
        const std::size_t fim = std::min(contas.size(), inicio + ContasPorPedaco);
        std::string lista;
        for (std::size_t i = inicio; i < fim; ++i) {
            // Numbering runs across chunks, so names stay unique and a chunk's first and last
            // parameters can serve again as its BETWEEN bounds. Twenty accounts give CONTA_1 to
            // CONTA_16, then CONTA_17 to CONTA_20.
            const std::string nome = "CONTA_" + std::to_string(i + 1);
            lista += (i == inicio ? ":" : ", :") + nome;
            parametros.set(nome, contas[i]);
        }
        const std::string pedaco = "CONDIA_TCE.BALCO IN (" + lista + ")";
        teste += (inicio == 0 ? "" : " OR ") +
                 (contas.size() <= ContasPorPedaco ? pedaco
                                                   : "(CONDIA_TCE.BALCO BETWEEN :CONTA_" + std::to_string(inicio + 1) +
                                                         " AND :CONTA_" + std::to_string(fim) + " AND " + pedaco + ")");
    }
    // The outer parentheses keep the ORs between chunks from escaping the AND of the surrounding
    // query.
    return " AND (" + teste + ") ";
}

// " AND (CONDIA_TCE.BALCO BETWEEN :CONTA_DE_1 AND :CONTA_ATE_1 OR ...) ".
std::string faixas(const std::vector<FaixaDeContas>& faixas, db::Params& parametros)
{
    std::string teste;
    for (std::size_t i = 0; i < faixas.size(); ++i) {
        const std::string de = "CONTA_DE_" + std::to_string(i + 1);
        const std::string ate = "CONTA_ATE_" + std::to_string(i + 1);
        teste += (i == 0 ? "" : " OR ") + ("CONDIA_TCE.BALCO BETWEEN :" + de + " AND :" + ate);
        parametros.set(de, faixas[i].primeira);
        parametros.set(ate, faixas[i].ultima);
    }
    return " AND (" + teste + ") ";
}

}  // namespace

RestricaoDeContas RestringeAsContas(const ContasDoMarcador& contas)
{
    // Returns early because an empty list would build "AND ()", which is not valid SQL.
    if (contas.contas.empty()) return {" AND 1 = 0 ", " AND 1 = 0 ", false, {}};
    RestricaoDeContas r;
    if (contas.contas.size() <= MaximoDeContasNaLista)
        r.doPeriodo = r.doSaldoAnterior = listaEmPedacos(contas.contas, r.parametros);
    // Runs replace the list for opening balances only. With 200 accounts in 3 runs, the period
    // keeps its list; with 1500 in 3 runs, the period has no condition and opening balances still
    // use the runs.
    if (contas.contas.size() >= MinimoDeContasParaFaixas && contas.faixas.size() <= MaximoDeFaixas) {
        r.doSaldoAnterior = faixas(contas.faixas, r.parametros);
        r.semIndiceDeData = true;
    }
    return r;
}

}  // namespace audesp::contascorrentes
