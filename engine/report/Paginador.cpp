/*
 * Turns a report definition and its data into pages of positioned items. Rows of the main source
 * are walked once, opening and closing groups as their keys change; each band is measured into
 * atoms, which are then placed down the page, starting a new one when the body is full. Subreports
 * print recursively after the band that holds them, with a context that points back to the outer
 * row. Page variables are only recorded during placement and get their text at the end, when the
 * number of pages is known.
 */
#include "report/Paginador.h"

#include <algorithm>
#include <map>
#include <optional>
#include <stdexcept>

#include "common/Formatacao.h"
#include "data/Valores.h"
#include "report/Formato.h"

namespace audesp::relatorio {

namespace {

// A text measured at 50.005 still fits a width of 50, so accumulated floating-point error does not
// force a line or page break.
constexpr double Folga = 0.01;  // mm: rounding of the measures

// Length of a UTF-8 character from its lead byte: 0xC3 shifted right by 5 gives 6, so 2 bytes. A
// byte that cannot lead a character counts as 1, which keeps the caller's loop advancing.
std::size_t tamanhoDoCaractere(unsigned char c)
{
    if (c < 0x80) return 1;
    if ((c >> 5) == 0x6) return 2;
    if ((c >> 4) == 0xE) return 3;
    if ((c >> 3) == 0x1E) return 4;
    return 1;
}

// Breaks a word wider than the line between its (UTF-8) characters.
void quebraPalavra(std::string_view palavra, double largura, const Fonte& fonte, const MedidorTexto& medidor,
                   std::vector<std::string>& linhas, std::string& atual)
{
    for (std::size_t i = 0; i < palavra.size();) {
        // The cut to the remaining bytes covers a character that is truncated at the end of the
        // word.
        const std::size_t n = std::min(tamanhoDoCaractere(static_cast<unsigned char>(palavra[i])), palavra.size() - i);
        const std::string_view caractere = palavra.substr(i, n);
        // The whole piece is measured again with each character added. An empty piece accepts its
        // first character whatever its width, so a column narrower than one character still gets
        // one per line instead of looping or giving empty lines.
        if (!atual.empty() && medidor.largura(atual + std::string(caractere), fonte) > largura + Folga) {
            linhas.push_back(std::move(atual));
            atual.clear();
        }
        atual += caractere;
        i += n;
    }
}

// Fills lines greedily with words separated by single spaces. What quebraPalavra leaves in atual
// stays open, so the next word may join the tail of a broken one.
void quebraParagrafo(std::string_view paragrafo, double largura, const Fonte& fonte, const MedidorTexto& medidor,
                     std::vector<std::string>& linhas)
{
    std::string atual;
    std::size_t i = 0;
    // Kept apart from atual.empty() because a leading space yields an empty first word: " a"
    // becomes "" and then " a", which preserves the indent.
    bool primeira = true;
    // The <= lets an empty paragraph pass once and produce one empty line, and lets a trailing
    // space count as a last empty word.
    while (i <= paragrafo.size()) {
        const std::size_t fim = std::min(paragrafo.find(' ', i), paragrafo.size());
        const std::string_view palavra = paragrafo.substr(i, fim - i);
        const std::string candidato = primeira ? std::string(palavra) : atual + " " + std::string(palavra);
        if (primeira || medidor.largura(candidato, fonte) <= largura + Folga) {
            atual = candidato;
        } else {
            linhas.push_back(std::move(atual));
            atual = std::string(palavra);
        }
        primeira = false;
        // Only a word standing alone on its line can be too wide here, since a longer candidate
        // was accepted above only if it fitted.
        if (medidor.largura(atual, fonte) > largura + Folga) {
            std::string longa = std::move(atual);
            atual.clear();
            quebraPalavra(longa, largura, fonte, medidor, linhas, atual);
        }
        i = fim + 1;
    }
    linhas.push_back(std::move(atual));
}

// The rows of a data source a band prints with: its source, the current row and, for footers and
// summaries, the rows its totals add up. `pai` is the context of the band that holds a subreport.
struct Contexto {
    // Nothing here is owned: the name, the row list and the outer context must outlive the print
    // that uses them. A linha of -1 goes with a report that has no data source.
    std::string_view nomeFonte;
    const FonteDados* fonte = nullptr;
    int linha = -1;
    const std::vector<int>* agregadas = nullptr;
    const Contexto* pai = nullptr;
};

// Null values are skipped, and every kind other than Contagem is a sum. The result takes the
// widest type met: 2 and 1.50 as Decimal give the Decimal 3.50, and one double turns the sum into
// a double. Values that are not numeric are counted but add nothing.
db::Value agrega(const FonteDados& fonte, const std::vector<int>& linhas, std::string_view campo, Agregado tipo)
{
    std::int64_t contagem = 0, inteiros = 0;
    Decimal decimais;
    double reais = 0;
    bool temDecimal = false, temReal = false;
    for (int linha : linhas) {
        const db::Value v = fonte.valor(linha, campo);
        if (db::isNull(v)) continue;
        ++contagem;
        if (const auto* n = std::get_if<std::int64_t>(&v))
            inteiros += *n;
        else if (const auto* d = std::get_if<Decimal>(&v)) {
            decimais += *d;
            temDecimal = true;
        } else if (const auto* r = std::get_if<double>(&v)) {
            reais += *r;
            temReal = true;
        }
    }
    if (tipo == Agregado::Contagem) return contagem;
    // A sum over no values is null rather than zero; the count was returned before this and does
    // give 0.
    if (contagem == 0) return {};
    if (temReal) return reais + decimais.toDouble() + static_cast<double>(inteiros);
    if (temDecimal) return decimais + Decimal(inteiros);
    return inteiros;
}

// The key of a row for the links of a subreport.
std::string chaveDe(const FonteDados& fonte, int linha, const std::vector<std::string>& campos)
{
    std::string chave;
    for (const auto& c : campos) {
        chave += data::textoDe(fonte.valor(linha, c));
        // The separator after each part keeps ("ab", "c") and ("a", "bc") from giving the same
        // key. With no fields the key is empty and thus equal for all rows.
        chave += '\x1f';
    }
    return chave;
}

// A variable whose text is still to be written. It is found again by page and item index, because
// pointers would not survive the growth of the vectors.
struct Pendente {
    std::size_t pagina = 0, item = 0;
    Variavel variavel = Variavel::Pagina;
    std::string prefixo, mascara;
};

// A piece of a band, placed by its vertical position in the band: one component or one line of a
// stretching one.
struct Atomo {
    double y = 0, altura = 0;
    ItemImpresso item;
    std::optional<Pendente> variavel;
};

// Serves a single run: executa moves the document out at the end, and the cursor, the pending
// variables and the indexes belong to that run. The definition, data and measurer are held by
// reference and must outlive it.
class Montagem {
public:
    Montagem(const Definicao& r, const Dados& d, const MedidorTexto& m, const DateTime& momento)
        : relatorio_(r), dados_(d), medidor_(m), momento_(momento)
    {
        documento_.titulo = r.titulo;
        documento_.pagina = r.pagina;
    }

