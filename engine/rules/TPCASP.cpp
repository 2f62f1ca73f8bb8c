#include "rules/TPCASP.h"

#include <stdexcept>

#include "common/Formatacao.h"
#include "common/Texto.h"
#include "data/ParametroKova.h"
#include "data/Valores.h"
#include "rules/CamposMSC.h"
#include "rules/ExcecaoMG.h"
#include "rules/NiveisReceitaColunas.h"

namespace audesp {

namespace {

std::string primeiroValor(const db::QueryResult& r) {
    return r.rows.empty() || r.rows.front().empty() ? std::string() : data::textoDe(r.rows.front().front());
}

// The state's own table, or the standard one of SP when the flag says so.
std::string estadoPelaColuna(const std::string& flag, const std::string& estado) {
    return Trim(flag) == "S" ? "SP" : estado;
}

} // namespace

TPCASP::TPCASP(std::string estado, std::string exercicio, std::shared_ptr<IPCASPDataAccess> dados, int db)
    : FDataAccess(std::move(dados)), FExercicio(std::move(exercicio)), FDB(db), FEstado(std::move(estado)) {
    if (!FDataAccess) throw std::invalid_argument("Obrigado informar o acesso aos dados do PCASP!!!");
    const int ano = StrToInt(FExercicio);
    verificaSeletor();
    lePcaspAtivo();
    if (FEstado == "MG") defineFiltroFonteMG(ano);
    aplicaPadroesEstado(ano);
}

void TPCASP::verificaSeletor() {
    if (FDB >= 0) return;
    if (data::inteiroDe(FDataAccess->ExecutaSQL("select count(CGC) from cadcli ").rows.front().front()) > 1)
        throw std::runtime_error("Necessário informar o DB no construtor da classe “TPCASP” do Projeto!");
}

std::string TPCASP::valorDoCliente(const std::string& coluna) {
    return primeiroValor(FDataAccess->ExecutaSQL("select " + coluna + " from cadcli " + FiltroDB(FDB, "", "WHERE")));
}

void TPCASP::lePcaspAtivo() { FPCASPAtivo = Trim(valorDoCliente("pcasp")) == "S"; }

void TPCASP::defineFiltroFonteMG(int ano) {
    const std::string cgc = valorDoCliente("cgc");
    const ConsultaParametro c = ConsultaParametroKova(FDB, ModuloCnpjExcecaoMG, ParametroCnpjExcecaoMG);
    const std::string excecao = Trim(primeiroValor(FDataAccess->ExecutaSQL(c.sql, c.params)));
    if (EntidadeExcecaoMG(cgc, excecao, ano))
        FFiltroFonte = " CONDIA_TCE.fongrupo || CONDIA_TCE.foncodigo ";
    else if (ano <= 2022)
        FFiltroFonte = "SUBSTRING(LPAD(nullif(CONDIA_TCE.foncodigo, ''), 2, '0') from 2 for 1) || "
                       "SUBSTRING(LPAD(nullif(CONDIA_TCE.vingrupo, ''), 3, '0') from 2 for 2)";
    else
        FFiltroFonte = " CONDIA_TCE.fonINDUSO||CONDIA_TCE.fonGRUPO||CONDIA_TCE.foncodigo ";
}

void TPCASP::aplicaPadroesEstado(int ano) {
    const db::QueryResult r = FDataAccess->ExecutaSQLPCASP(
        "select UTILIZA_RECEITA_PADRAO,UTILIZA_DESPESA_PADRAO,UTILIZA_PLANO_PADRAO from ESTADOS_PCASP where uf = :UF",
        db::Params{{"UF", FEstado}});
    std::string receita, despesa, plano;
    if (!r.rows.empty()) {
        receita = data::textoDe(r.rows.front()[0]);
        despesa = data::textoDe(r.rows.front()[1]);
        plano = data::textoDe(r.rows.front()[2]);
    }
    auto todos = [this](const std::string& uf, bool padrao) {
        F_UF_RECEITA = F_UF_DESPESA = F_UF_PLANO = uf;
        FUtilizaPlanoPadrao = padrao;
    };
    if (FEstado == "MA") return todos(ano >= 2020 ? "MA" : "SP", ano < 2020);
    if (FEstado == "RJ") return todos(ano < 2025 ? "SP" : "RJ", ano < 2025);
    if ((FEstado == "RR" || FEstado == "PI" || FEstado == "PB") && ano < 2014) return todos("SP", true);
    F_UF_RECEITA = estadoPelaColuna(receita, FEstado);
    F_UF_DESPESA = estadoPelaColuna(despesa, FEstado);
    if (FEstado == "PE" && ano < 2014) {
        F_UF_PLANO = "SP";
        FUtilizaPlanoPadrao = true;
        return;
    }
    FUtilizaPlanoPadrao = Trim(plano) == "S";
    F_UF_PLANO = FUtilizaPlanoPadrao ? "SP" : FEstado;
}

// Current-account column sets and balances-matrix pieces.

ConjuntoDeColunas TPCASP::MontaCamposContaCorrente(unsigned tipo, std::string_view modo) const {
    return audesp::MontaCamposContaCorrente(entradaColunas(), tipo, modo);
}

ConjuntoDeColunas TPCASP::MontaCamposMSC(unsigned conjunto, std::string_view modo) const {
    return audesp::MontaCamposMSC(entradaColunas(), conjunto, modo);
}

ConjuntoDeColunas TPCASP::MontaCamposMSCFonro(unsigned conjunto, std::string_view modo) const {
    return audesp::MontaCamposMSCFonro(entradaColunas(), conjunto, modo);
}

EntradaColunas TPCASP::entradaColunas() const {
    return {F_UF_PLANO, FExercicio, FEstado, F_UF_RECEITA, FFiltroFonte, [this] { return niveisReceitaColunas(); }};
}

int TPCASP::niveisReceitaColunas() const { return NiveisReceitaColunas(FEstado, F_UF_RECEITA, FExercicio); }

} // namespace audesp
