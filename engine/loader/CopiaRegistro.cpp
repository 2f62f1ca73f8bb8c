/*
 * Copies one XML record into the columns of a row, following the rules of a map. The walk goes
 * depth first in document order; at each element the attribute rules run first and then the tag
 * rules that match its upper-cased name and parent. ContextoDaCopia supplies the exercise, the
 * mode and the correlations, and keeps the tables it has read. The order of the elements matters
 * in the previous-year mode: the nature and movement rules look up the previous account that the
 * account rule has already put in the row.
 */
#include "loader/CopiaRegistro.h"

#include "common/Formatacao.h"
#include "common/Texto.h"
#include "data/TDM.h"
#include "data/Valores.h"
#include "loader/ConversoesCarga.h"
#include "loader/ErroCarga.h"
#include "xml/LibXml.h"

namespace audesp::carga {

namespace {

bool brancoXml(const xmlChar* texto)
{
    if (texto == nullptr) return true;
    for (const xmlChar* c = texto; *c != 0; ++c)
        if (*c != ' ' && *c != '\t' && *c != '\r' && *c != '\n') return false;
    return true;
}

bool ehTexto(const xmlNode* no) { return no->type == XML_TEXT_NODE || no->type == XML_CDATA_SECTION_NODE; }

// The one node an element holds, or null when it holds none or several (blank texts between
// elements are not counted).
const xmlNode* unicoFilho(const xmlNode* no, bool& varios)
{
    const xmlNode* unico = nullptr;
    varios = false;
    for (const xmlNode* f = no->children; f != nullptr; f = f->next) {
        // Blank text is skipped even when it is the only child, so an element holding just spaces
        // counts as empty. Comments do count: a text with a comment beside it makes two nodes and
        // sets `varios`.
        if (ehTexto(f) && brancoXml(f->content)) continue;
        if (unico != nullptr) {
            varios = true;
            return nullptr;
        }
        unico = f;
    }
    return unico;
}

std::string texto(const xmlChar* t) { return t == nullptr ? std::string() : reinterpret_cast<const char*>(t); }

bool naLista(std::string_view nome, std::string_view lista)
{
    // Whole items separated by ";" are compared, case included: "AB" is not found in "ABC;D". An
    // empty list holds nothing.
    while (!lista.empty()) {
        const auto fim = lista.find(';');
        if (lista.substr(0, fim) == nome) return true;
        if (fim == std::string_view::npos) break;
        lista.remove_prefix(fim + 1);
    }
    return false;
}

std::string comZeros(const std::string& textoDoNumero, int digitos)
{
    // A blank text is not turned into "0" here, unlike in RETORNA_APLICACAO; it reaches StrToInt
    // empty.
    const int numero = StrToInt(Trim(textoDoNumero));
    std::string s = std::to_string(numero < 0 ? -numero : numero);
    if (s.size() < static_cast<std::size_t>(digitos)) s.insert(0, static_cast<std::size_t>(digitos) - s.size(), '0');
    return numero < 0 ? "-" + s : s;
}

}  // namespace

std::string NomeBrutoDoElemento(const xmlNode* no)
{
    std::string nome;
    // The name carries the prefix as written in the document, not the namespace address, so the
    // same element under another prefix has another name and matches other rules.
    if (no->ns != nullptr && no->ns->prefix != nullptr) {
        nome = texto(no->ns->prefix);
        nome += ':';
    }
    nome += texto(no->name);
    return nome;
}

namespace {

std::string maiusculasAscii(std::string nome)
{
    // Only the letters a to z change; the bytes of accented UTF-8 letters stay as they are,
    // whatever the locale.
    for (char& c : nome)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return nome;
}

}  // namespace

std::string NomeDoElemento(const xmlNode* no) { return maiusculasAscii(NomeBrutoDoElemento(no)); }

bool ElementoDeTexto(const xmlNode* no)
{
    bool varios = false;
    const xmlNode* unico = unicoFilho(no, varios);
    // An empty element is not a text element, although TextoDoElemento accepts it and gives an
    // empty text.
    return unico != nullptr && ehTexto(unico);
}

std::string TextoDoElemento(const xmlNode* no)
{
    bool varios = false;
    const xmlNode* unico = unicoFilho(no, varios);
    // No child at all is an empty value; several children, or a single one that is not text, are
    // refused below with the element's name and line.
    if (unico == nullptr && !varios) return {};
    if (unico == nullptr || !ehTexto(unico))
        throw ErroCarga("O elemento " + NomeBrutoDoElemento(no) + " da linha " + std::to_string(xmlGetLineNo(no)) +
                        " não contém um texto!");
    return texto(unico->content);
}

// ---- the context --------------------------------------------------------------------------------

ContextoDaCopia::ContextoDaCopia(TDM& dm, bool anoAnterior) : dm_(dm), anoAnterior_(anoAnterior)
{
    // The client record has to be loaded before its exercise and state are read. The year is kept
    // as text for the queries and as a number for the comparisons; a year that is not a number
    // becomes 0 and so falls below every threshold.
    dm_.CADCLI().Carrega();
    anoAtual_ = dm_.CADCLI().Exercicio();
    estado_ = dm_.CADCLI().Estado();
    exercicio_ = StrToIntDef(anoAtual_, 0);
}

std::string ContextoDaCopia::contaAtual(std::string_view conta)
{
    return dm_.RetornaContaCorrelacao(conta, estado_, anoAtual_, "N");
}

bool ContextoDaCopia::naturezaInvertida(std::string_view contaAnterior)
{
    return dm_.RetornaInverteOrigem(contaAnterior, estado_, anoAtual_, "N") == "S";
}

std::string ContextoDaCopia::receitaAtual(std::string_view codigo, bool retornaAnterior)
{
    return dm_.Retorna_codre_correlacao(codigo, false, retornaAnterior);
}

std::optional<std::string> ContextoDaCopia::categoriaAtual(std::string_view categoria)
{
    // The correlation of the exercise is read once, at the first category asked for, and the guard
    // closes the chart connection even when the query throws. The map is created only after the
    // query succeeds, so a failed query is repeated at the next call.
    if (!categorias_) {
        struct FechaPlano {
            db::Connection& c;
            ~FechaPlano() { c.close(); }
        } fecha{dm_.ConexaoPCASP};
        const db::QueryResult r = dm_.ConexaoPCASP.query(
            "select a.catec_ant, a.catec_atual from correlacao_despesa a where uf = 'SP' and ano = :ANO",
            db::Params{{"ANO", anoAtual_}});
        categorias_.emplace();
        for (const auto& linha : r.rows) categorias_->emplace(data::textoDe(linha[0]), data::textoDe(linha[1]));
    }
    const auto achada = categorias_->find(categoria);
    // No value means that the category has no correlation; the caller then keeps the one from the
    // document.
    if (achada == categorias_->end()) return std::nullopt;
    return achada->second;
}

std::pair<std::string, std::string> ContextoDaCopia::fonteBancariaPadrao()
{
    if (!fonteBancaria_) {
        const db::QueryResult r =
            dm_.Conexao.query("select empresa, nome, tipo, adm from tabempresa where empresa=:empresa",
                              db::Params{{"EMPRESA", entidadeKova}});
        // An entity that is not in the table leaves both texts empty and so ends with "01" and
        // "110000". TIPO "8" is tested first and wins over ADM.
        const std::string tipo = r.rows.empty() ? std::string() : data::textoDe(r.rows.front()[2]);
        const std::string adm = r.rows.empty() ? std::string() : data::textoDe(r.rows.front()[3]);
        if (Trim(tipo) == "8")
            fonteBancaria_.emplace("04", "600000");
        else
            fonteBancaria_.emplace(adm == "I" ? "04" : "01", "110000");
    }
    return *fonteBancaria_;
}

// ---- the copy -----------------------------------------------------------------------------------

void CopiaRegistro::CARREGA_VALOR(const xmlNode* registro, std::string_view pai, const MapaDeRegistro& mapa)
{
    // The raw parent name starts empty, as only the upper-cased one is given, so attribute rules
    // on a named raw parent first apply to the record's children.
    copia(registro, pai, {}, mapa);
}

void CopiaRegistro::copia(const xmlNode* no, std::string_view pai, std::string_view paiBruto,
                          const MapaDeRegistro& mapa)
{
    if (no->type != XML_ELEMENT_NODE) return;
    const std::string bruto = NomeBrutoDoElemento(no);
    const std::string nome = maiusculasAscii(bruto);
    aplica(no, nome, bruto, pai, paiBruto, mapa);
    // A registration element may bear the raw name of other maps too, and their rules are then
    // applied to it as well. The address comparison keeps the current map from being applied
    // twice, so `mapa` must refer to the entry of MapasDeCadastros itself and not to a copy. The
    // children still go on with the original map.
    if (mapa.secao == Secao::Cadastros)
        for (const MapaDeRegistro& outro : MapasDeCadastros())
            if (&outro != &mapa && !outro.nomeBruto.empty() && outro.nomeBruto == bruto)
                aplica(no, nome, bruto, pai, paiBruto, outro);
    for (const xmlNode* filho = no->children; filho != nullptr; filho = filho->next) copia(filho, nome, bruto, mapa);
}

void CopiaRegistro::aplica(const xmlNode* no, const std::string& nome, std::string_view bruto, std::string_view pai,
                           std::string_view paiBruto, const MapaDeRegistro& mapa)
{
    // Attributes come before the gate below, so an element that holds other elements still
    // delivers its own.
    atributos(no, bruto, paiBruto, mapa);
    const bool deTexto = ElementoDeTexto(no);
    // Previous-year loads of 2018 take the source and the application from the entity's record.
    // Rules under Condicao::FonteBancaria are off in exactly this case, so they do not compete
    // with these values.
    if (mapa.fontePadraoDe2018 && deTexto && ctx_.anoAnterior() && ctx_.exercicio() == 2018) {
        const auto [fonte, aplicacao] = ctx_.fonteBancariaPadrao();
        linha_.define("FONTERECURSOS", fonte);
        linha_.define("CODIGOAPLICACAO", aplicacao);
    }
    // With the gate, container and empty elements write nothing. Without it, a rule that matches
    // an empty element works on an empty text, and one that matches a container makes
    // TextoDoElemento throw.
    if (mapa.portao && !deTexto) return;
    // The search does not stop at the first match: one tag may fill several columns, in the order
    // of the blocks.
    for (const auto& bloco : mapa.blocos)
        for (const RegraDeTag& r : bloco)
            if (r.tag == nome && vale(r, pai)) escreve(r, no, mapa);
}

void CopiaRegistro::atributos(const xmlNode* no, std::string_view bruto, std::string_view paiBruto,
                              const MapaDeRegistro& mapa)
{
    for (const RegraDeAtributo& a : mapa.atributos) {
        const bool cobre = a.alcance == AlcanceAtributo::Todos ||
                           (a.alcance == AlcanceAtributo::NomeBruto && bruto == a.nome) ||
                           (a.alcance == AlcanceAtributo::PaiBruto && paiBruto == a.nome) ||
                           (a.alcance == AlcanceAtributo::Exercicio2014 && ctx_.exercicio() >= 2014);
        if (!cobre) continue;
        // The attribute's own name is not looked at: each attribute of a covered element goes to
        // the rule's column. Namespace declarations are not among them, as libxml2 keeps those
        // apart.
        for (const xmlAttr* at = no->properties; at != nullptr; at = at->next) {
            // xmlNodeGetContent returns a new string that the caller has to free, hence the owning
            // pointer.
            const XmlCharPtr valor(xmlNodeGetContent(reinterpret_cast<const xmlNode*>(at)));
            linha_.define(a.coluna, texto(valor.get()));
        }
    }
}

bool CopiaRegistro::vale(const RegraDeTag& r, std::string_view pai) const
{
    switch (r.condicao) {
    case Condicao::Sempre:
        return true;
    case Condicao::PaiEm:
        return naLista(pai, r.pais);
    case Condicao::PaiForaDe:
        return !naLista(pai, r.pais);
    case Condicao::Exercicio2014:
        return ctx_.exercicio() >= 2014;
    case Condicao::FonteBancaria:
        // From 2018 on, except in the previous-year mode of 2018, where `aplica` can supply the
        // default source.
        return ctx_.exercicio() >= 2018 && !(ctx_.anoAnterior() && ctx_.exercicio() == 2018);
    }
    return false;
}

void CopiaRegistro::escreve(const RegraDeTag& r, const xmlNode* no, const MapaDeRegistro& mapa)
{
    // Read before the rule is chosen, so an element without a plain text is refused even under
    // Constante, which does not use the text.
    std::string t = TextoDoElemento(no);
    switch (r.regra) {
    case Regra::ComoEsta:
        linha_.define(r.coluna, std::move(t));
        break;
    case Regra::Primeiros:
        linha_.define(r.coluna, PrimeirosCaracteres(t, static_cast<std::size_t>(r.n)));
        break;
    case Regra::ZerosAEsquerda:
        linha_.define(r.coluna, comZeros(t, r.n));
        break;
    case Regra::Constante:
        linha_.define(r.coluna, std::string(r.texto));
        break;
    case Regra::Inteiro:
        linha_.define(r.coluna, StrToInt64(Trim(t)));
        break;
    case Regra::VirgulaDecimal:
        // The comma is put in under both modes, "1250.75" becoming "1250,75"; AjustaDecimal does
        // so only in the previous-year mode.
        linha_.define(r.coluna, SubstituiTodos(t, ".", ","));
        break;
    case Regra::Aplicacao:
        linha_.define(r.coluna, RETORNA_APLICACAO(t, ctx_.exercicio()));
        break;
    case Regra::Conta:
        escreveConta(r, t, mapa);
        break;
    case Regra::Natureza:
        // For an inverted account "D" becomes "C" and anything else, an empty text included,
        // becomes "D". `apara` trims for this comparison only; without inversion the text is
        // stored untouched.
        if (contaInvertida(mapa))
            linha_.define(r.coluna, std::string((r.apara ? Trim(t) : t) == "D" ? "C" : "D"));
        else
            linha_.define(r.coluna, t);
        break;
    case Regra::Movimento:
        // An inverted account changes the column that receives the amount, not the amount.
        linha_.define(contaInvertida(mapa) ? r.colunaInvertida : r.coluna, SubstituiTodos(t, ".", ","));
        break;
    case Regra::DeParaDespesa: {
        const auto atual = ctx_.anoAnterior() ? ctx_.categoriaAtual(SoNumeros(t)) : std::nullopt;
        linha_.define(r.coluna, atual ? *atual : t);
        break;
    }
    case Regra::CorrelacaoReceita:
        linha_.define(r.coluna, receita(t));
        break;
    case Regra::AjustaDecimal:
        linha_.define(r.coluna, AJUSTA_DECIMAL(t, ctx_.anoAnterior()));
        break;
    }
}

bool CopiaRegistro::contaInvertida(const MapaDeRegistro& mapa)
{
    if (!ctx_.anoAnterior()) return false;
    // The previous account comes from the row, where escreveConta puts it. While it is blank the
    // answer is false, so the account must be copied before the natures and movements that depend
    // on it.
    const std::string anterior = Trim(linha_.texto(mapa.colunaContaAnterior));
    return !anterior.empty() && ctx_.naturezaInvertida(anterior);
}

void CopiaRegistro::escreveConta(const RegraDeTag& r, const std::string& texto, const MapaDeRegistro& mapa)
{
    const std::string conta = PrimeirosCaracteres(texto, 18);
    if (!ctx_.anoAnterior()) {
        linha_.define(r.coluna, conta);
        return;
    }
    // The document's account is kept as the previous one, for contaInvertida to find. The main
    // column gets the correlated account for a trial balance of any exercise and for the other
    // sections from 2014; before 2013 those take the account unchanged.
    linha_.define(mapa.colunaContaAnterior, conta);
    if (mapa.secao == Secao::Balancete || ctx_.exercicio() >= 2014)
        linha_.define(r.coluna, ctx_.contaAtual(conta));
    else if (ctx_.exercicio() < 2013)
        linha_.define(r.coluna, conta);
}

std::string CopiaRegistro::receita(const std::string& texto)
{
    if (!ctx_.anoAnterior()) return texto;
    if (ctx_.exercicio() == 2017) return texto == "12202900" ? std::string("12300000") : texto;
    std::string codigo = Trim(texto);
    // In 2022 the code is extended before the look-up, and a 9 in the eighth position becomes 3:
    // "13210019" turns into "1321001900" and then "1321001300".
    if (ctx_.exercicio() == 2022) {
        codigo += "00";
        if (codigo.size() >= 8 && codigo[7] == '9') codigo = codigo.substr(0, 7) + "3" + "00";
    }
    // The correlated code is cut to eight characters, which also drops what the extension added
    // beyond them.
    return PrimeirosCaracteres(ctx_.receitaAtual(codigo, ctx_.exercicio() >= 2023), 8);
}

}  // namespace audesp::carga
