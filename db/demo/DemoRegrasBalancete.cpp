/*
 * Builds a water-service entity whose books let trial-balance rules be tried out: its chart
 * accounts, bank account, supplier and a year of entries. The chart is completed before the
 * entries, which Lancamentos writes as balanced pairs in the diary and, by separate calls, as
 * movements in the cash book. Twelve regular months are followed by a few March entries that break
 * the pattern on purpose, so diary, control accounts and cash book differ by known amounts. The
 * work runs in one transaction, committed at the end.
 */
#include "DemoRegrasBalancete.h"

#include <array>
#include <string>
#include <string_view>
#include <tuple>

#include "common/DataHora.h"
#include "common/Decimal.h"

namespace audesp::demo {

namespace {

using db::Params;
using db::Value;

// An account of the court's chart: its code, title, synthetic or analytic, nature, system (P
// patrimonial, C control), default financial-surplus indicator and, for the accounts detailed by
// current account, the kind of current account (TAG) with its description.
struct ContaRegras {
    // Nine digits, as niveisDaConta needs, and not null, since a std::string is built from it. The
    // array's declared size must therefore equal its number of rows: a surplus element would hold
    // null pointers.
    const char* balco;
    const char* titulo;
    const char* tipo;
    const char* natureza;
    const char* sistema;
    // An empty text is stored as NULL, as with especific.
    const char* isf;
    // 0 means no current account and is stored as NULL.
    int tag = 0;
    const char* especific = "";
};

// The accounts the other parts of the demo town use are left alone: the synthetic levels they share
// stay as they are, every analytic account here is the entity's own.
constexpr std::array<ContaRegras, 36> PlanoRegras{{
    {"100000000", "ATIVO", "S", "D", "P", ""},
    {"110000000", "ATIVO CIRCULANTE", "S", "D", "P", ""},
    {"111000000", "CAIXA E EQUIVALENTES DE CAIXA", "S", "D", "P", ""},
    {"111130000", "BANCOS CONTA MOVIMENTO - ADMINISTRAÇÃO INDIRETA", "S", "D", "P", ""},
    {"111130100", "BANCOS CONTA MOVIMENTO - AUTARQUIAS", "S", "D", "P", ""},
    {"111130101", "BANCOS CONTA MOVIMENTO - SERVIÇO DE ÁGUA E ESGOTO", "A", "D", "P", "F", 2, "(2) DOMICÍLIO BANCÁRIO"},
    {"200000000", "PASSIVO E PATRIMÔNIO LÍQUIDO", "S", "C", "P", ""},
    {"210000000", "PASSIVO CIRCULANTE", "S", "C", "P", ""},
    {"211000000", "OBRIGAÇÕES A PAGAR A CURTO PRAZO", "S", "C", "P", ""},
    {"211200000", "FORNECEDORES A PAGAR", "S", "C", "P", ""},
    {"211200100", "FORNECEDORES A PAGAR - AUTARQUIAS", "S", "C", "P", ""},
    {"211200101", "FORNECEDORES DE MATERIAL DO SERVIÇO DE ÁGUA", "A", "C", "P", "F", 3, "(3) CREDOR/FORNECEDOR"},
    {"230000000", "PATRIMÔNIO LÍQUIDO", "S", "C", "P", ""},
    {"231000000", "PATRIMÔNIO SOCIAL E CAPITAL SOCIAL", "S", "C", "P", ""},
    {"231110000", "PATRIMÔNIO SOCIAL", "S", "C", "P", ""},
    {"231110100", "PATRIMÔNIO SOCIAL DO SERVIÇO DE ÁGUA", "A", "C", "P", "P"},
    {"300000000", "VARIAÇÃO PATRIMONIAL DIMINUTIVA", "S", "D", "P", ""},
    {"330000000", "USO DE BENS, SERVIÇOS E CONSUMO DE CAPITAL FIXO", "S", "D", "P", ""},
    {"331000000", "USO DE MATERIAL DE CONSUMO", "S", "D", "P", ""},
    {"331110000", "CONSUMO DE MATERIAL", "S", "D", "P", ""},
    {"331110100", "MATERIAL DE TRATAMENTO DE ÁGUA", "A", "D", "P", ""},
    {"400000000", "VARIAÇÃO PATRIMONIAL AUMENTATIVA", "S", "C", "P", ""},
    {"440000000", "EXPLORAÇÃO E VENDA DE BENS, SERVIÇOS E DIREITOS", "S", "C", "P", ""},
    {"441000000", "VENDA DE MERCADORIAS E SERVIÇOS", "S", "C", "P", ""},
    {"441110000", "VENDA DE SERVIÇOS", "S", "C", "P", ""},
    {"441110100", "TARIFAS DE ÁGUA E ESGOTO", "A", "C", "P", ""},
    {"700000000", "CONTROLES DA APROVAÇÃO DO PLANEJAMENTO E ORÇAMENTO", "S", "D", "C", ""},
    {"720000000", "CONTROLES DA DISPONIBILIDADE DE RECURSOS", "S", "D", "C", ""},
    {"721000000", "DISPONIBILIDADE DE RECURSOS", "S", "D", "C", ""},
    {"721110000", "CONTROLE DA DISPONIBILIDADE DE RECURSOS", "S", "D", "C", ""},
    {"721110100", "CONTROLE DA DISPONIBILIDADE DE RECURSOS DO SERVIÇO DE ÁGUA", "A", "D", "C", ""},
    {"800000000", "CONTROLES DA EXECUÇÃO DO PLANEJAMENTO E ORÇAMENTO", "S", "C", "C", ""},
    {"820000000", "EXECUÇÃO DA DISPONIBILIDADE DE RECURSOS", "S", "C", "C", ""},
    {"821000000", "EXECUÇÃO DA DISPONIBILIDADE DE RECURSOS", "S", "C", "C", ""},
    {"821110000", "DISPONIBILIDADE POR DESTINAÇÃO DE RECURSOS", "S", "C", "C", ""},
    {"821110100", "DISPONIBILIDADE POR DESTINAÇÃO DE RECURSOS DO SERVIÇO DE ÁGUA", "A", "C", "C", ""},
}};

// Taken from the constant this builder's callers can also use, so the entity number is set in one
// place.
constexpr int Entidade = EntidadeRegrasBalancete;
constexpr const char* ContaBancaria = "50";
// The supplier of the water treatment material and the account of what is owed to it.
constexpr const char* ContaFornecedores = "211200101";
// The supplier's CODIF in DESFOR, repeated in the diary rows that carry the supplier.
constexpr int CodigoFornecedor = 9501;
constexpr const char* CnpjFornecedor = "11222333000181";

// Expects a valid pointer, since it reads the first character; absence is expressed by an empty
// text.
Value textoOuNulo(const char* texto) { return *texto ? Value{std::string(texto)} : Value{}; }

// N1 to N6 of a code of the mask 9.9.9.99.99.99: the ancestor of each level up to the account's
// own, NULL below it.
std::array<Value, 6> niveisDaConta(const std::string& balco)
{
    // Lengths of the prefixes that make up the levels. 111130100 gives 100000000, 110000000,
    // 111000000, 111130000 and 111130100, and N6 stays NULL.
    constexpr std::array<std::size_t, 6> digitos{1, 2, 3, 5, 7, 9};
    std::array<Value, 6> niveis;
    for (std::size_t i = 0; i < digitos.size(); ++i) {
        // Padding with zeros back to the full length turns a prefix into the code of a real chart
        // account. A code shorter than nine characters could make the subtraction wrap around.
        const std::string ancestral = balco.substr(0, digitos[i]) + std::string(balco.size() - digitos[i], '0');
        niveis[i] = ancestral;
        // Stops at the account's own level; going on would repeat its code in the deeper levels
        // instead of leaving them NULL.
        if (ancestral == balco) break;
    }
    return niveis;
}

// Adds the account unless its code is already in the chart. An existing row keeps its title,
// nature and levels, which is what lets this plan list synthetic accounts shared with other
// builders.
void incluiConta(db::Connection& c, const ContaRegras& conta)
{
    if (!db::isNull(c.scalar("SELECT FIRST 1 PK_CONPLA_TCE FROM CONPLA_TCE WHERE BALCO = :BALCO",
                             Params{{"BALCO", std::string(conta.balco)}})))
        return;
    // An account with six levels fills the whole array; for the others the trailing elements are
    // still default values and are bound as NULL.
    const auto n = niveisDaConta(conta.balco);
    c.execute(
        "INSERT INTO CONPLA_TCE (PK_CONPLA_TCE, BALCO, TITCO, TIPO, D_C, GRUPO, IDENTIFICADOR_SUP_FINAN, TAG, "
        "ESPECIFIC, N1, N2, N3, N4, N5, N6) VALUES (-1, :BALCO, :TITCO, :TIPO, :D_C, :GRUPO, :ISF, :TAG, :ESPECIFIC, "
        ":N1, :N2, :N3, :N4, :N5, :N6)",
        Params{{"BALCO", std::string(conta.balco)},
               {"TITCO", std::string(conta.titulo)},
               {"TIPO", std::string(conta.tipo)},
               {"D_C", std::string(conta.natureza)},
               {"GRUPO", std::string(conta.sistema)},
               {"ISF", textoOuNulo(conta.isf)},
               {"TAG", conta.tag ? Value{std::int64_t{conta.tag}} : Value{}},
               {"ESPECIFIC", textoOuNulo(conta.especific)},
               {"N1", n[0]},
               {"N2", n[1]},
               {"N3", n[2]},
               {"N4", n[3]},
               {"N5", n[4]},
               {"N6", n[5]}});
}

// Gives the chart accounts without levels (added by builders that leave them out) the levels of
// their codes: the trial balance refuses a chart with accounts outside its levels.
void completaNiveis(db::Connection& c)
{
    // Covers the whole chart, not just PlanoRegras, so it has to run after the accounts are in. N1
    // is enough as a test because niveisDaConta sets it for each code, so rows done once are not
    // selected again.
    const db::QueryResult semNiveis = c.query("SELECT BALCO FROM CONPLA_TCE WHERE N1 IS NULL");
    for (const auto& linha : semNiveis.rows) {
        // Needs BALCO to hold text: std::get throws std::bad_variant_access on a NULL.
        const std::string balco = std::get<std::string>(linha.front());
        const auto n = niveisDaConta(balco);
        c.execute(
            "UPDATE CONPLA_TCE SET N1 = :N1, N2 = :N2, N3 = :N3, N4 = :N4, N5 = :N5, N6 = :N6 WHERE BALCO = :BALCO",
            Params{
                {"BALCO", balco}, {"N1", n[0]}, {"N2", n[1]}, {"N3", n[2]}, {"N4", n[3]}, {"N5", n[4]}, {"N6", n[5]}});
    }
}

// The diary, the cash book and the documents of the entity's entries.
class Lancamentos {
public:
    // Both statements are prepared once and executed again with new parameters for each row, which
    // suits the many entries of a year.
    explicit Lancamentos(db::Connection& c)
        : diario_(
              c.prepare("INSERT INTO CONDIA_TCE (SEQUENCIA, UG, IE, DATAE, BALCO, DEBIT, CREDI, NDOC, ANO_DOC, MES, "
                        "DISCRI, TAG, FORN_TIPO, FORN_IDENT, CODIF) VALUES (-1, :UG, :IE, :DATAE, :BALCO, :DEBIT, "
                        ":CREDI, :NDOC, :ANO_DOC, :MES, :DISCRI, :TAG, :FORN_TIPO, :FORN_IDENT, :CODIF)")),
          caixa_(c.prepare("INSERT INTO ORDCAI (PK_ORDCAI, CONTA, CONTAD, DTLAN, CREDI, DEBIT, NOME) VALUES "
                           "(-1, :CONTA, '1', :DTLAN, :CREDI, :DEBIT, :NOME)"))
    {
    }

