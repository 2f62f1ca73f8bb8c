/*
 * Parses the ";"-separated text of a data file into column names and rows, and caches the tables
 * built from compiled files. Le walks the lines once: the first useful line becomes the columns,
 * and each later one is checked against them before it is stored. Embutida calls Le under a mutex
 * and hands out references into a static map shared by its callers.
 */
#include "common/TabelaDeDados.h"

#include <map>
#include <mutex>
#include <stdexcept>

#include "common/Texto.h"

namespace audesp {

namespace {

std::vector<std::string> campos(std::string_view linha)
{
    std::vector<std::string> saida;
    for (const std::string& campo : Divide(linha, ';')) saida.push_back(Trim(campo));
    return saida;
}

[[noreturn]] void falha(std::string_view nome, std::size_t linha, const std::string& motivo)
{
    throw std::invalid_argument(std::string(nome) + ", linha " + std::to_string(linha) + ": " + motivo);
}

}  // namespace

TabelaDeDados TabelaDeDados::Le(std::string_view nome, std::string_view texto)
{
    TabelaDeDados t;
    t.nome_ = nome;
    std::size_t numero = 0;
    for (std::string linha : Divide(texto, '\n')) {
        // Counts skipped lines too, so the number in an error message is the line's place in the
        // text.
        ++numero;
        if (!linha.empty() && linha.back() == '\r') linha.pop_back();
        const std::string aparada = Trim(linha);
        if (aparada.empty() || aparada.front() == '#') continue;
        std::vector<std::string> valores = campos(aparada);
        if (t.colunas_.empty()) {
            for (std::size_t i = 0; i < valores.size(); ++i)
                for (std::size_t j = 0; j < i; ++j)
                    if (valores[i] == valores[j]) falha(nome, numero, "coluna repetida " + valores[i]);
            t.colunas_ = std::move(valores);
            continue;
        }
        // Divide keeps empty pieces, so "a;b;" has three fields and fails in a table of two
        // columns.
        if (valores.size() != t.colunas_.size())
            falha(nome, numero,
                  std::to_string(valores.size()) + " campos, a tabela tem " + std::to_string(t.colunas_.size()) +
                      " colunas");
        t.linhas_.push_back(std::move(valores));
    }
    if (t.colunas_.empty()) falha(nome, numero, "a tabela não tem a linha das colunas");
    return t;
}

const TabelaDeDados& TabelaDeDados::Embutida(std::string_view nome)
{
    // The compiled files never change while the program runs: each is read once.
    static std::mutex guarda;
    // Map nodes do not move on insertion, so references returned earlier stay valid while other
    // tables are added.
    static std::map<std::string, TabelaDeDados, std::less<>> lidas;
    const std::lock_guard trava(guarda);
    if (const auto it = lidas.find(nome); it != lidas.end()) return it->second;
    // Le runs before anything is inserted: when it throws, the map stays unchanged and the next
    // call tries again.
    return lidas.emplace(std::string(nome), Le(nome, DadoEmbutido(nome))).first->second;
}

std::size_t TabelaDeDados::coluna(std::string_view nomeColuna) const
{
    for (std::size_t i = 0; i < colunas_.size(); ++i)
        if (colunas_[i] == nomeColuna) return i;
    throw std::invalid_argument(nome_ + ": não há a coluna " + std::string(nomeColuna));
}

}  // namespace audesp
