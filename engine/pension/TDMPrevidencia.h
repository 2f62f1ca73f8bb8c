#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "data/TDM.h"
#include "data/TdmLog.h"
#include "dbclient/TClientDataSet.h"
#include "pension/CADDPARC.h"
#include "pension/DREI.h"
#include "pension/DRPA.h"
#include "pension/FamiliaPrevidencia.h"
#include "pension/MOVDPARC.h"
#include "pension/TransacaoDoModulo.h"

namespace audesp {

// The data module of the pension statement and instalment windows (revenue statement DRPA,
// investment return statement DREI, instalment agreements CADDPARC and their movements MOVDPARC): each window makes its
// own, sets the entity `AEmpresa` and calls the operations of its family; an operation returns its outcome, message and
// dialog kind (ResultadoOperacao) and the window shows them. It owns no widget; its questions go through the session's
// dialogs.
//
// It works on the main connection of TDM; its writes go through TransacaoGlobal, which it begins
// (read committed) only when none is open, and which its destruction rolls back when a failed path
// left it open. Its audit entries go through a log module of its own. The help pages are written
// into a temporary folder of the module, removed with it.
class TDMPrevidencia {
public:
    explicit TDMPrevidencia(TDM& dm);
    ~TDMPrevidencia();
    TDMPrevidencia(const TDMPrevidencia&) = delete;
    TDMPrevidencia& operator=(const TDMPrevidencia&) = delete;

private:
    // First, so the families find the connection and the log when they are made.
    TDM& dm_;
    TdmLog log_;
    // Ends, as the module goes and after its families, what a failed path left open.
    TransacaoDoModulo transacao_;

public:
    // The entity (column EMPRESA) whose rows the datasets show.
    int AEmpresa = 0;
    // The pending operation: "I" after an insert, "A" after an alter.
    std::string AOp;

    TDM& DM() const { return dm_; }
    Dialogos& dialogos() const { return dm_.dialogos(); }
    db::Connection& Conexao() const { return dm_.Conexao; }
    TdmLog& Log() { return log_; }
    // The auxiliary dataset of the operations (duplicate checks, imports, key draws).
    db::TClientDataSet CdsAux;

    // --- the families ---
    FamiliaDRPA DRPA;
    FamiliaDREI DREI;
    db::TClientDataSet& CdsDrpa = DRPA.Cds;
    db::TClientDataSet& CdsDREI = DREI.Cds;

    ResultadoOperacao DRPA_Inserir() { return DRPA.Inserir(); }
    ResultadoOperacao DRPA_Alterar() { return DRPA.Alterar(); }
    ResultadoOperacao DRPA_Cancelar() { return DRPA.Cancelar(); }
    ResultadoOperacao DRPA_Excluir() { return DRPA.Excluir(); }
    ResultadoOperacao DRPA_Salvar() { return DRPA.Salvar(); }
    // Fills the six collected amounts of the row being edited from the month ("01".."12").
    ResultadoOperacao DRPA_Importar(std::string_view FMes) { return DRPA.Importar(FMes); }
    std::string DRPA_HELP(std::string_view ATipo) { return DRPA.Ajuda(ATipo); }

    ResultadoOperacao DREI_Inserir() { return DREI.Inserir(); }
    ResultadoOperacao DREI_Alterar() { return DREI.Alterar(); }
    ResultadoOperacao DREI_Cancelar() { return DREI.Cancelar(); }
    ResultadoOperacao DREI_Excluir() { return DREI.Excluir(); }
    ResultadoOperacao DREI_Salvar() { return DREI.Salvar(); }
    std::string DREI_HELP(std::string_view ATipo) { return DREI.Ajuda(ATipo); }

