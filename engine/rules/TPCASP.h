#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/IPCASP.h"
#include "rules/ColunasContaCorrente.h"

namespace audesp {

// The chart-of-accounts rules object for one client state and exercise: which state's revenue,
// expense and chart tables apply (the client's own or the standard ones of SP), whether the client
// has the PCASP on (CADCLI.PCASP), and, for MG, the expression of the funding-source code over the
// diary. Every decision is taken when the object is created and kept for its life; only whether the
// PCASP is in force is asked on first use, and the national expense classification of the exercise
// is read once (on the first ExisteCatec or MontaFiltroCatec) and searched in memory. Only one
// thread uses an object.
class TPCASP : public IPCASP {
public:
    // `estado` is the client's two-letter state, `exercicio` the four-digit year, `db` the client
    // row's selector in CADCLI (column DB; below 0: none). Every query goes through `dados`.
    // Throws std::runtime_error "Necessário informar o DB no construtor da classe “TPCASP” do
    // Projeto!" when there is no selector and CADCLI holds more than one client (CGC); ErroConversao
    // when the exercise is not an integer; db::DbError from the queries.
    TPCASP(std::string estado, std::string exercicio, std::shared_ptr<IPCASPDataAccess> dados, int db);

    const std::string& Estado() const override { return FEstado; }
    const std::string& Exercicio() const override { return FExercicio; }
    const std::string& FiltroFonte() const override { return FFiltroFonte; }
    int DB() const { return FDB; }
    bool PCASPAtivo() const { return FPCASPAtivo; }
    IPCASPDataAccess& DataAccess() const { return *FDataAccess; }

    int GetNroVersaoEvento() override;
    bool VerificaVersaoEvento(int Versao) override { return GetNroVersaoEvento() >= Versao; }
    // PA in 2014 with the PCASP on: true; otherwise the first exercise of the state in ESTADOS_PCASP
    // (as an integer) is not after the exercise; a state without a row, or without a year, is in
    // force. Throws ErroConversao for a first exercise that is not an integer.
    bool GetUtilizaPcasp() override;
    bool GetUtilizaPcaspEstendido() override;
    bool GetUtilizaPlanoPadrao() const override { return FUtilizaPlanoPadrao; }
    std::string GetUFReceita() const override { return F_UF_RECEITA; }
    std::string GetUFDespesa() const override { return F_UF_DESPESA; }
    std::string GetUFPlano() const override { return F_UF_PLANO; }

    bool GetReceitaNova() const override;
    int GetNiveisReceita() const override;
    std::string GetMascaraReceita() const override;
    std::string GetMascaraFonteSTN() const override;
    bool GetUtilizaFonteSTN() const override;

    // The row of TABCATEC of the expense state and exercise whose CATEC is the key form of the code
    // (TCatec); for a client in RS without one, the valid, not imported row of tabcatec_sub of the
    // main database whose CATECSUB is the code as given. Throws std::invalid_argument when the
    // client state is not one of the 27.
    IPCASPDespesaResult ConsultaDespesa(const std::string& Catec) override;
    // The row of TABRECEITA of the revenue state and exercise whose CODRE is the code cut to the
    // length of the client state (TCodre). Throws std::invalid_argument as ConsultaDespesa.
    IPCASPReceitaResult ConsultaReceita(const std::string& Codre) override;
    // The length of the default sub-detail of `UF`. Throws std::invalid_argument for a text that is
    // not one of the 27 codes.
    int GetTamanhoSubdesdobro(const std::string& UF) const override;
    // Whether the code (its digits only) is a classification of the national table, analytic only or
    // also synthetic.
    bool ExisteCatec(const std::string& Catec, bool SomenteAnalitica) override;
    // " TABCATEC.CATEC LIKE '<prefix>%' " with the longest prefix of the code (category, group,
    // modality, element) that the national table holds, widened for some states from 2021; empty
    // when the national table of the exercise is empty. Only the digits of the code and of the
    // detail reach the text.
    std::string MontaFiltroCatec(const std::string& Catec, const std::string& Desdobro) override;
    // CATEC, DESCRICAO, TIPO of the national table of the exercise.
    db::QueryResult RetornaListaCatec() override;
    bool VerificaCatecConsumo(const std::string& Catec) const override;

