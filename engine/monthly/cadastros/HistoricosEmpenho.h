#pragma once

#include <optional>
#include <set>
#include <string>

#include "common/DataHora.h"
#include "monthly/cadastros/TipoCadastro.h"
#include "run/Gerador.h"

namespace audesp {

class TdmMensais;

// The commitment histories ("HistoricoEmpenho") of the month's budget commitments, or of those
// marked for resending: the commitment's number (with the suffix of repeated numbers) and year, the
// court codes of its budget and executing units, the contract it serves and its history text. A
// failure inside one commitment is a memo line of that commitment; the next one follows.
class HistoricosEmpenho final : public TipoCadastro {
public:
    std::string nome() const override { return "HistoricoEmpenho"; }
    std::string tabelaCarregada() const override { return "ADP_CAD_HISTORICO"; }
    std::string consulta(ContextoCadastros& ctx, db::Params& params) override;
    void escreve(ContextoCadastros& ctx, db::Dataset& registro) override;
    void escreveCarregado(ContextoCadastros& ctx, db::Dataset& linha) override;

private:
    void escreveEmpenho(ContextoCadastros& ctx, db::Dataset& registro);
    int unidade(ContextoCadastros& ctx, db::Dataset& registro, bool orcamentaria);

    // The units already reported as missing from the settings (one message box each).
    std::set<std::string> avisadas_;
};

// The number of a commitment as the court receives it: the n-th commitment of type "DA" with the
// same number (counted by earlier dates) gets the suffix "DV" + n; with CADCLI.ANULAREPNUM the n-th
// annulment ("AN") gets "AN" + n; any other commitment keeps its number. Throws std::invalid_argument
// when a "DA" or "AN" commitment has no date, and db::DbError when the count fails.
std::string DEVOLVE_NUMERO_EMPENHO(TdmMensais& dm, const ContextoExecucao& contexto, const std::string& TPEM,
                                   const std::string& NEMPG, const std::optional<Date>& Data);

// The court codes of a budget unit (power and organ, "0102") and of an executing unit (its CODLO), from
// the run's unit datasets: none when the unit is not among them or has no code. With `avisa`, a unit
// that is not among them is also shown in a message box.
std::optional<int> RETORNA_UO(TdmMensais& dm, const std::string& E, bool avisa);
std::optional<int> RETORNA_UE(TdmMensais& dm, const std::string& E, bool avisa);

}  // namespace audesp
