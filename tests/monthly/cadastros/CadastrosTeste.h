#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "monthly/MensalTeste.h"
#include "monthly/VerificacoesCadastro.h"
#include "support/LeituraXml.h"

namespace audesp::teste {

// The suite's registration rules as a test sets them: every group and unfolding passes but those
// listed.
class RegrasDeTeste : public VerificacoesCadastro {
public:
    bool VERIFICA_GRUPO_VINCULO(const std::string& grupo) override { return gruposRecusados.count(grupo) == 0; }
    bool VALIDA_APLICACAO(const std::string& grupo, const std::string& desdobro) override
    {
        return desdobrosRecusados.count(grupo + "/" + desdobro) == 0;
    }
    std::set<std::string> gruposRecusados;
    std::set<std::string> desdobrosRecusados;
};

// The registrations document of the monthly test town (MensalTeste: May 2022, isolated package,
// entity 1 with AUDESP code 6291) written by the program's own step, with the run's values a run
// works out before its documents (output folder, municipality 6291, court code 6291, layout year
// 2022), the test's registration rules and the creation date 10/06/2022.
class CadastrosTeste : public MensalTeste {
public:
    void SetUp() override;

    // Writes the document of the month set, normal or resend.
    void gera(bool reenvio = false);
    std::filesystem::path arquivo(bool reenvio = false) const;
    // The written document read back (a failure of the test when there is none).
    std::unique_ptr<LeituraXml> le(bool reenvio = false) const;
    // The items of one tag under "ListaCadastros", in document order.
    static std::vector<xmlNode*> itens(const LeituraXml& documento, const std::string& tag);
    // The only item of the tag (a failure of the test when there is not exactly one).
    static xmlNode* unico(const LeituraXml& documento, const std::string& tag);
    // The text at a path of qualified names below a node ("Identificacao/gen:CPF/gen:Numero"), or
    // "(ausente)" when an element of the path is missing; "@Tipo" at the end reads an attribute.
    static std::string em(const xmlNode* no, const std::string& caminho);

    // "INSERT INTO <tabela> (<names>) VALUES (<values>)" with the values bound.
    void insere(const std::string& tabela, const db::Params& valores);
    // A diary entry of the UG on the date (a debit of 100 on a bank account) with the detail given.
    void lancaNoDiario(const Date& data, const db::Params& detalhe, int ug = 1);

    // The budget sheet 10 of entity 1 (power 02, organ 01, unit 01, CODLO 020101) with the court codes
    // 2 (organ) and 3 (unit).
    void cadastraFicha();
    // One registration of every kind first used in May: the application code 220/0001, the bank
    // account 2001-5, the suppliers 501 (a CNPJ) and 502 (type 05), the commitment 15, the agreement
    // CV1 with its amendment 01, and the contract 0012/22 with its amendment 01.
    void cadastraUmDeCada();

    std::shared_ptr<RegrasDeTeste> regras = std::make_shared<RegrasDeTeste>();
};

}  // namespace audesp::teste
