#pragma once

#include <span>
#include <string>
#include <vector>

#include "dbclient/Connection.h"

namespace audesp {

// A listing's or a lookup's query: its text and its bound values (every typed value is a parameter).
struct ConsultaPesquisa {
    std::string sql;
    db::Params parametros;
};

// The lookup through which the resend window picks one registration of a kind.
enum class PesquisaReenvio {
    Fornecedor,
    Contrato,
    Convenio,
    Vinculo,
    Conta,
    Empenho,
    AditamentoContrato,
    AditamentoConvenio
};

// One kind of the suite's registrations that can be marked for resending in a month: its caption in
// the window's type list, its table, the columns of a row's key, the listing of the marked rows (the
// select over the table under the alias A, its order), the grid columns that hold the key in that
// listing, the noun of the "add all" question, the rows "add all" marks (empty: every row) and its
// lookup. A mark is REENVIO, the month without a leading zero as the monthly run compares it, and
// TIPOREENVIO, INCLUSAO or ALTERACAO.
struct TipoReenvio {
    const char* titulo;
    const char* tabela;
    std::vector<const char*> chaves;
    const char* listagem;
    const char* ordem;
    std::vector<const char*> chavesDaListagem;
    const char* perguntaTodos;
    const char* filtroTodos;
    PesquisaReenvio pesquisa;
};

// The eight kinds in the order of the window's type list: suppliers, contracts, agreements,
// application codes, bank domiciles, commitment histories, contract amendments, agreement amendments.
std::span<const TipoReenvio> TiposReenvio();

// The months of the resend windows' month lists, January first.
inline constexpr const char* MesesDoReenvio[] = {"Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
                                                 "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};

// The two statuses of a mark as the status list shows them and as they are stored.
struct StatusReenvio {
    const char* texto;
    const char* valor;
};
inline constexpr StatusReenvio StatusDoReenvio[] = {{"INCLUSÃO", "INCLUSAO"}, {"ALTERAÇÃO", "ALTERACAO"}};

// "Nenhum Registro Selecionado pra Reenvio", "1 Registro Selecionado para Reenvio" or
// "<n> Registros Selecionados para Reenvio".
std::string TextoDosMarcadosParaReenvio(std::size_t quantidade);

// "Deseja adicionar todo o cadastro de <noun> com o status <status as shown>?"
std::string PerguntaAdicionarTodos(const TipoReenvio& tipo, const std::string& status);

// The rows of the kind marked for month `mes` (1 to 12), in the listing's columns and order.
// Throws db::DbError.
ConsultaPesquisa ConsultaMarcadosParaReenvio(const TipoReenvio& tipo, int mes);
db::QueryResult ListaMarcadosParaReenvio(db::Connection& conexao, const TipoReenvio& tipo, int mes);

// Marks the row whose key columns equal `chave` (in the order of `tipo.chaves`, typed as the columns)
// for month `mes` with `status`; another mark of the row is replaced. Every value is bound.
// Throws std::invalid_argument for a key of the wrong size and db::DbError.
void MarcaParaReenvio(db::Connection& conexao, const TipoReenvio& tipo, const std::vector<db::Value>& chave, int mes,
                      const std::string& status);
// Marks every row of the kind's table (the commitments: only those of `filtroTodos`).
void MarcaTodosParaReenvio(db::Connection& conexao, const TipoReenvio& tipo, int mes, const std::string& status);
// Clears the mark of one row, or of every row of the table whatever its month.
void DesmarcaReenvio(db::Connection& conexao, const TipoReenvio& tipo, const std::vector<db::Value>& chave);
void DesmarcaTodosReenvio(db::Connection& conexao, const TipoReenvio& tipo);

}  // namespace audesp
