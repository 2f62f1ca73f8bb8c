#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/TdmBase.h"
#include "dbclient/TClientDataSet.h"
#include "pension/PartesDoFundo.h"
#include "pension/TransacaoDoModulo.h"
#include "pension/VerificacoesFundo.h"

namespace audesp {

// The registry of the pension scheme's investment funds, for the fund window: the list of every
// fund (all entities), the current fund with its six parties, the record operations with their
// checks, the import from the previous exercise and the fund list report.
//
// Every save, delete and import runs inside TDM::TransacaoGlobal; every applied row is written to the
// audit log with the session's login; a row the database refuses is reported through TrataErro. The
// operations show their messages through the module's dialogs ("Atenção" warnings for the checks)
// and throw nothing but what opening the list throws (db::DbError).
class CadastroFundos : public TdmBase {
public:
    explicit CadastroFundos(TDM& dm);
    ~CadastroFundos() override;

    // The list: CODFI, COD_TCE, EMPRESA, CNPJ, NOMEFUNDO and PK_TABFUNDOINVEST of every fund, by name.
    db::TClientDataSet CdsLista;
    db::TClientDataSet CdsFundo;
    db::TClientDataSet CdsCust, CdsCorretora, CdsConsult, CdsAdm, CdsGestor, CdsDistr;
    // The fund list report: every fund with the texts of its framings and of its sending kind.
    db::TClientDataSet CDSRelatorio;

    // "I" while a new fund is entered, "A" while one is changed.
    std::string OP;
    int pkFundo_ant = 0;           // the CODFI of the fund being saved
    std::int64_t pkFundo_atu = 0;  // its PK_TABFUNDOINVEST
    int FRendaFixa = 0;            // the framing when the change began

    db::TClientDataSet& DataSetDaParte(Parte parte);
    // The six party datasets in tab order.
    std::array<db::Dataset*, 6> Partes();

    // Opens the list (positioned on the fund of `pk` when given) and loads the current fund.
    void AbreLista(std::optional<std::int64_t> pk = std::nullopt);
    // Reopens the fund and its parties for the list's current CODFI (empty when the list is).
    void CarregaFundoAtual();
    // Moves the list to the fund of `codfi`; false when it is not listed.
    bool PosicionaFundo(int codfi);
    // Whether the fund or a party holds an edit or changes not yet saved.
    bool EmEdicao() const;

    // A new fund: the seven datasets opened empty and a row appended to each, with the defaults
    // (kind "C", term "ANO", the manager's document a CNPJ).
    void Inclui();
    // The current fund and its parties put in edit; a framing older than 301 clears the send month
    // and sends the fund again as an alteration. False, with the warning, when the list is empty.
    bool Altera();

    // The fund's checks, then the parties'; the first failure.
    std::optional<FalhaVerificacao> Verifica();

    struct Gravacao {
        bool gravado = false;
        std::optional<FalhaVerificacao> falha;  // the check that stopped the save
    };
    // Confirmar: the checks (the first failure shown as a warning); then the new fund's code and key,
    // the rows posted and applied in TransacaoGlobal (begun when none is open). Committed when no row
    // was refused ("Registro Salvo com Sucesso!!!", the list reopened on the fund); refused rows
    // stay pending in the open transaction for a later Salva, or Cancela. An exception rolls back
    // and shows "Erro ao Salvar o Registro!!!".
    Gravacao Salva();
    // Cancelar: an open TransacaoGlobal rolled back, the fund reloaded from the list.
    void Cancela();
    // Excluir: the question, the movement guard, then the fund and every row of its six parties
    // deleted in one transaction. True when the fund was deleted.
    bool Exclui();

    // The NOMEFUNDO of another fund (another CODFI) with the same CNPJ text; none when there is none.
    std::optional<std::string> FundoComCnpj(std::string_view cnpj, int codfi);
    // Whether TABEMPRESA holds the entity.
    bool EntidadeExiste(int empresa);

    // The import of the previous exercise's registry ("KOVA" + year - 1 + ".FDB", path code "DA"):
    // the code sequences brought above the stored codes; a previous database that lacks a column the
    // copy reads is refused, naming them, and nothing is copied; then every fund whose (COD_TCE,
    // EMPRESA) the current year lacks, with its parties, in one transaction; into 2022 the framing
    // moves to RENDAFIXA_ANT. The copied rows keep their keys, and GEN_PK's sequence is brought past
    // them. A refused row rolls everything back with "Erro ao Efetuar a Importação!!!" and the
    // refusals. True when the import committed.
    bool Importa();
    // Brings every code sequence of the fund tables and of the movements above the highest code
    // stored: the next code drawn is the highest plus one (0 for an empty table), whatever the
    // server's RESTART semantics. Throws db::DbError.
    void AjustaSequencias();

    // Reopens the report dataset; false, with the warning, when there is no fund.
    bool AbreRelatorio();

private:
    void preparaConjunto(db::TClientDataSet& ds, const char* tabela);
    void abreFundo(int codfi);
    void abreVazios();
    std::int64_t novaChave(const char* tabela);
    void preencheParteNova(db::Dataset& ds, const DeclaracaoParte& d, db::UpdateKind tipo);
    int aplica();
    void aplicaPartes(int& recusadas);
    void reportaRecusa(const db::DbError& erro);
    int excluiFundoAtual();
    std::int64_t importaFundo(const db::QueryResult& fundos, std::size_t i, bool para2022);

    TransacaoDoModulo transacao_;
    bool importando_ = false;
    std::vector<std::string> recusas_;
};

}  // namespace audesp
