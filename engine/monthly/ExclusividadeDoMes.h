#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "dbclient/Connection.h"
#include "run/Gerador.h"

namespace audesp {

class TdmMensais;

// One run of an entity's month at a time, across the workstations of a server: the run holds the
// key of its exercise, month and entity in table AUDESP_EXECUCAO_MES, inserted by a transaction of
// an attachment of its own that stays open for the whole run and is rolled back when the object
// goes. The row is never stored, so a run that was killed (its attachment gone) holds nothing.
class ExclusividadeDoMes {
public:
    // Takes the month on a new attachment with `params`; nothing when another run holds it (found
    // after a wait of a second). Throws db::DbError on any other failure of the database.
    static std::optional<ExclusividadeDoMes> Toma(const db::ConnectionParams& params, const std::string& exercicio,
                                                  int mes, std::int64_t entidade);

    // One that holds nothing.
    static ExclusividadeDoMes Nenhuma() { return ExclusividadeDoMes(nullptr); }

    ExclusividadeDoMes(ExclusividadeDoMes&&) noexcept = default;
    ExclusividadeDoMes& operator=(ExclusividadeDoMes&&) noexcept = default;
    // Gives the month back (rolls the transaction back and detaches). Never throws.
    ~ExclusividadeDoMes();

private:
    explicit ExclusividadeDoMes(std::unique_ptr<db::Connection> conexao);
    std::unique_ptr<db::Connection> conexao_;
};

// The month of the run of `contexto` (its month, its caption and its entity, before the checks),
// held for the run: the exercise of the client record, the month and the entity; one that holds
// nothing when the run names no entity (the run's checks refuse it) or when the database has no table
// AUDESP_EXECUCAO_MES (the run goes on as before). Nothing, after the Portuguese message naming the
// month on the run's screen, when another run holds it. Throws db::DbError on any other failure of
// the database.
std::optional<ExclusividadeDoMes> TomaMesDaExecucao(TdmMensais& dm, const ContextoExecucao& contexto);

// The message of a month another run holds ("Janeiro/2022" for the month's text and exercise).
std::string MensagemMesEmUso(const std::string& textoMes, const std::string& exercicio, std::int64_t entidade);

}  // namespace audesp
