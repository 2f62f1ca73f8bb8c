#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "monthly/MensalTeste.h"
#include "monthly/VerificacoesCadastro.h"
#include "support/Arquivos.h"
#include "support/LeituraXml.h"

namespace audesp::teste {

// The registration rules of a test: every group and application code is valid but those listed.
class RegrasDeTeste : public VerificacoesCadastro {
public:
    bool VERIFICA_GRUPO_VINCULO(const std::string& grupo) override { return !gruposInvalidos.count(grupo); }
    bool VALIDA_APLICACAO(const std::string& grupo, const std::string& desdobro) override
    {
        return !aplicacoesInvalidas.count(grupo + "/" + desdobro);
    }
    std::set<std::string> gruposInvalidos;
    std::set<std::string> aplicacoesInvalidas;
};

// One posting of the diary, with the details of types 1 and 32.
struct Lancamento {
    int ie = 4;
    Date data{};
    std::string balco = "111110100";
    std::string debito = "0";
    std::string credito = "0";
    std::optional<std::string> fongrupo = std::string("001");
    std::optional<std::string> vingrupo = std::string("110");
    std::optional<std::string> vincodigo = std::string("0000");
    std::optional<std::int64_t> orgao{};
    int ug = 1;
    std::string evento = "1.01.01";
};

// The current-account document on the monthly test town (MensalTeste): the town's diary locked up
// to December (TRAVA), the funding sources 001, 005 and 110, a chart with the cash accounts
// 111110100 (type 1), 111110200 (types 1 and 2), 111110300 (type 1, not detailed in month 14) and
// the granting-body account 451120100 (type 32), every part box ticked, registration rules that
// accept everything, and the run set for the isolated package of entity 1 in May 2022.
class ContaCorrenteTeste : public MensalTeste {
public:
    void SetUp() override;

    void lanca(const Lancamento& l);
    // Runs the current-account step of the program on the run as it is set (VERIFICA_DETALHAMENTO as
    // the run's checks set it).
    void executa();
    // The stored rows of a table for the month ("01".."14"): detail columns, then CONTACONTABIL,
    // SALDOINICIAL, NATINICIAL, MOVIMENTOCREDITO, MOVIMENTODEBITO, SALDOFINAL, NATFINAL joined by "|",
    // in CODIGO order; an entity other than 1 is prefixed as "E<n>:".
    std::vector<std::string> linhas(const std::string& tabela, const std::string& mes);
    // The document written for the run (the file name of the run plus `sufixo`), as UTF-8.
    std::filesystem::path arquivo(const std::string& sufixo = "") const;
    std::string documento(const std::string& sufixo = "") const;
    // Every file-list row as "<description> <state>".
    std::vector<std::string> lista() const;

    std::shared_ptr<RegrasDeTeste> regras = std::make_shared<RegrasDeTeste>();
};

// The elements of an item, their children's names in brackets ("MovimentoContabil[SaldoInicial ...]").
std::vector<std::string> estrutura(const xmlNode* item);
// The items of one list under ContasCorrentes (with its "_14" suffix in the final closing).
std::vector<xmlNode*> itens(const LeituraXml& xml, const std::string& lista);
// An item as "name=value" of its leaf elements in document order, joined by " ".
std::string valores(const xmlNode* item);

}  // namespace audesp::teste
