/*
 * Expresses the plan's in-force rule twice: as SQL text that a caller puts in its own query, and
 * as key sets loaded once and looked up per row. The SQL builders nest, the in-force condition
 * being made of the law condition and the exclusion condition. The in-memory class runs two
 * queries on construction and afterwards only searches their results. Both forms must change
 * together, or the same entry could be in force in one query and not in another.
 */
#include "planning/VigenciaPpa.h"

#include "data/Valores.h"

namespace audesp::planejamento {

namespace {

// Where the amendment model keeps each kind of entry: the entry's amendment table and its key.
struct DeclaracaoEntrada {
    std::string_view alteracoes;
    std::string_view chave;
};

DeclaracaoEntrada Declaracao(EntradaPpa entrada)
{
    switch (entrada) {
    case EntradaPpa::Programa:
        return {"PPA_PROGALT", "CODPROG"};
    case EntradaPpa::Acao:
        return {"PPA_ACAOALT", "CODACAO"};
    case EntradaPpa::Meta:
        return {"PPA_METAALT", "CODMETA"};
    }
    return {};
}

std::string Texto(std::string_view t) { return std::string(t); }

}  // namespace

std::string LeiEmVigor(std::string_view colunaLei, std::string_view parametro, bool soAlteracao)
{
    // The alias of the law is derived from the column, so that nested conditions never share one.
    std::string alias = "LV";
    // Only capitals and digits pass, so the dot goes: "A.CODLEI" gives the alias LVACODLEI.
    for (char c : colunaLei)
        if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) alias += c;
    return "EXISTS (SELECT 1 FROM PPA_CADASTRO " + alias + " WHERE " + alias + ".CODLEI = " + Texto(colunaLei) +
           " AND " + alias + ".DTINIALT <= :" + Texto(parametro) +
           (soAlteracao ? " AND " + alias + ".TIPO_LANC = 'AL'" : std::string()) + ")";
}

std::string NaoExcluida(EntradaPpa entrada, std::string_view alias, std::string_view parametro)
{
    const DeclaracaoEntrada d = Declaracao(entrada);
    // For alias "A" the amendment row becomes EXA and its law LEXA, so neither hides the outer A
    // that the sub-query refers back to.
    const std::string x = "EX" + Texto(alias);
    return "NOT EXISTS (SELECT 1 FROM " + Texto(d.alteracoes) + " " + x + " JOIN PPA_CADASTRO L" + x + " ON L" + x +
           ".CODLEI = " + x + ".CODLEI WHERE " + x + "." + Texto(d.chave) + " = " + Texto(alias) + "." +
           Texto(d.chave) + " AND " + x + ".SITUACAO = 'EX' AND L" + x + ".DTINIALT <= :" + Texto(parametro) + ")";
}

std::string EmVigor(EntradaPpa entrada, std::string_view alias, std::string_view parametro)
{
    const std::string a = Texto(alias);
    // The OR pair is in parentheses so that the exclusion also applies to 'NV' entries. The whole
    // result is not: a caller that negates it or joins it with OR must add its own.
    return "(" + a + ".TIPO_LANC = 'NV' OR (" + a + ".TIPO_LANC = 'IN' AND " + LeiEmVigor(a + ".CODLEI", parametro) +
           ")) AND " + NaoExcluida(entrada, alias, parametro);
}

namespace {

std::unordered_set<std::int64_t> Chaves(db::Connection& conexao, const std::string& sql, const db::Value& data)
{
    std::unordered_set<std::int64_t> chaves;
    // NULL keys are skipped before the conversion, and repeated keys collapse in the set.
    for (const auto& linha : conexao.query(sql, db::Params{{"DATA", data}}).rows)
        if (!db::isNull(linha[0])) chaves.insert(data::inteiroDe(linha[0]));
    return chaves;
}

bool Contem(const std::unordered_set<std::int64_t>& chaves, const db::Value& v)
{
    return !db::isNull(v) && chaves.contains(data::inteiroDe(v));
}

}  // namespace

// Both sets are fixed here for one date; laws recorded later are not seen. With a NULL date
// neither comparison holds, both sets stay empty and only first-plan entries are in force.
VigenciaEm::VigenciaEm(db::Connection& conexao, EntradaPpa entrada, const db::Value& data)
    : leis_(Chaves(conexao, "SELECT CODLEI FROM PPA_CADASTRO WHERE DTINIALT <= :DATA", data))
{
    const DeclaracaoEntrada d = Declaracao(entrada);
    excluidas_ = Chaves(conexao,
                        "SELECT DISTINCT X." + Texto(d.chave) + " FROM " + Texto(d.alteracoes) +
                            " X JOIN PPA_CADASTRO L ON L.CODLEI = X.CODLEI WHERE X.SITUACAO = 'EX' AND L.DTINIALT "
                            "<= :DATA",
                        data);
}

bool VigenciaEm::leiAplica(const db::Value& codlei) const { return Contem(leis_, codlei); }

bool VigenciaEm::excluida(const db::Value& chave) const { return Contem(excluidas_, chave); }

bool VigenciaEm::emVigor(const db::Value& novaOuIncluida, const db::Value& codlei, const db::Value& chave) const
{
    // Type 2 with law 7 passes only if 7 is among the loaded laws; type 1 ignores the law, and 0
    // fails.
    const std::int64_t tipo = data::inteiroDe(novaOuIncluida);
    return (tipo == 1 || (tipo == 2 && leiAplica(codlei))) && !excluida(chave);
}

// The numbers must match those emVigor tests; a NULL TIPO_LANC falls to 0.
std::string NovaOuIncluida(std::string_view alias)
{
    const std::string a = Texto(alias);
    return "CASE WHEN " + a + ".TIPO_LANC = 'NV' THEN 1 WHEN " + a + ".TIPO_LANC = 'IN' THEN 2 ELSE 0 END";
}

}  // namespace audesp::planejamento
