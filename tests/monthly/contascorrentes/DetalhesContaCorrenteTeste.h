#pragma once

#include <map>
#include <string>
#include <vector>

#include "ContaCorrenteTeste.h"

namespace audesp::teste {

// A posting of the diary with whatever detail columns a current-account type reads.
struct Movimento {
    int ie = 4;
    Date data{};
    std::string balco{};
    std::string debito = "0";
    std::string credito = "0";
    int ug = 1;
    std::map<std::string, db::Value> detalhes{};  // CONDIA_TCE column -> value
};

// The current-account document of the monthly test town (ContaCorrenteTeste) for the types with a
// detail of their own: only the screen part of the type ticked, the accounts of the type added to
// the chart, the diary's postings written column by column, and the stored rows and emitted items
// read back whole.
class DetalhesContaCorrenteTeste : public ContaCorrenteTeste {
public:
    // Ticks only `parte` (1 to 7).
    void parte(int parte);
    using MensalTeste::conta;
    // An analytic account of the chart with its nature and current-account markers.
    void conta(const std::string& balco, const std::string& dc, const std::string& especific);
    void lanca(const Movimento& m);
    // The budget body 01.01 (AUDESP code 10101) and its unit 01.01.01 (1010101, location 0101010).
    void estruturaOrcamentaria();
    // Economic categories of the chart-of-accounts database for SP 2022: code and kind ("A", "S").
    void categorias(std::initializer_list<std::pair<const char*, const char*>> lista);
    // Runs the step as the run's checks set it (the closing months check the zero-balance details).
    void gera();
    // The stored rows of the month of `tabela`, each as the named columns ("A;B;C") joined by "|"
    // (NULL as "<nulo>", amounts with two decimals), in CODIGO order.
    std::vector<std::string> gravadas(const std::string& tabela, const std::string& colunas);
    // The items of a list of the part's document, each as its whole tree (arvore).
    std::vector<std::string> itensDoDocumento(const std::string& lista);
    // The memo lines that begin with `inicio`.
    std::vector<std::string> linhasDoMemo(const std::string& inicio) const;
    // The state of the file-list row of that description ("0", "1", "2"); "ausente" when there is none.
    std::string estadoNaLista(const std::string& descricao) const;
    // The diary rows' control numbers (SEQUENCIA) in insertion order.
    std::vector<std::string> controles();

    int parteMarcada = 0;
};

// An element's tree: "name=text" for a leaf, "name{attr=value}" for its attributes and
// "name[children]" for the elements inside, children separated by a blank.
std::string arvore(const xmlNode* no);

}  // namespace audesp::teste
