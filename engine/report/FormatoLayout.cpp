/*
 * Writes a report design as lines of text and reads it back. Escritor and the grava functions emit
 * one line per part: a word followed by key=value attributes. On the way in, Linha splits a line
 * into its word and attributes, and Leitor applies the lines in order to a Definicao, remembering
 * the current band and the subreports still open. The same name tables serve both directions, and
 * a value that cannot be read raises ErroLayout.
 */
#include "report/FormatoLayout.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <map>
#include <vector>

namespace audesp::relatorio {

namespace {

constexpr std::string_view Assinatura = "AUDESP-RELATORIO";

// Pairs an enum value with its word in the stored text. The words are part of the format: after
// renaming one, `escolha` refuses layouts saved with the old word.
template <typename E>
struct NomeDe {
    E valor;
    std::string_view nome;
};

constexpr std::array<NomeDe<TipoElemento>, 6> TiposElemento{{{TipoElemento::Texto, "texto"},
                                                             {TipoElemento::Campo, "campo"},
                                                             {TipoElemento::Variavel, "variavel"},
                                                             {TipoElemento::Memo, "memo"},
                                                             {TipoElemento::Linha, "linha"},
                                                             {TipoElemento::Retangulo, "retangulo"}}};
constexpr std::array<NomeDe<Variavel>, 6> Variaveis{{{Variavel::Pagina, "pagina"},
                                                     {Variavel::TotalPaginas, "totalPaginas"},
                                                     {Variavel::PaginaDeTotal, "paginaDeTotal"},
                                                     {Variavel::DataImpressao, "data"},
                                                     {Variavel::HoraImpressao, "hora"},
                                                     {Variavel::DataHoraImpressao, "dataHora"}}};
constexpr std::array<NomeDe<Agregado>, 3> Agregados{
    {{Agregado::Nenhum, "nenhum"}, {Agregado::Soma, "soma"}, {Agregado::Contagem, "contagem"}}};
constexpr std::array<NomeDe<Alinhamento>, 3> Alinhamentos{
    {{Alinhamento::Esquerda, "esquerda"}, {Alinhamento::Centro, "centro"}, {Alinhamento::Direita, "direita"}}};

template <typename E, std::size_t N>
std::string_view nomeDe(const std::array<NomeDe<E>, N>& tabela, E valor)
{
    for (const auto& item : tabela)
        if (item.valor == valor) return item.nome;
    // A value without a row in its table is written as the first entry, so a new enum value needs
    // its row here or it reads back as another one.
    return tabela.front().nome;
}

// --- writing ---

std::string aspas(std::string_view texto)
{
    // Escaping line breaks keeps an attribute on one line, which matters because Leitor splits the
    // text at '\n' before looking at quotes. `textoEntreAspas` undoes exactly these five escapes,
    // so the two must change together.
    std::string s = "\"";
    for (char c : texto) {
        switch (c) {
        case '"':
            s += "\\\"";
            break;
        case '\\':
            s += "\\\\";
            break;
        case '\n':
            s += "\\n";
            break;
        case '\r':
            s += "\\r";
            break;
        case '\t':
            s += "\\t";
            break;
        default:
            s += c;
        }
    }
    return s + '"';
}

// Builds the text by chaining: `linha` opens a line with its word, and the other methods append
// attributes to the line last opened.
class Escritor {
public:
    Escritor& linha(std::string_view palavra)
    {
        // The break goes before every line but the first, leaving the current one open for
        // attributes; `fim` ends the last.
        if (!texto_.empty()) texto_ += '\n';
        texto_ += palavra;
        return *this;
    }
    Escritor& texto(std::string_view chave, std::string_view valor)
    {
        texto_ += fmt::format(" {}={}", chave, aspas(valor));
        return *this;
    }
    // The value goes without quotes and is read back up to the next blank, so it must contain
    // none; it suits S or N, band parts and the words of the tables.
    Escritor& palavra(std::string_view chave, std::string_view valor)
    {
        texto_ += fmt::format(" {}={}", chave, valor);
        return *this;
    }
    Escritor& numero(std::string_view chave, double valor)
    {
        // fmt writes the shortest form that reads back as the same double, such as 6.35, with a
        // decimal point in any locale, which is what from_chars parses.
        texto_ += fmt::format(" {}={}", chave, valor);
        return *this;
    }
    Escritor& logico(std::string_view chave, bool valor) { return palavra(chave, valor ? "S" : "N"); }
    std::string fim() { return texto_ + '\n'; }

private:
    std::string texto_;
};

// Declared ahead because bands write their subreports and subreports write their bands.
void gravaBanda(Escritor& e, std::string_view parte, const Banda& b);

void gravaElemento(Escritor& e, const Elemento& el)
{
    e.linha("elemento").palavra("tipo", nomeDe(TiposElemento, el.tipo)).texto("nome", el.nome);
    // Attributes left out when empty or at their default come back with that same value, since
    // `leElemento` starts from a default Elemento.
    if (!el.regiao.empty()) e.texto("regiao", el.regiao);
    e.numero("x", el.x).numero("y", el.y).numero("largura", el.largura).numero("altura", el.altura);
    if (!el.texto.empty()) e.texto("texto", el.texto);
    if (!el.fonteDados.empty()) e.texto("fonte", el.fonteDados);
    if (!el.campo.empty()) e.texto("campo", el.campo);
    if (!el.mascara.empty()) e.texto("mascara", el.mascara);
    if (el.agregado != Agregado::Nenhum) e.palavra("agregado", nomeDe(Agregados, el.agregado));
    if (el.tipo == TipoElemento::Variavel) e.palavra("variavel", nomeDe(Variaveis, el.variavel));
    e.numero("tamanho", el.fonte.tamanho)
        .logico("negrito", el.fonte.negrito)
        .logico("italico", el.fonte.italico)
        .logico("fixa", el.fonte.fixa)
        .palavra("alinhamento", nomeDe(Alinhamentos, el.alinhamento))
        .logico("visivel", el.visivel)
        .logico("estica", el.estica)
        .logico("preenchido", el.preenchido);
}

void gravaSubRelatorio(Escritor& e, const SubRelatorio& s)
{
    e.linha("subrelatorio").texto("nome", s.nome).texto("fonte", s.fonteDados).logico("visivel", s.visivel);
    for (const auto& [pai, proprio] : s.ligacao) e.linha("ligacao").texto("pai", pai).texto("proprio", proprio);
    gravaBanda(e, "cabecalho", s.cabecalho);
    gravaBanda(e, "detalhe", s.detalhe);
    gravaBanda(e, "sumario", s.sumario);
    // Sends the reader back to the owning band, so a second subreport of that band becomes a
    // sibling instead of a child.
    e.linha("fim");
}

void gravaBanda(Escritor& e, std::string_view parte, const Banda& b)
{
    // This line comes before the band's contents because the reader puts them into the band last
    // named.
    e.linha("banda")
        .palavra("parte", parte)
        .texto("nome", b.nome)
        .numero("altura", b.altura)
        .logico("visivel", b.visivel);
    for (const auto& r : b.regioes) e.linha("regiao").texto("nome", r.nome).logico("visivel", r.visivel);
    for (const auto& el : b.elementos) gravaElemento(e, el);
    for (const auto& s : b.subrelatorios) gravaSubRelatorio(e, s);
}

// --- reading ---

class Linha {
public:
    // Splits the whole line at once and keeps the values as text, converted only when asked for.
    // From `banda parte=detalhe altura=6` the word is `banda` and the map gets `parte` and
    // `altura`. A repeated key keeps its last value.
    Linha(std::string_view texto, int numero) : numero_(numero)
    {
        std::size_t i = 0;
        palavra_ = token(texto, i);
        while (pula(texto, i)) {
            const std::size_t igual = texto.find('=', i);
            if (igual == std::string_view::npos) erro("atributo sem valor");
            const std::string chave(texto.substr(i, igual - i));
            i = igual + 1;
            // Both readers move `i` past the value, so the loop resumes at the next key.
            atributos_[chave] = i < texto.size() && texto[i] == '"' ? textoEntreAspas(texto, i) : token(texto, i);
        }
    }

