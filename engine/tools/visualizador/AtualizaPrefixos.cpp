/*
 * Carries namespace prefixes from an earlier declaration into a new one. Both texts are split into
 * lines, and each line is tagged with the class block it falls in and the element it names. An
 * unprefixed element of the new text is then looked up among the earlier rows of the same class,
 * and its quoted name is rewritten with the prefix found. Rows are matched by class and name, not
 * by position, so the two declarations may differ in order and length.
 */
#include "tools/visualizador/AtualizaPrefixos.h"

#include <optional>
#include <string_view>

#include "common/GravacaoAtomica.h"
#include "common/LeituraArquivo.h"
#include "common/Texto.h"

namespace audesp {

namespace {

// The class a "#define <UNIT>_<Class>(X)" line opens; none for any other line.
std::optional<std::string> classeDoBloco(std::string_view linha)
{
    constexpr std::string_view Define = "#define ";
    if (!linha.starts_with(Define)) return std::nullopt;
    const std::string_view resto = linha.substr(Define.size());
    const auto parametro = resto.find("(X)");
    const auto sublinhado = resto.find('_');
    if (parametro == std::string_view::npos || sublinhado == std::string_view::npos || sublinhado > parametro)
        return std::nullopt;
    // The first underscore ends the unit, so later ones stay in the class: "AB_Conta_Mae(X)" gives
    // "Conta_Mae".
    return std::string(resto.substr(sublinhado + 1, parametro - sublinhado - 1));
}

// The first quoted text of a row X(...); none for any other line.
std::optional<std::string> elementoDaLinha(std::string_view linha)
{
    const auto inicio = linha.find_first_not_of(" \t");
    if (inicio == std::string_view::npos || linha.substr(inicio, 2) != "X(") return std::nullopt;
    const auto abre = linha.find('"', inicio);
    if (abre == std::string_view::npos) return std::nullopt;
    const auto fecha = linha.find('"', abre + 1);
    if (fecha == std::string_view::npos) return std::nullopt;
    return std::string(linha.substr(abre + 1, fecha - abre - 1));
}

std::string_view nomeLocal(std::string_view nome)
{
    // A name without a colon comes back whole, so "gen:Ano" and "Ano" both give "Ano" and can be
    // compared.
    const auto doisPontos = nome.find(':');
    return doisPontos == std::string_view::npos ? nome : nome.substr(doisPontos + 1);
}

// The element rows of a declaration, each with its class.
struct Linha {
    std::string classe;
    std::optional<std::string> elemento;
};

// Gives one entry per line at the same index, which CarregaPrefixos relies on to pair an entry
// with its text. A class stays current until the next block opens; rows before the first block get
// no element.
std::vector<Linha> analisa(const std::vector<std::string>& linhas)
{
    std::vector<Linha> analisadas;
    analisadas.reserve(linhas.size());
    std::string classe;
    for (const std::string& l : linhas) {
        if (auto nova = classeDoBloco(l)) classe = *nova;
        analisadas.push_back({classe, classe.empty() ? std::nullopt : elementoDaLinha(l)});
    }
    return analisadas;
}

// The prefix ("gen:") the first row of the class naming the element gives it; empty for none.
std::string prefixoNoAnterior(const std::vector<Linha>& anterior, const std::string& classe,
                              const std::string& elemento)
{
    for (const Linha& l : anterior) {
        if (!l.elemento || l.classe != classe || !MesmoTextoSemCaixa(nomeLocal(*l.elemento), elemento)) continue;
        const auto doisPontos = l.elemento->find(':');
        return doisPontos == std::string::npos ? std::string() : l.elemento->substr(0, doisPontos + 1);
    }
    return {};
}

std::vector<std::string> linhasDe(const std::string& texto)
{
    std::vector<std::string> linhas = Divide(texto, '\n');
    // The empty piece after a final line break is dropped: AtualizaPrefixos ends each line with a
    // break and would otherwise add a blank line to the file.
    if (!linhas.empty() && linhas.back().empty()) linhas.pop_back();
    return linhas;
}

}  // namespace

std::vector<std::string> CarregaPrefixos(const std::vector<std::string>& novo, const std::vector<std::string>& anterior,
                                         const std::function<void(std::size_t, std::size_t)>& progresso)
{
    const std::vector<Linha> linhasNovas = analisa(novo);
    const std::vector<Linha> linhasAnteriores = analisa(anterior);
    std::vector<std::string> resultado = novo;
    for (std::size_t i = 0; i < novo.size(); ++i) {
        // The subtraction cannot wrap below zero, because the body runs only when there is at
        // least one line.
        if (progresso) progresso(i, novo.size() - 1);
        const Linha& l = linhasNovas[i];
        if (!l.elemento || l.elemento->empty() || l.elemento->find(':') != std::string::npos) continue;
        const std::string prefixo = prefixoNoAnterior(linhasAnteriores, l.classe, *l.elemento);
        if (prefixo.empty()) continue;
        // The quotes are part of the searched text, so with the prefix "gen:" the name "Ano"
        // becomes "gen:Ano" while "AnoExercicio" on the same line is left alone.
        resultado[i] = SubstituiTodos(resultado[i], "\"" + *l.elemento + "\"", "\"" + prefixo + *l.elemento + "\"");
    }
    return resultado;
}

void AtualizaPrefixos(const std::filesystem::path& novo, const std::filesystem::path& anterior,
                      const std::function<void(std::size_t, std::size_t)>& progresso)
{
    // Both files are read in full before the write, which replaces the file that was read first.
    const std::string textoNovo = LeArquivo(novo);
    const std::vector<std::string> linhas =
        CarregaPrefixos(linhasDe(textoNovo), linhasDe(LeArquivo(anterior)), progresso);
    std::string saida;
    for (const std::string& l : linhas) saida += l + "\n";
    GravaArquivoAtomico(novo, saida);
}

}  // namespace audesp
