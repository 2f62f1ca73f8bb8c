#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "dbclient/TClientDataSet.h"
#include "settings/Dialogos.h"

namespace audesp {

class TDMPrevidencia;

// The outcome of a record operation of the pension data module: whether it did what was asked, the
// message for the window (empty: nothing to show) and the kind of dialog the window shows it with.
// A refused input or nothing to do: false, mtWarning; a failure: false, mtError; a completed save or
// delete: true, mtInformation.
struct ResultadoOperacao {
    bool ok = false;
    std::string FMsg;
    TipoDialogo FTMsg = TipoDialogo::mtWarning;

    static ResultadoOperacao Feito() { return {true, {}, TipoDialogo::mtInformation}; }
    static ResultadoOperacao Aviso(std::string texto) { return {false, std::move(texto), TipoDialogo::mtWarning}; }
    static ResultadoOperacao Erro(std::string texto) { return {false, std::move(texto), TipoDialogo::mtError}; }
    static ResultadoOperacao Informa(std::string texto) { return {true, std::move(texto), TipoDialogo::mtInformation}; }
};

// One page of a family's help: its key, the file it is written to, its title (empty: none) and
// its paragraphs.
struct TopicoDeAjuda {
    std::string_view chave;
    std::string_view arquivo;
    std::string_view titulo;
    std::vector<std::string_view> paragrafos;
};

// A family of the pension data module: the record operations of one entry window over one table,
// through its client dataset `Cds` (the rows of the module's entity `AEmpresa`).
//
// The operations follow one pattern, whatever the family: Inserir appends a row (AOp "I"), Alterar
// puts the current one in edit (AOp "A"), Cancelar drops the pending change and rolls back an open
// TransacaoGlobal, Excluir asks (Yes preselected) and applies the delete, Salvar runs the family's
// checks and applies the row. Every apply runs in TransacaoGlobal (begun when none is open), is
// committed when no row was refused and rolled back otherwise, the refused rows staying pending for a
// later save. A new row gets its final key from the database (GEN_PK of the table) as it is sent,
// never its temporary negative one, and every applied row is written to the audit log with the
// session's login. An exception becomes "Erro: " + its text, mtError.
//
// A member of the family declares its table, key and statement, and overrides what it adds: the
// initial values of a new row, the checks in its order, whether the list is reopened after a save
// and, for a family with detail rows, the apply itself.
class FamiliaPrevidencia {
public:
    // `comando` selects the rows of the parameter EMPRESA (or empresa), which takes AEmpresa on
    // every open.
    FamiliaPrevidencia(TDMPrevidencia& modulo, std::string nomeDoConjunto, std::string tabela, std::string chave,
                       std::string comando);
    virtual ~FamiliaPrevidencia() = default;
    FamiliaPrevidencia(const FamiliaPrevidencia&) = delete;
    FamiliaPrevidencia& operator=(const FamiliaPrevidencia&) = delete;

    db::TClientDataSet Cds;

    const std::string& Tabela() const { return tabela_; }
    // Closes and reopens the dataset on the module's entity. Throws db::DbError.
    void Reabre();

    ResultadoOperacao Inserir();
    ResultadoOperacao Alterar();
    // A family with rules of its own around a cancel or a delete (detail rows, a delete refused)
    // overrides these.
    virtual ResultadoOperacao Cancelar();
    virtual ResultadoOperacao Excluir();
    ResultadoOperacao Salvar();

protected:
    TDMPrevidencia& modulo() const { return modulo_; }
    bool emEdicao() const;

    // The values a new row starts with, after the dataset's own (DB, the temporary key).
    virtual void valoresIniciais() {}
    // The family's checks in their order; the first failure's message.
    virtual std::optional<std::string> verifica() { return std::nullopt; }
    // Whether the list is reopened after a save (to show derived columns).
    virtual bool reabreAposSalvar() const { return true; }
    // Sends the pending changes of the family's datasets; the number of refused rows.
    virtual int aplica();
    // Installs on `ds` the family's events of an apply: the key drawn for a new row, the audit entry
    // of each applied row and the refusal kept for the message. Called for `Cds` by the constructor.
    void preparaEnvio(db::Dataset& ds, std::string tabela, std::string chave);

private:
    ResultadoOperacao gravaPendentes(const char* sucesso, const char* falha, bool reabre);
    std::string comRecusas(std::string texto) const;

    TDMPrevidencia& modulo_;
    std::string tabela_;
    std::vector<std::string> recusas_;
};

}  // namespace audesp
