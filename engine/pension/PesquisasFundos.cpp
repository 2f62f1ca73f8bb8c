/*
 * Builds and opens the fund and movement lookups from whatever filter fields the user filled. Each
 * search collects its conditions and their bound values in a Condicoes, which then puts the
 * SELECT, the WHERE and the ORDER BY together and opens the caller's dataset. With no field
 * filled, the lookup lists all rows.
 */
#include "pension/PesquisasFundos.h"

#include "common/Formatacao.h"
#include "common/Texto.h"
#include "dbclient/Dataset.h"

namespace audesp {
namespace {

bool Preenchido(std::string_view texto) { return !Trim(texto).empty(); }

// True for an empty text as well. An untouched mask such as "  .   .   /    -  " has no digit or
// letter, so it must not become a condition.
bool SoPontuacaoDaMascara(std::string_view texto)
{
    for (char c : texto)
        if (c != '.' && c != '/' && c != '-' && c != ' ' && c != '_') return false;
    return true;
}

// A text that is not a number gives -1, so the condition stays in the query instead of being
// dropped and listing every entity.
std::int64_t Entidade(std::string_view texto)
{
    std::int64_t n = 0;
    return TryStrToInt64(Trim(texto), n) ? n : -1;
}

class Condicoes {
public:
    void adiciona(std::string condicao, const char* nome, db::Value valor)
    {
        // The first condition opens the WHERE and later ones join with AND; the parameter name
        // must match the one written in the condition.
        texto_ += (texto_.empty() ? " WHERE " : " AND ") + std::move(condicao);
        params_.set(nome, std::move(valor));
    }
    void abre(db::Dataset& ds, const std::string& consulta, const std::string& ordem)
    {
        ds.close();
        ds.setCommandText(consulta + texto_ + ordem);
        ds.params() = params_;
        ds.open();
    }

private:
    std::string texto_;
    db::Params params_;
};

}  // namespace

void PesquisaFundos(db::Dataset& ds, const FiltroFundos& f)
{
    Condicoes c;
    if (Preenchido(f.cnpj) && !SoPontuacaoDaMascara(f.cnpj)) c.adiciona("CNPJ = :CNPJ", "CNPJ", f.cnpj);
    if (Preenchido(f.nome)) c.adiciona("NOMEFUNDO LIKE '%' || :NOME || '%'", "NOME", f.nome);
    if (Preenchido(f.entidade)) c.adiciona("EMPRESA = :EMPRESA", "EMPRESA", Entidade(f.entidade));
    c.abre(ds, "SELECT CODFI, EMPRESA, CNPJ, NOMEFUNDO, COD_TCE FROM TABFUNDOINVEST", " ORDER BY NOMEFUNDO");
}

void PesquisaMovimentos(db::Dataset& ds, const FiltroMovimentos& f)
{
    Condicoes c;
    if (Preenchido(f.nome)) c.adiciona("B.NOMEFUNDO LIKE '%' || :NOME || '%'", "NOME", f.nome);
    if (Preenchido(f.entidade)) c.adiciona("B.EMPRESA = :EMPRESA", "EMPRESA", Entidade(f.entidade));
    if (Preenchido(f.mes)) c.adiciona("A.MES = :MES", "MES", Trim(f.mes));
    c.abre(ds,
           "SELECT A.CODMOV, A.MES, B.EMPRESA, A.CODFI, B.NOMEFUNDO FROM TABFUNDOINVESTMOV A JOIN TABFUNDOINVEST B "
           "ON B.CODFI = A.CODFI",
           " ORDER BY B.NOMEFUNDO, A.MES DESC");
}

bool EntidadeExiste(db::Connection& conexao, std::int64_t empresa)
{
    return !conexao.query("SELECT 1 FROM TABEMPRESA WHERE EMPRESA = :E", db::Params{{"E", empresa}}).rows.empty();
}

}  // namespace audesp
