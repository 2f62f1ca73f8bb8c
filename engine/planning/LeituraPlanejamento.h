#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace audesp {

// The three kinds of planning file the viewer shows.
enum class PaginaPlanejamento { PPAAtualizado, LOAInicial, LOAAtualizada };

// One row of a grid: its values in the order of the grid's columns.
using LinhaLida = std::vector<std::string>;

// A program of the file with its goals and actions, each in the order of the file.
struct ProgramaLido {
    LinhaLida programa;
    std::vector<LinhaLida> metas;
    std::vector<LinhaLida> acoes;
};

// A planning file read into in-memory tables: the document's summary fields by name (TipoDocumento,
// QuantidadeProgramas, DespesaTotalProgramas...), the programs of each list, the revenue estimate
// (PPA) and the budget changes of annex 18 with their laws (updated LOA).
struct ArquivoPlanejamentoLido {
    std::map<std::string, std::string> campos;
    std::vector<ProgramaLido> continuados;
    std::vector<ProgramaLido> naoContinuados;
    std::vector<LinhaLida> receitas;
    std::vector<LinhaLida> alteracoes;
    std::vector<LinhaLida> legislacaoDasAlteracoes;  // Tipo, Numero of each budget-change row
    std::string campo(const std::string& nome) const;
};

// The columns of each grid of a page (the names of the document's elements).
struct ColunasDaPagina {
    std::vector<std::string> programas, metas, acoes;
};
ColunasDaPagina ColunasDe(PaginaPlanejamento pagina);

// The message that refuses a file of another kind on the page; empty when the page takes it.
std::string RecusaDoArquivo(PaginaPlanejamento pagina, const ArquivoPlanejamentoLido& lido);

// Reads a planning file through the binding of the page's document, without a DTD or external
// entities, and changes nothing. A file whose root is not the page's document, or that the page
// refuses, gives its Descritor fields only. Throws ErroArquivo when the file cannot be read, ErroXml
// (DocumentoInvalido) with the line and column when it is not well-formed XML, ErroConversao when an integer element
// holds no integer.
ArquivoPlanejamentoLido LeArquivoPlanejamento(PaginaPlanejamento pagina, const std::filesystem::path& arquivo);

}  // namespace audesp
