/*
 * Splits an expense category code into its fields and writes it back dotted or joined, and cuts a
 * revenue code to the length set for a state and year.
 */
#include "rules/TCatec.h"

#include <vector>

#include "common/Formatacao.h"
#include "common/Texto.h"

namespace audesp {

namespace {

// The pieces between dots and blanks (a run of blanks is one separator, as the suite split it).
std::vector<std::string> partes(std::string_view valor)
{
    // Starting with one piece means that even an empty text gives a piece. Two dots in a row leave
    // an empty one: "3.3..30" gives "3", "3", "" and "30".
    std::vector<std::string> saida(1);
    bool emBranco = false;
    for (char ch : valor) {
        // Without the cast, accented bytes could be negative as char and count as blanks.
        const bool branco = static_cast<unsigned char>(ch) <= ' ';
        if (ch == '.' || (branco && !emBranco))
            saida.emplace_back();
        else if (!branco)
            saida.back() += ch;
        emBranco = branco;
    }
    return saida;
}

}  // namespace

TCatec::TCatec(std::string_view Value)
{
    if (Value.empty()) return;
    const std::vector<std::string> p = partes(Trim(Value));
    std::string* campos[] = {&Categoria, &Grupo, &Modalidade, &Elemento, &Desdobro};
    for (std::size_t i = 0; i < p.size(); ++i) {
        // Pieces from the sixth on are joined without dots: "3.3.90.30.01.02.03" leaves "0203" in
        // Subdesdobro.
        if (i < 5)
            *campos[i] = p[i];
        else
            Subdesdobro += p[i];
    }
}

std::string TCatec::ToString() const
{
    std::string s = Categoria + "." + Grupo + "." + Modalidade + "." + Elemento;
    if (!Desdobro.empty()) s += "." + Desdobro;
    if (!Subdesdobro.empty()) s += "." + Subdesdobro;
    return s;
}

std::string TCatec::ToString(TPCASPUF Uf, std::string_view) const
{
    return Categoria + Grupo + Modalidade + Elemento + Desdobro +
           (Subdesdobro.empty() ? SubdesdobroPadrao(Uf) : Subdesdobro);
}

std::string TCodre::ToString(TPCASPUF Uf, std::string_view _Exerc) const
{
    const std::string semPontos = SubstituiTodos(Codre, ".", "");
    // A length of zero or less leaves the code whole; with length 4, "1.1.1.2.50" becomes "1112".
    const int tamanho = TamanhoCodigoReceita(Uf, StrToInt(_Exerc));
    return tamanho > 0 ? semPontos.substr(0, std::min<std::size_t>(semPontos.size(), tamanho)) : semPontos;
}

}  // namespace audesp