    DocumentoImpresso executa()
    {
        const FonteDados* principal = relatorio_.fonteDados.empty() ? nullptr : fonteObrigatoria(relatorio_.fonteDados);
        // Without a main source the loop runs once, so the group headers and the detail print one
        // time with no row.
        const int total = principal ? principal->linhas() : 1;
        Contexto inicial{relatorio_.fonteDados, principal, principal ? 0 : -1};
        corrente_ = inicial;
        // Must be known before the first page opens, because novaPagina takes it off the body. It
        // is measured once, from the definition and the first row, before the event has changed
        // anything.
        alturaRodape_ = relatorio_.rodapePagina.visivel ? alturaDe(relatorio_.rodapePagina, inicial) : 0;
        novaPagina();

        const std::size_t niveis = relatorio_.grupos.size();
        std::vector<std::vector<int>> linhasDoGrupo(niveis);
        std::vector<db::Value> chaves(niveis);
        std::vector<int> todas;
        for (int linha = 0; linha < total; ++linha) {
            Contexto ctx{relatorio_.fonteDados, principal, principal ? linha : -1};
            // The outermost level whose key changed; inner levels restart with it. With two
            // groups, going from (A,1) to (A,2) gives 1 and reopens only the inner one; going to
            // (B,2) gives 0 and reopens both, although the inner key is the same. The first row
            // opens all levels.
            std::size_t quebra = linha == 0 ? 0 : niveis;
            for (std::size_t g = 0; linha > 0 && g < niveis; ++g)
                if (chaveDoGrupo(g, ctx) != chaves[g]) {
                    quebra = g;
                    break;
                }
            // Closes from the inside out, while corrente_ still holds the last row of the old
            // groups, so their footers and any page break they cause print with that row.
            for (std::size_t g = niveis; linha > 0 && g-- > quebra;) fechaGrupo(g, linhasDoGrupo[g]);
            corrente_ = ctx;
            for (std::size_t g = quebra; g < niveis; ++g) {
                chaves[g] = chaveDoGrupo(g, ctx);
                // Emptied only now because the footer printed above has just added up these rows.
                linhasDoGrupo[g].clear();
                imprime(relatorio_.grupos[g].cabecalho, ctx);
            }
            for (auto& linhas : linhasDoGrupo) linhas.push_back(linha);
            todas.push_back(linha);
            imprime(relatorio_.detalhe, ctx);
        }
        for (std::size_t g = niveis; total > 0 && g-- > 0;) fechaGrupo(g, linhasDoGrupo[g]);
        // The summary prints with the last row and totals over all rows. For an empty source it
        // still prints, over an empty list, while groups and detail do not.
        Contexto fim = corrente_;
        fim.agregadas = &todas;
        imprime(relatorio_.sumario, fim);
        // The last page has no successor whose opening would print its footer. The variables come
        // after it, since the footer may hold some too.
        fechaPagina();
        resolveVariaveis();
        return std::move(documento_);
    }

private:
    const FonteDados* fonteObrigatoria(std::string_view nome) const
    {
        const FonteDados* f = dados_.fonte(nome);
        if (!f)
            throw std::out_of_range("O relatório " + relatorio_.nome + " usa a fonte de dados " + std::string(nome) +
                                    ", que não foi informada");
        return f;
    }

