#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/DataHora.h"
#include "common/Decimal.h"
#include "dbclient/Connection.h"
#include "monthly/ContextoContaCorrente.h"
#include "monthly/contascorrentes/ContasDoPlano.h"
#include "monthly/contascorrentes/DescritorContaCorrente.h"
#include "monthly/contascorrentes/LeituraDoPeriodo.h"
#include "monthly/contascorrentes/LeituraSequencial.h"
#include "monthly/contascorrentes/TiposContaCorrente.h"

namespace audesp {
class TdmMensais;
}

namespace audesp::contascorrentes {

// A row of the type's table being built: the common columns and the type's detail columns (all
// NULL until set, in the order of the type's table).
struct RegistroContaCorrente {
    std::int64_t entidadeKova = 0;
    std::int64_t entidadeAudesp = 0;
    std::string mes;
    std::string exerc;
    std::vector<std::pair<std::string, db::Value>> detalhes;
    std::string contaContabil;
    Decimal saldoInicial;
    std::string natInicial;
    Decimal movimentoCredito;
    Decimal movimentoDebito;
    Decimal saldoFinal;
    std::string natFinal;
    std::string ug;  // the movement row's UG, named by the messages

    // Sets a detail column; std::logic_error for a column the type does not have.
    void define(std::string_view coluna, db::Value valor);
    // The value of a common or detail column; nullptr for a name the row does not have.
    std::optional<db::Value> valor(std::string_view coluna) const;
};

// The frame of every current-account builder: one run of the six stages for one type, from the
// type's line of TiposContaCorrente and its DescritorContaCorrente (or the sheet its hooks choose for
// the run's switches), on the run's TdmMensais and the document's ContextoContaCorrente.
//
//   1. pre-steps: the type's hook;
//   2. with a package (mensal.isolado), the postings of the period whose required details are empty (sets ErroTag
//      from what it finds: the only stage that clears it, but for the types whose descriptor clears
//      it again after stage 3);
//   3. with mensal.verificaDetalhamento, the details that are not zero on accounts whose balance is;
//   4. with mensal.gravaTabelas and a package, the month's rows of the entity, in one transaction: the
//      month's old rows deleted, the opening balances and the movement read from the diary, one row
//      per movement row, stored at once; a refused store rolls everything back (the old rows stay)
//      with the type's message. Then the month's rows whose four amounts are zero are deleted;
//   5. per stored row (inside 4): the inverted nature and, with VerificaSaldo, the opening balance
//      against the final balance of the latest earlier month that holds the key (messages and key
//      of the row's own sheet when the hooks give one);
//   6. with the consolidated package or a package, one item per stored row of the month (every entity's rows in
//      the joint package), elements in the order of the schema; then the builder's file-list row
//      gets state 0 when ErroTag is set, else 1, and the closing block after an inverted nature.
//
// A data problem is a memo line and ErroTag, never an exception: a diary value that does not
// convert, an empty detail, a refused row. A cancel confirmed at the builder's question (in the
// storing stage, or after a check) ends the builder at once and leaves the table as it was; a cancel
// inside the row loop stores and emits the rows built so far, unless the sheet keeps the month whole
// (CancelamentoNoLaco). Database failures and descriptor errors throw (db::DbError,
// std::logic_error) and end the document in the driver; FalhaRelatada is thrown after a failed
// movement query has been reported the way TdmMensais::sql reports it.
class ConstrutorContaCorrente {
public:
    ConstrutorContaCorrente(TdmMensais& mensais, ContextoContaCorrente& contexto, const TipoContaCorrente& tipo,
                            const DescritorContaCorrente& descritor);

    void executa();

