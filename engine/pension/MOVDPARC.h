#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "common/Decimal.h"
#include "dbclient/TClientDataSet.h"
#include "pension/CADDPARC.h"
#include "pension/FamiliaPrevidencia.h"

namespace audesp {

// The four-monthly movements of the instalment agreements (ADP_MOVDPARC) and the instalments paid
// in each (ADP_MOVDPARC_DET).

inline constexpr const char* TabelaMOVDPARC = "ADP_MOVDPARC";
inline constexpr const char* TabelaMOVDPARC_DET = "ADP_MOVDPARC_DET";

// The checks of the movement being entered, in their fixed order; the first failure, with its
// column. Texts are trimmed before the emptiness tests, amounts rounded to 2 decimals before the sign
// tests. The module's side words the expected interest its own way and adds, right after the
// received principal, the two rules that tie it to the list of paid instalments (`parcelas`, the
// number of rows listed). Throws what the dataset throws.
std::optional<FalhaVerificacao> VerificaMovimentoParcelamento(const db::Dataset& movimento, LadoDaVerificacao lado,
                                                              int parcelas);

// The list caption of a period: "1º QUADRIMESTRE" for "04", "2º QUADRIMESTRE" for "08",
// "3º QUADRIMESTRE" for a text beginning with "12"; empty otherwise.
std::string ReferenciaDoPeriodo(std::string_view mesref);

// The closing balance and interest of an agreement's movement in a period.
struct SaldoDoPeriodo {
    Decimal sldFinal;
    Decimal jurosSaldo;
};

// What the opening-balance rule reads from the database.
struct FonteDoSaldoInicial {
    // The year of the agreement's DTPARC; none when the agreement or its date is missing.
    std::function<std::optional<int>(int idcadparc)> anoDoParcelamento;
    // SLDFINAL and JUR_ATU_MON_SLD of the agreement's movement in the period; none without one.
    std::function<std::optional<SaldoDoPeriodo>(std::string_view mesref, int idcadparc)> movimentoDoPeriodo;
};

// The opening-balance rule on the movement being inserted or edited: whether the opening balance
// and its interest may be typed. An agreement signed in the exercise year (or later) has no opening
// balance in the first period: both become 0 and the result is false. The first period's balance is
// typed; from the second on, and only when `AAltera`, an opening value still 0 or empty takes the
// previous period's closing value of the same agreement (a typed value is never overwritten).
// False too when the movement is not being entered or has no agreement. Throws what the dataset and
// the source throw.
bool BuscaValorSaldoInicial(db::Dataset& movimento, int exercicio, bool AAltera, const FonteDoSaldoInicial& fonte);

// A whole number typed in a field (an instalment's, a period's), blanks around it allowed; none for
// any other text.
std::optional<int> InteiroDigitado(std::string_view texto);

// The movement family of the pension data module: CdsMovDParc (every ADP_MOVDPARC column of the
// entity's agreements, with the agreement's CODAUDESP and the derived REFERENCIA, by MESREF
// descending then IDCADPARC), the current movement's paid instalments CdsMovDParc_Det (by NPARC) and the
// agreement chooser CdsLNumParc. A save sends the movement and then its instalments in one
// transaction: a new movement gets its ID (sequence GEN_ADP_MOVDPARC) and key (GEN_PK) from the
// database as it is sent, and its new instalments theirs, pointing at that ID and key. A deleted
// movement takes its instalments with it (the database's cascade, in the same transaction).
class FamiliaMOVDPARC : public FamiliaPrevidencia {
public:
    explicit FamiliaMOVDPARC(TDMPrevidencia& modulo);

    db::TClientDataSet& CdsMovDParc = Cds;
    db::TClientDataSet CdsMovDParc_Det;
    db::TClientDataSet CdsLNumParc;

    // The family's delete; the instalment list then shows the current movement's.
    ResultadoOperacao Excluir() override;
    // Drops the pending movement and every pending instalment change, rolls back an open
    // TransacaoGlobal and reloads both lists.
    ResultadoOperacao Cancelar() override;
    // Adds the instalment number to the current movement's list (pending until the movement is
    // saved); a number already listed adds nothing and is ok; a number below 1 is refused.
    ResultadoOperacao InserirParcela(int FParcela);
    // Removes the selected instalment from the list (pending until the movement is saved).
    ResultadoOperacao ExcluirParcela();
    // The opening-balance rule (BuscaValorSaldoInicial) on the current movement. Throws
    // std::runtime_error "Erro: " + the cause when the database cannot be read.
    bool BuscaValorSaldoInicial(bool AAltera);
    // The help page of the key, written as "help_caddparc.html"; its address.
    std::string Ajuda(std::string_view ATipo);

protected:
    void valoresIniciais() override;
    std::optional<std::string> verifica() override;
    int aplica() override;

private:
    void preparaParcelas();
    void reabreParcelas(bool sempre);
    std::optional<int> anoDoParcelamento(int idcadparc);
    std::optional<SaldoDoPeriodo> movimentoDoPeriodo(std::string_view mesref, int idcadparc);

    // The ID and key of the movement being sent, for its new instalments.
    int FPK_Antiga = 0;
    std::int64_t FPK_Nova = 0;
    // The movement whose instalments the list holds.
    std::optional<int> idDasParcelas_;
    bool aplicando_ = false;
};

}  // namespace audesp
