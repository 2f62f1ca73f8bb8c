/*
 * Loads a table of column rules, each row bound to keys, modes and a range of years, and finds the
 * row that serves a request. The constructor parses and checks the rows up front, so a malformed
 * one fails at load and not at lookup. Busca settles the year and takes the first row that fits;
 * Valor then turns that row into a list of names or a text. Item spellings come from a second
 * table, colunas_itens, and markers in braces are filled last.
 */
#include "rules/TabelaDeColunas.h"

#include <algorithm>
#include <stdexcept>

#include "common/Formatacao.h"
#include "common/TabelaDeDados.h"
#include "common/Texto.h"

namespace audesp {

namespace {

constexpr std::string_view ArquivoDosItens = "colunas_itens";

// Blank text gives an empty list, not a list with one empty item; for a key field that means the
// row serves every key.
std::vector<std::string> listaDe(std::string_view texto)
{
    std::vector<std::string> saida;
    if (Trim(texto).empty()) return saida;
    for (const std::string& parte : Divide(texto, ',')) saida.push_back(Trim(parte));
    return saida;
}

[[noreturn]] void falhaNaLinha(std::string_view arquivo, std::size_t numero, const std::string& motivo)
{
    throw std::logic_error(std::string(arquivo) + ", linha de dados " + std::to_string(numero) + ": " + motivo);
}

// An empty field is an open end of the range, not an error.
std::optional<int> anoDe(std::string_view arquivo, std::size_t numero, const std::string& campo)
{
    if (campo.empty()) return std::nullopt;
    int ano = 0;
    if (!TryStrToInt(campo, ano)) falhaNaLinha(arquivo, numero, "ano inválido '" + campo + "'");
    return ano;
}

std::vector<unsigned> chavesDe(std::string_view arquivo, std::size_t numero, const std::string& campo)
{
    std::vector<unsigned> chaves;
    for (const std::string& parte : listaDe(campo)) {
        int n = 0;
        // The sign is checked before the cast, since -1 would otherwise turn into a huge unsigned
        // key.
        if (!TryStrToInt(parte, n) || n < 0) falhaNaLinha(arquivo, numero, "chave inválida '" + parte + "'");
        chaves.push_back(static_cast<unsigned>(n));
    }
    return chaves;
}

// A text row's value: between double quotes exactly as quoted, otherwise as the field reads.
std::string valorDoTexto(const std::string& campo)
{
    if (campo.size() >= 2 && campo.front() == '"' && campo.back() == '"') return campo.substr(1, campo.size() - 2);
    return campo;
}

// Guards the conversion in Busca, so that a text such as "20x1" leaves the year unset instead of
// throwing.
bool quatroDigitos(std::string_view texto)
{
    return texto.size() == 4 && std::all_of(texto.begin(), texto.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

// Any mode not named here, even an empty one, falls to the selection form.
FormaDoItem FormaDoModo(std::string_view modo)
{
    if (modo == "A" || modo == "AP") return FormaDoItem::Nome;
    if (modo == "G" || modo == "TCEG") return FormaDoItem::Agrupamento;
    return FormaDoItem::Selecao;
}

bool LinhaDeColunas::serveChave(unsigned chave) const
{
    return chaves.empty() || std::find(chaves.begin(), chaves.end(), chave) != chaves.end();
}

// Compared exactly, case included. A loaded row has at least one mode, because the constructor
// rejects a row without any.
bool LinhaDeColunas::serveModo(std::string_view modo) const
{
    return std::find(modos.begin(), modos.end(), modo) != modos.end();
}

// Both limits are inclusive. With no year, a row passes unless it is bounded at both ends: one
// from 2019 onwards serves, one from 2019 to 2021 does not.
bool LinhaDeColunas::serveAno(std::optional<int> ano) const
{
    if (!ano) return !desde || !ate;
    return (!desde || *ano >= *desde) && (!ate || *ano <= *ate);
}

TabelaDeColunas::TabelaDeColunas(std::string_view arquivo, std::string_view colunaChave, std::string membroDosItens,
                                 std::string qualificador, std::string_view colunaFiltro, std::string_view valorFiltro)
    : arquivo_(arquivo), membro_(std::move(membroDosItens)), qualificador_(std::move(qualificador))
{
    const TabelaDeDados& t = TabelaDeDados::Embutida(arquivo);
    const std::size_t cChave = t.coluna(colunaChave), cDesde = t.coluna("DESDE"), cAte = t.coluna("ATE"),
                      cModo = t.coluna("MODO"), cForma = t.coluna("FORMA"), cValor = t.coluna("VALOR");
    const bool filtra = !colunaFiltro.empty();
    const std::size_t cFiltro = filtra ? t.coluna(colunaFiltro) : 0;
    std::size_t numero = 0;
    for (const std::vector<std::string>& campos : t.linhas()) {
        // Counted before the filter, so error messages give the row's position in the whole table,
        // starting at 1.
        ++numero;
        if (filtra && campos[cFiltro] != valorFiltro) continue;
        LinhaDeColunas l;
        l.numero = numero;
        l.chaves = chavesDe(arquivo, numero, campos[cChave]);
        l.desde = anoDe(arquivo, numero, campos[cDesde]);
        l.ate = anoDe(arquivo, numero, campos[cAte]);
        l.modos = listaDe(campos[cModo]);
        if (l.modos.empty()) falhaNaLinha(arquivo, numero, "a linha não diz o modo");
        if (campos[cForma] == "texto")
            l.texto = true;
        else if (campos[cForma] != "itens")
            falhaNaLinha(arquivo, numero, "forma desconhecida '" + campos[cForma] + "'");
        l.valor = l.texto ? valorDoTexto(campos[cValor]) : campos[cValor];
        // A text row keeps `itens` empty, since Valor uses only its `valor`.
        if (!l.texto) l.itens = listaDe(l.valor);
        linhas_.push_back(std::move(l));
    }
}

// Row order is priority: the first row that fits key, mode and year is returned, so a specific row
// must stand before a general one. When none fits, the result is a default-constructed set.
ConjuntoDeColunas TabelaDeColunas::Busca(unsigned chave, std::string_view modo, std::string_view exercicio,
                                         LeituraDoAno leitura, const PreencheMarcador& preenche) const
{
    std::optional<int> ano;
    const auto daChave = [&](const LinhaDeColunas& l) { return l.serveChave(chave); };
    // With PorChave the exercise is converted only if some row of this key depends on the year, so
    // other keys accept an exercise that is not a number.
    const bool converte =
        leitura == LeituraDoAno::Sempre ||
        (leitura == LeituraDoAno::PorChave && std::any_of(linhas_.begin(), linhas_.end(), [&](const LinhaDeColunas& l) {
             return daChave(l) && l.dependeDoAno();
         }));
    if (converte)
        ano = StrToInt(exercicio);
    else if (leitura == LeituraDoAno::Texto && quatroDigitos(exercicio))
        ano = StrToInt(exercicio);
    for (const LinhaDeColunas& l : linhas_) {
        // Skipped explicitly because the year is unset here, and serveAno would let through rows
        // open at one end.
        if (leitura == LeituraDoAno::Nunca && l.dependeDoAno()) continue;
        if (daChave(l) && l.serveModo(modo) && l.serveAno(ano)) return Valor(l, modo, preenche);
    }
    return {};
}

// A text row is used as written apart from its markers, whatever the mode. The name form returns
// the items untouched, with no lookup or marker filling; the other forms are looked up one by one
// and joined into a single text.
ConjuntoDeColunas TabelaDeColunas::Valor(const LinhaDeColunas& linha, std::string_view modo,
                                         const PreencheMarcador& preenche) const
{
    if (linha.texto) return ConjuntoDeColunas::Texto(PreencheMarcadores(linha.valor, preenche));
    const FormaDoItem forma = FormaDoModo(modo);
    if (forma == FormaDoItem::Nome) return ConjuntoDeColunas::Lista(linha.itens);
    std::string texto;
    for (const std::string& item : linha.itens) {
        if (item.empty()) continue;
        const std::string parte = formaDoItem(item, forma);
        if (parte.empty()) continue;
        // The separator depends on what is already written, so skipped items leave no stray comma:
        // forms "a", "" and "c" give "a, c".
        if (!texto.empty()) texto += ", ";
        texto += parte;
    }
    return ConjuntoDeColunas::Texto(PreencheMarcadores(texto, preenche));
}

// An item counts as declared when its row carries this table's member or a blank one, which stands
// for all members.
bool TabelaDeColunas::itemDeclarado(std::string_view nome) const
{
    const TabelaDeDados& t = TabelaDeDados::Embutida(ArquivoDosItens);
    const std::size_t cMembro = t.coluna("MEMBRO"), cItem = t.coluna("ITEM");
    return std::any_of(t.linhas().begin(), t.linhas().end(), [&](const std::vector<std::string>& campos) {
        return campos[cItem] == nome && (campos[cMembro] == membro_ || campos[cMembro].empty());
    });
}

// This member's own row wins wherever it stands in the table; otherwise the first row with a blank
// member serves. An undeclared item gets the qualifier as a prefix, so "T." and "X" give "T.X",
// and without a qualifier it is an error.
std::string TabelaDeColunas::formaDoItem(const std::string& nome, FormaDoItem forma) const
{
    const TabelaDeDados& t = TabelaDeDados::Embutida(ArquivoDosItens);
    const std::size_t cMembro = t.coluna("MEMBRO"), cItem = t.coluna("ITEM"),
                      cForma = t.coluna(forma == FormaDoItem::Agrupamento ? "AGRUPAMENTO" : "SELECAO");
    const std::vector<std::string>* geral = nullptr;
    for (const std::vector<std::string>& campos : t.linhas()) {
        if (campos[cItem] != nome) continue;
        // Returned even when empty, which lets a member drop an item that the general row would
        // spell out.
        if (campos[cMembro] == membro_) return campos[cForma];
        if (campos[cMembro].empty() && !geral) geral = &campos;
    }
    if (geral) return (*geral)[cForma];
    if (qualificador_.empty())
        throw std::logic_error(arquivo_ + ": o item " + nome + " não está declarado em " +
                               std::string(ArquivoDosItens));
    return qualificador_ + nome;
}

// Replaces each {name} in one pass from left to right: "a {X} b" with X giving "1" becomes "a 1
// b". Inserted text is not scanned again, so a brace in a value stays as it is.
std::string PreencheMarcadores(std::string_view texto, const PreencheMarcador& preenche)
{
    std::string saida;
    std::size_t pos = 0;
    while (true) {
        const std::size_t abre = texto.find('{', pos);
        if (abre == std::string_view::npos) break;
        const std::size_t fecha = texto.find('}', abre);
        // An opening brace that is never closed is ordinary text and goes out with the tail below.
        if (fecha == std::string_view::npos) break;
        saida.append(texto.substr(pos, abre - pos));
        const std::string_view nome = texto.substr(abre + 1, fecha - abre - 1);
        // Checked only once a marker is found, so text without markers needs no callback.
        if (!preenche) throw std::logic_error("Marcador {" + std::string(nome) + "} sem valor");
        saida += preenche(nome);
        pos = fecha + 1;
    }
    saida.append(texto.substr(pos));
    return saida;
}

}  // namespace audesp
