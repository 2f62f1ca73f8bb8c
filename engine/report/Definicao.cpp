/*
 * Finds the named parts of a report design and merges a stored layout into it. The lookups walk
 * the bands in printing order through paraCadaBanda and yield the first match; the throwing forms
 * turn a missing one into an exception. AplicaLayout follows the structure of the design instead,
 * pairing the fixed bands by position and the groups, subreports, regions and components by name.
 */
#include "report/Definicao.h"

#include <stdexcept>

namespace audesp::relatorio {

// The reference lets the caller go on setting fields, but it lasts only until `elementos` grows
// again.
Elemento& Banda::adiciona(Elemento elemento)
{
    elementos.push_back(std::move(elemento));
    return elementos.back();
}

// Defaulted here, where SubRelatorio is complete: comparing a band compares its subreports, which
// hold bands in turn.
bool Banda::operator==(const Banda&) const = default;
bool SubRelatorio::operator==(const SubRelatorio&) const = default;
bool Definicao::operator==(const Definicao&) const = default;

namespace {

template <typename T, typename Busca>
T* primeiro(Definicao& relatorio, Busca&& busca)
{
    T* achado = nullptr;
    relatorio.paraCadaBanda([&](Banda& b) {
        // The walk cannot be stopped, so once something is found the remaining bands are visited
        // without searching; this keeps the first match.
        if (!achado) achado = busca(b);
    });
    return achado;
}

template <typename T>
T& obrigatorio(T* achado, const Definicao& relatorio, std::string_view nome)
{
    if (!achado)
        throw std::out_of_range("O relatório " + relatorio.nome + " não tem o componente " + std::string(nome));
    return *achado;
}

template <typename T>
T* porNome(std::vector<T>& lista, std::string_view nome)
{
    // Two unnamed parts are never taken for the same one.
    if (nome.empty()) return nullptr;
    for (auto& item : lista)
        if (item.nome == nome) return &item;
    return nullptr;
}

void aplicaBanda(Banda& banda, const Banda& armazenada);

void aplicaSubRelatorio(SubRelatorio& sub, const SubRelatorio& armazenado)
{
    // `fonteDados` and `ligacao` keep the design's values: a stored layout changes how a subreport
    // looks, not which rows it reads.
    sub.visivel = armazenado.visivel;
    aplicaBanda(sub.cabecalho, armazenado.cabecalho);
    aplicaBanda(sub.detalhe, armazenado.detalhe);
    aplicaBanda(sub.sumario, armazenado.sumario);
}

void aplicaBanda(Banda& banda, const Banda& armazenada)
{
    banda.altura = armazenada.altura;
    banda.visivel = armazenada.visivel;
    for (const auto& r : armazenada.regioes) {
        if (auto* propria = porNome(banda.regioes, r.nome))
            *propria = r;
        else
            banda.regioes.push_back(r);
    }
    for (const auto& e : armazenada.elementos) {
        if (auto* proprio = porNome(banda.elementos, e.nome))
            *proprio = e;
        else
            banda.elementos.push_back(e);
    }
    // Unlike regions and components, a stored subreport the design lacks is not added.
    for (const auto& s : armazenada.subrelatorios)
        if (auto* proprio = porNome(banda.subrelatorios, s.nome)) aplicaSubRelatorio(*proprio, s);
}

}  // namespace

Elemento* Definicao::procuraElemento(std::string_view nome)
{
    return primeiro<Elemento>(*this, [&](Banda& b) { return porNome(b.elementos, nome); });
}

Elemento& Definicao::elemento(std::string_view nome) { return obrigatorio(procuraElemento(nome), *this, nome); }

Regiao& Definicao::regiao(std::string_view nome)
{
    return obrigatorio(primeiro<Regiao>(*this, [&](Banda& b) { return porNome(b.regioes, nome); }), *this, nome);
}

Banda& Definicao::banda(std::string_view nome)
{
    // The band's own name is compared here, without porNome, so the empty name has to be excluded
    // explicitly.
    Banda* achada = primeiro<Banda>(*this, [&](Banda& b) { return !nome.empty() && b.nome == nome ? &b : nullptr; });
    return obrigatorio(achada, *this, nome);
}

SubRelatorio& Definicao::subrelatorio(std::string_view nome)
{
    return obrigatorio(primeiro<SubRelatorio>(*this, [&](Banda& b) { return porNome(b.subrelatorios, nome); }), *this,
                       nome);
}

void Definicao::defineTexto(std::string_view nome, std::string texto) { elemento(nome).texto = std::move(texto); }

void AplicaLayout(Definicao& relatorio, const Definicao& armazenado)
{
    relatorio.pagina = armazenado.pagina;
    if (!armazenado.titulo.empty()) relatorio.titulo = armazenado.titulo;
    aplicaBanda(relatorio.cabecalhoPagina, armazenado.cabecalhoPagina);
    // The design keeps its own groups, their order and their `campo`; stored groups with other
    // names are skipped.
    for (const auto& g : armazenado.grupos)
        if (auto* proprio = porNome(relatorio.grupos, g.nome)) {
            aplicaBanda(proprio->cabecalho, g.cabecalho);
            aplicaBanda(proprio->rodape, g.rodape);
        }
    aplicaBanda(relatorio.detalhe, armazenado.detalhe);
    aplicaBanda(relatorio.sumario, armazenado.sumario);
    aplicaBanda(relatorio.rodapePagina, armazenado.rodapePagina);
}

}  // namespace audesp::relatorio