    db::Value chaveDoGrupo(std::size_t g, const Contexto& ctx) const
    {
        return ctx.fonte ? ctx.fonte->valor(ctx.linha, relatorio_.grupos[g].campo) : db::Value{};
    }

    // Prints the footer with the last row of the group as the current one and the group's rows as
    // the base of its totals.
    void fechaGrupo(std::size_t g, const std::vector<int>& linhas)
    {
        Contexto ctx = corrente_;
        ctx.agregadas = &linhas;
        imprime(relatorio_.grupos[g].rodape, ctx);
    }

    // A field without a source name reads the band's own context; one with a name searches
    // outwards through the enclosing bands, so a subreport can print fields of its parent's row.
    // The name must match exactly.
    db::Value valorDoCampo(const Elemento& e, const Contexto& ctx) const
    {
        const Contexto* c = &ctx;
        if (!e.fonteDados.empty())
            while (c && c->nomeFonte != e.fonteDados) c = c->pai;
        if (c && c->fonte) {
            if (e.agregado != Agregado::Nenhum) {
                // Only footers and summaries carry a row list; in other bands an aggregate covers
                // just the current row.
                if (c->agregadas) return agrega(*c->fonte, *c->agregadas, e.campo, e.agregado);
                return agrega(*c->fonte, {c->linha}, e.campo, e.agregado);
            }
            return c->fonte->valor(c->linha, e.campo);
        }
        if (e.fonteDados.empty())
            throw std::out_of_range("O campo " + e.nome + " do relatório " + relatorio_.nome +
                                    " não tem fonte de dados");
        // The named source is not being walked by any enclosing band, so there is no current row:
        // an aggregate takes all its rows and a plain field takes the first.
        const FonteDados& fonte = *fonteObrigatoria(e.fonteDados);
        if (e.agregado != Agregado::Nenhum) {
            std::vector<int> todas(static_cast<std::size_t>(fonte.linhas()));
            for (int i = 0; i < fonte.linhas(); ++i) todas[static_cast<std::size_t>(i)] = i;
            return agrega(fonte, todas, e.campo, e.agregado);
        }
        return fonte.valor(0, e.campo);
    }

