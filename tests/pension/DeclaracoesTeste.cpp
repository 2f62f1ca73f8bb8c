/*
 * Prepares the database, session and modules for the pension statement tests and offers helpers
 * that fill or store rows. dm() and modulo() build their objects on first use, so the year and any
 * directly stored rows have to be in place before that. The grava helpers write straight to the
 * tables, while the preenche helpers write to the module's row being entered, which needs an open
 * insertion or alteration.
 */
#include "DeclaracoesTeste.h"

#include "common/Decimal.h"
#include "data/Valores.h"

namespace audesp::teste {

const std::vector<std::string>& ColunasDRPA()
{
    // The order matters: the tests expect the first missing amount in this order to be the one
    // reported.
    static const std::vector<std::string> colunas{"CPA_PREVISTO", "CPA_RECEBIDO", "CSE_PREVISTO", "CSE_RECEBIDO",
                                                  "PAR_PREVISTO", "PAR_RECEBIDO", "AEQ_PREVISTO", "AEQ_RECEBIDO",
                                                  "ACO_PREVISTO", "ACO_RECEBIDO", "CPR_PREVISTO", "CPR_RECEBIDO"};
    return colunas;
}

void DeclaracoesTeste::SetUp()
{
    // Comes first because the inserts below need the connection it provides.
    BancoDeTeste::SetUp();
    sessao_.KOVA_Login = "TESTE";
    dialogos_ = std::make_unique<InstalaDialogosGravados>(sessao_);
    conexao().execute(
        "INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP) VALUES (1, 'PREFEITURA MUNICIPAL', 1, 10)");
    conexao().execute(
        "INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP) VALUES (2, 'INSTITUTO DE PREVIDÊNCIA', 5, 20)");
}

void DeclaracoesTeste::TearDown()
{
    // Goes in reverse order of creation: the module was built on dm_, and the base closes the
    // database last.
    modulo_.reset();
    dm_.reset();
    dialogos_.reset();
    BancoDeTeste::TearDown();
}

TDM& DeclaracoesTeste::dm()
{
    if (!dm_) {
        // The year has to be in CADCLI before the data module is made. Changing exercicio
        // afterwards has no effect until TearDown discards dm_.
        conexao().execute("UPDATE CADCLI SET MEXER = :MEXER", db::Params{{"MEXER", std::to_string(exercicio)}});
        dm_ = std::make_unique<TdmDeTeste>(BancosDeTeste(parametros(), parametros(), pasta()), sessao_);
    }
    return *dm_;
}

TDMPrevidencia& DeclaracoesTeste::modulo()
{
    if (!modulo_) {
        modulo_ = std::make_unique<TDMPrevidencia>(dm());
        // Set before the lists open, because the DRPA list holds only this entity's rows.
        modulo_->AEmpresa = 1;
        modulo_->DRPA.Reabre();
        modulo_->DREI.Reabre();
    }
    return *modulo_;
}

void DeclaracoesTeste::gravaDRPA(int empresa, const std::string& mes, const std::string& valor, const std::string& cpa)
{
    std::string colunas = "PK_ADP_DRPA, DB, EMPRESA, MESREF";
    std::string valores = "0, 1, :EMPRESA, :MES";
    db::Params p{{"EMPRESA", std::int64_t{empresa}}, {"MES", mes}};
    for (const auto& c : ColunasDRPA()) {
        colunas += ", " + c;
        valores += ", :" + c;
        // The same list gives the column, the placeholder and the parameter name, so the three
        // always agree. Only CPA_PREVISTO takes the separate amount.
        p.set(c, Decimal::parse(c == "CPA_PREVISTO" ? cpa : valor));
    }
    conexao().execute("INSERT INTO ADP_DRPA (" + colunas + ") VALUES (" + valores + ")", p);
}

void DeclaracoesTeste::gravaDREI(int empresa, const std::string& mes, const std::string& rentacum)
{
    conexao().execute("INSERT INTO ADP_DREI (PK_ADP_DREI, DB, EMPRESA, MESREF, RENTACUM, DTAVALIACAO, RENTMETA, "
                      "INFLACUM) VALUES (0, 1, :EMPRESA, :MES, :RENT, '2021-12-31', 4.5, 2.1)",
                      db::Params{{"EMPRESA", std::int64_t{empresa}}, {"MES", mes}, {"RENT", Decimal::parse(rentacum)}});
}

void DeclaracoesTeste::preencheDRPA(const std::string& mes, const std::string& valor)
{
    // EMPRESA is left as the insertion set it.
    db::Dataset& d = modulo().CdsDrpa;
    d.field("MESREF").setText(mes);
    for (const auto& c : ColunasDRPA()) d.field(c).setDecimal(Decimal::parse(valor));
}

void DeclaracoesTeste::preencheDREI(const std::string& mes)
{
    db::Dataset& d = modulo().CdsDREI;
    d.field("MESREF").setText(mes);
    d.field("RENTACUM").setDecimal(Decimal::parse("-1.25"));
    d.field("DTAVALIACAO").setDate(Date(2021, 12, 31));
    d.field("RENTMETA").setDecimal(Decimal::parse("4.87"));
    d.field("INFLACUM").setDecimal(Decimal::parse("2.10"));
}

int DeclaracoesTeste::conta(const std::string& sql) { return static_cast<int>(data::inteiroDe(conexao().scalar(sql))); }

int DeclaracoesTeste::linhasDeLog(const std::string& tabela, const std::string& acao)
{
    // Counts only entries of the login that SetUp gave the session.
    return static_cast<int>(data::inteiroDe(
        conexao().scalar("SELECT COUNT(*) FROM LOG_DB WHERE TABELA = :T AND ACAO = :A AND USUARIO = 'TESTE'",
                         db::Params{{"T", tabela}, {"A", acao}})));
}

}  // namespace audesp::teste
