#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <tuple>

#include "common/DataHora.h"
#include "common/Decimal.h"

namespace audesp {

// The liquidations of one execution as its document lists them: one entry per commitment number,
// commitment date and liquidation date, holding the sum of their net values, in ascending order of
// the three (a missing date before any date). The database rows behind an entry are marked one by
// one; only the document merges them.
class ResumoLiquidacoes {
public:
    struct Chave {
        std::int64_t nempg = 0;
        std::optional<Date> dtemp;
        std::optional<Date> dtliq;
        friend bool operator<(const Chave& a, const Chave& b)
        {
            return std::tie(a.nempg, a.dtemp, a.dtliq) < std::tie(b.nempg, b.dtemp, b.dtliq);
        }
    };

    // Adds the net value of one liquidation to the entry of its key (a new entry when none).
    void acrescenta(const Chave& chave, const Decimal& valor) { valores_[chave] += valor; }
    bool vazio() const { return valores_.empty(); }
    const std::map<Chave, Decimal>& entradas() const { return valores_; }

private:
    std::map<Chave, Decimal> valores_;
};

}  // namespace audesp