    std::string textoDoElemento(const Elemento& e, const Contexto& ctx) const
    {
        if (e.tipo == TipoElemento::Campo) return FormataValor(valorDoCampo(e, ctx), e.mascara);
        return e.texto;
    }

    // An element without a region, or with one the band does not declare, counts as visible.
    static bool regiaoVisivel(const Banda& b, const std::string& nome)
    {
        if (nome.empty()) return true;
        for (const auto& r : b.regioes)
            if (r.nome == nome) return r.visivel;
        return true;
    }

    // Splits the band into atoms sorted by vertical position and returns its height through
    // altura. The height starts at the defined one and only grows: a stretching text at y 2 with
    // three lines of 4 mm reaches 14. Hidden elements take no part in it.
    std::vector<Atomo> mede(const Banda& banda, const Contexto& ctx, double& altura) const
    {
        std::vector<Atomo> atomos;
        std::vector<std::size_t> aoFundo;  // the shapes that reach the bottom of the band
        altura = banda.altura;
        for (const auto& e : banda.elementos) {
            if (!e.visivel || !regiaoVisivel(banda, e.regiao)) continue;
            ItemImpresso base;
            base.nome = e.nome;
            base.x = e.x;
            base.largura = e.largura;
            base.fonte = e.fonte;
            base.alinhamento = e.alinhamento;
            base.preenchido = e.preenchido;
            double fundo = e.y + e.altura;
            if (e.tipo == TipoElemento::Linha || e.tipo == TipoElemento::Retangulo) {
                base.tipo = e.tipo == TipoElemento::Linha ? TipoItem::Linha : TipoItem::Retangulo;
                base.altura = e.altura;
                // Remembered by index, since the final height is known only after all elements and
                // the vector may reallocate meanwhile.
                if (e.tipo == TipoElemento::Retangulo && e.estica) aoFundo.push_back(atomos.size());
                // A line counts as having no height for page breaking, though its item keeps the
                // defined one.
                atomos.push_back({e.y, e.tipo == TipoElemento::Linha ? 0.0 : e.altura, base, std::nullopt});
            } else if (e.tipo == TipoElemento::Variavel) {
                base.altura = e.altura;
                // Page and item are placeholders that coloca fills in.
                atomos.push_back({e.y, e.altura, base, Pendente{0, 0, e.variavel, e.texto, e.mascara}});
            } else {
                const std::string texto = textoDoElemento(e, ctx);
                if (e.estica) {
                    const double linha = medidor_.alturaLinha(e.fonte);
                    const auto linhas = QuebraLinhas(texto, e.largura, e.fonte, medidor_);
                    for (std::size_t i = 0; i < linhas.size(); ++i) {
                        ItemImpresso item = base;
                        item.texto = linhas[i];
                        item.altura = linha;
                        atomos.push_back({e.y + static_cast<double>(i) * linha, linha, item, std::nullopt});
                    }
                    fundo = std::max(fundo, e.y + static_cast<double>(linhas.size()) * linha);
                } else {
                    ItemImpresso item = base;
                    item.texto = texto;
                    // A text that does not stretch is a single line, so its line breaks become
                    // spaces.
                    std::replace(item.texto.begin(), item.texto.end(), '\n', ' ');
                    item.altura = e.altura;
                    atomos.push_back({e.y, e.altura, item, std::nullopt});
                }
            }
            altura = std::max(altura, fundo);
        }
        // Has to precede the sort, which would make the remembered indexes point at other atoms. A
        // rectangle is never shrunk.
        for (std::size_t i : aoFundo) {
            Atomo& forma = atomos[i];
            forma.altura = forma.item.altura = std::max(forma.altura, altura - forma.y);
        }
        // imprime relies on ascending positions to carry the rest of a band to the next page;
        // stability keeps the defined order among atoms at the same height.
        std::stable_sort(atomos.begin(), atomos.end(), [](const Atomo& a, const Atomo& b) { return a.y < b.y; });
        return atomos;
    }