    FamiliaCADDPARC CADDPARC;
    FamiliaMOVDPARC MOVDPARC;
    db::TClientDataSet& CdsCADDParc = CADDPARC.Cds;
    db::TClientDataSet& CdsMovDParc = MOVDPARC.Cds;
    db::TClientDataSet& CdsMovDParc_Det = MOVDPARC.CdsMovDParc_Det;
    db::TClientDataSet& CdsLNumParc = MOVDPARC.CdsLNumParc;

    ResultadoOperacao CADDPARC_Inserir() { return CADDPARC.Inserir(); }
    ResultadoOperacao CADDPARC_Alterar() { return CADDPARC.Alterar(); }
    ResultadoOperacao CADDPARC_Cancelar() { return CADDPARC.Cancelar(); }
    ResultadoOperacao CADDPARC_Excluir() { return CADDPARC.Excluir(); }
    ResultadoOperacao CADDPARC_Salvar() { return CADDPARC.Salvar(); }
    ResultadoOperacao CADDPARC_ImportaAnoAnt() { return CADDPARC.ImportaAnoAnt(); }
    std::string CADDPARC_HELP(std::string_view ATipo) { return CADDPARC.Ajuda(ATipo); }

    ResultadoOperacao MOVDPARC_Inserir() { return MOVDPARC.Inserir(); }
    ResultadoOperacao MOVDPARC_Alterar() { return MOVDPARC.Alterar(); }
    ResultadoOperacao MOVDPARC_Cancelar() { return MOVDPARC.Cancelar(); }
    ResultadoOperacao MOVDPARC_Excluir() { return MOVDPARC.Excluir(); }
    ResultadoOperacao MOVDPARC_Salvar() { return MOVDPARC.Salvar(); }
    ResultadoOperacao MOVDPARC_InserirParcela(int FParcela) { return MOVDPARC.InserirParcela(FParcela); }
    ResultadoOperacao MOVDPARC_ExcluirParcela() { return MOVDPARC.ExcluirParcela(); }
    bool MOVDPARC_BuscaValorSaldoInicial(bool AAltera) { return MOVDPARC.BuscaValorSaldoInicial(AAltera); }
    std::string MOVDPARC_HELP(std::string_view ATipo) { return MOVDPARC.Ajuda(ATipo); }

    // --- for the families ---
    // Begins TransacaoGlobal (read committed) when the main connection is in none; joins otherwise.
    void IniciaTransacao() { transacao_.inicia(); }
    // Commits, or rolls back, TransacaoGlobal when it holds a transaction; nothing otherwise. Throw
    // db::DbError.
    void ConfirmaTransacao() { transacao_.confirma(); }
    void DesfazTransacao() { transacao_.desfaz(); }
    // The exercise year of the client record (CADCLI.MEXER) as text.
    std::string RetornaExercicio();
    // A new key of `tabela` from the database (procedure GEN_PK). Throws db::DbError.
    std::int64_t NovaChave(std::string_view tabela);
    // The audit entry of a row just applied to `tabela`, with the session's login.
    void GravaLog(std::string_view tabela, db::Dataset& delta, db::UpdateKind tipo);
    // Whether `sql` with `parametros` gives a row, read on CdsAux. Throws db::DbError.
    bool ExisteNoAux(const std::string& sql, const db::Params& parametros);
    // The page of `chave` among `topicos` (an unknown key: an empty page in `arquivoPadrao`), written
    // into the module's help folder; its full path with forward slashes. Throws ErroArquivo when the
    // page cannot be written.
    std::string PaginaDeAjuda(std::span<const TopicoDeAjuda> topicos, std::string_view chave,
                              std::string_view arquivoPadrao);
    // The help folder; empty until a page was written.
    const std::filesystem::path& PastaDeAjuda() const { return pastaAjuda_; }

private:
    const std::filesystem::path& pastaDeAjuda();

    std::filesystem::path pastaAjuda_;
};

// The HTML text of a help page: the title as a heading (none when empty), each paragraph as one.
std::string HtmlDaAjuda(const TopicoDeAjuda& topico);

}  // namespace audesp
