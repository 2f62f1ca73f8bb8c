#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "common/Decimal.h"
#include "dbclient/Field.h"
#include "procurement/GeradorLicitacao.h"

namespace audesp {

// The value rules of the execution, invoice and payment documents, on a column of a query.

// The column's text as stored (empty for NULL).
std::string TextoContrato(const db::Field& campo);
// Present: the text as stored is not empty. Filled: it is not empty without its blanks either.
bool Presente(const db::Field& campo);
bool Preenchido(const db::Field& campo);
// An amount or a percentage as the documents write it: the value held with four decimals, halves to
// even (NULL is 0); the element then takes two decimals, halves to even (ArredondamentoContrato).
Decimal ValorContrato(const db::Field& campo);
inline constexpr Arredondamento ArredondamentoContrato = Arredondamento::MeioPar;
// The column as a whole number, NULL or blanks 0. Throws ErroConversao for another text.
std::int32_t InteiroContrato(const db::Field& campo);
std::int64_t Inteiro64Contrato(const db::Field& campo);

// A fiscal document source N of the invoice and payment selections: its table and the expressions
// of its number, kind, description, date and value.
struct FonteDocumentoFiscal {
    std::string_view tabela, documento, tipo, descricao, data, valor;
};
// How the contract row E of a commitment B is reached (its joins) and which bids C take that road.
struct CaminhoContrato {
    std::string_view juncao, condicao;
};
// The four selections of the invoice and the payment documents joined by UNION ALL: notes (NOTA)
// and the other fiscal documents (VIEWLIQ_DOCFISCAL) through the commitment's contract, for bids
// that generate contracts (GERA_CONTRATO_TCE 'S' or NULL), then through the commitment's own Ajuste,
// for the others. `selecao` writes one of them.
std::string
SelecoesDocumentoFiscal(const std::function<std::string(const FonteDocumentoFiscal&, const CaminhoContrato&)>& selecao);

// The joins from a liquidation A to its commitment B, the bid C, the contract row E by `e` and the
// budget line G, and the conditions the invoice and payment selections share: commitment, bid and
// contract sent, the budget line of the contract's entity, which is the chosen one (:EMPRESA).
std::string JuncoesDaLiquidacao(const CaminhoContrato& e);
std::string CondicoesDaLiquidacao(const CaminhoContrato& e);

// A date element the court requires: set from the column, or, for a NULL, the memo line
// `<documento>: A data "<elemento>" não pode ser vazia para <registro>` (which keeps the run from
// writing or marking anything) and the element left out. `grava` receives the date.
template <class Grava>
void DataExigida(PreenchimentoLicitacao& r, const db::Field& campo, std::string_view documento,
                 std::string_view elemento, const std::string& registro, Grava grava)
{
    if (!campo.isNull()) {
        grava(campo.asDate());
        return;
    }
    r.logSemProcesso(std::string(documento) + ": A data \"" + std::string(elemento) + "\" não pode ser vazia para " +
                     registro);
}

}  // namespace audesp