    // --- for the hooks ---
    TdmMensais& mensais() { return dm_; }
    ContextoContaCorrente& contexto() { return ctx_; }
    const TipoContaCorrente& tipo() const { return tipo_; }
    const DescritorContaCorrente& descritor() const { return desc_; }
    db::Connection& conexao();
    // The diary's columns whose groups need no test of lengths, read once per run.
    const ColunasSemVariantes& semVariantes();
    // The parameters every query of the builder binds: the context's and :MES, :EXERC.
    db::Params parametros() const;
    void memo(const std::string& linha);
    void marcaErro() { ctx_.ErroTag = true; }
    // Reports a movement row that gets no stored row: the memo line and the error mark.
    void descarta(const std::string& motivo);
    // Runs `alteracao` between DestravaDiario and TravaDiario of `empresa` (every entity that
    // generates AUDESP files with CONJUNTO) in one transaction: a failure rolls the change back
    // and the lock is left as it was.
    void naTravaDoDiario(const std::string& empresa, const std::function<void()>& alteracao);
    // The resource-link checks of TdmMensais. Without the suite's registration rules installed
    // they accept the code, and the document's memo says once that the codes were not checked.
    bool confereGrupoVinculo(const std::string& grupo, const std::string& onde);
    bool confereDesdobro(const std::string& grupo, const std::string& desdobro, const std::string& onde);
    // A descriptor fragment with "{UG}" replaced by the run's entity column.
    std::string fragmento(std::string_view texto) const;
    // One of the sheet's conversions (DescritorContaCorrente::conversoes), for a hook that sets its
    // columns in an order of its own.
    void converte(const Conversao& c, const LeituraSequencial& movimento, RegistroContaCorrente& registro);

private:
    struct Saldo {
        Decimal credito;
        Decimal debito;
    };
    struct MesArmazenado {
        std::string mes;
        std::string exerc;
    };
    // The final balances of the rows stored before this month by one key list of a sheet.
    struct SaldosArmazenados {
        std::vector<std::string> colunas;
        std::map<ChaveContaCorrente, Decimal> saldos;
    };

    void verificaLancamentosSemDetalhe();
    void verificaDetalhamentoZerado();
    bool gravaSaldosContaCorrente();
    void limpaSaldosZerados();
    void emiteItensContaCorrente();
    void conclui();

