/*
 * Builds the funding-source codes of a year by crossing the groups with the base codes valid in
 * it, and derives from that list the integer set used for validation. ListaFonteStn builds its
 * list anew on each call, while the two functions that return sets keep one result per year. Year
 * ranges and compact code lists are read through AnoNoIntervalo and ExpandeCodigos, whose
 * exceptions pass on to the caller.
 */
#include "rules/ListaFonteStn.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "common/TabelaDeDados.h"
#include "common/Texto.h"
#include "rules/ListasDeCodigos.h"

namespace audesp {

namespace {

struct Grupo {
    std::string digito;
    std::string sufixo;
};

// The groups keep the order of the table rows, and ListaFonteStn writes its list in that same
// order.
std::vector<Grupo> gruposDoAno(int ano)
{
    const TabelaDeDados& t = TabelaDeDados::Embutida("fonte_stn_grupos");
    const std::size_t cDesde = t.coluna("DESDE"), cAte = t.coluna("ATE"), cGrupo = t.coluna("GRUPO"),
                      cSufixo = t.coluna("SUFIXO");
    std::vector<Grupo> grupos;
    for (const auto& l : t.linhas())
        if (AnoNoIntervalo(ano, l[cDesde], l[cAte])) grupos.push_back({l[cGrupo], l[cSufixo]});
    return grupos;
}

struct Base {
    std::string codigo;  // bbb.dddd or bbb
    std::string nome;
    std::string funcao;
    bool validado = true;
};

// A row with FONTES "500, 501" and DETALHES "0000" gives "500.0000" and "501.0000"; with DETALHES
// empty it gives "500" and "501". Only "N" in VALIDA marks a code as refused.
std::vector<Base> basesDoAno(int ano)
{
    const TabelaDeDados& t = TabelaDeDados::Embutida("fonte_stn");
    const std::size_t cDesde = t.coluna("DESDE"), cAte = t.coluna("ATE"), cFontes = t.coluna("FONTES"),
                      cDetalhes = t.coluna("DETALHES"), cNome = t.coluna("NOME"), cFuncao = t.coluna("FUNCAO"),
                      cValida = t.coluna("VALIDA");
    std::vector<Base> bases;
    for (const auto& l : t.linhas()) {
        if (!AnoNoIntervalo(ano, l[cDesde], l[cAte])) continue;
        std::vector<std::string> detalhes = ExpandeCodigos(l[cDetalhes]);
        for (const std::string& fonte : ExpandeCodigos(l[cFontes])) {
            if (detalhes.empty())
                bases.push_back({fonte, l[cNome], l[cFuncao], l[cValida] != "N"});
            else
                for (const std::string& detalhe : detalhes)
                    bases.push_back({fonte + "." + detalhe, l[cNome], l[cFuncao], l[cValida] != "N"});
        }
    }
    std::sort(bases.begin(), bases.end(), [](const Base& a, const Base& b) { return a.codigo < b.codigo; });
    return bases;
}

// The statics exist once per pair of T and Calculo. Each caller's lambda has its own type, so two
// callers with the same T still get separate maps; passing both as one std::function type would
// mix their results. The lock is held while `calcula` runs, so it must not come back to the same
// instantiation. If it throws, nothing is stored and the next call tries again. Map nodes do not
// move, so the returned references stay valid.
template <typename T, typename Calculo>
const T& guardadoPorAno(int ano, Calculo calcula)
{
    static std::mutex guarda;
    static std::map<int, T> guardados;
    const std::lock_guard trava(guarda);
    if (const auto it = guardados.find(ano); it != guardados.end()) return it->second;
    return guardados.emplace(ano, calcula()).first->second;
}

}  // namespace

std::vector<CodigoFonteStn> ListaFonteStn(int ano)
{
    std::vector<CodigoFonteStn> lista;
    if (ano < 2019) return lista;
    const std::vector<Base> bases = basesDoAno(ano);
    for (const Grupo& g : gruposDoAno(ano))
        for (const Base& b : bases) {
            std::string nome = b.nome;
            // A base without a name stays nameless instead of showing the suffix alone.
            if (!nome.empty() && !g.sufixo.empty()) nome += " " + g.sufixo;
            lista.push_back({g.digito + "." + b.codigo, std::move(nome), b.funcao, b.validado});
        }
    return lista;
}

const std::set<std::int64_t>& CodigosStnValidados(int ano)
{
    return guardadoPorAno<std::set<std::int64_t>>(ano, [ano] {
        std::set<std::int64_t> codigos;
        for (const CodigoFonteStn& c : ListaFonteStn(ano))
            if (c.validado) codigos.insert(std::stoll(SoNumeros(c.codigo)));
        return codigos;
    });
}

const std::set<std::int64_t>& ComplementosStn(int ano)
{
    return guardadoPorAno<std::set<std::int64_t>>(ano, [ano] {
        const TabelaDeDados& t = TabelaDeDados::Embutida("fonte_stn_complementos");
        const std::size_t cDesde = t.coluna("DESDE"), cCodigos = t.coluna("CODIGOS");
        std::set<std::int64_t> codigos;
        // The empty upper bound leaves each row open-ended, so codes add up over the years: a row
        // with DESDE 2021 still counts in 2023.
        for (const auto& l : t.linhas())
            if (AnoNoIntervalo(ano, l[cDesde], "")) codigos.merge(ValoresDaLista(l[cCodigos]));
        return codigos;
    });
}

}  // namespace audesp
