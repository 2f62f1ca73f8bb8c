#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/TSQLQuery.h"
#include "data/TTransacao.h"
#include "db/Connection.h"
#include "db/TClientDataSet.h"
#include "rules/AuxiliaresFontes.h"

namespace audesp {

// The suite's keeper of the registration rules (funding sources, resource links, budget functions):
// its own connections, the client record and the shared helpers on which the rules stand. The rules
// themselves (the per-state and per-year validations and the funding-source table maintenance) are
// not built yet and are not declared here; what is here works on its own.
//
// One instance serves one caller at a time: its query and client datasets are shared by all its
// methods.
class TVerificacoesCadastro {
public:
    // Opens `Conexao` on the exercise database `conexao` (WIN1252, the suite's user), sets the
    // session's database number there (SET_CONTEXTO('_DB', db); not repeated when the connection
    // reopens later), prepares `ConexaoPCASP` on `conexaoPcasp` and `ConexaoAnt` without a database,
    // and reads the client record (MEXER, EST, CGC, PCASP, CORR_EXTRA of CADCLI, limited to `db`).
    // `codEmpresa` is the entity code, `utilizaPlanoPadrao` whether the entity uses the standard
    // chart of accounts, `db` the database number (below 0: none, and then no database filter
    // anywhere).
    // Throws std::runtime_error "Necessário informar o DB no construtor da classe
    // “TVerificacoesCadastro” do Projeto!" when `db` is below 0 and CADCLI holds more than one row,
    // std::runtime_error "O registro do cliente (CADCLI) não foi encontrado!" when there is no client
    // row, and db::DbError when the database cannot be opened or read.
    TVerificacoesCadastro(std::string codEmpresa, db::ConnectionParams conexao, db::ConnectionParams conexaoPcasp,
                          bool utilizaPlanoPadrao, int db);
    TVerificacoesCadastro(const TVerificacoesCadastro&) = delete;
    TVerificacoesCadastro& operator=(const TVerificacoesCadastro&) = delete;

    // --- the client record and the construction arguments ---
    std::string UF;          // CADCLI.EST, trimmed, in upper case
    std::string Mexer;       // CADCLI.MEXER, trimmed: the exercise year as text
    std::string Empresa;     // the entity code given to the constructor
    std::string CGC;         // CADCLI.CGC as stored
    std::string PCASP;       // CADCLI.PCASP
    std::string CORR_EXTRA;  // CADCLI.CORR_EXTRA as read by the constructor
    std::string VErros;      // the last error text, replaced (never appended) by the rules
    int FDB = -1;
    bool VUtilizaPlanoPadrao = false;

    // --- connections: a closed one reopens at its next statement or dataset open ---
    db::Connection Conexao;       // the exercise database
    db::Connection ConexaoPCASP;  // the chart-of-accounts database
    db::Connection ConexaoAnt;    // no database until a rule sets one (the previous exercise)
    TTransacao TD;                // the explicit transaction of `Conexao` a rule begins and ends

    // --- the shared query and client datasets: CDSAUX and CDSVERIFICA on Conexao, CDSANT on
    // ConexaoAnt. A new row gets the database number in a NULL field DB and a temporary negative key
    // in its key field; a command parameter DB gets the database number. ---
    TSQLQuery Qrx;
    db::TClientDataSet CDSAUX;
    db::TClientDataSet CDSVERIFICA;
    db::TClientDataSet CDSANT;

    // Closes Conexao, ConexaoPCASP and ConexaoAnt, in this order, and the query open on them (the
    // client datasets keep their rows). Closing a closed connection does nothing. Throws nothing.
    void FechaConexoes();
    // The text of VErros.
    const std::string& Erros() const { return VErros; }
    // The database filter of the rules' SQL texts: FiltroDB(FDB, alias, keyword) of Texto.h.
    std::string RetornaFiltroDB(std::string_view alias, std::string_view palavraChave) const;

    // --- the extra-budgetary funding source ("fonte extra") of SP from 2021 ---
    // True when UF is "SP" and the exercise is 2021 or later. Throws ErroConversao when Mexer is not
    // an integer.
    bool Existe_Fonte_Extra() const;
    // Existe_Fonte_Extra and the suite parameter CONTAS / CONTROLE_EXTRA is "S". A non-empty
    // parameter is read once and kept; an empty one is read again at the next call. Throws
    // db::DbError.
    bool Obriga_fonte_extra_tce();
    // With Existe_Fonte_Extra: "19" for "FONGRUPO", "190" for "VINGRUPO", "000" for "VINCODIGO" and
    // "190000" for "VINGRUPOVINCODIGO" (the kind compared in upper case); empty for any other kind
    // and without Existe_Fonte_Extra.
    std::string Retorna_Fonte_Extra(std::string_view tipoFonte) const;
    // True when the source is not obligatory (Obriga_fonte_extra_tce false); otherwise whether
    // `fonte` is exactly (case and blanks counting) Retorna_Fonte_Extra of the kind.
    bool Fonte_Extra_Valida(std::string_view tipoFonte, std::string_view fonte);

    // Whether the client is the MG entity excepted from the MG rules up to 2017: CGC is exactly the
    // setting CnpjExcecaoMG (ExcecaoMG.h; read once) and the exercise is 2017 or earlier. Throws
    // ErroConversao when Mexer is not an integer, db::DbError when the setting cannot be read.
    bool Verifica_CamaraExcecaoMG();

private:
    int ano() const;
    void verificaSeletor();
    void leCliente();

    std::string controleExtra_;
    std::optional<std::string> cnpjExcecaoMG_;

public:
    // --- the update of the funding-source tables to the court lists of the client's state and year
    // (rules/AtualizaFontes.h): the federal STN step, then the block of the state, each block in one
    // transaction; VErros keeps the last error as before, the result holds every error and every
    // refused row of the run. The connections are closed at the end in every case. Throws only
    // what the session's dialogs throw. ---
    ResultadoAtualizaFontes ATUALIZA_FONTES();

    // --- the checks run before a month is closed (rules/AtualizaPlano.h) ---
    // Whether the court chart in the database is outdated for the state and exercise: see
    // VerificaSeAtualizaPlano.
    bool VERIFICA_SE_ATUALIZA_PLANO();
};

} // namespace audesp
