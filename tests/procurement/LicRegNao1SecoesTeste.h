#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "LicitacaoTeste.h"
#include "procurement/GeradorLicitacao.h"
#include "support/LeituraXml.h"

namespace audesp::teste {

// One change of the complete bid, the memo lines it gives and a piece of the record.
struct Caso {
    const char* nome;
    std::vector<std::string> mudanca;
    std::vector<std::string> mensagens;
    std::string trecho;
};
inline void PrintTo(const Caso& caso, std::ostream* saida) { *saida << caso.nome; }

// A competition of every modality's document (NUMLIC 20, "0020/2023") that is complete: a purchase
// judged by item, one item (CIMENTO, 10 SC, budget line 100 of element 3.3.90.30) quoted by the
// company 5 at 25.5 on 2023-01-16, the notice 5/2023 of 2023-04-01, the nature 2, and the company 5
// (partner and administrator the person 6) winning the item. Suppliers: 5 company, 6 person, 7
// foreign (document "EXT-7"); modalities CODMOD 1 to 6.
class SecoesTeste : public LicitacaoTeste {
protected:
    void preencheBanco() override;

    // One item of bid 20: its product, quantity and lot, its status row (position `itemp`) and its
    // quotation request 20<item> without prices.
    void item(int numero, int itemp, const std::string& cadpro, const std::string& quantidade,
              const std::string& lote = "NULL");
    // A price of `codif` for item `numero`, filled in on `data` (NULL: no date of its own).
    void cotacao(int numero, int codif, const std::string& valor, const std::string& data);

    // The record of bid 20 as the hook builds it, saved as the writer saves it (not indented), and
    // the memo lines it gave.
    struct Registro {
        std::vector<std::string> memo;
        std::string texto;
    };
    Registro gera();
    // The same with `preenche` in place of the hook, on the bid's row of the main query.
    Registro gera(const std::function<void(PreenchimentoLicitacao&)>& preenche);

    // The element at the end of `caminho` below the document's first record (nullptr when missing).
    static const xmlNode* no(const LeituraXml& xml, const std::vector<std::string>& caminho);
    static std::vector<std::string> filhos(const LeituraXml& xml, const std::vector<std::string>& caminho);
    // The text between `de` and the end of the element it opens (empty when `de` is missing).
    static std::string trecho(const std::string& texto, const std::string& elemento);
    static std::string mensagem(const std::string& inicio);
};

}  // namespace audesp::teste
