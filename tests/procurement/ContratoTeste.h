#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "LicitacaoTeste.h"

namespace audesp::teste {

// The contract phase of three sent bids of entity 1 - goods and services (NUMLIC 300), of
// information technology (301) and works (302) - and one of entity 2 (303), each with its sent
// contract (Ajuste 4001 to 4004, NUMAJUSTE 2023000000001 to 2023000000004, contract "000N/2023") and
// one sent commitment (PKEMP 4101 to 4104, NEMPG 15 to 18, of 2023-03-01 to 2023-03-04) on a budget
// line of its entity (fiche 100 of entity 1, 200 of entity 2). No execution, liquidation, fiscal
// document or payment: each test adds its own.
class ContratoTeste : public LicitacaoTeste {
protected:
    void preencheBanco() override;

    // The file of lot `lote` of the document whose base name is `base` ("AUDESP4_EXECUCAO").
    std::filesystem::path arquivo(const std::string& base, int lote) const;
    // The file's text as UTF-8 (the files are ISO-8859-1).
    std::string texto(const std::filesystem::path& caminho) const;
    // Nothing stored: no file, no archive row, no audit entry.
    void nadaGravado();
    std::string memo() const;
    // How many stored files the viewer lists for the record of kind `tipo` ("EXECUCAO", ...).
    int arquivados(const std::string& tipo, const std::string& chave1, const std::string& chave2 = {});
    // Each item `item` of the file's root as "<ns1:CodigoAjuste>: the texts of its `corpo`'s children".
    std::vector<std::string> itens(const std::filesystem::path& caminho, const std::string& item,
                                   const std::string& corpo) const;
};

}  // namespace audesp::teste
