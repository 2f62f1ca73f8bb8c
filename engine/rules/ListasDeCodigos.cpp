/*
 * Expands the compact code lists of the data tables into texts or integers. ExpandeCodigos and
 * CodigosDaListaNomeada call each other: an "@NAME" item reads the rows of that list, and their
 * columns are expanded as lists in turn, so a named list must not lead back to itself.
 * ValoresDaLista turns the texts into integers, and ValoresDaListaGuardados keeps each result
 * under its list text.
 */
#include "rules/ListasDeCodigos.h"

#include <map>
#include <mutex>
#include <stdexcept>

#include "common/Formatacao.h"
#include "common/TabelaDeDados.h"
#include "common/Texto.h"

namespace audesp {

namespace {

bool ehDigito(char c) { return c >= '0' && c <= '9'; }

bool soDigitos(std::string_view t)
{
    if (t.empty()) return false;
    for (char c : t)
        if (!ehDigito(c)) return false;
    return true;
}

[[noreturn]] void itemInvalido(std::string_view item)
{
    throw std::invalid_argument("Item de lista de códigos inválido: \"" + std::string(item) + "\"");
}

// "0.1.14.000008-000014": the prefix "0.1.14." and the codes from 000008 to 000014.
void expandeFaixa(std::string_view item, std::size_t traco, std::vector<std::string>& saida)
{
    const std::string inicio = Trim(item.substr(0, traco));
    const std::string fim = Trim(item.substr(traco + 1));
    // Walks back over the trailing digits, so "0.1.14.000008" splits into the prefix "0.1.14." and
    // the number "000008".
    std::size_t corte = inicio.size();
    while (corte > 0 && ehDigito(inicio[corte - 1])) --corte;
    const std::string prefixo = inicio.substr(0, corte);
    const std::string primeiro = inicio.substr(corte);
    // The second end holds digits alone: "0.1.14.000008-000014" is accepted, but repeating the
    // prefix after the hyphen is refused.
    if (primeiro.empty() || !soDigitos(fim)) itemInvalido(item);
    const std::int64_t de = StrToInt64(primeiro);
    const std::int64_t ate = StrToInt64(fim);
    // Equal ends give one code. The limit on the distance keeps a mistyped end from filling
    // memory.
    if (ate < de || ate - de > 100000) itemInvalido(item);
    for (std::int64_t n = de; n <= ate; ++n)
        saida.push_back(prefixo + PreencheZeros(static_cast<int>(primeiro.size()), std::to_string(n)));
}

}  // namespace

std::vector<std::string> ExpandeCodigos(std::string_view lista)
{
    std::vector<std::string> saida;
    // A blank list is valid and gives no codes, but an empty item inside a list, as in "116,,117",
    // throws.
    if (Trim(lista).empty()) return saida;
    for (const std::string& bruto : Divide(lista, ',')) {
        const std::string item = Trim(bruto);
        if (item.empty()) itemInvalido(bruto);
        // The "@" is tested first so that a hyphen in a list name is not taken for a range. A
        // hyphen in first position does not make a range either: "-1" stays a single code.
        if (item.front() == '@') {
            for (std::string& c : CodigosDaListaNomeada(item.substr(1))) saida.push_back(std::move(c));
        } else if (const auto traco = item.find('-'); traco != std::string::npos && traco > 0) {
            expandeFaixa(item, traco, saida);
        } else {
            saida.push_back(item);
        }
    }
    return saida;
}

std::set<std::int64_t> ValoresDaLista(std::string_view lista)
{
    std::set<std::int64_t> valores;
    // As integers, "0040" and "40" are one value, and repeated codes fall together in the set.
    for (const std::string& codigo : ExpandeCodigos(lista)) {
        std::int64_t v = 0;
        if (!TryStrToInt64(codigo, v)) itemInvalido(codigo);
        valores.insert(v);
    }
    return valores;
}

const std::set<std::int64_t>& ValoresDaListaGuardados(std::string_view lista)
{
    static std::mutex guarda;
    // std::less<> lets the map be searched with a string_view, without building a string for each
    // look-up.
    static std::map<std::string, std::set<std::int64_t>, std::less<>> lidas;
    {
        const std::lock_guard trava(guarda);
        if (const auto it = lidas.find(lista); it != lidas.end()) return it->second;
    }
    // The list is read outside the lock, so two threads may both compute it; emplace then keeps
    // the first result and both get a reference to that one.
    std::set<std::int64_t> valores = ValoresDaLista(lista);
    const std::lock_guard trava(guarda);
    return lidas.emplace(std::string(lista), std::move(valores)).first->second;
}

std::vector<std::string> CodigosDaListaNomeada(std::string_view nome)
{
    const TabelaDeDados& t = TabelaDeDados::Embutida("fontes_listas");
    const std::size_t cLista = t.coluna("LISTA"), cIniciais = t.coluna("INICIAIS"), cFontes = t.coluna("FONTES"),
                      cDetalhes = t.coluna("DETALHES");
    const auto partes = [](const std::string& campo) {
        std::vector<std::string> p = ExpandeCodigos(campo);
        // An empty column counts as one empty piece. With no piece at all, the nested loops below
        // would not run and the row would give no codes.
        if (p.empty()) p.emplace_back();
        return p;
    };
    std::vector<std::string> saida;
    bool achou = false;
    for (const auto& linha : t.linhas()) {
        if (linha[cLista] != nome) continue;
        achou = true;
        for (const std::string& inicial : partes(linha[cIniciais]))
            for (const std::string& fonte : partes(linha[cFontes]))
                for (const std::string& detalhe : partes(linha[cDetalhes])) saida.push_back(inicial + fonte + detalhe);
    }
    if (!achou) throw std::invalid_argument("Lista de códigos desconhecida: " + std::string(nome));
    return saida;
}

bool AnoNoIntervalo(int ano, std::string_view desde, std::string_view ate)
{
    // Both bounds are inclusive, and an empty one is not converted: "2019" with "" accepts 2019
    // and 2025 but not 2018.
    return (desde.empty() || ano >= StrToInt(desde)) && (ate.empty() || ano <= StrToInt(ate));
}

}  // namespace audesp