    // The entries on the suppliers' account carry the supplier as their current account.
    void lanca(Date data, int ie, const char* debito, const char* credito, const Decimal& valor,
               const std::string& historico, const std::string& documento = {})
    {
        // Two digits are stored, so March is "03" and October "10".
        const std::string mes = (data.month() < 10 ? "0" : "") + std::to_string(data.month());
        // One call writes two rows, the debit account with valor in DEBIT and the credit account
        // with valor in CREDI, with zero on the other side. Debits and credits thus stay equal
        // whatever is booked. The swapped order of the tuple members is what separates the two
        // sides.
        for (const auto& [conta, deb, cred] :
             {std::tuple{debito, valor, Decimal()}, std::tuple{credito, Decimal(), valor}}) {
            // Compares the characters, not the pointers; comparing two const char* directly would
            // depend on where the literals are stored. When it matches, the four supplier columns
            // are filled together, otherwise they are all NULL.
            const bool doFornecedor = std::string_view(conta) == ContaFornecedores;
            diario_.execute(Params{{"UG", std::int64_t{Entidade}},
                                   {"IE", std::int64_t{ie}},
                                   {"DATAE", data},
                                   {"BALCO", std::string(conta)},
                                   {"DEBIT", deb},
                                   {"CREDI", cred},
                                   {"NDOC", documento.empty() ? Value{} : Value{documento}},
                                   {"ANO_DOC", documento.empty() ? Value{} : Value{std::to_string(data.year())}},
                                   {"MES", mes},
                                   {"DISCRI", historico},
                                   {"TAG", doFornecedor ? Value{std::int64_t{3}} : Value{}},
                                   {"FORN_TIPO", doFornecedor ? Value{std::string("1")} : Value{}},
                                   {"FORN_IDENT", doFornecedor ? Value{std::string(CnpjFornecedor)} : Value{}},
                                   {"CODIF", doFornecedor ? Value{std::int64_t{CodigoFornecedor}} : Value{}}});
        }
    }

