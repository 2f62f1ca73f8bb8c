#pragma once

#include <string>

#include "dbclient/TClientDataSet.h"

namespace audesp {

class TDM;

// The stored-month dialog as the run opens it: the earlier months of the exercise whose trial
// balance or current accounts are recorded in DESCRITOR, for the user to say which ones are already
// stored at the court. The desktop shows TFrmArmazenado over MesesArmazenados; `mostra` returns when
// the dialog is closed.
class DialogoArmazenado {
public:
    virtual ~DialogoArmazenado() = default;
    virtual void mostra(const std::string& mes, const std::string& codAudesp, bool conjunto) = 0;
};

// What the stored-month dialog works on: one row per earlier month (and storage state) of the
// entities of an AUDESP code, with the marks "Sim" (stored) and "Não" (awaiting release).
class MesesArmazenados {
public:
    // `AMES` the run's month ("01".."14"), `ACODAUDESP` the AUDESP code of the entities,
    // `ACONJUNTO` the consolidated package (the form of the diary-lock bracket).
    MesesArmazenados(TDM& dm, std::string AMES, std::string ACODAUDESP, bool ACONJUNTO);

    // MESREF ("03 - Março"), MES, CODAUDESP, SIM and NAO ("S"/"N") of the months before AMES.
    db::TClientDataSet CdsD;

    // Reads the months (the dialog's show). Throws db::DbError.
    void Carrega();
    // A click on the column "Sim" or "Não" of the current row: a row not marked there gets the mark
    // (and loses the other one), a marked row loses it.
    void AlternaSim();
    void AlternaNao();
    // "Confirmar": with a row marked neither way, shows "Marque "Sim" ou "Não" para os meses já
    // gerados.!!!" and returns false (the dialog stays open). Otherwise, for every month marked "Sim"
    // and every entity of the code, runs AUDESP_NATCONTRAPARTIDA inside the diary-lock bracket and
    // marks the month stored (ARMAZENADO 'S'), each entity and month in one transaction, and returns
    // true. When the procedure fails, that entity's month is neither settled nor marked, its lock is
    // as before, the months already done stay stored, and the db::DbError passes on.
    bool Confirma();

    // The name of a month "01".."14" as the dialog lists it.
    static std::string NomeDoMes(const std::string& mes);

private:
    void alterna(const char* marcado, const char* outro);
    void armazena(const std::string& mes, std::int64_t entidade);

    TDM& dm_;
    std::string mes_;
    std::string codAudesp_;
    bool conjunto_;
};

}  // namespace audesp