    // Of the rows of event 8.13-22 of the previous exercise and chart state (accounts of class 2, in
    // GRUPO order): the account of the row after the debit row of `Conta` (its own when it is the
    // last); empty when `Conta` has no row or a credit row.
    std::string RetornaContrapartida(const std::string& Conta) override;
    // The content (DADOS) of the stored file named `NomeArq` (compared in upper case); NULL when
    // there is none.
    db::Value RetornaArqAux(const std::string& NomeArq) override;

    std::string MontaFiltroRecursoNaoVinculado(const std::string& Alias) const override;
    std::string MontaFiltroCovidEmenda(const std::string& Alias, int Tipo, IListaDeOpcoes* Lista) const override;
    std::string MontaFiltroAreaRecurso(const std::string& Alias, int Tipo, IListaDeOpcoes* Lista) const override;
    std::string MontaFiltroTipoRecurso(const std::string& Alias, const std::string& AliasAnterior, int Tipo,
                                       IListaDeOpcoes* Lista) const override;

    // Month 0: an entity is open for the exercise (diary opening on, not extinct before and started
    // by 1 January). Months 1 to 12: a journal entry after 1 January, a commitment, a liquidation, a
    // change of appropriation or a revenue posting of the month with a positive amount, outside the
    // extra-budgetary sheets. Months 13 and 14: false without a query. Throws std::invalid_argument
    // for a month above 14 (before any query), ErroConversao for an exercise that is not an integer
    // and db::DbError.
    bool VerificaMovimentoMes(int Mes, const std::string& Empresa) override;

    bool CarregaComplementoFonteReceitaDespesa(IListaDeOpcoes* Controle, const std::string& Fonte,
                                               const std::string& Tipo, const std::string& Funcao,
                                               const std::string& Codigo, int TipoEntidade) const override;
    bool CarregaComplementoFonte(IListaDeOpcoes* Controle, const std::string& Fonte, int TipoEntidade) const override;

    // The target shares the data access and answers like this object, with an empty cache of its
    // own; no query runs. Throws std::bad_cast when `pObj` holds another kind of rules object.
    void Assign(std::shared_ptr<IPCASP>& pObj) const override;

private:
    struct CatecNacional {
        std::string C, G, M, E, D, TIPO;
    };

    TPCASP() = default;
    void verificaSeletor();
    void lePcaspAtivo();
    void defineFiltroFonteMG(int ano);
    void aplicaPadroesEstado(int ano);
    std::string valorDoCliente(const std::string& coluna);
    int ano() const;
    const std::vector<CatecNacional>& nacional();

    std::shared_ptr<IPCASPDataAccess> FDataAccess;
    bool FPCASPAtivo = false;
    std::string FExercicio;
    int FDB = -1;
    std::optional<std::vector<CatecNacional>> _CdsNMSC;
    std::string FEstado;
    std::string FFiltroFonte;
    bool FUtilizaPcasp = false;
    bool FUtilizaPlanoPadrao = false;
    bool FCunsultaUtilizaPcasp = true;
    std::string F_UF_RECEITA;
    std::string F_UF_DESPESA;
    std::string F_UF_PLANO;

public:
    // Current-account column sets and balances-matrix pieces: see ColunasContaCorrente.h and
    // CamposMSC.h for what they answer and throw.
    ConjuntoDeColunas MontaCamposContaCorrente(unsigned tipo, std::string_view modo) const override;
    ConjuntoDeColunas MontaCamposMSC(unsigned conjunto, std::string_view modo) const override;
    ConjuntoDeColunas MontaCamposMSCFonro(unsigned conjunto, std::string_view modo) const override;

private:
    EntradaColunas entradaColunas() const;
};

}  // namespace audesp
