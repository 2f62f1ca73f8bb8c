#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "dbclient/Connection.h"
#include "procurement/ExecucaoLicitacao.h"
#include "support/BancoDeTeste.h"
#include "support/TelaGravada.h"

namespace audesp::teste {

// A test database with one entity (1, court code 1234) and one price-registry adhesion bid (NUMLIC
// 1, "0001/2023") that is complete and marked for sending: a purchase of one item quoted by one
// supplier, won by a company with one partner who is its administrator, funded by the treasury.
// AUDESP.INI of the test folder names the output folder `saida()` and the municipality 1234.
class LicitacaoTeste : public BancoDeTeste {
protected:
    void SetUp() override;
    // The rows of the test: by default the entities and the complete bid above.
    virtual void preencheBanco();

    void executa(const std::vector<std::string>& sql);
    // A run of the window's first row for entity "1".
    std::vector<DocumentoGerado> gera(std::vector<int> linhas = {1});
    std::filesystem::path saida() const { return pasta() / "xml"; }
    // The run context of the tests: exercise 2023, entity "1" (court code and town 1234), today
    // `Hoje`, the files into `pastaSaida` (by default `saida()`).
    ContextoExecucao contexto() const { return contexto(saida()); }
    ContextoExecucao contexto(const std::filesystem::path& pastaSaida) const;
    std::filesystem::path arquivoDoLote(int lote) const;
    // The count of `select count(*) from ...`.
    std::int64_t conta(const std::string& sqlDaContagem);
    std::string valor(const std::string& sql);

    static const Date Hoje;
    std::unique_ptr<DadosLicitacao> dados;
    TelaGravada tela;
    std::unique_ptr<PonteTela> ponte;
};

// Validates `caminho` against the program's test schema `xsd` of tests/procurement/xsd: the only
// error allowed is the default namespace's trailing blank, which the suite has always written.
void validaContraOEsquema(const std::filesystem::path& caminho, const std::string& xsd);

}  // namespace audesp::teste
