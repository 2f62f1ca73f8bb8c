#pragma once

#include <string_view>

#include "dbclient/Dataset.h"
#include "report/Definicao.h"
#include "report/FonteDados.h"

namespace audesp {
class TDM;
}

namespace audesp::relatorio {

// The name by which the layouts below read the report dataset.
inline constexpr const char* PipelineQrb = "Qrb";

// The fields of the report dataset of an AUDESP document: TAG (the record kind), CAMPOS (its fields
// as text), CORRENTE (the current account), CONTA (the account) and SALDOATUAL (the balance, exact).
void DefineCamposQrb(db::Dataset& qrb);

// The report dataset `Qrb` of an AUDESP document (filled by the flattening of the document's
// elements) and the five layouts printed over it, each with the client record in its header:
// `CADASTROS` (registrations, by record kind), `RELATORIO_CONTA` (current-account detail grouped by
// account, with the account's subtotal), `RELATORIO_TAG` (the same grouped by current-account kind),
// `CONTA_CONTABIL` (account balances with their total) and `PLANEJAMENTO` (planning pieces, by
// record kind). The caller sets Qrb's order before printing (the layouts group consecutive rows).
class RelatoriosXml {
public:
    RelatoriosXml();

    db::Dataset Qrb{"Qrb"};
    Definicao CADASTROS, RELATORIO_CONTA, RELATORIO_TAG, CONTA_CONTABIL, PLANEJAMENTO;

    // The document's path in the labels PPXML1 to PPXML5 (one per layout, in the order above).
    void DefineArquivo(std::string_view caminho);
    // The piece's title in the label PPTIPO of the planning layout ("PPA INICIAL"...).
    void DefineTipo(std::string_view titulo);
    // Qrb and the client record (opened when closed), for printing any of the five.
    Dados DadosDeImpressao(TDM& dm) const;
};

}  // namespace audesp::relatorio
