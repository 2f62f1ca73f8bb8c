/*
 * Builds the SQL conditions, values and texts that the consistency rules share, and carries the
 * state of one run. A condition travels as a CondicaoSql, text together with its bound values: the
 * filters and date ranges produce pieces, operator+ joins them and consulta runs the result on the
 * run's connection. The unit filters are changeable members, so they must be set before noMes
 * reads FiltroUG; until then it lets every unit through. What the rules find leaves through the
 * output object given to the constructor.
 */
#include "trialbalance/ContextoRegras.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <utility>

#include "common/DataHora.h"
#include "common/Formatacao.h"
#include "common/Texto.h"
#include "data/Valores.h"
#include "dbclient/FieldConvert.h"
#include "settings/EstadoCliente.h"

namespace audesp {

namespace {

// The parameter name of a condition on a column: "F_" and the column's letters and digits.
std::string nomeParametro(std::string_view coluna)
{
    // "A.UG" becomes F_A_UG. The same column gives the same name each time, so two filters on one
    // column cannot hold different values in one statement.
    std::string nome = "F_";
    // The cast to unsigned char is needed because isalnum and toupper are undefined for negative
    // char values.
    for (char c : coluna)
        nome += (std::isalnum(static_cast<unsigned char>(c))
                     ? static_cast<char>(std::toupper(static_cast<unsigned char>(c)))
                     : '_');
    return nome;
}

}  // namespace

// The piece starts with AND, so it can only follow a condition already in the WHERE clause.
// Entidade(5) on "A.UG" gives " AND A.UG = :F_A_UG " with F_A_UG bound to 5.
CondicaoSql FiltroUnidade::em(std::string_view coluna) const
{
    const std::string c(coluna);
    const std::string nome = nomeParametro(coluna);
    switch (tipo_) {
    case Tipo::Todas:
        return {};
    case Tipo::SemConsolidado:
        return {" AND " + c + " <> 0 ", {}};
    case Tipo::SoConsolidado:
        return {" AND " + c + " = 0 ", {}};
    case Tipo::Entidade:
        return {" AND " + c + " = :" + nome + " ", db::Params{{nome, valor_}}};
    // Here valor_ holds an AUDESP code, not an entity number; the subquery turns it into the
    // entities that carry the code.
    case Tipo::MesmoCodigo:
        return {" AND " + c + " IN (SELECT Z.EMPRESA FROM TABEMPRESA Z WHERE Z.CODAUDESP = :" + nome + ") ",
                db::Params{{nome, valor_}}};
    }
    return {};
}

namespace {

// Both ends belong to the range. The suffixes keep the two dates apart, as in F_A_DATA_INICIO and
// F_A_DATA_FIM for "A.DATA". The text has no leading AND, unlike the unit filters, so the caller
// joins it.
CondicaoSql datasEntre(std::string_view coluna, Date inicio, Date fim)
{
    const std::string nome = nomeParametro(coluna);
    return {" " + std::string(coluna) + " BETWEEN :" + nome + "_INICIO AND :" + nome + "_FIM ",
            db::Params{{nome + "_INICIO", inicio}, {nome + "_FIM", fim}}};
}

}  // namespace

CondicaoSql ContextoRegras::DatasDoMes(std::string_view coluna, int mes) const
{
    // A false condition keeps the statement valid and returns no row, with no parameter to bind.
    if (mes < 1 || mes > 12) return {" 1 = 0 ", {}};
    return datasEntre(coluna, PrimeiroDiaDoMes(mes, exercicio()), UltimoDiaDoMes(mes, exercicio()));
}

CondicaoSql ContextoRegras::DatasAteOMes(std::string_view coluna, int mes) const
{
    if (mes < 1) return {" 1 = 0 ", {}};
    // Month 3 runs from 1 January to 31 March; months 13 to 15 are cut to 12 and end on 31
    // December.
    return datasEntre(coluna, Date(exercicio(), 1, 1), UltimoDiaDoMes(std::min(mes, 12), exercicio()));
}

CondicaoSql Sql(std::string texto, db::Params parametros) { return {std::move(texto), std::move(parametros)}; }

CondicaoSql operator+(CondicaoSql a, std::string_view texto)
{
    a.texto += texto;
    return a;
}

CondicaoSql operator+(CondicaoSql a, const CondicaoSql& b)
{
    a.texto += b.texto;
    // Values merge by name, so a name used on both sides must stand for the same value.
    for (const auto& [nome, valor] : b.parametros.items()) a.parametros.set(nome, valor);
    return a;
}

// The connection and the output are kept as references and must outlive this object; the other
// arguments become its own constant copies.
ContextoRegras::ContextoRegras(db::Connection& c, ParametrosRegras p, ClienteRegras cl, TotaisBalancete t,
                               SaidaRegras& s)
    : conexao(c), parametros(std::move(p)), cliente(std::move(cl)), totais(t), saida(s)
{
}

bool ContextoRegras::SP() const { return Verifica_AUDESP(cliente.estado, cliente.exercicio); }
bool ContextoRegras::MT() const { return Verifica_APLIC(cliente.estado, cliente.exercicio); }
bool ContextoRegras::TO() const { return Verifica_SICAP(cliente.estado, cliente.exercicio); }
bool ContextoRegras::PA() const { return Verifica_ECONTAS_PA(cliente.estado, cliente.exercicio); }
bool ContextoRegras::PI() const { return Verifica_SAGRES_PI(cliente.estado, cliente.exercicio); }
bool ContextoRegras::RR() const { return Verifica_SAGRES_RR(cliente.estado, cliente.exercicio); }
bool ContextoRegras::MS() const { return Verifica_SICOM_MS(cliente.estado, cliente.exercicio); }
bool ContextoRegras::MG() const { return Verifica_SICOM_MG(cliente.estado, cliente.exercicio); }
bool ContextoRegras::GO() const { return Verifica_SAEPC(cliente.estado, cliente.exercicio); }
bool ContextoRegras::RJ() const { return Verifica_SIGFIS(cliente.estado, cliente.exercicio); }
bool ContextoRegras::RS() const { return Verifica_SIAPC(cliente.estado, cliente.exercicio); }
bool ContextoRegras::RO() const { return Verifica_SIGAP(cliente.estado, cliente.exercicio); }

FiltroUnidade ContextoRegras::FiltroDaEntidade(std::int64_t entidade)
{
    if (!(SP() && cliente.porCodigoAudesp)) return FiltroUnidade::Entidade(entidade);
    const db::Value codigo = conexao.scalar("SELECT A.CODAUDESP FROM TABEMPRESA A WHERE A.EMPRESA = :EMPRESA",
                                            db::Params{{"EMPRESA", entidade}});
    // Comparing a column with NULL matches nothing in SQL, so an entity without a code is filtered
    // by its own number.
    if (db::isNull(codigo)) return FiltroUnidade::Entidade(entidade);
    return FiltroUnidade::MesmoCodigo(data::inteiroDe(codigo));
}

// Blank text counts as no choice and " 12 " gives 12, while "12a" throws with the text as it was
// typed.
std::optional<std::int64_t> ContextoRegras::Entidade() const
{
    const std::string texto = Trim(parametros.ENTIDADE);
    if (texto.empty()) return std::nullopt;
    std::int64_t numero = 0;
    if (!TryStrToInt64(texto, numero))
        throw std::invalid_argument("Entidade inválida para o balancete: \"" + parametros.ENTIDADE + "\"!");
    return numero;
}

void ContextoRegras::escreve(std::initializer_list<std::string> linhas)
{
    for (const std::string& l : linhas) saida.WriteMemo(l);
}

db::QueryResult ContextoRegras::consulta(const CondicaoSql& sql) { return conexao.query(sql.texto, sql.parametros); }

// The query must name its table A and already have a condition before this piece. Months 0 and 13
// to 15 are bound as they are.
CondicaoSql ContextoRegras::noMes() const
{
    return Sql(" AND A.MES=:MES", db::Params{{"MES", std::int64_t{mes()}}}) + FiltroUG.em("A.UG");
}

std::string ContextoRegras::MM() const { return PreencheZeros(2, std::to_string(mes())); }

Decimal Valor(const db::Value& valor) { return db::FieldConvert::toDecimal(valor); }

Decimal Arredondado(const Decimal& valor) { return Arredonda(2, valor); }

std::string Formata(const Decimal& valor, std::string_view mascara)
{
    return FormatDecimal(mascara, valor, FormatoBrasileiro());
}

// An empty list gives empty text, which does not form a valid IN (), so pass at least one code.
std::string ListaContas(std::initializer_list<std::string_view> contas)
{
    std::string lista;
    for (std::string_view c : contas) lista += (lista.empty() ? "'" : ",'") + CompletaConta(c) + "'";
    return lista;
}

std::string ListaContas(const std::vector<std::string>& contas)
{
    std::string lista;
    for (const std::string& c : contas) lista += (lista.empty() ? "'" : ",'") + CompletaConta(c) + "'";
    return lista;
}

std::string ListaDeCodigos(std::string_view codigos)
{
    std::vector<std::string> contas;
    for (const std::string& conta : Divide(codigos, ',')) contas.push_back(Trim(conta));
    return ListaContas(contas);
}

// The terms are joined by OR without outer parentheses. Since AND binds tighter, the caller must
// enclose the result before combining it with other conditions.
std::string CondicaoPrefixos(std::initializer_list<std::string_view> prefixos, std::string_view coluna)
{
    std::string condicao;
    for (std::string_view p : prefixos)
        condicao += (condicao.empty() ? "" : " OR ") + std::string(coluna) + " LIKE '" + std::string(p) + "%'";
    return condicao;
}

// A negative n would become a huge length in the cast, so n must be zero or more.
std::string Linha(int n, char c) { return std::string(static_cast<std::size_t>(n), c); }

const db::Value& PrimeiroValor(const db::QueryResult& r, std::string_view coluna)
{
    // The static NULL gives the returned reference something lasting to point at when there is no
    // row. Otherwise the reference points into r and ends with it.
    static const db::Value nulo;
    if (r.rows.empty()) return nulo;
    return Coluna(r, r.rows.front(), coluna);
}

// The row must come from the same result, because the position is looked up in r and applied to
// linha.
const db::Value& Coluna(const db::QueryResult& r, const std::vector<db::Value>& linha, std::string_view coluna)
{
    const int i = data::indiceColuna(r, coluna);
    if (i < 0) throw std::out_of_range("A consulta das regras não tem a coluna " + std::string(coluna));
    return linha[static_cast<std::size_t>(i)];
}

}  // namespace audesp
