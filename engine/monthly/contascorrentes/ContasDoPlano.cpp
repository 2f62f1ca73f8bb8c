#include "monthly/contascorrentes/ContasDoPlano.h"

#include <optional>

#include "common/Texto.h"
#include "data/Valores.h"
#include "monthly/contascorrentes/TiposContaCorrente.h"

namespace audesp::contascorrentes {

namespace {

// The server tests a list or the runs one item after the other on every posting it reads: beyond
// these many, that costs more than the index saves.
constexpr std::size_t MaximoDeContasNaLista = 64;
constexpr std::size_t MaximoDeFaixas = 64;

// One account of the chart with what its rows say.
struct ContaDoPlano {
    std::string balco;
    std::string especificacoes;  // the ESPECIFIC of its rows, joined
    bool sintetica = true;       // every row has TIPO "S"
};

std::vector<ContaDoPlano> contasDoPlano(db::Connection& conexao)
{
    std::vector<ContaDoPlano> contas;
    const db::QueryResult plano = conexao.query("SELECT BALCO, ESPECIFIC, TIPO FROM CONPLA_TCE ORDER BY BALCO");
    for (const auto& linha : plano.rows) {
        const std::string balco = data::textoDe(linha[0]);
        if (contas.empty() || contas.back().balco != balco) contas.push_back({balco, {}, true});
        contas.back().especificacoes += data::textoDe(linha[1]) + "\n";
        if (Trim(data::textoDe(linha[2])) != "S") contas.back().sintetica = false;
    }
    return contas;
}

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

} // namespace

ContasPorMarcador LeContasPorMarcador(db::Connection& conexao)
{
    const std::vector<ContaDoPlano> contas = contasDoPlano(conexao);
    ContasPorMarcador porMarcador;
    for (const TipoContaCorrente& tipo : TiposContaCorrente()) {
        ContasDoMarcador& doMarcador = porMarcador[tipo.marcador()];
        for (const ContaDoPlano& conta : contas)
            if (conta.especificacoes.find(tipo.marcador()) != std::string::npos) doMarcador.contas.push_back(conta.balco);
        doMarcador.faixas = faixasDoMarcador(contas, tipo.marcador());
    }
    return porMarcador;
}

RestricaoDeContas RestringeAsContas(const ContasDoMarcador& contas)
{
    if (contas.contas.empty()) return {" AND 1 = 0 ", " AND 1 = 0 ", false, {}};
    RestricaoDeContas r;
    if (contas.contas.size() <= MaximoDeContasNaLista) {
        std::string lista;
        for (std::size_t i = 0; i < contas.contas.size(); ++i) {
            const std::string nome = "CONTA_" + std::to_string(i + 1);
            lista += (i == 0 ? ":" : ", :") + nome;
            r.parametros.set(nome, contas.contas[i]);
        }
        r.doPeriodo = r.doSaldoAnterior = " AND CONDIA_TCE.BALCO IN (" + lista + ") ";
        return r;
    }
    if (contas.faixas.size() > MaximoDeFaixas) return r;
    std::string teste;
    for (std::size_t i = 0; i < contas.faixas.size(); ++i) {
        const FaixaDeContas& faixa = contas.faixas[i];
        const std::string de = "CONTA_DE_" + std::to_string(i + 1);
        teste += i == 0 ? "" : " OR ";
        r.parametros.set(de, faixa.primeira);
        if (faixa.primeira == faixa.ultima) {
            teste += "CONDIA_TCE.BALCO = :" + de;
            continue;
        }
        const std::string ate = "CONTA_ATE_" + std::to_string(i + 1);
        teste += "CONDIA_TCE.BALCO BETWEEN :" + de + " AND :" + ate;
        r.parametros.set(ate, faixa.ultima);
    }
    r.doSaldoAnterior = " AND (" + teste + ") ";
    r.semIndiceDeData = true;
    return r;
}

} // namespace audesp::contascorrentes