    const std::string& palavra() const { return palavra_; }

    std::string texto(std::string_view chave, std::string padrao = {}) const
    {
        const auto it = atributos_.find(std::string(chave));
        return it == atributos_.end() ? padrao : it->second;
    }
    double numero(std::string_view chave, double padrao) const
    {
        const auto it = atributos_.find(std::string(chave));
        if (it == atributos_.end()) return padrao;
        double valor = 0;
        const auto& s = it->second;
        const auto [fim, ec] = std::from_chars(s.data(), s.data() + s.size(), valor);
        // The whole value has to be consumed: "12mm" yields 12 but stops at the "m", and is
        // refused.
        if (ec != std::errc() || fim != s.data() + s.size())
            erro("o número \"" + s + "\" de " + std::string(chave) + " não é válido");
        return valor;
    }
    bool logico(std::string_view chave, bool padrao) const
    {
        const auto it = atributos_.find(std::string(chave));
        if (it == atributos_.end()) return padrao;
        if (it->second == "S") return true;
        if (it->second == "N") return false;
        // Only an absent attribute takes the default; any other text, a lowercase "s" included, is
        // an error.
        erro("o valor \"" + it->second + "\" de " + std::string(chave) + " deve ser S ou N");
    }
    template <typename E, std::size_t N>
    E escolha(std::string_view chave, const std::array<NomeDe<E>, N>& tabela, E padrao) const
    {
        const auto it = atributos_.find(std::string(chave));
        if (it == atributos_.end()) return padrao;
        for (const auto& item : tabela)
            if (item.nome == it->second) return item.valor;
        erro("o valor \"" + it->second + "\" de " + std::string(chave) + " não é conhecido");
    }

