/*
 * Gives the health fund its own entity, chart accounts and a year of diary entries that balance.
 * preencheBalancete does it in one transaction: the entity first, then the accounts missing from
 * the chart, then the postings, all through one prepared insert. Each posting becomes a debit row
 * and a credit row of equal value, which keeps the totals at zero in any month. Amounts are
 * computed from the month number, so every run for the same year gives the same figures.
 */
#include "DemoBalancete.h"

#include <array>
#include <string>

#include "common/DataHora.h"
#include "common/Decimal.h"

namespace audesp::demo {

namespace {

using db::Params;
using db::Value;

constexpr int Entidade = 4;

// The six accounts of `tipo` A in the table below are the ones the diary posts to; those of `tipo`
// S receive no entry here.
struct Conta {
    const char* balco;
    const char* titulo;
    const char* tipo;
    const char* isf;  // empty: none
    const char* natureza;
};

constexpr std::array<Conta, 17> Plano{{
    {"100000000", "ATIVO", "S", "", "D"},
    {"110000000", "ATIVO CIRCULANTE", "S", "", "D"},
    {"111000000", "CAIXA E EQUIVALENTES DE CAIXA", "S", "", "D"},
    {"111110000", "CAIXA E EQUIVALENTES DE CAIXA EM MOEDA NACIONAL", "S", "", "D"},
    {"111110100", "BANCOS CONTA MOVIMENTO", "S", "", "D"},
    {"111110101", "BANCOS CONTA MOVIMENTO - RECURSOS LIVRES", "A", "F", "D"},
    {"111110102", "BANCOS CONTA MOVIMENTO - RECURSOS VINCULADOS", "A", "F", "D"},
    {"200000000", "PASSIVO E PATRIMÔNIO LÍQUIDO", "S", "", "C"},
    {"210000000", "PASSIVO CIRCULANTE", "S", "", "C"},
    {"213000000", "FORNECEDORES E CONTAS A PAGAR A CURTO PRAZO", "S", "", "C"},
    {"213110000", "FORNECEDORES E CONTAS A PAGAR NACIONAIS A CURTO PRAZO", "A", "F", "C"},
    {"230000000", "PATRIMÔNIO LÍQUIDO", "S", "", "C"},
    {"237000000", "RESULTADOS ACUMULADOS", "A", "P", "C"},
    {"300000000", "VARIAÇÃO PATRIMONIAL DIMINUTIVA", "S", "", "D"},
    {"311000000", "REMUNERAÇÃO A PESSOAL", "A", "", "D"},
    {"400000000", "VARIAÇÃO PATRIMONIAL AUMENTATIVA", "S", "", "C"},
    {"451000000", "TRANSFERÊNCIAS INTRAGOVERNAMENTAIS", "A", "", "C"},
}};

// Turns the empty text used in the table for "none" into a null value, so the column gets NULL and
// not an empty string.
Value textoOuNulo(const char* texto) { return *texto ? Value{std::string(texto)} : Value{}; }

// N1 to N6 of a code of the mask 9.9.9.99.99.99: the ancestor of each level up to the account's
// own, NULL below it.
std::array<Value, 6> niveis(const std::string& balco)
{
    // Lengths of the code up to each level of the mask. 111110101 gives 100000000, 110000000,
    // 111000000, 111110000, 111110100 and itself.
    constexpr std::array<std::size_t, 6> prefixos{1, 2, 3, 5, 7, 9};
    std::array<Value, 6> n;
    for (std::size_t i = 0; i < prefixos.size(); ++i) {
        n[i] = balco.substr(0, prefixos[i]) + std::string(balco.size() - prefixos[i], '0');
        // Stops at the account's own level: 213110000 matches at the fourth prefix, so N5 and N6
        // keep their null default. Without this the same code would be repeated in the levels
        // below.
        if (std::get<std::string>(n[i]) == balco) break;
    }
    return n;
}

void cadastraConta(db::Connection& c, const Conta& conta)
{
    const bool existe = !db::isNull(c.scalar("SELECT FIRST 1 PK_CONPLA_TCE FROM CONPLA_TCE WHERE BALCO = :BALCO",
                                             Params{{"BALCO", std::string(conta.balco)}}));
    if (existe) return;
    const auto n = niveis(conta.balco);
    // Every account is inserted with -1 as its key, so keys can be distinct only if the database
    // assigns the real one.
    c.execute("INSERT INTO CONPLA_TCE (PK_CONPLA_TCE, BALCO, TITCO, TIPO, D_C, IDENTIFICADOR_SUP_FINAN, "
              "N1, N2, N3, N4, N5, N6) VALUES (-1, :BALCO, :TITCO, :TIPO, :D_C, :ISF, :N1, :N2, :N3, :N4, :N5, :N6)",
              Params{{"BALCO", std::string(conta.balco)},
                     {"TITCO", std::string(conta.titulo)},
                     {"TIPO", std::string(conta.tipo)},
                     {"D_C", std::string(conta.natureza)},
                     {"ISF", textoOuNulo(conta.isf)},
                     {"N1", n[0]},
                     {"N2", n[1]},
                     {"N3", n[2]},
                     {"N4", n[3]},
                     {"N5", n[4]},
                     {"N6", n[5]}});
}

// Writes the two sides of one posting: the value as debit on the first account with zero credit,
// then the reverse on the second. MES is text of two digits, so March is stored as "03" and
// December as "12".
void lanca(db::Statement& insere, Date data, int ie, const char* debito, const char* credito, Decimal valor,
           const std::string& historico)
{
    for (const auto& [conta, deb, cred] : {std::tuple{debito, valor, Decimal()}, std::tuple{credito, Decimal(), valor}})
        insere.execute(Params{{"UG", std::int64_t{Entidade}},
                              {"IE", std::int64_t{ie}},
                              {"DATAE", data},
                              {"BALCO", std::string(conta)},
                              {"DEBIT", deb},
                              {"CREDI", cred},
                              {"MES", (data.month() < 10 ? "0" : "") + std::to_string(data.month())},
                              {"DISCRI", historico}});
}

}  // namespace

void preencheBalancete(db::Connection& c, int exercicio)
{
    // Nothing is committed before the last line, so an exception on the way never reaches the
    // commit of a half-filled entity.
    db::TransactionScope transacao(c);
    c.execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP, GERA_AUDESP, DATA_INICIO) VALUES "
              "(:EMPRESA, 'FUNDO MUNICIPAL DE SAÚDE DE VILA DEMONSTRAÇÃO', 4, 6294, 'S', :INICIO)",
              Params{{"EMPRESA", std::int64_t{Entidade}}, {"INICIO", Date(1998, 1, 1)}});
    for (const Conta& conta : Plano) cadastraConta(c, conta);

    db::Statement insere =
        c.prepare("INSERT INTO CONDIA_TCE (SEQUENCIA, UG, IE, DATAE, BALCO, DEBIT, CREDI, ISF, MES, DISCRI) "
                  "VALUES (-1, :UG, :IE, :DATAE, :BALCO, :DEBIT, :CREDI, NULL, :MES, :DISCRI)");
    // The two opening entries share the credit account, which starts with 70,000 against 50,000
    // and 20,000 in the banks.
    lanca(insere, Date(exercicio, 1, 1), 1, "111110101", "237000000", Decimal(50000),
          "SALDO DE ABERTURA - RECURSOS LIVRES");
    lanca(insere, Date(exercicio, 1, 1), 1, "111110102", "237000000", Decimal(20000),
          "SALDO DE ABERTURA - RECURSOS VINCULADOS");
    for (int mes = 1; mes <= 12; ++mes) {
        // Amounts are in hundredths: January gives 3,012,345, or 30,123.45, and the payroll below
        // 2,506,789, or 25,067.89. The transfer exceeds the payroll in every month, so the bank
        // account 111110102 keeps growing, from 20,000 to 25,055.56 at the end of January.
        const Decimal repasse = Decimal::fromScaled(3000000 + mes * 12345, 2);
        const Decimal folha = Decimal::fromScaled(2500000 + mes * 6789, 2);
        lanca(insere, Date(exercicio, mes, 5), 4, "111110102", "451000000", repasse,
              "REPASSE DO FUNDO NACIONAL DE SAÚDE");
        lanca(insere, Date(exercicio, mes, 20), 4, "311000000", "213110000", folha, "FOLHA DE PAGAMENTO DO MÊS");
        // Pays exactly what was recorded on the 20th, so the supplier account 213110000 returns to
        // zero each month.
        lanca(insere, Date(exercicio, mes, 25), 4, "213110000", "111110102", folha, "PAGAMENTO DA FOLHA DO MÊS");
    }
    transacao.commit();
}

}  // namespace audesp::demo
