#pragma once

#include <string>
#include <vector>

#include "dbclient/Connection.h"
#include "settings/ConfiguracaoAudesp.h"

namespace audesp {

// A table whose rows carry a court code (column CODAUDESP): the entities, the organs and the
// executing units, keyed as the suite keys them.
struct TabelaCodigosAudesp {
    std::string tabela;
    std::vector<std::string> chaves;  // key columns, in order
    std::string nome;                 // the name column
    std::string titulo;               // the caption of its tab
};

// One row of such a table: its key (as read, so that it binds back exactly; the texts for the
// screen), its name and its court code as text (empty: none).
struct LinhaCodigoAudesp {
    std::vector<db::Value> chaves;
    std::vector<std::string> textosChave;
    std::string nome;
    std::string codigo;
    friend bool operator==(const LinhaCodigoAudesp&, const LinhaCodigoAudesp&) = default;
};

struct CodigosAudesp {
    TabelaCodigosAudesp tabela;
    std::vector<LinhaCodigoAudesp> linhas;
};

// What the settings window ("Configurações Iniciais") shows and saves: the client's settings of
// AUDESP.INI for one exercise year and the court codes of the database.
struct ConfiguracoesIniciais {
    std::string cnpj;
    int ano = 0;
    std::string diretorio;  // DIR<ano>, with its trailing separator
    std::string municipio;  // four digits, or empty (the stored code is kept then)
    std::string pastaXsd;   // PATH XSDOFICIAL
    std::string coletor;    // PATH COLETOR
    std::vector<CodigosAudesp> codigos;
};

// The code tables present in the database, in the order of the window's tabs: TABEMPRESA, then
// TABORGAO and TABUNIDADE when the database has them. Throws db::DbError.
std::vector<TabelaCodigosAudesp> TabelasDeCodigosAudesp(db::Connection& conexao);

// The rows of a code table ordered by its key. Throws db::DbError.
std::vector<LinhaCodigoAudesp> LeCodigosAudesp(db::Connection& conexao, const TabelaCodigosAudesp& tabela);

// The settings of the client and year and the codes of every table. The municipality code of a
// damaged SIAFI_CODIGO reads as empty and its message goes to `aviso` (nothing else is lost).
// Throws db::DbError and what IniFile throws.
ConfiguracoesIniciais LeConfiguracoesIniciais(db::Connection& conexao, const ConfiguracaoAudesp& ini,
                                              const std::string& cnpj, int ano, std::string* aviso = nullptr);

// The first thing that keeps the settings from being saved, as the message to show; empty when
// they can be saved: an empty output folder, a municipality code that is not four digits, a court
// code that is not a number (with its table and line), a folder or program that AUDESP.INI
// (Windows-1252) cannot hold.
std::string ValidaConfiguracoesIniciais(const ConfiguracoesIniciais& c);

// Saves everything or nothing: the codes are updated in one transaction, AUDESP.INI is replaced
// once with every key (DIR<ano>, SIAFI_CODIGO when a municipality code is given, XSDOFICIAL,
// COLETOR), and the transaction commits only after the file was written. When the file cannot be
// written the codes are rolled back; when the commit fails the keys are put back as they were.
// Throws ErroConfiguracao with the message of ValidaConfiguracoesIniciais (nothing written), and
// what the database and the settings file throw.
void GravaConfiguracoesIniciais(db::Connection& conexao, ConfiguracaoAudesp& ini, const ConfiguracoesIniciais& c);

}  // namespace audesp