    // Being noreturn, it can end functions such as `logico` and `escolha` without a return value
    // after it.
    [[noreturn]] void erro(const std::string& motivo) const
    {
        throw ErroLayout("O layout armazenado do relatório está danificado (linha " + std::to_string(numero_) +
                         "): " + motivo + ".");
    }

private:
    // Skips blanks and tells whether anything is left, so trailing spaces end the constructor's
    // loop instead of starting another attribute.
    static bool pula(std::string_view t, std::size_t& i)
    {
        while (i < t.size() && (t[i] == ' ' || t[i] == '\t')) ++i;
        return i < t.size();
    }
    static std::string token(std::string_view t, std::size_t& i)
    {
        pula(t, i);
        const std::size_t inicio = i;
        while (i < t.size() && t[i] != ' ' && t[i] != '\t') ++i;
        return std::string(t.substr(inicio, i - inicio));
    }
    std::string textoEntreAspas(std::string_view t, std::size_t& i) const
    {
        std::string s;
        // Starts by stepping over the opening quote; on return `i` is just past the closing one.
        for (++i; i < t.size(); ++i) {
            const char c = t[i];
            if (c == '"') {
                ++i;
                return s;
            }
            if (c != '\\') {
                s += c;
                continue;
            }
            // A backslash at the end of the line has nothing to escape and falls through to the
            // missing quote error.
            if (++i >= t.size()) break;
            switch (t[i]) {
            case 'n':
                s += '\n';
                break;
            case 'r':
                s += '\r';
                break;
            case 't':
                s += '\t';
                break;
            case '"':
                s += '"';
                break;
            case '\\':
                s += '\\';
                break;
            default:
                erro(std::string("sequência \\") + t[i] + " desconhecida");
            }
        }
        erro("texto sem aspas de fechamento");
    }

