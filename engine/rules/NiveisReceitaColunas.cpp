/*
 * Finds the number of revenue-code levels in colunas_niveis_receita by code structure, state,
 * revenue state and year. The first row that fits wins, so the order of the rows matters where
 * several fit; when none does, it throws std::logic_error.
 */
#include "rules/NiveisReceitaColunas.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/Formatacao.h"
#include "common/TabelaDeDados.h"
#include "common/Texto.h"

namespace audesp {

namespace {

// The revenue-code structure of 2018 on (TO keeps the old one in 2018).
bool receitaNova(std::string_view estado, int ano) { return ano >= 2018 && !(estado == "TO" && ano == 2018); }

// A blank list accepts every state. Names are compared whole: "SP MG" accepts "MG" but not "M".
bool naLista(const std::string& lista, std::string_view uf) {
    if (Trim(lista).empty()) return true;
    const std::vector<std::string> ufs = Divide(lista, ' ');
    return std::find(ufs.begin(), ufs.end(), uf) != ufs.end();
}

} // namespace

int NiveisReceitaColunas(std::string_view estado, std::string_view ufReceita, std::string_view exercicio) {
    const int ano = StrToInt(exercicio);
    // For "TO" this gives "N" in 2018 and "S" in 2019; other states change to "S" in 2018.
    const std::string nova = receitaNova(estado, ano) ? "S" : "N";
    const TabelaDeDados& t = TabelaDeDados::Embutida("colunas_niveis_receita");
    const std::size_t cNova = t.coluna("NOVA"), cUf = t.coluna("UF"), cReceita = t.coluna("UF_RECEITA"),
                      cDesde = t.coluna("DESDE"), cAte = t.coluna("ATE"), cNiveis = t.coluna("NIVEIS");
    for (const std::vector<std::string>& l : t.linhas()) {
        if (l[cNova] != nova || !naLista(l[cUf], estado) || !naLista(l[cReceita], ufReceita)) continue;
        // An empty bound is open, and both bounds include their own year.
        if (!l[cDesde].empty() && ano < StrToInt(l[cDesde])) continue;
        if (!l[cAte].empty() && ano > StrToInt(l[cAte])) continue;
        return StrToInt(l[cNiveis]);
    }
    throw std::logic_error("colunas_niveis_receita: nenhuma linha para " + std::string(estado) + " em " +
                           std::string(exercicio));
}

} // namespace audesp
