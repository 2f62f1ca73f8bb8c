/*
 * Turns a month number into the date limits and entry kinds its amounts come from, and adds
 * account balances up the levels of the chart. The chart is filled first and then closed, which
 * fixes the chain of levels of its accounts; the sums afterwards only read those chains. A balance
 * reaches all the rows of its chain in one pass, so a parent account is never computed from its
 * children's rows.
 */
#include "trialbalance/CalculoBalancete.h"

#include <map>
#include <stdexcept>
#include <tuple>

#include "common/Texto.h"

namespace audesp {

namespace {

constexpr FaixaLancamentos Rotina{LancamentoMinimo, 31};

void exigeMes(bool valido, int mes)
{
    if (!valido) throw std::invalid_argument("Mês inválido para o cálculo do balancete: " + std::to_string(mes) + ".");
}

// Blanks are trimmed after the hyphens go, since a hyphen can shield one: "- F" becomes " F" and
// then "F". A lone "-" becomes empty, which makes it equal to a missing indicator in the row key.
std::string semHifens(std::string_view isf)
{
    std::string sem;
    for (char c : isf)
        if (c != '-') sem.push_back(c);
    return Trim(sem);
}

}  // namespace

PeriodoBalancete PeriodoDoMes(int mes, int ano)
{
    exigeMes(mes >= 0 && mes <= 12, mes);
    PeriodoBalancete p;
    p.abertura = Rotina;
    p.movimento = Rotina;
    if (mes == 0) {
        p.inicio = p.fim = Date(ano, 1, 1);
    } else {
        p.inicio = InicioDoMovimentoDoMes(mes, ano);
        p.fim = UltimoDiaDoMes(mes, ano);
    }
    // The opening stops where the movement starts, so no routine entry falls into both or between
    // them.
    p.limiteAbertura = p.inicio;
    return p;
}

PeriodoBalancete PeriodoDeEncerramento(int mes, int ano, Date dataEncerramento, bool comEncerramento)
{
    exigeMes(mes >= 13 && mes <= 15, mes);
    PeriodoBalancete p;
    if (mes == 15) {
        p.limiteAbertura = p.inicio = Date(ano, 1, 2);
        p.fim = dataEncerramento;
        p.abertura = {LancamentoMinimo, 33};
        p.movimento = {LancamentoMinimo, comEncerramento ? 34 : 32};
        return p;
    }
    // Months 13 and 14 separate opening from movement by kind, not by date, so the opening limit
    // lies one day past the closing date. With a closing on 31 December, a kind 32 entry of that
    // day is movement in month 13 and opening balance in month 14.
    p.limiteAbertura = dataEncerramento.addDays(1);
    p.inicio = p.fim = dataEncerramento;
    p.abertura = mes == 13 ? Rotina : FaixaLancamentos{LancamentoMinimo, 33};
    p.movimento = mes == 13 ? FaixaLancamentos{32, 33} : FaixaLancamentos{34, 34};
    return p;
}

PlanoContas::PlanoContas(int niveis) : niveis_(niveis)
{
    // The upper bound matches the seven entries of ContaPlano::niveis, which fecha indexes up to
    // this count.
    if (niveis < 1 || niveis > 7)
        throw std::invalid_argument("Quantidade de níveis do plano de contas inválida: " + std::to_string(niveis) +
                                    ".");
}

std::string PlanoContas::chave(std::optional<std::int64_t> db, std::string_view balco)
{
    return (db ? std::to_string(*db) : std::string("-")) + "|" + std::string(balco);
}

void PlanoContas::adiciona(ContaPlano conta)
{
    // The key is built before the account is moved from. A second account with the same database
    // and code replaces the first.
    std::string k = chave(conta.db, conta.balco);
    contas_.insert_or_assign(std::move(k), std::move(conta));
}

void PlanoContas::fecha()
{
    cadeias_.clear();
    for (const auto& [k, conta] : contas_) {
        if (conta.niveis[0].empty()) continue;
        Cadeia cadeia(static_cast<std::size_t>(niveis_));
        std::string codigoAcima;
        for (std::size_t i = 0; i < cadeia.size(); ++i) {
            const auto doNivel = contas_.find(chave(conta.db, conta.niveis[i]));
            const ContaPlano* contaNivel =
                conta.niveis[i].empty() || doNivel == contas_.end() ? nullptr : &doNivel->second;
            const std::string& codigo =
                contaNivel && !contaNivel->niveis[i].empty() ? contaNivel->niveis[i] : conta.niveis[i];
            // Codes A, A, B give A, empty, B: SomaNiveis skips the empty level, so A gets one row
            // at its first level instead of one per level.
            if (i == 0 || (!codigo.empty() && codigo != codigoAcima)) cadeia[i].codigo = codigo;
            codigoAcima = codigo;
            const std::string& tipo = contaNivel && !Trim(contaNivel->tipo).empty() ? contaNivel->tipo : conta.tipo;
            cadeia[i].sintetico = Trim(tipo) == "S";
            cadeia[i].isfPadrao =
                contaNivel && !Trim(contaNivel->isf).empty() ? Trim(contaNivel->isf) : Trim(conta.isf);
        }
        cadeias_.emplace(k, std::move(cadeia));
    }
}

const PlanoContas::Cadeia* PlanoContas::cadeia(std::optional<std::int64_t> db, std::string_view balco) const
{
    const auto c = cadeias_.find(chave(db, balco));
    return c == cadeias_.end() ? nullptr : &c->second;
}

std::vector<LinhaBalancete> SomaNiveis(const PlanoContas& plano, const std::vector<SaldoDiario>& saldos,
                                       bool consolidado, const std::function<void(std::size_t, std::size_t)>& progresso)
{
    using Chave = std::tuple<int, std::int64_t, std::string, std::string>;
    std::map<Chave, LinhaBalancete> linhas;
    const auto soma = [](Decimal& total, const Decimal& parcela) { total = Arredonda(2, total + parcela); };

    for (std::size_t n = 0; n < saldos.size(); ++n) {
        if (progresso) progresso(n, saldos.size());
        const SaldoDiario& saldo = saldos[n];
        const PlanoContas::Cadeia* cadeia = plano.cadeia(saldo.db, saldo.balco);
        if (!cadeia) continue;
        const std::string isfDiario = Trim(saldo.isf);
        const std::int64_t ug = consolidado ? 0 : saldo.ug;
        // A credit balance comes out negative: opening 100, debit 20 and credit 150 give -30.
        const Decimal saldoFinal = saldo.saldoInicial + saldo.debito - saldo.credito;
        for (std::size_t i = 0; i < cadeia->size(); ++i) {
            const PlanoContas::Nivel& nivel = (*cadeia)[i];
            if (nivel.codigo.empty()) continue;
            const std::string isf =
                semHifens(nivel.sintetico ? "-" : (!isfDiario.empty() ? isfDiario : nivel.isfPadrao));
            auto [linha, nova] = linhas.try_emplace(Chave{static_cast<int>(i), ug, nivel.codigo, isf});
            LinhaBalancete& l = linha->second;
            if (nova) {
                l.ug = ug;
                l.balco = nivel.codigo;
                // The key keeps the empty form for comparing, while the row shows "-".
                l.isf = isf.empty() ? "-" : isf;
            }
            soma(l.saldoInicial, saldo.saldoInicial);
            soma(l.credito, saldo.credito);
            soma(l.debito, saldo.debito);
            soma(l.saldoFinal, saldoFinal);
        }
    }
    if (progresso) progresso(saldos.size(), saldos.size());

    std::vector<LinhaBalancete> resultado;
    resultado.reserve(linhas.size());
    for (auto& [chave, linha] : linhas) resultado.push_back(std::move(linha));
    return resultado;
}

}  // namespace audesp