    int numero_;
    std::string palavra_;
    std::map<std::string, std::string> atributos_;
};

// Passes each field's initial value as the default, so the defaults are defined only in the
// structs: without `altura` the component is 4 mm high, without `tamanho` its font has 9 points.
Elemento leElemento(const Linha& l)
{
    Elemento e;
    e.tipo = l.escolha("tipo", TiposElemento, e.tipo);
    e.nome = l.texto("nome");
    e.regiao = l.texto("regiao");
    e.x = l.numero("x", e.x);
    e.y = l.numero("y", e.y);
    e.largura = l.numero("largura", e.largura);
    e.altura = l.numero("altura", e.altura);
    e.texto = l.texto("texto");
    e.fonteDados = l.texto("fonte");
    e.campo = l.texto("campo");
    e.mascara = l.texto("mascara");
    e.agregado = l.escolha("agregado", Agregados, e.agregado);
    e.variavel = l.escolha("variavel", Variaveis, e.variavel);
    e.fonte.tamanho = l.numero("tamanho", e.fonte.tamanho);
    // Accepts sizes above 0 up to and including 200.
    if (e.fonte.tamanho <= 0 || e.fonte.tamanho > 200)
        l.erro("o tamanho de fonte " + std::to_string(e.fonte.tamanho) + " não é válido");
    e.fonte.negrito = l.logico("negrito", e.fonte.negrito);
    e.fonte.italico = l.logico("italico", e.fonte.italico);
    e.fonte.fixa = l.logico("fixa", e.fonte.fixa);
    e.alinhamento = l.escolha("alinhamento", Alinhamentos, e.alinhamento);
    e.visivel = l.logico("visivel", e.visivel);
    e.estica = l.logico("estica", e.estica);
    e.preenchido = l.logico("preenchido", e.preenchido);
    return e;
}

// Applies the lines one by one to the design being built, each in the context left by the earlier
// ones. An object serves for a single text, because `le` moves the result out and does not reset
// the state.
class Leitor {
public:
    Definicao le(std::string_view texto)
    {
        int numero = 0;
        bool cabecalho = false;
        std::size_t i = 0;
        // With <= the piece after the last break is visited too; when the text ends in a break
        // that piece is empty and skipped. An empty text passes once and ends in the error for an
        // empty layout.
        while (i <= texto.size()) {
            const std::size_t fim = std::min(texto.find('\n', i), texto.size());
            std::string_view bruta = texto.substr(i, fim - i);
            i = fim + 1;
            // Blank lines count as well, so the number in an error message matches the line in the
            // stored text.
            ++numero;
            // Accepts lines ended by CR LF.
            if (!bruta.empty() && bruta.back() == '\r') bruta.remove_suffix(1);
            if (bruta.find_first_not_of(" \t") == std::string_view::npos) continue;
            if (!cabecalho) {
                confereVersao(bruta);
                cabecalho = true;
                continue;
            }
            aplica(Linha(bruta, numero));
        }
        if (!cabecalho) throw ErroLayout("O layout armazenado do relatório está vazio.");
        // A text cut off inside a subreport is noticed here, by the `fim` that never came.
        if (!subrelatorios_.empty())
            throw ErroLayout("O layout armazenado do relatório está incompleto: falta o fim do sub-relatório " +
                             subrelatorios_.back()->nome + ".");
        return std::move(relatorio_);
    }

private:
    static void confereVersao(std::string_view linha)
    {
        if (linha.substr(0, Assinatura.size()) != Assinatura)
            throw ErroLayout("O conteúdo armazenado não é um layout de relatório deste programa.");
        std::string_view resto = linha.substr(Assinatura.size());
        while (!resto.empty() && resto.front() == ' ') resto.remove_prefix(1);
        int versao = 0;
        const auto [fim, ec] = std::from_chars(resto.data(), resto.data() + resto.size(), versao);
        // `ec` reports both a missing number and one too large for int; zero and negative versions
        // are refused as well.
        if (ec != std::errc() || versao < 1)
            throw ErroLayout("O layout armazenado do relatório não informa uma versão válida.");
        // Earlier versions pass and are read by the same code, so a change of the format has to go
        // on reading what they wrote.
        if (versao > VersaoLayout)
            throw ErroLayout("O layout armazenado do relatório foi gravado por uma versão mais nova do programa (" +
                             std::to_string(versao) + "); atualize o programa para usá-lo.");
    }

    Banda& bandaAtual(const Linha& l)
    {
        // There is no current band before the first `banda` line, nor right after a `grupo` or
        // `subrelatorio` line.
        if (!banda_) l.erro(l.palavra() + " fora de uma banda");
        return *banda_;
    }

    Banda* parteDoRelatorio(const Linha& l, const std::string& parte)
    {
        if (parte == "cabecalhoPagina") return &relatorio_.cabecalhoPagina;
        if (parte == "detalhe") return &relatorio_.detalhe;
        if (parte == "sumario") return &relatorio_.sumario;
        if (parte == "rodapePagina") return &relatorio_.rodapePagina;
        if (parte == "cabecalhoGrupo" || parte == "rodapeGrupo") {
            if (relatorio_.grupos.empty()) l.erro("banda de grupo sem grupo");
            // Group bands belong to the last `grupo` line read, so both have to come before the
            // next group.
            auto& g = relatorio_.grupos.back();
            return parte == "cabecalhoGrupo" ? &g.cabecalho : &g.rodape;
        }
        l.erro("a parte \"" + parte + "\" não é conhecida");
    }

    Banda* parteDoSubRelatorio(const Linha& l, const std::string& parte)
    {
        // Needs an open subreport, which `aplica` checks before calling.
        SubRelatorio& s = *subrelatorios_.back();
        if (parte == "cabecalho") return &s.cabecalho;
        if (parte == "detalhe") return &s.detalhe;
        if (parte == "sumario") return &s.sumario;
        l.erro("a parte \"" + parte + "\" não é conhecida num sub-relatório");
    }

