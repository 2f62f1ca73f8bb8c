#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace audesp::db {
class Dataset;
}

namespace audesp {

// The first check that failed: its message, the table and column of the field the window puts the
// focus on (empty column: the focus stays where it is) and, for a party, the tab to open.
struct FalhaVerificacao {
    std::string mensagem;
    std::string tabela;
    std::string campo;
    std::optional<int> aba;
};

// The name of the other fund (another CODFI) registered with the same CNPJ text; none when there is
// none. The module asks the database.
using FundoComMesmoCnpj = std::function<std::optional<std::string>(std::string_view cnpj, int codfi)>;

// The twenty checks of a fund record, in their fixed order ("empty" is blank after trimming); the
// first failure is returned. On the way, a framing outside 315..318 clears MOEDA (the currency
// belongs to investments abroad only), so the record must be in edit or insert. Throws what the
// dataset or `outroFundo` throw.
std::optional<FalhaVerificacao> VerificaFundo(db::Dataset& fundo, const FundoComMesmoCnpj& outroFundo);

// The checks of the six parties, in tab order (`partes` holds their datasets in that order). A party
// whose document holds no digit and whose name is empty is absent and not checked; a present one must
// have every field of its declaration filled.
std::optional<FalhaVerificacao> VerificaPartes(std::span<db::Dataset* const> partes);

// Whether another movement (another CODMOV) of the fund exists in the month.
using MovimentoNoMes = std::function<bool(int codfi, std::string_view mes, int codmov)>;

// The sixteen checks of a monthly movement, in order; the duplicate month names the month by its
// name in the movement window's list (JANEIRO ...).
std::optional<FalhaVerificacao> VerificaMovimento(const db::Dataset& movimento, const MovimentoNoMes& outroNoMes);

// "JANEIRO" to "DEZEMBRO" for "01" to "12"; empty for any other text.
std::string NomeDoMes(std::string_view mes);

}  // namespace audesp
