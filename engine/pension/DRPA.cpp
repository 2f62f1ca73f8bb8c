/*
 * Checks an entity's monthly statement of expected and collected amounts, and fills the collected
 * ones from the accounting tables. VerificaJanela and verifica both walk the same table of twelve
 * amounts; the first returns the column to focus and needs no query, the second adds the duplicate
 * and sign checks. Importar runs one sum for each collected amount through the module's shared
 * CdsAux and writes the results into the current row of Cds, where the checks later read them. It
 * posts nothing itself.
 */
#include "pension/DRPA.h"

#include <array>
#include <vector>

#include "common/DataHora.h"
#include "common/Decimal.h"
#include "common/Texto.h"
#include "data/Valores.h"
#include "pension/TDMPrevidencia.h"

namespace audesp {
namespace {

constexpr const char* TabelaDRPA = "ADP_DRPA";
// Shared by both checks, so that window and module report a missing entity in the same words.
constexpr const char* MensagemEntidade = "Entidade deve ser informada!!!";
constexpr const char* MensagemMes = "Mês de referência deve ser informado!!!";

// The twelve amounts in table order, with their messages.
struct ValorDRPA {
    const char* coluna;
    const char* vazio;
    // Used by verifica for a negative amount, and for a zero CPA_PREVISTO in the years that
    // require it. VerificaJanela has its own text for that last case.
    const char* invalido;
};

// CPA_PREVISTO must stay first: VerificaJanela takes its message from Valores[0] and starts its
// loop at index 1. The order also decides which of several failures is reported.
constexpr std::array<ValorDRPA, 12> Valores{{
    {"CPA_PREVISTO", "\"Contribuição Patronal Prevista\" deve ser informado!!!",
     "Valor de \"Contribuição Patronal Prevista\" informado é inválido!!!"},
    {"CPA_RECEBIDO", "\"Contribuição Patronal Arrecadada\" deve ser informado!!!",
     "Valor de \"Contribuição Patronal Arrecadada\" informado é inválido!!!"},
    {"CSE_PREVISTO", "\"Contribuição de Servidores Prevista\" deve ser informado!!!",
     "Valor de \"Contribuição de Servidores Prevista\" informado é inválido!!!"},
    {"CSE_RECEBIDO", "\"Contribuição de Servidores Arrecadada\" deve ser informado!!!",
     "Valor de \"Contribuição de Servidores Arrecadada\" informado é inválido!!!"},
    {"PAR_PREVISTO", "\"Parcelamento Previsto\" deve ser informado!!!",
     "Valor de \"Parcelamento Previsto\" informado é inválido!!!"},
    {"PAR_RECEBIDO", "\"Parcelamento Arrecadado\" deve ser informado!!!!!!",
     "Valor de \"Parcelamento Arrecadado\" informado é inválido!!!"},
    {"AEQ_PREVISTO", "\"Aporte para Equacionamento do Déficit Atuarial Previsto\" deve ser informado!!!",
     "Valor de \"Aporte para Equacionamento do Déficit Atuarial Previsto\" informado é inválido!!!"},
    {"AEQ_RECEBIDO", "\"Aporte para Equacionamento do Déficit Atuarial Arrecadado\" deve ser informado!!!",
     "Valor de \"Aporte para Equacionamento do Déficit Atuarial Arrecadado\" informado é inválido!!!"},
    {"ACO_PREVISTO", "\"Aporte para Cobertura de Insuficiência Financeira Previsto\" deve ser informado!!!",
     "Valor de \"Aporte para Cobertura de Insuficiência Financeira Previsto\" informado é inválido!!!"},
    {"ACO_RECEBIDO", "\"Aporte para Cobertura de Insuficiência Financeira Arrecadado\" deve ser informado!!!",
     "Valor de \"Aporte para Cobertura de Insuficiência Financeira Arrecadado\" informado é inválido!!!"},
    {"CPR_PREVISTO", "\"Compensação Previdênciaria Prevista\" deve ser informado!!!",
     "Valor de \"Compensação Previdênciaria Prevista\" informado é inválido!!!"},
    {"CPR_RECEBIDO", "\"Compensação Previdênciaria Arrecadada\" deve ser informado!!!",
     "Valor de \"Compensação Previdênciaria Arrecadado\" informado é inválido!!!"},
}};

// The collected amounts the import fills, in the order of its sums: a revenue sum by code prefixes,
// or (no prefix) the diary's shortfall accounts.
struct Importacao {
    const char* coluna;
    // The number of prefixes fixes how many parameters the query gets, P0 onwards; an empty list
    // selects the diary sum instead.
    std::vector<const char*> prefixos;
};

// The _PREVISTO columns are absent, so an import leaves the expected amounts as they were entered.
// The list is built on the first call and the same object is returned afterwards.
const std::array<Importacao, 6>& Importacoes()
{
    static const std::array<Importacao, 6> lista{{
        {"CPA_RECEBIDO", {"1215.02", "7215.02"}},
        {"CSE_RECEBIDO", {"1215.01"}},
        {"PAR_RECEBIDO", {"1215.03", "1215.51", "7215.03", "7215.51"}},
        {"AEQ_RECEBIDO", {"7999.01"}},
        {"ACO_RECEBIDO", {}},
        {"CPR_RECEBIDO", {"1999.03", "7999.03"}},
    }};
    return lista;
}

std::string SomaDaReceita(std::size_t prefixos)
{
    std::string sql =
        "SELECT COALESCE(SUM(Z.VAREC), 0) AS VALORARRECADADO FROM RECEIT Z JOIN RECDIS R ON R.FICHA = Z.FICHA "
        "JOIN TABEMPRESA E ON E.EMPRESA = R.EMPRESA WHERE Z.DTLAN BETWEEN :INICIO AND :FIM AND R.EMPRESA = "
        ":EMPRESA AND (";
    // The parentheses opened above hold the ORs together. AND binds tighter, so without them the
    // second prefix would match entries of other entities and periods.
    for (std::size_t i = 0; i < prefixos; ++i)
        sql += (i ? " OR " : "") + std::string("R.CODRE STARTING WITH :P") + std::to_string(i);
    return sql + ")";
}

// A line without credit or without debit still counts with the side it has.
constexpr const char* SomaDoDiario =
    "SELECT COALESCE(SUM(COALESCE(A.CREDI, 0) - COALESCE(A.DEBIT, 0)), 0) AS VALORARRECADADO FROM CONDIA_TCE A "
    "JOIN TABEMPRESA E ON E.EMPRESA = A.UG WHERE A.BALCO STARTING WITH '45132' AND A.BALCO NOT IN ('451320202', "
    "'451320205') AND A.IE < 30 AND A.DATAE BETWEEN :INICIO AND :FIM AND A.UG = :EMPRESA";

// Tells a missing amount from a zero one: null or blank text is empty, while "0" is a value and
// goes on to the sign checks.
bool Vazio(const db::Dataset& ds, const char* coluna) { return Trim(ds.field(coluna).asText()).empty(); }

// The checks compare the amount rounded to cents, so 0.004 counts as zero and -0.004 is not
// negative, while -0.01 is.
Decimal Centavos(const db::Dataset& ds, const char* coluna) { return Arredonda(ds.field(coluna).asDecimal(), 2); }

// The IMPORTA topic repeats in prose the prefixes of Importacoes and the account filter of
// SomaDoDiario. A change to either must be made in this text as well, or the help will describe
// another calculation.
const std::vector<TopicoDeAjuda>& Topicos()
{
    static const std::vector<TopicoDeAjuda> topicos{
        {"IMPORTA",
         "help_drpa_importa.html",
         "",
         {"A importação preenche somente as colunas \"Arrecadada\" do mês de referência escolhido, com os "
          "lançamentos da entidade no mês:",
          "Contribuição Patronal: receitas de código iniciado por 1215.02 ou 7215.02.",
          "Contribuição dos Servidores: receitas de código iniciado por 1215.01.",
          "Parcelamentos: receitas de código iniciado por 1215.03, 1215.51, 7215.03 ou 7215.51.",
          "Aporte para Equacionamento do Déficit Atuarial: receitas de código iniciado por 7999.01.",
          "Aporte para Cobertura de Insuficiência Financeira: os créditos menos os débitos do mês no diário das "
          "contas iniciadas por 45132, exceto 451320202 e 451320205.",
          "Compensação Previdenciária: receitas de código iniciado por 1999.03 ou 7999.03.",
          "Quem não concordar com os valores obtidos automaticamente deve informá-los manualmente. Os dados "
          "enviados são de responsabilidade do órgão informante."}},
        {"DRPA_CPA",
         "help_drpa_cpa.html",
         "Contribuição patronal (incluída a contribuição suplementar, quando houver)",
         {"Valores devidos mensalmente (não acumulados) pelo órgão empregador sobre a folha de pagamento de seus "
          "servidores, incluída a contribuição suplementar definida pela Portaria MF nº 464/2018.",
          "Prevista: o valor que o RPPS deveria receber no mês dos órgãos do município, conforme a base de cálculo "
          "da folha de pagamento.",
          "Arrecadada: o valor que esses órgãos repassaram ao RPPS no mês."}},
        {"DRPA_CSE",
         "help_drpa_cse.html",
         "Contribuição dos servidores (ativos, inativos e pensionistas)",
         {"Valores devidos mensalmente (não acumulados) pelos servidores ativos, inativos e pensionistas, "
          "normalmente retidos pelo órgão e repassados ao RPPS.",
          "Prevista: conforme a base de cálculo da folha de pagamento.",
          "Arrecadada: o valor que os órgãos repassaram ao RPPS no mês."}},
        {"DRPA_PAR",
         "help_drpa_par.html",
         "Parcelamentos",
         {"Contribuições devidas e não pagas que foram objeto de acordo de parcelamento.",
          "Prevista: o total que o RPPS deveria receber no mês (não acumulado), a soma do principal de cada "
          "parcela dos acordos com os juros, multas, atualização monetária e demais encargos.",
          "Arrecadada: o valor pago no mês, composto da mesma forma."}},
        {"DRPA_AEQ",
         "help_drpa_aeq.html",
         "Aporte para equacionamento do déficit atuarial",
         {"Repasses dos órgãos do município para o equacionamento do déficit atuarial, como o define a Portaria "
          "MF nº 464/2018.",
          "Prevista: o valor que a última avaliação atuarial fixa para o mês.",
          "Arrecadada: o valor recebido no mês. Nenhum dos dois é acumulado."}},
        {"DRPA_ACO",
         "help_drpa_aco.html",
         "Aporte para cobertura de insuficiência financeira",
         {"Repasses para a cobertura da insuficiência financeira do plano financeiro (na segregação da massa) ou "
          "do exercício.",
          "Prevista e arrecadada no mês, nenhuma das duas acumulada."}},
        {"DRPA_CPR",
         "help_drpa_cpr.html",
         "Compensação previdenciária",
         {"Repasses entre regimes de previdência, conforme acordo entre as partes.",
          "Prevista: conforme o acordo para o mês. Arrecadada: o valor recebido no mês.",
          "Ambas incluem os juros, multas e atualização monetária da compensação; nenhuma é acumulada."}},
    };
    return topicos;
}

}  // namespace

FamiliaDRPA::FamiliaDRPA(TDMPrevidencia& modulo)
    : FamiliaPrevidencia(modulo, "CdsDrpa", TabelaDRPA, "PK_ADP_DRPA",
                         "SELECT * FROM ADP_DRPA WHERE EMPRESA=:EMPRESA ORDER BY MESREF DESC")
{
}

// Stops at the first failure, in the order entity, month, CPA_PREVISTO, then the other eleven
// amounts. For those eleven it tests only that they are filled; negative values and a month
// already stored are left to verifica.
std::optional<FalhaVerificacao> FamiliaDRPA::VerificaJanela()
{
    auto falha = [](const char* mensagem, const char* campo) {
        // The empty campo passed for the entity means there is no column to focus.
        return std::optional<FalhaVerificacao>(FalhaVerificacao{mensagem, TabelaDRPA, campo, std::nullopt});
    };
    if (Vazio(Cds, "EMPRESA")) return falha(MensagemEntidade, "");
    if (Vazio(Cds, "MESREF")) return falha(MensagemMes, "MESREF");
    if (Vazio(Cds, "CPA_PREVISTO")) return falha(Valores[0].vazio, "CPA_PREVISTO");
    // The empty test above has to come first, so that a blank amount gets the "deve ser informado"
    // message and not the one for an invalid value. In 2021 both zero and negative amounts stop
    // here.
    if (modulo().RetornaExercicio() == "2021" && Centavos(Cds, "CPA_PREVISTO") <= Decimal(0))
        return falha("\"Contribuição Patronal Prevista\" informado é inválido!!!", "CPA_PREVISTO");
    for (std::size_t i = 1; i < Valores.size(); ++i)
        if (Vazio(Cds, Valores[i].coluna)) return falha(Valores[i].vazio, Valores[i].coluna);
    return std::nullopt;
}

// Runs the cheap tests for entity and month first, because the duplicate query binds both values.
// The amounts come last, so an insert for a month already stored is reported as such even when
// amounts are missing too.
std::optional<std::string> FamiliaDRPA::verifica()
{
    const std::string empresa = Trim(Cds.field("EMPRESA").asText());
    if (empresa.empty()) return MensagemEntidade;
    if (Vazio(Cds, "MESREF")) return MensagemMes;
    // On a change the row itself is already stored under this entity and month and would be found,
    // hence the restriction to "I".
    if (modulo().AOp == "I" &&
        modulo().ExisteNoAux(
            "SELECT EMPRESA FROM ADP_DRPA WHERE EMPRESA = :EMPRESA AND MESREF = :MESREF",
            db::Params{{"EMPRESA", Cds.field("EMPRESA").asInt64()}, {"MESREF", Cds.field("MESREF").asText()}}))
        return "Mês de referência já informado para a Entidade \"" + empresa + "\" !!!";
    // The exercise is text, so it is converted to compare as a number: "2020" gives false, "2021"
    // and later give true.
    const bool patronalObrigatoria = data::inteiroDe(db::Value{modulo().RetornaExercicio()}) > 2020;
    // Each amount is tested for empty, then negative, then zero. With exercise 2022, a
    // CPA_PREVISTO of 0.00 is refused, but a CSE_PREVISTO of 0.00 is accepted; with 2020 both
    // pass.
    for (const ValorDRPA& v : Valores) {
        if (Vazio(Cds, v.coluna)) return v.vazio;
        const Decimal valor = Centavos(Cds, v.coluna);
        if (valor < Decimal(0)) return v.invalido;
        if (patronalObrigatoria && std::string_view(v.coluna) == "CPA_PREVISTO" && valor == Decimal(0))
            return v.invalido;
    }
    return std::nullopt;
}

// Replaces the six collected amounts of the current row with the sums for the month `mes` of the
// module's exercise. The entity comes from the module's AEmpresa, not from the row's EMPRESA
// field. Exceptions are turned into the returned result and do not reach the caller.
ResultadoOperacao FamiliaDRPA::Importar(std::string_view mes)
{
    try {
        const int ano = static_cast<int>(data::inteiroDe(db::Value{modulo().RetornaExercicio()}));
        const int numero = static_cast<int>(data::inteiroDe(db::Value{Trim(mes)}));
        // The period runs from the first to the last day of the month, both included by BETWEEN:
        // "02" in 2020 gives 1 to 29 February. Date takes the year first and UltimoDiaMes the
        // month first; swapped integers would still compile.
        db::Params periodo{{"INICIO", Date(ano, numero, 1)},
                           {"FIM", Date(ano, numero, UltimoDiaMes(numero, ano))},
                           {"EMPRESA", std::int64_t{modulo().AEmpresa}}};
        db::TClientDataSet& aux = modulo().CdsAux;
        for (const Importacao& kind : Importacoes()) {
            // Each query starts from a fresh copy of the three common parameters. PAR_RECEBIDO
            // sets P0 to P3 and AEQ_RECEBIDO after it only P0, so a shared set would carry P1 to
            // P3 into a query that does not name them.
            db::Params p = periodo;
            for (std::size_t i = 0; i < kind.prefixos.size(); ++i)
                p.set("P" + std::to_string(i), std::string(kind.prefixos[i]));
            // The same dataset serves all six queries, so the previous result is closed before the
            // command and parameters change.
            aux.close();
            aux.setCommandText(kind.prefixos.empty() ? SomaDoDiario : SomaDaReceita(kind.prefixos.size()));
            aux.params() = p;
            aux.open();
            // Overwrites whatever the column held, with 0 when the month has no matching entries.
            Cds.field(kind.coluna).setDecimal(Arredonda(aux.field("VALORARRECADADO").asDecimal(), 2));
        }
        aux.close();
        return ResultadoOperacao::Feito();
    } catch (const std::exception& e) {
        // Amounts written before the exception stay in the row, as the loop sets them one at a
        // time.
        return ResultadoOperacao::Erro(std::string("Erro: ") + e.what());
    }
}

std::string FamiliaDRPA::Ajuda(std::string_view chave)
{
    return modulo().PaginaDeAjuda(Topicos(), chave, "help_drpa.html");
}

}  // namespace audesp
