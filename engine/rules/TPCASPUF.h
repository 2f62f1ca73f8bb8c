#pragma once

#include <string>
#include <string_view>

namespace audesp {

// The 27 federative units in the order of their two-letter codes; the per-state tables of the chart
// rules are indexed by this order (engine/rules/dados/pcasp_estados.txt).
enum TPCASPUF {
    UfAC,
    UfAL,
    UfAM,
    UfAP,
    UfBA,
    UfCE,
    UfDF,
    UfES,
    UfGO,
    UfMA,
    UfMG,
    UfMS,
    UfMT,
    UfPA,
    UfPB,
    UfPE,
    UfPI,
    UfPR,
    UfRJ,
    UfRN,
    UfRO,
    UfRR,
    UfRS,
    UfSC,
    UfSE,
    UfSP,
    UfTO
};

// The position of a two-letter code in that order, compared without regard to case; -1 for any other
// text. Throws nothing.
int IndiceUF(std::string_view uf);

// The unit of a code. Throws std::invalid_argument "UF inválida: <uf>" for a text that is not one of
// the 27 codes.
TPCASPUF UFDoCodigo(std::string_view uf);

// The default sub-detail of the economic category of the unit.
const std::string& SubdesdobroPadrao(TPCASPUF uf);

// How many characters of the revenue code (dots removed) the revenue table of the unit keeps in the
// exercise `ano`; 0 when its table keeps the whole code.
int TamanhoCodigoReceita(TPCASPUF uf, int ano);

}  // namespace audesp
