#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/DataHora.h"
#include "common/Decimal.h"

#include "dbclient/TClientDataSet.h"
#include "pension/FamiliaPrevidencia.h"
#include "pension/VerificacoesFundo.h"

namespace audesp::db {
class Dataset;
}

namespace audesp {

// The registry of an entity's instalment agreements with its pension scheme (table ADP_CADDPARC).

inline constexpr const char* TabelaCADDPARC = "ADP_CADDPARC";

inline constexpr const char* MensagemObservacaoCurta =
    "O campo Observação quando informado deve obter pelo menos 3 caracteres!!!";
// Whether an observation that is not blank is shorter than 3 characters (counted untrimmed), as the
// agreements and their movements refuse it.
bool ObservacaoCurta(std::string_view obs);

// Whether the field is NULL or blank after trimming; the amount rounded to 2 decimals (0 for NULL).
bool CampoEmBranco(const db::Dataset& ds, const char* campo);
Decimal ValorEmCentavos(const db::Dataset& ds, const char* campo);

// Which list of checks runs: the window's twelve, or the module's, which adds the entity after the
// period and the number's duplicate after the number's sign.
enum class LadoDaVerificacao { Janela, Modulo };

// Whether another agreement (another ID) of the entity already has the number.
using NumeroJaInformado = std::function<bool(int empresa, int codaudesp, int id)>;

// The checks of the agreement being entered, in their fixed order; the first failure, with the
// column the window puts the focus on. Texts are trimmed before the emptiness tests, amounts rounded
// to 2 decimals; the value rule turns on the calendar year 2021 of DTPARC, not on the exercise.
// `duplicado` is asked only on the module's side. Throws what the dataset or `duplicado` throw.
std::optional<FalhaVerificacao> VerificaParcelamento(const db::Dataset& parcelamento, LadoDaVerificacao lado,
                                                     const NumeroJaInformado& duplicado = {});

// The registry's caption of a sending period "MM/YYYY": "1º QUADRIMESTRE DE " + the year for 04,
// "2º ..." for 08, "3º ..." for 12; empty for any other text.
std::string ReferenciaDoEnvio(std::string_view mesenvio);

// The sending periods the window offers, newest year first: the exercise year and the two before,
// each with its three four-month periods ("1º QUADRIM. 2022" = "04/2022" ...).
struct PeriodoDeEnvio {
    std::string rotulo;
    std::string valor;
};
std::vector<PeriodoDeEnvio> PeriodosDeEnvio(int exercicio);

// The agreement chooser's caption: "Nº Parcelamento: " + the number + " - Dt.Parc.: " + the date as
// DD/MM/YYYY + " - Obs: " + the first 500 characters of the observation.
std::string LegendaDoParcelamento(int codaudesp, const std::optional<Date>& dtparc, std::string_view obs);

// The registry family of the pension data module (dataset CdsCADDParc: every ADP_CADDPARC column of
// the entity, with the derived REFERENCIA, by MESENVIO descending then ID). A new agreement gets its
// ID and key from the database as it is sent (sequence GEN_ADP_CADDPARC, GEN_PK), so the dataset,
// the audit entry and the movements name the stored row. An agreement with movements is never
// deleted.
class FamiliaCADDPARC : public FamiliaPrevidencia {
public:
    explicit FamiliaCADDPARC(TDMPrevidencia& modulo);

    // The previous exercise's rows of the import, on TDM::ConexaoAnt.
    db::TClientDataSet CdsAuxAnt;

    // Refuses, before the question, an agreement that has movements; otherwise the family's delete.
    ResultadoOperacao Excluir() override;
    // Copies the entity's agreements of "KOVA" + (exercise - 1) + ".FDB" (suite path code "BA") whose
    // number the entity lacks, without VLRPARC, in one transaction; a previous database that lacks a
    // column the copy reads is refused, naming it, and nothing is copied. Never ok: the message
    // always tells the outcome. The previous connection is closed at the end in every outcome.
    ResultadoOperacao ImportaAnoAnt();
    // The help page of the key, written as "help_caddparc.html"; its address.
    std::string Ajuda(std::string_view ATipo);

protected:
    void valoresIniciais() override;
    std::optional<std::string> verifica() override;

private:
    bool numeroJaInformado(int empresa, int codaudesp, int id);
    void copiaDoAnoAnterior();
};

}  // namespace audesp
