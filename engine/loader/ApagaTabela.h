#pragma once

#include <cstdint>
#include <string>

#include "dbclient/Connection.h"

namespace audesp::carga {

// The kinds of monthly document the loader reads, in the order of the window's list.
enum class TipoArquivoXml : int { Nenhum = -1, Cadastros = 0, ContasContabeis = 1, ContasCorrentes = 2 };

// What identifies a load: the entity (TABEMPRESA.EMPRESA), the month 1 to 14 and the kind, in the
// normal or the previous-year mode, for the exercise of the database (CADCLI.MEXER).
struct ChaveDaCarga {
    std::int64_t entidade = 0;
    int mes = 0;
    TipoArquivoXml tipo = TipoArquivoXml::Nenhum;
    bool anoAnterior = false;
    int exercicio = 0;

    // The month as stored, "01" to "14".
    std::string MM() const;
    // The exercise compared: the database's, the one before it in the previous-year mode.
    std::string Ex() const;
    // The DESCRITOR kind: "CADASTRO", "CONTABIL" or "CORRENTE".
    std::string TipoDescritor() const;
    // The month of the trial-balance rows: the month, or in the previous-year mode "-888" for the
    // exercises 2012 and 2013 and "-1" for the others.
    std::string MesDoBalancete() const;
};

// APAGA_TABELA: removes everything an earlier load of the entity, month and kind put into the
// database, inside the transaction active on the connection (nothing is committed here):
//   registrations: the DESCRITOR rows of CADASTRO and the nine ADP_CAD tables of the exercise and
//   those without an exercise;
//   trial balance: the DESCRITOR rows of CONTABIL and the CONPLA_TCE_MES rows of the entity and
//   month compared as a number (with the special months of the previous-year mode, and the diary
//   copies CONDIA_KOVA_PCASP and CONDIA_ANTERIOR of the entity in the previous-year mode of 2012
//   and 2013);
//   current accounts: the DESCRITOR rows of CORRENTE and the 35 ADP_CCR tables of the exercise.
// Every value is bound. The first statement the database refuses throws db::DbError and the rest
// is not run.
void APAGA_TABELA(db::Connection& conexao, const ChaveDaCarga& chave);

// Whether APAGA_TABELA would remove anything of the key: a DESCRITOR row or a row of its tables.
// Throws db::DbError.
bool EXISTE_CARGA(db::Connection& conexao, const ChaveDaCarga& chave);

}  // namespace audesp::carga
