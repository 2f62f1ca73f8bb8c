#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "common/Decimal.h"
#include "data/TdmBase.h"
#include "dbclient/TClientDataSet.h"
#include "procurement/selecao/PrevisaoEnvio.h"
#include "procurement/selecao/SelecaoTipos.h"

namespace audesp {

// The values of a tab's search panel: the sending choice ("NÃO ENVIADOS", "ENVIADOS", "TODOS"),
// the texts by parameter name (as typed: masks, dates as day/month/year), the money bounds and
// the Boolean parameters that are checked.
struct PainelPesquisa {
    std::string envio;
    std::map<std::string, std::string, std::less<>> textos;
    std::map<std::string, Decimal, std::less<>> valores;
    std::set<std::string, std::less<>> marcados;
};

// The data module of the selection workspace: one list per kind of procurement record with its
// counter of selected rows, the selection toggles (at most 50 selected per kind), the search
// filters, the send-by forecast of the bids, marking a record as sent by hand and unblocking a
// record or its lot. Every kind is one row of DeclaracoesSelecao(); the named operations of each
// kind call the one mechanism with their kind.
//
// Operations that return a Boolean give false with the reason in MsgErro. Questions go through the
// session's dialogs (Pergunta), messages of a refused write-back through MostraMensagem. Each
// operation that writes does so in one transaction of the main connection of its own (joined,
// behind a savepoint, when a transaction is already active there; then it never ends that one).
class TdmSelecaoLicit : public TdmBase {
public:
    // Throws nothing.
    explicit TdmSelecaoLicit(TDM& dm);

    // The entity whose records the lists show.
    std::string _empresa;

    db::TClientDataSet CdsLic, CdsAjuste, CdsAditivo, CdsEmpenho, CdsRegObra, CdsExec, CdsDocFiscal, CdsPag;
    std::int32_t vContLic = 0, vContAjuste = 0, vContAdt = 0, vContEmp = 0, vContObra = 0, vContExec = 0, vContDoc = 0,
                 vContPag = 0;
    // The details of the current row: the commitments of a contract Ajuste and of an amendment, the
    // liquidations of an execution.
    db::TClientDataSet CdsAjusteEmp, CdsTermoEmp, CdsExecLiq;
    // The latest UFESP value loaded with the bids list.
    TabelaUfesp cdsAuxPCASP_TEMP;

    std::string MsgErro, MsgSucesso, MsgPergunta;
    void LimparMsgs();
    const std::string& Kova_Usuario() const;

    // (Re)opens the list of every kind whose flag is true, counts its rows in "X" of the entity and
    // leaves it filtered on the entity's rows not sent. With the bids: the UFESP value is read first
    // (a failure leaves its text in MsgErro and the list opens all the same) and the forecast runs.
    // Throws db::DbError when a list cannot be read.
    void InicializaCds(bool TabLicitVisible, bool TabAjustesVisible, bool TabEmpenhoVisible, bool TabObraVisible,
                       bool TabAditivoVisible, bool TabExecVisible, bool TabLiqVisible, bool TabPagVisible);
    void InicializaCds(TipoSelecao tipo);

    // The toggles: a click on the state column of an unsent row selects it ("X") or unselects it
    // ("N"). False, and nothing changes, when the kind already has 50 selected. The row, the bid's
    // mirrors and nothing else are written in one transaction; the counter moves once it committed.
    // Executions and invoices only test the limit (the workspace writes their state, GravaLista).
    // Throws db::DbError when the bid's mirror statements fail (nothing is written then).
    bool AtualizaStatus(TipoSelecao tipo, const std::string& Campo);
    bool AtualizaStatusLicitacao(const std::string& Campo) { return AtualizaStatus(TipoSelecao::Licitacao, Campo); }
    bool AtualizaStatusAjuste(const std::string& Campo) { return AtualizaStatus(TipoSelecao::Ajuste, Campo); }
    bool AtualizaStatusAditivo(const std::string& Campo) { return AtualizaStatus(TipoSelecao::Aditivo, Campo); }
    bool AtualizaStatusEmpenho(const std::string& Campo) { return AtualizaStatus(TipoSelecao::Empenho, Campo); }
    bool AtualizaStatusRegObra(const std::string& Campo) { return AtualizaStatus(TipoSelecao::RegObra, Campo); }
    bool AtualizaStatusExec(const std::string& Campo) { return AtualizaStatus(TipoSelecao::Exec, Campo); }
    bool AtualizaStatusDoc(const std::string& Campo) { return AtualizaStatus(TipoSelecao::DocFiscal, Campo); }
    bool AtualizaStatusPag(const std::string& Campo) { return AtualizaStatus(TipoSelecao::Pag, Campo); }

