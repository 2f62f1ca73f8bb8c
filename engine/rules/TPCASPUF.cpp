/*
 * Looks up federative units in two data tables. A unit's enum value doubles as its row number in
 * pcasp_estados, so the rows must stand in the enum's order: the casts here do not check it.
 */
#include "rules/TPCASPUF.h"

#include <stdexcept>

#include "common/Formatacao.h"
#include "common/TabelaDeDados.h"
#include "common/Texto.h"
#include "rules/FaixaDeAnos.h"

namespace audesp {

namespace {

const TabelaDeDados& estados() { return TabelaDeDados::Embutida("pcasp_estados"); }

}  // namespace

int IndiceUF(std::string_view uf)
{
    const TabelaDeDados& t = estados();
    const std::size_t col = t.coluna("UF");
    for (std::size_t i = 0; i < t.linhas().size(); ++i)
        if (MesmoTextoSemCaixa(t.linhas()[i][col], uf)) return static_cast<int>(i);
    return -1;
}

TPCASPUF UFDoCodigo(std::string_view uf)
{
    const int i = IndiceUF(uf);
    if (i < 0) throw std::invalid_argument("UF inválida: " + std::string(uf));
    return static_cast<TPCASPUF>(i);
}

const std::string& SubdesdobroPadrao(TPCASPUF uf)
{
    const TabelaDeDados& t = estados();
    // at() makes a unit beyond the last row throw std::out_of_range instead of reading past the
    // table.
    return t.linhas().at(static_cast<std::size_t>(uf))[t.coluna("SUBDESDOBRO")];
}

int TamanhoCodigoReceita(TPCASPUF uf, int ano)
{
    const TabelaDeDados& t = TabelaDeDados::Embutida("pcasp_tamanho_receita");
    const std::string& codigo = estados().linhas().at(static_cast<std::size_t>(uf))[estados().coluna("UF")];
    // The first row that fits both code and year wins, so row order settles overlapping ranges.
    for (const auto& linha : t.linhas())
        if (linha[t.coluna("UF")] == codigo && AnoNaFaixa(linha[t.coluna("DESDE")], linha[t.coluna("ATE")], ano))
            return StrToInt(linha[t.coluna("TAMANHO")]);
    return 0;
}

}  // namespace audesp