    double alturaDe(const Banda& banda, const Contexto& ctx) const
    {
        double altura = 0;
        mede(banda, ctx, altura);
        return altura;
    }

    // The band with what the report's event changed for this print; null when it does not print.
    const Banda* preparada(const Banda& banda, const Contexto& ctx, Banda& copia) const
    {
        // A band hidden in the definition never reaches the event, which can therefore hide a band
        // but not bring back a hidden one.
        if (!banda.visivel) return nullptr;
        if (!dados_.antesDeImprimir) return &banda;
        // The event works on a copy owned by the caller, so its changes last for one print and the
        // returned pointer stays valid as long as that copy.
        copia = banda;
        const std::string nome = banda.nome;  // the hook may rename its copy
        dados_.antesDeImprimir(copia, LinhaImpressa{nome, ctx.linha, ctx.fonte});
        return copia.visivel ? &copia : nullptr;
    }

    // Places an atom on the last page. The horizontal position gains the left margin here, while y
    // is already measured from the top of the sheet.
    void coloca(Atomo atomo, double y)
    {
        auto& pagina = documento_.paginas.back();
        atomo.item.x += relatorio_.pagina.margemEsquerda;
        atomo.item.y = y;
        if (atomo.variavel) {
            atomo.variavel->pagina = documento_.paginas.size() - 1;
            // Taken before the push, when the size equals the index the item is about to get.
            atomo.variavel->item = pagina.itens.size();
            pendentes_.push_back(*atomo.variavel);
        }
        pagina.itens.push_back(std::move(atomo.item));
    }

    // Header and footer: placed where they belong, never broken.
    double colocaInteira(const Banda& banda, const Contexto& ctx, double y)
    {
        // Returns the height used, or 0 for a band that does not print, so that a hidden header
        // leaves its room to the body.
        Banda copia;
        const Banda* b = preparada(banda, ctx, copia);
        if (!b) return 0;
        double altura = 0;
        for (auto& a : mede(*b, ctx, altura)) {
            const double topo = y + a.y;
            coloca(std::move(a), topo);
        }
        return altura;
    }