    // The chart's marker test; marcador() adds the narrowing of the period's stages to it.
    std::string marcadorNoPlano() const;
    std::string marcador() const;
    // The first day of the check of missing details: in the closing months the period begins the day
    // after the closing date, and the closing postings checked are those of the closing date itself.
    Date inicioDaVerificacao() const;
    // The diary's date as a reading up to DATAFINAL tests it: kept from the date index when the
    // marker's accounts are read without it or the period ends with the exercise (AteOFimDoExercicio).
    std::string dataAteOFim() const;
    // parametros() and those of the marker's accounts, for the queries whose condition is marcador().
    db::Params parametrosDoDiario() const;
    // The opening balances by key, the first row of each key as `sql` orders them; read by
    // `somadaAntes`, the same query with the postings summed before the joins, when the database takes it.
    std::map<ChaveContaCorrente, Saldo> saldosAnteriores(const std::string& sql,
                                                         const std::optional<std::string>& somadaAntes);
    // The opening balances and the movement of the period in one grouped pass over the diary: the
    // movement query's rows (same select list, groups, sums CREDI and DEBIT, order), each with the
    // opening sums of its own group (CREDI_ANTERIOR, DEBIT_ANTERIOR) and, given the check's empty-
    // detail conditions, the count of its postings that the check of missing details would list
    // (SEM_DETALHE, and groups with such postings alone come too). Nothing when the period's dates
    // do not allow it or the database refuses the query: the builder then reads as the stages say.
    std::optional<LeituraSequencial> lePeriodo(const std::string* vazias);
    // The joins of that pass (`usos`: the texts of the pass that may name a joined table) and whether
    // the chart's join was left to the program.
    struct JuncoesDaLeitura {
        std::string texto;
        bool semPlano;
    };
    JuncoesDaLeitura juncoesDaLeitura(const std::string& usos, bool contaAgrupada);
    // That pass before it is read: its pieces, its query and parameters, and the key of its reading.
    struct PlanoDaLeitura {
        std::vector<ItemDaSelecao> itens;
        std::optional<std::size_t> agrupadas;
        JuncoesDaLeitura juncoes;
        db::Params parametros;
        std::string sql;
        std::string chave;
    };
    PlanoDaLeitura planoDaLeitura(const std::string* vazias);
    // The marker's accounts and their restriction (the first thing a run does).
    void preparaContas();
    // The check's conditions of a posting with a required detail empty.
    std::string condicoesVazias() const;
    std::string verificadas(const std::string& vazias) const;
    // The pass read together with that of the next type whose marker shares an account (the other
    // type's rows kept for its run), when both passes are plain groups of diary columns; none
    // otherwise, and the pass is read alone.
    std::optional<LeituraSequencial> leComOutroTipo(const PlanoDaLeitura& plano, const std::string& vazias);
    // The plan's pass can be read as a share of a reading together (ReagrupaLeituraConjunta).
    bool leituraConjuntaPossivel(const PlanoDaLeitura& plano) const;
    // The pass's query, over the postings or (`somada`) over the diary summed first (DiarioSomado,
    // none when the query's texts do not allow it).
    std::optional<std::string> consultaDoPeriodo(const std::string& selecao, const std::string& agrupamento,
                                                 const JuncoesDaLeitura& juncoes, const std::string* vazias,
                                                 bool somada);
    // The check of missing details can be answered by that pass: its joins leave out no posting the
    // check would list.
    bool verificacaoNaLeitura();
    // The run's entity is in TABEMPRESA (asked once per builder).
    bool entidadeCadastrada();
    void leMesesAnteriores();
    bool montaRegistro(const LeituraSequencial& movimento, RegistroContaCorrente& registro);
    // The opening balance from `anteriores` by the row's key, or without it from the row's own
    // opening sums.
    void calculaSaldos(const LeituraSequencial& movimento, const std::map<ChaveContaCorrente, Saldo>* anteriores,
                       RegistroContaCorrente& registro);
    void confereRegistro(const RegistroContaCorrente& registro);
    void confereSaldoAnterior(const DescritorContaCorrente& folha, const RegistroContaCorrente& registro);
    // The final balance stored for the row's key (that of `folha`) in the latest earlier month that
    // holds it.
    std::optional<Decimal> saldoDoMesArmazenado(const DescritorContaCorrente& folha,
                                                const RegistroContaCorrente& registro);
    const SaldosArmazenados& saldosArmazenados(std::string_view chave);
    // The court's code of a unit, asked of the database once per unit of the run: a unit without
    // budget rows is missing from the entities' dataset, and every one of its rows would query it.
    int entidadeAudespDaUg(const std::string& ug);
    int gravaRegistros(const std::vector<RegistroContaCorrente>& registros);
    void adicionaLinhaDaLista(int registros);
    void escreveElementos(IXMLNode no, const std::string& prefixo, const LeituraSequencial& linha,
                          const std::vector<ElementoItem>& elementos);
    std::string expande(std::string_view modelo, const RegistroContaCorrente& registro,
                        const std::optional<Decimal>& saldoXmlAnterior = std::nullopt) const;

    TdmMensais& dm_;
    ContextoContaCorrente& ctx_;
    const TipoContaCorrente& tipo_;
    const DescritorContaCorrente& desc_;
    std::vector<std::string> detalhes_;
    std::vector<std::string> chaveSaldoAnterior_;
    RestricaoDeContas contasDoMarcador_;
    std::string contasDoPeriodo_;  // the narrowing of the month's stages: the list of few accounts, or none
    bool linhaAdicionada_ = false;
    bool naturezaInvertida_ = false;
    bool gravacaoRecusada_ = false;     // the table kept its earlier rows, which are not this run's
    bool mesSemLinhasZeradas_ = false;  // the month stored by this run has no row whose amounts are all zero
    std::vector<MesArmazenado> mesesAnteriores_;
    Date referenciaArmazenada_;  // the rows stored before this day are those of earlier months
    // Indexed when a row first looks its key list up: a type may match some rows by fewer details.
    std::map<std::string, SaldosArmazenados, std::less<>> saldosArmazenados_;
    std::map<std::string, int, std::less<>> entidadesAudesp_;
    std::optional<LeituraSequencial> periodo_;  // the pass read at the check, for the storing
    bool saldoNaLinha_ = false;                 // its rows' opening sums are those the key finds
    bool anteriorPelaDiferenca_ = false;        // they are its whole sums less the movement's
    std::optional<bool> entidadeCadastrada_;
};

// A failure that its place has already reported to the user (memo line and message box): the
// driver ends the document without reporting it again.
class FalhaRelatada : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace audesp::contascorrentes
