#include "tools/visualizador/ElementosDoTexto.h"

#include <charconv>
#include <cstring>
#include <string_view>

#include "common/Charset.h"
#include "common/Texto.h"

namespace audesp {

namespace {

bool branco(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool fimDoNome(char c) { return branco(c) || c == '/' || c == '>' || c == '='; }

// A walk over the text's bytes. Every step stops at the text's end.
class Varredura {
public:
    Varredura(const TextoDoArquivo& texto, std::size_t de)
        : bytes_(texto.Bytes()), umByte_(texto.UmBytePorCaractere()), p_(de)
    {
    }

    std::size_t posicao() const { return p_; }
    bool noFim() const { return p_ >= bytes_.size(); }
    bool comeca(std::string_view marca) const { return bytes_.substr(p_).starts_with(marca); }

    // Past the next `marca` (the text's end when there is none).
    void passa(std::string_view marca)
    {
        const auto achado = bytes_.find(marca, p_);
        p_ = achado == std::string_view::npos ? bytes_.size() : achado + marca.size();
    }
    // The text up to the next '<', the walk left on it.
    std::string_view ateMarcacao()
    {
        const auto achado = bytes_.find('<', p_);
        const std::size_t ate = achado == std::string_view::npos ? bytes_.size() : achado;
        const std::string_view texto = bytes_.substr(p_, ate - p_);
        p_ = ate;
        return texto;
    }
    // Past a declaration of the prologue: its quoted texts, and the internal subset of a DOCTYPE with
    // its comments, up to the '>' that ends it.
    void passaDeclaracao()
    {
        int colchetes = 0;
        while (!noFim()) {
            if (comeca("<!--")) {
                passa("-->");
                continue;
            }
            const char c = bytes_[p_++];
            if (c == '"' || c == '\'')
                passa(std::string_view(&c, 1));
            else if (c == '[')
                ++colchetes;
            else if (c == ']')
                --colchetes;
            else if (c == '>' && colchetes <= 0)
                return;
        }
    }

    // A start or empty-element tag from its '<': its name and attributes (as the tree shows them),
    // the walk left past it; whether it is an empty element.
    bool leEtiqueta(std::string& rotulo)
    {
        ++p_;
        const std::size_t inicioDoNome = p_;
        while (!noFim() && !fimDoNome(bytes_[p_])) ++p_;
        rotulo = utf8(bytes_.substr(inicioDoNome, p_ - inicioDoNome));
        while (!noFim()) {
            while (!noFim() && branco(bytes_[p_])) ++p_;
            if (noFim()) return false;
            if (bytes_[p_] == '>') {
                ++p_;
                return false;
            }
            if (bytes_[p_] == '/') {
                ++p_;
                if (!noFim() && bytes_[p_] == '>') ++p_;
                return true;
            }
            leAtributo(rotulo);
        }
        return false;
    }
    // Past a tag without reading it (quoted values may hold '>').
    bool passaEtiqueta()
    {
        char anterior = 0;
        while (!noFim()) {
            const char c = bytes_[p_++];
            if (c == '"' || c == '\'')
                passa(std::string_view(&c, 1));
            else if (c == '>')
                return anterior == '/';
            anterior = c;
        }
        return false;
    }

    // The text in UTF-8 with its references resolved.
    std::string utf8ComReferencias(std::string_view texto) const
    {
        std::string r;
        while (!texto.empty()) {
            const auto e = texto.find('&');
            r += utf8(texto.substr(0, e));
            if (e == std::string_view::npos) break;
            texto.remove_prefix(e);
            const auto pontoEVirgula = texto.find(';');
            const std::string_view nome =
                texto.substr(1, pontoEVirgula == std::string_view::npos ? 0 : pontoEVirgula - 1);
            if (const auto caractere = referencia(nome)) {
                appendUtf8(r, *caractere);
                texto.remove_prefix(pontoEVirgula + 1);
            } else {
                r += '&';
                texto.remove_prefix(1);
            }
        }
        return r;
    }

    // The bytes from `de` to `ate` in UTF-8, as they are.
    std::string utf8(std::size_t de, std::size_t ate) const
    {
        return de < ate && ate <= bytes_.size() ? utf8(bytes_.substr(de, ate - de)) : std::string();
    }

private:
    std::string utf8(std::string_view bytes) const { return umByte_ ? win1252ToUtf8(bytes) : std::string(bytes); }

    static std::optional<char32_t> referencia(std::string_view nome)
    {
        if (nome == "lt") return U'<';
        if (nome == "gt") return U'>';
        if (nome == "amp") return U'&';
        if (nome == "quot") return U'"';
        if (nome == "apos") return U'\'';
        if (nome.size() < 2 || nome[0] != '#') return std::nullopt;
        const bool hexa = nome[1] == 'x';
        const std::string_view digitos = nome.substr(hexa ? 2 : 1);
        std::uint32_t valor = 0;
        const auto [fim, erro] =
            std::from_chars(digitos.data(), digitos.data() + digitos.size(), valor, hexa ? 16 : 10);
        if (erro != std::errc() || fim != digitos.data() + digitos.size() || valor == 0 || valor > 0x10FFFF)
            return std::nullopt;
        return static_cast<char32_t>(valor);
    }

    void leAtributo(std::string& rotulo)
    {
        const std::size_t inicioDoNome = p_;
        while (!noFim() && !fimDoNome(bytes_[p_])) ++p_;
        std::string_view nome = bytes_.substr(inicioDoNome, p_ - inicioDoNome);
        while (!noFim() && (branco(bytes_[p_]) || bytes_[p_] == '=')) ++p_;
        if (noFim() || (bytes_[p_] != '"' && bytes_[p_] != '\'')) {
            if (nome.empty() && !noFim()) ++p_;  // a stray character of a broken text
            return;
        }
        const char aspas = bytes_[p_++];
        const std::size_t inicioDoValor = p_;
        passa(std::string_view(&aspas, 1));
        const std::string_view valor = bytes_.substr(inicioDoValor, p_ - 1 - inicioDoValor);
        if (nome == "xmlns" || nome.starts_with("xmlns:")) return;
        if (const auto doisPontos = nome.find(':'); doisPontos != std::string_view::npos)
            nome.remove_prefix(doisPontos + 1);
        std::string normalizado = utf8ComReferencias(valor);
        for (char& c : normalizado)
            if (branco(c)) c = ' ';
        rotulo += " " + utf8(nome) + "=\"" + normalizado + "\"";
    }

    std::string_view bytes_;
    bool umByte_;
    std::size_t p_;
};

// The element whose '<' the walk is on, the walk left past its end tag when `ateOFim` (past its first
// child otherwise, or past its end when it has none).
ElementoDoTexto leElemento(Varredura& v, bool ateOFim)
{
    ElementoDoTexto e;
    e.inicio = v.posicao();
    const bool vazio = v.leEtiqueta(e.rotulo);
    e.conteudo = e.fim = v.posicao();
    if (vazio) return e;
    std::string texto;  // UTF-8, while no child element was seen
    for (int nivel = 1; !v.noFim();) {
        const std::string_view trecho = v.ateMarcacao();
        if (nivel == 1 && !e.temFilhos) texto += v.utf8ComReferencias(trecho);
        if (v.noFim()) break;
        if (v.comeca("<!--")) {
            v.passa("-->");
        } else if (v.comeca("<![CDATA[")) {
            const std::size_t inicio = v.posicao() + 9;
            v.passa("]]>");
            if (nivel == 1 && !e.temFilhos) texto += v.utf8(inicio, v.posicao() - 3);
        } else if (v.comeca("<?")) {
            v.passa("?>");
        } else if (v.comeca("</")) {
            v.passaEtiqueta();
            if (--nivel == 0) break;
        } else {
            if (nivel == 1) e.temFilhos = true;
            if (!v.passaEtiqueta()) ++nivel;
            if (!ateOFim) return e;
        }
    }
    e.fim = v.posicao();
    if (!e.temFilhos) e.valor = Trim(texto);
    return e;
}

}  // namespace

std::optional<ElementoDoTexto> RaizDoTexto(const TextoDoArquivo& texto)
{
    Varredura v(texto, texto.Bytes().starts_with("\xEF\xBB\xBF") ? 3 : 0);
    while (true) {
        v.ateMarcacao();
        if (v.noFim()) return std::nullopt;
        if (v.comeca("<?"))
            v.passa("?>");
        else if (v.comeca("<!--"))
            v.passa("-->");
        else if (v.comeca("<!"))
            v.passaDeclaracao();
        else
            return leElemento(v, false);
    }
}

std::vector<ElementoDoTexto> FilhosNoTexto(const TextoDoArquivo& texto, const ElementoDoTexto& pai,
                                           std::uint64_t aPartirDe, std::size_t quantos)
{
    std::vector<ElementoDoTexto> filhos;
    if (!pai.temFilhos) return filhos;
    Varredura v(texto, static_cast<std::size_t>(aPartirDe));
    while (filhos.size() < quantos) {
        v.ateMarcacao();
        if (v.noFim() || v.comeca("</")) break;
        if (v.comeca("<!--"))
            v.passa("-->");
        else if (v.comeca("<![CDATA["))
            v.passa("]]>");
        else if (v.comeca("<?"))
            v.passa("?>");
        else
            filhos.push_back(leElemento(v, true));
    }
    return filhos;
}

}  // namespace audesp
