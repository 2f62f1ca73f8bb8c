/*
 * Answers two yes or no questions about resource groups and application codes, from the texts
 * alone and a fixed list of groups. Both methods trim their input and check for digits before
 * converting, so blank or non-numeric text gives an answer rather than a conversion error.
 */
#include "monthly/cadastros/VerificacoesCadastroPadrao.h"

#include <algorithm>
#include <array>

#include "common/Formatacao.h"
#include "common/Texto.h"

namespace audesp {

namespace {

// The groups the court lets unfold, as the monthly run's message lists them.
constexpr std::array GruposComDesdobro = {100, 112, 130, 200, 201, 202, 203, 204, 205, 206, 207, 210, 212, 213, 220,
                                          230, 232, 233, 240, 242, 243, 260, 264, 265, 266, 267, 268, 269, 280, 281,
                                          282, 283, 284, 285, 287, 288, 291, 292, 293, 294, 295, 296, 297, 298, 299,
                                          300, 301, 302, 303, 304, 305, 307, 308, 309, 400, 500, 600};

// The empty test is needed because an empty text equals its own digits and would pass.
bool soDigitos(const std::string& texto) { return !texto.empty() && SoNumeros(texto) == texto; }

}  // namespace

bool VerificacoesCadastroPadrao::VERIFICA_GRUPO_VINCULO(const std::string& grupo)
{
    const std::string g = Trim(grupo);
    // "000" passes the first two tests and is refused by the last.
    return soDigitos(g) && g.size() <= 3 && StrToInt(g) > 0;
}

bool VerificacoesCadastroPadrao::VALIDA_APLICACAO(const std::string& grupo, const std::string& desdobro)
{
    const std::string d = Trim(desdobro);
    // An unfolding made only of zeros is accepted before the group is looked at, even when the
    // group is blank.
    if (soDigitos(d) && d.find_first_not_of('0') == std::string::npos) return true;
    const std::string g = Trim(grupo);
    if (!soDigitos(g)) return false;
    const int numero = StrToInt(g);
    // Compared as numbers, so "0100" matches 100.
    return std::find(GruposComDesdobro.begin(), GruposComDesdobro.end(), numero) != GruposComDesdobro.end();
}

}  // namespace audesp
