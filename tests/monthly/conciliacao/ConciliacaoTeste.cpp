/*
 * Seeds bank accounts, book movements, statement lines and monthly choices straight into the
 * tables with inserts, then runs the monthly generation and reads back what it left. A test adds
 * its rows after SetUp and before executa, since the run works on what is stored by then. Results
 * come from two places: the XML through le, and the account's columns through situacao and trava.
 * The database connection is the state these helpers share.
 */
#include "monthly/conciliacao/ConciliacaoTeste.h"
#include "support/Arquivos.h"

#include "common/Charset.h"
#include "monthly/EtapasDoPrograma.h"
#include "monthly/conciliacao/ConciliacaoBancaria.h"

namespace audesp::teste {

namespace {

db::Value dataOuNula(const std::optional<Date>& dia) { return dia ? db::Value{*dia} : db::Value{}; }
db::Value textoOuNulo(const std::string& t) { return t.empty() ? db::Value{} : db::Value{t}; }
// Zero stands for "no number", so a test cannot store a literal 0 in ORDPG or NTRANSF through
// movimento.
db::Value inteiroOuNulo(int n) { return n ? db::Value{std::int64_t{n}} : db::Value{}; }

}  // namespace

void ConciliacaoTeste::SetUp()
{
    MensalTeste::SetUp();
    // The clock gives the same instant on each call, so results do not depend on the day the tests
    // run.
    sessao().Relogio = [] { return DateTime{Date(2022, 6, 10), Time(9, 30, 0)}; };
    mensais().Etapas.usa(DocumentoMensal::Conciliacao, EtapasDoPrograma());
    marca({DocumentoMensal::Conciliacao});
}

void ConciliacaoTeste::contaBancaria(const Conta& c)
{
    conexao().execute(
        "INSERT INTO DESCON (CONTA, CONTAC, NOME_COMPLETO, BANCO, AGENCIA, AGENCIA_XML, DVAGENCIA_XML, "
        "CONTA_XML, DV_CONTA_XML, BALCO, BALCO_TCE, DTLAN, DATA_ENCERRA, EMPRESA) VALUES (:CONTA, :CONTAC, :NOME, "
        ":BANCO, :AGENCIA, :AGENCIA_XML, :DVAGENCIA_XML, :CONTA_XML, :DV_CONTA_XML, :BALCO, :BALCO, :DTLAN, "
        ":ENCERRA, :EMPRESA)",
        db::Params{{"CONTA", c.conta},
                   {"CONTAC", "1.1.1." + c.conta},
                   {"NOME", c.descricao.empty() ? "CONTA BANCÁRIA " + c.conta : c.descricao},
                   {"BANCO", textoOuNulo(c.banco)},
                   {"AGENCIA", textoOuNulo(c.agencia)},
                   {"AGENCIA_XML", textoOuNulo(c.agenciaXml)},
                   {"DVAGENCIA_XML", textoOuNulo(c.dvAgenciaXml)},
                   {"CONTA_XML", textoOuNulo(c.contaXml)},
                   {"DV_CONTA_XML", textoOuNulo(c.dvContaXml)},
                   {"BALCO", c.balco},
                   {"DTLAN", c.abertura},
                   {"ENCERRA", dataOuNula(c.encerramento)},
                   {"EMPRESA", std::int64_t{c.empresa}}});
}

// Amounts arrive as text and are parsed to Decimal, so cents stay exact. Each row is sent with -1
// as its key and nothing is returned; a test must find the row by its other columns.
void ConciliacaoTeste::movimento(const std::string& conta, const Date& dia, const std::string& credito,
                                 const std::string& debito, std::optional<Date> compensada, const std::string& nome,
                                 int ordpg, int ntransf, const std::string& cheque)
{
    conexao().execute(
        "INSERT INTO ORDCAI (PK_ORDCAI, CONTA, DTLAN, CREDI, DEBIT, NOME, ORDPG, NTRANSF, CHEQN, DTCOMPENSA) "
        "VALUES (-1, :CONTA, :DTLAN, :CREDI, :DEBIT, :NOME, :ORDPG, :NTRANSF, :CHEQN, :COMPENSA)",
        db::Params{{"CONTA", conta},
                   {"DTLAN", dia},
                   {"CREDI", Decimal::parse(credito)},
                   {"DEBIT", Decimal::parse(debito)},
                   {"NOME", textoOuNulo(nome)},
                   {"ORDPG", inteiroOuNulo(ordpg)},
                   {"NTRANSF", inteiroOuNulo(ntransf)},
                   {"CHEQN", textoOuNulo(cheque)},
                   {"COMPENSA", dataOuNula(compensada)}});
}

// Unlike nome in movimento, an empty historico is bound as an empty text.
void ConciliacaoTeste::extrato(const std::string& conta, const Date& dia, const std::string& credito,
                               const std::string& debito, std::optional<Date> contabilizada,
                               const std::string& historico)
{
    conexao().execute(
        "INSERT INTO EXTRATO_BANCARIO (PK_EXTRATO_BANCARIO, CONTA, DTLAN, HISTORICO, CREDI, DEBIT, DTCONTABIL) "
        "VALUES (-1, :CONTA, :DTLAN, :HISTORICO, :CREDI, :DEBIT, :CONTABIL)",
        db::Params{{"CONTA", conta},
                   {"DTLAN", dia},
                   {"HISTORICO", historico},
                   {"CREDI", Decimal::parse(credito)},
                   {"DEBIT", Decimal::parse(debito)},
                   {"CONTABIL", dataOuNula(contabilizada)}});
}

// A credit of "100.00" on 10/05 yields an ORDCAI row with DTCOMPENSA 10/05 and an EXTRATO_BANCARIO
// row with DTCONTABIL 10/05. Nothing links the two rows except equal account, date and amounts.
void ConciliacaoTeste::movimentoConciliado(const std::string& conta, const Date& dia, const std::string& credito,
                                           const std::string& debito)
{
    movimento(conta, dia, credito, debito, dia);
    extrato(conta, dia, credito, debito, dia);
}

// A plain insert: calling it again for the same account and month does not update the earlier
// choice.
void ConciliacaoTeste::escolhe(const std::string& conta, const std::string& mes, const std::string& sit)
{
    conexao().execute("INSERT INTO DESCON_CONCILIA (CONTA, MES, SIT) VALUES (:CONTA, :MES, :SIT)",
                      db::Params{{"CONTA", conta}, {"MES", mes}, {"SIT", sit}});
}

// Uses pedido as it stands at the call, so a test that changes the request must do so first.
void ConciliacaoTeste::executa() { mensais().GerarXML(pedido); }

// The file must already be written, so executa comes first. The caller owns the returned reader.
std::unique_ptr<LeituraXml> ConciliacaoTeste::le(const std::filesystem::path& arquivo) const
{
    return std::make_unique<LeituraXml>(DocumentoGravado(arquivo));
}

// Reads the stored row, so after executa it shows the run's effect, if any, on what escolhe
// inserted. The month must be given in the same form, such as "05".
std::string ConciliacaoTeste::situacao(const std::string& conta, const std::string& mes)
{
    return data::textoDe(conexao().scalar("SELECT SIT FROM DESCON_CONCILIA WHERE CONTA = :CONTA AND MES = :MES",
                                          db::Params{{"CONTA", conta}, {"MES", mes}}));
}

std::string ConciliacaoTeste::trava(const std::string& conta)
{
    return data::textoDe(
        conexao().scalar("SELECT TRAVA_CONCILIA FROM DESCON WHERE CONTA = :CONTA", db::Params{{"CONTA", conta}}));
}

}  // namespace audesp::teste
