/*
 * Settles in the constructor which state's revenue, expense and chart tables serve the client,
 * then answers later questions from those stored decisions. Client data comes through ExecutaSQL
 * and the chart tables through ExecutaSQLPCASP, both on the shared data access object. Rules that
 * depend on the year read it again from the exercise text, while the state lists and revenue
 * levels come from embedded tables. Filters, complements and column sets are delegated to free
 * functions, which receive the stored state, exercise and table states as input.
 */
#include "rules/TPCASP.h"

#include <stdexcept>
#include <typeinfo>

#include "common/Formatacao.h"
#include "common/TabelaDeDados.h"
#include "common/Texto.h"
#include "data/ParametroKova.h"
#include "data/Valores.h"
#include "rules/CamposMSC.h"
#include "rules/ComplementoFonte.h"
#include "rules/ExcecaoMG.h"
#include "rules/FaixaDeAnos.h"
#include "rules/FiltrosFonte.h"

namespace audesp {

namespace {

// No row gives an empty string, so callers can't tell a missing row from a blank column and must
// give both the same meaning.
std::string primeiroValor(const db::QueryResult& r)
{
    return r.rows.empty() || r.rows.front().empty() ? std::string() : data::textoDe(r.rows.front().front());
}

// The state's own table, or the standard one of SP when the flag says so.
std::string estadoPelaColuna(const std::string& flag, const std::string& estado)
{
    return Trim(flag) == "S" ? "SP" : estado;
}

// Whether the state is in a list of pcasp_listas_estados for the exercise.
bool naListaDeEstados(std::string_view lista, std::string_view uf, int ano)
{
    // The list rows carry only a first year; the end is passed empty to AnoNaFaixa.
    const TabelaDeDados& t = TabelaDeDados::Embutida("pcasp_listas_estados");
    for (const auto& l : t.linhas())
        if (l[t.coluna("LISTA")] == lista && l[t.coluna("UF")] == uf && AnoNaFaixa(l[t.coluna("DESDE")], "", ano))
            return true;
    return false;
}

}  // namespace

// The order matters: the exercise is converted before the first query, so a bad year fails without
// touching the database, and the selector is checked before the reads of cadcli that depend on it.
TPCASP::TPCASP(std::string estado, std::string exercicio, std::shared_ptr<IPCASPDataAccess> dados, int db)
    : FDataAccess(std::move(dados)), FExercicio(std::move(exercicio)), FDB(db), FEstado(std::move(estado))
{
    if (!FDataAccess) throw std::invalid_argument("Obrigado informar o acesso aos dados do PCASP!!!");
    const int ano = StrToInt(FExercicio);
    verificaSeletor();
    lePcaspAtivo();
    if (FEstado == "MG") defineFiltroFonteMG(ano);
    aplicaPadroesEstado(ano);
}

void TPCASP::verificaSeletor()
{
    // A selector of 0 or more skips the count. Without one, a single client is accepted because
    // the cadcli reads that follow take the first row; with two or more, that row could belong to
    // another client.
    if (FDB >= 0) return;
    if (data::inteiroDe(FDataAccess->ExecutaSQL("select count(CGC) from cadcli ").rows.front().front()) > 1)
        throw std::runtime_error("Necessário informar o DB no construtor da classe “TPCASP” do Projeto!");
}

std::string TPCASP::valorDoCliente(const std::string& coluna)
{
    // The column name is joined to the text because a name can't be a bound parameter. Callers
    // must pass a fixed name, as the two here do with "pcasp" and "cgc".
    return primeiroValor(FDataAccess->ExecutaSQL("select " + coluna + " from cadcli " + FiltroDB(FDB, "", "WHERE")));
}

// A missing row or a value other than S leaves the PCASP off.
void TPCASP::lePcaspAtivo() { FPCASPAtivo = Trim(valorDoCliente("pcasp")) == "S"; }

// The exception is tested first, so an entity that meets it takes the first expression on either
// side of 2022. Up to 2022 the code is built by position: foncodigo '1' is padded to '01' and
// gives '1', vingrupo '5' is padded to '005' and gives '05', together '105'. The nullif turns an
// empty column into NULL, so it isn't padded into zeros that look like a real code.
void TPCASP::defineFiltroFonteMG(int ano)
{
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

// The fixed rules by state and year come before the flags of ESTADOS_PCASP and override them by
// returning early. The flags decide just for the states and years that no rule covers.
void TPCASP::aplicaPadroesEstado(int ano)
{
    const db::QueryResult r = FDataAccess->ExecutaSQLPCASP(
        "select UTILIZA_RECEITA_PADRAO,UTILIZA_DESPESA_PADRAO,UTILIZA_PLANO_PADRAO from ESTADOS_PCASP where uf = :UF",
        db::Params{{"UF", FEstado}});
    std::string receita, despesa, plano;
    // Without a row the three flags stay empty, which reads as "not standard": the state uses its
    // own tables.
    if (!r.rows.empty()) {
        receita = data::textoDe(r.rows.front()[0]);
        despesa = data::textoDe(r.rows.front()[1]);
        plano = data::textoDe(r.rows.front()[2]);
    }
    // Sets the three table states together with the flag, so that they can't disagree. For MA,
    // 2019 gives SP and true, 2020 gives MA and false.
    auto todos = [this](const std::string& uf, bool padrao) {
        F_UF_RECEITA = F_UF_DESPESA = F_UF_PLANO = uf;
        FUtilizaPlanoPadrao = padrao;
    };
    if (FEstado == "MA") return todos(ano >= 2020 ? "MA" : "SP", ano < 2020);
    if (FEstado == "RJ") return todos(ano < 2025 ? "SP" : "RJ", ano < 2025);
    if ((FEstado == "RR" || FEstado == "PI" || FEstado == "PB") && ano < 2014) return todos("SP", true);
    F_UF_RECEITA = estadoPelaColuna(receita, FEstado);
    F_UF_DESPESA = estadoPelaColuna(despesa, FEstado);
    // Only the chart is forced to SP here; revenue and expense keep what the flags gave, so this
    // test has to come after those two assignments.
    if (FEstado == "PE" && ano < 2014) {
        F_UF_PLANO = "SP";
        FUtilizaPlanoPadrao = true;
        return;
    }
    FUtilizaPlanoPadrao = Trim(plano) == "S";
    F_UF_PLANO = FUtilizaPlanoPadrao ? "SP" : FEstado;
}

int TPCASP::ano() const { return StrToInt(FExercicio); }

int TPCASP::GetNroVersaoEvento()
{
    // Asked again at every call. An empty VERSAO table counts as version 0, so
    // VerificaVersaoEvento(1) is then false.
    const db::QueryResult r =
        FDataAccess->ExecutaSQLPCASP("SELECT FIRST 1 COALESCE(NROVERSAOEVENTO,0) VERSAO FROM VERSAO");
    return r.rows.empty() ? 0 : static_cast<int>(data::inteiroDe(r.rows.front().front()));
}

bool TPCASP::GetUtilizaPcasp()
{
    // The flag is cleared only after an answer is stored. If the query or the conversion throws,
    // the next call asks again instead of returning the initial false.
    if (!FCunsultaUtilizaPcasp) return FUtilizaPcasp;
    if (FExercicio == "2014" && FEstado == "PA" && FPCASPAtivo) {
        FUtilizaPcasp = true;
    } else {
        const std::string inicio = Trim(primeiroValor(FDataAccess->ExecutaSQLPCASP(
            "select exerc_inicial from ESTADOS_PCASP where uf = :UF", db::Params{{"UF", FEstado}})));
        // With a first exercise of 2015, the exercise 2014 gives false and 2015 gives true.
        FUtilizaPcasp = inicio.empty() || StrToInt(inicio) <= ano();
    }
    FCunsultaUtilizaPcasp = false;
    return FUtilizaPcasp;
}

bool TPCASP::GetUtilizaPcaspEstendido()
{
    // Looks up the client's own state, unlike GetUtilizaFonteSTN, which looks up the state of the
    // chart in use.
    return GetUtilizaPcasp() && naListaDeEstados("PCASP_ESTENDIDO", FEstado, ano());
}

bool TPCASP::GetReceitaNova() const
{
    // The new revenue structure starts in 2018, except in TO, where 2018 still has the old one and
    // 2019 is the first new year.
    const int a = ano();
    return a >= 2018 && !(FEstado == "TO" && a == 2018);
}

int TPCASP::GetNiveisReceita() const
{
    const TabelaDeDados& t = TabelaDeDados::Embutida("pcasp_niveis_receita");
    const std::string nova = GetReceitaNova() ? "S" : "N";
    const int a = ano();
    // The first matching row wins and a blank UF or UF_RECEITA matches every state, so in the
    // table a specific row must stand before a general one that also fits.
    for (const auto& l : t.linhas()) {
        const std::string& uf = l[t.coluna("UF")];
        const std::string& ufReceita = l[t.coluna("UF_RECEITA")];
        if (l[t.coluna("NOVA")] == nova && (uf.empty() || uf == FEstado) &&
            (ufReceita.empty() || ufReceita == F_UF_RECEITA) && AnoNaFaixa(l[t.coluna("DESDE")], "", a))
            return StrToInt(l[t.coluna("NIVEIS")]);
    }
    throw std::logic_error("pcasp_niveis_receita: nenhuma linha para " + FEstado + " em " + FExercicio);
}

std::string TPCASP::GetMascaraReceita() const
{
    // The new structure splits the second level into two one-digit levels; every further level has
    // two digits.
    const bool nova = GetReceitaNova();
    // The base masks already hold 8 levels (new) or 7 (old), since the first group "0000" is four
    // one-digit levels. The loop adds one group for each level beyond that: 10 levels in the new
    // structure append "\.00" twice. Fewer levels than the base don't shorten the mask.
    std::string mascara = nova ? "0000\\.00\\.0\\.0\\.00" : "0000\\.00\\.00\\.00";
    for (int nivel = nova ? 8 : 7; nivel < GetNiveisReceita(); ++nivel) mascara += "\\.00";
    return mascara + ";1;_";
}

std::string TPCASP::GetMascaraFonteSTN() const
{
    const int a = ano();
    // From 2019 to 2021, both included, the mask has a further group of four digits.
    return a >= 2019 && a <= 2021 ? "9.999.9999;1;" : "9.999;1;";
}

// A client that uses the standard chart is looked up as SP, not under its own state.
bool TPCASP::GetUtilizaFonteSTN() const { return naListaDeEstados("FONTE_STN", F_UF_PLANO, ano()); }

std::string TPCASP::RetornaContrapartida(const std::string& Conta)
{
    const db::QueryResult r =
        FDataAccess->ExecutaSQLPCASP("select GRUPO,CONTA,D_C from GRUPO where EVENTO='8.13-22' AND CONTA LIKE '2%' AND "
                                     "ANO=:ANO AND UF = :UF ORDER BY GRUPO",
                                     db::Params{{"ANO", std::to_string(ano() - 1)}, {"UF", F_UF_PLANO}});
    // The first row of the account decides, and a credit row ends the search even if a debit row
    // of the same account follows. The ORDER BY GRUPO is essential, because the answer is the
    // neighbouring row. With three rows, a match at index 0 returns row 1, and a match at index 2
    // is held at row 2.
    for (std::size_t i = 0; i < r.rows.size(); ++i) {
        if (data::textoDe(r.rows[i][1]) != Conta) continue;
        if (Trim(data::textoDe(r.rows[i][2])) != "D") return {};
        return data::textoDe(r.rows[std::min(i + 1, r.rows.size() - 1)][1]);
    }
    return {};
}

db::Value TPCASP::RetornaArqAux(const std::string& NomeArq)
{
    const db::QueryResult r = FDataAccess->ExecutaSQLPCASP("select codigo, dados from arq_aux where nomearq = :NOMEARQ",
                                                           db::Params{{"NOMEARQ", Maiusculas(NomeArq)}});
    return r.rows.empty() ? db::Value{} : r.rows.front()[1];
}

std::string TPCASP::MontaFiltroRecursoNaoVinculado(const std::string& Alias) const
{
    return CondicaoRecursoNaoVinculado(FEstado, Alias);
}

std::string TPCASP::MontaFiltroCovidEmenda(const std::string& Alias, int Tipo, IListaDeOpcoes* Lista) const
{
    return MontaFiltroDeOpcoes(FiltroDeFonte::CovidEmenda, Tipo, Lista, Alias, "", FEstado, ano());
}

std::string TPCASP::MontaFiltroAreaRecurso(const std::string& Alias, int Tipo, IListaDeOpcoes* Lista) const
{
    return MontaFiltroDeOpcoes(FiltroDeFonte::AreaRecurso, Tipo, Lista, Alias, "", FEstado, ano());
}

std::string TPCASP::MontaFiltroTipoRecurso(const std::string& Alias, const std::string& AliasAnterior, int Tipo,
                                           IListaDeOpcoes* Lista) const
{
    return MontaFiltroDeOpcoes(FiltroDeFonte::TipoRecurso, Tipo, Lista, Alias, AliasAnterior, FEstado, ano());
}

namespace {

// The movement of a month: the queries in the order they are asked, each with its entity column.
struct ConsultaMovimento {
    // The text carries the marker <EMPRESA>, which VerificaMovimentoMes replaces with a condition
    // on colunaEmpresa or with a blank. A new query needs the marker inside its WHERE clause.
    const char* sql;
    const char* colunaEmpresa;
};

// Entries of 1 January are left out of the first query by the strict comparison with :DIA, so the
// opening of the year doesn't count as movement of month 1.
constexpr ConsultaMovimento ConsultasMovimento[] = {
    {"select first 1 a.pk_ordcai from ordcai a inner join descon_detalhe b on b.conta = a.conta and b.contad = "
     "a.contad "
     "inner join descon c on c.conta = a.conta where a.dtlan > :DIA <EMPRESA>and (cast(a.debit as numeric(14,2)) > 0 "
     "or "
     "cast(a.credi as numeric(14,2)) > 0) and extract(month from a.dtlan) = :MES",
     "c.empresa"},
    {"select first 1 a.pkemp from despes a inner join desdis b on b.ficha = a.ficha where b.extra = 'N' and "
     "cast(a.vadem as numeric(14,2)) > 0 and extract(month from a.datae) = :MES <EMPRESA>",
     "b.empresa"},
    {"select first 1 a.pkemp from viewliq v inner join despes a on a.pk_despes = v.fk_despes inner join desdis b on "
     "b.ficha = a.ficha where b.extra = 'N' and cast(v.vadem as numeric(14,2)) > 0 and extract(month from v.datae) = "
     ":MES <EMPRESA>",
     "b.empresa"},
    {"select first 1 a.nlanc from desald a inner join desdis b on b.ficha = a.ficha where b.extra = 'N' and "
     "cast(a.valor as numeric(14,2)) > 0 and extract(month from a.dtlan) = :MES <EMPRESA>",
     "b.empresa"},
    {"select first 1 a.nlanc from recalp a inner join recdis b on b.ficha = a.ficha where b.extra = 'N' and "
     "cast(a.valor as numeric(14,2)) > 0 and extract(month from a.dtlan) = :MES <EMPRESA>",
     "b.empresa"},
};

constexpr const char* ConsultaAberturaExercicio =
    "select first 1 a.empresa from tabempresa a where coalesce(a.abertura_diario, 'S') = 'S' and "
    "(cast(a.data_ext as date) >= :DIA or a.data_ext is null) and (cast(a.data_inicio as date) <= :DIA or "
    "a.data_inicio is null) <EMPRESA>";

}  // namespace

bool TPCASP::VerificaMovimentoMes(int Mes, const std::string& Empresa)
{
    if (Mes < 0 || Mes > 14)
        throw std::invalid_argument("Mês inválido para verificar o movimento: " + std::to_string(Mes) +
                                    ". Informe um mês de 0 a 14.");
    if (Mes >= 13) return false;
    const bool porEmpresa = !Trim(Empresa).empty();
    // One parameter set serves all the queries, though a statement may not name all three: the
    // opening query has no :MES, and :EMPRESA appears only when an entity is given.
    const db::Params params{{"DIA", Date(ano(), 1, 1)}, {"MES", std::int64_t{Mes}}, {"EMPRESA", Empresa}};
    // Only the fixed column name enters the text; the entity itself is bound as a parameter. A
    // blank entity drops the condition, and the question then covers all entities.
    auto temLinha = [&](const char* sql, const char* coluna) {
        const std::string filtro = porEmpresa ? std::string(" and ") + coluna + " = :EMPRESA " : std::string(" ");
        return !FDataAccess->ExecutaSQL(SubstituiTodos(sql, "<EMPRESA>", filtro), params).rows.empty();
    };
    // For 2024, an entity with data_ext on 2023-12-31 is out, while one with 2024-01-01 still
    // counts.
    if (Mes == 0) return temLinha(ConsultaAberturaExercicio, "a.empresa");
    for (const ConsultaMovimento& c : ConsultasMovimento)
        if (temLinha(c.sql, c.colunaEmpresa)) return true;
    return false;
}

bool TPCASP::CarregaComplementoFonteReceitaDespesa(IListaDeOpcoes* Controle, const std::string& Fonte,
                                                   const std::string& Tipo, const std::string& Funcao,
                                                   const std::string& Codigo, int TipoEntidade) const
{
    return CarregaComplementos(CargaComplemento::ReceitaDespesa, Controle, {Fonte, Tipo, Funcao, Codigo, TipoEntidade},
                               FExercicio);
}

bool TPCASP::CarregaComplementoFonte(IListaDeOpcoes* Controle, const std::string& Fonte, int TipoEntidade) const
{
    return CarregaComplementos(CargaComplemento::Fonte, Controle, {Fonte, "", "", "", TipoEntidade}, FExercicio);
}

void TPCASP::Assign(std::shared_ptr<IPCASP>& pObj) const
{
    // The private default constructor runs no query, and make_shared couldn't reach it, hence the
    // plain new. Its blank fields are filled by the copy below.
    if (!pObj) pObj = std::shared_ptr<TPCASP>(new TPCASP());
    // The cast comes before any change, so a target of another kind is left untouched when it
    // throws.
    TPCASP& alvo = dynamic_cast<TPCASP&>(*pObj);
    // The copy also carries an already known answer of GetUtilizaPcasp, so the target doesn't ask
    // again.
    alvo = *this;
    alvo._CdsNMSC.reset();
}
// Current-account column sets and balances-matrix pieces.

ConjuntoDeColunas TPCASP::MontaCamposContaCorrente(unsigned tipo, std::string_view modo) const
{
    // The qualified name is needed: without audesp:: the lookup would stop at the member of the
    // same name.
    return audesp::MontaCamposContaCorrente(entradaColunas(), tipo, modo);
}

ConjuntoDeColunas TPCASP::MontaCamposMSC(unsigned conjunto, std::string_view modo) const
{
    return audesp::MontaCamposMSC(entradaColunas(), conjunto, modo);
}

ConjuntoDeColunas TPCASP::MontaCamposMSCFonro(unsigned conjunto, std::string_view modo) const
{
    return audesp::MontaCamposMSCFonro(entradaColunas(), conjunto, modo);
}

EntradaColunas TPCASP::entradaColunas() const
{
    // The levels are passed as a function, so a missing row in pcasp_niveis_receita throws only
    // when a column set asks for them. It captures this, so the returned value must not outlive
    // the object.
    return {F_UF_PLANO, FExercicio, FEstado, F_UF_RECEITA, FFiltroFonte, [this] { return GetNiveisReceita(); }};
}

}  // namespace audesp