    // Prints a body band at the cursor and then its subreports, breaking the page where needed.
    void imprime(const Banda& banda, const Contexto& ctx)
    {
        Banda copia;
        const Banda* b = preparada(banda, ctx, copia);
        if (!b) return;
        double altura = 0;
        auto atomos = mede(*b, ctx, altura);
        const double corpo = limite_ - topoCorpo_;
        // A band moves whole to a new page only if that helps: it does not fit here, something
        // already stands above it, and an empty body could hold it. With a body from 30 to 280 and
        // the cursor at 270, a band of 20 moves, while one of 300 starts here and is broken
        // between its atoms.
        if (y_ + altura > limite_ + Folga && y_ > topoCorpo_ + Folga && altura <= corpo + Folga) novaPagina();
        double base = y_;
        double deslocamento = 0;
        for (auto& a : atomos) {
            double topo = base + a.y - deslocamento;
            // The second test stops an atom taller than the body from opening page after page: at
            // the top of the body it is placed even if it overflows.
            if (topo + a.altura > limite_ + Folga && topo > topoCorpo_ + Folga) {
                novaPagina();
                // What was already printed is taken off the later positions. If the atom at 10 of
                // a 15 mm band opens a page whose body begins at 30, it lands at 30 and the cursor
                // ends at 30 + 15 - 10 = 35.
                deslocamento = a.y;
                base = y_;
                topo = base;
            }
            coloca(std::move(a), topo);
        }
        y_ = base + altura - deslocamento;
        // Read from the prepared band, so the event can also show or hide subreports for this
        // print.
        for (const auto& sub : b->subrelatorios) imprimeSubRelatorio(sub, ctx);
    }

    // Finds the rows linked to the parent's row through an index built once per source and set of
    // own fields, instead of scanning the source for each parent row. Without links all rows share
    // the empty key and are returned. The references stay valid while nested subreports add
    // indexes, because map nodes do not move.
    const std::vector<int>& linhasLigadas(const SubRelatorio& sub, const FonteDados& fonte, const Contexto& pai)
    {
        static const std::vector<int> nenhuma;
        std::vector<std::string> proprios, doPai;
        std::string chaveCache = sub.fonteDados;
        for (const auto& [campoPai, campoProprio] : sub.ligacao) {
            doPai.push_back(campoPai);
            proprios.push_back(campoProprio);
            chaveCache += '\x1e' + campoProprio;
        }
        auto& indice = indices_[chaveCache];
        // The optional tells an index not yet built from one built over a source without rows.
        if (!indice) {
            indice.emplace();
            for (int i = 0; i < fonte.linhas(); ++i) (*indice)[chaveDe(fonte, i, proprios)].push_back(i);
        }
        // A parent without a source gives the empty key, which matches only a subreport without
        // links.
        const std::string chave = pai.fonte ? chaveDe(*pai.fonte, pai.linha, doPai) : std::string();
        const auto it = indice->find(chave);
        return it == indice->end() ? nenhuma : it->second;
    }

    void imprimeSubRelatorio(const SubRelatorio& sub, const Contexto& pai)
    {
        if (!sub.visivel) return;
        const FonteDados& fonte = *fonteObrigatoria(sub.fonteDados);
        const std::vector<int>& linhas = linhasLigadas(sub, fonte, pai);
        // Without linked rows nothing prints, not even the header or the summary.
        if (linhas.empty()) return;
        // The header prints with the first linked row, and the link to pai lets inner fields reach
        // the outer rows.
        Contexto ctx{sub.fonteDados, &fonte, linhas.front(), nullptr, &pai};
        imprime(sub.cabecalho, ctx);
        for (int linha : linhas) {
            ctx.linha = linha;
            imprime(sub.detalhe, ctx);
        }
        // Set only after the details, so the summary alone totals all linked rows; its current row
        // is the last one.
        ctx.agregadas = &linhas;
        imprime(sub.sumario, ctx);
    }

    // The footer sits at a fixed place, whatever the body used: a 297 mm sheet with a bottom
    // margin of 10 and a footer of 12 puts it at 275. The first page has none before it to close.
    void fechaPagina()
    {
        if (documento_.paginas.empty()) return;
        const auto& pagina = relatorio_.pagina;
        colocaInteira(relatorio_.rodapePagina, corrente_, pagina.altura() - pagina.margemInferior - alturaRodape_);
    }

    void novaPagina()
    {
        // Must come before the new page is added, because items go to the last page of the
        // document.
        fechaPagina();
        documento_.paginas.emplace_back();
        const auto& pagina = relatorio_.pagina;
        y_ = pagina.margemSuperior;
        y_ += colocaInteira(relatorio_.cabecalhoPagina, corrente_, y_);
        // Computed anew for each page, as the event or stretching texts can change the header's
        // height.
        topoCorpo_ = y_;
        limite_ = pagina.altura() - pagina.margemInferior - alturaRodape_;
    }

