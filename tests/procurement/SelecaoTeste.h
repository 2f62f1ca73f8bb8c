#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/TDM.h"
#include "data/Valores.h"
#include "procurement/selecao/TdmSelecaoLicit.h"
#include "settings/Sessao.h"
#include "support/BancoDeTeste.h"
#include "support/DialogosGravados.h"
#include "support/TdmDeTeste.h"

namespace audesp::teste {

// The selection workspace's data module on a copy of the test database: exercise 2024, entities 1
// and 2, the lists showing entity 1, the session dialogs recorded with scripted answers.
class SelecaoTeste : public BancoDeTeste {
public:
    using BancoDeTeste::conexao;

    void SetUp() override;
    void TearDown() override;

    TDM& dm();
    db::Connection& plano() { return plano_->conexao(); }
    TdmSelecaoLicit& selecao();

    // A bid (CADLIC) with one entity row (CADLICITACAO). Closed (COMP 3) with a court code unless
    // told otherwise.
    struct Licitacao {
        int nlicitacao;
        int numlic;
        int empresa = 1;
        std::string proclic = "000001/24";
        std::string comp = "3";
        bool codtce = true;
        std::string estado = {};  // CADLICITACAO.ENVIOU_TCE; empty for NULL
        int lote = 0;             // 0 for NULL
        std::string alienacao = "N";
    };
    void insere(const Licitacao& l);
    // An Ajuste with a contract (instrument C) of the bid, entity 1.
    void ajusteDeContrato(int codajuste, int nlicitacao, const std::string& contrato, const std::string& enviou,
                          int lote = 0, std::int64_t numajuste = 2024000000001);
    // A commitment of the contract (fiche 10 of entity 1, creditor 1).
    void empenho(int pkemp, const std::string& contrato, int nlicitacao, const std::string& enviou = "", int lote = 0,
                 const std::string& tipo = "", const std::string& termo = "");

    // Every update of the table fails with the named exception and its text.
    void recusaAtualizacao(const std::string& tabela, const std::string& excecao = "RECUSA_TESTE",
                           const std::string& mensagem = "gravação recusada");

    std::int64_t conta(const std::string& sql);
    std::string texto(const std::string& sql);
    std::vector<std::string> dialogos() { return (**dialogos_).textos(); }
    DialogosGravados& gravador() { return **dialogos_; }

private:
    Sessao sessao_;  // the test's own, handed to the main data module
    std::unique_ptr<BancoPlano> plano_;
    std::unique_ptr<TdmDeTeste> dm_;
    std::unique_ptr<TdmSelecaoLicit> selecao_;
    std::unique_ptr<InstalaDialogosGravados> dialogos_;
};

}  // namespace audesp::teste
