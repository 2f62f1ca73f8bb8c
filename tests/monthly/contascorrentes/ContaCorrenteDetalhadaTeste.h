#pragma once

#include <string>
#include <utility>
#include <vector>

#include "ContaCorrenteTeste.h"

namespace audesp::teste {

// One posting of the diary with the detail columns a type reads, named as CONDIA_TCE names them.
struct Postagem {
    Date data;
    std::string balco;
    std::string debito = "0";
    std::string credito = "0";
    std::vector<std::pair<std::string, db::Value>> detalhes;
    int ie = 4;
    int ug = 1;
    std::string evento = "1.02.01";
};

// The current-account document on the test town with only one screen part ticked, accounts of the
// chart made for the test and postings that carry any detail.
class ContaCorrenteDetalhadaTeste : public ContaCorrenteTeste {
protected:
    // The rules of the memo blocks.
    static const std::string Iguais;
    static const std::string Hifens;

    explicit ContaCorrenteDetalhadaTeste(int parte) : parte_(parte) {}
    void SetUp() override;

    // An analytic account whose balance may not invert (INVERTE_SALDO 'N').
    void cadastraConta(const std::string& balco, const std::string& dc, const std::string& especific);
    // The budget body 01.01 (AUDESP code 10101) and its unit 01.01.01 (1010101).
    void cadastraUnidadeOrcamentaria();
    // Switches of the client record ({column, value}), read anew by the next run.
    void chavesDoCliente(std::initializer_list<std::pair<const char*, const char*>> chaves);
    // The posting's SEQUENCIA.
    std::string posta(const Postagem& p);
    // The current-account step with VERIFICA_DETALHAMENTO as the run's checks set it.
    void executaMes(int numero);
    // The items of a list in the document of the ticked part.
    std::vector<std::string> itensDoDocumento(const std::string& lista);
    // The last file-list row of that description, as "<description> <state>".
    std::string linhaDaLista(const std::string& descricao) const;
    // The memo lines from the first that holds `marca` (every line when it is empty) to the end.
    std::vector<std::string> memoDesde(const std::string& marca) const;

private:
    int parte_;
};

// The details of commitment 15/2022 of kind 1 to a company, with bid 1 number 3/2022, issued on 2
// May, on the budget unit of cadastraUnidadeOrcamentaria (built at run time: a date made during
// static initialisation is not one to rely on).
std::vector<std::pair<std::string, db::Value>> detalhesDoEmpenho();

// The lines in their text order, for rows whose order the queries leave open.
std::vector<std::string> ordenadas(std::vector<std::string> linhas);

// The MovimentoContabil part of an item as `caminhosDoItem` writes it.
std::string movimentoContabil(const std::string& saldoInicial, const std::string& natInicial,
                              const std::string& credito, const std::string& debito, const std::string& saldoFinal,
                              const std::string& natFinal);

// Every element and attribute of an item, as path=value in document order: "Entidade=6291
// Credor/gen:CNPJ@Tipo=01 Credor/gen:CNPJ/gen:Numero=123 ...".
std::string caminhosDoItem(const xmlNode* item);

}  // namespace audesp::teste
