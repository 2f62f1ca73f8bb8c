#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace audesp {

// The data files of engine/rules/dados, compiled into the program by the build: the text of the
// file named `nome` (its file name without extension). Throws std::out_of_range for an unknown name.
std::string_view DadoEmbutido(std::string_view nome);
// The names of every compiled data file.
std::vector<std::string_view> NomesDosDadosEmbutidos();

// A table in the one text format of those files (engine/rules/dados/README.md): lines that begin
// with "#" and blank lines are skipped; the first other line names the columns; every later line is
// a row with one field per column. Fields are separated by ";" and trimmed.
class TabelaDeDados {
public:
    // Throws std::invalid_argument "<nome>, linha <n>: ..." for a table without columns, a repeated
    // column or a row whose field count differs from the columns'.
    static TabelaDeDados Le(std::string_view nome, std::string_view texto);
    // The table of the compiled file `nome`, read on first use. Throws what DadoEmbutido and Le throw.
    static const TabelaDeDados& Embutida(std::string_view nome);

    const std::string& nome() const { return nome_; }
    const std::vector<std::string>& colunas() const { return colunas_; }
    const std::vector<std::vector<std::string>>& linhas() const { return linhas_; }
    // The index of a column. Throws std::invalid_argument when the table has no such column.
    std::size_t coluna(std::string_view nome) const;

private:
    std::string nome_;
    std::vector<std::string> colunas_;
    std::vector<std::vector<std::string>> linhas_;
};

}  // namespace audesp