    // Independent of lanca, so an entry on the bank account needs its own call here to keep the
    // books level. The sides are reversed against the diary: money coming in goes to CREDI, while
    // the diary debits the bank account for it.
    void movimentaCaixa(Date data, const Decimal& entrada, const Decimal& saida, const std::string& historico)
    {
        caixa_.execute(Params{{"CONTA", std::string(ContaBancaria)},
                              {"DTLAN", data},
                              {"CREDI", entrada},
                              {"DEBIT", saida},
                              {"NOME", historico}});
    }

private:
    // Belongs to the connection given to the constructor, which has to stay open while entries are
    // being made.
    db::Statement diario_;
    db::Statement caixa_;
};

// The kinds of the routine entries (CONDIA_TCE.IE) the demo books: 4 is the liquidation the rules
// look for.
constexpr int Arrecadacao = 3;
// Debits the expense and credits the supplier; the payment later reverses the supplier's side.
constexpr int Liquidacao = 4;
constexpr int Pagamento = 5;

// The chart account tied to the entity's bank account through BALCO_TCE. An entry here is the
// diary's counterpart of a cash-book movement.
constexpr const char* Banco = "111130101";
constexpr const char* Fornecedores = ContaFornecedores;
// Moves together with the bank account: debited against 821110100 on a receipt, credited on a
// payment.
constexpr const char* Controle = "721110100";
constexpr const char* Disponivel = "821110100";

}  // namespace

// Expects the entity, its bank account and its supplier not to be there yet, as they are inserted
// without a check; the chart accounts alone are tested for existence.
void preencheRegrasBalancete(db::Connection& c, int exercicio)
{
    // Opened before the first insert and committed after the last, so an exception on the way
    // leaves without reaching the commit.
    db::TransactionScope transacao(c);
    c.execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP, GERA_AUDESP, DATA_INICIO) VALUES "
              "(:EMPRESA, 'SERVIÇO AUTÔNOMO DE ÁGUA E ESGOTO DE VILA DEMONSTRAÇÃO', 3, 6295, 'S', :INICIO)",
              Params{{"EMPRESA", std::int64_t{Entidade}}, {"INICIO", Date(2001, 1, 1)}});
    // Links the cash book to the chart: ORDCAI rows name account 50, diary rows name the BALCO
    // given here, and this row connects the two.
    c.execute("INSERT INTO DESCON (CONTA, CONTAC, NOME_COMPLETO, BANCO, AGENCIA, BALCO_TCE, EMPRESA) VALUES "
              "(:CONTA, '7788-9', 'BANCO DO BRASIL - SAAE MOVIMENTO', '001', '0123', :BALCO, :EMPRESA)",
              Params{{"CONTA", std::string(ContaBancaria)},
                     {"BALCO", std::string(Banco)},
                     {"EMPRESA", std::int64_t{Entidade}}});
    for (const ContaRegras& conta : PlanoRegras) incluiConta(c, conta);
    completaNiveis(c);
    // The formatted number in INSMF repeats the digits of CnpjFornecedor as a literal, so both
    // have to be changed together. Type 1 here corresponds to the FORN_TIPO "1" of the diary rows.
    c.execute("INSERT INTO DESFOR (CODIF, CODTIP, INSMF, NOME, AUDESP_TIPO, AUDESP_NUMERO) VALUES "
              "(:CODIF, '02', '11.222.333/0001-81', 'QUÍMICA DO VALE TRATAMENTO DE ÁGUA LTDA', 1, :CNPJ)",
              Params{{"CODIF", std::int64_t{CodigoFornecedor}}, {"CNPJ", std::string(CnpjFornecedor)}});
    // Lists the suppliers' account, whose diary entries carry the current-account columns.
    c.execute("INSERT INTO BALANCETE_DETALHA (BALCO) VALUES (:BALCO)",
              Params{{"BALCO", std::string(ContaFornecedores)}});

    Lancamentos l(c);
    const Decimal abertura(80000);
    // The opening takes three records: the bank balance against equity, the control pair, and the
    // cash book. Leaving one out would make the books differ from the first day.
    l.lanca(Date(exercicio, 1, 1), 1, Banco, "231110100", abertura, "SALDO DE ABERTURA DO SERVIÇO DE ÁGUA");
    l.lanca(Date(exercicio, 1, 1), 1, Controle, Disponivel, abertura, "DISPONIBILIDADE DE ABERTURA");
    l.movimentaCaixa(Date(exercicio, 1, 1), abertura, Decimal(), "SALDO DE ABERTURA");
    for (int mes = 1; mes <= 12; ++mes) {
        // The amounts are in hundredths and grow month by month: January gives 12100.00 of tariffs
        // and 9050.00 of material, December 13200.00 and 9600.00. Different amounts make it
        // possible to tell the months apart in a report.
        const Decimal tarifas = Decimal::fromScaled(1200000 + mes * 10000, 2);
        const Decimal material = Decimal::fromScaled(900000 + mes * 5000, 2);
        // No padding is applied to the month, so March gives 000103 and October the longer
        // 0001010.
        const std::string empenho = "00010" + std::to_string(mes);
        l.lanca(Date(exercicio, mes, 5), Arrecadacao, Banco, "441110100", tarifas,
                "TARIFAS DE ÁGUA E ESGOTO ARRECADADAS");
        l.lanca(Date(exercicio, mes, 5), Arrecadacao, Controle, Disponivel, tarifas, "DISPONIBILIDADE DAS TARIFAS");
        l.movimentaCaixa(Date(exercicio, mes, 5), tarifas, Decimal(), "TARIFAS DO MÊS");
        // The liquidation on the 20th and the payment on the 25th use the same amount and
        // document, so a regular month leaves nothing owed to the supplier.
        l.lanca(Date(exercicio, mes, 20), Liquidacao, "331110100", Fornecedores, material,
                "MATERIAL DE TRATAMENTO LIQUIDADO", empenho);
        l.lanca(Date(exercicio, mes, 25), Pagamento, Fornecedores, Banco, material,
                "PAGAMENTO DO MATERIAL DE TRATAMENTO", empenho);
        // The accounts are reversed against the receipt: paying reduces the available resources,
        // so the control account is credited.
        l.lanca(Date(exercicio, mes, 25), Pagamento, Disponivel, Controle, material,
                "DISPONIBILIDADE UTILIZADA NO PAGAMENTO");
        l.movimentaCaixa(Date(exercicio, mes, 25), Decimal(), material, "PAGAMENTO DO MATERIAL");
    }

    // March: a receipt without its control and cash-book entries, a payment beyond the liquidated.
    l.lanca(Date(exercicio, 3, 10), Arrecadacao, Banco, "441110100", Decimal(1500), "TARIFAS RECEBIDAS SEM CONTROLE");
    // Uses March's document number, so 000103 has 9150.00 liquidated against 9650.00 paid, and the
    // suppliers' account is left with a debit of 500.00.
    l.lanca(Date(exercicio, 3, 15), Pagamento, Fornecedores, Banco, Decimal(500),
            "PAGAMENTO EM DUPLICIDADE AO FORNECEDOR", "000103");
    // The control and cash-book sides of the extra payment are booked, so the payment itself opens
    // no gap between the books. The receipt above is what does: at the end of March the diary's
    // bank balance is 90300.00, while the control account and the cash book stand at 88800.00, a
    // difference of 1500.00 that lasts to the end of the year.
    l.lanca(Date(exercicio, 3, 15), Pagamento, Disponivel, Controle, Decimal(500),
            "DISPONIBILIDADE UTILIZADA EM DUPLICIDADE");
    l.movimentaCaixa(Date(exercicio, 3, 15), Decimal(), Decimal(500), "PAGAMENTO EM DUPLICIDADE");
    // Has to stay after the March entries, or they would fall outside the unit of work.
    transacao.commit();
}

}  // namespace audesp::demo
