/*
 * Fills the test database with a small town whose balances can be worked out by hand, and turns
 * stored balance rows into text that tests can compare. SetUp writes the entities, then the chart
 * through `conta`, then the diary through `lanca`, so a test starts with postings but with no
 * balance calculated. The modules under test are built when first asked for, which lets a test add
 * rows or change settings before that. Results come back through `balancete` or `todasAsLinhas`,
 * which share the line format of `formata`.
 */
#include "BalanceteTeste.h"

#include <array>
#include <tuple>

#include "data/Valores.h"
#include "dbclient/FieldConvert.h"
#include "settings/Sessao.h"
#include "support/TdmDeTeste.h"

namespace audesp::teste {

namespace {

using db::Params;
using db::Value;

// A missing ISF is stored as NULL, not as an empty text. The calculation then falls back on the
// account's own ISF: the 1000.00 posted to 111110101 without one comes out under F.
Value textoOuNulo(const std::string& texto) { return texto.empty() ? Value{} : Value{texto}; }

}  // namespace

std::string formata(const LinhaBalancete& l)
{
    // Credit stands before debit and amounts carry two decimals; the expected rows written out in
    // the tests depend on both.
    return std::to_string(l.ug) + "|" + l.balco + "|" + l.isf + "|" + l.saldoInicial.toString(2) + "|" +
           l.credito.toString(2) + "|" + l.debito.toString(2) + "|" + l.saldoFinal.toString(2);
}

void BalanceteTeste::SetUp()
{
    BancoDeTeste::SetUp();
    db::Connection& c = conexao();
    c.execute("UPDATE CADCLI SET MEXER = '2022', EST = 'SP', EMPRESA = 1, DB = 1, ADP_TIPOBALANC = 'N'");
    // The :EMPRESA parameter fills TIPO as well, so each entity's type equals its number.
    for (const auto& [empresa, nome, codigo] :
         {std::tuple{1, "PREFEITURA MUNICIPAL", 100}, std::tuple{2, "CÂMARA MUNICIPAL", 200},
          std::tuple{3, "FUNDO MUNICIPAL", 100}})
        c.execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP, GERA_AUDESP) VALUES "
                  "(:EMPRESA, :NOME, :EMPRESA, :CODAUDESP, 'S')",
                  Params{{"EMPRESA", std::int64_t{empresa}},
                         {"NOME", std::string(nome)},
                         {"CODAUDESP", std::int64_t{codigo}}});
    c.execute("INSERT INTO TABEMPGRUPO (GRUPO, DESCRICAO) VALUES (1, 'PREFEITURA E FUNDO')");
    c.execute("INSERT INTO TABEMPREL (GRUPO, EMPRESA) VALUES (1, 1)");
    c.execute("INSERT INTO TABEMPREL (GRUPO, EMPRESA) VALUES (1, 3)");

    struct ContaDoPlano {
        const char* balco;
        const char* tipo;
        const char* isf;
        bool repeteNiveisAbaixo;
    };
    for (const ContaDoPlano& c : {ContaDoPlano{"100000000", "S", "", false},
                                  {"110000000", "S", "", false},
                                  {"111000000", "S", "", false},
                                  {"111110000", "S", "", false},
                                  {"111110100", "S", "", false},
                                  {"111110101", "A", "F", false},
                                  {"111110102", "A", "P", false},
                                  {"112000000", "A", "P", true},
                                  {"200000000", "S", "", false},
                                  {"210000000", "S", "", false},
                                  {"211000000", "A", "", false},
                                  {"800000000", "S", "", false},
                                  {"820000000", "S", "", false},
                                  {"821000000", "S", "", false},
                                  {"821140000", "A", "", false}})
        conta(c.balco, c.tipo, c.isf, c.repeteNiveisAbaixo);

    lanca(1, Date(2022, 1, 1), 1, "111110101", "", "211000000", "", "1000.00");
    lanca(1, Date(2022, 1, 2), 4, "111110102", "P", "111110101", "F", "200.00");
    lanca(1, Date(2022, 1, 31), 4, "112000000", "", "211000000", "", "50.00");
    lanca(1, Date(2022, 2, 15), 4, "111110101", "P", "211000000", "", "300.00");
    // Neither account is in the chart, so the 5.00 must leave no trace in the balance: unit 1's
    // February debits stay at 300.00, not 305.00.
    lanca(1, Date(2022, 2, 20), 4, "999999999", "", "999999998", "", "5.00");
    lanca(2, Date(2022, 1, 1), 1, "111110101", "", "211000000", "", "500.00");
    lanca(2, Date(2022, 2, 10), 4, "111110101", "F", "211000000", "", "70.00");
    lanca(3, Date(2022, 1, 10), 4, "112000000", "", "211000000", "", "30.00");
}

void BalanceteTeste::TearDown()
{
    // Reverse order of creation: the trial-balance module was built on the data module, so it goes
    // first, and both go before the base's own clean-up.
    modulo_.reset();
    dm_.reset();
    BancoDeTeste::TearDown();
}

TDM& BalanceteTeste::dm()
{
    if (!dm_) {
        dm_ = std::make_unique<TdmDeTeste>(BancosDeTeste(parametros(), parametros(), pasta()), sessao_);
    }
    return *dm_;
}

TDmBalanceteAUDESP& BalanceteTeste::modulo()
{
    if (!modulo_) modulo_ = std::make_unique<TDmBalanceteAUDESP>(dm());
    return *modulo_;
}

