/*
 * Fills the budget tables from constant arrays in this unit, one loop per array and one
 * parameterised INSERT per row and table. The arrays refer to each other by plain text keys, which
 * nothing here checks: a unit repeats the power and organ of its organ, a budget sheet repeats the
 * three keys of its unit, and a link code repeats its group. The loops insert the referred rows
 * before those that refer to them. Running it twice on one database repeats the same inserts, as
 * nothing is deleted first.
 */
#include "EstruturaOrcamentaria.h"

#include <cstdint>
#include <string>

namespace audesp::demo {

namespace {

using db::Params;
using db::Value;

// Widens to 64 bits so that the Value holds the integer type std::int64_t, whatever the size of
// int.
Value inteiro(int v) { return Value{std::int64_t{v}}; }
// A null pointer becomes an empty Value rather than a string; building std::string from null would
// be undefined behaviour.
Value texto(const char* v) { return v ? Value{std::string(v)} : Value{}; }

// Poder and orgao together identify an organ: code "01" appears under both powers. The court code
// runs on its own across the whole list.
struct Orgao {
    const char* poder;
    const char* orgao;
    const char* nome;
    int codAudesp;
};

// The unit number restarts within each organ, so it takes all three codes to identify a unit.
struct Unidade {
    const char* poder;
    const char* orgao;
    const char* unidade;
    const char* nome;
    int codAudesp;
};

// A budget sheet ties a sheet number and an entity to one unit of kUnidades. Sheets 2 to 5 belong
// to entity 1, sheet 1 to entity 2 and sheet 6 to entity 3.
struct Ficha {
    int ficha;
    int empresa;
    const char* poder;
    const char* orgao;
    const char* unidade;
};

struct Grupo {
    const char* grupo;
    const char* nome;
};

// The code is unique only within its group: "000" occurs in 110, 220 and 800.
struct Vinculo {
    const char* grupo;
    const char* codigo;
    const char* nome;
};

struct Conta {
    const char* conta;
    const char* nomeCompleto;  // empty: the account is known by its short name only
    const char* recur;
    int empresa;
    const char* banco;
    const char* agencia;
};

// Power "01" is the legislature, "02" the executive (the suite's numbering).
constexpr Orgao kOrgaos[] = {
    {"01", "01", "CÂMARA MUNICIPAL", 1},
    {"02", "01", "GABINETE DO PREFEITO", 2},
    {"02", "02", "SECRETARIA DE ADMINISTRAÇÃO E FINANÇAS", 3},
    {"02", "03", "SECRETARIA DE EDUCAÇÃO", 4},
    {"02", "04", "INSTITUTO DE PREVIDÊNCIA", 5},
};

constexpr Unidade kUnidades[] = {
    {"01", "01", "01", "CÂMARA MUNICIPAL", 1},         {"02", "01", "01", "GABINETE DO PREFEITO", 2},
    {"02", "02", "01", "DEPARTAMENTO DE FINANÇAS", 3}, {"02", "02", "02", "DEPARTAMENTO DE RECURSOS HUMANOS", 4},
    {"02", "03", "01", "ENSINO FUNDAMENTAL", 5},       {"02", "04", "01", "ADMINISTRAÇÃO DO INSTITUTO", 6},
};

constexpr Ficha kFichas[] = {
    {1, 2, "01", "01", "01"}, {2, 1, "02", "01", "01"}, {3, 1, "02", "02", "01"},
    {4, 1, "02", "02", "02"}, {5, 1, "02", "03", "01"}, {6, 3, "02", "04", "01"},
};

constexpr Grupo kGrupos[] = {
    {"110", "GERAL"},
    {"220", "ENSINO - VINCULADOS"},
    {"800", "RPPS - REGIME PRÓPRIO DE PREVIDÊNCIA SOCIAL"},
};

constexpr Vinculo kVinculos[] = {
    {"110", "000", "RECURSOS PRÓPRIOS - GERAL"},
    {"220", "000", "ENSINO - RECURSOS VINCULADOS"},
    {"220", "001", "FUNDEB - MAGISTÉRIO"},
    {"800", "000", "RPPS - RECURSOS DO REGIME PRÓPRIO"},
};

constexpr Conta kContas[] = {
    {"1001", "BANCO DO BRASIL - MOVIMENTO GERAL", "MOVIMENTO", 1, "001", "0123"},
    {"1002", "CAIXA ECONÔMICA FEDERAL - FUNDEB", "FUNDEB", 1, "104", "0456"},
    {"1003", nullptr, "CAMARA", 2, "001", "0123"},
    {"1004", "BANCO DO BRASIL - RPPS", "RPPS", 3, "001", "0789"},
};

}  // namespace

void PreencheEstruturaOrcamentaria(db::Connection& c)
{
    for (const Orgao& o : kOrgaos)
        c.execute("INSERT INTO TABORGAO (PODER, ORGAO, NOME, CODAUDESP) VALUES (:PODER, :ORGAO, :NOME, :CODAUDESP)",
                  Params{{"PODER", texto(o.poder)},
                         {"ORGAO", texto(o.orgao)},
                         {"NOME", texto(o.nome)},
                         {"CODAUDESP", inteiro(o.codAudesp)}});
    // CODLO is the three codes joined without a separator, so power 02, organ 03, unit 01 gives
    // "020301". The two-digit codes keep the joined text unambiguous.
    for (const Unidade& u : kUnidades)
        c.execute("INSERT INTO TABUNIDADE (PK_TABUNIDADE, PODER, ORGAO, UNIDADE, NOME, CODLO, CODAUDESP) "
                  "VALUES (-1, :PODER, :ORGAO, :UNIDADE, :NOME, :CODLO, :CODAUDESP)",
                  Params{{"PODER", texto(u.poder)},
                         {"ORGAO", texto(u.orgao)},
                         {"UNIDADE", texto(u.unidade)},
                         {"NOME", texto(u.nome)},
                         {"CODLO", Value{std::string(u.poder) + u.orgao + u.unidade}},
                         {"CODAUDESP", inteiro(u.codAudesp)}});
    // Each sheet goes into DESORC and DESDIS with the same parameters, built once so that the two
    // rows cannot differ in number, entity or unit.
    for (const Ficha& f : kFichas) {
        const Params p{{"FICHA", inteiro(f.ficha)},   {"EMPRESA", inteiro(f.empresa)},
                       {"PODER", texto(f.poder)},     {"ORGAO", texto(f.orgao)},
                       {"UNIDADE", texto(f.unidade)}, {"CODLO", Value{std::string(f.poder) + f.orgao + f.unidade}}};
        c.execute("INSERT INTO DESORC (PK_DESORC, FICHA, EMPRESA, PODER, ORGAO, UNIDADE, CODLO) "
                  "VALUES (-1, :FICHA, :EMPRESA, :PODER, :ORGAO, :UNIDADE, :CODLO)",
                  p);
        // The DESDIS row carries one column more, EXTRA, set to 'N' in the statement itself
        // because it is the same for all the sheets.
        c.execute("INSERT INTO DESDIS (PK_DESDIS, FICHA, EMPRESA, EXTRA, PODER, ORGAO, UNIDADE, CODLO) "
                  "VALUES (-1, :FICHA, :EMPRESA, 'N', :PODER, :ORGAO, :UNIDADE, :CODLO)",
                  p);
    }
    for (const Grupo& g : kGrupos)
        c.execute("INSERT INTO VINGRUPO (VINGRUPO, VINGRUPONOME) VALUES (:VINGRUPO, :NOME)",
                  Params{{"VINGRUPO", texto(g.grupo)}, {"NOME", texto(g.nome)}});
    for (const Vinculo& v : kVinculos)
        c.execute("INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGONOME) VALUES (:VINGRUPO, :VINCODIGO, :NOME)",
                  Params{{"VINGRUPO", texto(v.grupo)}, {"VINCODIGO", texto(v.codigo)}, {"NOME", texto(v.nome)}});
    // Account 1003 has a null full name, which texto turns into an empty Value, so the demo also
    // has an account without NOME_COMPLETO.
    for (const Conta& k : kContas)
        c.execute("INSERT INTO DESCON (CONTA, NOME_COMPLETO, RECUR, EMPRESA, BANCO, AGENCIA) "
                  "VALUES (:CONTA, :NOME, :RECUR, :EMPRESA, :BANCO, :AGENCIA)",
                  Params{{"CONTA", texto(k.conta)},
                         {"NOME", texto(k.nomeCompleto)},
                         {"RECUR", texto(k.recur)},
                         {"EMPRESA", inteiro(k.empresa)},
                         {"BANCO", texto(k.banco)},
                         {"AGENCIA", texto(k.agencia)}});
}

}  // namespace audesp::demo
