/*
 * Checks bank codes against a fixed set and looks up an entity's court code in a list the caller
 * supplies. The two functions share no state: the set is built on first use and then kept, while
 * the lookup works on the caller's dataset, which it may open and whose current row it changes.
 */
#include "data/CodigosDoTribunal.h"

#include <set>

#include "common/Formatacao.h"
#include "common/Texto.h"
#include "data/Valores.h"

namespace audesp {

namespace {

const std::set<std::string>& CodigosBancos()
{
    static const std::set<std::string> codigos = [] {
        const std::string lista =
            "001 - 002 - 003 - 004 - 008 - 017 - 021 - 024 - 025 - 027 - 029 - 031 - 033 - 035 - 036 - 037 - 038 - "
            "039 - 040 - 041 - 044 - 045 - 047 - 048 - 062 - 063 - 064 - 065 - 066 - 069 - 070 - 072 - 073 - 074 - "
            "075 - 076 - 077 - 078 - 085 - 089 - 090 - 092 - 094 - 096 - 100 - 102 - 104 - 107 - 116 - 135 - 136 - "
            "148 - 151 - 175 - 180 - 204 - 208 - 210 - 212 - 213 - 214 - 215 - 217 - 218 - 222 - 224 - 225 - 229 - "
            "230 - 233 - 237 - 241 - 243 - 246 - 247 - 248 - 249 - 250 - 252 - 254 - 263 - 265 - 266 - 278 - 300 - "
            "307 - 318 - 320 - 341 - 347 - 351 - 353 - 356 - 366 - 370 - 376 - 389 - 392 - 394 - 399 - 409 - 412 - "
            "422 - 453 - 456 - 464 - 473 - 477 - 479 - 487 - 488 - 492 - 494 - 495 - 505 - 600 - 604 - 610 - 611 - "
            "612 - 613 - 623 - 626 - 630 - 633 - 634 - 637 - 638 - 641 - 643 - 650 - 652 - 653 - 654 - 655 - 707 - "
            "712 - 719 - 721 - 724 - 734 - 735 - 738 - 739 - 740 - 741 - 743 - 744 - 745 - 746 - 747 - 748 - 749 - "
            "751 - 752 - 753 - 755 - 756 - 757";
        std::set<std::string> s;
        // Splitting at the dash leaves blanks around each piece; without the trim "002" would be
        // stored as " 002 " and never match.
        for (const auto& codigo : Divide(lista, '-')) s.insert(Trim(codigo));
        return s;
    }();
    return codigos;
}

}  // namespace

bool ValidaBanco(std::string& E)
{
    // The default is written into the caller's string. A text of blanks is not empty here, so it
    // is trimmed to nothing and refused.
    if (E.empty()) E = "001";
    return CodigosBancos().count(Trim(E)) > 0;
}

std::optional<int> CodigoAudespNaLista(db::TClientDataSet& entidades, const std::string& E)
{
    if (!entidades.active()) entidades.open();
    if (Trim(E).empty() || Trim(E) == "0") return 0;
    int numero = 0;
    if (!TryStrToInt(Trim(E), numero)) return 0;
    // The field read below comes from the row this call finds, so the two must stay in this order.
    if (!entidades.locate("EMPRESA", db::Value{std::int64_t{numero}})) return std::nullopt;
    return static_cast<int>(data::inteiroDe(entidades.field("CODAUDESP").value()));
}

}  // namespace audesp
