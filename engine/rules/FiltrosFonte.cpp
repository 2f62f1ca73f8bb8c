/*
 * Turns a filter choice into an SQL condition over funding sources, using rules and reusable
 * pieces kept in data tables. A rule is picked by filter, option, state and year, its bracketed
 * pieces are expanded, and then the alias markers are replaced. Options are known by their
 * position in the caption list, which MontaFiltroDeOpcoes uses both to fill the control and to
 * read the ticks back. An option with no rule gives an empty text, which drops out when conditions
 * are joined.
 */
#include "rules/FiltrosFonte.h"

#include <stdexcept>

#include "common/Formatacao.h"
#include "common/TabelaDeDados.h"
#include "common/Texto.h"
#include "rules/FaixaDeAnos.h"

namespace audesp {

namespace {

// Holds views on the caller's texts, so it must not outlive the call that made it.
struct Contexto {
    std::string_view alias;
    std::string_view aliasAnterior;
    std::string_view estado;
    int ano;
};

const char* nomeDoFiltro(FiltroDeFonte filtro)
{
    switch (filtro) {
    case FiltroDeFonte::CovidEmenda:
        return "COVID_EMENDA";
    case FiltroDeFonte::AreaRecurso:
        return "AREA";
    case FiltroDeFonte::TipoRecurso:
        return "TIPO";
    }
    return "";
}

bool vale(const std::string& campo, std::string_view valor) { return campo.empty() || campo == valor; }

// "{X}." becomes the alias and its dot (nothing for a blank alias, which leaves the column
// unqualified); "{X}" alone the alias.
std::string comAlias(std::string texto, std::string_view marca, std::string_view alias)
{
    const std::string a = Trim(alias);
    // The marker with its dot goes first; replacing the bare marker first would leave a lone dot
    // before the column when the alias is blank. Alias X turns {A}.COL into X.COL, a blank one
    // into COL.
    texto = SubstituiTodos(texto, std::string(marca) + ".", a.empty() ? std::string() : a + ".");
    return SubstituiTodos(texto, marca, a);
}

const std::string& fragmento(std::string_view nome, char papel, const Contexto& c)
{
    const TabelaDeDados& t = TabelaDeDados::Embutida("pcasp_fragmentos_fonte");
    const std::size_t cNome = t.coluna("NOME"), cPapel = t.coluna("PAPEL"), cUf = t.coluna("UF"),
                      cDesde = t.coluna("DESDE"), cAte = t.coluna("ATE"), cTexto = t.coluna("TEXTO");
    // The first row that fits wins, so a row for one state or period has to stand before a general
    // one with the same name. Unlike a missing rule, a missing piece throws, as the condition
    // around it would be incomplete.
    for (const auto& l : t.linhas())
        if (l[cNome] == nome && vale(l[cPapel], std::string(1, papel)) && vale(l[cUf], c.estado) &&
            AnoNaFaixa(l[cDesde], l[cAte], c.ano))
            return l[cTexto];
    throw std::logic_error("pcasp_fragmentos_fonte: não há a peça " + std::string(nome) + " para " +
                           std::string(c.estado) + " em " + std::to_string(c.ano));
}

// Replaces every piece [NOME:A] / [NOME:B] by its text for that alias, the pieces inside it too.
std::string expandePecas(const std::string& texto, const Contexto& c, int profundidade = 0)
{
    // A piece that names itself would recurse for ever; eight levels of nesting are expanded and
    // the ninth throws.
    if (profundidade > 8) throw std::logic_error("pcasp_fragmentos_fonte: peças em ciclo");
    std::string saida;
    std::size_t pos = 0;
    while (true) {
        const std::size_t ini = texto.find('[', pos);
        if (ini == std::string::npos) break;
        const std::size_t fim = texto.find(']', ini);
        const std::size_t sep = texto.find(':', ini);
        // The role is exactly one character: in [NOME:A] the colon is at 5 and the closing bracket
        // at 7. Every opening bracket in a text is taken as the start of a piece.
        if (fim == std::string::npos || sep == std::string::npos || sep > fim || fim != sep + 2)
            throw std::logic_error("pcasp_filtros_fonte: peça mal escrita em " + texto);
        const char papel = texto[sep + 1];
        std::string peca = fragmento(std::string_view(texto).substr(ini + 1, sep - ini - 1), papel, c);
        const std::string marca = std::string("{") + papel + "}";
        // A small x lets one piece serve either alias. For role B, {x}.COL becomes {B}.COL and
        // [P:x] becomes [P:B]; this comes before the recursion, which looks inner pieces up by
        // role.
        peca = SubstituiTodos(SubstituiTodos(peca, "{x}", marca), ":x]", std::string(":") + papel + "]");
        saida += texto.substr(pos, ini - pos) + expandePecas(peca, c, profundidade + 1);
        pos = fim + 1;
    }
    return saida + texto.substr(pos);
}

std::string completa(const std::string& texto, const Contexto& c)
{
    // Pieces go first, because they bring alias markers of their own.
    return comAlias(comAlias(expandePecas(texto, c), "{A}", c.alias), "{B}", c.aliasAnterior);
}

const std::string* regra(FiltroDeFonte filtro, int opcao, std::string_view parte, const Contexto& c)
{
    const TabelaDeDados& t = TabelaDeDados::Embutida("pcasp_filtros_fonte");
    const std::size_t cFiltro = t.coluna("FILTRO"), cOpcao = t.coluna("OPCAO"), cParte = t.coluna("PARTE"),
                      cUf = t.coluna("UF"), cDesde = t.coluna("DESDE"), cAte = t.coluna("ATE"),
                      cCond = t.coluna("CONDICAO");
    const std::string numero = std::to_string(opcao);
    for (const auto& l : t.linhas())
        if (l[cFiltro] == nomeDoFiltro(filtro) && l[cOpcao] == numero && l[cParte] == parte && vale(l[cUf], c.estado) &&
            AnoNaFaixa(l[cDesde], l[cAte], c.ano))
            return &l[cCond];
    return nullptr;
}

std::string juntaComOu(const std::vector<std::string>& partes)
{
    std::string s;
    for (const std::string& p : partes) {
        // Skipping blanks avoids a dangling OR. Parts need no parentheses of their own, since AND
        // binds tighter than OR in SQL.
        if (Trim(p).empty()) continue;
        if (!s.empty()) s += " OR ";
        s += p;
    }
    return s;
}

}  // namespace

std::vector<std::string> LegendasDoFiltro(FiltroDeFonte filtro)
{
    std::vector<std::string> legendas;
    if (filtro == FiltroDeFonte::TipoRecurso) {
        for (int tipo = 0; tipo <= 17; ++tipo)
            if (std::string d = DescricaoTipoRecurso(tipo); !d.empty()) legendas.push_back(std::move(d));
        return legendas;
    }
    const TabelaDeDados& t = TabelaDeDados::Embutida("pcasp_legendas_filtro");
    for (const auto& l : t.linhas())
        if (l[t.coluna("FILTRO")] == nomeDoFiltro(filtro)) legendas.push_back(l[t.coluna("LEGENDA")]);
    return legendas;
}

std::string CondicaoDaOpcao(FiltroDeFonte filtro, int opcao, std::string_view alias, std::string_view aliasAnterior,
                            std::string_view estado, int ano)
{
    const Contexto c{alias, aliasAnterior, estado, ano};
    // Only the funding kinds know the carried-over rows; the other filters always speak of the current ones.
    if (filtro != FiltroDeFonte::TipoRecurso) {
        const std::string* r = regra(filtro, opcao, "A", c);
        return r ? completa(*r, c) : std::string();
    }
    const bool temAtual = !Trim(alias).empty(), temAnterior = !Trim(aliasAnterior).empty();
    // A rule for both aliases together replaces the pair; without one, the A and B conditions are
    // joined by OR.
    if (temAtual && temAnterior)
        if (const std::string* ambos = regra(filtro, opcao, "AB", c)) return completa(*ambos, c);
    std::vector<std::string> partes;
    if (temAtual)
        if (const std::string* r = regra(filtro, opcao, "A", c)) partes.push_back(completa(*r, c));
    if (temAnterior)
        if (const std::string* r = regra(filtro, opcao, "B", c)) partes.push_back(completa(*r, c));
    return juntaComOu(partes);
}

std::string MontaFiltroDeOpcoes(FiltroDeFonte filtro, int tipo, IListaDeOpcoes* lista, std::string_view alias,
                                std::string_view aliasAnterior, std::string_view estado, int ano)
{
    const std::vector<std::string> legendas = LegendasDoFiltro(filtro);
    const int opcoes = static_cast<int>(legendas.size());
    // With 5 captions, tipo 0 to 4 is that single option, 5 the ticked ones, and 6 fills the
    // control and gives no condition; any other value gives an empty text.
    if (tipo == opcoes + 1) {
        if (lista) {
            lista->Limpa();
            for (int i = 0; i < opcoes; ++i) lista->Adiciona(legendas[static_cast<std::size_t>(i)], std::to_string(i));
        }
        return {};
    }
    std::vector<std::string> condicoes;
    // Ticks outside the captions are ignored. A null control or no ticks gives an empty condition,
    // hence no filter at all.
    if (tipo == opcoes) {
        if (lista)
            for (int opcao : lista->Marcados())
                if (opcao >= 0 && opcao < opcoes)
                    condicoes.push_back(CondicaoDaOpcao(filtro, opcao, alias, aliasAnterior, estado, ano));
    } else if (tipo >= 0 && tipo < opcoes) {
        condicoes.push_back(CondicaoDaOpcao(filtro, tipo, alias, aliasAnterior, estado, ano));
    }
    const std::string juntas = juntaComOu(condicoes);
    // The parentheses let the caller add further tests with AND without splitting the ORs.
    return Trim(juntas).empty() ? std::string() : "(" + juntas + ")";
}

std::string CondicaoRecursoNaoVinculado(std::string_view estado, std::string_view alias)
{
    const TabelaDeDados& t = TabelaDeDados::Embutida("pcasp_recurso_nao_vinculado");
    // Only the alias marker is replaced here; bracketed pieces are not expanded in this table's
    // texts.
    for (const auto& l : t.linhas())
        if (l[t.coluna("UF")] == estado) return " " + comAlias(l[t.coluna("CONDICAO")], "{A}", alias) + " ";
    return {};
}

}  // namespace audesp
