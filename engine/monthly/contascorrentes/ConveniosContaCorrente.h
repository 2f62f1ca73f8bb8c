#pragma once

#include <string_view>

#include "monthly/contascorrentes/DescritorContaCorrente.h"
#include "monthly/contascorrentes/DetalhesContaCorrente.h"

namespace audesp::contascorrentes {

// The agreement types 22 (granted), 23 (received) and 24 (settled): one sheet by agreement, creditor,
// funding source, application code and date, told apart by their texts, the order of their column
// checks and the column of their date.

// The rows' resource link and date, after the sheet's conversions; the item's creditor.
class GanchosConvenio : public GanchosCredor {
public:
    // `prefixo` opens the line of an empty date, written into `colunaData`.
    GanchosConvenio(VinculoDoTipo vinculo, std::string_view colunaData, std::string_view prefixo)
        : vinculo_(vinculo), colunaData_(colunaData), prefixo_(prefixo)
    {
    }
    bool converteLinha(ConstrutorContaCorrente& b, const LeituraSequencial& movimento,
                       RegistroContaCorrente& registro) const override;

private:
    VinculoDoTipo vinculo_;
    std::string_view colunaData_;
    std::string_view prefixo_;
};

// The twin's sheet completed with what the three share: the diary columns and queries, the keys, the
// item's elements (its date element `elementoData` from `colunaData`) and the hooks.
DescritorContaCorrente DescritorDeConvenio(DescritorContaCorrente proprio, const GanchosConvenio& ganchos,
                                           std::string_view elementoData, std::string_view colunaData);

}  // namespace audesp::contascorrentes
