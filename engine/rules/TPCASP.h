#pragma once

#include <memory>
#include <string>

#include "rules/ColunasContaCorrente.h"
#include "rules/IPCASP.h"

namespace audesp {

// The chart-of-accounts rules object for one client state and exercise: which state's revenue,
// expense and chart tables apply (the client's own or the standard ones of SP), whether the client
// has the PCASP on (CADCLI.PCASP), and, for MG, the expression of the funding-source code over the
// diary. Every decision is taken when the object is created and kept for its life.
class TPCASP : public IPCASP {
public:
    // `estado` is the client's two-letter state, `exercicio` the four-digit year, `db` the client
    // row's selector in CADCLI (column DB; below 0: none). Every query goes through `dados`.
    // Throws std::runtime_error "Necessário informar o DB no construtor da classe “TPCASP” do
    // Projeto!" when there is no selector and CADCLI holds more than one client (CGC); ErroConversao
    // when the exercise is not an integer; db::DbError from the queries.
    TPCASP(std::string estado, std::string exercicio, std::shared_ptr<IPCASPDataAccess> dados, int db);

    bool GetUtilizaPlanoPadrao() const override { return FUtilizaPlanoPadrao; }
    std::string GetUFReceita() const override { return F_UF_RECEITA; }
    std::string GetUFDespesa() const override { return F_UF_DESPESA; }
    std::string GetUFPlano() const override { return F_UF_PLANO; }

    // The fields the later rules read.
    const std::string& Estado() const { return FEstado; }
    const std::string& Exercicio() const { return FExercicio; }
    int DB() const { return FDB; }
    bool PCASPAtivo() const { return FPCASPAtivo; }
    // The SQL expression of the funding-source code over CONDIA_TCE for MG; empty for other states.
    const std::string& FiltroFonte() const { return FFiltroFonte; }
    IPCASPDataAccess& DataAccess() const { return *FDataAccess; }

private:
    void verificaSeletor();
    void lePcaspAtivo();
    void defineFiltroFonteMG(int ano);
    void aplicaPadroesEstado(int ano);
    std::string valorDoCliente(const std::string& coluna);

    std::shared_ptr<IPCASPDataAccess> FDataAccess;
    bool FPCASPAtivo = false;
    std::string FExercicio;
    int FDB = -1;
    std::string FEstado;
    std::string FFiltroFonte;
    bool FUtilizaPlanoPadrao = false;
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
    int niveisReceitaColunas() const;
};

} // namespace audesp
