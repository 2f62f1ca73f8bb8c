#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/ConjuntoDeColunas.h"

namespace audesp {

// How a table of column sets reads the exercise year (a text) to choose its rows.
enum class LeituraDoAno {
    Sempre,    // converted to an integer on every call, whatever the key
    PorChave,  // converted only when a row of the asked key has a year range
    Texto,     // compared as text: four digits are that year; any other text falls in the open-ended
               // ranges, the "other years" on either side
    Nunca,     // never read: only the rows without a year range answer
};

// What a mode asks of a row of named items: the names themselves (the key columns), their select
// forms or their grouping forms.
enum class FormaDoItem { Nome, Selecao, Agrupamento };
// "A" and "AP" ask for names, "G" and "TCEG" for grouping forms, every other mode for select forms.
FormaDoItem FormaDoModo(std::string_view modo);

// One row of a column-set file (engine/rules/dados/README.md): the keys (current-account types or
// information sets) it serves, empty for any; its year range, each bound inclusive and absent when
// open; the modes it answers; and its value, a literal SQL text or a list of named items. A text
// between double quotes is taken exactly, its blanks at either end included; an empty entry of a
// list of items is an empty name, which a key list keeps and a select or grouping text leaves out.
struct LinhaDeColunas {
    std::size_t numero = 0;  // the row's position in its file, from 1
    std::vector<unsigned> chaves;
    std::optional<int> desde;
    std::optional<int> ate;
    std::vector<std::string> modos;
    bool texto = false;
    std::string valor;
    std::vector<std::string> itens;  // the value split at its commas, when it is a list of items

    bool serveChave(unsigned chave) const;
    bool serveModo(std::string_view modo) const;
    bool dependeDoAno() const { return desde || ate; }
    // Whether the range holds the year; without a year, whether the range is open on a side.
    bool serveAno(std::optional<int> ano) const;
};

// Fills a placeholder "{NOME}" of a text with what it stands for.
using PreencheMarcador = std::function<std::string(std::string_view nome)>;

// One member's table of column sets, read from its compiled data file, with the named items of
// colunas_itens: a name that is no declared item of the member (or of every member) stands for the
// column of that name qualified by `qualificador` ("CONDIA_TCE."), or is an error when it is empty.
// The first row that serves the key, the mode and the year answers; no row answers nothing.
class TabelaDeColunas {
public:
    // `colunaChave` names the key column ("TIPO", "CONJUNTO"); with `colunaFiltro` only the rows
    // whose column of that name holds `valorFiltro` belong to the table. Throws std::logic_error
    // naming the file and row for a malformed row, and what TabelaDeDados::Embutida throws.
    TabelaDeColunas(std::string_view arquivo, std::string_view colunaChave, std::string membroDosItens,
                    std::string qualificador, std::string_view colunaFiltro = {}, std::string_view valorFiltro = {});

    // The answer for a key and a mode in the exercise. Throws ErroConversao when the year must be
    // converted (see LeituraDoAno) and is no integer, std::logic_error for an undeclared item or a
    // placeholder that `preenche` does not know, and whatever `preenche` throws. Nothing else is
    // read or kept.
    ConjuntoDeColunas Busca(unsigned chave, std::string_view modo, std::string_view exercicio, LeituraDoAno leitura,
                            const PreencheMarcador& preenche) const;
    // The value of one row for one mode.
    ConjuntoDeColunas Valor(const LinhaDeColunas& linha, std::string_view modo, const PreencheMarcador& preenche) const;

    const std::string& arquivo() const { return arquivo_; }
    const std::string& membroDosItens() const { return membro_; }
    const std::vector<LinhaDeColunas>& linhas() const { return linhas_; }
    // Whether `nome` is a declared item of this member or of every member.
    bool itemDeclarado(std::string_view nome) const;

private:
    std::string formaDoItem(const std::string& nome, FormaDoItem forma) const;

    std::string arquivo_;
    std::string membro_;
    std::string qualificador_;
    std::vector<LinhaDeColunas> linhas_;
};

// The placeholders "{NOME}" of a text replaced by what `preenche` gives for each.
std::string PreencheMarcadores(std::string_view texto, const PreencheMarcador& preenche);

}  // namespace audesp