    // Each line acts on the current band or the innermost open subreport. A line with an unknown
    // word matches no branch and changes nothing.
    void aplica(const Linha& l)
    {
        const std::string& p = l.palavra();
        if (p == "relatorio") {
            relatorio_.nome = l.texto("nome");
            relatorio_.titulo = l.texto("titulo");
            relatorio_.fonteDados = l.texto("fonte");
        } else if (p == "pagina") {
            auto& pg = relatorio_.pagina;
            pg.paisagem = l.logico("paisagem", pg.paisagem);
            pg.margemSuperior = l.numero("superior", pg.margemSuperior);
            pg.margemInferior = l.numero("inferior", pg.margemInferior);
            pg.margemEsquerda = l.numero("esquerda", pg.margemEsquerda);
            pg.margemDireita = l.numero("direita", pg.margemDireita);
            // Margins go from 0 to 80 mm inclusive; with 80 on both sides, portrait A4 still
            // leaves 210 - 160 = 50 mm of width.
            for (double m : {pg.margemSuperior, pg.margemInferior, pg.margemEsquerda, pg.margemDireita})
                if (m < 0 || m > 80) l.erro("a margem " + std::to_string(m) + " não é válida");
        } else if (p == "grupo") {
            // Adding to `grupos` may move its bands in memory, and with a subreport open `donas_`
            // could point to one of them.
            if (!subrelatorios_.empty()) l.erro("grupo dentro de um sub-relatório");
            relatorio_.grupos.push_back(Grupo{l.texto("nome"), l.texto("campo"), {}, {}});
            // The pointer may refer to a band of a group just moved by the push_back. Clearing it
            // also makes a component before the group's first `banda` line an error.
            banda_ = nullptr;
        } else if (p == "banda") {
            const std::string parte = l.texto("parte");
            // The same word depends on the context: `detalhe` is the report's band when no
            // subreport is open, otherwise that of the innermost one.
            banda_ = subrelatorios_.empty() ? parteDoRelatorio(l, parte) : parteDoSubRelatorio(l, parte);
            banda_->nome = l.texto("nome");
            banda_->altura = l.numero("altura", 0);
            banda_->visivel = l.logico("visivel", true);
        } else if (p == "regiao") {
            bandaAtual(l).regioes.push_back(Regiao{l.texto("nome"), l.logico("visivel", true)});
        } else if (p == "elemento") {
            bandaAtual(l).elementos.push_back(leElemento(l));
        } else if (p == "subrelatorio") {
            Banda& dona = bandaAtual(l);
            SubRelatorio s;
            s.nome = l.texto("nome");
            s.fonteDados = l.texto("fonte");
            s.visivel = l.logico("visivel", true);
            dona.subrelatorios.push_back(std::move(s));
            donas_.push_back(&dona);
            // The address stays valid while this subreport is open: until its `fim`, the current
            // band is never the owner, so nothing is added to the owner's vector.
            subrelatorios_.push_back(&dona.subrelatorios.back());
            banda_ = nullptr;
        } else if (p == "ligacao") {
            if (subrelatorios_.empty()) l.erro("ligação fora de um sub-relatório");
            subrelatorios_.back()->ligacao.emplace_back(l.texto("pai"), l.texto("proprio"));
        } else if (p == "fim") {
            if (subrelatorios_.empty()) l.erro("fim sem sub-relatório aberto");
            subrelatorios_.pop_back();
            // The owning band becomes current again, and the two stacks shrink together to stay
            // paired.
            banda_ = donas_.back();
            donas_.pop_back();
        }
    }

    Definicao relatorio_;
    // Points into `relatorio_`, as do the pointers in both stacks; none of them owns anything.
    Banda* banda_ = nullptr;
    // Open subreports, outermost first; `donas_` holds at the same index the band each was opened
    // in.
    std::vector<SubRelatorio*> subrelatorios_;
    std::vector<Banda*> donas_;
};

}  // namespace

// Writes in the order the reader relies on: the signature and version first, and each group's line
// right before its own two bands. The footers therefore follow their headers here, not the detail
// band as in printing order.
std::string GravaLayout(const Definicao& r)
{
    Escritor e;
    e.linha(fmt::format("{} {}", Assinatura, VersaoLayout));
    e.linha("relatorio").texto("nome", r.nome).texto("titulo", r.titulo).texto("fonte", r.fonteDados);
    const auto& pg = r.pagina;
    e.linha("pagina")
        .logico("paisagem", pg.paisagem)
        .numero("superior", pg.margemSuperior)
        .numero("inferior", pg.margemInferior)
        .numero("esquerda", pg.margemEsquerda)
        .numero("direita", pg.margemDireita);
    gravaBanda(e, "cabecalhoPagina", r.cabecalhoPagina);
    for (const auto& g : r.grupos) {
        e.linha("grupo").texto("nome", g.nome).texto("campo", g.campo);
        gravaBanda(e, "cabecalhoGrupo", g.cabecalho);
        gravaBanda(e, "rodapeGrupo", g.rodape);
    }
    gravaBanda(e, "detalhe", r.detalhe);
    gravaBanda(e, "sumario", r.sumario);
    gravaBanda(e, "rodapePagina", r.rodapePagina);
    return e.fim();
}

// A new reader for each text, so no state passes from one layout to the next.
Definicao LeLayout(std::string_view texto) { return Leitor().le(texto); }

}  // namespace audesp::relatorio
