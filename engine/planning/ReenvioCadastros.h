#pragma once

#include <optional>
#include <string>

#include "common/DataHora.h"
#include "dbclient/Connection.h"
#include "planning/TdmInicial.h"

namespace audesp {

// The registers whose records the planning registry's resend sends again, in the order of the resend
// window's type list. A mark is REENVIO 'S' on the record; programs, actions and legislation also
// carry the kind of resend in TIPOREENVIO ("I" inclusion, "A" change). Every function below works on
// the main connection of the planning data module `dm`.
enum class CadastroReenvio { Programas = 0, Acoes = 1, Legislacao = 2, Indicadores = 3 };

// The type list's caption of a register ("CADASTRO DE PROGRAMAS"...).
std::string TituloDoCadastro(CadastroReenvio cadastro);

// The key of one record: PROGRAMA, PROJATIV or CODMETA in `chave`; the legislation by NUMERO
// (`chave`), ANO and TIPO. A blank `chave` names no record.
struct ChaveReenvio {
    std::string chave;
    std::string ano;
    std::string tipo;
};

// The marked records of a register, as the resend window lists them: programs (PROGRAMA, NOME,
// STATUS) and actions (PROJATIV, NOME, STATUS) of the plan, legislation (LEGISLACAO, ANO, TIPO,
// DTPUBL, DTVIGE, STATUS), indicators (CODMETA, PROGRAMA, DESCRICAO, UNIDADE). Throws db::DbError.
db::QueryResult ListaMarcados(TdmInicial& dm, CadastroReenvio cadastro);

// "Nenhum Registro Selecionado pra Reenvio", "1 Registro Selecionado para Reenvio" or
// "<n> Registros Selecionados para Reenvio".
std::string TextoDosMarcados(std::size_t quantidade);

// The question before marking a whole register; `status` is the status text ("INCLUSÃO").
std::string PerguntaAdicionarTodos(CadastroReenvio cadastro, const std::string& status);

// Marks one record (nothing for a blank key) or every record of the register's table with the
// status letter `tipoReenvio` (not written for the indicators); clears the mark of one record or of
// the whole table (REENVIO and TIPOREENVIO NULL). Keys are bound parameters. Throws db::DbError.
void MarcaRegistro(TdmInicial& dm, CadastroReenvio cadastro, const ChaveReenvio& chave, const std::string& tipoReenvio);
void MarcaTodos(TdmInicial& dm, CadastroReenvio cadastro, const std::string& tipoReenvio);
void DesmarcaRegistro(TdmInicial& dm, CadastroReenvio cadastro, const ChaveReenvio& chave);
void DesmarcaTodos(TdmInicial& dm, CadastroReenvio cadastro);

// The lists of the lookup windows of programs, actions and indicators: the initial list for a blank
// `texto`, else the rows whose code equals the text (`porDescricao` false) or whose name or
// description contains it (true, the text taken literally: % _ and \ match themselves). Columns:
// PROGRAMA, NOME; PROJATIV, NOME; CODMETA, CODAUDESP, PROGRAMA, DESCRICAO, UNIDADE. Throws db::DbError.
db::QueryResult PesquisaCadastro(TdmInicial& dm, CadastroReenvio cadastro, bool porDescricao, const std::string& texto);

// A record of LEGIS_AUDESP as the legislation window edits it (no CODIGO: a new record).
struct RegistroLegislacao {
    std::optional<int> CODIGO;
    std::string NUMERO, ANO, TIPO;
    std::optional<Date> DTPUBL, DTVIGE;
    std::string DESCRICAO;
};

// The two kinds of legislation the window offers.
inline constexpr const char* TiposLegislacao[] = {"03 - LEI", "06 - DECRETO"};

// The first check a record fails before it is saved, in the window's order, or none: type, number,
// year, a year of four digits, publication date, start date, description.
std::optional<std::string> VerificaLegislacao(const RegistroLegislacao& registro);

// Every record of LEGIS_AUDESP (all columns) ordered by ANO, NUMERO. Throws db::DbError.
db::QueryResult ListaLegislacao(TdmInicial& dm);

// Saves a record (an insert without CODIGO, else an update; returns its CODIGO) or deletes one, each
// at once in a transaction of its own (or behind a savepoint of the active one). On a database
// error nothing of it stays and the result is none / false: the window shows "Erro ao Gravar!!!".
std::optional<int> GravaLegislacao(TdmInicial& dm, const RegistroLegislacao& registro);
bool ExcluiLegislacao(TdmInicial& dm, int codigo);

}  // namespace audesp
