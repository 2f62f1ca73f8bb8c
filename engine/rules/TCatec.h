#pragma once

#include <string>
#include <string_view>

#include "rules/TPCASPUF.h"

namespace audesp {

// An economic category of the expense, category.group.modality.element.detail with an optional
// sub-detail, split into its parts.
class TCatec {
public:
    // Splits the code at its dots and blanks: the parts in order, the sixth and later ones appended
    // to the sub-detail without separators; missing parts stay empty.
    explicit TCatec(std::string_view Value);

    // The parts joined by dots; the detail and the sub-detail only when not empty.
    std::string ToString() const;
    // The key form of the state tables: the parts run together, followed by the sub-detail or, when
    // there is none, the default sub-detail of the state. The exercise does not change it.
    std::string ToString(TPCASPUF Uf, std::string_view _Exerc) const;

    std::string Categoria, Grupo, Modalidade, Elemento, Desdobro, Subdesdobro;
};

// A revenue code.
class TCodre {
public:
    explicit TCodre(std::string_view Value) : Codre(Value) {}
    // The code without its dots, cut to the length the revenue table of the state keeps in the
    // exercise `_Exerc`. Throws ErroConversao when the exercise is not an integer.
    std::string ToString(TPCASPUF Uf, std::string_view _Exerc) const;

    std::string Codre;
};

}  // namespace audesp