    // Writes the pending changes of a list back (its declared columns only, one audit entry per
    // row) in a transaction of its own. False with the reason when the database refused a row; the
    // row in memory then keeps what the database holds.
    bool GravaLista(TipoSelecao tipo);

    // The search filters: the conditions of the panel's filled-in fields, all of which must hold.
    // A typed value is compared as a value, never read as filter syntax. False, with a message
    // naming the field and the list's filter unchanged, for a date that cannot be read or a text in
    // a numeric field.
    bool Pesquisa(TipoSelecao tipo, const PainelPesquisa& painel);
    bool Pesquisa_licitacao(const PainelPesquisa& p) { return Pesquisa(TipoSelecao::Licitacao, p); }
    bool Pesquisa_ajuste(const PainelPesquisa& p) { return Pesquisa(TipoSelecao::Ajuste, p); }
    bool Pesquisa_aditivo(const PainelPesquisa& p) { return Pesquisa(TipoSelecao::Aditivo, p); }
    bool Pesquisa_empenho(const PainelPesquisa& p) { return Pesquisa(TipoSelecao::Empenho, p); }
    bool Pesquisa_obra(const PainelPesquisa& p) { return Pesquisa(TipoSelecao::RegObra, p); }
    bool Pesquisa_exec(const PainelPesquisa& p) { return Pesquisa(TipoSelecao::Exec, p); }
    bool Pesquisa_doc(const PainelPesquisa& p) { return Pesquisa(TipoSelecao::DocFiscal, p); }
    bool Pesquisa_pag(const PainelPesquisa& p) { return Pesquisa(TipoSelecao::Pag, p); }

    // Marks the current row as sent in a lot of its own (the kind's highest lot plus 1, read
    // inside the transaction), with today's date. False when it was sent already or on any failure
    // ("Erro:" ... "Operação Cancelada!"), with everything undone. The list is reopened.
    bool Bloqueia(TipoSelecao tipo);
    bool BloqueiaLicitacao() { return Bloqueia(TipoSelecao::Licitacao); }
    bool BloqueiaAjuste() { return Bloqueia(TipoSelecao::Ajuste); }
    bool BloqueiaAdt() { return Bloqueia(TipoSelecao::Aditivo); }
    bool BloqueiaEmp() { return Bloqueia(TipoSelecao::Empenho); }
    bool BloqueiaObra() { return Bloqueia(TipoSelecao::RegObra); }
    bool BloqueiaExec() { return Bloqueia(TipoSelecao::Exec); }
    bool BloqueiaDoc() { return Bloqueia(TipoSelecao::DocFiscal); }
    bool BloqueiaPag() { return Bloqueia(TipoSelecao::Pag); }

    // Takes the current sent row, or (answering Yes) every record of its lot, back to not sent.
    // False, with the message and nothing written, while a later document of the chain is sent, and
    // on any failure (everything undone). True when done or when the user declined. The list is
    // reopened.
    bool Desbloqueia(TipoSelecao tipo);
    bool DesbloqueiaLicitacao() { return Desbloqueia(TipoSelecao::Licitacao); }
    bool DesbloqueiaAjuste() { return Desbloqueia(TipoSelecao::Ajuste); }
    bool DesbloqueiaAditivo() { return Desbloqueia(TipoSelecao::Aditivo); }
    bool DesbloqueiaEmpenho() { return Desbloqueia(TipoSelecao::Empenho); }
    bool DesbloqueiaRegObra() { return Desbloqueia(TipoSelecao::RegObra); }
    bool DesbloqueiaExec() { return Desbloqueia(TipoSelecao::Exec); }
    bool DesbloqueiaDocFiscal() { return Desbloqueia(TipoSelecao::DocFiscal); }
    bool DesbloqueiaPagamento() { return Desbloqueia(TipoSelecao::Pag); }

    // The send-by date of every bid of CdsLic into DTPREVISAO_AUX (30/12/1899 for none). Throws
    // db::DbError when the holidays cannot be read; the list then stands on its first row.
    void CalculaPrevisaoEnvio();

    db::TClientDataSet& Lista(TipoSelecao tipo);
    std::int32_t& Contador(TipoSelecao tipo);

private:
    struct Envio;
    void PreparaLista(TipoSelecao tipo);
    void CarregaUfesp();
    void AbreLista(TipoSelecao tipo);
    void FiltraNaoEnviados(TipoSelecao tipo);
    db::Params ParametrosDaLista(TipoSelecao tipo);
    void GravaLinha(TipoSelecao tipo, db::Dataset& lista, bool& aplicado);
    // The refusal of the last write-back, empty when every row was written.
    std::string AplicaLista(TipoSelecao tipo, bool mostraRecusa);
    bool AlteraEnvio(TipoSelecao tipo, const Envio& envio);
    void AtualizaDetalhes(TipoSelecao tipo);

    std::string recusa_;
    bool mostraRecusa_ = true;
};

}  // namespace audesp
