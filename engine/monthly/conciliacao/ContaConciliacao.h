#pragma once

#include <string>
#include <string_view>

#include "dbclient/TClientDataSet.h"

namespace audesp {

class TDM;

// The texts typed into the three search edits of a list; a blank text sets no condition.
struct PesquisaContas {
    std::string contaReduzida;  // CONTA begins with it
    std::string contaCompleta;  // CONTAC begins with it
    std::string descricao;      // NOME_COMPLETO contains it, whatever the case
};

// What the conciliation account window works on: for the run's entity (or, with CADCLI.ADP_TIPOBALANC
// "G", every entity of its court code) and month, the bank accounts that may be chosen (CdsConta)
// and those chosen (CdsSit), and the choosing, removing and unlocking of accounts. The choice of a
// month lives in DESCON_CONCILIA (SIT "S" selected, "E" sent by the monthly run), the conciliation
// lock of an account in DESCON.TRAVA_CONCILIA. Accounts whose ledger account begins with 3111 are
// never listed.
//
// Every statement takes effect at once (no transaction of its own): an error in the middle of
// adding or unlocking every account keeps what was done before it. Refusals are information
// messages through the session's dialogs (the 114 detail check a warning) and change nothing.
// Database errors pass on as db::DbError.
class ContaConciliacao {
public:
    explicit ContaConciliacao(TDM& dm);

    std::string ENTIDADE;  // the run's entity code
    std::string MES;       // the month "01".."12"
    // The box "Mostrar apenas contas com movimento ou pendências": only accounts with activity.
    bool apenasComMovimento = true;

    // The window's showing: rereads the client record and works out the month's dates from its
    // exercise. Throws std::invalid_argument for a month other than "01".."12".
    void Prepara();
    const std::string& DTFIM() const { return dtFim_; }            // the month's last day "DD.MM.YYYY"
    const std::string& DTINICIO() const { return dtInicio_; }      // its first day
    const std::string& DTANTERIOR() const { return dtAnterior_; }  // the end of the month before; for January DTINICIO
    // Whether the court's agency and account numbers are shown (CADCLI.CONTATCE "S").
    bool MostraContaTce() const { return mostraContaTce_; }
    // "Mês de Referência: " and the month's name in capitals; "Mês de Referência" for another month.
    static std::string TituloDoMes(std::string_view mes);

    // The accounts that may be chosen: DESCON's columns, SALDO_BANCO and SALDO_CONTABIL (the bank and
    // book balances at DTFIM, empty without a movement) and POSSUI_PENDENCIAS ("SIM" or "NÃO": pending
    // items at DTANTERIOR or DTFIM).
    db::TClientDataSet CdsConta;
    // The accounts chosen for the month: DESCON's columns and SITUACAO ("ENVIADO" or "SELECIONADO").
    db::TClientDataSet CdsSit;

    // Reopens both lists, the upper one first.
    void abre_cds();
    void abreContas();
    void abreSituacao();
    // The search of each list, applied as its local filter.
    void PesquisaConta(const PesquisaContas& pesquisa);
    void PesquisaSituacao(const PesquisaContas& pesquisa);

    // Chooses the current account of CdsConta after the previous-month and 114-detail checks; true
    // when it was chosen (it leaves CdsConta, and CdsSit stands on it).
    bool AdicionaConta();
    // Chooses every visible account of CdsConta that passes the checks (one message per refusal);
    // both lists are reopened.
    void AdicionaTodas();
    // Removes the choice of the current account of CdsSit unless it was sent; true when removed
    // (it leaves CdsSit, and CdsConta stands on it).
    bool RetiraConta();
    // Removes every selected (not sent) choice of the month in the window's scope; both lists are
    // reopened.
    void RetiraTodas();
    // Unlocks the account for the month: refused while a later month of it was sent; otherwise its
    // lock moves to the end of the month before (empty for January) and the month's choice becomes
    // "S". True when unlocked.
    bool DESBLOQUEIA_CONTA(const std::string& MES, const std::string& CONTA);
    // Unlocks the current account of CdsSit, or every account of CdsSit; both lists are reopened.
    void DesbloqueiaConta();
    void DesbloqueiaTodas();

    // Whether the account had activity in month `mm` ("01".."12") with the dates D1 and D2: movements
    // of the month, pending items or balances at D1 or D2, or a balance up to the month or before it.
    bool TemAtividade(const std::string& conta, const std::string& mm, const std::string& d1, const std::string& d2);

private:
    bool agrupado();
    db::Params parametros() const;
    std::string condicoesDaLista(bool superior);
    bool passaNasVerificacoes(const std::string& conta);
    bool mesAnteriorEnviado(const std::string& conta);
    bool detalhe114ComSaldo(const std::string& conta);
    void insereEscolha(const std::string& conta);

    TDM& dm_;
    std::string exercicio_;
    std::string dtFim_, dtInicio_, dtAnterior_;
    bool mostraContaTce_ = false;
};

}  // namespace audesp
