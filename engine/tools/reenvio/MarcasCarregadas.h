#pragma once

#include <span>
#include <string>
#include <vector>

#include "dbclient/Connection.h"
#include "tools/reenvio/MarcasReenvio.h"

namespace audesp {

// One kind of the registrations loaded from the other entities' files (ADP_CAD_*): its caption in
// the marks window's type list, its table and the element of the entity resend document its rows
// become. A mark is REENVIO, the two-digit month ("01" to "13") of the entity's resend document.
struct TipoCarregado {
    const char* titulo;
    const char* tabela;
    const char* elemento;
};

// The nine kinds in the order of the resend document's sections: application codes, bank domiciles,
// creditors, generic registrations, commitment histories, initial agreements, initial contracts,
// agreement amendments, contract amendments.
std::span<const TipoCarregado> TiposCarregados();
// The same kinds in the order of the marks window's type list: suppliers, generic registrations,
// contracts, agreements, application codes, bank domiciles, commitment histories, contract
// amendments, agreement amendments.
std::vector<const TipoCarregado*> TiposCarregadosDaLista();

// The mark of the month entry at `posicao` (0 January ... 12 the closing): "01" to "13".
std::string MesDaMarca(int posicao);

// The rows of the kind marked with `mes` ("01".."13"), of every entity, by loaded exercise and month.
// Throws db::DbError.
ConsultaPesquisa ConsultaCarregadosMarcados(const TipoCarregado& tipo, const std::string& mes);
db::QueryResult ListaCarregadosMarcados(db::Connection& conexao, const TipoCarregado& tipo, const std::string& mes);
// Marks the row `codigo` with `mes` (another mark of the row is replaced), or clears its mark.
void MarcaCarregado(db::Connection& conexao, const TipoCarregado& tipo, std::int64_t codigo, const std::string& mes);
void DesmarcaCarregado(db::Connection& conexao, const TipoCarregado& tipo, std::int64_t codigo);

// The columns of the kind's table a search may filter on, in name order: all but REENVIO, MES,
// EXERC, ENTIDADE_AUDESP and OPERACAO.
std::vector<std::string> ColunasDoFiltro(db::Connection& conexao, const TipoCarregado& tipo);
// Every row of the kind's table, of every entity and month, by loaded exercise and month; with a
// column of ColunasDoFiltro and a search text that is not blank, only the rows whose column contains
// the text as typed. A column outside that list filters nothing. Throws db::DbError.
ConsultaPesquisa ConsultaPesquisaCarregados(db::Connection& conexao, const TipoCarregado& tipo,
                                            const std::string& coluna, const std::string& texto);
db::QueryResult PesquisaCarregados(db::Connection& conexao, const TipoCarregado& tipo, const std::string& coluna,
                                   const std::string& texto);

}  // namespace audesp