    // Pages are counted from 0 inside and from 1 in print. The "Página 2 de 5" form does not use
    // the mask.
    std::string textoDaVariavel(const Pendente& p) const
    {
        const std::int64_t pagina = static_cast<std::int64_t>(p.pagina) + 1;
        const std::int64_t total = static_cast<std::int64_t>(documento_.paginas.size());
        switch (p.variavel) {
        case Variavel::Pagina:
            return p.prefixo + FormataValor(db::Value{pagina}, p.mascara);
        case Variavel::TotalPaginas:
            return p.prefixo + FormataValor(db::Value{total}, p.mascara);
        case Variavel::PaginaDeTotal:
            return p.prefixo + "Página " + std::to_string(pagina) + " de " + std::to_string(total);
        case Variavel::DataImpressao:
            return p.prefixo + FormataValor(db::Value{momento_.date}, p.mascara);
        case Variavel::HoraImpressao:
            return p.prefixo + FormataValor(db::Value{momento_.time}, p.mascara);
        case Variavel::DataHoraImpressao:
            return p.prefixo + FormataValor(db::Value{momento_}, p.mascara);
        }
        return p.prefixo;
    }

    void resolveVariaveis()
    {
        for (const auto& p : pendentes_) documento_.paginas[p.pagina].itens[p.item].texto = textoDaVariavel(p);
    }

    const Definicao& relatorio_;
    const Dados& dados_;
    const MedidorTexto& medidor_;
    DateTime momento_;
    DocumentoImpresso documento_;
    // Row of the main source that page headers and footers print with, even when a subreport
    // causes the page break.
    Contexto corrente_;
    // In mm from the top of the sheet: the next free position, the start of the body below the
    // header and its end above the footer; the last one is the reserved footer height.
    double y_ = 0, topoCorpo_ = 0, limite_ = 0, alturaRodape_ = 0;
    std::vector<Pendente> pendentes_;
    std::map<std::string, std::optional<std::map<std::string, std::vector<int>>>> indices_;
};

}  // namespace

// Lists the texts in the order they were placed, leaving out the shapes; a page that does not
// exist gives an empty list.
std::vector<std::string> DocumentoImpresso::textos(std::size_t pagina) const
{
    std::vector<std::string> lista;
    if (pagina < paginas.size())
        for (const auto& item : paginas[pagina].itens)
            if (item.tipo == TipoItem::Texto) lista.push_back(item.texto);
    return lista;
}

// Breaks at line feeds first, dropping a carriage return before them, and then wraps each
// paragraph. Empty paragraphs count: "a\n" gives "a" and an empty line, and an empty text gives
// one empty line.
std::vector<std::string> QuebraLinhas(std::string_view texto, double largura, const Fonte& fonte,
                                      const MedidorTexto& medidor)
{
    std::vector<std::string> linhas;
    std::size_t i = 0;
    while (true) {
        const std::size_t fim = std::min(texto.find('\n', i), texto.size());
        std::string_view paragrafo = texto.substr(i, fim - i);
        if (!paragrafo.empty() && paragrafo.back() == '\r') paragrafo.remove_suffix(1);
        quebraParagrafo(paragrafo, largura, fonte, medidor, linhas);
        if (fim >= texto.size()) break;
        i = fim + 1;
    }
    return linhas;
}

// The moment is passed in once, so the print date and time agree on all pages.
DocumentoImpresso MontaPaginas(const Definicao& relatorio, const Dados& dados, const MedidorTexto& medidor,
                               const DateTime& momento)
{
    return Montagem(relatorio, dados, medidor, momento).executa();
}

}  // namespace audesp::relatorio
