/*
 * Completes the chart of accounts in CONPLA_TCE so that its accounts hang together as a tree of
 * levels. completaPlanoDoBalancete runs three passes in one transaction: the first fills missing
 * level columns from the account code, the second inserts the levels that have no row, and the
 * third makes accounts of type A with others below them synthetic, moving their CONDIA_TCE entries
 * to a new account. Each pass reads the chart again, because it depends on what the previous one
 * wrote.
 */
#include "DemoContaContabil.h"

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "data/Valores.h"
#include "monthly/contacontabil/MovimentoContabil.h"

namespace audesp::demo {

namespace {

using db::Params;
using db::Value;

// The digits of each level of the mask 9.9.9.99.99.99.
constexpr std::array<std::size_t, 6> Prefixos{1, 2, 3, 5, 7, 9};
constexpr std::size_t Digitos = 9;

// Titles of the court's chart for the synthetic levels the demo's accounts stand under.
const std::map<std::string, const char*> Titulos = {
    {"211000000", "OBRIGAÇÕES TRABALHISTAS, PREVIDENCIÁRIAS E ASSISTENCIAIS A PAGAR A CURTO PRAZO"},
    {"211110000", "PESSOAL A PAGAR"},
    {"237100000", "SUPERÁVITS OU DÉFICITS ACUMULADOS"},
    {"237110000", "SUPERÁVITS OU DÉFICITS ACUMULADOS - CONSOLIDAÇÃO"},
    {"310000000", "PESSOAL E ENCARGOS"},
    {"311100000", "REMUNERAÇÃO A PESSOAL ATIVO CIVIL - ABRANGIDOS PELO RPPS"},
    {"311110000", "VENCIMENTOS E VANTAGENS FIXAS - PESSOAL CIVIL - RPPS"},
    {"410000000", "IMPOSTOS, TAXAS E CONTRIBUIÇÕES DE MELHORIA"},
    {"411000000", "IMPOSTOS"},
    {"411120000", "IMPOSTOS SOBRE O PATRIMÔNIO E A RENDA"},
    {"450000000", "TRANSFERÊNCIAS E DELEGAÇÕES RECEBIDAS"},
    {"500000000", "CONTROLES DA APROVAÇÃO DO PLANEJAMENTO E ORÇAMENTO"},
    {"520000000", "ORÇAMENTO APROVADO"},
    {"521000000", "PREVISÃO DA RECEITA"},
    {"521110000", "PREVISÃO INICIAL DA RECEITA BRUTA"},
    {"522000000", "FIXAÇÃO DA DESPESA"},
    {"522110000", "DOTAÇÃO ORÇAMENTÁRIA"},
    {"600000000", "CONTROLES DA EXECUÇÃO DO PLANEJAMENTO E ORÇAMENTO"},
    {"620000000", "EXECUÇÃO DO ORÇAMENTO"},
    {"621000000", "EXECUÇÃO DA RECEITA"},
    {"622000000", "EXECUÇÃO DA DESPESA"},
};

struct Conta {
    std::string balco;
    std::string tipo;
    // Index 0 is column N1 and index 5 is N6.
    std::array<std::string, 6> niveis;  // empty for NULL
};

// The level codes of an account, NULL (empty) below its own level; none for a code that the mask
// does not shape.
std::optional<std::array<std::string, 6>> niveisDoCodigo(const std::string& balco)
{
    if (balco.size() != Digitos || balco.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    std::array<std::string, 6> n;
    for (std::size_t i = 0; i < Prefixos.size(); ++i) {
        // Keeps the prefix of the level and pads with zeros: 411120000 gives 400000000, 410000000,
        // 411000000 and 411120000.
        n[i] = balco.substr(0, Prefixos[i]) + std::string(Digitos - Prefixos[i], '0');
        // Stops at the account itself; going on would repeat its code in the lower levels, which
        // must stay empty.
        if (n[i] == balco) break;
    }
    return n;
}

// The level of a code among its levels (0 for the first); -1 when it is none of them.
int nivelDe(const Conta& conta)
{
    for (std::size_t i = 0; i < conta.niveis.size(); ++i)
        if (conta.niveis[i] == conta.balco) return static_cast<int>(i);
    return -1;
}

// Binds N1 to N6, with NULL for an empty level; the callers add the other parameters their
// statement names.
Params parametrosDosNiveis(const std::array<std::string, 6>& n)
{
    Params p;
    for (std::size_t i = 0; i < n.size(); ++i) p.set("N" + std::to_string(i + 1), n[i].empty() ? Value{} : Value{n[i]});
    return p;
}

std::vector<Conta> lePlano(db::Connection& c)
{
    std::vector<Conta> plano;
    for (const auto& r : c.query("SELECT BALCO, TIPO, N1, N2, N3, N4, N5, N6 FROM CONPLA_TCE ORDER BY BALCO").rows) {
        Conta conta{data::textoDe(r[0]), data::textoDe(r[1]), {}};
        for (std::size_t i = 0; i < conta.niveis.size(); ++i) conta.niveis[i] = data::textoDe(r[2 + i]);
        plano.push_back(std::move(conta));
    }
    return plano;
}

void completaNiveis(db::Connection& c)
{
    for (const Conta& conta : lePlano(c)) {
        // N1 alone decides: an account that has it keeps its levels as they are, even if others
        // are empty.
        if (!conta.niveis[0].empty()) continue;
        const auto niveis = niveisDoCodigo(conta.balco);
        if (!niveis) continue;
        Params p = parametrosDosNiveis(*niveis);
        p.set("BALCO", conta.balco);
        c.execute("UPDATE CONPLA_TCE SET N1 = :N1, N2 = :N2, N3 = :N3, N4 = :N4, N5 = :N5, N6 = :N6 "
                  "WHERE BALCO = :BALCO",
                  p);
    }
}

// Inserts a synthetic row for each level code that no account has. For levels derived from the
// code one pass is enough, since the levels above a missing one are also among those of the same
// account.
void criaNiveisQueFaltam(db::Connection& c)
{
    const std::vector<Conta> plano = lePlano(c);
    std::set<std::string> existentes;
    for (const Conta& conta : plano) existentes.insert(conta.balco);
    for (const Conta& conta : plano) {
        for (const std::string& codigo : conta.niveis) {
            // The insertion both tests and records the code, so a level shared by several accounts
            // is created once.
            if (codigo.empty() || !existentes.insert(codigo).second) continue;
            const auto titulo = Titulos.find(codigo);
            Params p = parametrosDosNiveis(*niveisDoCodigo(codigo));
            p.set("BALCO", codigo);
            // A code without a title in the table gets a generic one: 400000000 becomes "GRUPO
            // 400000000".
            p.set("TITCO", titulo != Titulos.end() ? std::string(titulo->second) : "GRUPO " + codigo);
            const std::string natureza = NaturezaSaldoContabil("", codigo, Decimal());
            p.set("D_C", natureza.empty() ? Value{} : Value{natureza});
            c.execute("INSERT INTO CONPLA_TCE (PK_CONPLA_TCE, BALCO, TITCO, D_C, TIPO, INVERTE_SALDO, N1, N2, N3, N4, "
                      "N5, N6) VALUES (-1, :BALCO, :TITCO, :D_C, 'S', 'N', :N1, :N2, :N3, :N4, :N5, :N6)",
                      p);
        }
    }
}

// Leaves entries on accounts with nothing below them. An account of type A that stands above
// others becomes type S, and any entries it has go to a new account one level down.
void separaAnaliticasComContasAbaixo(db::Connection& c)
{
    const std::vector<Conta> plano = lePlano(c);
    std::set<std::string> acima;
    // The account's own code is among its levels and must be left out, or every account would
    // count as standing above itself.
    for (const Conta& conta : plano)
        for (const std::string& codigo : conta.niveis)
            if (!codigo.empty() && codigo != conta.balco) acima.insert(codigo);
    for (const Conta& conta : plano) {
        if (conta.tipo != "A" || !acima.count(conta.balco)) continue;
        const int nivel = nivelDe(conta);
        // An account whose code is not among its levels, or that is at the last level, has no
        // place for a new account below and keeps its type.
        if (nivel < 0 || nivel + 1 >= static_cast<int>(Prefixos.size())) continue;
        const Params daConta{{"BALCO", conta.balco}};
        if (data::inteiroDe(c.scalar("SELECT COUNT(*) FROM CONDIA_TCE WHERE BALCO = :BALCO", daConta)) > 0) {
            const std::size_t de = Prefixos[nivel];
            const std::size_t ate = Prefixos[nivel + 1];
            // Fills the next level with nines: 211110000 is at index 3, so de is 5, ate is 7 and
            // the new code is 211119900.
            const std::string nova =
                conta.balco.substr(0, de) + std::string(ate - de, '9') + std::string(Digitos - ate, '0');
            std::array<std::string, 6> niveis = conta.niveis;
            // The new account inherits the levels above and adds itself as the next one, N5 in
            // that example.
            niveis[nivel + 1] = nova;
            Params p = parametrosDosNiveis(niveis);
            p.set("BALCO", conta.balco);
            p.set("NOVA", nova);
            // The remaining columns are copied from the old account, so the new one keeps its
            // title and nature. It is inserted before the entries are pointed at it.
            c.execute(
                "INSERT INTO CONPLA_TCE (PK_CONPLA_TCE, BALCO, TITCO, D_C, ESPECIFIC, INVERTE_SALDO, GRUPO, TIPO, "
                "IDENTIFICADOR_SUP_FINAN, N1, N2, N3, N4, N5, N6) SELECT -1, CAST(:NOVA AS VARCHAR(21)), TITCO, "
                "D_C, ESPECIFIC, INVERTE_SALDO, GRUPO, 'A', IDENTIFICADOR_SUP_FINAN, :N1, :N2, :N3, :N4, :N5, "
                ":N6 FROM CONPLA_TCE WHERE BALCO = :BALCO",
                p);
            c.execute("UPDATE CONDIA_TCE SET BALCO = :NOVA WHERE BALCO = :BALCO",
                      Params{{"NOVA", nova}, {"BALCO", conta.balco}});
        }
        // Done with or without entries to move. A later run finds type S and passes over the
        // account.
        c.execute("UPDATE CONPLA_TCE SET TIPO = 'S' WHERE BALCO = :BALCO", daConta);
    }
}

}  // namespace

void completaPlanoDoBalancete(db::Connection& conexao)
{
    // An exception in any pass leaves before the commit, so a half-completed chart is not
    // committed here.
    db::TransactionScope transacao(conexao);
    completaNiveis(conexao);
    criaNiveisQueFaltam(conexao);
    separaAnaliticasComContasAbaixo(conexao);
    transacao.commit();
}

}  // namespace audesp::demo