void BalanceteTeste::lancaEncerramento()
{
    // Taken in order, these bring 111110102 P from 200.00 to 210.00, then 112000000 from 50.00 to
    // 10.00 (IE 33), then 111110102 P from 210.00 to 185.00 (IE 34).
    lanca(1, Date(2022, 12, 31), 4, "111110102", "P", "111110101", "F", "10.00");
    lanca(1, Date(2022, 12, 31), 33, "211000000", "", "112000000", "", "40.00");
    lanca(1, Date(2022, 12, 31), 34, "211000000", "", "111110102", "P", "25.00");
}

void BalanceteTeste::lanca(int ug, Date data, int ie, const std::string& debito, const std::string& isfDebito,
                           const std::string& credito, const std::string& isfCredito, const char* valor)
{
    const Decimal quantia = Decimal::parse(valor);
    const char* sql = "INSERT INTO CONDIA_TCE (SEQUENCIA, UG, DB, IE, DATAE, BALCO, DEBIT, CREDI, ISF, DISCRI) "
                      "VALUES (-1, :UG, 1, :IE, :DATAE, :BALCO, :DEBIT, :CREDI, :ISF, 'LANCAMENTO DE TESTE')";
    // The debit half. The side without an amount gets Decimal(), not NULL, so a test that needs a
    // NULL side has to insert its own rows.
    conexao().execute(sql, Params{{"UG", std::int64_t{ug}},
                                  {"IE", std::int64_t{ie}},
                                  {"DATAE", data},
                                  {"BALCO", debito},
                                  {"DEBIT", quantia},
                                  {"CREDI", Decimal()},
                                  {"ISF", textoOuNulo(isfDebito)}});
    conexao().execute(sql, Params{{"UG", std::int64_t{ug}},
                                  {"IE", std::int64_t{ie}},
                                  {"DATAE", data},
                                  {"BALCO", credito},
                                  {"DEBIT", Decimal()},
                                  {"CREDI", quantia},
                                  {"ISF", textoOuNulo(isfCredito)}});
}

void BalanceteTeste::conta(const std::string& balco, const char* tipo, const char* isf, bool repeteNiveisAbaixo)
{
    // Digits of each level's prefix in the mask 9.9.9.99.99.99.
    constexpr std::array<std::size_t, 6> prefixos{1, 2, 3, 5, 7, 9};
    std::array<Value, 6> niveis;
    bool proprio = false;
    for (std::size_t i = 0; i < prefixos.size(); ++i) {
        // Keeps the level's prefix and fills up with zeros: 111110101 gives 100000000, 110000000,
        // 111000000, 111110000, 111110100 and itself. The code must have all nine digits, or the
        // count of zeros would wrap around.
        const std::string ancestral = balco.substr(0, prefixos[i]) + std::string(balco.size() - prefixos[i], '0');
        if (!proprio)
            niveis[i] = ancestral;
        else if (repeteNiveisAbaixo)
            niveis[i] = balco;
        // Set only after the level is stored, so the account's code still fills its own level. For
        // 112000000 that is N3, and N4 to N6 then repeat the code; for 211000000 they stay NULL.
        proprio = proprio || ancestral == balco;
    }
    conexao().execute("INSERT INTO CONPLA_TCE (PK_CONPLA_TCE, BALCO, TITCO, TIPO, IDENTIFICADOR_SUP_FINAN, N1, N2, N3, "
                      "N4, N5, N6, DB) "
                      "VALUES (-1, :BALCO, :TITCO, :TIPO, :ISF, :N1, :N2, :N3, :N4, :N5, :N6, 1)",
                      Params{{"BALCO", balco},
                             {"TITCO", "CONTA " + balco},
                             {"TIPO", std::string(tipo)},
                             {"ISF", textoOuNulo(isf)},
                             {"N1", niveis[0]},
                             {"N2", niveis[1]},
                             {"N3", niveis[2]},
                             {"N4", niveis[3]},
                             {"N5", niveis[4]},
                             {"N6", niveis[5]}});
}

std::vector<std::string> BalanceteTeste::balancete(int mes, const EscopoBalancete& escopo)
{
    std::vector<std::string> linhas;
    // The rows keep the order LeBalancete gives them, so an expected list must follow it too.
    for (const LinhaBalancete& l : LeBalancete(conexao(), mes, escopo)) linhas.push_back(formata(l));
    return linhas;
}

std::vector<std::string> BalanceteTeste::todasAsLinhas()
{
    std::vector<std::string> linhas;
    // The fixed order lets two snapshots of the table be compared as lists. The primary key is not
    // read, so a row rewritten with the same content under a new key counts as equal.
    const db::QueryResult r =
        conexao().query("SELECT MES, UG, BALCO, ISF, SALDO_INICIAL, CREDI, DEBIT, SALDO_FINAL FROM CONPLA_TCE_MES "
                        "ORDER BY MES, UG, BALCO, ISF");
    // LinhaBalancete is filled by position, so the column order of the query must match its
    // members, credit before debit.
    for (const auto& l : r.rows)
        linhas.push_back(data::textoDe(l[0]) + "|" +
                         formata({data::inteiroDe(l[1]), data::textoDe(l[2]), data::textoDe(l[3]),
                                  db::FieldConvert::toDecimal(l[4]), db::FieldConvert::toDecimal(l[5]),
                                  db::FieldConvert::toDecimal(l[6]), db::FieldConvert::toDecimal(l[7])}));
    return linhas;
}

}  // namespace audesp::teste
