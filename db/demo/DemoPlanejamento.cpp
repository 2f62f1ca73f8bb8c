/*
 * Fills the plan's tables from constant tables: the laws first, then programmes, projects,
 * actions, goals, the amending law's changes and the revenue estimate. Rows refer to one another
 * by the numbers written in these tables, so a code changed in one place has to change wherever it
 * is cited. Amounts and goals are kept as text and parsed into Decimal when bound. The laws' dates
 * and first year follow ano, while the four yearly values of actions, goals and revenue are fixed.
 */
#include "DemoPlanejamento.h"

#include <cstdint>
#include <string>

#include "common/DataHora.h"
#include "common/Decimal.h"

namespace audesp::demo {

namespace {

using db::Params;
using db::Value;

// Widens the int to the 64-bit integer used for bound values, so the call sites need no cast.
Value inteiro(int v) { return Value{std::int64_t{v}}; }
// A null pointer becomes SQL NULL, but an empty string is bound as an empty string.
Value texto(const char* v) { return v ? Value{std::string(v)} : Value{}; }
// Has no null case, unlike texto, so the rows below give "0" where a year has no amount. Parsing
// from text avoids a binary floating-point step for values such as 95000.50.
Value valor(const char* v) { return Value{Decimal::parse(v)}; }

struct Programa {
    // The key that kAcoes and kMetas cite; numero is the text code that links PPA_PROGRAMA to the
    // name in TABPROGRAMA.
    int codprog;
    const char* numero;
    const char* nome;
    const char* objetivo;
    // Goes together with codlei: in these tables "NV" is paired with LeiPpa and "IN" with
    // LeiAlteracao.
    const char* tipoLanc;
    int codlei;
};

struct Acao {
    int codacao;
    int codprog;
    int empresa;
    const char* poder;
    const char* orgao;
    const char* unidade;
    // Has to be one of the codes in kProjetos, which supplies the project's name.
    const char* projativ;
    const char* tipoLanc;
    int codlei;
    const char* meta;  // the same physical goal in every year of the plan
    const char* anos[4];
};

struct Meta {
    int codmeta;
    int codprog;
    int codtce;
    const char* descricao;
    const char* unidade;
    const char* tipoLanc;
    int codlei;
    const char* valores[6];  // recent and future index, years 1 to 4
};

struct Receita {
    int codigo;
    const char* codReceita;
    const char* nome;
    const char* adm;
    const char* anos[4];
};

// Keys of the three PPA_CADASTRO rows; programmes, actions, goals and the amendment rows point to
// their law through them.
constexpr int LeiPpa = 1, LeiLdo = 2, LeiAlteracao = 3;

constexpr Programa kProgramas[] = {
    {1, "0001", "PROCESSO LEGISLATIVO", "Exercer as funções legislativa e fiscalizadora", "NV", LeiPpa},
    {2, "0002", "GESTÃO ADMINISTRATIVA E FINANCEIRA", "Administrar os recursos do município", "NV", LeiPpa},
    {3, "0003", "EDUCAÇÃO PARA TODOS", "Garantir o ensino fundamental a todas as crianças", "NV", LeiPpa},
    {4, "0004", "PREVIDÊNCIA DOS SERVIDORES", "Pagar os benefícios do regime próprio", "NV", LeiPpa},
    {5, "0005", "INCLUSÃO DIGITAL", "Oferecer acesso público à internet", "IN", LeiAlteracao},
};

constexpr const char* kProjetos[][2] = {
    {"1001", "CONSTRUÇÃO DE ESCOLA"},
    {"2001", "MANUTENÇÃO DA CÂMARA"},
    {"2002", "MANUTENÇÃO DO GABINETE"},
    {"2003", "ADMINISTRAÇÃO FINANCEIRA"},
    {"2004", "MANUTENÇÃO DO ENSINO FUNDAMENTAL"},
    {"2005", "GESTÃO DO INSTITUTO"},
    {"2006", "PONTOS DE ACESSO DIGITAL"},
};

constexpr Acao kAcoes[] = {
    {1, 1, 2, "01", "01", "01", "2001", "NV", LeiPpa, "12", {"1200000.00", "1260000.00", "1320000.00", "1390000.00"}},
    {2, 2, 1, "02", "01", "01", "2002", "NV", LeiPpa, "1", {"850000.00", "890000.00", "935000.00", "980000.00"}},
    {3, 2, 1, "02", "02", "01", "2003", "NV", LeiPpa, "4", {"640000.00", "672000.00", "705000.00", "740000.00"}},
    {4, 2, 1, "02", "02", "01", "2003", "NV", LeiPpa, "0", {"95000.50", "99750.00", "104700.00", "110000.00"}},
    {5, 3, 1, "02", "03", "01", "2004", "NV", LeiPpa, "2400", {"4800000.00", "5040000.00", "5290000.00", "5555000.00"}},
    {6, 3, 1, "02", "03", "01", "1001", "NV", LeiPpa, "1", {"1500000.00", "0", "0", "0"}},
    {7, 4, 3, "02", "04", "01", "2005", "NV", LeiPpa, "1", {"2100000.00", "2205000.00", "2315000.00", "2430000.00"}},
    {8, 5, 1, "02", "01", "01", "2006", "IN", LeiAlteracao, "5", {"180000.00", "120000.00", "125000.00", "130000.00"}},
};

// In these rows the fourth year reaches the future index: goal 2 starts from 35 days, passes
// through 30, 25 and 22, and ends at 20, the value also given as its second entry.
constexpr Meta kMetas[] = {
    {1, 1, 101, "Sessões ordinárias realizadas", "SESSÕES", "NV", LeiPpa, {"40", "48", "48", "48", "48", "48"}},
    {2, 2, 102, "Prazo médio de pagamento a fornecedores", "DIAS", "NV", LeiPpa, {"35", "20", "30", "25", "22", "20"}},
    {3,
     3,
     103,
     "Taxa de aprovação no ensino fundamental",
     "PERCENTUAL",
     "NV",
     LeiPpa,
     {"91.5", "96", "92.5", "93.5", "95", "96"}},
    {4, 3, 104, "Alunos em tempo integral", "ALUNOS", "NV", LeiPpa, {"300", "900", "450", "600", "750", "900"}},
    {5, 5, 105, "Pontos de acesso instalados", "UNIDADES", "IN", LeiAlteracao, {"0", "20", "5", "10", "15", "20"}},
};

// The deduction is stored as a negative amount, one fifth of the revenue-sharing row above it: 20%
// of 9800000.00 is 1960000.00. Change both rows together to keep that proportion.
constexpr Receita kReceitas[] = {
    {1,
     "11125001001",
     "IMPOSTO SOBRE A PROPRIEDADE PREDIAL E TERRITORIAL URBANA",
     "D",
     {"3200000.00", "3360000.00", "3530000.00", "3700000.00"}},
    {2,
     "17180121001",
     "COTA-PARTE DO FUNDO DE PARTICIPAÇÃO DOS MUNICÍPIOS",
     "D",
     {"9800000.00", "10290000.00", "10800000.00", "11340000.00"}},
    {3,
     "95171801001",
     "DEDUÇÃO DA RECEITA PARA FORMAÇÃO DO FUNDEB",
     "D",
     {"-1960000.00", "-2058000.00", "-2160000.00", "-2268000.00"}},
    {4,
     "12180111001",
     "CONTRIBUIÇÃO DO SERVIDOR AO REGIME PRÓPRIO",
     "I",
     {"1900000.00", "1995000.00", "2095000.00", "2200000.00"}},
};

}  // namespace

void PreenchePlanejamento(db::Connection& c, int ano)
{
    // Binds one date to both DTLEI and DTPUBL, and one to both VIGINI and DTINIALT, so a law
    // counts as published on the day it is dated and as altered from the day it takes effect.
    const auto lei = [&](int codlei, const char* numero, Date dtlei, Date inicio, const char* modulo, const char* tipo,
                         Value anoini) {
        c.execute("INSERT INTO PPA_CADASTRO (CODLEI, LEI, DTLEI, DTPUBL, VIGINI, DTINIALT, MODULO, TIPO_LANC, ANOINI) "
                  "VALUES (:CODLEI, :LEI, :DTLEI, :DTLEI, :INICIO, :INICIO, :MODULO, :TIPO, :ANOINI)",
                  Params{{"CODLEI", inteiro(codlei)},
                         {"LEI", texto(numero)},
                         {"DTLEI", dtlei},
                         {"INICIO", inicio},
                         {"MODULO", texto(modulo)},
                         {"TIPO", texto(tipo)},
                         {"ANOINI", anoini}});
    };
    lei(LeiPpa, "2.150", Date(ano - 1, 11, 25), Date(ano, 1, 1), "PPA", "NV", inteiro(ano));
    lei(LeiLdo, "2.180", Date(ano - 1, 6, 28), Date(ano, 1, 1), "LDO", "NV", inteiro(ano));
    // The amendment has no first year of its own, hence the NULL in ANOINI. With ano 2022 it is
    // dated 30 May 2022 and applies from 1 June 2022.
    lei(LeiAlteracao, "2.233", Date(ano, 5, 30), Date(ano, 6, 1), "ALT", "AL", Value{});

    // A programme takes two rows: TABPROGRAMA holds its name and objective, PPA_PROGRAMA its place
    // in the plan, where the same objective text serves as the justification.
    for (const Programa& p : kProgramas) {
        c.execute("INSERT INTO TABPROGRAMA (PROGRAMA, NOME, OBJETIVO, TIPO) VALUES (:P, :NOME, :OBJETIVO, 'P')",
                  Params{{"P", texto(p.numero)}, {"NOME", texto(p.nome)}, {"OBJETIVO", texto(p.objetivo)}});
        c.execute("INSERT INTO PPA_PROGRAMA (CODPROG, PROGRAMA, JUSTIF, TIPO_LANC, CODLEI, PPA, LDO) VALUES "
                  "(:C, :P, :J, :T, :L, 'S', 'S')",
                  Params{{"C", inteiro(p.codprog)},
                         {"P", texto(p.numero)},
                         {"J", texto(p.objetivo)},
                         {"T", texto(p.tipoLanc)},
                         {"L", inteiro(p.codlei)}});
    }
    for (const auto& [projativ, nome] : kProjetos)
        c.execute("INSERT INTO TABPROJATIV (PROJATIV, NOME) VALUES (:P, :N)",
                  Params{{"P", texto(projativ)}, {"N", texto(nome)}});
    for (const Acao& a : kAcoes) {
        Params p{{"C", inteiro(a.codacao)}, {"P", inteiro(a.codprog)}, {"E", inteiro(a.empresa)},
                 {"PO", texto(a.poder)},    {"O", texto(a.orgao)},     {"U", texto(a.unidade)},
                 {"PA", texto(a.projativ)}, {"T", texto(a.tipoLanc)},  {"L", inteiro(a.codlei)},
                 {"M", valor(a.meta)}};
        // Adds A1 to A4 to the parameters already set. The goal M is bound once and used for META1
        // to META4, while the amounts differ by year: action 6 has 1500000.00 in the first year
        // and 0 afterwards.
        for (int i = 0; i < 4; ++i) p.set("A" + std::to_string(i + 1), valor(a.anos[i]));
        c.execute("INSERT INTO PPA_ACOES (CODACAO, CODPROG, EMPRESA, PODER, ORGAO, UNIDADE, PROJATIV, TIPO_LANC, "
                  "CODLEI, META1, META2, META3, META4, ANO1, ANO2, ANO3, ANO4) VALUES (:C, :P, :E, :PO, :O, :U, :PA, "
                  ":T, :L, :M, :M, :M, :M, :A1, :A2, :A3, :A4)",
                  p);
    }
    // The order inside valores matters: entries 0 and 1 go to INDICER and INDICEF, and entries 2
    // to 5 to ANO1 to ANO4.
    for (const Meta& m : kMetas)
        c.execute("INSERT INTO PPA_METAS (CODMETA, CODTCE, CODPROG, CODLEI, DESCRICAO, UNIDADE, TIPO_LANC, INDICER, "
                  "INDICEF, ANO1, ANO2, ANO3, ANO4) VALUES (:M, :T, :P, :L, :D, :U, :TL, :R, :F, :A1, :A2, :A3, :A4)",
                  Params{{"M", inteiro(m.codmeta)},
                         {"T", inteiro(m.codtce)},
                         {"P", inteiro(m.codprog)},
                         {"L", inteiro(m.codlei)},
                         {"D", texto(m.descricao)},
                         {"U", texto(m.unidade)},
                         {"TL", texto(m.tipoLanc)},
                         {"R", valor(m.valores[0])},
                         {"F", valor(m.valores[1])},
                         {"A1", valor(m.valores[2])},
                         {"A2", valor(m.valores[3])},
                         {"A3", valor(m.valores[4])},
                         {"A4", valor(m.valores[5])}});
    // The amending law: the full-time pupils' goal leaves the plan, the school's upkeep grows.
    c.execute("INSERT INTO PPA_METAALT (CODMETAALT, CODMETA, CODLEI, SITUACAO) VALUES (1, 4, :L, 'EX')",
              Params{{"L", inteiro(LeiAlteracao)}});
    // The literals 5 and 3 are the codacao and codprog of the school upkeep row in kAcoes, as 4
    // above is a codmeta of kMetas. The original rows stay untouched: action 5 keeps 4800000.00
    // for the first year and the increase of 250000.00 stands in this row alone.
    c.execute("INSERT INTO PPA_ACAOALT (CODACAOALT, CODACAO, CODPROG, CODLEI, SITUACAO, META1, ANO1, ANO2, ANO3, ANO4) "
              "VALUES (1, 5, 3, :L, 'AL', 0, 250000.00, 0, 0, 0)",
              Params{{"L", inteiro(LeiAlteracao)}});
    // Numbers the estimate rows from 1 on its own, apart from the revenue's codigo; the two happen
    // to be equal while kReceitas is numbered 1 to 4 in order.
    int id = 0;
    for (const Receita& r : kReceitas) {
        c.execute("INSERT INTO PPA_CADREC (CODIGO, CODRECEITA, NOME) VALUES (:C, :R, :N)",
                  Params{{"C", inteiro(r.codigo)}, {"R", texto(r.codReceita)}, {"N", texto(r.nome)}});
        c.execute("INSERT INTO PPA_RECEITA (CODRECEITAPPA, CODIGO, ADM, TIPO, ANO1, ANO2, ANO3, ANO4) VALUES "
                  "(:ID, :C, :ADM, 'C', :A1, :A2, :A3, :A4)",
                  Params{{"ID", inteiro(++id)},
                         {"C", inteiro(r.codigo)},
                         {"ADM", texto(r.adm)},
                         {"A1", valor(r.anos[0])},
                         {"A2", valor(r.anos[1])},
                         {"A3", valor(r.anos[2])},
                         {"A4", valor(r.anos[3])}});
    }
}

}  // namespace audesp::demo
